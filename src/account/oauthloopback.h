#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrlQuery>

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

// One browser sign-in's way back, as both services use it: per flow a new
// listener on 127.0.0.1, whose connections are read until the first usable
// callback; connections of an earlier flow's listener, and any after the flow
// was answered or has ended, are dropped unread. Log lines start with the
// service's name ("oauth callback …").
class CallbackListener : public QObject {
    Q_OBJECT

public:
    // flowEnded: whether the service's flow has ended (cancelled, or past its
    // answer). rejectTexts: the service's words for a request line it cannot
    // use, asked for when one comes.
    CallbackListener(const QString &logName, std::function<bool()> flowEnded, std::function<RejectTexts()> rejectTexts,
                     QObject *parent);

    // Starts a new flow's listener, dropping the previous one. On failure logs
    // it, sets error to the listener's error text and returns false.
    bool listen(QString *error);
    // The port of the listener; 0 when none listens.
    quint16 port() const;
    // Answers the callback's browser with an HTML page and closes the listener:
    // the flow has had its answer.
    void answer(QTcpSocket *socket, const QByteArray &body);
    // Closes the listener; an answer on its way still goes out.
    void close();

signals:
    // A callback with its query; the service answers it with answer().
    void callbackReceived(QTcpSocket *socket, const QUrlQuery &query);
    // A request line that cannot be used: the answer the browser should get
    // and the failure it means.
    void callbackRejected(QTcpSocket *socket, const QByteArray &answer, const QString &failure);

private:
    void onNewConnection(quint64 flow);
    void onRead(QTcpSocket *socket, QByteArray &buffer, quint64 flow);

    QString m_logName;
    std::function<bool()> m_flowEnded;
    std::function<RejectTexts()> m_rejectTexts;
    QTcpServer *m_server = nullptr;
    bool m_answered = false;
    // Counts flows, so that a connection accepted by an earlier flow's listener
    // is never read as a callback of a later one.
    quint64 m_flow = 0;
};

// The two pages' accent colours.
inline constexpr char kSuccessAccent[] = "rgba(250,44,7,0.10)";
inline constexpr char kCancelAccent[] = "rgba(33,38,54,0.07)";

} // namespace oauthloopback
