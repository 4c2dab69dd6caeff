#include "playlist/playlist.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>

#include "logger/logger.h"

namespace playlist {

namespace {

const QRegularExpression &seriesPattern()
{
    // Compiled eagerly so that the shared instance is only ever read afterwards.
    static const QRegularExpression pattern = [] {
        QRegularExpression re(QStringLiteral("\\bS(\\d{1,3})\\s*E(\\d{1,3})\\b"),
                              QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        return re;
    }();
    return pattern;
}

bool isKeyChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
            || u == u'.' || u == u'_';
    }
    return c.isLetterOrNumber();
}

// Collects warnings up to the cap and counts the rest.
class Warnings
{
public:
    explicit Warnings(Playlist &playlist) : m_playlist(playlist) {}

    void add(const QString &text)
    {
        if (m_playlist.warnings.size() < Playlist::kMaxWarnings)
            m_playlist.warnings.append(text);
        else
            ++m_playlist.omittedWarnings;
    }

    template <typename Make>
    void addLazy(Make make)
    {
        // Skips building the text once the cap is reached.
        if (m_playlist.warnings.size() < Playlist::kMaxWarnings)
            m_playlist.warnings.append(make());
        else
            ++m_playlist.omittedWarnings;
    }

private:
    Playlist &m_playlist;
};

void applyAttribute(Entry &entry, QString key, QString value)
{
    struct Field
    {
        QStringView name;
        QString Entry::*member;
    };
    static constexpr Field kFields[] = {
        {u"tvg-id", &Entry::tvgId},
        {u"tvg-name", &Entry::tvgName},
        {u"tvg-logo", &Entry::tvgLogo},
        {u"tvg-chno", &Entry::tvgChno},
        {u"tvg-shift", &Entry::tvgShift},
        {u"tvg-language", &Entry::tvgLanguage},
        {u"tvg-country", &Entry::tvgCountry},
        {u"tvg-url", &Entry::tvgUrl},
        {u"group-title", &Entry::groupTitle},
    };
    for (const Field &field : kFields) {
        if (key == field.name) {
            entry.*field.member = std::move(value);
            return;
        }
    }
    entry.extras.insert(std::move(key), std::move(value));
}

// Splits "key=value" after a directive's prefix; the key must not start at 0.
bool splitOption(QStringView rest, QStringView *key, QStringView *value)
{
    const qsizetype eq = rest.indexOf(u'=');
    if (eq < 1)
        return false;
    *key = rest.left(eq).trimmed();
    *value = rest.mid(eq + 1);
    return true;
}

void readExtinf(QStringView line, Entry &entry)
{
    const QStringView rest = line.mid(8);

    qsizetype comma = -1;
    bool inQuotes = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        if (c == u'"') {
            inQuotes = !inQuotes;
        } else if (c == u',' && !inQuotes) {
            comma = i;
            break;
        }
    }
    QStringView head = rest;
    if (comma >= 0) {
        entry.name = rest.mid(comma + 1).trimmed().toString();
        head = rest.left(comma);
    }

    qsizetype p = 0;
    while (p < head.size() && head.at(p).isSpace())
        ++p;
    const qsizetype tokenStart = p;
    while (p < head.size() && !head.at(p).isSpace())
        ++p;
    const QStringView token = head.mid(tokenStart, p - tokenStart);
    bool ok = false;
    const double duration = token.isEmpty() ? 0.0 : token.toDouble(&ok);
    entry.duration = ok ? duration : -1.0;

    QHash<QString, QString> attributes = parseAttributes(head.mid(p));
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        applyAttribute(entry, it.key(), std::move(it.value()));
}

void guessKind(Entry &entry)
{
    const QString group = entry.groupTitle.toLower();
    if (group.contains(u"radio") || group.contains(u"radyo")) {
        entry.kind = Entry::Kind::Radio;
        return;
    }
    const QRegularExpressionMatch match = seriesPattern().match(entry.name);
    if (match.hasMatch()) {
        entry.kind = Entry::Kind::Series;
        entry.seasonNumber = match.capturedView(1).toInt();
        entry.episodeNumber = match.capturedView(2).toInt();
        return;
    }
    const QString url = entry.url.toLower();
    if (url.endsWith(u".m3u8") || url.endsWith(u".ts") || url.contains(u"mpegts") || url.contains(u"/live/")) {
        entry.kind = Entry::Kind::Live;
    } else if (url.endsWith(u".mp4") || url.endsWith(u".mkv") || url.endsWith(u".avi")
               || url.contains(u"/movie/")) {
        entry.kind = Entry::Kind::Movie;
    } else if (url.contains(u"/series/")) {
        entry.kind = Entry::Kind::Series;
    } else {
        entry.kind = Entry::Kind::Live;
    }
}

} // namespace

Playlist Playlist::fromText(const QString &text)
{
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("parse string chars=%1").arg(text.size());
    // A read-only stream never writes to the string.
    QTextStream in(const_cast<QString *>(&text), QIODevice::ReadOnly);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    Playlist result = parseLines(in);
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - started;
    if (result.ok) {
        qCInfo(logger::lcPlaylists).noquote()
            << QStringLiteral("parsed channels=%1 elapsed=%2ms").arg(result.entries.size()).arg(elapsed);
    } else {
        qCCritical(logger::lcPlaylists).noquote() << QStringLiteral("parse failed error=\"%1\"").arg(result.error);
    }
    return result;
}

Playlist Playlist::fromFile(const QString &path)
{
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("parse file path=\"%1\"").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCCritical(logger::lcPlaylists).noquote()
            << QStringLiteral("file open failed path=\"%1\" error=\"%2\"").arg(path, file.errorString());
        Playlist failed;
        failed.ok = false;
        failed.error = QStringLiteral("Cannot open file: %1").arg(file.errorString());
        return failed;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    return parseLines(in);
}

Playlist parseLines(QTextStream &in)
{
    Playlist result;
    Warnings warnings(result);
    qint64 lineNumber = 0;
    bool headerSeen = false;
    bool pending = false;
    Entry entry;

    QString buffer;
    while (in.readLineInto(&buffer)) {
        ++lineNumber;
        QStringView line(buffer);
        if (lineNumber == 1 && line.startsWith(QChar(0xFEFF)))
            line = line.mid(1);
        line = line.trimmed();
        if (line.isEmpty())
            continue;

        if (line.startsWith(u"#EXTM3U")) {
            headerSeen = true;
            const qsizetype space = line.indexOf(u' ');
            if (space >= 0)
                result.headerAttributes = parseAttributes(line.mid(space + 1));
            continue;
        }
        const bool directive = line.startsWith(u'#');
        if (directive && !headerSeen) {
            warnings.add(QStringLiteral("Missing #EXTM3U header"));
            headerSeen = true;
        }

        if (line.startsWith(u"#EXTINF:")) {
            if (pending) {
                warnings.addLazy([&] { return QStringLiteral("EXTINF without URL at line %1").arg(lineNumber); });
            }
            entry = Entry();
            readExtinf(line, entry);
            pending = true;
        } else if (line.startsWith(u"#EXTGRP:")) {
            if (pending)
                entry.extGrp = line.mid(8).trimmed().toString();
        } else if (line.startsWith(u"#EXTVLCOPT:")) {
            QStringView key;
            QStringView value;
            if (pending && splitOption(line.mid(11), &key, &value))
                applyHttpOption(entry, key.toString(), value.toString());
        } else if (line.startsWith(u"#KODIPROP:")) {
            QStringView key;
            QStringView value;
            if (pending && splitOption(line.mid(10), &key, &value))
                entry.kodiProps.insert(key.toString(), value.toString());
        } else if (directive) {
            // Comments and directives this parser does not use.
        } else if (!pending) {
            warnings.addLazy(
                [&] { return QStringLiteral("URL without preceding #EXTINF at line %1").arg(lineNumber); });
        } else {
            entry.url = splitUrlOptions(line.toString(), entry);
            if (entry.groupTitle.isEmpty() && !entry.extGrp.isEmpty())
                entry.groupTitle = entry.extGrp;
            guessKind(entry);
            result.entries.append(std::move(entry));
            entry = Entry();
            pending = false;
        }
    }

    if (pending)
        warnings.add(QStringLiteral("Dangling #EXTINF with no URL at end of file"));
    if (!headerSeen && result.entries.isEmpty()) {
        result.ok = false;
        result.error = QStringLiteral("Not a valid M3U playlist (no #EXTM3U or entries)");
    }
    return result;
}

QHash<QString, QString> parseAttributes(QStringView text)
{
    QHash<QString, QString> result;
    const qsizetype len = text.size();
    qsizetype p = 0;
    while (true) {
        while (p < len && text.at(p).isSpace())
            ++p;
        if (p >= len)
            break;

        const qsizetype keyStart = p;
        while (p < len && isKeyChar(text.at(p)))
            ++p;
        if (p == keyStart) {
            ++p;
            continue;
        }
        if (p >= len || text.at(p) != u'=')
            continue; // a key without a directly following "=" carries nothing

        QString key = text.mid(keyStart, p - keyStart).toString().toLower();
        ++p;
        QStringView value;
        if (p < len && text.at(p) == u'"') {
            ++p;
            const qsizetype close = text.indexOf(u'"', p);
            if (close < 0) {
                value = text.mid(p);
                p = len;
            } else {
                value = text.mid(p, close - p);
                p = close + 1;
            }
        } else {
            const qsizetype valueStart = p;
            while (p < len && !text.at(p).isSpace())
                ++p;
            value = text.mid(valueStart, p - valueStart);
        }
        result.insert(std::move(key), value.toString());
    }
    return result;
}

QString splitUrlOptions(const QString &line, Entry &entry)
{
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0)
        return line;

    const QStringView options = QStringView(line).mid(bar + 1);
    for (QStringView part : options.tokenize(u'&', Qt::SkipEmptyParts)) {
        QStringView key;
        QStringView value;
        if (!splitOption(part, &key, &value))
            continue;
        applyHttpOption(entry, key.toString(), QUrl::fromPercentEncoding(value.toUtf8()));
    }
    return line.left(bar);
}

void applyHttpOption(Entry &entry, QString key, const QString &value)
{
    key = std::move(key).toLower();
    if (key == u"http-user-agent" || key == u"user-agent") {
        entry.httpUserAgent = value;
    } else if (key == u"http-referrer" || key == u"http-referer" || key == u"referer" || key == u"referrer") {
        entry.httpReferrer = value;
    } else if (key == u"http-cookies" || key == u"http-cookie" || key == u"cookie" || key == u"cookies") {
        entry.httpCookie = value;
    } else if (key.startsWith(u"http-")) {
        entry.httpHeaders.insert(key.mid(5), value);
    } else {
        entry.httpHeaders.insert(key, value);
    }
}

} // namespace playlist
