/*
 * Builds a frame whose style sheet comes from a closure given to the theme binder, so the colour
 * functions are asked again whenever the sheet is rebuilt.
 */
#include "xui/card.h"

#include <QFrame>

#include "theme/theme.h"

namespace xui {

QFrame *makeCard(QWidget *parent, const char *objectName, ThemeColour background, int radius, ThemeColour border)
{
    auto *card = new QFrame(parent);
    QString selector = QStringLiteral("QFrame");
    if (objectName && *objectName) {
        card->setObjectName(QLatin1String(objectName));
        selector += QLatin1Char('#') + card->objectName();
    }
    card->setAttribute(Qt::WA_StyledBackground);
    // The selector is captured by value because the closure outlives this call; a null colour
    // function gives transparent.
    theme::bindStyleSheet(card, [selector, background, radius, border] {
        return QStringLiteral("%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
            .arg(selector)
            .arg(QLatin1String(background ? background() : "transparent"))
            .arg(QLatin1String(border ? border() : "transparent"))
            .arg(radius);
    });
    return card;
}

} // namespace xui
