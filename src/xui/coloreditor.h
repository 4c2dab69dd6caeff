#pragma once

#include <QColor>
#include <QWidget>

namespace xui {

// The HSV colour editor: a saturation/brightness square, a hue bar, a preview
// swatch, hue, saturation, brightness, red, green and blue fields and a hex
// field, all showing the one colour. A user edit in any of them recomputes the
// colour, refreshes the others and emits colorChanged; setColor is silent.
// The colour is always opaque; after an edit through hue, saturation,
// brightness or the pickers it is held as HSV, so compare with rgb(), not
// operator==. Re-applying a field without changing its value
// leaves the colour exactly as it was.
class ColorEditor : public QWidget {
    Q_OBJECT

public:
    class Impl;

    explicit ColorEditor(QWidget *parent = nullptr);

    QColor color() const;
    // Stores an opaque copy (white for an invalid colour) and shows it; emits nothing.
    void setColor(const QColor &colour);

signals:
    void colorChanged(QColor color);

private:
    Impl *m_impl = nullptr;
};

} // namespace xui
