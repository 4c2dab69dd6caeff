// The live pane on the real libVLC engine under Xvfb: choosing a channel plays an
// ffmpeg-made MPEG-TS stream served locally, its row shows the playing state, the
// sleep timer stops it, and F asks for fullscreen while it plays.

#include <memory>
#include <optional>

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "livefixture.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livepane.h"
#include "player/engine/sleeptimer.h"
#include "player/silentoutputs.h"
#include "support/clipmaker.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/recordingplayermoves.h"
#include "support/testenvironment.h"
#include "support/transportstreamloop.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/gutterlistwidget.h"

using livetest::Catalogue;
using player::Player;
using RowState = xui::LiveChannelDelegate::RowState;
using State = player::Player::PlaybackState;
using xui::LivePane;

namespace {

const int kPlaybackTimeoutMs = testsupport::workWaitMs();

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLivePaneEngine : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        useSilentOutputs(VideoOutput::Widget);
        theme::applyTheme(QStringLiteral("dark"));
    }

    void chosenChannelPlaysLocalStream();
};

void TestLivePaneEngine::chosenChannelPlaysLocalStream()
{
    QString error;
    const QString path = testsupport::makeLiveTransportStreamClip(m_env.path(QStringLiteral("clips")),
                                                                  QStringLiteral("live.ts"), &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QByteArray clip = readFile(path);
    QVERIFY(testsupport::TransportStreamLoop::isTransportStream(clip));
    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", QStringLiteral("/live/u/p/7.ts"), [clip](const testsupport::HttpRequest &) {
        auto loop =
            std::make_shared<testsupport::TransportStreamLoop>(clip, 3 * testsupport::TransportStreamLoop::kClockHz);
        testsupport::HttpResponse response;
        response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
        response.endless = true;
        response.noContentLength = true;
        response.endlessSource = [loop] { return loop->next(); };
        return response;
    });

    Catalogue catalogue;
    QVERIFY(catalogue.isOpen());
    const int cat = catalogue.addCategory(1, QStringLiteral("Local"));
    QVERIFY(catalogue.addChannels(
        {{7, QStringLiteral("Test Pattern"), {}, {}, false, {}}, {8, QStringLiteral("Other"), {}, {}, false, {}}}, 1));

    livetest::PaneWindow window(catalogue.db(), QSize(1100, 760));
    QVERIFY(window.exposed);
    LivePane *pane = window.pane;
    pane->showCategory(livetest::liveCategory(cat, QStringLiteral("Local")));
    QCOMPARE(testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList")->count(), 2);

    // The stream source turns a channel into its address, as the playlist page does.
    const livetest::FunctionSource source([&server](const storage::ContentRow &row) {
        player::PlaybackContext ctx;
        ctx.url = server.url(QStringLiteral("/live/u/p/%1.ts").arg(row.xtreamId)).toString();
        ctx.title = row.name;
        ctx.kind = player::PlaybackContext::Live;
        return std::optional<player::PlaybackContext>(ctx);
    });
    pane->setPlaybackSource(&source);
    testsupport::RecordingPlayerMoves moves;
    pane->setPlayerMoves(&moves);
    emit testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList")
        ->itemActivated(testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList")->item(0));
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->state() == State::Playing, kPlaybackTimeoutMs);
    QCOMPARE(testsupport::named<xui::LiveChannelDelegate>(pane, "LiveRowDelegate")->activeStreamId(), 7);
    QCOMPARE(testsupport::named<xui::LiveChannelDelegate>(pane, "LiveRowDelegate")->activeState(),
             int(RowState::Playing));
    QVERIFY(!server.requests(QStringLiteral("/live/u/p/7.ts")).isEmpty());
    testsupport::saveGrabs(&window.window, QStringLiteral("playing-real"));

    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_F);
    QCOMPARE(moves.count(testsupport::RecordingPlayerMoves::Fullscreen), 1);
    QCOMPARE(moves.requests.first().player, pane->player());

    emit player::SleepTimer::instance()->fired();
    QVERIFY(pane->isPreviewStopped());
    QCOMPARE(testsupport::named<xui::LiveChannelDelegate>(pane, "LiveRowDelegate")->activeState(),
             int(RowState::Stopped));
    QTRY_VERIFY_WITH_TIMEOUT(pane->player()->isInactive(), kPlaybackTimeoutMs);
    QCOMPARE(testsupport::named<xui::LiveChannelDelegate>(pane, "LiveRowDelegate")->activeState(),
             int(RowState::Stopped));
}

QTEST_MAIN(TestLivePaneEngine)
#include "tst_livepaneengine.moc"
