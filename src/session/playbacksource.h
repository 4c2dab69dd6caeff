#pragma once

#include <optional>

#include <QtGlobal>

#include "records/playbackcontext.h"
#include "storage/contentrow.h"
#include "xtreamcodes/mapping/generalinformation.h"

class QDateTime;

namespace app {

class PlaylistSession;

// What a player is given for a row of the open playlist: the stream's address,
// built by the session, with the title, kind, catch-up window, settings scope
// and media options that go with it. The session owns one; the playlist page
// hands it to the live pane, the detail pages and the multi-screen route, which
// ask it directly. Every answer is empty when no address can be built; the
// asker tells the person. GUI thread only, like the session.
class PlaybackSource {
public:
    // Null: a source that builds nothing (a pane shown alone stands a source
    // of its own in its place).
    explicit PlaybackSource(const PlaylistSession *session);
    virtual ~PlaybackSource();
    PlaybackSource(const PlaybackSource &) = delete;
    PlaybackSource &operator=(const PlaybackSource &) = delete;

    // A live channel, with its catch-up window.
    virtual std::optional<player::PlaybackContext> live(const storage::ContentRow &channel) const;
    // A movie or a series episode from the start; where to resume is the
    // asker's, which keeps the watch progress.
    virtual std::optional<player::PlaybackContext> movie(const storage::ContentRow &row) const;
    virtual std::optional<player::PlaybackContext> episode(const storage::ContentRow &row) const;
    // The channel's archive from startUtc on (seconds since the epoch, UTC):
    // a back seek in the live window or a catch-up programme. Empty for a
    // channel without a provider id or a playlist without a provider client.
    virtual std::optional<player::PlaybackContext> catchup(const storage::ContentRow &channel, qint64 startUtc) const;
    // A channel for a multi-screen tile: plain live, without a catch-up window.
    virtual std::optional<player::PlaybackContext> multiScreen(const storage::ContentRow &channel) const;

    // Minutes of a time-shift request starting at targetUtcSec: what lies
    // between it and now, plus four hours.
    static qint64 timeshiftDurationMinutes(qint64 nowUtcSec, qint64 targetUtcSec);
    // Seconds the panel's clock is ahead of UTC, from its server information.
    static qint64 serverOffsetSeconds(const xtreamcodes::GeneralInformation &info, const QDateTime &nowUtc);

private:
    // The fields every context of the open playlist shares, or nothing without a URL.
    std::optional<player::PlaybackContext> contextFor(const QString &url, const QString &title, int kind) const;

    const PlaylistSession *m_session = nullptr;
};

} // namespace app
