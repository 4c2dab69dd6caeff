#include "theme/theme.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QSettings>

#include "logger/logger.h"
#include "settings/settingsfile.h"
#include "theme/colorschemewatcher.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"

namespace theme {

namespace {

constexpr char kThemeKey[] = "ui/theme";
constexpr char kLegacyThemeModeKey[] = "ui/theme_mode";
constexpr int kLegacyThemeModeDefault = 2;
constexpr char kSystemId[] = "system";

QString normalise(const QString &id)
{
    return findTheme(id) ? id : QString::fromLatin1(kSystemId);
}

struct State {
    QString selected = QString::fromLatin1(kSystemId);
    const Theme *current = themeAt(0);
    bool switching = false;
    bool hooked = false;
    QPointer<ColorSchemeWatcher> watcher;
};

State &state()
{
    static State s;
    return s;
}

void onDesktopSchemeChanged()
{
    State &s = state();
    if (s.switching || s.selected != QLatin1String(kSystemId))
        return;
    qCInfo(logger::lcUi).noquote() << QStringLiteral("system color scheme changed");
    applyPalette();
    emit notifier()->modeChanged();
}

} // namespace

void init()
{
    // Named for the platforms that have it; elsewhere Qt keeps its default style.
    QApplication::setStyle(QStringLiteral("WindowsVista"));
    loadThemeSetting();
    State &s = state();
    if (!s.hooked && qApp) {
        s.hooked = true;
        s.watcher = new ColorSchemeWatcher(qApp);
        QObject::connect(s.watcher, &ColorSchemeWatcher::colorSchemeChanged, qApp,
                         [](ColorScheme) { onDesktopSchemeChanged(); });
    }
    applyPalette();
}

void loadThemeSetting()
{
    settings::holdParsedFile();
    QSettings settings;
    QString id = settings.value(QLatin1String(kThemeKey)).toString();
    if (id.isEmpty()) {
        const int legacy = settings.value(QLatin1String(kLegacyThemeModeKey), kLegacyThemeModeDefault).toInt();
        id = legacy == 0 ? QStringLiteral("light") : legacy == 1 ? QStringLiteral("dark") : QString::fromLatin1(kSystemId);
        settings.setValue(QLatin1String(kThemeKey), id);
    }
    state().selected = normalise(id);
}

void applyPalette()
{
    State &s = state();
    const Theme *record = findTheme(s.selected);
    if (!record) {
        const bool desktopDark = s.watcher && s.watcher->colorScheme() == ColorScheme::Dark;
        record = findTheme(desktopDark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    s.current = record;
    if (!qApp)
        return;

    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, QColor(QLatin1String(record->accent(scheme::Coral).base)));
    palette.setColor(QPalette::Window, QColor(QLatin1String(record->windowBg)));
    palette.setColor(QPalette::Base, QColor(QLatin1String(record->windowBg)));
    palette.setColor(QPalette::Text, QColor(QLatin1String(record->textPrimary)));
    palette.setColor(QPalette::WindowText, QColor(QLatin1String(record->textPrimary)));
    palette.setColor(QPalette::HighlightedText, QColor(QLatin1String(record->textOnAccent)));
    palette.setColor(QPalette::PlaceholderText, QColor(QLatin1String(record->textTertiary)));
    QApplication::setPalette(palette);
}

QString currentThemeId()
{
    return state().selected;
}

const Theme *current()
{
    return state().current;
}

bool isDark()
{
    return state().current->mode == 1;
}

} // namespace theme
