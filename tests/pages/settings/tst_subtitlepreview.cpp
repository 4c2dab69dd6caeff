// The subtitle preview: style values to the sample's pixel size, outline width
// and box colour, checked on the painted pixels; the backdrop of each theme; and
// a repaint on every theme and language change.

#include <QFontMetricsF>
#include <QTest>

#include "pages/settings/subtitlepreview.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

using xui::SubtitlePreview;

namespace {

constexpr int kWidth = 800;
const QColor kText(0, 255, 0);
const QColor kOutline(0, 0, 255);
const QColor kBox(255, 0, 0);

player::SubtitleStyle styleWith(int relFontSize, int outlineThickness, int backgroundOpacity)
{
    player::SubtitleStyle style;
    style.relFontSize = relFontSize;
    style.textColor = kText;
    style.outlineThickness = outlineThickness;
    style.outlineColor = kOutline;
    style.backgroundOpacity = backgroundOpacity;
    style.backgroundColor = kBox;
    return style;
}

// Whether some pixel is clearly of the colour's hue (its one strong channel leads
// the other two by far), as the edge of a thin stroke still is.
bool showsHue(const QImage &image, const QColor &pure)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            const int lead = pure == kText ? c.green() - qMax(c.red(), c.blue()) : c.blue() - qMax(c.red(), c.green());
            if (lead > 80)
                return true;
        }
    }
    return false;
}

QImage paint(const player::SubtitleStyle &style)
{
    SubtitlePreview preview;
    preview.resize(kWidth, preview.height());
    preview.setStyle(style);
    return testsupport::paintedAlone(preview);
}

} // namespace

class TstSubtitlePreview : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void init() { theme::applyTheme(QStringLiteral("light")); }

    void defaults();
    void styleToPixels_data();
    void styleToPixels();
    void blankFamilyUsesWidgetFont();
    void backdropFollowsTheme_data();
    void backdropFollowsTheme();
    void repaintsOnThemeAndLanguage();
    void grabs();
};

void TstSubtitlePreview::defaults()
{
    SubtitlePreview preview;
    QCOMPARE(preview.height(), 104);
    QCOMPARE(preview.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(preview.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    const player::SubtitleStyle style = preview.subtitleStyle();
    QCOMPARE(style.relFontSize, 16);
    QCOMPARE(style.textColor, QColor(Qt::white));
    QCOMPARE(SubtitlePreview::pixelSize(style.relFontSize), 23);
    QCOMPARE(SubtitlePreview::outlineWidth(style.outlineThickness, 23), 1.564);
    QVERIFY(!SubtitlePreview::boxColor(style).isValid());
    QCOMPARE(SubtitlePreview::sampleText(), QStringLiteral("This is a subtitle preview"));
}

// Each row paints green text, a blue outline and a red box, and the picture must
// show the outline exactly when it has a width, and the box with the row's alpha
// over exactly one line height of the row's pixel size, plus 4 px above and below.
void TstSubtitlePreview::styleToPixels_data()
{
    QTest::addColumn<int>("relFontSize");
    QTest::addColumn<int>("outline");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("outlineWidth"); // 0: none
    QTest::addColumn<int>("boxAlpha");        // 0: no box

    QTest::newRow("smaller, thin, light") << 20 << 2 << 80 << 18 << 1.0 << 80;
    QTest::newRow("small, none, medium") << 18 << 0 << 140 << 20 << 0.0 << 140;
    QTest::newRow("normal, normal, none") << 16 << 4 << 0 << 23 << 1.564 << 0;
    QTest::newRow("large, thick, strong") << 12 << 6 << 220 << 30 << 3.06 << 220;
    QTest::newRow("larger, normal, strong") << 8 << 4 << 220 << 45 << 3.06 << 220;
    QTest::newRow("size 1 is the largest") << 1 << 2 << 0 << 46 << 1.564 << 0;
    QTest::newRow("size 0 is the largest") << 0 << 0 << 0 << 46 << 0.0 << 0;
    QTest::newRow("negative size") << -3 << 0 << 0 << 46 << 0.0 << 0;
    QTest::newRow("7 limited to 46") << 7 << 0 << 0 << 46 << 0.0 << 0;
    QTest::newRow("100 raised to 13") << 100 << 6 << 0 << 13 << 1.326 << 0;
    QTest::newRow("opacity above 255") << 16 << 0 << 300 << 23 << 0.0 << 255;
}

void TstSubtitlePreview::styleToPixels()
{
    QFETCH(int, relFontSize);
    QFETCH(int, outline);
    QFETCH(int, opacity);
    QFETCH(int, pixels);
    QFETCH(double, outlineWidth);
    QFETCH(int, boxAlpha);

    const player::SubtitleStyle style = styleWith(relFontSize, outline, opacity);
    QCOMPARE(SubtitlePreview::pixelSize(relFontSize), pixels);
    if (outlineWidth > 0)
        QVERIFY(qAbs(SubtitlePreview::outlineWidth(outline, pixels) - outlineWidth) < 0.001);
    const QColor box = SubtitlePreview::boxColor(style);
    QCOMPARE(box.isValid() ? box.alpha() : 0, boxAlpha);
    if (boxAlpha > 0)
        QCOMPARE(box.rgb(), kBox.rgb());

    const QImage image = paint(style);
    QVERIFY(showsHue(image, kText));
    QCOMPARE(showsHue(image, kOutline), outline > 0);

    // The box: compared with the same line painted without one, just inside its
    // left edge, from top to bottom.
    player::SubtitleStyle bare = style;
    bare.backgroundOpacity = 0;
    const QImage plain = paint(bare);
    QFont font = SubtitlePreview().font();
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    const qreal x0 = 0.5 + (kWidth - 1) / 2.0 - metrics.horizontalAdvance(SubtitlePreview::sampleText()) / 2;
    const int column = int(x0 - 8);
    QVERIFY(column > 12);
    int boxRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor below(plain.pixel(column, y));
        const QColor seen(image.pixel(column, y));
        if (testsupport::nearColour(seen, below, 3))
            continue;
        ++boxRows;
        QColor expected = kBox;
        expected.setAlpha(boxAlpha);
        if (qAbs(y - image.height() / 2) < 4)
            QVERIFY2(testsupport::nearColour(seen, testsupport::over(below, expected), 6),
                     qPrintable(QStringLiteral("row %1: %2").arg(y).arg(seen.name())));
    }
    if (boxAlpha == 0)
        QCOMPARE(boxRows, 0);
    else
        QVERIFY2(qAbs(boxRows - (metrics.height() + 8)) <= 2,
                 qPrintable(QStringLiteral("%1 rows, line height %2").arg(boxRows).arg(metrics.height())));
}

void TstSubtitlePreview::blankFamilyUsesWidgetFont()
{
    player::SubtitleStyle spaces = styleWith(16, 4, 140);
    spaces.fontFamily = QStringLiteral("   ");
    QCOMPARE(paint(spaces), paint(styleWith(16, 4, 140)));
}

void TstSubtitlePreview::backdropFollowsTheme_data()
{
    QTest::addColumn<QString>("themeId");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

// Towards the bottom right corner the diagonal gradient reaches the window colour.
void TstSubtitlePreview::backdropFollowsTheme()
{
    QFETCH(QString, themeId);
    theme::applyTheme(themeId);
    const QImage image = paint(styleWith(16, 0, 0));
    const QColor window = QColor::fromString(QLatin1String(theme::current()->windowBg));
    QVERIFY(testsupport::nearColour(QColor(image.pixel(kWidth - 12, image.height() - 6)), window, 12));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the rounded corner stays clear
}

void TstSubtitlePreview::repaintsOnThemeAndLanguage()
{
    SubtitlePreview preview;
    preview.resize(kWidth, preview.height());
    testsupport::PaintCounter paints(&preview);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTRY_VERIFY(paints.count > 0);

    int before = paints.count;
    theme::applyTheme(QStringLiteral("dark"));
    QTRY_VERIFY(paints.count > before);

    before = paints.count;
    testsupport::MarkingTranslator translator("xui::SubtitlePreview");
    translator.install();
    QTRY_VERIFY(paints.count > before);
    QCOMPARE(SubtitlePreview::sampleText(), QStringLiteral("[This is a subtitle preview]"));

    before = paints.count;
    preview.setStyle(styleWith(8, 6, 220));
    QTRY_VERIFY(paints.count > before);
}

void TstSubtitlePreview::grabs()
{
    SubtitlePreview preview;
    preview.resize(560, preview.height());
    player::SubtitleStyle style;
    style.outlineThickness = 4;
    style.backgroundOpacity = 140;
    preview.setStyle(style);
    const testsupport::Grabs grabs = testsupport::saveGrabs(&preview, QStringLiteral("subtitle-preview"));

    // In each theme the sample sits whole in the middle of the preview: the pixels
    // that differ from the bare backdrop (the same preview without a sample) form
    // one centred block, clear of every edge.
    SubtitlePreview bare;
    bare.resize(preview.size());
    player::SubtitleStyle nothing;
    nothing.textColor = Qt::transparent;
    nothing.outlineThickness = 0;
    nothing.backgroundOpacity = 0;
    bare.setStyle(nothing);
    for (const auto &[themeId, image] :
         {std::pair(QStringLiteral("light"), grabs.light), std::pair(QStringLiteral("dark"), grabs.dark)}) {
        theme::applyTheme(themeId);
        QCoreApplication::processEvents(); // the theme reaches the widget's palette
        const QImage backdrop = bare.grab().toImage();
        QCOMPARE(backdrop.size(), image.size());
        QRect sample;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!testsupport::nearColour(QColor(image.pixel(x, y)), QColor(backdrop.pixel(x, y)), 24))
                    sample |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(sample.width() > image.width() / 4, qPrintable(themeId));
        QVERIFY2(sample.left() >= 8 && image.width() - 1 - sample.right() >= 8, qPrintable(themeId));
        QVERIFY2(sample.top() >= 4 && image.height() - 1 - sample.bottom() >= 4, qPrintable(themeId));
        QVERIFY2(qAbs(sample.left() - (image.width() - 1 - sample.right())) <= 3, qPrintable(themeId));
    }
    theme::applyTheme(QStringLiteral("light"));
}

QTEST_MAIN(TstSubtitlePreview)
#include "tst_subtitlepreview.moc"
