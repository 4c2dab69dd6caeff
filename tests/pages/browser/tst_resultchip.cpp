// The result chip: its picture (placeholder, logo in a circle, poster with
// rounded corners) from a local picture server, its texts, its action mark and
// the clicks on body and mark.

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "imagecache/service.h"
#include "pages/browser/resultchip.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/pictures.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/widgetpixels.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/text.h"

using testsupport::nearColour;
using xui::ResultChip;

namespace {

// The one colour of all served pictures, so a single pixel tells whether a picture was drawn at
// that place.
const QColor kRed(220, 30, 30);

// Builds a row in which only type, name, category and icon vary. The ids are fixed, so two chips
// made from it differ only through what they show. Without an icon address a chip stays on its
// placeholder.
storage::ContentRow resultchipRowOf(const QString &type, const QString &name, const QString &category = QString(),
                                    const QString &icon = QString())
{
    storage::ContentRow row;
    row.id = 1;
    row.type = type;
    row.xtreamId = 7;
    row.name = name;
    row.categoryName = category;
    row.iconUrl = icon;
    return row;
}

// Reads the picture through the label. Asking for the label has an effect: from then on the chip
// shows its content through its labels and no longer paints it itself, so tests of its own
// painting must not call this first.
QImage pictureOf(const ResultChip &chip)
{
    return chip.posterLabel()->pixmap().toImage();
}

// The colour at a logical point of the chip's 48 x 48 picture.
QColor pictureAt(const ResultChip &chip, QPointF point)
{
    // The image has device pixels. At a ratio of 2 the logical point (24, 13.5) is pixel (48, 27);
    // fractions are dropped, and the point has to lie on the picture.
    const QImage image = pictureOf(chip);
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(point.x() * ratio), int(point.y() * ratio)));
}

// A label without the property gives an invalid variant, which reads as false, so it counts as
// showing a real picture.
bool isPlaceholder(const ResultChip &chip)
{
    return chip.posterLabel()->property("ombrixPlaceholder").toBool();
}

// Looks the colour up in the theme in force at the call, so after a theme switch it has to be
// called again and not kept.
QColor muted()
{
    return theme::parseColor(theme::current()->textMuted);
}

QColor accent()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

// The chip painted alone, on the window background.
QImage painted(ResultChip &chip)
{
    return testsupport::paintedAlone(chip, theme::parseColor(theme::current()->windowBg));
}

// The rectangle is in pixels of the image, as QImage::copy() takes it.
QImage cell(const QImage &image, const QRect &rect)
{
    return image.copy(rect);
}

} // namespace

class TestResultChip : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;

    QString url(const QString &path) const { return m_server.url(path).toString(); }

private slots:
    void initTestCase()
    {
        // Set once for all tests here, so a paint right after a change already shows the final
        // state.
        xui::setAnimationsInstant(true);
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(m_server.listen());
        // Sides of 2:1 and 1:2, both larger than the chip's picture, so each has to be scaled down
        // and leaves empty bands that the picture test can look at.
        const QByteArray wide = testsupport::pngOf(kRed, QSize(200, 100), QImage::Format_ARGB32);
        const QByteArray tall = testsupport::pngOf(kRed, QSize(100, 200), QImage::Format_ARGB32);
        m_server.route("GET", QStringLiteral("/wide.png"), testsupport::HttpResponse::text(wide, "image/png"));
        m_server.route("GET", QStringLiteral("/tall.png"), testsupport::HttpResponse::text(tall, "image/png"));
    }
    // Runs after each test, also a failed one, so the dark theme of the theme test can't reach the
    // tests after it.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void construction()
    {
        // The name has markup and the category has blanks at both ends, to show that the first is
        // kept as text and the second is trimmed.
        ResultChip chip(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Crème <b>Brûlée</b>"),
                                        QStringLiteral("  Drama ")));
        QCOMPARE(chip.objectName(), QStringLiteral("ResultChip"));
        QCOMPARE(chip.height(), 64);
        QCOMPARE(chip.minimumHeight(), 64);
        QCOMPARE(chip.maximumHeight(), 64);
        QCOMPARE(chip.width(), 270);
        QCOMPARE(chip.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(chip.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(chip.posterLabel()->size(), QSize(48, 48));
        QVERIFY(isPlaceholder(chip));
        QCOMPARE(chip.titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(chip.titleLabel()->text(), QStringLiteral("Crème <b>Brûlée</b>"));
        // Tool tips turn into rich text when their text looks like HTML. The name is therefore
        // escaped here, while the plain text label above takes it as it is.
        QCOMPARE(chip.titleLabel()->toolTip(), QStringLiteral("Crème &lt;b&gt;Brûlée&lt;/b&gt;"));
        QCOMPARE(chip.titleLabel()->role(), xui::Text::BodyStrong);
        QCOMPARE(chip.secondaryText(), QStringLiteral("Drama"));
        QCOMPARE(chip.secondaryLabel()->text(), QStringLiteral("Drama"));
        QCOMPARE(chip.secondaryLabel()->tone(), xui::Text::Muted);
        // isHidden() and not isVisible(), because the chip was never shown and isVisible() would
        // be false for any of its children.
        QVERIFY(!chip.secondaryLabel()->isHidden());
        QVERIFY(!chip.hasRemoveIcon());

        // A category of blanks is empty after trimming, so the second line is hidden and takes no
        // room.
        ResultChip bare(resultchipRowOf(QStringLiteral("live"), QStringLiteral("News"), QStringLiteral("   ")));
        QVERIFY(bare.secondaryLabel()->isHidden());
    }

    // The chip paints its picture and texts itself until its labels are asked
    // for; then the labels show them, pixel for pixel the same.
    void paintedAsItsLabelsShowIt_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("category");
        QTest::newRow("poster, two lines") << QStringLiteral("movie") << QStringLiteral("Science Fiction");
        QTest::newRow("logo, one line") << QStringLiteral("live") << QString();
    }
    void paintedAsItsLabelsShowIt()
    {
        QFETCH(QString, type);
        QFETCH(QString, category);
        ResultChip chip(resultchipRowOf(type, QStringLiteral("Star Wars: The Long Title Goes On"), category));
        chip.resize(288, 64);
        chip.show();
        // Has to come before any label is asked for, since that ends the chip's own painting.
        const QImage own = painted(chip);
        // Proves that there is text in the picture at all; two chips without text would also be
        // equal below. The area ends at x = 248, left of the spot for the action mark.
        QVERIFY(testsupport::showsColour(cell(own, QRect(68, 6, 180, 52)),
                                         theme::parseColor(theme::current()->textPrimary)));
        // This call is the switch: it makes the chip show its content in labels, so the next paint
        // goes the other way to the same pixels.
        QVERIFY(chip.titleLabel());
        QCOMPARE(painted(chip), own);
    }

    void longTextsAreElided_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("available");
        // The texts get the chip's width less 106: 300 - 106 = 194.
        QTest::newRow("wide") << 300 << 194;
        // 110 - 106 would leave 4 px, but the room never goes below 20, the value reached at 126
        // px.
        QTest::newRow("narrower than 126 px") << 110 << 20;
    }
    void longTextsAreElided()
    {
        QFETCH(int, width);
        QFETCH(int, available);
        const QString name = QStringLiteral("The Extraordinarily Long Title of a Film That Goes On and On");
        const QString category = QStringLiteral("A Category With a Very Long Name Indeed, Longer Than Any Chip");
        ResultChip chip(resultchipRowOf(QStringLiteral("movie"), name, category));
        // Lifts the chip's own minimum, which could otherwise keep it wider than the 110 px of the
        // second row.
        chip.setMinimumWidth(0);
        chip.resize(width, 64);
        chip.show(); // a hidden widget gets its resize only when shown
        const QFontMetrics title = chip.titleLabel()->fontMetrics();
        // The expected text is cut with the label's own font metrics, so the test holds with any
        // font installed.
        QCOMPARE(chip.titleLabel()->text(), title.elidedText(name, Qt::ElideRight, available));
        // Makes sure that the text really was cut; with enough room the comparison above would
        // also pass on the full name.
        QVERIFY(chip.titleLabel()->text() != name);
        QCOMPARE(chip.secondaryLabel()->text(),
                 chip.secondaryLabel()->fontMetrics().elidedText(category, Qt::ElideRight, available));
        // The full name stays within reach in the tool tip.
        QCOMPARE(chip.titleLabel()->toolTip(), name);
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("live") << QStringLiteral("live") << QStringLiteral(":/icons/tv.svg");
        QTest::newRow("movie") << QStringLiteral("movie") << QStringLiteral(":/icons/film.svg");
        QTest::newRow("series") << QStringLiteral("series") << QStringLiteral(":/icons/clapperboard.svg");
        // A type that is none of the three known ones gets the general picture.
        QTest::newRow("other") << QStringLiteral("episode") << QStringLiteral(":/icons/image-off.svg");
    }
    void placeholders()
    {
        QFETCH(QString, type);
        QFETCH(QString, icon);
        ResultChip chip(resultchipRowOf(type, QStringLiteral("Item")));
        ResultChip twin(resultchipRowOf(type, QStringLiteral("Twin")));
        QVERIFY(isPlaceholder(chip));
        // One canvas per kind, shared.
        QCOMPARE(chip.posterLabel()->pixmap().cacheKey(), twin.posterLabel()->pixmap().cacheKey());
        // The expected picture is built from scratch with the same size and ratio as the chip's.
        QImage expected(pictureOf(chip).size(), QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(pictureOf(chip).devicePixelRatio());
        // A new QImage has undefined content, so it has to be cleared before painting.
        expected.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is compared.
            QPainter painter(&expected);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // An icon of 22 in a canvas of 48 leaves (48 - 22) / 2 = 13 on each side.
            painter.drawPixmap(QPoint(13, 13), icons::pixmap(icon, muted(), QSize(22, 22)));
        }
        // Images of different formats don't compare equal even with the same pixels, so the chip's
        // picture is brought to the format of the expected one.
        QCOMPARE(pictureOf(chip).convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }

    // A theme switch redraws a placeholder in the new muted colour; a real picture stays.
    void aThemeSwitchRedrawsOnlyPlaceholders()
    {
        ResultChip waiting(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Waiting")));
        ResultChip pictured(
            resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Pictured"), {}, url(QStringLiteral("/wide.png"))));
        QTRY_VERIFY_WITH_TIMEOUT(!isPlaceholder(pictured), testsupport::workWaitMs());
        // Kept from before the switch, to compare pixel by pixel after it.
        const QImage picture = pictureOf(pictured);
        QVERIFY(nearColour(testsupport::ink(pictureOf(waiting)), theme::parseColor(theme::current()->textMuted)));
        theme::applyTheme(QStringLiteral("dark"));
        // No event loop runs after the switch, so the new placeholder has to be there by the time
        // it is read, without a wait.
        QVERIFY(isPlaceholder(waiting));
        QVERIFY(nearColour(testsupport::ink(pictureOf(waiting)), muted()));
        QCOMPARE(pictureOf(pictured), picture);
    }

    // Logos fit a 36 px square inside a 48 px circle; posters fit 48 px with round corners.
    void pictures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QRectF>("drawn"); // where the picture lies, in logical pixels
        // The 200 x 100 picture scaled into 36 is 36 x 18. Centred on 48 that puts it at (48 - 36)
        // / 2 = 6 and (48 - 18) / 2 = 15.
        QTest::newRow("logo, wide") << QStringLiteral("live") << QStringLiteral("/wide.png") << QRectF(6, 15, 36, 18);
        // The same picture as a poster may use the full 48: it becomes 48 x 24 with 12 px free
        // above and below.
        QTest::newRow("poster, wide") << QStringLiteral("movie") << QStringLiteral("/wide.png")
                                      << QRectF(0, 12, 48, 24);
        QTest::newRow("poster, tall") << QStringLiteral("series") << QStringLiteral("/tall.png")
                                      << QRectF(12, 0, 24, 48);
    }
    void pictures()
    {
        QFETCH(QString, type);
        QFETCH(QString, path);
        QFETCH(QRectF, drawn);
        ResultChip chip(resultchipRowOf(type, QStringLiteral("Item"), {}, url(path)));
        QTRY_VERIFY_WITH_TIMEOUT(!isPlaceholder(chip), testsupport::workWaitMs());
        QVERIFY(nearColour(pictureAt(chip, drawn.center()), kRed));
        // Just outside the picture, where that is still on the 48 x 48 canvas: nothing.
        if (drawn.top() > 1.5)
            QCOMPARE(pictureAt(chip, QPointF(drawn.center().x(), drawn.top() - 1.5)).alpha(), 0);
        // A picture that begins at the canvas edge has no outside on that side, so it isn't probed
        // there; that would read beyond the image.
        if (drawn.left() > 1.5)
            QCOMPARE(pictureAt(chip, QPointF(drawn.left() - 1.5, drawn.center().y())).alpha(), 0);
        // Size in logical pixels, so it holds on screens of any scale.
        QCOMPARE(pictureOf(chip).deviceIndependentSize().toSize(), QSize(48, 48));
        // A point 0.3 px inside the corner: a rounded corner has cut it away, a square one still
        // covers it.
        const QPointF corner = drawn.topLeft() + QPointF(0.3, 0.3);
        // The corner of the 36 x 18 logo is about 20 px from the centre, the root of 18² + 9², and
        // so lies within the circle's radius of 24.
        if (type == QStringLiteral("live"))
            QVERIFY(pictureAt(chip, corner).alpha() > 200); // the circle cuts nothing of a 36 px logo
        else
            QVERIFY(pictureAt(chip, corner).alpha() < 128); // rounded corner
    }

    void aCachedPictureShowsAtOnce()
    {
        const QString wide = url(QStringLiteral("/wide.png"));
        {
            // Loads the picture into the cache. The chip is gone at the end of the block, so the
            // second one can only get the picture from there.
            ResultChip first(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("First"), {}, wide));
            QTRY_VERIFY_WITH_TIMEOUT(!isPlaceholder(first), testsupport::workWaitMs());
        }
        const int requests = int(m_server.requests().size());
        ResultChip second(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Second"), {}, wide));
        // Checked without a wait: the picture has to be there before any event is handled.
        QVERIFY(!isPlaceholder(second));
        // The server saw no further request, so the picture wasn't fetched again.
        QCOMPARE(int(m_server.requests().size()), requests);
    }

    void aMissingPictureKeepsThePlaceholder()
    {
        // Connected before the chip exists, so the failure can't be missed. The service is shared
        // by all chips, which is why the test waits for its signal and not for something in the
        // chip.
        QSignalSpy failed(imagecache::Service::instance(), &imagecache::Service::imageFailed);
        ResultChip chip(
            resultchipRowOf(QStringLiteral("live"), QStringLiteral("Item"), {}, url(QStringLiteral("/missing.png"))));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
        QVERIFY(isPlaceholder(chip));
        // Another chip's picture arriving later changes nothing here.
        ResultChip other(
            resultchipRowOf(QStringLiteral("live"), QStringLiteral("Other"), {}, url(QStringLiteral("/tall.png"))));
        // By now the service has announced a picture, and the first chip has to have passed over
        // it because it belongs to another address.
        QTRY_VERIFY_WITH_TIMEOUT(!isPlaceholder(other), testsupport::workWaitMs());
        QVERIFY(isPlaceholder(chip));
    }

    // A chip given another row paints as a new chip of that row would, and its
    // labels say what the new row says; a picture of the old row that arrives
    // later is not shown.
    void anotherRowInTheSameChip()
    {
        // The two rows differ in type, name, category and picture, so anything left over from the
        // first would show in the second.
        const storage::ContentRow before = resultchipRowOf(QStringLiteral("movie"), QStringLiteral("An Old Title"),
                                                           QStringLiteral("Drama"), url(QStringLiteral("/wide.png")));
        const storage::ContentRow after = resultchipRowOf(QStringLiteral("live"), QStringLiteral("News"));
        ResultChip reused(before);
        // Waits on the cache and not on the chip's placeholder flag, because reading the flag asks
        // for the label and would end the painting that is compared below.
        QTRY_VERIFY_WITH_TIMEOUT(
            !imagecache::Service::instance()->cachedImage(before.iconUrl, imagecache::Kind::Icon).isNull(),
            testsupport::workWaitMs());
        reused.setFavorite(true);
        const QImage old = painted(reused);
        reused.setRow(after);
        // The favourite state belongs to the row, so a new row has to clear it; a heart left over
        // would mark the wrong item.
        QVERIFY(!reused.isFavorite());
        ResultChip fresh(after);
        const QImage shown = painted(reused);
        QCOMPARE(shown, painted(fresh));
        // Guards against two paints that are equal only because nothing of the row is painted.
        QVERIFY(shown != old);

        // This address is first requested below, so its picture can't be in the cache when the
        // chip is given the row.
        m_server.route("GET", QStringLiteral("/late.png"),
                       testsupport::HttpResponse::text(testsupport::pngOf(kRed, QSize(50, 50), QImage::Format_ARGB32),
                                                       "image/png"));
        ResultChip labelled(before);
        // Asking for the label now makes this chip use labels, so the row changes below have to
        // reach labels that already exist.
        QCOMPARE(labelled.titleLabel()->text(), QStringLiteral("An Old Title"));
        labelled.setRow(resultchipRowOf(QStringLiteral("series"), QStringLiteral("Late"), QStringLiteral("Crime"),
                                        url(QStringLiteral("/late.png"))));
        // Replaces the row at once. No event has been handled since the request, so the reply is
        // certain to arrive when the chip already shows another row.
        labelled.setRow(after);
        // Once the picture is in the cache the late reply has been handled, and only then does a
        // placeholder that is still there mean anything.
        QTRY_VERIFY_WITH_TIMEOUT(!imagecache::Service::instance()
                                      ->cachedImage(url(QStringLiteral("/late.png")), imagecache::Kind::Icon)
                                      .isNull(),
                                 testsupport::workWaitMs());
        QVERIFY(isPlaceholder(labelled));
        // The same cache key means the same shared canvas, so the old placeholder of a movie was
        // exchanged for the one of a live item.
        QCOMPARE(labelled.posterLabel()->pixmap().cacheKey(), fresh.posterLabel()->pixmap().cacheKey());
        QCOMPARE(labelled.name(), QStringLiteral("News"));
        QCOMPARE(labelled.titleLabel()->text(), QStringLiteral("News"));
        QCOMPARE(labelled.titleLabel()->toolTip(), QStringLiteral("News"));
        QVERIFY(labelled.secondaryText().isEmpty());
        QVERIFY(labelled.secondaryLabel()->isHidden());
    }

    void bodyClicks()
    {
        ResultChip chip(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Item")));
        chip.show();
        int activated = 0;
        chip.onActivated = [&] { ++activated; };
        // A point on the body, well left of the action spot.
        QTest::mouseClick(&chip, Qt::LeftButton, {}, QPoint(100, 30));
        QCOMPARE(activated, 1);
        // Without callbacks the action spot is body too.
        QTest::mouseClick(&chip, Qt::LeftButton, {}, chip.actionRect().center());
        QCOMPARE(activated, 2);
        // Only the left button activates, so the count stays at 2.
        QTest::mouseClick(&chip, Qt::RightButton, {}, QPoint(100, 30));
        QCOMPARE(activated, 2);
        // No click may leave the pressed look behind.
        QVERIFY(!chip.isPressed());
    }

    // Press on the body, leave the chip, release outside: no activation, no pressed look.
    void pressingAndMovingAway()
    {
        ResultChip chip(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Item")));
        chip.show();
        int activated = 0;
        chip.onActivated = [&] { ++activated; };
        QTest::mousePress(&chip, Qt::LeftButton, {}, QPoint(100, 30));
        QVERIFY(chip.isPressed());
        // The chip is 64 high, so y = 200 is outside. The release still goes to the chip, as Qt
        // sends it to the widget that got the press.
        QTest::mouseRelease(&chip, Qt::LeftButton, {}, QPoint(100, 200));
        QVERIFY(!chip.isPressed());
        QCOMPARE(activated, 0);
    }

    void theActionSpot_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("toggled");
        // With both callbacks set the spot removes and doesn't toggle as well, so one click never
        // does two things.
        QTest::newRow("both: only remove") << true << true << 1 << 0;
        QTest::newRow("remove") << true << false << 1 << 0;
        QTest::newRow("toggle") << false << true << 0 << 1;
    }
    void theActionSpot()
    {
        QFETCH(bool, remove);
        QFETCH(bool, toggle);
        QFETCH(int, removed);
        QFETCH(int, toggled);
        ResultChip chip(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Item")));
        chip.resize(288, 64);
        chip.show();
        int removes = 0;
        int toggles = 0;
        int activated = 0;
        chip.onActivated = [&] { ++activated; };
        if (remove)
            chip.setOnRemove([&] { ++removes; });
        if (toggle)
            chip.setOnFavoriteToggled([&] { ++toggles; });
        // In a chip of 288 x 64 the spot of 32 leaves 4 px at the right, 288 - 32 - 4 = 252, and
        // is centred in height, (64 - 32) / 2 = 16.
        QCOMPARE(chip.actionRect(), QRect(252, 16, 32, 32));
        // The mark of 16 sits in the middle of the spot, 8 px in from each side, so the clickable
        // area is larger than what is drawn.
        QCOMPARE(chip.markRect(), QRect(260, 24, 16, 16));
        QTest::mousePress(&chip, Qt::LeftButton, {}, QPoint(268, 32));
        // A press on the spot belongs to the action, so the body doesn't look pressed.
        QVERIFY(!chip.isPressed());
        QTest::mouseRelease(&chip, Qt::LeftButton, {}, QPoint(268, 32));
        QCOMPARE(removes, removed);
        QCOMPARE(toggles, toggled);
        // The click was used up by the action and must not open the item as well.
        QCOMPARE(activated, 0);
        // The spot begins at x = 252, so 250 is still body even with callbacks set.
        QTest::mouseClick(&chip, Qt::LeftButton, {}, QPoint(250, 32)); // just left of the spot
        QCOMPARE(activated, 1);
    }

    // The mark: the filled heart at rest on a favourite, the cross instead while
    // hovered when the chip can be removed, the outline heart offered on hover.
    void theMark_data()
    {
        QTest::addColumn<bool>("favorite");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("mark"); // "heart", "filled", "cross" or empty
        QTest::newRow("favourite at rest") << true << true << false << false << QStringLiteral("filled");
        QTest::newRow("favourite, hovered, removable") << true << true << false << true << QStringLiteral("cross");
        // Hovering changes nothing here: without a remove callback there is no cross to replace
        // the heart.
        QTest::newRow("favourite, hovered, toggle") << true << false << true << true << QStringLiteral("filled");
        QTest::newRow("not favourite, hovered, toggle") << false << false << true << true << QStringLiteral("heart");
        QTest::newRow("not favourite at rest") << false << false << true << false << QString();
        QTest::newRow("no callbacks, hovered") << false << false << false << true << QString();
    }
    void theMark()
    {
        QFETCH(bool, favorite);
        QFETCH(bool, remove);
        QFETCH(bool, toggle);
        QFETCH(bool, hovered);
        QFETCH(QString, mark);
        ResultChip chip(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Item")));
        chip.resize(288, 64);
        chip.show();
        if (remove)
            chip.setOnRemove([] {});
        if (toggle)
            chip.setOnFavoriteToggled([] {});
        // Set after the callbacks, so the mark has to follow from the state as a whole at the time
        // of painting.
        chip.setFavorite(favorite);
        if (hovered) {
            // Sent by hand, so hovering doesn't depend on where the real pointer is. The positions
            // are local, in the window and on the screen.
            QEnterEvent enter(QPointF(100, 30), QPointF(100, 30), chip.mapToGlobal(QPointF(100, 30)));
            QCoreApplication::sendEvent(&chip, &enter);
            QVERIFY(chip.isHovered());
        }
        // Cut down to the mark, so the same colours elsewhere in the chip don't count.
        const QImage image = cell(painted(chip), chip.markRect());
        const QColor favourite = theme::parseColor(theme::current()->favorite);
        // Each kind of mark has its own colour: favourite for the filled heart, accent for the
        // cross, tertiary text for the outline. No mark means that none of the three is found.
        if (mark.isEmpty()) {
            QVERIFY(!testsupport::showsColour(image, favourite));
            QVERIFY(!testsupport::showsColour(image, accent()));
            QVERIFY(!testsupport::showsColour(image, theme::parseColor(theme::current()->textTertiary)));
        } else if (mark == QStringLiteral("filled")) {
            QVERIFY(testsupport::showsColour(image, favourite));
        } else if (mark == QStringLiteral("cross")) {
            QVERIFY(testsupport::showsColour(image, accent()));
            // The cross takes the place of the heart and isn't drawn over it.
            QVERIFY(!testsupport::showsColour(image, favourite));
        } else {
            QVERIFY(testsupport::showsColour(image, theme::parseColor(theme::current()->textTertiary)));
        }
        // Leaving has to clear the hover state in each row, also where no mark was shown.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&chip, &leave);
        QVERIFY(!chip.isHovered());
    }

    void theCrossFollowsTheAccent()
    {
        ResultChip chip(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Item")));
        // The toggle callback alone doesn't create the cross; the first remove callback does.
        chip.setOnFavoriteToggled([] {});
        QVERIFY(!chip.hasRemoveIcon());
        chip.setOnRemove([] {});
        QVERIFY(chip.hasRemoveIcon());
        chip.setOnRemove({});
        QVERIFY(chip.hasRemoveIcon()); // an empty callback leaves the cross as it was
    }

    void grabs()
    {
        // Owns the three chips through their parent, so they go with it at the end of the test.
        QWidget column;
        auto *layout = new QVBoxLayout(&column);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->setSpacing(6);
        auto *plain = new ResultChip(
            resultchipRowOf(QStringLiteral("live"), QStringLiteral("Star News HD"), QStringLiteral("News")), &column);
        auto *poster =
            new ResultChip(resultchipRowOf(QStringLiteral("movie"), QStringLiteral("Star Wars"),
                                           QStringLiteral("Science Fiction"), url(QStringLiteral("/tall.png"))),
                           &column);
        auto *favourite =
            new ResultChip(resultchipRowOf(QStringLiteral("series"),
                                           QStringLiteral("An Uncommonly Long Series Title That Needs Eliding"),
                                           QStringLiteral("Drama")),
                           &column);
        // Favourite and toggle together, with no hover, give the filled heart at rest beside a
        // title that has to be cut.
        favourite->setFavorite(true);
        favourite->setOnFavoriteToggled([] {});
        layout->addWidget(plain);
        layout->addWidget(poster);
        layout->addWidget(favourite);
        // The width of 312 leaves chips of 288 between margins of 12. The height is three chips of
        // 64, two gaps of 6 and both margins: 228.
        column.resize(312, 3 * 64 + 2 * 6 + 24);
        // The sheet comes from a function that reads the theme when called, so it isn't tied to
        // the colour in force now. Its selector names this one widget, so the background doesn't
        // spread to the chips.
        theme::bindStyleSheet(&column, [] {
            return QStringLiteral("QWidget#grabColumn { background: %1; }")
                .arg(QLatin1String(theme::current()->windowBg));
        });
        column.setObjectName(QStringLiteral("grabColumn"));
        // Has the background drawn from the style sheet.
        column.setAttribute(Qt::WA_StyledBackground);
        column.show();
        // The poster arrives from the server some time later; without the wait the saved picture
        // could show its placeholder.
        QTRY_VERIFY_WITH_TIMEOUT(!isPlaceholder(*poster), testsupport::workWaitMs());
        testsupport::saveGrabs(&column, QStringLiteral("chips"));
    }
};

// These tests need a QApplication as well, since the chips are widgets and pixmaps need a running
// GUI application.
QTEST_MAIN(TestResultChip)
#include "tst_resultchip.moc"
