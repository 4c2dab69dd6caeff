/*
 * Captures the window in two steps: a click hides the button and starts a single-shot timer, and
 * the timeout grabs the window, brings the button back and writes the picture. Whether the button
 * shows follows ScreenshotBus, and its place follows the parent's size through an event filter. A
 * failed grab or save is logged and leaves the last saved path as it was.
 */
#include "app/screenshotbutton.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "app/windowcapture.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/iconbutton.h"
#include "xui/screenshotbus.h"

namespace xui {

namespace {

constexpr int kSide = 38;
constexpr int kIconSize = 18;
constexpr int kRightMargin = 16;
constexpr int kBottomMargin = 120;
constexpr int kCaptureDelayMs = 110;

} // namespace

ScreenshotButton::ScreenshotButton(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);

    m_button = new IconButton(this);
    m_button->setChromeVariant(IconButton::AccentTint);
    m_button->setButtonSize(kSide);
    m_button->setSvgIcon(QStringLiteral(":/icons/camera.svg"), kIconSize,
                         [] { return theme::parseColor(theme::current()->accent(theme::currentScheme()).base); });
    m_button->setCursor(Qt::PointingHandCursor);
    const auto retranslate = [this] { m_button->setToolTip(tr("Capture window")); };
    retranslate();
    i18n::onLanguageChanged(this, retranslate);
    connect(m_button, &QPushButton::clicked, this, [this] { startCapture(); });

    m_captureDelay = new QTimer(this);
    m_captureDelay->setObjectName(QStringLiteral("captureDelayTimer"));
    m_captureDelay->setSingleShot(true);
    m_captureDelay->setInterval(kCaptureDelayMs);
    connect(m_captureDelay, &QTimer::timeout, this, [this] { captureWindow(); });

    connect(ScreenshotBus::instance(), &ScreenshotBus::enabledChanged, this, [this] { applyEnabled(); });
    if (parent)
        parent->installEventFilter(this);
    applyEnabled();
}

void ScreenshotButton::applyEnabled()
{
    setVisible(ScreenshotBus::isEnabled());
    // isVisible() stays false while the parent itself is not shown yet, even after
    // setVisible(true). In that case showEvent does the placing once the window appears.
    if (isVisible()) {
        reposition();
        raise();
    }
}

void ScreenshotButton::reposition()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    // Measured from the parent's bottom right corner: in a parent of 1280 x 800 the button goes to
    // x = 1280 - 38 - 16 = 1226 and y = 800 - 38 - 120 = 642.
    move(parent->width() - width() - kRightMargin, parent->height() - height() - kBottomMargin);
}

bool ScreenshotButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        reposition();
    // The base filter answers false, so the parent still gets its own resize event.
    return QWidget::eventFilter(watched, event);
}

void ScreenshotButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reposition();
    raise();
}

void ScreenshotButton::startCapture()
{
    hide();
    // Waiting on a timer instead of blocking returns control to the event loop, which has to run
    // for the window to repaint without the button.
    m_captureDelay->start(kCaptureDelayMs);
}

void ScreenshotButton::captureWindow()
{
    QPixmap picture;
    if (QWidget *top = window()) {
        picture = app::grabWindowWithVideo(top);
        if (picture.isNull()) {
            // Second way to a picture when the first gives none: the screen copies the native
            // window, and -1 for width and height means up to its right and bottom edges.
            QScreen *screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
            if (screen)
                picture = screen->grabWindow(top->winId(), 0, 0, -1, -1);
        }
    }
    // Comes before the checks below, so that the button returns after a failed capture too.
    show();
    raise();
    reposition();

    if (picture.isNull()) {
        qCWarning(logger::lcSystem).noquote() << QStringLiteral("screenshot grab returned empty pixmap");
        return;
    }
    const QString folder = app::screenshotFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // A folder that cannot be made shows up as a failed save.
    QDir().mkpath(folder);
    const QString path = app::screenshotPath(folder, QDateTime::currentDateTime());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it at the path only in commit(). The chain
    // stops at the first failure, so a picture that could not be encoded is never committed and no
    // partial file appears under the final name.
    const bool saved = file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG", -1) && file.commit();
    if (!saved) {
        qCWarning(logger::lcSystem).noquote() << QStringLiteral("screenshot save failed path=%1").arg(path);
        return;
    }
    m_lastSavedPath = path;
    qCInfo(logger::lcSystem).noquote() << QStringLiteral("screenshot saved path=%1").arg(path);
    // The tooltip is anchored 8 px above the button's top left corner.
    QToolTip::showText(mapToGlobal(QPoint(0, -8)), tr("Saved: %1").arg(path), this);
}

} // namespace xui
