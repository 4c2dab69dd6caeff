/*
 * Tests the badge pill and the rating badge based on it: colours per variant, size arithmetic,
 * icon tinting, rating texts and painting. Expected colours are read from the current theme rather
 * than written out, so a theme is applied before the first test, and the test that switches to
 * dark switches back itself. Pixel checks render a badge at its size hint onto a transparent
 * canvas and sample points away from the text. Rating sizes are compared with the plain badge's
 * own measuring, which ties the two classes to the same geometry.
 */
#include <cmath>
#include <limits>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

#include "support/badgechecks.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/badge.h"
#include "xui/ratingbadge.h"

using Colors = xui::Badge::Colors;

using testsupport::ink;

namespace {

using testsupport::c;

// The pill drawn on a transparent canvas.
QImage paintedBadge(xui::Badge &badge)
{
    // The badge stands in no layout, so it gets its preferred size by hand before the canvas is
    // made to match.
    badge.resize(badge.sizeHint());
    QImage image(badge.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, so the canvas stays transparent
    // outside the pill.
    badge.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestBadge : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    // The numbers double as indexes into the table in colours(), so a new variant needs its row in
    // both places, in the same position.
    void colours_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("neutral") << 0;
        QTest::newRow("accent solid") << 1;
        QTest::newRow("accent soft") << 2;
        QTest::newRow("success") << 3;
        QTest::newRow("warning") << 4;
        QTest::newRow("error") << 5;
        QTest::newRow("info") << 6;
        QTest::newRow("neutral filled") << 7;
        QTest::newRow("unknown") << 42;
    }
    void colours()
    {
        QFETCH(int, variant);
        const theme::Theme *t = theme::current();
        const theme::Accent a = t->accent(theme::currentScheme());
        QColor filledText = c(t->textPrimary);
        filledText.setAlphaF(0.85);
        // Each row holds background, border and foreground, in the order of the variant numbers.
        const QList<Colors> table = {
            {c(t->ghostHoverBg), c(t->border), c(t->textTertiary)},
            {c(a.base), c(a.base), c(t->textOnAccent)},
            {c(a.subtle), c(a.subtleHover), c(a.base)},
            {c(t->successBg), c(t->successBorder), c(t->successText)},
            {c(t->warningBg), c(t->warningBorder), c(t->warningText)},
            {c(t->errorBg), c(t->errorBorder), c(t->errorText)},
            {c(t->infoBg), c(t->infoBorder), c(t->infoText)},
            {c(t->neutralBadgeBg), QColor(Qt::transparent), filledText},
        };
        // An index past the end yields the first row: 42 is expected to look like Neutral, while 7
        // still finds the last row.
        const Colors expected = table.value(variant, table.first());
        const Colors got = xui::Badge::colorsFor(xui::Badge::Variant(variant));
        QCOMPARE(got.background, expected.background);
        QCOMPARE(got.border, expected.border);
        QCOMPARE(got.foreground, expected.foreground);
    }

    void measuring()
    {
        const QFont font = typography::captionStrong();
        const QFontMetricsF metrics(font);
        const double advance = metrics.horizontalAdvance(QStringLiteral("Live"));
        const double height = metrics.ascent() + metrics.descent();
        // The text gets 20 pixels of extra width and 8 of height. An icon adds 18 more to the
        // width and raises the content height to at least 14.
        QCOMPARE(xui::Badge::measure(QStringLiteral("Live"), font, false), QSizeF(advance + 20, height + 8));
        QCOMPARE(xui::Badge::measure(QStringLiteral("Live"), font, true), QSizeF(advance + 38, qMax(height, 14.0) + 8));
        // A font lower than the icon row: the icon decides the height.
        const QFont tiny = typography::tiny();
        // Guards the next check: only with a font lower than 14 does the icon decide, giving 14 +
        // 8 = 22.
        QVERIFY(QFontMetricsF(tiny).ascent() + QFontMetricsF(tiny).descent() < 14);
        QCOMPARE(xui::Badge::measure(QStringLiteral("x"), tiny, true).height(), 22.0);

        xui::Badge badge(QStringLiteral("Live"), xui::Badge::Info);
        const QSizeF plain = xui::Badge::measure(QStringLiteral("Live"), badge.font(), false);
        // measure() works in fractions, while the hint is rounded to whole pixels.
        QCOMPARE(badge.sizeHint(), QSize(qRound(plain.width()), qRound(plain.height())));
        QCOMPARE(badge.minimumSizeHint(), badge.sizeHint());
        badge.setIcon(QStringLiteral(":/icons/tv.svg"));
        // Setting an icon on an existing badge must widen its hint, or a layout would leave too
        // little room for the text.
        QCOMPARE(badge.sizeHint().width(),
                 qRound(xui::Badge::measure(QStringLiteral("Live"), badge.font(), true).width()));
        QCOMPARE(badge.font(), typography::captionStrong());
        // Maximum keeps a layout from stretching the pill beyond its hint, and as the minimum hint
        // equals the hint, it is not squeezed either.
        QCOMPARE(badge.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(badge.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    void variantChangesRepaintAndRecolour()
    {
        xui::Badge badge(QStringLiteral("Failed"), xui::Badge::Error);
        badge.setIcon(QStringLiteral(":/icons/circle-alert.svg"));
        const theme::Theme *t = theme::current();
        QCOMPARE(QColor(ink(badge.iconPixmap())).rgb(), c(t->errorText).rgb());
        QImage image = paintedBadge(badge);
        const int middle = image.height() / 2;
        // Six pixels from the right edge lies in the padding beyond the text, so the fill is seen;
        // the middle of row 0 lies on the border line.
        QVERIFY(testsupport::nearColour(QColor(image.pixel(image.width() - 6, middle)), c(t->errorBg)));
        QVERIFY(testsupport::nearColour(QColor(image.pixel(image.width() / 2, 0)), c(t->errorBorder)));

        badge.setVariant(xui::Badge::Success);
        QCOMPARE(QColor(ink(badge.iconPixmap())).rgb(), c(t->successText).rgb());
        // Painted again because the image is only a snapshot. The old middle still holds, since
        // the size comes from text, font and icon, not from the variant.
        image = paintedBadge(badge);
        QVERIFY(testsupport::nearColour(QColor(image.pixel(image.width() - 6, middle)), c(t->successBg)));

        badge.setIcon(QString());
        QVERIFY(badge.iconPixmap().isNull());
    }

    void iconFollowsTheTheme()
    {
        xui::Badge badge(QStringLiteral("Sync"), xui::Badge::Neutral);
        badge.setIcon(QStringLiteral(":/icons/refresh-cw.svg"));
        // No events are processed between the switch and the check, so the icon has to be right as
        // soon as applyTheme() has returned.
        theme::applyTheme(QStringLiteral("dark"));
        QCOMPARE(QColor(ink(badge.iconPixmap())).rgb(), c(theme::current()->textTertiary).rgb());
        // Checks the way back and also restores the light theme for the tests that follow, as this
        // class has no cleanup().
        theme::applyTheme(QStringLiteral("light"));
        QCOMPARE(QColor(ink(badge.iconPixmap())).rgb(), c(theme::current()->textTertiary).rgb());
    }

    void ratingTexts()
    {
        // One decimal, rounded: 7.26 gives 7.3, and a whole number keeps its ".0".
        QCOMPARE(xui::RatingBadge::ratingText(7.26), QStringLiteral("\u2605 7.3"));
        QCOMPARE(xui::RatingBadge::ratingText(8), QStringLiteral("\u2605 8.0"));
    }

    void ratings_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<double>("fallback");
        QTest::addColumn<QString>("shown");
        // A rating of 0 means there is none, so the fallback is shown; in the next row 8.4 wins
        // over a fallback of 6.0.
        QTest::newRow("fallback") << 0.0 << 7.26 << QStringLiteral("\u2605 7.3");
        QTest::newRow("own rating") << 8.4 << 6.0 << QStringLiteral("\u2605 8.4");
        QTest::newRow("none") << 0.0 << 0.0 << QString();
        // Every ordered comparison with NaN is false, so a test such as "greater than 0" turns it
        // down, whereas "not less than or equal to 0" would let it through.
        QTest::newRow("negative and NaN") << -1.0 << std::numeric_limits<double>::quiet_NaN() << QString();
    }
    void ratings()
    {
        QFETCH(double, rating);
        QFETCH(double, fallback);
        QFETCH(QString, shown);
        QWidget host;
        auto *badge = new xui::RatingBadge(&host);
        // isVisible() is true only if the parents are shown too, so the host is shown first. It
        // also owns the badge and deletes it at the end of the test.
        host.show();
        badge->setRating(rating, fallback);
        QCOMPARE(badge->isVisible(), !shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(badge->text(), shown);
    }

    void ratingPills()
    {
        const QFont font = typography::captionStrong();
        // An invalid size stands for "no rating", so a caller can tell it from a real pill.
        QCOMPARE(xui::RatingBadge::sizeFor(font, 0), QSizeF(-1, -1));
        QCOMPARE(xui::RatingBadge::sizeFor(font, 6.5),
                 xui::Badge::measure(xui::RatingBadge::ratingText(6.5), font, false));

        QImage canvas(80, 30, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            // The inner block ends the painter before the canvas is read.
            QPainter painter(&canvas);
            xui::RatingBadge::paintAt(&painter, QPointF(2, 2), 0);
        }
        // Without a rating nothing at all may be painted, so the canvas is compared whole with an
        // untouched one.
        QCOMPARE(canvas, [] {
            QImage empty(80, 30, QImage::Format_ARGB32);
            empty.fill(Qt::transparent);
            return empty;
        }());
        {
            QPainter painter(&canvas);
            xui::RatingBadge::paintAt(&painter, QPointF(2, 2), 7.9);
        }
        // The pill starts at (2, 2), so this point is 6 pixels in, within the padding left of the
        // text.
        QVERIFY(testsupport::nearColour(QColor(canvas.pixel(8, 12)), c(theme::current()->ratingBadgeBg)));

        // Its own colours, whatever the variant.
        xui::RatingBadge badge;
        badge.setVariant(xui::Badge::Error);
        badge.setRating(9.1, 0);
        const QImage image = paintedBadge(badge);
        QVERIFY(testsupport::nearColour(QColor(image.pixel(image.width() - 5, image.height() / 2)),
                                        c(theme::current()->ratingBadgeBg)));
    }

    void gallery()
    {
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        QList<xui::Badge *> badges;
        // Both arrays are indexed by the variant number and have to keep the same order and
        // length.
        const char *names[] = {"Neutral", "Accent", "Soft", "Added", "Warning", "Removed", "Info", "Filled"};
        const char *icons[] = {"tv", "star", "zap", "circle-check", "triangle-alert", "circle-x", "info", "film"};
        for (int variant = 0; variant <= 7; ++variant) {
            auto *badge = new xui::Badge(QLatin1String(names[variant]), xui::Badge::Variant(variant), &row);
            // Only even variants get an icon, so the picture shows pills with and without one.
            if (variant % 2 == 0)
                badge->setIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icons[variant])));
            layout->addWidget(badge);
            // The list merely refers to the badges; the row is their parent and deletes them.
            badges << badge;
        }
        // Appears in the saved picture but is not put in the list, because its colours belong to
        // no variant.
        auto *rating = new xui::RatingBadge(&row);
        rating->setRating(7.26, 0);
        layout->addWidget(rating);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&row, QStringLiteral("badges"));
        // Every variant whole, apart, in its own colours in both themes.
        QVERIFY(testsupport::badgesShown(grabs, &row, badges, QPoint(1, 1)));
    }
};

QTEST_MAIN(TestBadge)

#include "tst_badge.moc"
