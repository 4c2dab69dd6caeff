#pragma once

#include <QWidget>

class QTimer;

namespace xui {

// A thin line whose accent segment sweeps from left to right while work is
// under way and no amount of it is known.
class MarqueeLine : public QWidget {
public:
    explicit MarqueeLine(QWidget *parent = nullptr);
    ~MarqueeLine() override;

    void start();
    void stop();
    bool isRunning() const;
    double phase() const { return m_phase; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    double m_phase = 0.0;
};

} // namespace xui
