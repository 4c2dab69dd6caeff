// The card rows of the playlist settings: row geometry and optional pieces, the
// save footer, the choice tables with their labels, the date formatters, theme
// changes and the wheel guard of the choice boxes.

#include <limits>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "pages/settings/accountrows.h"
#include "panelfixture.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "theme/theme.h"
#include "xui/button.h"
#include "xui/divider.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/section.h"
#include "xui/text.h"
#include "xui/toggleswitch.h"

namespace account = xui::account;
using testsupport::MarkingTranslator;

namespace {

// The value that stands for the automatic time zone. It must equal the offset of row 0 of the zone
// table, as tables() checks, and cannot be 0, because 0 is the offset of UTC.
constexpr int kUnset = std::numeric_limits<int>::min();

// A card whose body the row functions fill.
struct Card {
    Card()
        : section(QStringLiteral("Card"), QStringLiteral(":/icons/database.svg"))
    {
    }
    // The row functions take the layout and the frame apart: the row goes into this layout and
    // becomes a child of frame(). Both have to come from the same section, or the index checks in
    // rowGeometry() would not find the row.
    QVBoxLayout *body() { return section.cardLayout(); }
    QWidget *frame() { return section.card(); }
    xui::Section section;
};

// Reads a dynamic property, so a button on which it was never set gives an empty string, the same
// as one set to an empty text.
QString infoText(QAbstractButton *button)
{
    return button->property("_xuiInfoPopoverText").toString();
}

} // namespace

class TstAccountRows : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each test and each data row, also when a check failed and left the test early.
    // This keeps the dark theme of themeSwitchRecoloursIcons() from reaching the next test, since
    // the theme is shared by the whole application.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void rowGeometry_data();
    void rowGeometry();
    void stackedRowPieces_data();
    void stackedRowPieces();
    void controlRowPieces_data();
    void controlRowPieces();
    void freshFooter();
    void labels_data();
    void labels();
    void tables();
    void formatters_data();
    void formatters();
    void themeSwitchRecoloursIcons();
    void wheelScrollsPageUnlessFocused();
    void grabs();
};

void TstAccountRows::rowGeometry_data()
{
    // Picks the builder in the switch of rowGeometry(): 0 info, 1 stacked, 2 control, other values
    // the save footer.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("spacing");
    QTest::newRow("info row") << 0 << false << 16;
    QTest::newRow("stacked row") << 1 << true << 8;
    QTest::newRow("control row") << 2 << false << 16;
    QTest::newRow("save footer") << 3 << false << 8;
}

// The three row builders are asked for a divider by their last argument. The footer takes no such
// flag and is expected to bring its divider unasked.
void TstAccountRows::rowGeometry()
{
    QFETCH(int, kind);
    QFETCH(bool, vertical);
    QFETCH(int, spacing);
    Card card;
    QWidget *row = nullptr;
    switch (kind) {
    case 0: row = account::makeInfoRow(card.body(), card.frame(), QStringLiteral("L"), nullptr, true); break;
    case 1:
        row = account::makeStackedRow(card.body(), card.frame(), QStringLiteral("T"), QString(), nullptr, true);
        break;
    case 2:
        row = account::makeControlRow(card.body(), card.frame(), QStringLiteral("T"), QString(), nullptr, true);
        break;
    // The footer call returns its parts and not the row, so the row is reached as the parent of
    // the save button. This holds as long as the button sits directly in the row.
    default: row = account::addCardSaveFooter(card.body(), card.frame()).save->parentWidget(); break;
    }
    QCOMPARE(row->parentWidget(), card.frame());
    QCOMPARE(row->layout()->contentsMargins(), QMargins(14, 10, 14, 10));
    QCOMPARE(row->layout()->spacing(), spacing);
    // The cast gives null for a horizontal layout, so one comparison covers both directions.
    QCOMPARE(qobject_cast<QVBoxLayout *>(row->layout()) != nullptr, vertical);
    // A divider stands above the row, inset to the row text.
    auto *divider = card.frame()->findChild<xui::Divider *>();
    QVERIFY(divider);
    QCOMPARE(divider->inset(), 14);
    QCOMPARE(divider->orientation(), int(xui::Divider::Horizontal));
    // indexOf() gives -1 for a widget outside the layout, so an index above 0 proves that the row
    // is in the card body and that something stands before it. A row at 1 needs its divider at 0.
    const int rowIndex = card.body()->indexOf(row);
    QVERIFY(rowIndex > 0);
    QCOMPARE(card.body()->indexOf(divider), rowIndex - 1);
}

void TstAccountRows::stackedRowPieces_data()
{
    QTest::addColumn<bool>("withInfo");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("withControl");
    QTest::newRow("bare") << false << QString() << false;
    QTest::newRow("info, description, control") << true << QStringLiteral("Why") << true;
    QTest::newRow("description only") << false << QStringLiteral("Why") << false;
}

void TstAccountRows::stackedRowPieces()
{
    QFETCH(bool, withInfo);
    QFETCH(QString, description);
    QFETCH(bool, withControl);
    Card card;
    auto *control = withControl ? new QComboBox : nullptr;
    xui::Text *title = nullptr;
    // Starts as a non-null dummy so that the builder has to write null when there is no
    // description. With a null start, an output left untouched would look right.
    xui::Text *descriptionText = reinterpret_cast<xui::Text *>(1);
    xui::IconButton *info = nullptr;
    // The info button of a stacked row is requested by passing an address for it; null as the last
    // argument means no button.
    QWidget *row = account::makeStackedRow(card.body(), card.frame(), QStringLiteral("Title <b>x</b>"), description,
                                           control, false, &title, &descriptionText, withInfo ? &info : nullptr);
    QVERIFY(title);
    // The tags must come back as typed. With automatic format detection the title would be taken
    // for rich text and show a bold x.
    QCOMPARE(title->text(), QStringLiteral("Title <b>x</b>"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(title->role(), xui::Text::BodyStrong);
    // Without an info button the title sits straight in the row.
    QCOMPARE(title->parentWidget() == row, !withInfo);
    QCOMPARE(row->findChildren<xui::IconButton *>().size(), withInfo ? 1 : 0);
    if (withInfo) {
        QCOMPARE(info->toolTip(), QStringLiteral("Show info"));
        QCOMPARE(info->svgPath(), QStringLiteral(":/icons/info.svg"));
        QCOMPARE(info->size(), QSize(14, 14));
    }
    QCOMPARE(descriptionText != nullptr, !description.isEmpty());
    if (descriptionText) {
        QCOMPARE(descriptionText->tone(), xui::Text::Tertiary);
        QVERIFY(descriptionText->wordWrap());
    }
    if (control) {
        QCOMPARE(control->parentWidget(), row);
        // The row is vertical, so the last position puts the control below title and description.
        QCOMPARE(row->layout()->indexOf(control), row->layout()->count() - 1);
    }
}

// A button is expected as soon as the caller gives an info text or asks for the button pointer, so
// only the first row has none.
void TstAccountRows::controlRowPieces_data()
{
    QTest::addColumn<bool>("withInfoOut");
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("hasButton");
    QTest::newRow("no info") << false << QString() << false;
    QTest::newRow("info text only") << false << QStringLiteral("Explained") << true;
    QTest::newRow("info output only") << true << QString() << true;
    QTest::newRow("both") << true << QStringLiteral("Explained") << true;
}

void TstAccountRows::controlRowPieces()
{
    QFETCH(bool, withInfoOut);
    QFETCH(QString, info);
    QFETCH(bool, hasButton);
    Card card;
    auto *control = new xui::ToggleSwitch;
    xui::IconButton *infoButton = reinterpret_cast<xui::IconButton *>(1);
    xui::Text *description = nullptr;
    QWidget *row =
        account::makeControlRow(card.body(), card.frame(), QStringLiteral("Title"), QStringLiteral("Desc"), control,
                                false, info, nullptr, &description, withInfoOut ? &infoButton : nullptr);
    const auto buttons = row->findChildren<xui::IconButton *>();
    QCOMPARE(buttons.size(), hasButton ? 1 : 0);
    // The returned pointer must be the very button found in the row, not just any non-null value.
    if (withInfoOut)
        QCOMPARE(infoButton, hasButton ? buttons.value(0) : nullptr);
    // For "info output only" the expected text is empty, which infoText() also returns when no
    // text was set.
    if (hasButton)
        QCOMPARE(infoText(buttons.constFirst()), info);
    QCOMPARE(description->text(), QStringLiteral("Desc"));
    // The control sits right of the texts, owned by the row.
    QCOMPARE(control->parentWidget(), row);
    auto *rowLayout = qobject_cast<QHBoxLayout *>(row->layout());
    // Position 0 holds the texts and has stretch 1, so it takes the spare width and pushes the
    // control to the right edge.
    QCOMPARE(rowLayout->indexOf(control), 1);
    QCOMPARE(rowLayout->stretch(0), 1);
}

void TstAccountRows::freshFooter()
{
    Card card;
    const account::CardSaveFooter footer = account::addCardSaveFooter(card.body(), card.frame());
    // isVisible() is true only when all parents are shown too. Without this call the pending check
    // would pass for any footer, and the check on the two buttons would fail.
    card.section.show();
    QVERIFY(!footer.pending->isVisible());
    QVERIFY(!footer.save->isEnabled());
    QVERIFY(footer.restore->isEnabled());
    QVERIFY(footer.save->isVisible() && footer.restore->isVisible());
    QCOMPARE(footer.save->text(), QStringLiteral("Save"));
    QCOMPARE(footer.save->variant(), xui::Button::Primary);
    QCOMPARE(footer.restore->text(), QStringLiteral("Restore defaults"));
    QCOMPARE(footer.restore->variant(), xui::Button::Outline);
    QCOMPARE(footer.restore->toolTip(), QStringLiteral("Reset these fields to their defaults, then Save to apply"));
    QCOMPARE(footer.pendingLabel->text(), QStringLiteral("Pending changes · click Save to apply"));
    QCOMPARE(footer.pendingLabel->parentWidget(), footer.pending);
    // Without a focus policy, a click on Save leaves the keyboard focus in the field being edited.
    QCOMPARE(footer.save->focusPolicy(), Qt::NoFocus);
    // The restore button stands left of save.
    auto *layout = footer.save->parentWidget()->layout();
    QVERIFY(layout->indexOf(footer.restore) < layout->indexOf(footer.save));
}

void TstAccountRows::labels_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    // Gives the text as the marking translator would return it, so a row using it passes only when
    // the label really went through translation.
    const auto marked = [](const char *text) { return MarkingTranslator::marked(QString::fromUtf8(text)); };
    QTest::newRow("cache 24") << 0 << 24 << marked("24 hours");
    QTest::newRow("cache never") << 0 << -1 << marked("Never");
    // A value without a row falls back to the first label of its table, here 6 hours, and in plain
    // untranslated form. The guide table does offer 48, so the two tables cannot stand in for each
    // other. Guide 2 and zone 90 follow the same rule.
    QTest::newRow("cache 48 is no choice") << 0 << 48 << QStringLiteral("6 hours");
    QTest::newRow("guide daily") << 1 << 24 << marked("Every 24 hours (daily)");
    QTest::newRow("guide 2 is no choice") << 1 << 2 << QStringLiteral("Every hour");
    QTest::newRow("zone auto") << 2 << kUnset << marked("Auto (system timezone)");
    QTest::newRow("zone utc") << 2 << 0 << marked("UTC +/-00:00");
    QTest::newRow("zone -12") << 2 << -720 << marked("UTC -12:00");
    // Offsets are minutes: 5 * 60 + 45 = 345.
    QTest::newRow("zone +5:45") << 2 << 345 << marked("UTC +05:45");
    QTest::newRow("zone +14") << 2 << 840 << marked("UTC +14:00");
    QTest::newRow("zone +1:30 is no row") << 2 << 90 << QStringLiteral("Auto (system timezone)");
}

void TstAccountRows::labels()
{
    QFETCH(int, table);
    QFETCH(int, value);
    QFETCH(QString, expected);
    // Has to be installed before the label is fetched, because the expected texts are the marked
    // ones. The context name must match the one the labels are translated under.
    MarkingTranslator translator("xui::account");
    translator.install();
    const QString label = table == 0   ? account::cacheRefreshLabel(value)
                          : table == 1 ? account::epgRefreshLabel(value)
                                       : account::timeZoneLabel(value);
    QCOMPARE(label, expected);
}

void TstAccountRows::tables()
{
    QList<int> hours;
    for (const auto &row : account::cacheRefreshOptions)
        hours << row.hours;
    // The order counts as well as the values: labels() relies on 6 being the first row, and -1,
    // the "Never" row, closes the list.
    QCOMPARE(hours, QList<int>({6, 12, 24, 72, 168, 720, -1}));
    hours.clear();
    for (const auto &row : account::epgRefreshOptions)
        hours << row.hours;
    QCOMPARE(hours, QList<int>({1, 3, 6, 12, 24, 48, 72, 168}));
    // Every zone label spells its own offset.
    QCOMPARE(account::timeZoneOptions[0].offsetMinutes, kUnset);
    // Row 0 is the automatic choice and has no offset to spell, so the loop starts at 1.
    for (int i = 1; i < account::kTimeZoneOptionCount; ++i) {
        const int offset = account::timeZoneOptions[i].offsetMinutes;
        // Works out the label from the number: -720 gives 12 and 0, so "UTC -12:00", and 345 gives
        // 5 and 45, so "UTC +05:45". The sign is written separately and qAbs() applied first,
        // since -210 would otherwise split into -3 and -30. Zero has a spelling of its own.
        const QString expected = offset == 0 ? QStringLiteral("UTC +/-00:00")
                                             : QStringLiteral("UTC %1%2:%3")
                                                   .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                                   .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                                                   .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
        // The table holds the source texts, so they are compared here without a translator.
        QCOMPARE(QString::fromUtf8(account::timeZoneOptions[i].label), expected);
        // Offsets rise strictly, which also rules out duplicates. Row 1 is left out because only
        // the automatic row stands before it.
        if (i > 1)
            QVERIFY(offset > account::timeZoneOptions[i - 1].offsetMinutes);
    }
}

void TstAccountRows::formatters_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("date");
    // A default QDateTime is invalid, and each formatter has to show a dash for it.
    QTest::newRow("invalid") << QDateTime() << "-"
                             << "-"
                             << "-";
    // Single-digit parts show the zero padding, and day 7 with month 3 would reveal a swapped
    // order.
    QTest::newRow("valid") << QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)) << "07/03/2026 09:05:04"
                           << "07/03/2026 09:05"
                           << "07/03/2026";
}

void TstAccountRows::formatters()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, seconds);
    QFETCH(QString, minutes);
    QFETCH(QString, date);
    QCOMPARE(account::formatDateTimeSeconds(time), seconds);
    QCOMPARE(account::formatDateTime(time), minutes);
    QCOMPARE(account::formatDate(time), date);
}

void TstAccountRows::themeSwitchRecoloursIcons()
{
    Card card;
    xui::IconButton *info = nullptr;
    // No control and no info text are given; the address in the last argument alone brings the
    // button.
    account::makeControlRow(card.body(), card.frame(), QStringLiteral("T"), QString(), nullptr, false, QString(),
                            nullptr, nullptr, &info);
    const account::CardSaveFooter footer = account::addCardSaveFooter(card.body(), card.frame());
    // findChild() returns the first match, so the check that follows makes sure the icon label was
    // found and not the text beside it.
    auto *warning = footer.pending->findChild<QLabel *>();
    QVERIFY(warning && warning != footer.pendingLabel);
    // The images are taken before the switch and later compared by their pixels.
    const QImage infoLight = info->iconPixmap().toImage();
    const QImage warningLight = warning->pixmap().toImage();
    // With no icon at all in the light theme, any dark one would count as different, so an empty
    // image must fail here.
    QVERIFY(!warningLight.isNull());
    // No event loop runs between this call and the checks, so the icons have to be recoloured
    // before it returns.
    theme::applyTheme(QStringLiteral("dark"));
    QVERIFY(info->iconPixmap().toImage() != infoLight);
    QVERIFY(warning->pixmap().toImage() != warningLight);
}

void TstAccountRows::wheelScrollsPageUnlessFocused()
{
    // A panel-like owner that installs the guard on its box.
    class Owner : public QWidget {
    public:
        // The filter sees the event before the box does, and returning true keeps the box from
        // stepping through its items. The event must also stay unaccepted, because turnWheel()
        // hands the turn on to the parents only then.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            return account::swallowUnfocusedComboWheel(watched, event) || QWidget::eventFilter(watched, event);
        }
    };
    auto *owner = new Owner;
    auto *layout = new QVBoxLayout(owner);
    auto *combo = new xui::GappedComboBox(owner);
    // StrongFocus takes the focus by Tab and by click but not by the wheel. With WheelFocus the
    // turn itself could focus the box, and the unfocused case would be lost.
    combo->setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < 5; ++i)
        combo->addItem(QString::number(i), i);
    combo->installEventFilter(owner);
    layout->addWidget(combo);
    // The page takes the owner into its column, so the owner and the box are deleted together with
    // the scroll area.
    panelfixture::ScrollPage page(owner);
    // Leaves no widget focused, which the first turn needs, and makes the window active, without
    // which hasFocus() below would stay false.
    QVERIFY(page.activate());

    QScrollBar *bar = page.area.verticalScrollBar();
    // With the box unfocused, the turn has to pass it by and reach the scroll area: index still 0,
    // bar moved.
    panelfixture::turnWheel(combo);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(bar->value() > 0);

    combo->setFocus();
    QVERIFY(combo->hasFocus());
    // Puts the page back at the top, so the second turn starts from the same position and differs
    // from the first only in the focus.
    bar->setValue(0);
    // The focused box takes the notch itself; one step down moves it from index 0 to 1.
    panelfixture::turnWheel(combo);
    QCOMPARE(combo->currentIndex(), 1);
}

void TstAccountRows::grabs()
{
    xui::Section section(QStringLiteral("Example card"), QStringLiteral(":/icons/database.svg"));
    QVBoxLayout *body = section.cardLayout();
    QWidget *frame = section.card();
    xui::Text *value = nullptr;
    account::makeInfoRow(body, frame, QStringLiteral("Last update"), &value, false);
    value->setText(QStringLiteral("07/03/2026 09:05"));
    auto *combo = new xui::GappedComboBox;
    combo->setFixedWidth(220);
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet(); });
    // The label and the stored data come from the same 24, so the box shows "24 hours" and holds
    // the matching number.
    combo->addSvgItem(QStringLiteral(":/icons/clock.svg"), account::cacheRefreshLabel(24), 24);
    account::makeControlRow(body, frame, QStringLiteral("Refresh interval"),
                            QStringLiteral("How long the local catalog is considered fresh."), combo, true,
                            QStringLiteral("Explained"));
    auto *field = new QComboBox;
    account::makeStackedRow(body, frame, QStringLiteral("Stream host"),
                            QStringLiteral("Endpoint the player connects to when streaming."), field, true, nullptr,
                            nullptr, nullptr);
    const account::CardSaveFooter footer = account::addCardSaveFooter(body, frame);
    // A fresh footer hides its pending notice and disables Save. Both are switched over here so
    // that the picture and the text check cover the state with unsaved changes.
    footer.pending->show();
    footer.save->setEnabled(true);
    // The height is read only after the rows are in and the notice is shown, because layouts leave
    // hidden widgets out of their size hint.
    section.resize(600, section.sizeHint().height());
    // Saved before the check, so the picture is there to look at even when a text turns out
    // unreadable.
    testsupport::saveGrabs(&section, QStringLiteral("card"));
    QVERIFY(testsupport::textsReadable(&section));
}

// The moc file has to be included in this source, because the Q_OBJECT class is defined here and
// not in a header.
QTEST_MAIN(TstAccountRows)
#include "tst_accountrows.moc"
