/*
 * Turns the current theme's colours into a button style sheet and a widget background, both fixed
 * at the call, so a theme change needs a new call.
 */
#include "player/ui/base/playerstyles.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player::styles {

namespace {

// A percentage for QColor::lighter: 115 means 15% brighter.
constexpr int kHoverLighter = 115;

} // namespace

QString accentPill(int radius, int padding)
{
    const theme::Theme *t = theme::current();
    const QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);
    // Each arg fills the lowest places left, so the call order must follow the numbers: colours,
    // radius, padding, hover.
    return QStringLiteral("QPushButton {  background: %1;  border: none;  border-radius: %3px;  padding: 0 %4px;"
                          "  color: %2;}QPushButton:hover { background: %5; }")
        .arg(accent.name(), theme::parseColor(t->textOnAccent).name())
        .arg(radius)
        .arg(padding)
        .arg(accent.lighter(kHoverLighter).name());
}

void fillWithVideoBackground(QWidget *widget)
{
    if (!widget)
        return;
    // Without this Qt would not paint a plain child widget's Window brush.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(theme::parseColor(theme::current()->videoBg)));
    widget->setPalette(palette);
}

} // namespace player::styles
