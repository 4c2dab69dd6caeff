/*
 * Tests the card, section and divider widgets against the current theme. Expected values come from
 * theme::current() when a check runs, so the theme must be switched to match a grab before that
 * grab is compared. Cards and sections are checked through their style sheets, layouts and
 * palettes, and then as pixels from saved light and dark grabs; dividers are painted alone and
 * read pixel by pixel. The tests share the application-wide theme, which cleanup() sets back to
 * light after each one.
 */
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/card.h"
#include "xui/divider.h"
#include "xui/section.h"
#include "xui/text.h"

using testsupport::named;

using testsupport::nearColour;

namespace {

const QString kIcon = QStringLiteral(":/icons/eye.svg");

using testsupport::c;

// Handed to makeCard() as a function rather than as a string, so the colour can be read again
// after a theme switch. The tests also call it directly to build the expected style sheet.
const char *insetBg()
{
    return theme::current()->insetBg;
}

const char *border()
{
    return theme::current()->border;
}

// The result belongs to the theme in force at the call, so call it again after applyTheme().
// setAlphaF() stores 16 bits: 0.86 becomes 56360, while setAlpha(219) would store 56283 and fail
// the exact QCOMPARE on palette colours.
QColor tertiaryAt(double alpha)
{
    QColor colour = c(theme::current()->textTertiary);
    colour.setAlphaF(float(alpha));
    return colour;
}

// Alpha gets its own tight limit of 2 steps, apart from the colour tolerance of 6. fromRgba() is
// needed here because the plain QColor(QRgb) constructor drops the alpha and would report 255.
bool sameRgba(QRgb pixel, const QColor &expected)
{
    const QColor got = QColor::fromRgba(pixel);
    return nearColour(got, expected, 6) && qAbs(got.alpha() - expected.alpha()) <= 2;
}

} // namespace

class TestCard : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each test function and each data row, also when a check fails halfway, so a test
    // that stops while dark does not pass that theme on to the next.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    // ---- Cards ---------------------------------------------------------

    void cardSelector_data()
    {
        QTest::addColumn<QByteArray>("name");
        // A separate flag is needed because constData() on a null QByteArray still returns a valid
        // pointer to an empty string. Without it the nullptr case would never reach makeCard().
        QTest::addColumn<bool>("null");
        QTest::addColumn<QString>("selector");
        QTest::newRow("null name") << QByteArray() << true << QStringLiteral("QFrame");
        // An empty name must give the bare QFrame selector, as a null one does; "QFrame#" with
        // nothing after it would not be a valid selector.
        QTest::newRow("empty name") << QByteArray("") << false << QStringLiteral("QFrame");
        QTest::newRow("named") << QByteArray("SectionCard") << false << QStringLiteral("QFrame#SectionCard");
    }
    void cardSelector()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, null);
        QFETCH(QString, selector);
        QWidget parent;
        QFrame *card = xui::makeCard(&parent, null ? nullptr : name.constData(), insetBg, 8, border);
        QCOMPARE(card->parentWidget(), &parent);
        // For the null row this compares a null QString with an empty one, which Qt treats as
        // equal.
        QCOMPARE(card->objectName(), QString::fromLatin1(name));
        // Without this attribute a widget may ignore the background and border its style sheet
        // asks for.
        QVERIFY(card->testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(card->styleSheet(), QStringLiteral("%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                                         .arg(selector, QLatin1String(insetBg()), QLatin1String(border())));
    }

    void cardsFollowTheTheme()
    {
        QWidget backdrop;
        // Makes the backdrop paint its own window colour, which the corner check below relies on.
        backdrop.setAutoFillBackground(true);
        backdrop.resize(120, 80);
        QFrame *card = xui::makeCard(&backdrop, "ResultTile", insetBg, 8, border);
        // The card covers x 10 to 109 and y 10 to 69. So (60, 40) lies in the fill, (60, 10) on
        // the 1 px top border and (10, 10) in the corner cut away by the 8 px radius.
        card->setGeometry(10, 10, 100, 60);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&backdrop, QStringLiteral("card"));
        theme::applyTheme(QStringLiteral("dark"));
        // The card was made under the light theme and is not touched again, so finding the dark
        // colour here shows that it rewrites its own style sheet.
        QVERIFY(card->styleSheet().contains(QLatin1String(theme::current()->insetBg)));
        QVERIFY(nearColour(grabs.dark.pixel(60, 40), c(theme::current()->insetBg)));
        QVERIFY(nearColour(grabs.dark.pixel(60, 10), c(theme::current()->border)));
        // The light grab already exists; the switch is for theme::current(), which supplies the
        // colours expected of it.
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(nearColour(grabs.light.pixel(60, 40), c(theme::current()->insetBg)));
        QVERIFY(nearColour(grabs.light.pixel(60, 10), c(theme::current()->border)));
        // The rounded corner leaves the backdrop showing.
        QVERIFY(nearColour(grabs.light.pixel(10, 10), c(theme::current()->windowBg), 24));
    }

    // ---- Sections ------------------------------------------------------

    void aPlainSectionHasNoHeader()
    {
        // With no title or icon given, the section skips its header and the outer layout holds a
        // single item.
        xui::Section section;
        QVERIFY(!testsupport::namedOrNull<QWidget>(&section, "SectionHeader"));
        QVERIFY(!testsupport::namedOrNull<xui::Text>(&section, "SectionTitle"));
        QCOMPARE(section.card()->objectName(), QStringLiteral("SectionCard"));
        QCOMPARE(section.card()->styleSheet(),
                 QStringLiteral("QFrame#SectionCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
                     .arg(QLatin1String(theme::current()->cardBg), QLatin1String(theme::current()->cardBorder)));
        QCOMPARE(section.cardLayout()->contentsMargins(), QMargins());
        QCOMPARE(section.cardLayout()->spacing(), 0);
        auto *outer = qobject_cast<QVBoxLayout *>(section.layout());
        // The cast gives null for another layout type, and QVERIFY then leaves the test before
        // outer is used.
        QVERIFY(outer);
        QCOMPARE(outer->spacing(), 8);
        QCOMPARE(outer->contentsMargins(), QMargins());
        QCOMPARE(outer->count(), 1);

        // Setting a title on a section without a header stores the text but does not create the
        // header.
        section.setTitle(QStringLiteral("Audio"));
        QCOMPARE(section.title(), QStringLiteral("Audio"));
        QVERIFY(!testsupport::namedOrNull<QWidget>(&section, "SectionHeader"));

        // Builds the header from the title stored earlier and puts it at index 0, above the card.
        section.buildHeader();
        QWidget *header = named<QWidget>(&section, "SectionHeader");
        QVERIFY(header);
        QCOMPARE(outer->itemAt(0)->widget(), header);
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->text(), QStringLiteral("AUDIO"));
        // A second call must change nothing: the same header widget stays and the layout still
        // holds two items, not three.
        section.buildHeader();
        QCOMPARE(named<QWidget>(&section, "SectionHeader"), header);
        QCOMPARE(outer->count(), 2);
    }

    void theTitleShowsUpperCase()
    {
        xui::Section section(QStringLiteral("Playback"), kIcon);
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->text(), QStringLiteral("PLAYBACK"));
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->role(), xui::Text::Overline);
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->tone(), xui::Text::Tertiary);
        // Plain text keeps a title containing markup characters from being read as rich text.
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->textFormat(), Qt::PlainText);
        section.setTitle(QStringLiteral("Audio"));
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->text(), QStringLiteral("AUDIO"));
        // Upper case is applied to the label alone; title() gives back the text as it was set.
        QCOMPARE(section.title(), QStringLiteral("Audio"));
    }

    void theTitleColourFollowsTheTheme()
    {
        xui::Section section(QStringLiteral("Playback"), QString());
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->palette().color(QPalette::Active, QPalette::WindowText),
                 tertiaryAt(0.86));
        // The colour has to hold across palette groups and roles, so Active, Disabled and, after
        // the switch, Inactive are sampled rather than one entry.
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->palette().color(QPalette::Disabled, QPalette::Text),
                 tertiaryAt(0.86));
        theme::applyTheme(QStringLiteral("dark"));
        QCOMPARE(named<xui::Text>(&section, "SectionTitle")->palette().color(QPalette::Inactive, QPalette::WindowText),
                 tertiaryAt(0.86));
    }

    void theIconComesAndGoes()
    {
        xui::Section section(QStringLiteral("Playback"), kIcon);
        QLabel *icon = named<QLabel>(&section, "SectionIcon");
        QCOMPARE(icon->size(), QSize(18, 18));
        // The section is never shown, so isVisible() would be false either way. isVisibleTo() asks
        // whether the icon would appear once its parent did.
        QVERIFY(icon->isVisibleTo(&section));
        const QPixmap pixmap = icon->pixmap();
        // Measured in device-independent pixels because the pixmap may hold more real pixels on a
        // high-density screen.
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(18, 18));
        const QColor ink = QColor::fromRgba(testsupport::ink(pixmap));
        QVERIFY(nearColour(ink, tertiaryAt(0.74)));
        // An alpha of 0.74 is 189 of 255, so 187 to 191 pass.
        QVERIFY(qAbs(ink.alpha() - tertiaryAt(0.74).alpha()) <= 2);

        // An empty path hides the label but keeps it alive, so the icon pointer stays valid and
        // the next setIcon() shows the same label again.
        section.setIcon(QString());
        QVERIFY(!icon->isVisibleTo(&section));
        section.setIcon(kIcon);
        QVERIFY(icon->isVisibleTo(&section));

        // The header of a titled section holds an icon label even when no icon is given; it is
        // just hidden.
        xui::Section bare(QStringLiteral("Bare"), QString());
        QVERIFY(!named<QLabel>(&bare, "SectionIcon")->isVisibleTo(&bare));
    }

    void sectionOnScreen()
    {
        QWidget page;
        page.setAutoFillBackground(true);
        auto *section = new xui::Section(QStringLiteral("Playback"), QStringLiteral(":/icons/refresh-cw.svg"), &page);
        const QStringList rows = {QStringLiteral("Hardware decoding"), QStringLiteral("Resume where you left off"),
                                  QStringLiteral("Live reconnect")};
        for (const QString &row : rows) {
            // Puts a divider before each row but the first, so three rows get two dividers. The
            // test is by text, so a later row repeating the first one's text would lose its
            // divider.
            if (row != rows.first())
                section->cardLayout()->addWidget(new xui::Divider(section->card()));
            auto *line = new xui::Text(row, section->card());
            line->setContentsMargins(16, 12, 16, 12);
            section->cardLayout()->addWidget(line);
        }
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(section);
        // Taken after the layout is filled, since sizeHint() depends on the rows and margins.
        page.resize(360, page.sizeHint().height());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("section"));
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, c(theme::current()->cardBg)));
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(testsupport::showsColour(grabs.light, c(theme::current()->cardBorder)));
    }

    // ---- Dividers ------------------------------------------------------

    void dividerPaint_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("inset");
        QTest::addColumn<int>("tone");
        // For a 200 px line, first is the inset and last is 200 - inset - 1: inset 16 gives 16 and
        // 183, inset 4 gives 4 and 195.
        QTest::addColumn<int>("first"); // first and last painted pixel along the line
        QTest::addColumn<int>("last");
        QTest::newRow("horizontal, inset 16") << 0 << 16 << 0 << 16 << 183;
        QTest::newRow("horizontal, no inset") << 0 << 0 << 0 << 0 << 199;
        QTest::newRow("vertical, inset 10") << 1 << 10 << 0 << 10 << 189;
        QTest::newRow("border tone") << 0 << 0 << 1 << 0 << 199;
        QTest::newRow("subtle tone") << 0 << 0 << 2 << 0 << 199;
        // A tone other than 1 or 2 falls back to the divider colour, and in the next row an
        // orientation other than 0 counts as vertical. Both are passed as plain ints, so such
        // values can occur.
        QTest::newRow("tone 7 is the divider colour") << 0 << 0 << 7 << 0 << 199;
        QTest::newRow("orientation 5 is vertical") << 5 << 4 << 0 << 4 << 195;
    }
    void dividerPaint()
    {
        QFETCH(int, orientation);
        QFETCH(int, inset);
        QFETCH(int, tone);
        QFETCH(int, first);
        QFETCH(int, last);
        xui::Divider divider(orientation);
        divider.setInset(inset);
        divider.setTone(tone);
        const bool horizontal = orientation == 0;
        divider.setFixedSize(horizontal ? QSize(200, 1) : QSize(1, 200));
        const QColor expected = tone == 1   ? c(theme::current()->border)
                                : tone == 2 ? c(theme::current()->subtleFill)
                                            : c(theme::current()->divider);
        QCOMPARE(xui::Divider::colorFor(tone), expected);
        const QImage image = testsupport::paintedAlone(divider);
        // Reads along the line whichever way it runs, so the checks below need one index, 0 to
        // 199.
        const auto at = [&image, horizontal](int i) { return horizontal ? image.pixel(i, 0) : image.pixel(0, i); };
        QVERIFY(sameRgba(at(first), expected));
        QVERIFY(sameRgba(at(last), expected));
        // The pixel just outside the painted run must be fully transparent. With no inset there is
        // no such pixel, and reading it would fall outside the image.
        if (first > 0)
            QCOMPARE(qAlpha(at(first - 1)), 0);
        if (last < 199)
            QCOMPARE(qAlpha(at(last + 1)), 0);
    }

    void anInsetThatEatsTheLinePaintsNothing()
    {
        xui::Divider divider;
        divider.setFixedSize(20, 1);
        // An inset of 10 at both ends of a 20 px line leaves 0 px; the 12 below leaves -4, which
        // must also paint nothing rather than a reversed line.
        divider.setInset(10);
        QCOMPARE(testsupport::ink(testsupport::paintedAlone(divider)), QRgb(0));
        divider.setInset(12);
        QCOMPARE(testsupport::ink(testsupport::paintedAlone(divider)), QRgb(0));
    }

    void orientationConstraints()
    {
        xui::Divider divider;
        QCOMPARE(divider.sizeHint(), QSize(1, 1));
        // Mouse events pass through the divider to whatever lies beneath it.
        QVERIFY(divider.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(divider.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(divider.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

        QWidget column;
        auto *vertical = new QVBoxLayout(&column);
        vertical->setContentsMargins(0, 0, 0, 0);
        auto *inColumn = new xui::Divider(&column);
        vertical->addWidget(inColumn);
        vertical->addStretch();
        column.resize(200, 100);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        // Expanding across and Fixed at 1 px down: the divider takes the full 200 px width, and
        // the stretch takes the rest of the height.
        QCOMPARE(inColumn->size(), QSize(200, 1));

        QWidget row;
        auto *horizontal = new QHBoxLayout(&row);
        horizontal->setContentsMargins(0, 0, 0, 0);
        auto *inRow = new xui::Divider(&row);
        horizontal->addWidget(inRow);
        horizontal->addStretch();
        row.resize(200, 100);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // Turned while already on screen, so the layout has to run again. That happens through the
        // event loop, which is why the size is polled with QTRY_COMPARE.
        inRow->setOrientation(1);
        QCOMPARE(inRow->orientation(), 1);
        QCOMPARE(inRow->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(inRow->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QTRY_COMPARE(inRow->size(), QSize(1, 100));
        inRow->setOrientation(0);
        QCOMPARE(inRow->maximumHeight(), 1);
        // Turning back must also lift the 1 px width limit of the vertical state, or the line
        // would stay a single pixel wide.
        QCOMPARE(inRow->maximumWidth(), QWIDGETSIZE_MAX);
    }

    void dividersRepaintOnThemeSwitches()
    {
        xui::Divider divider;
        divider.resize(100, 1);
        divider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&divider));
        // Gets the paints caused by showing the window out of the way before counting starts, so
        // that those counted come from the theme switch.
        divider.repaint();
        QCoreApplication::processEvents();
        testsupport::PaintCounter paints(&divider);
        theme::applyTheme(QStringLiteral("dark"));
        QTRY_VERIFY(paints.count > 0);
        // Reset so that the next wait proves a repaint for the scheme change and not the one for
        // the dark theme.
        paints.count = 0;
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        theme::applyScheme(theme::scheme::Teal);
        QTRY_COMPARE(appearance.count(), 1);
        QTRY_VERIFY(paints.count > 0);
        theme::applyScheme(theme::scheme::Coral);
        // The spy counts across both scheme changes, so 2 means exactly one signal for each.
        QTRY_COMPARE(appearance.count(), 2);
    }
};

// Supplies main() with a QApplication and runs the private slots in the order they are declared.
// The moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCard)

#include "tst_card.moc"
