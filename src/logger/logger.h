#pragma once

#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QMetaType>
#include <QString>
#include <QUrl>

namespace logger {

// One message as kept in the in-memory ring and handed to listeners.
struct Entry {
    QDateTime timestamp;
    int level = 0; // 0 debug, 1 info, 2 warning, 3 error
    QString category;
    QString message;
    // Numbers the records of the process in the order the logger took them, from
    // 1; 0 for an entry made elsewhere. A listener that receives records on another
    // thread tells by it which ones a clear removed (clearedBefore()).
    quint64 sequence = 0;
};

// The ten program categories. Every level passes for these; every other
// category (Qt's own, "default") passes only critical and fatal messages.
const QLoggingCategory &lcPlaylists();
const QLoggingCategory &lcEpg();
const QLoggingCategory &lcNetwork();
const QLoggingCategory &lcApp();
const QLoggingCategory &lcPlayer();
const QLoggingCategory &lcAuth();
const QLoggingCategory &lcUi();
const QLoggingCategory &lcDatabase();
const QLoggingCategory &lcUpdate();
const QLoggingCategory &lcSystem();

// The maker's own domain; its subdomains serve the account service.
inline constexpr char kServiceDomain[] = "ombrixplayer.com";

void init();
void shutdown();
void flush();
bool clear();
QList<Entry> entries();
// The sequence number of the first record after the latest clear (0 before any):
// every record numbered below it was cleared.
quint64 clearedBefore();
QString logFilePath();
QString logDirectory();
QString categoryTag(const QString &category);

// Text of a URL that is safe to write into logs, error texts and issue reports:
// no user information; the values of sensitive query keys (in the fragment too)
// as "***"; the user name and password segments of stream and playlist paths as
// "***"; on the account service's own host every query value and the path.
QString redactUrl(const QUrl &url);
// Whether a query key names a credential or a secret (any letter case, also behind
// an HTML-escaped "&amp;"): user names, passwords, keys, signatures and anything
// holding "token", "secret" or "password". The one list every sanitiser uses.
bool isSensitiveQueryKey(const QString &key);
bool isServiceHost(const QString &host);
bool backendTraceEnabled();
QString redactCredentials(const QUrl &url);
// The credentials a URL carries where redactUrl finds them (its user information,
// the values of its sensitive query keys, its credential path segments), each as the
// URL writes it, percent-decoded and fully percent-encoded; empty ones left out. For
// text that names a stream in pieces no sanitiser can tell from other words, such as
// the engine's log ("GET /live/U/P/1.ts HTTP/1.1", "path 'host/U/P/1'").
QStringList urlCredentials(const QUrl &url);
QString maskValue(const QString &value);
// The text with every URL in it passed through redactUrl, for free text such as the
// log lines of libVLC and FFmpeg or a network error: scheme://… URLs, percent-encoded
// ones, user:password@host/… without a scheme (its user information dropped) and URL
// pieces without a scheme (an item name with its query, a request path).
QString redactUrlsInText(const QString &text);

} // namespace logger

Q_DECLARE_METATYPE(logger::Entry)
