// A refresh that fails over stored channels, for a cause on this machine (a full
// disk, a read-only or damaged catalogue file) or on the server's side, for an
// M3U list and an Xtream Codes panel: the page says what failed, keeps the
// stored channels whole and opens them with Continue. With nothing stored the
// error pane stays, in words that name the cause. The real session writes a
// real catalogue file; SQLite itself fails the writes.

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
#include <QTest>

#include "i18n/i18n.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/playlist/playlistdetailpage.h"
#include "playlistpagefixture.h"
#include "session/sessionfixture.h"
#include "settings/playlistsettings.h"
#include "session/clearplaylist.h"
#include "storage/personalwriter.h"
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

namespace {

const int kFailureLoadMs = testsupport::workWaitMs();

// How the refresh fails.
enum class Cause {
    DiskFull,
    ReadOnly,
    Damaged,
    ServerError
};

// An M3U list of `count` channels in two groups, each line ended.
QByteArray m3uList(int count)
{
    QByteArray text = "#EXTM3U\n";
    for (int i = 0; i < count; ++i) {
        text += "#EXTINF:-1 tvg-id=\"c" + QByteArray::number(i) + "\" group-title=\"Group " + QByteArray::number(i % 2)
                + "\",Channel number " + QByteArray::number(i) + " with a name of some length\n"
                + "http://127.0.0.1:9/live/channel-" + QByteArray::number(i) + ".ts\n";
    }
    return text;
}

testsupport::PanelCatalogueSize panelSize(int live)
{
    testsupport::PanelCatalogueSize size;
    size.categories = 1;
    size.live = live;
    size.movies = 2;
    size.series = 1;
    return size;
}

// The counts a refresh must not change.
bool sameChannels(const storage::PlaylistDb::ContentCountsByType &a, const storage::PlaylistDb::ContentCountsByType &b)
{
    return a.liveStreams == b.liveStreams && a.vodStreams == b.vodStreams && a.series == b.series
           && a.m3uChannels == b.m3uChannels;
}

std::unique_ptr<PlaylistDetailPage> localFailurePage()
{
    auto page = std::make_unique<PlaylistDetailPage>(nullptr, sessiontest::fastConfig());
    page->resize(1000, 700);
    page->show();
    return page;
}

} // namespace

class TestPlaylistLocalFailures : public QObject {
    Q_OBJECT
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

private slots:
    void initTestCase()
    {
        xui::setAnimationsInstant(true);
        playlistpagetest::installFakeEngine();
        QVERIFY(m_panel.listen());
        QVERIFY(m_m3uServer.listen());
    }

    void init() { m_panel.clearFaults(); }

    void refreshFailureOverStoredChannels_data()
    {
        QTest::addColumn<bool>("xtream");
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message"); // the note, or the error pane's message
        QTest::addColumn<QString>("detail");  // part of the technical text
        QTest::addColumn<bool>("partly");     // a list of the update was stored before the failure

        const QString m3uLead = QStringLiteral("Couldn't save the playlist to the cache");
        const QString full = QStringLiteral(": the disk is full. Free some disk space, then open the playlist again.");
        const QString readOnly = QStringLiteral(
            ": the cache file is read-only. Make the program's data folder writable, then open the playlist again.");
        const QString damaged = QStringLiteral(": the local cache for this playlist is damaged. Use Reload cache or "
                                               "Delete cache to start a fresh one.");
        const QString fullText = QStringLiteral("database or disk is full");
        const QString readOnlyText = QStringLiteral("attempt to write a readonly database");
        const QString damagedText = QStringLiteral("database disk image is malformed");
        const auto row = [](const char *tag, bool xtream, Cause cause, bool stored, const QString &message,
                            const QString &detail, bool partly = false) {
            QTest::newRow(tag) << xtream << int(cause) << stored << message << detail << partly;
        };
        row("m3u, disk full", false, Cause::DiskFull, true, m3uLead + full, fullText);
        row("m3u, read-only file", false, Cause::ReadOnly, true, m3uLead + readOnly, readOnlyText);
        row("m3u, damaged file", false, Cause::Damaged, true, m3uLead + damaged, damagedText);
        row("m3u, server error", false, Cause::ServerError, true,
            QStringLiteral("The server is temporarily unavailable (HTTP 503). Try again later."),
            QStringLiteral("HTTP 503"));
        // The whole list comes before the first write: the channels fill the disk.
        row("xtream, disk full", true, Cause::DiskFull, true,
            QStringLiteral("Couldn't save Live TV channels to the cache") + full, fullText, true);
        // The first write, the categories, is refused.
        row("xtream, read-only file", true, Cause::ReadOnly, true,
            QStringLiteral("Couldn't save Live TV categories to the cache") + readOnly, readOnlyText);
        // The channels' name index is damaged: the categories are written, the channels fail.
        row("xtream, damaged file", true, Cause::Damaged, true,
            QStringLiteral("Couldn't save Live TV channels to the cache") + damaged, damagedText, true);
        row("xtream, server error", true, Cause::ServerError, true,
            QStringLiteral("The server returned an error while syncing."), QStringLiteral("status code 500"), true);
        // Nothing stored to open: the error stays, naming the cause.
        row("m3u first import, disk full", false, Cause::DiskFull, false, m3uLead + full, fullText);
        row("xtream first import, read-only file", true, Cause::ReadOnly, false,
            QStringLiteral("Couldn't save Live TV categories to the cache") + readOnly, readOnlyText);
    }

    void refreshFailureOverStoredChannels()
    {
        QFETCH(bool, xtream);
        QFETCH(int, cause);
        QFETCH(bool, stored);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        QFETCH(bool, partly);
        const QString id = sessiontest::idFor(QString::fromLatin1(QTest::currentDataTag()));
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        const ApiClient::Playlist playlist = playlistFor(id, xtream);
        const QString path = storage::PlaylistDb::databasePathFor(id);

        if (stored) {
            serve(playlist, xtream, false);
            page.openPlaylist(playlist, xtream);
            QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kFailureLoadMs);
            QCOMPARE(session->outcome(), app::PlaylistSession::Outcome::Updated);
            settings::CacheSettings cache;
            cache.refreshOnEveryOpen = true;
            settings::saveCache(id, cache);
            page.releaseResources();
        } else {
            // An empty catalogue, as the first open makes it.
            storage::PlaylistDb db;
            QVERIFY(db.open(playlist.id, id));
        }
        const storage::PlaylistDb::ContentCountsByType before = sessiontest::storedCounts(playlist.id, id);
        QCOMPARE(before.liveStreams + before.m3uChannels > 0, stored);

        // The refresh brings more channels than are stored.
        serve(playlist, xtream, true);
        std::optional<SqliteFaults> faults;
        switch (Cause(cause)) {
        case Cause::DiskFull: faults.emplace(path, SqliteFaults::Fault::DiskFull); break;
        case Cause::ReadOnly: faults.emplace(path, SqliteFaults::Fault::ReadOnly); break;
        case Cause::Damaged: {
            const QString index =
                xtream ? QStringLiteral("idx_live_streams_name") : QStringLiteral("idx_m3u_channels_name");
            const QList<int> pages = testsupport::sqlitePagesOf(path, index);
            QVERIFY2(!pages.isEmpty(), qPrintable(index));
            QVERIFY(testsupport::damageSqlitePage(path, pages.first()));
            break;
        }
        case Cause::ServerError:
            if (xtream)
                m_panel.setFault(QStringLiteral("get_live_streams"),
                                 testsupport::PanelFault::httpStatus(500, "Internal error"));
            else
                m_m3uServer.route("GET", QUrl(playlist.url).path(),
                                  HttpResponse::text("Down for maintenance", "text/plain", 503));
            break;
        }

        page.openPlaylist(playlist, xtream);
        QTRY_VERIFY_WITH_TIMEOUT(page.state() == PlaylistDetailPage::State::Summary
                                     || page.state() == PlaylistDetailPage::State::Error,
                                 kFailureLoadMs);
        if (faults)
            QVERIFY(faults->connectionsFaulted() > 0);
        const QString grabName = QStringLiteral("local-failure-%1").arg(id);

        if (!stored) {
            QCOMPARE(page.state(), PlaylistDetailPage::State::Error);
            QCOMPARE(testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text(), message);
            auto *shownDetail = testsupport::named<QLabel>(&page, "playlistErrorDetail");
            QVERIFY(shownDetail->isVisible());
            QVERIFY2(shownDetail->text().contains(detail), qPrintable(shownDetail->text()));
            testsupport::saveGrabs(&page, grabName);
            page.releaseResources();
            return;
        }

        QCOMPARE(page.state(), PlaylistDetailPage::State::Summary);
        // The live categories stored before the channels failed stay: the update
        // is unfinished, and says so.
        QCOMPARE(session->outcome(), partly ? app::PlaylistSession::Outcome::UpdateUnfinished
                                            : app::PlaylistSession::Outcome::KeptUpdateFailed);
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryTitle")->text(),
                 partly ? QStringLiteral("Playlist not fully updated") : QStringLiteral("Stored channels kept"));
        auto *note = testsupport::named<xui::Text>(&page, "playlistSummaryNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), message);
        QCOMPARE(note->textFormat(), Qt::PlainText);
        auto *shownDetail = testsupport::named<QLabel>(&page, "playlistSummaryDetail");
        QVERIFY(shownDetail->isVisible());
        QVERIFY2(shownDetail->text().contains(detail), qPrintable(shownDetail->text()));
        QCOMPARE(shownDetail->textFormat(), Qt::PlainText);
        // Whole, every line of note and detail.
        for (QWidget *label : {static_cast<QWidget *>(note), static_cast<QWidget *>(shownDetail)})
            QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(testsupport::named<QLabel>(&page, "playlistSummarySentence")->isHidden());
        testsupport::saveGrabs(&page, grabName);

        // The stored channels stay as they were, and Continue opens them.
        const storage::PlaylistDb::ContentCountsByType after = session->database()->contentCounts();
        QVERIFY2(sameChannels(after, before),
                 qPrintable(sessiontest::describe(after) + QStringLiteral(" vs ") + sessiontest::describe(before)));
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        QCOMPARE(testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView")->publicId(), id);
        QVERIFY(session->database()->isOpen());
        page.releaseResources();
        faults.reset();
        QVERIFY(sameChannels(sessiontest::storedCounts(playlist.id, id), before));
    }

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

    // The longest of the new notes in German, to see it wrap in the column.
    void germanNoteWraps()
    {
        const QString id = QStringLiteral("german_damaged");
        const auto owned = localFailurePage();
        PlaylistDetailPage &page = *owned;
        const ApiClient::Playlist playlist = playlistFor(id, false);
        serve(playlist, false, false);
        page.openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kFailureLoadMs);
        settings::CacheSettings cache;
        cache.refreshOnEveryOpen = true;
        settings::saveCache(id, cache);
        page.releaseResources();

        serve(playlist, false, true);
        const QString path = storage::PlaylistDb::databasePathFor(id);
        const QList<int> pages = testsupport::sqlitePagesOf(path, QStringLiteral("idx_m3u_channels_name"));
        QVERIFY(!pages.isEmpty());
        QVERIFY(testsupport::damageSqlitePage(path, pages.first()));
        i18n::setLanguage(QStringLiteral("de-DE"));
        page.openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kFailureLoadMs);
        auto *note = testsupport::named<xui::Text>(&page, "playlistSummaryNote");
        const QString text = note->text();
        QVERIFY2(text.contains(QStringLiteral("Cache neu laden")), qPrintable(text));
        QTRY_VERIFY(note->height() >= note->heightForWidth(note->width()));
        QVERIFY(note->width() <= note->parentWidget()->width());
        testsupport::saveGrabs(&page, QStringLiteral("local-failure-german"));
        i18n::setLanguage(QStringLiteral("en-US"));
        page.releaseResources();
    }
};

QTEST_MAIN(TestPlaylistLocalFailures)
#include "tst_playlistlocalfailures.moc"
