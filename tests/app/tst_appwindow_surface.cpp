#include <memory>

#include <QApplication>
#include <QOpenGLWidget>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "account/accountkeys.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "app/loginwindow.h"
#include "appwindowfixture.h"
#include "logger/logger.h"
#include "player/engine/vlcvideowidget.h"
#include "support/accountservicedouble.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/surfacewatch.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"

namespace {

// Whether a player's video widget with its OpenGL canvas is in the window.
bool holdsVideoCanvas(const QWidget *window)
{
    const QList<player::VlcVideoWidget *> videos = window->findChildren<player::VlcVideoWidget *>();
    for (const player::VlcVideoWidget *video : videos) {
        if (video->findChild<QOpenGLWidget *>())
            return true;
    }
    return false;
}

// The bottom-left corner of the window as the X server shows it and as the
// window paints it: the logo page and the sign-in page are plain there.
QImage cornerOnScreen(QWidget *window)
{
    const QRect area(0, window->height() - 24, 24, 24);
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage cornerPainted(QWidget *window)
{
    return window->grab(QRect(0, window->height() - 24, 24, 24)).toImage().convertToFormat(QImage::Format_RGB32);
}

bool sameImage(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!testsupport::nearColour(a.pixelColor(x, y), b.pixelColor(x, y), 6))
                return false;
        }
    }
    return true;
}

} // namespace

// The main window on an X screen through its start-up: the playlist page built
// behind the logo, its players warmed with their video canvases, the network
// start. A person sees the window's native surface being replaced as black
// frames over the logo, so it must keep the one it was first shown with.
class TestAppWindowSurface : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    std::unique_ptr<testsupport::AccountServiceDouble> m_service;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QApplication::setQuitOnLastWindowClosed(false);
        logger::init();
    }

    void init()
    {
        m_service = std::make_unique<testsupport::AccountServiceDouble>();
        QVERIFY(m_service->listen());
        QSettings settings;
        settings.clear();
        settings.setValue(QLatin1String(app::keys::kOnboardingDone), true);
    }

    void cleanup()
    {
        m_service.reset();
        theme::applyTheme(QStringLiteral("light"));
    }

    void startupKeepsTheWindowSurface_data()
    {
        QTest::addColumn<bool>("savedSession");
        QTest::addColumn<QString>("themeId");
        QTest::newRow("saved session, light") << true << QStringLiteral("light");
        QTest::newRow("saved session, dark") << true << QStringLiteral("dark");
        QTest::newRow("first sign-in") << false << QStringLiteral("light");
    }
    void startupKeepsTheWindowSurface()
    {
        QFETCH(bool, savedSession);
        QFETCH(QString, themeId);
        theme::applyTheme(themeId);
        QSettings settings;
        if (savedSession)
            settings.setValue(accountkeys::kAccessToken, m_service->issueToken());
        settings.sync();
        const qsizetype logFrom = logger::entries().size();

        auto window = std::make_unique<AppWindow>(appwindowtest::clientConfig(*m_service));
        window->resize(1200, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), testsupport::workWaitMs()));
        QWindow *shown = window->windowHandle();
        QVERIFY(shown);
        const WId shownId = window->winId();
        const QSurface::SurfaceType shownType = shown->surfaceType();
        testsupport::SurfaceWatch watch(shown);

        // What the window paints reaches the screen: its surface is not a black one.
        QImage onScreen;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         onScreen = cornerOnScreen(window.get());
                         return sameImage(onScreen, cornerPainted(window.get()));
                     },
                     testsupport::workWaitMs()),
                 "the screen does not show what the window paints");

        if (!savedSession) {
            auto *login = testsupport::named<LoginWindow>(window.get(), "LoginWindow");
            QSignalSpy signedIn(login, &LoginWindow::signedIn);
            testsupport::named<ApiClient>(window.get(), "AccountApi")
                ->login(QStringLiteral("viewer@example.com"), QStringLiteral("secret"), QString());
            QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, testsupport::workWaitMs());
        }

        // Through the pre-warm with its video canvases and the network start.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return appwindowtest::logged(QStringLiteral("modal stack warmup complete"), logFrom)
                       && holdsVideoCanvas(window.get());
            },
            testsupport::workWaitMs()));

        QCOMPARE(watch.destroyed, 0);
        QCOMPARE(watch.created, 0);
        QCOMPARE(window->windowHandle(), shown);
        QCOMPARE(window->winId(), shownId);
        QCOMPARE(shown->surfaceType(), shownType);
        QVERIFY2(QTest::qWaitFor([&] { return sameImage(cornerOnScreen(window.get()), cornerPainted(window.get())); },
                                 testsupport::workWaitMs()),
                 "after the start-up the screen does not show what the window paints");
    }
};

QTEST_MAIN(TestAppWindowSurface)

#include "tst_appwindow_surface.moc"
