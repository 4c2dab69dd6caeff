#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace player {

// The user's own look for libVLC's subtitle text renderer; off by default.
struct SubtitleStyle {
    bool customEnabled = false;
    QString fontFamily;
    int relFontSize = 16;
    QColor textColor = Qt::white;
    int outlineThickness = 4;
    QColor outlineColor = Qt::black;
    int backgroundOpacity = 0;
    QColor backgroundColor = Qt::black;
};

SubtitleStyle loadSubtitleStyle();
void saveSubtitleStyle(const SubtitleStyle &style);

// libVLC "freetype" options for the style, each beginning with `prefix`; empty when the
// custom style is off.
QStringList subtitleStyleVlcOptions(const SubtitleStyle &style, const QString &prefix);

// The font families the subtitle font picker offers.
QStringList subtitleFontFamilies();

} // namespace player
