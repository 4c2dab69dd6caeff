/*
 * Shows one channel's guide as day segments above a list of that day's programmes. Opening runs in
 * stages: the drawer first shows a loading page, the opened signal starts a spinner and a short
 * timer, and the timer's end swaps in the content page and calls reload(). That reads the coming
 * week, builds the segments and picks the opening day, while renderDay() reads the rows of a
 * single day. Both renderDay() and showEmpty() leave the visible change to crossFade(), which
 * applies it while the list area is faded out. The database must be set before the drawer opens,
 * as the rows are read from it directly.
 */
#include "pages/live/epgguidedrawer.h"

#include <algorithm>

#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/live/epgprogrammedelegate.h"
#include "pages/live/epgprogrammemodel.h"
#include "settings/epgtime.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/hcarousel.h"
#include "xui/iconbutton.h"
#include "xui/listcolumn.h"
#include "xui/plaintooltip.h"
#include "xui/segmentedcontrol.h"
#include "xui/spinner.h"
#include "xui/text.h"

namespace xui {

namespace {

// The week is counted from the present moment, not from midnight: opened on a Wednesday at 15:00
// it reaches the next Wednesday at 15:00, so it can touch eight dates, and yesterday joins them
// when a running programme began then.
constexpr qint64 kWeekSecs = 7 * 86400;
constexpr qint64 kDaySecs = 86400;
constexpr int kFadeOutMs = 150;
constexpr int kFadeInMs = 180;
constexpr int kCarouselStep = 220;
constexpr int kCarouselHeight = 44;
constexpr int kSpinnerDiameter = 36;
constexpr int kSpinnerAlpha = 170;
constexpr int kCloseSize = 32;
constexpr int kCloseIconSize = 18;

// The accent is looked up on each call, so the appearance handler gets the colour of the theme now
// in force. An alpha of 170 out of 255 leaves it about two thirds opaque.
QColor spinnerColour()
{
    QColor c = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
    c.setAlpha(kSpinnerAlpha);
    return c;
}

} // namespace

// The widgets are built before the appearance and language handlers are set up, because both
// handlers and the first retranslate() use them without null checks.
EpgGuideDrawer::EpgGuideDrawer(QWidget *host)
    : SlideOverDrawer(host)
{
    setScrimEnabled(true);
    setEdgeShadowEnabled(false);
    buildHeader();
    buildBody();

    // The guide is read on the GUI thread and blocks it, so this pause gives the spinner time to
    // appear before the read starts.
    m_loadTimer = new QTimer(this);
    m_loadTimer->setObjectName(QStringLiteral("guideLoadTimer"));
    m_loadTimer->setSingleShot(true);
    m_loadTimer->setInterval(kLoadPauseMs);
    connect(m_loadTimer, &QTimer::timeout, this, [this] {
        // A drawer that is no longer open must not read the guide or leave its loading page.
        if (!isOpen())
            return;
        m_spinner->stop();
        m_outerStack->setCurrentWidget(m_contentPage);
        reload();
    });

    connect(this, &SlideOverDrawer::opened, this, [this] { onOpened(); });
    connect(this, &SlideOverDrawer::aboutToClose, this, [this] { onAboutToClose(); });
    // The spinner keeps the colour it was given, so it needs the new one handed over, while the
    // list only has to paint again.
    theme::onAppearanceChanged(this, [this] {
        m_list->viewport()->update();
        m_spinner->setColor(spinnerColour());
    });
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void EpgGuideDrawer::buildHeader()
{
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    auto *titles = new QVBoxLayout;
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    m_overlineLabel = new Text(QString(), Text::Overline, Text::Muted, contentWidget());
    m_overlineLabel->setObjectName(QStringLiteral("GuideOverline"));
    m_titleLabel = new Text(QString(), Text::H5, contentWidget());
    m_titleLabel->setObjectName(QStringLiteral("GuideTitle"));
    m_titleLabel->setWordWrap(false);
    // Channel names come from the provider.
    m_titleLabel->setTextFormat(Qt::PlainText);
    // A long name must not widen the drawer; the label clips it.
    m_titleLabel->setMinimumWidth(1);
    // With the Ignored policy the layout disregards the width of the text and gives the label what
    // is left beside the close button. The full name stays readable in the tooltip.
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titles->addWidget(m_overlineLabel);
    titles->addWidget(m_titleLabel);
    header->addLayout(titles, 1);

    m_closeButton = new IconButton(contentWidget());
    m_closeButton->setObjectName(QStringLiteral("GuideCloseButton"));
    m_closeButton->setChromeVariant(4);
    m_closeButton->setButtonSize(kCloseSize);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), kCloseIconSize,
                              [] { return theme::parseColor(theme::current()->textSecondary); });
    connect(m_closeButton, &QPushButton::clicked, this, [this] { closeDrawer(); });
    header->addWidget(m_closeButton, 0, Qt::AlignTop);
    contentLayout()->addLayout(header);
}

void EpgGuideDrawer::buildBody()
{
    m_outerStack = new QStackedWidget(contentWidget());
    m_outerStack->setObjectName(QStringLiteral("GuideOuterStack"));
    m_outerStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_loadingPage = new QWidget(m_outerStack);

    m_loadingPage->setObjectName(QStringLiteral("GuideLoadingPage"));
    auto *loading = new QHBoxLayout(m_loadingPage);
    loading->setContentsMargins(0, 0, 0, 0);
    m_spinner = new Spinner(m_loadingPage, kSpinnerDiameter);
    m_spinner->setColor(spinnerColour());
    // The spinner stays hidden until onOpened() shows it.
    m_spinner->hide();
    loading->addStretch();
    loading->addWidget(m_spinner);
    loading->addStretch();
    m_outerStack->addWidget(m_loadingPage);

    m_contentPage = new QWidget(m_outerStack);

    m_contentPage->setObjectName(QStringLiteral("GuideContentPage"));
    auto *content = new QVBoxLayout(m_contentPage);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(12);
    m_carousel = new HCarousel(m_contentPage);
    m_carousel->setObjectName(QStringLiteral("GuideDayCarousel"));
    m_carousel->setScrollStep(kCarouselStep);
    m_carousel->setFixedHeight(kCarouselHeight);
    m_daySelector = new SegmentedControl(m_carousel);
    m_daySelector->setObjectName(QStringLiteral("GuideDaySelector"));
    m_carousel->addItem(m_daySelector);
    connect(m_daySelector, &SegmentedControl::valueChanged, this,
            [this](const QVariant &value) { onDayChosen(value); });
    content->addWidget(m_carousel);

    m_innerStack = new QStackedWidget(m_contentPage);

    m_innerStack->setObjectName(QStringLiteral("GuideInnerStack"));
    m_innerStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list = new QListView(m_innerStack);
    m_list->setObjectName(QStringLiteral("GuideProgrammeList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    // The view measures one row and uses that size for all, so the delegate must give every row
    // the same height.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    // Without tracking, move events arrive only while a button is held, and the play buttons would
    // not react to hovering.
    m_list->viewport()->setMouseTracking(true);
    // Mouse events of a scroll area go to its viewport, so the filter sits there and gets
    // positions in the coordinates that indexAt() and visualRect() use.
    m_list->viewport()->installEventFilter(this);
    theme::bindStyleSheet(m_list, []() -> QString {
        return QStringLiteral("QListView { background: transparent; border: none; }")
               + list_column::transparentScrollAreaStyle();
    });
    m_model = new EpgProgrammeModel(this);
    m_delegate = new EpgProgrammeDelegate(this);
    m_delegate->setObjectName(QStringLiteral("guideProgrammeDelegate"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_innerStack->addWidget(m_list);

    m_emptyLabel = new Text(QString(), Text::BodyLarge, Text::Muted, m_innerStack);
    m_emptyLabel->setObjectName(QStringLiteral("GuideEmptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_innerStack->addWidget(m_emptyLabel);
    content->addWidget(m_innerStack, 1);
    m_outerStack->addWidget(m_contentPage);
    m_outerStack->setCurrentWidget(m_loadingPage);
    contentLayout()->addWidget(m_outerStack, 1);

    // The effect covers the inner stack, so the list and the empty message fade as one while the
    // day segments above stay fully visible.
    m_opacity = new QGraphicsOpacityEffect(m_innerStack);

    m_opacity->setObjectName(QStringLiteral("guideListOpacity"));
    // Starting at full opacity means that the first change after construction fades out before it
    // is applied, like any later one.
    m_opacity->setOpacity(1.0);
    m_innerStack->setGraphicsEffect(m_opacity);
    m_fade = new QPropertyAnimation(m_opacity, "opacity", this);
    m_fade->setObjectName(QStringLiteral("guideListFade"));
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    m_fade->setDuration(kFadeInMs);
}

// The pointer is only stored and never deleted here, so the database must outlive its use by the
// drawer. Setting it does not refresh an open guide; the next read picks it up.
void EpgGuideDrawer::setDatabase(storage::PlaylistDb *db)
{
    m_db = db;
}

// The clock is called without a check in reload() and renderDay(), so it must hold a callable
// function.
void EpgGuideDrawer::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

// The shift takes part in turning times into dates and back. A new value does not redraw an open
// guide; it is used from the next reload() or day choice on.
void EpgGuideDrawer::setEpgShiftHours(int hours)
{
    m_shiftHours = hours;
}

// These names are for the log and stay untranslated, so that log lines read the same in every
// language.
QString EpgGuideDrawer::logName(GuideEmpty reason)
{
    switch (reason) {
    case GuideEmpty::NoEpgId: return QStringLiteral("no_epg_id");
    case GuideEmpty::NotReady: return QStringLiteral("not_ready");
    case GuideEmpty::NoDayProgrammes: return QStringLiteral("no_day_programmes");
    default: return QStringLiteral("none");
    }
}

// The text is translated at the time of the call, which lets retranslate() fetch it again for a
// message already on screen.
QString EpgGuideDrawer::message(GuideEmpty reason)
{
    switch (reason) {
    case GuideEmpty::NoEpgId: return tr("This channel has no EPG identifier, so no programme data is available.");
    case GuideEmpty::NotReady: return tr("Programme guide isn't available yet. Try again in a moment.");
    case GuideEmpty::NoDayProgrammes: return tr("No programmes for this day.");
    default: return QString();
    }
}

// ---- Opening ------------------------------------------------------------------------

void EpgGuideDrawer::openForChannel(const storage::ContentRow &channel)
{
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("guide opened channel=\"%1\"").arg(channel.name);
    m_channel = channel;
    m_emptyReason = GuideEmpty::None;
    m_model->setCatchup(channel.catchup, kCatchupWindowSecs);
    m_titleLabel->setText(channel.name.isEmpty() ? tr("Channel") : channel.name);
    m_titleLabel->setToolTip(plainToolTip(channel.name));
    // The old segments and rows go at once, without a fade, so nothing of the previous channel
    // stands under the new title while the new guide is awaited.
    m_daySelector->setSegments({}, {});
    m_model->clear();
    // An open drawer needs no slide-in and no pause. If the pause of its opening is still running,
    // the timer is left alone, and its reload() also reads the new channel because m_channel is
    // already replaced.
    if (isOpen()) {
        reload();
        return;
    }
    m_outerStack->setCurrentWidget(m_loadingPage);
    m_spinner->hide();
    openDrawer();
}

void EpgGuideDrawer::onOpened()
{
    if (!isOpen())
        return;
    m_spinner->show();
    m_spinner->start();
    m_loadTimer->start();
}

void EpgGuideDrawer::onAboutToClose()
{
    // Stopping the timer keeps a drawer that closes during the pause from reading the guide
    // afterwards.
    m_loadTimer->stop();
    m_spinner->stop();
    m_spinner->hide();
    m_outerStack->setCurrentWidget(m_loadingPage);
}

// ---- Days ---------------------------------------------------------------------------

QString EpgGuideDrawer::dayLabel(const QDate &date, const QDate &today) const
{
    // The caller passes today in, so all labels of one reload are measured against the same date,
    // even if midnight passes meanwhile.
    if (date == today)
        return tr("Today");
    if (date == today.addDays(1))
        return tr("Tomorrow");
    if (date == today.addDays(-1))
        return tr("Yesterday");
    // The pattern is translated too, so each language can set its own order. In English, Wednesday
    // 6 March reads "Wed, Mar 6". The locale follows the language chosen in the program, not the
    // system's.
    return QLocale(i18n::currentLanguage()).toString(date, tr("ddd, MMM d"));
}

void EpgGuideDrawer::reload()
{
    // Clearing first means that the early returns below leave no days to choose from above an
    // empty message.
    m_daySelector->setSegments({}, {});
    const QString channelId = m_channel.epgChannelId;
    // A missing database is reported with the same reason as a channel without an id.
    if (!m_db || channelId.isEmpty()) {
        showEmpty(GuideEmpty::NoEpgId);
        return;
    }
    // The moment is taken once, so the week read, today's date and the programme on air all agree.
    const qint64 now = m_clock();
    const QList<storage::EpgProgrammeRow> rows = m_db->programmesFor(channelId, now, now + kWeekSecs);
    const int offset = settings::currentEpgTzOffsetMinutes();
    // Today comes from the same function, shift and offset as the dates of the rows. The
    // computer's own date could differ and put "Today" on the wrong segment.
    const QDate today = settings::epgDate(now, m_shiftHours, offset);
    // Every row of the week overlaps now or later, so one that started before
    // yesterday is still running (often a row without a stop, kept from long
    // ago): it counts under yesterday rather than opening an ancient first day.
    const QDate earliest = today.addDays(-1);
    QStringList labels;
    QList<QVariant> values;
    QString lastKey;
    for (const storage::EpgProgrammeRow &row : rows) {
        // With today the 10th, a row that began on the 3rd counts under the 9th, and one that
        // starts on the 11th keeps its date.
        const QDate day = std::max(settings::epgDate(row.startUtc, m_shiftHours, offset), earliest);
        const QString key = day.toString(Qt::ISODate);
        // Each day gets one segment, in the order its first row comes. The last key quickly
        // settles the usual run of rows of one day, and the list lookup catches a day that turns
        // up again later.
        if (key == lastKey || values.contains(QVariant(key)))
            continue;
        lastKey = key;
        labels << dayLabel(day, today);
        values << QVariant(key);
    }
    // No row in the whole week counts as a guide that is not there yet, unlike a single day
    // without programmes, which renderDay() reports.
    if (values.isEmpty()) {
        showEmpty(GuideEmpty::NotReady);
        return;
    }
    m_daySelector->setSegments(labels, values);
    // The guide opens on the day the programme on now began, which is not the
    // first day where a programme that runs for days overlaps it.
    QVariant opening = values.first();
    if (const std::optional<storage::EpgProgrammeRow> onAir = m_db->currentProgramme(channelId, now)) {
        // The start is held to yesterday exactly as in the loop above, otherwise the key of a
        // programme running for days would match no segment.
        const QDate day = std::max(settings::epgDate(onAir->startUtc, m_shiftHours, offset), earliest);
        const QVariant key(day.toString(Qt::ISODate));
        // If the day has no segment, the first one stays the opening day.
        if (values.contains(key))
            opening = key;
    }
    m_daySelector->setValue(opening);
    if (opening == values.first())
        m_carousel->scrollToStart();
    else
        m_carousel->ensureVisible(m_daySelector->segmentAnchor(opening));
    // The segment values are ISO dates, so the key converts back to its date, and from that to the
    // second at which the guide's day begins.
    const QDate first = QDate::fromString(opening.toString(), Qt::ISODate);
    renderDay(settings::epgDayStart(first, m_shiftHours, offset));
}

void EpgGuideDrawer::onDayChosen(const QVariant &value)
{
    const QString key = value.toString();
    // A value without a key, or one that is no date, leaves the list as it is.
    if (key.isEmpty())
        return;
    m_carousel->ensureVisible(m_daySelector->segmentAnchor(value));
    const QDate date = QDate::fromString(key, Qt::ISODate);
    if (!date.isValid())
        return;
    const qint64 start = settings::epgDayStart(date, m_shiftHours, settings::currentEpgTzOffsetMinutes());
    // The read waits for the next pass of the event loop, so the segment control finishes handling
    // the choice before the GUI thread is blocked. With the drawer as context, the call is dropped
    // if the drawer is destroyed first.
    QTimer::singleShot(0, this, [this, start] { renderDay(start); });
}

void EpgGuideDrawer::renderDay(qint64 dayStart)
{
    if (!m_model)
        return;
    if (dayStart <= 0 || !m_db || m_channel.epgChannelId.isEmpty()) {
        showEmpty(GuideEmpty::NoDayProgrammes);
        return;
    }
    // The range is the 24 hours from the start of the day. A film from 23:30 to 00:45 belongs to
    // two such ranges and can be listed under both days.
    const QList<storage::EpgProgrammeRow> rows =
        m_db->programmesFor(m_channel.epgChannelId, dayStart, dayStart + kDaySecs);
    if (rows.isEmpty()) {
        showEmpty(GuideEmpty::NoDayProgrammes);
        return;
    }
    const qint64 now = m_clock();
    // The programme on now as every other screen shows it: of the day's rows
    // that overlap this moment, only that one is marked, and only where the day
    // holds it.
    int current = -1;
    // A programme that is not among the day's rows gives -1 from indexOf(), the same value that
    // stands for no current row.
    if (const std::optional<storage::EpgProgrammeRow> onAir = m_db->currentProgramme(m_channel.epgChannelId, now))
        current = int(rows.indexOf(*onAir));
    const int shift = m_shiftHours;
    // The day the list is for, as its segment names it: a programme that starts
    // or ends on another day says which beside its time.
    const QDate day = settings::epgDate(dayStart, shift, settings::currentEpgTzOffsetMinutes());
    // The step may run only after the fade-out, when this method has long returned, so it holds
    // copies of the rows and of the values they were worked out with.
    crossFade([this, rows, now, shift, current, day] {
        m_emptyReason = GuideEmpty::None;
        m_model->setRows(rows, now, shift, current, day);
        m_innerStack->setCurrentWidget(m_list);
        // The view would otherwise keep the scroll position of the day shown before.
        m_list->verticalScrollBar()->setValue(0);
        if (current != -1) {
            // Scrolling waits one event loop pass so that the view can lay out the new rows first.
            // By then the model may have been cleared or refilled, hence the check against its row
            // count.
            QTimer::singleShot(0, this, [this, current] {
                if (current < m_model->rowCount())
                    m_list->scrollTo(m_model->index(current), QAbstractItemView::PositionAtCenter);
            });
        }
    });
}

// The reason is stored at once, but the message appears only when the fade-out ends. Until then
// the list may still be showing, which is why retranslate() also checks the visible page.
void EpgGuideDrawer::showEmpty(GuideEmpty reason)
{
    m_emptyReason = reason;
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("guide empty reason=%1").arg(logName(reason));
    crossFade([this, reason] {
        m_model->clear();
        m_emptyLabel->setText(message(reason));
        m_innerStack->setCurrentWidget(m_emptyLabel);
    });
}

// Runs a change of the list area between two fades: from full opacity it fades out for 150 ms,
// calls apply, then fades in for 180 ms. As apply can run later, it must own all the data it uses.
// A call during a running fade takes over from the opacity reached, say 0.4, so there is no jump.
void EpgGuideDrawer::crossFade(std::function<void()> apply)
{
    // The hovered row number belongs to the old rows and would light up an unrelated button in the
    // new ones.
    m_hoverRow = -1;
    m_delegate->setHoverRow(-1);
    if (!m_fade || !m_opacity) {
        apply();
        return;
    }
    m_fade->stop();
    QObject::disconnect(m_fadeFinished);
    const auto fadeIn = [this] {
        m_fade->setDuration(kFadeInMs);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        startAnimation(m_fade);
    };
    // Below 0.05 the area is as good as invisible, so the change is made at once. At 0.03 there is
    // no fade-out; at exactly 0.05 there still is one.
    if (m_opacity->opacity() < 0.05) {
        apply();
        fadeIn();
        return;
    }
    m_fade->setDuration(kFadeOutMs);
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(0.0);
    // Only the newest apply step runs: an older one is dropped with its connection.
    m_fadeFinished = connect(m_fade, &QPropertyAnimation::finished, this, [this, apply = std::move(apply), fadeIn] {
        // The fade-in uses the same animation, so this connection has to go first; otherwise the
        // end of the fade-in would call apply again and the fades would never stop.
        QObject::disconnect(m_fadeFinished);
        apply();
        fadeIn();
    });
    startAnimation(m_fade);
}

// ---- Play buttons -------------------------------------------------------------------

int EpgGuideDrawer::playButtonRowAt(const QPoint &pos) const
{
    const QModelIndex index = m_list->indexAt(pos);
    // A point below the last row has no valid index, and a row without catch-up has no button to
    // hit, so both give -1.
    if (!index.isValid() || !index.data(EpgProgrammeModel::CatchupRole).toBool())
        return -1;
    return EpgProgrammeDelegate::playButtonRect(m_list->visualRect(index)).contains(pos) ? index.row() : -1;
}

void EpgGuideDrawer::setHover(int row)
{
    // Moves within the same button end here and cause no repaint.
    if (row == m_hoverRow)
        return;
    m_hoverRow = row;
    m_delegate->setHoverRow(row);
    m_list->viewport()->update();
}

// Follows the mouse over the list for the play buttons. Events go on to the base class after use,
// except for a left press on a play button, which is consumed.
bool EpgGuideDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (m_list && watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const int row = playButtonRowAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            m_list->viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
            setHover(row);
            break;
        }
        case QEvent::Leave: setHover(-1); break;
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton || !m_model)
                break;
            const int row = playButtonRowAt(mouse->position().toPoint());
            if (row < 0)
                break;
            // The start time identifies the programme to whoever handles the signal, together with
            // the channel.
            const qint64 start = m_model->index(row).data(EpgProgrammeModel::StartUtcRole).toLongLong();
            qCInfo(logger::lcEpg).noquote()
                << QStringLiteral("catchup play channel=\"%1\" startUtc=%2").arg(m_channel.name).arg(start);
            emit catchupRequested(m_channel, start);
            closeDrawer();
            return true;
        }
        default: break;
        }
    }
    return SlideOverDrawer::eventFilter(watched, event);
}

void EpgGuideDrawer::retranslate()
{
    m_overlineLabel->setText(tr("PROGRAM GUIDE"));
    m_closeButton->setToolTip(tr("Close"));
    // Only a message now on screen needs its text replaced.
    if (m_emptyReason != GuideEmpty::None && m_innerStack->currentWidget() == m_emptyLabel)
        m_emptyLabel->setText(message(m_emptyReason));
    // The day labels contain translated words and dates, so the guide is built anew, which also
    // selects the opening day again.
    if (isOpen() && m_outerStack->currentWidget() == m_contentPage)
        reload();
}

} // namespace xui
