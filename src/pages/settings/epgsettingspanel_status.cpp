// The Updates card of the guide settings: status chip, cache information, the
// download state that follows the guide manager, and the device clock.

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "guide/epgmanager.h"
#include "pages/settings/epgsettingspanel.h"
#include "storage/playlistdb.h"
#include "storage/poolreads.h"
#include "theme/theme.h"
#include "util/futures.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/progressbar.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr double kMegabyte = 1048576.0;
constexpr int kRetryCountdownSeconds = 60;

// Formats a byte count in units of 1024 × 1024 with one decimal, so 1572864 bytes become "1.5".
// The unit is left to the caller's translated text.
QString megabytes(qlonglong bytes)
{
    return QString::number(double(bytes) / kMegabyte, 'f', 1);
}

} // namespace

// Moves the panel over to another manager and database, then repaints the button, rows and chip
// from them. Either pointer may be null: the connections are then skipped, and the readers below
// fall back to dashes or to "Waiting for an EPG source".
void EpgSettingsPanel::setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db)
{
    // Drops every connection from the old manager to this panel. Without it, a replaced manager
    // would go on changing the card, and setting the same one twice would run each handler twice.
    if (m_epgManager)
        disconnect(m_epgManager, nullptr, this, nullptr);
    m_fetching = false;
    m_epgManager = manager;
    m_playlistDb = db;
    if (manager) {
        connect(manager, &guide::EpgManager::started, this, [this] {
            m_activity = Downloading;
            m_failureText.clear();
            setFetchState(true, QString());
            refreshStatusChip();
        });
        connect(manager, &guide::EpgManager::completed, this, [this] {
            m_activity = Idle;
            // The note has to be empty before the rows are refreshed: while it stands, a count
            // that arrives from countGuideRows changes only the cached figures and leaves "Last
            // update" alone.
            m_statusNote.clear();
            setFetchState(false, QString());
            refreshCacheInfo();
            refreshStatusChip();
        });
        connect(manager, &guide::EpgManager::failed, this, [this](const QString &message) {
            // The reason goes under the status; "Last update" goes on naming the
            // guide that is kept, which a failed fetch never replaces.
            m_activity = Failed;
            m_statusNote.clear();
            m_failureText = message;
            setFetchState(false, QString());
            refreshCacheInfo();
            refreshStatusChip();
        });
        // refreshCacheInfo is left out here on purpose of the note: it would write the stored date
        // over "Canceled" in "Last update".
        connect(manager, &guide::EpgManager::canceled, this, [this] {
            m_activity = Idle;
            m_statusNote = tr("Canceled");
            setFetchState(false, m_statusNote);
            refreshStatusChip();
        });
        connect(manager, &guide::EpgManager::progress, this,
                [this](qlonglong received, qlonglong total) { onProgress(received, total); });
        connect(manager, &guide::EpgManager::saveProgress, this,
                [this](int done, int total) { onSaveProgress(done, total); });
        // Each tick of the manager starts the countdown at 60 again. The chip is redrawn because
        // its failure sentence shows the seconds that remain.
        connect(manager, &guide::EpgManager::periodicTick, this, [this] {
            m_retrySeconds = kRetryCountdownSeconds;
            refreshStatusChip();
        });
        // A manager handed over in the middle of a fetch may have sent its started signal already,
        // so the running state is asked for instead of awaited.
        if (manager->isFetching())
            m_fetching = true;
    }
    m_retrySeconds = kRetryCountdownSeconds;
    syncUrlField();
    setFetchState(m_fetching, m_statusNote);
    refreshCacheInfo();
    refreshStatusChip();
}

// One button both starts and cancels. Nothing on the card changes here; the manager's signals
// bring the new state back through the handlers connected in setEpgManager.
void EpgSettingsPanel::onManualRefresh()
{
    if (!m_epgManager)
        return;
    // Either flag is enough to make the click a cancel, so a fetch the panel has not heard of yet
    // is not answered with a second request.
    if (m_fetching || m_epgManager->isFetching())
        m_epgManager->cancel();
    else
        m_epgManager->forceRefresh();
}

// Shows the download in figures. A total of zero or less means the size is unknown, so only the
// received amount appears. With 5242880 of 20971520 bytes the text reads 25% and 5.0 / 20.0 MB.
// Once all bytes are in, the text changes to saving.
void EpgSettingsPanel::onProgress(qlonglong received, qlonglong total)
{
    if (m_progressBar && m_lastUpdateValue) {
        m_progressBar->setIndeterminate(true);
        QString text;
        if (total <= 0)
            text = tr("Downloading…  ·  %1 MB").arg(megabytes(received));
        else if (received < total)
            text = tr("Downloading… %1%  ·  %2 / %3 MB")
                       .arg(QString::number(received * 100 / total), megabytes(received), megabytes(total));
        else
            text = tr("Saving programmes…");
        m_lastUpdateValue->setText(text);
    }
    // Kept outside the widget check, so the chip learns the phase even when the bar or the label
    // does not exist. An unknown total counts as downloading, however much has been received.
    m_activity = (total > 0 && received >= total) ? Writing : Downloading;
    refreshStatusChip();
}

void EpgSettingsPanel::onSaveProgress(int done, int total)
{
    if (!m_progressBar || !m_lastUpdateValue)
        return;
    m_activity = Writing;
    // Guards the division below; with no total the label keeps its earlier text. The product is
    // widened to 64 bits because done * 100 would overflow a 32-bit int from 21474837 programmes
    // on. As an example, 1500 of 6000 gives 25%.
    if (total > 0) {
        const QLocale locale;
        m_lastUpdateValue->setText(
            tr("Writing… %1%  ·  %2 / %3 programmes")
                .arg(QString::number(qint64(done) * 100 / total), locale.toString(done), locale.toString(total)));
    }
    refreshStatusChip();
}

// Asks the database rather than m_activity, so a failure recorded earlier is seen although this
// panel did not witness it. A missing or closed database counts as not failed.
bool EpgSettingsPanel::storedStatusFailed() const
{
    return m_playlistDb && m_playlistDb->isOpen() && m_playlistDb->epgStatus().status == QLatin1String("failed");
}

// Prefers the message of a failure seen live; otherwise the stored error is turned into readable
// text. The result is empty when there is neither.
QString EpgSettingsPanel::failureReason() const
{
    if (m_activity == Failed && !m_failureText.isEmpty())
        return m_failureText;
    if (!storedStatusFailed())
        return QString();
    // The pointer needs no check of its own here: storedStatusFailed has just returned true, which
    // it does only with an open database.
    const QString stored = m_playlistDb->epgStatus().lastError;
    return stored.isEmpty() ? QString() : guide::failureText(stored);
}

// Gives the time, in seconds since the epoch, at which a refused guide may be fetched again, or 0
// when no refusal is known. A refusal at 1700000000 with a six hour interval gives 1700021600.
qint64 EpgSettingsPanel::refusedGuideNextTry() const
{
    qint64 refusedAt = 0;
    if (m_playlistDb && m_playlistDb->isOpen()) {
        const storage::PlaylistDb::EpgStatus status = m_playlistDb->epgStatus();
        if (status.status == QLatin1String("failed"))
            refusedAt = status.refusedAt;
    }
    // A full disk may have refused the record of the refusal too; the guide
    // manager holds the next try back all the same and knows since when.
    if (refusedAt <= 0 && m_epgManager)
        refusedAt = m_epgManager->refusedAt();
    if (refusedAt <= 0)
        return 0;
    // One day applies when there is no interval box. The box holds hours, and the lower bound of 1
    // also covers an empty selection, whose data converts to 0.
    qint64 interval = 86400;
    if (m_refreshCombo)
        interval = qint64(qMax(1, m_refreshCombo->currentData().toInt())) * 3600;
    return refusedAt + interval;
}

// Empty both when nothing was refused, since 0 is never later than now, and when the waiting time
// is over. Callers take the empty text as "no fixed time to name".
QString EpgSettingsPanel::nextTryText() const
{
    const qint64 nextTry = refusedGuideNextTry();
    if (nextTry > now().toSecsSinceEpoch())
        return account::formatDateTime(QDateTime::fromSecsSinceEpoch(nextTry));
    return QString();
}

bool EpgSettingsPanel::hasUsableSource() const
{
    return m_epgManager && m_epgManager->isAttached() && m_epgManager->hasUsableSource();
}

QString EpgSettingsPanel::refreshButtonText() const
{
    if (m_fetching)
        return tr("Cancel");
    return storedStatusFailed() ? tr("Try again") : tr("Refresh now");
}

// Sets the flag first because refreshButtonText reads it to choose between "Cancel" and the
// refresh texts. An empty note leaves "Last update" as it is, for refreshCacheInfo to fill.
void EpgSettingsPanel::setFetchState(bool fetching, const QString &note)
{
    m_fetching = fetching;
    if (m_progressBar) {
        if (fetching)
            m_progressBar->setIndeterminate(true);
        m_progressBar->setVisible(fetching);
    }
    if (!m_refreshButton)
        return;
    m_refreshButton->setText(refreshButtonText());
    if (fetching) {
        // During a fetch this is the cancel button, so it stays enabled whatever the saved switch
        // and the source say.
        m_refreshButton->setEnabled(true);
        if (m_lastUpdateValue)
            m_lastUpdateValue->setText(tr("Downloading…"));
        return;
    }
    // Follows what is stored, not the switch: a change counts after Save.
    m_refreshButton->setEnabled(m_saved.enabled && hasUsableSource());
    if (!note.isEmpty() && m_lastUpdateValue)
        m_lastUpdateValue->setText(note);
}

// Picks one sentence and colour by rank: a disabled sync comes first, then a missing source, then
// the activity. A state further down shows only if none above it applies.
void EpgSettingsPanel::refreshStatusChip()
{
    if (!m_statusDot || !m_statusText)
        return;
    // Works on a copy, so a stored failure is displayed without changing m_activity. Only Idle
    // gives way to it; a new download is not hidden behind the failure of the last one.
    int activity = m_activity;
    if (activity == Idle && storedStatusFailed())
        activity = Failed;

    QString sentence;
    QString detail;
    int chip = ChipSuccess;
    if (!m_saved.enabled) {
        sentence = tr("Cache sync disabled");
        chip = ChipNeutral;
    } else if (!hasUsableSource()) {
        sentence = tr("Waiting for an EPG source");
        chip = ChipNeutral;
    } else if (activity == Writing) {
        sentence = tr("Writing to local cache…");
        chip = ChipWarning;
    } else if (activity == Failed) {
        // A guide refused for its size or content is not fetched again at the
        // next check: the sentence names the time it is, and so does "Next
        // update", whatever it read before the failure. Any other failure is
        // tried at the next check, which the sentence counts down to.
        const QString nextTry = nextTryText();
        if (!nextTry.isEmpty())
            sentence = tr("Last sync failed · next try %1").arg(nextTry);
        else
            sentence = tr("Last sync failed · retrying in %1s").arg(qMax(0, m_retrySeconds));
        if (m_nextUpdateValue)
            m_nextUpdateValue->setText(nextTry.isEmpty() ? QStringLiteral("-") : nextTry);
        detail = failureReason();
        chip = ChipError;
    } else if (activity == Downloading) {
        sentence = tr("Downloading guide data…");
        chip = ChipInfo;
    } else {
        sentence = tr("Cache up to date");
    }
    // This method runs on every progress signal, so the dot is restyled only when its kind really
    // changes.
    if (chip != m_chipState) {
        m_chipState = chip;
        theme::restyle(m_statusDot);
    }
    m_statusText->setText(sentence);
    if (m_statusDetail) {
        m_statusDetail->setText(detail);
        // The detail is filled in the failure branch alone, so the line disappears by itself as
        // soon as another state is shown.
        m_statusDetail->setVisible(!detail.isEmpty());
    }
}

// The programme count decides: without programmes the text is a dash, even if channels are stored.
// In an English locale, 120 channels and 45000 programmes read "120 ch  /  45,000 pg".
QString EpgSettingsPanel::cachedCountsText(int programmes, int channels)
{
    if (programmes <= 0)
        return QStringLiteral("-");
    const QLocale locale;
    return tr("%1 ch  /  %2 pg", "counts of the stored guide: channels and programmes; spell out or shorten so "
                                 "the two cannot be confused")
        .arg(locale.toString(channels), locale.toString(programmes));
}

// Fills the three rows from the stored status. The cases are tested in order: no database, update
// in progress, nothing stored, failed, and finally a normal guide with its next due time.
void EpgSettingsPanel::refreshCacheInfo()
{
    if (!m_lastUpdateValue || !m_cachedValue)
        return;
    const auto show = [this](const QString &last, const QString &next, const QString &cached) {
        m_lastUpdateValue->setText(last);
        if (m_nextUpdateValue)
            m_nextUpdateValue->setText(next);
        m_cachedValue->setText(cached);
    };
    const QString dash = QStringLiteral("-");
    if (!m_playlistDb || !m_playlistDb->isOpen()) {
        show(dash, dash, dash);
        return;
    }
    const storage::PlaylistDb::EpgStatus status = m_playlistDb->epgStatus();
    // The counts stand until the stored guide changes; a new one is counted in the
    // background and the rows are shown again when its counts arrive.
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(m_playlistDb->databasePath(), status.status, status.contentHash,
                                 QString::number(status.lastUpdatedAt));
    const bool counted = m_counts.key == key;
    if (!counted)
        countGuideRows(key, m_playlistDb->databasePath());
    const QString countsText = counted ? cachedCountsText(m_counts.programmes, m_counts.channels) : QStringLiteral("…");

    if (status.status == QLatin1String("in_progress")) {
        show(tr("Updating now…"), dash, countsText);
        return;
    }
    // A failed fetch keeps the guide it meant to replace: "Last update" names
    // that guide, and the status line says the fetch failed and why.
    const bool failed = status.status == QLatin1String("failed");
    // A count still under way does not lead here; only a finished count of zero does. Otherwise a
    // stored guide would read "Not downloaded yet" until its figures arrive.
    if (status.lastUpdatedAt <= 0 || (counted && m_counts.programmes <= 0)) {
        show(tr("Not downloaded yet"), dash, dash);
        return;
    }
    if (failed) {
        const QString nextTry = nextTryText();
        show(account::formatDateTime(QDateTime::fromSecsSinceEpoch(status.lastUpdatedAt)),
             nextTry.isEmpty() ? dash : nextTry, countsText);
        return;
    }
    qint64 interval = 86400;
    if (m_refreshCombo)
        interval = qint64(qMax(1, m_refreshCombo->currentData().toInt())) * 3600;
    const qint64 next = status.lastUpdatedAt + interval;
    const QString nextText = account::formatDateTime(QDateTime::fromSecsSinceEpoch(next));
    const QString last = account::formatDateTime(QDateTime::fromSecsSinceEpoch(status.lastUpdatedAt));
    show(last,
         next > now().toSecsSinceEpoch()
             ? nextText
             : tr("Due now · %1", "the next guide update is overdue; %1 is when it was due").arg(nextText),
         countsText);
}

// Starts a count unless the same key is already being counted, as refreshCacheInfo may be called
// many times before the answer comes. The result returns to this panel and is stored under the key
// it was asked for.
void EpgSettingsPanel::countGuideRows(const QString &key, const QString &databasePath)
{
    if (m_countingKey == key || databasePath.isEmpty())
        return;
    m_countingKey = key;
    util::thenOn(storage::storedGuideCountsInPool(databasePath), this,
                 [this, key](const storage::PlaylistDb::GuideCounts &counts) {
                     // A later count may have put its own key here meanwhile; clearing that one
                     // would allow a duplicate of it.
                     if (m_countingKey == key)
                         m_countingKey.clear();
                     if (!m_playlistDb || !m_playlistDb->isOpen())
                         return;
                     m_counts = {key, counts.programmes, counts.channels};
                     // While a download runs, or a cancellation stands in "Last
                     // update", only the counts change; otherwise the rows are shown
                     // anew (with "Next update" as the status has it).
                     if (m_fetching || !m_statusNote.isEmpty()) {
                         if (m_cachedValue && m_counts.key == key)
                             m_cachedValue->setText(cachedCountsText(counts.programmes, counts.channels));
                         return;
                     }
                     // The stored key now matches, so this call shows the figures instead of
                     // counting again. If the guide changed in between, the key differs and a
                     // fresh count starts.
                     refreshCacheInfo();
                     refreshStatusChip();
                 });
}

void EpgSettingsPanel::tickDeviceClock()
{
    if (!m_deviceClockLabel)
        return;
    const QDateTime current = now();
    const QString time = current.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const int offset = current.offsetFromUtc();
    // The sign is written separately, so the hours and minutes must come from the positive value.
    // An offset of -12600 seconds gives 3 and 30, shown as "UTC-03:30".
    const int absolute = qAbs(offset);
    const QString zone = QStringLiteral("UTC%1%2:%3")
                             .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                             .arg(absolute / 3600, 2, 10, QLatin1Char('0'))
                             .arg((absolute % 3600) / 60, 2, 10, QLatin1Char('0'));
    m_deviceClockLabel->setText(tr("Device clock: %1  (%2)").arg(time, zone));
}

} // namespace xui
