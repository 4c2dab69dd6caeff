#pragma once

#include "xui/popupmenubase.h"

class QLabel;
class QPushButton;

namespace player {
class SleepTimer;
}

namespace xui {

class Button;

// The popup in which the user sets the playback sleep timer: the time left
// when one runs, five presets, a minute stepper from 5 minutes to 8 hours in
// steps of 5, and "Turn off" and "Apply". It only edits a number of minutes;
// "Apply" arms the process-wide player::SleepTimer and "Turn off" cancels it,
// each confirmed with a toast in the parent window. What it shows of a
// running timer is fixed when it opens.
class SleepTimerMenu : public PopupMenuBase {
    Q_OBJECT

public:
    static constexpr int kMinMinutes = 5;
    static constexpr int kMaxMinutes = 480;
    static constexpr int kStepMinutes = 5;

    // `parent` is the window that also shows the toasts. A null timer means
    // player::SleepTimer::instance().
    explicit SleepTimerMenu(QWidget *parent, player::SleepTimer *timer = nullptr);

    // Opens a menu, deleted when it closes, centred 4 px above the anchor and
    // kept inside the anchor's screen; a null anchor does nothing.
    static SleepTimerMenu *popupAbove(QWidget *anchor);

    int minutes() const { return m_minutes; }
    // The preset buttons, shortest first.
    QList<QPushButton *> presetButtons() const { return m_presetButtons; }

private:
    QWidget *buildPresetRow();
    QWidget *buildStepper();
    void setMinutes(int minutes);
    void updateValue();

    player::SleepTimer *m_timer = nullptr;
    int m_minutes = 60;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QPushButton *m_minusButton = nullptr;
    QPushButton *m_plusButton = nullptr;
    Button *m_turnOffButton = nullptr;
    Button *m_applyButton = nullptr;
    QList<QPushButton *> m_presetButtons;
};

} // namespace xui
