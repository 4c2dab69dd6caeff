// The detail page of a series with hundreds of episodes takes a theme switch
// as one: nothing styles its episode cards again, whether the page was on
// screen or hidden and shown afterwards, and its cards, texts, scroll bar and
// background paint in the new theme's colours all the same.

#include <QJsonArray>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "detailpagefixture.h"
#include "pages/detail/detailepisodecard.h"
#include "pages/detail/detailseriespanel.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/stylechangecounter.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/text.h"

using namespace detailpagetest;
using xui::DetailEpisodeCard;

namespace {

constexpr int kLongSeries = 301;
constexpr int kEpisodes = 300;

// One season of many episodes, each with a plot, so that every card has its three lines.
QJsonObject longSeriesInfo()
{
    QJsonArray episodes;
    for (int i = 1; i <= kEpisodes; ++i)
        episodes.append(episodeObject(30000 + i, 1, i));
    return QJsonObject{{QStringLiteral("info"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Long")}}},
                       {QStringLiteral("episodes"), QJsonObject{{QStringLiteral("1"), episodes}}}};
}

QColor themeColour(const char *colour)
{
    return theme::parseColor(colour);
}

// The widget's area in the picture of its window.
QRect areaIn(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

class TestDetailPageTheme : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    Backend m_backend;

    // The page on the long series, its first season's cards built.
    static QList<DetailEpisodeCard *> openLongSeries(PageRig &rig)
    {
        rig.page->openSeries(seriesRow(kLongSeries, QStringLiteral("Long"), kLongSeries));
        if (!QTest::qWaitFor([&rig] { return rig.showsContent(); }, testsupport::workWaitMs()))
            return {};
        testsupport::drainEvents();
        return rig.page->contentPanel()->seriesPanel()->findChildren<DetailEpisodeCard *>();
    }

    // Whether the card paints in the theme's colours: its face, its title and
    // its plot, as they show in the picture of the window.
    static bool paintsIn(const DetailEpisodeCard *card, const QImage &shown, const QWidget *window,
                         const theme::Theme *t)
    {
        const QPoint face = card->mapTo(window, QPoint(card->width() / 2, card->height() - 4));
        return testsupport::nearColour(shown.pixelColor(face), themeColour(t->cardBg))
               && testsupport::showsColour(shown.copy(areaIn(card->titleLabel(), window)), themeColour(t->textPrimary),
                                           24)
               && testsupport::showsColour(shown.copy(areaIn(card->plotLabel(), window)), themeColour(t->textTertiary),
                                           24);
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        installFakeEngine();
        QVERIFY(m_backend.start(QStringLiteral("detailtheme")));
        m_backend.panel.setSeriesInfo(kLongSeries, longSeriesInfo());
    }
    // A test that switched the theme and failed leaves the next one in light.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }
    void cleanupTestCase() { m_backend.stop(); }

    void switchReachesNoCard_data()
    {
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("on screen") << true;
        QTest::newRow("hidden, shown afterwards") << false;
    }

    void switchReachesNoCard()
    {
        QFETCH(bool, onScreen);
        PageRig rig(m_backend.session.get());
        const QList<DetailEpisodeCard *> cards = openLongSeries(rig);
        QCOMPARE(cards.size(), kEpisodes);
        QScrollArea *area = rig.page->contentPanel()->seriesScroll();
        QVERIFY(area->verticalScrollBar()->isVisible());

        QWidget *season = cards.first()->parentWidget();
        testsupport::StyleChangeCounter restyled(season);
        if (onScreen) {
            theme::applyTheme(QStringLiteral("dark"));
        } else {
            rig.page->hide();
            theme::applyTheme(QStringLiteral("dark"));
            rig.page->show();
        }
        testsupport::drainEvents();
        QCOMPARE(restyled.count(), 0);

        // As painted: the page, the cards in view and the scroll bar's handle.
        const theme::Theme *dark = theme::current();
        QWidget *window = rig.window.get();
        QImage shown = window->grab().toImage();
        const QPoint pageEdge = rig.page->mapTo(window, QPoint(rig.page->width() / 2, rig.page->height() - 4));
        QVERIFY(testsupport::nearColour(shown.pixelColor(pageEdge), themeColour(dark->windowBg)));
        QScrollBar *bar = area->verticalScrollBar();
        QVERIFY(testsupport::nearColour(shown.pixelColor(bar->mapTo(window, QPoint(4, 12))),
                                        themeColour(dark->subtleFill)));
        int inView = 0;
        for (const DetailEpisodeCard *card : cards) {
            if (!area->viewport()->rect().contains(QRect(card->mapTo(area->viewport(), QPoint(0, 0)), card->size())))
                continue;
            ++inView;
            QVERIFY2(paintsIn(card, shown, window, dark), qPrintable(card->titleText()));
        }
        QVERIFY(inView >= 2);
        QVERIFY(shown.save(testsupport::grabOutputDir()
                           + QStringLiteral("/long-series-after-switch-%1-dark.png")
                                 .arg(onScreen ? QStringLiteral("on-screen") : QStringLiteral("shown-later"))));

        // A card that comes into view after the switch paints in its colours too.
        bar->setValue(bar->maximum());
        testsupport::drainEvents();
        shown = window->grab().toImage();
        QVERIFY2(paintsIn(cards.last(), shown, window, dark), qPrintable(cards.last()->titleText()));
    }

    void grabs()
    {
        PageRig rig(m_backend.session.get());
        QCOMPARE(openLongSeries(rig).size(), kEpisodes);
        testsupport::saveGrabs(rig.window.get(), QStringLiteral("long-series"));
    }
};

QTEST_MAIN(TestDetailPageTheme)
#include "tst_detailpagetheme.moc"
