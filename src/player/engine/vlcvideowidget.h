#pragma once

#include <array>
#include <atomic>
#include <memory>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QWidget>
#include <QRect>
#include <QSize>

namespace player {

class VlcController;
class VlcVideoCanvas;

// The picture of a player. libVLC decodes into one of two NV12 buffers through its
// memory video output; presenting a frame swaps the buffers, and the GUI thread uploads
// the front one into two textures (luma R8, chroma RG8) and converts it to RGB in a
// fragment shader that also does range expansion, the colour matrix, picture adjustment
// and gamma. The picture keeps its display aspect inside the widget; the rest shows the
// background colour its owner gives it (the theme's video background).
//
// The drawing happens in an OpenGL child that fills the widget. Where no OpenGL context can
// be made (the offscreen platform, a broken driver) the child is never created, since a
// QOpenGLWidget without a context brings the window down when it is flushed; the widget
// then shows only the background. While there is no picture to draw (a stream opening,
// the video hidden) the child is hidden too and the widget paints the background itself.
class VlcVideoWidget : public QWidget {
    Q_OBJECT
public:
    // The shader's uniform values, in the layout of its 48-byte block:
    // bcs = brightness, contrast, saturation, adjustment switch;
    // gam = gamma, full-range switch, 0, 0; mat = Cr→R, Cb→G, Cr→G, Cb→B.
    struct Uniforms {
        std::array<float, 4> bcs{1.0f, 1.0f, 1.0f, 0.0f};
        std::array<float, 4> gam{1.0f, 0.0f, 0.0f, 0.0f};
        std::array<float, 4> mat{1.5748f, 0.1873f, 0.4681f, 1.8556f};
    };
    static_assert(sizeof(Uniforms) == 48, "the shader reads three vec4");

    explicit VlcVideoWidget(QWidget *parent = nullptr);
    ~VlcVideoWidget() override;

    QSize sizeHint() const override;

    void attachController(VlcController *controller);
    void installVideoCallbacks();
    void detachController();
    bool callbacksInstalled() const { return m_callbacksInstalled; }

    // Whether the next stream may be decoded into hardware surfaces (the default). The
    // memory output cannot take such pictures, so their formats are refused then, and
    // libVLC falls back to decoding on the CPU. Where it decodes on the CPU anyway, libVLC
    // still offers the hardware formats first: they are answered with NV12 like any other,
    // which lets libVLC keep its video output for the software format that follows. A
    // refusal made it tear the output down and build a new one three times at every
    // stream's start, tens of milliseconds of every channel switch.
    void setHardwareDecoding(bool possible) { m_hardwareDecoding.store(possible); }

    void setVideoHidden(bool hidden);
    void clearFrame();
    void setHoldFrames(bool hold);
    void setAdjustEnabled(bool enabled);
    // libVLC's adjust codes: 1 contrast, 2 brightness, 4 saturation, 5 gamma; others ignored.
    void setAdjustValue(int option, double value);
    void setAspectRatio(const QString &ratio);
    // The colour around and behind the picture. The engine knows no theme: the widget's
    // owner passes the theme's video background (theme::Theme::videoBg); until then it
    // is black, the colour of every built-in theme.
    void setBackgroundColor(const QColor &colour);
    QColor backgroundColor() const { return m_background; }
    // Re-reads "render/color_space" and "render/color_range".
    void reloadColorSettings();

    static QString backendName();
    // Gives a top-level window that will hold video later the native surface the video
    // needs, before the window is first shown. On X11 the first OpenGL child added to a
    // window shown with a raster surface makes Qt destroy and re-create the window's
    // native window with an OpenGL one, which shows as black frames over whatever the
    // window showed; a hidden OpenGL child from the start makes the window begin with
    // that surface. Does nothing where no OpenGL context can be made, since no video
    // child is made there either, or when the window already has its keeper.
    static void prepareWindowSurface(QWidget *window);
    // Whether the picture is drawn with OpenGL (false: background only).
    bool hasOpenGl() const { return m_canvas != nullptr; }
    // Schedules a repaint of the picture.
    void updateVideo();

    // The widget's picture as drawn (background bands included); a null image when there
    // is no OpenGL context. Screenshots read the picture through this.
    QImage grabFrame();

    // Read-outs for diagnostics and tests.
    Uniforms uniforms() const;
    QSize frameSize() const;
    bool frameReady() const;
    // The display aspect the picture is drawn with: the user's ratio, else the frame's
    // visible size corrected by its sample aspect ratio.
    float effectiveAspect() const;

    // The part of a W×H target (top-left origin) that shows a picture of aspect `aspect`.
    static QRect letterbox(const QSize &target, float aspect);
    // "16:9" → 1.7778; anything unreadable → 0 (the frame's own ratio).
    static float parseAspectRatio(const QString &ratio);

    // libVLC's memory video output callbacks; `opaque` is the widget.
    static unsigned formatSetup(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                                unsigned *lines);
    static void formatCleanup(void *opaque);
    static void *lockFrame(void *opaque, void **planes);
    static void displayFrame(void *opaque, void *picture);

signals:
    void framePresented();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class VlcVideoCanvas;
    void requestRepaint(quint64 stream);
    void showCanvas(bool shown);

    QPointer<VlcController> m_controller;
    // Read by libVLC's video output thread in formatSetup; the controller outlives the
    // callbacks, which are removed before it goes.
    VlcController *m_geometrySource = nullptr;
    bool m_callbacksInstalled = false;
    // Read by libVLC's video output thread in formatSetup.
    std::atomic<bool> m_hardwareDecoding{true};

    mutable QMutex m_frameMutex;
    // Guarded by m_frameMutex, from here to m_uniforms.
    QByteArray m_backBuffer;
    QByteArray m_frontBuffer;
    bool m_frameReady = false;
    bool m_holdFrames = false;
    // Counts the pictures that reached the front buffer (and the format changes that
    // emptied it): the canvas uploads a picture once, however often it is repainted.
    quint64 m_frameSerial = 0;
    // Counts the streams: holding frames starts a new one, and a picture presented for
    // an earlier stream is no frame of the current one once its notice arrives.
    quint64 m_stream = 0;
    bool m_videoHidden = false;
    int m_width = 0;
    int m_height = 0;
    int m_yPitch = 0;
    int m_yPlaneSize = 0;
    int m_uvPitch = 0;
    int m_uvPlaneSize = 0;
    unsigned m_sarNum = 0;
    unsigned m_sarDen = 0;
    float m_displayAspect = 0.0f;
    Uniforms m_uniforms;

    QColor m_background{Qt::black};
    VlcVideoCanvas *m_canvas = nullptr;
    bool m_firstFrameLogged = false;
};

} // namespace player
