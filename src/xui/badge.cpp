/*
 * Draws a pill-shaped label and works out its size and colours. The static functions hold the
 * rules for colour, size and painting and need no widget; the widget adds the stored text, variant
 * and icon and passes them in. Colours are looked up at each paint, but the icon is a pixmap
 * already coloured, so a change of variant, path or theme has to render it again before the
 * repaint.
 */
#include "xui/badge.h"

#include <QFontMetricsF>
#include <QPainter>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr double kInset = 10; // text and icon from the left edge, text to the right edge
constexpr int kIconSide = 14;
// The inset of 10, the icon's 14 and a gap of 4.
constexpr double kIconTextOffset = 28; // where the text starts beside an icon
// The text offset of 28 plus the right inset of 10; without an icon the two insets make 20.
constexpr double kWidthWithIcon = 38;
constexpr double kWidthWithoutIcon = 20;
constexpr double kMinIconRowHeight = 14;
constexpr double kVerticalPadding = 8;
constexpr double kNeutralFilledAlpha = 0.85;

} // namespace

Badge::Badge(const QString &text, Variant variant, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_variant(variant)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(typography::captionStrong());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    renderIcon();
    const auto refresh = [this] {
        renderIcon();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, refresh);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, refresh);
}

void Badge::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The size hint follows the text width, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void Badge::setVariant(Variant variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    // The size does not depend on the variant, so the layout is left alone, but the icon takes the
    // new foreground.
    renderIcon();
    update();
}

void Badge::setIcon(const QString &iconPath)
{
    if (iconPath == m_iconPath)
        return;
    m_iconPath = iconPath;
    renderIcon();
    updateGeometry();
    update();
}

Badge::Colors Badge::colorsFor(Variant variant)
{
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    const auto c = [](const char *text) { return theme::parseColor(text); };
    switch (variant) {
    case AccentSolid: return {c(accent.base), c(accent.base), c(t->textOnAccent)};
    case AccentSoft: return {c(accent.subtle), c(accent.subtleHover), c(accent.base)};
    case Success: return {c(t->successBg), c(t->successBorder), c(t->successText)};
    case Warning: return {c(t->warningBg), c(t->warningBorder), c(t->warningText)};
    case Error: return {c(t->errorBg), c(t->errorBorder), c(t->errorText)};
    case Info: return {c(t->infoBg), c(t->infoBorder), c(t->infoText)};
    case NeutralFilled: {
        QColor foreground = c(t->textPrimary);
        foreground.setAlphaF(kNeutralFilledAlpha);
        return {c(t->neutralBadgeBg), QColor(Qt::transparent), foreground};
    }
    // Leaves the switch for the shared return, which also serves values outside the enum.
    case Neutral: break;
    }
    return {c(t->ghostHoverBg), c(t->border), c(t->textTertiary)};
}

// A text 50 px wide and 12 px high measures 88 by 22 with an icon, whose 14 px then set the
// height, and 70 by 20 without.
QSizeF Badge::measure(const QString &text, const QFont &font, bool withIcon)
{
    const QFontMetricsF metrics(font);
    const double advance = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    if (withIcon)
        return QSizeF(advance + kWidthWithIcon, qMax(height, kMinIconRowHeight) + kVerticalPadding);
    return QSizeF(advance + kWidthWithoutIcon, height + kVerticalPadding);
}

// The painter's state is saved and restored, so a caller can go on with its own. Render hints are
// left to the caller; paintEvent() sets them first.
void Badge::paintBadge(QPainter *painter, const QRectF &rect, const QString &text, Variant variant, const QFont &font,
                       const QPixmap &icon)
{
    painter->save();
    painter->setFont(font);
    const Colors colors = colorsFor(variant);

    const double radius = rect.height() / 2;
    painter->setPen(QPen(colors.border, 1));
    painter->setBrush(colors.background);
    // Half a pixel in on every side keeps the 1 px border within the rect.
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const int left = qRound(rect.x());
    double textLeft = left + kInset;
    if (!icon.isNull()) {
        // Centred, then rounded to a whole pixel: in a rect 23 px high at y 0, 4.5 becomes 5. The
        // source is the whole pixmap in its own pixels, so a larger icon is scaled down to 14.
        const QRectF target(left + kInset, qRound((rect.height() - kIconSide) / 2 + rect.y()), kIconSide, kIconSide);
        painter->drawPixmap(target, icon, QRectF(QPointF(0, 0), QSizeF(icon.size())));
        textLeft = left + kIconTextOffset;
    }
    painter->setPen(colors.foreground);
    painter->drawText(QRectF(textLeft, rect.y(), rect.x() + rect.width() - kInset - textLeft, rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QSize Badge::sizeHint() const
{
    // The path, not the pixmap, decides whether room for the icon is reserved.
    const QSizeF size = measure(m_text, font(), !m_iconPath.isEmpty());
    return QSize(qRound(size.width()), qRound(size.height()));
}

QSize Badge::minimumSizeHint() const
{
    return sizeHint();
}

void Badge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintBadge(&painter, QRectF(0, 0, width(), height()), m_text, variant(), font(), m_iconPixmap);
}

void Badge::renderIcon()
{
    // The old pixmap must go, since paintBadge() takes a null one to mean no icon.
    if (m_iconPath.isEmpty()) {
        m_iconPixmap = QPixmap();
        return;
    }
    m_iconPixmap = icons::pixmap(m_iconPath, colorsFor(variant()).foreground, QSize(kIconSide, kIconSide));
}

} // namespace xui
