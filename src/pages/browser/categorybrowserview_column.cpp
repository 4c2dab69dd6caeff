// The browser's category column: rows, counts, filter, painting, context menu,
// parental locks, hidden categories and the catalogue's category filter.
#include "pages/browser/categorybrowserview.h"

#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "imagecache/service.h"
#include "logger/logger.h"
#include "pages/browser/gridpane.h"
#include "pages/browser/parentalgate.h"
#include "pages/live/livepane.h"
#include "settings/prefs.h"
#include "storage/playlistdb.h"
#include "storage/poolreads.h"
#include "theme/icons.h"
#include "theme/shadow.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "util/futures.h"
#include "xui/gradientlineedit.h"
#include "xui/gutterlistwidget.h"
#include "xui/inlinepopupmenu.h"
#include "xui/messagedialog.h"
#include "xui/smoothscroller.h"

namespace xui {

namespace {

// Qt::UserRole itself holds the category id; these two sit beside it. placeListedRows writes all
// three and the delegate's paint reads the two declared here.
constexpr int kCountRole = Qt::UserRole + 2;
constexpr int kLockRole = Qt::UserRole + 3;
constexpr int kColumnStretch = 1;
constexpr int kColumnMinWidth = 276;
constexpr int kColumnMaxWidth = 326;
constexpr int kColumnSpacing = 8;
constexpr int kFilterIcon = 14;
constexpr int kListIcon = 16;
constexpr int kGutter = 8;
constexpr int kMenuWidth = 200;
// Rows placed at once on a fill, and in each later pass of the event loop.
constexpr int kFirstListedRows = 200;
constexpr int kListedRowsPerPass = 500;

// Paints the whole of a category row: pill background, icon, name, count and
// lock mark. The two lock pixmaps are made once per theme and accent.
class PolishedListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style lays out the row's whole text for its size and text rectangle:
    // a name stored before names were capped is cut to what a row shows first.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = shadow::rowText(option->text, option->textElideMode);
    }

    // Draws the row itself instead of calling the base class. The style is only asked where the
    // icon and the name go, after the room for the count and the lock has been taken off the right
    // edge, so all parts must agree on the same offsets.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect rect = option.rect;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const bool hovered = !selected && option.state.testFlag(QStyle::State_MouseOver);
        const QVariant countValue = index.data(kCountRole);
        const bool hasCount = countValue.isValid();
        const bool locked = index.data(kLockRole).toInt() != 0;
        const theme::Theme *t = theme::current();

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (selected || hovered) {
            const int h = rect.height();
            // Space left above and below the pill. A row 40 high gives 6, which is over 5, so the
            // inset is 3; at 39 or less the difference no longer exceeds 5 and the inset is 2.
            const int v = h - 34 > 5 ? (h - 34) / 2 : 2;
            const QRectF pill(QPointF(rect.left() + 4, rect.top() + v), QPointF(rect.right() - 4, rect.bottom() - v));
            QColor fill;
            if (selected) {
                fill = theme::parseColor(t->accent(theme::currentScheme()).base);
                fill.setAlphaF(0.8f);
            } else {
                fill = theme::parseColor(t->textTint);
            }
            painter->setPen(Qt::NoPen);
            painter->setBrush(fill);
            painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        }

        const QFont countFont = typography::captionStrong();
        const QFontMetrics countMetrics(countFont);
        // Whether a count is drawn depends on the role being set, not on its value: a category
        // with no items still shows its 0.
        const QString countText = hasCount ? QLocale().toString(countValue.toInt()) : QString();
        const int countWidth = hasCount ? countMetrics.horizontalAdvance(countText) : 0;
        // Width kept free at the right of the name. A count 20 wide on a locked row reserves 20 +
        // 16 + 22 = 58: the count then starts 32 from the right edge and the lock 53 from it, both
        // clear of the name.
        int reserve = 0;
        if (hasCount)
            reserve += countWidth + 16;
        if (locked)
            reserve += 22;

        // A copy, since the option comes in const. The font and the narrowed rectangle are set
        // after initStyleOption, which may take a font from the model, and before the style is
        // asked for its rectangles, which depend on them.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.font = typography::bodyStrong();
        item.rect.setRight(item.rect.right() - reserve);
        // An option without a widget is legal, so the application's style stands in.
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect iconRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);

        if (!item.icon.isNull()) {
            item.icon.paint(painter, iconRect, item.decorationAlignment, selected ? QIcon::Selected : QIcon::Normal,
                            QIcon::Off);
        }

        painter->setRenderHint(QPainter::TextAntialiasing);
        const QFontMetrics textMetrics(item.font);
        painter->setFont(item.font);
        painter->setPen(theme::parseColor(selected ? t->textOnAccent : t->textPrimary));
        const QString name =
            shadow::elideRow(textMetrics, item.text, item.textElideMode, textRect.right() - textRect.left());
        // drawText takes the baseline: half a capital's height below the middle of the row centres
        // the capitals, whatever descenders the name has. The count below is placed the same way.
        painter->drawText(
            QPointF(textRect.left() + 1, textRect.top() + textRect.height() / 2.0 + textMetrics.capHeight() / 2.0),
            name);

        if (hasCount) {
            QColor colour = theme::parseColor(selected ? t->textOnAccent : t->textTertiary);
            colour.setAlphaF(selected ? 0.82f : 0.48f);
            painter->setFont(countFont);
            painter->setPen(colour);
            painter->drawText(QPointF(rect.right() - 12 - countWidth,
                                      rect.top() + rect.height() / 2.0 + countMetrics.capHeight() / 2.0),
                              countText);
        }

        if (locked) {
            refreshLockPixmaps();
            // With a count the lock stands left of it, otherwise it takes the place near the edge.
            // For a count 20 wide it starts at right - 53, is 13 wide, and so ends before the
            // count's start at right - 32.
            const int left = hasCount ? rect.right() - countWidth - 33 : rect.right() - 27;
            const int top = rect.top() + rect.height() / 2 - 6;
            painter->drawPixmap(QRect(left, top, 13, 13), selected ? m_lockSelected : m_lockNormal);
        }
        painter->restore();
    }

private:
    void refreshLockPixmaps() const
    {
        const theme::Theme *t = theme::current();
        const theme::scheme::Id scheme = theme::currentScheme();
        // The two pixmaps are made together, so testing one of them for null covers both. They are
        // made again when the theme object or the scheme differs from the ones they were coloured
        // for.
        if (!m_lockNormal.isNull() && m_madeFor == t && m_madeScheme == scheme)
            return;
        const QString path = QStringLiteral(":/icons/lock.svg");
        m_lockNormal = icons::pixmap(path, theme::parseColor(t->textTertiary), QSize(13, 13));
        m_lockSelected = icons::pixmap(path, theme::parseColor(t->textOnAccent), QSize(13, 13));
        m_madeFor = t;
        m_madeScheme = scheme;
    }

    // Mutable because paint is const and fills this cache on the first locked row it draws.
    mutable QPixmap m_lockNormal;
    mutable QPixmap m_lockSelected;
    mutable const theme::Theme *m_madeFor = nullptr;
    mutable theme::scheme::Id m_madeScheme{};
};

// A tab's categories read on a pool thread, marked there against the lock and
// hidden lists as they were when the read began.
struct MarkedCategories {
    storage::PlaylistDb::CategoryList list;
    CategoryMarks marks;
};

} // namespace

// Builds the column's widgets and wires the filter field and the context menu. No categories are
// read here: the list stays empty until fillCategories runs.
void CategoryBrowserView::buildColumn(QHBoxLayout *body)
{
    m_column = new QWidget(this);
    m_column->setMinimumWidth(kColumnMinWidth);
    m_column->setMaximumWidth(kColumnMaxWidth);
    m_column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(m_column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kColumnSpacing);

    m_filterField = new GradientLineEdit(m_column);
    m_filterField->setObjectName(QStringLiteral("categoryFilterField"));
    m_filterField->setFocusPolicy(Qt::ClickFocus);
    m_filterField->setPlaceholderText(tr("Search in category"));
    m_filterField->setLeadingSearchIcon(kFilterIcon);
    m_filterField->setClearButtonEnabled(true);
    theme::bindStyleSheet(m_filterField, [] {
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  background: "
                              "transparent;  color: %1;}")
            .arg(QLatin1String(theme::current()->textPrimary))
            .arg(6)
            .arg(4);
    });
    // Typing only changes which of the loaded categories are listed. Nothing is read again, and
    // the pane goes on showing the open category.
    connect(m_filterField, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filterText = text;
        rebuildCategoryList();
    });
    layout->addWidget(m_filterField);

    auto *pages = new QStackedWidget(m_column);
    pages->setAttribute(Qt::WA_TranslucentBackground);
    m_categoryList = new pane_chrome::GutterListWidget(pages);
    m_categoryList->setObjectName(QStringLiteral("browserCategoryList"));
    m_categoryList->setViewportMargins(0, 0, kGutter, 0);
    m_categoryList->setFont(typography::body());
    m_categoryList->setFrameShape(QFrame::NoFrame);
    // Lets the view measure one row and use that height for all of them, which matters for lists
    // of many thousands. Rows must therefore all keep the same height.
    m_categoryList->setUniformItemSizes(true);
    m_categoryList->setFocusPolicy(Qt::NoFocus);
    m_categoryList->setMouseTracking(true);
    m_categoryList->setIconSize(QSize(kListIcon, kListIcon));
    // The view does not take ownership of a delegate, so the list is made its parent.
    m_categoryList->setItemDelegate(new PolishedListDelegate(m_categoryList));
    m_categoryList->viewport()->setAutoFillBackground(false);
    m_categoryList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    SmoothScroller::install(m_categoryList);
    // With this policy the list emits customContextMenuRequested, which showCategoryMenu answers
    // with a position in the viewport's coordinates.
    m_categoryList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Item backgrounds stay transparent in every state because the delegate paints the pill. The
    // padding still counts: it shapes the icon and text rectangles that the delegate gets from the
    // style.
    theme::bindStyleSheet(m_categoryList, []() -> QString {
        const theme::Theme *t = theme::current();
        return theme::faintScrollBarStyleSheet()
               + QStringLiteral("QListWidget {  background: transparent;  border: none;  padding: 0;  outline: "
                                "none;}QListWidget::item {  padding: %1px %2px;  color: %3;  border: none;  "
                                "border-radius: %4px;  margin: 2px 2px;  background: transparent;}QListWidget::item:"
                                "hover   { background: transparent; }QListWidget::item:selected {  background: "
                                "transparent;  color: %5;}")
                     .arg(8)
                     .arg(12)
                     .arg(QLatin1String(t->textPrimary))
                     .arg(8)
                     .arg(QLatin1String(t->textOnAccent));
    });
    connect(m_categoryList, &QWidget::customContextMenuRequested, this, &CategoryBrowserView::showCategoryMenu);
    pages->addWidget(m_categoryList);
    layout->addWidget(pages, 1);

    body->addWidget(m_column, kColumnStretch);
}

// ---- loading and filling ---------------------------------------------------------------

storage::CategoryRow CategoryBrowserView::allRow() const
{
    // The made-up row for "All", told from stored categories by its id of -1. Outside the three
    // content tabs its name stays empty, and fillCategories takes an empty name as the sign not to
    // add it.
    storage::CategoryRow row;
    row.id = -1;
    row.xtreamId = -1;
    row.type = sectionKey();
    row.sortIndex = -1;
    switch (m_currentTab) {
    case Live: row.name = tr("All Channels"); break;
    case Movies: row.name = tr("All Movies"); break;
    case Series: row.name = tr("All Series"); break;
    default: break;
    }
    return row;
}

void CategoryBrowserView::loadCategories()
{
    const QString section = sectionKey();
    // Counted up on both paths, so a read made here also outdates one still running on the pool.
    const int load = ++m_categoryLoads;
    // Counted by setCategories, once the filter is installed.
    m_allCount = 0;
    // Taken once, on this thread: they help to choose the path below and go by value into the
    // pool's work.
    const QStringList locks = storedLocks();
    const QStringList hidden = storedHidden();
    // Either list can send the read to the pool. A short tab with 6000 locks and 5000 hidden
    // categories goes there too, as 11000 is over the limit of 10000.
    if (m_db
        && (m_db->categoryCountFor(section, kCategoriesReadHere + 1) > kCategoriesReadHere
            || locks.size() + hidden.size() > kCategoriesReadHere)) {
        // Read, converted and marked here, a list of groups by the hundred
        // thousand, or as many hidden ones, would hold the window for a second:
        // a pool thread reads it over a connection of its own and marks it
        // against the lists, and the column fills when it is in.
        const QString path = m_db->databasePath();
        // Copied to a local so that the function run on the pool captures no member and never
        // touches this widget from another thread.
        const bool xtream = m_isXtream;
        auto marked = storage::storedCategoriesInPool(
            path, section, allRow(), [section, xtream, locks, hidden](storage::PlaylistDb::CategoryList list) {
                MarkedCategories read;
                // The marks are made from the rows, so this has to come before the list is moved
                // out on the next line.
                read.marks = CategoryMarks::make(list.rows, section, xtream, locks, hidden);
                read.list = std::move(list);
                return read;
            });
        util::thenOn(std::move(marked), this, [this, load, path, section](QFuture<MarkedCategories> read) {
            // The result is used only if there is one and nothing moved on meanwhile: no later
            // load, the same catalogue still open, the same section on show. Otherwise it is
            // dropped and the column is left as it is. The result must be known to exist before
            // takeResult is called.
            if (read.isCanceled() || read.resultCount() < 1 || load != m_categoryLoads || !m_db || !m_db->isOpen()
                || m_db->databasePath() != path || section != sectionKey())
                return;
            // Taken out of the future, not copied: the list is the only holder
            // of its rows, so putting "All" in front moves them instead of
            // copying a hundred thousand rows.
            MarkedCategories in = read.takeResult();
            // A language switch while the list was read.
            const QString all = allRow().name;
            // The "All" row was made when the read began, so its name is compared with the present
            // one. Testing through constFirst() keeps the list from detaching; first() is reached
            // only when the name has to change.
            if (!in.list.rows.isEmpty() && in.list.rows.constFirst().id == -1 && in.list.rows.constFirst().name != all)
                in.list.rows.first().name = all;
            // The counts go in before the fill, which places the first rows and reads each row's
            // count from here.
            m_categoryCounts = std::move(in.list.counts);
            fillCategories(std::move(in.list.rows), std::move(in.marks));
        });
        return;
    }
    // Without a catalogue both the counts and the rows are empty, and fillCategories ends in the
    // empty state.
    m_categoryCounts = m_db ? m_db->categoryContentCountsFor(section) : QHash<int, int>();
    setCategories(m_db ? m_db->categoriesFor(section) : QList<storage::CategoryRow>());
}

// Hands over no marks, so fillCategories makes them from the stored lists.
void CategoryBrowserView::setCategories(QList<storage::CategoryRow> list)
{
    fillCategories(std::move(list), std::nullopt);
}

// Replaces the column's categories and opens one of them. The order matters: old positions are
// dropped, the rows replaced, the marks and their filter installed, then "All" counted, the list
// built, and last a category chosen and shown. A read through the catalogue before the filter is
// in would count or show locked and hidden items.
void CategoryBrowserView::fillCategories(QList<storage::CategoryRow> list, std::optional<CategoryMarks> marks)
{
    // m_listedRows holds indexes into m_categories, so it must be emptied before that list is
    // replaced. This also outdates a placing pass still waiting.
    forgetListedRows();
    // Taken over rather than copied row by row: a list may be long.
    const bool none = list.isEmpty();
    // A list read on the pool has "All" in front already: put there on this
    // thread, a hundred thousand rows would move to a fresh block first.
    const storage::CategoryRow all = allRow();
    // Skipped where "All" leads the list already. The test for none comes first because
    // constFirst() may not be called on an empty list.
    if (!all.name.isEmpty() && (none || list.constFirst().id != -1))
        list.prepend(all);
    // The section is stored together with the rows: the marks are checked against it, and on a tab
    // without a section it is empty.
    m_categories = std::move(list);
    m_categoriesSection = sectionKey();

    m_livePane->clearChannels();
    m_moviesPane->clear();
    m_seriesPane->clear();
    GridPane *pane = gridPaneFor(m_currentTab);

    // Judged before "All" was added: a section without stored categories hides the column rather
    // than offer "All" alone.
    if (none) {
        m_categories.clear();
        m_categoryList->clear();
        m_column->hide();
        updateFilterPlaceholder();
        if (m_currentTab == Live) {
            m_livePane->showEmptyState();
        } else if (pane) {
            pane->showEmptyState();
            pane->setControlsEnabled(false);
        }
        return;
    }

    m_column->show();
    if (m_currentTab == Live)
        m_livePane->showChannelList(true);
    m_moviesPane->setControlsEnabled(true);
    m_seriesPane->setControlsEnabled(true);
    // Marks read with the list serve while the stored lists are still the
    // ones they were made from; otherwise they are made here.
    const QStringList locks = storedLocks();
    const QStringList hidden = storedHidden();
    if (!marks || !marks->holdFor(m_categoriesSection, m_categories.size(), m_isXtream, locks, hidden))
        marks = CategoryMarks::make(m_categories, m_categoriesSection, m_isXtream, locks, hidden);
    installMarks(std::move(*marks));
    // "All" counts through the filter, so only now that it holds the lock and
    // hidden lists as they are (the Account tab's Categories panel writes them
    // straight to the store while this view waits).
    const QString type = contentTypeKey();
    if (m_db && !type.isEmpty())
        m_allCount = m_db->contentCountFor(-1, type);
    rebuildCategoryList();
    updateFilterPlaceholder();

    // "All" passes every filter, so the list can only be empty where there is no such row and all
    // the others are hidden or filtered out. Then there is nothing to open.
    if (m_listedRows.isEmpty())
        return;
    const QString section = sectionKey();
    // 0 means nothing is remembered; -1 is a real value, "All". The choice of this session comes
    // first and the catalogue's stored one is asked only without it.
    int remembered = m_rememberedCategories.value(section, 0);
    QString source = QStringLiteral("memory");
    if (remembered == 0) {
        remembered = m_db ? m_db->lastCategory(section) : 0;
        source = remembered != 0 ? QStringLiteral("db") : QStringLiteral("none");
    }
    qCDebug(logger::lcUi).noquote()
        << QStringLiteral("position restore type=%1 category=%2 src=%3").arg(section).arg(remembered).arg(source);
    // A remembered category that is gone, hidden or filtered out gives -1. The first category
    // after "All" is opened then, or the only row if there is just one.
    int position = remembered != 0 ? listedPositionOf(remembered) : -1;
    if (position < 0)
        position = m_listedRows.size() > 1 ? 1 : 0;
    // A position counts listed rows and m_listedRows turns it into an index of m_categories. With
    // "All", a hidden A and then B, the listed rows are 0 and 2, so position 1 means index 2,
    // which is B.
    m_currentCategory = m_categories.at(m_listedRows.at(position));
    // Selecting is silent, so the row change does not open the category as a click would;
    // showCategory below opens it, once.
    selectListed(m_currentCategory.id, QAbstractItemView::PositionAtCenter);
    if (pane)
        pane->setLoading(true);
    showCategory(m_currentCategory);
}

// Works out anew which categories are listed and starts placing their rows. Called after a change
// of the filter text, the locks, the hidden list or the "All" name; it does not reload the pane.
void CategoryBrowserView::rebuildCategoryList()
{
    const QListWidgetItem *current = m_categoryList->currentItem();
    // Read before the list is cleared. If no row is current yet because the wanted one is still to
    // be placed, that waiting id is carried over, so typing in the filter does not lose it.
    const int rememberedId = current ? current->data(Qt::UserRole).toInt() : m_selectWhenListed;
    const QString filter = m_filterText.trimmed();
    // Marked once for the list, not looked up row by row.
    const CategoryMarks &marks = currentMarks();
    // Tells a placing pass scheduled for the former rows that its list is gone.
    ++m_listGeneration;
    m_listedRows.clear();
    m_listedRows.reserve(m_categories.size());
    for (int i = 0; i < m_categories.size(); ++i) {
        const storage::CategoryRow &row = m_categories.at(i);
        // "All" is exempt from both tests. Locked categories stay listed with their lock mark;
        // only hidden ones and those whose shown name lacks the filter text are left out.
        if (row.id != -1) {
            if (marks.isHidden(i))
                continue;
            if (!filter.isEmpty() && !storage::shownCategoryName(row.name).contains(filter, Qt::CaseInsensitive))
                continue;
        }
        m_listedRows.append(i);
    }
    {
        // Clearing changes the current row; with the list's signals blocked this is not taken for
        // a pick.
        const QSignalBlocker blocker(m_categoryList);
        m_categoryList->clear();
    }
    // The selection survives without reloading the pane.
    m_selectWhenListed = 0;
    // Only a category that is still listed is waited for, as the row of any other would never be
    // placed.
    if (rememberedId != 0 && listedPositionOf(rememberedId) >= 0) {
        m_selectWhenListed = rememberedId;
        m_selectHint = QAbstractItemView::EnsureVisible;
    }
    // A first screen and more at once; a long list goes on in later passes.
    placeListedRows(kFirstListedRows);
    schedulePlacing();
}

// Appends the next rows of m_listedRows. The number of rows already in the widget is the only
// record of progress, so a widget row always equals its position in m_listedRows, and no other
// code may insert or remove single rows. With 1200 listed the calls cover 0 to 199, 200 to 699 and
// 700 to 1199.
void CategoryBrowserView::placeListedRows(int count)
{
    const int first = m_categoryList->count();
    const int end = int(std::min<qsizetype>(m_listedRows.size(), qsizetype(first) + count));
    if (first >= end)
        return;
    // Made once for the call and shared by all its rows.
    const QIcon folder = icons::folderIcon(kListIcon);
    int selectRow = -1;
    // Blocks the signals of the list widget, not those of its model, so the view still takes in
    // the new rows while a selection made below does not count as a pick.
    const QSignalBlocker blocker(m_categoryList);
    for (int position = first; position < end; ++position) {
        const storage::CategoryRow &row = m_categories.at(m_listedRows.at(position));
        const bool isAll = row.id == -1;
        // Filled before it joins the list, so that none of its roles is
        // announced to the view one by one.
        auto *item = new QListWidgetItem;
        if (isAll) {
            const char *icon = m_currentTab == Movies   ? ":/icons/film.svg"
                               : m_currentTab == Series ? ":/icons/clapperboard.svg"
                                                        : ":/icons/tv.svg";
            item->setIcon(icons::listIcon(QString::fromLatin1(icon), kListIcon));
        } else {
            item->setIcon(folder);
        }
        item->setText(storage::shownCategoryName(row.name));
        item->setData(Qt::UserRole, row.id);
        // "All" has no entry in the counts and takes its own total, made through the filter. A
        // category missing from the counts has no items and shows 0.
        item->setData(kCountRole, isAll ? m_allCount : m_categoryCounts.value(row.id, 0));
        // Marks go by index in m_categories, not by list position. They follow the stored lock, so
        // a category opened with the password keeps its lock mark.
        item->setData(kLockRole, !isAll && m_marks.isLocked(m_listedRows.at(position)) ? 1 : 0);
        m_categoryList->addItem(item);
        if (m_selectWhenListed != 0 && row.id == m_selectWhenListed)
            selectRow = position;
    }
    // The awaited row is in: the wait is ended, so that later passes do not pull the selection
    // back to it.
    if (selectRow >= 0) {
        m_selectWhenListed = 0;
        m_categoryList->setCurrentRow(selectRow);
        m_categoryList->scrollToItem(m_categoryList->item(selectRow), m_selectHint);
    }
}

// Keeps at most one pass waiting and stops once every listed row is placed. A list of 1500 gets
// 200 rows at once, then 500, 500 and 300, with the event loop free to handle input in between.
void CategoryBrowserView::schedulePlacing()
{
    if (m_placingScheduled || m_categoryList->count() >= m_listedRows.size())
        return;
    m_placingScheduled = true;
    const int generation = m_listGeneration;
    QTimer::singleShot(0, this, [this, generation] {
        m_placingScheduled = false;
        // The list was rebuilt while this pass waited, and the rebuild could not schedule its own
        // because this one was pending. Scheduling again here is what gets the new list past its
        // first rows.
        if (generation != m_listGeneration)
            return schedulePlacing();
        placeListedRows(kListedRowsPerPass);
        schedulePlacing();
    });
}

// Leaves the widget's rows alone and only drops the plan behind them. With no listed rows, a pass
// that still fires finds nothing to place and schedules no other.
void CategoryBrowserView::forgetListedRows()
{
    ++m_listGeneration;
    m_listedRows.clear();
    m_selectWhenListed = 0;
}

// Gives a position among the listed rows, which is also the widget's row once it is placed. For an
// index into all categories, hidden ones included, use categoryIndexOf.
int CategoryBrowserView::listedPositionOf(int id) const
{
    for (int position = 0; position < m_listedRows.size(); ++position) {
        if (m_categories.at(m_listedRows.at(position)).id == id)
            return position;
    }
    return -1;
}

void CategoryBrowserView::selectListed(int id, QAbstractItemView::ScrollHint hint)
{
    const int position = listedPositionOf(id);
    if (position < 0)
        return;
    // Not placed yet: the id and the hint are kept and placeListedRows finishes the job. With 200
    // rows placed, position 350 comes in with the next pass, which covers 200 to 699.
    if (position >= m_categoryList->count()) {
        m_selectWhenListed = id;
        m_selectHint = hint;
        return;
    }
    // Ends an older wait, whose row would otherwise take the selection when it is placed.
    m_selectWhenListed = 0;
    {
        const QSignalBlocker blocker(m_categoryList);
        m_categoryList->setCurrentRow(position);
    }
    m_categoryList->scrollToItem(m_categoryList->item(position), hint);
}

// Searches all loaded categories, listed or not, and gives -1 for an unknown id.
int CategoryBrowserView::categoryIndexOf(int id) const
{
    for (int i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).id == id)
            return i;
    }
    return -1;
}

void CategoryBrowserView::onCategoryRowChanged(int row)
{
    if (row < 0)
        return;
    const QListWidgetItem *item = m_categoryList->item(row);
    if (!item)
        return;
    // The row number is a position among the listed rows, so the category is found by the id
    // stored on the item.
    const int id = item->data(Qt::UserRole).toInt();
    const int index = categoryIndexOf(id);
    // The category that is open already is not loaded a second time.
    if (id == m_currentCategory.id || index < 0)
        return;
    // A pick of the person's own goes before one waiting for its row.
    m_selectWhenListed = 0;
    pickCategory(index);
}

// Opens a category the person chose. The index is one into m_categories and must be valid; it is
// not checked here.
void CategoryBrowserView::pickCategory(int index)
{
    const int id = m_categories.at(index).id;
    m_currentCategory = m_categories.at(index);
    // An unlock lasts only while its category is open. After unlocking category 7 and picking 9,
    // going back to 7 raises the gate again.
    m_unlockedCategoryId = 0;
    qCDebug(logger::lcUi).noquote() << QStringLiteral("category selected name=\"%1\"").arg(m_currentCategory.name);
    if (isContentTab(m_currentTab)) {
        // Kept in memory by section, and "All" is remembered too, as -1. fillCategories reads it
        // back when the tab is filled again.
        m_rememberedCategories.insert(sectionKey(), id);
        qCDebug(logger::lcUi).noquote()
            << QStringLiteral("position remember type=%1 category=%2 src=click").arg(sectionKey()).arg(id);
    }
    if (GridPane *pane = gridPaneFor(m_currentTab))
        pane->setLoading(true);
    // Comes before the new category is shown, so the cancel cannot hit the image requests the new
    // one makes.
    imagecache::Service::instance()->cancelAll();
    showCategory(m_currentCategory);
}

// Shows the gate or the category's content. It neither sets m_currentCategory nor moves the
// selection: callers do both first, since the gate unlocks whatever m_currentCategory holds.
void CategoryBrowserView::showCategory(const storage::CategoryRow &row)
{
    // "All" is never gated; the catalogue's filter keeps locked items out of it. The stored locks
    // are asked last, after the two plain comparisons.
    if (row.id != -1 && row.id != m_unlockedCategoryId && isCategoryLocked(row)) {
        showParentalGate(row);
        return;
    }
    // Brings the tab's pane back in front if the gate was showing.
    showPane(m_currentTab);
    if (m_currentTab == Live) {
        m_livePane->showCategory(row);
    } else if (GridPane *pane = gridPaneFor(m_currentTab)) {
        pane->setCategory(row.id);
        pane->setRows({});
        // Ends the loading state that pickCategory and fillCategories switched on before the call.
        pane->setLoading(false);
    }
}

// ---- locks and hidden categories --------------------------------------------------------

QString CategoryBrowserView::categoryKeyOf(const storage::CategoryRow &row) const
{
    // The key is built with the section of the current tab, so the row must be one of that tab's
    // categories.
    return prefs::categoryKey(sectionKey(), row.xtreamId, row.name, m_isXtream);
}

bool CategoryBrowserView::isCategoryLocked(const storage::CategoryRow &row) const
{
    // Asks the store rather than m_marks, so the answer is right directly after a lock was
    // written, before the marks are made again.
    if (row.id == -1 || m_publicId.isEmpty())
        return false;
    return prefs::isCategoryLocked(m_publicId, m_isXtream, categoryKeyOf(row));
}

bool CategoryBrowserView::isCategoryHidden(const storage::CategoryRow &row) const
{
    if (row.id == -1 || m_publicId.isEmpty())
        return false;
    return prefs::isCategoryHidden(m_publicId, m_isXtream, categoryKeyOf(row));
}

void CategoryBrowserView::showParentalGate(const storage::CategoryRow &row)
{
    if (!m_parentalGate || !m_contentStack)
        return;
    if (!m_lockJustLogged)
        qCInfo(logger::lcUi).noquote() << QStringLiteral("parental category locked name=\"%1\"").arg(row.name);
    // Otherwise a channel being previewed would go on playing behind the gate.
    m_livePane->stopPreview();
    m_parentalGate->setCategoryName(storage::shownCategoryName(row.name));
    // Done before the gate comes to the front, so nothing typed for an earlier category is seen.
    m_parentalGate->reset();
    m_contentStack->setCurrentWidget(m_parentalGate);
    m_parentalGate->focusPassword();
}

void CategoryBrowserView::onGateSubmitted(const QString &password)
{
    // A wrong password changes nothing else: the gate stays up and the category stays closed.
    if (!prefs::checkParentalPassword(password)) {
        m_parentalGate->showError(tr("Incorrect password"));
        return;
    }
    // Set before showCategory, whose check would raise the gate again. It holds one id, so only
    // one category is open past its lock at a time, and the stored lock is not touched.
    m_unlockedCategoryId = m_currentCategory.id;
    qCInfo(logger::lcUi).noquote()
        << QStringLiteral("parental category unlocked name=\"%1\"").arg(m_currentCategory.name);
    rebuildCategoryList();
    showPane(m_currentTab);
    showCategory(m_currentCategory);
}

void CategoryBrowserView::showCategoryMenu(const QPoint &pos)
{
    if (!isContentTab(m_currentTab))
        return;
    const QListWidgetItem *item = m_categoryList->itemAt(pos);
    if (!item)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    const int index = categoryIndexOf(id);
    // "All" can be neither locked nor hidden, so it gets no menu.
    if (id == -1 || index < 0)
        return;
    // A copy, which the actions capture by value: they run later, when m_categories may have been
    // replaced.
    const storage::CategoryRow row = m_categories.at(index);
    const bool locked = isCategoryLocked(row);

    auto *menu = new InlinePopupMenu(QStringLiteral("CategoryMenu"), kMenuWidth, m_categoryList);
    // The menu deletes itself on closing. The action is therefore copied into a timer bound to
    // this view, which outlives the menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The actions run after the menu has closed, never inside its click.
    const auto add = [this, menu](const char *icon, const QString &text, std::function<void()> action) {
        QPushButton *entry = menu->addItem(QString::fromLatin1(icon), text);
        connect(entry, &QPushButton::clicked, menu, [this, menu, action = std::move(action)] {
            menu->close();
            QTimer::singleShot(0, this, action);
        });
    };
    // A locked category offers "Unlock" only while it is open past the gate. Otherwise neither
    // lock entry appears, so a lock is not lifted without the password having been given.
    if (!locked)
        add(":/icons/lock.svg", tr("Lock category"), [this, row] { toggleCategoryLock(row, false); });
    else if (row.id == m_unlockedCategoryId)
        add(":/icons/lock-open.svg", tr("Unlock category"), [this, row] { toggleCategoryLock(row, true); });
    add(":/icons/eye-off.svg", tr("Hide category"), [this, row] { hideCategory(row); });
    menu->move(m_categoryList->viewport()->mapToGlobal(pos));
    menu->show();
    menu->raise();
}

// The flag is the state before the change: false locks the category, true unlocks it.
void CategoryBrowserView::toggleCategoryLock(const storage::CategoryRow &row, bool locked)
{
    // Only locking needs a password to be set, as the gate would have nothing to check an entry
    // against without one.
    if (!locked && !prefs::hasParentalPassword()) {
        MessageDialog::warning(this, tr("Parental password required"),
                               tr("Set a parental password in Settings, under Parental control, before locking "
                                  "categories."));
        qCInfo(logger::lcUi).noquote() << QStringLiteral("parental lock ignored reason=no_password_set");
        return;
    }
    prefs::setCategoryLocked(m_publicId, m_isXtream, categoryKeyOf(row), !locked);
    // The predicate answers differently now: handing it again lets the live pane's
    // channel card drop a category that has just been locked while it is open.
    if (m_livePane)
        m_livePane->setLockedCategoryCheck([this](const storage::CategoryRow &r) { return isCategoryLocked(r); });
    qCInfo(logger::lcUi).noquote() << QStringLiteral("parental category %1 name=\"%2\"")
                                          .arg(locked ? QStringLiteral("unlocked") : QStringLiteral("locked"),
                                               row.name);
    // The store is written by now and the filter is made from it; the count reads through the
    // filter, and the list shows the count. If "All" holds 500 items and a category with 40 of
    // them is locked, it shows 460, but only in this order.
    applyCategoryFilter();
    const QString type = contentTypeKey();
    if (!type.isEmpty())
        m_allCount = m_db ? m_db->contentCountFor(-1, type) : 0;
    rebuildCategoryList();
    // An id of 0 means that no category has been opened yet.
    if (m_currentCategory.id != 0) {
        // Locking the open category raises the gate over it, whose line would
        // say again what the line above said.
        const QScopedValueRollback<bool> logged(m_lockJustLogged, true);
        showCategory(m_currentCategory);
    }
}

void CategoryBrowserView::hideCategory(const storage::CategoryRow &row)
{
    if (row.id == -1 || m_publicId.isEmpty())
        return;
    // Written first, because applyCategoryFilter reads the hidden list back from the store.
    prefs::setCategoryHidden(m_publicId, m_isXtream, categoryKeyOf(row), true);
    qCInfo(logger::lcUi).noquote() << QStringLiteral("category hidden name=\"%1\"").arg(row.name);
    applyCategoryFilter();
    const QString type = contentTypeKey();
    if (!type.isEmpty())
        m_allCount = m_db ? m_db->contentCountFor(-1, type) : 0;
    rebuildCategoryList();
    updateFilterPlaceholder();
    if (row.id != m_currentCategory.id) {
        // "All" shown: its items and its count lose the hidden category's.
        if (m_currentCategory.id == -1)
            showCategory(m_currentCategory);
        return;
    }

    const QString filter = m_filterText.trimmed();
    storage::CategoryRow chosen;
    bool found = false;
    // Looks for the next category down the list that is neither hidden nor filtered out. With
    // "All", A, a hidden B and C, hiding A starts at B, passes over it and takes C. An unknown id
    // gives a start of 0, which the test i > 0 ends at once.
    for (int i = categoryIndexOf(row.id) + 1; i > 0 && i < m_categories.size(); ++i) {
        const storage::CategoryRow &candidate = m_categories.at(i);
        if (candidate.id == -1 || (!filter.isEmpty() && !candidate.name.contains(filter, Qt::CaseInsensitive))
            || m_marks.isHidden(i))
            continue;
        chosen = candidate;
        found = true;
        break;
    }
    // Nothing follows the hidden category, so "All" is opened. If the list has no such row, a bare
    // one with the id -1 serves instead.
    if (!found) {
        const int all = categoryIndexOf(-1);
        chosen = all >= 0 ? m_categories.at(all) : storage::CategoryRow();
        if (all < 0)
            chosen.id = -1;
    }
    m_currentCategory = chosen;
    m_unlockedCategoryId = 0;
    // Falling back to "All" is not recorded as the person's choice for the tab.
    if (chosen.id != -1 && isContentTab(m_currentTab))
        m_rememberedCategories.insert(sectionKey(), chosen.id);
    if (!m_listedRows.isEmpty()) {
        // If the chosen category is not listed, -1 is raised to 0 and the first row is selected.
        const int position = std::max(listedPositionOf(chosen.id), 0);
        selectListed(m_categories.at(m_listedRows.at(position)).id, QAbstractItemView::EnsureVisible);
    }
    qCDebug(logger::lcUi).noquote() << QStringLiteral("category hide advanced selection to=\"%1\"").arg(chosen.name);
    // The selection above was silent, so the category has to be shown here. If it is locked, this
    // raises the gate.
    showCategory(chosen);
}

// Locks and hidden categories become the catalogue's filter (CategoryMarks):
// keys with a provider id ("x") name the provider's categories of any tab;
// keys with a name ("n": M3U groups, and Xtream Codes categories without a
// provider id) are resolved to the row ids of the categories that carry that
// name, from the column's rows for its own tab and by a look-up in the
// catalogue for the others.
void CategoryBrowserView::applyCategoryFilter()
{
    if (!m_db)
        return;
    // Makes the marks anew without asking whether the old ones still hold, as its callers have
    // just changed the stored lists.
    installMarks(CategoryMarks::make(m_categories, m_categoriesSection, m_isXtream, storedLocks(), storedHidden()));
}

QStringList CategoryBrowserView::storedLocks() const
{
    // Without a public id there is nothing to look the lists up by; both then count as empty and
    // no category is marked.
    return m_publicId.isEmpty() ? QStringList() : prefs::lockedCategories(m_publicId, m_isXtream);
}

QStringList CategoryBrowserView::storedHidden() const
{
    return m_publicId.isEmpty() ? QStringList() : prefs::hiddenCategories(m_publicId, m_isXtream);
}

void CategoryBrowserView::installMarks(CategoryMarks marks)
{
    m_marks = std::move(marks);
    if (m_db) {
        // Moved out: the catalogue holds the only copy of the filter's sets.
        m_db->setCategoryFilter(std::exchange(m_marks.filter, storage::PlaylistDb::CategoryFilter()));
    }
    // Hidden entries that can name no category are dropped when their tab is
    // filled, in one write. Those of categories the provider no longer lists
    // stay, for when it lists them again.
    if (!m_publicId.isEmpty() && !m_marks.unmatchableHidden.isEmpty()) {
        prefs::setCategoriesHidden(m_publicId, m_isXtream, m_marks.unmatchableHidden, false);
        m_marks.unmatchableHidden.clear();
        // The store has just lost those keys. Taking its shorter list keeps holdFor from seeing a
        // difference and having the same marks made again on the next use.
        m_marks.hidden = storedHidden();
    }
}

// More than a getter: when the stored lists, the rows or the playlist kind have changed, it makes
// new marks, hands their filter to the catalogue and may write to the store. The reference is to
// m_marks itself, so its contents change with the next installMarks.
const CategoryMarks &CategoryBrowserView::currentMarks()
{
    const QStringList locks = storedLocks();
    const QStringList hidden = storedHidden();
    if (!m_marks.holdFor(m_categoriesSection, m_categories.size(), m_isXtream, locks, hidden))
        installMarks(CategoryMarks::make(m_categories, m_categoriesSection, m_isXtream, locks, hidden));
    return m_marks;
}

void CategoryBrowserView::installDeferredFilter()
{
    // Leaves m_marks as it is. Once the tab's categories are in, installMarks puts the full filter
    // in place of this one.
    if (m_db)
        m_db->setCategoryFilter(CategoryMarks::deferredFilter(m_isXtream, storedLocks(), storedHidden()));
}

// ---- texts -------------------------------------------------------------------------------

void CategoryBrowserView::updateFilterPlaceholder()
{
    // The categories the list offers: hidden ones are not searched in.
    const int n = m_categories.isEmpty() ? 0 : currentMarks().shown;
    // The number comes from the marks, so text typed in the filter field does not change it. With
    // no category to search, the plain wording is used.
    m_filterField->setPlaceholderText(n > 0 ? tr("Search in %Ln categories", nullptr, n) : tr("Search in category"));
}

void CategoryBrowserView::retranslateAllRow()
{
    // Only "All" has a translated name; the other names come from the catalogue. Rebuilding the
    // list keeps the selection and does not reload the pane, and it is skipped while no row is
    // placed.
    const int all = categoryIndexOf(-1);
    if (all >= 0)
        m_categories[all].name = allRow().name;
    if (!m_categories.isEmpty() && m_categoryList->count() > 0)
        rebuildCategoryList();
}

} // namespace xui
