/*
 * Shows pills for the audio delay, subtitle delay and playback rate of the bound player's stream.
 * Changes of rate, of stream key and of the shared delay store all end in refresh(), which reads
 * the values again and shows or hides each pill. bind() drops the previous player's connections
 * before it stores the new one. When the player is destroyed, the row unbinds first and refreshes
 * second, so that refresh() finds no player and hides everything.
 */
#include "player/ui/pagecontrols/playbackbadgerow.h"

#include <cmath>

#include <QHBoxLayout>

#include "player/engine/trackdelaystore.h"
#include "player/ui/cards/playbacktexts.h"
#include "theme/typography.h"
#include "xui/badge.h"

namespace player {

namespace {

// A rate this close to 1 counts as normal: 1.0005 hides the pill, 1.05 shows it.
constexpr float kRateTolerance = 0.001f;

xui::Badge *makeBadge(QWidget *row, QHBoxLayout *layout, xui::Badge::Variant variant, const char *icon)
{
    auto *badge = new xui::Badge(QString(), variant, row);
    badge->setIcon(QLatin1String(icon));
    layout->addWidget(badge, 0, Qt::AlignVCenter);
    return badge;
}

} // namespace

PlaybackBadgeRow::PlaybackBadgeRow(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // This stretch and the one after the badges keep the visible pills centred.
    layout->addStretch(1);
    m_audioBadge = makeBadge(this, layout, xui::Badge::Info, ":/icons/volume-2.svg");
    m_audioBadge->setObjectName(QStringLiteral("PlaybackAudioBadge"));
    m_subtitleBadge = makeBadge(this, layout, xui::Badge::Success, ":/icons/captions.svg");
    m_subtitleBadge->setObjectName(QStringLiteral("PlaybackSubtitleBadge"));
    m_rateBadge = makeBadge(this, layout, xui::Badge::AccentSoft, ":/icons/gauge.svg");
    m_rateBadge->setObjectName(QStringLiteral("PlaybackRateBadge"));
    layout->addStretch(1);
    // The height is measured from a sample badge, so the row keeps its place in the page when its
    // pills are hidden.
    setFixedHeight(qRound(xui::Badge::measure(QStringLiteral("0"), typography::captionStrong(), true).height()));

    connect(TrackDelayStore::instance(), &TrackDelayStore::changed, this, [this](const QString &key) {
        // The store serves all streams; a change under another key does not concern this row.
        if (m_player && key == streamKey())
            refresh();
    });
    refresh();
}

void PlaybackBadgeRow::bind(QWidget *player, float rate, std::function<QString()> streamKey)
{
    unbind();
    m_player = player;
    m_rate = rate;
    m_streamKey = std::move(streamKey);
    // A widget announces its end before its guarded pointers clear, when its
    // own members are already gone: the row lets go of it here, reads nothing
    // more of it, and its badges go with it.
    m_playerConnections.append(connect(player, &QObject::destroyed, this, [this] {
        unbind();
        refresh();
    }));
}

void PlaybackBadgeRow::unbind()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_playerConnections))
        disconnect(connection);
    // setPlayer() adds its own connections after bind(), so clearing the list here does not lose
    // them.
    m_playerConnections.clear();
    m_player.clear();
    m_streamKey = nullptr;
}

void PlaybackBadgeRow::setRate(float rate)
{
    m_rate = rate;
    refresh();
}

QString PlaybackBadgeRow::streamKey() const
{
    // Without a player or a key reader the key is empty.
    return m_player && m_streamKey ? m_streamKey() : QString();
}

void PlaybackBadgeRow::refresh()
{
    if (!m_player) {
        m_audioBadge->hide();
        m_subtitleBadge->hide();
        m_rateBadge->hide();
        return;
    }
    const QString key = streamKey();
    const TrackDelayStore *store = TrackDelayStore::instance();
    const int audioMs = store->audioDelayMs(key);
    const int subtitleMs = store->subtitleDelayMs(key);

    if (audioMs != 0)
        m_audioBadge->setText(tr("%1%2 ms").arg(texts::sign(audioMs)).arg(audioMs));
    // A hidden pill keeps its old text, which is set again before it is next shown.
    m_audioBadge->setVisible(audioMs != 0);
    if (subtitleMs != 0)
        m_subtitleBadge->setText(tr("%1%2 s").arg(texts::sign(subtitleMs), texts::seconds(subtitleMs)));
    m_subtitleBadge->setVisible(subtitleMs != 0);
    const bool neutralRate = std::abs(m_rate - 1.0f) <= kRateTolerance;
    if (!neutralRate)
        m_rateBadge->setText(texts::rate(m_rate));
    m_rateBadge->setVisible(!neutralRate);
}

} // namespace player
