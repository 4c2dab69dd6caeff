#include "session/clearplaylist.h"

#include "player/engine/mediasettings.h"
#include "logger/logger.h"
#include "settings/playlistid.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "storage/playlistdb.h"

namespace app {

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

bool clearPlaylistCache(int playlistId, const QString &publicId, bool keepEpg, bool *setAside)
{
    if (setAside)
        *setAside = false;
    if (!settings::isValidPlaylistId(publicId))
        return false;

    bool result = false;
    {
        storage::PlaylistDb db;
        bool opened = db.open(playlistId, publicId);
        if (!opened && !storage::PlaylistDb::setAsideUnreadable(publicId).isEmpty()) {
            if (setAside)
                *setAside = true;
            opened = db.open(playlistId, publicId);
        }
        if (opened) {
            result = db.clearContent(!keepEpg);
            db.close();
        }
    }
    // The refresh settings go even when the database could not be opened.
    settings::removeCache(publicId);

    if (result) {
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("cache cleared publicId=\"%1\" keepEpg=%2").arg(publicId, boolText(keepEpg));
    } else {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("cache clear failed publicId=\"%1\" keepEpg=%2").arg(publicId, boolText(keepEpg));
    }
    return result;
}

bool clearPlaylistSettings(int playlistId, const QString &publicId)
{
    if (!settings::isValidPlaylistId(publicId))
        return false;

    bool result = false;
    {
        storage::PlaylistDb db;
        if (db.open(playlistId, publicId)) {
            // Both run, so a failed first step still clears the watch history.
            const bool favoritesCleared = db.clearFavorites();
            const bool progressCleared = db.clearAllWatchProgress();
            result = favoritesCleared && progressCleared;
            db.close();
        }
    }
    settings::removeConnection(publicId);
    settings::removeEpg(publicId);
    player::removeMediaSettings(publicId);
    prefs::removeParentalLocks(publicId);
    prefs::removeHiddenCategories(publicId);

    if (result) {
        qCInfo(logger::lcDatabase).noquote() << QStringLiteral("settings cleared publicId=\"%1\"").arg(publicId);
    } else {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("settings clear failed publicId=\"%1\"").arg(publicId);
    }
    return result;
}

} // namespace app
