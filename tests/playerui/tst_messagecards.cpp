/*
 * Exercises the two message cards shown over the player, one for errors and one for notices, by
 * driving them as children of a host widget and reading back their labels, sizes, timers and log
 * lines. A typical test builds a host on the stack, shows it, calls showError or showNotice, and
 * finds the inner widgets by object name. The error card lets the mouse through and stays until it
 * is cleared, while the notice card takes input and focus and hides itself on a timer. Both share
 * one width rule and one scaling rule. The last tests pass composed cards to
 * cardgrabs::readableCard on a larger backdrop.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "backdrop.h"
#include "cardgrabs.h"
#include "cardstest.h"
#include "playeruitest.h"
#include "logger/logger.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"

using player::PlayerErrorOverlay;
using player::PlayerNoticeOverlay;
using playeruitest::colour;
using testsupport::ink;
using testsupport::nearColour;
using Host = playeruitest::InputRecorder;

namespace {

// Builds a test text by repeating the alphabet, so letters(28) is a to z followed by "ab".
// Neighbouring characters differ, which makes a cut at the wrong position show up in a comparison.
// A count of zero gives an empty string.
QString letters(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

// A plain C string, so each use wraps it in QLatin1String before it is passed on or compared as a
// Qt string.
const char *kInfoIcon = ":/icons/info.svg";

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row and reads its values with QFETCH. The
// environment member is built with the test object, so it exists before initTestCase runs.
class TestMessageCards : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { cardstest::startCardTests(); }
    // Runs before every test function and again before every data row, so one row does not start
    // from what the last one left.
    void init() { cardstest::freshCase(); }

    // ---- The error card ----

    void aNewErrorCard()
    {
        Host host;
        // The host is the parent and deletes the card when it leaves scope, so the tests never
        // delete cards themselves. The host must outlive any use of the pointer.
        auto *card = new PlayerErrorOverlay(&host);
        QCOMPARE(card->objectName(), QStringLiteral("PlayerErrorOverlay"));
        // A new card must be hidden explicitly; otherwise showing the host would show an empty
        // card along with it.
        QVERIFY(card->isHidden());
        QVERIFY(card->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(card->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(card->focusPolicy(), Qt::NoFocus);
        // 280 is also the lower bound of the width rule at scale 1.0, so a card that was never
        // fitted already has a legal width.
        QCOMPARE(card->width(), 280);
        QCOMPARE(card->cardWidth(), 280);
        QCOMPARE(card->uiScale(), 1.0);
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorIcon")->size(), QSize(36, 36));
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->font().pixelSize(),
                 typography::subtitle().pixelSize());
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorDetail")->font().pixelSize(),
                 typography::body().pixelSize());
        // Plain text keeps markup inside an error message from being interpreted by the label.
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->textFormat(), Qt::PlainText);
        // No signals, slots or properties of its own.
        QCOMPARE(card->metaObject()->methodCount(), QWidget::staticMetaObject.methodCount());
        // Both meta-object counts include inherited entries, so being equal to QWidget's means
        // that the class adds none.
        QCOMPARE(card->metaObject()->propertyCount(), QWidget::staticMetaObject.propertyCount());
    }

    // The title may hold 120 characters and the detail 240, and each is limited on its own. The
    // rows sit on the limit, one past it and far past it, so an off-by-one in either comparison
    // fails.
    void longTextsAreCut_data()
    {
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<int>("detailLength");
        QTest::addColumn<int>("shownTitle");
        QTest::addColumn<int>("shownDetail");
        QTest::newRow("both whole at the limits") << 120 << 240 << 120 << 240;
        QTest::newRow("title one over") << 121 << 10 << 120 << 10;
        QTest::newRow("detail one over") << 10 << 241 << 10 << 240;
        QTest::newRow("both far over") << 500 << 900 << 120 << 240;
    }
    void longTextsAreCut()
    {
        QFETCH(int, titleLength);
        QFETCH(int, detailLength);
        QFETCH(int, shownTitle);
        QFETCH(int, shownDetail);
        Host host;
        auto *card = new PlayerErrorOverlay(&host);
        // isVisible() is true only when the ancestors are shown too, so the host has to be up
        // before the check at the end can pass.
        host.show();
        const QString title = letters(titleLength);
        const QString detail = letters(detailLength);
        const cardstest::PlayerLog log;
        card->showError(title, detail);
        const QString shownT = testsupport::named<QLabel>(card, "PlayerErrorTitle")->text();
        const QString shownD = testsupport::named<QLabel>(card, "PlayerErrorDetail")->text();
        QCOMPARE(shownT.size(), shownTitle);
        QCOMPARE(shownD.size(), shownDetail);
        // The three dots count towards the limit: 117 + 3 = 120 for the title and 237 + 3 = 240
        // for the detail. A title of 121 letters therefore loses its last four, not one. Texts
        // within the limit have only their length checked here.
        if (titleLength > 120)
            QCOMPARE(shownT, title.left(117) + QStringLiteral("..."));
        if (detailLength > 240)
            QCOMPARE(shownD, detail.left(237) + QStringLiteral("..."));
        // The log keeps the whole texts.
        QCOMPARE(log.lines(3), QStringList{QStringLiteral("error title=\"%1\" detail=\"%2\"").arg(title, detail)});
        QVERIFY(card->isVisible());
    }

    void streamCredentialsStayOutOfLogAndCard()
    {
        Host host;
        auto *card = new PlayerErrorOverlay(&host);
        host.show();
        const cardstest::PlayerLog log;
        card->showError(QStringLiteral("Could not play stream"),
                        QStringLiteral("cannot open http://tv.example:8080/live/anna/s3cret/1234.ts?token=abcdef99"));
        const QStringList lines = log.lines(3);
        // This check comes first because QCOMPARE leaves the function on failure, which keeps
        // first() from being called on an empty list.
        QCOMPARE(lines.size(), 1);
        // The log line and the label are separate outputs of the same call, so both go through the
        // same checks.
        for (const QString &text : {lines.first(), testsupport::named<QLabel>(card, "PlayerErrorDetail")->text()}) {
            QVERIFY2(!text.contains(QLatin1String("s3cret")), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("anna")), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("abcdef99")), qPrintable(text));
            // The server name has to survive, so dropping the address altogether would not pass
            // either.
            QVERIFY(text.contains(QLatin1String("tv.example")));
        }
    }

    void anEmptyDetailHidesItsLine()
    {
        Host host;
        host.resize(800, 450);
        auto *card = new PlayerErrorOverlay(&host);
        host.show();
        card->showError(QStringLiteral("Stream did not start"), QStringLiteral("Timed out waiting for the stream"));
        QVERIFY(testsupport::named<QLabel>(card, "PlayerErrorDetail")->isVisible());
        // Taken before the second showError, because that call fits the card again to the shorter
        // content.
        const int withDetail = card->height();
        card->showError(QStringLiteral("Stream did not start"), QString());
        // isHidden() looks at the label's own state, so this passes only if the label itself was
        // hidden, not merely something above it.
        QVERIFY(testsupport::named<QLabel>(card, "PlayerErrorDetail")->isHidden());
        QVERIFY(card->height() < withDetail);
    }

    void clearErrorHidesAndEmpties()
    {
        Host host;
        auto *card = new PlayerErrorOverlay(&host);
        host.show();
        card->showError(QStringLiteral("Could not play stream"), QStringLiteral("VLC playback error"));
        card->clearError();
        QVERIFY(card->isHidden());
        QVERIFY(testsupport::named<QLabel>(card, "PlayerErrorTitle")->text().isEmpty());
        QVERIFY(testsupport::named<QLabel>(card, "PlayerErrorDetail")->text().isEmpty());
    }

    // The card takes 45 % of the available width, held between 280 and 460, with both bounds
    // multiplied by the scale. The result may not exceed the space, which itself counts as at
    // least 160. So 500 gives 225, raised to 280; 200 gives 90, raised to 280, then cut to 200;
    // 100 counts as 160 and gives 160. At scale 1.1 the bounds become 308 and 506.
    void widthRule_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("width");
        QTest::newRow("45 %") << 1.0 << 1000 << 450;
        QTest::newRow("at least 280") << 1.0 << 500 << 280;
        QTest::newRow("no wider than the space") << 1.0 << 200 << 200;
        QTest::newRow("but the space is at least 160") << 1.0 << 100 << 160;
        QTest::newRow("at most 460") << 1.0 << 2000 << 460;
        QTest::newRow("fullscreen at least 308") << 1.1 << 500 << 308;
        QTest::newRow("fullscreen at most 506") << 1.1 << 2000 << 506;
    }
    void widthRule()
    {
        QFETCH(double, scale);
        QFETCH(int, available);
        QFETCH(int, width);
        Host host;
        auto *error = new PlayerErrorOverlay(&host);
        auto *notice = new PlayerNoticeOverlay(&host);
        // The scale is set before fitting because it moves the bounds that fitToSize applies. Both
        // cards run through the same rows, which keeps their widths in step.
        error->setUiScale(scale);
        notice->setUiScale(scale);
        error->fitToSize(QSize(available, 400));
        notice->fitToSize(QSize(available, 400));
        QCOMPARE(error->width(), width);
        QCOMPARE(error->cardWidth(), width);
        QCOMPARE(notice->width(), width);
        QCOMPARE(notice->cardWidth(), width);
    }

    void aHiddenErrorCardTakesItsScaleAtTheNextShow()
    {
        Host host;
        auto *card = new PlayerErrorOverlay(&host);
        host.show();
        card->setUiScale(1.1);
        // While hidden, the card only notes that its metrics are out of date. The font and icon
        // keep their old sizes until showError brings them up to date.
        QVERIFY(card->metricsDirty());
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->font().pixelSize(), 15);
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorIcon")->width(), 36);
        card->showError(QStringLiteral("Could not play stream"), QString());
        QVERIFY(!card->metricsDirty());
        // Sizes are the base times the scale, rounded to the nearest pixel: 15 becomes 17, 13
        // becomes 14 and 36 becomes 40.
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->font().pixelSize(), 17);  // 16.5
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorDetail")->font().pixelSize(), 14); // 14.3
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorIcon")->size(), QSize(40, 40));    // 39.6

        // Visible, a change applies at once; the same scale again does nothing.
        card->setUiScale(1.0);
        QVERIFY(!card->metricsDirty());
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->font().pixelSize(), 15);
        // The card is hidden first because a real change of scale would then leave metricsDirty()
        // true, as seen above. Staying false shows that a relative difference of 1e-13 counts as
        // the same scale.
        card->hide();
        card->setUiScale(1.0 * (1 + 1e-13));
        QVERIFY(!card->metricsDirty());
    }

    void theMouseFallsThroughTheErrorCard()
    {
        Host host;
        host.resize(600, 400);
        auto *card = new PlayerErrorOverlay(&host);
        host.show();
        // The clicks below go through the native window, so it has to be exposed before they are
        // sent.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        card->showError(QStringLiteral("Could not play stream"), QStringLiteral("VLC playback error"));
        card->move(100, 100);
        // geometry() is in the parent's coordinates, and the host is itself the window, so this
        // point can be used for the window without mapping.
        const QPoint inside = card->geometry().center();
        // The press goes to the window rather than to the card, so Qt chooses the receiving widget
        // itself. Sending it directly to the card would bypass the hit test that
        // WA_TransparentForMouseEvents affects.
        QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, inside);
        QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, inside);
        QCOMPARE(host.presses, 1);
        QVERIFY(card->isVisible());
    }

    void theErrorIconFollowsTheTheme()
    {
        Host host;
        auto *card = new PlayerErrorOverlay(&host);
        host.show();
        card->showError(QStringLiteral("Could not play stream"), QString());
        QVERIFY(nearColour(QColor::fromRgba(ink(testsupport::named<QLabel>(card, "PlayerErrorIcon")->pixmap())),
                           colour(theme::current()->errorText)));
        // The card is not shown again after the switch, so the icon must be recoloured by the
        // theme change alone. theme::current() is read anew below to get the new colour.
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(nearColour(QColor::fromRgba(ink(testsupport::named<QLabel>(card, "PlayerErrorIcon")->pixmap())),
                           colour(theme::current()->errorText)));
    }

    void theErrorCardPaintsTheCardShape()
    {
        Host host;
        auto *card = new PlayerErrorOverlay(&host);
        host.show();
        card->showError(QStringLiteral("Could not play stream"), QString());
        const QImage image = cardstest::paint(*card);
        // The fill near the left edge at mid-height is translucent, 224 of 255, while the extreme
        // corner lies outside the card's shape and stays fully transparent.
        QCOMPARE(image.pixelColor(6, card->height() / 2).alpha(), 224);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    // ---- The notice card ----

    void aNewNoticeCard()
    {
        Host host;
        auto *card = new PlayerNoticeOverlay(&host);
        QCOMPARE(card->objectName(), QStringLiteral("PlayerNoticeOverlay"));
        QVERIFY(card->isHidden());
        QVERIFY(card->hasMouseTracking());
        QCOMPARE(card->width(), 320);
        // An invalid colour means that none was chosen, in which case the icon uses the theme's
        // info colour.
        QVERIFY(!card->iconColor().isValid());
        QTimer *timer = cardstest::timer(card, PlayerNoticeOverlay::kHideTimerName);
        QVERIFY(timer);
        QVERIFY(timer->isSingleShot());
        // In milliseconds, so ten seconds. Being single-shot, the timer needs a fresh start for
        // each further period.
        QCOMPARE(timer->interval(), 10000);
        QCOMPARE(testsupport::named<xui::IconButton>(card, "PlayerNoticeClose")->size(), QSize(24, 24));
        QCOMPARE(card->metaObject()->methodCount(), QWidget::staticMetaObject.methodCount());
    }

    void showNoticeShowsWhatItIsGiven()
    {
        Host host;
        host.resize(640, 360);
        auto *card = new PlayerNoticeOverlay(&host);
        host.show();
        const cardstest::PlayerLog log;
        card->showNotice(QLatin1String(kInfoIcon), QStringLiteral("Sleep timer"),
                         QStringLiteral("Playback stopped by the sleep timer."), QColor());
        QVERIFY(card->isVisible());
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerNoticeTitle")->text(), QStringLiteral("Sleep timer"));
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerNoticeMessage")->text(),
                 QStringLiteral("Playback stopped by the sleep timer."));
        QVERIFY(testsupport::named<QLabel>(card, "PlayerNoticeMessage")->isVisible());
        QCOMPARE(card->iconPath(), QLatin1String(kInfoIcon));
        QCOMPARE(log.lines(0), QStringList{QStringLiteral("notice shown title=\"Sleep timer\"")});
        // The button keeps 10 pixels from the top and right edges. On a card 320 wide its left
        // edge would be at 320 - 24 - 10 = 286.
        QCOMPARE(testsupport::named<xui::IconButton>(card, "PlayerNoticeClose")->pos(),
                 QPoint(card->width() - 24 - 10, 10));
        QVERIFY(cardstest::timer(card, PlayerNoticeOverlay::kHideTimerName)->isActive());
        // Asks the host which child last took focus, which works even when the test window is not
        // the active one.
        QCOMPARE(host.focusWidget(), card);
        // Long texts stay whole.
        const QString longTitle = letters(300);
        card->showNotice(QLatin1String(kInfoIcon), longTitle, QString(), QColor());
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerNoticeTitle")->text(), longTitle);
        QVERIFY(testsupport::named<QLabel>(card, "PlayerNoticeMessage")->isHidden());
    }

    void theIconColour()
    {
        Host host;
        auto *card = new PlayerNoticeOverlay(&host);
        host.show();
        card->showNotice(QLatin1String(kInfoIcon), QStringLiteral("Cast"), QString(), QColor(Qt::red));
        QVERIFY(
            nearColour(QColor::fromRgba(ink(testsupport::named<QLabel>(card, "PlayerNoticeIcon")->pixmap())), Qt::red));
        // An invalid colour takes the theme's info colour, and follows a switch.
        card->showNotice(QLatin1String(kInfoIcon), QStringLiteral("Cast"), QString(), QColor());
        QVERIFY(nearColour(QColor::fromRgba(ink(testsupport::named<QLabel>(card, "PlayerNoticeIcon")->pixmap())),
                           colour(theme::current()->infoText)));
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(nearColour(QColor::fromRgba(ink(testsupport::named<QLabel>(card, "PlayerNoticeIcon")->pixmap())),
                           colour(theme::current()->infoText)));
    }

    void theNoticeGoesAfterTenQuietSeconds()
    {
        Host host;
        auto *card = new PlayerNoticeOverlay(&host);
        host.show();
        // The empty braces make a default QColor, which is invalid, so the icon takes the theme's
        // colour.
        card->showNotice(QLatin1String(kInfoIcon), QStringLiteral("Cast failed"), QStringLiteral("No device"), {});
        QTimer *timer = cardstest::timer(card, PlayerNoticeOverlay::kHideTimerName);
        // Hiding by timer also empties the texts and leaves the timer stopped, the same end state
        // as closing the notice by hand.
        cardstest::fire(timer);
        QVERIFY(card->isHidden());
        QVERIFY(testsupport::named<QLabel>(card, "PlayerNoticeTitle")->text().isEmpty());
        QVERIFY(testsupport::named<QLabel>(card, "PlayerNoticeMessage")->text().isEmpty());
        QVERIFY(!timer->isActive());
        // The icon stays for the next notice.
        QCOMPARE(card->iconPath(), QLatin1String(kInfoIcon));
        QVERIFY(!testsupport::named<QLabel>(card, "PlayerNoticeIcon")->pixmap().isNull());
    }

    void activityOverTheNoticeKeepsItUp()
    {
        Host host;
        host.resize(640, 360);
        host.setMouseTracking(true);
        auto *card = new PlayerNoticeOverlay(&host);
        host.show();
        card->showNotice(QLatin1String(kInfoIcon), QStringLiteral("Cast failed"), QString(), {});
        card->move(100, 100);
        QTimer *timer = cardstest::timer(card, PlayerNoticeOverlay::kHideTimerName);

        // showNotice has already started the timer. It is stopped by hand before each kind of
        // activity, so finding it active afterwards proves that this activity restarted it.
        timer->stop();
        cardstest::moveOver(card, QPoint(20, 20));
        QVERIFY(timer->isActive());
        timer->stop();
        QTest::mousePress(card, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(timer->isActive());
        QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(20, 20));
        // Unlike the error card, the notice keeps clicks to itself, so the host counts none.
        QCOMPARE(host.presses, 0);
        // A move over the card that reaches the player counts too.
        timer->stop();
        // With the card at (100, 100), this host position is (20, 20) inside it. The event is sent
        // straight to the host, past the card, and still has to restart the card's timer.
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 120), QPointF(120, 120), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&host, &move);
        QVERIFY(timer->isActive());
        QVERIFY(card->isVisible());
    }

    // The rows come from a shared helper, and closeCard takes the row's number to carry out that
    // way of closing. Each way must end in the same state: hidden, emptied and with the timer
    // stopped.
    void theNoticeCloses_data() { cardstest::addClosingRows(); }
    void theNoticeCloses()
    {
        QFETCH(int, how);
        Host host;
        host.resize(640, 360);
        auto *card = new PlayerNoticeOverlay(&host);
        host.show();
        card->showNotice(QLatin1String(kInfoIcon), QStringLiteral("Cast failed"), QStringLiteral("No device"), {});
        // Moved away from the top left so that the point (10, 10) passed below lies outside the
        // card.
        card->move(200, 100);
        cardstest::closeCard(how, card, testsupport::named<xui::IconButton>(card, "PlayerNoticeClose"), &host,
                             QPoint(10, 10));
        QVERIFY(card->isHidden());
        QVERIFY(testsupport::named<QLabel>(card, "PlayerNoticeTitle")->text().isEmpty());
        QVERIFY(!cardstest::timer(card, PlayerNoticeOverlay::kHideTimerName)->isActive());
    }

    void theNoticeScales()
    {
        Host host;
        auto *card = new PlayerNoticeOverlay(&host);
        host.show();
        // Set while the card is hidden, so the new metrics are applied by the showNotice that
        // follows.
        card->setUiScale(1.1);
        card->showNotice(QLatin1String(kInfoIcon), QStringLiteral("Cast"), QStringLiteral("Casting stopped"), {});
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerNoticeIcon")->size(), QSize(40, 40));
        // Compared in device-independent pixels, since the pixmap holds more real pixels on a
        // high-density screen. It must be rendered at the scaled size, not merely placed in a
        // larger label.
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerNoticeIcon")->pixmap().deviceIndependentSize().toSize(),
                 QSize(40, 40));
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerNoticeTitle")->font().pixelSize(), 17);
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerNoticeMessage")->font().pixelSize(), 14);
        // 24 × 1.1 = 26.4 rounds to 26. The 10 pixel margin is not scaled, so only the button's
        // own size changes its position.
        QCOMPARE(testsupport::named<xui::IconButton>(card, "PlayerNoticeClose")->size(), QSize(26, 26));
        QCOMPARE(testsupport::named<xui::IconButton>(card, "PlayerNoticeClose")->pos(),
                 QPoint(card->width() - 26 - 10, 10));
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(800, 450);
        auto *error = new PlayerErrorOverlay(&backdrop);
        auto *notice = new PlayerNoticeOverlay(&backdrop);
        backdrop.show();
        // Reads the sizes at the time of the call, so it has to run again after anything that
        // changes the card's size. The backdrop is captured by reference, so the later resize is
        // taken into account.
        const auto centre = [&backdrop](QWidget *card) {
            card->move((backdrop.width() - card->width()) / 2, (backdrop.height() - card->height()) / 2);
        };
        error->fitToSize(backdrop.size());
        error->showError(QStringLiteral("Could not play stream"),
                         QStringLiteral("VLC could not open http://tv.example:8080/live/anna/s3cret/1234.ts: "
                                        "the server answered 403 Forbidden."));
        // Every grab: the texts whole and apart, on the card's own fill.
        centre(error);
        QVERIFY(cardgrabs::readableCard(&backdrop, error, QStringLiteral("error")));
        // Without the detail line the card gets shorter, so it is centred again before the next
        // grab.
        error->showError(QStringLiteral("Stream did not start"), QString());
        centre(error);
        QVERIFY(cardgrabs::readableCard(&backdrop, error, QStringLiteral("error-title-only")));
        // Hides the error card so that it does not appear behind the notice in the grabs that
        // follow.
        error->clearError();

        notice->fitToSize(backdrop.size());
        notice->showNotice(QStringLiteral(":/icons/timer.svg"), QStringLiteral("Sleep timer"),
                           QStringLiteral("Playback was stopped by the sleep timer."), QColor());
        centre(notice);
        QVERIFY(cardgrabs::readableCard(&backdrop, notice, QStringLiteral("notice")));

        backdrop.resize(1280, 720);
        // The larger backdrop and scale are both set before fitting. 45 % of 1280 is 576, above
        // the scaled maximum, so the card becomes 506 wide.
        notice->setUiScale(1.1);
        notice->fitToSize(backdrop.size());
        notice->showNotice(QStringLiteral(":/icons/cast.svg"), QStringLiteral("Casting unavailable"),
                           QStringLiteral("No devices were found on this network."), QColor());
        centre(notice);
        QVERIFY(cardgrabs::readableCard(&backdrop, notice, QStringLiteral("notice-fullscreen")));
    }

    // A detail of several lines is shown whole whatever the card's width: the
    // card takes the height its wrapped lines need at the width they get.
    void aLongDetailIsShownWhole_data()
    {
        // The areas reach the three parts of the width rule: 614 gives 276, raised to 280; 800
        // gives 360, between the bounds; 1920 at scale 1.1 gives 864, cut to 506.
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("scale");
        QTest::newRow("small player, narrowest card") << QSize(614, 345) << 1.0;
        QTest::newRow("window, middle width") << QSize(800, 450) << 1.0;
        QTest::newRow("full screen, widest card") << QSize(1920, 1080) << 1.1;
    }
    void aLongDetailIsShownWhole()
    {
        QFETCH(QSize, area);
        QFETCH(double, scale);
        Backdrop backdrop;
        backdrop.resize(area);
        auto *error = new PlayerErrorOverlay(&backdrop);
        backdrop.show();
        error->setUiScale(scale);
        // As the player does it: the texts first, then its layout pass.
        error->showError(QStringLiteral("Could not play stream"),
                         QStringLiteral("The stream ended without any picture or sound. It may be damaged or in a "
                                        "format that cannot be played. Try again later or ask your provider."));
        // The texts are already in place, so fitToSize has to work out the height again for the
        // new width. The move comes after it because centring needs the final size.
        error->fitToSize(area);
        error->move((area.width() - error->width()) / 2, (area.height() - error->height()) / 2);
        // The area's width goes into the name, for example error-long-detail-614, so each row's
        // grab has its own.
        QVERIFY(cardgrabs::readableCard(&backdrop, error, QStringLiteral("error-long-detail-%1").arg(area.width())));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file, and it must come after the class.
QTEST_MAIN(TestMessageCards)
#include "tst_messagecards.moc"
