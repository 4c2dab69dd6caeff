// The live pane on the real libVLC engine under Xvfb: choosing a channel plays an
// ffmpeg-made MPEG-TS stream served locally, its row shows the playing state, the
// sleep timer stops it, and F asks for fullscreen while it plays. A film of an M3U
// list and a catch-up programme that stop part-way continue where they stopped.

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "livefixture.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livepane.h"
#include "player/engine/sleeptimer.h"
#include "player/silentoutputs.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/chrome/playercontrolbar.h"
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

// A transport stream (no length of its own) served with byte ranges, whose
// connection closes at half its bytes, whichever part was asked for: a player
// that reads on from there finds nothing more.
testsupport::HttpResponse cutAtHalf(const testsupport::HttpRequest &request, const QByteArray &bytes)
{
    testsupport::HttpResponse answer = testsupport::HttpResponse::ranged(request, bytes, "video/mp2t");
    const QByteArray range = request.header("range");
    const qint64 from = range.startsWith("bytes=") ? range.mid(6, range.indexOf('-') - 6).toLongLong() : 0;
    answer.dropAfterBytes = std::max<qint64>(0, bytes.size() / 2 - from);
    return answer;
}

// The playlist's streams on the local server: a channel as an entry of an M3U
// list, and its archive from a start.
class LocalSource : public app::PlaybackSource {
public:
    explicit LocalSource(const testsupport::LocalHttpServer &server)
        : app::PlaybackSource(nullptr)
        , m_server(server)
    {
    }
    std::optional<player::PlaybackContext> live(const storage::ContentRow &channel) const override
    {
        player::PlaybackContext context;
        context.url = m_server.url(QStringLiteral("/list/%1.ts").arg(channel.xtreamId)).toString();
        context.title = channel.name;
        context.kind = player::PlaybackContext::Live;
        context.m3uSource = true;
        return context;
    }
    std::optional<player::PlaybackContext> catchup(const storage::ContentRow &channel, qint64 startUtc) const override
    {
        player::PlaybackContext context;
        context.url =
            m_server.url(QStringLiteral("/timeshift/%1/%2.ts").arg(channel.xtreamId).arg(startUtc)).toString();
        context.title = channel.name;
        context.kind = player::PlaybackContext::Timeshift;
        context.dvrAvailable = true;
        context.timeshiftStartUtc = startUtc;
        return context;
    }

private:
    const testsupport::LocalHttpServer &m_server;
};

bool timelineShows(player::Player *player, double seconds)
{
    auto *bar = player->findChild<player::PlayerControlBar *>();
    const QString text = player::PlayerControlBar::formatTime(seconds);
    const QList<QLabel *> labels = bar ? bar->findChildren<QLabel *>() : QList<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [&text](const QLabel *label) { return label->text() == text; });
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
        QString error;
        const QString path = testsupport::makeClip(
            m_env.path(QStringLiteral("clips")), QStringLiteral("film.ts"),
            QStringLiteral("-f lavfi -i testsrc=size=64x48:rate=10:duration=24 -c:v libx264 -pix_fmt yuv420p -g 10 "
                           "-f mpegts")
                .split(QLatin1Char(' ')),
            &error);
        QVERIFY2(!path.isEmpty(), qPrintable(error));
        m_film = readFile(path);
        QVERIFY(!m_film.isEmpty());
    }

    void chosenChannelPlaysLocalStream();
    void streamThatStopsHalfWay_data();
    void streamThatStopsHalfWay();

private:
    QByteArray m_film; // 24 seconds of a transport stream, no length of its own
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

void TestLivePaneEngine::streamThatStopsHalfWay_data()
{
    QTest::addColumn<bool>("catchup");
    QTest::newRow("film of an M3U list") << false;
    QTest::newRow("catch-up programme of an hour") << true;
}

// A film of an M3U list whose connection closes half-way goes on from its place
// on each reconnect and, where it stops there again, gives up with the
// early-stop card; it never starts again from its start. A catch-up programme
// that stops half-way fails with the early-stop card at once. The timeline
// keeps the place and the length (the one the film's bytes showed, the
// programme's), and Try again continues the film or the programme, not the live
// channel; the film's timeline then follows where the film is.
void TestLivePaneEngine::streamThatStopsHalfWay()
{
    QFETCH(bool, catchup);
    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    const QByteArray film = m_film;
    auto whole = std::make_shared<std::atomic<bool>>(false); // the list's film served whole
    server.routePrefix("GET", QStringLiteral("/list/"), [film, whole](const testsupport::HttpRequest &request) {
        return whole->load() ? testsupport::HttpResponse::ranged(request, film, "video/mp2t")
                             : cutAtHalf(request, film);
    });
    server.routePrefix("GET", QStringLiteral("/timeshift/"),
                       [film](const testsupport::HttpRequest &request) { return cutAtHalf(request, film); });

    // A catalogue of its own: the earlier cases' channels are in the shared one.
    Catalogue catalogue(catchup ? QStringLiteral("halfway_catchup") : QStringLiteral("halfway_film"));
    QVERIFY(catalogue.isOpen());
    const int cat = catalogue.addCategory(1, QStringLiteral("Local"));
    QVERIFY(catalogue.addChannels({{9, QStringLiteral("Archive"), {}, QStringLiteral("archive.tv"), true, {}}}, 1));
    const qint64 programmeStart = livetest::nowUtc() - 7200;
    QVERIFY(catalogue.addProgramme(QStringLiteral("archive.tv"), programmeStart, programmeStart + 3600,
                                   QStringLiteral("The hour")));
    const QList<storage::ContentRow> rows = catalogue.db()->contentFor(cat, QStringLiteral("live"), 0, 0, -1);
    QCOMPARE(rows.size(), 1);

    livetest::PaneWindow window(catalogue.db(), QSize(1100, 760));
    QVERIFY(window.exposed);
    LivePane *pane = window.pane;
    pane->showCategory(livetest::liveCategory(cat, QStringLiteral("Local")));
    const LocalSource source(server);
    pane->setPlaybackSource(&source);
    xui::EpgGuideDrawer drawer(&window.window);
    pane->setGuideDrawer(&drawer);
    Player *player = pane->player();

    // Where the stream stands while it reconnects, sampled as it plays.
    QList<QPair<int, double>> samples;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &sampler, [&samples, player] {
        samples.append(qMakePair(player->reconnectAttempts(), player->positionSecs()));
    });
    sampler.start(50);

    if (catchup) {
        emit drawer.catchupRequested(rows.first(), programmeStart);
    } else {
        auto *list = testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList");
        emit list->itemActivated(list->item(0));
    }
    QTRY_VERIFY_WITH_TIMEOUT(player->state() == State::Error || player->state() == State::Ended,
                             4 * kPlaybackTimeoutMs);
    sampler.stop();
    QCOMPARE(player->state(), State::Error);
    auto *error = player->findChild<player::PlayerErrorOverlay *>();
    QVERIFY(error && error->isVisible());
    const double reached = player->stopPoint().positionSec;
    QVERIFY2(reached >= 8 && reached <= 16, qPrintable(QString::number(reached)));

    QCOMPARE(testsupport::named<QLabel>(error, "PlayerErrorTitle")->text(), QStringLiteral("Stream stopped early"));
    const double length = player->stopPoint().lengthSec;
    QVERIFY2(catchup ? length == 3600 : length > reached + 4 && length < 40, qPrintable(QString::number(length)));
    QVERIFY(timelineShows(player, length));
    QVERIFY(timelineShows(player, reached));
    if (!catchup) {
        // Each reconnect went on from the place: none played the film from its start again.
        const bool replayed = std::any_of(samples.cbegin(), samples.cend(), [reached](const QPair<int, double> &s) {
            return s.first > 0 && s.second > 3 && s.second < reached - 3;
        });
        QVERIFY(!replayed);
    }

    server.clearRequests();
    // Served whole from now on, the film can play on from its place.
    whole->store(true);
    emit player->findChild<player::PlayerControlBar *>()->playPauseClicked();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), State::Connecting, kPlaybackTimeoutMs);
    const player::PlaybackContext &again = player->currentContext();
    if (catchup) {
        const qint64 from = programmeStart + qint64(reached);
        QCOMPARE(again.kind, int(player::PlaybackContext::Timeshift));
        QCOMPARE(again.timeshiftStartUtc, from);
        QCOMPARE(again.expectedDurationSec, double(programmeStart + 3600 - from));
        QTRY_VERIFY_WITH_TIMEOUT(!server.requests(QStringLiteral("/timeshift/9/%1.ts").arg(from)).isEmpty(),
                                 kPlaybackTimeoutMs);
    } else {
        QCOMPARE(again.kind, int(player::PlaybackContext::Live));
        QVERIFY(again.autoResume);
        QCOMPARE(again.resumePositionSec, reached);
        QVERIFY(again.expectedDurationSec > reached);
        // It plays on from its place, and the timeline shows where it is and
        // how long it is.
        auto *bar = player->findChild<player::PlayerControlBar *>();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == State::Playing && player->positionSecs() > reached + 2,
                                 kPlaybackTimeoutMs);
        QCOMPARE(bar->seekPresentation(), int(player::PlayerControlBar::FiniteMedia));
        QVERIFY(timelineShows(player, player->positionSecs()));
        QVERIFY(timelineShows(player, again.expectedDurationSec));
    }
    pane->releasePreview();
}

QTEST_MAIN(TestLivePaneEngine)
#include "tst_livepaneengine.moc"
