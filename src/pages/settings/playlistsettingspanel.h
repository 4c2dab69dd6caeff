#pragma once

#include <QString>
#include <QWidget>

#include "pages/settings/accountrows.h"
#include "settings/playlistsettings.h"

namespace storage {
class PlaylistDb;
}

namespace xui {

class Button;
class GappedComboBox;
class IconButton;
class Section;
class Text;
class ToggleSwitch;

// The "Playlist settings" tab: how long the playlist's local catalogue stays
// fresh (one card, stored on Save), and its watch history (the continue-watching
// switch and the clear button act at once; Xtream Codes playlists only).
class PlaylistSettingsPanel : public QWidget {
    Q_OBJECT

public:
    explicit PlaylistSettingsPanel(QWidget *parent = nullptr);

    void loadPlaylist(const QString &publicId, storage::PlaylistDb *db, bool isXtreamKind);
    void retranslateUi();

    // For tests and the settings view.
    const account::CardSaveFooter &dataFooter() const { return m_dataFooter; }
    settings::CacheSettings saved() const { return m_saved; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct RowTexts {
        Text *title = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };

    void restorePlaylistDataDefaults();
    void savePlaylistData();
    void clearWatchHistory();
    void onContinueWatchingToggled(bool on);
    // False (said in a toast, the switch back as stored) when the write failed.
    bool setResumeEnabled(bool on);
    void updatePlaylistDataPending();
    void updateBackgroundSyncAvailability();
    void updateClearButton();

    QString m_publicId;
    storage::PlaylistDb *m_playlistDb = nullptr;
    Section *m_dataSection = nullptr;
    Section *m_historySection = nullptr;
    RowTexts m_refreshRow;
    RowTexts m_refreshOnOpenRow;
    RowTexts m_backgroundSyncRow;
    RowTexts m_continueWatchingRow;
    RowTexts m_resumePositionsRow;
    GappedComboBox *m_refreshCombo = nullptr;
    ToggleSwitch *m_refreshOnOpenSwitch = nullptr;
    ToggleSwitch *m_backgroundSyncSwitch = nullptr;
    ToggleSwitch *m_continueWatchingSwitch = nullptr;
    Button *m_clearHistoryButton = nullptr;
    account::CardSaveFooter m_dataFooter;
    settings::CacheSettings m_saved{24, false, false};
    bool m_loading = false;
};

} // namespace xui
