/*
 * Checks a row of three badges that gives a player's audio delay, subtitle delay and playback
 * rate, each badge hidden while its value is neutral. The rate and the stream key come from the
 * bound player, the delays from the shared TrackDelayStore, filed under that key. The tests change
 * one side or the other through FakePlayer and the store, then read all three badges back with
 * shown(). Because the store is one shared instance, init() has to empty it before each test and
 * each data row. The last two tests add the action menu as the source of the values and a grab of
 * the row on a backdrop.
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "playeruitest.h"
#include "player/engine/trackdelaystore.h"
#include "player/ui/pagecontrols/playbackbadgerow.h"
#include "player/ui/cards/actionrow.h"
#include "player/ui/cards/playeractionmenu.h"
#include "support/badgechecks.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "xui/badge.h"
#include "xui/stepperfield.h"

using player::PlaybackBadgeRow;
using player::TrackDelayStore;

namespace {

// What the row reads of a player: its rate, its stream key and their signals,
// as player::Player offers them.
class FakePlayer : public QWidget {
    Q_OBJECT

public:
    float playbackRate() const { return m_rate; }
    QString streamKey() const { return m_key; }

    // Emits even when the rate is unchanged, so a listener has to cope with repeated values.
    void setRate(float rate)
    {
        m_rate = rate;
        emit playbackRateChanged(rate);
    }
    void play(const QString &key)
    {
        // Playing the current stream again is a no-op: the rate is kept and no signal goes out.
        if (key == m_key)
            return;
        // The key is stored before either signal goes out, so a slot that runs on
        // playbackRateChanged already reads the new stream's key. A stream change thus emits the
        // rate first, then the key.
        m_key = key;
        setRate(1.0f);
        emit streamKeyChanged(key);
    }

signals:
    void playbackRateChanged(float rate);
    void streamKeyChanged(QString key);

private:
    float m_rate = 1.0f;
    QString m_key;
};

// Two different keys, so that a delay stored for one stream can be shown not to leak into the
// other.
const QString kFilm = QStringLiteral("http://tv.example/movie/u/p/1.mkv");
const QString kOther = QStringLiteral("http://tv.example/movie/u/p/2.mkv");

// Gives the texts in the fixed order audio, subtitle, rate, with an empty string in the place of a
// hidden badge. An empty QString equals a null one, so a visible badge without text would read as
// hidden here. It asks isHidden() and not isVisible(), because children of a row that was never
// put on screen are not visible whatever their own state.
QStringList shown(const PlaybackBadgeRow &row)
{
    QStringList texts;
    for (const xui::Badge *badge : {testsupport::named<xui::Badge>(&row, "PlaybackAudioBadge"),
                                    testsupport::named<xui::Badge>(&row, "PlaybackSubtitleBadge"),
                                    testsupport::named<xui::Badge>(&row, "PlaybackRateBadge")})
        texts.append(badge->isHidden() ? QString() : badge->text());
    return texts;
}

} // namespace

class TestPlaybackBadgeRow : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { playeruitest::darkAndInstant(); }
    void init() { TrackDelayStore::instance()->clearAll(); }

    void aNewRow()
    {
        PlaybackBadgeRow row;
        QVERIFY(!row.player());
        QCOMPARE(row.rate(), 1.0f);
        QCOMPARE(shown(row), QStringList({QString(), QString(), QString()}));
        QCOMPARE(testsupport::named<xui::Badge>(&row, "PlaybackAudioBadge")->variant(), xui::Badge::Info);
        QCOMPARE(testsupport::named<xui::Badge>(&row, "PlaybackSubtitleBadge")->variant(), xui::Badge::Success);
        QCOMPARE(testsupport::named<xui::Badge>(&row, "PlaybackRateBadge")->variant(), xui::Badge::AccentSoft);
        QCOMPARE(testsupport::named<xui::Badge>(&row, "PlaybackAudioBadge")->iconPath(),
                 QStringLiteral(":/icons/volume-2.svg"));
        QCOMPARE(testsupport::named<xui::Badge>(&row, "PlaybackSubtitleBadge")->iconPath(),
                 QStringLiteral(":/icons/captions.svg"));
        QCOMPARE(testsupport::named<xui::Badge>(&row, "PlaybackRateBadge")->iconPath(),
                 QStringLiteral(":/icons/gauge.svg"));
        const int height = qRound(xui::Badge::measure(QStringLiteral("0"), typography::captionStrong(), true).height());
        // Equal minimum and maximum pin the height to one badge line even while all badges are
        // hidden, so the row takes the same height with and without them.
        QCOMPARE(row.minimumHeight(), height);
        QCOMPARE(row.maximumHeight(), height);
        // The row may add no signal, slot or invokable method of its own: one more would raise the
        // count above that of QWidget.
        QCOMPARE(row.metaObject()->methodCount(), QWidget::staticMetaObject.methodCount());
    }

    void anUnboundRowShowsNothing()
    {
        PlaybackBadgeRow row;
        row.setPlayer(nullptr);
        // The cast gives the null pointer a player type, so both the untyped and the typed way of
        // passing no player are exercised.
        row.setPlayer(static_cast<FakePlayer *>(nullptr));
        TrackDelayStore::instance()->setAudioDelayMs(kFilm, 200);
        row.refresh();
        QCOMPARE(shown(row), QStringList({QString(), QString(), QString()}));
    }

    // Audio delays are written in milliseconds and subtitle delays in seconds, so 1500 reads
    // "+1500 ms" in one badge and "+1.5 s" in the other. Whole seconds drop the decimals (-3000
    // gives "-3 s"), while a rate keeps at least one (2 gives "2.0×").
    void texts_data()
    {
        QTest::addColumn<int>("audioMs");
        QTest::addColumn<int>("subtitleMs");
        QTest::addColumn<float>("rate");
        QTest::addColumn<QStringList>("texts");
        const QString none;
        QTest::newRow("all neutral") << 0 << 0 << 1.0f << QStringList({none, none, none});
        QTest::newRow("audio ahead") << 250 << 0 << 1.0f << QStringList({QStringLiteral("+250 ms"), none, none});
        QTest::newRow("audio behind") << -100 << 0 << 1.0f << QStringList({QStringLiteral("-100 ms"), none, none});
        QTest::newRow("half a second") << 0 << 500 << 1.0f << QStringList({none, QStringLiteral("+0.5 s"), none});
        QTest::newRow("whole seconds") << 0 << -3000 << 1.0f << QStringList({none, QStringLiteral("-3 s"), none});
        QTest::newRow("half speed") << 0 << 0 << 0.5f << QStringList({none, none, QStringLiteral("0.5×")});
        QTest::newRow("double speed") << 0 << 0 << 2.0f << QStringList({none, none, QStringLiteral("2.0×")});
        QTest::newRow("a quarter more") << 0 << 0 << 1.25f << QStringList({none, none, QStringLiteral("1.25×")});
        QTest::newRow("within the tolerance") << 0 << 0 << 1.0005f << QStringList({none, none, none});
        // Bounds the tolerance around normal speed: 1.0005 still counts as neutral, 1.002 does
        // not. The badge then appears although its rounded text says "1.0×".
        QTest::newRow("just past it") << 0 << 0 << 1.002f << QStringList({none, none, QStringLiteral("1.0×")});
        QTest::newRow("everything") << 1500 << 1500 << 1.5f
                                    << QStringList({QStringLiteral("+1500 ms"), QStringLiteral("+1.5 s"),
                                                    QStringLiteral("1.5×")});
    }
    void texts()
    {
        QFETCH(int, audioMs);
        QFETCH(int, subtitleMs);
        QFETCH(float, rate);
        QFETCH(QStringList, texts);
        FakePlayer player;
        player.play(kFilm);
        // Has to follow play(), which puts the rate back to 1.
        player.setRate(rate);
        TrackDelayStore::instance()->setAudioDelayMs(kFilm, audioMs);
        TrackDelayStore::instance()->setSubtitleDelayMs(kFilm, subtitleMs);
        PlaybackBadgeRow row;
        // Rate and delays are all set before the binding, so the texts can only come from
        // setPlayer() reading the present values, not from a later signal.
        row.setPlayer(&player);
        QCOMPARE(row.player(), &player);
        QCOMPARE(row.rate(), rate);
        QCOMPARE(shown(row), texts);
    }

    void followsTheDelaysOfItsOwnStream()
    {
        FakePlayer player;
        player.play(kFilm);
        PlaybackBadgeRow row;
        row.setPlayer(&player);
        TrackDelayStore::instance()->setAudioDelayMs(kOther, 300);
        QVERIFY(testsupport::named<xui::Badge>(&row, "PlaybackAudioBadge")->isHidden());
        TrackDelayStore::instance()->setAudioDelayMs(kFilm, 300);
        QCOMPARE(shown(row).first(), QStringLiteral("+300 ms"));
        TrackDelayStore::instance()->clear(kFilm);
        QVERIFY(testsupport::named<xui::Badge>(&row, "PlaybackAudioBadge")->isHidden());
    }

    void followsTheRateAndTheStream()
    {
        // Stored before the row exists, so no store signal can deliver it later: the row must look
        // it up itself when the key changes.
        TrackDelayStore::instance()->setSubtitleDelayMs(kOther, -500);
        FakePlayer player;
        player.play(kFilm);
        PlaybackBadgeRow row;
        row.setPlayer(&player);
        player.setRate(2.0f);
        QCOMPARE(shown(row), QStringList({QString(), QString(), QStringLiteral("2.0×")}));
        // Another stream: its own delays, the rate back to normal.
        player.play(kOther);
        QCOMPARE(shown(row), QStringList({QString(), QStringLiteral("-0.5 s"), QString()}));
    }

    // The row never reaches a player that is gone.
    void outlivingThePlayer()
    {
        // Declared outside the block so that the player is destroyed first.
        PlaybackBadgeRow row;
        {
            FakePlayer player;
            player.play(kFilm);
            player.setRate(1.5f);
            TrackDelayStore::instance()->setAudioDelayMs(kFilm, 100);
            row.setPlayer(&player);
            QCOMPARE(shown(row), QStringList({QStringLiteral("+100 ms"), QString(), QStringLiteral("1.5×")}));
        }
        QVERIFY(!row.player());
        QCOMPARE(shown(row), QStringList({QString(), QString(), QString()}));
        // The store still changes for the dead player's stream, and neither that nor an explicit
        // refresh() may bring a badge back.
        TrackDelayStore::instance()->setAudioDelayMs(kFilm, 200);
        row.refresh();
        QCOMPARE(shown(row), QStringList({QString(), QString(), QString()}));
    }

    void rebindingLeavesTheFirstPlayer()
    {
        FakePlayer first;
        first.play(kFilm);
        FakePlayer second;
        second.play(kOther);
        PlaybackBadgeRow row;
        row.setPlayer(&first);
        row.setPlayer(&second);
        // Both changes to the first player's side, its rate and its stream's delay, must pass the
        // row by; the second player's rate afterwards proves that the new binding is live.
        first.setRate(3.0f);
        QVERIFY(testsupport::named<xui::Badge>(&row, "PlaybackRateBadge")->isHidden());
        TrackDelayStore::instance()->setAudioDelayMs(kFilm, 100);
        QVERIFY(testsupport::named<xui::Badge>(&row, "PlaybackAudioBadge")->isHidden());
        second.setRate(0.75f);
        QCOMPARE(shown(row).last(), QStringLiteral("0.75×"));
    }

    // The road a delay takes: the action menu's stepper, the player storing it
    // for its stream (as the player connects them), the badge row beside it.
    void aDelayChosenInTheMenuShowsInTheRow()
    {
        FakePlayer player;
        player.play(kFilm);
        auto *menu = new player::PlayerActionMenu(&player);
        // The key is read when the signal arrives, not when connecting, so a delay is filed under
        // the stream playing at that moment.
        connect(menu, &player::PlayerActionMenu::audioDelayChanged, &player,
                [&player](int ms) { TrackDelayStore::instance()->setAudioDelayMs(player.streamKey(), ms); });
        connect(menu, &player::PlayerActionMenu::subtitleDelayChanged, &player,
                [&player](int ms) { TrackDelayStore::instance()->setSubtitleDelayMs(player.streamKey(), ms); });
        connect(menu, &player::PlayerActionMenu::rateSelected, &player, &FakePlayer::setRate);
        PlaybackBadgeRow row;
        row.setPlayer(&player);
        // One click moves the audio delay by 50 ms and the subtitle delay by 500 ms, both from
        // zero, which gives "-50 ms" and "+0.5 s".
        QTest::mouseClick(testsupport::named<xui::StepperField>(menu, "ActionMenuAudioDelay")->minusButton(),
                          Qt::LeftButton);
        QTest::mouseClick(testsupport::named<xui::StepperField>(menu, "ActionMenuSubtitleDelay")->plusButton(),
                          Qt::LeftButton);
        QTest::mouseClick(menu->speedRows().at(1), Qt::LeftButton);
        QCOMPARE(shown(row),
                 QStringList({QStringLiteral("-50 ms"), QStringLiteral("+0.5 s"), QStringLiteral("0.75×")}));
        QCOMPARE(TrackDelayStore::instance()->audioDelayMs(kFilm), -50);
        // The menu opened again for the stream shows what is stored, silently.
        menu->setTrackDelays(TrackDelayStore::instance()->audioDelayMs(kFilm),
                             TrackDelayStore::instance()->subtitleDelayMs(kFilm));
        QCOMPARE(testsupport::named<xui::StepperField>(menu, "ActionMenuSubtitleDelay")->value(), 500);
    }

    void grabs()
    {
        // The row stands in the page beside the inline player, not over the picture.
        QWidget backdrop;
        backdrop.resize(420, 60);
        FakePlayer player;
        player.play(kFilm);
        player.setRate(1.5f);
        TrackDelayStore::instance()->setAudioDelayMs(kFilm, -150);
        TrackDelayStore::instance()->setSubtitleDelayMs(kFilm, 2500);
        // The backdrop owns the row. The player is declared after the backdrop and so dies before
        // the row, which relies on the row letting go of a destroyed player.
        auto *row = new PlaybackBadgeRow(&backdrop);
        row->setPlayer(&player);
        // Full width and centred vertically: a row 24 high would start at 18 in the backdrop's 60.
        row->setGeometry(0, (60 - row->height()) / 2, 420, row->height());
        backdrop.show();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&backdrop, QStringLiteral("badges"));
        QVERIFY(!shown(*row).contains(QString())); // all three
        QVERIFY(testsupport::badgesShown(grabs, &backdrop, row->findChildren<xui::Badge *>(), QPoint(1, 1)));
    }
};

// The widgets need the application object this macro creates. The moc file is included below
// because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(TestPlaybackBadgeRow)
#include "tst_playbackbadgerow.moc"
