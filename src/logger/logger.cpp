#include "logger/logger.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include <sys/file.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>

#include "logger/notifier.h"

namespace logger {

Q_LOGGING_CATEGORY(lcPlaylists, "playlists", QtDebugMsg)
Q_LOGGING_CATEGORY(lcEpg, "epg", QtDebugMsg)
Q_LOGGING_CATEGORY(lcNetwork, "network", QtDebugMsg)
Q_LOGGING_CATEGORY(lcApp, "app", QtDebugMsg)
Q_LOGGING_CATEGORY(lcPlayer, "player", QtDebugMsg)
Q_LOGGING_CATEGORY(lcAuth, "auth", QtDebugMsg)
Q_LOGGING_CATEGORY(lcUi, "ui", QtDebugMsg)
Q_LOGGING_CATEGORY(lcDatabase, "database", QtDebugMsg)
Q_LOGGING_CATEGORY(lcUpdate, "update", QtDebugMsg)
Q_LOGGING_CATEGORY(lcSystem, "system", QtDebugMsg)

namespace {

constexpr qsizetype kRingCapacity = 5000;
constexpr int kFlushIntervalMs = 250;
// Debug and info lines wait for the flush timer; past this much text the
// logging thread writes them itself, so that what waits stays small whether or
// not the timer's turn finds the lock free.
constexpr qsizetype kWriteAtBytes = 64 * 1024;

const char *const kCategoryNames[] = {"playlists", "epg", "network",  "app",    "player",
                                      "auth",      "ui",  "database", "update", "system"};

struct State {
    QMutex mutex;
    QFile *file = nullptr;
    // Lines formatted and not yet written: debug and info lines wait for the flush
    // timer, a warning or an error writes them at once.
    QByteArray unwritten;
    qint64 unwrittenLines = 0;
    // Lines that could not be written since the last write that went through.
    qint64 lostLines = 0;
    // A write cut short (a disk filling up) ended the file inside a line.
    bool endsInsideLine = false;
    bool toldOfLoss = false;
    QList<Entry> ring;
    // Every record gets the next number; a clear remembers the first number after it.
    quint64 nextSequence = 1;
    quint64 clearedBefore = 0;
    QTimer *flushTimer = nullptr;
    QtMessageHandler previous = nullptr;
};

State &state()
{
    // Never destroyed: the handler stays installed after shutdown and may run
    // from destructors of other statics at exit.
    static State *const s = new State;
    return *s;
}

const QHash<QString, QString> &tagTable()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("playlists"), QStringLiteral("PLAYLIST")},
        {QStringLiteral("epg"), QStringLiteral("EPG")},
        {QStringLiteral("network"), QStringLiteral("NETWORK")},
        {QStringLiteral("app"), QStringLiteral("APP")},
        {QStringLiteral("player"), QStringLiteral("PLAYER")},
        {QStringLiteral("auth"), QStringLiteral("AUTH")},
        {QStringLiteral("ui"), QStringLiteral("UI")},
        {QStringLiteral("database"), QStringLiteral("DATABASE")},
        {QStringLiteral("update"), QStringLiteral("UPDATE")},
        {QStringLiteral("system"), QStringLiteral("SYSTEM")},
    };
    return table;
}

int levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return 0;
    case QtInfoMsg: return 1;
    case QtWarningMsg: return 2;
    case QtCriticalMsg:
    case QtFatalMsg: return 3;
    }
    return 3;
}

const QString &levelText(int level)
{
    static const QString texts[] = {QStringLiteral("DEBUG"), QStringLiteral("INFO "), QStringLiteral("WARN "),
                                    QStringLiteral("ERROR")};
    return texts[qBound(0, level, 3)];
}

QByteArray formatLine(const QDateTime &time, int level, const QString &category, const QString &message)
{
    return (time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1String("  ") + levelText(level)
            + QLatin1String("  ") + categoryTag(category).leftJustified(8, QLatin1Char(' ')) + QLatin1String("  ")
            + message + QLatin1Char('\n'))
        .toUtf8();
}

// Writes the waiting lines, under the lock. A write that fails (a full disk, a
// file that went away) drops them, so the waiting text never grows without bound,
// and counts them: the logger goes on trying with the next lines, and the first
// write that goes through again starts with a line saying how many were lost. The
// first loss of the process is also said on standard error, where someone running
// the program can see it even when the log cannot be written at all.
void writeUnwritten(State &s)
{
    if (!s.file || s.unwritten.isEmpty())
        return;
    QByteArray out;
    // The line a short write cut ends here, so the next record starts whole.
    if (s.endsInsideLine)
        out = "\n";
    if (s.lostLines > 0) {
        out += formatLine(QDateTime::currentDateTime(), 2, QStringLiteral("system"),
                          QStringLiteral("log lines lost count=%1").arg(s.lostLines));
    }
    const qsizetype before = out.size();
    out += s.unwritten;
    qint64 written = s.file->write(out);
    if (written > 0 && written < out.size()) {
        // A device that takes only part of it (a disk that fills up) reports no
        // reason for that part; the rest, tried once more, fails with it.
        const qint64 rest = s.file->write(out.constData() + written, out.size() - written);
        if (rest > 0)
            written += rest;
    }
    if (written == out.size()) {
        s.lostLines = 0;
        s.endsInsideLine = false;
    } else {
        const qint64 kept = std::max<qint64>(written, 0);
        if (kept > 0)
            s.endsInsideLine = out.at(kept - 1) != '\n';
        if (kept >= before) {
            // The count went through: only the lines not written whole are lost.
            const qint64 whole = QByteArrayView(out).sliced(before, kept - before).count('\n');
            s.lostLines = std::max<qint64>(s.unwrittenLines - whole, 1);
        } else {
            s.lostLines += s.unwrittenLines;
        }
        if (!s.toldOfLoss) {
            s.toldOfLoss = true;
            std::fprintf(stderr,
                         "ombrix-player: lines could not be written to the log file %s (%s); later lines "
                         "are still tried\n",
                         qPrintable(s.file->fileName()), qPrintable(s.file->errorString()));
            std::fflush(stderr);
        }
    }
    s.unwritten.clear();
    s.unwrittenLines = 0;
}

QString filterRules()
{
    QString rules = QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\n*.critical=true\n");
    for (const char *name : kCategoryNames) {
        const QString n = QLatin1String(name);
        rules += n + QStringLiteral(".debug=true\n") + n + QStringLiteral(".info=true\n") + n
                 + QStringLiteral(".warning=true\n");
    }
    return rules;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Entry entry;
    entry.timestamp = QDateTime::currentDateTime();
    entry.level = levelOf(type);
    entry.category = context.category ? QString::fromLatin1(context.category) : QStringLiteral("default");
    entry.message = message;

    // The line is formatted before taking the lock, so other threads only wait
    // for the ring update and the write itself.
    const QByteArray line = formatLine(entry.timestamp, entry.level, entry.category, entry.message);

    State &s = state();
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        entry.sequence = s.nextSequence++;
        if (s.ring.size() >= kRingCapacity)
            s.ring.removeFirst();
        s.ring.append(entry);
        if (s.file) {
            s.unwritten += line;
            ++s.unwrittenLines;
            if (entry.level >= 2 || s.unwritten.size() >= kWriteAtBytes)
                writeUnwritten(s);
        }
        previous = s.previous;
    }
    emit Notifier::instance()->entryAdded(entry);
    if (previous)
        previous(type, context, message);
}

// Whether the log file opened; held by another process (a running instance) is
// not a failure to tell anyone about.
enum class OpenResult {
    Opened,
    HeldElsewhere,
    Failed
};

// A second process (an activation hand-over, a self-test run) must not empty or
// punch holes into the file that a running instance writes: only the holder of
// the exclusive lock truncates and writes, and it writes in append mode.
// The log holds the account's e-mail and provider host names: like the other
// private files it is readable by its owner only, from its creation on, and a
// file left readable by others is narrowed. Unbuffered: the logger keeps its own
// waiting lines, so a failed write is seen at once and never retried from a
// buffer of the file object.
OpenResult openExclusive(QFile &file)
{
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, kOwnerOnly))
        return OpenResult::Failed;
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0) {
        file.close();
        return OpenResult::HeldElsewhere;
    }
    if (!file.setPermissions(kOwnerOnly) || !file.resize(0)) {
        file.close();
        return OpenResult::Failed;
    }
    return OpenResult::Opened;
}

// The folders of stream and playlist URLs whose next two segments are the
// provider's user name and password, in any letter case.
bool isCredentialSection(const QString &segment)
{
    static const QStringList sections = {
        QStringLiteral("live"),      QStringLiteral("movie"), QStringLiteral("series"),
        QStringLiteral("timeshift"), QStringLiteral("hls"),   QStringLiteral("playlist"),
    };
    return sections.contains(segment, Qt::CaseInsensitive);
}

// The last segment of a short live URL (<base>/U/P/<id>, .ts or .m3u8 optional): a
// stream number. Other extensions (artwork such as /posters/w500/123.jpg) are left.
bool isStreamIdSegment(const QString &segment)
{
    static thread_local const QRegularExpression pattern(QStringLiteral(R"(^\d+(\.(ts|m3u8))?$)"),
                                                         QRegularExpression::CaseInsensitiveOption);
    return pattern.match(segment).hasMatch();
}

// Stream URLs carry the provider's user name and password as the two segments
// after /live/, /movie/, /series/, /timeshift/, /hls/ or /playlist/, or as the
// first two of a short live URL such as /U/P/123. The positions of those segments
// in a path split at "/" (percent-encoded, so a credential holding "/" as %2F stays
// one segment).
QList<qsizetype> credentialSegments(const QStringList &segments)
{
    // segments[0] is the empty text before the leading slash. Every section is
    // looked at in the path as it came, not only the first: a section name may
    // repeat ("/hls/live/U/P/1.ts") or sit where a credential belongs, and the
    // two segments after each one are masked.
    QList<qsizetype> found;
    for (qsizetype i = 1; i + 1 < segments.size(); ++i) {
        if (!isCredentialSection(segments.at(i)))
            continue;
        const bool lastTwo = i + 2 >= segments.size();
        const QString &user = segments.at(i + 1);
        const QString &password = lastTwo ? QString() : segments.at(i + 2);
        if (user.isEmpty() && password.isEmpty())
            continue;
        found << i + 1;
        if (!lastTwo)
            found << i + 2;
    }
    if (found.isEmpty() && segments.size() == 4 && segments.at(0).isEmpty() && !segments.at(1).isEmpty()
        && !segments.at(2).isEmpty() && isStreamIdSegment(segments.at(3)))
        found << 1 << 2;
    return found;
}

QString maskCredentialPath(const QString &path, bool *changed)
{
    QStringList segments = path.split(QLatin1Char('/'));
    const QList<qsizetype> credentials = credentialSegments(segments);
    for (const qsizetype i : credentials)
        segments[i] = QStringLiteral("***");
    if (!credentials.isEmpty())
        *changed = true;
    return segments.join(QLatin1Char('/'));
}

// A credential as a URL writes it, as text shows it and with every character but
// letters, digits and "-._~" percent-encoded (as a client may send it on), each once.
void addCredential(QStringList &credentials, const QString &encoded)
{
    if (encoded.isEmpty() || encoded == QLatin1String("***"))
        return;
    const QString decoded = QUrl::fromPercentEncoding(encoded.toUtf8());
    for (const QString &form : {encoded, decoded, QString::fromLatin1(QUrl::toPercentEncoding(decoded))}) {
        if (!form.isEmpty() && !credentials.contains(form))
            credentials << form;
    }
}

// Masks the values of the sensitive keys (of every key with all) of a query, or of
// a fragment written like one. Returns whether a value was replaced; a value is
// replaced even when it was empty.
bool maskPairs(QUrlQuery &pairs, bool all)
{
    auto items = pairs.queryItems(QUrl::FullyEncoded);
    bool replaced = false;
    for (auto &item : items) {
        if (all || isSensitiveQueryKey(QUrl::fromPercentEncoding(item.first.toUtf8()))) {
            item.second = QStringLiteral("***");
            replaced = true;
        }
    }
    if (replaced)
        pairs.setQueryItems(items);
    return replaced;
}

// Credentials after "#" (a token handed back in the fragment, a copied player link).
void maskFragment(QUrl &url)
{
    if (!url.hasFragment() || !url.fragment(QUrl::FullyEncoded).contains(QLatin1Char('=')))
        return;
    QUrlQuery pairs(url.fragment(QUrl::FullyEncoded));
    if (maskPairs(pairs, false))
        url.setFragment(pairs.query(QUrl::FullyEncoded), QUrl::StrictMode);
}

// The flush timer's turn, on the thread that started the logger (the GUI thread),
// which must not wait for the lock: a logging thread holds it across its writes
// to the file, and a busy disk or a busy processor can keep it there for tens of
// milliseconds. A thread that holds it is logging, and writes what waits once it
// is much or a warning comes; the next turn writes the rest.
void flushUnlessBusy()
{
    State &s = state();
    const std::unique_lock<QMutex> lock(s.mutex, std::try_to_lock);
    if (lock.owns_lock())
        writeUnwritten(s);
}

} // namespace

void init()
{
    State &s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (s.file)
            return;
    }
    qRegisterMetaType<logger::Entry>("logger::Entry");
    Notifier::instance();

    const QString folder = logDirectory();
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QLoggingCategory::setFilterRules(filterRules());

    auto *file = new QFile(folder + QStringLiteral("/app.log"));
    const OpenResult opened = openExclusive(*file);
    if (opened != OpenResult::Opened) {
        // A log held by a running instance is that instance's: nothing to say.
        // A log that cannot be written is said where someone may see it.
        if (opened == OpenResult::Failed) {
            std::fprintf(stderr, "ombrix-player: the log file %s cannot be written (%s); nothing is logged to it\n",
                         qPrintable(file->fileName()), qPrintable(file->errorString()));
            std::fflush(stderr);
        }
        delete file;
        return;
    }
    const QString rule(80, QLatin1Char('='));
    const QByteArray banner =
        QByteArrayLiteral("\xEF\xBB\xBF")
        + (rule + QLatin1Char('\n')
           + QStringLiteral("===== Session started at %1 =====")
                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
           + QLatin1Char('\n') + rule + QLatin1Char('\n'))
              .toUtf8();

    {
        QMutexLocker lock(&s.mutex);
        s.file = file;
        s.unwritten = banner + std::exchange(s.unwritten, {});
        ++s.unwrittenLines;
        writeUnwritten(s);
    }
    QtMessageHandler previous = qInstallMessageHandler(messageHandler);
    {
        QMutexLocker lock(&s.mutex);
        // Re-initialising after a shutdown finds our own handler installed.
        if (previous != messageHandler)
            s.previous = previous;
    }

    auto *timer = new QTimer;
    timer->setObjectName(QStringLiteral("logger.flushTimer"));
    timer->setInterval(kFlushIntervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [] { flushUnlessBusy(); });
    timer->start();
    QMutexLocker lock(&s.mutex);
    s.flushTimer = timer;
}

void shutdown()
{
    State &s = state();
    QTimer *timer = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        timer = std::exchange(s.flushTimer, nullptr);
    }
    if (timer) {
        timer->stop();
        delete timer;
    }
    QMutexLocker lock(&s.mutex);
    writeUnwritten(s);
    if (s.file) {
        s.file->close();
        delete std::exchange(s.file, nullptr);
    }
}

void flush()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    writeUnwritten(s);
}

bool clear()
{
    State &s = state();
    bool truncated = false;
    {
        QMutexLocker lock(&s.mutex);
        s.ring.clear();
        s.clearedBefore = s.nextSequence;
        if (!s.file)
            return false;
        writeUnwritten(s);
        // Appending, the next line goes to the start of the emptied file.
        truncated = s.file->resize(0);
    }
    // Emitted outside the lock, so a listener may log.
    if (truncated)
        emit Notifier::instance()->cleared();
    return truncated;
}

quint64 clearedBefore()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.clearedBefore;
}

QList<Entry> entries()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.ring;
}

QString logDirectory()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return {};
    return base + QStringLiteral("/logs");
}

QString logFilePath()
{
    const QString folder = logDirectory();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/app.log");
}

QString categoryTag(const QString &category)
{
    return tagTable().value(category, QStringLiteral("SYSTEM"));
}

bool isSensitiveQueryKey(const QString &key)
{
    QString lower = key.trimmed().toLower();
    // A query copied out of HTML keeps its escaped separators ("&amp;password=").
    while (lower.startsWith(QLatin1String("amp;")))
        lower.remove(0, 4);
    static const QStringList exact = {
        QStringLiteral("username"),  QStringLiteral("password"),      QStringLiteral("user"),
        QStringLiteral("pass"),      QStringLiteral("passwd"),        QStringLiteral("pwd"),
        QStringLiteral("auth"),      QStringLiteral("authorization"), QStringLiteral("apikey"),
        QStringLiteral("api_key"),   QStringLiteral("key"),           QStringLiteral("sig"),
        QStringLiteral("signature"),
    };
    if (exact.contains(lower))
        return true;
    return lower.contains(QLatin1String("token")) || lower.contains(QLatin1String("secret"))
           || lower.contains(QLatin1String("password"));
}

QString redactUrl(const QUrl &url)
{
    QUrl u = url;
    u.setUserInfo(QString());
    maskFragment(u);

    if (isServiceHost(u.host(QUrl::FullyDecoded))) {
        if (u.hasQuery()) {
            QUrlQuery query(u);
            maskPairs(query, true);
            u.setQuery(query);
        }
        const QString path = u.path(QUrl::FullyDecoded);
        if (!path.isEmpty() && path != QLatin1String("/"))
            u.setPath(QStringLiteral("/***"));
        return u.toString();
    }

    if (u.hasQuery()) {
        QUrlQuery query(u);
        if (maskPairs(query, false))
            u.setQuery(query);
    }
    bool pathChanged = false;
    const QString path = maskCredentialPath(u.path(QUrl::FullyEncoded), &pathChanged);
    if (pathChanged)
        u.setPath(path, QUrl::StrictMode);
    return u.toString();
}

bool isServiceHost(const QString &host)
{
    const QString h = host.trimmed().toLower();
    const QString domain = QLatin1String(kServiceDomain);
    return h == domain || h.endsWith(QLatin1Char('.') + domain);
}

bool backendTraceEnabled()
{
    static const bool enabled = [] {
        QSettings settings;
        return settings.value(QStringLiteral("diagnostics/backend_trace"), false).toBool();
    }();
    return enabled;
}

QStringList urlCredentials(const QUrl &url)
{
    QStringList credentials;
    addCredential(credentials, url.userName(QUrl::FullyEncoded));
    addCredential(credentials, url.password(QUrl::FullyEncoded));
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    for (const auto &item : items) {
        if (isSensitiveQueryKey(QUrl::fromPercentEncoding(item.first.toUtf8())))
            addCredential(credentials, item.second);
    }
    const QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    for (const qsizetype i : credentialSegments(segments))
        addCredential(credentials, segments.at(i));
    return credentials;
}

QString redactCredentials(const QUrl &url)
{
    QUrl u = url;
    u.setUserInfo(QString());
    if (u.hasQuery()) {
        QUrlQuery query(u);
        maskPairs(query, false);
        u.setQuery(query);
    }
    return u.toString();
}

QString redactUrlsInText(const QString &text)
{
    // One pattern per thread: libVLC and FFmpeg log from their own threads.
    // Pass 1: percent-encoded URLs (a stream handed on inside another URL's query),
    // up to white space, a quote, an angle bracket or the outer query's "&".
    static thread_local const QRegularExpression encodedPattern(
        QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*%3[Aa]%2[Ff]%2[Ff][^\s"'`<>&]*)"));
    // Pass 2: whole URLs, from the scheme up to white space, a quote or an angle bracket.
    static thread_local const QRegularExpression urlPattern(
        QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://[^\s"'`<>]+)"));
    // Pass 3: user:password@host[/path] without a scheme, starting a word; the host
    // follows the last "@", so a password holding one is masked whole.
    static thread_local const QRegularExpression userInfoPattern(QStringLiteral(
        R"((?<![^\s"'`<>(\[=,;])[^\s"'`<>/@:(\[=,;]+:[^\s"'`<>/]*@((?:[A-Za-z0-9\-]+\.)*[A-Za-z0-9\-]+(?::\d+)?(?:[/?#][^\s"'`<>]*)?))"));
    // Pass 4: pieces of URLs without a scheme, such as an item name with its query or a
    // request path; each runs through the same sanitiser under a stand-in host and is
    // replaced only when the sanitiser masked something in it.
    static thread_local const QRegularExpression piecePattern(QStringLiteral(R"([^\s"'`<>]*[/?][^\s"'`<>]*)"));
    static const QString standInHost = QStringLiteral("http://redact.invalid");
    static const QString mask = QStringLiteral("***");

    if (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('?')) && !text.contains(QLatin1Char('@'))
        && !text.contains(QLatin1Char('%')))
        return text;

    // Replaces every match of pattern in input by what replace makes of it.
    const auto replaceMatches = [](const QString &input, const QRegularExpression &pattern, const auto &replace) {
        QString output;
        qsizetype last = 0;
        auto matches = pattern.globalMatch(input);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            output += QStringView(input).mid(last, match.capturedStart() - last);
            output += replace(match);
            last = match.capturedEnd();
        }
        output += QStringView(input).mid(last);
        return output;
    };

    QString result = replaceMatches(text, encodedPattern, [](const QRegularExpressionMatch &match) {
        const QUrl inner(QUrl::fromPercentEncoding(match.captured().toUtf8()), QUrl::TolerantMode);
        const QString redacted = logger::redactUrl(inner);
        if (redacted == inner.toString())
            return match.captured();
        return QString::fromLatin1(QUrl::toPercentEncoding(redacted, QByteArrayLiteral("*")));
    });
    result = replaceMatches(result, urlPattern, [](const QRegularExpressionMatch &match) {
        return logger::redactUrl(QUrl(match.captured(), QUrl::TolerantMode));
    });
    result = replaceMatches(result, userInfoPattern, [](const QRegularExpressionMatch &match) {
        // The user information is dropped, as redactUrl drops it from whole URLs.
        static const QString scheme = QStringLiteral("http://");
        const QString redacted = logger::redactUrl(QUrl(scheme + match.captured(1), QUrl::TolerantMode));
        return redacted.startsWith(scheme) ? redacted.mid(scheme.size()) : mask;
    });
    const auto redactPiece = [](const QString &piece) {
        const QString prefix = piece.startsWith(QLatin1Char('/')) ? standInHost : standInHost + QLatin1Char('/');
        const QUrl url(prefix + piece, QUrl::TolerantMode);
        const QString redacted = logger::redactUrl(url);
        // Replaced only when the sanitiser masked something (a piece may hold
        // asterisks of its own, or lose some when a segment is masked whole).
        if (redacted.startsWith(prefix) && redacted != url.toString())
            return redacted.mid(prefix.size());
        return piece;
    };
    result = replaceMatches(result, piecePattern, [&redactPiece](const QRegularExpressionMatch &match) {
        const QString piece = match.captured();
        // A URL inside the piece went through pass 2; what stands before it (the
        // rest of a URL that a quote cut short) is a piece of its own.
        const QRegularExpressionMatch inner = urlPattern.match(piece);
        if (!inner.hasMatch())
            return redactPiece(piece);
        const QString head = piece.left(inner.capturedStart());
        if (!head.contains(QLatin1Char('/')) && !head.contains(QLatin1Char('?')))
            return piece;
        return QString(redactPiece(head) + piece.mid(inner.capturedStart()));
    });
    // Pass 5: a query item left over because a quote or bracket cut its URL short
    // ("?name=O'Brien&password=…"): any key=value after "?", "&", ";" or "#"
    // whose key is sensitive.
    if (!result.contains(QLatin1Char('=')))
        return result;
    static thread_local const QRegularExpression pairPattern(
        QStringLiteral(R"((?<=[?&;#])([^\s"'`<>=&?#;/]+)=([^\s"'`<>&#;]*))"));
    return replaceMatches(result, pairPattern, [](const QRegularExpressionMatch &match) {
        if (match.captured(2) == mask || !isSensitiveQueryKey(QUrl::fromPercentEncoding(match.captured(1).toUtf8())))
            return match.captured();
        return QString(match.captured(1) + QLatin1Char('=') + mask);
    });
}

QString maskValue(const QString &value)
{
    return value.isEmpty() ? value : QStringLiteral("***");
}

} // namespace logger
