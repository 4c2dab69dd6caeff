/*
 * Draws a one-pixel line that stretches along its orientation and looks up its colour from the
 * theme at each paint. The setters ignore unchanged values; a new tone or inset only repaints,
 * while a new orientation also replaces the size limits. Theme mode and scheme changes need just a
 * repaint, as no colour is stored.
 */
#include "xui/divider.h"

#include <QPainter>

#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

// Qt's own maximum widget size, which amounts to no limit along the line.
constexpr int kMaxExtent = QWIDGETSIZE_MAX;

} // namespace

Divider::Divider(QWidget *parent)
    : Divider(Horizontal, parent)
{
}

Divider::Divider(int orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyConstraints();
    const auto repaint = [this] { update(); };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, repaint);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, repaint);
}

void Divider::setOrientation(int orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    // The new limits go in before the layout is told to measure the widget again.
    applyConstraints();
    updateGeometry();
    update();
}

void Divider::setTone(int tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    update();
}

void Divider::setInset(int px)
{
    if (px == m_inset)
        return;
    m_inset = px;
    update();
}

QColor Divider::colorFor(int tone)
{
    const theme::Theme *t = theme::current();
    switch (tone) {
    case BorderTone: return theme::parseColor(t->border);
    case SubtleTone: return theme::parseColor(t->subtleFill);
    default: return theme::parseColor(t->divider);
    }
}

QSize Divider::sizeHint() const
{
    // Only the thickness matters here; the length comes from the Expanding policy.
    return QSize(1, 1);
}

void Divider::paintEvent(QPaintEvent *)
{
    // The inset comes off both ends: 12 on a 200 px line starts at 12 and leaves 176.
    const QRect line = m_orientation == Horizontal ? QRect(m_inset, 0, width() - 2 * m_inset, height())
                                                   : QRect(0, m_inset, width(), height() - 2 * m_inset);
    // An inset of half the length or more leaves nothing to draw, such as 10 on a 20 px line.
    if (line.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(line, colorFor(m_tone));
}

void Divider::applyConstraints()
{
    // Each branch sets both axes in full, so no limit from the previous orientation survives a
    // switch.
    if (m_orientation == Horizontal) {
        setMinimumSize(0, 1);
        setMaximumSize(kMaxExtent, 1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setMinimumSize(1, 0);
        setMaximumSize(1, kMaxExtent);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

} // namespace xui
