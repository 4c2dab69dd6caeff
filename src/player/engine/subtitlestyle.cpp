#include "player/engine/subtitlestyle.h"

#include <algorithm>

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QSettings>
#include <QVariant>

#include "platform/platform.h"
#include "player/engine/enginekeys.h"
#include "settings/settingsfile.h"

namespace player {

namespace {

// Colours are written as Qt's typed colour values. A file may hold anything under
// the key, including a colour whose stored spec is none of Qt's (every use of such
// a colour is undefined): only a colour of a known spec, or a colour name, is taken.
QColor readColor(const QSettings &settings, QAnyStringView key, const QColor &fallback)
{
    const QVariant stored = settings.value(key);
    if (stored.metaType() == QMetaType::fromType<QString>()) {
        // A colour typed into the file by hand ("#ff8000").
        const QColor named = QColor::fromString(stored.toString());
        return named.isValid() ? named : fallback;
    }
    if (stored.metaType() != QMetaType::fromType<QColor>())
        return fallback;
    const QColor color = stored.value<QColor>();
    // Asking the colour for its spec would load that value as the enum, itself
    // undefined for a spec out of range; the colour's own serialisation starts
    // with its spec as a plain byte.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << color;
    }
    const int spec = bytes.isEmpty() ? 0 : int(qint8(bytes.at(0)));
    if (spec < int(QColor::Rgb) || spec > int(QColor::ExtendedRgb))
        return fallback;
    return color.toRgb();
}

// libVLC takes colours as one 0xRRGGBB integer in decimal; the colour's alpha is not used.
QString vlcColor(const QColor &color)
{
    return QString::number(color.red() * 65536 + color.green() * 256 + color.blue());
}

} // namespace

SubtitleStyle loadSubtitleStyle()
{
    const QSettings settings;
    SubtitleStyle style;
    style.customEnabled = settings.value(keys::kSubtitleCustomEnabled, style.customEnabled).toBool();
    style.fontFamily = settings.value(keys::kSubtitleFontFamily, style.fontFamily).toString();
    style.relFontSize = settings.value(keys::kSubtitleRelFontSize, style.relFontSize).toInt();
    style.textColor = readColor(settings, keys::kSubtitleTextColor, style.textColor);
    style.outlineThickness = settings.value(keys::kSubtitleOutlineThickness, style.outlineThickness).toInt();
    style.outlineColor = readColor(settings, keys::kSubtitleOutlineColor, style.outlineColor);
    style.backgroundOpacity = settings.value(keys::kSubtitleBackgroundOpacity, style.backgroundOpacity).toInt();
    style.backgroundColor = readColor(settings, keys::kSubtitleBackgroundColor, style.backgroundColor);
    return style;
}

void saveSubtitleStyle(const SubtitleStyle &style)
{
    settings::holdParsedFile();
    QSettings settings;
    settings.setValue(keys::kSubtitleCustomEnabled, style.customEnabled);
    settings.setValue(keys::kSubtitleFontFamily, style.fontFamily);
    settings.setValue(keys::kSubtitleRelFontSize, style.relFontSize);
    settings.setValue(keys::kSubtitleTextColor, style.textColor);
    settings.setValue(keys::kSubtitleOutlineThickness, style.outlineThickness);
    settings.setValue(keys::kSubtitleOutlineColor, style.outlineColor);
    settings.setValue(keys::kSubtitleBackgroundOpacity, style.backgroundOpacity);
    settings.setValue(keys::kSubtitleBackgroundColor, style.backgroundColor);
    settings::commit(settings);
}

QStringList subtitleStyleVlcOptions(const SubtitleStyle &style, const QString &prefix)
{
    QStringList options;
    if (!style.customEnabled)
        return options;
    const QString family = style.fontFamily.trimmed();
    if (!family.isEmpty())
        options << prefix + QStringLiteral("freetype-font=") + family;
    options << prefix + QStringLiteral("freetype-rel-fontsize=") + QString::number(style.relFontSize)
            << prefix + QStringLiteral("freetype-color=") + vlcColor(style.textColor)
            << prefix + QStringLiteral("freetype-opacity=255")
            << prefix + QStringLiteral("freetype-outline-thickness=") + QString::number(style.outlineThickness)
            << prefix + QStringLiteral("freetype-outline-color=") + vlcColor(style.outlineColor)
            << prefix + QStringLiteral("freetype-outline-opacity=255")
            << prefix + QStringLiteral("freetype-background-opacity=")
                   + QString::number(std::clamp(style.backgroundOpacity, 0, 255));
    if (style.backgroundOpacity > 0)
        options << prefix + QStringLiteral("freetype-background-color=") + vlcColor(style.backgroundColor);
    return options;
}

QStringList subtitleFontFamilies()
{
    return platform::pickerFontFamilies();
}

} // namespace player
