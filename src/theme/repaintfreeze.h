#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace theme {

// Holds back the repaints of every visible window while it lives, so that a
// theme or accent switch repaints each window once instead of once per
// restyled widget. Windows that are hidden or already frozen by someone else
// are left alone.
class RepaintFreeze {
public:
    RepaintFreeze();
    ~RepaintFreeze();

    RepaintFreeze(const RepaintFreeze &) = delete;
    RepaintFreeze &operator=(const RepaintFreeze &) = delete;

private:
    QList<QPointer<QWidget>> m_frozen;
};

} // namespace theme
