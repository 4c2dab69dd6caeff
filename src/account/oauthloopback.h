#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

class QObject;
class QTcpServer;
class QTcpSocket;

// What the Google and Apple browser sign-ins share: the one-shot HTTP listener on
// 127.0.0.1 that the browser comes back to, the reading of its request line, and
// the small HTML answer it gets.
namespace oauthloopback {

// A listener on 127.0.0.1 with a port that the system picks, a child of parent.
// On failure returns null (the listener already scheduled for deletion) and sets
// error to the listener's error text.
QTcpServer *listen(QObject *parent, QString *error);

// Closes server, schedules its deletion and clears the pointer; no-op when null.
void close(QTcpServer *&server);

// Reading of one callback connection. Bytes gather in the connection's buffer until
// the request line is whole; the request line decides.
struct CallbackRequest {
    enum class Status {
        Incomplete,   // no line end yet: wait for more bytes
        Malformed,    // fewer than two pieces, or no line end within the size limit
        MissingQuery, // the target is empty or holds no "?"
        Complete,     // query holds the target's query, decoded as UTF-8
    };
    Status status = Status::Incomplete;
    QUrlQuery query;
};
CallbackRequest readRequestLine(QByteArray &buffer, const QByteArray &chunk);

// What a flow says about a request line it cannot use: its log lines (warnings,
// "auth") and the texts of its failure.
struct RejectTexts {
    QString malformedLog;
    QString malformedFailure;
    QString missingQueryLog;
    QString missingQueryFailure;
};
// The browser answer and the failure text for a request line that cannot be used.
using RejectHandler = std::function<void(const QByteArray &answer, const QString &failure)>;

// Reads what socket has, adding it to buffer. Returns the callback's query once the
// request line is whole and holds one; a request line that is malformed or has no
// query is logged and handed to reject. Returns nullopt in every case but the first.
std::optional<QUrlQuery> takeCallbackQuery(QTcpSocket *socket, QByteArray &buffer, const RejectTexts &texts,
                                           const RejectHandler &reject);

// Takes every pending connection of server: logs logLine (debug, "auth"), moves the
// socket under owner (so that an answer outlives the closed listener), deletes it
// when it disconnects and hands each of its reads, with the bytes read so far, to
// onRead.
using ReadHandler = std::function<void(QTcpSocket *socket, QByteArray &buffer)>;
void acceptConnections(QTcpServer *server, QObject *owner, const QString &logLine, const ReadHandler &onRead);

// One "HTTP/1.1 200 OK" HTML answer, then the connection is ended.
void writeHtmlResponse(QTcpSocket *socket, const QByteArray &body);

// The result page shown in the browser; values are inserted as they are.
QByteArray renderResultPage(const QString &title, const QString &heading, const QString &text,
                            const QString &accentColour);

// The short answer to a callback the browser got wrong: the text as a heading.
QByteArray errorHeading(const QString &text);

// The two pages' accent colours.
inline constexpr char kSuccessAccent[] = "rgba(250,44,7,0.10)";
inline constexpr char kCancelAccent[] = "rgba(33,38,54,0.07)";

} // namespace oauthloopback
