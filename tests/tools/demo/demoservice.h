#pragma once

#include <memory>

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include "support/accountservicedouble.h"
#include "support/localhttpserver.h"
#include "support/xtreampaneldouble.h"
#include "tools/demo/democatalogue.h"
#include "tools/demo/democonnection.h"
#include "tools/demo/demomedia.h"

namespace testsupport {

// Everything the program talks to, on 127.0.0.1, for trying it without outside
// services: the account service (AccountServiceDouble, replies signed with a key
// pair made at start) with one demo account holding two playlists, and one server
// (XtreamPanelDouble's) for both providers:
// - "Demo TV", an Xtream Codes account: player API, "xmltv.php", "get.php",
//   streams under "/live/", "/movie/" and "/series/" (live also as HLS, .m3u8),
//   past programmes of its archive channels under "/timeshift/" and trailers
//   under "/trailers/";
// - "Demo World", an M3U playlist with its guide and streams under "/tv/";
// - the pictures of both catalogues under "/images/", drawn when first asked for.
// The catalogue is DemoCatalogue's, the media DemoMedia's. Everything runs on the
// thread of this object; tests start it in-process, the ombrix-demo-service
// executable wraps it.
//
// With a state folder the service outlives its process as a real one does: its
// signing key, the account (sessions, playlists) and its two ports are kept in
// "state.json" there (the folder made 0700, the file 0600), read at start and
// written after every request that may change the account. A program that saved
// its session then finds it accepted by the next run; on ports that are taken the
// service takes others, and the account's playlists follow.
class DemoService : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Where the media clips are made and kept. Empty: "demo-media" in the
        // application's cache folder.
        QString mediaFolder;
        QString email = QStringLiteral("demo@example.com");
        QString password = QStringLiteral("demo1234");
        // The Xtream Codes account of the "Demo TV" playlist.
        QString panelUsername = QStringLiteral("demo");
        QString panelPassword = QStringLiteral("demo-pass");
        // The first day of the guides. Null: today.
        QDate today;
        // Where the service keeps what outlives a run. Empty: nothing is kept.
        QString stateFolder;
    };

    static const QString kStateFileName; // "state.json"
    // Removes what a service kept in folder, so that the next one starts afresh.
    // False, with the reason in *error, when it cannot be removed.
    static bool resetState(const QString &folder, QString *error = nullptr);

    static const QString kXtreamPlaylistName; // "Demo TV"
    static const QString kM3uPlaylistName;    // "Demo World"
    static const QString kXtreamPublicId;     // "demo-xtream"
    static const QString kM3uPublicId;        // "demo-m3u"

    explicit DemoService(QObject *parent = nullptr);
    explicit DemoService(const Options &options, QObject *parent = nullptr);
    ~DemoService() override;

    // Makes the media (once per media folder) and starts both servers. False, with
    // errorString(), when either fails. Pictures are drawn when first asked for.
    bool start();
    bool isRunning() const { return m_running; }
    // Whether start() took its key and account from the state folder.
    bool restoredState() const { return m_restored; }
    QString errorString() const { return m_error; }
    const Options &options() const { return m_options; }

    QString accountServiceUrl() const;
    QString providerUrl() const;
    QHash<QString, QByteArray> keyRing() const { return m_account->keyRing(); }
    // What the connection file holds.
    DemoConnection connection() const;

    // The two playlists' addresses, as the account lists them.
    QUrl xtreamPlaylistUrl() const;
    QUrl m3uPlaylistUrl() const;
    QUrl m3uGuideUrl() const;

    // Null before start().
    const DemoCatalogue *catalogue() const { return m_catalogue.get(); }
    int pictureCount() const { return int(m_pictures.size()); }
    int drawnPictureCount() const { return int(m_drawn.size()); }
    AccountServiceDouble &accountService() { return *m_account; }
    XtreamPanelDouble &panel() { return *m_panel; }

private:
    // The kept state, read before the servers listen: key, ports, account.
    bool readState();
    void writeState();
    void fillAccount();
    void fillAppVersion();
    void fillPanel();
    void installRoutes();
    HttpResponse panelStreamAnswer(const HttpRequest &request) const;
    HttpResponse compatStreamAnswer(const HttpRequest &request) const;
    HttpResponse timeshiftAnswer(const HttpRequest &request) const;
    HttpResponse trailerAnswer(const HttpRequest &request) const;
    HttpResponse m3uAnswer(const HttpRequest &request) const;
    HttpResponse pictureAnswer(const HttpRequest &request);

    Options m_options;
    AccountServiceDouble *m_account = nullptr;
    XtreamPanelDouble *m_panel = nullptr;
    DemoMedia m_media;
    std::unique_ptr<DemoCatalogue> m_catalogue;
    QHash<QString, DemoCatalogue::Picture> m_pictures; // by path
    QHash<QString, QByteArray> m_drawn;                // PNG files by path, once asked for
    bool m_running = false;
    bool m_restored = false;
    quint16 m_keptPanelPort = 0;
    quint16 m_keptAccountPort = 0;
    QJsonObject m_keptAccount;
    QString m_error;
};

} // namespace testsupport
