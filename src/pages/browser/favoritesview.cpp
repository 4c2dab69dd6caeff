/*
 * Shows the favourites of the catalogue as three columns of chips, or a placeholder page when
 * there are none. reload() is the one path from catalogue to screen: it reads the three types,
 * picks the page and has fillColumn() rebuild the columns. Removing one chip or clearing a column
 * changes the catalogue first and then goes through reload(), so the view keeps no list of
 * favourites of its own. Language and playlist kind changes go through retranslate(), which
 * reloads only while the columns are showing.
 */
#include "pages/browser/favoritesview.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/browser/resultchip.h"
#include "storage/contenttypes.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/emptystate.h"
#include "xui/iconbutton.h"
#include "xui/messagedialog.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/verticalgradientdivider.h"

namespace xui {

namespace {

using namespace Qt::StringLiterals;

constexpr int kTopMargin = 12;
constexpr int kFavoritesViewColumnSpacing = 12;
// The page numbers follow the order of the addWidget() calls in the constructor: the placeholder
// goes in first, the columns second.
constexpr int kEmptyPage = 0;
constexpr int kColumnsPage = 1;
constexpr int kToastMs = 3000;

using storage::kLiveType;
using storage::kMovieType;
using storage::kSeriesType;

} // namespace

FavoritesView::FavoritesView(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setAttribute(Qt::WA_TranslucentBackground);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kTopMargin, 0, 0);
    outer->setSpacing(0);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(u"favoritesStack"_s);
    theme::bindStyleSheet(m_stack, [] { return QStringLiteral("QStackedWidget { background: transparent; }"); });

    auto *emptyPage = new QWidget(m_stack);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(0);
    m_emptyState = new EmptyState(u":/icons/heart.svg"_s, tr("No favorites yet"),
                                  tr("Tap the heart on a channel, movie, or series to save it here."),
                                  EmptyState::Medium, emptyPage);
    emptyLayout->addStretch(0);
    emptyLayout->addWidget(m_emptyState, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(0);
    m_stack->addWidget(emptyPage);

    auto *columnsPage = new QWidget(m_stack);
    columnsPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *columns = new QHBoxLayout(columnsPage);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(kFavoritesViewColumnSpacing);
    // The columns are built with empty titles; retranslate() at the end of the constructor sets
    // them, as it does after a language change.
    m_liveColumn = list_column::build(this, QString(), u":/icons/tv.svg"_s, QString(), true);
    m_moviesColumn = list_column::build(this, QString(), u":/icons/film.svg"_s, QString(), true);
    m_seriesColumn = list_column::build(this, QString(), u":/icons/clapperboard.svg"_s, QString(), true);
    m_liveColumn.root->setObjectName(u"liveColumn"_s);
    m_moviesColumn.root->setObjectName(u"moviesColumn"_s);
    m_seriesColumn.root->setObjectName(u"seriesColumn"_s);
    // The label is taken at the moment of the click, in the language then in force.
    list_column::setOnClearAll(m_liveColumn, [this] { clearType(kLiveType); });
    list_column::setOnClearAll(m_moviesColumn, [this] { clearType(kMovieType); });
    list_column::setOnClearAll(m_seriesColumn, [this] { clearType(kSeriesType); });
    m_leftDivider = new VerticalGradientDivider(columnsPage);
    m_rightDivider = new VerticalGradientDivider(columnsPage);
    // Equal stretches at both ends keep the visible columns centred when fillColumn() hides one.
    columns->addStretch(1);
    columns->addWidget(m_liveColumn.root);
    columns->addWidget(m_leftDivider, 0, Qt::AlignVCenter);
    columns->addWidget(m_moviesColumn.root);
    columns->addWidget(m_rightDivider, 0, Qt::AlignVCenter);
    columns->addWidget(m_seriesColumn.root);
    columns->addStretch(1);
    m_stack->addWidget(columnsPage);

    // With the placeholder current, the retranslate() below sets texts only, so constructing the
    // view does not read the catalogue; the owner's first reload() does.
    m_stack->setCurrentIndex(kEmptyPage);
    outer->addWidget(m_stack, 1);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

FavoritesView::~FavoritesView() = default;

void FavoritesView::reload()
{
    if (!m_db) {
        m_stack->setCurrentIndex(kEmptyPage);
        return;
    }
    const QList<storage::ContentRow> live = m_db->favoritesFor(kLiveType);
    const QList<storage::ContentRow> movies = m_db->favoritesFor(kMovieType);
    const QList<storage::ContentRow> series = m_db->favoritesFor(kSeriesType);
    if (live.isEmpty() && movies.isEmpty() && series.isEmpty()) {
        // The chips of the columns page go too, so that none of them outlives
        // the favourite it stood for.
        for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn})
            list_column::clearItems(*column);
        m_stack->setCurrentIndex(kEmptyPage);
        return;
    }
    m_stack->setCurrentIndex(kColumnsPage);
    fillColumn(m_liveColumn, live);
    fillColumn(m_moviesColumn, movies);
    fillColumn(m_seriesColumn, series);
    // Comes after the three fillColumn() calls, since these decide which columns are shown.
    list_column::updateDividers(m_leftDivider, m_rightDivider, m_liveColumn, m_moviesColumn, m_seriesColumn);
    // Every rebuild of the columns starts at the top, also the one after a single chip was
    // removed.
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn}) {
        if (column->scrollArea && column->scrollArea->verticalScrollBar())
            column->scrollArea->verticalScrollBar()->setValue(0);
    }
}

// Changes the wording for live channels only. An unchanged value returns early, which spares a
// reload and keeps the scroll positions.
void FavoritesView::setApiPlaylist(bool api)
{
    if (api == m_apiPlaylist)
        return;
    m_apiPlaylist = api;
    retranslate();
}

// Rebuilds one column from scratch. Without rows the whole column is hidden, title included, so
// favourites of only one type show a single column.
void FavoritesView::fillColumn(list_column::Column &column, const QList<storage::ContentRow> &rows)
{
    list_column::clearItems(column);
    if (rows.isEmpty()) {
        column.root->hide();
        return;
    }
    column.countLabel->setText(countText(int(rows.size())));
    column.root->show();
    // Asked for after clearItems(), so that old chips don't count. Raising it with each chip keeps
    // the catalogue's order: from index 0, three rows go to 0, 1 and 2.
    int index = list_column::insertionIndex(column);
    QWidget *content = column.scrollArea->widget();
    for (const storage::ContentRow &row : rows) {
        auto *chip = new ResultChip(row, content);
        // Both callbacks hold their own copy of the row, because the list it comes from is gone
        // once reload() returns.
        chip->onActivated = [this, row] { emit contentSelected(row); };
        // The removal reloads the view, which clears this very chip's column
        // from inside the chip's click: the column defers the chip's deletion.
        chip->setOnRemove([this, row] { removeOne(row); });
        column.listLayout->insertWidget(index++, chip);
    }
}

// The list changes only when the catalogue did: a failed delete keeps the chip
// and says so.
void FavoritesView::removeOne(const storage::ContentRow &row)
{
    if (!m_db)
        return;
    if (!m_db->removeFavorite(row.type, row.xtreamId)) {
        Toast::showMessage(window(), tr("Could not remove \"%1\" from your favorites.").arg(row.name), Toast::Error,
                           kToastMs);
        return;
    }
    qCInfo(logger::lcDatabase).noquote() << u"favorite removed name=\"%1\""_s.arg(row.name);
    // Stays last: row refers to the copy held by the chip's own callback, and this call clears
    // that chip.
    reload();
}

void FavoritesView::clearType(const QString &type)
{
    // Taken before the dialog, so the log names the kind as it was at the click even if
    // setApiPlaylist() is called meanwhile.
    const QString label = typeLabel(type);
    if (!m_db)
        return;
    // The rows to remove are fixed here, before the question is asked; a favourite added while the
    // dialog is open is not among them.
    const QList<storage::ContentRow> rows = m_db->favoritesFor(type);
    if (rows.isEmpty())
        return;
    // The dialog runs its own event loop; the view may be gone when it returns.
    const QPointer<FavoritesView> self(this);
    const bool confirmed = MessageDialog::confirm(this, clearTitle(type), clearQuestion(type), MessageDialog::Warning,
                                                  tr("Clear"), tr("Cancel"));
    // Must come before any use of a member, m_db included.
    if (!self)
        return;
    if (!confirmed) {
        qCDebug(logger::lcDatabase).noquote() << u"favorites clear cancelled"_s;
        return;
    }
    qCInfo(logger::lcDatabase).noquote() << u"favorites cleared type=\"%1\" count=%2"_s.arg(label).arg(rows.size());
    int failed = 0;
    // A failed row doesn't stop the others. With five rows and two failures, three are removed,
    // the toast reports 2 and reload() shows the two that remain.
    for (const storage::ContentRow &row : rows) {
        if (!m_db->removeFavorite(row.type, row.xtreamId))
            ++failed;
    }
    if (failed > 0) {
        const QString message = failed == 1 ? tr("1 favorite could not be removed.")
                                            : tr("%n favorites could not be removed.", nullptr, failed);
        Toast::showMessage(window(), message, Toast::Error, kToastMs);
    }
    reload();
}

// The English name of a column's kind, for the log.
QString FavoritesView::typeLabel(const QString &type) const
{
    if (type == kLiveType)
        return m_apiPlaylist ? u"live channels"_s : u"channels"_s;
    if (type == kMovieType)
        return u"movies"_s;
    if (type == kSeriesType)
        return u"series"_s;
    return type;
}

QString FavoritesView::clearTitle(const QString &type) const
{
    if (type == kLiveType)
        return m_apiPlaylist ? tr("Clear live channels?") : tr("Clear channels?");
    if (type == kMovieType)
        return tr("Clear movies?");
    // Any type other than live or movie gets the series wording, here and in clearQuestion().
    return tr("Clear series?");
}

QString FavoritesView::clearQuestion(const QString &type) const
{
    if (type == kLiveType)
        return m_apiPlaylist ? tr("This will remove all your saved live channel favorites. This cannot be undone.")
                             : tr("This will remove all your saved channel favorites. This cannot be undone.");
    if (type == kMovieType)
        return tr("This will remove all your saved movie favorites. This cannot be undone.");
    return tr("This will remove all your saved series favorites. This cannot be undone.");
}

QString FavoritesView::countText(int n) const
{
    // One has a text of its own because %n replaces only the number: without a loaded translation,
    // 1 would read "1 favorites".
    return n == 1 ? tr("1 favorite") : tr("%n favorites", nullptr, n);
}

void FavoritesView::retranslate()
{
    m_emptyState->setTitle(tr("No favorites yet"));
    m_emptyState->setSubtitle(tr("Tap the heart on a channel, movie, or series to save it here."));
    m_liveColumn.titleLabel->setText(m_apiPlaylist ? tr("LIVE") : tr("CHANNELS"));
    m_moviesColumn.titleLabel->setText(tr("MOVIES"));
    m_seriesColumn.titleLabel->setText(tr("SERIES"));
    for (list_column::Column *column : {&m_liveColumn, &m_moviesColumn, &m_seriesColumn})
        column->clearButton->setToolTip(tr("Clear all"));
    // Count labels get their text only in fillColumn(), so they need a rebuild to change language.
    // The placeholder page has none and skips the catalogue reads.
    if (m_stack->currentIndex() == kColumnsPage)
        reload();
}

} // namespace xui
