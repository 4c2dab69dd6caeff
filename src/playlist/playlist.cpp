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

// Calls fn(key as written, value) for each attribute, in text order, so that
// a later equal key wins wherever the pairs end up. Keys are lower-cased by
// the caller.
template <typename Fn>
void forEachAttribute(QStringView text, Fn fn)
{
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

        const QStringView key = text.mid(keyStart, p - keyStart);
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
        fn(key, value);
    }
}

// Consecutive entries mostly repeat their group and their extra attributes and
// options. Such values are shared with the previous entry instead of kept as
// copies: a hash with one pair takes kilobytes, which for a large playlist
// would be many times the size of its text.
class RepeatedValues
{
public:
    void share(Entry &entry)
    {
        shareWithPrevious(entry.groupTitle, m_groupTitle);
        shareWithPrevious(entry.extGrp, m_extGrp);
        shareWithPrevious(entry.extras, m_extras);
        shareWithPrevious(entry.httpHeaders, m_httpHeaders);
        shareWithPrevious(entry.kodiProps, m_kodiProps);
    }

private:
    template <typename T>
    static void shareWithPrevious(T &value, T &previous)
    {
        if (value == previous)
            value = previous;
        else
            previous = value;
    }

    QString m_groupTitle;
    QString m_extGrp;
    QHash<QString, QString> m_extras;
    QHash<QString, QString> m_httpHeaders;
    QHash<QString, QString> m_kodiProps;
};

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

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// ASCII text equal to a lower-case name once A-Z are lowered.
bool equalsFolded(QStringView text, QLatin1StringView lowerName)
{
    if (text.size() != lowerName.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != char16_t(uchar(lowerName.at(i).toLatin1())))
            return false;
    }
    return true;
}

void applyAttribute(Entry &entry, QStringView key, QStringView value)
{
    struct Field
    {
        QLatin1StringView name;
        QString Entry::*member;
    };
    static constexpr Field kFields[] = {
        {QLatin1StringView("tvg-id"), &Entry::tvgId},
        {QLatin1StringView("tvg-name"), &Entry::tvgName},
        {QLatin1StringView("tvg-logo"), &Entry::tvgLogo},
        {QLatin1StringView("tvg-chno"), &Entry::tvgChno},
        {QLatin1StringView("tvg-shift"), &Entry::tvgShift},
        {QLatin1StringView("tvg-language"), &Entry::tvgLanguage},
        {QLatin1StringView("tvg-country"), &Entry::tvgCountry},
        {QLatin1StringView("tvg-url"), &Entry::tvgUrl},
        {QLatin1StringView("group-title"), &Entry::groupTitle},
    };
    // For an ASCII key, comparing with A-Z folded equals comparing the
    // lower-cased key, and saves building it.
    if (isAscii(key)) {
        for (const Field &field : kFields) {
            if (equalsFolded(key, field.name)) {
                entry.*field.member = value.toString();
                return;
            }
        }
    } else {
        const QString lower = key.toString().toLower();
        for (const Field &field : kFields) {
            if (lower == field.name) {
                entry.*field.member = value.toString();
                return;
            }
        }
    }
    entry.extras.insert(key.toString().toLower(), value.toString());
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

// The number after "#EXTINF:", -1 when it is none. Nearly every playlist
// writes a small whole number ("-1", "0"), read here without the general
// number parser; the value is the same as toDouble gives.
double readDuration(QStringView token)
{
    const bool negative = token.startsWith(u'-');
    const QStringView digits = negative ? token.mid(1) : token;
    if (!digits.isEmpty() && digits.size() <= 9) {
        int value = 0;
        bool allDigits = true;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9') {
                allDigits = false;
                break;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        if (allDigits)
            return negative ? -double(value) : double(value);
    }
    bool ok = false;
    const double duration = token.isEmpty() ? 0.0 : token.toDouble(&ok);
    return ok ? duration : -1.0;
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
    entry.duration = readDuration(head.mid(tokenStart, p - tokenStart));

    forEachAttribute(head.mid(p), [&](QStringView key, QStringView value) { applyAttribute(entry, key, value); });
}

// The series mark needs an "s" (any case, or the long s that matches it
// without case) right before an ASCII digit; most names have none, and then
// the pattern cannot match.
bool mayHaveSeriesMark(const QString &name)
{
    for (qsizetype i = 0; i + 1 < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const char16_t next = name.at(i + 1).unicode();
        if ((c == u's' || c == u'S' || c == u'\u017F') && next >= u'0' && next <= u'9')
            return true;
    }
    return false;
}

// The lower-cased text. ASCII text is lowered here (shared when it has no
// capitals), which gives the same as QString::toLower at a fraction of its
// cost; other text goes through toLower.
QString lowered(const QString &text)
{
    bool capitals = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return text.toLower();
        capitals = capitals || (c >= u'A' && c <= u'Z');
    }
    if (!capitals)
        return text;
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar c : text)
        *out++ = (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + (u'a' - u'A')) : c;
    return result;
}

void guessKind(Entry &entry)
{
    const QString group = lowered(entry.groupTitle);
    if (group.contains(u"radio") || group.contains(u"radyo")) {
        entry.kind = Entry::Kind::Radio;
        return;
    }
    const QRegularExpressionMatch match =
        mayHaveSeriesMark(entry.name) ? seriesPattern().match(entry.name) : QRegularExpressionMatch();
    if (match.hasMatch()) {
        entry.kind = Entry::Kind::Series;
        entry.seasonNumber = match.capturedView(1).toInt();
        entry.episodeNumber = match.capturedView(2).toInt();
        return;
    }
    const QString url = lowered(entry.url);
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
    RepeatedValues shared;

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
            shared.share(entry);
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
    forEachAttribute(text,
                     [&](QStringView key, QStringView value) { result.insert(key.toString().toLower(), value.toString()); });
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
