/*
 * Compares the physical pixel sizes of rendered icons, logos and avatars with their logical sizes
 * at a device pixel ratio of 1.5. The ratio is checked before the other slots run, because the
 * expected numbers hold for no other. Rounding differs between the helpers, so several cases use
 * logical sizes whose product ends in one half.
 */
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "support/testenvironment.h"
#include "theme/icons.h"
#include "xui/avatarimages.h"

// Runs with QT_SCALE_FACTOR=1.5: a desktop scaled by one and a half.
class TestHiDpi : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // When this slot fails, Qt Test runs none of the others.
    void initTestCase() { QCOMPARE(qGuiApp->devicePixelRatio(), 1.5); }

    void iconsRenderInDevicePixels()
    {
        const QPixmap heart = icons::pixmap(QStringLiteral(":/icons/heart.svg"), Qt::red, QSize(16, 16));
        QCOMPARE(heart.size(), QSize(24, 24));
        QCOMPARE(heart.devicePixelRatio(), 1.5);
        // Odd logical sizes round half away from zero.
        QCOMPARE(icons::pixmap(QStringLiteral(":/icons/star.svg"), Qt::red, QSize(15, 15)).size(), QSize(23, 23));
    }

    void logosKeepTheirAspect()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("wide.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"50\">"
                   "<rect width=\"200\" height=\"50\" fill=\"#123456\"/></svg>");
        // Closing flushes the buffered bytes before the path is read.
        file.close();
        // The drawing is four times as wide as high: height 20 gives width 80, and 1.5 times both
        // gives 120 x 30.
        const QPixmap logo = icons::svgPixmapForHeight(file.fileName(), 20);
        QCOMPARE(logo.size(), QSize(120, 30));
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(80, 20));
    }

    void avatarsRoundAndTruncate()
    {
        // 33 x 1.5 = 49.5: the initials round up, the photo truncates.
        const QPixmap initials = xui::initialsAvatarPixmap(QStringLiteral("AL"), 33);
        QCOMPARE(initials.size(), QSize(50, 50));
        QCOMPARE(initials.devicePixelRatio(), 1.5);
        QImage photo(300, 300, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        const QPixmap circle = xui::photoAvatarPixmap(photo, 33);
        QCOMPARE(circle.size(), QSize(49, 49));
        QCOMPARE(circle.devicePixelRatio(), 1.5);
    }
};

QTEST_MAIN(TestHiDpi)

#include "tst_hidpi.moc"
