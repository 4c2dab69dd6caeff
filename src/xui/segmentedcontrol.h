#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QPainter;
class QPropertyAnimation;
class QPushButton;
class QTimer;

namespace xui {

// A row of equal-width segments with one selected, under a rounded accent pill
// that glides to the segment the user picks. A segment other than the selected
// one can be marked "now playing": small equaliser bars then replace its icon.
// Everything is painted; each segment has an invisible anchor widget that owners
// scroll into view.
class SegmentedControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QRect pillRect READ pillRect WRITE setPillRect)

public:
    struct Segment {
        QString label;
        QVariant value;   // its string form is the now-playing key
        QString iconPath; // empty for none
        QRect rect;       // in widget coordinates; null until laid out
        QWidget *anchor = nullptr;
        QPixmap icon;       // idle, 14 × 14 in textTertiary
        QPixmap iconActive; // under the pill, in textOnAccent
        int width = 96;     // the natural width, measured
        int iconOffset = 0; // downwards
    };

    explicit SegmentedControl(QWidget *parent = nullptr);

    // Replaces every segment and selects the first; emits nothing. Missing values
    // are invalid, missing icons none.
    void setSegments(const QStringList &labels, const QList<QVariant> &values, const QStringList &iconPaths);
    void setSegments(const QStringList &labels, const QList<QVariant> &values);
    // Selects the first segment with this value, moving the pill without a glide;
    // emits nothing.
    void setValue(const QVariant &value);
    // The selected segment's value; invalid without one.
    QVariant value() const;
    QWidget *segmentAnchor(const QVariant &value) const;
    void setIconOffset(const QVariant &value, int px);
    void setNowPlaying(const QVariant &value, bool playing);

    QRect pillRect() const { return m_pillRect; }
    void setPillRect(const QRect &rect);
    bool isPillVisible() const { return m_pillVisible; }

    const QList<Segment> &segments() const { return m_segments; }
    int currentIndex() const { return m_current; }
    int hoverIndex() const { return m_hover; }
    QColor hoverColor() const { return m_hoverColor; }
    double barsPhase() const { return m_phase; }

    // Places the pill on the selected segment, gliding when asked and visible.
    void updatePill(bool animated);
    // The hidden button whose style the size hint is measured with.
    QPushButton *ensureStyleProbe();

    // The first "rgba(r, g, b, a)" in the text; invalid without one or with a
    // component outside 0..255.
    static QColor parseRgba(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(QVariant value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void clearSegments();
    void measureSegments();
    void relayoutSegments();
    void renderIcons();
    void computeHoverColor();
    void applyAppearance();
    void updateNowPlayingTimer();
    void advanceBars();
    void postPillPlacement();
    int segmentAt(const QPoint &pos) const;
    int indexOf(const QVariant &value) const;
    bool showsBars(int index) const;
    void paintSegment(QPainter &painter, int index, bool active);

    QList<Segment> m_segments;
    int m_current = 0;
    int m_hover = -1;
    QRect m_pillRect;
    bool m_pillVisible = false;
    QPropertyAnimation *m_pillAnimation = nullptr;
    QPushButton *m_styleProbe = nullptr;
    QColor m_hoverColor;
    QSet<QString> m_nowPlaying;
    QTimer *m_nowPlayingTimer = nullptr;
    double m_phase = 0;
};

} // namespace xui
