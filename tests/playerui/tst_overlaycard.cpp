/*
 * Checks player::OverlayCard, the base of the player's pop-up cards, by driving it from outside
 * and reading what a small subclass and its parent recorded. The subclass logs its hooks in the
 * order they run and counts dismissals, while the parent, standing in for the player, counts the
 * presses and keys that reach it. A test therefore sends an event to the card or its parent and
 * compares both records, which tells whether the card acted and whether it let the event through.
 * Metrics, colours and painted shapes are compared with fixed numbers or with the current theme.
 * The tests build their own cards, so none relies on what another left behind.
 */
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include "backdrop.h"
#include "cardgrabs.h"
#include "playeruitest.h"
#include "player/ui/cards/overlaycard.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

using player::OverlayCard;
using playeruitest::colour;
using testsupport::ink;
using testsupport::nearColour;
using Host = playeruitest::InputRecorder;

namespace {

// A card that records its hooks in the order they run.
class Card : public OverlayCard {
public:
    explicit Card(QWidget *parent = nullptr)
        : OverlayCard(parent)
    {
    }

    // Hook names, oldest first. Showing the card already adds an entry, so tests that look for
    // later hooks clear it first or read its end.
    QStringList log;
    int dismissals = 0;

    // Counts before running the base class, so the tally shows that a close went through this
    // virtual and not through a plain hide(). A qualified call to OverlayCard::dismiss() is not
    // counted.
    void dismiss() override
    {
        ++dismissals;
        OverlayCard::dismiss();
    }
    using OverlayCard::makeCloseButton;
    using OverlayCard::makeHeaderIconButton;

protected:
    void onShown() override { log << QStringLiteral("shown"); }
    void onHidden() override { log << QStringLiteral("hidden"); }
    void onUserActivity() override { log << QStringLiteral("activity"); }
    // Unlike the other hooks, this one hands over to the base class after logging, so the base's
    // own handling of a new scale still runs.
    void onMetricsChanged() override
    {
        log << QStringLiteral("metrics");
        OverlayCard::onMetricsChanged();
    }
    // The same fill and border values that theShapeWithRing() checks pixel by pixel.
    void paintEvent(QPaintEvent *) override { paintCard(224, 58); }
};

// A shown player with a shown card on it. The host comes first among the members because the
// card's initializer takes its address; the card is the host's child and is deleted with it.
struct Stage {
    Host host;
    Card *card;

    Stage()
        : card(new Card(&host))
    {
        host.resize(400, 300);
        // The player tracks the mouse, so plain moves reach it.
        host.setMouseTracking(true);
        // The card covers x 100 to 299 and y 100 to 199 of the host, so (20, 20) is outside it
        // while (150, 150) and (120, 110) are inside. It needs no show() of its own: showing the
        // host shows its children, which leaves one "shown" in the log.
        card->setGeometry(100, 100, 200, 100);
        host.show();
    }
};

// Paints the shape alone on a transparent image, so the alpha read back from a pixel is what the
// shape put there. At the default size the centre is (50, 30).
QImage shape(int fill, int border, double radius, QSize size = QSize(100, 60))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    OverlayCard::paintCardShape(&painter, QRect(QPoint(0, 0), size), fill, border, radius);
    return image;
}

} // namespace

class TestOverlayCard : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { playeruitest::darkAndInstant(); }
    // Qt Test runs this before each test function and again for each data row.
    void init() { playeruitest::parkPointer(); }

    // The defaults of a fresh card: scale 1.0, with no metrics owed and no header buttons.
    void aNewCard()
    {
        OverlayCard card;
        QVERIFY(card.testAttribute(Qt::WA_NoSystemBackground));
        QVERIFY(card.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!card.autoFillBackground());
        QCOMPARE(card.focusPolicy(), Qt::StrongFocus);
        QCOMPARE(card.uiScale(), 1.0);
        QVERIFY(!card.metricsDirty());
        QVERIFY(card.headerButtons().isEmpty());
        // No meta-object of its own: the cards declare their own signals.
        QCOMPARE(card.metaObject(), &QWidget::staticMetaObject);
    }

    // Lengths are multiplied by the scale and rounded to the nearest pixel, halves away from zero:
    // 15.4 gives 15, 5.5 gives 6, and 4.5 gives 5, where rounding halves to even would give 4.
    void scaled_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("result");
        QTest::newRow("1.0") << 1.0 << 14 << 14;
        QTest::newRow("1.1 of 14") << 1.1 << 14 << 15;
        QTest::newRow("1.1 of 5 rounds half up") << 1.1 << 5 << 6;
        QTest::newRow("1.5 of 3 rounds half away") << 1.5 << 3 << 5;
        // The product is -3.3, which is held at 0 so that no negative length reaches a layout.
        QTest::newRow("negative is 0") << 1.1 << -3 << 0;
        QTest::newRow("zero") << 1.1 << 0 << 0;
    }
    void scaled()
    {
        QFETCH(double, scale);
        QFETCH(int, px);
        QFETCH(int, result);
        OverlayCard card;
        card.setUiScale(scale);
        QCOMPARE(card.scaled(px), result);
    }

    // Font sizes round as lengths do: the 15 px subtitle goes up to 17 at 1.1, while the body
    // font's 14.3 goes down to 14.
    void scaledFont()
    {
        OverlayCard card;
        QCOMPARE(card.scaledFont(typography::subtitle()).pixelSize(), 15);
        card.setUiScale(1.1);
        QCOMPARE(card.scaledFont(typography::subtitle()).pixelSize(), 17); // 16.5
        QCOMPARE(card.scaledFont(typography::body()).pixelSize(), 14);     // 14.3
    }

    // The width is 72 % of what is available, held between 280 and 760. The limits grow with the
    // scale: at 1.1 they are 308 and 836. So 300 available gives 216, raised to 280, and 2000
    // gives 1440, cut to 760.
    void cardWidthFor_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("width");
        QTest::newRow("72 %") << 1.0 << 1000 << 720;
        QTest::newRow("at least 280") << 1.0 << 300 << 280;
        QTest::newRow("at most 760") << 1.0 << 2000 << 760;
        // 72 % of 501 is 360.72; rounding to the nearest would give 361.
        QTest::newRow("truncated") << 1.0 << 501 << 360;
        QTest::newRow("fullscreen at most 836") << 1.1 << 2000 << 836;
        QTest::newRow("fullscreen at least 308") << 1.1 << 100 << 308;
    }
    void cardWidthFor()
    {
        QFETCH(double, scale);
        QFETCH(int, available);
        QFETCH(int, width);
        OverlayCard card;
        card.setUiScale(scale);
        QCOMPARE(card.cardWidthFor(available), width);
    }

    // The width comes from the available width, the height from the card's contents and not from
    // the 600 on offer. In the second fit the lower limit wins: the card becomes 308 wide although
    // only 300 is available.
    void fitToSizeUsesTheWidthRule()
    {
        OverlayCard card;
        auto *layout = new QVBoxLayout(&card);
        auto *label = new QLabel(QStringLiteral("Something to say"));
        label->setFixedHeight(120);
        layout->addWidget(label);
        card.fitToSize(QSize(1000, 600));
        QCOMPARE(card.width(), 720);
        QCOMPARE(card.height(), card.sizeHint().height());
        card.setUiScale(1.1);
        card.fitToSize(QSize(300, 600));
        QCOMPARE(card.width(), 308);
    }

    // A scale set on a hidden card is only noted as owed. The next show settles it before
    // onShown() runs, so that hook finds the new metrics in place, and a later show does not apply
    // them again.
    void aHiddenCardOwesItsMetricsUntilShown()
    {
        Host host;
        auto *card = new Card(&host);
        // An explicit hide keeps host.show() from showing this child too. The card has never been
        // shown, so no "hidden" may be logged, which the empty log below confirms.
        card->hide();
        host.show();
        card->setUiScale(1.1);
        QVERIFY(card->log.isEmpty());
        QVERIFY(card->metricsDirty());
        card->show();
        QCOMPARE(card->log, QStringList({QStringLiteral("metrics"), QStringLiteral("shown")}));
        QVERIFY(!card->metricsDirty());
        card->hide();
        card->show();
        QCOMPARE(card->log.count(QStringLiteral("metrics")), 1);
    }

    void aVisibleCardAppliesItsMetricsAtOnce()
    {
        Stage stage;
        // Drops the "shown" left by Stage, so that what follows is the work of setUiScale() alone.
        stage.card->log.clear();
        stage.card->setUiScale(1.1);
        QCOMPARE(stage.card->log, QStringList({QStringLiteral("metrics")}));
        QVERIFY(!stage.card->metricsDirty());
    }

    // The second row differs from 1.1 by one part in 10^13, which an exact comparison would take
    // for a new scale.
    void theSameScaleDoesNothing_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("equal") << 1.1;
        QTest::newRow("a trillionth apart") << 1.1 * (1 + 1e-13);
    }
    void theSameScaleDoesNothing()
    {
        QFETCH(double, factor);
        Stage stage;
        stage.card->setUiScale(1.1);
        stage.card->log.clear();
        stage.card->setUiScale(factor);
        QVERIFY(stage.card->log.isEmpty());
        // While hidden, the same scale must not mark the metrics as owed either, or the next show
        // would redo them for nothing.
        stage.card->hide();
        stage.card->setUiScale(factor);
        QVERIFY(!stage.card->metricsDirty());
    }

    // Button and icon are scaled separately from their base sizes: 28 gives 30.8, so 31; its
    // icon's 14 gives 15.4, so 15; and 32 gives 35.2, so 35.
    void headerButtonsFollowTheScale()
    {
        Stage stage;
        xui::IconButton *info =
            stage.card->makeHeaderIconButton(QStringLiteral(":/icons/vidstack/info.svg"), 28, QStringLiteral("About"));
        xui::IconButton *close = stage.card->makeCloseButton(32);
        QCOMPARE(stage.card->headerButtons().size(), 2);
        QCOMPARE(info->parentWidget(), stage.card);
        QCOMPARE(info->chromeVariant(), int(xui::IconButton::Overlay));
        QCOMPARE(info->size(), QSize(28, 28));
        QCOMPARE(info->svgIconSize(), 14);
        QCOMPARE(info->toolTip(), QStringLiteral("About"));
        QVERIFY(close->toolTip().isEmpty());
        QCOMPARE(close->svgPath(), QStringLiteral(":/icons/x.svg"));
        QVERIFY(nearColour(QColor::fromRgba(ink(info->iconPixmap())), colour(theme::current()->playerIcon)));

        stage.card->setUiScale(1.1);
        QCOMPARE(info->size(), QSize(31, 31));
        QCOMPARE(info->svgIconSize(), 15);
        QCOMPARE(close->size(), QSize(35, 35));
        // The record keeps the unscaled sizes. Scaling from the current 31 instead would pile up
        // rounding errors with each change of scale.
        QCOMPARE(stage.card->headerButtons().at(0).size, 28);
        QCOMPARE(stage.card->headerButtons().at(0).iconSize, 14);
    }

    void theCloseButtonDismisses()
    {
        Stage stage;
        xui::IconButton *close = stage.card->makeCloseButton(28);
        // The state is read right after the click, with no wait, so the card has to be hidden by
        // the time dismiss() returns.
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(stage.card->dismissals, 1);
        QVERIFY(stage.card->isHidden());
        // Dismissing a hidden card leaves it as it is.
        stage.card->OverlayCard::dismiss();
        QVERIFY(stage.card->isHidden());
    }

    // The card sees the player's press first, closes, and lets it go on. Swallowing it would make
    // the user click twice to reach what lies under the pointer.
    void aPressOutsideDismissesAndStillReachesThePlayer()
    {
        Stage stage;
        QVERIFY(QTest::qWaitForWindowExposed(&stage.host));
        QTest::mousePress(&stage.host, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(stage.card->dismissals, 1);
        QVERIFY(stage.card->isHidden());
        QCOMPARE(stage.host.presses, 1);
        QTest::mouseRelease(&stage.host, Qt::LeftButton, {}, QPoint(20, 20));
    }

    // Four events are sent and two count as activity: the press and the move inside the card. The
    // release adds none, the move outside adds none, and none of them dismisses the card.
    void aPressOrMoveInsideIsActivity()
    {
        Stage stage;
        QVERIFY(QTest::qWaitForWindowExposed(&stage.host));
        stage.card->log.clear();
        // Events addressed to the player at a point the card covers.
        QTest::mousePress(&stage.host, Qt::LeftButton, {}, QPoint(150, 150));
        QTest::mouseRelease(&stage.host, Qt::LeftButton, {}, QPoint(150, 150));
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 110), QPointF(120, 110), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&stage.host, &move);
        // A move outside is not a press outside: it neither closes the card nor counts as use of
        // it.
        QMouseEvent moveOutside(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton, Qt::NoButton,
                                Qt::NoModifier);
        QApplication::sendEvent(&stage.host, &moveOutside);
        QCOMPARE(stage.card->log, QStringList({QStringLiteral("activity"), QStringLiteral("activity")}));
        QCOMPARE(stage.card->dismissals, 0);
        QCOMPARE(stage.host.presses, 1);
    }

    void escapeClosesFromTheCardOrThePlayer_data()
    {
        QTest::addColumn<bool>("onPlayer");
        QTest::newRow("focus on the card") << false;
        QTest::newRow("focus on the player") << true;
    }
    void escapeClosesFromTheCardOrThePlayer()
    {
        QFETCH(bool, onPlayer);
        Stage stage;
        // The two branches have different pointer types, and the cast gives the conditional a
        // common one.
        QWidget *target = onPlayer ? static_cast<QWidget *>(&stage.host) : stage.card;
        // Sent to the card, this key is left unhandled and travels up to the player; sent to the
        // player, it passes the card's filter. Either way the player counts one key.
        QTest::keyClick(target, Qt::Key_A);
        QCOMPARE(stage.card->dismissals, 0);
        // The card must consume the Escape in both rows. If it passed the key on, the player would
        // count two and could act on an Escape meant for the card.
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(stage.card->dismissals, 1);
        QVERIFY(stage.card->isHidden());
        // The player saw the other key, never the Escape that closed the card.
        QCOMPARE(stage.host.keys, 1);
    }

    // Once hidden, the card must no longer react to the player's input. A filter left in place
    // would count a dismissal for the press and keep the Escape from the player, whose key count
    // here must reach 1.
    void theFilterComesOffWithTheHide()
    {
        Stage stage;
        stage.card->hide();
        QCOMPARE(stage.card->log.last(), QStringLiteral("hidden"));
        QTest::mousePress(&stage.host, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(&stage.host, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(&stage.host, Qt::Key_Escape);
        QCOMPARE(stage.card->dismissals, 0);
        QCOMPARE(stage.host.keys, 1);
    }

    // A card goes out of sight with an ancestor (the page behind a tab, the player
    // on its way to fullscreen) without closing: no hooks run, and it is still open
    // and watching the player when it comes back. Its own hide still closes it.
    void anAncestorsHideLeavesTheCardOpen_data()
    {
        QTest::addColumn<bool>("page");
        QTest::newRow("the player hides") << false;
        QTest::newRow("another page in front") << true;
    }

    void anAncestorsHideLeavesTheCardOpen()
    {
        QFETCH(bool, page);
        // The stack takes ownership of both pages as they are added, and the card belongs to its
        // host, so all of them go with this object. The first page added becomes the current one,
        // which is why the card is shown with it.
        QStackedWidget pages;
        auto *host = new Host;
        host->setMouseTracking(true);
        auto *card = new Card(host);
        card->setGeometry(100, 100, 200, 100);
        auto *other = new QWidget;
        pages.addWidget(host);
        pages.addWidget(other);
        pages.resize(400, 300);
        pages.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pages));
        QCOMPARE(card->log, QStringList({QStringLiteral("shown")}));

        if (page)
            pages.setCurrentWidget(other);
        else
            host->hide();
        // The pair of checks tells the two kinds of hiding apart: the card is not visible because
        // an ancestor is hidden, yet isHidden() stays false as nobody hid the card itself. Code
        // that asks whether a card is open needs the second.
        QVERIFY(!card->isVisible());
        QVERIFY(!card->isHidden());
        if (page)
            pages.setCurrentWidget(host);
        else
            host->show();
        QVERIFY(card->isVisible());
        // Still the single entry from the first show: going out of sight and coming back ran
        // neither hook.
        QCOMPARE(card->log, QStringList({QStringLiteral("shown")}));

        // Still watching the player.
        QTest::mousePress(host, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(host, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(card->dismissals, 1);
        QVERIFY(card->isHidden());
        QCOMPARE(card->log, QStringList({QStringLiteral("shown"), QStringLiteral("hidden")}));

        // Closed while the player is out of sight, it still closes, and opens anew.
        card->show();
        // The card is already out of sight when its own hide comes, so nothing changes on screen,
        // but onHidden() must still run.
        host->hide();
        card->hide();
        QCOMPARE(card->log.last(), QStringLiteral("hidden"));
        // Shown under a hidden host, the card appears only with the host. The log is read after
        // both calls, and the count of 3 allows one "shown" for this opening, after the one at the
        // start and the one from the reopening above.
        card->show();
        host->show();
        QCOMPARE(card->log.last(), QStringLiteral("shown"));
        QCOMPARE(card->log.count(QStringLiteral("shown")), 3);
    }

    // A top-level card has no player to watch, so Escape has to work through the card's own key
    // handling.
    void aCardWithoutParentNeedsNoFilter()
    {
        Card card;
        card.resize(200, 100);
        card.show();
        QCOMPARE(card.log.last(), QStringLiteral("shown"));
        QTest::keyClick(&card, Qt::Key_Escape);
        QVERIFY(card.isHidden());
        QCOMPARE(card.log.last(), QStringLiteral("hidden"));
    }

    // A card moved to another player while shown stops watching the first.
    void aMovedCardLetsTheOldPlayerGo()
    {
        Stage stage;
        // After the move this host owns the card. It is declared after the stage, so it is
        // destroyed first and takes the card with it; the stage only holds a plain pointer.
        Host other;
        other.resize(400, 300);
        other.show();
        // setParent() hides a widget, so the card has to be shown again on its new player.
        stage.card->setParent(&other);
        stage.card->show();
        QTest::mousePress(&stage.host, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(&stage.host, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(stage.card->dismissals, 0);
        QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(stage.card->dismissals, 1);
    }

    // With a border of 0 the fill runs unchanged up to the edge: column 1 has the same colour as
    // the centre.
    void theShapeWithoutRing()
    {
        const QImage image = shape(224, 0, 14);
        const QColor centre = image.pixelColor(50, 30);
        QCOMPARE(centre.alpha(), 224);
        QVERIFY(nearColour(centre, Qt::black));
        QCOMPARE(image.pixelColor(1, 30), centre);
        // The rounded corner leaves the very corner clear.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    void theShapeWithRing()
    {
        const QImage image = shape(224, 58, 14);
        const QColor centre = image.pixelColor(50, 30);
        QCOMPARE(centre.alpha(), 224);
        // A 2 px ring of the overlay text colour lies just inside the edge.
        const QColor edge = image.pixelColor(1, 30);
        // A margin of 20 in lightness asks for a ring that can be seen without fixing its exact
        // blended colour. Column 4 is past the ring and must be plain fill again.
        QVERIFY(edge.lightness() > centre.lightness() + 20);
        QCOMPARE(image.pixelColor(4, 30), centre);
    }

    // A radius smaller than the ring's width, or even below zero, must still give a filled card.
    // With 1 the corner pixel is at least partly painted, and with -5 the fill is complete at (1,
    // 1).
    void aSmallRadiusStillPaints()
    {
        const QImage image = shape(224, 58, 1);
        QVERIFY(image.pixelColor(0, 0).alpha() > 0);
        QVERIFY(image.pixelColor(3, 3).alpha() == 224);
        const QImage negative = shape(224, 0, -5);
        QCOMPARE(negative.pixelColor(1, 1).alpha(), 224);
    }

    // Most of these texts are compared whole, so a changed space in a sheet fails as a changed
    // colour does. The primary label's colour is written out here, while the others are read from
    // the theme.
    void styleSheets()
    {
        const theme::Theme *t = theme::current();
        QCOMPARE(OverlayCard::primaryLabelStyleSheet(),
                 QStringLiteral("QLabel { color: #F2F4F7; background: transparent; }"));
        QCOMPARE(OverlayCard::secondaryLabelStyleSheet(),
                 QStringLiteral("QLabel { color: %1; background: transparent; }")
                     .arg(QLatin1String(t->overlayTextSecondary)));
        QCOMPARE(
            OverlayCard::mutedLabelStyleSheet(),
            QStringLiteral("QLabel { color: %1; background: transparent; }").arg(QLatin1String(t->overlayTextMuted)));
        const QString scroll = OverlayCard::scrollAreaStyleSheet();
        QVERIFY(scroll.contains(QStringLiteral("width: 6px; margin: 2px 0;")));
        QVERIFY(scroll.contains(QStringLiteral("background: %1;  min-height: 24px; border-radius: 3px;")
                                    .arg(QLatin1String(t->overlayScrollHandle))));
        QVERIFY(scroll.contains(QLatin1String(t->overlayScrollHandleHover)));

        // The pill takes its fill from the current scheme's accent, and its hover colour is that
        // accent made 15 % brighter by lighter(115).
        const QColor accent = colour(t->accent(theme::currentScheme()).base);
        QCOMPARE(OverlayCard::pillButtonStyleSheet(16),
                 QStringLiteral("QPushButton {  background: %1;  border: none;  border-radius: 16px;  padding: 0 12px;"
                                "  color: %2;}QPushButton:hover { background: %3; }")
                     .arg(accent.name(), colour(t->textOnAccent).name(), accent.lighter(115).name()));
    }

    void grabs()
    {
        Backdrop backdrop;
        backdrop.resize(640, 360);
        auto *card = new Card(&backdrop);
        auto *layout = new QVBoxLayout(card);
        layout->setContentsMargins(18, 14, 14, 18);
        auto *header = new QHBoxLayout;
        auto *title = new QLabel(QStringLiteral("Audio"));
        title->setFont(typography::label());
        title->setStyleSheet(OverlayCard::primaryLabelStyleSheet());
        header->addWidget(title, 1);
        header->addWidget(card->makeCloseButton(28));
        layout->addLayout(header);
        auto *line = new QLabel(QStringLiteral("English · Stereo"));
        line->setStyleSheet(OverlayCard::secondaryLabelStyleSheet());
        layout->addWidget(line);
        auto *muted = new QLabel(QStringLiteral("Selected track"));
        muted->setStyleSheet(OverlayCard::mutedLabelStyleSheet());
        layout->addWidget(muted);
        auto *pill = new QPushButton(QStringLiteral("Continue"));
        pill->setFixedHeight(32);
        // The radius of 16 is half the fixed height of 32, which gives the pill fully round ends.
        theme::bindStyleSheet(pill, [] { return OverlayCard::pillButtonStyleSheet(16); });
        layout->addWidget(pill);
        // 72 % of 440 is 316.8, so the width is 316. The move below needs the final size to centre
        // the card, so it has to come after this.
        card->fitToSize(QSize(440, 300));
        card->move((backdrop.width() - card->width()) / 2, (backdrop.height() - card->height()) / 2);
        // The texts whole and apart on the card's fill, the pill in the accent.
        const auto readable = [&](const QString &name) {
            const testsupport::Grabs grabs = testsupport::saveGrabs(&backdrop, name);
            // The accent is sampled 3 px below the top of the pill at its middle, above the line
            // of text, so that the colour found is the fill and not a letter.
            return testsupport::textsReadable(&backdrop) && cardgrabs::showsCardFill(grabs, &backdrop, card)
                   && cardgrabs::showsAccentAt(grabs, &backdrop, pill, QPoint(pill->width() / 2, 3));
        };
        QVERIFY(readable(QStringLiteral("card")));

        card->setUiScale(1.1);
        // The title's font was set by this test, so the test also scales it, and before the fit:
        // the card's height follows from its contents, and a fit made earlier would still use the
        // smaller font.
        title->setFont(card->scaledFont(typography::label()));
        card->fitToSize(QSize(440, 300));
        QVERIFY(readable(QStringLiteral("card-fullscreen")));
    }
};

QTEST_MAIN(TestOverlayCard)
#include "tst_overlaycard.moc"
