/*
 * Shows the added and removed entries of a storage::SyncContentDiff in a tabbed dialog. The
 * constructor builds the fixed frame once: header, tab row, page stack and footer. populate()
 * keeps a copy of the diff and calls preparePanes(), which drops the old pages and builds one page
 * per content type with changes, in tab order, so that a tab index is also a page index. A
 * language change runs retranslateUi(), which rebuilds the pages from the kept diff because their
 * texts are fixed when they are built.
 */
#include "pages/playlist/syncchangesdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/badge.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/divider.h"
#include "xui/ownerpaint.h"
#include "xui/stablestackedwidget.h"
#include "xui/tabbar.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kMinWidth = 600;
constexpr int kMaxWidth = 720;
constexpr int kCardRadius = 12;
constexpr int kFooterHeight = 56;
// Caps the scroll area of one column; a longer list scrolls inside its column instead of making
// the dialog taller.
constexpr int kColumnMaxHeight = 300;
constexpr int kEntryIconBox = 22;
constexpr int kEntryIconSize = 16;

// The scroll area of one column; a class of its own so style sheets can name it.
class FormScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    using QScrollArea::setViewportMargins;
};

// An entry's icon, drawn in the theme's tertiary text colour as it paints: a
// row of its own hook would be run one by one on every switch, and the dialog
// lists up to thousands of entries. The dialog's repaint on a switch reaches it.
class EntryIcon : public QLabel {
public:
    EntryIcon(const QString &path, QWidget *parent)
        : QLabel(parent)
        , m_path(path)
    {
    }

protected:
    // The base class is not called, so this icon is all the label shows. The colour is read at
    // each paint and never stored, so a repaint is enough to pick up a new theme.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ownerpaint::icon(painter, m_path, theme::parseColor(theme::current()->textTertiary), kEntryIconSize, rect());
    }

private:
    QString m_path;
};

// One tab of the dialog while the panes are built.
struct SyncChangePane {
    QString title;
    QString iconPath;
    // Borrowed: points into the dialog's m_diff, so a pane must not outlive the preparePanes()
    // call that made it.
    const storage::SyncTypeDiff *diff = nullptr;
};

// Builds a row for each entry up front, in list order and with duplicates kept. An empty list
// gives one line with emptyText instead, so a column is never blank.
QWidget *buildEntryList(const QList<storage::SyncChangeEntry> &entries, const QString &entryIcon,
                        const QString &emptyText, QWidget *parent)
{
    auto *content = new QWidget(parent);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (entries.isEmpty()) {
        auto *empty = new Text(emptyText, Text::Body, Text::Tertiary, content);
        empty->leaveAppearanceToOwner();
        empty->setWordWrap(true);
        layout->addWidget(empty);
        // Takes the spare height, so the text stays at the top when the resizable scroll area
        // stretches this widget to its own height.
        layout->addStretch(1);
        return content;
    }
    for (const storage::SyncChangeEntry &entry : entries) {
        auto *row = new QWidget(content);
        row->setMinimumHeight(22);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 2, 0, 2);
        rowLayout->setSpacing(8);

        auto *icon = new EntryIcon(entryIcon, row);
        icon->setFixedSize(kEntryIconBox, kEntryIconBox);
        icon->setAlignment(Qt::AlignCenter);
        rowLayout->addWidget(icon, 0, Qt::AlignTop);

        auto *textBox = new QWidget(row);
        auto *textLayout = new QVBoxLayout(textBox);
        textLayout->setContentsMargins(0, 0, 0, 0);
        textLayout->setSpacing(2);
        // Names come from the provider: never rich text.
        auto *name = new Text(entry.name, Text::BodySmallStrong, textBox);
        name->leaveAppearanceToOwner();
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        textLayout->addWidget(name);
        // The text gets all the width the icon leaves, and a long name wraps inside it while the
        // icon stays level with the first line.
        rowLayout->addWidget(textBox, 1);

        layout->addWidget(row);
    }
    layout->addStretch(1);
    return content;
}

// Puts a header with a count badge above a scrolling list. The header stays outside the scroll
// area, so title and count remain in view while the entries move.
QWidget *buildChangeColumn(const QString &title, Badge::Variant variant, const QString &badgeIcon, int count,
                           const QList<storage::SyncChangeEntry> &entries, const QString &entryIcon,
                           const QString &emptyText, QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto *header = new QWidget(column);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 4);
    headerLayout->setSpacing(8);
    // Formats the count by the default locale: 1234 reads "1,234" in US English.
    auto *badge = new Badge(QLocale().toString(count), variant, header);
    badge->setIcon(badgeIcon);
    headerLayout->addWidget(badge, 0, Qt::AlignVCenter);
    headerLayout->addWidget(new Text(title, Text::BodyStrong, header), 0, Qt::AlignVCenter);
    headerLayout->addStretch(1);
    layout->addWidget(header);

    auto *scroll = new FormScrollArea(column);
    // The style sheet below selects the area by this name, so the two must change together.
    scroll->setObjectName(QStringLiteral("SyncChangesColumnScroll"));
    // The list follows the width of the area. As the horizontal bar is off, the names have to wrap
    // to stay readable.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt keeps this method protected; FormScrollArea makes it public for this call. The 4 px keep
    // the entries off the scroll bar.
    scroll->setViewportMargins(0, 0, 4, 0);
    scroll->setMaximumHeight(kColumnMaxHeight);
    // The bars take the theme's colours themselves: a sheet on the area that
    // changed with the theme would style every entry again on each switch.
    theme::bindStyleSheet(scroll, [] {
        // The second rule goes from the area through its viewport to the list widget, whose
        // background fill setWidget() turns on. The child selectors stop there and do not reach
        // the rows.
        return QStringLiteral("QScrollArea#SyncChangesColumnScroll { background: transparent; border: none; }"
                              "QScrollArea#SyncChangesColumnScroll > QWidget > QWidget { background: transparent; }");
    });
    theme::bindScrollBarStyleSheet(scroll, &theme::subtleScrollBarStyleSheet);
    // The list has its layout and rows before it is handed over; from then on the scroll area owns
    // it.
    scroll->setWidget(buildEntryList(entries, entryIcon, emptyText, scroll));
    layout->addWidget(scroll, 1);
    return column;
}

} // namespace

SyncChangesDialog::SyncChangesDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("SyncChangesDialog"));
    setBackgroundToken([]() -> const char * { return theme::current()->dialogBg; });
    setMinimumWidth(kMinWidth);
    setMaximumWidth(kMaxWidth);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/scroll-text.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, &SyncChangesDialog::reject);
    m_dragHandle = m_header;
    root->addWidget(m_header);

    m_tabsRow = new QWidget(this);

    m_tabsRow->setObjectName(QStringLiteral("SyncChangesTabsRow"));
    m_tabsRow->setContentsMargins(24, 16, 24, 0);
    auto *tabsLayout = new QHBoxLayout(m_tabsRow);
    tabsLayout->setContentsMargins(0, 0, 0, 0);
    tabsLayout->setSpacing(0);
    m_tabBar = new TabBar(m_tabsRow);
    m_tabBar->setObjectName(QStringLiteral("SyncChangesTabBar"));
    tabsLayout->addStretch(1);
    tabsLayout->addWidget(m_tabBar);
    tabsLayout->addStretch(1);
    root->addWidget(m_tabsRow);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 16, 24, 20);
    bodyLayout->setSpacing(0);
    m_paneStack = new StableStackedWidget(body);
    m_paneStack->setObjectName(QStringLiteral("SyncChangesPaneStack"));
    bodyLayout->addWidget(m_paneStack);
    root->addWidget(body, 1);

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("SyncChangesDialogFooter"));
    m_footer->setAttribute(Qt::WA_StyledBackground);
    // On the footer, not the dialog: a sheet on the dialog that changed with
    // the theme would style every entry of its lists again on each switch.
    theme::bindStyleSheet(m_footer, [] {
        // Read on each run, so the colours are those of the current theme. The first arg() fills
        // %1 and %2; the second fills both %3 places, giving 12px to the two lower corners.
        const theme::Theme *t = theme::current();
        return QStringLiteral("QWidget#SyncChangesDialogFooter {"
                              "  background: %1;"
                              "  border-top: 1px solid %2;"
                              "  border-bottom-left-radius: %3px;"
                              "  border-bottom-right-radius: %3px;"
                              "}")
            .arg(QString::fromLatin1(t->dialogBg), QString::fromLatin1(t->border))
            .arg(kCardRadius);
    });
    m_footer->setFixedHeight(kFooterHeight);
    auto *footerLayout = new QHBoxLayout(m_footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    footerLayout->addStretch(0);
    m_closeButton = new Button(QString(), Button::Primary, Button::Small, m_footer);
    m_closeButton->setObjectName(QStringLiteral("SyncChangesCloseButton"));
    m_closeButton->setMinimumWidth(96);
    footerLayout->addWidget(m_closeButton);
    root->addWidget(m_footer);

    // The footer button ends the dialog with accept(), the header's close request with reject().
    connect(m_closeButton, &Button::clicked, this, &SyncChangesDialog::accept);
    // The bounds check also covers preparePanes(), which sets the tabs while the stack is still
    // empty: a change reported then finds a count of 0 and is dropped.
    connect(m_tabBar, &TabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_paneStack->count())
            m_paneStack->setCurrentIndex(index);
    });

    // Needs m_header and m_closeButton, so it comes after the widgets are built. m_populated is
    // still false here, so no pages are made.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

void SyncChangesDialog::populate(const storage::SyncContentDiff &diff)
{
    // Copied before the rebuild, because preparePanes() reads only m_diff and the caller's diff
    // may be gone by the next language change.
    m_diff = diff;
    m_populated = true;
    preparePanes();
}

// Rebuilds tabs and pages from m_diff and ends on the first tab, whichever one was open before.
// Safe to repeat, since it first empties the stack.
void SyncChangesDialog::preparePanes()
{
    // Takes page 0 each time because the count shrinks with every removal. deleteLater() keeps a
    // page alive until the event loop runs again, so code still working on it can finish.
    while (m_paneStack->count() > 0) {
        QWidget *page = m_paneStack->widget(0);
        m_paneStack->removeWidget(page);
        page->deleteLater();
    }

    QList<SyncChangePane> panes;
    // Keeps a type if either of its lists has entries. With 3 live entries added, no movie changes
    // and 1 series removed, the panes are Live TV at index 0 and Series at index 1.
    const auto collect = [&panes](const QString &title, const char *icon, const storage::SyncTypeDiff &part) {
        if (!part.added.isEmpty() || !part.removed.isEmpty())
            panes.append({title, QLatin1String(icon), &part});
    };
    collect(tr("Live TV"), ":/icons/tv.svg", m_diff.live);
    collect(tr("Movies"), ":/icons/film.svg", m_diff.movies);
    collect(tr("Series"), ":/icons/monitor-play.svg", m_diff.series);

    // Without changes there are no tabs and no pages. The other branch shows the row again, as an
    // earlier empty diff may have hidden it.
    if (panes.isEmpty()) {
        m_tabsRow->hide();
        m_tabBar->hide();
    } else {
        m_tabsRow->show();
        m_tabBar->show();
        QStringList titles;
        for (const SyncChangePane &pane : panes)
            titles.append(pane.title);
        m_tabBar->setTabs(titles);
        m_tabBar->setCurrentIndex(0, false);
    }

    // Walks the panes in the order the titles were added; the tab handler relies on page and tab
    // sharing an index.
    for (const SyncChangePane &pane : panes) {
        auto *page = new QWidget(m_paneStack);
        auto *layout = new QHBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        // Both columns are built even if one list is empty; that one shows a badge of 0 and its
        // "Nothing" text. Equal stretch factors share the width between them.
        layout->addWidget(buildChangeColumn(tr("Added"), Badge::Success, QStringLiteral(":/icons/plus.svg"),
                                            int(pane.diff->added.size()), pane.diff->added, pane.iconPath,
                                            tr("Nothing added"), page),
                          1);
        layout->addWidget(new Divider(Divider::Vertical, page));
        layout->addWidget(buildChangeColumn(tr("Removed"), Badge::Error, QStringLiteral(":/icons/minus.svg"),
                                            int(pane.diff->removed.size()), pane.diff->removed, pane.iconPath,
                                            tr("Nothing removed"), page),
                          1);
        m_paneStack->addWidget(page);
    }
    if (m_paneStack->count() > 0)
        m_paneStack->setCurrentIndex(0);

    qCDebug(logger::lcUi).noquote() << QStringLiteral("sync changes dialog prepared panes=%1").arg(panes.size());
}

// Before the first populate() only the two fixed texts need setting, as there are no pages to
// rebuild.
void SyncChangesDialog::retranslateUi()
{
    m_header->setTitle(tr("Sync changes"));
    m_closeButton->setText(tr("Close"));
    if (m_populated)
        preparePanes();
}

// Moves the focus to the close button on every show, after the base class has done its part, so
// that this choice of focus comes last.
void SyncChangesDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    m_closeButton->setFocus(Qt::OtherFocusReason);
}

} // namespace xui
