/*
 * Drives Toast through its static showMessage and checks the widgets that appear as direct
 * children of a host window. Init builds a fresh 800x600 host before each test or data row, and
 * deleting it in cleanup takes the remaining toasts with it. Animations are instant by default, so
 * a toast's geometry can be read straight after the call; the one test that needs real animations
 * moves their time by hand. Colours are checked on grabs of the toast against the light and dark
 * themes.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTest>
#include <QTimer>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/toast.h"

using xui::Toast;

namespace {

// Nested toasts are left out. The tests below read first() as the older toast and last() as the
// newer one.
QList<Toast *> toastsOf(QWidget *host)
{
    return host->findChildren<Toast *>(Qt::FindDirectChildrenOnly);
}

// Null stands for none as well as for several, so one QVERIFY on the result catches a missing
// toast and a surplus one.
Toast *onlyToast(QWidget *host)
{
    const QList<Toast *> toasts = toastsOf(host);
    return toasts.size() == 1 ? toasts.first() : nullptr;
}

// Deletions the fade-out asked for.
void toastFlushDeletes()
{
    // deleteLater() only posts an event. Sending it here, for all receivers, makes a QPointer to
    // the toast go null without returning to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Width the wrapped text needs inside a toast at most maxWidth wide. The 86 px are the part of the
// toast's width not given to the text: with maxWidth 480 the text wraps at 394. A maxWidth of 72
// would give -14, which qMax raises to 0.
int measuredWidth(const QString &text, int maxWidth)
{
    const QFontMetrics metrics(typography::body());
    // The height of 10000 is just room to grow downwards; only the width limits the text.
    return metrics.boundingRect(QRect(0, 0, qMax(maxWidth - 86, 0), 10000), Qt::AlignLeft | Qt::TextWordWrap, text)
        .width();
}

// A translucent colour laid over an opaque one.
QColor over(const QColor &top, const QColor &base)
{
    // Each channel is mixed by the top colour's alpha: red 1.0 at alpha 0.25 over red 0.2 gives
    // 0.25 + 0.15 = 0.4. The result is opaque.
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + base.redF() * (1 - a), top.greenF() * a + base.greenF() * (1 - a),
                            top.blueF() * a + base.blueF() * (1 - a));
}

// Delivers the event synchronously to the widget itself, so the effect can be checked on the next
// line and the real cursor plays no part.
void toastSendMouse(QWidget *widget, QEvent::Type type, QPoint local, Qt::MouseButton button)
{
    // The last button argument is the set still held down: empty after a release, the pressed
    // button during a press, and empty for a move sent with NoButton.
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Must stay long enough to fill over 400 px and to wrap onto at least three lines in the widest
// toast; longMessagesWrap and wrappedGrab depend on it.
const QString kToastLong =
    QStringLiteral("The playlist could not be refreshed because the provider did not answer in time; "
                   "the catalogue you see is the one stored on this computer, and it will be updated "
                   "again as soon as the provider is reachable.");

} // namespace

class TestToast : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Parent, and so owner, of the toasts under test. It is null between cleanup and the next
    // init.
    QWidget *m_host = nullptr;

private slots:
    // Both settings are global and outlive a single test, so a test that changes one has to leave
    // it as set here.
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    // Runs before every data row too. Waiting for exposure matters because visibility and childAt
    // are checked on a window that is really shown.
    void init()
    {
        m_host = new QWidget;
        m_host->resize(800, 600);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }

    // Runs after a failed test as well, so animations switched on by fadeAndSlideRunTheirCourse
    // cannot leak into the next one.
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        xui::setAnimationsInstant(true);
    }

    void nothingWithoutHostOrText_data()
    {
        QTest::addColumn<bool>("withHost");
        QTest::addColumn<QString>("text");
        QTest::newRow("no host") << false << QStringLiteral("Saved");
        QTest::newRow("empty") << true << QString();
        QTest::newRow("only spaces") << true << QStringLiteral("   \t ");
    }
    void nothingWithoutHostOrText()
    {
        QFETCH(bool, withHost);
        QFETCH(QString, text);
        Toast::showMessage(withHost ? m_host : nullptr, text, Toast::Info, 3000);
        // In the row without a host this still looks at m_host: the message must not land on some
        // other window that happens to be there.
        QVERIFY(toastsOf(m_host).isEmpty());
    }

    void textIsTrimmed()
    {
        Toast::showMessage(m_host, QStringLiteral("  Settings saved \n"), Toast::Success, 3000);
        Toast *toast = onlyToast(m_host);
        QVERIFY(toast);
        QCOMPARE(toast->text(), QStringLiteral("Settings saved"));
        QCOMPARE(toast->kind(), Toast::Success);
        QVERIFY(toast->isVisible());
        // Without a focus policy, neither a click nor the Tab key moves the focus to the toast.
        QCOMPARE(toast->focusPolicy(), Qt::NoFocus);
    }

    // The widths reach both sides of the 480 px cap: 800 gives 480, 360 gives 312 and 120 gives
    // 72. The row with tags fails if they are read as markup, since the expected width is measured
    // on the plain string.
    void sizeAndPlace_data()
    {
        QTest::addColumn<int>("hostWidth");
        QTest::addColumn<QString>("text");
        QTest::newRow("short, wide window") << 800 << QStringLiteral("Cache cleared");
        QTest::newRow("long, wide window") << 800 << kToastLong;
        QTest::newRow("long, narrow window") << 360 << kToastLong;
        QTest::newRow("tags stay text") << 800 << QStringLiteral("<b>Provider</b> & <i>you</i>");
        QTest::newRow("tiny window") << 120 << QStringLiteral("Saved for later use");
    }
    void sizeAndPlace()
    {
        QFETCH(int, hostWidth);
        QFETCH(QString, text);
        m_host->resize(hostWidth, 600);
        Toast::showMessage(m_host, text, Toast::Info, 3000);
        Toast *toast = onlyToast(m_host);
        QVERIFY(toast);
        // At least 24 px stay free on either side of a centred toast, and it never grows beyond
        // 480 px.
        const int maxWidth = qMin(480, hostWidth - 48);
        // For the 120 px window the text plus 86 exceeds the limit of 72, so the limit wins and
        // the toast is 72 px wide.
        QCOMPARE(toast->width(), qMax(0, qMin(measuredWidth(text, maxWidth) + 86, maxWidth)));
        // 42 is the 18 px icon with 12 px above and below; more lines of text only add to it.
        QVERIFY(toast->height() >= 42);
        QCOMPARE(toast->textRect().height(), toast->height() - 24);
        // 85 rather than 86: when the limit does not apply, the box is one pixel wider than the
        // measured text.
        QCOMPARE(toast->textRect().width(), toast->width() - 85);
        QCOMPARE(toast->iconRect(), QRect(16, 12, 18, 18));
        QCOMPARE(toast->closeRect(), QRect(toast->width() - 32, (toast->height() - 16) / 2, 16, 16));
        // Bottom centre, its lower edge 40 px above the host's.
        QCOMPARE(toast->x(), (hostWidth - toast->width()) / 2);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 to get the edge.
        QCOMPARE(toast->geometry().bottom() + 1, 600 - 40);
    }

    // Showing a second toast leaves the first in place, so one host can compare a single line,
    // exactly 42 px high, with a wrapped message.
    void longMessagesWrap()
    {
        Toast::showMessage(m_host, QStringLiteral("Short"), Toast::Info, 3000);
        Toast::showMessage(m_host, kToastLong, Toast::Info, 3000);
        const QList<Toast *> toasts = toastsOf(m_host);
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.first()->height(), 42);
        QVERIFY(toasts.last()->height() > 42);
        QVERIFY(toasts.last()->width() > 400 && toasts.last()->width() <= 480);
        QCOMPARE(toasts.last()->geometry().bottom() + 1, 600 - 40);
    }

    void newerToastsTakeTheSamePlaceOnTop()
    {
        Toast::showMessage(m_host, QStringLiteral("First notice"), Toast::Info, 3000);
        Toast::showMessage(m_host, QStringLiteral("Second notice"), Toast::Warning, 3000);
        const QList<Toast *> toasts = toastsOf(m_host);
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.first()->geometry().bottom(), toasts.last()->geometry().bottom());
        const QPoint middle = toasts.last()->geometry().center();
        // childAt returns the topmost child at a point. The centre of the newer toast also lies
        // inside the older one, so this checks the stacking order.
        QCOMPARE(m_host->childAt(middle), toasts.last());
    }

    void followsTheHostSize()
    {
        Toast::showMessage(m_host, QStringLiteral("Following"), Toast::Info, 3000);
        Toast *toast = onlyToast(m_host);
        m_host->resize(500, 400);
        // The window system may settle the new size later, so poll for it before reading the
        // toast's place.
        QTRY_COMPARE(m_host->size(), QSize(500, 400));
        QCOMPARE(toast->x(), (500 - toast->width()) / 2);
        QCOMPARE(toast->geometry().bottom() + 1, 400 - 40);
    }

    void leftClickDismisses_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
    }
    void leftClickDismisses()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, dismissed);
        Toast::showMessage(m_host, QStringLiteral("Click me"), Toast::Info, 3000);
        // A QPointer, because a dismissed toast is deleted during the test and the last check asks
        // whether that happened.
        QPointer<Toast> toast = onlyToast(m_host);
        // Anywhere on the body, not only on the close mark.
        toastSendMouse(toast, QEvent::MouseButtonPress, QPoint(24, 6), button);
        toastSendMouse(toast, QEvent::MouseButtonRelease, QPoint(24, 6), button);
        // Has to come before the flush: afterwards a dismissed toast no longer exists to be asked.
        QCOMPARE(toast->isDismissed(), dismissed);
        toastFlushDeletes();
        QCOMPARE(toast.isNull(), dismissed);
    }

    void displayTimeEndsIt()
    {
        Toast::showMessage(m_host, QStringLiteral("Timed"), Toast::Info, 3000);
        QPointer<Toast> toast = onlyToast(m_host);
        auto *timer = toast->findChild<QTimer *>(QStringLiteral("toastTimer"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 3000);
        // Emits the signal by name instead of waiting three seconds.
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(toast->isDismissed());
        // The emission alone does not stop a single-shot timer, so its being idle shows that
        // dismissing stopped it.
        QVERIFY(!timer->isActive());
        toastFlushDeletes();
        QVERIFY(toast.isNull());
    }

    void fadeAndSlideRunTheirCourse()
    {
        xui::setAnimationsInstant(false);
        Toast::showMessage(m_host, QStringLiteral("Sliding"), Toast::Info, 3000);
        QPointer<Toast> toast = onlyToast(m_host);
        const QPoint target((800 - toast->width()) / 2, 600 - 40 - toast->height());
        // The slide starts below its goal by the toast's height plus 24: a 42 px toast rests at y
        // 518 and starts at y 584.
        QCOMPARE(toast->pos(), target + QPoint(0, toast->height() + 24));
        auto *slide = toast->findChild<QPropertyAnimation *>();
        QVERIFY(slide);
        QCOMPARE(slide->duration(), 200);
        // Jumping to the full duration finishes the slide without waiting for the clock.
        slide->setCurrentTime(200);
        QCOMPARE(toast->pos(), target);

        toast->dismiss();
        toast->dismiss(); // only the first counts
        const QList<QPropertyAnimation *> animations = toast->findChildren<QPropertyAnimation *>();
        // The finished slide is still a child, and the second dismiss() added no further fade. The
        // fade was created later, so it comes last.
        QCOMPARE(animations.size(), 2);
        QPropertyAnimation *fade = animations.last();
        QCOMPARE(fade->duration(), 150);
        QCOMPARE(fade->propertyName(), QByteArray("opacity"));
        // Reaching the end of the fade is what asks for the deletion flushed next.
        fade->setCurrentTime(150);
        toastFlushDeletes();
        QVERIFY(toast.isNull());
    }

    void closeMarkLightsUpUnderTheCursor()
    {
        Toast::showMessage(m_host, QStringLiteral("Hover"), Toast::Info, 3000);
        Toast *toast = onlyToast(m_host);
        toastSendMouse(toast, QEvent::MouseMove, toast->closeRect().center(), Qt::NoButton);
        QVERIFY(toast->closeHovered());
        toastSendMouse(toast, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton);
        QVERIFY(!toast->closeHovered());
        toastSendMouse(toast, QEvent::MouseMove, toast->closeRect().center(), Qt::NoButton);
        // The cursor can leave the toast straight from the close mark, with no move event outside
        // the mark to clear the highlight.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(toast, &leave);
        QVERIFY(!toast->closeHovered());
    }

    // Kinds travel as plain numbers so that 9, which matches no listed kind, can be passed; it has
    // to fall back to the info colours.
    void kindColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("info") << 0 << QStringLiteral("info");
        QTest::newRow("success") << 1 << QStringLiteral("success");
        QTest::newRow("warning") << 2 << QStringLiteral("warning");
        QTest::newRow("error") << 3 << QStringLiteral("error");
        QTest::newRow("unknown looks like info") << 9 << QStringLiteral("unknown");
    }
    void kindColours()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        Toast::showMessage(m_host, QStringLiteral("Your changes to the playlist were saved."), Toast::Kind(kind), 3000);
        Toast *toast = onlyToast(m_host);
        const testsupport::Grabs grabs = testsupport::saveGrabs(toast, QStringLiteral("toast-") + name);
        const auto expect = [kind](const theme::Theme *t) {
            switch (kind) {
            case 1: return std::pair(t->successBg, t->success);
            case 2: return std::pair(t->warningBg, t->warning);
            case 3: return std::pair(t->errorBg, t->error);
            default: return std::pair(t->infoBg, t->info);
            }
        };
        for (const QString &id : {QStringLiteral("light"), QStringLiteral("dark")}) {
            theme::applyTheme(id);
            const QImage &image = id == QLatin1String("light") ? grabs.light : grabs.dark;
            const auto [background, icon] = expect(theme::current());
            // The kind's background may be translucent, so the expected colour is that background
            // laid over the window's.
            const QColor card = over(theme::parseColor(background), theme::parseColor(theme::current()->windowBg));
            QVERIFY2(testsupport::nearColour(image.pixelColor(toast->width() / 2, 4), card), qPrintable(id));
            // The icon is rendered again in the theme's colour.
            QVERIFY2(testsupport::showsColour(image.copy(toast->iconRect()), theme::parseColor(icon), 40),
                     qPrintable(id));
        }
        // The loop ends with the dark theme applied; the other tests start from light.
        theme::applyTheme(QStringLiteral("light"));
    }

    void wrappedGrab()
    {
        m_host->resize(640, 400);
        Toast::showMessage(m_host, kToastLong, Toast::Error, 3000);
        Toast *toast = onlyToast(m_host);
        QVERIFY(toast);
        const testsupport::Grabs grabs = testsupport::saveGrabs(toast, QStringLiteral("toast-wrapped"));
        // The message wrapped over several lines, every line inside its box,
        // clear of the icon and the close mark, on the error's own card.
        const QRect text = toast->textRect();
        // Measured again at the width the text box really has, so a box too small for its own
        // wrapping shows up.
        const QRect needed =
            QFontMetrics(typography::body())
                .boundingRect(QRect(0, 0, text.width(), 10000), Qt::AlignLeft | Qt::TextWordWrap, kToastLong);
        QVERIFY(needed.height() >= 3 * QFontMetrics(typography::body()).height());
        QVERIFY2(needed.height() <= text.height() && needed.width() <= text.width(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(text.width())
                                .arg(text.height())));
        QVERIFY(!text.intersects(toast->iconRect()) && !text.intersects(toast->closeRect()));
        // right() is the last column inside the toast, so it must be strictly less than the host's
        // width.
        QVERIFY(toast->geometry().left() >= 0 && toast->geometry().right() < m_host->width());
        // The colours are looked up when the function is called, not when it is created, so each
        // call follows the theme applied at that moment.
        QVERIFY(testsupport::grabsShowAt(grabs, QPoint(toast->width() / 2, 4), [] {
            return over(theme::parseColor(theme::current()->errorBg), theme::parseColor(theme::current()->windowBg));
        }));
    }
};

// The moc output included below is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestToast)

#include "tst_toast.moc"
