/*
 * Runs a series detail panel through Qt Test inside a real scroll area and checks both its
 * accessors and the child widgets found by object name. Series data comes from a JSON fixture, an
 * inline reply or a generated one, and goes in through setRow() and then setSeriesInfo(); that
 * order matters, because setRow() empties the seasons, pages and progress. Tests that depend on
 * geometry or scrolling let the event loop settle before they measure. One picture server and the
 * global theme are shared by the whole class, so request counts are cleared and the theme is reset
 * where needed.
 */
#include <memory>

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "detailfixtures.h"
#include "i18n/languagenotifier.h"
#include "imagecache/service.h"
#include "pages/detail/detailepisodecard.h"
#include "pages/detail/detailseriesinfopanel.h"
#include "pages/detail/detailseriespanel.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/badge.h"
#include "xui/hcarousel.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"
#include "xui/watchprogresschip.h"

using xui::DetailEpisodeCard;
using xui::DetailSeriesPanel;

namespace {

// Every row made here carries the same seriesId, so two rows in one test differ by name alone.
// newSeriesClearsTheOldOne relies on this: the panel has to clear itself although the id did not
// change.
storage::ContentRow detailseriespanelSeriesRow(const QString &name)
{
    storage::ContentRow row;
    row.type = QStringLiteral("series");
    row.seriesId = 501;
    row.name = name;
    return row;
}

// A series of `seasons` seasons (keys 1..n) with `episodes` episodes each;
// episode ids are season * 100 + number.
xtreamcodes::SeriesInfo generatedSeries(int seasons, int episodes)
{
    // Ids stay unique while a season has fewer than 100 episodes: season 2, episode 12 gives 212,
    // but a 101st episode of season 1 would give 201, the id of season 2's first. The tests read
    // the season back from the id, so keep below that limit.
    QJsonObject byKey;
    for (int s = 1; s <= seasons; ++s) {
        QJsonArray list;
        for (int e = 1; e <= episodes; ++e)
            list.append(QJsonObject{{QStringLiteral("id"), s * 100 + e},
                                    {QStringLiteral("episode_num"), e},
                                    {QStringLiteral("title"), QStringLiteral("Episode %1 of season %2").arg(e).arg(s)},
                                    {QStringLiteral("season"), s}});
        // QJsonObject keeps its keys in string order, so with 12 seasons "10" comes before "2" in
        // the reply. The order in which seasons are inserted here has no effect on what the panel
        // receives.
        byKey.insert(QString::number(s), list);
    }
    // The reply has no season records and no picture addresses, so season names and counts can
    // come only from the keys and the episode lists.
    const QJsonObject reply{
        {QStringLiteral("info"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Generated")}}},
        {QStringLiteral("episodes"), byKey}};
    return detailtest::seriesInfoJson(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

QStringList chipLabels(const DetailSeriesPanel &panel)
{
    QStringList labels;
    for (const xui::SegmentedControl::Segment &segment :
         testsupport::named<xui::SegmentedControl>(&panel, "DetailSeasonChips")->segments())
        labels << segment.label;
    return labels;
}

// Ids in the order of the cards on the current page. Pages of other seasons are not included, even
// when they are already built.
QList<int> cardIds(const DetailSeriesPanel &panel)
{
    QList<int> ids;
    const QList<DetailEpisodeCard *> cards = panel.currentCards();
    for (const DetailEpisodeCard *card : cards)
        ids << card->episodeId();
    return ids;
}

// Looks on the current page only, so the episode's season must be selected first; otherwise the
// result is null. Many callers use the result without a check. With duplicate ids the first card
// wins.
DetailEpisodeCard *cardOf(const DetailSeriesPanel &panel, int id)
{
    const QList<DetailEpisodeCard *> cards = panel.currentCards();
    for (DetailEpisodeCard *card : cards) {
        if (card->episodeId() == id)
            return card;
    }
    return nullptr;
}

// The panel as the content panel hosts it: the resizable widget of a scroll
// area without a horizontal bar.
struct Rig {
    QScrollArea area;
    // Created without a parent; area.setWidget() in the constructor takes ownership, so the area
    // deletes the panel and Rig must not.
    DetailSeriesPanel *panel = new DetailSeriesPanel;

    // With withArea false the panel still sits in the scroll area but is never told about it,
    // which is the case where it must not stick.
    explicit Rig(QSize size = QSize(720, 420), bool withArea = true)
    {
        area.setWidgetResizable(true);
        area.setFrameShape(QFrame::NoFrame);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setWidget(panel);
        if (withArea)
            panel->setScrollArea(&area);
        area.resize(size);
        area.show();
        // Layout and the scroll range are only final once the pending events have run, so the
        // constructor ends with a settled, visible and still empty panel. Tests that add content
        // and then measure must settle again.
        detailtest::settle();
    }

    QScrollBar *bar() const { return area.verticalScrollBar(); }
    // The row's top in panel coordinates, so the result does not change while scrolling. It equals
    // the scroll value at which the row touches the viewport's upper edge, and one more pixel is
    // the first stuck position. It does change with the layout, so read it after the content has
    // settled.
    int rowTop() const
    {
        return testsupport::named<QWidget>(panel, "DetailSeasonsRow")->mapTo(panel, QPoint(0, 0)).y();
    }
};

} // namespace

// The series side: seasons from the provider's keys, pages of episode cards,
// the playing mark, watch progress, and the sticky seasons bar in a real
// scroll area.
class TestDetailSeriesPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Started once before the first test and stopped after the last, so its request log runs on
    // from test to test.
    detailtest::PictureServer m_pictures;

    QString base() const { return m_pictures.base(); }

private slots:
    // The metatype is registered before any spy has to store an Episode in a QVariant. Instant
    // animations let tests check visibility and scroll values without waiting for a transition to
    // finish.
    void initTestCase()
    {
        qRegisterMetaType<xtreamcodes::Episode>();
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QVERIFY(m_pictures.start());
    }
    void cleanupTestCase() { m_pictures.stop(); }
    // Qt Test calls this after each test function, also when a check failed and returned early, so
    // the dark theme from barFollowsTheTheme cannot leak into another test.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    // A bare panel with no area, row or series: the accessors must answer with null rather than
    // need data first. The zero minimum width lets the scroll area make the panel as narrow as its
    // viewport.
    void construction()
    {
        DetailSeriesPanel panel;
        QCOMPARE(panel.objectName(), QStringLiteral("DetailSeriesPanel"));
        QVERIFY(panel.findChild<QWidget *>(QStringLiteral("DetailSeriesEpisodes")));
        QCOMPARE(testsupport::named<QWidget>(&panel, "DetailEpisodesHost")->objectName(),
                 QStringLiteral("DetailEpisodesHost"));
        QVERIFY(testsupport::named<xui::Text>(&panel, "DetailEpisodeCount")->isHidden());
        QCOMPARE(testsupport::named<QWidget>(&panel, "DetailSeasonsRow")->height(), 44);
        QCOMPARE(testsupport::named<xui::HCarousel>(&panel, "DetailSeasonCarousel")->scrollStep(), 180);
        QVERIFY(!panel.scrollArea());
        QVERIFY(!panel.stickyBar());
        QCOMPARE(panel.minimumSizeHint().width(), 0);
        QVERIFY(!panel.firstEpisode());
    }

    void numberedSeasons()
    {
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Harbour")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        // Keys are sorted by number: as strings, "10" would come before "2".
        QCOMPARE(panel->seasonKeys(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}));
        // A record's own name wins over the numbered label; seasons 1 and 10 fall back to "Season"
        // and their number.
        QCOMPARE(chipLabels(*panel), (QStringList{QStringLiteral("Season 1"), QStringLiteral("The Second Winter"),
                                                  QStringLiteral("Season 10")}));
        QCOMPARE(panel->currentKey(), QStringLiteral("1"));
        QCOMPARE(testsupport::named<xui::SegmentedControl>(panel, "DetailSeasonChips")->value().toString(),
                 QStringLiteral("1"));
        QCOMPARE(testsupport::named<xui::Text>(panel, "DetailEpisodeCount")->text(), QStringLiteral("Episode · 2"));
        QCOMPARE(cardIds(*panel), (QList<int>{101, 102}));
        QCOMPARE(panel->firstEpisode()->id, 101);
        QCOMPARE(panel->fallbackArt(), base() + QStringLiteral("/series/harbour.png"));
        // The season's own cover goes before the series' art, which is why this changes when
        // season 2 is selected below.
        QCOMPARE(panel->infoPanel()->posterUrl(), base() + QStringLiteral("/seasons/one.png"));

        const DetailSeriesPanel::SeasonEntry second = panel->seasonEntry(QStringLiteral("2"));
        QCOMPARE(second.number, 2);
        QCOMPARE(second.name, QStringLiteral("The Second Winter"));
        QCOMPARE(second.cover, base() + QStringLiteral("/seasons/two.png"));
        QCOMPARE(second.episodeCount, 8);

        // The record says 8, the list holds 10: the line shows 8, the page 10 cards.
        panel->selectSeason(QStringLiteral("2"));
        QCOMPARE(testsupport::named<xui::Text>(panel, "DetailEpisodeCount")->text(), QStringLiteral("Episode · 8"));
        QCOMPARE(panel->currentCards().size(), 10);
        QCOMPARE(panel->infoPanel()->posterUrl(), base() + QStringLiteral("/seasons/two.png"));
        QCOMPARE(panel->firstEpisode()->id, 201);
        // No record for key 10: its entry comes from the key and the list.
        QCOMPARE(panel->seasonEntry(QStringLiteral("10")).episodeCount, 1);
        QCOMPARE(panel->seasonEntry(QStringLiteral("10")).number, 10);
        QVERIFY(panel->seasonEntry(QStringLiteral("7")).name.isEmpty()); // a record without episodes is ignored
    }

    // Covers keys and episodes that break the usual pattern. Sorting uses the number read from the
    // key, here 0, 1 and 3, while the key itself stays the exact string: "03" is never turned into
    // "3".
    void oddSeasonKeys()
    {
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Odd")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_odd.json"), base()));
        // A word counts as 0; a leading zero does not match the record for 3;
        // an empty list gets no chip.
        QCOMPARE(panel->seasonKeys(),
                 (QStringList{QStringLiteral("specials"), QStringLiteral("1"), QStringLiteral("03")}));
        QCOMPARE(chipLabels(*panel),
                 (QStringList{QStringLiteral("Season 0"), QStringLiteral("Season 1"), QStringLiteral("Season 3")}));
        QCOMPARE(panel->seasonEntry(QStringLiteral("03")).number, 3);
        QVERIFY(panel->seasonEntry(QStringLiteral("03")).cover.isEmpty());
        QCOMPARE(panel->currentKey(), QStringLiteral("specials"));
        // Blank cover and first backdrop: the second backdrop, trimmed.
        QCOMPARE(panel->fallbackArt(), base() + QStringLiteral("/backdrops/odd.jpg"));

        // Episodes without ids or numbers still get cards, never marked.
        QCOMPARE(cardIds(*panel), (QList<int>{0, 0}));
        const QList<DetailEpisodeCard *> cards = panel->currentCards();
        QCOMPARE(cards.at(0)->titleText(), QStringLiteral("No id, no number"));
        QVERIFY(cards.at(0)->codeBadge()->isHidden());
        QCOMPARE(cards.at(1)->titleText(), QStringLiteral("Untitled"));
        QCOMPARE(cards.at(0)->thumbnailUrl(), base() + QStringLiteral("/backdrops/odd.jpg"));
        // Id 0 stands for no episode, and both cards here have id 0. A plain comparison of ids
        // would mark both as playing and give both a progress chip, so the panel has to turn the
        // id away before it compares.
        panel->setCurrentEpisode(0, true);
        panel->setEpisodeProgress(0, 100, 3600);
        for (const DetailEpisodeCard *card : cards) {
            QVERIFY(!card->isPlaying());
            QVERIFY(!card->progressChip());
        }
        QVERIFY(panel->progress().isEmpty());
    }

    void noEpisodesAtAll()
    {
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Empty")));
        // The key "1" exists but its list is empty, so no season remains and nothing is selected.
        // The odd scheme of the cover shows that posterUrl() hands the address on as it is,
        // whether or not it can be loaded.
        panel->setSeriesInfo(detailtest::seriesInfoJson(
            "{\"info\": {\"name\": \"Empty\", \"cover\": \"ftp://nowhere/c.png\"}, \"episodes\": {\"1\": []}}"));
        QVERIFY(panel->seasonKeys().isEmpty());
        QVERIFY(testsupport::named<xui::SegmentedControl>(panel, "DetailSeasonChips")->segments().isEmpty());
        QVERIFY(testsupport::named<xui::Text>(panel, "DetailEpisodeCount")->isHidden());
        QVERIFY(!panel->currentPage());
        QVERIFY(!panel->firstEpisode());
        // No season picture: the series' cover is asked for.
        QCOMPARE(panel->posterUrl(), QStringLiteral("ftp://nowhere/c.png"));
    }

    // Pages are built when their season is first selected: one after loading, two after season 2,
    // and still two after going back to season 1. Switching hides the old page instead of deleting
    // it, so pointers to its cards stay valid until another series is set.
    void pagesAreBuiltOnceAndKept()
    {
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Pages")));
        panel->setSeriesInfo(generatedSeries(3, 4));
        QCOMPARE(panel->pageCount(), 1);
        QWidget *first = panel->currentPage();
        panel->selectSeason(QStringLiteral("2"));
        QCOMPARE(panel->pageCount(), 2);
        QVERIFY(first->isHidden());
        panel->selectSeason(QStringLiteral("1"));
        // The same pointer proves that the page was reused; a rebuilt page with equal cards would
        // fail here.
        QCOMPARE(panel->currentPage(), first);
        QCOMPARE(panel->pageCount(), 2);
        QVERIFY(first->isVisible());
        // Cards fill the host's width.
        detailtest::settle();
        for (const DetailEpisodeCard *card : panel->currentCards())
            QCOMPARE(card->width(), testsupport::named<QWidget>(panel, "DetailEpisodesHost")->width());

        // A key without episodes: an empty page.
        panel->selectSeason(QStringLiteral("9"));
        QCOMPARE(panel->currentKey(), QStringLiteral("9"));
        QVERIFY(panel->currentCards().isEmpty());
        QVERIFY(testsupport::named<xui::Text>(panel, "DetailEpisodeCount")->isHidden());
        QVERIFY(!panel->firstEpisode());

        // A pick among the chips selects the season too.
        emit testsupport::named<xui::SegmentedControl>(panel, "DetailSeasonChips")
            ->valueChanged(QVariant(QStringLiteral("3")));
        QCOMPARE(panel->currentKey(), QStringLiteral("3"));
        QCOMPARE(cardIds(*panel), (QList<int>{301, 302, 303, 304}));
    }

    void clickPlaysTheEpisode()
    {
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Click")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        QSignalSpy play(panel, &DetailSeriesPanel::playEpisodeRequested);
        DetailEpisodeCard *card = cardOf(*panel, 102);
        QVERIFY(card);
        // The click lands inside the card's body, and the signal must carry the complete episode,
        // not just its id, since the receiver gets nothing else to play from.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(100, 50));
        QCOMPARE(play.count(), 1);
        const auto episode = play.first().first().value<xtreamcodes::Episode>();
        QCOMPARE(episode.id, 102);
        QCOMPARE(episode.title, QStringLiteral("Low Tide"));
        QCOMPARE(episode, card->episode());
    }

    // Naming a playing episode selects its season, marks its one card and scrolls to it, but only
    // when the id is new. A repeated id just updates the active state, so a pause does not pull
    // the user away from another season.
    void playingEpisodeMovesTheSeason()
    {
        Rig rig(QSize(720, 360));
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Playing")));
        panel->setSeriesInfo(generatedSeries(3, 12));
        detailtest::settle();

        // Episode 212 is the last of the 12 in season 2, so in a window 360 high its card starts
        // below the visible part and a scroll is really needed.
        panel->setCurrentEpisode(212, true);
        QCOMPARE(panel->currentKey(), QStringLiteral("2"));
        QCOMPARE(testsupport::named<xui::SegmentedControl>(panel, "DetailSeasonChips")->value().toString(),
                 QStringLiteral("2"));
        DetailEpisodeCard *card = cardOf(*panel, 212);
        QVERIFY(card->isPlaying());
        QVERIFY(card->isPlayingActive());
        for (const DetailEpisodeCard *other : panel->currentCards())
            QCOMPARE(other->isPlaying(), other == card);
        // After this turn of the event loop the card is scrolled into view.
        QCOMPARE(rig.bar()->value(), 0);
        QTRY_VERIFY(rig.bar()->value() > 0);
        const QRect inViewport(card->mapTo(rig.area.viewport(), QPoint(0, 0)), card->size());
        QVERIFY(rig.area.viewport()->rect().contains(inViewport));

        // The same episode again: no season switch and no scrolling, only the state.
        panel->selectSeason(QStringLiteral("1"));
        rig.bar()->setValue(0);
        panel->setCurrentEpisode(212, false);
        QCOMPARE(panel->currentKey(), QStringLiteral("1"));
        // Gives a wrongly queued scroll the chance to run; without this wait the next check would
        // pass even if one were pending.
        detailtest::settle();
        QCOMPARE(rig.bar()->value(), 0);
        // The card pointer taken earlier is still good because the page was kept. The inactive
        // state reached the card although its page was hidden when it was set.
        panel->selectSeason(QStringLiteral("2"));
        QVERIFY(card->isPlaying());
        QVERIFY(!card->isPlayingActive());

        // Id 0 clears the mark.
        panel->setCurrentEpisode(0, false);
        detailtest::settle();
        QVERIFY(!card->isPlaying());
        QCOMPARE(panel->currentEpisodeId(), 0);
    }

    // Progress is held by the panel as a map from episode id to a pair of position and duration,
    // and cards are given their share of it. The map therefore outlives the choice of season and
    // also serves pages that are built later.
    void watchProgress()
    {
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Progress")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        panel->setWatchProgress(
            {{101, qMakePair(qint64(600), qint64(2580))}, {201, qMakePair(qint64(60), qint64(2670))}});
        QVERIFY(cardOf(*panel, 101)->progressChip()->isVisible());
        // Without progress no chip is created at all, so this is a null pointer. A chip that
        // existed once is only hidden later, which is why further checks use isHidden().
        QVERIFY(!cardOf(*panel, 102)->progressChip());

        // Cards built later take the stored progress too.
        panel->selectSeason(QStringLiteral("2"));
        QVERIFY(cardOf(*panel, 201)->progressChip()->isVisible());
        // The chip shows position divided by duration: 60 of 2670 is about 0.022.
        QCOMPARE(cardOf(*panel, 201)->progressChip()->progress(), 60.0 / 2670.0);

        panel->setEpisodeProgress(202, 300, 2640);
        QVERIFY(cardOf(*panel, 202)->progressChip()->isVisible());
        QCOMPARE(panel->progress().value(202), qMakePair(qint64(300), qint64(2640)));
        // A position of 0 removes the entry from the map instead of storing an empty one.
        panel->setEpisodeProgress(201, 0, 3600);
        QVERIFY(!panel->progress().contains(201));
        QVERIFY(cardOf(*panel, 201)->progressChip()->isHidden());
        // Ids of 0 and below are ignored. Two entries remain: 101 from the first map and 202 added
        // since, with 201 removed just above.
        panel->setEpisodeProgress(0, 100, 3600);
        panel->setEpisodeProgress(-4, 100, 3600);
        QCOMPARE(panel->progress().size(), 2);

        // A new map: cards not in it lose their chip.
        panel->setWatchProgress({});
        QVERIFY(cardOf(*panel, 202)->progressChip()->isHidden());
        panel->selectSeason(QStringLiteral("1"));
        QVERIFY(cardOf(*panel, 101)->progressChip()->isHidden());
    }

    // A new row empties the panel at once, before the new series' data arrives, so the old
    // episodes cannot be clicked in between. The playing id is the exception and survives, because
    // it describes the player and not the series shown.
    void newSeriesClearsTheOldOne()
    {
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Old")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        panel->setWatchProgress({{101, qMakePair(qint64(600), qint64(2580))}});
        panel->setCurrentEpisode(102, true);
        // A QPointer turns null when its object is destroyed, so it can tell real deletion from
        // mere hiding. With deleteLater() it would still be set right after setRow().
        QPointer<DetailEpisodeCard> card = cardOf(*panel, 101);

        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("New")));
        QVERIFY(card.isNull()); // at once, not deferred
        QCOMPARE(panel->pageCount(), 0);
        QVERIFY(!panel->currentPage());
        QVERIFY(testsupport::named<xui::Text>(panel, "DetailEpisodeCount")->isHidden());
        QVERIFY(panel->progress().isEmpty());
        QVERIFY(panel->seasonKeys().isEmpty());
        QCOMPARE(panel->currentEpisodeId(), 102);
        QCOMPARE(panel->row().name, QStringLiteral("New"));
        // The old series' seasons do not stand under the new title.
        QVERIFY(testsupport::named<xui::SegmentedControl>(panel, "DetailSeasonChips")->segments().isEmpty());
        QVERIFY(!panel->firstEpisode());
    }

    void stillsArePrefetchedOnce()
    {
        for (const char *path : {"/stills/101.png", "/stills/102.png", "/stills/201.png"})
            detailtest::servePng(*m_pictures.server, QLatin1String(path),
                                 detailtest::pngOf(QColor(90, 90, 200), QSize(320, 180)));
        // Earlier tests load the same fixture from this server, so their requests must be dropped
        // before counting.
        m_pictures.server->clearRequests();
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Stills")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        // Every season's stills, each once, though the first season's cards ask too.
        QTRY_COMPARE_WITH_TIMEOUT(m_pictures.server->requestCount(QStringLiteral("/stills/201.png")), 1,
                                  testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(cardOf(*panel, 101)->thumbnailLoaded(), testsupport::workWaitMs());
        QCOMPARE(m_pictures.server->requestCount(QStringLiteral("/stills/101.png")), 1);
        // A request that was seen is not yet a decoded picture. Waiting for the cache makes the
        // check after the season switch fair, as that one does not wait.
        QTRY_VERIFY_WITH_TIMEOUT(!imagecache::Service::instance()
                                      ->cachedImage(base() + QStringLiteral("/stills/201.png"), imagecache::Kind::Thumb)
                                      .isNull(),
                                 testsupport::workWaitMs());
        panel->selectSeason(QStringLiteral("2"));
        QVERIFY(cardOf(*panel, 201)->thumbnailLoaded()); // from memory at once
    }

    // A language change rebuilds the texts but must not fall back to the first season.
    void languageSwitchKeepsTheChosenSeason()
    {
        Rig rig;
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Lang")));
        panel->setSeriesInfo(detailtest::seriesInfo(QStringLiteral("series_numbered.json"), base()));
        panel->selectSeason(QStringLiteral("2"));
        // A marker text that a real refresh has to overwrite; if the label were left alone, the
        // old and the correct text would look the same.
        testsupport::named<xui::Text>(panel, "DetailEpisodeCount")->setText(QStringLiteral("stale"));
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(testsupport::named<xui::SegmentedControl>(&rig.area, "DetailSeasonChips")->value().toString(),
                 QStringLiteral("2"));
        QCOMPARE(testsupport::named<xui::Text>(panel, "DetailEpisodeCount")->text(), QStringLiteral("Episode · 8"));
        QCOMPARE(chipLabels(*panel).size(), 3);
    }

    // ---- The sticky seasons bar ------------------------------------------

    void sticksPastTheRowsTop()
    {
        // Twelve seasons give more chips than fit in the width, so the carousel can scroll, and
        // ten episodes make the page tall enough to scroll past the row.
        Rig rig(QSize(720, 420));
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Sticky")));
        panel->setSeriesInfo(generatedSeries(12, 10));
        detailtest::settle();
        const int top = rig.rowTop();
        QVERIFY(top > 222);
        // A scroll bar clamps values to its maximum, so without this room the position top + 1
        // could not be reached.
        QVERIFY(rig.bar()->maximum() > top + 1);

        // The boundary is strict: with its top exactly at the viewport's edge the row is still
        // fully visible and nothing moves.
        rig.bar()->setValue(top);
        QVERIFY(!panel->isStuck());
        QVERIFY(!panel->stickyBar() || panel->stickyBar()->isHidden());
        // The lookup starts at the area and not at the panel, since the carousel is moved into a
        // bar under the viewport while stuck and is then no longer a descendant of the panel.
        QCOMPARE(testsupport::named<xui::HCarousel>(&rig.area, "DetailSeasonCarousel")->parentWidget(),
                 testsupport::named<QWidget>(panel, "DetailSeasonsRow"));

        // The chips keep their selection and their scroll position.
        panel->selectSeason(QStringLiteral("9"));
        detailtest::settle();
        // Season 9 lies far enough right that selecting it scrolls the carousel. A value above 0
        // is needed, or losing the position during the move would go unnoticed.
        const int carouselScroll =
            testsupport::named<xui::HCarousel>(&rig.area, "DetailSeasonCarousel")->scrollBar()->value();
        QVERIFY(carouselScroll > 0);

        // One pixel further sticks right away, without the event loop. The one carousel is
        // reparented into the bar rather than copied, so there is no second selection to keep in
        // step.
        rig.bar()->setValue(top + 1);
        QVERIFY(panel->isStuck());
        QWidget *bar = panel->stickyBar();
        QVERIFY(bar);
        QCOMPARE(bar->objectName(), QStringLiteral("DetailSeasonsStickyBar"));
        QCOMPARE(bar->parentWidget(), rig.area.viewport());
        QVERIFY(bar->isVisible());
        // The bar is pinned to y 0 of the viewport and lines up with the row. It is 60 high
        // against the row's 44, and the carousel starts 8 pixels down inside it.
        QCOMPARE(bar->geometry(),
                 QRect(testsupport::named<QWidget>(panel, "DetailSeasonsRow")->mapTo(panel, QPoint(0, 0)).x(), 0,
                       testsupport::named<QWidget>(panel, "DetailSeasonsRow")->width(), 60));
        QCOMPARE(testsupport::named<xui::HCarousel>(&rig.area, "DetailSeasonCarousel")->parentWidget(), bar);
        detailtest::settle();
        QCOMPARE(testsupport::named<xui::HCarousel>(&rig.area, "DetailSeasonCarousel")->geometry().top(), 8);
        // The emptied row must keep its height. If it collapsed, the cards would jump up by 44
        // pixels and the scroll range would shrink at the moment of sticking.
        QCOMPARE(testsupport::named<QWidget>(panel, "DetailSeasonsRow")->height(),
                 44); // the content below does not move
        QCOMPARE(testsupport::named<xui::SegmentedControl>(&rig.area, "DetailSeasonChips")->value().toString(),
                 QStringLiteral("9"));
        QCOMPARE(testsupport::named<xui::HCarousel>(&rig.area, "DetailSeasonCarousel")->scrollBar()->value(),
                 carouselScroll);

        // A wider window: the bar follows the row's width.
        rig.area.resize(900, 420);
        detailtest::settle();
        QVERIFY(panel->isStuck());
        QCOMPARE(bar->width(), testsupport::named<QWidget>(panel, "DetailSeasonsRow")->width());
        QVERIFY(bar->width() > 700);

        // Scrolling back returns the carousel to its row and hides the bar; the bar is kept, since
        // the pointer is still used here.
        rig.bar()->setValue(top);
        QVERIFY(!panel->isStuck());
        QVERIFY(bar->isHidden());
        QCOMPARE(testsupport::named<xui::HCarousel>(&rig.area, "DetailSeasonCarousel")->parentWidget(),
                 testsupport::named<QWidget>(panel, "DetailSeasonsRow"));
        QVERIFY(testsupport::named<xui::HCarousel>(&rig.area, "DetailSeasonCarousel")->isVisible());
        QCOMPARE(testsupport::named<xui::HCarousel>(&rig.area, "DetailSeasonCarousel")->scrollBar()->value(),
                 carouselScroll);
    }

    // Changing the series while stuck must bring the carousel home without any scroll event.
    // Looking it up from the panel also proves that it is a descendant again.
    void anotherSeriesUnsticks()
    {
        Rig rig(QSize(720, 420));
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Sticky")));
        panel->setSeriesInfo(generatedSeries(3, 12));
        detailtest::settle();
        rig.bar()->setValue(rig.rowTop() + 40);
        QVERIFY(panel->isStuck());
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Next")));
        QVERIFY(!panel->isStuck());
        QVERIFY(panel->stickyBar()->isHidden());
        QCOMPARE(testsupport::named<xui::HCarousel>(panel, "DetailSeasonCarousel")->parentWidget(),
                 testsupport::named<QWidget>(panel, "DetailSeasonsRow"));
    }

    // Two conditions keep the bar away, each with its own Rig: no season to show, and no scroll
    // area to watch. In both the bar is not even created, so stickyBar() stays null.
    void neverSticksWithoutSeasonsOrArea()
    {
        {
            Rig rig(QSize(720, 300));
            rig.panel->setRow(detailseriespanelSeriesRow(QStringLiteral("No seasons")));
            rig.panel->setSeriesInfo(detailtest::seriesInfoJson(R"({"info": {"name": "None"}})"));
            // Room to scroll well past the (empty) seasons row.
            testsupport::named<QWidget>(rig.panel, "DetailEpisodesHost")->setMinimumHeight(2000);
            detailtest::settle();
            QVERIFY(rig.bar()->maximum() > rig.rowTop() + 1);
            rig.bar()->setValue(rig.bar()->maximum());
            QVERIFY(!rig.panel->isStuck());
            QVERIFY(!rig.panel->stickyBar());
        }
        {
            Rig rig(QSize(720, 300), false);
            rig.panel->setRow(detailseriespanelSeriesRow(QStringLiteral("No area")));
            rig.panel->setSeriesInfo(generatedSeries(3, 12));
            detailtest::settle();
            rig.bar()->setValue(rig.bar()->maximum());
            // Called directly, because a panel that was given no area has no scroll bar to tell it
            // about movement.
            rig.panel->updateStickyState();
            QVERIFY(!rig.panel->isStuck());
            QVERIFY(!rig.panel->stickyBar());
        }
    }

    // The scroll position stays 10 pixels past the row, so it is visibility alone that ends the
    // stuck state here.
    void hiddenPanelUnsticks()
    {
        Rig rig(QSize(720, 420));
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Hide")));
        panel->setSeriesInfo(generatedSeries(3, 12));
        detailtest::settle();
        rig.bar()->setValue(rig.rowTop() + 10);
        QVERIFY(panel->isStuck());
        rig.area.hide();
        panel->updateStickyState();
        QVERIFY(!panel->isStuck());
        QCOMPARE(testsupport::named<xui::HCarousel>(panel, "DetailSeasonCarousel")->parentWidget(),
                 testsupport::named<QWidget>(panel, "DetailSeasonsRow"));
    }

    // The bar lives under the viewport, outside the panel, and must be restyled in place: the same
    // pointer is checked before and after the switch.
    void barFollowsTheTheme()
    {
        Rig rig(QSize(720, 420));
        DetailSeriesPanel *panel = rig.panel;
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Theme")));
        panel->setSeriesInfo(generatedSeries(3, 12));
        detailtest::settle();
        rig.bar()->setValue(rig.rowTop() + 10);
        QWidget *bar = panel->stickyBar();
        QVERIFY(bar->styleSheet().contains(QLatin1String(theme::current()->windowBg)));
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(bar->styleSheet().contains(QLatin1String(theme::current()->windowBg)));
        // A style sheet can name a colour without it being painted, so a pixel is checked too. The
        // point (2, 2) lies above the carousel, which starts 8 pixels down, and shows the bare
        // background.
        const QImage grab = bar->grab().toImage();
        QCOMPARE(grab.pixelColor(2, 2), theme::parseColor(theme::current()->windowBg));
    }

    // The bar is a child of the viewport, so deleting the panel does not remove it through Qt's
    // parent chain; the panel has to delete it itself. Otherwise it would stay over whatever the
    // area shows next.
    void panelGoneTakesItsBar()
    {
        QScrollArea area;
        area.setWidgetResizable(true);
        auto *panel = new DetailSeriesPanel;
        area.setWidget(panel);
        panel->setScrollArea(&area);
        area.resize(720, 420);
        area.show();
        panel->setRow(detailseriespanelSeriesRow(QStringLiteral("Gone")));
        panel->setSeriesInfo(generatedSeries(3, 12));
        detailtest::settle();
        area.verticalScrollBar()->setValue(
            testsupport::named<QWidget>(panel, "DetailSeasonsRow")->mapTo(panel, QPoint(0, 0)).y() + 10);
        QPointer<QWidget> bar = panel->stickyBar();
        QVERIFY(bar);
        // takeWidget() hands the panel back to the caller without deleting it, so the panel can be
        // destroyed while the area and its viewport live on.
        delete area.takeWidget();
        QVERIFY(bar.isNull());
    }
};

// Supplies main() with an application object. The class is declared in this source file, so the
// moc output has to be included after it for its slots to be found.
QTEST_MAIN(TestDetailSeriesPanel)
#include "tst_detailseriespanel.moc"
