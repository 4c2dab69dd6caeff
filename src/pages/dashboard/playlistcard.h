#pragma once

#include <functional>

#include <QDateTime>
#include <QFrame>
#include <QString>

#include "account/apiclient.h"

class QLabel;
class QPropertyAnimation;
class QTimer;
class QVBoxLayout;

namespace shadow {
class CachedShadow;
}

namespace xui {

class Badge;
class IconButton;
class PlaylistMenu;
class Spinner;
class Text;

// The dashboard's tile for one playlist of the account: initials avatar, name,
// notes, a badge for how it opens (provider API or plain M3U), a lock badge for
// a password-protected playlist, and a footer that says when its catalogue was
// last written. Hover and press animate its colours, border and shadow; its
// corner button or a right click opens the playlist menu. The card only
// reports: the carousel re-emits its signals and the dashboard acts on them.
class PlaylistCard : public QFrame {
    Q_OBJECT
    Q_PROPERTY(double pressProgress READ pressProgress WRITE setPressProgress)

public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 280;
    // Refreshes the footer while the card is shown, when its text next changes.
    static constexpr char kSyncedTimerName[] = "syncedLabelTimer";

    // What the footer measures the catalogue's age against; the wall clock
    // unless a test sets another.
    using Clock = std::function<QDateTime()>;

    explicit PlaylistCard(QWidget *parent = nullptr);

    void setPlaylist(const ApiClient::Playlist &playlist);
    int playlistId() const { return m_playlist.id; }
    const ApiClient::Playlist &playlist() const { return m_playlist; }

    // Loading: the dashboard checks the provider before opening; clicks are
    // ignored meanwhile. Deleting: the account service is deleting it; presses
    // are ignored and the menu button is disabled.
    void setLoading(bool loading);
    void setDeleting(bool deleting);
    bool isLoading() const { return m_loading; }
    bool isDeleting() const { return m_deleting; }

    // The footer again, from the catalogue file's modification time. While the
    // card is shown it is refreshed again as the minutes pass.
    void refreshSyncedLabel();
    void setClock(Clock clock);
    void retranslate();

    double pressProgress() const { return m_pressProgress; }
    void setPressProgress(double progress);

    // The footer text for a catalogue written at `modified`, seen at `now`.
    static QString syncedText(const QDateTime &modified, const QDateTime &now);
    // The avatar's colour and letter for a name.
    static QColor avatarColor(const QString &name);
    static QString avatarInitial(const QString &name);

signals:
    void clicked(int playlistId);
    void editRequested(int playlistId);
    void reloadCacheRequested(int playlistId, QString publicId);
    void deleteCacheRequested(int playlistId, QString publicId);
    void deleteSettingsRequested(int playlistId, QString publicId);
    void deleteRequested(int playlistId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildContent();
    void buildMenuButton(QVBoxLayout *content);
    void buildIdentity(QVBoxLayout *content);
    QWidget *buildFooter();
    void buildLockBadge();
    void buildDeletingMarks();
    void buildShadow();
    void refreshKindBadge();
    void refreshNotes();
    void refreshName();
    void refreshAvatar();
    void refreshLockIcon();
    void placeLockBadge();
    void positionDeletingOverlay();
    void applyShadowPixmaps();
    void onAppearanceChanged();
    void animateHover(bool on);
    void animatePress(bool on);
    void ensureMenu();
    void openMenuBelowButton();
    void clearPress();

    ApiClient::Playlist m_playlist;
    IconButton *m_menuButton = nullptr;
    Badge *m_kindBadge = nullptr;
    QFrame *m_lockBadge = nullptr;
    QLabel *m_lockIcon = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_avatar = nullptr;
    Text *m_nameLabel = nullptr;
    Text *m_notesLabel = nullptr;
    Spinner *m_loadingSpinner = nullptr;
    QFrame *m_deletingBadge = nullptr;
    Spinner *m_deletingSpinner = nullptr;
    QWidget *m_deletingOverlay = nullptr;
    Text *m_syncedLabel = nullptr;
    Text *m_deletingText = nullptr;
    shadow::CachedShadow *m_shadow = nullptr;
    QPropertyAnimation *m_hoverAnimation = nullptr;
    QPropertyAnimation *m_pressAnimation = nullptr;
    // Null until the menu was first opened.
    PlaylistMenu *m_menu = nullptr;
    QTimer *m_syncedTimer = nullptr;
    Clock m_clock;
    double m_pressProgress = 0.0;
    bool m_pressed = false;
    bool m_loading = false;
    bool m_deleting = false;
};

} // namespace xui
