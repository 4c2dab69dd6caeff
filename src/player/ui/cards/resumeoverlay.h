#pragma once

#include "player/ui/cards/promptcard.h"

class QTimer;

namespace player {

class ResumeProgress;

// The card that offers to continue a movie or episode from the stored
// position when its playback starts: "Continue watching?", where the user
// left off, a thin progress bar and a "Continue · N" button counting down
// from 10. It answers with continueRequested when the user continues or the
// countdown runs out, and with dismissed when the user closes it.
class ResumeOverlay : public PromptCard {
    Q_OBJECT

public:
    static constexpr const char *kCountdownTimerName = "countdownTimer";

    explicit ResumeOverlay(QWidget *parent = nullptr);

    // Shows the offer and starts the countdown at 10.
    void offer(double positionSec, double durationSec);
    // Durations of 1 s or less are ignored.
    void setDuration(double durationSec);
    void fitToSize(const QSize &available) override;
    // Hides the card; emits dismissed when the offer was still open.
    void dismiss() override;

    bool isResolved() const { return m_resolved; }
    int countdown() const { return m_countdown; }
    double position() const { return m_position; }
    double duration() const { return m_duration; }

signals:
    // The user chose to continue, or let the countdown run out: the button
    // promised as much. The owner seeks and then dismisses the card, which
    // then emits nothing.
    void continueRequested();
    // The user closed the offer: close button, Escape or a press outside.
    void dismissed();

protected:
    void onShown() override;
    void onHidden() override;

private:
    void retranslateUi();
    void refreshPositionText();
    void updateCountdownText();
    void tick();
    void accept();

    ResumeProgress *m_progress = nullptr;
    QTimer *m_countdownTimer = nullptr;
    bool m_resolved = false;
    int m_countdown = 0;
    double m_position = 0;
    double m_duration = 0;
};

} // namespace player
