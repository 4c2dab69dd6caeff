#pragma once

#include <QPixmap>
#include <QWidget>

class QGraphicsOpacityEffect;
class QParallelAnimationGroup;

namespace player {

// The brief badge in the middle of the picture when the user toggles pause:
// a dark disc with a pause or play glyph that grows and fades out in about
// half a second, then hides itself. Transparent for the mouse.
class PlayPauseFlash : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double flashScale READ flashScale WRITE setFlashScale)

public:
    explicit PlayPauseFlash(QWidget *parent = nullptr);

    // Shows the pause glyph when pausing, else the play glyph, and restarts
    // the fade from full strength.
    void flash(bool pausing);
    void setFullscreenAppearance(bool on);
    bool isFullscreenAppearance() const { return m_fullscreen; }
    bool isPausing() const { return m_pausing; }

    double flashScale() const { return m_flashScale; }
    void setFlashScale(double scale);
    // The disc's radius at the present scale.
    double discRadius() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_flashScale = 1.0;
    bool m_pausing = true;
    bool m_fullscreen = false;
    QPixmap m_playGlyph;
    QPixmap m_pauseGlyph;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    QParallelAnimationGroup *m_animation = nullptr;
};

} // namespace player
