/*
 * Runs the update dialog against a local HTTP server, from the release notes through the download
 * and checksum to the start of the installer and the request to quit. update() describes a release
 * that matches the served bytes, downloaderConfig() puts a recording function in place of the
 * process start, and makeDialog() joins the two into a shown dialog. A click on the update button
 * starts the request, so a test must set its route before that. Where timing would disturb a
 * check, the route never answers and the test emits the downloader's signals itself. A dialog must
 * be destroyed before cleanup() resets the window under it.
 */
#include <memory>

#include <QCryptographicHash>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "app/updatedialog.h"
#include "i18n/i18n.h"
#include "support/browsercatcher.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/waitbounds.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "util/human.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/iconbutton.h"
#include "xui/layerhost.h"
#include "xui/progressbar.h"
#include "xui/text.h"

using testsupport::named;

using testsupport::HttpResponse;
using testsupport::LocalHttpServer;
using xui::UpdateDialog;

namespace {

// The heading, the bold words, the link and the raw HTML are looked for in
// notesAreMarkdownWithoutMarkup(), and the first words also in notesOpenOnlyWebLinks(), so a
// change here needs one there.
const QString kNotes =
    QStringLiteral("# What's new in 4.3.0\n\n"
                   "Faster start-up and a **new guide**. See [the notes](https://ombrixplayer.com/notes).\n\n"
                   "## Fixes\n\n"
                   "- Subtitles keep their delay\n"
                   "- The tray icon follows the theme\n\n"
                   "Raw <b>markup</b> stays text.\n");

// The fixed seed gives the same 262144 bytes on every run, so a failure can be repeated with the
// same data.
QByteArray installerBytes()
{
    // The bytes may start uninitialized because the loop writes each of them, with values from 0
    // to 255.
    QByteArray bytes(256 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(37);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The result is 64 lower-case hexadecimal digits, the form in which the release description
// carries its checksum.
QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Swallows the application's quit request, so that the test's own event loops
// keep running after the dialog asked the program to end.
class QuitCatcher : public QObject {
public:
    QuitCatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~QuitCatcher() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object is offered the events of other objects too, so the
        // receiver is checked along with the type. Returning true stops the quit event, and all
        // others pass.
        return watched == QCoreApplication::instance() && event->type() == QEvent::Quit;
    }
};

// Notes whether the application's "ombrix/updating" was set when the window closed.
class CloseWatcher : public QObject {
public:
    explicit CloseWatcher(QWidget *window) { window->installEventFilter(this); }
    int closes = 0;
    bool updatingWhenClosed = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            ++closes;
            // The property is read at the moment of closing, because a later look could not tell
            // whether it was set before the close or after it.
            updatingWhenClosed = QCoreApplication::instance()->property("ombrix/updating").toBool();
        }
        // The watcher only takes notes: false lets the window handle the event as usual.
        return false;
    }
};

// The event is sent straight to the widget, whichever one has the focus, and has been handled when
// the function returns. No key release follows.
void pressKey(QWidget *widget, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// The tests share the server, the window, the record of started programs and a property of the
// application. A test changes the route or m_startResult before its download starts, and init()
// puts all of them back for the next one.
class TestUpdateDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<LocalHttpServer> m_server;
    // Made once and used for the served body, the size and the checksum alike, so the three agree
    // unless a test changes one of them on purpose.
    QByteArray m_installer = installerBytes();
    // The program followed by its arguments, from the latest start. Empty means that no installer
    // was started.
    QStringList m_started;
    // What the replaced process start answers. It is read when the installer is started, not when
    // the dialog is made.
    bool m_startResult = true;

    ApiClient::AppUpdate update(bool force = false)
    {
        ApiClient::AppUpdate u;
        u.enabled = true;
        u.latest = QStringLiteral("4.3.0");
        u.force = force;
        // The address comes from the running server, so update() can be called only after init()
        // has made it.
        u.url = m_server->url(QStringLiteral("/files/OmbrixPlayer-4.3.0.run")).toString();
        // The size and the checksum come from the very bytes that init() serves, so an unchanged
        // release passes the download's checks.
        u.size_bytes = m_installer.size();
        u.sha256 = sha256Of(m_installer);
        u.install_args = QStringList{QStringLiteral("--quiet")};
        u.released_at = QStringLiteral("2025-03-14T09:30:00Z");
        u.notes = kNotes;
        return u;
    }

    app::UpdateDownloader::Config downloaderConfig()
    {
        app::UpdateDownloader::Config config;
        config.transferTimeoutMs = 2000;
        // Nothing is run: the call is written down and answered with m_startResult. The function
        // holds a pointer to the test object, which outlives the dialogs.
        config.startDetached = [this](const QString &program, const QStringList &arguments) {
            m_started = QStringList{program} + arguments;
            return m_startResult;
        };
        // Tells the downloader that no browser was opened. The tests that expect a browser watch a
        // BrowserCatcher instead.
        config.openUrl = [](const QUrl &) { return false; };
        return config;
    }

    // The dialog has the window as its parent but belongs to the returned pointer. That pointer
    // must go first, since a window destroyed earlier would delete its child and leave the pointer
    // to delete it again. A local variable in a test does this, as it ends before cleanup() runs.
    std::unique_ptr<UpdateDialog> makeDialog(const ApiClient::AppUpdate &u)
    {
        auto dialog = std::make_unique<UpdateDialog>(u, downloaderConfig(), m_window.get());
        dialog->show();
        return dialog;
    }

    // Clicks update now (or retry) and waits until the download has ended one way or the other.
    bool runDownload(UpdateDialog *dialog, xui::Button *button)
    {
        // Both spies are in place before the click, so that a result reported at once is counted
        // too.
        QSignalSpy finished(named<app::UpdateDownloader>(dialog, "UpdateDownloader"), &app::UpdateDownloader::finished);
        QSignalSpy failed(named<app::UpdateDownloader>(dialog, "UpdateDownloader"), &app::UpdateDownloader::failed);
        QTest::mouseClick(button, Qt::LeftButton);
        // True means only that the download has ended, well or badly, and false that the time ran
        // out. The caller must look at the state to learn which end it was.
        return QTest::qWaitFor([&] { return finished.count() + failed.count() > 0; }, testsupport::workWaitMs());
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->listen());
        // The good answer is the default. A test that needs another one calls route() again for
        // the same path.
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"),
                        HttpResponse::text(m_installer, "application/octet-stream"));
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 760);
        // The window owns the host as its child and deletes it, so no pointer is kept.
        new xui::LayerHost(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_started.clear();
        m_startResult = true;
        // The property belongs to the application and so outlives a test. A successful download
        // leaves it true, and without this line installerThatWillNotStart() could find the value
        // of an earlier test.
        QCoreApplication::instance()->setProperty("ombrix/updating", QVariant());
    }

    void cleanup()
    {
        // The window goes before the server, in the reverse of the order in which init() made
        // them.
        m_window.reset();
        m_server.reset();
        theme::applyTheme(QStringLiteral("light"));
    }

    void markdownIsAvailable()
    {
        // Debian's Qt reads Markdown; the notes fall back to plain text without it.
        QVERIFY(QT_CONFIG(textmarkdownreader));
    }

    void softDialogOpensOnTheNotes()
    {
        auto dialog = makeDialog(update());
        QCOMPARE(dialog->objectName(), QStringLiteral("UpdateDialog"));
        QCOMPARE(dialog->size(), QSize(580, 610));
        // state() gives an int and QCOMPARE wants both sides to be of one type, hence the casts of
        // the enum values here and below.
        QCOMPARE(dialog->state(), int(UpdateDialog::Notes));
        QCOMPARE(named<xui::DialogHeader>(dialog.get(), "DialogHeader")->title(), QStringLiteral("Update Available"));
        QVERIFY(named<xui::DialogHeader>(dialog.get(), "DialogHeader")->closeButton()->isVisible());
        // isVisible() is true only if the parents are shown as well, so these checks rely on
        // makeDialog() having shown the dialog.
        QVERIFY(named<xui::Button>(dialog.get(), "UpdateDialogLater")->isVisible());
        QVERIFY(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")->isVisible());
        QVERIFY(!named<xui::Button>(dialog.get(), "UpdateDialogCancel")->isVisible());
        QVERIFY(!named<xui::Button>(dialog.get(), "UpdateDialogRetry")->isVisible());
        QVERIFY(!named<xui::Button>(dialog.get(), "UpdateDialogDownloadPage")->isVisible());
        QVERIFY(!named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")->isDefault());
        QCOMPARE(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")->text(), QStringLiteral("Update now"));
        QCOMPARE(named<xui::Button>(dialog.get(), "UpdateDialogLater")->text(), QStringLiteral("Later"));
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("UpdateDialogFooter")));
    }

    void forcedDialogHasNoWayOut()
    {
        // With the force flag both the header's close button and Later are hidden, and the update
        // button is the one that stays. Escape is covered by escape().
        auto dialog = makeDialog(update(true));
        QCOMPARE(named<xui::DialogHeader>(dialog.get(), "DialogHeader")->title(), QStringLiteral("Update Required"));
        QVERIFY(!named<xui::DialogHeader>(dialog.get(), "DialogHeader")->closeButton()->isVisible());
        QVERIFY(!named<xui::Button>(dialog.get(), "UpdateDialogLater")->isVisible());
        QVERIFY(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")->isVisible());
    }

    void metaLine_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("released");
        QTest::addColumn<QString>("meta");
        const QString dot = QStringLiteral("  \u00B7  ");
        // The expected date is worked out and not written down, because the dialog shows local
        // time: 09:30 UTC on 14 March is 23:30 on 13 March at ten hours behind UTC.
        const QString date =
            QLocale(QStringLiteral("en-US"))
                .toString(QDateTime::fromString(QStringLiteral("2025-03-14T09:30:00Z"), Qt::ISODate).toLocalTime(),
                          QStringLiteral("d MMMM yyyy"));
        // 1536 bytes are 1.5 times 1024, which gives "1.5 KB".
        QTest::newRow("all three") << qint64(1536) << QStringLiteral("2025-03-14T09:30:00Z")
                                   << QStringLiteral("Version 4.3.0") + dot + QStringLiteral("1.5 KB") + dot + date;
        // A size of 0 counts as unknown: the part is left out together with its dot, so no two
        // dots meet.
        QTest::newRow("no size") << qint64(0) << QStringLiteral("2025-03-14T09:30:00Z")
                                 << QStringLiteral("Version 4.3.0") + dot + date;
        QTest::newRow("no date") << qint64(1536) << QString()
                                 << QStringLiteral("Version 4.3.0") + dot + QStringLiteral("1.5 KB");
        // A date that cannot be read is treated like a missing one, and with no size either the
        // version stands alone without a dot.
        QTest::newRow("unreadable date, no size")
            << qint64(0) << QStringLiteral("last Tuesday") << QStringLiteral("Version 4.3.0");
    }
    void metaLine()
    {
        QFETCH(qint64, size);
        QFETCH(QString, released);
        QFETCH(QString, meta);
        ApiClient::AppUpdate u = update();
        // Only the description is changed. Nothing is downloaded here, so the size need not fit
        // the served file.
        u.size_bytes = size;
        u.released_at = released;
        auto dialog = makeDialog(u);
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogMeta")->text(), meta);
    }

    void notesAreMarkdownWithoutMarkup()
    {
        auto dialog = makeDialog(update());
        QTextDocument *document = named<QTextBrowser>(dialog.get(), "UpdateDialogNotes")->document();
        const QString text = document->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("What's new in 4.3.0")));
        // The signs of the Markdown source must be gone from the text, which shows that they were
        // read as formatting.
        QVERIFY(!text.contains(QLatin1Char('#')));
        QVERIFY(!text.contains(QStringLiteral("**")));
        // Raw HTML in the notes is shown as it was written, never rendered.
        QVERIFY(text.contains(QStringLiteral("<b>markup</b>")));
        const QTextBlock first = document->begin();
        QCOMPARE(first.blockFormat().headingLevel(), 1);
        QCOMPARE(first.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        QCOMPARE(first.blockFormat().lineHeight(), 140.0);
        QCOMPARE(first.blockFormat().topMargin(), 12.0);
        // The first fragment of the first block is the heading's text, and its character format
        // holds the weight and the size.
        const QTextCharFormat heading = first.begin().fragment().charFormat();
        QCOMPARE(heading.fontWeight(), 600);
        // The heading is 24 pixels high but the format stores points, so the screen's resolution
        // is needed to convert: at 96 dpi, 24 * 72 / 96 is 18 points. The small tolerance below
        // allows for rounding in floating point.
        double dpi = named<QTextBrowser>(dialog.get(), "UpdateDialogNotes")->logicalDpiY();
        if (dpi <= 0)
            dpi = 96;
        QVERIFY(qAbs(heading.fontPointSize() - 24 * 72.0 / dpi) < 0.01);
        // The link in the accent.
        bool sawLink = false;
        // A block is cut into fragments wherever the character format changes, so the link forms a
        // fragment of its own and can be found by its anchor mark.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (!it.fragment().charFormat().isAnchor())
                    continue;
                sawLink = true;
                QCOMPARE(it.fragment().charFormat().foreground().color(), testsupport::accentColour());
            }
        }
        // Without a link the loop above would compare nothing and the test would pass, so finding
        // one is demanded as well.
        QVERIFY(sawLink);
    }

    void notesOpenOnlyWebLinks()
    {
        testsupport::BrowserCatcher browser;
        auto dialog = makeDialog(update());
        // The signal is emitted directly, as a real click would need the link's place on the
        // screen. Of the three addresses the web one is passed on, while the local file and the
        // address without a scheme are dropped.
        emit named<QTextBrowser>(dialog.get(), "UpdateDialogNotes")
            ->anchorClicked(QUrl(QStringLiteral("https://ombrixplayer.com/notes")));
        emit named<QTextBrowser>(dialog.get(), "UpdateDialogNotes")
            ->anchorClicked(QUrl(QStringLiteral("file:///usr/bin/xterm")));
        emit named<QTextBrowser>(dialog.get(), "UpdateDialogNotes")
            ->anchorClicked(QUrl(QStringLiteral("relative/page.html")));
        // Comparing the whole list shows both that the first address was opened once and that the
        // other two were not.
        QCOMPARE(browser.opened(), QList<QUrl>{QUrl(QStringLiteral("https://ombrixplayer.com/notes"))});
        // The notes stay where they were.
        QVERIFY(named<QTextBrowser>(dialog.get(), "UpdateDialogNotes")
                    ->toPlainText()
                    .startsWith(QStringLiteral("What's new")));
    }

    void rightChecksumStartsTheInstallerAndQuits()
    {
        // Made before the dialog and so destroyed after it: a quit request is caught for as long
        // as the dialog lives.
        QuitCatcher quit;
        // It watches the window under the dialog, since that is what gets closed before the
        // program ends.
        CloseWatcher closes(m_window.get());
        auto dialog = makeDialog(update());
        QSignalSpy progress(named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader"),
                            &app::UpdateDownloader::progress);
        QSignalSpy verifying(named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader"),
                             &app::UpdateDownloader::verifying);
        QVERIFY(runDownload(dialog.get(), named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")));
        QVERIFY(progress.count() > 0);
        QCOMPARE(verifying.count(), 1);
        // A finished download has no state of its own: the dialog stays on the download page, and
        // only the status text tells that the installer is starting.
        QCOMPARE(dialog->state(), int(UpdateDialog::Downloading));
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogStatus")->text(), QStringLiteral("Starting installer..."));
        QCOMPARE(named<xui::ProgressBar>(dialog.get(), "UpdateDialogProgress")->value(), 1.0);
        const QString total = human::bytes(m_installer.size());
        // arg() fills both places marked %1 with the one value, as the received amount now equals
        // the total.
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogDetail")->text(),
                 QStringLiteral("%1 / %1  \u00B7  100%").arg(total));
        // The first entry is the path of the downloaded file, which depends on where it was saved,
        // so only the arguments after it are compared.
        QCOMPARE(m_started.mid(1), QStringList{QStringLiteral("--quiet")});
        QVERIFY(QCoreApplication::instance()->property("ombrix/updating").toBool());

        QVERIFY(named<QTimer>(dialog.get(), "quitDelayTimer")->isActive());
        // The interval is checked before the next line, because start(0) replaces it.
        QCOMPARE(named<QTimer>(dialog.get(), "quitDelayTimer")->interval(), 400);
        // Restarting with 0 makes the timer fire on the next turn of the event loop, so the test
        // need not sit through the delay.
        named<QTimer>(dialog.get(), "quitDelayTimer")->start(0);
        QTRY_COMPARE(closes.closes, 1);
        // The quit queued after the close has no program loop to end here, and
        // the catcher keeps it from ending the test's own loops.
        QVERIFY(closes.updatingWhenClosed);
    }

    void failures_data()
    {
        // The number picks what is broken: 0 the expected checksum, 1 the transfer, 2 the server's
        // answer.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong SHA-256") << 0 << QStringLiteral("^The downloaded file failed its integrity check\\.$");
        // Qt reports the dropped connection itself, or the downloader finds the file short.
        QTest::newRow("broken body") << 1
                                     << QStringLiteral("^(The download failed \\(|The downloaded file is incomplete)");
        QTest::newRow("server error") << 2 << QStringLiteral("^The download server responded with HTTP 503\\.$");
    }
    void failures()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        ApiClient::AppUpdate u = update();
        if (kind == 0) {
            // The download itself completes, and only the comparison with this checksum of other
            // bytes can fail.
            u.sha256 = sha256Of(QByteArrayLiteral("something else"));
        } else if (kind == 1) {
            HttpResponse broken = HttpResponse::text(m_installer, "application/octet-stream");
            // The connection is dropped after 87381 of the 262144 bytes, a third of the file.
            broken.dropAfterBytes = m_installer.size() / 3;
            m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), broken);
        } else {
            m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"),
                            HttpResponse::text("busy", "text/plain", 503));
        }
        auto dialog = makeDialog(u);
        QVERIFY(runDownload(dialog.get(), named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")));
        QCOMPARE(dialog->state(), int(UpdateDialog::Error));
        // The stack must show the page that goes with the state, the third one counted from 0.
        QCOMPARE(named<QStackedWidget>(dialog.get(), "UpdateDialogStack")->currentIndex(), 2);
        // The message is matched as a pattern because the broken transfer may be reported in two
        // ways. If it does not match, the text that was shown is printed.
        QVERIFY2(
            named<xui::Text>(dialog.get(), "UpdateDialogErrorMessage")->text().contains(QRegularExpression(reason)),
            qPrintable(named<xui::Text>(dialog.get(), "UpdateDialogErrorMessage")->text()));
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogErrorTitle")->text(),
                 QStringLiteral("The update could not be installed"));
        QVERIFY(named<xui::Button>(dialog.get(), "UpdateDialogRetry")->isVisible());
        QVERIFY(named<xui::Button>(dialog.get(), "UpdateDialogDownloadPage")->isVisible());
        QVERIFY(!named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")->isVisible());
        QVERIFY(!named<xui::Button>(dialog.get(), "UpdateDialogCancel")->isVisible());
        QVERIFY(named<xui::DialogHeader>(dialog.get(), "DialogHeader")->closeButton()->isVisible());
        // In none of the three cases may the installer be started, least of all the one with the
        // wrong checksum, where a whole file has arrived.
        QVERIFY(m_started.isEmpty());
    }

    void retryStartsAfreshAndCanSucceed()
    {
        HttpResponse broken = HttpResponse::text(m_installer, "application/octet-stream");
        // The first try breaks off after 1000 bytes, so there is some progress that the retry must
        // clear away.
        broken.dropAfterBytes = 1000;
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), broken);
        QuitCatcher quit;
        auto dialog = makeDialog(update());
        QVERIFY(runDownload(dialog.get(), named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")));
        QCOMPARE(dialog->state(), int(UpdateDialog::Error));

        // The server is put right between the two tries, so only a new request can succeed.
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"),
                        HttpResponse::text(m_installer, "application/octet-stream"));
        QSignalSpy finished(named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader"),
                            &app::UpdateDownloader::finished);
        // runDownload() is not used here, because it would wait for the end, and the checks below
        // need the dialog as it is directly after the click.
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogRetry"), Qt::LeftButton);
        // Reset before the new download reports anything.
        QCOMPARE(dialog->state(), int(UpdateDialog::Downloading));
        QCOMPARE(named<xui::ProgressBar>(dialog.get(), "UpdateDialogProgress")->value(), 0.0);
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogDetail")->text(),
                 QStringLiteral("0 B / %1  \u00B7  0%").arg(human::bytes(m_installer.size())));
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogStatus")->text(), QStringLiteral("Downloading update..."));
        QVERIFY(!named<xui::DialogHeader>(dialog.get(), "DialogHeader")->closeButton()->isVisible());
        // wait() runs the event loop, in which the new download takes place, and gives false if no
        // finished() arrives in time.
        QVERIFY(finished.wait(testsupport::workWaitMs()));
        // The program and its one argument make two entries. The record is replaced at each start
        // and does not grow.
        QCOMPARE(m_started.size(), 2);
        // Stopped so that the delay cannot run out and close the window after the checks are done.
        named<QTimer>(dialog.get(), "quitDelayTimer")->stop();
    }

    void installerThatWillNotStart()
    {
        // The download and the checksum still succeed, and only the last step, the start of the
        // installer, reports failure.
        m_startResult = false;
        auto dialog = makeDialog(update());
        QVERIFY(runDownload(dialog.get(), named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")));
        QCOMPARE(dialog->state(), int(UpdateDialog::Error));
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogErrorMessage")->text(),
                 QStringLiteral("The installer was downloaded but could not be started. You can download the "
                                "update manually from our website."));
        // init() cleared the property, so a true value here could come only from this dialog. If
        // it stayed set, the program would go on in the belief that an update was under way.
        QVERIFY(!QCoreApplication::instance()->property("ombrix/updating").toBool());
        // With no installer running the program must stay open, so the delayed quit may not be
        // waiting.
        QVERIFY(!named<QTimer>(dialog.get(), "quitDelayTimer")->isActive());
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("soft closes") << false;
        QTest::newRow("forced returns to the notes") << true;
    }
    void cancel()
    {
        QFETCH(bool, force);
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        // Without an answer the dialog stays in the downloading state, and there is time to press
        // Cancel.
        slow.neverAnswer = true;
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
        auto dialog = makeDialog(update(force));
        QSignalSpy done(dialog.get(), &UpdateDialog::finished);
        QSignalSpy failed(named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader"),
                          &app::UpdateDownloader::failed);
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        QCOMPARE(dialog->state(), int(UpdateDialog::Downloading));
        QVERIFY(named<xui::Button>(dialog.get(), "UpdateDialogCancel")->isVisible());
        // Waiting until the request has reached the server makes sure that Cancel stops a transfer
        // under way and not one that was never sent.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/files/OmbrixPlayer-4.3.0.run")), 1,
                                  testsupport::workWaitMs());
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogCancel"), Qt::LeftButton);
        if (force) {
            // A forced update cannot be left by cancelling: the dialog goes back to the notes,
            // with the update button but without Later.
            QCOMPARE(done.count(), 0);
            QCOMPARE(dialog->state(), int(UpdateDialog::Notes));
            QVERIFY(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow")->isVisible());
            QVERIFY(!named<xui::Button>(dialog.get(), "UpdateDialogLater")->isVisible());
        } else {
            QCOMPARE(done.count(), 1);
            // The soft dialog closes with 0, the same result that Later gives.
            QCOMPARE(done.constFirst().constFirst().toInt(), 0);
        }
        // Events still waiting are handled first, so that a late failure report from the stopped
        // transfer would be counted. A cancel is no failure and must stay silent.
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 0);
    }

    void escape_data()
    {
        QTest::addColumn<bool>("force");
        // The numbers are those of the dialog's states: 0 the notes, 1 downloading, 2 the error
        // page.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("closes");
        // Escape closes the dialog in two of the six rows: it must be a soft one and no download
        // may be running.
        QTest::newRow("soft notes") << false << 0 << true;
        QTest::newRow("soft downloading") << false << 1 << false;
        QTest::newRow("soft error") << false << 2 << true;
        QTest::newRow("forced notes") << true << 0 << false;
        QTest::newRow("forced downloading") << true << 1 << false;
        QTest::newRow("forced error") << true << 2 << false;
    }
    void escape()
    {
        QFETCH(bool, force);
        QFETCH(int, state);
        QFETCH(bool, closes);
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.neverAnswer = true;
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
        auto dialog = makeDialog(update(force));
        // The states build on each other. The error page is reached through the download, so state
        // 2 takes this click and the signal below.
        if (state >= 1)
            QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        if (state == 2)
            emit named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader")
                ->failed(QStringLiteral("The download failed (test)."));
        // Makes sure that the wanted state was reached, since Escape in another state would prove
        // nothing about this row.
        QCOMPARE(dialog->state(), state);
        // The spy starts only now, so it counts what Escape does and not what led up to it.
        QSignalSpy done(dialog.get(), &UpdateDialog::finished);
        pressKey(dialog.get(), Qt::Key_Escape);
        QCOMPARE(done.count(), closes ? 1 : 0);
    }

    void headerCloseCancelsADownload()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.neverAnswer = true;
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
        auto dialog = makeDialog(update());
        QSignalSpy done(dialog.get(), &UpdateDialog::finished);
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        // The request must have arrived, or there would be no connection whose end could be seen
        // below.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/files/OmbrixPlayer-4.3.0.run")), 1,
                                  testsupport::workWaitMs());
        // Hidden while downloading, but its signal still cancels first.
        emit named<xui::DialogHeader>(dialog.get(), "DialogHeader")->closeRequested();
        QCOMPARE(done.count(), 1);
        // The server learns of the closed connection through the event loop, so the count is
        // polled until it falls to 0.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, testsupport::workWaitMs());
    }

    void laterPostpones()
    {
        auto dialog = makeDialog(update());
        QSignalSpy done(dialog.get(), &UpdateDialog::finished);
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogLater"), Qt::LeftButton);
        QCOMPARE(done.count(), 1);
        // The same result as a cancelled download, so the caller cannot tell the two apart by this
        // number.
        QCOMPARE(done.constFirst().constFirst().toInt(), 0);
    }

    void browserDownload_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("soft closes") << false;
        QTest::newRow("forced stays") << true;
    }
    void browserDownload()
    {
        QFETCH(bool, force);
        testsupport::BrowserCatcher browser;
        ApiClient::AppUpdate u = update(force);
        // With this flag the update button hands the address to the browser, and the dialog
        // downloads nothing itself.
        u.browser_download = true;
        u.url = QStringLiteral("https://ombrixplayer.com/files/OmbrixPlayer-4.3.0.run");
        auto dialog = makeDialog(u);
        QSignalSpy done(dialog.get(), &UpdateDialog::finished);
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        QCOMPARE(browser.opened(), QList<QUrl>{QUrl(u.url)});
        // Once the browser has the address a soft dialog is done and closes, while a forced one
        // stays open on its notes.
        QCOMPARE(done.count(), force ? 0 : 1);
        QCOMPARE(dialog->state(), int(UpdateDialog::Notes));
        // Without a path the count covers the whole server, so any request at all would show up.
        QCOMPARE(m_server->requestCount(), 0);
    }

    void downloadPageFromTheErrorPage()
    {
        testsupport::BrowserCatcher browser;
        auto dialog = makeDialog(update());
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        // The click has started a real download, but the event loop does not run on purpose before
        // the checks. The failure is therefore reported by hand, with a message that can be
        // recognised later.
        emit named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader")
            ->failed(QStringLiteral("Could not save the installer (disk full)."));
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogDownloadPage"), Qt::LeftButton);
        QCOMPARE(browser.opened().size(), 1);
        // The path and the scheme are compared, and the host is left open.
        QCOMPARE(browser.opened().constFirst().path(), QStringLiteral("/download"));
        QCOMPARE(browser.opened().constFirst().scheme(), QStringLiteral("https"));
        // Opening the web page does not end the dialog: the error and its message stay, and Retry
        // remains within reach.
        QCOMPARE(dialog->state(), int(UpdateDialog::Error));
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogErrorMessage")->text(),
                 QStringLiteral("Could not save the installer (disk full)."));
        // Ends the real download that the click began, which the emitted failure did not stop.
        named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader")->cancel();
    }

    void progressReports_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qlonglong>("received");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("detail");
        // 1024 of 3072 bytes is 0.333, shown as 33 percent.
        QTest::newRow("a third") << qint64(3072) << qlonglong(1024) << qlonglong(3072) << 1024.0 / 3072
                                 << QStringLiteral("1.0 KB / 3.0 KB  \u00B7  33%");
        // 4096 of 1024 bytes would be 400 percent. The bar and the percentage stop at the full
        // mark, while the amounts are shown as reported.
        QTest::newRow("beyond the total") << qint64(1024) << qlonglong(4096) << qlonglong(1024) << 1.0
                                          << QStringLiteral("4.0 KB / 1.0 KB  \u00B7  100%");
        // A total of 0 allows no division, so the report is passed over and the texts from the
        // start of the download remain.
        QTest::newRow("no total changes nothing")
            << qint64(0) << qlonglong(500) << qlonglong(0) << 0.0 << QStringLiteral("0 B / 0 B  \u00B7  0%");
    }
    void progressReports()
    {
        QFETCH(qint64, size);
        QFETCH(qlonglong, received);
        QFETCH(qlonglong, total);
        QFETCH(double, bar);
        QFETCH(QString, detail);
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        // The server stays silent, so no real progress can mix with the reports emitted below.
        slow.neverAnswer = true;
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
        ApiClient::AppUpdate u = update();
        u.size_bytes = size;
        auto dialog = makeDialog(u);
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        emit named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader")->progress(received, total);
        QCOMPARE(named<xui::ProgressBar>(dialog.get(), "UpdateDialogProgress")->value(), bar);
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogDetail")->text(), detail);
        emit named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader")->verifying();
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogStatus")->text(), QStringLiteral("Verifying download..."));
        // The bar is full during the check in each row, even in the one where no total was known.
        QCOMPARE(named<xui::ProgressBar>(dialog.get(), "UpdateDialogProgress")->value(), 1.0);
        named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader")->cancel();
    }

    void languageSwitchWhileDownloading()
    {
        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.neverAnswer = true;
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
        auto dialog = makeDialog(update());
        QTest::mouseClick(named<xui::Button>(dialog.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        emit named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader")->verifying();
        testsupport::MarkingTranslator language("xui::UpdateDialog");
        // From here on the texts of this dialog's context come back marked, so one that was not
        // set again can be told from one that was.
        language.install();
        const auto marked = testsupport::MarkingTranslator::marked;
        QCOMPARE(named<xui::Text>(dialog.get(), "UpdateDialogStatus")->text(),
                 marked(QStringLiteral("Downloading update...")));
        QCOMPARE(named<xui::DialogHeader>(dialog.get(), "DialogHeader")->title(),
                 marked(QStringLiteral("Update Available")));
        QCOMPARE(named<xui::Button>(dialog.get(), "UpdateDialogCancel")->text(), marked(QStringLiteral("Cancel")));
        // The pattern is translated first and the number filled in afterwards, so the expected
        // text is built in that order: the mark goes round "Version %1" and not round the number
        // alone.
        QVERIFY(named<xui::Text>(dialog.get(), "UpdateDialogMeta")
                    ->text()
                    .startsWith(marked(QStringLiteral("Version %1")).arg(QStringLiteral("4.3.0"))));
        named<app::UpdateDownloader>(dialog.get(), "UpdateDownloader")->cancel();
    }

    void monthFollowsTheLanguage()
    {
        auto dialog = makeDialog(update());
        // The release date lies in the middle of the month, so the month is March in every time
        // zone.
        QVERIFY(named<xui::Text>(dialog.get(), "UpdateDialogMeta")->text().contains(QStringLiteral("March")));
        i18n::setLanguage(QStringLiteral("de-DE"));
        // The results are stored and the language set back before the first check, because a
        // failed check or a skip leaves the function at once and the next tests would run in
        // German.
        const bool switched = i18n::currentLanguage() == QStringLiteral("de-DE");
        const QString meta = named<xui::Text>(dialog.get(), "UpdateDialogMeta")->text();
        i18n::setLanguage(QStringLiteral("en-US"));
        if (!switched)
            QSKIP("no German catalogue in this build");
        QVERIFY2(meta.contains(QStringLiteral("M\u00E4rz")), qPrintable(meta));
    }

    void grabs()
    {
        // Smaller than the window of the other tests, but still with room round the dialog's 580
        // by 610 pixels.
        m_window->resize(760, 700);
        // Each state: its texts whole and apart, the footer in the window colour.
        const auto readable = [](UpdateDialog *dialog, const QString &name) {
            // The result is returned as a bool because QVERIFY ends a function with a plain return
            // and cannot be used in one that gives a value.
            const testsupport::Grabs grabs = testsupport::saveGrabs(dialog, name);
            return testsupport::textsReadable(dialog)
                   && testsupport::showsFill(grabs, dialog, named<QWidget>(dialog, "UpdateDialogFooter"),
                                             &theme::Theme::windowBg);
        };
        auto notes = makeDialog(update());
        QVERIFY(readable(notes.get(), QStringLiteral("update-notes")));
        // The dialog goes before the next one is made, so that one at a time lies on the window.
        notes.reset();

        HttpResponse slow = HttpResponse::text(m_installer, "application/octet-stream");
        slow.neverAnswer = true;
        m_server->route("GET", QStringLiteral("/files/OmbrixPlayer-4.3.0.run"), slow);
        auto downloading = makeDialog(update(true));
        QTest::mouseClick(named<xui::Button>(downloading.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        // Two fifths of the file, 104857 of 262144 bytes, show the bar partly filled.
        emit named<app::UpdateDownloader>(downloading.get(), "UpdateDownloader")
            ->progress(m_installer.size() * 2 / 5, m_installer.size());
        QVERIFY(readable(downloading.get(), QStringLiteral("update-downloading-forced")));
        named<app::UpdateDownloader>(downloading.get(), "UpdateDownloader")->cancel();
        downloading.reset();

        auto failed = makeDialog(update());
        QTest::mouseClick(named<xui::Button>(failed.get(), "UpdateDialogUpdateNow"), Qt::LeftButton);
        // The real download is stopped before the failure is reported by hand, so it cannot change
        // the page while the pictures are taken. Stopping the downloader directly leaves the
        // dialog open, unlike its Cancel button.
        named<app::UpdateDownloader>(failed.get(), "UpdateDownloader")->cancel();
        emit named<app::UpdateDownloader>(failed.get(), "UpdateDownloader")
            ->failed(QStringLiteral("The downloaded file failed its integrity check."));
        QVERIFY(readable(failed.get(), QStringLiteral("update-error")));
    }
};

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
