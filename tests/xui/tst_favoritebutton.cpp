/*
 * Drives a button that shows a favorite state through its public calls and simulated clicks, then
 * reads back text, tooltip, icon colour and style sheet. The button only displays state: a click
 * emits favoriteToggled, and whoever listens calls setFavorite to change what is shown. The theme
 * is shared by the whole process, so the light one is applied before the first test and again
 * after each test. Expected colours are read from theme::current() at the moment of comparison and
 * so follow the theme in force.
 */
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include "i18n/languagenotifier.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/favoritebutton.h"

using testsupport::ink;

namespace {

using testsupport::c;

// The colour the heart is drawn in.
QRgb heartInk(const xui::FavoriteButton &button)
{
    // Renders the icon at the button's own icon size and reduces it to one colour with ink().
    // QColor::rgb() reports alpha as 255, so the result compares directly with c(...).rgb() even
    // where the rendered pixels were partly clear.
    return QColor(ink(button.icon().pixmap(button.iconSize()))).rgb();
}

} // namespace

// QtTest calls the private slots in order of declaration; a slot ending in _data fills the table
// for the slot it is named after, which then runs once per row. m_env is a member, so it exists
// before initTestCase and outlives the last slot.
class TestFavoriteButton : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each test and each data row, even a failed one, so a test that stops in a dark
    // theme does not change the colours the next one starts with.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void newButton()
    {
        xui::FavoriteButton button;
        QVERIFY(!button.isFavorite());
        QVERIFY(!button.isIconOnly());
        QVERIFY(!button.isBusy());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.iconSize(), QSize(18, 18));
        QCOMPARE(button.minimumHeight(), 32);
        QCOMPARE(button.font(), typography::bodyStrong());
        // The leading space belongs to the text and is part of the comparison. The busy text has
        // none and is shown exactly as the caller passed it.
        QCOMPARE(button.text(), QStringLiteral(" Favorite"));
        QCOMPARE(button.toolTip(), QStringLiteral("Add to favorites"));
        QCOMPARE(heartInk(button), c(theme::current()->textTertiary).rgb());
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 8px")));
        QVERIFY(button.styleSheet().contains(QStringLiteral("padding: 0px 20px")));
    }

    // The owner decides: a click asks, setFavorite shows.
    void clickAsksTheOwner()
    {
        xui::FavoriteButton button;
        button.show();
        // The click below needs a visible button at its final size, so the test waits for the
        // window system first.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy toggled(&button, &xui::FavoriteButton::favoriteToggled);
        QTest::mouseClick(&button, Qt::LeftButton);
        // The signal arrives but the state stays false, because nothing is connected yet that
        // would call setFavorite.
        QCOMPARE(toggled.count(), 1);
        QVERIFY(!button.isFavorite());
        QCOMPARE(button.text(), QStringLiteral(" Favorite"));

        // An owner that stores the change and answers on each click.
        connect(&button, &xui::FavoriteButton::favoriteToggled, &button,
                [&button] { button.setFavorite(!button.isFavorite()); });
        QTest::mouseClick(&button, Qt::LeftButton);
        // The spy counts from the start of the test, so one more click gives 2. It also shows that
        // setFavorite does not emit favoriteToggled itself; if it did, the connected lambda would
        // call itself again without end.
        QCOMPARE(toggled.count(), 2);
        QVERIFY(button.isFavorite());
        QCOMPARE(button.text(), QStringLiteral(" Saved"));
        QCOMPARE(button.toolTip(), QStringLiteral("Remove from favorites"));
        QCOMPARE(heartInk(button), c(theme::current()->favorite).rgb());
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(toggled.count(), 3);
        QVERIFY(!button.isFavorite());
        QCOMPARE(heartInk(button), c(theme::current()->textTertiary).rgb());
        // Toggling never checks the button itself.
        QVERIFY(!button.isCheckable());
    }

    // Each row: the calls in order and what the button shows afterwards.
    void states_data()
    {
        QTest::addColumn<QString>("calls"); // comma-separated
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("heart");
        // Read only when "heart" is true: it selects the expected heart colour and tooltip.
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("favorite");
        QTest::newRow("favourite") << QStringLiteral("fav") << QStringLiteral(" Saved") << true << true << true << true;
        QTest::newRow("favourite and back")
            << QStringLiteral("fav,unfav") << QStringLiteral(" Favorite") << true << false << true << false;
        QTest::newRow("busy") << QStringLiteral("busy") << QStringLiteral("Saving…") << false << false << false
                              << false;
        // The new state is stored at once, so isFavorite() is already true, but text, icon and
        // enabled state stay those of the busy button.
        QTest::newRow("favourite while busy keeps the busy text")
            << QStringLiteral("busy,fav") << QStringLiteral("Saving…") << false << false << false << true;
        QTest::newRow("busy cleared shows the stored state")
            << QStringLiteral("busy,fav,clear") << QStringLiteral(" Saved") << true << true << true << true;
        // Trace: fav stores true, busy hides the heart, unfav stores false unseen, and clear then
        // shows the stored false as " Favorite" in the tertiary colour.
        QTest::newRow("unfavourite while busy")
            << QStringLiteral("fav,busy,unfav,clear") << QStringLiteral(" Favorite") << true << false << true << false;
        // clearBusy must enable the button only when it ends a busy phase. Without that rule this
        // row would finish enabled although its owner had disabled it.
        QTest::newRow("clear outside busy keeps an owner's disabling")
            << QStringLiteral("disable,clear") << QStringLiteral(" Favorite") << true << false << false << false;
    }
    void states()
    {
        QFETCH(QString, calls);
        QFETCH(QString, text);
        QFETCH(bool, heart);
        QFETCH(bool, filled);
        QFETCH(bool, enabled);
        QFETCH(bool, favorite);
        xui::FavoriteButton button;
        // Applies the words from left to right to a fresh button. A word with no branch below does
        // nothing, so a new word in the table needs a branch here.
        for (const QString &call : calls.split(QLatin1Char(','))) {
            if (call == QLatin1String("fav"))
                button.setFavorite(true);
            else if (call == QLatin1String("unfav"))
                button.setFavorite(false);
            else if (call == QLatin1String("busy"))
                button.setBusy(QStringLiteral("Saving…"));
            else if (call == QLatin1String("clear"))
                button.clearBusy();
            else if (call == QLatin1String("disable"))
                button.setEnabled(false);
        }
        QCOMPARE(button.text(), text);
        QCOMPARE(!button.icon().isNull(), heart);
        QCOMPARE(button.isEnabled(), enabled);
        QCOMPARE(button.isFavorite(), favorite);
        // Colour can be measured only while there is an icon to render. A busy button has neither
        // icon nor tooltip.
        if (heart) {
            QCOMPARE(heartInk(button), c(filled ? theme::current()->favorite : theme::current()->textTertiary).rgb());
            QCOMPARE(button.toolTip(),
                     filled ? QStringLiteral("Remove from favorites") : QStringLiteral("Add to favorites"));
        } else {
            QVERIFY(button.toolTip().isEmpty());
        }
    }

    void busyButtonEmitsNothing()
    {
        xui::FavoriteButton button;
        QSignalSpy toggled(&button, &xui::FavoriteButton::favoriteToggled);
        button.setBusy(QStringLiteral("Saving…"));
        // Even a click that reaches it from code.
        button.click();
        // click() returns early on a disabled button, so the signal is also emitted directly. That
        // reaches the button's own handler, which has to drop it while busy.
        emit button.clicked();
        QCOMPARE(toggled.count(), 0);
        button.clearBusy();
        button.click();
        // Proves that the spy works and that the zero above came from the busy state.
        QCOMPARE(toggled.count(), 1);
    }

    // Its texts are translated, so a language switch sets them again.
    void languageChangeRefreshes()
    {
        xui::FavoriteButton button;
        button.setFavorite(true);
        // Blanks both texts first, so the strings expected below can come only from a refresh.
        button.setText(QString());
        button.setToolTip(QString());
        // The notifier is shared, and its signal is emitted by hand without a real switch, so the
        // refreshed texts are still the English ones.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(button.text(), QStringLiteral(" Saved"));
        QCOMPARE(button.toolTip(), QStringLiteral("Remove from favorites"));
    }

    void setFavoriteWithTheShownValueDoesNothing()
    {
        xui::FavoriteButton button;
        button.setFavorite(true);
        button.setIcon(QIcon()); // a marker that a refresh would replace
        button.setFavorite(true);
        QVERIFY(button.icon().isNull());
    }

    void iconOnly()
    {
        xui::FavoriteButton button;
        // The arguments are the side of the square and the icon size, both in pixels.
        button.setIconOnly(true, 36, 22);
        QVERIFY(button.isIconOnly());
        QCOMPARE(button.minimumSize(), QSize(36, 36));
        QCOMPARE(button.maximumSize(), QSize(36, 36));
        QCOMPARE(button.iconSize(), QSize(22, 22));
        QVERIFY(button.text().isEmpty());
        QCOMPARE(button.toolTip(), QStringLiteral("Add to favorites"));
        // Half the side, 36 / 2 = 18, turns the square into a circle.
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 18px")));
        QVERIFY(button.styleSheet().contains(QStringLiteral("background: transparent")));
        QVERIFY(button.styleSheet().contains(QLatin1String(theme::current()->hoverOverlay)));
        button.setFavorite(true);
        QVERIFY(button.text().isEmpty());
        // Compares logical size: on a screen with ratio 2 the pixmap holds 44 x 44 pixels and
        // still counts as 22 x 22.
        QCOMPARE(button.icon().pixmap(QSize(22, 22)).deviceIndependentSize().toSize(), QSize(22, 22));

        // Turning it off keeps the square and its style but shows the text form.
        const QString sheet = button.styleSheet();
        // With false as first argument the new side of 50 is not applied, so the maximum size
        // stays at 36.
        button.setIconOnly(false, 50, 30);
        QCOMPARE(button.maximumSize(), QSize(36, 36));
        QCOMPARE(button.styleSheet(), sheet);
        QCOMPARE(button.text(), QStringLiteral(" Saved"));
    }

    // A switch re-renders the filled heart in the new theme's colour, no click.
    void heartFollowsTheTheme()
    {
        xui::FavoriteButton button;
        button.setIconOnly(true, 36, 22);
        button.setFavorite(true);
        button.resize(36, 36);
        // Nothing in the loop touches the button, so each new colour must come from its own
        // reaction to the theme. heartInk checks the stored icon, the grab checks what is really
        // painted.
        for (const char *id : {"dark", "dracula", "light"}) {
            theme::applyTheme(QLatin1String(id));
            const QColor favorite = c(theme::current()->favorite);
            QCOMPARE(heartInk(button), favorite.rgb());
            QVERIFY(testsupport::showsColour(button.grab().toImage(), favorite, 6));
        }
    }

    void grabs()
    {
        QWidget page;
        // Layout and buttons have the page as parent and are deleted with it when the test
        // returns.
        auto *row = new QHBoxLayout(&page);
        row->setContentsMargins(16, 16, 16, 16);
        row->setSpacing(12);
        auto *large = new xui::FavoriteButton(&page);
        large->setIconOnly(true, 36, 22);
        large->setFavorite(true);
        row->addWidget(large);
        auto *outline = new xui::FavoriteButton(&page);
        outline->setIconOnly(true, 36, 22);
        row->addWidget(outline);
        auto *small = new xui::FavoriteButton(&page);
        small->setIconOnly(true, 32, 18);
        small->setFavorite(true);
        row->addWidget(small);
        auto *text = new xui::FavoriteButton(&page);
        row->addWidget(text);
        auto *saved = new xui::FavoriteButton(&page);
        saved->setFavorite(true);
        row->addWidget(saved);
        auto *busy = new xui::FavoriteButton(&page);
        busy->setBusy(QStringLiteral("Saving…"));
        row->addWidget(busy);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("favorite-buttons"));
        QVERIFY(testsupport::showsColour(grabs.light, c(theme::current()->favorite), 6));
        QVERIFY(testsupport::showsColour(grabs.dark, c(theme::current()->favorite), 6));
    }
};

QTEST_MAIN(TestFavoriteButton)

#include "tst_favoritebutton.moc"
