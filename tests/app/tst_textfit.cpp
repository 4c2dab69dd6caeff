#include <algorithm>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QtMath>

#include "account/apiclient.h"
#include "app/loginwindow.h"
#include "app/playlistnavmenu.h"
#include "app/sidebar.h"
#include "app/totpdialog.h"
#include "app/welcomedialog.h"
#include "i18n/i18n.h"
#include "pages/dashboard/m3ugeneratordialog.h"
#include "pages/dashboard/playlistmenu.h"
#include "pages/dashboard/playlistformdialog.h"
#include "pages/settings/settingsdialog.h"
#include "pages/sidedialogs/reportissuedialog.h"
#include "pages/sidedialogs/reviewdialog.h"
#include "pages/sidedialogs/speedtestdialog.h"
#include "player/ui/pagecontrols/sleeptimermenu.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layerwindow.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/menuitembutton.h"
#include "xui/textinputmenu.h"

// The screens in the languages with the longest texts, at the sizes they open at: no
// label or button may be narrower than its one-line text, which would clip it, and
// no wrapped text lower than its lines. Arabic's one-line texts are only grabbed, to
// be looked at: its script is narrow but its shaping is what a person has to judge.
using Factory = std::function<QWidget *(QWidget *window, ApiClient *api)>;
// Declared before the test's first use of the type, which a batch compiles first.
Q_DECLARE_METATYPE(Factory)

namespace {

// A popup menu opened as a right click opens it, near the window's corner.
QWidget *popUp(xui::PopupMenuBase *menu, QWidget *window)
{
    menu->popupAt(window->mapToGlobal(QPoint(40, 40)));
    return menu;
}

// Every shown one-line label or button narrower than what its text needs; a
// menu row paints its icon in the first 28 px and keeps 8 px after its label.
QStringList clipped(QWidget *screen)
{
    return testsupport::clippedTexts(screen, [](const QAbstractButton *button) {
        if (!dynamic_cast<const xui::MenuItemButton *>(button))
            return 0;
        return 28 + qCeil(QFontMetricsF(button->font()).horizontalAdvance(button->text())) + 8;
    });
}

const QList<QPair<QString, bool>> &textFitLanguages()
{
    static const QList<QPair<QString, bool>> languages = {
        {QStringLiteral("de-DE"), true},
        {QStringLiteral("ru-RU"), true},
        {QStringLiteral("ar-SA"), false},
    };
    return languages;
}

// The languages are shared out over tests of their own, each a process (the
// variable OMBRIX_TEXTFIT_LANGUAGE names one): every screen in both themes per
// language is more processor time than one test's limit holds on two busy
// cores. Unset, every language runs.
bool runsLanguage(const QString &language)
{
    const QString only = qEnvironmentVariable("OMBRIX_TEXTFIT_LANGUAGE");
    return only.isEmpty() || only == language;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    QWidget *m_window = nullptr;
    // The screen of the row. A dialog belongs to its maker, not to the window it
    // was shown on: left alive, every dialog of the rows before would be
    // restyled by each grab's theme switch, and the suite would slow down row
    // by row.
    QPointer<QWidget> m_screen;
    std::unique_ptr<ApiClient> m_api;

private slots:
    void initTestCase()
    {
        // A language misnamed by the suite would check nothing.
        QVERIFY2(std::any_of(textFitLanguages().cbegin(), textFitLanguages().cend(),
                             [](const auto &entry) { return runsLanguage(entry.first); }),
                 qPrintable(qEnvironmentVariable("OMBRIX_TEXTFIT_LANGUAGE")));
        m_api = std::make_unique<ApiClient>();
        xui::setAnimationsInstant(true);
        theme::applyTheme(QStringLiteral("light"));
    }
    void init()
    {
        m_window = testsupport::showLayerWindow(QSize(1280, 800));
        QVERIFY(m_window);
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        delete m_screen;
        i18n::setLanguage(QStringLiteral("en-US"));
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Factory>("make");
        const QList<QPair<QString, Factory>> screens = {
            {QStringLiteral("login"),
             [](QWidget *w, ApiClient *api) -> QWidget * {
                 auto *page = new LoginWindow(api, w);
                 page->setGeometry(w->rect());
                 return page;
             }},
            {QStringLiteral("sidebar"),
             [](QWidget *w, ApiClient *) -> QWidget * {
                 auto *sidebar = new xui::Sidebar(w);
                 sidebar->setPlaylistsItemVisible(true);
                 sidebar->toggleSidebar();
                 return sidebar;
             }},
            {QStringLiteral("welcome"), [](QWidget *w, ApiClient *) -> QWidget * { return new xui::WelcomeDialog(w); }},
            {QStringLiteral("two-factor"), [](QWidget *w, ApiClient *) -> QWidget * { return new xui::TotpDialog(w); }},
            {QStringLiteral("settings"),
             [](QWidget *w, ApiClient *) -> QWidget * { return new xui::SettingsDialog(w); }},
            {QStringLiteral("playlist-form"),
             [](QWidget *w, ApiClient *api) -> QWidget * { return new xui::PlaylistFormDialog(api, w); }},
            {QStringLiteral("m3u-generator"),
             [](QWidget *w, ApiClient *) -> QWidget * { return new xui::M3uGeneratorDialog(w); }},
            {QStringLiteral("report-issue"),
             [](QWidget *w, ApiClient *api) -> QWidget * { return new xui::ReportIssueDialog(api, w); }},
            {QStringLiteral("review"),
             [](QWidget *w, ApiClient *api) -> QWidget * { return new xui::ReviewDialog(api, w); }},
            {QStringLiteral("speed-test"),
             [](QWidget *w, ApiClient *) -> QWidget * { return new xui::SpeedTestDialog(w); }},
            {QStringLiteral("text-menu"),
             [](QWidget *w, ApiClient *) -> QWidget * {
                 auto *field = new QLineEdit(QStringLiteral("text"), w);
                 field->selectAll();
                 return popUp(new xui::TextInputMenu(field, w), w);
             }},
            {QStringLiteral("playlist-menu"),
             [](QWidget *w, ApiClient *) -> QWidget * { return popUp(new xui::PlaylistMenu(w), w); }},
            {QStringLiteral("playlist-switcher"),
             [](QWidget *w, ApiClient *) -> QWidget * {
                 return popUp(
                     new xui::PlaylistNavMenu({{1, QStringLiteral("Home")}, {2, QStringLiteral("Films")}}, 1, w), w);
             }},
            {QStringLiteral("sleep-timer"),
             [](QWidget *w, ApiClient *) -> QWidget * { return popUp(new xui::SleepTimerMenu(w), w); }},
        };
        for (const auto &[language, checked] : textFitLanguages()) {
            if (!runsLanguage(language))
                continue;
            for (const auto &[name, make] : screens)
                QTest::newRow(qPrintable(language + QLatin1Char(' ') + name)) << language << checked << name << make;
        }
    }
    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(bool, checked);
        QFETCH(QString, screen);
        QFETCH(Factory, make);
        i18n::setLanguage(language);
        QCOMPARE(i18n::currentLanguage(), language);
        QWidget *widget = make(m_window, m_api.get());
        m_screen = widget;
        widget->show();
        testsupport::drainEvents();
        // A popup menu is a window of its own.
        testsupport::saveGrabs(widget->isWindow() ? widget : m_window, screen + QLatin1Char('-') + language);
        // Wrapped texts must have room for all their lines in every language: the
        // measure compares each with its own box, whatever font draws it.
        QStringList found = testsupport::cutWrappedTexts(widget);
        if (checked)
            found += clipped(widget);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The measure itself: a box too narrow for its text is found, a wide one is not.
    void clippingFound()
    {
        QWidget box;
        auto *label = new QLabel(QStringLiteral("Wiedergabelisten werden geladen"), &box);
        label->setFixedWidth(label->sizeHint().width());
        QVERIFY(clipped(&box).isEmpty());
        label->setFixedWidth(label->sizeHint().width() / 2);
        QCOMPARE(clipped(&box).size(), 1);
    }

    // A wrapped text in a box lower than its lines is found; one with room is not.
    void cutWrappingFound()
    {
        QWidget box;
        auto *label =
            new QLabel(QStringLiteral("Wiedergabelisten werden geladen, bitte warten Sie einen Moment"), &box);
        label->setWordWrap(true);
        const int width = label->fontMetrics().horizontalAdvance(label->text()) / 3;
        label->setFixedSize(width, label->heightForWidth(width));
        QVERIFY(testsupport::cutWrappedTexts(&box).isEmpty());
        label->setFixedSize(width, label->fontMetrics().lineSpacing() + 2);
        QCOMPARE(testsupport::cutWrappedTexts(&box).size(), 1);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
