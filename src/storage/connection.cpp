#include "storage/connection.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "logger/logger.h"
#include "settings/settingsfile.h"

namespace storage {

QString connectionName(const char *base, const QString &key, const void *owner)
{
    return QStringLiteral("%1_%2_%3")
        .arg(QString::fromUtf8(base), key, QString::number(static_cast<quintptr>(reinterpret_cast<quintptr>(owner))));
}

const QStringList &connectionPragmas()
{
    static const QStringList pragmas = {
        QStringLiteral("PRAGMA foreign_keys = ON"),   QStringLiteral("PRAGMA journal_mode = WAL"),
        QStringLiteral("PRAGMA busy_timeout = 5000"), QStringLiteral("PRAGMA synchronous = NORMAL"),
        QStringLiteral("PRAGMA temp_store = MEMORY"),
    };
    return pragmas;
}

bool applyConnectionPragmas(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    for (const QString &pragma : connectionPragmas()) {
        if (!query.exec(pragma)) {
            qCCritical(logger::lcDatabase).noquote()
                << QStringLiteral("pragma failed pragma=\"%1\" error=\"%2\"").arg(pragma, query.lastError().text());
            return false;
        }
    }
    return true;
}

bool preparePrivateDatabaseFile(const QString &path)
{
    bool narrowed = settings::ensurePrivateFile(path);
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString sideFile = path + QLatin1String(suffix);
        if (QFileInfo::exists(sideFile))
            narrowed = settings::ensurePrivateFile(sideFile) && narrowed;
    }
    if (!narrowed) {
        qCWarning(logger::lcDatabase).noquote() << QStringLiteral("private file mode not set path=\"%1\"").arg(path);
    }
    return narrowed;
}

} // namespace storage
