// Opening a movie or a series on the detail page against the panel double:
// only the latest open reaches the page, the loading face stays up for its
// minimum time, failures end on the error face, the favourite
// follows the catalogue file, and a series' episodes are indexed in order.

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "detailpagefixture.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xtreamcodes/client.h"
#include "xui/animations.h"
#include "xui/favoritebutton.h"
#include "xui/toast.h"

using namespace detailpagetest;
using testsupport::PanelFault;
using xui::DetailPage;

namespace {

// These names serve both to place a fault on a request and to count the requests that arrived, so
// both uses must match what the client sends.
const QString kVodRoute = QStringLiteral("get_vod_info");
const QString kSeriesRoute = QStringLiteral("get_series_info");

// Records the faces the page shows, with the time each became current.
struct FaceLog {
    // The two lists run in parallel: at[i] is the time at which faces[i] became current. The face
    // that is up when the log is made is not in them, because only changes are recorded.
    QList<QWidget *> faces;
    QList<qint64> at;
    QElapsedTimer clock;

    // The clock starts here, so a log has to be made right before the open it measures; time spent
    // between the two would count towards the minimum loading time. The lambda keeps the log's own
    // address, so a log must not be copied or moved.
    explicit FaceLog(const PageRig &rig)
    {
        clock.start();
        QObject::connect(rig.page->pageStack(), &QStackedWidget::currentChanged, rig.page, [this, &rig](int index) {
            faces << rig.page->pageStack()->widget(index);
            at << clock.elapsed();
        });
    }
    bool saw(QWidget *face) const { return faces.contains(face); }
    // For a face that never came up indexOf gives -1, and value then falls back to -1 as well. A
    // check against the minimum time therefore fails for a missing face instead of passing by
    // chance.
    qint64 firstAt(QWidget *face) const { return at.value(faces.indexOf(face), -1); }
};

// Counts the requests on a route whose query carries this id. The total for the route would not
// tell which item was asked for.
int requestsFor(const testsupport::XtreamPanelDouble &panel, const QString &route, const QString &key, int id)
{
    int count = 0;
    for (const testsupport::HttpRequest &request : panel.requests(route))
        count += request.query.queryItemValue(key) == QString::number(id) ? 1 : 0;
    return count;
}

} // namespace

class TestDetailPage : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // One backend serves all tests, so a change to its session or its catalogue file carries over
    // to the tests that follow.
    Backend m_backend;

private slots:
    // Runs once, before any page is built, so theme, instant animations and the fake engine are in
    // place for the first PageRig. If the backend does not start, the failed check makes Qt Test
    // skip the remaining tests.
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        installFakeEngine();
        QVERIFY(m_backend.start(QStringLiteral("detailopen")));
    }

    // Runs after each test and each data row. Left-over faults would hit the next row's requests,
    // and left-over requests would spoil the exact counts that the tests compare.
    void cleanup()
    {
        m_backend.panel.clearFaults();
        m_backend.panel.clearRequests();
    }

    void cleanupTestCase() { m_backend.stop(); }

    void movieOpensAfterMinimumLoading()
    {
        PageRig rig(m_backend.session.get());
        FaceLog log(rig);
        rig.page->openMovie(movieRow(kAlpha, QStringLiteral("Alpha")));
        // The loading face is up as soon as openMovie returns, before the event loop has run.
        QVERIFY(rig.showsLoading());
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        // The answer may come much sooner than the minimum, so this shows that the page holds it
        // back. The measured time is printed on failure.
        QVERIFY2(log.firstAt(rig.page->contentPage()) >= DetailPage::kMinimumLoadingMs,
                 qPrintable(QString::number(log.firstAt(rig.page->contentPage()))));
        QCOMPARE(rig.page->contentPanel()->currentRow().name, QStringLiteral("Alpha"));
        QCOMPARE(requestsFor(m_backend.panel, kVodRoute, QStringLiteral("vod_id"), kAlpha), 1);
        QVERIFY(!log.saw(rig.page->errorPage()));
        testsupport::saveGrabs(rig.page, QStringLiteral("movie"));
    }

    // A answers (or fails) late, after B was opened: only B reaches the page.
    void latestOpenWins_data()
    {
        // A first status of 200 stands for an answer that arrives, and any other value is sent
        // back as an HTTP error. The delays put A's outcome once before B's answer and twice after
        // it.
        QTest::addColumn<int>("firstStatus");
        QTest::addColumn<int>("firstDelay");
        QTest::addColumn<int>("secondDelay");
        QTest::newRow("first answers after 700 ms, second after 100") << 200 << 700 << 100;
        QTest::newRow("first fails after 100 ms, second answers after 700") << 500 << 100 << 700;
        QTest::newRow("first fails after 700 ms, second answers after 100") << 500 << 700 << 100;
    }
    void latestOpenWins()
    {
        QFETCH(int, firstStatus);
        QFETCH(int, firstDelay);
        QFETCH(int, secondDelay);
        PageRig rig(m_backend.session.get());
        FaceLog log(rig);
        // The spy listens to the client and not to the page, so it also counts an answer that the
        // page ignores.
        QSignalSpy delivered(m_backend.session->client(), &xtreamcodes::Client::vodInfoReady);

        // Both kinds of fault get the same delay through delayMs. With remaining at 1 the fault is
        // used up by a single request and cannot touch B's.
        PanelFault first = firstStatus == 200 ? PanelFault::delayed(firstDelay) : PanelFault::httpStatus(firstStatus);
        first.delayMs = firstDelay;
        first.remaining = 1;
        m_backend.panel.setFault(kVodRoute, first);
        rig.page->openMovie(movieRow(kAlpha, QStringLiteral("Alpha")));
        // The fault is taken by A's request when it arrives; B gets its own.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.panel.requestCount(kVodRoute), 1, testsupport::workWaitMs());
        PanelFault second = PanelFault::delayed(secondDelay);
        second.remaining = 1;
        m_backend.panel.setFault(kVodRoute, second);
        rig.page->openMovie(movieRow(kBravo, QStringLiteral("Bravo")));

        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        // Content for B can be up while A's answer is still on its way. When A succeeds, the test
        // waits for both answers, so the checks below see the page after the late one came in.
        // When A fails, only B's answer reaches this signal.
        const int answers = firstStatus == 200 ? 2 : 1;
        QTRY_COMPARE_WITH_TIMEOUT(delivered.count(), answers, testsupport::workWaitMs());
        detailtest::settle();
        QCOMPARE(rig.page->contentPanel()->currentRow().name, QStringLiteral("Bravo"));
        QVERIFY(rig.showsContent());
        QVERIFY(!log.saw(rig.page->errorPage()));
        QCOMPARE(rig.page->pageError(), DetailPage::None);
    }

    // A failed request shows its own text on the error face, never before the
    // loading face had its minimum time. The face offers no retry: opening the
    // item again is the way out.
    void failureShowsError_data()
    {
        // Each kind of item fails once quickly and once slowly, because the minimum time has to
        // hold however soon the failure comes.
        QTest::addColumn<bool>("series");
        QTest::addColumn<int>("delay");
        QTest::newRow("movie, 500 after 100 ms") << false << 100;
        QTest::newRow("movie, 500 after 700 ms") << false << 700;
        QTest::newRow("series, 500 after 100 ms") << true << 100;
        QTest::newRow("series, 500 after 700 ms") << true << 700;
    }
    void failureShowsError()
    {
        QFETCH(bool, series);
        QFETCH(int, delay);
        const QString route = series ? kSeriesRoute : kVodRoute;
        PageRig rig(m_backend.session.get());
        FaceLog log(rig);
        PanelFault fault = PanelFault::httpStatus(500);
        fault.delayMs = delay;
        m_backend.panel.setFault(route, fault);
        if (series)
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
        else
            rig.page->openMovie(movieRow(kAlpha, QStringLiteral("Alpha")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsError(), testsupport::workWaitMs());
        QVERIFY(log.firstAt(rig.page->errorPage()) >= DetailPage::kMinimumLoadingMs);
        QCOMPARE(rig.page->pageError(), DetailPage::Message);
        QVERIFY2(rig.page->errorMessage().contains(QStringLiteral("500")), qPrintable(rig.page->errorMessage()));
        // The failure text names the request without the account's password.
        QVERIFY(!rig.page->errorMessage().contains(QStringLiteral("pw1")));
        testsupport::saveGrabs(rig.page, series ? QStringLiteral("error-series") : QStringLiteral("error-movie"));

        QVERIFY(rig.page->errorPage()->findChildren<QPushButton *>().isEmpty());

        // The fault is lifted before the same item is opened again, so the second request is
        // answered and the page has to find its way from the error face back to content.
        m_backend.panel.clearFault(route);
        if (series)
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
        else
            rig.page->openMovie(movieRow(kAlpha, QStringLiteral("Alpha")));
        QVERIFY(rig.showsLoading());
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        QCOMPARE(rig.page->contentPanel()->currentRow().name,
                 series ? QStringLiteral("Delta") : QStringLiteral("Alpha"));
        // One failed request and one repeated by hand make two. A higher count would mean that the
        // page retried by itself, a lower one that the second open did not ask.
        QCOMPARE(m_backend.panel.requestCount(route), 2);
    }

    // The page cannot ask at all: a fixed sentence, after the minimum time, and no request.
    void fixedErrors_data()
    {
        // Without a session the page is built with a null one. The first row has a session but the
        // identifier 0, which is refused just the same.
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<bool>("series");
        QTest::addColumn<int>("id");
        // The page's enum value travels as an int, so the column needs no metatype of its own and
        // a mismatch prints as a number.
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("text");
        const QString movie = QStringLiteral("Movie details cannot be loaded right now.");
        QTest::newRow("movie with identifier 0") << true << false << 0 << int(DetailPage::MovieUnavailable) << movie;
        QTest::newRow("movie without a playlist")
            << false << false << kAlpha << int(DetailPage::MovieUnavailable) << movie;
        QTest::newRow("series without a playlist")
            << false << true << kDelta << int(DetailPage::NotConnected) << QStringLiteral("Not connected.");
    }
    void fixedErrors()
    {
        QFETCH(bool, withSession);
        QFETCH(bool, series);
        QFETCH(int, id);
        QFETCH(int, expected);
        QFETCH(QString, text);
        PageRig rig(withSession ? m_backend.session.get() : nullptr);
        FaceLog log(rig);
        if (series)
            rig.page->openSeries(seriesRow(id, QStringLiteral("Delta"), id));
        else
            rig.page->openMovie(movieRow(id, QStringLiteral("Alpha")));
        // The reason is known as soon as the open call returns, while the loading face is still
        // up; the error face follows later. Code that reads pageError must not take it as a sign
        // that the error is already on screen.
        QCOMPARE(int(rig.page->pageError()), expected);
        QVERIFY(rig.showsLoading());
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsError(), testsupport::workWaitMs());
        QVERIFY(log.firstAt(rig.page->errorPage()) >= DetailPage::kMinimumLoadingMs);
        QCOMPARE(rig.page->errorMessage(), text);
        // Called without a route, this looks at the whole backend, so a request of another kind
        // would be noticed too.
        QCOMPARE(m_backend.panel.requestCount(), 0);
    }

    // B opened less than 500 ms after A failed: A's waiting error step never runs.
    void pendingErrorOfOlderOpenIsDropped()
    {
        // Without a session, and with identifier 0, the first open fails at once and leaves only
        // its delayed error step. The second open follows without a return to the event loop, so
        // that step is still waiting. It would fall due before Bravo's content, whose own minimum
        // time starts later, and so would show up in the log.
        PageRig rig(nullptr);
        FaceLog log(rig);
        rig.page->openMovie(movieRow(0, QStringLiteral("Nothing")));
        rig.page->setSession(m_backend.session.get());
        rig.page->openMovie(movieRow(kBravo, QStringLiteral("Bravo")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        QVERIFY(!log.saw(rig.page->errorPage()));
    }

    // A series row without its own series identifier is asked by its Xtream
    // Codes identifier; the seasons come in numeric order with the provider's
    // trimmed names.
    void seriesEpisodesIndexed()
    {
        PageRig rig(m_backend.session.get());
        // The last argument is the series' own identifier. With 0 there, the request must carry
        // the first one, kEcho, as its series_id.
        rig.page->openSeries(seriesRow(kEcho, QStringLiteral("Echo"), 0));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        QCOMPARE(requestsFor(m_backend.panel, kSeriesRoute, QStringLiteral("series_id"), kEcho), 1);
        QVERIFY(rig.page->isSeriesMode());
        QCOMPARE(rig.page->episodesById().size(), 4);
        QCOMPARE(rig.page->seasonTitleByEpisodeId().value(2101), QStringLiteral("Pilot year"));
        // value() gives an empty string for an unknown key too, so a season without a name may be
        // left out of the map or stored blank.
        QCOMPARE(rig.page->seasonTitleByEpisodeId().value(2201), QString());
        QCOMPARE(rig.page->episodesById().value(2202).title.value_or(QString()), QStringLiteral("S2E2"));
        testsupport::saveGrabs(rig.page, QStringLiteral("series"));

        // Opening a movie drops the series' index.
        rig.page->openMovie(movieRow(kBravo, QStringLiteral("Bravo")));
        // Checked without waiting: the index is emptied by the open call itself, so no episode of
        // the old series can be looked up while the movie loads.
        QVERIFY(rig.page->episodesById().isEmpty());
        QVERIFY(!rig.page->isSeriesMode());
    }

    // Before anything plays the player shows the item's poster with its play
    // button; the program's logo, meant for an empty player, stays away from
    // it, on the first open and on the next.
    void posterWithoutIdleLogo_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<QSize>("size");
        QTest::newRow("movies, wide") << false << QSize(1280, 800);
        QTest::newRow("movies, narrow") << false << QSize(780, 640);
        QTest::newRow("series, wide") << true << QSize(1280, 800);
        QTest::newRow("series, narrow") << true << QSize(780, 640);
    }
    void posterWithoutIdleLogo()
    {
        QFETCH(bool, series);
        QFETCH(QSize, size);
        PageRig rig(m_backend.session.get(), size);
        // Both widgets are found by object name, so renaming either one makes the check below fail
        // before a null pointer is used.
        auto *poster = rig.page->player()->findChild<QWidget *>(QStringLiteral("PlayerPosterOverlay"));
        auto *logo = rig.page->player()->findChild<QWidget *>(QStringLiteral("PlayerIdleLogo"));
        QVERIFY(poster && logo);
        // Two items are opened in turn on the same page, because the second open starts from a
        // player that already showed a poster.
        const QStringList names = series ? QStringList{QStringLiteral("Delta"), QStringLiteral("Echo")}
                                         : QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo")};
        for (const QString &name : names) {
            if (series)
                rig.page->openSeries(seriesRow(name == QLatin1String("Delta") ? kDelta : kEcho, name, 0));
            else
                rig.page->openMovie(movieRow(name == QLatin1String("Alpha") ? kAlpha : kBravo, name));
            QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
            detailtest::settle();
            QVERIFY2(poster->isVisible(), qPrintable(name));
            QVERIFY2(!logo->isVisible(), qPrintable(name));
        }
        // Kind and width go into the name, as in idle-series-780, so the four rows do not
        // overwrite each other's pictures.
        testsupport::saveGrabs(rig.page, QStringLiteral("idle-%1-%2")
                                             .arg(series ? QStringLiteral("series") : QStringLiteral("movie"))
                                             .arg(size.width()));
    }

    // The heart shows what the catalogue holds: it changes with each
    // successful write and stays put, with an error toast, when the write fails.
    void favouriteFollowsCatalogue_data()
    {
        QTest::addColumn<bool>("series");
        QTest::newRow("movie") << false;
        QTest::newRow("series") << true;
    }
    void favouriteFollowsCatalogue()
    {
        QFETCH(bool, series);
        const QString type = series ? QStringLiteral("series") : QStringLiteral("movie");
        const int id = series ? kDelta : kCharlie;
        PageRig rig(m_backend.session.get());
        if (series)
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
        else
            rig.page->openMovie(movieRow(kCharlie, QStringLiteral("Charlie")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        auto *heart = rig.page->findChild<xui::FavoriteButton *>(QStringLiteral("DetailFavoriteButton"));
        QVERIFY(heart && heart->isEnabled());
        QSignalSpy changed(rig.page, &DetailPage::favoritesChanged);
        // The tooltip stands in for the state of the heart. This text is taken as the "off" one,
        // so the item must not be a favourite when the test starts; the second click below puts it
        // back that way.
        const QString off = heart->toolTip();

        heart->click();
        // Read straight after the click, so the write has to be finished when click() returns. The
        // catalogue is asked directly and not through the page.
        QVERIFY(m_backend.db()->isFavorite(type, id));
        QCOMPARE(changed.count(), 1);
        QVERIFY(heart->toolTip() != off);
        heart->click();
        QVERIFY(!m_backend.db()->isFavorite(type, id));
        QCOMPARE(heart->toolTip(), off);
        QCOMPARE(changed.count(), 2);
    }

    void failedFavouriteWriteKeepsHeart()
    {
        PageRig rig(m_backend.session.get());
        rig.page->openMovie(movieRow(kCharlie, QStringLiteral("Charlie")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        auto *heart = rig.page->findChild<xui::FavoriteButton *>(QStringLiteral("DetailFavoriteButton"));
        // Whatever the heart says now is what it must still say after the failed write.
        const QString off = heart->toolTip();
        {
            // Another connection takes the favourites table away under the page.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("saboteur"));
            // The connection has its own name and opens the same database file, so the page's
            // connection stays open and does not take part in the change.
            other.setDatabaseName(m_backend.db()->databasePath());
            QVERIFY(other.open());
            QSqlQuery query(other);
            // Renaming makes a write to favorites fail while the rows are kept, so the table can
            // be put back unharmed.
            QVERIFY(query.exec(QStringLiteral("ALTER TABLE favorites RENAME TO favorites_gone")));
            other.close();
        }
        // removeDatabase must come after the block: the QSqlDatabase and QSqlQuery objects have to
        // be gone first, or Qt warns that the connection is still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("saboteur"));
        heart->click();
        QCOMPARE(heart->toolTip(), off);
        // The toast is looked up below the window, not the page, and may appear a little later
        // than the click.
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->findChild<xui::Toast *>(), testsupport::workWaitMs());
        {
            // The table gets its name back because the catalogue is shared with the tests that
            // follow.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mender"));
            other.setDatabaseName(m_backend.db()->databasePath());
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec(QStringLiteral("ALTER TABLE favorites_gone RENAME TO favorites")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("mender"));
    }

    // Last: the playlist goes away while a request waits; the page leaves its
    // loading face for the error face instead of waiting for ever.
    void requestEndedWithoutAnswerShowsError()
    {
        PageRig rig(m_backend.session.get());
        m_backend.panel.setFault(kVodRoute, PanelFault::stalled());
        rig.page->openMovie(movieRow(kAlpha, QStringLiteral("Alpha")));
        // Waits until the request has reached the panel, so that the reset below hits one that is
        // under way and not one still to be sent.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.panel.requestCount(kVodRoute), 1, testsupport::workWaitMs());
        // This resets the session that all tests share, and Qt Test runs the slots in the order
        // they are declared. A test that needs the playlist therefore has to stand above this one.
        m_backend.session->reset();
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsError(), testsupport::workWaitMs());
        QVERIFY(!rig.page->errorMessage().isEmpty());
    }
};

// QTEST_MAIN creates the QApplication before the test object, so the environment and backend
// members are built with an application already running.
QTEST_MAIN(TestDetailPage)
#include "tst_detailpage.moc"
