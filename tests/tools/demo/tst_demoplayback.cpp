// A demo live channel played by the real libVLC into the video widget under an X
// server, as a transport stream and as HLS: pictures arrive, and keep arriving
// after the stream has looped its clip once, since the loop carries the clock on.

#include <memory>

#include <QImage>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "player/engine/engineconfig.h"
#include "player/engine/vlc3engine.h"
#include "player/engine/vlcvideowidget.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "tools/demo/demoservice.h"
#include "xtreamcodes/streamurls.h"

namespace {

const int kPlaybackTimeoutMs = testsupport::workWaitMs();

// Distinct colours in a grid of samples: a test pattern has many, a blank picture one.
int sampledColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += image.height() / 16 + 1) {
        for (int x = 0; x < image.width(); x += image.width() / 16 + 1)
            colours.insert(image.pixel(x, y) & 0xF0F0F0);
    }
    return int(colours.size());
}

} // namespace

class TestDemoPlayback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void liveChannelPlaysPastItsLoop_data();
    void liveChannelPlaysPastItsLoop();

private:
    testsupport::TestEnvironment m_env;
    std::unique_ptr<testsupport::DemoService> m_service;
    std::unique_ptr<QWidget> m_window;
    player::Vlc3Engine *m_engine = nullptr;
};

void TestDemoPlayback::initTestCase()
{
    // libVLC with an audio output that needs no sound card.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    player::VlcParamList params = player::defaultInstanceParams();
    params << player::VlcParam{QStringLiteral("aout"), QStringLiteral("adummy")};
    player::saveGlobalVlcParams(params);

    testsupport::DemoService::Options options;
    // The clips shared by the demo tests, when the suite names a folder for them.
    options.mediaFolder = qEnvironmentVariable("OMBRIX_DEMO_MEDIA_CACHE", m_env.path(QStringLiteral("media")));
    m_service = std::make_unique<testsupport::DemoService>(options);
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
}

void TestDemoPlayback::cleanup()
{
    if (m_engine) {
        m_engine->shutdown();
        delete m_engine;
        m_engine = nullptr;
    }
    m_window.reset();
}

void TestDemoPlayback::liveChannelPlaysPastItsLoop_data()
{
    QTest::addColumn<QString>("streamFormat");
    QTest::newRow("transport stream") << QStringLiteral("ts");
    QTest::newRow("HLS") << QStringLiteral("m3u8");
}

void TestDemoPlayback::liveChannelPlaysPastItsLoop()
{
    QFETCH(QString, streamFormat);
    m_window = std::make_unique<QWidget>();
    m_window->resize(640, 360);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_engine = new player::Vlc3Engine(m_window.get());
    m_engine->setCastDiscoveryEnabled(false);
    player::VlcVideoWidget *widget = m_engine->vlcVideoWidget();
    layout->addWidget(widget);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_engine->initialize());
    QVERIFY(widget->hasOpenGl());

    // The address the program builds for the first channel of the Xtream Codes playlist.
    const xtreamcodes::StreamEndpoint endpoint =
        xtreamcodes::parsePlaylistEndpoint(m_service->xtreamPlaylistUrl().toString());
    QVERIFY(endpoint.valid);
    const int channel =
        m_service->catalogue()->liveStreams().first().toObject().value(QStringLiteral("stream_id")).toInt();
    const QString url = xtreamcodes::liveStreamUrl(endpoint, streamFormat, channel);

    QSignalSpy presented(m_engine, &player::IVideoEngine::framePresented);
    QSignalSpy ended(m_engine, &player::IVideoEngine::streamEndReached);
    QSignalSpy errors(m_engine, &player::IVideoEngine::errorMessage);
    double position = 0;
    connect(m_engine, &player::IVideoEngine::positionChanged, this,
            [&position](double seconds) { position = seconds; });
    m_engine->play(url, {});
    QVERIFY(presented.wait(kPlaybackTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(presented.count() >= 5, kPlaybackTimeoutMs);
    QCOMPARE(widget->frameSize().width(), 640);
    const QImage picture = widget->grabFrame();
    QVERIFY2(sampledColours(picture) > 8, qPrintable(QString::number(sampledColours(picture))));

    // Past the end of the first loop, the pictures go on.
    const double pastLoop = testsupport::DemoMedia::kLiveSeconds * 1.5;
    QTRY_VERIFY_WITH_TIMEOUT(position > pastLoop, kPlaybackTimeoutMs);
    const qsizetype framesSoFar = presented.count();
    QTRY_VERIFY_WITH_TIMEOUT(presented.count() >= framesSoFar + 10, kPlaybackTimeoutMs);
    QVERIFY(m_engine->isPlaying());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(errors.count(), 0);
}

QTEST_MAIN(TestDemoPlayback)
#include "tst_demoplayback.moc"
