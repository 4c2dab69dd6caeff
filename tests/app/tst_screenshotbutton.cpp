/*
 * Exercises the floating button that saves a picture of its window, along with the setting that
 * shows it and the helpers that choose folder, file name and uncovered region. ScreenshotBus
 * stores the setting and announces it, and the button shows or hides in response. A click hides
 * the button, a short timer lets the window repaint without it, and the picture is then saved
 * before the button returns. The fixture clears the setting and the picture folder before each
 * test, so files can simply be counted.
 */
#include <memory>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "app/screenshotbutton.h"
#include "app/windowcapture.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/iconbutton.h"
#include "xui/screenshotbus.h"

using testsupport::named;

using xui::ScreenshotBus;
using xui::ScreenshotButton;

namespace {

// Fills the test window, so a pixel of the saved picture can be recognised as window rather than
// button.
const QColor kBackground(30, 120, 90);

// Goes through the app's own folder choice with the platform's standard locations, so the tests
// look for pictures by the same rule that folderChoice() checks.
QString picturesFolder()
{
    return app::screenshotFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

// Sorted by name. The pattern also matches names with a numeric suffix, and a folder that does not
// exist gives an empty list.
QStringList screenshots()
{
    return QDir(picturesFolder()).entryList({QStringLiteral("OmbrixPlayer_*.png")}, QDir::Files, QDir::Name);
}

// Creates an empty file, closed when the QFile goes out of scope. Opening does not create
// directories, so callers make the parent folder first.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestScreenshotButton : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    std::unique_ptr<QWidget> m_window;
    // Owned by the window as its child; it dangles once the window is reset, so cleanup() clears
    // it.
    ScreenshotButton *m_button = nullptr;

    // Takes one picture through a real click and returns when the button is visible again. Callers
    // read the saved path and the folder straight afterwards, so the saving has to be finished by
    // then. The button also comes back when saving fails.
    void capture()
    {
        const QString before = m_button->lastSavedPath();
        QTest::mouseClick(m_button->button(), Qt::LeftButton);
        // Hidden at once on the click, before the delay starts to count, so that the button is not
        // in the picture.
        QVERIFY(m_button->isHidden());
        QVERIFY(named<QTimer>(m_button, "captureDelayTimer")->isActive());
        // Checked before the restart below, which overwrites the interval with 0. A second capture
        // in the same test passes only because a click sets 110 again.
        QCOMPARE(named<QTimer>(m_button, "captureDelayTimer")->interval(), 110);
        named<QTimer>(m_button, "captureDelayTimer")->start(0);
        QTRY_VERIFY(m_button->isVisible());
    }

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void init()
    {
        // Removed before the button is built, so that it starts out hidden.
        QSettings().remove(QLatin1String(ScreenshotBus::kSettingKey));
        QDir(picturesFolder()).removeRecursively();
        m_window = std::make_unique<QWidget>();
        m_window->setAutoFillBackground(true);
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, kBackground);
        m_window->setPalette(palette);
        m_window->resize(800, 600);
        m_button = new ScreenshotButton(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window takes the button with it. The tooltip and the theme belong to the application
    // rather than the window, so they are reset separately.
    void cleanup()
    {
        m_window.reset();
        m_button = nullptr;
        QSettings().remove(QLatin1String(ScreenshotBus::kSettingKey));
        QToolTip::hideText();
        theme::applyTheme(QStringLiteral("light"));
    }

    void busCarriesTheSetting()
    {
        // With no stored value the button counts as disabled.
        QVERIFY(!ScreenshotBus::isEnabled());
        QSignalSpy changed(ScreenshotBus::instance(), &ScreenshotBus::enabledChanged);
        ScreenshotBus::setEnabled(true);
        QVERIFY(ScreenshotBus::isEnabled());
        // Reads the key by its literal name, so renaming it in the app, which would lose the
        // stored choice, fails here.
        QVERIFY(QSettings().value(QStringLiteral("ui/screenshot_button")).toBool());
        // The same value again is announced again.
        ScreenshotBus::setEnabled(true);
        QCOMPARE(changed.count(), 2);
        // The second announcement, the one for the unchanged value, still carries that value as
        // its argument.
        QCOMPARE(changed.at(1).at(0).toBool(), true);
        ScreenshotBus::setEnabled(false);
        QVERIFY(!ScreenshotBus::isEnabled());
        // As a child of the application object, the bus is destroyed together with it.
        QCOMPARE(ScreenshotBus::instance()->parent(), QCoreApplication::instance());
    }

    void showsOnlyWhileEnabled()
    {
        QVERIFY(m_button->isHidden());
        QCOMPARE(m_button->size(), QSize(38, 38));
        QCOMPARE(m_button->button()->size(), QSize(38, 38));
        QCOMPARE(m_button->button()->chromeVariant(), int(xui::IconButton::AccentTint));
        QCOMPARE(m_button->button()->toolTip(), QStringLiteral("Capture window"));
        ScreenshotBus::setEnabled(true);
        QVERIFY(m_button->isVisible());
        // Keeps 16 pixels from the right edge and 120 from the bottom: in an 800 by 600 window the
        // 38 pixel button sits at (746, 442).
        QCOMPARE(m_button->pos(), QPoint(800 - 38 - 16, 600 - 38 - 120));
        // The last child is the topmost among siblings, so no other child of the window covers the
        // button.
        QCOMPARE(m_window->children().last(), m_button);
        ScreenshotBus::setEnabled(false);
        QVERIFY(m_button->isHidden());
    }

    void keepsToTheCorner()
    {
        ScreenshotBus::setEnabled(true);
        m_window->resize(1024, 700);
        // The same margins after the resize give (970, 542). The wait allows the move to arrive a
        // little later than the resize.
        QTRY_COMPARE(m_button->pos(), QPoint(1024 - 38 - 16, 700 - 38 - 120));
    }

    void followsTheAccent()
    {
        ScreenshotBus::setEnabled(true);
        // The scheme is switched inside the helper, so the colours are compared only after the
        // change of appearance has come through.
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(3)); }));
        const theme::Accent accent = theme::current()->accent(theme::currentScheme());
        QVERIFY(testsupport::nearColour(QColor(testsupport::ink(m_button->button()->iconPixmap())),
                                        theme::parseColor(accent.base)));
        QVERIFY(m_button->button()->styleSheet().contains(QLatin1String(accent.subtle)));
        // The scheme is global and cleanup() calls only applyTheme(), so the test puts it back
        // itself.
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(0)); }));
    }

    void captureSavesTheWindowWithoutTheButton()
    {
        ScreenshotBus::setEnabled(true);
        capture();
        QCOMPARE(screenshots().size(), 1);
        const QString path = m_button->lastSavedPath();
        // Eight digits of date and six of time, with no suffix, because init() emptied the folder
        // and the plain name is free.
        QVERIFY(QFileInfo(path).fileName().contains(
            QRegularExpression(QStringLiteral("^OmbrixPlayer_\\d{8}_\\d{6}\\.png$"))));
        QCOMPARE(QFileInfo(path).absolutePath(), picturesFolder());
        const QImage picture(path);
        // The picture is in device pixels: at a ratio of 2, the 800 by 600 window gives 1600 by
        // 1200.
        QCOMPARE(picture.size(), m_window->size() * m_window->devicePixelRatio());
        // Where the button floats, the saved picture shows the window behind it.
        const QPoint centre = m_button->geometry().center() * m_window->devicePixelRatio();
        QVERIFY(testsupport::nearColour(picture.pixelColor(centre), kBackground));
        QCOMPARE(QToolTip::text(), QStringLiteral("Saved: %1").arg(path));
    }

    void twoShotsInOneSecondBothStay()
    {
        ScreenshotBus::setEnabled(true);
        capture();
        capture();
        capture();
        // Holds whether or not the clock ticks over between shots: names from different seconds
        // differ by themselves, and equal ones get a suffix instead of overwriting.
        QCOMPARE(screenshots().size(), 3);
    }

    // A taken name gets a suffix that starts at 2 and grows until the name is free. A file from
    // another second does not count as taken.
    void fileNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{} << QStringLiteral("OmbrixPlayer_20250314_093005.png");
        QTest::newRow("taken once") << QStringList{QStringLiteral("OmbrixPlayer_20250314_093005.png")}
                                    << QStringLiteral("OmbrixPlayer_20250314_093005_2.png");
        QTest::newRow("taken twice") << QStringList{QStringLiteral("OmbrixPlayer_20250314_093005.png"),
                                                    QStringLiteral("OmbrixPlayer_20250314_093005_2.png")}
                                     << QStringLiteral("OmbrixPlayer_20250314_093005_3.png");
        QTest::newRow("another second") << QStringList{QStringLiteral("OmbrixPlayer_20250314_093004.png")}
                                        << QStringLiteral("OmbrixPlayer_20250314_093005.png");
    }
    void fileNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        const QString folder = m_env.path(QStringLiteral("names"));
        // The rows share this folder, so files of the previous row have to go first.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        for (const QString &name : existing)
            touch(folder + QLatin1Char('/') + name);
        // The 700 milliseconds are dropped, not rounded: 09:30:05.700 becomes 093005.
        const QDateTime moment(QDate(2025, 3, 14), QTime(9, 30, 5, 700));
        QCOMPARE(app::screenshotPath(folder, moment), folder + QLatin1Char('/') + expected);
    }

    // An empty pictures location falls back to the desktop; in both cases the app's own subfolder
    // is appended.
    void folderChoice_data()
    {
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("folder");
        QTest::newRow("pictures") << QStringLiteral("/home/a/Pictures") << QStringLiteral("/home/a/Desktop")
                                  << QStringLiteral("/home/a/Pictures/OmbrixPlayer");
        QTest::newRow("no pictures") << QString() << QStringLiteral("/home/a/Desktop")
                                     << QStringLiteral("/home/a/Desktop/OmbrixPlayer");
    }
    void folderChoice()
    {
        QFETCH(QString, pictures);
        QFETCH(QString, desktop);
        QFETCH(QString, folder);
        QCOMPARE(app::screenshotFolder(pictures, desktop), folder);
    }

    void unwritableFolderIsLogged()
    {
        ScreenshotBus::setEnabled(true);
        // A file where the folder should be: neither folder nor picture can be made.
        QVERIFY(QDir().mkpath(QFileInfo(picturesFolder()).absolutePath()));
        touch(picturesFolder());
        // Has to be registered before the capture. It also makes the warning compulsory, since
        // QtTest fails a test whose expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^screenshot save failed path=")));
        capture();
        // The button is new in this test, so an empty path means that the failed save recorded
        // nothing.
        QVERIFY(m_button->lastSavedPath().isEmpty());
        QVERIFY(QToolTip::text().isEmpty());
        QVERIFY(m_button->isVisible());
        // init() would not remove this: removeRecursively() works on directories, and a plain file
        // left here would block the folder for the tests that follow.
        QFile::remove(picturesFolder());
    }

    // Computes by hand which part of a widget stays visible, in window coordinates. Ancestors clip
    // it, while visible siblings stacked higher and its own children are cut out. Hidden widgets
    // do not count, or the last sibling here would cover everything.
    void uncoveredRegion()
    {
        QWidget window;
        window.resize(400, 300);
        auto *panel = new QWidget(&window);
        panel->setGeometry(50, 50, 300, 200);
        auto *video = new QWidget(panel);
        video->setGeometry(-20, 10, 200, 150); // cut by the panel's left edge
        auto *below = new QWidget(panel);      // stacked higher, beside the video
        below->setGeometry(250, 0, 40, 40);
        auto *overlay = new QLabel(panel); // stacked higher, over the video
        overlay->setGeometry(10, 20, 50, 30);
        auto *hidden = new QWidget(panel);
        hidden->setGeometry(0, 0, 300, 200);
        hidden->hide();
        auto *badge = new QWidget(video); // drawn by the video over itself
        badge->setGeometry(100, 100, 20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The video starts at x = 50 - 20 = 30 and ends at 230; the panel's left edge at 50 cuts
        // it to a width of 180.
        QRegion expected(QRect(50, 60, 180, 150));
        // The overlay at (10, 20) in the panel is at (60, 70) in the window.
        expected -= QRect(60, 70, 50, 30);
        // The badge is offset from the video's unclipped origin (30, 60), which gives (130, 160).
        expected -= QRect(130, 160, 20, 20);
        QCOMPARE(app::uncoveredRegion(video, &window), expected);
        // The video stacked over the overlay sees it no more.
        video->raise();
        // Raising the video gives back the overlay's rectangle, but the badge is its own child and
        // stays on top of it.
        QCOMPARE(app::uncoveredRegion(video, &window), QRegion(QRect(50, 60, 180, 150)) - QRect(130, 160, 20, 20));
    }

    void grabs()
    {
        // Enabled before this button exists, so the button has to read the current setting when it
        // is built, not only react to a change.
        ScreenshotBus::setEnabled(true);
        QWidget corner;
        corner.resize(200, 220);
        auto *button = new ScreenshotButton(&corner);
        corner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&corner));
        // The margins hold in a small window too: (146, 62).
        QCOMPARE(button->pos(), QPoint(200 - 38 - 16, 220 - 38 - 120));
        testsupport::saveGrabs(&corner, QStringLiteral("screenshot-button"));
    }
};

QTEST_MAIN(TestScreenshotButton)
#include "tst_screenshotbutton.moc"
