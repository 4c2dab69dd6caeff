#pragma once

#include <QList>
#include <QWidget>

#include "theme/accent.h"

class QGridLayout;

namespace xui {

// The accent scheme choice: sixteen swatches in two rows of eight, each a
// rounded tile with the scheme's dot. A click selects and emits; applying the
// scheme is the owner's business. Follows scheme changes made elsewhere
// silently and repaints on theme changes.
class ColorSchemePicker : public QWidget {
    Q_OBJECT

public:
    class Swatch;

    explicit ColorSchemePicker(QWidget *parent = nullptr);

    theme::scheme::Id value() const { return m_value; }
    // Selects without emitting; the current value does nothing.
    void setValue(theme::scheme::Id id);
    // In grid order.
    QList<Swatch *> swatches() const { return m_swatches; }

signals:
    // Every left click on a swatch, also on the selected one.
    void valueChanged(theme::scheme::Id id);

private:
    void buildSwatches();
    void updateSelection();
    void repaintSwatches();

    QGridLayout *m_grid = nullptr;
    QList<Swatch *> m_swatches;
    theme::scheme::Id m_value = theme::scheme::Coral;
};

// One scheme's tile.
class ColorSchemePicker::Swatch : public QWidget {
public:
    Swatch(theme::scheme::Id id, QWidget *parent);

    theme::scheme::Id id() const { return m_id; }
    bool isSelected() const { return m_selected; }
    // Repaints when the flag changes.
    void setSelected(bool selected);
    bool isHovered() const { return m_hovered; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    theme::scheme::Id m_id;
    bool m_selected = false;
    bool m_hovered = false;
};

} // namespace xui
