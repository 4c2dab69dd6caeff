// The video widget without a real stream: the geometry rules, the colour settings and the
// frame hand-over that libVLC's video thread drives.
#include <algorithm>
#include <cstring>

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "player/engine/vlccontroller.h"
#include "player/engine/vlcvideowidget.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using player::VlcVideoWidget;

namespace {

// The in and out arguments of one format callback call. chroma holds four characters plus a
// terminator, and the callback may rewrite it in place. pitches and lines start at zero, so any
// value found there after a call came from the widget; the tests read the first two entries, luma
// and interleaved chroma of NV12.
struct Format {
    char chroma[5] = "I420";
    unsigned width = 0;
    unsigned height = 0;
    unsigned pitches[3] = {};
    unsigned lines[3] = {};
};

// Calls the static callback directly, as libVLC would. It takes the address of the opaque pointer,
// hence the local copy. The result follows libVLC's convention: 0 refuses the format, and the
// tests expect 1 for an accepted one.
unsigned setUp(VlcVideoWidget &widget, Format &format)
{
    void *opaque = &widget;
    return VlcVideoWidget::formatSetup(&opaque, format.chroma, &format.width, &format.height, format.pitches,
                                       format.lines);
}

// One decoded picture as libVLC's video thread delivers it.
void deliver(VlcVideoWidget &widget)
{
    // The planes start as null, so the check below proves that lockFrame filled both of them.
    void *planes[2] = {};
    void *picture = VlcVideoWidget::lockFrame(&widget, planes);
    // A failing QVERIFY leaves only this helper: the picture is then not displayed, while the
    // calling test runs on with the failure recorded.
    QVERIFY(planes[0] && planes[1]);
    // The pointer returned by the lock identifies the picture to display, so the two calls belong
    // together and in this order.
    VlcVideoWidget::displayFrame(&widget, picture);
}

} // namespace

class TestVlcVideoWidget : public QObject {
    Q_OBJECT

private slots:
    void init();

    void letterbox_data();
    void letterbox();
    void aspectRatioText_data();
    void aspectRatioText();
    void userAspectWinsOverTheFrame();

    void colourSettings_data();
    void colourSettings();
    void adjustValues();

    void formatSetupLaysOutNv12_data();
    void formatSetupLaysOutNv12();
    void hardwareFormatsAreRefusedOnlyWhereHardwareDecodes_data();
    void hardwareFormatsAreRefusedOnlyWhereHardwareDecodes();
    void heldFramesAreNotPresented();
    void newFormatDropsTheReadyFrame();

    void worksWithoutOpenGlOrController();
    void windowSurfaceIsLeftAloneWithoutOpenGl();

private:
    testsupport::TestEnvironment m_env;
};

void TestVlcVideoWidget::init()
{
    // Runs before each test function and each data row. Without it a colour setting stored by one
    // row would reach the next: "empty space" sets no range of its own and would inherit "Full"
    // from the row before.
    QSettings().remove(QStringLiteral("render"));
}

void TestVlcVideoWidget::letterbox_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QRect>("expected");
    // 1000 / (1920 / 1080) = 562.5 is rounded to a height of 563; the 437 lines left over are
    // halved to 218 at the top.
    QTest::newRow("wide frame, square target")
        << QSize(1000, 1000) << QSize(1920, 1080) << QString() << QRect(0, 218, 1000, 563);
    QTest::newRow("4:3 frame, wide target")
        << QSize(1920, 1080) << QSize(640, 480) << QString() << QRect(240, 0, 1440, 1080);
    QTest::newRow("same aspect fills") << QSize(1280, 720) << QSize(1920, 1080) << QString() << QRect(0, 0, 1280, 720);
    // The aspect is 2.4, so the height is 800 / 2.4 = 333 and the top is (600 - 333) / 2 = 133,
    // rounded down.
    QTest::newRow("scope frame") << QSize(800, 600) << QSize(1920, 800) << QString() << QRect(0, 133, 800, 333);
    // The frame's own aspect of 1.25 would give a width of 1350; 1440 shows that the given text
    // was used.
    QTest::newRow("user 4:3") << QSize(1920, 1080) << QSize(720, 576) << QStringLiteral("4:3")
                              << QRect(240, 0, 1440, 1080);
    // The text parses to 0, so the frame decides: 1080 * 1.25 = 1350 wide, with (1920 - 1350) / 2
    // = 285 on each side.
    QTest::newRow("16:0 falls back to the frame")
        << QSize(1920, 1080) << QSize(720, 576) << QStringLiteral("16:0") << QRect(285, 0, 1350, 1080);
}

void TestVlcVideoWidget::letterbox()
{
    QFETCH(QSize, target);
    QFETCH(QSize, frame);
    QFETCH(QString, ratio);
    QFETCH(QRect, expected);
    float aspect = VlcVideoWidget::parseAspectRatio(ratio);
    // A parsed value of 0 means there is no usable ratio. The negated comparison would also catch
    // a NaN, which a plain "<= 0" lets through.
    if (!(aspect > 0.0f))
        aspect = float(frame.width()) / float(frame.height());
    QCOMPARE(VlcVideoWidget::letterbox(target, aspect), expected);
}

void TestVlcVideoWidget::aspectRatioText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");
    QTest::newRow("16:9") << QStringLiteral("16:9") << 16.0f / 9.0f;
    QTest::newRow("2.35:1") << QStringLiteral("2.35:1") << 2.35f;
    QTest::newRow("empty") << QString() << 0.0f;
    QTest::newRow("no colon") << QStringLiteral("1.85") << 0.0f;
    QTest::newRow("zero height") << QStringLiteral("16:0") << 0.0f;
    QTest::newRow("three parts") << QStringLiteral("1:2:3") << 0.0f;
    // The decimal separator is a point whatever the locale; a comma makes the whole text unusable
    // instead of being read as 2 or 235.
    QTest::newRow("comma decimal") << QStringLiteral("2,35:1") << 0.0f;
}

void TestVlcVideoWidget::aspectRatioText()
{
    QFETCH(QString, text);
    QFETCH(float, expected);
    QVERIFY(qAbs(VlcVideoWidget::parseAspectRatio(text) - expected) < 1e-4f);
}

void TestVlcVideoWidget::userAspectWinsOverTheFrame()
{
    VlcVideoWidget widget;
    Format format;
    format.width = 720;
    format.height = 576;
    QCOMPARE(setUp(widget, format), 1u);
    // 720 / 576 = 1.25, taken from the size that formatSetup stored.
    QVERIFY(qAbs(widget.effectiveAspect() - 1.25f) < 1e-4f);
    widget.setAspectRatio(QStringLiteral("16:9"));
    QVERIFY(qAbs(widget.effectiveAspect() - 16.0f / 9.0f) < 1e-4f);
    // An empty text drops the user's ratio. The frame size is still remembered, so 1.25 returns
    // without another format call.
    widget.setAspectRatio(QString());
    QVERIFY(qAbs(widget.effectiveAspect() - 1.25f) < 1e-4f);
}

void TestVlcVideoWidget::colourSettings_data()
{
    QTest::addColumn<QVariant>("space");
    QTest::addColumn<QVariant>("range");
    QTest::addColumn<float>("crInR");
    QTest::addColumn<float>("fullRange");
    QTest::newRow("defaults") << QVariant() << QVariant() << 1.5748f << 0.0f;
    QTest::newRow("601 full") << QVariant(QStringLiteral("601")) << QVariant(QStringLiteral("full")) << 1.402f << 1.0f;
    QTest::newRow("2020") << QVariant(QStringLiteral("2020")) << QVariant(QStringLiteral("limited")) << 1.4746f << 0.0f;
    // The texts are matched exactly: "Full" with a capital does not select full range, and "bt709"
    // gives the same matrix as no setting at all.
    QTest::newRow("bt709 text and Full") << QVariant(QStringLiteral("bt709")) << QVariant(QStringLiteral("Full"))
                                         << 1.5748f << 0.0f;
    QTest::newRow("empty space") << QVariant(QString()) << QVariant() << 1.5748f << 0.0f;
}

void TestVlcVideoWidget::colourSettings()
{
    QFETCH(QVariant, space);
    QFETCH(QVariant, range);
    QFETCH(float, crInR);
    QFETCH(float, fullRange);
    QSettings settings;
    // An invalid QVariant leaves the key unset, which is a different case from storing an empty
    // value.
    if (space.isValid())
        settings.setValue(QStringLiteral("render/color_space"), space);
    if (range.isValid())
        settings.setValue(QStringLiteral("render/color_range"), range);
    VlcVideoWidget widget;
    widget.reloadColorSettings();
    const VlcVideoWidget::Uniforms u = widget.uniforms();
    // mat[0] is the share of Cr in red, which differs between the three colour standards and so
    // tells which matrix was chosen. gam[1] is the full range flag.
    QCOMPARE(u.mat[0], crInR);
    QCOMPARE(u.gam[1], fullRange);
}

void TestVlcVideoWidget::adjustValues()
{
    VlcVideoWidget widget;
    const VlcVideoWidget::Uniforms initial = widget.uniforms();
    // The order is brightness, contrast, saturation, then the enabled flag. 1.0 is neutral for the
    // first three, and adjusting starts switched off.
    QCOMPARE(initial.bcs, (std::array<float, 4>{1.0f, 1.0f, 1.0f, 0.0f}));
    QCOMPARE(initial.gam, (std::array<float, 4>{1.0f, 0.0f, 0.0f, 0.0f}));
    QCOMPARE(initial.mat, (std::array<float, 4>{1.5748f, 0.1873f, 0.4681f, 1.8556f}));

    // The numbers are those of libVLC's video adjust options. The values are set before adjusting
    // is enabled and must be kept until then.
    widget.setAdjustValue(1, 1.5); // contrast
    widget.setAdjustValue(2, 0.8); // brightness
    widget.setAdjustValue(4, 0.0); // saturation
    widget.setAdjustValue(5, 2.2); // gamma
    widget.setAdjustValue(3, 0.5); // hue: not in the shader
    // An unknown option must change nothing: the 0.5 given here and for hue appears nowhere in the
    // expected values.
    widget.setAdjustValue(9, 0.5);
    widget.setAdjustEnabled(true);
    const VlcVideoWidget::Uniforms u = widget.uniforms();
    QCOMPARE(u.bcs, (std::array<float, 4>{0.8f, 1.5f, 0.0f, 1.0f}));
    QCOMPARE(u.gam, (std::array<float, 4>{2.2f, 0.0f, 0.0f, 0.0f}));
}

void TestVlcVideoWidget::formatSetupLaysOutNv12_data()
{
    QTest::addColumn<QByteArray>("chroma");
    QTest::addColumn<unsigned>("width");
    QTest::addColumn<unsigned>("height");
    QTest::addColumn<unsigned>("uvPitch");
    QTest::addColumn<unsigned>("uvLines");
    QTest::newRow("1080p") << QByteArray("I420") << 1920u << 1080u << 1920u << 540u;
    // Chroma is halved rounding up: 853 pixels need 427 Cb/Cr pairs of two bytes each, a pitch of
    // 854, one more than the luma pitch.
    QTest::newRow("odd width 853") << QByteArray("J420") << 853u << 480u << 854u << 240u;
    // 181 luma lines need 91 chroma lines; rounding down would leave the last line without colour.
    QTest::newRow("odd height") << QByteArray("NV12") << 320u << 181u << 320u << 91u;
}

void TestVlcVideoWidget::formatSetupLaysOutNv12()
{
    QFETCH(QByteArray, chroma);
    QFETCH(unsigned, width);
    QFETCH(unsigned, height);
    QFETCH(unsigned, uvPitch);
    QFETCH(unsigned, uvLines);
    VlcVideoWidget widget;
    Format format;
    // Only the four characters are replaced; the terminator from the default stays in the fifth
    // byte.
    std::memcpy(format.chroma, chroma.constData(), 4);
    format.width = width;
    format.height = height;
    QCOMPARE(setUp(widget, format), 1u);
    // Whatever format was offered, the widget answers with NV12, while odd sizes are kept as they
    // are and not rounded.
    QCOMPARE(QByteArray(format.chroma, 4), QByteArray("NV12"));
    QCOMPARE(format.width, width);
    QCOMPARE(format.height, height);
    QCOMPARE(format.pitches[0], width);
    QCOMPARE(format.lines[0], height);
    QCOMPARE(format.pitches[1], uvPitch);
    QCOMPARE(format.lines[1], uvLines);
    QCOMPARE(widget.frameSize(), QSize(int(width), int(height)));
}

void TestVlcVideoWidget::hardwareFormatsAreRefusedOnlyWhereHardwareDecodes_data()
{
    QTest::addColumn<QByteArray>("chroma");
    QTest::addColumn<bool>("hardwareDecoding");
    QTest::newRow("VA-API") << QByteArray("VAOP") << true;
    QTest::newRow("VDPAU") << QByteArray("VDV0") << true;
    QTest::newRow("Direct3D 11") << QByteArray("DX11") << true;
    QTest::newRow("VideoToolbox") << QByteArray("CVPN") << true;
    // Decoding on the CPU, libVLC still asks for the hardware formats first; answering
    // them lets it keep the output for the software format that follows.
    QTest::newRow("VA-API, software decoding") << QByteArray("VAOP") << false;
    QTest::newRow("VDPAU, software decoding") << QByteArray("VDV0") << false;
}

void TestVlcVideoWidget::hardwareFormatsAreRefusedOnlyWhereHardwareDecodes()
{
    QFETCH(QByteArray, chroma);
    QFETCH(bool, hardwareDecoding);
    VlcVideoWidget widget;
    widget.setHardwareDecoding(hardwareDecoding);
    Format format;
    std::memcpy(format.chroma, chroma.constData(), 4);
    format.width = 1920;
    format.height = 1088;
    if (hardwareDecoding) {
        // A refusal leaves no trace: the offered chroma is unchanged and no frame size is stored.
        // The size is 0 by 0, not the invalid -1 by -1 of a default QSize.
        QCOMPARE(setUp(widget, format), 0u);
        QCOMPARE(QByteArray(format.chroma, 4), chroma);
        QCOMPARE(widget.frameSize(), QSize(0, 0));
    } else {
        QCOMPARE(setUp(widget, format), 1u);
        QCOMPARE(QByteArray(format.chroma, 4), QByteArray("NV12"));
        QCOMPARE(widget.frameSize(), QSize(1920, 1088));
        // Accepting a format only prepares for pictures; none is ready until one is displayed.
        QVERIFY(!widget.frameReady());
    }
}

void TestVlcVideoWidget::heldFramesAreNotPresented()
{
    VlcVideoWidget widget;
    QSignalSpy presented(&widget, &VlcVideoWidget::framePresented);
    Format format;
    format.width = 64;
    format.height = 36;
    QCOMPARE(setUp(widget, format), 1u);

    widget.setHoldFrames(true);
    deliver(widget);
    deliver(widget);
    // A signal that must not come can only be ruled out by letting the event loop run for a while.
    QTest::qWait(50);
    QCOMPARE(presented.count(), 0);
    QVERIFY(!widget.frameReady());

    // Releasing the hold shows nothing by itself; the next frame is presented.
    widget.setHoldFrames(false);
    QTest::qWait(50);
    QVERIFY(!widget.frameReady());
    deliver(widget);
    // The frame is ready as soon as displayFrame returns, while the signal may need the event loop
    // and is waited for. A count of exactly 1 also shows that the two held frames are not
    // presented late.
    QVERIFY(widget.frameReady());
    QTRY_COMPARE_WITH_TIMEOUT(presented.count(), 1, testsupport::workWaitMs());

    widget.clearFrame();
    QVERIFY(!widget.frameReady());
}

void TestVlcVideoWidget::newFormatDropsTheReadyFrame()
{
    VlcVideoWidget widget;
    Format format;
    format.width = 64;
    format.height = 36;
    QCOMPARE(setUp(widget, format), 1u);
    deliver(widget);
    QVERIFY(widget.frameReady());

    Format larger;
    larger.width = 128;
    larger.height = 72;
    // The format changes without a cleanup in between. The ready picture has the old size and must
    // not be shown with the new one.
    QCOMPARE(setUp(widget, larger), 1u);
    QVERIFY(!widget.frameReady());
    QCOMPARE(widget.frameSize(), QSize(128, 72));
    deliver(widget);
    QVERIFY(widget.frameReady());
    // Cleanup takes the widget pointer itself, unlike formatSetup, which takes its address. It
    // drops the ready frame too.
    VlcVideoWidget::formatCleanup(&widget);
    QVERIFY(!widget.frameReady());
}

// The offscreen platform has no OpenGL: the widget shows, paints and grabs without crashing.
void TestVlcVideoWidget::worksWithoutOpenGlOrController()
{
    VlcVideoWidget widget;
    QCOMPARE(widget.sizeHint(), QSize(640, 360));
    QCOMPARE(VlcVideoWidget::backendName(), QStringLiteral("OpenGL"));

    // A controller without libVLC offers nothing to install on; a later attach may.
    player::VlcController controller;
    widget.attachController(&controller);
    QVERIFY(!widget.callbacksInstalled());
    // The controller is declared after the widget and so destroyed first; detaching here ends the
    // link while both still exist.
    widget.detachController();

    Format format;
    format.width = 64;
    format.height = 36;
    // The callbacks are called directly, so the frame path works although nothing was installed on
    // a controller.
    QCOMPARE(setUp(widget, format), 1u);
    deliver(widget);
    widget.resize(320, 180);
    widget.show();
    QTest::qWait(100);
    widget.updateVideo();
    QTest::qWait(50);
    QVERIFY(!widget.hasOpenGl());
    const QImage image = widget.grabFrame();
    QVERIFY(!image.isNull());
    // Without a canvas the grab still gives a real image, black at a point well inside the 320 by
    // 180 widget.
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black));
    widget.hide();
}

// Without OpenGL no video canvas is ever made, so a window that will hold video keeps
// the raster surface it can flush: an OpenGL child there would make it flush through
// OpenGL, which cannot work.
void TestVlcVideoWidget::windowSurfaceIsLeftAloneWithoutOpenGl()
{
    QWidget window;
    VlcVideoWidget::prepareWindowSurface(&window);
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    // The class is compared by name, so the test needs no OpenGL widget header. findChildren
    // searches all levels, not just direct children.
    QVERIFY(std::none_of(children.cbegin(), children.cend(),
                         [](const QWidget *child) { return child->inherits("QOpenGLWidget"); }));
    window.resize(200, 100);
    window.show();
    // The native window exists only once the widget is shown; before that windowHandle() would
    // return null on the next line.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
}

// Widgets need a full application object, so the guiless variant of this macro would not do.
QTEST_MAIN(TestVlcVideoWidget)
#include "tst_vlcvideowidget.moc"
