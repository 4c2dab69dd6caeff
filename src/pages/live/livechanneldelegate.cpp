/*
 * Paints a channel row and keeps the moving part of the playing one going. paint gathers the
 * theme, the accent and whether the row is the active stream into a RowPaint, then runs the steps
 * from the background up; the state indicator comes before the texts because it returns the width
 * they must give up. setActiveStream and setPressedRow store what the next paint reads and request
 * a repaint. While the state is one that moves, a timer repeats that request and a clock gives
 * each frame its position. Painted marker dots and their tool tips share markersFor, so both use
 * the same rectangles.
 */
#include "pages/live/livechanneldelegate.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QDateTime>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QTextDocument>
#include <QToolTip>

#include "theme/icons.h"
#include "theme/shadow.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/nowplayingindicator.h"

namespace xui {

namespace {

constexpr int kLogoBox = 36;
constexpr int kLogoSide = 26;
constexpr int kIndicatorSide = 18;
// In a row 300 px wide the texts run from 65 to 287; with an indicator they end at 257, and its
// box covers 269 to 287.
constexpr int kIndicatorReserve = 30;
constexpr int kLiveChannelDelegateTextLeft = 65;
constexpr int kTextInset = 78;
constexpr double kTwoPi = 6.283185307179586;

QColor liveChannelDelegateColour(const char *text)
{
    return theme::parseColor(text);
}

QColor liveChannelDelegateWithAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The first liveChannelDelegateColour that parses, for the washes whose texts a theme may leave blank.
QColor washColour(const char *preferred, const char *fallback)
{
    const QColor first = liveChannelDelegateColour(preferred);
    return first.isValid() ? first : liveChannelDelegateColour(fallback);
}

QLinearGradient verticalFade(const QRectF &rect, const QColor &c, int peakAlpha)
{
    // The gradient is placed in the coordinates of rect, so the brush suits just the shape it was
    // made from. Both ends keep the colour and drop the alpha to 0, which makes it fade out
    // without shifting in hue.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, liveChannelDelegateWithAlpha(c, 0));
    gradient.setColorAt(0.5, liveChannelDelegateWithAlpha(c, peakAlpha));
    gradient.setColorAt(1.0, liveChannelDelegateWithAlpha(c, 0));
    return gradient;
}

} // namespace

LiveChannelDelegate::LiveChannelDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // scaledLogo counts its costs in KiB, so the limit must be in the same unit.
    m_logoCache.setMaxCost(kLogoCacheKiB);
}

QSize LiveChannelDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(0, kRowHeight);
}

QPixmap LiveChannelDelegate::scaledLogo(const QImage &image, const QString &key) const
{
    // A logo without a key is scaled anew each time, as all such logos would otherwise share one
    // entry. A hit is returned without looking at image, so a changed logo needs a new key.
    if (!key.isEmpty()) {
        if (const QPixmap *hit = m_logoCache.object(key))
            return *hit;
    }
    const QPixmap scaled =
        QPixmap::fromImage(image.scaled(QSize(kLogoSide, kLogoSide), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (!key.isEmpty()) {
        // A 26 by 26 logo of 32 bits has 676 pixels and 2704 bytes, which costs 2 KiB. Below 2048
        // bytes the cost is 1, so that no entry counts as free.
        qint64 cost = qint64(scaled.width()) * scaled.height();
        if (scaled.depth() > 15)
            cost = cost * scaled.depth() / 8;
        cost = cost >= 2048 ? cost / 1024 : 1;
        // The cache owns the new pixmap and may drop it when others need the room, so callers get
        // a value and not a pointer into the cache.
        m_logoCache.insert(key, new QPixmap(scaled), qsizetype(cost));
    }
    return scaled;
}

// What every step of painting a row reads.
struct LiveChannelDelegate::RowPaint {
    QPainter *painter;
    // A reference, so a RowPaint must not outlive the paint call that built it.
    const QModelIndex &index;
    QRect rect;
    const theme::Theme *theme;
    theme::Accent accent;
    QColor accentBase;
    bool active;
};

void LiveChannelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QPainter::RenderHints hints = painter->renderHints();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);

    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    const int streamId = index.data(StreamIdRole).toInt();
    // Filled by position: the values must follow the order of the fields. A row without a stream
    // id reads 0, which the test for a positive active id keeps from matching, as it does the -1
    // set by clearActiveStream.
    const RowPaint row{painter,
                       index,
                       option.rect,
                       t,
                       accent,
                       liveChannelDelegateColour(accent.base),
                       m_activeStreamId > 0 && streamId == m_activeStreamId};
    paintBackground(row, option);
    paintLogo(row);
    const int reserve = paintStateIndicator(row);
    paintTexts(row, reserve);
    paintDivider(row);

    painter->restore();
    painter->setRenderHints(hints);
}

// The active row's accent, or one wash for selection, press or hover.
void LiveChannelDelegate::paintBackground(const RowPaint &row, const QStyleOptionViewItem &option) const
{
    QPainter *painter = row.painter;
    const theme::Theme *t = row.theme;
    const theme::Accent &accent = row.accent;
    const QColor &accentBase = row.accentBase;
    const int L = row.rect.left();
    const int T = row.rect.top();
    const int W = row.rect.width();
    const int H = row.rect.height();
    // One pixel is left free above and below, so the backgrounds of adjoining rows stay 2 px
    // apart.
    const QRectF background(L, T + 1, W, H - 2);
    if (row.active) {
        if (m_overlayStyle) {
            const QColor faint = liveChannelDelegateColour(t->overlayHoverFaint);
            if (faint.isValid()) {
                painter->setBrush(faint);
                painter->drawRoundedRect(background, 8, 8);
            }
            painter->setBrush(liveChannelDelegateWithAlpha(accentBase, 48));
            painter->drawRoundedRect(background, 8, 8);
        } else if (theme::mode() == 1) {
            // Mode 1 lays the accent wash over a mutedBg layer; other modes use the soft accent by
            // itself.
            painter->setBrush(liveChannelDelegateColour(t->mutedBg));
            painter->drawRoundedRect(background, 8, 8);
            painter->setBrush(liveChannelDelegateWithAlpha(accentBase, 48));
            painter->drawRoundedRect(background, 8, 8);
        } else {
            painter->setBrush(liveChannelDelegateWithAlpha(liveChannelDelegateColour(accent.soft), 34));
            painter->drawRoundedRect(background, 8, 8);
        }
        // 0.175 + 0.65 + 0.175 makes the whole, so the bar is centred: in a 62 px row the
        // background is 60 high and the bar 39, starting 10.5 below its top.
        const QRectF bar(L + 1, T + 1 + 0.175 * (H - 2), 2, 0.65 * (H - 2));
        painter->setBrush(verticalFade(bar, accentBase, 110));
        painter->drawRect(bar);
    } else {
        // The states do not add up: a selected row shows neither press nor hover, and a pressed
        // one no hover. At 0 no wash is drawn.
        int washAlpha = 0;
        if (option.state.testFlag(QStyle::State_Selected))
            washAlpha = 28;
        else if (row.index.row() == m_pressedRow)
            washAlpha = 36;
        else if (option.state.testFlag(QStyle::State_MouseOver))
            washAlpha = 14;
        if (washAlpha > 0) {
            const QColor wash = m_overlayStyle ? washColour(t->overlayHover, t->overlayPressed)
                                               : washColour(t->hoverOverlay, t->pressedOverlay);
            painter->setBrush(liveChannelDelegateWithAlpha(wash, washAlpha));
            painter->drawRoundedRect(background, 8, 8);
        }
    }
}

// The logo, clipped round, or the television placeholder; the favourite's heart
// and the row's marker dots.
void LiveChannelDelegate::paintLogo(const RowPaint &row) const
{
    QPainter *painter = row.painter;
    const theme::Theme *t = row.theme;
    const int L = row.rect.left();
    const int T = row.rect.top();
    const int H = row.rect.height();
    const int logoTop = T + (H - kLogoBox) / 2;
    const QVariant logoValue = row.index.data(LogoImageRole);
    const QImage logo = logoValue.canConvert<QImage>() ? logoValue.value<QImage>() : QImage();
    if (logo.isNull()) {
        const QColor tint = liveChannelDelegateColour(m_overlayStyle ? t->playerIconActive : t->textMuted);
        painter->drawPixmap(QRect(L + 21, logoTop + 9, 18, 18),
                            icons::pixmap(QStringLiteral(":/icons/tv.svg"), tint, QSize(18, 18)));
    } else {
        const QPixmap pixmap = scaledLogo(logo, row.index.data(LogoKeyRole).toString());
        QRect target(QPoint(0, 0), pixmap.deviceIndependentSize().toSize());
        // The logo keeps its proportions, so it may fall short of the 26 px square one way: 200 by
        // 100 becomes 26 by 13 and is centred in it.
        target.moveCenter(QRect(L + 17, logoTop + 5, kLogoSide, kLogoSide).center());
        // The save and restore confine the clip to the logo; the heart drawn later starts 5 px
        // left of the circle and would be cut off.
        painter->save();
        QPainterPath circle;
        circle.addEllipse(QRectF(L + 12, logoTop, kLogoBox, kLogoBox));
        painter->setClipPath(circle);
        painter->drawPixmap(target, pixmap);
        painter->restore();
    }

    if (row.index.data(FavoriteRole).toBool())
        painter->drawPixmap(QRectF(L + 7, logoTop - 2, 11, 11), icons::heartFilledPixmap(QSize(11, 11)), QRectF());

    for (const MarkerDot &dot : markersFor(row.index, row.rect, false)) {
        painter->save();
        painter->setPen(Qt::NoPen);
        QColor c = dot.color;
        c.setAlphaF(c.alphaF() * 0.85f);
        painter->setBrush(c);
        painter->drawEllipse(dot.rect);
        painter->restore();
    }
}

// The playing row's state at its right end; the width it takes from the texts.
int LiveChannelDelegate::paintStateIndicator(const RowPaint &row) const
{
    if (!row.active || m_activeState == None)
        return 0;
    QPainter *painter = row.painter;
    const theme::Theme *t = row.theme;
    const QColor &accentBase = row.accentBase;
    const int R = row.rect.right();
    const int T = row.rect.top();
    const int H = row.rect.height();
    const QRect box(R - 30, T + (H - kIndicatorSide) / 2, kIndicatorSide, kIndicatorSide);
    // -1 stands for a clock not yet started, which puts the moving states at their first position.
    const qint64 elapsed = m_animationClock.isValid() ? m_animationClock.elapsed() : -1;
    switch (m_activeState) {
    case Playing: {
        // One cycle takes 1200 ms: 300 ms in, the phase is a quarter turn, about 1.57.
        const double phase = elapsed < 0 ? 0.0 : double(elapsed % 1200) * kTwoPi / 1200.0;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        NowPlayingIndicator::paintBars(painter, QRectF(box.left() + 2, box.top() + 4, 14, 10), accentBase, phase);
        painter->restore();
        break;
    }
    case Connecting:
    case Buffering: {
        const double angle = elapsed < 0 ? 0.0 : double(elapsed % 1100) * 360.0 / 1100.0;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        // The 2 px pen reaches 1 px beyond the ring's line, so the inset keeps the stroke within
        // the box.
        const QRectF ring = QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5);
        QPen pen(liveChannelDelegateWithAlpha(accentBase, 60), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pen);
        painter->drawEllipse(ring);
        pen.setColor(accentBase);
        painter->setPen(pen);
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. 1440 is
        // therefore twelve o'clock, and the span of -1440 a clockwise quarter. Taking the angle
        // off turns the arc clockwise: at 275 of 1100 ms it is 90 degrees, so the arc starts at 0,
        // three o'clock.
        painter->drawArc(ring, 1440 + int(std::trunc(-angle * 16)), -1440);
        painter->restore();
        break;
    }
    case Paused:
        painter->drawPixmap(box, icons::pixmap(QStringLiteral(":/icons/vidstack/pause.svg"), accentBase,
                                               QSize(kIndicatorSide, kIndicatorSide)));
        break;
    case Stopped:
        painter->drawPixmap(box, icons::pixmap(QStringLiteral(":/icons/vidstack/stop.svg"), accentBase,
                                               QSize(kIndicatorSide, kIndicatorSide)));
        break;
    case Error:
        painter->drawPixmap(box, icons::pixmap(QStringLiteral(":/icons/circle-alert.svg"),
                                               liveChannelDelegateColour(t->errorText),
                                               QSize(kIndicatorSide, kIndicatorSide)));
        break;
    // A state not listed above draws nothing but still takes the reserve.
    default: break;
    }
    return kIndicatorReserve;
}

// The name, and the programme on air with its progress.
void LiveChannelDelegate::paintTexts(const RowPaint &row, int reserve) const
{
    QPainter *painter = row.painter;
    const theme::Theme *t = row.theme;
    const QColor &accentBase = row.accentBase;
    const int L = row.rect.left();
    const int T = row.rect.top();
    const int W = row.rect.width();
    const int H = row.rect.height();
    const int X = L + kLiveChannelDelegateTextLeft;
    const int tw = std::max(0, W - kTextInset - reserve);
    const QString name = row.index.data(Qt::DisplayRole).toString();
    const bool hasNow = row.index.data(HasNowRole).toBool();
    painter->setFont(typography::bodyStrong());
    painter->setPen(liveChannelDelegateColour(m_overlayStyle ? t->overlayText : t->textPrimary));
    // Without a programme the name is centred in the full height; with one it moves up to leave
    // room for the title at 30 and the bar at 49.
    if (!hasNow) {
        const QString elided = shadow::elideRow(painter->fontMetrics(), name, Qt::ElideRight, tw);
        painter->drawText(QRect(X, T, tw, H), Qt::AlignLeft | Qt::AlignVCenter, elided);
    } else {
        const QString elided = shadow::elideRow(painter->fontMetrics(), name, Qt::ElideRight, tw);
        painter->drawText(QRect(X, T + 8, tw, 22), Qt::AlignLeft | Qt::AlignVCenter, elided);
        const QString title = row.index.data(NowTitleRole).toString();
        const qint64 start = row.index.data(NowStartRole).toLongLong();
        const qint64 stop = row.index.data(NowStopRole).toLongLong();
        painter->setFont(typography::caption());
        painter->setPen(liveChannelDelegateColour(m_overlayStyle ? t->overlayTextSecondary : t->textTertiary));
        // When the start or title is missing, the second line and the bar are left out, yet the
        // name keeps its upper place.
        if (start > 0 && !title.isEmpty()) {
            painter->drawText(QRect(X, T + 30, tw, 14), Qt::AlignLeft | Qt::AlignVCenter,
                              shadow::elideRow(painter->fontMetrics(), title, Qt::ElideRight, tw));
            // This also keeps the division below from a zero length; a missing stop reads 0 and
            // gets no bar.
            if (start < stop) {
                const qint64 now = QDateTime::currentSecsSinceEpoch();
                // The clock is held between start and stop. For 1000 to 4600 at 1900 the fraction
                // is 900 / 3600 = 0.25; before the start it is 0, after the stop 1.
                const double fraction = double(std::max<qint64>(0, std::min(stop, now) - start)) / double(stop - start);
                painter->setPen(Qt::NoPen);
                painter->setBrush(liveChannelDelegateColour(m_overlayStyle ? t->sliderTrack : t->progressTrack));
                // The bar ignores the reserve: it keeps its length while the texts above it
                // shorten for the indicator.
                painter->drawRoundedRect(QRectF(X, T + 49, W - kTextInset, 3), 1.5, 1.5);
                if (fraction > 0) {
                    painter->setBrush(liveChannelDelegateWithAlpha(accentBase, 200));
                    painter->drawRoundedRect(QRectF(X, T + 49, fraction * (W - kTextInset), 3), 1.5, 1.5);
                }
            }
        }
    }
}

// The hairline between logo and text.
void LiveChannelDelegate::paintDivider(const RowPaint &row) const
{
    QPainter *painter = row.painter;
    const theme::Theme *t = row.theme;
    const int L = row.rect.left();
    const int T = row.rect.top();
    const int H = row.rect.height();
    // Stands between the logo circle's right edge at 48 and the texts at 65.
    const QRectF divider(L + 52.5, T + (H - 24) / 2.0, 1, 24);
    painter->setPen(Qt::NoPen);
    painter->setBrush(
        verticalFade(divider, liveChannelDelegateColour(m_overlayStyle ? t->overlayBorder : t->borderStrong), 120));
    painter->drawRect(divider);
}

QList<LiveChannelDelegate::MarkerDot> LiveChannelDelegate::markersFor(const QModelIndex &index, const QRect &rowRect,
                                                                      bool withToolTips) const
{
    QList<MarkerDot> markers;
    if (index.data(DirectSourceRole).toBool()) {
        MarkerDot dot;
        dot.color = liveChannelDelegateColour(theme::current()->info);
        if (withToolTips)
            dot.toolTip = tr("Direct source (external link)");
        markers.append(dot);
    }
    // The dots are placed once their count is known, so that they end at the same spot however
    // many there are: the last begins 15 px before right().
    const int n = int(markers.size());
    for (int i = 0; i < n; ++i)
        markers[i].rect = QRectF(rowRect.right() - 12 * n - 3 + 12 * i, rowRect.top() + 8, 8, 8);
    return markers;
}

bool LiveChannelDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip) {
        const QPointF position = event->pos();
        for (const MarkerDot &dot : markersFor(index, option.rect, true)) {
            if (dot.rect.contains(position)) {
                // A tool tip reads markup-like text as rich text; such a text goes
                // escaped inside markup, so it shows exactly as written. Escaping
                // plain text would show an "&" as "&amp;".
                const QString text =
                    Qt::mightBeRichText(dot.toolTip)
                        ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(dot.toolTip.toHtmlEscaped())
                        : dot.toolTip;
                QToolTip::showText(event->globalPos(), text, view);
                return true;
            }
        }
        // Off the dots an earlier tip is closed, and the base class may then show the index's own
        // Qt::ToolTipRole text.
        QToolTip::hideText();
    }
    return QAbstractItemDelegate::helpEvent(event, view, option, index);
}

void LiveChannelDelegate::setPressedRow(int row)
{
    if (row == m_pressedRow)
        return;
    m_pressedRow = row;
    repaintView();
}

void LiveChannelDelegate::setActiveStream(int streamId, int state)
{
    if (streamId == m_activeStreamId && state == m_activeState) {
        // Nothing has changed to repaint, but the timer is brought in line with the state again.
        updateAnimation();
        return;
    }
    m_activeStreamId = streamId;
    m_activeState = state;
    updateAnimation();
    repaintView();
}

void LiveChannelDelegate::clearActiveStream()
{
    setActiveStream(-1, None);
}

bool LiveChannelDelegate::shouldAnimate() const
{
    return m_activeStreamId > 0
           && (m_activeState == Connecting || m_activeState == Playing || m_activeState == Buffering);
}

void LiveChannelDelegate::updateAnimation()
{
    if (shouldAnimate()) {
        if (!m_animationTimer) {
            m_animationTimer = new QTimer(this);
            m_animationTimer->setObjectName(QStringLiteral("animationTimer"));
            m_animationTimer->setInterval(kAnimationIntervalMs);
            connect(m_animationTimer, &QTimer::timeout, this, [this] { repaintView(); });
        }
        // Started once and left running when the timer stops, so a repeated call does not throw
        // the animation back to its beginning.
        if (!m_animationClock.isValid())
            m_animationClock.start();
        // Starting a running timer would begin its interval anew, so frequent setActiveStream
        // calls could hold off the next frame.
        if (!m_animationTimer->isActive())
            m_animationTimer->start();
    } else if (m_animationTimer && m_animationTimer->isActive()) {
        m_animationTimer->stop();
    }
}

void LiveChannelDelegate::repaintView() const
{
    // update queues the paint, so several requests before the event loop runs lead to one. Without
    // a view the request is dropped.
    if (m_view && m_view->viewport())
        m_view->viewport()->update();
}

} // namespace xui
