#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include "player/ui/windows/playermoverequests.h"
#include "storage/contentrow.h"

class QSize;
class QWidget;

namespace app {
class PlaylistSession;
}

namespace xui {

class DetailPage;

// The movie and series detail pages of the opened playlist, laid over the
// window's content with a backdrop behind the open one. A page can be
// minimized into a pill at the bottom right of the playlist page and restored
// from there; several can exist at once, and when one starts to play the
// others close. The records are built on demand and reused once free; their
// widgets are children of the host. GUI thread only.
class DetailOverlays : public QObject {
    Q_OBJECT

public:
    // `area`: the playlist page, whose corner holds the pills and which is the
    // host until another one is set.
    explicit DetailOverlays(QWidget *area);
    ~DetailOverlays() override;

    // The widget whose rectangle the detail pages cover (null: the area).
    void setHost(QWidget *host) { m_host = host; }
    QWidget *host() const { return m_host; }
    // Handed to every detail page, built or to come.
    void setSession(app::PlaylistSession *session) { m_session = session; }
    void setPlayerMoves(player::PlayerMoveRequests *moves);

    // Builds the first record ahead of time, when none was built yet.
    void ensureFirst();
    bool isEmpty() const { return m_overlays.empty(); }
    // Detail pages built so far, in order; open and minimized ones are visible.
    QList<DetailPage *> pages() const;
    void openMovie(const storage::ContentRow &row);
    void openSeries(const storage::ContentRow &row);
    void closeAll();
    // Places open pages and pills again after the host or the area changed size.
    void relayout();
    // Warms up the player of the first detail page that has one.
    void warmupPlayer();
    // The hearts of the open and minimized pages show the catalogue again.
    void refreshFavoriteState();

    // Where an open detail page sits in a host of that size.
    static QRect pageRectFor(const QSize &host);

signals:
    // A detail page's player became active or not (series: a series page's).
    void playingChanged(bool series, bool playing);
    // A detail page is about to play; every other one was closed.
    void playbackStarting();
    void favoritesChanged();

private:
    // One movie or series detail page over the host.
    struct DetailOverlay {
        enum : int {
            Free = 0,
            Open = 1,
            Minimized = 2
        };
        DetailPage *page = nullptr;
        QWidget *backdrop = nullptr;
        int state = Free;
        bool pillMoved = false;
        QPoint pillPos{-1, -1};
    };

    DetailOverlay &acquireDetailOverlay();
    void buildOverlay(DetailOverlay &overlay);
    void showDetailOverlay(DetailOverlay &overlay);
    void minimizeDetailOverlay(DetailOverlay &overlay);
    void restoreDetailOverlay(DetailOverlay &overlay);
    void closeDetailOverlay(DetailOverlay &overlay);
    void onDetailPlaybackStarting(DetailOverlay &overlay);
    QWidget *hostWidget() const;
    QRect detailPageRect() const;
    QRect pillRect(int slot) const;
    int minimizedBefore(const DetailOverlay &overlay) const;

    QWidget *m_area = nullptr;
    QWidget *m_host = nullptr;
    app::PlaylistSession *m_session = nullptr;
    QPointer<player::PlayerMoveRequests> m_playerMoves;
    std::vector<std::unique_ptr<DetailOverlay>> m_overlays;
};

} // namespace xui
