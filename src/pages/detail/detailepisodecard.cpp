/*
 * Shows one episode as a clickable card: a still with code badge and playing mark, beside a title,
 * a meta line and a plot. The constructor builds the children, fills them through applyTexts and
 * takes the still from the image cache, or shows a placeholder until the service reports the
 * picture. The full texts are kept in members, and the labels hold cuts of them that are made
 * again when the width changes or, for the title, the progress chip. The frame is painted from the
 * playing, pressed and hovered flags, so a change of these asks for a repaint.
 */
#include "pages/detail/detailepisodecard.h"

#include <cmath>

#include <QEnterEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "pages/detail/detailtext.h"
#include "theme/shadow.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/badge.h"
#include "xui/nowplayingindicator.h"
#include "xui/ownerpaint.h"
#include "xui/plaintooltip.h"
#include "xui/text.h"
#include "xui/watchprogresschip.h"

namespace xui {

namespace {

// The still's 90 px with the 12 px margin above and below it.
constexpr int kHeight = 114;
// Left margin 12, still 160, spacing 12 and right margin 12: at this width nothing is left for the
// text column.
constexpr int kMinimumWidth = 196;
constexpr int kMargin = 12;
constexpr int kSpacing = 12;
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 90;
constexpr int kThumbRadius = 8;
constexpr int kBadgeInset = 6;
constexpr int kColumnSpacing = 4;
constexpr int kPlotExtra = 4;
// Margins, still and spacing take 196 px; the texts keep 12 px more clear.
constexpr int kTextReserve = 208;
constexpr int kChipInset = 12;
constexpr int kChipGap = 8;
constexpr int kPlaceholderIcon = 24;
constexpr int kCardRadius = 12;
// After a click has run the handler, further clicks are ignored for this long.
constexpr int kClickGuardMs = 1000;

// The still of a card without a picture, in the theme's colours: drawn once
// for each theme and pixel ratio and shared by every card, since a series has
// its cards by the hundred and each takes it again on a switch. Its fill is
// the card's hover colour, so a line in the border colour keeps its shape on
// a hovered card.
QPixmap placeholderStill(qreal ratio)
{
    const theme::Theme *t = theme::current();
    // The key names everything that varies in the drawing, so a theme switch finds or makes
    // another entry and none ever goes stale. A further theme colour used below has to join the
    // key.
    const QString key = QLatin1String(t->mutedBg) + u' ' + QLatin1String(t->border) + u' ' + QLatin1String(t->textMuted)
                        + u' ' + QString::number(ratio);
    static QHash<QString, QPixmap> drawn;
    const auto found = drawn.constFind(key);
    if (found != drawn.constEnd())
        return found.value();
    // At a ratio of 1.5 the pixmap has 240 by 135 device pixels, while the painter goes on working
    // in logical units of 160 by 90.
    QPixmap pixmap(qRound(kThumbWidth * ratio), qRound(kThumbHeight * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // Has a block of its own, so that painting has ended before the pixmap is stored and
        // returned.
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromString(QLatin1String(t->mutedBg)));
        painter.drawRoundedRect(QRectF(0, 0, kThumbWidth, kThumbHeight), kThumbRadius, kThumbRadius);
        painter.setPen(QPen(QColor::fromString(QLatin1String(t->border)), 1.0));
        painter.setBrush(Qt::NoBrush);
        // The inset of half a pixel puts the 1 px line on whole pixels instead of spreading it
        // over two. The radius shrinks by the same half, which keeps the line's corners parallel
        // to those of the fill.
        painter.drawRoundedRect(QRectF(0.5, 0.5, kThumbWidth - 1, kThumbHeight - 1), kThumbRadius - 0.5,
                                kThumbRadius - 0.5);
        ownerpaint::icon(painter, QStringLiteral(":/icons/image-off.svg"),
                         QColor::fromString(QLatin1String(t->textMuted)), kPlaceholderIcon,
                         QRect(0, 0, kThumbWidth, kThumbHeight));
    }
    drawn.insert(key, pixmap);
    return pixmap;
}

} // namespace

DetailEpisodeCard::DetailEpisodeCard(const xtreamcodes::Episode &episode, const QString &fallbackImageUrl,
                                     QWidget *parent)
    : QFrame(parent)
    , m_episode(episode)
{
    setObjectName(QStringLiteral("DetailEpisodeCard"));
    // A missing id is kept as 0, so 0 does not identify an episode.
    m_episodeId = episode.id.value_or(0);
    setFixedHeight(kHeight);
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);

    m_clickGuardTimer = new QTimer(this);
    m_clickGuardTimer->setObjectName(QStringLiteral("clickGuardTimer"));
    m_clickGuardTimer->setSingleShot(true);
    m_clickGuardTimer->setTimerType(Qt::PreciseTimer);
    m_clickGuardTimer->setInterval(kClickGuardMs);
    connect(m_clickGuardTimer, &QTimer::timeout, this, [this] { m_clickGuard = false; });

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(kSpacing);

    m_thumbnail = new QLabel(this);
    m_thumbnail->setFixedSize(kThumbWidth, kThumbHeight);
    m_thumbnail->setAlignment(Qt::AlignCenter);
    // Presses on the still and its children fall through to the card, whose own mouse handlers
    // make the click. The text column is set up the same way.
    m_thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_thumbnail, 0, Qt::AlignVCenter);

    // Badge and playing mark are children of the still and sit in no layout; their places and
    // sizes are set by hand.
    m_codeBadge = new Badge(QString(), Badge::AccentSolid, m_thumbnail);
    m_codeBadge->setFont(typography::captionBold());
    m_codeBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_codeBadge->move(kBadgeInset, kBadgeInset);
    m_codeBadge->hide();

    m_playingIndicator = new NowPlayingIndicator(m_thumbnail);
    // Sized first, because the position below is worked out from its width and height: its right
    // and bottom edges lie 6 px inside the still.
    m_playingIndicator->resize(m_playingIndicator->sizeHint());
    m_playingIndicator->move(kThumbWidth - kBadgeInset - m_playingIndicator->width(),
                             kThumbHeight - kBadgeInset - m_playingIndicator->height());
    m_playingIndicator->hide();

    auto *column = new QWidget(this);
    column->setFixedHeight(kThumbHeight);
    column->setMinimumWidth(0);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(kColumnSpacing);

    m_titleLabel = new Text(QString(), Text::Label, column);
    m_metaLabel = new Text(QString(), Text::Caption, Text::Tertiary, column);
    m_plotLabel = new Text(QString(), Text::Caption, Text::Tertiary, column);
    for (Text *label : {m_titleLabel, m_metaLabel, m_plotLabel}) {
        // A series has its cards by the hundred: the texts paint in the theme
        // in force and the card's repaint on a switch reaches them, so a
        // switch styles none of them again.
        label->leaveAppearanceToOwner();
        // Titles and plots come from the provider: never read them as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setWordWrap(false);
        // Ignored keeps the text's own width out of the layout. Otherwise a long title would ask
        // for more room, and the cut would depend on a width that the text itself had driven.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    // Fixed room for the two lines elidePlot produces at most, plus a little extra.
    m_plotLabel->setFixedHeight(2 * QFontMetrics(m_plotLabel->font()).lineSpacing() + kPlotExtra);

    columnLayout->addWidget(m_titleLabel);
    columnLayout->addStretch(1);
    columnLayout->addWidget(m_metaLabel);
    columnLayout->addStretch(1);
    columnLayout->addWidget(m_plotLabel);
    row->addWidget(column, 1, Qt::AlignVCenter);

    // Needs all labels and the badge in place. The card has not been laid out yet, so the cuts
    // made here are provisional and resizeEvent makes them again.
    applyTexts();

    const QString still = episode.info.movie_image.value_or(QString());
    // The fallback picture also steps in when the episode's own address is present but empty.
    const QString url = still.isEmpty() ? fallbackImageUrl : still;
    if (url.isEmpty()) {
        showPlaceholderThumbnail();
    } else {
        m_thumbnailUrl = url;
        imagecache::Service *service = imagecache::Service::instance();
        const QImage cached = service->cachedImage(url, imagecache::Kind::Thumb);
        if (!cached.isNull()) {
            applyThumbnail(cached);
        } else {
            showPlaceholderThumbnail();
            // Connected before the fetch, so the answer cannot be missed. Being queued, the slot
            // runs from the event loop and never inside the service's emit; the address is
            // captured to tell this card's request from others.
            m_imageConnection = connect(
                service, &imagecache::Service::imageReady, this,
                [this, url](const QString &readyUrl, const QImage &) { onImageReady(url, readyUrl); },
                Qt::QueuedConnection);
            service->fetch(url, imagecache::Kind::Thumb);
        }
    }

    theme::onAppearanceChanged(this, [this] {
        // A loaded still does not depend on the theme; only the placeholder is drawn in its
        // colours and has to be swapped.
        if (!m_thumbnailLoaded)
            showPlaceholderThumbnail();
        update();
    });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    update();
}

DetailEpisodeCard::~DetailEpisodeCard()
{
    // Unset when no fetch was needed, or when onImageReady has already ended the connection.
    if (m_imageConnection)
        disconnect(m_imageConnection);
}

void DetailEpisodeCard::setOnClicked(std::function<void()> handler)
{
    m_onClicked = std::move(handler);
}

// While playing is false, active changes nothing that can be seen: the mark is hidden, and
// paintEvent chooses the accent colours by m_playing alone.
void DetailEpisodeCard::setPlaying(bool playing, bool active)
{
    if (playing == m_playing && active == m_playingActive)
        return;
    m_playing = playing;
    m_playingActive = active;
    if (playing) {
        m_playingIndicator->setActive(active);
        m_playingIndicator->show();
        m_playingIndicator->raise();
    } else {
        m_playingIndicator->hide();
    }
    update();
}

void DetailEpisodeCard::setWatchProgress(qint64 positionSecs, qint64 durationSecs)
{
    // A position or duration of zero or less counts as no progress. The chip is made only when
    // first needed and is then kept hidden, not deleted, so a card that never had progress carries
    // none.
    if (positionSecs > 0 && durationSecs > 0) {
        if (!m_progressChip)
            m_progressChip = new WatchProgressChip(this);
        m_progressChip->setProgress(positionSecs, durationSecs);
        // Comes after setProgress, because the place is worked out from the chip's current width.
        placeProgressChip();
        m_progressChip->show();
        m_progressChip->raise();
    } else if (m_progressChip) {
        m_progressChip->hide();
    }
    // The chip takes its room from the title.
    elideTitle(width());
}

void DetailEpisodeCard::relayoutText(int width)
{
    // A width of zero or less stands for the card's own, so relayoutText(0) cuts for the present
    // size.
    const int w = width > 0 ? width : this->width();
    if (w <= 0)
        return;
    elideTexts(w);
}

void DetailEpisodeCard::retranslate()
{
    applyTexts();
}

QSize DetailEpisodeCard::sizeHint() const
{
    // Asks for no width of its own: the expanding policy takes what the layout offers, and
    // minimumSizeHint names the lower bound.
    return QSize(0, kHeight);
}

QSize DetailEpisodeCard::minimumSizeHint() const
{
    return QSize(kMinimumWidth, kHeight);
}

void DetailEpisodeCard::applyTexts()
{
    const std::optional<int> number = m_episode.episode_num;
    // Only a number above 0 makes a numbered title; for 0 or less the untitled text is used,
    // although the badge below appears for any number present.
    const QString fallbackTitle = number && *number > 0 ? detail::episodeLabel(*number) : detail::untitledText();
    // The fallback replaces a missing title only; one that is present but empty stays empty.
    m_titleText = m_episode.title ? *m_episode.title : fallbackTitle;
    m_titleLabel->setText(m_titleText);
    m_titleLabel->setToolTip(plainToolTip(m_titleText));

    if (number) {
        m_codeBadge->setText(detail::episodeCode(*number));
        // No layout looks after the badge, so its size has to be fitted again after each new text.
        m_codeBadge->adjustSize();
        m_codeBadge->show();
        m_codeBadge->raise();
    } else {
        m_codeBadge->hide();
    }

    m_metaText = detail::episodeMetaLine(m_episode);
    // The full text goes in first, since elideMeta leaves the label untouched when there is no
    // room.
    m_metaLabel->setText(m_metaText);
    m_metaLabel->setVisible(!m_metaText.isEmpty());
    m_metaLabel->setToolTip(m_metaText.isEmpty() ? QString() : plainToolTip(m_metaText));

    m_plotText = m_episode.info.plot.value_or(QString());
    if (!m_plotText.isEmpty()) {
        m_plotLabel->setText(m_plotText);
        m_plotLabel->setToolTip(plainToolTip(m_plotText));
        m_plotLabel->show();
    } else {
        m_plotLabel->clear();
        m_plotLabel->setToolTip(QString());
        // Hidden, the label gives its fixed height back to the column, and the stretches spread
        // title and meta line over it.
        m_plotLabel->hide();
    }
    // The labels have just been given full texts again, so the cuts must be repeated even though
    // the width is the same.
    elideTexts(width());
}

void DetailEpisodeCard::elideTexts(int width)
{
    elideTitle(width);
    elidePlot(width);
    elideMeta(width);
}

// Asks the chip for isHidden and not isVisible: a chip that has been shown on a card not yet on
// screen is not visible, but its room must be kept all the same.
void DetailEpisodeCard::elideTitle(int width)
{
    // The chip takes its room from the title's box, not only from its text: a
    // right-to-left title lines up at the box's right end, which would lie
    // under the chip.
    const int chipRoom = m_progressChip && !m_progressChip->isHidden() ? m_progressChip->width() + kChipGap : 0;
    // Done before the return for an empty title, so the margin is right in that case too.
    if (m_titleLabel->contentsMargins().right() != chipRoom)
        m_titleLabel->setContentsMargins(0, 0, chipRoom, 0);
    if (m_titleText.isEmpty())
        return;
    const int w = width > 0 ? width : this->width();
    // With a card of 500 px and a chip of 60 px: 500 - 208 leaves 292, and the chip's 60 + 8
    // brings that down to 224.
    int available = qMax(w - kTextReserve, 0);
    available -= chipRoom;
    const QFontMetrics metrics(m_titleLabel->font());
    // Cuts from the stored full title and not from the label's text, so a card that grows wider
    // gets its words back.
    m_titleLabel->setText(metrics.elidedText(m_titleText, Qt::ElideRight, qMax(available, 0)));
}

void DetailEpisodeCard::elideMeta(int width)
{
    // Without room the label keeps its last text, unlike the title, which is then cut for a width
    // of 0.
    const int w = width > 0 ? width : this->width();
    if (m_metaText.isEmpty() || w - kTextReserve <= 0)
        return;
    const QFontMetrics metrics(m_metaLabel->font());
    m_metaLabel->setText(metrics.elidedText(m_metaText, Qt::ElideRight, w - kTextReserve));
}

void DetailEpisodeCard::elidePlot(int width)
{
    if (m_plotText.isEmpty())
        return;
    const int available = (width > 0 ? width : this->width()) - kTextReserve;
    if (available <= 0)
        return;
    // The first laid-out line whole, then everything else on a second line,
    // elided: a plot of one or two lines shows in full.
    m_plotLabel->setText(shadow::elideLines(m_plotText, m_plotLabel->font(), available, 1));
}

void DetailEpisodeCard::placeProgressChip()
{
    // Keeps the chip 12 px from the top and right edges. No layout holds it, so this has to run
    // whenever the width of the card or the chip changes.
    if (m_progressChip)
        m_progressChip->move(width() - m_progressChip->width() - kChipInset, kChipInset);
}

void DetailEpisodeCard::showPlaceholderThumbnail()
{
    m_thumbnailLoaded = false;
    // Takes back the mediaText colour that applyThumbnail sets for a mark lying on a picture.
    m_playingIndicator->setColor(QColor());
    m_thumbnail->setPixmap(placeholderStill(devicePixelRatioF()));
}

void DetailEpisodeCard::applyThumbnail(const QImage &image)
{
    if (image.isNull()) {
        showPlaceholderThumbnail();
        return;
    }
    m_thumbnailLoaded = true;
    m_playingIndicator->setColor(QColor::fromString(QLatin1String(theme::current()->mediaText)));
    m_thumbnail->setPixmap(shadow::roundedImage(image, kThumbWidth, kThumbHeight, kThumbRadius, devicePixelRatioF()));
}

void DetailEpisodeCard::onImageReady(const QString &requestedUrl, const QString &url)
{
    // The service's signal reports other cards' pictures as well, so the address is compared with
    // the one asked for and with the one the card holds now.
    if (url != requestedUrl || requestedUrl != m_thumbnailUrl)
        return;
    // The cache's own copy: the one every view of this picture shares.
    const QImage image = imagecache::Service::instance()->cachedImage(requestedUrl, imagecache::Kind::Thumb);
    // The connection is kept in this case, so a later report for the same address can still
    // deliver the still.
    if (image.isNull())
        return;
    applyThumbnail(image);
    disconnect(m_imageConnection);
    // Cleared so that the destructor's test finds nothing left to disconnect.
    m_imageConnection = QMetaObject::Connection();
}

void DetailEpisodeCard::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();
    QColor fill;
    QColor border;
    // Playing outranks the mouse states: such a card keeps its accent colours while hovered or
    // pressed. Among the others, pressed wins over hovered.
    if (m_playing) {
        const theme::Accent accent = t->accent(theme::currentScheme());
        fill = theme::parseColor(accent.subtle);
        border = theme::parseColor(accent.base);
    } else {
        fill = theme::parseColor(m_pressed ? t->ghostPressedBg : m_hovered ? t->mutedBg : t->cardBg);
        border = theme::parseColor(t->border);
    }
    const QRectF shape(0.5, 0.5, width() - 1, height() - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, kCardRadius, kCardRadius);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(shape, kCardRadius, kCardRadius);
}

void DetailEpisodeCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QFrame::mousePressEvent(event);
}

void DetailEpisodeCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Requires that the press began on this card and was not dropped by leaveEvent in between.
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        update();
        // Releasing outside the card's rectangle abandons the click and leaves the guard unset.
        if (rect().contains(event->position().toPoint()) && m_onClicked && !m_clickGuard) {
            // The guard is armed before the action runs, because the card may be gone afterwards
            // and because an action that runs its own event loop could let a second click in.
            m_clickGuard = true;
            m_clickGuardTimer->start();
            // The action may replace itself or end the card (a new series
            // clears its cards): run a copy and touch nothing afterwards then.
            const QPointer<DetailEpisodeCard> alive(this);
            const std::function<void()> action = m_onClicked;
            action();
            // With the card gone, the call to the base class below must be skipped as well, as it
            // would use the deleted object.
            if (!alive)
                return;
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void DetailEpisodeCard::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void DetailEpisodeCard::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // Dropping the press here means that a release arriving later does not count as a click.
    m_pressed = false;
    update();
    QFrame::leaveEvent(event);
}

void DetailEpisodeCard::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Works from the stored full texts, so shrinking and growing again loses nothing.
    elideTexts(width());
    placeProgressChip();
}

} // namespace xui
