// Updates that fail on this machine rather than on the server, against a list
// served on 127.0.0.1 and a real catalogue file that SQLite itself fails: the
// stored channels of an earlier address are never taken for the new one's when
// they cannot be cleared, and a silent sync behind the browser fails quietly,
// in words that name the cause.

#include <optional>

#include <QDateTime>
#include <QTest>

#include "session/playlistsession.h"
#include "sessionfixture.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/localhttpserver.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using namespace sessiontest;
using testsupport::HttpResponse;
using testsupport::SqliteFaults;

namespace {

// `count` channels, numbered from 1, under the name `prefix`.
QByteArray updateFailureList(int count, const QByteArray &prefix)
{
    QByteArray body = "#EXTM3U\n";
    for (int i = 1; i <= count; ++i) {
        body += "#EXTINF:-1 group-title=\"Group " + QByteArray::number(i % 3) + "\"," + prefix + ' '
                + QByteArray::number(i) + " with a name of some length\n";
        body += "http://streams.example/" + prefix + '/' + QByteArray::number(i) + ".ts\n";
    }
    return body;
}

enum class StoreFault {
    ReadOnly,
    Damaged
};

} // namespace

class TstUpdateFailures : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;

    ApiClient::Playlist listAt(const QString &publicId, const QString &path) const
    {
        ApiClient::Playlist playlist;
        playlist.id = 1;
        playlist.public_id = publicId;
        playlist.name = QStringLiteral("List %1").arg(publicId);
        playlist.url = m_server.url(path).toString();
        playlist.api_support = false;
        return playlist;
    }

    // Opens the playlist and waits for the load's one final signal.
    static void load(app::PlaylistSession &session, const ApiClient::Playlist &playlist, SignalLog &log)
    {
        session.reset();
        log.clear();
        session.open(playlist, false);
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
        QCOMPARE(log.finals(), 1);
    }

    static storage::PlaylistDb::PlaylistMeta storedIdentity(const QString &publicId)
    {
        storage::PlaylistDb db;
        if (!db.open(1, publicId))
            return {};
        return db.playlistMeta();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.route("GET", QStringLiteral("/old.m3u"),
                       HttpResponse::text(updateFailureList(3, "Old"), "audio/x-mpegurl"));
        m_server.route("GET", QStringLiteral("/new.m3u"),
                       HttpResponse::text(updateFailureList(40, "New"), "audio/x-mpegurl"));
    }

    // The playlist's address changed, and the channels stored for the old one
    // cannot be cleared: the new address is not stored over them, the words name
    // the cause, and once the file can be written (or a damaged one was deleted)
    // the next open clears them and loads the new list.
    void changedAddressThatCannotBeCleared_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("technical");
        const QString lead =
            QStringLiteral("The playlist's address or type changed, but its stored channels couldn't be cleared");
        QTest::newRow("read-only file")
            << int(StoreFault::ReadOnly)
            << lead
                   + QStringLiteral(": the cache file is read-only. Make the program's data folder writable, then "
                                    "open the playlist again.")
            << QStringLiteral("attempt to write a readonly database");
        // Only the channels' pages are damaged: the new address itself could be written.
        QTest::newRow("damaged file") << int(StoreFault::Damaged)
                                      << lead
                                             + QStringLiteral(": the local cache for this playlist is damaged. Use "
                                                              "Reload cache or Delete cache to start a fresh one.")
                                      << QStringLiteral("database disk image is malformed");
    }

    void changedAddressThatCannotBeCleared()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(QString, technical);
        const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
        const ApiClient::Playlist old = listAt(id, QStringLiteral("/old.m3u"));
        const ApiClient::Playlist moved = listAt(id, QStringLiteral("/new.m3u"));
        app::PlaylistSession session(nullptr, fastConfig(), nullptr);
        SignalLog log(&session);
        load(session, old, log);
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        session.reset();
        const QString path = storage::PlaylistDb::databasePathFor(id);

        std::optional<SqliteFaults> faults;
        if (StoreFault(fault) == StoreFault::ReadOnly) {
            faults.emplace(path, SqliteFaults::Fault::ReadOnly);
        } else {
            const QList<int> pages = testsupport::sqlitePagesOf(path, QStringLiteral("idx_m3u_channels_name"));
            QVERIFY(!pages.isEmpty());
            QVERIFY(testsupport::damageSqlitePage(path, pages.first()));
        }
        load(session, moved, log);
        QCOMPARE(log.names, QStringList{QStringLiteral("failed")});
        QCOMPARE(log.failures.first(), message);
        QCOMPARE(log.technicals.first(), technical);
        session.reset();
        // The old address still names what is stored, so the next open clears again.
        QCOMPARE(storedIdentity(id).url, old.url);

        faults.reset();
        if (StoreFault(fault) == StoreFault::Damaged)
            QVERIFY(storage::PlaylistDb::deleteCacheFile(id)); // what Delete cache does
        else
            QCOMPARE(storedCounts(1, id).m3uChannels, 3);
        load(session, moved, log);
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        QCOMPARE(storedIdentity(id).url, moved.url);
        QCOMPARE(storedCounts(1, id).m3uChannels, 40);
        session.reset();
    }

    // A silent sync behind the browser that cannot write still fails quietly (the
    // page stays on the stored channels), in words that name the cause.
    void silentSyncOnAFullDisk()
    {
        const QString id = QStringLiteral("silent_full_disk");
        const ApiClient::Playlist playlist = listAt(id, QStringLiteral("/new.m3u"));
        m_server.route("GET", QStringLiteral("/new.m3u"),
                       HttpResponse::text(updateFailureList(3, "Old"), "audio/x-mpegurl"));
        app::PlaylistSession session(nullptr, fastConfig(), nullptr);
        SignalLog log(&session);
        load(session, playlist, log);
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        session.database()->setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 48LL * 3600 * 1000);
        settings::CacheSettings cache;
        cache.silentSync = true;
        settings::saveCache(id, cache);
        session.reset();

        m_server.route("GET", QStringLiteral("/new.m3u"),
                       HttpResponse::text(updateFailureList(400, "New"), "audio/x-mpegurl"));
        const SqliteFaults faults(storage::PlaylistDb::databasePathFor(id), SqliteFaults::Fault::DiskFull);
        load(session, playlist, log);
        QVERIFY(log.names.contains(QStringLiteral("readyToBrowse")));
        QVERIFY(log.names.contains(QStringLiteral("silentSyncStarted")));
        QCOMPARE(log.names.last(), QStringLiteral("failed"));
        QCOMPARE(log.failures.first(), QStringLiteral("Couldn't save the playlist to the cache: the disk is full. "
                                                      "Free some disk space, then open the playlist again."));
        QCOMPARE(log.technicals.first(), QStringLiteral("database or disk is full"));
        QCOMPARE(session.outcome(), app::PlaylistSession::Outcome::Updated);
        QCOMPARE(session.database()->contentCounts().m3uChannels, 3);
        session.reset();
        m_server.route("GET", QStringLiteral("/new.m3u"),
                       HttpResponse::text(updateFailureList(40, "New"), "audio/x-mpegurl"));
    }
};

QTEST_GUILESS_MAIN(TstUpdateFailures)
#include "tst_updatefailures.moc"
