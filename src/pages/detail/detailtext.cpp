/*
 * Turns numbers and provider fields into translated display strings, orders season keys and
 * measures text blocks. No state is kept, so a stored string must be requested again after a
 * language change. The minute, resolution and bit rate formatters accept whatever number they get;
 * episodeMetaLine therefore drops missing and non-positive values before calling them.
 */
#include "pages/detail/detailtext.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QtMath>

#include "records/series.h"

namespace xui::detail {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

} // namespace

QString untitledText()
{
    return QCoreApplication::translate("xui::detail", "Untitled");
}

QString formatRuntime(int seconds)
{
    if (seconds <= 0)
        return QString();
    if (seconds < kSecondsPerHour)
        return QCoreApplication::translate("xui::detail", "%1m").arg(seconds / kSecondsPerMinute);
    // Leftover seconds are dropped: 7384 s gives 2 hours and 184 / 60 = 3 minutes, shown as 2h
    // 03m.
    return QCoreApplication::translate("xui::detail", "%1h %2m")
        .arg(seconds / kSecondsPerHour)
        .arg((seconds % kSecondsPerHour) / kSecondsPerMinute, 2, 10, QLatin1Char('0'));
}

QString formatMinutes(int minutes)
{
    return QCoreApplication::translate("xui::detail", "%1 min").arg(minutes);
}

QString resolutionLabel(int height)
{
    // Tested from the highest limit down, as the first match wins. The limits lie below the
    // nominal heights, so a cropped 1920x1036 picture still counts as 1080p.
    if (height >= 2000)
        return QCoreApplication::translate("xui::detail", "4K");
    if (height >= 1000)
        return QCoreApplication::translate("xui::detail", "1080p");
    if (height >= 700)
        return QCoreApplication::translate("xui::detail", "720p");
    if (height >= 450)
        return QCoreApplication::translate("xui::detail", "480p");
    return QCoreApplication::translate("xui::detail", "%1p").arg(height);
}

QString formatBitrate(int kbps)
{
    return QCoreApplication::translate("xui::detail", "%1 kbps").arg(kbps);
}

QString episodeCode(int number)
{
    return QCoreApplication::translate("xui::detail", "E%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString episodeLabel(int number)
{
    return QCoreApplication::translate("xui::detail", "Episode %1").arg(number);
}

QString seasonLabel(int season, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return QCoreApplication::translate("xui::detail", "Season %1").arg(season);
}

QString episodeMetaLine(const xtreamcodes::Episode &episode)
{
    const xtreamcodes::EpisodeDetails &info = episode.info;
    QStringList parts;
    if (info.duration_secs && *info.duration_secs > 0) {
        // Rounded to the nearest minute, halves up: 89 s is 1 min, 90 s is 2.
        parts << formatMinutes((*info.duration_secs + kSecondsPerMinute / 2) / kSecondsPerMinute);
    } else if (info.duration && !info.duration->isEmpty()) {
        parts << *info.duration;
    }
    if (info.video.height && *info.video.height > 0)
        parts << resolutionLabel(*info.video.height);
    // An invalid date would format as an empty string and leave two separators side by side in the
    // joined line.
    if (info.releaseDate && info.releaseDate->isValid())
        parts << info.releaseDate->toString(QStringLiteral("yyyy"));
    if (info.bitrate && *info.bitrate > 0)
        parts << formatBitrate(*info.bitrate);
    return parts.join(QStringLiteral("  \u00B7  "));
}

int seasonKeyNumber(const QString &key)
{
    bool ok = false;
    const int number = key.toInt(&ok, 10);
    return ok ? number : 0;
}

QStringList orderedSeasonKeys(const QStringList &keys)
{
    QStringList ordered = keys;
    // Compares numbers, not text, so "2" comes before "10". Keys that are not numbers count as 0
    // and go ahead of season 1; the stable sort keeps them in their incoming order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QString &a, const QString &b) { return seasonKeyNumber(a) < seasonKeyNumber(b); });
    return ordered;
}

int textHeight(const QFont &font, int lines)
{
    if (lines <= 0)
        return 0;
    const QFontMetricsF metrics(font);
    // Only the gaps between lines need full line spacing; the last line needs just its height.
    // Rounding up once at the end avoids adding up errors: 3 lines with spacing 16.2 and height
    // 15.4 give 47.8, so 48.
    return qCeil((lines - 1) * metrics.lineSpacing() + metrics.height());
}

} // namespace xui::detail
