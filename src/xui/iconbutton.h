#pragma once

#include <functional>

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QString>

class QPropertyAnimation;

namespace xui {

// A square, icon-only push button: one recoloured SVG icon (or a ready pixmap)
// drawn centred and optionally spinning, over one of six chrome looks. The icon
// is rendered again on every theme or accent switch.
class IconButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(double iconRotation READ iconRotation WRITE setIconRotation)

public:
    // The background looks; any other value binds nothing and keeps the look before.
    enum ChromeVariant : int {
        Plain = 0,    // transparent, no border, no radius
        Ghost = 1,    // transparent; chrome washes on hover and press
        Bordered = 2, // window background with a 1 px border
        AccentTint = 3,
        Flat = 4,    // the theme's flat-button sheet
        Overlay = 5, // for the player's overlays
    };

    explicit IconButton(QWidget *parent = nullptr);

    // Fixes the button to side x side and applies the chrome look again.
    void setButtonSize(int side);
    int chromeVariant() const { return m_chromeVariant; }
    void setChromeVariant(int variant);
    // Binds the style sheet of the current variant, with the corner radius of
    // the present width.
    void applyChromeStyle();

    // An empty colour function means the theme's textTertiary. The function is
    // called at each render, so one that reads the theme follows its switches.
    void setSvgIcon(const QString &path, int size, std::function<QColor()> colour = {});
    // Shows the pixmap as it is; later appearance changes leave it alone.
    void setPixmapIcon(const QPixmap &pixmap);
    QString svgPath() const { return m_svgPath; }
    int svgIconSize() const { return m_iconSize; }
    QPixmap iconPixmap() const { return m_iconPixmap; }

    // Clockwise, in degrees, about the button's centre.
    double iconRotation() const { return m_iconRotation; }
    void setIconRotation(double degrees);

    // One turn per period, endlessly, from the present rotation. A running spin
    // keeps its period; stopSpin leaves the icon at the angle it reached.
    void startSpin(int periodMs);
    void stopSpin();
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void renderIcon();

    int m_chromeVariant = Plain;
    QString m_svgPath;
    int m_iconSize = 0;
    std::function<QColor()> m_colour;
    QPixmap m_iconPixmap;
    double m_iconRotation = 0;
    QPropertyAnimation *m_spinAnimation = nullptr;
    bool m_appearanceHookSet = false;
};

} // namespace xui
