/*
 * Checks that a stack reports size hints large enough for the pages it holds, whichever of them is
 * shown. Page returns the hints it was built with, so the expected sizes can be worked out by
 * hand, and every test starts from a new stack.
 */
#include <QTest>

#include "xui/stablestackedwidget.h"

namespace {

class Page : public QWidget {
public:
    Page(QSize hint, QSize minimum)
        : m_hint(hint)
        , m_minimum(minimum)
    {
    }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_minimum; }

private:
    QSize m_hint;
    QSize m_minimum;
};

} // namespace

class TestStableStackedWidget : public QObject {
    Q_OBJECT

private slots:
    void emptyStackHasNoHint()
    {
        xui::StableStackedWidget stack;
        QCOMPARE(stack.sizeHint(), QSize(-1, -1));
        QCOMPARE(stack.minimumSizeHint(), QSize(-1, -1));
        QVERIFY(!stack.sizeHint().isValid());
    }

    void hintsCoverEveryPage_data()
    {
        QTest::addColumn<int>("current");
        QTest::newRow("first page shown") << 0;
        QTest::newRow("second page shown") << 1;
    }
    void hintsCoverEveryPage()
    {
        QFETCH(int, current);
        xui::StableStackedWidget stack;
        stack.addWidget(new Page(QSize(300, 100), QSize(120, 40)));
        stack.addWidget(new Page(QSize(200, 400), QSize(80, 90)));
        stack.setCurrentIndex(current);
        // Width and height are taken separately: 300 comes from the first page and 400 from the
        // second, a size neither page asks for. The minimum likewise joins 120 and 90.
        QCOMPARE(stack.sizeHint(), QSize(300, 400));
        QCOMPARE(stack.minimumSizeHint(), QSize(120, 90));
    }

    void hintsFollowPagesComingAndGoing()
    {
        xui::StableStackedWidget stack;
        stack.addWidget(new Page(QSize(300, 100), QSize(10, 10)));
        auto *large = new Page(QSize(640, 480), QSize(50, 60));
        stack.addWidget(large);
        QCOMPARE(stack.sizeHint(), QSize(640, 480));
        QCOMPARE(stack.minimumSizeHint(), QSize(50, 60));
        // The page leaves the stack before it is deleted, and the hints must then shrink back to
        // those of the page that stays.
        stack.removeWidget(large);
        delete large;
        QCOMPARE(stack.sizeHint(), QSize(300, 100));
        QCOMPARE(stack.minimumSizeHint(), QSize(10, 10));
    }
};

QTEST_MAIN(TestStableStackedWidget)

#include "tst_stablestackedwidget.moc"
