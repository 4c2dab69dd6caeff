// The catalogue file fails the page as the playlist opens: no room or no
// permission for its journal files (the stored channels open read-only, in
// words that name why), or a damaged table (the pane offers Reload cache, which
// starts a fresh catalogue that keeps the favourites). The real session opens a
// real catalogue file; SQLite itself fails.

#include <QAbstractItemView>
#include <QDateTime>

#include "localfailuresfixture.h"
#include "support/eventdrain.h"

using namespace localfailures;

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
            QTRY_VERIFY_WITH_TIMEOUT(
                QSqlDatabase::connectionNames().filter(QStringLiteral("iptv_sync_worker")).isEmpty(), kFailureLoadMs);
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
        QTRY_VERIFY_WITH_TIMEOUT(QSqlDatabase::connectionNames().filter(QStringLiteral("iptv_sync_worker")).isEmpty(),
                                 kFailureLoadMs);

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

private:
    // How the next open of a stored playlist goes: the cache is fresh, due for
    // a blocking refresh, or old enough for a silent one behind the browser.
    enum class Refresh {
        NotDue,
        Due,
        Silent
    };

    // A first load stores the playlist with a favourite and a watch place.
    void storeWithPersonalData(PlaylistDetailPage &page, const ApiClient::Playlist &playlist, bool xtream,
                               Refresh refresh)
    {
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        serve(playlist, xtream, true);
        page.openPlaylist(playlist, xtream);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kFailureLoadMs);
        storage::PlaylistDb *db = session->database();
        const QList<storage::ContentRow> channels = db->contentFor(-1, QStringLiteral("live"), 0, 0, 1);
        QCOMPARE(channels.size(), 1);
        QVERIFY(db->addFavorite(channels.first()));
        QVERIFY(db->saveWatchProgress(QStringLiteral("movie"), 7, 0, 60, 600));
        settings::CacheSettings cache;
        cache.refreshOnEveryOpen = refresh == Refresh::Due;
        cache.silentSync = refresh == Refresh::Silent;
        if (refresh == Refresh::Silent)
            QVERIFY(db->setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 48LL * 3600 * 1000));
        settings::saveCache(playlist.public_id, cache);
        page.releaseResources();
        storage::PersonalWriter::instance()->waitForWrites();
        QTRY_VERIFY_WITH_TIMEOUT(QSqlDatabase::connectionNames().filter(QStringLiteral("iptv_sync_worker")).isEmpty(),
                                 kFailureLoadMs);
    }

private slots:
    // One table of a stored catalogue damaged, as a failing disk leaves it.
    // The small tables the open checks (the person's favourites and watch
    // places, the groups, the saved state) are found before anything is
    // synced into the file, due or not; the channels are found by the
    // browser's own read, or by the sync that writes them. Whichever finds
    // it, the page names what is damaged and offers Reload cache.
    void damagedTable_data()
    {
        QTest::addColumn<QString>("table"); // "channels": the kind's content table
        QTest::addColumn<bool>("xtream");
        QTest::addColumn<int>("refresh");
        QTest::addColumn<QString>("words");

        const QString damaged = QStringLiteral("damaged");
        struct Table {
            const char *name;
            QString m3uWords;
            QString xtreamWords;
        };
        const Table tables[] = {
            {"channels", damaged, damaged},
            {"categories", QStringLiteral("the playlist's groups"), QStringLiteral("the playlist's categories")},
            {"favorites", QStringLiteral("your favorites"), QStringLiteral("your favorites")},
            {"watch_progress", QStringLiteral("your watch progress"), QStringLiteral("your watch progress")},
            {"meta", QStringLiteral("the playlist's saved state"), QStringLiteral("the playlist's saved state")},
        };
        for (const Table &table : tables) {
            for (const bool xtream : {false, true}) {
                for (const Refresh refresh : {Refresh::NotDue, Refresh::Due, Refresh::Silent}) {
                    const char *when = refresh == Refresh::NotDue ? "not due" : refresh == Refresh::Due ? "due" : "silent";
                    QTest::addRow("%s, %s, %s", table.name, xtream ? "xtream" : "m3u", when)
                        << QString::fromLatin1(table.name) << xtream << int(refresh)
                        << (xtream ? table.xtreamWords : table.m3uWords);
                }
            }
        }
    }
    void damagedTable()
    {
        QFETCH(QString, table);
        QFETCH(bool, xtream);
        QFETCH(int, refresh);
        QFETCH(QString, words);

        const QString id = sessiontest::idFor(QStringLiteral("dmg_") + QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        const ApiClient::Playlist playlist = playlistFor(id, xtream);
        storeWithPersonalData(page, playlist, xtream, Refresh(refresh));
        if (QTest::currentTestFailed())
            return;

        const QString path = storage::PlaylistDb::databasePathFor(id);
        const bool channels = table == QLatin1String("channels");
        const QString name = !channels ? table : xtream ? QStringLiteral("live_streams") : QStringLiteral("m3u_channels");
        const QList<int> pages = testsupport::sqlitePagesOf(path, name);
        QVERIFY2(!pages.isEmpty(), qPrintable(name));
        // A large table gets a run of noise in its middle; a small one is all noise.
        const int first = channels ? int(pages.size()) / 3 : 0;
        const int end = channels ? 2 * int(pages.size()) / 3 : int(pages.size());
        QVERIFY(end > first);
        for (int i = first; i < end; ++i)
            QVERIFY(testsupport::damageSqlitePage(path, pages.at(i)));

        using S = app::PlaylistSession;
        QSignalSpy syncs(session, &S::syncStarting);
        QSignalSpy silentSyncs(session, &S::silentSyncStarted);
        QSignalSpy browsed(session, &S::readyToBrowse);
        QSignalSpy reload(&page, &PlaylistDetailPage::reloadCacheRequested);
        page.openPlaylist(playlist, xtream);
        QTRY_VERIFY_WITH_TIMEOUT(page.state() == PlaylistDetailPage::State::Summary
                                     || page.state() == PlaylistDetailPage::State::Error,
                                 kFailureLoadMs);
        testsupport::saveGrabs(&page, QStringLiteral("damaged-%1").arg(id));

        const bool error = page.state() == PlaylistDetailPage::State::Error;
        const QString shown = testsupport::named<xui::Text>(&page, error ? "playlistErrorMessage" : "playlistSummaryNote")
                                  ->text();
        QVERIFY2(shown.contains(words) && shown.contains(QStringLiteral("Reload cache")), qPrintable(shown));
        if (!channels) {
            // Found by the open's check: nothing was synced into the file.
            QCOMPARE(syncs.size() + silentSyncs.size(), 0);
            QCOMPARE(page.state(), PlaylistDetailPage::State::Summary);
            QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryTitle")->text(),
                     QStringLiteral("Playlist cache damaged"));
        } else if (Refresh(refresh) == Refresh::NotDue) {
            // Found by the browser's read of the channels, after it opened.
            QCOMPARE(browsed.size(), 1);
            QCOMPARE(page.state(), PlaylistDetailPage::State::Summary);
        }
        auto *reloadButton = testsupport::named<xui::Button>(
            &page, error ? "playlistReloadCacheButton" : "playlistSummaryReloadCacheButton");
        QVERIFY(reloadButton->isVisible());
        QTest::mouseClick(reloadButton, Qt::LeftButton);
        QCOMPARE(reload.size(), 1);
        QCOMPARE(reload.first().at(0).toInt(), playlist.id);
        QCOMPARE(reload.first().at(1).toString(), id);
        if (!error) {
            // What can be read stays open to browse.
            QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
            QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        }
        page.releaseResources();
    }

    // The healthy neighbour: an intact catalogue that is not due opens to the
    // browser, whose read lists the channels, and no damage words follow.
    void intactCatalogueOpensToBrowser_data()
    {
        QTest::addColumn<bool>("xtream");
        QTest::newRow("m3u") << false;
        QTest::newRow("xtream") << true;
    }
    void intactCatalogueOpensToBrowser()
    {
        QFETCH(bool, xtream);
        const QString id = sessiontest::idFor(QStringLiteral("intact_") + QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        const ApiClient::Playlist playlist = playlistFor(id, xtream);
        storeWithPersonalData(page, playlist, xtream, Refresh::NotDue);
        if (QTest::currentTestFailed())
            return;

        page.openPlaylist(playlist, xtream);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Browsing, kFailureLoadMs);
        auto *list = testsupport::named<QAbstractItemView>(&page, "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(list->model() && list->model()->rowCount() > 0, kFailureLoadMs);
        testsupport::drainEvents();
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        page.releaseResources();
    }

    // The look-alike of a damaged file behind the browser: a silent sync whose
    // write fails because another connection holds the file (busy) stays
    // quiet, as any other failure of a silent sync; no damage words come.
    void aBusySilentSyncBringsNoDamageWords()
    {
        const QString id = sessiontest::idFor(QStringLiteral("busy_silent"));
        app::PlaylistSession::Config config = sessiontest::fastConfig();
        config.workerTiming.busyTimeoutMs = 20;
        PlaylistDetailPage page(nullptr, config);
        page.resize(1000, 700);
        page.show();
        const ApiClient::Playlist playlist = playlistFor(id, false);
        storeWithPersonalData(page, playlist, false, Refresh::Silent);
        if (QTest::currentTestFailed())
            return;

        auto gate = std::make_shared<testsupport::AnswerGate>();
        HttpResponse held = HttpResponse::text(m3uList(1000), "audio/x-mpegurl");
        held.gate = gate;
        m_m3uServer.route("GET", QUrl(playlist.url).path(), held);
        QSignalSpy silent(&page, &PlaylistDetailPage::silentSyncActiveChanged);
        page.openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(silent.size(), 1, kFailureLoadMs);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        {
            QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("busyLocker"));
            locker.setDatabaseName(storage::PlaylistDb::databasePathFor(id));
            QVERIFY(locker.open());
            QSqlQuery lock(locker);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            gate->open();
            QTRY_COMPARE_WITH_TIMEOUT(silent.size(), 2, kFailureLoadMs);
            testsupport::drainEvents();
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            lock.finish();
            locker.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("busyLocker"));
        QCOMPARE(silent.at(1).at(0).toBool(), false);
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        QCOMPARE(session->failureCause(), storage::WriteFailure::Cause::Busy);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        page.releaseResources();
    }
};

QTEST_MAIN(TestPlaylistOpenFailures)
#include "tst_playlistopenfailures.moc"
