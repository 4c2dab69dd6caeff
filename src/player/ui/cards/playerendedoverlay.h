#pragma once

#include "player/ui/cards/promptcard.h"

namespace player {

// The card shown when finite content has played to its end: "Finished" and a
// "Replay" button (also Return or Enter). The player shows it; it answers with
// replayRequested, or with dismissed when the user closes it.
class PlayerEndedOverlay : public PromptCard {
    Q_OBJECT

public:
    explicit PlayerEndedOverlay(QWidget *parent = nullptr);

    void fitToSize(const QSize &available) override;
    void dismiss() override;

signals:
    void replayRequested();
    void dismissed();

protected:
    void onShown() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslateUi();
};

} // namespace player
