/*
 * Exercises xui::InfoPopover, a popup bubble that explains something beside a button: its text,
 * lifetime, placement, wrapping and painting. Some tests go through attach and a click, which
 * creates the bubble as a child of the button and deletes it on closing. Others build a popover
 * themselves and call showFor or render it unshown. Deletion is deferred, so tests that check for
 * it deliver the DeferredDelete events first. The visible bubble lies 10 px inside the widget on
 * all sides, a margin that the position and pixel checks rely on.
 */
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "platform/platform.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/infopopover.h"

using testsupport::nearColour;

namespace {

using testsupport::c;

// The exact sheet expected on the label, double spaces included. The colour is read at the time of
// the call, so a call after a theme switch expects the new one.
QString labelSheet()
{
    return QStringLiteral("QLabel {  color: %1;  background: transparent;}")
        .arg(QLatin1String(theme::current()->textInverse));
}

// Bubbles are direct children of the button that opened them. A closed one stays in this list
// until its deferred deletion has been delivered.
QList<xui::InfoPopover *> bubbles(QWidget *button)
{
    return button->findChildren<xui::InfoPopover *>(QString(), Qt::FindDirectChildrenOnly);
}

QImage infopopoverRendered(QWidget &widget)
{
    // The clear start and the missing window background leave just what the popover and its
    // children paint, so the alpha values can be measured.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // pixel() reads premultiplied data as it is stored: unpremultiply first.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The visible bubble inside the shadow margins, in global coordinates.
QRect bubbleRect(const QWidget &popover)
{
    return popover.geometry().adjusted(10, 10, -10, -10);
}

// A frameless window holding an info button, placed on the screen.
struct InfopopoverHost {
    QWidget window;
    QPushButton *button = nullptr;

    explicit InfopopoverHost(QPoint topLeft)
    {
        // Without a frame the window's corner is also the button's corner, so topLeft is where the
        // 24 x 24 button appears on the screen.
        window.setWindowFlag(Qt::FramelessWindowHint);
        button = new QPushButton(QStringLiteral("i"), &window);
        button->setGeometry(0, 0, 24, 24);
        window.resize(24, 24);
        window.move(topLeft);
    }
    // Hands the result back so that the caller can put it in QVERIFY: a failed QVERIFY returns
    // only from the function it stands in.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

const QString kLong = QStringLiteral(
    "When this is on, the program checks the provider's catalogue in the background each time the playlist "
    "opens, and reports what was added and removed since the last visit.");

} // namespace

class TestInfoPopover : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    // The part of the screen that windows may use, in global coordinates. Its origin need not be
    // (0, 0), so tests add their offsets to it.
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Closes what a slot left open. Closing a bubble made by attach only posts its deletion, so
    // the events are sent here, before the theme changes and the next slot starts.
    void cleanup()
    {
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        theme::applyTheme(QStringLiteral("light"));
    }

    void construction()
    {
        xui::InfoPopover popover;
        QCOMPARE(popover.objectName(), QStringLiteral("InfoPopover"));
        QVERIFY(popover.windowFlags().testFlag(Qt::Popup));
        QVERIFY(popover.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(popover.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        QVERIFY(popover.testAttribute(Qt::WA_TranslucentBackground));
        // A popover built directly stays with its creator after closing and can be shown again, as
        // longTextsWrap does. attach turns this attribute on for its own bubbles.
        QVERIFY(!popover.testAttribute(Qt::WA_DeleteOnClose));
        // The 10 px shadow margin is included, which leaves 16 px beside the text and 12 px above
        // and below it inside the bubble.
        QCOMPARE(popover.layout()->contentsMargins(), QMargins(26, 22, 26, 22));
        QCOMPARE(popover.layout()->spacing(), 0);
        auto *label = popover.findChild<QLabel *>();
        QVERIFY(label);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->textInteractionFlags(), Qt::TextSelectableByMouse);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->font(), typography::bodySmall());
        QCOMPARE(label->styleSheet(), labelSheet());
    }

    void textIsTrimmedAndPlain()
    {
        xui::InfoPopover popover;
        // Trimming removes white space at the two ends only, and the tags stay as they were typed.
        popover.setText(QStringLiteral("  \n<b>Catch-up</b> keeps seven days.\n\t "));
        QCOMPARE(popover.text(), QStringLiteral("<b>Catch-up</b> keeps seven days."));
    }

    void attaching()
    {
        QPushButton button(QStringLiteral("i"));
        xui::InfoPopover::attach(nullptr, QStringLiteral("ignored"));
        // Blank text still installs the hook but stores an empty text, and a click then opens
        // nothing. The null button before it is simply ignored.
        xui::InfoPopover::attach(&button, QStringLiteral("   \n "));
        QCOMPARE(button.property("_xuiInfoPopoverText").toString(), QString());
        QCOMPARE(button.property("_xuiInfoPopoverHook").toBool(), true);
        button.click();
        QVERIFY(bubbles(&button).isEmpty());

        xui::InfoPopover::attach(&button, QStringLiteral(" First text "));
        // Attaching again replaces the stored text. A second hook would open a second bubble for
        // the same click, which the size check below rules out.
        xui::InfoPopover::attach(&button, QStringLiteral("Second text"));
        button.click();
        const QList<xui::InfoPopover *> open = bubbles(&button);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->text(), QStringLiteral("Second text"));
        QVERIFY(open.first()->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(open.first()->isVisible());

        // Closing deletes the bubble; the next click makes a fresh one.
        QPointer<xui::InfoPopover> first(open.first());
        first->close();
        // close has only posted the deletion, and no event loop runs here to carry it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        button.click();
        QCOMPARE(bubbles(&button).size(), 1);
    }

    void closesOnEscape()
    {
        InfopopoverHost host(screen().topLeft() + QPoint(200, 100));
        QVERIFY(host.show());
        xui::InfoPopover::attach(host.button, QStringLiteral("Explains a setting."));
        host.button->click();
        // A QPointer becomes null when its object is deleted, so the deletion can be checked
        // without touching freed memory. value(0) gives null when no bubble opened, where first()
        // would need a non-empty list.
        QPointer<xui::InfoPopover> bubble(bubbles(host.button).value(0));
        QVERIFY(bubble);
        QVERIFY(QTest::qWaitForWindowExposed(bubble));
        QTest::keyClick(bubble, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!bubble);
    }

    // A click outside closes the bubble, also one on its own button, which
    // then does not open another.
    void aSecondClickOnTheButtonCloses()
    {
        InfopopoverHost host(screen().topLeft() + QPoint(200, 100));
        QVERIFY(host.show());
        xui::InfoPopover::attach(host.button, QStringLiteral("Explains a setting."));
        // (12, 12) is the middle of the 24 px button, which fills the window.
        QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, QPoint(12, 12));
        QPointer<xui::InfoPopover> bubble(bubbles(host.button).value(0));
        QVERIFY(bubble);
        QVERIFY(QTest::qWaitForWindowExposed(bubble));
        // Through the window system, as a real click arrives.
        QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, QPoint(12, 12));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!bubble);
        QVERIFY(bubbles(host.button).isEmpty());
        // The click that closes the bubble must not leave the button looking pressed.
        QVERIFY(!host.button->isDown());
    }

    void longTextsWrap()
    {
        xui::InfoPopover popover;
        popover.setText(QStringLiteral("Short."));
        InfopopoverHost host(screen().topLeft() + QPoint(300, 100));
        QVERIFY(host.show());
        popover.showFor(host.button);
        // The height of a one-line bubble, the measure for the wrapped one below.
        const QSize small = popover.size();
        popover.close();
        popover.setText(kLong);
        popover.showFor(host.button);
        // 52 is the two side margins of 26 px, so 320 is the limit for the text itself.
        QVERIFY2(popover.width() <= 320 + 52, qPrintable(QString::number(popover.width())));
        // Two line heights more than the short text means at least three lines.
        QVERIFY(popover.height() >= small.height() + 2 * QFontMetrics(typography::bodySmall()).lineSpacing());
    }

    void maximumTextWidth()
    {
        xui::InfoPopover popover;
        popover.setMaximumTextWidth(200);
        popover.setText(kLong);
        InfopopoverHost host(screen().topLeft() + QPoint(300, 100));
        QVERIFY(host.show());
        popover.showFor(host.button);
        // The limit set above applies to the text, and the same 52 px of margins are added to it.
        QVERIFY(popover.width() <= 200 + 52);
        popover.showFor(nullptr); // nothing
    }

    // Centred 6 px under the anchor; at the right edge shifted left, near the
    // bottom above the anchor.
    void placement_data()
    {
        QTest::addColumn<QPoint>("anchor"); // negative coordinates count from the right or bottom
        QTest::addColumn<QString>("where");
        QTest::newRow("middle") << QPoint(300, 120) << QStringLiteral("centred below");
        QTest::newRow("right edge") << QPoint(-30, 120) << QStringLiteral("shifted left");
        QTest::newRow("left edge") << QPoint(0, 120) << QStringLiteral("shifted right");
        QTest::newRow("bottom edge") << QPoint(300, -40) << QStringLiteral("above");
    }
    void placement()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QString, where);
        const QRect area = screen();
        // QRect::right() and bottom() name the last pixel inside, so 1 is added to reach the edge.
        // An x of -30 starts the 24 px button 30 px before the right edge, which leaves 6 px
        // beside it.
        const QPoint topLeft(anchor.x() >= 0 ? area.left() + anchor.x() : area.right() + 1 + anchor.x(),
                             anchor.y() >= 0 ? area.top() + anchor.y() : area.bottom() + 1 + anchor.y());
        InfopopoverHost host(topLeft);
        QVERIFY(host.show());
        xui::InfoPopover::attach(host.button, kLong);
        host.button->click();
        xui::InfoPopover *bubble = bubbles(host.button).value(0);
        QVERIFY(bubble);
        const QRect visible = bubbleRect(*bubble);
        const QRect button(host.button->mapToGlobal(QPoint(0, 0)), host.button->size());
        if (where == QLatin1String("above")) {
            // The + 1 turns the last row of the bubble into its lower edge, so exactly six rows
            // lie between bubble and button.
            QCOMPARE(visible.bottom() + 1, button.top() - 6);
        } else {
            QCOMPARE(visible.top(), button.bottom() + 1 + 6);
        }
        if (where == QLatin1String("shifted left")) {
            // Nine pixel columns stay free at the right edge of the screen and eight at the left.
            QCOMPARE(visible.right(), area.right() - 9);
        } else if (where == QLatin1String("shifted right")) {
            QCOMPARE(visible.left(), area.left() + 8);
        } else {
            // 12 is half the button's width. One pixel of tolerance allows for widths that have no
            // exact middle.
            QVERIFY(qAbs((visible.left() + visible.right() + 1) / 2 - (button.left() + 12)) <= 1);
        }
    }

    void painting_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void painting()
    {
        QFETCH(QString, theme);
        xui::InfoPopover popover;
        popover.setText(QStringLiteral("Explains a setting."));
        // The popover is never shown in this test, so its size has to be set before it is
        // rendered.
        popover.adjustSize();
        // Open, then the theme switches: everything takes the new colours.
        theme::applyTheme(theme);
        const theme::Theme *t = theme::current();
        QCOMPARE(popover.findChild<QLabel *>()->styleSheet(), labelSheet());
        const QImage image = infopopoverRendered(popover);
        // The fill at alpha 200, beside the text.
        // The shadow layers lie beneath the whole bubble and show through a little.
        const QRgb fill = image.pixel(15, popover.height() / 2);
        QVERIFY2(qAlpha(fill) >= 200 && qAlpha(fill) <= 220, qPrintable(QString::number(qAlpha(fill))));
        // Painting the bubble over the shadow gives total = bubble + (1 - bubble) x shadow, solved
        // here for the shadow. A measured alpha of 210 gives (210 - 200) / (255 - 200), about
        // 0.18.
        const double total = qAlpha(fill) / 255.0;
        const double bubbleAlpha = 200 / 255.0;
        const double shadowAlpha = (total - bubbleAlpha) / (1 - bubbleAlpha);
        const QColor bg = c(t->popoverBg);
        const QColor shadow = theme::shadowColor(255);
        // Blends one colour channel in the same proportions. Dividing by total undoes the
        // premultiplication, as the image has plain colours by now, and adding 0.5 rounds to the
        // nearest integer.
        const auto mix = [&](int b, int s) {
            return int((bubbleAlpha * b + (1 - bubbleAlpha) * shadowAlpha * s) / total + 0.5);
        };
        const QColor expected(mix(bg.red(), shadow.red()), mix(bg.green(), shadow.green()),
                              mix(bg.blue(), shadow.blue()));
        QVERIFY2(nearColour(QColor(fill), expected, 6),
                 qPrintable(QColor(fill).name() + QLatin1String(" vs ") + expected.name()));
        // The shadow, strongest next to the bubble, nothing in the outermost pixels.
        const QRgb outer = image.pixel(3, popover.height() / 2);
        // x = 3 and x = 8 both lie in the 10 px margin beside the bubble, where the shadow is
        // painted alone.
        const QRgb inner = image.pixel(8, popover.height() / 2);
        QVERIFY(qAlpha(outer) > 0 && qAlpha(outer) < qAlpha(inner) && qAlpha(inner) < 80);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The text in the inverse colour.
        QVERIFY(testsupport::showsColour(image.copy(26, 22, popover.width() - 52, popover.height() - 44),
                                         c(t->textInverse), 40));
    }

    // Without a compositor the window is cut to the bubble, which is opaque
    // in the theme's popover colour to its corners, with no shadow around it.
    void cutToTheBubbleWithoutACompositor()
    {
        platform::setCompositorOverride(false);
        // The override holds for the whole process. A failed check returns from the slot early,
        // and the guard clears the override on that path too.
        const auto reset = qScopeGuard([] { platform::setCompositorOverride(std::nullopt); });
        InfopopoverHost host(screen().topLeft() + QPoint(200, 200));
        QVERIFY(host.show());
        xui::InfoPopover popover(host.button);
        popover.setText(QStringLiteral("Explains a setting."));
        popover.showFor(host.button);
        QVERIFY(popover.isVisible());
        const QRect bubble = popover.rect().adjusted(10, 10, -10, -10);
        QCOMPARE(popover.mask(), QRegion(bubble));
        QImage image(popover.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // IgnoreMask paints the margin as well. With the mask applied nothing could appear there,
        // and the check for a missing shadow would prove nothing.
        popover.render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (const QPoint &corner : {bubble.topLeft(), bubble.topRight(), bubble.bottomLeft(), bubble.bottomRight()})
            QCOMPARE(qAlpha(image.pixel(corner)), 255);
        QCOMPARE(QColor(image.pixel(15, popover.height() / 2)), c(theme::current()->popoverBg));
        // Two pixels outside the bubble, where the shadow would be strongest if there were one.
        QCOMPARE(qAlpha(image.pixel(bubble.left() - 2, popover.height() / 2)), 0);
        // Grabs only the bounds of the mask, which keeps the cut-off margin out of the saved
        // pictures.
        testsupport::saveGrabs(&popover, QStringLiteral("info-popover-without-compositor"),
                               [](QWidget *w) { return w->grab(w->mask().boundingRect()).toImage(); });
    }

    void grabs()
    {
        xui::InfoPopover popover;
        popover.setText(kLong);
        popover.adjustSize();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&popover, QStringLiteral("info-popover"));
        // The text wrapped whole inside the bubble, on the popover colour.
        auto *label = popover.findChild<QLabel *>();
        QVERIFY(label && label->wordWrap());
        // heightForWidth gives the height the wrapped text needs at this width. A lower label
        // would cut off its last lines.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(popover.rect().adjusted(10, 10, -10, -10).contains(label->geometry()));
        // Drawn translucent over its shadow where a compositor blends it.
        QVERIFY(testsupport::grabsShowAt(
            grabs, QPoint(15, popover.height() / 2), [] { return c(theme::current()->popoverBg); }, 48));
    }
};

QTEST_MAIN(TestInfoPopover)

#include "tst_infopopover.moc"
