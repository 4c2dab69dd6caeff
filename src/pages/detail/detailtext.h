#pragma once

#include <QString>
#include <QStringList>

class QFont;

namespace xtreamcodes {
struct Episode;
}

// The display texts of the detail pages: runtimes, resolutions, bit rates,
// episode and season names. Translated in the context "xui::detail".
namespace xui::detail {

// "Untitled".
QString untitledText();
// Empty for 0 s or less; "%1m" below an hour (whole minutes, truncated); from an
// hour on "%1h %2m" with the minutes in two digits (1h 05m).
QString formatRuntime(int seconds);
// "%1 min".
QString formatMinutes(int minutes);
// "4K" from 2000 px, "1080p" from 1000, "720p" from 700, "480p" from 450,
// otherwise "%1p" with the height itself.
QString resolutionLabel(int height);
// "%1 kbps".
QString formatBitrate(int kbps);
// "E%1" with the number in at least two digits (E05, E123).
QString episodeCode(int number);
// "Episode %1".
QString episodeLabel(int number);
// The provider's name trimmed, or "Season %1" when that is empty.
QString seasonLabel(int season, const QString &name);
// Running time, resolution, year and bit rate of the episode, each only when
// known, joined by "  ·  "; empty when none is known.
QString episodeMetaLine(const xtreamcodes::Episode &episode);

// A season key of a series' "episodes" object as a number: its decimal value,
// or 0 for a key that is not a decimal integer within the int range.
int seasonKeyNumber(const QString &key);
// The keys ascending by seasonKeyNumber; keys of equal value keep their order.
QStringList orderedSeasonKeys(const QStringList &keys);

// The height of `lines` lines of text in the font as a label draws them: the
// font's exact line spacing, not the rounded one, so that long texts are not
// cut at the bottom. 0 for no lines.
int textHeight(const QFont &font, int lines);

} // namespace xui::detail
