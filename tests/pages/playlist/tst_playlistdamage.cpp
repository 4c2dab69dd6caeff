// A catalogue file with a damaged table: the open's check finds the small
// tables (the person's favourites and watch places, the groups, the saved
// state) before anything is synced into the file; the browser's own read, or
// a sync's write, finds the content tables. The page names what is damaged
// and leads to Reload cache, with Continue to browse what can be read. The
// real session opens a real catalogue file that the test damages on disk.

#include <QAbstractItemView>
#include <QDateTime>

#include "localfailuresfixture.h"
#include "support/eventdrain.h"

using namespace localfailures;

class TestPlaylistDamage : public localfailures::Providers {
    Q_OBJECT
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
        storage::CatalogueWriter::instance()->waitForWrites();
        QTRY_VERIFY_WITH_TIMEOUT(noWorkerHoldsTheFile(), kFailureLoadMs);
    }

private slots:
    void initTestCase() { listen(); }

    void init() { m_panel.clearFaults(); }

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
                    const char *when = refresh == Refresh::NotDue ? "not due"
                                       : refresh == Refresh::Due  ? "due"
                                                                  : "silent";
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
        const QString name = !channels ? table
                             : xtream  ? QStringLiteral("live_streams")
                                       : QStringLiteral("m3u_channels");
        const QList<int> pages = testsupport::sqlitePagesOf(path, name);
        QVERIFY2(!pages.isEmpty(), qPrintable(name));
        // The channels' first half, their first screen among it; a small
        // table whole.
        const int end = channels ? int(pages.size()) / 2 : int(pages.size());
        QVERIFY(end > 0);
        for (int i = 0; i < end; ++i)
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
        const QString shown =
            testsupport::named<xui::Text>(&page, error ? "playlistErrorMessage" : "playlistSummaryNote")->text();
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
        auto *reloadButton = testsupport::named<xui::Button>(&page, error ? "playlistReloadCacheButton"
                                                                          : "playlistSummaryReloadCacheButton");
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

    // Nothing stored yet (a first load that never came through) and a small
    // table damaged: the error pane names it and offers Reload cache in Try
    // again's place, and nothing is synced into the file.
    void damagedEmptyCatalogueLeadsToReloadCache_data()
    {
        QTest::addColumn<bool>("xtream");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("words");
        QTest::newRow("m3u, watch progress")
            << false << QStringLiteral("watch_progress") << QStringLiteral("your watch progress");
        QTest::newRow("xtream, favorites") << true << QStringLiteral("favorites") << QStringLiteral("your favorites");
    }
    void damagedEmptyCatalogueLeadsToReloadCache()
    {
        QFETCH(bool, xtream);
        QFETCH(QString, table);
        QFETCH(QString, words);
        const QString id =
            sessiontest::idFor(QStringLiteral("dmg_empty_") + QString::fromLatin1(QTest::currentDataTag()));
        const ApiClient::Playlist playlist = playlistFor(id, xtream);
        {
            storage::PlaylistDb db;
            QVERIFY(db.open(playlist.id, id));
        }
        const QString path = storage::PlaylistDb::databasePathFor(id);
        const QList<int> pages = testsupport::sqlitePagesOf(path, table);
        QVERIFY(!pages.isEmpty());
        for (const int page : pages)
            QVERIFY(testsupport::damageSqlitePage(path, page));

        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        serve(playlist, xtream, false);
        QSignalSpy syncs(session, &app::PlaylistSession::syncStarting);
        QSignalSpy reload(&page, &PlaylistDetailPage::reloadCacheRequested);
        page.openPlaylist(playlist, xtream);
        QTRY_VERIFY_WITH_TIMEOUT(page.state() == PlaylistDetailPage::State::Error
                                     || page.state() == PlaylistDetailPage::State::Summary,
                                 kFailureLoadMs);
        testsupport::saveGrabs(&page, QStringLiteral("damaged-empty-%1").arg(id));
        QCOMPARE(page.state(), PlaylistDetailPage::State::Error);
        QCOMPARE(syncs.size(), 0);
        const QString shown = testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text();
        QVERIFY2(shown.contains(words) && shown.contains(QStringLiteral("Reload cache")), qPrintable(shown));
        QVERIFY(!testsupport::named<xui::Button>(&page, "playlistRetryButton")->isVisible());
        auto *reloadButton = testsupport::named<xui::Button>(&page, "playlistReloadCacheButton");
        QVERIFY(reloadButton->isVisible());
        QTest::mouseClick(reloadButton, Qt::LeftButton);
        QCOMPARE(reload.size(), 1);
        QCOMPARE(reload.first().at(1).toString(), id);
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

QTEST_MAIN(TestPlaylistDamage)
#include "tst_playlistdamage.moc"
