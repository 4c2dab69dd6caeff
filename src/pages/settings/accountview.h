#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "xtreamcodes/mapping/generalinformation.h"

class QStackedWidget;
class QTimer;

namespace guide {
class EpgManager;
}

namespace storage {
class PlaylistDb;
}

namespace xui {

class ConnectionsPanel;
class CustomizePanel;
class EpgSettingsPanel;
class GeneralInfoPanel;
class HiddenCategoriesPanel;
class PlayerSettingsPanel;
class PlaylistSettingsPanel;
class TabBar;
class Text;

// The opened playlist's settings, the browser's Account tab: a centred tab strip
// over one page per settings panel. Nothing is built before the view knows a
// playlist and has been shown; then the pages are built one per pass of the
// event loop, behind a "Please wait..." page, and kept for the view's lifetime.
class AccountView : public QWidget {
    Q_OBJECT

public:
    enum PageKind {
        GeneralInfoPage = 0,
        EpgPage = 1,
        PlaylistPage = 2,
        PlayerPage = 3,
        ConnectionsPage = 4,
        CategoriesPage = 5,
        CustomizePage = 6,
        PageKindCount = 7
    };
    // The delay before the first page is built, so that the tab appears at once.
    static constexpr int kWarmUpDelayMs = 280;
    static constexpr char kWarmUpTimerName[] = "accountWarmUpTimer";

    explicit AccountView(QWidget *parent = nullptr);

    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void setPlaylist(const QString &publicId, bool isXtreamKind, const xtreamcodes::GeneralInformation &info,
                     const QString &playlistUrl);
    void showFirstTab();

    // For tests.
    QList<int> tabKinds() const { return m_tabKinds; }
    // The page of each tab once registered for the current tab list, else null.
    QList<QWidget *> tabPages() const { return m_tabPages; }
    QWidget *pageOfKind(int kind) const;
    QWidget *panelOfKind(int kind) const;
    bool isReady() const { return m_ready; }
    bool isWarmUpPending() const { return m_warmUpPending; }

signals:
    void epgConfigChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildTabPage(QWidget *panel, int maxWidth = 630);
    QStringList tabLabels() const;
    void rebuildTabs(bool withGeneralInfo);
    void ensurePage(int index);
    QWidget *buildPage(int kind);
    void loadPage(int kind);
    void scheduleWarmUp();
    void warmUpStep();
    void finishWarmUp();
    void onTabChanged(int index);
    void showRegisteredPage(int index);
    void scrollCurrentPageToTop();
    void connectEpgPanel();
    void retranslateUi();

    bool m_isXtreamKind = true;
    bool m_hasPlaylist = false;
    QString m_publicId;
    xtreamcodes::GeneralInformation m_serverInfo;
    QString m_playlistUrl;
    QPointer<guide::EpgManager> m_epgManager;
    QPointer<storage::PlaylistDb> m_playlistDb;
    TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QWidget *m_waitPage = nullptr;
    Text *m_waitLabel = nullptr;
    GeneralInfoPanel *m_generalInfoPanel = nullptr;
    EpgSettingsPanel *m_epgPanel = nullptr;
    PlaylistSettingsPanel *m_playlistPanel = nullptr;
    PlayerSettingsPanel *m_playerPanel = nullptr;
    ConnectionsPanel *m_connectionsPanel = nullptr;
    HiddenCategoriesPanel *m_categoriesPanel = nullptr;
    CustomizePanel *m_customizePanel = nullptr;
    QWidget *m_pages[PageKindCount] = {};
    QList<int> m_tabKinds;
    QList<QWidget *> m_tabPages;
    QTimer *m_warmUpTimer = nullptr;
    bool m_shown = false;
    bool m_warmUpPending = false;
    bool m_ready = false;
};

} // namespace xui
