/*
 * Draws one still of a scene sheet and turns a left click on it into a position in milliseconds.
 * The frame, time and failure setters store state and ask for a repaint; paintEvent then builds
 * the picture in layers: background, frame or waiting icon or cross, hover shade, time label.
 * m_hasFrame gates hover, click and the border of an empty cell, while m_failed changes the
 * picture only when there is no frame to draw.
 */
#include "pages/detail/scenecell.h"

#include <algorithm>
#include <cmath>

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

QColor withAlpha(const char *colour, int alpha)
{
    QColor c = theme::parseColor(colour);
    c.setAlpha(alpha);
    return c;
}

} // namespace

SceneCell::SceneCell(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

SceneCell::~SceneCell() = default;

QString SceneCell::timeTextFor(qint64 positionMs)
{
    // Negative positions count as zero. Whole-number division drops fractions of a second: 3725500
    // ms gives 1 hour, (3725 - 3600) / 60 = 2 minutes and 3725 - 62 * 60 = 5 seconds, so 01:02:05.
    const qint64 p = std::max<qint64>(0, positionMs);
    const qint64 hours = p / 3600000;
    const qint64 minutes = (p / 1000 - hours * 3600) / 60;
    const qint64 seconds = p / 1000 - (p / 60000) * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

void SceneCell::setFrame(const QImage &image, qint64 positionMs)
{
    m_frame = image;
    m_positionMs = positionMs;
    // A frame wins over an earlier failure. From here on the cell accepts clicks, hence the hand
    // cursor.
    m_failed = false;
    m_hasFrame = true;
    setCursor(Qt::PointingHandCursor);
    update();
}

void SceneCell::setTimeText(const QString &text)
{
    m_timeText = text;
    update();
}

// Leaves m_hasFrame and the position alone, so a cell that already has a frame stays clickable.
void SceneCell::setFailed()
{
    m_failed = true;
    update();
}

void SceneCell::setActivatedHandler(std::function<void(qint64)> handler)
{
    m_activated = std::move(handler);
}

void SceneCell::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (m_hasFrame) {
        m_hovered = true;
        update();
    }
}

void SceneCell::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hovered) {
        m_hovered = false;
        update();
    }
}

void SceneCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_hasFrame || !m_activated || event->button() != Qt::LeftButton)
        return;
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging off the cell before letting go cancels the click.
    if (!rect().contains(event->position().toPoint()))
        return;
    // The handler may end the dialog; keep a copy in case it goes with it.
    const std::function<void(qint64)> handler = m_activated;
    handler(m_positionMs);
}

void SceneCell::paintEvent(QPaintEvent *)
{
    const theme::Theme *t = theme::current();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 8, 8);
    painter.setClipPath(clip);
    painter.fillRect(rect(), theme::parseColor(t->insetBg));

    const QPointF centre = QRectF(rect()).center();
    if (m_hasFrame && !m_frame.isNull()) {
        // Fills the cell and lets the clip cut the overhang evenly: a 400x200 frame in a 208x117
        // cell becomes 234x117 and starts at x = -13.
        const QImage scaled = m_frame.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(QPointF((width() - scaled.width()) / 2.0, (height() - scaled.height()) / 2.0), scaled);
    } else if (!m_failed) {
        // The icon takes 22 % of the shorter side, within 16 to 30 px: a 208x117 cell gives 26.
        const int side = std::clamp(int(std::lround(std::min(width(), height()) * 0.22)), 16, 30);
        const QPixmap icon =
            icons::pixmap(QStringLiteral(":/icons/image.svg"), theme::parseColor(t->textMuted), QSize(side, side));
        // The pixmap may hold more device pixels than logical ones. The target size is therefore
        // divided by the ratio, while the source rectangle stays in device pixels.
        const QSizeF iconSize = QSizeF(icon.size()) / icon.devicePixelRatio();
        painter.drawPixmap(QRectF(centre - QPointF(iconSize.width() / 2.0, iconSize.height() / 2.0), iconSize), icon,
                           QRectF(icon.rect()));
    } else {
        QPen pen(theme::parseColor(t->textMuted), 2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        const double half = 7.0;
        painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
        painter.drawLine(centre + QPointF(half, -half), centre + QPointF(-half, half));
    }

    if (!m_hasFrame) {
        // The inset colour can be the dialog's own: a hairline keeps the empty cell in view.
        painter.setPen(QPen(theme::parseColor(t->border), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

    if (m_hovered && m_hasFrame) {
        painter.fillRect(rect(), withAlpha(t->playerShadow, 96));
        painter.setPen(QPen(withAlpha(t->playerIcon, 230), 2));
        painter.setBrush(withAlpha(t->playerShadow, 120));
        painter.drawEllipse(centre, 16.0, 16.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(t->playerIcon, 240));
        // Reaches 5 px left and 8 px right, which puts the triangle's centre of mass close to the
        // middle of the circle.
        const QPointF triangle[] = {centre + QPointF(-5, -8), centre + QPointF(8, 0), centre + QPointF(-5, 8)};
        painter.drawPolygon(triangle, 3);
    }

    if (!m_timeText.isEmpty()) {
        const QFont font = typography::caption();
        const QFontMetrics metrics(font);
        // 6 px of padding on either side of the text. The label is painted last, so the hover
        // shade does not dim it.
        const int pillWidth = metrics.horizontalAdvance(m_timeText) + 12;
        const int pillHeight = metrics.height() + 2;
        const QRect pill(6, height() - 6 - pillHeight, pillWidth, pillHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(t->playerShadow, 150));
        painter.drawRoundedRect(pill, 4, 4);
        painter.setFont(font);
        painter.setPen(theme::parseColor(t->overlayText));
        painter.drawText(pill, Qt::AlignCenter, m_timeText);
    }
}

} // namespace xui
