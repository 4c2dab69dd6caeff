#include "xmltv/epg.h"

#include <QXmlStreamReader>

#include "xmltv/xmldocumentreader.h"

using namespace Qt::StringLiterals;

namespace xtreamcodes {

namespace {

const QXmlStreamAttribute *findAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.qualifiedName() == name)
            return &attribute;
    }
    return nullptr;
}

std::optional<QString> optionalAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    if (const QXmlStreamAttribute *attribute = findAttribute(attributes, name))
        return attribute->value().toString();
    return std::nullopt;
}

QString attributeOr(const QXmlStreamAttributes &attributes, QLatin1StringView name, const QString &fallback = {})
{
    if (const QXmlStreamAttribute *attribute = findAttribute(attributes, name))
        return attribute->value().toString();
    return fallback;
}

std::optional<QDateTime> dateAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    if (const QXmlStreamAttribute *attribute = findAttribute(attributes, name))
        return parseXmltvDate(attribute->value().toString());
    return std::nullopt;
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

// Text up to the end tag; markup inside puts the reader into its error state.
QString elementText(QXmlStreamReader &r)
{
    return r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
}

EPG::Text readText(QXmlStreamReader &r)
{
    EPG::Text text;
    text.lang = optionalAttribute(r.attributes(), "lang"_L1);
    text.value = elementText(r);
    return text;
}

EPG::Icon readIcon(QXmlStreamReader &r)
{
    const QXmlStreamAttributes attributes = r.attributes();
    EPG::Icon icon;
    icon.src = attributeOr(attributes, "src"_L1);
    icon.width = intAttribute(attributes, "width"_L1);
    icon.height = intAttribute(attributes, "height"_L1);
    r.skipCurrentElement();
    return icon;
}

EPG::Url readUrl(QXmlStreamReader &r)
{
    EPG::Url url;
    url.system = optionalAttribute(r.attributes(), "system"_L1);
    url.value = elementText(r);
    return url;
}

EPG::Image readImage(QXmlStreamReader &r)
{
    const QXmlStreamAttributes attributes = r.attributes();
    EPG::Image image;
    image.type = attributeOr(attributes, "type"_L1);
    image.size = optionalAttribute(attributes, "size"_L1);
    image.orient = optionalAttribute(attributes, "orient"_L1);
    image.system = optionalAttribute(attributes, "system"_L1);
    image.value = elementText(r);
    return image;
}

EPG::EpisodeNum readEpisodeNum(QXmlStreamReader &r)
{
    EPG::EpisodeNum number;
    number.system = attributeOr(r.attributes(), "system"_L1, QStringLiteral("onscreen"));
    number.value = elementText(r);
    return number;
}

EPG::Length readLength(QXmlStreamReader &r)
{
    EPG::Length length;
    length.units = attributeOr(r.attributes(), "units"_L1);
    bool ok = false;
    const int value = elementText(r).toInt(&ok);
    length.value = ok ? value : 0;
    return length;
}

EPG::Video readVideo(QXmlStreamReader &r)
{
    EPG::Video video;
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == "present"_L1)
            video.present = r.readElementText();
        else if (name == "colour"_L1)
            video.colour = r.readElementText();
        else if (name == "aspect"_L1)
            video.aspect = r.readElementText();
        else if (name == "quality"_L1)
            video.quality = r.readElementText();
        else
            r.skipCurrentElement();
    }
    return video;
}

EPG::Audio readAudio(QXmlStreamReader &r)
{
    EPG::Audio audio;
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == "present"_L1)
            audio.present = r.readElementText();
        else if (name == "stereo"_L1)
            audio.stereo = r.readElementText();
        else
            r.skipCurrentElement();
    }
    return audio;
}

EPG::PreviouslyShown readPreviouslyShown(QXmlStreamReader &r)
{
    const QXmlStreamAttributes attributes = r.attributes();
    EPG::PreviouslyShown shown;
    shown.start = dateAttribute(attributes, "start"_L1);
    shown.channel = optionalAttribute(attributes, "channel"_L1);
    r.skipCurrentElement();
    return shown;
}

EPG::OptionalText readOptionalText(QXmlStreamReader &r)
{
    EPG::OptionalText text;
    text.lang = optionalAttribute(r.attributes(), "lang"_L1);
    QString value = elementText(r);
    if (!value.isEmpty())
        text.value = std::move(value);
    return text;
}

EPG::Subtitles readSubtitles(QXmlStreamReader &r)
{
    EPG::Subtitles subtitles;
    subtitles.type = optionalAttribute(r.attributes(), "type"_L1);
    while (r.readNextStartElement()) {
        if (r.name() == "language"_L1)
            subtitles.language = readText(r);
        else
            r.skipCurrentElement();
    }
    return subtitles;
}

EPG::Rating readRating(QXmlStreamReader &r)
{
    EPG::Rating rating;
    rating.system = optionalAttribute(r.attributes(), "system"_L1);
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == "value"_L1)
            rating.value = elementText(r);
        else if (name == "icon"_L1)
            rating.icons.append(readIcon(r));
        else
            r.skipCurrentElement();
    }
    return rating;
}

EPG::Review readReview(QXmlStreamReader &r)
{
    const QXmlStreamAttributes attributes = r.attributes();
    EPG::Review review;
    review.type = attributeOr(attributes, "type"_L1);
    review.source = optionalAttribute(attributes, "source"_L1);
    review.reviewer = optionalAttribute(attributes, "reviewer"_L1);
    review.lang = optionalAttribute(attributes, "lang"_L1);
    review.value = elementText(r);
    return review;
}

EPG::Actor readActor(QXmlStreamReader &r)
{
    const QXmlStreamAttributes attributes = r.attributes();
    EPG::Actor actor;
    actor.role = optionalAttribute(attributes, "role"_L1);
    const QXmlStreamAttribute *guest = findAttribute(attributes, "guest"_L1);
    actor.guest = guest && guest->value() == "yes"_L1;

    // The name is the actor's own character data; images and links may sit
    // among it, and anything else inside is passed over whole.
    QString name;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::Characters) {
            name += r.text();
        } else if (token == QXmlStreamReader::StartElement) {
            if (r.name() == "image"_L1)
                actor.images.append(readImage(r));
            else if (r.name() == "url"_L1)
                actor.urls.append(readUrl(r));
            else
                r.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    actor.name = name.trimmed();
    return actor;
}

EPG::Credits readCredits(QXmlStreamReader &r)
{
    EPG::Credits credits;
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == "actor"_L1)
            credits.actors.append(readActor(r));
        else if (name == "director"_L1)
            credits.directors.append(elementText(r));
        else if (name == "writer"_L1)
            credits.writers.append(elementText(r));
        else if (name == "adapter"_L1)
            credits.adapters.append(elementText(r));
        else if (name == "producer"_L1)
            credits.producers.append(elementText(r));
        else if (name == "composer"_L1)
            credits.composers.append(elementText(r));
        else if (name == "editor"_L1)
            credits.editors.append(elementText(r));
        else if (name == "presenter"_L1)
            credits.presenters.append(elementText(r));
        else if (name == "commentator"_L1)
            credits.commentators.append(elementText(r));
        else if (name == "guest"_L1)
            credits.guests.append(elementText(r));
        else
            r.skipCurrentElement();
    }
    return credits;
}

EPG::Channel readChannel(QXmlStreamReader &r)
{
    EPG::Channel channel;
    channel.id = attributeOr(r.attributes(), "id"_L1);
    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == "display-name"_L1)
            channel.displayNames.append(readText(r));
        else if (name == "icon"_L1)
            channel.icons.append(readIcon(r));
        else if (name == "url"_L1)
            channel.urls.append(readUrl(r));
        else
            r.skipCurrentElement();
    }
    return channel;
}

void readProgrammeChild(QXmlStreamReader &r, EPG::Programme &p)
{
    const QStringView name = r.name();
    if (name == "title"_L1)
        p.titles.append(readText(r));
    else if (name == "sub-title"_L1)
        p.subTitles.append(readText(r));
    else if (name == "desc"_L1)
        p.descriptions.append(readText(r));
    else if (name == "credits"_L1)
        p.credits = readCredits(r);
    else if (name == "date"_L1)
        p.date = elementText(r);
    else if (name == "category"_L1)
        p.categories.append(readText(r));
    else if (name == "keyword"_L1)
        p.keywords.append(readText(r));
    else if (name == "language"_L1)
        p.language = readText(r);
    else if (name == "orig-language"_L1)
        p.origLanguage = readText(r);
    else if (name == "length"_L1)
        p.length = readLength(r);
    else if (name == "icon"_L1)
        p.icons.append(readIcon(r));
    else if (name == "url"_L1)
        p.urls.append(readUrl(r));
    else if (name == "country"_L1)
        p.countries.append(readText(r));
    else if (name == "episode-num"_L1)
        p.episodeNums.append(readEpisodeNum(r));
    else if (name == "video"_L1)
        p.video = readVideo(r);
    else if (name == "audio"_L1)
        p.audio = readAudio(r);
    else if (name == "previously-shown"_L1)
        p.previouslyShown = readPreviouslyShown(r);
    else if (name == "premiere"_L1)
        p.premiere = readOptionalText(r);
    else if (name == "last-chance"_L1)
        p.lastChance = readOptionalText(r);
    else if (name == "new"_L1) {
        p.isNew = true;
        r.skipCurrentElement();
    } else if (name == "subtitles"_L1)
        p.subtitles.append(readSubtitles(r));
    else if (name == "rating"_L1)
        p.ratings.append(readRating(r));
    else if (name == "star-rating"_L1)
        p.starRatings.append(readRating(r));
    else if (name == "review"_L1)
        p.reviews.append(readReview(r));
    else if (name == "image"_L1)
        p.images.append(readImage(r));
    else
        r.skipCurrentElement();
}

EPG::Programme readProgramme(QXmlStreamReader &r)
{
    const QXmlStreamAttributes attributes = r.attributes();
    EPG::Programme programme;
    std::optional<QDateTime> start = dateAttribute(attributes, "start"_L1);
    programme.start = start ? *start : QDateTime::currentDateTimeUtc();
    programme.stop = dateAttribute(attributes, "stop"_L1);
    programme.pdcStart = dateAttribute(attributes, "pdc-start"_L1);
    programme.vpsStart = dateAttribute(attributes, "vps-start"_L1);
    programme.showview = optionalAttribute(attributes, "showview"_L1);
    programme.videoplus = optionalAttribute(attributes, "videoplus"_L1);
    programme.channel = attributeOr(attributes, "channel"_L1);
    programme.clumpidx = attributeOr(attributes, "clumpidx"_L1, QStringLiteral("0/1"));
    while (r.readNextStartElement())
        readProgrammeChild(r, programme);
    return programme;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<QDateTime> isoDate(const QString &text)
{
    QDateTime value = QDateTime::fromString(text, Qt::ISODate);
    if (value.isValid())
        return value;
    return std::nullopt;
}

} // namespace

EPG parseEpg(const QByteArray &xml)
{
    EPG epg;
    guide::XmlDocumentReader document(xml);
    QXmlStreamReader &r = document.reader();
    while (!r.atEnd() && !r.isStartElement())
        document.readNext();
    if (!r.isStartElement())
        return epg;

    const QXmlStreamAttributes attributes = r.attributes();
    epg.date = dateAttribute(attributes, "date"_L1);
    epg.sourceInfoUrl = optionalAttribute(attributes, "source-info-url"_L1);
    epg.sourceInfoName = optionalAttribute(attributes, "source-info-name"_L1);
    epg.sourceDataUrl = optionalAttribute(attributes, "source-data-url"_L1);
    epg.generatorInfoName = optionalAttribute(attributes, "generator-info-name"_L1);
    epg.generatorInfoUrl = optionalAttribute(attributes, "generator-info-url"_L1);

    while (r.readNextStartElement()) {
        const QStringView name = r.name();
        if (name == "channel"_L1)
            epg.channels.append(readChannel(r));
        else if (name == "programme"_L1)
            epg.programmes.append(readProgramme(r));
        else
            r.skipCurrentElement();
    }
    return epg;
}

std::optional<QDateTime> parseXmltvDate(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (auto value = isoDate(text))
        return value;

    const QString trimmed = text.trimmed();
    bool compact = trimmed.size() >= 14;
    for (qsizetype i = 0; compact && i < 14; ++i)
        compact = isAsciiDigit(trimmed.at(i));
    if (compact) {
        const QStringView t(trimmed);
        QString zone = QStringLiteral("Z");
        if (trimmed.size() > 15) {
            // Position 14 is the blank of "yyyyMMddHHmmss +hhmm".
            const QStringView z = t.mid(15).trimmed();
            if (z.size() == 5 && (z.front() == u'+' || z.front() == u'-'))
                zone = z.left(3) + u':' + z.right(2);
            else if (z.size() == 6 && z.at(3) == u':')
                zone = z.toString();
        }
        const QString iso = t.mid(0, 4) + u'-' + t.mid(4, 2) + u'-' + t.mid(6, 2) + u'T' + t.mid(8, 2) + u':'
            + t.mid(10, 2) + u':' + t.mid(12, 2) + zone;
        if (auto value = isoDate(iso))
            return value;
    }
    return isoDate(trimmed);
}

} // namespace xtreamcodes
