/*
 * Checks a chip that writes a playback position as a time over a fill showing the share watched.
 * setProgress() updates the label and the target share at once, while the drawn share follows
 * through a 320 ms slide. The tests fetch that animation from the chip and set its clock directly
 * instead of waiting. Painting tests end the slide first, so that pixels are compared against a
 * settled fill, and the light theme is put back after each test.
 */
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/watchprogresschip.h"

using testsupport::nearColour;

namespace {

// Builds the translucent accents for the expected pixels; the colour is taken by value, so the
// caller's copy keeps its alpha.
QColor withAlphaF(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// Finds the slide by type alone, so it relies on the chip having a single QVariantAnimation among
// its children. A second one would make the result ambiguous.
QVariantAnimation *watchprogresschipSlideOf(xui::WatchProgressChip &chip)
{
    return chip.findChild<QVariantAnimation *>();
}

} // namespace

class TestWatchProgressChip : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void construction()
    {
        xui::WatchProgressChip chip;
        QVERIFY(chip.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(chip.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(chip.font(), typography::caption());
        QCOMPARE(chip.progress(), 0.0);
        QCOMPARE(chip.shownProgress(), 0.0);
        QVariantAnimation *slide = watchprogresschipSlideOf(chip);
        QCOMPARE(slide->duration(), 320);
        QCOMPARE(slide->easingCurve().type(), QEasingCurve::OutCubic);
        // Equal hints mean a layout that respects minimum sizes will not squeeze the chip below
        // the width of its label.
        QCOMPARE(chip.minimumSizeHint(), chip.sizeHint());
    }

    void labelsAndShares_data()
    {
        // Position and duration are in seconds. The label comes from the position alone, while the
        // share is position divided by duration, held between 0 and 1.
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("share");
        QTest::newRow("a fifth") << qint64(600) << qint64(3000) << QStringLiteral("00:10:00") << 0.2;
        // 4000 / 3000 is capped at a full share, yet the label still gives the true position: 4000
        // s is 1 h 6 min 40 s.
        QTest::newRow("past the end") << qint64(4000) << qint64(3000) << QStringLiteral("01:06:40") << 1.0;
        // A zero or negative duration gives a share of 0 instead of a division, and the label is
        // still written.
        QTest::newRow("no duration") << qint64(100) << qint64(0) << QStringLiteral("00:01:40") << 0.0;
        QTest::newRow("negative duration") << qint64(50) << qint64(-10) << QStringLiteral("00:00:50") << 0.0;
        // A negative position is held at zero in both the label and the share.
        QTest::newRow("negative position") << qint64(-5) << qint64(100) << QStringLiteral("00:00:00") << 0.0;
        QTest::newRow("half") << qint64(3661) << qint64(7322) << QStringLiteral("01:01:01") << 0.5;
        // 90061 s is 25 h 1 min 1 s: hours run on past 24 and do not wrap into days.
        QTest::newRow("a day and more") << qint64(90061) << qint64(180122) << QStringLiteral("25:01:01") << 0.5;
    }
    void labelsAndShares()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(QString, label);
        QFETCH(double, share);
        xui::WatchProgressChip chip;
        chip.setProgress(position, duration);
        QCOMPARE(chip.label(), label);
        // progress() is the target and is right immediately; shownProgress() is the value that
        // lags behind during the slide.
        QCOMPARE(chip.progress(), share);
        // No layout is involved here, so the chip must have resized itself when its label changed.
        QCOMPARE(chip.size(), chip.sizeHint());
        QCOMPARE(chip.sizeHint().width(), QFontMetrics(chip.font()).horizontalAdvance(label) + 36);
    }

    void theFillSlides()
    {
        xui::WatchProgressChip chip;
        chip.setProgress(600, 3000);
        QVariantAnimation *slide = watchprogresschipSlideOf(chip);
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        // The slide runs from the share drawn so far, 0 on a new chip, to the new target of 600 /
        // 3000 = 0.2.
        QCOMPARE(slide->startValue().toDouble(), 0.0);
        QCOMPARE(slide->endValue().toDouble(), 0.2);
        // Setting the time to the full duration ends the slide within this call, without the event
        // loop.
        slide->setCurrentTime(320);
        QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
        QCOMPARE(chip.shownProgress(), 0.2);

        // The same value again starts nothing.
        chip.setProgress(600, 3000);
        QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
        QCOMPARE(chip.shownProgress(), 0.2);
        // Neither does a position that gives the same share.
        chip.setProgress(601, 3005);
        QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
        // 601 / 3005 is again 0.2, so the fill stays put, but the label must still move on by one
        // second.
        QCOMPARE(chip.label(), QStringLiteral("00:10:01"));
    }

    void aNewValueRestartsFromWhatIsDrawn()
    {
        xui::WatchProgressChip chip;
        chip.setProgress(600, 3000);
        QVariantAnimation *slide = watchprogresschipSlideOf(chip);
        // Half of the 320 ms. Out-cubic gives 1 - 0.5³ = 0.875 there, so about 0.175 of the way to
        // a target of 0.2 is drawn.
        slide->setCurrentTime(160);
        const double drawn = chip.shownProgress();
        QVERIFY(drawn > 0.1 && drawn < 0.2); // out-cubic: past the middle at half time
        chip.setProgress(1500, 3000);
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        QCOMPARE(slide->currentTime(), 0);
        // Starting from the drawn value, not from the old target of 0.2, keeps the fill from
        // jumping when progress changes in mid-slide.
        QCOMPARE(slide->startValue().toDouble(), drawn);
        QCOMPARE(slide->endValue().toDouble(), 0.5);
        slide->setCurrentTime(320);
        QCOMPARE(chip.shownProgress(), 0.5);
    }

    void heightFollowsTheFont_data()
    {
        // The rows fit text height plus 8 with a floor of 20: 15 gives 23 and 18 gives 26, while
        // 11 would give 19 and is lifted to 20.
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("chipHeight");
        QTest::newRow("11") << 11 << 20;
        QTest::newRow("15") << 15 << 23;
        QTest::newRow("18") << 18 << 26;
    }
    void heightFollowsTheFont()
    {
        QFETCH(int, textHeight);
        QFETCH(int, chipHeight);
        // The interface font at the pixel size whose ascent and descent add up to textHeight.
        QFont font;
        // Pixel size and text height are not the same thing and their relation varies with the
        // installed font, so sizes are tried in turn and the first match is kept.
        for (int px = 4; px < 40; ++px) {
            const QFont candidate = typography::font(px, typography::Regular, typography::Ui);
            const QFontMetrics metrics(candidate);
            if (metrics.ascent() + metrics.descent() == textHeight) {
                font = candidate;
                break;
            }
        }
        const QFontMetrics metrics(font);
        // If nothing matched, font is still the default one. Measuring again decides whether the
        // row can run on this machine or has to be skipped.
        if (metrics.ascent() + metrics.descent() != textHeight)
            QSKIP("no interface font size gives that text height");
        xui::WatchProgressChip chip;
        chip.setFont(font);
        chip.setProgress(60, 120);
        QCOMPARE(chip.sizeHint().height(), chipHeight);
        QCOMPARE(chip.height(), chipHeight);
    }

    void paintsTheFillOutlineIconAndTime()
    {
        // An opaque, known backdrop lets the expected result of each translucent layer be worked
        // out with over().
        const QColor ground(128, 0, 128);
        xui::WatchProgressChip chip;
        chip.setProgress(600, 3000);
        watchprogresschipSlideOf(chip)->setCurrentTime(320);
        for (const char *id : {"light", "dark"}) {
            theme::applyTheme(QLatin1String(id));
            const QImage image = testsupport::paintedAlone(chip, ground);
            const int w = chip.width();
            const int y = chip.height() - 3; // below the text and the eye
            // The fill ends at 0.2 of the width, so 0.12 lies inside it and shows the accent at
            // 0.14 alpha. At 0.5, beyond the fill, the bare ground must show through unchanged.
            QVERIFY(nearColour(image.pixel(int(0.12 * w), y),
                               testsupport::over(ground, withAlphaF(testsupport::accentColour(), 0.14))));
            QCOMPARE(QColor(image.pixel(int(0.5 * w), y)), ground);
            // The middle of the top row is also beyond the fill, so only the outline colours it,
            // with the accent at 0.28 alpha.
            QVERIFY(nearColour(image.pixel(w / 2, 0),
                               testsupport::over(ground, withAlphaF(testsupport::accentColour(), 0.28)), 12));
            // The eye in the accent, 10 px in.
            QVERIFY(testsupport::showsColour(image.copy(10, 0, 12, chip.height()), testsupport::accentColour(), 40));
        }
        // The time in the primary text colour, in a font large enough for solid strokes.
        chip.setFont(typography::h1());
        // The share is the same as before, so no new slide starts and the fill stays settled.
        chip.setProgress(600, 3000);
        for (const char *id : {"light", "dark"}) {
            theme::applyTheme(QLatin1String(id));
            const QImage image = testsupport::paintedAlone(chip, ground);
            // The time is looked for from 26 px rightwards. The strip to its left belongs to the
            // eye, so the text colour must not turn up there.
            QVERIFY(testsupport::showsColour(image.copy(26, 0, chip.width() - 35, chip.height()),
                                             theme::parseColor(theme::current()->textPrimary)));
            QVERIFY(!testsupport::showsColour(image.copy(0, 0, 26, chip.height()),
                                              theme::parseColor(theme::current()->textPrimary)));
        }
    }

    void theAccentRepaints()
    {
        xui::WatchProgressChip chip;
        // A full share carries the fill to the right end, so the pixel sampled 14 px from that
        // edge lies within it.
        chip.setProgress(3000, 3000);
        watchprogresschipSlideOf(chip)->setCurrentTime(320);
        // Connected before the switch so that no signal is missed. The signal may arrive later
        // through the event loop, so the count is polled, and the chip is painted only once it has
        // come.
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        theme::applyScheme(theme::scheme::Green);
        QTRY_COMPARE(appearance.count(), 1);
        const QImage image = testsupport::paintedAlone(chip, Qt::black);
        QVERIFY(nearColour(image.pixel(chip.width() - 14, chip.height() - 3),
                           testsupport::over(Qt::black, withAlphaF(testsupport::accentColour(), 0.14))));
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(appearance.count(), 2);
    }

    void gallery()
    {
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        // Out of 3000 these give shares of 0, 0.2, 0.65 and 1.0, covering an empty, a partial and
        // a full fill.
        const qint64 positions[] = {0, 600, 1950, 3000};
        for (qint64 position : positions) {
            auto *chip = new xui::WatchProgressChip(&row);
            chip->setProgress(position, 3000);
            // Ends any slide that setProgress() has started; otherwise the grabs would catch the
            // fills near their starting point.
            watchprogresschipSlideOf(*chip)->setCurrentTime(320);
            layout->addWidget(chip);
        }
        const testsupport::Grabs grabs = testsupport::saveGrabs(&row, QStringLiteral("chips"));
        QCOMPARE(grabs.light.size(), grabs.dark.size());
    }
};

QTEST_MAIN(TestWatchProgressChip)

#include "tst_watchprogresschip.moc"
