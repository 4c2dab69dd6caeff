/*
 * Asks whether to play again once playback has ended, on top of PromptCard, which supplies the
 * labels and the button. The constructor adds the button row before it uses button(), then sets
 * the texts through retranslateUi, which runs again on a language change. A click leads to
 * replayRequested, while dismiss hides the card and emits dismissed.
 */
#include "player/ui/cards/playerendedoverlay.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/i18n.h"

namespace player {

namespace {

constexpr int kMaxWidth = 400;
constexpr int kMinWidth = 300;

} // namespace

PlayerEndedOverlay::PlayerEndedOverlay(QWidget *parent)
    : PromptCard(parent, true)
{
    setObjectName(QStringLiteral("PlayerEndedOverlay"));
    cardLayout()->addSpacing(8);
    addButtonRow(Qt::StrongFocus);
    connect(button(), &QPushButton::clicked, this, &PlayerEndedOverlay::replayRequested);
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
    hide();
}

void PlayerEndedOverlay::retranslateUi()
{
    titleLabel()->setText(tr("Finished"));
    messageLabel()->setText(tr("Would you like to watch it again?"));
    button()->setText(tr("Replay"));
}

void PlayerEndedOverlay::fitToSize(const QSize &available)
{
    setFixedWidth(widthFor(available.width(), kMaxWidth, kMinWidth));
    adjustSize();
}

void PlayerEndedOverlay::dismiss()
{
    // A card that is not on screen emits nothing.
    if (!isVisible())
        return;
    hide();
    emit dismissed();
}

void PlayerEndedOverlay::onShown()
{
    setFocus(Qt::OtherFocusReason);
}

void PlayerEndedOverlay::keyPressEvent(QKeyEvent *event)
{
    // click() gives the keys the mouse's path, and does nothing on a disabled button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button()) {
        button()->click();
        event->accept();
        return;
    }
    OverlayCard::keyPressEvent(event);
}

} // namespace player
