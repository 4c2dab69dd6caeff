/*
 * Runs the first-start dialog against the real theme, language and settings code, and checks both
 * what it shows and what it applies. Each test gets a fresh host window from init(), builds the
 * dialog on the stack as its child, and drives it through its combo boxes, accent picker and
 * buttons. Signal spies count what was applied, while QSettings shows what was stored. Language,
 * theme, accent and settings are shared by the whole process, so cleanup() resets them between
 * tests. Tests that call the blocking exec() script their answers beforehand.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "app/welcomedialog.h"
#include "i18n/i18n.h"
#include "i18n/languagenotifier.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/markingtranslator.h"
#include "support/layerwindow.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/colorschemepicker.h"
#include "xui/dialogheader.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/layerhost.h"
#include "xui/text.h"

using testsupport::LayerAnswers;
using xui::WelcomeDialog;

namespace {

// The language box comes first, the theme box second.
xui::GappedComboBox *box(WelcomeDialog *dialog, int index)
{
    // The index relies on the order in which the dialog's combo boxes appear in its widget tree.
    // value() gives null for an index past the end, where at() would assert.
    return dialog->findChildren<xui::GappedComboBox *>().value(index);
}
xui::GappedComboBox *languageBox(WelcomeDialog *dialog)
{
    return box(dialog, 0);
}
xui::GappedComboBox *themeBox(WelcomeDialog *dialog)
{
    return box(dialog, 1);
}

xui::ColorSchemePicker *picker(WelcomeDialog *dialog)
{
    return dialog->findChild<xui::ColorSchemePicker *>();
}

// Matches the visible text, so callers must pass it in the language the dialog currently shows.
// The first match wins, and null means that no button carries the text.
xui::Button *button(WelcomeDialog *dialog, const QString &text)
{
    const QList<xui::Button *> all = dialog->findChildren<xui::Button *>();
    for (xui::Button *candidate : all) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Opens the store anew on each call, so it sees what the application has written by then. A
// missing key comes back as an empty string.
QString setting(const char *key)
{
    return QSettings().value(QLatin1String(key)).toString();
}

// Counts what the dialog applies: language switches, theme switches, accent switches.
struct Applied {
    // The spies count from their construction onwards. Create an Applied after the setup steps
    // whose signals must not be counted, and before the action under test.
    QSignalSpy language{i18n::LanguageNotifier::instance(), &i18n::LanguageNotifier::languageChanged};
    QSignalSpy theme{theme::notifier(), &theme::ThemeNotifier::modeChanged};
    QSignalSpy scheme{theme::notifier(), &theme::ThemeNotifier::schemeChanged};
};

} // namespace

class TestWelcomeDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Parent of every dialog in these tests. The dialogs live on the stack and are destroyed when
    // the test function returns, before cleanup() deletes this window, so nothing is deleted
    // twice.
    QWidget *m_window = nullptr;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        m_window = testsupport::showLayerWindow(QSize(1000, 760));
        QVERIFY(m_window);
    }

    void cleanup()
    {
        // The window goes first, so no widget in it is left to react to the resets that follow.
        delete m_window;
        m_window = nullptr;
        i18n::setLanguage(QStringLiteral("en-US"));
        theme::applyTheme(QStringLiteral("light"));
        theme::applyScheme(theme::scheme::Id(0));
        testsupport::drainEvents();
        // Comes after the resets and the drained events, so whatever they store is wiped too.
        // remove() with a group name drops all keys below it, such as ui/theme or
        // app/onboarding_done; later tests rely on finding those keys absent.
        QSettings settings;
        settings.remove(QStringLiteral("ui"));
        settings.remove(QStringLiteral("app"));
    }

    void builtAsADialog()
    {
        WelcomeDialog dialog(m_window);
        QCOMPARE(dialog.objectName(), QStringLiteral("WelcomeDialog"));
        QCOMPARE(dialog.minimumWidth(), 460);
        QCOMPARE(dialog.maximumWidth(), 520);
        auto *header = dialog.findChild<xui::DialogHeader *>();
        QCOMPARE(header->title(), QStringLiteral("Welcome to Ombrix Player"));
        QCOMPARE(header->iconPath(), QStringLiteral(":/icons/palette.svg"));
        QVERIFY(header->closeButton()->isHidden());
        QCOMPARE(dialog.findChildren<xui::GappedComboBox *>().size(), 2);
        for (xui::GappedComboBox *combo : dialog.findChildren<xui::GappedComboBox *>()) {
            QCOMPARE(combo->width(), 220);
            QCOMPARE(combo->minimumHeight(), 36);
            QCOMPARE(combo->iconSize(), QSize(14, 14));
            QCOMPARE(combo->popupGap(), 6);
            QCOMPARE(combo->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(combo->styleSheet(), theme::comboBoxStyleSheet());
        }
        QVERIFY(picker(&dialog));
        QVERIFY(dialog.findChild<xui::Text *>()->wordWrap());
        xui::Button *reset = button(&dialog, QStringLiteral("Reset to defaults"));
        xui::Button *next = button(&dialog, QStringLiteral("Continue"));
        QCOMPARE(reset->variant(), xui::Button::Ghost);
        QCOMPARE(reset->buttonSize(), xui::Button::Small);
        QCOMPARE(next->variant(), xui::Button::Primary);
        QCOMPARE(next->buttonSize(), xui::Button::Small);
        QVERIFY(next->isDefault());
        QVERIFY(!reset->isDefault());
        // Collects only the texts with the BodyStrong role, which fixes the number and order of
        // the section labels while leaving other texts out.
        QStringList labels;
        for (xui::Text *text : dialog.findChildren<xui::Text *>()) {
            if (text->role() == xui::Text::BodyStrong)
                labels << text->text();
        }
        QCOMPARE(labels,
                 QStringList({QStringLiteral("Language"), QStringLiteral("Theme"), QStringLiteral("Accent color")}));
    }

    void filled()
    {
        WelcomeDialog dialog(m_window);
        const QList<i18n::Language> languages = i18n::availableLanguages();
        QCOMPARE(languageBox(&dialog)->count(), languages.size());
        for (int i = 0; i < languages.size(); ++i) {
            QCOMPARE(languageBox(&dialog)->itemText(i), languages.at(i).englishName);
            QCOMPARE(languageBox(&dialog)->itemData(i).toString(), languages.at(i).code);
            QCOMPARE(languageBox(&dialog)->itemData(i, xui::GappedComboBox::ImageIconRole).toString(),
                     languages.at(i).flagIcon);
        }
        QCOMPARE(languageBox(&dialog)->itemData(0).toString(), QStringLiteral("en-US"));

        xui::GappedComboBox *themes = themeBox(&dialog);
        // One entry more than there are themes, because "System" follows them. With two themes the
        // box holds three entries, and "System" sits at index 2.
        QCOMPARE(themes->count(), theme::themeCount() + 1);
        for (int i = 0; i < theme::themeCount(); ++i) {
            QCOMPARE(themes->itemData(i).toString(), QString::fromLatin1(theme::themeAt(i)->id));
            QCOMPARE(themes->itemText(i), QString::fromLatin1(theme::themeAt(i)->name));
            QCOMPARE(themes->itemData(i, xui::GappedComboBox::SvgIconRole).toString(),
                     QString::fromLatin1(theme::themeAt(i)->icon));
        }
        QCOMPARE(themes->itemText(themes->count() - 1), QStringLiteral("System"));
        QCOMPARE(themes->itemData(themes->count() - 1).toString(), QStringLiteral("system"));
        QCOMPARE(themes->itemData(themes->count() - 1, xui::GappedComboBox::SvgIconRole).toString(),
                 QStringLiteral(":/icons/monitor.svg"));
    }

    void constructionAppliesNothing_data()
    {
        QTest::addColumn<QString>("themeId");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("selected");
        QTest::newRow("dark, blue") << QStringLiteral("dark") << 3 << QStringLiteral("dark");
        QTest::newRow("following the desktop") << QStringLiteral("system") << 0 << QStringLiteral("system");
        // An unknown theme id has to show up as "system" in the box, while the accent is still
        // taken over unchanged.
        QTest::newRow("unknown id") << QStringLiteral("no-such-theme") << 10 << QStringLiteral("system");
    }
    // Sets theme and accent before the dialog exists, then demands that the constructor takes them
    // over into its controls without applying or storing anything. A combo box filled with its
    // signals connected would show up here as an extra count.
    void constructionAppliesNothing()
    {
        QFETCH(QString, themeId);
        QFETCH(int, scheme);
        QFETCH(QString, selected);
        theme::applyTheme(themeId);
        // Waits only if the accent really has to change. The row with scheme 0 matches what
        // cleanup() leaves behind, and wait() fails when no signal arrives.
        if (theme::currentScheme() != theme::scheme::Id(scheme)) {
            QSignalSpy changed(theme::notifier(), &theme::ThemeNotifier::schemeChanged);
            theme::applyScheme(theme::scheme::Id(scheme));
            QVERIFY(changed.wait(testsupport::workWaitMs()));
        }
        // Delivers what the setup left queued before the spies start counting.
        testsupport::drainEvents();

        Applied applied;
        WelcomeDialog dialog(m_window);
        // Gives changes that the constructor might have queued the chance to arrive, so the zeros
        // below cover delayed effects too.
        testsupport::drainEvents();
        QCOMPARE(applied.language.count(), 0);
        QCOMPARE(applied.theme.count(), 0);
        QCOMPARE(applied.scheme.count(), 0);
        QVERIFY(!QSettings().contains(QStringLiteral("ui/language")));
        QCOMPARE(themeBox(&dialog)->currentData().toString(), selected);
        QCOMPARE(languageBox(&dialog)->currentData().toString(), i18n::currentLanguage());
        QCOMPARE(int(picker(&dialog)->value()), scheme);
    }

    void choices()
    {
        WelcomeDialog dialog(m_window);
        dialog.show();
        Applied applied;

        xui::GappedComboBox *themes = themeBox(&dialog);
        themes->setCurrentIndex(themes->findData(QStringLiteral("dark")));
        QCOMPARE(theme::currentThemeId(), QStringLiteral("dark"));
        QCOMPARE(setting("ui/theme"), QStringLiteral("dark"));
        // The theme count is compared straight after the selection, so the change has to be
        // applied synchronously. The accent below may arrive later and is polled for.
        QCOMPARE(applied.theme.count(), 1);

        // A click on a swatch applies and stores its scheme.
        QWidget *swatch = picker(&dialog)->swatches().value(7);
        QVERIFY(swatch);
        QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_COMPARE_WITH_TIMEOUT(applied.scheme.count(), 1, testsupport::workWaitMs());
        // The test does not fix which scheme the eighth swatch stands for, only that it differs
        // from the starting one. Store and picker are then compared with whatever became current.
        QVERIFY(theme::currentScheme() != theme::scheme::Id(0));
        QCOMPARE(setting("ui/color_scheme"), theme::scheme::key(theme::currentScheme()));
        QCOMPARE(picker(&dialog)->value(), theme::currentScheme());
        // Choosing something is not enough to finish onboarding; only continuing does that.
        QVERIFY(!WelcomeDialog::onboardingDone());
    }

    void languageRetranslates()
    {
        WelcomeDialog dialog(m_window);
        dialog.show();
        xui::GappedComboBox *themes = themeBox(&dialog);
        // Chosen before the spies exist, so this change is not counted. A theme count of zero at
        // the end then shows that translating the list again did not apply a theme a second time.
        themes->setCurrentIndex(themes->findData(QStringLiteral("dark")));
        Applied applied;

        xui::GappedComboBox *languages = languageBox(&dialog);
        languages->setCurrentIndex(languages->findData(QStringLiteral("de-DE")));

        // Every text is looked up again in the new language's catalog.
        const auto german = [](const char *context, const char *text) {
            const QString translated = QCoreApplication::translate(context, text);
            return translated != QLatin1String(text) ? translated : QString();
        };
        const QString title = german("xui::WelcomeDialog", "Welcome to Ombrix Player");
        QVERIFY(!title.isEmpty());
        QCOMPARE(setting("ui/language"), QStringLiteral("de-DE"));
        QCOMPARE(applied.language.count(), 1);
        QCOMPARE(dialog.findChild<xui::DialogHeader *>()->title(), title);
        QVERIFY(button(&dialog, german("xui::WelcomeDialog", "Continue")));
        QVERIFY(button(&dialog, german("xui::WelcomeDialog", "Reset to defaults")));
        // The theme list follows the language and keeps the chosen theme.
        QCOMPARE(themes->itemText(themes->count() - 1), QCoreApplication::translate("SettingsDialog", "System"));
        // The theme names are looked up in the SettingsDialog context, unlike the dialog's own
        // texts.
        QCOMPARE(themes->itemText(0), QCoreApplication::translate("SettingsDialog", theme::themeAt(0)->name));
        QCOMPARE(themes->currentData().toString(), QStringLiteral("dark"));
        QCOMPARE(theme::currentThemeId(), QStringLiteral("dark"));
        QCOMPARE(applied.theme.count(), 0);
        // The language names stay the languages' own.
        QCOMPARE(languages->itemText(0), QStringLiteral("English"));
    }

    void resetToDefaults()
    {
        WelcomeDialog dialog(m_window);
        dialog.show();
        themeBox(&dialog)->setCurrentIndex(themeBox(&dialog)->findData(QStringLiteral("dark")));
        languageBox(&dialog)->setCurrentIndex(languageBox(&dialog)->findData(QStringLiteral("fr-FR")));
        // Emits the picker's signal directly, which selects exactly scheme 5 without depending on
        // the order of the swatches.
        emit picker(&dialog)->valueChanged(theme::scheme::Id(5));
        QTRY_COMPARE_WITH_TIMEOUT(theme::currentScheme(), theme::scheme::Id(5), testsupport::workWaitMs());
        testsupport::drainEvents();

        // Starts counting only after the three selections have settled, so that the counts below
        // belong to the reset alone.
        Applied applied;
        // The dialog is in French by now, so the button has to be found by its translated text.
        QTest::mouseClick(button(&dialog, QCoreApplication::translate("xui::WelcomeDialog", "Reset to defaults")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(applied.scheme.count(), 1, testsupport::workWaitMs());
        // Each of the three applied once, by the reset itself, not by the selections.
        QCOMPARE(applied.language.count(), 1);
        QCOMPARE(applied.theme.count(), 1);
        // The default language depends on the machine, so the expected code is asked for and not
        // written out.
        const QString code = i18n::systemLanguage();
        QCOMPARE(i18n::currentLanguage(), code);
        QCOMPARE(setting("ui/language"), code);
        QCOMPARE(languageBox(&dialog)->currentData().toString(), code);
        QCOMPARE(theme::currentThemeId(), QStringLiteral("system"));
        QCOMPARE(setting("ui/theme"), QStringLiteral("system"));
        QCOMPARE(themeBox(&dialog)->currentData().toString(), QStringLiteral("system"));
        QCOMPARE(theme::currentScheme(), theme::scheme::Id(0));
        QCOMPARE(setting("ui/color_scheme"), theme::scheme::key(theme::scheme::Id(0)));
        QCOMPARE(int(picker(&dialog)->value()), 0);
        QVERIFY(!WelcomeDialog::onboardingDone());
    }

    void escapeKeepsChoicesButNotOnboarding()
    {
        // exec() blocks until the dialog closes, so the answer is prepared beforehand: pick the
        // dark theme from inside the open dialog, then press Escape.
        LayerAnswers answers;
        answers.next()
            .run([](QWidget *layer) {
                auto *dialog = qobject_cast<WelcomeDialog *>(layer);
                themeBox(dialog)->setCurrentIndex(themeBox(dialog)->findData(QStringLiteral("dark")));
            })
            .press(Qt::Key_Escape);
        WelcomeDialog dialog(m_window);
        // Escape ends exec() with 0, Return in the next test with 1.
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(theme::currentThemeId(), QStringLiteral("dark"));
        QVERIFY(!WelcomeDialog::onboardingDone());
        // Stricter than the check above: the key must not be written at all, not even as false.
        QVERIFY(!QSettings().contains(QStringLiteral("app/onboarding_done")));
    }

    void returnContinues()
    {
        // Makes sure the flag is not left over from an earlier test, since the check after exec()
        // would then prove nothing.
        QVERIFY(!WelcomeDialog::onboardingDone());
        LayerAnswers answers;
        answers.next().press(Qt::Key_Return);
        WelcomeDialog dialog(m_window);
        QCOMPARE(dialog.exec(), 1);
        QVERIFY(WelcomeDialog::onboardingDone());
        QCOMPARE(QSettings().value(QStringLiteral("app/onboarding_done")).toBool(), true);
        QCOMPARE(answers.unanswered(), 0);
    }

    void grabs_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QString>("name");
        QTest::newRow("wide") << QSize(1000, 760) << QStringLiteral("welcome");
        QTest::newRow("narrow") << QSize(540, 640) << QStringLiteral("welcome-narrow");
    }
    void grabs()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QString, name);
        // Resized before the dialog opens, so the dialog is laid out for this size from the start.
        // The dialog may be up to 520 wide, so the narrow window of 540 leaves 20 pixels for both
        // sides together.
        m_window->resize(windowSize);
        LayerAnswers answers;
        answers.next()
            .run([this, name](QWidget *layer) {
                // The dialog fits inside even the narrow window.
                QVERIFY(m_window->rect().contains(layer->geometry()));
                const testsupport::Grabs grabs = testsupport::saveGrabs(m_window, name);
                // Equal pictures would mean that the window ignored the theme switch.
                QVERIFY(grabs.light != grabs.dark);
            })
            .accept();
        WelcomeDialog dialog(m_window);
        dialog.exec();
        // Confirms that the dialog was presented exactly once, since the checks in the callback
        // depend on it being shown.
        QCOMPARE(answers.presented(), 1);
    }
};

QTEST_MAIN(TestWelcomeDialog)

#include "tst_welcomedialog.moc"
