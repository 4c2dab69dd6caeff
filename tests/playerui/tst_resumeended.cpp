/*
 * Checks two prompt cards shown over the player: ResumeOverlay, which offers a stored position and
 * counts down from 10 to continuing by itself, and PlayerEndedOverlay, which offers a replay and
 * waits. The countdown is advanced by firing its timer by hand, so no case waits for real seconds.
 * Most cases build a Stage, a shown host with the card centred in it, then open the card, answer
 * it by button, key, press or expiry, and compare signal counts, texts and log lines. The central
 * rule is that an offer is answered once: a later dismiss() stays silent.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "backdrop.h"
#include "cardgrabs.h"
#include "cardstest.h"
#include "playeruitest.h"
#include "i18n/languagenotifier.h"
#include "logger/logger.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/resumeoverlay.h"
#include "player/ui/cards/resumeprogress.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/iconbutton.h"

using player::PlayerEndedOverlay;
using player::ResumeOverlay;
using player::ResumeProgress;
using playeruitest::colour;
using testsupport::nearColour;
using Host = playeruitest::InputRecorder;

namespace {

// The host is the card's parent and deletes it, so the stage keeps a plain pointer. It is declared
// first because the card's construction needs it.
template <class Card>
struct Stage {
    Host host;
    Card *card;

    Stage()
        : card(new Card(&host))
    {
        host.resize(1000, 560);
        // Shown before a card is opened, so that an offer starts its countdown right away. In a
        // hidden host it would not, as anOfferInAHiddenPlayerCountsFromItsShow() checks.
        host.show();
        // The size has to be settled before the move, which centres the card by its final width
        // and height.
        card->fitToSize(host.size());
        card->move((host.width() - card->width()) / 2, (host.height() - card->height()) / 2);
    }

    // Meant for the resume card: the ended card has no timers at all, as aNewEndedCard() checks.
    QTimer *countdown() const { return cardstest::timer(card, ResumeOverlay::kCountdownTimerName); }
};

using ResumeStage = Stage<ResumeOverlay>;
using EndedStage = Stage<PlayerEndedOverlay>;

QString continueText(int n)
{
    return QStringLiteral("Continue · %1").arg(n);
}

} // namespace

class TestResumeEnded : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // Runs once for the whole class, while freshCase() runs before each case and before each row
    // of a data-driven one.
    void initTestCase() { cardstest::startCardTests(); }
    void init() { cardstest::freshCase(); }

    // ---- Resume ----

    void aNewResumeCard()
    {
        Host host;
        ResumeOverlay card(&host);
        QCOMPARE(card.objectName(), QStringLiteral("ResumeOverlay"));
        QVERIFY(card.isHidden());
        QCOMPARE(card.titleLabel()->text(), QStringLiteral("Continue watching?"));
        // The count is 0 until offer() sets it to 10, so a new card's button reads "Continue · 0".
        QCOMPARE(card.button()->text(), continueText(0));
        // The resume button never takes the focus, while the ended card's button does, as
        // aNewEndedCard() shows.
        QCOMPARE(card.button()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(card.button()->height(), 30);
        // Half of the height of 30, which makes the button's ends fully round.
        QVERIFY(card.button()->styleSheet().contains(QLatin1String("border-radius: 15px")));
        QVERIFY(!card.messageLabel()->wordWrap());
        QVERIFY(testsupport::named<player::ResumeProgress>(&card, "ResumeProgress")->isHidden());
        QCOMPARE(testsupport::named<player::ResumeProgress>(&card, "ResumeProgress")->height(), 4);
        QVERIFY(testsupport::named<player::ResumeProgress>(&card, "ResumeProgress")
                    ->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTimer *timer = cardstest::timer(&card, ResumeOverlay::kCountdownTimerName);
        QVERIFY(timer);
        // A repeating timer of 1000 ms: each timeout takes one second off the count until the card
        // stops it.
        QVERIFY(!timer->isSingleShot());
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(!timer->isActive());
        // No inactivity close of its own: the countdown is its only timer.
        QCOMPARE(card.findChildren<QTimer *>().size(), 1);
    }

    void anOffer_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("fraction"); // -1: no bar
        QTest::newRow("nothing known") << 0.0 << 0.0 << QStringLiteral("You left off at 00:00:00.") << -1.0;
        // 1800 s is 00:30:00, and 1800 / 3600 fills half of the bar.
        QTest::newRow("halfway") << 1800.0 << 3600.0 << QStringLiteral("You left off at 00:30:00.") << 0.5;
        // The message still gives the position, but a position past the duration has no sensible
        // fraction, so the bar stays away.
        QTest::newRow("past the end") << 5400.0 << 3600.0 << QStringLiteral("You left off at 01:30:00.") << -1.0;
        // 3725.9 s is 1 h, 2 min and 5.9 s, and the fraction of a second is cut off, not rounded.
        // A duration of 1.0 counts as unknown, so there is no bar.
        QTest::newRow("no duration") << 3725.9 << 1.0 << QStringLiteral("You left off at 01:02:05.") << -1.0;
    }
    void anOffer()
    {
        QFETCH(double, position);
        QFETCH(double, duration);
        QFETCH(QString, message);
        QFETCH(double, fraction);
        ResumeStage stage;
        stage.card->offer(position, duration);
        QVERIFY(stage.card->isVisible());
        QCOMPARE(stage.card->messageLabel()->text(), message);
        QCOMPARE(stage.card->button()->text(), continueText(10));
        QCOMPARE(stage.card->countdown(), 10);
        QVERIFY(stage.countdown()->isActive());
        // isVisible() also needs visible parents, which the stage provides, so here it tells
        // whether the card shows its bar.
        QCOMPARE(testsupport::named<player::ResumeProgress>(stage.card, "ResumeProgress")->isVisible(), fraction >= 0);
        if (fraction >= 0)
            QCOMPARE(testsupport::named<player::ResumeProgress>(stage.card, "ResumeProgress")->fraction(), fraction);
    }

    // The button promises to continue: when nobody answers, the stored
    // position is used, not thrown away.
    void theCountdownRunsOutIntoContinuing()
    {
        ResumeStage stage;
        QSignalSpy continued(stage.card, &ResumeOverlay::continueRequested);
        QSignalSpy dismissed(stage.card, &ResumeOverlay::dismissed);
        stage.card->offer(0, 0);
        // Nine ticks take the button from 10 down to 1 without an answer. The tenth, below, is the
        // one that continues.
        for (int n = 9; n >= 1; --n) {
            cardstest::fire(stage.countdown());
            QCOMPARE(stage.card->button()->text(), continueText(n));
        }
        QCOMPARE(continued.count(), 0);
        // The log is watched just for the last tick, so the expected line can come from nothing
        // but the expiry.
        const cardstest::PlayerLog log;
        cardstest::fire(stage.countdown());
        QCOMPARE(continued.count(), 1);
        QCOMPARE(dismissed.count(), 0);
        // The card is now marked as answered, and this is what keeps the dismiss() below from
        // reporting a refusal after the continue.
        QVERIFY(stage.card->isResolved());
        QVERIFY(!stage.countdown()->isActive());
        QCOMPARE(log.lines(1), QStringList{QStringLiteral("resume offer expired, continuing")});
        // The owner seeks and then closes the card, which answers nothing more.
        stage.card->dismiss();
        QVERIFY(stage.card->isHidden());
        QCOMPARE(dismissed.count(), 0);
        QCOMPARE(continued.count(), 1);
    }

    void continuingByTheButton()
    {
        ResumeStage stage;
        QSignalSpy continued(stage.card, &ResumeOverlay::continueRequested);
        QSignalSpy dismissed(stage.card, &ResumeOverlay::dismissed);
        stage.card->offer(600, 3600);
        // Seven ticks: 10 - 7 = 3. The click comes in the middle of a countdown, which it has to
        // stop.
        for (int i = 0; i < 7; ++i)
            cardstest::fire(stage.countdown());
        QCOMPARE(stage.card->button()->text(), continueText(3));
        const cardstest::PlayerLog log;
        QTest::mouseClick(stage.card->button(), Qt::LeftButton);
        QCOMPARE(continued.count(), 1);
        QCOMPARE(dismissed.count(), 0);
        QVERIFY(!stage.countdown()->isActive());
        // Continuing doesn't close the card. It stays up, answered and with its timer stopped,
        // until its owner calls dismiss().
        QVERIFY(stage.card->isVisible());
        QCOMPARE(log.lines(1), QStringList{QStringLiteral("resume continue")});
        stage.card->dismiss();
        QCOMPARE(dismissed.count(), 0);
        // A new offer opens again.
        stage.card->offer(60, 3600);
        // offer() clears the answered state and puts the count back to 10. Without that, the
        // second offer could not be answered.
        QVERIFY(!stage.card->isResolved());
        QCOMPARE(stage.card->button()->text(), continueText(10));
    }

    void declining_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("logged");
        // The three ways of declining have the same effect on the card and its signals. They
        // differ in the log, where the close button alone is expected to leave a line.
        QTest::newRow("close button") << int(cardstest::ByCloseButton) << true;
        QTest::newRow("Escape") << int(cardstest::ByEscape) << false;
        QTest::newRow("press outside") << int(cardstest::ByPressOutside) << false;
    }
    void declining()
    {
        QFETCH(int, how);
        QFETCH(bool, logged);
        ResumeStage stage;
        stage.card->offer(600, 3600);
        QSignalSpy dismissed(stage.card, &ResumeOverlay::dismissed);
        QSignalSpy continued(stage.card, &ResumeOverlay::continueRequested);
        QStringList order;
        connect(stage.card, &ResumeOverlay::dismissed, stage.card, [&order] { order << QStringLiteral("dismissed"); });
        const cardstest::PlayerLog log;
        cardstest::closeCard(how, stage.card, stage.card->closeButton(), &stage.host);
        QVERIFY(stage.card->isHidden());
        QCOMPARE(dismissed.count(), 1);
        QCOMPARE(continued.count(), 0);
        // A timer left running would go on counting behind the hidden card and end in a continue
        // after the refusal.
        QVERIFY(!stage.countdown()->isActive());
        QCOMPARE(log.lines(1), logged ? QStringList{QStringLiteral("resume dismissed")} : QStringList());
        // Dismissing a hidden card says nothing.
        stage.card->dismiss();
        QCOMPARE(dismissed.count(), 1);
    }

    void aHiddenCardKeepsItsCount()
    {
        ResumeStage stage;
        stage.card->offer(600, 3600);
        for (int i = 0; i < 4; ++i)
            cardstest::fire(stage.countdown());
        QCOMPARE(stage.card->countdown(), 6);
        stage.card->hide();
        // Hiding without an answer pauses the countdown and keeps the count of 10 - 4 = 6. The
        // next show goes on from there, so one more tick gives 5.
        QVERIFY(!stage.countdown()->isActive());
        stage.card->show();
        QVERIFY(stage.countdown()->isActive());
        cardstest::fire(stage.countdown());
        QCOMPARE(stage.card->button()->text(), continueText(5));
    }

    void anOfferInAHiddenPlayerCountsFromItsShow()
    {
        Host host;
        auto *card = new ResumeOverlay(&host);
        // The offer opens the card, but nothing is on screen while the host is hidden. The ten
        // seconds must not run before the viewer can see them.
        card->offer(600, 3600);
        QVERIFY(!cardstest::timer(card, ResumeOverlay::kCountdownTimerName)->isActive());
        host.show();
        QVERIFY(cardstest::timer(card, ResumeOverlay::kCountdownTimerName)->isActive());
    }

    void setDuration()
    {
        ResumeStage stage;
        // The position is known but the duration isn't yet, so the card opens without a bar.
        // setDuration() can add it later.
        stage.card->offer(1800, 0);
        QVERIFY(testsupport::named<player::ResumeProgress>(stage.card, "ResumeProgress")->isHidden());
        // Neither 1.0 nor 0 is taken as a real length: after both, duration() still reads 0.0.
        stage.card->setDuration(1.0);
        stage.card->setDuration(0);
        QCOMPARE(stage.card->duration(), 0.0);
        // The position from the offer was kept, so the bar appears at 1800 / 3600 = 0.5.
        stage.card->setDuration(3600);
        QCOMPARE(stage.card->duration(), 3600.0);
        QVERIFY(testsupport::named<player::ResumeProgress>(stage.card, "ResumeProgress")->isVisible());
        QCOMPARE(testsupport::named<player::ResumeProgress>(stage.card, "ResumeProgress")->fraction(), 0.5);
        // The same duration again leaves the message alone.
        stage.card->messageLabel()->setText(QStringLiteral("untouched"));
        // Differs from 3600 by a relative 3e-14 or so, the kind of noise floating-point arithmetic
        // leaves, and is treated as no change.
        stage.card->setDuration(3600.0000000001);
        QCOMPARE(stage.card->messageLabel()->text(), QStringLiteral("untouched"));
        stage.card->setDuration(7200);
        // 1800 / 7200 = 0.25. A real change also writes the message again, so the marker is gone.
        QCOMPARE(testsupport::named<player::ResumeProgress>(stage.card, "ResumeProgress")->fraction(), 0.25);
        QCOMPARE(stage.card->messageLabel()->text(), QStringLiteral("You left off at 00:30:00."));
    }

    void theProgressBarPaints()
    {
        ResumeProgress bar;
        bar.resize(200, 4);
        bar.setFraction(0.5);
        const QImage image = cardstest::paint(bar);
        // At 0.5 the fill covers the left 100 of the 200 px. Column 50 is in its middle, and
        // column 150 is in the middle of the bare track.
        QVERIFY(nearColour(image.pixelColor(50, 2), playeruitest::accent()));
        const QColor track = image.pixelColor(150, 2);
        QVERIFY(qAbs(track.alpha() - 38) <= 2);
        // Fractions above 1 are limited to 1, so the fill can't run past the bar.
        bar.setFraction(3.0);
        QCOMPARE(bar.fraction(), 1.0);
        // A fill of a pixel or less is not drawn.
        bar.setFraction(0.0);
        const QImage empty = cardstest::paint(bar);
        // 0.004 x 200 = 0.8 px, so the picture must be identical to the one at 0.
        bar.setFraction(0.004);
        QCOMPARE(cardstest::paint(bar), empty);
    }

    void widths_data()
    {
        QTest::addColumn<bool>("resume");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("width");
        // The resume card is at most 420 wide at scale 1.0. With 400 available it takes 48 less,
        // 352, but with 300 it uses the whole width instead of shrinking to 252.
        QTest::newRow("resume narrow") << true << 1.0 << 300 << 300;
        QTest::newRow("resume wide") << true << 1.0 << 1000 << 420;
        QTest::newRow("resume between") << true << 1.0 << 400 << 352;
        // The limit grows with the scale: 420 x 1.1 = 462.
        QTest::newRow("resume fullscreen") << true << 1.1 << 1000 << 462;
        // The ended card stops at 400. When less is available it takes all of it, down to the 200
        // of the last row.
        QTest::newRow("ended wide") << false << 1.0 << 1000 << 400;
        QTest::newRow("ended narrow") << false << 1.0 << 300 << 300;
        QTest::newRow("ended tiny") << false << 1.0 << 200 << 200;
    }
    void widths()
    {
        QFETCH(bool, resume);
        QFETCH(double, scale);
        QFETCH(int, available);
        QFETCH(int, width);
        Host host;
        // The cast gives both branches of the conditional a common type, which two unrelated card
        // pointers don't have.
        player::PromptCard *card =
            resume ? static_cast<player::PromptCard *>(new ResumeOverlay(&host)) : new PlayerEndedOverlay(&host);
        card->setUiScale(scale);
        card->fitToSize(QSize(available, 500));
        QCOMPARE(card->width(), width);
        // The 500 px of available height don't stretch the card. Its height follows its content at
        // the chosen width.
        QCOMPARE(card->height(), card->sizeHint().height());
    }

    void theScaleReachesTextsAndButton()
    {
        ResumeStage stage;
        stage.card->setUiScale(1.1);
        stage.card->offer(600, 3600);
        QCOMPARE(stage.card->titleLabel()->font().pixelSize(), 17);
        QCOMPARE(stage.card->messageLabel()->font().pixelSize(), 14);
        QCOMPARE(stage.card->button()->font().pixelSize(), 14);
        // 30 x 1.1 = 33. The radius below is half of that, 16.5, cut to a whole 16.
        QCOMPARE(stage.card->button()->height(), 33);
        QVERIFY(stage.card->button()->styleSheet().contains(QLatin1String("border-radius: 16px")));
        QCOMPARE(stage.card->closeButton()->size(), QSize(26, 26));
    }

    // ---- Ended ----

    void aNewEndedCard()
    {
        Host host;
        PlayerEndedOverlay card(&host);
        QCOMPARE(card.objectName(), QStringLiteral("PlayerEndedOverlay"));
        QVERIFY(card.isHidden());
        QCOMPARE(card.titleLabel()->text(), QStringLiteral("Finished"));
        QCOMPARE(card.messageLabel()->text(), QStringLiteral("Would you like to watch it again?"));
        // This message may wrap, unlike the resume card's, which stays on one line.
        QVERIFY(card.messageLabel()->wordWrap());
        QCOMPARE(card.button()->text(), QStringLiteral("Replay"));
        QCOMPARE(card.button()->focusPolicy(), Qt::StrongFocus);
        // Without a timer the card neither closes nor replays by itself: it waits for the viewer.
        QVERIFY(card.findChildren<QTimer *>().isEmpty());
    }

    void replaying_data()
    {
        QTest::addColumn<int>("key"); // 0 a click
        QTest::newRow("click") << 0;
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void replaying()
    {
        QFETCH(int, key);
        EndedStage stage;
        stage.card->show();
        // Showing the card takes the focus, so Return and Enter reach the card without a click
        // first. focusWidget() tells this even if the window isn't the active one.
        QCOMPARE(stage.host.focusWidget(), stage.card);
        QSignalSpy replay(stage.card, &PlayerEndedOverlay::replayRequested);
        QSignalSpy dismissed(stage.card, &PlayerEndedOverlay::dismissed);
        if (key)
            QTest::keyClick(stage.card, Qt::Key(key));
        else
            QTest::mouseClick(stage.card->button(), Qt::LeftButton);
        QCOMPARE(replay.count(), 1);
        QCOMPARE(dismissed.count(), 0);
        // The player hides it; the card stays until then.
        QVERIFY(stage.card->isVisible());
    }

    void endedDeclining_data() { cardstest::addClosingRows(); }
    void endedDeclining()
    {
        QFETCH(int, how);
        EndedStage stage;
        stage.card->show();
        QSignalSpy replay(stage.card, &PlayerEndedOverlay::replayRequested);
        QSignalSpy dismissed(stage.card, &PlayerEndedOverlay::dismissed);
        cardstest::closeCard(how, stage.card, stage.card->closeButton(), &stage.host);
        QVERIFY(stage.card->isHidden());
        QCOMPARE(dismissed.count(), 1);
        QCOMPARE(replay.count(), 0);
        // A second dismiss() on the hidden card must not be reported again.
        stage.card->dismiss();
        QCOMPARE(dismissed.count(), 1);
    }

    void aNewLanguage()
    {
        Host host;
        ResumeOverlay resume(&host);
        PlayerEndedOverlay ended(&host);
        // Opened before the language changes, so the case also covers the texts that carry values:
        // 90 s gives 00:01:30, and the count stands at 10.
        resume.offer(90, 0);
        cardstest::MarkingTranslator resumeTexts("player::ResumeOverlay");
        cardstest::MarkingTranslator endedTexts("player::PlayerEndedOverlay");
        QCoreApplication::installTranslator(&resumeTexts);
        QCoreApplication::installTranslator(&endedTexts);
        // Both translators have to be installed by now, because the cards fetch their texts again
        // in answer to this signal.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        // The labels keep the strings they were given while the translators were installed, so the
        // checks can follow the removal.
        QCoreApplication::removeTranslator(&resumeTexts);
        QCoreApplication::removeTranslator(&endedTexts);
        QCOMPARE(resume.titleLabel()->text(), QStringLiteral("[Continue watching?]"));
        QCOMPARE(resume.messageLabel()->text(), QStringLiteral("[You left off at 00:01:30.]"));
        QCOMPARE(resume.button()->text(), QStringLiteral("[Continue · 10]"));
        QCOMPARE(ended.titleLabel()->text(), QStringLiteral("[Finished]"));
        QCOMPARE(ended.button()->text(), QStringLiteral("[Replay]"));
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(960, 540);
        auto *resume = new ResumeOverlay(&backdrop);
        auto *ended = new PlayerEndedOverlay(&backdrop);
        backdrop.show();
        // Fits the card into the backdrop less 48 px each way, 912 x 492 at first, and centres it.
        // It has to be called again after a change of the backdrop's size or the card's scale.
        const auto place = [&backdrop](player::PromptCard *card) {
            card->fitToSize(backdrop.size() - QSize(48, 48));
            card->move((backdrop.width() - card->width()) / 2, (backdrop.height() - card->height()) / 2);
        };
        place(resume);
        resume->offer(2710, 6120);
        // Three ticks, so the picture shows a countdown under way: 10 - 3 = 7.
        for (int i = 0; i < 3; ++i)
            cardstest::fire(cardstest::timer(resume, ResumeOverlay::kCountdownTimerName));
        // Each card: its texts and buttons whole and apart on its fill.
        QVERIFY(cardgrabs::readableCard(&backdrop, resume, QStringLiteral("resume")));
        // Closed before the ended card opens, since both lie in the centre of the same backdrop
        // and would overlap in the picture.
        resume->dismiss();
        place(ended);
        ended->show();
        QVERIFY(cardgrabs::readableCard(&backdrop, ended, QStringLiteral("ended")));
        ended->hide();

        backdrop.resize(1920, 1080);
        // Set before place(), because the width depends on it: up to 462 instead of 420.
        resume->setUiScale(1.1);
        place(resume);
        // Reopens the card dismissed above, with a full count again and the bar at 600 / 2400 =
        // 0.25.
        resume->offer(600, 2400);
        QVERIFY(cardgrabs::readableCard(&backdrop, resume, QStringLiteral("resume-fullscreen")));
    }
};

QTEST_MAIN(TestResumeEnded)
#include "tst_resumeended.moc"
