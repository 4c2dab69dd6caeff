/*
 * Changes QComboBox in three places: a proxy style picks the kind of popup, showPopup moves the
 * opened popup below or above the box, and paintEvent draws the closed box. addSvgItem and
 * addImageItem store the icon's path in an item data role beside the icon itself. From that path
 * retintIcons renders the list's icons again after a theme or scheme change, and paintEvent makes
 * the icon of the closed box.
 */
#include "xui/gappedcombobox.h"

#include <functional>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleFactory>

#include "theme/icons.h"
#include "theme/styleregistry.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kArrowSide = 16;

// A plain list popup, never centred on the current item and never the
// platform's native one.
class ComboListPopupStyle : public QProxyStyle {
public:
    // Over a fresh instance of the application's style, which the proxy owns.
    ComboListPopupStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup || hint == QStyle::SH_ComboBox_UseNativePopup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// An empty path gives a null icon. One pixmap serves the normal, active and selected modes, so
// pointing at a row or choosing it leaves the tint as it is.
QIcon tintedIcon(const QString &svgPath, const QColor &colour, const QSize &size)
{
    if (svgPath.isEmpty())
        return QIcon();
    const QPixmap pixmap = icons::pixmap(svgPath, colour, size);
    QIcon icon;
    // Disabled stays Qt's generated look.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        icon.addPixmap(pixmap, mode, QIcon::On);
        icon.addPixmap(pixmap, mode, QIcon::Off);
    }
    return icon;
}

QColor listIconColour()
{
    return theme::parseColor(theme::current()->textTertiary);
}

} // namespace

GappedComboBox::GappedComboBox(QWidget *parent)
    : QComboBox(parent)
{
    auto *style = new ComboListPopupStyle;
    // setStyle does not take ownership, so the box becomes the style's parent and deletes it with
    // itself.
    style->setParent(this);
    setStyle(style);
    // Hidden in a window on screen, the box re-tints once, as it is next shown.
    const auto refresh = std::make_shared<const std::function<void()>>([this] {
        retintIcons();
        // The closed box makes its icon while painting, so it needs a repaint besides the new item
        // icons.
        update();
    });
    const auto follow = [this, refresh] { theme::runOrWait(this, refresh); };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, follow);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, follow);
}

void GappedComboBox::setArrowIcon(const QString &name, const QColor &colour)
{
    m_arrowIconName = name;
    m_arrowColor = colour;
    update();
}

void GappedComboBox::setCustomColors(const QColor &background, const QColor &hoverBackground, const QColor &border,
                                     const QColor &openBorder, const QColor &text, int radius)
{
    m_background = background;
    m_hoverBackground = hoverBackground;
    m_border = border;
    m_openBorder = openBorder;
    m_text = text;
    m_radius = radius;
    m_customColors = true;
    // Has the box repainted as the pointer enters and leaves, which the hover background depends
    // on.
    setAttribute(Qt::WA_Hover);
    update();
}

void GappedComboBox::addSvgItem(const QString &svgPath, const QString &text, const QVariant &userData)
{
    insertItem(count(), tintedIcon(svgPath, listIconColour(), iconSize()), text, userData);
    // A finished icon cannot be tinted again, so the path is kept for retintIcons. The new item is
    // the last one: with three items its index is 2.
    setItemData(count() - 1, svgPath, SvgIconRole);
}

void GappedComboBox::addImageItem(const QString &imagePath, const QString &text, const QVariant &userData)
{
    insertItem(count(), QIcon(imagePath), text, userData);
    setItemData(count() - 1, imagePath, ImageIconRole);
}

void GappedComboBox::retintIcons()
{
    for (int i = 0; i < count(); ++i) {
        const QString image = itemData(i, ImageIconRole).toString();
        const QString svg = itemData(i, SvgIconRole).toString();
        // An image path goes before an SVG path, and an item with neither keeps the icon it has.
        if (!image.isEmpty())
            setItemIcon(i, QIcon(image));
        else if (!svg.isEmpty())
            setItemIcon(i, tintedIcon(svg, listIconColour(), iconSize()));
    }
}

void GappedComboBox::showPopup()
{
    // The base class builds, sizes and shows the popup, so its height can be relied on only after
    // this call.
    QComboBox::showPopup();
    QAbstractItemView *list = view();
    // The list view sits inside the popup's container, and it is the container that has to be
    // moved.
    QWidget *container = list ? list->parentWidget() : nullptr;
    if (!container)
        return;
    QPoint pos = mapToGlobal(QPoint(0, height() + m_popupGap));
    if (QScreen *box = screen()) {
        const QRect available = box->availableGeometry();
        // With the box's top at 1000, a height of 30, a gap of 4 and a popup of 200, the popup
        // would run from 1034 to 1234. If the available area ends at 1079, it goes above instead,
        // to 1000 - 200 - 4 = 796.
        if (pos.y() + container->height() > available.bottom()) {
            pos.setY(mapToGlobal(QPoint(0, -container->height() - m_popupGap)).y());
            // A list taller than the room above as well keeps its top on the
            // screen, where its first entries can still be reached.
            pos.setY(qMax(pos.y(), available.top()));
        }
    }
    container->move(pos);
}

void GappedComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    QStyleOptionComboBox option;
    initStyleOption(&option);
    // initStyleOption brings the item's icon in the list's tint. It is replaced here for the
    // closed box alone; the item keeps its own.
    if (currentIndex() >= 0) {
        const QString image = itemData(currentIndex(), ImageIconRole).toString();
        const QString svg = itemData(currentIndex(), SvgIconRole).toString();
        if (!image.isEmpty()) {
            option.currentIcon = QIcon(image);
        } else if (!svg.isEmpty()) {
            // The accent is read at each paint, so a repaint is enough to follow a new scheme.
            const theme::Accent accent = theme::current()->accent(theme::currentScheme());
            option.currentIcon = tintedIcon(svg, theme::parseColor(accent.base), iconSize());
        }
    }

    if (!m_customColors) {
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
    } else {
        const bool open = option.state & QStyle::State_On;
        // Open goes before hovered: while the popup is up, the box shows the open border on the
        // normal background, wherever the pointer is.
        const bool hovered = (option.state & QStyle::State_MouseOver) && !open;
        painter.setPen(QPen(open ? m_openBorder : m_border, 1));
        painter.setBrush(hovered ? m_hoverBackground : m_background);
        // The half pixel puts the 1 px pen in the middle of the edge pixels: for a width of 100
        // the outline runs from 0.5 to 99.5 and fills the first and last columns sharply.
        painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), m_radius, m_radius);
        painter.setPen(m_text);
        painter.setFont(font());
        // This branch draws the text alone; the icon chosen above serves the style's label in the
        // other branch.
        painter.drawText(rect(), Qt::AlignCenter, currentText());
    }

    if (!m_arrowIconName.isEmpty()) {
        // The style is asked for the arrow area even when the box paints itself, so the icon sits
        // in the same place in both forms.
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        const QPixmap pixmap =
            icons::pixmap(QStringLiteral(":/icons/") + m_arrowIconName, m_arrowColor, QSize(kArrowSide, kArrowSide));
        // Taking half the side, 8 px, from the centre gives the top left corner of the 16 px icon.
        painter.drawPixmap(arrow.center() - QPoint(kArrowSide / 2, kArrowSide / 2), pixmap);
    }
    painter.restore();
}

} // namespace xui
