/*
 * Keeps photos in memory by URL and draws the two kinds of round avatar, a cropped photo or
 * initials. Both painters start from the same transparent square, sized in device pixels but
 * painted in device-independent units. The cache and the painters do not call each other, so
 * handing a cached photo to a painter is up to the caller.
 */
#include "xui/avatarimages.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QCache>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "logger/logger.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

// Font size as a share of the diameter: 40 gives 16.8, rounded to 17.
constexpr double kInitialsSizeFactor = 0.42;
constexpr QPainter::RenderHints kHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// One pass over the pattern: a URL may hold "%2" of its own.
void trace(const QString &pattern, const QString &url, const QString &extra = QString())
{
    if (!logger::backendTraceEnabled() || !logger::lcNetwork().isDebugEnabled())
        return;
    const QString logged = logger::redactUrl(QUrl(url, QUrl::TolerantMode));
    qCDebug(logger::lcNetwork).noquote() << (extra.isEmpty() ? pattern.arg(logged) : pattern.arg(logged, extra));
}

double devicePixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QChar firstLetter(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QChar() : trimmed.at(0).toUpper();
}

QPixmap transparentSquare(int side, double ratio)
{
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QCache<QString, QImage> &avatarImageCache()
{
    static QCache<QString, QImage> cache(kAvatarCacheCapacityKiB);
    return cache;
}

QImage cachedAvatarImage(const QString &url)
{
    if (url.isEmpty())
        return QImage();
    // object() also marks the entry as recently used. The cache still owns the image and may
    // delete it at a later insert, hence the return by value.
    if (const QImage *image = avatarImageCache().object(url)) {
        trace(QStringLiteral("cache hit url=%1"), url);
        return *image;
    }
    trace(QStringLiteral("cache miss url=%1"), url);
    return QImage();
}

void cacheAvatarImage(const QString &url, const QImage &image)
{
    if (url.isEmpty() || image.isNull())
        return;
    const qsizetype kib = image.sizeInBytes() / 1024;
    // The cost is at least 1, so tiny images count too: 8 by 8 pixels at 4 bytes are 256 bytes, 0
    // whole KiB, entered as 1.
    const int cost = int(std::clamp<qsizetype>(kib, 1, INT_MAX));
    // The cache owns the new image from here on and deletes it at once if the cost exceeds the
    // capacity.
    avatarImageCache().insert(url, new QImage(image), cost);
    trace(QStringLiteral("cached url=%1 size=%2KB"), url, QString::number(cost));
}

// One name is enough: an empty first name with "lee" gives "L", and the e-mail is not looked at.
QString avatarInitials(const QString &firstName, const QString &lastName, const QString &email)
{
    const QChar first = firstLetter(firstName);
    const QChar last = firstLetter(lastName);
    QString initials;
    if (!first.isNull())
        initials.append(first);
    if (!last.isNull())
        initials.append(last);
    if (!initials.isEmpty())
        return initials;
    if (!email.isEmpty())
        return QString(email.at(0).toUpper());
    return QStringLiteral("?");
}

QPixmap initialsAvatarPixmap(const QString &initials, int diameter)
{
    const double ratio = devicePixelRatio();
    const double side = std::round(diameter * ratio);
    // Clamped first, since converting a double outside the range of int is undefined.
    QPixmap pixmap = transparentSquare(int(std::clamp(side, double(INT_MIN), double(INT_MAX))), ratio);
    // A diameter of 0 or less gives a null pixmap, which a QPainter cannot paint on.
    if (pixmap.isNull())
        return pixmap;

    const theme::Theme *t = theme::current();
    const QRectF circle(0, 0, diameter, diameter);
    QPainter painter(&pixmap);
    painter.setRenderHints(kHints);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromString(QLatin1String(t->accent(theme::currentScheme()).base)));
    painter.drawEllipse(circle);
    painter.setPen(QColor::fromString(QLatin1String(t->textOnAccent)));
    painter.setFont(
        typography::font(int(std::lround(kInitialsSizeFactor * diameter)), typography::Semibold, typography::Ui));
    painter.drawText(circle, Qt::AlignCenter, initials);
    return pixmap;
}

QPixmap photoAvatarPixmap(const QImage &photo, int diameter)
{
    const double ratio = devicePixelRatio();
    const int side = int(diameter * ratio);
    QPixmap pixmap = transparentSquare(side, ratio);
    if (pixmap.isNull() || photo.isNull())
        return pixmap;

    // Scaled to cover the square, then the overhang is cut evenly: for a side of 80, a 400 by 200
    // photo becomes 160 by 80 and the copy starts at x 40.
    QImage square = photo.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (square.size() != QSize(side, side))
        square = square.copy((square.width() - side) / 2, (square.height() - side) / 2, side, side);

    QPainter painter(&pixmap);
    painter.setRenderHints(kHints);
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, diameter, diameter));
    painter.setClipPath(clip, Qt::ReplaceClip);
    painter.drawImage(QRectF(0, 0, diameter, diameter), square);
    return pixmap;
}

} // namespace xui
