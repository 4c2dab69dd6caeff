/*
 * Drives the settings dialog inside a layer window and checks what it shows for stored values,
 * what Apply, Cancel and the restore buttons do to the settings, and how it takes theme and
 * language switches, stacked layers and an unwritable file. Window and dialog are built anew for
 * each test or data row, but the test opens the dialog itself: stored values are read at opening,
 * so they have to be written first. Answers to the questions Apply raises are queued before the
 * click. The executable has a second role: started with a marker in its environment, it prints its
 * startup values and quits, which one test uses to compare two processes.
 */
#include <algorithm>
#include <limits>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>

#include "i18n/i18n.h"
#include "i18n/languagenotifier.h"
#include "pages/settings/settingsdialog.h"
#include "pages/settings/toastrecorder.h"
#include "player/engine/engineconfig.h"
#include "settings/generalgroup.h"
#include "settings/keys.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/layerwindow.h"
#include "support/markingtranslator.h"
#include "support/stylechangecounter.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/unwritablesettings.h"
#include "support/waitbounds.h"
#include "support/widgetpixels.h"
#include "theme/accent.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/colorschemepicker.h"
#include "xui/iconbutton.h"
#include "xui/keyvalueeditor.h"
#include "xui/layerhost.h"
#include "xui/screenshotbus.h"
#include "xui/section.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/toggleswitch.h"

using testsupport::LayerAnswers;
using xui::SettingsDialog;

namespace {

namespace general = settings::keys::general;

// Set only for the process that secondProcessReadsAppliedValues() starts. main() asks whether it
// is set and ignores its value.
constexpr char kChildVariable[] = "OMBRIX_SETTINGS_DIALOG_CHILD";

// What a stored key reads as: the general switches through their helper, which
// is what the window and the entry point use.
QString stored(const QString &key)
{
    QSettings settings;
    // General switches may stand under "general/" or "General/": for "general/close_to_tray" the
    // second spelling is 'G' plus the rest of the key. A key missing under both gives an empty
    // string, so a test can tell "never stored" from "stored as false".
    if (key.startsWith(QLatin1String("general/"))) {
        // Kept in a local variable so that the pointer handed to readGeneralBool() stays valid
        // during the call.
        const QByteArray name = key.toLatin1();
        if (!settings.contains(key) && !settings.contains(QLatin1Char('G') + key.mid(1)))
            return QString();
        return settings::readGeneralBool(settings, name.constData(), false) ? QStringLiteral("true")
                                                                            : QStringLiteral("false");
    }
    return settings.value(key).toString();
}

// Counts the show events a widget receives.
class ShowCounter : public QObject {
public:
    // The filter needs no removal: Qt drops it when the counter is destroyed.
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++m_count;
        // Returning false lets the event go on to the widget, so counting does not change what
        // happens.
        return false;
    }

private:
    int m_count = 0;
};

QString text(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The values a second process of the program reads at its start, one per line.
QStringList startupValues()
{
    // Called both in the test process after Apply and in the child process. The two lists are
    // compared entry by entry, so the order of the lines matters as well as their content.
    QSettings settings;
    const player::VlcParamList params = player::globalVlcParams();
    QStringList pairs;
    // A parameter without a value still gets its equals sign, so "no-osd" prints as "no-osd=".
    for (const player::VlcParam &param : params)
        pairs << param.key + QLatin1Char('=') + param.value;
    // Switches read through readGeneralBool() name a fallback for a missing key. Values taken
    // straight from QSettings have none and print as 0, false or an empty text.
    return {
        QStringLiteral("single_instance=%1")
            .arg(text(settings::readGeneralBool(settings, general::kSingleInstance, true))),
        QStringLiteral("close_to_tray=%1").arg(text(settings::readGeneralBool(settings, general::kCloseToTray, false))),
        QStringLiteral("confirm=%1").arg(text(settings::readGeneralBool(settings, general::kConfirmBeforeQuit, true))),
        QStringLiteral("screenshot=%1").arg(text(xui::ScreenshotBus::isEnabled())),
        QStringLiteral("ram=%1").arg(settings.value(QStringLiteral("cache/image_ram_mb")).toInt()),
        QStringLiteral("disk=%1").arg(settings.value(QStringLiteral("cache/image_disk_mb")).toInt()),
        QStringLiteral("theme=%1").arg(settings.value(QStringLiteral("ui/theme")).toString()),
        QStringLiteral("accent=%1").arg(settings.value(QStringLiteral("ui/color_scheme")).toString()),
        QStringLiteral("language=%1").arg(settings.value(QStringLiteral("ui/language")).toString()),
        QStringLiteral("engine=%1").arg(player::engineVersion()),
        QStringLiteral("cast=%1").arg(text(settings.value(QStringLiteral("player/cast_enabled")).toBool())),
        QStringLiteral("space=%1").arg(settings.value(QStringLiteral("render/color_space")).toString()),
        QStringLiteral("range=%1").arg(settings.value(QStringLiteral("render/color_range")).toString()),
        QStringLiteral("log=%1").arg(player::vlcLogLevel()),
        QStringLiteral("params=%1").arg(pairs.join(QLatin1Char(','))),
    };
}

// The characters of a label's text from left to right as the label shows them:
// on one line, in the direction the label takes from its text, without the
// invisible direction marks.
QString shownOrder(const QLabel *label)
{
    // Lays the text out again and sorts its characters by where their glyphs land. For the Arabic
    // "8-bit" the text starts with the digit, but in a right-to-left line the digit stands at the
    // right and the letters run towards the left, so the result ends with the 8.
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // Without wrapping the whole text fits in the single line created below, so positions can be
    // compared by x alone.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QPair<qreal, int>> placed;
    for (int i = 0; i < text.size(); ++i) {
        // Direction marks steer the layout but have no place of their own on screen. Kept in, they
        // would break up the runs the tests look for.
        if (text.at(i).category() == QChar::Other_Format)
            continue;
        // A character that yields no glyph of its own keeps this largest value and sorts to the
        // end instead of to the left edge.
        qreal x = std::numeric_limits<qreal>::max();
        for (const QGlyphRun &run : line.glyphRuns(i, 1)) {
            for (const QPointF &at : run.positions())
                x = std::min(x, at.x());
        }
        placed.append({x, i});
    }
    // The sort is stable, so characters at the same x stay in the order of the text.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const QPair<qreal, int> &a, const QPair<qreal, int> &b) { return a.first < b.first; });
    QString shown;
    for (const QPair<qreal, int> &p : placed)
        shown += text.at(p.second);
    return shown;
}

} // namespace

// Each test gets a fresh window and a dialog that is built but not yet open. The helpers find
// controls by object name, and open(), close() and reopen() take the dialog through the same
// showing and rejecting a user causes.
class TestSettingsDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    QWidget *m_window = nullptr;
    // A layer has no parent between showings: the test deletes it.
    QPointer<SettingsDialog> m_dialog;
    // Filled once in initTestCase() and shared by the whole run, so tests must leave the folders
    // in it as they are.
    QString m_engineRoot;
    // How often the dialog asked for a restart through its callback.
    int m_restarts = 0;
    // What the restart callback reports back: false means that no new instance could be started.
    bool m_restartStarts = false;

    // Gives null when no child has both the name and the type. applyStoresEachControl() relies on
    // that to tell a combo box from a switch.
    template <typename T>
    T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }
    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    xui::ToggleSwitch *toggle(const char *name) const { return child<xui::ToggleSwitch>(name); }
    xui::Button *applyButton() const { return child<xui::Button>("applyButton"); }
    QStringList comboData(QComboBox *box) const
    {
        QStringList data;
        for (int i = 0; i < box->count(); ++i)
            data << box->itemData(i).toString();
        return data;
    }
    // Compares item data as text, so a number such as 1024 is found as "1024". A value missing
    // from the box fails the test, but QVERIFY2 returns only from this helper.
    void choose(QComboBox *box, const QString &data) const
    {
        int index = 0;
        while (index < box->count() && box->itemData(index).toString() != data)
            ++index;
        QVERIFY2(index < box->count(), qPrintable(data));
        box->setCurrentIndex(index);
    }

    // Shows the dialog as the window would and waits for it.
    void open()
    {
        // Showing may finish through the event loop, so open() returns only once the dialog counts
        // as presented. Stored values are loaded at this point, so a test that wants them loaded
        // stores them first.
        m_dialog->setVisible(true);
        QTRY_VERIFY_WITH_TIMEOUT(LayerAnswers::isPresented(m_dialog), testsupport::workWaitMs());
    }
    void close()
    {
        // Rejecting is the Cancel path: edits not applied are dropped.
        m_dialog->reject();
        QTRY_VERIFY(!m_dialog->isVisible());
    }
    // Takes a full round of Cancel and opening, which makes the dialog load the stored values
    // again.
    void reopen()
    {
        close();
        open();
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Process-wide, and set once for the whole run, so that the tests need not wait out
        // animations.
        xui::setAnimationsInstant(true);
        // The engine folders the playback pane lists.
        m_engineRoot = m_env.path(QStringLiteral("engine"));
        // Empty folders are enough: the dialog's engine list is checked against their names, and
        // no engine is put into them.
        for (const char *version : {"vlc-2.2.8", "vlc-3.0.23", "vlc-4.0.0"})
            QVERIFY(QDir().mkpath(m_engineRoot + QLatin1Char('/') + QLatin1String(version)));
    }

    void init()
    {
        m_window = testsupport::showLayerWindow(QSize(1100, 800));
        QVERIFY(m_window);
        SettingsDialog::Options options;
        options.engineRoot = m_engineRoot;
        m_restarts = 0;
        // Replaces a real restart, which would end the test process. It counts the request and
        // reads m_restartStarts when called, so a test may still change that value after init().
        options.restart = [this] {
            ++m_restarts;
            return m_restartStarts;
        };
        m_restartStarts = false;
        // Left unopened on purpose, so that a test can write settings or switch the theme before
        // open() reads them.
        m_dialog = new SettingsDialog(m_window, options);
    }

    void cleanup()
    {
        // The dialog goes before its window, and data() is null if it has already been deleted,
        // which delete accepts.
        delete m_dialog.data();
        delete m_window;
        m_window = nullptr;
        // Language, theme and accent are state of the whole process, so they are put back here and
        // not left to the next test.
        i18n::setLanguage(QStringLiteral("en-US"));
        theme::applyTheme(QStringLiteral("light"));
        theme::applyScheme(theme::scheme::Id(0));
        // Pending events run before the settings are cleared, so anything they may still store is
        // wiped as well.
        testsupport::drainEvents();
        QSettings settings;
        // Leaves an empty settings file for the next test; opensWithDefaults() depends on that.
        settings.clear();
        settings.sync();
    }

    void firstOpeningRestylesNothing()
    {
        // Built ahead, the dialog waits on the window's layer host; opening it must not
        // style its few hundred controls again (tens of milliseconds, once the language
        // list has drawn all its flags anew).
        QVERIFY(m_dialog->parentWidget());
        QCOMPARE(m_dialog->parentWidget(), xui::LayerHost::hostFor(m_window));
        QVERIFY(m_dialog->isHidden());
        // Attached after the dialog was built, so that only style changes caused by opening are
        // counted.
        testsupport::StyleChangeCounter styleChanges(m_dialog);
        open();
        QCOMPARE(styleChanges.count(), 0);
    }

    void builtWithFivePanes()
    {
        QCOMPARE(m_dialog->objectName(), QStringLiteral("SettingsDialog"));
        QCOMPARE(m_dialog->width(), 760);
        QCOMPARE(m_dialog->minimumHeight(), 560);
        auto *nav = m_dialog->findChild<QListWidget *>();
        QStringList entries;
        // The entries carry a leading space as part of their text. Their order has to match the
        // order of the stack's pages, which are checked below by the title of the first section on
        // each page.
        for (int i = 0; i < nav->count(); ++i)
            entries << nav->item(i)->text();
        QCOMPARE(entries,
                 QStringList({QStringLiteral(" General"), QStringLiteral(" Appearance"), QStringLiteral(" Cache"),
                              QStringLiteral(" Playback"), QStringLiteral(" Parental control")}));
        QStringList sections;
        auto *stack = m_dialog->findChild<QStackedWidget *>();
        for (int pane = 0; pane < stack->count(); ++pane)
            sections << stack->widget(pane)->findChild<xui::Section *>()->title();
        QCOMPARE(sections, QStringList({QStringLiteral("Application"), QStringLiteral("Appearance"),
                                        QStringLiteral("Image Cache"), QStringLiteral("Playback engine"),
                                        QStringLiteral("Parental control")}));
        QVERIFY(applyButton()->isDefault());
        QVERIFY(!applyButton()->isEnabled());
        // StrongFocus leaves out the wheel, so a box cannot gain the focus from scrolling over it;
        // wheelOverAnUnfocusedBoxIsPassedOn() builds on that.
        for (QComboBox *box : m_dialog->findChildren<QComboBox *>()) {
            QCOMPARE(box->width(), 220);
            QCOMPARE(box->minimumHeight(), 36);
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        }
    }

    // The five panes have the rows 0 to 4, so -1 and 5 lie just outside on either side. Both
    // requests have to be ignored, leaving pane 3 open.
    void openPane_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expected");
        QTest::newRow("below the list") << -1 << 3;
        QTest::newRow("past the list") << 5 << 3;
        QTest::newRow("image cache") << 2 << 2;
        QTest::newRow("parental control") << 4 << 4;
    }
    void openPane()
    {
        QFETCH(int, row);
        QFETCH(int, expected);
        // Starts from pane 3 so that an ignored request can be told from one that falls back to
        // the first pane.
        m_dialog->openPane(3);
        m_dialog->openPane(row);
        // The dialog's own answer, the list's selection and the visible page have to agree.
        QCOMPARE(m_dialog->currentPane(), expected);
        QCOMPARE(m_dialog->findChild<QListWidget *>()->currentRow(), expected);
        QCOMPARE(m_dialog->findChild<QStackedWidget *>()->currentIndex(), expected);
    }

    void opensWithDefaults()
    {
        open();
        QVERIFY(toggle("singleInstanceToggle")->isChecked());
        QVERIFY(!toggle("closeToTrayToggle")->isChecked());
        QVERIFY(toggle("confirmQuitToggle")->isChecked());
        // The row of this switch is enabled because closing to the tray is off by default.
        QVERIFY(toggle("confirmQuitToggle")->parentWidget()->isEnabled());
        QVERIFY(!toggle("screenshotToggle")->isChecked());
        QVERIFY(!toggle("castToggle")->isChecked());
        QCOMPARE(combo("ramCombo")->currentText(), QStringLiteral("256 MB"));
        QCOMPARE(combo("diskCombo")->currentText(), QStringLiteral("2 GB"));
        QCOMPARE(combo("colorSpaceCombo")->currentData().toString(), QStringLiteral("709"));
        QCOMPARE(combo("colorRangeCombo")->currentData().toString(), QStringLiteral("limited"));
        QCOMPARE(combo("logLevelCombo")->currentText(), QStringLiteral("Errors and warnings"));
        // The newest folder is 4.0.0, yet the default is 3.0.23, the highest of the versions that
        // are offered.
        QCOMPARE(combo("engineCombo")->currentData().toString(), QStringLiteral("3.0.23"));
        QCOMPARE(combo("languageCombo")->currentData().toString(), QStringLiteral("en-US"));
        QCOMPARE(child<QLabel>("rendererValue")->text(), QStringLiteral("OpenGL"));
        QVERIFY(!applyButton()->isEnabled());
    }

    // Stored values, as another version or a hand edit may have left them, and what
    // the dialog shows for them.
    void loadsStoredValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ram") << "cache/image_ram_mb" << QVariant(1024) << "ramCombo"
                             << "1024";
        // 300 is not among the choices. The box then shows 128 and not the default of 256 that
        // applies when nothing is stored.
        QTest::newRow("ram set by hand") << "cache/image_ram_mb" << QVariant(300) << "ramCombo"
                                         << "128";
        QTest::newRow("disk set by hand") << "cache/image_disk_mb" << QVariant(7) << "diskCombo"
                                          << "512";
        QTest::newRow("colour space") << "render/color_space" << QVariant(QStringLiteral("2020")) << "colorSpaceCombo"
                                      << "2020";
        // An unknown name falls back to 709, the same choice as with nothing stored.
        QTest::newRow("unknown colour space")
            << "render/color_space" << QVariant(QStringLiteral("bt999")) << "colorSpaceCombo"
            << "709";
        QTest::newRow("colour range") << "render/color_range" << QVariant(QStringLiteral("full")) << "colorRangeCombo"
                                      << "full";
        QTest::newRow("log level") << "player/vlc_log_level" << QVariant(0) << "logLevelCombo"
                                   << "0";
        // 9 lies outside the known levels and is shown as 2, while the 0 of the row above is a
        // valid level and must not be mistaken for a missing value.
        QTest::newRow("log level out of range") << "player/vlc_log_level" << QVariant(9) << "logLevelCombo"
                                                << "2";
        QTest::newRow("engine") << "player/vlc_version" << QVariant(QStringLiteral("2.2.8")) << "engineCombo"
                                << "2.2.8";
        QTest::newRow("engine not installed")
            << "player/vlc_version" << QVariant(QStringLiteral("1.1.0")) << "engineCombo"
            << "3.0.23";
    }
    void loadsStoredValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        // Written before open(), which is when the dialog reads it. The temporary QSettings shares
        // its values with other instances for the same file in this process.
        QSettings().setValue(key, value);
        open();
        QCOMPARE(combo(control.toLatin1().constData())->currentData().toString(), shown);
        // Correcting a stored value while loading does not count as an edit, so Apply stays
        // disabled even in the rows where the shown value differs from the stored one.
        QVERIFY(!applyButton()->isEnabled());
    }

    void loadsGeneralSwitchesAsAnEarlierVersionStoredThem()
    {
        // The group as Qt reads back a file it wrote: "General".
        QSettings settings;
        // Written with the capital letter, while the dialog's keys use "general/". Both switches
        // are set against their defaults, so a value that was not found would show.
        settings.setValue(QStringLiteral("General/close_to_tray"), true);
        settings.setValue(QStringLiteral("General/single_instance"), false);
        settings.sync();
        open();
        QVERIFY(toggle("closeToTrayToggle")->isChecked());
        QVERIFY(!toggle("singleInstanceToggle")->isChecked());
        // Confirmation is pointless while closing hides the window.
        QVERIFY(!toggle("confirmQuitToggle")->parentWidget()->isEnabled());
        // Turning the tray option off has to free the confirmation row at once, without Apply. Its
        // switch then still shows the default of on, since nothing was stored for it.
        toggle("closeToTrayToggle")->setCheckedAnimated(false);
        QVERIFY(toggle("confirmQuitToggle")->parentWidget()->isEnabled());
        QVERIFY(toggle("confirmQuitToggle")->isChecked());
    }

    void themeAndLegacyEngineRequestOnLoad()
    {
        QSettings().setValue(QStringLiteral("player/use_vlc4"), true);
        theme::applyTheme(QStringLiteral("system"));
        open();
        QCOMPARE(combo("themeCombo")->currentData().toString(), QStringLiteral("system"));
        // "System" is expected as the last entry of the theme list.
        QCOMPARE(combo("themeCombo")->currentIndex(), combo("themeCombo")->count() - 1);
        // Written back at the opening, even when the user then cancels.
        close();
        QCOMPARE(stored(QStringLiteral("player/use_vlc4")), QStringLiteral("false"));
    }

    // Every control: a user change, Apply, and the key it lands in.
    void applyStoresEachControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // True for the engine and for casting, the two rows where Apply has to ask for a restart.
        QTest::addColumn<bool>("restart");
        // The switch rows ask for the opposite of the default, here false against true, so that
        // setting the control is a real change and enables Apply.
        QTest::newRow("single instance") << "singleInstanceToggle"
                                         << "false"
                                         << "general/single_instance"
                                         << "false" << false;
        QTest::newRow("close to tray") << "closeToTrayToggle"
                                       << "true"
                                       << "general/close_to_tray"
                                       << "true" << false;
        QTest::newRow("confirm before quit") << "confirmQuitToggle"
                                             << "false"
                                             << "general/confirm_before_quit"
                                             << "false" << false;
        QTest::newRow("screenshot button") << "screenshotToggle"
                                           << "true"
                                           << "ui/screenshot_button"
                                           << "true" << false;
        QTest::newRow("image RAM") << "ramCombo"
                                   << "128"
                                   << "cache/image_ram_mb"
                                   << "128" << false;
        QTest::newRow("image disk") << "diskCombo"
                                    << "512"
                                    << "cache/image_disk_mb"
                                    << "512" << false;
        QTest::newRow("theme") << "themeCombo"
                               << "dark"
                               << "ui/theme"
                               << "dark" << false;
        QTest::newRow("language") << "languageCombo"
                                  << "de-DE"
                                  << "ui/language"
                                  << "de-DE" << false;
        QTest::newRow("engine") << "engineCombo"
                                << "2.2.8"
                                << "player/vlc_version"
                                << "2.2.8" << true;
        QTest::newRow("casting") << "castToggle"
                                 << "true"
                                 << "player/cast_enabled"
                                 << "true" << true;
        QTest::newRow("colour space") << "colorSpaceCombo"
                                      << "601"
                                      << "render/color_space"
                                      << "601" << false;
        QTest::newRow("colour range") << "colorRangeCombo"
                                      << "full"
                                      << "render/color_range"
                                      << "full" << false;
        QTest::newRow("log level") << "logLevelCombo"
                                   << "3"
                                   << "player/vlc_log_level"
                                   << "3" << false;
    }
    void applyStoresEachControl()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, restart);
        open();
        const QByteArray name = control.toLatin1();
        // No combo box of that name means that the control is a switch.
        if (auto *box = combo(name.constData()))
            choose(box, value);
        else
            toggle(name.constData())->setCheckedAnimated(value == QLatin1String("true"));
        QVERIFY(applyButton()->isEnabled());

        {
            LayerAnswers answers;
            // An answer is queued only where a question is due. The count of presented layers
            // further down then proves both that it came and that the other rows asked nothing.
            if (restart)
                answers.next().click(QStringLiteral("Later"));
            QSignalSpy applied(m_dialog, &SettingsDialog::settingsApplied);
            applyButton()->click();
            QCOMPARE(applied.size(), 1);
            QCOMPARE(stored(key), expected);
            QCOMPARE(answers.presented(), restart ? 1 : 0);
            if (restart)
                QCOMPARE(answers.titles(), QStringList(QStringLiteral("Restart required")));
            // "Later" must store the value without calling the restart callback.
            QCOMPARE(m_restarts, 0);
            QVERIFY(!applyButton()->isEnabled());
            // Applying again asks nothing more.
            applyButton()->setEnabled(true);
            // Apply has just disabled its button, so the test enables it by hand to press it a
            // second time. The count of questions and the stored value must not change.
            applyButton()->click();
            QCOMPARE(answers.presented(), restart ? 1 : 0);
            QCOMPARE(stored(key), expected);
        }
        // The next opening shows the stored value.
        reopen();
        if (auto *box = combo(name.constData()))
            QCOMPARE(box->currentData().toString(), value);
        else
            QCOMPARE(toggle(name.constData())->isChecked(), value == QLatin1String("true"));
    }

    void accentAppliesOnlyOnApply()
    {
        open();
        // The accent picker is on pane 1, which has to be the open page for a real mouse click on
        // a swatch to make sense.
        m_dialog->openPane(1);
        auto *picker = m_dialog->findChild<xui::ColorSchemePicker *>();
        xui::ColorSchemePicker::Swatch *swatch = picker->swatches().value(3);
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(picker->value(), swatch->id());
        // The picker already holds the new accent while the running theme keeps the old one:
        // unlike a live preview, nothing outside the dialog changes before Apply.
        QCOMPARE(theme::currentScheme(), theme::scheme::Id(0));
        QVERIFY(applyButton()->isEnabled());
        applyButton()->click();
        QCOMPARE(theme::currentScheme(), swatch->id());
        QCOMPARE(stored(QStringLiteral("ui/color_scheme")), theme::scheme::key(swatch->id()));
    }

    // The restart case: what Apply stored, a second process of the program reads.
    void secondProcessReadsAppliedValues()
    {
        open();
        toggle("singleInstanceToggle")->setCheckedAnimated(false);
        toggle("closeToTrayToggle")->setCheckedAnimated(true);
        toggle("screenshotToggle")->setCheckedAnimated(true);
        choose(combo("ramCombo"), QStringLiteral("512"));
        choose(combo("diskCombo"), QStringLiteral("10240"));
        choose(combo("themeCombo"), QStringLiteral("dark"));
        choose(combo("languageCombo"), QStringLiteral("fr-FR"));
        choose(combo("engineCombo"), QStringLiteral("2.2.8"));
        choose(combo("colorSpaceCombo"), QStringLiteral("2020"));
        choose(combo("colorRangeCombo"), QStringLiteral("full"));
        choose(combo("logLevelCombo"), QStringLiteral("1"));
        auto *editor = child<xui::KeyValueEditor>("globalParamsEditor");
        // One parameter without a value and one with, so that both forms have to survive storing
        // and reading back.
        editor->setEntries(
            {{QStringLiteral("no-osd"), QString()}, {QStringLiteral("network-caching"), QStringLiteral("900")}});
        LayerAnswers answers;
        // Applying switches to French before the restart question shows.
        answers.next().clickTranslated("xui::SettingsDialog", "Later");
        applyButton()->click();
        QCOMPARE(answers.presented(), 1);
        // Taken after Apply in this process. It is what the new process has to report line for
        // line.
        const QStringList here = startupValues();

        QProcess second;
        // Starts from a copy of this process's environment, so the child differs only by the two
        // variables added here. The offscreen platform lets it run without a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(environment);
        // The test runs its own binary; the marker variable sends main() down the branch that
        // prints and quits.
        second.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(second.waitForFinished(testsupport::workWaitMs()));
        QCOMPARE(second.exitCode(), 0);
        // Each printed line ends with a line break, so splitting leaves an empty part at the end,
        // which has to be skipped for the lists to have equal length.
        const QStringList there =
            QString::fromUtf8(second.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(there, here);
        // Equal lists alone would also pass if both processes had missed the changes, so some of
        // the applied values are checked by name as well.
        QVERIFY(there.contains(QStringLiteral("single_instance=false")));
        QVERIFY(there.contains(QStringLiteral("close_to_tray=true")));
        QVERIFY(there.contains(QStringLiteral("theme=dark")));
        QVERIFY(there.contains(QStringLiteral("language=fr-FR")));
        QVERIFY(there.contains(QStringLiteral("engine=2.2.8")));
        QVERIFY(there.filter(QStringLiteral("params=no-osd=,network-caching=900")).size() == 1);
    }

    void cancelStoresNothing()
    {
        open();
        choose(combo("ramCombo"), QStringLiteral("1024"));
        toggle("closeToTrayToggle")->setCheckedAnimated(true);
        close();
        // Empty means that the key does not exist: Cancel must not even write the defaults.
        QVERIFY(stored(QStringLiteral("cache/image_ram_mb")).isEmpty());
        QVERIFY(stored(QStringLiteral("general/close_to_tray")).isEmpty());
        open();
        QCOMPARE(combo("ramCombo")->currentData().toInt(), 256);
        QVERIFY(!toggle("closeToTrayToggle")->isChecked());
        QVERIFY(!applyButton()->isEnabled());
    }

    void toggledBackStillApplies()
    {
        open();
        toggle("screenshotToggle")->setCheckedAnimated(true);
        toggle("screenshotToggle")->setCheckedAnimated(false);
        // Here a change undone by hand still leaves Apply enabled: the dialog goes by having been
        // touched, not by a comparison with the stored values.
        QVERIFY(applyButton()->isEnabled());
        // Created after the two flips, so the one signal counted below comes from Apply.
        QSignalSpy bus(xui::ScreenshotBus::instance(), &xui::ScreenshotBus::enabledChanged);
        applyButton()->click();
        QCOMPARE(bus.size(), 1);
        QCOMPARE(stored(QStringLiteral("ui/screenshot_button")), QStringLiteral("false"));
    }

    void enginesFromTheEngineFolder()
    {
        open();
        // Folders vlc-2.2.8, vlc-3.0.23 and vlc-4.0.0: no 4.x engine is offered.
        QCOMPARE(comboData(combo("engineCombo")), QStringList({QStringLiteral("3.0.23"), QStringLiteral("2.2.8")}));
        QCOMPARE(combo("engineCombo")->itemText(1), QStringLiteral("vlc-2.2.8"));
        // The row of the casting switch follows the engine chosen in the box, at once and without
        // Apply: disabled for 2.2.8, enabled again for 3.0.23.
        QWidget *castRow = toggle("castToggle")->parentWidget();
        QVERIFY(castRow->isEnabled());
        choose(combo("engineCombo"), QStringLiteral("2.2.8"));
        QVERIFY(!castRow->isEnabled());
        choose(combo("engineCombo"), QStringLiteral("3.0.23"));
        QVERIFY(castRow->isEnabled());
    }

    void globalParametersRestoreDefaults()
    {
        open();
        auto *editor = child<xui::KeyValueEditor>("globalParamsEditor");
        // With nothing stored the editor shows the stock list. It is kept here only for its
        // length, which the later steps compare with.
        const xui::KeyValueEditor::Entries stock = editor->entries();
        QVERIFY(!stock.isEmpty());
        auto *restore = child<xui::Button>("restoreEngineDefaultsButton");

        // On the stock list already: still a change, but nothing to restart for.
        restore->click();
        QVERIFY(applyButton()->isEnabled());
        {
            LayerAnswers answers;
            applyButton()->click();
            QCOMPARE(answers.presented(), 0);
        }

        // One row removed by the user, applied, then the stock list restored.
        editor->removeButton(0)->click();
        {
            LayerAnswers answers;
            answers.next().click(QStringLiteral("Later"));
            applyButton()->click();
            QCOMPARE(answers.presented(), 1);
        }
        // The engine's own view of the parameters is asked, not the editor, so the removed row has
        // to be missing from what playback would use.
        QCOMPARE(player::globalVlcParams().size(), stock.size() - 1);
        restore->click();
        // Restoring and then cancelling must leave the shortened list in force: the button fills
        // the editor, and only Apply stores.
        close();
        QCOMPARE(player::globalVlcParams().size(), stock.size() - 1);
        open();
        restore->click();
        {
            LayerAnswers answers;
            answers.next().click(QStringLiteral("Later"));
            applyButton()->click();
            // This time restoring changes the applied list, by the one row removed before, so the
            // restart question is due, unlike after the first restore.
            QCOMPARE(answers.presented(), 1);
        }
        QCOMPARE(player::globalVlcParams().size(), stock.size());
    }

    // "Restart now" when no new instance could be started: the values stay stored,
    // the dialog stays open and says what to do. (A started instance ends this
    // process, which a test cannot wait out.)
    void restartNowThatCannotStart()
    {
        const bool starts = false;
        m_restartStarts = starts;
        open();
        // Attached before Apply so that the warning raised after the failed restart is recorded.
        ToastRecorder toasts(m_dialog);
        toggle("castToggle")->setCheckedAnimated(true);
        LayerAnswers answers;
        answers.next().click(QStringLiteral("Restart now"));
        applyButton()->click();
        QCOMPARE(m_restarts, 1);
        QCOMPARE(stored(QStringLiteral("player/cast_enabled")), QStringLiteral("true"));
        // The application-wide mark for a restart under way must not stay set once the restart has
        // failed.
        QVERIFY(!qApp->property("ombrix/restarting").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Warning),
                                  QStringList(QStringLiteral("Please close and reopen the app manually.")),
                                  testsupport::workWaitMs());
        QVERIFY(LayerAnswers::isPresented(m_dialog));
    }

    // A wheel over a box without the focus leaves its value alone and goes back
    // unaccepted, so that Qt hands it on to the pane's scroll area; once the box
    // has the focus, the wheel changes its value.
    void wheelOverAnUnfocusedBoxIsPassedOn()
    {
        open();
        m_dialog->openPane(3);
        QComboBox *box = combo("logLevelCombo");
        const int before = box->currentIndex();
        const auto wheel = [box] {
            // A turn of -120 is one notch of a usual wheel, towards the user. The event is sent
            // straight to the box, and its accepted flag tells whether the box kept it.
            QWheelEvent event(QPointF(10, 10), box->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &event);
            return event.isAccepted();
        };
        QVERIFY(!box->hasFocus());
        QVERIFY(!wheel());
        QCOMPARE(box->currentIndex(), before);
        // No value changed, so Apply must not become available either.
        QVERIFY(!applyButton()->isEnabled());
        box->setFocus();
        // The window system may grant the focus later, so the test waits for it before turning the
        // wheel again.
        QTRY_VERIFY(box->hasFocus());
        wheel();
        QVERIFY(box->currentIndex() != before);
        QVERIFY(applyButton()->isEnabled());
    }

    // Apply retranslates only when the language changed: the switch reloads every
    // registered widget, and with it the edits not applied yet.
    void applyWithTheSameLanguageRetranslatesNothing()
    {
        open();
        QSignalSpy switched(i18n::LanguageNotifier::instance(), &i18n::LanguageNotifier::languageChanged);
        choose(combo("ramCombo"), QStringLiteral("512"));
        applyButton()->click();
        // Only the image memory was changed, so no language signal may have been sent.
        QCOMPARE(switched.size(), 0);
        choose(combo("languageCombo"), QStringLiteral("it-IT"));
        applyButton()->click();
        // Exactly one signal for one change. The dialog itself is reloaded by it, and afterwards
        // has to show the new language with nothing left to apply.
        QCOMPARE(switched.size(), 1);
        QCOMPARE(i18n::currentLanguage(), QStringLiteral("it-IT"));
        QCOMPARE(combo("languageCombo")->currentData().toString(), QStringLiteral("it-IT"));
        QVERIFY(!applyButton()->isEnabled());
    }

    void languageSwitchRetranslatesEveryText()
    {
        open();
        // An edit left unapplied, to show further down that new texts do not reset the choice: the
        // item data is still "dark" while its text has turned into "[Dark]".
        choose(combo("themeCombo"), QStringLiteral("dark"));
        testsupport::MarkingTranslator translator{"xui::SettingsDialog", "SettingsDialog"};
        translator.install();
        auto *nav = m_dialog->findChild<QListWidget *>();
        QCOMPARE(nav->item(4)->text(), QStringLiteral(" [Parental control]"));
        QCOMPARE(m_dialog->findChild<QStackedWidget *>()->widget(2)->findChild<xui::Section *>()->title(),
                 QStringLiteral("[Image Cache]"));
        // Every row title and description (plain labels in a row; the values are xui::Text).
        QStringList untranslated;
        int rowTexts = 0;
        for (QLabel *label : m_dialog->findChildren<QLabel *>()) {
            // Value texts such as the renderer's name are of this type and are not meant to be
            // translated, so they are left out of the count.
            if (qobject_cast<xui::Text *>(label))
                continue;
            // Climbs the parents until it meets a settings row. A label that reaches the top
            // without one, such as a heading, is skipped.
            QWidget *ancestor = label->parentWidget();
            while (ancestor && ancestor->objectName() != QLatin1String("SettingsRow"))
                ancestor = ancestor->parentWidget();
            if (!ancestor)
                continue;
            ++rowTexts;
            if (!label->text().startsWith(QLatin1Char('[')))
                untranslated << label->text();
        }
        // Keeps the check below from passing on an empty search, for instance if the rows were
        // given another object name.
        QVERIFY(rowTexts > 30);
        // The untranslated texts are collected first and reported together, so one run names them
        // all.
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
        QCOMPARE(child<QLabel>("rendererValue")->text(), QStringLiteral("OpenGL"));
        QCOMPARE(combo("themeCombo")->currentData().toString(), QStringLiteral("dark"));
        QCOMPARE(combo("themeCombo")->currentText(), QStringLiteral("[Dark]"));
        QCOMPARE(combo("ramCombo")->currentText(), QStringLiteral("256 MB"));
    }

    void unavailableLanguageCannotBeChosen()
    {
        open();
        // QComboBox has no call to disable a single entry, so the state is read from the items of
        // its standard model.
        auto *model = qobject_cast<QStandardItemModel *>(combo("languageCombo")->model());
        const QList<i18n::Language> languages = i18n::availableLanguages();
        QCOMPARE(combo("languageCombo")->count(), languages.size());
        // Relies on the box listing the languages in the order of availableLanguages(), one entry
        // for each.
        for (int i = 0; i < languages.size(); ++i)
            QCOMPARE(model->item(i)->isEnabled(), languages.at(i).available);
    }

    void restoreAppearanceDefaults_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("then Apply") << true;
        QTest::newRow("then Cancel") << false;
    }
    void restoreAppearanceDefaults()
    {
        QFETCH(bool, apply);
        {
            // The block ends the QSettings object, and so hands its values over, before the dialog
            // is opened.
            QSettings settings;
            settings.setValue(QStringLiteral("window/geometry"), QByteArray("saved"));
            settings.setValue(QStringLiteral("window/maximized"), true);
        }
        theme::setTheme(QStringLiteral("dark"));
        theme::setScheme(theme::scheme::Id(2));
        i18n::setLanguage(QStringLiteral("de-DE"));
        open();
        QSignalSpy reset(m_dialog, &SettingsDialog::windowGeometryResetRequested);
        child<xui::Button>("restoreAppearanceDefaultsButton")->click();
        // The button moves the controls to their defaults while the running theme is still the
        // dark one: it prepares an Apply and changes nothing itself.
        QCOMPARE(combo("themeCombo")->currentData().toString(), QStringLiteral("system"));
        QCOMPARE(m_dialog->findChild<xui::ColorSchemePicker *>()->value(), theme::scheme::Id(0));
        QCOMPARE(theme::currentThemeId(), QStringLiteral("dark"));
        QVERIFY(applyButton()->isEnabled());
        // Cancel has to drop the request to reset the window as well. The dialog is opened again
        // and Apply is enabled by hand and pressed: if the request had outlived the closing, the
        // geometry would go now.
        if (!apply) {
            reopen();
            applyButton()->setEnabled(true);
        }
        applyButton()->click();
        // With Apply the reset is requested once and both window keys disappear; after Cancel
        // there is no request and both keys stay.
        QCOMPARE(reset.size(), apply ? 1 : 0);
        QCOMPARE(stored(QStringLiteral("window/geometry")).isEmpty(), apply);
        QCOMPARE(QSettings().contains(QStringLiteral("window/maximized")), !apply);
        QCOMPARE(theme::currentThemeId(), apply ? QStringLiteral("system") : QStringLiteral("dark"));
        // The language is not part of the restored defaults and stays German in both rows.
        QCOMPARE(i18n::currentLanguage(), QStringLiteral("de-DE"));
    }

    // Unapplied edits stay while the dialog is open, whatever hides and shows it
    // meanwhile: a layer stacked over it and closed again, or the window minimised
    // and restored. Only opening it again loads the stored values.
    void editsStayWhileOpen_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("a prompt cancelled") << QStringLiteral("cancel");
        QTest::newRow("a wrong password") << QStringLiteral("wrong");
        QTest::newRow("minimised and restored") << QStringLiteral("minimise");
    }
    void editsStayWhileOpen()
    {
        QFETCH(QString, meanwhile);
        // A password has to exist for the Remove button to bring up its prompt, which the first
        // two rows need.
        QVERIFY(prefs::setParentalPassword(QStringLiteral("pw")));
        open();
        choose(combo("ramCombo"), QStringLiteral("1024"));
        toggle("singleInstanceToggle")->setChecked(false);
        QVERIFY(applyButton()->isEnabled());

        if (meanwhile == QLatin1String("minimise")) {
            // Restoring the window sends the dialog a show event of its own.
            ShowCounter shows(m_dialog);
            m_window->setWindowState(Qt::WindowMinimized);
            m_window->setWindowState(Qt::WindowNoState);
            // Waiting for a show event makes sure that the window really went through the
            // minimising; otherwise the edits would trivially still be there.
            QTRY_VERIFY(shows.count() > 0);
            QVERIFY(m_dialog->isVisible());
        } else {
            LayerAnswers answers;
            if (meanwhile == QLatin1String("cancel")) {
                answers.next().click(QStringLiteral("Cancel"));
            } else {
                // The wrong password leads to a second layer after the prompt, which accept()
                // answers. That is why two presented layers are expected here and one when
                // cancelling.
                answers.next().type(QStringLiteral("nope")).click(QStringLiteral("Remove"));
                answers.accept();
            }
            m_dialog->openPane(4);
            child<xui::Button>("parentalRemoveButton")->click();
            QCOMPARE(answers.presented(), meanwhile == QLatin1String("cancel") ? 1 : 2);
            // The dialog comes back once the layers above it have closed, which may take a turn of
            // the event loop.
            QTRY_VERIFY(m_dialog->isVisible());
        }
        QCOMPARE(combo("ramCombo")->currentData().toString(), QStringLiteral("1024"));
        QVERIFY(!toggle("singleInstanceToggle")->isChecked());
        QVERIFY(applyButton()->isEnabled());

        // Closed and opened again, it shows what is stored.
        reopen();
        // 256 is the default: the edit to 1024 was never applied.
        QCOMPARE(combo("ramCombo")->currentData().toString(), QStringLiteral("256"));
        QVERIFY(toggle("singleInstanceToggle")->isChecked());
        QVERIFY(!applyButton()->isEnabled());
    }

    // Apply with a settings file that cannot be written says so, and the edits
    // stay pending so that Apply can store them once it can be written.
    void applyToAFileThatCannotBeWritten()
    {
        open();
        choose(combo("ramCombo"), QStringLiteral("1024"));
        choose(combo("colorSpaceCombo"), QStringLiteral("2020"));
        ToastRecorder toasts(m_dialog);
        // Opened as a plain file further down, because QSettings could answer with values that it
        // holds in memory but has not written.
        QFile file(QSettings().fileName());
        {
            testsupport::UnwritableSettings unwritable;
            LayerAnswers answers; // no restart question for what was not stored
            applyButton()->click();
            QCOMPARE(answers.presented(), 0);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Neither of the two edits may have reached the disk, so a failed Apply does not leave
            // some of its values behind.
            const QByteArray onDisk = file.readAll();
            QVERIFY(!onDisk.contains("image_ram_mb=1024"));
            QVERIFY(!onDisk.contains("color_space=2020"));
            file.close();
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            toasts.shown(xui::Toast::Error),
            QStringList(QStringLiteral("Could not save the settings: the settings file cannot be written.")),
            testsupport::workWaitMs());
        QVERIFY(toasts.shown(xui::Toast::Success).isEmpty());
        // Apply still being enabled is what lets the user try again, and the box has to keep the
        // chosen value for that.
        QVERIFY(applyButton()->isEnabled());
        QCOMPARE(combo("ramCombo")->currentData().toString(), QStringLiteral("1024"));
        testsupport::saveGrabs(m_window, QStringLiteral("settings-apply-failed"));

        // Once the file can be written, Apply stores everything.
        applyButton()->click();
        QVERIFY(!applyButton()->isEnabled());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // This local name hides the helper function of the same name for the rest of the test.
        const QByteArray stored = file.readAll();
        QVERIFY(stored.contains("image_ram_mb=1024"));
        QVERIFY(stored.contains("color_space=2020"));
        // The count is still the one error of the first attempt.
        QCOMPARE(toasts.shown(xui::Toast::Error).size(), 1);
    }

    // An Apply whose choices are all as stored (edited and edited back) leaves the
    // file alone: no rewrite on the window's thread, and nothing to fail on a file
    // that cannot be written.
    void applyWithNothingChangedWritesNothing()
    {
        open();
        // Stores 1024 first, so that the edits below can return to a value that is really in the
        // file.
        choose(combo("ramCombo"), QStringLiteral("1024"));
        applyButton()->click();
        QVERIFY(!applyButton()->isEnabled());

        // Each switch goes to its opposite and back. That marks the dialog as touched, as the
        // enabled Apply button shows, while the values end where they began.
        for (const char *name : {"closeToTrayToggle", "confirmQuitToggle", "singleInstanceToggle"}) {
            const bool was = toggle(name)->isChecked();
            toggle(name)->setCheckedAnimated(!was);
            toggle(name)->setCheckedAnimated(was);
        }
        choose(combo("ramCombo"), QStringLiteral("512"));
        choose(combo("ramCombo"), QStringLiteral("1024"));
        QVERIFY(applyButton()->isEnabled());
        ToastRecorder toasts(m_dialog);
        // The counter may already stand above zero from earlier tests, so only its change is
        // compared.
        const int failedBefore = settings::failedWrites();
        {
            testsupport::UnwritableSettings unwritable;
            applyButton()->click();
        }
        // With the file unwritable an attempt to write would count as a failure. An unchanged
        // counter and no error toast therefore show that Apply skipped the write.
        QCOMPARE(settings::failedWrites(), failedBefore);
        QVERIFY(toasts.shown(xui::Toast::Error).isEmpty());
        // Apply still finishes its work: the edits count as settled and the button is disabled.
        QVERIFY(!applyButton()->isEnabled());
        QCOMPARE(stored(QStringLiteral("cache/image_ram_mb")), QStringLiteral("1024"));
    }

    // The Playback pane's technical texts mix Latin names and digits with the
    // language's words; each number stays beside its word and each Latin token
    // whole, however the language writes ("8 بت" is "8-bit" in Arabic).
    void technicalTextsReadInOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label"); // a part of the label's text
        QTest::addColumn<QString>("shown"); // a run of its characters as shown, left to right
        QTest::newRow("colour format, Arabic") << "ar-SA"
                                               << "NV12" << QStringLiteral("تب 8");
        QTest::newRow("colour format, English") << "en-US"
                                                << "NV12"
                                                << "NV12 (8-bit, 4:2:0)";
        // The Latin token has to keep its leading dashes in front: in right-to-left text they
        // could otherwise be moved to its other end.
        QTest::newRow("engine parameters, Arabic") << "ar-SA"
                                                   << "key=value"
                                                   << "--key=value";
    }
    void technicalTextsReadInOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        // Set before opening, so the dialog comes up in that language.
        i18n::setLanguage(language);
        open();
        m_dialog->openPane(3);
        const QLabel *found = nullptr;
        for (const QLabel *candidate : m_dialog->findChildren<QLabel *>()) {
            // The visibility test leaves out matching labels on pages that are not open; of
            // several visible ones, the last is taken.
            if (candidate->text().contains(label) && candidate->isVisible())
                found = candidate;
        }
        QVERIFY(found);
        const QString order = shownOrder(found);
        QVERIFY2(order.contains(shown), qPrintable(order));
        // Only this row writes a picture, so the other two do not overwrite it.
        if (qstrcmp(QTest::currentDataTag(), "colour format, Arabic") == 0)
            testsupport::saveGrabs(m_dialog, QStringLiteral("playback-ar-SA"));
    }

    // Apply switches the theme while the other panes are hidden: a pane opened
    // afterwards is in the new theme's colours from its first paint, its
    // titles and its boxes alike.
    void panesOpenedAfterApplyShowTheNewTheme_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("light to dark") << "light"
                                       << "dark";
        QTest::newRow("dark to latte") << "dark"
                                       << "latte";
    }
    void panesOpenedAfterApplyShowTheNewTheme()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        theme::applyTheme(from);
        // Kept from before the switch, so that labels still wearing the old text colour can be
        // found afterwards.
        const QLatin1String before(theme::current()->textPrimary);
        open();
        m_dialog->openPane(1);
        choose(combo("themeCombo"), to);
        applyButton()->click();
        QCOMPARE(theme::currentThemeId(), to);
        // This pane was hidden while Apply switched the theme, which is the case at stake.
        m_dialog->openPane(2);
        QComboBox *box = combo("ramCombo");
        QVERIFY(box->isVisible());
        // Lets queued style and layout work finish before the picture is taken.
        testsupport::drainEvents();
        const QImage shown = m_dialog->grab().toImage();
        QVERIFY(shown.save(testsupport::grabOutputDir() + QStringLiteral("/cache-after-apply-%1.png").arg(to)));
        const theme::Theme *t = theme::current();
        // Inside the box's border, above its text.
        const QPoint inBox = box->mapTo(m_dialog, QPoint(box->width() / 2, 3));
        // Two checks of the same thing: the painted pixel and the style sheet. A sheet that was
        // set but not painted yet would pass the second check alone.
        QVERIFY(testsupport::nearColour(shown.pixelColor(inBox), testsupport::c(t->controlBg)));
        QVERIFY(box->styleSheet().contains(QLatin1String(t->controlBg)));
        // The rows' titles in the new theme's text colour, none in the old.
        int titles = 0;
        for (QLabel *label : m_dialog->findChildren<QLabel *>()) {
            const QString sheet = label->styleSheet();
            // Narrows the labels to visible ones that set their own colour in this form. Others
            // take their colour from elsewhere and say nothing here.
            if (!label->isVisible() || !sheet.startsWith(QLatin1String("QLabel { color: ")))
                continue;
            QVERIFY2(!sheet.contains(before, Qt::CaseInsensitive), qPrintable(label->text()));
            titles += sheet.contains(QLatin1String(t->textPrimary)) ? 1 : 0;
        }
        // At least one title has to be in the new colour; otherwise the loop could pass by having
        // skipped every label.
        QVERIFY(titles > 0);
    }

    void grabs()
    {
        prefs::setParentalPassword(QStringLiteral("1234"));
        open();
        // Each pane: its texts whole and apart, its entry of the list on the
        // accent's tint.
        const auto readable = [this](int pane, const QString &name) {
            const testsupport::Grabs grabs = testsupport::saveGrabs(m_dialog, name);
            auto *nav = child<QListWidget>("SettingsNav");
            const QRect item = nav->visualRect(nav->model()->index(pane, 0));
            // Four pixels in from the left edge, at half height, the point lies on the entry's
            // background. It is mapped to the dialog because the pictures are taken of the whole
            // dialog and not of the list.
            const QPoint at = nav->viewport()->mapTo(m_dialog, QPoint(item.left() + 4, item.center().y()));
            return testsupport::textsReadable(m_dialog) && testsupport::grabsShowAt(grabs, at, [] {
                       const theme::Theme *t = theme::current();
                       // The accent's subtle tint is laid over the sidebar's colour, so the
                       // expected pixel is the mix of both and has to be computed for the theme in
                       // force at each picture.
                       return testsupport::over(testsupport::c(t->sidebarBg),
                                                testsupport::c(t->accent(theme::currentScheme()).subtle));
                   });
        };
        // In the order of the panes, since the index picks the pane as well as the name of its
        // picture.
        const char *names[] = {"general", "appearance", "cache", "playback", "parental"};
        for (int pane = 0; pane < 5; ++pane) {
            m_dialog->openPane(pane);
            QVERIFY2(readable(pane, QLatin1String(names[pane])), names[pane]);
        }
        // The loop ended on pane 4, so the parental page is open and the button can bring up the
        // password editor.
        child<xui::Button>("parentalPasswordButton")->click();
        QVERIFY(child<QWidget>("parentalEditor")->isVisible());
        QVERIFY(readable(4, QStringLiteral("parental-editor")));
    }
};

// Written out instead of QTEST_MAIN, because the child role has to be decided before a test object
// exists.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The program's next start on the same profile: what it reads.
        QApplication app(argc, argv);
        // QSettings derives its storage place from these two names, so they have to be set before
        // startupValues() creates one.
        QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
        QStandardPaths::setTestModeEnabled(true);
        // Standard output carries only these lines, as the parent process compares all of it.
        for (const QString &line : startupValues())
            fprintf(stdout, "%s\n", qPrintable(line));
        return 0;
    }
    QApplication app(argc, argv);
    // Created after the application object and destroyed before it, as QWidget code needs a living
    // QApplication.
    TestSettingsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsdialog.moc"
