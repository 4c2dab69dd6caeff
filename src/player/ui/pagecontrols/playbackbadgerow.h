#pragma once

#include <cstddef>
#include <functional>

#include <QList>
#include <QPointer>
#include <QWidget>

namespace xui {
class Badge;
}

namespace player {

// A slim row of up to three pills beside an inline player that tells which
// non-default adjustments apply to the stream that plays: an audio delay, a
// subtitle delay and a playback rate other than normal. Neutral values hide
// their pill, so the row is usually empty. It only displays.
//
// The row binds to its player through setPlayer, a template over the player's
// type, so that this library need not see the player's header: the caller's
// type gives playbackRate(), streamKey() and the signals
// playbackRateChanged(float) and streamKeyChanged(QString). The player is held
// through a guarded pointer; once it is gone the row shows nothing.
class PlaybackBadgeRow : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackBadgeRow(QWidget *parent = nullptr);

    // Binds the row to a player (a later call rebinds it); null is ignored.
    template <class PlayerType>
    void setPlayer(PlayerType *player);
    void setPlayer(std::nullptr_t) {}

    // Recomputes the three pills from the player's rate and its stream's delays.
    void refresh();

    QWidget *player() const { return m_player; }
    float rate() const { return m_rate; }

private:
    void bind(QWidget *player, float rate, std::function<QString()> streamKey);
    void unbind();
    void setRate(float rate);
    QString streamKey() const;

    QPointer<QWidget> m_player;
    xui::Badge *m_audioBadge = nullptr;
    xui::Badge *m_subtitleBadge = nullptr;
    xui::Badge *m_rateBadge = nullptr;
    float m_rate = 1.0f;
    // Reads the bound player's stream key; empty once the player is gone.
    std::function<QString()> m_streamKey;
    QList<QMetaObject::Connection> m_playerConnections;
};

template <class PlayerType>
void PlaybackBadgeRow::setPlayer(PlayerType *player)
{
    if (!player)
        return;
    const QPointer<PlayerType> guarded(player);
    bind(player, player->playbackRate(), [guarded] { return guarded ? guarded->streamKey() : QString(); });
    m_playerConnections.append(
        connect(player, &PlayerType::playbackRateChanged, this, [this](float rate) { setRate(rate); }));
    m_playerConnections.append(connect(player, &PlayerType::streamKeyChanged, this, [this] { refresh(); }));
    refresh();
}

} // namespace player
