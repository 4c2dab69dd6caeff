/*
 * Turns the progress of a playlist session into one of four panes: loading, error, summary or
 * browser. openPlaylist arms a new load and starts the session; the session's signals then drive
 * the slots wired in connectSession, and setState picks the pane and settles the load. Three marks
 * last for one load and are cleared by armNewLoad: whether it settled, whether damage was shown,
 * and whether the browser was set up. Leaving the page runs hideEvent, which releases the playlist
 * through releaseResources; there the load's writes must stop before the browser is flushed, and
 * the session is reset after that.
 */
#include "pages/playlist/playlistdetailpage.h"

#include <cmath>

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "guide/epgmanager.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/detail/detailoverlays.h"
#include "pages/settings/logsdialog.h"
#include "player/engine/trackdelaystore.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "util/human.h"
#include "xui/backbutton.h"
#include "xui/button.h"
#include "xui/divider.h"
#include "xui/link.h"
#include "xui/pagehost.h"
#include "xui/progressbar.h"
#include "xui/text.h"
#include "xui/toast.h"

namespace xui {

namespace {

// Shorter than the tenth of a second that onParseTick prints, so the displayed seconds run on
// without visible jumps.
constexpr int kParseTickMs = 80;
constexpr int kToastMs = 3000;
// Shared by the bar and the subtitle's minimum width, so that the line under the bar does not grow
// narrower than it as the figures change.
constexpr int kProgressWidth = 360;
constexpr int kErrorCardWidth = 460;
constexpr int kErrorIconSize = 56;

// The theme's colours are plain C strings. Callers pass this through a lambda given to
// theme::bindStyleSheet, so the colour is looked up when the rule is built and not kept from an
// earlier theme.
QString colourRule(const char *colour)
{
    return QStringLiteral("QLabel { color: %1; }").arg(QLatin1String(colour));
}

// The window's page stack, when it is the page's parent.
const PageHost *pageHostOf(const QWidget *page)
{
    // Null both for a page without a parent and for one whose parent is some other widget, as when
    // it is hosted alone; callers have to test the result.
    return dynamic_cast<const PageHost *>(page->parentWidget());
}

} // namespace

PlaylistDetailPage::PlaylistDetailPage(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    // The ticker and the session must exist before construct(), which names and connects both
    // without testing them. The other constructor keeps the same order and differs only in the
    // config it hands the session.
    m_parseTicker = new QTimer(this);
    m_session = new app::PlaylistSession(api, this);
    construct();
}

PlaylistDetailPage::PlaylistDetailPage(ApiClient *api, const app::PlaylistSession::Config &config, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    m_parseTicker = new QTimer(this);
    m_session = new app::PlaylistSession(api, config, this);
    construct();
}

PlaylistDetailPage::~PlaylistDetailPage() = default;

void PlaylistDetailPage::construct()
{
    // Made first because the lambda connected below and isPrepared() use it without a null test,
    // unlike m_browser, which may still be missing.
    m_detailOverlays = new DetailOverlays(this);
    connectDetailOverlays();
    m_parseTicker->setObjectName(QStringLiteral("parseTicker"));
    m_session->setObjectName(QStringLiteral("playlistSession"));
    connectSession();
    // A change the person made while the playlist's sync held the catalogue,
    // which then could not be written for another cause (a full disk): it
    // showed as made, so the person is told, over a detail page too, and
    // every heart shows again what the file holds.
    connect(storage::CatalogueWriter::instance(), &storage::CatalogueWriter::changeFailed, this,
            [this](const QString &path, const storage::PersonalChange &, const storage::WriteFailure &failure) {
                // The writer is shared, and its signal names the catalogue by file path. A failure
                // for a file other than the one open here, or one that arrives when no database is
                // there, is not this page's to report.
                const storage::PlaylistDb *db = m_session->database();
                if (!db || db->databasePath() != path)
                    return;
                Toast::showMessage(toastHost(),
                                   app::PlaylistSession::localFailureText(
                                       tr("Couldn't save your change to this playlist"), failure,
                                       tr("Couldn't save your change to this playlist. Try again in a moment.")),
                                   Toast::Warning, kToastMs);
                if (m_browser)
                    m_browser->refreshFavoriteState();
                m_detailOverlays->refreshFavoriteState();
            });
    m_parseTicker->setInterval(kParseTickMs);
    connect(m_parseTicker, &QTimer::timeout, this, &PlaylistDetailPage::onParseTick);

    setObjectName(QStringLiteral("PlaylistDetailPage"));
    // The window colour of the palette, which every switch changes, rather
    // than a style sheet of the theme's: a new sheet here would style again
    // every page and panel inside, hidden or not.
    setAutoFillBackground(true);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_contentColumn = new QWidget(this);
    root->addWidget(m_contentColumn, 1);

    auto *column = new QVBoxLayout(m_contentColumn);
    column->setContentsMargins(16, 0, 16, 20);
    column->setSpacing(20);
    m_stack = new QStackedWidget(m_contentColumn);
    m_stack->setObjectName(QStringLiteral("playlistStack"));
    column->addWidget(m_stack, 1);

    m_loadingPane = buildLoadingPane();
    m_loadingPane->setObjectName(QStringLiteral("playlistLoadingPane"));
    m_errorPane = buildErrorPane();
    m_errorPane->setObjectName(QStringLiteral("playlistErrorPane"));
    m_summaryPane = buildSummaryPane();
    m_summaryPane->setObjectName(QStringLiteral("playlistSummaryPane"));
    // A stacked widget makes the first widget added its current one, so adding the loading pane
    // first agrees with m_state, which starts as Loading before any call of setState.
    m_stack->addWidget(m_loadingPane);
    m_stack->addWidget(m_errorPane);
    m_stack->addWidget(m_summaryPane);

    // The panes create their texts empty, so this call gives the buttons and the error title their
    // first words and has to follow the building of the panes. A language change runs the same
    // method again.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

QWidget *PlaylistDetailPage::buildLoadingPane()
{
    auto *pane = new QWidget(m_stack);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(32, 0, 32, 0);
    layout->setSpacing(0);
    // This stretch and the equal one after the Cancel button share the spare height, which centres
    // the title, bar and button between them and leaves the divider and footnote at the bottom.
    layout->addStretch(1);

    m_loadingTitle = new Text(QString(), Text::H6, pane);
    m_loadingTitle->setObjectName(QStringLiteral("playlistLoadingTitle"));
    m_loadingTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_loadingTitle, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    m_progress = new ProgressBar(pane);
    m_progress->setObjectName(QStringLiteral("playlistProgressBar"));
    m_progress->setThickness(4);
    m_progress->setFixedWidth(kProgressWidth);
    m_progress->setIndeterminate(true);
    auto *barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->addStretch();
    barRow->addWidget(m_progress);
    barRow->addStretch();
    layout->addLayout(barRow);
    layout->addSpacing(12);

    m_loadingSubtitle = new QLabel(pane);
    m_loadingSubtitle->setObjectName(QStringLiteral("playlistLoadingSubtitle"));
    m_loadingSubtitle->setAlignment(Qt::AlignCenter);
    m_loadingSubtitle->setTextFormat(Qt::PlainText);
    // Holds the line's place while onWorkerPhaseChanged has cleared the text; otherwise the Cancel
    // button below could move whenever a phase begins.
    m_loadingSubtitle->setMinimumHeight(18);
    m_loadingSubtitle->setMinimumWidth(kProgressWidth);
    m_loadingSubtitle->setFont(typography::numeric12());
    theme::bindStyleSheet(m_loadingSubtitle, [] { return colourRule(theme::current()->textTertiary); });
    layout->addWidget(m_loadingSubtitle, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    m_cancelButton = new Button(QString(), Button::Outline, Button::Small, pane);
    m_cancelButton->setObjectName(QStringLiteral("playlistCancelButton"));
    // Only asks to go back; nothing here stops the load. That happens in releaseResources, which
    // hideEvent reaches once another page has taken this one's place.
    connect(m_cancelButton, &Button::clicked, this, &PlaylistDetailPage::backToListRequested);
    layout->addWidget(m_cancelButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    auto *divider = new Divider(pane);
    divider->setFixedWidth(40);
    divider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(0, 0, 0, 0);
    dividerRow->addStretch();
    dividerRow->addWidget(divider);
    dividerRow->addStretch();
    layout->addLayout(dividerRow);
    layout->addSpacing(12);

    m_loadingFootnote = new QLabel(pane);
    m_loadingFootnote->setObjectName(QStringLiteral("playlistLoadingFootnote"));
    m_loadingFootnote->setAlignment(Qt::AlignCenter);
    // Rich text because openPlaylist writes a coloured span here. Whatever goes into this label
    // from a playlist must therefore be escaped first.
    m_loadingFootnote->setTextFormat(Qt::RichText);
    m_loadingFootnote->setFont(typography::bodyLarge());
    theme::bindStyleSheet(m_loadingFootnote, [] { return QStringLiteral("QLabel { }"); });
    layout->addWidget(m_loadingFootnote, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    return pane;
}

QWidget *PlaylistDetailPage::buildErrorPane()
{
    auto *pane = new QWidget(m_stack);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);

    auto *card = new QWidget(pane);
    card->setFixedWidth(kErrorCardWidth);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);

    auto *icon = new QLabel(card);
    icon->setFixedSize(kErrorIconSize, kErrorIconSize);
    icon->setAlignment(Qt::AlignCenter);
    // The colour is painted into the pixmap, so a theme change cannot restyle it as it does a
    // label's text: the icon is drawn once now and again on each change of appearance.
    auto renderIcon = [icon] {
        icon->setPixmap(icons::pixmap(QStringLiteral(":/icons/triangle-alert.svg"),
                                      QColor::fromString(QLatin1String(theme::current()->error)),
                                      QSize(kErrorIconSize, kErrorIconSize)));
    };
    renderIcon();
    theme::onAppearanceChanged(icon, renderIcon);
    cardLayout->addWidget(icon, 0, Qt::AlignHCenter);
    cardLayout->addSpacing(16);

    m_errorTitle = new Text(QString(), Text::H3, card);
    m_errorTitle->setObjectName(QStringLiteral("playlistErrorTitle"));
    m_errorTitle->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(m_errorTitle, 0, Qt::AlignHCenter);
    cardLayout->addSpacing(12);

    // The message and the detail may carry a provider's words: plain text only.
    m_errorMessage = new Text(QString(), Text::BodyLarge, Text::Tertiary, card);
    m_errorMessage->setObjectName(QStringLiteral("playlistErrorMessage"));
    m_errorMessage->setTextFormat(Qt::PlainText);
    m_errorMessage->setAlignment(Qt::AlignCenter);
    m_errorMessage->setWordWrap(true);
    m_errorMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cardLayout->addWidget(m_errorMessage);

    m_errorDetail = new QLabel(card);
    m_errorDetail->setObjectName(QStringLiteral("playlistErrorDetail"));
    m_errorDetail->setTextFormat(Qt::PlainText);
    m_errorDetail->setAlignment(Qt::AlignCenter);
    m_errorDetail->setWordWrap(true);
    m_errorDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_errorDetail->setFont(typography::mono13());
    theme::bindStyleSheet(m_errorDetail, [] { return colourRule(theme::current()->textMuted); });
    m_errorDetail->hide();
    // The detail spans the card, its lines centred: squeezed between stretches
    // it took the narrow width of its size hint, and a height made for another.
    auto *detailRow = new QHBoxLayout;
    detailRow->setContentsMargins(0, 12, 0, 0);
    detailRow->addWidget(m_errorDetail);
    cardLayout->addLayout(detailRow);
    cardLayout->addSpacing(24);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    buttons->addStretch();
    m_backButton = new BackButton(QString(), card);
    m_backButton->setObjectName(QStringLiteral("playlistBackButton"));
    buttons->addWidget(m_backButton);
    m_retryButton = new Button(QString(), Button::Primary, Button::Small, card);
    m_retryButton->setObjectName(QStringLiteral("playlistRetryButton"));
    m_retryButton->setPill(true);
    m_retryButton->setMinimumWidth(160);
    buttons->addWidget(m_retryButton);
    // Where the catalogue file is damaged, trying again cannot help: the
    // button does what the message names, in Try again's place.
    m_reloadCacheButton = new Button(QString(), Button::Primary, Button::Small, card);
    m_reloadCacheButton->setObjectName(QStringLiteral("playlistReloadCacheButton"));
    m_reloadCacheButton->setPill(true);
    m_reloadCacheButton->setMinimumWidth(160);
    m_reloadCacheButton->hide();
    buttons->addWidget(m_reloadCacheButton);
    buttons->addStretch();
    cardLayout->addLayout(buttons);
    cardLayout->addSpacing(16);

    m_logsLink = new Link(QString(), Link::Small, card);
    m_logsLink->setObjectName(QStringLiteral("playlistLogsLink"));
    cardLayout->addWidget(m_logsLink, 0, Qt::AlignHCenter);
    cardLayout->addSpacing(12);

    // Centred between stretches rather than by an alignment: an aligned item's
    // height is asked for at the pane's width, at which the wrapped texts take
    // fewer lines than on the card.
    auto *cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->addStretch();
    cardRow->addWidget(card);
    cardRow->addStretch();
    layout->addLayout(cardRow);
    // Twice the stretch above the card, so the card sits a little above the middle: of 300 spare
    // pixels, 100 go above it and 200 below.
    layout->addStretch(2);

    connect(m_backButton, &BackButton::clicked, this, &PlaylistDetailPage::backToListRequested);
    connect(m_retryButton, &Button::clicked, this, &PlaylistDetailPage::retryOpen);
    connect(m_reloadCacheButton, &Button::clicked, this, &PlaylistDetailPage::requestCacheReload);
    connect(m_logsLink, &Link::clicked, this, [] { LogsDialog::showInstance(); });
    return pane;
}

// The page keeps one session for its whole life, so these connections are made once and serve each
// playlist opened later, with nothing to disconnect between loads.
void PlaylistDetailPage::connectSession()
{
    using S = app::PlaylistSession;
    connect(m_session, &S::loadStarted, this, &PlaylistDetailPage::onLoadStarted);
    connect(m_session, &S::phaseTitleChanged, this, &PlaylistDetailPage::setPhaseTitle);
    connect(m_session, &S::progressIndeterminate, this, &PlaylistDetailPage::showIndeterminateProgress);
    connect(m_session, &S::progressDeterminate, this, &PlaylistDetailPage::showDeterminateProgress);
    connect(m_session, &S::syncProgress, this, &PlaylistDetailPage::onSyncProgress);
    connect(m_session, &S::workerPhaseChanged, this, &PlaylistDetailPage::onWorkerPhaseChanged);
    // The size that comes with the signal is ignored: onParseTick reads the size and the clock
    // from the session at each tick.
    connect(m_session, &S::parseStarted, this, [this](qlonglong) { m_parseTicker->start(); });
    connect(m_session, &S::parseFinished, this, [this] { m_parseTicker->stop(); });
    connect(m_session, &S::readyToBrowse, this, &PlaylistDetailPage::showBrowser);
    connect(m_session, &S::syncStarting, this, &PlaylistDetailPage::emitSyncStartedOnce);
    connect(m_session, &S::finished, this,
            [this](storage::PlaylistDb::ContentCountsByType before, storage::PlaylistDb::ContentCountsByType after,
                   const storage::SyncContentDiff &diff, qlonglong elapsedMs, bool isXtreamKind, const QString &) {
                // Whether the catalogue was updated, or why not, comes with the summary.
                m_summaryOutcome = m_session->outcome();
                m_summaryReason = m_session->outcomeReason();
                m_summaryTechnical = m_session->outcomeDetail();
                // The summary shown next already tells of the damage. Marking it here makes
                // onCatalogueDamaged return early if the session reports the same damage again
                // during this load.
                if (m_summaryOutcome == app::PlaylistSession::Outcome::KeptDamaged)
                    m_damageShown = true;
                showSyncSummary(diff, elapsedMs, isXtreamKind, before, after);
            });
    connect(m_session, &S::silentSyncStarted, this, &PlaylistDetailPage::onSilentSyncStarted);
    connect(m_session, &S::silentSyncFinished, this, &PlaylistDetailPage::onSilentSyncFinished);
    connect(m_session, &S::failed, this, &PlaylistDetailPage::onSessionFailed);
    connect(m_session, &S::epgChanged, this, &PlaylistDetailPage::onEpgChanged);
    connect(m_session, &S::catalogueDamaged, this, &PlaylistDetailPage::onCatalogueDamaged);
}

void PlaylistDetailPage::retranslate()
{
    // The null tests let this run whatever has been built so far. Texts written by a load (phase
    // title, subtitle, footnote, error message) are not translated again here; they keep their
    // language until the next write.
    if (m_cancelButton)
        m_cancelButton->setText(tr("Cancel"));
    if (m_errorTitle)
        m_errorTitle->setText(tr("Something went wrong"));
    if (m_backButton)
        m_backButton->setText(tr("Back to playlists"));
    if (m_retryButton)
        m_retryButton->setText(tr("Try again"));
    if (m_reloadCacheButton)
        m_reloadCacheButton->setText(tr("Reload cache"));
    if (m_logsLink)
        m_logsLink->setText(tr("Show app logs"));
    retranslateSummary();
}

// ---- States ---------------------------------------------------------------

void PlaylistDetailPage::setState(State state)
{
    // Stored before any signal goes out, so that a slot of loadSettled which asks state() gets the
    // new state.
    m_state = state;
    switch (state) {
    case State::Loading:
        m_stack->setCurrentWidget(m_loadingPane);
        // Entering Loading again starts the words and the bar over. This happens in an ordinary
        // load too, where openPlaylist sets the state first and onLoadStarted sets it once more.
        m_loadingTitle->setText(tr("Connecting"));
        m_loadingSubtitle->setText(tr("Reaching server"));
        m_progress->setIndeterminate(true);
        break;
    case State::Error:
        m_stack->setCurrentWidget(m_errorPane);
        emitLoadSettledOnce();
        break;
    case State::Browsing:
        // Without a browser the current pane stays up, yet the load still settles, so whoever
        // waits for loadSettled is not left waiting.
        if (m_browser)
            m_stack->setCurrentWidget(m_browser);
        emitLoadSettledOnce();
        break;
    // Unlike Error and Browsing this settles nothing. Where the session announced a sync,
    // emitSyncStartedOnce has already done so; where it did not, Continue leads to Browsing, which
    // does.
    case State::Summary: m_stack->setCurrentWidget(m_summaryPane); break;
    }
}

void PlaylistDetailPage::emitLoadSettledOnce()
{
    // Shares its mark with emitSyncStartedOnce, so a load emits either loadSettled or syncStarted,
    // whichever comes first, and not both. The mark is set before the signal, so a slot that leads
    // back here cannot cause a second one.
    if (m_settled)
        return;
    m_settled = true;
    emit loadSettled();
}

void PlaylistDetailPage::emitSyncStartedOnce()
{
    if (m_settled)
        return;
    m_settled = true;
    emit syncStarted();
}

void PlaylistDetailPage::setPhaseTitle(const QString &title)
{
    m_loadingTitle->setText(title);
}

void PlaylistDetailPage::showIndeterminateProgress(const QString &subtitle)
{
    m_progress->setIndeterminate(true);
    m_loadingSubtitle->setText(subtitle);
}

void PlaylistDetailPage::showDeterminateProgress(int current, int total, const QString &subtitle)
{
    m_progress->setIndeterminate(false);
    // A total below 1 gives an empty bar instead of a division by zero; 50 of 200 gives 0.25. The
    // casts matter, since dividing the integers would give 0 until the end.
    m_progress->setValue(total < 1 ? 0.0 : double(current) / double(total));
    m_loadingSubtitle->setText(subtitle);
}

void PlaylistDetailPage::armNewLoad()
{
    m_settled = false;
    m_damageShown = false;
    m_browserReady = false;
    // The signal goes out only if a background sync was marked as running, so calling this twice
    // for one load, as openPlaylist and onLoadStarted do, reports the end once.
    if (m_silentSyncActive) {
        m_silentSyncActive = false;
        emit silentSyncActiveChanged(false);
    }
}

void PlaylistDetailPage::onLoadStarted()
{
    armNewLoad();
    setState(State::Loading);
    // The manager is tested here although epgShiftHours() copes without one: it would answer 0,
    // and the browser would lose the shift it has for want of a manager.
    if (m_browser && m_session->epgManager())
        m_browser->setEpgShiftHours(epgShiftHours());
}

void PlaylistDetailPage::onSyncProgress(const QString &, int current, int total)
{
    // With no known total there is no share to show, so the bar and the words stay as they were.
    if (total <= 0)
        return;
    // Halves away from zero; counts are never negative here, but std::lround
    // keeps the rule for any sign.
    const long percent = std::lround(double(current) * 100.0 / double(total));
    // The L forms write the counts by the default locale's rules, and the last percent sign is
    // plain text. 1250 of 4000 is 31.25 and shows 31%; 5 of 1000 is exactly 0.5 and shows 1%.
    const QString text = tr("%L1 / %L2  ·  %3%").arg(current).arg(total).arg(percent);
    showDeterminateProgress(current, total, text);
}

void PlaylistDetailPage::onWorkerPhaseChanged(const QString &title)
{
    m_loadingTitle->setText(title);
    // The counts of the phase before would be wrong under the new title, so they go at once and
    // the bar runs without a value until the new phase reports.
    m_loadingSubtitle->clear();
    m_progress->setIndeterminate(true);
}

void PlaylistDetailPage::onParseTick()
{
    const QElapsedTimer &clock = m_session->parseTimer();
    // A clock that was never started reads as zero, not as garbage.
    const double seconds = clock.isValid() ? double(clock.elapsed()) / 1000.0 : 0.0;
    // Both values go into one arg() call, which fills the places in a single pass. A clock at 2345
    // ms gives 2.345 and is printed as 2.3s.
    const QString text =
        tr("Parsing %1  ·  %2s").arg(human::bytes(m_session->parseBytes()), QString::number(seconds, 'f', 1));
    showIndeterminateProgress(text);
}

void PlaylistDetailPage::onEpgChanged(bool changed)
{
    if (!changed || !m_browser)
        return;
    storage::PlaylistDb *db = m_session->database();
    // A guide change can be reported while the catalogue is closed; the live list is refreshed
    // only when there is an open file to read from.
    if (db && db->isOpen())
        m_browser->refreshLiveEpg();
}

int PlaylistDetailPage::epgShiftHours() const
{
    guide::EpgManager *manager = m_session->epgManager();
    return manager ? manager->settings().shiftHours : 0;
}

// ---- Silent sync and failures ----------------------------------------------

void PlaylistDetailPage::onSilentSyncStarted()
{
    m_silentSyncActive = true;
    emit silentSyncActiveChanged(true);
}

void PlaylistDetailPage::onSilentSyncFinished(const storage::SyncContentDiff &diff)
{
    m_silentSyncActive = false;
    emit silentSyncActiveChanged(false);
    const bool changed = diff.hasChanges();
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("silent sync finished changed=%1")
                                                   .arg(changed ? QStringLiteral("true") : QStringLiteral("false"));
    // Only a browser that is on view reloads its tab. In the other states the toast alone tells of
    // the change, and the pane shown is left as it is.
    if (changed && m_state == State::Browsing && m_browser)
        m_browser->reloadCurrentTab();
    Toast::showMessage(toastHost(),
                       changed ? tr("Playlist updated in the background") : tr("Your playlist is already up to date"),
                       Toast::Info, kToastMs);
}

void PlaylistDetailPage::onSessionFailed(const QString &message, const QString &technical)
{
    // A failed background sync takes nothing from the person: the cached catalogue stays on view
    // and the message is only dropped, with a line in the log. Without this branch the error pane
    // would replace a working browser. A failure while no background sync runs goes on to
    // showError.
    if (m_silentSyncActive) {
        m_silentSyncActive = false;
        emit silentSyncActiveChanged(false);
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("silent sync failed quietly staying on cached content");
        return;
    }
    showError(message, technical);
}

void PlaylistDetailPage::showError(const QString &message, const QString &technical)
{
    // A load that fails while parsing may end without parseFinished; a ticker left running would
    // go on writing to the loading pane behind the error.
    m_parseTicker->stop();
    m_errorMessage->setText(message);
    // Trimmed first, so that a detail of nothing but spaces counts as empty and hides its label.
    // Credentials are masked before the text reaches the label, because the person can select and
    // copy it from there.
    const QString detail = human::redactCredentials(technical.trimmed());
    if (detail.isEmpty()) {
        m_errorDetail->clear();
        m_errorDetail->hide();
    } else {
        m_errorDetail->setText(detail);
        m_errorDetail->show();
    }
    // The cause is asked of the session, not read from the message, and exactly one of the two
    // buttons is shown for it. Setting both each time also undoes the choice of an earlier
    // failure.
    const bool damaged = m_session->failureCause() == storage::WriteFailure::Cause::Damaged;
    m_retryButton->setVisible(!damaged);
    m_reloadCacheButton->setVisible(damaged);
    setState(State::Error);
}

void PlaylistDetailPage::onCatalogueDamaged(const QString &message, const QString &technical)
{
    // Where the load is still under way its own end tells; the error pane
    // already leads to Reload cache.
    if (m_damageShown || (m_state != State::Browsing && m_state != State::Summary))
        return;
    m_damageShown = true;
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("catalogue damaged showing reload cache");
    storage::PlaylistDb *db = m_session->database();
    // The same counts are passed as before and after, with an empty diff and no elapsed time, so
    // that the summary pane reports the damage without claiming that anything was added or
    // removed.
    const storage::PlaylistDb::ContentCountsByType counts =
        db ? db->contentCounts() : storage::PlaylistDb::ContentCountsByType();
    m_summaryOutcome = app::PlaylistSession::Outcome::KeptDamaged;
    m_summaryReason = message;
    m_summaryTechnical = technical;
    showSyncSummary(storage::SyncContentDiff(), 0, m_session->isXtreamKind(), counts, counts);
}

void PlaylistDetailPage::continueFromSummary()
{
    // Back to a browser this load already set up, as it was (a channel that
    // plays there goes on); otherwise it is set up now.
    if (m_browserReady && m_browser) {
        setState(State::Browsing);
        return;
    }
    showBrowser();
}

void PlaylistDetailPage::requestCacheReload()
{
    // Copies: the window releases this page's session before it clears the
    // file, which empties the session's playlist under a reference to it.
    const int playlistId = m_session->playlist().id;
    const QString publicId = m_session->playlist().public_id;
    if (!publicId.isEmpty())
        emit reloadCacheRequested(playlistId, publicId);
}

void PlaylistDetailPage::retryOpen()
{
    // A copy, so that the reference given to openPlaylist does not point into the session's own
    // playlist while that session is opening it. A playlist without a public id cannot be opened
    // again, so the button then leads back to the list.
    const ApiClient::Playlist playlist = m_session->playlist();
    if (playlist.public_id.isEmpty()) {
        emit backToListRequested();
        return;
    }
    openPlaylist(playlist, m_session->apiSupport());
}

// ---- Opening, showing, releasing -------------------------------------------

void PlaylistDetailPage::prepareViews()
{
    // May be called ahead of time so that the first playlist opens faster, but showBrowser calls
    // it for every load as well: both steps have to leave alone what is already built.
    ensureBrowser();
    ensureDetailOverlay();
}

void PlaylistDetailPage::setPrevalidatedServerInfo(const xtreamcodes::GeneralInformation &info)
{
    m_session->setPrevalidatedServerInfo(info);
}

void PlaylistDetailPage::openPlaylist(const ApiClient::Playlist &playlist, bool isXtreamKind)
{
    // The name is escaped before it is placed in the markup, and the outer arg() fills colour and
    // sentence in one pass. A playlist called "<b>%1" is therefore shown just as typed, neither
    // made bold nor replaced by the colour.
    if (m_loadingFootnote) {
        // Coloured and worded once: the line lives only while the load runs.
        m_loadingFootnote->setText(
            QStringLiteral("<span style='color:%1;'>%2</span>")
                .arg(QLatin1String(theme::current()->textTertiary),
                     tr("Updating your “%1” playlist…").toHtmlEscaped().arg(playlist.name.toHtmlEscaped())));
    }
    // A playlist that cannot be opened at all (no public id, an unreadable
    // cache) fails before the session announces a load: the new load is
    // armed here, so that its error pane settles it like any other. Left to
    // the session's start, the previous load's mark would swallow it, and the
    // window's switching veil would never be taken away.
    armNewLoad();
    // The session announces the load once the playlist's catalogue file is
    // ready; until then the page already shows that it is loading, so that
    // neither the previous pane nor its buttons stay up meanwhile.
    setState(State::Loading);
    m_session->open(playlist, isXtreamKind);
}

void PlaylistDetailPage::showBrowser()
{
    prepareViews();
    storage::PlaylistDb *db = m_session->database();
    const ApiClient::Playlist &playlist = m_session->playlist();
    // The browser reads from this database, so a closed one is opened before it is handed over.
    // Without a public id there is nothing to open it by, and the browser is set up with the
    // database as it is.
    if (db && !db->isOpen() && !playlist.public_id.isEmpty())
        db->open(playlist.id, playlist.public_id);
    // The browser is reused from one playlist to the next, so each call replaces a value of the
    // previous one. restoreLastTab stays after the setters: a tab restored earlier would meet the
    // former playlist's client, guide and settings scope.
    if (m_browser) {
        m_browser->setXtreamClient(m_session->client());
        m_browser->setXtreamKind(m_session->isXtreamKind());
        m_browser->setEpgManager(m_session->epgManager(), db);
        m_browser->setPlaylistInfo(playlist.public_id, m_session->apiSupport(), m_session->serverInfo(), playlist.url);
        m_browser->setEpgShiftHours(epgShiftHours());
        m_browser->setSettingsScope(playlist.public_id);
        m_browser->restoreLastTab(playlist.id);
        m_browserReady = true;
    }
    setState(State::Browsing);
    // Put off until control returns to the event loop, so that warming the player does not hold up
    // the switch to the browser. The page as context drops the call if the page is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        if (m_browser)
            m_browser->warmupLivePlayer();
    });
}

void PlaylistDetailPage::releaseResources()
{
    // The writes of the load go first; the page's own last changes (the tab
    // and category it leaves on, the player's place) never wait for them.
    m_session->stopWrites();
    if (m_browser) {
        m_browser->releaseLivePreview();
        m_browser->flushPositions();
        m_browser->clearContent();
    }
    closeDetailOverlays();
    m_parseTicker->stop();
    player::TrackDelayStore::instance()->clearAll();
    m_session->reset();
    // The reset abandons a background sync, which therefore never reports its
    // end: the window's updating indicator is switched off here.
    if (m_silentSyncActive) {
        m_silentSyncActive = false;
        emit silentSyncActiveChanged(false);
    }
}

void PlaylistDetailPage::stopWrites()
{
    m_session->stopWrites();
}

void PlaylistDetailPage::releaseCacheBindings(const QString &publicId)
{
    // After a reset the session's playlist has an empty id, so two empty ids would compare equal;
    // the first test keeps such a call from releasing anything. An id of another playlist leaves
    // the open one untouched.
    if (publicId.isEmpty() || publicId != m_session->playlist().public_id)
        return;
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("cache bindings released publicId=%1").arg(publicId);
    releaseResources();
}

bool PlaylistDetailPage::isPrepared() const
{
    return m_browser && !m_detailOverlays->isEmpty();
}

void PlaylistDetailPage::ensureAccountView()
{
    if (m_browser)
        m_browser->ensureAccountView();
}

const xtreamcodes::GeneralInformation &PlaylistDetailPage::serverInfo() const
{
    return m_session->serverInfo();
}

bool PlaylistDetailPage::isCurrentInPageStack() const
{
    const PageHost *host = pageHostOf(this);
    // False has two meanings, another page is current or there is no page stack at all; a caller
    // that must tell them apart also asks pageHostOf.
    return host && host->currentPage() == this;
}

void PlaylistDetailPage::releaseOnLeave()
{
    // Logged before the release, because the session's reset empties the playlist the name comes
    // from.
    qCDebug(logger::lcPlaylists()).noquote()
        << QStringLiteral("hideEvent releasing resources name=\"%1\"").arg(m_session->playlist().name);
    // Closed ahead of releaseResources, which would close them only after the browser has been
    // emptied.
    closeDetailOverlays();
    releaseResources();
}

void PlaylistDetailPage::hideEvent(QHideEvent *event)
{
    // A spontaneous hide comes from the window system, such as minimizing the window; the person
    // has not left the playlist, so playback and the session go on.
    if (!event->spontaneous()) {
        const QWidget *top = window();
        // The top window carries this property while it hides to the tray. Where it was never set,
        // it reads as false and the hide is judged by the page stack instead.
        if (top && top->property("xui/trayHide").toBool()) {
            qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("hideEvent tray hide skipping cleanup");
        } else if (isCurrentInPageStack()) {
            qCDebug(logger::lcPlaylists()).noquote()
                << QStringLiteral("hideEvent page still active in stack skipping cleanup (likely transient hide from "
                                  "child dialog or native-window setup)");
            // A stacked widget hides its old page before it makes the new one
            // current, so a switch to another page looks transient here. Look
            // again once the switch is done.
            QTimer::singleShot(0, this, [this] {
                // Each test rules out a case: the page may be visible again by now, it may have no
                // page stack, for which isCurrentInPageStack also answers false, or it may still
                // be the current page behind a passing hide. Only a hidden page whose stack shows
                // another one is released.
                if (!isVisible() && pageHostOf(this) && !isCurrentInPageStack())
                    releaseOnLeave();
            });
        } else {
            // Reached when another page is already current, or when the page has no page stack as
            // parent; in the latter case each hide that is neither spontaneous nor a tray hide
            // releases the playlist at once.
            releaseOnLeave();
        }
    }
    QWidget::hideEvent(event);
}

} // namespace xui
