/*
 * Turns raw mouse events into the hovered and pressed states and the two hooks that a concrete row
 * fills in, onActivity() and onClicked(). The helpers in rows serve the painting and the lists:
 * fill() picks a colour from those states and paintBackground() draws it, while setUpListPage()
 * builds a scrolling list and takeRows() empties it before a rebuild.
 */
#include "player/ui/cards/pressablerow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "player/ui/cards/overlaycard.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

PressableRow::PressableRow(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PressableRow::onActivity() {}

void PressableRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // The base handler ignores the event, so other buttons travel on to the parent widget.
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
    event->accept();
    onActivity();
}

void PressableRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    event->accept();
    // Qt sends the release to the widget that took the press, even when the pointer has moved off
    // it, so dragging out of the row before letting go cancels the click. The hook runs last, when
    // the row's own state is already settled.
    if (rect().contains(event->position().toPoint()))
        onClicked();
}

void PressableRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
    onActivity();
}

void PressableRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    update();
}

namespace rows {

QColor fill(bool marked, bool hovered, bool pressed)
{
    const theme::Theme *t = theme::current();
    // The order sets the priority: a marked row keeps its accent even while pressed, at alpha 0.22
    // instead of 0.16, and pressed wins over hovered.
    if (marked) {
        QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);
        accent.setAlphaF(hovered || pressed ? 0.22f : 0.16f);
        return accent;
    }
    if (pressed)
        return theme::parseColor(t->overlayPressed);
    if (hovered)
        return theme::parseColor(t->overlayHover);
    return {};
}

void paintBackground(QPainter &painter, const QRectF &shape, bool marked, bool hovered, bool pressed)
{
    const QColor colour = fill(marked, hovered, pressed);
    if (!colour.isValid())
        return;
    constexpr double kRadius = 8;
    QPainterPath path;
    path.addRoundedRect(shape, kRadius, kRadius);
    painter.fillPath(path, colour);
}

QVBoxLayout *setUpListPage(QScrollArea *area, QWidget *list, int spacing)
{
    list->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(spacing);
    // The stretch keeps a short list at the top, so rows must be inserted before it. takeRows()
    // removes it along with the rows, and a rebuild has to add it again.
    layout->addStretch(1);
    // QScrollArea needs the list's layout to be in place before this call, and takes ownership of
    // the list.
    area->setWidget(list);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theme::bindStyleSheet(area, [] { return OverlayCard::scrollAreaStyleSheet(); });
    area->viewport()->setAutoFillBackground(false);
    area->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    return layout;
}

void takeRows(QVBoxLayout *layout, QWidget *keep)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget(); widget && widget != keep) {
            // Deletion waits for the event loop, so the old row is hidden now; otherwise it could
            // still show among the new ones.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() passes the item to the caller. Deleting it leaves its widget alone, so `keep`
        // stays alive with its parent, outside the layout until it is added again.
        delete item;
    }
}

} // namespace rows

} // namespace player
