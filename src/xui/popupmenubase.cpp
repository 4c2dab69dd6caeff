/*
 * Builds a popup window from rows in a vertical layout and handles its placement, painting and
 * keyboard use. popupAt clears old highlights, sizes the window and places it before showing it;
 * showEvent then decides whether the window is cut to its panel, and paintEvent follows that
 * choice through m_flat. The highlight is stored in the item rows themselves, so each key press
 * collects the usable rows afresh and looks for the highlighted one.
 */
#include "xui/popupmenubase.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/popupshadow.h"

namespace xui {

namespace {

constexpr int kPopupMenuBaseShadowMargin = 8;
constexpr int kContentMargin = 12; // the shadow margin and 4 px inside the panel
constexpr int kRowSpacing = 2;
constexpr int kGap = 4;
constexpr double kPopupMenuBasePanelRadius = 8;
constexpr int kPopupMenuBaseShadowLayers = 8;
constexpr double kPopupMenuBaseShadowAlpha = 18;

// The enabled, visible item rows in layout order, nested layouts included.
void collectItems(QLayout *layout, QList<MenuItemButton *> &items)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *entry = layout->itemAt(i);
        if (QLayout *inner = entry->layout()) {
            collectItems(inner, items);
            continue;
        }
        // Spacers have no widget, and the cast of null gives null, so they drop out with the
        // dividers. isHidden() tells whether the row itself was hidden, whatever the state of the
        // menu window.
        if (auto *item = dynamic_cast<MenuItemButton *>(entry->widget());
            item && item->isEnabled() && !item->isHidden())
            items.append(item);
    }
}

// Takes the highlight from every item row of the menu, enabled or not.
void clearHighlights(QWidget *menu)
{
    // Rows in nested layouts are direct children too, since a layout gives its widgets to the
    // widget it is installed on.
    const QList<QPushButton *> rows = menu->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QPushButton *row : rows) {
        if (auto *item = dynamic_cast<MenuItemButton *>(row))
            item->setHighlighted(false);
    }
}

} // namespace

PopupMenuBase::PopupMenuBase(const QString &name, int width, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing only hides the menu, so the same object can be opened again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The panel gets at least `width`: 200 makes a window of 216 with 8 px of shadow on either
    // side.
    setMinimumWidth(width + 2 * kPopupMenuBaseShadowMargin);
    m_contentLayout = new QVBoxLayout(this);
    m_contentLayout->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, kContentMargin);
    m_contentLayout->setSpacing(kRowSpacing);
}

QPushButton *PopupMenuBase::addItem(const QString &iconPath, const QString &text, MenuItemButton::Kind kind)
{
    auto *item = new MenuItemButton(iconPath, text, kind, this);
    m_contentLayout->addWidget(item);
    return item;
}

QPushButton *PopupMenuBase::addAccentItem(const QString &iconPath, const QString &text)
{
    return addItem(iconPath, text, MenuItemButton::Accent);
}

void PopupMenuBase::addDivider()
{
    auto *divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("PopupMenuDivider"));
    divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(divider, [] {
        return QStringLiteral("QWidget#PopupMenuDivider { background-color: %1; }")
            .arg(QLatin1String(theme::current()->border));
    });
    m_contentLayout->addWidget(divider);
}

void PopupMenuBase::addSpacing()
{
    m_contentLayout->addSpacing(kGap);
}

void PopupMenuBase::popupAt(const QPoint &globalPos)
{
    // A menu opened again must not start with the highlight of its last use.
    clearHighlights(this);
    // The size has to be settled first, because the edge checks below use width() and height().
    adjustSize();
    QPoint pos = globalPos;
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    // A point that lies on no screen falls back to the screen of the menu itself.
    if (!screen)
        screen = this->screen();
    if (screen) {
        // The panel, not its transparent shadow margin, stays on the screen.
        const QRect area =
            screen->availableGeometry().adjusted(-kPopupMenuBaseShadowMargin, -kPopupMenuBaseShadowMargin,
                                                 kPopupMenuBaseShadowMargin, kPopupMenuBaseShadowMargin);
        // right() is the last column inside, hence the 1. On a screen of columns 0 to 1919
        // area.right() is 1927; a 216 px menu at 1800 moves to 1712, and its panel ends at column
        // 1919.
        if (pos.x() + width() - 1 > area.right())
            pos.setX(area.right() - width() + 1);
        if (pos.y() + height() - 1 > area.bottom())
            pos.setY(globalPos.y() - height());
        // Left and top are applied last, so a menu larger than the area keeps its top-left part in
        // view.
        pos.setX(qMax(pos.x(), area.left()));
        pos.setY(qMax(pos.y(), area.top()));
    }
    move(pos);
    show();
    raise();
}

QRect PopupMenuBase::panelRect() const
{
    return rect().adjusted(kPopupMenuBaseShadowMargin, kPopupMenuBaseShadowMargin, -kPopupMenuBaseShadowMargin,
                           -kPopupMenuBaseShadowMargin);
}

void PopupMenuBase::showEvent(QShowEvent *event)
{
    // Settled before the first paint, which depends on m_flat.
    m_flat = cutPopupToPanel(this, panelRect());
    QFrame::showEvent(event);
}

void PopupMenuBase::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // While hidden there is nothing to do, as showEvent makes the cut for the size it finds.
    if (isVisible())
        m_flat = cutPopupToPanel(this, panelRect());
}

void PopupMenuBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const theme::Theme *t = theme::current();
    if (m_flat) {
        // Every pixel of the cut window opaque: square, without antialiasing.
        const QRect panel = panelRect();
        painter.fillRect(panel, theme::parseColor(t->cardBg));
        painter.setPen(QPen(theme::parseColor(t->border), 1));
        // A 1 px outline covers one column and row more than its rectangle, so it is drawn 1 px
        // smaller to stay inside the panel.
        painter.drawRect(panel.adjusted(0, 0, -1, -1));
        return;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double w = width();
    const double h = height();
    const double m = kPopupMenuBaseShadowMargin;

    const QRectF panel(m, m, w - 2 * m, h - 2 * m);
    paintPopupShadow(&painter, panel, kPopupMenuBasePanelRadius, kPopupMenuBaseShadowLayers, kPopupMenuBaseShadowAlpha);

    // paintPopupShadow left the pen cleared, so this fill gets no outline.
    painter.setBrush(theme::parseColor(t->cardBg));
    painter.drawRoundedRect(panel, kPopupMenuBasePanelRadius, kPopupMenuBasePanelRadius);

    // The line runs along the panel's outermost pixels, crisp rather than
    // smeared over two rows.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme::parseColor(t->border), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), kPopupMenuBasePanelRadius - 0.5,
                            kPopupMenuBasePanelRadius - 0.5);
}

void PopupMenuBase::keyPressEvent(QKeyEvent *event)
{
    QList<MenuItemButton *> items;
    collectItems(m_contentLayout, items);
    // Stays -1 when no usable row is highlighted, also when the highlighted row has since been
    // disabled or hidden.
    int current = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->isHighlighted())
            current = i;
    }
    // Clearing every row first keeps a single highlight. The index must be valid, so callers check
    // for an empty list.
    const auto highlight = [this, &items](int index) {
        clearHighlights(this);
        items.at(index)->setHighlighted(true);
    };

    switch (event->key()) {
    case Qt::Key_Down:
        // Wraps at the end: with four items, Down from 3 gives 4 % 4 = 0.
        if (!items.isEmpty())
            highlight(current < 0 ? 0 : (current + 1) % items.size());
        event->accept();
        return;
    case Qt::Key_Up:
        // Adding the size keeps the remainder from going negative: with four items, Up from 0
        // gives 3 % 4 = 3.
        if (!items.isEmpty())
            highlight(current < 0 ? items.size() - 1 : (current - 1 + items.size()) % items.size());
        event->accept();
        return;
    case Qt::Key_Home:
        if (!items.isEmpty())
            highlight(0);
        event->accept();
        return;
    case Qt::Key_End:
        if (!items.isEmpty())
            highlight(items.size() - 1);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        // Without a highlight the key is still consumed but clicks nothing.
        if (current >= 0)
            items.at(current)->click();
        return;
    default: break;
    }
    // Escape closes the popup there.
    QFrame::keyPressEvent(event);
}

} // namespace xui
