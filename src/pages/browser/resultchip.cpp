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
constexpr int kActionRightInset = 36;
constexpr int kMarkRightInset = 28;
// Picture, margins, spacing and the action spot that the texts leave free.
constexpr int kTextReserve = 106;
constexpr int kMinimumTextWidth = 20;
constexpr int kPressedAlpha = 36;
constexpr int kHoveredAlpha = 14;

constexpr auto kPlaceholderProperty = "ombrixPlaceholder";

QColor colour(const char *text)
{
    return theme::parseColor(text);
}

int devicePixels(int logical, double ratio)
{
    return qRound(logical * ratio);
}

struct Placeholder {
    QPixmap canvas;
    QRgb muted = 0; // the colour it was drawn in
};

// One canvas per kind, shared by every chip until the next appearance change.
QHash<QString, Placeholder> &placeholderCache()
{
    static QHash<QString, Placeholder> cache;
    static bool hooked = false;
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
    canvas.fill(Qt::transparent);
    {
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

    m_kind = row.type;
    m_posterShape = m_kind == "movie"_L1 || m_kind == "series"_L1;

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 12, 6);
    layout->setSpacing(10);

    m_posterLabel = new QLabel(this);
    m_posterLabel->setFixedSize(kPictureSize, kPictureSize);
    m_posterLabel->setAlignment(Qt::AlignCenter);
    m_posterLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Provider names are plain text; the labels show elided copies, so the
    // layout must not size the chip by them.
    m_titleLabel = new Text(QString(), Text::BodyStrong, this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setWordWrap(false);
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_name = row.name;
    m_titleLabel->setToolTip(m_name.toHtmlEscaped());

    m_secondaryLabel = new Text(QString(), Text::Caption, Text::Muted, this);
    m_secondaryLabel->setTextFormat(Qt::PlainText);
    m_secondaryLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_secondaryLabel->setWordWrap(false);
    m_secondaryLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_secondaryText = row.categoryName.trimmed();
    m_secondaryLabel->setVisible(!m_secondaryText.isEmpty());
    if (!m_secondaryText.isEmpty())
        m_secondaryLabel->setToolTip(m_secondaryText.toHtmlEscaped());

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addStretch();
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_secondaryLabel);
    texts->addStretch();
    layout->addWidget(m_posterLabel);
    layout->addLayout(texts, 1);

    applyPlaceholder();

    m_iconUrl = row.iconUrl;
    if (!m_iconUrl.isEmpty()) {
        imagecache::Service *cache = imagecache::Service::instance();
        const QImage cachedImage = cache->cachedImage(m_iconUrl, imagecache::Kind::Icon);
        if (!cachedImage.isNull()) {
            applyImage(cachedImage);
        } else {
            m_imageReadyConnection =
                connect(cache, &imagecache::Service::imageReady, this, [this](const QString &url, const QImage &) {
                    if (url != m_iconUrl)
                        return;
                    const QImage image =
                        imagecache::Service::instance()->cachedImage(m_iconUrl, imagecache::Kind::Icon);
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

    ensurePolished();
    m_titleLabel->ensurePolished();
    elideTexts();

    theme::onAppearanceChanged(this, [this] {
        m_removeIcon = QPixmap();
        if (m_onRemove)
            renderRemoveIcon();
        if (m_posterLabel->property(kPlaceholderProperty).toBool())
            applyPlaceholder();
        update();
    });
}

ResultChip::~ResultChip() = default;

void ResultChip::setOnRemove(std::function<void()> callback)
{
    m_onRemove = std::move(callback);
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
    m_pressed = false;
    update();
    QFrame::leaveEvent(event);
}

void ResultChip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    elideTexts();
}

void ResultChip::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const theme::Theme *t = theme::current();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kChipRadius, kChipRadius);
    painter.fillPath(outline, colour(t->cardBg));
    if (m_pressed || m_hovered) {
        QColor overlay = colour(t->hoverOverlay);
        if (!overlay.isValid())
            overlay = colour(t->pressedOverlay);
        overlay.setAlpha(m_pressed ? kPressedAlpha : kHoveredAlpha);
        painter.fillPath(outline, overlay);
    }
    painter.setPen(QPen(colour(t->border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    const QRect mark = markRect();
    const QSize markSize(kMarkSize, kMarkSize);
    if (m_onRemove && m_hovered && !m_removeIcon.isNull())
        painter.drawPixmap(mark, m_removeIcon);
    else if (m_favorite)
        painter.drawPixmap(mark, icons::heartFilledPixmap(markSize));
    else if (m_onFavoriteToggled && m_hovered)
        painter.drawPixmap(mark, icons::heartPixmap(markSize));
}

void ResultChip::applyPlaceholder()
{
    m_posterLabel->setPixmap(placeholderCanvas(m_kind));
    m_posterLabel->setProperty(kPlaceholderProperty, true);
}

void ResultChip::applyImage(const QImage &image)
{
    const double ratio = devicePixelRatioF();
    const int side = devicePixels(kPictureSize, ratio);
    QPixmap canvas(side, side);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    if (!image.isNull()) {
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
    m_posterLabel->setPixmap(canvas);
    m_posterLabel->setProperty(kPlaceholderProperty, false);
}

void ResultChip::elideTexts()
{
    const int available = qMax(kMinimumTextWidth, width() - kTextReserve);
    // Shaping the texts is the dearest part of a chip: a chip put in a list
    // gets resize events as it is shown and as the list lays it out, and the
    // texts are elided again only when their room has changed.
    if (available == m_elidedWidth)
        return;
    m_elidedWidth = available;
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, available));
    if (m_secondaryLabel && !m_secondaryText.isEmpty()) {
        m_secondaryLabel->setText(
            m_secondaryLabel->fontMetrics().elidedText(m_secondaryText, Qt::ElideRight, available));
    }
}

void ResultChip::renderRemoveIcon()
{
    const theme::Accent accent = theme::current()->accent(theme::currentScheme());
    m_removeIcon = icons::pixmap(u":/icons/x.svg"_s, colour(accent.base), QSize(kMarkSize, kMarkSize));
}

void ResultChip::dropImageConnections()
{
    disconnect(m_imageReadyConnection);
    disconnect(m_imageFailedConnection);
    m_imageReadyConnection = {};
    m_imageFailedConnection = {};
}

} // namespace xui
