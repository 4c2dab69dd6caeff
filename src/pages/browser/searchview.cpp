#include "pages/browser/searchview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/browser/resultchip.h"
#include "settings/keys.h"
#include "storage/contenttypes.h"
#include "storage/playlistdb.h"
#include "storage/searchcounter.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/gradientlineedit.h"
#include "xui/iconbutton.h"
#include "xui/spinner.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/verticalgradientdivider.h"

namespace xui {

namespace {

using namespace Qt::StringLiterals;

constexpr int kOuterSpacing = 32;
constexpr int kRowSpacing = 12;
constexpr int kFieldMinimumWidth = 360;
constexpr int kFieldMaximumWidth = 520;
constexpr int kSearchIconSize = 16;
constexpr int kSearchViewSpinnerDiameter = 18;
constexpr int kOverlayRightInset = 28;
constexpr int kElapsedBottomInset = 6;
constexpr int kSearchViewToastMs = 3000;

using storage::kLiveType;
using storage::kMovieType;
using storage::kSeriesType;

void scrollToTop(QScrollArea *area)
{
    if (area && area->verticalScrollBar())
        area->verticalScrollBar()->setValue(0);
}

} // namespace

SearchView::SearchView(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setAttribute(Qt::WA_TranslucentBackground);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(kOuterSpacing);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(kRowSpacing);
    m_searchField = new GradientLineEdit(this);
    m_searchField->setObjectName(u"searchField"_s);
    m_searchField->setFocusPolicy(Qt::ClickFocus);
    m_searchField->setMinimumWidth(kFieldMinimumWidth);
    m_searchField->setMaximumWidth(kFieldMaximumWidth);
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setLeadingSearchIcon(kSearchIconSize);
    m_searchField->setFont(typography::bodyLarge());
    theme::bindStyleSheet(m_searchField, [] {
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;"
                              "  background: transparent;  color: %1;}")
            .arg(QLatin1String(theme::current()->textPrimary))
            .arg(10)
            .arg(6);
    });
    top->addStretch(1);
    top->addWidget(m_searchField, 0, Qt::AlignVCenter);
    top->addStretch(1);
    outer->addLayout(top, 0);

    m_elapsedLabel = new Text(QString(), Text::Caption, Text::Muted, m_searchField);
    m_elapsedLabel->setObjectName(u"searchElapsedLabel"_s);
    m_elapsedLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_elapsedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_elapsedLabel->hide();

    m_spinner = new Spinner(m_searchField, kSearchViewSpinnerDiameter);
    m_spinner->setObjectName(u"searchSpinner"_s);
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spinner->hide();

    m_searchField->installEventFilter(this);

    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(kRowSpacing);
    m_liveColumn = list_column::build(this, QString(), u":/icons/tv.svg"_s, QString(), true);
    m_moviesColumn = list_column::build(this, QString(), u":/icons/film.svg"_s, QString(), true);
    m_seriesColumn = list_column::build(this, QString(), u":/icons/clapperboard.svg"_s, QString(), true);
    m_liveColumn.root->setObjectName(u"liveColumn"_s);
    m_moviesColumn.root->setObjectName(u"moviesColumn"_s);
    m_seriesColumn.root->setObjectName(u"seriesColumn"_s);
    m_leftDivider = new VerticalGradientDivider(this);
    m_rightDivider = new VerticalGradientDivider(this);
    columns->addStretch(1);
    columns->addWidget(m_liveColumn.root);
    columns->addWidget(m_leftDivider, 0, Qt::AlignVCenter);
    columns->addWidget(m_moviesColumn.root);
    columns->addWidget(m_rightDivider, 0, Qt::AlignVCenter);
    columns->addWidget(m_seriesColumn.root);
    columns->addStretch(1);
    outer->addLayout(columns, 1);

    showIdleState();

    m_debounceTimer = new QTimer(this);
    m_debounceTimer->setObjectName(u"searchDebounceTimer"_s);
    m_debounceTimer->setSingleShot(true);
    m_debounceTimer->setInterval(kTypingPauseMs);
    connect(m_debounceTimer, &QTimer::timeout, this, &SearchView::runSearch);
    m_namesTimer = new QTimer(this);
    m_namesTimer->setObjectName(u"searchNamesTimer"_s);
    m_namesTimer->setInterval(0);
    connect(m_namesTimer, &QTimer::timeout, this, &SearchView::readNamesAhead);
    m_counter = new storage::SearchCounter(this);
    connect(m_counter, &storage::SearchCounter::counted, this, &SearchView::onCounted);
    connect(m_searchField, &QLineEdit::textChanged, this, &SearchView::onTextChanged);

    qApp->installEventFilter(this);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

SearchView::~SearchView()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void SearchView::clearSearchFocus()
{
    if (m_searchField)
        m_searchField->clearFocus();
}

void SearchView::onTextChanged(const QString &text)
{
    if (text.trimmed().size() >= kMinimumQueryLength) {
        m_debounceTimer->start();
        return;
    }
    // Too short to search: the results go at once, without the pause.
    m_debounceTimer->stop();
    runSearch();
}

// One step per pass while the view is on screen: a person opens the tab and
// types for well over the time the names take, and the steps leave the
// event loop free between them. Until they are in (or after a write to the
// file) a search asks the file, with the same results.
void SearchView::readNamesAhead()
{
    if (!m_db || !isVisible()) {
        m_namesTimer->stop();
        return;
    }
    for (const QLatin1StringView type : {kLiveType, kMovieType, kSeriesType}) {
        if (!m_db->readSearchNamesAhead(type, kNamesPerStep))
            return;
    }
    m_namesTimer->stop();
}

bool SearchView::hasNamesReadAhead() const
{
    if (!m_db)
        return false;
    for (const QLatin1StringView type : {kLiveType, kMovieType, kSeriesType}) {
        if (!m_db->readSearchNamesAhead(type, 0))
            return false;
    }
    return true;
}

void SearchView::runSearch()
{
    const QString query = m_searchField->text().trimmed();
    cancelPlacement();
    // The counts of an older run are no answer for this one.
    ++m_run;
    m_countingRun.reset();

    if (query.size() < kMinimumQueryLength) {
        m_showingResults = false;
        for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn})
            scrollToTop(column->scrollArea);
        for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn})
            list_column::clearItems(*column);
        showIdleState();
        m_elapsedLabel->hide();
        m_spinner->stop();
        m_spinner->hide();
        return;
    }
    if (!m_db)
        return;
    // Names that a write to the file made stale are read again.
    if (isVisible())
        m_namesTimer->start();

    qCDebug(logger::lcUi).noquote() << u"search query=\"%1\""_s.arg(query);
    m_elapsedLabel->hide();
    m_spinner->show();
    m_spinner->start();
    layoutFieldOverlays();

    const int limitSetting = QSettings()
                                 .value(QLatin1String(settings::keys::customize::kSearchResultLimit),
                                        settings::keys::customize::kDefaultSearchResultLimit)
                                 .toInt();
    m_resultLimit = limitSetting;

    QElapsedTimer elapsed;
    elapsed.start();
    const QString types[3] = {kLiveType, kMovieType, kSeriesType};
    CountingRun counting;
    counting.run = m_run;
    counting.query = query;
    counting.limitSetting = limitSetting;
    for (int i = 0; i < 3; ++i)
        counting.results[i] = searchType(query, types[i], limitSetting);

    // A count of every match of a common text ("Unlimited", or a limit above
    // the chips) is made on the counter's thread, so that typing goes on, and
    // the results are shown when it is in. Even the search index alone takes
    // longer than a frame to count the tens of thousands of matches of a
    // common text in a large catalogue. Only a catalogue without a file (which
    // no other connection can open) is counted here.
    const QString path = m_db->databasePath();
    QList<storage::PlaylistDb::CountQuery> queries;
    for (int i = 0; i < 3; ++i) {
        TypeResult &result = counting.results[i];
        if (!result.needsCount)
            continue;
        const storage::PlaylistDb::CountQuery count = m_db->searchCountQuery(query, types[i]);
        if (path.isEmpty())
            applyTotal(result, qMax(0, m_db->runCountQuery(count)), limitSetting);
        else
            queries << count;
    }
    if (queries.isEmpty()) {
        finishRun(query, counting.results[0], counting.results[1], counting.results[2], elapsed.elapsed());
        return;
    }
    counting.elapsed = elapsed;
    m_countingRun = std::move(counting);
    m_counter->count(m_run, path, queries);
}

void SearchView::applyTotal(TypeResult &result, int total, int limitSetting)
{
    total = qMax(result.count, total);
    result.count = limitSetting <= 0 ? total : qMin(total, limitSetting);
    result.needsCount = false;
}

// The counts of a run; those of any run but the latest are dropped.
void SearchView::onCounted(int run, const QList<int> &totals)
{
    if (!m_countingRun || m_countingRun->run != run)
        return;
    CountingRun counting = std::move(*m_countingRun);
    m_countingRun.reset();
    const QString types[3] = {kLiveType, kMovieType, kSeriesType};
    qsizetype next = 0;
    for (int i = 0; i < 3; ++i) {
        TypeResult &result = counting.results[i];
        if (!result.needsCount)
            continue;
        int total = next < totals.size() ? totals.at(next) : -1;
        ++next;
        // A count the other connection could not make is made here.
        if (total < 0 && m_db)
            total = m_db->searchContentCount(counting.query, types[i]);
        applyTotal(result, total, counting.limitSetting);
    }
    finishRun(counting.query, counting.results[0], counting.results[1], counting.results[2],
              counting.elapsed.elapsed());
}

void SearchView::finishRun(const QString &query, const TypeResult &live, const TypeResult &movies,
                           const TypeResult &series, qint64 ms)
{
    qCInfo(logger::lcUi).noquote() << u"search results query=\"%1\" live=%2 movies=%3 series=%4 elapsed=%5ms"_s.arg(
        query, QString::number(live.count), QString::number(movies.count), QString::number(series.count),
        QString::number(ms));

    m_lastElapsedMs = ms;
    m_showingResults = true;
    m_liveCount = live.count;
    m_movieCount = movies.count;
    m_seriesCount = series.count;
    m_moreCounts[0] = live.count - int(live.rows.size());
    m_moreCounts[1] = movies.count - int(movies.rows.size());
    m_moreCounts[2] = series.count - int(series.rows.size());
    showResults(live.rows, movies.rows, series.rows);
}

// At most kMaxChipsPerColumn rows are read; when there may be more than that
// below the limit, the rest is counted, so a two-letter query on a large
// catalogue neither reads nor builds one row per match.
SearchView::TypeResult SearchView::searchType(const QString &query, const QString &type, int limitSetting) const
{
    const bool unlimited = limitSetting <= 0;
    const int fetch = unlimited ? kMaxChipsPerColumn : qMin(limitSetting, kMaxChipsPerColumn);
    const bool counts = unlimited || limitSetting > fetch;
    TypeResult result;
    int total = 0;
    result.rows = m_db->searchContent(query, type, fetch, counts ? &total : nullptr);
    result.count = int(result.rows.size());
    if (counts && result.count == fetch) {
        if (total < 0)
            result.needsCount = true;
        else
            applyTotal(result, total, limitSetting);
    }
    return result;
}

void SearchView::showResults(const QList<storage::ContentRow> &live, const QList<storage::ContentRow> &movies,
                             const QList<storage::ContentRow> &series)
{
    if (m_db) {
        for (const QLatin1StringView type : {kLiveType, kMovieType, kSeriesType})
            m_favoriteIdsByType.insert(type, m_db->favoriteKeys(type));
    }
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn}) {
        if (column->scrollArea) {
            column->scrollArea->setUpdatesEnabled(false);
            scrollToTop(column->scrollArea);
        }
    }
    // Showing another row in a chip costs a fraction of building, showing and
    // later deleting one: the chips of the last results are shown again with
    // the new rows, and only the rest is built or deleted.
    for (int i = 0; i < 3; ++i) {
        list_column::Column *column = columnAt(i);
        QList<QWidget *> others;
        for (QWidget *item : list_column::takeItems(*column)) {
            if (auto *chip = qobject_cast<ResultChip *>(item))
                m_spareChips[i] << chip;
            else
                others << item;
        }
        if (column->scrollArea)
            list_column::deleteItems(column->scrollArea->widget(), others);
    }

    const int counts[3] = {m_liveCount, m_movieCount, m_seriesCount};
    for (int i = 0; i < 3; ++i) {
        list_column::Column *column = columnAt(i);
        column->countLabel->setText(countText(counts[i]));
        list_column::setEmptyVisible(*column, counts[i] == 0);
        if (counts[i] == 0)
            list_column::setEmptyState(*column, u":/icons/search-x.svg"_s, tr("No matches"));
    }

    // Each chip put in a live list makes the list lay out every chip it holds
    // again, and its scroll area measure them all, on every pass: a placement
    // would cost the square of its length. The lists stay still until the last
    // chip is in and are laid out once then.
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn}) {
        if (column->listLayout)
            column->listLayout->setEnabled(false);
    }

    m_pendingRows[0] = live;
    m_pendingRows[1] = movies;
    m_pendingRows[2] = series;
    m_nextPending = 0;
    if (hasPendingChips())
        scheduleNextBatch();
    else
        finishPlacement();
}

bool SearchView::hasPendingChips() const
{
    for (int column = 0; column < 3; ++column) {
        // The column's first row at or after the next place.
        const qsizetype row = (m_nextPending - column + 2) / 3;
        if (row < m_pendingRows[column].size())
            return true;
    }
    return false;
}

void SearchView::scheduleNextBatch()
{
    const int generation = m_placementGeneration;
    QTimer::singleShot(0, Qt::PreciseTimer, this, [this, generation] {
        if (generation != m_placementGeneration)
            return;
        for (int placed = 0; placed < kChipsPerBatch && hasPendingChips(); ++m_nextPending) {
            const int column = int(m_nextPending % 3);
            const qsizetype row = m_nextPending / 3;
            if (row < m_pendingRows[column].size()) {
                // A copy: the list may be emptied while the chip takes it.
                const storage::ContentRow pending = m_pendingRows[column].at(row);
                placeChip(*columnAt(column), pending);
                ++placed;
            }
        }
        if (!hasPendingChips())
            finishPlacement();
        else
            scheduleNextBatch();
    });
}

void SearchView::placeChip(list_column::Column &column, const storage::ContentRow &row)
{
    if (!column.listLayout || !column.scrollArea)
        return;
    QWidget *content = column.scrollArea->widget();
    const int index = &column == &m_liveColumn ? 0 : &column == &m_moviesColumn ? 1 : 2;
    QList<QPointer<ResultChip>> &spares = m_spareChips[index];
    // From the end of the old list, whose chips were out of view and are not
    // hidden; those that were in view were hidden as they were taken out.
    ResultChip *chip = nullptr;
    while (!chip && !spares.isEmpty())
        chip = spares.takeLast();
    if (chip) {
        chip->setRow(row);
        if (chip->isHidden())
            chip->show();
    } else {
        chip = new ResultChip(row, content);
    }
    // Given the list's width now, the chip is not resized (and its texts
    // shaped again) in the one pass that lays the whole list out.
    if (content->width() > 0)
        chip->resize(content->width(), chip->height());
    chip->onActivated = [this, row] { emit contentSelected(row); };
    const auto ids = m_favoriteIdsByType.constFind(row.type);
    if (ids != m_favoriteIdsByType.constEnd() && ids->contains(row.xtreamId))
        chip->setFavorite(true);
    chip->setOnFavoriteToggled([this, row, chip] { toggleFavorite(row, chip); });
    column.listLayout->insertWidget(list_column::insertionIndex(column), chip);
}

// The heart follows the catalogue: it flips only when the write went through;
// a failed write leaves it as it was and says so.
void SearchView::toggleFavorite(const storage::ContentRow &row, ResultChip *chip)
{
    if (!m_db)
        return;
    const bool wasFavorite = m_db->isFavorite(row.type, row.xtreamId);
    const bool written = wasFavorite ? m_db->removeFavorite(row.type, row.xtreamId) : m_db->addFavorite(row);
    if (written) {
        chip->setFavorite(!wasFavorite);
        return;
    }
    const QString message = wasFavorite ? tr("Could not remove \"%1\" from your favorites.").arg(row.name)
                                        : tr("Could not add \"%1\" to your favorites.").arg(row.name);
    Toast::showMessage(window(), message, Toast::Error, kSearchViewToastMs);
}

void SearchView::refreshFavoriteState()
{
    if (!m_db || m_favoriteIdsByType.isEmpty())
        return;
    for (const QLatin1StringView type : {kLiveType, kMovieType, kSeriesType})
        m_favoriteIdsByType.insert(type, m_db->favoriteKeys(type));
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn}) {
        if (!column->scrollArea || !column->scrollArea->widget())
            continue;
        const QList<ResultChip *> chips =
            column->scrollArea->widget()->findChildren<ResultChip *>(Qt::FindDirectChildrenOnly);
        for (ResultChip *chip : chips)
            chip->setFavorite(m_favoriteIdsByType.value(chip->kind()).contains(chip->itemId()));
    }
}

// The chips no placement took again go, a slice per pass, as a cleared list's do.
void SearchView::dropSpareChips()
{
    for (int i = 0; i < 3; ++i) {
        list_column::Column *column = columnAt(i);
        QList<QWidget *> items;
        for (const QPointer<ResultChip> &chip : std::as_const(m_spareChips[i])) {
            if (chip)
                items << chip.data();
        }
        m_spareChips[i].clear();
        if (column->scrollArea)
            list_column::deleteItems(column->scrollArea->widget(), items);
    }
}

void SearchView::finishPlacement()
{
    dropSpareChips();
    for (int i = 0; i < 3; ++i) {
        list_column::Column *column = columnAt(i);
        if (m_moreCounts[i] > 0 && column->listLayout && column->scrollArea) {
            auto *more = new Text(moreText(m_moreCounts[i]), Text::Caption, Text::Muted, column->scrollArea->widget());
            more->setObjectName(u"searchMoreLabel"_s);
            more->setAlignment(Qt::AlignCenter);
            more->setWordWrap(true);
            column->listLayout->insertWidget(list_column::insertionIndex(*column), more);
            m_moreLabels[i] = more;
        }
    }
    resumeLayouts();
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn}) {
        if (column->scrollArea)
            column->scrollArea->setUpdatesEnabled(true);
    }
    m_spinner->stop();
    m_spinner->hide();
    if (m_elapsedLabel) {
        m_elapsedLabel->setText(u"%1 ms"_s.arg(m_lastElapsedMs));
        m_elapsedLabel->show();
        layoutFieldOverlays();
    }
}

void SearchView::cancelPlacement()
{
    ++m_placementGeneration;
    for (QList<storage::ContentRow> &rows : m_pendingRows)
        rows.clear();
    m_nextPending = 0;
    // Chips of an older list that a placement cut short did not take again
    // stand outside the list: they go.
    dropSpareChips();
    for (QPointer<Text> &label : m_moreLabels)
        label.clear();
    resumeLayouts();
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn}) {
        if (column->scrollArea && !column->scrollArea->updatesEnabled())
            column->scrollArea->setUpdatesEnabled(true);
    }
}

// The lists held still during a placement take their chips in one layout pass.
void SearchView::resumeLayouts()
{
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn}) {
        if (!column->listLayout || column->listLayout->isEnabled())
            continue;
        column->listLayout->setEnabled(true);
        column->listLayout->activate();
    }
}

void SearchView::showIdleState()
{
    list_column::setEmptyState(m_liveColumn, u":/icons/search.svg"_s, tr("Find a channel"));
    list_column::setEmptyState(m_moviesColumn, u":/icons/search.svg"_s, tr("Find a movie"));
    list_column::setEmptyState(m_seriesColumn, u":/icons/search.svg"_s, tr("Find a series"));
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn}) {
        column->root->show();
        list_column::setEmptyVisible(*column, true);
        column->countLabel->setText(countText(0));
    }
}

void SearchView::refreshResultTexts()
{
    const int counts[3] = {m_liveCount, m_movieCount, m_seriesCount};
    for (int i = 0; i < 3; ++i) {
        list_column::Column *column = columnAt(i);
        column->countLabel->setText(countText(counts[i]));
        if (counts[i] == 0)
            list_column::setEmptyState(*column, u":/icons/search-x.svg"_s, tr("No matches"));
        if (m_moreLabels[i])
            m_moreLabels[i]->setText(moreText(m_moreCounts[i]));
    }
}

void SearchView::retranslate()
{
    m_searchField->setPlaceholderText(tr("Search across Live, Movies, Series"));
    m_liveColumn.titleLabel->setText(tr("LIVE"));
    m_moviesColumn.titleLabel->setText(tr("MOVIES"));
    m_seriesColumn.titleLabel->setText(tr("SERIES"));
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn})
        column->clearButton->setToolTip(tr("Clear all"));
    if (m_showingResults)
        refreshResultTexts();
    else
        showIdleState();
}

void SearchView::layoutFieldOverlays()
{
    if (!m_searchField)
        return;
    const QSize field = m_searchField->size();
    if (m_elapsedLabel) {
        m_elapsedLabel->resize(m_elapsedLabel->sizeHint());
        m_elapsedLabel->move(qMax(0, field.width() - m_elapsedLabel->width() - kOverlayRightInset),
                             qMax(0, field.height() - m_elapsedLabel->height() - kElapsedBottomInset));
        m_elapsedLabel->raise();
    }
    if (m_spinner) {
        const int gap = field.height() - m_spinner->height();
        m_spinner->move(qMax(0, field.width() - m_spinner->width() - kOverlayRightInset), gap > 1 ? gap / 2 : 0);
        m_spinner->raise();
    }
}

QString SearchView::countText(int n) const
{
    if (n < m_resultLimit || m_resultLimit <= 0)
        return n == 1 ? tr("1 result") : tr("%n results", nullptr, n);
    return tr("First %1 of many").arg(m_resultLimit);
}

QString SearchView::moreText(int more) const
{
    return tr("%1 more not shown. Keep typing to narrow the search.").arg(QLocale().toString(more));
}

list_column::Column *SearchView::columnAt(int index)
{
    switch (index) {
    case 0: return &m_liveColumn;
    case 1: return &m_moviesColumn;
    default: return &m_seriesColumn;
    }
}

bool SearchView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (isVisible() && m_searchField && m_searchField->hasFocus()) {
            const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            const QRect fieldRect(m_searchField->mapToGlobal(QPoint(0, 0)), m_searchField->size());
            if (!fieldRect.contains(global))
                m_searchField->clearFocus();
        }
    } else if (event->type() == QEvent::Resize && watched == m_searchField) {
        layoutFieldOverlays();
    } else if (event->type() == QEvent::Show && watched == this && m_db) {
        m_namesTimer->start();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
