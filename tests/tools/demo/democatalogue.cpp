/*
 * Invents a whole television catalogue for the demo: live channels, films and series as JSON
 * objects, an M3U playlist and two XMLTV guides. The constructor sets the guide's time span and
 * then runs the four make functions, which combine word lists by running number, so the same base
 * URL, day and time zone give the same catalogue. While doing so they note the pictures to draw,
 * the ids in use and the totals. After that the const methods render playlist and guides from the
 * stored lists and tell which kind of stream an id or number stands for.
 */
#include "tools/demo/democatalogue.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include <QDateTime>
#include <QStringList>
#include <QTime>

#include "tools/demo/demomedia.h"

namespace testsupport {

const QString DemoCatalogue::kM3uPath = QStringLiteral("/tv/playlist.m3u");
const QString DemoCatalogue::kM3uGuidePath = QStringLiteral("/tv/guide.xml");
// The closing slash matters: trailerUrl() appends the file name directly.
const QString DemoCatalogue::kTrailersPath = QStringLiteral("/trailers/");
const QString DemoCatalogue::kTimeshiftPath = QStringLiteral("/timeshift/");

namespace {

// With 8 live themes, 8 film genres and 5 series genres these give 120 channels, 200 films and 40
// series.
constexpr int kChannelsPerLiveCategory = 15;
constexpr int kMoviesPerCategory = 25;
constexpr int kSeriesPerCategory = 8;
// Episode ids are built as series id * 100 + season * 10 + episode, so this may not exceed 10:
// episode 11 of season 1 would get the id of episode 1 of season 2.
constexpr int kEpisodesPerSeason = 6;
// There are 15 words in kM3uChannelWords. A larger number would repeat names, and with them guide
// ids, inside a group.
constexpr int kM3uChannelsPerGroup = 15;
constexpr int kM3uMovies = 30;
constexpr int kM3uShows = 6;
constexpr int kM3uEpisodesPerShow = 4;

// Channels, films and episodes share the map m_panelIds, and films and series share the poster and
// backdrop paths, so the ranges must not meet. Channels take 1001 to 1120, series 5001 to 5040 and
// films 20001 to 20200; episode ids start at 500111.
constexpr int kFirstLiveId = 1001;
constexpr int kFirstMovieId = 20001;
constexpr int kFirstSeriesId = 5001;
// Ten ids are set aside for live and for film categories; an eleventh live theme would take the
// first film category's id.
constexpr int kFirstLiveCategory = 1;
constexpr int kFirstMovieCategory = 11;
constexpr int kFirstSeriesCategory = 21;

// The items that show what short clips cannot: a film and a series season long
// enough for the player to keep a position and to move on to the next episode by
// itself, channels with an archive to play past programmes from, and films with a
// trailer. Numbers count from 0 in the order the items are made; the first film
// stays a short one.
constexpr int kLongFilmNumber = 1;
// Film 1 is thus both the long one and one with a trailer.
constexpr int kTrailerFilmNumbers[] = {1, 2};
constexpr int kLongSeriesNumber = 0;
constexpr int kArchiveChannels = 2; // the first ones
constexpr int kArchiveDays = 3;

// Live categories: name, the word in their channels' names, and the theme of their programmes.
struct LiveTheme {
    const char *category;
    const char *suffix;
};
// The position in this list is the theme number used by kM3uGroups and by the guide, and it also
// sets the category id. A new theme needs its own row in kProgrammes; inserting one in the middle
// shifts the numbers in kM3uGroups.
const LiveTheme kLiveThemes[] = {
    {"News", "News"}, {"Sports", "Sports"}, {"Entertainment", "TV"}, {"Movies", "Cinema"},
    {"Kids", "Kids"}, {"Music", "Music"},   {"Documentary", "Docs"}, {"Lifestyle", "Living"},
};

// Programme titles, one list per live theme (same order as kLiveThemes).
const char *const kProgrammes[][6] = {
    {"Morning Briefing", "Headlines", "World Report", "Business Today", "Weather Watch", "Evening News"},
    {"Matchday Live", "Goals of the Week", "Racing Hour", "Tennis Highlights", "The Sports Desk", "Extra Time"},
    {"Quiz Night", "The Late Show", "Comedy Hour", "Talent Search", "Family Game", "Saturday Special"},
    {"Afternoon Matinee", "Classic Cinema", "Premiere Night", "Director's Cut", "Double Feature", "Midnight Movie"},
    {"Cartoon Club", "Story Time", "Science Lab", "Puppet Parade", "Animal Friends", "Draw With Me"},
    {"Top Twenty", "Live Session", "Acoustic Hour", "Classic Hits", "Dance Floor", "Jazz Corner"},
    {"Wild Planet", "Ancient Worlds", "Ocean Deep", "Space Frontier", "Engineering Marvels", "Hidden Cities"},
    {"Kitchen Stories", "Home Makeover", "Garden Hour", "Travel Diaries", "Style File", "Weekend Escapes"},
};
// Used in rotation. One round lasts 405 minutes, which does not divide a day, so programmes start
// at different times from day to day.
const int kProgrammeMinutes[] = {30, 60, 45, 90, 60, 120};

const char *const kChannelWords[] = {
    "Aurora",  "Beacon", "Cobalt",   "Delta", "Ember",  "Falcon", "Granite", "Harbour",   "Indigo", "Juniper",
    "Kestrel", "Lumen",  "Meridian", "Nova",  "Orchid", "Prism",  "Quartz",  "Riverside", "Summit", "Tidal",
};
const char *const kM3uChannelWords[] = {
    "Atlas", "Borealis", "Cascade", "Dune",   "Equator", "Fjord",  "Glacier", "Horizon",
    "Isla",  "Jade",     "Kite",    "Lagoon", "Mesa",    "Nimbus", "Oasis",
};
// M3U groups, each with the live theme of its programmes.
struct M3uGroup {
    const char *name;
    int theme;
};
// The first word of a group's name ends its channels' names, so these first words must differ for
// the names to stay unique.
const M3uGroup kM3uGroups[] = {{"World News", 0}, {"Travel", 7}, {"Nature", 6}, {"Music", 5}};

const char *const kGenres[] = {"Action",          "Comedy",    "Drama",   "Thriller",
                               "Science Fiction", "Animation", "Romance", "Adventure"};
const char *const kSeriesGenres[] = {"Drama", "Comedy", "Crime", "Sci-Fi & Fantasy", "Documentary Series"};
const char *const kAdjectives[] = {
    "Silent", "Crimson",  "Endless", "Hidden",   "Golden",  "Broken",    "Distant", "Frozen",    "Burning", "Electric",
    "Hollow", "Midnight", "Painted", "Restless", "Scarlet", "Shattered", "Silver",  "Wandering", "Wild",    "Velvet",
};
const char *const kNouns[] = {
    "Horizon", "Harbour", "Kingdom", "Signal",  "Garden", "Frontier", "Voyage", "Empire", "Letter",  "Mirror",
    "Island",  "Orchard", "River",   "Station", "Tide",   "Valley",   "Winter", "Echo",   "Lantern", "Compass",
};
const char *const kSeriesAdjectives[] = {"Lost", "Quiet", "Last", "Little", "Northern", "Bright", "Secret", "Open"};
const char *const kSeriesNouns[] = {"Shore", "Streets", "Hours", "Town",  "House",
                                    "Road",  "Files",   "Skies", "Lines", "Years"};
const char *const kEpisodeTitles[] = {"Pilot",         "Crossroads",  "First Light", "The Letter",
                                      "Undertow",      "Open Water",  "Homecoming",  "Night Shift",
                                      "Turning Point", "Old Friends", "The Storm",   "Finale"};
const char *const kFirstNames[] = {"Ada",   "Bruno", "Clara", "Dev",   "Elena", "Felix",
                                   "Greta", "Hugo",  "Iris",  "Jonas", "Kaia",  "Leo"};
const char *const kLastNames[] = {"Marsh",   "Okafor", "Lindqvist", "Moreau", "Tanaka", "Alvarez",
                                  "Brennan", "Kovac",  "Haddad",    "Novak",  "Rossi",  "Sato"};
// The %1 is filled with a film's noun in lower case or a series title without its article, which
// is why the article stands in the sentence.
const char *const kPlots[] = {
    "Two strangers meet at the %1 and nothing is the same again.",
    "A crew sets out for the %1 with one map and too many secrets.",
    "An old promise made by the %1 comes due on the longest night of the year.",
    "Far from home, a family finds the %1 is not what the stories said.",
    "One summer at the %1 changes three friends for good.",
};

// Takes the length from the array's type, so passing a pointer does not compile. The int result
// keeps the index arithmetic below signed.
template <typename T, std::size_t N>
constexpr int countOf(const T (&)[N])
{
    return int(N);
}

QString word(const char *text)
{
    return QString::fromUtf8(text);
}

// Turns a name into a lower-case id, with a run of other characters becoming one hyphen: "Beacon
// News HD" gives "beacon-news-hd".
QString slug(const QString &name)
{
    QString out;
    for (const QChar c : name.toLower()) {
        if (c.isLetterOrNumber())
            out += c;
        else if (!out.endsWith(QLatin1Char('-')))
            out += QLatin1Char('-');
    }
    return out;
}

// Picks first and last name for a number from 0 up. The term n / 12 shifts the last name after
// each round of first names; without it the same 12 pairs would come back. For n = 5 the indexes
// are 5 and 1, for n = 17 they are 5 and 2. Pairs repeat after 144 numbers.
QString person(int n)
{
    return word(kFirstNames[n % countOf(kFirstNames)]) + QLatin1Char(' ')
           + word(kLastNames[(n * 5 + n / countOf(kFirstNames)) % countOf(kLastNames)]);
}

// Steps of 7 through the 12 first names keep the names in one list different for the three or four
// people asked for here.
QString people(int n, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(person(n * 3 + i * 7));
    return names.join(QStringLiteral(", "));
}

// Gives 5.0 to 8.9 in steps of 0.1; n = 1 gives 6.3. As 13 and 40 have no common factor, 40 items
// in a row get different ratings.
QString ratingText(int n)
{
    return QString::number(5.0 + (n * 13 % 40) / 10.0, 'f', 1);
}

// A QTime wraps at midnight, so this holds for lengths below 24 hours. 90 seconds give "00:01:30".
QString clockText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
}

// The id is written as text, in the same form as the category_id of the streams, so the two can be
// matched directly.
QJsonObject category(int id, const QString &name)
{
    return QJsonObject{{QStringLiteral("category_id"), QString::number(id)},
                       {QStringLiteral("category_name"), name},
                       {QStringLiteral("parent_id"), 0}};
}

// Escapes the angle brackets, the ampersand and the double quote, which covers element text and
// the double-quoted attributes used in the guide.
QString xmlText(const QString &text)
{
    return text.toHtmlEscaped();
}

// Times are written in UTC with an explicit zero offset, so a reader in another time zone still
// gets the right moment.
QString xmltvTime(qint64 utc)
{
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"))
           + QStringLiteral(" +0000");
}

} // namespace

DemoCatalogue::DemoCatalogue(const QString &baseUrl, const QDate &today)
    : m_baseUrl(baseUrl)
{
    // The guide runs from today's local midnight up to, but not including, the midnight after
    // tomorrow. Adding days to the date, not seconds to the time, keeps the end at midnight across
    // a clock change.
    m_guideStart = QDateTime(today, QTime(0, 0)).toSecsSinceEpoch();
    m_guideEnd = QDateTime(today.addDays(2), QTime(0, 0)).toSecsSinceEpoch();
    // "Added" times count back from the day, so the newest items are recent.
    m_addedBase = m_guideStart;
    // The make functions read the times set above, so they have to run after them.
    makeLive();
    makeMovies();
    makeSeries();
    makeM3u();
}

// Notes the picture for later and returns its address; nothing is drawn here. The path identifies
// the picture, so callers must not use one path for two titles.
QString DemoCatalogue::addPicture(const QString &path, DemoArtwork::Shape shape, const QString &title,
                                  const QString &caption)
{
    m_pictures.append({path, shape, title, caption});
    return imageUrl(path);
}

QString DemoCatalogue::avatarUrl() const
{
    // Must stay the same path as the avatar added at the end of makeM3u().
    return imageUrl(QStringLiteral("/images/avatar.png"));
}

// Fills the live categories, the streams and the panel's guide channels in one pass, so that all
// three agree on ids and names.
void DemoCatalogue::makeLive()
{
    // Runs on across the categories, so ids, list numbers and ages continue from one to the next.
    int number = 0;
    for (int c = 0; c < countOf(kLiveThemes); ++c) {
        const int categoryId = kFirstLiveCategory + c;
        m_liveCategories.append(category(categoryId, word(kLiveThemes[c].category)));
        for (int i = 0; i < kChannelsPerLiveCategory; ++i, ++number) {
            const int id = kFirstLiveId + number;
            // Each category starts three words further into the list. 15 of the 20 words are used
            // per category and the suffix differs between categories, so no two names are equal:
            // category 1 starts with "Delta Sports".
            QString name = word(kChannelWords[(c * 3 + i) % countOf(kChannelWords)]) + QLatin1Char(' ')
                           + word(kLiveThemes[c].suffix);
            // Applies to positions 1, 5, 9 and 13, so four channels in each category carry the
            // mark.
            if (i % 4 == 1)
                name += QStringLiteral(" HD");
            // Made after the name is complete. The same id goes into the stream and the guide
            // channel, which is how a programme finds its channel.
            const QString channelId = slug(name) + QStringLiteral(".demo");
            QJsonObject stream;
            stream.insert(QStringLiteral("num"), number + 1);
            stream.insert(QStringLiteral("name"), name);
            stream.insert(QStringLiteral("stream_type"), QStringLiteral("live"));
            stream.insert(QStringLiteral("stream_id"), id);
            stream.insert(QStringLiteral("stream_icon"),
                          addPicture(QStringLiteral("/images/logo/%1.png").arg(id), DemoArtwork::Shape::Logo, name));
            stream.insert(QStringLiteral("epg_channel_id"), channelId);
            // Each channel is one hour older than the one before it.
            stream.insert(QStringLiteral("added"), QString::number(m_addedBase - number * 3600));
            stream.insert(QStringLiteral("is_adult"), QStringLiteral("0"));
            stream.insert(QStringLiteral("category_id"), QString::number(categoryId));
            stream.insert(QStringLiteral("category_ids"), QJsonArray{categoryId});
            stream.insert(QStringLiteral("custom_sid"), QString());
            // True for the first two channels, ids 1001 and 1002. The flag, the number of days,
            // m_archiveChannelIds and the guide's past programmes all follow from it.
            const bool archive = number < kArchiveChannels;
            stream.insert(QStringLiteral("tv_archive"), archive ? 1 : 0);
            stream.insert(QStringLiteral("direct_source"), QString());
            stream.insert(QStringLiteral("tv_archive_duration"), archive ? kArchiveDays : 0);
            m_liveStreams.append(stream);
            m_panelIds.insert(id, StreamKind::Live);
            if (archive)
                m_archiveChannelIds.append(id);
            // The category's index serves as the theme that selects the programme titles.
            m_panelChannels.append({channelId, name, c, archive ? kArchiveDays : 0});
        }
    }
    m_counts.liveCategories = int(m_liveCategories.size());
    m_counts.live = int(m_liveStreams.size());
}

// Makes for each film a short entry for the list and a detailed record stored under its id. Both
// come from the same local values, so list and detail page cannot disagree.
void DemoCatalogue::makeMovies()
{
    int number = 0;
    for (int c = 0; c < countOf(kGenres); ++c) {
        const int categoryId = kFirstMovieCategory + c;
        const QString genre = word(kGenres[c]);
        m_vodCategories.append(category(categoryId, genre));
        for (int i = 0; i < kMoviesPerCategory; ++i, ++number) {
            const int id = kFirstMovieId + number;
            // Every pair of words once: the second word depends on the first and on the round.
            const int a = number % countOf(kAdjectives);
            // Film 1 gets words 1 and 3, "Crimson Signal"; film 21 gets 1 and 4, "Crimson Garden".
            // With 20 words in each list, pairs stay unique up to 400 films.
            const int b = (number / countOf(kAdjectives) + 3 * a) % countOf(kNouns);
            const QString noun = word(kNouns[b]);
            // Films 1, 4, 7 and so on go without the article, so sorting and searching meet both
            // forms.
            const QString title =
                (number % 3 == 1 ? QString() : QStringLiteral("The ")) + word(kAdjectives[a]) + QLatin1Char(' ') + noun;
            // The product is taken modulo 50 before the addition, so years run from 1975 to 2024;
            // film 1 gets 2012.
            const int year = 1975 + number * 37 % 50;
            const QString rating = ratingText(number);
            const QString plot = word(kPlots[number % countOf(kPlots)]).arg(noun.toLower());
            const QString caption = QStringLiteral("%1 · %2").arg(year).arg(genre);
            const QString poster =
                addPicture(QStringLiteral("/images/poster/%1.png").arg(id), DemoArtwork::Shape::Poster, title, caption);
            const QString backdrop = addPicture(QStringLiteral("/images/backdrop/%1.png").arg(id),
                                                DemoArtwork::Shape::Backdrop, title, caption);
            // Each film is 90 minutes older than the one before, so the list is already ordered
            // from newest to oldest.
            const QString added = QString::number(m_addedBase - number * 5400);
            const bool longFilm = number == kLongFilmNumber;
            // The stated length comes from DemoMedia's constants. m_longIds records the ids given
            // the long one, so isLong() agrees with what the catalogue says.
            const int seconds = longFilm ? DemoMedia::kLongVodSeconds : DemoMedia::kVodSeconds;
            const bool trailer = std::find(std::begin(kTrailerFilmNumbers), std::end(kTrailerFilmNumbers), number)
                                 != std::end(kTrailerFilmNumbers);
            if (longFilm) {
                m_longFilmId = id;
                m_longIds.insert(id);
            }
            if (trailer)
                m_trailerFilmIds.append(id);

            QJsonObject stream;
            stream.insert(QStringLiteral("num"), number + 1);
            // The list name carries the year, "Crimson Signal (2012)", while title holds the bare
            // words.
            stream.insert(QStringLiteral("name"), QStringLiteral("%1 (%2)").arg(title).arg(year));
            stream.insert(QStringLiteral("title"), title);
            stream.insert(QStringLiteral("year"), QString::number(year));
            stream.insert(QStringLiteral("stream_type"), QStringLiteral("movie"));
            stream.insert(QStringLiteral("stream_id"), id);
            stream.insert(QStringLiteral("stream_icon"), poster);
            stream.insert(QStringLiteral("rating"), rating);
            // The same rating on a scale of five: 6.3 becomes 3.15.
            stream.insert(QStringLiteral("rating_5based"), rating.toDouble() / 2);
            stream.insert(QStringLiteral("added"), added);
            stream.insert(QStringLiteral("is_adult"), 0);
            stream.insert(QStringLiteral("category_id"), QString::number(categoryId));
            stream.insert(QStringLiteral("category_ids"), QJsonArray{categoryId});
            stream.insert(QStringLiteral("container_extension"), QStringLiteral("mp4"));
            stream.insert(QStringLiteral("custom_sid"), QString());
            stream.insert(QStringLiteral("direct_source"), QString());
            m_vodStreams.append(stream);
            // Makes the id known to panelStream(), which answers None for ids not entered here.
            m_panelIds.insert(id, StreamKind::Movie);

            QJsonObject info;
            info.insert(QStringLiteral("tmdb_id"), QString());
            info.insert(QStringLiteral("name"), title);
            info.insert(QStringLiteral("o_name"), title);
            info.insert(QStringLiteral("cover_big"), poster);
            info.insert(QStringLiteral("movie_image"), poster);
            // Month and day are padded to two digits, and the day stops at 28 so that the date
            // exists in any month. Film 1 gets 2012-02-02.
            info.insert(QStringLiteral("releasedate"), QStringLiteral("%1-%2-%3")
                                                           .arg(year)
                                                           .arg(1 + number % 12, 2, 10, QLatin1Char('0'))
                                                           .arg(1 + number % 28, 2, 10, QLatin1Char('0')));
            info.insert(QStringLiteral("episode_run_time"), QString());
            // Films without a trailer keep the key with an empty text.
            info.insert(QStringLiteral("youtube_trailer"), trailer ? trailerUrl(id) : QString());
            info.insert(QStringLiteral("director"), person(number * 11 + 5));
            info.insert(QStringLiteral("actors"), people(number, 3));
            info.insert(QStringLiteral("cast"), people(number, 3));
            info.insert(QStringLiteral("description"), plot);
            info.insert(QStringLiteral("plot"), plot);
            info.insert(QStringLiteral("age"), QString());
            info.insert(QStringLiteral("country"), QString());
            info.insert(QStringLiteral("genre"), genre);
            info.insert(QStringLiteral("backdrop_path"), QJsonArray{backdrop});
            info.insert(QStringLiteral("duration_secs"), seconds);
            info.insert(QStringLiteral("duration"), clockText(seconds));
            info.insert(QStringLiteral("bitrate"), 0);
            info.insert(QStringLiteral("rating"), rating);
            // Copied from the finished list entry, so this has to come after the inserts above. A
            // key missing there would be missing here too, because inserting an undefined value
            // adds nothing.
            QJsonObject movieData;
            for (const QString &key :
                 {QStringLiteral("stream_id"), QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("year"),
                  QStringLiteral("added"), QStringLiteral("category_id"), QStringLiteral("category_ids"),
                  QStringLiteral("container_extension"), QStringLiteral("custom_sid"), QStringLiteral("direct_source")})
                movieData.insert(key, stream.value(key));
            m_vodInfo.insert(id,
                             QJsonObject{{QStringLiteral("info"), info}, {QStringLiteral("movie_data"), movieData}});
        }
    }
    m_counts.movieCategories = int(m_vodCategories.size());
    m_counts.movies = int(m_vodStreams.size());
}

// Makes the list entry of each series and its detail record with seasons and episodes. Episodes
// are registered as playable streams; the series' own id is not, since there is nothing to play
// behind it.
void DemoCatalogue::makeSeries()
{
    int number = 0;
    for (int c = 0; c < countOf(kSeriesGenres); ++c) {
        const int categoryId = kFirstSeriesCategory + c;
        const QString genre = word(kSeriesGenres[c]);
        m_seriesCategories.append(category(categoryId, genre));
        for (int i = 0; i < kSeriesPerCategory; ++i, ++number) {
            const int id = kFirstSeriesId + number;
            const int a = number % countOf(kSeriesAdjectives);
            // Works like the film titles with lists of 8 and 10 words: series 0 is "The Lost
            // Shore" and series 9 "The Quiet Town". Pairs stay unique up to 80 series.
            const int b = (number / countOf(kSeriesAdjectives) + 2 * a) % countOf(kSeriesNouns);
            const QString title = QStringLiteral("The %1 %2").arg(word(kSeriesAdjectives[a]), word(kSeriesNouns[b]));
            const int year = 2005 + number * 7 % 19;
            // One, two or three seasons in turn. The long series is number 0 and so has a single
            // season of six long episodes.
            const int seasons = 1 + number % 3;
            const bool longSeries = number == kLongSeriesNumber;
            const int episodeSeconds = longSeries ? DemoMedia::kLongVodSeconds : DemoMedia::kVodSeconds;
            if (longSeries)
                m_longSeriesId = id;
            const QString rating = ratingText(number + 3);
            // Drops the four characters of "The ", because the plot sentences bring their own
            // article.
            const QString plot = word(kPlots[(number + 2) % countOf(kPlots)]).arg(title.mid(4));
            const QString caption = QStringLiteral("%1 · %2").arg(year).arg(genre);
            const QString cover =
                addPicture(QStringLiteral("/images/poster/%1.png").arg(id), DemoArtwork::Shape::Poster, title, caption);
            const QString backdrop = addPicture(QStringLiteral("/images/backdrop/%1.png").arg(id),
                                                DemoArtwork::Shape::Backdrop, title, caption);
            // The day stays within 28, and the fixed month 09 matches the air dates of the
            // seasons.
            const QString releaseDate =
                QStringLiteral("%1-09-%2").arg(year).arg(1 + number % 28, 2, 10, QLatin1Char('0'));

            QJsonObject item;
            item.insert(QStringLiteral("num"), number + 1);
            item.insert(QStringLiteral("name"), title);
            item.insert(QStringLiteral("title"), title);
            item.insert(QStringLiteral("year"), QString::number(year));
            item.insert(QStringLiteral("stream_type"), QStringLiteral("series"));
            item.insert(QStringLiteral("series_id"), id);
            item.insert(QStringLiteral("cover"), cover);
            item.insert(QStringLiteral("plot"), plot);
            item.insert(QStringLiteral("cast"), people(number + 50, 4));
            item.insert(QStringLiteral("director"), person(number * 13 + 2));
            item.insert(QStringLiteral("genre"), genre);
            item.insert(QStringLiteral("releaseDate"), releaseDate);
            item.insert(QStringLiteral("last_modified"), QString::number(m_addedBase - number * 7200));
            item.insert(QStringLiteral("rating"), rating);
            item.insert(QStringLiteral("rating_5based"), rating.toDouble() / 2);
            item.insert(QStringLiteral("backdrop_path"), QJsonArray{backdrop});
            item.insert(QStringLiteral("youtube_trailer"), QString());
            // Given in whole minutes. A clip shorter than a minute would divide to 0, so 1 is the
            // least.
            item.insert(QStringLiteral("episode_run_time"), QString::number(qMax(1, episodeSeconds / 60)));
            item.insert(QStringLiteral("category_id"), QString::number(categoryId));
            item.insert(QStringLiteral("category_ids"), QJsonArray{categoryId});
            m_series.append(item);

            QJsonArray seasonList;
            QJsonObject episodes;
            for (int s = 1; s <= seasons; ++s) {
                // Season ids add one digit to the series id, 50011 for the first. Each season airs
                // one year after the one before.
                seasonList.append(
                    QJsonObject{{QStringLiteral("air_date"), QStringLiteral("%1-09-01").arg(year + s - 1)},
                                {QStringLiteral("episode_count"), kEpisodesPerSeason},
                                {QStringLiteral("id"), id * 10 + s},
                                {QStringLiteral("name"), QStringLiteral("Season %1").arg(s)},
                                {QStringLiteral("overview"), QString()},
                                {QStringLiteral("season_number"), s},
                                {QStringLiteral("cover"), cover}});
                QJsonArray list;
                for (int e = 1; e <= kEpisodesPerSeason; ++e) {
                    // Series 5001, season 1, episode 1 becomes 500111. The scheme has room for up
                    // to nine seasons.
                    const int episodeId = id * 100 + s * 10 + e;
                    // Six episodes a season and 12 titles mean that two seasons in a row share no
                    // title, while season 3 repeats those of season 1. The first episode of series
                    // 0 gets index 7, "Night Shift".
                    const QString episodeTitle =
                        word(kEpisodeTitles[(number + s * kEpisodesPerSeason + e) % countOf(kEpisodeTitles)]);
                    QJsonObject info{{QStringLiteral("duration_secs"), episodeSeconds},
                                     {QStringLiteral("duration"), clockText(episodeSeconds)},
                                     {QStringLiteral("plot"), QStringLiteral("%1, season %2.").arg(title).arg(s)},
                                     {QStringLiteral("movie_image"), backdrop},
                                     {QStringLiteral("rating"), rating}};
                    // The id is sent as text here but kept as a number in m_panelIds. The age
                    // comes from the id's last three digits: 500111 gives 111 steps of 600
                    // seconds, 18.5 hours before the base time.
                    list.append(
                        QJsonObject{{QStringLiteral("id"), QString::number(episodeId)},
                                    {QStringLiteral("episode_num"), e},
                                    {QStringLiteral("title"), QStringLiteral("S%1E%2 - %3")
                                                                  .arg(s, 2, 10, QLatin1Char('0'))
                                                                  .arg(e, 2, 10, QLatin1Char('0'))
                                                                  .arg(episodeTitle)},
                                    {QStringLiteral("container_extension"), QStringLiteral("mp4")},
                                    {QStringLiteral("info"), info},
                                    {QStringLiteral("custom_sid"), QString()},
                                    {QStringLiteral("added"), QString::number(m_addedBase - episodeId % 1000 * 600)},
                                    {QStringLiteral("season"), s},
                                    {QStringLiteral("direct_source"), QString()}});
                    m_panelIds.insert(episodeId, StreamKind::Episode);
                    // Marks the episodes themselves, as it is their ids that are asked for when
                    // playing.
                    if (longSeries)
                        m_longIds.insert(episodeId);
                    ++m_counts.episodes;
                }
                // Seasons are keyed by their number as text, since JSON object keys are strings.
                episodes.insert(QString::number(s), list);
            }
            QJsonObject info;
            // The detail record repeats the list entry without its list number, stream type and
            // id, so a field added to item appears in both.
            for (auto it = item.constBegin(); it != item.constEnd(); ++it) {
                if (it.key() != QLatin1String("num") && it.key() != QLatin1String("stream_type")
                    && it.key() != QLatin1String("series_id"))
                    info.insert(it.key(), it.value());
            }
            m_seriesInfo.insert(id, QJsonObject{{QStringLiteral("seasons"), seasonList},
                                                {QStringLiteral("info"), info},
                                                {QStringLiteral("episodes"), episodes}});
        }
    }
    m_counts.seriesCategories = int(m_seriesCategories.size());
    m_counts.series = int(m_series.size());
}

// Makes the playlist's channels, films and episodes. Their stream numbers start at 1 and have no
// gaps within a section, which m3uStream() relies on when it checks a number against the totals
// alone.
void DemoCatalogue::makeM3u()
{
    const QString tv = m_baseUrl + QStringLiteral("/tv");
    int number = 0;
    for (int g = 0; g < countOf(kM3uGroups); ++g) {
        const QString group = word(kM3uGroups[g].name);
        // "World News" gives channel names such as "Atlas World".
        const QString suffix = group.split(QLatin1Char(' ')).constFirst();
        for (int i = 0; i < kM3uChannelsPerGroup; ++i) {
            ++number;
            const QString name =
                word(kM3uChannelWords[(g * 4 + i) % countOf(kM3uChannelWords)]) + QLatin1Char(' ') + suffix;
            const QString tvgId = slug(name) + QStringLiteral(".tv");
            const QString logo =
                addPicture(QStringLiteral("/images/tv/logo/%1.png").arg(number), DemoArtwork::Shape::Logo, name);
            m_m3uItems.append({name, tvgId, logo, group, tv + QStringLiteral("/live/%1.ts").arg(number)});
            // These channels have no archive, so their guide starts today.
            m_m3uChannels.append({tvgId, name, kM3uGroups[g].theme, 0});
        }
    }
    // Counts the four channel groups; the film and series groups below add one each, which makes
    // six.
    m_counts.m3uGroups = countOf(kM3uGroups);
    m_counts.m3uLive = number;

    const QString cinema = QStringLiteral("Cinema Classics");
    for (int i = 1; i <= kM3uMovies; ++i) {
        const int a = (i * 7 + 3) % countOf(kAdjectives);
        // The offset 11 keeps these films apart from the panel's. For the same first word the
        // panel's second word lies 0 to 9 places past 3 * a, here it lies 11 or 12 past. Film 1 is
        // "Hollow Harbour (1953)".
        const int b = (i / countOf(kAdjectives) + 3 * a + 11) % countOf(kNouns);
        const int year = 1950 + i * 3 % 30;
        const QString name = QStringLiteral("%1 %2 (%3)").arg(word(kAdjectives[a]), word(kNouns[b])).arg(year);
        // Cuts off the year for the picture's title: a space, two brackets and four digits are 7
        // characters.
        const QString logo = addPicture(QStringLiteral("/images/tv/poster/%1.png").arg(i), DemoArtwork::Shape::Poster,
                                        name.chopped(7), QStringLiteral("%1 · %2").arg(year).arg(cinema));
        // The empty guide id makes m3u() leave out the tvg-id attribute, as films have no
        // programmes.
        m_m3uItems.append({name, QString(), logo, cinema, tv + QStringLiteral("/movie/%1.mp4").arg(i)});
    }
    m_counts.m3uMovies = kM3uMovies;
    ++m_counts.m3uGroups;

    const QString shows = QStringLiteral("Series");
    int episode = 0;
    for (int s = 0; s < kM3uShows; ++s) {
        const QString show = QStringLiteral("%1 %2").arg(word(kSeriesAdjectives[(s + 3) % countOf(kSeriesAdjectives)]),
                                                         word(kSeriesNouns[(s * 3 + 1) % countOf(kSeriesNouns)]));
        const QString cover =
            addPicture(QStringLiteral("/images/tv/show/%1.png").arg(s + 1), DemoArtwork::Shape::Poster, show, shows);
        for (int e = 1; e <= kM3uEpisodesPerShow; ++e) {
            // Counts on across the shows, so the first episode of the second show is number 5 and
            // its address ends in 5.mp4.
            ++episode;
            const QString name = QStringLiteral("%1 S01E%2").arg(show).arg(e, 2, 10, QLatin1Char('0'));
            m_m3uItems.append({name, QString(), cover, shows, tv + QStringLiteral("/series/%1.mp4").arg(episode)});
        }
    }
    m_counts.m3uEpisodes = episode;
    ++m_counts.m3uGroups;

    addPicture(QStringLiteral("/images/avatar.png"), DemoArtwork::Shape::Avatar, QStringLiteral("Demo Viewer"));
}

// Writes two lines per item, the description and the address. The item's name fills both tvg-name
// and the text after the comma. The four values are put in by a single arg() call, so a percent
// sign in one of them is not taken for a placeholder.
QByteArray DemoCatalogue::m3u() const
{
    QString text = QStringLiteral("#EXTM3U\n");
    for (const M3uItem &item : m_m3uItems) {
        text += QStringLiteral("#EXTINF:-1");
        if (!item.tvgId.isEmpty())
            text += QStringLiteral(" tvg-id=\"%1\"").arg(item.tvgId);
        text += QStringLiteral(" tvg-name=\"%1\" tvg-logo=\"%2\" group-title=\"%3\",%1\n%4\n")
                    .arg(item.name, item.logo, item.group, item.url);
    }
    return text.toUtf8();
}

QByteArray DemoCatalogue::xmltv() const
{
    return guide(m_panelChannels, QStringLiteral("Ombrix demo panel"));
}

QByteArray DemoCatalogue::m3uGuide() const
{
    return guide(m_m3uChannels, QStringLiteral("Ombrix demo TV"));
}

// Lists the channels first and then their programmes, channel by channel. Without channels the
// result is an empty but complete document.
QByteArray DemoCatalogue::guide(const QList<GuideChannel> &channels, const QString &generator) const
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<tv generator-info-name=\"%1\">\n")
                      .arg(xmlText(generator));
    for (const GuideChannel &channel : channels) {
        xml += QStringLiteral("  <channel id=\"%1\">\n    <display-name>%2</display-name>\n  </channel>\n")
                   .arg(xmlText(channel.id), xmlText(channel.name));
    }
    for (qsizetype n = 0; n < channels.size(); ++n) {
        const GuideChannel &channel = channels.at(n);
        // A channel with an archive has programmes of its archive's days too, so
        // that past programmes can be played; they end where today's begin.
        qint64 start = m_guideStart - qint64(channel.archiveDays) * 86400;
        // Ends because a programme has a positive length even when cut short, so start moves
        // forward in each round.
        for (int k = 0; start < m_guideEnd; ++k) {
            // The channel's position shifts the rotation, so neighbouring channels do not change
            // programmes in step: the first starts with 30 minutes, the second with 60.
            const int minutes = kProgrammeMinutes[(n + k) % countOf(kProgrammeMinutes)];
            // Past programmes are cut at today's midnight and the rest at the guide's end. On the
            // first channel three days are 4320 minutes; ten rounds and four programmes fill 4275,
            // so the next one is cut from 60 to 45 minutes.
            const qint64 end = start < m_guideStart ? m_guideStart : m_guideEnd;
            const qint64 stop = qMin(start + minutes * 60, end);
            // The 6 is the number of titles per theme in kProgrammes. Channels next to each other
            // begin at different titles.
            const QString title = word(kProgrammes[channel.theme][(n * 5 + k) % 6]);
            xml +=
                QStringLiteral("  <programme start=\"%1\" stop=\"%2\" channel=\"%3\">\n"
                               "    <title lang=\"en\">%4</title>\n"
                               "    <desc lang=\"en\">%4 on %5.</desc>\n"
                               "  </programme>\n")
                    .arg(xmltvTime(start), xmltvTime(stop), xmlText(channel.id), xmlText(title), xmlText(channel.name));
            // The next programme starts where this one stops, so the guide has no gaps or
            // overlaps.
            start = stop;
        }
    }
    xml += QStringLiteral("</tv>\n");
    return xml.toUtf8();
}

// An id counts only in the section it belongs to: 20001 is a film under "movie" and None under
// "live". The section "series" takes episode ids, so the series id 5001 itself gives None.
DemoCatalogue::StreamKind DemoCatalogue::panelStream(const QString &section, int id) const
{
    const StreamKind kind = m_panelIds.value(id, StreamKind::None);
    if ((section == QLatin1String("live") && kind == StreamKind::Live)
        || (section == QLatin1String("movie") && kind == StreamKind::Movie)
        || (section == QLatin1String("series") && kind == StreamKind::Episode))
        return kind;
    return StreamKind::None;
}

// True for film 20002 and for the episodes 500111 to 500116.
bool DemoCatalogue::isLong(int id) const
{
    return m_longIds.contains(id);
}

bool DemoCatalogue::hasArchive(int id) const
{
    return m_archiveChannelIds.contains(id);
}

// Builds the address without checking that the film has a trailer; m_trailerFilmIds lists those
// that do.
QString DemoCatalogue::trailerUrl(int movieId) const
{
    return m_baseUrl + kTrailersPath + QStringLiteral("%1.mp4").arg(movieId);
}

// Playlist numbers are not stored one by one, so the range decides: 1 to 60 for "live", 1 to 30
// for "movie" and 1 to 24 for "series". Zero, negative numbers and other sections give None.
DemoCatalogue::StreamKind DemoCatalogue::m3uStream(const QString &section, int number) const
{
    if (section == QLatin1String("live") && number >= 1 && number <= m_counts.m3uLive)
        return StreamKind::Live;
    if (section == QLatin1String("movie") && number >= 1 && number <= m_counts.m3uMovies)
        return StreamKind::Movie;
    if (section == QLatin1String("series") && number >= 1 && number <= m_counts.m3uEpisodes)
        return StreamKind::Episode;
    return StreamKind::None;
}

} // namespace testsupport
