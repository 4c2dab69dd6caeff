/*
 * Exercises a star rating widget, a text cutting helper and the ReviewDialog that uses a rating
 * and a comment. The small pieces are tested on their own; the dialog runs against an HTTP double,
 * with a client, a window and scripted layer answers rebuilt by init() for each test function and
 * data row. Dialog tests click a star first, because submitting is blocked without one, then
 * submit and wait for a spy or a request count. Settings are shared state: success leaves a flag
 * there, so init() clears them first.
 */
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "account/accountkeys.h"
#include "account/apiclient.h"
#include "i18n/languagenotifier.h"
#include "app/appwindowfixture.h"
#include "pages/sidedialogs/reviewdialog.h"
#include "pages/sidedialogs/starratingwidget.h"
#include "pages/sidedialogs/textlimits.h"
#include "support/accountservicedouble.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/layerwindow.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/unwritablesettings.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "support/named.h"
#include "support/waitbounds.h"

using testsupport::AccountServiceDouble;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LayerAnswers;
using xui::ReviewDialog;
using xui::StarRatingWidget;

namespace {

const QString kReviewsPath = QStringLiteral("/v1/reviews");

// Falls back to an empty object when the body is not a JSON object; a rating then reads as 0 and a
// comment as an empty string.
QJsonObject reviewdialogJsonOf(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Stars are numbered from 1 and start 38 pixels apart. The click lands 15 pixels into the star's
// column: x = 15 for star 1, 53 for star 2 and 167 for star 5.
void clickStar(StarRatingWidget *stars, int star)
{
    QTest::mouseClick(stars, Qt::LeftButton, Qt::NoModifier, QPoint((star - 1) * 38 + 15, 15));
}

// Searches below the window, where a toast remains reachable after the dialog has closed.
QList<xui::Toast *> toasts(QWidget *window)
{
    return window->findChildren<xui::Toast *>();
}

} // namespace

class TestReviewDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Build order again decides destruction order: the answers go first, the server last.
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<ApiClient> m_api;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<LayerAnswers> m_answers;

    // Queues the dialog's own answer before showing it, so it takes the first place in
    // presented(); an error notice that follows is number 2. The returned pointer has to die
    // before the window and the client do, which a local in the test function guarantees.
    std::unique_ptr<ReviewDialog> makeDialog()
    {
        auto dialog = std::make_unique<ReviewDialog>(m_api.get(), m_window.get());
        m_answers->next().stayOpen(); // the dialog itself, driven by the test
        dialog->show();
        QTest::qWait(0);
        return dialog;
    }

private slots:
    void initTestCase()
    {
        logger::init();
        theme::applyTheme(QStringLiteral("light"));
        // The tests inspect widgets, and one grabs pixels, right after showing or clicking, so
        // nothing may be caught in the middle of a transition.
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        // success() leaves review/submitted set to true. Without clearing it, the later tests that
        // expect the flag to be unset would fail because of an earlier row.
        QSettings().clear();
        m_service = std::make_unique<AccountServiceDouble>();
        QVERIFY(m_service->listen());
        m_api = std::make_unique<ApiClient>(appwindowtest::clientConfig(*m_service));
        m_api->setAccessToken(m_service->issueToken());
        // Attached ahead of the call that triggers the signal, so that a fast answer is still
        // counted.
        QSignalSpy ready(m_api.get(), &ApiClient::startupServerReady);
        m_api->resolveStartupServer();
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, testsupport::workWaitMs());
        // The helper returns a bare pointer, and the unique_ptr takes it over. Null is turned into
        // a test failure on the next line, before a dialog is built on it.
        m_window.reset(testsupport::showLayerWindow(QSize(900, 700)));
        QVERIFY(m_window);
        m_answers = std::make_unique<LayerAnswers>();
    }

    void cleanup()
    {
        // The answers go first and the server last. The final pass through the events handles what
        // the destroyed objects left in the queue.
        m_answers.reset();
        m_window.reset();
        m_api.reset();
        m_service.reset();
        testsupport::drainEvents();
    }

    void starAt_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("stars");
        // A position maps to x / 38 + 1, held within 1 to 5. Far to the left the plain division
        // gives -40 / 38 = -1 and so star 0, which has to be raised to 1.
        QTest::newRow("left of the widget") << -40 << 1;
        QTest::newRow("first column start") << 0 << 1;
        // 37 is the last pixel of column one although the star is narrower than its column: the
        // gap to the right of a star belongs to that star.
        QTest::newRow("first column end") << 37 << 1;
        QTest::newRow("second column") << 38 << 2;
        QTest::newRow("fourth column") << 130 << 4;
        QTest::newRow("fifth column start") << 152 << 5;
        // 181 is the last pixel of a widget 182 wide. 400 / 38 + 1 would be 11, so the row after
        // this one needs the upper bound.
        QTest::newRow("fifth star's right edge") << 181 << 5;
        QTest::newRow("far right") << 400 << 5;
    }

    void starAt()
    {
        QFETCH(int, x);
        QFETCH(int, stars);
        // The widget is neither shown nor resized; the mapping depends on x alone.
        StarRatingWidget widget;
        QCOMPARE(widget.starAt(x), stars);
    }

    void starsPreviewAndClick()
    {
        StarRatingWidget stars;
        stars.resize(stars.sizeHint());
        // Four steps of 38 plus a last star of 30 without a gap behind it give 182.
        QCOMPARE(stars.sizeHint(), QSize(182, 30));
        QSignalSpy changed(&stars, &StarRatingWidget::ratingChanged);
        clickStar(&stars, 2);
        QCOMPARE(stars.rating(), 2);
        QCOMPARE(changed.size(), 1);
        clickStar(&stars, 2); // the same star again changes nothing
        // x = 170 lies in the fifth column, so a right click that was taken for a left one would
        // change the rating to 5 and be noticed.
        QTest::mouseClick(&stars, Qt::RightButton, Qt::NoModifier, QPoint(170, 15));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(stars.rating(), 2);

        // x = 3 * 38 + 10 = 124 lies in column four. The event is built by hand with no button
        // held, so the preview is tested without depending on the real mouse pointer.
        QMouseEvent move(QEvent::MouseMove, QPointF(3 * 38 + 10, 15), stars.mapToGlobal(QPointF(3 * 38 + 10, 15)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&stars, &move);
        QCOMPARE(stars.hoverRating(), 4);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&stars, &leave);
        // 0 stands for no preview. The chosen rating is kept apart from it and stays at 2 through
        // both events.
        QCOMPARE(stars.hoverRating(), 0);
        QCOMPARE(stars.rating(), 2);

        stars.setRating(9); // clamped, and a setter emits only on change
        QCOMPARE(stars.rating(), 5);
        // 9 becomes 5, which differs from 2 and is therefore announced once. Together with the
        // first click that makes two signals.
        QCOMPARE(changed.size(), 2);
    }

    // Cuts keep whole characters: the first half of a surrogate pair never stays alone.
    void leftCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        // Takes two UTF-16 units, and limit counts units: "abc" plus this emoji has size 5,
        // although a reader sees four characters.
        const QString smile = QStringLiteral("\U0001F600");
        QTest::newRow("short text stays") << QStringLiteral("abc") << 5 << QStringLiteral("abc");
        QTest::newRow("plain cut") << QStringLiteral("abcdef") << 4 << QStringLiteral("abcd");
        QTest::newRow("pair across the limit goes whole")
            << (QStringLiteral("abc") + smile) << 4 << QStringLiteral("abc");
        // The units are a, b, two for the emoji, and c. A limit of 4 falls just behind the pair,
        // so nothing has to be given up but the c.
        QTest::newRow("pair inside the limit stays")
            << (QStringLiteral("ab") + smile + QStringLiteral("c")) << 4 << (QStringLiteral("ab") + smile);
    }

    void leftCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        QCOMPARE(xui::leftCharacters(text, limit), expected);
    }

    void commentLimit_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        const QString smile = QStringLiteral("\U0001F600");
        // A plain cut at 1000. The next row has 999 letters and then a pair of units, of which
        // just one would fit, so the emoji and the tail both go.
        QTest::newRow("1500 characters keep 1000")
            << QString(1500, QLatin1Char('a')) << QString(1000, QLatin1Char('a'));
        QTest::newRow("an emoji across the limit goes")
            << (QString(999, QLatin1Char('b')) + smile + QStringLiteral("tail")) << QString(999, QLatin1Char('b'));
    }

    void commentLimit()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        auto dialog = makeDialog();
        QApplication::clipboard()->setText(pasted);
        testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")->setFocus();
        testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")->paste();
        QCOMPARE(testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")->toPlainText(), kept);
        // After the cut the cursor has to stand at the end of the kept text, 1000 or 999, and not
        // jump back to the start.
        QCOMPARE(testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")->textCursor().position(),
                 kept.size());
    }

    // In every dark theme an empty star stands out from the dialog around it
    // (the track colour those themes give it lies within a shade of the dialog).
    void emptyStarsShowInDarkThemes_data()
    {
        QTest::addColumn<QString>("id");
        for (int i = 0; i < theme::themeCount(); ++i) {
            const theme::Theme *t = theme::themeAt(i);
            // A theme counts as dark when its mode is 1. The rows come from the theme table
            // itself, so a dark theme added there is tested without a change here.
            if (t->mode == 1)
                QTest::newRow(t->id) << QString::fromLatin1(t->id);
        }
    }
    void emptyStarsShowInDarkThemes()
    {
        QFETCH(QString, id);
        theme::applyTheme(id);
        // A failing QVERIFY returns from the function at once, and the guard restores the light
        // theme on that path too. It is declared before the dialog, so the dialog is destroyed
        // first and does not see the change back.
        const auto restore = qScopeGuard([] { theme::applyTheme(QStringLiteral("light")); });
        auto dialog = makeDialog();
        StarRatingWidget *stars = testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars");
        // Fills stars 1 and 2 and leaves 3 to 5 empty, which gives one picture with both kinds to
        // sample.
        clickStar(stars, 2);
        const QImage shown = dialog->grab().toImage();
        // Middle of star 2, at x = 53 in the widget. mapTo() converts the point to the dialog's
        // coordinates, since the picture shows the whole dialog.
        const QColor filled = shown.pixelColor(stars->mapTo(dialog.get(), QPoint(38 + 15, 15)));
        const QColor empty = shown.pixelColor(stars->mapTo(dialog.get(), QPoint(3 * 38 + 15, 15)));
        // Star 4 covers x = 114 to 143 and star 5 starts at 152. 3 * 38 + 34 = 148 lies in the gap
        // between them, where the dialog's own background shows.
        const QColor around = shown.pixelColor(stars->mapTo(dialog.get(), QPoint(3 * 38 + 34, 15)));
        QVERIFY2(testsupport::contrastRatio(empty, around) >= 2.0,
                 qPrintable(QStringLiteral("empty %1 on %2").arg(empty.name(), around.name())));
        // The chosen stars keep the accent.
        QVERIFY(
            testsupport::nearColour(filled, theme::parseColor(theme::current()->accent(theme::currentScheme()).base)));
    }

    void submitNeedsAStar()
    {
        auto dialog = makeDialog();
        // The initial state has no star, and the label then leaves out the "(n/5)" part that
        // appears after the click.
        QVERIFY(!testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->isEnabled());
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "reviewRatingLabel")->text(),
                 QStringLiteral("Your rating"));
        // Return on the dialog is what a person presses; it must not submit without a star.
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        QCOMPARE(m_service->requestCount(kReviewsPath), 0);
        clickStar(testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars"), 3);
        QVERIFY(testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->isEnabled());
        QCOMPARE(testsupport::named<xui::Text>(dialog.get(), "reviewRatingLabel")->text(),
                 QStringLiteral("Your rating (3/5)"));
        testsupport::saveGrabs(dialog.get(), QStringLiteral("review-rated"));
        // With a star, the same key submits.
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        // The key press has to start the submission before it returns; the arrival of the request
        // is a separate step that needs waiting for.
        QVERIFY(dialog->isSubmitting());
        QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kReviewsPath), 1, testsupport::workWaitMs());
    }

    // The flag goes through the program's one settings writer, which checks that
    // the write reached the disk and says so in the log when it did not.
    void submittedFlagWriteIsChecked()
    {
        // The device's identity stored now, so that the flag is the one write below.
        {
            // The inner block matters: QSettings writes pending changes when it is destroyed, so
            // both values are stored before the settings are made unwritable.
            QSettings settings;
            settings.setValue(accountkeys::kDeviceUuid, QStringLiteral("0f0e0d0c-0b0a-4908-8706-050403020100"));
            settings.setValue(accountkeys::kDeviceName, QStringLiteral("test"));
        }
        auto dialog = makeDialog();
        QSignalSpy finished(dialog.get(), &xui::LayerWidget::finished);
        clickStar(testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars"), 5);
        // This is the actual assertion. Qt Test fails the function if an expected message never
        // comes, so a write whose failure goes unreported is caught here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^settings write failed ")));
        {
            // Lives until the dialog has finished, so the flag's write falls inside the time when
            // settings cannot be written. Leaving the block ends that state.
            testsupport::UnwritableSettings unwritable;
            testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->click();
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, testsupport::workWaitMs());
        }
        // The review itself reached the server, so the dialog still closes with result 1; the
        // failed write leads to a log line, not to an error for the user.
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
    }

    void success_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("comment trimmed") << QStringLiteral("  Great app!\n ") << QStringLiteral("Great app!");
        // A null QString compares equal to an empty one in Qt, so the row passes when the comment
        // arrives as "".
        QTest::newRow("spaces only send an empty comment") << QStringLiteral("    ") << QString();
    }

    void success()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        auto dialog = makeDialog();
        QSignalSpy finished(dialog.get(), &xui::LayerWidget::finished);
        clickStar(testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars"), 4);
        testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")->setPlainText(typed);
        testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->click();
        // The click returns with the form already locked. The checks down to the comment field run
        // before the event loop can deliver the answer, which would end this state.
        QVERIFY(dialog->isSubmitting());
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->text(),
                 QStringLiteral("Submitting\u2026"));
        QVERIFY(!testsupport::named<xui::Button>(dialog.get(), "reviewNotNow")->isEnabled());
        QVERIFY(!testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars")->isEnabled());
        QVERIFY(testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")->isReadOnly());

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, testsupport::workWaitMs());
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        // A new QSettings object reads what the dialog stored, so the check does not rely on any
        // state inside the dialog.
        QVERIFY(QSettings().value(QStringLiteral("review/submitted")).toBool());
        const QList<HttpRequest> requests = m_service->requests(kReviewsPath);
        QCOMPARE(requests.size(), 1);
        // toInt() gives 0 for a JSON string, so this also proves that the rating travels as a
        // number.
        QCOMPARE(reviewdialogJsonOf(requests.at(0)).value(QStringLiteral("rating")).toInt(), 4);
        QCOMPARE(reviewdialogJsonOf(requests.at(0)).value(QStringLiteral("comment")).toString(), sent);
        QCOMPARE(toasts(m_window.get()).size(), 1);
        QCOMPARE(toasts(m_window.get()).at(0)->text(), QStringLiteral("Thanks for your feedback."));
        QCOMPARE(toasts(m_window.get()).at(0)->kind(), xui::Toast::Success);
    }

    void failureKeepsTheForm()
    {
        // Set before the dialog submits, so that its single request receives the 500.
        m_service->injectFault("POST", kReviewsPath, testsupport::ReplyFault::error(500, QStringLiteral("boom")));
        auto dialog = makeDialog();
        QSignalSpy finished(dialog.get(), &xui::LayerWidget::finished);
        clickStar(testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars"), 2);
        testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")
            ->setPlainText(QStringLiteral("Could be faster"));
        // The notice is gone once it has been accepted, so its texts are collected while it is
        // open. The string is captured by reference and has to outlive the wait below.
        QString errorText;
        m_answers->next()
            .run([&](QWidget *layer) {
                const auto texts = layer->findChildren<QLabel *>();
                for (const QLabel *label : texts)
                    errorText += label->text() + QLatin1Char('|');
            })
            .accept();
        testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->click();
        // The review dialog is layer 1 and the error notice layer 2. The second wait covers the
        // time between the notice appearing and the form being unlocked.
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 2, testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isSubmitting(), testsupport::workWaitMs());
        QCOMPARE(m_answers->titles().last(), QStringLiteral("Couldn't send feedback"));
        QVERIFY2(errorText.contains(QStringLiteral("The server ran into a problem. Please try again in a moment.")),
                 qPrintable(errorText));
        // The dialog must stay open: it emits no result, and the rating, the comment and the
        // enabled buttons let the user try again.
        QCOMPARE(finished.size(), 0);
        QVERIFY(dialog->isVisible());
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->text(), QStringLiteral("Submit"));
        QVERIFY(testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->isEnabled());
        QVERIFY(testsupport::named<xui::Button>(dialog.get(), "reviewNotNow")->isEnabled());
        QVERIFY(testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars")->isEnabled());
        QVERIFY(!testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")->isReadOnly());
        QCOMPARE(testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars")->rating(), 2);
        QCOMPARE(testsupport::named<QPlainTextEdit>(dialog.get(), "reviewComment")->toPlainText(),
                 QStringLiteral("Could be faster"));
        QVERIFY(!QSettings().value(QStringLiteral("review/submitted")).toBool());
    }

    void languageChangeKeepsSubmitting()
    {
        // The answer never completes, which holds the dialog in its submitting state for as long
        // as the test needs it.
        m_service->injectFault("POST", kReviewsPath, testsupport::ReplyFault::stalled());
        auto dialog = makeDialog();
        clickStar(testsupport::named<xui::StarRatingWidget>(dialog.get(), "reviewStars"), 5);
        testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kReviewsPath), 1, testsupport::workWaitMs());
        // Emitting the signal by hand runs the dialog's text update without loading a translation,
        // so the texts stay English. The update has to choose the button's label from the current
        // state, or it would fall back to "Submit".
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(testsupport::named<xui::Button>(dialog.get(), "reviewSubmit")->text(),
                 QStringLiteral("Submitting\u2026"));
    }

    // The first review's answer is slow; its dialog is closed meanwhile and a
    // second dialog's review fails. Whatever order the two answers come in, each
    // touches only its own dialog: the success of the given-up review neither
    // closes the second dialog nor marks a review as sent.
    void overlappingSubmissions()
    {
        // The rating identifies the review: 5 stars succeed after 400 ms, other ratings fail with
        // a 500 without that delay. The error for the second dialog therefore usually arrives
        // before the success for the first.
        m_service->setRoute("POST", kReviewsPath, [](const HttpRequest &request) {
            if (reviewdialogJsonOf(request).value(QStringLiteral("rating")).toInt() == 5) {
                HttpResponse slow = AccountServiceDouble::data();
                slow.delayMs = 400;
                return slow;
            }
            return AccountServiceDouble::error(500, QStringLiteral("boom"));
        });
        // Watching the client is the way to know that the first answer has arrived, as its closed
        // dialog should show no reaction.
        QSignalSpy acknowledged(m_api.get(), &ApiClient::requestAcknowledged);
        QSignalSpy failed(m_api.get(), &ApiClient::requestFailed);

        auto first = makeDialog();
        QSignalSpy firstFinished(first.get(), &xui::LayerWidget::finished);
        clickStar(testsupport::named<xui::StarRatingWidget>(first.get(), "reviewStars"), 5);
        testsupport::named<xui::Button>(first.get(), "reviewSubmit")->click();
        // Closes the dialog while its request is under way. "Not now" is disabled at that time, so
        // the test calls reject() itself; the result of 0 is reported immediately.
        first->reject();
        QCOMPARE(firstFinished.size(), 1);

        auto second = makeDialog();
        QSignalSpy secondFinished(second.get(), &xui::LayerWidget::finished);
        m_answers->next().accept(); // the error notice of the second review
        clickStar(testsupport::named<xui::StarRatingWidget>(second.get(), "reviewStars"), 1);
        testsupport::named<xui::Button>(second.get(), "reviewSubmit")->click();

        QTRY_COMPARE_WITH_TIMEOUT(acknowledged.size(), 1, testsupport::workWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, testsupport::workWaitMs());
        // Gives a wrongly addressed reaction the chance to happen before the checks that follow
        // look for it.
        testsupport::drainEvents();
        QCOMPARE(m_answers->titles().count(QStringLiteral("Couldn't send feedback")), 1);
        QCOMPARE(secondFinished.size(), 0);
        QVERIFY(second->isVisible());
        QVERIFY(!second->isSubmitting());
        QCOMPARE(firstFinished.size(), 1);
        QCOMPARE(firstFinished.at(0).at(0).toInt(), 0);
        // The flag belongs to a success the user still waits for. The one success here came for a
        // dialog already given up, so neither flag nor toast may appear.
        QVERIFY(!QSettings().value(QStringLiteral("review/submitted")).toBool());
        QVERIFY(toasts(m_window.get()).isEmpty());
    }
};

// Creates the QApplication and runs the slots. The generated .moc has to follow the class because
// it refers to the full definition.
QTEST_MAIN(TestReviewDialog)
#include "tst_reviewdialog.moc"
