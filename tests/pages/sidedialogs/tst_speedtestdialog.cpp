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

using net::SpeedTest;
using Phase = net::SpeedTest::Phase;
using xui::SpeedGauge;
using xui::SpeedTestDialog;

namespace {

const QString kDash = QStringLiteral("\u2014");
const QString kServerCaption = QStringLiteral("Server: EU-Central \u00B7 Frankfurt");
constexpr int kRunMs = 60000;

QColor themeColour(const char *colour)
{
    return theme::parseColor(colour);
}

// Lets the gauge's easing run out (it stops its timer once settled).
bool settle(SpeedGauge *gauge)
{
    return QTest::qWaitFor([gauge] { return !gauge->animationTimer()->isActive(); }, 10000);
}

} // namespace

class TestSpeedTestDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    std::unique_ptr<testsupport::LocalHttpServer> m_server;
    std::unique_ptr<QWidget> m_window;

    SpeedTest::Config config() const
    {
        SpeedTest::Config c;
        c.host = m_server->url(QStringLiteral("/st")).toString();
        c.tickIntervalMs = 100;
        c.phaseMs = 500;
        c.pingGapMs = 1;
        return c;
    }

    std::unique_ptr<SpeedTestDialog> makeDialog(const SpeedTest::Config &c)
    {
        auto dialog = std::make_unique<SpeedTestDialog>(c, m_window.get());
        dialog->show();
        return dialog;
    }

    static QStringList tiles(SpeedTestDialog *d)
    {
        return {d->downloadValue()->text(), d->uploadValue()->text(), d->pingValue()->text(), d->jitterValue()->text()};
    }

    static QStringList units(SpeedTestDialog *d)
    {
        return {d->downloadUnit()->text(), d->uploadUnit()->text(), d->pingUnit()->text(), d->jitterUnit()->text()};
    }

    static void verifyReady(SpeedTestDialog *d)
    {
        QCOMPARE(d->statusLine()->text(), QStringLiteral("Ready when you are"));
        QCOMPARE(tiles(d), QStringList(4, kDash));
        QCOMPARE(units(d), QStringList(4, QString()));
        QCOMPARE(d->serverLine()->text(), kServerCaption);
        QCOMPARE(d->serverLine()->tone(), xui::Text::Muted);
        QCOMPARE(d->startButton()->text(), QStringLiteral("Start test"));
        QVERIFY(d->startButton()->isVisible());
        QVERIFY(!d->stopButton()->isVisible());
        QCOMPARE(d->gauge()->shownValue(), 0.0);
        QCOMPARE(d->gauge()->shownFraction(), 0.0);
        QVERIFY(!d->gauge()->isDone());
        QCOMPARE(d->test()->phase(), Phase::Idle);
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        qRegisterMetaType<net::SpeedTest::Phase>();
        qRegisterMetaType<net::SpeedTest::Result>();
    }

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
        m_window.reset();
        m_server.reset();
        testsupport::drainEvents();
    }

    void gaugeGeometry()
    {
        SpeedGauge gauge;
        QCOMPARE(gauge.sizeHint(), QSize(224, 224));
        gauge.resize(224, 220);
        QCOMPARE(gauge.arcRect(), QRectF(15, 13, 194, 194));
        QCOMPARE(gauge.numberText(), kDash);
        QVERIFY(!gauge.unitShown());
    }

    // What the gauge settles on for one reading of one phase.
    void gaugeReadings_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("unitShown");

        QTest::newRow("ping 250 ms fills the arc")
            << int(Phase::Ping) << 250.0 << QStringLiteral("250") << QStringLiteral("ms") << 1.0 << true;
        QTest::newRow("ping 50 ms") << int(Phase::Ping) << 50.0 << QStringLiteral("50.0") << QStringLiteral("ms")
                                    << 0.25 << true;
        QTest::newRow("download 1200 Mbps fills the arc")
            << int(Phase::Download) << 1200.0 << QStringLiteral("1200") << QStringLiteral("Mbps") << 1.0 << true;
        QTest::newRow("download 95.43") << int(Phase::Download) << 95.43 << QStringLiteral("95.4")
                                        << QStringLiteral("Mbps") << 0.09543 << true;
        QTest::newRow("download 123.6") << int(Phase::Download) << 123.6 << QStringLiteral("124")
                                        << QStringLiteral("Mbps") << 0.1236 << true;
        QTest::newRow("upload 99.94") << int(Phase::Upload) << 99.94 << QStringLiteral("99.9") << QStringLiteral("Mbps")
                                      << 0.09994 << true;
        QTest::newRow("upload 100") << int(Phase::Upload) << 100.0 << QStringLiteral("100") << QStringLiteral("Mbps")
                                    << 0.1 << true;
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
        SpeedGauge *gauge = dialog->gauge();
        emit dialog->test()->phaseChanged(Phase(phase));
        emit dialog->test()->reading(value);
        QVERIFY(gauge->animationTimer()->isActive());
        QVERIFY(settle(gauge));
        QCOMPARE(gauge->shownValue(), value);
        QCOMPARE(gauge->numberText(), number);
        QCOMPARE(gauge->unit(), unit);
        QVERIFY(qAbs(gauge->shownFraction() - fraction) < 1e-9);
        QCOMPARE(gauge->unitShown(), unitShown);
        if (QByteArray(QTest::currentDataTag()) == "download 95.43")
            testsupport::saveGrabs(dialog.get(), QStringLiteral("speedtest-reading"));

        // A phase change starts its arc from zero, without easing back.
        emit dialog->test()->phaseChanged(Phase::Upload);
        QVERIFY(!gauge->animationTimer()->isActive());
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
        theme::applyTheme(themeId);
        auto dialog = makeDialog(config());
        testsupport::drainEvents();
        SpeedGauge *gauge = dialog->gauge();
        const QImage picture = dialog->grab().toImage();
        const QRectF arc = gauge->arcRect();
        const QPoint origin = gauge->mapTo(dialog.get(), QPoint());
        // The top of the arc, on the track, and a point inside the ring just below it.
        const QColor track = picture.pixelColor(origin + QPoint(int(arc.center().x()), int(arc.top())));
        const QColor behind = picture.pixelColor(origin + QPoint(int(arc.center().x()), int(arc.top()) + 24));
        const double ratio = testsupport::contrastRatio(track, behind);
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY2(ratio >= 1.1, qPrintable(QStringLiteral("%1 on %2: %3").arg(track.name(), behind.name()).arg(ratio)));
    }

    void gaugeDoneHidesTheNumber()
    {
        SpeedGauge gauge;
        gauge.resize(224, 220);
        gauge.setReading(QStringLiteral("Mbps"), 80, 0.08);
        const QColor green(Qt::green);
        gauge.showDone(green);
        QVERIFY(!gauge.animationTimer()->isActive());
        QVERIFY(gauge.isDone());
        QVERIFY(!gauge.unitShown());
        QCOMPARE(gauge.color(), green);
        // A reading after the done state eases again from what was shown before.
        gauge.setReading(QStringLiteral("ms"), 20, 0.1);
        QVERIFY(!gauge.isDone());
        QVERIFY(gauge.animationTimer()->isActive());
        gauge.reset();
        QVERIFY(!gauge.animationTimer()->isActive());
        QCOMPARE(gauge.shownValue(), 0.0);
    }

    // The tiles' figures as each phase completes.
    void tileFigures_data()
    {
        QTest::addColumn<double>("ping");
        QTest::addColumn<double>("jitter");
        QTest::addColumn<double>("download");
        QTest::addColumn<QStringList>("expected"); // download, upload, ping, jitter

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
        emit dialog->test()->phaseCompleted(Phase::Ping, result);
        emit dialog->test()->phaseCompleted(Phase::Download, result);
        emit dialog->test()->progress(0.5); // changes nothing on screen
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
        SpeedTest *test = dialog->test();
        QStringList statuses;
        QList<QColor> colours;
        QStringList pingTilesAtDownload;
        QStringList pingUnits;
        QStringList speedUnits;
        connect(test, &SpeedTest::phaseChanged, this, [&](Phase phase) {
            statuses << dialog->statusLine()->text();
            colours << dialog->gauge()->color();
            if (phase == Phase::Download)
                pingTilesAtDownload = {dialog->pingValue()->text(), dialog->pingUnit()->text(),
                                       dialog->jitterValue()->text(), dialog->jitterUnit()->text()};
        });
        connect(test, &SpeedTest::reading, this,
                [&] { (test->phase() == Phase::Ping ? pingUnits : speedUnits) << dialog->gauge()->unit(); });
        QSignalSpy finished(test, &SpeedTest::finished);

        dialog->startButton()->click();
        QVERIFY(!dialog->startButton()->isVisible());
        QVERIFY(dialog->stopButton()->isVisible());
        QCOMPARE(dialog->stopButton()->text(), QStringLiteral("Stop test"));
        QCOMPARE(dialog->statusLine()->text(), QStringLiteral("Measuring latency\u2026"));

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kRunMs);
        QCOMPARE(statuses,
                 (QStringList{QStringLiteral("Measuring latency\u2026"), QStringLiteral("Testing download\u2026"),
                              QStringLiteral("Testing upload\u2026"), QStringLiteral("Testing upload\u2026")}));
        const theme::Theme *t = theme::current();
        const QColor accent = themeColour(t->accent(theme::currentScheme()).base);
        const QColor success = themeColour(t->success);
        QCOMPARE(colours, (QList<QColor>{themeColour(t->info), accent, success, success}));
        QVERIFY(!pingUnits.isEmpty());
        QCOMPARE(pingUnits, QStringList(pingUnits.size(), QStringLiteral("ms")));
        QVERIFY(!speedUnits.isEmpty());
        QCOMPARE(speedUnits, QStringList(speedUnits.size(), QStringLiteral("Mbps")));
        QCOMPARE(pingTilesAtDownload.size(), 4);
        QVERIFY(pingTilesAtDownload.at(0) != kDash);
        QCOMPARE(pingTilesAtDownload.at(1), QStringLiteral("ms"));
        QVERIFY(pingTilesAtDownload.at(2) != kDash);
        QCOMPARE(pingTilesAtDownload.at(3), QStringLiteral("ms"));

        QCOMPARE(dialog->statusLine()->text(), QStringLiteral("Done"));
        QCOMPARE(dialog->startButton()->text(), QStringLiteral("Test again"));
        QVERIFY(dialog->startButton()->isVisible());
        QVERIFY(!dialog->stopButton()->isVisible());
        for (const QString &tile : tiles(dialog.get()))
            QVERIFY2(tile != kDash, qPrintable(tile));
        QCOMPARE(units(dialog.get()), (QStringList{QStringLiteral("Mbps"), QStringLiteral("Mbps"), QStringLiteral("ms"),
                                                   QStringLiteral("ms")}));
        QVERIFY(dialog->gauge()->isDone());
        QCOMPARE(dialog->gauge()->color(), success);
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
        QSignalSpy failed(dialog->test(), &SpeedTest::failed);
        // Once the phase's transfer is under way (the next pass of the event loop).
        bool acted = false;
        connect(
            dialog->test(), &SpeedTest::phaseChanged, this,
            [&](Phase announced) {
                if (announced != Phase(phase) || acted)
                    return;
                acted = true;
                if (close)
                    dialog->reject();
                else
                    dialog->stopButton()->click();
            },
            Qt::QueuedConnection);
        dialog->startButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(acted, kRunMs);
        if (close) {
            QVERIFY(!dialog->isVisible());
            dialog->show();
        }
        verifyReady(dialog.get());
        testsupport::drainEvents();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(dialog->test()->phase(), Phase::Idle);
    }

    void unreachableServer()
    {
        // A port that nothing listens on: the first ping fails.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        SpeedTest::Config c = config();
        c.host = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();

        auto dialog = makeDialog(c);
        QSignalSpy failed(dialog->test(), &SpeedTest::failed);
        dialog->startButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kRunMs);
        QCOMPARE(dialog->statusLine()->text(), QStringLiteral("Test failed"));
        QCOMPARE(dialog->serverLine()->text(), QStringLiteral("Couldn't reach the speed test server."));
        QCOMPARE(dialog->serverLine()->tone(), xui::Text::Error);
        QCOMPARE(dialog->startButton()->text(), QStringLiteral("Try again"));
        QVERIFY(dialog->startButton()->isVisible());
        QCOMPARE(tiles(dialog.get()), QStringList(4, kDash));
        QCOMPARE(dialog->gauge()->shownValue(), 0.0);
        testsupport::saveGrabs(dialog.get(), QStringLiteral("speedtest-failed"));

        // A reason longer than a line wraps below the gauge, whole and clear of the rest.
        const QString reason = QStringLiteral("The speed test server answered with an error that takes far more "
                                              "room than one line of this dialog has.");
        emit dialog->test()->failed(reason);
        testsupport::drainEvents();
        xui::Text *line = dialog->serverLine();
        QCOMPARE(line->text(), reason);
        QVERIFY(line->fontMetrics().horizontalAdvance(reason) > line->width());
        QVERIFY(line->height() >= line->heightForWidth(line->width()));
        QVERIFY(testsupport::textsReadable(dialog.get()));

        // Trying again restores the caption before the new attempt's outcome.
        dialog->startButton()->click();
        QCOMPARE(dialog->serverLine()->text(), kServerCaption);
        QCOMPARE(dialog->serverLine()->tone(), xui::Text::Muted);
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
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            c.host = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        }
        auto dialog = makeDialog(c);
        QSignalSpy finished(dialog->test(), &SpeedTest::finished);
        QSignalSpy failed(dialog->test(), &SpeedTest::failed);
        dialog->startButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size() + failed.size(), 1, kRunMs);
        QCOMPARE(finished.size(), reachable ? 1 : 0);
        const QString reason = dialog->serverLine()->text();

        testsupport::MarkingTranslator marking("xui::SpeedTestDialog");
        marking.install();
        QCOMPARE(dialog->statusLine()->text(), reachable ? QStringLiteral("[Done]") : QStringLiteral("[Test failed]"));
        QCOMPARE(dialog->startButton()->text(),
                 reachable ? QStringLiteral("[Test again]") : QStringLiteral("[Try again]"));
        QCOMPARE(dialog->serverLine()->text(), reachable ? QStringLiteral("[%1]").arg(kServerCaption) : reason);
        QCOMPARE(units(dialog.get()), reachable ? (QStringList{QStringLiteral("[Mbps]"), QStringLiteral("[Mbps]"),
                                                               QStringLiteral("[ms]"), QStringLiteral("[ms]")})
                                                : QStringList(4, QString()));
    }
};

QTEST_MAIN(TestSpeedTestDialog)
#include "tst_speedtestdialog.moc"
