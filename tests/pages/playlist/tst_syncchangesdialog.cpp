// The sync changes dialog: one tab per changed content type, Added and Removed
// columns with every entry given, names as plain text, size and focus, and a
// theme switch that reaches its long lists as one.

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "pages/playlist/syncchangesdialog.h"
#include "playlistpagefixture.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/layerwindow.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/stylechangecounter.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/badge.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/iconbutton.h"
#include "xui/layerhost.h"
#include "xui/stablestackedwidget.h"
#include "xui/tabbar.h"
#include "xui/text.h"

using playlistpagetest::diffOf;
using testsupport::LayerAnswers;
using xui::SyncChangesDialog;

namespace {

// The entry names of one column of the current page (0 Added, 1 Removed).
QStringList columnNames(QWidget *page, int column)
{
    // The column number is simply the position in the search result, so the Added scroll area has
    // to come before the Removed one among the page's children.
    const QList<QScrollArea *> scrolls = page->findChildren<QScrollArea *>(QStringLiteral("SyncChangesColumnScroll"));
    // A page with too few columns gives an empty list, so the caller's comparison fails instead of
    // the index running out of range.
    if (column >= scrolls.size())
        return {};
    QStringList names;
    // Every text inside the scrolled content counts as a name, including the placeholder of an
    // empty column, which therefore reads as one entry.
    for (auto *text : scrolls.at(column)->widget()->findChildren<xui::Text *>())
        names.append(text->text());
    return names;
}

// A colour with its alpha laid over an opaque one.
QColor over(const char *colour, const char *below)
{
    // Each channel is top * a + bottom * (1 - a): at an alpha of 0.25, a full channel over an
    // empty one gives 0.25. The alpha of the lower colour is ignored and the result is opaque, so
    // it can be compared with a grabbed pixel.
    const QColor top = theme::parseColor(colour);
    const QColor bottom = theme::parseColor(below);
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// The order is that of the page's children; the tests rely on the Added count coming first and the
// Removed count second.
QStringList badgeTexts(QWidget *page)
{
    QStringList texts;
    for (auto *badge : page->findChildren<xui::Badge *>())
        texts.append(badge->text());
    return texts;
}

} // namespace

class TestSyncChangesDialog : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;
    // Parent of the dialogs, made anew for each test. The dialogs are locals of the test
    // functions, so they are gone before cleanup() deletes this window, even when a failed check
    // returns early.
    QWidget *m_window = nullptr;

private slots:
    // The tests read sizes, indexes and pixels right after a change, with at most one round of
    // event processing, so no transition may still be running then.
    void initTestCase() { xui::setAnimationsInstant(true); }

    void init()
    {
        m_window = testsupport::showLayerWindow(QSize(1000, 760));
        QVERIFY(m_window);
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        // A test that switched the theme and failed leaves the next one in light.
        theme::applyTheme(QStringLiteral("light"));
    }

    void tabsFollowTheChangedTypes_data()
    {
        QTest::addColumn<storage::SyncContentDiff>("diff");
        QTest::addColumn<QStringList>("tabs");
        // The six counts are pairs of added and removed for live, movies and series. Here that
        // means 2 and 1 channels, 1 and 0 movies, 0 and 3 series, so a type with additions only or
        // removals only must still get its tab.
        QTest::newRow("all three") << diffOf(2, 1, 1, 0, 0, 3)
                                   << QStringList{QStringLiteral("Live TV"), QStringLiteral("Movies"),
                                                  QStringLiteral("Series")};
        QTest::newRow("only movies") << diffOf(0, 0, 0, 2, 0, 0) << QStringList{QStringLiteral("Movies")};
        QTest::newRow("nothing") << diffOf(0, 0, 0, 0, 0, 0) << QStringList{};
    }

    void tabsFollowTheChangedTypes()
    {
        QFETCH(storage::SyncContentDiff, diff);
        QFETCH(QStringList, tabs);
        SyncChangesDialog dialog(m_window);
        dialog.populate(diff);
        QCOMPARE(testsupport::named<xui::StableStackedWidget>(&dialog, "SyncChangesPaneStack")->count(), tabs.size());
        // The dialog is never shown in this test, so isVisible() would be false in every row;
        // isHidden() tells whether the tabs row itself was hidden.
        QCOMPARE(testsupport::named<QWidget>(&dialog, "SyncChangesTabsRow")->isHidden(), tabs.isEmpty());
        if (!tabs.isEmpty()) {
            QCOMPARE(testsupport::named<xui::TabBar>(&dialog, "SyncChangesTabBar")->tabs(), tabs);
            QCOMPARE(testsupport::named<xui::TabBar>(&dialog, "SyncChangesTabBar")->currentIndex(), 0);
            QCOMPARE(testsupport::named<xui::StableStackedWidget>(&dialog, "SyncChangesPaneStack")->currentIndex(), 0);
        }
    }

    void aColumnWithoutEntriesSaysSo()
    {
        SyncChangesDialog dialog(m_window);
        // Only movies changed, so their page is the first and only one, at index 0.
        dialog.populate(diffOf(0, 0, 3, 0, 0, 0));
        QWidget *page = testsupport::named<xui::StableStackedWidget>(&dialog, "SyncChangesPaneStack")->widget(0);
        QCOMPARE(badgeTexts(page), (QStringList{QStringLiteral("3"), QStringLiteral("0")}));
        QCOMPARE(columnNames(page, 0), (QStringList{QStringLiteral("New movie 1"), QStringLiteral("New movie 2"),
                                                    QStringLiteral("New movie 3")}));
        // The badge still counts 0 while the column holds one text, the placeholder.
        QCOMPARE(columnNames(page, 1), QStringList{QStringLiteral("Nothing removed")});
    }

    // The summary opens the dialog for at most 2,000 changes; the dialog itself
    // lists whatever it is given, 2,001 included, inside a 300 px scroll.
    void everyEntryIsListed_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("2000") << 2000;
        QTest::newRow("2001") << 2001;
    }

    void everyEntryIsListed()
    {
        QFETCH(int, count);
        SyncChangesDialog dialog(m_window);
        dialog.populate(diffOf(count, 0, 0, 0, 0, 0));
        QWidget *page = testsupport::named<xui::StableStackedWidget>(&dialog, "SyncChangesPaneStack")->widget(0);
        const QStringList names = columnNames(page, 0);
        QCOMPARE(names.size(), count);
        // Together with the size, the last name shows that the list was neither cut short nor
        // ended by a summarising row: for 2001 entries it must be "New channel 2001", without a
        // group separator.
        QCOMPARE(names.last(), QStringLiteral("New channel %1").arg(count));
        // The badge, unlike the names, is formatted by the default locale, so 2000 reads "2,000"
        // in an English one.
        QCOMPARE(badgeTexts(page).first(), QLocale().toString(count));
        auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("SyncChangesColumnScroll"));
        QCOMPARE(scroll->maximumHeight(), 300);
    }

    void providerNamesArePlainText()
    {
        storage::SyncContentDiff diff;
        // Only series has an entry, so its page is at index 0 and the first scroll area found
        // there is the Added column.
        diff.series.added.append({QStringLiteral("<b>Bold</b> & <i>co</i>"), QString()});
        SyncChangesDialog dialog(m_window);
        dialog.populate(diff);
        QWidget *page = testsupport::named<xui::StableStackedWidget>(&dialog, "SyncChangesPaneStack")->widget(0);
        const QList<QScrollArea *> scrolls = page->findChildren<QScrollArea *>();
        auto *name = scrolls.first()->widget()->findChild<xui::Text *>();
        QCOMPARE(name->text(), QStringLiteral("<b>Bold</b> & <i>co</i>"));
        // The text alone proves nothing, since text() returns the markup unchanged either way; the
        // format decides whether the tags are shown or interpreted.
        QCOMPARE(name->textFormat(), Qt::PlainText);
    }

    void switchingTabsKeepsTheSize()
    {
        LayerAnswers answers;
        // The steps are queued before exec(), which blocks until the dialog closes, so the checks
        // run while it is open. A failed check inside the lambda returns from the lambda only, not
        // from the test function.
        answers.next()
            .run([](QWidget *layer) {
                auto *dialog = qobject_cast<SyncChangesDialog *>(layer);
                QVERIFY(dialog);
                QCOMPARE(QApplication::focusWidget(),
                         testsupport::named<xui::Button>(dialog, "SyncChangesCloseButton"));
                const QSize before = dialog->size();
                QVERIFY(before.width() >= 600 && before.width() <= 720);
                // Index 2 is the series page with its 40 removals, far longer than the single
                // movie on index 1, so a dialog that sized itself to the current page would change
                // here.
                testsupport::named<xui::TabBar>(dialog, "SyncChangesTabBar")->setCurrentIndex(2, false);
                QCOMPARE(testsupport::named<xui::StableStackedWidget>(dialog, "SyncChangesPaneStack")->currentIndex(),
                         2);
                // Layout requests are posted events; without this the size would be compared
                // before a resize could take place.
                QApplication::processEvents();
                QCOMPARE(dialog->size(), before);
                testsupport::saveGrabs(dialog, QStringLiteral("sync-changes"));
                // The entry with the long name is on the live page, so the second grab needs the
                // first tab again.
                testsupport::named<xui::TabBar>(dialog, "SyncChangesTabBar")->setCurrentIndex(0, false);
                testsupport::saveGrabs(dialog, QStringLiteral("sync-changes-long-name"));
            })
            .click(QStringLiteral("Close"));
        SyncChangesDialog dialog(m_window);
        storage::SyncContentDiff diff = diffOf(12, 2, 1, 0, 0, 40);
        diff.live.added[0].name = QStringLiteral("A channel with a very long name that wraps inside its row of the "
                                                 "column because the column is narrow");
        dialog.populate(diff);
        // The Close button ends the dialog with 1, the header's close button with 0.
        QCOMPARE(dialog.exec(), 1);
        // Confirms that the queued steps were used up; otherwise the checks in them might not have
        // run at all.
        QCOMPARE(answers.unanswered(), 0);
    }

    // A switch while the dialog is open (the desktop's scheme followed) styles
    // none of its entries again, on the tab shown or on one shown afterwards;
    // entries, icons, the footer and the scroll bars paint in the new colours.
    void switchReachesTheEntriesAsOne_data()
    {
        QTest::addColumn<int>("tab"); // the tab looked at after the switch, shown before it or not
        QTest::newRow("on screen") << 0;
        QTest::newRow("another tab, shown afterwards") << 1;
    }
    void switchReachesTheEntriesAsOne()
    {
        QFETCH(int, tab);
        // Starting from light makes the later change to dark a real switch.
        theme::applyTheme(QStringLiteral("light"));
        LayerAnswers answers;
        answers.next()
            .run([tab](QWidget *layer) {
                auto *stack = testsupport::named<xui::StableStackedWidget>(layer, "SyncChangesPaneStack");
                // The lists of entries of every tab (their scroll bars take the new colours).
                QList<QPointer<QWidget>> lists;
                // The content widgets are watched, not the scroll areas, because the scroll bars
                // belong to the latter and may be restyled.
                for (auto *scroll : stack->findChildren<QScrollArea *>(QStringLiteral("SyncChangesColumnScroll")))
                    lists << scroll->widget();
                // Two changed types with two columns each make four lists. The check also keeps
                // the zero count below from passing because nothing was watched.
                QCOMPARE(lists.size(), 4);
                // The counter has to exist before the switch, and it is read only after the tab
                // change and the event processing, so late restyling on either tab is counted too.
                testsupport::StyleChangeCounter restyled(lists);
                theme::applyTheme(QStringLiteral("dark"));
                testsupport::named<xui::TabBar>(layer, "SyncChangesTabBar")->setCurrentIndex(tab, false);
                QApplication::processEvents();
                QCOMPARE(restyled.count(), 0);

                // Read after the switch, so the expected colours below are those of the dark
                // theme.
                const theme::Theme *dark = theme::current();
                QWidget *window = layer->window();
                // One grab of the whole window serves all the colour checks, which is why every
                // position below is mapped to the window first.
                const QImage shown = window->grab().toImage();
                const auto area = [window](const QWidget *widget) {
                    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
                };
                QWidget *page = stack->widget(tab);
                QVERIFY(page->isVisible());
                auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("SyncChangesColumnScroll"));
                int inView = 0;
                // Names scrolled out of view or cut by the edge are skipped, as their rectangles
                // would cover pixels of something else.
                for (auto *name : scroll->widget()->findChildren<xui::Text *>()) {
                    if (!scroll->viewport()->rect().contains(
                            QRect(name->mapTo(scroll->viewport(), QPoint(0, 0)), name->size())))
                        continue;
                    ++inView;
                    QVERIFY2(testsupport::showsColour(shown.copy(area(name)), theme::parseColor(dark->textPrimary), 24),
                             qPrintable(name->text()));
                    // The row is two parents above the name, and the first label found in it is
                    // taken as the icon. A change in how rows are nested breaks this lookup.
                    const QWidget *icon = name->parentWidget()->parentWidget()->findChild<QLabel *>();
                    QVERIFY(icon);
                    QVERIFY(
                        testsupport::showsColour(shown.copy(area(icon)), theme::parseColor(dark->textTertiary), 24));
                }
                // Without a minimum the loop could skip every name and still pass.
                QVERIFY(inView >= 5);
                QScrollBar *bar = scroll->verticalScrollBar();
                QVERIFY(bar->isVisible());
                // The list is not scrolled, so the handle lies at the top of the bar. Its colour
                // is blended with the dialog background before the comparison.
                QVERIFY(testsupport::nearColour(shown.pixelColor(bar->mapTo(window, QPoint(4, 12))),
                                                over(dark->subtleScrollHandle, dark->dialogBg)));
                auto *footer = testsupport::named<QWidget>(layer, "SyncChangesDialogFooter");
                // The footer's topmost pixel row is its border line; the next check reads a point
                // 20 pixels below the middle, where the plain background shows.
                QVERIFY(testsupport::nearColour(shown.pixelColor(footer->mapTo(window, QPoint(footer->width() / 2, 0))),
                                                theme::parseColor(dark->border)));
                QVERIFY(testsupport::nearColour(
                    shown.pixelColor(footer->mapTo(window, QPoint(footer->width() / 2, footer->height() / 2 + 20))),
                    theme::parseColor(dark->dialogBg)));
                QVERIFY(shown.save(testsupport::grabOutputDir()
                                   + QStringLiteral("/entries-after-switch-%1-dark.png")
                                         .arg(tab == 0 ? QStringLiteral("on-screen") : QStringLiteral("shown-later"))));
            })
            .click(QStringLiteral("Close"));
        SyncChangesDialog dialog(m_window);
        // 300 entries per column overflow the scroll height, so a scroll bar is there to check.
        // Series has no changes, which leaves live at tab 0 and movies at tab 1.
        dialog.populate(diffOf(300, 300, 300, 0, 0, 0));
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(answers.unanswered(), 0);
    }

    void theHeaderCloseRejects()
    {
        LayerAnswers answers;
        // No click on Close is queued here, because the step itself closes the dialog through the
        // header.
        answers.next().run([](QWidget *layer) {
            auto *dialog = qobject_cast<SyncChangesDialog *>(layer);
            QTest::mouseClick(testsupport::named<xui::DialogHeader>(dialog, "DialogHeader")->closeButton(),
                              Qt::LeftButton);
        });
        SyncChangesDialog dialog(m_window);
        dialog.populate(diffOf(1, 0, 0, 0, 0, 0));
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(answers.unanswered(), 0);
    }

    void retranslationRebuildsAndSelectsTheFirstTab()
    {
        SyncChangesDialog dialog(m_window);
        dialog.populate(diffOf(1, 0, 1, 0, 0, 0));
        // Leaving the first tab beforehand gives the index checks below their meaning: without it,
        // 0 would be the value even if nothing were reset.
        testsupport::named<xui::TabBar>(&dialog, "SyncChangesTabBar")->setCurrentIndex(1, false);
        dialog.retranslateUi();
        QCOMPARE(testsupport::named<xui::DialogHeader>(&dialog, "DialogHeader")->title(),
                 QStringLiteral("Sync changes"));
        QCOMPARE(testsupport::named<xui::Button>(&dialog, "SyncChangesCloseButton")->text(), QStringLiteral("Close"));
        // Two pages again, not four: the rebuild replaces the old pages instead of adding to them.
        QCOMPARE(testsupport::named<xui::StableStackedWidget>(&dialog, "SyncChangesPaneStack")->count(), 2);
        QCOMPARE(testsupport::named<xui::TabBar>(&dialog, "SyncChangesTabBar")->currentIndex(), 0);
        QCOMPARE(testsupport::named<xui::StableStackedWidget>(&dialog, "SyncChangesPaneStack")->currentIndex(), 0);
    }
};

// The macro creates the application object before the test object, which the widgets need. The moc
// output is included below because the Q_OBJECT class is defined in this source file, and it has
// to follow the class.
QTEST_MAIN(TestSyncChangesDialog)
#include "tst_syncchangesdialog.moc"
