#pragma once

#include <QList>
#include <QWidget>

#include "account/apiclient.h"

class QPropertyAnimation;
class QScrollArea;
class QScrollBar;
class QVariantAnimation;

namespace xui {

class IconButton;
class PlaylistCard;

// The dashboard's single row of playlist cards. It keeps one card per playlist
// id across rebuilds, places the cards by hand on a track inside a scroll area
// without scroll bars (centred when they fit), scrolls by its chevrons and by
// dragging, fades a removed card out while the others slide into place, and
// re-emits every card's requests as its own signals.
class PlaylistCarousel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCardGap = 20;
    static constexpr int kEdgeMargin = 12;
    static constexpr int kArrowStep = 260;
    static constexpr int kHeightHint = 328;

    explicit PlaylistCarousel(QWidget *parent = nullptr);

    // Rebuilds the row in the list's order, reusing the card of every id still
    // present; the scroll position stays (within the new range).
    void setPlaylists(const QList<ApiClient::Playlist> &playlists);
    // The first card showing that playlist, or null.
    PlaylistCard *cardFor(int playlistId) const;
    void removeCardAnimated(int playlistId);
    // On the next event-loop turn, after the pending layout: to the end of the range.
    void scrollToEnd();
    void refreshSyncedLabels();
    void retranslate();

    // An animated step from where a running step will end, within the range.
    void scrollBy(int delta);

    QList<PlaylistCard *> cards() const { return m_cards; }
    QScrollBar *scrollBar() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cardClicked(int playlistId);
    void editRequested(int playlistId);
    void reloadCacheRequested(int playlistId, QString publicId);
    void deleteCacheRequested(int playlistId, QString publicId);
    void deleteSettingsRequested(int playlistId, QString publicId);
    void deleteRequested(int playlistId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IconButton *makeArrowButton(const QString &iconPath);
    PlaylistCard *makeCard();
    void layoutCards(bool animated);
    void updateArrows();

    IconButton *m_leftArrow = nullptr;
    IconButton *m_rightArrow = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_track = nullptr;
    QPropertyAnimation *m_scrollAnimation = nullptr;
    QVariantAnimation *m_reflowAnimation = nullptr;
    QList<PlaylistCard *> m_cards;
};

} // namespace xui
