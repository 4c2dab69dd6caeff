#pragma once

#include <QString>
#include <QWidget>

namespace xui {

// The programme on air on the previewed channel, with a thin progress bar, and
// on a second line the next programme's local start time and title. It only
// stores and paints what its owner hands over: no guide access, no timer.
class EpgNowNextStrip : public QWidget {
    Q_OBJECT

public:
    // One programme handed over by the owner.
    struct Slot {
        bool valid = false;
        QString title;
        qint64 startUtc = 0;
        qint64 stopUtc = 0; // 0: no stop time
    };

    explicit EpgNowNextStrip(QWidget *parent = nullptr);

    // Shown exactly when the now slot is valid. What plays may lie behind the clock
    // (catch-up): the progress is then drawn at the clock less `behindSec`.
    void setProgrammes(const Slot &now, const Slot &next, qint64 behindSec = 0);
    void clear();

    const Slot &nowSlot() const { return m_now; }
    const Slot &nextSlot() const { return m_next; }
    QString nextLabel() const { return m_nextLabel; }

    QSize sizeHint() const override;
    // The tallest the strip gets: both lines.
    static int maxHeight() { return kTwoLineHeight; }
    // Width of the progress track for the current now title at width `width`.
    int barWidth(int width) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kOneLineHeight = 30;
    static constexpr int kTwoLineHeight = 54;

    void retranslate();

    Slot m_now;
    Slot m_next;
    qint64 m_behindSec = 0;
    QString m_nextLabel;
};

} // namespace xui
