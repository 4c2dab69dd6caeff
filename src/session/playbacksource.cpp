/*
 * Builds what a player needs from a catalogue row. For live, movie, episode and multi-screen
 * playback the session supplies the address, and contextFor adds the shared fields or gives
 * nothing when the address is empty. Catch-up takes its address from the provider client instead,
 * after the two static helpers have worked out the request's length and the panel's clock offset.
 * The only state is the session pointer, tested for null before contextFor uses it.
 */
#include "session/playbacksource.h"

#include <algorithm>
#include <exception>

#include <QDateTime>
#include <QTimeZone>

#include "logger/logger.h"
#include "session/playlistsession.h"
#include "xtreamcodes/client.h"

namespace app {

namespace {

constexpr qint64 kTimeshiftExtraMinutes = 240;

using Kind = PlaylistSession::StreamKind;

} // namespace

PlaybackSource::PlaybackSource(const PlaylistSession *session)
    : m_session(session)
{
}

PlaybackSource::~PlaybackSource() = default;

// Reads the session without a null test, so callers must rule that out first. Fields not set here
// keep the record's initial values until the caller fills them.
std::optional<player::PlaybackContext> PlaybackSource::contextFor(const QString &url, const QString &title,
                                                                  int kind) const
{
    if (url.isEmpty())
        return std::nullopt;
    player::PlaybackContext context;
    context.url = url;
    context.title = title;
    context.kind = kind;
    context.settingsScope = m_session->playlist().public_id;
    context.mediaOptions = m_session->playerMediaOptions();
    return context;
}

std::optional<player::PlaybackContext> PlaybackSource::live(const storage::ContentRow &channel) const
{
    if (!m_session)
        return std::nullopt;
    std::optional<player::PlaybackContext> context =
        contextFor(m_session->streamUrlFor(channel, Kind::Live), channel.name, player::PlaybackContext::Live);
    if (context) {
        context->m3uSource = !m_session->isXtreamKind();
        context->dvrAvailable = channel.catchup;
        context->archiveDays = channel.catchupDays;
    }
    return context;
}

std::optional<player::PlaybackContext> PlaybackSource::movie(const storage::ContentRow &row) const
{
    if (!m_session)
        return std::nullopt;
    return contextFor(m_session->streamUrlFor(row, Kind::Movie), row.name, player::PlaybackContext::Movie);
}

std::optional<player::PlaybackContext> PlaybackSource::episode(const storage::ContentRow &row) const
{
    if (!m_session)
        return std::nullopt;
    return contextFor(m_session->streamUrlFor(row, Kind::Episode), row.name, player::PlaybackContext::Episode);
}

std::optional<player::PlaybackContext> PlaybackSource::multiScreen(const storage::ContentRow &channel) const
{
    if (!m_session)
        return std::nullopt;
    // Unlike live(), sets neither the M3U mark nor the catch-up fields on the context.
    return contextFor(m_session->streamUrlFor(channel, Kind::Live), channel.name, player::PlaybackContext::Live);
}

qint64 PlaybackSource::timeshiftDurationMinutes(qint64 nowUtcSec, qint64 targetUtcSec)
{
    // A start 90 minutes back gives 5400 / 60 + 240 = 330. Part minutes are dropped, and a start
    // in the future counts as zero, giving 240.
    return std::max<qint64>(nowUtcSec - targetUtcSec, 0) / 60 + kTimeshiftExtraMinutes;
}

qint64 PlaybackSource::serverOffsetSeconds(const xtreamcodes::GeneralInformation &info, const QDateTime &nowUtc)
{
    const auto &server = info.server_info;
    // The panel's own pair of clock readings comes first: a time_now two hours later than
    // timestamp_now gives 7200, an earlier one a negative offset.
    if (server.timestamp_now && server.time_now && server.timestamp_now->isValid() && server.time_now->isValid())
        return server.timestamp_now->secsTo(*server.time_now);
    // Without a usable pair, the named zone's offset at nowUtc is taken, daylight saving included.
    // A zone Qt does not know falls through to 0.
    if (server.timezone && !server.timezone->isEmpty()) {
        const QTimeZone zone(server.timezone->toUtf8());
        if (zone.isValid())
            return zone.offsetFromUtc(nowUtc);
    }
    return 0;
}

std::optional<player::PlaybackContext> PlaybackSource::catchup(const storage::ContentRow &channel,
                                                               qint64 startUtc) const
{
    // A null session gives a null client, so the one test below covers both.
    xtreamcodes::Client *client = m_session ? m_session->client() : nullptr;
    if (channel.xtreamId <= 0 || !client)
        return std::nullopt;
    // Read once, so that the duration and the offset are worked out for the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 duration = timeshiftDurationMinutes(now.toSecsSinceEpoch(), startUtc);
    const qint64 offset = serverOffsetSeconds(m_session->serverInfo(), now);
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("timeshift server offset serverOffsetSec=%1").arg(offset);

    QString url;
    // An address that cannot be built becomes an empty answer, so callers meet one form of failure
    // and no exception derived from std::exception.
    try {
        url = client->timeshiftUrl(channel.xtreamId, QDateTime::fromSecsSinceEpoch(startUtc, Qt::UTC), duration,
                                   QStringLiteral("ts"), offset);
    } catch (const std::exception &) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("URL build failed kind=timeshift name=\"%1\"").arg(channel.name);
        return std::nullopt;
    }
    std::optional<player::PlaybackContext> context = contextFor(url, channel.name, player::PlaybackContext::Timeshift);
    if (!context)
        return std::nullopt;
    context->m3uSource = false;
    context->dvrAvailable = true;
    context->archiveDays = channel.catchupDays;
    // The start stays in plain UTC; the panel's offset went only to the address builder and must
    // not be added here.
    context->timeshiftStartUtc = startUtc;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("timeshift seek name=\"%1\" startUtc=%2 serverOffsetSec=%3")
                                                .arg(channel.name)
                                                .arg(startUtc)
                                                .arg(offset);
    return context;
}

} // namespace app
