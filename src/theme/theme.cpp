#include "theme/theme.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QToolTip>

#include "logger/logger.h"
#include "theme/icons.h"
#include "theme/repaintfreeze.h"
#include "theme/switchscope_p.h"
#include "settings/settingsfile.h"
#include "theme/colorschemewatcher.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace theme {

namespace {

constexpr char kThemeKey[] = "ui/theme";
constexpr char kLegacyThemeModeKey[] = "ui/theme_mode";
constexpr int kLegacyThemeModeDefault = 2;
constexpr char kColorSchemeKey[] = "ui/color_scheme";
constexpr char kSystemId[] = "system";
constexpr char kLightId[] = "light";
constexpr char kDarkId[] = "dark";
// Named for the platforms that have it; elsewhere Qt keeps its default style.
constexpr char kStyleName[] = "WindowsVista";

struct State {
    QString selected = QString::fromLatin1(kSystemId);
    const Theme *current = findTheme(QLatin1String(kLightId));
    scheme::Id scheme = scheme::Coral;
    bool switching = false; // set while applyTheme installs the palette
    bool hooked = false;    // the desktop hook was connected (once per process)
    ColorScheme override = ColorScheme::Unknown;
    ColorScheme desktop = ColorScheme::Unknown;
    QPointer<ColorSchemeWatcher> watcher;
};

State &state()
{
    static State s;
    return s;
}

bool isSystem(const QString &id)
{
    return id == QLatin1String(kSystemId);
}

QString normalise(const QString &id)
{
    return findTheme(id) ? id : QString::fromLatin1(kSystemId);
}

// The colour-scheme hint exists wherever Qt's style hints do: with a GUI application.
bool hasStyleHints()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

QColor colour(const char *text)
{
    return QColor::fromString(QLatin1String(text));
}

void logInfo(const QString &message)
{
    qCInfo(logger::lcUi).noquote() << message;
}

} // namespace

const Theme *current()
{
    return state().current;
}

QString currentThemeId()
{
    return state().selected;
}

int mode()
{
    return state().current->mode;
}

bool isDark()
{
    return mode() == 1;
}

scheme::Id currentScheme()
{
    return state().scheme;
}

QString logoPath()
{
    return isDark() ? QStringLiteral(":/logos/logo-light.svg") : QStringLiteral(":/logos/logo-dark.svg");
}

void init()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setStyle(QLatin1String(kStyleName));
    loadThemeSetting();
    loadSchemeSetting();
    State &s = state();
    if (!s.hooked) {
        s.hooked = true;
        if (hasStyleHints()) {
            s.watcher = new ColorSchemeWatcher(qApp);
            s.desktop = s.watcher->colorScheme();
            QObject::connect(s.watcher, &ColorSchemeWatcher::colorSchemeChanged, qApp,
                             [](ColorScheme desktop) { setDesktopColorScheme(desktop); });
        }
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
        id = QString::fromLatin1(legacy == 0 ? kLightId : legacy == 1 ? kDarkId : kSystemId);
        settings.setValue(QLatin1String(kThemeKey), id);
        settings::commit(settings);
    }
    // An unknown id follows the desktop without being written back, so a newer
    // version's theme comes back when that version runs again.
    state().selected = normalise(id);
}

void loadSchemeSetting()
{
    const QString key = QSettings().value(QLatin1String(kColorSchemeKey), scheme::key(scheme::Coral)).toString();
    state().scheme = scheme::fromKey(key);
}

void setTheme(const QString &id)
{
    applyTheme(id);
    settings::writeValue(QLatin1String(kThemeKey), currentThemeId());
}

void setScheme(scheme::Id id)
{
    applyScheme(id);
    settings::writeValue(QLatin1String(kColorSchemeKey), scheme::key(currentScheme()));
}

void applyTheme(const QString &id)
{
    State &s = state();
    const QString normalised = normalise(id);
    if (normalised == s.selected)
        return;
    s.selected = normalised;

    RepaintFreeze freeze;
    // Changing the override may report a desktop change at once; it is ours.
    s.switching = true;
    applyPalette();
    s.switching = false;
    icons::clearCache();
    logInfo(isSystem(normalised) ? QStringLiteral("theme changed name=System")
                                 : QStringLiteral("theme changed name=\"%1\"").arg(QString::fromUtf8(s.current->name)));
    const SwitchScope telling;
    emit notifier()->modeChanged();
    emit notifier()->appearanceChanged();
}

void applyScheme(scheme::Id id)
{
    State &s = state();
    if (id == s.scheme)
        return;
    s.scheme = id;
    logInfo(QStringLiteral("accent changed name=\"%1\"").arg(scheme::displayName(id)));
    // Each accepted call makes its own pass, from the event loop, with the
    // scheme current when it runs.
    QTimer::singleShot(0, notifier(), [] {
        RepaintFreeze freeze;
        applyPalette();
        icons::clearCache();
        const SwitchScope telling;
        emit notifier()->schemeChanged();
        emit notifier()->appearanceChanged();
    });
}

void applyPalette()
{
    State &s = state();
    const bool hints = hasStyleHints();
    const Theme *selected = findTheme(s.selected);
    if (hints) {
        if (isSystem(s.selected))
            s.override = ColorScheme::Unknown;
        else
            s.override = selected && selected->mode == 1 ? ColorScheme::Dark : ColorScheme::Light;
    }
    const Theme *record = selected;
    if (!record) {
        const bool dark = hints && reportedColorScheme() == ColorScheme::Dark;
        record = findTheme(QLatin1String(dark ? kDarkId : kLightId));
    }
    s.current = record;
    if (!hints)
        return;

    const Accent accent = record->accent(s.scheme);
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Highlight, colour(accent.base));
    palette.setColor(QPalette::Window, colour(record->windowBg));
    palette.setColor(QPalette::Base, colour(record->windowBg));
    palette.setColor(QPalette::Text, colour(record->textPrimary));
    palette.setColor(QPalette::WindowText, colour(record->textPrimary));
    palette.setColor(QPalette::HighlightedText, colour(record->textOnAccent));
    palette.setColor(QPalette::PlaceholderText, colour(record->textTertiary));
    // Tooltips are drawn on the dialog surface in the body text colour, as the
    // theme's other floating surfaces are, instead of the platform's yellow.
    palette.setColor(QPalette::ToolTipBase, colour(record->dialogBg));
    palette.setColor(QPalette::ToolTipText, colour(record->textPrimary));
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QApplication::setPalette(palette);
        // Tooltips keep a palette and a font of their own, which the
        // application's do not reach.
        QToolTip::setPalette(palette);
        QToolTip::setFont(typography::bodySmall());
        // A tooltip still up (or fading out) would be shown again for the next
        // widget the pointer rests on, in the colours it was made with: over a
        // widget inside a style sheet, the sheet's style keeps the palette of
        // its first polish and puts it back at every later one. It goes; the
        // next tooltip is made in the new colours.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel")) {
                widget->hide();
                widget->deleteLater();
            }
        }
    } else {
        QGuiApplication::setPalette(palette);
    }
}

ColorScheme colorSchemeOverride()
{
    return state().override;
}

ColorScheme reportedColorScheme()
{
    const State &s = state();
    if (!hasStyleHints())
        return ColorScheme::Unknown;
    return s.override != ColorScheme::Unknown ? s.override : s.desktop;
}

void setDesktopColorScheme(ColorScheme desktop)
{
    State &s = state();
    s.desktop = desktop;
    if (!s.hooked || s.switching || !isSystem(s.selected))
        return;
    logInfo(QStringLiteral("system color scheme changed"));
    applyPalette();
    icons::clearCache();
    const SwitchScope telling;
    emit notifier()->modeChanged();
    emit notifier()->appearanceChanged();
}

} // namespace theme
