// The stream-information dialog against clips served on 127.0.0.1: the report
// (with the address redacted), Copy with its toast, the error line, and a close
// that never waits for FFmpeg.

#include <algorithm>
#include <atomic>
#include <memory>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QThread>

#include "media/streaminfoworker.h"
#include "media/workerthreads.h"
#include "pages/detail/streamprobedialog.h"
#include "support/clipmaker.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/layerwindow.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/text.h"
#include "xui/toast.h"

using xui::StreamProbeDialog;

namespace {

// A probe that never finishes and pays no heed to its cancel flag, until the
// test lets it go.
class StuckWorker : public media::StreamInfoWorker {
public:
    // The flag is shared rather than borrowed: the worker goes on polling it from its own thread
    // after the dialog is gone, so either side may be the last to hold it.
    StuckWorker(const QString &url, std::shared_ptr<std::atomic_bool> release)
        : media::StreamInfoWorker(url)
        , m_release(std::move(release))
    {
    }
    void run() override
    {
        // Polls every 5 ms and leaves the cancel flag unread, so nothing but the test's
        // store(true) ends the loop. Each test that builds this worker has to set the flag, or the
        // thread runs on.
        while (!m_release->load())
            QThread::msleep(5);
        // The tests here delete their dialog before they set the flag, so this signal is sent when
        // the dialog that started the probe no longer exists.
        emit ready(QStringLiteral("late report"), true);
    }

private:
    std::shared_ptr<std::atomic_bool> m_release;
};

// A probe that reports at once after a little work, a different amount each
// round, so that a close meets it at every step of its ending: sending its
// report, quitting its thread, deleting itself.
class QuickProbeWorker : public media::StreamInfoWorker {
public:
    // The work is a count of loop steps; 0 skips the loop and reports straight away.
    QuickProbeWorker(const QString &url, int work)
        : media::StreamInfoWorker(url)
        , m_work(work)
    {
    }
    void run() override
    {
        // The sum is not used for anything; volatile keeps the compiler from dropping the loop and
        // with it the delay.
        volatile int sum = 0;
        // The largest count passed is 39 * 250 = 9750, whose sum of 47,526,375 still fits an int.
        for (int i = 0; i < m_work; ++i)
            sum = sum + i;
        emit ready(QStringLiteral("quick report"), true);
    }

private:
    const int m_work;
};

// A probe that, like FFmpeg, returns once its cancel flag is set.
class CancellableProbeWorker : public media::StreamInfoWorker {
public:
    using media::StreamInfoWorker::StreamInfoWorker;
    void run() override
    {
        // The loop polls through its own copy of the token, and any nonzero value ends it within
        // about 2 ms.
        const media::CancelToken token = cancelToken();
        while (token->load() == 0)
            QThread::msleep(2);
        // An empty text with false, where the two workers above send a text with true: a cancelled
        // probe has nothing to show.
        emit ready(QString(), false);
    }
};

// A file that cannot be opened gives an empty array, just as an empty file does, so the caller
// cannot tell the two apart.
QByteArray streamprobedialogReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The server and the window are set up once and shared, while each test makes and deletes its own
// dialogs. Qt Test runs the slots in the order declared, so probes let go by one test may still be
// ending when the next begins; the shutdown test therefore clears them away before it counts.
class TestStreamProbeDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void reportOfAServedClipAndCopy();
    void unreadableStreams_data();
    void unreadableStreams();
    void closeNeverWaitsForTheProbe();
    void closeAsTheProbeFinishes();
    void letGoProbesAreWaitedForAtShutdown();
    void scrimClickCloses();

private:
    // Shows a dialog for the URL on the window, not modal.
    StreamProbeDialog *open(const QString &url, const QString &title,
                            StreamProbeDialog::Subject subject = StreamProbeDialog::Subject::Channel);

    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;
    // Declared last and so destroyed first, while the server and the environment still exist.
    std::unique_ptr<QWidget> m_window;
};

void TestStreamProbeDialog::initTestCase()
{
    // Several checks follow a click or a close directly, such as the one that the dialog is no
    // longer visible, and would meet a half-run animation otherwise.
    xui::setAnimationsInstant(true);
    theme::applyTheme(QStringLiteral("light"));
    // The local-file rows of unreadableStreams_data() point into this same clips directory.
    const QString clip = testsupport::makeTestPatternClip(m_env.path(QStringLiteral("clips")));
    QVERIFY2(!clip.isEmpty(), "ffmpeg made no clip");
    const QByteArray bytes = streamprobedialogReadFile(clip);
    QVERIFY(m_server.listen());
    // The bytes are captured by value because the route answers long after this function has
    // returned. The segments "ann" and "pw" stand where the report must show asterisks.
    m_server.route("GET", QStringLiteral("/movie/ann/pw/5.mp4"), [bytes](const testsupport::HttpRequest &request) {
        return testsupport::HttpResponse::ranged(request, bytes, "video/mp4");
    });
    // An address the server answers, but with a 404 and no media, unlike the row whose port has no
    // listener.
    m_server.route("GET", QStringLiteral("/movie/ann/pw/6.mp4"),
                   testsupport::HttpResponse::text("gone", "text/plain", 404));
    m_window.reset(testsupport::showLayerWindow(QSize(1100, 800)));
    QVERIFY(m_window);
}

// Runs after each test, failed ones included, so that events still queued are delivered before the
// next test starts.
void TestStreamProbeDialog::cleanup()
{
    testsupport::drainEvents();
}

// Passes no worker factory, so the dialog runs its own real probe. show() returns at once, unlike
// exec(), which leaves the caller free to poll the dialog; the caller also deletes it.
StreamProbeDialog *TestStreamProbeDialog::open(const QString &url, const QString &title,
                                               StreamProbeDialog::Subject subject)
{
    auto *dialog = new StreamProbeDialog(url, title, subject, m_window.get());
    dialog->show();
    return dialog;
}

void TestStreamProbeDialog::reportOfAServedClipAndCopy()
{
    const QString url =
        m_server.url(QStringLiteral("/movie/ann/pw/5.mp4")).toString() + QStringLiteral("?token=s3cret");
    QPointer<StreamProbeDialog> dialog = open(url, QStringLiteral("<b>Pattern</b>"));
    // No event loop has run since open(), so a report from the probe's thread cannot have replaced
    // the starting text yet.
    QCOMPARE(testsupport::named<xui::Text>(dialog, "StreamProbeStatus")->text(),
             QStringLiteral("Reading stream information for \"<b>Pattern</b>\"\u2026"));
    // The title carries tags on purpose: read as rich text, "<b>Pattern</b>" would lose its tags
    // and turn bold.
    QCOMPARE(testsupport::named<xui::Text>(dialog, "StreamProbeStatus")->textFormat(), Qt::PlainText);
    QVERIFY(!testsupport::named<xui::Button>(dialog, "StreamProbeCopy")->isEnabled());

    // Copy becoming enabled is the sign that the report has arrived; the checks below rely on it
    // and do not wait again.
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<xui::Button>(dialog, "StreamProbeCopy")->isEnabled(),
                             testsupport::workWaitMs());
    const QString report = testsupport::named<QPlainTextEdit>(dialog, "StreamProbeReport")->toPlainText();
    QCOMPARE(report, dialog->report());
    // The path /movie/ann/pw/5.mp4?token=s3cret must come out with both account segments and the
    // token's value masked, while the file name stays readable.
    QVERIFY2(report.contains(QStringLiteral("/movie/***/***/5.mp4?token=***")), qPrintable(report));
    QVERIFY(!report.contains(QLatin1String("s3cret")) && !report.contains(QLatin1String("/ann/pw/")));
    // The codec name is not part of the address, so it shows that the clip itself was read.
    QVERIFY(report.contains(QLatin1String("h264")));
    QCOMPARE(testsupport::named<xui::Text>(dialog, "StreamProbeStatus")->text(), QStringLiteral("<b>Pattern</b>"));
    QCOMPARE(testsupport::named<QPlainTextEdit>(dialog, "StreamProbeReport")->lineWrapMode(), QPlainTextEdit::NoWrap);
    testsupport::saveGrabs(dialog, QStringLiteral("report"));

    // Cleared first, so that a text left over from elsewhere cannot pass for the copied report.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(testsupport::named<xui::Button>(dialog, "StreamProbeCopy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), report);
    // Searched for under the dialog, not the window: the toast has to belong to the dialog that
    // was clicked.
    const QList<xui::Toast *> toasts = dialog->findChildren<xui::Toast *>();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first()->text(), QStringLiteral("Stream info copied to clipboard."));
    QCOMPARE(toasts.first()->kind(), xui::Toast::Success);
    testsupport::saveGrabs(dialog, QStringLiteral("copied"));

    // Closing hides the dialog without deleting it: its result is still read afterwards, and the
    // test deletes it itself.
    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    QCOMPARE(dialog->result(), 0);
    QVERIFY(!dialog->isVisible());
    delete dialog;
}

// Qt Test calls this after initTestCase(), so the server is already listening and its url() can be
// used to build the rows.
void TestStreamProbeDialog::unreadableStreams_data()
{
    using Subject = StreamProbeDialog::Subject;
    QTest::addColumn<QString>("url");
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<QString>("failure");
    const QString channel = QStringLiteral("Could not read stream information for this channel.");
    QTest::newRow("not found") << m_server.url(QStringLiteral("/movie/ann/pw/6.mp4")).toString() << Subject::Channel
                               << channel;
    // Port 1 on the loopback address is expected to have no listener, so the connection itself
    // fails and no HTTP answer comes back.
    QTest::newRow("nobody listening") << QStringLiteral("http://127.0.0.1:1/live/1.ts") << Subject::Channel << channel;
    // Provider data never reads local files.
    QTest::newRow("local file") << QUrl::fromLocalFile(m_env.path(QStringLiteral("clips/pattern.mp4"))).toString()
                                << Subject::Channel << channel;
    // The same file without a scheme, since a bare path could be opened as a file even where file:
    // addresses are refused.
    QTest::newRow("local path") << m_env.path(QStringLiteral("clips/pattern.mp4")) << Subject::Channel << channel;
    // The failure names what was probed.
    QTest::newRow("movie not found") << m_server.url(QStringLiteral("/movie/ann/pw/6.mp4")).toString() << Subject::Movie
                                     << QStringLiteral("Could not read stream information for this movie.");
    QTest::newRow("episode not found") << m_server.url(QStringLiteral("/movie/ann/pw/6.mp4")).toString()
                                       << Subject::Episode
                                       << QStringLiteral("Could not read stream information for this episode.");
}

void TestStreamProbeDialog::unreadableStreams()
{
    QFETCH(QString, url);
    QFETCH(StreamProbeDialog::Subject, subject);
    QFETCH(QString, failure);
    QPointer<StreamProbeDialog> dialog = open(url, QStringLiteral("News"), subject);
    // The failure text marks the end of the probe; tone, report and button are then checked at
    // once, as they must have changed together with it.
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::named<xui::Text>(dialog, "StreamProbeStatus")->text(), failure,
                              testsupport::workWaitMs());
    QCOMPARE(testsupport::named<xui::Text>(dialog, "StreamProbeStatus")->tone(), xui::Text::Error);
    QVERIFY(testsupport::named<QPlainTextEdit>(dialog, "StreamProbeReport")->toPlainText().isEmpty());
    QVERIFY(!testsupport::named<xui::Button>(dialog, "StreamProbeCopy")->isEnabled());
    // Grabs are saved for two rows, each under its own name, so that the other rows do not
    // overwrite them.
    if (qstrcmp(QTest::currentDataTag(), "not found") == 0)
        testsupport::saveGrabs(dialog, QStringLiteral("failed"));
    if (qstrcmp(QTest::currentDataTag(), "movie not found") == 0)
        testsupport::saveGrabs(dialog, QStringLiteral("failed-movie"));
    dialog->reject();
    delete dialog;
}

void TestStreamProbeDialog::closeNeverWaitsForTheProbe()
{
    auto release = std::make_shared<std::atomic_bool>(false);
    QPointer<media::StreamInfoWorker> worker;
    QPointer<QThread> thread;
    // The factory runs inside the constructor, which is why the worker and its thread can be
    // checked right afterwards and why capturing the local pointer by reference is enough.
    QPointer<StreamProbeDialog> dialog = new StreamProbeDialog(
        QStringLiteral("http://127.0.0.1:1/live/1.ts"), QStringLiteral("News"), StreamProbeDialog::Subject::Channel,
        [&worker, release](const QString &url) {
            auto *stuck = new StuckWorker(url, release);
            worker = stuck;
            return stuck;
        },
        m_window.get());
    thread = qobject_cast<QThread *>(dialog->probeThread());
    QVERIFY(worker && thread);
    QVERIFY(!worker->protocolWhitelist().isEmpty());

    testsupport::LayerAnswers answers;
    // Has to be arranged before exec(), which blocks in its own event loop until the dialog
    // closes.
    answers.reject();
    // The flag is still false here and during the delete below. If either waited for the probe,
    // the test would hang, as the line that releases it comes later.
    QCOMPARE(dialog->exec(), 0);
    delete dialog.data();
    QVERIFY(!dialog);
    // The probe still runs, let go; once it returns, it and its thread go.
    QVERIFY(worker && thread);
    release->store(true);
    // A QPointer turns null when its object is destroyed, so this waits for both deletions and not
    // merely for the thread to stop.
    QTRY_VERIFY_WITH_TIMEOUT(!worker && !thread, testsupport::workWaitMs());
}

// Closing while the probe ends, a few hundred times: the dialog never touches the
// worker that deletes itself on its own thread (the sanitizers' builds see any such
// touch), drops the report of a probe it let go, and every thread ends and goes.
void TestStreamProbeDialog::closeAsTheProbeFinishes()
{
    const QString probing = QStringLiteral("Reading stream information for \"News\"\u2026");
    QList<QPointer<QThread>> threads;
    for (int round = 0; round < 300; ++round) {
        auto *dialog = new StreamProbeDialog(
            QStringLiteral("http://127.0.0.1:1/live/1.ts"), QStringLiteral("News"), StreamProbeDialog::Subject::Channel,
            [round](const QString &url) { return new QuickProbeWorker(url, (round % 40) * 250); }, m_window.get());
        threads << qobject_cast<QThread *>(dialog->probeThread());
        // Closes without having shown the dialog or run an event loop. The worker must be let go
        // within this call, as the next line looks for it straight away.
        dialog->reject();
        QVERIFY(!dialog->probeWorker());
        // Every other round the closed dialog stays a while, so that the report
        // of its let-go probe reaches it.
        if (round % 2 == 1)
            testsupport::drainEvents();
        // Both must be as they were before the probe ended, whether its report was delivered to
        // the closed dialog or is still queued.
        QVERIFY(dialog->report().isEmpty());
        QCOMPARE(testsupport::named<xui::Text>(dialog, "StreamProbeStatus")->text(), probing);
        delete dialog;
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(threads.cbegin(), threads.cend(), [](const QPointer<QThread> &t) { return t.isNull(); }),
        testsupport::workWaitMs());
    // The running count is waited for on its own, since it need not drop at the moment the thread
    // objects go.
    QTRY_COMPARE_WITH_TIMEOUT(media::WorkerThreads::running(), 0, testsupport::workWaitMs());
}

// Quitting cancels the probes that closed dialogs let go and waits for their
// threads, for a bounded time: one that heeds its flag ends, one that does not is
// reported as still running once the time is up.
void TestStreamProbeDialog::letGoProbesAreWaitedForAtShutdown()
{
    // Whatever earlier tests let go is over first.
    QVERIFY(media::WorkerThreads::shutdown(QDeadlineTimer(testsupport::workWaitMs())));
    // Starting from zero gives the exact counts below their meaning: the 1 further down can then
    // be the stuck probe alone.
    QCOMPARE(media::WorkerThreads::running(), 0);

    QPointer<QThread> heeding;
    {
        // The block destroys the dialog while its probe is still looping, which lets the probe go
        // without a call to reject().
        StreamProbeDialog dialog(
            QStringLiteral("http://127.0.0.1:1/live/1.ts"), QStringLiteral("News"), StreamProbeDialog::Subject::Channel,
            [](const QString &url) { return new CancellableProbeWorker(url); }, m_window.get());
        heeding = qobject_cast<QThread *>(dialog.probeThread());
    }
    QVERIFY(heeding);
    QVERIFY(media::WorkerThreads::shutdown(QDeadlineTimer(testsupport::workWaitMs())));
    // Reads the thread object after shutdown, so it must still exist here, finished but not yet
    // deleted; the last line of the test waits for the deletion.
    QVERIFY(heeding->isFinished());
    QCOMPARE(media::WorkerThreads::running(), 0);

    auto release = std::make_shared<std::atomic_bool>(false);
    QPointer<QThread> stuck;
    {
        StreamProbeDialog dialog(
            QStringLiteral("http://127.0.0.1:1/live/1.ts"), QStringLiteral("News"), StreamProbeDialog::Subject::Channel,
            [release](const QString &url) { return new StuckWorker(url, release); }, m_window.get());
        stuck = qobject_cast<QThread *>(dialog.probeThread());
    }
    QVERIFY(stuck);
    // The stuck probe cannot end, so the whole limit is always spent; 50 ms keeps that short.
    QVERIFY(!media::WorkerThreads::shutdown(QDeadlineTimer(50)));
    QCOMPARE(media::WorkerThreads::running(), 1);
    // Once released, the same probe lets a second shutdown succeed, so no thread is left running
    // behind the test.
    release->store(true);
    QVERIFY(media::WorkerThreads::shutdown(QDeadlineTimer(testsupport::workWaitMs())));
    QCOMPARE(media::WorkerThreads::running(), 0);
    // Waits with the event loop running, which the deletion of the two thread objects may need.
    QTRY_VERIFY_WITH_TIMEOUT(!heeding && !stuck, testsupport::workWaitMs());
}

void TestStreamProbeDialog::scrimClickCloses()
{
    // With a stuck probe no report can arrive during exec(), so the click alone decides how the
    // dialog ends.
    auto release = std::make_shared<std::atomic_bool>(false);
    QPointer<StreamProbeDialog> dialog = new StreamProbeDialog(
        QStringLiteral("http://127.0.0.1:1/live/1.ts"), QStringLiteral("News"), StreamProbeDialog::Subject::Channel,
        [release](const QString &url) { return new StuckWorker(url, release); }, m_window.get());
    testsupport::LayerAnswers answers;
    answers.next().clickScrim();
    QCOMPARE(dialog->exec(), 0);
    // Shows that the arranged click was really used and that the dialog did not close for another
    // reason.
    QCOMPARE(answers.unanswered(), 0);
    delete dialog.data();
    // Comes after the delete, so that the close is proven with the probe still running; without it
    // the worker would poll on.
    release->store(true);
}

QTEST_MAIN(TestStreamProbeDialog)
#include "tst_streamprobedialog.moc"
