/*
 * Slides a card in from the right edge of its parent and lists one live category's channels, or
 * the categories themselves. open() reads the unlocked categories, picks one and passes it through
 * selectCategory() to listCategory(), which reads a first batch at once and leaves the rest to the
 * fill timer. The index of the current category points into m_categories, so every reload of that
 * list must be followed by a new index. A click on a channel checks the lock again, marks the row
 * as connecting and emits channelActivated. Logos arrive later by URL, and a second timer keeps
 * the programmes current while the card is shown.
 */
#include "pages/live/livechanneloverlay.h"

#include <algorithm>

#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "pages/live/livechanneldelegate.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"

namespace xui {

namespace {

constexpr int kMargin = 16;
constexpr int kSpacing = 12;
constexpr int kHeaderButton = 30;
constexpr int kMinWidth = 360;
constexpr int kMaxWidth = 460;
// Gap in pixels between the resting card and the parent's top, right and bottom edges.
constexpr int kEdge = 12;
constexpr int kMinHeight = 160;
constexpr int kFillAlpha = 224;
constexpr int kBorderAlpha = 58;
constexpr int kCategoryRowHeight = 46;

QColor liveChannelOverlayColour(const char *text)
{
    return theme::parseColor(text);
}

// An absent source and one made of blanks both count as none. Trimming serves the test alone; the
// stored text stays as it is.
bool hasDirectSource(const storage::ContentRow &row)
{
    return row.directSource.has_value() && !row.directSource->trimmed().isEmpty();
}

// Rewrites the four guide roles of a row that is already listed. Both branches set all four, so
// nothing of an earlier programme survives.
void applyProgramme(QListWidgetItem *item, const QHash<QString, storage::EpgProgrammeRow> &programmes)
{
    const QString channel = item->data(LiveChannelDelegate::EpgChannelRole).toString();
    // An empty guide id goes straight to "not found", so that channels without one cannot all
    // match an entry stored under an empty key.
    const auto it = channel.isEmpty() ? programmes.cend() : programmes.constFind(channel);
    if (it != programmes.cend() && !it->title.isEmpty()) {
        item->setData(LiveChannelDelegate::NowTitleRole, it->title);
        item->setData(LiveChannelDelegate::NowStartRole, qlonglong(it->startUtc));
        // A missing stop becomes 0, which onGuideTick() skips, so an open-ended programme never
        // counts as over.
        item->setData(LiveChannelDelegate::NowStopRole, qlonglong(it->stopUtc.value_or(0)));
        item->setData(LiveChannelDelegate::HasNowRole, true);
    } else {
        // The old stop time has to go as well: left in place, it would lie in the past and make
        // each guide tick read the whole guide again.
        item->setData(LiveChannelDelegate::HasNowRole, false);
        item->setData(LiveChannelDelegate::NowTitleRole, QString());
        item->setData(LiveChannelDelegate::NowStartRole, qlonglong(0));
        item->setData(LiveChannelDelegate::NowStopRole, qlonglong(0));
    }
}

} // namespace

// ---- The card's private list and category row painter ----------------------------------

// A list that keeps a small right margin while it can scroll, so that the
// scroll bar never covers the rows.
class LiveChannelOverlay::GutterListWidget : public QListWidget {
public:
    explicit GutterListWidget(QWidget *parent)
        : QListWidget(parent)
    {
        // Rows are appended in batches, so the scroll range changes long after construction; the
        // margin follows each change.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { applyGutter(); });
    }

    void applyGutter()
    {
        // A maximum above 0 means that the rows are taller than the viewport and the scroll bar is
        // in use.
        const int wanted = verticalScrollBar()->maximum() > 0 ? gutter : 0;
        // Changing the margins resizes the viewport, which leads back here through resizeEvent().
        // This test, with the new value stored before the call below, ends that loop.
        if (wanted == appliedMargin)
            return;
        appliedMargin = wanted;
        setViewportMargins(0, 0, wanted, 0);
    }

    int gutter = 4;
    // Equals neither 0 nor the gutter, so the first call sets the margins in either case.
    int appliedMargin = -1;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QListWidget::resizeEvent(event);
        applyGutter();
    }
};

// Paints a category as a rounded pill with its name on the left and its channel count on the
// right. It reads the item's roles at each paint and keeps no state of its own.
class LiveChannelOverlay::CategoryRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The same height for every row, as the list's uniform item sizes require.
        return QSize(option.rect.width(), kCategoryRowHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const int left = r.left();
        const int top = r.top();
        const int right = r.right();
        const int w = r.width();
        const int h = r.height();
        const theme::Theme *t = theme::current();
        const QColor accent = liveChannelOverlayColour(t->accent(theme::currentScheme()).base);
        const bool current = index.data(CategoryCurrentRole).toBool();
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        QPainterPath path;
        // Insets the pill by half a pixel at the sides and 1.5 above and below: a row 46 high gets
        // a pill 43 high, which leaves 3 pixels between neighbours on top of the list's own
        // spacing.
        path.addRoundedRect(QRectF(left + 0.5, top + 1.5, w - 1, h - 3), 8, 8);
        // The current category keeps its accent under the mouse, where only the opacity rises from
        // 0.18 to 0.26. The neutral hover colour is for the other rows.
        if (current) {
            QColor fill = accent;
            fill.setAlphaF(hovered ? 0.26f : 0.18f);
            painter->fillPath(path, fill);
        } else if (hovered) {
            painter->fillPath(path, liveChannelOverlayColour(t->overlayHover));
        }
        const QString count = index.data(CategoryCountRole).toString();
        const QFont countFont = typography::caption();
        // The 12 extra pixels keep the name off the count. In a row 400 wide with a count 30 wide,
        // countWidth is 42 and the name gets 400 - 42 - 24 = 334. Without a count the name gets
        // 376.
        const int countWidth = count.isEmpty() ? 0 : QFontMetrics(countFont).horizontalAdvance(count) + 12;
        const QRect nameRect(left + 12, top, w - countWidth - 24, h);
        const QFont nameFont = typography::bodyStrong();
        painter->setFont(nameFont);
        painter->setPen(current ? accent : liveChannelOverlayColour(t->overlayText));
        // Elided to the rectangle's width, since a long name would otherwise be cut off in the
        // middle of a letter.
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(nameFont).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                            nameRect.width()));
        if (!count.isEmpty()) {
            painter->setFont(countFont);
            painter->setPen(liveChannelOverlayColour(t->overlayTextMuted));
            painter->drawText(QRect(right - countWidth - 12, top, countWidth, h), Qt::AlignRight | Qt::AlignVCenter,
                              count);
        }
        painter->restore();
    }
};

// ---- Construction ------------------------------------------------------------------

LiveChannelOverlay::LiveChannelOverlay(storage::PlaylistDb *db, QWidget *parent)
    : player::OverlayCard(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("LiveChannelOverlay"));
    setCursor(Qt::ArrowCursor);
    // The card stays hidden until open() has placed it outside the parent.
    hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    buildHeader(layout);
    buildBody(layout);

    m_slideAnimation = new QPropertyAnimation(this, "pos", this);
    // Serves both directions, told apart by m_isOpen: after a slide out the card is hidden, after
    // a slide in it settles at its resting place. A slide stopped halfway does not emit finished,
    // so reopening during a slide out does not hide the card.
    connect(m_slideAnimation, &QPropertyAnimation::finished, this, [this] {
        if (!m_isOpen) {
            hide();
            return;
        }
        // The player may have been resized while the card slid in.
        move(m_cardX, m_cardY);
    });

    // Started by listCategory() when the first batch did not reach the end; each tick appends one
    // small batch, so a big category does not block the interface.
    m_fillTimer = new QTimer(this);
    m_fillTimer->setObjectName(QStringLiteral("overlayFillTimer"));
    m_fillTimer->setInterval(kFillIntervalMs);
    connect(m_fillTimer, &QTimer::timeout, this, [this] { onFillTick(); });
    // Runs from the first listing of an open card until onHidden().
    m_guideTimer = new QTimer(this);
    m_guideTimer->setObjectName(QStringLiteral("overlayGuideTimer"));
    m_guideTimer->setInterval(kGuideTickMs);
    connect(m_guideTimer, &QTimer::timeout, this, [this] { onGuideTick(); });

    // The image service is shared, so onImageReady() looks up each URL and ignores those that no
    // row here waits for.
    connect(imagecache::Service::instance(), &imagecache::Service::imageReady, this,
            [this](const QString &url, const QImage &image) { onImageReady(url, image); });
    // Comes after both builders, because it sets the header's tooltips and reads the category
    // list's count.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

LiveChannelOverlay::~LiveChannelOverlay() = default;

// Builds the row of buttons. The title has the only stretch, so the others keep their size at the
// two ends whatever the category is called.
void LiveChannelOverlay::buildHeader(QVBoxLayout *layout)
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_prevButton = makeHeaderIconButton(QStringLiteral(":/icons/chevron-left.svg"), kHeaderButton, QString());
    m_prevButton->setObjectName(QStringLiteral("OverlayPrevCategory"));
    m_titleButton = new QPushButton(this);
    m_titleButton->setObjectName(QStringLiteral("OverlayTitleButton"));
    m_titleButton->setCursor(Qt::PointingHandCursor);
    // Clicks on the title leave the keyboard focus on the card, which takes it in open().
    m_titleButton->setFocusPolicy(Qt::NoFocus);
    m_titleButton->setFont(typography::label());
    m_titleButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A long category name must not push the buttons out of the card.
    m_titleButton->setMinimumWidth(1);
    // The colours are read inside the function, so each run of it picks up the theme current at
    // that time. The numbers fill the markers in order: radius 8, padding 6 and 12, then the two
    // colours.
    theme::bindStyleSheet(m_titleButton, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QPushButton { background: transparent; border: none; text-align: center; "
                              "border-radius: %1px; padding: %2px %3px; color: %4; }"
                              "QPushButton:hover { background: %5; }")
            .arg(8)
            .arg(6)
            .arg(12)
            .arg(QLatin1String(t->overlayText), QLatin1String(t->overlayHover));
    });
    m_nextButton = makeHeaderIconButton(QStringLiteral(":/icons/chevron-right.svg"), kHeaderButton, QString());
    m_nextButton->setObjectName(QStringLiteral("OverlayNextCategory"));
    m_closeButton = makeCloseButton(kHeaderButton);
    m_closeButton->setObjectName(QStringLiteral("OverlayCloseButton"));
    header->addWidget(m_prevButton, 0, Qt::AlignVCenter);
    header->addWidget(m_titleButton, 1, Qt::AlignVCenter);
    header->addWidget(m_nextButton, 0, Qt::AlignVCenter);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    connect(m_prevButton, &QPushButton::clicked, this, [this] { stepCategory(-1); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { stepCategory(+1); });
    // The title switches between the two pages. Going back this way keeps the listed channels and
    // their scroll position, as nothing is read again.
    connect(m_titleButton, &QPushButton::clicked, this, [this] {
        if (m_showingCategories)
            showChannels(true);
        else
            showCategories();
    });
    layout->addLayout(header, 0);
}

void LiveChannelOverlay::buildBody(QVBoxLayout *layout)
{
    m_pages = new FadingStack(kPageFadeMs, this);
    m_pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_channelList = makeTransparentList(m_pages);
    m_channelList->setObjectName(QStringLiteral("OverlayChannelList"));
    m_categoryList = makeTransparentList(m_pages);
    m_categoryList->setObjectName(QStringLiteral("OverlayCategoryList"));
    m_pages->addWidget(m_channelList);
    m_pages->addWidget(m_categoryList);

    // A view does not take ownership of its delegate, so the list is made the parent and the
    // delegate goes with it. setView() tells it which viewport to repaint when the active row
    // changes.
    m_channelDelegate = new LiveChannelDelegate(m_channelList);
    m_channelDelegate->setOverlayStyle(true);
    m_channelDelegate->setView(m_channelList);
    m_channelList->setItemDelegate(m_channelDelegate);
    connect(m_channelList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { onChannelClicked(item); });

    m_categoryList->setItemDelegate(new CategoryRowDelegate(m_categoryList));
    // The item carries its position in m_categories. The channels are listed before the page
    // fades, so the fade already reveals the new category.
    connect(m_categoryList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        selectCategory(item->data(CategoryIndexRole).toInt());
        showChannels(true);
    });

    layout->addWidget(m_pages, 1);
}

// Both pages use this list. It draws no background, frame or selection of its own, which leaves
// the rows' look to the delegates and lets the card show through.
LiveChannelOverlay::GutterListWidget *LiveChannelOverlay::makeTransparentList(QWidget *parent)
{
    auto *list = new GutterListWidget(parent);
    list->setFrameShape(QFrame::NoFrame);
    // Without tracking, the view gets mouse moves only while a button is held, and the rows would
    // show no hover.
    list->setMouseTracking(true);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one row and use that size for the rest, which counts in categories
    // with thousands of channels.
    list->setUniformItemSizes(true);
    list->setSpacing(2);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->viewport()->setAutoFillBackground(false);
    theme::bindStyleSheet(list, []() -> QString {
        return QStringLiteral("QListWidget { background: transparent; border: none; outline: none; }"
                              "QListWidget::item { background: transparent; }"
                              "QListWidget::item:selected { background: transparent; }")
               + player::OverlayCard::scrollAreaStyleSheet();
    });
    // The category delegate reads its colours while painting, so a repaint is enough to show a new
    // theme.
    theme::onAppearanceChanged(list, [list] { list->viewport()->update(); });
    return list;
}

// Defined here rather than inline, because the conversion to the base class needs the full
// definition of GutterListWidget.
QListWidget *LiveChannelOverlay::channelList() const
{
    return m_channelList;
}

QListWidget *LiveChannelOverlay::categoryList() const
{
    return m_categoryList;
}

// ---- Geometry ------------------------------------------------------------------------

void LiveChannelOverlay::relayout()
{
    // Resizes the card and works out its resting place but does not move it: during a slide the
    // animation owns the position, so the callers decide.
    QWidget *p = parentWidget();
    if (!p)
        return;
    // Takes 30 % of the parent's width within the limits: a parent 1000 wide gives 300, raised to
    // 360 with m_cardX at 628; one 1920 wide gives 576, cut to 460 with m_cardX at 1448.
    const int width = std::clamp(int(p->width() * 0.3), kMinWidth, kMaxWidth);
    // A parent 700 high gives 676. Below 184 the minimum of 160 holds, and the card then reaches
    // past the lower margin.
    m_cardHeight = std::max(p->height() - 2 * kEdge, kMinHeight);
    m_cardY = kEdge;
    m_cardX = p->width() - width - kEdge;
    resize(width, m_cardHeight);
}

// Start of the slide in and end of the slide out: the card's left edge lies on the parent's right
// edge, so none of it shows. Without a parent it is one card width right of the resting place.
QPoint LiveChannelOverlay::offscreenPos() const
{
    if (const QWidget *p = parentWidget())
        return QPoint(p->width(), m_cardY);
    return QPoint(m_cardX + width(), m_cardY);
}

void LiveChannelOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kFillAlpha, kBorderAlpha);
}

bool LiveChannelOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            // The size follows the parent even while the card is closed or sliding. The move is
            // held back during a slide, as the next animation step would overwrite it; the
            // finished handler makes up for it. Returning false lets the parent handle its own
            // resize.
            relayout();
            if (m_isOpen && m_slideAnimation->state() != QAbstractAnimation::Running)
                move(m_cardX, m_cardY);
            return false;
        }
        // A right click on the video (the player's own menu) leaves the card open.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return false;
    }
    return player::OverlayCard::eventFilter(watched, event);
}

// ---- Opening and closing ----------------------------------------------------------------

void LiveChannelOverlay::open(int streamId, int categoryId, const QString &categoryName)
{
    // The channel counts as playing until setPlaybackState() reports something else. m_isOpen has
    // to be set before the listing below, because listCategory() starts the guide timer only for
    // an open card.
    m_activeStreamId = streamId;
    m_activeState = LiveChannelDelegate::Playing;
    m_isOpen = true;
    reloadCategories();

    // Looks for the category by id, then by its stored name, and falls back to the first one. With
    // ids 3, 5 and 8, an unknown id together with the name of 5 gives index 1; an unknown name
    // gives 0. The index stays -1 only when no category is left.
    int index = -1;
    for (int i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).id == categoryId) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        index = m_categories.isEmpty() ? -1 : 0;
        if (!categoryName.isEmpty()) {
            for (int i = 0; i < m_categories.size(); ++i) {
                if (m_categories.at(i).name == categoryName) {
                    index = i;
                    break;
                }
            }
        }
    }

    m_showingCategories = false;
    relayout();
    // With no category left to list, none is current and no row is left to click:
    // rows of a category locked since the last opening must not play past the lock.
    if (index < 0) {
        m_currentCategoryIndex = -1;
        clearRows();
    }
    // Does nothing for -1, which is why the rows are cleared separately above.
    selectCategory(index);
    m_pages->setCurrentWidget(m_channelList);
    updateHeader();

    // Moved before it is shown, so that the card does not flash at its old place for a frame.
    const QPoint from = offscreenPos();
    move(from);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);

    // A slide out may still be running from a dismissal just before; its end values must not mix
    // with the new ones.
    m_slideAnimation->stop();
    m_slideAnimation->setDuration(kSlideInMs);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCirc);
    m_slideAnimation->setStartValue(from);
    m_slideAnimation->setEndValue(QPoint(m_cardX, m_cardY));
    startAnimation(m_slideAnimation);

    // Once the list has been laid out.
    QTimer::singleShot(0, this, [this] { syncActiveRow(); });

    const QString name = m_currentCategoryIndex >= 0 && m_currentCategoryIndex < m_categories.size()
                             ? m_categories.at(m_currentCategoryIndex).name
                             : QString();
    qCInfo(logger::lcUi).noquote()
        << QStringLiteral("channel overlay opened category=\"%1\" activeXtreamId=%2").arg(name).arg(m_activeStreamId);
}

void LiveChannelOverlay::dismiss()
{
    // A second call during the slide out returns here, so the animation is not started over.
    if (!m_isOpen)
        return;
    m_isOpen = false;
    // The rows still waiting are not needed: the next open() clears them or lists a category
    // afresh.
    m_fillTimer->stop();
    m_slideAnimation->stop();
    m_slideAnimation->setDuration(kSlideOutMs);
    m_slideAnimation->setEasingCurve(QEasingCurve::InCubic);
    // Starts from where the card is now, so dismissing it halfway through the slide in causes no
    // jump.
    m_slideAnimation->setStartValue(pos());
    m_slideAnimation->setEndValue(offscreenPos());
    startAnimation(m_slideAnimation);
}

// Ends what goes on during the slide out. The guide timer stops here rather than in dismiss(), so
// the programmes stay current while the card is still visible.
void LiveChannelOverlay::onHidden()
{
    m_guideTimer->stop();
    m_fillTimer->stop();
    emit closed();
}

void LiveChannelOverlay::setPlaybackState(int state)
{
    // Kept even when nothing can be painted now, so that a later syncActiveRow() marks the row
    // with the latest state. An identifier of 0 or less means that no channel is active.
    m_activeState = state;
    if (!m_isOpen || !m_channelDelegate || m_activeStreamId <= 0)
        return;
    if (state != LiveChannelDelegate::None)
        m_channelDelegate->setActiveStream(m_activeStreamId, state);
    else
        m_channelDelegate->clearActiveStream();
}

void LiveChannelOverlay::setLockedCategoryCheck(std::function<bool(const storage::CategoryRow &)> check)
{
    // An open card is checked against the new rule at once; a closed one reads its categories
    // through it in the next open().
    m_lockedCategoryCheck = std::move(check);
    if (m_isOpen)
        applyLocks();
}

// Reads the categories again through the lock check while the card is open. The
// listed category may have been locked since it was listed: its rows go, and the
// card lists nothing until another category is chosen.
void LiveChannelOverlay::applyLocks()
{
    // Locking can shift the positions, so the listed category is searched again by id. With 8
    // listed among 3, 5 and 8, locking 3 moves its index from 2 to 1, and its rows stay untouched.
    reloadCategories();
    int index = -1;
    for (int i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).id == m_listedCategoryId) {
            index = i;
            break;
        }
    }
    m_currentCategoryIndex = index;
    // Rows on show, rows waiting and pages unread all count as something to clear. With none of
    // them, the call changes no rows and logs nothing.
    if (index < 0 && (m_channelList->count() > 0 || !m_pendingRows.isEmpty() || m_morePages)) {
        clearRows();
        qCInfo(logger::lcUi).noquote() << QStringLiteral("channel overlay cleared reason=category_locked");
    }
    // The visible category items hold positions in the old list; a click on one of them would
    // otherwise open the wrong category.
    if (m_showingCategories)
        fillCategoryItems();
    updateHeader();
}

// ---- Categories ------------------------------------------------------------------------

void LiveChannelOverlay::reloadCategories()
{
    // Replaces the whole list, so any index taken before is stale. Both callers, open() and
    // applyLocks(), work out a new one afterwards. Without a database the list stays empty.
    m_categories.clear();
    if (!m_db)
        return;
    const QList<storage::CategoryRow> all = m_db->categoriesFor(QStringLiteral("live"));
    for (const storage::CategoryRow &row : all) {
        // Locked categories are left out here, which keeps them from the category page, the arrows
        // and the fallback in open() alike. Without a check nothing is locked.
        if (m_lockedCategoryCheck && m_lockedCategoryCheck(row))
            continue;
        m_categories.append(row);
    }
    m_categoryCounts = m_db->categoryContentCountsFor(QStringLiteral("live"));
}

void LiveChannelOverlay::fillCategoryItems()
{
    m_categoryList->clear();
    for (int i = 0; i < m_categories.size(); ++i) {
        const storage::CategoryRow &row = m_categories.at(i);
        auto *item = new QListWidgetItem(storage::shownCategoryName(row.name));
        // A category without an entry shows "0" rather than no count.
        item->setData(CategoryCountRole, QString::number(m_categoryCounts.value(row.id, 0)));
        item->setData(CategoryCurrentRole, i == m_currentCategoryIndex);
        // Valid until the next reloadCategories(); applyLocks() fills the items again when they
        // are on show.
        item->setData(CategoryIndexRole, i);
        m_categoryList->addItem(item);
    }
}

void LiveChannelOverlay::showCategories()
{
    // Set before updateHeader(), which picks the title and hides the arrows by this flag.
    m_showingCategories = true;
    updateHeader();
    // Filled at each visit, so the mark of the current category follows what the arrows chose in
    // between.
    fillCategoryItems();
    m_pages->fadeTo(m_categoryList);
}

void LiveChannelOverlay::showChannels(bool faded)
{
    m_showingCategories = false;
    updateHeader();
    if (faded)
        m_pages->fadeTo(m_channelList);
    else
        m_pages->setCurrentWidget(m_channelList);
}

void LiveChannelOverlay::selectCategory(int index)
{
    // Accepts any index and ignores those outside the list, which open() and stepCategory() rely
    // on when no category is left. Choosing the current category again lists it afresh.
    if (index < 0 || index >= m_categories.size())
        return;
    m_currentCategoryIndex = index;
    updateHeader();
    listCategory(m_categories.at(index));
}

void LiveChannelOverlay::stepCategory(int delta)
{
    const int count = int(m_categories.size());
    int target = 0;
    if (count >= 2) {
        // Stops at both ends instead of wrapping: with five categories, +1 from index 3 gives 4,
        // and from 4 it gives 4 again and returns. From -1, when the listed category was locked,
        // either direction leads to 0.
        target = std::clamp(m_currentCategoryIndex + delta, 0, count - 1);
        if (target == m_currentCategoryIndex)
            return;
    } else if (m_currentCategoryIndex == 0) {
        // A single category that is already current needs no new listing. If the index is -1, the
        // code goes on to select 0, which selectCategory() rejects when the list is empty.
        return;
    }
    selectCategory(target);
}

void LiveChannelOverlay::updateHeader()
{
    if (m_showingCategories)
        m_titleButton->setText(tr("Categories"));
    else if (!m_categories.isEmpty() && m_currentCategoryIndex >= 0)
        m_titleButton->setText(storage::shownCategoryName(m_categories.at(m_currentCategoryIndex).name));
    else
        m_titleButton->setText(tr("Channels"));
    const bool steps = !m_categories.isEmpty() && !m_showingCategories;
    m_prevButton->setVisible(steps);
    m_nextButton->setVisible(steps);
    // With no current category (-1), the back arrow is disabled while the forward one leads to the
    // first category. The size is signed, so an empty list compares -1 with -1 and disables both.
    m_prevButton->setEnabled(m_currentCategoryIndex > 0);
    m_nextButton->setEnabled(m_currentCategoryIndex < m_categories.size() - 1);
}

void LiveChannelOverlay::retranslate()
{
    updateHeader();
    // Only a group stored in English and shown translated has a new name.
    const bool renamed = std::any_of(m_categories.cbegin(), m_categories.cend(), [](const storage::CategoryRow &row) {
        return row.name == QLatin1String(storage::kUncategorizedGroup);
    });
    // Equal counts mean that the page has been filled from this list. Otherwise the names are
    // written when showCategories() fills it.
    if (renamed && m_categoryList->count() == m_categories.size())
        fillCategoryItems();
    m_closeButton->setToolTip(tr("Close"));
    m_prevButton->setToolTip(tr("Previous category"));
    m_nextButton->setToolTip(tr("Next category"));
    m_titleButton->setToolTip(tr("Browse categories"));
}

// ---- Channels --------------------------------------------------------------------------

bool LiveChannelOverlay::listedCategoryLocked() const
{
    // Asks the check anew instead of relying on the filtered list, since a lock may have been set
    // after that was read. An id of 0 means that nothing is listed.
    if (!m_lockedCategoryCheck || m_listedCategoryId == 0)
        return false;
    for (const storage::CategoryRow &row : m_categories) {
        if (row.id == m_listedCategoryId)
            return m_lockedCategoryCheck(row);
    }
    return false;
}

void LiveChannelOverlay::listCategory(const storage::CategoryRow &category)
{
    if (!m_channelList || !m_db)
        return;
    // Has to come first: it stops the fill timer and resets the id and offset that are set below.
    clearRows();

    // One query fetches the running programmes of all channels; addChannelItem() then only looks
    // them up, for the later batches too.
    m_nowProgrammes = m_db->currentProgrammesForAllChannels(QDateTime::currentSecsSinceEpoch());
    // Only the first batch is read before the card slides in; the rest of a big
    // category follows page by page while the fill timer appends it.
    m_listedCategoryId = category.id;
    const QList<storage::ContentRow> rows = m_db->contentFor(category.id, QStringLiteral("live"), 0, 0, kFirstBatch);
    m_nextOffset = int(rows.size());
    // A full batch suggests that more follows. If the category ends exactly there, the next page
    // comes back empty and onFillTick() stops.
    m_morePages = rows.size() == kFirstBatch;
    // Painting is held back until the batch is in, instead of being triggered by each row.
    m_channelList->setUpdatesEnabled(false);
    for (const storage::ContentRow &row : rows)
        addChannelItem(row);
    m_channelList->setUpdatesEnabled(true);
    if (m_morePages)
        m_fillTimer->start();
    // Centres the playing channel if it is in the first batch; otherwise the call at the end of
    // the filling finds it.
    syncActiveRow();
    if (m_isOpen && !m_guideTimer->isActive())
        m_guideTimer->start();
    qCDebug(logger::lcUi).noquote() << QStringLiteral("channel overlay listed category=\"%1\" count=%2")
                                           .arg(category.name)
                                           .arg(m_categoryCounts.value(category.id, int(rows.size())));
}

void LiveChannelOverlay::clearRows()
{
    // Stopped with the paging state reset below, so that no tick adds rows of the old category to
    // the next one. The current category index is left to the callers.
    m_fillTimer->stop();
    // Together, so that no waiting logo can reach a deleted item.
    m_channelList->clear();
    m_pendingRows.clear();
    m_shownRows.clear();
    m_pendingLogos.clear();
    m_listedCategoryId = 0;
    m_nextOffset = 0;
    m_morePages = false;
}

void LiveChannelOverlay::readNextPage()
{
    if (!m_db || !m_morePages)
        return;
    // The offset counts the rows read, not those shown, so a page continues where the last read
    // ended. A page shorter than asked for is the last one.
    const QList<storage::ContentRow> page =
        m_db->contentFor(m_listedCategoryId, QStringLiteral("live"), 0, m_nextOffset, kPageSize);
    m_nextOffset += int(page.size());
    m_morePages = page.size() == kPageSize;
    m_pendingRows += page;
}

void LiveChannelOverlay::onFillTick()
{
    // Reads only when the waiting rows are used up, so at most one page is held in advance.
    if (m_pendingRows.isEmpty())
        readNextPage();
    // Reached when the last full page was followed by an empty one, or when there is no database
    // to read from.
    if (!m_channelList || m_pendingRows.isEmpty()) {
        m_fillTimer->stop();
        m_morePages = false;
        syncActiveRow();
        return;
    }
    m_channelList->setUpdatesEnabled(false);
    const int take = std::min(int(m_pendingRows.size()), kFillBatch);
    for (int i = 0; i < take; ++i)
        addChannelItem(m_pendingRows.at(i));
    m_pendingRows.remove(0, take);
    m_channelList->setUpdatesEnabled(true);
    // The active row is synchronised only at the end, because that scrolls the list and would pull
    // it from under the user at every tick.
    if (m_pendingRows.isEmpty() && !m_morePages) {
        m_fillTimer->stop();
        syncActiveRow();
    }
}

void LiveChannelOverlay::addChannelItem(const storage::ContentRow &row)
{
    auto *item = new QListWidgetItem(row.name);
    // Holds the row's id, by which onChannelClicked() finds the full record in m_shownRows.
    item->setData(LiveChannelDelegate::RowNumberRole, row.id);
    item->setData(LiveChannelDelegate::StreamIdRole, row.xtreamId);
    item->setData(LiveChannelDelegate::LogoKeyRole, row.iconUrl);
    item->setData(LiveChannelDelegate::EpgChannelRole, row.epgChannelId);
    item->setData(LiveChannelDelegate::FavoriteRole, false);
    item->setData(LiveChannelDelegate::DirectSourceRole, hasDirectSource(row));
    const QString channel = row.epgChannelId;
    const auto it = channel.isEmpty() ? m_nowProgrammes.cend() : m_nowProgrammes.constFind(channel);
    if (it != m_nowProgrammes.cend() && !it->title.isEmpty()) {
        item->setData(LiveChannelDelegate::NowTitleRole, it->title);
        item->setData(LiveChannelDelegate::NowStartRole, qlonglong(it->startUtc));
        item->setData(LiveChannelDelegate::NowStopRole, qlonglong(it->stopUtc.value_or(0)));
        item->setData(LiveChannelDelegate::HasNowRole, true);
    } else {
        // A new item has no other guide roles to clear, and a missing stop time reads as 0.
        item->setData(LiveChannelDelegate::HasNowRole, false);
    }
    // The list owns the item from here on and deletes it in clear().
    m_channelList->addItem(item);
    m_shownRows.append(row);

    if (row.iconUrl.isEmpty())
        return;
    imagecache::Service *images = imagecache::Service::instance();
    const QImage cached = images->cachedImage(row.iconUrl, imagecache::Kind::Icon);
    if (!cached.isNull()) {
        setItemLogo(item, cached);
        return;
    }
    // Rows that share a logo share its one request.
    QList<QListWidgetItem *> &waiting = m_pendingLogos[row.iconUrl];
    // Three rows with one URL make the list 1, 2 and 3 long, and only the first starts a request.
    // The item is added before the request, so that even an immediate answer finds it.
    waiting.append(item);
    if (waiting.size() == 1)
        images->fetch(row.iconUrl, imagecache::Kind::Icon);
}

void LiveChannelOverlay::setItemLogo(QListWidgetItem *item, const QImage &image)
{
    // A null image leaves the role unset, and the row keeps its placeholder.
    if (item && !image.isNull())
        item->setData(LiveChannelDelegate::LogoImageRole, image);
}

void LiveChannelOverlay::onImageReady(const QString &url, const QImage &image)
{
    // Answers to requests made before clearRows() end here, as their entries are gone.
    const auto it = m_pendingLogos.find(url);
    if (it == m_pendingLogos.end())
        return;
    // Copied, because erasing the entry invalidates the iterator. The entry goes even when the
    // image is null, so a later row with this URL asks again.
    const QList<QListWidgetItem *> items = it.value();
    m_pendingLogos.erase(it);
    for (QListWidgetItem *item : items) {
        if (m_channelList->row(item) >= 0)
            setItemLogo(item, image);
    }
}

void LiveChannelOverlay::onGuideTick()
{
    if (!m_channelList)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < m_channelList->count(); ++i) {
        const qint64 stop = m_channelList->item(i)->data(LiveChannelDelegate::NowStopRole).toLongLong();
        // The stop time itself counts as over: a programme ending at 1000 is replaced when now is
        // 1000. The first one found is enough, since refreshGuide() renews every row.
        if (stop > 0 && now >= stop) {
            refreshGuide();
            return;
        }
    }
    // Nothing has ended, but the progress depends on the time and has to be painted again.
    m_channelList->viewport()->update();
}

void LiveChannelOverlay::refreshGuide()
{
    if (!m_channelList || !m_db || m_channelList->count() == 0)
        return;
    // Kept in the member, so that rows still waiting for the fill timer get the new programmes as
    // well.
    m_nowProgrammes = m_db->currentProgrammesForAllChannels(QDateTime::currentSecsSinceEpoch());
    for (int i = 0; i < m_channelList->count(); ++i)
        applyProgramme(m_channelList->item(i), m_nowProgrammes);
    m_channelList->viewport()->update();
}

void LiveChannelOverlay::syncActiveRow()
{
    if (!m_channelList)
        return;
    if (m_activeStreamId < 1) {
        m_channelDelegate->clearActiveStream();
        return;
    }
    // The delegate is given the stream identifier, not a row, so this works even before the
    // channel's row has been added.
    m_channelDelegate->setActiveStream(m_activeStreamId, m_activeState);
    for (int i = 0; i < m_channelList->count(); ++i) {
        QListWidgetItem *item = m_channelList->item(i);
        if (item->data(LiveChannelDelegate::StreamIdRole).toInt() == m_activeStreamId) {
            m_channelList->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            break;
        }
    }
}

void LiveChannelOverlay::onChannelClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // The lock may have changed since the rows were listed, without the card being
    // told: the rows of a category locked now go (the clicked item with them), and
    // none of them plays.
    if (listedCategoryLocked()) {
        // Returns straight after this, as the clicked item may have been deleted with the rows.
        applyLocks();
        return;
    }
    const int number = item->data(LiveChannelDelegate::RowNumberRole).toInt();
    const auto it = std::find_if(m_shownRows.cbegin(), m_shownRows.cend(),
                                 [number](const storage::ContentRow &row) { return row.id == number; });
    if (it == m_shownRows.cend())
        return;
    // A copy, because a receiver of the signal below may cause the rows to be cleared while it
    // still uses the record.
    const storage::ContentRow row = *it;
    // A click on the active channel does not restart it.
    if (row.xtreamId == m_activeStreamId)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("channel overlay switch name=\"%1\"").arg(row.name);
    // The row shows the connecting state at once, without waiting for the player. All of it is set
    // before the signal, so a state reported back during the call is not overwritten.
    m_activeState = LiveChannelDelegate::Connecting;
    m_activeStreamId = row.xtreamId;
    m_channelDelegate->setActiveStream(m_activeStreamId, m_activeState);
    emit channelActivated(row);
}

} // namespace xui
