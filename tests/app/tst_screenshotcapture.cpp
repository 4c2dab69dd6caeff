// A screenshot of a window that plays video, under an X server with OpenGL: the
// saved picture holds the frame the video widget draws, the widgets above it and
// not the screenshot button.
#include <memory>

#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/screenshotbutton.h"
#include "player/engine/vlc3engine.h"
#include "player/engine/vlcvideowidget.h"
#include "player/silentoutputs.h"
#include "support/clipmaker.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "xui/iconbutton.h"
#include "xui/screenshotbus.h"

using testsupport::named;

namespace {

// The same blue as the lavfi colour source in the clip (0x3070C0), so a pixel of this colour can
// only come from a decoded frame. Change both together.
const QColor kClip(0x30, 0x70, 0xC0);
const QColor kOverlay(0xE0, 0x30, 0x30);

// Compares channel by channel with a tolerance of 14, since H.264 encoding and the conversion back
// to RGB shift colours slightly. For the clip's red, 0x30 or 48, readings from 34 to 62 pass.
bool near(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) <= 14 && qAbs(actual.green() - expected.green()) <= 14
           && qAbs(actual.blue() - expected.blue()) <= 14;
}

} // namespace

// Holds the window and the engine as members, not as locals of the test, because a failing QVERIFY
// returns early and cleanup() still has to take both down.
class TestScreenshotCapture : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    std::unique_ptr<QWidget> m_window;
    // Created with m_window as its parent, yet deleted by hand in cleanup(). Null until a test
    // creates it.
    player::Vlc3Engine *m_engine = nullptr;

private slots:
    void initTestCase() { useSilentOutputs(VideoOutput::Widget); }

    void cleanup()
    {
        // The engine goes before the window. The window is its parent and would delete it too,
        // leaving this pointer dangling for the calls here. The null check covers a test that
        // ended before it made the engine.
        if (m_engine) {
            m_engine->shutdown();
            delete m_engine;
            m_engine = nullptr;
        }
        m_window.reset();
        // The test switches screenshots on through ScreenshotBus, so the stored key is removed to
        // keep the choice from reaching a later test.
        QSettings().remove(QLatin1String(xui::ScreenshotBus::kSettingKey));
    }

    // Plays a clip of one flat colour under a label of another colour, clicks the screenshot
    // button and reads single pixels of the saved file. Flat colours make it clear which layer a
    // pixel came from.
    void savedPictureHoldsTheVideoFrame()
    {
        QString error;
        const QString clip =
            testsupport::makeClip(m_env.path(QStringLiteral("clips")), QStringLiteral("blue.mp4"),
                                  {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("color=c=0x3070C0:s=640x360:r=25:d=4"), QStringLiteral("-c:v"),
                                   QStringLiteral("libx264"), QStringLiteral("-an")},
                                  &error);
        QVERIFY2(!clip.isEmpty(), qPrintable(error));

        m_window = std::make_unique<QWidget>();
        m_window->resize(640, 480);
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_engine = new player::Vlc3Engine(m_window.get());
        m_engine->setCastDiscoveryEnabled(false);
        player::VlcVideoWidget *video = m_engine->vlcVideoWidget();
        layout->addWidget(video);

        // Something of the window drawn over the video, as a player's controls are.
        auto *overlay = new QLabel(m_window.get());
        overlay->setAutoFillBackground(true);
        QPalette palette = overlay->palette();
        palette.setColor(QPalette::Window, kOverlay);
        overlay->setPalette(palette);
        // Covers x 40 to 159 and y 200 to 259, inside the video area. The later sample at (100,
        // 230) is its middle.
        overlay->setGeometry(40, 200, 120, 60);
        overlay->raise();

        xui::ScreenshotBus::setEnabled(true);
        auto *button = new xui::ScreenshotButton(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(m_engine->initialize());
        QVERIFY2(video->hasOpenGl(), "no OpenGL context under this X server");

        // The spy is connected before play(), so the first frames are counted as well.
        QSignalSpy presented(m_engine, &player::IVideoEngine::framePresented);
        m_engine->play(QUrl::fromLocalFile(clip).toString(), {});
        QVERIFY(presented.wait(testsupport::workWaitMs()));
        // Waits for several frames, not just the first, so that playback is running when the
        // picture is taken.
        QTRY_VERIFY_WITH_TIMEOUT(presented.count() >= 5, testsupport::workWaitMs());

        QVERIFY(button->isVisible());
        QTest::mouseClick(button->button(), Qt::LeftButton);
        // Starting a running QTimer again replaces its interval. With 0 the capture follows on the
        // next pass of the event loop instead of after the button's normal delay.
        named<QTimer>(button, "captureDelayTimer")->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!button->lastSavedPath().isEmpty(), testsupport::workWaitMs());

        const QImage picture(button->lastSavedPath());
        QVERIFY(!picture.isNull());
        // The samples are given in window coordinates, while the picture is read in device pixels.
        // With a ratio of 2, the point (320, 240) reads pixel (640, 480).
        const double ratio = m_window->devicePixelRatio();
        auto at = [&](int x, int y) { return picture.pixelColor(QPoint(x, y) * ratio); };
        // 16:9 in 4:3: the picture from y = 60 to 420, black bands above and below.
        QVERIFY2(near(at(320, 240), kClip), qPrintable(at(320, 240).name()));
        // At a width of 640 a 16:9 picture is 360 high, which leaves (480 - 360) / 2 = 60 rows
        // above it. Row 20 is therefore in the black band.
        QVERIFY2(near(at(320, 20), Qt::black), qPrintable(at(320, 20).name()));
        QVERIFY2(near(at(100, 230), kOverlay), qPrintable(at(100, 230).name()));
        // Where the button floats, the video shows.
        const QPoint buttonCentre = button->geometry().center();
        QVERIFY2(near(at(buttonCentre.x(), buttonCentre.y()), kClip),
                 qPrintable(at(buttonCentre.x(), buttonCentre.y()).name()));
    }
};

QTEST_MAIN(TestScreenshotCapture)
#include "tst_screenshotcapture.moc"
