#include "player/engine/vlcvideowidget.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>

#include <vlc/vlc.h>

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QResizeEvent>
#include <QVector4D>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QSettings>

#include "logger/logger.h"
#include "player/engine/enginekeys.h"
#include "player/engine/libvlcapi.h"
#include "player/engine/vlccontroller.h"
#include "util/handoff.h"

#ifndef GL_R8
#define GL_R8 0x8229
#endif
#ifndef GL_RG8
#define GL_RG8 0x822B
#endif
#ifndef GL_RED
#define GL_RED 0x1903
#endif
#ifndef GL_RG
#define GL_RG 0x8227
#endif

namespace player {

namespace {

constexpr char kVertexShader[] = ":/shaders/yuv.vert";
constexpr char kFragmentShader[] = ":/shaders/yuv.frag";
constexpr char kNv12[] = "NV12";
constexpr char kSurfaceKeeperName[] = "VideoSurfaceKeeper";

// libVLC's picture adjustment codes as the settings card sends them.
constexpr int kAdjustContrast = 1;
constexpr int kAdjustBrightness = 2;
constexpr int kAdjustSaturation = 4;
constexpr int kAdjustGamma = 5;

// Chromas of pictures that live in GPU memory. The memory output cannot take them; refusing
// them makes libVLC drop hardware decoding for the stream at once (see setHardwareDecoding).
constexpr const char *kHardwareChromas[] = {
    "VDV0", "VDV2", "VDV4", "VDO ", "VAOP", "VAO0", "DXA9", "DXA0", "DX11", "DX10",
    "CVPN", "CVPU", "CVPI", "CVPB", "CVPP", "ANOP", "MMAL", "mmal", "NVD8", "NVDE",
};

bool isHardwareChroma(const char *chroma)
{
    for (const char *code : kHardwareChromas) {
        if (std::memcmp(chroma, code, 4) == 0)
            return true;
    }
    return false;
}

struct ColourMatrix {
    const char *space;
    std::array<float, 4> mat;
};

constexpr std::array<float, 4> kBt709{1.5748f, 0.1873f, 0.4681f, 1.8556f};
constexpr ColourMatrix kMatrices[] = {
    {"601", {1.402f, 0.344f, 0.714f, 1.772f}},
    {"2020", {1.4746f, 0.1646f, 0.5714f, 1.8814f}},
    {"709", kBt709},
};

std::atomic<bool> s_backendLogged{false};

QByteArray shaderSource(const char *path, bool gles, bool adjust = false)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(logger::lcSystem).noquote()
            << QStringLiteral("shader not found path=\"%1\"").arg(QLatin1String(path));
        return {};
    }
    QByteArray header =
        gles ? QByteArrayLiteral("#version 300 es\nprecision highp float;\n") : QByteArrayLiteral("#version 130\n");
    if (adjust)
        header += QByteArrayLiteral("#define ADJUST 1\n");
    return header + file.readAll();
}

// Whether this process can make an OpenGL context; asked once.
bool openGlAvailable()
{
    static const bool available = [] {
        QOpenGLContext probe;
        return probe.create();
    }();
    return available;
}

} // namespace

// The OpenGL half of the widget: textures, shaders and the draw. GUI thread only; its
// resources belong to one OpenGL context.
class VlcVideoCanvas : public QOpenGLWidget, protected QOpenGLFunctions {
public:
    explicit VlcVideoCanvas(VlcVideoWidget *owner)
        : QOpenGLWidget(owner)
        , m_owner(owner)
    {
        setAttribute(Qt::WA_MouseTracking);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    ~VlcVideoCanvas() override
    {
        // QOpenGLWidget's own destructor destroys the context after this one has
        // run; the hook must not reach the half-destroyed canvas then.
        QObject::disconnect(m_contextHook);
        if (context()) {
            makeCurrent();
            releaseResources();
            doneCurrent();
        }
    }

    // Whether a context has been made for the canvas; before that, showing it is what
    // makes one.
    bool hasContext() const { return m_hookedContext != nullptr; }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    // The program for pictures drawn as decoded, and the one with the picture adjustment.
    std::unique_ptr<QOpenGLShaderProgram> buildProgram(bool adjust);
    void ensurePrograms();
    void ensureResources();
    void releaseResources();

    VlcVideoWidget *m_owner;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    // Made the first time the adjustment is on.
    std::unique_ptr<QOpenGLShaderProgram> m_adjustProgram;
    bool m_adjustProgramFailed = false;
    std::unique_ptr<QOpenGLVertexArrayObject> m_vao;
    GLuint m_lumaTexture = 0;
    GLuint m_chromaTexture = 0;
    QSize m_lastTextureSize{-1, -1};
    // The owner's frame serial the textures hold; none while they hold nothing.
    std::optional<quint64> m_uploadedSerial;
    QPointer<QOpenGLContext> m_hookedContext;
    QMetaObject::Connection m_contextHook;
    bool m_programFailed = false;
};

void VlcVideoCanvas::initializeGL()
{
    initializeOpenGLFunctions();
    // A new context: whatever was made for the old one went with it.
    m_program.reset();
    m_adjustProgram.reset();
    m_vao.reset();
    m_lumaTexture = 0;
    m_chromaTexture = 0;
    m_lastTextureSize = QSize(-1, -1);
    m_uploadedSerial.reset();
    m_programFailed = false;
    m_adjustProgramFailed = false;
    if (m_hookedContext != context()) {
        QObject::disconnect(m_contextHook);
        m_hookedContext = context();
        m_contextHook = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
            makeCurrent();
            releaseResources();
            doneCurrent();
        });
    }
    if (!s_backendLogged.exchange(true))
        qCInfo(logger::lcSystem).noquote() << QStringLiteral("rhi backend=%1").arg(VlcVideoWidget::backendName());
    // The context is made as the window first shows, before any stream plays; compiling
    // the shaders then keeps their cost (over a hundred milliseconds with a software
    // OpenGL) out of the paint of the first picture.
    ensurePrograms();
}

void VlcVideoCanvas::releaseResources()
{
    if (m_lumaTexture || m_chromaTexture) {
        const GLuint textures[] = {m_lumaTexture, m_chromaTexture};
        glDeleteTextures(2, textures);
    }
    m_lumaTexture = 0;
    m_chromaTexture = 0;
    m_program.reset();
    m_adjustProgram.reset();
    m_vao.reset();
    m_lastTextureSize = QSize(-1, -1);
    m_uploadedSerial.reset();
}

std::unique_ptr<QOpenGLShaderProgram> VlcVideoCanvas::buildProgram(bool adjust)
{
    const bool gles = context()->isOpenGLES();
    auto program = std::make_unique<QOpenGLShaderProgram>();
    const bool built =
        program->addShaderFromSourceCode(QOpenGLShader::Vertex, shaderSource(kVertexShader, gles))
        && program->addShaderFromSourceCode(QOpenGLShader::Fragment, shaderSource(kFragmentShader, gles, adjust))
        && program->link();
    if (!built) {
        qCCritical(logger::lcSystem).noquote()
            << QStringLiteral("video shader build failed log=\"%1\"").arg(program->log().simplified());
        return {};
    }
    return program;
}

void VlcVideoCanvas::ensurePrograms()
{
    if (m_program || m_programFailed)
        return;
    m_program = buildProgram(false);
    if (!m_program) {
        m_programFailed = true;
        return;
    }
    m_vao = std::make_unique<QOpenGLVertexArrayObject>();
    m_vao->create();
}

// Called under the owner's frame mutex.
void VlcVideoCanvas::ensureResources()
{
    ensurePrograms();
    const int w = m_owner->m_width;
    const int h = m_owner->m_height;
    if (w <= 0 || h <= 0 || QSize(w, h) == m_lastTextureSize)
        return;

    if (!m_lumaTexture) {
        GLuint textures[2] = {0, 0};
        glGenTextures(2, textures);
        m_lumaTexture = textures[0];
        m_chromaTexture = textures[1];
    }
    const auto allocate = [this](GLuint texture, GLint format, GLenum layout, int tw, int th) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, format, tw, th, 0, layout, GL_UNSIGNED_BYTE, nullptr);
    };
    allocate(m_lumaTexture, GL_R8, GL_RED, w, h);
    allocate(m_chromaTexture, GL_RG8, GL_RG, (w + 1) / 2, (h + 1) / 2);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_lastTextureSize = QSize(w, h);
    m_uploadedSerial.reset();
}

void VlcVideoCanvas::paintGL()
{
    const QColor background = m_owner->m_background;
    glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    VlcVideoWidget &o = *m_owner;
    const QMutexLocker lock(&o.m_frameMutex);
    if (o.m_videoHidden || !o.m_frameReady || o.m_width <= 0 || o.m_height <= 0)
        return;
    ensureResources();
    if (!m_program || !m_lumaTexture)
        return;
    if (!o.m_firstFrameLogged) {
        o.m_firstFrameLogged = true;
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("first frame to gpu size=%1x%2").arg(o.m_width).arg(o.m_height);
    }

    // A repaint without a new picture (a resize, a setting, the window exposed again)
    // draws what the textures already hold.
    if (m_uploadedSerial != o.m_frameSerial) {
        // glTexSubImage2D copies the bytes before it returns, so the decoder may take the
        // buffer back as soon as the mutex is released.
        const char *frame = o.m_frontBuffer.constData();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glBindTexture(GL_TEXTURE_2D, m_lumaTexture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, o.m_width, o.m_height, GL_RED, GL_UNSIGNED_BYTE, frame);
        glBindTexture(GL_TEXTURE_2D, m_chromaTexture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, o.m_uvPitch / 2, (o.m_height + 1) / 2, GL_RG, GL_UNSIGNED_BYTE,
                        frame + o.m_yPlaneSize);
        m_uploadedSerial = o.m_frameSerial;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_lumaTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_chromaTexture);

    float aspect = o.m_displayAspect;
    if (!(aspect > 0.0f)) {
        aspect = float(o.m_width) / float(o.m_height);
        if (o.m_sarNum > 0 && o.m_sarDen > 0)
            aspect = aspect * float(o.m_sarNum) / float(o.m_sarDen);
    }
    const qreal ratio = devicePixelRatioF();
    const QSize target(int(width() * ratio), int(height() * ratio));
    const QRect view = VlcVideoWidget::letterbox(target, aspect);
    // OpenGL counts rows from the bottom.
    glViewport(view.x(), target.height() - view.y() - view.height(), view.width(), view.height());

    QOpenGLShaderProgram *program = m_program.get();
    if (o.m_uniforms.bcs[3] > 0.5f && !m_adjustProgramFailed) {
        if (!m_adjustProgram) {
            m_adjustProgram = buildProgram(true);
            m_adjustProgramFailed = !m_adjustProgram;
        }
        if (m_adjustProgram)
            program = m_adjustProgram.get();
    }
    program->bind();
    program->setUniformValue("yTex", 0);
    program->setUniformValue("uvTex", 1);
    const auto vec4 = [](const std::array<float, 4> &v) { return QVector4D(v[0], v[1], v[2], v[3]); };
    program->setUniformValue("bcs", vec4(o.m_uniforms.bcs));
    program->setUniformValue("gam", vec4(o.m_uniforms.gam));
    program->setUniformValue("mat", vec4(o.m_uniforms.mat));
    m_vao->bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    m_vao->release();
    program->release();
    glActiveTexture(GL_TEXTURE0);
}

VlcVideoWidget::VlcVideoWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    if (openGlAvailable()) {
        m_canvas = new VlcVideoCanvas(this);
        m_canvas->setGeometry(rect());
    } else {
        qCWarning(logger::lcSystem).noquote() << QStringLiteral("video without opengl: background only");
    }
}

VlcVideoWidget::~VlcVideoWidget()
{
    detachController();
}

QSize VlcVideoWidget::sizeHint() const
{
    return {640, 360};
}

QString VlcVideoWidget::backendName()
{
    return QStringLiteral("OpenGL");
}

void VlcVideoWidget::prepareWindowSurface(QWidget *window)
{
    if (!window || !window->isWindow() || !openGlAvailable())
        return;
    const QLatin1String name(kSurfaceKeeperName);
    if (window->findChild<QOpenGLWidget *>(name, Qt::FindDirectChildrenOnly))
        return;
    // Never shown, so it makes no context and draws nothing; it only tells Qt, as the
    // window is created, that an OpenGL child belongs to it.
    auto *keeper = new QOpenGLWidget(window);
    keeper->setObjectName(name);
    keeper->setAttribute(Qt::WA_TransparentForMouseEvents);
    keeper->setFocusPolicy(Qt::NoFocus);
    keeper->setGeometry(0, 0, 0, 0);
    keeper->hide();
}

void VlcVideoWidget::attachController(VlcController *controller)
{
    m_controller = controller;
    installVideoCallbacks();
}

void VlcVideoWidget::installVideoCallbacks()
{
    if (m_callbacksInstalled || !m_controller)
        return;
    const LibVlcApi *api = m_controller->libVlcApi();
    libvlc_media_player_t *player = m_controller->mediaPlayer();
    if (!api || !player || !api->libvlc_video_set_format_callbacks || !api->libvlc_video_set_callbacks)
        return;
    m_geometrySource = m_controller.data();
    api->libvlc_video_set_format_callbacks(player, &VlcVideoWidget::formatSetup, &VlcVideoWidget::formatCleanup);
    api->libvlc_video_set_callbacks(player, &VlcVideoWidget::lockFrame, nullptr, &VlcVideoWidget::displayFrame, this);
    m_callbacksInstalled = true;
    reloadColorSettings();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("render attached");
}

void VlcVideoWidget::detachController()
{
    if (!m_callbacksInstalled)
        return;
    m_callbacksInstalled = false;
    if (!m_controller)
        return;
    const LibVlcApi *api = m_controller->libVlcApi();
    libvlc_media_player_t *player = m_controller->mediaPlayer();
    if (api && player) {
        if (api->libvlc_video_set_callbacks)
            api->libvlc_video_set_callbacks(player, nullptr, nullptr, nullptr, nullptr);
        if (api->libvlc_video_set_format_callbacks)
            api->libvlc_video_set_format_callbacks(player, nullptr, nullptr);
    }
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("render detached");
}

void VlcVideoWidget::setVideoHidden(bool hidden)
{
    bool drawable = false;
    {
        const QMutexLocker lock(&m_frameMutex);
        m_videoHidden = hidden;
        drawable = !hidden && m_frameReady;
    }
    showCanvas(drawable);
    updateVideo();
}

void VlcVideoWidget::clearFrame()
{
    {
        const QMutexLocker lock(&m_frameMutex);
        m_frameReady = false;
    }
    showCanvas(false);
    updateVideo();
}

// With nothing to draw but the background, the canvas stands aside and the widget paints
// the same colour itself. A visible OpenGL canvas makes every repaint of the window (a
// turning spinner over an opening stream, a fading chrome) a full OpenGL composition of
// the window; without it those repaints cost little, and the GUI thread stays free for
// the steps that open the stream. A canvas without a context yet stays up, so that its
// context is made when the window first shows, not in the way of a first picture.
void VlcVideoWidget::showCanvas(bool shown)
{
    if (!m_canvas || m_canvas->isHidden() != shown || (!shown && !m_canvas->hasContext()))
        return;
    m_canvas->setVisible(shown);
}

void VlcVideoWidget::setHoldFrames(bool hold)
{
    const QMutexLocker lock(&m_frameMutex);
    if (hold)
        ++m_stream;
    m_holdFrames = hold;
}

void VlcVideoWidget::setAdjustEnabled(bool enabled)
{
    {
        const QMutexLocker lock(&m_frameMutex);
        m_uniforms.bcs[3] = enabled ? 1.0f : 0.0f;
    }
    updateVideo();
}

void VlcVideoWidget::setAdjustValue(int option, double value)
{
    {
        const QMutexLocker lock(&m_frameMutex);
        const float v = float(value);
        switch (option) {
        case kAdjustContrast: m_uniforms.bcs[1] = v; break;
        case kAdjustBrightness: m_uniforms.bcs[0] = v; break;
        case kAdjustSaturation: m_uniforms.bcs[2] = v; break;
        case kAdjustGamma: m_uniforms.gam[0] = v; break;
        default:
            // Hue and unknown codes have no place in the shader.
            return;
        }
    }
    updateVideo();
}

float VlcVideoWidget::parseAspectRatio(const QString &ratio)
{
    const QStringList parts = ratio.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return 0.0f;
    bool okNum = false;
    bool okDen = false;
    const float num = QLocale::c().toFloat(parts.at(0), &okNum);
    const float den = QLocale::c().toFloat(parts.at(1), &okDen);
    if (!okNum || !okDen || !(den > 0.0f))
        return 0.0f;
    return num / den;
}

void VlcVideoWidget::setAspectRatio(const QString &ratio)
{
    {
        const QMutexLocker lock(&m_frameMutex);
        m_displayAspect = parseAspectRatio(ratio);
    }
    updateVideo();
}

void VlcVideoWidget::setBackgroundColor(const QColor &colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    update();
    updateVideo();
}

void VlcVideoWidget::reloadColorSettings()
{
    QSettings settings;
    const QString space =
        settings.value(QLatin1String(keys::kRenderColorSpace), QLatin1String(keys::kDefaultColorSpace)).toString();
    const QString range = settings.value(QLatin1String(keys::kRenderColorRange)).toString();
    std::array<float, 4> mat = kBt709;
    for (const ColourMatrix &row : kMatrices) {
        if (space == QLatin1String(row.space))
            mat = row.mat;
    }
    {
        const QMutexLocker lock(&m_frameMutex);
        m_uniforms.gam[1] = range == QLatin1String("full") ? 1.0f : 0.0f;
        m_uniforms.mat = mat;
    }
    updateVideo();
}

VlcVideoWidget::Uniforms VlcVideoWidget::uniforms() const
{
    const QMutexLocker lock(&m_frameMutex);
    return m_uniforms;
}

QSize VlcVideoWidget::frameSize() const
{
    const QMutexLocker lock(&m_frameMutex);
    return {m_width, m_height};
}

bool VlcVideoWidget::frameReady() const
{
    const QMutexLocker lock(&m_frameMutex);
    return m_frameReady;
}

float VlcVideoWidget::effectiveAspect() const
{
    const QMutexLocker lock(&m_frameMutex);
    if (m_displayAspect > 0.0f)
        return m_displayAspect;
    if (m_width <= 0 || m_height <= 0)
        return 0.0f;
    float aspect = float(m_width) / float(m_height);
    // Anamorphic pictures (720×576 at 16:9, for example) are stored with wide samples.
    if (m_sarNum > 0 && m_sarDen > 0)
        aspect = aspect * float(m_sarNum) / float(m_sarDen);
    return aspect;
}

QRect VlcVideoWidget::letterbox(const QSize &target, float aspect)
{
    const int w = target.width();
    const int h = target.height();
    if (w <= 0 || h <= 0 || !(aspect > 0.0f))
        return {0, 0, w, h};
    const float targetAspect = float(w) / float(h);
    if (aspect < targetAspect) {
        const int vw = int(float(h) * aspect + 0.5f);
        return {(w - vw) / 2, 0, vw, h};
    }
    const int vh = int(float(w) / aspect + 0.5f);
    return {0, (h - vh) / 2, w, vh};
}

unsigned VlcVideoWidget::formatSetup(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                                     unsigned *lines)
{
    auto *self = static_cast<VlcVideoWidget *>(*opaque);
    if (!self || !chroma || !width || !height || !pitches || !lines)
        return 0;
    const bool hardware = isHardwareChroma(chroma);
    if (hardware && self->m_hardwareDecoding.load()) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("video format refused chroma=%1").arg(QString::fromLatin1(chroma, 4));
        return 0;
    }

    // libVLC hands over the decoder's buffer size, which is padded (1920×1088 for
    // 1080p). Asking for the visible size makes libVLC crop, so no padding rows show.
    // Not for a hardware format taken while decoding on the CPU: no picture comes in
    // it (the software format that follows is cropped), and its converters cannot crop,
    // so libVLC would log a failed converter at every start.
    VlcController::VideoGeometry geometry;
    if (!hardware && self->m_geometrySource && self->m_geometrySource->currentVideoGeometry(geometry)
        && geometry.width <= *width && geometry.height <= *height) {
        *width = geometry.width;
        *height = geometry.height;
    }

    std::memcpy(chroma, kNv12, 4);
    const unsigned w = *width;
    const unsigned h = *height;
    pitches[0] = w;
    lines[0] = h;
    pitches[1] = 2 * ((w + 1) / 2);
    lines[1] = (h + 1) / 2;
    {
        const QMutexLocker lock(&self->m_frameMutex);
        self->m_width = int(w);
        self->m_height = int(h);
        self->m_yPitch = int(pitches[0]);
        self->m_yPlaneSize = int(pitches[0] * lines[0]);
        self->m_uvPitch = int(pitches[1]);
        self->m_uvPlaneSize = int(pitches[1] * lines[1]);
        self->m_sarNum = geometry.sarNum;
        self->m_sarDen = geometry.sarDen;
        const qsizetype total = qsizetype(self->m_yPlaneSize) + self->m_uvPlaneSize;
        self->m_backBuffer.resize(total);
        self->m_frontBuffer.resize(total);
        self->m_frameReady = false;
        ++self->m_frameSerial;
    }
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("video format chroma=NV12 size=%1x%2").arg(w).arg(h);
    return 1;
}

void VlcVideoWidget::formatCleanup(void *opaque)
{
    auto *self = static_cast<VlcVideoWidget *>(opaque);
    if (!self)
        return;
    const QMutexLocker lock(&self->m_frameMutex);
    self->m_frameReady = false;
}

// Only the video output thread touches the back buffer between format set-up and display,
// and format set-up resizes it under the mutex, so no lock is needed here.
void *VlcVideoWidget::lockFrame(void *opaque, void **planes)
{
    auto *self = static_cast<VlcVideoWidget *>(opaque);
    char *base = self->m_backBuffer.data();
    planes[0] = base;
    planes[1] = base + self->m_yPlaneSize;
    return nullptr;
}

void VlcVideoWidget::displayFrame(void *opaque, void * /*picture*/)
{
    auto *self = static_cast<VlcVideoWidget *>(opaque);
    quint64 stream = 0;
    {
        const QMutexLocker lock(&self->m_frameMutex);
        self->m_backBuffer.swap(self->m_frontBuffer);
        ++self->m_frameSerial;
        if (self->m_holdFrames)
            return;
        self->m_frameReady = true;
        stream = self->m_stream;
    }
    self->requestRepaint(stream);
}

void VlcVideoWidget::requestRepaint(quint64 stream)
{
    util::post(this, [this, stream] {
        bool current = false;
        bool drawable = false;
        {
            const QMutexLocker lock(&m_frameMutex);
            current = stream == m_stream;
            drawable = m_frameReady && !m_videoHidden;
        }
        if (current && drawable)
            showCanvas(true);
        updateVideo();
        if (current)
            emit framePresented();
    });
}

QImage VlcVideoWidget::grabFrame()
{
    if (m_canvas && !m_canvas->isHidden())
        return m_canvas->grabFramebuffer();
    return grab().toImage();
}

void VlcVideoWidget::updateVideo()
{
    // Only the canvas: the widget under it is hidden, and repainting it with every
    // picture made the window redraw and upload its whole backing store each time,
    // most of the GUI thread's cost of a playing video.
    if (m_canvas)
        m_canvas->update();
    else
        update();
}

void VlcVideoWidget::paintEvent(QPaintEvent * /*event*/)
{
    // Seen without OpenGL, and while the canvas stands aside with no picture to draw;
    // otherwise the canvas covers the widget.
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}

void VlcVideoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_canvas)
        m_canvas->setGeometry(rect());
}

} // namespace player
