#include "pages/settings/hiddencategoriespanel.h"

#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "settings/prefs.h"
#include "storage/playlistdb.h"
#include "storage/poolreads.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "util/futures.h"
#include "xui/emptystate.h"
#include "xui/iconbutton.h"
#include "xui/ownerpaint.h"
#include "xui/plaintooltip.h"
#include "xui/text.h"
#include "xui/toggleswitch.h"
#include "xui/verticalgradientdivider.h"

namespace xui {

namespace {

constexpr int kChipHeight = 52;
constexpr int kChipRadius = 12;
constexpr int kChipPaddingX = 14;
constexpr int kChipPaddingY = 8;
constexpr int kChipSpacing = 10;
constexpr int kIconSize = 16;
constexpr int kListSpacing = 8;
constexpr int kActionIconSize = 14;
constexpr int kHoverAlpha = 14;
// Rows a column gets at once on a rebuild: more than a tall window shows.
constexpr int kFirstRows = 24;

const char *const kFolderIcon = ":/icons/folder.svg";

QColor mutedColour()
{
    return theme::parseColor(theme::current()->textMuted);
}

// A row's name, painted in the theme's primary text as it paints, on one line
// from the row's left. A label of its own sheet would be restyled one by one
// on every switch, and the palette does not reach a label inside a styled
// page when the theme changes.
class RowName : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ownerpaint::text(painter, *this, theme::parseColor(theme::current()->textPrimary), layoutDirection(),
                         Qt::TextSingleLine);
    }
};

// One category: folder icon, name, and a switch that is on while the category
// is shown. A click anywhere on the row flips the switch.
//
// A column holds rows by the hundred, so a row keeps nothing that a theme
// switch has to run one row at a time: its card, icon, name and switch all
// paint in the colours in force as they paint. The panel repaints its columns
// as one on a switch; rows off screen paint the new colours when they come.
class CategoryChip : public QFrame {
public:
    CategoryChip(const QString &publicId, bool apiSupport, const QString &key, const QString &name, bool hidden,
                 QWidget *parent)
        : QFrame(parent)
        , m_publicId(publicId)
        , m_apiSupport(apiSupport)
        , m_key(key)
        , m_name(name)
    {
        setObjectName(QStringLiteral("CategoryChip"));
        setProperty("categoryKey", key);
        setFixedHeight(kChipHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        // On the chip: its children let the pointer through, so the chip is what
        // the pointer rests on. The whole name, however it is cut on the chip.
        setToolTip(plainToolTip(name));

        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(kChipPaddingX, kChipPaddingY, kChipPaddingX, kChipPaddingY);
        layout->setSpacing(kChipSpacing);
        // The icon's place, painted by the chip; a spacer takes no spacing
        // after it, so it holds the gap to the name as well.
        m_iconSlot = new QSpacerItem(kIconSize + kChipSpacing, kIconSize, QSizePolicy::Fixed, QSizePolicy::Fixed);
        layout->addItem(m_iconSlot);

        // The provider's name: plain text, and escaped where Qt would read markup.
        m_nameLabel = new RowName(this);
        m_nameLabel->setObjectName(QStringLiteral("categoryName"));
        m_nameLabel->setFont(Text::fontFor(Text::BodyStrong));
        m_nameLabel->setTextFormat(Qt::PlainText);
        m_nameLabel->setText(name);
        m_nameLabel->setWordWrap(false);
        m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(m_nameLabel, 1, Qt::AlignVCenter);

        m_toggle = new ToggleSwitch(this);
        m_toggle->leaveAppearanceToOwner();
        m_toggle->setChecked(!hidden);
        layout->addWidget(m_toggle, 0, Qt::AlignVCenter);
        QObject::connect(m_toggle, &ToggleSwitch::toggled, this, [this](bool checked) {
            prefs::setCategoryHidden(m_publicId, m_apiSupport, m_key, !checked);
            if (onChanged)
                onChanged();
        });
    }

    QString key() const { return m_key; }
    ToggleSwitch *toggle() const { return m_toggle; }

    std::function<void()> onChanged;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressed = true;
        QFrame::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_toggle->setCheckedAnimated(!m_toggle->isChecked());
        QFrame::mouseReleaseEvent(event);
    }
    void enterEvent(QEnterEvent *event) override
    {
        m_hovered = true;
        update();
        QFrame::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        m_hovered = false;
        update();
        QFrame::leaveEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kChipRadius, kChipRadius);
        const theme::Theme *t = theme::current();
        painter.fillPath(path, theme::parseColor(t->cardBg));
        if (m_hovered) {
            QColor hover = theme::parseColor(t->hoverOverlay);
            hover.setAlpha(kHoverAlpha);
            painter.fillPath(path, hover);
        }
        painter.setPen(QPen(theme::parseColor(t->border), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // The icon cache keeps one picture per theme for every row.
        const QRect slot = m_iconSlot->geometry();
        const int iconX = isRightToLeft() ? slot.right() + 1 - kIconSize : slot.left();
        ownerpaint::icon(painter, QString::fromLatin1(kFolderIcon), theme::parseColor(t->textTertiary), kIconSize,
                         QRect(iconX, 0, kIconSize, height()));
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QFrame::resizeEvent(event);
        const int width = m_nameLabel->width();
        m_nameLabel->setText(width > 0 ? m_nameLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, width) : m_name);
    }

private:
    QString m_publicId;
    bool m_apiSupport = true;
    QString m_key;
    QString m_name;
    bool m_hovered = false;
    bool m_pressed = false;
    QSpacerItem *m_iconSlot = nullptr;
    QLabel *m_nameLabel = nullptr;
    ToggleSwitch *m_toggle = nullptr;
};

// Rows go into their column in blocks: a block is filled while it is hidden and
// then shown as one item of the column's list, so that placing many rows costs
// one layout pass of the list, not one per row.
QWidget *newBlock(QWidget *content)
{
    auto *block = new QWidget(content);
    block->setObjectName(QStringLiteral("categoryBlock"));
    block->setAttribute(Qt::WA_TranslucentBackground);
    block->hide();
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kListSpacing);
    return block;
}

QList<CategoryChip *> chipsOf(const list_column::Column &column)
{
    QList<CategoryChip *> chips;
    if (!column.listLayout)
        return chips;
    for (int i = 0; i < column.listLayout->count(); ++i) {
        QWidget *block = column.listLayout->itemAt(i)->widget();
        if (!block || block == column.emptyWidget)
            continue;
        for (QObject *child : block->children()) {
            if (auto *chip = dynamic_cast<CategoryChip *>(child))
                chips << chip;
        }
    }
    return chips;
}

QString categoriesText(int shown, int total)
{
    return QCoreApplication::translate("xui::HiddenCategoriesPanel", "%1/%2 categories")
        .arg(QString::number(shown), QString::number(total));
}

} // namespace

HiddenCategoriesPanel::HiddenCategoriesPanel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("categoryPages"));
    theme::bindStyleSheet(m_pages, [] { return QStringLiteral("QStackedWidget { background: transparent; }"); });
    layout->addWidget(m_pages, 1);

    auto *emptyPage = new QWidget;
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(0);
    emptyLayout->addStretch();
    m_emptyState = new EmptyState(QString::fromLatin1(kFolderIcon), tr("No categories"),
                                  tr("This playlist has no Live, Movies, or Series categories to manage yet."),
                                  EmptyState::Medium, emptyPage);
    m_emptyState->setObjectName(QStringLiteral("categoryEmptyState"));
    emptyLayout->addWidget(m_emptyState, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_pages->addWidget(emptyPage);

    auto *columnsPage = new QWidget;
    columnsPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(columnsPage);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const char *const icons[ColumnCount] = {":/icons/tv.svg", ":/icons/film.svg", ":/icons/clapperboard.svg"};
    for (int i = 0; i < ColumnCount; ++i) {
        m_columns[i] = list_column::build(this, QString(), QString::fromLatin1(icons[i]), QString(), false);
        m_columns[i].listLayout->setSpacing(kListSpacing);
        m_columns[i].root->setObjectName(typeOf(i) + QStringLiteral("CategoriesColumn"));
        connect(m_columns[i].extraButton, &QPushButton::clicked, this,
                [this, i] { toggleColumn(m_columns[i], typeOf(i)); });
        // Scrolling, or a taller window, may bring the end of a column near.
        QScrollBar *bar = m_columns[i].scrollArea->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, [this] { schedulePendingRows(); });
        connect(bar, &QScrollBar::rangeChanged, this, [this] { schedulePendingRows(); });
    }
    m_leftDivider = new VerticalGradientDivider(columnsPage);
    m_rightDivider = new VerticalGradientDivider(columnsPage);
    row->addStretch(1);
    row->addWidget(m_columns[LiveColumn].root);
    row->addWidget(m_leftDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_columns[MoviesColumn].root);
    row->addWidget(m_rightDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_columns[SeriesColumn].root);
    row->addStretch(1);
    m_pages->addWidget(columnsPage);
    m_pages->setCurrentIndex(0);

    retranslateUi();
    // The rows paint from the theme in force: one repaint of the panel shows
    // them all in the new colours.
    theme::onAppearanceChanged(this, [this] {
        reload();
        update();
    });
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

QWidget *HiddenCategoriesPanel::leftDivider() const
{
    return m_leftDivider;
}

QWidget *HiddenCategoriesPanel::rightDivider() const
{
    return m_rightDivider;
}

QString HiddenCategoriesPanel::typeOf(int index)
{
    switch (index) {
    case LiveColumn: return QStringLiteral("live");
    case MoviesColumn: return QStringLiteral("vod");
    default: return QStringLiteral("series");
    }
}

int HiddenCategoriesPanel::indexOf(const list_column::Column &column) const
{
    for (int i = 0; i < ColumnCount; ++i) {
        if (m_columns[i].root == column.root)
            return i;
    }
    return -1;
}

void HiddenCategoriesPanel::loadPlaylist(storage::PlaylistDb *db, const QString &publicId, bool apiSupport)
{
    m_playlistDb = db;
    m_publicId = publicId;
    m_apiSupport = apiSupport;
    retranslateUi();
}

void HiddenCategoriesPanel::retranslateUi()
{
    m_emptyState->setTitle(tr("No categories"));
    m_emptyState->setSubtitle(tr("This playlist has no Live, Movies, or Series categories to manage yet."));
    m_columns[LiveColumn].titleLabel->setText(m_apiSupport ? tr("LIVE") : tr("CATEGORIES"));
    m_columns[MoviesColumn].titleLabel->setText(tr("MOVIES"));
    m_columns[SeriesColumn].titleLabel->setText(tr("SERIES"));
    m_rebuildPending = true;
    reload();
}

QSet<QString> HiddenCategoriesPanel::readHidden() const
{
    const QStringList list = prefs::hiddenCategories(m_publicId, m_apiSupport);
    return QSet<QString>(list.cbegin(), list.cend());
}

void HiddenCategoriesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
    // A rebuild while the tab was not on screen found every column invisible;
    // the dividers follow the columns as they are shown now.
    list_column::updateDividers(m_leftDivider, m_rightDivider, m_columns[LiveColumn], m_columns[MoviesColumn],
                                m_columns[SeriesColumn]);
    // Rows wait while the tab is away.
    schedulePendingRows();
}

void HiddenCategoriesPanel::reload()
{
    if (!m_playlistDb || !m_playlistDb->isOpen() || m_publicId.isEmpty()) {
        ++m_poolReads;
        m_pages->setCurrentIndex(0);
        m_showing = false;
        return;
    }
    if (readsOnPool()) {
        readOnPool();
        return;
    }
    // An answer still on its way from the pool is older than this read.
    ++m_poolReads;
    Columns columns;
    for (int i = 0; i < ColumnCount; ++i)
        columns[i] = columnRows(typeOf(i), m_playlistDb->categoriesFor(typeOf(i)), m_apiSupport);
    rebuild(columns, readHidden());
}

bool HiddenCategoriesPanel::readsOnPool() const
{
    for (int i = 0; i < ColumnCount; ++i) {
        if (m_playlistDb->categoryCountFor(typeOf(i)) > kCategoriesReadHere)
            return true;
    }
    return false;
}

// The columns stay as they are until the answer is in; the hidden list is read
// then, so that a switch turned meanwhile counts.
void HiddenCategoriesPanel::readOnPool()
{
    const int read = ++m_poolReads;
    const QString path = m_playlistDb->databasePath();
    const bool apiSupport = m_apiSupport;
    QStringList types;
    for (int i = 0; i < ColumnCount; ++i)
        types << typeOf(i);
    util::thenOn(
        storage::categoryRowsInPool(path, types,
                                    [apiSupport](const QString &type, const QList<storage::CategoryRow> &rows) {
                                        return columnRows(type, rows, apiSupport);
                                    }),
        this, [this, read, path, apiSupport](QList<ColumnRows> shaped) {
            if (read != m_poolReads || !m_playlistDb || !m_playlistDb->isOpen() || m_playlistDb->databasePath() != path
                || apiSupport != m_apiSupport || shaped.size() != ColumnCount)
                return;
            Columns columns;
            for (int i = 0; i < ColumnCount; ++i)
                columns[i] = std::move(shaped[i]);
            rebuild(columns, readHidden());
        });
}

HiddenCategoriesPanel::ColumnRows
HiddenCategoriesPanel::columnRows(const QString &type, const QList<storage::CategoryRow> &rows, bool apiSupport)
{
    ColumnRows out;
    out.keys.reserve(rows.size());
    out.names.reserve(rows.size());
    for (const storage::CategoryRow &row : rows) {
        out.keys << prefs::categoryKey(type, row.xtreamId, row.name, apiSupport);
        out.names << storage::shownCategoryName(row.name);
    }
    return out;
}

void HiddenCategoriesPanel::rebuild(const Columns &columns, const QSet<QString> &hidden)
{
    if (!m_rebuildPending && shows(columns, hidden))
        return;
    m_rebuildPending = false;
    m_showing = true;
    m_shownApi = m_apiSupport;
    ++m_generation;
    ++m_rebuilds;
    int total = 0;
    for (int i = 0; i < ColumnCount; ++i)
        total += fillColumnFrom(m_columns[i], columns[i], hidden);
    if (total > 0) {
        m_pages->setCurrentIndex(1);
        list_column::updateDividers(m_leftDivider, m_rightDivider, m_columns[LiveColumn], m_columns[MoviesColumn],
                                    m_columns[SeriesColumn]);
        for (const list_column::Column &column : m_columns)
            column.scrollArea->verticalScrollBar()->setValue(0);
    } else {
        m_pages->setCurrentIndex(0);
    }
    schedulePendingRows();
}

QStringList HiddenCategoriesPanel::fingerprint(const QSet<QString> &hidden) const
{
    Columns columns;
    for (int i = 0; m_playlistDb && i < ColumnCount; ++i)
        columns[i] = columnRows(typeOf(i), m_playlistDb->categoriesFor(typeOf(i)), m_apiSupport);
    return fingerprintOf(columns, [&](int index, int row) { return hidden.contains(columns[index].keys.at(row)); });
}

QStringList HiddenCategoriesPanel::fingerprintOf(const Columns &columns,
                                                 const std::function<bool(int, int)> &hiddenAt) const
{
    QStringList print{m_apiSupport ? QStringLiteral("api") : QStringLiteral("m3u")};
    if (!m_playlistDb)
        return print;
    const QString on = QStringLiteral("1");
    const QString off = QStringLiteral("0");
    for (int i = 0; i < ColumnCount; ++i) {
        const QStringList &keys = columns[i].keys;
        print.reserve(print.size() + 2 + 2 * keys.size());
        print << typeOf(i) << QString::number(keys.size());
        for (int row = 0; row < keys.size(); ++row)
            print << keys.at(row) << (hiddenAt(i, row) ? on : off);
    }
    return print;
}

// Whether the columns show these categories with these switches: the same keys
// in the same order and the same state of each. Equal to comparing the two
// fingerprints, without building one of 200,000 strings per look.
bool HiddenCategoriesPanel::shows(const Columns &columns, const QSet<QString> &hidden) const
{
    if (!m_showing || m_shownApi != m_apiSupport)
        return false;
    for (int i = 0; i < ColumnCount; ++i) {
        if (columns[i].keys != m_keys[i])
            return false;
    }
    for (int i = 0; i < ColumnCount; ++i) {
        const QStringList &keys = m_keys[i];
        for (int row = 0; row < keys.size(); ++row) {
            if (hidden.contains(keys.at(row)) != m_rowHidden[i].at(row))
                return false;
        }
    }
    return true;
}

QStringList HiddenCategoriesPanel::lastFingerprint() const
{
    if (!m_showing)
        return {};
    Columns columns;
    for (int i = 0; i < ColumnCount; ++i)
        columns[i].keys = m_keys[i];
    return fingerprintOf(columns, [this](int index, int row) { return m_rowHidden[index].at(row); });
}

int HiddenCategoriesPanel::fillColumn(list_column::Column &column, const QString &type, const QSet<QString> &hidden)
{
    return fillColumnFrom(column, columnRows(type, m_playlistDb->categoriesFor(type), m_apiSupport), hidden);
}

int HiddenCategoriesPanel::fillColumnFrom(list_column::Column &column, const ColumnRows &rows,
                                          const QSet<QString> &hidden)
{
    const int index = indexOf(column);
    list_column::clearItems(column);
    if (index < 0)
        return 0;
    m_keys[index] = rows.keys;
    m_names[index] = rows.names;
    m_rowHidden[index].clear();
    m_placed[index] = 0;
    if (rows.keys.isEmpty()) {
        column.root->hide();
        return 0;
    }
    column.root->show();
    const int total = int(rows.keys.size());
    QList<bool> &rowHidden = m_rowHidden[index];
    rowHidden.resize(total);
    for (int i = 0; i < total; ++i)
        rowHidden[i] = hidden.contains(rows.keys.at(i));
    // Long columns get their first screen now and the rest in later passes.
    placeRows(index, kFirstRows);
    const int shown = shownIn(index);
    column.countLabel->setText(categoriesText(shown, total));
    refreshColumnAction(column, shown, total);
    return total;
}

// The next `count` rows of a column that are not in it yet, as one block.
void HiddenCategoriesPanel::placeRows(int index, int count)
{
    list_column::Column &column = m_columns[index];
    const int from = m_placed[index];
    const int to = qMin(from + count, int(m_keys[index].size()));
    if (!column.listLayout || !column.scrollArea || from >= to)
        return;
    QWidget *block = newBlock(column.scrollArea->widget());
    auto *layout = static_cast<QVBoxLayout *>(block->layout());
    for (int row = from; row < to; ++row) {
        auto *chip = new CategoryChip(m_publicId, m_apiSupport, m_keys[index].at(row), m_names[index].at(row),
                                      m_rowHidden[index].at(row), block);
        chip->onChanged = [this, index, chip] { switchTurned(index, chip->key(), !chip->toggle()->isChecked()); };
        layout->addWidget(chip);
    }
    m_placed[index] = to;
    column.listLayout->insertWidget(list_column::insertionIndex(column), block);
    block->show();
}

int HiddenCategoriesPanel::pendingRows() const
{
    int n = 0;
    for (int i = 0; i < ColumnCount; ++i)
        n += int(m_keys[i].size()) - m_placed[i];
    return n;
}

// A column on screen whose list ends less than two screens below what is in
// view needs its next rows before the person scrolls there. Rows further down
// wait for the scrolling: a column of groups by the hundred thousand as
// widgets would take minutes and gigabytes.
bool HiddenCategoriesPanel::wantsRows(int index) const
{
    const list_column::Column &column = m_columns[index];
    if (m_placed[index] >= m_keys[index].size() || !column.scrollArea || !column.root->isVisible())
        return false;
    const QScrollBar *bar = column.scrollArea->verticalScrollBar();
    return bar->maximum() - bar->value() < 2 * qMax(column.scrollArea->viewport()->height(), kChipHeight);
}

void HiddenCategoriesPanel::schedulePendingRows()
{
    if (m_placing)
        return;
    bool wanted = false;
    for (int i = 0; i < ColumnCount && !wanted; ++i)
        wanted = wantsRows(i);
    if (!wanted)
        return;
    m_placing = true;
    const int generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        m_placing = false;
        if (generation != m_generation)
            return;
        placePendingRows(kChipsPerPass);
        schedulePendingRows();
    });
}

void HiddenCategoriesPanel::placePendingRows(int budget)
{
    for (int i = 0; i < ColumnCount && budget > 0; ++i) {
        if (!wantsRows(i))
            continue;
        const int before = m_placed[i];
        placeRows(i, budget);
        budget -= m_placed[i] - before;
    }
}

void HiddenCategoriesPanel::refreshColumnAction(list_column::Column &column, int shown, int total)
{
    IconButton *action = column.extraButton;
    if (!action)
        return;
    if (total < 1) {
        action->hide();
        return;
    }
    if (shown < total) {
        action->setSvgIcon(QStringLiteral(":/icons/eye-off.svg"), kActionIconSize, &mutedColour);
        action->setToolTip(tr("Show all"));
    } else {
        action->setSvgIcon(QStringLiteral(":/icons/eye.svg"), kActionIconSize, &mutedColour);
        action->setToolTip(tr("Hide all"));
    }
    action->show();
}

// Counted from the rows of the last rebuild, which the switches show: no
// catalogue read, however long the columns.
void HiddenCategoriesPanel::refreshCounters()
{
    if (!m_playlistDb || !m_playlistDb->isOpen() || m_publicId.isEmpty())
        return;
    const QSet<QString> hidden = readHidden();
    for (int i = 0; i < ColumnCount; ++i) {
        for (int row = 0; row < m_keys[i].size(); ++row)
            m_rowHidden[i][row] = hidden.contains(m_keys[i].at(row));
    }
    showCounts();
}

// A switch of this panel turned: the store has the change already, so the
// panel's rows follow it without reading the list again; a category listed
// twice under one key is one entry of the list, so both rows follow.
void HiddenCategoriesPanel::switchTurned(int index, const QString &key, bool hidden)
{
    if (!m_playlistDb || !m_playlistDb->isOpen() || m_publicId.isEmpty())
        return;
    const QStringList &keys = m_keys[index];
    for (int row = 0; row < keys.size(); ++row) {
        if (keys.at(row) == key)
            m_rowHidden[index][row] = hidden;
    }
    showCounts();
}

int HiddenCategoriesPanel::shownIn(int index) const
{
    return int(m_rowHidden[index].count(false));
}

void HiddenCategoriesPanel::showCounts()
{
    for (int i = 0; i < ColumnCount; ++i) {
        list_column::Column &column = m_columns[i];
        const int total = int(m_keys[i].size());
        if (!column.countLabel || total == 0)
            continue;
        const int shown = shownIn(i);
        column.countLabel->setText(categoriesText(shown, total));
        refreshColumnAction(column, shown, total);
    }
}

// The whole column in one write of the list, however many categories it holds.
void HiddenCategoriesPanel::toggleColumn(list_column::Column &column, const QString &type)
{
    const int index = indexOf(column);
    if (!column.listLayout || m_publicId.isEmpty() || index < 0)
        return;
    const QStringList &keys = m_keys[index];
    if (keys.isEmpty())
        return;
    // As the switches show the column.
    const bool allShown = !m_rowHidden[index].contains(true);
    prefs::setCategoriesHidden(m_publicId, m_apiSupport, keys, allShown);
    m_rowHidden[index].fill(allShown);
    QWidget *content = column.scrollArea->widget();
    content->setUpdatesEnabled(false);
    for (CategoryChip *chip : chipsOf(column))
        chip->toggle()->setChecked(!allShown);
    content->setUpdatesEnabled(true);
    qCInfo(logger::lcUi).noquote() << QStringLiteral("category bulk %1 type=%2 count=%3")
                                          .arg(allShown ? QStringLiteral("hidden") : QStringLiteral("shown"), type,
                                               QString::number(keys.size()));
    showCounts();
}

} // namespace xui
