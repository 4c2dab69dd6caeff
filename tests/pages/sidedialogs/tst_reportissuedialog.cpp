/*
 * Drives a ReportIssueDialog from outside, through child widgets looked up by object name, and
 * compares what comes out: the labels and buttons, the JSON body an HTTP double received, and the
 * integer carried by finished. init() rebuilds the double, the client, the window and the scripted
 * layer answers before each test function and data row; cleanup() drops them in reverse. A dialog
 * test calls makeDialog(), enters text, clicks send and waits on a signal spy. The answer for a
 * further layer is queued before the click that opens it. The log excerpt tests call a free
 * function and need no dialog.
 */
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "account/apiclient.h"
#include "app/appwindowfixture.h"
#include "pages/sidedialogs/reportissuedialog.h"
#include "pages/sidedialogs/textlimits.h"
#include "support/accountservicedouble.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/iconbutton.h"
#include "xui/layerhost.h"
#include "xui/textfield.h"
#include "xui/toast.h"
#include "support/named.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LayerAnswers;
using xui::ReportIssueDialog;

namespace {

const QString kReportPath = QStringLiteral("/v1/support/report");
// The excerpt tests expect this in front of a shortened log and not in front of one that fits. The
// line feed is part of it, so the kept text begins on a line of its own.
const QString kMarker = QStringLiteral("[log truncated to last 3 MB]\n");
// 17 characters, above the minimum of 10, so the send button is enabled once fill() has set this
// and kMessage. overlappingReports() also uses the value to tell the first report from the second
// on the server side.
const QString kSubject = QStringLiteral("Guide stays empty");
const QString kMessage = QStringLiteral("The guide of every channel stays empty after a sync.");
// High red with little green and blue, so that either a light form or a dark veil shows up in
// near(). Black laid over it at 20 % would turn red 200 into 160, which is 40 off and outside the
// tolerance.
const QColor kPanelColour(200, 30, 40);

// A body that is not a JSON object yields an empty object, so the caller's value() lookups return
// defaults and the comparison in the test fails, not this helper.
QJsonObject jsonOf(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// The tolerance holds for each channel by itself, not for the sum. With 24, a red of 200 accepts
// 176 to 224, which leaves room for the losses of JPEG compression.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Lines of 63 letters and a line feed, `bytes` bytes in all (a multiple of 64).
QString lines(qsizetype bytes)
{
    QString text;
    text.reserve(bytes);
    // Neighbouring lines use different letters, so an excerpt that starts one line off cannot
    // equal the expected text. The text is plain ASCII, which makes its character count equal to
    // its UTF-8 byte count; the row for exactly the limit depends on that.
    for (qsizetype i = 0; i < bytes / 64; ++i)
        text += QString(63, QLatin1Char('a' + i % 26)) + QLatin1Char('\n');
    return text;
}

} // namespace

// Qt Test finds the private slots through the meta-object: initTestCase() runs once, init() and
// cleanup() surround each test function and each of its data rows, and a slot named with the
// suffix _data supplies the rows for the slot without it.
class TestReportIssueDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // The four pointers are declared in the order they are built. Implicit destruction therefore
    // also runs from the answers back to the service, so the window goes before the client and the
    // client before the server it talks to.
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<ApiClient> m_api;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<LayerAnswers> m_answers;

    // The caller owns the dialog. As a local of the test function it is destroyed before cleanup()
    // takes away the client and the window whose raw pointers it was given.
    std::unique_ptr<ReportIssueDialog> makeDialog()
    {
        auto dialog = std::make_unique<ReportIssueDialog>(m_api.get(), m_window.get());
        m_answers->next().stayOpen(); // the dialog itself, driven by the test
        dialog->show();
        // One pass through the event loop, so that events posted by show() are handled before the
        // test touches the child widgets.
        QTest::qWait(0);
        return dialog;
    }

    // Replaces the whole content of both fields. counters() reads the labels right after this call
    // without waiting, so the dialog has to bring its counters and its send button up to date
    // synchronously.
    static void fill(ReportIssueDialog *dialog, const QString &subject, const QString &message)
    {
        testsupport::named<xui::TextField>(dialog, "reportSubject")->lineEdit()->setText(subject);
        testsupport::named<QPlainTextEdit>(dialog, "reportMessage")->setPlainText(message);
    }

private slots:
    void initTestCase()
    {
        // Logging has to run before the tests: one expects a non-empty log in the report body,
        // another searches logger::entries() for the line written on sending.
        logger::init();
        theme::applyTheme(QStringLiteral("light"));
        // Many checks read visibility straight after a click, with no wait in between, so no
        // transition may still be under way at that point.
        xui::setAnimationsInstant(true);
    }

    // A failing check here makes Qt Test skip the test function, so the tests can use the four
    // pointers without testing them for null.
    void init()
    {
        m_service = std::make_unique<AccountServiceDouble>();
        QVERIFY(m_service->listen());
        // The configuration is derived from the double, which is why the double is already
        // listening at this point.
        m_api = std::make_unique<ApiClient>(appwindowtest::clientConfig(*m_service));
        m_api->setAccessToken(m_service->issueToken());
        // The spy is attached before the request for the startup server, since a signal emitted
        // earlier than the spy would not be counted and the wait below would run into its timeout.
        QSignalSpy ready(m_api.get(), &ApiClient::startupServerReady);
        m_api->resolveStartupServer();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, testsupport::workWaitMs());

        // A window whose whole face is one colour, so that a picture of it shows
        // whether the form or the dimmed backdrop got into the screenshot.
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 760);
        auto *layout = new QVBoxLayout(m_window.get());
        // Without margins the panel reaches the window's edges. The screenshot test samples the
        // pixel at (8, 8), which the layout's default margins could leave uncovered.
        layout->setContentsMargins(0, 0, 0, 0);
        auto *panel = new QWidget(m_window.get());
        panel->setObjectName(QStringLiteral("panel"));
        panel->setAttribute(Qt::WA_StyledBackground);
        // The selector names the panel's object name, so the colour applies to this one widget and
        // is not inherited by others through the style sheet.
        panel->setStyleSheet(QStringLiteral("QWidget#panel { background: %1; }").arg(kPanelColour.name()));
        layout->addWidget(panel);
        new xui::LayerHost(m_window.get());
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        // QApplication::focusWidget() reports a widget only while the application has an active
        // window, and the screenshot test asserts where the focus lies.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_answers = std::make_unique<LayerAnswers>();
    }

    // Runs after a failed test as well. Resetting a pointer that init() never filled does nothing,
    // so an init() that stopped halfway is cleaned up the same way.
    void cleanup()
    {
        m_answers.reset();
        m_window.reset();
        m_api.reset();
        m_service.reset();
        // Runs what is still queued, such as deferred deletions, so that it does not reach into
        // the next row's fixture.
        testsupport::drainEvents();
    }

    // The counters and the send button follow the trimmed lengths.
    void counters_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("subjectCounter");
        QTest::addColumn<QString>("messageCounter");
        QTest::addColumn<bool>("sendEnabled");
        // Three spaces on either side make this 15 characters long but 9 when trimmed. It would
        // pass a minimum of 10 if the spaces counted, so the row tells the two ways of counting
        // apart.
        const QString nine = QStringLiteral("   abcdefghi   ");
        const QString ten = QStringLiteral("   abcdefghij   ");
        // 33 characters with the spaces, 29 without: the same trap for the message, whose minimum
        // is 30.
        const QString message29 = QStringLiteral("  ") + QString(29, QLatin1Char('m')) + QStringLiteral("  ");
        const QString message30 = QString(30, QLatin1Char('m'));
        QTest::newRow("nine letters in spaces")
            << nine << message30 << QStringLiteral("Minimum 10 characters") << QStringLiteral("30 / 2000") << false;
        // The minimum is judged on the trimmed text, 10 here, but once it is met the counter shows
        // the full length against the limit: 3 + 10 + 3 = 16 of 150.
        QTest::newRow("ten letters count untrimmed")
            << ten << message30 << QStringLiteral("16 / 150") << QStringLiteral("30 / 2000") << true;
        QTest::newRow("message of 29") << ten << message29 << QStringLiteral("16 / 150")
                                       << QStringLiteral("Minimum 30 characters") << false;
    }

    void counters()
    {
        QFETCH(QString, subject);
        QFETCH(QString, message);
        QFETCH(QString, subjectCounter);
        QFETCH(QString, messageCounter);
        QFETCH(bool, sendEnabled);
        auto dialog = makeDialog();
        fill(dialog.get(), subject, message);
        QCOMPARE(testsupport::named<QLabel>(dialog.get(), "reportSubjectCounter")->text(), subjectCounter);
        QCOMPARE(testsupport::named<QLabel>(dialog.get(), "reportMessageCounter")->text(), messageCounter);
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "reportSend")->isEnabled(), sendEnabled);
        // Return with short texts does nothing: the default button is disabled.
        if (!sendEnabled) {
            // The key goes to the line edit inside the text field, where a person would press it
            // after typing the subject.
            QTest::keyClick(testsupport::named<xui::TextField>(dialog.get(), "reportSubject")->lineEdit(),
                            Qt::Key_Return);
            // A request started by mistake would need the event loop to get out. Counting without
            // this pass could report zero simply because nothing had been delivered yet.
            testsupport::drainEvents();
            QCOMPARE(m_service->requestCount(kReportPath), 0);
        }
    }

    // Pasted text is cut to the limits, never inside a character.
    void lengthCaps_data()
    {
        // Chooses the field under test. The columns before and at matter only for the subject; the
        // description rows fill them with an empty string and 0.
        QTest::addColumn<bool>("subject");
        QTest::addColumn<QString>("before"); // the subject typed before the paste
        QTest::addColumn<int>("at");         // where the subject's cursor stands
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // One visible character but two UTF-16 units, a surrogate pair. QString sizes, cursor
        // positions and the limits in these rows count units, so a limit can fall between the two
        // halves.
        const QString smile = QStringLiteral("\U0001F600");
        QTest::newRow("subject takes no 151st character")
            << true << QString() << 0 << QString(151, QLatin1Char('s')) << QString(150, QLatin1Char('s'));
        // 149 letters plus the pair make 151 units. Cutting at 150 would leave the first half
        // alone, so the whole emoji goes and 149 remain.
        QTest::newRow("subject drops an emoji across its limit")
            << true << QString() << 0 << (QString(149, QLatin1Char('s')) + smile) << QString(149, QLatin1Char('s'));
        // Pasted mid-text, the limit cuts at the cursor, inside the subject.
        const QString typed = QString(100, QLatin1Char('a')) + QString(49, QLatin1Char('b'));
        // The subject already holds 149 of 150 units, so one is free at cursor position 100. The
        // emoji needs two, and the letters after it are not pulled forward into the gap: the text
        // stays as typed.
        QTest::newRow("subject drops an emoji pasted mid-text across its limit")
            << true << typed << 100 << (smile + QStringLiteral("more")) << typed;
        // 148 units leave room for exactly two. The emoji fits at position 100, "more" is dropped,
        // and the result is 150 units long with the cursor at 102.
        const QString shorter = typed.chopped(1);
        QTest::newRow("subject keeps a whole emoji pasted mid-text")
            << true << shorter << 100 << (smile + QStringLiteral("more"))
            << (shorter.left(100) + smile + shorter.mid(100));
        QTest::newRow("description of 2500 keeps 2000")
            << false << QString() << 0 << QString(2500, QLatin1Char('d')) << QString(2000, QLatin1Char('d'));
        // 1999 letters leave one unit free, too little for the pair. The text after the emoji is
        // lost too, although a single letter of it would have fitted.
        QTest::newRow("description drops an emoji across its limit")
            << false << QString() << 0 << (QString(1999, QLatin1Char('d')) + smile + QStringLiteral("more"))
            << QString(1999, QLatin1Char('d'));
    }

    void lengthCaps()
    {
        QFETCH(bool, subject);
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        auto dialog = makeDialog();
        // The text goes through the clipboard and paste(), the path of a real paste, in place of a
        // setter on the field.
        QApplication::clipboard()->setText(pasted);
        if (subject) {
            QLineEdit *edit = testsupport::named<xui::TextField>(dialog.get(), "reportSubject")->lineEdit();
            edit->setText(before);
            edit->setCursorPosition(at);
            edit->paste();
            QCOMPARE(edit->text(), kept);
            // The cursor stays after what was pasted.
            QCOMPARE(edit->cursorPosition(), at + int(kept.size() - before.size()));
            // What goes out is the text as shown, whole characters only.
            testsupport::named<QPlainTextEdit>(dialog.get(), "reportMessage")->setPlainText(kMessage);
            // Created before the click, so that the dialog cannot finish unobserved.
            QSignalSpy finished(dialog.get(), &xui::LayerWidget::finished);
            testsupport::named<xui::Button>(dialog.get(), "reportSend")->click();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, testsupport::workWaitMs());
            const QList<HttpRequest> requests = m_service->requests(kReportPath);
            QCOMPARE(requests.size(), 1);
            // Half a surrogate pair has no UTF-8 form; Qt's encoder writes U+FFFD for it, the
            // three bytes searched for here. Their absence shows that no pair was split on the way
            // out.
            QVERIFY(!requests.at(0).body.contains("\xEF\xBF\xBD")); // no replacement character
            QCOMPARE(jsonOf(requests.at(0)).value(QStringLiteral("subject")).toString(), kept);
        } else {
            testsupport::named<QPlainTextEdit>(dialog.get(), "reportMessage")->paste();
            QCOMPARE(testsupport::named<QPlainTextEdit>(dialog.get(), "reportMessage")->toPlainText(), kept);
            QCOMPARE(testsupport::named<QPlainTextEdit>(dialog.get(), "reportMessage")->textCursor().position(),
                     kept.size());
            // The counter has to show the length after the cut, for instance "1999 / 2000" when an
            // emoji was dropped, and not the length of what was pasted.
            QCOMPARE(testsupport::named<QLabel>(dialog.get(), "reportMessageCounter")->text(),
                     QStringLiteral("%1 / 2000").arg(kept.size()));
        }
    }

    void logExcerpt_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<qlonglong>("maxBytes");
        QTest::addColumn<QString>("expected");
        // Taken from the dialog's own constant, so the rows around the boundary move with it.
        // lines() needs it to be a multiple of 64.
        const qsizetype cap = ReportIssueDialog::kLogBytes;
        const QString exact = lines(cap);
        QTest::newRow("exactly 3 MiB goes whole") << exact << qlonglong(cap) << exact;
        // One byte more: the first line is cut, so the excerpt starts at the second.
        const QString over = QStringLiteral("x") + exact;
        // The last cap bytes are exactly the text of exact, but its first 63 letters belong to a
        // line that began with the "x". The excerpt skips that partial line and its line feed, 64
        // characters, and begins at the next line.
        QTest::newRow("one byte more starts at a line") << over << qlonglong(cap) << kMarker + exact.mid(64);
        const QString noBreak(cap + 1, QLatin1Char('z'));
        // With no line feed to move on to, the excerpt falls back to the plain byte cut: one "z"
        // is dropped, the remaining cap bytes are kept, and the marker is put in front. The marker
        // does not count towards the limit.
        QTest::newRow("no line feed keeps every byte")
            << noBreak << qlonglong(cap) << kMarker + QString(cap, QLatin1Char('z'));
        // "é" is two bytes: a cut through one starts at the next whole one.
        QTest::newRow("no line start, cut in a character")
            << QString(6, QChar(0x00E9)) << qlonglong(5) << kMarker + QString(2, QChar(0x00E9));
    }

    void logExcerpt()
    {
        QFETCH(QString, log);
        QFETCH(qlonglong, maxBytes);
        QFETCH(QString, expected);
        const QString excerpt = xui::logExcerpt(log, maxBytes);
        QCOMPARE(excerpt.size(), expected.size());
        // A plain boolean check, because the texts can be about three million characters long and
        // QCOMPARE would put the compared values into its failure message.
        QVERIFY(excerpt == expected);
    }

    void screenshotShowsTheWindowWithoutTheForm()
    {
        auto dialog = makeDialog();
        fill(dialog.get(), kSubject, kMessage);
        // The focus is put in the message field first, so that the check after the capture can
        // show that it returned there and not to the attach button.
        testsupport::named<QPlainTextEdit>(dialog.get(), "reportMessage")->setFocus();
        QVERIFY(testsupport::named<xui::Button>(dialog.get(), "reportAttach")->isVisible());
        QVERIFY(!testsupport::named<QPushButton>(dialog.get(), "reportThumbnail")->isVisible());
        testsupport::named<xui::Button>(dialog.get(), "reportAttach")->click();
        // Checked with no wait: the picture is taken, and the form is visible again, by the time
        // the click returns.
        QVERIFY(!dialog->screenshot().isNull());
        QVERIFY(dialog->isVisible());
        QVERIFY(!testsupport::named<xui::Button>(dialog.get(), "reportAttach")->isVisible());
        QVERIFY(testsupport::named<QPushButton>(dialog.get(), "reportThumbnail")->isVisible());
        QVERIFY(testsupport::named<xui::IconButton>(dialog.get(), "reportRemoveScreenshot")->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(testsupport::named<QPlainTextEdit>(dialog.get(), "reportMessage")));
        testsupport::saveGrabs(dialog.get(), QStringLiteral("report-with-screenshot"));

        // The preview opens above the form; a click beside it closes it.
        m_answers->next()
            .run([](QWidget *layer) { QCOMPARE(layer->objectName(), QStringLiteral("ScreenshotPreview")); })
            .clickScrim();
        testsupport::named<QPushButton>(dialog.get(), "reportThumbnail")->click();
        // The form opened by makeDialog() counts as the first layer and the preview as the second.
        // The click beside the preview must not reach the form, hence the visibility check that
        // follows.
        QCOMPARE(m_answers->presented(), 2);
        QVERIFY(dialog->isVisible());

        QSignalSpy finished(dialog.get(), &xui::LayerWidget::finished);
        testsupport::named<xui::Button>(dialog.get(), "reportSend")->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, testsupport::workWaitMs());
        // The first argument of finished is the result: 1 for a report that was sent, 0 for a
        // dialog that was rejected.
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        const QList<HttpRequest> requests = m_service->requests(kReportPath);
        QCOMPARE(requests.size(), 1);
        const QJsonObject body = jsonOf(requests.at(0));
        QCOMPARE(body.value(QStringLiteral("subject")).toString(), kSubject);
        QCOMPARE(body.value(QStringLiteral("message")).toString(), kMessage);
        QCOMPARE(body.value(QStringLiteral("screenshot_format")).toString(), QStringLiteral("jpeg"));
        QVERIFY(!body.value(QStringLiteral("log")).toString().isEmpty());
        QImage picture;
        QVERIFY(picture.loadFromData(
            QByteArray::fromBase64(body.value(QStringLiteral("screenshot")).toString().toLatin1()), "JPEG"));
        // The capture is in device pixels. On a display with a ratio of 2, the window of 1000 by
        // 760 gives a picture of 2000 by 1520.
        QCOMPARE(picture.size(), m_window->size() * m_window->devicePixelRatio());
        // Where the form stood, and in a corner the backdrop dimmed: the window's own colour.
        const QPoint centre(picture.width() / 2, picture.height() / 2);
        QVERIFY2(near(picture.pixelColor(centre), kPanelColour), qPrintable(picture.pixelColor(centre).name()));
        QVERIFY2(near(picture.pixelColor(8, 8), kPanelColour), qPrintable(picture.pixelColor(8, 8).name()));
        // The toast is looked up under the window, not under the dialog, since it has to outlast
        // the dialog that closes on success.
        const auto *toast = m_window->findChild<xui::Toast *>();
        QVERIFY(toast);
        QCOMPARE(toast->kind(), xui::Toast::Success);
        QCOMPARE(toast->text(), QStringLiteral("Thanks. Your report has been sent."));
    }

    void removingTheScreenshotSendsNone()
    {
        auto dialog = makeDialog();
        fill(dialog.get(), kSubject, kMessage);
        testsupport::named<xui::Button>(dialog.get(), "reportAttach")->click();
        testsupport::named<xui::IconButton>(dialog.get(), "reportRemoveScreenshot")->click();
        QVERIFY(dialog->screenshot().isNull());
        QVERIFY(testsupport::named<xui::Button>(dialog.get(), "reportAttach")->isVisible());
        QVERIFY(!testsupport::named<QPushButton>(dialog.get(), "reportThumbnail")->isVisible());
        // Remembers where the log ends now. Earlier tests send reports without a screenshot too,
        // and their lines would satisfy the search below if it started from the beginning.
        const qsizetype from = logger::entries().size();
        QSignalSpy finished(dialog.get(), &xui::LayerWidget::finished);
        testsupport::named<xui::Button>(dialog.get(), "reportSend")->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, testsupport::workWaitMs());
        const QJsonObject body = jsonOf(m_service->requests(kReportPath).at(0));
        // Both keys must be absent; an empty string under either name would fail here.
        QVERIFY(!body.contains(QStringLiteral("screenshot")));
        QVERIFY(!body.contains(QStringLiteral("screenshot_format")));
        bool logged = false;
        const QList<logger::Entry> entries = logger::entries();
        for (qsizetype i = from; i < entries.size(); ++i)
            logged = logged
                     || entries.at(i).message.startsWith(QStringLiteral("report sending screenshotBytes=0 logBytes="));
        QVERIFY(logged);
    }

    void failureKeepsEverything()
    {
        // The fault is set up before the dialog exists, so the first report posted to this path
        // meets it.
        m_service->injectFault("POST", kReportPath, testsupport::ReplyFault::error(503, QStringLiteral("unavailable")));
        auto dialog = makeDialog();
        fill(dialog.get(), kSubject, kMessage);
        testsupport::named<xui::Button>(dialog.get(), "reportAttach")->click();
        // Answers the error notice. It is queued before sending because the notice opens by itself
        // once the reply has arrived.
        m_answers->next().accept();
        QSignalSpy finished(dialog.get(), &xui::LayerWidget::finished);
        testsupport::named<xui::Button>(dialog.get(), "reportSend")->click();
        // The sending state has to be in place when click() returns, before the event loop has had
        // a chance to deliver an answer.
        QVERIFY(dialog->isSending());
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "reportSend")->text(), QStringLiteral("Sending\u2026"));
        QVERIFY(!testsupport::named<xui::Button>(dialog.get(), "reportCancel")->isEnabled());
        QVERIFY(testsupport::named<QPlainTextEdit>(dialog.get(), "reportMessage")->isReadOnly());
        // Form plus error notice make 2. The sending state is waited for separately, since the
        // notice can be counted as presented before the dialog has gone back to normal.
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 2, testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isSending(), testsupport::workWaitMs());
        QCOMPARE(m_answers->titles().last(), QStringLiteral("Could not send report"));
        QCOMPARE(finished.size(), 0);
        QCOMPARE(testsupport::named<xui::TextField>(dialog.get(), "reportSubject")->text(), kSubject);
        QCOMPARE(testsupport::named<QPlainTextEdit>(dialog.get(), "reportMessage")->toPlainText(), kMessage);
        QVERIFY(!dialog->screenshot().isNull());
        QVERIFY(testsupport::named<xui::Button>(dialog.get(), "reportSend")->isEnabled());
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "reportSend")->text(), QStringLiteral("Send"));
        testsupport::saveGrabs(dialog.get(), QStringLiteral("report-after-failure"));
    }

    // A report given up (its dialog closed) answers late and slowly; a second
    // dialog's report fails meanwhile. Each answer reaches only its own dialog.
    void overlappingReports()
    {
        // The route tells the reports apart by subject: kSubject succeeds after 400 ms, any other
        // subject gets a 500 without that delay. The failure of the second report thus normally
        // overtakes the success of the first.
        m_service->setRoute("POST", kReportPath, [](const HttpRequest &request) {
            if (jsonOf(request).value(QStringLiteral("subject")).toString() == kSubject) {
                HttpResponse slow = AccountServiceDouble::data();
                slow.delayMs = 400;
                return slow;
            }
            return AccountServiceDouble::error(500, QStringLiteral("boom"));
        });
        // These spies watch the shared client, because the first dialog is closed by the time its
        // answer arrives and gives no sign of it.
        QSignalSpy acknowledged(m_api.get(), &ApiClient::requestAcknowledged);
        QSignalSpy failed(m_api.get(), &ApiClient::requestFailed);

        auto first = makeDialog();
        QSignalSpy firstFinished(first.get(), &xui::LayerWidget::finished);
        fill(first.get(), kSubject, kMessage);
        testsupport::named<xui::Button>(first.get(), "reportSend")->click();
        // reject() is called directly, as the cancel button is disabled while a report is being
        // sent. The object itself lives on until the test ends, so a late answer could still reach
        // it.
        first->reject();

        auto second = makeDialog();
        QSignalSpy secondFinished(second.get(), &xui::LayerWidget::finished);
        fill(second.get(), QStringLiteral("Another problem here"), kMessage);
        m_answers->next().accept();
        testsupport::named<xui::Button>(second.get(), "reportSend")->click();

        QTRY_COMPARE_WITH_TIMEOUT(acknowledged.size(), 1, testsupport::workWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, testsupport::workWaitMs());
        // Both answers are in now; this lets the reactions they queued run before the checks that
        // nothing further happened.
        testsupport::drainEvents();
        QCOMPARE(m_answers->titles().count(QStringLiteral("Could not send report")), 1);
        QCOMPARE(secondFinished.size(), 0);
        QVERIFY(second->isVisible());
        QVERIFY(testsupport::named<xui::Button>(second.get(), "reportSend")->isEnabled());
        // Still one: the late success must not finish the first dialog a second time or turn its
        // result of 0 into 1.
        QCOMPARE(firstFinished.size(), 1);
        QCOMPARE(firstFinished.at(0).at(0).toInt(), 0);
        QVERIFY(!m_window->findChild<xui::Toast *>());
    }
};

// Supplies main() with a QApplication and runs the class above. The .moc file is included
// afterwards because a Q_OBJECT class defined in a source file needs its meta-object code compiled
// in the same unit.
QTEST_MAIN(TestReportIssueDialog)
#include "tst_reportissuedialog.moc"
