/*
 * Tests how initials are derived, how the round initials and photo pixmaps come out, and how the
 * avatar image cache stores, evicts and logs. Pixel checks compare single points with colours read
 * from the active theme, so a theme has to be applied before they run. The cache is shared state
 * reached through one accessor and is emptied before each test, which is what lets the tests
 * assert exact counts and costs. The cache tests also read the logger's entries, and the last test
 * paints the avatars in a widget and checks grabs of it.
 */
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QSettings>
#include <QTest>

#include "logger/logger.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/avatarimages.h"

namespace {

// ARGB32 takes four bytes a pixel, so the costs expected by the cache tests follow from the size:
// 32 x 32 x 4 = 4096 bytes, the 4KB in the log message.
QImage solidImage(int width, int height, const QColor &colour = Qt::gray)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Searches the whole list of entries, not only the newest, so a match can stem from an earlier
// call. The list is kept in a local so that begin() and end() belong to the same container.
bool logged(const QString &prefix)
{
    const QList<logger::Entry> entries = logger::entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const logger::Entry &e) { return e.message.startsWith(prefix); });
}

// Paints the avatars afresh at every paint, as the avatar widget does.
class AvatarRow : public QWidget {
public:
    AvatarRow()
    {
        resize(220, 60);
        setAutoFillBackground(true);
        // A new QImage of a given size has undefined pixels, so the first fill covers all of it.
        photo = QImage(120, 80, QImage::Format_RGB32);
        QPainter painter(&photo);
        painter.fillRect(photo.rect(), QColor(70, 130, 180));
        // The patch sits where the crop keeps it: 120 x 80 scales to 72 x 48 and is cut from x =
        // 12, so the patch covers x 12 to 36 and y 6 to 36 of the avatar. Drawn at (118, 6), it
        // contains the point (142, 30) that grabs() looks at.
        painter.fillRect(QRect(40, 10, 40, 50), QColor(250, 210, 160));
    }
    QImage photo;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(6, 6, xui::initialsAvatarPixmap(QStringLiteral("AL"), 48));
        painter.drawPixmap(62, 6, xui::initialsAvatarPixmap(QStringLiteral("?"), 48));
        painter.drawPixmap(118, 6, xui::photoAvatarPixmap(photo, 48));
        // Centred in the row's height of 60: (60 - 24) / 2 = 18, as (60 - 48) / 2 = 6 for the
        // larger discs.
        painter.drawPixmap(174, 18, xui::initialsAvatarPixmap(QStringLiteral("Z"), 24));
    }
};

} // namespace

class TestAvatarImages : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        // Written before logger::init(), so the setting is already stored when the logger starts.
        QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
        logger::init();
        theme::applyTheme(QStringLiteral("light"));
    }

    void init() { xui::avatarImageCache().clear(); }

    void initials_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initials");
        // With both names present the e-mail plays no part, the blanks around a name are dropped
        // and the letters are put in upper case.
        QTest::newRow("both names") << "  anna "
                                    << "lee"
                                    << "a@b.c"
                                    << "AL";
        QTest::newRow("last only") << ""
                                   << "lee"
                                   << ""
                                   << "L";
        // A name of blanks counts as no name, so a single letter is left.
        QTest::newRow("first only") << "anna"
                                    << "   "
                                    << ""
                                    << "A";
        QTest::newRow("e-mail") << ""
                                << ""
                                << "zed@example.com"
                                << "Z";
        // Unlike the names, the e-mail is taken as it stands: its first character is a blank, and
        // that blank is the result rather than "?".
        QTest::newRow("e-mail untrimmed") << ""
                                          << " "
                                          << " zed@example.com"
                                          << " ";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "?";
        QTest::newRow("unicode") << QStringLiteral("\u00e9lodie") << ""
                                 << "" << QStringLiteral("\u00c9");
    }
    void initials()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(QString, initials);
        QCOMPARE(xui::avatarInitials(first, last, email), initials);
    }

    void initialsOnTheAccent()
    {
        const QImage image = xui::initialsAvatarPixmap(QStringLiteral("AL"), 40).toImage();
        QCOMPARE(image.size(), QSize(40, 40));
        // The corner is about 28 pixels from the centre of a disc with radius 20, so it stays
        // transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        const QColor accent = QColor::fromString(QLatin1String(theme::current()->accent(theme::currentScheme()).base));
        // Near the top of the disc and above the letters, so only the fill is seen here. Building
        // a QColor from a QRgb ignores its alpha, so the colour channels alone are compared.
        QCOMPARE(QColor(image.pixel(20, 3)).rgb(), accent.rgb());
        // The letters are in the text-on-accent colour, somewhere in the middle.
        bool letter = false;
        const QColor onAccent = QColor::fromString(QLatin1String(theme::current()->textOnAccent));
        // Which pixels a glyph covers depends on the font, so a block of 24 x 16 is searched for
        // one pixel in the full colour; the smoothed edges of a letter would not match exactly.
        for (int x = 8; x < 32 && !letter; ++x)
            for (int y = 12; y < 28 && !letter; ++y)
                letter = QColor(image.pixel(x, y)).rgb() == onAccent.rgb();
        QVERIFY(letter);
    }

    void photoIsCroppedFromTheCentre()
    {
        // Blue up to x = 100, yellow after: scaled to 53 x 40 and cut from x = 6,
        // the boundary lands near x = 7.
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(Qt::yellow);
        // The temporary painter ends with this statement, so the photo is no longer being painted
        // on when it is converted.
        QPainter(&photo).fillRect(QRect(0, 0, 100, 300), Qt::blue);
        const QImage image = xui::photoAvatarPixmap(photo, 40).toImage();
        QCOMPARE(image.size(), QSize(40, 40));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The points keep clear of the blended boundary at 100 x 40 / 300 - 6 = 7.3. Had the photo
        // been cut from its left edge, the boundary would be at 13 and x = 10 would still be blue.
        QCOMPARE(QColor(image.pixel(4, 20)).rgb(), QColor(Qt::blue).rgb());
        QCOMPARE(QColor(image.pixel(10, 20)).rgb(), QColor(Qt::yellow).rgb());
        QCOMPARE(QColor(image.pixel(35, 20)).rgb(), QColor(Qt::yellow).rgb());
    }

    void cacheHitsAndMisses()
    {
        // The query value is a marker that must not turn up in any log entry; the loop below
        // searches for it after a miss, a store and a hit.
        const QString url = QStringLiteral("https://img.example.com/me.png?token=secret42");
        QVERIFY(xui::cachedAvatarImage(url).isNull());
        QVERIFY(logged(QStringLiteral("cache miss url=")));
        xui::cacheAvatarImage(url, solidImage(32, 32));
        QVERIFY(logged(QStringLiteral("cached url=")));
        QVERIFY(logged(QStringLiteral("cached url=") + logger::redactUrl(QUrl(url)) + QStringLiteral(" size=4KB")));
        QCOMPARE(xui::cachedAvatarImage(url).size(), QSize(32, 32));
        QVERIFY(logged(QStringLiteral("cache hit url=")));
        const QList<logger::Entry> entries = logger::entries();
        for (const logger::Entry &e : entries)
            QVERIFY(!e.message.contains(QLatin1String("secret42")));

        // Neither an empty URL nor a null image is stored, so the count stays at the one photo
        // from above.
        xui::cacheAvatarImage(QString(), solidImage(8, 8));
        xui::cacheAvatarImage(QStringLiteral("u"), QImage());
        QCOMPARE(xui::avatarImageCache().count(), 1);
        QVERIFY(xui::cachedAvatarImage(QString()).isNull());
    }

    void theLargestPhotoFitsAndALargerOneIsNotKept()
    {
        const QString url = QStringLiteral("https://a/big.png");
        // Costs are in KiB: 2048 x 2048 x 4 bytes = 16384 KiB, which just fits. One column more
        // makes 16392 and is refused.
        xui::cacheAvatarImage(url, solidImage(2048, 2048));
        QCOMPARE(xui::avatarImageCache().totalCost(), 16384);
        QVERIFY(!xui::cachedAvatarImage(url).isNull());
        // Too large for the whole cache: not stored, and the older photo goes too.
        xui::cacheAvatarImage(url, solidImage(2049, 2048));
        QVERIFY(xui::cachedAvatarImage(url).isNull());
        QCOMPARE(xui::avatarImageCache().totalCost(), 0);
    }

    void theLeastRecentlyUsedGoFirst()
    {
        const auto url = [](int i) { return QStringLiteral("https://a/%1.png").arg(i); };
        for (int i = 1; i <= 4; ++i)
            xui::cacheAvatarImage(url(i), solidImage(1024, 1024)); // 4096 KiB each
        QCOMPARE(xui::avatarImageCache().totalCost(), 16384);
        // The lookup itself refreshes the entry, which leaves number 2 as the oldest and the one
        // to go when number 5 needs 4096 KiB.
        QVERIFY(!xui::cachedAvatarImage(url(1)).isNull()); // now the most recent
        xui::cacheAvatarImage(url(5), solidImage(1024, 1024));
        QVERIFY(xui::cachedAvatarImage(url(2)).isNull());
        for (int i : {1, 3, 4, 5})
            QVERIFY2(!xui::cachedAvatarImage(url(i)).isNull(), qPrintable(url(i)));
        // A tiny photo costs at least 1.
        xui::avatarImageCache().clear();
        // 2 x 2 x 4 = 16 bytes would round down to 0 KiB, and an entry that costs nothing would
        // never count towards the limit.
        xui::cacheAvatarImage(url(6), solidImage(2, 2));
        QCOMPARE(xui::avatarImageCache().totalCost(), 1);
    }

    void grabs()
    {
        AvatarRow row;
        const testsupport::Grabs grabs = testsupport::saveGrabs(&row, QStringLiteral("avatars"));
        // Round discs in the accent above their letters, the photo's middle in
        // the third, and the row's own background at a disc's square corner.
        const auto accent = [] { return testsupport::accentColour(); };
        // Each point is on its disc's vertical centre line, a few pixels below the top: 6 + 24 =
        // 30, 62 + 24 = 86 and 174 + 12 = 186.
        for (const QPoint &top : {QPoint(30, 10), QPoint(86, 10), QPoint(186, 20)})
            QVERIFY(testsupport::grabsShowAt(grabs, top, accent));
        QVERIFY(testsupport::grabsShowAt(
            grabs, QPoint(142, 30), [] { return QColor(250, 210, 160); }, 15));
        QVERIFY(
            testsupport::grabsShowAt(grabs, QPoint(7, 7), [&row] { return row.palette().color(QPalette::Window); }));
    }
};

QTEST_MAIN(TestAvatarImages)

#include "tst_avatarimages.moc"
