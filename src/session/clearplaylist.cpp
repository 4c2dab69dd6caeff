#include "session/clearplaylist.h"

#include <functional>

#include "player/engine/mediasettings.h"
#include "logger/logger.h"
#include "settings/playlistid.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "storage/personalwriter.h"
#include "storage/playlistdb.h"

namespace app {

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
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
        done.cleared = db.clearContent(!keepEpg);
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
