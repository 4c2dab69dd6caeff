/*
 * Tests the player's action menu and the rows it is made of, from single values up to whole
 * pictures. Cases that need a menu on screen build a Stage, which opens one in the middle of a
 * host window; the others make a bare row or menu and read its state directly. Child widgets are
 * found by object name, so those names are part of what is tested. Animations end at once unless a
 * case switches them off to step the slide by hand, and init() restores that before the next case.
 * The inactivity timer doubles as a witness: a case stops it, acts, and looks whether it runs
 * again. The last cases paint the menu over a Backdrop and check that its texts can be read.
 */
#include <cmath>

#include <QFontMetricsF>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "backdrop.h"
#include "cardgrabs.h"
#include "cardstest.h"
#include "playeruitest.h"
#include "i18n/i18n.h"
#include "i18n/languagenotifier.h"
#include "logger/logger.h"
#include "player/ui/cards/actionrow.h"
#include "player/ui/cards/playeractionmenu.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"
#include "xui/stepperfield.h"

using player::ActionRow;
using player::PlayerActionMenu;
using playeruitest::colour;
using testsupport::nearColour;
using Host = playeruitest::InputRecorder;

namespace {

// An open menu centred in a shown host of 1000 x 700. The host is declared first because the menu
// is created as its child, and it deletes the menu at the end. At that size the menu measures 270
// x 278 and lies at (365, 211), which leaves the point (5, 5) free for closeCard()'s press
// outside.
struct Stage {
    Host host;
    PlayerActionMenu *menu;

    Stage()
        : menu(new PlayerActionMenu(&host))
    {
        host.resize(1000, 700);
        host.setMouseTracking(true);
        host.show();
        menu->fitToSize(host.size());
        menu->move((host.width() - menu->width()) / 2, (host.height() - menu->height()) / 2);
        menu->open();
    }

    QTimer *timer() const { return cardstest::timer(menu, PlayerActionMenu::kInactivityTimerName); }
    // The width of the area the pages slide in, and so the distance a page travels: a sub-page
    // that is out of view waits at this x.
    int pageWidth() const { return testsupport::named<QWidget>(menu, "ActionMenuPages")->width(); }
};

// What of a row's text cannot be read: its label's ink in the gap before its
// value (the two drawn over each other) or past the text area (under the
// chevron, past the edge). Looked at on the row's own painting, so that it
// holds whatever font draws the texts.
QStringList unreadable(ActionRow *row)
{
    // The picture starts out transparent, so a pixel with alpha above zero is something the row
    // drew. This holds for a row without hover wash; a wash would count as ink too.
    const QImage image = cardstest::paint(*row);
    const QRect area = row->textRect();
    // Both ends are included and clamped to the picture. A range whose start lies past its end
    // holds no column and counts as clean paper.
    const auto inked = [&image](int fromX, int toX) {
        for (int x = std::max(fromX, 0); x <= std::min(toX, image.width() - 1); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(x, y).alpha() > 0)
                    return true;
            }
        }
        return false;
    };
    QStringList found;
    const QString name =
        row->label() + (row->valueText().isEmpty() ? QString() : QLatin1String(" / ") + row->valueText());
    if (!row->valueText().isEmpty()) {
        // The value is taken to end at the right end of the text area, so its left edge is that
        // end less its width, rounded up. QRect::right() is the last column inside, hence the + 1.
        // For an area from 43 to 223 and a value 50.3 wide, the value starts at 224 - 51 = 173 and
        // columns 167 to 170 must be empty. The two columns next to the value are left out, as the
        // soft edge of its first glyph may reach into them.
        const QFontMetricsF metrics(typography::scaled(typography::bodySmallStrong(), row->scale()));
        const int valueLeft = area.right() + 1 - int(std::ceil(metrics.horizontalAdvance(row->valueText())));
        if (inked(valueLeft - 6, valueLeft - 3))
            found << QStringLiteral("\"%1\": the label runs into the value").arg(name);
    }
    const int areaEnd = area.right() + 1;
    // Where something other than text may paint next: the chevron, 16 wide and 12 from the right
    // edge, or else the row's own edge. In a row 260 wide with a chevron that is 232; with the
    // text area ending at 224, columns 226 to 230 are searched. Each part is rounded by itself, so
    // at 1.1 they come to 13 and 18.
    const int nextInk =
        row->showsChevron() ? row->width() - qRound(12 * row->scale()) - qRound(16 * row->scale()) : row->width();
    if (inked(areaEnd + 2, nextInk - 2))
        found << QStringLiteral("\"%1\": the text runs past its area").arg(name);
    return found;
}

// Keeps the order of the rows, so a comparison with a list of texts checks the order as well.
QStringList labels(const QList<ActionRow *> &rows)
{
    QStringList result;
    for (const ActionRow *row : rows)
        result.append(row->label());
    return result;
}

} // namespace

class TestActionMenu : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { cardstest::startCardTests(); }
    void init() { cardstest::freshCase(); }

    // ---- The row ----

    void aRow()
    {
        ActionRow row(QStringLiteral(":/icons/info.svg"), QStringLiteral("Stats"));
        QCOMPARE(row.height(), 40);
        QCOMPARE(row.minimumHeight(), 40);
        QCOMPARE(row.maximumHeight(), 40);
        QCOMPARE(row.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(row.testAttribute(Qt::WA_Hover));
        QVERIFY(row.testAttribute(Qt::WA_TranslucentBackground));
        // The fixed height follows the scale: 40 times 1.1 is 44.
        row.setUiScale(1.1);
        QCOMPARE(row.height(), 44);
        row.setUiScale(1.1 * (1 + 1e-13));
        QCOMPARE(row.scale(), 1.1);
    }

    void aRowsTextArea_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("chevron");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("area");
        // Icon 19 at 12: text from 19 + 24; chevron 16 at 12 from the right, 8 before it.
        QTest::newRow("icon and chevron") << true << true << 1.0 << QRect(43, 0, 260 - 43 - 36, 40);
        QTest::newRow("plain") << false << false << 1.0 << QRect(14, 0, 260 - 14 - 14, 40);
        // The margin of 14 becomes 15.4 and is rounded to 15 on both sides, which leaves 230 of
        // the 260 for text, at a height of 44.
        QTest::newRow("plain at 1.1") << false << false << 1.1 << QRect(15, 0, 260 - 15 - 15, 44);
    }
    void aRowsTextArea()
    {
        QFETCH(bool, icon);
        QFETCH(bool, chevron);
        QFETCH(double, scale);
        QFETCH(QRect, area);
        ActionRow row(icon ? QStringLiteral(":/icons/gauge.svg") : QString(), QStringLiteral("Playback speed"));
        row.setShowChevron(chevron);
        row.setUiScale(scale);
        // Sized after the scale is set, because the scale decides the height that is passed on
        // here.
        row.resize(260, row.height());
        QCOMPARE(row.textRect(), area);
    }

    void aRowsLook()
    {
        ActionRow row(QStringLiteral(":/icons/gauge.svg"), QStringLiteral("Playback speed"));
        // The point (5, 20) read below lies left of the icon, which starts at 12, and half way
        // down. Nothing but the wash can colour it, so its alpha tells whether there is a wash: 0
        // without one, about 26 of 255 with it.
        row.resize(260, 40);
        const QImage plain = cardstest::paint(row);
        QCOMPARE(plain.pixelColor(5, 20).alpha(), 0);
        QVERIFY(testsupport::showsColour(plain, colour(theme::current()->playerIcon), 30));

        // The hover wash, in the player's icon colour at 10 %.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // Sent straight to the row, which is never shown, so the hover does not depend on where
        // the real pointer is.
        QCoreApplication::sendEvent(&row, &enter);
        QVERIFY(row.isHovered());
        QVERIFY(qAbs(cardstest::paint(row).pixelColor(5, 20).alpha() - 26) <= 2);

        // The selected row draws in the accent.
        row.setSelected(true);
        QVERIFY(testsupport::showsColour(cardstest::paint(row), playeruitest::accent(), 30));

        // A disabled row: arrow cursor, no wash, dimmed, no clicks.
        QSignalSpy clicked(&row, &ActionRow::clicked);
        // The row is still selected and was hovered when it is disabled, so the checks below show
        // that being disabled wins over both the accent and the wash.
        row.setEnabled(false);
        QCOMPARE(row.cursor().shape(), Qt::ArrowCursor);
        const QImage disabled = cardstest::paint(row);
        QCOMPARE(disabled.pixelColor(5, 20).alpha(), 0);
        QVERIFY(!testsupport::showsColour(disabled, playeruitest::accent(), 30));
        // darker(150) divides the brightness by 1.5, which is the dimming expected of the icon
        // colour.
        QVERIFY(testsupport::showsColour(disabled, colour(theme::current()->playerIcon).darker(150), 30));
        QTest::mouseClick(&row, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        // The same click now counts, which shows that the earlier one was held back by the
        // disabled state and not by a click that missed the row. The spy has watched since before
        // both.
        row.setEnabled(true);
        QCOMPARE(row.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&row, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    // ---- The menu ----

    void aNewMenu()
    {
        Host host;
        // On the stack although it has a parent: declared after the host, it is destroyed first
        // and leaves the host's children before the host would delete them.
        PlayerActionMenu menu(&host);
        QCOMPARE(menu.objectName(), QStringLiteral("PlayerActionMenu"));
        QVERIFY(menu.isHidden());
        QVERIFY(menu.hasMouseTracking());
        QCOMPARE(menu.currentPage(), 0);
        QCOMPARE(menu.slide(), 0.0);
        QVERIFY(!menu.secondaryPage());
        // A QPropertyAnimation reaches its target by property name, so the slide has to be known
        // to the meta-object and not just have a getter and a setter.
        QCOMPARE(menu.metaObject()->indexOfProperty("slide") >= 0, true);
        QCOMPARE(labels({testsupport::named<player::ActionRow>(&menu, "ActionMenuStatsRow"),
                         testsupport::named<player::ActionRow>(&menu, "ActionMenuSpeedRow"),
                         testsupport::named<player::ActionRow>(&menu, "ActionMenuDelayRow"),
                         testsupport::named<player::ActionRow>(&menu, "ActionMenuSettingsRow")}),
                 QStringList({QStringLiteral("Stats"), QStringLiteral("Playback speed"), QStringLiteral("Track delay"),
                              QStringLiteral("Video settings")}));
        QCOMPARE(testsupport::named<player::ActionRow>(&menu, "ActionMenuStatsRow")->iconPath(),
                 QStringLiteral(":/icons/info.svg"));
        QCOMPARE(testsupport::named<player::ActionRow>(&menu, "ActionMenuSpeedRow")->iconPath(),
                 QStringLiteral(":/icons/gauge.svg"));
        QCOMPARE(testsupport::named<player::ActionRow>(&menu, "ActionMenuDelayRow")->iconPath(),
                 QStringLiteral(":/icons/timer.svg"));
        QCOMPARE(testsupport::named<player::ActionRow>(&menu, "ActionMenuSettingsRow")->iconPath(),
                 QStringLiteral(":/icons/settings.svg"));
        QVERIFY(!testsupport::named<player::ActionRow>(&menu, "ActionMenuStatsRow")->showsChevron());
        QVERIFY(testsupport::named<player::ActionRow>(&menu, "ActionMenuSpeedRow")->showsChevron());
        QVERIFY(testsupport::named<player::ActionRow>(&menu, "ActionMenuDelayRow")->showsChevron());
        QVERIFY(!testsupport::named<player::ActionRow>(&menu, "ActionMenuSettingsRow")->showsChevron());
        // The positions matter to other cases: index 2 is the normal speed and index 4 is 2.0×.
        QCOMPARE(
            labels(menu.speedRows()),
            QStringList({QStringLiteral("0.5×"), QStringLiteral("0.75×"), QStringLiteral("Normal"),
                         QStringLiteral("1.5×"), QStringLiteral("2.0×"), QStringLiteral("2.5×"), QStringLiteral("3.0×"),
                         QStringLiteral("3.5×"), QStringLiteral("4.0×"), QStringLiteral("8.0×")}));
        QCOMPARE(PlayerActionMenu::rates().size(), 10);
        QCOMPARE(testsupport::named<player::ActionRow>(&menu, "ActionMenuSpeedRow")->valueText(),
                 QStringLiteral("Normal"));

        // The steppers count in milliseconds. Audio runs 5 seconds either way in steps of 50,
        // subtitles 30 seconds either way in steps of 500.
        QCOMPARE(testsupport::named<xui::StepperField>(&menu, "ActionMenuAudioDelay")->minimum(), -5000);
        QCOMPARE(testsupport::named<xui::StepperField>(&menu, "ActionMenuAudioDelay")->maximum(), 5000);
        QCOMPARE(testsupport::named<xui::StepperField>(&menu, "ActionMenuAudioDelay")->step(), 50);
        QCOMPARE(testsupport::named<xui::StepperField>(&menu, "ActionMenuSubtitleDelay")->minimum(), -30000);
        QCOMPARE(testsupport::named<xui::StepperField>(&menu, "ActionMenuSubtitleDelay")->maximum(), 30000);
        QCOMPARE(testsupport::named<xui::StepperField>(&menu, "ActionMenuSubtitleDelay")->step(), 500);
        QCOMPARE(testsupport::named<xui::StepperField>(&menu, "ActionMenuAudioDelay")->variant(),
                 int(xui::StepperField::Overlay));

        QTimer *timer = cardstest::timer(&menu, PlayerActionMenu::kInactivityTimerName);
        QVERIFY(timer);
        // Single shot, so one stretch without input gives one timeout; the interval is ten
        // seconds.
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 10000);
        QCOMPARE(testsupport::named<QPropertyAnimation>(&menu, "ActionMenuSlide")->duration(), 200);
        QCOMPARE(testsupport::named<QPropertyAnimation>(&menu, "ActionMenuSlide")->easingCurve().type(),
                 QEasingCurve::OutCubic);
    }

    void formatRate_data()
    {
        // A rate close enough to 1 reads as the word, so 1.0004 gives "Normal". Other rates show
        // at least one decimal and a second where it is needed: 2 becomes "2.0×" and 1.25 becomes
        // "1.25×".
        QTest::addColumn<float>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("normal") << 1.0f << QStringLiteral("Normal");
        QTest::newRow("nearly normal") << 1.0004f << QStringLiteral("Normal");
        QTest::newRow("half") << 0.5f << QStringLiteral("0.5×");
        QTest::newRow("three quarters") << 0.75f << QStringLiteral("0.75×");
        QTest::newRow("two") << 2.0f << QStringLiteral("2.0×");
        QTest::newRow("eight") << 8.0f << QStringLiteral("8.0×");
        QTest::newRow("one and a quarter") << 1.25f << QStringLiteral("1.25×");
    }
    void formatRate()
    {
        QFETCH(float, rate);
        QFETCH(QString, text);
        QCOMPARE(PlayerActionMenu::formatRate(rate), text);
    }

    void delayTexts_data()
    {
        // Audio delays are shown in milliseconds, subtitle delays in seconds without a trailing
        // zero: 1500 gives "+1.5 s" but -2000 gives "-2 s". A delay other than zero carries its
        // sign, also when positive, while zero has none.
        QTest::addColumn<bool>("audio");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("audio 0") << true << 0 << QStringLiteral("0 ms");
        QTest::newRow("audio +150") << true << 150 << QStringLiteral("+150 ms");
        QTest::newRow("audio -50") << true << -50 << QStringLiteral("-50 ms");
        QTest::newRow("subtitle 0") << false << 0 << QStringLiteral("0 s");
        QTest::newRow("subtitle +1.5") << false << 1500 << QStringLiteral("+1.5 s");
        QTest::newRow("subtitle +2.5") << false << 2500 << QStringLiteral("+2.5 s");
        QTest::newRow("subtitle -2") << false << -2000 << QStringLiteral("-2 s");
        QTest::newRow("subtitle -3") << false << -3000 << QStringLiteral("-3 s");
    }
    void delayTexts()
    {
        QFETCH(bool, audio);
        QFETCH(int, ms);
        QFETCH(QString, text);
        Host host;
        PlayerActionMenu menu(&host);
        // Just the delay under test is set and the other stays 0, so a mix-up of the two arguments
        // would show as a zero text.
        menu.setTrackDelays(audio ? ms : 0, audio ? 0 : ms);
        xui::StepperField *stepper = audio ? testsupport::named<xui::StepperField>(&menu, "ActionMenuAudioDelay")
                                           : testsupport::named<xui::StepperField>(&menu, "ActionMenuSubtitleDelay");
        QCOMPARE(stepper->valueLabel()->text(), text);
    }

    void rateMarks_data()
    {
        // The column "marked" is an index into speedRows(). The value -1 matches no index, so that
        // row of the table expects no speed to be marked: 1.25 is not among the rates offered, yet
        // the main page still shows it as "1.25×".
        QTest::addColumn<float>("rate");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("value");
        QTest::newRow("normal") << 1.0f << 2 << QStringLiteral("Normal");
        QTest::newRow("nearly normal") << 1.0004f << 2 << QStringLiteral("Normal");
        QTest::newRow("double") << 2.0f << 4 << QStringLiteral("2.0×");
        QTest::newRow("between the rates") << 1.25f << -1 << QStringLiteral("1.25×");
    }
    void rateMarks()
    {
        QFETCH(float, rate);
        QFETCH(int, marked);
        QFETCH(QString, value);
        Host host;
        PlayerActionMenu menu(&host);
        menu.setPlaybackRate(rate);
        // Looks at every speed row and not just the expected one, so a mark left behind on another
        // row is caught as well.
        for (int i = 0; i < menu.speedRows().size(); ++i)
            QCOMPARE(menu.speedRows().at(i)->isSelected(), i == marked);
        QCOMPARE(testsupport::named<player::ActionRow>(&menu, "ActionMenuSpeedRow")->valueText(), value);
    }

    void choosingARate()
    {
        Stage stage;
        QTest::mouseClick(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuSpeedRow"), Qt::LeftButton);
        QCOMPARE(stage.menu->currentPage(), 1);
        QSignalSpy chosen(stage.menu, &PlayerActionMenu::rateSelected);
        // Opening the menu and turning the page have both started the timer. It is stopped here so
        // that finding it active further down can only come from the choice of a rate.
        stage.timer()->stop();
        QTest::mouseClick(stage.menu->speedRows().at(4), Qt::LeftButton);
        // One click gives one signal, carrying the rate of the row at index 4. The menu has also
        // taken the rate over itself: its own value, the marks and the text on the main page
        // change without the receiver calling back.
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toFloat(), 2.0f);
        QCOMPARE(stage.menu->playbackRate(), 2.0f);
        QVERIFY(stage.menu->speedRows().at(4)->isSelected());
        QVERIFY(!stage.menu->speedRows().at(2)->isSelected());
        QCOMPARE(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuSpeedRow")->valueText(),
                 QStringLiteral("2.0×"));
        QVERIFY(stage.timer()->isActive());
        // The menu stays on the speed page.
        QCOMPARE(stage.menu->currentPage(), 1);
        QVERIFY(stage.menu->isVisible());
    }

    void thePagesSlide()
    {
        Stage stage;
        // The sub-pages wait side by side with the main page at x = w, one on top of the other,
        // and the one that is wanted slides in from there.
        const int w = stage.pageWidth();
        QVERIFY(w > 0);
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuMainPage")->pos(), QPoint(0, 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuSpeedPage")->pos(), QPoint(w, 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuDelayPage")->pos(), QPoint(w, 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuMainPage")->size(),
                 testsupport::named<QWidget>(stage.menu, "ActionMenuPages")->size());
        QCOMPARE(testsupport::named<QLabel>(stage.menu, "ActionMenuTitle")->text(), QStringLiteral("Settings"));
        QVERIFY(testsupport::named<xui::IconButton>(stage.menu, "ActionMenuBack")->isHidden());
        QCOMPARE(testsupport::named<QLabel>(stage.menu, "ActionMenuTitle")->cursor().shape(), Qt::ArrowCursor);

        // Step the slide by hand: halfway both pages share the width.
        xui::setAnimationsInstant(false);
        // Animations were made real just before this call; with instant ones the slide would
        // already be over and there would be nothing to step through.
        stage.menu->showPage(2);
        QCOMPARE(stage.menu->secondaryPage(), testsupport::named<QScrollArea>(stage.menu, "ActionMenuDelayPage"));
        QPropertyAnimation *slide = testsupport::named<QPropertyAnimation>(stage.menu, "ActionMenuSlide");
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        // Paused so that the animation's own clock cannot move the slide away from the value set
        // by hand.
        slide->pause();
        // At one half the main page has moved out by half the width and the delay page has come in
        // by as much: with a width of 250 they stand at -125 and 125. The speed page takes no part
        // and stays at w.
        stage.menu->setSlide(0.5);
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuMainPage")->pos(), QPoint(-qRound(0.5 * w), 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuDelayPage")->pos(), QPoint(qRound(0.5 * w), 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuSpeedPage")->pos(), QPoint(w, 0));
        // Jumps to the end of the animation without waiting for it. The slide is then exactly 1,
        // the main page is fully out on the left, and the delay page fills the area.
        slide->setCurrentTime(slide->duration());
        QCOMPARE(stage.menu->slide(), 1.0);
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuMainPage")->pos(), QPoint(-w, 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuDelayPage")->pos(), QPoint(0, 0));
        QCOMPARE(testsupport::named<QLabel>(stage.menu, "ActionMenuTitle")->text(), QStringLiteral("Track delay"));
        QVERIFY(testsupport::named<xui::IconButton>(stage.menu, "ActionMenuBack")->isVisible());
        QCOMPARE(testsupport::named<QLabel>(stage.menu, "ActionMenuTitle")->cursor().shape(), Qt::PointingHandCursor);

        // Back to the main page: the delay page slides out to the right.
        slide->stop();
        stage.menu->showPage(0);
        // The page to show is the main page by now, but the delay page stays the secondary one,
        // since it is still the page that has to slide out.
        QCOMPARE(stage.menu->secondaryPage(), testsupport::named<QScrollArea>(stage.menu, "ActionMenuDelayPage"));
        slide->setCurrentTime(slide->duration());
        QCOMPARE(stage.menu->slide(), 0.0);
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuMainPage")->pos(), QPoint(0, 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuDelayPage")->pos(), QPoint(w, 0));
        QCOMPARE(testsupport::named<QLabel>(stage.menu, "ActionMenuTitle")->text(), QStringLiteral("Settings"));
        slide->stop();
    }

    void openStartsOnTheMainPageAtOnce()
    {
        Stage stage;
        // Leaves the menu on a sub-page with the slide at 1, so that the next open() has something
        // to reset.
        stage.menu->showPage(1);
        QCOMPARE(stage.menu->slide(), 1.0);
        stage.menu->hide();
        // Made real while the menu is hidden. If open() slid back to the main page instead of
        // jumping there, the animation would now be running and the slide not yet 0.
        xui::setAnimationsInstant(false);
        stage.menu->open();
        QCOMPARE(stage.menu->currentPage(), 0);
        QCOMPARE(stage.menu->slide(), 0.0);
        QVERIFY(!stage.menu->secondaryPage());
        QCOMPARE(testsupport::named<QPropertyAnimation>(stage.menu, "ActionMenuSlide")->state(),
                 QAbstractAnimation::Stopped);
        const int w = stage.pageWidth();
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuMainPage")->pos(), QPoint(0, 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuSpeedPage")->pos(), QPoint(w, 0));
        QCOMPARE(testsupport::named<QScrollArea>(stage.menu, "ActionMenuDelayPage")->pos(), QPoint(w, 0));
        // focusWidget() names the child that last asked for the focus, whether or not the window
        // is active, so the check does not depend on the window system handing over activation.
        QCOMPARE(stage.host.focusWidget(), stage.menu);
    }

    void theSamePageAgainDoesNothing()
    {
        Stage stage;
        // The timer is the witness: turning to another page starts it again, while asking for the
        // page already shown leaves it stopped. The case tries this for the main page and for a
        // sub-page.
        stage.timer()->stop();
        stage.menu->showPage(0);
        QVERIFY(!stage.timer()->isActive());
        stage.menu->showPage(1);
        QVERIFY(stage.timer()->isActive());
        stage.timer()->stop();
        stage.menu->showPage(1);
        QVERIFY(!stage.timer()->isActive());
    }

    void theTitleLeadsBack_data()
    {
        // The title acts as a way back when it is both pressed and released inside itself. A
        // release 20 pixels below its bottom edge calls the click off and the sub-page stays. On
        // the main page there is nowhere to go back to, and the click must not close the menu
        // either.
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<int>("after");
        QTest::newRow("sub-page, inside") << 1 << true << 0;
        QTest::newRow("sub-page, released outside") << 1 << false << 1;
        QTest::newRow("main page") << 0 << true << 0;
    }
    void theTitleLeadsBack()
    {
        QFETCH(int, page);
        QFETCH(bool, inside);
        QFETCH(int, after);
        Stage stage;
        stage.menu->showPage(page);
        QLabel *title = testsupport::named<QLabel>(stage.menu, "ActionMenuTitle");
        // Press and release are sent separately, since a mouseClick() would put both at the same
        // point.
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(title, Qt::LeftButton, {}, inside ? QPoint(3, 3) : QPoint(3, title->height() + 20));
        QCOMPARE(stage.menu->currentPage(), after);
        QVERIFY(stage.menu->isVisible());
    }

    void theBackButtonLeadsBack()
    {
        Stage stage;
        // Reaches the sub-page by a click on its row, so the whole way there and back is made with
        // the controls a user has.
        QTest::mouseClick(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuDelayRow"), Qt::LeftButton);
        QCOMPARE(stage.menu->currentPage(), 2);
        QTest::mouseClick(testsupport::named<xui::IconButton>(stage.menu, "ActionMenuBack"), Qt::LeftButton);
        QCOMPARE(stage.menu->currentPage(), 0);
        QVERIFY(testsupport::named<xui::IconButton>(stage.menu, "ActionMenuBack")->isHidden());
    }

    void theDelaySteppers()
    {
        Stage stage;
        QSignalSpy audio(stage.menu, &PlayerActionMenu::audioDelayChanged);
        QSignalSpy subtitle(stage.menu, &PlayerActionMenu::subtitleDelayChanged);
        // Delays set from outside fill the steppers but must not come back as change signals;
        // otherwise the player's own value would return to it as a user's wish.
        stage.menu->setTrackDelays(250, -1500);
        QCOMPARE(audio.count(), 0);
        QCOMPARE(subtitle.count(), 0);
        QCOMPARE(testsupport::named<xui::StepperField>(stage.menu, "ActionMenuAudioDelay")->value(), 250);
        QCOMPARE(testsupport::named<xui::StepperField>(stage.menu, "ActionMenuSubtitleDelay")->value(), -1500);

        stage.menu->showPage(2);
        // Made after the delays are set and the page is turned, so it holds just the lines that
        // the clicks below cause.
        const cardstest::PlayerLog log;
        // Turning the page has started the timer, so it is stopped here for the check after the
        // clicks.
        stage.timer()->stop();
        QTest::mouseClick(testsupport::named<xui::StepperField>(stage.menu, "ActionMenuAudioDelay")->plusButton(),
                          Qt::LeftButton);
        QTest::mouseClick(testsupport::named<xui::StepperField>(stage.menu, "ActionMenuAudioDelay")->plusButton(),
                          Qt::LeftButton);
        // Two clicks from 250 in steps of 50 give 300 and then 350, each with a signal of its own.
        // One click down from -1500 in a step of 500 gives -2000.
        QCOMPARE(audio.count(), 2);
        QCOMPARE(audio.at(0).first().toInt(), 300);
        QCOMPARE(audio.at(1).first().toInt(), 350);
        QVERIFY(stage.timer()->isActive());
        QTest::mouseClick(testsupport::named<xui::StepperField>(stage.menu, "ActionMenuSubtitleDelay")->minusButton(),
                          Qt::LeftButton);
        QCOMPARE(subtitle.count(), 1);
        QCOMPARE(subtitle.first().first().toInt(), -2000);
        QCOMPARE(testsupport::named<xui::StepperField>(stage.menu, "ActionMenuSubtitleDelay")->valueLabel()->text(),
                 QStringLiteral("-2 s"));
        QCOMPARE(log.lines(1),
                 QStringList({QStringLiteral("track delay audio ms=300"), QStringLiteral("track delay audio ms=350"),
                              QStringLiteral("track delay subtitle ms=-2000")}));
    }

    void handingOverToAnotherCard_data()
    {
        QTest::addColumn<bool>("stats");
        QTest::newRow("Stats") << true;
        QTest::newRow("Video settings") << false;
    }
    void handingOverToAnotherCard()
    {
        QFETCH(bool, stats);
        Stage stage;
        QSignalSpy statsRequested(stage.menu, &PlayerActionMenu::statsRequested);
        QSignalSpy settingsRequested(stage.menu, &PlayerActionMenu::settingsRequested);
        // Written at the moment the signal arrives: the menu has to be hidden already when another
        // card is asked for. It starts as false, so the case also fails when no signal comes.
        bool hiddenFirst = false;
        const auto check = [&] { hiddenFirst = stage.menu->isHidden(); };
        connect(stage.menu, &PlayerActionMenu::statsRequested, stage.menu, check);
        connect(stage.menu, &PlayerActionMenu::settingsRequested, stage.menu, check);
        QTest::mouseClick(stats ? testsupport::named<player::ActionRow>(stage.menu, "ActionMenuStatsRow")
                                : testsupport::named<player::ActionRow>(stage.menu, "ActionMenuSettingsRow"),
                          Qt::LeftButton);
        // The spy on the other signal must stay empty, which catches a row wired to the wrong
        // request.
        QCOMPARE(statsRequested.count(), stats ? 1 : 0);
        QCOMPARE(settingsRequested.count(), stats ? 0 : 1);
        QVERIFY(hiddenFirst);
        QVERIFY(!stage.timer()->isActive());
    }

    void enabledRows()
    {
        Stage stage;
        stage.menu->setPlaybackSpeedEnabled(false);
        stage.menu->setTrackDelayEnabled(false);
        QVERIFY(!testsupport::named<player::ActionRow>(stage.menu, "ActionMenuSpeedRow")->isEnabled());
        QVERIFY(!testsupport::named<player::ActionRow>(stage.menu, "ActionMenuDelayRow")->isEnabled());
        QVERIFY(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuStatsRow")->isEnabled());
        QVERIFY(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuSettingsRow")->isEnabled());
        // Clicks on the disabled rows must not turn the page. The click after they are enabled
        // again does, which shows that such a click reaches a row at all.
        QTest::mouseClick(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuSpeedRow"), Qt::LeftButton);
        QTest::mouseClick(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuDelayRow"), Qt::LeftButton);
        QCOMPARE(stage.menu->currentPage(), 0);
        stage.menu->setPlaybackSpeedEnabled(true);
        stage.menu->setTrackDelayEnabled(true);
        QTest::mouseClick(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuDelayRow"), Qt::LeftButton);
        QCOMPARE(stage.menu->currentPage(), 2);
    }

    void fitToSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        // The width settles at 270 where there is room and at 260 in smaller windows, and the
        // height gives way sooner: 278 in 700, 290 in 1080. A window smaller than that caps both,
        // as in 200 x 150. At 1.1 the full size grows to 297 x 319, that is 270 and 290 times 1.1.
        // No room at all still gives 1 x 1, never an empty size.
        QTest::newRow("1000 x 700") << 1.0 << QSize(1000, 700) << QSize(270, 278);
        QTest::newRow("500 x 400") << 1.0 << QSize(500, 400) << QSize(260, 260);
        QTest::newRow("tall") << 1.0 << QSize(1920, 1080) << QSize(270, 290);
        QTest::newRow("tiny") << 1.0 << QSize(200, 150) << QSize(200, 150);
        QTest::newRow("fullscreen") << 1.1 << QSize(2000, 1200) << QSize(297, 319);
        QTest::newRow("nothing") << 1.0 << QSize(0, 0) << QSize(1, 1);
    }
    void fitToSize()
    {
        QFETCH(double, scale);
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        Host host;
        PlayerActionMenu menu(&host);
        // The scale comes first, because fitToSize() works out the size from it.
        menu.setUiScale(scale);
        menu.fitToSize(available);
        QCOMPARE(menu.size(), size);
    }

    void inactivity()
    {
        Stage stage;
        QTimer *timer = stage.timer();
        QVERIFY(timer->isActive());

        // Stopped before each kind of input in turn, so that an active timer afterwards is the
        // work of that input alone: a move, a turn of the wheel, the pointer entering.
        timer->stop();
        cardstest::moveOver(stage.menu, QPoint(5, 5));
        QVERIFY(timer->isActive());

        timer->stop();
        QWheelEvent wheel(QPointF(5, 5), stage.menu->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(stage.menu, &wheel);
        QVERIFY(timer->isActive());

        timer->stop();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(stage.menu, &enter);
        QVERIFY(timer->isActive());

        // Emits the timeout without stopping the timer, which the enter event has just started.
        // That it is inactive afterwards shows that the closing menu stops it.
        cardstest::fire(timer);
        QVERIFY(stage.menu->isHidden());
        QVERIFY(!timer->isActive());
    }

    void theMenuCloses_data() { cardstest::addClosingRows(); }
    void theMenuCloses()
    {
        QFETCH(int, how);
        Stage stage;
        // Closed from a sub-page, so the case also shows that Escape and the close button end the
        // whole menu and do not merely lead back to the main page.
        stage.menu->showPage(1);
        cardstest::closeCard(how, stage.menu, testsupport::named<xui::IconButton>(stage.menu, "ActionMenuClose"),
                             &stage.host);
        QVERIFY(stage.menu->isHidden());
        QVERIFY(!stage.timer()->isActive());
    }

    void theScaleReachesEveryRow()
    {
        Stage stage;
        // Set before the scale, so that the text of the speed row checked below shows the chosen
        // rate to survive the rescaling.
        stage.menu->setPlaybackRate(1.5f);
        stage.menu->setUiScale(1.1);
        QCOMPARE(testsupport::named<QLabel>(stage.menu, "ActionMenuTitle")->font().pixelSize(), 15);
        const QList<ActionRow *> rows = stage.menu->findChildren<ActionRow *>();
        // Four rows on the main page and ten speeds. The count makes sure that the loop below has
        // looked at the rows of both pages, the hidden speed page included.
        QCOMPARE(rows.size(), 14);
        for (const ActionRow *row : rows)
            QCOMPARE(row->height(), 44);
        QCOMPARE(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuSpeedRow")->valueText(),
                 QStringLiteral("1.5×"));
        QCOMPARE(testsupport::named<xui::IconButton>(stage.menu, "ActionMenuClose")->size(), QSize(29, 29));
    }

    void aNewLanguage()
    {
        Stage stage;
        // On a sub-page the title carries that page's name, so the change of language has to renew
        // the title for the current page and not put the main page's back.
        stage.menu->showPage(1);
        // Marks the texts of this one translation context with brackets, so a text that was not
        // fetched again after the change stands out by lacking them.
        cardstest::MarkingTranslator translator("player::PlayerActionMenu");
        QCoreApplication::installTranslator(&translator);
        // Emitted by hand, because the translator is installed directly and not through a change
        // of language in i18n. The menu has to fetch its texts anew on this signal, including
        // those it builds from values, such as the delay.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(testsupport::named<QLabel>(stage.menu, "ActionMenuTitle")->text(), QStringLiteral("[Playback speed]"));
        QCOMPARE(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuStatsRow")->label(),
                 QStringLiteral("[Stats]"));
        QCOMPARE(stage.menu->speedRows().at(2)->label(), QStringLiteral("[Normal]"));
        QCOMPARE(testsupport::named<xui::StepperField>(stage.menu, "ActionMenuAudioDelay")->valueLabel()->text(),
                 QStringLiteral("[0 ms]"));
        // Taken out again and announced once more, which also shows that the menu can return to
        // its first texts.
        QCoreApplication::removeTranslator(&translator);
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(testsupport::named<player::ActionRow>(stage.menu, "ActionMenuStatsRow")->label(),
                 QStringLiteral("Stats"));
    }

    // Every language's texts whole or cut on purpose, never over each other, on
    // every page of the menu at its narrowest.
    void everyLanguageFits_data()
    {
        QTest::addColumn<QString>("language");
        const QList<i18n::Language> languages = i18n::availableLanguages();
        // A fixed count, so that a language missing from the list fails here instead of going
        // untested. It has to be raised when a language is added.
        QCOMPARE(languages.size(), 10);
        for (const i18n::Language &language : languages)
            QTest::newRow(qPrintable(language.code)) << language.code;
    }
    void everyLanguageFits()
    {
        QFETCH(QString, language);
        i18n::setLanguage(language);
        // A failed check returns from the function at once, so the way back to English hangs on
        // the scope and not on reaching the end. Declared before the backdrop, it runs after the
        // menu is gone.
        const auto english = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
        QCOMPARE(i18n::currentLanguage(), language);
        Backdrop backdrop;
        backdrop.resize(560, 420);
        auto *menu = new PlayerActionMenu(&backdrop);
        backdrop.show();
        // The margin leaves 512 x 372, which brings the menu down to its smallest regular width of
        // 260. The check after it makes sure that the texts really are tried at the narrowest.
        menu->fitToSize(backdrop.size() - QSize(48, 48));
        QCOMPARE(menu->width(), 260);
        menu->move((backdrop.width() - menu->width()) / 2, (backdrop.height() - menu->height()) / 2);
        menu->setTrackDelays(-150, 2500);
        QStringList found;
        for (const int page : {0, 1, 2}) {
            // The main page gets the normal rate, whose value is a translated word beside a
            // translated label and so can be long in some languages. The speed page gets 0.75,
            // which puts the mark on another row.
            menu->setPlaybackRate(page == 1 ? 0.75f : 1.0f);
            // open() returns to the main page and showPage() then turns at once, as animations are
            // instant, so each round starts from the same state.
            menu->open();
            menu->showPage(page);
            cardstest::settle();
            found += testsupport::clippedTexts(&backdrop) + testsupport::overlappingTexts(&backdrop);
            // The speed page has rows of its own; for the other two pages it is the main page's
            // rows that are looked at. unreadable() paints a row by itself, so it does not matter
            // that they are slid out of view on the delay page.
            const QList<ActionRow *> rows =
                page == 1 ? menu->speedRows()
                          : testsupport::named<QScrollArea>(menu, "ActionMenuMainPage")->findChildren<ActionRow *>();
            for (ActionRow *row : rows)
                found += unreadable(row);
            if (language == QLatin1String("de-DE"))
                testsupport::saveGrabs(&backdrop, QStringLiteral("menu-de-%1").arg(page));
        }
        // The findings of all three pages are gathered first, so that one failure lists every text
        // that does not fit in this language.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(1000, 562);
        auto *menu = new PlayerActionMenu(&backdrop);
        backdrop.show();
        // Used again after the window or the scale has changed, since both the size and the
        // centred position depend on them.
        const auto place = [&] {
            menu->fitToSize(backdrop.size() - QSize(48, 48));
            menu->move((backdrop.width() - menu->width()) / 2, (backdrop.height() - menu->height()) / 2);
        };
        menu->setPlaybackRate(1.5f);
        // The first picture shows the main page with the speed row disabled, the second the same
        // page with it enabled.
        menu->setPlaybackSpeedEnabled(false);
        menu->setTrackDelays(-150, 2500);
        // Every page: the texts whole and apart on the card's fill.
        place();
        menu->open();
        QVERIFY(cardgrabs::readableCard(&backdrop, menu, QStringLiteral("menu-main-live")));
        menu->setPlaybackSpeedEnabled(true);
        // Opening a menu that is already open is allowed and brings it to the main page.
        menu->open();
        QVERIFY(cardgrabs::readableCard(&backdrop, menu, QStringLiteral("menu-main")));
        menu->showPage(1);
        QVERIFY(cardgrabs::readableCard(&backdrop, menu, QStringLiteral("menu-speed")));
        menu->showPage(2);
        QVERIFY(cardgrabs::readableCard(&backdrop, menu, QStringLiteral("menu-delay")));
        backdrop.resize(1920, 1080);
        // Set before the menu is placed: the new scale makes it larger, and centring it with the
        // old size would leave it off the middle.
        menu->setUiScale(1.1);
        place();
        menu->open();
        QVERIFY(cardgrabs::readableCard(&backdrop, menu, QStringLiteral("menu-fullscreen")));
    }
};

// Supplies main() with the application object that widgets need. The test class is declared in a
// .cpp file, so the output of moc is included after it; without that its meta-object would be
// undefined and the slots could not be found.
QTEST_MAIN(TestActionMenu)
#include "tst_actionmenu.moc"
