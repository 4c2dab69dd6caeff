#pragma once

#include <functional>

#include <QHash>
#include <QList>
#include <QString>

#include "player/ui/cards/overlaycard.h"
#include "storage/categoryrow.h"
#include "storage/contentrow.h"
#include "storage/epgprogrammerow.h"
#include "xui/fadingstack.h"

class QGraphicsOpacityEffect;
class QListWidget;
class QListWidgetItem;
class QPropertyAnimation;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace storage {
class PlaylistDb;
}

namespace xui {

class IconButton;
class LiveChannelDelegate;

// The card that slides in from the right edge of the live pane's player and
// lists the channels of one live category over the video, with the programme
// on air, so that a person can switch channel without leaving the picture.
// Its header steps to the previous or next category, opens the list of live
// categories (parental-locked ones left out) with their channel counts, and
// closes the card. Large categories are listed in batches; each logo URL is
// fetched once. A click on a channel emits channelActivated and the card
// stays open. GUI thread only.
class LiveChannelOverlay : public player::OverlayCard {
    Q_OBJECT

public:
    // The roles of the category rows.
    enum CategoryRole : int {
        CategoryCountRole = Qt::UserRole + 1,   // QString, the live item count
        CategoryCurrentRole = Qt::UserRole + 2, // bool
        CategoryIndexRole = Qt::UserRole + 3,   // int, index into the categories
    };

    static constexpr int kFirstBatch = 50;
    static constexpr int kFillBatch = 30;
    static constexpr int kFillIntervalMs = 16;
    // Rows read from the catalogue at a time while a big category fills.
    static constexpr int kPageSize = 500;
    static constexpr int kGuideTickMs = 60000;
    static constexpr int kSlideInMs = 200;
    static constexpr int kSlideOutMs = 150;
    static constexpr int kPageFadeMs = 180;

    LiveChannelOverlay(storage::PlaylistDb *db, QWidget *parent);
    ~LiveChannelOverlay() override;

    // Opens the card on the category with this row id (else the one with this
    // name, else the first), with streamId marked as playing.
    void open(int streamId, int categoryId, const QString &categoryName);
    bool isOpen() const { return m_isOpen; }
    // Slides the card out; nothing while it is closed or closing.
    void dismiss() override;
    // The playing channel's row state (LiveChannelDelegate::RowState).
    void setPlaybackState(int state);
    void setLockedCategoryCheck(std::function<bool(const storage::CategoryRow &)> check);

    // ---- Read access (tests) ----------------------------------------------
    const QList<storage::CategoryRow> &categories() const { return m_categories; }
    const QHash<int, int> &categoryCounts() const { return m_categoryCounts; }
    int currentCategoryIndex() const { return m_currentCategoryIndex; }
    int activeStreamId() const { return m_activeStreamId; }
    int activeState() const { return m_activeState; }
    bool isShowingCategories() const { return m_showingCategories; }
    int cardHeight() const { return m_cardHeight; }
    int cardX() const { return m_cardX; }
    int cardY() const { return m_cardY; }
    IconButton *prevButton() const { return m_prevButton; }
    QPushButton *titleButton() const { return m_titleButton; }
    IconButton *nextButton() const { return m_nextButton; }
    IconButton *closeButton() const { return m_closeButton; }
    QStackedWidget *pages() const { return m_pages; }
    QListWidget *channelList() const;
    QListWidget *categoryList() const;
    LiveChannelDelegate *channelDelegate() const { return m_channelDelegate; }
    QGraphicsOpacityEffect *pageFade() const { return m_pages->fadeEffect(); }
    QPropertyAnimation *pageFadeAnimation() const { return m_pages->fadeAnimation(); }
    QPropertyAnimation *slideAnimation() const { return m_slideAnimation; }
    const QList<storage::ContentRow> &shownRows() const { return m_shownRows; }
    // Read but not yet in the list; a big category has more rows to read.
    int pendingRowCount() const { return int(m_pendingRows.size()); }
    bool hasMorePages() const { return m_morePages; }
    int pendingLogoUrlCount() const { return int(m_pendingLogos.size()); }
    QTimer *fillTimer() const { return m_fillTimer; }
    QTimer *guideTimer() const { return m_guideTimer; }

    // The header's and the category page's actions, as their clicks run them.
    void stepCategory(int delta);
    void showCategories();
    void showChannels(bool faded);
    void selectCategory(int index);

signals:
    void channelActivated(storage::ContentRow row);
    void closed();

protected:
    void onHidden() override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class GutterListWidget;
    class CategoryRowDelegate;

    void buildHeader(QVBoxLayout *layout);
    void buildBody(QVBoxLayout *layout);
    GutterListWidget *makeTransparentList(QWidget *parent);
    void relayout();
    QPoint offscreenPos() const;
    void reloadCategories();
    void fillCategoryItems();
    void updateHeader();
    void retranslate();
    void applyLocks();
    bool listedCategoryLocked() const;
    void listCategory(const storage::CategoryRow &category);
    void clearRows();
    void onFillTick();
    void readNextPage();
    void addChannelItem(const storage::ContentRow &row);
    void setItemLogo(QListWidgetItem *item, const QImage &image);
    void onImageReady(const QString &url, const QImage &image);
    void onGuideTick();
    void refreshGuide();
    void syncActiveRow();
    void onChannelClicked(QListWidgetItem *item);

    storage::PlaylistDb *m_db = nullptr;
    std::function<bool(const storage::CategoryRow &)> m_lockedCategoryCheck;
    QList<storage::CategoryRow> m_categories;
    QHash<int, int> m_categoryCounts;
    int m_currentCategoryIndex = -1;
    int m_activeStreamId = -1;
    int m_activeState = 2;
    bool m_showingCategories = false;
    bool m_isOpen = false;
    int m_cardHeight = 0;
    int m_cardY = 0;
    int m_cardX = 0;
    IconButton *m_prevButton = nullptr;
    QPushButton *m_titleButton = nullptr;
    IconButton *m_nextButton = nullptr;
    IconButton *m_closeButton = nullptr;
    FadingStack *m_pages = nullptr;
    GutterListWidget *m_channelList = nullptr;
    LiveChannelDelegate *m_channelDelegate = nullptr;
    GutterListWidget *m_categoryList = nullptr;
    QPropertyAnimation *m_slideAnimation = nullptr;
    QList<storage::ContentRow> m_pendingRows;
    QList<storage::ContentRow> m_shownRows;
    // The listed category's rows not read yet start at this offset.
    int m_listedCategoryId = 0;
    int m_nextOffset = 0;
    bool m_morePages = false;
    QTimer *m_fillTimer = nullptr;
    QTimer *m_guideTimer = nullptr;
    QHash<QString, storage::EpgProgrammeRow> m_nowProgrammes;
    QHash<QString, QList<QListWidgetItem *>> m_pendingLogos;
};

} // namespace xui
