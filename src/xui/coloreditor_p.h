#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include "xui/coloreditor.h"

namespace xui {

class ColorValueField;
class HexField;
class HueSlider;
class SatBrightPicker;

// The editor's working part: its controls at fixed places in a 339 x 268 area.
class ColorEditor::Impl : public QWidget {
    Q_OBJECT

public:
    explicit Impl(ColorEditor *editor);

    // Opaque; held as HSV after an edit through hue, saturation,
    // brightness or the pickers, else as RGB.
    QColor color() const;
    void setColor(const QColor &colour);

    // Writes the colour into the seven text fields, silently.
    void syncFields();
    // Makes the colour from RGB values and refreshes everything.
    void setFromRgb(int red, int green, int blue);
    void applyFields();
    void applyHex();
    void applyPickers();

    QRect previewRect() const { return m_previewRect; }

signals:
    void colorChanged(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Moves the square and the bar to (h, s, v): h in degrees (below 0 for no
    // hue), s and v in 0..255. Silent.
    void setPickers(int hue, int saturation, int value);
    void applyHsvFields();
    void placeControls();
    // The colour, its signal and every control after an edit that produced it.
    void commit(const QColor &colour, int hue, int saturation, int value);

    SatBrightPicker *m_square = nullptr;
    HueSlider *m_bar = nullptr;
    ColorValueField *m_hueField = nullptr;
    ColorValueField *m_saturationField = nullptr;
    ColorValueField *m_brightnessField = nullptr;
    ColorValueField *m_redField = nullptr;
    ColorValueField *m_greenField = nullptr;
    ColorValueField *m_blueField = nullptr;
    HexField *m_hexField = nullptr;
    QRect m_previewRect;
    // Kept in the colour model the last edit used (RGB or HSV), so that the
    // fields of that edit show exactly what was entered.
    QColor m_colour;
};

} // namespace xui
