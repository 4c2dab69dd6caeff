// A refresh that fails over stored channels, for a cause on this machine (a full
// disk, a read-only or damaged catalogue file) or on the server's side, for an
// M3U list and an Xtream Codes panel: the page says what failed, keeps the
// stored channels whole and opens them with Continue. With nothing stored the
// error pane stays, in words that name the cause. The real session writes a
// real catalogue file; SQLite itself fails the writes.

#include "localfailuresfixture.h"

using namespace localfailures;

class TestPlaylistLocalFailures : public localfailures::Providers {
    Q_OBJECT

private slots:
    void initTestCase() { listen(); }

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
