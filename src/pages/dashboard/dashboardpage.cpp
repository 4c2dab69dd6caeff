/*
 * Presents the user's playlists as one page whose loading, empty, error and list panes share a
 * single layout and are switched by the show functions, with a startup logo laid over them. A
 * listing from ApiClient is saved for offline use, stored in m_playlists, adjusted by local
 * settings and passed through m_pendingPlaylists to either the carousel or the empty pane. A
 * failed listing goes to the error pane, from where the user can retry or, if saved playlists
 * exist, continue offline. The add button, beacon and arrow float outside any layout, so they must
 * be placed again whenever the content resizes or their visibility changes.
 */
#include "pages/dashboard/dashboardpage.h"

#include <cmath>

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include "session/offlinemode.h"
#include "session/offlineplaylists.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/dashboard/dashboardpage_p.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "settings/playlistsettings.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/attentionbeacon.h"
#include "xui/button.h"
#include "xui/emptystate.h"
#include "xui/guidancearrow.h"
#include "xui/iconbutton.h"
#include "xui/spinner.h"
#include "xui/text.h"

namespace {

using dashboardpage_p::yesNo;

constexpr int kFabSide = 52;
constexpr int kFabIconSide = 24;
constexpr int kFabInset = 32;
constexpr int kFabRotationMs = 260;
constexpr int kLogoFadeMs = 150;
constexpr int kLogoHeight = 52;
constexpr int kErrorIconSide = 64;
constexpr int kRefreshSpinMs = 900;

// QLatin1String keeps only the pointer, so the text must outlive the returned wrapper. Callers
// hand the result straight to arg(), which copies the characters into the new string.
QLatin1String colour(const char *text)
{
    return QLatin1String(text);
}

bool isOffline()
{
    return app::OfflineMode::instance()->isActive();
}

} // namespace

// The build order matters: buildFloatingControls() parents its widgets to m_content, so
// buildContent() must run first, and the connections below need the carousel and buttons to exist.
// retranslateUi() comes last because it writes to widgets from every build step.
DashboardPage::DashboardPage(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("DashboardPage"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#DashboardPage { background: %1; }").arg(colour(theme::current()->windowBg));
    });

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    buildContent();
    page->addWidget(m_content, 1);
    buildStartupLogo();
    buildFloatingControls();

    // The page can be built without an ApiClient. It then gets no listings, and refreshPlaylists()
    // and retryAfterFailure() check the pointer again before they send anything.
    if (m_api) {
        connect(m_api, &ApiClient::playlistsListed, this, &DashboardPage::onPlaylistsListed);
        connect(m_api, &ApiClient::playlistsFailed, this, &DashboardPage::onPlaylistsFailed);
        connect(m_api, &ApiClient::playlistCreated, this, &DashboardPage::onPlaylistCreated);
        connect(m_api, &ApiClient::playlistUpdated, this, &DashboardPage::onPlaylistUpdated);
        connect(m_api, &ApiClient::playlistDeleted, this, &DashboardPage::onPlaylistDeleted);
        connect(m_api, &ApiClient::playlistDeleteFailed, this, &DashboardPage::onPlaylistDeleteFailed);
    }
    connect(m_carousel, &xui::PlaylistCarousel::deleteRequested, this, &DashboardPage::onDeleteRequested);
    connect(m_carousel, &xui::PlaylistCarousel::editRequested, this, &DashboardPage::onEditRequested);
    connect(m_carousel, &xui::PlaylistCarousel::reloadCacheRequested, this, &DashboardPage::reloadCacheRequested);
    connect(m_carousel, &xui::PlaylistCarousel::deleteCacheRequested, this, &DashboardPage::deleteCacheRequested);
    connect(m_carousel, &xui::PlaylistCarousel::deleteSettingsRequested, this,
            &DashboardPage::onDeleteSettingsRequested);
    connect(m_carousel, &xui::PlaylistCarousel::cardClicked, this, &DashboardPage::onCardClicked);
    connect(m_fab, &QPushButton::clicked, this, &DashboardPage::onAddPlaylist);
    connect(m_listRefreshButton, &QPushButton::clicked, this, &DashboardPage::refreshPlaylists);
    connect(m_emptyRefreshButton, &QPushButton::clicked, this, &DashboardPage::refreshPlaylists);
    connect(m_tryAgainButton, &QPushButton::clicked, this, &DashboardPage::retryAfterFailure);
    connect(m_continueOfflineButton, &QPushButton::clicked, this, &DashboardPage::continueOffline);

    // The header carries its colours inside its rich text, so a theme change has to rebuild the
    // string and not just a style sheet.
    theme::onAppearanceChanged(this, [this] { applyHeaderText(); });
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// ---- Widget tree -----------------------------------------------------------

void DashboardPage::buildContent()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("DashboardContent"));
    m_content->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_content, [] {
        return QStringLiteral("QWidget#DashboardContent { background: %1; }").arg(colour(theme::current()->windowBg));
    });
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(16, 0, 16, 24);
    layout->setSpacing(0);
    // All four panes sit in the same layout with equal stretch. A hidden widget takes no space in
    // a layout, so the one pane left visible fills the whole area.
    layout->addWidget(buildLoadingPane(), 1);
    layout->addWidget(buildEmptyPane(), 1);
    layout->addWidget(buildErrorPane(), 1);
    layout->addWidget(buildListPane(), 1);
    // The floating controls are placed by hand against the size of m_content, so eventFilter() has
    // to hear about its resizes.
    m_content->installEventFilter(this);
}

QWidget *DashboardPage::buildLoadingPane()
{
    m_loadingPane = new QWidget(m_content);
    m_loadingPane->setObjectName(QStringLiteral("DashboardLoadingPane"));
    auto *layout = new QVBoxLayout(m_loadingPane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_loadingSpinner = new xui::Spinner(m_loadingPane, 36);
    m_loadingSpinner->setObjectName(QStringLiteral("DashboardLoadingSpinner"));
    m_loadingSpinner->hide();
    m_loadingText = new xui::Text(QString(), xui::Text::BodyLarge, xui::Text::Secondary, m_loadingPane);
    m_loadingText->setObjectName(QStringLiteral("DashboardLoadingText"));
    m_loadingText->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(m_loadingSpinner, 0, Qt::AlignHCenter);
    layout->addWidget(m_loadingText);
    layout->addStretch();
    m_loadingPane->hide();
    return m_loadingPane;
}

QWidget *DashboardPage::buildListPane()
{
    m_listPane = new QWidget(m_content);
    m_listPane->setObjectName(QStringLiteral("DashboardListPane"));
    auto *layout = new QVBoxLayout(m_listPane);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(0);
    m_header = new QLabel(m_listPane);
    m_header->setObjectName(QStringLiteral("DashboardHeader"));
    // applyHeaderText() sends span markup for the two heading colours, which would show as literal
    // tags in plain text format.
    m_header->setTextFormat(Qt::RichText);
    m_header->setFont(typography::h2());
    m_header->setAlignment(Qt::AlignCenter);
    m_subtitle = new xui::Text(QString(), xui::Text::BodyLarge, xui::Text::Tertiary, m_listPane);
    m_subtitle->setObjectName(QStringLiteral("DashboardSubtitle"));
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_carousel = new xui::PlaylistCarousel(m_listPane);
    m_countText = new xui::Text(QString(), xui::Text::BodyLarge, xui::Text::Tertiary, m_listPane);
    m_countText->setObjectName(QStringLiteral("DashboardCount"));
    m_countText->setAlignment(Qt::AlignCenter);
    m_listRefreshButton = createRefreshButton(m_listPane, 40);
    m_listRefreshButton->setObjectName(QStringLiteral("DashboardListRefresh"));
    // The three stretches share the spare height 1:1:3, which keeps the block above the middle.
    // With 500 spare pixels, 100 go above the header, 100 between subtitle and carousel, and 300
    // below the refresh button.
    layout->addStretch(1);
    layout->addWidget(m_header, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(m_subtitle);
    layout->addStretch(1);
    layout->addWidget(m_carousel);
    layout->addSpacing(36);
    layout->addWidget(m_countText);
    layout->addSpacing(8);
    layout->addWidget(m_listRefreshButton, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    m_listPane->hide();
    return m_listPane;
}

QWidget *DashboardPage::buildEmptyPane()
{
    m_emptyPane = new QWidget(m_content);
    m_emptyPane->setObjectName(QStringLiteral("DashboardEmptyPane"));
    auto *layout = new QVBoxLayout(m_emptyPane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Built with its texts, so that the subtitle line exists for later languages.
    m_emptyState =
        new xui::EmptyState(QStringLiteral(":/icons/library.svg"), tr("No playlists yet."),
                            tr("Add your first playlist to get started."), xui::EmptyState::Large, m_emptyPane);
    m_emptyState->setObjectName(QStringLiteral("DashboardEmptyState"));
    m_emptyRefreshButton = createRefreshButton(m_emptyPane, 48);
    m_emptyRefreshButton->setObjectName(QStringLiteral("DashboardEmptyRefresh"));
    layout->addStretch();
    layout->addWidget(m_emptyState);
    layout->addSpacing(20);
    layout->addWidget(m_emptyRefreshButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_emptyPane->hide();
    return m_emptyPane;
}

QWidget *DashboardPage::buildErrorPane()
{
    m_errorPane = new QWidget(m_content);
    m_errorPane->setObjectName(QStringLiteral("DashboardErrorPane"));
    auto *layout = new QVBoxLayout(m_errorPane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_errorIcon = new QLabel(m_errorPane);
    m_errorIcon->setFixedSize(kErrorIconSide, kErrorIconSide);
    m_errorIcon->setAttribute(Qt::WA_TranslucentBackground);
    // The colour is baked into the pixmap, so the same lambda does the first drawing and every
    // redraw after an appearance change.
    const auto renderErrorIcon = [this] {
        m_errorIcon->setPixmap(icons::pixmap(QStringLiteral(":/icons/triangle-alert.svg"),
                                             theme::parseColor(theme::current()->error),
                                             QSize(kErrorIconSide, kErrorIconSide)));
    };
    renderErrorIcon();
    theme::onAppearanceChanged(m_errorIcon, renderErrorIcon);
    m_errorTitle = new xui::Text(QString(), xui::Text::H4, xui::Text::Primary, m_errorPane);
    m_errorTitle->setObjectName(QStringLiteral("DashboardErrorTitle"));
    m_errorTitle->setAlignment(Qt::AlignCenter);
    m_errorTitle->setWordWrap(true);
    m_errorTitle->setTextFormat(Qt::PlainText);
    m_errorBody = new xui::Text(QString(), xui::Text::BodyLarge, xui::Text::Muted, m_errorPane);
    m_errorBody->setObjectName(QStringLiteral("DashboardErrorBody"));
    m_errorBody->setAlignment(Qt::AlignCenter);
    m_errorBody->setWordWrap(true);
    // The body may be the account service's own sentence.
    m_errorBody->setTextFormat(Qt::PlainText);
    m_tryAgainButton = new xui::Button(QString(), xui::Button::Outline, xui::Button::Medium, m_errorPane);
    m_tryAgainButton->setObjectName(QStringLiteral("DashboardTryAgain"));
    m_continueOfflineButton = new xui::Button(QString(), xui::Button::Ghost, xui::Button::Medium, m_errorPane);
    m_continueOfflineButton->setObjectName(QStringLiteral("DashboardContinueOffline"));
    // Stays hidden until showError() finds that a retry makes sense and that saved playlists
    // exist.
    m_continueOfflineButton->hide();
    layout->addStretch(2);
    layout->addWidget(m_errorIcon, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(m_errorTitle);
    layout->addSpacing(8);
    layout->addWidget(m_errorBody);
    layout->addSpacing(24);
    layout->addWidget(m_tryAgainButton, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(m_continueOfflineButton, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    m_errorPane->hide();
    return m_errorPane;
}

// The logo is a child of the page but is not added to its layout. It therefore covers the other
// content instead of pushing it aside, and layoutStartupLogo() has to give it its size.
void DashboardPage::buildStartupLogo()
{
    m_startupLogo = new QWidget(this);
    m_startupLogo->setObjectName(QStringLiteral("DashboardStartupLogo"));
    m_startupLogo->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_startupLogo, [] {
        return QStringLiteral("QWidget#DashboardStartupLogo { background: %1; }")
            .arg(colour(theme::current()->windowBg));
    });
    auto *layout = new QVBoxLayout(m_startupLogo);
    layout->setContentsMargins(0, 0, 0, 0);
    m_startupLogoLabel = new QLabel(m_startupLogo);
    const auto renderLogo = [this] {
        m_startupLogoLabel->setPixmap(icons::svgPixmapForHeight(theme::logoPath(), kLogoHeight));
    };
    renderLogo();
    theme::onAppearanceChanged(m_startupLogoLabel, renderLogo);
    // Stretches of 2 and 3 put two fifths of the spare height above the logo, so it sits a little
    // higher than the centre.
    layout->addStretch(2);
    layout->addWidget(m_startupLogoLabel, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    m_startupLogo->hide();
}

// These widgets are children of m_content but belong to no layout. positionFloatingControls() sets
// their places and their stacking order.
void DashboardPage::buildFloatingControls()
{
    m_fab = new QPushButton(m_content);
    m_fab->setObjectName(QStringLiteral("DashboardFab"));
    m_fab->setFixedSize(kFabSide, kFabSide);
    m_fab->setCursor(Qt::PointingHandCursor);
    m_fab->setIconSize(QSize(kFabIconSide, kFabIconSide));
    // Half the side as border radius makes the button a circle: 52 / 2 gives 26 pixels.
    theme::bindStyleSheet(m_fab, [] {
        const theme::Accent accent = theme::current()->accent(theme::currentScheme());
        return QStringLiteral(
                   "QPushButton#DashboardFab {  background: %1;  border: none;  border-radius: %2px;  outline: none;}"
                   "QPushButton#DashboardFab:hover   { background: %3; }"
                   "QPushButton#DashboardFab:pressed { background: %4; }")
            .arg(colour(accent.base))
            .arg(kFabSide / 2)
            .arg(colour(accent.hover), colour(accent.pressed));
    });
    // The pixmap must be rendered before applyFabIcon() runs, since that function returns without
    // setting an icon while the pixmap is null.
    renderFabPixmap();
    // The cached plus sign holds the old theme colour, so it is rendered anew first and then set
    // at whatever angle the button has at that moment.
    theme::onAppearanceChanged(m_fab, [this] {
        renderFabPixmap();
        applyFabIcon();
    });
    applyFabIcon();
    m_fab->installEventFilter(this);
    m_fab->hide();

    m_fabRotationAnimation = new QVariantAnimation(this);
    m_fabRotationAnimation->setDuration(kFabRotationMs);
    // Each animation step stores the angle in m_fabRotation, so a change of direction midway can
    // start from the angle on screen.
    connect(m_fabRotationAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_fabRotation = value.toDouble();
        applyFabIcon();
    });

    m_beacon = new xui::AttentionBeacon(m_content);
    m_beacon->setObjectName(QStringLiteral("DashboardBeacon"));
    m_beacon->setDiameter(kFabSide);
    m_beacon->hide();
    m_arrow = new xui::GuidanceArrow(QString(), m_content);
    m_arrow->setObjectName(QStringLiteral("DashboardArrow"));
    m_arrow->hide();
}

// Icon size and corner radius both follow from the side: 40 gives a 20 pixel icon and radius 20,
// and 48 gives 24 for both. Either way the button is round.
xui::IconButton *DashboardPage::createRefreshButton(QWidget *parent, int side)
{
    auto *button = new xui::IconButton(parent);
    button->setFixedSize(side, side);
    // The lambda captures the button and side by value because it is kept for later appearance
    // changes, after this function has returned.
    const auto renderIcon = [button, side] {
        const QColor base = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
        button->setPixmapIcon(icons::pixmap(QStringLiteral(":/icons/refresh-cw.svg"), base, QSize(side / 2, side / 2)));
    };
    renderIcon();
    theme::onAppearanceChanged(button, renderIcon);
    theme::bindStyleSheet(button, [side] {
        const theme::Accent accent = theme::current()->accent(theme::currentScheme());
        return QStringLiteral("QPushButton {  background: %1;  border: none;  border-radius: %2px;}"
                              "QPushButton:hover   { background: %3; }"
                              "QPushButton:pressed { background: %4; }")
            .arg(colour(accent.subtle))
            .arg(side / 2)
            .arg(colour(accent.subtleHover), colour(accent.subtleHover));
    });
    return button;
}

// ---- Screens ---------------------------------------------------------------

void DashboardPage::showStartupLogo()
{
    // The other panes are hidden here, not just covered, so nothing shows through while the logo
    // fades out.
    m_listPane->hide();
    m_emptyPane->hide();
    m_errorPane->hide();
    m_loadingSpinner->stop();
    m_loadingPane->hide();
    m_fab->hide();
    layoutStartupLogo();
    // hideStartupLogo() destroys the effect and clears the pointer, so each new showing may have
    // to create one. setGraphicsEffect() makes the widget its owner.
    if (!m_startupLogoEffect) {
        m_startupLogoEffect = new QGraphicsOpacityEffect(m_startupLogo);
        m_startupLogo->setGraphicsEffect(m_startupLogoEffect);
    }
    // An effect left over from an earlier fade could still be partly transparent, so the opacity
    // is put back to full.
    m_startupLogoEffect->setOpacity(1.0);
    m_startupLogo->show();
    m_startupLogo->raise();
}

// Both routes end with the loading pane shown and startupLogoFadedOut emitted. If the logo is not
// visible this happens before the function returns, otherwise after the fade has finished, so
// callers must cope with either timing.
void DashboardPage::fadeOutStartupLogo()
{
    if (!m_startupLogo->isVisible()) {
        showLoading();
        emit startupLogoFadedOut();
        return;
    }
    if (!m_startupLogoEffect) {
        m_startupLogoEffect = new QGraphicsOpacityEffect(m_startupLogo);
        m_startupLogo->setGraphicsEffect(m_startupLogoEffect);
    }
    auto *fade = new QPropertyAnimation(m_startupLogoEffect, "opacity", this);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(kLogoFadeMs);
    fade->setEasingCurve(QEasingCurve::Linear);
    // The logo is removed before the loading pane appears. showLoading() calls hideStartupLogo()
    // as well, but by then the logo is no longer visible and the second call leaves the effect
    // alone.
    connect(fade, &QAbstractAnimation::finished, this, [this] {
        hideStartupLogo();
        showLoading();
        emit startupLogoFadedOut();
    });
    xui::startAnimation(fade, QAbstractAnimation::DeleteWhenStopped);
}

void DashboardPage::showBackendUnreachable()
{
    qCWarning(logger::lcPlaylists).noquote() << QStringLiteral("backend unreachable showing error screen");
    // Value 0 marks the unreachable screen. retranslateError() uses it to pick the texts, and
    // retryAfterFailure() answers it by starting a failover.
    m_backendScreen = 0;
    showError(tr("Couldn't reach the server"), tr("Check your connection and try again."), true);
    // This has to follow showError(), which clears the flag. Set earlier, it would be lost and a
    // language switch would use the texts of the last failed listing.
    m_backendScreenShown = true;
}

void DashboardPage::showBackendMaintenance()
{
    qCWarning(logger::lcPlaylists).noquote() << QStringLiteral("backend maintenance showing error screen");
    // Value 1 marks maintenance. A retry from this screen then asks the same server again instead
    // of starting a failover.
    m_backendScreen = 1;
    showError(tr("Under maintenance"), tr("The service is briefly down for maintenance. Please try again shortly."),
              true);
    m_backendScreenShown = true;
}

// Gives id and name pairs in the order of m_playlists, so the result is empty until a listing or
// the offline copy has been loaded.
QList<QPair<int, QString>> DashboardPage::navEntries() const
{
    QList<QPair<int, QString>> entries;
    entries.reserve(m_playlists.size());
    for (const ApiClient::Playlist &playlist : m_playlists)
        entries.append({playlist.id, playlist.name});
    return entries;
}

// Only switches the panes and emits nothing. startLoading() is the variant that also announces the
// start through loadingStarted.
void DashboardPage::showLoading()
{
    hideStartupLogo();
    hideFirstRunHint();
    m_fab->hide();
    m_listPane->hide();
    m_emptyPane->hide();
    m_errorPane->hide();
    m_loadingText->setText(tr("Loading playlists…"));
    m_loadingSpinner->show();
    m_loadingSpinner->start();
    m_loadingPane->show();
}

void DashboardPage::startLoading()
{
    showLoading();
    emit loadingStarted();
}

void DashboardPage::showList()
{
    hideStartupLogo();
    hideFirstRunHint();
    m_loadingSpinner->stop();
    m_loadingPane->hide();
    m_emptyPane->hide();
    m_errorPane->hide();
    m_listPane->show();
    // Activating the layout applies pending geometry changes at once instead of at the next event
    // loop pass. showPendingPlaylists() may scroll the carousel right after this function returns.
    if (m_listPane->layout())
        m_listPane->layout()->activate();
    m_carousel->updateGeometry();
    m_fab->show();
    positionFloatingControls();
    applyOfflineAppearance();
    // The flag limits firstPlaylistsShown to a single emission in the life of the page, however
    // often the list is shown again.
    if (!m_firstShownEmitted) {
        m_firstShownEmitted = true;
        emit firstPlaylistsShown();
    }
}

// Unlike the other screens this one does not call hideFirstRunHint(), because it is the place
// where the beacon and arrow are shown. They point at the add button, so they are left out in
// offline mode.
void DashboardPage::showEmpty()
{
    hideStartupLogo();
    m_listPane->hide();
    m_loadingSpinner->stop();
    m_loadingPane->hide();
    m_errorPane->hide();
    applyEmptyStateText();
    m_emptyPane->show();
    m_fab->show();
    if (!isOffline()) {
        m_beacon->show();
        m_beacon->start();
        m_arrow->show();
    }
    // Must come after the show() calls, since hidden controls are skipped when positions are
    // worked out.
    positionFloatingControls();
    emit playlistListEmptyDetected();
}

// An unreadable offline copy gets its own wording, so that the user doesn't take it for an account
// without playlists. Online, the flag has no effect even if an earlier offline attempt set it.
void DashboardPage::applyEmptyStateText()
{
    if (isOffline() && m_offlineListUnreadable) {
        m_emptyState->setTitle(tr("Your saved playlists could not be read."));
        m_emptyState->setSubtitle(tr("Connect to the internet once to download them again."));
        return;
    }
    m_emptyState->setTitle(tr("No playlists yet."));
    m_emptyState->setSubtitle(tr("Add your first playlist to get started."));
}

void DashboardPage::showError(const QString &title, const QString &body, bool retry)
{
    hideStartupLogo();
    hideFirstRunHint();
    m_fab->hide();
    m_listPane->hide();
    m_loadingSpinner->stop();
    m_loadingPane->hide();
    m_emptyPane->hide();
    m_errorTitle->setText(title);
    m_errorBody->setText(body);
    m_tryAgainButton->setVisible(retry);
    // Continuing offline is offered only when there is something saved to show and the failure is
    // one that a retry might cure.
    m_continueOfflineButton->setVisible(retry && app::hasOfflinePlaylists());
    // Every error starts as an ordinary one. The backend screens set the flag again after this
    // function has returned.
    m_backendScreenShown = false;
    m_errorPane->show();
}

void DashboardPage::hideStartupLogo()
{
    if (m_startupLogo->isVisible()) {
        // Removing the effect deletes it.
        m_startupLogo->setGraphicsEffect(nullptr);
        // Qt has just deleted the effect, so the pointer is cleared to keep showStartupLogo() and
        // fadeOutStartupLogo() from using a dead object.
        m_startupLogoEffect = nullptr;
        m_startupLogo->hide();
    }
    if (m_listPane->isVisible() && m_listPane->layout())
        m_listPane->layout()->activate();
}

// Covers the whole page from its top left corner. As no layout manages the logo, this is called on
// showing and on every resize.
void DashboardPage::layoutStartupLogo()
{
    m_startupLogo->setGeometry(0, 0, width(), height());
}

void DashboardPage::hideFirstRunHint()
{
    m_beacon->stop();
    m_beacon->hide();
    m_arrow->hide();
}

void DashboardPage::positionFloatingControls()
{
    // isHidden() reports only an explicit hide, not a hidden parent. Positions are therefore also
    // worked out while another page is in front.
    if (m_fab->isHidden())
        return;
    // Keeps the button 32 pixels from the right and bottom edges. In content of 1000 by 700 it
    // lands at x = 1000 - 52 - 32 = 916 and y = 700 - 52 - 32 = 616.
    m_fab->move(m_content->width() - m_fab->width() - kFabInset, m_content->height() - m_fab->height() - kFabInset);
    const QPoint centre = m_fab->geometry().center();
    if (!m_beacon->isHidden()) {
        m_beacon->move(centre - QPoint(m_beacon->width() / 2, m_beacon->height() / 2));
        m_beacon->raise();
    }
    // The arrow is resized first because its width depends on the translated text. With the button
    // at 916, the centre x is 941, so an arrow 120 wide starts at 941 - 120 - 52 = 769 and ends 27
    // pixels left of the button. The lower bounds of 16 and 0 keep it inside narrow or low
    // content.
    if (!m_arrow->isHidden()) {
        m_arrow->adjustSize();
        m_arrow->move(std::max(16, centre.x() - m_arrow->width() - 52),
                      std::max(0, m_fab->y() - m_arrow->height() + 28));
        m_arrow->raise();
    }
    // Raised last so that the button stays above the beacon and arrow where they overlap.
    m_fab->raise();
}

void DashboardPage::renderFabPixmap()
{
    m_fabPixmap = icons::pixmap(QStringLiteral(":/icons/plus.svg"), theme::parseColor(theme::current()->textOnAccent),
                                QSize(kFabIconSide, kFabIconSide));
}

// Draws the cached plus sign at the current angle. Each call starts from the unrotated
// m_fabPixmap, so repeated steps don't add up resampling blur.
void DashboardPage::applyFabIcon()
{
    if (m_fabPixmap.isNull())
        return;
    // At rest the cached pixmap is used as it is, which keeps the strokes sharp and skips the
    // painting.
    if (std::abs(m_fabRotation) <= 1e-12) {
        m_fab->setIcon(QIcon(m_fabPixmap));
        return;
    }
    QPixmap turned(m_fabPixmap.size());
    // The pixel ratio has to match the source before painting starts, because the painter then
    // works in logical units. A 48 pixel pixmap at ratio 2 is drawn as 24 by 24, with its centre
    // at 12, 12.
    turned.setDevicePixelRatio(m_fabPixmap.devicePixelRatio());
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QSizeF logical = QSizeF(m_fabPixmap.size()) / m_fabPixmap.devicePixelRatio();
    const QPointF centre(logical.width() / 2, logical.height() / 2);
    // QPainter rotates about the origin. Moving the origin to the centre and back afterwards turns
    // the icon in place instead of around its top left corner.
    painter.translate(centre);
    painter.rotate(m_fabRotation);
    painter.translate(-centre);
    painter.drawPixmap(QPointF(0, 0), m_fabPixmap);
    // Painting must be finished before the pixmap is copied into the icon.
    painter.end();
    m_fab->setIcon(QIcon(turned));
}

void DashboardPage::animateFabRotation(double target)
{
    // qFuzzyCompare() is unreliable when one side is zero, and zero is the resting angle, so both
    // sides are shifted by one. A running animation is not skipped even at a matching angle, since
    // it may be heading elsewhere.
    if (qFuzzyCompare(1.0 + m_fabRotation, 1.0 + target)
        && m_fabRotationAnimation->state() != QAbstractAnimation::Running)
        return;
    m_fabRotationAnimation->stop();
    // Starting from the current angle avoids a jump when the pointer leaves early. Leaving at 40
    // degrees turns back from 40 to 0.
    m_fabRotationAnimation->setStartValue(m_fabRotation);
    m_fabRotationAnimation->setEndValue(target);
    // OutBack runs slightly past the target before it settles, which is used for opening. The way
    // back eases out without overshoot.
    m_fabRotationAnimation->setEasingCurve(target > m_fabRotation ? QEasingCurve::OutBack : QEasingCurve::OutCubic);
    xui::startAnimation(m_fabRotationAnimation);
}

void DashboardPage::setRefreshing(bool on)
{
    // Both refresh buttons are switched together, because the reply may lead to a different pane
    // from the one where the refresh was pressed.
    for (xui::IconButton *button : {m_listRefreshButton, m_emptyRefreshButton}) {
        if (on)
            button->startSpin(kRefreshSpinMs);
        else
            button->stopSpin();
    }
    m_carousel->setEnabled(!on);
}

void DashboardPage::updateCountText(int count)
{
    if (!m_countText)
        return;
    // One playlist has a sentence of its own, which English needs; every other
    // count takes the language's plural forms.
    m_countText->setText(count == 1 ? tr("You have 1 playlist in total.")
                                    : tr("You have %n playlists in total.", nullptr, count));
}

void DashboardPage::applyHeaderText()
{
    const theme::Theme *t = theme::current();
    // One sentence, so each language can put the accented word where its grammar wants it.
    const QString heading =
        tr("Your <span style='color:%1;'>Playlists</span>").arg(colour(t->accent(theme::currentScheme()).base));
    // The two-argument form of arg() fills both places in one pass, so a percent sign inside the
    // translated heading can't be taken for a placeholder.
    m_header->setText(QStringLiteral("<span style='color:%1;'>%2</span>").arg(colour(t->textPrimary), heading));
}

void DashboardPage::retranslateUi()
{
    applyHeaderText();
    // This is the online wording. In offline mode applyOfflineAppearance() replaces it further
    // down, so that call has to stay after this line.
    m_subtitle->setText(tr("Manage and switch between your saved sources."));
    applyEmptyStateText();
    m_tryAgainButton->setText(tr("Try again"));
    m_continueOfflineButton->setText(tr("Continue offline"));
    m_fab->setToolTip(tr("New playlist"));
    m_arrow->setText(tr("Add playlist"));
    m_listRefreshButton->setToolTip(tr("Refresh"));
    m_emptyRefreshButton->setToolTip(tr("Refresh"));
    // Hidden panes are worded too: the page may be switched while another page shows.
    if (!m_loadingPane->isHidden())
        m_loadingText->setText(tr("Loading playlists…"));
    if (!m_listPane->isHidden())
        updateCountText(int(m_playlists.size()));
    if (isOffline())
        applyOfflineAppearance();
    retranslateError();
}

void DashboardPage::retranslateError()
{
    if (m_errorPane->isHidden())
        return;
    // A backend screen takes precedence over the stored listing failure, which may be older or may
    // never have been set.
    if (m_backendScreenShown) {
        if (m_backendScreen == 1) {
            m_errorTitle->setText(tr("Under maintenance"));
            m_errorBody->setText(tr("The service is briefly down for maintenance. Please try again shortly."));
        } else {
            m_errorTitle->setText(tr("Couldn't reach the server"));
            m_errorBody->setText(tr("Check your connection and try again."));
        }
        return;
    }
    // The cases must stay in step with onPlaylistsFailed(), or a language switch would change the
    // meaning of the message and not just its language. The default case asks for the message
    // again from the stored error instead of keeping the old string.
    switch (m_lastFailureKind) {
    case 0:
        m_errorTitle->setText(tr("Couldn't reach the server"));
        m_errorBody->setText(tr("Check your connection and try again."));
        break;
    case 1:
        m_errorTitle->setText(tr("Something went wrong on the server"));
        m_errorBody->setText(tr("Please try again in a moment."));
        break;
    case 3:
        m_errorTitle->setText(tr("Under maintenance"));
        m_errorBody->setText(tr("The service is briefly down for maintenance. Please try again shortly."));
        break;
    default:
        m_errorTitle->setText(tr("Couldn't load your playlists"));
        m_errorBody->setText(ApiClient::errorMessage(m_lastFailure));
        break;
    }
    m_tryAgainButton->setVisible(m_lastFailureRetryable);
}

void DashboardPage::applyOfflineAppearance()
{
    const bool offline = isOffline();
    // The hint invites the user to add a playlist, which is not offered offline.
    if (offline)
        hideFirstRunHint();
    m_fab->setVisible(!offline && (m_listPane->isVisible() || m_emptyPane->isVisible()));
    // Refreshing is disabled offline from both panes, and enabled again when this runs after
    // offline mode has ended.
    m_listRefreshButton->setEnabled(!offline);
    m_emptyRefreshButton->setEnabled(!offline);
    if (offline) {
        m_subtitle->setText(tr("Offline mode. Showing your saved playlists from cache."));
        m_subtitle->setTone(xui::Text::Warning);
    } else {
        m_subtitle->setText(tr("Manage and switch between your saved sources."));
        m_subtitle->setTone(xui::Text::Tertiary);
    }
    positionFloatingControls();
}

// ---- Listing ---------------------------------------------------------------

void DashboardPage::onPlaylistsListed(QList<ApiClient::Playlist> playlists)
{
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("loaded count=%1").arg(playlists.size());
    // The list is saved before resolveApiSupport() runs, so the offline copy holds the values as
    // received. continueOffline() applies the local settings again after loading it.
    app::saveOfflinePlaylists(playlists);
    // An answered listing proves that the server can be reached, so it ends offline mode without
    // any action by the user.
    if (isOffline()) {
        app::OfflineMode::instance()->setActive(false);
        qCInfo(logger::lcApp).noquote() << QStringLiteral("offline mode exited");
        applyOfflineAppearance();
    }
    m_playlists = playlists;
    resolveApiSupport();
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("resolved api_support count=%1").arg(m_playlists.size());
    m_pendingPlaylists = m_playlists;
    m_showPending = true;
    showPendingPlaylists();
}

void DashboardPage::resolveApiSupport()
{
    // The loop takes references because it changes the entries in place. It must run before
    // m_playlists is copied to m_pendingPlaylists, or the cards would show unresolved values.
    for (ApiClient::Playlist &playlist : m_playlists)
        playlist.api_support = settings::apiSupport(playlist.public_id, playlist.api_support);
}

void DashboardPage::showPendingPlaylists()
{
    if (!m_showPending)
        return;
    // Clearing the flag first makes each listing count once, so a repeated call does nothing until
    // new data arrives.
    m_showPending = false;
    setRefreshing(false);
    if (m_pendingPlaylists.isEmpty()) {
        qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("playlist list empty");
        showEmpty();
        return;
    }
    // The carousel gets its cards before showList() activates the layout, so the geometry is
    // computed for the new content.
    m_carousel->setPlaylists(m_pendingPlaylists);
    updateCountText(int(m_pendingPlaylists.size()));
    showList();
    // A one-time request, carried out only after the list is visible and laid out. An empty
    // listing returns earlier and leaves the request standing for the next list with entries.
    if (m_scrollToEndOnShow) {
        m_scrollToEndOnShow = false;
        m_carousel->scrollToEnd();
    }
}

// The current pane stays up while the request runs, with only the spinning buttons showing
// progress. Either reply handler stops them through setRefreshing(false).
void DashboardPage::refreshPlaylists()
{
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("refreshing playlist list");
    for (xui::IconButton *button : {m_listRefreshButton, m_emptyRefreshButton})
        button->startSpin(kRefreshSpinMs);
    if (m_api)
        m_api->listPlaylists();
}

void DashboardPage::onPlaylistsFailed(ApiClient::Error err)
{
    // Drops a list still waiting to be shown, so that it can't replace the error screen later.
    m_showPending = false;
    setRefreshing(false);
    const int kind = int(err.kind);
    // Kinds 0, 1 and 3 offer the retry button. Any other kind, such as 2, shows the message
    // belonging to the error and no retry.
    const bool retryable = kind == 0 || kind == 1 || kind == 3;
    qCWarning(logger::lcPlaylists).noquote() << QStringLiteral("load failed retryable=%1 http=%2 xBackend=%3")
                                                    .arg(yesNo(retryable))
                                                    .arg(err.httpStatus)
                                                    .arg(yesNo(err.fromBackend));
    // The failure is kept so that retranslateError() can word the screen again later without a new
    // request.
    m_lastFailureKind = kind;
    m_lastFailure = err;
    m_lastFailureRetryable = retryable;
    switch (kind) {
    case 0: showError(tr("Couldn't reach the server"), tr("Check your connection and try again."), true); break;
    case 1: showError(tr("Something went wrong on the server"), tr("Please try again in a moment."), true); break;
    case 3:
        showBackendMaintenance();
        // The listing failed: a language switch re-renders it as the failure it was.
        m_backendScreenShown = false;
        break;
    default: showError(tr("Couldn't load your playlists"), ApiClient::errorMessage(err), false); break;
    }
}

void DashboardPage::retryAfterFailure()
{
    // The loading pane replaces the error at once, and the answer to the requests below decides
    // which pane follows.
    startLoading();
    if (!m_api)
        return;
    if (m_backendScreen == 1) {
        qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("retry maintenance same server");
        m_api->fetchMe();
        m_api->listPlaylists();
        return;
    }
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("retry running failover");
    // The handler must disconnect itself after one call, but its handle exists only once connect()
    // has returned. The shared pointer lets the lambda read the handle filled in afterwards.
    // Without the disconnect, every retry would add another handler and the requests would
    // multiply.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_api, &ApiClient::failoverReady, this, [this, connection](bool ok) {
        disconnect(*connection);
        onFailoverFinished(ok);
    });
    // Started only after the connection is made, so that even an immediate failoverReady is not
    // missed.
    m_api->startFailover();
}

void DashboardPage::onFailoverFinished(bool ok)
{
    // The outcome is only logged and both requests follow either way. m_api needs no check here,
    // because retryAfterFailure() has already returned if it is null.
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("failover complete ok=%1").arg(yesNo(ok));
    // Without another server the current one is asked again: after an outage it
    // is the one that comes back, and an answer is the only way off the error
    // screen short of a restart. Its failure brings the error screen back.
    m_api->fetchMe();
    m_api->listPlaylists();
}

void DashboardPage::continueOffline()
{
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("offline mode cached playlists");
    // Offline mode is switched on first, because the empty text, the hint and the look of the list
    // all depend on isOffline().
    app::OfflineMode::instance()->setActive(true);
    // The load also reports through the pointer whether the saved list was unreadable, which
    // applyEmptyStateText() uses to choose its message.
    m_playlists = app::loadOfflinePlaylists(&m_offlineListUnreadable);
    resolveApiSupport();
    // A saved list takes the same route as a server listing, and showList() applies the offline
    // look on the way.
    if (!m_playlists.isEmpty()) {
        m_pendingPlaylists = m_playlists;
        m_showPending = true;
        showPendingPlaylists();
        return;
    }
    showEmpty();
    // showEmpty() shows the add button in either mode, so the offline look has to be applied
    // afterwards to hide it again.
    applyOfflineAppearance();
}

// Returns a copy, so changing the result does not touch m_playlists. An unknown id gives an empty
// optional, which callers must check.
std::optional<ApiClient::Playlist> DashboardPage::findPlaylist(int playlistId) const
{
    for (const ApiClient::Playlist &playlist : m_playlists) {
        if (playlist.id == playlistId)
            return playlist;
    }
    return std::nullopt;
}

// ---- Events ----------------------------------------------------------------

bool DashboardPage::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only observes: every event is passed on to the base class, so resizing and hover
    // styling work as usual.
    if (watched == m_content && event->type() == QEvent::Resize) {
        positionFloatingControls();
        layoutStartupLogo();
    } else if (watched == m_fab) {
        // Hovering turns the plus sign by a quarter turn and leaving turns it back. While
        // m_fabHeldOpen is set, leaving is ignored and the icon keeps its angle.
        if (event->type() == QEvent::Enter)
            animateFabRotation(90);
        else if (event->type() == QEvent::Leave && !m_fabHeldOpen)
            animateFabRotation(0);
    }
    return QWidget::eventFilter(watched, event);
}

void DashboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutStartupLogo();
}

void DashboardPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutStartupLogo();
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. The labels are refreshed only when the application itself shows the page.
    if (!event->spontaneous())
        m_carousel->refreshSyncedLabels();
}
