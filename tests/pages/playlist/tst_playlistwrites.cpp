// What the person sets on an open playlist while its catalogue is being
// written (a silent M3U import over the stored channels, or another writer:
// an Xtream Codes phase, the guide's store), and then leaving the playlist (a
// switch, or the window's close): the tab and category it was left on, a
// favourite marked in the live pane, another marked and unmarked, a watch
// place saved and another cleared, a hidden and a locked group. Each is
// kept, none waits for the writer (the writer holds the file until the leave
// stops it, so a change that waited for it could only fail), nothing is
// refused as locked, and the stored channels stay as they were.

#include <memory>

#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "pages/browser/categorybrowserview.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/gridpane.h"
#include "pages/browser/postergridview.h"
#include "pages/detail/detailpage.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/playlist/playlistdetailpage.h"
#include "playlistpagefixture.h"
#include "session/sessionfixture.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "storage/cataloguewriter.h"
#include "storage/cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/heldwatchdogs.h"
#include "support/localhttpserver.h"
#include "support/logcapture.h"
#include "support/named.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "xui/animations.h"
#include "xui/favoritebutton.h"
#include "xui/inlinepopupmenu.h"
#include "xui/menuitembutton.h"
#include "pages/browser/resultchip.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"
#include "xui/toast.h"

using testsupport::HttpResponse;
using xui::PlaylistDetailPage;

namespace {

// Chooses a tab of the browser's rail as a person does, by a click on its segment.
void clickTab(xui::SegmentedControl *rail, const QString &value)
{
    for (const xui::SegmentedControl::Segment &segment : rail->segments()) {
        if (segment.value.toString() == value) {
            QTest::mouseClick(rail, Qt::LeftButton, {}, segment.rect.center());
            QTRY_COMPARE_WITH_TIMEOUT(rail->value().toString(), value, testsupport::workWaitMs());
            testsupport::drainEvents();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no tab %1").arg(value)));
}

const int kLoadMs = testsupport::workWaitMs();
constexpr int kStoredChannels = 120;
constexpr int kGroups = 4;

QByteArray groupedList(int count, const QByteArray &word)
{
    QByteArray text = "#EXTM3U\n";
    for (int i = 0; i < count; ++i) {
        text += "#EXTINF:-1 group-title=\"Group " + QByteArray::number(i % kGroups) + "\"," + word + ' '
                + QByteArray::number(i) + "\nhttp://127.0.0.1:9/" + word.toLower() + '/' + QByteArray::number(i)
                + ".ts\n";
    }
    return text;
}

// Another writer of the file (an Xtream Codes phase, the guide's store) that
// holds its write lock until it is let go.
class HeldFile {
public:
    explicit HeldFile(const QString &publicId)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"))
                 && QSqlQuery(db).exec(QStringLiteral("DELETE FROM epg_programmes"));
    }
    ~HeldFile()
    {
        letGo();
        QSqlDatabase::removeDatabase(kName);
    }
    bool held() const { return m_held; }
    void letGo()
    {
        if (!m_held)
            return;
        QSqlDatabase db = QSqlDatabase::database(kName, false);
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
        m_held = false;
    }

private:
    static inline const QString kName = QStringLiteral("playlist_writes_holder");
    bool m_held = false;
};

} // namespace

class TestPlaylistWrites : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;
    int m_nextId = 1;

    ApiClient::Playlist listPlaylist(const QString &publicId, const QByteArray &body)
    {
        ApiClient::Playlist playlist;
        playlist.id = m_nextId++;
        playlist.public_id = publicId;
        playlist.name = QStringLiteral("List %1").arg(publicId);
        playlist.url = m_server.url(QStringLiteral("/%1.m3u").arg(publicId)).toString();
        playlist.api_support = false;
        m_server.route("GET", QUrl(playlist.url).path(), HttpResponse::text(body, "audio/x-mpegurl"));
        return playlist;
    }

    // A first load of the playlist, which stores its catalogue.
    void storeFirst(const ApiClient::Playlist &playlist, bool api)
    {
        app::PlaylistSession first(nullptr, sessiontest::fastConfig(), nullptr);
        QSignalSpy finished(&first, &app::PlaylistSession::finished);
        first.open(playlist, api);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kLoadMs);
        first.reset();
    }

private slots:
    void initTestCase()
    {
        xui::setAnimationsInstant(true);
        playlistpagetest::installFakeEngine();
        QVERIFY(m_server.listen());
    }

    void keptWhileTheCatalogueIsWritten_data()
    {
        QTest::addColumn<QString>("writer"); // "import" or "other"
        QTest::addColumn<QString>("leave");  // "switch" or "close"

        for (const char *writer : {"import", "other"}) {
            for (const char *leave : {"switch", "close"})
                QTest::addRow("%s, %s", writer, leave) << QString::fromLatin1(writer) << QString::fromLatin1(leave);
        }
    }

    void keptWhileTheCatalogueIsWritten()
    {
        QFETCH(QString, writer);
        QFETCH(QString, leave);

        const QString id = sessiontest::idFor(QStringLiteral("writes_") + QString::fromLatin1(QTest::currentDataTag()));
        ApiClient::Playlist playlist = listPlaylist(id, groupedList(kStoredChannels, "Stored"));
        {
            app::PlaylistSession first(nullptr, sessiontest::fastConfig(), nullptr);
            QSignalSpy finished(&first, &app::PlaylistSession::finished);
            first.open(playlist, false);
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kLoadMs);
            first.reset();
        }
        // For the import, a silent update is due: what it brings is imported
        // behind the browser. For the other writer, the stored catalogue is
        // fresh, so that no sync of the page's own writes into it meanwhile.
        const bool importing = writer == QLatin1String("import");
        if (importing) {
            settings::CacheSettings cache;
            cache.silentSync = true;
            settings::saveCache(id, cache);
            storage::PlaylistDb db;
            QVERIFY(db.open(playlist.id, id));
            QVERIFY(db.setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 48 * 3600 * 1000LL));
            playlist = listPlaylist(id, groupedList(kStoredChannels * 2, "New"));
        }

        app::PlaylistSession::Config config = sessiontest::fastConfig();
        // The import pauses after each group it stored, holding the file, until
        // the leave stops it.
        config.workerTiming.categoryPauseBudgetMs = 600000;
        auto page = std::make_unique<PlaylistDetailPage>(nullptr, config);
        page->resize(1200, 760);
        page->show();
        auto *session = testsupport::named<app::PlaylistSession>(page.get(), "playlistSession");
        QSignalSpy phases(session, &app::PlaylistSession::workerPhaseChanged);
        page->openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), PlaylistDetailPage::State::Browsing, kLoadMs);
        std::unique_ptr<HeldFile> held;
        if (importing) {
            QTRY_VERIFY_WITH_TIMEOUT(phases.contains(QVariantList{QStringLiteral("Saving categories")}), kLoadMs);
        } else {
            held = std::make_unique<HeldFile>(id);
            QVERIFY(held->held());
        }

        testsupport::LogCapture log("database");
        auto *browser = testsupport::named<xui::CategoryBrowserView>(page.get(), "CategoryBrowserView");
        auto *rail = testsupport::named<xui::SegmentedControl>(browser, "browserTabRail");
        emit rail->valueChanged(QStringLiteral("favorites"));
        emit rail->valueChanged(QStringLiteral("live"));
        testsupport::drainEvents();
        auto *groups = testsupport::named<QListWidget>(browser, "browserCategoryList");
        const QList<QListWidgetItem *> group = groups->findItems(QStringLiteral("Group 2"), Qt::MatchExactly);
        QCOMPARE(group.size(), 1);
        groups->setCurrentItem(group.first());
        testsupport::drainEvents();

        // A channel played and marked in the live pane: the heart shows it at once.
        auto *channels = testsupport::named<QListWidget>(browser, "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0, kLoadMs);
        emit channels->itemActivated(channels->item(0));
        testsupport::drainEvents();
        auto *heart = testsupport::named<xui::FavoriteButton>(browser, "LiveFavoriteButton");
        emit heart->favoriteToggled();
        testsupport::drainEvents();
        QVERIFY(heart->isFavorite());
        storage::PlaylistDb *db = session->database();
        QCOMPARE(db->favoriteKeys(QStringLiteral("live")).size(), 1);
        // A watch place, as a player saves it, and a group hidden.
        QVERIFY(db->saveWatchProgress(QStringLiteral("movie"), 77, 0, 640, 5400));
        prefs::setCategoryHidden(id, false, QStringLiteral("Group 3"), true);
        prefs::setCategoryLocked(id, false, QStringLiteral("Group 1"), true);
        // A favourite marked and unmarked again, and a film's place cleared.
        QVERIFY(db->saveWatchProgress(QStringLiteral("movie"), 78, 0, 100, 5400));
        QVERIFY(db->clearWatchProgress(QStringLiteral("movie"), 78));
        storage::ContentRow film;
        film.type = QStringLiteral("movie");
        film.xtreamId = 90;
        film.name = QStringLiteral("A film");
        QVERIFY(db->addFavorite(film));
        QVERIFY(db->removeFavorite(QStringLiteral("movie"), 90));
        QVERIFY(!db->isFavorite(QStringLiteral("movie"), 90));
        QVERIFY(!db->watchProgress(QStringLiteral("movie"), 78));

        if (leave == QLatin1String("switch")) {
            // As the window switches: the page lets go of the playlist, then opens the next.
            page->releaseResources();
            page->openPlaylist(listPlaylist(id + QStringLiteral("_next"), groupedList(3, "Next")), false);
        } else {
            page->stopWrites();
            page->releaseResources();
        }
        if (held)
            held->letGo();
        storage::CatalogueWriter::instance()->waitForWrites();

        QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(id),
                                     QStringLiteral("SELECT value FROM meta WHERE key = 'last_tab'"))
                     .toString(),
                 QStringLiteral("live"));
        QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(id),
                                     QStringLiteral("SELECT c.name FROM meta m JOIN categories c "
                                                    "ON c.id = CAST(m.value AS INTEGER) "
                                                    "WHERE m.key = 'last_category:live'"))
                     .toString(),
                 QStringLiteral("Group 2"));
        QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(id),
                                     QStringLiteral("SELECT COUNT(*) FROM favorites f JOIN m3u_channels c "
                                                    "ON c.id = f.xtream_id AND c.url = f.url WHERE f.type = 'live'"))
                     .toInt(),
                 1);
        QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(id),
                                     QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 77"))
                     .toInt(),
                 640);
        QVERIFY(prefs::isCategoryHidden(id, false, QStringLiteral("Group 3")));
        QVERIFY(prefs::isCategoryLocked(id, false, QStringLiteral("Group 1")));
        QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(id),
                                     QStringLiteral("SELECT COUNT(*) FROM favorites WHERE type = 'movie'"))
                     .toInt(),
                 0);
        QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(id),
                                     QStringLiteral("SELECT COUNT(*) FROM watch_progress WHERE xtream_id = 78"))
                     .toInt(),
                 0);
        // The stopped import left the stored channels as they were.
        QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(id),
                                     QStringLiteral("SELECT COUNT(*) FROM m3u_channels"))
                     .toInt(),
                 kStoredChannels);
        QVERIFY2(log.texts(QStringLiteral("database"), QStringLiteral("locked")).isEmpty(),
                 qPrintable(log.texts(QStringLiteral("database"), QStringLiteral("locked")).join(u'\n')));
        page.reset();
    }

    // A channel marked right after an import stored the list anew (its
    // channels numbered afresh), from the row the page read before it: the
    // favourite goes to the channel's new row, and its heart shows it marked
    // once the page reads the new rows.
    void aChannelMarkedRightAfterAnImportKeepsItsHeart()
    {
        const QString id = sessiontest::idFor(QStringLiteral("writes_after_import"));
        const ApiClient::Playlist playlist = listPlaylist(id, groupedList(kStoredChannels, "Stored"));
        storeFirst(playlist, false);
        if (QTest::currentTestFailed())
            return;
        auto page = std::make_unique<PlaylistDetailPage>(nullptr, sessiontest::fastConfig());
        page->resize(1200, 760);
        page->show();
        xui::FavoriteButton *heart = nullptr;
        const auto showChannel = [&](const QString &name) {
            auto *browser = testsupport::named<xui::CategoryBrowserView>(page.get(), "CategoryBrowserView");
            heart = testsupport::named<xui::FavoriteButton>(browser, "LiveFavoriteButton");
            emit testsupport::named<xui::SegmentedControl>(browser, "browserTabRail")
                ->valueChanged(QStringLiteral("live"));
            testsupport::drainEvents();
            auto *groups = testsupport::named<QListWidget>(browser, "browserCategoryList");
            const QList<QListWidgetItem *> group = groups->findItems(QStringLiteral("Group 2"), Qt::MatchExactly);
            QCOMPARE(group.size(), 1);
            groups->setCurrentItem(group.first());
            auto *channels = testsupport::named<QListWidget>(browser, "LiveChannelList");
            QTRY_VERIFY_WITH_TIMEOUT(!channels->findItems(name, Qt::MatchStartsWith).isEmpty(), kLoadMs);
            emit channels->itemActivated(channels->findItems(name, Qt::MatchStartsWith).first());
            testsupport::drainEvents();
        };
        page->openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), PlaylistDetailPage::State::Browsing, kLoadMs);
        const QString channel = QStringLiteral("Stored 6");
        showChannel(channel);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!heart->isFavorite());

        // An import of the list with channels added before the stored ones
        // commits behind the page, which still shows the rows it read.
        const QString path = storage::PlaylistDb::databasePathFor(id);
        const QVariant before =
            fixture::fileScalar(path, QStringLiteral("SELECT id FROM m3u_channels WHERE name = ?"), {channel});
        QList<playlist::Entry> entries;
        for (const QByteArray &word : {QByteArray("Added"), QByteArray("Stored")}) {
            for (int i = 0; i < (word == "Added" ? kGroups * 2 : kStoredChannels); ++i) {
                playlist::Entry entry;
                entry.setName(QStringLiteral("%1 %2").arg(QString::fromLatin1(word)).arg(i));
                entry.setUrl(
                    QStringLiteral("http://127.0.0.1:9/%1/%2.ts").arg(QString::fromLatin1(word.toLower())).arg(i));
                entry.groupTitle = QStringLiteral("Group %1").arg(i % kGroups);
                entry.kind = playlist::Entry::Kind::Live;
                entries << entry;
            }
        }
        {
            storage::SyncWorker::Timing timing;
            timing.clearPauseMs = 0;
            timing.categoryPauseBudgetMs = 0;
            storage::SyncWorker import(timing);
            import.attach(path);
            const QFuture<storage::M3uImportResult> imported = import.importM3uPlaylist(entries);
            QTRY_VERIFY_WITH_TIMEOUT(imported.isFinished(), kLoadMs);
            QVERIFY(imported.result().success);
        }
        QVERIFY(fixture::fileScalar(path, QStringLiteral("SELECT id FROM m3u_channels WHERE name = ?"), {channel})
                != before);

        // (The heart reads the catalogue under the row the page still shows,
        // which is another channel's now, until the page reads the new rows:
        // after an import of its own, at once.)
        QTest::mouseClick(heart, Qt::LeftButton);
        storage::CatalogueWriter::instance()->waitForWrites();
        QCOMPARE(
            fixture::fileScalar(path, QStringLiteral("SELECT group_concat(c.name) FROM favorites f JOIN m3u_channels c "
                                                     "ON c.id = f.xtream_id AND c.url = f.url WHERE f.type = 'live'"))
                .toString(),
            channel);
        QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites")).toInt(), 1);

        // Opened again, the page reads the new rows.
        page->releaseResources();
        page->openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), PlaylistDetailPage::State::Browsing, kLoadMs);
        showChannel(channel);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(heart->isFavorite());
        page.reset();
    }

    // A favourite marked while another writer holds the file is listed in
    // the favourites as the file will list it: with its category's line, and
    // not at all once its category is hidden or locked.
    void aWaitingFavouriteIsListedAsTheFileWill_data()
    {
        QTest::addColumn<QString>("menuItem"); // what is then picked in the category's menu
        QTest::newRow("category kept") << QString();
        QTest::newRow("category hidden") << QStringLiteral("Hide category");
        QTest::newRow("category locked") << QStringLiteral("Lock category");
    }
    void aWaitingFavouriteIsListedAsTheFileWill()
    {
        QFETCH(QString, menuItem);
        testsupport::XtreamPanelDouble panel;
        QVERIFY(panel.listen());
        panel.generateCatalogue(testsupport::PanelCatalogueSize());
        const QString id =
            sessiontest::idFor(QStringLiteral("writes_listed_") + QString::fromLatin1(QTest::currentDataTag()));
        const ApiClient::Playlist playlist = sessiontest::panelPlaylist(panel, id, m_nextId++);
        storeFirst(playlist, true);
        if (QTest::currentTestFailed())
            return;
        prefs::setParentalPassword(QStringLiteral("1234"));
        auto page = std::make_unique<PlaylistDetailPage>(nullptr, sessiontest::fastConfig());
        page->resize(1200, 760);
        page->show();
        page->openPlaylist(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), PlaylistDetailPage::State::Browsing, kLoadMs);
        auto *browser = testsupport::named<xui::CategoryBrowserView>(page.get(), "CategoryBrowserView");
        auto *rail = testsupport::named<xui::SegmentedControl>(browser, "browserTabRail");
        clickTab(rail, QStringLiteral("live"));
        auto *groups = testsupport::named<QListWidget>(browser, "browserCategoryList");
        QListWidgetItem *group = nullptr;
        for (int i = 0; i < groups->count() && !group; ++i) {
            if (groups->item(i)->data(Qt::UserRole).toInt() > 0)
                group = groups->item(i);
        }
        QVERIFY(group);
        const QString category = group->text();
        groups->setCurrentItem(group);
        auto *channels = testsupport::named<QListWidget>(browser, "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0, kLoadMs);
        emit channels->itemActivated(channels->item(0));
        testsupport::drainEvents();

        auto held = std::make_unique<HeldFile>(id);
        QVERIFY(held->held());
        QTest::mouseClick(testsupport::named<xui::FavoriteButton>(browser, "LiveFavoriteButton"), Qt::LeftButton);
        const QString path = storage::PlaylistDb::databasePathFor(id);
        QVERIFY(storage::CatalogueWriter::instance()->isBusyWith(path));
        if (!menuItem.isEmpty()) {
            browser->showCategoryMenu(groups->visualItemRect(group).center());
            auto *menu = groups->findChild<xui::InlinePopupMenu *>(QStringLiteral("CategoryMenu"));
            QVERIFY(menu);
            xui::MenuItemButton *pick = nullptr;
            for (auto *item : menu->findChildren<xui::MenuItemButton *>()) {
                if (item->text().trimmed() == menuItem)
                    pick = item;
            }
            QVERIFY(pick);
            QTest::mouseClick(pick, Qt::LeftButton);
            testsupport::drainEvents();
        }

        clickTab(rail, QStringLiteral("favorites"));
        const auto listed = [&] {
            QStringList lines;
            for (xui::ResultChip *chip : browser->findChildren<xui::ResultChip *>()) {
                if (chip->isVisibleTo(browser))
                    lines << chip->secondaryLabel()->toolTip();
            }
            return lines;
        };
        const QStringList expected = menuItem.isEmpty() ? QStringList{category} : QStringList{};
        QCOMPARE(listed(), expected);
        testsupport::saveGrabs(page.get(), QStringLiteral("waiting-favourite-%1").arg(id));

        // Written, the file lists the same.
        held->letGo();
        storage::CatalogueWriter::instance()->waitForWrites();
        clickTab(rail, QStringLiteral("live"));
        clickTab(rail, QStringLiteral("favorites"));
        QCOMPARE(listed(), expected);
        QVERIFY(prefs::clearParentalPassword());
        page->releaseResources();
    }

    // A change that waited for the writer and then could not be written (the
    // file became read-only) showed as made: the page says it was not saved,
    // and why.
    void aChangeThatWaitedAndFailedIsTold()
    {
        const QString id = sessiontest::idFor(QStringLiteral("writes_refused"));
        const ApiClient::Playlist playlist = listPlaylist(id, groupedList(kStoredChannels, "Stored"));
        {
            // Stored and fresh, so that the page opens to the browser with no sync.
            app::PlaylistSession first(nullptr, sessiontest::fastConfig(), nullptr);
            QSignalSpy finished(&first, &app::PlaylistSession::finished);
            first.open(playlist, false);
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kLoadMs);
            first.reset();
        }
        auto page = std::make_unique<PlaylistDetailPage>(nullptr, sessiontest::fastConfig());
        page->resize(1200, 760);
        page->show();
        page->openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), PlaylistDetailPage::State::Browsing, kLoadMs);
        auto *session = testsupport::named<app::PlaylistSession>(page.get(), "playlistSession");
        storage::PlaylistDb *db = session->database();
        QVERIFY(db);

        auto held = std::make_unique<HeldFile>(id);
        QVERIFY(held->held());
        {
            // The writer's connection, opened for the waiting change, finds the
            // file read-only; the window's was opened before.
            testsupport::SqliteFaults readOnly(db->databasePath(), testsupport::SqliteFaults::Fault::ReadOnly);
            storage::ContentRow film;
            film.type = QStringLiteral("movie");
            film.xtreamId = 91;
            film.name = QStringLiteral("A film");
            QVERIFY(db->addFavorite(film));
            QVERIFY(db->isFavorite(QStringLiteral("movie"), 91));
            QVERIFY(playlistpagetest::toastTexts(page.get()).isEmpty());
            held->letGo();
            storage::CatalogueWriter::instance()->waitForWrites();
        }
        const QString told = QStringLiteral("Couldn't save your change to this playlist: the cache file is read-only.");
        QTRY_VERIFY_WITH_TIMEOUT(!playlistpagetest::toastTexts(page.get()).filter(told).isEmpty(), kLoadMs);
        QVERIFY(!db->isFavorite(QStringLiteral("movie"), 91));
        QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(id),
                                     QStringLiteral("SELECT COUNT(*) FROM favorites"))
                     .toInt(),
                 0);
        testsupport::saveGrabs(page.get(), QStringLiteral("change-not-saved"));
        page.reset();
    }

    // The same failure for a live channel's heart and for a film's, marked on
    // its detail page over the window's content: the person is told above
    // whatever covers the page, and every heart of the item (the live pane's
    // and its row's; the detail page's and the film's poster) shows again what
    // the file holds.
    void aFailedChangeIsToldAndTheHeartsFollowTheFile_data()
    {
        QTest::addColumn<bool>("overDetail");
        QTest::newRow("live channel") << false;
        QTest::newRow("film on its detail page") << true;
    }
    void aFailedChangeIsToldAndTheHeartsFollowTheFile()
    {
        QFETCH(bool, overDetail);
        testsupport::XtreamPanelDouble panel;
        QVERIFY(panel.listen());
        panel.generateCatalogue(testsupport::PanelCatalogueSize());
        const QString id =
            sessiontest::idFor(QStringLiteral("writes_hearts_") + QString::fromLatin1(QTest::currentDataTag()));
        const ApiClient::Playlist playlist = sessiontest::panelPlaylist(panel, id, m_nextId++);
        {
            app::PlaylistSession first(nullptr, sessiontest::fastConfig(), nullptr);
            QSignalSpy finished(&first, &app::PlaylistSession::finished);
            first.open(playlist, true);
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kLoadMs);
            first.reset();
        }
        // The window's content, which the detail pages cover whole.
        QWidget content;
        auto *layout = new QVBoxLayout(&content);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *page = new PlaylistDetailPage(nullptr, sessiontest::fastConfig(), &content);
        layout->addWidget(page);
        page->setOverlayHost(&content);
        content.resize(1200, 760);
        content.show();
        page->openPlaylist(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), PlaylistDetailPage::State::Browsing, kLoadMs);
        storage::PlaylistDb *db = testsupport::named<app::PlaylistSession>(page, "playlistSession")->database();
        auto *browser = testsupport::named<xui::CategoryBrowserView>(page, "CategoryBrowserView");
        auto *rail = testsupport::named<xui::SegmentedControl>(browser, "browserTabRail");
        auto *channels = testsupport::named<QListWidget>(browser, "LiveChannelList");
        auto *liveHeart = testsupport::named<xui::FavoriteButton>(browser, "LiveFavoriteButton");
        auto *movies = testsupport::named<xui::GridPane>(browser, "moviesPane");
        if (overDetail) {
            emit rail->valueChanged(QStringLiteral("vod"));
            QTRY_VERIFY_WITH_TIMEOUT(movies->proxy()->rowCount() > 0, kLoadMs);
            movies->gridView()->doItemsLayout();
        } else {
            emit rail->valueChanged(QStringLiteral("live"));
            QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0, kLoadMs);
            emit channels->itemActivated(channels->item(0));
        }
        testsupport::drainEvents();

        // The toast is read whole below, however long the reading takes.
        const testsupport::HeldTimers toastsHeld("toastTimer");
        auto held = std::make_unique<HeldFile>(id);
        QVERIFY(held->held());
        xui::FavoriteButton *detailHeart = nullptr;
        {
            testsupport::SqliteFaults readOnly(db->databasePath(), testsupport::SqliteFaults::Fault::ReadOnly);
            if (overDetail) {
                QTest::mouseClick(movies->gridView()->viewport(), Qt::LeftButton, {},
                                  movies->gridView()->visualRect(movies->proxy()->index(0, 0)).center());
                QCOMPARE(page->detailPages().size(), 1);
                xui::DetailPage *detail = page->detailPages().first();
                QVERIFY(detail->isVisible());
                detailHeart = testsupport::named<xui::FavoriteButton>(detail, "DetailFavoriteButton");
                QTRY_VERIFY_WITH_TIMEOUT(detailHeart->isEnabled(), kLoadMs);
                QTest::mouseClick(detailHeart, Qt::LeftButton);
                QVERIFY(detailHeart->isFavorite());
                QVERIFY(movies->proxy()->index(0, 0).data(xui::ContentModel::FavoriteRole).toBool());
            } else {
                QTest::mouseClick(liveHeart, Qt::LeftButton);
                QVERIFY(liveHeart->isFavorite());
                QVERIFY(channels->item(0)->data(xui::LiveChannelDelegate::FavoriteRole).toBool());
            }
            held->letGo();
            storage::CatalogueWriter::instance()->waitForWrites();
        }
        const QString told = QStringLiteral("Couldn't save your change to this playlist: the cache file is read-only.");
        QTRY_VERIFY_WITH_TIMEOUT(!playlistpagetest::toastTexts(page).filter(told).isEmpty(), kLoadMs);
        testsupport::drainEvents();
        testsupport::saveGrabs(&content, QStringLiteral("change-not-saved-%1").arg(id));
        // What a person sees where the toast stands is the toast.
        const QList<xui::Toast *> toasts = content.findChildren<xui::Toast *>();
        QCOMPARE(toasts.size(), 1);
        xui::Toast *toast = toasts.first();
        QVERIFY2(toast->text().startsWith(told), qPrintable(toast->text()));
        QWidget *seen = content.childAt(toast->mapTo(&content, toast->rect().center()));
        QVERIFY2(seen == toast || toast->isAncestorOf(seen), seen ? seen->metaObject()->className() : "nothing");

        if (overDetail) {
            QVERIFY(!detailHeart->isFavorite());
            QVERIFY(!movies->proxy()->index(0, 0).data(xui::ContentModel::FavoriteRole).toBool());
        } else {
            QVERIFY(!liveHeart->isFavorite());
            QVERIFY(!channels->item(0)->data(xui::LiveChannelDelegate::FavoriteRole).toBool());
        }
        QVERIFY(db->favoriteKeys(QStringLiteral("live")).isEmpty());
        QVERIFY(db->favoriteKeys(QStringLiteral("movie")).isEmpty());
        page->releaseResources();
    }
};

QTEST_MAIN(TestPlaylistWrites)
#include "tst_playlistwrites.moc"
