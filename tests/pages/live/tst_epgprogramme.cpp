// The guide drawer's programme list: the model's roles against the time handed
// in with the rows, its reset and change signals, and the delegate's geometry:
// the play button's square, the wrapped description and the title's width.

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "pages/live/epgprogrammedelegate.h"
#include "pages/live/epgprogrammemodel.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

using xui::EpgProgrammeDelegate;
using xui::EpgProgrammeModel;

namespace {

// Handed to the model together with the rows, so on-air and catch-up results do not depend on the
// clock of the machine. Only looks() uses the real time.
constexpr qint64 kNow = 1'800'000'000;

// A missing stop stands for an open end. A missing description is stored as such; the model turns
// it into an empty string, which signalsOnlyForChanges() checks.
storage::EpgProgrammeRow programme(qint64 start, std::optional<qint64> stop,
                                   const QString &title = QStringLiteral("Show"),
                                   std::optional<QString> description = std::nullopt)
{
    storage::EpgProgrammeRow row;
    row.channelId = QStringLiteral("one.tv");
    row.startUtc = start;
    row.stopUtc = stop;
    row.title = title;
    row.description = std::move(description);
    return row;
}

} // namespace

class TestEpgProgramme : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // The pixel checks read their colours from the current theme, so one has to be applied before
    // them. looks() switches themes and puts this one back.
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void roles_data();
    void roles();
    void signalsOnlyForChanges();
    void playButtonRect_data();
    void playButtonRect();
    void wrapDescription_data();
    void wrapDescription();
    void titleStopsBeforeThePlayButton_data();
    void titleStopsBeforeThePlayButton();
    void foreignModelPaintsWithoutShift();
    void looks();
};

void TestEpgProgramme::roles_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("stop"); // 0: none
    QTest::addColumn<bool>("catchupChannel");
    QTest::addColumn<bool>("onAir");
    QTest::addColumn<bool>("catchup");

    const qint64 day = 86400;
    QTest::newRow("running") << kNow - 600 << kNow + 600 << true << true << true;
    // The start belongs to the programme: start == now is on air.
    QTest::newRow("starts now") << kNow << kNow + 600 << true << true << true;
    QTest::newRow("starts a second later") << kNow + 1 << kNow + 600 << true << false << false;
    // The stop does not belong to it: at stop == now the programme is off air, but catch-up still
    // offers it.
    QTest::newRow("ended at now") << kNow - 600 << kNow << true << false << true;
    // Without a stop time nothing ends the programme, so it still counts as on air two hours after
    // its start.
    QTest::newRow("open end, started before") << kNow - 7200 << qint64(0) << true << true << true;
    QTest::newRow("open end, in the future") << kNow + 60 << qint64(0) << true << false << false;
    // The catch-up window is measured back from now to the start, and its edge is included: now -
    // 86400 is still offered.
    QTest::newRow("window edge") << kNow - day << kNow - day + 600 << true << false << true;
    // The stop lies well inside the window, yet there is no catch-up: only the start decides, and
    // it is one second too old.
    QTest::newRow("a second past the window") << kNow - day - 1 << kNow - day + 600 << true << false << false;
    // Turning catch-up off for the channel leaves the on-air state alone.
    QTest::newRow("no catch-up on the channel") << kNow - 600 << kNow + 600 << false << true << false;
}

void TestEpgProgramme::roles()
{
    QFETCH(qint64, start);
    QFETCH(qint64, stop);
    QFETCH(bool, catchupChannel);
    QFETCH(bool, onAir);
    QFETCH(bool, catchup);

    EpgProgrammeModel model;
    // Watches the model from here on and reports broken indexes or signals as test failures. It is
    // attached before setRows(), so the reset is checked as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCatchup(catchupChannel, 86400);
    // The data table cannot hold a missing value in a qint64 column, so 0 is turned back into one
    // here.
    const std::optional<qint64> stopValue = stop > 0 ? std::optional<qint64>(stop) : std::nullopt;
    model.setRows({programme(start, stopValue, QStringLiteral("News"), QStringLiteral("Today's news"))}, kNow, 2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.shiftHours(), 2);
    const QModelIndex index = model.index(0);
    // The shift of two hours leaves this role alone: it gives the stored time, and only the
    // painted text is moved.
    QCOMPARE(index.data(EpgProgrammeModel::StartUtcRole), QVariant(qlonglong(start)));
    // An open end is an invalid variant, not 0, so a caller can tell it from a real time.
    QCOMPARE(index.data(EpgProgrammeModel::StopUtcRole).isValid(), stop > 0);
    if (stop > 0)
        QCOMPARE(index.data(EpgProgrammeModel::StopUtcRole).toLongLong(), stop);
    QCOMPARE(index.data(EpgProgrammeModel::TitleRole).toString(), QStringLiteral("News"));
    QCOMPARE(index.data(EpgProgrammeModel::DescriptionRole).toString(), QStringLiteral("Today's news"));
    QCOMPARE(index.data(EpgProgrammeModel::OnAirRole).toBool(), onAir);
    QCOMPARE(index.data(EpgProgrammeModel::CatchupRole).toBool(), catchup);
    // No standard role, no role outside the table, nothing beyond the rows.
    QVERIFY(!index.data(Qt::DisplayRole).isValid());
    QVERIFY(!index.data(Qt::UserRole + 7).isValid());
    QVERIFY(!model.data(model.index(1), EpgProgrammeModel::TitleRole).isValid());
    QVERIFY(!model.data(QModelIndex(), EpgProgrammeModel::TitleRole).isValid());
}

// The counts build on each other: each step is judged by how far it moved the two spies, so the
// order of the calls matters.
void TestEpgProgramme::signalsOnlyForChanges()
{
    EpgProgrammeModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // A reset makes views drop their selection and current item, so clearing a model that is
    // already empty must stay silent.
    model.clear();
    QCOMPARE(resets.size(), 0);
    // Stored on an empty model without a signal.
    model.setCatchup(true, 86400);
    QCOMPARE(changes.size(), 0);
    QVERIFY(model.catchupEnabled());

    model.setRows({programme(kNow - 60, kNow + 60), programme(kNow + 60, std::nullopt)}, kNow, 0);
    QCOMPARE(resets.size(), 1);
    // This row was built without a description; the role still gives a string, an empty one.
    QCOMPARE(model.index(1).data(EpgProgrammeModel::DescriptionRole), QVariant(QString()));
    model.setCatchup(true, 86400);
    QCOMPARE(changes.size(), 0);
    // The window stays the same and only the flag flips, which is enough for one signal that
    // covers both rows.
    model.setCatchup(false, 86400);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(changes.first().at(1).toModelIndex().row(), 1);
    // An empty role list would tell views that everything changed. Naming the one role keeps the
    // signal to what really did.
    QCOMPARE(changes.first().at(2).value<QList<int>>(), QList<int>{EpgProgrammeModel::CatchupRole});
    // The programme runs from kNow - 60 to kNow + 60 and was on offer until the flag went off.
    QVERIFY(!model.index(0).data(EpgProgrammeModel::CatchupRole).toBool());

    model.clear();
    // One reset came from setRows() and one from this clear(), which had rows to remove.
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 0);
    // Time and catch-up settings outlive the rows.
    QCOMPARE(model.nowUtc(), kNow);
    QCOMPARE(model.catchupWindowSecs(), 86400);
}

// QRect::right() and bottom() are the last column and row, not one past them. The first row ends
// at 399 and 89, so the button's left is 399 - 54 = 345, its centre (79 + 0) / 2 = 39, and its top
// 39 - 16 = 23.
void TestEpgProgramme::playButtonRect_data()
{
    QTest::addColumn<QRect>("row");
    QTest::addColumn<QRect>("button");
    // Centre ((bottom - 10) + top) / 2; columns right - 54 … right - 23.
    QTest::newRow("first row") << QRect(0, 0, 400, 90) << QRect(345, 23, 32, 32);
    // The same row moved down by 270 px: the button has to move with it and stay 23 px below the
    // row's top.
    QTest::newRow("scrolled row") << QRect(0, 270, 400, 90) << QRect(345, 293, 32, 32);
    // The last column is 309 and the last row 95: left 309 - 54 = 255, centre (85 + 5) / 2 = 45,
    // top 45 - 16 = 29.
    QTest::newRow("odd height") << QRect(10, 5, 300, 91) << QRect(255, 29, 32, 32);
    // ((48 - 10) - 41) / 2 = -1.5, truncated toward zero.
    QTest::newRow("negative top") << QRect(0, -41, 200, 90) << QRect(145, -17, 32, 32);
}

void TestEpgProgramme::playButtonRect()
{
    QFETCH(QRect, row);
    QFETCH(QRect, button);
    QCOMPARE(EpgProgrammeDelegate::playButtonRect(row), button);
}

// Column widths are given as sample texts and not in pixels, so the cases hold for whatever font
// the body style resolves to.
void TestEpgProgramme::wrapDescription_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf"); // the column is exactly as wide as this text
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QStringList>("lines"); // "…" stands for an elided line

    QTest::newRow("fits one line") << QStringLiteral("short text") << QStringLiteral("short text and more") << 2
                                   << QStringList{QStringLiteral("short text")};
    // Line breaks and runs of spaces in the guide's text count as one space, and those at the ends
    // vanish.
    QTest::newRow("white space simplified")
        << QStringLiteral("  two \n words  ") << QStringLiteral("two words and more") << 2
        << QStringList{QStringLiteral("two words")};
    // The first line is exactly as wide as the column, which still counts as fitting.
    QTest::newRow("breaks at a space") << QStringLiteral("alpha beta gamma") << QStringLiteral("alpha beta") << 3
                                       << QStringList{QStringLiteral("alpha beta"), QStringLiteral("gamma")};
    // "alpha betamax" is too wide and the limit falls inside "betamax", so the whole word moves to
    // the next line.
    QTest::newRow("break moves back to the space")
        << QStringLiteral("alpha betamax gamma") << QStringLiteral("alpha beta") << 3
        << QStringList{QStringLiteral("alpha"), QStringLiteral("betamax"), QStringLiteral("gamma")};
    // The last allowed line takes all the text that is left and elides it. How many letters
    // survive depends on the font, so the table only asks for the ellipsis.
    QTest::newRow("last line elided") << QStringLiteral("alpha beta gamma delta epsilon zeta eta theta")
                                      << QStringLiteral("alpha beta") << 2
                                      << QStringList{QStringLiteral("alpha beta"), QStringLiteral("…")};
    // There is no space to go back to, so the word is cut where the column ends, here after ten
    // letters. Without this case a long word could never be placed.
    QTest::newRow("long word cut mid-word") << QStringLiteral("abcdefghijklmnop") << QStringLiteral("abcdefghij") << 3
                                            << QStringList{QStringLiteral("abcdefghij"), QStringLiteral("klmnop")};
    // With a single line the first is also the last, so it is elided instead of broken at the
    // space.
    QTest::newRow("one line allowed") << QStringLiteral("alpha beta gamma") << QStringLiteral("alpha beta") << 1
                                      << QStringList{QStringLiteral("…")};
}

void TestEpgProgramme::wrapDescription()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(int, maxLines);
    QFETCH(QStringList, lines);

    const QFontMetrics metrics(typography::body());
    const int width = metrics.horizontalAdvance(widthOf);
    const QStringList wrapped = EpgProgrammeDelegate::wrapDescription(text, metrics, width, maxLines);
    // Compared first, since a failed QCOMPARE leaves the function; the loop below can then index
    // both lists by the same number.
    QCOMPARE(wrapped.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        // This holds for elided lines too: the ellipsis has to fit inside the column.
        QVERIFY(metrics.horizontalAdvance(wrapped.at(i)) <= width);
        if (lines.at(i) == QStringLiteral("…"))
            QVERIFY2(wrapped.at(i).endsWith(QChar(0x2026)), qPrintable(wrapped.at(i)));
        else
            QCOMPARE(wrapped.at(i), lines.at(i));
    }
}

void TestEpgProgramme::titleStopsBeforeThePlayButton_data()
{
    QTest::addColumn<bool>("catchup");
    QTest::addColumn<int>("textRight"); // the last column the title may reach
    // A 400 px row: the play button starts at 345, the title ends 14 px before
    // it; without catch-up 22 px before the right edge (399).
    QTest::newRow("catch-up row") << true << 331;
    QTest::newRow("plain row") << false << 377;
}

// The title's limit is not exposed by the delegate, so the test paints one row and looks for the
// last column that holds the title's colour.
void TestEpgProgramme::titleStopsBeforeThePlayButton()
{
    QFETCH(bool, catchup);
    QFETCH(int, textRight);

    EpgProgrammeModel model;
    // The programme below ran from 4000 s to 3000 s before kNow, inside the window and off air.
    // Whether the row has a play button therefore depends on this flag alone.
    model.setCatchup(catchup, 86400);
    // A title far too long for the row, so that its elided text fills the column.
    model.setRows({programme(kNow - 4000, kNow - 3000, QString(200, QLatin1Char('W')))}, kNow, 0);
    EpgProgrammeDelegate delegate;
    QImage image(400, 90, QImage::Format_ARGB32_Premultiplied);
    // Pixels the delegate leaves untouched keep alpha 0 and so fail the alpha test in the scan.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, 90);
    delegate.paint(&painter, option, model.index(0));
    painter.end();
    // The title's line (y 12 …): find its rightmost dark pixel left of the button.
    const QColor title = theme::parseColor(theme::current()->textPrimary);
    // Stays at -1 when no pixel matches. The check after the loop then fails, where the upper
    // limit alone would pass for a title that was never drawn.
    int rightmost = -1;
    const int lineHeight = QFontMetrics(typography::bodyStrong()).height();
    for (int y = 12; y < 12 + lineHeight; ++y) {
        // The scan runs to the row's right edge and not just to textRight, so that a title running
        // past its limit is noticed.
        for (int x = 92; x < 400; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Accepts the solid core of the letters and leaves out their antialiased edges, which
            // are mixed with the background.
            if (c.alpha() > 200 && qAbs(c.red() - title.red()) < 40 && qAbs(c.green() - title.green()) < 40
                && qAbs(c.blue() - title.blue()) < 40)
                rightmost = std::max(rightmost, x);
        }
    }
    QVERIFY(rightmost > 92);
    QVERIFY2(rightmost <= textRight, qPrintable(QString::number(rightmost)));
    // The elided title reaches close to its end.
    QVERIFY2(rightmost >= textRight - 30, qPrintable(QString::number(rightmost)));
}

void TestEpgProgramme::foreignModelPaintsWithoutShift()
{
    // Another model behind the view: the delegate reads the roles and formats
    // without an hour shift; it paints without failing.
    QStandardItemModel model(1, 1);
    // Only start and title are set. For the other roles the delegate gets invalid variants and has
    // to treat them as no stop, no description, off air and no catch-up.
    model.setData(model.index(0, 0), qlonglong(kNow), EpgProgrammeModel::StartUtcRole);
    model.setData(model.index(0, 0), QStringLiteral("Title"), EpgProgrammeModel::TitleRole);
    EpgProgrammeDelegate delegate;
    QImage image(400, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, 90);
    delegate.paint(&painter, option, model.index(0, 0));
    // A null painter has to be ignored, and so does the invalid index in the next call. The
    // comparison with paintOwn(0) below also shows that neither call changed the picture.
    delegate.paint(nullptr, option, model.index(0, 0));
    delegate.paint(&painter, option, QModelIndex());
    painter.end();
    // Only the height matters to the list; the width hint is 0.
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(0, 90));
    QVERIFY(image.pixelColor(200, 40).alpha() > 0);

    // The same programme from the guide's own model, unshifted and shifted: the
    // foreign row reads exactly as the unshifted one, times included.
    const auto paintOwn = [&delegate, &option](int shiftHours) {
        // Without catch-up the own row has no play button, just as the foreign row, which lacks
        // that role.
        EpgProgrammeModel own;
        own.setCatchup(false, 0);
        // The time handed in is an hour before the start, so the row is off air like the foreign
        // one, whose on-air role is not set.
        own.setRows({programme(kNow, std::nullopt, QStringLiteral("Title"))}, kNow - 3600, shiftHours);
        QImage picture(400, 90, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        delegate.paint(&p, option, own.index(0));
        return picture;
    };
    QCOMPARE(image, paintOwn(0));
    // Proves that the hours are part of the picture. If a shift changed nothing, the comparison
    // above would say nothing about the times.
    QVERIFY(image != paintOwn(2));
}

void TestEpgProgramme::looks()
{
    EpgProgrammeModel model;
    model.setCatchup(true, 86400);
    // One reading serves the rows and the model's time, so the first row is over, the second
    // running and the third still to come, however long the test takes.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    model.setRows({programme(now - 5400, now - 1800, QStringLiteral("Morning <b>Report</b>"),
                             QStringLiteral("The day's stories, the weather and the traffic, followed by a long "
                                            "interview that runs past the end of the card.")),
                   programme(now - 1800, now + 1800, QStringLiteral("Midday Live"), QStringLiteral("On air now.")),
                   programme(now + 1800, std::nullopt, QStringLiteral("Open end"))},
                  now, 0);
    EpgProgrammeDelegate delegate;
    // Rows 0 and 1 both started within the catch-up window and so both have a button; only one of
    // them is hovered.
    delegate.setHoverRow(1);
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.setUniformItemSizes(true);
    // High enough for three rows of 90 px, so all of them are in view without scrolling.
    view.resize(420, 290);
    const testsupport::Grabs grabs = testsupport::saveGrabs(&view, QStringLiteral("programme-list"));

    // The hovered row's catch-up button is filled with the accent; the others only
    // tinted with it, so the hover is what a person can see.
    const auto accentIn = [](const QString &themeId) {
        // The accent can only be read from the theme in force, so this lambda switches the whole
        // application. That is why the light theme is applied again after both colours are known.
        theme::applyTheme(themeId);
        return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
    };
    const QColor lightAccent = accentIn(QStringLiteral("light"));
    const QColor darkAccent = accentIn(QStringLiteral("dark"));
    theme::applyTheme(QStringLiteral("light"));
    for (const auto &[image, accent] : {std::pair(grabs.light, lightAccent), std::pair(grabs.dark, darkAccent)}) {
        const QRect hovered = EpgProgrammeDelegate::playButtonRect(view.visualRect(model.index(1)));
        const QRect other = EpgProgrammeDelegate::playButtonRect(view.visualRect(model.index(0)));
        // Inside the ring, clear of the play glyph in its middle.
        const QPoint spot(hovered.left() + hovered.width() / 6 + 1, hovered.center().y());
        // For a button 32 px wide this is 32 / 6 + 1 = 6 px in from its left edge, at half its
        // height.
        const QPoint otherSpot(other.left() + other.width() / 6 + 1, other.center().y());
        // The two tolerances leave a gap: the hovered button has to be within 16 of the accent,
        // the other one more than 40 away, so a slight difference between them is not enough.
        QVERIFY(testsupport::nearColour(image.pixelColor(spot), accent, 16));
        QVERIFY(!testsupport::nearColour(image.pixelColor(otherSpot), accent, 40));
    }
}

QTEST_MAIN(TestEpgProgramme)
#include "tst_epgprogramme.moc"
