/*
 * Adds a leading search icon, held by an action, and a line over the bottom pixel row, painted
 * after the base class so that the field does not cover it. The icon takes the theme's colour when
 * it is rendered, the line at each paint.
 */
#include "xui/gradientlineedit.h"

#include <QAction>
#include <QPainter>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/hairline.h"

namespace xui {

GradientLineEdit::GradientLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void GradientLineEdit::setLeadingSearchIcon(int size)
{
    m_iconSize = size;
    if (!m_searchAction) {
        m_searchAction = addAction(QIcon(), QLineEdit::LeadingPosition);
        m_searchAction->setObjectName(QStringLiteral("GradientLineEditSearch"));
    }
    refreshSearchIcon();
    // The flag keeps later calls from hooking the theme again, which would render the icon several
    // times for one change.
    if (!m_themeHooked) {
        theme::onAppearanceChanged(this, [this] { refreshSearchIcon(); });
        m_themeHooked = true;
    }
}

void GradientLineEdit::refreshSearchIcon()
{
    if (!m_searchAction)
        return;
    const QColor colour = theme::parseColor(theme::current()->textMuted);
    m_searchAction->setIcon(
        QIcon(icons::pixmap(QStringLiteral(":/icons/search.svg"), colour, QSize(m_iconSize, m_iconSize))));
}

void GradientLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The line's colour depends on the focus, so the field is repainted here and in focusOutEvent.
    update();
}

void GradientLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

void GradientLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    const QColor colour = hasFocus() ? theme::parseColor(theme::current()->accent(theme::currentScheme()).base)
                                     : hairline::borderColour();
    const double w = width();
    const double h = height();
    QPainter painter(this);
    // The gradient runs along the middle of the bottom row: at a height of 32 the row spans 31 to
    // 32 and the gradient lies at 31.5.
    hairline::fillPlateau(&painter, QRectF(0, h - 1, w, 1), colour, QPointF(0, h - 0.5), QPointF(w, h - 0.5));
}

} // namespace xui
