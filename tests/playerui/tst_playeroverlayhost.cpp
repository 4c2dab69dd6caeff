// The overlay host on a plain widget, without a player: which overlay shows
// when several want to.

#include <QTest>
#include <QTimer>

#include "playeruitest.h"
#include "player/ui/cards/bufferingoverlay.h"
#include "player/ui/cards/castoverlay.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/cards/playeractionmenu.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/cards/playeridlelogo.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/playerposteroverlay.h"
#include "player/ui/cards/playertrackoverlay.h"
#include "player/ui/cards/resumeoverlay.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "player/ui/cards/trackrow.h"
#include "player/ui/cards/videosettingsoverlay.h"
#include "support/named.h"
#include "support/testenvironment.h"

using player::PlayerOverlayHost;

namespace {

// The cards over the middle of the video, by the name a table row gives.
QWidget *card(const PlayerOverlayHost &host, const QWidget *view, const QString &name)
{
    const QHash<QString, QWidget *> cards = {
        {QStringLiteral("error"), testsupport::named<player::PlayerErrorOverlay>(view, "PlayerErrorOverlay")},
        {QStringLiteral("resume"), host.resumeCard()},
        {QStringLiteral("ended"), testsupport::named<player::PlayerEndedOverlay>(view, "PlayerEndedOverlay")},
        {QStringLiteral("notice"), testsupport::named<player::PlayerNoticeOverlay>(view, "PlayerNoticeOverlay")},
        {QStringLiteral("tracks"), testsupport::named<player::PlayerTrackOverlay>(view, "PlayerTrackOverlay")},
        {QStringLiteral("stream info"), host.streamInfoCard()},
        {QStringLiteral("cast"), testsupport::named<player::CastOverlay>(view, "CastOverlay")},
        {QStringLiteral("video settings"), host.videoSettingsCard()},
        {QStringLiteral("episode picker"),
         testsupport::named<player::EpisodePickerOverlay>(view, "EpisodePickerOverlay")},
        {QStringLiteral("action menu"), host.actionMenu()},
    };
    return cards.value(name);
}

QStringList cardNames()
{
    return {QStringLiteral("error"),      QStringLiteral("resume"),         QStringLiteral("ended"),
            QStringLiteral("notice"),     QStringLiteral("tracks"),         QStringLiteral("stream info"),
            QStringLiteral("cast"),       QStringLiteral("video settings"), QStringLiteral("episode picker"),
            QStringLiteral("action menu")};
}

// A view with its video and a host with every optional overlay.
struct Rig {
    QWidget view;
    QWidget *video = new QWidget(&view);
    bool stalled = false;
    PlayerOverlayHost host;

    Rig()
        : host(everyOverlay(), &view, video)
    {
        view.resize(960, 540);
        video->setGeometry(view.rect());
        host.buildSpinner();
        host.buildBackdrops();
        host.buildActionMenu();
        host.buildCards();
        host.finishBuild();
        host.setStallProbe([this] { return stalled; });
        host.layoutBackdrops();
        host.layoutMessages();
        host.layoutCards();
        view.show();
    }

    static PlayerOverlayHost::Config everyOverlay()
    {
        PlayerOverlayHost::Config config;
        config.endedCard = true;
        config.episodePicker = true;
        return config;
    }
};

} // namespace

class TestPlayerOverlayHost : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { playeruitest::darkAndInstant(); }

    // A card over the video hides the turning spinner at once, not after the
    // spinner's hide delay, and the spinner comes back when the card goes
    // while the stream still waits.
    void spinnerGivesWayToEveryCard_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : cardNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void spinnerGivesWayToEveryCard()
    {
        QFETCH(QString, name);
        Rig rig;
        rig.stalled = true;
        rig.host.updateSpinner();
        QVERIFY(testsupport::named<player::BufferingOverlay>(&rig.view, "BufferingOverlay")->isVisible());

        QWidget *over = card(rig.host, &rig.view, name);
        over->show();
        QVERIFY(testsupport::named<player::BufferingOverlay>(&rig.view, "BufferingOverlay")->isHidden());
        QVERIFY(!testsupport::named<QTimer>(&rig.host, "bufferingDelayTimer")->isActive());
        rig.host.updateSpinner();
        QVERIFY(testsupport::named<player::BufferingOverlay>(&rig.view, "BufferingOverlay")->isHidden());

        over->hide();
        QVERIFY(testsupport::named<player::BufferingOverlay>(&rig.view, "BufferingOverlay")->isVisible());

        // Without a stall the spinner waits out its delay before it goes.
        rig.stalled = false;
        rig.host.updateSpinner();
        QVERIFY(testsupport::named<player::BufferingOverlay>(&rig.view, "BufferingOverlay")->isVisible());
        QVERIFY(testsupport::named<QTimer>(&rig.host, "bufferingDelayTimer")->isActive());
        rig.host.reevaluateSpinner();
        QVERIFY(testsupport::named<player::BufferingOverlay>(&rig.view, "BufferingOverlay")->isHidden());
    }

    // One card at a time: opening one closes every other, but the error card
    // stays, and the ended card shows over all of them.
    void oneCardAtATime_data()
    {
        QTest::addColumn<QString>("keep");
        for (const QString &name : cardNames()) {
            if (name != QStringLiteral("error"))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void oneCardAtATime()
    {
        QFETCH(QString, keep);
        Rig rig;
        for (const QString &name : cardNames())
            card(rig.host, &rig.view, name)->show();
        rig.host.closeAllExcept(card(rig.host, &rig.view, keep));
        for (const QString &name : cardNames()) {
            const bool stays = name == keep || name == QStringLiteral("error");
            QVERIFY2(card(rig.host, &rig.view, name)->isVisible() == stays, qPrintable(name));
        }
        QCOMPARE(rig.host.anyCardOpen(), keep != QStringLiteral("resume"));
        QVERIFY(rig.host.anyCardOrResumeOpen());

        rig.host.showEndedCard(true);
        QVERIFY(testsupport::named<player::PlayerEndedOverlay>(&rig.view, "PlayerEndedOverlay")->isVisible());
        for (const QString &name : cardNames()) {
            if (name != QStringLiteral("ended") && name != QStringLiteral("error"))
                QVERIFY2(card(rig.host, &rig.view, name)->isHidden(), qPrintable(name));
        }
        rig.host.showEndedCard(false);
        QVERIFY(testsupport::named<player::PlayerEndedOverlay>(&rig.view, "PlayerEndedOverlay")->isHidden());
    }

    // A card that closes itself after 10 s without use closes for good when
    // that time runs out while the player is out of sight (a tab switched, the
    // window minimised): it does not come back with the player, and it opens
    // anew with its full time afterwards.
    void aCardsTimeRunningOutOutOfSightClosesIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("timer");
        QTest::newRow("notice") << QStringLiteral("notice")
                                << QString::fromLatin1(player::PlayerNoticeOverlay::kHideTimerName);
        QTest::newRow("tracks") << QStringLiteral("tracks")
                                << QString::fromLatin1(player::PlayerTrackOverlay::kIdleTimerName);
        QTest::newRow("video settings") << QStringLiteral("video settings") << QStringLiteral("inactivityTimer");
        QTest::newRow("action menu") << QStringLiteral("action menu")
                                     << QString::fromLatin1(player::PlayerActionMenu::kInactivityTimerName);
    }
    void aCardsTimeRunningOutOutOfSightClosesIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, timer);
        Rig rig;
        QWidget *shown = card(rig.host, &rig.view, name);
        shown->show();
        auto *countdown = shown->findChild<QTimer *>(timer);
        QVERIFY(countdown);
        QVERIFY(countdown->isActive());
        QCOMPARE(countdown->interval(), 10000);

        rig.view.hide();
        QVERIFY(countdown->isActive());
        countdown->stop();
        QMetaObject::invokeMethod(countdown, "timeout");
        rig.view.show();
        QVERIFY(shown->isHidden());
        QVERIFY(!rig.host.anyCardOpen());

        shown->show();
        QVERIFY(shown->isVisible());
        QVERIFY(countdown->isActive());
    }

    // The idle logo shows only while the player idles with no poster set and
    // nothing cast; a poster set on a hidden page counts as shown.
    void idleLogo_data()
    {
        QTest::addColumn<bool>("idle");
        QTest::addColumn<bool>("casting");
        QTest::addColumn<bool>("poster");
        QTest::addColumn<bool>("pageHidden");
        QTest::addColumn<bool>("shown");
        QTest::newRow("idle") << true << false << false << false << true;
        QTest::newRow("playing") << false << false << false << false << false;
        QTest::newRow("casting") << true << true << false << false << false;
        QTest::newRow("poster") << true << false << true << false << false;
        QTest::newRow("poster on a hidden page") << true << false << true << true << false;
    }
    void idleLogo()
    {
        QFETCH(bool, idle);
        QFETCH(bool, casting);
        QFETCH(bool, poster);
        QFETCH(bool, pageHidden);
        QFETCH(bool, shown);
        Rig rig;
        if (pageHidden)
            rig.view.hide();
        testsupport::named<player::PlayerPosterOverlay>(&rig.view, "PlayerPosterOverlay")->setVisible(poster);
        QCOMPARE(rig.host.updateIdleLogo(idle, casting), shown);
        QCOMPARE(!testsupport::named<player::PlayerIdleLogo>(&rig.view, "PlayerIdleLogo")->isHidden(), shown);
    }
};

QTEST_MAIN(TestPlayerOverlayHost)
#include "tst_playeroverlayhost.moc"
