#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPropertyAnimation;

namespace xui {

// A person as a circle: the photo cropped round, or without one the initials
// on a circle in the accent colour. A clickable avatar zooms its picture a
// little and fades an accent ring in under the pointer. The widget is the
// diameter plus 3 px on every side, room for the ring.
class Avatar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)

public:
    explicit Avatar(QWidget *parent = nullptr);
    Avatar(int diameter, QWidget *parent);

    QString name() const { return m_name; }
    // The initials come from it; the same name again renders nothing.
    void setName(const QString &name);
    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    // Back to the initials.
    void clearImage();
    int diameter() const { return m_diameter; }
    void setDiameter(int diameter);
    bool isClickable() const { return m_clickable; }
    // Off: the arrow cursor, no hover effect, the ring gone at once.
    void setClickable(bool clickable);
    bool isHovered() const { return m_hovered; }

    double hoverProgress() const { return m_hoverProgress; }
    // Clamped to 0..1.
    void setHoverProgress(double progress);

    // The circle as drawn, at the device pixel ratio.
    QPixmap pixmap() const { return m_pixmap; }

    // Two words give the first letters of the first two, one word its first
    // letter, none "?"; upper case.
    static QString initialsOf(const QString &name);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildPixmap();
    void animateHover(bool on);

    int m_diameter = 40;
    QString m_name;
    QImage m_image;
    QPixmap m_pixmap;
    bool m_hovered = false;
    bool m_clickable = true;
    double m_hoverProgress = 0.0;
    QPropertyAnimation *m_hoverAnimation = nullptr;
};

} // namespace xui
