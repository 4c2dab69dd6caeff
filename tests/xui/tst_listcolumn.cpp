// The titled result column: its header, its list with the closing stretch and
// the empty-state block, the clear-all button, removing items (also from an
// item's own click), and the dividers between three columns.

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/iconbutton.h"
#include "xui/listcolumn.h"
#include "xui/text.h"

namespace lc = xui::list_column;
using testsupport::ink;
using testsupport::named;
using testsupport::nearColour;

namespace {

const QString kListcolumnTv = QStringLiteral(":/icons/tv.svg");
const QString kSearch = QStringLiteral(":/icons/search.svg");
// Differs from kSearch so that the tests can tell which of two icons was set last.
const QString kSearchX = QStringLiteral(":/icons/search-x.svg");

// Read from the current theme at each call, so the same expression gives the light colour before a
// theme change and the dark one after it.
QColor listcolumnMuted()
{
    return theme::parseColor(theme::current()->textMuted);
}

// The icon is found by its object name anywhere below the root. If that name changes in the
// column, this returns null, and the callers use the result without checking it.
QLabel *headerIcon(const lc::Column &column)
{
    return column.root->findChild<QLabel *>(QStringLiteral("columnIcon"));
}

// What the list holds, in order: "stretch", "empty" or the item's object name.
QStringList listContents(const lc::Column &column)
{
    QStringList contents;
    for (int i = 0; i < column.listLayout->count(); ++i) {
        QLayoutItem *item = column.listLayout->itemAt(i);
        // Spacers have to be tested first. Their widget() is null, and so is emptyWidget until
        // setEmptyState() is called, so the next comparison would report the closing stretch as
        // "empty".
        if (item->spacerItem())
            contents << QStringLiteral("stretch");
        else if (item->widget() == column.emptyWidget)
            contents << QStringLiteral("empty");
        else if (item->widget())
            contents << item->widget()->objectName();
    }
    return contents;
}

// Asks for the insertion index each time, because it moves as the list grows. With the empty block
// and the stretch present, "a" goes to index 1 and "b" to index 2, with the stretch pushed behind
// them. The item is a child of the scrolled content widget, which owns it.
QLabel *addItem(lc::Column &column, const QString &name)
{
    auto *item = new QLabel(name, column.scrollArea->widget());
    item->setObjectName(name);
    column.listLayout->insertWidget(lc::insertionIndex(column), item);
    return item;
}

// A button in the list that clears the list it sits in when clicked.
class SelfClearing : public QPushButton {
public:
    // The column has to be built already, since the button is made a child of its scrolled
    // content.
    SelfClearing(lc::Column &column)
        : QPushButton(QStringLiteral("clear"), column.scrollArea->widget())
        , m_column(column)
    {
        setObjectName(QStringLiteral("selfClearing"));
        // The handler reads text() and writes a member after the clearing, so clearItems() must
        // not delete the button on the spot. It has to leave the deletion to the event loop.
        connect(this, &QPushButton::clicked, this, [this] {
            lc::clearItems(m_column);
            // Still alive here: the handler goes on using its own members.
            m_afterClear = text() + QStringLiteral(" done");
        });
    }
    // Stays empty until the handler has run past clearItems(), then holds "clear done". The test
    // reads it to prove that the handler finished.
    QString m_afterClear;

private:
    // A reference, so that the click clears the test's own Column. That Column must still exist
    // whenever the button is clicked.
    lc::Column &m_column;
};

} // namespace

// Tests build their columns under a local parent widget, which owns the widgets and deletes them
// at the end of the test. A Column holds pointers into that widget tree, so copying one does not
// copy its widgets. The theme is what the tests share.
class TestListColumn : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Also runs when a check has failed, so a test that switched to dark does not affect the next
    // one.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void build()
    {
        QWidget parent;
        // The title contains a tag so that the checks below can tell plain text from rich text: it
        // must be shown literally.
        lc::Column column =
            lc::build(&parent, QStringLiteral("MOVIES <b>"), kListcolumnTv, QStringLiteral("3 results"), false);
        QCOMPARE(column.root->parentWidget(), &parent);
        // The parent is not shown, so isVisible() would be false in either case. isHidden() tells
        // whether the column itself was left hidden, and callers therefore have to show the root.
        QVERIFY(column.root->isHidden());
        QCOMPARE(column.root->minimumWidth(), 300);
        // Minimum and maximum are equal, which fixes the width at 300 while the height may grow.
        QCOMPARE(column.root->maximumWidth(), 300);
        QCOMPARE(column.root->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(column.titleLabel->text(), QStringLiteral("MOVIES <b>"));
        QCOMPARE(column.titleLabel->textFormat(), Qt::PlainText);
        QCOMPARE(column.titleLabel->role(), xui::Text::Overline);
        QCOMPARE(column.titleLabel->tone(), xui::Text::Muted);
        QCOMPARE(column.countLabel->text(), QStringLiteral("3 results"));
        QCOMPARE(column.countLabel->role(), xui::Text::CaptionStrong);
        QCOMPARE(column.countLabel->alignment(), Qt::AlignCenter);
        QVERIFY(column.clearButton->isHidden());
        QCOMPARE(column.clearButton->toolTip(), QStringLiteral("Clear all"));
        QCOMPARE(column.clearButton->svgPath(), QStringLiteral(":/icons/trash-2.svg"));
        QCOMPARE(column.clearButton->chromeVariant(), int(xui::IconButton::Ghost));
        QVERIFY(column.extraButton->isHidden());
        QVERIFY(column.extraButton->svgPath().isEmpty());
        // These pointers stay null until setEmptyState() is called, so code using them has to
        // allow for that.
        QVERIFY(!column.emptyWidget && !column.emptyIconLabel && !column.emptyTextLabel);
        QCOMPARE(column.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(column.scrollArea->widgetResizable());
        // right() is the last column inside the viewport, hence the + 1. The remaining 12 pixels
        // lie to the right of it: in an area 300 wide, right() is 287, and 287 + 1 + 12 = 300.
        QCOMPARE(column.scrollArea->viewport()->geometry().right() + 1 + 12, column.scrollArea->width());
        QCOMPARE(column.scrollArea->widget()->layout(), column.listLayout);
        QCOMPARE(listContents(column), QStringList{QStringLiteral("stretch")});
        // With nothing but the stretch in the list, the first item goes to index 0, in front of
        // it.
        QCOMPARE(lc::insertionIndex(column), 0);
        QVERIFY(nearColour(ink(headerIcon(column)->pixmap()), listcolumnMuted()));
        // Compared in logical pixels, so the check holds on a scaled display too.
        QCOMPARE(headerIcon(column)->pixmap().deviceIndependentSize().toSize(), QSize(14, 14));
    }

    void theHeaderSits_data()
    {
        QTest::addColumn<bool>("centred");
        QTest::newRow("at the left") << false;
        QTest::newRow("in the middle") << true;
    }
    void theHeaderSits()
    {
        QFETCH(bool, centred);
        QWidget parent;
        lc::Column column = lc::build(&parent, QStringLiteral("LIVE"), kListcolumnTv, QString(), centred);
        column.root->show();
        // The parent has no layout to size the column, so it is sized by hand. The width of 300 is
        // the one used in the calculation below.
        column.root->resize(300, 400);
        // Showing the parent gets the pending layouts done, so the positions read below are final.
        parent.show();
        QLabel *icon = headerIcon(column);
        if (!centred) {
            QCOMPARE(icon->x(), 4);
        } else {
            // Icon and title together are centred, the hidden buttons taking no room.
            const int left = icon->x();
            // The free space to the right of the title. If the title's right() is 179, it ends at
            // 180 and leaves 120, so an icon at x = 120 is exactly centred.
            const int right = 300 - (column.titleLabel->geometry().right() + 1);
            // Allows two pixels for rounding when the free space does not divide evenly.
            QVERIFY2(qAbs(left - right) <= 2, qPrintable(QStringLiteral("%1 vs %2").arg(left).arg(right)));
            // Equal margins alone would also fit a header stretched over the full width, with
            // nothing left on either side. The margin therefore has to be large as well.
            QVERIFY(left > 100);
        }
    }

    void itemsGoBeforeTheClosingStretch()
    {
        QWidget parent;
        lc::Column column = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        // Set before the items are added, so the test shows that they go behind the empty block as
        // well as before the stretch.
        lc::setEmptyState(column, kSearch, QStringLiteral("Find a movie"));
        addItem(column, QStringLiteral("a"));
        addItem(column, QStringLiteral("b"));
        QCOMPARE(listContents(column), (QStringList{QStringLiteral("empty"), QStringLiteral("a"), QStringLiteral("b"),
                                                    QStringLiteral("stretch")}));
    }

    void theEmptyState()
    {
        QWidget parent;
        lc::Column column = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        // Index 0 is the closing stretch at this point. After setEmptyState() it is the empty
        // block, which gets a stretch factor of 1.
        QCOMPARE(column.listLayout->stretch(0), 0);
        lc::setEmptyState(column, kSearch, QStringLiteral("Find a <i>movie</i>"));
        QVERIFY(column.emptyWidget && column.emptyIconLabel && column.emptyTextLabel);
        QCOMPARE(column.listLayout->indexOf(column.emptyWidget), 0);
        QCOMPARE(column.listLayout->stretch(0), 1);
        QCOMPARE(column.emptyTextLabel->text(), QStringLiteral("Find a <i>movie</i>"));
        QCOMPARE(column.emptyTextLabel->textFormat(), Qt::PlainText);
        QCOMPARE(column.emptyIconLabel->pixmap().deviceIndependentSize().toSize(), QSize(36, 36));
        // Mouse events pass through the block to the widgets beneath it.
        QVERIFY(column.emptyWidget->testAttribute(Qt::WA_TransparentForMouseEvents));

        // Kept to show below that a second setEmptyState() reuses this widget instead of building
        // another.
        QWidget *block = column.emptyWidget;
        lc::setEmptyVisible(column, false);
        QVERIFY(block->isHidden());
        // A later call changes icon and text only: same block, still hidden.
        lc::setEmptyState(column, kSearchX, QStringLiteral("No matches"));
        QCOMPARE(column.emptyWidget, block);
        QVERIFY(block->isHidden());
        QCOMPARE(column.emptyTextLabel->text(), QStringLiteral("No matches"));
        // Hiding does not take the block out of the layout. It still holds index 0, so insertion
        // indexes are the same whether it is shown or not.
        QCOMPARE(listContents(column), (QStringList{QStringLiteral("empty"), QStringLiteral("stretch")}));
        lc::setEmptyVisible(column, true);
        QVERIFY(!block->isHidden());

        // A default Column that build() has not filled. These functions must accept it and do
        // nothing, without creating an empty block.
        lc::Column unbuilt;
        lc::setEmptyState(unbuilt, kSearch, QStringLiteral("x"));
        lc::setEmptyVisible(unbuilt, true);
        lc::clearItems(unbuilt);
        QVERIFY(!unbuilt.emptyWidget);
    }

    // After a theme change the empty state shows the icon it was last given, in
    // the new muted colour.
    void aThemeChangeKeepsTheLatestIcon()
    {
        QWidget parent;
        lc::Column column = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        lc::setEmptyState(column, kSearch, QStringLiteral("Find a movie"));
        lc::setEmptyState(column, kSearchX, QStringLiteral("No matches"));
        // A copy of the pixels from before the change, which the repainting of the label does not
        // alter.
        const QImage before = column.emptyIconLabel->pixmap().toImage();
        // A second column that was given the later icon alone. It goes through the same theme
        // change, so its pixmap is what the first column must show afterwards.
        lc::Column reference = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        lc::setEmptyState(reference, kSearchX, QStringLiteral("No matches"));

        theme::applyTheme(QStringLiteral("dark"));
        const QColor darkMuted = listcolumnMuted();
        // The light and dark muted colours have to differ, otherwise the next colour check would
        // pass without any repainting.
        QVERIFY(!nearColour(darkMuted, ink(before)));
        const QImage after = column.emptyIconLabel->pixmap().toImage();
        QVERIFY(nearColour(ink(after), darkMuted));
        // The colour alone would not reveal a return to the first icon, so the images are compared
        // pixel by pixel.
        QCOMPARE(after, reference.emptyIconLabel->pixmap().toImage());
        QVERIFY(nearColour(ink(headerIcon(column)->pixmap()), darkMuted));
    }

    void theClearAllButton()
    {
        QWidget parent;
        lc::Column column = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        // isVisible() below is true only if all ancestors are shown too, so both the root and the
        // parent are shown here.
        column.root->show();
        parent.show();
        int cleared = 0;
        // Setting a callback is also what makes the button appear, since build() leaves it hidden.
        lc::setOnClearAll(column, [&cleared] { ++cleared; });
        QVERIFY(column.clearButton->isVisible());
        QTest::mouseClick(column.clearButton, Qt::LeftButton);
        QCOMPARE(cleared, 1);

        lc::Column other = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        other.root->show();
        // Shown by hand first. The button starts out hidden, so without this the check below would
        // hold even if an empty callback changed nothing.
        other.clearButton->show();
        lc::setOnClearAll(other, {});
        QVERIFY(other.clearButton->isHidden());
    }

    void clearItemsKeepsTheEmptyStateAndTheStretch()
    {
        QWidget parent;
        lc::Column column = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        lc::setEmptyState(column, kSearch, QStringLiteral("Find a movie"));
        // Clearing a list without items must leave the empty block and the stretch alone.
        lc::clearItems(column);
        QCOMPARE(listContents(column), (QStringList{QStringLiteral("empty"), QStringLiteral("stretch")}));

        // A QPointer turns null when its widget is deleted, which lets the test tell hidden from
        // deleted.
        QPointer<QLabel> a = addItem(column, QStringLiteral("a"));
        QPointer<QLabel> b = addItem(column, QStringLiteral("b"));
        lc::clearItems(column);
        QCOMPARE(listContents(column), (QStringList{QStringLiteral("empty"), QStringLiteral("stretch")}));
        // Gone from view at once, deleted on the next pass of the event loop.
        QVERIFY(a && a->isHidden());
        QVERIFY(b && b->isHidden());
        // Runs the pending deletions, so the pointers can be checked for null directly afterwards.
        testsupport::drainEvents();
        QVERIFY(a.isNull());
        QVERIFY(b.isNull());
        QVERIFY(column.emptyWidget);
        // Back to the place after the empty block and before the stretch.
        QCOMPARE(lc::insertionIndex(column), 1);
    }

    // An item that clears its own column from its click outlives the click.
    // A long list cleared while scrolled to its middle: what is in view goes
    // at once, and every item is deleted on the next pass.
    void clearItemsHidesWhatIsInView()
    {
        QWidget parent;
        lc::Column column = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        QList<QPointer<QLabel>> items;
        for (int i = 0; i < 80; ++i)
            items << addItem(column, QStringLiteral("item%1").arg(i));
        column.root->show();
        // The width is kept and the height cut to 300, too little for 80 labels, so that the list
        // has to scroll.
        column.root->resize(column.root->width(), 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Lets the layout settle, because the range of the scroll bar is not final before that.
        testsupport::drainEvents();
        QScrollBar *bar = column.scrollArea->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        const QWidget *viewport = column.scrollArea->viewport();
        // The visible part of the list in the coordinates of the content widget, the same ones
        // item->geometry() uses. With the bar at 500, the top left of the viewport maps to (0,
        // 500).
        const QRect inView(column.scrollArea->widget()->mapFrom(viewport, QPoint(0, 0)), viewport->size());
        QList<QPointer<QLabel>> seen;
        for (const QPointer<QLabel> &item : std::as_const(items)) {
            // Items cut off at the upper or lower edge count as seen too.
            if (item->geometry().intersects(inView))
                seen << item;
        }
        QVERIFY(!seen.isEmpty());
        // These two checks are about the setup: fewer than 40 of the 80 items are in view and the
        // first is not among them, so the list really stands at its middle.
        QVERIFY(seen.size() < items.size() / 2);
        QVERIFY(!seen.contains(items.first()));

        lc::clearItems(column);
        // Checked before the event loop runs again, so hiding must be done by clearItems() itself.
        for (const QPointer<QLabel> &item : std::as_const(seen))
            QVERIFY(item && item->isHidden());
        testsupport::drainEvents();
        for (const QPointer<QLabel> &item : std::as_const(items))
            QVERIFY(item.isNull());
    }

    void anItemMayClearItsOwnColumn()
    {
        QWidget parent;
        lc::Column column = lc::build(&parent, QString(), kListcolumnTv, QString(), true);
        column.root->show();
        // Wide enough for the 300 pixel column, so the button lies inside the window when it is
        // clicked.
        parent.resize(320, 400);
        parent.show();
        QPointer<SelfClearing> item = new SelfClearing(column);
        column.listLayout->insertWidget(lc::insertionIndex(column), item);
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTest::mouseClick(item, Qt::LeftButton);
        // mouseClick() returns after the handler has finished. The item must still exist here, and
        // is null after the events are drained.
        QVERIFY(item);
        QCOMPARE(item->m_afterClear, QStringLiteral("clear done"));
        QCOMPARE(listContents(column), QStringList{QStringLiteral("stretch")});
        testsupport::drainEvents();
        QVERIFY(item.isNull());
    }

    // The rows follow two rules: the first divider shows if column one is visible together with
    // column two or three, the second if columns two and three both are. With the first and third
    // alone, the gap between them thus gets one divider, not two.
    void dividers_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("third");
        QTest::addColumn<bool>("divider1");
        QTest::addColumn<bool>("divider2");
        QTest::newRow("all three") << true << true << true << true << true;
        QTest::newRow("first and third") << true << false << true << true << false;
        QTest::newRow("first and second") << true << true << false << true << false;
        QTest::newRow("second and third") << false << true << true << false << true;
        QTest::newRow("third only") << false << false << true << false << false;
        QTest::newRow("first only") << true << false << false << false << false;
        QTest::newRow("none") << false << false << false << false << false;
    }
    void dividers()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(bool, third);
        QFETCH(bool, divider1);
        QFETCH(bool, divider2);
        QWidget page;
        auto *row = new QHBoxLayout(&page);
        lc::Column columns[3];
        const bool shown[3] = {first, second, third};
        // The dividers are left out of the row, since the test looks at their visibility and not
        // at their position.
        auto *left = new QWidget(&page);
        auto *right = new QWidget(&page);
        for (int i = 0; i < 3; ++i) {
            columns[i] = lc::build(&page, QString(), kListcolumnTv, QString(), true);
            row->addWidget(columns[i].root);
            columns[i].root->setVisible(shown[i]);
        }
        // Must come before updateDividers(), which goes by actual visibility: in an unshown page
        // no column would count.
        page.show();
        lc::updateDividers(left, right, columns[0], columns[1], columns[2]);
        QCOMPARE(left->isVisible(), divider1);
        QCOMPARE(right->isVisible(), divider2);
        // A missing divider is allowed, and the other one must still be updated.
        lc::updateDividers(nullptr, right, columns[0], columns[1], columns[2]);
        QCOMPARE(right->isVisible(), divider2);
    }

    // Before the page is shown no column counts as visible.
    void dividersOfAPageNotYetShown()
    {
        QWidget page;
        lc::Column columns[3];
        for (lc::Column &column : columns) {
            column = lc::build(&page, QString(), kListcolumnTv, QString(), true);
            column.root->show();
        }
        auto *left = new QWidget(&page);
        auto *right = new QWidget(&page);
        lc::updateDividers(left, right, columns[0], columns[1], columns[2]);
        // isVisible() would be false for any child of an unshown page. isHidden() shows that the
        // dividers were not told to appear with the page.
        QVERIFY(left->isHidden());
        QVERIFY(right->isHidden());
    }

    void theTransparentStyle()
    {
        const QString style = lc::transparentScrollAreaStyle();
        QVERIFY(style.startsWith(QStringLiteral("QScrollArea { background: transparent; border: none; }"
                                                "QScrollArea > QWidget > QWidget { background: transparent; }")));
        // The scroll bar rules come last and are those of the current theme, so a style string
        // taken before a theme change keeps the old ones.
        QVERIFY(style.endsWith(theme::scrollBarStyleSheet()));
    }

    void grabs()
    {
        QWidget page;
        page.setObjectName(QStringLiteral("page"));
        page.setAttribute(Qt::WA_StyledBackground);
        // The sheet is given as a function so that it can be built again with the windowBg of the
        // new theme. The #page selector keeps the background from spreading to the child widgets.
        theme::bindStyleSheet(&page, [] {
            return QStringLiteral("QWidget#page { background: %1; }").arg(QLatin1String(theme::current()->windowBg));
        });
        auto *row = new QHBoxLayout(&page);
        lc::Column empty = lc::build(&page, QStringLiteral("LIVE"), kListcolumnTv, QStringLiteral("0 results"), true);
        lc::setEmptyState(empty, kSearch, QStringLiteral("Find a channel"));
        lc::Column full = lc::build(&page, QStringLiteral("MOVIES"), QStringLiteral(":/icons/film.svg"),
                                    QStringLiteral("30 results"), false);
        // The callback does nothing when called. Setting it makes the clear button appear, so the
        // grab shows a header with the button.
        lc::setOnClearAll(full, [] {});
        for (int i = 1; i <= 30; ++i)
            addItem(full, QStringLiteral("Item %1").arg(i))->setMinimumHeight(40);
        for (lc::Column *column : {&empty, &full}) {
            row->addWidget(column->root);
            column->root->show();
        }
        // Two columns of 300 leave 60 pixels for margins and spacing. The 30 items of at least 40
        // pixels need 1200 in height, so the full column has to scroll.
        page.resize(660, 480);
        page.show();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("list-columns"));
        // Both headers whole and apart with their icons in the muted colour; the
        // empty column shows its empty state, the full one scrolls.
        QVERIFY(testsupport::textsReadable(&page));
        for (lc::Column *column : {&empty, &full}) {
            auto *icon = named<QLabel>(column->root, "columnIcon");
            // The grab covers the whole page, so the icon's rectangle is mapped to page
            // coordinates. The colour is passed as a function because textMuted differs between
            // the light and the dark theme.
            QVERIFY(testsupport::grabsShowIn(grabs, QRect(icon->mapTo(&page, QPoint()), icon->size()),
                                             [] { return testsupport::c(theme::current()->textMuted); }));
        }
        QVERIFY(named<QWidget>(empty.root, "columnEmptyState")->isVisible());
        QVERIFY(full.scrollArea->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TestListColumn)
#include "tst_listcolumn.moc"
