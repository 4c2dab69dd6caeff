#pragma once

#include <QString>
#include <QWidget>

class QTimer;
class QVariantAnimation;

namespace xui {

class Spinner;

// A full-cover veil with a spinner over the window's content while one open
// playlist gives way to another. It shows at once fully dimmed and fades out
// in 150 ms. While it is up the title bar is dimmed through the platform hook
// and the application's cursor is held at the plain arrow; both are given back
// exactly once, when the fade ends or the overlay goes.
//
// The owner sizes it: give it the content widget's full rectangle before
// showOverlay() and keep it so while it is visible.
class TransitionOverlay : public QWidget {
    Q_OBJECT

public:
    // The text is kept for the owner (it retranslates it) but not shown.
    explicit TransitionOverlay(const QString &text, QWidget *parent = nullptr);
    ~TransitionOverlay() override;

    QString text() const { return m_text; }
    void setText(const QString &text);

    // Fully dimmed, spinner turning, raised above its siblings.
    void showOverlay();
    // Fades out 500 ms from now, unless hidden or a delayed fade is pending.
    void fadeOutLater();
    // Fades out now when shown.
    void fadeOutNow();
    // The 150 ms fade; nothing while hidden.
    void fadeOut();

    double opacity() const { return m_opacity; }
    bool isFadeScheduled() const { return m_fadeScheduled; }
    bool isTitleBarDimmed() const { return m_titleBarDimmed; }
    bool isCursorOverridden() const { return m_cursorOverridden; }
    Spinner *spinner() const { return m_spinner; }
    QVariantAnimation *fadeAnimation() const { return m_fade; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void finishFade();
    void releaseWindow();

    Spinner *m_spinner = nullptr;
    QVariantAnimation *m_fade = nullptr;
    // The 500 ms single shot of fadeOutLater(), object name "fadeDelayTimer".
    QTimer *m_fadeDelay = nullptr;
    double m_opacity = 0.0;
    bool m_fadeScheduled = false;
    bool m_titleBarDimmed = false;
    bool m_cursorOverridden = false;
    QString m_text;
};

} // namespace xui
