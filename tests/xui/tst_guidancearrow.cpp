/*
 * Checks an arrow with a text hint that points the user at a control: its layout, its tint, the
 * direction it points in, and that it lets the mouse through to what lies below. The drawing is
 * judged by counting opaque pixels per quarter and by its ink colour, which must match the muted
 * text colour of the current theme. Positions are read after the widget is shown, since its layout
 * has to run first. The last test saves the arrow together with a beacon and a button in both
 * themes.
 */
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/attentionbeacon.h"
#include "xui/guidancearrow.h"
#include "xui/text.h"

using testsupport::named;

namespace {

// Looked up on each call, so the expected colour follows a theme switch made inside a test.
QColor muted()
{
    return theme::parseColor(theme::current()->textMuted);
}

// Opaque pixels of the arrow in a quarter of the label.
int inkIn(const QImage &image, bool top, bool left)
{
    // Integer halves: an image 75 px wide gives quarters 37 px wide, and the last column, x 74,
    // belongs to neither side.
    const int w = image.width() / 2;
    const int h = image.height() / 2;
    const QRect quarter(left ? 0 : w, top ? 0 : h, w, h);
    int count = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, so both loops
    // include them.
    for (int y = quarter.top(); y <= quarter.bottom(); ++y)
        for (int x = quarter.left(); x <= quarter.right(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    return count;
}

} // namespace

class TestGuidanceArrow : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void build()
    {
        xui::GuidanceArrow arrow(QStringLiteral("Add your first playlist"));
        QVERIFY(arrow.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(arrow.testAttribute(Qt::WA_TranslucentBackground));
        xui::Text *hint = named<xui::Text>(&arrow, "GuidanceArrowText");
        QCOMPARE(hint->text(), QStringLiteral("Add your first playlist"));
        QCOMPARE(hint->role(), xui::Text::Subtitle);
        QCOMPARE(hint->tone(), xui::Text::Muted);
        QCOMPARE(hint->font(), typography::subtitle());
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(arrow.graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 0.55);
        QCOMPARE(named<QLabel>(&arrow, "GuidanceArrowArrow")->size(), QSize(75, 78));
        // A maximum equal to the size keeps the layout from stretching the label and moving the
        // drawing inside it.
        QCOMPARE(named<QLabel>(&arrow, "GuidanceArrowArrow")->maximumSize(), QSize(75, 78));

        arrow.setText(QStringLiteral("Then open it"));
        QCOMPARE(hint->text(), QStringLiteral("Then open it"));

        // The hint at the right; the arrow below it, 8 px in from the right edge.
        arrow.resize(320, arrow.sizeHint().height());
        arrow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&arrow));
        // right() is the last column inside a rectangle, so at a width of 320 the hint ends at 319
        // and the arrow at 311.
        QCOMPARE(hint->geometry().right(), arrow.width() - 1);
        QCOMPARE(named<QLabel>(&arrow, "GuidanceArrowArrow")->geometry().right(), arrow.width() - 1 - 8);
        // bottom() + 1 is the first row below the hint; the other 4 px are the gap before the
        // arrow.
        QCOMPARE(named<QLabel>(&arrow, "GuidanceArrowArrow")->y(), hint->geometry().bottom() + 1 + 4);
    }

    // The drawing's head is at its top right; mirrored it points down.
    void arrowPointsDown()
    {
        xui::GuidanceArrow arrow(QStringLiteral("Here"));
        const QPixmap pixmap = named<QLabel>(&arrow, "GuidanceArrowArrow")->pixmap();
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(75, 78));
        const QImage image = pixmap.toImage();
        // The right half holds the head: now in its bottom quarter.
        QVERIFY(inkIn(image, false, false) > 2 * inkIn(image, true, false));
        // Taken from the same pixmap, so the mirrored drawing is shown to be tinted as well.
        QCOMPARE(QColor(testsupport::ink(pixmap)).rgb(), muted().rgb());
    }

    void recolouredOnASwitch()
    {
        xui::GuidanceArrow arrow(QStringLiteral("Here"));
        // Light is already applied when the loop starts, so it comes last; that way each of the
        // three steps is a real change of theme.
        for (const char *id : {"dark", "gruvbox", "light"}) {
            theme::applyTheme(QLatin1String(id));
            QCOMPARE(QColor(testsupport::ink(named<QLabel>(&arrow, "GuidanceArrowArrow")->pixmap())).rgb(),
                     muted().rgb());
        }
    }

    void clicksPassThrough()
    {
        QWidget host;
        host.resize(400, 200);
        auto *button = new QPushButton(QStringLiteral("Add playlist"), &host);
        // The button fills the host, so whatever point is probed below has the button underneath
        // the arrow.
        button->setGeometry(0, 0, 400, 200);
        auto *arrow = new xui::GuidanceArrow(QStringLiteral("Start here"), &host);
        arrow->setGeometry(100, 20, 250, 120);
        arrow->raise();
        // childAt() considers visible children only, so the host has to be shown before it is
        // asked.
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QPoint onArrow = named<QLabel>(arrow, "GuidanceArrowArrow")->mapTo(&host, QPoint(30, 30));
        const QPoint onHint = named<xui::Text>(arrow, "GuidanceArrowText")->mapTo(&host, QPoint(5, 5));
        // childAt() passes over widgets that are transparent for mouse events, so it finds the
        // button although the arrow is raised above it. The labels inside the arrow must not catch
        // the point either.
        QCOMPARE(host.childAt(onArrow), button);
        QCOMPARE(host.childAt(onHint), button);
    }

    // The dashboard's first-run guidance: the beacon at the control, the hint above.
    void grabs()
    {
        QWidget page;
        page.resize(360, 260);
        auto *button = new QPushButton(QStringLiteral("Add playlist"), &page);
        button->setGeometry(230, 200, 110, 32);
        auto *beacon = new xui::AttentionBeacon(&page);
        // Works out to (229, 160): the button's centre (284, 215), less 55 px each way.
        beacon->move(button->geometry().center() - QPoint(55, 55));
        beacon->setPhase(0.15);
        // The beacon was created later and would cover the button, so the button is lifted above
        // it.
        button->raise();
        auto *arrow = new xui::GuidanceArrow(QStringLiteral("Add your first playlist here"), &page);
        arrow->setGeometry(20, 20, 300, arrow->sizeHint().height());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("first-run-guidance"));
        QVERIFY(!grabs.light.isNull());
        QCOMPARE(grabs.light.size(), grabs.dark.size());
    }
};

QTEST_MAIN(TestGuidanceArrow)

#include "tst_guidancearrow.moc"
