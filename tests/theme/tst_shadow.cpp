/*
 * Tests the shadow effect worn by cards, the functions that render shadows and rounded pictures,
 * and the cutting of text to a width or a number of lines. Effect tests build a Scene, change its
 * effect and grab the host widget, so the pixels show what was really painted. Shadow renderings
 * are mostly checked by comparing the alpha of two points, which holds without fixing the exact
 * blur. Text tests measure with the body font, so their widths are derived from its metrics or
 * kept far from any limit.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "theme/cachedshadow.h"
#include "theme/shadow.h"
#include "theme/typography.h"

namespace {

QPixmap solid(const QSize &size, const QColor &colour)
{
    QPixmap pixmap(size);
    // A new QPixmap has undefined pixels until it is filled.
    pixmap.fill(colour);
    return pixmap;
}

int shadowAlphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// Counts its paints, to see whether a change asked for one.
class CountingShadow : public shadow::CachedShadow {
public:
    using CachedShadow::CachedShadow;
    int paints = 0;

protected:
    // Counts each run of the effect, whether it comes from a screen update or from a grab.
    void draw(QPainter *painter) override
    {
        ++paints;
        CachedShadow::draw(painter);
    }
};

// A white scene with one green 40 x 40 card at (30, 30) wearing the effect.
struct Scene {
    // Owns everything else: the card is its child, and the card takes over the effect in
    // setGraphicsEffect().
    QWidget host;
    QWidget *card = nullptr;
    CountingShadow *effect = nullptr;

    Scene()
    {
        host.resize(100, 100);
        host.setAutoFillBackground(true);
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        host.setPalette(white);
        card = new QWidget(&host);
        card->setGeometry(30, 30, 40, 40);
        // A child widget doesn't paint its palette's background by default; without this there
        // would be no green to find at the centre.
        card->setAutoFillBackground(true);
        QPalette green;
        green.setColor(QPalette::Window, Qt::green);
        card->setPalette(green);
        effect = new CountingShadow(card);
        // The pixmaps cover the card and a margin of 10 on each side: 40 + 2 * 10 = 60. They span
        // 20 to 80 in the host, so margin() at x = 25 hits the shadow and not the card, which
        // starts at 30.
        effect->setPixmaps(solid(QSize(60, 60), Qt::red), solid(QSize(60, 60), Qt::blue), 10);
        card->setGraphicsEffect(effect);
    }

    // The colour in the shadow's margin, beside the card.
    QColor margin() { return QColor(host.grab().toImage().pixel(25, 50)); }
    QColor centre() { return QColor(host.grab().toImage().pixel(50, 50)); }
};

} // namespace

class TestShadow : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void crossFade_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("rest") << 0.0 << QColor(Qt::red);
        QTest::newRow("hover") << 1.0 << QColor(Qt::blue);
        // Red at half opacity over white, then blue at half over that.
        QTest::newRow("half") << 0.5 << QColor(128, 64, 191);
        QTest::newRow("beyond hover") << 1.5 << QColor(Qt::blue);
        QTest::newRow("before rest") << -0.2 << QColor(Qt::red);
    }
    void crossFade()
    {
        QFETCH(double, progress);
        QFETCH(QColor, expected);
        Scene scene;
        scene.effect->setHoverProgress(progress);
        // The value is kept as given, 1.5 and -0.2 included, though the painted colour is that of
        // the nearest end.
        QCOMPARE(scene.effect->hoverProgress(), progress);
        const QColor seen = scene.margin();
        // Half red turns white into about (255, 128, 128), and half blue over that gives (128, 64,
        // 191). Three steps per channel allow for rounding.
        QVERIFY2(qAbs(seen.red() - expected.red()) <= 3 && qAbs(seen.green() - expected.green()) <= 3
                     && qAbs(seen.blue() - expected.blue()) <= 3,
                 qPrintable(seen.name()));
        // The shadow lies beneath the card, so it must not tint it at any progress.
        QCOMPARE(scene.centre(), QColor(Qt::green));
    }

    void withoutPixmapsOnlyTheCardIsDrawn()
    {
        Scene scene;
        scene.effect->setPixmaps(QPixmap(), QPixmap(), 0);
        QCOMPARE(scene.margin(), QColor(Qt::white));
        QCOMPARE(scene.centre(), QColor(Qt::green));
        QCOMPARE(scene.effect->boundingRectFor(QRectF(1, 2, 30, 40)), QRectF(1, 2, 30, 40));
        // The margin widens the bounds even without pixmaps: 1 - 6 = -5, 2 - 6 = -4, 30 + 12 = 42
        // and 40 + 12 = 52.
        scene.effect->setPixmaps(QPixmap(), QPixmap(), 6);
        QCOMPARE(scene.effect->boundingRectFor(QRectF(1, 2, 30, 40)), QRectF(-5, -4, 42, 52));
    }

    void anUnchangedProgressPaintsNothing()
    {
        Scene scene;
        scene.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.host));
        // Paint now, so that no earlier update is still on its way.
        scene.host.repaint();
        // Shows that paints are counted at all; otherwise the comparison below would prove
        // nothing.
        QVERIFY(scene.effect->paints > 0);
        const int paints = scene.effect->paints;
        // A fresh effect already stands at 0.0, so this is no change.
        scene.effect->setHoverProgress(0.0);
        // Updates are delivered through the event loop. Without this call the count would stay the
        // same even if a paint had been asked for.
        QCoreApplication::processEvents();
        QCOMPARE(scene.effect->paints, paints);
        scene.effect->setHoverProgress(0.25);
        QTRY_VERIFY(scene.effect->paints > paints);
    }

    void boxShadowLaysTheBoxInsideItsMargin()
    {
        const QColor colour(0, 0, 0, 200);
        const QImage shadow = shadow::boxShadow(240, 280, 12, 10, 0, 32, colour).toImage();
        // The margin of 32 is added on both sides: 240 + 64 = 304 and 280 + 64 = 344. The box's
        // middle is thus at (152, 172).
        QCOMPARE(shadow.size(), QSize(304, 344));
        QVERIFY(qAbs(shadowAlphaAt(shadow, 152, 172) - 200) <= 2);
        QCOMPARE(shadowAlphaAt(shadow, 0, 0), 0);
        // The halo fades outward from the box's edge.
        const int atEdge = shadowAlphaAt(shadow, 32, 172);
        // The box starts at x = 32, so these two points lie 6 and 12 pixels outside it.
        const int outside = shadowAlphaAt(shadow, 26, 172);
        const int further = shadowAlphaAt(shadow, 20, 172);
        QVERIFY(atEdge > outside && outside > further);
        // The blur softens the edge itself too, so the full 200 is not reached there.
        QVERIFY(atEdge < 200);
    }

    void anOffsetMovesTheShapeDown()
    {
        const QImage still = shadow::boxShadow(40, 40, 0, 4, 0, 20, Qt::black).toImage();
        const QImage moved = shadow::boxShadow(40, 40, 0, 4, 10, 20, Qt::black).toImage();
        // With a margin of 20 the box spans y = 20 to 60, and 30 to 70 once moved by 10. The point
        // at 18 gets further from the box, while the one at 64 goes from outside to inside.
        QVERIFY(shadowAlphaAt(moved, 40, 18) < shadowAlphaAt(still, 40, 18));
        QVERIFY(shadowAlphaAt(moved, 40, 64) > shadowAlphaAt(still, 40, 64));
    }

    void aShapeLeftOfTheCanvasLeavesItsHalo()
    {
        // The shape spans x = -40 to -1 and ends just before the canvas, so any alpha found here
        // comes from its blur.
        const QImage edge = shadow::renderShadow(QSize(30, 100), QRect(-40, 0, 40, 100), 0, 12, 0, Qt::black).toImage();
        QCOMPARE(edge.size(), QSize(30, 100));
        QVERIFY(shadowAlphaAt(edge, 0, 50) > 0);
        QVERIFY(shadowAlphaAt(edge, 0, 50) > shadowAlphaAt(edge, 6, 50));
        QCOMPARE(shadowAlphaAt(edge, 29, 50), 0);
    }

    void roundedImages()
    {
        // Without a picture the result is still a transparent pixmap of full size, in device
        // pixels: 148 * 2 = 296 and 222 * 2 = 444.
        const QPixmap empty = shadow::roundedImage(QImage(), 148, 222, 12, 2.0);
        QCOMPARE(empty.size(), QSize(296, 444));
        QCOMPARE(empty.devicePixelRatio(), 2.0);
        QCOMPARE(shadowAlphaAt(empty.toImage(), 148, 222), 0);

        // Red, green and blue thirds: a tall target shows the green middle.
        QImage wide(300, 100, QImage::Format_RGB32);
        wide.fill(Qt::green);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                wide.setPixel(x, y, qRgb(255, 0, 0));
                wide.setPixel(x + 200, y, qRgb(0, 0, 255));
            }
        // The picture is scaled to cover the target and cropped around its middle. The height
        // already fits, so 50 columns remain from x = 125, all within the green third at 100 to
        // 199. Squeezing it instead would show red at x = 2.
        const QImage tall = shadow::roundedImage(wide, 50, 100, 10, 1.0).toImage();
        QCOMPARE(tall.size(), QSize(50, 100));
        QCOMPARE(QColor(tall.pixel(2, 50)), QColor(Qt::green));
        QCOMPARE(QColor(tall.pixel(47, 50)), QColor(Qt::green));
        QCOMPARE(shadowAlphaAt(tall, 0, 0), 0); // the rounded corner
        QCOMPARE(shadowAlphaAt(tall, 25, 50), 255);
    }

    // A row's text is cut to what a row can show before it is measured; what
    // shows stays the text's head (or tail, or both ends), the cut marked.
    void rowTextCutsHugeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<bool>("cut");
        const QString ellipsis(QChar(0x2026));
        const QString huge = QStringLiteral("Head") + QString(1000000, QLatin1Char('x')) + QStringLiteral("Tail");
        QTest::newRow("short, whole") << QStringLiteral("News HD") << int(Qt::ElideRight) << QStringLiteral("News HD")
                                      << QStringLiteral("News HD") << false;
        QTest::newRow("huge, right") << huge << int(Qt::ElideRight) << QStringLiteral("Headx") << ellipsis << true;
        QTest::newRow("huge, left") << huge << int(Qt::ElideLeft) << ellipsis << QStringLiteral("xTail") << true;
        QTest::newRow("huge, middle") << huge << int(Qt::ElideMiddle) << QStringLiteral("Headx")
                                      << QStringLiteral("xTail") << true;
        // Without eliding there is no mark; the text just stops within the run of x.
        QTest::newRow("huge, not elided")
            << huge << int(Qt::ElideNone) << QStringLiteral("Headx") << QStringLiteral("x") << true;
        // A cut that falls inside a character outside the basic plane drops it
        // whole rather than leave half of it.
        QString emoji = QStringLiteral("a");
        // The leading letter puts each high surrogate at an odd index, so a cut that keeps an even
        // number of code units would split a pair.
        for (int i = 0; i < 400000; ++i)
            emoji += QString::fromUcs4(U"\U0001F600", 1);
        QTest::newRow("surrogate pairs") << emoji << int(Qt::ElideRight)
                                         << QStringLiteral("a") + QString::fromUcs4(U"\U0001F600", 1) << ellipsis
                                         << true;
    }
    void rowTextCutsHugeTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        QFETCH(bool, cut);
        const QString row = shadow::rowText(text, Qt::TextElideMode(mode));
        QVERIFY(row.startsWith(head));
        QVERIFY(row.endsWith(tail));
        QCOMPARE(row.size() < text.size(), cut);
        // The limit counts UTF-16 code units, not visible characters.
        QVERIFY(row.size() <= 1024);
        // Each half of a surrogate pair must have its partner beside it, wherever the text was
        // cut.
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (row.at(i).isHighSurrogate())
                QVERIFY(i + 1 < row.size() && row.at(i + 1).isLowSurrogate());
            else if (row.at(i).isLowSurrogate())
                QVERIFY(i > 0 && row.at(i - 1).isHighSurrogate());
        }
        // Elided to a row's width it reads as the whole text elided there.
        const QFontMetrics metrics(typography::body());
        const auto elideMode = Qt::TextElideMode(mode);
        if (elideMode != Qt::ElideNone && !cut)
            QCOMPARE(shadow::elideRow(metrics, text, elideMode, 120), metrics.elidedText(text, elideMode, 120));
        // Measuring the huge text whole would be slow. Its first 200 code units are taken to be
        // more than 120 pixels can show, so they elide to the same result.
        if (elideMode == Qt::ElideRight && cut)
            QCOMPARE(shadow::elideRow(metrics, text, elideMode, 120),
                     metrics.elidedText(text.left(200), elideMode, 120));
    }

    void elidingByLines()
    {
        const QFont font = typography::body();
        const QFontMetrics metrics(font);
        // Wide enough for one of the five-letter words but not for two, so each line takes one
        // word.
        const int width = metrics.horizontalAdvance(QStringLiteral("wwwwww")) + 4;
        const QString five = QStringLiteral("alpha bravo delta gamma omega");

        const QString three = shadow::elideLines(five, font, width, 3);
        const QStringList lines = three.split(QLatin1Char('\n'));
        // The limit counts the lines kept whole; what remains is elided on one more line, which
        // makes 3 + 1 = 4.
        QCOMPARE(lines.size(), 4);
        // The space at a break stays at the end of its line.
        QCOMPARE(lines.mid(0, 3),
                 QStringList({QStringLiteral("alpha "), QStringLiteral("bravo "), QStringLiteral("delta ")}));
        QVERIFY(lines.at(3).endsWith(QChar(0x2026)));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("gam")));

        QCOMPARE(shadow::elideLines(QStringLiteral("alpha bravo"), font, width, 3), QStringLiteral("alpha \nbravo"));
        // A width or a line limit of zero means that the text comes back unchanged.
        QCOMPARE(shadow::elideLines(five, font, 0, 3), five);
        QCOMPARE(shadow::elideLines(five, font, width, 0), five);
        QCOMPARE(shadow::elideLines(QString(), font, width, 3), QString());
        // Five words take five lines, hence four breaks, and the largest int works as a limit that
        // is never reached.
        QCOMPARE(shadow::elideLines(five, font, width, INT_MAX).count(QLatin1Char('\n')), 4);
    }

    void cardGrabs()
    {
        QWidget host;
        host.resize(220, 160);
        auto *card = new QWidget(&host);
        card->setGeometry(40, 30, 140, 90);
        card->setAutoFillBackground(true);
        auto *effect = new shadow::CachedShadow(card);
        effect->setPixmaps(shadow::boxShadow(140, 90, 12, 14, 4, 24, QColor(0, 0, 0, 60)),
                           shadow::boxShadow(140, 90, 12, 18, 8, 24, QColor(0, 0, 0, 110)), 24);
        effect->setHoverProgress(0.5);
        card->setGraphicsEffect(effect);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&host, QStringLiteral("card-shadow"));
        QVERIFY(!grabs.light.isNull() && !grabs.dark.isNull());
        // The card ends at y = 120. The first point is 5 pixels below it in the shadow, the second
        // 35 below and past the margin of 24, so it shows the plain background.
        QVERIFY(QColor(grabs.light.pixel(110, 125)).lightness() < QColor(grabs.light.pixel(110, 155)).lightness());
    }
};

QTEST_MAIN(TestShadow)

#include "tst_shadow.moc"
