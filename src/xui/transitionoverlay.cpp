/*
 * Paints a translucent veil with a centred spinner, then fades the veil away. showOverlay()
 * cancels earlier fades, dims the title bar and overrides the cursor; fadeOutNow() and the delay
 * timer of fadeOutLater() both lead to fadeOut(), whose end hides the widget and calls
 * releaseWindow(). m_opacity links the fade to the painting: the animation writes it and
 * paintEvent() scales the veil's alpha by it. Two flags record what is still held, so the release
 * can run again from the destructor.
 */
#include "xui/transitionoverlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "platform/platform.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/spinner.h"

namespace xui {

namespace {

constexpr int kSpinnerDiameter = 40;
constexpr double kTransitionOverlaySpinnerLineWidth = 3.0;
constexpr int kTransitionOverlayFadeMs = 150;
constexpr int kFadeDelayMs = 500;

QColor transitionOverlayAccentBase()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

} // namespace

TransitionOverlay::TransitionOverlay(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    // Keeps Qt from filling the background before paintEvent() lays the translucent veil over the
    // content.
    setAttribute(Qt::WA_NoSystemBackground);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    m_spinner = new Spinner(this, kSpinnerDiameter);
    m_spinner->setLineWidth(kTransitionOverlaySpinnerLineWidth);
    m_spinner->setColor(transitionOverlayAccentBase());
    layout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    layout->addStretch();
    theme::onAppearanceChanged(m_spinner, [this] { m_spinner->setColor(transitionOverlayAccentBase()); });

    m_fade = new QVariantAnimation(this);
    m_fade->setDuration(kTransitionOverlayFadeMs);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toDouble();
        update();
    });

    m_fadeDelay = new QTimer(this);
    m_fadeDelay->setObjectName(QStringLiteral("fadeDelayTimer"));
    m_fadeDelay->setSingleShot(true);
    m_fadeDelay->setInterval(kFadeDelayMs);
    connect(m_fadeDelay, &QTimer::timeout, this, [this] {
        m_fadeScheduled = false;
        fadeOut();
    });

    hide();
}

TransitionOverlay::~TransitionOverlay()
{
    // The cursor is application-wide: an overlay that goes while it holds the
    // arrow gives it back, and the title bar too.
    releaseWindow();
}

void TransitionOverlay::setText(const QString &text)
{
    m_text = text;
}

void TransitionOverlay::showOverlay()
{
    m_fade->stop();
    // A fade under way must not hide the overlay later, nor a delayed fade
    // that an earlier load asked for.
    disconnect(m_fade, &QVariantAnimation::finished, this, nullptr);
    m_fadeDelay->stop();
    m_fadeScheduled = false;
    m_opacity = 1.0;

    if (!m_titleBarDimmed) {
        platform::setTitleBarDimmed(this, true);
        m_titleBarDimmed = true;
    }
    // Override cursors form a stack and releaseWindow() pops one entry, so a repeated
    // showOverlay() must not push a second.
    if (!m_cursorOverridden) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        m_cursorOverridden = true;
    }
    m_spinner->show();
    m_spinner->start();
    show();
    raise();
    // Paints at once instead of waiting for the event loop, so the veil is drawn even if the
    // caller goes on to block that loop.
    repaint();
}

void TransitionOverlay::fadeOutLater()
{
    if (isHidden() || m_fadeScheduled)
        return;
    m_fadeScheduled = true;
    // A timer left running by fadeOutNow() still fires once; starting it anew
    // only moves that moment.
    m_fadeDelay->start(kFadeDelayMs);
}

void TransitionOverlay::fadeOutNow()
{
    if (isHidden())
        return;
    m_fadeScheduled = false;
    fadeOut();
}

void TransitionOverlay::fadeOut()
{
    // The delay timer can fire after fadeOutNow() has already run its fade and the overlay is
    // hidden.
    if (isHidden())
        return;
    m_spinner->stop();
    m_spinner->hide();
    m_fade->stop();
    // Drops the handler of an earlier fade, so finishFade() is connected once however often a fade
    // is restarted.
    disconnect(m_fade, &QVariantAnimation::finished, this, nullptr);
    // A fade begun again at opacity 0.4 goes on from 0.4 and does not flash back to full.
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QVariantAnimation::finished, this, [this] { finishFade(); });
    startAnimation(m_fade);
}

void TransitionOverlay::finishFade()
{
    hide();
    releaseWindow();
}

void TransitionOverlay::releaseWindow()
{
    if (m_titleBarDimmed) {
        platform::setTitleBarDimmed(this, false);
        m_titleBarDimmed = false;
    }
    if (m_cursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
}

void TransitionOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QColor colour = theme::parseColor(theme::current()->scrim);
    // A scrim alpha of 0.5 at opacity 0.4 paints with 0.2.
    colour.setAlphaF(float(colour.alphaF() * m_opacity));
    painter.fillRect(rect(), colour);
}

} // namespace xui
