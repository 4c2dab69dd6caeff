#include <memory>

#include <QApplication>
#include <QLineF>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "account/accountkeys.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "app/screenshotbutton.h"
#include "appwindowfixture.h"
#include "logger/logger.h"
#include "pages/dashboard/dashboardpage.h"
#include "support/accountservicedouble.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/messagedialog.h"
#include "xui/screenshotbus.h"

namespace {

// Every wait here is on a condition (a start-up with its first sync of nothing
// and a libVLC pre-warm, the X server placing a window or catching up with a
// repaint), bounded by testsupport::workWaitMs only to stop a test that hangs.

// The button with a margin of the window around it.
QRect aroundButton(const QWidget &button)
{
    return button.geometry().adjusted(-8, -8, 8, 8);
}

// The area as the X server shows it.
QImage onScreen(QWidget *window, const QRect &area)
{
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The area as the window paints it afresh.
QImage painted(QWidget *window, const QRect &area)
{
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The button's round face in a picture of its surroundings (the margin and the
// corners show the page, which may differ between two windows), the rest black.
QImage disc(const QImage &around)
{
    QImage face = around;
    const QPointF centre = QRectF(around.rect()).center();
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() > 17)
                face.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return face;
}

// Pixels of two pictures of one size that differ by more than a rounding.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!testsupport::nearColour(a.pixelColor(x, y), b.pixelColor(x, y), 6))
                ++differing;
        }
    }
    return differing;
}

} // namespace

// The main window on a 1920 x 1080 X screen without a window manager, so frames
// add nothing: its size and place, and what the screen shows of its floating
// screenshot button.
class TestAppWindowGeometry : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    std::unique_ptr<testsupport::AccountServiceDouble> m_service;
    std::unique_ptr<testsupport::LayerAnswers> m_answers;

    std::unique_ptr<AppWindow> makeWindow()
    {
        return std::make_unique<AppWindow>(appwindowtest::clientConfig(*m_service));
    }

    static bool show(AppWindow *window)
    {
        window->show();
        return QTest::qWaitForWindowExposed(window, testsupport::workWaitMs());
    }

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Saves what a closed window stores: its geometry and the maximized flag.
    void saveGeometryOf(const QRect &geometry, bool maximized)
    {
        auto window = makeWindow();
        QVERIFY(show(window.get()));
        window->setGeometry(geometry);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), geometry, testsupport::workWaitMs());
        QSettings settings;
        settings.setValue(QLatin1String(app::keys::kWindowGeometry), window->saveGeometry());
        settings.setValue(QLatin1String(app::keys::kWindowMaximized), maximized);
        settings.sync();
    }

    // A signed-in window shown on the dashboard after its start-up (the modal
    // warm-up included), with the button turned on before it started or after;
    // null when it does not get there.
    std::unique_ptr<AppWindow> startWindow(bool turnOnLive)
    {
        xui::ScreenshotBus::setEnabled(!turnOnLive);
        QSettings settings;
        settings.setValue(accountkeys::kAccessToken, m_service->issueToken());
        settings.sync();
        const qsizetype logged = logger::entries().size();
        auto window = std::make_unique<AppWindow>(appwindowtest::clientConfig(*m_service));
        window->resize(1280, 760);
        window->show();
        const bool started = QTest::qWaitForWindowExposed(window.get(), testsupport::workWaitMs())
                             && QTest::qWaitFor(
                                 [&window, logged] {
                                     const auto *dashboard =
                                         testsupport::namedOrNull<DashboardPage>(window.get(), "DashboardPage");
                                     return appwindowtest::logged(QStringLiteral("modal stack warmup complete"), logged)
                                            && dashboard && dashboard->isVisible();
                                 },
                                 testsupport::workWaitMs());
        if (!started)
            return {};
        if (turnOnLive)
            xui::ScreenshotBus::setEnabled(true);
        return window;
    }

    // What the screen shows around the button once it shows what the window
    // paints; null when it does not within the bound.
    static QImage settledShot(QWidget *window, const QRect &area, int boundMs = testsupport::workWaitMs())
    {
        QImage shown;
        const bool settled = QTest::qWaitFor(
            [&] {
                shown = onScreen(window, area);
                return differingPixels(shown, painted(window, area)) == 0;
            },
            boundMs);
        return settled ? shown : QImage();
    }

    // The button's surroundings as the screen shows them: on the dashboard, in
    // the dark theme, and under a message dialog's scrim.
    void shotsOf(bool turnOnLive, QList<QImage> &shots)
    {
        std::unique_ptr<AppWindow> window = startWindow(turnOnLive);
        QVERIFY2(window, "the window did not start");
        auto *button = window->findChild<xui::ScreenshotButton *>();
        QVERIFY(button && button->isVisible());
        const QRect area = aroundButton(*button);
        shots << settledShot(window.get(), area);
        theme::applyTheme(QStringLiteral("dark"));
        shots << settledShot(window.get(), area);
        theme::applyTheme(QStringLiteral("light"));
        m_answers->next().run([&](QWidget *) { shots << settledShot(window.get(), area); }).accept();
        xui::MessageDialog::information(window.get(), QStringLiteral("Title"), QStringLiteral("Text"));
        if (turnOnLive) {
            // Pictures for people, not checks: the whole window never settles
            // (the empty dashboard's add button pulses without end), so it
            // gets a short look only.
            testsupport::saveGrabs(window.get(), QStringLiteral("screenshot-button-turned-on-live"), [](QWidget *w) {
                QImage shown = settledShot(w, w->rect(), 3000);
                return shown.isNull() ? onScreen(w, w->rect()) : shown;
            });
        }
    }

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
        m_answers = std::make_unique<testsupport::LayerAnswers>();
    }

    void cleanup()
    {
        m_answers.reset();
        m_service.reset();
        QSettings().remove(QLatin1String(xui::ScreenshotBus::kSettingKey));
        theme::applyTheme(QStringLiteral("light"));
    }

    void defaultSizeCentred()
    {
        QCOMPARE(available(), QRect(0, 0, 1920, 1080));
        auto window = makeWindow();
        // (1920 - 48) x 0.778 and (1080 - 48) x 0.82, truncated.
        QCOMPARE(window->defaultWindowSize(), QSize(1456, 846));
        QCOMPARE(window->minimumWindowSize(), QSize(1200, 680));
        QCOMPARE(window->minimumSizeHint(), QSize(1200, 680));
        QVERIFY(show(window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), QRect(232, 117, 1456, 846), testsupport::workWaitMs());
    }

    void savedGeometryIsRestored()
    {
        const QRect saved(100, 140, 1300, 720);
        saveGeometryOf(saved, false);
        auto window = makeWindow();
        QVERIFY(show(window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), saved, testsupport::workWaitMs());
        QVERIFY(!window->isMaximized());
    }

    void maximizedIsRestoredOverTheNormalGeometry()
    {
        const QRect saved(60, 80, 1250, 700);
        saveGeometryOf(saved, true);
        auto window = makeWindow();
        QVERIFY(show(window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(window->windowState() & Qt::WindowMaximized, testsupport::workWaitMs());
        window->showNormal();
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), saved, testsupport::workWaitMs());
    }

    void offScreenPositionComesBack_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::newRow("far right and below") << QPoint(5000, 4000);
        QTest::newRow("left and above") << QPoint(-3000, -2500);
    }
    void offScreenPositionComesBack()
    {
        QFETCH(QPoint, position);
        auto first = makeWindow();
        QVERIFY(show(first.get()));
        first->setGeometry(QRect(position, QSize(1280, 720)));
        QSettings settings;
        settings.setValue(QLatin1String(app::keys::kWindowGeometry), first->saveGeometry());
        settings.sync();
        first.reset();

        auto window = makeWindow();
        QVERIFY(show(window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(available().contains(window->geometry()), testsupport::workWaitMs());
        QCOMPARE(window->size(), QSize(1280, 720));
    }

    void resetForgetsTheSavedGeometry()
    {
        saveGeometryOf(QRect(10, 20, 1250, 700), false);
        auto window = makeWindow();
        QVERIFY(show(window.get()));
        window->resetWindowGeometry();
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), QRect(232, 117, 1456, 846), testsupport::workWaitMs());
        QSettings settings;
        QVERIFY(!settings.contains(QLatin1String(app::keys::kWindowGeometry)));
        QVERIFY(!settings.contains(QLatin1String(app::keys::kWindowMaximized)));
    }

    // Turned on in the settings while the window runs, the button looks as it
    // does turned on before the start, on the dashboard, in the dark theme and
    // under a dialog's scrim: as the window paints it, nothing stale of the page.
    void screenshotButtonLooksTheSameTurnedOnLive()
    {
        QList<QImage> atStart;
        QList<QImage> live;
        shotsOf(false, atStart);
        if (QTest::currentTestFailed())
            return;
        shotsOf(true, live);
        if (QTest::currentTestFailed())
            return;
        const QStringList states{QStringLiteral("dashboard"), QStringLiteral("dark theme"),
                                 QStringLiteral("under a scrim")};
        QCOMPARE(atStart.size(), states.size());
        QCOMPARE(live.size(), states.size());
        for (int i = 0; i < states.size(); ++i) {
            QVERIFY2(!atStart.at(i).isNull(), qPrintable(QStringLiteral("turned on at start, ") + states.at(i)));
            QVERIFY2(!live.at(i).isNull(), qPrintable(QStringLiteral("turned on live, ") + states.at(i)));
            QVERIFY2(differingPixels(disc(atStart.at(i)), disc(live.at(i))) == 0, qPrintable(states.at(i)));
        }
    }
};

QTEST_MAIN(TestAppWindowGeometry)

#include "tst_appwindow_geometry.moc"
