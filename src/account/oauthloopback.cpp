/*
 * Receives a sign-in redirect on a loopback port, for the Google and the Apple flow alike. The
 * free functions do the socket work: bind, gather the request line, split off the query, write a
 * page. CallbackListener strings them together and adds the state of a flow, so that late or
 * repeated connections are dropped. Data runs from a new connection through onRead to one of two
 * signals; the owner must then call answer(), which sends the page and closes the port.
 */
#include "account/oauthloopback.h"

#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include "logger/logger.h"

namespace oauthloopback {

namespace {

// A browser's request line is a few hundred bytes; a peer that sends this much
// without a line end is not a browser coming back from a sign-in.
constexpr qsizetype kMaxRequestLineBytes = 16 * 1024;

// The placeholders are title, logo, heading, text and accent colour, in the order %1 to %5. A
// percent sign in the style sheet must not be followed directly by a digit, or it would be taken
// for a placeholder.
const char kPageTemplate[] = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width,initial-scale=1">
<title>%1 · Ombrix Player</title>
<style>
*,*::before,*::after{box-sizing:border-box}
html,body{height:100%;margin:0}
body{font-family:-apple-system,BlinkMacSystemFont,"Segoe UI Variable","Segoe UI",Roboto,sans-serif;background:radial-gradient(ellipse 80% 50% at 50% -10%,%5,transparent 60%),#f9fafb;color:#212636;display:flex;align-items:flex-start;justify-content:center;padding:22vh 24px 24px}
.card{background:#ffffff;border-radius:16px;box-shadow:0 14px 40px rgba(33,38,54,0.10),0 2px 6px rgba(33,38,54,0.06);padding:48px 56px 44px;width:100%;max-width:460px;text-align:center}
.logo{width:200px;height:80px;margin:0 auto 20px;display:block}
.logo svg{width:100%;height:100%;display:block}
h1{font-size:22px;font-weight:600;margin:0 0 10px;color:#212636;letter-spacing:-0.01em}
p{font-size:15px;line-height:1.55;color:#667085;margin:0}
</style>
</head>
<body>
<div class="card">
<div class="logo">%2</div>
<h1>%3</h1>
<p>%4</p>
</div>
</body>
</html>
)html";

} // namespace

// Port 0 lets the system choose a free port, and the loopback address keeps the server out of
// reach of other machines. On failure the result is null and the reason goes to error, which may
// be null.
QTcpServer *listen(QObject *parent, QString *error)
{
    auto *server = new QTcpServer(parent);
    if (server->listen(QHostAddress::LocalHost, 0))
        return server;
    if (error)
        *error = server->errorString();
    server->deleteLater();
    return nullptr;
}

// Clears the caller's pointer, so closing twice is harmless. Deletion is deferred in case the call
// comes from a signal handler that is still running.
void close(QTcpServer *&server)
{
    if (!server)
        return;
    server->close();
    server->deleteLater();
    server = nullptr;
}

// Called once per chunk with the same buffer, since a request line may arrive in pieces; the
// headers after it are not looked at.
CallbackRequest readRequestLine(QByteArray &buffer, const QByteArray &chunk)
{
    CallbackRequest request;
    buffer.append(chunk);
    const qsizetype end = buffer.indexOf("\r\n");
    if (end < 0) {
        // At the limit itself it still waits for more; one byte beyond it, the request is given
        // up.
        if (buffer.size() > kMaxRequestLineBytes)
            request.status = CallbackRequest::Status::Malformed;
        return request;
    }
    // "GET /callback?code=abc HTTP/1.1" gives three pieces; the second is the target, and its
    // query is "code=abc".
    const QList<QByteArray> pieces = buffer.left(end).split(' ');
    if (pieces.size() < 2) {
        request.status = CallbackRequest::Status::Malformed;
        return request;
    }
    const QByteArray &target = pieces.at(1);
    const qsizetype mark = target.indexOf('?');
    // "/callback" has no query and is rejected, while "/callback?" is complete with an empty one,
    // which is left to the owner to judge.
    if (target.isEmpty() || mark < 0) {
        request.status = CallbackRequest::Status::MissingQuery;
        return request;
    }
    request.status = CallbackRequest::Status::Complete;
    request.query.setQuery(QString::fromUtf8(target.mid(mark + 1)));
    return request;
}

// An empty result means either that more data is needed or that the request was refused; in the
// second case reject has already run, so the caller has nothing left to answer.
std::optional<QUrlQuery> takeCallbackQuery(QTcpSocket *socket, QByteArray &buffer, const RejectTexts &texts,
                                           const RejectHandler &reject)
{
    const CallbackRequest request = readRequestLine(buffer, socket->readAll());
    switch (request.status) {
    case CallbackRequest::Status::Incomplete: return std::nullopt;
    case CallbackRequest::Status::Malformed:
        qCWarning(logger::lcAuth).noquote() << texts.malformedLog;
        reject(errorHeading(QCoreApplication::translate("oauthloopback", "Bad Request")), texts.malformedFailure);
        return std::nullopt;
    case CallbackRequest::Status::MissingQuery:
        qCWarning(logger::lcAuth).noquote() << texts.missingQueryLog;
        reject(errorHeading(QCoreApplication::translate("oauthloopback", "Missing query parameters")),
               texts.missingQueryFailure);
        return std::nullopt;
    case CallbackRequest::Status::Complete: break;
    }
    return request.query;
}

void acceptConnections(QTcpServer *server, QObject *owner, const QString &logLine, const ReadHandler &onRead)
{
    while (server->hasPendingConnections()) {
        qCDebug(logger::lcAuth).noquote() << logLine;
        QTcpSocket *socket = server->nextPendingConnection();
        if (!socket)
            break;
        // A pending connection belongs to the server at first. Moving it to the owner lets it
        // outlive the server, which is closed while the page may still be on its way.
        socket->setParent(owner);
        // Each connection gathers its own request line; the shared pointer keeps the buffer alive
        // as long as the handler is connected.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, owner, [socket, buffer, onRead] { onRead(socket, *buffer); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void writeHtmlResponse(QTcpSocket *socket, const QByteArray &body)
{
    QByteArray response = QByteArrayLiteral("HTTP/1.1 200 OK\r\n"
                                            "Content-Type: text/html; charset=utf-8\r\n"
                                            "Content-Length: ");
    // Counts the bytes of the UTF-8 body, not characters, as HTTP requires.
    response += QByteArray::number(body.size());
    response += QByteArrayLiteral("\r\nConnection: close\r\n\r\n");
    response += body;
    socket->write(response);
    socket->flush();
    // Closes only after the data still waiting has been written, so the page is not cut off.
    socket->disconnectFromHost();
}

QByteArray errorHeading(const QString &text)
{
    return QByteArrayLiteral("<h1>") + text.toHtmlEscaped().toUtf8() + QByteArrayLiteral("</h1>");
}

// The texts go into the page as HTML without escaping, unlike in errorHeading, so callers pass
// text that is fit for markup. If the logo cannot be read, its place stays empty.
QByteArray renderResultPage(const QString &title, const QString &heading, const QString &text,
                            const QString &accentColour)
{
    QString logo;
    QFile file(QStringLiteral(":/logos/logo-dark.svg"));
    if (file.open(QIODevice::ReadOnly))
        logo = QString::fromUtf8(file.readAll());
    // One pass over the template, so that a value holding "%1" stays as it is.
    return QString::fromUtf8(kPageTemplate).arg(title, logo, heading, text, accentColour).toUtf8();
}

CallbackListener::CallbackListener(const QString &logName, std::function<bool()> flowEnded,
                                   std::function<RejectTexts()> rejectTexts, QObject *parent)
    : QObject(parent)
    , m_logName(logName)
    , m_flowEnded(std::move(flowEnded))
    , m_rejectTexts(std::move(rejectTexts))
{
}

bool CallbackListener::listen(QString *error)
{
    close();
    // A new flow starts unanswered and with a new number. A connection accepted in flow 1 keeps
    // that number, so its data is dropped once m_flow is 2.
    m_answered = false;
    const quint64 flow = ++m_flow;
    QString listenError;
    m_server = oauthloopback::listen(this, &listenError);
    if (!m_server) {
        qCWarning(logger::lcAuth).noquote()
            << QStringLiteral("%1 callback listener failed error=\"%2\"").arg(m_logName, listenError);
        if (error)
            *error = listenError;
        return false;
    }
    qCDebug(logger::lcAuth).noquote()
        << QStringLiteral("%1 callback listener bound port=%2").arg(m_logName).arg(m_server->serverPort());
    connect(m_server, &QTcpServer::newConnection, this, [this, flow] { onNewConnection(flow); });
    return true;
}

// 0 means that nothing is listening.
quint16 CallbackListener::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void CallbackListener::answer(QTcpSocket *socket, const QByteArray &body)
{
    // Set before writing, so that no other connection can deliver a second callback. Closing ends
    // the server alone; the answered socket finishes sending and deletes itself when it
    // disconnects.
    m_answered = true;
    writeHtmlResponse(socket, body);
    close();
}

void CallbackListener::close()
{
    oauthloopback::close(m_server);
}

void CallbackListener::onNewConnection(quint64 flow)
{
    if (!m_server)
        return;
    acceptConnections(m_server, this, m_logName + QStringLiteral(" callback incoming connection"),
                      [this, flow](QTcpSocket *socket, QByteArray &buffer) { onRead(socket, buffer, flow); });
}

void CallbackListener::onRead(QTcpSocket *socket, QByteArray &buffer, quint64 flow)
{
    // Three cases are dropped unanswered: the owner has ended the flow, a callback has been
    // answered already, or the connection dates from an earlier flow.
    if (m_flowEnded() || m_answered || flow != m_flow) {
        socket->disconnectFromHost();
        return;
    }
    // The handler may capture by reference because it is called, if at all, before
    // takeCallbackQuery returns.
    const std::optional<QUrlQuery> query =
        takeCallbackQuery(socket, buffer, m_rejectTexts(), [&](const QByteArray &answer, const QString &failure) {
            emit callbackRejected(socket, answer, failure);
        });
    if (query)
        emit callbackReceived(socket, *query);
}

} // namespace oauthloopback
