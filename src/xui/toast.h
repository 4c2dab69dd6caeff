#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QPropertyAnimation;
class QTimer;

namespace xui {

// A transient notice: a small card with the kind's icon, a wrapped message and
// a close mark that slides up at the bottom centre of its host, stays for the
// given time and fades out. Not modal, never takes the focus; a left click
// anywhere on it dismisses it early. The message is drawn as plain text.
// Toasts do not queue: a newer one takes the same place, above the older.
class Toast : public QWidget {
    Q_OBJECT

public:
    // Any other value looks like Info.
    enum Kind : int {
        Info = 0,
        Success = 1,
        Warning = 2,
        Error = 3,
    };

    // Shows the message, trimmed, as a new toast in the host; a null host or a
    // blank message shows nothing.
    static void showMessage(QWidget *host, const QString &text, Kind kind, int durationMs);

    // Builds the toast as a child of the host and slides it in.
    Toast(QWidget *host, const QString &text, Kind kind, int durationMs);
    ~Toast() override;

    // Starts the fade-out, after which the toast deletes itself; only the first call counts.
    void dismiss();

    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }
    bool isDismissed() const { return m_dismissed; }
    QRect iconRect() const { return m_iconRect; }
    QRect textRect() const { return m_textRect; }
    QRect closeRect() const { return m_closeRect; }
    bool closeHovered() const { return m_closeHovered; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateLayout();
    void reposition();
    void slideIn();
    void reloadIcons();
    void setCloseHovered(bool hovered);

    QString m_text;
    Kind m_kind = Info;
    QPointer<QWidget> m_host;
    QTimer *m_timer = nullptr;
    QPropertyAnimation *m_slideAnimation = nullptr;
    QPropertyAnimation *m_fadeAnimation = nullptr;
    QPixmap m_iconPixmap;
    QPixmap m_closePixmap;
    QRect m_iconRect;
    QRect m_textRect;
    QRect m_closeRect;
    bool m_dismissed = false;
    bool m_closeHovered = false;
};

} // namespace xui
