#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "player/engine/subtitlestyle.h"

namespace xui {

// One sample subtitle line painted with a subtitle style on a small themed
// backdrop, so the person sees font, size, colours, outline and background box
// before saving them. Repaints on every style, appearance and language change.
class SubtitlePreview : public QWidget {
    Q_OBJECT

public:
    explicit SubtitlePreview(QWidget *parent = nullptr);

    // Keeps QWidget's own setStyle(QStyle *) reachable beside the subtitle one.
    using QWidget::setStyle;
    void setStyle(const player::SubtitleStyle &style);
    const player::SubtitleStyle &subtitleStyle() const { return m_style; }

    // The sample sentence in the current language.
    static QString sampleText();
    // The pixel size of the sample for libVLC's relative size (larger numbers give
    // smaller text): 360 / size rounded, within 13..46; 46 for 1 or less.
    static int pixelSize(int relFontSize);
    // The width of the letter outline at that pixel size, at least 1 px.
    static qreal outlineWidth(int outlineThickness, int pixelSize);
    // The fill of the box behind the line; invalid when the style has no box.
    static QColor boxColor(const player::SubtitleStyle &style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    player::SubtitleStyle m_style;
};

} // namespace xui
