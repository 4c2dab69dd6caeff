#pragma once

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QWidget>

namespace xui {

class ColorEditor;

// A form control for one colour: a round swatch that opens a colour editor in
// a popup below it. Edits apply live; the popup has no confirm step and closes
// like any popup, on an outside click or Escape.
class ColorPickerField : public QWidget {
    Q_OBJECT

public:
    class SwatchButton;

    explicit ColorPickerField(QWidget *parent = nullptr);

    // Opaque RGB.
    QColor color() const { return m_colour; }
    // Stores an opaque RGB copy (white for an invalid colour); emits nothing.
    void setColor(const QColor &colour);
    // The popup's editor reports here; a different RGB value is stored and
    // announced with changed().
    void onEditorColorChanged(const QColor &colour);

    SwatchButton *swatch() const { return m_swatch; }

signals:
    // The user picked a different colour; read it with color().
    void changed();

private:
    void retranslate();
    void openPopup();

    SwatchButton *m_swatch = nullptr;
    QColor m_colour;
};

// The clickable circle of a ColorPickerField.
class ColorPickerField::SwatchButton : public QWidget {
public:
    explicit SwatchButton(ColorPickerField *field);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ColorPickerField *m_field = nullptr;
};

// The borderless popup of a ColorPickerField: a rounded panel holding a colour
// editor seeded with the field's colour. Deletes itself when it closes.
class ColorPickerPopup : public QFrame {
    Q_OBJECT

public:
    // Builds, places below the swatch (above it near the screen's bottom) and shows it.
    explicit ColorPickerPopup(ColorPickerField *field);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place(QWidget *button);
    // Cuts the window to the panel where no compositor runs (square corners
    // then), or lifts the cut.
    void fitToCompositor();

    QPointer<ColorPickerField> m_field;
    QFrame *m_panel = nullptr;
    ColorEditor *m_editor = nullptr;
};

} // namespace xui
