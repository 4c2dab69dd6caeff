/*
 * Checks the cast device card from outside: which texts, rows, timer, spinner and signals it shows
 * or emits for a given list of devices and a given active device. Most tests build a Stage, open
 * its card, push state in through setDevices() and setActiveDevice(), and then look up child
 * widgets by object name or read the rows back through the helpers below. The six-second hint is
 * triggered by hand, so no test waits for it. One test wires the card to a fake engine in both
 * directions, so that a click travels out as a signal and returns as a changed row. The last test
 * renders the card's states as pictures.
 */
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "backdrop.h"
#include "cardgrabs.h"
#include "i18n/languagenotifier.h"
#include "cardtest.h"
#include "support/logcapture.h"
#include "playeruitest.h"
#include "player/ui/cards/castoverlay.h"
#include "support/fakevideoengine.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/themerecord.h"
#include "xui/spinner.h"

using testsupport::LogCapture;

using player::CastOverlay;
using testsupport::FakeVideoEngine;
using testsupport::ink;
using testsupport::nearColour;

namespace {

// A card on a visible backdrop. The backdrop is declared first because the card's constructor
// takes its address, and it is shown at once because isVisible() on a child is true only when its
// ancestors are visible too. The card itself stays closed until open(), so a test can set devices
// either before or after opening.
struct Stage {
    Backdrop backdrop;
    CastOverlay *card;

    explicit Stage(QSize size = QSize(960, 540))
        : card(new CastOverlay(&backdrop))
    {
        backdrop.resize(size);
        backdrop.show();
    }

    // Fits the card before placing it, since the centring uses its final width and height. The
    // backdrop keeps a 24 pixel margin on each side: a 748 x 548 backdrop leaves an area of 700 x
    // 500, the card becomes 300 x 260, and it lands at 24 + 400 / 2 = 224 across and 24 + 240 / 2
    // = 144 down.
    void open()
    {
        const QSize area = backdrop.size() - QSize(48, 48);
        card->fitToSize(area);
        card->move(24 + (area.width() - card->width()) / 2, 24 + (area.height() - card->height()) / 2);
        card->open();
    }
};

QTimer *hintTimer(CastOverlay *card)
{
    return cardtest::timer(card, "hintTimer");
}

// The texts of a row's labels, left to right.
QStringList rowTexts(QPushButton *row)
{
    QStringList texts;
    // findChildren() returns labels in child order, which need not match what is seen, so they are
    // sorted by x. This needs a row that has been laid out; before that the positions say nothing.
    QList<QLabel *> labels = row->findChildren<QLabel *>();
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    for (QLabel *label : labels) {
        // Labels that carry only a pixmap have no text and would otherwise show up as empty
        // entries.
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// The device names in list order, taking the leftmost text of each row as the name. A row without
// any text would make first() assert.
QStringList names(const CastOverlay &card)
{
    QStringList texts;
    for (QPushButton *row : card.deviceRows())
        texts << rowTexts(row).first();
    return texts;
}

// Looks for the untranslated word as a whole entry, so it works only while no translator is
// installed; the language test compares rowTexts() directly instead.
bool connected(QPushButton *row)
{
    return rowTexts(row).contains(QStringLiteral("Connected"));
}

} // namespace

// Each private slot is a test of its own and builds its own card, so no card state passes from one
// to the next. Slots ending in _data supply the rows for the slot of the same name.
class TestCastOverlay : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // QTest calls this once before the other slots, so the setup is in place before the first card
    // is built.
    void initTestCase() { playeruitest::darkAndInstant(); }

    void aNewCard()
    {
        // No parent and no open(): these are the values straight from the constructor.
        CastOverlay card;
        QCOMPARE(card.objectName(), QStringLiteral("CastOverlay"));
        QVERIFY(card.isHidden());
        QVERIFY(card.deviceRows().isEmpty());
        QCOMPARE(testsupport::named<QLabel>(&card, "CastSearching")->text(),
                 QStringLiteral("Searching for cast devices..."));
        QCOMPARE(testsupport::named<xui::Spinner>(&card, "CastSpinner")->period(), 2200);
        QCOMPARE(testsupport::named<xui::Spinner>(&card, "CastSpinner")->width(), 16);
        QCOMPARE(hintTimer(&card)->interval(), 6000);
        QVERIFY(hintTimer(&card)->isSingleShot());
        const QList<QLabel *> labels = card.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [](QLabel *l) { return l->text() == QLatin1String("Cast to TV"); }));
        // A hidden card keeps no endless animation running.
        QVERIFY(!testsupport::named<xui::Spinner>(&card, "CastSpinner")->isRunning());
    }

    void searchingThenTheLongerHint()
    {
        Stage stage;
        stage.open();
        QVERIFY(testsupport::named<xui::Spinner>(stage.card, "CastSpinner")->isRunning());
        QVERIFY(testsupport::named<xui::Spinner>(stage.card, "CastSpinner")->isVisible());
        QVERIFY(testsupport::named<QLabel>(stage.card, "CastSearching")->isVisible());
        QVERIFY(hintTimer(stage.card)->isActive());
        // The timeout changes only the text; the search goes on, so the spinner has to keep
        // turning afterwards.
        cardtest::fire(hintTimer(stage.card));
        QVERIFY(stage.card->hintShown());
        QCOMPARE(testsupport::named<QLabel>(stage.card, "CastSearching")->text(),
                 QStringLiteral("Still searching. Make sure your TV and this device are on the same network."));
        QVERIFY(testsupport::named<xui::Spinner>(stage.card, "CastSpinner")->isRunning());

        // Shown again, the card starts over with the short text.
        stage.card->dismiss();
        QVERIFY(!hintTimer(stage.card)->isActive());
        QVERIFY(!testsupport::named<xui::Spinner>(stage.card, "CastSpinner")->isRunning());
        stage.open();
        QVERIFY(!stage.card->hintShown());
        QCOMPARE(testsupport::named<QLabel>(stage.card, "CastSearching")->text(),
                 QStringLiteral("Searching for cast devices..."));
    }

    // The searching text takes the list's width: the short text is one
    // centred line, the hint wraps, and neither is cut at the top or bottom.
    void theSearchingTextIsWhole_data()
    {
        QTest::addColumn<bool>("hint");
        QTest::addColumn<int>("lines");
        QTest::newRow("searching") << false << 1;
        QTest::newRow("still searching") << true << 2;
    }
    void theSearchingTextIsWhole()
    {
        QFETCH(bool, hint);
        QFETCH(int, lines);
        // The extra 48 is the margin that open() takes off, leaving the card exactly the 700 x 500
        // area whose result fitToSize_data() lists as 300 x 260.
        Stage stage(QSize(700 + 48, 500 + 48));
        stage.open();
        if (hint)
            cardtest::fire(hintTimer(stage.card));
        QLabel *label = testsupport::named<QLabel>(stage.card, "CastSearching");
        QWidget *list = label->parentWidget();
        // Layout happens as events are processed, so the width and height are polled rather than
        // read once.
        QTRY_COMPARE(label->width(), list->width() - list->layout()->contentsMargins().left()
                                         - list->layout()->contentsMargins().right());
        // A label exactly as high as its wrapped text needs is neither clipped nor stretched.
        QTRY_COMPARE(label->height(), label->heightForWidth(label->width()));
        const int lineHeight = label->fontMetrics().lineSpacing();
        // Dividing by the line spacing and rounding gives the line count even if the height is a
        // few pixels off a whole multiple: with a spacing of 15, a height of 31 still counts as 2.
        QCOMPARE(qRound(double(label->heightForWidth(label->width())) / lineHeight), lines);
        // bottom() is the last pixel row inside the label, so the strict comparison still allows a
        // label that ends right at the viewport's edge.
        QVERIFY(label->geometry().bottom()
                < testsupport::named<QScrollArea>(stage.card, "CastDeviceArea")->viewport()->height());
    }

    void devicesReplaceTheSearch()
    {
        Stage stage;
        stage.open();
        // Capturing starts before setDevices() because the message is logged during that call.
        LogCapture log;
        stage.card->setDevices({QStringLiteral("Living Room TV"), QStringLiteral("Bedroom")});
        QCOMPARE(names(*stage.card), QStringList({QStringLiteral("Living Room TV"), QStringLiteral("Bedroom")}));
        QVERIFY(!testsupport::named<xui::Spinner>(stage.card, "CastSpinner")->isRunning());
        QVERIFY(testsupport::named<xui::Spinner>(stage.card, "CastSpinner")->isHidden());
        QVERIFY(testsupport::named<QLabel>(stage.card, "CastSearching")->isHidden());
        QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("cast devices")),
                 QStringList{QStringLiteral("cast devices discovered count=2")});
        for (QPushButton *row : stage.card->deviceRows()) {
            QVERIFY(!connected(row));
            // Clicking a row must not take the keyboard focus.
            QCOMPARE(row->focusPolicy(), Qt::NoFocus);
            QCOMPARE(row->minimumHeight(), 40);
        }

        // The list running empty after the hint shows the hint at once.
        cardtest::fire(hintTimer(stage.card));
        // The timeout came while rows were on show, so the card has to remember it and pick the
        // long text when the search view returns, instead of starting with the short one.
        stage.card->setDevices({});
        QVERIFY(stage.card->deviceRows().isEmpty());
        QCOMPARE(testsupport::named<QLabel>(stage.card, "CastSearching")->text(),
                 QStringLiteral("Still searching. Make sure your TV and this device are on the same network."));
        QVERIFY(testsupport::named<QLabel>(stage.card, "CastSearching")->isVisible());
        QVERIFY(testsupport::named<xui::Spinner>(stage.card, "CastSpinner")->isRunning());
    }

    void theActiveDevice()
    {
        Stage stage;
        stage.open();
        // Devices are known by name alone, so the active device is matched by comparing names and
        // a duplicate cannot be told apart.
        stage.card->setDevices({QStringLiteral("Kitchen"), QStringLiteral("Den"), QStringLiteral("Kitchen")});
        stage.card->setActiveDevice(QStringLiteral("Kitchen"));
        const QList<QPushButton *> rows = stage.card->deviceRows();
        // A failed QCOMPARE leaves the test, which keeps the at() calls below from running past
        // the end of a shorter list.
        QCOMPARE(rows.size(), 3);
        // A name listed twice gives two rows, both marked.
        QVERIFY(connected(rows.at(0)));
        QVERIFY(!connected(rows.at(1)));
        QVERIFY(connected(rows.at(2)));
        QCOMPARE(rowTexts(rows.at(0)), QStringList({QStringLiteral("Kitchen"), QStringLiteral("Connected")}));

        const QColor accent = playeruitest::accent();
        // The marked row is tinted with the accent at 0.160 opacity, and its style also holds a
        // colour at 0.220. An unmarked row uses the theme's hover colour.
        QVERIFY(rows.at(0)->styleSheet().contains(
            QStringLiteral("rgba(%1,%2,%3,0.160)").arg(accent.red()).arg(accent.green()).arg(accent.blue())));
        QVERIFY(rows.at(0)->styleSheet().contains(QStringLiteral(",0.220)")));
        QVERIFY(rows.at(1)->styleSheet().contains(QLatin1String(theme::current()->overlayHover)));

        // The cast icon is accent-coloured only on the connected row.
        const auto iconInk = [](QPushButton *row) {
            // The icon is the leftmost label, again found by position; its colour is read from the
            // pixmap's drawn pixels.
            QList<QLabel *> labels = row->findChildren<QLabel *>();
            std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
            return QColor::fromRgba(ink(labels.first()->pixmap()));
        };
        QVERIFY(nearColour(iconInk(rows.at(0)), accent, 12));
        // A wider tolerance makes the negative check stricter: the plain icon has to differ
        // clearly from the accent, not just miss it by a little.
        QVERIFY(!nearColour(iconInk(rows.at(1)), accent, 60));

        // The same name again rebuilds nothing.
        stage.card->setActiveDevice(QStringLiteral("Kitchen"));
        // Compares pointers, so it passes only if the very same widgets are still in place.
        QCOMPARE(stage.card->deviceRows(), rows);
        // Matching is case-sensitive, so this name fits no row and the mark disappears. The old
        // rows are deleted later rather than at once, so a new row cannot reuse an old address and
        // pass for unchanged. From here on the saved pointers are only compared, not followed.
        stage.card->setActiveDevice(QStringLiteral("kitchen"));
        QVERIFY(stage.card->deviceRows() != rows);
        QVERIFY(!connected(stage.card->deviceRows().at(0)));
    }

    void clickingARow()
    {
        Stage stage;
        stage.open();
        stage.card->setDevices({QStringLiteral("Kitchen"), QStringLiteral("Den")});
        stage.card->setActiveDevice(QStringLiteral("Den"));
        QSignalSpy selected(stage.card, &CastOverlay::deviceSelected);
        QSignalSpy disconnect(stage.card, &CastOverlay::disconnectRequested);
        LogCapture log;

        // A row that is not connected asks for a cast. Nothing answers the signal here, so Den
        // stays the active device for the second click.
        QTest::mouseClick(stage.card->deviceRows().at(0), Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toString(), QStringLiteral("Kitchen"));
        QCOMPARE(disconnect.count(), 0);

        // The same click on the connected row asks to disconnect, and must not also count as a
        // selection.
        QTest::mouseClick(stage.card->deviceRows().at(1), Qt::LeftButton);
        QCOMPARE(disconnect.count(), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("cast ")),
                 QStringList({QStringLiteral("cast device selected name=\"Kitchen\""),
                              QStringLiteral("cast disconnect name=\"Den\"")}));
    }

    // Device names come from the network: shown as text, never as markup.
    void aNameThatLooksLikeMarkup()
    {
        Stage stage;
        stage.open();
        stage.card->setDevices({QStringLiteral("<b>TV</b>")});
        QList<QLabel *> labels = stage.card->deviceRows().first()->findChildren<QLabel *>();
        const auto it = std::find_if(labels.cbegin(), labels.cend(),
                                     [](QLabel *l) { return l->text() == QStringLiteral("<b>TV</b>"); });
        // Guards the dereference below, as the search may come up empty.
        QVERIFY(it != labels.cend());
        // text() returns the raw string in any format, so finding it proves little. A label left
        // on automatic detection would render this name in bold; only the plain format rules that
        // out.
        QCOMPARE((*it)->textFormat(), Qt::PlainText);
    }

    // The engine finds the devices and switches the output; the card follows
    // its signals, and the user's choices go back to it, as in the player.
    void drivenByTheEngine()
    {
        Stage stage;
        FakeVideoEngine engine;
        // Everything lives in one thread, so these connections call straight through. One click
        // runs deviceSelected, castToRenderer, castingChanged and setActiveDevice in turn before
        // mouseClick() returns, which is why the results can be checked without waiting.
        QObject::connect(&engine, &player::IVideoEngine::renderersChanged, stage.card, &CastOverlay::setDevices);
        QObject::connect(&engine, &player::IVideoEngine::castingChanged, stage.card, &CastOverlay::setActiveDevice);
        QObject::connect(stage.card, &CastOverlay::deviceSelected, &engine, &player::IVideoEngine::castToRenderer);
        QObject::connect(stage.card, &CastOverlay::disconnectRequested, &engine, &player::IVideoEngine::stopCasting);
        stage.open();

        engine.announceRenderers({QStringLiteral("Living Room TV"), QStringLiteral("Bedroom")});
        QCOMPARE(names(*stage.card), QStringList({QStringLiteral("Living Room TV"), QStringLiteral("Bedroom")}));

        // The click rebuilds the rows while the clicked row is still handling it.
        QPointer<QPushButton> clicked = stage.card->deviceRows().at(1);
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(engine.calls(QStringLiteral("castToRenderer")).size(), 1);
        QCOMPARE(engine.castTarget, QStringLiteral("Bedroom"));
        QCOMPARE(stage.card->activeDevice(), QStringLiteral("Bedroom"));
        QVERIFY(connected(stage.card->deviceRows().at(1)));
        // Deleting the row inside its own click handler would leave the button running on freed
        // memory. It has to survive the click, hidden so that it does not show beside its
        // replacement.
        QVERIFY(clicked);
        QVERIFY(clicked->isHidden());
        // No event loop runs here to carry out the pending deletion, so it is delivered by hand; a
        // null receiver means every object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!clicked);

        // The rows are fetched again because the earlier click replaced them.
        QTest::mouseClick(stage.card->deviceRows().at(1), Qt::LeftButton);
        QCOMPARE(engine.count(QStringLiteral("stopCasting")), 1);
        QCOMPARE(stage.card->activeDevice(), QString());
        QVERIFY(!connected(stage.card->deviceRows().at(1)));

        // A device lost from the network leaves the list.
        engine.announceRenderers({QStringLiteral("Living Room TV")});
        QCOMPARE(names(*stage.card), QStringList{QStringLiteral("Living Room TV")});
    }

    void fitToSize_data()
    {
        // The width is 34 % of the area, held between 300 and 400: 700 gives 238 and is raised to
        // 300, 1920 gives 652.8 and is cut to 400, and 1000 gives 340. An area below the minimum
        // wins over it, so 200 x 150 is filled completely. The list gets the height less 66 for
        // the rest of the card, as in 260 - 66 = 194. At a scale of 1.1 that rest is 72.6, rounded
        // to 73, and 304 - 73 = 231.
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("listHeight");
        QTest::newRow("700 x 500") << 1.0 << QSize(700, 500) << QSize(300, 260) << 194;
        QTest::newRow("1920 x 1080") << 1.0 << QSize(1920, 1080) << QSize(400, 320) << 254;
        QTest::newRow("34 % between") << 1.0 << QSize(1000, 700) << QSize(340, 278) << 212;
        QTest::newRow("smaller than the card") << 1.0 << QSize(200, 150) << QSize(200, 150) << 84;
        QTest::newRow("fullscreen") << 1.1 << QSize(1000, 700) << QSize(340, 304) << 231;
    }
    void fitToSize()
    {
        QFETCH(double, scale);
        QFETCH(QSize, area);
        QFETCH(QSize, size);
        QFETCH(int, listHeight);
        CastOverlay card;
        // The scale comes first because the height and the list's share of it depend on it, while
        // the width for the same area stays at 340.
        card.setUiScale(scale);
        card.fitToSize(area);
        QCOMPARE(card.size(), size);
        // The card is never shown, so no layout has run; the minimum height is what fitToSize()
        // sets directly.
        QCOMPARE(testsupport::named<QScrollArea>(&card, "CastDeviceArea")->minimumHeight(), listHeight);
    }

    void theFullscreenScale()
    {
        Stage stage;
        stage.card->setDevices({QStringLiteral("Den")});
        stage.card->setActiveDevice(QStringLiteral("Den"));
        stage.open();
        // The scale changes while the row already exists and the card is open, so existing rows
        // have to take it on, not just later ones.
        stage.card->setUiScale(1.1);
        QPushButton *row = stage.card->deviceRows().first();
        // 40 x 1.1. The row is fetched after the change, so it is the current one even if the list
        // was rebuilt.
        QCOMPARE(row->minimumHeight(), 44);
        QList<QLabel *> labels = row->findChildren<QLabel *>();
        std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
        // Sizes are rounded to the nearest pixel, not cut off: 24.2 becomes 24, but 19.8 becomes
        // 20 and 13.2 becomes 13.
        QCOMPARE(labels.first()->width(), 24);          // the icon column, 22 × 1.1
        QCOMPARE(labels.last()->size(), QSize(20, 20)); // the check badge, 18 × 1.1
        QCOMPARE(labels.at(1)->font().pixelSize(), 13); // 12 × 1.1
    }

    void aLanguageSwitch()
    {
        Stage stage;
        stage.open();
        cardtest::MarkingTranslator translator("player::CastOverlay");
        QCoreApplication::installTranslator(&translator);
        // The signal is emitted by hand, since installing a translator does not by itself emit it.
        // The card answers by setting its texts again.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(testsupport::named<QLabel>(stage.card, "CastSearching")->text(),
                 QStringLiteral("[Searching for cast devices...]"));
        // Rows built after the switch must be translated too, but only the card's own word: the
        // device name stays without brackets.
        stage.card->setDevices({QStringLiteral("Den")});
        stage.card->setActiveDevice(QStringLiteral("Den"));
        // Labels keep the strings they were given, so the bracketed texts can still be checked
        // once the translator is gone.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(rowTexts(stage.card->deviceRows().first()),
                 QStringList({QStringLiteral("Den"), QStringLiteral("[Connected]")}));
        const QList<QLabel *> labels = stage.card->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [](QLabel *l) { return l->text() == QLatin1String("[Cast to TV]"); }));
    }

    void grabs()
    {
        Stage searching(QSize(960, 540));
        searching.open();
        QVERIFY(cardgrabs::readableCard(&searching.backdrop, searching.card, QStringLiteral("cast-searching")));
        // The same open card is pictured a second time, now with the long text.
        cardtest::fire(hintTimer(searching.card));
        QVERIFY(cardgrabs::readableCard(&searching.backdrop, searching.card, QStringLiteral("cast-hint")));

        Stage devices(QSize(960, 540));
        // The names differ in length on purpose, so the picture also shows how a long one fits the
        // row.
        devices.card->setDevices({QStringLiteral("Living Room TV"), QStringLiteral("Bedroom Chromecast"),
                                  QStringLiteral("Office speaker group with a long name")});
        devices.card->setActiveDevice(QStringLiteral("Bedroom Chromecast"));
        devices.open();
        QVERIFY(cardgrabs::readableCard(&devices.backdrop, devices.card, QStringLiteral("cast-devices")));
    }
};

// The class has Q_OBJECT inside a .cpp, so its generated moc code is included here, after the full
// class definition.
QTEST_MAIN(TestCastOverlay)
#include "tst_castoverlay.moc"
