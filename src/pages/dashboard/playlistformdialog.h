#pragma once

#include <QMetaObject>

#include "account/apiclient.h"
#include "xui/layerwidget.h"

class QAction;
class QFrame;
class QGraphicsOpacityEffect;
class QLabel;
class QScrollArea;
class QTimer;

namespace xui {

class Button;
class DialogHeader;
class Text;
class TextField;
class ToggleSwitch;

// The in-window form in which a playlist of the account is added or edited:
// name, URL (with the generator of "get.php" addresses), notes, the local
// "Provider API support" flag and, under "Advanced options", the lock
// password. It sends the create or update itself and closes with 1 once the
// account service confirmed it; a refusal is shown and the values stay for
// another attempt. Only the answer to the form's own request counts.
class PlaylistFormDialog : public LayerWidget {
    Q_OBJECT

public:
    PlaylistFormDialog(ApiClient *api, QWidget *anchor = nullptr);

    void setEditMode(bool editing);
    // Fills the form with a playlist to edit; after setEditMode(true).
    void loadPlaylist(const ApiClient::Playlist &playlist);
    // The record the form's values stand for.
    ApiClient::Playlist playlist() const;
    // Whether the account service confirmed a create or an update of this form.
    bool wasSaved() const { return m_saved; }

    bool isEditing() const { return m_editing; }
    bool isBusy() const { return m_busy; }
    bool isAdvancedExpanded() const { return m_advancedExpanded; }
    double noticeOpacity() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void save();
    void onSaved(const ApiClient::Playlist &saved);
    void onSaveFailed(const ApiClient::Error &error);
    void sendRequest(const ApiClient::Playlist &record);
    void closeAfterSave();
    void disconnectResults();
    void setBusy(bool busy);
    void updateSaveButtonText();
    bool isXtreamCodesUrl() const;
    void syncApiSupportToggle();
    void setAdvancedExpanded(bool expanded);
    void togglePasswordVisible();
    void updatePasswordVisibilityIcon();
    void refreshIcons();
    void retranslateUi();
    void fitHeight();
    void showSavedNotice();
    void fadeOutSavedNotice();
    void openUrlGenerator();

    bool m_editing = false;
    int m_playlistId = 0;
    ApiClient::Playlist m_loaded;
    ApiClient *m_api = nullptr;
    DialogHeader *m_header = nullptr;
    TextField *m_nameField = nullptr;
    TextField *m_urlField = nullptr;
    TextField *m_notesField = nullptr;
    TextField *m_lockPasswordField = nullptr;
    Button *m_generateButton = nullptr;
    QAction *m_visibilityAction = nullptr;
    bool m_passwordVisible = false;
    Button *m_advancedButton = nullptr;
    QWidget *m_advancedSection = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_footer = nullptr;
    bool m_advancedExpanded = false;
    QFrame *m_apiCard = nullptr;
    ToggleSwitch *m_apiSwitch = nullptr;
    Text *m_apiTitle = nullptr;
    Text *m_apiDescription = nullptr;
    bool m_lastUrlCheck = false;
    Button *m_saveButton = nullptr;
    Button *m_cancelButton = nullptr;
    QWidget *m_savedNotice = nullptr;
    QLabel *m_noticeIcon = nullptr;
    Text *m_noticeText = nullptr;
    QGraphicsOpacityEffect *m_noticeOpacity = nullptr;
    QTimer *m_noticeTimer = nullptr;
    bool m_busy = false;
    bool m_saved = false;
    bool m_fitting = false;
    // The request whose answer the form waits for; 0 when none.
    quint64 m_pendingRequest = 0;
    QMetaObject::Connection m_successConnection;
    QMetaObject::Connection m_failureConnection;
};

} // namespace xui
