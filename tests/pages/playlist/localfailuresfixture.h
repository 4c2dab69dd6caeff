#pragma once

// The playlist page's failures for a cause on this machine or the server's:
// the providers (an Xtream Codes panel double, an M3U list served on
// 127.0.0.1) and the helpers the tests of those failures share.

#include <memory>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStorageInfo>
#include <QTest>

#include "i18n/i18n.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/playlist/playlistdetailpage.h"
#include "playlistpagefixture.h"
#include "session/sessionfixture.h"
#include "settings/playlistsettings.h"
#include "session/clearplaylist.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/text.h"

using testsupport::HttpResponse;
using testsupport::SqliteFaults;
using xui::PlaylistDetailPage;

namespace localfailures {

inline const int kFailureLoadMs = testsupport::workWaitMs();

// No connection of the sync's writer or of the guide's worker is open: the
// last one to close folds the write-ahead log into the file, so a page
// damaged before then would be written over with its intact copy.
inline bool noWorkerHoldsTheFile()
{
    const QStringList names = QSqlDatabase::connectionNames();
    return names.filter(QStringLiteral("iptv_sync_worker")).isEmpty()
           && names.filter(QStringLiteral("iptv_epg_worker")).isEmpty();
}

// How the refresh fails.
enum class Cause {
    DiskFull,
    ReadOnly,
    Damaged,
    ServerError
};

// An M3U list of `count` channels in two groups, each line ended.
inline QByteArray m3uList(int count)
{
    QByteArray text = "#EXTM3U\n";
    for (int i = 0; i < count; ++i) {
        text += "#EXTINF:-1 tvg-id=\"c" + QByteArray::number(i) + "\" group-title=\"Group " + QByteArray::number(i % 2)
                + "\",Channel number " + QByteArray::number(i) + " with a name of some length\n"
                + "http://127.0.0.1:9/live/channel-" + QByteArray::number(i) + ".ts\n";
    }
    return text;
}

inline testsupport::PanelCatalogueSize panelSize(int live)
{
    testsupport::PanelCatalogueSize size;
    size.categories = 1;
    size.live = live;
    size.movies = 2;
    size.series = 1;
    return size;
}

// The counts a refresh must not change.
inline bool sameChannels(const storage::PlaylistDb::ContentCountsByType &a,
                         const storage::PlaylistDb::ContentCountsByType &b)
{
    return a.liveStreams == b.liveStreams && a.vodStreams == b.vodStreams && a.series == b.series
           && a.m3uChannels == b.m3uChannels;
}

// The playlists folder as a small filesystem of its own for one case, taken
// away again at its end. Mounting needs root: mounted() is false where it
// cannot be had, and the case skips.
class SmallFolder {
public:
    explicit SmallFolder(const QString &size)
        : m_path(storage::PlaylistDb::playlistsDirectory())
    {
        m_mounted = QDir().mkpath(m_path)
                    && QProcess::execute(QStringLiteral("mount"),
                                         {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_path})
                           == 0;
    }
    ~SmallFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    SmallFolder(const SmallFolder &) = delete;
    SmallFolder &operator=(const SmallFolder &) = delete;

    bool mounted() const { return m_mounted; }

    // A file takes the room that is left, but for `leave` bytes.
    bool fill(qint64 leave = 0)
    {
        QFile filler(m_path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        for (;;) {
            const qint64 room = QStorageInfo(m_path).bytesAvailable();
            if (room <= leave)
                break;
            const QByteArray part = block.left(int(qMin<qint64>(block.size(), room - leave)));
            if (filler.write(part) != part.size() || !filler.flush())
                break;
        }
        filler.close();
        return QStorageInfo(m_path).bytesAvailable() <= leave;
    }

    // Nothing can be written in it any more.
    bool makeReadOnly()
    {
        return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_path})
               == 0;
    }

private:
    QString m_path;
    bool m_mounted = false;
};

inline std::unique_ptr<PlaylistDetailPage> localFailurePage()
{
    auto page = std::make_unique<PlaylistDetailPage>(nullptr, sessiontest::fastConfig());
    page->resize(1000, 700);
    page->show();
    return page;
}

} // namespace localfailures

namespace localfailures {

class Providers : public QObject {
protected:
    testsupport::TestEnvironment m_env;
    testsupport::XtreamPanelDouble m_panel;
    testsupport::LocalHttpServer m_m3uServer;
    int m_nextId = 1;

    ApiClient::Playlist playlistFor(const QString &publicId, bool xtream)
    {
        if (xtream)
            return sessiontest::panelPlaylist(m_panel, publicId, m_nextId++);
        ApiClient::Playlist playlist;
        playlist.id = m_nextId++;
        playlist.public_id = publicId;
        playlist.name = QStringLiteral("List %1").arg(publicId);
        playlist.url = m_m3uServer.url(QStringLiteral("/%1.m3u").arg(publicId)).toString();
        playlist.api_support = false;
        return playlist;
    }

    // What the provider serves for the playlist: a small catalogue, or a larger one.
    void serve(const ApiClient::Playlist &playlist, bool xtream, bool larger)
    {
        if (xtream) {
            m_panel.generateCatalogue(panelSize(larger ? 600 : 3));
            return;
        }
        m_m3uServer.route("GET", QUrl(playlist.url).path(),
                          HttpResponse::text(m3uList(larger ? 1000 : 3), "audio/x-mpegurl"));
    }

    void listen()
    {
        xui::setAnimationsInstant(true);
        playlistpagetest::installFakeEngine();
        QVERIFY(m_panel.listen());
        QVERIFY(m_m3uServer.listen());
    }
};

} // namespace localfailures
