#include <memory>

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "account/accountkeys.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "appwindowfixture.h"
#include "support/accountservicedouble.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"

// The main window's size and place on a 1920 x 1080 X screen without a window
// manager, so frames add nothing.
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
        return QTest::qWaitForWindowExposed(window);
    }

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Saves what a closed window stores: its geometry and the maximized flag.
    void saveGeometryOf(const QRect &geometry, bool maximized)
    {
        auto window = makeWindow();
        QVERIFY(show(window.get()));
        window->setGeometry(geometry);
        QTRY_COMPARE(window->geometry(), geometry);
        QSettings settings;
        settings.setValue(QLatin1String(app::keys::kWindowGeometry), window->saveGeometry());
        settings.setValue(QLatin1String(app::keys::kWindowMaximized), maximized);
        settings.sync();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QApplication::setQuitOnLastWindowClosed(false);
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
        QTRY_COMPARE(window->geometry(), QRect(232, 117, 1456, 846));
    }

    void savedGeometryIsRestored()
    {
        const QRect saved(100, 140, 1300, 720);
        saveGeometryOf(saved, false);
        auto window = makeWindow();
        QVERIFY(show(window.get()));
        QTRY_COMPARE(window->geometry(), saved);
        QVERIFY(!window->isMaximized());
    }

    void maximizedIsRestoredOverTheNormalGeometry()
    {
        const QRect saved(60, 80, 1250, 700);
        saveGeometryOf(saved, true);
        auto window = makeWindow();
        QVERIFY(show(window.get()));
        QTRY_VERIFY(window->windowState() & Qt::WindowMaximized);
        window->showNormal();
        QTRY_COMPARE(window->geometry(), saved);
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
        QTRY_VERIFY(available().contains(window->geometry()));
        QCOMPARE(window->size(), QSize(1280, 720));
    }

    void resetForgetsTheSavedGeometry()
    {
        saveGeometryOf(QRect(10, 20, 1250, 700), false);
        auto window = makeWindow();
        QVERIFY(show(window.get()));
        window->resetWindowGeometry();
        QTRY_COMPARE(window->geometry(), QRect(232, 117, 1456, 846));
        QSettings settings;
        QVERIFY(!settings.contains(QLatin1String(app::keys::kWindowGeometry)));
        QVERIFY(!settings.contains(QLatin1String(app::keys::kWindowMaximized)));
    }
};

QTEST_MAIN(TestAppWindowGeometry)

#include "tst_appwindow_geometry.moc"
