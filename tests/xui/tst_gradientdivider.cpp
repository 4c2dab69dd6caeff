/*
 * Renders two thin divider widgets and checks how opaque they are at chosen points: the horizontal
 * one is solid over a wide middle part, the vertical one rises to a single peak. Rendering on a
 * clear canvas makes the alpha read back the divider's own. Further tests cover the fixed sizes,
 * mouse events reaching the widget below, and the colour after a theme switch. The theme is shared
 * by the process, so each test ends by applying the light one again.
 */
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/gradientdivider.h"
#include "xui/verticalgradientdivider.h"

namespace {

// Parsed anew on each call, so the result belongs to the theme applied at that moment.
QColor gradientdividerBorder()
{
    return theme::parseColor(theme::current()->border);
}

// The widget alone on a transparent canvas.
QImage gradientdividerPainted(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, without DrawWindowBackground; a painted background would make
    // every pixel opaque and hide the fade.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestGradientDivider : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void horizontalShape()
    {
        xui::GradientDivider divider;
        QCOMPARE(divider.minimumHeight(), 1);
        QCOMPARE(divider.maximumHeight(), 1);
        QVERIFY(divider.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // A plateau: clear at the ends, full over the middle 70 %.
    void horizontalFade_data()
    {
        // For a width of 200 the plateau is 140 pixels, from 30 to 170, with a fade of 30 on each
        // side. At x = 15 the alpha is about 15 / 30 of 255, near 128, and the range leaves room
        // for rounding. The points 32 and 167 lie just inside the plateau.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("minAlpha");
        QTest::addColumn<int>("maxAlpha");
        QTest::newRow("left end") << 0 << 0 << 10;
        QTest::newRow("half way into the fade") << 15 << 110 << 150;
        QTest::newRow("plateau start") << 32 << 250 << 255;
        QTest::newRow("middle") << 100 << 255 << 255;
        QTest::newRow("plateau end") << 167 << 250 << 255;
        QTest::newRow("right end") << 199 << 0 << 10;
    }
    void horizontalFade()
    {
        QFETCH(int, x);
        QFETCH(int, minAlpha);
        QFETCH(int, maxAlpha);
        xui::GradientDivider divider;
        // The x values in the table hold only for this width.
        divider.resize(200, 1);
        const QImage image = gradientdividerPainted(divider);
        const QColor pixel = image.pixelColor(x, 0);
        QVERIFY2(pixel.alpha() >= minAlpha && pixel.alpha() <= maxAlpha, qPrintable(QString::number(pixel.alpha())));
        // Colour is compared only where the line is opaque, since blending at a lower alpha can
        // round the channels.
        if (pixel.alpha() == 255)
            QCOMPARE(pixel.rgb(), gradientdividerBorder().rgb());
    }

    void verticalShape()
    {
        xui::VerticalGradientDivider divider;
        QCOMPARE(divider.sizeHint(), QSize(1, 320));
        QCOMPARE(divider.minimumWidth(), 1);
        QCOMPARE(divider.maximumWidth(), 1);
        // With both policies fixed, a layout neither stretches nor shrinks the line, so it keeps
        // its 320 pixels in a taller row.
        QCOMPARE(divider.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(divider.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QVERIFY(divider.testAttribute(Qt::WA_TransparentForMouseEvents));

        // Between two columns, centred vertically.
        QWidget host;
        auto *row = new QHBoxLayout(&host);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QWidget(&host), 1);
        auto *between = new xui::VerticalGradientDivider(&host);
        row->addWidget(between, 0, Qt::AlignVCenter);
        row->addWidget(new QWidget(&host), 1);
        host.resize(401, 500);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(between->size(), QSize(1, 320));
        // Half of the height left over: (500 - 320) / 2 = 90.
        QCOMPARE(between->y(), 90);
    }

    // A single peak in the middle.
    void verticalFade_data()
    {
        // The height is 320, so the peak lies between rows 159 and 160 and no single row has to
        // reach 255. At row 80 the alpha is about 80 / 160 of 255, near 128, and row 240 mirrors
        // it.
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("minAlpha");
        QTest::addColumn<int>("maxAlpha");
        QTest::newRow("top") << 0 << 0 << 5;
        QTest::newRow("quarter") << 80 << 120 << 136;
        QTest::newRow("middle") << 160 << 250 << 255;
        QTest::newRow("three quarters") << 240 << 120 << 136;
        QTest::newRow("bottom") << 319 << 0 << 5;
    }
    void verticalFade()
    {
        QFETCH(int, y);
        QFETCH(int, minAlpha);
        QFETCH(int, maxAlpha);
        xui::VerticalGradientDivider divider;
        divider.resize(divider.sizeHint());
        const QImage image = gradientdividerPainted(divider);
        const int alpha = image.pixelColor(0, y).alpha();
        QVERIFY2(alpha >= minAlpha && alpha <= maxAlpha, qPrintable(QString::number(alpha)));
    }

    void clicksPassThrough()
    {
        QWidget host;
        host.resize(200, 200);
        auto *button = new QPushButton(QStringLiteral("Below"), &host);
        button->setGeometry(0, 0, 200, 200);
        auto *line = new xui::GradientDivider(&host);
        line->setGeometry(0, 100, 200, 1);
        auto *column = new xui::VerticalGradientDivider(&host);
        column->setGeometry(100, 0, 1, 200);
        // Both lines are put on top of the button, so finding the button below them is not a
        // matter of stacking order.
        line->raise();
        column->raise();
        // childAt() skips widgets that are transparent for mouse events. The three points lie on
        // the horizontal line, on the vertical line and where they cross.
        QCOMPARE(host.childAt(50, 100), button);
        QCOMPARE(host.childAt(100, 50), button);
        QCOMPARE(host.childAt(100, 100), button);
    }

    // No owner action: the next paint after a switch uses the new border colour.
    void followsTheTheme_data()
    {
        QTest::addColumn<QString>("themeId");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("dracula") << QStringLiteral("dracula");
        QTest::newRow("light") << QStringLiteral("light");
    }
    void followsTheTheme()
    {
        QFETCH(QString, themeId);
        // A misspelt id in the table fails here and not later as a puzzling colour difference.
        QVERIFY(theme::findTheme(themeId));
        xui::GradientDivider line;
        line.resize(200, 1);
        xui::VerticalGradientDivider column;
        column.resize(column.sizeHint());
        // Both dividers exist before the switch, so a colour remembered from construction would
        // fail below. The sample points are in the middle, where the gradients are at or next to
        // full strength.
        theme::applyTheme(themeId);
        QCOMPARE(gradientdividerPainted(line).pixelColor(100, 0).rgb(), gradientdividerBorder().rgb());
        QCOMPARE(gradientdividerPainted(column).pixelColor(0, 160).rgb(), gradientdividerBorder().rgb());
    }

    void grabs()
    {
        QWidget page;
        page.resize(420, 220);
        auto *row = new QHBoxLayout(&page);
        row->setContentsMargins(20, 20, 20, 20);
        auto *left = new QVBoxLayout;
        left->setSpacing(20);
        for (int i = 0; i < 4; ++i)
            left->addWidget(new xui::GradientDivider(&page));
        // The inner layout was created without a parent; adding it here makes the row its owner.
        row->addLayout(left, 1);
        auto *column = new xui::VerticalGradientDivider(&page);
        // Replaces the default height of 320 so that the line fits the page: 220 - 2 x 20 = 180.
        column->setFixedHeight(180);
        row->addWidget(column, 0, Qt::AlignVCenter);
        row->addStretch(1);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("dividers"));
        // gradientdividerBorder() reads the current theme, so the theme must match the grab before
        // its colour is looked up. The same holds for the light grab below.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, gradientdividerBorder(), 3));
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(testsupport::showsColour(grabs.light, gradientdividerBorder(), 3));
    }
};

QTEST_MAIN(TestGradientDivider)

#include "tst_gradientdivider.moc"
