#pragma once

#include <functional>

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QTimer;

namespace net {

// One TXT payload as published: surrounding blanks and one enclosing pair of double
// quotes dropped, escaped quotes restored.
QByteArray unquoteTxtPayload(const QByteArray &payload);

// The "data" text of one DNS-over-HTTPS TXT answer as a payload. A record made of
// several character strings comes as several quoted strings ("a" "b"); they are
// joined with nothing between them, as the TXT path joins a record's strings, and
// the result is unquoted like a TXT payload.
QByteArray dohTxtPayload(const QString &data);

// Finds the account service's servers: a JSON server list published in a DNS TXT
// record, asked of a public resolver directly and, when that fails, through a
// DNS-over-HTTPS service. Keeps the list with a cursor for the failover walk and
// remembers in the settings which server answered last.
class EndpointResolver : public QObject {
    Q_OBJECT
public:
    struct Server {
        int id = 0;
        QString baseUrl;
    };

    // What a TXT lookup delivers: an error text, or the records, each the list of
    // its character strings.
    struct TxtAnswer {
        QString error; // not empty: the lookup failed
        QList<QList<QByteArray>> records;
    };
    // Starts a TXT lookup of name at nameServer and calls done once with its answer.
    // Objects the lookup needs are made children of owner; deleting owner ends it.
    using TxtLookup = std::function<void(const QString &name, const QHostAddress &nameServer, QObject *owner,
                                         std::function<void(const TxtAnswer &)> done)>;

    // Where the server list comes from. Empty members take the compiled-in values.
    struct Config {
        QString txtName;
        QHostAddress nameServer;
        QUrl dohUrl;
        QString fallbackBaseUrl;
        int txtTimeoutMs = 5000;
        TxtLookup txtLookup; // empty: QDnsLookup
        // Which listed base URLs may be used. Empty: only https:// URLs on the
        // service's own domain or one of its subdomains, since the list arrives over
        // unauthenticated DNS.
        std::function<bool(const QUrl &)> acceptBaseUrl;
    };

    explicit EndpointResolver(QObject *parent = nullptr);
    explicit EndpointResolver(const Config &config, QObject *parent = nullptr);
    ~EndpointResolver() override;

    void start();
    void reset();
    Server selectServer();
    Server serverById(int id) const;
    int serverCount() const;
    bool hasNextServer() const;

    // The fallback base URL of this resolver's configuration.
    QString fallbackBaseUrl() const;

    static int savedServerId();
    static void rememberServer(int id);
    static void clearSavedServer();
    static QString defaultBaseUrl();
    static bool isAcceptableServiceUrl(const QUrl &url);

signals:
    void resolved(bool ok);

private:
    void sendTxtQuery();
    void onTxtTimeout();
    void onTxtAnswer(const TxtAnswer &answer);
    void sendDohQuery();
    void onDohReply(QNetworkReply *reply);
    bool parseConfig(const QByteArray &payload, const QString &via);
    void finish(bool ok);

    Config m_config;
    QObject *m_lookupOwner = nullptr;
    quint64 m_txtSerial = 0;
    QTimer *m_timer = nullptr;
    QList<Server> m_servers;
    int m_cursor = 0;
};

} // namespace net
