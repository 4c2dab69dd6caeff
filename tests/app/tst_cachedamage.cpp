// A playlist's catalogue file damaged between two visits, as a failing disk or
// a crash in the middle of a write leaves it, met through the whole window as
// a person meets it: the playlist opened from its card, a favourite and a
// watch place set on its pages, the dashboard again, one table of the file
// damaged, and the card clicked once more. The page names the damage and
// offers Reload cache; a click on it has the window clear the cache and open
// the playlist again by itself, with its channels back, every favourite and
// watch place whose table could still be read kept, a toast naming what could
// not be, and a sound file. The account service, the provider (an M3U list on
// 127.0.0.1, an Xtream Codes panel double) and the catalogue file are real;
// only playback runs on the suite's fake engine.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTest>

#include "account/accountkeys.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "app/pagestack.h"
#include "app/playlistnavmenu.h"
#include "appwindowfixture.h"
#include "logger/logger.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/gridpane.h"
#include "pages/browser/postergridview.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "pages/detail/detailpage.h"
#include "pages/live/livepane.h"
#include "pages/playlist/playlistdetailpage.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/core/player.h"
#include "settings/playlistsettings.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "support/accountservicedouble.h"
#include "support/eventdrain.h"
#include "support/fakevideoengine.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/personclick.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/favoritebutton.h"
#include "xui/gutterlistwidget.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"
#include "xui/toast.h"

using testsupport::clickAsAPerson;
using testsupport::named;
using xui::PlaylistDetailPage;

namespace {

const QString kM3uName = QStringLiteral("Home list");
const QString kPanelName = QStringLiteral("Panel");
constexpr int kChannels = 300;
constexpr int kGroups = 4;
// Beside the ones set through the pages, so that the two tables of the
// person's own rows span several pages of the file each.
constexpr int kMoreFavourites = 150;
constexpr int kMorePlaces = 600;
constexpr int kPlacePosition = 600;
constexpr int kPlaceDuration = 3600;

QByteArray m3uList()
{
    QByteArray text = "#EXTM3U\n";
    for (int i = 0; i < kChannels; ++i) {
        text += "#EXTINF:-1 tvg-id=\"c" + QByteArray::number(i) + "\" group-title=\"Group "
                + QByteArray::number(i % kGroups) + "\",Channel " + QByteArray::number(i)
                + " of the home list\nhttp://127.0.0.1:9/live/home-" + QByteArray::number(i) + ".ts\n";
    }
    return text;
}

// Every toast the window shows, as it shows: a toast goes by itself after a
// while, which a loaded machine can make shorter than the test's steps.
class ToastWitness : public QObject {
public:
    ToastWitness() { qApp->installEventFilter(this); }
    ~ToastWitness() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *toast = qobject_cast<xui::Toast *>(watched))
                texts.append(toast->text());
        }
        return false;
    }
};

// Rows of a statement over a connection of the test's own, each row's values
// joined by '|'; empty with `ok` false when the file cannot be read so.
QSet<QString> fileRows(const QString &path, const QString &statement, bool *ok)
{
    const QString name = QStringLiteral("cachedamage_probe");
    QSet<QString> rows;
    *ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement)) {
                *ok = true;
                while (query.next()) {
                    QStringList values;
                    for (int i = 0; i < query.record().count(); ++i)
                        values << query.value(i).toString();
                    rows.insert(values.join(QLatin1Char('|')));
                }
                *ok = query.lastError().type() == QSqlError::NoError;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

const QString kFavouritesRows = QStringLiteral("SELECT type, name FROM favorites");
const QString kPlacesRows = QStringLiteral("SELECT type, xtream_id, position_secs FROM watch_progress");

// Folds the write-ahead log into the file, so that a damaged page of the file
// is the page every later reader meets.
bool foldJournal(const QString &path)
{
    const QString name = QStringLiteral("cachedamage_fold");
    bool folded = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            folded = query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && query.next()
                     && query.value(0).toInt() == 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return folded;
}

QString integrityOf(const QString &path)
{
    bool ok = false;
    const QSet<QString> rows = fileRows(path, QStringLiteral("PRAGMA integrity_check"), &ok);
    if (!ok)
        return QStringLiteral("(the file could not be read)");
    return QStringList(rows.cbegin(), rows.cend()).join(QLatin1String("; "));
}

QString namesOf(const QSet<QString> &rows, int atMost = 5)
{
    QStringList names(rows.cbegin(), rows.cend());
    names.sort();
    const qsizetype all = names.size();
    if (names.size() > atMost)
        names = names.mid(0, atMost) << QStringLiteral("…");
    return QStringLiteral("%1 (%2)").arg(names.join(QLatin1String(", "))).arg(all);
}

testsupport::FakeVideoEngine *engineOf(player::Player *player)
{
    return qobject_cast<testsupport::FakeVideoEngine *>(named<player::VideoSurface>(player, "VideoSurface")->engine());
}

} // namespace

// Each waits once within the bound of real work, then checks; the message
// says what the person would have met. (QTRY's macros wait twice more after
// a failure to tell when the condition came true, which at this bound
// outlasts Qt Test's limit of a function, and the message is lost.)
#define WAIT_VERIFY2(expr, message)                                                                                    \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&] { return bool(expr); }, testsupport::workWaitMs()))                                   \
            QVERIFY2(expr, message);                                                                                   \
    } while (false)

#define WAIT_VERIFY(expr)                                                                                              \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&] { return bool(expr); }, testsupport::workWaitMs()))                                   \
            QVERIFY(expr);                                                                                             \
    } while (false)

#define WAIT_COMPARE(actual, expected)                                                                                 \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&] { return (actual) == (expected); }, testsupport::workWaitMs()))                       \
            QCOMPARE(actual, expected);                                                                                \
    } while (false)

class TestCacheDamage : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    testsupport::XtreamPanelDouble m_panel;
    testsupport::LocalHttpServer m_m3uServer;
    std::unique_ptr<testsupport::AccountServiceDouble> m_service;
    std::unique_ptr<AppWindow> m_window;
    std::unique_ptr<testsupport::LayerAnswers> m_answers;
    std::unique_ptr<ToastWitness> m_toasts;
    int m_filmId = 0; // the film whose place was kept through its player

    QWidget *currentPage() const { return named<PageStack>(m_window.get(), "AppPageStack")->currentWidget(); }
    DashboardPage *dashboard() const
    {
        return testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
    }
    PlaylistDetailPage *page() const
    {
        return testsupport::namedOrNull<PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
    }
    xui::CategoryBrowserView *browser() const { return named<xui::CategoryBrowserView>(page(), "CategoryBrowserView"); }
    QListWidget *channelList() const
    {
        return named<xui::pane_chrome::GutterListWidget>(named<xui::LivePane>(browser(), "LivePane"),
                                                         "LiveChannelList");
    }

    xui::PlaylistCard *card(const QString &name) const
    {
        for (xui::PlaylistCard *each : named<xui::PlaylistCarousel>(dashboard(), "PlaylistCarousel")->cards()) {
            if (each->playlist().name == name)
                return each;
        }
        return nullptr;
    }

    // What the person sees of the playlist page, for the failure messages.
    QString shown() const
    {
        PlaylistDetailPage *p = page();
        QString what;
        if (currentPage() != p) {
            what = QStringLiteral("not the playlist page");
        } else if (p->state() == PlaylistDetailPage::State::Error) {
            what = QStringLiteral("the error pane: \"%1\"").arg(named<xui::Text>(p, "playlistErrorMessage")->text());
        } else if (p->state() == PlaylistDetailPage::State::Summary) {
            what = QStringLiteral("the summary: \"%1\" \"%2\"")
                       .arg(named<xui::Text>(p, "playlistSummaryTitle")->text(),
                            named<xui::Text>(p, "playlistSummaryNote")->text());
        } else if (p->state() == PlaylistDetailPage::State::Browsing) {
            what = QStringLiteral("the browser on its %1 tab, %2 channels in the live list")
                       .arg(named<xui::SegmentedControl>(browser(), "browserTabRail")->value().toString())
                       .arg(channelList()->count());
        } else {
            what = QStringLiteral("the loading pane");
        }
        return QStringLiteral("the page shows %1; toasts: [%2]").arg(what, m_toasts->texts.join(QLatin1String(" / ")));
    }

    // The Reload cache button the page shows beside words that name the
    // damage; null while it shows none.
    xui::Button *reloadOffer() const
    {
        PlaylistDetailPage *p = page();
        if (currentPage() != p)
            return nullptr;
        const QRegularExpression damage(QStringLiteral("damaged|could(n't| not) be read|corrupt"),
                                        QRegularExpression::CaseInsensitiveOption);
        xui::Button *button = nullptr;
        QString words;
        if (p->state() == PlaylistDetailPage::State::Error) {
            button = named<xui::Button>(p, "playlistReloadCacheButton");
            words = named<xui::Text>(p, "playlistErrorMessage")->text();
        } else if (p->state() == PlaylistDetailPage::State::Summary) {
            button = named<xui::Button>(p, "playlistSummaryReloadCacheButton");
            words = named<xui::Text>(p, "playlistSummaryNote")->text();
        }
        return button && button->isVisible() && words.contains(damage) ? button : nullptr;
    }

    void clickTab(const QString &value)
    {
        auto *rail = named<xui::SegmentedControl>(browser(), "browserTabRail");
        for (const xui::SegmentedControl::Segment &segment : rail->segments()) {
            if (segment.value.toString() == value) {
                QTest::mouseClick(rail, Qt::LeftButton, {}, segment.rect.center());
                WAIT_COMPARE(rail->value().toString(), value);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no tab %1").arg(value)));
    }

    // A click on the card, then into the browser through the summary when
    // the load ends on it.
    void openFromCard(const QString &name)
    {
        WAIT_VERIFY(card(name) && card(name)->isVisible());
        QVERIFY(clickAsAPerson(card(name)));
        WAIT_VERIFY2(currentPage() == page()
                         && (page()->state() == PlaylistDetailPage::State::Summary
                             || page()->state() == PlaylistDetailPage::State::Browsing),
                     qPrintable(shown()));
        if (page()->state() == PlaylistDetailPage::State::Summary)
            QVERIFY(clickAsAPerson(named<xui::Button>(page(), "playlistContinueButton")));
        QCOMPARE(page()->state(), PlaylistDetailPage::State::Browsing);
    }

    // Back to the dashboard through the chrome bar's playlist menu, and the
    // playlist's file let go by every connection of the window.
    void leaveToTheDashboard(const QString &publicId)
    {
        QVERIFY(clickAsAPerson(named<xui::Button>(m_window.get(), "AppChromeTitleButton")));
        QPushButton *exit = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<xui::PlaylistNavMenu *>(widget); menu && menu->isVisible()) {
                for (QPushButton *entry : menu->findChildren<QPushButton *>())
                    if (entry->text() == QStringLiteral("Exit playlist"))
                        exit = entry;
            }
        }
        QVERIFY(clickAsAPerson(exit));
        WAIT_COMPARE(currentPage(), static_cast<QWidget *>(dashboard()));
        WAIT_VERIFY(QSqlDatabase::connectionNames().filter(publicId).isEmpty());
        storage::CatalogueWriter::instance()->waitForWrites();
    }

    // A channel marked with the live pane's heart, after a double click has
    // it play.
    void markChannelInThePane(int row)
    {
        clickTab(QStringLiteral("live"));
        QListWidget *channels = channelList();
        WAIT_VERIFY(channels->count() > row && channels->isVisible());
        channels->scrollToItem(channels->item(row));
        const QPoint at = channels->visualItemRect(channels->item(row)).center();
        QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(channels->viewport(), Qt::LeftButton, {}, at);
        auto *heart = named<xui::FavoriteButton>(browser(), "LiveFavoriteButton");
        WAIT_VERIFY(heart->isEnabled() && heart->isVisible());
        QVERIFY(!heart->isFavorite());
        QVERIFY(clickAsAPerson(heart));
        QTRY_VERIFY(heart->isFavorite());
    }

    // The first film opened from its poster, marked with its page's heart,
    // played to a place and closed, which keeps the place.
    void markAndWatchAFilm()
    {
        clickTab(QStringLiteral("vod"));
        xui::PosterGridView *grid = named<xui::GridPane>(browser(), "moviesPane")->gridView();
        WAIT_VERIFY(grid->model() && grid->model()->rowCount() > 0 && grid->isVisible());
        const QModelIndex film = grid->model()->index(0, 0);
        m_filmId = film.data(xui::ContentModel::ProviderIdRole).toInt();
        QVERIFY(m_filmId > 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(film).center());
        WAIT_VERIFY(!page()->detailPages().isEmpty() && page()->detailPages().first()->isVisible());
        xui::DetailPage *detail = page()->detailPages().first();
        WAIT_VERIFY(detail->pageStack()->currentWidget() == detail->contentPage());
        auto *heart = named<xui::FavoriteButton>(detail, "DetailFavoriteButton");
        WAIT_VERIFY(heart->isVisible() && heart->isEnabled());
        QVERIFY(clickAsAPerson(heart));
        QTRY_VERIFY(heart->isFavorite());

        player::Player *player = detail->player();
        auto *poster = player->findChild<QWidget *>(QStringLiteral("PlayerPosterOverlay"));
        QVERIFY(poster);
        WAIT_VERIFY(poster->isVisible());
        QVERIFY(clickAsAPerson(poster));
        testsupport::FakeVideoEngine *engine = engineOf(player);
        QVERIFY(engine);
        WAIT_VERIFY(engine->count(QStringLiteral("play")) >= 1);
        // The stream plays and reaches ten minutes of its hour.
        engine->announcePlaying();
        emit engine->durationChanged(kPlaceDuration);
        emit engine->positionChanged(kPlacePosition);
        WAIT_VERIFY(player->positionSecs() >= kPlacePosition);
        // Escape closes the page, after the question whether to stop the stream.
        const int asked = m_answers->presented();
        m_answers->next().click(QStringLiteral("Close"));
        QTest::keyClick(detail, Qt::Key_Escape);
        WAIT_VERIFY(detail->isHidden());
        QCOMPARE(m_answers->presented(), asked + 1);
    }

    // More favourites and places, written over a connection of the test's own
    // while the window has let the file go.
    void addMoreRows(const ApiClient::Playlist &playlist)
    {
        storage::PlaylistDb db;
        QVERIFY(db.open(playlist.id, playlist.public_id));
        const QList<storage::ContentRow> channels =
            db.contentFor(-1, QStringLiteral("live"), 0, 0, kMoreFavourites + 10);
        QVERIFY(channels.size() >= kMoreFavourites);
        int added = 0;
        for (const storage::ContentRow &row : channels) {
            if (added == kMoreFavourites)
                break;
            if (db.isFavorite(row.type, row.xtreamId))
                continue;
            QVERIFY(db.addFavorite(row));
            ++added;
        }
        for (int i = 0; i < kMorePlaces; ++i)
            QVERIFY(db.saveWatchProgress(QStringLiteral("movie"), 900000 + i, 0, 60 + i, kPlaceDuration));
        db.close();
        storage::CatalogueWriter::instance()->waitForWrites();
    }

private slots:
    void initTestCase()
    {
        logger::init();
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QApplication::setQuitOnLastWindowClosed(false);
        qRegisterMetaType<ApiClient::UserFull>();
        appwindowtest::installFakeEngine();
        QVERIFY(m_panel.listen());
        QVERIFY(m_m3uServer.listen());
        testsupport::PanelCatalogueSize size;
        size.categories = kGroups;
        size.live = kChannels;
        size.movies = 12;
        size.series = 4;
        m_panel.generateCatalogue(size);
        // Without pictures: their made-up host is no business of this test.
        const auto withoutPictures = [](QJsonArray items, const QString &key) {
            for (QJsonValueRef item : items) {
                QJsonObject object = item.toObject();
                object.remove(key);
                item = object;
            }
            return items;
        };
        m_panel.setLiveStreams(withoutPictures(m_panel.liveStreams(), QStringLiteral("stream_icon")));
        m_panel.setVodStreams(withoutPictures(m_panel.vodStreams(), QStringLiteral("stream_icon")));
        m_panel.setSeries(withoutPictures(m_panel.series(), QStringLiteral("cover")));
        for (const QJsonValue &film : m_panel.vodStreams()) {
            const QJsonObject item = film.toObject();
            m_panel.setVodInfo(
                item.value(QStringLiteral("stream_id")).toVariant().toInt(),
                {{QStringLiteral("info"), QJsonObject{{QStringLiteral("name"), item.value(QStringLiteral("name"))},
                                                      {QStringLiteral("duration_secs"), kPlaceDuration}}},
                 {QStringLiteral("movie_data"),
                  QJsonObject{{QStringLiteral("container_extension"), QStringLiteral("mp4")}}}});
        }
        m_m3uServer.route("GET", QStringLiteral("/home.m3u"),
                          testsupport::HttpResponse::text(m3uList(), "audio/x-mpegurl"));
    }

    void init()
    {
        // A new account service each case: its playlists get new public ids,
        // and so catalogue files of their own.
        m_service = std::make_unique<testsupport::AccountServiceDouble>();
        QVERIFY(m_service->listen());
        m_service->setAppVersion({{QStringLiteral("platform"), QStringLiteral("linux")},
                                  {QStringLiteral("enabled"), true},
                                  {QStringLiteral("latest"), QStringLiteral("4.2.0")},
                                  {QStringLiteral("force"), false},
                                  {QStringLiteral("url"), QStringLiteral("https://downloads.example.com/x.run")},
                                  {QStringLiteral("size_bytes"), 1},
                                  {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))}});
        m_service->addPlaylist({{QStringLiteral("name"), kM3uName},
                                {QStringLiteral("url"), m_m3uServer.url(QStringLiteral("/home.m3u")).toString()},
                                {QStringLiteral("api_support"), false}});
        m_service->addPlaylist({{QStringLiteral("name"), kPanelName},
                                {QStringLiteral("url"), m_panel.playlistUrl().toString()},
                                {QStringLiteral("api_support"), true}});
        QSettings settings;
        settings.clear();
        settings.setValue(QLatin1String(app::keys::kOnboardingDone), true);
        settings.setValue(accountkeys::kAccessToken, m_service->issueToken());
        settings.sync();
        m_answers = std::make_unique<testsupport::LayerAnswers>();
        m_toasts = std::make_unique<ToastWitness>();
    }

    void cleanup()
    {
        m_window.reset();
        m_toasts.reset();
        m_answers.reset();
        m_service.reset();
        storage::CatalogueWriter::instance()->waitForWrites();
        testsupport::drainEvents();
    }

    void damagedTableIsReloadedThroughTheWindow_data()
    {
        QTest::addColumn<bool>("xtream");
        QTest::addColumn<QString>("table"); // the table damaged; "page 1" the file's first page; empty none
        QTest::addColumn<bool>("refreshDue");

        const QStringList tables{QStringLiteral("channels"),  QStringLiteral("categories"),
                                 QStringLiteral("favorites"), QStringLiteral("watch_progress"),
                                 QStringLiteral("meta"),      QStringLiteral("page 1")};
        // The suite runs the two kinds as two tests of their own (each a
        // process), so that neither holds up the suite's end alone.
        const QByteArray kind = qgetenv("OMBRIX_CACHE_DAMAGE_KIND");
        for (const bool xtream : {false, true}) {
            if (!kind.isEmpty() && kind != (xtream ? "xtream" : "m3u"))
                continue;
            for (const QString &table : tables) {
                for (const bool due : {true, false}) {
                    QTest::addRow("%s, %s, %s", xtream ? "xtream" : "m3u", qPrintable(table),
                                  due ? "refresh due" : "fresh")
                        << xtream << table << due;
                }
            }
        }
        // The healthy file that looks like the fault: the same steps, nothing damaged.
        if (kind.isEmpty() || kind == "m3u")
            QTest::newRow("m3u, healthy, refresh due") << false << QString() << true;
        if (kind.isEmpty() || kind == "xtream")
            QTest::newRow("xtream, healthy, fresh") << true << QString() << false;
    }

    void damagedTableIsReloadedThroughTheWindow()
    {
        QFETCH(bool, xtream);
        QFETCH(QString, table);
        QFETCH(bool, refreshDue);
        const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                .replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        const QString name = xtream ? kPanelName : kM3uName;

        // The pauses between a load's steps are the program's own for a
        // person's eye; each row loads its playlist two or three times.
        app::PlaylistSession::Config loads;
        loads.phasePauseMs = 0;
        m_window = std::make_unique<AppWindow>(appwindowtest::clientConfig(*m_service), loads);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The offscreen screen is 800 x 800, which the window fits itself to
        // as it shows; the grabs show it at a common desktop size.
        m_window->setMinimumSize(0, 0);
        m_window->resize(1280, 800);
        WAIT_VERIFY(dashboard() && named<QWidget>(dashboard(), "DashboardListPane")->isVisible() && card(name));
        const ApiClient::Playlist playlist = card(name)->playlist();
        const QString path = storage::PlaylistDb::databasePathFor(playlist.public_id);

        // The first visit: a favourite through the live pane (for the panel a
        // film's too, and the film's place through its player).
        openFromCard(name);
        if (QTest::currentTestFailed())
            return;
        markChannelInThePane(2);
        if (QTest::currentTestFailed())
            return;
        if (xtream) {
            markAndWatchAFilm();
            if (QTest::currentTestFailed())
                return;
        }
        leaveToTheDashboard(playlist.public_id);
        if (QTest::currentTestFailed())
            return;
        // An M3U list has no film page, so its places are all written here.
        addMoreRows(playlist);
        if (QTest::currentTestFailed())
            return;

        bool read = false;
        const QSet<QString> favourites = fileRows(path, kFavouritesRows, &read);
        QVERIFY(read);
        const QSet<QString> places = fileRows(path, kPlacesRows, &read);
        QVERIFY(read);
        QCOMPARE(favourites.size(), kMoreFavourites + (xtream ? 2 : 1));
        QCOMPARE(places.size(), kMorePlaces + (xtream ? 1 : 0));
        if (xtream) {
            QVERIFY2(places.contains(QStringLiteral("movie|%1|%2").arg(m_filmId).arg(kPlacePosition)),
                     qPrintable(namesOf(places)));
        }

        if (refreshDue) {
            settings::CacheSettings cache;
            cache.refreshOnEveryOpen = true;
            QVERIFY(settings::saveCache(playlist.public_id, cache));
        }
        QVERIFY(foldJournal(path));
        if (table == QLatin1String("page 1")) {
            QVERIFY(testsupport::damageSqlitePage(path, 1));
        } else if (!table.isEmpty()) {
            const QString stored = table != QLatin1String("channels") ? table
                                   : xtream                           ? QStringLiteral("live_streams")
                                                                      : QStringLiteral("m3u_channels");
            const QList<int> pages = testsupport::sqlitePagesOf(path, stored);
            QVERIFY2(!pages.isEmpty(), qPrintable(stored));
            // A run of noise in the middle of the table, or its one page.
            const qsizetype first = pages.size() / 3;
            const qsizetype end = qMax(first + 1, 2 * pages.size() / 3);
            for (qsizetype i = first; i < end; ++i)
                QVERIFY(testsupport::damageSqlitePage(path, pages.at(i)));
        }

        // The second visit. Damage that the opening meets shows at once;
        // damage in the channels of a fresh catalogue only when the browser
        // reads them.
        m_toasts->texts.clear();
        QVERIFY(clickAsAPerson(card(name)));
        // The window shows the page once its load has begun, so a pane seen
        // on it is this load's.
        const auto on = [this](std::initializer_list<PlaylistDetailPage::State> states) {
            return currentPage() == page() && std::find(states.begin(), states.end(), page()->state()) != states.end();
        };
        using Pane = PlaylistDetailPage::State;
        if (table.isEmpty()) {
            WAIT_VERIFY2(on({Pane::Error, Pane::Summary, Pane::Browsing}), qPrintable(shown()));
            QVERIFY2(!on({Pane::Error}), qPrintable(shown()));
            QVERIFY2(!reloadOffer(), qPrintable(shown()));
            if (on({Pane::Summary}))
                QVERIFY(clickAsAPerson(named<xui::Button>(page(), "playlistContinueButton")));
        } else {
            // Words and a button, or a pane that stays without them, end the
            // wait; the browser may still meet the damage as it reads.
            // The page is grabbed as it then stands, whatever it shows.
            const auto namedOrSettled = [&] { return reloadOffer() || on({Pane::Error, Pane::Summary}); };
            bool ended = QTest::qWaitFor(namedOrSettled, testsupport::workWaitMs() / 4);
            if (!ended && on({Pane::Browsing}) && table == QLatin1String("channels")) {
                // The browser came back on the tab left last (a film's): the
                // channels are read when the person goes to them.
                clickTab(QStringLiteral("live"));
                ended = QTest::qWaitFor(namedOrSettled, testsupport::workWaitMs() / 4);
                // Down the list, as a person looks for a channel: its pages
                // are read as they come into view.
                for (int step = 0; !ended && step < 100; ++step) {
                    QScrollBar *bar = channelList()->verticalScrollBar();
                    if (bar->value() == bar->maximum() && step > 0)
                        break;
                    QTest::keyClick(channelList()->viewport(), Qt::Key_PageDown);
                    bar->setValue(bar->maximum());
                    ended = QTest::qWaitFor(namedOrSettled, 200);
                }
                if (!ended)
                    ended = QTest::qWaitFor(namedOrSettled, testsupport::workWaitMs());
            }
            testsupport::saveGrabs(m_window.get(), QStringLiteral("%1-damage").arg(tag));
            xui::Button *reload = reloadOffer();
            QVERIFY2(reload, qPrintable((ended ? QStringLiteral("no words that name the damage beside Reload cache: ")
                                               : QStringLiteral("nothing named the damage in time: "))
                                        + shown()));

            // The window clears the cache and opens the playlist again, or
            // says in a toast why it could not.
            m_toasts->texts.clear();
            const qsizetype from = logger::entries().size();
            QVERIFY(clickAsAPerson(reload));
            const QString reopening = QStringLiteral("opening playlist name=\"%1\"").arg(name);
            WAIT_VERIFY2(appwindowtest::logged(reopening, from) || !m_toasts->texts.isEmpty(), qPrintable(shown()));
            QVERIFY2(appwindowtest::logged(reopening, from),
                     qPrintable(QStringLiteral("Reload cache did not open the playlist again: ") + shown()));
            WAIT_VERIFY2(appwindowtest::logged(QStringLiteral("playlist opened name=\"%1\"").arg(name), from)
                             && on({Pane::Error, Pane::Summary, Pane::Browsing}),
                         qPrintable(shown()));
            QVERIFY2(!on({Pane::Error}), qPrintable(QStringLiteral("after Reload cache: ") + shown()));
            if (on({Pane::Summary}))
                QVERIFY(clickAsAPerson(named<xui::Button>(page(), "playlistContinueButton")));
        }
        QCOMPARE(page()->state(), PlaylistDetailPage::State::Browsing);
        clickTab(QStringLiteral("live"));
        WAIT_VERIFY2(channelList()->count() > 0, qPrintable(shown()));
        testsupport::saveGrabs(m_window.get(), QStringLiteral("%1-after").arg(tag));
        const QStringList toasts = m_toasts->texts;
        leaveToTheDashboard(playlist.public_id);
        if (QTest::currentTestFailed())
            return;

        // What the file holds now: what could be read of the person's rows, and
        // the rest named in a toast (the words are the window's; they are
        // matched by the name of what was lost).
        QCOMPARE(integrityOf(path), QStringLiteral("ok"));
        const QSet<QString> favouritesAfter = fileRows(path, kFavouritesRows, &read);
        QVERIFY(read);
        const QSet<QString> placesAfter = fileRows(path, kPlacesRows, &read);
        QVERIFY(read);
        const auto kept = [&](const QString &what, const QSet<QString> &before, const QSet<QString> &after,
                              const QString &ownTable, const QString &word) {
            QSet<QString> invented = after;
            invented.subtract(before);
            QVERIFY2(invented.isEmpty(),
                     qPrintable(what + QStringLiteral(" not set by the person: ") + namesOf(invented)));
            QSet<QString> lost = before;
            lost.subtract(after);
            const bool readable = table != ownTable && table != QLatin1String("page 1");
            QVERIFY2(lost.isEmpty() || !readable,
                     qPrintable(what + QStringLiteral(" lost from a table that could be read: ") + namesOf(lost)));
            // A sentence of a toast that names it as not read; "kept" words
            // name it too.
            bool told = false;
            for (const QString &toast : toasts) {
                for (const QString &sentence : toast.split(QLatin1String(". "))) {
                    told = told
                           || (sentence.contains(word, Qt::CaseInsensitive)
                               && sentence.contains(QLatin1String("could not be read"), Qt::CaseInsensitive));
                }
            }
            QVERIFY2(told == !lost.isEmpty(),
                     qPrintable(QStringLiteral("%1 lost: %2; toasts: [%3]")
                                    .arg(what, namesOf(lost), toasts.join(QLatin1String(" / ")))));
        };
        kept(QStringLiteral("favourites"), favourites, favouritesAfter, QStringLiteral("favorites"),
             QStringLiteral("favorites"));
        if (QTest::currentTestFailed())
            return;
        kept(QStringLiteral("watch places"), places, placesAfter, QStringLiteral("watch_progress"),
             QStringLiteral("watch progress"));
    }
};

QTEST_MAIN(TestCacheDamage)

#include "tst_cachedamage.moc"
