/*
 * Finds the API servers the program can talk to, from a JSON config published in a DNS TXT record.
 * start() empties the session and sends the TXT query; when that fails, times out or brings no
 * usable config, the same lookup goes out over DNS-over-HTTPS. Both paths hand their payloads to
 * parseConfig, which fills m_servers, and both end in finish, which emits resolved. After that,
 * callers walk the list with selectServer, which moves m_cursor. The fallback base URL is only
 * handed out here, never tried, and the saved server id lives in the settings, apart from the
 * session.
 */
#include "net/endpointresolver.h"

#include <cctype>

#include <QDnsLookup>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/scrambledtext.h"
#include "settings/settingsfile.h"

namespace net {

namespace {

// The one key that is still read and written. The two legacy keys below are only looked for and
// removed, in the constructor.
const QString kServerIdKey = QStringLiteral("net/api_server_id");
const QString kLegacyServerHostKey = QStringLiteral("net/api_server_host");
const QString kLegacyWebHostKey = QStringLiteral("net/web_host");

const QString kPublicNameServer = QStringLiteral("8.8.8.8");
// Stands where a name server's address would in the log lines, to tell which path brought a
// config.
const QString kDohVia = QStringLiteral("DoH");

// "_api.ombrixplayer.com"
constexpr unsigned char kTxtName[] = {0x05, 0x16, 0xe4, 0xd8, 0xe0, 0x84, 0x65, 0x47, 0x30, 0x36, 0x04,
                                      0xe9, 0xda, 0xb2, 0x89, 0x68, 0x58, 0x69, 0x07, 0xee, 0xf3};
// The JSON interface of a public DNS-over-HTTPS service, asking for that TXT record.
constexpr unsigned char kDohUrl[] = {0x32, 0x03, 0xe0, 0xc1, 0xbd, 0xd1, 0x27, 0x0a, 0x26, 0x31, 0x0f, 0xb7, 0xd1,
                                     0xbc, 0x9f, 0x6a, 0x46, 0x22, 0x4b, 0xf3, 0xfb, 0xc8, 0xb7, 0x99, 0x64, 0x4a,
                                     0x73, 0x07, 0xe7, 0xce, 0xa5, 0xe0, 0xa5, 0x76, 0x44, 0x38, 0x40, 0xe4, 0xc5,
                                     0xa7, 0x90, 0x96, 0x64, 0x49, 0x3a, 0x12, 0xe9, 0xc8, 0xb8, 0xc9, 0x67, 0x4e,
                                     0x53, 0x7d, 0x0c, 0xec, 0xc2, 0xaa, 0xd1, 0x5d, 0x7e, 0x17};
// "https://api.ombrixplayer.com"
constexpr unsigned char kFallbackBaseUrl[] = {0x32, 0x03, 0xe0, 0xc1, 0xbd, 0xd1, 0x27, 0x0a, 0x23, 0x2f,
                                              0x15, 0xb7, 0xd9, 0xbe, 0x92, 0x7f, 0x43, 0x3f, 0x14, 0xed,
                                              0xff, 0xc2, 0xbd, 0x87, 0x3c, 0x4c, 0x23, 0x04};

// Lines of the resolution are written only with backend tracing on.
void trace(QtMsgType type, const QString &message)
{
    if (!logger::backendTraceEnabled())
        return;
    // Any type other than warning and info is written as debug.
    switch (type) {
    case QtWarningMsg: qCWarning(logger::lcNetwork).noquote() << message; break;
    case QtInfoMsg: qCInfo(logger::lcNetwork).noquote() << message; break;
    default: qCDebug(logger::lcNetwork).noquote() << message; break;
    }
}

// The default for Config::txtLookup. The lookup is a child of `owner`, which is also the context
// of the connection, so deleting `owner` ends the lookup and `done` is then never called.
void qtTxtLookup(const QString &name, const QHostAddress &nameServer, QObject *owner,
                 std::function<void(const EndpointResolver::TxtAnswer &)> done)
{
    auto *lookup = new QDnsLookup(QDnsLookup::TXT, name, nameServer, owner);
    QObject::connect(lookup, &QDnsLookup::finished, owner, [lookup, done] {
        EndpointResolver::TxtAnswer answer;
        if (lookup->error() != QDnsLookup::NoError) {
            answer.error = lookup->errorString();
            // onTxtAnswer takes an empty error for success, so a failure must always carry some
            // text.
            if (answer.error.isEmpty())
                answer.error = QStringLiteral("lookup failed");
        } else {
            const auto records = lookup->textRecords();
            // A TXT record is a list of byte strings. They are kept apart per record here and
            // joined by onTxtAnswer.
            for (const QDnsTextRecord &record : records)
                answer.records.append(record.values());
        }
        done(answer);
    });
    lookup->lookup();
}

// Reads the quoted strings of a DNS-over-HTTPS TXT answer ("a" "b"), with the
// presentation escapes \X and \DDD. False when the text is not made of them alone.
bool splitQuotedStrings(const QByteArray &text, QList<QByteArray> &strings)
{
    // One round of the outer loop reads one quoted string. On false, `strings` may already hold
    // the strings read before the bad spot, so callers must look at the result first.
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < n) {
        while (i < n && isBlank(text[i]))
            ++i;
        if (i == n)
            break;
        if (text[i] != '"')
            return false;
        ++i;
        QByteArray current;
        bool closed = false;
        while (i < n) {
            const char c = text[i];
            if (c == '"') {
                closed = true;
                ++i;
                break;
            }
            if (c == '\\' && i + 1 < n) {
                // Three digits are a decimal byte value: \065 gives 0*100 + 6*10 + 5 = 65, the
                // letter A, while \256 fits no byte and fails the whole text. With fewer than
                // three digits the else branch takes the one character after the backslash as it
                // stands.
                if (i + 3 < n && std::isdigit(static_cast<unsigned char>(text[i + 1]))
                    && std::isdigit(static_cast<unsigned char>(text[i + 2]))
                    && std::isdigit(static_cast<unsigned char>(text[i + 3]))) {
                    const int value = (text[i + 1] - '0') * 100 + (text[i + 2] - '0') * 10 + (text[i + 3] - '0');
                    if (value > 255)
                        return false;
                    current.append(char(value));
                    i += 4;
                } else {
                    current.append(text[i + 1]);
                    i += 2;
                }
                continue;
            }
            current.append(c);
            ++i;
        }
        // The text ended inside a string, so it is cut short or was never in this form.
        if (!closed)
            return false;
        strings.append(current);
        // A closing quote must be followed by white space or the end: "a" "b" passes, "a"b does
        // not.
        if (i < n && !isBlank(text[i]))
            return false;
    }
    // Empty or blank text reaches this point without a string and counts as not quoted.
    return !strings.isEmpty();
}

} // namespace

QByteArray unquoteTxtPayload(const QByteArray &payload)
{
    // Trimmed both before and after: outer white space would hide the enclosing quotes, and
    // removing the quotes may bare more of it.
    QByteArray text = payload.trimmed();
    // The size check keeps a lone quote, which both starts and ends the text, from being taken for
    // a pair.
    if (text.size() > 1 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    text.replace("\\\"", "\"");
    return text.trimmed();
}

// A long payload is split over several strings, possibly in the middle of a JSON word: "{\"api_"
// "servers\":[]}" is joined without a gap to {"api_servers":[]}. A single string, or text that is
// not quoted at all, goes to unquoteTxtPayload whole.
QByteArray dohTxtPayload(const QString &data)
{
    const QByteArray text = data.toUtf8();
    QList<QByteArray> strings;
    if (splitQuotedStrings(text, strings) && strings.size() > 1)
        return unquoteTxtPayload(strings.join());
    return unquoteTxtPayload(text);
}

EndpointResolver::EndpointResolver(QObject *parent)
    : EndpointResolver(Config(), parent)
{
}

// Each setting left empty in `config` gets its built-in value here, so the other methods use
// m_config without checking again. The time limit is taken as given.
EndpointResolver::EndpointResolver(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    if (m_config.txtName.isEmpty())
        m_config.txtName = QString::fromLatin1(unscramble(kTxtName));
    if (m_config.nameServer.isNull())
        m_config.nameServer = QHostAddress(kPublicNameServer);
    if (m_config.dohUrl.isEmpty())
        m_config.dohUrl = QUrl(QString::fromLatin1(unscramble(kDohUrl)));
    if (m_config.fallbackBaseUrl.isEmpty())
        m_config.fallbackBaseUrl = defaultBaseUrl();
    if (!m_config.txtLookup)
        m_config.txtLookup = qtTxtLookup;
    if (!m_config.acceptBaseUrl)
        m_config.acceptBaseUrl = isAcceptableServiceUrl;

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("net.txtTimeout"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &EndpointResolver::onTxtTimeout);

    settings::holdParsedFile();
    QSettings settings;
    // Checked first so that the settings are committed only when there is something to drop.
    if (settings.contains(kLegacyServerHostKey) || settings.contains(kLegacyWebHostKey)) {
        settings.remove(kLegacyServerHostKey);
        settings.remove(kLegacyWebHostKey);
        settings::commit(settings);
        trace(QtDebugMsg, QStringLiteral("dropped legacy host settings"));
    }
}

EndpointResolver::~EndpointResolver() = default;

void EndpointResolver::start()
{
    trace(QtDebugMsg, QStringLiteral("starting endpoint resolution"));
    reset();
    sendTxtQuery();
}

void EndpointResolver::reset()
{
    // Only the log line and the clearing depend on this; a session that is still untouched is
    // reset silently.
    if (!m_servers.isEmpty() || m_cursor != 0) {
        trace(QtDebugMsg, QStringLiteral("resetting resolver session"));
        m_servers.clear();
    }
    m_cursor = 0;
}

// Hands out each server once, in the order of the config. Past the end it returns a default Server
// and leaves the cursor alone; hasNextServer tells beforehand.
EndpointResolver::Server EndpointResolver::selectServer()
{
    if (m_cursor >= m_servers.size())
        return {};
    const Server server = m_servers.at(m_cursor);
    ++m_cursor;
    // The cursor has already moved, so the logged index counts from one: the first of three
    // servers shows as index=1 count=3.
    trace(
        QtDebugMsg,
        QStringLiteral("selecting server index=%1 count=%2 id=%3").arg(m_cursor).arg(m_servers.size()).arg(server.id));
    return server;
}

// Searches the whole list whatever the cursor says, and does not move it. With duplicate ids the
// first entry wins; an unknown id gives a default Server.
EndpointResolver::Server EndpointResolver::serverById(int id) const
{
    for (const Server &server : m_servers) {
        if (server.id == id)
            return server;
    }
    return {};
}

int EndpointResolver::serverCount() const
{
    return int(m_servers.size());
}

bool EndpointResolver::hasNextServer() const
{
    return m_cursor < m_servers.size();
}

QString EndpointResolver::fallbackBaseUrl() const
{
    return m_config.fallbackBaseUrl;
}

// 0 means that no id is saved, or that the value is not a number.
int EndpointResolver::savedServerId()
{
    settings::holdParsedFile();
    QSettings settings;
    return settings.value(kServerIdKey, 0).toInt();
}

void EndpointResolver::rememberServer(int id)
{
    settings::holdParsedFile();
    QSettings settings;
    // An unchanged id costs no write. As a missing key reads as 0, remembering id 0 with nothing
    // saved writes nothing either.
    if (settings.value(kServerIdKey, 0).toInt() == id)
        return;
    settings.setValue(kServerIdKey, id);
    settings::commit(settings);
    trace(QtInfoMsg, QStringLiteral("remembered reachable server id=%1").arg(id));
}

void EndpointResolver::clearSavedServer()
{
    settings::removeKey(kServerIdKey);
    trace(QtInfoMsg, QStringLiteral("cleared saved server id"));
}

QString EndpointResolver::defaultBaseUrl()
{
    return QString::fromLatin1(unscramble(kFallbackBaseUrl));
}

// A URL with a user name or password is refused, since that part can make the address look like
// another host. QUrl lowers the case of the scheme, so comparing with lower-case "https" is
// enough.
bool EndpointResolver::isAcceptableServiceUrl(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty()
           && logger::isServiceHost(url.host(QUrl::FullyDecoded));
}

void EndpointResolver::sendTxtQuery()
{
    // The previous query's lookup is a child of this object and goes with it.
    if (m_lookupOwner) {
        m_lookupOwner->deleteLater();
        m_lookupOwner = nullptr;
    }
    // The number of this query. The callback below carries it, and raising m_txtSerial again makes
    // that callback's answer void.
    const quint64 serial = ++m_txtSerial;
    trace(QtDebugMsg, QStringLiteral("querying txt nameserver=%1").arg(m_config.nameServer.toString()));
    m_lookupOwner = new QObject(this);
    // Started before the lookup: one that answers at once runs onTxtAnswer, which stops the timer,
    // and a later start would leave it running with nothing to wait for.
    m_timer->start(m_config.txtTimeoutMs);
    QPointer<EndpointResolver> self(this);
    m_config.txtLookup(m_config.txtName, m_config.nameServer, m_lookupOwner, [self, serial](const TxtAnswer &answer) {
        // An answer of a query that was replaced or timed out is dropped.
        if (self && serial == self->m_txtSerial)
            self->onTxtAnswer(answer);
    });
}

void EndpointResolver::onTxtTimeout()
{
    trace(QtWarningMsg, QStringLiteral("txt lookup timed out"));
    // Ends the lookup as cancelled; its own answer can no longer arrive.
    ++m_txtSerial;
    if (m_lookupOwner) {
        // Aborting makes a lookup report that it has finished. As the serial was raised first,
        // that report is dropped, and onTxtAnswer runs once, from the call below, instead of
        // sending two DoH queries.
        const auto lookups = m_lookupOwner->findChildren<QDnsLookup *>();
        for (QDnsLookup *lookup : lookups)
            lookup->abort();
    }
    TxtAnswer cancelled;
    cancelled.error = QStringLiteral("Operation cancelled");
    onTxtAnswer(cancelled);
}

void EndpointResolver::onTxtAnswer(const TxtAnswer &answer)
{
    // The timer covers the TXT query only, not the DoH request that may follow.
    m_timer->stop();
    if (!answer.error.isEmpty()) {
        trace(QtWarningMsg, QStringLiteral("txt lookup failed error=\"%1\" falling back to doh").arg(answer.error));
        sendDohQuery();
        return;
    }
    trace(QtDebugMsg, QStringLiteral("txt returned records=%1").arg(answer.records.size()));
    const QString via = m_config.nameServer.toString();
    // The first record that yields a usable config wins, so unrelated TXT records under the same
    // name do no harm. The strings of one record are joined without a separator before parsing.
    for (const QList<QByteArray> &record : answer.records) {
        if (parseConfig(unquoteTxtPayload(record.join()), via)) {
            finish(true);
            return;
        }
    }
    trace(QtWarningMsg, QStringLiteral("no usable txt config falling back to doh"));
    sendDohQuery();
}

void EndpointResolver::sendDohQuery()
{
    trace(QtDebugMsg, QStringLiteral("querying txt via doh"));
    QNetworkReply *reply = HttpClient::instance()->get(m_config.dohUrl, appRequestOptions());
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onDohReply(reply); });
}

void EndpointResolver::onDohReply(QNetworkReply *reply)
{
    // Scheduled up front to cover every return below; the reply stays readable until control is
    // back in the event loop.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply that never got an HTTP status reads as 0 and fails the range check. This is the last
    // path, so a failure from here on ends the resolution.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        trace(QtWarningMsg,
              QStringLiteral("doh request failed http=%1 error=\"%2\"").arg(status).arg(reply->errorString()));
        finish(false);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        trace(QtWarningMsg, QStringLiteral("doh response not valid json error=\"%1\"").arg(error.errorString()));
        finish(false);
        return;
    }
    const QJsonArray answers = document.object().value(QLatin1String("Answer")).toArray();
    trace(QtDebugMsg, QStringLiteral("doh returned answers=%1").arg(answers.size()));
    // An answer whose data is no usable config is passed over, and the next one is tried.
    for (const QJsonValue &answer : answers) {
        const QString data = answer.toObject().value(QLatin1String("data")).toString();
        if (parseConfig(dohTxtPayload(data), kDohVia)) {
            finish(true);
            return;
        }
    }
    trace(QtWarningMsg, QStringLiteral("no usable config in doh answers"));
    finish(false);
}

// Builds the new list aside and replaces m_servers only when at least one entry was accepted, so a
// false result leaves the session as it was and the caller can try the next payload.
bool EndpointResolver::parseConfig(const QByteArray &payload, const QString &via)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        trace(QtWarningMsg, QStringLiteral("config not valid json via=%1 error=\"%2\"").arg(via, error.errorString()));
        return false;
    }
    QList<Server> servers;
    const QJsonArray entries = document.object().value(QLatin1String("api_servers")).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        Server server;
        // A missing or non-numeric id becomes 0; the entry is still kept if its host is accepted.
        server.id = object.value(QLatin1String("id")).toInt();
        server.baseUrl = object.value(QLatin1String("host")).toString();
        if (server.baseUrl.isEmpty())
            continue;
        // Strict parsing turns a malformed address into an invalid URL instead of repairing it. A
        // rejected entry is left out alone: of three entries, one without a host and one rejected,
        // the third still makes a usable config.
        if (!m_config.acceptBaseUrl(QUrl(server.baseUrl, QUrl::StrictMode))) {
            // Anyone on the path of a plain DNS answer could list a host of their own.
            qCWarning(logger::lcNetwork).noquote() << QStringLiteral("config server rejected via=%1 id=%2 host=%3")
                                                          .arg(via)
                                                          .arg(server.id)
                                                          .arg(logger::redactUrl(QUrl(server.baseUrl)));
            continue;
        }
        servers.append(server);
    }
    if (servers.isEmpty()) {
        trace(QtWarningMsg, QStringLiteral("config has no api_servers via=%1").arg(via));
        return false;
    }
    // List and cursor change together, since a cursor left from an older list would skip servers
    // of the new one.
    m_servers = servers;
    m_cursor = 0;
    trace(QtDebugMsg, QStringLiteral("parsed config via=%1 servers=%2").arg(via).arg(servers.size()));
    for (const Server &server : std::as_const(m_servers))
        trace(QtDebugMsg, QStringLiteral("config server id=%1").arg(server.id));
    return true;
}

void EndpointResolver::finish(bool ok)
{
    trace(
        QtDebugMsg,
        QStringLiteral("resolution finished result=%1").arg(ok ? QStringLiteral("success") : QStringLiteral("failed")));
    // Written directly, not through trace, so the failure is reported with backend tracing off as
    // well.
    if (!ok)
        qCWarning(logger::lcNetwork).noquote() << QStringLiteral("endpoint resolution failed, backend unreachable");
    // Emitted last: on success the list and cursor are already set, so a connected slot can call
    // selectServer straight away.
    emit resolved(ok);
}

} // namespace net
