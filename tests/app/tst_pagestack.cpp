/*
 * Checks a container that shows one page at a time and sizes that page to fill itself. Each test
 * builds its own PageStack, adds heap-allocated pages and reads back index, visibility and
 * geometry. Adding a page makes the stack its parent, so the pages are deleted with the stack.
 */
#include <QTest>
#include <QWidget>

#include "app/pagestack.h"
#include "xui/pagehost.h"

class TestPageStack : public QObject {
    Q_OBJECT

private slots:
    void firstPageIsCurrentLaterOnesHidden()
    {
        PageStack stack;
        stack.resize(400, 300);
        auto *first = new QWidget;
        auto *second = new QWidget;
        // A refused null page takes no index: the first real page after it still gets 0.
        QCOMPARE(stack.addWidget(nullptr), -1);
        QCOMPARE(stack.currentWidget(), nullptr);
        QCOMPARE(stack.sizeHint(), QSize(0, 0));
        QCOMPARE(stack.addWidget(first), 0);
        QCOMPARE(stack.addWidget(second), 1);
        stack.show();
        QCOMPARE(first->parentWidget(), &stack);
        QCOMPARE(stack.currentWidget(), first);
        QVERIFY(first->isVisible());
        QVERIFY(!second->isVisible());
        QCOMPARE(first->geometry(), stack.rect());

        stack.setCurrentWidget(second);
        QCOMPARE(stack.currentWidget(), second);
        QVERIFY(second->isVisible());
        QVERIFY(!first->isVisible());
        QCOMPARE(second->geometry(), stack.rect());
    }

    void unknownPageChangesNothing()
    {
        PageStack stack;
        auto *page = new QWidget;
        stack.addWidget(page);
        // Has no parent and is not added, so asking for it must leave the current page alone.
        QWidget stranger;
        stack.setCurrentWidget(&stranger);
        stack.setCurrentWidget(nullptr);
        QCOMPARE(stack.currentWidget(), page);
        QCOMPARE(stack.indexOf(&stranger), -1);
        QCOMPARE(stack.indexOf(page), 0);
    }

    void minimumSizesNeverHoldTheStack()
    {
        PageStack stack;
        auto *current = new QWidget;
        // Larger than any hint expected below: a 2000 x 1500 minimum on the shown page must still
        // give a 0 x 0 minimum hint.
        current->setMinimumSize(2000, 1500);
        auto *hidden = new QWidget;
        hidden->setMinimumSize(3000, 2500);
        stack.addWidget(current);
        stack.addWidget(hidden);
        QCOMPARE(stack.minimumSizeHint(), QSize(0, 0));
        QCOMPARE(stack.sizeHint(), current->sizeHint());
    }

    void resizeReachesOnlyTheCurrentPage()
    {
        PageStack stack;
        stack.resize(300, 200);
        auto *current = new QWidget;
        auto *hidden = new QWidget;
        stack.addWidget(current);
        stack.addWidget(hidden);
        stack.show();
        // The hidden page keeps this geometry through the resize and takes 640 x 480 when it
        // becomes current.
        const QRect before = hidden->geometry();
        stack.resize(640, 480);
        QCOMPARE(current->geometry(), QRect(0, 0, 640, 480));
        QCOMPARE(hidden->geometry(), before);
        stack.setCurrentWidget(hidden);
        QCOMPARE(hidden->geometry(), QRect(0, 0, 640, 480));
    }

    // A page asks its parent which page is shown through xui::PageHost (the
    // playlist page keeps its playlist over a hide while it is still shown).
    void pagesSeeTheStackAsTheirHost()
    {
        PageStack stack;
        auto *first = new QWidget;
        auto *second = new QWidget;
        stack.addWidget(first);
        stack.addWidget(second);
        // Taken once and asked twice, so the answer has to follow the switch from first to second.
        const auto *host = dynamic_cast<const xui::PageHost *>(second->parentWidget());
        QVERIFY(host);
        QCOMPARE(host->currentPage(), first);
        stack.setCurrentWidget(second);
        QCOMPARE(host->currentPage(), second);
    }
};

QTEST_MAIN(TestPageStack)

#include "tst_pagestack.moc"
