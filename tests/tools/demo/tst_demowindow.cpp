// The whole window against the demo service, driven as a person drives it: sign
// in, both playlist cards, the Xtream Codes playlist through its first blocking
// sync and summary into the browser, a live channel played by the real libVLC
// with its pictures on screen, a movie's detail page, back to the playlists, the
// M3U playlist, and sign out; then four channels in Multi Screen, a movie's
// stream information and a scene chosen from its preview; then what the demo
// holds beyond short clips: the long film's resume offer after stopping at 70 s
// and its trailer in the browser, the next episode of the long season starting by
// itself, a past programme of an archive channel played from the guide drawer,
// and a restart of program and service that keeps the session, with now and next
// on the M3U playlist's channels from the guide the demo program stored for it.
// Each step leaves a grab, light and dark, in build/test-output/tst_demowindow/.
//
// The whole run also goes once in German (OMBRIX_DEMO_LANGUAGE=de-DE): its grabs
// carry the language in their names and show no English outside the demo's data.

#include <algorithm>
#include <limits>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QtMath>

#include "account/accountkeys.h"
#include "app/appchromebar.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "app/loginwindow.h"
#include "app/pagestack.h"
#include "app/playermoves.h"
#include "app/sidebar.h"
#include "app/windowcapture.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/gridpane.h"
#include "pages/browser/postergridview.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/sidedialogs/reportissuedialog.h"
#include "pages/sidedialogs/reviewdialog.h"
#include "pages/sidedialogs/speedtestdialog.h"
#include "pages/sidedialogs/starratingwidget.h"
#include "pages/detail/detailpage.h"
#include "pages/detail/scenecell.h"
#include "pages/detail/scenecountmenu.h"
#include "pages/detail/scenepreviewdialog.h"
#include "pages/detail/streamprobedialog.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/epgprogrammedelegate.h"
#include "pages/live/epgprogrammemodel.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livechanneloverlay.h"
#include "pages/live/livepane.h"
#include "pages/settings/accountview.h"
#include "pages/settings/epgsettingspanel.h"
#include "player/engine/engineconfig.h"
#include "player/engine/vlcvideowidget.h"
#include "player/ui/windows/fullscreenwindow.h"
#include "player/ui/windows/multiscreentile.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "player/ui/windows/pipwindow.h"
#include "player/ui/core/player.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "player/ui/cards/resumeoverlay.h"
#include "net/speedtest.h"
#include "settings/keys.h"
#include "support/browsercatcher.h"
#include "support/clipmaker.h"
#include "support/grabwriter.h"
#include "support/heldwatchdogs.h"
#include "support/layeranswers.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/transportstreamloop.h"
#include "support/waitbounds.h"
#include "theme/accent.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "tools/demo/democlientconfig.h"
#include "tools/demo/demoguideseed.h"
#include "tools/demo/demoservice.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/colorschemepicker.h"
#include "xui/gutterlistwidget.h"
#include "xui/iconbutton.h"
#include "xui/inlinepopupmenu.h"
#include "xui/layerhost.h"
#include "xui/messagedialog.h"
#include "xui/segmentedcontrol.h"
#include "xui/tabbar.h"
#include "xui/text.h"
#include "xui/textfield.h"

using testsupport::named;
using testsupport::workWaitMs;

using testsupport::DemoService;
using xui::CategoryBrowserView;
using xui::PlaylistDetailPage;

namespace {

// Every wait of the stories is on a condition, bounded by workWaitMs
// only to stop a story that hangs: on two busy cores at -j16 what takes a moment
// here (a first sync, libVLC opening a stream, the X server exposing a window, a
// repaint after a click) can take many seconds, more than Qt Test's own bounds.

// The stories are shared out over tests of their own, each a process (the
// variable OMBRIX_DEMO_STORIES names the part): "first" runs these, which follow
// on from each other; "later:K/N" every N-th of the others in the class's order,
// from the K-th on, each signing in again as it needs. A story added to the
// class runs in one of the later parts without more ado.
const QStringList kDemowindowFirstStories = {QStringLiteral("theWholeStory"), QStringLiteral("liveOverlayAndGuide"),
                                             QStringLiteral("settingsKeptAcrossARestart")};

// Whether the part of the stories named by `part` holds `story`, one of `stories`.
bool demowindowPartHolds(const QString &part, const QStringList &stories, const QString &story)
{
    if (part == QLatin1String("first"))
        return kDemowindowFirstStories.contains(story);
    const QStringList share = part.section(QLatin1Char(':'), 1).split(QLatin1Char('/'));
    const int k = share.value(0).toInt();
    const int n = share.value(1).toInt();
    QStringList later = stories;
    for (const QString &first : kDemowindowFirstStories)
        later.removeAll(first);
    const qsizetype index = later.indexOf(story);
    return part.startsWith(QLatin1String("later:")) && n > 0 && index >= 0 && index % n == k - 1;
}

QImage grabWithVideo(QWidget *window)
{
    return app::grabWindowWithVideo(window).toImage();
}

// Distinct colours in a grid of samples of a part of the picture: a test pattern
// has many, a blank or black area one or two.
int demowindowSampledColours(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y < area.bottom(); y += area.height() / 16 + 1) {
        for (int x = area.left(); x < area.right(); x += area.width() / 16 + 1)
            colours.insert(image.pixel(x, y) & 0xF0F0F0);
    }
    return int(colours.size());
}

// The window as the X server shows it: the picture a person sees, native
// windows and OpenGL content included, as they are stacked.
QImage onScreen(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour a scrim of colour `scrim` (its alpha the strength) gives over `below`.
QColor underScrim(const QColor &below, const QColor &scrim)
{
    const double a = scrim.alphaF();
    const auto mix = [a](int under, int over) { return qRound(under * (1.0 - a) + over * a); };
    return QColor(mix(below.red(), scrim.red()), mix(below.green(), scrim.green()), mix(below.blue(), scrim.blue()));
}

void click(QWidget *widget)
{
    QVERIFY(widget);
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Why a button of the player's chrome does not show: the player's and its
// control bar's appearance, the chrome's opacity, the cards over the video,
// and every hidden widget from the button up to its window.
QString chromeButtonState(const player::Player *player, const QWidget *button)
{
    QStringList parts;
    parts << QStringLiteral("playerFullscreen=%1").arg(player->isFullscreenAppearance());
    if (const auto *bar = player->findChild<player::PlayerControlBar *>())
        parts << QStringLiteral("barFullscreen=%1 barCompact=%2")
                     .arg(bar->isFullscreenAppearance())
                     .arg(bar->isCompact());
    parts << QStringLiteral("chromeOpacity=%1 cardOpen=%2 state=%3")
                 .arg(player->chromeOpacity())
                 .arg(player->anyOverlayCardOpen())
                 .arg(int(player->state()));
    QStringList shownChildren;
    for (const QWidget *child : player->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            shownChildren << QStringLiteral("%1/%2").arg(QLatin1String(child->metaObject()->className()),
                                                         child->objectName());
    }
    parts << QStringLiteral("shown over the player: %1").arg(shownChildren.join(QLatin1Char(',')));
    QStringList hidden;
    for (const QWidget *w = button; w; w = w->parentWidget()) {
        if (w->isHidden())
            hidden << QStringLiteral("%1/%2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
    }
    parts << QStringLiteral("hidden: %1").arg(hidden.join(QLatin1Char(',')));
    return parts.join(QLatin1String("; "));
}

// The grid's row of an item of the catalogue, loading further rows as needed;
// invalid when the grid does not hold it.
QModelIndex gridIndexOf(xui::PosterGridView *grid, int providerId)
{
    QAbstractItemModel *model = grid->model();
    for (int row = 0;; ++row) {
        if (row >= model->rowCount()) {
            if (!model->canFetchMore(QModelIndex()))
                return QModelIndex();
            model->fetchMore(QModelIndex());
            if (row >= model->rowCount())
                return QModelIndex();
        }
        const QModelIndex index = model->index(row, 0);
        if (index.data(xui::ContentModel::ProviderIdRole).toInt() == providerId)
            return index;
    }
}

xui::PlaylistCard *cardNamed(DashboardPage *dashboard, const QString &name)
{
    const QList<xui::PlaylistCard *> cards = named<xui::PlaylistCarousel>(dashboard, "PlaylistCarousel")->cards();
    for (xui::PlaylistCard *card : cards) {
        if (card->playlist().name == name)
            return card;
    }
    return nullptr;
}

} // namespace

class TestDemoWindow : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    testsupport::HeldConnectWatchdogs m_watchdogs;
    std::unique_ptr<DemoService> m_service;
    std::unique_ptr<AppWindow> m_window;
    // The story that runs (its place in the class, from 1) and its grabs so far.
    int m_story = 0;
    int m_step = 0;
    // The interface language of the run; the grabs of any other than English carry it.
    QString m_language = QStringLiteral("en-US");

    // A grab of the whole window (or of another one), video included, numbered
    // by its story and its place in the story, whichever part runs the story.
    void grabStep(const QString &name, QWidget *window = nullptr)
    {
        testsupport::saveGrabs(
            window ? window : m_window.get(),
            QStringLiteral("%1-%2-%3%4")
                .arg(m_story, 2, 10, QLatin1Char('0'))
                .arg(++m_step, 2, 10, QLatin1Char('0'))
                .arg(name, m_language == QLatin1String("en-US") ? QString() : QLatin1Char('-') + m_language),
            grabWithVideo);
    }

    // The stories of the class, in its order.
    QStringList stories() const
    {
        static const QStringList fixtures = {QStringLiteral("initTestCase"), QStringLiteral("cleanupTestCase"),
                                             QStringLiteral("init"), QStringLiteral("cleanup")};
        QStringList names;
        for (int i = metaObject()->methodOffset(); i < metaObject()->methodCount(); ++i) {
            const QMetaMethod method = metaObject()->method(i);
            const QString name = QString::fromLatin1(method.name());
            if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private
                && !fixtures.contains(name) && !name.endsWith(QLatin1String("_data")))
                names << name;
        }
        return names;
    }

    QWidget *currentPage() const { return named<PageStack>(m_window.get(), "AppPageStack")->currentWidget(); }
    PlaylistDetailPage *playlistPage() const
    {
        return testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
    }

    // Opens the sidebar from the chrome bar's menu button and clicks one of its entries.
    void fromSidebar(const char *entry)
    {
        click(named<xui::IconButton>(named<xui::AppChromeBar>(m_window.get(), "AppChromeBar"), "AppChromeMenuButton"));
        QPushButton *button = named<QPushButton>(named<xui::Sidebar>(m_window.get(), "Sidebar"), entry);
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), workWaitMs());
        click(button);
    }

    // A click on the card; the page then shows the first sync's summary (or, for
    // a playlist seen before, the browser), and Continue leads into the browser.
    void openPlaylist(const QString &name, const QString &grabName)
    {
        xui::PlaylistCard *card =
            cardNamed(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"), name);
        QVERIFY2(card, qPrintable(name));
        click(card);
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), static_cast<QWidget *>(playlistPage()), workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(playlistPage()->state() == PlaylistDetailPage::State::Summary, workWaitMs());
        grabStep(grabName + QStringLiteral("-summary"));
        click(testsupport::named<xui::Button>(playlistPage(), "playlistContinueButton"));
        QTRY_VERIFY_WITH_TIMEOUT(playlistPage()->state() == PlaylistDetailPage::State::Browsing, workWaitMs());
    }

    // Signed in on the dashboard, in a window of its own when none is open.
    void reachDashboard()
    {
        if (!m_window) {
            m_window = std::make_unique<AppWindow>(testsupport::demoClientConfig(m_service->connection()));
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), workWaitMs()));
        }
        const auto onDashboard = [this] {
            return currentPage()
                       == static_cast<QWidget *>(
                           testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"))
                   && named<QWidget>(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"),
                                     "DashboardListPane")
                          ->isVisible()
                   && named<xui::PlaylistCarousel>(
                          testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"), "PlaylistCarousel")
                              ->cards()
                              .size()
                          == 2;
        };
        if (currentPage() != static_cast<QWidget *>(named<LoginWindow>(m_window.get(), "LoginWindow"))
            && !onDashboard())
            fromSidebar("SidebarPlaylists");
        QTRY_VERIFY_WITH_TIMEOUT(
            currentPage() == static_cast<QWidget *>(named<LoginWindow>(m_window.get(), "LoginWindow")) || onDashboard(),
            workWaitMs());
        if (currentPage() == static_cast<QWidget *>(named<LoginWindow>(m_window.get(), "LoginWindow"))) {
            const QList<xui::TextField *> fields =
                named<LoginWindow>(m_window.get(), "LoginWindow")->findChildren<xui::TextField *>();
            QVERIFY(fields.size() >= 2);
            fields.at(0)->lineEdit()->clear();
            fields.at(1)->lineEdit()->clear();
            QTest::keyClicks(fields.at(0)->lineEdit(), m_service->options().email);
            QTest::keyClicks(fields.at(1)->lineEdit(), m_service->options().password);
            QTest::keyClick(fields.at(1)->lineEdit(), Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(onDashboard(), workWaitMs());
    }

    // From the dashboard into the playlist's browser, through its summary when
    // the playlist loads for the first time.
    CategoryBrowserView *browsePlaylist(const QString &name)
    {
        xui::PlaylistCard *card =
            cardNamed(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"), name);
        if (!card)
            return nullptr;
        if (!QTest::qWaitFor([card] { return card->isVisible(); }, workWaitMs()))
            return nullptr;
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        const auto ready = [this] {
            return currentPage() == static_cast<QWidget *>(playlistPage())
                   && (playlistPage()->state() == PlaylistDetailPage::State::Summary
                       || playlistPage()->state() == PlaylistDetailPage::State::Browsing);
        };
        if (!QTest::qWaitFor(ready, workWaitMs()))
            return nullptr;
        if (playlistPage()->state() == PlaylistDetailPage::State::Summary)
            testsupport::named<xui::Button>(playlistPage(), "playlistContinueButton")->click();
        if (!QTest::qWaitFor([this] { return playlistPage()->state() == PlaylistDetailPage::State::Browsing; },
                             workWaitMs()))
            return nullptr;
        return testsupport::named<xui::CategoryBrowserView>(playlistPage(), "CategoryBrowserView");
    }

    // Opens an item of a grid (movies or series) by a click on its poster and
    // waits for its detail page's content.
    xui::DetailPage *openFromGrid(xui::GridPane *pane, int providerId)
    {
        xui::PosterGridView *grid = pane->gridView();
        if (!QTest::qWaitFor([grid] { return grid->model() && grid->model()->rowCount() > 0 && grid->isVisible(); },
                             workWaitMs()))
            return nullptr;
        const QModelIndex item = gridIndexOf(grid, providerId);
        if (!item.isValid())
            return nullptr;
        grid->scrollTo(item);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(item).center());
        const auto shown = [this] {
            return !playlistPage()->detailPages().isEmpty() && playlistPage()->detailPages().first()->isVisible();
        };
        if (!QTest::qWaitFor(shown, workWaitMs()))
            return nullptr;
        xui::DetailPage *detail = playlistPage()->detailPages().first();
        if (!QTest::qWaitFor([detail] { return detail->pageStack()->currentWidget() == detail->contentPage(); },
                             workWaitMs()))
            return nullptr;
        return detail;
    }

    // Starts the detail page's item as a person does: a click on the player's poster.
    void playFromPoster(xui::DetailPage *detail)
    {
        auto *poster = detail->player()->findChild<QWidget *>(QStringLiteral("PlayerPosterOverlay"));
        QVERIFY(poster);
        QTRY_VERIFY_WITH_TIMEOUT(poster->isVisible(), workWaitMs());
        QTest::mouseClick(poster, Qt::LeftButton, {}, poster->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(detail->player()->state() == player::Player::PlaybackState::Playing, workWaitMs());
    }

    // A release of the timeline at a position, as a drag of its handle ends; the
    // timeline takes it once the stream's length is known.
    static void seekTo(player::Player *player, double seconds)
    {
        auto *bar = player->findChild<player::PlayerControlBar *>();
        QVERIFY(bar);
        QTRY_VERIFY_WITH_TIMEOUT(player->durationSecs() > 120, workWaitMs());
        emit bar->seekReleased(seconds < 0 ? player->durationSecs() + seconds : seconds);
    }

    void clickTab(const QString &value)
    {
        xui::SegmentedControl *rail = testsupport::named<xui::SegmentedControl>(
            testsupport::named<xui::CategoryBrowserView>(playlistPage(), "CategoryBrowserView"), "browserTabRail");
        for (const xui::SegmentedControl::Segment &segment : rail->segments()) {
            if (segment.value.toString() == value) {
                QTest::mouseClick(rail, Qt::LeftButton, {}, segment.rect.center());
                QTRY_COMPARE_WITH_TIMEOUT(rail->value().toString(), value, workWaitMs());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no tab %1").arg(value)));
    }

private slots:
    void initTestCase()
    {
        // A story renamed stays in its part, and a part misnamed runs nothing.
        for (const QString &story : kDemowindowFirstStories)
            QVERIFY2(stories().contains(story), qPrintable(story));
        if (const QString part = qEnvironmentVariable("OMBRIX_DEMO_STORIES"); !part.isEmpty()) {
            const auto storiesIn = [this, &part] {
                int count = 0;
                for (const QString &story : stories())
                    count += demowindowPartHolds(part, stories(), story);
                return count;
            };
            QVERIFY2(storiesIn() > 0, qPrintable(part));
        }
        logger::init();
        theme::init();
        theme::applyTheme(QStringLiteral("light"));
        typography::ensureAppFont();
        xui::setAnimationsInstant(true);
        QApplication::setQuitOnLastWindowClosed(false);

        QSettings settings;
        settings.setValue(QLatin1String(app::keys::kOnboardingDone), true);
        // The review prompt that comes by itself, seconds after every tab was
        // seen, would open in whichever story runs then (on a loaded machine a
        // story takes minutes) and wait there for an answer: the stories run as
        // for a user who turned it down for good. A story asks for a review
        // from the sidebar.
        settings.setValue(QLatin1String(app::keys::kReviewAutoPromptDeclines), std::numeric_limits<int>::max());
        if (const QString language = qEnvironmentVariable("OMBRIX_DEMO_LANGUAGE"); !language.isEmpty())
            m_language = language;
        settings.setValue(QLatin1String(app::keys::kLanguage), m_language);
        i18n::setLanguage(m_language);
        QCOMPARE(i18n::currentLanguage(), m_language);
        // libVLC with an audio output that needs no sound card.
        player::VlcParamList params = player::defaultInstanceParams();
        params << player::VlcParam{QStringLiteral("aout"), QStringLiteral("adummy")};
        player::saveGlobalVlcParams(params);

        DemoService::Options options;
        // The clips shared by the demo tests, when the suite names a folder for them.
        options.mediaFolder = qEnvironmentVariable("OMBRIX_DEMO_MEDIA_CACHE", m_env.path(QStringLiteral("media")));
        // Kept between the service's runs, as the demo's own service keeps it.
        options.stateFolder = m_env.path(QStringLiteral("demo-service"));
        m_service = std::make_unique<DemoService>(options);
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        // What the demo program does when it starts.
        QVERIFY(testsupport::seedDemoM3uGuide(m_service->connection()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_service.reset();
    }

    void init()
    {
        const QString story = QLatin1String(QTest::currentTestFunction());
        m_story = int(stories().indexOf(story)) + 1;
        m_step = 0;
        const QString part = qEnvironmentVariable("OMBRIX_DEMO_STORIES");
        if (!part.isEmpty() && !demowindowPartHolds(part, stories(), story))
            QSKIP("another part of the stories runs this one");
    }

    void theWholeStory()
    {
        m_window = std::make_unique<AppWindow>(testsupport::demoClientConfig(m_service->connection()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), workWaitMs()));
        LoginWindow *login = named<LoginWindow>(m_window.get(), "LoginWindow");
        QCOMPARE(currentPage(), login);
        // The demo's version answer passes the client's checks and offers no update.
        QTRY_VERIFY_WITH_TIMEOUT(m_service->accountService().requestCount(QStringLiteral("/v1/app/version")) == 1,
                                 workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(logger::entries().cbegin(), logger::entries().cend(),
                                             [](const logger::Entry &e) {
                                                 return e.message.startsWith(QLatin1String("update check latest="));
                                             }),
                                 workWaitMs());
        grabStep(QStringLiteral("sign-in"));

        // Sign in with the demo account, typed into the page.
        const QList<xui::TextField *> fields = login->findChildren<xui::TextField *>();
        QVERIFY(fields.size() >= 2);
        QTest::keyClicks(fields.at(0)->lineEdit(), m_service->options().email);
        QTest::keyClicks(fields.at(1)->lineEdit(), m_service->options().password);
        QSignalSpy signedIn(login, &LoginWindow::signedIn);
        QTest::keyClick(fields.at(1)->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, workWaitMs());

        // Both playlists as cards.
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(dashboard, "DashboardListPane")->isVisible()
                                     && named<xui::PlaylistCarousel>(dashboard, "PlaylistCarousel")->cards().size()
                                            == 2,
                                 workWaitMs());
        QVERIFY(cardNamed(dashboard, DemoService::kXtreamPlaylistName));
        QVERIFY(cardNamed(dashboard, DemoService::kM3uPlaylistName));
        grabStep(QStringLiteral("dashboard"));

        // The Xtream Codes playlist: first blocking sync, summary, Continue.
        openPlaylist(DemoService::kXtreamPlaylistName, QStringLiteral("xtream"));
        CategoryBrowserView *browser =
            testsupport::named<xui::CategoryBrowserView>(playlistPage(), "CategoryBrowserView");
        QVERIFY(browser->isXtream());

        // Live TV: a double click on the first channel plays it in the live pane.
        clickTab(QStringLiteral("live"));
        xui::LivePane *live = testsupport::named<xui::LivePane>(browser, "LivePane");
        QListWidget *channels = testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0 && channels->isVisible(), workWaitMs());
        QListWidgetItem *first = channels->item(0);
        player::Player *player = live->player();
        QSignalSpy frames(player, &player::Player::framePresented);
        // A double click as the window system delivers it to a widget: a click, then the double click.
        const QPoint row = channels->visualItemRect(first).center();
        QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(channels->viewport(), Qt::LeftButton, {}, row);
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == player::Player::PlaybackState::Playing, workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 10, workWaitMs());
        QVERIFY(live->nowPlayingId() > 0);
        const QImage screen = grabWithVideo(m_window.get());
        const QRect video(player->mapTo(m_window.get(), QPoint(0, 0)), player->size());
        QVERIFY2(demowindowSampledColours(screen, video) > 8,
                 qPrintable(QString::number(demowindowSampledColours(screen, video))));
        grabStep(QStringLiteral("live-playing"));

        // Fullscreen and back by the keyboard, picture-in-picture and back by the
        // player's button: the very same player travels, keeps playing and comes
        // back to its place.
        QWidget *home = player->parentWidget();
        app::PlayerMoves *moves = named<app::PlayerMoves>(m_window.get(), "PlayerMoves");
        live->setFocus();
        QTest::keyClick(live, Qt::Key_F);
        QTRY_VERIFY_WITH_TIMEOUT(moves->isInlineFullscreenActive(), workWaitMs());
        QCOMPARE(player->window(), static_cast<QWidget *>(moves->fullscreenWindow()));
        QVERIFY(QTest::qWaitForWindowExposed(player->window(), workWaitMs()));
        qsizetype seen = frames.size();
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= seen + 10, workWaitMs());
        grabStep(QStringLiteral("fullscreen"), player->window());
        // Back in its place the player shows its chrome until the pointer has
        // rested a while; the story holds that while it looks for the button.
        auto heldChrome = std::make_unique<testsupport::HeldChromeHide>();
        QTest::keyClick(player, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!moves->isInlineFullscreenActive(), workWaitMs());
        QCOMPARE(player->parentWidget(), home);

        QPushButton *pip = player->findChild<QPushButton *>(QStringLiteral(":/icons/picture-in-picture.svg"));
        QVERIFY(pip);
        QTest::mouseMove(player, player->rect().center());
        QTRY_VERIFY2_WITH_TIMEOUT(pip->isVisible(), qPrintable(chromeButtonState(player, pip)), workWaitMs());
        click(pip);
        heldChrome.reset();
        QTRY_VERIFY_WITH_TIMEOUT(moves->isPipActive(), workWaitMs());
        QCOMPARE(player->window(), static_cast<QWidget *>(moves->pipWindow()));
        QVERIFY(QTest::qWaitForWindowExposed(player->window(), workWaitMs()));
        seen = frames.size();
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= seen + 10, workWaitMs());
        grabStep(QStringLiteral("pip-window"), player->window());
        grabStep(QStringLiteral("pip-placeholder"));
        emit moves->pipWindow()->closeRequested();
        QTRY_VERIFY_WITH_TIMEOUT(!moves->isPipActive(), workWaitMs());
        QCOMPARE(player->parentWidget(), home);
        QVERIFY(player->state() == player::Player::PlaybackState::Playing);

        // Movies: a poster opens its detail page over the window's content.
        clickTab(QStringLiteral("vod"));
        xui::PosterGridView *grid = testsupport::named<xui::GridPane>(browser, "moviesPane")->gridView();
        QTRY_VERIFY_WITH_TIMEOUT(grid->model() && grid->model()->rowCount() > 0 && grid->isVisible(), workWaitMs());
        grabStep(QStringLiteral("movies"));
        const QRect poster = grid->visualRect(grid->model()->index(0, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, poster.center());
        QTRY_VERIFY_WITH_TIMEOUT(!playlistPage()->detailPages().isEmpty()
                                     && playlistPage()->detailPages().first()->isVisible(),
                                 workWaitMs());
        xui::DetailPage *detail = playlistPage()->detailPages().first();
        QTRY_VERIFY_WITH_TIMEOUT(detail->pageStack()->currentWidget() == detail->contentPage(), workWaitMs());
        grabStep(QStringLiteral("movie-detail"));
        emit detail->backRequested();
        QTRY_VERIFY_WITH_TIMEOUT(detail->isHidden(), workWaitMs());

        // Back to the playlists through the sidebar; the live player stops.
        fromSidebar("SidebarPlaylists");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), static_cast<QWidget *>(dashboard), workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(player->state() != player::Player::PlaybackState::Playing, workWaitMs());

        // The M3U playlist: its own first sync and summary, then its channels.
        openPlaylist(DemoService::kM3uPlaylistName, QStringLiteral("m3u"));
        QVERIFY(!browser->isXtream());
        QTRY_VERIFY_WITH_TIMEOUT(
            testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList")->count() > 0
                && testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList")->isVisible(),
            workWaitMs());
        grabStep(QStringLiteral("m3u-channels"));

        // Sign out: back at the sign-in page, the password gone.
        fromSidebar("SidebarSignOut");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), static_cast<QWidget *>(login), workWaitMs());
        QVERIFY(fields.at(1)->lineEdit()->text().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_service->accountService().requestCount(QStringLiteral("/v1/auth/logout")), 1,
                                  workWaitMs());
        grabStep(QStringLiteral("signed-out"));
    }

    // After the story: signed in again, the Xtream Codes playlist opens from its
    // stored catalogue; over the playing channel the channel list switches to a
    // channel of another category, and a catch-up click in the guide reaches the
    // playlist page.
    void liveOverlayAndGuide()
    {
        QVERIFY(m_window);
        LoginWindow *login = named<LoginWindow>(m_window.get(), "LoginWindow");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), static_cast<QWidget *>(login), workWaitMs());
        const QList<xui::TextField *> fields = login->findChildren<xui::TextField *>();
        QVERIFY(fields.size() >= 2);
        fields.at(0)->lineEdit()->clear();
        QTest::keyClicks(fields.at(0)->lineEdit(), m_service->options().email);
        QTest::keyClicks(fields.at(1)->lineEdit(), m_service->options().password);
        QSignalSpy signedIn(login, &LoginWindow::signedIn);
        QTest::keyClick(fields.at(1)->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, workWaitMs());
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(dashboard, "DashboardListPane")->isVisible()
                                     && named<xui::PlaylistCarousel>(dashboard, "PlaylistCarousel")->cards().size()
                                            == 2,
                                 workWaitMs());
        click(cardNamed(dashboard, DemoService::kXtreamPlaylistName));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), static_cast<QWidget *>(playlistPage()), workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(playlistPage()->state() == PlaylistDetailPage::State::Summary
                                     || playlistPage()->state() == PlaylistDetailPage::State::Browsing,
                                 workWaitMs());
        if (playlistPage()->state() == PlaylistDetailPage::State::Summary)
            click(testsupport::named<xui::Button>(playlistPage(), "playlistContinueButton"));
        QTRY_VERIFY_WITH_TIMEOUT(playlistPage()->state() == PlaylistDetailPage::State::Browsing, workWaitMs());
        CategoryBrowserView *browser =
            testsupport::named<xui::CategoryBrowserView>(playlistPage(), "CategoryBrowserView");

        clickTab(QStringLiteral("live"));
        xui::LivePane *live = testsupport::named<xui::LivePane>(browser, "LivePane");
        QListWidget *channels = testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0 && channels->isVisible(), workWaitMs());
        const QPoint row = channels->visualItemRect(channels->item(0)).center();

        // The channel's menu, as a right click opens it: every item reads whole.
        emit channels->customContextMenuRequested(row);
        auto *menu = channels->findChild<xui::InlinePopupMenu *>(QStringLiteral("LiveChannelMenu"));
        QVERIFY(menu);
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), workWaitMs());
        for (QPushButton *item : menu->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            // A row paints its icon in the first 28 px and keeps 8 px after its label.
            const int needed = 28 + qCeil(QFontMetricsF(item->font()).horizontalAdvance(item->text())) + 8;
            QVERIFY2(needed <= item->width(), qPrintable(item->text()));
        }
        grabStep(QStringLiteral("channel-menu"), menu);
        menu->close();

        QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(channels->viewport(), Qt::LeftButton, {}, row);
        player::Player *player = live->player();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == player::Player::PlaybackState::Playing, workWaitMs());
        const int firstChannel = live->nowPlayingId();
        QVERIFY(firstChannel > 0);

        // In fullscreen the player's channel-list button slides the card in over
        // the video. The chrome that holds it shows on entering fullscreen until
        // the pointer has rested a while; the story holds that while it looks.
        app::PlayerMoves *moves = named<app::PlayerMoves>(m_window.get(), "PlayerMoves");
        auto heldChrome = std::make_unique<testsupport::HeldChromeHide>();
        live->setFocus();
        QTest::keyClick(live, Qt::Key_F);
        QTRY_VERIFY_WITH_TIMEOUT(moves->isInlineFullscreenActive(), workWaitMs());
        QVERIFY(QTest::qWaitForWindowExposed(player->window(), workWaitMs()));
        QPushButton *listButton = player->findChild<QPushButton *>(QStringLiteral(":/icons/list-video.svg"));
        QVERIFY(listButton);
        QTest::mouseMove(player, player->rect().center());
        QTRY_VERIFY2_WITH_TIMEOUT(listButton->isVisible(), qPrintable(chromeButtonState(player, listButton)),
                                  workWaitMs());
        click(listButton);
        heldChrome.reset();
        xui::LiveChannelOverlay *overlay = testsupport::named<xui::LiveChannelOverlay>(player, "LiveChannelOverlay");
        QVERIFY(overlay);
        QTRY_VERIFY_WITH_TIMEOUT(overlay->isOpen() && overlay->isVisible(), workWaitMs());
        const QString firstCategory = overlay->titleButton()->text();
        QVERIFY(overlay->categories().size() >= 2);
        grabStep(QStringLiteral("channel-overlay"), player->window());

        // Another category, and a channel of it.
        click(overlay->nextButton());
        QVERIFY(overlay->titleButton()->text() != firstCategory);
        QListWidget *overlayChannels = overlay->channelList();
        QTRY_VERIFY_WITH_TIMEOUT(overlayChannels->count() > 0, workWaitMs());
        QSignalSpy frames(player, &player::Player::framePresented);
        const QRect target = overlayChannels->visualItemRect(overlayChannels->item(0));
        QTest::mouseClick(overlayChannels->viewport(), Qt::LeftButton, {}, target.center());
        const int secondChannel = overlayChannels->item(0)->data(xui::LiveChannelDelegate::StreamIdRole).toInt();
        QVERIFY(secondChannel != firstChannel);
        QTRY_COMPARE_WITH_TIMEOUT(live->nowPlayingId(), secondChannel, workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == player::Player::PlaybackState::Playing, workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 5, workWaitMs());
        QVERIFY(overlay->isOpen());
        grabStep(QStringLiteral("channel-switched"), player->window());
        click(overlay->closeButton());
        QTRY_VERIFY_WITH_TIMEOUT(overlay->isHidden(), workWaitMs());
        QTest::keyClick(player, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!moves->isInlineFullscreenActive(), workWaitMs());

        // The guide button opens the drawer on the playing channel.
        xui::EpgGuideDrawer *drawer = testsupport::named<xui::EpgGuideDrawer>(browser->window(), "SlideOverDrawer");
        QVERIFY(drawer);
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<xui::IconButton>(live, "LiveGuideButton")->isVisible(),
                                 workWaitMs());
        click(testsupport::named<xui::IconButton>(live, "LiveGuideButton"));
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<QStackedWidget>(drawer, "GuideOuterStack")->currentWidget()
                                     == testsupport::named<QWidget>(drawer, "GuideContentPage"),
                                 workWaitMs());
        QCOMPARE(drawer->channel().xtreamId, secondChannel);
        QTRY_VERIFY_WITH_TIMEOUT(drawer->model()->rowCount() > 0, workWaitMs());
        grabStep(QStringLiteral("guide-drawer"));

        // A language switch from the settings dialog, the guide closed meanwhile:
        // opened again, the guide shows the channel's programmes in the new language.
        const QVariant storedLanguage = QSettings().value(QLatin1String(app::keys::kLanguage));
        {
            const QString other =
                m_language == QLatin1String("de-DE") ? QStringLiteral("fr-FR") : QStringLiteral("de-DE");
            testsupport::LayerAnswers answers;
            answers.next().run([&other](QWidget *layer) {
                auto *languages = layer->findChild<QComboBox *>(QStringLiteral("languageCombo"));
                languages->setCurrentIndex(languages->findData(other));
                layer->findChild<QPushButton *>(QStringLiteral("applyButton"))->click();
            });
            fromSidebar("SidebarSettings");
            QCOMPARE(answers.presented(), 1);
            QCOMPARE(i18n::currentLanguage(), other);
        }
        if (drawer->isOpen())
            drawer->closeDrawer();
        QTRY_VERIFY_WITH_TIMEOUT(!drawer->isVisible(), workWaitMs());
        click(testsupport::named<xui::IconButton>(live, "LiveGuideButton"));
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<QStackedWidget>(drawer, "GuideOuterStack")->currentWidget()
                                     == testsupport::named<QWidget>(drawer, "GuideContentPage"),
                                 workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(drawer->model()->rowCount() > 0, workWaitMs());
        QCOMPARE(testsupport::named<QStackedWidget>(drawer, "GuideInnerStack")->currentWidget(),
                 static_cast<QWidget *>(testsupport::named<QListView>(drawer, "GuideProgrammeList")));
        grabStep(QStringLiteral("guide-after-switch"));
        i18n::setLanguage(m_language);
        if (storedLanguage.isValid())
            QSettings().setValue(QLatin1String(app::keys::kLanguage), storedLanguage);
        else
            QSettings().remove(QLatin1String(app::keys::kLanguage));
        QTRY_VERIFY_WITH_TIMEOUT(drawer->model()->rowCount() > 0, workWaitMs());

        // This channel declares no archive: the same channel as a catch-up one
        // re-targets the open drawer, and its programme on air offers play.
        storage::ContentRow channel = drawer->channel();
        channel.catchup = true;
        drawer->openForChannel(channel);
        QTRY_VERIFY_WITH_TIMEOUT(drawer->model()->rowCount() > 0, workWaitMs());
        int onAir = -1;
        for (int i = 0; i < drawer->model()->rowCount(); ++i) {
            if (drawer->model()->index(i).data(xui::EpgProgrammeModel::CatchupRole).toBool())
                onAir = i;
        }
        QVERIFY(onAir >= 0);
        QListView *programmes = testsupport::named<QListView>(drawer, "GuideProgrammeList");
        programmes->scrollTo(drawer->model()->index(onAir));
        QSignalSpy catchup(browser, &CategoryBrowserView::catchupRequested);
        const QRect card = programmes->visualRect(drawer->model()->index(onAir));
        QTest::mouseClick(programmes->viewport(), Qt::LeftButton, {},
                          xui::EpgProgrammeDelegate::playButtonRect(card).center());
        QCOMPARE(catchup.size(), 1);
        QVERIFY(!drawer->isOpen());
        // The playlist page takes it and asks for the programme's archive.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(logger::entries().cbegin(), logger::entries().cend(),
                                             [&](const logger::Entry &e) {
                                                 return e.message.startsWith(
                                                     QStringLiteral("catchup name=\"%1\" startUtc=").arg(channel.name));
                                             }),
                                 workWaitMs());

        fromSidebar("SidebarPlaylists");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), static_cast<QWidget *>(dashboard), workWaitMs());
    }

    // The settings dialog from the sidebar: a dark theme and another accent,
    // applied; after a quit and the next start both are kept. A language switch
    // then shows the window in that language.
    void settingsKeptAcrossARestart()
    {
        if (!m_window) {
            m_window = std::make_unique<AppWindow>(testsupport::demoClientConfig(m_service->connection()));
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), workWaitMs()));
        }
        const auto onDashboard = [this] {
            return testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage")
                   && named<QWidget>(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"),
                                     "DashboardListPane")
                          ->isVisible();
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            currentPage() == static_cast<QWidget *>(named<LoginWindow>(m_window.get(), "LoginWindow")) || onDashboard(),
            workWaitMs());
        if (currentPage() == static_cast<QWidget *>(named<LoginWindow>(m_window.get(), "LoginWindow"))) {
            const QList<xui::TextField *> fields =
                named<LoginWindow>(m_window.get(), "LoginWindow")->findChildren<xui::TextField *>();
            QVERIFY(fields.size() >= 2);
            fields.at(0)->lineEdit()->clear();
            fields.at(1)->lineEdit()->clear();
            QTest::keyClicks(fields.at(0)->lineEdit(), m_service->options().email);
            QTest::keyClicks(fields.at(1)->lineEdit(), m_service->options().password);
            QTest::keyClick(fields.at(1)->lineEdit(), Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(onDashboard(), workWaitMs());

        theme::scheme::Id chosen = theme::scheme::Coral;
        {
            testsupport::LayerAnswers answers;
            answers.next().run([&chosen](QWidget *layer) {
                layer->findChild<QListWidget *>()->setCurrentRow(1);
                auto *themes = layer->findChild<QComboBox *>(QStringLiteral("themeCombo"));
                themes->setCurrentIndex(themes->findData(QStringLiteral("dark")));
                auto *picker = layer->findChild<xui::ColorSchemePicker *>();
                xui::ColorSchemePicker::Swatch *swatch = picker->swatches().value(2);
                chosen = swatch->id();
                QTest::mouseClick(swatch, Qt::LeftButton);
                layer->findChild<QPushButton *>(QStringLiteral("applyButton"))->click();
            });
            fromSidebar("SidebarSettings");
            QCOMPARE(answers.presented(), 1);
        }
        QVERIFY(chosen != theme::scheme::Coral);
        QTRY_COMPARE_WITH_TIMEOUT(theme::currentScheme(), chosen, workWaitMs());
        QCOMPARE(theme::currentThemeId(), QStringLiteral("dark"));
        grabStep(QStringLiteral("dark-applied"));

        // Quit, and start again as the entry point does, from a process's defaults.
        m_window.reset();
        theme::applyTheme(QStringLiteral("light"));
        theme::applyScheme(theme::scheme::Coral);
        theme::init();
        i18n::setLanguage(QSettings().value(QLatin1String(app::keys::kLanguage)).toString());
        m_window = std::make_unique<AppWindow>(testsupport::demoClientConfig(m_service->connection()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), workWaitMs()));
        QCOMPARE(theme::currentThemeId(), QStringLiteral("dark"));
        QTRY_COMPARE_WITH_TIMEOUT(theme::currentScheme(), chosen, workWaitMs());
        QVERIFY(m_window->palette().color(QPalette::Window).lightness() < 128);
        QTRY_VERIFY_WITH_TIMEOUT(onDashboard(), workWaitMs());
        grabStep(QStringLiteral("dark-after-restart"));

        // German: the dialog and the window speak it at once.
        {
            testsupport::LayerAnswers answers;
            answers.next().run([](QWidget *layer) {
                auto *languages = layer->findChild<QComboBox *>(QStringLiteral("languageCombo"));
                languages->setCurrentIndex(languages->findData(QStringLiteral("de-DE")));
                layer->findChild<QPushButton *>(QStringLiteral("applyButton"))->click();
                QCOMPARE(layer->windowTitle(), QStringLiteral("Einstellungen"));
            });
            fromSidebar("SidebarSettings");
            QCOMPARE(answers.presented(), 1);
        }
        QCOMPARE(i18n::currentLanguage(), QStringLiteral("de-DE"));
        QCOMPARE(named<QPushButton>(named<xui::Sidebar>(m_window.get(), "Sidebar"), "SidebarSettings")->text(),
                 QStringLiteral("Einstellungen"));
        QCOMPARE(named<QPushButton>(named<xui::Sidebar>(m_window.get(), "Sidebar"), "SidebarSignOut")->text(),
                 QStringLiteral("Abmelden"));
        click(named<xui::IconButton>(named<xui::AppChromeBar>(m_window.get(), "AppChromeBar"), "AppChromeMenuButton"));
        QTRY_VERIFY_WITH_TIMEOUT(
            named<QPushButton>(named<xui::Sidebar>(m_window.get(), "Sidebar"), "SidebarSettings")->isVisible(),
            workWaitMs());
        grabStep(QStringLiteral("german"));
        i18n::setLanguage(m_language);
    }

    // Four live channels into Multi Screen and closed again; then a movie's
    // stream information and a scene chosen from its preview. Signs in again
    // when the story before signed out.
    void multiScreenAndMediaDialogs()
    {
        reachDashboard();
        CategoryBrowserView *browser = browsePlaylist(DemoService::kXtreamPlaylistName);
        QVERIFY(browser);

        // Four channels from the live pane into Multi Screen, as its channel menu sends them.
        clickTab(QStringLiteral("live"));
        xui::LivePane *live = testsupport::named<xui::LivePane>(browser, "LivePane");
        QTRY_VERIFY_WITH_TIMEOUT(live->shownRows().size() >= 4, workWaitMs());
        for (int i = 0; i < 4; ++i)
            emit live->multiScreenRequested(live->shownRows().at(i));
        player::MultiScreenWindow *multi = player::MultiScreenWindow::existing();
        QVERIFY(multi && multi->isVisible());
        QCOMPARE(player::MultiScreenWindow::streamCount(), 4);
        QList<QPointer<player::MultiScreenTile>> tiles;
        for (player::MultiScreenTile *tile : multi->tiles()) {
            tiles << tile;
            QTRY_VERIFY_WITH_TIMEOUT(tile->player()->state() == player::Player::PlaybackState::Playing, workWaitMs());
        }
        QVERIFY(QTest::qWaitForWindowExposed(multi, workWaitMs()));
        grabStep(QStringLiteral("multi-screen"), multi);
        // Closed: the standby, then hidden, and every player drained.
        multi->close();
        QVERIFY(multi->isClosing());
        QTRY_VERIFY_WITH_TIMEOUT(!multi->isVisible(), workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(tiles.cbegin(), tiles.cend(), [](const auto &t) { return t.isNull(); }),
                                 workWaitMs());
        QCOMPARE(player::MultiScreenWindow::streamCount(), 0);

        // A movie's detail page: its stream information, then a scene from its preview.
        clickTab(QStringLiteral("vod"));
        xui::PosterGridView *grid = testsupport::named<xui::GridPane>(browser, "moviesPane")->gridView();
        QTRY_VERIFY_WITH_TIMEOUT(grid->model() && grid->model()->rowCount() > 0 && grid->isVisible(), workWaitMs());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
        QTRY_VERIFY_WITH_TIMEOUT(!playlistPage()->detailPages().isEmpty()
                                     && playlistPage()->detailPages().first()->isVisible(),
                                 workWaitMs());
        xui::DetailPage *detail = playlistPage()->detailPages().first();
        QTRY_VERIFY_WITH_TIMEOUT(detail->pageStack()->currentWidget() == detail->contentPage(), workWaitMs());

        testsupport::LayerAnswers answers;
        answers.next()
            .run([this](QWidget *layer) {
                auto *info = qobject_cast<xui::StreamProbeDialog *>(layer);
                QVERIFY(info);
                QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<xui::Button>(info, "StreamProbeCopy")->isEnabled(),
                                         workWaitMs());
                QVERIFY(info->report().contains(QLatin1String("Video"))
                        || info->report().contains(QLatin1String("VIDEO")));
                grabStep(QStringLiteral("stream-info"));
            })
            .reject();
        click(detail->findChild<QPushButton *>(QStringLiteral("DetailStreamInfoButton")));
        QTRY_COMPARE_WITH_TIMEOUT(answers.presented(), 1, workWaitMs());

        qint64 chosen = -1;
        answers.next().run([this, &chosen](QWidget *layer) {
            auto *preview = qobject_cast<xui::ScenePreviewDialog *>(layer);
            QVERIFY(preview);
            QTRY_VERIFY_WITH_TIMEOUT(preview->scenesDone() >= preview->requestedCount(), workWaitMs());
            grabStep(QStringLiteral("scene-preview"));
            for (xui::SceneCell *cell : preview->cells()) {
                if (cell->hasFrame() && cell->positionMs() > 0) {
                    chosen = cell->positionMs();
                    QTest::mouseClick(cell, Qt::LeftButton);
                    return;
                }
            }
            QFAIL("no scene to choose");
        });
        click(detail->findChild<QPushButton *>(QStringLiteral("DetailScenePreviewButton")));
        xui::SceneCountMenu *menu = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((menu = m_window->findChild<xui::SceneCountMenu *>()) != nullptr, workWaitMs());
        click(menu->findChildren<QPushButton *>().first());
        QTRY_COMPARE_WITH_TIMEOUT(answers.presented(), 2, workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(chosen > 0, workWaitMs());
        player::Player *moviePlayer = detail->player();
        QTRY_VERIFY_WITH_TIMEOUT(moviePlayer->state() == player::Player::PlaybackState::Playing, workWaitMs());
        QCOMPARE(moviePlayer->currentContext().resumePositionSec, double(chosen) / 1000.0);
        QVERIFY(moviePlayer->currentContext().autoResume);
        emit detail->backRequested();
        QTRY_VERIFY_WITH_TIMEOUT(detail->isHidden(), workWaitMs());
    }

    // The sidebar's side dialogs on the demo service, signed in by a saved
    // session: a speed test against the demo's speed-test host, a review, and an
    // issue report whose screenshot shows the live video playing behind the form.
    void sideDialogs()
    {
        m_window.reset();
        QSettings().setValue(accountkeys::kAccessToken, m_service->accountService().issueToken());
        ApiClient::Config config = testsupport::demoClientConfig(m_service->connection());
        config.speedTest.tickIntervalMs = 250;
        config.speedTest.phaseMs = 1500;
        config.speedTest.pingGapMs = 10;
        m_window = std::make_unique<AppWindow>(config);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), workWaitMs()));
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            dashboard && named<xui::PlaylistCarousel>(dashboard, "PlaylistCarousel")->cards().size() == 2,
            workWaitMs());
        testsupport::LayerAnswers answers;

        // Live TV playing, as the report's screenshot should show it.
        click(cardNamed(dashboard, DemoService::kXtreamPlaylistName));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), static_cast<QWidget *>(playlistPage()), workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(playlistPage()->state() == PlaylistDetailPage::State::Summary
                                     || playlistPage()->state() == PlaylistDetailPage::State::Browsing,
                                 workWaitMs());
        if (playlistPage()->state() == PlaylistDetailPage::State::Summary)
            click(testsupport::named<xui::Button>(playlistPage(), "playlistContinueButton"));
        QTRY_VERIFY_WITH_TIMEOUT(playlistPage()->state() == PlaylistDetailPage::State::Browsing, workWaitMs());
        clickTab(QStringLiteral("live"));
        xui::LivePane *live = testsupport::named<xui::LivePane>(
            testsupport::named<xui::CategoryBrowserView>(playlistPage(), "CategoryBrowserView"), "LivePane");
        QTRY_VERIFY_WITH_TIMEOUT(
            testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList")->count() > 0
                && testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList")->isVisible(),
            workWaitMs());
        player::Player *player = live->player();
        QSignalSpy frames(player, &player::Player::framePresented);
        const QPoint row =
            testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList")
                ->visualItemRect(
                    testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList")->item(0))
                .center();
        QTest::mouseClick(testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList")->viewport(),
                          Qt::LeftButton, {}, row);
        QTest::mouseDClick(testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList")->viewport(),
                           Qt::LeftButton, {}, row);
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 10, workWaitMs());
        const QRect video(player->mapTo(m_window.get(), QPoint(0, 0)), player->size());

        // Speed test: ping, download and upload against the demo, to the done state.
        answers.next()
            .run([this](QWidget *layer) {
                auto *dialog = qobject_cast<xui::SpeedTestDialog *>(layer);
                QVERIFY(dialog);
                QSignalSpy finished(testsupport::named<net::SpeedTest>(dialog, "speedTest"), &net::SpeedTest::finished);
                click(testsupport::named<xui::Button>(dialog, "speedTestStart"));
                QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, workWaitMs());
                QCOMPARE(testsupport::named<xui::Text>(dialog, "speedTestStatus")->text(),
                         QCoreApplication::translate("xui::SpeedTestDialog", "Done"));
                QVERIFY(finished.at(0).at(0).value<net::SpeedTest::Result>().downloadMbps > 0);
                QVERIFY(testsupport::named<xui::Text>(dialog, "speedTestUploadValue")->text()
                        != QStringLiteral("\u2014"));
                grabStep(QStringLiteral("speed-test-done"));
            })
            .reject();
        fromSidebar("SidebarSpeedTest");
        QTRY_COMPARE_WITH_TIMEOUT(answers.presented(), 1, workWaitMs());
        QVERIFY(m_service->accountService().requestCount(QStringLiteral("/speedtest/ping")) >= 12);

        // A review of five stars with a comment.
        answers.next()
            .run([this](QWidget *layer) {
                auto *dialog = qobject_cast<xui::ReviewDialog *>(layer);
                QVERIFY(dialog);
                QTest::mouseClick(testsupport::named<xui::StarRatingWidget>(dialog, "reviewStars"), Qt::LeftButton, {},
                                  QPoint(4 * 38 + 15, 15));
                QTest::keyClicks(testsupport::named<QPlainTextEdit>(dialog, "reviewComment"),
                                 QStringLiteral("Lovely demo"));
                grabStep(QStringLiteral("review"));
                click(testsupport::named<xui::Button>(dialog, "reviewSubmit"));
            })
            .stayOpen();
        emit named<xui::Sidebar>(m_window.get(), "Sidebar")->rateAppTriggered();
        QTRY_VERIFY_WITH_TIMEOUT(QSettings().value(QStringLiteral("review/submitted")).toBool(), workWaitMs());
        const QJsonObject review =
            QJsonDocument::fromJson(m_service->accountService().requests(QStringLiteral("/v1/reviews")).value(0).body)
                .object();
        QCOMPARE(review.value(QStringLiteral("rating")).toInt(), 5);
        QCOMPARE(review.value(QStringLiteral("comment")).toString(), QStringLiteral("Lovely demo"));

        // An issue report with a screenshot of the window.
        answers.next()
            .run([this](QWidget *layer) {
                auto *dialog = qobject_cast<xui::ReportIssueDialog *>(layer);
                QVERIFY(dialog);
                QTest::keyClicks(testsupport::named<xui::TextField>(dialog, "reportSubject")->lineEdit(),
                                 QStringLiteral("Demo report subject"));
                QTest::keyClicks(testsupport::named<QPlainTextEdit>(dialog, "reportMessage"),
                                 QStringLiteral("Everything played; this is a test of the form."));
                click(testsupport::named<xui::Button>(dialog, "reportAttach"));
                QVERIFY(!dialog->screenshot().isNull());
                grabStep(QStringLiteral("report"));
                click(testsupport::named<xui::Button>(dialog, "reportSend"));
            })
            .stayOpen();
        const int reportsBefore = m_service->accountService().requestCount(QStringLiteral("/v1/support/report"));
        emit named<xui::Sidebar>(m_window.get(), "Sidebar")->reportIssueTriggered();
        QTRY_COMPARE_WITH_TIMEOUT(m_service->accountService().requestCount(QStringLiteral("/v1/support/report")),
                                  reportsBefore + 1, workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!xui::LayerHost::hostFor(m_window.get())->isVisible(), workWaitMs());
        const QJsonObject report =
            QJsonDocument::fromJson(
                m_service->accountService().requests(QStringLiteral("/v1/support/report")).last().body)
                .object();
        QCOMPARE(report.value(QStringLiteral("screenshot_format")).toString(), QStringLiteral("jpeg"));
        QImage shot;
        QVERIFY(shot.loadFromData(
            QByteArray::fromBase64(report.value(QStringLiteral("screenshot")).toString().toLatin1()), "JPEG"));
        QCOMPARE(shot.size(), m_window->size() * m_window->devicePixelRatio());
        // The video frame is in the picture where the player stands; the form is not.
        QVERIFY2(demowindowSampledColours(shot, video) > 8,
                 qPrintable(QString::number(demowindowSampledColours(shot, video))));
        QCOMPARE(answers.unanswered(), 0);
    }

    // The Account tab of the Xtream Codes playlist: the guide card's time shift
    // changed and saved; the browser reads the guide settings again and its guide
    // drawer follows. The shift is put back afterwards.
    void accountGuideSettingsSaved()
    {
        if (!m_window) {
            QSettings().setValue(accountkeys::kAccessToken, m_service->accountService().issueToken());
            m_window = std::make_unique<AppWindow>(testsupport::demoClientConfig(m_service->connection()));
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), workWaitMs()));
        }
        if (currentPage() != static_cast<QWidget *>(playlistPage())
            || playlistPage()->state() != PlaylistDetailPage::State::Browsing
            || !testsupport::named<xui::CategoryBrowserView>(playlistPage(), "CategoryBrowserView")->isXtream()) {
            if (currentPage()
                != static_cast<QWidget *>(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage")))
                fromSidebar("SidebarPlaylists");
            DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
            QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(dashboard, "DashboardListPane")->isVisible()
                                         && named<xui::PlaylistCarousel>(dashboard, "PlaylistCarousel")->cards().size()
                                                == 2,
                                     workWaitMs());
            click(cardNamed(dashboard, DemoService::kXtreamPlaylistName));
            QTRY_COMPARE_WITH_TIMEOUT(currentPage(), static_cast<QWidget *>(playlistPage()), workWaitMs());
            QTRY_VERIFY_WITH_TIMEOUT(playlistPage()->state() == PlaylistDetailPage::State::Summary
                                         || playlistPage()->state() == PlaylistDetailPage::State::Browsing,
                                     workWaitMs());
            if (playlistPage()->state() == PlaylistDetailPage::State::Summary)
                click(testsupport::named<xui::Button>(playlistPage(), "playlistContinueButton"));
            QTRY_VERIFY_WITH_TIMEOUT(playlistPage()->state() == PlaylistDetailPage::State::Browsing, workWaitMs());
        }
        CategoryBrowserView *browser =
            testsupport::named<xui::CategoryBrowserView>(playlistPage(), "CategoryBrowserView");
        clickTab(QStringLiteral("account"));
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::namedOrNull<xui::AccountView>(browser, "AccountViewRoot"), workWaitMs());
        xui::AccountView *view = testsupport::named<xui::AccountView>(browser, "AccountViewRoot");
        QTRY_VERIFY_WITH_TIMEOUT(view->isReady() && view->isVisible(), workWaitMs());
        const int guideTab = int(view->tabKinds().indexOf(xui::AccountView::EpgPage));
        QTest::mouseClick(named<xui::TabBar>(view, "tabBar"), Qt::LeftButton, {},
                          named<xui::TabBar>(view, "tabBar")->tabRect(guideTab).center());
        QTRY_COMPARE_WITH_TIMEOUT(named<QStackedWidget>(view, "pageStack")->currentWidget(),
                                  view->pageOfKind(xui::AccountView::EpgPage), workWaitMs());
        xui::EpgSettingsPanel *epg = named<xui::EpgSettingsPanel>(view, "epgPanel");

        QSignalSpy reread(browser, &CategoryBrowserView::accountEpgConfigChanged);
        const int before = epg->shiftHours();
        const auto saveShift = [&](QPushButton *step) {
            click(step);
            QVERIFY(epg->epgFooter().save->isEnabled());
            click(epg->epgFooter().save);
        };
        saveShift(named<QPushButton>(epg, "shiftPlusButton"));
        QCOMPARE(reread.size(), 1);
        QCOMPARE(epg->saved().shiftHours, before + 1);
        QCOMPARE(testsupport::named<xui::EpgGuideDrawer>(browser->window(), "SlideOverDrawer")->epgShiftHours(),
                 before + 1);
        grabStep(QStringLiteral("account-guide-saved"));

        saveShift(named<QPushButton>(epg, "shiftMinusButton"));
        QCOMPARE(reread.size(), 2);
        QCOMPARE(testsupport::named<xui::EpgGuideDrawer>(browser->window(), "SlideOverDrawer")->epgShiftHours(),
                 before);
        clickTab(QStringLiteral("live"));
    }

    // The long film: its trailer button hands the trailer to the browser; played,
    // moved to 70 s and closed, it offers to continue from there when played
    // again, and continuing goes there.
    void longFilmOffersToResume()
    {
        reachDashboard();
        CategoryBrowserView *browser = browsePlaylist(DemoService::kXtreamPlaylistName);
        QVERIFY(browser);
        clickTab(QStringLiteral("vod"));
        const int filmId = m_service->catalogue()->longFilmId();
        xui::DetailPage *detail = openFromGrid(testsupport::named<xui::GridPane>(browser, "moviesPane"), filmId);
        QVERIFY(detail);

        testsupport::BrowserCatcher browserDouble;
        auto *trailer = detail->findChild<QPushButton *>(QStringLiteral("DetailTrailerButton"));
        QVERIFY(trailer);
        QTRY_VERIFY_WITH_TIMEOUT(trailer->isVisible(), workWaitMs());
        click(trailer);
        QTRY_COMPARE_WITH_TIMEOUT(browserDouble.opened(), QList<QUrl>{QUrl(m_service->catalogue()->trailerUrl(filmId))},
                                  workWaitMs());
        grabStep(QStringLiteral("long-film"));

        player::Player *player = detail->player();
        playFromPoster(detail);
        if (QTest::currentTestFailed())
            return;
        seekTo(player, 70);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(player->positionSecs() >= 70, workWaitMs());
        emit detail->backRequested();
        QTRY_VERIFY_WITH_TIMEOUT(detail->isHidden(), workWaitMs());

        detail = openFromGrid(testsupport::named<xui::GridPane>(browser, "moviesPane"), filmId);
        QVERIFY(detail);
        player = detail->player();
        auto *offer = player->findChild<player::ResumeOverlay *>();
        QVERIFY(offer);
        playFromPoster(detail);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(offer->isVisible(), workWaitMs());
        QVERIFY2(offer->position() >= 70 && offer->position() < 90, qPrintable(QString::number(offer->position())));
        grabStep(QStringLiteral("resume-offer"));
        // Continue, unless its ten seconds ran out during the grabs: it continues by itself then.
        if (offer->isVisible())
            click(offer->button());
        QTRY_VERIFY_WITH_TIMEOUT(!offer->isVisible(), workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(player->positionSecs() >= 70, workWaitMs());
        emit detail->backRequested();
        QTRY_VERIFY_WITH_TIMEOUT(detail->isHidden(), workWaitMs());
    }

    // With the next episode set to follow by itself, the end of an episode of the
    // long season starts the next one.
    void nextEpisodeStartsByItself()
    {
        QSettings settings;
        settings.setValue(QLatin1String(settings::keys::customize::kAutoPlayNextEpisode), true);
        // The next episode takes over 5 s before the end: the position the engine
        // reports next surely falls within them.
        settings.setValue(QLatin1String(settings::keys::customize::kAutoNextLeadSecs), 5);
        reachDashboard();
        CategoryBrowserView *browser = browsePlaylist(DemoService::kXtreamPlaylistName);
        QVERIFY(browser);
        clickTab(QStringLiteral("series"));
        xui::DetailPage *detail = openFromGrid(testsupport::named<xui::GridPane>(browser, "seriesPane"),
                                               m_service->catalogue()->longSeriesId());
        QVERIFY(detail);
        playFromPoster(detail);
        if (QTest::currentTestFailed())
            return;
        const int first = detail->playingEpisodeId();
        QVERIFY(first > 0);

        player::Player *player = detail->player();
        seekTo(player, -10); // ten seconds before the end
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(detail->playingEpisodeId() != first, workWaitMs());
        const int next = detail->playingEpisodeId();
        QCOMPARE(next, first + 1); // the season's next episode
        QVERIFY(std::any_of(logger::entries().cbegin(), logger::entries().cend(), [next](const logger::Entry &e) {
            return e.message.startsWith(QStringLiteral("auto-advance to next episode id=%1 ").arg(next));
        }));
        QTRY_VERIFY_WITH_TIMEOUT(
            player->state() == player::Player::PlaybackState::Playing && player->positionSecs() < 60, workWaitMs());
        grabStep(QStringLiteral("next-episode"));
        emit detail->backRequested();
        QTRY_VERIFY_WITH_TIMEOUT(detail->isHidden(), workWaitMs());
        settings.remove(QLatin1String(settings::keys::customize::kAutoPlayNextEpisode));
        settings.remove(QLatin1String(settings::keys::customize::kAutoNextLeadSecs));
    }

    // A channel with an archive: its guide drawer marks past programmes, and a
    // click on one plays it from the archive.
    void pastProgrammePlaysFromTheGuide()
    {
        reachDashboard();
        CategoryBrowserView *browser = browsePlaylist(DemoService::kXtreamPlaylistName);
        QVERIFY(browser);
        clickTab(QStringLiteral("live"));
        xui::LivePane *live = testsupport::named<xui::LivePane>(browser, "LivePane");
        QListWidget *channels = testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0 && channels->isVisible(), workWaitMs());
        const QList<int> archives = m_service->catalogue()->archiveChannelIds();
        QListWidgetItem *archive = nullptr;
        for (int i = 0; i < channels->count() && !archive; ++i) {
            if (archives.contains(channels->item(i)->data(xui::LiveChannelDelegate::StreamIdRole).toInt()))
                archive = channels->item(i);
        }
        QVERIFY(archive);
        const QPoint row = channels->visualItemRect(archive).center();
        QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(channels->viewport(), Qt::LeftButton, {}, row);
        player::Player *player = live->player();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == player::Player::PlaybackState::Playing, workWaitMs());
        QVERIFY(player->currentContext().dvrAvailable);

        xui::EpgGuideDrawer *drawer = testsupport::named<xui::EpgGuideDrawer>(browser->window(), "SlideOverDrawer");
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<xui::IconButton>(live, "LiveGuideButton")->isVisible(),
                                 workWaitMs());
        click(testsupport::named<xui::IconButton>(live, "LiveGuideButton"));
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<QStackedWidget>(drawer, "GuideOuterStack")->currentWidget()
                                     == testsupport::named<QWidget>(drawer, "GuideContentPage"),
                                 workWaitMs());
        QVERIFY(archives.contains(drawer->channel().xtreamId));
        QVERIFY(drawer->channel().catchup);
        QTRY_VERIFY_WITH_TIMEOUT(drawer->model()->rowCount() > 0, workWaitMs());
        // The day's first programme with a mark: one that has ended, unless the
        // day has only begun.
        int past = -1;
        for (int i = 0; i < drawer->model()->rowCount() && past < 0; ++i) {
            if (drawer->model()->index(i).data(xui::EpgProgrammeModel::CatchupRole).toBool())
                past = i;
        }
        QVERIFY(past >= 0);
        const QModelIndex programme = drawer->model()->index(past);
        QListView *programmes = testsupport::named<QListView>(drawer, "GuideProgrammeList");
        programmes->scrollTo(programme);
        grabStep(QStringLiteral("guide-catch-up"));
        QSignalSpy frames(player, &player::Player::framePresented);
        QTest::mouseClick(programmes->viewport(), Qt::LeftButton, {},
                          xui::EpgProgrammeDelegate::playButtonRect(programmes->visualRect(programme)).center());
        QTRY_VERIFY_WITH_TIMEOUT(!drawer->isOpen(), workWaitMs());

        // The archive's address reaches the service and its picture plays.
        QTRY_COMPARE_WITH_TIMEOUT(int(player->currentContext().kind), int(player::PlaybackContext::Timeshift),
                                  workWaitMs());
        QCOMPARE(player->currentContext().timeshiftStartUtc,
                 programme.data(xui::EpgProgrammeModel::StartUtcRole).toLongLong());
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == player::Player::PlaybackState::Playing && frames.size() >= 5,
                                 workWaitMs());
        const QList<testsupport::HttpRequest> requests = m_service->panel().server().requests();
        QVERIFY(std::any_of(requests.cbegin(), requests.cend(), [](const testsupport::HttpRequest &request) {
            return request.path.startsWith(testsupport::DemoCatalogue::kTimeshiftPath);
        }));
        grabStep(QStringLiteral("catch-up-playing"));
        fromSidebar("SidebarPlaylists");
        QTRY_VERIFY_WITH_TIMEOUT(player->state() != player::Player::PlaybackState::Playing, workWaitMs());
    }

    // The program and the demo service both quit and start again: the saved
    // session is accepted and nobody signs in. The M3U playlist's channels then
    // show their programme now, from the guide the demo program stored for it.
    void restartKeepsTheSession()
    {
        reachDashboard();
        QVERIFY(!QSettings().value(accountkeys::kAccessToken).toString().isEmpty());
        const DemoService::Options options = m_service->options();
        const QHash<QString, QByteArray> keys = m_service->keyRing();
        m_window.reset();
        m_service.reset();

        m_service = std::make_unique<DemoService>(options);
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        QVERIFY(m_service->restoredState());
        QCOMPARE(m_service->keyRing(), keys);
        // The demo program's start stores nothing more: the guide is there already.
        QVERIFY(!testsupport::seedDemoM3uGuide(m_service->connection()));
        m_window = std::make_unique<AppWindow>(testsupport::demoClientConfig(m_service->connection()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), workWaitMs()));
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        QTRY_VERIFY_WITH_TIMEOUT(currentPage() == static_cast<QWidget *>(dashboard)
                                     && named<xui::PlaylistCarousel>(dashboard, "PlaylistCarousel")->cards().size()
                                            == 2,
                                 workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(m_service->accountService().requestCount(QStringLiteral("/v1/playlists")) >= 1,
                                 workWaitMs());
        QCOMPARE(m_service->accountService().requestCount(QStringLiteral("/v1/auth/login")), 0);
        QVERIFY(m_service->accountService().isTokenActive(QSettings().value(accountkeys::kAccessToken).toString()));
        QVERIFY(currentPage() != static_cast<QWidget *>(named<LoginWindow>(m_window.get(), "LoginWindow")));
        grabStep(QStringLiteral("session-restored"));

        CategoryBrowserView *browser = browsePlaylist(DemoService::kM3uPlaylistName);
        QVERIFY(browser);
        QVERIFY(!browser->isXtream());
        QListWidget *channels = testsupport::named<xui::pane_chrome::GutterListWidget>(
            testsupport::named<xui::LivePane>(browser, "LivePane"), "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0 && channels->isVisible(), workWaitMs());
        // The guide manager's first look at the guide comes a little after the
        // playlist opens; the rows then show what is on.
        QTRY_VERIFY_WITH_TIMEOUT(
            channels->item(0)->data(xui::LiveChannelDelegate::HasNowRole).toBool()
                && !channels->item(0)->data(xui::LiveChannelDelegate::NowTitleRole).toString().isEmpty(),
            workWaitMs());
        grabStep(QStringLiteral("m3u-now-next"));
    }

    void quitPromptDimsThePlayingVideo_data()
    {
        QTest::addColumn<QString>("themeId");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }

    // The quit prompt over a live channel that plays one flat colour, in a window
    // that started on a kept session and so warmed its modal dialogs up at start:
    // on the screen every pixel outside the prompt's card is what was there
    // before, dimmed by the scrim, the video beside the card as much as the rest
    // of the window, and no dark patch sits behind the card.
    void quitPromptDimsThePlayingVideo()
    {
        QFETCH(QString, themeId);
        // The channel's stream: one loud colour, so that what the screen shows of
        // it does not depend on the frame.
        const QColor flat(0xD0, 0x28, 0x88);
        QString why;
        const QString clipPath = testsupport::makeLiveTransportStreamClip(
            m_env.path(QStringLiteral("clips")), QStringLiteral("flat.ts"), &why,
            QStringLiteral("color=c=0x%1:size=640x360:rate=25").arg(flat.name().mid(1)));
        QVERIFY2(!clipPath.isEmpty(), qPrintable(why));
        QFile clipFile(clipPath);
        QVERIFY(clipFile.open(QIODevice::ReadOnly));
        const QByteArray clip = clipFile.readAll();
        QVERIFY(testsupport::TransportStreamLoop::isTransportStream(clip));

        // Signed in, then a window that starts on the kept session in the row's
        // theme, as the program starts: it warms the modal dialogs up.
        reachDashboard();
        m_window.reset();
        theme::applyTheme(themeId);
        const auto lightAgain = qScopeGuard([] { theme::applyTheme(QStringLiteral("light")); });
        const qsizetype logged = logger::entries().size();
        m_window = std::make_unique<AppWindow>(testsupport::demoClientConfig(m_service->connection()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const auto warmedUp = [logged] {
            const QList<logger::Entry> entries = logger::entries();
            return std::any_of(entries.cbegin() + logged, entries.cend(), [](const logger::Entry &e) {
                return e.message == QLatin1String("modal stack warmup complete");
            });
        };
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        QTRY_VERIFY_WITH_TIMEOUT(warmedUp() && currentPage() == static_cast<QWidget *>(dashboard)
                                     && named<xui::PlaylistCarousel>(dashboard, "PlaylistCarousel")->cards().size()
                                            == 2,
                                 testsupport::workWaitMs());

        // The first live channel plays the flat stream.
        CategoryBrowserView *browser = browsePlaylist(DemoService::kXtreamPlaylistName);
        QVERIFY(browser);
        clickTab(QStringLiteral("live"));
        xui::LivePane *live = testsupport::named<xui::LivePane>(browser, "LivePane");
        QListWidget *channels = testsupport::named<xui::pane_chrome::GutterListWidget>(live, "LiveChannelList");
        QTRY_VERIFY_WITH_TIMEOUT(channels->count() > 0 && channels->isVisible(), testsupport::workWaitMs());
        QListWidgetItem *first = channels->item(0);
        testsupport::LocalHttpServer &server = m_service->panel().server();
        const QString path = QStringLiteral("/live/%1/%2/%3.ts")
                                 .arg(m_service->options().panelUsername, m_service->options().panelPassword,
                                      QString::number(first->data(xui::LiveChannelDelegate::StreamIdRole).toInt()));
        server.route("GET", path, [clip](const testsupport::HttpRequest &request) {
            testsupport::HttpResponse response = testsupport::HttpResponse::text(QByteArray(), "video/mp2t");
            if (request.method == "HEAD")
                return response;
            response.endless = true;
            auto loop = std::make_shared<testsupport::TransportStreamLoop>(
                clip, 3 * testsupport::TransportStreamLoop::kClockHz);
            response.endlessSource = [loop] { return loop->next(); };
            return response;
        });
        const auto unroute = qScopeGuard([&server, path] { server.removeRoute("GET", path); });
        player::Player *player = live->player();
        QSignalSpy frames(player, &player::Player::framePresented);
        const QPoint row = channels->visualItemRect(first).center();
        QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(channels->viewport(), Qt::LeftButton, {}, row);
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == player::Player::PlaybackState::Playing && frames.size() >= 10,
                                 testsupport::workWaitMs());
        QVERIFY(server.requestCount(path) >= 1);
        // The pointer away from the player (the screen's pointer rests where the
        // X server put it) and the player's chrome hidden, as it hides by itself
        // while a stream plays, so that nothing over the picture comes or goes
        // while the screen is read.
        QCursor::setPos(m_window->mapToGlobal(QPoint(8, m_window->height() - 8)));
        QTRY_VERIFY(!player->underMouse());

        // The screen before the prompt, once the picture is there, and again ten
        // frames later: what changed between the two is not compared. Both are
        // taken again when the chrome came back meanwhile (a stall of the stream
        // shows it).
        QWidget *window = m_window.get();
        auto *video = player->findChild<player::VlcVideoWidget *>();
        QVERIFY(video && video->hasOpenGl());
        const QRect videoArea(video->mapTo(window, QPoint(0, 0)), video->size());
        const auto bare = [player] {
            const bool hidden = player->chromeOpacity() <= 0.0;
            if (!hidden)
                player->hideChrome();
            return hidden && player->state() == player::Player::PlaybackState::Playing;
        };
        QImage before;
        QImage again;
        const auto twoPictures = [&] {
            if (!bare())
                return false;
            before = onScreen(window);
            if (!testsupport::nearColour(before.pixelColor(videoArea.center()), flat, 60))
                return false;
            const qsizetype seen = frames.size();
            if (!QTest::qWaitFor([&] { return frames.size() >= seen + 10; }, testsupport::workWaitMs()))
                return false;
            again = onScreen(window);
            return again.size() == before.size() && bare();
        };
        QTRY_VERIFY_WITH_TIMEOUT(twoPictures(), testsupport::workWaitMs());
        const QColor picture = before.pixelColor(videoArea.center());

        // The prompt, as closing the window asks it; the screen is read while it is
        // open, until it shows what it should (or long after), then "Stay".
        const QColor scrim = theme::parseColor(theme::current()->scrim);
        QVERIFY(scrim.alpha() > 0);
        QRect cardZone;
        QImage shown;
        int videoChecked = 0;
        int restChecked = 0;
        int videoMissed = -1;
        int restMissed = -1;
        QPoint firstMiss(-1, -1);
        const auto dimmed = [&] {
            shown = onScreen(window);
            videoChecked = 0;
            restChecked = 0;
            videoMissed = 0;
            restMissed = 0;
            firstMiss = QPoint(-1, -1);
            if (shown.size() != before.size())
                return false;
            for (int y = 0; y < shown.height(); ++y) {
                const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
                const auto *still = reinterpret_cast<const QRgb *>(again.constScanLine(y));
                const auto *now = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
                for (int x = 0; x < shown.width(); ++x) {
                    const QPoint at(x, y);
                    if (cardZone.contains(at) || !testsupport::nearColour(QColor(was[x]), QColor(still[x]), 6))
                        continue;
                    const bool inVideo = videoArea.contains(at);
                    videoChecked += inVideo && testsupport::nearColour(QColor(was[x]), picture, 9);
                    restChecked += !inVideo;
                    if (testsupport::nearColour(QColor(now[x]), underScrim(QColor(was[x]), scrim), 12))
                        continue;
                    ++(inVideo ? videoMissed : restMissed);
                    if (firstMiss.x() < 0 || (inVideo && !videoArea.contains(firstMiss)))
                        firstMiss = at; // a miss of the video first
                }
            }
            // Every pixel of the video; of the rest all but a few, where the
            // programme bars and the playing row's marks move on by chance between
            // the two pictures before and the one under the prompt. A dark patch
            // behind the card is a block of thousands.
            return videoMissed == 0 && restMissed <= restChecked / 1000;
        };
        testsupport::LayerAnswers answers;
        bool quitPrompt = false;
        bool settled = false;
        answers.next()
            .run([&](QWidget *layer) {
                quitPrompt = qobject_cast<xui::MessageDialog *>(layer) != nullptr;
                // The card with its 2 px frame ring and the ring's soft edge.
                cardZone = QRect(layer->mapTo(window, QPoint(0, 0)), layer->size()).adjusted(-4, -4, 4, 4);
                settled = QTest::qWaitFor(dimmed, testsupport::workWaitMs());
            })
            .reject();
        QVERIFY(!m_window->close());
        QCOMPARE(answers.presented(), 1);
        QVERIFY(quitPrompt);
        QVERIFY(shown.save(
            QDir(testsupport::grabOutputDir())
                .filePath(QStringLiteral("%1-%2-quit-prompt-over-video%3-%4.png")
                              .arg(m_story, 2, 10, QLatin1Char('0'))
                              .arg(++m_step, 2, 10, QLatin1Char('0'))
                              .arg(m_language == QLatin1String("en-US") ? QString() : QLatin1Char('-') + m_language,
                                   themeId))));
        // Enough of the video lies beside the card to tell.
        QVERIFY2(videoChecked > videoArea.width() * videoArea.height() / 4, qPrintable(QString::number(videoChecked)));
        if (!settled) {
            QFAIL(qPrintable(QStringLiteral("not dimmed by the scrim: %1 pixels of the video, %2 of the rest of the "
                                            "window; the first at (%3, %4): %5 where %6 was and %7 was expected")
                                 .arg(videoMissed)
                                 .arg(restMissed)
                                 .arg(firstMiss.x())
                                 .arg(firstMiss.y())
                                 .arg(shown.pixelColor(firstMiss).name(), before.pixelColor(firstMiss).name(),
                                      underScrim(before.pixelColor(firstMiss), scrim).name())));
        }
        QVERIFY(player->state() == player::Player::PlaybackState::Playing);
    }
};

QTEST_MAIN(TestDemoWindow)
#include "tst_demowindow.moc"
