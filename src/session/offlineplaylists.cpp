/*
 * Turns the playlist list into a JSON array on disk and back. Saving goes through toJson and an
 * atomic file replacement; loading goes through fromJson, whose typed readers put a default in
 * place of a missing or wrongly typed value. Both directions share the names in the key namespace
 * and take the file's place from offlinePlaylistsPath, as do the existence test and the removal.
 * Nothing is remembered between calls, so each one goes to the disk.
 */
#include "session/offlineplaylists.h"

#include <cmath>
#include <limits>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStandardPaths>

#include "logger/logger.h"

namespace app {

namespace {

// The leading slash is needed: the name is appended straight to the folder's path.
const QString kFileName = QStringLiteral("/offline_playlists.json");

namespace key {
// These names are the file's format. After renaming one, files already saved read that field as
// its default.
const QString kId = QStringLiteral("id");
const QString kPublicId = QStringLiteral("public_id");
const QString kSortId = QStringLiteral("sort_id");
const QString kName = QStringLiteral("name");
const QString kUrl = QStringLiteral("url");
const QString kNotes = QStringLiteral("notes");
const QString kLockPassword = QStringLiteral("lock_password");
const QString kApiSupport = QStringLiteral("api_support");
const QString kEpgUrl = QStringLiteral("epg_url");
const QString kEpgSource = QStringLiteral("epg_source");
const QString kStreamFormat = QStringLiteral("stream_format");
const QString kEpgRefreshHours = QStringLiteral("epg_refresh_hours");
const QString kEpgShiftHours = QStringLiteral("epg_shift_hours");
const QString kCreatedAt = QStringLiteral("created_at");
const QString kUpdatedAt = QStringLiteral("updated_at");
} // namespace key

// Must stay field for field with fromJson: a field left out of either is silently lost between a
// save and the next load.
QJsonObject toJson(const ApiClient::Playlist &p)
{
    QJsonObject o;
    o.insert(key::kId, p.id);
    o.insert(key::kPublicId, p.public_id);
    o.insert(key::kSortId, p.sort_id);
    o.insert(key::kName, p.name);
    o.insert(key::kUrl, p.url);
    o.insert(key::kNotes, p.notes);
    o.insert(key::kLockPassword, p.lock_password);
    o.insert(key::kApiSupport, p.api_support);
    o.insert(key::kEpgUrl, p.epg_url);
    o.insert(key::kEpgSource, p.epg_source);
    o.insert(key::kStreamFormat, p.stream_format);
    o.insert(key::kEpgRefreshHours, p.epg_refresh_hours);
    o.insert(key::kEpgShiftHours, p.epg_shift_hours);
    o.insert(key::kCreatedAt, p.created_at);
    o.insert(key::kUpdatedAt, p.updated_at);
    return o;
}

// Only a whole number inside the int range counts; anything else is the default.
int readInt(const QJsonObject &o, const QString &name, int fallback)
{
    const QJsonValue v = o.value(name);
    // A missing key gives an undefined value and fails this test as a string does, so "24" in
    // quotes reads as the fallback.
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // The range is checked before any conversion: turning a double outside the
    // target's range (an id of 1e19 in a damaged or hostile file) into an integer
    // is undefined.
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()
        || std::trunc(d) != d)
        return fallback;
    // Both int limits are exact in a double: 2147483647 gets here, while 2147483648 and 24.5 have
    // already returned the fallback.
    return static_cast<int>(d);
}

// The fallback stands in for a missing or non-text value only. A stored empty string is returned
// empty, so a saved stream format of "" does not become "ts".
QString readText(const QJsonObject &o, const QString &name, const QString &fallback = QString())
{
    const QJsonValue v = o.value(name);
    return v.isString() ? v.toString() : fallback;
}

// Numbers and text are not converted: 1 or "true" gives the fallback.
bool readBool(const QJsonObject &o, const QString &name, bool fallback)
{
    const QJsonValue v = o.value(name);
    return v.isBool() ? v.toBool() : fallback;
}

// Accepts any object, even an empty one, which gives id 0, empty texts, API support on, format
// "ts", a 24-hour guide refresh and no shift.
ApiClient::Playlist fromJson(const QJsonObject &o)
{
    ApiClient::Playlist p;
    p.id = readInt(o, key::kId, 0);
    p.public_id = readText(o, key::kPublicId);
    p.sort_id = readInt(o, key::kSortId, 0);
    p.name = readText(o, key::kName);
    p.url = readText(o, key::kUrl);
    p.notes = readText(o, key::kNotes);
    p.lock_password = readText(o, key::kLockPassword);
    p.api_support = readBool(o, key::kApiSupport, true);
    p.epg_url = readText(o, key::kEpgUrl);
    // A missing source reads empty here, not as the record's "internal".
    p.epg_source = readText(o, key::kEpgSource);
    p.stream_format = readText(o, key::kStreamFormat, QStringLiteral("ts"));
    p.epg_refresh_hours = readInt(o, key::kEpgRefreshHours, 24);
    p.epg_shift_hours = readInt(o, key::kEpgShiftHours, 0);
    p.created_at = readText(o, key::kCreatedAt);
    p.updated_at = readText(o, key::kUpdatedAt);
    return p;
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

// The result of creating the folder is not checked here; without a folder, the save's open fails
// and logs the error. Since every function below asks for the path here, the existence test and
// the removal create the folder too.
QString offlinePlaylistsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + kFileName;
}

// Tells only that the file is there, not that it parses. A saved empty list counts as well,
// because it is written as "[]".
bool hasOfflinePlaylists()
{
    return QFile::exists(offlinePlaylistsPath());
}

bool saveOfflinePlaylists(const QList<ApiClient::Playlist> &playlists)
{
    QJsonArray array;
    // The array keeps the list's order, and loading reads it back in that order; sort_id is stored
    // but not used for sorting.
    for (const ApiClient::Playlist &playlist : playlists)
        array.append(toJson(playlist));

    const QString path = offlinePlaylistsPath();
    // QSaveFile writes to a temporary file and puts it in place of the old one only in commit(),
    // so a return before that leaves the previous list untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("write open failed file=\"%1\" error=\"%2\"").arg(path, file.errorString());
        return false;
    }
    // The temporary file gets the final mode before any secret is written to it;
    // the rename keeps it.
    file.setPermissions(kOwnerOnly);
    const QByteArray body = QJsonDocument(array).toJson(QJsonDocument::Compact);
    // write() gives -1 or a smaller count when it falls short; the commit is then skipped, so half
    // a list never replaces a whole one.
    if (file.write(body) != body.size() || !file.commit()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("write failed file=\"%1\" error=\"%2\"").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (QFile::permissions(path) != kOwnerOnly && !QFile::setPermissions(path, kOwnerOnly)) {
        qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("write failed file=\"%1\" error=\"%2\"")
                                                          .arg(path, QStringLiteral("cannot set mode 0600"));
        return false;
    }
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("saved count=%1").arg(playlists.size());
    return true;
}

QList<ApiClient::Playlist> loadOfflinePlaylists(bool *unreadable)
{
    if (unreadable)
        *unreadable = false;
    const QString path = offlinePlaylistsPath();
    QFile file(path);
    // A file that is missing or cannot be opened gives an empty list with unreadable still false;
    // the flag is kept for content that was read but is not a list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Closed before the move below, since some platforms refuse to rename an open file.
    file.close();
    QList<ApiClient::Playlist> playlists;
    // Catches both a parse error, as from a zero-byte file, and valid JSON of another shape: "{}"
    // parses without an error, so the log says "not a list" for it.
    if (!document.isArray()) {
        // The next save would replace it; what it held is kept for inspection.
        const QString aside = path + QStringLiteral(".broken");
        // QFile::rename does not overwrite, so an earlier set-aside copy has to go first; only the
        // latest is kept.
        QFile::remove(aside);
        const bool kept = QFile::rename(path, aside);
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("offline playlists unreadable file=\"%1\" error=\"%2\" kept=\"%3\"")
                   .arg(path,
                        error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not a list"),
                        kept ? aside : QStringLiteral("(could not move)"));
        if (unreadable)
            *unreadable = true;
        return {};
    }
    const QJsonArray array = document.array();
    playlists.reserve(array.size());
    // An element that is not an object becomes an empty one and then a record of defaults, so [5]
    // loads as one playlist with id 0 and the count matches the array.
    for (const QJsonValue &element : array)
        playlists.append(fromJson(element.toObject()));
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("loaded count=%1").arg(playlists.size());
    return playlists;
}

// Leaves a copy set aside as ".broken" where it is. A missing file is no error here.
void removeOfflinePlaylists()
{
    QFile::remove(offlinePlaylistsPath());
}

} // namespace app
