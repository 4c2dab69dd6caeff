#pragma once

// Catalogues and pictures for the browser's tests: an Xtream Codes catalogue
// written by the storage layer, an M3U one, and a local server that answers
// poster requests with generated PNGs, 404s or bytes that are no picture.

#include <memory>

#include <QColor>
#include <QHash>
#include <QImage>
#include <QTest>

#include "imagecache/service.h"
#include "storage/cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/pictures.h"

namespace browsertest {

// Posters on 127.0.0.1: "/p/<name>.png" answer a PNG of the colour they were
// given, "/missing/…" 404 and "/junk/…" bytes that decode to nothing.
struct PosterServer : testsupport::PictureServer {
    QString poster(const QString &name, const QColor &colour) const
    {
        return serve(QStringLiteral("/p/%1.png").arg(name), testsupport::pngOf(colour));
    }
};

// An Xtream Codes catalogue:
//   live   News (x1: BBC, CNN), Sports (x2: Sky), "Local" without provider id (Town TV)
//   vod    Action (x10: Alien, Casablanca), Drama (x11: Brazil, Casablanca),
//          "Kids" without provider id (Bambi), Adult (x12: Dirty)
//   series Crime (x20: Breaking, Columbo), Empty (x21)
struct XtreamCatalogue {
    QHash<QString, int> rowId; // "<section>/<name>" -> category row id

    bool fill(storage::PlaylistDb &db)
    {
        const struct {
            const char *type;
            int xtreamId;
            const char *name;
        } categories[] = {
            {"live", 1, "News"},   {"live", 2, "Sports"},   {"live", 0, "Local"},
            {"vod", 10, "Action"}, {"vod", 11, "Drama"},    {"vod", 0, "Kids"},
            {"vod", 12, "Adult"},  {"series", 20, "Crime"}, {"series", 21, "Empty"},
        };
        int sort = 0;
        for (const auto &c : categories) {
            const QString type = QString::fromLatin1(c.type);
            const int id = fixture::addCategory(db, type, c.xtreamId, QString::fromLatin1(c.name), sort++);
            if (id <= 0)
                return false;
            rowId.insert(type + QLatin1Char('/') + QString::fromLatin1(c.name), id);
        }
        // Items of a category without a provider id are linked to it through
        // their category name only, which the sync stores as the row's id.
        const int local = rowId.value(QStringLiteral("live/Local"));
        const int kids = rowId.value(QStringLiteral("vod/Kids"));
        if (!db.upsertLiveStreams({fixture::live(1, 1, QStringLiteral("BBC"), {1}),
                                   fixture::live(2, 2, QStringLiteral("CNN"), {1}),
                                   fixture::live(3, 3, QStringLiteral("Sky"), {2})}))
            return false;
        if (!db.upsertVodStreams({fixture::movie(1, 1, QStringLiteral("Alien"), {10}, 3000, 8.5),
                                  fixture::movie(2, 2, QStringLiteral("Brazil"), {11}, 1000),
                                  fixture::movie(3, 3, QStringLiteral("Casablanca"), {10, 11}, 2000, 9.0),
                                  fixture::movie(4, 4, QStringLiteral("Dirty"), {12}, 4000, 5.0)}))
            return false;
        if (!db.upsertSeries({fixture::series(1, 1, QStringLiteral("Breaking"), {20}, 5000, 100, 9.0),
                              fixture::series(2, 2, QStringLiteral("Columbo"), {20}, std::nullopt, 6000)}))
            return false;
        // The name-keyed categories' items: linked by row id in the link table.
        const QSqlDatabase connection = fixture::connectionOf(db);
        return fixture::exec(connection,
                             QStringLiteral("INSERT INTO live_streams (stream_id, num, name) VALUES (9, 9, 'Town TV')"))
               && fixture::exec(connection, QStringLiteral("INSERT INTO vod_streams (stream_id, num, name, added) "
                                                           "VALUES (9, 9, 'Bambi', 500)"))
               && linkByRow(connection, QStringLiteral("live"), 9, local)
               && linkByRow(connection, QStringLiteral("movie"), 9, kids);
    }

    int id(const QString &sectionAndName) const { return rowId.value(sectionAndName); }

private:
    static bool linkByRow(const QSqlDatabase &connection, const QString &type, int itemId, int categoryRowId)
    {
        // A category without a provider id carries its row id in the links, as
        // the sync writes it for such categories.
        return fixture::exec(connection, QStringLiteral("UPDATE categories SET xtream_id = ? WHERE id = ?"),
                             {-categoryRowId, categoryRowId})
               && fixture::exec(connection,
                                QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) "
                                               "VALUES (?, ?, ?)"),
                                {type, itemId, -categoryRowId});
    }
};

} // namespace browsertest
