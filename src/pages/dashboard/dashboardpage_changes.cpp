// Changes to the account's playlists from the dashboard: add, edit and delete,
// and the gate in front of a card's "Delete settings".
#include "pages/dashboard/dashboardpage.h"

#include "session/offlinemode.h"
#include "logger/logger.h"
#include "pages/dashboard/dashboardpage_p.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "pages/dashboard/playlistformdialog.h"
#include "settings/prefs.h"
#include "xui/messagedialog.h"
#include "xui/toast.h"

namespace {

using dashboardpage_p::yesNo;

// In milliseconds, for the offline notice and the message after a playlist was added.
constexpr int kDashboardPageChangesToastMs = 3000;

// Changes of the account cannot be made without the account service.
bool refuseOffline(QWidget *page)
{
    // True tells the caller to stop: the person has already seen the notice. The handlers for add,
    // edit and delete ask this first, before any form, password prompt or confirmation opens.
    if (!app::OfflineMode::instance()->isActive())
        return false;
    xui::Toast::showMessage(page, DashboardPage::tr("Not available in offline mode."), xui::Toast::Info,
                            kDashboardPageChangesToastMs);
    return true;
}

} // namespace

// Runs the add form and reports the outcome. The new playlist is not put into the list here: that
// is left to onPlaylistCreated, which asks the service for the whole list again.
void DashboardPage::onAddPlaylist()
{
    if (refuseOffline(this))
        return;
    qCDebug(logger::lcUi).noquote() << QStringLiteral("opening add playlist dialog");
    // Held for exactly as long as the modal form runs, and cleared before the button is turned
    // back to 0.
    m_fabHeldOpen = true;
    int result = 0;
    // Result and name are copied out of the inner block, so the form is already destroyed when the
    // toast appears on the page.
    QString name;
    {
        xui::PlaylistFormDialog form(m_api, this);
        form.setEditMode(false);
        result = form.exec();
        name = form.playlist().name;
    }
    m_fabHeldOpen = false;
    animateFabRotation(0);
    // Only 1 counts as added; every other result is logged as a cancel and shows nothing.
    if (result == 1) {
        xui::Toast::showMessage(this, tr("\"%1\" has been added to your list.").arg(name), xui::Toast::Success,
                                kDashboardPageChangesToastMs);
        return;
    }
    qCDebug(logger::lcUi).noquote() << QStringLiteral("add playlist cancelled");
}

void DashboardPage::onPlaylistCreated(ApiClient::Playlist playlist)
{
    Q_UNUSED(playlist)
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("playlist created");
    // Set before the request goes out, so the flag is in place whenever the refreshed list
    // arrives. The playlist passed in is not used, since the new listing brings it along.
    m_scrollToEndOnShow = true;
    if (m_api)
        m_api->listPlaylists();
}

// Edits a copy of the playlist: findPlaylist returns it by value, so a list refresh while the
// password prompt or the form is open cannot pull it away. An id that is no longer listed ends the
// edit silently.
void DashboardPage::onEditRequested(int playlistId)
{
    if (refuseOffline(this))
        return;
    const std::optional<ApiClient::Playlist> playlist = findPlaylist(playlistId);
    if (!playlist)
        return;
    if (!unlockPlaylist(this, *playlist, UnlockPurpose::Edit))
        return;
    qCDebug(logger::lcUi).noquote() << QStringLiteral("opening edit dialog name=\"%1\"").arg(playlist->name);
    bool saved = false;
    {
        xui::PlaylistFormDialog form(m_api, this);
        form.setEditMode(true);
        form.loadPlaylist(*playlist);
        form.exec();
        saved = form.wasSaved();
    }
    // The form may have changed the local API flag without telling the service.
    resolveApiSupport();
    // Done even when the form was not saved, because the cards have to follow the kinds just
    // resolved. An empty list leaves the carousel untouched.
    if (!m_playlists.isEmpty())
        m_carousel->setPlaylists(m_playlists);
    // Only a saved form costs a request to the service. The refreshing state is switched on first,
    // so it is already visible while the list is being fetched.
    if (saved) {
        setRefreshing(true);
        if (m_api)
            m_api->listPlaylists();
    }
}

// Only logs: the refreshed list is requested by onEditRequested once the form has closed, so
// asking here as well would fetch it twice.
void DashboardPage::onPlaylistUpdated(ApiClient::Playlist playlist)
{
    Q_UNUSED(playlist)
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("playlist updated");
}

// Passes three gates in order: online, the playlist's own password, then the confirmation. Nothing
// changes in m_playlists here; the entry goes only when onPlaylistDeleted reports success.
void DashboardPage::onDeleteRequested(int playlistId)
{
    if (refuseOffline(this))
        return;
    const std::optional<ApiClient::Playlist> playlist = findPlaylist(playlistId);
    if (!playlist)
        return;
    if (!unlockPlaylist(this, *playlist, UnlockPurpose::Delete))
        return;
    qCDebug(logger::lcUi).noquote() << QStringLiteral("delete requested name=\"%1\"").arg(playlist->name);
    int result = 0;
    {
        xui::MessageDialog confirmation(this);
        confirmation.setWindowTitle(tr("Delete playlist"));
        confirmation.setKind(xui::MessageDialog::Warning);
        confirmation.setText(tr("Are you sure you want to delete \"%1\"?\nThis will remove the playlist and its "
                                "local cache.")
                                 .arg(playlist->name));
        confirmation.setButtons(xui::MessageDialog::YesNo);
        confirmation.setConfirmText(tr("Yes"));
        confirmation.setCancelText(tr("No"));
        result = confirmation.exec();
    }
    // Only an explicit Yes, which is 1, goes on; every other result keeps the playlist.
    if (result != 1) {
        qCDebug(logger::lcUi).noquote() << QStringLiteral("delete cancelled");
        return;
    }
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("delete confirmed name=\"%1\"").arg(playlist->name);
    // The card is looked up only now, because the carousel may have changed while the dialogs were
    // open, and it may be missing. The deleting mark stays until onPlaylistDeleted removes the
    // card or onPlaylistDeleteFailed clears it.
    if (xui::PlaylistCard *card = m_carousel->cardFor(playlistId))
        card->setDeleting(true);
    if (m_api)
        m_api->deletePlaylist(playlistId);
}

void DashboardPage::onPlaylistDeleted(int playlistId)
{
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("playlist deleted id=%1").arg(playlistId);
    // Must run before the entry is removed below, since the public id needed for the signal
    // disappears with it. A playlist without a public id sends no signal.
    for (const ApiClient::Playlist &playlist : std::as_const(m_playlists)) {
        if (playlist.id == playlistId && !playlist.public_id.isEmpty()) {
            emit playlistCacheOrphaned(playlist.public_id);
            break;
        }
    }
    // An id that is not listed removes nothing. With three playlists, deleting one leaves the
    // count text at 2; deleting the only one switches to the empty screen.
    m_playlists.removeIf([playlistId](const ApiClient::Playlist &playlist) { return playlist.id == playlistId; });
    m_carousel->removeCardAnimated(playlistId);
    if (!m_playlists.isEmpty())
        updateCountText(int(m_playlists.size()));
    else
        showEmpty();
}

// Undoes the card's deleting mark, so the person can try again. The list needs no repair, because
// onDeleteRequested never took the entry out.
void DashboardPage::onPlaylistDeleteFailed(int playlistId, ApiClient::Error err)
{
    if (xui::PlaylistCard *card = m_carousel->cardFor(playlistId))
        card->setDeleting(false);
    const int kind = int(err.kind);
    // The retryable value is for the log alone: kinds 0, 1 and 3 write true, the others false, and
    // nothing is retried here.
    qCWarning(logger::lcPlaylists).noquote() << QStringLiteral("delete failed retryable=%1 http=%2")
                                                    .arg(yesNo(kind == 0 || kind == 1 || kind == 3))
                                                    .arg(err.httpStatus);
    xui::MessageDialog::error(this, tr("Delete failed"), ApiClient::errorMessage(err));
}

// Unlike add, edit and delete this also works offline: it only emits a signal and asks the account
// service for nothing.
void DashboardPage::onDeleteSettingsRequested(int playlistId, const QString &requestedId)
{
    // A copy: the id comes from the card, which a list refresh during the
    // password prompt may replace.
    const QString publicId = requestedId;
    // The settings hold the playlist's parental locks: a plain Yes/No must not
    // lift them when the person who set them chose a parental password.
    if (prefs::hasParentalPassword() && !unlockParentalPassword())
        return;
    emit deleteSettingsRequested(playlistId, publicId);
}

// Returns true only after a correct password. The caller checks first that a parental password is
// set, because this method prompts in any case.
bool DashboardPage::unlockParentalPassword()
{
    qCInfo(logger::lcUi).noquote() << QStringLiteral("parental gate context=delete-settings");
    xui::MessageDialog::PromptOptions options;
    options.label = tr("Parental password");
    options.password = true;
    options.confirmText = tr("Continue");
    const QString text = tr("Deleting this playlist's settings also removes its parental locks.\n\nEnter the parental "
                            "password to continue.");
    // The loop has two ways out, the right password or a cancelled prompt. The counter starts at 1
    // and serves the log: two wrong entries and then the right one give attempts=3.
    for (int attempt = 1;; ++attempt) {
        const std::optional<QString> entered =
            xui::MessageDialog::prompt(this, tr("Parental password"), text, xui::MessageDialog::Warning, options);
        // No value means the prompt was cancelled. Any entered text, even an empty one, goes on to
        // the check instead.
        if (!entered) {
            qCInfo(logger::lcUi).noquote() << QStringLiteral("parental gate cancelled");
            return false;
        }
        if (prefs::checkParentalPassword(*entered)) {
            qCInfo(logger::lcUi).noquote() << QStringLiteral("parental gate passed attempts=%1").arg(attempt);
            return true;
        }
        qCWarning(logger::lcUi).noquote() << QStringLiteral("parental gate wrong password attempt=%1").arg(attempt);
        xui::MessageDialog::error(this, tr("Wrong password"), tr("The password is incorrect. Please try again."));
    }
}
