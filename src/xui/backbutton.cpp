/*
 * Sets up a flat push button whose look has two sources that both follow the theme: a style sheet
 * for text, padding and background, and a pixmap for the chevron. The constructor fills both.
 */
#include "xui/backbutton.h"

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr QSize kChevronSize(16, 16);
constexpr int kMinimumHeight = 32;
// Half the minimum height, so the ends are half circles at 32 px.
constexpr int kRadius = 16;
constexpr int kPaddingVertical = 6;
constexpr int kPaddingRight = 16;
constexpr int kPaddingLeft = 12;

} // namespace

BackButton::BackButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFont(typography::bodySmallStrong());
    setMinimumHeight(kMinimumHeight);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setIconSize(kChevronSize);
    renderChevron();
    // The colour is baked into the pixmap, out of the style sheet's reach, so the icon has to be
    // made anew.
    theme::onAppearanceChanged(this, [this] { renderChevron(); });
    applyStyle();
}

void BackButton::applyStyle()
{
    // The theme is read inside the callback, so a run takes the colours of that moment. arg()
    // fills the lowest marker left, so the calls must keep the order of the numbers.
    theme::bindStyleSheet(this, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QPushButton {  color: %1;  background: transparent;  border: none;  "
                              "border-radius: %2px;  padding: %3px %4px %3px %5px;  text-align: left;}"
                              "QPushButton:hover   { background: %6; }"
                              "QPushButton:pressed { background: %7; }")
            .arg(QLatin1String(t->textTertiary))
            .arg(kRadius)
            .arg(kPaddingVertical)
            .arg(kPaddingRight)
            .arg(kPaddingLeft)
            .arg(QLatin1String(t->hoverOverlay))
            .arg(QLatin1String(t->pressedOverlay));
    });
}

void BackButton::renderChevron()
{
    setIcon(QIcon(icons::pixmap(QStringLiteral(":/icons/chevron-left.svg"),
                                theme::parseColor(theme::current()->textTertiary), kChevronSize)));
}

} // namespace xui
