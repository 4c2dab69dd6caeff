#pragma once

#include <QWidget>

namespace player {

// The thin bar on the resume card that shows how far the stored position lies
// into the stream: a faint track and an accent fill. Hidden until the card has
// a fraction to show; the mouse passes through it.
class ResumeProgress : public QWidget {
    Q_OBJECT

public:
    explicit ResumeProgress(QWidget *parent = nullptr);

    double fraction() const { return m_fraction; }
    // Clamped to 0..1; repaints only on a change.
    void setFraction(double fraction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction = 0.0;
};

} // namespace player
