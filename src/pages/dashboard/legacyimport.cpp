/*
 * Collects provider accounts from the JSON files in one fixed folder below the user's application
 * data directory. hasAccountFiles is the quick question and looks at file names only, while
 * scanAccounts reads and parses each file, so the first can say yes and the second still return an
 * empty list. Both go through the same folder and file filter. Nothing is kept between calls, and
 * the files are only read.
 */
#include "pages/dashboard/legacyimport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "logger/logger.h"

namespace iptv::legacy_import {

namespace {

// The files of the folder that count as account files, sorted by name.
QFileInfoList accountFiles(const QString &folder)
{
    // Looks at this folder alone, not its subfolders. The sorting also fixes the order of the
    // accounts that scanAccounts returns.
    QDir dir(folder);
    dir.setFilter(QDir::Files);
    dir.setNameFilters({QStringLiteral("*.json")});
    dir.setSorting(QDir::Name);
    // Name filters ignore case unless asked otherwise: "*.JSON" files count too.
    return dir.entryInfoList();
}

// The first of the keys whose value is a text that is not blank, trimmed.
QString firstText(const QJsonObject &object, std::initializer_list<const char *> keys)
{
    // The order of the keys is their priority. With a blank "Server" and a filled "url", the text
    // of "url" is taken; a value stored as a number is passed over like a missing one.
    for (const char *key : keys) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isString())
            continue;
        const QString text = value.toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

} // namespace

QString accountsDirectory()
{
    // An unset variable gives an empty path, which both callers treat as having no accounts.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (appData.isEmpty())
        return QString();
    return QDir::cleanPath(appData + QStringLiteral("/Korvix/Accounts"));
}

bool hasAccountFiles()
{
    const QString folder = accountsDirectory();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    return !accountFiles(folder).isEmpty();
}

QList<LegacyAccount> scanAccounts()
{
    QList<LegacyAccount> accounts;
    const QString folder = accountsDirectory();
    // Only the empty path needs this test, because QDir would take it for the current directory. A
    // folder that does not exist simply lists no files.
    if (folder.isEmpty())
        return accounts;
    const QFileInfoList files = accountFiles(folder);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(logger::lcPlaylists).noquote() << QStringLiteral("legacy import: cannot open") << info.fileName();
            continue;
        }
        QByteArray bytes = file.readAll();
        file.close();
        // A UTF-8 byte order mark is three bytes long and not part of the JSON text, so it is cut
        // off before parsing.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        // Valid JSON is not enough: a file holding an array is skipped too. One bad file never
        // stops the scan of the others.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            const QString reason =
                error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
            qCWarning(logger::lcPlaylists).noquote()
                << QStringLiteral("legacy import: invalid json") << info.fileName() << reason;
            continue;
        }
        const QJsonObject object = document.object();
        LegacyAccount account;
        account.server = firstText(object, {"Server", "server", "url", "Url"});
        account.username = firstText(object, {"Username", "username", "user", "User"});
        account.password = firstText(object, {"Password", "password", "pass", "Pass"});
        account.name = firstText(object, {"Account", "account", "name", "Name"});
        account.filePath = info.absoluteFilePath();
        // Server, username and password are all required; the name is not.
        if (account.server.isEmpty() || account.username.isEmpty() || account.password.isEmpty()) {
            qCInfo(logger::lcPlaylists).noquote()
                << QStringLiteral("legacy import: skipping incomplete account") << info.fileName();
            continue;
        }
        // Runs after the check above, so the username is known to be filled and every returned
        // account has a name.
        if (account.name.isEmpty())
            account.name = account.username;
        accounts.append(account);
    }
    // The two numbers differ by the skipped files: of five files, one broken and one incomplete,
    // three accounts are reported.
    qCInfo(logger::lcPlaylists).noquote()
        << QStringLiteral("legacy import: scanned") << accounts.size() << QStringLiteral("importable account(s) in")
        << files.size() << QStringLiteral("file(s)");
    return accounts;
}

} // namespace iptv::legacy_import
