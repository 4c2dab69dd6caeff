#include "session/clearplaylist.h"

#include <algorithm>
#include <functional>

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "player/engine/mediasettings.h"
#include "logger/logger.h"
#include "settings/playlistid.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "storage/personalwriter.h"
#include "storage/playlistdb.h"
#include "storage/writefailure.h"

namespace app {

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// What the person keeps of a catalogue whose tables are damaged, read as far
// as the damage lets it be read.
struct Kept {
    QList<storage::ContentRow> favourites;
    struct Place {
        QString type;
        int id = 0;
        int seriesId = 0;
        storage::PlaylistDb::WatchProgress progress;
    };
    QList<Place> places;
    QHash<QString, QString> meta;
};

Kept keptOf(const storage::PlaylistDb &db)
{
    Kept kept;
    for (const char *type : {"live", "movie", "series"}) {
        QList<storage::ContentRow> rows = db.favoritesFor(QString::fromLatin1(type));
        // Oldest first, so that they are added again in their order.
        std::reverse(rows.begin(), rows.end());
        kept.favourites += rows;
    }
    for (const char *key : {"name", "url", "kind", "server_info_json", "last_tab"})
        kept.meta.insert(QString::fromLatin1(key), db.meta(QString::fromLatin1(key)));
    QSqlQuery places(QSqlDatabase::database(db.connectionName(), false));
    if (places.exec(QStringLiteral("SELECT type, xtream_id, series_id, position_secs, duration_secs "
                                   "FROM watch_progress"))) {
        while (places.next()) {
            kept.places.append({places.value(0).toString(),
                                places.value(1).toInt(),
                                places.value(2).toInt(),
                                {places.value(3).toLongLong(), places.value(4).toLongLong()}});
        }
    }
    return kept;
}

void restore(storage::PlaylistDb &db, const Kept &kept)
{
    for (auto it = kept.meta.cbegin(); it != kept.meta.cend(); ++it) {
        if (!it.value().isEmpty())
            db.setMeta(it.key(), it.value());
    }
    for (const storage::ContentRow &row : kept.favourites)
        db.addFavorite(row);
    for (const Kept::Place &place : kept.places)
        db.saveWatchProgress(place.type, place.id, place.seriesId, place.progress.positionSecs,
                             place.progress.durationSecs);
}

// The catalogue's part of clearing the cache, on any thread.
CacheCleared clearCatalogue(int playlistId, const QString &publicId, bool keepEpg)
{
    CacheCleared done;
    storage::PlaylistDb db;
    bool opened = db.open(playlistId, publicId);
    if (!opened && !storage::PlaylistDb::setAsideUnreadable(publicId).isEmpty()) {
        done.setAside = true;
        opened = db.open(playlistId, publicId);
    }
    if (opened) {
        storage::WriteFailure::takeNoted();
        done.cleared = db.clearContent(!keepEpg);
        if (!done.cleared && storage::WriteFailure::takeNoted().cause == storage::WriteFailure::Cause::Damaged) {
            // A damaged table cannot be emptied: a fresh catalogue takes the
            // file's place, with the favourites and identity that could still
            // be read from it.
            const Kept kept = keptOf(db);
            db.close();
            if (!storage::PlaylistDb::setAsideDamaged(publicId).isEmpty() && db.open(playlistId, publicId)) {
                restore(db, kept);
                done.setAside = true;
                done.cleared = true;
            }
        }
        db.close();
    }
    if (done.cleared) {
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("cache cleared publicId=\"%1\" keepEpg=%2").arg(publicId, boolText(keepEpg));
    } else {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("cache clear failed publicId=\"%1\" keepEpg=%2").arg(publicId, boolText(keepEpg));
    }
    return done;
}

// The catalogue's part of clearing the settings, on any thread.
bool clearPersonalData(int playlistId, const QString &publicId)
{
    bool result = false;
    storage::PlaylistDb db;
    if (db.open(playlistId, publicId)) {
        // Both run, so a failed first step still clears the watch history.
        const bool favoritesCleared = db.clearFavorites();
        const bool progressCleared = db.clearAllWatchProgress();
        result = favoritesCleared && progressCleared;
        db.close();
    }
    if (result) {
        qCInfo(logger::lcDatabase).noquote() << QStringLiteral("settings cleared publicId=\"%1\"").arg(publicId);
    } else {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("settings clear failed publicId=\"%1\"").arg(publicId);
    }
    return result;
}

void removePlaylistSettings(const QString &publicId)
{
    settings::removeConnection(publicId);
    settings::removeEpg(publicId);
    player::removeMediaSettings(publicId);
    prefs::removeParentalLocks(publicId);
    prefs::removeHiddenCategories(publicId);
}

} // namespace

bool clearPlaylistCache(int playlistId, const QString &publicId, bool keepEpg, bool *setAside)
{
    if (setAside)
        *setAside = false;
    if (!settings::isValidPlaylistId(publicId))
        return false;
    const CacheCleared done = clearCatalogue(playlistId, publicId, keepEpg);
    if (setAside)
        *setAside = done.setAside;
    // The refresh settings go even when the database could not be opened.
    settings::removeCache(publicId);
    return done.cleared;
}

bool clearPlaylistSettings(int playlistId, const QString &publicId)
{
    if (!settings::isValidPlaylistId(publicId))
        return false;
    const bool result = clearPersonalData(playlistId, publicId);
    // The settings go even when the database cannot be opened.
    removePlaylistSettings(publicId);
    return result;
}

QFuture<CacheCleared> clearPlaylistCacheLater(int playlistId, const QString &publicId, bool keepEpg)
{
    if (!settings::isValidPlaylistId(publicId))
        return QtFuture::makeReadyFuture(CacheCleared());
    settings::removeCache(publicId);
    return storage::PersonalWriter::instance()->run<CacheCleared>(
        storage::PlaylistDb::databasePathFor(publicId), std::function<CacheCleared()>([playlistId, publicId, keepEpg] {
            return clearCatalogue(playlistId, publicId, keepEpg);
        }));
}

QFuture<bool> clearPlaylistSettingsLater(int playlistId, const QString &publicId)
{
    if (!settings::isValidPlaylistId(publicId))
        return QtFuture::makeReadyFuture(false);
    removePlaylistSettings(publicId);
    return storage::PersonalWriter::instance()->run<bool>(
        storage::PlaylistDb::databasePathFor(publicId),
        std::function<bool()>([playlistId, publicId] { return clearPersonalData(playlistId, publicId); }));
}

} // namespace app
