/*
 * Paints one menu row from its own state: the text and background colours are worked out on demand
 * from the kind, the enabled, pressed and highlighted state and the current theme, so most changes
 * need only a repaint. The icon is the exception. Its pixmap is already tinted with itemColor(),
 * so renderIcon() must run again when the theme or the enabled state changes. The highlight is a
 * flag of its own, and a row the pointer enters clears it on its siblings, found through the
 * common parent.
 */
#include "xui/menuitembutton.h"

#include <cmath>

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr int kMenuItemButtonMinimumHeight = 34;
constexpr int kMenuItemButtonIconSide = 16;
constexpr int kIconLeft = 8;
// The icon ends at 8 + 16 = 24, which leaves a 4 px gap. Rows without an icon start their label
// here too, so labels line up.
constexpr int kLabelLeft = 28;
constexpr int kLabelRight = 8;
constexpr double kMenuItemButtonRadius = 4;

QColor colour(const char *text)
{
    return theme::parseColor(text);
}

} // namespace

MenuItemButton::MenuItemButton(const QString &iconPath, const QString &text, Kind kind, QWidget *menu)
    : QPushButton(text, menu)
    , m_iconPath(iconPath)
    , m_kind(kind)
{
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(kMenuItemButtonMinimumHeight);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFont(typography::body());
    if (kind != Accent)
        setCursor(Qt::PointingHandCursor);
    theme::onAppearanceChanged(this, [this] {
        renderIcon();
        update();
    });
    renderIcon();
}

QSize MenuItemButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    hint.setWidth(qMax(hint.width(), minimumSizeHint().width()));
    return hint;
}

QSize MenuItemButton::minimumSizeHint() const
{
    const QFontMetricsF metrics(font());
    // Rounded up so that paintEvent does not elide a label that just fits: an advance of 61.2
    // gives 62 and a width of 28 + 62 + 8 = 98.
    const int label = int(std::ceil(metrics.horizontalAdvance(text())));
    return QSize(kLabelLeft + label + kLabelRight, kMenuItemButtonMinimumHeight);
}

void MenuItemButton::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

QColor MenuItemButton::itemColor() const
{
    const theme::Theme *t = theme::current();
    if (!isEnabled())
        return colour(t->textDisabled);
    switch (m_kind) {
    case Destructive: return colour(t->error);
    case Accent: return colour(t->accent(theme::currentScheme()).base);
    case Normal: break;
    }
    return colour(t->textPrimary);
}

QColor MenuItemButton::backgroundColor() const
{
    const theme::Theme *t = theme::current();
    // Tested first, so an accent row keeps this background even when disabled, pressed or
    // highlighted.
    if (m_kind == Accent)
        return colour(t->accent(theme::currentScheme()).subtle);
    if (!isEnabled())
        return QColor(Qt::transparent);
    if (isDown())
        return colour(m_kind == Destructive ? t->errorBg : t->pressedOverlay);
    if (m_highlighted)
        return colour(m_kind == Destructive ? t->errorBg : t->hoverOverlay);
    return QColor(Qt::transparent);
}

void MenuItemButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    // One highlighted row per menu: the pointer takes it from the keyboard.
    if (QWidget *menu = parentWidget()) {
        const QList<QPushButton *> rows = menu->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        for (QPushButton *row : rows) {
            // findChildren matches by meta-object and this class declares no Q_OBJECT, so the rows
            // are fetched as QPushButton and sorted out by dynamic_cast.
            if (auto *item = dynamic_cast<MenuItemButton *>(row); item && item != this)
                item->setHighlighted(false);
        }
    }
    setHighlighted(true);
    update();
}

void MenuItemButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    setHighlighted(false);
    update();
}

void MenuItemButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int w = width();
    const int h = height();

    const QColor background = backgroundColor();
    if (background.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(QRectF(0, 0, w, h), kMenuItemButtonRadius, kMenuItemButtonRadius);
    }
    if (!m_iconPixmap.isNull())
        painter.drawPixmap(QPoint(kIconLeft, (h - kMenuItemButtonIconSide) / 2), m_iconPixmap);

    // With a height of 34, a cap height of 10 and an x-height of 7 the baseline is 17 + 17 / 4 =
    // 21.25, midway between 22, which centres capitals, and 20.5, which centres small letters.
    const QFontMetricsF metrics(font());
    const QString label = metrics.elidedText(text(), Qt::ElideRight, w - kLabelLeft - kLabelRight);
    // Centres capitals and lower-case letters alike.
    const double baseline = h / 2.0 + (metrics.capHeight() + metrics.xHeight()) / 4.0;
    painter.setFont(font());
    painter.setPen(itemColor());
    painter.drawText(QPointF(kLabelLeft, baseline), label);
}

void MenuItemButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // Also arrives when the menu itself is enabled or disabled.
    if (event->type() == QEvent::EnabledChange) {
        renderIcon();
        update();
    }
}

void MenuItemButton::renderIcon()
{
    m_iconPixmap = m_iconPath.isEmpty() ? QPixmap()
                                        : icons::pixmap(m_iconPath, itemColor(),
                                                        QSize(kMenuItemButtonIconSide, kMenuItemButtonIconSide));
}

} // namespace xui
