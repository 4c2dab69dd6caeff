/*
 * Draws one catalogue item as a row, either painting it whole or leaving the picture and texts to
 * child labels, and turns clicks into callbacks. Item data enters through setRow, which stores the
 * texts, shows a shared placeholder at once and swaps in the item's picture when the image cache
 * has it. Placeholder and picture both pass through applyPicture, which keeps the pixmap in
 * m_picture so that either mode can show it. elideTexts cuts the texts to the chip's width and
 * must run before paintContent; it skips its work while m_elidedWidth matches, so code that
 * changes the texts or the mode resets that width to -1.
 */
#include "pages/browser/resultchip.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "imagecache/service.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/text.h"

namespace xui {

namespace {

using namespace Qt::StringLiterals;

constexpr int kChipHeight = 64;
constexpr int kInitialWidth = 270;
constexpr int kPictureSize = 48;
constexpr int kLogoSize = 36;
constexpr int kPlaceholderIconSize = 22;
constexpr int kPosterRadius = 4;
constexpr int kChipRadius = 12;
constexpr int kMarkSize = 16;
constexpr int kActionSize = 32;
// Both insets run from the chip's right edge to the left edge of the spot or mark. They differ by
// (32 - 16) / 2 = 8 px, which centres the mark in the spot; change the sizes and insets together.
constexpr int kActionRightInset = 36;
constexpr int kMarkRightInset = 28;
// Picture, margins, spacing and the action spot that the texts leave free.
constexpr int kTextReserve = 106;
// The chip's margins around the picture and the texts, and the gaps.
constexpr int kMarginLeft = 10;
constexpr int kMarginRight = 12;
constexpr int kMarginVertical = 6;
constexpr int kPictureSpacing = 10;
constexpr int kTextSpacing = 2;
constexpr int kMinimumTextWidth = 20;
constexpr int kPressedAlpha = 36;
constexpr int kHoveredAlpha = 14;

// Dynamic property on the picture label that tells whether it shows a placeholder or the item's
// own picture.
constexpr auto kPlaceholderProperty = "ombrixPlaceholder";

QColor colour(const char *text)
{
    return theme::parseColor(text);
}

int devicePixels(int logical, double ratio)
{
    // Rounds to the nearest pixel instead of truncating: 48 at a ratio of 1.1 gives 52.8, so 53.
    return qRound(logical * ratio);
}

// A drawn canvas with the colour baked into it, so that a lookup can tell whether the canvas still
// fits the current theme.
struct Placeholder {
    QPixmap canvas;
    QRgb muted = 0; // the colour it was drawn in
};

// One canvas per kind, shared by every chip until the next appearance change.
QHash<QString, Placeholder> &placeholderCache()
{
    static QHash<QString, Placeholder> cache;
    static bool hooked = false;
    // The hook needs an application object as its context, so without one the attempt is left to a
    // later call. The flag is set before registering, which keeps the hook to a single
    // registration even if this function is entered again meanwhile.
    if (!hooked && qApp) {
        hooked = true;
        theme::onAppearanceChanged(qApp, [] { placeholderCache().clear(); });
    }
    return cache;
}

QString placeholderIcon(const QString &kind)
{
    if (kind == "live"_L1)
        return u":/icons/tv.svg"_s;
    if (kind == "movie"_L1)
        return u":/icons/film.svg"_s;
    if (kind == "series"_L1)
        return u":/icons/clapperboard.svg"_s;
    // Any other kind, an empty one included, gets the generic icon. The comparisons above are
    // case-sensitive.
    return u":/icons/image-off.svg"_s;
}

QPixmap placeholderCanvas(const QString &kind)
{
    const QColor muted = colour(theme::current()->textMuted);
    QHash<QString, Placeholder> &cache = placeholderCache();
    const auto cached = cache.constFind(kind);
    // The colour check keeps a canvas of the previous theme from being served
    // to a chip whose own appearance hook runs before the cache's.
    if (cached != cache.constEnd() && cached->muted == muted.rgba())
        return cached->canvas;

    const double ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const int side = qApp ? devicePixels(kPictureSize, ratio) : kPictureSize;
    QPixmap canvas(side, side);
    canvas.setDevicePixelRatio(qApp ? ratio : 1.0);
    // A new pixmap's contents are undefined until filled, and the icon covers only the middle of
    // the canvas.
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is copied into the cache and
        // returned. The icon is placed in logical pixels: (48 - 22) / 2 = 13 from the left and the
        // top.
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const int offset = (kPictureSize - kPlaceholderIconSize) / 2;
        painter.drawPixmap(QPoint(offset, offset), icons::pixmap(placeholderIcon(kind), muted,
                                                                 QSize(kPlaceholderIconSize, kPlaceholderIconSize)));
    }
    cache.insert(kind, {canvas, muted.rgba()});
    return canvas;
}

} // namespace

ResultChip::ResultChip(const storage::ContentRow &row, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"ResultChip"_s);
    setFixedHeight(kChipHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    resize(kInitialWidth, kChipHeight);

    setRow(row);

    // The placeholder and the cross have theme colours baked into their pixmaps, so they are drawn
    // again. An item's own picture has none and stays as it is.
    theme::onAppearanceChanged(this, [this] {
        m_removeIcon = QPixmap();
        if (m_onRemove)
            renderRemoveIcon();
        if (m_placeholder)
            applyPlaceholder();
        update();
    });
}

void ResultChip::setRow(const storage::ContentRow &row)
{
    // Cut first, so that a late result for the former item cannot reach the chip once it shows
    // another one.
    dropImageConnections();
    m_kind = row.type;
    m_itemId = row.xtreamId;
    // Set before any picture is applied: m_kind chooses the placeholder, and m_posterShape chooses
    // the size and clip in applyImage.
    m_posterShape = m_kind == "movie"_L1 || m_kind == "series"_L1;
    // Provider names are plain text, shown elided.
    m_name = row.name;
    m_secondaryText = row.categoryName.trimmed();
    m_favorite = false;
    // A press begun on the former item must not activate the new one on release. m_hovered is left
    // alone, since the pointer may still be over the chip.
    m_pressed = false;
    m_elidedWidth = -1;

    // Shown in every case first; it remains when the item has no picture address, while the
    // picture loads and after a failed load.
    applyPlaceholder();

    m_iconUrl = row.iconUrl;
    if (!m_iconUrl.isEmpty()) {
        imagecache::Service *cache = imagecache::Service::instance();
        const QImage cachedImage = cache->cachedImage(m_iconUrl, imagecache::Kind::Icon);
        if (!cachedImage.isNull()) {
            applyImage(cachedImage);
        } else {
            // Connected before the fetch is started, so a result reported during that call is not
            // missed. The service reports for every address, hence the comparison with m_iconUrl
            // in both handlers.
            m_imageReadyConnection =
                connect(cache, &imagecache::Service::imageReady, this, [this](const QString &url, const QImage &) {
                    if (url != m_iconUrl)
                        return;
                    const QImage image =
                        imagecache::Service::instance()->cachedImage(m_iconUrl, imagecache::Kind::Icon);
                    // Returning here keeps the connections, so a later signal for the same address
                    // can still bring the picture.
                    if (image.isNull())
                        return;
                    applyImage(image);
                    dropImageConnections();
                });
            m_imageFailedConnection =
                connect(cache, &imagecache::Service::imageFailed, this, [this](const QString &url) {
                    if (url == m_iconUrl)
                        dropImageConnections();
                });
            cache->fetch(m_iconUrl, imagecache::Kind::Icon);
        }
    }

    if (m_titleLabel) {
        // Tooltips render text that looks like HTML as rich text; escaping keeps tags in a
        // provider's name from being read as markup.
        m_titleLabel->setToolTip(m_name.toHtmlEscaped());
        m_secondaryLabel->setToolTip(m_secondaryText.isEmpty() ? QString() : m_secondaryText.toHtmlEscaped());
        m_secondaryLabel->setVisible(!m_secondaryText.isEmpty());
        elideTexts();
    }
    update();
}

// The image cache connections have the chip as their context object, so Qt ends them when the chip
// is destroyed.
ResultChip::~ResultChip() = default;

QLabel *ResultChip::posterLabel() const
{
    const_cast<ResultChip *>(this)->buildLabels();
    return m_posterLabel;
}

Text *ResultChip::titleLabel() const
{
    const_cast<ResultChip *>(this)->buildLabels();
    return m_titleLabel;
}

Text *ResultChip::secondaryLabel() const
{
    const_cast<ResultChip *>(this)->buildLabels();
    return m_secondaryLabel;
}

// The picture and the texts as child widgets, laid out where the chip paints
// them: made once, for the callers that ask for them.
void ResultChip::buildLabels()
{
    // The three labels are made together, so testing one is enough; a second layout on the same
    // widget would be refused by Qt.
    if (m_posterLabel)
        return;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMarginLeft, kMarginVertical, kMarginRight, kMarginVertical);
    layout->setSpacing(kPictureSpacing);

    m_posterLabel = new QLabel(this);
    m_posterLabel->setFixedSize(kPictureSize, kPictureSize);
    m_posterLabel->setAlignment(Qt::AlignCenter);
    m_posterLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The labels show elided copies, so the layout must not size the chip by them.
    m_titleLabel = new Text(QString(), Text::BodyStrong, this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setWordWrap(false);
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_titleLabel->setToolTip(m_name.toHtmlEscaped());

    m_secondaryLabel = new Text(QString(), Text::Caption, Text::Muted, this);
    m_secondaryLabel->setTextFormat(Qt::PlainText);
    m_secondaryLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_secondaryLabel->setWordWrap(false);
    m_secondaryLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_secondaryLabel->setVisible(!m_secondaryText.isEmpty());
    if (!m_secondaryText.isEmpty())
        m_secondaryLabel->setToolTip(m_secondaryText.toHtmlEscaped());

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(kTextSpacing);
    texts->addStretch();
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_secondaryLabel);
    texts->addStretch();
    layout->addWidget(m_posterLabel);
    layout->addLayout(texts, 1);

    // The picture was applied before the label existed, so the label takes over the stored one.
    m_posterLabel->setPixmap(m_picture);
    m_posterLabel->setProperty(kPlaceholderProperty, m_placeholder);
    // Polishing settles the fonts from the style before elideTexts measures with them.
    ensurePolished();
    m_titleLabel->ensurePolished();
    // The painted texts may already have been cut for this same width; without the reset
    // elideTexts would return early and leave the new labels empty.
    m_elidedWidth = -1;
    elideTexts();
    // Children added to a visible widget stay hidden until shown, while those of a hidden chip
    // appear along with it. Activating the layout places them now instead of at the next layout
    // request.
    if (isVisible()) {
        m_posterLabel->show();
        m_titleLabel->show();
        if (!m_secondaryText.isEmpty())
            m_secondaryLabel->show();
        layout->activate();
    }
    update();
}

void ResultChip::setOnRemove(std::function<void()> callback)
{
    m_onRemove = std::move(callback);
    // The cross is drawn on first need and then kept. Clearing the callback leaves the icon in
    // place, but painting tests the callback as well.
    if (m_onRemove && m_removeIcon.isNull())
        renderRemoveIcon();
    update();
}

void ResultChip::setOnFavoriteToggled(std::function<void()> callback)
{
    m_onFavoriteToggled = std::move(callback);
    update();
}

void ResultChip::setFavorite(bool on)
{
    if (on == m_favorite)
        return;
    m_favorite = on;
    elideTexts();
    update();
}

QRect ResultChip::actionRect() const
{
    // In a chip of 270 x 64 the spot starts at (234, 16) and the mark at (242, 24), 8 px inside it
    // on each side.
    return QRect(width() - kActionRightInset, (height() - kMarkSize) / 2 - 8, kActionSize, kActionSize);
}

QRect ResultChip::markRect() const
{
    return QRect(width() - kMarkRightInset, (height() - kMarkSize) / 2, kMarkSize, kMarkSize);
}

void ResultChip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // A press on the action spot is taken here without setting m_pressed, so releasing elsewhere
    // on the chip does not activate it.
    if (hasAction() && actionRect().contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    m_pressed = true;
    update();
    QFrame::mousePressEvent(event);
}

void ResultChip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    if (hasAction() && actionRect().contains(position)) {
        // The callback may clear the column this chip sits in; the column defers
        // the deletion, and nothing of the chip is touched after the call.
        event->accept();
        // Removal takes precedence when both callbacks are set. The callback runs from a local
        // copy, because it may set another one on this chip and so destroy the stored function
        // while it runs.
        if (m_onRemove) {
            const std::function<void()> callback = m_onRemove;
            callback();
        } else {
            const std::function<void()> callback = m_onFavoriteToggled;
            callback();
        }
        return;
    }
    if (m_pressed) {
        m_pressed = false;
        update();
        // The chip keeps receiving the mouse while the button is held, so the release can fall
        // outside it; that cancels the click.
        if (rect().contains(position) && onActivated) {
            const std::function<void()> callback = onActivated;
            callback();
        }
    }
    QFrame::mouseReleaseEvent(event);
}

void ResultChip::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void ResultChip::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // Dropping the press as well means a release after the pointer has left activates nothing.
    m_pressed = false;
    update();
    QFrame::leaveEvent(event);
}

void ResultChip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Painted texts are elided when they are painted: a chip goes through
    // several widths as it is placed and laid out, and most chips of a long
    // list are never painted at all.
    if (m_titleLabel)
        elideTexts();
}

void ResultChip::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const theme::Theme *t = theme::current();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    // The half-pixel offset centres the 1 px border on whole pixels, so its straight edges stay
    // sharp: at a width of 270 the outline runs from 0.5 to 269.5.
    outline.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kChipRadius, kChipRadius);
    painter.fillPath(outline, colour(t->cardBg));
    if (m_pressed || m_hovered) {
        QColor overlay = colour(t->hoverOverlay);
        if (!overlay.isValid())
            overlay = colour(t->pressedOverlay);
        // Replaces the theme colour's own alpha, out of 255; a pressed chip gets the stronger tint
        // even while hovered.
        overlay.setAlpha(m_pressed ? kPressedAlpha : kHoveredAlpha);
        painter.fillPath(outline, overlay);
    }
    painter.setPen(QPen(colour(t->border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    // Once the labels exist they draw the picture and texts, and painting them here too would show
    // them twice. Otherwise the texts are cut now, at the width actually painted.
    if (!m_posterLabel) {
        elideTexts();
        paintContent(painter);
    }

    const QRect mark = markRect();
    const QSize markSize(kMarkSize, kMarkSize);
    // One mark at most is drawn. The cross covers for the filled heart while hovered; the filled
    // heart needs no hover, and the outline heart needs both hover and its callback.
    if (m_onRemove && m_hovered && !m_removeIcon.isNull())
        painter.drawPixmap(mark, m_removeIcon);
    else if (m_favorite)
        painter.drawPixmap(mark, icons::heartFilledPixmap(markSize));
    else if (m_onFavoriteToggled && m_hovered)
        painter.drawPixmap(mark, icons::heartPixmap(markSize));
}

// Where the labels would stand: the picture centred on the left within the
// margins, the texts beside it, centred one above the other.
QRect ResultChip::pictureRect() const
{
    return QRect(kMarginLeft, (height() - kPictureSize) / 2, kPictureSize, kPictureSize);
}

void ResultChip::paintContent(QPainter &painter) const
{
    painter.drawPixmap(pictureRect().topLeft(), m_picture);
    const QFont titleFont = Text::fontFor(Text::BodyStrong);
    const QFont secondaryFont = Text::fontFor(Text::Caption);
    const int titleHeight = QFontMetrics(titleFont).height();
    const bool secondary = !m_secondaryText.isEmpty();
    const int secondaryHeight = secondary ? QFontMetrics(secondaryFont).height() : 0;
    const int left = kMarginLeft + kPictureSize + kPictureSpacing;
    const int textWidth = qMax(0, width() - left - kMarginRight);
    const int inner = height() - 2 * kMarginVertical;
    const int block = titleHeight + (secondary ? kTextSpacing + secondaryHeight : 0);
    // The space above takes the odd pixel, as the box layout gives it.
    const int top = kMarginVertical + (inner - block + 1) / 2;
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.setFont(titleFont);
    // The temporary Latin-1 bytes live until the end of this statement, so the pointer is valid
    // only inside the call and must not be stored.
    painter.setPen(colour(Text::colorFor(Text::Primary).toLatin1().constData()));
    painter.drawText(QRect(left, top, textWidth, titleHeight), flags, m_titleShown);
    if (secondary) {
        painter.setFont(secondaryFont);
        painter.setPen(colour(Text::colorFor(Text::Muted).toLatin1().constData()));
        painter.drawText(QRect(left, top + titleHeight + kTextSpacing, textWidth, secondaryHeight), flags,
                         m_secondaryShown);
    }
}

void ResultChip::applyPicture(const QPixmap &picture, bool placeholder)
{
    m_picture = picture;
    m_placeholder = placeholder;
    if (m_posterLabel) {
        m_posterLabel->setPixmap(m_picture);
        m_posterLabel->setProperty(kPlaceholderProperty, placeholder);
    } else {
        // Only the picture's area is repainted; with a label, the label repaints itself.
        update(pictureRect());
    }
}

void ResultChip::applyPlaceholder()
{
    applyPicture(placeholderCanvas(m_kind), true);
}

void ResultChip::applyImage(const QImage &image)
{
    const double ratio = devicePixelRatioF();
    const int side = devicePixels(kPictureSize, ratio);
    QPixmap canvas(side, side);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    if (!image.isNull()) {
        // A poster may fill the whole canvas, while a logo is kept to 36 px inside the 48 px
        // circle. At a ratio of 2, a 200 x 300 poster scales to 64 x 96 device pixels, or 32 x 48
        // logical, and is drawn 8 px from the left.
        const int fit = m_posterShape ? side : devicePixels(kLogoSize, ratio);
        const QImage scaled = image.scaled(fit, fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QSizeF logical(scaled.width() / ratio, scaled.height() / ratio);
        const QRectF target(QPointF((kPictureSize - logical.width()) / 2, (kPictureSize - logical.height()) / 2),
                            logical);
        QPainter painter(&canvas);
        const QPainter::RenderHints hints = painter.renderHints();
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        if (m_posterShape)
            clip.addRoundedRect(target, kPosterRadius, kPosterRadius);
        else
            clip.addEllipse(QRectF(0, 0, kPictureSize, kPictureSize));
        painter.setClipPath(clip);
        painter.drawImage(target, scaled);
        painter.setRenderHints(hints);
    }
    applyPicture(canvas, false);
}

void ResultChip::elideTexts()
{
    // At the initial 270 px the texts get 270 - 106 = 164 px, from x = 68 to 232, ending 2 px
    // before the action spot. The floor of 20 keeps the value from ever equalling the -1 that
    // marks the texts as stale.
    const int available = qMax(kMinimumTextWidth, width() - kTextReserve);
    // Shaping the texts is the dearest part of a chip: a chip put in a list
    // gets resize events as it is shown and as the list lays it out, and the
    // texts are elided again only when their room has changed.
    if (available == m_elidedWidth)
        return;
    m_elidedWidth = available;
    if (m_titleLabel) {
        m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, available));
        if (!m_secondaryText.isEmpty())
            m_secondaryLabel->setText(
                m_secondaryLabel->fontMetrics().elidedText(m_secondaryText, Qt::ElideRight, available));
        return;
    }
    // Kept for paintContent. With no category the former cut stays in m_secondaryShown, but
    // paintContent tests m_secondaryText and does not draw it.
    m_titleShown = QFontMetrics(Text::fontFor(Text::BodyStrong)).elidedText(m_name, Qt::ElideRight, available);
    if (!m_secondaryText.isEmpty())
        m_secondaryShown =
            QFontMetrics(Text::fontFor(Text::Caption)).elidedText(m_secondaryText, Qt::ElideRight, available);
}

void ResultChip::renderRemoveIcon()
{
    const theme::Accent accent = theme::current()->accent(theme::currentScheme());
    m_removeIcon = icons::pixmap(u":/icons/x.svg"_s, colour(accent.base), QSize(kMarkSize, kMarkSize));
}

void ResultChip::dropImageConnections()
{
    // Disconnecting an empty or already cut connection does nothing, so this may be called at any
    // time.
    disconnect(m_imageReadyConnection);
    disconnect(m_imageFailedConnection);
    m_imageReadyConnection = {};
    m_imageFailedConnection = {};
}

} // namespace xui
