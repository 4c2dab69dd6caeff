// The playlist page end to end against the Xtream Codes panel double and an M3U
// list served on 127.0.0.1: loading with its progress texts, the summary, the
// browser, a silent second open, the error pane and its retry, and leaving the
// page at every step of a load. Then the page's reactions to single session
// signals, fed directly.

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "session/offlinemode.h"
#include "i18n/languagenotifier.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/detail/detailpage.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/settings/logsdialog.h"
#include "playlistpagefixture.h"
#include "session/sessionfixture.h"
#include "settings/playlistsettings.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "xui/animations.h"
#include "xui/backbutton.h"
#include "xui/button.h"
#include "xui/iconbutton.h"
#include "xui/link.h"
#include "xui/pagehost.h"
#include "xui/progressbar.h"
#include "xui/text.h"

// The main window's page container, as the page sees it: an xui::PageHost.
class PageStack : public QStackedWidget, public xui::PageHost {
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;
    // The stack's current widget counts as the current page. That answer is what separates leaving
    // the page, when the stack shows another widget, from a hide that leaves the page current;
    // leavingAtEachStepLeavesNothingRunning and transientHidesKeepThePlaylist check the two sides.
    QWidget *currentPage() const override { return currentWidget(); }
};

using playlistpagetest::engineOf;
using playlistpagetest::livePlayerOf;
using playlistpagetest::toastTexts;
using sessiontest::SignalLog;
using testsupport::FakeVideoEngine;
using testsupport::XtreamPanelDouble;
using xui::PlaylistDetailPage;

namespace {

// An upper bound, not a delay: the QTRY macros poll while events run and go on as soon as their
// condition holds, so a generous value costs time only when a test fails.
const int kLoadTimeoutMs = testsupport::workWaitMs();

// Three channels in two groups. The channel counts in unconfirmedListSaysSo build on it: 3 for
// this list, 4 with one entry appended, 5 with two. Adding or removing an entry here means
// changing those numbers too.
const QByteArray kM3u = "#EXTM3U\n"
                        "#EXTINF:-1 tvg-id=\"one\" group-title=\"News\",News One\nhttp://127.0.0.1:9/one.ts\n"
                        "#EXTINF:-1 tvg-id=\"two\" group-title=\"News\",News Two\nhttp://127.0.0.1:9/two.ts\n"
                        "#EXTINF:-1 tvg-id=\"three\" group-title=\"Sport\",Sport Three\nhttp://127.0.0.1:9/three.ts\n";

// A shown page with the test's short session pauses.
std::unique_ptr<PlaylistDetailPage> shownPage()
{
    // The page has no parent, so the unique_ptr is its sole owner. That matters because a failing
    // QVERIFY or QCOMPARE returns from the test function at once; the page is still destroyed on
    // that path.
    auto page = std::make_unique<PlaylistDetailPage>(nullptr, sessiontest::fastConfig());
    page->resize(1000, 700);
    page->show();
    return page;
}

// A window whose page stack holds a dashboard stand-in and the page, the page current.
struct HostedPage {
    // Declared first because the members below are built in order: the stack needs the window as
    // its parent, the dashboard and the page need the stack. All three are plain pointers that
    // Qt's parent chain deletes when the window goes.
    QWidget window;
    PageStack *stack = new PageStack(&window);
    QWidget *dashboard = new QWidget(stack);
    PlaylistDetailPage *page = new PlaylistDetailPage(nullptr, sessiontest::fastConfig(), stack);

    // The stack sits in no layout, so it is sized by hand. QStackedWidget makes the first widget
    // added current, here the dashboard; the page is therefore made current before the window
    // shows, and a later switch to the dashboard is the first time the page is left while visible.
    HostedPage()
    {
        window.resize(1000, 700);
        stack->resize(window.size());
        stack->addWidget(dashboard);
        stack->addWidget(page);
        stack->setCurrentWidget(page);
        window.show();
    }
};

// Reaches the session's timer by its object name, since the session is a child of the page.
// findChild gives null when no timer has that name, so a caller may dereference the result only as
// long as the session creates it under kWatchdogName.
QTimer *watchdogOf(PlaylistDetailPage &page)
{
    return testsupport::named<app::PlaylistSession>(&page, "playlistSession")
        ->findChild<QTimer *>(QLatin1String(app::PlaylistSession::kWatchdogName));
}

} // namespace

// QTest runs the private slots in the order they are declared, and a slot ending in _data supplies
// the rows for the slot of the same name. The servers and the catalogue are shared by the whole
// run, so a test that alters them has to put them back, or a later test sees the change.
class TestPlaylistDetailPage : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;
    // Declared after m_env, so the test environment is set up before either server exists and is
    // torn down after both are gone.
    XtreamPanelDouble m_panel;
    testsupport::LocalHttpServer m_m3uServer;

    // Cache settings are saved under the public id, so a test that needs a true first load passes
    // a public id no other test uses. The numeric id defaults to 1 and may repeat between tests.
    ApiClient::Playlist playlistFor(const QString &publicId, int id = 1)
    {
        return sessiontest::panelPlaylist(m_panel, publicId, id);
    }

private slots:
    void initTestCase()
    {
        // With instant animations, a state or a current widget can be compared right after a
        // click, without waiting for a transition. The fake video engine has to be installed
        // before the first page is built, because the player tests later read the addresses and
        // the commands it recorded.
        xui::setAnimationsInstant(true);
        playlistpagetest::installFakeEngine();
        // A failed check in initTestCase makes QTest skip the test functions, so no test runs
        // against a server that is not listening.
        QVERIFY(m_panel.listen());
        testsupport::PanelCatalogueSize size;
        size.live = 12;
        size.movies = 8;
        size.series = 4;
        // Small, known numbers keep the syncs short and the expected changes easy to work out:
        // changesOfAForegroundSyncAreListed takes two of these eight movies away and expects
        // exactly that in the summary.
        m_panel.generateCatalogue(size);
        QVERIFY(m_m3uServer.listen());
        m_m3uServer.route("GET", QStringLiteral("/list.m3u"), testsupport::HttpResponse::text(kM3u, "audio/x-mpegurl"));
    }

    // Runs before every test function and every data row. Clearing faults keeps a test that
    // stopped halfway from breaking the next one; clearing requests lets a test wait for a request
    // count above zero and know that the request is its own.
    void init()
    {
        m_panel.clearFaults();
        m_panel.clearRequests();
    }

    // The first open syncs in the foreground: the loading pane follows every
    // phase, the summary follows, Continue shows the browser. The second open
    // serves the stored catalogue and syncs silently behind the browser.
    void xtreamOpenThenSilentSecondOpen()
    {
        // Both opens use one page and one set of spies, so the counts run on: the first open adds
        // one syncStarted and no loadSettled, the second adds one loadSettled and no further
        // syncStarted.
        const auto owned = shownPage();
        PlaylistDetailPage &page = *owned;
        QSignalSpy syncStarted(&page, &PlaylistDetailPage::syncStarted);
        QSignalSpy settled(&page, &PlaylistDetailPage::loadSettled);
        QSignalSpy silent(&page, &PlaylistDetailPage::silentSyncActiveChanged);

        // After each phase title the page shows that title (connected after the page's own slot).
        QStringList mismatches;
        // Counts the calls of the lambda below. Without it, an empty mismatch list would also come
        // from a signal that was never sent; the later check that titles is above zero rules that
        // out.
        int titles = 0;
        connect(testsupport::named<app::PlaylistSession>(&page, "playlistSession"),
                &app::PlaylistSession::phaseTitleChanged, &page, [&](const QString &title) {
                    ++titles;
                    if (testsupport::named<xui::Text>(&page, "playlistLoadingTitle")->text() != title)
                        mismatches.append(title);
                });
        QStringList progressTexts;
        // The label is read inside the signal, because the next progress step overwrites it. Steps
        // without a total are left out, since the page keeps the earlier text for them, as
        // syncProgressText shows with totals of 0 and -4.
        connect(testsupport::named<app::PlaylistSession>(&page, "playlistSession"), &app::PlaylistSession::syncProgress,
                &page, [&](const QString &, int, int total) {
                    if (total > 0)
                        progressTexts.append(testsupport::named<QLabel>(&page, "playlistLoadingSubtitle")->text());
                });

        // The name behind this playlist is Panel panel_first, which the footnote check below
        // expects. transientHidesKeepThePlaylist opens the same public id again later in the run.
        const ApiClient::Playlist playlist = playlistFor(QStringLiteral("panel_first"));
        page.openPlaylist(playlist, true);
        // Compared without waiting: openPlaylist has to switch to the loading pane before it
        // returns, so the user never sees the earlier pane for a playlist just chosen.
        QCOMPARE(page.state(), PlaylistDetailPage::State::Loading);
        QCOMPARE(testsupport::named<QStackedWidget>(&page, "playlistStack")->currentWidget(),
                 testsupport::named<QWidget>(&page, "playlistLoadingPane"));
        // The footnote is rich text, so a playlist name put into it must be escaped first;
        // m3uListServedLocally checks that with a name containing angle brackets.
        QCOMPARE(testsupport::named<QLabel>(&page, "playlistLoadingFootnote")->textFormat(), Qt::RichText);
        QVERIFY(testsupport::named<QLabel>(&page, "playlistLoadingFootnote")
                    ->text()
                    .contains(QStringLiteral("Updating your “Panel panel_first” playlist…")));
        testsupport::saveGrabs(&page, QStringLiteral("loading"));

        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);
        QVERIFY(titles > 0);
        QCOMPARE(mismatches, QStringList());
        for (const QString &text : progressTexts)
            QVERIFY2(text.contains(QStringLiteral("  ·  ")) && text.endsWith(QLatin1Char('%')), qPrintable(text));
        // A load reports itself by one of two signals: syncStarted when a foreground sync begins,
        // loadSettled when it ends without one. Having sent the first, this load must not send the
        // second, neither at the summary nor after Continue.
        QCOMPARE(syncStarted.count(), 1);
        QCOMPARE(settled.count(), 0);
        // An Xtream Codes playlist fills three summary rows; the plain M3U list in
        // m3uListServedLocally fills two.
        QCOMPARE(testsupport::named<QVBoxLayout>(&page, "playlistSummaryRows")->count(), 3);
        QVERIFY(
            testsupport::named<QLabel>(&page, "playlistSummarySentence")->isHidden()); // a first load names no changes

        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        QVERIFY(testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView"));
        QCOMPARE(testsupport::named<QStackedWidget>(&page, "playlistStack")->currentWidget(),
                 testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView"));
        QCOMPARE(testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView")->publicId(),
                 playlist.public_id);
        QCOMPARE(testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView")->playlistId(), playlist.id);
        QVERIFY(testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView")->isXtream());
        QCOMPARE(settled.count(), 0);

        // Second open: a stale catalogue with silent sync on.
        testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->database()
            ->setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 48LL * 3600 * 1000);
        // The stored catalogue was just dated 48 hours back (48 x 3600 x 1000 = 172,800,000 ms),
        // which makes it due for a sync. With silentSync on, that sync goes on behind the browser
        // instead of the loading pane. Both values have to be written before the playlist is
        // opened again.
        settings::CacheSettings cache;
        cache.silentSync = true;
        settings::saveCache(playlist.public_id, cache);
        page.releaseResources();
        page.openPlaylist(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Browsing, kLoadTimeoutMs);
        // The browser came from the stored catalogue, so this load settles at once and syncStarted
        // stays at 1. By then the silent sync has announced its start but not its end, hence
        // exactly one signal, carrying true.
        QCOMPARE(settled.count(), 1);
        QCOMPARE(syncStarted.count(), 1);
        QCOMPARE(silent.count(), 1);
        QCOMPARE(silent.at(0).at(0).toBool(), true);
        // The second signal, carrying false, marks the end of the silent sync. The panel's
        // catalogue is unchanged since the first open, so the toast reports no update, and the
        // user stays in the browser throughout.
        QTRY_COMPARE_WITH_TIMEOUT(silent.count(), 2, kLoadTimeoutMs);
        QCOMPARE(silent.at(1).at(0).toBool(), false);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        QVERIFY(toastTexts(&page).contains(QStringLiteral("Your playlist is already up to date")));
        page.releaseResources();
    }

    // A sync that changed something names the changes; View details lists them.
    void changesOfAForegroundSyncAreListed()
    {
        const auto owned = shownPage();
        PlaylistDetailPage &page = *owned;
        // A public id of its own gives this test an empty cache, so the first open stores the full
        // catalogue as the base that the second open is compared with.
        const ApiClient::Playlist playlist = playlistFor(QStringLiteral("panel_changes"), 2);
        settings::CacheSettings cache;
        // Makes the second open sync in the foreground too. Otherwise the catalogue stored moments
        // before could be served as it is, and no summary with changes would appear.
        cache.refreshOnEveryOpen = true;
        settings::saveCache(playlist.public_id, cache);
        page.openPlaylist(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);

        // The full list is kept so it can be put back. Dropping the last two of eight movies
        // leaves six, and the sync must report the difference of two. Live channels and series
        // stay the same and so must not be mentioned in the sentence.
        const QJsonArray movies = m_panel.vodStreams();
        m_panel.setVodStreams(sessiontest::firstOf(movies, movies.size() - 2));
        page.releaseResources();
        page.openPlaylist(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);
        // The panel is shared with the tests that follow, so the full list goes back as soon as
        // the sync is done, before the text checks that could end this function early.
        m_panel.setVodStreams(movies);

        QCOMPARE(playlistpagetest::plainOf(testsupport::named<QLabel>(&page, "playlistSummarySentence")->text()),
                 QStringLiteral("Since the last update, 2 movies removed."));
        QVERIFY(!testsupport::named<xui::Link>(&page, "playlistDetailsLink")->isHidden());
        testsupport::saveGrabs(&page, QStringLiteral("summary-changes"));
        page.releaseResources();
    }

    // Covers what differs without the panel's API: the playlist is built by hand with api_support
    // off and opened with false, the summary has two rows, and the browser is not in Xtream mode.
    // The name holds angle brackets on purpose, to show that it reaches the rich-text footnote
    // escaped.
    void m3uListServedLocally()
    {
        const auto owned = shownPage();
        PlaylistDetailPage &page = *owned;
        QSignalSpy syncStarted(&page, &PlaylistDetailPage::syncStarted);
        ApiClient::Playlist playlist;
        playlist.id = 7;
        playlist.public_id = QStringLiteral("m3u_local");
        playlist.name = QStringLiteral("Local <list>");
        playlist.url = m_m3uServer.url(QStringLiteral("/list.m3u")).toString();
        playlist.api_support = false;
        page.openPlaylist(playlist, false);
        QVERIFY(testsupport::named<QLabel>(&page, "playlistLoadingFootnote")
                    ->text()
                    .contains(QStringLiteral("Local &lt;list&gt;")));
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);
        QCOMPARE(syncStarted.count(), 1);
        // The ticker that refreshes the parse text must have stopped by the summary; left running,
        // it would go on writing to a loading pane that no longer shows.
        QVERIFY(!page.parseTicker()->isActive());
        QCOMPARE(testsupport::named<QVBoxLayout>(&page, "playlistSummaryRows")->count(), 2);
        // On a first load there is no earlier content to compare with, so there are no changes for
        // the link to list.
        QVERIFY(testsupport::named<xui::Link>(&page, "playlistDetailsLink")->isHidden());
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        QVERIFY(!testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView")->isXtream());
        page.releaseResources();
    }

    // A refresh whose list no second download confirms keeps the stored channels:
    // the summary's heading and note say so, and Continue opens them. A first
    // list taken without a second download to confirm it does not call itself
    // updated, nor does a list that changed between its two downloads (two
    // mirrors a channel apart), which opens all the same.
    void unconfirmedListSaysSo_data()
    {
        // Whether a first load has stored the three channels of kM3u before the load under test.
        // It decides what an unconfirmed download may do: with stored channels there is something
        // to keep, without them the new list is the only one there is.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<testsupport::HttpResponse>("check"); // the answer to the second download
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("channels");
        const testsupport::HttpResponse refused =
            testsupport::HttpResponse::text("Too many downloads", "text/plain", 429);
        // A complete, well-formed list with a single entry. It differs from the four entries of
        // the first download by far more than one channel, so it counts as a sign of a cut
        // download and the stored list wins.
        const testsupport::HttpResponse shortList = testsupport::HttpResponse::text(
            "#EXTM3U\n#EXTINF:-1,Limit reached\nhttp://127.0.0.1:9/limit.ts\n", "audio/x-mpegurl");
        const QString kept = QStringLiteral("Stored channels kept");
        // The three rows with stored channels that are kept expect 3, the number from kM3u. A
        // result of 4 would mean the unconfirmed first download had replaced the stored channels.
        QTest::newRow("refresh, second download refused")
            << true << refused << kept
            << QStringLiteral("The provider refused the second download that confirms the playlist arrived whole, "
                              "so your stored channels were kept. Open the playlist again later to update it.")
            << 3;
        QTest::newRow("refresh, second download a short list")
            << true << shortList << kept
            << QStringLiteral("Two downloads of the playlist differed, so it may have been cut off, and your "
                              "stored channels were kept. Open the playlist again later to update it.")
            << 3;
        // Cut before the length it announced: the pane says it was cut, not that two copies differed.
        testsupport::HttpResponse cut = testsupport::HttpResponse::text(kM3u, "audio/x-mpegurl");
        // Half the body is sent before the connection drops, so the copy ends short of its
        // announced length. That is a different finding from two whole copies that disagree, and
        // it has a note of its own.
        cut.dropAfterBytes = kM3u.size() / 2;
        QTest::newRow("refresh, second download cut")
            << true << cut << kept
            << QStringLiteral("The second download, which confirms that the playlist arrived whole, was cut off "
                              "before the end, so your stored channels were kept. Open the playlist again later to "
                              "update it.")
            << 3;
        // The list the load downloads first, and a channel more after it.
        testsupport::HttpResponse oneMore = testsupport::HttpResponse::text(
            kM3u
                + "#EXTINF:-1 tvg-id=\"four\" group-title=\"Sport\",Sport Four\nhttp://127.0.0.1:9/four.ts\n"
                  "#EXTINF:-1 tvg-id=\"five\" group-title=\"Sport\",Sport Five\nhttp://127.0.0.1:9/five.ts\n",
            "audio/x-mpegurl");
        // Like the first download, this copy announces no length. It holds five channels against
        // the first one's four, one apart, which passes for a list that changed meanwhile. The
        // expected 5 shows that the longer second copy is the one opened.
        oneMore.noContentLength = true;
        const QString changed =
            QStringLiteral("The playlist changed between the two downloads that confirm it arrived "
                           "whole, so it opens as it came. A later update confirms or replaces it.");
        // The outcome is the same with and without stored channels: a list one channel apart is
        // opened either way, so both rows expect 5 and the same heading and note.
        for (const bool stored : {true, false}) {
            QTest::addRow("%s, second download a channel longer", stored ? "refresh" : "first list")
                << stored << oneMore << QStringLiteral("Playlist not yet confirmed") << changed << 5;
        }
        // With nothing stored there is nothing to fall back on, so the four channels of the first
        // download open although the second was refused. The same refusal over stored channels
        // keeps those three.
        QTest::newRow("first list, second download refused")
            << false << refused << QStringLiteral("Playlist not yet confirmed")
            << QStringLiteral("The provider refused the second download that confirms the playlist arrived whole, "
                              "so it opens as it came. A later update confirms or replaces it.")
            << 4;
    }
    // Loads a list without an announced length, answers the confirming download as the row says,
    // then checks the heading, the note, the count and the stored content against each other. Rows
    // with stored channels first run a normal load to create them.
    void unconfirmedListSaysSo()
    {
        QFETCH(bool, stored);
        QFETCH(testsupport::HttpResponse, check);
        QFETCH(QString, title);
        QFETCH(QString, note);
        QFETCH(int, channels);
        // Derived from the row's name, so each row has its own cache and its own path on the
        // server, and no row finds channels stored by another.
        const QString id = sessiontest::idFor(QString::fromLatin1(QTest::currentDataTag()));
        const QString path = QStringLiteral("/%1.m3u").arg(id);
        // The answers in turn; the last one stays.
        auto answers = std::make_shared<QList<testsupport::HttpResponse>>();
        // The handler holds the shared pointer by value, so the list outlives this function if a
        // check ends it before the route is removed. constFirst needs at least one entry, which is
        // why the list is filled before each openPlaylist. With two entries, the first request
        // takes the first and every later request gets the second.
        m_m3uServer.route("GET", path, [answers](const testsupport::HttpRequest &) {
            return answers->size() > 1 ? answers->takeFirst() : answers->constFirst();
        });
        const auto owned = shownPage();
        PlaylistDetailPage &page = *owned;
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        ApiClient::Playlist playlist;
        playlist.id = 11;
        playlist.public_id = id;
        playlist.name = QStringLiteral("Unconfirmed");
        playlist.url = m_m3uServer.url(path).toString();
        playlist.api_support = false;
        // Stores the base: a single answer that is not marked as lacking a length, so the load
        // ends as an ordinary update without a note. This also shows that the note is hidden when
        // there is nothing to say.
        if (stored) {
            *answers = {testsupport::HttpResponse::text(kM3u, "audio/x-mpegurl")};
            page.openPlaylist(playlist, false);
            QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);
            QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryTitle")->text(),
                     QStringLiteral("Playlist updated"));
            QVERIFY(testsupport::named<xui::Text>(&page, "playlistSummaryNote")->isHidden());
            // Loaded before it is changed, so the other settings saved for this playlist keep
            // their values. Refreshing on every open forces the next open to download again
            // instead of serving the three channels just stored.
            settings::CacheSettings cache = settings::loadCache(id);
            cache.refreshOnEveryOpen = true;
            settings::saveCache(id, cache);
            page.releaseResources();
        }

        // A list whose end nothing marks, then the row's answer to the download
        // that would confirm it.
        testsupport::HttpResponse unmarked = testsupport::HttpResponse::text(
            kM3u + "#EXTINF:-1 tvg-id=\"four\" group-title=\"Sport\",Sport Four\nhttp://127.0.0.1:9/four.ts\n",
            "audio/x-mpegurl");
        // Without a Content-Length the client cannot compare the bytes received with a promised
        // size, so the load asks for the list a second time to confirm it. That second request is
        // what brings the row's answer into play.
        unmarked.noContentLength = true;
        *answers = {unmarked, check};
        page.openPlaylist(playlist, false);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistSummaryTitle")->text(), title);
        auto *shownNote = testsupport::named<xui::Text>(&page, "playlistSummaryNote");
        // isVisible, not just not hidden: the note must really be on screen, with its parents
        // shown. The first load of the rows with stored channels checked the opposite, so the note
        // has to appear anew here.
        QVERIFY(shownNote->isVisible());
        QCOMPARE(shownNote->text(), note);
        QCOMPARE(shownNote->textFormat(), Qt::PlainText);
        // Whole, every line of it.
        QTRY_VERIFY2(shownNote->height() >= shownNote->heightForWidth(shownNote->width()),
                     qPrintable(QStringLiteral("%1 px shown of %2 px")
                                    .arg(shownNote->height())
                                    .arg(shownNote->heightForWidth(shownNote->width()))));
        // Gathers every label of the summary pane because the count has no object name to look
        // for. If the expected text, such as 4 channels, is missing, the joined list in the
        // failure message shows what the pane said instead.
        QStringList counts;
        for (QLabel *label : testsupport::named<QWidget>(&page, "playlistSummaryPane")->findChildren<QLabel *>())
            counts.append(label->text());
        QVERIFY2(counts.contains(QStringLiteral("%1 channels").arg(channels)), qPrintable(counts.join(u'|')));
        testsupport::saveGrabs(&page, QStringLiteral("summary-unconfirmed-%1").arg(id));

        // Continue opens the channels the summary counted.
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        // The summary's number is compared with the stored content itself. It is read before
        // releaseResources, while the session still has the playlist and its database.
        QCOMPARE(session->database()->contentCounts().m3uChannels, channels);
        page.releaseResources();
        // The handler belongs to this row alone; removing it leaves the shared server with the
        // routes it had before.
        m_m3uServer.removeRoute("GET", path);
    }

    // On an Xtream Codes playlist a channel plays live in the browser's player;
    // the player's seek back into its DVR window plays the time-shift stream,
    // its go-live request the live stream again, and a catch-up chosen in the
    // guide drawer the chosen channel's archive.
    void timeshiftAndCatchupThroughTheLivePlayer()
    {
        // Each step changes the address the fake engine was given: live, time shift, live again,
        // then another channel's archive. The order matters, because each wait below relies on the
        // address before it not matching.
        const auto owned = shownPage();
        PlaylistDetailPage &page = *owned;
        const ApiClient::Playlist playlist = playlistFor(QStringLiteral("panel_timeshift"), 3);
        page.openPlaylist(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
        player::Player *live = livePlayerOf(testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView"));
        QVERIFY(live);
        FakeVideoEngine *engine = engineOf(live);
        QVERIFY(engine);
        // The account's part of a stream path. It is built from the panel's own values, so the
        // checks follow whatever account the panel double uses.
        const QString credentials = QStringLiteral("/%1/%2/").arg(m_panel.username(), m_panel.password());

        // A row made by hand and sent through the browser's signal, as if the user had chosen it.
        // Its xtreamId, 4242, must turn up in the stream addresses, and its two catch-up days must
        // reach the player's context as archiveDays.
        storage::ContentRow channel;
        channel.type = QStringLiteral("live");
        channel.name = QStringLiteral("Sport");
        channel.xtreamId = 4242;
        channel.catchup = true;
        channel.catchupDays = 2;
        emit testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView")->contentSelected(channel);
        // The session itself supplies the expected address, so the test needs no copy of the rule
        // that builds it. The check after it makes sure that the address really is a live one for
        // this account.
        const QString liveUrl = testsupport::named<app::PlaylistSession>(&page, "playlistSession")
                                    ->streamUrlFor(channel, app::PlaylistSession::StreamKind::Live);
        QVERIFY2(liveUrl.contains(QStringLiteral("/live") + credentials), qPrintable(liveUrl));
        QTRY_COMPARE_WITH_TIMEOUT(engine->url, liveUrl, testsupport::workWaitMs());
        // The player must know more than the address: the kind decides how it treats the stream,
        // the scope ties its settings to this playlist's public id, and the media options have to
        // be those of the session.
        QCOMPARE(live->currentContext().kind, int(player::PlaybackContext::Live));
        QVERIFY(!live->currentContext().m3uSource);
        QCOMPARE(live->currentContext().settingsScope, playlist.public_id);
        QCOMPARE(live->currentContext().mediaOptions,
                 testsupport::named<app::PlaylistSession>(&page, "playlistSession")->playerMediaOptions());

        // Group 1 is the length in minutes, group 2 the stream number; between them stands the
        // start as date, hour and minute. The credentials are escaped because they are plain text
        // inside a pattern, and the closing anchor keeps an address with anything after .ts from
        // matching.
        const QRegularExpression timeshift(
            QStringLiteral("/timeshift%1(\\d+)/\\d{4}-\\d\\d-\\d\\d:\\d\\d-\\d\\d/(\\d+)\\.ts$")
                .arg(QRegularExpression::escape(credentials)));
        // 90 x 60 = 5,400 seconds before now, well inside the two days the channel keeps. The
        // length is later compared with at least 330 rather than exactly, since time passes
        // between this line and the request.
        const qlonglong start = QDateTime::currentSecsSinceEpoch() - 90 * 60;
        emit live->timeshiftSeekRequested(start);
        QTRY_VERIFY_WITH_TIMEOUT(timeshift.match(engine->url).hasMatch(), testsupport::workWaitMs());
        QRegularExpressionMatch match = timeshift.match(engine->url);
        QVERIFY(match.captured(1).toInt() >= 330); // 90 minutes back plus 240
        QCOMPARE(match.captured(2), QStringLiteral("4242"));
        // A seek back must keep the channel's identity: the title is still Sport and the start is
        // the exact second asked for, although the address carries it only to the minute.
        // dvrAvailable has to stay set, so a further seek is possible.
        const player::PlaybackContext &context = live->currentContext();
        QCOMPARE(context.kind, int(player::PlaybackContext::Timeshift));
        QCOMPARE(context.title, QStringLiteral("Sport"));
        QCOMPARE(context.timeshiftStartUtc, start);
        QVERIFY(context.dvrAvailable);
        QVERIFY(!context.m3uSource);
        QCOMPARE(context.archiveDays, 2);

        // Going live must lead back to the very address of the first step. It also clears the way
        // for the catch-up check: the live address does not match the time-shift pattern, so the
        // next match can only come from the new request.
        emit live->goLiveRequested();
        QTRY_COMPARE_WITH_TIMEOUT(engine->url, liveUrl, testsupport::workWaitMs());
        QCOMPARE(live->currentContext().kind, int(player::PlaybackContext::Live));

        // Another name and number than the channel now playing. If the page used the current
        // channel instead of the one chosen in the drawer, the address would end in 4242 and not
        // in 77.
        storage::ContentRow archive = channel;
        archive.name = QStringLiteral("Archive");
        archive.xtreamId = 77;
        // Searched from the page's window, so the test does not depend on which widget inside it
        // is the drawer's parent.
        auto *drawer = page.window()->findChild<xui::EpgGuideDrawer *>();
        QVERIFY(drawer);
        emit drawer->catchupRequested(archive, start);
        QTRY_VERIFY_WITH_TIMEOUT(timeshift.match(engine->url).hasMatch(), testsupport::workWaitMs());
        QCOMPARE(timeshift.match(engine->url).captured(2), QStringLiteral("77"));
        QCOMPARE(page.lastLiveRow().name, QStringLiteral("Archive"));

        // Leaving the playlist stops the stream and puts the live player back to idle.
        const int stopsBefore = engine->count(QStringLiteral("stop"));
        // Compared with the count taken just before, because the channel changes above may have
        // stopped the engine already. Only a further stop shows that leaving the playlist ended
        // the stream.
        page.releaseResources();
        QCOMPARE(live->state(), player::Player::PlaybackState::Idle);
        QVERIFY(engine->count(QStringLiteral("stop")) > stopsBefore);
    }

    // A movie minimized to its pill while the live tab shows: at every window
    // size the pill leaves the live pane's buttons under the player free, the
    // sleep timer's included (the pill used to sit on it at the smallest size).
    void pillLeavesTheLiveButtonsFree()
    {
        const auto owned = shownPage();
        PlaylistDetailPage &page = *owned;
        // A loaded playlist is needed so that the browser with its live pane exists; Continue then
        // opens it on the live tab, which the test checks before it relies on the live buttons.
        page.openPlaylist(playlistFor(QStringLiteral("panel_pill"), 4), true);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistContinueButton"), Qt::LeftButton);
        auto *browser = testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView");
        QCOMPARE(browser->currentTab(), xui::CategoryBrowserView::Live);
        // Choosing a movie opens a detail page within the signal call, so the list of detail pages
        // can be read straight away. Minimizing it turns that same widget into the pill, whose
        // geometry is measured below.
        storage::ContentRow movie;
        movie.type = QStringLiteral("movie");
        movie.name = QStringLiteral("Crimson Signal");
        emit browser->contentSelected(movie);
        xui::DetailPage *detail = page.detailPages().constFirst();
        emit detail->minimizeRequested();
        QVERIFY(detail->isMinimized());

        const QList<QWidget *> buttons = {testsupport::named<QWidget>(browser, "LiveFavoriteButton"),
                                          testsupport::named<xui::IconButton>(browser, "LiveGuideButton"),
                                          testsupport::named<xui::IconButton>(browser, "LiveSleepButton")};
        // One size after another on the same page, so the pill must be placed again on each
        // resize, not just when it is first minimized. The sizes grow and shrink in width and
        // height independently.
        for (const QSize size : {QSize(1200, 680), QSize(1000, 700), QSize(1456, 813), QSize(1920, 1040)}) {
            page.resize(size);
            // Layout changes are delivered as posted events; without running them, the rectangles
            // below could still be those of the previous size.
            testsupport::drainEvents();
            if (size == QSize(1200, 680))
                testsupport::saveGrabs(&page, QStringLiteral("pill-over-live"));
            // The pill's geometry is compared directly with the page's rectangle and with button
            // positions mapped to the page, so all of them are in the page's coordinates.
            const QRect pill = detail->geometry();
            QVERIFY(page.rect().contains(pill));
            for (QWidget *button : buttons) {
                // The guide button shows only for a channel with a guide.
                if (button->objectName() != QLatin1String("LiveSleepButton") && !button->isVisible())
                    continue;
                // Reached by the sleep button in any case: it must be shown at every size, so the
                // test cannot pass merely because the button went away.
                QVERIFY(button->isVisible());
                // mapTo turns the button's nested position into page coordinates. QRect counts
                // whole pixels, so touching edges are allowed: a button at x 600 and 100 wide
                // covers 600 to 699, and a pill starting at 700 does not intersect it.
                const QRect shown(button->mapTo(&page, QPoint(0, 0)), button->size());
                QVERIFY2(!pill.intersects(shown),
                         qPrintable(QStringLiteral("%1 at %2x%3: pill %4,%5 %6x%7 covers %8,%9 %10x%11")
                                        .arg(button->objectName())
                                        .arg(page.width())
                                        .arg(page.height())
                                        .arg(pill.x())
                                        .arg(pill.y())
                                        .arg(pill.width())
                                        .arg(pill.height())
                                        .arg(shown.x())
                                        .arg(shown.y())
                                        .arg(shown.width())
                                        .arg(shown.height())));
            }
        }
    }

    // One request of the sync answers with HTTP 500 while the others work, so the load has already
    // begun its foreground sync when it fails. The retry then uses the playlist the page still
    // remembers, without going back to the list.
    void failingProviderShowsTheErrorAndRetryWorks()
    {
        const auto owned = shownPage();
        PlaylistDetailPage &page = *owned;
        QSignalSpy settled(&page, &PlaylistDetailPage::loadSettled);
        QSignalSpy back(&page, &PlaylistDetailPage::backToListRequested);
        m_panel.setFault(QStringLiteral("get_vod_streams"), testsupport::PanelFault::httpStatus(500));
        const ApiClient::Playlist playlist = playlistFor(QStringLiteral("panel_failing"), 3);
        page.openPlaylist(playlist, true);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Error, kLoadTimeoutMs);
        QCOMPARE(testsupport::named<QStackedWidget>(&page, "playlistStack")->currentWidget(),
                 testsupport::named<QWidget>(&page, "playlistErrorPane"));
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistErrorTitle")->text(),
                 QStringLiteral("Something went wrong"));
        // The message and the detail may quote text from outside the program, so the message must
        // be plain text and the detail must not show the account's password.
        QVERIFY(!testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text().isEmpty());
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistErrorMessage")->textFormat(), Qt::PlainText);
        QVERIFY(!testsupport::named<QLabel>(&page, "playlistErrorDetail")->text().contains(m_panel.password()));
        QCOMPARE(settled.count(), 0); // the foreground sync had announced itself
        testsupport::saveGrabs(&page, QStringLiteral("error"));

        // The panel has to work again before the click, because the retry starts the new load at
        // once, as the comparison with Loading right after it shows.
        m_panel.clearFaults();
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistRetryButton"), Qt::LeftButton);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Loading);
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Summary, kLoadTimeoutMs);
        QCOMPARE(back.count(), 0);

        // LogsDialog::current() is shared by the whole program, so the test first makes sure that
        // no dialog is open; otherwise the check after the click would prove nothing about the
        // link.
        QVERIFY(!xui::LogsDialog::current());
        QTest::mouseClick(testsupport::named<xui::Link>(&page, "playlistLogsLink"), Qt::LeftButton);
        QVERIFY(xui::LogsDialog::current());
        QVERIFY(xui::LogsDialog::current()->isVisible());
        xui::LogsDialog::current()->close();
        // Waits because closing need not clear current() within the call. The dialog must be gone
        // before the test ends, or it would still be there for later tests.
        QTRY_VERIFY(!xui::LogsDialog::current());
        page.releaseResources();
    }

    // Leaving the page (the window's stack shows another page) while a load
    // waits on one step releases the playlist; nothing of that load goes on.
    void leavingAtEachStepLeavesNothingRunning_data()
    {
        // The request on which the panel stalls, and so the step at which the load is left. The
        // last row opens the same kind of playlist as a plain M3U download, which is why it passes
        // false.
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("xtream");
        QTest::newRow("account check") << XtreamPanelDouble::kAccountRoute << true;
        QTest::newRow("live categories") << QStringLiteral("get_live_categories") << true;
        QTest::newRow("movies") << QStringLiteral("get_vod_streams") << true;
        QTest::newRow("series") << QStringLiteral("get_series") << true;
        QTest::newRow("m3u download") << XtreamPanelDouble::kM3uRoute << false;
    }

    // The load is held at the named request, the stack then shows the dashboard, and from that
    // moment the session must fall silent: no signal, no open database, no running timer. The page
    // keeps its Loading state, since leaving is not an error.
    void leavingAtEachStepLeavesNothingRunning()
    {
        QFETCH(QString, route);
        QFETCH(bool, xtream);
        HostedPage hosted;
        PlaylistDetailPage *page = hosted.page;
        QSignalSpy silent(page, &PlaylistDetailPage::silentSyncActiveChanged);

        // Set before the playlist is opened, so that the request cannot be answered before the
        // fault is in place.
        m_panel.setFault(route, testsupport::PanelFault::stalled());
        // A new id for each row means that nothing is stored for it, so the load cannot be served
        // from the cache and has to reach the stalled request.
        const QString id = sessiontest::idFor(QStringLiteral("leave_") + QString::fromLatin1(QTest::currentDataTag()));
        page->openPlaylist(playlistFor(id, 9), xtream);
        // Waits until the panel has received the request. Leaving earlier would test some other
        // step than the one the row names.
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.requestCount(route) > 0, kLoadTimeoutMs);
        QCOMPARE(page->state(), PlaylistDetailPage::State::Loading);

        // Attached once the load is under way, so the signals of its start are not recorded.
        // Whatever it collects was sent during or after leaving, and that has to be nothing.
        SignalLog log(testsupport::named<app::PlaylistSession>(page, "playlistSession"));
        hosted.stack->setCurrentWidget(hosted.dashboard);
        // An empty public id shows that the session has let go of the playlist. The wait allows
        // the release to happen in a later turn of the event loop than the switch of pages.
        QTRY_VERIFY_WITH_TIMEOUT(
            testsupport::named<app::PlaylistSession>(page, "playlistSession")->playlist().public_id.isEmpty(),
            testsupport::workWaitMs());
        QVERIFY(!testsupport::named<app::PlaylistSession>(page, "playlistSession")->database()->isOpen());
        QVERIFY(!watchdogOf(*page)->isActive());
        QVERIFY(!page->parseTicker()->isActive());
        // With the fault lifted, the pending events run once more. A late reply or a queued call
        // still acting for the abandoned load would now add a name to the log or change the state.
        m_panel.clearFaults();
        testsupport::drainEvents();
        QCOMPARE(log.names, QStringList());
        QCOMPARE(page->state(), PlaylistDetailPage::State::Loading);
        QCOMPARE(silent.count(), 0);
    }

    // Transient hides keep the playlist: the window going to the tray, and a
    // hide while the page is still its stack's current page.
    void transientHidesKeepThePlaylist()
    {
        HostedPage hosted;
        PlaylistDetailPage *page = hosted.page;
        const ApiClient::Playlist playlist = playlistFor(QStringLiteral("panel_first"));
        page->openPlaylist(playlist, true);
        // Accepts the summary as well as the browser: this public id may already have a stored
        // catalogue from xtreamOpenThenSilentSecondOpen, or none when this test runs alone.
        QTRY_VERIFY_WITH_TIMEOUT(page->state() != PlaylistDetailPage::State::Loading, kLoadTimeoutMs);

        QWidget &window = hosted.window;
        // Set before hide(), because the page receives its hide event while that call runs and has
        // to be able to tell the tray from a real departure.
        window.setProperty("xui/trayHide", true);
        window.hide();
        QCOMPARE(testsupport::named<app::PlaylistSession>(page, "playlistSession")->playlist().public_id,
                 playlist.public_id);
        // Taken back before the second hide, so that hide is judged by the other rule alone: the
        // page is still current in its stack.
        window.setProperty("xui/trayHide", false);
        window.show();
        window.hide(); // the page is still the stack's current page
        QCOMPARE(testsupport::named<app::PlaylistSession>(page, "playlistSession")->playlist().public_id,
                 playlist.public_id);
        window.show();

        // An id that is not exactly the open playlist's must change nothing: empty, another one,
        // or the same in capitals (PANEL_FIRST for panel_first). The comparison is therefore
        // case-sensitive, and just the exact id in the last call releases the playlist.
        page->releaseCacheBindings(QString());
        page->releaseCacheBindings(QStringLiteral("another"));
        page->releaseCacheBindings(playlist.public_id.toUpper());
        QCOMPARE(testsupport::named<app::PlaylistSession>(page, "playlistSession")->playlist().public_id,
                 playlist.public_id);
        page->releaseCacheBindings(playlist.public_id);
        QVERIFY(testsupport::named<app::PlaylistSession>(page, "playlistSession")->playlist().public_id.isEmpty());
    }

    // ---- Single signals ----------------------------------------------------

    void syncProgressText_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("1 of 3") << 1 << 3 << QStringLiteral("1 / 3  ·  33%") << 1.0 / 3.0;
        QTest::newRow("2 of 3") << 2 << 3 << QStringLiteral("2 / 3  ·  67%") << 2.0 / 3.0;
        // 1 / 8 is 12.5 percent and shows as 13, while the bar keeps the unrounded 0.125. In the
        // next row 12345 / 20000 is 61.725 percent, shown as 62, with thousands separated by
        // commas.
        QTest::newRow("1 of 8") << 1 << 8 << QStringLiteral("1 / 8  ·  13%") << 0.125;
        QTest::newRow("grouped") << 12345 << 20000 << QStringLiteral("12,345 / 20,000  ·  62%") << 0.61725;
        // Without a positive total no share can be computed, so the text and the bar keep what the
        // earlier step left: the word before and 1 / 2 = 0.5. A total of -4 is treated the same
        // way.
        QTest::newRow("total 0") << 1 << 0 << QStringLiteral("before") << 0.5;
        QTest::newRow("total below 0") << 1 << -4 << QStringLiteral("before") << 0.5;
    }

    void syncProgressText()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(QString, text);
        QFETCH(double, value);
        // The page is neither shown nor given a playlist. Qt signals can be emitted from outside
        // their class, so the test plays the session's part and sees the page's reaction alone.
        PlaylistDetailPage page(nullptr);
        // Puts the pane into a known state first: a determinate bar at 0.5 and the text before.
        // The rows with no usable total are recognised by these values staying in place.
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->progressDeterminate(1, 2, QStringLiteral("before"));
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->syncProgress(QStringLiteral("live"), current, total);
        QCOMPARE(testsupport::named<QLabel>(&page, "playlistLoadingSubtitle")->text(), text);
        QVERIFY(!testsupport::named<xui::ProgressBar>(&page, "playlistProgressBar")->isIndeterminate());
        // qFuzzyCompare works relative to the size of its arguments and is unsuitable for
        // comparing with zero; the rows' values, from 0.125 upwards, keep clear of that.
        QVERIFY(qFuzzyCompare(testsupport::named<xui::ProgressBar>(&page, "playlistProgressBar")->value(), value));
    }

    // A total of 0 must neither divide nor leave an old value: the bar stands at 0 and the text is
    // still shown. The phase change after it resets the pane for the next step, with a new title,
    // an empty subtitle and an indeterminate bar.
    void determinateWithoutTotalShowsAnEmptyBar()
    {
        PlaylistDetailPage page(nullptr);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->progressDeterminate(5, 0, QStringLiteral("Waiting"));
        QCOMPARE(testsupport::named<xui::ProgressBar>(&page, "playlistProgressBar")->value(), 0.0);
        QCOMPARE(testsupport::named<QLabel>(&page, "playlistLoadingSubtitle")->text(), QStringLiteral("Waiting"));
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->workerPhaseChanged(QStringLiteral("Saving"));
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistLoadingTitle")->text(), QStringLiteral("Saving"));
        QVERIFY(testsupport::named<QLabel>(&page, "playlistLoadingSubtitle")->text().isEmpty());
        QVERIFY(testsupport::named<xui::ProgressBar>(&page, "playlistProgressBar")->isIndeterminate());
    }

    void parseTickShowsSizeAndTime()
    {
        PlaylistDetailPage page(nullptr);
        // The size passed here is 2048, yet the text expected below says 0 B: the tick shows how
        // far the parse has come, not the size announced at its start. The ticker starts with this
        // signal and fires every 80 ms.
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->parseStarted(2048);
        QVERIFY(page.parseTicker()->isActive());
        QCOMPARE(page.parseTicker()->interval(), 80);
        // No parse clock runs (nothing is parsed): the time reads as zero.
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::named<QLabel>(&page, "playlistLoadingSubtitle")->text(),
                                  QStringLiteral("Parsing 0 B  ·  0.0s"), testsupport::workWaitMs());
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->parseFinished();
        QVERIFY(!page.parseTicker()->isActive());
    }

    void errorDetail_data()
    {
        QTest::addColumn<QString>("technical");
        QTest::addColumn<QString>("shown"); // empty: hidden
        // Spaces, a line break and a tab are trimmed away to nothing, and an empty detail is
        // hidden rather than shown as a blank line. The next row is trimmed at both ends too.
        QTest::newRow("blank") << QStringLiteral("  \n\t ") << QString();
        QTest::newRow("password masked")
            << QStringLiteral(" GET http://h/get.php?username=joe&password=s3cret&type=m3u failed ")
            << QStringLiteral("GET http://h/get.php?username=●●●●●&password=●●●●●&type=m3u failed");
        // The detail is shown as plain text, so tags from a server's answer appear as typed
        // instead of being rendered. In the row before, joe and s3cret both become five dots, so
        // the mask does not give away their length.
        QTest::newRow("markup stays text") << QStringLiteral("<b>HTTP 500</b>") << QStringLiteral("<b>HTTP 500</b>");
        const QString longDetail =
            QStringLiteral("the last chunk came, but the text ends inside an entry or a line; entries "
                           "80000 then 100000, the last address 52 then 49 characters long");
        QTest::newRow("long") << longDetail << longDetail;
        const QString differed = QStringLiteral("no end marked by the server; entries 80000 then 100000");
        QTest::newRow("differed") << differed << differed;
    }

    // Sends the failure with the row's technical text, checks what the label holds, then checks
    // that it fits the pane. No sync was announced before the failure, so this load settles, once,
    // by failing.
    void errorDetail()
    {
        QFETCH(QString, technical);
        QFETCH(QString, shown);
        PlaylistDetailPage page(nullptr);
        page.show();
        QSignalSpy settled(&page, &PlaylistDetailPage::loadSettled);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->failed(QStringLiteral("The playlist download may have been cut off: two downloads of it differed. "
                                    "Nothing was changed; open the playlist again to retry."),
                     technical);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Error);
        QCOMPARE(settled.count(), 1);
        QCOMPARE(testsupport::named<QLabel>(&page, "playlistErrorDetail")->isHidden(), shown.isEmpty());
        QCOMPARE(testsupport::named<QLabel>(&page, "playlistErrorDetail")->text(), shown);
        QCOMPARE(testsupport::named<QLabel>(&page, "playlistErrorDetail")->textFormat(), Qt::PlainText);

        // However long, the detail is shown whole, every line of it, and the
        // message and the buttons stay clear of it.
        page.resize(1100, 720);
        // Delivers the posted layout requests of the resize, so the sizes measured below belong to
        // the new width of 1100.
        QCoreApplication::sendPostedEvents();
        const auto *detail = testsupport::named<QLabel>(&page, "playlistErrorDetail");
        const auto *message = testsupport::named<xui::Text>(&page, "playlistErrorMessage");
        const auto *retry = testsupport::named<xui::Button>(&page, "playlistRetryButton");
        if (!shown.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(detail->isVisible(), testsupport::workWaitMs());
            // A wrapping label needs more height the narrower it is; heightForWidth gives the need
            // at the present width. A smaller height would cut off the last lines of the long row.
            QVERIFY2(detail->height() >= detail->heightForWidth(detail->width()),
                     qPrintable(QStringLiteral("%1 px shown of %2 px at %3 px wide")
                                    .arg(detail->height())
                                    .arg(detail->heightForWidth(detail->width()))
                                    .arg(detail->width())));
            // The three widgets may have different parents, so their rectangles are mapped to the
            // page before they are compared. The last check also keeps the detail from running off
            // the page.
            const QRect detailArea(detail->mapTo(&page, QPoint()), detail->size());
            QVERIFY(!detailArea.intersects(QRect(retry->mapTo(&page, QPoint()), retry->size())));
            QVERIFY(!detailArea.intersects(QRect(message->mapTo(&page, QPoint()), message->size())));
            QVERIFY(page.rect().contains(detailArea));
        }
        testsupport::saveGrabs(&page,
                               QStringLiteral("error-detail-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    }

    // With no playlist opened there is nothing to load again, so the retry button asks for the
    // list instead. The back and cancel buttons send the same signal, one each, which makes three.
    // QTest sends the clicks straight to the widgets, so the page need not be shown.
    void retryWithoutPlaylistGoesBack()
    {
        PlaylistDetailPage page(nullptr);
        QSignalSpy back(&page, &PlaylistDetailPage::backToListRequested);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->failed(QStringLiteral("No playlist"));
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistRetryButton"), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QTest::mouseClick(testsupport::named<xui::BackButton>(&page, "playlistBackButton"), Qt::LeftButton);
        QTest::mouseClick(testsupport::named<xui::Button>(&page, "playlistCancelButton"), Qt::LeftButton);
        QCOMPARE(back.count(), 3);
    }

    void silentSync_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no changes") << false << QStringLiteral("Your playlist is already up to date");
        QTest::newRow("changes") << true << QStringLiteral("Playlist updated in the background");
    }

    // The error pane serves as a background that a silent sync must not disturb: start, end and
    // toast pass while the state stays at Error. The spy sees two signals, true at the start and
    // false at the end.
    void silentSync()
    {
        QFETCH(bool, changed);
        QFETCH(QString, toast);
        PlaylistDetailPage page(nullptr);
        page.resize(800, 600);
        page.show();
        QSignalSpy silent(&page, &PlaylistDetailPage::silentSyncActiveChanged);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->failed(QStringLiteral("Shown")); // the error pane stays while the toast shows
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->silentSyncStarted();
        QVERIFY(page.isSilentSyncActive());
        // Left empty, it means that the sync changed nothing. A single added live channel is
        // enough for the other toast.
        storage::SyncContentDiff diff;
        if (changed)
            diff.live.added.append({QStringLiteral("New"), QString()});
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->silentSyncFinished(diff);
        QCOMPARE(silent.count(), 2);
        QCOMPARE(silent.at(1).at(0).toBool(), false);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Error);
        QCOMPARE(toastTexts(&page), QStringList{toast});
    }

    // A silent sync was not asked for by the user, so its failure ends the indicator and nothing
    // more. The page stays in Loading, the state a new page starts in, with no error text and no
    // toast.
    void aFailedSilentSyncIsQuiet()
    {
        PlaylistDetailPage page(nullptr);
        page.show();
        QSignalSpy silent(&page, &PlaylistDetailPage::silentSyncActiveChanged);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->silentSyncStarted();
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->failed(QStringLiteral("Timed out"), QStringLiteral("detail"));
        QCOMPARE(silent.count(), 2);
        QCOMPARE(silent.at(1).at(0).toBool(), false);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Loading);
        QVERIFY(testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text().isEmpty());
        QCOMPARE(toastTexts(&page), QStringList());
    }

    // Releasing during a silent sync abandons it; the window's updating
    // indicator must not stay on.
    void releasingEndsTheSilentSyncIndicator()
    {
        // The session sends no finishing signal here; releaseResources itself has to send the
        // closing false. The window sees a matching pair, true then false, as with a sync that ran
        // to its end.
        PlaylistDetailPage page(nullptr);
        QSignalSpy silent(&page, &PlaylistDetailPage::silentSyncActiveChanged);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->silentSyncStarted();
        page.releaseResources();
        QVERIFY(!page.isSilentSyncActive());
        QCOMPARE(silent.count(), 2);
        QCOMPARE(silent.at(1).at(0).toBool(), false);
    }

    // Two loads, each allowed one of the two signals. In the first, syncStarting comes first, so
    // the later readyToBrowse and failed settle nothing. In the second, readyToBrowse comes first,
    // so the later syncStarting is not announced and the browser stays in view.
    void settledOncePerLoad()
    {
        PlaylistDetailPage page(nullptr);
        QSignalSpy settled(&page, &PlaylistDetailPage::loadSettled);
        QSignalSpy started(&page, &PlaylistDetailPage::syncStarted);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->loadStarted();
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->syncStarting();
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->readyToBrowse();
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->failed(QStringLiteral("x"));
        QCOMPARE(started.count(), 1);
        QCOMPARE(settled.count(), 0);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->loadStarted(); // a new load re-arms the pair
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->readyToBrowse();
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")->syncStarting();
        QCOMPARE(started.count(), 1);
        QCOMPARE(settled.count(), 1);
        QCOMPARE(page.state(), PlaylistDetailPage::State::Browsing);
        QCOMPARE(testsupport::named<QStackedWidget>(&page, "playlistStack")->currentWidget(),
                 testsupport::named<xui::CategoryBrowserView>(&page, "CategoryBrowserView"));
    }

    // A playlist that cannot be opened at all fails before any load starts
    // (an unreadable cache as soon as its file was looked at).
    // That open still settles the page, after a load that had settled before
    // it: the window takes its switching veil away only then.
    void anOpenThatFailsAtOnceSettles_data()
    {
        const QString unreadable = QStringLiteral("The local cache for this playlist could not be read. Use Reload "
                                                  "cache or Delete cache to start a fresh one.");
        QTest::addColumn<QString>("publicId");
        QTest::addColumn<bool>("syncingBehind");
        QTest::addColumn<QString>("message");
        // The two rows with an unreadable cache use different ids, as each damages a file of its
        // own. The row with no id has no file to damage and fails because the id is missing.
        QTest::newRow("unreadable cache") << QStringLiteral("spoiled1") << false << unreadable;
        QTest::newRow("no public id") << QString() << false
                                      << QStringLiteral("This playlist is missing a public identifier from the "
                                                        "server. Refresh the playlists list and try again.");
        // The failure is the new playlist's, not a quiet end of the old one's sync.
        QTest::newRow("unreadable cache, the playlist before syncing behind")
            << QStringLiteral("spoiled2") << true << unreadable;
    }
    void anOpenThatFailsAtOnceSettles()
    {
        QFETCH(QString, publicId);
        QFETCH(bool, syncingBehind);
        QFETCH(QString, message);
        // The file has to be damaged before the playlist is opened, since opening is what reads
        // it. The guard leaves out the row without an id.
        if (!publicId.isEmpty())
            QVERIFY(sessiontest::spoilCacheFile(publicId));
        PlaylistDetailPage page(nullptr);
        QSignalSpy settled(&page, &PlaylistDetailPage::loadSettled);
        auto *session = testsupport::named<app::PlaylistSession>(&page, "playlistSession");
        // The playlist before settled on its browser.
        emit session->loadStarted();
        emit session->readyToBrowse();
        if (syncingBehind)
            emit session->silentSyncStarted();
        // The baseline: the earlier load settled once. The page has to count the failing open as a
        // new load of its own, or the signal would stay at 1 after the error.
        QCOMPARE(settled.count(), 1);

        ApiClient::Playlist broken;
        broken.id = 9;
        broken.name = QStringLiteral("Broken");
        broken.public_id = publicId;
        broken.url = QStringLiteral("http://127.0.0.1:9/list.m3u");
        page.openPlaylist(broken, false);
        // Waits because the row with an unreadable file may fail a moment after openPlaylist
        // returns. With a sync still running for the playlist before, the message must
        // nevertheless appear, and that sync's indicator must be off at the end.
        QTRY_COMPARE_WITH_TIMEOUT(page.state(), PlaylistDetailPage::State::Error, testsupport::workWaitMs());
        QCOMPARE(settled.count(), 2);
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text(), message);
        QVERIFY(!page.isSilentSyncActive());
    }

    // Just the signal is sent, the language itself stays, so the buttons must read the same
    // English texts after they are set again. The message came from the session and has no text of
    // the page's own to return to, so setting the labels again must leave it and the state alone.
    void languageSwitchKeepsTheErrorMessage()
    {
        PlaylistDetailPage page(nullptr);
        emit testsupport::named<app::PlaylistSession>(&page, "playlistSession")
            ->failed(QStringLiteral("Provider said no"));
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(testsupport::named<xui::Text>(&page, "playlistErrorMessage")->text(),
                 QStringLiteral("Provider said no"));
        QCOMPARE(testsupport::named<xui::Button>(&page, "playlistRetryButton")->text(), QStringLiteral("Try again"));
        QCOMPARE(testsupport::named<xui::BackButton>(&page, "playlistBackButton")->text(),
                 QStringLiteral("Back to playlists"));
        QCOMPARE(page.state(), PlaylistDetailPage::State::Error);
    }
};

// Generates main() with a QApplication, which widgets need, and runs the slots. The moc file is
// included below because the classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(TestPlaylistDetailPage)
#include "tst_playlistdetailpage.moc"
