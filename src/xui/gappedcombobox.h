#pragma once

#include <QColor>
#include <QComboBox>
#include <QString>
#include <QVariant>

namespace xui {

// The toolkit's drop-down list: its popup opens as a plain list right under
// the box, `popupGap` pixels away, and above the box when it would run past
// the bottom of the screen. Items may carry an SVG icon that the box tints
// (re-tinted on every theme or accent switch; the closed box shows the chosen
// one in the accent colour) or an image icon shown as it is (flags). For dark
// video overlays it can paint its closed box in caller-given colours, with an
// extra arrow icon.
class GappedComboBox : public QComboBox {
    Q_OBJECT

public:
    // Item data roles beside the text and the user data.
    static constexpr int SvgIconRole = Qt::UserRole + 100;
    static constexpr int ImageIconRole = Qt::UserRole + 101;

    explicit GappedComboBox(QWidget *parent = nullptr);

    void setPopupGap(int gap) { m_popupGap = gap; }
    int popupGap() const { return m_popupGap; }
    // A file name under ":/icons/" (e.g. "chevron-down.svg") drawn over the
    // box's arrow area in the colour; empty for none.
    void setArrowIcon(const QString &name, const QColor &colour);
    // Paints the closed box itself from now on. The colours are values: after
    // a theme switch the owner sets them again.
    void setCustomColors(const QColor &background, const QColor &hoverBackground, const QColor &border,
                         const QColor &openBorder, const QColor &text, int radius);

    void addSvgItem(const QString &svgPath, const QString &text, const QVariant &userData = QVariant());
    void addImageItem(const QString &imagePath, const QString &text, const QVariant &userData = QVariant());

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retintIcons();

    int m_popupGap = 0;
    QString m_arrowIconName;
    QColor m_arrowColor;
    bool m_customColors = false;
    QColor m_background;
    QColor m_hoverBackground;
    QColor m_border;
    QColor m_openBorder;
    QColor m_text;
    int m_radius = 0;
};

} // namespace xui
