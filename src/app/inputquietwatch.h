#pragma once

#include <QObject>

class QTimer;

namespace app {

// Notices the person's own input anywhere in the program (keys, mouse buttons,
// pointer moves, the wheel, touches) and tells whether none came for a while.
// A prompt that opens by itself waits for such a moment: opened in the middle
// of an action, under the pointer, it would take the click or the key meant
// for what lies beneath it.
//
// The quiet window is a named single-shot timer that each input starts again,
// so that a test can let it run out at once.
class InputQuietWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultQuietMs = 3000;

    InputQuietWatch(const QString &timerName, int quietMs, QObject *parent = nullptr);

    // No input for the whole quiet window (or none at all yet).
    bool isQuiet() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *m_quiet = nullptr;
};

} // namespace app
