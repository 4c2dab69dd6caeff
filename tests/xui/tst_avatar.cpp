/*
 * Tests the round avatar: the initials it derives from a name, its sizes, the photo that replaces
 * the initials, the hover ring and the clicks. Input is imitated by events sent straight to the
 * widget, so most tests need neither a visible window nor a real mouse. Pictures are checked
 * through pixmap() or a painting of the widget alone. Animations are instant by default here, so a
 * hover is complete as soon as the event has been handled; the one test that needs a running
 * animation turns this off and cleanup() turns it on again.
 */
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/avatar.h"

using testsupport::named;

using xui::Avatar;

namespace {

// Sends a release without a press before it, so the click tests depend on the release alone.
// sendEvent() delivers at once, and the caller can count signals right afterwards. The held
// buttons are NoButton because a release reports the state after the button went up.
void release(Avatar &avatar, Qt::MouseButton button, QPointF pos)
{
    QMouseEvent event(QEvent::MouseButtonRelease, pos, avatar.mapToGlobal(pos), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&avatar, &event);
}

// Delivered directly, so the hover does not depend on where the real cursor is.
void enter(Avatar &avatar)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), avatar.mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(&avatar, &event);
}

void leave(Avatar &avatar)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&avatar, &event);
}

// A point of the circle's fill clear of the initials: left of centre, near the rim.
QColor fillOf(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    // Taken as a share of the image's own pixels, so it holds for any diameter and device pixel
    // ratio: a 40 px wide image is read at 4,20 and a 56 px one at 6,28.
    return image.pixelColor(int(image.width() * 0.12), image.height() / 2);
}

QImage photo(const QColor &colour)
{
    // Wider than high, so the avatar must fit an oblong picture into its circle. The single colour
    // makes the sampled pixel independent of how that is done.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestAvatar : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    // Also runs after a test that failed half way, so hoverAnimatesAndTurnsBack() cannot leave
    // slow animations to the tests after it.
    void cleanup()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words with blanks around") << QStringLiteral("  ada   lovelace ") << QStringLiteral("AL");
        // Only the first two words count, so the third adds no letter.
        QTest::newRow("three words") << QStringLiteral("jean luc picard") << QStringLiteral("JL");
        QTest::newRow("one word") << QStringLiteral("grace") << QStringLiteral("G");
        // An address has no blanks and counts as one word, which gives one letter.
        QTest::newRow("an e-mail") << QStringLiteral("someone@example.com") << QStringLiteral("S");
        QTest::newRow("empty") << QString() << QStringLiteral("?");
        QTest::newRow("blanks only") << QStringLiteral("   \t ") << QStringLiteral("?");
        // This letter takes two UTF-16 units. Taking just the first QChar of the word would leave
        // half a surrogate pair, which is no character.
        QTest::newRow("letter beyond the basic plane")
            << QStringLiteral("\U00010400x") << QStringLiteral("\U00010400").toUpper();
    }
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(Avatar::initialsOf(name), initials);
    }

    void sizes()
    {
        Avatar small(nullptr);
        // The widget is 6 px larger than its circle, 3 px on each side: 40 + 6 = 46 and 56 + 6 =
        // 62. The hover ring needs this margin.
        QCOMPARE(small.size(), QSize(46, 46));
        QCOMPARE(small.sizeHint(), QSize(46, 46));
        Avatar sidebar(56, nullptr);
        QCOMPARE(sidebar.size(), QSize(62, 62));
        sidebar.setDiameter(40);
        QCOMPARE(sidebar.size(), QSize(46, 46));
        // The pixmap covers the circle only, without the margin, and is measured in logical pixels
        // so that the screen's scale does not matter.
        QCOMPARE(sidebar.pixmap().deviceIndependentSize(), QSizeF(40, 40));
        QCOMPARE(sidebar.cursor().shape(), Qt::PointingHandCursor);
    }

    void sameNameRendersNothing()
    {
        Avatar avatar(nullptr);
        avatar.setName(QStringLiteral("Ada Lovelace"));
        // A pixmap gets a new cache key when it is rendered again, so an unchanged key shows that
        // the second setName() did no work.
        const qint64 key = avatar.pixmap().cacheKey();
        avatar.setName(QStringLiteral("Ada Lovelace"));
        QCOMPARE(avatar.pixmap().cacheKey(), key);
        avatar.setName(QStringLiteral("Grace Hopper"));
        QVERIFY(avatar.pixmap().cacheKey() != key);
    }

    void photoAndBackToInitials()
    {
        Avatar avatar(56, nullptr);
        avatar.setName(QStringLiteral("Ada"));
        avatar.setImage(photo(QColor(30, 140, 60)));
        QVERIFY(testsupport::nearColour(fillOf(avatar.pixmap()), QColor(30, 140, 60)));
        // The name was set before the photo and is not set again: clearing must bring back the
        // accent fill behind the initials by itself.
        avatar.clearImage();
        QVERIFY(testsupport::nearColour(fillOf(avatar.pixmap()), testsupport::accentColour()));
    }

    void hoverProgressIsClamped_data()
    {
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("stored");
        QTest::newRow("above") << 1.7 << 1.0;
        QTest::newRow("below") << -0.2 << 0.0;
        QTest::newRow("inside") << 0.4 << 0.4;
    }
    void hoverProgressIsClamped()
    {
        QFETCH(double, written);
        QFETCH(double, stored);
        Avatar avatar(nullptr);
        // setProperty() returns true only for a declared, writable property, so this also proves
        // that an animation can drive hoverProgress by name.
        QVERIFY(avatar.setProperty("hoverProgress", written));
        QCOMPARE(avatar.hoverProgress(), stored);
    }

    void hoverAnimatesAndTurnsBack()
    {
        // An instant animation would already be at its end and leave no middle to turn back from.
        xui::setAnimationsInstant(false);
        Avatar avatar(nullptr);
        enter(avatar);
        QVERIFY(avatar.isHovered());
        QCOMPARE(named<QPropertyAnimation>(&avatar, "AvatarHoverAnimation")->state(), QAbstractAnimation::Running);
        QCOMPARE(named<QPropertyAnimation>(&avatar, "AvatarHoverAnimation")->duration(), 180);
        named<QPropertyAnimation>(&avatar, "AvatarHoverAnimation")->setCurrentTime(60);
        const double halfway = avatar.hoverProgress();
        // 60 of 180 ms is a third of the time, but the progress depends on the easing curve, so
        // the test asks only for a value strictly between the ends.
        QVERIFY(halfway > 0.0 && halfway < 1.0);
        leave(avatar);
        // The way back starts where the hover stood.
        QCOMPARE(named<QPropertyAnimation>(&avatar, "AvatarHoverAnimation")->startValue().toDouble(), halfway);
        QCOMPARE(named<QPropertyAnimation>(&avatar, "AvatarHoverAnimation")->endValue().toDouble(), 0.0);
    }

    void notClickableStopsTheRing()
    {
        Avatar avatar(nullptr);
        enter(avatar);
        QCOMPARE(avatar.hoverProgress(), 1.0);
        // The pointer is still over the avatar here, so switching off must clear the hover itself
        // and not wait for a leave event.
        avatar.setClickable(false);
        QCOMPARE(avatar.hoverProgress(), 0.0);
        QVERIFY(!avatar.isHovered());
        QCOMPARE(avatar.cursor().shape(), Qt::ArrowCursor);
        // While not clickable, a new enter event must not bring the hover back.
        enter(avatar);
        QCOMPARE(avatar.hoverProgress(), 0.0);
        QVERIFY(!avatar.isHovered());
        leave(avatar);
        QCOMPARE(avatar.hoverProgress(), 0.0);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<int>("emitted");
        QTest::newRow("left inside") << int(Qt::LeftButton) << QPointF(20, 20) << true << 1;
        // Being clickable governs the cursor and the hover; the clicked signal is sent either way.
        QTest::newRow("left inside, not clickable") << int(Qt::LeftButton) << QPointF(20, 20) << false << 1;
        QTest::newRow("right inside") << int(Qt::RightButton) << QPointF(20, 20) << true << 0;
        // The default avatar is 46 px wide, so x = 60 lies beyond it.
        QTest::newRow("left outside") << int(Qt::LeftButton) << QPointF(60, 20) << true << 0;
        // 45.4 rounds to 45, the last of the pixel columns 0 to 45.
        QTest::newRow("left at the edge, rounded inside") << int(Qt::LeftButton) << QPointF(45.4, 20) << true << 1;
    }
    void clicks()
    {
        QFETCH(int, button);
        QFETCH(QPointF, pos);
        QFETCH(bool, clickable);
        QFETCH(int, emitted);
        Avatar avatar(nullptr);
        avatar.setClickable(clickable);
        QSignalSpy clicked(&avatar, &Avatar::clicked);
        release(avatar, Qt::MouseButton(button), pos);
        QCOMPARE(clicked.count(), emitted);
    }

    void ringAtFullHover()
    {
        Avatar avatar(nullptr);
        avatar.setName(QStringLiteral("Ada"));
        const QImage rest = testsupport::paintedAlone(avatar);
        // The ring lies 1 px outside the circle: at rest nothing is there.
        QCOMPARE(qAlpha(rest.pixel(43, 23)), 0);
        avatar.setHoverProgress(1.0);
        const QImage hovered = testsupport::paintedAlone(avatar);
        const QColor ring = hovered.pixelColor(43, 23);
        QVERIFY(ring.alpha() > 60);
        const QColor accent = testsupport::accentColour();
        // The ring is translucent, so its colour is compared without the alpha, which has its own
        // check above.
        QVERIFY2(testsupport::nearColour(QColor(ring.red(), ring.green(), ring.blue()), accent, 30),
                 qPrintable(ring.name()));
    }

    void followsTheAccent()
    {
        Avatar avatar(nullptr);
        avatar.setName(QStringLiteral("Ada Lovelace"));
        // Kept as a colour, since the avatar renders a new pixmap when the scheme changes.
        const QColor before = fillOf(avatar.pixmap());
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(3)); }));
        const QColor after = fillOf(avatar.pixmap());
        QVERIFY(!testsupport::nearColour(before, after));
        QVERIFY(testsupport::nearColour(after, testsupport::accentColour()));
        // cleanup() sets the theme but no scheme, so the test applies scheme 0 before it ends.
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(0)); }));
    }

    // Saves pictures to look at and compares no pixels; the row shows two initials, one initial, a
    // photo and a full hover.
    void grabs()
    {
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(16, 16, 16, 16);
        auto *initials = new Avatar(56, &row);
        initials->setName(QStringLiteral("Ada Lovelace"));
        auto *single = new Avatar(40, &row);
        single->setName(QStringLiteral("someone@example.com"));
        auto *picture = new Avatar(56, &row);
        QImage image(120, 120, QImage::Format_RGB32);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                image.setPixelColor(x, y, QColor(40 + x, 90 + y / 2, 200 - x));
        picture->setImage(image);
        auto *hovered = new Avatar(56, &row);
        hovered->setName(QStringLiteral("Grace Hopper"));
        // Sets the end state directly, so the grab needs neither a pointer nor an animation.
        hovered->setHoverProgress(1.0);
        for (QWidget *w : {static_cast<QWidget *>(initials), static_cast<QWidget *>(single),
                           static_cast<QWidget *>(picture), static_cast<QWidget *>(hovered)})
            layout->addWidget(w);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        testsupport::saveGrabs(&row, QStringLiteral("avatars"));
    }
};

QTEST_MAIN(TestAvatar)
#include "tst_avatar.moc"
