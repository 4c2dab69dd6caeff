/*
 * Paints single poster cards into images and checks their pixels, the delegate's caches and its
 * requests to the image cache. A card's index comes from a small ContentModel, paintCard() runs
 * the delegate on it, and a poster the image cache lacks is requested from a local server by that
 * very paint. Each test makes its own delegate, so scaled posters, decorations and failure counts
 * start empty, but imagecache::Service is one instance for the whole run. Tests that need a poster
 * in memory call cachedPoster() first, under a name of their own.
 */
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "browserfixture.h"
#include "imagecache/service.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/posterdelegate.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"

using storage::ContentRow;
using xui::ContentModel;
using xui::PosterDelegate;

namespace {

// The type "movie" and the id 11 are what cardLayersAsPixels() later uses to mark this row as a
// favourite. An empty icon gives a card that shows the placeholder.
ContentRow item(const QString &icon, double rating = 0.0, const QString &name = QStringLiteral("Alien"))
{
    ContentRow row;
    row.id = 1;
    row.type = QStringLiteral("movie");
    row.xtreamId = 11;
    row.name = name;
    row.iconUrl = icon;
    row.rating = rating;
    return row;
}

// One card painted into a transparent image of the item's size.
QImage paintCard(const PosterDelegate &delegate, const QModelIndex &index, QSize itemSize = QSize(168, 252))
{
    QImage image(itemSize, QImage::Format_ARGB32_Premultiplied);
    // On a transparent ground an alpha of 0 means that the card painted nothing there, which the
    // geometry checks rely on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), itemSize);
    delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

// The poster card: geometry and layers as pixels, its caches, and its requests
// to the image cache against a local server.
class TestPosterDelegate : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    browsertest::PosterServer m_posters;

    // A poster that is in the image cache's memory.
    QString cachedPoster(const QString &name, const QColor &colour)
    {
        const QString url = m_posters.poster(name, colour);
        imagecache::Service::instance()->fetch(url, imagecache::Kind::Poster);
        // The QTRY macros leave the enclosing function with a plain return, which does not compile
        // in one that returns a QString. The lambda gives them a void function; after a timeout
        // the failure is recorded and the URL is still returned.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(
                !imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Poster).isNull(),
                testsupport::workWaitMs());
        }();
        return url;
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(m_posters.start());
    }
    void cleanupTestCase() { m_posters.stop(); }

    void sizeAndCacheInvalidation()
    {
        PosterDelegate delegate;
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(168, 252));
        ContentModel model;
        model.setRows({item(cachedPoster(QStringLiteral("size"), Qt::red))});
        // Painting is what fills both caches, so there is something to lose in the steps that
        // follow.
        paintCard(delegate, model.index(0, 0));
        QCOMPARE(delegate.posterCount(), 1);
        QCOMPARE(delegate.decorationCount(), 2); // gradient and border
        // These are the values the delegate already has. Setting them again must keep the caches,
        // or each layout pass that repeats them would scale the posters anew.
        delegate.setCellSize(QSize(168, 252));
        delegate.setSpacing(QSize(0, 0));
        QCOMPARE(delegate.posterCount(), 1);
        delegate.setCellSize(QSize(180, 268));
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(180, 268));
        QCOMPARE(delegate.posterCount(), 0);
        QCOMPARE(delegate.decorationCount(), 0);
        // Fills the caches again at the new size, so that the drop caused by the spacing can be
        // seen.
        paintCard(delegate, model.index(0, 0), QSize(180, 268));
        delegate.setSpacing(QSize(12, 16));
        QCOMPARE(delegate.posterCount(), 0);
        QCOMPARE(delegate.decorationCount(), 0);
    }

    // With a spacing of 12 x 16 a 180 x 268 item holds a 168 x 252 card at (12, 8).
    void cardLayersAsPixels()
    {
        PosterDelegate delegate;
        // The spacing is taken out of the item: 180 - 12 = 168 and 268 - 16 = 252. All 12 pixels
        // lie to the left of the card, while the 16 are split into 8 above and 8 below, so the
        // card covers x 12 to 179 and y 8 to 259.
        delegate.setCellSize(QSize(180, 268));
        delegate.setSpacing(QSize(12, 16));
        ContentModel model;
        model.setRows({item(cachedPoster(QStringLiteral("layers"), QColor(200, 30, 30)), 8.5)});
        const QModelIndex index = model.index(0, 0);
        const QImage plain = paintCard(delegate, index, QSize(180, 268));
        plain.save(testsupport::grabOutputDir() + QStringLiteral("/card-plain.png"));

        // Outside the card: nothing; the card's middle: the poster.
        QCOMPARE(at(plain, 6, 130).alpha(), 0);
        // y = 4 lies in the 8 pixels above the card and y = 264 in those below its last row, 259.
        QCOMPARE(at(plain, 90, 4).alpha(), 0);
        QCOMPARE(at(plain, 90, 264).alpha(), 0);
        QVERIFY(testsupport::nearColour(at(plain, 96, 120), QColor(200, 30, 30)));
        // The border ring in the theme's tint, the rounded corner left clear.
        const QColor tint = theme::parseColor(theme::current()->posterPlaceholderTint);
        // One pixel inside the left edge and at half the height, away from the rounded corners.
        // The tolerance of 30 leaves room for the poster's colour mixing into the ring.
        QVERIFY(testsupport::nearColour(at(plain, 13, 134), tint, 30));
        QCOMPARE(at(plain, 12, 8).alpha(), 0);
        // The bottom gradient darkens the poster towards the title.
        QVERIFY(at(plain, 96, 250).red() < at(plain, 96, 150).red());

        delegate.setHoverProgress(index, 1.0);
        const QImage hovered = paintCard(delegate, index, QSize(180, 268));
        const QColor accent = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
        QVERIFY(testsupport::nearColour(at(hovered, 13, 134), accent, 30));

        // A progress this close to zero counts as none: the entry is dropped and the card equals
        // the one without hover, pixel for pixel.
        delegate.setHoverProgress(index, 0.0005);
        QCOMPARE(delegate.hoverEntries(), 0);
        QCOMPARE(paintCard(delegate, index, QSize(180, 268)), plain);
        // Values above 1 are cut to 1.0, so an animation that overshoots cannot push the blend
        // past the full accent.
        delegate.setHoverProgress(index, 1.7);
        QCOMPARE(delegate.hoverProgress(index), 1.0);
        // Ends the hover, as the accent border would otherwise differ from the plain card in the
        // comparison below.
        delegate.setHoverProgress(index, 0.0);

        // The favourite disc sits in the card's top-right corner (138, 8, 22, 22).
        model.setFavorite(QStringLiteral("movie"), 11, true);
        const QImage favourite = paintCard(delegate, index, QSize(180, 268));
        favourite.save(testsupport::grabOutputDir() + QStringLiteral("/card-favourite.png"));
        // (149, 19) in the card is the middle of the disc, 138 + 11 and 8 + 11; adding the card's
        // offset gives (161, 27) in the item. The point at x = 120 lies left of the disc and must
        // not change.
        QVERIFY(at(favourite, 12 + 149, 8 + 19) != at(plain, 12 + 149, 8 + 19));
        QCOMPARE(at(favourite, 12 + 120, 8 + 19), at(plain, 12 + 120, 8 + 19));
    }

    void theRatingAndTitleLayers_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pill");
        QTest::addColumn<bool>("title");
        QTest::newRow("rated, titled") << 7.5 << QStringLiteral("WWWWWWWW") << true << true;
        QTest::newRow("unrated") << 0.0 << QStringLiteral("WWWWWWWW") << false << true;
        QTest::newRow("negative rating, no name") << -1.0 << QString() << false << false;
        // Far more text than the card can show; painting has to cope with it and still draw the
        // title.
        QTest::newRow("a name of a million characters") << 7.5 << QString(1000000, QLatin1Char('W')) << true << true;
    }
    void theRatingAndTitleLayers()
    {
        QFETCH(double, rating);
        QFETCH(QString, name);
        QFETCH(bool, pill);
        QFETCH(bool, title);
        PosterDelegate delegate;
        ContentModel bare;
        bare.setRows({item(QString(), 0.0, QString())});
        // A card without rating, name or poster serves as the ground. Both cards show the same
        // placeholder, so any difference comes from the pill or the title.
        const QImage reference = paintCard(delegate, bare.index(0, 0));
        ContentModel model;
        model.setRows({item(QString(), rating, name)});
        const QImage card = paintCard(delegate, model.index(0, 0));
        // The rating is looked for at the top left, the title in a strip 28 pixels high that
        // starts 40 above the bottom edge, at y = 212. A rating of zero or below must leave the
        // first area unchanged.
        QCOMPARE(card.copy(8, 8, 40, 20) != reference.copy(8, 8, 40, 20), pill);
        QCOMPARE(card.copy(12, 252 - 40, 100, 28) != reference.copy(12, 252 - 40, 100, 28), title);
    }

    // No URL: the placeholder, and nothing asked of the image cache.
    void placeholderWithoutRequest()
    {
        PosterDelegate delegate;
        ContentModel model;
        model.setRows({item(QString())});
        // The server is shared by all tests, so earlier requests are forgotten before the paint
        // that must cause none.
        m_posters.server->clearRequests();
        const QImage card = paintCard(delegate, model.index(0, 0));
        QVERIFY(card.pixelColor(84, 120).alpha() > 0);
        QCOMPARE(delegate.inFlightCount(), 0);
        // Gives a wrongly queued request the chance to go out, as the count would otherwise be
        // zero too early.
        testsupport::drainEvents();
        QCOMPARE(m_posters.server->requests().size(), 0);
    }

    // A poster not in the image cache is asked for once however often it is
    // painted; once it arrives the card shows it.
    void oneRequestUntilTheAnswer()
    {
        PosterDelegate delegate;
        ContentModel model;
        const QString url = m_posters.poster(QStringLiteral("arrives"), QColor(20, 200, 40));
        model.setRows({item(url)});
        QSignalSpy ready(imagecache::Service::instance(), &imagecache::Service::imageReady);
        const QImage before = paintCard(delegate, model.index(0, 0));
        QVERIFY(delegate.isInFlight(url));
        // Five more paints while the answer is pending, as scrolling or hovering would cause. The
        // URL is in flight already, so they must not ask again.
        for (int i = 0; i < 5; ++i)
            paintCard(delegate, model.index(0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!delegate.isInFlight(url), testsupport::workWaitMs());
        // Counted at the server, after the answer, so repeated requests would show even if the
        // delegate's own bookkeeping missed them.
        QCOMPARE(m_posters.requestsFor(QStringLiteral("/p/arrives.png")), 1);
        const QImage after = paintCard(delegate, model.index(0, 0));
        QVERIFY(testsupport::nearColour(after.pixelColor(84, 120), QColor(20, 200, 40)));
        // The first picture must not have the poster's colour, or the check after the arrival
        // would prove nothing.
        QVERIFY(!testsupport::nearColour(before.pixelColor(84, 120), QColor(20, 200, 40)));
    }

    // A 404 and bytes that are no picture fail; after three failures the
    // delegate stops asking, and the card keeps its placeholder.
    void failuresStopTheRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("404") << QStringLiteral("/missing/a.png");
        QTest::newRow("not an image") << QStringLiteral("/junk/b.png");
    }
    void failuresStopTheRequests()
    {
        QFETCH(QString, path);
        PosterDelegate delegate;
        ContentModel model;
        const QString url = m_posters.url(path);
        model.setRows({item(url)});
        QSignalSpy failed(imagecache::Service::instance(), &imagecache::Service::imageFailed);
        const QImage placeholder = paintCard(delegate, model.index(0, 0));
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // The paint before the loop made the first request. After each failure only another
            // paint asks again, so the second and third attempts each need one.
            if (attempt > 1)
                paintCard(delegate, model.index(0, 0));
            QVERIFY(delegate.isInFlight(url));
            QTRY_COMPARE_WITH_TIMEOUT(delegate.failureCount(url), attempt, testsupport::workWaitMs());
        }
        // The fourth request would start here; with three failures counted the paint must leave
        // the URL alone.
        paintCard(delegate, model.index(0, 0));
        QVERIFY(!delegate.isInFlight(url));
        QCOMPARE(paintCard(delegate, model.index(0, 0)), placeholder);
        // One arrival from elsewhere forgives the URL.
        emit imagecache::Service::instance()->imageReady(url, QImage());
        // Clearing the count makes the URL eligible for requests again.
        QCOMPARE(delegate.failureCount(url), 0);
        // A failure for a URL this delegate never asked for counts nothing.
        emit imagecache::Service::instance()->imageFailed(m_posters.url(QStringLiteral("/missing/other.png")));
        // Zero entries covers both cases: the forgiven URL was removed rather than kept with a
        // zero, and the foreign URL was never added.
        QCOMPARE(delegate.failureEntries(), 0);
    }

    void prefetchScalesWhatIsInMemory()
    {
        PosterDelegate delegate;
        ContentModel model;
        const QString ready = cachedPoster(QStringLiteral("prefetch-ready"), Qt::blue);
        const QString silent = m_posters.url(QStringLiteral("/silent/x.png"));
        model.setRows({item(ready), item(silent), item(QString())});
        // The picture is in memory already, so it is scaled at once and no request is made.
        delegate.prefetch(model.index(0, 0));
        QVERIFY(delegate.hasPoster(ready));
        QCOMPARE(delegate.inFlightCount(), 0);
        delegate.prefetch(model.index(1, 0));
        QVERIFY(delegate.isInFlight(silent));
        delegate.prefetch(model.index(2, 0));
        // Neither a row without a URL nor an invalid index may add a request; the single one in
        // flight is still that of the silent path.
        delegate.prefetch(QModelIndex());
        QCOMPARE(delegate.inFlightCount(), 1);
        // The silent request is still open, and the image cache outlives this delegate, so it is
        // cancelled rather than left to the tests after this one.
        imagecache::Service::instance()->cancelAll();
    }

    // Under a bound a pass scales one poster at least and leaves the rest for
    // later (a bound of 0 ms is spent by the first); a card whose poster was
    // left shows the placeholder without asking for the poster again.
    void scalingBoundLeavesPostersForLaterPasses()
    {
        PosterDelegate delegate;
        ContentModel model;
        const QStringList urls = {cachedPoster(QStringLiteral("bound-a"), Qt::red),
                                  cachedPoster(QStringLiteral("bound-b"), Qt::green),
                                  cachedPoster(QStringLiteral("bound-c"), Qt::blue)};
        model.setRows({item(urls.at(0)), item(urls.at(1)), item(urls.at(2))});
        // The limit is checked after a poster has been scaled, not before. Even a spent limit
        // therefore lets each pass make progress, and repeated passes finish in the end.
        delegate.limitScaling(0);
        for (int row = 0; row < 3; ++row)
            delegate.prefetch(model.index(row, 0));
        QCOMPARE(delegate.posterCount(), 1);
        QVERIFY(delegate.hasPoster(urls.at(0)));
        QVERIFY(delegate.scalingDeferred());
        paintCard(delegate, model.index(1, 0));
        QVERIFY(!delegate.hasPoster(urls.at(1)));
        // The picture is in the image cache and only its scaling was put off, so a request would
        // be wasted.
        QCOMPARE(delegate.inFlightCount(), 0);
        // A negative bound lifts the limit and clears the deferred mark; the next pass adds the
        // two missing posters to the one already there.
        delegate.limitScaling(-1);
        QVERIFY(!delegate.scalingDeferred());
        for (int row = 0; row < 3; ++row)
            delegate.prefetch(model.index(row, 0));
        QCOMPARE(delegate.posterCount(), 3);
    }

    void accentKeepsDecorationsModeDropsAll()
    {
        PosterDelegate delegate;
        ContentModel model;
        model.setRows({item(cachedPoster(QStringLiteral("themes"), Qt::yellow))});
        paintCard(delegate, model.index(0, 0));
        QCOMPARE(delegate.posterCount(), 1);
        // The signal is emitted by hand and the theme itself stays the same, so this tests only
        // how the delegate reacts. The gradient and the border survive, the scaled poster does
        // not.
        emit theme::notifier()->schemeChanged();
        QCOMPARE(delegate.posterCount(), 0);
        QCOMPARE(delegate.decorationCount(), 2);
        // Puts the poster back, so that the second signal has both caches to empty.
        paintCard(delegate, model.index(0, 0));
        emit theme::notifier()->modeChanged();
        QCOMPARE(delegate.posterCount(), 0);
        QCOMPARE(delegate.decorationCount(), 0);
    }

    void costOfAPoster_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("1") << 1.0 << QSize(168, 252);
        QTest::newRow("2") << 2.0 << QSize(336, 504);
        // A fractional ratio scales the card to whole pixels: 168 * 1.5 = 252 and 252 * 1.5 = 378.
        QTest::newRow("1.5") << 1.5 << QSize(252, 378);
    }
    void costOfAPoster()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, pixels);
        // Four times as wide as high. To fill a height of 252 it becomes 1008 wide, of which only
        // 168 fit, so most of the width is cut away.
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::green);
        const QPixmap cover = PosterDelegate::coverPixmap(wide, 168, 252, ratio);
        QCOMPARE(cover.size(), pixels);
        QCOMPARE(cover.devicePixelRatio(), ratio);
        // The wide picture is cropped, not letterboxed: every corner is covered.
        const QImage covered = cover.toImage();
        for (const QPoint corner : {QPoint(0, 0), QPoint(pixels.width() - 1, pixels.height() - 1)})
            QVERIFY(testsupport::nearColour(covered.pixelColor(corner), Qt::green));
        // The scaled poster is counted by its pixel data in KiB.
        PosterDelegate delegate;
        ContentModel model;
        model.setRows({item(cachedPoster(QStringLiteral("cost"), Qt::green))});
        paintCard(delegate, model.index(0, 0));
        // 168 * 252 pixels of 4 bytes are 169344 bytes; the integer division by 1024 gives 165.
        // The target image has a device pixel ratio of 1, so no further factor comes in.
        QCOMPARE(delegate.posterCost(), 168 * 252 * 4 / 1024);
    }
};

QTEST_MAIN(TestPosterDelegate)
#include "tst_posterdelegate.moc"
