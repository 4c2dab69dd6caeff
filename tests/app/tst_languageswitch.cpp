/*
 * Checks that screens already built in English are reworded by a switch of language at run time. A
 * data row pairs a language with a way to build a screen and a way to walk its states; the test
 * shows the screen once in English, hides it, switches, shows it again and compares the gathered
 * texts with English sources read from that language's .ts file. A match is a leftover, and the
 * row fails listing them. Window and screen are made anew for a row and deleted after it, while
 * one API client serves the whole run. A last test tries the gathering and the source set on a
 * small hand-made widget.
 */
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

#include "account/apiclient.h"
#include "app/loginwindow.h"
#include "app/sidebar.h"
#include "app/totpdialog.h"
#include "app/updategatepage.h"
#include "app/welcomedialog.h"
#include "i18n/i18n.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/dashboard/m3ugeneratordialog.h"
#include "pages/dashboard/playlistformdialog.h"
#include "pages/settings/settingsdialog.h"
#include "pages/sidedialogs/reportissuedialog.h"
#include "pages/sidedialogs/reviewdialog.h"
#include "pages/sidedialogs/speedtestdialog.h"
#include "support/eventdrain.h"
#include "support/layerwindow.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"

// Each screen is built in English, hidden, and shown again after a switch to
// another language: no text it shows may still be an English text that the new
// language's catalog translates. A widget that rewords itself only while shown
// (or only some of its texts) leaves its old words behind, which this finds.
// Shows the screen's states one after the other (the settings dialog's panes); the
// texts of every state are checked.
using Visit = std::function<void(QWidget *screen, const std::function<void()> &check)>;
// What a row needs to know of its screen. The visitor has to call its check at least once: a row
// whose check never runs gathers no text and passes.
struct SwitchedScreen {
    std::function<QWidget *(QWidget *window, ApiClient *api)> make;
    Visit visit;
};
// The test table stores its cells through Qt's meta-type system, so the struct is registered here,
// at global scope, before a column uses it.
Q_DECLARE_METATYPE(SwitchedScreen)

namespace {

// Reduces rich text to the words a reader sees, so "<b>Errors and warnings</b>" can equal the
// source "Errors and warnings". Plain text comes back unchanged.
QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The English sources that the language's catalog words differently: a text on the
// screen equal to one of them was not translated. Sources that some message keeps
// as they are (a name, "OK" ...) are left out, as are plural messages.
QSet<QString> translatedSources(const QString &code, QString *error)
{
    QFile file(QStringLiteral(OMBRIX_TRANSLATIONS_DIR "/ombrixplayer_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QSet<QString> translated;
    // One source may occur in several messages, translated in one and left as it is in another, so
    // both sets are filled and compared only at the end.
    QSet<QString> kept;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            // Plural messages hold their forms in child elements, on which readElementText() would
            // raise an error and end the parse.
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            // Remembered until the translation element of the same message, which follows it in
            // the file.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !numerus) {
            const QString translation = xml.readElementText();
            (translation.isEmpty() || translation == source ? kept : translated).insert(source);
            // A word that is the translation of some message may rightly be on the screen, even if
            // it is also an English source elsewhere. If one message turns "A" into "B" and
            // another turns "B" into "C", a visible "B" proves nothing and is left out.
            kept.insert(translation);
        }
    }
    // A parse error also ends the loop above, so without this a broken file would pass for a short
    // catalog.
    if (xml.hasError())
        *error = xml.errorString();
    return translated - kept;
}

// Every text the screen shows now: labels, buttons, fields' hints, choices, list
// rows and tooltips of the widgets visible on it.
QStringList shownTexts(QWidget *screen)
{
    QStringList texts;
    QList<QWidget *> widgets = screen->findChildren<QWidget *>();
    // findChildren() returns descendants only; the screen's own tooltip counts too.
    widgets.prepend(screen);
    for (QWidget *widget : std::as_const(widgets)) {
        // Visibility is asked relative to the screen, so this also works for a widget that was
        // never shown itself, as in leftoverFound().
        if (widget != screen && !widget->isVisibleTo(screen))
            continue;
        texts << widget->toolTip();
        // A button's mnemonic mark is dropped: "&Save" is gathered as "Save".
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << plain(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << QString(button->text()).remove(QLatin1Char('&'));
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            texts << line->placeholderText();
        // Choices count even while the popup is closed.
        if (auto *box = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        }
    }
    QStringList trimmed;
    for (const QString &text : std::as_const(texts)) {
        if (!text.trimmed().isEmpty())
            trimmed << text.trimmed();
    }
    return trimmed;
}

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    QWidget *m_window = nullptr;
    // The screen of the row. A dialog belongs to its maker, not to the window it
    // was shown on: left alive, the dialogs of the rows before would each be
    // reworded by every language switch after them.
    QPointer<QWidget> m_screen;
    // Screens get this as a raw pointer; it outlives them, since cleanup() deletes each row's
    // screen.
    std::unique_ptr<ApiClient> m_api;

private slots:
    void initTestCase()
    {
        m_api = std::make_unique<ApiClient>();
        xui::setAnimationsInstant(true);
        theme::applyTheme(QStringLiteral("light"));
    }
    void init()
    {
        i18n::setLanguage(QStringLiteral("en-US"));
        m_window = testsupport::showLayerWindow(QSize(1280, 800));
        QVERIFY(m_window);
    }
    void cleanup()
    {
        // The window goes first and takes its child widgets along. If the screen was one of them,
        // the guarded pointer is null by now and the second delete does nothing; otherwise that
        // delete removes it.
        delete m_window;
        m_window = nullptr;
        delete m_screen;
        // A failure here returns before English is set again, which init() does anyway for the
        // next row.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        i18n::setLanguage(QStringLiteral("en-US"));
    }

    void noEnglishLeftAfterSwitch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<SwitchedScreen>("screen");
        const Visit once = [](QWidget *, const std::function<void()> &check) { check(); };
        using Make = std::function<QWidget *(QWidget *, ApiClient *)>;
        const QList<std::tuple<QString, Make, Visit>> screens = {
            {QStringLiteral("login"),
             [](QWidget *w, ApiClient *api) -> QWidget * {
                 auto *page = new LoginWindow(api, w);
                 page->setGeometry(w->rect());
                 return page;
             },
             once},
            {QStringLiteral("dashboard"),
             [](QWidget *w, ApiClient *api) -> QWidget * {
                 auto *page = new DashboardPage(api, w);
                 page->setGeometry(w->rect());
                 return page;
             },
             once},
            {QStringLiteral("update-gate"),
             [](QWidget *w, ApiClient *) -> QWidget * {
                 auto *page = new UpdateGatePage(w);
                 page->setGeometry(w->rect());
                 return page;
             },
             once},
            {QStringLiteral("sidebar"),
             [](QWidget *w, ApiClient *) -> QWidget * {
                 auto *sidebar = new xui::Sidebar(w);
                 // Hidden items are skipped by shownTexts(), so this one is turned on to be
                 // checked.
                 sidebar->setPlaylistsItemVisible(true);
                 sidebar->toggleSidebar();
                 return sidebar;
             },
             once},
            {QStringLiteral("welcome"), [](QWidget *w, ApiClient *) -> QWidget * { return new xui::WelcomeDialog(w); },
             once},
            {QStringLiteral("two-factor"), [](QWidget *w, ApiClient *) -> QWidget * { return new xui::TotpDialog(w); },
             once},
            {QStringLiteral("settings"),
             [](QWidget *w, ApiClient *) -> QWidget * { return new xui::SettingsDialog(w); },
             [](QWidget *screen, const std::function<void()> &check) {
                 auto *settings = static_cast<xui::SettingsDialog *>(screen);
                 // The number of panes is fixed here: a pane with index 5 would go unchecked until
                 // the bound is raised.
                 for (int pane = 0; pane < 5; ++pane) {
                     settings->openPane(pane);
                     testsupport::drainEvents();
                     check();
                 }
             }},
            {QStringLiteral("playlist-form"),
             [](QWidget *w, ApiClient *api) -> QWidget * { return new xui::PlaylistFormDialog(api, w); }, once},
            {QStringLiteral("m3u-generator"),
             [](QWidget *w, ApiClient *) -> QWidget * { return new xui::M3uGeneratorDialog(w); }, once},
            {QStringLiteral("report-issue"),
             [](QWidget *w, ApiClient *api) -> QWidget * { return new xui::ReportIssueDialog(api, w); }, once},
            {QStringLiteral("review"),
             [](QWidget *w, ApiClient *api) -> QWidget * { return new xui::ReviewDialog(api, w); }, once},
            {QStringLiteral("speed-test"),
             [](QWidget *w, ApiClient *) -> QWidget * { return new xui::SpeedTestDialog(w); }, once},
        };
        // Twelve screens in two languages give 24 rows, named like "de-DE login".
        for (const QString &language : {QStringLiteral("de-DE"), QStringLiteral("fr-FR")}) {
            for (const auto &[name, make, visit] : screens)
                QTest::newRow(qPrintable(language + QLatin1Char(' ') + name))
                    << language << SwitchedScreen{make, visit};
        }
    }
    void noEnglishLeftAfterSwitch()
    {
        QFETCH(QString, language);
        QFETCH(SwitchedScreen, screen);
        QString error;
        const QSet<QString> english = translatedSources(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty set would let every screen pass.
        QVERIFY(!english.isEmpty());

        QWidget *widget = screen.make(m_window, m_api.get());
        // Stored before any later check can fail, so cleanup() can delete the screen in that case
        // too.
        m_screen = widget;
        widget->show();
        testsupport::drainEvents();
        widget->hide();
        testsupport::drainEvents();
        i18n::setLanguage(language);
        // Tells a switch that did not happen from a screen that missed it.
        QCOMPARE(i18n::currentLanguage(), language);
        widget->show();
        testsupport::drainEvents();

        // Collected over all states and verified after the visit, because a failing QVERIFY2
        // inside the lambda would leave only the lambda.
        QStringList leftovers;
        screen.visit(widget, [&] {
            for (const QString &text : shownTexts(widget)) {
                if (english.contains(text) && !leftovers.contains(text))
                    leftovers << text;
            }
        });
        QVERIFY2(leftovers.isEmpty(),
                 qPrintable(QStringLiteral("still in English: \"%1\"").arg(leftovers.join(QStringLiteral("\", \"")))));
    }

    // The measure itself: an English label left behind is found, a translated one is not.
    void leftoverFound()
    {
        QString error;
        const QSet<QString> english = translatedSources(QStringLiteral("de-DE"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(english.contains(QStringLiteral("Errors and warnings")));
        QVERIFY(!english.contains(QStringLiteral("EPG")));
        QWidget box;
        auto *label = new QLabel(QStringLiteral("<b>Errors and warnings</b>"), &box);
        auto *choice = new QComboBox(&box);
        choice->addItem(QStringLiteral("Fehler und Warnungen"));
        // The label comes first because it was created first and children are found in that order.
        const QStringList both{QStringLiteral("Errors and warnings"), QStringLiteral("Fehler und Warnungen")};
        QCOMPARE(shownTexts(&box), both);
        QVERIFY(english.contains(shownTexts(&box).first()));
        QVERIFY(!english.contains(shownTexts(&box).last()));
        // An explicitly hidden label drops out, leaving only the combo box's choice.
        label->hide();
        QCOMPARE(shownTexts(&box), QStringList{QStringLiteral("Fehler und Warnungen")});
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
