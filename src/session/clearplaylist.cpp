#include "session/clearplaylist.h"

#include <functional>

#include "player/engine/mediasettings.h"
#include "logger/logger.h"
#include "settings/playlistid.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "storage/cataloguesalvage.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "storage/writefailure.h"

namespace app {

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A damaged file cannot be emptied in place, or empties while the person's
// tables stay damaged: a fresh one takes its place with what could be read.
void salvageInto(CacheCleared &done, const QString &publicId, storage::CatalogueSalvage::Keep keep)
{
    using Kind = storage::CatalogueSalvage::Kind;
    const storage::CatalogueSalvage::Report report = storage::CatalogueSalvage::salvage(publicId, keep);
    done.cleared = report.replaced;
    done.setAside = report.replaced;
    if (!report.replaced)
        return;
    done.favouritesLost = report.notReadWhole().testFlag(Kind::Favourites);
    done.watchProgressLost = report.notReadWhole().testFlag(Kind::WatchProgress);
    done.playlistStateLost = report.notReadWhole().testFlag(Kind::PlaylistState);
}

// The catalogue's part of clearing the cache, on any thread.
CacheCleared clearCatalogue(int playlistId, const QString &publicId, bool keepEpg)
{
    CacheCleared done;
    bool damaged = storage::CatalogueSalvage::isDamaged(storage::PlaylistDb::databasePathFor(publicId));
    if (!damaged) {
        storage::PlaylistDb db;
        storage::WriteFailure::takeNoted();
        if (db.open(playlistId, publicId)) {
            done.cleared = db.clearContent(!keepEpg);
            db.close();
            damaged =
                !done.cleared && storage::WriteFailure::takeNoted().cause == storage::WriteFailure::Cause::Damaged;
        } else {
            damaged = db.openFailure().cause == storage::WriteFailure::Cause::Damaged;
        }
    }
    if (damaged && playlistId > 0)
        salvageInto(done, publicId, {keepEpg, true});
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
    storage::WriteFailure::takeNoted();
    if (db.open(playlistId, publicId)) {
        // Both run, so a failed first step still clears the watch history.
        const bool favoritesCleared = db.clearFavorites();
        const bool progressCleared = db.clearAllWatchProgress();
        result = favoritesCleared && progressCleared;
        db.close();
        if (!result && storage::WriteFailure::takeNoted().cause == storage::WriteFailure::Cause::Damaged) {
            // Tables too damaged to clear are not carried over: a fresh file
            // without favourites and watch places takes the file's place.
            CacheCleared salvaged;
            salvageInto(salvaged, publicId, {false, false});
            result = salvaged.cleared;
        }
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
    return storage::CatalogueWriter::instance()->run<CacheCleared>(
        storage::PlaylistDb::databasePathFor(publicId), std::function<CacheCleared()>([playlistId, publicId, keepEpg] {
            return clearCatalogue(playlistId, publicId, keepEpg);
        }));
}

QFuture<bool> clearPlaylistSettingsLater(int playlistId, const QString &publicId)
{
    if (!settings::isValidPlaylistId(publicId))
        return QtFuture::makeReadyFuture(false);
    removePlaylistSettings(publicId);
    return storage::CatalogueWriter::instance()->run<bool>(
        storage::PlaylistDb::databasePathFor(publicId),
        std::function<bool()>([playlistId, publicId] { return clearPersonalData(playlistId, publicId); }));
}

} // namespace app
