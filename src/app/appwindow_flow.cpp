// The main window's page flow: opening a playlist on the playlist page,
// switching between playlists behind the transition overlay, returning to the
// dashboard, the cache and settings maintenance of the dashboard's cards, and
// the side dialogs and prompts of the signed-in window.

#include "app/appwindow.h"

#include <functional>
#include <memory>
#include <utility>

#include <QSettings>
#include <QPointer>
#include <QTimer>

#include "app/appchromebar.h"
#include "app/appsettings.h"
#include "app/inputquietwatch.h"
#include "app/pagestack.h"
#include "app/playermoves.h"
#include "session/clearplaylist.h"
#include "session/offlinemode.h"
#include "settings/settingsfile.h"
#include "app/sidebar.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/settings/logsdialog.h"
#include "pages/settings/settingsdialog.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "logger/logger.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/dashboard/legacyimport.h"
#include "pages/dashboard/legacyimportdialog.h"
#include "pages/detail/detailpage.h"
#include "pages/live/livepane.h"
#include "pages/sidedialogs/reportissuedialog.h"
#include "pages/sidedialogs/reviewdialog.h"
#include "pages/sidedialogs/speedtestdialog.h"
#include "app/windowcapture.h"
#include "xui/layerhost.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "util/futures.h"
#include "xui/messagedialog.h"
#include "xui/toast.h"
#include "xui/transitionoverlay.h"

namespace {

constexpr int kSwitchDelayMs = 500;
// The automatic review prompt: first try 10 s after every content tab was seen,
// then two more 8 s apart while the moment is wrong; never after three declines.
constexpr int kReviewPromptDelayMs = 10000;
constexpr int kReviewPromptRetryMs = 8000;
constexpr int kReviewPromptLastAttempt = 2;
constexpr int kReviewPromptMaxDeclines = 3;
constexpr char kReviewPromptTimer[] = "reviewPromptTimer";
constexpr char kReviewPromptRetryTimer[] = "reviewPromptRetryTimer";
constexpr int kToastMs = 3000;
// Told as the window opens, when the eye is still on the start.
constexpr int kEarlierChangesToastMs = 6000;

// The confirmation texts mark their line break as "<br>"; the message body is
// plain text, so the break becomes a newline.
QString withLineBreaks(QString text)
{
    return text.replace(QLatin1String("<br>"), QLatin1String("\n"));
}

} // namespace

// ---- Opening a playlist ----------------------------------------------------------

void AppWindow::onPlaylistOpened(const ApiClient::Playlist &playlist, bool apiSupport,
                                 const xtreamcodes::GeneralInformation &session)
{
    const bool switching = m_playlistPage && m_pageStack->currentWidget() == m_playlistPage;
    if (switching && m_switchTarget >= 0 && playlist.id != m_switchTarget) {
        qCInfo(logger::lcPlaylists).noquote()
            << QStringLiteral("playlist open superseded by a later choice name=\"%1\"").arg(playlist.name);
        return;
    }
    if (!switching || !m_transitionOverlay) {
        performPlaylistOpen(playlist, apiSupport, session);
        return;
    }
    m_shownPlaylistId = playlist.id;
    m_transitionOverlay->setGeometry(veilGeometry());
    m_transitionOverlay->showOverlay();
    // The switcher names the playlist on its way at once: its title and its
    // menu's mark agree, and picking another one meanwhile replaces this open.
    showPlaylistInChromeBar(playlist.id);
    // The veil covers the old playlist for a moment before the new one opens.
    // A sign-out, an expired session or a return to the dashboard meanwhile
    // cancels the open: the playlist page never comes back over a page the
    // person moved to. A later choice in the switcher cancels it too.
    const quint64 generation = m_sessionGeneration;
    const quint64 switchGeneration = ++m_switchGeneration;
    // A timer of its own, named, so that a test can hold the moment.
    auto *delay = new QTimer(this);
    delay->setObjectName(QStringLiteral("AppPlaylistSwitchDelay"));
    delay->setSingleShot(true);
    connect(delay, &QTimer::timeout, this, [this, delay, playlist, apiSupport, session, generation, switchGeneration] {
        delay->deleteLater();
        if (switchGeneration != m_switchGeneration) {
            qCInfo(logger::lcPlaylists).noquote()
                << QStringLiteral("deferred playlist open superseded name=\"%1\"").arg(playlist.name);
            return;
        }
        if (generation != m_sessionGeneration || m_pageStack->currentWidget() != m_playlistPage) {
            qCInfo(logger::lcPlaylists).noquote()
                << QStringLiteral("deferred playlist open dropped name=\"%1\"").arg(playlist.name);
            if (m_transitionOverlay->isVisible())
                m_transitionOverlay->fadeOutNow();
            return;
        }
        performPlaylistOpen(playlist, apiSupport, session);
    });
    delay->start(kSwitchDelayMs);
}

void AppWindow::performPlaylistOpen(const ApiClient::Playlist &playlist, bool apiSupport,
                                    const xtreamcodes::GeneralInformation &session)
{
    leavePlayerModes();
    ensurePlaylistDetailPage();
    m_playlistPage->releaseResources();
    m_playlistPage->setPrevalidatedServerInfo(session);
    m_playlistPage->openPlaylist(playlist, apiSupport);
    showPage(m_playlistPage);
    if (m_sidebar)
        m_sidebar->setPlaylistsItemVisible(true);
    m_shownPlaylistId = playlist.id;
    showPlaylistInChromeBar(playlist.id);
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("playlist opened name=\"%1\"").arg(playlist.name);
}

void AppWindow::onPlaylistOpenAbandoned(int playlistId)
{
    // Only the last choice of the switcher, while a playlist shows: an earlier
    // choice was already replaced, and the dashboard has no switcher.
    if (playlistId != m_switchTarget || m_shownPlaylistId < 0 || !m_playlistPage
        || m_pageStack->currentWidget() != m_playlistPage)
        return;
    qCInfo(logger::lcPlaylists).noquote()
        << QStringLiteral("switch not opened id=%1 back to id=%2").arg(playlistId).arg(m_shownPlaylistId);
    // An answer that still comes for an earlier choice stays superseded.
    m_switchTarget = m_shownPlaylistId;
    showPlaylistInChromeBar(m_shownPlaylistId);
}

void AppWindow::showPlaylistInChromeBar(int playlistId)
{
    if (!m_chromeBar || !m_dashboard)
        return;
    QList<std::pair<int, QString>> entries;
    const QList<QPair<int, QString>> listed = m_dashboard->navEntries();
    for (const auto &entry : listed)
        entries.append({entry.first, entry.second});
    m_chromeBar->setPlaylists(entries, playlistId);
}

QRect AppWindow::veilGeometry() const
{
    QRect area = m_shell->rect();
    if (m_chromeBar && m_chromeBar->isVisibleTo(m_shell))
        area.setTop(m_chromeBar->geometry().bottom() + 1);
    return area;
}

void AppWindow::ensurePlaylistDetailPage()
{
    if (!m_playlistPage)
        createPlaylistDetailPage();
    m_playlistPage->prepareViews();
    connectPlaylistDetailPage();
}

void AppWindow::createPlaylistDetailPage()
{
    m_playlistPage = m_sessionConfig ? new xui::PlaylistDetailPage(m_api, *m_sessionConfig, m_pageStack)
                                     : new xui::PlaylistDetailPage(m_api, m_pageStack);
    // The movie and series overlays cover the whole content, chrome bar included.
    m_playlistPage->setOverlayHost(m_shell);
    // Its players' fullscreen and picture-in-picture requests come straight to the moves.
    m_playlistPage->setPlayerMoves(m_playerMoves);
    m_pageStack->addWidget(m_playlistPage);
}

void AppWindow::connectPlaylistDetailPage()
{
    if (!m_playlistPage || m_playlistPageConnected)
        return;
    m_playlistPageConnected = true;
    using Page = xui::PlaylistDetailPage;
    connect(m_playlistPage, &Page::backToListRequested, this, &AppWindow::showDashboard);
    connect(m_playlistPage, &Page::reloadCacheRequested, this, &AppWindow::reloadPlaylistCache);
    connect(m_playlistPage, &Page::loadSettled, this, [this] {
        if (m_transitionOverlay)
            m_transitionOverlay->fadeOutLater();
    });
    connect(m_playlistPage, &Page::syncStarted, this, [this] {
        if (m_transitionOverlay)
            m_transitionOverlay->fadeOutNow();
    });
    connect(m_playlistPage, &Page::silentSyncActiveChanged, this, [this](bool active) {
        if (m_chromeBar)
            m_chromeBar->setUpdating(active);
    });
    connect(m_playlistPage, &Page::logoutRequested, this, &AppWindow::onLogoutRequested);
    connect(m_playlistPage, &Page::allTabsBrowsed, this, &AppWindow::scheduleReviewPrompt);
}

void AppWindow::showDashboard()
{
    m_switchTarget = -1;
    m_shownPlaylistId = -1;
    leavePlayerModes();
    if (m_dashboard)
        showPage(m_dashboard);
    if (m_sidebar)
        m_sidebar->setPlaylistsItemVisible(false);
    if (m_chromeBar) {
        m_chromeBar->setUpdating(false);
        m_chromeBar->setPlaylists({}, -1);
    }
}

void AppWindow::createPlayerMoves()
{
    // Unset, the moves bring this window to the front themselves.
    app::PlayerMoves::Hooks hooks;
    hooks.quitRequestedFromTray = [this] { return m_quitRequested; };
    // The page that hosts a returning player lays it out again itself.
    hooks.relayoutPlayerHost = [](QWidget *ancestor) {
        if (auto *pane = qobject_cast<xui::LivePane *>(ancestor)) {
            pane->relayoutPlayer();
            return true;
        }
        if (auto *detail = qobject_cast<xui::DetailPage *>(ancestor)) {
            detail->updatePlayerHostGeometry();
            return true;
        }
        return false;
    };
    m_playerMoves = new app::PlayerMoves(this, std::move(hooks));
}

void AppWindow::leavePlayerModes()
{
    if (m_playerMoves->isPipActive())
        m_playerMoves->exitPip();
    leaveInlineFullscreen();
}

void AppWindow::leaveInlineFullscreen()
{
    if (!m_playerMoves->isInlineFullscreenActive())
        return;
    m_playerMoves->setReturnToPipOnExit(false);
    m_playerMoves->exitInlineFullscreen();
}

void AppWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_transitionOverlay && !m_transitionOverlay->isHidden())
        m_transitionOverlay->setGeometry(veilGeometry());
}

// ---- Cache and settings maintenance -------------------------------------------------

void AppWindow::releaseCacheBindings(const QString &publicId)
{
    if (m_playlistPage)
        m_playlistPage->releaseCacheBindings(publicId);
}

// The maintenance requests below take their own copy of the public id first:
// the asker may hand a reference into what they release or what a nested
// dialog destroys (the open playlist's session, a card the dashboard
// replaces), which would then name no playlist, or a freed one.

void AppWindow::reloadPlaylistCache(int playlistId, const QString &requestedId)
{
    const QString publicId = requestedId;
    if (publicId.isEmpty())
        return;
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("reloading cache publicId=%1").arg(publicId);
    releaseCacheBindings(publicId);
    // Emptying a large catalogue takes seconds: the window goes on meanwhile.
    util::thenOn(app::clearPlaylistCacheLater(playlistId, publicId, true), this,
                 [this, playlistId](const app::CacheCleared &done) {
                     if (!done.cleared) {
                         xui::Toast::showMessage(
                             this, tr("Could not clear the cache. It may still be in use. Try again in a moment."),
                             xui::Toast::Warning, kToastMs);
                         return;
                     }
                     if (done.setAside)
                         showCacheSetAside(done);
                     // Opened again only where the person still is (the
                     // dashboard, or the playlist's own page that asked): a
                     // page chosen meanwhile stays.
                     QWidget *current = m_pageStack->currentWidget();
                     if (m_dashboard && (current == m_dashboard || current == m_playlistPage))
                         m_dashboard->openPlaylist(playlistId);
                 });
}

void AppWindow::confirmDeleteCache(int playlistId, const QString &requestedId)
{
    const QString publicId = requestedId;
    if (publicId.isEmpty())
        return;
    xui::MessageDialog dialog(this);
    dialog.setWindowTitle(tr("Delete cache"));
    dialog.setKind(xui::MessageDialog::Warning);
    dialog.setText(
        withLineBreaks(tr("Delete the local cache for this playlist?<br>"
                          "This clears channels, movies, series and the program guide (EPG), which are "
                          "re-downloaded the next time you open it. Your favorites and settings are kept.")));
    dialog.setButtons(xui::MessageDialog::YesNo);
    dialog.setConfirmText(tr("Yes"));
    dialog.setCancelText(tr("No"));
    if (dialog.exec() != 1) {
        qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("cache delete cancelled");
        return;
    }
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("deleting local cache publicId=%1").arg(publicId);
    releaseCacheBindings(publicId);
    util::thenOn(
        app::clearPlaylistCacheLater(playlistId, publicId, false), this, [this](const app::CacheCleared &done) {
            if (!done.cleared)
                xui::Toast::showMessage(this,
                                        tr("Could not clear the cache. It may still be in use. Try again in a moment."),
                                        xui::Toast::Warning, kToastMs);
            else if (done.setAside)
                showCacheSetAside(done);
            else
                xui::Toast::showMessage(this,
                                        tr("The cache for this playlist has been cleared. Open it to fetch fresh data "
                                           "from the server."),
                                        xui::Toast::Info, kToastMs);
        });
}

void AppWindow::showCacheSetAside(const app::CacheCleared &done)
{
    QStringList words = {tr("The cache file for this playlist was damaged. A fresh cache was started and the "
                            "damaged file was kept aside.")};
    if (done.favouritesLost && done.watchProgressLost)
        words << tr("Some of your favorites and watch progress could not be read from it.");
    else if (done.favouritesLost)
        words << tr("Some of your favorites could not be read from it. Your watch progress was kept.");
    else if (done.watchProgressLost)
        words << tr("Some of your watch progress could not be read from it. Your favorites were kept.");
    else
        words << tr("Your favorites and watch progress were kept.");
    if (done.playlistStateLost)
        words << tr("The tab and categories you last opened were not kept.");
    xui::Toast::showMessage(this, words.join(u' '), xui::Toast::Warning, kToastMs);
}

void AppWindow::adoptEarlierChanges()
{
    storage::CatalogueWriter *writer = storage::CatalogueWriter::instance();
    connect(writer, &storage::CatalogueWriter::adoptedChangesDone, this, [this](int, int failed) {
        m_earlierChangesDone = true;
        m_earlierChangesFailed = failed;
        if (m_firstShowDone)
            showEarlierChanges();
    });
    writer->adoptLeft();
}

void AppWindow::showEarlierChanges()
{
    if (!std::exchange(m_earlierChangesDone, false))
        return;
    // Each failed change is logged with its cause; the person needs the gist.
    if (m_earlierChangesFailed > 0) {
        xui::Toast::showMessage(this, tr("Some changes you made before Ombrix Player last closed couldn't be saved."),
                                xui::Toast::Warning, kEarlierChangesToastMs);
    } else {
        xui::Toast::showMessage(this, tr("Changes you made before Ombrix Player last closed have been saved."),
                                xui::Toast::Success, kEarlierChangesToastMs);
    }
}

void AppWindow::confirmDeleteSettings(int playlistId, const QString &requestedId)
{
    const QString publicId = requestedId;
    if (publicId.isEmpty())
        return;
    xui::MessageDialog dialog(this);
    dialog.setWindowTitle(tr("Delete settings"));
    dialog.setKind(xui::MessageDialog::Warning);
    dialog.setText(
        withLineBreaks(tr("Delete your saved settings for this playlist?<br>"
                          "This removes favorites, watch history, parental locks, and player, EPG and connection "
                          "preferences. The cached content is kept. EPG and stream settings cannot be restored "
                          "from the server.")));
    dialog.setButtons(xui::MessageDialog::YesNo);
    dialog.setConfirmText(tr("Yes"));
    dialog.setCancelText(tr("No"));
    if (dialog.exec() != 1) {
        qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("settings delete cancelled");
        return;
    }
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("deleting settings publicId=%1").arg(publicId);
    releaseCacheBindings(publicId);
    util::thenOn(app::clearPlaylistSettingsLater(playlistId, publicId), this, [this](bool cleared) {
        if (cleared)
            xui::Toast::showMessage(this, tr("Your settings for this playlist have been removed."), xui::Toast::Info,
                                    kToastMs);
        else
            xui::Toast::showMessage(
                this, tr("Could not remove the settings. The cache may still be in use. Try again in a moment."),
                xui::Toast::Warning, kToastMs);
    });
}

void AppWindow::deleteOrphanedCache(const QString &requestedId)
{
    const QString publicId = requestedId;
    if (publicId.isEmpty())
        return;
    releaseCacheBindings(publicId);
    // After the changes to the file that still wait, which it makes moot.
    storage::CatalogueWriter::instance()->run<bool>(
        storage::PlaylistDb::databasePathFor(publicId),
        std::function<bool()>([publicId] { return storage::PlaylistDb::deleteCacheFile(publicId); }));
}

// ---- Side dialogs -------------------------------------------------------------------

void AppWindow::openSettingsDialog(int pane)
{
    qCDebug(logger::lcUi).noquote() << (pane == 1 ? QStringLiteral("settings appearance pane opening")
                                                  : QStringLiteral("settings dialog opening"));
    xui::SettingsDialog *dialog = ensureSettingsDialog();
    if (pane >= 0)
        dialog->openPane(pane);
    dialog->exec();
}

xui::SettingsDialog *AppWindow::ensureSettingsDialog()
{
    if (m_settingsDialog)
        return m_settingsDialog;
    m_settingsDialog = new xui::SettingsDialog(this);
    // A layer belongs to the window's layer host only while it is shown; between
    // showings it has no parent, so it goes with the window here.
    connect(
        this, &QObject::destroyed, m_settingsDialog,
        [dialog = QPointer<xui::SettingsDialog>(m_settingsDialog)] { delete dialog.data(); }, Qt::DirectConnection);
    m_settingsDialog->setAccountClient(m_api);
    connect(m_settingsDialog, &xui::SettingsDialog::windowGeometryResetRequested, this,
            &AppWindow::resetWindowGeometry);
    return m_settingsDialog;
}

void AppWindow::openSpeedTestDialog()
{
    qCDebug(logger::lcUi).noquote() << QStringLiteral("speed test dialog opening");
    if (!m_speedTestDialog) {
        m_speedTestDialog = new xui::SpeedTestDialog(m_api->speedTestConfig(), this);
        // Kept for the window's life: a layer has no parent while it is closed.
        connect(this, &QObject::destroyed, m_speedTestDialog, [dialog = m_speedTestDialog] { delete dialog; });
    }
    m_speedTestDialog->exec();
}

void AppWindow::openLogsViewer()
{
    qCDebug(logger::lcUi).noquote() << QStringLiteral("logs viewer opening");
    xui::LogsDialog::showInstance();
}

void AppWindow::openMultiScreen()
{
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("multi screen opening");
    player::MultiScreenWindow::showInstance();
}

void AppWindow::openReportIssueDialog()
{
    qCDebug(logger::lcUi).noquote() << QStringLiteral("report dialog opening");
    auto *dialog = new xui::ReportIssueDialog(m_api, this);
    dialog->setWindowCapture(&app::grabWindowWithVideo);
    dialog->exec();
    dialog->deleteLater();
}

void AppWindow::openReviewDialog()
{
    qCDebug(logger::lcUi).noquote() << QStringLiteral("review dialog opening");
    auto *dialog = new xui::ReviewDialog(m_api, this);
    dialog->exec();
    dialog->deleteLater();
}

// ---- Review prompt -------------------------------------------------------------------

void AppWindow::scheduleReviewPrompt()
{
    if (m_reviewPromptShown || app::OfflineMode::instance()->isActive() || m_updateDialogPending)
        return;
    QSettings settings;
    if (settings.value(QLatin1String(xui::ReviewDialog::kSubmittedKey), false).toBool())
        return;
    if (settings.value(QLatin1String(app::keys::kReviewAutoPromptDeclines), 0).toInt() >= kReviewPromptMaxDeclines)
        return;
    startReviewPromptTimer(kReviewPromptTimer, kReviewPromptDelayMs, 0);
}

void AppWindow::startReviewPromptTimer(const char *name, int delayMs, int attempt)
{
    // A timer object of its own per try, named so that tests can shorten it.
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer, attempt] {
        timer->deleteLater();
        maybeShowReviewPrompt(attempt);
    });
    timer->start(delayMs);
}

bool AppWindow::isGoodMomentForReview() const
{
    if (app::OfflineMode::instance()->isActive() || m_updateDialogPending || m_updateForced)
        return false;
    if (!m_playlistPage || !m_playlistPage->isVisible() || !isActiveWindow())
        return false;
    // Not in the middle of an action: the prompt opens under the pointer and
    // would take the click or the key the person is about to make.
    if (!m_inputQuiet->isQuiet())
        return false;
    const xui::LayerHost *host = xui::LayerHost::hostFor(const_cast<AppWindow *>(this));
    return !host || !host->isVisible();
}

void AppWindow::maybeShowReviewPrompt(int attempt)
{
    if (m_reviewPromptShown)
        return;
    QSettings settings;
    if (settings.value(QLatin1String(xui::ReviewDialog::kSubmittedKey), false).toBool())
        return;
    if (settings.value(QLatin1String(app::keys::kReviewAutoPromptDeclines), 0).toInt() >= kReviewPromptMaxDeclines)
        return;
    if (!isGoodMomentForReview()) {
        if (attempt < kReviewPromptLastAttempt)
            startReviewPromptTimer(kReviewPromptRetryTimer, kReviewPromptRetryMs, attempt + 1);
        else
            qCInfo(logger::lcUi).noquote() << QStringLiteral("auto review prompt skipped no suitable moment");
        return;
    }
    m_reviewPromptShown = true;
    qCInfo(logger::lcUi).noquote() << QStringLiteral("auto review prompt showing");
    auto *dialog = new xui::ReviewDialog(m_api, this);
    dialog->exec();
    dialog->deleteLater();
    QSettings after;
    if (!after.value(QLatin1String(xui::ReviewDialog::kSubmittedKey), false).toBool()) {
        const int declines = after.value(QLatin1String(app::keys::kReviewAutoPromptDeclines), 0).toInt() + 1;
        settings::writeValue(QLatin1String(app::keys::kReviewAutoPromptDeclines), declines);
        qCInfo(logger::lcUi).noquote() << QStringLiteral("auto review prompt dismissed declines=%1").arg(declines);
    }
}

// ---- Legacy import ------------------------------------------------------------------

void AppWindow::promptLegacyImport()
{
    if (m_legacyImportChecked || app::OfflineMode::instance()->isActive())
        return;
    QSettings settings;
    if (settings.value(QLatin1String(app::keys::kLegacyPrompted), false).toBool()
        || !iptv::legacy_import::hasAccountFiles()) {
        m_legacyImportChecked = true;
        return;
    }
    const QList<iptv::legacy_import::LegacyAccount> accounts = iptv::legacy_import::scanAccounts();
    m_legacyImportChecked = true;
    if (accounts.isEmpty())
        return;
    settings::writeValue(QLatin1String(app::keys::kLegacyPrompted), true);
    qCInfo(logger::lcUi) << "legacy import: prompting for" << accounts.size() << "account(s)";
    QTimer::singleShot(0, this, [this, accounts] {
        auto *dialog = new xui::LegacyImportDialog(m_api, accounts, this);
        auto succeeded = std::make_shared<int>(0);
        connect(dialog, &xui::LegacyImportDialog::importsCompleted, dialog,
                [succeeded](int done, int) { *succeeded = done; });
        dialog->exec();
        dialog->deleteLater();
        if (*succeeded > 0)
            m_api->listPlaylists();
    });
}
