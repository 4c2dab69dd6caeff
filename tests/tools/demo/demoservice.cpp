/*
 * Runs the demo's two local HTTP servers, an account service and a provider panel, filled with the
 * help of one catalogue. The order in start() matters: the saved state comes first because it
 * holds the ports, then the media, then listening, then the catalogue, whose addresses need the
 * panel's port; the account data and the routes build on that. Stream requests go to handlers that
 * split the path, check it against the catalogue and take the bytes from the media object. With a
 * state folder set, the account, signing key and ports are saved for the next run to continue.
 */
#include "tools/demo/demoservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include "support/speedtestroutes.h"
#include "tools/demo/demoartwork.h"

namespace testsupport {

const QString DemoService::kXtreamPlaylistName = QStringLiteral("Demo TV");
const QString DemoService::kM3uPlaylistName = QStringLiteral("Demo World");
// fillAccount finds the demo's playlists in a restored account by these two identifiers, so with
// other values they would keep the addresses of the last run.
const QString DemoService::kXtreamPublicId = QStringLiteral("demo-xtream");
const QString DemoService::kM3uPublicId = QStringLiteral("demo-m3u");
const QString DemoService::kStateFileName = QStringLiteral("state.json");

namespace {

const QString kTvPrefix = QStringLiteral("/tv/");
const QString kImagesPrefix = QStringLiteral("/images/");
const QString kSpeedTestPrefix = QStringLiteral("/speedtest");
constexpr int kStateFormat = 1;
// The state holds the secret half of the signing key, hence no access for group or others; the
// folder needs the execute right to be entered.
constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

HttpResponse notFound()
{
    return HttpResponse::text("Not Found", "text/plain", 404);
}

// "1001.ts" -> 1001 and "ts"; false when the stem is not a positive number.
bool splitFile(const QString &file, qint64 *number, QString *extension)
{
    // The first dot counts: "12.tar.gz" gives 12 and "tar.gz". Without a dot, left(-1) is the
    // whole text and the extension stays empty, which is how the bare id of an HLS segment path
    // passes. Zero is accepted, and both outputs are written even when the result is false.
    const qsizetype dot = file.indexOf(QLatin1Char('.'));
    bool ok = false;
    *number = file.left(dot).toLongLong(&ok);
    *extension = dot < 0 ? QString() : file.mid(dot + 1);
    return ok && *number >= 0;
}

// A HEAD request learns the kind of a stream without starting an endless body.
HttpResponse headOf(const HttpResponse &answer)
{
    HttpResponse head;
    head.status = answer.status;
    head.headers = answer.headers;
    return head;
}

} // namespace

DemoService::DemoService(QObject *parent)
    : DemoService(Options(), parent)
{
}

DemoService::DemoService(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_account(new AccountServiceDouble(this))
    , m_panel(new XtreamPanelDouble(this))
{
    if (m_options.mediaFolder.isEmpty()) {
        m_options.mediaFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                    .filePath(QStringLiteral("demo-media"));
    }
    // Fixed once here, so the date given to the catalogue does not depend on when start() is
    // called.
    if (m_options.today.isNull())
        m_options.today = QDate::currentDate();
}

DemoService::~DemoService() = default;

bool DemoService::start()
{
    if (m_running)
        return true;
    // Comes before anything slow or visible: a damaged file stops the start before clips are made
    // or a port is taken, and the ports to ask for come from it.
    if (!readState())
        return false;
    // Done before listening, so no request can arrive while the clips are missing. It may block
    // for as long as ffmpeg runs.
    if (!m_media.prepare(m_options.mediaFolder, &m_error))
        return false;
    // The ports of the last run while they are free: the addresses a program
    // stored (pictures, the M3U playlist's streams, its guide source) still lead here.
    const bool panelListens = (m_keptPanelPort != 0 && m_panel->listen(m_keptPanelPort)) || m_panel->listen();
    // A kept port of 0 means none is known. When a kept port is taken, listen() without a number
    // is tried, for each server by itself, so one may move while the other keeps its address.
    const bool accountListens = (m_keptAccountPort != 0 && m_account->listen(m_keptAccountPort)) || m_account->listen();
    if (!panelListens || !accountListens) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1");
        return false;
    }
    // Needs the panel's real address, which is settled once it listens; fillPanel, fillAccount and
    // the handlers need the catalogue in turn.
    m_catalogue = std::make_unique<DemoCatalogue>(m_panel->baseUrl(), m_options.today);
    m_pictures.clear();
    for (const DemoCatalogue::Picture &picture : m_catalogue->pictures())
        m_pictures.insert(picture.path, picture);
    m_drawn.clear();
    fillPanel();
    fillAccount();
    installRoutes();
    // Set before writeState, which does nothing while this is false.
    m_running = true;
    m_error.clear();
    if (!m_options.stateFolder.isEmpty()) {
        // Written at once, so the ports and the key are kept even if the account is never changed.
        writeState();
        // Sign-in, sign-out and playlist edits are all requests other than GET;
        // the state is written once the request has been answered.
        connect(&m_account->server(), &LocalHttpServer::requestReceived, this, [this](const HttpRequest &request) {
            // Reads change nothing, and the speed test's requests on the same server lie under
            // another path, so neither causes a write. With the service as the timer's context, a
            // pending write is dropped when the service is destroyed.
            if (request.method != "GET" && request.method != "HEAD" && request.path.startsWith(QLatin1String("/v1/")))
                QTimer::singleShot(0, this, [this] { writeState(); });
        });
    }
    return true;
}

bool DemoService::resetState(const QString &folder, QString *error)
{
    const QString path = QDir(folder).filePath(kStateFileName);
    if (QFile::exists(path) && !QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("cannot remove %1").arg(path);
        return false;
    }
    QDir().rmdir(folder); // only when nothing else is in it
    return true;
}

// True also covers having nothing to restore: no state folder, or no file in it yet. m_restored
// tells the cases apart and decides in fillAccount between updating and creating the account. It
// turns true at the very end, once key and account have both been accepted.
bool DemoService::readState()
{
    m_restored = false;
    if (m_options.stateFolder.isEmpty())
        return true;
    const QString path = QDir(m_options.stateFolder).filePath(kStateFileName);
    QFile file(path);
    if (!file.exists())
        return true;
    const auto broken = [this, &path](const QString &why) {
        m_error = QStringLiteral("%1 is not the state of a demo service (%2); "
                                 "scripts/demo-service.sh --reset starts afresh")
                      .arg(path, why);
        return false;
    };
    if (!file.open(QIODevice::ReadOnly))
        return broken(file.errorString());
    QJsonParseError parse;
    // Text that is not JSON gives an empty object, whose format reads as 0, so the one check below
    // catches damaged files as well; the parse error then picks the message.
    const QJsonObject state = QJsonDocument::fromJson(file.readAll(), &parse).object();
    if (state.value(QStringLiteral("format")).toInt() != kStateFormat)
        return broken(parse.error == QJsonParseError::NoError ? QStringLiteral("another format") : parse.errorString());
    // Strict decoding fails on a damaged key, where the default would skip the wrong characters
    // and yield different bytes.
    const auto key = QByteArray::fromBase64Encoding(state.value(QStringLiteral("secret_key")).toString().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<ReplySigner> signer = key ? ReplySigner::fromSecretKey(key.decoded) : std::nullopt;
    if (!signer)
        return broken(QStringLiteral("no signing key"));
    if (!m_account->restoreState(state.value(QStringLiteral("account")).toObject()))
        return broken(QStringLiteral("no account"));
    // Replies are signed with the key of the last run again, so a client that still holds its
    // public half can check them.
    m_account->setSigner(*signer);
    m_keptPanelPort = quint16(state.value(QStringLiteral("provider_port")).toInt());
    m_keptAccountPort = quint16(state.value(QStringLiteral("account_port")).toInt());
    m_restored = true;
    return true;
}

void DemoService::writeState()
{
    // Before the servers listen there are no ports worth storing, and a write would replace those
    // of the last run.
    if (m_options.stateFolder.isEmpty() || !m_running)
        return;
    const QDir folder(m_options.stateFolder);
    if (!folder.exists()) {
        // For "/a/b/state" this makes "/a/b" with the usual rights; the last folder is then made
        // by itself, so that it is owner-only from the beginning.
        QDir().mkpath(QFileInfo(folder.absolutePath()).path());
        QDir().mkdir(folder.absolutePath(), kOwnerOnlyFolder);
    }
    QFile::setPermissions(folder.absolutePath(), kOwnerOnlyFolder);
    const QJsonObject state{
        {QStringLiteral("format"), kStateFormat},
        {QStringLiteral("secret_key"), QString::fromLatin1(m_account->signer().secretKey().toBase64())},
        {QStringLiteral("provider_port"), int(m_panel->server().port())},
        {QStringLiteral("account_port"), int(m_account->server().port())},
        {QStringLiteral("account"), m_account->saveState()}};
    const QString path = folder.filePath(kStateFileName);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a crash or a full
    // disk leaves the previous state whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << QStringLiteral("demo service: cannot write %1: %2").arg(path, file.errorString());
        return;
    }
    // Set before the write, so the secret key does not pass through a file that others may read.
    file.setPermissions(kOwnerOnlyFile);
    file.write(QJsonDocument(state).toJson(QJsonDocument::Indented));
    if (!file.commit())
        qWarning().noquote() << QStringLiteral("demo service: cannot write %1: %2").arg(path, file.errorString());
    QFile::setPermissions(path, kOwnerOnlyFile);
}

QString DemoService::accountServiceUrl() const
{
    return m_account->baseUrl();
}

QString DemoService::providerUrl() const
{
    return m_panel->baseUrl();
}

DemoConnection DemoService::connection() const
{
    DemoConnection connection;
    connection.accountServiceUrl = accountServiceUrl();
    connection.keyRing = keyRing();
    connection.email = m_options.email;
    connection.password = m_options.password;
    connection.providerUrl = providerUrl();
    connection.pid = QCoreApplication::applicationPid();
    connection.m3uPublicId = kM3uPublicId;
    connection.m3uGuideUrl = m3uGuideUrl().toString();
    return connection;
}

QUrl DemoService::xtreamPlaylistUrl() const
{
    return m_panel->playlistUrl();
}

QUrl DemoService::m3uPlaylistUrl() const
{
    return QUrl(providerUrl() + DemoCatalogue::kM3uPath);
}

QUrl DemoService::m3uGuideUrl() const
{
    return QUrl(providerUrl() + DemoCatalogue::kM3uGuidePath);
}

void DemoService::fillPanel()
{
    m_panel->setCredentials(m_options.panelUsername, m_options.panelPassword);
    m_panel->setLiveCategories(m_catalogue->liveCategories());
    m_panel->setVodCategories(m_catalogue->vodCategories());
    m_panel->setSeriesCategories(m_catalogue->seriesCategories());
    m_panel->setLiveStreams(m_catalogue->liveStreams());
    m_panel->setVodStreams(m_catalogue->vodStreams());
    m_panel->setSeries(m_catalogue->series());
    const QHash<int, QJsonObject> vodInfo = m_catalogue->vodInfo();
    for (auto it = vodInfo.constBegin(); it != vodInfo.constEnd(); ++it)
        m_panel->setVodInfo(it.key(), it.value());
    const QHash<int, QJsonObject> seriesInfo = m_catalogue->seriesInfo();
    for (auto it = seriesInfo.constBegin(); it != seriesInfo.constEnd(); ++it)
        m_panel->setSeriesInfo(it.key(), it.value());
    m_panel->setXmltv(m_catalogue->xmltv());
}

void DemoService::fillAccount()
{
    if (m_restored) {
        // The account as the last run left it; only the addresses of this run's
        // servers change, in case a port was taken.
        AccountServiceDouble::User user = m_account->user(1);
        // Applied only if the restored account really has user 1; adding under the same id
        // replaces the entry, and the stored fields other than the picture address are carried
        // over.
        if (user.id == 1) {
            user.avatarUrl = m_catalogue->avatarUrl();
            m_account->addUser(user);
        }
        // The list is read, changed and set as a whole, so playlists the person added and fields
        // such as name and notes stay as stored. A demo playlist that was removed is not brought
        // back.
        QJsonArray playlists = m_account->playlists(1);
        for (qsizetype i = 0; i < playlists.size(); ++i) {
            QJsonObject playlist = playlists.at(i).toObject();
            const QString publicId = playlist.value(QStringLiteral("public_id")).toString();
            if (publicId == kXtreamPublicId) {
                playlist.insert(QStringLiteral("url"), xtreamPlaylistUrl().toString());
            } else if (publicId == kM3uPublicId) {
                playlist.insert(QStringLiteral("url"), m3uPlaylistUrl().toString());
                playlist.insert(QStringLiteral("epg_url"), m3uGuideUrl().toString());
            }
            playlists.replace(i, playlist);
        }
        m_account->setPlaylists(playlists, 1);
    }
    // Runs for restored accounts too, since the version has to be that of the running program, not
    // of the last run.
    fillAppVersion();
    // Adding the user and the playlists again would undo the changes of earlier runs.
    if (m_restored)
        return;

    AccountServiceDouble::User user;
    user.id = 1;
    user.email = m_options.email;
    user.password = m_options.password;
    user.firstname = QStringLiteral("Demo");
    user.lastname = QStringLiteral("Viewer");
    user.avatarUrl = m_catalogue->avatarUrl();
    m_account->addUser(user); // replaces the double's own first user

    // Fixed public identifiers: a program run against the demo again finds its
    // catalogues under the same names.
    m_account->addPlaylist(QJsonObject{
        {QStringLiteral("public_id"), kXtreamPublicId},
        {QStringLiteral("name"), kXtreamPlaylistName},
        {QStringLiteral("url"), xtreamPlaylistUrl().toString()},
        {QStringLiteral("notes"), QStringLiteral("Xtream Codes account of the local demo service")},
        {QStringLiteral("api_support"), true},
        {QStringLiteral("epg_source"), QStringLiteral("internal")},
    });
    m_account->addPlaylist(QJsonObject{
        {QStringLiteral("public_id"), kM3uPublicId},
        {QStringLiteral("name"), kM3uPlaylistName},
        {QStringLiteral("url"), m3uPlaylistUrl().toString()},
        {QStringLiteral("notes"), QStringLiteral("M3U playlist of the local demo service")},
        {QStringLiteral("api_support"), false},
        {QStringLiteral("epg_source"), QStringLiteral("external")},
        {QStringLiteral("epg_url"), m3uGuideUrl().toString()},
    });
}

void DemoService::fillAppVersion()
{
    // The running program's own version is the latest: the demo never offers an
    // update. The answer is complete all the same (an installer address, size and
    // digest), as the client accepts no other.
    m_account->setAppVersion(
        QJsonObject{{QStringLiteral("platform"), QStringLiteral("linux")},
                    {QStringLiteral("enabled"), true},
                    {QStringLiteral("latest"), QStringLiteral(OMBRIX_VERSION)},
                    {QStringLiteral("force"), false},
                    {QStringLiteral("url"), QStringLiteral("https://downloads.invalid/ombrix-player.run")},
                    {QStringLiteral("size_bytes"), 1},
                    {QStringLiteral("sha256"), QString(64, QLatin1Char('0'))}});
}

void DemoService::installRoutes()
{
    LocalHttpServer &server = m_panel->server();
    // One handler serves the three sections; it reads the section from the path and lets the
    // catalogue decide whether the id belongs to it.
    const HttpHandler panelStreams = [this](const HttpRequest &request) { return panelStreamAnswer(request); };
    server.routePrefix("GET", QStringLiteral("/live/"), panelStreams);
    server.routePrefix("GET", QStringLiteral("/movie/"), panelStreams);
    server.routePrefix("GET", QStringLiteral("/series/"), panelStreams);
    // Live streams in the short form "/<username>/<password>/<id>".
    server.routePrefix("GET", QLatin1Char('/') + m_options.panelUsername + QLatin1Char('/'),
                       [this](const HttpRequest &request) { return compatStreamAnswer(request); });
    server.routePrefix("GET", DemoCatalogue::kTimeshiftPath,
                       [this](const HttpRequest &request) { return timeshiftAnswer(request); });
    server.routePrefix("GET", DemoCatalogue::kTrailersPath,
                       [this](const HttpRequest &request) { return trailerAnswer(request); });
    server.routePrefix("GET", kTvPrefix, [this](const HttpRequest &request) { return m3uAnswer(request); });
    server.routePrefix("GET", kImagesPrefix, [this](const HttpRequest &request) { return pictureAnswer(request); });

    // The speed test's host, beside the account service (50 Mbit/s down).
    addSpeedTestRoutes(m_account->server(), kSpeedTestPrefix, SpeedTestRates{62500, 10});
}

HttpResponse DemoService::panelStreamAnswer(const HttpRequest &request) const
{
    // "/<section>/<username>/<password>/<id>.<extension>", and HLS segments at
    // "/live/<username>/<password>/<id>/<sequence>.ts".
    const QStringList parts = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() < 4 || parts.size() > 5)
        return notFound();
    // Checked before the id, so a wrong login gets 401 whether or not the stream exists.
    if (parts.at(1) != m_options.panelUsername || parts.at(2) != m_options.panelPassword)
        return HttpResponse::text("Unauthorized", "text/plain", 401);
    const QString &section = parts.at(0);
    qint64 id = 0;
    QString extension;
    if (!splitFile(parts.at(3), &id, &extension)
        || m_catalogue->panelStream(section, int(id)) == DemoCatalogue::StreamKind::None)
        return notFound();

    if (section == QLatin1String("live")) {
        // "/live/<username>/<password>/1001/97.ts" gives id 1001 and sequence 97. An id with an
        // extension in this place is refused.
        if (parts.size() == 5) {
            qint64 sequence = 0;
            QString segmentExtension;
            if (!extension.isEmpty() || !splitFile(parts.at(4), &sequence, &segmentExtension))
                return notFound();
            return m_media.liveSegment(int(id), sequence);
        }
        // With the id as the stem, a playlist at ".../1001.m3u8" lists "1001/97.ts", which a
        // player resolves to the five-part form handled above.
        if (extension == QLatin1String("m3u8"))
            return m_media.livePlaylist(QString::number(id), QDateTime::currentSecsSinceEpoch());
        const HttpResponse live = m_media.liveStream(int(id));
        return request.method == "HEAD" ? headOf(live) : live;
    }
    if (parts.size() != 4)
        return notFound();
    // Long items share one clip, so their id matters just for this choice; the others pick a short
    // clip by id.
    return m_catalogue->isLong(int(id)) ? m_media.longVodFile(request) : m_media.vodFile(int(id), request);
}

HttpResponse DemoService::timeshiftAnswer(const HttpRequest &request) const
{
    // "/timeshift/<username>/<password>/<minutes>/<yyyy-MM-dd:HH-mm>/<id>.<extension>": the
    // archive of a channel from a past start. The demo keeps no recordings; the
    // channel's own loop plays from there.
    const QStringList parts = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() != 6)
        return notFound();
    if (parts.at(1) != m_options.panelUsername || parts.at(2) != m_options.panelPassword)
        return HttpResponse::text("Unauthorized", "text/plain", 401);
    bool minutesOk = false;
    const int minutes = parts.at(3).toInt(&minutesOk);
    const QDateTime start = QDateTime::fromString(parts.at(4), QStringLiteral("yyyy-MM-dd:HH-mm"));
    qint64 id = 0;
    QString extension;
    // The minutes and the start have to be well formed but do not affect the answer: the loop
    // begins at the start of the clip whatever time is asked for. A channel without an archive
    // gets 404 even if its live stream exists.
    if (!minutesOk || minutes < 1 || !start.isValid() || !splitFile(parts.at(5), &id, &extension)
        || !m_catalogue->hasArchive(int(id)))
        return notFound();
    const HttpResponse archive = m_media.liveStream(int(id));
    return request.method == "HEAD" ? headOf(archive) : archive;
}

HttpResponse DemoService::trailerAnswer(const HttpRequest &request) const
{
    qint64 id = 0;
    QString extension;
    const QString file = request.path.mid(DemoCatalogue::kTrailersPath.size());
    // What follows the prefix must be a plain file name: a further folder in it makes either the
    // number or the extension fail here.
    if (!splitFile(file, &id, &extension) || extension != QLatin1String("mp4")
        || !m_catalogue->trailerFilmIds().contains(int(id)))
        return notFound();
    return m_media.vodFile(int(id), request);
}

HttpResponse DemoService::compatStreamAnswer(const HttpRequest &request) const
{
    const QStringList parts = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return notFound();
    if (parts.at(0) != m_options.panelUsername || parts.at(1) != m_options.panelPassword)
        return HttpResponse::text("Unauthorized", "text/plain", 401);
    qint64 id = 0;
    QString extension;
    // This short form has no section in its path, so the lookup is fixed to live channels and the
    // id of a movie gets 404.
    if (!splitFile(parts.at(2), &id, &extension)
        || m_catalogue->panelStream(QStringLiteral("live"), int(id)) == DemoCatalogue::StreamKind::None)
        return notFound();
    const HttpResponse live = m_media.liveStream(int(id));
    return request.method == "HEAD" ? headOf(live) : live;
}

HttpResponse DemoService::m3uAnswer(const HttpRequest &request) const
{
    if (request.path == DemoCatalogue::kM3uPath)
        return HttpResponse::text(m_catalogue->m3u(), "audio/x-mpegurl");
    if (request.path == DemoCatalogue::kM3uGuidePath)
        return HttpResponse::text(m_catalogue->m3uGuide(), "application/xml");
    // "/tv/<section>/<number>.<extension>"
    const QStringList parts = request.path.mid(kTvPrefix.size()).split(QLatin1Char('/'));
    qint64 number = 0;
    QString extension;
    // Empty parts are kept in the split, so a doubled slash gives three parts and is refused.
    if (parts.size() != 2 || !splitFile(parts.at(1), &number, &extension))
        return notFound();
    switch (m_catalogue->m3uStream(parts.at(0), int(number))) {
    case DemoCatalogue::StreamKind::Live: {
        const HttpResponse live = m_media.liveStream(int(number));
        return request.method == "HEAD" ? headOf(live) : live;
    }
    case DemoCatalogue::StreamKind::Movie:
    case DemoCatalogue::StreamKind::Episode: return m_media.vodFile(int(number), request);
    case DemoCatalogue::StreamKind::None: break;
    }
    return notFound();
}

HttpResponse DemoService::pictureAnswer(const HttpRequest &request)
{
    // Drawn when first asked for: a few hundred pictures at start-up would keep the
    // service from answering for seconds.
    auto drawn = m_drawn.constFind(request.path);
    if (drawn == m_drawn.constEnd()) {
        const auto picture = m_pictures.constFind(request.path);
        // Unknown paths are answered before anything is stored, so m_drawn holds at most one entry
        // for each picture of the catalogue.
        if (picture == m_pictures.constEnd())
            return notFound();
        drawn = m_drawn.insert(request.path, DemoArtwork::png(picture->shape, picture->title, picture->caption));
    }
    HttpResponse answer = HttpResponse::text(*drawn, "image/png");
    // 86400 s is one day, during which a client may show the picture without asking again.
    answer.addHeader("Cache-Control", "max-age=86400");
    return answer;
}

} // namespace testsupport
