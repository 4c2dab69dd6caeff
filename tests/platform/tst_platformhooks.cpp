/*
 * Calls the platform hooks and compares what they return, log or change with fixed expectations:
 * window sizes, title bar marking, the modal warm-up, font families and a restart. The binary has
 * two roles, chosen in main(): it runs the tests or, started with the restart argument and a
 * marker path in the environment, writes a small report file and ends. The restart test starts
 * that second role through platform::restartApp and reads the report. The font tests share the
 * process's font database, so the picker list test comes before interfaceFamilies, while the
 * application font may still be missing.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QSaveFile>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "logger/logger.h"
#include "platform/autoacceptdialog.h"
#include "platform/platform.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/titlebartheme.h"
#include "theme/typography.h"

class TestPlatformHooks : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // The warm-up test reads its result from the logger's entries, so the logger is set up before
    // any test runs.
    void initTestCase() { logger::init(); }

    // A child stands for its window: the label is never resized, yet the size asked through it is
    // the window's 321 x 234. Null gives QSize(-1, -1), the invalid size a default QSize holds.
    void windowSizeOfTopLevel()
    {
        QCOMPARE(platform::windowSize(nullptr), QSize(-1, -1));
        QWidget window;
        window.resize(321, 234);
        auto *child = new QLabel(&window);
        QCOMPARE(platform::windowSize(child), QSize(321, 234));
        // There is no result to compare; the calls have to return for null and for a child of a
        // window that was never shown.
        platform::repaintNow(nullptr);
        platform::repaintNow(child);
    }

    // Given a child, the hook has to act on the top-level window: the native mark must appear
    // there and not on the label.
    void titleBarOffX11OnlyMarksNativeWindow()
    {
        platform::applyTitleBarTheme(nullptr, true);
        theme::installTitleBarTheme(nullptr);
        QWidget window;
        auto *child = new QLabel(&window);
        platform::applyTitleBarTheme(child, true);
        QVERIFY(window.testAttribute(Qt::WA_NativeWindow));
        QVERIFY(!child->testAttribute(Qt::WA_NativeWindow));
    }

    // The pass leaves the window's own children as they were: none of them turns
    // native because a dialog over the window did (a native child shown later is
    // never painted).
    void warmUpRunsOneInvisibleModalPass()
    {
        QWidget window;
        auto *page = new QLabel(&window);
        auto *later = new QLabel(&window);
        // Hidden explicitly, so window.show() leaves it hidden and the check covers a child never
        // shown as well as a visible one.
        later->hide();
        window.show();
        for (QWidget *parent : {static_cast<QWidget *>(nullptr), &window}) {
            // Only entries added from here on count, so the completion message of the first pass
            // cannot satisfy the second.
            const qsizetype before = logger::entries().size();
            platform::warmUpModalStack(parent);
            const QList<logger::Entry> entries = logger::entries().mid(before);
            QVERIFY(!entries.isEmpty());
            QCOMPARE(entries.constLast().message, QStringLiteral("modal stack warmup complete"));
            QCOMPARE(entries.constLast().level, 0);
        }
        for (QWidget *child : {static_cast<QWidget *>(page), static_cast<QWidget *>(later)}) {
            QVERIFY(!child->testAttribute(Qt::WA_NativeWindow));
            // internalWinId() reports a handle without creating one; winId() would itself make the
            // child native.
            QCOMPARE(child->internalWinId(), WId(0));
        }
        // No dialog stays behind.
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<platform::AutoAcceptDialog *>(widget));
    }

    // The rows fix how names are matched: case is ignored, a leading @ turns even the text family
    // Noto Sans into a symbol font, and Symbola shows that beginning with "Symbol" is not enough.
    void symbolFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("symbol");
        QTest::addColumn<bool>("monospace");
        QTest::newRow("wingdings 2 any case") << "wingdings 2" << true << false;
        QTest::newRow("vertical font") << "@Noto Sans" << true << false;
        QTest::newRow("Symbol") << "SYMBOL" << true << false;
        QTest::newRow("Symbola is a text font") << "Symbola" << false << false;
        QTest::newRow("Segoe Fluent Icons") << "segoe fluent icons" << true << false;
        QTest::newRow("Courier New") << "courier new" << false << true;
        QTest::newRow("Source Code Pro") << "Source Code Pro" << false << true;
        QTest::newRow("DejaVu Sans Mono is not on the list") << "DejaVu Sans Mono" << false << false;
        QTest::newRow("Noto Sans") << "Noto Sans" << false << false;
    }
    void symbolFamilies()
    {
        QFETCH(QString, family);
        QFETCH(bool, symbol);
        QFETCH(bool, monospace);
        QCOMPARE(platform::isSymbolFontFamily(family), symbol);
        QCOMPARE(platform::isMonospaceFamily(family), monospace);
    }

    void pickerListIsBuiltOnce()
    {
        const QStringList first = platform::pickerFontFamilies();
        QVERIFY(!first.isEmpty());
        // A set drops duplicates, so equal sizes mean that no family is listed twice.
        QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), first.size());
        for (const QString &family : first) {
            QVERIFY2(!platform::isSymbolFontFamily(family), qPrintable(family));
            QVERIFY2(!platform::isMonospaceFamily(family), qPrintable(family));
        }
        // Preferred families lead in their fixed order; the rest is alphabetical.
        const QStringList preferred{QStringLiteral("Noto Sans"),   QStringLiteral("Ubuntu"),
                                    QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Roboto"),      QStringLiteral("Cantarell")};
        // Counts the preferred families present on this machine. With only DejaVu Sans and Roboto
        // installed they are expected at 0 and 1, and lead ends at 2.
        qsizetype lead = 0;
        for (const QString &family : preferred) {
            if (QFontDatabase::hasFamily(family))
                QCOMPARE(first.at(lead++), family);
        }
        // With lead at 2 the first pair compared is 2 and 3. The last preferred family is not
        // compared with its successor, as no alphabetical order holds between them.
        for (qsizetype i = lead + 1; i < first.size(); ++i)
            QVERIFY(first.at(i - 1).compare(first.at(i), Qt::CaseInsensitive) <= 0);

        // A font installed afterwards does not change the kept list.
        const bool hadOpenSans = first.contains(QStringLiteral("Open Sans"));
        typography::ensureAppFont();
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Open Sans")));
        const QStringList second = platform::pickerFontFamilies();
        QCOMPARE(second, first);
        // The machine may have Open Sans installed already, so the earlier answer is the
        // reference, not plain absence.
        QCOMPARE(second.contains(QStringLiteral("Open Sans")), hadOpenSans);
    }

    void interfaceFamilies()
    {
        // Called again so that this test also works when it is run alone.
        typography::ensureAppFont();
        QCOMPARE(platform::uiFontFamily(), QStringLiteral("Open Sans"));
        QCOMPARE(QApplication::font().pixelSize(), 13);
        QCOMPARE(QApplication::font().families().value(0), QStringLiteral("Open Sans"));
        QCOMPARE(platform::uiFallbackFamilies(),
                 QStringList(
                     {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}));
        QVERIFY(!platform::monoFontFamily().isEmpty());
        // The exact name depends on the installed fonts; it is checked only where DejaVu Sans Mono
        // is present and Noto Sans Mono is not.
        if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Mono"))
            && !QFontDatabase::hasFamily(QStringLiteral("Noto Sans Mono")))
            QCOMPARE(platform::monoFontFamily(), QStringLiteral("DejaVu Sans Mono"));
    }

    // The hooks take real and null arguments, and afterwards the window must be neither shown nor
    // flagged to stay on top.
    void emptyHooksAcceptTheirArguments()
    {
        QWidget window;
        platform::initProcess();
        platform::setTitleBarColor(&window, QColor(40, 44, 52));
        platform::setTitleBarDimmed(&window, true);
        platform::setStayOnTop(&window, true);
        platform::allowForegroundActivation();
        platform::forceForeground(nullptr);
        platform::flushCompositor();
        platform::setFullscreenActive(&window, true);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowFlags());
    }

    void restartStartsTheProgramDetached_data()
    {
        QTest::addColumn<bool>("withPid");
        QTest::newRow("pid wanted") << true;
        QTest::newRow("null pid") << false;
    }
    void restartStartsTheProgramDetached()
    {
        QFETCH(bool, withPid);
        const QString marker = m_env.path(QStringLiteral("restarted.txt"));
        // A report left by the previous row would end the wait below at once.
        QFile::remove(marker);
        // Set before the restart, because the copy gets the path through the environment it
        // inherits.
        qputenv("OMBRIX_RESTART_MARKER", QFile::encodeName(marker));
        qint64 pid = -1;
        QVERIFY(platform::restartApp(withPid ? &pid : nullptr));
        if (withPid)
            QVERIFY(pid > 0);
        // The copy is detached, so its file is polled for. QSaveFile puts the file in place only
        // on commit, so a file with content is a complete one.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFileInfo(marker).size() > 0, testsupport::workWaitMs());
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("--restart"));
        QCOMPARE(lines.value(1), QCoreApplication::applicationDirPath());
    }
};

// Takes the place of QTEST_MAIN because the role must be chosen before an application object
// exists. Without the marker, even a lone --restart goes on to the tests.
int main(int argc, char **argv)
{
    const QByteArray marker = qgetenv("OMBRIX_RESTART_MARKER");
    if (argc == 2 && qstrcmp(argv[1], "--restart") == 0 && !marker.isEmpty()) {
        // The copy that restartApp started: report its arguments and folder.
        QCoreApplication app(argc, argv);
        QSaveFile file(QFile::decodeName(marker));
        if (file.open(QIODevice::WriteOnly)) {
            // mid(1) drops the program's name, which leaves "--restart" as the first line.
            file.write(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toUtf8() + '\n'
                       + QDir::currentPath().toUtf8());
            file.commit();
        }
        // Ends before the tests are reached, so a copy cannot start a further copy.
        return 0;
    }
    QApplication app(argc, argv);
    TestPlatformHooks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformhooks.moc"
