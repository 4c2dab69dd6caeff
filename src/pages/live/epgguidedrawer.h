#pragma once

#include <functional>

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QString>

#include "storage/contentrow.h"
#include "xui/slideoverdrawer.h"

class QGraphicsOpacityEffect;
class QListView;
class QPropertyAnimation;
class QStackedWidget;
class QTimer;

namespace storage {
class PlaylistDb;
}

namespace xui {

class EpgProgrammeDelegate;
class EpgProgrammeModel;
class HCarousel;
class IconButton;
class SegmentedControl;
class Spinner;
class Text;

// The programme guide of one live channel: a drawer that slides in from the
// right over the window's content with the channel's days of the coming week
// as segments and the chosen day's programmes below. Programmes of a catch-up
// channel that started within the last day carry a play button; a click on it
// asks for catch-up playback and closes the drawer. Guide rows are read
// synchronously on the GUI thread.
class EpgGuideDrawer : public SlideOverDrawer {
    Q_OBJECT

public:
    enum class GuideEmpty : int {
        None = 0,
        NoEpgId = 1,
        NotReady = 2,
        NoDayProgrammes = 3,
    };

    // The catch-up window the drawer offers, whatever the channel declares.
    static constexpr qint64 kCatchupWindowSecs = 86400;
    static constexpr int kLoadPauseMs = 300;

    // Seconds since the epoch, UTC; the wall clock unless a test sets one.
    using Clock = std::function<qint64()>;

    explicit EpgGuideDrawer(QWidget *host);

    void setDatabase(storage::PlaylistDb *db);
    void setClock(Clock clock);
    void setEpgShiftHours(int hours);
    // Opens the drawer on a channel, or re-targets an open one at once.
    void openForChannel(const storage::ContentRow &channel);

    static QString logName(GuideEmpty reason);
    static QString message(GuideEmpty reason);

    // ---- Read access (tests) ----------------------------------------------
    const storage::ContentRow &channel() const { return m_channel; }
    int epgShiftHours() const { return m_shiftHours; }
    int hoverRow() const { return m_hoverRow; }
    GuideEmpty emptyReason() const { return m_emptyReason; }
    Spinner *spinner() const { return m_spinner; }
    EpgProgrammeModel *model() const { return m_model; }
    // The row whose play button lies under pos (list viewport coordinates), -1 for none.
    int playButtonRowAt(const QPoint &pos) const;

signals:
    void catchupRequested(storage::ContentRow channel, qlonglong startUtc);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void buildBody();
    void onOpened();
    void onAboutToClose();
    void reload();
    void onDayChosen(const QVariant &value);
    void renderDay(qint64 dayStart);
    void showEmpty(GuideEmpty reason);
    void crossFade(std::function<void()> apply);
    void setHover(int row);
    QString dayLabel(const QDate &date, const QDate &today) const;
    void retranslate();

    storage::PlaylistDb *m_db = nullptr;
    storage::ContentRow m_channel;
    int m_shiftHours = 0;
    Clock m_clock = [] { return QDateTime::currentSecsSinceEpoch(); };
    int m_hoverRow = -1;
    Text *m_titleLabel = nullptr;
    Text *m_overlineLabel = nullptr;
    QStackedWidget *m_outerStack = nullptr;
    QWidget *m_loadingPage = nullptr;
    Spinner *m_spinner = nullptr;
    QWidget *m_contentPage = nullptr;
    HCarousel *m_carousel = nullptr;
    SegmentedControl *m_daySelector = nullptr;
    QStackedWidget *m_innerStack = nullptr;
    QListView *m_list = nullptr;
    EpgProgrammeModel *m_model = nullptr;
    EpgProgrammeDelegate *m_delegate = nullptr;
    Text *m_emptyLabel = nullptr;
    IconButton *m_closeButton = nullptr;
    GuideEmpty m_emptyReason = GuideEmpty::None;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QPropertyAnimation *m_fade = nullptr;
    QMetaObject::Connection m_fadeFinished;
    QTimer *m_loadTimer = nullptr;
};

} // namespace xui
