/*
 * Tests xui::KeyValueEditor, an editor of key and value rows with an add button in its footer.
 * Each test builds its own editor, fills it by code (appendRow, setEntries) or by simulated clicks
 * and typing, and reads it back through entries() or the row accessors. Two rules run through the
 * tests: only user actions emit changed, and only user input is held to the row and length limits
 * in full. Removed rows are hidden at once but destroyed later, so tests that check destruction
 * call flushDeletes first. The theme is shared by the whole process and is set back to light after
 * each test.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "i18n/i18n.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/iconbutton.h"
#include "xui/keyvalueeditor.h"
#include "xui/text.h"
#include "xui/textfield.h"

using testsupport::named;

using testsupport::ink;
using testsupport::nearColour;
using Entries = xui::KeyValueEditor::Entries;

namespace {

using testsupport::c;

// Builds one entry from UTF-8 literals, which keeps the expected lists below short.
QPair<QString, QString> pair(const char *key, const char *value)
{
    return {QString::fromUtf8(key), QString::fromUtf8(value)};
}

// Destroys what was handed to deleteLater. The tests run no event loop of their own between steps,
// so these events would otherwise stay queued and a QPointer to a removed row would not become
// null.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestKeyValueEditor : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // followsLanguageAndTheme and onScreen end with the dark theme applied, which would leak into
    // the next test without this.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void construction()
    {
        xui::KeyValueEditor editor(3);
        QCOMPARE(editor.maxRows(), 3);
        QCOMPARE(editor.rowCount(), 0);
        QCOMPARE(editor.layout()->contentsMargins(), QMargins());
        QCOMPARE(editor.layout()->spacing(), 8);
        xui::Button *add = named<xui::Button>(&editor, "KeyValueEditorAdd");
        QCOMPARE(add->text(), QStringLiteral("Add parameter"));
        QCOMPARE(add->variant(), xui::Button::Outline);
        QCOMPARE(add->buttonSize(), xui::Button::Small);
        QCOMPARE(add->focusPolicy(), Qt::NoFocus);
        QCOMPARE(add->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(add->iconSize(), QSize(14, 14));
        QVERIFY(!add->icon().isNull());
        QVERIFY(add->isEnabled());
        // The button sits in a footer widget of its own, so the layout is reached through the
        // button's parent and not through the editor.
        auto *footer = qobject_cast<QHBoxLayout *>(add->parentWidget()->layout());
        QVERIFY(footer);
        QCOMPARE(footer->contentsMargins(), QMargins(0, 12, 0, 0));
        QCOMPARE(footer->itemAt(0)->widget(), add);
        // The spacer follows the button directly; footerWidgets shows that added widgets land
        // behind it.
        QVERIFY(footer->itemAt(1)->spacerItem());
        QVERIFY(editor.entries().isEmpty());
    }

    void rows()
    {
        xui::KeyValueEditor editor(3);
        QSignalSpy changed(&editor, &xui::KeyValueEditor::changed);
        editor.appendRow(QStringLiteral("network-caching"), QStringLiteral("1500"));
        QCOMPARE(editor.rowCount(), 1);
        // appendRow is a call from code, so the new row must not be reported as a user change.
        QCOMPARE(changed.count(), 0);
        xui::TextField *key = editor.keyField(0);
        xui::TextField *value = editor.valueField(0);
        xui::IconButton *remove = editor.removeButton(0);
        QCOMPARE(key->text(), QStringLiteral("network-caching"));
        QCOMPARE(value->text(), QStringLiteral("1500"));
        // These limits bind typing only. setEntries below passes a value of 450 characters and
        // gets it back whole, while lengthLimits sees typed text cut.
        QCOMPARE(key->lineEdit()->maxLength(), 120);
        QCOMPARE(value->lineEdit()->maxLength(), 300);
        QCOMPARE(key->lineEdit()->placeholderText(), QStringLiteral("key"));
        QCOMPARE(value->lineEdit()->placeholderText(), QStringLiteral("value"));
        QVERIFY(key->label()->isHidden());
        QCOMPARE(remove->toolTip(), QStringLiteral("Remove parameter"));
        QCOMPARE(remove->size(), QSize(36, 36));
        QCOMPARE(remove->chromeVariant(), int(xui::IconButton::Plain));
        QCOMPARE(remove->svgPath(), QStringLiteral(":/icons/trash-2.svg"));
        QCOMPARE(remove->svgIconSize(), 16);
        QCOMPARE(remove->focusPolicy(), Qt::NoFocus);
        QCOMPARE(remove->cursor().shape(), Qt::PointingHandCursor);
        // The key field's parent is the row widget. Its stretch factors share the spare width 2 to
        // 3 between key and value and give none to the third item.
        auto *row = qobject_cast<QHBoxLayout *>(key->parentWidget()->layout());
        QVERIFY(row);
        QCOMPARE(row->spacing(), 8);
        QCOMPARE(row->stretch(0), 2);
        QCOMPARE(row->stretch(1), 3);
        QCOMPARE(row->stretch(2), 0);
        QCOMPARE(key->parentWidget()->parentWidget(), &editor);
        // An index outside the rows gives null on either side of the range, so callers can probe
        // without checking rowCount first.
        QCOMPARE(editor.keyField(1), nullptr);
        QCOMPARE(editor.keyField(-1), nullptr);
    }

    // At the maximum the add button is disabled; removing any row enables it.
    void maximum()
    {
        xui::KeyValueEditor editor(3);
        editor.appendRow(QStringLiteral("a"), QStringLiteral("1"));
        editor.appendRow(QStringLiteral("b"), QStringLiteral("2"));
        QVERIFY(named<xui::Button>(&editor, "KeyValueEditorAdd")->isEnabled());
        editor.appendRow(QStringLiteral("c"), QStringLiteral("3"));
        QVERIFY(!named<xui::Button>(&editor, "KeyValueEditorAdd")->isEnabled());
        // A fourth row on a maximum of three is dropped without a signal or an error: the count
        // stays 3 and "d" is missing from the entries below.
        editor.appendRow(QStringLiteral("d"), QStringLiteral("4"));
        QCOMPARE(editor.rowCount(), 3);
        // Removing the middle row shows that the neighbours keep their order and their own values.
        editor.removeButton(1)->click();
        QVERIFY(named<xui::Button>(&editor, "KeyValueEditorAdd")->isEnabled());
        QCOMPARE(editor.entries(), (Entries{pair("a", "1"), pair("c", "3")}));
    }

    void setEntries()
    {
        xui::KeyValueEditor editor(3);
        QSignalSpy changed(&editor, &xui::KeyValueEditor::changed);
        editor.appendRow(QStringLiteral("old"), QStringLiteral("row"));
        // The QPointer becomes null only when the row widget is destroyed, which lets the test
        // tell a hidden row from a deleted one.
        QPointer<QWidget> oldRow(editor.keyField(0)->parentWidget());
        // A stored list longer than the maximum, or a value longer than a field
        // takes when typed, comes back whole: the next save must not cut it.
        const QString longValue(450, QLatin1Char('v'));
        const Entries stored{
            pair("a", "1"), pair("b", "2"), pair("c", "3"), pair("d", "4"), {QStringLiteral("e"), longValue}};
        // Unlike appendRow, setEntries is not bound by the maximum: all five pairs go into an
        // editor made for three.
        editor.setEntries(stored);
        QCOMPARE(editor.rowCount(), 5);
        QCOMPARE(editor.entries(), stored);
        QVERIFY(!named<xui::Button>(&editor, "KeyValueEditorAdd")->isEnabled());
        // With five rows and a maximum of three, one removal leaves four, so adding stays
        // disabled. Two more leave two rows, and the button comes back. Index 0 works each time
        // because the remaining rows move up.
        editor.removeButton(0)->click();
        QVERIFY(!named<xui::Button>(&editor, "KeyValueEditorAdd")->isEnabled());
        editor.removeButton(0)->click();
        editor.removeButton(0)->click();
        QVERIFY(named<xui::Button>(&editor, "KeyValueEditorAdd")->isEnabled());
        // The clicks above count as user changes. Clearing the spy here makes the final zero speak
        // for the setEntries call that empties the editor.
        changed.clear();
        // The row replaced by setEntries is already out of sight but still exists, since no
        // deferred delete has run yet.
        QVERIFY(oldRow && oldRow->isHidden());
        flushDeletes();
        QVERIFY(!oldRow);
        editor.setEntries({});
        QCOMPARE(editor.rowCount(), 0);
        QVERIFY(named<xui::Button>(&editor, "KeyValueEditorAdd")->isEnabled());
        QCOMPARE(changed.count(), 0);
    }

    void setEntriesKeepsRowsThatShowThePairs()
    {
        // A dialog sets the stored pairs each time it opens: rows that already show
        // them stay, any difference builds the rows anew.
        xui::KeyValueEditor editor(3);
        editor.setEntries({pair("a", "1"), pair("b", "2")});
        const QPointer<QWidget> first(editor.keyField(0)->parentWidget());
        editor.setEntries({pair("a", "1"), pair("b", "2")});
        // The flush has to come before the check. A replaced row would live on until then, and the
        // test would pass even if the rows had been rebuilt.
        flushDeletes();
        QVERIFY(first);
        QCOMPARE(editor.rowCount(), 2);
        // Only the second value differs, yet the first row's widget goes too: rows are kept all
        // together or not at all.
        editor.setEntries({pair("a", "1"), pair("b", "3")});
        QCOMPARE(editor.entries(), (Entries{pair("a", "1"), pair("b", "3")}));
        flushDeletes();
        QVERIFY(!first);
        // The shorter list equals the start of the shown one, so a comparison that ignored the
        // length would wrongly keep the second row.
        editor.setEntries({pair("a", "1")});
        QCOMPARE(editor.entries(), (Entries{pair("a", "1")}));
        QCOMPARE(editor.rowCount(), 1);
    }

    // entries() cleans up on reading: it trims keys and values and then leaves out pairs whose key
    // is empty. An empty value is no reason to drop a pair, because an option such as "no-audio"
    // stands alone.
    void entries_data()
    {
        QTest::addColumn<Entries>("rows");
        QTest::addColumn<Entries>("expected");
        QTest::newRow("trimmed") << Entries{pair("  http-user-agent \t", "  VLC/3.0  ")}
                                 << Entries{pair("http-user-agent", "VLC/3.0")};
        QTest::newRow("blank keys left out")
            << Entries{pair("", "lost"), pair("   ", "lost too"), pair("k", "v")} << Entries{pair("k", "v")};
        QTest::newRow("empty values kept")
            << Entries{pair("no-audio", ""), pair("x", "  ")} << Entries{pair("no-audio", ""), pair("x", "")};
        // The result is a list and not a map, so a repeated key keeps both values in row order.
        QTest::newRow("duplicates kept") << Entries{pair("a", "1"), pair("a", "2")}
                                         << Entries{pair("a", "1"), pair("a", "2")};
        QTest::newRow("order kept") << Entries{pair("z", "1"), pair("a", "2"), pair("m", "3")}
                                    << Entries{pair("z", "1"), pair("a", "2"), pair("m", "3")};
    }
    void entries()
    {
        QFETCH(Entries, rows);
        QFETCH(Entries, expected);
        // Five rows are more than any data set needs, so the maximum plays no part here.
        xui::KeyValueEditor editor(5);
        editor.setEntries(rows);
        QCOMPARE(editor.entries(), expected);
    }

    // Every user change reports; code does not.
    void userEdits()
    {
        xui::KeyValueEditor editor(4);
        editor.setEntries({pair("a", "1")});
        QSignalSpy changed(&editor, &xui::KeyValueEditor::changed);
        // Setting a field's text from code stays silent, although the same field reports typing
        // further down.
        editor.keyField(0)->setText(QStringLiteral("by code"));
        QCOMPARE(changed.count(), 0);

        // Each keystroke reports once. The digits go behind the existing "1", which gives "123"
        // and two signals.
        QTest::keyClicks(editor.valueField(0)->lineEdit(), QStringLiteral("23"));
        QCOMPARE(changed.count(), 2);
        QTest::keyClick(editor.keyField(0)->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(editor.entries(), (Entries{pair("by cod", "123")}));

        // Adding a row reports a change even though entries() stays the same until the row has a
        // key.
        named<xui::Button>(&editor, "KeyValueEditorAdd")->click();
        QCOMPARE(changed.count(), 4);
        QCOMPARE(editor.rowCount(), 2);
        QVERIFY(editor.keyField(1)->text().isEmpty());
        QCOMPARE(editor.entries().size(), 1); // the new row has no key yet
        QTest::keyClicks(editor.keyField(1)->lineEdit(), QStringLiteral("rtsp-tcp"));
        QCOMPARE(editor.entries(), (Entries{pair("by cod", "123"), pair("rtsp-tcp", "")}));

        // Typing the key above has emitted more signals, so the removal is measured against the
        // count reached here.
        const int before = int(changed.count());
        QPointer<QWidget> row(editor.keyField(0)->parentWidget());
        editor.removeButton(0)->click();
        QCOMPARE(changed.count(), before + 1);
        QCOMPARE(editor.rowCount(), 1);
        QCOMPARE(editor.entries(), (Entries{pair("rtsp-tcp", "")}));
        // The row is hidden within the click but destroyed only with the deferred deletes, so the
        // row's widgets outlive the signal that removes them.
        QVERIFY(row->isHidden());
        flushDeletes();
        QVERIFY(!row);
    }

    // Typing 130 and 310 characters keeps the first 120 and 300; the surplus keystrokes are
    // refused by the fields.
    void lengthLimits()
    {
        xui::KeyValueEditor editor(2);
        named<xui::Button>(&editor, "KeyValueEditorAdd")->click();
        QTest::keyClicks(editor.keyField(0)->lineEdit(), QString(130, QLatin1Char('k')));
        QTest::keyClicks(editor.valueField(0)->lineEdit(), QString(310, QLatin1Char('v')));
        QCOMPARE(editor.entries(), (Entries{{QString(120, QLatin1Char('k')), QString(300, QLatin1Char('v'))}}));
    }

    void footerWidgets()
    {
        xui::KeyValueEditor editor(2);
        // A null widget is ignored; the layout count of three below would show an extra item.
        editor.addFooterWidget(nullptr);
        // The label starts without a parent. Adding it moves it into the footer, which then owns
        // it, so the test does not delete it.
        auto *extra = new QLabel(QStringLiteral("extra"));
        editor.addFooterWidget(extra);
        QWidget *footer = named<xui::Button>(&editor, "KeyValueEditorAdd")->parentWidget();
        QCOMPARE(extra->parentWidget(), footer);
        auto *layout = qobject_cast<QHBoxLayout *>(footer->layout());
        QCOMPARE(layout->count(), 3);
        QCOMPARE(layout->itemAt(0)->widget(), named<xui::Button>(&editor, "KeyValueEditorAdd"));
        QVERIFY(layout->itemAt(1)->spacerItem());
        QCOMPARE(layout->itemAt(2)->widget(), extra);
    }

    void followsLanguageAndTheme()
    {
        xui::KeyValueEditor editor(3);
        editor.setEntries({pair("a", "1"), pair("b", "2")});
        // The strings expected after the language change are the ones shown from the start.
        // Planting stale texts makes sure the checks pass only if the editor really sets its texts
        // again.
        named<xui::Button>(&editor, "KeyValueEditorAdd")->setText(QStringLiteral("stale"));
        editor.keyField(1)->setPlaceholderText(QStringLiteral("stale"));
        editor.removeButton(0)->setToolTip(QStringLiteral("stale"));
        i18n::setLanguage(QStringLiteral("en-US"));
        QCOMPARE(named<xui::Button>(&editor, "KeyValueEditorAdd")->text(), QStringLiteral("Add parameter"));
        QCOMPARE(editor.keyField(1)->lineEdit()->placeholderText(), QStringLiteral("key"));
        QCOMPARE(editor.removeButton(0)->toolTip(), QStringLiteral("Remove parameter"));

        for (const char *id : {"light", "dark"}) {
            theme::applyTheme(QString::fromLatin1(id));
            // The theme is fetched anew in each round, after the switch, so the colours compared
            // belong to the theme just applied.
            const theme::Theme *t = theme::current();
            // The icons are drawn in theme colours, so they must be redrawn on a switch: muted for
            // the remove buttons, primary for the add button.
            QVERIFY(nearColour(ink(editor.removeButton(0)->iconPixmap()), c(t->textMuted)));
            QVERIFY(nearColour(ink(named<xui::Button>(&editor, "KeyValueEditorAdd")->icon().pixmap(QSize(14, 14))),
                               c(t->textPrimary)));
        }
    }

    void onScreen()
    {
        QWidget page;
        page.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(24, 24, 24, 24);
        auto *editor = new xui::KeyValueEditor(4, &page);
        // The last pair is blank. It still gets a visible row, although entries() would leave it
        // out.
        editor->setEntries(
            {pair("network-caching", "1500"), pair("http-user-agent", "VLC/3.0.20 LibVLC/3.0.20"), pair("", "")});
        editor->addFooterWidget(new xui::Button(QStringLiteral("Reset"), xui::Button::Ghost, xui::Button::Small));
        layout->addWidget(editor);
        page.resize(560, page.sizeHint().height());
        // Both images are taken up front. The loop below switches the theme only so that
        // theme::current() supplies the colours each image is compared with.
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("editor"));
        for (bool dark : {false, true}) {
            theme::applyTheme(dark ? QStringLiteral("dark") : QStringLiteral("light"));
            const QImage &image = dark ? grabs.dark : grabs.light;
            // The inputs' background and the trash icons' colour.
            const QPoint inKey = editor->keyField(0)->lineEdit()->mapTo(&page, QPoint(4, 18));
            QVERIFY(nearColour(image.pixel(inKey), c(theme::current()->controlBg), 6));
            const QRect trash(editor->removeButton(0)->mapTo(&page, QPoint(0, 0)), QSize(36, 36));
            QVERIFY(testsupport::showsColour(image.copy(trash), c(theme::current()->textMuted), 30));
            // Key, value and trash line up on one row.
            const QRect key(editor->keyField(0)->lineEdit()->mapTo(&page, QPoint(0, 0)),
                            editor->keyField(0)->lineEdit()->size());
            // One pixel of tolerance is needed because QRect::center() works in whole pixels, so
            // heights that differ can round to neighbouring centres.
            QVERIFY(qAbs(key.center().y() - trash.center().y()) <= 1);
        }
    }
};

// The test class is declared in this source file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestKeyValueEditor)
#include "tst_keyvalueeditor.moc"
