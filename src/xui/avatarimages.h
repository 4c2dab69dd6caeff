#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QString>

// The pieces below the account avatar: a process-wide cache of downloaded
// photos keyed by URL, the initials rule, and the two circular painters.
// GUI thread only.
namespace xui {

// Least recently used first out, by decoded size: 16384 KiB in all.
inline constexpr int kAvatarCacheCapacityKiB = 16384;

// The process-wide photo cache, made on first use.
QCache<QString, QImage> &avatarImageCache();
// The cached photo, or a null image for an empty or uncached URL.
QImage cachedAvatarImage(const QString &url);
// Stores a copy; nothing for an empty URL or a null image. A photo larger than
// the whole cache is not kept, and drops an older one under the same URL.
void cacheAvatarImage(const QString &url, const QImage &image);
// One or two capital letters from the first and last names, else the e-mail's
// first letter, else "?".
QString avatarInitials(const QString &firstName, const QString &lastName, const QString &email);
// `diameter` in device-independent pixels; both are transparent squares at the
// application's device pixel ratio.
QPixmap initialsAvatarPixmap(const QString &initials, int diameter);
QPixmap photoAvatarPixmap(const QImage &photo, int diameter);

} // namespace xui
