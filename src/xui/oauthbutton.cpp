/*
 * Configures a push button once, in its constructor: icon, sizes, cursor and font are fixed there,
 * while the colours come from a style sheet built by a function that reads the current theme.
 */
#include "xui/oauthbutton.h"

#include <QIcon>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr int kOAuthButtonIconSide = 18;
constexpr int kOAuthButtonMinimumHeight = 36;
constexpr int kBorderWidth = 1;
constexpr int kOAuthButtonRadius = 0;
constexpr int kHorizontalPadding = 18;

} // namespace

OAuthButton::OAuthButton(const QString &text, const QString &iconPath, QWidget *parent)
    : QPushButton(text, parent)
{
    // The logo keeps its own colours: no tint, so no re-render on theme changes.
    setIcon(QIcon(iconPath));
    setIconSize(QSize(kOAuthButtonIconSide, kOAuthButtonIconSide));
    setMinimumHeight(kOAuthButtonMinimumHeight);
    setCursor(Qt::PointingHandCursor);
    setFont(typography::bodySmallStrong());
    // The theme is fetched inside the function, not captured, so each run takes the colours of the
    // theme current at that time.
    theme::bindStyleSheet(this, [] {
        const theme::Theme *t = theme::current();
        // Each arg() fills the lowest-numbered marker left, so the calls must follow the order of
        // the numbers. %1 stands twice, and one call fills both places.
        return QStringLiteral("QPushButton {  background: %1;  border: %2px solid %3;  border-radius: %4px;  "
                              "padding: 0 %5px;  color: %6;  text-align: center;}"
                              "QPushButton:hover    { background: %7; }"
                              "QPushButton:pressed  { background: %8; }"
                              "QPushButton:disabled { color: %9; background: %1; }")
            .arg(QLatin1String(t->dialogBg))
            .arg(kBorderWidth)
            .arg(QLatin1String(t->border))
            .arg(kOAuthButtonRadius)
            .arg(kHorizontalPadding)
            .arg(QLatin1String(t->textPrimary))
            .arg(QLatin1String(t->insetBg))
            .arg(QLatin1String(t->mutedBg))
            .arg(QLatin1String(t->textDisabled));
    });
}

} // namespace xui
