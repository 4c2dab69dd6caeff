// The channel list of the live pane: loading a category in timed batches, paging
// through all channels, filtering, logos, guide data and revealing a channel.
#include "pages/live/livepane.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <QDateTime>
#include <QScrollBar>
#include <QTimer>

#include "imagecache/service.h"
#include "logger/logger.h"
#include "pages/live/epgnownextstrip.h"
#include "pages/live/livechanneldelegate.h"
#include "storage/contenttypes.h"
#include "storage/playlistdb.h"
#include "xui/gradientlineedit.h"
#include "xui/gutterlistwidget.h"

namespace xui {

namespace {

constexpr double kPagingThreshold = 0.85;
// The longest the programmes on air are reused without asking the guide again.
constexpr qint64 kProgrammesNowMaxAgeSecs = 60;
// Above this many channels to look up, one read of the whole guide costs less
// than a seek per channel.
constexpr int kMostProgrammeSeeks = 2000;
using storage::kLiveType;

// Each character case-folded on its own, as a case-insensitive comparison folds
// the characters it compares: a text holds another case-insensitively exactly
// when its folded form holds the other's.
QString foldedCharacters(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t point = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, text.at(i + 1)));
            for (const QChar c : QChar::fromUcs4(point))
                folded += c;
            ++i;
        } else {
            folded += unit.toCaseFolded();
        }
    }
    return folded;
}

} // namespace

void LivePane::showCategory(const storage::CategoryRow &category)
{
    m_currentCategory = category;
    m_categoryComplete = true;
    m_categoryTotal = 0;
    forgetProgrammesNow();
    if (category.id == -1) {
        showAllChannels();
        return;
    }
    m_paging = false;
    // The first screen from the first rows; the rest is read while the list fills.
    const QList<storage::ContentRow> first =
        m_db ? m_db->contentFor(category.id, kLiveType, 0, 0, kFirstBatch) : QList<storage::ContentRow>();
    m_categoryComplete = first.size() < kFirstBatch;
    m_categoryTotal = m_categoryComplete ? int(first.size()) : m_db->contentCountFor(category.id, kLiveType);
    setCategoryRows(first);
}

void LivePane::readMoreCategoryRows(int limit)
{
    if (m_categoryComplete || !m_db)
        return;
    // Read on from the last row read, which costs the same deep in the category
    // as at its start; by offset where that row has left the catalogue.
    const int read = int(m_categoryRows.size());
    std::optional<QList<storage::ContentRow>> after;
    if (!m_categoryRows.isEmpty())
        after = m_db->contentAfter(m_currentCategory.id, kLiveType, 0, m_categoryRows.constLast().xtreamId, limit,
                                   read + 1);
    const QList<storage::ContentRow> rows =
        after ? *after : m_db->contentFor(m_currentCategory.id, kLiveType, 0, read, limit);
    if (rows.size() < limit)
        m_categoryComplete = true;
    bool playing = false;
    for (const storage::ContentRow &row : rows) {
        m_categoryRows.append(row);
        if (matchesSearch(row))
            m_pendingRows.append(row);
        playing = playing || (m_nowPlayingId > 0 && row.xtreamId == m_nowPlayingId);
    }
    if (playing)
        syncRowState();
}

// Every row of the category, for what needs them all at once (a search, a
// channel to reveal further down).
void LivePane::completeCategoryRows()
{
    // A read without a limit ignores its offset: the largest limit reads the rest.
    readMoreCategoryRows(std::numeric_limits<int>::max());
}

bool LivePane::matchesSearch(const storage::ContentRow &row) const
{
    const QString needle = m_searchText.trimmed();
    return needle.isEmpty() || row.name.contains(needle, Qt::CaseInsensitive);
}

void LivePane::setCategoryRows(const QList<storage::ContentRow> &rows)
{
    m_categoryRows = rows;
    // Room for every row of the category here and in the shown rows: a list of
    // thousands of rows that grew while the list fills would copy itself into
    // fresh memory within one tick.
    m_categoryRows.reserve(std::max<qsizetype>(m_categoryTotal, rows.size()));
    resetList();
    setSearchPlaceholderCount(m_categoryComplete ? int(rows.size()) : m_categoryTotal);
    QList<storage::ContentRow> kept;
    kept.reserve(rows.size());
    for (const storage::ContentRow &row : rows) {
        if (matchesSearch(row))
            kept.append(row);
    }
    m_shownRows.reserve(std::max<qsizetype>(m_categoryComplete ? 0 : m_categoryTotal, kept.size()));
    refreshFavoriteKeys();
    const int first = std::min<int>(kFirstBatch, int(kept.size()));
    // What is on air, for the rows about to be shown alone: a large category's
    // first screen does not wait for the whole guide.
    refreshEpgNowFor(kept.mid(0, first));
    for (int i = 0; i < first; ++i)
        appendChannelRow(kept.at(i));
    m_channelList->setUpdatesEnabled(true);
    m_pendingRows = kept.mid(first);
    if (m_showGuideData && !m_guideTickTimer->isActive())
        m_guideTickTimer->start();
    if (!m_pendingRows.isEmpty() || !m_categoryComplete)
        m_flushTimer->start();
    refreshNowNext();
    syncRowState();
}

void LivePane::flushPendingRows()
{
    if (m_pendingRows.size() < kFlushBatch)
        readMoreCategoryRows(kCategoryChunk);
    if (!m_pendingRows.isEmpty()) {
        refreshFavoriteKeys();
        const int n = std::min<int>(kFlushBatch, int(m_pendingRows.size()));
        refreshEpgNowFor(m_pendingRows.mid(0, n));
        // Updates stay on: nothing paints while the rows go in, and turning them
        // on again would repaint the whole list for rows that mostly land below
        // it. The list lays itself out once after the batch and repaints then.
        for (int i = 0; i < n; ++i)
            appendChannelRow(m_pendingRows.at(i));
        m_pendingRows.remove(0, n);
    }
    // All channels: a search needs every name, read here a page at a time
    // while the list is looked at, so that a keystroke finds them in.
    const bool namesIn = !m_paging || !m_db || m_db->readChannelNamesAhead(kPageSize);
    if (m_pendingRows.isEmpty() && m_categoryComplete && namesIn)
        m_flushTimer->stop();
}

void LivePane::showAllChannels()
{
    if (!m_db)
        return;
    resetList();
    m_channelList->setUpdatesEnabled(true);
    m_totalCount = m_db->contentCountFor(-1, kLiveType);
    m_loadedCount = 0;
    m_paging = true;
    setSearchPlaceholderCount(m_totalCount);
    refreshEpgNow();
    // With the names in, the first page too reads only the rows that match.
    if (!m_searchText.trimmed().isEmpty() && m_db->readChannelNamesAhead(0))
        markMatchingRows();
    loadNextPage(kPageSize);
    // A search keeps few rows of a page; without more the list could not scroll and
    // the matches further down would never be read.
    fillUntilScrollable();
    // Laid out at once, so that the list paints its new rows once, rather than
    // once now and again after the layout it would otherwise wait for.
    m_channelList->doItemsLayout();
    refreshNowNext();
    m_guideTickTimer->start();
    m_flushTimer->start();
}

void LivePane::loadNextPage(int count)
{
    if (!m_paging || !m_db || m_loadedCount >= m_totalCount)
        return;
    const int size = std::min(count, m_totalCount - m_loadedCount);
    std::optional<QList<storage::ContentRow>> rows;
    int read = size;
    // A page where no name holds the search text would add nothing to the list.
    if (!m_matchingNames.isEmpty()) {
        markMatchingRowsUpTo(m_loadedCount + size);
        const auto first = m_matchingRows.cbegin() + m_loadedCount;
        if (std::find(first, first + size, true) == first + size) {
            m_loadedCount += size;
            return;
        }
        rows = readMatchesOfPage(size);
    }
    if (!rows) {
        rows = m_db->contentFor(-1, kLiveType, 0, m_loadedCount, size);
        if (rows->isEmpty()) {
            m_paging = false;
            return;
        }
        read = int(rows->size());
    }
    refreshFavoriteKeys();
    m_channelList->setUpdatesEnabled(false);
    for (const storage::ContentRow &row : std::as_const(*rows)) {
        if (matchesSearch(row))
            appendChannelRow(row);
    }
    m_channelList->setUpdatesEnabled(true);
    m_loadedCount += read;
}

// The names told which rows of the page hold the search text: those alone are read,
// by id, which costs the same deep in a large list as at its start (a page read
// by offset walks every row before it). Nothing when they cannot be read so, and
// the caller reads the page.
std::optional<QList<storage::ContentRow>> LivePane::readMatchesOfPage(int size) const
{
    if (m_matchingIds.size() != m_matchingNames.size())
        return std::nullopt;
    // The matches, each numbered from its place in the list as a page read
    // numbers it. A row read by its id costs about four times one read in a
    // page: a page where more than a fifth of the rows match is read whole.
    constexpr int kMostById = kPageSize / 5;
    QList<int> ids;
    QList<int> numbers;
    for (int i = m_loadedCount; i < m_loadedCount + size; ++i) {
        if (!m_matchingRows[size_t(i)])
            continue;
        if (ids.size() == kMostById)
            return std::nullopt;
        ids << m_matchingIds.at(i);
        numbers << i + 1;
    }
    if (ids.isEmpty())
        return QList<storage::ContentRow>();
    const QList<storage::ContentRow> rows = m_db->channelsForRowIds(ids, numbers);
    // A row gone since the names were read: the page tells what stands now.
    if (rows.size() != ids.size())
        return std::nullopt;
    return rows;
}

bool LivePane::listCanScroll() const
{
    // Counted from the rows rather than read from the scroll bar, whose range the
    // list only updates on its next layout pass.
    const int spacing = m_channelList->spacing();
    const qint64 content = qint64(m_channelList->count()) * (LiveChannelDelegate::kRowHeight + 2 * spacing);
    return content > m_channelList->viewport()->height();
}

void LivePane::fillUntilScrollable()
{
    // Only for the list that paging filled, never for one cleared under it.
    if (m_channelList->count() != m_shownRows.size())
        return;
    if (m_paging && m_loadedCount < m_totalCount && !listCanScroll())
        markMatchingRows();
    while (m_paging && m_loadedCount < m_totalCount && !listCanScroll()) {
        const int before = m_loadedCount;
        loadNextPage(kPageSize);
        if (m_loadedCount == before)
            break;
    }
}

// A rare search text would otherwise read every page of a large list, one
// keystroke after the other; the names alone tell which pages hold a match.
void LivePane::markMatchingRows()
{
    const QString needle = m_searchText.trimmed();
    if (needle.isEmpty() || !m_matchingNames.isEmpty() || !m_db)
        return;
    QList<int> ids;
    const QStringList names = m_db->allChannelNames(&ids);
    // Names read apart from the count belong to another catalogue state: then
    // every page is read.
    if (names.size() != m_totalCount)
        return;
    m_matchingNames = names;
    m_matchingIds = ids;
    m_matchingRows.clear();
    m_matchingRows.reserve(names.size());
    if (!names.isSharedWith(m_foldedFrom)) {
        m_foldedFrom = names;
        m_foldedNames.clear();
        m_foldedNames.reserve(names.size());
        for (const QString &name : names)
            m_foldedNames << foldedCharacters(name);
    }
}

// The names are looked at as far as the pages read need: a common text fills
// the screen from the first page.
void LivePane::markMatchingRowsUpTo(int end)
{
    const QString needle = foldedCharacters(m_searchText.trimmed());
    const int last = std::min<int>(end, int(m_matchingNames.size()));
    for (int i = int(m_matchingRows.size()); i < last; ++i)
        m_matchingRows.push_back(m_foldedNames.at(i).contains(needle));
}

void LivePane::onScrolled(int value)
{
    if (!m_paging || m_loadedCount >= m_totalCount)
        return;
    const int maximum = m_channelList->verticalScrollBar()->maximum();
    if (maximum > 0 && double(value) / double(maximum) >= kPagingThreshold)
        loadNextPage(kPageSize);
}

void LivePane::resetList()
{
    m_flushTimer->stop();
    m_guideTickTimer->stop();
    m_pendingRows.clear();
    clearPendingLogos();
    m_channelList->setUpdatesEnabled(false);
    m_channelList->clear();
    m_channelList->scrollToTop();
    m_shownRows.clear();
    m_matchingNames.clear();
    m_matchingRows.clear();
    m_matchingIds.clear();
    m_rowDelegate->setPressedRow(-1);
    m_rowDelegate->clearActiveStream();
}

void LivePane::applyGuideData(QListWidgetItem *item, const QHash<QString, storage::EpgProgrammeRow> &programmes) const
{
    const QString channel = item->data(LiveChannelDelegate::EpgChannelRole).toString();
    const auto found = (m_showGuideData && !channel.isEmpty()) ? programmes.constFind(channel) : programmes.cend();
    if (found != programmes.cend() && !found->title.isEmpty()) {
        item->setData(LiveChannelDelegate::NowTitleRole, found->title);
        item->setData(LiveChannelDelegate::NowStartRole, found->startUtc);
        item->setData(LiveChannelDelegate::NowStopRole, found->stopUtc.value_or(0));
        item->setData(LiveChannelDelegate::HasNowRole, true);
    } else {
        item->setData(LiveChannelDelegate::NowTitleRole, QString());
        item->setData(LiveChannelDelegate::NowStartRole, qint64(0));
        item->setData(LiveChannelDelegate::NowStopRole, qint64(0));
        item->setData(LiveChannelDelegate::HasNowRole, false);
    }
}

void LivePane::appendChannelRow(const storage::ContentRow &row)
{
    auto *item = new QListWidgetItem(row.name);
    item->setData(LiveChannelDelegate::RowNumberRole, row.id);
    item->setData(LiveChannelDelegate::StreamIdRole, row.xtreamId);
    item->setData(LiveChannelDelegate::LogoKeyRole, row.iconUrl);
    item->setData(LiveChannelDelegate::EpgChannelRole, row.epgChannelId);
    item->setData(LiveChannelDelegate::FavoriteRole, m_favoriteIds.contains(row.xtreamId));
    item->setData(LiveChannelDelegate::DirectSourceRole,
                  row.directSource.has_value() && !row.directSource->trimmed().isEmpty());
    if (m_showGuideData && !row.epgChannelId.isEmpty() && !m_programmesNow.isEmpty())
        applyGuideData(item, m_programmesNow);
    else
        item->setData(LiveChannelDelegate::HasNowRole, false);
    m_channelList->addItem(item);
    m_shownRows.append(row);

    if (row.iconUrl.isEmpty())
        return;
    imagecache::Service *images = imagecache::Service::instance();
    const QImage cached = images->cachedImage(row.iconUrl, imagecache::Kind::Icon);
    if (!cached.isNull()) {
        item->setData(LiveChannelDelegate::LogoImageRole, cached);
        return;
    }
    // One request per URL however many channels share the logo.
    auto waiting = m_pendingLogos.find(row.iconUrl);
    if (waiting != m_pendingLogos.end()) {
        waiting->append(item);
        return;
    }
    m_pendingLogos.insert(row.iconUrl, {item});
    images->fetch(row.iconUrl, imagecache::Kind::Icon);
}

void LivePane::clearPendingLogos()
{
    m_pendingLogos.clear();
}

void LivePane::onImageReady(const QString &url, const QImage &image)
{
    const auto waiting = m_pendingLogos.find(url);
    if (waiting == m_pendingLogos.end())
        return;
    const QList<QListWidgetItem *> items = waiting.value();
    m_pendingLogos.erase(waiting);
    if (image.isNull())
        return;
    for (QListWidgetItem *item : items) {
        if (m_channelList->row(item) >= 0)
            item->setData(LiveChannelDelegate::LogoImageRole, image);
    }
}

// Each keystroke of a search fills the list again; what is on air changes only
// when a programme ends or begins (or the guide is written, or another list is
// shown, which forget it), so what was read holds until then.
bool LivePane::programmesNowCurrent(qint64 now) const
{
    return m_programmesNowUntil > 0 && now >= m_programmesNowAt && now < m_programmesNowUntil;
}

void LivePane::refreshEpgNow()
{
    if (!m_showGuideData || !m_db) {
        m_programmesNow.clear();
        forgetProgrammesNow();
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (m_programmesNowWhole && programmesNowCurrent(now))
        return;
    m_programmesNow = m_db->currentProgrammesForAllChannels(now);
    m_programmesNowWhole = true;
    m_programmesLookedUp.clear();
    qint64 until = now + kProgrammesNowMaxAgeSecs;
    for (const storage::EpgProgrammeRow &programme : std::as_const(m_programmesNow)) {
        if (programme.stopUtc)
            until = std::min(until, *programme.stopUtc);
    }
    if (const std::optional<qint64> next = m_db->nextProgrammeStart(now))
        until = std::min(until, *next);
    m_programmesNowAt = now;
    m_programmesNowUntil = until;
}

// What is on air for these rows' channels, looked up one channel at a time where
// not known yet; the whole guide is read instead when that is cheaper.
void LivePane::refreshEpgNowFor(const QList<storage::ContentRow> &rows)
{
    if (!m_showGuideData || !m_db) {
        refreshEpgNow();
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (!programmesNowCurrent(now)) {
        // What was looked up is stale from here on: a new round of lookups
        // starts. The old entries stay until a lookup of their channel replaces
        // or drops them; emptying tables of a whole category at once would hold
        // a flush tick for milliseconds.
        ++m_programmesRound;
        // Room for the whole category at once: growing a large table while the
        // list fills would rehash it in the middle of a frame.
        m_programmesNow.reserve(m_categoryTotal);
        m_programmesLookedUp.reserve(m_categoryTotal);
        m_programmesNowWhole = false;
        m_programmesNowAt = now;
        m_programmesNowUntil = now + kProgrammesNowMaxAgeSecs;
        if (const std::optional<qint64> next = m_db->nextProgrammeStart(now))
            m_programmesNowUntil = std::min(m_programmesNowUntil, *next);
    }
    if (m_programmesNowWhole)
        return;
    QStringList missing;
    for (const storage::ContentRow &row : rows) {
        if (row.epgChannelId.isEmpty())
            continue;
        // Rounds count from 1: a channel never looked up has round 0.
        quint64 &round = m_programmesLookedUp[row.epgChannelId];
        if (round == m_programmesRound)
            continue;
        round = m_programmesRound;
        missing.append(row.epgChannelId);
    }
    if (missing.size() > kMostProgrammeSeeks) {
        forgetProgrammesNow();
        refreshEpgNow();
        return;
    }
    const QHash<QString, storage::EpgProgrammeRow> found = m_db->currentProgrammesFor(missing, now);
    for (const QString &channel : std::as_const(missing)) {
        const auto it = found.constFind(channel);
        // Nothing on air now: what an earlier round found is over.
        if (it == found.cend()) {
            m_programmesNow.remove(channel);
            continue;
        }
        if (it->stopUtc)
            m_programmesNowUntil = std::min(m_programmesNowUntil, *it->stopUtc);
        m_programmesNow.insert(channel, it.value());
    }
}

void LivePane::forgetProgrammesNow()
{
    m_programmesNowAt = 0;
    m_programmesNowUntil = 0;
}

void LivePane::refreshRowsEpg()
{
    if (!m_db || m_channelList->count() == 0) {
        m_guideTickTimer->stop();
        return;
    }
    const QHash<QString, storage::EpgProgrammeRow> programmes =
        m_showGuideData ? m_db->currentProgrammesForAllChannels(QDateTime::currentSecsSinceEpoch())
                        : QHash<QString, storage::EpgProgrammeRow>();
    for (int i = 0; i < m_channelList->count(); ++i)
        applyGuideData(m_channelList->item(i), programmes);
    m_channelList->viewport()->update();
    if (!m_showGuideData)
        m_guideTickTimer->stop();
    else if (!m_guideTickTimer->isActive())
        m_guideTickTimer->start();
}

void LivePane::onGuideTick()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < m_channelList->count(); ++i) {
        const qint64 stop = m_channelList->item(i)->data(LiveChannelDelegate::NowStopRole).toLongLong();
        if (stop > 0 && now >= stop) {
            refreshRowsEpg();
            refreshNowNext();
            return;
        }
    }
    m_channelList->viewport()->update();
    refreshNowNext();
}

void LivePane::refreshFavoriteKeys()
{
    if (m_db)
        m_favoriteIds = m_db->favoriteKeys(kLiveType);
}

void LivePane::onSearchChanged(const QString &text)
{
    m_searchText = text;
    if (m_currentCategory.id == -1) {
        showAllChannels();
    } else {
        // A search looks at every row of the category, not the ones read so far.
        completeCategoryRows();
        setCategoryRows(m_categoryRows);
    }
}

void LivePane::setSearchPlaceholderCount(int count)
{
    m_placeholderCount = count;
    m_searchField->setPlaceholderText(count <= 0 ? tr("Search live channels")
                                                 : tr("Search in %n live channels", nullptr, count));
}

void LivePane::revealChannel(int xtreamId)
{
    if (xtreamId <= 0 || scrollToChannel(xtreamId))
        return;
    const auto waiting = [this, xtreamId] {
        return std::any_of(m_pendingRows.cbegin(), m_pendingRows.cend(),
                           [xtreamId](const storage::ContentRow &r) { return r.xtreamId == xtreamId; });
    };
    if (!waiting() && m_currentCategory.id != -1)
        completeCategoryRows();
    if (m_pendingRows.isEmpty())
        return;
    qCInfo(logger::lcUi).noquote() << QStringLiteral("reveal flush up to xtreamId=%1").arg(xtreamId);
    refreshFavoriteKeys();
    const auto target = std::find_if(m_pendingRows.cbegin(), m_pendingRows.cend(),
                                     [xtreamId](const storage::ContentRow &r) { return r.xtreamId == xtreamId; });
    refreshEpgNowFor(m_pendingRows.mid(0, target - m_pendingRows.cbegin() + 1));
    m_channelList->setUpdatesEnabled(false);
    while (!m_pendingRows.isEmpty()) {
        const storage::ContentRow row = m_pendingRows.takeFirst();
        appendChannelRow(row);
        if (row.xtreamId == xtreamId)
            break;
    }
    m_channelList->setUpdatesEnabled(true);
    if (m_pendingRows.isEmpty() && m_categoryComplete)
        m_flushTimer->stop();
    scrollToChannel(xtreamId);
}

bool LivePane::scrollToChannel(int xtreamId)
{
    const auto row = std::find_if(m_shownRows.cbegin(), m_shownRows.cend(),
                                  [xtreamId](const storage::ContentRow &r) { return r.xtreamId == xtreamId; });
    if (row == m_shownRows.cend() || row->id == 0)
        return false;
    for (int i = 0; i < m_channelList->count(); ++i) {
        QListWidgetItem *item = m_channelList->item(i);
        if (item->data(LiveChannelDelegate::RowNumberRole).toInt() == row->id) {
            m_channelList->setCurrentItem(item);
            m_channelList->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            qCInfo(logger::lcUi).noquote() << QStringLiteral("channel revealed xtreamId=%1").arg(xtreamId);
            return true;
        }
    }
    return false;
}

void LivePane::onItemActivated(QListWidgetItem *item)
{
    if (!item)
        return;
    const int number = item->data(LiveChannelDelegate::RowNumberRole).toInt();
    const auto row = std::find_if(m_shownRows.cbegin(), m_shownRows.cend(),
                                  [number](const storage::ContentRow &r) { return r.id == number; });
    if (row == m_shownRows.cend())
        return;
    const storage::ContentRow chosen = *row;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("channel opened name=\"%1\"").arg(chosen.name);
    selectChannel(chosen);
    emitSelectedLater(chosen);
}

} // namespace xui
