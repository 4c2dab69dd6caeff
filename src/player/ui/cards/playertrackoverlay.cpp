/*
 * Lets the viewer pick an audio or a subtitle track from a card with one page for each kind. The
 * setters store the track lists and build a row per track; a clicked row leads to selectTrack,
 * which updates the stored lists and the rows and then emits the choice. Page 0 is audio and page
 * 1 subtitles, but a tab exists only for a kind that has tracks, so m_pages maps tab positions to
 * pages and has to be rebuilt before showPage looks a page up. Activity on the card restarts a
 * single timer that otherwise dismisses it.
 */
#include "player/ui/cards/playertrackoverlay.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/ui/cards/pressablerow.h"
#include "player/ui/cards/trackrow.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"
#include "xui/tabbar.h"

namespace player {

namespace {

// In milliseconds: ten seconds without activity dismiss the card.
constexpr int kIdleMs = 10000;
constexpr int kCloseSize = 26;
constexpr int kTabHeight = 36;
constexpr int kRowSpacing = 2;
constexpr int kScrollMargin = 16;
constexpr double kWidthShare = 0.36;
constexpr int kMinWidth = 300;
constexpr int kMaxWidth = 400;
constexpr int kBaseHeight = 260;
constexpr int kMaxHeight = 320;
constexpr int kHeightFrom = 560;
constexpr double kHeightGrowth = 0.13;
constexpr int kChrome = 98;
constexpr int kMinListHeight = 88;

// What a row needs of a track, whichever its kind.
struct TrackRowData {
    int id = 0;
    QString name;
    QString title;
    bool selected = false;
};

// Works for any track type with id, language, title and selected. The language lands in the row's
// name field, which trackLabel prefers over the title.
template <class Track>
QList<TrackRowData> rowDataOf(const QList<Track> &tracks)
{
    QList<TrackRowData> entries;
    entries.reserve(tracks.size());
    for (const Track &track : tracks)
        entries.append({track.id, track.language, track.title, track.selected});
    return entries;
}

// Marks the track with the identifier as the selected one and returns its
// trimmed name, empty when no track has it (as for "Disable").
template <class Track>
QString markSelected(QList<Track> &tracks, int trackId)
{
    QString name;
    for (Track &track : tracks) {
        // Assigned for every track, so the old selection is cleared in the same pass. If several
        // tracks share the identifier all of them are marked, and the first language that is not
        // blank is returned.
        track.selected = track.id == trackId;
        if (track.selected && name.isEmpty())
            name = track.language.trimmed();
    }
    return name;
}

// The label starts hidden and outside any layout; rebuildRows adds and shows it when its list has
// no tracks.
QLabel *makeEmptyLabel(QWidget *list)
{
    auto *label = new QLabel(list);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(typography::bodySmall());
    theme::bindStyleSheet(label, [] { return OverlayCard::mutedLabelStyleSheet(); });
    label->hide();
    return label;
}

} // namespace

PlayerTrackOverlay::PlayerTrackOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerTrackOverlay"));
    // Without tracking, Qt sends move events only while a button is held, and plain pointer
    // movement would not keep the card open.
    setMouseTracking(true);

    m_idleTimer = new QTimer(this);
    m_idleTimer->setObjectName(QLatin1String(kIdleTimerName));
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(kIdleMs);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { dismiss(); });
    theme::onAppearanceChanged(this, [this] { update(); });

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 14, 16, 14);
    m_layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("TrackCardTitle"));
    m_titleLabel->setFont(typography::label());
    theme::bindStyleSheet(m_titleLabel, [] { return OverlayCard::primaryLabelStyleSheet(); });
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    m_closeButton = makeCloseButton(kCloseSize);
    m_closeButton->setObjectName(QStringLiteral("TrackCardClose"));
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    m_layout->addLayout(header);

    m_tabBar = new xui::TabBar(this);
    m_tabBar->setObjectName(QStringLiteral("TrackCardTabs"));
    m_tabBar->setVariant(xui::TabBar::PlayerColours);
    m_tabBar->setSizingMode(xui::TabBar::EqualWidths);
    m_tabBar->setTabHeight(kTabHeight);
    m_layout->addWidget(m_tabBar);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("TrackCardStack"));
    m_stack->setStyleSheet(QStringLiteral("background: transparent;"));
    m_audioArea = new QScrollArea(m_stack);
    m_audioArea->setObjectName(QStringLiteral("TrackCardAudioArea"));
    m_audioList = new QWidget;
    m_audioList->setObjectName(QStringLiteral("TrackCardAudioList"));
    m_audioListLayout = rows::setUpListPage(m_audioArea, m_audioList, kRowSpacing);
    m_subtitleArea = new QScrollArea(m_stack);
    m_subtitleArea->setObjectName(QStringLiteral("TrackCardSubtitleArea"));
    m_subtitleList = new QWidget;
    m_subtitleList->setObjectName(QStringLiteral("TrackCardSubtitleList"));
    m_subtitleListLayout = rows::setUpListPage(m_subtitleArea, m_subtitleList, kRowSpacing);
    // The labels need their lists as parents and must exist before the first rebuildRows, which
    // uses them unchecked.
    m_noAudioLabel = makeEmptyLabel(m_audioList);
    m_noAudioLabel->setObjectName(QStringLiteral("TrackCardNoAudio"));
    m_noSubtitlesLabel = makeEmptyLabel(m_subtitleList);
    m_noSubtitlesLabel->setObjectName(QStringLiteral("TrackCardNoSubtitles"));
    // The order fixes the stack's indices, audio 0 and subtitles 1, which showPage and the tab
    // handler rely on.
    m_stack->addWidget(m_audioArea);
    m_stack->addWidget(m_subtitleArea);
    m_layout->addSpacing(4);
    m_layout->addWidget(m_stack, 1);

    connect(m_tabBar, &xui::TabBar::currentChanged, this, [this](int index) {
        if (index < 0 || index >= m_pages.size())
            return;
        // A tab's position is not its page: with subtitles alone m_pages is {1}, so tab 0 stands
        // for page 1.
        m_currentPage = m_pages.at(index);
        m_stack->setCurrentIndex(m_currentPage != 0 ? 1 : 0);
        const int page = m_currentPage;
        // Waits for the event loop so that the page just switched to can get its size first. The
        // page is captured by value because m_currentPage may have changed by then, and the
        // context object drops the call if the card is destroyed.
        QTimer::singleShot(0, this, [this, page] { syncPageHeight(page); });
        restartIdleTimer();
    });

    rebuildTabs();
    showPage(0);
    // Also sets the first texts and builds the first rows.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    hide();
}

void PlayerTrackOverlay::retranslate()
{
    m_titleLabel->setText(tr("Tracks"));
    m_noAudioLabel->setText(tr("No audio tracks"));
    m_noSubtitlesLabel->setText(tr("No subtitles"));
    // Tab names, "Disable" and "Track %1" are translated when they are built, so a language change
    // has to build them again.
    rebuildTabs();
    rebuildRows(true);
    rebuildRows(false);
}

void PlayerTrackOverlay::setAudioTracks(const QList<player::AudioTrack> &tracks)
{
    m_audioTracks = tracks;
    rebuildRows(true);
    // A hidden card skips this, because open rebuilds the tabs anyway. On a visible one the page
    // is applied again, since tabs may have moved: when the audio tracks come in after the
    // subtitles, the subtitle tab goes from position 0 to 1.
    if (isVisible()) {
        rebuildTabs();
        showPage(m_currentPage);
    }
}

void PlayerTrackOverlay::setSubtitleTracks(const QList<player::SubtitleTrack> &tracks)
{
    m_subtitleTracks = tracks;
    rebuildRows(false);
    // If the last subtitle track goes while its page shows, showPage moves to the audio page,
    // provided that one has tracks.
    if (isVisible()) {
        rebuildTabs();
        showPage(m_currentPage);
    }
}

void PlayerTrackOverlay::open(int page)
{
    rebuildRows(true);
    rebuildRows(false);
    // Must precede showPage, which finds the tab through m_pages.
    rebuildTabs();
    showPage(page);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // Scrolling needs the sizes of the laid-out rows, which a card shown just now may not have
    // until the event loop has run.
    QTimer::singleShot(0, this, [this] { scrollToCurrentRow(); });
    restartIdleTimer();
}

void PlayerTrackOverlay::showPage(int page)
{
    // An empty page gives way to the other one if that has tracks: open(1) with only audio tracks
    // shows page 0. When both are empty the requested page stays and shows its "none" label.
    if (page == 1 && m_subtitleTracks.isEmpty() && !m_audioTracks.isEmpty())
        page = 0;
    else if (page == 0 && m_audioTracks.isEmpty() && !m_subtitleTracks.isEmpty())
        page = 1;
    m_currentPage = page;
    m_stack->setCurrentIndex(page != 0 ? 1 : 0);
    const qsizetype tab = m_pages.indexOf(page);
    // Not found when neither kind has tracks; the tab bar is hidden then.
    if (tab >= 0)
        m_tabBar->setCurrentIndex(int(tab), false);
    restartIdleTimer();
}

void PlayerTrackOverlay::rebuildTabs()
{
    m_pages.clear();
    QStringList labels;
    if (!m_audioTracks.isEmpty()) {
        m_pages.append(0);
        labels.append(tr("Audio"));
    }
    if (!m_subtitleTracks.isEmpty()) {
        m_pages.append(1);
        labels.append(tr("Subtitles"));
    }
    // Unchanged labels leave the tab bar alone, so a refresh of the tracks does not reset it.
    if (m_tabBar->tabs() != labels)
        m_tabBar->setTabs(labels);
    m_tabBar->setVisible(!labels.isEmpty());
}

QString PlayerTrackOverlay::trackLabel(const QString &name, const QString &title, int position) const
{
    // The first text that is not blank wins: a language "en" becomes "EN", a title is kept in its
    // own case, and a track with neither is numbered.
    if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
        return QLocale().toUpper(trimmed);
    if (const QString trimmed = title.trimmed(); !trimmed.isEmpty())
        return trimmed;
    return tr("Track %1").arg(position);
}

TrackRow *PlayerTrackOverlay::addRow(QWidget *list, QVBoxLayout *layout, int trackId, bool isAudio,
                                     const QString &label, bool selected)
{
    // The row belongs to the list widget and takes the scale at the time it is built, so a later
    // change of scale needs new rows.
    auto *row = new TrackRow(trackId, isAudio, label, selected, uiScale(), list);
    layout->addWidget(row, 0);
    connect(row, &TrackRow::clicked, this, &PlayerTrackOverlay::selectTrack);
    connect(row, &TrackRow::activity, this, &PlayerTrackOverlay::restartIdleTimer);
    return row;
}

void PlayerTrackOverlay::rebuildRows(bool isAudio)
{
    QWidget *list = isAudio ? m_audioList : m_subtitleList;
    QVBoxLayout *layout = isAudio ? m_audioListLayout : m_subtitleListLayout;
    if (!list || !layout)
        return;
    QLabel *empty = isAudio ? m_noAudioLabel : m_noSubtitlesLabel;
    QPointer<TrackRow> &current = isAudio ? m_selectedAudioRow : m_selectedSubtitleRow;
    const QList<TrackRowData> entries = isAudio ? rowDataOf(m_audioTracks) : rowDataOf(m_subtitleTracks);

    // Holds back painting while the rows are swapped. Nothing between here and the matching call
    // at the end may return early, or the list would stay frozen.
    list->setUpdatesEnabled(false);
    // The label is handed over as well because it lives as long as the card, unlike the rows,
    // which are built anew.
    rows::takeRows(layout, empty);
    // Must not keep pointing at an old row: with no audio track selected it stays null and
    // scrollToCurrentRow does nothing.
    current.clear();
    if (!entries.isEmpty()) {
        empty->hide();
        if (!isAudio) {
            // Subtitles can be switched off, audio cannot. The extra row carries the identifier -1
            // and counts as selected when no subtitle track is.
            const bool anySelected =
                std::any_of(entries.cbegin(), entries.cend(), [](const TrackRowData &entry) { return entry.selected; });
            TrackRow *off = addRow(list, layout, -1, false, tr("Disable"), !anySelected);
            if (!anySelected)
                current = off;
        }
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const TrackRowData &entry = entries.at(i);
            // The number is the place in the whole list, named tracks included: after a first
            // track "en", a nameless second one reads "Track 2".
            TrackRow *row = addRow(list, layout, entry.id, isAudio, trackLabel(entry.name, entry.title, int(i) + 1),
                                   entry.selected);
            if (entry.selected)
                current = row;
        }
    } else {
        layout->addWidget(empty, 0, Qt::AlignHCenter);
        empty->show();
    }
    // Takes up the spare height, so that a short list stays at the top.
    layout->addStretch(1);
    // Computes the layout at once, so the size hint syncPageHeight reads already counts the new
    // rows.
    layout->activate();
    list->setUpdatesEnabled(true);
}

void PlayerTrackOverlay::selectTrack(int trackId, bool isAudio)
{
    // Marking the stored lists lets the choice survive a later rebuild, such as one for a new
    // language or scale. For -1 no track matches, so all are cleared and the language is empty.
    const QString language = isAudio ? markSelected(m_audioTracks, trackId) : markSelected(m_subtitleTracks, trackId);
    QWidget *list = isAudio ? m_audioList : m_subtitleList;
    QPointer<TrackRow> &current = isAudio ? m_selectedAudioRow : m_selectedSubtitleRow;
    const QList<TrackRow *> trackRows = list->findChildren<TrackRow *>();
    // The rows are updated in place rather than rebuilt, as this runs inside the clicked signal of
    // one of them, which has to outlive the call. The "Disable" row matches -1 like any other.
    for (TrackRow *row : trackRows) {
        row->setSelected(row->trackId() == trackId);
        if (row->trackId() == trackId)
            current = row;
    }
    // The language is filled in last, so a percent sign and a digit inside it are not taken for a
    // placeholder.
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("%1 track selected id=%2 lang=\"%3\"")
                                              .arg(isAudio ? QStringLiteral("audio") : QStringLiteral("subtitle"))
                                              .arg(trackId)
                                              .arg(language);
    // Emitted once the lists and rows agree, so a receiver may hand in new tracks straight away.
    if (isAudio)
        emit audioTrackSelected(trackId);
    else
        emit subtitleTrackSelected(trackId);
    restartIdleTimer();
}

void PlayerTrackOverlay::syncPageHeight(int page)
{
    QScrollArea *area = page != 0 ? m_subtitleArea : m_audioArea;
    QWidget *list = page != 0 ? m_subtitleList : m_audioList;
    const QWidget *viewport = area->viewport();
    // A viewport that has no width yet gives nothing to fit to.
    if (viewport->width() <= 0)
        return;
    // The list fills the viewport at least and grows beyond it when its rows need more: in a
    // viewport 200 high, a hint of 340 gives 340 and scrolls, a hint of 120 gives 200.
    const QSize target(viewport->width(), std::max(viewport->height(), list->sizeHint().height()));
    if (list->size() != target)
        list->resize(target);
}

void PlayerTrackOverlay::scrollToCurrentRow()
{
    // The list needs its full height first, or a row far down could not be scrolled to.
    syncPageHeight(m_currentPage);
    if (m_currentPage != 0) {
        if (m_selectedSubtitleRow)
            m_subtitleArea->ensureWidgetVisible(m_selectedSubtitleRow, 0, kScrollMargin);
    } else if (m_selectedAudioRow) {
        m_audioArea->ensureWidgetVisible(m_selectedAudioRow, 0, kScrollMargin);
    }
}

void PlayerTrackOverlay::fitToSize(const QSize &available)
{
    // An empty area counts as one pixel, which keeps the sizes below positive.
    const int w = std::max(available.width(), 1);
    const int h = std::max(available.height(), 1);
    const int low = std::min(scaled(kMinWidth), w);
    const int high = std::min(scaled(kMaxWidth), w);
    const int share = int(w * kWidthShare);
    // At scale 1, a width of 1000 gives 360, 1280 gives 460 and is capped at 400, and 700 gives
    // 252 and is raised to 300. Both limits were cut to the area before, so an area 200 wide is
    // filled exactly.
    const int width = share < low ? low : std::min(share, high);

    const int base = scaled(kBaseHeight);
    // Grows by 13 percent of the height beyond 560. At scale 1 a height of 700 gives 260 + 18 =
    // 278; below 560 the term is negative and the base applies.
    const int target = base + int((h - kHeightFrom) * kHeightGrowth);
    // The area's own height has the last word, even below the base.
    const int height = std::min(target < base ? base : std::min(target, scaled(kMaxHeight)), h);

    // With a height of 278 at scale 1 this is 180. In a very low area the minimum for the list
    // wins over what the card has left.
    const int listHeight = std::max(height - scaled(kChrome), scaled(kMinListHeight));
    m_audioArea->setMinimumHeight(listHeight);
    m_subtitleArea->setMinimumHeight(listHeight);

    // Lifts the limits the previous call fixed before the new size is set.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedWidth(width);
    setFixedSize(width, height);
    updateGeometry();
    update();
}

void PlayerTrackOverlay::restartIdleTimer()
{
    // Starting a running timer begins its interval again, so each activity grants the full time.
    m_idleTimer->start();
}

void PlayerTrackOverlay::onShown()
{
    restartIdleTimer();
}

void PlayerTrackOverlay::onHidden()
{
    // Otherwise the timer could fire for a card that is already hidden, or cut short its next
    // showing.
    m_idleTimer->stop();
}

void PlayerTrackOverlay::onUserActivity()
{
    restartIdleTimer();
}

void PlayerTrackOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(typography::label()));
    m_noAudioLabel->setFont(scaledFont(typography::bodySmall()));
    m_noSubtitlesLabel->setFont(scaledFont(typography::bodySmall()));
    m_tabBar->setTabHeight(scaled(kTabHeight));
    // Rows take their scale only in their constructor, so they are replaced, while the labels and
    // the tab bar above are adjusted in place.
    rebuildRows(true);
    rebuildRows(false);
}

void PlayerTrackOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

void PlayerTrackOverlay::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // Movement over the card's own surface counts as activity here; the rows report theirs through
    // their activity signal.
    restartIdleTimer();
}

void PlayerTrackOverlay::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    restartIdleTimer();
}

} // namespace player
