/*
 * Tests how LayerHost stacks, places, dims and closes LayerWidget dialogs inside one window. init
 * builds a fresh window with a host and a focused field behind it, and cleanup deletes the window
 * with everything in it. A layer enters through show, exec or present and leaves through its
 * result, a dismissal or its destruction; the tests then check the stack, the scrim, the focus and
 * the signals. exec blocks until the layer closes, so LayerAnswers must be given its steps before
 * the call. Animations are made instant, which lets final positions and opacities be checked right
 * after a call.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/layerhost.h"
#include "xui/layerwidget.h"

using testsupport::LayerAnswers;
using xui::LayerHost;
using xui::LayerWidget;

namespace {

// A small dialog: a handle strip on top, two fields and an OK button that is
// the default button.
class TestLayer : public LayerWidget {
public:
    // The anchor is the widget from which the layer finds its host; without one, it has to be
    // presented through the host directly.
    explicit TestLayer(QWidget *anchor = nullptr, bool scrimDismisses = false)
        : LayerWidget(anchor)
        , m_scrimDismisses(scrimDismisses)
    {
        auto *layout = new QVBoxLayout(this);
        // The zero top margin puts the handle at the upper edge. The side margin leaves 24 px of
        // bare card, which the painting test samples and the drag test presses.
        layout->setContentsMargins(24, 0, 24, 24);
        handle = new QWidget(this);
        handle->setFixedHeight(40);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        // Return in a field clicks this button. Nothing is connected to it here, so a click alone
        // does not close the layer.
        ok->setDefault(true);
        layout->addWidget(handle);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(ok);
        // Hands the strip to the base class: a press on it starts a drag, a press elsewhere on the
        // layer does not.
        m_dragHandle = handle;
        // Many expected positions rest on this size: centred in the 800 x 600 window, the layer
        // lies at (240, 200).
        setFixedSize(320, 200);
    }

    // Decides whether a click on the scrim rejects this layer; the host asks for it per layer.
    bool dismissOnScrimClick() const override { return m_scrimDismisses; }

    QWidget *handle = nullptr;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
    QPushButton *ok = nullptr;

private:
    bool m_scrimDismisses = false;
};

// A layer of a chosen preferred and minimum size, without children.
class SizedLayer : public LayerWidget {
public:
    // The hint and the minimum are set apart so that a test can make them disagree with each other
    // and with the window.
    SizedLayer(QSize hint, QSize minimum)
        : m_hint(hint)
    {
        setMinimumSize(minimum);
    }
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// Delivers one mouse event synchronously to the given widget, whatever lies under the point.
// Positions are local and are mapped to global ones at the time of sending, so the same local
// point means another place once the layer has moved. The buttons argument is what is held after
// the event: left for a press or drag, none for a release.
void layerhostSendMouse(QWidget *widget, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Runs the posted zero-time calls, such as the scrim's deferred rejection.
void onePass()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace

class TestLayerHost : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    QWidget *m_window = nullptr;
    // Created as a child of m_window and deleted with it, unless a test deletes it first.
    LayerHost *m_host = nullptr;
    QLineEdit *m_behind = nullptr;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Set once for all tests. With running animations, the opacities and the hidden state
        // would not be final right after show or reject.
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        m_window = new QWidget;
        m_window->resize(800, 600);
        m_behind = new QLineEdit(m_window);
        m_behind->setGeometry(20, 20, 200, 30);
        m_host = new LayerHost(m_window);
        m_window->show();
        QApplication::setActiveWindow(m_window);
        // Qt reports a focus widget only for an active window, so the focus checks in the tests
        // would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // This field holds the focus before any layer opens, which makes it the place the focus
        // must return to after the last one closes.
        m_behind->setFocus();
        QCOMPARE(QApplication::focusWidget(), m_behind);
    }

    void cleanup()
    {
        // Takes the host and the field along as children. Layers made on a test's stack are gone
        // by now, since cleanup runs after the test function has returned.
        delete m_window;
        m_window = nullptr;
        m_host = nullptr;
    }

    void hostCoversItsWindow()
    {
        QCOMPARE(m_host->objectName(), QStringLiteral("LayerHost"));
        QCOMPARE(m_host->geometry(), m_window->rect());
        // The host covers the whole window, so it must stay hidden while it has no layer, or it
        // would catch the window's input.
        QVERIFY(m_host->isHidden());
        QCOMPARE(LayerHost::hostFor(m_window), m_host);
        // Any widget inside the window leads to its host, so a layer can be anchored to whatever
        // control opens it.
        QCOMPARE(LayerHost::hostFor(m_behind), m_host);
        QCOMPARE(LayerHost::hostFor(nullptr), nullptr);
        QWidget other;
        QCOMPARE(LayerHost::hostFor(&other), nullptr);
    }

    void registryFollowsHosts()
    {
        // The newest host of a window takes over the lookup. Deleting it leaves the window with
        // none: the older host does not step back in, although it still exists.
        auto *second = new LayerHost(m_window);
        QCOMPARE(LayerHost::hostFor(m_window), second);
        delete second;
        QCOMPARE(LayerHost::hostFor(m_window), nullptr);
        // A host without a window is nobody's host.
        LayerHost loose(nullptr);
        QCOMPARE(LayerHost::hostFor(&loose), nullptr);
    }

    void execWithoutHostReturnsAtOnce()
    {
        QWidget bare;
        TestLayer layer(&bare);
        QSignalSpy finished(&layer, &LayerWidget::finished);
        // With no host to present it, exec gives 0 at once. finished is not emitted, because the
        // layer was never shown and so never closed.
        QCOMPARE(layer.exec(), 0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(layer.isHidden());
        QCOMPARE(layer.host(), nullptr);
    }

    // show differs from exec here: without a host the layer opens as a top-level window, and
    // reject still hides it and emits rejected.
    void showWithoutHostIsAPlainWindow()
    {
        QWidget bare;
        TestLayer layer(&bare);
        QSignalSpy rejected(&layer, &LayerWidget::rejected);
        layer.show();
        QVERIFY(layer.isVisible());
        QVERIFY(layer.isWindow());
        layer.reject();
        QVERIFY(layer.isHidden());
        QCOMPARE(rejected.count(), 1);
    }

    void signalsComeBeforeExecReturns_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("accepted") << 1 << QStringLiteral("accepted");
        QTest::newRow("rejected") << 0 << QStringLiteral("rejected");
        // Only 1 counts as accepted. With 7, finished and exec carry the 7, but the verdict signal
        // is rejected.
        QTest::newRow("other value") << 7 << QStringLiteral("rejected");
    }
    void signalsComeBeforeExecReturns()
    {
        QFETCH(int, result);
        QFETCH(QString, verdict);
        TestLayer layer(m_window);
        QStringList order;
        // The handlers append to the list as they run, so its order shows finished first, then the
        // verdict, and the return of exec last.
        connect(&layer, &LayerWidget::finished, this, [&](int r) {
            order << QStringLiteral("finished %1").arg(r);
            // The layer is already off the stack.
            QVERIFY(!layer.isStacked());
            QVERIFY(layer.isHidden());
            QVERIFY(m_host->isHidden());
        });
        connect(&layer, &LayerWidget::accepted, this, [&] { order << QStringLiteral("accepted"); });
        connect(&layer, &LayerWidget::rejected, this, [&] { order << QStringLiteral("rejected"); });
        LayerAnswers answers;
        // Queued before exec, since nothing after that call runs until the layer has closed.
        answers.next().done(result);
        order << QStringLiteral("returned %1").arg(layer.exec());
        QCOMPARE(order, QStringList({QStringLiteral("finished %1").arg(result), verdict,
                                     QStringLiteral("returned %1").arg(result)}));
        QCOMPARE(answers.presented(), 1);
        QCOMPARE(answers.unanswered(), 0);
    }

    void presentationCentresFocusesAndDims()
    {
        TestLayer layer(m_window);
        layer.show();
        QCOMPARE(layer.parentWidget(), m_host);
        QVERIFY(m_host->isVisible());
        QCOMPARE(m_host->topLayer(), &layer);
        // Centred in 800 x 600: (800 - 320) / 2 = 240 and (600 - 200) / 2 = 200.
        QCOMPARE(layer.geometry(), QRect(240, 200, 320, 200));
        QCOMPARE(layer.layerOpacity(), 1.0);
        QCOMPARE(m_host->scrimOpacity(), 1.0);
        // The focus must have left the field behind; which part of the layer takes it is left
        // open.
        QVERIFY(layer.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &layer);

        layer.reject();
        QVERIFY(!layer.isStacked());
        QVERIFY(layer.isHidden());
        QCOMPARE(layer.layerOpacity(), 0.0);
        QVERIFY(m_host->isHidden());
        QCOMPARE(m_host->scrimOpacity(), 0.0);
        // The focus goes back to the widget that had it before the layer opened.
        QCOMPARE(QApplication::focusWidget(), m_behind);
    }

    void focusChosenBeforePresentationIsKept()
    {
        TestLayer layer(m_window);
        // The layer is still hidden, so Qt only remembers this choice. Presenting must respect it
        // and not put the focus on the first field.
        layer.second->setFocus();
        layer.show();
        QCOMPARE(QApplication::focusWidget(), layer.second);
        layer.reject();
    }

    void undimmedLayerLeavesTheWindowClear()
    {
        TestLayer layer(m_window);
        layer.setDimsBackground(false);
        layer.show();
        // Dimming and covering are separate: the host is visible and lies over the window, it just
        // paints no scrim.
        QCOMPARE(m_host->scrimOpacity(), 0.0);
        QVERIFY(m_host->isVisible());
        layer.reject();
        QVERIFY(m_host->isHidden());
    }

    void scrimAndRingArePainted()
    {
        // Grabbed before the layer opens, to compare the same pixel with and without the scrim.
        // The point (400, 20) is clear of the layer, which starts at y 200, and of the field,
        // which ends at x 220.
        const QImage before = m_window->grab().toImage();
        TestLayer layer(m_window);
        layer.show();
        const testsupport::Grabs grabs = testsupport::saveGrabs(m_window, QStringLiteral("layer-over-window"));
        const QImage &light = grabs.light;
        QVERIFY2(light.pixelColor(400, 20).lightness() < before.pixelColor(400, 20).lightness() - 20,
                 "the scrim darkens the window");
        const theme::Theme *t = theme::current();
        // The card in the left margin of the layer, and the 2 px ring just above it.
        QVERIFY(testsupport::nearColour(light.pixelColor(245, 300), theme::parseColor(t->windowBg)));
        QVERIFY(testsupport::nearColour(light.pixelColor(400, 199), theme::parseColor(t->border), 30));
        layer.reject();
    }

    void escapeRejectsAtOnce()
    {
        TestLayer layer(m_window);
        QSignalSpy finished(&layer, &LayerWidget::finished);
        layer.show();
        // The key goes to a field inside the layer and rejects it within the call. Escape on the
        // host itself takes the deferred way instead.
        QTest::keyClick(layer.first, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        QVERIFY(m_host->isHidden());
    }

    void scrimClickRejectsOnePassLater_data()
    {
        QTest::addColumn<bool>("dismisses");
        QTest::newRow("message-like layer") << true;
        QTest::newRow("ordinary layer") << false;
    }
    void scrimClickRejectsOnePassLater()
    {
        QFETCH(bool, dismisses);
        TestLayer layer(m_window, dismisses);
        QSignalSpy rejected(&layer, &LayerWidget::rejected);
        layer.show();
        // (5, 5) lies far outside the centred layer, so the click meets the scrim.
        QTest::mouseClick(m_host, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The rejection is posted and not made inside the mouse handler, so the layer must still
        // be up until the posted events run.
        QCOMPARE(rejected.count(), 0);
        QVERIFY(LayerAnswers::isPresented(&layer));
        onePass();
        QCOMPARE(rejected.count(), dismisses ? 1 : 0);
        QCOMPARE(LayerAnswers::isPresented(&layer), !dismisses);
        // Closes the ordinary layer, which has ignored the click and is still open.
        layer.reject();
    }

    void scrimClickDuringExec()
    {
        TestLayer dismissing(m_window, true);
        LayerAnswers answers;
        answers.next().clickScrim();
        QCOMPARE(dismissing.exec(), 0);
        QCOMPARE(answers.unanswered(), 0);

        // An ordinary layer ignores the scrim; the helper then closes it and says so.
        TestLayer ordinary(m_window);
        answers.next().clickScrim();
        // Must be registered before exec, because the warning comes while it runs. The test also
        // fails if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("still open after its answer")));
        QCOMPARE(ordinary.exec(), 0);
        // The count adds up over the helper's life: 0 after the first layer, 1 now.
        QCOMPARE(answers.unanswered(), 1);
    }

    void escapeOnTheHostRejectsOnePassLater()
    {
        TestLayer layer(m_window);
        QSignalSpy rejected(&layer, &LayerWidget::rejected);
        layer.show();
        // Moves the focus from the layer to the host, so the key reaches the host's own handling
        // and the rejection is posted as it is for a scrim click.
        m_host->setFocus();
        QTest::keyClick(m_host, Qt::Key_Escape);
        QCOMPARE(rejected.count(), 0);
        onePass();
        QCOMPARE(rejected.count(), 1);
    }

    void returnClicksTheDefaultButton_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::newRow("enabled and visible") << true << true;
        QTest::newRow("disabled") << false << true;
        QTest::newRow("hidden") << true << false;
    }
    // The key is sent to the second field and not to the button, so a click can only come from the
    // layer passing Return on. A disabled or hidden default button must not be triggered.
    void returnClicksTheDefaultButton()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        TestLayer layer(m_window);
        layer.ok->setEnabled(enabled);
        layer.ok->setVisible(visible);
        QSignalSpy clicked(layer.ok, &QPushButton::clicked);
        layer.show();
        QTest::keyClick(layer.second, Qt::Key_Return);
        QCOMPARE(clicked.count(), enabled && visible ? 1 : 0);
        // The click has closed nothing, since the button is not connected to accept.
        layer.reject();
    }

    void tabStaysInsideTheLayer()
    {
        TestLayer layer(m_window);
        layer.show();
        layer.first->setFocus();
        QCOMPARE(QApplication::focusWidget(), layer.first);
        // The handle is a plain widget that takes no focus, so the round has three stops: first,
        // second and OK.
        QTest::keyClick(layer.first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), layer.second);
        QTest::keyClick(layer.second, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), layer.ok);
        // From the last focusable child back to the first, never to the window behind.
        QTest::keyClick(layer.ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), layer.first);
        QTest::keyClick(layer.first, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), layer.ok);
        layer.reject();
    }

    // Opening a layer again must not restyle its tree: for a dialog of a few
    // hundred styled widgets that is most of the time it takes to open. It is
    // still a new presentation, and closing it again still finishes it.
    void reopeningAClosedLayerRestylesNothing()
    {
        TestLayer layer(m_window);
        layer.setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid red; }"));
        // The first showing applies the style sheet and does the costly work. Closing it again
        // leaves a styled layer, so only the reopening is measured below.
        layer.show();
        layer.reject();
        QVERIFY(!layer.isStacked());

        // Installed on the application, this filter sees the events of all widgets, not just the
        // layer. It returns false, so it counts without holding anything back.
        struct StyleChanges : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                count += event->type() == QEvent::StyleChange ? 1 : 0;
                return false;
            }
        } changes;
        qApp->installEventFilter(&changes);
        QSignalSpy finished(&layer, &LayerWidget::finished);
        LayerAnswers answers;
        answers.next().reject();
        QCOMPARE(layer.exec(), 0);
        // Removed before the checks, so the count covers just the exec call.
        qApp->removeEventFilter(&changes);
        QCOMPARE(changes.count, 0);
        QCOMPARE(answers.presented(), 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(layer.isHidden());
        QVERIFY(m_host->isHidden());
    }

    void twoLayersStack()
    {
        TestLayer lower(m_window);
        TestLayer upper(m_window);
        QSignalSpy lowerFinished(&lower, &LayerWidget::finished);
        lower.show();
        // The second field is chosen on purpose: finding the focus there later proves it was
        // restored and not simply given to the first field.
        lower.second->setFocus();
        upper.show();
        // A covered layer is hidden but not closed: it keeps its place in the stack and its
        // parent, and finished is not emitted.
        QVERIFY(lower.isHidden());
        QCOMPARE(lower.parentWidget(), m_host);
        QCOMPARE(lowerFinished.count(), 0);
        // The list runs from the bottom to the top layer.
        QCOMPARE(m_host->layers(), QList<LayerWidget *>({&lower, &upper}));

        upper.reject();
        QVERIFY(lower.isVisible());
        QCOMPARE(m_host->topLayer(), &lower);
        QCOMPARE(QApplication::focusWidget(), lower.second);
        // The scrim belongs to the host and stays at full strength while a dimming layer remains.
        QCOMPARE(m_host->scrimOpacity(), 1.0);

        lower.accept();
        // Each layer hands the focus back one step: upper to the lower layer's field, lower to the
        // field behind.
        QCOMPARE(QApplication::focusWidget(), m_behind);
        QVERIFY(m_host->isHidden());
    }

    void nestedExecs()
    {
        TestLayer outer(m_window);
        TestLayer inner(m_window);
        LayerAnswers answers;
        int innerResult = -1;
        // Answers are used in the order in which layers appear. This one serves the outer layer:
        // its run step blocks in the inner exec, and only when that returns does accept close the
        // outer layer.
        answers.next().run([&](QWidget *) { innerResult = inner.exec(); }).accept();
        // Serves the inner layer, which is presented while the first answer is still in its run
        // step.
        answers.next()
            .run([&](QWidget *) {
                QVERIFY(outer.isHidden());
                QCOMPARE(m_host->topLayer(), &inner);
            })
            .accept();
        QCOMPARE(outer.exec(), 1);
        QCOMPARE(innerResult, 1);
        QCOMPARE(answers.presented(), 2);
        QCOMPARE(answers.pending(), 0);
        QVERIFY(m_host->isHidden());
    }

    void layerPresentedAgain()
    {
        TestLayer layer(m_window);
        LayerAnswers answers;
        answers.next()
            .run([&](QWidget *) {
                QWidget *handle = layer.handle;
                layerhostSendMouse(handle, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
                // Seen from the press at (10, 10), this is a move by (-100, -50), which takes the
                // layer from (240, 200) to (140, 150).
                layerhostSendMouse(handle, QEvent::MouseMove, QPoint(-90, -40), Qt::LeftButton);
                layerhostSendMouse(handle, QEvent::MouseButtonRelease, QPoint(-90, -40), Qt::NoButton);
                QCOMPARE(layer.pos(), QPoint(140, 150));
                QVERIFY(layer.userMoved());
            })
            .accept();
        // The second showing starts afresh: the drag is forgotten, and the layer is centred again.
        answers.next()
            .run([&](QWidget *) {
                QVERIFY(!layer.userMoved());
                QCOMPARE(layer.pos(), QPoint(240, 200));
            })
            .reject();
        QCOMPARE(layer.exec(), 1);
        QCOMPARE(layer.exec(), 0);
        QCOMPARE(answers.unanswered(), 0);
    }

    void dragIsClampedToTheWindow()
    {
        TestLayer layer(m_window);
        layer.show();
        layerhostSendMouse(layer.handle, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
        layerhostSendMouse(layer.handle, QEvent::MouseMove, QPoint(2000, 2000), Qt::LeftButton);
        // The layer stops where its far edges meet the window's: 800 - 320 = 480 and 600 - 200 =
        // 400.
        QCOMPARE(layer.pos(), QPoint(800 - 320, 600 - 200));
        layerhostSendMouse(layer.handle, QEvent::MouseMove, QPoint(-2000, -2000), Qt::LeftButton);
        QCOMPARE(layer.pos(), QPoint(0, 0));
        layerhostSendMouse(layer.handle, QEvent::MouseButtonRelease, QPoint(-2000, -2000), Qt::NoButton);
        // Moving without the button held does nothing.
        layerhostSendMouse(layer.handle, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton);
        QCOMPARE(layer.pos(), QPoint(0, 0));
        layer.reject();
    }

    void pressOutsideTheHandleDoesNotDrag()
    {
        TestLayer layer(m_window);
        layer.show();
        const QPoint start = layer.pos();
        // At y 150 the point is well below the 40 px handle, and at x 10 it is in the bare margin,
        // so the press belongs to the layer itself.
        const QPoint body(10, 150);
        layerhostSendMouse(&layer, QEvent::MouseButtonPress, body, Qt::LeftButton);
        layerhostSendMouse(&layer, QEvent::MouseMove, body + QPoint(50, 50), Qt::LeftButton);
        QCOMPARE(layer.pos(), start);
        QVERIFY(!layer.userMoved());
        layer.reject();
    }

    void followsTheWindowSize()
    {
        TestLayer centred(m_window);
        centred.show();
        m_window->resize(1000, 700);
        QCOMPARE(m_host->geometry(), QRect(0, 0, 1000, 700));
        // An undragged layer is centred anew: (1000 - 320) / 2 = 340 and (700 - 200) / 2 = 250.
        QCOMPARE(centred.pos(), QPoint(340, 250));

        // A dragged layer keeps its place, clamped inside the window.
        layerhostSendMouse(centred.handle, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
        // The drag asks for (940, 650), but the window only allows 1000 - 320 = 680 and 700 - 200
        // = 500.
        layerhostSendMouse(centred.handle, QEvent::MouseMove, QPoint(10 + 600, 10 + 400), Qt::LeftButton);
        layerhostSendMouse(centred.handle, QEvent::MouseButtonRelease, QPoint(610, 410), Qt::NoButton);
        QCOMPARE(centred.pos(), QPoint(680, 500));
        // The dragged layer is not centred on the smaller window, just pushed inside: 900 - 320 =
        // 580 and 650 - 200 = 450.
        m_window->resize(900, 650);
        QCOMPARE(centred.pos(), QPoint(580, 450));
        centred.reject();
    }

    void fitsIntoTheWindow_data()
    {
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("fits") << QSize(400, 300) << QSize(0, 0) << QRect(200, 150, 400, 300);
        // A hint that is too large is cut to leave 16 px on each side: 800 - 32 = 768 and 600 - 32
        // = 568.
        QTest::newRow("too large") << QSize(1200, 900) << QSize(0, 0) << QRect(16, 16, 768, 568);
        // The minimum beats the margin. The layer still starts at 16, so it reaches to 806 and
        // 606, past the edges of the window.
        QTest::newRow("minimum wins") << QSize(1200, 900) << QSize(790, 590) << QRect(16, 16, 790, 590);
        // Centring halves in whole pixels: 33 px to spare give 16, while the 34 px of the next row
        // give 17.
        QTest::newRow("33 px to spare") << QSize(767, 567) << QSize(0, 0) << QRect(16, 16, 767, 567);
        QTest::newRow("34 px to spare") << QSize(766, 566) << QSize(0, 0) << QRect(17, 17, 766, 566);
    }
    void fitsIntoTheWindow()
    {
        QFETCH(QSize, hint);
        QFETCH(QSize, minimum);
        QFETCH(QRect, geometry);
        SizedLayer layer(hint, minimum);
        // These layers have no anchor from which to find a host, so the host is told to present
        // them.
        m_host->present(&layer);
        QCOMPARE(layer.geometry(), geometry);
        layer.reject();
    }

    void maximumWidthBoundsTheHint()
    {
        SizedLayer layer(QSize(700, 200), QSize(0, 0));
        // The maximum is applied to the width alone: 700 becomes 500, and the height of 200 stays.
        layer.setMaximumWidth(500);
        m_host->present(&layer);
        QCOMPARE(layer.size(), QSize(500, 200));
        layer.reject();
    }

    void repositionPlacesAgain()
    {
        TestLayer layer(m_window);
        layer.show();
        // A move by code is not a drag by the user, so placing the layer again centres it instead
        // of keeping (3, 3).
        layer.move(3, 3);
        m_host->repositionLayer(&layer);
        QCOMPARE(layer.pos(), QPoint(240, 200));
        // A layer that grows while shown is placed again on its own.
        layer.setFixedSize(400, 300);
        QCOMPARE(layer.pos(), QPoint(200, 150));
        // Unknown and null layers are ignored.
        TestLayer stranger(m_window);
        m_host->repositionLayer(&stranger);
        m_host->repositionLayer(nullptr);
        layer.reject();
    }

    void presentAndDismissEdgeCases()
    {
        TestLayer layer(m_window);
        m_host->present(nullptr);
        m_host->dismiss(nullptr);
        QVERIFY(m_host->isHidden());
        layer.show();
        // Presenting a layer that is already stacked must not add it a second time.
        m_host->present(&layer);
        QCOMPARE(m_host->layers().count(), 1);
        // A layer that is not stacked is finished at once.
        TestLayer loose(m_window);
        QSignalSpy finished(&loose, &LayerWidget::finished);
        m_host->dismiss(&loose);
        QCOMPARE(finished.count(), 1);
        layer.reject();
    }

    void secondDoneIsIgnoredWhileClosing()
    {
        TestLayer layer(m_window);
        QSignalSpy finished(&layer, &LayerWidget::finished);
        // Calls done again from within the first one. The second result has to be dropped, or
        // finished would call itself over and over and the result would change to 1.
        connect(&layer, &LayerWidget::finished, this, [&] { layer.done(1); });
        layer.show();
        layer.done(0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(layer.result(), 0);
    }

    // ---- Mended faults ----

    void destroyedTopLayerRestoresTheOneBelow()
    {
        TestLayer lower(m_window);
        // Allocated on the heap so that it can be deleted while it is on top of the stack, without
        // having been closed.
        auto *upper = new TestLayer(m_window);
        lower.show();
        lower.first->setFocus();
        upper->show();
        upper->second->setFocus();
        delete upper;
        QVERIFY(lower.isVisible());
        QCOMPARE(m_host->layers(), QList<LayerWidget *>({&lower}));
        // Destroying the top layer restores the one below just as closing it does, including the
        // field that had the focus.
        QCOMPARE(QApplication::focusWidget(), lower.first);
        QCOMPARE(m_host->scrimOpacity(), 1.0);
    }

    void destroyedLastLayerLeavesNoScrim()
    {
        auto *layer = new TestLayer(m_window);
        layer->show();
        layer->first->setFocus();
        delete layer;
        // No close call has run, so the host has to notice the destruction itself. If it stayed
        // visible, it would go on covering the window.
        QVERIFY(m_host->isHidden());
        QCOMPARE(m_host->scrimOpacity(), 0.0);
        QVERIFY(m_host->layers().isEmpty());
        QCOMPARE(QApplication::focusWidget(), m_behind);
        // Input reaches the window again.
        QSignalSpy edited(m_behind, &QLineEdit::textEdited);
        QTest::keyClicks(m_behind, QStringLiteral("x"));
        QCOMPARE(edited.count(), 1);
    }

    void destroyedCoveredLayerLeavesTheTopAlone()
    {
        auto *lower = new TestLayer(m_window);
        TestLayer upper(m_window);
        lower->show();
        upper.show();
        delete lower;
        QCOMPARE(m_host->layers(), QList<LayerWidget *>({&upper}));
        QVERIFY(upper.isVisible());
        // With the covered layer gone from the stack, nothing may be brought back here, and the
        // host must end up hidden.
        upper.reject();
        QVERIFY(m_host->isHidden());
    }

    void layerDeletedDuringItsExec_data()
    {
        QTest::addColumn<bool>("deferred");
        QTest::newRow("delete") << false;
        QTest::newRow("deleteLater") << true;
    }
    void layerDeletedDuringItsExec()
    {
        QFETCH(bool, deferred);
        // The QPointer tells when the layer is gone, which a plain pointer could not do.
        QPointer<TestLayer> layer = new TestLayer(m_window);
        LayerAnswers answers;
        // The layer is destroyed while its own exec is still waiting. exec must then end with 0
        // and must not touch the object again.
        answers.next().run([&](QWidget *open) {
            if (deferred)
                open->deleteLater();
            else
                delete open;
        });
        QCOMPARE(layer->exec(), 0);
        // With deleteLater the object may outlive exec for a moment, so the check keeps the event
        // loop going until the pointer is null.
        QTRY_VERIFY(layer.isNull());
        QVERIFY(m_host->isHidden());
        QVERIFY(m_host->layers().isEmpty());
        QCOMPARE(answers.unanswered(), 0);
    }

    void layerDeletedByItsAcceptedHandlerKeepsTheResult()
    {
        auto *layer = new TestLayer(m_window);
        // The layer dies inside its own accepted signal, before exec has returned. The 1 must
        // therefore be held outside the object.
        connect(layer, &LayerWidget::accepted, this, [layer] { delete layer; });
        LayerAnswers answers;
        answers.accept();
        QCOMPARE(layer->exec(), 1);
    }

    void hostDestroyedDetachesItsLayers()
    {
        // A closed layer stays with the host, but is no more its to delete.
        TestLayer closed(m_window);
        closed.show();
        closed.reject();
        TestLayer lower(m_window);
        TestLayer upper(m_window);
        lower.show();
        LayerAnswers answers;
        // Deletes the host while the upper layer's exec is waiting on it; that call has to end
        // with 0 instead of blocking.
        answers.next().run([&](QWidget *) { delete m_host; });
        QCOMPARE(upper.exec(), 0);
        // The window still exists and is deleted by cleanup, but the member would point to a
        // destroyed host.
        m_host = nullptr;
        QCOMPARE(lower.parentWidget(), nullptr);
        QCOMPARE(upper.parentWidget(), nullptr);
        QCOMPARE(closed.parentWidget(), nullptr);
        QVERIFY(lower.isHidden());
        QCOMPARE(LayerHost::hostFor(m_window), nullptr);
        // Without a host the layers behave as hostless ones.
        QCOMPARE(upper.exec(), 0);
    }

    void doneFromAnotherPresenterStillLeavesTheStack()
    {
        // Presented straight through the host, without the layer looking it up.
        TestLayer layer;
        m_host->present(&layer);
        // The layer was not given an anchor, so accept must reach the host that presented it for
        // the stack to become empty.
        layer.accept();
        QVERIFY(m_host->layers().isEmpty());
        QVERIFY(m_host->isHidden());
    }

    void recursiveExecIsRefused()
    {
        TestLayer layer(m_window);
        LayerAnswers answers;
        // Starts at -1 so that the 0 expected below proves that the inner call ran and was
        // refused.
        int nested = -1;
        answers.next()
            .run([&](QWidget *) {
                QTest::ignoreMessage(QtWarningMsg, "LayerWidget::exec: the layer is already running");
                // The refused call returns 0 at once and leaves the running one alone, which still
                // ends with 1 through accept.
                nested = layer.exec();
            })
            .accept();
        QCOMPARE(layer.exec(), 1);
        QCOMPARE(nested, 0);
    }

    void unansweredLayersAreRejected()
    {
        TestLayer layer(m_window);
        LayerAnswers answers;
        // With no answer queued, the helper warns and rejects the layer, so a forgotten answer
        // shows up as a message and not as a hanging test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no answer was queued")));
        QCOMPARE(layer.exec(), 0);
        QCOMPARE(answers.unanswered(), 1);
    }

    void answersTypeIntoTheFocusedField()
    {
        TestLayer layer(m_window);
        LayerAnswers answers;
        // The steps run in this order: the focus moves first, the text goes to whichever field
        // holds it, and Return then clicks the default button.
        answers.next()
            .run([&](QWidget *) { layer.second->setFocus(); })
            .type(QStringLiteral("typed"))
            .press(Qt::Key_Return);
        QSignalSpy clicked(layer.ok, &QPushButton::clicked);
        // TestLayer leaves its button unconnected, so this test links it to accept; otherwise
        // Return would not close the layer.
        connect(layer.ok, &QPushButton::clicked, &layer, &LayerWidget::accept);
        QCOMPARE(layer.exec(), 1);
        QCOMPARE(layer.second->text(), QStringLiteral("typed"));
        // The first field stays empty, which shows that the text followed the focus.
        QCOMPARE(layer.first->text(), QString());
        QCOMPARE(clicked.count(), 1);
    }
};

// As the test class is declared in a source file, its moc output is included below it.
QTEST_MAIN(TestLayerHost)

#include "tst_layerhost.moc"
