// The control bar's timeline row: elapsed time, seek bar, duration and
// "Go Live", in the finite, live and DVR presentations.

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "player/ui/base/playerstyles.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace player {

namespace {

constexpr int kSeekBarHeight = 20;
constexpr int kFullscreenSeekBarHeight = 22;
constexpr double kFullscreenFontFactor = 1.1;
constexpr int kGoLiveHeight = 20;
constexpr int kGoLiveRadius = 10;
constexpr int kGoLivePadding = 10;
// Closer to the live edge than this counts as live.
constexpr double kNearLiveSeconds = 5.0;

const QString kZeroTime = QStringLiteral("00:00");
// Only measured, never shown: it reserves room for the longest time the labels are expected to
// hold.
const QString kWidestTime = QStringLiteral("00:00:00");

// Formats a distance from the live edge, so 75 seconds read "-01:15".
QString behindLive(double seconds)
{
    return QLatin1Char('-') + PlayerControlBar::formatTime(seconds);
}

} // namespace

QString PlayerControlBar::formatTime(double seconds)
{
    return formatClock(seconds);
}

// Needs m_mainLayout to exist and appends the finished row to it. The "Go Live" button gets no
// text here; retranslate() supplies it at the end of the constructor.
void PlayerControlBar::buildTimeline()
{
    m_timeRow = new QWidget(this);
    m_timeRow->setAttribute(Qt::WA_TranslucentBackground);
    m_timeRow->setAutoFillBackground(false);
    auto *layout = new QHBoxLayout(m_timeRow);
    layout->setContentsMargins(0, 4, 0, 2);
    layout->setSpacing(8);

    m_elapsedLabel = new QLabel(kZeroTime, m_timeRow);
    m_elapsedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_durationLabel = new QLabel(kZeroTime, m_timeRow);
    for (QLabel *label : {m_elapsedLabel, m_durationLabel}) {
        label->setTextFormat(Qt::PlainText);
        theme::bindStyleSheet(
            label, [] { return QStringLiteral("color: %1;").arg(QLatin1String(theme::current()->playerControlText)); });
    }

    m_seekBar = new VlcSeekBar(m_timeRow);
    m_seekBar->setFixedHeight(kSeekBarHeight);
    m_seekBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The hover text and the label during a drag both come from timeText(), so they agree for the
    // same position.
    m_seekBar->setHoverTextProvider([this](double seconds) { return timeText(seconds); });

    m_goLiveButton = new QPushButton(m_timeRow);
    m_goLiveButton->setCursor(Qt::PointingHandCursor);
    m_goLiveButton->setFocusPolicy(Qt::NoFocus);
    m_goLiveButton->setFixedHeight(kGoLiveHeight);
    m_goLiveButton->setFont(typography::bodyStrong());
    m_goLiveButton->hide();
    // Run once now and again on each appearance change, because the style sheet text is built from
    // the theme at the time of the call.
    const auto styleGoLive = [this] {
        m_goLiveButton->setStyleSheet(styles::accentPill(kGoLiveRadius, kGoLivePadding));
    };
    styleGoLive();
    theme::onAppearanceChanged(m_goLiveButton, styleGoLive);

    layout->addWidget(m_elapsedLabel);
    layout->addWidget(m_seekBar, 1);
    layout->addWidget(m_durationLabel);
    layout->addWidget(m_goLiveButton);
    applyTimelineAppearance();

    connect(m_goLiveButton, &QPushButton::clicked, this, &PlayerControlBar::goLiveClicked);
    // The label has to be updated here during a drag, since setPosition() and setDvrWindow() leave
    // it alone until the drag is over.
    connect(m_seekBar, &VlcSeekBar::sliderMoved, this, [this](double seconds) {
        m_elapsedLabel->setText(timeText(seconds));
        emit seekMoved(seconds);
    });
    connect(m_seekBar, &VlcSeekBar::sliderReleased, this, &PlayerControlBar::seekReleased);

    m_mainLayout->addWidget(m_timeRow);
}

void PlayerControlBar::applyTimelineAppearance()
{
    if (!m_seekBar)
        return;
    m_seekBar->setFixedHeight(m_fullscreen ? kFullscreenSeekBarHeight : kSeekBarHeight);
    QFont font = typography::mono13();
    // pixelSize() is -1 for a font sized in points, which is then left unscaled.
    if (m_fullscreen && font.pixelSize() > 0)
        font = typography::scaled(font, kFullscreenFontFactor);
    // Both labels get this fixed width, so the seek bar between them does not shift when a time
    // grows from "59:59" to "1:00:00".
    const int width = QFontMetrics(font).horizontalAdvance(kWidestTime);
    for (QLabel *label : {m_elapsedLabel, m_durationLabel}) {
        label->setFont(font);
        label->setFixedWidth(width);
    }
}

// In the DVR presentation a position is told as its distance from the window's end. In a 600
// second window position 480 reads "-02:00", while 597 is only 3 seconds behind and reads "00:00".
QString PlayerControlBar::timeText(double seconds) const
{
    if (m_seekPresentation == LiveWithDvr && m_seekBar) {
        const double behind = m_seekBar->duration() - seconds;
        return behind < kNearLiveSeconds ? kZeroTime : behindLive(behind);
    }
    return formatTime(seconds);
}

void PlayerControlBar::setSeekPresentation(int kind)
{
    // An unknown kind is ignored and the current presentation stays.
    if (!m_timeRow || kind < FiniteMedia || kind > LiveWithDvr)
        return;
    m_seekPresentation = kind;
    m_timeRow->show();
    m_seekBar->setLive(kind == Live);
    // Hidden in all presentations at first; only setDvrWindow() shows it, once the viewer is far
    // enough behind.
    m_goLiveButton->hide();
    m_durationLabel->show();
    // Finite media keeps the times already shown, while both live kinds start again from zero.
    if (kind == FiniteMedia)
        return;
    m_elapsedLabel->setText(kZeroTime);
    m_durationLabel->setText(kZeroTime);
}

void PlayerControlBar::setPosition(double seconds)
{
    // While the user drags, the handle and the label belong to the drag, and the player's clock
    // must not pull them back.
    if (!m_seekBar || m_seekBar->isDragging())
        return;
    m_elapsedLabel->setText(formatTime(seconds));
    m_seekBar->setPosition(seconds);
}

void PlayerControlBar::setDuration(double seconds)
{
    if (!m_seekBar)
        return;
    m_durationLabel->setText(formatTime(seconds));
    m_seekBar->setDuration(seconds);
}

// Updates the text alone and leaves the seek bar where it is. Finite media is excluded because
// setPosition() serves both there.
void PlayerControlBar::showElapsed(double seconds)
{
    if (!m_seekBar || m_seekPresentation == FiniteMedia || m_seekBar->isDragging())
        return;
    m_elapsedLabel->setText(formatTime(seconds));
}

// Places the handle by its distance from the window's end: 90 seconds behind in a 3600 second
// window is position 3510, with "-01:30" on the left and "Go Live" in place of the duration. Below
// 5 seconds the elapsed time and a zero duration return; exactly 5 still counts as behind.
void PlayerControlBar::setDvrWindow(double windowSec, double behindLiveSec, double elapsedSec)
{
    if (!m_seekBar || m_seekPresentation != LiveWithDvr)
        return;
    // Updated even during a drag, because timeText() measures the dragged position against this
    // duration.
    m_seekBar->setDuration(windowSec);
    if (m_seekBar->isDragging())
        return;
    m_seekBar->setPosition(windowSec - behindLiveSec);
    const bool nearLive = behindLiveSec < kNearLiveSeconds;
    m_elapsedLabel->setText(nearLive ? formatTime(elapsedSec) : behindLive(behindLiveSec));
    m_durationLabel->setVisible(nearLive);
    if (nearLive)
        m_durationLabel->setText(kZeroTime);
    m_goLiveButton->setVisible(!nearLive);
}

// Clears the times and the seek bar for the next stream but keeps the chosen presentation.
void PlayerControlBar::resetTimeline()
{
    if (!m_timeRow)
        return;
    m_elapsedLabel->setText(kZeroTime);
    m_durationLabel->setText(kZeroTime);
    m_durationLabel->show();
    m_goLiveButton->hide();
    m_seekBar->resetPlayback();
}

} // namespace player
