/*
 * Shows playlist cards in one horizontal row that scrolls by dragging or with two arrow buttons,
 * and passes the cards' signals on. The cards are children of a track widget inside a scroll area,
 * and layoutCards sizes that track and positions the cards, so whatever alters the card list or
 * the viewport size ends there. The track's width sets the scroll bar's range, and changes of
 * range or value lead to updateArrows, which decides whether the arrows show and which can be
 * used. Two long-lived animations do the moving: one drives the scroll bar, the other slides cards
 * together after a removal.
 */
#include "pages/dashboard/playlistcarousel.h"

#include <algorithm>
#include <cmath>

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QTimer>

#include "i18n/i18n.h"
#include "pages/dashboard/playlistcard.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

namespace xui {

namespace {

constexpr int kArrowSize = 44;
constexpr int kArrowIcon = 18;
// Used for the width sum only when there is no first card to measure.
constexpr int kDefaultCardWidth = 240;
// Card height assumed when centring the row vertically. It equals PlaylistCard::kHeight but is not
// tied to it, so a change there has to be repeated here.
constexpr int kCentringHeight = 280;
constexpr int kScrollMs = 420;
constexpr int kReflowMs = 200;
constexpr int kFadeMs = 200;

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3, and a card moving left takes the
// same steps as one moving right.
int roundAway(double value)
{
    return int(std::lround(value));
}

} // namespace

PlaylistCarousel::PlaylistCarousel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaylistCarousel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(16);

    m_leftArrow = makeArrowButton(QStringLiteral(":/icons/chevron-left.svg"));
    m_leftArrow->setObjectName(QStringLiteral("PlaylistCarouselLeft"));
    m_rightArrow = makeArrowButton(QStringLiteral(":/icons/chevron-right.svg"));
    m_rightArrow->setObjectName(QStringLiteral("PlaylistCarouselRight"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("PlaylistCarouselScroll"));
    // layoutCards gives the track its size; a resizable widget would have its width managed by the
    // scroll area instead.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#PlaylistCarouselScroll { background: transparent; border: none; }"
                       "QScrollArea#PlaylistCarouselScroll > QWidget > QWidget { background: transparent; }"));
    m_scrollArea->viewport()->setAutoFillBackground(false);

    m_track = new QWidget;
    m_track->setObjectName(QStringLiteral("PlaylistCarouselTrack"));
    m_track->setAttribute(Qt::WA_TranslucentBackground);
    // The scroll area takes ownership of the track, which is why it was created without a parent.
    m_scrollArea->setWidget(m_track);

    QWidget *viewport = m_scrollArea->viewport();
    // Resizes of the viewport, not of the carousel, are what matter for the layout: the viewport
    // also changes width when the arrows appear or vanish.
    viewport->installEventFilter(this);
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, off);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, off);
    // The row follows the pointer and stops with it: no flick, no overshoot.
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0);
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 1.0);
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0);
    scroller->setScrollerProperties(properties);

    m_scrollAnimation = new QPropertyAnimation(m_scrollArea->horizontalScrollBar(), "value", this);
    m_scrollAnimation->setObjectName(QStringLiteral("PlaylistCarouselScrollAnimation"));
    m_scrollAnimation->setDuration(kScrollMs);
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutQuint);

    layout->addWidget(m_leftArrow);
    layout->addWidget(m_scrollArea, 1);
    layout->addWidget(m_rightArrow);

    connect(m_leftArrow, &QPushButton::clicked, this, [this] { scrollBy(-kArrowStep); });
    connect(m_rightArrow, &QPushButton::clicked, this, [this] { scrollBy(kArrowStep); });
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &PlaylistCarousel::updateArrows);
    connect(bar, &QScrollBar::rangeChanged, this, &PlaylistCarousel::updateArrows);

    // Needs both arrows to exist, since it sets their tooltips; no cards exist yet.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    updateArrows();
}

// The icon colour is given as a function that reads the current theme, while the shadow colour is
// a plain value and so is set again on each mode change. The effect is the context of that
// connection, so it ends when the effect is destroyed.
IconButton *PlaylistCarousel::makeArrowButton(const QString &iconPath)
{
    auto *button = new IconButton(this);
    button->setButtonSize(kArrowSize);
    button->setChromeVariant(IconButton::Bordered);
    button->setSvgIcon(iconPath, kArrowIcon, [] { return theme::parseColor(theme::current()->textPrimary); });
    button->setCursor(Qt::PointingHandCursor);
    auto *effect = new QGraphicsDropShadowEffect(button);
    effect->setBlurRadius(18);
    effect->setOffset(0, 2);
    effect->setColor(theme::floatingShadowColor());
    button->setGraphicsEffect(effect);
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, effect,
            [effect] { effect->setColor(theme::floatingShadowColor()); });
    return button;
}

QScrollBar *PlaylistCarousel::scrollBar() const
{
    return m_scrollArea->horizontalScrollBar();
}

PlaylistCard *PlaylistCarousel::makeCard()
{
    auto *card = new PlaylistCard(m_track);
    connect(card, &PlaylistCard::clicked, this, &PlaylistCarousel::cardClicked);
    connect(card, &PlaylistCard::editRequested, this, &PlaylistCarousel::editRequested);
    connect(card, &PlaylistCard::reloadCacheRequested, this, &PlaylistCarousel::reloadCacheRequested);
    connect(card, &PlaylistCard::deleteCacheRequested, this, &PlaylistCarousel::deleteCacheRequested);
    connect(card, &PlaylistCard::deleteSettingsRequested, this, &PlaylistCarousel::deleteSettingsRequested);
    connect(card, &PlaylistCard::deleteRequested, this, &PlaylistCarousel::deleteRequested);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    card->show();
    return card;
}

// Matches cards to playlists by id, so a playlist that stays keeps its widget and only gets new
// data. The order of the new list becomes the order of the row. For example, cards 1, 2, 3 and a
// list 3, 1, 4 reuse cards 3 and 1, create one for 4 and delete card 2.
void PlaylistCarousel::setPlaylists(const QList<ApiClient::Playlist> &playlists)
{
    QMultiHash<int, PlaylistCard *> byId;
    for (PlaylistCard *card : std::as_const(m_cards)) {
        if (card)
            byId.insert(card->playlistId(), card);
    }
    QList<PlaylistCard *> cards;
    cards.reserve(playlists.size());
    for (const ApiClient::Playlist &playlist : playlists) {
        PlaylistCard *card = nullptr;
        const auto found = byId.find(playlist.id);
        if (found != byId.end()) {
            card = found.value();
            // A card taken once leaves the hash, so an id that occurs twice in the list gets two
            // separate cards, and what remains afterwards is exactly what is no longer wanted.
            byId.erase(found);
        } else {
            card = makeCard();
        }
        card->setPlaylist(playlist);
        cards.append(card);
    }
    // Deletion waits for the event loop, so a card whose own signal led to this call is not
    // destroyed while still emitting.
    for (PlaylistCard *leftover : std::as_const(byId))
        leftover->deleteLater();
    m_cards = cards;
    layoutCards(false);
}

// Returns the first match, or null when no card has this id.
PlaylistCard *PlaylistCarousel::cardFor(int playlistId) const
{
    for (PlaylistCard *card : m_cards) {
        if (card && card->playlistId() == playlistId)
            return card;
    }
    return nullptr;
}

void PlaylistCarousel::removeCardAnimated(int playlistId)
{
    PlaylistCard *card = cardFor(playlistId);
    if (!card)
        return;
    // Leaves the list before the layout runs, so the others close the gap and a later setPlaylists
    // cannot reuse a card that is about to be deleted.
    m_cards.removeOne(card);

    // A snapshot fades where the card stood, while the others slide over it.
    auto *ghost = new QLabel(m_track);
    ghost->setPixmap(card->grab());
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setGeometry(card->geometry());
    ghost->show();
    ghost->raise();
    auto *fade = new QGraphicsOpacityEffect(ghost);
    fade->setOpacity(1.0);
    ghost->setGraphicsEffect(fade);
    // Child of the ghost, as is the effect, so deleting the ghost when the fade finishes removes
    // all three.
    auto *animation = new QVariantAnimation(ghost);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setDuration(kFadeMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, fade,
            [fade](const QVariant &value) { fade->setOpacity(value.toDouble()); });
    connect(animation, &QVariantAnimation::finished, ghost, &QObject::deleteLater);

    card->hide();
    card->deleteLater();
    layoutCards(true);
    startAnimation(animation);
}

void PlaylistCarousel::scrollToEnd()
{
    // Runs on the next pass of the event loop, and reads the maximum only then, so that a range
    // change still pending from a newly added card can be counted.
    QTimer::singleShot(0, this, [this] {
        m_scrollAnimation->stop();
        m_scrollAnimation->setStartValue(scrollBar()->value());
        m_scrollAnimation->setEndValue(scrollBar()->maximum());
        startAnimation(m_scrollAnimation);
    });
}

void PlaylistCarousel::refreshSyncedLabels()
{
    for (PlaylistCard *card : std::as_const(m_cards)) {
        if (card)
            card->refreshSyncedLabel();
    }
}

void PlaylistCarousel::retranslate()
{
    m_leftArrow->setToolTip(tr("Scroll left"));
    m_rightArrow->setToolTip(tr("Scroll right"));
    for (PlaylistCard *card : std::as_const(m_cards)) {
        if (card)
            card->retranslate();
    }
}

void PlaylistCarousel::scrollBy(int delta)
{
    QScrollBar *bar = scrollBar();
    // While a scroll is running, the next step counts from its target rather than from the current
    // position, so quick clicks add up: two clicks from 0 aim at twice kArrowStep even if the bar
    // has barely moved.
    const int base = m_scrollAnimation->state() == QAbstractAnimation::Running ? m_scrollAnimation->endValue().toInt()
                                                                               : bar->value();
    const int target = std::clamp(base + delta, bar->minimum(), bar->maximum());
    if (target == bar->value())
        return;
    m_scrollAnimation->stop();
    m_scrollAnimation->setStartValue(bar->value());
    m_scrollAnimation->setEndValue(target);
    startAnimation(m_scrollAnimation);
}

// The height is fixed rather than taken from the layout; minimumSizeHint returns the same size, so
// a parent layout does not squeeze the row below it.
QSize PlaylistCarousel::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), kHeightHint);
}

QSize PlaylistCarousel::minimumSizeHint() const
{
    return sizeHint();
}

// Lays the cards out again without animation, which also ends a running reflow by putting the
// cards at their final places. The event is not consumed, so the viewport still handles it.
bool PlaylistCarousel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        layoutCards(false);
    return QObject::eventFilter(watched, event);
}

// Places the cards from left to right, taking the first card's width for all of them. A row that
// fits is centred in the viewport; a longer one makes the track wider than the viewport, with
// kEdgeMargin left at both ends. With three cards of 240 the strip is 720 plus two gaps.
void PlaylistCarousel::layoutCards(bool animated)
{
    const int count = int(m_cards.size());
    const int cardWidth = count > 0 && m_cards.first() ? m_cards.first()->width() : kDefaultCardWidth;
    const int strip = count > 0 ? count * cardWidth + kCardGap * (count - 1) : 0;
    const int needed = strip + 2 * kEdgeMargin;

    const QWidget *viewport = m_scrollArea->viewport();
    const int trackWidth = std::max(viewport->width(), needed);
    const int viewportHeight = viewport->height();
    m_track->resize(trackWidth, viewportHeight);
    // A viewport 320 high puts the cards at 20; one of 281 or less puts them at the top, so y is
    // never negative.
    const int y = viewportHeight - kCentringHeight > 1 ? (viewportHeight - kCentringHeight) / 2 : 0;
    const int x0 = (trackWidth - strip) / 2;

    // A reflow still running would pull the cards back towards its old targets on its next step.
    if (m_reflowAnimation)
        m_reflowAnimation->stop();

    if (!animated) {
        for (int i = 0; i < count; ++i) {
            if (m_cards.at(i))
                m_cards.at(i)->move(x0 + i * (cardWidth + kCardGap), y);
        }
        // Showing or hiding the arrows changes the width left for the viewport, which can lead
        // back here through eventFilter.
        updateArrows();
        return;
    }

    struct Move {
        // Guarded because setPlaylists or another removal may delete a card while the animation
        // still holds this list.
        QPointer<PlaylistCard> card;
        QPoint from;
        QPoint to;
    };
    QList<Move> moves;
    for (int i = 0; i < count; ++i) {
        if (PlaylistCard *card = m_cards.at(i))
            moves.append({card, card->pos(), QPoint(x0 + i * (cardWidth + kCardGap), y)});
    }
    if (!m_reflowAnimation) {
        m_reflowAnimation = new QVariantAnimation(this);
        m_reflowAnimation->setDuration(kReflowMs);
        m_reflowAnimation->setEasingCurve(QEasingCurve::OutCubic);
    }
    // The animation object is reused, so the previous run's handler, with its outdated moves, has
    // to go first. This drops every connection to its signals, so all of them must be made again
    // below.
    m_reflowAnimation->disconnect();
    connect(m_reflowAnimation, &QVariantAnimation::valueChanged, this, [moves](const QVariant &value) {
        const double t = value.toDouble();
        for (const Move &move : moves) {
            if (!move.card)
                continue;
            move.card->move(move.from.x() + roundAway((move.to.x() - move.from.x()) * t),
                            move.from.y() + roundAway((move.to.y() - move.from.y()) * t));
        }
    });
    connect(m_reflowAnimation, &QVariantAnimation::finished, this, &PlaylistCarousel::updateArrows);
    m_reflowAnimation->setStartValue(0.0);
    m_reflowAnimation->setEndValue(1.0);
    startAnimation(m_reflowAnimation);
}

// Arrows show only when there is something to scroll, and the one pointing to an end already
// reached is disabled. With a range of 0 to 500 and a value of 0, only the right arrow works.
void PlaylistCarousel::updateArrows()
{
    const QScrollBar *bar = scrollBar();
    const bool overflowing = bar->maximum() > bar->minimum();
    m_leftArrow->setVisible(overflowing);
    m_rightArrow->setVisible(overflowing);
    if (!overflowing)
        return;
    m_leftArrow->setEnabled(bar->value() > bar->minimum());
    m_rightArrow->setEnabled(bar->value() < bar->maximum());
}

} // namespace xui
