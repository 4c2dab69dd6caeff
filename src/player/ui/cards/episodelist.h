#pragma once

#include <QList>
#include <QString>

namespace player {

// One episode of the list the detail page hands to the player.
struct EpisodeEntry {
    int episodeId = 0;     // the provider's identifier; 0 means none
    int episodeNumber = 0; // the number shown; 0 when the provider gives none
    QString title;

    bool operator==(const EpisodeEntry &other) const = default;
};

// One season of that list, its episodes in playing order.
struct EpisodeSeason {
    QString title; // the season's name, or "Season N" made by the detail page
    QList<EpisodeEntry> episodes;

    bool operator==(const EpisodeSeason &other) const = default;
};

} // namespace player
