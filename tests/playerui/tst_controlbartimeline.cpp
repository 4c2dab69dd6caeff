/*
 * Checks the time row of PlayerControlBar: how seconds become clock text, and how the two labels,
 * the seek bar and the go-live button follow the presentation number, where the data rows name 0
 * finite, 1 live and 2 dvr. Tests that look at the row build a bar, let Timeline find its widgets,
 * call the bar's setters or send mouse input, then read back texts, visibility and signals. The
 * presentation is set before the values because switching to 1 or 2 clears the labels, and
 * setDvrWindow has no effect outside 2. While the seek bar is held, value updates must leave the
 * display to the drag.
 */
#include <limits>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "playeruitest.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"

using player::PlayerControlBar;
using player::VlcSeekBar;

namespace {

// Converting a NaN or an infinity to an integer is undefined in C++, so formatTime has to catch
// both first; the rows below expect "00:00" for them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The timeline row's pieces, found by their place in the row's layout.
struct Timeline {
    // The widgets belong to the bar, so a Timeline must not outlive the bar it was built from.
    QLabel *elapsed = nullptr;
    VlcSeekBar *seekBar = nullptr;
    QLabel *duration = nullptr;
    QPushButton *goLive = nullptr;

    // The seek bar comes from its accessor and leads to the row's layout; places 0, 2 and 3 give
    // the rest. The layout must hold at least four items, since itemAt() returns null past the
    // end. A widget of another type leaves its pointer null, which theRowAsBuilt checks.
    explicit Timeline(PlayerControlBar &bar)
        : seekBar(bar.seekBar())
    {
        QLayout *row = seekBar->parentWidget()->layout();
        elapsed = qobject_cast<QLabel *>(row->itemAt(0)->widget());
        duration = qobject_cast<QLabel *>(row->itemAt(2)->widget());
        goLive = qobject_cast<QPushButton *>(row->itemAt(3)->widget());
    }
};

// The first x of the seek bar whose value lies `behind` seconds before its
// end, within half a second, with the handle shown as under the pointer.
int xBehindTheEnd(VlcSeekBar *bar, double behind)
{
    // Set before the first valueForX() call, so the lookup is made in the same state as the later
    // mouse event.
    bar->setHandleOpacity(1.0);
    // Scans from the right edge, so the rightmost match wins. With a duration of 600 and 10
    // behind, a value strictly between 589.5 and 590.5 matches. A pixel has to cover less than a
    // second or the scan could step over that range, which is why callers make the bar 1000 wide.
    for (int x = bar->width(); x >= 0; --x)
        if (qAbs(bar->duration() - bar->valueForX(x) - behind) < 0.5)
            return x;
    return -1;
}

} // namespace

class TestControlBarTimeline : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // QTest runs this once, but init() before each test function and again for each data row, so
    // the pointer is parked anew for each row too.
    void initTestCase() { playeruitest::darkAndInstant(); }
    void init() { playeruitest::parkPointer(); }

    void formatTime_data()
    {
        // The value is rounded to whole seconds before it is split: 3599.5 becomes 3600 and reads
        // "1:00:00", where splitting first would give 59 minutes and 60 seconds. Hours appear only
        // from 3600 on and are not padded; negative and non-finite input reads as zero.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "00:00";
        QTest::newRow("65") << 65.0 << "01:05";
        QTest::newRow("rounds down below a half") << 59.49 << "00:59";
        QTest::newRow("rounds up from a half") << 59.5 << "01:00";
        QTest::newRow("3599.4") << 3599.4 << "59:59";
        QTest::newRow("3599.5 is an hour") << 3599.5 << "1:00:00";
        QTest::newRow("hours unpadded") << 3725.0 << "1:02:05";
        QTest::newRow("ten hours") << 36000.0 << "10:00:00";
        QTest::newRow("a hundred hours") << 360000.0 << "100:00:00";
        QTest::newRow("negative") << -3.0 << "00:00";
        QTest::newRow("not a number") << kNaN << "00:00";
        QTest::newRow("infinite") << kInf << "00:00";
        QTest::newRow("minus infinite") << -kInf << "00:00";
    }
    void formatTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(PlayerControlBar::formatTime(seconds), text);
    }

    // 1e300 fits no integer type. Two colons show that the hours form is used, and the missing
    // minus that nothing wrapped to a negative number; the digits themselves are left open.
    void aHugeValueStillReadsAsAClock()
    {
        const QString text = PlayerControlBar::formatTime(1e300);
        QCOMPARE(text.count(QLatin1Char(':')), 2);
        QVERIFY(!text.contains(QLatin1Char('-')));
    }

    void theRowAsBuilt()
    {
        PlayerControlBar bar;
        Timeline row(bar);
        QVERIFY(row.elapsed && row.duration && row.goLive);
        QCOMPARE(row.elapsed->text(), QStringLiteral("00:00"));
        QCOMPARE(row.duration->text(), QStringLiteral("00:00"));
        QCOMPARE(row.elapsed->font().pixelSize(), typography::mono13().pixelSize());
        // Both labels reserve eight characters although they show five, so the seek bar between
        // them does not shift when the text grows to "10:00:00" or "-2:00:00".
        const int widest = QFontMetrics(typography::mono13()).horizontalAdvance(QStringLiteral("00:00:00"));
        QCOMPARE(row.elapsed->width(), widest);
        QCOMPARE(row.duration->width(), widest);
        QVERIFY(row.elapsed->alignment() & Qt::AlignRight);
        QVERIFY(row.elapsed->styleSheet().contains(QLatin1String(theme::current()->playerControlText)));
        QCOMPARE(row.seekBar->height(), 20);
        QVERIFY(!row.seekBar->isEnabled());
        // isHidden() is used because this bar is never shown: isVisible() would be false for each
        // child, while isHidden() tells whether the child itself was hidden.
        QVERIFY(row.goLive->isHidden());
        QCOMPARE(row.goLive->text(), QStringLiteral("Go Live"));
        QCOMPARE(row.goLive->height(), 20);
        QCOMPARE(row.goLive->focusPolicy(), Qt::NoFocus);
        QCOMPARE(row.goLive->cursor().shape(), Qt::PointingHandCursor);
        // Going through parseColor() and name() turns the theme's value into "#rrggbb", the
        // spelling searched for in the style sheet.
        const QString accent = theme::parseColor(theme::current()->accent(theme::currentScheme()).base).name();
        QVERIFY(row.goLive->styleSheet().contains(accent));
        // Half the button's height of 20, which makes its ends round.
        QVERIFY(row.goLive->styleSheet().contains(QStringLiteral("border-radius: 10px")));
    }

    void theFullscreenAppearanceEnlargesTheClock()
    {
        PlayerControlBar bar;
        Timeline row(bar);
        bar.setFullscreenAppearance(true);
        QCOMPARE(row.elapsed->font().pixelSize(), 14);
        QCOMPARE(row.duration->font().pixelSize(), 14);
        // The width has to be measured again with the larger font, or the longest clock text would
        // no longer fit.
        QCOMPARE(row.elapsed->width(), QFontMetrics(row.elapsed->font()).horizontalAdvance(QStringLiteral("00:00:00")));
        QCOMPARE(row.seekBar->height(), 22);
        bar.setFullscreenAppearance(false);
        QCOMPARE(row.elapsed->font().pixelSize(), 13);
    }

    void goLiveEmits()
    {
        PlayerControlBar bar;
        Timeline row(bar);
        QSignalSpy goLive(&bar, &PlayerControlBar::goLiveClicked);
        // The button is still hidden here; QTest sends the click to the widget itself, so the
        // go-live state need not be set up first.
        QTest::mouseClick(row.goLive, Qt::LeftButton);
        QCOMPARE(goLive.count(), 1);
    }

    void setSeekPresentation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("labels");
        QTest::newRow("finite keeps the labels") << 0 << false << "01:05";
        QTest::newRow("live") << 1 << true << "00:00";
        QTest::newRow("dvr") << 2 << false << "00:00";
    }
    void setSeekPresentation()
    {
        QFETCH(int, kind);
        QFETCH(bool, live);
        QFETCH(QString, labels);
        PlayerControlBar bar;
        Timeline row(bar);
        bar.setDuration(65);
        bar.setPosition(65);
        // Puts both widgets into the opposite of the expected state, so the checks prove that
        // setSeekPresentation() resets them. Duration and position are both 65, so one expected
        // text serves both labels.
        row.goLive->show();
        row.duration->hide();
        bar.setSeekPresentation(kind);
        QCOMPARE(bar.seekPresentation(), kind);
        QCOMPARE(row.seekBar->isLive(), live);
        QVERIFY(row.goLive->isHidden());
        QVERIFY(!row.duration->isHidden());
        QCOMPARE(row.elapsed->text(), labels);
        QCOMPARE(row.duration->text(), labels);
    }

    void finiteMediaShowsElapsedAndTotal()
    {
        PlayerControlBar bar;
        Timeline row(bar);
        QSignalSpy moved(&bar, &PlayerControlBar::seekMoved);
        bar.setSeekPresentation(0);
        bar.setDuration(5400);
        bar.setPosition(1234);
        QCOMPARE(row.duration->text(), QStringLiteral("1:30:00"));
        QCOMPARE(row.elapsed->text(), QStringLiteral("20:34"));
        QCOMPARE(row.seekBar->duration(), 5400.0);
        QCOMPARE(row.seekBar->position(), 1234.0);
        QVERIFY(row.seekBar->isEnabled());
        // Finite media has no "elapsed only" display.
        bar.showElapsed(99);
        QCOMPARE(row.elapsed->text(), QStringLiteral("20:34"));
        // Setting values from code must not look like a user's seek, or the player would be told
        // to seek by its own updates.
        QCOMPARE(moved.count(), 0);
    }

    void liveCountsTheTimeWatched()
    {
        PlayerControlBar bar;
        Timeline row(bar);
        bar.setSeekPresentation(1);
        // 754 s is 12 x 60 + 34, so "12:34"; the duration label keeps its zero text.
        bar.showElapsed(754);
        QCOMPARE(row.elapsed->text(), QStringLiteral("12:34"));
        QCOMPARE(row.duration->text(), QStringLiteral("00:00"));
    }

    void setDvrWindow_data()
    {
        QTest::addColumn<double>("behind");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("durationShown");
        QTest::addColumn<bool>("goLiveShown");
        // The switch lies at 5 s behind. Below it the left label shows the elapsed argument and
        // the duration label stays; from 5.0 on the left label shows the negative distance and the
        // go-live button replaces the duration. 4.9 and 5.0 sit on either side.
        QTest::newRow("at live") << 0.0 << 30.0 << "00:30" << true << false;
        QTest::newRow("4.9 s behind is live") << 4.9 << 125.0 << "02:05" << true << false;
        QTest::newRow("5 s behind") << 5.0 << 125.0 << "-00:05" << false << true;
        QTest::newRow("150 s behind") << 150.0 << 125.0 << "-02:30" << false << true;
        QTest::newRow("the whole window") << 7200.0 << 125.0 << "-2:00:00" << false << true;
    }
    void setDvrWindow()
    {
        QFETCH(double, behind);
        QFETCH(double, elapsed);
        QFETCH(QString, left);
        QFETCH(bool, durationShown);
        QFETCH(bool, goLiveShown);
        PlayerControlBar bar;
        Timeline row(bar);
        bar.setSeekPresentation(2);
        // A marker text, so the rows near live prove that setDvrWindow() writes "00:00" itself
        // instead of leaving the reset text in place.
        row.duration->setText(QStringLiteral("xx"));
        bar.setDvrWindow(7200, behind, elapsed);
        QCOMPARE(row.seekBar->duration(), 7200.0);
        // The bar runs from the window's start to live, so 150 s behind gives 7200 - 150 = 7050.
        QCOMPARE(row.seekBar->position(), 7200.0 - behind);
        QCOMPARE(row.elapsed->text(), left);
        QCOMPARE(!row.duration->isHidden(), durationShown);
        if (durationShown)
            QCOMPARE(row.duration->text(), QStringLiteral("00:00"));
        QCOMPARE(!row.goLive->isHidden(), goLiveShown);
    }

    void setDvrWindowOutsideTheDvrPresentationDoesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("finite") << 0;
        QTest::newRow("live") << 1;
    }
    void setDvrWindowOutsideTheDvrPresentationDoesNothing()
    {
        QFETCH(int, kind);
        PlayerControlBar bar;
        Timeline row(bar);
        bar.setSeekPresentation(kind);
        const QString before = row.elapsed->text();
        // In presentation 2 these numbers would show "-01:40", hide the duration and show the
        // button, so an ignored call is easy to tell apart.
        bar.setDvrWindow(7200, 100, 20);
        QCOMPARE(row.seekBar->duration(), 0.0);
        QCOMPARE(row.elapsed->text(), before);
        QVERIFY(row.goLive->isHidden());
        QVERIFY(!row.duration->isHidden());
    }

    void timeText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // In presentation 2 the argument is a place on the bar and the text its distance to the
        // end: 7200 - 7190 gives "-00:10". A distance of 4 s is below the 5 s limit and reads
        // "00:00".
        QTest::newRow("finite") << 0 << 65.0 << "01:05";
        QTest::newRow("live") << 1 << 65.0 << "01:05";
        QTest::newRow("dvr 10 s before live") << 2 << 7190.0 << "-00:10";
        QTest::newRow("dvr 5 s before live") << 2 << 7195.0 << "-00:05";
        QTest::newRow("dvr 4 s before live") << 2 << 7196.0 << "00:00";
        QTest::newRow("dvr at the window's start") << 2 << 0.0 << "-2:00:00";
    }
    void timeText()
    {
        QFETCH(int, kind);
        QFETCH(double, seconds);
        QFETCH(QString, text);
        PlayerControlBar bar;
        bar.setSeekPresentation(kind);
        // Ignored for kinds 0 and 1, so the three kinds can share one test body.
        bar.setDvrWindow(7200, 0, 0);
        QCOMPARE(bar.timeText(seconds), text);
    }

    void draggingTheDvrBarShowsTheDistanceToLive()
    {
        PlayerControlBar bar;
        bar.resize(1000, bar.height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        Timeline row(bar);
        QSignalSpy moved(&bar, &PlayerControlBar::seekMoved);
        QSignalSpy released(&bar, &PlayerControlBar::seekReleased);
        bar.setSeekPresentation(2);
        bar.setDvrWindow(600, 0, 40);

        // Looked up only now because the value under a pixel depends on the duration set just
        // above and on the width laid out when the window was shown.
        const int tenBehind = xBehindTheEnd(row.seekBar, 10);
        QVERIFY(tenBehind >= 0);
        QTest::mousePress(row.seekBar, Qt::LeftButton, {}, QPoint(tenBehind, 10));
        QCOMPARE(row.elapsed->text(), QStringLiteral("-00:10"));
        QCOMPARE(moved.count(), 1);
        // The signal carries the value on the bar, about 590 here, not the distance shown in the
        // label.
        QCOMPARE(moved.at(0).at(0).toDouble(), row.seekBar->valueForX(tenBehind));

        // The periodic tick leaves the label and the bar to the user's drag.
        bar.setDvrWindow(600, 0, 41);
        QCOMPARE(row.elapsed->text(), QStringLiteral("-00:10"));

        // Less than 5 s from the end the label reads "00:00", not the elapsed time that
        // setDvrWindow() would show there.
        const int fourBehind = xBehindTheEnd(row.seekBar, 4);
        QTest::mouseMove(row.seekBar, QPoint(fourBehind, 10));
        QCOMPARE(row.elapsed->text(), QStringLiteral("00:00"));
        QTest::mouseRelease(row.seekBar, Qt::LeftButton, {}, QPoint(fourBehind, 10));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toDouble(), row.seekBar->valueForX(fourBehind));
    }

    void positionUpdatesWaitForTheDrag()
    {
        PlayerControlBar bar;
        bar.resize(1000, bar.height());
        Timeline row(bar);
        bar.setDuration(600);
        bar.setPosition(100);
        QTest::mousePress(row.seekBar, Qt::LeftButton, {}, QPoint(row.seekBar->width() / 2, 10));
        const QString dragged = row.elapsed->text();
        bar.setPosition(101);
        QCOMPARE(row.elapsed->text(), dragged);
        // The bar still reports 100: neither the held-back 101 nor the dragged place has been
        // written to position().
        QCOMPARE(row.seekBar->position(), 100.0);
        // A change of presentation clears the label even during a drag, but showElapsed(5) is
        // still held back, or the label would read "00:05".
        bar.setSeekPresentation(1);
        bar.showElapsed(5);
        QCOMPARE(row.elapsed->text(), QStringLiteral("00:00"));
        QTest::mouseRelease(row.seekBar, Qt::LeftButton, {}, QPoint(row.seekBar->width() / 2, 10));
        // After the release updates pass again: 102 s reads "01:42", although the presentation is
        // still 1.
        bar.setPosition(102);
        QCOMPARE(row.elapsed->text(), QStringLiteral("01:42"));
    }

    void theTimelineTipReadsLikeTheLabel()
    {
        QWidget window;
        window.resize(1000, 400);
        auto *bar = new PlayerControlBar(&window);
        bar->setGeometry(0, 400 - bar->height(), 1000, bar->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->setSeekPresentation(2);
        bar->setDvrWindow(600, 0, 40);
        VlcSeekBar *seekBar = bar->seekBar();
        // 90 s before the end of the 600 s window, so the tip must give the distance "-01:30" and
        // not the place 510.
        const int x = xBehindTheEnd(seekBar, 90);
        QTest::mouseMove(seekBar, QPoint(x, 10));
        QCOMPARE(seekBar->hoverTipText(), QStringLiteral("-01:30"));
    }

    void resetTimeline()
    {
        PlayerControlBar bar;
        Timeline row(bar);
        bar.setSeekPresentation(2);
        // 100 s behind shows "-01:40" and the go-live button and hides the duration, so
        // resetTimeline() has something to undo in each of the checks below.
        bar.setDvrWindow(7200, 100, 20);
        bar.resetTimeline();
        QCOMPARE(row.elapsed->text(), QStringLiteral("00:00"));
        QCOMPARE(row.duration->text(), QStringLiteral("00:00"));
        QVERIFY(!row.duration->isHidden());
        QVERIFY(row.goLive->isHidden());
        QCOMPARE(row.seekBar->duration(), 0.0);
        QCOMPARE(row.seekBar->position(), 0.0);
        QVERIFY(!row.seekBar->isEnabled());
    }
};

QTEST_MAIN(TestControlBarTimeline)
#include "tst_controlbartimeline.moc"
