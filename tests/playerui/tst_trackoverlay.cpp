/*
 * Exercises the card that lists audio and subtitle tracks, first through single rows painted and
 * clicked on their own, then through a whole card placed inside a host window. Most card cases
 * build a Stage, hand it track lists, open a page and read back child widgets looked up by object
 * name. A page number (0 audio, 1 subtitles) and a tab index are separate values: they agree when
 * both kinds of track exist and differ when there are subtitles alone. Track lists can arrive
 * before or after opening, and several cases exist to pin down what changes at which moment.
 */
#include <algorithm>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "backdrop.h"
#include "cardgrabs.h"
#include "cardstest.h"
#include "playeruitest.h"
#include "i18n/languagenotifier.h"
#include "logger/logger.h"
#include "player/ui/cards/playertrackoverlay.h"
#include "player/ui/cards/trackrow.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"
#include "xui/tabbar.h"

using player::AudioTrack;
using player::PlayerTrackOverlay;
using player::SubtitleTrack;
using player::TrackRow;
using playeruitest::colour;
using testsupport::nearColour;
using Host = playeruitest::InputRecorder;

namespace {

// The argument order differs from the struct's: the selected flag comes before the second text
// here so that the common calls can leave the second text out. The return line puts them back in
// the struct's order.
AudioTrack audio(int id, const QString &name, bool selected = false, const QString &second = {})
{
    return AudioTrack{id, name, second, selected};
}

// Same order swap as audio(), for the subtitle struct.
SubtitleTrack subtitle(int id, const QString &name, bool selected = false, const QString &second = {})
{
    return SubtitleTrack{id, name, second, selected};
}

// The rows a list shows now, in order; rows on their way out are left out.
QList<TrackRow *> rowsOf(QWidget *list)
{
    // The sort further down reads y(), which means something only once the layout has placed the
    // rows, so settling has to come first.
    cardstest::settle();
    QList<TrackRow *> rows;
    const QList<TrackRow *> all = list->findChildren<TrackRow *>();
    for (TrackRow *row : all) {
        // isHidden() looks at the row's own state and not at its parents. Rows on the page behind,
        // or in a card that has not been opened, therefore still count, and several cases rely on
        // that.
        if (!row->isHidden())
            rows.append(row);
    }
    // findChildren() follows the object tree, which need not match the order on screen. Sorting by
    // y() makes at(0) the top row.
    std::sort(rows.begin(), rows.end(), [](TrackRow *a, TrackRow *b) { return a->y() < b->y(); });
    return rows;
}

// Goes through rowsOf(), so it settles and skips hidden rows too. The result holds display labels
// such as "ENG", not the raw names passed in.
QStringList labelsOf(QWidget *list)
{
    QStringList labels;
    const QList<TrackRow *> rows = rowsOf(list);
    for (TrackRow *row : rows)
        labels.append(row->label());
    return labels;
}

// A host window with one card in it. The host is declared before the card because the card's
// initialiser takes its address, and as the card's parent it also deletes the card, so nothing
// here frees the pointer.
struct Stage {
    Host host;
    PlayerTrackOverlay *card;

    explicit Stage(QSize size = QSize(1280, 720))
        : card(new PlayerTrackOverlay(&host))
    {
        host.resize(size);
        // Without tracking, Qt delivers mouse moves to a widget only while a button is held.
        host.setMouseTracking(true);
        host.show();
    }

    // Fits, centres and opens, in that order: the centring reads the card's size, so it must
    // follow fitToSize(). In the default 1280x720 host at scale 1.0 the card becomes 400x280 and
    // lands at (440, 220). The page passed in is a request, and the card may show the other one if
    // the requested kind has no tracks.
    void open(int page)
    {
        card->fitToSize(host.size());
        card->move((host.width() - card->width()) / 2, (host.height() - card->height()) / 2);
        card->open(page);
        cardstest::settle();
    }

    QTimer *idleTimer() const { return cardstest::timer(card, PlayerTrackOverlay::kIdleTimerName); }
};

} // namespace

// Qt Test runs each private slot as a case, once per row of its matching _data slot where there is
// one. initTestCase() runs once before them all, and init() before each case and each data row.
class TestTrackOverlay : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { cardstest::startCardTests(); }
    void init() { cardstest::freshCase(); }

    // ---- The row ----

    void aRow()
    {
        TrackRow row(4, true, QStringLiteral("ENG"), false, 1.0);
        QCOMPARE(row.cursor().shape(), Qt::PointingHandCursor);
        // A row must not take keyboard focus when clicked, so the focus stays where it was.
        QCOMPARE(row.focusPolicy(), Qt::NoFocus);
        QVERIFY(row.testAttribute(Qt::WA_Hover));
        QCOMPARE(row.minimumHeight(), 36);
        QCOMPARE(row.sizeHint(), QSize(300, 36));
        QCOMPARE(row.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(row.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // The height scales and is rounded: 36 * 1.1 = 39.6 gives 40. The hinted width stays at
        // 300 at both scales, as the expanding policy lets the layout decide the real width.
        TrackRow big(4, true, QStringLiteral("ENG"), false, 1.1);
        QCOMPARE(big.minimumHeight(), 40);
        QCOMPARE(big.sizeHint(), QSize(300, 40));
    }

    void aRowClicksOnAReleaseInside_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        QTest::newRow("inside") << QPoint(50, 10) << 1;
        QTest::newRow("outside") << QPoint(50, 60) << 0;
    }
    // Covers the press and release pair. The row is 36 high, so a release at y = 60 falls below
    // it: the pressed state must still clear, but no click may follow.
    void aRowClicksOnAReleaseInside()
    {
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        TrackRow row(7, false, QStringLiteral("FRE"), false, 1.0);
        row.resize(300, 36);
        QSignalSpy clicked(&row, &TrackRow::clicked);
        QSignalSpy activity(&row, &TrackRow::activity);
        QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(50, 10));
        QVERIFY(row.isPressed());
        // Activity is reported on the press already, before it is known whether a click will come
        // of it. The card's idle timer depends on this, see theIdleTimer().
        QCOMPARE(activity.count(), 1);
        QTest::mouseRelease(&row, Qt::LeftButton, {}, release);
        QVERIFY(!row.isPressed());
        QCOMPARE(clicked.count(), clicks);
        // On the outside row the spy is empty and first() would have nothing to return, hence the
        // guard.
        if (clicks)
            QCOMPARE(clicked.first(), QVariantList({7, false}));
        // Another button does nothing.
        QTest::mouseClick(&row, Qt::RightButton, {}, QPoint(50, 10));
        QCOMPARE(clicked.count(), clicks);
    }

    void aRowPaintsItsMark()
    {
        TrackRow row(1, true, QStringLiteral("ENGLISH"), true, 1.0);
        row.resize(300, 36);
        const QImage image = cardstest::paint(row);
        // The accent wash, a full accent check badge at the right end.
        const QColor wash = image.pixelColor(4, 18);
        QVERIFY(nearColour(QColor(wash.red(), wash.green(), wash.blue()), playeruitest::accent(), 30));
        QVERIFY(qAbs(wash.alpha() - 41) <= 2); // 0.16
        const QRect badge = row.badgeRect();
        // The badge is 18 wide and ends 10 short of the right edge, so it starts at 272. It is
        // centred vertically: (36 - 18) / 2 = 9.
        QCOMPARE(badge, QRect(300 - 10 - 18, 9, 18, 18));
        // Three pixels in from the left edge at mid height is badge background, clear of the check
        // mark.
        QVERIFY(nearColour(image.pixelColor(badge.left() + 3, badge.center().y()), playeruitest::accent()));
        // The thin check mark blends into the badge at this size: near white, not white.
        QVERIFY(testsupport::showsColour(image.copy(badge), colour(theme::current()->textOnAccent), 150));
        // The text gives way to the badge with a gap of 8 on both sides: 272 - 8 - 8 = 256 wide.
        // Once the row is deselected below, the text runs on to the right margin instead: 300 - 10
        // - 8 = 282.
        QCOMPARE(row.textRect(), QRect(8, 0, badge.left() - 8 - 8, 36));

        row.setSelected(false);
        QCOMPARE(cardstest::paint(row).pixelColor(4, 18).alpha(), 0);
        QCOMPARE(row.textRect(), QRect(8, 0, 300 - 10 - 8, 36));
    }

    // ---- Labels, pages and tabs ----

    void trackLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("label");
        QTest::newRow("name upper-cased and trimmed") << QStringLiteral("  eng ") << QString() << QStringLiteral("ENG");
        QTest::newRow("the second text without a name")
            << QStringLiteral("  ") << QStringLiteral(" Director's commentary ")
            << QStringLiteral("Director's commentary");
        QTest::newRow("neither: the position") << QString() << QString() << QStringLiteral("Track 3");
    }
    // Checks the fallback order for a label: trimmed, upper-cased name, then the trimmed second
    // text in its own case, then the position. A name of blanks counts as no name. The tested
    // track sits at index 2, which is why the position label reads 3, counting from one.
    void trackLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, second);
        QFETCH(QString, label);
        Stage stage;
        stage.card->setAudioTracks(
            {audio(1, QStringLiteral("deu")), audio(2, QStringLiteral("fra")), audio(3, name, false, second)});
        // value(2) yields an empty string if there are too few rows, so a missing row shows up as
        // a failed comparison and not as an out-of-range access.
        QCOMPARE(labelsOf(testsupport::named<QWidget>(stage.card, "TrackCardAudioList")).value(2), label);
    }

    void onlySubtitleTracks()
    {
        Stage stage;
        stage.card->setSubtitleTracks({subtitle(3, QStringLiteral("eng")), subtitle(4, QStringLiteral("deu"))});
        // Page 0 is asked for, but there is no audio, so the card turns to subtitles. The page is
        // then 1 while the single tab sits at index 0, so code that maps tabs to pages has to go
        // through pages().
        stage.open(0);
        QCOMPARE(stage.card->currentPage(), 1);
        QCOMPARE(testsupport::named<QStackedWidget>(stage.card, "TrackCardStack")->currentIndex(), 1);
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->tabs(),
                 QStringList{QStringLiteral("Subtitles")});
        QCOMPARE(stage.card->pages(), QList<int>{1});
        QVERIFY(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->isVisible());
    }

    // With both lists empty there is no better page to turn to, so the requested one is kept: 1
    // stays 1 and 0 stays 0. The tab bar hides and the page shows its "no tracks" label.
    void noTracksAtAll()
    {
        Stage stage;
        stage.open(1);
        QVERIFY(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->isHidden());
        QCOMPARE(stage.card->currentPage(), 1);
        stage.open(0);
        QCOMPARE(testsupport::named<QStackedWidget>(stage.card, "TrackCardStack")->currentIndex(), 0);
        QVERIFY(testsupport::named<QLabel>(stage.card, "TrackCardNoAudio")->isVisible());
        QCOMPARE(testsupport::named<QLabel>(stage.card, "TrackCardNoAudio")->text(), QStringLiteral("No audio tracks"));
        QCOMPARE(testsupport::named<QLabel>(stage.card, "TrackCardNoSubtitles")->text(),
                 QStringLiteral("No subtitles"));
        QVERIFY(rowsOf(testsupport::named<QWidget>(stage.card, "TrackCardAudioList")).isEmpty());
    }

    void bothKinds_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("tab");
        QTest::newRow("audio") << 0 << 0;
        QTest::newRow("subtitles") << 1 << 1;
    }
    void bothKinds()
    {
        QFETCH(int, asked);
        QFETCH(int, tab);
        Stage stage;
        stage.card->setAudioTracks({audio(1, QStringLiteral("eng"), true)});
        stage.card->setSubtitleTracks({subtitle(3, QStringLiteral("eng"))});
        stage.open(asked);
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->tabs(),
                 QStringList({QStringLiteral("Audio"), QStringLiteral("Subtitles")}));
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->currentIndex(), tab);
        QCOMPARE(testsupport::named<QStackedWidget>(stage.card, "TrackCardStack")->currentIndex(), asked);
        // A tab click turns the page.
        testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->setCurrentIndex(1 - tab, false);
        QCOMPARE(stage.card->currentPage(), 1 - asked);
        QCOMPARE(testsupport::named<QStackedWidget>(stage.card, "TrackCardStack")->currentIndex(), 1 - asked);
    }

    void theSubtitleListLeadsWithDisable()
    {
        Stage stage;
        stage.card->setSubtitleTracks({subtitle(3, QStringLiteral("eng")), subtitle(4, QStringLiteral("deu"))});
        stage.open(1);
        // These pointers are kept across the clicks below, and the card is expected to return the
        // very same rows: a choice updates rows in place and does not rebuild the list.
        const QList<TrackRow *> rows = rowsOf(testsupport::named<QWidget>(stage.card, "TrackCardSubtitleList"));
        QCOMPARE(labelsOf(testsupport::named<QWidget>(stage.card, "TrackCardSubtitleList")),
                 QStringList({QStringLiteral("Disable"), QStringLiteral("ENG"), QStringLiteral("DEU")}));
        // The leading row carries id -1, meaning no subtitle track. It is the selected one here
        // because neither track came with its flag set.
        QCOMPARE(rows.first()->trackId(), -1);
        QVERIFY(rows.first()->isSelected());
        QCOMPARE(stage.card->selectedSubtitleRow(), rows.first());

        QSignalSpy chosen(stage.card, &PlayerTrackOverlay::subtitleTrackSelected);
        const cardstest::PlayerLog log;
        // The extra row shifts the indexes by one: row 2 is track 1 of the list, the one with id
        // 4.
        QTest::mouseClick(rows.at(2), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        // takeFirst() empties the spy, so the next check reads the second click's signal and not
        // this one again.
        QCOMPARE(chosen.takeFirst().first().toInt(), 4);
        QVERIFY(rows.at(2)->isSelected());
        QVERIFY(!rows.first()->isSelected());
        QCOMPARE(stage.card->selectedSubtitleRow(), rows.at(2));
        QVERIFY(stage.card->subtitleTracks().at(1).selected);

        QTest::mouseClick(rows.first(), Qt::LeftButton);
        QCOMPARE(chosen.takeFirst().first().toInt(), -1);
        QVERIFY(!stage.card->subtitleTracks().at(0).selected);
        QVERIFY(!stage.card->subtitleTracks().at(1).selected);
        // The log holds the raw name, "deu", and not the label "DEU". For the disabling row the
        // language is empty.
        QCOMPARE(log.lines(1), QStringList({QStringLiteral("subtitle track selected id=4 lang=\"deu\""),
                                            QStringLiteral("subtitle track selected id=-1 lang=\"\"")}));
        // The card stays open after a choice.
        QVERIFY(stage.card->isVisible());
    }

    void choosingAnAudioTrack()
    {
        Stage stage;
        stage.card->setAudioTracks({audio(1, QStringLiteral(" eng "), true), audio(2, QStringLiteral("spa"))});
        stage.open(0);
        const QList<TrackRow *> rows = rowsOf(testsupport::named<QWidget>(stage.card, "TrackCardAudioList"));
        QCOMPARE(stage.card->selectedAudioRow(), rows.first());
        QSignalSpy chosen(stage.card, &PlayerTrackOverlay::audioTrackSelected);
        QSignalSpy subtitles(stage.card, &PlayerTrackOverlay::subtitleTrackSelected);
        const cardstest::PlayerLog log;
        QTest::mouseClick(rows.at(1), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toInt(), 2);
        // Both kinds of row share one class, so this guards against an audio choice being sent out
        // as a subtitle choice.
        QCOMPARE(subtitles.count(), 0);
        QVERIFY(!rows.first()->isSelected());
        QVERIFY(rows.at(1)->isSelected());
        QVERIFY(!stage.card->audioTracks().at(0).selected);
        QVERIFY(stage.card->audioTracks().at(1).selected);
        QCOMPARE(log.lines(1), QStringList{QStringLiteral("audio track selected id=2 lang=\"spa\"")});
        // The lists handed in later start from the player's flags again.
        stage.card->setAudioTracks({audio(1, QStringLiteral("eng"), true), audio(2, QStringLiteral("spa"))});
        // Track 2 was chosen by hand above, but the new list flags track 1, and the flag wins. The
        // row is compared by id because the pointers taken earlier belong to the previous list.
        QCOMPARE(stage.card->selectedAudioRow()->trackId(), 1);
    }

    // Rows are built as soon as a list is set, while the tabs stay empty until open() fills them.
    // A change to either moment would break one of the two checks before the open.
    void newListsWhileHiddenLeaveTheTabsToTheNextOpen()
    {
        Stage stage;
        stage.card->setAudioTracks({audio(1, QStringLiteral("eng"))});
        QCOMPARE(labelsOf(testsupport::named<QWidget>(stage.card, "TrackCardAudioList")),
                 QStringList{QStringLiteral("ENG")});
        QVERIFY(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->tabs().isEmpty());
        stage.open(0);
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->tabs(),
                 QStringList{QStringLiteral("Audio")});
    }

    void listsFollowWhileTheCardIsUp()
    {
        Stage stage;
        stage.card->setAudioTracks({audio(1, QStringLiteral("eng"), true)});
        stage.open(0);
        stage.card->setSubtitleTracks({subtitle(5, QStringLiteral("eng"))});
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->tabs(),
                 QStringList({QStringLiteral("Audio"), QStringLiteral("Subtitles")}));
        // A new kind of track adds a tab but must not pull the user off the page being viewed. The
        // page turns only further down, when the audio list it shows becomes empty.
        QCOMPARE(stage.card->currentPage(), 0);
        QCOMPARE(labelsOf(testsupport::named<QWidget>(stage.card, "TrackCardSubtitleList")),
                 QStringList({QStringLiteral("Disable"), QStringLiteral("ENG")}));
        // The audio list goes away under the user: the card turns to subtitles.
        stage.card->setAudioTracks({});
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->tabs(),
                 QStringList{QStringLiteral("Subtitles")});
        QCOMPARE(stage.card->currentPage(), 1);
        QCOMPARE(testsupport::named<QStackedWidget>(stage.card, "TrackCardStack")->currentIndex(), 1);
    }

    // ---- Size, scale and closing ----

    void fitToSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("listHeight");
        QTest::newRow("720p") << 1.0 << QSize(1280, 720) << QSize(400, 280) << 182;
        QTest::newRow("small") << 1.0 << QSize(800, 450) << QSize(300, 260) << 162;
        QTest::newRow("1080p") << 1.0 << QSize(1920, 1080) << QSize(400, 320) << 222;
        QTest::newRow("1080p fullscreen") << 1.1 << QSize(1920, 1080) << QSize(440, 352) << 244;
        QTest::newRow("tiny") << 1.0 << QSize(200, 150) << QSize(200, 150) << 88;
    }
    void fitToSize()
    {
        QFETCH(double, scale);
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QFETCH(int, listHeight);
        Host host;
        auto *card = new PlayerTrackOverlay(&host);
        card->setUiScale(scale);
        card->fitToSize(available);
        QCOMPARE(card->size(), size);
        // Equal minimum and maximum sizes make the card's size fixed, so a layout cannot stretch
        // or squeeze it.
        QCOMPARE(card->minimumSize(), size);
        QCOMPARE(card->maximumSize(), size);
        QCOMPARE(testsupport::named<QScrollArea>(card, "TrackCardAudioArea")->minimumHeight(), listHeight);
        QCOMPARE(testsupport::named<QScrollArea>(card, "TrackCardSubtitleArea")->minimumHeight(), listHeight);
        // A later, larger space lifts the earlier limits.
        card->fitToSize(QSize(1920, 1080));
        // Because the size is fixed, a second call has to lift the old limits before it can grow
        // the card. The tiny case shows it best, going from 200 wide to 400. 440 is 400 * 1.1.
        QCOMPARE(card->width(), card->uiScale() > 1 ? 440 : 400);
    }

    // The scale changes while the card is open and without another fitToSize(), so existing
    // children have to pick it up from setUiScale() alone. The rows are fetched after the change,
    // and the selection must still point at the current row.
    void theScaleReachesRowsTabsAndTitle()
    {
        Stage stage;
        stage.card->setAudioTracks({audio(1, QStringLiteral("eng"), true)});
        stage.open(0);
        stage.card->setUiScale(1.1);
        const QList<TrackRow *> rows = rowsOf(testsupport::named<QWidget>(stage.card, "TrackCardAudioList"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->scale(), 1.1);
        QCOMPARE(rows.first()->height(), 40);
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->tabHeight(), 40);
        QCOMPARE(testsupport::named<QLabel>(stage.card, "TrackCardTitle")->font().pixelSize(), 15);
        QCOMPARE(testsupport::named<xui::IconButton>(stage.card, "TrackCardClose")->size(), QSize(29, 29));
        QCOMPARE(stage.card->selectedAudioRow(), rows.first());
    }

    void theIdleTimer()
    {
        Stage stage;
        stage.card->setAudioTracks({audio(1, QStringLiteral("eng")), audio(2, QStringLiteral("deu"))});
        stage.open(0);
        QTimer *timer = stage.idleTimer();
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 10000);
        QVERIFY(timer->isActive());

        // Every kind of activity starts the ten seconds again.
        const QList<TrackRow *> rows = rowsOf(testsupport::named<QWidget>(stage.card, "TrackCardAudioList"));
        // The timer is stopped before each step, so finding it active again can only come from
        // that step. Without the stops, the run started by open() would make every check pass.
        timer->stop();
        QTest::mousePress(rows.first(), Qt::LeftButton);
        QVERIFY(timer->isActive());
        timer->stop();
        QTest::mouseRelease(rows.first(), Qt::LeftButton);
        QVERIFY(timer->isActive());
        timer->stop();
        cardstest::moveOver(stage.card, QPoint(5, 5));
        QVERIFY(timer->isActive());
        timer->stop();
        // Asking for the page already in front still counts as activity.
        stage.card->showPage(0);
        QVERIFY(timer->isActive());

        // Firing the timer by hand spares the ten-second wait. The card must hide and the timer
        // stay stopped.
        cardstest::fire(timer);
        QVERIFY(stage.card->isHidden());
        QVERIFY(!timer->isActive());
    }

    void theCardCloses_data() { cardstest::addClosingRows(); }
    // The data rows come from a helper shared by the card tests, which supplies the "how" column
    // read here. However the card is closed, its idle timer must stop too, or it would run on
    // behind a hidden card.
    void theCardCloses()
    {
        QFETCH(int, how);
        Stage stage;
        stage.card->setAudioTracks({audio(1, QStringLiteral("eng"))});
        stage.open(0);
        cardstest::closeCard(how, stage.card, testsupport::named<xui::IconButton>(stage.card, "TrackCardClose"),
                             &stage.host);
        QVERIFY(stage.card->isHidden());
        QVERIFY(!stage.idleTimer()->isActive());
    }

    void openScrollsToTheCurrentTrack()
    {
        // The small host leaves a list 162 high, while 30 tracks plus the disabling row need at
        // least 31 * 36 = 1116. Track 28 starts about 28 * 36 = 1008 down, far out of sight unless
        // open() scrolls to it.
        Stage stage(QSize(800, 450));
        QList<SubtitleTrack> tracks;
        for (int i = 1; i <= 30; ++i)
            tracks.append(subtitle(i, QStringLiteral("Language %1").arg(i), i == 28));
        stage.card->setSubtitleTracks(tracks);
        stage.open(1);
        QScrollBar *bar = testsupport::named<QScrollArea>(stage.card, "TrackCardSubtitleArea")->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QVERIFY(bar->value() > 0);
        TrackRow *row = stage.card->selectedSubtitleRow();
        QVERIFY(row);
        // Mapped into the viewport, y is negative for a row scrolled off the top. Together with
        // the bottom check this demands the whole row in view, not just a part of it.
        const QPoint top =
            row->mapTo(testsupport::named<QScrollArea>(stage.card, "TrackCardSubtitleArea")->viewport(), QPoint(0, 0));
        QVERIFY(top.y() >= 0);
        QVERIFY(top.y() + row->height()
                <= testsupport::named<QScrollArea>(stage.card, "TrackCardSubtitleArea")->viewport()->height());
    }

    void aNewLanguageReachesEveryText()
    {
        Stage stage;
        // The track has no name, so its label is the position text, the one kind of track label
        // that needs translating. A label taken from a name would not show whether the rows were
        // refreshed.
        stage.card->setAudioTracks({audio(1, QString())});
        stage.card->setSubtitleTracks({subtitle(2, QStringLiteral("eng"))});
        stage.open(1);
        cardstest::MarkingTranslator translator("player::PlayerTrackOverlay");
        QCoreApplication::installTranslator(&translator);
        // The texts are rebuilt on this signal, so it must be sent while the translator is
        // installed. The translator comes out again before the checks, which then read the texts
        // the widgets kept.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(testsupport::named<QLabel>(stage.card, "TrackCardTitle")->text(), QStringLiteral("[Tracks]"));
        QCOMPARE(testsupport::named<xui::TabBar>(stage.card, "TrackCardTabs")->tabs(),
                 QStringList({QStringLiteral("[Audio]"), QStringLiteral("[Subtitles]")}));
        QCOMPARE(labelsOf(testsupport::named<QWidget>(stage.card, "TrackCardAudioList")),
                 QStringList{QStringLiteral("[Track %1]").arg(1)});
        QCOMPARE(labelsOf(testsupport::named<QWidget>(stage.card, "TrackCardSubtitleList")).first(),
                 QStringLiteral("[Disable]"));
        QCOMPARE(testsupport::named<QLabel>(stage.card, "TrackCardNoSubtitles")->text(),
                 QStringLiteral("[No subtitles]"));
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(1280, 720);
        auto *card = new PlayerTrackOverlay(&backdrop);
        backdrop.show();
        card->setAudioTracks(
            {audio(1, QStringLiteral("Track 1 - [English]"), true), audio(2, QStringLiteral("Track 2 - [Deutsch]")),
             audio(3, QString(), false, QStringLiteral("Director's commentary")), audio(4, QString())});
        card->setSubtitleTracks({subtitle(5, QStringLiteral("English")), subtitle(6, QStringLiteral("Français")),
                                 subtitle(7, QStringLiteral("English (SDH) - a long description of the track"))});
        card->fitToSize(backdrop.size() - QSize(48, 48));
        card->move((backdrop.width() - card->width()) / 2, (backdrop.height() - card->height()) / 2);
        // Every grab: the texts whole and apart on the card's fill, the chosen
        // track (the first audio one, no subtitles) in the accent's wash.
        const auto readable = [&backdrop](PlayerTrackOverlay *shown, const QString &name) {
            const testsupport::Grabs grabs = testsupport::saveGrabs(&backdrop, name);
            if (!testsupport::textsReadable(&backdrop) || !cardgrabs::showsCardFill(grabs, &backdrop, shown))
                return false;
            const QList<TrackRow *> rows = shown->findChildren<TrackRow *>();
            // Both lists have a selected row at once, the first audio track and the disabling row.
            // isVisibleTo() leaves out the one on the page behind, whose mark cannot be in the
            // grab.
            const auto chosen = std::find_if(rows.cbegin(), rows.cend(), [&backdrop](TrackRow *row) {
                return row->isSelected() && row->isVisibleTo(&backdrop);
            });
            return chosen == rows.cend() || cardgrabs::showsRowMark(grabs, &backdrop, *chosen, true);
        };
        const auto chosenLabel = [card] {
            for (TrackRow *row : card->findChildren<TrackRow *>())
                if (row->isSelected() && row->isVisible())
                    return row->label();
            return QString();
        };
        card->open(0);
        cardstest::settle();
        // Lower-casing first keeps this check independent of the upper-casing that trackLabels()
        // covers.
        QCOMPARE(chosenLabel().toLower(), QStringLiteral("track 1 - [english]"));
        QVERIFY(readable(card, QStringLiteral("tracks-audio")));
        card->open(1);
        cardstest::settle();
        QVERIFY(!chosenLabel().isEmpty());
        QVERIFY(readable(card, QStringLiteral("tracks-subtitles")));

        // The scale has to be set before fitToSize(), which uses it for the card's size: 440x352
        // here, centred at (740, 364).
        card->setUiScale(1.1);
        backdrop.resize(1920, 1080);
        card->fitToSize(backdrop.size());
        card->move((backdrop.width() - card->width()) / 2, (backdrop.height() - card->height()) / 2);
        card->open(0);
        cardstest::settle();
        QVERIFY(readable(card, QStringLiteral("tracks-fullscreen")));

        auto *empty = new PlayerTrackOverlay(&backdrop);
        // The first card is hidden so that the grab shows the empty one alone.
        card->hide();
        backdrop.resize(800, 450);
        empty->fitToSize(backdrop.size());
        empty->move((backdrop.width() - empty->width()) / 2, (backdrop.height() - empty->height()) / 2);
        empty->open(0);
        cardstest::settle();
        // This searches the whole card, so it also shows that the disabling row is absent when
        // there are no subtitles to disable.
        QVERIFY(empty->findChildren<TrackRow *>().isEmpty());
        QVERIFY(readable(empty, QStringLiteral("tracks-none")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTrackOverlay)
#include "tst_trackoverlay.moc"
