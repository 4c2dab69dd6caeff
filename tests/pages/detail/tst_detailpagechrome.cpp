// The detail page around its player, with the player on a fake engine: how
// the inline player is sized in its column, when closing asks first, the
// Escape and F keys, the sleep button's tool tip, and the error face through
// a language change.

#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "detailpagefixture.h"
#include "i18n/i18n.h"
#include "pages/detail/detailnowplayingpanel.h"
#include "player/engine/sleeptimer.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "player/ui/pagecontrols/playbackbadgerow.h"
#include "settings/keys.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/heldwatchdogs.h"
#include "support/layeranswers.h"
#include "support/named.h"
#include "support/textfit.h"
#include "support/markingtranslator.h"
#include "support/recordingplayermoves.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/gradientdivider.h"
#include "xui/iconbutton.h"

using namespace detailpagetest;
using testsupport::PanelFault;
using xui::DetailPage;

namespace {

// The header's button with that tool tip, or the pill's.
xui::IconButton *headerButton(const DetailPage *page, const QString &toolTip, bool pill)
{
    // The compact header is the pill; whatever lies outside it belongs to the full header. Both
    // can hold a button with the same tool tip, such as Close, so the ancestor check below picks
    // the one that is meant.
    const QWidget *compact = page->findChild<QWidget *>(QStringLiteral("DetailCompactHeader"));
    for (xui::IconButton *button : page->findChildren<xui::IconButton *>()) {
        if (button->toolTip() == toolTip && compact->isAncestorOf(button) == pill)
            return button;
    }
    // Null when no button matches; callers verify the pointer before they click.
    return nullptr;
}

// Delivers the key press synchronously, so the page has handled it when this returns and the
// caller can check the outcome without waiting. No release follows.
void sendKey(QWidget *target, Qt::Key key, bool autoRepeat)
{
    // The event can live on the stack because sendEvent() does not take ownership; postEvent()
    // would need one from the heap.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

// Qt Test runs each test slot once per row of its _data slot. Every row builds a PageRig of its
// own, while the backend, the settings and the sleep timer are shared by all rows and have to be
// put back between them.
class TestDetailPageChrome : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    Backend m_backend;

    // Opens Bravo and brings its player into the state.
    void bringTo(PageRig &rig, State state)
    {
        rig.page->openMovie(movieRow(kBravo, QStringLiteral("Bravo")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        if (state == State::Idle)
            return;
        rig.page->playMovie(false, 0);
        // The engine must have been asked to play before the test speaks for it; from here on the
        // signals emitted by hand move the player from state to state.
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), 1, testsupport::workWaitMs());
        rig.engine->announcePlaying();
        if (state == State::Paused)
            emit rig.engine->pausedChanged(true);
        else if (state == State::Ended) {
            // The stream ends at 3599.6 of 3600 s, close enough to its length to count as the real
            // end. The same signal at 600 of 7200 s gives State::Error, as
            // earlyEndCardAboveTheControls() shows.
            emit rig.engine->framePresented();
            emit rig.engine->durationChanged(3600);
            emit rig.engine->positionChanged(3599.6);
            emit rig.engine->streamEndReached();
        }
        // Checked without a wait: the player has to follow the emitted signals within the calls
        // themselves.
        QCOMPARE(rig.page->player()->state(), state);
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // With instant animations the checks that directly follow a click or a key press do not
        // meet a transition half-way.
        xui::setAnimationsInstant(true);
        // Comes before the first PageRig, so that no test's player is made with another engine.
        installFakeEngine();
        QVERIFY(m_backend.start(QStringLiteral("detailchrome")));
    }

    // Runs after every row, failed ones included, and undoes what outlives the rig: the stored
    // setting, the one shared sleep timer and the faults set on the common panel. Otherwise a 500
    // set for one row would also meet the next one that loads a film.
    void cleanup()
    {
        QSettings().remove(QLatin1String(settings::keys::customize::kConfirmClosePlayer));
        player::SleepTimer::instance()->cancel();
        m_backend.panel.clearFaults();
    }

    void cleanupTestCase() { m_backend.stop(); }

    // The player keeps 16:9 and at least 180 px of height in whatever its
    // column leaves after the rows below it.
    void playerGeometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("heightLeft");
        QTest::addColumn<QSize>("expected");
        // 300 px of width would give 300 × 9 / 16 = 168 px of height, less than 180, so the player
        // takes 320 × 180 and is wider than its host.
        QTest::newRow("300 wide: the 320 reference") << 300 << 700 << QSize(320, 180);
        // The full width would need 1280 × 9 / 16 = 720 px of height. Only 400 are left, so the
        // height decides, and the width is 400 × 16 / 9 = 711, rounded down.
        QTest::newRow("1280 wide, 400 left") << 1280 << 400 << QSize(711, 400);
        // The width still comes from the 100 px that are left, 100 × 16 / 9 = 177 rounded down;
        // only the height is then raised to 180.
        QTest::newRow("1280 wide, 100 left") << 1280 << 100 << QSize(177, 180);
        QTest::newRow("1280 wide, room to spare") << 1280 << 900 << QSize(1280, 720);
        // A default QSize is invalid, which tells the test to compare with the size the player had
        // before the resize.
        QTest::newRow("width 0: left as it was") << 0 << 400 << QSize();
    }
    void playerGeometry()
    {
        QFETCH(int, width);
        QFETCH(int, heightLeft);
        QFETCH(QSize, expected);
        PageRig rig(m_backend.session.get());
        auto *host = rig.page->findChild<QWidget *>(QStringLiteral("DetailPlayerHost"));
        QVERIFY(host);
        // The now-playing panel would take height that the sum below does not count. isVisibleTo()
        // asks about its own state relative to the host, whether or not the window is shown.
        QVERIFY(!rig.page->findChild<xui::DetailNowPlayingPanel *>()->isVisibleTo(host));
        // Adds up what the rows below the player claim: each one's minimum height plus a 12 px
        // gap. The host is then made heightLeft taller than this sum, so with 400 left the player
        // has exactly 400 px to itself. A new row in that column has to be added here too.
        int reserved = 0;
        for (const QWidget *row :
             {static_cast<QWidget *>(host->findChild<xui::GradientDivider *>(QString(), Qt::FindDirectChildrenOnly)),
              host->findChild<QWidget *>(QStringLiteral("DetailFavoriteButton")),
              static_cast<QWidget *>(host->findChild<player::PlaybackBadgeRow *>())}) {
            QVERIFY(row);
            reserved += row->minimumHeight() + 12;
        }
        const QSize before = rig.page->player()->size();
        // Measured at once, before the page's own layout takes the host back.
        host->resize(width, heightLeft + reserved);
        rig.page->updatePlayerHostGeometry();
        QCOMPARE(rig.page->player()->size(), expected.isValid() ? expected : before);
    }

    // Closing stops the stream, so while something plays (paused included)
    // the page asks first, unless the person turned the question off; the
    // pill's Close never asks, and Escape means nothing to the pill.
    void closing_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("confirmSetting");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        // The states travel through the table as int and are cast back to State in the test.
        const int idle = int(State::Idle);
        const int playing = int(State::Playing);
        const int paused = int(State::Paused);
        const int ended = int(State::Ended);
        const QString keep = QStringLiteral("Keep watching");
        const QString close = QStringLiteral("Close");
        QTest::newRow("Back while paused, keep watching") << "back" << paused << true << true << keep << false;
        QTest::newRow("Close while paused, close") << "close" << paused << true << true << close << true;
        QTest::newRow("Escape while playing, close") << "escape" << playing << true << true << close << true;
        QTest::newRow("Back while idle") << "back" << idle << true << false << QString() << true;
        QTest::newRow("Close after the end") << "close" << ended << true << false << QString() << true;
        QTest::newRow("question turned off") << "back" << playing << false << false << QString() << true;
        QTest::newRow("pill's Close while playing") << "pill close" << playing << true << false << QString() << true;
        // Neither a question nor a close is expected: the key must leave the playing pill as it
        // is.
        QTest::newRow("Escape on the pill") << "pill escape" << playing << true << false << QString() << false;
    }
    void closing()
    {
        QFETCH(QString, trigger);
        QFETCH(int, state);
        QFETCH(bool, confirmSetting);
        QFETCH(bool, asks);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        // Written for every row, true as well as false, so that no row leans on the default.
        QSettings().setValue(QLatin1String(settings::keys::customize::kConfirmClosePlayer), confirmSetting);
        PageRig rig(m_backend.session.get());
        bringTo(rig, State(state));
        // The trigger's prefix chooses the header and its suffix the key: "pill escape" minimizes
        // the page and sends Escape, "pill close" minimizes it and clicks the pill's own Close.
        const bool pill = trigger.startsWith(QLatin1String("pill"));
        if (pill)
            rig.page->setMinimized(true);
        // Set up after bringTo(), so that only a request caused by the trigger is counted.
        QSignalSpy back(rig.page, &DetailPage::backRequested);
        testsupport::LayerAnswers answers;
        // The answer has to be queued before the trigger, because the checks after it do not wait.
        // Rows that expect no question queue none and require that none was presented.
        if (asks)
            answers.next().click(answer);

        if (trigger.endsWith(QLatin1String("escape"))) {
            sendKey(rig.page, Qt::Key_Escape, false);
        } else {
            const bool isBack = trigger == QLatin1String("back");
            xui::IconButton *button =
                headerButton(rig.page, isBack ? QStringLiteral("Back") : QStringLiteral("Close"), pill);
            QVERIFY(button);
            button->click();
        }
        QCOMPARE(answers.presented(), asks ? 1 : 0);
        if (asks)
            QCOMPARE(answers.titles(), QStringList{QStringLiteral("Close player")});
        // A close shows as one backRequested; after Keep watching, or Escape on the pill, there
        // must be none.
        QCOMPARE(back.count(), closes ? 1 : 0);
    }

    // F toggles fullscreen while a stream is active, once per press: a held
    // key's repeats do nothing.
    void fullscreenKey_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("toggles");
        QTest::newRow("playing") << int(State::Playing) << 1;
        QTest::newRow("paused") << int(State::Paused) << 1;
        QTest::newRow("idle") << int(State::Idle) << 0;
        QTest::newRow("ended") << int(State::Ended) << 0;
    }
    void fullscreenKey()
    {
        QFETCH(int, state);
        QFETCH(int, toggles);
        PageRig rig(m_backend.session.get());
        bringTo(rig, State(state));
        // Installed only after the state is reached, so the recorder holds nothing but what the
        // key asked for.
        testsupport::RecordingPlayerMoves moves;
        rig.page->setPlayerMoves(&moves);
        // One real press and five repeats: a playing stream must record 1 request, not 6, and an
        // idle one 0.
        sendKey(rig.page, Qt::Key_F, false);
        for (int i = 0; i < 5; ++i)
            sendKey(rig.page, Qt::Key_F, true);
        QCOMPARE(moves.count(testsupport::RecordingPlayerMoves::Fullscreen), toggles);
        // The total must equal the fullscreen count, which rules out any other kind of move. The
        // check below is guarded since first() needs a list that is not empty.
        QCOMPARE(moves.requests.size(), toggles);
        if (toggles)
            QCOMPARE(moves.requests.first().player, rig.page->player());
    }

    // The sleep button tells how long is left while the timer runs.
    void sleepButtonToolTip_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("toolTip");
        // Arming with 0 minutes must leave the plain tool tip, the same as a timer that is not
        // running.
        QTest::newRow("not armed") << 0 << QStringLiteral("Sleep timer");
        QTest::newRow("45 minutes") << 45 << QStringLiteral("Sleep timer · stops in 45m");
        // 125 minutes split into 2 h and 5 m. A part that is zero is dropped, so 120 reads "2h"
        // and 45 has no hours.
        QTest::newRow("2 hours 5 minutes") << 125 << QStringLiteral("Sleep timer · stops in 2h 5m");
        QTest::newRow("2 hours") << 120 << QStringLiteral("Sleep timer · stops in 2h");
    }
    void sleepButtonToolTip()
    {
        QFETCH(int, minutes);
        QFETCH(QString, toolTip);
        PageRig rig(m_backend.session.get());
        auto *button = rig.page->findChild<xui::IconButton *>(QStringLiteral("DetailSleepButton"));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Sleep timer"));
        player::SleepTimer::instance()->arm(minutes);
        // Read directly after arm(), so the button has to update at once and still show the full
        // number of minutes.
        QCOMPARE(button->toolTip(), toolTip);
        player::SleepTimer::instance()->cancel();
        QCOMPARE(button->toolTip(), QStringLiteral("Sleep timer"));
    }

    // A film that stops ten minutes into its two hours: the inline player's
    // error card says so in the page's language and stays inside the picture,
    // above the time row and the buttons, in the smallest window and a wide one.
    void earlyEndCardAboveTheControls_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("title");
        const QString english = QStringLiteral("Stream stopped early");
        const QString german = QStringLiteral("Stream vorzeitig beendet");
        QTest::newRow("English, narrow") << QStringLiteral("en-US") << QSize(1200, 640) << english;
        QTest::newRow("German, narrow") << QStringLiteral("de-DE") << QSize(1200, 640) << german;
        QTest::newRow("English, wide") << QStringLiteral("en-US") << QSize(1920, 1040) << english;
        QTest::newRow("German, wide") << QStringLiteral("de-DE") << QSize(1920, 1040) << german;
    }
    void earlyEndCardAboveTheControls()
    {
        QFETCH(QString, language);
        QFETCH(QSize, window);
        QFETCH(QString, title);
        i18n::setLanguage(language);
        // Restores English also when a check returns early. It is declared before the rig and so
        // runs after the page is destroyed, since locals go in reverse order.
        const auto english = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
        // The controls stay while the card is looked at and grabbed, which a
        // loaded machine makes last longer than the chrome's quiet seconds.
        const testsupport::HeldChromeHide heldChrome;
        PageRig rig(m_backend.session.get(), window);
        bringTo(rig, State::Playing);
        // The stream ends at 600 of 7200 s, far from its length, so the player must report an
        // error and not the ended state.
        emit rig.engine->framePresented();
        emit rig.engine->durationChanged(7200);
        emit rig.engine->positionChanged(600);
        emit rig.engine->streamEndReached();
        player::Player *p = rig.page->player();
        QCOMPARE(p->state(), State::Error);
        auto *card = testsupport::named<player::PlayerErrorOverlay>(p, "PlayerErrorOverlay");
        QVERIFY(card->isVisible());
        QCOMPARE(testsupport::named<QLabel>(card, "PlayerErrorTitle")->text(), title);
        // Lets pending layout work run, so that the grab and the measurements below see the card
        // in its final place.
        testsupport::drainEvents();
        testsupport::saveGrabs(rig.page, QStringLiteral("early-end-%1-%2").arg(language).arg(window.width()));

        auto *bar = p->findChild<player::PlayerControlBar *>();
        QVERIFY(bar && bar->isVisible());
        // Card and time row have different parents, so both are mapped into the player's
        // coordinates before they are compared.
        const QRect cardArea(card->mapTo(p, QPoint(0, 0)), card->size());
        const int timeRowTop = bar->seekBar()->parentWidget()->mapTo(p, QPoint(0, 0)).y();
        // QRect::bottom() is the last row inside the card, hence the strict comparison: a card at
        // y 100 that is 200 high ends at 299 and passes with a time row from 300, but not from
        // 299.
        QVERIFY2(p->rect().contains(cardArea) && cardArea.bottom() < timeRowTop,
                 qPrintable(QStringLiteral("card %1..%2 in a player of %3, time row from %4")
                                .arg(cardArea.top())
                                .arg(cardArea.bottom())
                                .arg(p->height())
                                .arg(timeRowTop)));
        // The card may lie in the right place and still clip a wrapped sentence, which the longer
        // German texts make more likely.
        QVERIFY(testsupport::cutWrappedTexts(card).isEmpty());
    }

    // A language change sets the fixed sentences of the error face again and
    // leaves a request's own failure text as it came.
    void errorFaceAcrossLanguageChange_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("marked");
        QTest::newRow("movie unavailable") << int(DetailPage::MovieUnavailable) << true;
        QTest::newRow("not connected") << int(DetailPage::NotConnected) << true;
        QTest::newRow("the request's failure") << int(DetailPage::Message) << false;
    }
    void errorFaceAcrossLanguageChange()
    {
        QFETCH(int, error);
        QFETCH(bool, marked);
        // Each error is reached in its own way: a film with no session gives MovieUnavailable, a
        // series with no session NotConnected, and a film whose get_vod_info request is answered
        // with status 500 gives Message.
        const bool failure = error == DetailPage::Message;
        if (failure)
            m_backend.panel.setFault(QStringLiteral("get_vod_info"), PanelFault::httpStatus(500));
        PageRig rig(failure ? m_backend.session.get() : nullptr);
        if (error == DetailPage::NotConnected)
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
        else
            rig.page->openMovie(movieRow(kAlpha, QStringLiteral("Alpha")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsError(), testsupport::workWaitMs());
        // Makes sure the row reached the error it names, since showsError() alone does not tell
        // them apart.
        QCOMPARE(int(rig.page->pageError()), error);
        const QString before = rig.page->errorMessage();

        // Marks the texts of the page's own translation context, so a sentence that was set again
        // differs from one left standing. The request's failure text has to stay equal to the one
        // read before.
        testsupport::MarkingTranslator language("xui::DetailPage");
        language.install();
        QCOMPARE(rig.page->errorMessage(), marked ? testsupport::MarkingTranslator::marked(before) : before);
        QVERIFY(rig.showsError());
    }
};

// Provides main() with the application object and runs the slots. The .moc include after it is
// needed because a Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestDetailPageChrome)
#include "tst_detailpagechrome.moc"
