#include "xmltv/epg.h"

#include <algorithm>
#include <vector>

#include <QHashFunctions>
#include <QXmlStreamReader>

#include "xmltv/compacttime.h"
#include "xmltv/hugepages.h"
#include "xmltv/repeatedtexts.h"
#include "xmltv/xmldocumentreader.h"

using namespace Qt::StringLiterals;

namespace xtreamcodes {

namespace {

// Lists of texts that repeat share one list: the categories of a channel's
// programmes, the title of a series, the description of a rerun. A fixed
// table of recent lists, indexed by hash, as guide::RepeatedTexts keeps texts.
class RepeatedTextLists {
public:
    void share(guide::CompactList<EPG::Text> &list)
    {
        if (list.isEmpty())
            return;
        size_t hash = 0;
        for (const EPG::Text &text : std::as_const(list))
            hash = qHashMulti(hash, text.value, text.lang.has_value(), text.lang.value_or(QString()));
        guide::CompactList<EPG::Text> &slot = m_slots[hash & (kSlots - 1)];
        const auto same = [](const EPG::Text &a, const EPG::Text &b) { return a.value == b.value && a.lang == b.lang; };
        if (std::equal(slot.cbegin(), slot.cend(), list.cbegin(), list.cend(), same))
            list = slot;
        else
            slot = list;
    }

private:
    static constexpr std::size_t kSlots = 1024;
    std::vector<guide::CompactList<EPG::Text>> m_slots = std::vector<guide::CompactList<EPG::Text>>(kSlots);
};

// What one read of a document shares across its elements.
struct Reading {
    guide::XmlDocumentReader &document;
    QXmlStreamReader &r;
    // Languages, systems, channel ids, categories and the titles of series
    // repeat all through a guide: equal texts share one string.
    guide::RepeatedTexts texts;
    RepeatedTextLists textLists;
    // The last date text read and its value: a programme's start is most
    // often the stop of the programme before it, which then shares its value.
    QString lastDateText;
    std::optional<QDateTime> lastDate;
};

// Appends to a list of a programme: most of them hold one entry, which then
// takes a block of its own size rather than room for two.
template <typename List, typename T>
void appendTo(List &list, T &&value)
{
    if (list.isEmpty())
        list.reserve(1);
    list.append(std::forward<T>(value));
}

const QXmlStreamAttribute *findAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.qualifiedName() == name)
            return &attribute;
    }
    return nullptr;
}

std::optional<QString> optionalAttribute(Reading &in, const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    if (const QXmlStreamAttribute *attribute = findAttribute(attributes, name))
        return in.texts.shared(attribute->value());
    return std::nullopt;
}

QString attributeOr(Reading &in, const QXmlStreamAttributes &attributes, QLatin1StringView name,
                    const QString &fallback = {})
{
    if (const QXmlStreamAttribute *attribute = findAttribute(attributes, name))
        return in.texts.shared(attribute->value());
    return fallback;
}

std::optional<QDateTime> dateAttribute(Reading &in, const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    if (!attribute)
        return std::nullopt;
    const QStringView text = attribute->value();
    if (text != in.lastDateText) {
        in.lastDateText = text.toString();
        in.lastDate = parseXmltvDate(in.lastDateText);
    }
    return in.lastDate;
}

std::optional<int> intAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    if (const QXmlStreamAttribute *attribute = findAttribute(attributes, name)) {
        bool ok = false;
        const int value = attribute->value().toInt(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

// Text up to the end tag, trimmed; markup inside (a provider's "<br/>", a
// "<b>") adds its own text.
QString elementText(Reading &in)
{
    return in.texts.shared(in.document.readElementText());
}

EPG::Text readText(Reading &in)
{
    EPG::Text text;
    text.lang = optionalAttribute(in, in.r.attributes(), "lang"_L1);
    text.value = elementText(in);
    return text;
}

EPG::Icon readIcon(Reading &in)
{
    const QXmlStreamAttributes attributes = in.r.attributes();
    EPG::Icon icon;
    icon.src = attributeOr(in, attributes, "src"_L1);
    icon.width = intAttribute(attributes, "width"_L1);
    icon.height = intAttribute(attributes, "height"_L1);
    in.document.skipCurrentElement();
    return icon;
}

EPG::Url readUrl(Reading &in)
{
    EPG::Url url;
    url.system = optionalAttribute(in, in.r.attributes(), "system"_L1);
    url.value = elementText(in);
    return url;
}

EPG::Image readImage(Reading &in)
{
    const QXmlStreamAttributes attributes = in.r.attributes();
    EPG::Image image;
    image.type = attributeOr(in, attributes, "type"_L1);
    image.size = optionalAttribute(in, attributes, "size"_L1);
    image.orient = optionalAttribute(in, attributes, "orient"_L1);
    image.system = optionalAttribute(in, attributes, "system"_L1);
    image.value = elementText(in);
    return image;
}

EPG::EpisodeNum readEpisodeNum(Reading &in)
{
    EPG::EpisodeNum number;
    number.system = attributeOr(in, in.r.attributes(), "system"_L1, QStringLiteral("onscreen"));
    number.value = elementText(in);
    return number;
}

EPG::Length readLength(Reading &in)
{
    EPG::Length length;
    length.units = attributeOr(in, in.r.attributes(), "units"_L1);
    bool ok = false;
    const int value = in.document.readElementText().toInt(&ok);
    length.value = ok ? value : 0;
    return length;
}

// The children of video and audio keep their text untrimmed; markup inside
// adds its text.
std::optional<QString> untrimmedText(Reading &in)
{
    return in.texts.shared(in.document.readUntrimmedElementText());
}

EPG::Video readVideo(Reading &in)
{
    EPG::Video video;
    while (in.document.readNextStartElement()) {
        const QStringView name = in.r.name();
        if (name == "present"_L1)
            video.present = untrimmedText(in);
        else if (name == "colour"_L1)
            video.colour = untrimmedText(in);
        else if (name == "aspect"_L1)
            video.aspect = untrimmedText(in);
        else if (name == "quality"_L1)
            video.quality = untrimmedText(in);
        else
            in.document.skipCurrentElement();
    }
    return video;
}

EPG::Audio readAudio(Reading &in)
{
    EPG::Audio audio;
    while (in.document.readNextStartElement()) {
        const QStringView name = in.r.name();
        if (name == "present"_L1)
            audio.present = untrimmedText(in);
        else if (name == "stereo"_L1)
            audio.stereo = untrimmedText(in);
        else
            in.document.skipCurrentElement();
    }
    return audio;
}

EPG::PreviouslyShown readPreviouslyShown(Reading &in)
{
    const QXmlStreamAttributes attributes = in.r.attributes();
    EPG::PreviouslyShown shown;
    shown.start = dateAttribute(in, attributes, "start"_L1);
    shown.channel = optionalAttribute(in, attributes, "channel"_L1);
    in.document.skipCurrentElement();
    return shown;
}

EPG::OptionalText readOptionalText(Reading &in)
{
    EPG::OptionalText text;
    text.lang = optionalAttribute(in, in.r.attributes(), "lang"_L1);
    QString value = elementText(in);
    if (!value.isEmpty())
        text.value = std::move(value);
    return text;
}

EPG::Subtitles readSubtitles(Reading &in)
{
    EPG::Subtitles subtitles;
    subtitles.type = optionalAttribute(in, in.r.attributes(), "type"_L1);
    while (in.document.readNextStartElement()) {
        if (in.r.name() == "language"_L1)
            subtitles.language = readText(in);
        else
            in.document.skipCurrentElement();
    }
    return subtitles;
}

EPG::Rating readRating(Reading &in)
{
    EPG::Rating rating;
    rating.system = optionalAttribute(in, in.r.attributes(), "system"_L1);
    while (in.document.readNextStartElement()) {
        const QStringView name = in.r.name();
        if (name == "value"_L1)
            rating.value = elementText(in);
        else if (name == "icon"_L1)
            appendTo(rating.icons, readIcon(in));
        else
            in.document.skipCurrentElement();
    }
    return rating;
}

EPG::Review readReview(Reading &in)
{
    const QXmlStreamAttributes attributes = in.r.attributes();
    EPG::Review review;
    review.type = attributeOr(in, attributes, "type"_L1);
    review.source = optionalAttribute(in, attributes, "source"_L1);
    review.reviewer = optionalAttribute(in, attributes, "reviewer"_L1);
    review.lang = optionalAttribute(in, attributes, "lang"_L1);
    review.value = elementText(in);
    return review;
}

EPG::Actor readActor(Reading &in)
{
    QXmlStreamReader &r = in.r;
    const QXmlStreamAttributes attributes = r.attributes();
    EPG::Actor actor;
    actor.role = optionalAttribute(in, attributes, "role"_L1);
    const QXmlStreamAttribute *guest = findAttribute(attributes, "guest"_L1);
    actor.guest = guest && guest->value() == "yes"_L1;

    // The name is the actor's own character data; images and links may sit
    // among it, and anything else inside is passed over whole.
    QString name;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = in.document.readNext();
        if (token == QXmlStreamReader::Characters) {
            name += r.text();
        } else if (token == QXmlStreamReader::StartElement) {
            if (r.name() == "image"_L1)
                appendTo(actor.images, readImage(in));
            else if (r.name() == "url"_L1)
                appendTo(actor.urls, readUrl(in));
            else
                in.document.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    actor.name = in.texts.shared(QStringView(name).trimmed());
    return actor;
}

EPG::Credits readCredits(Reading &in)
{
    EPG::Credits credits;
    while (in.document.readNextStartElement()) {
        const QStringView name = in.r.name();
        if (name == "actor"_L1)
            appendTo(credits.actors, readActor(in));
        else if (name == "director"_L1)
            appendTo(credits.directors, elementText(in));
        else if (name == "writer"_L1)
            appendTo(credits.writers, elementText(in));
        else if (name == "adapter"_L1)
            appendTo(credits.adapters, elementText(in));
        else if (name == "producer"_L1)
            appendTo(credits.producers, elementText(in));
        else if (name == "composer"_L1)
            appendTo(credits.composers, elementText(in));
        else if (name == "editor"_L1)
            appendTo(credits.editors, elementText(in));
        else if (name == "presenter"_L1)
            appendTo(credits.presenters, elementText(in));
        else if (name == "commentator"_L1)
            appendTo(credits.commentators, elementText(in));
        else if (name == "guest"_L1)
            appendTo(credits.guests, elementText(in));
        else
            in.document.skipCurrentElement();
    }
    return credits;
}

EPG::Channel readChannel(Reading &in)
{
    EPG::Channel channel;
    channel.id = attributeOr(in, in.r.attributes(), "id"_L1);
    while (in.document.readNextStartElement()) {
        const QStringView name = in.r.name();
        if (name == "display-name"_L1)
            appendTo(channel.displayNames, readText(in));
        else if (name == "icon"_L1)
            appendTo(channel.icons, readIcon(in));
        else if (name == "url"_L1)
            appendTo(channel.urls, readUrl(in));
        else
            in.document.skipCurrentElement();
    }
    return channel;
}

void readProgrammeChild(Reading &in, EPG::Programme &p)
{
    const QStringView name = in.r.name();
    if (name == "title"_L1)
        appendTo(p.titles, readText(in));
    else if (name == "sub-title"_L1)
        appendTo(p.subTitles, readText(in));
    else if (name == "desc"_L1)
        appendTo(p.descriptions, readText(in));
    else if (name == "credits"_L1)
        p.credits = readCredits(in);
    else if (name == "date"_L1)
        p.date = elementText(in);
    else if (name == "category"_L1)
        appendTo(p.categories, readText(in));
    else if (name == "keyword"_L1)
        appendTo(p.keywords, readText(in));
    else if (name == "language"_L1)
        p.language = readText(in);
    else if (name == "orig-language"_L1)
        p.origLanguage = readText(in);
    else if (name == "length"_L1)
        p.length = readLength(in);
    else if (name == "icon"_L1)
        appendTo(p.icons, readIcon(in));
    else if (name == "url"_L1)
        appendTo(p.urls, readUrl(in));
    else if (name == "country"_L1)
        appendTo(p.countries, readText(in));
    else if (name == "episode-num"_L1)
        appendTo(p.episodeNums, readEpisodeNum(in));
    else if (name == "video"_L1)
        p.video = readVideo(in);
    else if (name == "audio"_L1)
        p.audio = readAudio(in);
    else if (name == "previously-shown"_L1)
        p.previouslyShown = readPreviouslyShown(in);
    else if (name == "premiere"_L1)
        p.premiere = readOptionalText(in);
    else if (name == "last-chance"_L1)
        p.lastChance = readOptionalText(in);
    else if (name == "new"_L1) {
        p.isNew = true;
        in.document.skipCurrentElement();
    } else if (name == "subtitles"_L1)
        appendTo(p.subtitles, readSubtitles(in));
    else if (name == "rating"_L1)
        appendTo(p.ratings, readRating(in));
    else if (name == "star-rating"_L1)
        appendTo(p.starRatings, readRating(in));
    else if (name == "review"_L1)
        appendTo(p.reviews, readReview(in));
    else if (name == "image"_L1)
        appendTo(p.images, readImage(in));
    else
        in.document.skipCurrentElement();
}

// A programme whose start is missing or cannot be read is left out with all
// its content: it has no place in time. Every other one is kept as the guide
// gives it, one that stops as it starts (or before) included: what is on now
// and next is chosen from the stored guide, which passes such a one over.
std::optional<EPG::Programme> readProgramme(Reading &in)
{
    const QXmlStreamAttributes attributes = in.r.attributes();
    std::optional<QDateTime> start = dateAttribute(in, attributes, "start"_L1);
    std::optional<QDateTime> stop = start ? dateAttribute(in, attributes, "stop"_L1) : std::nullopt;
    if (!start) {
        in.document.skipCurrentElement();
        return std::nullopt;
    }
    EPG::Programme programme;
    programme.start = *start;
    programme.stop = std::move(stop);
    programme.pdcStart = dateAttribute(in, attributes, "pdc-start"_L1);
    programme.vpsStart = dateAttribute(in, attributes, "vps-start"_L1);
    programme.showview = optionalAttribute(in, attributes, "showview"_L1);
    programme.videoplus = optionalAttribute(in, attributes, "videoplus"_L1);
    programme.channel = attributeOr(in, attributes, "channel"_L1);
    programme.clumpidx = attributeOr(in, attributes, "clumpidx"_L1, programme.clumpidx);
    while (in.document.readNextStartElement())
        readProgrammeChild(in, programme);
    for (guide::CompactList<EPG::Text> *list : {&programme.titles, &programme.subTitles, &programme.descriptions,
                                                &programme.categories, &programme.keywords, &programme.countries})
        in.textLists.share(*list);
    return programme;
}

} // namespace

EPG parseEpg(const QByteArray &xml, qint64 longestToken)
{
    EPG epg;
    guide::XmlDocumentReader document(xml, longestToken);
    QXmlStreamReader &r = document.reader();
    Reading in{document, r, {}, {}, {}, {}};
    while (!r.atEnd() && !r.isStartElement())
        document.readNext();
    if (!r.isStartElement()) {
        document.throwIfLimitExceeded();
        // An empty body is an empty guide; anything else without an element
        // (plain text, JSON) is no guide at all.
        if (!xml.isEmpty() && document.hasError()) {
            epg.xmlError = true;
            epg.xmlErrorText = document.errorText();
        }
        return epg;
    }

    const QXmlStreamAttributes attributes = r.attributes();
    epg.date = dateAttribute(in, attributes, "date"_L1);
    epg.sourceInfoUrl = optionalAttribute(in, attributes, "source-info-url"_L1);
    epg.sourceInfoName = optionalAttribute(in, attributes, "source-info-name"_L1);
    epg.sourceDataUrl = optionalAttribute(in, attributes, "source-data-url"_L1);
    epg.generatorInfoName = optionalAttribute(in, attributes, "generator-info-name"_L1);
    epg.generatorInfoUrl = optionalAttribute(in, attributes, "generator-info-url"_L1);

    // Sized once: grown step by step, a list of large records would hold its
    // old and its new block at the same time.
    guide::reserveInHugePages(epg.programmes, document.countStartTags("programme"_L1));
    // A channel or programme that a read error cuts off is left out: what it
    // lacks cannot be told.
    while (document.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == "channel"_L1) {
            EPG::Channel channel = readChannel(in);
            if (!r.hasError())
                epg.channels.append(std::move(channel));
        } else if (name == "programme"_L1) {
            std::optional<EPG::Programme> programme = readProgramme(in);
            if (r.hasError())
                break;
            if (programme)
                epg.programmes.append(std::move(*programme));
            else
                ++epg.skippedProgrammes;
        } else {
            document.skipCurrentElement();
        }
    }
    // Far fewer programmes than tags (most of them deeper in the document):
    // the spare room goes.
    if (epg.programmes.capacity() > epg.programmes.size() + epg.programmes.size() / 4 + 16)
        epg.programmes.squeeze();
    document.throwIfLimitExceeded();
    if (document.hasError()) {
        epg.xmlError = true;
        epg.xmlErrorText = document.errorText();
    }
    return epg;
}

std::optional<QDateTime> parseXmltvDate(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // The rule of guide::readGuideTime, with the value in the offset the text
    // gives and an ISO text's milliseconds kept.
    const QString trimmed = text.trimmed();
    const guide::CompactTime compact = guide::readCompactTime(trimmed);
    switch (compact.status) {
    case guide::CompactTime::Status::Ok:
        // An offset of 0 is UTC.
        return QDateTime::fromSecsSinceEpoch(compact.utcSeconds, Qt::OffsetFromUTC, compact.offsetSeconds);
    case guide::CompactTime::Status::UnknownZone: return std::nullopt;
    case guide::CompactTime::Status::Unreadable: break;
    }
    if (QDateTime value = guide::readIsoTime(trimmed); value.isValid())
        return value;
    return std::nullopt;
}

} // namespace xtreamcodes
