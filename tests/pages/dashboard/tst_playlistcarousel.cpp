/*
 * Exercises the playlist carousel in a real window, reading the track, arrows, scroll animation
 * and cards through their object names and checking exact pixel positions. Each test gets a fresh
 * window and carousel, sizes the row, fills it with made-up playlists and then inspects the cards,
 * the scroll bar or the emitted signals. Geometry checks rest on cards 240 wide, 20 apart, with a
 * 12 pixel margin at each end of an overflowing track. Animations are instant unless a test turns
 * them on, so most positions can be compared right after a call.
 */
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "dashboardfixture.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "pages/dashboard/playlistmenu.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/cachedshadow.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

using testsupport::named;

using xui::PlaylistCard;
using xui::PlaylistCarousel;

namespace {

// Ids run upwards from firstId and the name carries the id, so playlists(3) gives ids 1, 2, 3
// named "Playlist 1" to "Playlist 3". A count of 0 gives an empty list.
QList<ApiClient::Playlist> playlists(int count, int firstId = 1)
{
    QList<ApiClient::Playlist> list;
    for (int i = 0; i < count; ++i)
        list << dashboardtest::record(firstId + i, QStringLiteral("Playlist %1").arg(firstId + i));
    return list;
}

// Ids in the order cards() reports them, so one comparison covers both membership and order.
QList<int> ids(const PlaylistCarousel &carousel)
{
    QList<int> result;
    for (const PlaylistCard *card : carousel.cards())
        result << card->playlistId();
    return result;
}

} // namespace

class TestPlaylistCarousel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Owns the carousel through Qt parenting, which is why m_carousel is a plain pointer and is
    // never deleted directly.
    std::unique_ptr<QWidget> m_window;
    PlaylistCarousel *m_carousel = nullptr;

    // Gives the viewport exactly this size (the arrows hidden or shown as the row needs).
    void setViewport(int width, int height)
    {
        QScrollArea *area = named<QScrollArea>(m_carousel, "PlaylistCarouselScroll");
        // Arrow visibility is read before the resize, so the call suits a row whose arrows will
        // not appear or vanish because of it. Two visible arrows take 2 * (44 + 16) = 120 pixels;
        // with them hidden, a 900 viewport needs a fixed width of 916.
        const int arrows = named<xui::IconButton>(m_carousel, "PlaylistCarouselLeft")->isVisible() ? 2 * (44 + 16) : 0;
        m_carousel->setFixedSize(width + 16 + arrows, height);
        QApplication::processEvents();
        // A failed QCOMPARE returns from this helper only. The calling test is marked failed but
        // carries on with its next line.
        QCOMPARE(area->viewport()->size(), QSize(width, height));
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        // Set again before every test because some tests switch instant animations off and do not
        // switch them back.
        xui::setAnimationsInstant(true);
        m_window = dashboardtest::makeWindow(QSize(1400, 500));
        m_carousel = new PlaylistCarousel(m_window.get());
        // The window has to be on screen, since isVisible() on the arrows is false while any
        // ancestor is hidden.
        QVERIFY(dashboardtest::showWindow(m_window.get()));
    }

    void cleanup()
    {
        // Destroying the window deletes the carousel as its child, so the pointer is dangling
        // until the next line clears it.
        m_window.reset();
        m_carousel = nullptr;
    }

    void emptyRow()
    {
        setViewport(900, 328);
        m_carousel->setPlaylists(playlists(3));
        m_carousel->setPlaylists({});
        QVERIFY(m_carousel->cards().isEmpty());
        // With no cards the track is as wide as the viewport, so there is nothing to scroll and no
        // arrow is needed.
        QCOMPARE(named<QWidget>(m_carousel, "PlaylistCarouselTrack")->width(), 900);
        QVERIFY(!named<xui::IconButton>(m_carousel, "PlaylistCarouselLeft")->isVisible());
        QVERIFY(!named<xui::IconButton>(m_carousel, "PlaylistCarouselRight")->isVisible());
        // cards() is empty at once, but the old card widgets may live on until the event loop
        // runs, so their removal is polled for.
        QTRY_VERIFY(named<QWidget>(m_carousel, "PlaylistCarouselTrack")->findChildren<PlaylistCard *>().isEmpty());
    }

    void oneCardIsCentred()
    {
        setViewport(1000, 328);
        m_carousel->setPlaylists(playlists(1));
        // A row that fits is centred: (1000 - 240) / 2 = 380.
        QCOMPARE(m_carousel->cards().first()->pos(), QPoint(380, 24));
        QCOMPARE(m_carousel->sizeHint().height(), 328);
    }

    void tenCardsOverflow()
    {
        // The outer width is set directly because the arrows appear once the cards are in. They
        // take 120 of the 1000 pixels, leaving a viewport of 880.
        m_carousel->setFixedSize(1000 + 16, 328);
        QApplication::processEvents();
        m_carousel->setPlaylists(playlists(10));
        QApplication::processEvents();
        // 2400 for the cards, 180 for the gaps and 24 for both margins give 2604. Cards therefore
        // start at 12 and repeat every 260.
        QCOMPARE(named<QWidget>(m_carousel, "PlaylistCarouselTrack")->width(), 10 * 240 + 9 * 20 + 24);
        QCOMPARE(m_carousel->cards().first()->pos().x(), 12);
        QCOMPARE(m_carousel->cards().at(1)->pos().x(), 12 + 260);
        QVERIFY(named<xui::IconButton>(m_carousel, "PlaylistCarouselLeft")->isVisible());
        QVERIFY(named<xui::IconButton>(m_carousel, "PlaylistCarouselRight")->isVisible());
        // The row starts at scroll value 0, so the left arrow is shown but disabled.
        QVERIFY(!named<xui::IconButton>(m_carousel, "PlaylistCarouselLeft")->isEnabled());
        QVERIFY(named<xui::IconButton>(m_carousel, "PlaylistCarouselRight")->isEnabled());
    }

    void verticalPlace_data()
    {
        // The rows agree with (height - 280) / 2 in integer arithmetic: 281 rounds down to 0, 282
        // gives 1 and 328 gives 24.
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("y");
        QTest::newRow("281") << 281 << 0;
        QTest::newRow("282") << 282 << 1;
        QTest::newRow("328") << 328 << 24;
    }

    void verticalPlace()
    {
        QFETCH(int, height);
        QFETCH(int, y);
        setViewport(900, height);
        m_carousel->setPlaylists(playlists(2));
        QCOMPARE(m_carousel->cards().first()->y(), y);
    }

    void rebuildReusesCards()
    {
        setViewport(1200, 328);
        m_carousel->setPlaylists(playlists(3));
        // Kept to compare pointers later: a rebuild must keep the same widget for the same id, not
        // build an equal one.
        const QList<PlaylistCard *> before = m_carousel->cards();
        m_carousel->cardFor(2)->setLoading(true);
        m_carousel->cardFor(3)->setDeleting(true);

        QList<ApiClient::Playlist> reordered = playlists(3);
        std::reverse(reordered.begin(), reordered.end());
        // After the reversal index 1 still holds id 2, the card marked as loading. It shows that
        // new data reaches a reused card without clearing its state.
        reordered[1].name = QStringLiteral("Renamed");
        m_carousel->setPlaylists(reordered);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(ids(*m_carousel), (QList<int>{3, 2, 1}));
        QCOMPARE(m_carousel->cards().at(0), before.at(2));
        QCOMPARE(m_carousel->cards().at(2), before.at(0));
        QVERIFY(m_carousel->cardFor(2)->isLoading());
        QVERIFY(m_carousel->cardFor(3)->isDeleting());
        QCOMPARE(m_carousel->cardFor(2)->playlist().name, QStringLiteral("Renamed"));
        QVERIFY(m_carousel->cards().at(0)->x() < m_carousel->cards().at(1)->x());
        QCOMPARE(m_carousel->cardFor(404), nullptr);
    }

    void rebuildKeepsTheScrollPosition()
    {
        m_carousel->setFixedSize(1000 + 16, 328);
        QApplication::processEvents();
        m_carousel->setPlaylists(playlists(10));
        QApplication::processEvents();
        // 700 is chosen to fit ten cards but not five. With a viewport of 880 the maximum is 2604
        // - 880 = 1724 for ten cards and 1304 - 880 = 424 for five.
        m_carousel->scrollBar()->setValue(700);
        m_carousel->setPlaylists(playlists(10));
        QCOMPARE(m_carousel->scrollBar()->value(), 700);
        m_carousel->setPlaylists(playlists(5)); // shorter range: the value follows it
        QApplication::processEvents();
        QCOMPARE(m_carousel->scrollBar()->value(), m_carousel->scrollBar()->maximum());
        QVERIFY(m_carousel->scrollBar()->maximum() < 700);
    }

    void arrowClicksAccumulate()
    {
        // Real animations are needed here, otherwise the scroll would be over before its running
        // state could be seen.
        xui::setAnimationsInstant(false);
        m_carousel->setFixedSize(1000 + 16, 328);
        QApplication::processEvents();
        m_carousel->setPlaylists(playlists(10));
        QApplication::processEvents();
        QTest::mouseClick(named<xui::IconButton>(m_carousel, "PlaylistCarouselRight"), Qt::LeftButton);
        QTest::mouseClick(named<xui::IconButton>(m_carousel, "PlaylistCarouselRight"), Qt::LeftButton);
        QPropertyAnimation *scroll = named<QPropertyAnimation>(m_carousel, "PlaylistCarouselScrollAnimation");
        QCOMPARE(scroll->state(), QAbstractAnimation::Running);
        // The second click adds to the pending target, not to the current scroll value, which has
        // hardly moved yet. Counting from the current value would end near one step.
        QCOMPARE(scroll->endValue().toInt(), 2 * PlaylistCarousel::kArrowStep);
        // Jumps to the end of the animation instead of waiting. Two steps make 520, so one step is
        // 260, a card plus its gap.
        scroll->setCurrentTime(scroll->duration());
        QCOMPARE(m_carousel->scrollBar()->value(), 520);
        QVERIFY(named<xui::IconButton>(m_carousel, "PlaylistCarouselLeft")->isEnabled());

        // At the end of the range a click changes nothing.
        m_carousel->scrollBar()->setValue(m_carousel->scrollBar()->maximum());
        QVERIFY(!named<xui::IconButton>(m_carousel, "PlaylistCarouselRight")->isEnabled());
        m_carousel->scrollBy(PlaylistCarousel::kArrowStep);
        QCOMPARE(scroll->state(), QAbstractAnimation::Stopped);
        QCOMPARE(m_carousel->scrollBar()->value(), m_carousel->scrollBar()->maximum());
    }

    void scrollToEndRunsAfterTheRebuild()
    {
        m_carousel->setFixedSize(1000 + 16, 328);
        QApplication::processEvents();
        m_carousel->setPlaylists(playlists(4));
        QApplication::processEvents();
        m_carousel->setPlaylists(playlists(12));
        m_carousel->scrollToEnd();
        // The new scroll range may not be in place straight after a rebuild, so scrolling at once
        // could stop at the old end. The polled check also requires a maximum above 0, as 0 == 0
        // would pass without any scrolling.
        QCOMPARE(m_carousel->scrollBar()->value(), 0); // not yet: on the next turn
        QTRY_VERIFY(m_carousel->scrollBar()->maximum() > 0
                    && m_carousel->scrollBar()->value() == m_carousel->scrollBar()->maximum());
    }

    void removalFadesAndSlides()
    {
        setViewport(1200, 328);
        m_carousel->setPlaylists(playlists(3));
        QPointer<PlaylistCard> removed = m_carousel->cardFor(3);
        QSignalSpy clicked(m_carousel, &PlaylistCarousel::cardClicked);
        // Switched on after the row is filled, so the three cards already stand at their final
        // places and only the removal animates.
        xui::setAnimationsInstant(false);
        m_carousel->removeCardAnimated(3);
        QCOMPARE(ids(*m_carousel), (QList<int>{1, 2}));
        // The card leaves cards() immediately and is hidden, but the widget still exists. The
        // guarded pointer turns null when it is destroyed, which is awaited below.
        QVERIFY(removed && removed->isHidden());
        auto *ghost = named<QWidget>(m_carousel, "PlaylistCarouselTrack")
                          ->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(ghost);
        QVERIFY(ghost->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_VERIFY(!removed);
        // The two left slide to their centred places and the snapshot goes.
        const int x0 = (1200 - (2 * 240 + 20)) / 2;
        QTRY_COMPARE(m_carousel->cards().at(0)->x(), x0);
        QTRY_COMPARE(m_carousel->cards().at(1)->x(), x0 + 260);
        QTRY_VERIFY(!named<QWidget>(m_carousel, "PlaylistCarouselTrack")
                         ->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly));
        m_carousel->removeCardAnimated(404); // nothing
        QCOMPARE(ids(*m_carousel), (QList<int>{1, 2}));
    }

    void disablingDisablesEveryCard()
    {
        setViewport(1200, 328);
        m_carousel->setPlaylists(playlists(2));
        PlaylistCard *card = m_carousel->cards().first();
        QSignalSpy clicked(m_carousel, &PlaylistCarousel::cardClicked);
        // The enter event is sent by hand so the hover state does not depend on the real cursor.
        // With instant animations the progress reaches 1.0 during the call.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), card->mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(card, &enter);
        QCOMPARE(named<shadow::CachedShadow>(card, "PlaylistCardShadow")->hoverProgress(), 1.0);
        m_carousel->setEnabled(false);
        QVERIFY(!card->isEnabled());
        // Disabling also has to clear the hover, because a disabled card would otherwise keep its
        // raised shadow.
        QCOMPARE(named<shadow::CachedShadow>(card, "PlaylistCardShadow")->hoverProgress(), 0.0);
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(120, 160));
        QCOMPARE(clicked.count(), 0);
        m_carousel->setEnabled(true);
        // The same click at the same point now counts, which proves that the earlier zero came
        // from disabling and not from a badly placed click.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(120, 160));
        QCOMPARE(clicked.count(), 1);
    }

    void cardRequestsAreRelayed()
    {
        setViewport(1200, 328);
        QList<ApiClient::Playlist> list = playlists(2);
        // Gives id 2 a known public id, so the relayed arguments can be told apart from those of
        // the other playlist.
        list[1].public_id = QStringLiteral("second");
        m_carousel->setPlaylists(list);
        PlaylistCard *card = m_carousel->cardFor(2);
        QSignalSpy edit(m_carousel, &PlaylistCarousel::editRequested);
        QSignalSpy reload(m_carousel, &PlaylistCarousel::reloadCacheRequested);
        QSignalSpy cache(m_carousel, &PlaylistCarousel::deleteCacheRequested);
        QSignalSpy settings(m_carousel, &PlaylistCarousel::deleteSettingsRequested);
        QSignalSpy remove(m_carousel, &PlaylistCarousel::deleteRequested);
        QSignalSpy clicked(m_carousel, &PlaylistCarousel::cardClicked);
        QTest::mouseClick(named<xui::IconButton>(card, "PlaylistCardMenuButton"), Qt::LeftButton);
        // Looked up after the click on the menu button and checked for null, since the lines below
        // dereference the result.
        QVERIFY(testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu"));
        // The menu signals are emitted directly, so this covers the relay from menu through card
        // to carousel and not the menu's own buttons.
        emit testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu")->editTriggered();
        emit testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu")->reloadCacheTriggered();
        emit testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu")->deleteCacheTriggered();
        emit testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu")->deleteSettingsTriggered();
        emit testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu")->deleteTriggered();
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(120, 160));
        // value(0) gives an empty list if the signal never came, so a missing relay fails the
        // comparison instead of crashing. Edit, delete and click carry the id alone, while the
        // cache and settings requests add the public id.
        QCOMPARE(edit.value(0), QVariantList{2});
        QCOMPARE(reload.value(0), (QVariantList{2, QStringLiteral("second")}));
        QCOMPARE(cache.value(0), (QVariantList{2, QStringLiteral("second")}));
        QCOMPARE(settings.value(0), (QVariantList{2, QStringLiteral("second")}));
        QCOMPARE(remove.value(0), QVariantList{2});
        QCOMPARE(clicked.value(0), QVariantList{2});
    }
};

// Supplies main() with an application object and runs the private slots. The moc include after it
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPlaylistCarousel)
#include "tst_playlistcarousel.moc"
