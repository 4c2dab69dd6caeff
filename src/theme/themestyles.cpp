// The style sheets and shadow colours that many widgets share.

#include "theme/theme.h"

#include <algorithm>

#include "theme/themerecord.h"

namespace theme {

namespace {

// All of these are pixel counts: the sheets put "px" straight after each marker, so the values
// must stay plain numbers.
constexpr int kComboRadius = 8;
constexpr int kComboPaddingV = 8;
// Shared by the box and the items of its list, so changing it moves the text in both.
constexpr int kComboPaddingH = 12;
constexpr int kComboListPadding = 4;
constexpr int kComboItemPaddingV = 6;
constexpr int kComboItemRadius = 4;
constexpr int kScrollHandleRadius = 4;

// Wraps the characters without copying them, so they must outlive the view; the theme records are
// constant data, which satisfies that.
QLatin1String text(const char *value)
{
    return QLatin1String(value);
}

// Fills one template for both orientations. Each arg() replaces every copy of the lowest-numbered
// marker left, so a single call colours the vertical and the horizontal handle. The three colours
// share a type, so the compiler won't notice if they are passed out of order. Zero-sized add-line
// and sub-line parts leave no room for arrow buttons.
QString scrollBarSheet(const char *handle, const char *hover, const char *pressed)
{
    return QStringLiteral(
               "QScrollBar:vertical {  background: transparent;  width: 10px;  margin: 4px 2px 4px 0;}"
               "QScrollBar::handle:vertical {  background: %1;  border-radius: %4px;  min-height: 32px;}"
               "QScrollBar::handle:vertical:hover  { background: %2; }"
               "QScrollBar::handle:vertical:pressed{ background: %3; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0; background: transparent; "
               "border: none;}"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}"
               "QScrollBar:horizontal {  background: transparent;  height: 10px;  margin: 0 4px 2px 4px;}"
               "QScrollBar::handle:horizontal {  background: %1;  border-radius: %4px;  min-width: 32px;}"
               "QScrollBar::handle:horizontal:hover   { background: %2; }"
               "QScrollBar::handle:horizontal:pressed { background: %3; }"
               "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {  width: 0; background: "
               "transparent; border: none;}"
               "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {  background: transparent;}")
        .arg(text(handle))
        .arg(text(hover))
        .arg(text(pressed))
        .arg(kScrollHandleRadius);
}

} // namespace

// Keeps only red, green and blue; an alpha inside the colour text is dropped in favour of the
// argument. For example, "#102030" with 0.5 gives "rgba(16, 32, 48, 0.500)". QString::number
// ignores the locale, so the decimal separator is a point, as style sheets need.
QString rgba(const char *colour, double alpha)
{
    const QColor c = QColor::fromString(QLatin1String(colour));
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(QString::number(alpha, 'f', 3));
}

// The arg() calls must stay in marker order, because each fills the lowest number still present:
// the tenth call fills %10, wherever that stands in the text. A new marker needs its call at the
// matching place. Qt reads up to two digits after the percent sign, so a literal digit must not
// follow a marker directly. The focus rule sets only the border, which leaves the hover background
// in force on a focused box.
QString comboBoxStyleSheet()
{
    const Theme *t = current();
    return QStringLiteral(
               "QComboBox {  background: %1;  border: 1px solid %2;  border-radius: %3px;  padding: %4px %5px;  "
               "color: %6;}"
               "QComboBox:hover { border-color: %7; background: %8; }"
               "QComboBox:focus { border-color: %7; }"
               "QComboBox:disabled { color: %9; background: %10; border-color: %2; }"
               "QComboBox::drop-down { border: none; width: 24px; }"
               "QComboBox QAbstractItemView {  background: %1;  border: 1px solid %2;  border-radius: %3px;  "
               "padding: %11px;  outline: 0;}"
               "QComboBox QAbstractItemView::item {  padding: %12px %5px;  border-radius: %13px;  color: %6;  "
               "background: transparent;  min-height: 22px;}"
               "QComboBox QAbstractItemView::item:hover {  background: %14;  color: %6;}"
               "QComboBox QAbstractItemView::item:selected {  background: %14;  color: %6;}")
        .arg(text(t->controlBg))
        .arg(text(t->border))
        .arg(kComboRadius)
        .arg(kComboPaddingV)
        .arg(kComboPaddingH)
        .arg(text(t->textPrimary))
        .arg(text(t->borderStrong))
        .arg(text(t->insetBg))
        .arg(text(t->textMuted))
        .arg(text(t->mutedBg))
        .arg(kComboListPadding)
        .arg(kComboItemPaddingV)
        .arg(kComboItemRadius)
        .arg(text(t->hoverOverlay));
}

// Reads the current record on each call and caches nothing, so a binding that runs it again after
// a switch gets the new colours.
QString scrollBarStyleSheet()
{
    const Theme *t = current();
    return scrollBarSheet(t->subtleFill, t->border, t->borderStrong);
}

QString subtleScrollBarStyleSheet()
{
    const Theme *t = current();
    return scrollBarSheet(t->subtleScrollHandle, t->subtleScrollHandleHover, t->subtleScrollHandlePressed);
}

QString faintScrollBarStyleSheet()
{
    const Theme *t = current();
    return scrollBarSheet(t->faintScrollHandle, t->faintScrollHandleHover, t->faintScrollHandlePressed);
}

// The radius marker comes first in the text but has the highest number, so its value is passed
// last.
QString flatButtonStyleSheet(int radius)
{
    const Theme *t = current();
    return QStringLiteral("QPushButton { background: transparent; border: none; border-radius: %3px; }"
                          "QPushButton:hover   { background: %1; }"
                          "QPushButton:pressed { background: %2; }")
        .arg(text(t->chromeBg))
        .arg(text(t->chromeHoverBg))
        .arg(radius);
}

// The argument replaces whatever alpha the record's text carries: 300 becomes 255 and -5 becomes
// 0. Only the local copy changes, never the record.
QColor shadowColor(int alpha)
{
    QColor c = QColor::fromString(QLatin1String(current()->shadow));
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QColor cardShadowColor()
{
    return shadowColor(current()->cardShadowAlpha);
}

QColor cardShadowHoverColor()
{
    return shadowColor(current()->cardShadowHoverAlpha);
}

QColor floatingShadowColor()
{
    return shadowColor(current()->floatingShadowAlpha);
}

// Unlike the other shadows, this one takes its alpha from the colour text itself: "#40000000"
// would give black at alpha 64.
QColor drawerShadowColor()
{
    return QColor::fromString(QLatin1String(current()->drawerShadow));
}

} // namespace theme
