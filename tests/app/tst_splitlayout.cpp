/*
 * Drives a real SplitLayout through its public calls and checks the result in its child widgets,
 * which are found by object name or, for the feature badges, by their fixed size. Each test builds
 * its own layout, so what carries over between tests is the global theme and colour scheme, which
 * cleanup puts back to light and scheme 0. Expected colours are read from the current theme at the
 * moment of the check, not written down here. Tests that measure positions go through showAt
 * first, because geometry is settled only once the window is exposed and its layout activated.
 */
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/splitlayout.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/text.h"

using testsupport::named;

using xui::SplitLayout;

namespace {

// Looks up theme and scheme afresh on each call, so a value kept from before a scheme switch is
// the old colour. accentSwitchRecolours relies on that.
QString accentBase()
{
    return QString::fromLatin1(theme::current()->accent(theme::currentScheme()).base);
}

QString accentSubtle()
{
    return QString::fromLatin1(theme::current()->accent(theme::currentScheme()).subtle);
}

// The feature badges, in the order of their rows.
QList<QLabel *> badges(SplitLayout *layout)
{
    QList<QLabel *> found;
    const QList<QLabel *> labels = named<QWidget>(layout, "HeroColumn")->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // Equal minimum and maximum sizes are what a fixed size leaves, and this is the only mark
        // that tells a badge from the other labels. A new badge size must be changed here too:
        // callers that take first() or last() need at least one match.
        if (label->minimumSize() == QSize(42, 42) && label->maximumSize() == QSize(42, 42))
            found << label;
    }
    return found;
}

// The widget's own position is relative to its direct parent only; mapping is needed when other
// widgets lie between it and the ancestor, as FormColumn does between the form and FormPanel.
QRect inside(QWidget *widget, QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

void showAt(QWidget *widget, const QSize &size)
{
    widget->resize(size);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    // Applies pending layout work now, so that callers can read geometry straight away.
    widget->layout()->activate();
}

} // namespace

class TestSplitLayout : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void cleanup()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Skips the wait for tests that left the scheme alone. QSignalSpy::wait counts only
        // signals that arrive while it waits, so this relies on appearanceChanged coming from the
        // event loop after applyScheme has returned.
        if (theme::currentScheme() != theme::scheme::Id(0)) {
            QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
            theme::applyScheme(theme::scheme::Id(0));
            QVERIFY(appearance.wait(testsupport::workWaitMs()));
        }
    }

    void builtAsPanels()
    {
        SplitLayout layout;
        QCOMPARE(layout.objectName(), QStringLiteral("SplitLayout"));
        QWidget *hero = layout.findChild<QWidget *>(QStringLiteral("HeroPanel"));
        QVERIFY(hero);
        // A QWidget subclass needs this attribute to have its style sheet background painted,
        // which the colour check on the next line could not reveal.
        QVERIFY(hero->testAttribute(Qt::WA_StyledBackground));
        QVERIFY(hero->styleSheet().contains(QString::fromLatin1(theme::current()->heroBg)));
        QWidget *form = layout.findChild<QWidget *>(QStringLiteral("FormPanel"));
        QCOMPARE(form, named<QWidget>(&layout, "FormPanel"));
        QVERIFY(form->styleSheet().contains(QString::fromLatin1(theme::current()->dialogBg)));
        // formWidgetAndPanels repeats these limits and must change with them. The narrowest panel,
        // 540, is still 120 pixels wider than the widest form column, 420.
        QCOMPARE(form->minimumWidth(), 540);
        QCOMPARE(form->maximumWidth(), 720);
        QCOMPARE(named<QWidget>(&layout, "FormColumn")->minimumWidth(), 360);
        QCOMPARE(named<QWidget>(&layout, "FormColumn")->maximumWidth(), 420);
        QCOMPARE(named<QWidget>(&layout, "HeroColumn")->maximumWidth(), 480);
        QCOMPARE(named<xui::Text>(&layout, "HeroSubtitle")->role(), xui::Text::BodyLarge);
        QCOMPARE(named<xui::Text>(&layout, "HeroSubtitle")->tone(), xui::Text::Tertiary);
        QVERIFY(named<QLabel>(&layout, "HeroHeadline")->wordWrap());
        QCOMPARE(named<QLabel>(&layout, "HeroHeadline")->textFormat(), Qt::RichText);
    }

    void headline()
    {
        SplitLayout layout;
        layout.setHero(QStringLiteral("Your playlists,"), QStringLiteral("anywhere."), QStringLiteral("Sub"));
        QCOMPARE(named<xui::Text>(&layout, "HeroSubtitle")->text(), QStringLiteral("Sub"));
        QCOMPARE(named<QLabel>(&layout, "HeroHeadline")->text(),
                 QStringLiteral("<span style='color:%1;'>Your playlists,</span><br/><span style='color:%2;'>anywhere."
                                "</span>")
                     .arg(QString::fromLatin1(theme::current()->textPrimary), accentBase()));
        QCOMPARE(named<QLabel>(&layout, "HeroHeadline")->font().pixelSize(), 32);
        QVERIFY(named<QLabel>(&layout, "HeroHeadline")->font().bold());

        // An empty first line keeps the headline; the subtitle still changes.
        const QString before = named<QLabel>(&layout, "HeroHeadline")->text();
        // The second line is not empty, which shows that the first line alone decides whether the
        // headline is replaced.
        layout.setHero(QString(), QStringLiteral("ignored"), QStringLiteral("Other"));
        QCOMPARE(named<QLabel>(&layout, "HeroHeadline")->text(), before);
        QCOMPARE(named<xui::Text>(&layout, "HeroSubtitle")->text(), QStringLiteral("Other"));
    }

    void features()
    {
        SplitLayout layout;
        layout.addFeature(QStringLiteral(":/icons/zap.svg"), QStringLiteral("Fast"), QStringLiteral("Quick."));
        // A feature without an icon still gets a badge, only with a null pixmap, so badges and
        // features stay equal in number.
        layout.addFeature(QString(), QStringLiteral("No icon"), QStringLiteral("Plain."));
        QCOMPARE(layout.featureCount(), 2);
        const QList<QLabel *> rows = badges(&layout);
        QCOMPARE(rows.size(), 2);
        QVERIFY(!rows.at(0)->pixmap().isNull());
        QVERIFY(rows.at(1)->pixmap().isNull());
        QVERIFY(rows.at(0)->styleSheet().contains(accentSubtle()));
        // Half of the 42 pixel badge size, which makes the badge a circle.
        QVERIFY(rows.at(0)->styleSheet().contains(QStringLiteral("border-radius: 21px")));

        const auto texts = [&layout] {
            QStringList found;
            const QList<xui::Text *> all = named<QWidget>(&layout, "HeroColumn")->findChildren<xui::Text *>();
            for (xui::Text *text : all) {
                // The subtitle is a Text in the same column; without it the list holds a title and
                // a description for each feature, so feature 1 is entries 2 and 3.
                if (text != named<xui::Text>(&layout, "HeroSubtitle"))
                    found << text->text();
            }
            return found;
        };
        QCOMPARE(texts(), QStringList({QStringLiteral("Fast"), QStringLiteral("Quick."), QStringLiteral("No icon"),
                                       QStringLiteral("Plain.")}));
        // With two features the valid indexes are 0 and 1. The calls with 2 and -1 must change
        // nothing.
        layout.updateFeature(1, QStringLiteral("Renamed"), QStringLiteral("Again."));
        layout.updateFeature(2, QStringLiteral("Past the end"), QStringLiteral("Ignored."));
        layout.updateFeature(-1, QStringLiteral("Before the start"), QStringLiteral("Ignored."));
        QCOMPARE(texts(), QStringList({QStringLiteral("Fast"), QStringLiteral("Quick."), QStringLiteral("Renamed"),
                                       QStringLiteral("Again.")}));
    }

    void accentSwitchRecolours()
    {
        SplitLayout layout;
        layout.setHero(QStringLiteral("One"), QStringLiteral("Two"), QString());
        layout.addFeature(QStringLiteral(":/icons/zap.svg"), QStringLiteral("Fast"), QStringLiteral("Quick."));
        // Kept as an image because the comparison at the end is by pixels, and taken before the
        // switch because the badge is redrawn.
        const QImage iconBefore = badges(&layout).first()->pixmap().toImage();
        const QString coral = accentBase();

        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        theme::applyScheme(theme::scheme::Id(3));
        QVERIFY(appearance.wait(testsupport::workWaitMs()));
        // Makes sure the two schemes differ; with equal accents the headline check below would
        // pass without any recolouring.
        QVERIFY(accentBase() != coral);
        // Including the start of the second line ties the colour to that line rather than to any
        // place in the markup.
        QVERIFY(named<QLabel>(&layout, "HeroHeadline")
                    ->text()
                    .contains(QStringLiteral("color:%1;'>Two").arg(accentBase())));
        QVERIFY(badges(&layout).first()->styleSheet().contains(accentSubtle()));
        QVERIFY(badges(&layout).first()->pixmap().toImage() != iconBefore);
    }

    void formWidgetAndPanels_data()
    {
        // With a form panel of 540 to 720, the hero gets 180 to 360 pixels at 900, less than its
        // column's limit of 480, and at least 1680 at 2400, far more.
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 900;
        QTest::newRow("medium") << 1280;
        QTest::newRow("wide") << 2400;
    }
    void formWidgetAndPanels()
    {
        QFETCH(int, width);
        SplitLayout layout;
        layout.setHero(QStringLiteral("Your playlists,"), QStringLiteral("anywhere."), QStringLiteral("Sub"));
        layout.addFeature(QStringLiteral(":/icons/zap.svg"), QStringLiteral("Fast"), QStringLiteral("Quick."));
        auto *form = new QWidget;
        form->setFixedHeight(300);
        layout.setFormWidget(form);
        // A null form must leave the earlier one in place, as the parent check then shows.
        layout.setFormWidget(nullptr);
        QCOMPARE(form->parentWidget(), named<QWidget>(&layout, "FormColumn"));
        showAt(&layout, QSize(width, 800));

        QWidget *hero = layout.findChild<QWidget *>(QStringLiteral("HeroPanel"));
        const int formWidth = named<QWidget>(&layout, "FormPanel")->width();
        QVERIFY2(formWidth >= 540 && formWidth <= 720, qPrintable(QString::number(formWidth)));
        QCOMPARE(hero->width() + formWidth, width);
        // Only the hero panel grows: the form panel keeps its own width at every size.
        QCOMPARE(formWidth, qBound(540, named<QWidget>(&layout, "FormPanel")->sizeHint().width(), 720));
        const int columnWidth = named<QWidget>(&layout, "FormColumn")->width();
        QVERIFY2(columnWidth >= 360 && columnWidth <= 420, qPrintable(QString::number(columnWidth)));

        // The form is centred vertically in the panel.
        const QRect placed = inside(form, named<QWidget>(&layout, "FormPanel"));
        const int above = placed.top();
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a 300 pixel
        // form at 250 in an 800 pixel panel has its bottom at 549, leaving 250 below.
        const int below = named<QWidget>(&layout, "FormPanel")->height() - placed.bottom() - 1;
        QVERIFY2(qAbs(above - below) <= 1, qPrintable(QStringLiteral("%1 / %2").arg(above).arg(below)));

        // The hero content sits above the middle: the free height splits 2 : 3.
        QWidget *column = named<QWidget>(&layout, "HeroColumn");
        // y() is relative to the direct parent, so this measure and the one for the last row need
        // both to sit directly in HeroColumn.
        const int top = named<QLabel>(&layout, "HeroHeadline")->y();
        QWidget *lastRow = badges(&layout).last()->parentWidget();
        const int bottom = column->height() - (lastRow->y() + lastRow->height());
        // Compares the ratio without dividing: 200 above and 300 below give 600 - 600 = 0. One
        // pixel of rounding, 201 and 299, gives 5 and passes; two pixels give 10 and fail.
        QVERIFY2(qAbs(top * 3 - bottom * 2) <= 6, qPrintable(QStringLiteral("%1 : %2").arg(top).arg(bottom)));
    }

    void cornerWidgetFollowsResizes()
    {
        SplitLayout layout;
        auto *corner = new QPushButton(QStringLiteral("Corner"));
        corner->setFixedSize(36, 36);
        layout.setCornerWidget(corner);
        QCOMPARE(corner->parentWidget(), named<QWidget>(&layout, "FormPanel"));
        // The window is not shown yet, so isVisible() would be false here; isHidden() asks about
        // the button's own state.
        QVERIFY(!corner->isHidden());
        // Sizes go down as well as up, so a position worked out only once would fail.
        for (const QSize &size : {QSize(1200, 800), QSize(900, 640), QSize(1900, 1000)}) {
            showAt(&layout, size);
            const QWidget *panel = named<QWidget>(&layout, "FormPanel");
            // right() is also the last column inside: a 36 pixel button at 486 in a 540 pixel
            // panel ends at 521, which leaves 18.
            QCOMPARE(panel->width() - corner->geometry().right() - 1, 18);
            QCOMPARE(panel->height() - corner->geometry().bottom() - 1, 24);
        }
        // A corner widget deleted by its owner is forgotten, not placed.
        delete corner;
        // Nothing is compared here; the test is that the resize and the events it queues get by
        // without the deleted button.
        layout.resize(1000, 700);
        QCoreApplication::processEvents();
    }

    void grabs()
    {
        SplitLayout layout;
        layout.setHero(QStringLiteral("Your playlists,"), QStringLiteral("anywhere."),
                       QStringLiteral("Cloud-stored M3U playlists you can reach from any of your devices."));
        layout.addFeature(QStringLiteral(":/icons/cloud-upload.svg"), QStringLiteral("One cloud, every device"),
                          QStringLiteral("Save once, sign in anywhere."));
        layout.addFeature(QStringLiteral(":/icons/shield-check.svg"), QStringLiteral("Built-in security"),
                          QStringLiteral("Two-factor auth, OAuth, and active device control."));
        auto *form = new QLabel(QStringLiteral("Form"));
        form->setMinimumHeight(200);
        layout.setFormWidget(form);
        showAt(&layout, QSize(1200, 720));
        const testsupport::Grabs grabs = testsupport::saveGrabs(&layout, QStringLiteral("split-layout"));
        QVERIFY(!grabs.light.isNull());
        // Equal images would mean that the theme does not reach what is painted.
        QVERIFY(grabs.light != grabs.dark);
    }
};

// Creates the QApplication before the test object, so m_env is constructed with the application
// already in place.
QTEST_MAIN(TestSplitLayout)

#include "tst_splitlayout.moc"
