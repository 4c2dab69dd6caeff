// The trailer window: which address each kind of trailer link opens, caught by
// a browser stand-in that records every scheme, and the links it refuses.

#include <QDesktopServices>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include "pages/detail/trailerwindow.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "xui/animations.h"
#include "xui/toast.h"

using xui::TrailerWindow;

namespace {

// Holds schemes that must be refused as well as those that may open, so that a wrongly opened link
// is recorded here and does not start a real program. Constructor and destructor both walk this
// list and so stay in step.
const char *const kSchemes[] = {"http", "https", "file", "smb", "ftp", "javascript", "data", "mailto"};

// Stands in for every program the desktop would hand a URL to.
class AnySchemeCatcher : public QObject {
    Q_OBJECT

public:
    // Qt finds the slot by its name at run time: renaming open() without changing this string
    // would still compile, yet nothing would be caught.
    AnySchemeCatcher()
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // URL handlers belong to the whole process, so each catcher takes its own away again before
    // the next test sets others.
    ~AnySchemeCatcher() override
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Keeps each call in order, repeats included, so a link opened twice fails the check for a
    // size of 1.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Stands in for a desktop on which no browser opens web pages: Qt answers
// openUrl for http and https with a failure, as it does whenever the handler
// it hands an address to cannot take it (this one has no such slot).
class NoBrowser : public QObject {
    Q_OBJECT

public:
    NoBrowser()
    {
        // Covers the two web schemes alone. Each attempt makes Qt print a warning about the
        // missing slot, which the test has to expect.
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "absent");
    }
    ~NoBrowser() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
};

} // namespace

class TestTrailerWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { xui::setAnimationsInstant(true); }
    void opens_data();
    void opens();
    void windowTitle_data();
    void windowTitle();
    void noBrowserIsToldInWords();

private:
    testsupport::TestEnvironment m_env;
};

// Each row pairs a link with the full address the browser must receive, in encoded form, as
// opens() compares it.
void TestTrailerWindow::opens_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened"); // empty: nothing opens, a toast tells why
    const QString watch = QStringLiteral("https://www.youtube.com/watch?v=");

    QTest::newRow("bare id") << QStringLiteral("abc_DEF-123") << watch + QStringLiteral("abc_DEF-123");
    // The spaces around the id are trimmed before it is judged; a space inside, as in "two words"
    // below, makes the link invalid.
    QTest::newRow("bare id, padded") << QStringLiteral("  abc  ") << watch + QStringLiteral("abc");
    QTest::newRow("short link") << QStringLiteral("https://youtu.be/abc") << watch + QStringLiteral("abc");
    QTest::newRow("embed") << QStringLiteral("https://www.youtube.com/embed/abc") << watch + QStringLiteral("abc");
    // Everything after /embed/ counts as the id, so its slash is encoded: abc/def becomes
    // abc%2Fdef.
    QTest::newRow("embed, two segments, encoded")
        << QStringLiteral("https://www.youtube.com/embed/abc/def") << watch + QStringLiteral("abc%2Fdef");
    QTest::newRow("shorts") << QStringLiteral("https://youtube.com/shorts/abc") << watch + QStringLiteral("abc");
    // The address is rebuilt from v alone, so the start time t=10 is dropped.
    QTest::newRow("watch with v and t, no scheme")
        << QStringLiteral("www.youtube.com/watch?v=abc&t=10") << watch + QStringLiteral("abc");
    // The value decodes to a&list=x and must be encoded again; written out plainly, the ampersand
    // would begin a second parameter.
    QTest::newRow("id with an ampersand stays the id")
        << QStringLiteral("https://www.youtube.com/watch?v=a%26list%3Dx") << watch + QStringLiteral("a%26list%3Dx");
    // A page of the same site that names no video is passed on unchanged.
    QTest::newRow("channel page") << QStringLiteral("https://www.youtube.com/@studio")
                                  << QStringLiteral("https://www.youtube.com/@studio");
    QTest::newRow("another site") << QStringLiteral("https://vimeo.com/123") << QStringLiteral("https://vimeo.com/123");
    // The dot and slash rule out a bare id, so the text is taken as an address and given https.
    QTest::newRow("another site, no scheme")
        << QStringLiteral("vimeo.com/123") << QStringLiteral("https://vimeo.com/123");
    QTest::newRow("plain http") << QStringLiteral("http://example.com/trailer")
                                << QStringLiteral("http://example.com/trailer");
    // No slash, dot or space: a bare id, encoded into the watch page's address.
    QTest::newRow("smb without slashes") << QStringLiteral("smb:server") << watch + QStringLiteral("smb%3Aserver");
    // The script ends up as the value of v, with the colon as %3A and the brackets as %28 and %29,
    // so the browser is handed an https address.
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)")
                            << watch + QStringLiteral("javascript%3Aalert%281%29");
    // Not a web address: nothing opens, a toast says so.
    QTest::newRow("two words") << QStringLiteral("two words") << QString();
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("file share") << QStringLiteral("smb://server/share/trailer.mp4") << QString();
    QTest::newRow("ftp") << QStringLiteral("ftp://example.com/trailer.mp4") << QString();
}

// The catcher must exist before openTrailer(), which hands the address over during the call. The
// window deletes itself afterwards, so it is made with new and watched through a QPointer.
void TestTrailerWindow::opens()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    QWidget page;
    page.resize(800, 600);
    page.show();
    AnySchemeCatcher browser;
    QPointer<TrailerWindow> window = new TrailerWindow(&page);
    window->openTrailer(link, QStringLiteral("Alpha"));
    QVERIFY(!window->isVisible());
    // The window's deletion is left to the event loop, so it is gone only once events have been
    // drained.
    testsupport::drainEvents();
    QVERIFY(!window); // gone after the one call
    // Toasts are looked for under the page, since one belonging to the window would have vanished
    // with it.
    const QList<xui::Toast *> toasts = page.findChildren<xui::Toast *>();
    if (opened.isEmpty()) {
        QCOMPARE(browser.opened, QList<QUrl>());
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->text(), QStringLiteral("This trailer link cannot be opened."));
    } else {
        QCOMPARE(browser.opened.size(), 1);
        // Compared fully encoded because the default form of toString() may decode some of the
        // escapes the rows spell out.
        QCOMPARE(browser.opened.first().toString(QUrl::FullyEncoded), opened);
        QVERIFY(toasts.isEmpty());
    }
}

void TestTrailerWindow::windowTitle_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("windowTitle");
    QTest::newRow("no title") << "abc"
                              << ""
                              << "Trailer";
    QTest::newRow("title") << "abc"
                           << "Alpha"
                           << "Alpha (Trailer)";
    // A blank link stops before the title is applied, so "Alpha" does not appear.
    QTest::newRow("blank link: nothing") << "   "
                                         << "Alpha"
                                         << "Trailer";
}

void TestTrailerWindow::windowTitle()
{
    QFETCH(QString, link);
    QFETCH(QString, title);
    QFETCH(QString, windowTitle);
    AnySchemeCatcher browser;
    // Lives on the stack and has no page. No events are drained in this test, because the window's
    // own deletion must not be carried out on a stack object.
    TrailerWindow window;
    // Both sizes are 16:9: 768 / 432 and 480 / 270 each come to about 1.78.
    QCOMPARE(window.size(), QSize(768, 432));
    QCOMPARE(window.minimumSize(), QSize(480, 270));
    window.openTrailer(link, title);
    QCOMPARE(window.windowTitle(), windowTitle);
    QCOMPARE(browser.opened.size(), link.trimmed().isEmpty() ? 0 : 1);
}

// The address is handed over, the desktop cannot open it: the page says so.
void TestTrailerWindow::noBrowserIsToldInWords()
{
    QWidget page;
    page.resize(800, 600);
    page.show();
    NoBrowser desktop;
    // Must come before the call that causes the warning. It also makes the warning compulsory: the
    // test fails if Qt does not print it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method .*absent")));
    QPointer<TrailerWindow> window = new TrailerWindow(&page);
    window->openTrailer(QStringLiteral("abc"), QStringLiteral("Alpha"));
    testsupport::drainEvents();
    QVERIFY(!window);
    const QList<xui::Toast *> toasts = page.findChildren<xui::Toast *>();
    QCOMPARE(toasts.size(), 1);
    // A different text from the one for a refused link: here the address was valid and the desktop
    // failed to open it.
    QCOMPARE(toasts.first()->text(), QStringLiteral("The trailer could not be opened in a web browser."));
    testsupport::saveGrabs(&page, QStringLiteral("trailer-no-browser"));
}

// Generates main() with an application object; the .moc file is included below because classes
// with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestTrailerWindow)
#include "tst_trailerwindow.moc"
