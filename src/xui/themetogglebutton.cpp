/*
 * Shows the theme that a click would select and applies it when clicked. nextTheme() works out the
 * successor from the theme in force; a click applies that record, and refresh() turns it into icon
 * and tooltip. Mode changes, language changes and hover all end in refresh(), which works the face
 * out anew.
 */
#include "xui/themetogglebutton.h"

#include <QCoreApplication>
#include <QEnterEvent>

#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "i18n/i18n.h"

namespace xui {

namespace {

constexpr int kThemeToggleButtonFallbackRadius = 8;

} // namespace

ThemeToggleButton::ThemeToggleButton(QWidget *parent, int buttonSize, int iconSize)
    : IconButton(parent)
    , m_iconSize(iconSize)
{
    setObjectName(QStringLiteral("ThemeToggleButton"));
    setButtonSize(buttonSize);
    setFocusPolicy(Qt::NoFocus);
    // Replaces the variant's sheet; the radius follows the width at each build.
    theme::bindStyleSheet(this, [this] {
        const theme::Theme *t = theme::current();
        // Half the width makes a circle: a 32 px button gets 16. Without a width the fixed radius
        // stands in.
        const int radius = width() > 0 ? width() / 2 : kThemeToggleButtonFallbackRadius;
        // Each arg() fills the lowest-numbered marker left, so the calls follow the numbers, not
        // the places in the text: the radius comes last.
        return QStringLiteral("QPushButton { background: %1; border: none; border-radius: %4px; }"
                              "QPushButton:hover { background: %2; }"
                              "QPushButton:pressed { background: %3; }")
            .arg(QLatin1String(t->chromeBg))
            .arg(QLatin1String(t->chromeHoverBg))
            .arg(QLatin1String(t->chromePressedBg))
            .arg(radius);
    });
    refresh();
    connect(this, &QPushButton::clicked, this, [] {
        const Next next = nextTheme();
        theme::setTheme(QString::fromLatin1(next.record->id));
    });
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, &ThemeToggleButton::refresh);
    i18n::onLanguageChanged(this, [this] { refresh(); });
}

void ThemeToggleButton::refresh()
{
    const Next next = nextTheme();
    const bool hovered = m_hovered;
    // The callback holds the hover state by value, so a hover change needs a new setSvgIcon() call
    // to recolour the icon.
    setSvgIcon(QString::fromLatin1(next.record->icon), m_iconSize, [hovered] {
        const theme::Theme *t = theme::current();
        return theme::parseColor(hovered ? t->textPrimary : t->textTertiary);
    });
    // The theme names are marked for translation where the themes are listed.
    setToolTip(tr("%1 mode", "tooltip of the theme button: the theme a click switches to")
                   .arg(QCoreApplication::translate("SettingsDialog", next.record->name)));
}

ThemeToggleButton::Next ThemeToggleButton::nextTheme()
{
    const QLatin1String current(theme::current()->id);
    const int count = theme::themeCount();
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (QLatin1String(theme::themeAt(i)->id) == current) {
            found = i;
            break;
        }
    }
    // With three themes and the last in force this gives (2 + 1) % 3 = 0. The registry must not be
    // empty, since a remainder by zero is undefined.
    const int index = (found + 1) % count;
    return {theme::themeAt(index), index};
}

void ThemeToggleButton::enterEvent(QEnterEvent *event)
{
    IconButton::enterEvent(event);
    m_hovered = true;
    refresh();
}

void ThemeToggleButton::leaveEvent(QEvent *event)
{
    IconButton::leaveEvent(event);
    m_hovered = false;
    refresh();
}

} // namespace xui
