#pragma once

#include <QWidget>

class QVariantAnimation;

namespace xui {

// The on/off control: a pill-shaped track in the accent colour when on, with a
// round knob that slides between the ends. Programmatic changes are silent and
// instant; a user change (a left press, or setCheckedAnimated) slides the knob
// and emits toggled() as the slide starts. Operated with the mouse only.
class ToggleSwitch : public QWidget {
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    // Silent: snaps the knob to the state, stopping a slide; no signal.
    void setChecked(bool checked);
    // As a user toggle: slides from wherever the knob is and emits toggled();
    // nothing when the state is already `checked`.
    void setCheckedAnimated(bool checked);
    bool isChecked() const { return m_checked; }
    // 0.0 at the off end, 1.0 at the on end; in between only while sliding.
    double knobPosition() const { return m_knobPosition; }
    // The switch paints from the theme in force and repaints itself on every
    // appearance change. A switch in a long list of rows leaves that repaint
    // to the list's owner, which repaints its rows as one: a switch then
    // costs nothing per row.
    void leaveAppearanceToOwner();

    QSize sizeHint() const override;

signals:
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_checked = false;
    double m_knobPosition = 0.0;
    QVariantAnimation *m_knobAnimation = nullptr;
};

} // namespace xui
