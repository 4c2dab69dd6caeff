/*
 * Creates the layers and cards over a player's view, closes the others to make room for one, and
 * decides when the spinner, the idle logo and the cast status show. The build methods create the
 * widgets, some only if the configuration asks for them; finishBuild then installs the event
 * filter through which a card's show or hide re-evaluates the spinner. The layout methods size and
 * place everything within the view less m_inset on each side. Since they also raise what they
 * place, the order in which they run settles the stacking.
 */
#include "player/ui/cards/playeroverlayhost.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "player/ui/base/playerparts.h"
#include "player/ui/cards/bufferingoverlay.h"
#include "player/ui/cards/castoverlay.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/cards/playeractionmenu.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/cards/playeridlelogo.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "player/ui/cards/playerposteroverlay.h"
#include "player/ui/cards/playertrackoverlay.h"
#include "player/ui/cards/playpauseflash.h"
#include "player/ui/cards/resumeoverlay.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "player/ui/cards/trackrow.h"
#include "player/ui/cards/videosettingsoverlay.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace player {

namespace {

// Takes null, as optional cards may not exist. isVisible also needs the ancestors to be visible,
// so a card opened on a hidden page does not count here, unlike in cardOverVideo.
bool shown(const QWidget *widget)
{
    return widget && widget->isVisible();
}

} // namespace

PlayerOverlayHost::PlayerOverlayHost(const Config &config, QWidget *view, QWidget *video, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_view(view)
    , m_video(video)
{
    setObjectName(QStringLiteral("PlayerOverlayHost"));
}

// ---- Building ------------------------------------------------------------------------

void PlayerOverlayHost::buildSpinner()
{
    // Without a spinner there is no delay timer either; updateSpinner and reevaluateSpinner return
    // early in that case.
    if (!m_config.bufferingSpinner)
        return;
    m_spinner = new BufferingOverlay(m_view);
    m_spinner->hide();
    m_spinnerDelay = new QTimer(this);
    m_spinnerDelay->setObjectName(QLatin1String(playertimers::kSpinnerDelay));
    m_spinnerDelay->setSingleShot(true);
    // A stall that comes back within these 100 ms stops the timer again, so the spinner stays up
    // without a flicker.
    m_spinnerDelay->setInterval(100);
    connect(m_spinnerDelay, &QTimer::timeout, this, &PlayerOverlayHost::reevaluateSpinner);
}

void PlayerOverlayHost::buildBackdrops()
{
    m_poster = new PlayerPosterOverlay(m_view);
    // A child that was never explicitly hidden would appear together with its parent at the
    // parent's first show.
    m_poster->hide();
    connect(m_poster, &PlayerPosterOverlay::playClicked, this, &PlayerOverlayHost::playRequested);
    m_idleLogo = new PlayerIdleLogo(m_view);
    m_idleLogo->hide();
    m_flash = new PlayPauseFlash(m_view);
    m_flash->hide();
}

void PlayerOverlayHost::buildActionMenu()
{
    m_actionMenu = new PlayerActionMenu(m_view);
    m_actionMenu->hide();
}

void PlayerOverlayHost::buildCards()
{
    m_error = new PlayerErrorOverlay(m_view);
    m_error->hide();
    m_notice = new PlayerNoticeOverlay(m_view);
    m_notice->hide();
    m_tracks = new PlayerTrackOverlay(m_view);
    m_tracks->hide();
    m_videoSettings = new VideoSettingsOverlay(m_view);
    m_videoSettings->hide();
    m_streamInfo = new StreamInfoOverlay(m_view);
    m_streamInfo->hide();

    if (m_config.cast) {
        m_cast = new CastOverlay(m_view);
        m_cast->hide();
        // The parent is the video and not the view, so the status covers the picture with just
        // m_video->rect() and is stacked among the video's children.
        m_castStatus = new QWidget(m_video);
        m_castStatus->setObjectName(QStringLiteral("CastStatus"));
        m_castStatus->setAttribute(Qt::WA_StyledBackground, true);
        m_castStatus->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The id selector limits the background to this widget; a bare rule would pass down to the
        // icon and the label.
        m_castStatus->setStyleSheet(QStringLiteral("QWidget#CastStatus { background: %1; }")
                                        .arg(QLatin1String(theme::current()->overlayCardBg)));
        m_castStatus->hide();
        auto *column = new QVBoxLayout(m_castStatus);
        column->setAlignment(Qt::AlignCenter);
        column->setSpacing(16);
        auto *icon = new QLabel(m_castStatus);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(icons::pixmap(QStringLiteral(":/icons/cast.svg"),
                                      chromeparts::themeColour(&theme::Theme::overlayText), QSize(56, 56)));
        column->addWidget(icon, 0, Qt::AlignCenter);
        m_castStatusLabel = new QLabel(m_castStatus);
        m_castStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_castStatusLabel->setAlignment(Qt::AlignCenter);
        m_castStatusLabel->setTextFormat(Qt::PlainText);
        m_castStatusLabel->setFont(typography::subtitle());
        m_castStatusLabel->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }")
                                             .arg(QLatin1String(theme::current()->overlayText)));
        column->addWidget(m_castStatusLabel, 0, Qt::AlignCenter);
    }

    m_resume = new ResumeOverlay(m_view);
    m_resume->hide();
    if (m_config.endedCard) {
        m_ended = new PlayerEndedOverlay(m_view);
        m_ended->hide();
    }
    if (m_config.episodePicker) {
        m_episodePicker = new EpisodePickerOverlay(m_view);
        m_episodePicker->hide();
    }
}

void PlayerOverlayHost::detach()
{
    // Without the probe spinnerWanted is false from here on, and without the filters a card that
    // hides later no longer calls into this host.
    m_stallProbe = nullptr;
    for (QWidget *card : cardsOverVideo()) {
        if (card)
            card->removeEventFilter(this);
    }
}

void PlayerOverlayHost::finishBuild()
{
    // Has to run after the build methods, since it reaches only the cards that exist by then.
    for (QWidget *card : cardsOverVideo()) {
        if (card)
            card->installEventFilter(this);
    }
}

bool PlayerOverlayHost::eventFilter(QObject *watched, QEvent *event)
{
    // Qt changes a widget's hidden flag before it sends these events, so cardOverVideo already
    // sees the new state when updateSpinner asks.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        const auto cards = cardsOverVideo();
        if (std::find(cards.cbegin(), cards.cend(), watched) != cards.cend())
            updateSpinner();
        // However the ended card comes and goes, the logo makes way for it.
        if (watched == m_ended && m_playback)
            updateIdleLogo();
    }
    return QObject::eventFilter(watched, event);
}

// ---- One card at a time ----------------------------------------------------------------

void PlayerOverlayHost::closeAllExcept(QWidget *keep)
{
    // The casts give the different card types one list type. A null pointer stays null through
    // them and is skipped below.
    for (OverlayCard *card : {static_cast<OverlayCard *>(m_tracks), static_cast<OverlayCard *>(m_streamInfo),
                              static_cast<OverlayCard *>(m_cast), static_cast<OverlayCard *>(m_videoSettings),
                              static_cast<OverlayCard *>(m_episodePicker)}) {
        if (card && card != keep)
            card->dismiss();
    }
    if (m_resume && m_resume != keep)
        m_resume->hide();
    if (m_notice && m_notice != keep)
        m_notice->clearNotice();
    // Hidden directly, because its dismiss would emit dismissed as if the user had closed the
    // card.
    if (m_ended && m_ended != keep)
        m_ended->hide();
    if (m_actionMenu && m_actionMenu != keep)
        m_actionMenu->dismiss();
}

// Hides the cards without dismissing them, and also takes down the cast status and the error card,
// which closeAllExcept leaves alone.
void PlayerOverlayHost::closeAll()
{
    if (m_tracks)
        m_tracks->hide();
    if (m_streamInfo) {
        m_streamInfo->reset();
        m_streamInfo->hide();
    }
    if (m_cast)
        m_cast->hide();
    if (m_castStatus)
        m_castStatus->hide();
    if (m_actionMenu)
        m_actionMenu->hide();
    if (m_videoSettings)
        m_videoSettings->hide();
    if (m_episodePicker)
        m_episodePicker->hide();
    if (m_notice)
        m_notice->clearNotice();
    if (m_resume)
        m_resume->hide();
    if (m_ended)
        m_ended->hide();
    if (m_error)
        m_error->clearError();
}

bool PlayerOverlayHost::anyCardOpen() const
{
    // The ended card counts as open but does not keep the chrome away. The error and resume cards
    // count in neither method.
    return cardKeepsChromeAway() || shown(m_ended);
}

bool PlayerOverlayHost::cardKeepsChromeAway() const
{
    // The poster is in this list though cardsOverVideo leaves it out, so it keeps the chrome away
    // but does not hold back the spinner.
    const QWidget *cards[] = {m_tracks,        m_streamInfo, m_cast,       m_videoSettings,
                              m_episodePicker, m_poster,     m_actionMenu, m_notice};
    return std::any_of(std::cbegin(cards), std::cend(cards), shown);
}

bool PlayerOverlayHost::anyCardOrResumeOpen() const
{
    return anyCardOpen() || shown(m_resume);
}

// The one list behind both the event filter and the spinner's test. A new card that should hold
// back the spinner belongs here, with the array size raised; entries may be null, so callers check
// them.
std::array<QWidget *, 10> PlayerOverlayHost::cardsOverVideo() const
{
    return {m_error,      m_resume, m_ended,         m_notice,        m_tracks,
            m_streamInfo, m_cast,   m_videoSettings, m_episodePicker, m_actionMenu};
}

bool PlayerOverlayHost::cardOverVideo() const
{
    const auto cards = cardsOverVideo();
    // isHidden and not isVisible: a card opened while the view is off screen still counts, and the
    // spinner does not come up behind it.
    return std::any_of(cards.cbegin(), cards.cend(), [](const QWidget *card) { return card && !card->isHidden(); });
}

// ---- Spinner --------------------------------------------------------------------------------

// The spinner turns while the stream opens, buffers or stalls. It gives way to
// the picture as soon as frames come, and to any card over the video.
bool PlayerOverlayHost::spinnerWanted() const
{
    // The cards are tested first, so the probe is asked only when none is up. No probe means no
    // spinner.
    return !cardOverVideo() && m_stallProbe && m_stallProbe();
}

void PlayerOverlayHost::updateSpinner()
{
    if (!m_spinner)
        return;
    if (spinnerWanted()) {
        // A hide may be pending from a moment ago; it is called off because the spinner is wanted
        // again.
        m_spinnerDelay->stop();
        m_spinner->show();
        m_spinner->raise();
        return;
    }
    if (m_spinner->isHidden())
        return;
    // The spinner is up but no longer wanted. A card over the video takes it down now, while
    // otherwise it stays for the delay.
    if (cardOverVideo()) {
        // Not even for the hide delay: the spinner would show through the card.
        m_spinnerDelay->stop();
        reevaluateSpinner();
        return;
    }
    // A running delay is not started afresh, or frequent calls could keep putting off the hide.
    if (!m_spinnerDelay->isActive())
        m_spinnerDelay->start();
}

void PlayerOverlayHost::reevaluateSpinner()
{
    if (!m_spinner)
        return;
    // Asked again because this also runs when the delay ends, and the stream may have stalled anew
    // in the meantime.
    if (spinnerWanted()) {
        m_spinner->show();
        m_spinner->raise();
        return;
    }
    // Read before hide(), after which isVisible would be false and the repaint below would be
    // skipped.
    const bool wasVisible = m_spinner->isVisible();
    m_spinner->hide();
    if (wasVisible && m_video) {
        // No trace of the spinner may stay on the video.
        const QRect covered = m_spinner->geometry();
        // The spinner's geometry is in the view's coordinates and mapFrom turns it into the
        // video's, which needs the view to be an ancestor of the video. With the video 40 below
        // the view's top, (375, 275) becomes (375, 235).
        m_video->update(QRect(m_video->mapFrom(m_view, covered.topLeft()), covered.size()));
        if (m_picture)
            m_picture->update(QRect(m_picture->mapFrom(m_view, covered.topLeft()), covered.size()));
    }
}

// ---- Idle logo, ended card, casting ----------------------------------------------------------

bool PlayerOverlayHost::updateIdleLogo(bool idle, bool casting)
{
    if (!m_idleLogo)
        return false;
    // Whether the poster is shown, not whether it is on screen now: a poster
    // set while the player sits on a hidden page must keep the logo away too.
    // The ended card keeps it away as well: its translucent fill would let the
    // logo show through it.
    const bool wanted = m_config.idleLogo && idle && !casting && !(m_poster && !m_poster->isHidden())
                        && !(m_ended && !m_ended->isHidden());
    m_idleLogo->setVisible(wanted);
    return wanted;
}

void PlayerOverlayHost::showEndedCard(bool wanted)
{
    if (!m_ended)
        return;
    if (!wanted) {
        if (m_ended->isVisible())
            m_ended->hide();
        return;
    }
    // A card that is already up stays as it is, so a repeated call does not close the other cards
    // again.
    if (m_ended->isVisible())
        return;
    closeAllExcept(m_ended);
    // The width has to be fixed before center, which works out the position from the card's size;
    // both come before show, so the card does not first appear at an old place.
    m_ended->fitToSize(area());
    center(m_ended);
    m_ended->show();
    m_ended->raise();
}

void PlayerOverlayHost::showCastStatus(bool on)
{
    if (!m_castStatus)
        return;
    if (!on) {
        m_castStatus->hide();
        return;
    }
    // No layout manages this widget, so it takes the video's size here and again in layoutCards.
    m_castStatus->setGeometry(m_video->rect());
    m_castStatus->show();
    m_castStatus->raise();
}

void PlayerOverlayHost::setCastStatusText(const QString &text)
{
    if (m_castStatusLabel)
        m_castStatusLabel->setText(text);
}

// ---- Layout ------------------------------------------------------------------------------------

QSize PlayerOverlayHost::area() const
{
    // An inset of 10 leaves 780 × 580 of a view of 800 × 600.
    return QSize(m_view->width() - 2 * m_inset, m_view->height() - 2 * m_inset);
}

void PlayerOverlayHost::center(QWidget *widget)
{
    if (!widget)
        return;
    const QSize available = area();
    widget->adjustSize();
    // A card of 300 × 200 in an area of 780 × 580 with an inset of 10 goes to x = 10 + 240 = 250
    // and y = 10 + 190 = 200.
    widget->move(m_inset + (available.width() - widget->width()) / 2,
                 m_inset + (available.height() - widget->height()) / 2);
    widget->raise();
}

void PlayerOverlayHost::place(OverlayCard *card)
{
    card->fitToSize(area());
    center(card);
}

void PlayerOverlayHost::setScale(double scale)
{
    for (OverlayCard *card : {static_cast<OverlayCard *>(m_tracks), static_cast<OverlayCard *>(m_streamInfo),
                              static_cast<OverlayCard *>(m_cast), static_cast<OverlayCard *>(m_videoSettings),
                              static_cast<OverlayCard *>(m_resume), static_cast<OverlayCard *>(m_ended),
                              static_cast<OverlayCard *>(m_notice), static_cast<OverlayCard *>(m_actionMenu),
                              static_cast<OverlayCard *>(m_episodePicker)}) {
        if (card)
            card->setUiScale(scale);
    }
    // The error card is no OverlayCard and so cannot join the list above. buildCards has to run
    // before this call.
    m_error->setUiScale(scale);
}

void PlayerOverlayHost::layoutBackdrops()
{
    const QRect rect(QPoint(m_inset, m_inset), area());
    for (QWidget *layer : {static_cast<QWidget *>(m_poster), static_cast<QWidget *>(m_idleLogo)}) {
        layer->setGeometry(rect);
        // Raising a backdrop lifts it over the cards too, so the methods that lay out the cards
        // have to run after this one.
        if (layer->isVisible())
            layer->raise();
    }
}

void PlayerOverlayHost::layoutActionMenu()
{
    // A closed menu keeps its old size and place here, so it has to be placed when it opens.
    if (shown(m_actionMenu)) {
        m_actionMenu->fitToSize(area());
        center(m_actionMenu);
    }
}

void PlayerOverlayHost::layoutMessages()
{
    const QSize available = area();
    const int aw = available.width();
    const int ah = available.height();
    if (m_spinner) {
        m_spinner->setFixedSize(50, 50);
        m_spinner->move(m_inset + (aw - 50) / 2, m_inset + (ah - 50) / 2);
        m_spinner->raise();
    }
    m_flash->move(m_inset + (aw - m_flash->width()) / 2, m_inset + (ah - m_flash->height()) / 2);
    // The error card leaves the chrome's title and controls free: the person
    // reads it and tries again with them. Where it cannot fit between them
    // (a small window) the title's room gives way first, then the controls'.
    const int top = std::min(m_topReach, ah);
    // The height left between title and controls, at least 0. With ah = 600, a top reach of 60 and
    // a bottom reach of 100 it is 440.
    const int between = std::max(0, ah - top - m_bottomReach);
    m_error->fitWithin(available, between);
    // In those 440 a card 200 high goes to 60 + 120 = 180. With ah = 320 only 160 are left, so the
    // card sits right above the controls at 320 − 100 − 200 = 20, over the title's room. With ah =
    // 250 the result would be −50, so it starts at 0 and reaches into the controls' room.
    const int errorY = m_error->height() <= between ? top + (between - m_error->height()) / 2
                                                    : std::max(0, ah - m_bottomReach - m_error->height());
    m_error->move(m_inset + (aw - m_error->width()) / 2, m_inset + errorY);
    m_error->raise();
    // Centred as it fitted itself: adjustSize would measure its wrapped texts
    // at widths of their own again.
    m_notice->fitToSize(available);
    m_notice->move(m_inset + (aw - m_notice->width()) / 2, m_inset + (ah - m_notice->height()) / 2);
    m_notice->raise();
}

void PlayerOverlayHost::layoutCards()
{
    const QSize available = area();
    // The action menu and the notice are not in this list because they have layout code of their
    // own above.
    for (OverlayCard *card : {static_cast<OverlayCard *>(m_tracks), static_cast<OverlayCard *>(m_streamInfo),
                              static_cast<OverlayCard *>(m_cast), static_cast<OverlayCard *>(m_videoSettings)}) {
        if (!card)
            continue;
        card->fitToSize(available);
        center(card);
    }
    m_resume->fitToSize(available);
    center(m_resume);
    if (m_ended) {
        m_ended->fitToSize(available);
        center(m_ended);
        if (m_ended->isVisible())
            m_ended->raise();
    }
    if (m_castStatus) {
        m_castStatus->setGeometry(m_video->rect());
        m_castStatus->raise();
    }
    // center has just raised the cards one after another, so a visible notice is lifted back over
    // them.
    if (m_notice->isVisible())
        m_notice->raise();
}

} // namespace player
