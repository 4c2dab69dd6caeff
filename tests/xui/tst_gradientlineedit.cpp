/*
 * Checks a themed line edit by rendering it and reading pixels back: its bottom row carries an
 * underline in the border colour that turns to the accent with focus, and an optional search icon
 * is tinted in the muted text colour. Expected colours are looked up from the current theme when
 * they are compared, so a test switches the theme first and compares afterwards. The theme is
 * shared by the whole process, so light is applied again after each test. Tests that depend on
 * focus need a window that really becomes active.
 */
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "xui/gradientlineedit.h"

using testsupport::named;

namespace {

QColor gradientlineeditBorder()
{
    return theme::parseColor(theme::current()->border);
}

QColor gradientlineeditAccent()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

// The middle of the bottom pixel row, where the underline is fully opaque.
QColor underline(QWidget &field)
{
    // The coordinates come from the grabbed image, not the widget, so the sample stays on the
    // bottom row when the screen has a device pixel ratio above 1.
    const QImage image = field.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() - 1);
}

// A field in a window with a second focusable widget to hand the focus to.
struct Window {
    // Must stay the first member: the initialisers below pass its address as parent, and members
    // are built in declaration order. As the parent it also deletes both fields.
    QWidget window;
    xui::GradientLineEdit *field = new xui::GradientLineEdit(&window);
    xui::GradientLineEdit *other = new xui::GradientLineEdit(&window);

    Window()
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(field);
        column->addWidget(other);
        window.resize(300, 100);
    }
};

} // namespace

class TestGradientLineEdit : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void plainFieldHasNoIconButAnUnderline()
    {
        xui::GradientLineEdit field;
        field.resize(240, 34);
        // The lookup that may return null is used here because absence is the expected result.
        QVERIFY(!testsupport::namedOrNull<QAction>(&field, "GradientLineEditSearch"));
        QVERIFY(field.actions().isEmpty());
        QCOMPARE(field.searchIconSize(), 16);
        QVERIFY(field.styleSheet().isEmpty());
        field.refreshSearchIcon(); // nothing to refresh
        QVERIFY(field.actions().isEmpty());
        // At 240 by 34 the sampled point is x 120, y 33 when the pixel ratio is 1.
        QCOMPARE(underline(field).rgb(), gradientlineeditBorder().rgb());
    }

    void searchIconIsAddedOnce()
    {
        xui::GradientLineEdit field;
        field.setLeadingSearchIcon(14);
        QAction *action = named<QAction>(&field, "GradientLineEditSearch");
        QVERIFY(action);
        field.setLeadingSearchIcon(18);
        // The same pointer has to come back: the second call changes the size from 14 to 18 on the
        // existing action and adds no second one.
        QCOMPARE(named<QAction>(&field, "GradientLineEditSearch"), action);
        QCOMPARE(field.actions().size(), 1);
        QCOMPARE(field.searchIconSize(), 18);
        const QPixmap icon = action->icon().pixmap(QSize(18, 18));
        // The size is compared in device-independent pixels, since on a scaled screen the pixmap
        // itself holds more than 18 by 18.
        QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(18, 18));
        QCOMPARE(QColor(testsupport::ink(icon)).rgb(), theme::parseColor(theme::current()->textMuted).rgb());
    }

    void searchIconFollowsTheTheme()
    {
        xui::GradientLineEdit field;
        field.setLeadingSearchIcon(16);
        // The switch comes after the icon exists, so the new tint can only come from the field
        // reacting to it.
        theme::applyTheme(QStringLiteral("dark"));
        const QColor muted = theme::parseColor(theme::current()->textMuted);
        QCOMPARE(
            QColor(testsupport::ink(named<QAction>(&field, "GradientLineEditSearch")->icon().pixmap(QSize(16, 16))))
                .rgb(),
            muted.rgb());
    }

    void focusTurnsTheUnderlineToTheAccent()
    {
        Window w;
        w.window.show();
        // hasFocus() stays false in a window that is not active, so the focus checks below depend
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Showing the window may already focus one of the fields, so the focus is parked on the
        // other one to get a known start.
        w.other->setFocus();
        QVERIFY(!w.field->hasFocus());
        QCOMPARE(underline(*w.field).rgb(), gradientlineeditBorder().rgb());

        w.field->setFocus();
        QVERIFY(w.field->hasFocus());
        QCOMPARE(underline(*w.field).rgb(), gradientlineeditAccent().rgb());

        // The accent follows a switch while the field keeps the focus.
        QSignalSpy switched(theme::notifier(), &theme::ThemeNotifier::schemeChanged);
        theme::applyScheme(theme::scheme::Teal);
        // The wait lets the scheme change arrive before the pixels are read. The spy counts on
        // across switches, hence 2 after the next one.
        QTRY_COMPARE(switched.count(), 1);
        QCOMPARE(underline(*w.field).rgb(), gradientlineeditAccent().rgb());
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(switched.count(), 2);

        w.other->setFocus();
        QCOMPARE(underline(*w.field).rgb(), gradientlineeditBorder().rgb());
    }

    // The underline fades out towards both ends.
    void underlineFades()
    {
        xui::GradientLineEdit field;
        field.resize(200, 34);
        // With no background or frame from the style, the alpha left in the image comes from the
        // underline alone.
        field.setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
        QImage image(field.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the window background out, so untouched
        // pixels stay at alpha 0.
        field.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const int bottom = image.height() - 1;
        QVERIFY(image.pixelColor(0, bottom).alpha() < 10);
        // x 100 is the middle of the 200 px width; 0 and 199 are its outermost columns.
        QCOMPARE(image.pixelColor(100, bottom).alpha(), 255);
        QVERIFY(image.pixelColor(199, bottom).alpha() < 10);
        // Only the bottom row.
        QCOMPARE(image.pixelColor(100, bottom - 1).alpha(), 0);
    }

    void grabs()
    {
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(16);
        auto *search = new xui::GradientLineEdit(&page);
        search->setLeadingSearchIcon(16);
        search->setPlaceholderText(QStringLiteral("Search channels"));
        search->setClearButtonEnabled(true);
        column->addWidget(search);
        auto *filled = new xui::GradientLineEdit(&page);
        filled->setLeadingSearchIcon(16);
        filled->setText(QStringLiteral("News"));
        column->addWidget(filled);
        auto *plain = new xui::GradientLineEdit(&page);
        plain->setPlaceholderText(QStringLiteral("Filter categories"));
        column->addWidget(plain);
        // As the pages style them: no frame of their own, so the underline shows.
        theme::bindStyleSheet(&page, [] {
            return QStringLiteral("QLineEdit { background: transparent; border: none; padding: 6px 2px; color: %1; }")
                .arg(QLatin1String(theme::current()->textPrimary));
        });
        page.resize(360, page.sizeHint().height());
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // One field holds the focus, so the picture shows an accent underline next to two in the
        // border colour.
        filled->setFocus();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("search-fields"));
        QVERIFY(!grabs.light.isNull());
        // The focused field's underline shows the accent in both themes.
        theme::applyTheme(QStringLiteral("dark"));
        // The accent is read from the current theme, so dark has to be applied before the dark
        // grab is compared, and light again before the light one.
        QVERIFY(testsupport::showsColour(grabs.dark, gradientlineeditAccent(), 3));
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(testsupport::showsColour(grabs.light, gradientlineeditAccent(), 3));
    }
};

QTEST_MAIN(TestGradientLineEdit)

#include "tst_gradientlineedit.moc"
