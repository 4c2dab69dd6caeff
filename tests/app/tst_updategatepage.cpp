/*
 * Checks the page that blocks the player until a critical update is installed, working on the real
 * widget. Children are looked up by object name, then their text, size, position and rendered
 * pixels are compared with the expected values. Theme and accent are process-wide state, so each
 * test starts from the light theme and has to leave the accent as it found it.
 */
#include <QLabel>
#include <QTest>

#include "app/updategatepage.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/text.h"

using testsupport::named;

class TestUpdateGatePage : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    // QtTest calls this after each test function, even one that a failed check ended early, so a
    // dark theme cannot leak into the next test.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void buildsThePage()
    {
        UpdateGatePage page;
        QCOMPARE(page.objectName(), QStringLiteral("UpdateGatePage"));
        QCOMPARE(named<QLabel>(&page, "UpdateGateBadge")->objectName(), QStringLiteral("UpdateGateBadge"));
        QCOMPARE(named<QLabel>(&page, "UpdateGateBadge")->size(), QSize(96, 96));
        QCOMPARE(page.title()->text(), QStringLiteral("Critical update required"));
        QCOMPARE(named<xui::Text>(&page, "UpdateGateBody")->text(),
                 QStringLiteral("Ombrix Player needs to install a critical update before you can continue."));
        QCOMPARE(page.title()->role(), xui::Text::H4);
        QCOMPARE(named<xui::Text>(&page, "UpdateGateBody")->tone(), xui::Text::Muted);
    }

    void offersNothingToFocus()
    {
        UpdateGatePage page;
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // findChildren() searches recursively but leaves out the page itself, which is why the
        // page gets its own comparison after the loop.
        const QList<QWidget *> children = page.findChildren<QWidget *>();
        for (QWidget *child : children)
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        QCOMPARE(page.focusPolicy(), Qt::NoFocus);
        // The block sits a little above the middle.
        const int above = named<QLabel>(&page, "UpdateGateBadge")->y();
        // Free space under the body text: page height minus the text's bottom edge. With the text
        // at y 340 and 20 high in a page of 600, that is 240, so the badge has to start above y
        // 240.
        const int below =
            page.height()
            - (named<xui::Text>(&page, "UpdateGateBody")->y() + named<xui::Text>(&page, "UpdateGateBody")->height());
        QVERIFY(above < below);
    }

    void followsTheThemeAndAccent()
    {
        UpdateGatePage page;
        page.resize(700, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Reads the current theme on each call, so the same checks serve every theme and accent. A
        // failing QVERIFY leaves only the lambda, but still marks the test as failed.
        auto check = [&page] {
            const theme::Theme *t = theme::current();
            const QImage picture = page.grab().toImage();
            QVERIFY(testsupport::nearColour(picture.pixelColor(5, 5), theme::parseColor(t->windowBg)));
            QVERIFY(testsupport::nearColour(QColor(testsupport::ink(named<QLabel>(&page, "UpdateGateBadge")->pixmap())),
                                            testsupport::accentColour()));
            QVERIFY(named<QLabel>(&page, "UpdateGateBadge")
                        ->styleSheet()
                        .contains(QLatin1String(t->accent(theme::currentScheme()).subtle)));
        };
        check();
        theme::applyTheme(QStringLiteral("dark"));
        check();
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(4)); }));
        check();
        // cleanup() restores the theme only, so the accent is put back here.
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(0)); }));
    }

    void languageSwitch()
    {
        UpdateGatePage page;
        // Installed after the page is built, so the marked texts can only appear if the page
        // translates itself again.
        testsupport::MarkingTranslator language("UpdateGatePage");
        language.install();
        QCOMPARE(page.title()->text(),
                 testsupport::MarkingTranslator::marked(QStringLiteral("Critical update required")));
        QVERIFY(named<xui::Text>(&page, "UpdateGateBody")->text().startsWith(QLatin1Char('[')));
    }

    void grabs()
    {
        UpdateGatePage page;
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        testsupport::saveGrabs(&page, QStringLiteral("update-gate"));
    }
};

QTEST_MAIN(TestUpdateGatePage)
#include "tst_updategatepage.moc"
