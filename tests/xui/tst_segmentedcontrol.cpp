/*
 * Drives xui::SegmentedControl with clicks, mouse moves, resizes and setter calls, then checks its
 * state, its signals and the pixels it paints. Most tests fill a control through makeTabs(), show
 * it with showAt(), which waits for the pill, and then read segment rectangles, the pill animation
 * and the now-playing timer. Colours are checked on an image rendered over transparency, so alpha
 * values can be compared directly. Theme, colour scheme, the instant-animation flag and the log
 * are shared by the whole process; cleanup() restores the theme and the flag after each test, and
 * log checks must allow for entries left by other tests.
 */
#include <cmath>
#include <numbers>

#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "logger/logger.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/segmentedcontrol.h"

using testsupport::named;

using Control = xui::SegmentedControl;

namespace {

using testsupport::c;

// Reads the theme and scheme at the time of the call, so a test that switches either one gets the
// new accent from its next call. An accent that must outlive a switch has to be stored first.
QColor segmentedcontrolAccent()
{
    return c(theme::current()->accent(theme::currentScheme()).base);
}

QStringList labels(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// One icon for each label in makeTabs(), in the same order. equalValuesActOnTheFirst() passes the
// list too, so it needs at least three entries.
const QStringList kTabIcons = {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/film.svg"),
                               QStringLiteral(":/icons/clapperboard.svg")};

// The catalogue browser's first three tabs.
void makeTabs(Control &control)
{
    control.setSegments(labels({"Live TV", "Movies", "Series"}),
                        {QStringLiteral("live"), QStringLiteral("vod"), QStringLiteral("series")}, kTabIcons);
}

// Shown at its width with the pill placed.
void showAt(Control &control, int width)
{
    // The height comes from the size hint, so the segments must be set before this call. Resizing
    // before show() means the first visible layout already has the wanted width.
    control.resize(width, control.sizeHint().height());
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    // The pill may be placed only after the window is exposed, so this waits for it; tests that
    // compare pillRect() straight afterwards depend on that.
    QTRY_VERIFY(control.isPillVisible());
}

// Renders with DrawChildren alone, which leaves out the window background. Pixels the control does
// not paint therefore keep alpha 0, and semi-transparent fills keep their own alpha. The image has
// the widget's logical size and a pixel ratio of 1, so segment coordinates can be used as pixel
// coordinates.
QImage segmentedcontrolPainted(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Whether any pixel of the area is near the colour.
bool shows(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 12)
{
    return testsupport::showsColour(image.copy(area), colour, tolerance);
}

// Where a segment's icon (or its bars) is painted.
QRect iconArea(const Control &control, int index)
{
    // Rebuilds the position from the font: a 14 px icon, a 6 px gap and the label, centred
    // together in the segment. With a 40 px label in a segment at x 2 that is 97 px wide, the
    // content is 60 px and the centre 50.5, so the icon starts at 20.5. The area starts at 20 and
    // is 15 px wide, which still covers the icon up to 34.5.
    const Control::Segment &segment = control.segments().at(index);
    const QFontMetricsF metrics(control.font());
    const double contentWidth = metrics.horizontalAdvance(segment.label) + 14 + 6;
    const double x = QRectF(segment.rect).center().x() - contentWidth / 2;
    return QRect(int(x), segment.rect.center().y() - 8, 15, 16);
}

// Counts entries whose whole text equals the message and whose category is "ui". The log is not
// emptied between tests, so a message that several tests can cause needs a count taken beforehand,
// as in nowPlayingBars().
int countMessages(const QString &message)
{
    int count = 0;
    for (const logger::Entry &entry : logger::entries())
        count += entry.message == message && entry.category == QLatin1String("ui");
    return count;
}

} // namespace

class TestSegmentedControl : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        // The logger must be running before countMessages() is used, and the light theme must be
        // set before the first control is built, because the tests compare against the current
        // theme's colours.
        logger::init();
        theme::applyTheme(QStringLiteral("light"));
    }
    // Runs after every test function and every data row, also after a failure, so a test that sets
    // the dark theme or instant animations cannot affect the next one. The colour scheme is not
    // reset here.
    void cleanup()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(false);
    }

    // Pins the state before setSegments() is called: the index is 0 although there is no segment,
    // the value is invalid, and the pill is hidden with a null rectangle. An explicitly empty list
    // gives index -1 instead, see noSegments().
    void construction()
    {
        Control control;
        QVERIFY(control.testAttribute(Qt::WA_Hover));
        QVERIFY(control.hasMouseTracking());
        QCOMPARE(control.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(control.font(), typography::bodyStrong());
        QCOMPARE(control.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(control.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(control.focusPolicy(), Qt::NoFocus);
        QCOMPARE(control.currentIndex(), 0);
        QVERIFY(!control.value().isValid());
        QVERIFY(!control.isPillVisible());
        QVERIFY(control.pillRect().isNull());
        QPropertyAnimation *pill = named<QPropertyAnimation>(&control, "SegmentedPillAnimation");
        QCOMPARE(pill->propertyName(), QByteArray("pillRect"));
        QCOMPARE(pill->duration(), 240);
        QCOMPARE(pill->easingCurve().type(), QEasingCurve::BezierSpline);
        // The glide starts quick and settles: most of the way at half time.
        QVERIFY(pill->easingCurve().valueForProgress(0.5) > 0.75);
        // At 33 ms a tick and 0.055 π a step, a full 2 π cycle of the bars takes about 36.4 ticks,
        // or 1.2 seconds.
        QCOMPARE(named<QTimer>(&control, "nowPlayingTimer")->interval(), 33);
        QVERIFY(!named<QTimer>(&control, "nowPlayingTimer")->isActive());
        QCOMPARE(control.hoverColor(), Control::parseRgba(QLatin1String(theme::current()->hoverOverlay)));
    }

    // Three labels with two values still give three segments; the third has an invalid value, and
    // without an icon list the icons stay null. The first segment becomes current without
    // valueChanged being emitted. Each anchor is a child of the control that lets mouse events
    // through, so it cannot swallow clicks on the segment below it.
    void missingValuesAreInvalid()
    {
        Control control;
        QSignalSpy changed(&control, &Control::valueChanged);
        control.setSegments(labels({"One", "Two", "Three"}), {1, 2});
        QCOMPARE(control.segments().size(), 3);
        QVERIFY(!control.segments().at(2).value.isValid());
        QCOMPARE(control.value(), QVariant(1));
        QCOMPARE(control.currentIndex(), 0);
        for (const Control::Segment &segment : control.segments()) {
            QVERIFY(segment.anchor);
            QCOMPARE(segment.anchor->parentWidget(), &control);
            QVERIFY(segment.anchor->testAttribute(Qt::WA_TransparentForMouseEvents));
            QVERIFY(segment.iconPath.isEmpty());
            QVERIFY(segment.icon.isNull());
            QCOMPARE(segment.iconOffset, 0);
        }
        QCOMPARE(changed.count(), 0);
    }

    // An empty list must not break painting, value lookup or the size hint: the width is 0, but
    // the height still comes from the font and padding. Looking up an invalid value returns no
    // anchor, and setValue() leaves the index at -1.
    void noSegments()
    {
        Control control;
        control.setSegments({}, {});
        QCOMPARE(control.currentIndex(), -1);
        QVERIFY(!control.value().isValid());
        QCOMPARE(control.sizeHint().width(), 0);
        QVERIFY(control.sizeHint().height() > 0);
        control.resize(200, control.sizeHint().height());
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCoreApplication::processEvents();
        QVERIFY(!control.isPillVisible());
        QVERIFY(!shows(segmentedcontrolPainted(control), control.rect(), segmentedcontrolAccent(), 40));
        control.setValue(1);
        QCOMPARE(control.currentIndex(), -1);
        QVERIFY(!control.segmentAnchor(QVariant()));
    }

    void replacingSegmentsDeletesAnchorsLater()
    {
        Control control;
        control.setSegments(labels({"A", "B"}), {1, 2});
        QPointer<QWidget> anchor = control.segmentAnchor(2);
        control.setSegments(labels({"C"}), {3});
        // The old anchor is out of the lookup at once but still exists, so code holding a pointer
        // to it stays valid until control returns to the event loop. QTRY_VERIFY below runs that
        // loop, which lets the deferred deletion happen.
        QVERIFY(anchor);
        QCOMPARE(control.segments().size(), 1);
        QVERIFY(!control.segmentAnchor(2));
        QTRY_VERIFY(!anchor);
    }

    // Equal widths whatever the labels: 2 px around and between the segments;
    // the remainder of the division goes to the right inset.
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("segmentWidth");
        QTest::addColumn<QList<int>>("lefts");
        // The space left for segments is the width less 2 px at each side and 2 px per gap: 300 -
        // 4 - 4 = 292, and 292 / 3 = 97 with 1 px over. The lefts then step by 97 + 2, giving 2,
        // 101 and 200.
        QTest::newRow("300 px, 3 segments") << 300 << 3 << 97 << QList<int>{2, 101, 200};
        QTest::newRow("300 px, 4 segments") << 300 << 4 << 72 << QList<int>{2, 76, 150, 224};
        QTest::newRow("one segment") << 200 << 1 << 196 << QList<int>{2};
        // The insets and gaps need 8 px and only 7 are there, so the segment width stops at 0
        // instead of going negative, while the lefts still advance by the 2 px gap.
        QTest::newRow("too narrow") << 7 << 3 << 0 << QList<int>{2, 4, 6};
    }
    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, segmentWidth);
        QFETCH(QList<int>, lefts);
        const QStringList names = labels({"Today", "Tomorrow is a longer label", "Sat", "Sunday"});
        Control control;
        // Four values are passed whatever the count. The expected widths hold only if the number
        // of labels, not of values, decides how many segments there are.
        control.setSegments(names.mid(0, count), {0, 1, 2, 3});
        const int height = control.sizeHint().height();
        control.resize(width, height);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCOMPARE(control.size(), QSize(width, height));
        for (int i = 0; i < count; ++i) {
            const Control::Segment &segment = control.segments().at(i);
            QCOMPARE(segment.rect, QRect(lefts.at(i), 2, segmentWidth, height - 4));
            QCOMPARE(segment.anchor->geometry(), segment.rect);
        }
        // The last segment starts at 200 and is 97 px wide, so right() is 296 and 3 px remain: the
        // 2 px inset plus the 1 px left over by the division.
        if (width == 300 && count == 3)
            QCOMPARE(width - control.segments().at(2).rect.right() - 1, 3);
    }

    void sizeHint()
    {
        Control control;
        control.setSegments(labels({"Live TV", "Movies", "A much longer label"}), {1, 2, 3});
        // The control measures its segments with a hidden button that carries the style sheet. It
        // is created once and returned again on later calls, so the text and icon set on it below
        // change the control's own probe.
        QPushButton *probe = control.ensureStyleProbe();
        QVERIFY(probe->isHidden());
        QVERIFY(probe->isCheckable());
        QVERIFY(probe->isFlat());
        QCOMPARE(probe->font(), typography::bodyStrong());
        QVERIFY(probe->styleSheet().contains(QStringLiteral("min-width: 96px")));
        QVERIFY(probe->styleSheet().contains(QStringLiteral("padding: 6px 20px")));
        QCOMPARE(control.ensureStyleProbe(), probe);

        int sum = 0;
        for (const Control::Segment &segment : control.segments()) {
            QVERIFY(segment.width >= 96);
            sum += segment.width;
        }
        // Short labels take the minimum; the long one needs more.
        QCOMPARE(control.segments().at(0).width, control.segments().at(1).width);
        QVERIFY(control.segments().at(2).width > control.segments().at(0).width);
        // Three segments have two gaps and two outer insets of 2 px each, 8 px in all on top of
        // the measured widths.
        QCOMPARE(control.sizeHint().width(), sum + 2 * 3 + 2);
        // The height is that of a one-line button without an icon, plus 2 px above and below. The
        // probe may still hold the last measured label, so it gets a known text and no icon before
        // the comparison.
        probe->setText(QStringLiteral("Ag"));
        probe->setIcon(QIcon());
        QCOMPARE(control.sizeHint().height(), probe->sizeHint().height() + 4);
        QCOMPARE(control.minimumSizeHint(), control.sizeHint());

        // An icon widens its segment; a path that renders nothing does not.
        Control withIcons;
        withIcons.setSegments(labels({"A much longer label", "A much longer label"}), {1, 2},
                              {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/no-such-icon.svg")});
        QVERIFY(withIcons.segments().at(0).width > control.segments().at(2).width);
        QCOMPARE(withIcons.segments().at(1).width, control.segments().at(2).width);
        QVERIFY(withIcons.segments().at(1).icon.isNull());
    }

    // Follows one selection through the click, the signal, the animation's end points and the
    // final pill position. The animation is moved with setCurrentTime() rather than by waiting, so
    // the intermediate positions do not depend on how fast the machine is.
    void clickingGlides()
    {
        Control control;
        makeTabs(control);
        showAt(control, 300);
        QCOMPARE(control.pillRect(), control.segments().at(0).rect);
        QSignalSpy changed(&control, &Control::valueChanged);

        // The current segment: nothing.
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segments().at(0).rect.center());
        QCOMPARE(changed.count(), 0);

        const QRect from = control.segments().at(0).rect;
        const QRect to = control.segments().at(2).rect;
        QTest::mouseClick(&control, Qt::LeftButton, {}, to.center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0), QVariant(QStringLiteral("series")));
        QCOMPARE(control.value(), QVariant(QStringLiteral("series")));
        QPropertyAnimation *pill = named<QPropertyAnimation>(&control, "SegmentedPillAnimation");
        QCOMPARE(pill->state(), QAbstractAnimation::Running);
        QCOMPARE(pill->startValue().toRect(), from);
        QCOMPARE(pill->endValue().toRect(), to);

        // The test moves the glide along.
        pill->setCurrentTime(120);
        QVERIFY(control.pillRect().x() > from.x());
        QVERIFY(control.pillRect().x() < to.x());
        // A second click mid-glide starts from where the pill is.
        const QRect midway = control.pillRect();
        // Starting from the old segment's rectangle instead of the current one would make the pill
        // jump back before it moves on.
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segments().at(1).rect.center());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(pill->startValue().toRect(), midway);
        // 240 ms is the full duration, so reaching it stops the animation and leaves the pill
        // exactly on its target.
        pill->setCurrentTime(240);
        QCOMPARE(pill->state(), QAbstractAnimation::Stopped);
        QCOMPARE(control.pillRect(), control.segments().at(1).rect);

        // Right clicks and the gaps between segments choose nothing.
        QTest::mouseClick(&control, Qt::RightButton, {}, to.center());
        // At 300 px the second segment covers x 101 to 197 and the third starts at 200, so this
        // click at x 199 falls in the 2 px gap. The second segment is current here, so a wrongly
        // accepted click would add a signal.
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(to.left() - 1, to.center().y()));
        QCOMPARE(changed.count(), 2);
    }

    // With the flag set, a click must put the pill on its target before mouseClick() returns,
    // without leaving the animation running.
    void instantGlide()
    {
        xui::setAnimationsInstant(true);
        Control control;
        makeTabs(control);
        showAt(control, 300);
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segments().at(1).rect.center());
        QCOMPARE(control.pillRect(), control.segments().at(1).rect);
        QCOMPARE(named<QPropertyAnimation>(&control, "SegmentedPillAnimation")->state(), QAbstractAnimation::Stopped);
    }

    // Every row starts from the first tab, so an expected index of 0 means that the selection was
    // left alone: an unknown or invalid value is ignored rather than clearing it.
    void setValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("unknown value") << QVariant(QStringLiteral("radio")) << 0;
        QTest::newRow("current value") << QVariant(QStringLiteral("live")) << 0;
        QTest::newRow("another value") << QVariant(QStringLiteral("series")) << 2;
        QTest::newRow("invalid value") << QVariant() << 0;
    }
    void setValue()
    {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        Control control;
        makeTabs(control);
        showAt(control, 300);
        QSignalSpy changed(&control, &Control::valueChanged);
        control.setValue(value);
        QCOMPARE(control.currentIndex(), expected);
        // The pill jumps at once.
        QCOMPARE(control.pillRect(), control.segments().at(expected).rect);
        QCOMPARE(named<QPropertyAnimation>(&control, "SegmentedPillAnimation")->state(), QAbstractAnimation::Stopped);
        // Only user clicks emit valueChanged; setting the value from code stays silent, so a
        // caller that syncs the control from a model does not trigger itself.
        QCOMPARE(changed.count(), 0);
    }

    void equalValuesActOnTheFirst()
    {
        Control control;
        control.setSegments(labels({"A", "B", "C"}), {1, 1, 2}, kTabIcons);
        // Selecting the third segment first makes the next call a real change, so index 0 shows
        // which of the two equal values the lookup finds.
        control.setValue(2);
        control.setValue(1);
        QCOMPARE(control.currentIndex(), 0);
        QCOMPARE(control.segmentAnchor(1), control.segments().at(0).anchor);
        control.setIconOffset(1, 3);
        QCOMPARE(control.segments().at(0).iconOffset, 3);
        QCOMPARE(control.segments().at(1).iconOffset, 0);
        control.setIconOffset(42, 5); // nothing matches
        QVERIFY(!control.segmentAnchor(42));
    }

    void resizeMovesThePill()
    {
        Control control;
        makeTabs(control);
        showAt(control, 300);
        control.setValue(QStringLiteral("vod"));
        control.resize(450, control.height());
        // 450 - 8 = 442 px shared by three segments gives 147 px each with 1 px over, so the
        // second starts at 2 + 147 + 2 = 151. The pill has to follow at once; gliding there would
        // leave it beside its segment during a resize.
        QCOMPARE(control.segments().at(1).rect, QRect(2 + 147 + 2, 2, 147, control.height() - 4));
        QCOMPARE(control.pillRect(), control.segments().at(1).rect);
    }

    void paintsThePill()
    {
        Control control;
        makeTabs(control);
        showAt(control, 300);
        const QImage image = segmentedcontrolPainted(control);
        const theme::Theme *t = theme::current();
        // The pill fill at its edge, away from the text.
        QColor fill = segmentedcontrolAccent();
        const QRect first = control.segments().at(0).rect;
        const QColor edge = image.pixelColor(first.left() + 16, first.center().y());
        // The fill is the accent at 0.8 opacity, which over transparency gives an alpha of 204.
        // QColor(edge.rgb()) then drops the alpha, so the next check compares the colour alone.
        QCOMPARE(edge.alpha(), qRound(0.8 * 255));
        QVERIFY(testsupport::nearColour(QColor(edge.rgb()), fill));
        // The active icon under the pill, the idle ones beside it.
        QVERIFY(shows(image, iconArea(control, 0), c(t->textOnAccent)));
        QVERIFY(shows(image, iconArea(control, 1), c(t->textTertiary)));
        QVERIFY(!shows(image, iconArea(control, 1), segmentedcontrolAccent(), 40));
        // Nothing outside the segments.
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
    }

    // Hovering is tracked by segment index, with -1 for a gap or after leaving. The wash is
    // painted straight onto transparency, so the pixel must equal hoverColor() including its
    // alpha.
    void hoverWash()
    {
        Control control;
        makeTabs(control);
        showAt(control, 300);
        const QRect second = control.segments().at(1).rect;
        QTest::mouseMove(&control, second.center());
        QTRY_COMPARE(control.hoverIndex(), 1);
        QImage image = segmentedcontrolPainted(control);
        QCOMPARE(image.pixelColor(second.left() + 16, second.center().y()), control.hoverColor());
        // Over a gap: no segment.
        QTest::mouseMove(&control, QPoint(second.left() - 1, second.center().y()));
        QTRY_COMPARE(control.hoverIndex(), -1);
        QTest::mouseMove(&control, second.center());
        QTRY_COMPARE(control.hoverIndex(), 1);
        // The event is sent directly and handled before sendEvent() returns, so the index can be
        // compared without waiting, unlike after the mouse moves.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&control, &leave);
        QCOMPARE(control.hoverIndex(), -1);
        image = segmentedcontrolPainted(control);
        QCOMPARE(image.pixelColor(second.left() + 16, second.center().y()).alpha(), 0);
        // The current segment gets no wash.
        QTest::mouseMove(&control, control.segments().at(0).rect.center());
        QTRY_COMPARE(control.hoverIndex(), 0);
        image = segmentedcontrolPainted(control);
        QVERIFY(testsupport::nearColour(
            QColor(image.pixelColor(control.segments().at(0).rect.left() + 16, second.center().y()).rgb()),
            segmentedcontrolAccent(), 3));
    }

    // While disabled, the control ignores moves and clicks, shows the arrow cursor and keeps its
    // selection; enabling it again must bring back the pointing hand.
    void disabled()
    {
        Control control;
        makeTabs(control);
        showAt(control, 300);
        control.setEnabled(false);
        QCOMPARE(control.cursor().shape(), Qt::ArrowCursor);
        QSignalSpy changed(&control, &Control::valueChanged);
        const QRect second = control.segments().at(1).rect;
        QTest::mouseMove(&control, second.center());
        QTest::mouseClick(&control, Qt::LeftButton, {}, second.center());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(control.currentIndex(), 0);
        QCOMPARE(control.hoverIndex(), -1);
        // Everything at 0.55 opacity.
        const QImage image = segmentedcontrolPainted(control);
        const QRect first = control.segments().at(0).rect;
        // The opacity multiplies the pill's own 0.8: 0.8 * 0.55 * 255 = 112.2, so the alpha is
        // 112.
        QCOMPARE(image.pixelColor(first.left() + 16, first.center().y()).alpha(), qRound(0.8 * 0.55 * 255));
        control.setEnabled(true);
        QCOMPARE(control.cursor().shape(), Qt::PointingHandCursor);
    }

    // The bars replace a tab's icon only while that tab is playing and not current, and the timer
    // runs only while bars are on screen. The test walks through each condition that starts or
    // stops it: selection, visibility and the playing flag.
    void nowPlayingBars()
    {
        Control control;
        makeTabs(control);
        showAt(control, 360);
        QTimer *timer = named<QTimer>(&control, "nowPlayingTimer");
        const QString marked = QStringLiteral("now-playing tab section=live playing=1");
        // grabs() also marks the live tab as playing, so the check is made against the count at
        // this point. Repeating the same call must add one entry, not two.
        const int before = countMessages(marked);

        // Marking the current tab: no timer, no bars.
        control.setNowPlaying(QStringLiteral("live"), true);
        control.setNowPlaying(QStringLiteral("live"), true);
        QCOMPARE(countMessages(marked), before + 1);
        QVERIFY(!timer->isActive());
        QVERIFY(shows(segmentedcontrolPainted(control), iconArea(control, 0), c(theme::current()->textOnAccent), 6));

        // The user moves on: the live tab shows the bars in the accent.
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.segments().at(1).rect.center());
        // Ends the glide at once, so that the pill no longer covers the live tab when the bars are
        // painted.
        named<QPropertyAnimation>(&control, "SegmentedPillAnimation")->setCurrentTime(240);
        QVERIFY(timer->isActive());
        const QImage bars = segmentedcontrolPainted(control);
        QVERIFY(shows(bars, iconArea(control, 0), segmentedcontrolAccent(), 40));
        QVERIFY(!shows(bars, iconArea(control, 0), c(theme::current()->textTertiary), 6));

        // Each tick moves the bars on by 0.055 π and wraps at 2 π.
        QMetaObject::invokeMethod(timer, "timeout");
        QCOMPARE(control.barsPhase(), 0.055 * std::numbers::pi);
        // One tick was sent above, so these make 37: 37 * 0.055 π = 2.035 π, which wraps to 0.035
        // π, about 0.11. Without the wrap the phase would be about 6.39.
        for (int i = 0; i < 36; ++i)
            QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(control.barsPhase() > 0 && control.barsPhase() < 0.2);
        QVERIFY(segmentedcontrolPainted(control) != bars);

        // Hidden, no ticks; shown again, they resume.
        control.hide();
        QVERIFY(!timer->isActive());
        control.show();
        QVERIFY(timer->isActive());

        // Back on the live tab its icon shows under the pill again.
        control.setValue(QStringLiteral("live"));
        QVERIFY(!timer->isActive());
        control.setValue(QStringLiteral("vod"));
        QVERIFY(timer->isActive());
        control.setNowPlaying(QStringLiteral("live"), false);
        QVERIFY(!timer->isActive());
        QCOMPARE(countMessages(QStringLiteral("now-playing tab section=live playing=0")), 1);

        // An empty key does nothing.
        control.setNowPlaying(QVariant(), true);
        control.setNowPlaying(QString(), true);
        QVERIFY(!timer->isActive());
        QCOMPARE(countMessages(QStringLiteral("now-playing tab section= playing=1")), 0);
    }

    // The bars take the place of an icon. A segment without one has no room reserved for them, so
    // marking it as playing must leave its label as it was.
    void nowPlayingWithoutIconShowsNoBars()
    {
        Control control;
        control.setSegments(labels({"Today", "Tomorrow"}), {QStringLiteral("d0"), QStringLiteral("d1")});
        showAt(control, 300);
        control.setNowPlaying(QStringLiteral("d1"), true);
        const QImage image = segmentedcontrolPainted(control);
        QVERIFY(!shows(image, control.segments().at(1).rect, segmentedcontrolAccent(), 40));
    }

    // Alpha is scaled by 255 and rounded: 0.04 gives 10.2 and so 10, 0.06 gives 15.3 and so 15,
    // and 0.5 gives 127.5 and so 128. Where the text holds several colours, the first one counts.
    void parseRgba_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("theme overlay") << QStringLiteral("rgba(0, 0, 0, 0.04)") << QColor(0, 0, 0, 10);
        QTest::newRow("no spaces") << QStringLiteral("rgba(255,255,255,0.06)") << QColor(255, 255, 255, 15);
        QTest::newRow("half rounds away from zero") << QStringLiteral("rgba(1,2,3,0.5)") << QColor(1, 2, 3, 128);
        QTest::newRow("inside other text")
            << QStringLiteral("x rgba(1, 2, 3, 1) rgba(9,9,9,0)") << QColor(1, 2, 3, 255);
        QTest::newRow("alpha above 1") << QStringLiteral("rgba(1,2,3,1.5)") << QColor();
        QTest::newRow("red above 255") << QStringLiteral("rgba(256,0,0,1)") << QColor();
        // A number that does not fit an int counts as 0 and the colour stays valid, whereas 256
        // above fits, is out of range and makes the whole colour invalid.
        QTest::newRow("too long for an int") << QStringLiteral("rgba(99999999999,0,0,1)") << QColor(0, 0, 0, 255);
        QTest::newRow("hex") << QStringLiteral("#ffffff") << QColor();
        QTest::newRow("upper case") << QStringLiteral("RGBA(1,2,3,1)") << QColor();
        QTest::newRow("negative") << QStringLiteral("rgba(-1,2,3,1)") << QColor();
        QTest::newRow("empty") << QString() << QColor();
    }
    void parseRgba()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        const QColor got = Control::parseRgba(text);
        // Validity is compared first, so a rejected text only has to give an invalid colour,
        // whatever its components are.
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got, expected);
    }

    // A switch re-measures, recolours both icon states and the wash, and keeps
    // the selection and the pill.
    void followsTheTheme()
    {
        Control control;
        makeTabs(control);
        showAt(control, 300);
        control.setValue(QStringLiteral("series"));
        const QRect pill = control.pillRect();
        theme::applyTheme(QStringLiteral("dark"));
        const theme::Theme *t = theme::current();
        QCOMPARE(control.currentIndex(), 2);
        // Segment rectangles depend on the control's size, not on the label widths, so measuring
        // again for the new theme must not move the pill while the size stays the same.
        QCOMPARE(control.pillRect(), pill);
        QVERIFY(control.isPillVisible());
        QCOMPARE(control.hoverColor(), Control::parseRgba(QLatin1String(t->hoverOverlay)));
        for (const Control::Segment &segment : control.segments()) {
            QVERIFY(testsupport::nearColour(testsupport::ink(segment.icon), c(t->textTertiary), 3));
            QVERIFY(testsupport::nearColour(testsupport::ink(segment.iconActive), c(t->textOnAccent), 3));
        }
        QVERIFY(control.ensureStyleProbe()->styleSheet().contains(QLatin1String(t->hoverOverlay)));
        const QImage image = segmentedcontrolPainted(control);
        QVERIFY(shows(image, iconArea(control, 0), c(t->textTertiary)));

        QSignalSpy switched(theme::notifier(), &theme::ThemeNotifier::schemeChanged);
        theme::applyScheme(theme::scheme::Green);
        // The wait allows for a notification that arrives after applyScheme() has returned; the
        // pixels are read only once it has come.
        QTRY_COMPARE(switched.count(), 1);
        const QRect last = control.segments().at(2).rect;
        QVERIFY(testsupport::nearColour(
            QColor(segmentedcontrolPainted(control).pixelColor(last.left() + 16, last.center().y()).rgb()),
            segmentedcontrolAccent()));
        // cleanup() does not touch the scheme, so the test itself leaves Coral set for those that
        // follow, and waits until the change has been announced.
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(switched.count(), 2);
    }

    // Puts three states on one page for the saved pictures: tabs with bars beside the pill, a
    // plain row of days and a disabled control. The page owns the controls and deletes them when
    // it goes out of scope.
    void grabs()
    {
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(14);
        auto *tabs = new Control(&page);
        makeTabs(*tabs);
        tabs->setValue(QStringLiteral("vod"));
        tabs->setNowPlaying(QStringLiteral("live"), true);
        column->addWidget(tabs);
        auto *days = new Control(&page);
        days->setSegments(labels({"Today", "Tomorrow", "Sat 14", "Sun 15"}), {0, 1, 2, 3});
        days->setValue(1);
        column->addWidget(days);
        auto *off = new Control(&page);
        off->setSegments(labels({"Auto", "Manual"}), {0, 1});
        off->setEnabled(false);
        column->addWidget(off);
        page.resize(460, page.sizeHint().height());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(tabs->isPillVisible() && days->isPillVisible());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("segmented-controls"));
        QVERIFY(testsupport::showsColour(grabs.light, segmentedcontrolAccent(), 40));
        // The accent is looked up in the current theme, so the theme must be dark before the dark
        // picture is checked.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, segmentedcontrolAccent(), 40));
    }
};

QTEST_MAIN(TestSegmentedControl)

#include "tst_segmentedcontrol.moc"
