#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

class QPainter;

// The input controls the colour editor is assembled from. None of them knows
// the colour: each holds only its share of the hue, saturation and brightness
// state, which the editor writes directly (emitting nothing) before it calls
// update(). Their signals come only from the user's input.
namespace xui {

// A soft dark halo around a rounded rectangle: six rings, growing by 1 px and
// fading outwards, that overlap so the halo darkens towards the rectangle.
void drawSoftShadow(QPainter &painter, const QRectF &rect, int radius);

// Saturation (left to right) and brightness (top to bottom) of one hue in a
// 220 x 220 square with a ring marker.
class SatBrightPicker : public QWidget {
    Q_OBJECT

public:
    explicit SatBrightPicker(QWidget *parent = nullptr);

    // The pure hue the square shows; takes effect once the square is stale.
    QColor hueColor() const { return m_hueColor; }
    void setHueColor(const QColor &colour) { m_hueColor = colour; }
    // 0 at the left edge, 1 at the right.
    double saturation() const { return m_saturation; }
    void setSaturation(double saturation) { m_saturation = saturation; }
    // 0 at the top (full brightness), 1 at the bottom (black).
    double darkness() const { return m_darkness; }
    void setDarkness(double darkness) { m_darkness = darkness; }
    // The gradient is rebuilt in the next paint that finds it stale, never in
    // the mouse handlers.
    bool isStale() const { return m_stale; }
    void markStale() { m_stale = true; }
    bool isDragging() const { return m_pressed; }

    // The square's colour at a position, as its gradient paints it.
    QColor colorAt(double saturation, double darkness) const;
    // Black over light parts of the square, white over dark ones.
    QColor markerColor() const;

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyPosition(const QPointF &position);
    void rebuildGradient();

    QImage m_gradient;
    QColor m_hueColor;
    double m_saturation = 0.0;
    double m_darkness = 0.0;
    bool m_stale = true;
    bool m_pressed = false;
};

// The hue on a vertical rainbow bar, drawn 8 px inside the control, with two
// pointers at the position.
class HueSlider : public QWidget {
    Q_OBJECT

public:
    explicit HueSlider(QWidget *parent = nullptr);

    // 0 at the top of the bar, 1 at the bottom.
    double huePosition() const { return m_position; }
    void setHuePosition(double position) { m_position = position; }
    bool isDragging() const { return m_pressed; }
    QPixmap barPixmap() const { return m_bar; }

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyPosition(const QPointF &position);
    void rebuildBar();

    QPixmap m_bar;
    double m_position = 0.0;
    bool m_pressed = false;
};

// One integer channel between 0 and a maximum. Any text can be typed; it is
// cleaned to a number in range when editing ends. Up and Down step by one.
// A muted channel letter at the right end says what the number is.
class ColorValueField : public QLineEdit {
    Q_OBJECT

public:
    ColorValueField(int maximum, QWidget *parent = nullptr);

    int maximum() const { return m_maximum; }
    int maximumDigits() const { return m_maximumDigits; }
    // The channel letter; typed numbers stay clear of it.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The text as a number in range, as cleaning would leave it.
    int value() const;
    // The text as cleaning leaves it: the digits up to the maximum's length,
    // read as a number, clamped to 0..maximum.
    QString cleaned(const QString &text) const;

signals:
    // Editing finished, or Up or Down was pressed; also when nothing changed.
    void valueEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void clean();
    void step(int delta);

    int m_maximum = 0;
    int m_maximumDigits = 1;
    QString m_caption;
};

// Six hexadecimal digits of an RGB colour, without the number sign.
class HexField : public QLineEdit {
    Q_OBJECT

public:
    explicit HexField(QWidget *parent = nullptr);

    // The hexadecimal digits of the text, the first six.
    static QString cleaned(const QString &text);

signals:
    // Editing finished; also when nothing changed.
    void valueEdited();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace xui
