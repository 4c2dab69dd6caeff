#pragma once

// Generated catalogue names and categories shared by the benchmarks that read a
// large catalogue: names of two to four words from a fixed list with accents
// and ligatures, numbered so that each is unique, from a seeded generator.

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace benchcatalogue {

inline QString makeName(QRandomGenerator &random, int n)
{
    static const QStringList words = {
        QStringLiteral("Star"),   QStringLiteral("Crème"),   QStringLiteral("Night"),  QStringLiteral("Çağrı"),
        QStringLiteral("River"),  QStringLiteral("Łódź"),    QStringLiteral("Ghost"),  QStringLiteral("Summer"),
        QStringLiteral("Straße"), QStringLiteral("Empire"),  QStringLiteral("Blue"),   QStringLiteral("Ørsted"),
        QStringLiteral("Shadow"), QStringLiteral("Garden"),  QStringLiteral("Island"), QStringLiteral("Königin"),
        QStringLiteral("Storm"),  QStringLiteral("Harbour"),
    };
    QString name;
    const int count = 2 + int(random.bounded(3));
    for (int i = 0; i < count; ++i) {
        if (i)
            name += u' ';
        name += words.at(int(random.bounded(words.size())));
    }
    return name + u' ' + QString::number(n);
}

// Categories 1 to `count` for movies, series and live channels, in one transaction.
inline void insertCategories(const QSqlDatabase &connection, int count)
{
    QSqlDatabase db = connection;
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= count; ++i) {
        for (const char *type : {"vod", "series", "live"}) {
            insert.addBindValue(i);
            insert.addBindValue(QString::fromLatin1(type));
            insert.addBindValue(QStringLiteral("Category %1").arg(i));
            insert.addBindValue(i);
            insert.exec();
        }
    }
    db.commit();
}

} // namespace benchcatalogue
