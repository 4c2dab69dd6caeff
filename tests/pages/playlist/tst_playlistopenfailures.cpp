// The catalogue file fails the page as the playlist opens: no room or no
// permission for its journal files (the stored channels open read-only, in
// words that name why), or a damaged table (the pane offers Reload cache, which
// starts a fresh catalogue that keeps the favourites). The real session opens a
// real catalogue file; SQLite itself fails.

#include "localfailuresfixture.h"

using namespace localfailures;

namespace {

// No connection of the sync's writer or of the guide's worker is open.
bool noWorkerHoldsTheFile()
{
    const QStringList names = QSqlDatabase::connectionNames();
    return names.filter(QStringLiteral("iptv_sync_worker")).isEmpty()
           && names.filter(QStringLiteral("iptv_epg_worker")).isEmpty();
}

} // namespace

class TestPlaylistOpenFailures : public localfailures::Providers {
    Q_OBJECT

private slots:
    void initTestCase() { listen(); }

    void init() { m_panel.clearFaults(); }

    // No room or no permission for the catalogue's journal files when the
    // playlist opens (a full home folder, a read-only playlists folder): the
    // stored channels open read-only, the page says why they are not updated,
    // and a change the person makes is refused in words rather than lost. With
    // nothing stored, the error pane names the cause. The playlists folder is a
    // small filesystem of its own, mounted for the case.
    void openTimeFailure_data()
    {
        QTest::addColumn<bool>("xtream");
        QTest::addColumn<bool>("full"); // a full disk, else a read-only folder
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message");

        const QString lead = QStringLiteral("Couldn't open the local cache for writing");
        const QString full = QStringLiteral(": the disk is full. Free some disk space, then open the playlist again.");
        const QString readOnly = QStringLiteral(
            ": the cache file is read-only. Make the program's data folder writable, then open the playlist again.");
        QTest::newRow("m3u, full disk") << false << true << true << lead + full;
        QTest::newRow("m3u, read-only folder") << false << false << true << lead + readOnly;
        QTest::newRow("xtream, full disk") << true << true << true << lead + full;
        QTest::newRow("xtream, read-only folder") << true << false << true << lead + readOnly;
        // An empty catalogue (a first import that failed) opens read-only too,
        // but there is nothing to show: the error pane says why.
        QTest::newRow("m3u, nothing stored, full disk") << false << true << false << lead + full;
        QTest::newRow("m3u, nothing stored, read-only folder") << false << false << false << lead + readOnly;
    }
    void openTimeFailure()
    {
        QFETCH(bool, xtream);
        QFETCH(bool, full);
        QFETCH(bool, stored);
        QFETCH(QString, message);

        const QString folder = storage::PlaylistDb::playlistsDirectory();
        QVERIFY(QDir().mkpath(folder));
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=8m"), QStringLiteral("tmpfs"), folder})
            != 0)
            QSKIP("a small filesystem cannot be mounted here (mounting needs root)");
        const auto unmount = qScopeGuard([folder] { QProcess::execute(QStringLiteral("umount"), {folder}); });

        const QString id = sessiontest::idFor(QStringLiteral("open_") + QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        const ApiClient::Playlist playlist = playlistFor(id, xtream);
        serve(playlist, xtream, false);
        const QString path = storage::PlaylistDb::databasePathFor(id);
        if (stored) {
            page.openPlaylist(playlist, xtream);
            QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kFailureLoadMs);
            page.releaseResources();
            // The sync's writer and the guide's worker let go of the file
            // on their own threads.
            QTRY_VERIFY_WITH_TIMEOUT(noWorkerHoldsTheFile(), kFailureLoadMs);
        }
        {
            // Closed as the last connection, the file folds its journal files in
            // and removes them, as a program that ended does.
            storage::PlaylistDb db;
            QVERIFY(db.open(playlist.id, id));
        }
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-shm")));
        const storage::PlaylistDb::ContentCountsByType before = sessiontest::storedCounts(playlist.id, id);
        QCOMPARE(before.liveStreams + before.m3uChannels > 0, stored);
        QVERIFY(QFileInfo::exists(path + QStringLiteral("-shm")) == false);

        if (full) {
            QFile filler(folder + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(64 * 1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
        } else {
            QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                       {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}),
                     0);
        }

        serve(playlist, xtream, true);
        page.openPlaylist(playlist, xtream);
        QTRY_VERIFY_WITH_TIMEOUT(page.state() == PlaylistDetailPage::State::Summary
                                     || page.state() == PlaylistDetailPage::State::Error,
                                 kFailureLoadMs);
        testsupport::saveGrabs(&page, QStringLiteral("open-failure-%1").arg(id));
        if (!stored) {
            QCOMPARE(page.state(), PlaylistDetailPage::State::Error);
            QCOMPARE(testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text(), message);
            page.releaseResources();
            return;
        }
        QCOMPARE(page.state(), PlaylistDetailPage::State::Summary);
        QCOMPARE(session->outcome(), app::PlaylistSession::Outcome::KeptUpdateFailed);
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryTitle")->text(),
                 QStringLiteral("Stored channels kept"));
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryNote")->text(), message);
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        storage::PlaylistDb *db = session->database();
        QVERIFY(db->isReadOnly());
        QVERIFY2(sameChannels(db->contentCounts(), before),
                 qPrintable(sessiontest::describe(db->contentCounts()) + QStringLiteral(" vs ")
                            + sessiontest::describe(before)));
        // A change is refused at once, in words, not taken and lost.
        const QList<storage::ContentRow> rows = db->contentFor(-1, QStringLiteral("live"), 0, 0, 1);
        QCOMPARE(rows.size(), 1);
        QVERIFY(!db->addFavorite(rows.first()));
        page.releaseResources();
    }

    // Pages of a content table damaged (not of an index): whether the load
    // ends on the error pane (the stored counts cannot be read) or on the
    // stored channels kept, the pane offers what its words name (Reload
    // cache; on the error pane in Try again's place, which cannot help), and
    // Reload cache starts a fresh catalogue that keeps the favourites.
    void damagedTablePage_data()
    {
        QTest::addColumn<bool>("xtream");
        QTest::newRow("m3u") << false;
        QTest::newRow("xtream") << true;
    }
    void damagedTablePage()
    {
        QFETCH(bool, xtream);
        const QString id = sessiontest::idFor(QStringLiteral("table_") + QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        const ApiClient::Playlist playlist = playlistFor(id, xtream);
        serve(playlist, xtream, true);
        page.openPlaylist(playlist, xtream);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kFailureLoadMs);
        const QList<storage::ContentRow> channels =
            session->database()->contentFor(-1, QStringLiteral("live"), 0, 0, 1);
        QCOMPARE(channels.size(), 1);
        QVERIFY(session->database()->addFavorite(channels.first()));
        settings::CacheSettings cache;
        cache.refreshOnEveryOpen = true;
        settings::saveCache(id, cache);
        page.releaseResources();
        storage::PersonalWriter::instance()->waitForWrites();
        QTRY_VERIFY_WITH_TIMEOUT(noWorkerHoldsTheFile(), kFailureLoadMs);

        const QString path = storage::PlaylistDb::databasePathFor(id);
        const QString table = xtream ? QStringLiteral("live_streams") : QStringLiteral("m3u_channels");
        const QList<int> pages = testsupport::sqlitePagesOf(path, table);
        QVERIFY2(pages.size() > 2, qPrintable(table));
        // A run of noise in the middle of the table, as a failing disk leaves it.
        for (int i = pages.size() / 3; i < 2 * pages.size() / 3; ++i)
            QVERIFY(testsupport::damageSqlitePage(path, pages.at(i)));

        QSignalSpy reload(&page, &PlaylistDetailPage::reloadCacheRequested);
        page.openPlaylist(playlist, xtream);
        QTRY_VERIFY_WITH_TIMEOUT(page.state() == PlaylistDetailPage::State::Summary
                                     || page.state() == PlaylistDetailPage::State::Error,
                                 kFailureLoadMs);
        testsupport::saveGrabs(&page, QStringLiteral("damaged-table-%1").arg(id));
        xui::Button *reloadButton = nullptr;
        if (page.state() == PlaylistDetailPage::State::Error) {
            const QString shown = testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text();
            QVERIFY2(shown.contains(QStringLiteral("Reload cache")), qPrintable(shown));
            QVERIFY(!testsupport::named<xui::Button>(&page, "playlistRetryButton")->isVisible());
            reloadButton = testsupport::named<xui::Button>(&page, "playlistReloadCacheButton");
        } else {
            const QString shown = testsupport::named<xui::Text>(&page, "playlistSummaryNote")->text();
            QVERIFY2(shown.contains(QStringLiteral("Reload cache")), qPrintable(shown));
            reloadButton = testsupport::named<xui::Button>(&page, "playlistSummaryReloadCacheButton");
        }
        QVERIFY(reloadButton->isVisible());
        QTest::mouseClick(reloadButton, Qt::LeftButton);
        QCOMPARE(reload.size(), 1);
        QCOMPARE(reload.first().at(1).toString(), id);

        // What the window then does: the cache cleared where the window does not
        // wait, and the playlist opened again.
        page.releaseResources();
        const QFuture<app::CacheCleared> cleared = app::clearPlaylistCacheLater(playlist.id, id, true);
        QTRY_VERIFY_WITH_TIMEOUT(cleared.isFinished(), kFailureLoadMs);
        QVERIFY(cleared.result().cleared);
        page.openPlaylist(playlist, xtream);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kFailureLoadMs);
        QCOMPARE(session->outcome(), app::PlaylistSession::Outcome::Updated);
        QCOMPARE(session->database()->favoritesFor(QStringLiteral("live")).size(), 1);
        // The healthy neighbour: an intact catalogue keeps Try again.
        page.releaseResources();
    }
};

QTEST_MAIN(TestPlaylistOpenFailures)
#include "tst_playlistopenfailures.moc"
