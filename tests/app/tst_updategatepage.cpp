#include <QLabel>
#include <QTest>

#include "app/updategatepage.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/text.h"

class TestUpdateGatePage : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void buildsThePage()
    {
        UpdateGatePage page;
        QCOMPARE(page.objectName(), QStringLiteral("UpdateGatePage"));
        QCOMPARE(page.badge()->objectName(), QStringLiteral("UpdateGateBadge"));
        QCOMPARE(page.badge()->size(), QSize(96, 96));
        QCOMPARE(page.title()->text(), QStringLiteral("Critical update required"));
        QCOMPARE(page.body()->text(),
                 QStringLiteral("Ombrix Player needs to install a critical update before you can continue."));
        QCOMPARE(page.title()->role(), xui::Text::H4);
        QCOMPARE(page.body()->tone(), xui::Text::Muted);
    }

    void offersNothingToFocus()
    {
        UpdateGatePage page;
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<QWidget *> children = page.findChildren<QWidget *>();
        for (QWidget *child : children)
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        QCOMPARE(page.focusPolicy(), Qt::NoFocus);
        // The block sits a little above the middle.
        const int above = page.badge()->y();
        const int below = page.height() - (page.body()->y() + page.body()->height());
        QVERIFY(above < below);
    }

    void followsTheThemeAndAccent()
    {
        UpdateGatePage page;
        page.resize(700, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto check = [&page] {
            const theme::Theme *t = theme::current();
            const QImage picture = page.grab().toImage();
            QVERIFY(testsupport::nearColour(picture.pixelColor(5, 5), theme::parseColor(t->windowBg)));
            QVERIFY(
                testsupport::nearColour(QColor(testsupport::ink(page.badge()->pixmap())), testsupport::accentColour()));
            QVERIFY(page.badge()->styleSheet().contains(QLatin1String(t->accent(theme::currentScheme()).subtle)));
        };
        check();
        theme::applyTheme(QStringLiteral("dark"));
        check();
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(4)); }));
        check();
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(0)); }));
    }

    void languageSwitch()
    {
        UpdateGatePage page;
        testsupport::MarkingTranslator language("UpdateGatePage");
        language.install();
        QCOMPARE(page.title()->text(),
                 testsupport::MarkingTranslator::marked(QStringLiteral("Critical update required")));
        QVERIFY(page.body()->text().startsWith(QLatin1Char('[')));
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
