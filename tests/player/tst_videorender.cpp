// Real playback into the video widget under an X server with OpenGL: solid-colour clips
// are drawn and read back from the widget's framebuffer.
#include <cstring>
#include <memory>
#include <thread>

#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "player/engine/engineconfig.h"
#include "player/engine/vlc3engine.h"
#include "player/engine/vlcvideowidget.h"
#include "silentoutputs.h"
#include "support/clipmaker.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using player::VlcVideoWidget;

namespace {

constexpr int kTolerance = 14;

bool near(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) <= kTolerance && qAbs(actual.green() - expected.green()) <= kTolerance
           && qAbs(actual.blue() - expected.blue()) <= kTolerance;
}

// The colour at the middle of what the widget shows now.
QColor centreOf(VlcVideoWidget *widget)
{
    const QImage image = widget->grabFrame();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Limited-range BT.709 NV12 samples of an RGB colour, as an encoder stores them.
struct Nv12Sample {
    quint8 y;
    quint8 u;
    quint8 v;
};

Nv12Sample nv12Of(const QColor &c)
{
    const double luma = 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
    const double cb = (c.blueF() - luma) / 1.8556;
    const double cr = (c.redF() - luma) / 1.5748;
    return {quint8(16.0 + 219.0 * luma + 0.5), quint8(128.0 + 224.0 * cb + 0.5), quint8(128.0 + 224.0 * cr + 0.5)};
}

// Hands the widget `count` pictures of one colour the way libVLC's video thread does.
void deliverFrames(VlcVideoWidget *widget, const unsigned *pitches, const unsigned *lines, const QColor &colour,
                   int count)
{
    const Nv12Sample sample = nv12Of(colour);
    for (int i = 0; i < count; ++i) {
        void *planes[2] = {};
        void *picture = VlcVideoWidget::lockFrame(widget, planes);
        std::memset(planes[0], sample.y, size_t(pitches[0]) * lines[0]);
        auto *uv = static_cast<quint8 *>(planes[1]);
        for (size_t at = 0; at + 1 < size_t(pitches[1]) * lines[1]; at += 2) {
            uv[at] = sample.u;
            uv[at + 1] = sample.v;
        }
        VlcVideoWidget::displayFrame(widget, picture);
    }
}

// A video widget filling a shown window, to which the tests hand pictures as
// libVLC's video thread would, once the format callback has set it up for
// 320x180 I420 pictures.
struct PictureWindow {
    QWidget window;
    VlcVideoWidget *widget = nullptr;
    unsigned pitches[3] = {};
    unsigned lines[3] = {};

    PictureWindow()
    {
        window.resize(640, 480);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new VlcVideoWidget(&window);
        layout->addWidget(widget);
        window.show();
    }
    // The format callback's answer: 1 when the widget takes the pictures.
    unsigned setUpFormat()
    {
        char chroma[5] = "I420";
        unsigned width = 320;
        unsigned height = 180;
        void *opaque = widget;
        return VlcVideoWidget::formatSetup(&opaque, chroma, &width, &height, pitches, lines);
    }
    void deliver(const QColor &colour, int count) { deliverFrames(widget, pitches, lines, colour, count); }
};

} // namespace

class TestVideoRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void solidColourReachesTheScreen_data();
    void solidColourReachesTheScreen();
    void anamorphicPictureShowsAtItsDisplayAspect();
    void userAspectAndHiddenVideo();
    void nextStreamOfAnotherSizeIsDrawn();
    void aSwitchKeepsLibVlcsVideoOutput_data();
    void aSwitchKeepsLibVlcsVideoOutput();
    void framesFromTheVideoThreadRepaintOnlyThePicture();
    void canvasStandsAsideWithoutAPicture();
    void pictureAdjustmentFollowsItsSwitch_data();
    void pictureAdjustmentFollowsItsSwitch();

private:
    QString clip(const QString &name, const QString &size, const QStringList &extra,
                 const QString &colour = QStringLiteral("0x3070C0"));
    QImage playAndGrab(const QString &path, VlcVideoWidget **widgetOut = nullptr);

    testsupport::TestEnvironment m_env;
    std::unique_ptr<QWidget> m_window;
    player::Vlc3Engine *m_engine = nullptr;
};

void TestVideoRender::initTestCase()
{
    useSilentOutputs(VideoOutput::Widget);
}

void TestVideoRender::cleanup()
{
    if (m_engine) {
        m_engine->shutdown();
        delete m_engine;
        m_engine = nullptr;
    }
    m_window.reset();
    QSettings().remove(QStringLiteral("render"));
}

QString TestVideoRender::clip(const QString &name, const QString &size, const QStringList &extra, const QString &colour)
{
    QString error;
    const QString path = testsupport::makeClip(
        m_env.path(QStringLiteral("clips")), name,
        QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("color=c=%1:s=%2:r=25:d=3").arg(colour, size)}
            + extra + QStringList{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-an")},
        &error);
    if (path.isEmpty())
        qWarning("ffmpeg failed: %s", qPrintable(error));
    return path;
}

QImage TestVideoRender::playAndGrab(const QString &path, VlcVideoWidget **widgetOut)
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(640, 480);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_engine = new player::Vlc3Engine(m_window.get());
    m_engine->setCastDiscoveryEnabled(false);
    auto *widget = m_engine->vlcVideoWidget();
    layout->addWidget(widget);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()) || !m_engine->initialize())
        return {};
    if (widgetOut)
        *widgetOut = widget;
    if (!widget->hasOpenGl())
        return {};

    QSignalSpy presented(m_engine, &player::IVideoEngine::framePresented);
    // Played over and over: a clip of 3 s can end before a slow machine (or a
    // sanitizer's build) has shown its fifth picture, and an ended clip neither
    // pauses nor shows pictures any more.
    m_engine->play(QUrl::fromLocalFile(path).toString(), {QStringLiteral(":input-repeat=65535")});
    if (!presented.wait(testsupport::workWaitMs()))
        return {};
    // A few frames in, the picture is steady.
    if (!QTest::qWaitFor([&presented] { return presented.count() >= 5; }, testsupport::workWaitMs()))
        return {};
    return widget->grabFrame();
}

void TestVideoRender::solidColourReachesTheScreen_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("setting");
    QTest::newRow("limited range") << QStringLiteral("tv") << QString();
    QTest::newRow("full range") << QStringLiteral("pc") << QStringLiteral("full");
}

void TestVideoRender::solidColourReachesTheScreen()
{
    QFETCH(QString, range);
    QFETCH(QString, setting);
    if (!setting.isEmpty())
        QSettings().setValue(QStringLiteral("render/color_range"), setting);
    // 640x360 is stored as 640x368 by the encoder; only the visible rows may be shown.
    const QString path = clip(
        QStringLiteral("solid-%1.mp4").arg(range), QStringLiteral("640x360"),
        {QStringLiteral("-vf"), QStringLiteral("scale=out_color_matrix=bt709:out_range=%1,format=yuv420p").arg(range),
         QStringLiteral("-color_range"), range, QStringLiteral("-colorspace"), QStringLiteral("bt709")});
    QVERIFY(!path.isEmpty());
    VlcVideoWidget *widget = nullptr;
    const QImage image = playAndGrab(path, &widget);
    QVERIFY(!image.isNull());
    QCOMPARE(widget->frameSize(), QSize(640, 360));

    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    QVERIFY2(near(centre, QColor(0x30, 0x70, 0xC0)), qPrintable(describe(centre)));

    // 16:9 in a 4:3 widget: bands above and below in the video background, black until
    // the owner passes the theme's colour.
    const int band = (image.height() - image.width() * 9 / 16) / 2;
    QVERIFY(band > 10);
    const QColor top = image.pixelColor(image.width() / 2, band / 2);
    const QColor bottom = image.pixelColor(image.width() / 2, image.height() - band / 2);
    QVERIFY2(near(top, Qt::black), qPrintable(describe(top)));
    QVERIFY2(near(bottom, Qt::black), qPrintable(describe(bottom)));
    const QColor insideTop = image.pixelColor(image.width() / 2, band + 4);
    QVERIFY2(near(insideTop, QColor(0x30, 0x70, 0xC0)), qPrintable(describe(insideTop)));

    const QColor owners(0x50, 0x20, 0x30);
    widget->setBackgroundColor(owners);
    const QImage tinted = widget->grabFrame();
    const QColor tintedTop = tinted.pixelColor(tinted.width() / 2, band / 2);
    QVERIFY2(near(tintedTop, owners), qPrintable(describe(tintedTop)));
    const QColor stillPicture = tinted.pixelColor(tinted.width() / 2, tinted.height() / 2);
    QVERIFY2(near(stillPicture, QColor(0x30, 0x70, 0xC0)), qPrintable(describe(stillPicture)));
}

void TestVideoRender::anamorphicPictureShowsAtItsDisplayAspect()
{
    // PAL widescreen: 720x576 stored with wide samples, shown at 16:9.
    const QString path = clip(QStringLiteral("anamorphic.mp4"), QStringLiteral("720x576"),
                              {QStringLiteral("-vf"), QStringLiteral("setsar=64/45")});
    QVERIFY(!path.isEmpty());
    VlcVideoWidget *widget = nullptr;
    const QImage image = playAndGrab(path, &widget);
    QVERIFY(!image.isNull());
    QCOMPARE(widget->frameSize(), QSize(720, 576));
    QVERIFY(qAbs(widget->effectiveAspect() - 16.0f / 9.0f) < 0.01f);

    // The picture spans the full width (a 5:4 picture would leave bands at the sides) ...
    const QColor left = image.pixelColor(4, image.height() / 2);
    QVERIFY2(near(left, QColor(0x30, 0x70, 0xC0)), qPrintable(describe(left)));
    // ... and leaves bands above and below.
    const QColor top = image.pixelColor(image.width() / 2, 20);
    QVERIFY2(near(top, Qt::black), qPrintable(describe(top)));
}

void TestVideoRender::userAspectAndHiddenVideo()
{
    const QString path = clip(QStringLiteral("square.mp4"), QStringLiteral("320x180"), {});
    QVERIFY(!path.isEmpty());
    VlcVideoWidget *widget = nullptr;
    QVERIFY(!playAndGrab(path, &widget).isNull());

    // A 4:3 ratio fills the 4:3 widget edge to edge.
    m_engine->setAspectRatio(QStringLiteral("4:3"));
    QImage image = widget->grabFrame();
    QVERIFY(near(image.pixelColor(image.width() / 2, 4), QColor(0x30, 0x70, 0xC0)));

    // Hidden video shows only the background, and comes back without a new frame.
    m_engine->setVideoHidden(true);
    image = widget->grabFrame();
    QVERIFY(near(image.pixelColor(image.width() / 2, image.height() / 2), Qt::black));
    QSignalSpy paused(m_engine, &player::IVideoEngine::pausedChanged);
    m_engine->togglePause();
    QVERIFY(paused.wait(testsupport::workWaitMs()));
    QTest::qWait(100);
    m_engine->setVideoHidden(false);
    image = widget->grabFrame();
    QVERIFY(near(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0x30, 0x70, 0xC0)));
}

void TestVideoRender::nextStreamOfAnotherSizeIsDrawn()
{
    const QString first = clip(QStringLiteral("small.mp4"), QStringLiteral("320x240"), {});
    const QString second =
        clip(QStringLiteral("large.mp4"), QStringLiteral("1280x720"), {}, QStringLiteral("0xC04020"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    VlcVideoWidget *widget = nullptr;
    QVERIFY(!playAndGrab(first, &widget).isNull());
    QCOMPARE(widget->frameSize(), QSize(320, 240));

    // The same widget takes the next stream: new textures, same shaders.
    QSignalSpy presented(m_engine, &player::IVideoEngine::framePresented);
    QSignalSpy ended(m_engine, &player::IVideoEngine::streamEndReached);
    m_engine->play(QUrl::fromLocalFile(second).toString(), {});
    QVERIFY(presented.wait(testsupport::workWaitMs()));
    QTRY_COMPARE_WITH_TIMEOUT(widget->frameSize(), QSize(1280, 720), testsupport::workWaitMs());
    QVERIFY(QTest::qWaitFor([&] { return presented.count() >= 5 || !ended.isEmpty(); }, testsupport::workWaitMs()));
    const QImage image = widget->grabFrame();
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    QVERIFY2(near(centre, QColor(0xC0, 0x40, 0x20)), qPrintable(describe(centre)));
}

void TestVideoRender::aSwitchKeepsLibVlcsVideoOutput_data()
{
    QTest::addColumn<QString>("name");
    // The container tells the picture's size before the first picture (the output then
    // crops the encoder's padding), or only the stream itself does.
    QTest::newRow("film") << QStringLiteral("switch.mp4");
    QTest::newRow("live transport stream") << QStringLiteral("switch.ts");
}

// libVLC asks the memory output for the hardware decoders' formats first at every
// stream's start, also when it decodes on the CPU (the engine's own
// --avcodec-hw=none). Refusing them made it tear its video output down and build a new
// one three times per start, tens of milliseconds of every channel switch.
void TestVideoRender::aSwitchKeepsLibVlcsVideoOutput()
{
    QFETCH(QString, name);
    const QString path = clip(name, QStringLiteral("640x360"), {});
    QVERIFY(!path.isEmpty());
    testsupport::LogCapture log("player");
    VlcVideoWidget *widget = nullptr;
    QVERIFY(!playAndGrab(path, &widget).isNull());
    // The next stream on the same engine, as a channel switch plays it.
    QSignalSpy presented(m_engine, &player::IVideoEngine::framePresented);
    m_engine->play(QUrl::fromLocalFile(path).toString(), {QStringLiteral(":input-repeat=65535")});
    QVERIFY(QTest::qWaitFor([&presented] { return presented.count() >= 5; }, testsupport::workWaitMs()));
    const QColor centre = centreOf(widget);
    QVERIFY2(near(centre, QColor(0x30, 0x70, 0xC0)), qPrintable(describe(centre)));

    const QStringList lines = log.messages();
    const QStringList rebuilt{QStringLiteral("video format refused"), QStringLiteral("cannot reuse provided vout"),
                              QStringLiteral("video output creation failed"),
                              QStringLiteral("failed to create video output"),
                              QStringLiteral("Failed to create video converter")};
    for (const QString &sign : rebuilt)
        QVERIFY2(lines.filter(sign).isEmpty(), qPrintable(lines.filter(sign).join(u'\n')));
    QVERIFY(!lines.filter(QStringLiteral("video format chroma=NV12")).isEmpty());
}

// libVLC's video thread hands pictures over while the GUI thread draws: each one
// reaches the screen, and presenting it repaints the picture alone, never the widget
// under it, whose repaint would redraw and upload the window's whole backing store.
void TestVideoRender::framesFromTheVideoThreadRepaintOnlyThePicture()
{
    PictureWindow shown;
    VlcVideoWidget *widget = shown.widget;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QVERIFY(widget->hasOpenGl());
    // The picture is drawn by the widget's one child, its OpenGL canvas.
    auto *canvas = widget->findChild<QWidget *>();
    QVERIFY(canvas);
    PaintCounter widgetPaints(widget);
    PaintCounter canvasPaints(canvas);
    QSignalSpy presented(widget, &VlcVideoWidget::framePresented);
    QCOMPARE(shown.setUpFormat(), 1u);

    const QColor colour(0x30, 0x70, 0xC0);
    const auto deliver = [&](int count) { shown.deliver(colour, count); };

    // The first picture settles the window's first paints.
    std::thread(deliver, 1).join();
    QTRY_COMPARE_WITH_TIMEOUT(presented.count(), 1, testsupport::workWaitMs());
    QTRY_VERIFY_WITH_TIMEOUT(canvasPaints.count > 0, testsupport::workWaitMs());

    widgetPaints.count = 0;
    canvasPaints.count = 0;
    constexpr int kFrames = 30;
    std::thread videoThread(deliver, kFrames);
    QTRY_COMPARE_WITH_TIMEOUT(presented.count(), 1 + kFrames, testsupport::workWaitMs());
    videoThread.join();
    QTRY_VERIFY_WITH_TIMEOUT(canvasPaints.count > 0, testsupport::workWaitMs());
    QCOMPARE(widgetPaints.count, 0);

    const QImage image = widget->grabFrame();
    QVERIFY(!image.isNull());
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    QVERIFY2(near(centre, colour), qPrintable(describe(centre)));
}

// With nothing to draw but the background the OpenGL canvas stands aside and the widget
// paints the colour itself, so that repaints of the window around an opening stream (its
// turning spinner) are no OpenGL compositions of the whole window. The next picture, or
// the picture shown again, brings the canvas back.
void TestVideoRender::canvasStandsAsideWithoutAPicture()
{
    PictureWindow shown;
    VlcVideoWidget *widget = shown.widget;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QVERIFY(widget->hasOpenGl());
    auto *canvas = widget->findChild<QWidget *>();
    QVERIFY(canvas);
    QSignalSpy presented(widget, &VlcVideoWidget::framePresented);
    QCOMPARE(shown.setUpFormat(), 1u);
    const QColor colour(0x30, 0x70, 0xC0);

    shown.deliver(colour, 1);
    QTRY_COMPARE_WITH_TIMEOUT(presented.count(), 1, testsupport::workWaitMs());
    QVERIFY(!canvas->isHidden());
    QVERIFY2(near(centreOf(widget), colour), qPrintable(describe(centreOf(widget))));

    // A new stream opens: no picture until its first one.
    widget->clearFrame();
    QVERIFY(canvas->isHidden());
    QVERIFY2(near(centreOf(widget), Qt::black), qPrintable(describe(centreOf(widget))));
    shown.deliver(colour, 1);
    QTRY_COMPARE_WITH_TIMEOUT(presented.count(), 2, testsupport::workWaitMs());
    QVERIFY(!canvas->isHidden());
    QVERIFY2(near(centreOf(widget), colour), qPrintable(describe(centreOf(widget))));

    // Hidden video comes back with the picture it had.
    widget->setVideoHidden(true);
    QVERIFY(canvas->isHidden());
    QVERIFY2(near(centreOf(widget), Qt::black), qPrintable(describe(centreOf(widget))));
    widget->setVideoHidden(false);
    QVERIFY(!canvas->isHidden());
    QVERIFY2(near(centreOf(widget), colour), qPrintable(describe(centreOf(widget))));
}

QTEST_MAIN(TestVideoRender)
// Pictures are drawn without the adjustment's arithmetic unless it is switched on; the
// values set while it is off wait for the switch, and switching it off again draws the
// picture as decoded.
void TestVideoRender::pictureAdjustmentFollowsItsSwitch_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("brightness");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<QColor>("expected");
    const QColor colour(0x30, 0x70, 0xC0);
    QTest::newRow("off, values set") << false << 0.5 << 1.0 << colour;
    QTest::newRow("on, half brightness") << true << 0.5 << 1.0 << QColor(0, 60, 140);
    QTest::newRow("on, neutral values") << true << 1.0 << 1.0 << colour;
    QTest::newRow("on, gamma 2") << true << 1.0 << 2.0 << QColor(111, 169, 221);
}

void TestVideoRender::pictureAdjustmentFollowsItsSwitch()
{
    QFETCH(bool, enabled);
    QFETCH(double, brightness);
    QFETCH(double, gamma);
    QFETCH(QColor, expected);
    PictureWindow shown;
    VlcVideoWidget *widget = shown.widget;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QVERIFY(widget->hasOpenGl());
    QSignalSpy presented(widget, &VlcVideoWidget::framePresented);
    QCOMPARE(shown.setUpFormat(), 1u);
    const QColor colour(0x30, 0x70, 0xC0);

    widget->setAdjustValue(2, brightness);
    widget->setAdjustValue(5, gamma);
    widget->setAdjustEnabled(enabled);
    shown.deliver(colour, 1);
    QTRY_COMPARE_WITH_TIMEOUT(presented.count(), 1, testsupport::workWaitMs());
    QVERIFY2(near(centreOf(widget), expected), qPrintable(describe(centreOf(widget))));

    widget->setAdjustEnabled(false);
    QVERIFY2(near(centreOf(widget), colour), qPrintable(describe(centreOf(widget))));
}

#include "tst_videorender.moc"
