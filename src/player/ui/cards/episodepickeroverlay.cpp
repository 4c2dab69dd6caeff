/*
 * Draws the episode list as a card that slides in from the right edge of its parent, with a header
 * and two pages: the episodes of one season and the list of seasons. It also answers which episode
 * lies before or after the current one, open or not. The seasons, the season index and the current
 * episode id are the shared state; header and rows are derived from them, so a change to the state
 * is followed by updateHeader and a rebuild. A click on an episode only emits episodeSelected, and
 * the mark moves when setCurrentEpisode is called.
 */
#include "player/ui/cards/episodepickeroverlay.h"

#include <algorithm>

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/cards/pressablerow.h"
#include "player/ui/cards/seasonrow.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

namespace player {

namespace {

constexpr int kHeaderButtonSize = 30;
constexpr int kRowSpacing = 6;
constexpr int kScrollMargin = 16;
constexpr int kFadeMs = 180;
constexpr int kSlideInMs = 200;
constexpr int kSlideOutMs = 150;
constexpr int kEdge = 12;
constexpr int kMinHeight = 160;
constexpr double kWidthShare = 0.3;
constexpr int kMinWidth = 360;
constexpr int kMaxWidth = 460;

// A scroll area that keeps its rows a few pixels clear of the scroll bar, but
// only while there is something to scroll.
class GutterScrollArea : public QScrollArea {
public:
    explicit GutterScrollArea(QWidget *parent)
        : QScrollArea(parent)
    {
        // Adding or removing rows can change the scroll range without resizing the area, so the
        // resize event alone would miss it.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { applyGutter(); });
    }

    int gutter = 4;
    // Starts at -1, which no real margin equals, so the first call applies its value.
    int appliedMargin = -1;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        applyGutter();
    }

private:
    void applyGutter()
    {
        const int margin = verticalScrollBar()->maximum() > 0 ? gutter : 0;
        // Setting the margins resizes the viewport, which can lead back here; stopping at an
        // unchanged value ends that loop.
        if (margin == appliedMargin)
            return;
        appliedMargin = margin;
        setViewportMargins(0, 0, margin, 0);
    }
};

// The season step buttons dim while there is no season to step to.
void tintStepButton(xui::IconButton *button, const QString &iconPath)
{
    // The colour is worked out in a callback that reads the enabled state and the theme when it
    // runs, so no colour is stored that a theme change would outdate.
    button->setSvgIcon(iconPath, button->svgIconSize(), [button] {
        const theme::Theme *t = theme::current();
        return theme::parseColor(button->isEnabled() ? t->playerIcon : t->playerIconDisabled);
    });
}

const QString kPrevIcon = QStringLiteral(":/icons/chevron-left.svg");
const QString kNextIcon = QStringLiteral(":/icons/chevron-right.svg");

// A season title on a push button: an ampersand is a letter, not a shortcut.
QString buttonText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

EpisodePickerOverlay::EpisodePickerOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("EpisodePickerOverlay"));
    setCursor(Qt::ArrowCursor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    buildHeader(layout);

    m_stack = new xui::FadingStack(kFadeMs, this);
    m_stack->setObjectName(QStringLiteral("episodePickerPages"));
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_episodesArea = new GutterScrollArea(m_stack);
    m_episodesArea->setObjectName(QStringLiteral("episodePickerEpisodes"));
    m_episodesList = new QWidget;
    m_episodesList->setObjectName(QStringLiteral("episodePickerEpisodeList"));
    m_episodesLayout = rows::setUpListPage(m_episodesArea, m_episodesList, kRowSpacing);
    m_seasonsArea = new GutterScrollArea(m_stack);
    m_seasonsArea->setObjectName(QStringLiteral("episodePickerSeasons"));
    m_seasonsList = new QWidget;
    m_seasonsList->setObjectName(QStringLiteral("episodePickerSeasonList"));
    m_seasonsLayout = rows::setUpListPage(m_seasonsArea, m_seasonsList, kRowSpacing);
    m_stack->addWidget(m_episodesArea);
    m_stack->addWidget(m_seasonsArea);
    layout->addWidget(m_stack, 1);

    // One animation serves both directions. open() and dismiss() each stop it and set duration,
    // curve and end points anew.
    m_slideAnimation = new QPropertyAnimation(this, "pos", this);
    m_slideAnimation->setObjectName(QStringLiteral("episodePickerSlide"));
    connect(m_slideAnimation, &QPropertyAnimation::finished, this, [this] {
        // m_isOpen tells which slide has ended: after a slide in it is true and the card stays,
        // after a slide out it is false and the card is really hidden.
        if (!m_isOpen)
            hide();
    });

    // Needs the finished header, since it sets texts on all four header buttons.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    hide();
}

void EpisodePickerOverlay::buildHeader(QVBoxLayout *layout)
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    // The step buttons get an empty text here; retranslate() supplies their tooltips, also after a
    // change of language.
    m_prevButton = makeHeaderIconButton(kPrevIcon, kHeaderButtonSize, QString());
    m_prevButton->setObjectName(QStringLiteral("episodePickerPrev"));
    header->addWidget(m_prevButton, 0, Qt::AlignVCenter);
    m_titleButton = new QPushButton(this);
    m_titleButton->setObjectName(QStringLiteral("episodePickerTitle"));
    m_titleButton->setCursor(Qt::PointingHandCursor);
    // Keeps the keyboard focus on the card, where open() puts it, when the title is clicked.
    m_titleButton->setFocusPolicy(Qt::NoFocus);
    m_titleButton->setFont(typography::label());
    m_titleButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    theme::bindStyleSheet(m_titleButton, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QPushButton { background: transparent; border: none; text-align: center;"
                              " border-radius: %1px; padding: %2px %3px; color: %4; }"
                              "QPushButton:hover { background: %5; }")
            .arg(8)
            .arg(6)
            .arg(12)
            .arg(QLatin1String(t->overlayText), QLatin1String(t->overlayHover));
    });
    header->addWidget(m_titleButton, 1, Qt::AlignVCenter);
    m_nextButton = makeHeaderIconButton(kNextIcon, kHeaderButtonSize, QString());
    m_nextButton->setObjectName(QStringLiteral("episodePickerNext"));
    header->addWidget(m_nextButton, 0, Qt::AlignVCenter);
    m_closeButton = makeCloseButton(kHeaderButtonSize);
    m_closeButton->setObjectName(QStringLiteral("episodePickerClose"));
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    layout->addLayout(header);

    connect(m_prevButton, &QPushButton::clicked, this, [this] { setCurrentSeason(m_currentSeasonIndex - 1); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { setCurrentSeason(m_currentSeasonIndex + 1); });
    connect(m_titleButton, &QPushButton::clicked, this, &EpisodePickerOverlay::togglePages);
}

void EpisodePickerOverlay::retranslate()
{
    m_closeButton->setToolTip(tr("Close"));
    m_prevButton->setToolTip(tr("Previous season"));
    m_nextButton->setToolTip(tr("Next season"));
    m_titleButton->setToolTip(tr("Browse seasons"));
    updateHeader();
    // A hidden card skips the rows: open() builds the episode rows and togglePages() the season
    // rows before they are seen.
    if (isVisible()) {
        rebuildEpisodeRows();
        if (m_seasonsPageShown)
            rebuildSeasonRows();
    }
}

// ---- The list and the playing episode ----------------------------------------

void EpisodePickerOverlay::setSeasons(const QList<player::EpisodeSeason> &seasons)
{
    m_seasons = seasons;
    const int count = int(m_seasons.size());
    // Keeps the season in view where the new list still has it: index 4 with 3 seasons left
    // becomes 2. Fewer than two seasons give 0 without clamping, because an empty list would make
    // the upper bound -1, below the lower one.
    m_currentSeasonIndex = count < 2 ? 0 : std::clamp(m_currentSeasonIndex, 0, count - 1);
    m_stack->setCurrentWidget(m_episodesArea);
    m_seasonsPageShown = false;
    updateHeader();
    rebuildEpisodeRows();
}

void EpisodePickerOverlay::setCurrentEpisode(int episodeId)
{
    if (episodeId == m_currentEpisodeId)
        return;
    m_currentEpisodeId = episodeId;
    // Storing the id is enough while hidden, because open() looks up its season and marks its row.
    if (!isVisible())
        return;
    const int season = seasonIndexOf(episodeId);
    if (season >= 0 && season != m_currentSeasonIndex) {
        m_currentSeasonIndex = season;
        // The new episode lies in another season, so its row does not exist yet and the page has
        // to be built again.
        if (!m_seasonsPageShown) {
            updateHeader();
            rebuildEpisodeRows();
            return;
        }
    }
    // Within the same season the existing rows are only re-marked, which keeps the scroll
    // position. An entry with id 0 is never marked, since 0 means no episode.
    m_currentEpisodeRow.clear();
    const QList<EpisodeRow *> episodeRows = m_episodesList->findChildren<EpisodeRow *>();
    for (EpisodeRow *row : episodeRows) {
        const bool current = row->episodeId() != 0 && row->episodeId() == episodeId;
        row->setCurrent(current);
        if (current)
            m_currentEpisodeRow = row;
    }
}

std::optional<player::EpisodeEntry> EpisodePickerOverlay::adjacentEpisode(int offset) const
{
    // Identifier 0 is no episode, so it has no neighbours either.
    if (m_currentEpisodeId == 0)
        return std::nullopt;
    // Neighbours are sought within one season only. In a season of 5 episodes with the last one
    // current, index 4 plus offset 1 gives 5, which is past the end, so there is no result even if
    // another season follows.
    const int season = seasonIndexOf(m_currentEpisodeId);
    if (season < 0)
        return std::nullopt;
    const QList<EpisodeEntry> &episodes = m_seasons.at(season).episodes;
    // The search cannot fail here: seasonIndexOf has just found the id in this very season.
    const auto current = std::find_if(episodes.cbegin(), episodes.cend(), [this](const EpisodeEntry &entry) {
        return entry.episodeId == m_currentEpisodeId;
    });
    const qsizetype target = (current - episodes.cbegin()) + offset;
    if (target < 0 || target >= episodes.size())
        return std::nullopt;
    return episodes.at(target);
}

int EpisodePickerOverlay::adjacentEpisodeId(int offset) const
{
    const std::optional<EpisodeEntry> entry = adjacentEpisode(offset);
    // Folds "no neighbour" into 0, so callers need to test only for an id above 0.
    return entry ? entry->episodeId : 0;
}

int EpisodePickerOverlay::seasonIndexOf(int episodeId) const
{
    for (qsizetype i = 0; i < m_seasons.size(); ++i) {
        const QList<EpisodeEntry> &episodes = m_seasons.at(i).episodes;
        // If an id occurs in several seasons, the first of them wins.
        if (std::any_of(episodes.cbegin(), episodes.cend(),
                        [episodeId](const EpisodeEntry &entry) { return entry.episodeId == episodeId; }))
            return int(i);
    }
    return -1;
}

// ---- Header and pages -----------------------------------------------------------

void EpisodePickerOverlay::updateHeader()
{
    if (m_seasonsPageShown)
        m_titleButton->setText(tr("Seasons"));
    else if (m_seasons.isEmpty())
        m_titleButton->setText(tr("Episodes"));
    else
        m_titleButton->setText(buttonText(m_seasons.at(m_currentSeasonIndex).title));
    // The arrows step through seasons, so they are shown only on the episode page and only with
    // two seasons or more. With three seasons and index 0, the left one is disabled and the right
    // one enabled.
    const bool stepping = !m_seasonsPageShown && m_seasons.size() > 1;
    m_prevButton->setVisible(stepping);
    m_nextButton->setVisible(stepping);
    m_prevButton->setEnabled(m_currentSeasonIndex > 0);
    m_nextButton->setEnabled(m_currentSeasonIndex < m_seasons.size() - 1);
    // Has to follow setEnabled, because the tint depends on the enabled state.
    tintStepButton(m_prevButton, kPrevIcon);
    tintStepButton(m_nextButton, kNextIcon);
}

void EpisodePickerOverlay::setCurrentSeason(int index)
{
    const int count = int(m_seasons.size());
    // The arrows pass the index plus or minus one unchecked; the clamp keeps it inside the list.
    const int target = count < 2 ? 0 : std::clamp(index, 0, count - 1);
    // The same season again needs no new rows, unless the header has no text yet.
    if (target == m_currentSeasonIndex && !m_titleButton->text().isEmpty())
        return;
    m_currentSeasonIndex = target;
    updateHeader();
    rebuildEpisodeRows();
}

void EpisodePickerOverlay::togglePages()
{
    if (m_seasonsPageShown) {
        showEpisodePage(true);
        return;
    }
    if (m_seasons.size() < 2)
        return;
    m_seasonsPageShown = true;
    updateHeader();
    // The rows are built afresh each time the page opens, and before the fade, so that the page
    // fades in with the current season already marked.
    rebuildSeasonRows();
    m_stack->fadeTo(m_seasonsArea);
}

void EpisodePickerOverlay::showEpisodePage(bool fade)
{
    m_seasonsPageShown = false;
    updateHeader();
    if (fade)
        m_stack->fadeTo(m_episodesArea);
    else
        m_stack->setCurrentWidget(m_episodesArea);
}

void EpisodePickerOverlay::rebuildEpisodeRows()
{
    if (!m_episodesList || !m_episodesLayout)
        return;
    // Painting is held back until the new rows are laid out, so the half-filled list is not seen.
    m_episodesList->setUpdatesEnabled(false);
    rows::takeRows(m_episodesLayout);
    // The remembered row belonged to the old list; it is set again below only if the current
    // episode is in this season.
    m_currentEpisodeRow.clear();
    if (!m_seasons.isEmpty()) {
        const QList<EpisodeEntry> &episodes = m_seasons.at(m_currentSeasonIndex).episodes;
        for (const EpisodeEntry &entry : episodes) {
            // The episode code reads as everywhere else in the program: E01, E12, E123.
            const QString badge = tr("E%1").arg(entry.episodeNumber, 2, 10, QLatin1Char('0'));
            auto *row = new EpisodeRow(entry.episodeId, badge, entry.title, m_rowScale, m_episodesList);
            if (entry.episodeId != 0 && entry.episodeId == m_currentEpisodeId) {
                row->setCurrent(true);
                m_currentEpisodeRow = row;
            }
            connect(row, &EpisodeRow::clicked, this, &EpisodePickerOverlay::chooseEpisode);
            m_episodesLayout->addWidget(row, 0);
        }
    }
    // The stretch takes up the spare height, so a short list stays at the top instead of spreading
    // out.
    m_episodesLayout->addStretch(1);
    m_episodesLayout->activate();
    m_episodesList->setUpdatesEnabled(true);
}

void EpisodePickerOverlay::rebuildSeasonRows()
{
    if (!m_seasonsList || !m_seasonsLayout)
        return;
    m_seasonsList->setUpdatesEnabled(false);
    rows::takeRows(m_seasonsLayout);
    for (qsizetype i = 0; i < m_seasons.size(); ++i) {
        const EpisodeSeason &season = m_seasons.at(i);
        auto *row =
            new SeasonRow(int(i), season.title, QString::number(season.episodes.size()), m_rowScale, m_seasonsList);
        row->setCurrent(i == m_currentSeasonIndex);
        connect(row, &SeasonRow::clicked, this, [this](int index) {
            // The season goes first, while the season page still shows, so the episode rows are
            // already the new ones when the fade starts. Choosing the season already in view skips
            // the rebuild and just goes back.
            setCurrentSeason(index);
            showEpisodePage(true);
        });
        m_seasonsLayout->addWidget(row, 0);
    }
    m_seasonsLayout->addStretch(1);
    m_seasonsLayout->activate();
    m_seasonsList->setUpdatesEnabled(true);
}

void EpisodePickerOverlay::chooseEpisode(int episodeId)
{
    // The episode that is already current is not requested again. For another one the card stays
    // open and its mark unchanged; both are left to the receiver of the signal.
    if (episodeId == m_currentEpisodeId)
        return;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("episode picker selected id=%1").arg(episodeId);
    emit episodeSelected(episodeId);
}

// ---- Opening, closing and placement ------------------------------------------------

void EpisodePickerOverlay::place()
{
    const QWidget *host = parentWidget();
    const int w = host ? host->width() : width();
    const int h = host ? host->height() : height();
    m_topMargin = kEdge;
    const int panelHeight = std::max(h - 2 * kEdge, kMinHeight);
    // In a host 1300 wide and 720 high the card is 390 wide, 696 high and rests at x = 1300 - 390
    // - 12 = 898. A width of 1000 would give 300 and is raised to 360; 1920 would give 576 and is
    // cut to 460.
    const int panelWidth = std::clamp(int(w * kWidthShare), kMinWidth, kMaxWidth);
    m_shownX = w - panelWidth - kEdge;
    resize(panelWidth, panelHeight);
}

QPoint EpisodePickerOverlay::hiddenPos() const
{
    const QWidget *host = parentWidget();
    // Inside a host 1300 wide the card waits at x 1300, just past the right edge, where the parent
    // clips it.
    return {host ? host->width() : width() + m_shownX, m_topMargin};
}

void EpisodePickerOverlay::open()
{
    if (m_seasons.isEmpty())
        return;
    m_isOpen = true;
    // Opens on the season of the playing episode, not the one last browsed. If the episode is not
    // in the list, the last season in view stays.
    if (const int season = seasonIndexOf(m_currentEpisodeId); season >= 0)
        m_currentSeasonIndex = season;
    m_seasonsPageShown = false;
    // Comes before the slide is set up, since both of its end points depend on the margin and the
    // x worked out here.
    place();
    m_stack->cutTo(m_episodesArea);
    updateHeader();
    rebuildEpisodeRows();

    // Moved out of sight before show(), so the card does not flash at its old place.
    move(hiddenPos());
    show();
    raise();
    setFocus(Qt::OtherFocusReason);

    m_slideAnimation->stop();
    m_slideAnimation->setDuration(kSlideInMs);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCirc);
    m_slideAnimation->setStartValue(hiddenPos());
    m_slideAnimation->setEndValue(QPoint(m_shownX, m_topMargin));
    xui::startAnimation(m_slideAnimation);

    // Scrolling waits for the next turn of the event loop, when the shown card has its final
    // geometry. The row is checked again because a rebuild may have replaced it by then.
    QTimer::singleShot(0, this, [this] {
        if (m_currentEpisodeRow)
            m_episodesArea->ensureWidgetVisible(m_currentEpisodeRow, 0, kScrollMargin);
    });
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("episode picker opened season=\"%1\"").arg(m_seasons.at(m_currentSeasonIndex).title);
}

void EpisodePickerOverlay::dismiss()
{
    if (m_isOpen) {
        // Cleared at the start, so isOpen-style checks and the finished handler treat the card as
        // closed while it still slides out.
        m_isOpen = false;
        m_slideAnimation->stop();
        m_slideAnimation->setDuration(kSlideOutMs);
        m_slideAnimation->setEasingCurve(QEasingCurve::InCubic);
        // Starts from where the card is now, so closing it halfway through the slide in turns it
        // round without a jump.
        m_slideAnimation->setStartValue(pos());
        m_slideAnimation->setEndValue(hiddenPos());
        xui::startAnimation(m_slideAnimation);
    } else if (isVisible()) {
        // Reached when the card is already sliding out: a second dismiss() cuts the slide short.
        hide();
    }
}

void EpisodePickerOverlay::onHidden()
{
    // A direct hide(), as from EpisodeCards::hideEpisodePicker, does not pass through dismiss(),
    // so the flag is cleared here too.
    m_isOpen = false;
    emit closed();
}

void EpisodePickerOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    tintStepButton(m_prevButton, kPrevIcon);
    tintStepButton(m_nextButton, kNextIcon);
    // Rows take their scale when they are made, so it is stored first and the rows are then built
    // again.
    m_rowScale = uiScale();
    m_titleButton->setFont(scaledFont(typography::label()));
    rebuildEpisodeRows();
    if (m_seasonsPageShown)
        rebuildSeasonRows();
}

bool EpisodePickerOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            place();
            // While a slide runs, the animation owns the position, so only the size follows the
            // host.
            if (m_isOpen && m_slideAnimation->state() != QAbstractAnimation::Running)
                move(m_shownX, m_topMargin);
        } else if (event->type() == QEvent::MouseButtonPress
                   && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            // The player's right click toggles the picker itself.
            return QObject::eventFilter(watched, event);
        }
    }
    return OverlayCard::eventFilter(watched, event);
}

void EpisodePickerOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
