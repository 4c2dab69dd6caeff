// Opening a playlist from the dashboard: the lock password, the kind resolved
// on this machine and, for a provider-API playlist while online, one check of
// the provider account before the playlist is handed on.
#include "pages/dashboard/dashboardpage.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include <QLocale>
#include <QPointer>
#include <QTimer>

#include "session/offlinemode.h"
#include "logger/logger.h"
#include "pages/dashboard/dashboardpage_p.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "settings/playlistsettings.h"
#include "util/futures.h"
#include "util/human.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/playlistclient.h"
#include "xui/messagedialog.h"

namespace {

using dashboardpage_p::yesNo;

using ServerAnswer = xtreamcodes::ApiResult<xtreamcodes::GeneralInformation>;

// Milliseconds on a clock that never jumps: only differences are used.
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void DashboardPage::openPlaylist(int playlistId)
{
    // Because both ways in share this path, playlistOpenAbandoned is also emitted for a plain
    // click on a card. A listener must not take it as proof that it asked for the open itself.
    onCardClicked(playlistId);
}

// Decides between opening at once and checking the provider first. Every way out emits
// playlistOpened or playlistOpenAbandoned, or hands over to validateAndOpenApiPlaylist, which
// settles the open later.
void DashboardPage::onCardClicked(int playlistId)
{
    const std::optional<ApiClient::Playlist> found = findPlaylist(playlistId);
    if (!found) {
        emit playlistOpenAbandoned(playlistId);
        return;
    }
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("opening playlist name=\"%1\"").arg(found->name);
    ApiClient::Playlist playlist = *found;
    // The flag from the list goes in together with the public id, and the answer replaces it in
    // this local copy only; m_playlists keeps its own value. The copy travels on with the signal,
    // so both arguments of playlistOpened agree on the kind.
    playlist.api_support = settings::apiSupport(playlist.public_id, playlist.api_support);
    if (!unlockPlaylist(this, playlist, UnlockPurpose::Open)) {
        emit playlistOpenAbandoned(playlistId);
        return;
    }
    // Both conditions are needed for the check. A provider-API playlist offline skips it and opens
    // with true and an empty session; a plain M3U playlist skips it online as well and opens with
    // false.
    if (playlist.api_support && !app::OfflineMode::instance()->isActive()) {
        validateAndOpenApiPlaylist(playlist);
        return;
    }
    // Without a check the playlist still opens as the kind stored for it: an
    // Xtream Codes playlist opened offline reads its own catalogue, and the
    // session never takes it for a changed M3U playlist and wipes it.
    emit playlistOpened(playlist, playlist.api_support, xtreamcodes::GeneralInformation());
}

// Shared gate for opening, editing and deleting. A playlist without a lock password passes at
// once, with no prompt and no log line. Callers pass a playlist they hold themselves, not an entry
// of m_playlists, so the reference survives a list refresh while the prompt is open.
bool DashboardPage::unlockPlaylist(QWidget *parent, const ApiClient::Playlist &playlist, UnlockPurpose purpose)
{
    if (playlist.lock_password.isEmpty())
        return true;
    // These words go to the log only and are therefore not translated.
    const QString context = purpose == UnlockPurpose::Open   ? QStringLiteral("open")
                            : purpose == UnlockPurpose::Edit ? QStringLiteral("edit")
                                                             : QStringLiteral("delete");
    qCInfo(logger::lcUi).noquote()
        << QStringLiteral("password gate name=\"%1\" context=%2").arg(playlist.name, context);
    // Each purpose has a complete sentence of its own, so a translation does not depend on where a
    // verb would fall in a shared one.
    const QString text =
        purpose == UnlockPurpose::Open
            ? tr("This playlist is password-protected.\n\nEnter the password to open \"%1\".").arg(playlist.name)
        : purpose == UnlockPurpose::Edit
            ? tr("This playlist is password-protected.\n\nEnter the password to edit \"%1\".").arg(playlist.name)
            : tr("This playlist is password-protected.\n\nEnter the password to delete \"%1\".").arg(playlist.name);
    xui::MessageDialog::PromptOptions options;
    options.label = tr("Password");
    options.password = true;
    options.confirmText = tr("Unlock");
    for (int attempt = 1;; ++attempt) {
        // The same options and text serve every round, so a wrong entry brings back an identical
        // prompt after the error dialog is closed.
        const std::optional<QString> entered =
            xui::MessageDialog::prompt(parent, tr("Unlock playlist"), text, xui::MessageDialog::Warning, options);
        if (!entered) {
            qCInfo(logger::lcUi).noquote()
                << QStringLiteral("unlock cancelled name=\"%1\" context=%2").arg(playlist.name, context);
            return false;
        }
        // An exact comparison: upper and lower case and surrounding spaces count, as the entry is
        // not trimmed here.
        if (*entered == playlist.lock_password) {
            qCInfo(logger::lcUi).noquote() << QStringLiteral("unlocked name=\"%1\" attempts=%2 context=%3")
                                                  .arg(playlist.name)
                                                  .arg(attempt)
                                                  .arg(context);
            return true;
        }
        qCWarning(logger::lcUi).noquote() << QStringLiteral("wrong password name=\"%1\" attempt=%2 context=%3")
                                                 .arg(playlist.name)
                                                 .arg(attempt)
                                                 .arg(context);
        xui::MessageDialog::error(parent, tr("Wrong password"), tr("The password is incorrect. Please try again."));
    }
}

// Looks the card up by id on each call instead of keeping a pointer, since the carousel may have
// replaced or removed it between the start and the end of a check. A missing card is ignored.
void DashboardPage::setCardLoading(int playlistId, bool loading)
{
    if (xui::PlaylistCard *card = m_carousel->cardFor(playlistId))
        card->setLoading(loading);
}

// Only starts the check and returns; the outcome arrives later through finishValidation or
// showValidationUnreachable. Both clear the busy state that is set here.
void DashboardPage::validateAndOpenApiPlaylist(const ApiClient::Playlist &playlist)
{
    const xtreamcodes::Client::Config config = xtreamcodes::clientConfigFor(playlist);
    // Without both values there is nothing to ask the provider, so this ends before any request
    // and before the card turns busy. No busy state has to be undone on this path.
    if (config.username.isEmpty() || config.password.isEmpty()) {
        qCWarning(logger::lcPlaylists).noquote()
            << QStringLiteral("missing credentials name=\"%1\"").arg(playlist.name);
        emit playlistOpenAbandoned(playlist.id);
        xui::MessageDialog::error(this, tr("Invalid playlist"),
                                  tr("This playlist's URL is missing the username or password needed to "
                                     "authenticate with the provider."));
        return;
    }
    const int playlistId = playlist.id;
    setCardLoading(playlistId, true);
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("validating credentials name=\"%1\"").arg(playlist.name);

    auto *client = new xtreamcodes::Client(config, this);
    // Taken before the request, so the provider's own time counts towards the 500 ms. An answer
    // after 120 ms waits another 380 ms; one after 800 ms would give -300, which is raised to 0
    // and goes on without added delay.
    const qint64 start = steadyMs();

    QPointer<DashboardPage> page(this);
    // Whatever the answer, the card stays busy for at least the minimum time
    // from the request, so a fast provider does not make it flicker.
    const auto holdUntilMinimum = [start] { return int(std::max<qint64>(0, start + kMinimumCheckMs - steadyMs())); };
    // The continuation holds the playlist by value: the parameter refers to a local of
    // onCardClicked, which is gone by the time the answer arrives.
    util::thenOn(
        client->serverInformation(), this,
        [page, client, playlist, playlistId, holdUntilMinimum](QFuture<ServerAnswer> done) {
            client->deleteLater();
            if (!page)
                return;
            try {
                // A finished future without a result either failed or was cancelled, and result()
                // must not be called on it. Waiting rethrows a stored failure; if there is none,
                // the line after it throws, so both cases end in the handler below.
                if (done.resultCount() == 0) {
                    done.waitForFinished(); // rethrows a stored failure
                    throw std::runtime_error(tr("The request was cancelled.").toStdString());
                }
                const xtreamcodes::GeneralInformation info = done.result().data;
                // The page is the timer's context object, so destroying the page during the wait
                // drops the call. That is why the pointer is used inside without another check.
                QTimer::singleShot(holdUntilMinimum(), Qt::PreciseTimer, page, [page, playlist, playlistId, info] {
                    page->finishValidation(playlist, playlistId, info);
                });
            } catch (const std::exception &error) {
                // Error texts can quote the request, and with it the account's credentials. The
                // text is therefore redacted once here, before it reaches either the log or the
                // dialog.
                const QString detail = human::redactCredentials(QString::fromUtf8(error.what()).trimmed());
                qCWarning(logger::lcPlaylists).noquote()
                    << QStringLiteral("validation failed name=\"%1\" detail=\"%2\"").arg(playlist.name, detail);
                QTimer::singleShot(holdUntilMinimum(), Qt::PreciseTimer, page,
                                   [page, playlistId, detail] { page->showValidationUnreachable(playlistId, detail); });
            }
        });
}

// The only place where a checked playlist is opened. Anything but a confirmed, active account goes
// to showAccountRefusal.
void DashboardPage::finishValidation(const ApiClient::Playlist &playlist, int playlistId,
                                     const xtreamcodes::GeneralInformation &info)
{
    // Comes first, because the refusal dialog blocks until it is closed and the card would look
    // busy behind it all that time.
    setCardLoading(playlistId, false);
    // A field the provider left out counts against the account: no auth value reads as false and
    // no status as empty text, so an incomplete answer never opens the playlist.
    const bool auth = info.user_info.auth.value_or(false);
    const QString status = info.user_info.status.value_or(QString()).trimmed();
    qCInfo(logger::lcPlaylists).noquote()
        << QStringLiteral("validation result name=\"%1\" auth=%2 status=%3").arg(playlist.name, yesNo(auth), status);
    // Both must hold. With auth true, " active " passes after trimming and without regard to case;
    // "Active" with auth false is still refused.
    if (auth && status.compare(QLatin1String("Active"), Qt::CaseInsensitive) == 0) {
        emit playlistOpened(playlist, true, info);
        return;
    }
    showAccountRefusal(playlist, info);
}

// Turns the provider's answer into one title and one text. The branches run from the rejected
// login through the known states to a general one, so each answer gets exactly one explanation.
void DashboardPage::showAccountRefusal(const ApiClient::Playlist &playlist, const xtreamcodes::GeneralInformation &info)
{
    const bool auth = info.user_info.auth.value_or(false);
    const QString status = info.user_info.status.value_or(QString()).trimmed();
    const QString message = info.user_info.message.value_or(QString()).trimmed();
    const auto is = [&status](const char *word) {
        return status.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };

    QString title;
    QString body;
    // Tested before the status: a rejected login is reported as such even if the status says
    // "Expired".
    if (!auth) {
        title = tr("Credentials rejected");
        body = tr("The provider rejected this playlist's username and password.\n\nOpen the playlist's edit menu and "
                  "double-check the credentials, or contact your provider if you believe they should still work.");
    } else if (is("Expired")) {
        title = tr("Subscription expired");
        const std::optional<QDateTime> expiry = info.user_info.exp_date;
        // The end date is shown, in local time, only when the provider sent a valid one. Otherwise
        // the text consists of the advice to renew alone, which is why that advice is appended and
        // not assigned.
        if (expiry && expiry->isValid()) {
            body = tr("Your subscription ended on %1.\n\n")
                       .arg(QLocale::system().toString(expiry->toLocalTime(),
                                                       QStringLiteral("ddd, dd MMM yyyy  \u00b7  HH:mm")));
        }
        body += tr("Renew with your provider, then come back and try again.");
    } else if (is("Banned")) {
        title = tr("Account banned");
        body = tr("The provider has permanently banned this account.\n\nContact your provider to find out why. We "
                  "can't open the playlist while the account is in this state.");
    } else if (is("Disabled")) {
        title = tr("Account disabled");
        body = tr("The provider has temporarily disabled this account.\n\nThis usually clears once the provider "
                  "re-enables it. Try again later, or contact them if it persists.");
    } else {
        title = tr("Account not active");
        // An empty status has its own sentence, since the other one would show a pair of empty
        // quotation marks. Any unknown word, such as "Trial", is quoted as the provider sent it.
        body = status.isEmpty() ? tr("The provider returned an unexpected status for this account, so we can't open "
                                     "the playlist right now.")
                                : tr("The provider returned an unexpected status (\"%1\") for this account, so we "
                                     "can't open the playlist right now.")
                                      .arg(status);
    }
    // Added to whichever text was chosen above, so the provider's own explanation is not lost in
    // the known cases either.
    if (!message.isEmpty())
        body += tr("\n\nProvider message: %1").arg(message);
    qCWarning(logger::lcPlaylists).noquote()
        << QStringLiteral("open refused name=\"%1\" reason=\"%2\"").arg(playlist.name, title);
    emit playlistOpenAbandoned(playlist.id);
    // The dialog shows its text as plain text: the provider's words stay words.
    xui::MessageDialog::error(this, title, body);
}

// Takes every failure caught during the check, a cancelled request included, so the detail text is
// what tells them apart.
void DashboardPage::showValidationUnreachable(int playlistId, const QString &detail)
{
    setCardLoading(playlistId, false);
    // Sent before the error dialog, which holds up this method until it is closed; a listener
    // waiting for the open would otherwise wait just as long.
    emit playlistOpenAbandoned(playlistId);
    // The blank line belongs to the detail, so a failure without any text leaves no empty space at
    // the end of the message.
    const QString extra = detail.isEmpty() ? QString() : QStringLiteral("\n\n") + detail;
    xui::MessageDialog::error(this, tr("Couldn't reach server"),
                              tr("We couldn't verify this playlist's account because the server didn't respond. "
                                 "Check your network and try again.%1")
                                  .arg(extra));
}
