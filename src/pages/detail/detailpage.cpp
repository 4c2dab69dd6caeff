/*
 * Builds a detail page that has two faces, a full page with header, information panel and player
 * column, and a compact header used as a pill, and keeps the player, trailer button and texts in
 * step with size, theme and language. A stack switches between loading, error and content;
 * showContent reveals the content once it is laid out and fades it in. The player is sized by hand
 * from the space left in its column, triggered by resize events caught in the event filter.
 * Closing, minimizing and restoring are only announced through signals, and the owner of the page
 * carries them out. Requests to leave the full page for another window go through m_playerMoves,
 * which may be null.
 */
#include "pages/detail/detailpage.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "session/playlistsession.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/detail/detailcontentpanel.h"
#include "pages/detail/detailnowplayingpanel.h"
#include "pages/detail/scenecountmenu.h"
#include "pages/detail/streamprobedialog.h"
#include "pages/detail/trailerwindow.h"
#include "player/engine/sleeptimer.h"
#include "player/ui/pagecontrols/playbackbadgerow.h"
#include "player/ui/pagecontrols/sleeptimermenu.h"
#include "settings/keys.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/favoritebutton.h"
#include "xui/gradientdivider.h"
#include "xui/iconbutton.h"
#include "xui/messagedialog.h"
#include "xui/nowplayingindicator.h"
#include "xui/progressbar.h"
#include "xui/text.h"
#include "xui/toast.h"

namespace xui {

namespace {

constexpr int kPageRadius = 16;
constexpr int kMinPlayerHeight = 180;
// Serves twice: as the least width of the player's column and as the least width from which the
// 16:9 player size is computed.
constexpr int kReferenceWidth = 320;
constexpr int kContentFadeMs = 200;
constexpr int kToastMs = 3000;

// Looks the colour up at each call. makeIconButton hands over the function itself, not a colour,
// so the button is not tied to the theme in force when it was built.
QColor tertiaryText()
{
    return theme::parseColor(theme::current()->textTertiary);
}

QColor accentBase()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

IconButton *makeIconButton(QWidget *parent, int variant, int size, const char *icon, int iconSize)
{
    auto *button = new IconButton(parent);
    button->setChromeVariant(variant);
    button->setButtonSize(size);
    button->setSvgIcon(QLatin1String(icon), iconSize, &tertiaryText);
    return button;
}

} // namespace

DetailPage::DetailPage(QWidget *parent)
    : QWidget(parent)
{
    buildChrome();
}

DetailPage::~DetailPage() = default;

void DetailPage::setSession(app::PlaylistSession *session)
{
    m_playlistSession = session;
}

// The order matters. The build functions add their widgets to the page's layout, so it has to
// exist first, and retranslate uses the buttons, labels and panels without null checks, so it can
// only run once all of them are built.
void DetailPage::buildChrome()
{
    setObjectName(QStringLiteral("DetailPage"));
    setFocusPolicy(Qt::StrongFocus);
    applyPageStyle();
    theme::onAppearanceChanged(this, [this] { applyPageStyle(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(0);

    buildHeader();
    buildCompactHeader();
    buildPageStack();

    connect(player::SleepTimer::instance(), &player::SleepTimer::changed, this, [this] { refreshSleepButton(); });
    connect(player::SleepTimer::instance(), &player::SleepTimer::fired, this, [this] { onSleepTimerFired(); });
    refreshSleepButton();

    m_pageStack->addWidget(m_contentPage);
    m_pageStack->setCurrentWidget(m_loadingPage);
    layout->addWidget(m_pageStack);
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void DetailPage::buildHeader()
{
    m_headerBar = new QWidget(this);
    auto *row = new QHBoxLayout(m_headerBar);
    row->setContentsMargins(0, 0, 0, 8);
    row->setSpacing(4);

    m_backButton = makeIconButton(m_headerBar, IconButton::Ghost, 36, ":/icons/chevron-left.svg", 22);
    m_backButton->setToolTip(tr("Back"));
    connect(m_backButton, &QPushButton::clicked, this, [this] { requestClose(); });
    row->addWidget(m_backButton, 0, Qt::AlignVCenter);
    row->addStretch(1);

    m_minimizeSlot = new QWidget(m_headerBar);
    m_minimizeSlot->setFixedWidth(36);
    m_minimizeSlot->setFixedHeight(0);
    m_minimizeSlot->hide();
    m_minimizeButton = makeIconButton(m_minimizeSlot, IconButton::Ghost, 36, ":/icons/chevron-down.svg", 26);
    m_minimizeButton->move(0, 0);
    connect(m_minimizeButton, &QPushButton::clicked, this, [this] { emit minimizeRequested(); });
    row->addWidget(m_minimizeSlot, 0, Qt::AlignTop);

    m_closeButton = makeIconButton(m_headerBar, IconButton::Ghost, 36, ":/icons/x.svg", 22);
    // Goes through requestClose like the back button, so an active stream can still be kept by the
    // user's answer.
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        qCDebug(logger::lcUi).noquote() << QStringLiteral("detail close requested");
        requestClose();
    });
    row->addWidget(m_closeButton, 0, Qt::AlignVCenter);

    static_cast<QVBoxLayout *>(layout())->addWidget(m_headerBar);
}

// Builds the pill's face. Its mouse events arrive in this page's event filter, which passes
// presses, moves and releases to handlePillMouse; the two buttons receive their own clicks.
void DetailPage::buildCompactHeader()
{
    m_compactHeader = new QWidget(this);
    m_compactHeader->setObjectName(QStringLiteral("DetailCompactHeader"));
    m_compactHeader->setAttribute(Qt::WA_StyledBackground, true);
    m_compactHeader->setFixedHeight(64);
    m_compactHeader->setCursor(Qt::PointingHandCursor);
    m_compactHeader->installEventFilter(this);
    theme::bindStyleSheet(m_compactHeader, [] {
        const theme::Theme *t = theme::current();
        const QColor bg = theme::parseColor(t->windowBg);
        return QStringLiteral("QWidget#DetailCompactHeader { background: rgba(%1, %2, %3, 0.94);"
                              " border: 2px solid %4; border-radius: %5px; }")
            .arg(bg.red())
            .arg(bg.green())
            .arg(bg.blue())
            .arg(QLatin1String(t->accent(theme::currentScheme()).base))
            .arg(kPageRadius);
    });
    auto *row = new QHBoxLayout(m_compactHeader);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);

    m_coverThumb = new QLabel(m_compactHeader);
    // Lets presses on the cover fall through to the header, where the event filter sees them. The
    // texts and the progress bar below do the same, so the pill can be grabbed anywhere but on its
    // buttons.
    m_coverThumb->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_coverThumb->setFixedSize(38, 52);
    row->addWidget(m_coverThumb, 0, Qt::AlignVCenter);
    m_pillIndicator = new NowPlayingIndicator(m_coverThumb);
    m_pillIndicator->setColor(theme::parseColor(theme::current()->mediaText));
    // The indicator is the context of this subscription, so the callback ends with the indicator
    // it recolours.
    theme::onAppearanceChanged(m_pillIndicator,
                               [this] { m_pillIndicator->setColor(theme::parseColor(theme::current()->mediaText)); });
    m_pillIndicator->resize(m_pillIndicator->sizeHint());
    // Places the indicator 4 px inside the lower right corner of the 38x52 cover: one that is 14
    // px wide starts at x 20. It has no layout, hence the explicit resize before its size is read.
    m_pillIndicator->move(38 - 4 - m_pillIndicator->width(), 52 - 4 - m_pillIndicator->height());
    m_pillIndicator->hide();

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    texts->addStretch(1);
    m_compactTitle = new Text(QString(), Text::BodyStrong, Text::Primary, m_compactHeader);
    m_compactTitle->setTextFormat(Qt::PlainText);
    m_compactSubtitle = new Text(QString(), Text::Caption, Text::Tertiary, m_compactHeader);
    m_compactProgress = new ProgressBar(m_compactHeader);
    m_compactProgress->setIndeterminate(false);
    m_compactProgress->setThickness(3);
    for (QWidget *w : {static_cast<QWidget *>(m_compactTitle), static_cast<QWidget *>(m_compactSubtitle),
                       static_cast<QWidget *>(m_compactProgress)}) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        texts->addWidget(w);
    }
    texts->addStretch(1);
    row->addLayout(texts, 1);

    // Set up here with a one-second interval but not started; nothing ticks until the timer is
    // started elsewhere.
    m_pillRefreshTimer = new QTimer(this);
    m_pillRefreshTimer->setObjectName(QLatin1String(kPillRefreshTimerName));
    m_pillRefreshTimer->setInterval(1000);
    connect(m_pillRefreshTimer, &QTimer::timeout, this, [this] { refreshPill(); });

    auto *restore = makeIconButton(m_compactHeader, IconButton::Plain, 32, ":/icons/maximize.svg", 16);
    restore->setObjectName(QStringLiteral("DetailPillRestore"));
    restore->setToolTip(tr("Restore"));
    connect(restore, &QPushButton::clicked, this, [this] { emit restoreRequested(); });
    row->addWidget(restore, 0, Qt::AlignVCenter);
    auto *close = makeIconButton(m_compactHeader, IconButton::Plain, 32, ":/icons/x.svg", 16);
    close->setObjectName(QStringLiteral("DetailPillClose"));
    close->setToolTip(tr("Close"));
    // Emits the signal directly, without the question that requestClose may ask for a playing
    // stream.
    connect(close, &QPushButton::clicked, this, [this] { emit backRequested(); });
    row->addWidget(close, 0, Qt::AlignVCenter);

    m_compactHeader->hide();
    static_cast<QVBoxLayout *>(layout())->addWidget(m_compactHeader);
}

// Creates the three pages of the stack but adds only loading and error; buildChrome adds the
// content page once this has returned. The player's column is built before the action buttons,
// because those go into the column's layout.
void DetailPage::buildPageStack()
{
    m_pageStack = new QStackedWidget(this);
    m_pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_loadingPage = new QWidget(m_pageStack);
    auto *loading = new QVBoxLayout(m_loadingPage);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->addStretch(0);
    auto *bar = new ProgressBar(m_loadingPage);
    bar->setFixedWidth(240);
    loading->addWidget(bar, 0, Qt::AlignHCenter);
    loading->addSpacing(16);
    m_loadingText = new Text(QString(), Text::Body, Text::Tertiary, m_loadingPage);
    m_loadingText->setAlignment(Qt::AlignHCenter);
    loading->addWidget(m_loadingText);
    loading->addStretch(0);
    m_pageStack->addWidget(m_loadingPage);

    m_errorPage = new QWidget(m_pageStack);
    auto *error = new QVBoxLayout(m_errorPage);
    error->setContentsMargins(0, 16, 0, 16);
    error->addStretch(0);
    m_errorText = new Text(QString(), Text::BodyLarge, Text::Error, m_errorPage);
    m_errorText->setObjectName(QStringLiteral("DetailErrorText"));
    // Failure texts can carry provider words; they never render as markup.
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setAlignment(Qt::AlignCenter);
    m_errorText->setWordWrap(true);
    // No retry here: the way out of a failed request is opening the item again.
    error->addWidget(m_errorText);
    error->addStretch(0);
    m_pageStack->addWidget(m_errorPage);

    m_contentPage = new QWidget(m_pageStack);
    auto *content = new QHBoxLayout(m_contentPage);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(20);
    m_contentPanel = new DetailContentPanel(m_contentPage);
    // The trailer button sits on the panel's corner: it follows the panel, which
    // can be laid out after the player's column (a page restored from its pill).
    m_contentPanel->installEventFilter(this);
    content->addWidget(m_contentPanel, 1);
    connect(m_contentPanel, &DetailContentPanel::playEpisodeRequested, this,
            [this](const xtreamcodes::Episode &episode) { playEpisode(episode, false); });
    // The panel can report a trailer before buildActionButtons has created the button, hence the
    // null check. The button is placed at once and again on the next turn of the event loop, when
    // the layout has settled and the panel's geometry is final.
    connect(m_contentPanel, &DetailContentPanel::trailerChanged, this, [this](const QString &url) {
        m_trailerUrl = url.trimmed();
        if (m_trailerButton)
            m_trailerButton->setVisible(!m_trailerUrl.isEmpty());
        positionTrailerButton();
        QTimer::singleShot(0, this, [this] { positionTrailerButton(); });
    });

    buildPlayerHost();
    content->addWidget(m_playerHost, 1);
    buildActionButtons();
}

// Stacks player, now-playing strip, badges and divider from top to bottom. The stretch after the
// strip takes the spare height, so the badges and buttons stay at the bottom of the column.
void DetailPage::buildPlayerHost()
{
    m_playerHost = new QWidget(m_contentPage);
    m_playerHost->setObjectName(QStringLiteral("DetailPlayerHost"));
    m_playerHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_playerHost->setMinimumWidth(kReferenceWidth);
    // Resizing this column is what makes the event filter compute the player's size again.
    m_playerHost->installEventFilter(this);
    auto *column = new QVBoxLayout(m_playerHost);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_player = new player::Player(player::Player::detailPageConfig(), m_playerHost);
    // The column must not stretch the player: updatePlayerHostGeometry gives it a fixed size that
    // keeps the picture's proportions.
    m_player->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addWidget(m_player, 0, Qt::AlignHCenter | Qt::AlignTop);
    connect(m_player, &player::Player::fullscreenToggleRequested, this, [this] { toggleFullscreen(); });
    connect(m_player, &player::Player::pipRequested, this, [this] {
        if (m_playerMoves)
            m_playerMoves->onPipRequested(m_player);
    });
    connect(m_player, &player::Player::playRequested, this, [this] { onPlayRequested(); });
    connect(m_player, &player::Player::restartRequested, this, [this] { onRestartRequested(); });
    connect(m_player, &player::Player::resumeDeclined, this, [this] { forgetProgress(); });
    connect(m_player, &player::Player::userSeeked, this, [this](double seconds) { onUserSeeked(seconds); });
    connect(m_player, &player::Player::episodeSelected, this, [this](int id) { onEpisodeSelected(id); });
    connect(m_player, &player::Player::playbackStateChanged, this,
            [this](player::Player::PlaybackState state) { onPlaybackStateChanged(state); });

    // While it runs, progress is saved every 5 seconds, which limits how much of the position is
    // lost if the page never gets to save at the end.
    m_progressSaveTimer = new QTimer(this);
    m_progressSaveTimer->setObjectName(QLatin1String(kProgressSaveTimerName));
    m_progressSaveTimer->setInterval(5000);
    connect(m_progressSaveTimer, &QTimer::timeout, this, [this] { saveProgress(); });

    m_nowPlayingPanel = new DetailNowPlayingPanel(m_playerHost);
    column->addWidget(m_nowPlayingPanel, 0, Qt::AlignHCenter | Qt::AlignTop);
    column->addStretch(1);
    m_badgeRow = new player::PlaybackBadgeRow(m_playerHost);
    m_badgeRow->setPlayer(m_player);
    column->addWidget(m_badgeRow);
    column->addSpacing(12);
    m_actionsDivider = new GradientDivider(m_playerHost);
    column->addWidget(m_actionsDivider);
    column->addSpacing(12);
}

// The buttons that act on a title start disabled because no row is on show yet. The sleep timer's
// button stays enabled, as the timer is shared by the whole application and needs no title.
void DetailPage::buildActionButtons()
{
    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(8);
    actions->addStretch(1);

    m_favoriteButton = new FavoriteButton(m_playerHost);
    m_favoriteButton->setObjectName(QStringLiteral("DetailFavoriteButton"));
    m_favoriteButton->setIconOnly(true, 36, 22);
    m_favoriteButton->setEnabled(false);
    connect(m_favoriteButton, &FavoriteButton::favoriteToggled, this, [this] { toggleFavorite(); });

    m_clearHistoryButton = makeIconButton(m_playerHost, IconButton::Plain, 36, ":/icons/history.svg", 22);
    m_clearHistoryButton->setObjectName(QStringLiteral("DetailClearHistoryButton"));
    m_clearHistoryButton->setEnabled(false);
    connect(m_clearHistoryButton, &QPushButton::clicked, this, [this] { clearWatchHistory(); });

    m_scenePreviewButton = makeIconButton(m_playerHost, IconButton::Plain, 36, ":/icons/clapperboard.svg", 22);
    m_scenePreviewButton->setObjectName(QStringLiteral("DetailScenePreviewButton"));
    m_scenePreviewButton->setEnabled(false);
    connect(m_scenePreviewButton, &QPushButton::clicked, this, [this] {
        qCDebug(logger::lcUi).noquote() << QStringLiteral("scene preview menu opened");
        SceneCountMenu::popupAbove(m_scenePreviewButton, [this](int count) { openScenePreview(count); });
    });

    m_streamInfoButton = makeIconButton(m_playerHost, IconButton::Plain, 36, ":/icons/info.svg", 22);
    m_streamInfoButton->setObjectName(QStringLiteral("DetailStreamInfoButton"));
    m_streamInfoButton->setEnabled(false);
    connect(m_streamInfoButton, &QPushButton::clicked, this, [this] { openStreamInfo(); });

    m_sleepButton = new IconButton(m_playerHost);
    m_sleepButton->setObjectName(QStringLiteral("DetailSleepButton"));
    m_sleepButton->setChromeVariant(IconButton::Plain);
    m_sleepButton->setButtonSize(36);
    connect(m_sleepButton, &QPushButton::clicked, this, [this] {
        qCDebug(logger::lcUi).noquote() << QStringLiteral("sleep timer menu opened");
        SleepTimerMenu::popupAbove(m_sleepButton);
    });

    for (QWidget *w : {static_cast<QWidget *>(m_favoriteButton), static_cast<QWidget *>(m_clearHistoryButton),
                       static_cast<QWidget *>(m_scenePreviewButton), static_cast<QWidget *>(m_streamInfoButton),
                       static_cast<QWidget *>(m_sleepButton)})
        actions->addWidget(w);
    actions->addStretch(1);
    static_cast<QVBoxLayout *>(m_playerHost->layout())->addLayout(actions);

    // Belongs to the content page but to none of its layouts, so that it can float over the panel
    // or the column. positionTrailerButton therefore has to place it whenever either one moves.
    m_trailerButton = new Button(QString(), Button::Tonal, Button::Small, m_contentPage);
    m_trailerButton->setObjectName(QStringLiteral("DetailTrailerButton"));
    m_trailerButton->setPill(true);
    m_trailerButton->setFont(typography::bodyStrong());
    // The pixmap has the accent colour painted into it, so it has to be drawn again whenever the
    // appearance changes.
    const auto renderTrailerIcon = [this] {
        m_trailerButton->setIcon(
            QIcon(icons::pixmap(QStringLiteral(":/icons/vidstack/play.svg"), accentBase(), QSize(16, 16))));
        m_trailerButton->setIconSize(QSize(16, 16));
    };
    renderTrailerIcon();
    theme::onAppearanceChanged(m_trailerButton, renderTrailerIcon);
    m_trailerButton->hide();
    connect(m_trailerButton, &QPushButton::clicked, this, [this] { openTrailer(); });
}

// The page paints its background itself, from the theme in force (paintEvent):
// a style sheet of its own that changed with the theme or the minimized state
// would style everything inside it again, a series' episode cards by the
// hundred, on every switch and every minimize.
void DetailPage::applyPageStyle()
{
    update();
}

void DetailPage::paintEvent(QPaintEvent *)
{
    if (m_minimized)
        return; // transparent around the pill
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::parseColor(theme::current()->windowBg));
    painter.drawRoundedRect(QRectF(rect()), kPageRadius, kPageRadius);
}

QString DetailPage::errorMessage() const
{
    return m_errorText ? m_errorText->text() : QString();
}

// The clock restarts at every call, even when the loading page is already showing.
void DetailPage::showLoading()
{
    m_loadingShownTimer.restart();
    if (m_pageStack && m_loadingPage)
        m_pageStack->setCurrentWidget(m_loadingPage);
}

// Switches to the content without letting the user see it half laid out. Painting is turned off
// here and back on in the next turn of the event loop, after the layouts have been activated. The
// early return comes before painting is turned off; any new exit after that point must turn it on
// again.
void DetailPage::showContent()
{
    if (!m_pageStack || !m_contentPage) {
        if (m_contentPanel)
            m_contentPanel->scrollToTop();
        return;
    }
    setUpdatesEnabled(false);
    m_pageStack->setCurrentWidget(m_contentPage);
    if (m_contentPanel)
        m_contentPanel->scrollToTop();
    // Using the page as context drops the call if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (QLayout *l = m_contentPage->layout())
            l->activate();
        if (m_contentPanel) {
            // The content inside the scroll area has a layout of its own, which activating the
            // outer one does not settle, so it is polished and activated separately before the
            // first frame.
            if (QScrollArea *area = m_contentPanel->currentScrollArea()) {
                if (QWidget *inner = area->widget()) {
                    inner->ensurePolished();
                    if (QLayout *l = inner->layout())
                        l->activate();
                }
            }
        }
        setUpdatesEnabled(true);
        fadeInContent();
    });
}

// Can be called again while a fade is running. QPropertyAnimation does not emit finished when it
// is stopped early, so the earlier effect is still on the panel and is reused, starting again from
// opacity 0.
void DetailPage::fadeInContent()
{
    if (!m_contentPanel)
        return;
    if (m_contentFadeAnimation)
        m_contentFadeAnimation->stop();
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_contentPanel->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_contentPanel);
        m_contentPanel->setGraphicsEffect(effect);
    }
    effect->setOpacity(0.0);
    m_contentFadeEffect = effect;
    // The animation is created once and kept; only its target changes, because the effect is
    // deleted after each completed fade.
    if (!m_contentFadeAnimation) {
        m_contentFadeAnimation = new QPropertyAnimation(this);
        m_contentFadeAnimation->setPropertyName("opacity");
        m_contentFadeAnimation->setDuration(kContentFadeMs);
        m_contentFadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
        m_contentFadeAnimation->setStartValue(0.0);
        m_contentFadeAnimation->setEndValue(1.0);
        connect(m_contentFadeAnimation, &QPropertyAnimation::finished, this, [this] {
            // Removes the effect once the panel is fully opaque, since a widget with a graphics
            // effect is drawn through an extra offscreen step on every repaint. The comparison
            // makes sure that only the effect of this fade is removed.
            if (m_contentFadeEffect && m_contentPanel->graphicsEffect() == m_contentFadeEffect)
                m_contentPanel->setGraphicsEffect(nullptr); // deletes the effect
            m_contentFadeEffect = nullptr;
        });
    }
    m_contentFadeAnimation->setTargetObject(effect);
    startAnimation(m_contentFadeAnimation);
}

// Stopping does not trigger the clean-up tied to finished, so the effect is removed here. Without
// that the panel would stay at the opacity it had when the fade was interrupted.
void DetailPage::stopContentFade()
{
    if (m_contentFadeAnimation)
        m_contentFadeAnimation->stop();
    if (m_contentFadeEffect && m_contentPanel && m_contentPanel->graphicsEffect() == m_contentFadeEffect) {
        m_contentPanel->setGraphicsEffect(nullptr);
        m_contentFadeEffect = nullptr;
    }
}

// Finds the largest 16:9 size for the player that leaves room for the rows below it. It does
// nothing while the player has another parent, because its size is then not this column's
// business.
void DetailPage::updatePlayerHostGeometry()
{
    if (!m_player || !m_playerHost || m_player->parentWidget() != m_playerHost)
        return;
    const int width = m_playerHost->width();
    const int height = m_playerHost->height();
    if (width <= 0)
        return;
    // Sets aside the minimum height of the divider, the buttons and the badges, with 12 px of
    // spacing for each.
    int reserved = 0;
    for (QWidget *w : {static_cast<QWidget *>(m_actionsDivider), static_cast<QWidget *>(m_favoriteButton),
                       static_cast<QWidget *>(m_badgeRow)}) {
        if (w)
            reserved += w->minimumHeight() + 12;
    }
    const int referenceWidth = width > kReferenceWidth ? width : kReferenceWidth;
    // Starts from the full width and shrinks only if the height falls short. With a width of 640
    // the player is 640x360; if only 300 px are available it becomes 533x300. An available height
    // of 0 or less is ignored and leaves the full-width size.
    const auto fit = [referenceWidth](int available, bool keepMinimum) {
        QSize size(referenceWidth, 9 * referenceWidth / 16);
        if (available > 0 && available < size.height())
            size = QSize(16 * available / 9, keepMinimum ? std::max(available, kMinPlayerHeight) : available);
        return size;
    };
    // Works in two passes, because the strip's height depends on the player's width. The first
    // pass ignores the strip and gives a width to measure it at, and the second takes that height
    // off: 300 px less a strip of 80 leaves 220, so the player becomes 391x220. The height stays
    // at 180 or more even when the column is too short.
    QSize size = fit(height - reserved, true);
    if (m_nowPlayingPanel && m_nowPlayingPanel->isVisibleTo(m_playerHost)) {
        const int panelHeight = m_nowPlayingPanel->heightForAvailableWidth(size.width());
        size = fit(height - reserved - panelHeight, false);
        size.setHeight(std::max(size.height(), kMinPlayerHeight));
        m_nowPlayingPanel->setAvailableWidth(size.width());
    }
    // Stops here when the size is already fixed at this value, so repeated resize and show events
    // do not start needless layout work.
    if (m_player->size() == size && m_player->minimumSize() == size && m_player->maximumSize() == size)
        return;
    m_player->setFixedSize(size);
    // Applies the new positions at once. The callers place the trailer button right afterwards and
    // read the divider's position to do it.
    if (QLayout *l = m_playerHost->layout())
        l->activate();
}

// Puts the button 8 px above the divider when the content kind is 1, otherwise 16 px inside the
// lower left corner of the panel. With a panel bottom of 599 and a button 32 px high, its top is
// at 551. Testing isHidden instead of visibility allows placing it while the page itself is still
// off screen.
void DetailPage::positionTrailerButton()
{
    if (!m_trailerButton || m_trailerButton->isHidden() || !m_contentPage)
        return;
    m_trailerButton->adjustSize();
    const int h = m_trailerButton->height();
    if (m_contentKind == 1 && m_actionsDivider) {
        const QPoint corner = m_actionsDivider->mapTo(m_contentPage, QPoint(0, 0));
        m_trailerButton->move(corner.x(), corner.y() - h - 8);
    } else if (m_contentPanel) {
        const QRect panel = m_contentPanel->geometry();
        m_trailerButton->move(panel.left() + 16, panel.bottom() - h - 16);
    }
    m_trailerButton->raise();
}

// Takes the focus so that Escape and F reach keyPressEvent without a click first, then sizes the
// player before placing the button that depends on the column's layout.
void DetailPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    updatePlayerHostGeometry();
    positionTrailerButton();
}

// Returning false for the resize and move events lets the watched widgets handle them as usual.
// For the pill, handlePillMouse decides whether the event is consumed.
bool DetailPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_playerHost && event->type() == QEvent::Resize) {
        updatePlayerHostGeometry();
        positionTrailerButton();
        return false;
    }
    if (watched == m_contentPanel && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        positionTrailerButton();
        return false;
    }
    if (watched == m_compactHeader) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: return handlePillMouse(event);
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DetailPage::toggleFullscreen()
{
    if (m_player && m_playerMoves)
        m_playerMoves->onInlinePlayerFullscreenToggleRequested(m_player);
}

// Escape closes only the full page; on a pill it is passed on to the base class. F toggles
// fullscreen for an active player, and auto-repeat is left out because holding the key would flip
// the mode back and forth.
void DetailPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !m_minimized) {
        requestClose();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F && !event->isAutoRepeat() && m_player && m_player->presentationMode() != 0
        && !m_player->isInactive()) {
        toggleFullscreen();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DetailPage::playbackActive() const
{
    return m_player && !m_player->isInactive();
}

// Asks before closing only when the player is active and the setting calls for it. The setting is
// read at every attempt, so a change applies without rebuilding the page. Nothing is stopped here:
// the receiver of backRequested does that.
void DetailPage::requestClose()
{
    if (playbackActive()) {
        QSettings settings;
        const bool confirm = settings
                                 .value(QLatin1String(settings::keys::customize::kConfirmClosePlayer),
                                        settings::keys::customize::kDefaultConfirmClosePlayer)
                                 .toBool();
        if (confirm
            && !MessageDialog::confirm(this, tr("Close player"),
                                       tr("This will stop the stream you're watching. Are you sure?"),
                                       MessageDialog::Warning, tr("Close"), tr("Keep watching")))
            return;
    }
    emit backRequested();
}

// Runs on every change of the shared timer, which keeps the remaining time in the tooltip current.
// The colour callback holds the armed state by value but looks the colour up when called, so it
// follows the theme.
void DetailPage::refreshSleepButton()
{
    if (!m_sleepButton)
        return;
    player::SleepTimer *timer = player::SleepTimer::instance();
    const bool armed = timer->isActive();
    m_sleepButton->setSvgIcon(QStringLiteral(":/icons/moon.svg"), 22,
                              [armed] { return armed ? accentBase() : tertiaryText(); });
    m_sleepButton->setToolTip(
        armed ? tr("Sleep timer · stops in %1").arg(player::SleepTimer::formatRemaining(timer->remainingSeconds()))
              : tr("Sleep timer"));
}

// The log line must contain %1, which is replaced by the name. The log gets this fixed wording,
// while the toast shows the translated one.
void DetailPage::showUrlBuildFailure(const char *logLine, const QString &name)
{
    qCWarning(logger::lcPlayer).noquote() << QLatin1String(logLine).arg(name);
    Toast::showMessage(this, tr("Could not build a URL for \"%1\".").arg(name), Toast::Warning, kToastMs);
}

void DetailPage::openStreamInfo()
{
    if (!m_playlistSession || !m_contentPanel)
        return;
    const storage::ContentRow &row = m_contentPanel->currentRow();
    const QString url = m_playlistSession->streamUrlFor(row, app::PlaylistSession::StreamKind::Movie);
    if (url.isEmpty()) {
        showUrlBuildFailure("stream info url build failed name=\"%1\"", row.name);
        return;
    }
    // exec runs its own event loop, during which the page, and the dialog as its child, can be
    // destroyed. The QPointer turns null in that case, so the dialog is not touched afterwards.
    // The row is a reference into the panel and is not read again after exec either.
    QPointer<StreamProbeDialog> dialog = new StreamProbeDialog(url, row.name, StreamProbeDialog::Subject::Movie, this);
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}

void DetailPage::openTrailer()
{
    if (m_trailerUrl.isEmpty())
        return;
    // The parent is the top-level window, not the page, so closing or minimizing the page does not
    // take the trailer window along.
    auto *window = new TrailerWindow(this->window());
    window->openTrailer(m_trailerUrl, m_contentPanel ? m_contentPanel->currentRow().name : QString());
}

void DetailPage::retranslate()
{
    m_minimizeButton->setToolTip(tr("Minimize"));
    m_closeButton->setToolTip(tr("Close"));
    m_loadingText->setText(tr("Getting information"));
    m_trailerButton->setText(tr("Watch Trailer"));
    m_clearHistoryButton->setToolTip(tr("Clear watch history"));
    m_scenePreviewButton->setToolTip(tr("Scene preview"));
    m_streamInfoButton->setToolTip(tr("Stream info"));
    refreshSleepButton();
    m_contentPanel->retranslate();
    m_nowPlayingPanel->retranslate();
    // The episode entries carry translated texts, so they are filled again from the stored series
    // details, without a new request.
    if (m_seriesInfo)
        populateEpisodes(*m_seriesInfo);
    // A free failure text stays as the request gave it.
    if (m_pageStack->currentWidget() == m_errorPage && m_pageError != Message && m_pageError != None)
        m_errorText->setText(staticErrorText(m_pageError));
    // The translated label can have another width, and placing the button also adjusts its size to
    // the new text.
    positionTrailerButton();
}

} // namespace xui
