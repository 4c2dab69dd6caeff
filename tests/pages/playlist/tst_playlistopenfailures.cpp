// The catalogue file fails the page as the playlist opens: no room or no
// permission for its journal files (the stored channels open read-only, in
// words that name why), or a damaged table (the pane offers Reload cache, which
// starts a fresh catalogue that keeps the favourites). The real session opens a
// real catalogue file; SQLite itself fails.

#include "localfailuresfixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSortFilterProxyModel>

#include "pages/browser/gridpane.h"
#include "pages/browser/postergridview.h"
#include "pages/browser/searchview.h"
#include "pages/detail/detailpage.h"
#include "storage/searchcounter.h"
#include "xui/segmentedcontrol.h"

using namespace localfailures;

class TestPlaylistOpenFailures : public localfailures::Providers {
    Q_OBJECT

    // Stores the playlist's catalogue in the small folder, makes the folder
    // full or read-only, and opens the playlist again: the stored channels
    // open read-only, and the person continues to them.
    bool openStoredOnly(PlaylistDetailPage &page, const ApiClient::Playlist &playlist, bool xtream, bool full,
                        SmallFolder &folder)
    {
        page.openPlaylist(playlist, xtream);
        if (!QTest::qWaitFor([&page] { return page.state() == PlaylistDetailPage::State::Summary; }, kFailureLoadMs))
            return false;
        page.releaseResources();
        if (!QTest::qWaitFor(noWorkerHoldsTheFile, kFailureLoadMs))
            return false;
        {
            // Closed as the last connection, the file folds its journal files
            // in and removes them, as a program that ended does.
            storage::PlaylistDb db;
            if (!db.open(playlist.id, playlist.public_id))
                return false;
        }
        if (!(full ? folder.fill() : folder.makeReadOnly()))
            return false;
        page.openPlaylist(playlist, xtream);
        if (!QTest::qWaitFor([&page] { return page.state() != PlaylistDetailPage::State::Loading; }, kFailureLoadMs)
            || page.state() != PlaylistDetailPage::State::Summary)
            return false;
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        if (session->outcome() != app::PlaylistSession::Outcome::KeptUpdateFailed)
            return false;
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
        return page.state() == PlaylistDetailPage::State::Browsing && session->database()->isReadOnly();
    }

    // The two causes a stored-only open is tried with.
    static void fullDiskOrReadOnlyFolder()
    {
        QTest::addColumn<bool>("full"); // a full disk, else a read-only folder
        QTest::newRow("full disk") << true;
        QTest::newRow("read-only folder") << false;
    }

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

    // The stored catalogue opened read-only reads as the window reads it, on
    // every thread: a list of more groups than the column reads on the
    // window's thread is read on the pool the same way, so its groups and
    // channels show.
    void storedOnlyShowsALongListOfGroups_data() { fullDiskOrReadOnlyFolder(); }
    void storedOnlyShowsALongListOfGroups()
    {
        QFETCH(bool, full);
        SmallFolder folder(QStringLiteral("64m"));
        if (!folder.mounted())
            QSKIP("a small filesystem cannot be mounted here (mounting needs root)");
        constexpr int kGroups = xui::CategoryBrowserView::kCategoriesReadHere + 1;
        QByteArray list = "#EXTM3U\n";
        for (int i = 0; i < kGroups; ++i)
            list += "#EXTINF:-1 group-title=\"Group " + QByteArray::number(i) + "\",Channel " + QByteArray::number(i)
                    + "\nhttp://127.0.0.1:9/live/" + QByteArray::number(i) + ".ts\n";
        const QString id = sessiontest::idFor(QStringLiteral("groups_") + QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        const ApiClient::Playlist playlist = playlistFor(id, false);
        m_m3uServer.route("GET", QUrl(playlist.url).path(), HttpResponse::text(list, "audio/x-mpegurl"));
        QVERIFY(openStoredOnly(page, playlist, false, full, folder));

        auto *browser = testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView");
        auto *groups = testsupport::named<QListWidget>(browser, "browserCategoryList");
        QTRY_COMPARE_WITH_TIMEOUT(groups->count(), kGroups + 1, kFailureLoadMs);
        auto *channels = testsupport::named<QListWidget>(browser, "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0, kFailureLoadMs);
        QVERIFY(!testsupport::named<QWidget>(browser, "LiveEmptyState")->isVisible());
        page.releaseResources();
    }

    // A search over the stored catalogue opened read-only that finds more
    // than the column shows is counted on the counter's own connection, which
    // opens the file as the window's did: the count comes from there, not from
    // a failed read made again on the window's thread.
    void storedOnlySearchIsCountedAside_data() { fullDiskOrReadOnlyFolder(); }
    void storedOnlySearchIsCountedAside()
    {
        QFETCH(bool, full);
        SmallFolder folder(QStringLiteral("8m"));
        if (!folder.mounted())
            QSKIP("a small filesystem cannot be mounted here (mounting needs root)");
        constexpr int kWombats = xui::SearchView::kMaxChipsPerColumn + 50;
        QByteArray list = "#EXTM3U\n";
        for (int i = 0; i < kWombats; ++i)
            list += "#EXTINF:-1 group-title=\"Group " + QByteArray::number(i % 3) + "\",Wombat " + QByteArray::number(i)
                    + "\nhttp://127.0.0.1:9/live/" + QByteArray::number(i) + ".ts\n";
        const QString id = sessiontest::idFor(QStringLiteral("count_") + QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        const ApiClient::Playlist playlist = playlistFor(id, false);
        m_m3uServer.route("GET", QUrl(playlist.url).path(), HttpResponse::text(list, "audio/x-mpegurl"));
        QVERIFY(openStoredOnly(page, playlist, false, full, folder));
        // "Unlimited": every match is counted.
        QSettings().setValue(QStringLiteral("customize/search_result_limit"), 0);
        const auto unlimit = qScopeGuard([] { QSettings().remove(QStringLiteral("customize/search_result_limit")); });

        auto *browser = testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView");
        emit testsupport::named<xui::SegmentedControl>(browser, "browserTabRail")
            ->valueChanged(QStringLiteral("search"));
        auto *view = browser->findChild<xui::SearchView *>();
        QVERIFY(view);
        auto *counter = view->findChild<storage::SearchCounter *>();
        QVERIFY(counter);
        QSignalSpy counted(counter, &storage::SearchCounter::counted);
        auto *field = testsupport::named<QLineEdit>(view, "searchField");
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("wombat"));
        // The typing pause, held by the test.
        auto *pause = testsupport::named<QTimer>(view, "searchDebounceTimer");
        QVERIFY(pause->isActive());
        pause->stop();
        QVERIFY(QMetaObject::invokeMethod(pause, "timeout"));
        QTRY_COMPARE_WITH_TIMEOUT(counted.size(), 1, kFailureLoadMs);
        const QList<int> totals = counted.first().at(1).value<QList<int>>();
        QVERIFY(!totals.isEmpty());
        QVERIFY2(!totals.contains(-1), "the counter's connection could not read the file");
        QTRY_COMPARE_WITH_TIMEOUT(view->liveCount(), kWombats, kFailureLoadMs);
        page.releaseResources();
    }

    // An Xtream Codes playlist opened read-only still asks its provider for
    // what is read, not stored: a film's and a series' details load.
    void storedOnlyXtreamLoadsDetails_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("full disk") << true;
        QTest::newRow("read-only folder") << false;
    }
    void storedOnlyXtreamLoadsDetails()
    {
        QFETCH(bool, full);
        SmallFolder folder(QStringLiteral("8m"));
        if (!folder.mounted())
            QSKIP("a small filesystem cannot be mounted here (mounting needs root)");
        const QString id =
            sessiontest::idFor(QStringLiteral("details_") + QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        const ApiClient::Playlist playlist = playlistFor(id, true);
        serve(playlist, true, false);
        QVERIFY(openStoredOnly(page, playlist, true, full, folder));

        auto *browser = testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView");
        auto *rail = testsupport::named<xui::SegmentedControl>(browser, "browserTabRail");
        for (const char *tab : {"vod", "series"}) {
            emit rail->valueChanged(QString::fromLatin1(tab));
            auto *grid =
                testsupport::named<xui::GridPane>(browser, qstrcmp(tab, "vod") == 0 ? "moviesPane" : "seriesPane");
            QTRY_VERIFY_WITH_TIMEOUT(grid->proxy()->rowCount() > 0, kFailureLoadMs);
            grid->gridView()->doItemsLayout();
            QTest::mouseClick(grid->gridView()->viewport(), Qt::LeftButton, {},
                              grid->gridView()->visualRect(grid->proxy()->index(0, 0)).center());
            QCOMPARE(page.detailPages().size(), 1);
            xui::DetailPage *detail = page.detailPages().first();
            QTRY_VERIFY2_WITH_TIMEOUT(detail->pageStack()->currentWidget() == detail->contentPage()
                                          || detail->pageError() != xui::DetailPage::None,
                                      tab, kFailureLoadMs);
            QVERIFY2(detail->pageError() == xui::DetailPage::None, qPrintable(detail->errorMessage()));
            page.closeDetailOverlays();
        }
        page.releaseResources();
    }

    // A first import on a disk with only a little room left fails, and says
    // why: the catalogue's tables cannot be made, as the disk is full.
    void firstImportOnANearlyFullDisk_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("4 KiB") << qint64(4 * 1024);
        QTest::newRow("16 KiB") << qint64(16 * 1024);
        QTest::newRow("64 KiB") << qint64(64 * 1024);
    }
    void firstImportOnANearlyFullDisk()
    {
        QFETCH(qint64, room);
        SmallFolder folder(QStringLiteral("1m"));
        if (!folder.mounted())
            QSKIP("a small filesystem cannot be mounted here (mounting needs root)");
        QVERIFY(folder.fill(room));
        const QString id = sessiontest::idFor(QStringLiteral("first_") + QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        const ApiClient::Playlist playlist = playlistFor(id, false);
        serve(playlist, false, false);
        page.openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Error, kFailureLoadMs);
        testsupport::saveGrabs(&page, QStringLiteral("first-import-full-%1").arg(room));
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text(),
                 QStringLiteral("Could not open the local cache for this playlist: the disk is full. Free some disk "
                                "space, then open the playlist again."));
        page.releaseResources();
    }

    // Pages of a content table damaged (not of an index): whether the load
    // ends on the error pane (the stored counts cannot be read) or on the
    // stored channels kept, the pane offers what its words name (Reload
    // cache; on the error pane in Try again's place, which cannot help), and
    // Reload cache asks the window for a fresh catalogue of this playlist.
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
        storage::CatalogueWriter::instance()->waitForWrites();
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
        // The window's slot first lets go of the page's playlist (its session
        // is reset) and then clears the file by the values it was handed:
        // they still name the playlist after the release. The clearing and
        // the reopening are the window's (tst_appwindow).
        int askedId = 0;
        QString askedPublicId;
        connect(&page, &PlaylistDetailPage::reloadCacheRequested, &page,
                [&page, &askedId, &askedPublicId](int playlistId, const QString &publicId) {
                    page.releaseCacheBindings(publicId);
                    askedId = playlistId;
                    askedPublicId = publicId;
                });
        QTest::mouseClick(reloadButton, Qt::LeftButton);
        QCOMPARE(reload.size(), 1);
        QCOMPARE(reload.first().at(1).toString(), id);
        QCOMPARE(askedId, playlist.id);
        QCOMPARE(askedPublicId, id);
        QVERIFY(!session->database()->isOpen());
        // The healthy neighbour: an intact catalogue keeps Try again.
        page.releaseResources();
    }
};

QTEST_MAIN(TestPlaylistOpenFailures)
#include "tst_playlistopenfailures.moc"
