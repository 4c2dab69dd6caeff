/*
 * Checks that links, sign-in provider buttons and the back button take their fonts, sizes and
 * colours from the theme, both in their properties and in what they draw. The helpers switch the
 * accent scheme, move the pointer and render a widget into an image, and the tests then measure
 * ink colour, the number of drawn pixels and the longest row in it. The theme and accent scheme
 * are global state, so cleanup() puts both back after a test. Expected colours are read from the
 * theme in force at the moment of comparison, not written as constants.
 */
#include <QHBoxLayout>
#include <QWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/backbutton.h"
#include "xui/link.h"
#include "xui/oauthbutton.h"

using testsupport::ink;
using testsupport::nearColour;

namespace {

using testsupport::c;

// Looks the accent up at the time of the call, so the result is different after
// linkSwitchScheme(). A value kept from before a switch describes the old scheme.
theme::Accent linkAccent()
{
    return theme::current()->accent(theme::currentScheme());
}

// The widget drawn on a transparent canvas, so that any background it paints shows.
QImage linkRendered(QWidget &widget)
{
    // The style sheet has to be applied before sizeHint() is read, because its padding and border
    // count towards the size.
    widget.ensurePolished();
    // WA_Resized is set once a size was given explicitly. A size chosen by the test is kept, such
    // as the 240 x 36 in disabledProviderButton(), and other widgets get their size hint.
    if (!widget.testAttribute(Qt::WA_Resized))
        widget.resize(widget.sizeHint());
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawWindowBackground is left out of the flags, because with it the window background would
    // cover the transparent canvas and hide whether the widget paints one of its own.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // pixel() reads premultiplied data as it is stored: unpremultiply first.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// How many pixels are drawn at all.
int drawnPixels(const QImage &image)
{
    // Any alpha above zero counts, so the soft edges of the glyphs are included.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return drawn;
}

// The longest run of opaque pixels in one row.
int longestRow(const QImage &image)
{
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // A pixel with alpha of 150 or less ends the run. A row with alphas 255, 255, 90, 255
            // gives runs of 1, 2, 0, 1 and so a best of 2.
            run = qAlpha(image.pixel(x, y)) > 150 ? run + 1 : 0;
            best = qMax(best, run);
        }
    }
    return best;
}

// Moves the pointer over the widget through the window system, as a real
// pointer does, so that styles see it hovered.
void hover(QWidget *widget)
{
    // windowHandle() is null until the top level has a native window, so callers show the window
    // and wait for its exposure first.
    QWindow *window = widget->window()->windowHandle();
    // The position is relative to the window, so the centre of the widget is mapped from its own
    // coordinates to those of its top level.
    QTest::mouseMove(window, widget->mapTo(widget->window(), widget->rect().center()));
    QCoreApplication::processEvents();
}

void linkSwitchScheme(theme::scheme::Id id)
{
    theme::applyScheme(id);
    // Polls with the event loop running until the scheme reads as id, so a switch that finishes
    // after applyScheme() returns is covered too.
    QTRY_COMPARE(theme::currentScheme(), id);
    // The appearance pass runs from the event loop.
    QCoreApplication::processEvents();
}

} // namespace

class TestLink : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each test function and each data row, also after a failed check has made a test
    // return early. That is why tests may leave Teal or the dark theme in force.
    void cleanup()
    {
        linkSwitchScheme(theme::scheme::Coral);
        theme::applyTheme(QStringLiteral("light"));
    }

    void linkFonts_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QFont>("font");
        QTest::newRow("regular") << 0 << typography::bodyStrong();
        QTest::newRow("small") << 1 << typography::bodySmall();
        // The value 7 is cast to Link::Scale in linkFonts(). The row fixes the fallback: it gets
        // the same font as the "small" row.
        QTest::newRow("any other") << 7 << typography::bodySmall();
    }
    void linkFonts()
    {
        QFETCH(int, scale);
        QFETCH(QFont, font);
        xui::Link link(QStringLiteral("Forgot password?"), xui::Link::Scale(scale));
        QCOMPARE(link.font(), font);
        QVERIFY(link.isFlat());
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
    }

    void linkStyleFollowsTheAccent()
    {
        xui::Link link(QStringLiteral("Sign up"));
        // A function rather than a string, so that the second comparison builds its text from the
        // accent in force after the switch.
        const auto expected = [] {
            // The comparison is exact, spaces included, so a change to the spacing or order of
            // rules in the link's sheet has to be repeated here.
            return QStringLiteral("QPushButton {  background: transparent;  border: none;  color: %1;  padding: 0;  "
                                  "text-align: left;}QPushButton:hover  { text-decoration: underline; }"
                                  "QPushButton:pressed{ color: %2; }")
                .arg(QLatin1String(linkAccent().base), QLatin1String(linkAccent().pressed));
        };
        QCOMPARE(link.styleSheet(), expected());
        linkSwitchScheme(theme::scheme::Teal);
        QCOMPARE(link.styleSheet(), expected());
        // Names Teal directly. The comparison above would also hold if the scheme had not changed
        // at all, since both sides would then show the old accent.
        QVERIFY(link.styleSheet().contains(QLatin1String(theme::current()->accent(theme::scheme::Teal).base)));
    }

    // Accent text, underlined on hover, the pressed shade while pressed, and
    // never a background.
    void linkStates()
    {
        QWidget window;
        window.resize(300, 100);
        // A place for the pointer to rest off the link. Its centre is at (149, 79) in the window,
        // well below the link that starts at (10, 10).
        auto *away = new QWidget(&window);
        away->setGeometry(0, 60, 300, 40);
        xui::Link &link = *new xui::Link(QStringLiteral("Create an account"), xui::Link::Regular, &window);
        link.move(10, 10);
        // No layout manages the link, so it is sized by hand. All renderings then have the same
        // size, which lets one area value serve the plain, hovered and pressed images.
        link.resize(link.sizeHint());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The pointer may already be over the link when the window appears, so it is moved off
        // before the plain state is recorded.
        hover(away);
        const QImage plain = linkRendered(link);
        QVERIFY(nearColour(QColor(ink(plain)), c(linkAccent().base), 12));
        const int area = plain.width() * plain.height();
        // Text covers well under half of the rectangle, whereas a painted background would fill
        // nearly all of it.
        QVERIFY(drawnPixels(plain) < area / 2);
        // The text does not reach these two corners, so a drawn pixel there would have to come
        // from a background.
        QCOMPARE(qAlpha(plain.pixel(plain.width() - 1, 0)), 0);
        QCOMPARE(qAlpha(plain.pixel(0, plain.height() - 1)), 0);

        hover(&link);
        const QImage hovered = linkRendered(link);
        QVERIFY(nearColour(QColor(ink(hovered)), c(linkAccent().base), 12));
        QVERIFY(drawnPixels(hovered) < area / 2);
        // The underline: one long run across the text that the plain link lacks.
        QVERIFY2(longestRow(hovered) > longestRow(plain) + 20,
                 qPrintable(QStringLiteral("%1 vs %2").arg(longestRow(hovered)).arg(longestRow(plain))));
        // The run must also span over 80% of the text width: for text 120 pixels wide it has to be
        // longer than 96.
        QVERIFY(longestRow(hovered) > link.fontMetrics().horizontalAdvance(link.text()) * 8 / 10);

        // Leaving the link must remove the underline again, and the pressed image below is then
        // taken without the hover look.
        hover(away);
        QCOMPARE(longestRow(linkRendered(link)), longestRow(plain));
        // setDown() gives the pressed look without a mouse press, so no click is emitted and the
        // state lasts while the image is taken.
        link.setDown(true);
        const QImage pressed = linkRendered(link);
        QVERIFY(nearColour(QColor(ink(pressed)), c(linkAccent().pressed), 12));
        // Shows that the two shades lie further apart than the tolerance of 12, without which the
        // check above could pass on the base colour.
        QVERIFY(!nearColour(QColor(ink(pressed)), c(linkAccent().base), 12));
        QVERIFY(drawnPixels(pressed) < area / 2);
    }

    void leadingIcon()
    {
        xui::Link link(QStringLiteral("Help"));
        // On a link that has no icon yet, an empty path leaves it without one. The end of this
        // test covers the same call once an icon is set.
        link.setLeadingIcon(QString());
        QVERIFY(link.icon().isNull());

        link.setLeadingIcon(QStringLiteral(":/icons/info.svg"));
        // The width is 14 for the drawing plus 4 for the gap before the text.
        QCOMPARE(link.iconSize(), QSize(18, 14));
        QPixmap canvas = link.icon().pixmap(QSize(18, 14));
        QCOMPARE(canvas.deviceIndependentSize().toSize(), QSize(18, 14));
        QVERIFY(nearColour(QColor(ink(canvas)), c(linkAccent().base), 0));
        // The four columns before the text stay empty.
        const QImage image = canvas.toImage();
        // The gap is 4 logical pixels, but the image is in device pixels. At a ratio of 1.5 the
        // image is 27 wide, the gap 6, and columns 21 to 26 are checked.
        const int empty = qRound(4 * canvas.devicePixelRatio());
        for (int x = image.width() - empty; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);

        // An empty path keeps the icon, which still follows the accent.
        link.setLeadingIcon(QString());
        QVERIFY(!link.icon().isNull());
        QCOMPARE(link.leadingIcon(), QStringLiteral(":/icons/info.svg"));
        linkSwitchScheme(theme::scheme::Teal);
        // The pixmap is fetched from the link again, since the one taken earlier keeps its old
        // colour.
        canvas = link.icon().pixmap(QSize(18, 14));
        QVERIFY(nearColour(QColor(ink(canvas)), c(theme::current()->accent(theme::scheme::Teal).base), 0));
    }

    void providerButtonStyle()
    {
        xui::OAuthButton button(QStringLiteral("Continue with Google"), QStringLiteral(":/icons/brand-google.svg"));
        QCOMPARE(button.iconSize(), QSize(18, 18));
        QVERIFY(!button.icon().isNull());
        QCOMPARE(button.minimumHeight(), 36);
        QCOMPARE(button.font(), typography::bodySmallStrong());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        const theme::Theme *t = theme::current();
        // %1 occurs twice: the disabled rule repeats the normal background, so disabling the
        // button changes its text colour alone.
        QCOMPARE(button.styleSheet(),
                 QStringLiteral("QPushButton {  background: %1;  border: 1px solid %2;  border-radius: 0px;  "
                                "padding: 0 18px;  color: %3;  text-align: center;}"
                                "QPushButton:hover    { background: %4; }QPushButton:pressed  { background: %5; }"
                                "QPushButton:disabled { color: %6; background: %1; }")
                     .arg(QLatin1String(t->dialogBg), QLatin1String(t->border), QLatin1String(t->textPrimary),
                          QLatin1String(t->insetBg), QLatin1String(t->mutedBg), QLatin1String(t->textDisabled)));
    }

    void disabledProviderButton_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void disabledProviderButton()
    {
        QFETCH(QString, theme);
        // Applied before the button is built, so that it starts out in the theme under test.
        theme::applyTheme(theme);
        xui::OAuthButton button(QStringLiteral("Continue with Apple"), QString());
        button.setEnabled(false);
        // A fixed size makes the sample points below predictable.
        button.resize(240, 36);
        const QImage image = linkRendered(button);
        const theme::Theme *t = theme::current();
        // Inside the border, away from the centred text.
        QVERIFY(nearColour(QColor(image.pixel(6, 18)), c(t->dialogBg), 3));
        // The mirror of the point above: the last column is 239, and 239 - 6 = 233.
        QVERIFY(nearColour(QColor(image.pixel(233, 18)), c(t->dialogBg), 3));
        QVERIFY(nearColour(QColor(image.pixel(120, 0)), c(t->border), 3));
        // The text ink is the disabled colour: the pixel farthest from the background.
        const QImage text = image.copy(40, 8, 160, 20);
        QVERIFY(testsupport::showsColour(text, c(t->textDisabled), 12));
        // The normal text colour must be absent as well, so a button that mixed both colours would
        // fail.
        QVERIFY(!testsupport::showsColour(text, c(t->textPrimary), 12));
    }

    void backButton()
    {
        xui::BackButton button(QStringLiteral("Back to playlists"));
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.minimumHeight(), 32);
        QCOMPARE(button.font(), typography::bodySmallStrong());
        // Maximum makes the size hint the upper limit of the width, which
        // backButtonKeepsToItsContent() tests in a wide row.
        QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(button.iconSize(), QSize(16, 16));
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        const theme::Theme *t = theme::current();
        QCOMPARE(
            button.styleSheet(),
            QStringLiteral("QPushButton {  color: %1;  background: transparent;  border: none;  "
                           "border-radius: 16px;  padding: 6px 16px 6px 12px;  text-align: left;}"
                           "QPushButton:hover   { background: %2; }QPushButton:pressed { background: %3; }")
                .arg(QLatin1String(t->textTertiary), QLatin1String(t->hoverOverlay), QLatin1String(t->pressedOverlay)));
        QVERIFY(nearColour(QColor(ink(button.icon().pixmap(QSize(16, 16)))), c(t->textTertiary), 0));

        // The same button must follow the change. The colours are read through theme::current()
        // again, because t was taken under the light theme.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(nearColour(QColor(ink(button.icon().pixmap(QSize(16, 16)))), c(theme::current()->textTertiary), 0));
        QVERIFY(button.styleSheet().contains(QLatin1String(theme::current()->textTertiary)));
    }

    void backButtonKeepsToItsContent()
    {
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        auto *button = new xui::BackButton(QStringLiteral("Back"), &row);
        layout->addWidget(button);
        // Far wider than the button needs, so a button that grew with its row would fail the width
        // checks.
        row.resize(600, 60);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(button->width(), button->sizeHint().width());
        QVERIFY(button->width() < 200);

        QSignalSpy clicks(button, &QPushButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // The click must work without taking the focus from whatever holds it.
        QVERIFY(!button->hasFocus());
    }

    void grabs()
    {
        QWidget page;
        page.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(14);
        column->addWidget(new xui::Link(QStringLiteral("Forgot password?"), xui::Link::Regular, &page));
        column->addWidget(new xui::Link(QStringLiteral("Small link"), xui::Link::Small, &page));
        auto *withIcon = new xui::Link(QStringLiteral("Open the download page"), xui::Link::Regular, &page);
        withIcon->setLeadingIcon(QStringLiteral(":/icons/cloud-download.svg"));
        column->addWidget(withIcon);
        auto *hovered = new xui::Link(QStringLiteral("Hovered link"), xui::Link::Regular, &page);
        column->addWidget(hovered);
        column->addWidget(new xui::OAuthButton(QStringLiteral("Continue with Google"),
                                               QStringLiteral(":/icons/brand-google.svg"), &page));
        column->addWidget(new xui::OAuthButton(QStringLiteral("Continue with Apple"),
                                               QStringLiteral(":/icons/brand-apple.svg"), &page));
        auto *disabled = new xui::OAuthButton(QStringLiteral("Disabled provider"),
                                              QStringLiteral(":/icons/brand-google.svg"), &page);
        disabled->setEnabled(false);
        column->addWidget(disabled);
        column->addWidget(new xui::BackButton(QStringLiteral("Back"), &page));
        auto *hoveredBack = new xui::BackButton(QStringLiteral("Back (hovered)"), &page);
        column->addWidget(hoveredBack);
        page.resize(320, page.sizeHint().height());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The pointer is placed right before the grab, since one widget at a time can show its
        // hover look.
        hover(hovered);
        QVERIFY(testsupport::saveGrabs(&page, QStringLiteral("links-and-buttons")).light.width() == 320);
        hover(hoveredBack);
        const testsupport::Grabs grabs = testsupport::saveGrabs(hoveredBack, QStringLiteral("back-button-hovered"));
        // The colour is compared with the dark grab, so the dark theme has to be current when
        // textTertiary is read.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark.convertToFormat(QImage::Format_ARGB32),
                                         c(theme::current()->textTertiary), 30));
    }
};

// Creates the application object before the test object, which widgets need. The moc include below
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLink)

#include "tst_link.moc"
