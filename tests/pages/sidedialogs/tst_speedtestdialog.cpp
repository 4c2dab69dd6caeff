/*
 * Drives a speed test dialog and its gauge against an HTTP server inside the test process,
 * checking what the user would see at each stage. Some tests emit the speed test's signals by
 * hand, so exact figures reach the dialog without network traffic; others click Start and let a
 * shortened run go through the event loop. Server and window are rebuilt for each test and data
 * row, and the server must be listening before a configuration can take its URL. Theme, animation
 * mode and registered types are set once and shared, so a test that switches theme has to put the
 * light one back.
 */
#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "net/speedtest.h"
#include "pages/sidedialogs/speedgauge.h"
#include "pages/sidedialogs/speedtestdialog.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layerwindow.h"
#include "support/localhttpserver.h"
#include "support/speedtestroutes.h"
#include "support/markingtranslator.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/layerhost.h"
#include "xui/text.h"
#include "support/named.h"
#include "support/waitbounds.h"

using net::SpeedTest;
using Phase = net::SpeedTest::Phase;
using xui::SpeedGauge;
using xui::SpeedTestDialog;

namespace {

// The placeholder for a figure that has not been measured. Tiles and gauge are both compared with
// this one string, so they are held to the same character.
const QString kDash = QStringLiteral("\u2014");
const QString kServerCaption = QStringLiteral("Server: EU-Central \u00B7 Frankfurt");
// The upper bound for waits on a whole run. The waits end as soon as their condition holds, so a
// generous bound costs time only when a test fails.
const int kRunMs = testsupport::workWaitMs();

QColor themeColour(const char *colour)
{
    return theme::parseColor(colour);
}

// Lets the gauge's easing run out (it stops its timer once settled).
bool settle(SpeedGauge *gauge)
{
    return QTest::qWaitFor([gauge] { return !testsupport::named<QTimer>(gauge, "speedGaugeEasing")->isActive(); },
                           testsupport::workWaitMs());
}

} // namespace

// Qt Test runs the private slots: initTestCase() once, then init() and cleanup() around each test,
// and again for each row that a matching _data() slot supplies. The helpers above that section are
// ordinary private functions, so they are not run as tests.
class TestSpeedTestDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Declared before the window, so that even default member destruction takes the window down
    // first, the same order cleanup() uses.
    std::unique_ptr<testsupport::LocalHttpServer> m_server;
    std::unique_ptr<QWidget> m_window;

    // Points the run at the routes init() added under /st, so m_server must exist. The short times
    // keep a full run quick: a 500 ms phase with a 100 ms tick leaves room for about five ticks,
    // enough for fullRun() to see readings.
    SpeedTest::Config config() const
    {
        SpeedTest::Config c;
        c.host = m_server->url(QStringLiteral("/st")).toString();
        c.tickIntervalMs = 100;
        c.phaseMs = 500;
        c.pingGapMs = 1;
        return c;
    }

    // The dialog has two potential owners, the returned pointer and its parent window. The pointer
    // must go first: a child deleted early detaches itself from its parent, whereas a window
    // deleted first would delete the dialog and leave the pointer dangling. Keeping the pointer
    // local to a test ensures this, because cleanup() runs after the test returns.
    std::unique_ptr<SpeedTestDialog> makeDialog(const SpeedTest::Config &c)
    {
        auto dialog = std::make_unique<SpeedTestDialog>(c, m_window.get());
        dialog->show();
        return dialog;
    }

    // The order is download, upload, ping, jitter, and units() uses the same one. Expected lists
    // throughout the tests depend on it.
    static QStringList tiles(SpeedTestDialog *d)
    {
        return {testsupport::named<xui::Text>(d, "speedTestDownloadValue")->text(),
                testsupport::named<xui::Text>(d, "speedTestUploadValue")->text(),
                testsupport::named<xui::Text>(d, "speedTestPingValue")->text(),
                testsupport::named<xui::Text>(d, "speedTestJitterValue")->text()};
    }

    static QStringList units(SpeedTestDialog *d)
    {
        return {testsupport::named<xui::Text>(d, "speedTestDownloadUnit")->text(),
                testsupport::named<xui::Text>(d, "speedTestUploadUnit")->text(),
                testsupport::named<xui::Text>(d, "speedTestPingUnit")->text(),
                testsupport::named<xui::Text>(d, "speedTestJitterUnit")->text()};
    }

    // Describes the idle state completely, so it serves both for a fresh dialog and for one that
    // was stopped or closed midway. The dialog must be shown, because a child of a hidden dialog
    // reports itself as not visible. A failed check returns from this helper alone; the calling
    // test carries on but is still recorded as failed.
    static void verifyReady(SpeedTestDialog *d)
    {
        QCOMPARE(testsupport::named<xui::Text>(d, "speedTestStatus")->text(), QStringLiteral("Ready when you are"));
        QCOMPARE(tiles(d), QStringList(4, kDash));
        QCOMPARE(units(d), QStringList(4, QString()));
        QCOMPARE(testsupport::named<xui::Text>(d, "speedTestServer")->text(), kServerCaption);
        QCOMPARE(testsupport::named<xui::Text>(d, "speedTestServer")->tone(), xui::Text::Muted);
        QCOMPARE(testsupport::named<xui::Button>(d, "speedTestStart")->text(), QStringLiteral("Start test"));
        QVERIFY(testsupport::named<xui::Button>(d, "speedTestStart")->isVisible());
        QVERIFY(!testsupport::named<QPushButton>(d, "speedTestStop")->isVisible());
        QCOMPARE(testsupport::named<xui::SpeedGauge>(d, "speedGauge")->shownValue(), 0.0);
        QCOMPARE(testsupport::named<xui::SpeedGauge>(d, "speedGauge")->shownFraction(), 0.0);
        QVERIFY(!testsupport::named<xui::SpeedGauge>(d, "speedGauge")->isDone());
        QCOMPARE(testsupport::named<net::SpeedTest>(d, "speedTest")->phase(), Phase::Idle);
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        // Signal spies and queued connections copy signal arguments through the meta-type system.
        // stopOrClose() relies on this when it receives a Phase through a queued connection.
        qRegisterMetaType<net::SpeedTest::Phase>();
        qRegisterMetaType<net::SpeedTest::Result>();
    }

    // A failed QVERIFY here makes Qt Test skip the test body, so tests can use the server and
    // window without checking them again.
    void init()
    {
        m_server = std::make_unique<testsupport::LocalHttpServer>();
        QVERIFY(m_server->listen());
        testsupport::addSpeedTestRoutes(*m_server, QStringLiteral("/st"));
        m_window.reset(testsupport::showLayerWindow(QSize(900, 760)));
        QVERIFY(m_window);
    }

    void cleanup()
    {
        // The window goes while the server still exists, and events left over from both are then
        // drained so that they do not run into the next test.
        m_window.reset();
        m_server.reset();
        testsupport::drainEvents();
    }

    void gaugeGeometry()
    {
        SpeedGauge gauge;
        QCOMPARE(gauge.sizeHint(), QSize(224, 224));
        // The size is deliberately not square. The arc stays a centred square: 224 - 194 leaves 15
        // on the left and right, and 220 - 194 leaves 13 above and below.
        gauge.resize(224, 220);
        QCOMPARE(gauge.arcRect(), QRectF(15, 13, 194, 194));
        QCOMPARE(gauge.numberText(), kDash);
        QVERIFY(!gauge.unitShown());
    }

    // What the gauge settles on for one reading of one phase.
    void gaugeReadings_data()
    {
        // The value column is the raw reading and fraction is the filled share of the arc. The
        // rows put the full arc at 200 for ping and 1000 for speeds, with higher readings capped
        // at 1.0 while the number still shows the true value.
        QTest::addColumn<int>("phase");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("unitShown");

        QTest::newRow("ping 250 ms fills the arc")
            << int(Phase::Ping) << 250.0 << QStringLiteral("250") << QStringLiteral("ms") << 1.0 << true;
        // 50 / 200 gives 0.25. Below 100 the gauge keeps one decimal even when it is zero, hence
        // "50.0" rather than "50".
        QTest::newRow("ping 50 ms") << int(Phase::Ping) << 50.0 << QStringLiteral("50.0") << QStringLiteral("ms")
                                    << 0.25 << true;
        QTest::newRow("download 1200 Mbps fills the arc")
            << int(Phase::Download) << 1200.0 << QStringLiteral("1200") << QStringLiteral("Mbps") << 1.0 << true;
        QTest::newRow("download 95.43") << int(Phase::Download) << 95.43 << QStringLiteral("95.4")
                                        << QStringLiteral("Mbps") << 0.09543 << true;
        // From 100 upwards the number is rounded to a whole, 123.6 to "124", but the arc uses the
        // unrounded reading: 123.6 / 1000 = 0.1236.
        QTest::newRow("download 123.6") << int(Phase::Download) << 123.6 << QStringLiteral("124")
                                        << QStringLiteral("Mbps") << 0.1236 << true;
        // This row and the next sit on either side of the switch in format: 99.94 still has a
        // decimal and becomes "99.9", while 100 loses it.
        QTest::newRow("upload 99.94") << int(Phase::Upload) << 99.94 << QStringLiteral("99.9") << QStringLiteral("Mbps")
                                      << 0.09994 << true;
        QTest::newRow("upload 100") << int(Phase::Upload) << 100.0 << QStringLiteral("100") << QStringLiteral("Mbps")
                                    << 0.1 << true;
        // This row and the next pin the limit under which a reading counts as nothing to show. At
        // 0.05 the dash appears and the unit is hidden, although the unit is still set and the arc
        // still takes its tiny fraction; 0.06 is rounded up to "0.1".
        QTest::newRow("0.05 shows the dash")
            << int(Phase::Download) << 0.05 << kDash << QStringLiteral("Mbps") << 0.00005 << false;
        QTest::newRow("0.06 shows 0.1") << int(Phase::Download) << 0.06 << QStringLiteral("0.1")
                                        << QStringLiteral("Mbps") << 0.00006 << true;
    }

    void gaugeReadings()
    {
        QFETCH(int, phase);
        QFETCH(double, value);
        QFETCH(QString, number);
        QFETCH(QString, unit);
        QFETCH(double, fraction);
        QFETCH(bool, unitShown);

        auto dialog = makeDialog(config());
        SpeedGauge *gauge = testsupport::named<xui::SpeedGauge>(dialog.get(), "speedGauge");
        // The phase has to be announced before the reading, because the reading is a bare number
        // and the phase decides its unit and scale. Both signals are handled directly, so the
        // easing has already begun when the next check runs.
        emit testsupport::named<net::SpeedTest>(dialog.get(), "speedTest")->phaseChanged(Phase(phase));
        emit testsupport::named<net::SpeedTest>(dialog.get(), "speedTest")->reading(value);
        QVERIFY(testsupport::named<QTimer>(gauge, "speedGaugeEasing")->isActive());
        QVERIFY(settle(gauge));
        QCOMPARE(gauge->shownValue(), value);
        QCOMPARE(gauge->numberText(), number);
        QCOMPARE(gauge->unit(), unit);
        // A small absolute tolerance absorbs rounding in the division. It is still far below the
        // smallest fraction in the table, 0.00005, so a wrong scale cannot slip through.
        QVERIFY(qAbs(gauge->shownFraction() - fraction) < 1e-9);
        QCOMPARE(gauge->unitShown(), unitShown);
        if (QByteArray(QTest::currentDataTag()) == "download 95.43")
            testsupport::saveGrabs(dialog.get(), QStringLiteral("speedtest-reading"));

        // A phase change starts its arc from zero, without easing back.
        emit testsupport::named<net::SpeedTest>(dialog.get(), "speedTest")->phaseChanged(Phase::Upload);
        // No waiting here: the reset must be complete when the signal returns. A gauge that eased
        // back would still have its timer active and the old value showing.
        QVERIFY(!testsupport::named<QTimer>(gauge, "speedGaugeEasing")->isActive());
        QCOMPARE(gauge->shownValue(), 0.0);
        QCOMPARE(gauge->shownFraction(), 0.0);
        QCOMPARE(gauge->color(), themeColour(theme::current()->success));
    }

    // The empty track stands out from the dialog behind it in every theme.
    void gaugeTrackIsVisible_data()
    {
        QTest::addColumn<QString>("themeId");
        for (int i = 0; i < theme::themeCount(); ++i)
            QTest::newRow(theme::themeAt(i)->id) << QString::fromLatin1(theme::themeAt(i)->id);
    }

    void gaugeTrackIsVisible()
    {
        QFETCH(QString, themeId);
        // Applied before the dialog is built, so the dialog is created and painted under the theme
        // being tested.
        theme::applyTheme(themeId);
        auto dialog = makeDialog(config());
        testsupport::drainEvents();
        SpeedGauge *gauge = testsupport::named<xui::SpeedGauge>(dialog.get(), "speedGauge");
        const QImage picture = dialog->grab().toImage();
        const QRectF arc = gauge->arcRect();
        // arcRect() is in the gauge's own coordinates but the picture is of the whole dialog, so
        // sample points need the gauge's offset added.
        const QPoint origin = gauge->mapTo(dialog.get(), QPoint());
        // The top of the arc, on the track, and a point inside the ring just below it.
        const QColor track = picture.pixelColor(origin + QPoint(int(arc.center().x()), int(arc.top())));
        const QColor behind = picture.pixelColor(origin + QPoint(int(arc.center().x()), int(arc.top()) + 24));
        const double ratio = testsupport::contrastRatio(track, behind);
        // Restored before the check, because a failing QVERIFY2 returns at once and would leave
        // this theme active for the tests that follow. A ratio of 1 means two identical colours,
        // so 1.1 asks for a faint but real difference.
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY2(ratio >= 1.1, qPrintable(QStringLiteral("%1 on %2: %3").arg(track.name(), behind.name()).arg(ratio)));
    }

    void gaugeDoneHidesTheNumber()
    {
        SpeedGauge gauge;
        gauge.resize(224, 220);
        // The gauge receives the fraction ready-made, here 80 / 1000, so scaling is left to its
        // caller. This call also starts the easing that showDone() then has to cut short.
        gauge.setReading(QStringLiteral("Mbps"), 80, 0.08);
        const QColor green(Qt::green);
        gauge.showDone(green);
        QVERIFY(!testsupport::named<QTimer>(&gauge, "speedGaugeEasing")->isActive());
        QVERIFY(gauge.isDone());
        QVERIFY(!gauge.unitShown());
        QCOMPARE(gauge.color(), green);
        // A reading after the done state eases again from what was shown before.
        gauge.setReading(QStringLiteral("ms"), 20, 0.1);
        QVERIFY(!gauge.isDone());
        QVERIFY(testsupport::named<QTimer>(&gauge, "speedGaugeEasing")->isActive());
        // Called while the easing towards 20 is still running, so it shows that reset() both stops
        // the timer and drops the value at once.
        gauge.reset();
        QVERIFY(!testsupport::named<QTimer>(&gauge, "speedGaugeEasing")->isActive());
        QCOMPARE(gauge.shownValue(), 0.0);
    }

    // The tiles' figures as each phase completes.
    void tileFigures_data()
    {
        QTest::addColumn<double>("ping");
        QTest::addColumn<double>("jitter");
        QTest::addColumn<double>("download");
        QTest::addColumn<QStringList>("expected"); // download, upload, ping, jitter

        // Tiles round differently from the gauge: latency figures have no decimals, so 12.4
        // becomes "12" and 3.6 becomes "4". Speeds follow the gauge's rule, with one decimal below
        // 100. Upload keeps its dash because its phase is not completed in this test.
        QTest::newRow("below 100 Mbps one decimal")
            << 12.4 << 3.6 << 95.43
            << QStringList{QStringLiteral("95.4"), kDash, QStringLiteral("12"), QStringLiteral("4")};
        QTest::newRow("from 100 Mbps whole numbers")
            << 8.0 << 0.4 << 123.6
            << QStringList{QStringLiteral("124"), kDash, QStringLiteral("8"), QStringLiteral("0")};
    }

    void tileFigures()
    {
        QFETCH(double, ping);
        QFETCH(double, jitter);
        QFETCH(double, download);
        QFETCH(QStringList, expected);

        auto dialog = makeDialog(config());
        SpeedTest::Result result;
        result.pingMs = ping;
        result.jitterMs = jitter;
        result.downloadMbps = download;
        // One result carries all three figures, and the phase passed along tells the dialog which
        // step has finished. Ping completes first, as in a real run.
        emit testsupport::named<net::SpeedTest>(dialog.get(), "speedTest")->phaseCompleted(Phase::Ping, result);
        emit testsupport::named<net::SpeedTest>(dialog.get(), "speedTest")->phaseCompleted(Phase::Download, result);
        emit testsupport::named<net::SpeedTest>(dialog.get(), "speedTest")->progress(0.5); // changes nothing on screen
        QCOMPARE(tiles(dialog.get()), expected);
        QCOMPARE(units(dialog.get()),
                 (QStringList{QStringLiteral("Mbps"), QString(), QStringLiteral("ms"), QStringLiteral("ms")}));
    }

    void fullRun()
    {
        auto dialog = makeDialog(config());
        verifyReady(dialog.get());
        testsupport::saveGrabs(dialog.get(), QStringLiteral("speedtest-ready"));

        // What the dialog shows at each step, read as the test announces it (after
        // the dialog's own handlers, which were connected first).
        SpeedTest *test = testsupport::named<net::SpeedTest>(dialog.get(), "speedTest");
        QStringList statuses;
        QList<QColor> colours;
        QStringList pingTilesAtDownload;
        QStringList pingUnits;
        QStringList speedUnits;
        // Directly connected slots run in the order they were connected, so each entry records the
        // state after the dialog has reacted. The ping tiles are captured at the start of the
        // download to prove that they are filled by then, not just at the end.
        connect(test, &SpeedTest::phaseChanged, this, [&](Phase phase) {
            statuses << testsupport::named<xui::Text>(dialog.get(), "speedTestStatus")->text();
            colours << testsupport::named<xui::SpeedGauge>(dialog.get(), "speedGauge")->color();
            if (phase == Phase::Download)
                pingTilesAtDownload = {testsupport::named<xui::Text>(dialog.get(), "speedTestPingValue")->text(),
                                       testsupport::named<xui::Text>(dialog.get(), "speedTestPingUnit")->text(),
                                       testsupport::named<xui::Text>(dialog.get(), "speedTestJitterValue")->text(),
                                       testsupport::named<xui::Text>(dialog.get(), "speedTestJitterUnit")->text()};
        });
        // Sorts each reading's unit by the phase in force when it arrives, so a unit changed too
        // early or too late lands in the wrong list and fails the comparison below.
        connect(test, &SpeedTest::reading, this, [&] {
            (test->phase() == Phase::Ping ? pingUnits : speedUnits)
                << testsupport::named<xui::SpeedGauge>(dialog.get(), "speedGauge")->unit();
        });
        QSignalSpy finished(test, &SpeedTest::finished);

        testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->click();
        // These checks follow the click without returning to the event loop, so the buttons must
        // swap and the first phase must be announced inside the click itself.
        QVERIFY(!testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->isVisible());
        QVERIFY(testsupport::named<QPushButton>(dialog.get(), "speedTestStop")->isVisible());
        QCOMPARE(testsupport::named<QPushButton>(dialog.get(), "speedTestStop")->text(), QStringLiteral("Stop test"));
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestStatus")->text(),
                 QStringLiteral("Measuring latency\u2026"));

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kRunMs);
        // Four announcements for three measured phases: the last one marks the end of the run and
        // leaves the upload's text and colour in place. "Done" is therefore absent here and is
        // checked after finished instead.
        QCOMPARE(statuses,
                 (QStringList{QStringLiteral("Measuring latency\u2026"), QStringLiteral("Testing download\u2026"),
                              QStringLiteral("Testing upload\u2026"), QStringLiteral("Testing upload\u2026")}));
        const theme::Theme *t = theme::current();
        const QColor accent = themeColour(t->accent(theme::currentScheme()).base);
        const QColor success = themeColour(t->success);
        QCOMPARE(colours, (QList<QColor>{themeColour(t->info), accent, success, success}));
        // Without this, a run with no ping readings would pass, since the next line would compare
        // two empty lists. The speed units are guarded in the same way.
        QVERIFY(!pingUnits.isEmpty());
        QCOMPARE(pingUnits, QStringList(pingUnits.size(), QStringLiteral("ms")));
        QVERIFY(!speedUnits.isEmpty());
        QCOMPARE(speedUnits, QStringList(speedUnits.size(), QStringLiteral("Mbps")));
        // Checked before the at() calls, which must not be used on an empty list if the download
        // was not announced.
        QCOMPARE(pingTilesAtDownload.size(), 4);
        QVERIFY(pingTilesAtDownload.at(0) != kDash);
        QCOMPARE(pingTilesAtDownload.at(1), QStringLiteral("ms"));
        QVERIFY(pingTilesAtDownload.at(2) != kDash);
        QCOMPARE(pingTilesAtDownload.at(3), QStringLiteral("ms"));

        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestStatus")->text(), QStringLiteral("Done"));
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->text(), QStringLiteral("Test again"));
        QVERIFY(testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->isVisible());
        QVERIFY(!testsupport::named<QPushButton>(dialog.get(), "speedTestStop")->isVisible());
        for (const QString &tile : tiles(dialog.get()))
            QVERIFY2(tile != kDash, qPrintable(tile));
        QCOMPARE(units(dialog.get()), (QStringList{QStringLiteral("Mbps"), QStringLiteral("Mbps"), QStringLiteral("ms"),
                                                   QStringLiteral("ms")}));
        QVERIFY(testsupport::named<xui::SpeedGauge>(dialog.get(), "speedGauge")->isDone());
        QCOMPARE(testsupport::named<xui::SpeedGauge>(dialog.get(), "speedGauge")->color(), success);
        testsupport::saveGrabs(dialog.get(), QStringLiteral("speedtest-done"));
    }

    // Stop in the download phase, or any close of the dialog in the upload phase:
    // the test ends quietly and the dialog is ready again.
    void stopOrClose_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("close");
        QTest::newRow("stop during the download") << int(Phase::Download) << false;
        QTest::newRow("close during the upload") << int(Phase::Upload) << true;
    }

    void stopOrClose()
    {
        QFETCH(int, phase);
        QFETCH(bool, close);

        auto dialog = makeDialog(config());
        // Stopping is the user's choice, not an error, so this spy has to stay empty to the end.
        QSignalSpy failed(testsupport::named<net::SpeedTest>(dialog.get(), "speedTest"), &SpeedTest::failed);
        // Once the phase's transfer is under way (the next pass of the event loop).
        bool acted = false;
        // The queued connection defers the action until the code that announced the phase has
        // returned. In the download row, the ping announcement is ignored, the download one clicks
        // Stop, and the flag, set before acting, keeps any repeat from acting twice.
        connect(
            testsupport::named<net::SpeedTest>(dialog.get(), "speedTest"), &SpeedTest::phaseChanged, this,
            [&](Phase announced) {
                if (announced != Phase(phase) || acted)
                    return;
                acted = true;
                if (close)
                    dialog->reject();
                else
                    testsupport::named<QPushButton>(dialog.get(), "speedTestStop")->click();
            },
            Qt::QueuedConnection);
        testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(acted, kRunMs);
        if (close) {
            QVERIFY(!dialog->isVisible());
            // Shown again because the visibility checks in verifyReady() need a visible dialog,
            // and because reopening is when the user would notice leftovers from the interrupted
            // run.
            dialog->show();
        }
        verifyReady(dialog.get());
        // Gives late events from the cancelled transfer a chance to arrive before confirming that
        // they neither report a failure nor move the phase away from idle.
        testsupport::drainEvents();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(testsupport::named<net::SpeedTest>(dialog.get(), "speedTest")->phase(), Phase::Idle);
    }

    void unreachableServer()
    {
        // A port that nothing listens on: the first ping fails.
        QTcpServer probe;
        // Listening without naming a port makes the system pick a free one. The number must be
        // read before close(), since a closed server reports port 0.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        SpeedTest::Config c = config();
        c.host = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();

        auto dialog = makeDialog(c);
        QSignalSpy failed(testsupport::named<net::SpeedTest>(dialog.get(), "speedTest"), &SpeedTest::failed);
        testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->click();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kRunMs);
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestStatus")->text(), QStringLiteral("Test failed"));
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestServer")->text(),
                 QStringLiteral("Couldn't reach the speed test server."));
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestServer")->tone(), xui::Text::Error);
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->text(), QStringLiteral("Try again"));
        QVERIFY(testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->isVisible());
        // The failed attempt measured nothing, so tiles and gauge look as they did before the
        // start; the outcome is told by the status, the server line and the button.
        QCOMPARE(tiles(dialog.get()), QStringList(4, kDash));
        QCOMPARE(testsupport::named<xui::SpeedGauge>(dialog.get(), "speedGauge")->shownValue(), 0.0);
        testsupport::saveGrabs(dialog.get(), QStringLiteral("speedtest-failed"));

        // A reason longer than a line wraps below the gauge, whole and clear of the rest.
        const QString reason = QStringLiteral("The speed test server answered with an error that takes far more "
                                              "room than one line of this dialog has.");
        // Emitted by hand to control the wording. The dialog shows the reason it is given, so the
        // text can be compared as a whole.
        emit testsupport::named<net::SpeedTest>(dialog.get(), "speedTest")->failed(reason);
        testsupport::drainEvents();
        xui::Text *line = testsupport::named<xui::Text>(dialog.get(), "speedTestServer");
        QCOMPARE(line->text(), reason);
        // Confirms that the text really is too wide for one line. Otherwise the height check below
        // would hold without any wrapping.
        QVERIFY(line->fontMetrics().horizontalAdvance(reason) > line->width());
        QVERIFY(line->height() >= line->heightForWidth(line->width()));
        QVERIFY(testsupport::textsReadable(dialog.get()));

        // Trying again restores the caption before the new attempt's outcome.
        testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->click();
        // Read straight after the click, before the event loop can deliver the new attempt's
        // failure and replace the caption again.
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestServer")->text(), kServerCaption);
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestServer")->tone(), xui::Text::Muted);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, kRunMs);
    }

    // A language switch after a run words the outcome again; a failure's reason stays.
    void aLanguageSwitchKeepsTheOutcome_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("done") << true;
        QTest::newRow("failed") << false;
    }
    void aLanguageSwitchKeepsTheOutcome()
    {
        QFETCH(bool, reachable);
        SpeedTest::Config c = config();
        if (!reachable) {
            // The probe is local to this block, so its destructor closes the port before the
            // dialog is made, leaving an address where nothing answers.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            c.host = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        }
        auto dialog = makeDialog(c);
        QSignalSpy finished(testsupport::named<net::SpeedTest>(dialog.get(), "speedTest"), &SpeedTest::finished);
        QSignalSpy failed(testsupport::named<net::SpeedTest>(dialog.get(), "speedTest"), &SpeedTest::failed);
        testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->click();
        // Waits on the sum so that either outcome ends the wait at once. The next line then tells
        // whether it was the expected one.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size() + failed.size(), 1, kRunMs);
        QCOMPARE(finished.size(), reachable ? 1 : 0);
        // Taken before the switch, as the failed row must show exactly this text afterwards. In
        // the other row it is the plain caption and is not used.
        const QString reason = testsupport::named<xui::Text>(dialog.get(), "speedTestServer")->text();

        // The marking translator puts brackets around texts of the dialog's translation context,
        // so "Done" turns into "[Done]". A text left without brackets was not worded again after
        // the switch.
        testsupport::MarkingTranslator marking("xui::SpeedTestDialog");
        marking.install();
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestStatus")->text(),
                 reachable ? QStringLiteral("[Done]") : QStringLiteral("[Test failed]"));
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "speedTestStart")->text(),
                 reachable ? QStringLiteral("[Test again]") : QStringLiteral("[Try again]"));
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "speedTestServer")->text(),
                 reachable ? QStringLiteral("[%1]").arg(kServerCaption) : reason);
        // After a failure the units were not filled in, and wording the dialog again must leave
        // them empty instead of putting units beside dashes.
        QCOMPARE(units(dialog.get()), reachable ? (QStringList{QStringLiteral("[Mbps]"), QStringLiteral("[Mbps]"),
                                                               QStringLiteral("[ms]"), QStringLiteral("[ms]")})
                                                : QStringList(4, QString()));
    }
};

// Supplies main() with an application object and runs the class above. The generated moc file is
// included after it because a Q_OBJECT class defined in a source file needs its meta-object code
// compiled where the class is visible.
QTEST_MAIN(TestSpeedTestDialog)
#include "tst_speedtestdialog.moc"
