/*
 * Drives the sidebar drawer inside a host window and checks its opening and closing, account
 * header, menu signals, theme colours, translation and rendered look. A fresh host, sidebar and
 * local HTTP server are built before a test function or data row runs and are torn down after it.
 * The avatar tests go through setAccount(), which either takes the picture from the process-wide
 * avatar cache or fetches it from the local server, and a spy on the sidebar's network manager
 * tells when replies have ended. Because the cache and the theme outlive a sidebar, init() clears
 * the first and cleanup() restores the second.
 */
#include <memory>

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "app/sidebar.h"
#include "support/browsercatcher.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/markingtranslator.h"
#include "support/pictures.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/waitbounds.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/avatar.h"
#include "xui/avatarimages.h"
#include "xui/iconbutton.h"
#include "xui/link.h"
#include "xui/text.h"

using testsupport::named;

using testsupport::HttpResponse;
using testsupport::LocalHttpServer;
using xui::Sidebar;

namespace {

// Builds an account with a fixed id, so accounts in these tests differ only in names, email and
// picture URL. Without a URL the account has no picture to load.
ApiClient::UserFull user(const QString &first, const QString &last, const QString &email,
                         const QString &avatarUrl = QString())
{
    ApiClient::UserFull u;
    u.id = 7;
    u.firstname = first;
    u.lastname = last;
    u.email = email;
    u.avatar_url = avatarUrl;
    return u;
}

// Gives an invalid QColor when there is no picture, which differs from any real colour, black
// included. The avatar tests use pictures of one flat colour, so one pixel is enough to tell them
// apart.
QColor photoColour(const xui::Avatar *avatar)
{
    return avatar->image().isNull() ? QColor() : avatar->image().pixelColor(10, 10);
}

// The visible menu entries in layout order, searched through the content's nested layouts.
void collectButtons(QLayout *layout, QList<QPushButton *> &out)
{
    // Goes depth first, so nested rows keep their place in the order. It tests isHidden() and not
    // isVisible(), because the latter is false for everything inside a closed drawer. Results are
    // appended, so a caller that reuses a list has to clear it first.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->layout())
            collectButtons(item->layout(), out);
        else if (auto *button = qobject_cast<QPushButton *>(item->widget()); button && !button->isHidden())
            out.append(button);
    }
}

QColor glyphColour(QPushButton *entry)
{
    // Reads the colour from the rendered icon and not from the theme, so it shows what was really
    // painted.
    return QColor(testsupport::ink(entry->icon().pixmap(QSize(24, 16))));
}

} // namespace

class TestSidebar : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Owns the sidebar through Qt parenting. Resetting it destroys the sidebar as well.
    std::unique_ptr<QWidget> m_host;
    // Not owned here. It is valid from init() until the host is reset.
    Sidebar *m_sidebar = nullptr;
    std::unique_ptr<LocalHttpServer> m_server;

    // The server's address is known only once it listens, so URLs are built when needed, after
    // init().
    QString avatarUrl(const QString &path) const { return m_server->url(path).toString(); }

    // Waits for the sidebar's avatar downloads to end; false when they did not.
    bool awaitReplies(QSignalSpy &finished, int count)
    {
        // The count is a running total since the spy was made, not the number of new replies. A
        // test that waits for a second download therefore asks for 2. Replies that end in an error
        // also emit finished.
        return QTest::qWaitFor([&] { return finished.count() >= count; }, testsupport::workWaitMs());
    }

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    // Runs before every test function and every data row, so no drawer state, request count or
    // cached picture carries over.
    void init()
    {
        // Without animations a drawer has reached its end state when the call returns, which lets
        // the tests check isOpen() and the geometry straight away.
        xui::setAnimationsInstant(true);
        // The cache belongs to the process, not to a sidebar. An entry left by an earlier test
        // would replace a download that this test wants to count.
        xui::avatarImageCache().clear();
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->listen());
        m_host = std::make_unique<QWidget>();
        m_host->resize(1000, 640);
        m_sidebar = new Sidebar(m_host.get());
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

    // The host goes first and takes the sidebar and its network manager along, so the server is
    // still there while open requests end. The bare pointer is cleared because its object is gone.
    void cleanup()
    {
        m_host.reset();
        m_sidebar = nullptr;
        m_server.reset();
        // Restored here and not in the test that switches to dark, so it also happens when that
        // test stops at a failed check.
        theme::applyTheme(QStringLiteral("light"));
    }

    // Checks the state after construction, before anything opens the drawer or sets an account.
    // The tooltips and texts are the untranslated source strings.
    void startsClosedAsALeftDrawerWithScrim()
    {
        QCOMPARE(m_sidebar->objectName(), QStringLiteral("Sidebar"));
        QVERIFY(!m_sidebar->isOpen());
        QVERIFY(m_sidebar->isHidden());
        QCOMPARE(m_sidebar->edge(), int(Sidebar::LeftEdge));
        QVERIFY(m_sidebar->isScrimEnabled());
        QVERIFY(!m_sidebar->isEdgeShadowEnabled());
        QCOMPARE(named<xui::Avatar>(m_sidebar, "SidebarAvatar")->size(), QSize(62, 62));
        QVERIFY(!named<xui::Avatar>(m_sidebar, "SidebarAvatar")->isClickable());
        QCOMPARE(named<xui::IconButton>(m_sidebar, "SidebarClose")->toolTip(), QStringLiteral("Close menu"));
        QCOMPARE(named<xui::IconButton>(m_sidebar, "SidebarTheme")->toolTip(), QStringLiteral("Theme settings"));
        QCOMPARE(named<xui::Text>(m_sidebar, "SidebarVersion")->text(),
                 QStringLiteral("App version: v%1 - ").arg(QCoreApplication::applicationVersion()));
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarAppName")->text(), QStringLiteral("Ombrix Player"));
    }

    // The width is 21 % of the host but at least 272. For 1000 the share is 210, so the minimum
    // holds. For 1920 it is 403.2, cut to 403.
    void widthRule_data()
    {
        QTest::addColumn<int>("hostWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("21 % below the minimum") << 1000 << 272;
        QTest::newRow("21 % of 1920, truncated") << 1920 << 403;
    }
    void widthRule()
    {
        QFETCH(int, hostWidth);
        QFETCH(int, width);
        m_host->resize(hostWidth, 640);
        // Connected before the toggle, since the signal comes during the call when animations are
        // instant.
        QSignalSpy opened(m_sidebar, &Sidebar::opened);
        m_sidebar->toggleSidebar();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(m_sidebar->geometry(), QRect(0, 0, width, 640));
        // The scrim is looked up under the drawer's parent, because it lies beside the drawer and
        // covers the page, not inside it.
        QVERIFY(named<xui::DrawerScrim>(m_sidebar->parentWidget(), "SlideOverDrawerScrim")->isVisible());
        // The same call closes an open drawer, so both directions of the toggle are covered for
        // both widths.
        m_sidebar->toggleSidebar();
        QVERIFY(!m_sidebar->isOpen());
    }

    void account_data()
    {
        QTest::addColumn<ApiClient::UserFull>("account");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("emailShown");
        QTest::addColumn<QString>("initials");
        QTest::newRow("both names") << user(QStringLiteral("Ada"), QStringLiteral("Lovelace"),
                                            QStringLiteral("ada@example.com"))
                                    << QStringLiteral("Ada Lovelace") << true << QStringLiteral("AL");
        QTest::newRow("first name only") << user(QStringLiteral("Ada"), QString(), QStringLiteral("ada@example.com"))
                                         << QStringLiteral("Ada") << true << QStringLiteral("A");
        QTest::newRow("no names") << user(QString(), QString(), QStringLiteral("zed@example.com"))
                                  << QStringLiteral("zed@example.com") << false << QStringLiteral("Z");
        QTest::newRow("nothing") << user(QString(), QString(), QString()) << QString() << false << QStringLiteral("?");
        QTest::newRow("markup stays text") << user(QStringLiteral("<b>Bo</b>"), QString(), QStringLiteral("b@x.io"))
                                           << QStringLiteral("<b>Bo</b>") << true << QStringLiteral("<");
    }
    void account()
    {
        QFETCH(ApiClient::UserFull, account);
        QFETCH(QString, name);
        QFETCH(bool, emailShown);
        QFETCH(QString, initials);
        m_sidebar->setAccount(account);
        QCOMPARE(named<xui::Text>(m_sidebar, "SidebarName")->text(), name);
        // Plain text keeps a name such as <b>Bo</b> from being rendered as markup. The user sees
        // the characters as they are.
        QCOMPARE(named<xui::Text>(m_sidebar, "SidebarName")->textFormat(), Qt::PlainText);
        // The email label receives its text even when it stays hidden; only its visibility depends
        // on the account.
        QCOMPARE(named<xui::Text>(m_sidebar, "SidebarEmail")->text(), account.email);
        // The drawer is closed here, so isVisible() would be false in every row. isVisibleTo()
        // asks whether the label would show if the drawer did.
        QCOMPARE(named<xui::Text>(m_sidebar, "SidebarEmail")->isVisibleTo(m_sidebar), emailShown);
        QCOMPARE(xui::Avatar::initialsOf(named<xui::Avatar>(m_sidebar, "SidebarAvatar")->name()), initials);
        QVERIFY(named<xui::Avatar>(m_sidebar, "SidebarAvatar")->image().isNull());
    }

    // Follows one picture from download to cache, then reuses it in a second sidebar. The server's
    // request count is the proof that nothing was fetched twice.
    void avatarDownloadsOnceAndIsCached()
    {
        HttpResponse slow = HttpResponse::text(testsupport::pngOf(QColor(200, 40, 40), QSize(64, 64)), "image/png");
        // Keeps the first request open long enough for the second setAccount() call to meet it
        // while it is still pending.
        slow.delayMs = 200;
        m_server->route("GET", QStringLiteral("/me.png"), slow);
        const QString url = avatarUrl(QStringLiteral("/me.png"));
        QSignalSpy finished(m_sidebar->avatarNetwork(), &QNetworkAccessManager::finished);

        m_sidebar->setAccount(user(QStringLiteral("Ada"), QString(), QStringLiteral("a@x.io"), url));
        // The pending URL is set as soon as setAccount() returns and is empty again once the
        // picture has been taken over.
        QCOMPARE(m_sidebar->pendingAvatarUrl(), url);
        // The same URL again while it downloads starts nothing new.
        m_sidebar->setAccount(user(QStringLiteral("Ada"), QStringLiteral("L"), QStringLiteral("a@x.io"), url));
        QVERIFY(awaitReplies(finished, 1));
        // Polled, because a counted reply does not by itself prove that the sidebar has already
        // handled it.
        QTRY_COMPARE_WITH_TIMEOUT(photoColour(named<xui::Avatar>(m_sidebar, "SidebarAvatar")), QColor(200, 40, 40),
                                  testsupport::workWaitMs());
        QVERIFY(m_sidebar->pendingAvatarUrl().isEmpty());
        QCOMPARE(m_server->requestCount(QStringLiteral("/me.png")), 1);
        QVERIFY(!xui::cachedAvatarImage(url).isNull());
        const testsupport::HttpRequest request = m_server->requests(QStringLiteral("/me.png")).constFirst();
        // The request must carry a user agent of some kind; its wording is left open.
        QVERIFY(!request.header("user-agent").isEmpty());

        // Cached: another sidebar shows it without a download.
        Sidebar second(m_host.get());
        // The checks after this call do not wait, so a cached picture has to be applied within
        // setAccount() itself.
        second.setAccount(user(QStringLiteral("Ada"), QString(), QStringLiteral("a@x.io"), url));
        QCOMPARE(photoColour(named<xui::Avatar>(&second, "SidebarAvatar")), QColor(200, 40, 40));
        QVERIFY(second.pendingAvatarUrl().isEmpty());
        QCOMPARE(m_server->requestCount(QStringLiteral("/me.png")), 1);
    }

    // Two accounts follow each other while the first picture is still loading. The delay makes the
    // outdated answer likely to arrive last, the order in which it could overwrite the newer
    // picture.
    void lateReplyForAnEarlierUrlIsDropped()
    {
        HttpResponse old = HttpResponse::text(testsupport::pngOf(QColor(200, 40, 40), QSize(64, 64)), "image/png");
        old.delayMs = 150;
        m_server->route("GET", QStringLiteral("/old.png"), old);
        m_server->route("GET", QStringLiteral("/new.png"),
                        HttpResponse::text(testsupport::pngOf(QColor(40, 40, 200), QSize(64, 64)), "image/png"));
        QSignalSpy finished(m_sidebar->avatarNetwork(), &QNetworkAccessManager::finished);

        m_sidebar->setAccount(user(QStringLiteral("Old"), QString(), QString(), avatarUrl(QStringLiteral("/old.png"))));
        m_sidebar->setAccount(user(QStringLiteral("New"), QString(), QString(), avatarUrl(QStringLiteral("/new.png"))));
        // Whichever answer comes first, the picture is the one asked for last.
        QVERIFY(awaitReplies(finished, 2));
        QTRY_COMPARE_WITH_TIMEOUT(photoColour(named<xui::Avatar>(m_sidebar, "SidebarAvatar")), QColor(40, 40, 200),
                                  testsupport::workWaitMs());
        // A dropped reply is not cached either, so going back to the old account would load its
        // picture again.
        QVERIFY(xui::cachedAvatarImage(avatarUrl(QStringLiteral("/old.png"))).isNull());
    }

    void lateReplyAfterMovingToNoPictureIsDropped_data()
    {
        QTest::addColumn<bool>("cachedNext");
        QTest::newRow("next account without a picture") << false;
        QTest::newRow("next account with a cached picture") << true;
    }
    // Here the second account starts no download, so no new pending URL replaces the old one.
    // Moving on has to clear the pending URL by itself, or the late red picture would still be
    // accepted.
    void lateReplyAfterMovingToNoPictureIsDropped()
    {
        QFETCH(bool, cachedNext);
        HttpResponse old = HttpResponse::text(testsupport::pngOf(QColor(200, 40, 40), QSize(64, 64)), "image/png");
        old.delayMs = 100;
        m_server->route("GET", QStringLiteral("/old.png"), old);
        const QString cachedUrl = avatarUrl(QStringLiteral("/cached.png"));
        QImage green(16, 16, QImage::Format_RGB32);
        green.fill(QColor(30, 160, 60));
        // Seeded by hand and without a route on the server, so the green picture can come only
        // from the cache.
        xui::cacheAvatarImage(cachedUrl, green);
        QSignalSpy finished(m_sidebar->avatarNetwork(), &QNetworkAccessManager::finished);

        m_sidebar->setAccount(user(QStringLiteral("Old"), QString(), QString(), avatarUrl(QStringLiteral("/old.png"))));
        m_sidebar->setAccount(user(QStringLiteral("Next"), QString(), QString(), cachedNext ? cachedUrl : QString()));
        // Checked before the old reply arrives: with no picture or a cached one, nothing is
        // pending any more.
        QVERIFY(m_sidebar->pendingAvatarUrl().isEmpty());
        QVERIFY(awaitReplies(finished, 1));
        // The expected result is that nothing changes, which cannot be polled for. Handling the
        // remaining events gives the late reply its chance to do damage before the check.
        QCoreApplication::processEvents();
        QCOMPARE(photoColour(named<xui::Avatar>(m_sidebar, "SidebarAvatar")),
                 cachedNext ? QColor(30, 160, 60) : QColor());
    }

    // One row fails by HTTP status. The other succeeds with 200 and an image content type, but its
    // body cannot be decoded, so a check of the status alone would not catch it.
    void failedDownloadsKeepThePicture_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not found") << 404 << QByteArray("missing");
        QTest::newRow("not a picture") << 200 << QByteArray("<html>surely not a png</html>");
    }
    void failedDownloadsKeepThePicture()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server->route("GET", QStringLiteral("/bad.png"), HttpResponse::text(body, "image/png", status));
        QSignalSpy finished(m_sidebar->avatarNetwork(), &QNetworkAccessManager::finished);
        m_sidebar->setAccount(user(QStringLiteral("Ada"), QString(), QString(), avatarUrl(QStringLiteral("/bad.png"))));
        QVERIFY(awaitReplies(finished, 1));
        // A failure must also clear the pending URL. If it stayed, the next setAccount() with the
        // same URL would count as already loading and start nothing.
        QTRY_VERIFY_WITH_TIMEOUT(m_sidebar->pendingAvatarUrl().isEmpty(), testsupport::workWaitMs());
        QVERIFY(named<xui::Avatar>(m_sidebar, "SidebarAvatar")->image().isNull());
        // The next account with the same URL tries again.
        m_sidebar->setAccount(user(QStringLiteral("Ada"), QString(), QString(), avatarUrl(QStringLiteral("/bad.png"))));
        // The total since the spy was created, so this waits for the second reply. The two
        // requests on the server show that the failure was not remembered.
        QVERIFY(awaitReplies(finished, 2));
        QCOMPARE(m_server->requestCount(QStringLiteral("/bad.png")), 2);
    }

    // Signals are given as SIGNAL() strings so that one test body can serve all rows. Such names
    // are resolved at run time, so a renamed signal shows up as a failing row and not as a build
    // error. An empty entry stands for the theme button, which is an icon and has no label to
    // search for.
    void entriesCloseFirstThenSignal_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("playlists") << QStringLiteral("Playlists") << QByteArray(SIGNAL(playlistsTriggered()));
        QTest::newRow("settings") << QStringLiteral("Settings") << QByteArray(SIGNAL(settingsTriggered()));
        QTest::newRow("speed test") << QStringLiteral("Speed Test") << QByteArray(SIGNAL(speedTestTriggered()));
        QTest::newRow("multi screen") << QStringLiteral("Multi Screen") << QByteArray(SIGNAL(multiScreenTriggered()));
        QTest::newRow("logs") << QStringLiteral("App Logs") << QByteArray(SIGNAL(logsTriggered()));
        QTest::newRow("sign out") << QStringLiteral("Sign out") << QByteArray(SIGNAL(logoutTriggered()));
        QTest::newRow("rate") << QStringLiteral("Rate the App") << QByteArray(SIGNAL(rateAppTriggered()));
        QTest::newRow("report") << QStringLiteral("Report an Issue") << QByteArray(SIGNAL(reportIssueTriggered()));
        QTest::newRow("theme") << QString() << QByteArray(SIGNAL(appearanceTriggered()));
    }
    void entriesCloseFirstThenSignal()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, signal);
        QPushButton *button = named<xui::IconButton>(m_sidebar, "SidebarTheme");
        // Menu entries are found by their label. The pointer is cleared first, so an unknown label
        // fails the check below instead of clicking the theme button.
        if (!entry.isEmpty()) {
            const QList<QPushButton *> buttons = m_sidebar->findChildren<QPushButton *>();
            button = nullptr;
            for (QPushButton *candidate : buttons)
                if (candidate->text() == entry)
                    button = candidate;
        }
        QVERIFY(button);
        m_sidebar->openDrawer();
        // Created after the drawer has opened, so only the close caused by the click is counted.
        QSignalSpy closed(m_sidebar, &Sidebar::closed);
        QSignalSpy triggered(m_sidebar, signal.constData());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_sidebar->isOpen());
    }

    // Looks at the order that plain signal counts cannot show: the drawer's state is sampled
    // inside the slot, while logoutTriggered is being emitted.
    void signOutRunsWithTheDrawerClosed()
    {
        m_sidebar->openDrawer();
        bool closedWhenSignalled = false;
        // Starts at -1, so a slot that never ran cannot be mistaken for one that saw no close.
        int closedCount = -1;
        QSignalSpy closed(m_sidebar, &Sidebar::closed);
        // Sender and receiver share a thread, so the slot runs directly within the emission and
        // sees the state of that moment.
        connect(m_sidebar, &Sidebar::logoutTriggered, this, [&] {
            closedWhenSignalled = !m_sidebar->isOpen() && m_sidebar->isHidden();
            closedCount = int(closed.count());
        });
        QTest::mouseClick(named<QPushButton>(m_sidebar, "SidebarSignOut"), Qt::LeftButton);
        QVERIFY(closedWhenSignalled);
        QCOMPARE(closedCount, 1);
    }

    // Closes the drawer in three ways, by Escape, by a click beside it and by its close button,
    // and expects none of the menu signals from any of them.
    void escapeAndScrimCloseSilently()
    {
        const QList<QByteArray> signalNames{
            SIGNAL(playlistsTriggered()), SIGNAL(multiScreenTriggered()), SIGNAL(speedTestTriggered()),
            SIGNAL(settingsTriggered()),  SIGNAL(appearanceTriggered()),  SIGNAL(logsTriggered()),
            SIGNAL(logoutTriggered()),    SIGNAL(reportIssueTriggered()), SIGNAL(rateAppTriggered())};
        // Spies are QObjects and cannot be copied, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QByteArray &name : signalNames)
            spies.push_back(std::make_unique<QSignalSpy>(m_sidebar, name.constData()));

        m_sidebar->openDrawer();
        QTest::keyClick(m_sidebar, Qt::Key_Escape);
        QVERIFY(!m_sidebar->isOpen());
        m_sidebar->openDrawer();
        // Sent to the native window and not to a widget, so Qt itself finds what lies under the
        // point. With a host 1000 wide the drawer ends at 272, and x = 800 is on the scrim.
        QTest::mouseClick(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(800, 300));
        QVERIFY(!m_sidebar->isOpen());
        m_sidebar->openDrawer();
        QTest::mouseClick(named<xui::IconButton>(m_sidebar, "SidebarClose"), Qt::LeftButton);
        QVERIFY(!m_sidebar->isOpen());
        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
    }

    // Unlike the menu entries, these two links leave the drawer open. The catcher records the URLs
    // in click order, and both links lead to the same page.
    void homePageLinksKeepTheDrawerOpen()
    {
        testsupport::BrowserCatcher browser;
        m_sidebar->openDrawer();
        QTest::mouseClick(named<QPushButton>(m_sidebar, "SidebarAbout"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(m_sidebar, "SidebarAppName"), Qt::LeftButton);
        QVERIFY(m_sidebar->isOpen());
        QCOMPARE(browser.opened().size(), 2);
        QCOMPARE(browser.opened().at(0), QUrl(QStringLiteral("https://ombrixplayer.com/")));
        QCOMPARE(browser.opened().at(1), browser.opened().at(0));
    }

    void playlistsEntryCanBeHidden()
    {
        m_sidebar->openDrawer();
        // Taken while Playlists is still shown; Settings has to end up at this same height once
        // the entry is hidden.
        const int firstEntryY = named<QPushButton>(m_sidebar, "SidebarPlaylists")->y();
        QList<QPushButton *> shown;
        collectButtons(m_sidebar->contentLayout(), shown);
        // Index 0 is the close button, so the first real menu entry is at 1.
        QCOMPARE(shown.value(1)->text(), QStringLiteral("Playlists"));
        m_sidebar->setPlaylistsItemVisible(false);
        // collectButtons() appends, so the old entries would otherwise stay at the front and the
        // next check would read them.
        shown.clear();
        collectButtons(m_sidebar->contentLayout(), shown);
        // After the close button, the menu starts with Settings.
        QCOMPARE(shown.value(1)->text(), QStringLiteral("Settings"));
        // The entries below move up into its place.
        QTRY_COMPARE(named<QPushButton>(m_sidebar, "SidebarSettings")->y(), firstEntryY);
        QVERIFY(named<QPushButton>(m_sidebar, "SidebarSettings")->y()
                < named<QPushButton>(m_sidebar, "SidebarSpeedTest")->y());
    }

    // Hovering changes the icon's colour from the tertiary to the primary text colour and back.
    // The background tint comes from the style sheet instead.
    void hoverTintsOnlyTheGlyph()
    {
        QPushButton *entry = named<QPushButton>(m_sidebar, "SidebarSettings");
        const theme::Theme *t = theme::current();
        QVERIFY(testsupport::nearColour(glyphColour(entry), theme::parseColor(t->textTertiary)));
        // An event sent by hand does not update this attribute, as real mouse movement would. It
        // is set first so that code asking underMouse() agrees with the event.
        entry->setAttribute(Qt::WA_UnderMouse, true);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(entry, &enter);
        QVERIFY(testsupport::nearColour(glyphColour(entry), theme::parseColor(t->textPrimary)));
        entry->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(entry, &leave);
        QVERIFY(testsupport::nearColour(glyphColour(entry), theme::parseColor(t->textTertiary)));
        QVERIFY(entry->styleSheet().contains(QLatin1String(t->hoverOverlay)));

        // Switched while the drawer is closed: its glyphs take the theme as it opens.
        theme::applyTheme(QStringLiteral("dark"));
        m_sidebar->openDrawer();
        // Fetched again after the switch, since the pointer taken earlier was for the light theme.
        const theme::Theme *dark = theme::current();
        for (QPushButton *each :
             {named<QPushButton>(m_sidebar, "SidebarPlaylists"), named<QPushButton>(m_sidebar, "SidebarLogs"),
              named<QPushButton>(m_sidebar, "SidebarSignOut")})
            QVERIFY(testsupport::nearColour(glyphColour(each), theme::parseColor(dark->textTertiary)));
    }

    // Installs a translator that marks the strings of the Sidebar context, then looks for the mark
    // in every text. One set only in the constructor would still show the plain string.
    void languageSwitchRetranslates()
    {
        testsupport::MarkingTranslator translator("xui::Sidebar");
        translator.install();
        const auto marked = testsupport::MarkingTranslator::marked;
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarPlaylists")->text(), marked(QStringLiteral("Playlists")));
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarMultiScreen")->text(), marked(QStringLiteral("Multi Screen")));
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarSpeedTest")->text(), marked(QStringLiteral("Speed Test")));
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarSettings")->text(), marked(QStringLiteral("Settings")));
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarLogs")->text(), marked(QStringLiteral("App Logs")));
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarSignOut")->text(), marked(QStringLiteral("Sign out")));
        QCOMPARE(named<xui::Link>(m_sidebar, "SidebarReportIssue")->text(), marked(QStringLiteral("Report an Issue")));
        QCOMPARE(named<xui::Link>(m_sidebar, "SidebarRateApp")->text(), marked(QStringLiteral("Rate the App")));
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarAbout")->text(), marked(QStringLiteral("About")));
        QCOMPARE(named<xui::IconButton>(m_sidebar, "SidebarClose")->toolTip(), marked(QStringLiteral("Close menu")));
        QCOMPARE(named<xui::IconButton>(m_sidebar, "SidebarTheme")->toolTip(),
                 marked(QStringLiteral("Theme settings")));
        // The mark goes on the template and the version is filled in afterwards, because only the
        // text with its placeholder is translated.
        QCOMPARE(named<xui::Text>(m_sidebar, "SidebarVersion")->text(),
                 marked(QStringLiteral("App version: v%1 - ")).arg(QCoreApplication::applicationVersion()));
        // The application's name is not translated.
        QCOMPARE(named<QPushButton>(m_sidebar, "SidebarAppName")->text(), QStringLiteral("Ombrix Player"));
    }

    // Saves pictures of two states and checks them at chosen points: the open drawer over the
    // page, then the sidebar with a photo and a shorter menu.
    void grabs()
    {
        m_host->resize(1100, 720);
        auto *page = new QVBoxLayout(m_host.get());
        page->addWidget(new xui::Text(QStringLiteral("Playlists"), xui::Text::H4, m_host.get()));
        page->addStretch();
        m_sidebar->setAccount(
            user(QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada.lovelace@example.com")));
        m_sidebar->openDrawer();
        const testsupport::Grabs open = testsupport::saveGrabs(m_host.get(), QStringLiteral("sidebar-open"));
        // Its texts whole and apart; the drawer at the left over the dimmed page.
        QVERIFY(testsupport::textsReadable(m_sidebar));
        QCOMPARE(m_sidebar->x(), 0);
        // The first point is 4 pixels from the left edge, inside the drawer. The second is 4
        // pixels from the right edge, on the dimmed page at (1096, 480).
        QVERIFY(testsupport::showsOpenDrawer(open, m_host.get(), QPoint(4, m_sidebar->height() / 2),
                                             QPoint(m_host->width() - 4, m_host->height() * 2 / 3)));
        // With a photo and without the Playlists entry.
        QImage photo(96, 96, QImage::Format_RGB32);
        // A gradient gives the photo's middle a colour of its own: at (48, 48) it is 108, 134,
        // 156. All values stay between 60 and 180, so no channel overflows.
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                photo.setPixelColor(x, y, QColor(60 + x, 110 + y / 2, 180 - x / 2));
        const QString url = QStringLiteral("https://example.com/grace.png");
        // Cached before setAccount(), so the example address is never requested.
        xui::cacheAvatarImage(url, photo);
        m_sidebar->setAccount(user(QStringLiteral("Grace"), QStringLiteral("Hopper"), QString(), url));
        m_sidebar->setPlaylistsItemVisible(false);
        // Grabs the sidebar alone, so the avatar's centre is mapped to sidebar coordinates below
        // and not to those of the host.
        const testsupport::Grabs withPhoto = testsupport::saveGrabs(m_sidebar, QStringLiteral("sidebar-photo"));
        // The photo in the avatar's round (its middle the photo's), no Playlists entry.
        QVERIFY(testsupport::textsReadable(m_sidebar));
        QVERIFY(!named<QPushButton>(m_sidebar, "SidebarPlaylists")->isVisibleTo(m_sidebar));
        QWidget *avatar = named<QWidget>(m_sidebar, "SidebarAvatar");
        QVERIFY(testsupport::grabsShowAt(
            withPhoto, avatar->mapTo(m_sidebar, avatar->rect().center()), [&photo] { return photo.pixelColor(48, 48); },
            15));
    }
};

QTEST_MAIN(TestSidebar)
#include "tst_sidebar.moc"
