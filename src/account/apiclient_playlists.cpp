/*
 * Lists, creates, updates and deletes the account's playlists on the service. Each call sends a
 * request and returns at once; the finished handler evaluates the reply, runs the session check on
 * failure and emits the result. Create and update share their basic body and finishPlaylistSave,
 * and draw their request numbers from one counter. Playlists in replies pass through
 * parsePlaylist, which fills gaps with defaults, and forced user agents are stored before the
 * playlists are announced.
 */
#include "account/apiclient.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QNetworkReply>

#include "account/replyvalues.h"
#include "logger/logger.h"
#include "settings/playlistid.h"

namespace {

constexpr int kPlaylistTimeoutMs = 10000;

using accountreply::codeOrDash;
using accountreply::intOr;

// The fields that create and update share.
QJsonObject playlistBody(const QString &name, const QString &url, const QString &epgSource, const QString &streamFormat,
                         int epgRefreshHours, int epgShiftHours)
{
    QJsonObject body;
    body.insert(QLatin1String("name"), name);
    body.insert(QLatin1String("url"), url);
    body.insert(QLatin1String("epg_source"), epgSource);
    body.insert(QLatin1String("stream_format"), streamFormat);
    body.insert(QLatin1String("epg_refresh_hours"), epgRefreshHours);
    body.insert(QLatin1String("epg_shift_hours"), epgShiftHours);
    return body;
}

} // namespace

// Turns one JSON object into a playlist without ever failing. Absent fields get defaults, so a
// caller that needs a usable identifier has to check it afterwards, as listPlaylists does.
ApiClient::Playlist ApiClient::parsePlaylist(const QJsonObject &object)
{
    Playlist playlist;
    // Gives an empty string for a key that is absent, null or not a string.
    auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    playlist.id = intOr(object.value(QLatin1String("id")), 0);
    playlist.public_id = text("public_id");
    playlist.sort_id = intOr(object.value(QLatin1String("sort_id")), 0);
    playlist.name = text("name");
    playlist.url = text("url");
    playlist.notes = text("notes");
    playlist.lock_password = text("lock_password");
    const QJsonValue apiSupport = object.value(QLatin1String("api_support"));
    // Support is assumed unless the service sends a real boolean; null or a number also counts as
    // true.
    playlist.api_support = apiSupport.isBool() ? apiSupport.toBool() : true;
    playlist.epg_url = text("epg_url");
    playlist.epg_source = text("epg_source");
    // Depends on api_support, which must be read first. For example, api_support false with no
    // epg_source gives "external", while a reply that has neither field gives "internal".
    if (playlist.epg_source.isEmpty())
        playlist.epg_source = playlist.api_support ? QStringLiteral("internal") : QStringLiteral("external");
    const QJsonValue streamFormat = object.value(QLatin1String("stream_format"));
    // The default replaces a value that is not a string. An empty string is kept as it is, unlike
    // in epg_source above.
    playlist.stream_format = streamFormat.isString() ? streamFormat.toString() : QStringLiteral("ts");
    playlist.epg_refresh_hours = intOr(object.value(QLatin1String("epg_refresh_hours")), 24);
    playlist.epg_shift_hours = intOr(object.value(QLatin1String("epg_shift_hours")), 0);
    playlist.created_at = text("created_at");
    playlist.updated_at = text("updated_at");
    return playlist;
}

void ApiClient::listPlaylists()
{
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("fetching playlist list");
    QNetworkReply *reply = send("GET", QStringLiteral("/v1/playlists"), "playlists.list", kPlaylistTimeoutMs, true);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QByteArray body = readBody(reply);
        const ReplyOutcome outcome = evaluateReply(reply, body);
        if (!outcome.ok) {
            // The session check comes before the failure signal, so slots of playlistsFailed run
            // after any change it makes to the session.
            handleSessionError(outcome.error);
            qCWarning(logger::lcPlaylists).noquote()
                << QStringLiteral("load playlists failed code=\"%1\"").arg(codeOrDash(outcome.error));
            emit playlistsFailed(outcome.error);
            return;
        }
        const QJsonObject data = replyData(body);
        storeForcedUserAgents(data);
        // A value that is absent or not an array yields an empty array, so playlistsListed is
        // still emitted, with no entries.
        const QJsonArray items = data.value(QLatin1String("playlists")).toArray();
        QList<Playlist> playlists;
        playlists.reserve(items.size());
        for (const QJsonValue &item : items) {
            // Parsed before the check because the warning needs the numeric id. One bad entry is
            // skipped and the rest of the list is still delivered.
            Playlist playlist = parsePlaylist(item.toObject());
            // The public identifier names a database file and a settings group.
            if (!settings::isValidPlaylistId(playlist.public_id)) {
                qCWarning(logger::lcPlaylists).noquote()
                    << QStringLiteral("dropping playlist with invalid public id id=%1").arg(playlist.id);
                continue;
            }
            playlists.append(playlist);
        }
        emit playlistsListed(playlists);
    });
}

// Returns the number that playlistSaved or playlistSaveFailed will carry for this request, which
// lets a caller tell its own answer from others when several saves are under way.
quint64 ApiClient::createPlaylist(const QString &name, const QString &url, const QString &notes,
                                  const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                                  const QString &streamFormat, int epgRefreshHours, int epgShiftHours)
{
    QJsonObject request = playlistBody(name, url, epgSource, streamFormat, epgRefreshHours, epgShiftHours);
    // Empty optional fields are left out, since a new playlist has no earlier value to clear. In
    // updatePlaylist an omitted field would not express that the user emptied it.
    if (!notes.isEmpty())
        request.insert(QLatin1String("notes"), notes);
    if (!lockPassword.isEmpty())
        request.insert(QLatin1String("lock_password"), lockPassword);
    if (!epgUrl.isEmpty())
        request.insert(QLatin1String("epg_url"), epgUrl);
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("adding playlist name=\"%1\"").arg(name);
    QNetworkReply *reply =
        send("POST", QStringLiteral("/v1/playlists"), "playlists.create", kPlaylistTimeoutMs, true, &request);
    // The counter also serves updatePlaylist, so a create and an update never get the same number
    // in a row: if the last was 7, a create takes 8 and the next update 9. The number is returned
    // before the event loop can deliver the answer.
    const quint64 number = ++m_lastPlaylistRequest;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, name, number] { finishPlaylistSave(reply, name, std::nullopt, number); });
    return number;
}

quint64 ApiClient::updatePlaylist(int id, const QString &name, const QString &url, const QString &notes,
                                  const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                                  const QString &streamFormat, int epgRefreshHours, int epgShiftHours)
{
    QJsonObject request = playlistBody(name, url, epgSource, streamFormat, epgRefreshHours, epgShiftHours);
    // An emptied field is sent as null so that the service clears it.
    auto textOrNull = [](const QString &value) { return value.isEmpty() ? QJsonValue() : QJsonValue(value); };
    request.insert(QLatin1String("notes"), textOrNull(notes));
    request.insert(QLatin1String("lock_password"), textOrNull(lockPassword));
    request.insert(QLatin1String("epg_url"), textOrNull(epgUrl));
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("updating playlist name=\"%1\"").arg(name);
    QNetworkReply *reply = send("PATCH", QStringLiteral("/v1/playlists/%1").arg(id), "playlists.update",
                                kPlaylistTimeoutMs, true, &request);
    const quint64 number = ++m_lastPlaylistRequest;
    // The id is captured because a failed reply has no playlist to take it from, and
    // playlistUpdateFailed must name the one concerned.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, name, id, number] { finishPlaylistSave(reply, name, id, number); });
    return number;
}

// An empty updatedId marks a create, a value marks an update. Each reply gives two signals: first
// the numbered one, for the caller that holds the request number, then the one for the kind of
// save.
void ApiClient::finishPlaylistSave(QNetworkReply *reply, const QString &name, std::optional<int> updatedId,
                                   quint64 request)
{
    reply->deleteLater();
    const bool update = updatedId.has_value();
    const QByteArray body = readBody(reply);
    const ReplyOutcome outcome = evaluateReply(reply, body);
    if (!outcome.ok) {
        handleSessionError(outcome.error);
        // Name and code go into one arg() call, which replaces both markers in a single pass. With
        // chained calls, a playlist named "A%2" would get the error code inserted into its name.
        qCWarning(logger::lcPlaylists).noquote()
            << (update ? QStringLiteral("update playlist failed name=\"%1\" code=%2")
                       : QStringLiteral("add playlist failed name=\"%1\" code=%2"))
                   .arg(name, codeOrDash(outcome.error));
        emit playlistSaveFailed(request, outcome.error);
        if (update)
            emit playlistUpdateFailed(*updatedId, outcome.error);
        else
            emit playlistCreateFailed(outcome.error);
        return;
    }
    const QJsonObject data = replyData(body);
    storeForcedUserAgents(data);
    // The announced playlist is built from the reply and not from the arguments sent, so values
    // set by the service, such as the id, reach the listeners.
    const Playlist playlist = parsePlaylist(data.value(QLatin1String("playlist")).toObject());
    qCInfo(logger::lcPlaylists).noquote()
        << (update ? QStringLiteral("playlist updated name=\"%1\"") : QStringLiteral("playlist added name=\"%1\""))
               .arg(playlist.name);
    emit playlistSaved(request, playlist);
    if (update)
        emit playlistUpdated(playlist);
    else
        emit playlistCreated(playlist);
}

void ApiClient::deletePlaylist(int id)
{
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("deleting playlist id=%1").arg(id);
    QNetworkReply *reply =
        send("DELETE", QStringLiteral("/v1/playlists/%1").arg(id), "playlists.delete", kPlaylistTimeoutMs, true);
    // The id is kept for the handler because the result is judged from the reply alone and no
    // playlist is read from it. Both result signals carry this id, so several deletions can run
    // side by side.
    connect(reply, &QNetworkReply::finished, this, [this, reply, id] {
        reply->deleteLater();
        const ReplyOutcome outcome = evaluateReply(reply, readBody(reply));
        if (!outcome.ok) {
            handleSessionError(outcome.error);
            qCWarning(logger::lcPlaylists).noquote()
                << QStringLiteral("delete playlist failed id=%1 code=\"%2\"").arg(id).arg(codeOrDash(outcome.error));
            emit playlistDeleteFailed(id, outcome.error);
            return;
        }
        qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("playlist deleted id=%1").arg(id);
        emit playlistDeleted(id);
    });
}
