#pragma once

#include <QWidget>

#include "pages/settings/accountrows.h"

namespace xui {

class GappedComboBox;
class IconButton;
class Section;
class Text;
class ToggleSwitch;

// The "Customize" tab: application-wide choices shown among the playlist's
// tabs: the search result limit, the close confirmation of the player, and the
// automatic next episode. Each card stores its own keys on its own Save.
class CustomizePanel : public QWidget {
    Q_OBJECT

public:
    explicit CustomizePanel(QWidget *parent = nullptr);

    void reload();
    void retranslateUi();

    // For tests and the settings view.
    const account::CardSaveFooter &searchFooter() const { return m_searchFooter; }
    const account::CardSaveFooter &dialogsFooter() const { return m_dialogsFooter; }
    const account::CardSaveFooter &playbackFooter() const { return m_playbackFooter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct RowTexts {
        Text *title = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };

    GappedComboBox *makeCombo(QWidget *parent);
    void restoreSearchDefaults();
    void saveSearch();
    void restoreDialogsDefaults();
    void saveDialogs();
    void restorePlaybackDefaults();
    void savePlayback();
    // A failed write, said in a toast; the card stays pending.
    void reportFailedSave();
    void updateSearchPending();
    void updateDialogsPending();
    void updatePlaybackPending();
    void setLeadEnabled(bool enabled);

    Section *m_searchSection = nullptr;
    Section *m_dialogsSection = nullptr;
    GappedComboBox *m_limitCombo = nullptr;
    RowTexts m_limitRow;
    ToggleSwitch *m_confirmCloseSwitch = nullptr;
    RowTexts m_confirmCloseRow;
    account::CardSaveFooter m_searchFooter;
    account::CardSaveFooter m_dialogsFooter;
    Section *m_playbackSection = nullptr;
    ToggleSwitch *m_autoNextSwitch = nullptr;
    RowTexts m_autoNextRow;
    GappedComboBox *m_leadCombo = nullptr;
    RowTexts m_leadRow;
    account::CardSaveFooter m_playbackFooter;
    int m_savedLimit = 100;
    bool m_savedConfirmClose = true;
    bool m_savedAutoNext = false;
    int m_savedLeadSecs = 1;
    bool m_loading = false;
};

} // namespace xui
