/*
 * Runs a timed offer to resume playback. offer() stores the position and duration, fills the texts
 * and shows the card; a timer then drives tick(), which counts down in the button text and ends in
 * accept(), the same path a click on the button takes. m_resolved records that the offer was
 * answered, and dismiss() reads it to decide whether closing still counts as a refusal. onHidden()
 * stops the timer and onShown() takes the count up again where it stood.
 */
#include "player/ui/cards/resumeoverlay.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/ui/cards/resumeprogress.h"
#include "theme/theme.h"
#include "util/human.h"
#include "xui/iconbutton.h"

namespace player {

namespace {

constexpr int kCountdownFrom = 10;
constexpr int kTickMs = 1000;
constexpr int kMaxWidth = 420;
constexpr int kMinWidth = 320;

} // namespace

ResumeOverlay::ResumeOverlay(QWidget *parent)
    : PromptCard(parent, false)
{
    setObjectName(QStringLiteral("ResumeOverlay"));
    // Stops the count but leaves m_resolved false, so that dismiss() can still report the refusal.
    connect(closeButton(), &QPushButton::clicked, this, [this] {
        qCInfo(logger::lcPlayer) << "resume dismissed";
        m_countdownTimer->stop();
    });

    cardLayout()->addSpacing(4);
    m_progress = new ResumeProgress(this);
    m_progress->setObjectName(QStringLiteral("ResumeProgress"));
    cardLayout()->addWidget(m_progress);
    cardLayout()->addSpacing(4);
    addButtonRow(Qt::NoFocus);
    theme::onAppearanceChanged(this, [this] { m_progress->update(); });

    m_countdownTimer = new QTimer(this);
    m_countdownTimer->setObjectName(QLatin1String(kCountdownTimerName));
    m_countdownTimer->setInterval(kTickMs);
    connect(m_countdownTimer, &QTimer::timeout, this, &ResumeOverlay::tick);
    connect(button(), &QPushButton::clicked, this, [this] {
        qCInfo(logger::lcPlayer) << "resume continue";
        accept();
    });

    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
    hide();
}

void ResumeOverlay::offer(double positionSec, double durationSec)
{
    m_resolved = false;
    m_position = positionSec;
    m_duration = durationSec;
    refreshPositionText();
    m_countdown = kCountdownFrom;
    updateCountdownText();
    show();
    raise();
    // While the parent is hidden the card is not visible even after show(); the count then waits
    // for onShown().
    if (isVisible() && !m_countdownTimer->isActive())
        m_countdownTimer->start();
}

void ResumeOverlay::setDuration(double durationSec)
{
    if (durationSec <= 1)
        return;
    // qFuzzyCompare does not work against 0, which m_duration may be, so both sides are moved up
    // by one.
    if (qFuzzyCompare(durationSec + 1, m_duration + 1))
        return;
    m_duration = durationSec;
    refreshPositionText();
}

void ResumeOverlay::fitToSize(const QSize &available)
{
    setFixedWidth(widthFor(available.width(), kMaxWidth, kMinWidth));
    adjustSize();
}

void ResumeOverlay::dismiss()
{
    // Read before the base call, which hides the card and would make this test false.
    const bool offerOpen = !isHidden() && !m_resolved;
    OverlayCard::dismiss();
    if (offerOpen)
        emit dismissed();
}

void ResumeOverlay::retranslateUi()
{
    titleLabel()->setText(tr("Continue watching?"));
    if (m_position > 0)
        refreshPositionText();
    updateCountdownText();
}

void ResumeOverlay::updateCountdownText()
{
    button()->setText(tr("Continue · %1").arg(m_countdown));
}

void ResumeOverlay::refreshPositionText()
{
    if (!messageLabel() || !m_progress)
        return;
    messageLabel()->setText(tr("You left off at %1.").arg(human::duration(qint64(m_position))));
    // With 600 s of 2400 s the bar shows 0.25. An unknown duration of 0 hides it, and also keeps
    // the division away from zero.
    if (m_duration > 1 && m_position > 0 && m_duration > m_position) {
        m_progress->setFraction(m_position / m_duration);
        m_progress->show();
    } else {
        m_progress->hide();
    }
}

void ResumeOverlay::tick()
{
    // Tests the value before the decrement: at 2 the button goes on to show 1, at 1 the offer is
    // accepted, so a count from 10 lasts ten ticks.
    const int before = m_countdown--;
    if (before >= 2) {
        updateCountdownText();
        return;
    }
    // The button read "Continue · 1": running out keeps that promise rather
    // than dropping the stored position because nobody answered.
    qCInfo(logger::lcPlayer) << "resume offer expired, continuing";
    accept();
}

void ResumeOverlay::accept()
{
    // Set before the signal, because the owner may dismiss the card from its slot and dismiss()
    // must then find the offer closed.
    m_resolved = true;
    m_countdownTimer->stop();
    emit continueRequested();
}

void ResumeOverlay::onShown()
{
    // The count is 0 before the first offer() and after it has run out; neither case may start the
    // timer.
    if (m_countdown > 0 && !m_resolved && !m_countdownTimer->isActive())
        m_countdownTimer->start();
}

void ResumeOverlay::onHidden()
{
    m_countdownTimer->stop();
}

} // namespace player
