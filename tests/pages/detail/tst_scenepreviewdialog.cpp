// The scene preview: the scene-count menu, the sheet's layout and status, the
// cells' clicks, a close that never waits for FFmpeg, and a 60 s clip served on
// 127.0.0.1 whose chosen scene starts playback on the real engine near its time.
// Runs under Xvfb for the real player.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <memory>

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "media/scenesheetworker.h"
#include "media/workerthreads.h"
#include "pages/detail/marqueeline.h"
#include "pages/detail/scenecell.h"
#include "pages/detail/scenecountmenu.h"
#include "pages/detail/scenepreviewdialog.h"
#include "player/engine/ivideoengine.h"
#include "player/silentoutputs.h"
#include "player/ui/core/player.h"
#include "support/clipmaker.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/heldwatchdogs.h"
#include "support/layeranswers.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/layerhost.h"
#include "xui/text.h"

using xui::SceneCell;
using xui::SceneCountMenu;
using xui::ScenePreviewDialog;

namespace {

// A worker that takes no frames: the test reports them itself, or it stays
// stuck, paying no heed to its cancel flag, until the test lets it go.
class DoubleWorker : public media::SceneSheetWorker {
public:
    // Without a release flag run() returns at once, which suits tests that emit the worker's
    // signals themselves. With one, the worker blocks until the flag turns true.
    DoubleWorker(const QString &url, int count, int maxWidth, std::shared_ptr<std::atomic_bool> release = {})
        : media::SceneSheetWorker(url, count, maxWidth)
        , m_release(std::move(release))
    {
    }
    // Nothing is emitted here, not even finished(), so a report seen by a dialog with this worker
    // was sent by the test. The short sleep keeps a stuck worker from using up a processor core.
    void run() override
    {
        while (m_release && !m_release->load())
            QThread::msleep(5);
    }

private:
    // Shared between the test and the worker, because the worker can outlive the dialog and still
    // reads the flag from its own thread. Atomic for the same reason.
    std::shared_ptr<std::atomic_bool> m_release;
};

// A worker that reports one frame and ends at once after a little work, a
// different amount each round, so that a close meets it at every step of its
// ending: sending, quitting its thread, deleting itself.
class QuickSceneWorker : public media::SceneSheetWorker {
public:
    QuickSceneWorker(const QString &url, int count, int maxWidth, int work)
        : media::SceneSheetWorker(url, count, maxWidth)
        , m_work(work)
    {
    }
    // Sends one frame at 1000 ms and then the totals, one captured of one. The frame has to go
    // first, so that the end of the capture follows its only report.
    void run() override
    {
        // Volatile keeps the compiler from removing the loop, whose only use is the time it takes.
        // The largest amount used here, 9750 steps, sums to 47526375, well inside an int.
        volatile int sum = 0;
        for (int i = 0; i < m_work; ++i)
            sum = sum + i;
        QImage image(16, 9, QImage::Format_RGBA8888);
        image.fill(Qt::green);
        emit frameReady(0, 1000, image);
        emit finished(1, 1);
    }

private:
    const int m_work;
};

// Gives a dialog workers that do no work. When made is set, the factory writes the new worker
// there, so the test can emit signals on it; the pointed-to guard must outlive the factory's use.
// A second dialog with the same guard overwrites it, and the guard turns null once its worker is
// deleted.
ScenePreviewDialog::WorkerFactory idleWorkers(QPointer<media::SceneSheetWorker> *made = nullptr)
{
    return [made](const QString &url, int count, int maxWidth) {
        auto *worker = new DoubleWorker(url, count, maxWidth);
        if (made)
            *made = worker;
        return worker;
    };
}

QImage frame(Qt::GlobalColor colour)
{
    QImage image(480, 270, QImage::Format_RGBA8888);
    image.fill(colour);
    return image;
}

// Sends a release alone, with no press before it, so a cell's choice is tested on the release
// event itself. The position may lie outside the target, which a real click helper would not fit
// as well. sendEvent delivers at once, so the result can be checked right after the call.
void release(QWidget *target, const QPoint &pos, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A file that can't be opened gives the same empty array as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs the dialog against three kinds of worker: idle ones driven by the test, ones that get stuck
// or end quickly, and finally the real one reading a served clip. The tests share one window as
// parent and one local server, both set up once, while each test creates its own dialogs and
// workers.
class TestScenePreviewDialog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these two by name: initTestCase runs once before all tests, cleanup after each
    // test and each of its data rows.
    void initTestCase();
    void cleanup();

    void sheetFollowsTheCount_data();
    void sheetFollowsTheCount();
    void statusCountsTheReports();
    void onlyALeftClickOnAFrameChooses_data();
    void onlyALeftClickOnAFrameChooses();
    void choosingACellEndsTheDialog();
    void timeText_data();
    void timeText();
    void closeNeverWaitsForTheWorker();
    void closeAsTheWorkerFinishes();
    void countMenuPlacesItselfAboveTheButton_data();
    void countMenuPlacesItselfAboveTheButton();
    void countMenuCallsBackAfterClosing();
    void servedClipAndChosenScenePlaysThere_data();
    void servedClipAndChosenScenePlaysThere();

private:
    // Members are destroyed in reverse order, so the window and its children go first, then the
    // server, and the environment last.
    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;
    std::unique_ptr<QWidget> m_window;
};

void TestScenePreviewDialog::initTestCase()
{
    // The outputs, animations and theme are set before any window or player exists, so what is
    // created later starts with them.
    useSilentOutputs(VideoOutput::Widget);
    xui::setAnimationsInstant(true);
    theme::applyTheme(QStringLiteral("light"));
    QString error;
    // The clip lasts 60 s at 25 frames a second. A group size of 25 puts a key frame at least once
    // a second, so a seek has a starting point close to any scene. The faststart flag moves the
    // index to the front, where a reader over HTTP meets it without fetching the end first.
    const QString clip = testsupport::makeClip(
        m_env.path(QStringLiteral("clips")), QStringLiteral("sixty.mp4"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=size=320x180:rate=25:duration=60"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
         QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
         QStringLiteral("-movflags"), QStringLiteral("+faststart")},
        &error);
    QVERIFY2(!clip.isEmpty(), qPrintable(error));
    // The clip is kept in memory and captured by the route, so requests are answered without
    // touching the file again. Replies are made from the request's range, which lets a reader jump
    // within the clip.
    const QByteArray bytes = readFile(clip);
    QVERIFY(m_server.listen());
    m_server.route("GET", QStringLiteral("/movie/u/p/60.mp4"), [bytes](const testsupport::HttpRequest &request) {
        return testsupport::HttpResponse::ranged(request, bytes, "video/mp4");
    });
    // Under Xvfb there is no window manager to make the window active.
    m_window = std::make_unique<QWidget>();
    m_window->resize(1200, 900);
    // No delete is needed: the window is the parent and takes the host down with it.
    new xui::LayerHost(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Handles events that a row left behind, so they don't run in the middle of the next one.
void TestScenePreviewDialog::cleanup()
{
    testsupport::drainEvents();
}

// Up to 16 cells stand in 4 columns, from 17 on in 6, and a count below one becomes one. Sizes
// follow from 8 pixel gaps: 4 * 208 + 3 * 8 + 40 = 896 wide, 6 * 148 + 5 * 8 + 40 = 968. Heights
// count started rows, so 17 cells make three: 3 * 83 + 2 * 8 = 265.
void TestScenePreviewDialog::sheetFollowsTheCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("scrollHeight");

    QTest::newRow("below one") << -3 << 1 << 4 << QSize(208, 117) << 896 << 117;
    QTest::newRow("8") << 8 << 8 << 4 << QSize(208, 117) << 896 << 242;
    QTest::newRow("16") << 16 << 16 << 4 << QSize(208, 117) << 896 << 492;
    QTest::newRow("17") << 17 << 17 << 6 << QSize(148, 83) << 968 << 265;
    QTest::newRow("24") << 24 << 24 << 6 << QSize(148, 83) << 968 << 356;
    QTest::newRow("36") << 36 << 36 << 6 << QSize(148, 83) << 968 << 538;
}

void TestScenePreviewDialog::sheetFollowsTheCount()
{
    QFETCH(int, count);
    QFETCH(int, cells);
    QFETCH(int, columns);
    QFETCH(QSize, cell);
    QFETCH(int, width);
    QFETCH(int, scrollHeight);
    ScenePreviewDialog dialog(QStringLiteral("http://127.0.0.1:1/movie/1.mp4"), QStringLiteral("Alpha"), count,
                              idleWorkers(), m_window.get());
    QCOMPARE(dialog.cells().size(), cells);
    QCOMPARE(dialog.columns(), columns);
    QCOMPARE(dialog.cells().first()->size(), cell);
    // Minimum and maximum are equal, so the width is fixed and a layout can't stretch the sheet.
    QCOMPARE(dialog.minimumWidth(), width);
    QCOMPARE(dialog.maximumWidth(), width);
    QCOMPARE(testsupport::named<QScrollArea>(&dialog, "ScenePreviewScroll")->minimumHeight(), scrollHeight);
    // The total shown is the number of cells, not the count asked for: -3 gives "Capturing 0 / 1".
    QCOMPARE(testsupport::named<xui::Text>(&dialog, "ScenePreviewStatus")->text(),
             QStringLiteral("Capturing 0 / %1").arg(cells));
    QVERIFY(testsupport::named<xui::MarqueeLine>(&dialog, "ScenePreviewMarquee")->isRunning());
}

void TestScenePreviewDialog::statusCountsTheReports()
{
    QPointer<media::SceneSheetWorker> worker;
    QPointer<ScenePreviewDialog> dialog =
        new ScenePreviewDialog(QStringLiteral("http://127.0.0.1:1/movie/1.mp4"), QStringLiteral("<i>Alpha</i>"), 8,
                               idleWorkers(&worker), m_window.get());
    dialog->show();
    // The factory has already run inside the constructor, so there is a worker to emit on.
    QVERIFY(worker);
    // The title comes from outside and is shown in this label. As plain text its tags stay visible
    // characters, which the later comparison with "<i>Alpha</i>" relies on.
    QCOMPARE(testsupport::named<xui::Text>(dialog, "ScenePreviewStatus")->textFormat(), Qt::PlainText);
    emit worker->frameReady(0, 0, frame(Qt::red));
    emit worker->frameFailed(1, 450000);
    emit worker->frameReady(99, 5000, frame(Qt::green)); // counted, no cell changes
    // All three reports count: a frame, a failure and an index beyond the eight cells. The wait
    // allows for reports that arrive through the event loop, since the worker belongs to another
    // thread.
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::named<xui::Text>(dialog, "ScenePreviewStatus")->text(),
                              QStringLiteral("Capturing 3 / 8"), testsupport::workWaitMs());
    QVERIFY(dialog->cells().at(0)->hasFrame());
    QCOMPARE(dialog->cells().at(0)->timeText(), QStringLiteral("00:00:00"));
    QCOMPARE(dialog->cells().at(0)->toolTip(), QStringLiteral("Play from 00:00:00"));
    QVERIFY(dialog->cells().at(1)->isFailed());
    // A failed cell still shows its time: 450000 ms are 450 s, or 7 min 30 s.
    QCOMPARE(dialog->cells().at(1)->timeText(), QStringLiteral("00:07:30"));
    testsupport::saveGrabs(dialog, QStringLiteral("capturing"));

    // Finishing early still ends the capture; with a frame the title shows.
    emit worker->finished(2, 8);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::named<xui::Text>(dialog, "ScenePreviewStatus")->text(),
                              QStringLiteral("<i>Alpha</i>"), testsupport::workWaitMs());
    QVERIFY(!testsupport::named<xui::MarqueeLine>(dialog, "ScenePreviewMarquee")->isRunning());
    QVERIFY(testsupport::named<xui::MarqueeLine>(dialog, "ScenePreviewMarquee")->isHidden());
    // Only three reports came in, yet the count ends at 8, the total given with finished().
    QCOMPARE(dialog->scenesDone(), 8);
    dialog->reject();
    delete dialog.data();

    // Without any frame: the failure sentence.
    dialog = new ScenePreviewDialog(QStringLiteral("http://127.0.0.1:1/movie/1.mp4"), QString(), 4,
                                    idleWorkers(&worker), m_window.get());
    emit worker->finished(0, 4);
    // What decides is the captured number, here 0 of 4. The title is empty, so the sentence can't
    // be confused with it.
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::named<xui::Text>(dialog, "ScenePreviewStatus")->text(),
                              QStringLiteral("Could not load a preview for this title."), testsupport::workWaitMs());
    delete dialog.data();
}

// With eight scenes a cell measures 208 by 117, so (50, 50) lies inside and (300, 50) beyond its
// right edge. A chosen value of -1 stands for no position.
void TestScenePreviewDialog::onlyALeftClickOnAFrameChooses_data()
{
    QTest::addColumn<int>("cell"); // 0 with a frame, 1 failed, 2 waiting
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<qint64>("chosen");

    QTest::newRow("left on a frame") << 0 << int(Qt::LeftButton) << QPoint(50, 50) << qint64(754300);
    QTest::newRow("right on a frame") << 0 << int(Qt::RightButton) << QPoint(50, 50) << qint64(-1);
    QTest::newRow("released outside") << 0 << int(Qt::LeftButton) << QPoint(300, 50) << qint64(-1);
    QTest::newRow("failed cell") << 1 << int(Qt::LeftButton) << QPoint(50, 50) << qint64(-1);
    QTest::newRow("waiting cell") << 2 << int(Qt::LeftButton) << QPoint(50, 50) << qint64(-1);
}

void TestScenePreviewDialog::onlyALeftClickOnAFrameChooses()
{
    QFETCH(int, cell);
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(qint64, chosen);
    QPointer<media::SceneSheetWorker> worker;
    ScenePreviewDialog dialog(QStringLiteral("http://127.0.0.1:1/movie/1.mp4"), QStringLiteral("Alpha"), 8,
                              idleWorkers(&worker), m_window.get());
    emit worker->frameReady(0, 754300, frame(Qt::blue));
    emit worker->frameFailed(1, 1000);
    // Both reports must have landed before the release; otherwise cell 1 would still be waiting,
    // and the row for a failed cell would test the wrong state.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.scenesDone(), 2, testsupport::workWaitMs());
    QSignalSpy finished(&dialog, &xui::LayerWidget::finished);
    release(dialog.cells().at(cell), releaseAt, Qt::MouseButton(button));
    QCOMPARE(dialog.selectedPositionMs(), chosen);
    // The dialog must finish exactly once for a choice and not at all for a click that chooses
    // nothing.
    QCOMPARE(finished.size(), chosen >= 0 ? 1 : 0);
}

void TestScenePreviewDialog::choosingACellEndsTheDialog()
{
    QPointer<media::SceneSheetWorker> worker;
    QPointer<ScenePreviewDialog> dialog =
        new ScenePreviewDialog(QStringLiteral("http://127.0.0.1:1/movie/1.mp4"), QStringLiteral("Alpha"), 8,
                               idleWorkers(&worker), m_window.get());
    testsupport::LayerAnswers answers;
    // The answer is set up before exec(), which blocks until the dialog closes, and runs while
    // exec() is waiting. Its captures by reference hold because these locals live past that call.
    answers.next().run([&](QWidget *) {
        emit worker->frameReady(3, 3725000, frame(Qt::red));
        // The click has to wait for the frame, since a cell without one ignores it.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->cells().at(3)->hasFrame(), testsupport::workWaitMs());
        QTest::mouseClick(dialog->cells().at(3), Qt::LeftButton);
    });
    QCOMPARE(dialog->exec(), 1);
    QCOMPARE(dialog->selectedPositionMs(), qint64(3725000));
    QVERIFY(!dialog->worker()); // let go on close
    delete dialog.data();

    // Any other close gives 0 and no position.
    dialog = new ScenePreviewDialog(QStringLiteral("http://127.0.0.1:1/movie/1.mp4"), QStringLiteral("Alpha"), 8,
                                    idleWorkers(), m_window.get());
    answers.next().clickScrim();
    QCOMPARE(dialog->exec(), 0);
    QCOMPARE(dialog->selectedPositionMs(), qint64(-1));
    delete dialog.data();
}

// Milliseconds are cut off: 425999 ms is 425 s, so 7 min 5 s, not 6. Hours take two digits at
// least and grow beyond that instead of wrapping at a day.
void TestScenePreviewDialog::timeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("7 min 5 s") << qint64(425999) << "00:07:05";
    QTest::newRow("1 h 2 min 5 s") << qint64(3725000) << "01:02:05";
    QTest::newRow("100 h") << qint64(360000000) << "100:00:00";
}

void TestScenePreviewDialog::timeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(SceneCell::timeTextFor(ms), text);
}

// Closes the dialog while its worker is blocked in run(). If closing joined the thread, exec() or
// the delete would hang here, as the flag is set only afterwards.
void TestScenePreviewDialog::closeNeverWaitsForTheWorker()
{
    // False holds the worker and true lets it go, which is the reverse of what the variable's name
    // suggests.
    auto stuck = std::make_shared<std::atomic_bool>(false);
    QPointer<media::SceneSheetWorker> worker;
    QPointer<ScenePreviewDialog> dialog = new ScenePreviewDialog(
        QStringLiteral("http://127.0.0.1:1/movie/1.mp4"), QStringLiteral("Alpha"), 8,
        [&worker, stuck](const QString &url, int count, int maxWidth) {
            auto *double_ = new DoubleWorker(url, count, maxWidth, stuck);
            worker = double_;
            return double_;
        },
        m_window.get());
    // The guard is taken before the close, because the dialog gives up its worker then. It turns
    // null when the thread object is deleted, without keeping it alive.
    QPointer<QThread> thread = qobject_cast<QThread *>(dialog->workerThread());
    QVERIFY(worker && thread);
    QVERIFY(!worker->protocolWhitelist().isEmpty());
    testsupport::LayerAnswers answers;
    answers.reject();
    QCOMPARE(dialog->exec(), 0);
    delete dialog.data();
    QVERIFY(worker && thread); // still stuck, let go
    stuck->store(true);
    // Once run() returns, both the worker and its thread must disappear with no dialog left to
    // delete them.
    QTRY_VERIFY_WITH_TIMEOUT(!worker && !thread, testsupport::workWaitMs());
}

// Closing while the worker ends, a few hundred times: the dialog never touches the
// worker that deletes itself on its own thread (the sanitizers' builds see any such
// touch), drops what a let-go worker still sends, and every thread ends and goes.
void TestScenePreviewDialog::closeAsTheWorkerFinishes()
{
    QList<QPointer<QThread>> threads;
    // The work takes 40 lengths, from 0 to 9750 steps, and then starts over. As 40 is even, odd
    // rounds get 250, 750 and so on up to 9750, and even rounds 0, 500 up to 9500. Changing either
    // modulus alters which lengths meet the draining branch below.
    for (int round = 0; round < 300; ++round) {
        auto *dialog = new ScenePreviewDialog(
            QStringLiteral("http://127.0.0.1:1/movie/1.mp4"), QStringLiteral("Alpha"), 1,
            [round](const QString &url, int count, int maxWidth) {
                return new QuickSceneWorker(url, count, maxWidth, (round % 40) * 250);
            },
            m_window.get());
        // Must be read before reject(), after which the dialog has no worker any more.
        threads << qobject_cast<QThread *>(dialog->workerThread());
        dialog->reject();
        QVERIFY(!dialog->worker());
        // Every other round the closed dialog stays a while, so that what its
        // let-go worker sends reaches it.
        if (round % 2 == 1)
            testsupport::drainEvents();
        // Zero even after draining: a report that arrives after the close may neither raise the
        // count nor fill the cell.
        QCOMPARE(dialog->scenesDone(), 0);
        QVERIFY(!dialog->cells().at(0)->hasFrame());
        delete dialog;
    }
    // Each guard turns null when its thread object is deleted, so this waits until all 300 are
    // gone. The guards don't own the threads, so nothing here ends them early.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(threads.cbegin(), threads.cend(), [](const QPointer<QThread> &t) { return t.isNull(); }),
        testsupport::workWaitMs());
    QTRY_COMPARE_WITH_TIMEOUT(media::WorkerThreads::running(), 0, testsupport::workWaitMs());
}

// The anchor is 36 wide, so at x = 0 its centre is 18 and a menu wider than 36 would start left of
// the screen. At y = 0 there is no room above. In both cases the menu moves to the edge of the
// available area.
void TestScenePreviewDialog::countMenuPlacesItselfAboveTheButton_data()
{
    QTest::addColumn<QPoint>("button"); // the anchor's place in the window
    QTest::addColumn<bool>("clampedLeft");
    QTest::addColumn<bool>("clampedTop");
    QTest::newRow("room above") << QPoint(500, 600) << false << false;
    QTest::newRow("at the left edge") << QPoint(0, 600) << true << false;
    QTest::newRow("at the top") << QPoint(500, 0) << false << true;
}

void TestScenePreviewDialog::countMenuPlacesItselfAboveTheButton()
{
    QFETCH(QPoint, button);
    QFETCH(bool, clampedLeft);
    QFETCH(bool, clampedTop);
    m_window->move(0, 0);
    auto *anchor = new QWidget(m_window.get());
    anchor->setGeometry(QRect(button, QSize(36, 36)));
    anchor->show();
    QPointer<SceneCountMenu> menu = SceneCountMenu::popupAbove(anchor, [](int) {});
    QVERIFY(menu);
    const QRect available = anchor->screen()->availableGeometry();
    // (18, 0) is the middle of the anchor's top edge. The menu is centred on it and ends 4 pixels
    // above: with the edge's middle at (518, 600), a menu of 100 by 150 would stand at (468, 446).
    const QPoint top = anchor->mapToGlobal(QPoint(18, 0));
    const QPoint expected(clampedLeft ? available.left() : top.x() - menu->width() / 2,
                          clampedTop ? available.top() : top.y() - menu->height() - 4);
    QCOMPARE(menu->pos(), expected);
    if (!clampedLeft && !clampedTop)
        testsupport::saveGrabs(menu, QStringLiteral("count-menu"));
    menu->close();
    delete anchor;
}

void TestScenePreviewDialog::countMenuCallsBackAfterClosing()
{
    auto *anchor = new QWidget(m_window.get());
    anchor->setGeometry(500, 600, 36, 36);
    anchor->show();
    QList<int> chosen;
    // The callback captures the guard by reference, as it gets its value only when popupAbove
    // returns. A failed check returns from the callback before the append, so the list would stay
    // empty and the wait below would fail too.
    QPointer<SceneCountMenu> menu = SceneCountMenu::popupAbove(anchor, [&chosen, &menu](int count) {
        QVERIFY(!menu); // the menu is gone first
        chosen << count;
    });
    const QList<QPushButton *> items = menu->findChildren<QPushButton *>();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(1)->property("sceneCount").toInt(), 16);
    QTest::mouseClick(items.at(1), Qt::LeftButton);
    // The click itself must not call back; the choice arrives later, through the event loop.
    QVERIFY(chosen.isEmpty());
    QTRY_COMPARE(chosen, QList<int>{16});
    // A further round of events would reveal a second call for the same click.
    testsupport::drainEvents();
    QCOMPARE(chosen, QList<int>{16});

    // The page (here the anchor) closed before the delayed call: never called.
    menu = SceneCountMenu::popupAbove(anchor, [&chosen](int count) { chosen << count; });
    QTest::mouseClick(menu->findChildren<QPushButton *>().at(3), Qt::LeftButton);
    // Deleted right after the click, before events are handled, so the pending callback meets an
    // anchor that is gone. The list must then still hold the single 16.
    delete anchor;
    testsupport::drainEvents();
    QCOMPARE(chosen, QList<int>{16});

    // An empty callback just closes the menu.
    menu = new SceneCountMenu(m_window.get(), {});
    // This menu is built directly and not through popupAbove, so the test asks for deletion on
    // close itself. Only then does the null guard at the end show that the menu closed.
    menu->setAttribute(Qt::WA_DeleteOnClose, true);
    menu->show();
    QTest::mouseClick(menu->findChildren<QPushButton *>().at(0), Qt::LeftButton);
    testsupport::drainEvents();
    QVERIFY(!menu);
}

// The chosen scene must lie in its share of the minute, give or take a second. Scene 5 of 8 covers
// 37500 to 45000 ms, so 36500 up to 46000 passes; scene 20 of 36 covers 33333 to 35000 ms, so
// 32333 up to 36000.
void TestScenePreviewDialog::servedClipAndChosenScenePlaysThere_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("choose");
    QTest::newRow("8 scenes") << 8 << 5;
    QTest::newRow("36 scenes") << 36 << 20;
}

void TestScenePreviewDialog::servedClipAndChosenScenePlaysThere()
{
    QFETCH(int, count);
    QFETCH(int, choose);
    const QString url = m_server.url(QStringLiteral("/movie/u/p/60.mp4")).toString();
    // No factory is passed, so the dialog uses its own worker, which reads the clip from the local
    // server.
    QPointer<ScenePreviewDialog> dialog = new ScenePreviewDialog(url, QStringLiteral("Sixty"), count, m_window.get());
    testsupport::LayerAnswers answers;
    qint64 expected = -1;
    answers.next().run([&](QWidget *) {
        QTRY_VERIFY_WITH_TIMEOUT(dialog->scenesDone() >= count, testsupport::workWaitMs());
        // The wait above counts failures as well, so this line makes sure that each scene really
        // gave a frame.
        QCOMPARE(dialog->scenesCaptured(), count);
        QCOMPARE(testsupport::named<xui::Text>(dialog, "ScenePreviewStatus")->text(), QStringLiteral("Sixty"));
        testsupport::saveGrabs(dialog, QStringLiteral("sheet-%1").arg(count));
        SceneCell *cell = dialog->cells().at(choose);
        // Read before the click, while the dialog is open; the position returned after exec() must
        // be the same.
        expected = cell->positionMs();
        QTest::mouseClick(cell, Qt::LeftButton);
    });
    QCOMPARE(dialog->exec(), 1);
    const qint64 positionMs = dialog->selectedPositionMs();
    QCOMPARE(positionMs, expected);
    // Scenes spread over the whole minute.
    QVERIFY(positionMs >= qint64(choose) * 60000 / count - 1000);
    QVERIFY(positionMs < qint64(choose + 1) * 60000 / count + 1000);
    delete dialog.data();

    // Played as the detail page plays a chosen scene: auto-resume at its second.
    QWidget host;
    host.resize(640, 360);
    auto *p = new player::Player(player::Player::detailPageConfig(), &host);
    p->resize(640, 360);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    player::PlaybackContext context;
    context.url = url;
    context.title = QStringLiteral("Sixty");
    context.kind = player::PlaybackContext::Movie;
    context.autoResume = true;
    context.resumePositionSec = double(positionMs) / 1000.0;
    // A start slower than the player's connect watchdog (a loaded machine, a
    // sanitizer's build) is still a start; a failed one ends the wait at once.
    testsupport::HeldConnectWatchdogs watchdogs;
    using State = player::Player::PlaybackState;
    p->play(context);
    // The seconds as libVLC reports them from its own thread: this thread may
    // look only later (a loaded machine, a sanitizer's build), while playback
    // runs on. The first report at or past the chosen second must be close to it.
    auto *engine = p->findChild<player::IVideoEngine *>();
    QVERIFY(engine);
    const double chosenSec = double(positionMs) / 1000.0;
    // Negative means that no fitting report has come yet.
    double reached = -1;
    // With p as context the lambda runs on the test's thread, so reached needs no lock. The signal
    // carries the reported second along, so a late delivery doesn't change it.
    connect(engine, &player::IVideoEngine::positionChanged, p, [&reached, chosenSec](double seconds) {
        // Keeps the first report from two seconds before the scene onwards. With 40 s chosen, a
        // report of 0.0 is passed over, 39.2 is kept, and a later 47.0 no longer replaces it.
        if (reached < 0 && seconds >= chosenSec - 2.0)
            reached = seconds;
    });
    // An error ends the wait as well, so a failed start shows up in the state comparison below at
    // once instead of after the full time limit.
    QTRY_VERIFY_WITH_TIMEOUT((p->state() == State::Playing && reached >= 0) || p->state() == State::Error,
                             testsupport::workWaitMs());
    QCOMPARE(p->state(), State::Playing);
    // Starting from the beginning and playing up to the scene would pass this bound too, but
    // starting well past it fails.
    QVERIFY2(reached <= chosenSec + 2.0,
             qPrintable(QStringLiteral("at %1 s, chosen %2 ms").arg(reached).arg(positionMs)));
    // Playback is stopped and the engine shut down while the player still exists; it is a child of
    // the local host and goes when the function returns.
    p->stopForShutdown();
    p->shutdownEngine();
}

// The dialogs and the player are widgets, so they need the application object that this macro's
// main function creates before the test object.
QTEST_MAIN(TestScenePreviewDialog)
#include "tst_scenepreviewdialog.moc"
