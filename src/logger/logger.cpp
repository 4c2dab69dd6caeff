#include "logger/logger.h"

#include <sys/file.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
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

const char *const kCategoryNames[] = {"playlists", "epg",  "network",  "app",    "player",
                                      "auth",      "ui",   "database", "update", "system"};

struct State {
    QMutex mutex;
    QFile *file = nullptr;
    QTextStream *stream = nullptr;
    QList<Entry> ring;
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
    case QtDebugMsg:
        return 0;
    case QtInfoMsg:
        return 1;
    case QtWarningMsg:
        return 2;
    case QtCriticalMsg:
    case QtFatalMsg:
        return 3;
    }
    return 3;
}

const QString &levelText(int level)
{
    static const QString texts[] = {QStringLiteral("DEBUG"), QStringLiteral("INFO "),
                                    QStringLiteral("WARN "), QStringLiteral("ERROR")};
    return texts[qBound(0, level, 3)];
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
    const QString line = entry.timestamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1String("  ")
                         + levelText(entry.level) + QLatin1String("  ")
                         + categoryTag(entry.category).leftJustified(8, QLatin1Char(' ')) + QLatin1String("  ")
                         + entry.message + QLatin1Char('\n');

    State &s = state();
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        if (s.ring.size() >= kRingCapacity)
            s.ring.removeFirst();
        s.ring.append(entry);
        if (s.stream) {
            *s.stream << line;
            if (entry.level >= 2)
                s.stream->flush();
        }
        previous = s.previous;
    }
    emit Notifier::instance()->entryAdded(entry);
    if (previous)
        previous(type, context, message);
}

// A second process (an activation hand-over, a self-test run) must not empty or
// punch holes into the file that a running instance writes: only the holder of
// the exclusive lock truncates and writes, and it writes in append mode.
bool openExclusive(QFile &file)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0) {
        file.close();
        return false;
    }
    if (!file.resize(0)) {
        file.close();
        return false;
    }
    return true;
}

bool isCredentialSection(const QString &segment)
{
    return segment == QLatin1String("live") || segment == QLatin1String("movie")
           || segment == QLatin1String("series") || segment == QLatin1String("timeshift");
}

// Stream URLs carry the provider's user name and password as the two segments
// after /live/, /movie/, /series/ or /timeshift/.
QString maskCredentialPath(const QString &path, bool *changed)
{
    QStringList segments = path.split(QLatin1Char('/'));
    // segments[0] is the empty text before the leading slash.
    for (qsizetype i = 1; i + 2 < segments.size(); ++i) {
        if (isCredentialSection(segments.at(i))) {
            if (segments.at(i + 1).isEmpty() && segments.at(i + 2).isEmpty())
                continue;
            segments[i + 1] = QStringLiteral("***");
            segments[i + 2] = QStringLiteral("***");
            *changed = true;
            break;
        }
    }
    return segments.join(QLatin1Char('/'));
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
    if (!openExclusive(*file)) {
        delete file;
        return;
    }
    auto *stream = new QTextStream(file);
    stream->setEncoding(QStringConverter::Utf8);
    stream->setGenerateByteOrderMark(true);
    const QString rule(80, QLatin1Char('='));
    *stream << rule << QLatin1Char('\n')
            << QStringLiteral("===== Session started at %1 =====")
                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
            << QLatin1Char('\n') << rule << QLatin1Char('\n');
    stream->flush();

    {
        QMutexLocker lock(&s.mutex);
        s.file = file;
        s.stream = stream;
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
    QObject::connect(timer, &QTimer::timeout, timer, [] { flush(); });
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
    if (s.stream) {
        s.stream->flush();
        delete std::exchange(s.stream, nullptr);
    }
    if (s.file) {
        s.file->close();
        delete std::exchange(s.file, nullptr);
    }
}

void flush()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.stream)
        s.stream->flush();
}

bool clear()
{
    State &s = state();
    bool truncated = false;
    {
        QMutexLocker lock(&s.mutex);
        s.ring.clear();
        if (!s.file)
            return false;
        if (s.stream)
            s.stream->flush();
        truncated = s.file->resize(0);
        if (truncated && s.stream)
            s.stream->seek(0);
    }
    // Emitted outside the lock, so a listener may log.
    if (truncated)
        emit Notifier::instance()->cleared();
    return truncated;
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

QString redactUrl(const QUrl &url)
{
    QUrl u = url;
    u.setUserInfo(QString());
    const QString mask = QStringLiteral("***");

    if (isServiceHost(u.host(QUrl::FullyDecoded))) {
        if (u.hasQuery()) {
            QUrlQuery query(u);
            auto items = query.queryItems(QUrl::FullyEncoded);
            for (auto &item : items)
                item.second = mask;
            query.setQueryItems(items);
            u.setQuery(query);
        }
        const QString path = u.path(QUrl::FullyDecoded);
        if (!path.isEmpty() && path != QLatin1String("/"))
            u.setPath(QStringLiteral("/***"));
        return u.toString();
    }

    if (u.hasQuery()) {
        QUrlQuery query(u);
        auto items = query.queryItems(QUrl::FullyEncoded);
        bool replaced = false;
        for (auto &item : items) {
            const QString key = QUrl::fromPercentEncoding(item.first.toUtf8()).toLower();
            if (key == QLatin1String("token") || key == QLatin1String("access_token")
                || key == QLatin1String("id_token") || key == QLatin1String("api_key")
                || key == QLatin1String("secret") || key == QLatin1String("username")
                || key == QLatin1String("password")) {
                item.second = mask;
                replaced = true;
            }
        }
        if (replaced) {
            query.setQueryItems(items);
            u.setQuery(query);
        }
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

QString redactCredentials(const QUrl &url)
{
    QUrl u = url;
    u.setUserInfo(QString());
    if (u.hasQuery()) {
        QUrlQuery query(u);
        auto items = query.queryItems(QUrl::FullyEncoded);
        for (auto &item : items) {
            const QString key = item.first.toLower();
            if (key == QLatin1String("password") || key == QLatin1String("token")
                || key == QLatin1String("access_token") || key == QLatin1String("id_token")
                || key == QLatin1String("api_key") || key == QLatin1String("secret"))
                item.second = QStringLiteral("***");
        }
        query.setQueryItems(items);
        u.setQuery(query);
    }
    return u.toString();
}

QString redactUrlsInText(const QString &text)
{
    // One pattern per thread: libVLC and FFmpeg log from their own threads.
    // Pass 1: whole URLs, from the scheme up to white space, a quote or an angle bracket.
    static thread_local const QRegularExpression urlPattern(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://[^\s"'`<>]+)"));
    // Pass 2: pieces of URLs without a scheme, such as an item name with its query or a
    // request path; each runs through the same sanitiser under a stand-in host and is
    // replaced only when the sanitiser masked something in it.
    static thread_local const QRegularExpression piecePattern(QStringLiteral(R"([^\s"'`<>]*[/?][^\s"'`<>]*)"));
    static const QString standInHost = QStringLiteral("http://redact.invalid");
    static const QString mask = QStringLiteral("***");

    if (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('?')))
        return text;

    QString urlsDone;
    qsizetype last = 0;
    auto urls = urlPattern.globalMatch(text);
    while (urls.hasNext()) {
        const QRegularExpressionMatch match = urls.next();
        urlsDone += QStringView(text).mid(last, match.capturedStart() - last);
        urlsDone += logger::redactUrl(QUrl(match.captured(), QUrl::TolerantMode));
        last = match.capturedEnd();
    }
    urlsDone += QStringView(text).mid(last);

    QString result;
    last = 0;
    auto pieces = piecePattern.globalMatch(urlsDone);
    while (pieces.hasNext()) {
        const QRegularExpressionMatch match = pieces.next();
        QString piece = match.captured();
        if (!piece.contains(QStringLiteral("://"))) {
            const QString prefix = piece.startsWith(QLatin1Char('/')) ? standInHost : standInHost + QLatin1Char('/');
            const QString redacted = logger::redactUrl(QUrl(prefix + piece, QUrl::TolerantMode));
            if (redacted.startsWith(prefix) && redacted.count(mask) > piece.count(mask))
                piece = redacted.mid(prefix.size());
        }
        result += QStringView(urlsDone).mid(last, match.capturedStart() - last);
        result += piece;
        last = match.capturedEnd();
    }
    result += QStringView(urlsDone).mid(last);
    return result;
}

QString maskValue(const QString &value)
{
    return value.isEmpty() ? value : QStringLiteral("***");
}

} // namespace logger
