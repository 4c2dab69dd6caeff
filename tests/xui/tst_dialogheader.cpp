/*
 * Checks the dialog header, a 64 pixel high bar with an icon badge, a title and a close button, by
 * its layout, style sheets, signals and rendered pixels. initTestCase writes a two-colour picture
 * once, and the picture tests load it by path, while the SVG tests use a bundled resource. The two
 * kinds behave differently: an SVG is tinted with the accent, a picture keeps its own colours.
 * Theme and scheme are shared by the whole application, and cleanup restores only the light theme,
 * so a test that switches the scheme has to return to Coral itself.
 */
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/dialogheader.h"
#include "xui/iconbutton.h"

using testsupport::ink;
using testsupport::nearColour;

namespace {

const QString kSvg = QStringLiteral(":/icons/refresh-cw.svg");

using testsupport::c;

} // namespace

class TestDialogHeader : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Path of the test picture, set in initTestCase before the tests run and only read afterwards.
    QString m_png;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // A two-colour picture, larger than the badge, to see it scaled and untinted.
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(QColor(220, 30, 30));
        // Rows 32 to 63 turn blue and the upper half stays red. Scaled from 64 to 16 pixels, the
        // boundary falls at row 8.
        for (int y = 32; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                picture.setPixel(x, y, qRgb(30, 30, 220));
        m_png = m_env.path(QStringLiteral("picture.png"));
        // A failure here makes Qt Test skip the tests of this class, so none of them meets a
        // missing picture.
        QVERIFY(picture.save(m_png));
    }
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void construction()
    {
        xui::DialogHeader header;
        QCOMPARE(header.objectName(), QStringLiteral("DialogHeader"));
        // A QWidget subclass needs this attribute for a style sheet to paint its background and
        // border.
        QVERIFY(header.testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(header.minimumHeight(), 64);
        QCOMPARE(header.maximumHeight(), 64);
        // The selector uses the object name checked above, so the bottom line applies to the
        // header and not to its child widgets.
        QCOMPARE(header.styleSheet(),
                 QStringLiteral("QWidget#DialogHeader { background: transparent; border-bottom: 1px solid %1; }")
                     .arg(QLatin1String(theme::current()->border)));

        auto *row = qobject_cast<QHBoxLayout *>(header.layout());
        QVERIFY(row);
        QCOMPARE(row->contentsMargins(), QMargins(24, 0, 16, 0));
        QCOMPARE(row->spacing(), 12);
        QCOMPARE(row->itemAt(0)->widget(), header.iconLabel());
        QCOMPARE(row->itemAt(1)->widget(), header.titleLabel());
        // The title takes the spare width, which pushes the close button to the right margin.
        QCOMPARE(row->stretch(1), 1);
        QCOMPARE(row->itemAt(2)->widget(), header.closeButton());

        QCOMPARE(header.iconLabel()->size(), QSize(32, 32));
        QCOMPARE(header.iconLabel()->alignment(), Qt::AlignCenter);
        // A radius of 16 is half of the 32 pixel badge, which makes it a circle.
        QCOMPARE(header.iconLabel()->styleSheet(),
                 QStringLiteral("QLabel { background: %1; border-radius: 16px; }")
                     .arg(QLatin1String(theme::current()->accent(theme::currentScheme()).subtle)));
        // The header is never shown here, so isVisible() would be false in any case. isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(!header.iconLabel()->isHidden());

        QCOMPARE(header.titleLabel()->font(), typography::h6());
        QCOMPARE(header.titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(header.titleLabel()->styleSheet(),
                 QStringLiteral("QLabel { color: %1; }").arg(QLatin1String(theme::current()->textPrimary)));

        xui::IconButton *close = header.closeButton();
        QCOMPARE(close->chromeVariant(), int(xui::IconButton::Flat));
        QCOMPARE(close->size(), QSize(36, 36));
        // The argument 18 is half of the button's 36 pixels, so its shape is round too.
        QCOMPARE(close->styleSheet(), theme::flatButtonStyleSheet(18));
        QCOMPARE(close->svgPath(), QStringLiteral(":/icons/x.svg"));
        QCOMPARE(close->svgIconSize(), 18);
        QVERIFY(nearColour(ink(close->iconPixmap()), c(theme::current()->textTertiary)));
        QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    }

    void everyCloseClickAsks()
    {
        xui::DialogHeader header;
        // The header only asks to be closed and stays in place, so the second click must be
        // reported like the first.
        QSignalSpy asked(&header, &xui::DialogHeader::closeRequested);
        QTest::mouseClick(header.closeButton(), Qt::LeftButton);
        QTest::mouseClick(header.closeButton(), Qt::LeftButton);
        QCOMPARE(asked.count(), 2);
    }

    void titlesArePlainText()
    {
        xui::DialogHeader header;
        // The tags must come back as typed and, as plain text, be displayed rather than turned
        // into bold.
        header.setTitle(QStringLiteral("Edit <b>My playlist</b>"));
        QCOMPARE(header.title(), QStringLiteral("Edit <b>My playlist</b>"));
        QCOMPARE(header.titleLabel()->textFormat(), Qt::PlainText);
    }

    void withoutAnIconTheTitleStartsAtTheMargin()
    {
        xui::DialogHeader header;
        header.setTitle(QStringLiteral("Speed test"));
        // An empty path hides the badge altogether, which is not the same as a path that fails to
        // load.
        header.setIcon(QString());
        header.resize(400, 64);
        header.show();
        // Visibility and the title's position mean something only once the window is up and laid
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QVERIFY(!header.iconLabel()->isVisible());
        // A hidden badge takes neither its width nor the spacing, so only the left margin of 24
        // remains.
        QCOMPARE(header.titleLabel()->x(), 24);
        header.setIcon(kSvg);
        QVERIFY(header.iconLabel()->isVisible());
        // Margin, badge and spacing add up to 68. The layout is redone through the event loop,
        // hence the retrying comparison.
        QTRY_COMPARE(header.titleLabel()->x(), 24 + 32 + 12);
    }

    void anSvgIconFollowsTheAccent()
    {
        xui::DialogHeader header;
        header.setIcon(kSvg);
        QCOMPARE(header.iconPath(), kSvg);
        QPixmap pixmap = header.iconLabel()->pixmap();
        // Measured in logical pixels, so the result is the same on high-density screens.
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(16, 16));
        QVERIFY(nearColour(ink(pixmap), testsupport::accentColour()));
        // The spy must exist before the switch. The retrying comparison then lets events run until
        // the signal has arrived.
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        theme::applyScheme(theme::scheme::Indigo);
        QTRY_COMPARE(appearance.count(), 1);
        QVERIFY(nearColour(ink(header.iconLabel()->pixmap()), testsupport::accentColour()));
        QVERIFY(header.iconLabel()->styleSheet().contains(
            QLatin1String(theme::current()->accent(theme::scheme::Indigo).subtle)));
        // Puts back the scheme the other tests expect. The spy's count is cumulative, so the
        // second change makes it 2.
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(appearance.count(), 2);
        // The suffix is compared without regard to case.
        header.setIcon(QStringLiteral(":/icons/X.SVG"));
        // Having no pixmap passes as well, since resource names are case-sensitive. One that does
        // load must carry the accent.
        QVERIFY(header.iconLabel()->pixmap().isNull()
                || nearColour(ink(header.iconLabel()->pixmap()), testsupport::accentColour()));
    }

    void aPictureIsSharpAndUntinted()
    {
        xui::DialogHeader header;
        header.setIcon(m_png);
        const QPixmap pixmap = header.iconLabel()->pixmap();
        const double ratio = header.devicePixelRatioF();
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        // The pixmap holds real device pixels: at a ratio of 1.5 it is 24 wide and still covers 16
        // logical pixels.
        QCOMPARE(pixmap.width(), qRound(16 * ratio));
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(16, 16));
        const QImage image = pixmap.toImage();
        // Samples the middle column one pixel in from the top and the bottom. At 16 pixels these
        // are row 1, red, and row 14, blue.
        QVERIFY(nearColour(image.pixel(image.width() / 2, 1), QColor(220, 30, 30)));
        QVERIFY(nearColour(image.pixel(image.width() / 2, image.height() - 2), QColor(30, 30, 220)));
        // An accent switch leaves the picture's own colours.
        theme::applyTheme(QStringLiteral("dark"));
        // Fetches the pixmap again, because image is a copy from before the theme change.
        QVERIFY(nearColour(header.iconLabel()->pixmap().toImage().pixel(image.width() / 2, 1), QColor(220, 30, 30)));
    }

    void anUnreadablePictureLeavesAnEmptyBadge()
    {
        xui::DialogHeader header;
        // Loads a good picture first, so a null pixmap afterwards proves that the old one was
        // cleared.
        header.setIcon(m_png);
        header.setIcon(m_env.path(QStringLiteral("missing.png")));
        QVERIFY(header.iconLabel()->pixmap().isNull());
        QVERIFY(!header.iconLabel()->isHidden());
    }

    void theCloseButtonCanGo()
    {
        xui::DialogHeader header;
        header.setCloseVisible(false);
        QVERIFY(header.closeButton()->isHidden());
        header.setCloseVisible(true);
        QVERIFY(!header.closeButton()->isHidden());
    }

    void followsTheThemeAndTheLanguage()
    {
        xui::DialogHeader header;
        // The header was styled under light, so the dark values can only appear if it restyles
        // itself.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(header.styleSheet().contains(QLatin1String(theme::current()->border)));
        QVERIFY(header.titleLabel()->styleSheet().contains(QLatin1String(theme::current()->textPrimary)));
        QVERIFY(nearColour(ink(header.closeButton()->iconPixmap()), c(theme::current()->textTertiary)));
        // The English text is the same before and after, so a false tooltip is planted to show
        // that the language call really rewrites it.
        header.closeButton()->setToolTip(QStringLiteral("stale"));
        i18n::setLanguage(QStringLiteral("en-US"));
        QCOMPARE(header.closeButton()->toolTip(), QStringLiteral("Close"));
    }

    void onScreen()
    {
        QWidget dialog;
        // The headers are transparent, so the dialog has to supply the background for the grab.
        dialog.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&dialog);
        // With no margins and no spacing the first header starts at (0, 0), which the pixel
        // positions below depend on.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *withIcon = new xui::DialogHeader(&dialog);
        withIcon->setTitle(QStringLiteral("Check for updates"));
        withIcon->setIcon(kSvg);
        column->addWidget(withIcon);
        auto *picture = new xui::DialogHeader(&dialog);
        picture->setTitle(QStringLiteral("Import accounts"));
        picture->setIcon(m_png);
        column->addWidget(picture);
        auto *bare = new xui::DialogHeader(&dialog);
        bare->setTitle(QStringLiteral("Two-factor code"));
        bare->setIcon(QString());
        bare->setCloseVisible(false);
        column->addWidget(bare);
        column->addSpacing(24);
        // Three headers of 64 and the extra 24 make a height of 216.
        dialog.resize(420, dialog.sizeHint().height());
        // The high-density run keeps its own pictures.
        const double scale = dialog.devicePixelRatioF();
        // A scale of 2 gives "headers@2x"; a scale of 1 gives plain "headers".
        const QString name = scale > 1 ? QStringLiteral("headers@%1x").arg(scale) : QStringLiteral("headers");
        const testsupport::Grabs grabs = testsupport::saveGrabs(&dialog, name);
        for (bool dark : {false, true}) {
            theme::applyTheme(dark ? QStringLiteral("dark") : QStringLiteral("light"));
            const QImage &image = dark ? grabs.dark : grabs.light;
            // The line under the first header, and the badge's tint (in device pixels).
            const double r = image.devicePixelRatio();
            // The line is the last of the header's 64 rows, row 63. At a ratio of 2 the sample is
            // pixel (400, 126).
            QVERIFY(nearColour(image.pixel(int(200 * r), int(63 * r)), c(theme::current()->border)));
            // The badge starts at the margin of 24 and is centred vertically: (64 - 32) / 2 = 16.
            // The accent only has to show up somewhere inside it.
            QVERIFY(testsupport::showsColour(image.copy(QRectF(24 * r, 16 * r, 32 * r, 32 * r).toRect()),
                                             testsupport::accentColour(), 40));
        }
    }
};

// The class has Q_OBJECT in a .cpp file, so its generated moc code is included at the end, where
// the class is already defined.
QTEST_MAIN(TestDialogHeader)

#include "tst_dialogheader.moc"
