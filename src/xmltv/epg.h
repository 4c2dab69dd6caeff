#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include "xmltv/compactlist.h"
#include "xmltv/heapoptional.h"

namespace xtreamcodes {

// A whole XMLTV document with the elements and attributes of the format, as
// the panel's "xmltv.php" serves it. Values stay as the document writes them;
// only dates and a few numbers are interpreted.
struct EPG {
    struct Text {
        QString value;
        std::optional<QString> lang;
    };

    struct Icon {
        QString src;
        std::optional<int> width;
        std::optional<int> height;
    };

    struct Url {
        QString value;
        std::optional<QString> system;
    };

    struct Image {
        QString type;
        std::optional<QString> size;
        std::optional<QString> orient;
        std::optional<QString> system;
        QString value;
    };

    struct Actor {
        QString name;
        std::optional<QString> role;
        bool guest = false;
        QList<Image> images;
        QList<Url> urls;
    };

    struct Credits {
        QList<QString> directors;
        QList<Actor> actors;
        QList<QString> writers;
        QList<QString> adapters;
        QList<QString> producers;
        QList<QString> composers;
        QList<QString> editors;
        QList<QString> presenters;
        QList<QString> commentators;
        QList<QString> guests;
    };

    struct Length {
        int value = 0;
        QString units;
    };

    struct EpisodeNum {
        QString value;
        QString system = QStringLiteral("onscreen");
    };

    struct Video {
        std::optional<QString> present;
        std::optional<QString> colour;
        std::optional<QString> aspect;
        std::optional<QString> quality;
    };

    struct Audio {
        std::optional<QString> present;
        std::optional<QString> stereo;
    };

    struct PreviouslyShown {
        std::optional<QDateTime> start;
        std::optional<QString> channel;
    };

    struct OptionalText {
        std::optional<QString> value;
        std::optional<QString> lang;
    };

    struct Subtitles {
        std::optional<QString> type;
        std::optional<Text> language;
    };

    struct Rating {
        std::optional<QString> system;
        QString value;
        QList<Icon> icons;
    };

    struct Review {
        QString type;
        std::optional<QString> source;
        std::optional<QString> reviewer;
        std::optional<QString> lang;
        QString value;
    };

    struct Channel {
        QString id;
        QList<Text> displayNames;
        QList<Icon> icons;
        QList<Url> urls;
    };

    // A guide holds hundreds of thousands of programmes, and most of them
    // fill few of these fields. Lists take one pointer each
    // (guide::CompactList, read like a QList), and the optional parts that
    // most programmes lack sit on the heap (guide::HeapOptional, read like
    // std::optional): the record takes about 300 bytes instead of 1,368.
    struct Programme {
        QDateTime start;
        std::optional<QDateTime> stop;
        guide::HeapOptional<QDateTime> pdcStart;
        guide::HeapOptional<QDateTime> vpsStart;
        guide::HeapOptional<QString> showview;
        guide::HeapOptional<QString> videoplus;
        QString channel;
        QString clumpidx = QStringLiteral("0/1");
        guide::CompactList<Text> titles;
        guide::CompactList<Text> subTitles;
        guide::CompactList<Text> descriptions;
        guide::HeapOptional<Credits> credits;
        guide::HeapOptional<QString> date;
        guide::CompactList<Text> categories;
        guide::CompactList<Text> keywords;
        guide::HeapOptional<Text> language;
        guide::HeapOptional<Text> origLanguage;
        guide::HeapOptional<Length> length;
        guide::CompactList<Icon> icons;
        guide::CompactList<Url> urls;
        guide::CompactList<Text> countries;
        guide::CompactList<EpisodeNum> episodeNums;
        guide::HeapOptional<Video> video;
        guide::HeapOptional<Audio> audio;
        guide::HeapOptional<PreviouslyShown> previouslyShown;
        guide::HeapOptional<OptionalText> premiere;
        guide::HeapOptional<OptionalText> lastChance;
        bool isNew = false;
        guide::CompactList<Subtitles> subtitles;
        guide::CompactList<Rating> ratings;
        guide::CompactList<Rating> starRatings;
        guide::CompactList<Review> reviews;
        guide::CompactList<Image> images;
    };

    std::optional<QDateTime> date;
    std::optional<QString> sourceInfoUrl;
    std::optional<QString> sourceInfoName;
    std::optional<QString> sourceDataUrl;
    std::optional<QString> generatorInfoName;
    std::optional<QString> generatorInfoUrl;
    QList<Channel> channels;
    QList<Programme> programmes;
    // Programmes left out because their start is missing or cannot be read
    // (no date and clock time, or a zone that is no known zone).
    int skippedProgrammes = 0;
    // The read ended before the end of the document: it is not well-formed,
    // cut off or not decodable. The lists hold only the channels and
    // programmes completed before that point. xmlErrorText says where and
    // why ("XML error at line %1, column %2: %3").
    bool xmlError = false;
    QString xmlErrorText;
};

// Reads a whole XMLTV document in one forward pass. A malformed, truncated or
// undecodable document yields the channels and programmes completed before
// the error (the one it cuts off is left out) and says so in xmlError.
// Markup inside a text element (a title holding "<br/>") adds its text. Values that
// repeat (languages, channel ids, categories, titles, times) share one copy.
// Throws std::runtime_error only when the document's entities expand past
// the reader's limits, or one of its tokens is longer than the reader's bound
// (see guide::XmlDocumentReader): such a guide is refused rather than
// delivered short. longestToken is that bound; 0 keeps the reader's own, and
// only tests give another.
EPG parseEpg(const QByteArray &xml, qint64 longestToken = 0);

// A guide time as guide::readGuideTime reads it: the compact XMLTV form
// ("yyyyMMddhhmm[ss] zone"), else ISO 8601. The result keeps the offset the
// text gives; a text without a zone is UTC; a zone that is no known zone
// gives no value.
std::optional<QDateTime> parseXmltvDate(const QString &text);

} // namespace xtreamcodes
