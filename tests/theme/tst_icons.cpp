/*
 * Checks how SVG icons are drawn, recoloured and kept in the pixmap cache. The cache sits behind
 * free functions and outlives a test, so init() empties it before each test function and each data
 * row; the entry counts below are absolute and hold only from that empty start. Colours are
 * checked through ink() and single points through alphaAt(). Broken or special files are written
 * to a temporary folder, while the usual icons come from the compiled-in resources.
 */
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

using testsupport::ink;

namespace {

const QString kHeart = QStringLiteral(":/icons/heart.svg");

// Converts the whole pixmap on each call, which is fine for a few points but slow in a loop over
// pixels. The point must lie inside the pixmap.
int alphaAt(const QPixmap &pixmap, int x, int y)
{
    return qAlpha(pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y));
}

int entries()
{
    return icons::cacheStats().entries;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Removed with its files when the test object is destroyed.
    QTemporaryDir m_dir;

    // Returns the path of the written file, or an empty string if it can't be opened. A file of
    // the same name is overwritten. The QFile closes on return, so the text is on disk before the
    // caller renders it.
    QString writeSvg(const QString &name, const QByteArray &text)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(text);
        return path;
    }

private slots:
    void init() { icons::clearCache(); }

    void emptySizesGiveNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("0 x 16") << QSize(0, 16);
        QTest::newRow("16 x 0") << QSize(16, 0);
        QTest::newRow("-1 x -1") << QSize(-1, -1);
    }
    void emptySizesGiveNothing()
    {
        QFETCH(QSize, size);
        QVERIFY(icons::pixmap(kHeart, Qt::red, size).isNull());
        QVERIFY(icons::filledPixmap(kHeart, Qt::red, size).isNull());
        // A refused size must leave no entry behind, not even a null pixmap.
        QCOMPARE(entries(), 0);
    }

    // Path, colour and size are the same in both calls, so only the way of drawing can keep the
    // two entries apart.
    void outlineAndFilledAreTwoEntries()
    {
        const QPixmap outline = icons::pixmap(kHeart, Qt::red, QSize(48, 48));
        const QPixmap filled = icons::filledPixmap(kHeart, Qt::red, QSize(48, 48));
        QCOMPARE(entries(), 2);
        QCOMPARE(outline.size(), QSize(48, 48));
        // The heart's middle is empty in outline and painted when filled.
        QCOMPARE(alphaAt(outline, 24, 22), 0);
        QCOMPARE(alphaAt(filled, 24, 22), 255);
        QCOMPARE(QColor(ink(filled)).rgb(), QColor(Qt::red).rgb());
    }

    void alphaIsPartOfTheKeyAndBecomesOpacity()
    {
        QColor translucent(Qt::blue);
        translucent.setAlphaF(0.5);
        const QPixmap opaque = icons::pixmap(kHeart, Qt::blue, QSize(32, 32));
        const QPixmap faded = icons::pixmap(kHeart, translucent, QSize(32, 32));
        QCOMPARE(entries(), 2);
        QCOMPARE(qAlpha(ink(opaque)), 255);
        QVERIFY2(qAbs(qAlpha(ink(faded)) - 128) <= 2, qPrintable(QString::number(qAlpha(ink(faded)))));
        // Undoes a premultiplied blue: 128 at alpha 128 gives 128 * 255 / 128 = 255. The bound of
        // 250 leaves room for rounding.
        QCOMPARE(qBlue(ink(faded)) * 255 / qAlpha(ink(faded)) >= 250, true);
    }

    void repeatsAreServedFromTheCache()
    {
        // Hits and misses are compared as differences, so it doesn't matter whether clearing the
        // cache resets the counters.
        const icons::CacheStats before = icons::cacheStats();
        const QPixmap first = icons::pixmap(kHeart, Qt::green, QSize(20, 20));
        const QPixmap second = icons::pixmap(kHeart, Qt::green, QSize(20, 20));
        const icons::CacheStats after = icons::cacheStats();
        QCOMPARE(after.misses - before.misses, quint64(1));
        QCOMPARE(after.hits - before.hits, quint64(1));
        // Equal cache keys mean that both pixmaps share the same data; a second rendering with
        // equal pixels would have another key.
        QCOMPARE(first.cacheKey(), second.cacheKey());
        // One more pixel of height, or another file, is a new key: 1 + 2 = 3 entries.
        icons::pixmap(kHeart, Qt::green, QSize(20, 21));
        icons::pixmap(QStringLiteral(":/icons/star.svg"), Qt::green, QSize(20, 20));
        QCOMPARE(entries(), 3);
    }

    void scaleSteps_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("step");
        QTest::newRow("1.0") << 1.0 << 4;
        QTest::newRow("1.1") << 1.1 << 4;
        QTest::newRow("1.25") << 1.25 << 5;
        QTest::newRow("1.5") << 1.5 << 6;
        QTest::newRow("2.0") << 2.0 << 8;
        QTest::newRow("100") << 100.0 << 255;
        QTest::newRow("0.01") << 0.01 << 1;
    }
    // A step is a quarter of the scale, kept within 1 to 255: 1.25 * 4 = 5, 1.1 * 4 = 4.4 goes to
    // 4, 100 * 4 = 400 is cut to 255, and 0.01 * 4 = 0.04 is raised to 1.
    void scaleSteps()
    {
        QFETCH(double, ratio);
        QFETCH(int, step);
        QCOMPARE(icons::scaleStepFor(ratio), step);
    }

    void theCacheIsEmptiedWholeAtItsLimit()
    {
        // Each width is its own key, so this fills the cache exactly to its limit.
        for (int i = 1; i <= 256; ++i)
            QVERIFY(!icons::pixmap(kHeart, Qt::black, QSize(i, 8)).isNull());
        QCOMPARE(entries(), 256);
        icons::pixmap(kHeart, Qt::black, QSize(1, 8)); // a hit adds nothing
        QCOMPARE(entries(), 256);
        // The 257th key empties the cache and is then stored alone. Dropping just one old entry
        // would leave 256 here.
        icons::pixmap(kHeart, Qt::black, QSize(257, 8));
        QCOMPARE(entries(), 1);
    }

    void unreadableFilesAreNeverCached_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not svg") << QByteArray("this is no picture");
    }
    void unreadableFilesAreNeverCached()
    {
        QFETCH(QByteArray, content);
        // Empty content stands for a file that is never written.
        const QString path = content.isEmpty() ? m_dir.filePath(QStringLiteral("missing.svg"))
                                               : writeSvg(QStringLiteral("broken.svg"), content);
        QVERIFY(icons::pixmap(path, Qt::red, QSize(16, 16)).isNull());
        // The second request must fail in the same way and still leave no entry.
        QVERIFY(icons::pixmap(path, Qt::red, QSize(16, 16)).isNull());
        QCOMPARE(entries(), 0);
    }

    void logosKeepTheirColours()
    {
        const QString path = writeSvg(QStringLiteral("wide.svg"),
                                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"50\">"
                                      "<rect width=\"200\" height=\"50\" fill=\"#00ff00\"/></svg>");
        const QPixmap logo = icons::svgPixmapForHeight(path, 20);
        // The width follows from the file's proportions: 20 * 200 / 50 = 80.
        QCOMPARE(logo.size(), QSize(80, 20));
        QCOMPARE(QColor(ink(logo)).rgb(), QColor(0, 255, 0).rgb());
        // Logos bypass the icon cache.
        QCOMPARE(entries(), 0);
        QVERIFY(icons::svgPixmapForHeight(m_dir.filePath(QStringLiteral("none.svg")), 20).isNull());
        QVERIFY(!icons::svgPixmapForHeight(QStringLiteral(":/logos/logo-dark.svg"), 28).isNull());
    }

    void themedHelpers()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Expected colours are read from the current record, so new values in the light theme
        // don't break this test.
        const theme::Theme *t = theme::current();
        QCOMPARE(QColor(ink(icons::heartPixmap(QSize(16, 16)))).rgb(),
                 QColor::fromString(QLatin1String(t->textTertiary)).rgb());
        const QPixmap heart = icons::heartFilledPixmap(QSize(16, 16));
        QCOMPARE(QColor(ink(heart)).rgb(), QColor::fromString(QLatin1String(t->favorite)).rgb());

        const QIcon folder = icons::folderIcon(18);
        QCOMPARE(QColor(ink(folder.pixmap(QSize(18, 18), QIcon::Normal))).rgb(),
                 QColor::fromString(QLatin1String(t->textTertiary)).rgb());
        QCOMPARE(QColor(ink(folder.pixmap(QSize(18, 18), QIcon::Selected))).rgb(),
                 QColor::fromString(QLatin1String(t->textOnAccent)).rgb());
    }

    // Every icon the program names is in the resources and takes its colour.
    void everyBundledIconRecolours()
    {
        QStringList paths;
        QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        // Guards against an empty or shortened list, with which the loop below would pass without
        // checking much.
        QVERIFY2(paths.size() >= 120, qPrintable(QString::number(paths.size())));
        for (const QString &path : std::as_const(paths)) {
            const QPixmap rendered = icons::pixmap(path, QColor(255, 0, 255), QSize(24, 24));
            QVERIFY2(!rendered.isNull(), qPrintable(path));
            // Flags have to render, but their colour is not compared.
            if (path.contains(QLatin1String("/flags/")))
                continue;
            QVERIFY2(QColor(ink(rendered)).rgb() == QColor(255, 0, 255).rgb(), qPrintable(path));
        }
        // The loop above sees just the files that exist, so names that must not go missing are
        // asked for one by one.
        for (const char *name : {"brand-google", "brand-apple", "short-arrow", "vidstack/play", "flags/us"})
            QVERIFY(QFile::exists(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name))));
        QVERIFY(QFile::exists(QStringLiteral(":/icons/app.ico")));
    }
};

QTEST_MAIN(TestIcons)

#include "tst_icons.moc"
