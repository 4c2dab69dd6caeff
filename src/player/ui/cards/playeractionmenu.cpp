/*
 * Builds and runs a menu with a header over three pages: a main page of four rows, a list of
 * speeds and a page with two delay steppers. The speed and delay rows go through showPage, which
 * picks the sub-page, updates the header and animates the slide value that setSlide turns into
 * page positions. The user's choices leave as signals, while setPlaybackRate and setTrackDelays
 * bring values in without emitting those. Choices, page changes and mouse use restart one idle
 * timer, whose timeout dismisses the menu. The pages sit in no layout, so layoutPages has to
 * follow every change of the container's size.
 */
#include "player/ui/cards/playeractionmenu.h"

#include <algorithm>
#include <cmath>

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/ui/cards/actionrow.h"
#include "player/ui/cards/playbacktexts.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/iconbutton.h"
#include "xui/stepperfield.h"

namespace player {

namespace {

constexpr int kHeaderButtonSize = 26;
constexpr int kSlideMs = 200;
constexpr int kIdleMs = 10000;
// Rates are floats and count as equal within this distance. The closest entries of the list lie
// 0.25 apart, so no two can match at once.
constexpr float kRateTolerance = 0.001f;
constexpr int kAudioLimitMs = 5000;
constexpr int kAudioStepMs = 50;
constexpr int kSubtitleLimitMs = 30000;
constexpr int kSubtitleStepMs = 500;
constexpr int kMinSide = 260;
constexpr int kMaxWidth = 270;
constexpr int kMaxHeight = 290;
constexpr double kWidthShare = 0.36;
constexpr int kHeightFrom = 560;
constexpr double kHeightGrowth = 0.13;

enum Page : int {
    MainPage = 0,
    SpeedPage = 1,
    DelayPage = 2
};

// The header's title. The menu is narrow and a sub-page's name can be long in
// another language: the title asks for its whole text but takes less when the
// header has no more room, and then ends in an ellipsis instead of being cut.
class HeaderTitle : public QLabel {
public:
    explicit HeaderTitle(QWidget *parent)
        : QLabel(parent)
    {
    }

    // A minimum width of 0 lets the header's layout make the title narrower than its text. With
    // QLabel's own minimum a long title would claim its full width from the buttons beside it.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        // The text is shortened just for painting. text() stays whole, so the size hint keeps
        // asking for the full width and the title fills out again when there is room.
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
    }
};

} // namespace

PlayerActionMenu::PlayerActionMenu(QWidget *parent)
    : OverlayCard(parent)
    , m_rates({0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 8.0f})
{
    setObjectName(QStringLiteral("PlayerActionMenu"));
    // Without tracking, mouseMoveEvent would run just while a button is held, and plain hovering
    // over the card would not count as use.
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);

    m_headerRow = new QWidget(this);
    m_headerRow->setAttribute(Qt::WA_TranslucentBackground);
    auto *header = new QHBoxLayout(m_headerRow);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    m_backButton = makeHeaderIconButton(QStringLiteral(":/icons/arrow-left.svg"), kHeaderButtonSize, QString());
    m_backButton->setObjectName(QStringLiteral("ActionMenuBack"));
    // The button is created as the card's child and moved into the header row here. It stays in
    // the base's list of header buttons, so it keeps following the scale.
    m_backButton->setParent(m_headerRow);
    m_backButton->hide();
    connect(m_backButton, &QPushButton::clicked, this, [this] { showPage(MainPage); });
    header->addWidget(m_backButton, 0, Qt::AlignVCenter);
    m_titleLabel = new HeaderTitle(m_headerRow);
    m_titleLabel->setObjectName(QStringLiteral("ActionMenuTitle"));
    m_titleLabel->setFont(typography::label());
    theme::bindStyleSheet(m_titleLabel, [] { return OverlayCard::primaryLabelStyleSheet(); });
    // eventFilter uses this to make the title a second way back to the main page.
    m_titleLabel->installEventFilter(this);
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    m_closeButton = makeCloseButton(kHeaderButtonSize);
    m_closeButton->setObjectName(QStringLiteral("ActionMenuClose"));
    m_closeButton->setParent(m_headerRow);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);

    m_pageContainer = new QWidget(this);
    m_pageContainer->setObjectName(QStringLiteral("ActionMenuPages"));
    m_pageContainer->setAttribute(Qt::WA_TranslucentBackground);
    m_pageContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_headerRow);
    // The stretch gives the pages all the height that the header leaves.
    layout->addWidget(m_pageContainer, 1);

    // The pages must exist before retranslate runs below, since it writes to their rows, labels
    // and steppers.
    buildMainPage();
    buildSpeedPage();
    buildTrackDelayPage();

    // The value runs from 0, the main page in view, to 1, the sub-page in view.
    m_slideAnimation = new QPropertyAnimation(this, "slide", this);
    m_slideAnimation->setObjectName(QStringLiteral("ActionMenuSlide"));
    m_slideAnimation->setDuration(kSlideMs);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCubic);

    m_inactivityTimer = new QTimer(this);
    m_inactivityTimer->setObjectName(QLatin1String(kInactivityTimerName));
    // Single shot: one timeout closes the menu, and nothing fires again until the next start.
    m_inactivityTimer->setSingleShot(true);
    m_inactivityTimer->setInterval(kIdleMs);
    connect(m_inactivityTimer, &QTimer::timeout, this, [this] { dismiss(); });

    // The signals' values are dropped here; the connections just make every choice count as use.
    connect(this, &PlayerActionMenu::rateSelected, this, &PlayerActionMenu::restartInactivity);
    connect(this, &PlayerActionMenu::audioDelayChanged, this, &PlayerActionMenu::restartInactivity);
    connect(this, &PlayerActionMenu::subtitleDelayChanged, this, &PlayerActionMenu::restartInactivity);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    theme::onAppearanceChanged(this, [this] { update(); });
    // An explicit hide keeps the menu from appearing together with its parent; it comes up through
    // open.
    hide();
}

// The speed rows are built from m_rates, which the constructor fills with the same values. A speed
// added here gets a row just when it is added there too.
QList<float> PlayerActionMenu::rates()
{
    return {0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 8.0f};
}

QString PlayerActionMenu::formatRate(float rate)
{
    // The tolerance lets a rate such as 1.0004 still read as normal speed.
    if (std::abs(rate - 1.0f) < kRateTolerance)
        return tr("Normal");
    return texts::rate(rate);
}

QString PlayerActionMenu::audioDelayText(int ms)
{
    if (ms == 0)
        return tr("0 ms");
    // The number brings its own minus, so 50 gives "+50 ms" and -50 gives "-50 ms".
    return tr("%1%2 ms").arg(texts::sign(ms)).arg(ms);
}

QString PlayerActionMenu::subtitleDelayText(int ms)
{
    if (ms == 0)
        return tr("0 s");
    // 1500 gives "+1.5 s" and -2000 gives "-2 s".
    return tr("%1%2 s").arg(texts::sign(ms), texts::seconds(ms));
}

// ---- Building ---------------------------------------------------------------

QScrollArea *PlayerActionMenu::makePage()
{
    // The page is a plain child of the container, in no layout: a layout would undo the positions
    // that setSlide gives it.
    auto *page = new QScrollArea(m_pageContainer);
    page->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the page, and the vertical bar appears when the rows need
    // more height than the menu has.
    page->setWidgetResizable(true);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theme::bindStyleSheet(page, [] { return OverlayCard::scrollAreaStyleSheet(); });
    page->viewport()->setAutoFillBackground(false);
    page->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The scroll area takes ownership of the content here. The layout is already in place, as the
    // scroll area needs it to size the content.
    page->setWidget(content);
    return page;
}

void PlayerActionMenu::buildMainPage()
{
    m_mainPage = makePage();
    m_mainPage->setObjectName(QStringLiteral("ActionMenuMainPage"));
    QWidget *content = m_mainPage->widget();
    // The cast relies on makePage giving every page's content a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(content->layout());
    const auto addRow = [content, layout](const char *icon) {
        // The label stays empty until retranslate sets it, which keeps the row names in one place.
        auto *row = new ActionRow(QLatin1String(icon), QString(), content);
        layout->addWidget(row);
        return row;
    };
    m_statsRow = addRow(":/icons/info.svg");
    m_statsRow->setObjectName(QStringLiteral("ActionMenuStatsRow"));
    m_speedRow = addRow(":/icons/gauge.svg");
    m_speedRow->setObjectName(QStringLiteral("ActionMenuSpeedRow"));
    m_speedRow->setShowChevron(true);
    m_delayRow = addRow(":/icons/timer.svg");
    m_delayRow->setObjectName(QStringLiteral("ActionMenuDelayRow"));
    m_delayRow->setShowChevron(true);
    m_settingsRow = addRow(":/icons/settings.svg");
    m_settingsRow->setObjectName(QStringLiteral("ActionMenuSettingsRow"));
    layout->addStretch(1);

    // The two rows that hand over to another card close the menu plainly: a
    // dismissal would read as the user leaving the menu.
    connect(m_statsRow, &ActionRow::clicked, this, [this] {
        // The menu is closed before the signal goes out, so a card opened in answer does not meet
        // it still on screen. hide still ends in onHidden, which stops the idle timer.
        hide();
        emit statsRequested();
    });
    connect(m_speedRow, &ActionRow::clicked, this, [this] { showPage(SpeedPage); });
    connect(m_delayRow, &ActionRow::clicked, this, [this] { showPage(DelayPage); });
    connect(m_settingsRow, &ActionRow::clicked, this, [this] {
        hide();
        emit settingsRequested();
    });
}

void PlayerActionMenu::buildSpeedPage()
{
    m_speedPage = makePage();
    m_speedPage->setObjectName(QStringLiteral("ActionMenuSpeedPage"));
    QWidget *content = m_speedPage->widget();
    auto *layout = static_cast<QVBoxLayout *>(content->layout());
    for (const float rate : std::as_const(m_rates)) {
        auto *row = new ActionRow(QString(), formatRate(rate), content);
        layout->addWidget(row);
        // Row i belongs to m_rates[i]; retranslate and refreshRateMarks both rely on this order.
        m_speedRows.append(row);
        connect(row, &ActionRow::clicked, this, [this, rate] {
            // The mark moves before the signal goes out, so the menu shows the new speed without
            // waiting for the player to report it.
            setPlaybackRate(rate);
            emit rateSelected(rate);
        });
    }
    layout->addStretch(1);
}

void PlayerActionMenu::buildTrackDelayPage()
{
    m_delayPage = makePage();
    m_delayPage->setObjectName(QStringLiteral("ActionMenuDelayPage"));
    QWidget *content = m_delayPage->widget();
    auto *layout = static_cast<QVBoxLayout *>(content->layout());
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);

    const auto makeLabel = [content, layout] {
        auto *label = new QLabel(content);
        label->setFont(typography::caption());
        theme::bindStyleSheet(label, [] { return OverlayCard::secondaryLabelStyleSheet(); });
        layout->addWidget(label);
        return label;
    };
    const auto makeStepper = [content, layout](int limit, int step, QString (*format)(int)) {
        auto *stepper = new xui::StepperField(content);
        stepper->setVariant(xui::StepperField::Overlay);
        stepper->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The range is the same in both directions: the audio delay goes from -5000 to 5000 ms in
        // steps of 50, the subtitle delay from -30000 to 30000 ms in steps of 500.
        stepper->setRange(-limit, limit);
        stepper->setStep(step);
        stepper->setFormatter(format);
        layout->addWidget(stepper);
        return stepper;
    };
    m_audioLabel = makeLabel();
    m_audioStepper = makeStepper(kAudioLimitMs, kAudioStepMs, &PlayerActionMenu::audioDelayText);
    m_audioStepper->setObjectName(QStringLiteral("ActionMenuAudioDelay"));
    m_subtitleLabel = makeLabel();
    m_subtitleStepper = makeStepper(kSubtitleLimitMs, kSubtitleStepMs, &PlayerActionMenu::subtitleDelayText);
    m_subtitleStepper->setObjectName(QStringLiteral("ActionMenuSubtitleDelay"));
    layout->addStretch(1);

    // Values set through setTrackDelays do not get here, because it blocks the stepper's signals;
    // nothing is logged or sent back for them.
    connect(m_audioStepper, &xui::StepperField::valueChanged, this, [this](int ms) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("track delay audio ms=%1").arg(ms);
        emit audioDelayChanged(ms);
    });
    connect(m_subtitleStepper, &xui::StepperField::valueChanged, this, [this](int ms) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("track delay subtitle ms=%1").arg(ms);
        emit subtitleDelayChanged(ms);
    });
}

void PlayerActionMenu::retranslate()
{
    m_statsRow->setLabel(tr("Stats"));
    m_speedRow->setLabel(tr("Playback speed"));
    m_delayRow->setLabel(tr("Track delay"));
    m_settingsRow->setLabel(tr("Video settings"));
    for (qsizetype i = 0; i < m_speedRows.size(); ++i)
        m_speedRows.at(i)->setLabel(formatRate(m_rates.at(i)));
    m_audioLabel->setText(tr("Audio"));
    m_subtitleLabel->setText(tr("Subtitle"));
    // The functions are the same as before, but their texts come from tr and so depend on the
    // language.
    m_audioStepper->setFormatter(&PlayerActionMenu::audioDelayText);
    m_subtitleStepper->setFormatter(&PlayerActionMenu::subtitleDelayText);
    // The speed row's value can be the translated word for normal speed, and the header's title is
    // translated too, so both are set again.
    refreshRateMarks();
    updateHeader();
}

// ---- What the player sets ------------------------------------------------------

void PlayerActionMenu::open()
{
    // A slide still running from the last use would go on writing positions after the reset below.
    m_slideAnimation->stop();
    m_currentPage = MainPage;
    // The menu opens on the main page without an animation: slide 0 and no sub-page chosen, which
    // parks both sub-pages beyond the right edge.
    m_slide = 0.0;
    m_secondaryPage = nullptr;
    refreshRateMarks();
    updateHeader();
    show();
    raise();
    // With the focus on the menu, Escape reaches its keyPressEvent.
    setFocus(Qt::OtherFocusReason);
    // On a menu that is already open, show does not lead to onShown again, so this call is what
    // puts the pages back to slide 0.
    layoutPages();
}

// Updates the marks and emits nothing, so the player can report its rate without getting it back
// as a choice.
void PlayerActionMenu::setPlaybackRate(float rate)
{
    m_currentRate = rate;
    refreshRateMarks();
}

void PlayerActionMenu::setPlaybackSpeedEnabled(bool enabled)
{
    m_speedRow->setEnabled(enabled);
}

void PlayerActionMenu::setTrackDelayEnabled(bool enabled)
{
    m_delayRow->setEnabled(enabled);
}

void PlayerActionMenu::setTrackDelays(int audioMs, int subtitleMs)
{
    {
        // Without the blockers, values that come from the player would go back to it as if the
        // user had changed them. Each one restores the stepper's signals at the end of its scope.
        const QSignalBlocker blocker(m_audioStepper);
        m_audioStepper->setValue(audioMs);
    }
    const QSignalBlocker blocker(m_subtitleStepper);
    m_subtitleStepper->setValue(subtitleMs);
}

void PlayerActionMenu::fitToSize(const QSize &available)
{
    // An empty area counts as 1 × 1, so the size never becomes zero or negative.
    const int w = std::max(available.width(), 1);
    const int h = std::max(available.height(), 1);
    const int side = scaled(kMinSide);
    // At scale 1.0 an area 1000 wide gives 270 instead of 360, one of 740 gives 266, one of 600
    // gives 260 instead of 216, and one of 200 gives 200, as the menu is never wider than the
    // area.
    const int width = std::max(std::min(side, w), std::min(int(w * kWidthShare), std::min(scaled(kMaxWidth), w)));
    // At scale 1.0 an area 700 high gives 260 + 18 = 278 and one of 900 stops at 290. Below 560
    // the growth turns negative, and the inner maximum holds the height at 260 unless the area
    // itself is lower.
    const int height =
        std::min(h, std::max(side, std::min(scaled(kMaxHeight), side + int((h - kHeightFrom) * kHeightGrowth))));
    setFixedSize(width, height);
    // Qt holds back a hidden widget's resize event until its show, so the pages are not left to
    // resizeEvent alone.
    layoutPages();
}

// ---- Pages ---------------------------------------------------------------------

void PlayerActionMenu::showPage(int page)
{
    if (page == m_currentPage)
        return;
    // The new sub-page is put in place before the animation starts. On the way back to the main
    // page m_secondaryPage is left as it is, so that the same page slides out again.
    if (page == SpeedPage) {
        m_secondaryPage = m_speedPage;
        refreshRateMarks();
        layoutPages();
    } else if (page == DelayPage) {
        m_secondaryPage = m_delayPage;
        layoutPages();
    }
    // updateHeader reads m_currentPage, so the new page is stored first.
    m_currentPage = page;
    updateHeader();
    restartInactivity();
    m_slideAnimation->stop();
    // The slide starts from where it is, not from an end. Going back at 0.6 runs from 0.6 to 0,
    // without a jump.
    m_slideAnimation->setStartValue(m_slide);
    m_slideAnimation->setEndValue(page == MainPage ? 0.0 : 1.0);
    xui::startAnimation(m_slideAnimation);
}

void PlayerActionMenu::setSlide(double slide)
{
    m_slide = slide;
    const int w = m_pageContainer->width();
    // With a container 240 wide and a slide of 0.25, the main page stands at -60 and the sub-page
    // at 180, edge to edge. The sub-page not in use waits at 240, just out of sight.
    m_mainPage->move(qRound(-slide * w), 0);
    for (QScrollArea *page : {m_speedPage, m_delayPage}) {
        if (page == m_secondaryPage)
            page->move(qRound((1 - slide) * w), 0);
        else
            page->move(w, 0);
    }
}

void PlayerActionMenu::layoutPages()
{
    // Sizes come first and positions second; setSlide measures its offsets by the container's
    // width, so the current slide is applied again for the new size.
    for (QScrollArea *page : {m_mainPage, m_speedPage, m_delayPage})
        page->resize(m_pageContainer->size());
    setSlide(m_slide);
}

void PlayerActionMenu::refreshRateMarks()
{
    // A rate outside the list, such as 1.25, leaves every row unmarked, and the main page's speed
    // row still shows it as 1.25×.
    for (qsizetype i = 0; i < m_speedRows.size(); ++i)
        m_speedRows.at(i)->setSelected(std::abs(m_rates.at(i) - m_currentRate) < kRateTolerance);
    m_speedRow->setValueText(formatRate(m_currentRate));
}

void PlayerActionMenu::updateHeader()
{
    m_backButton->setVisible(m_currentPage != MainPage);
    switch (m_currentPage) {
    case SpeedPage: m_titleLabel->setText(tr("Playback speed")); break;
    case DelayPage: m_titleLabel->setText(tr("Track delay")); break;
    default: m_titleLabel->setText(tr("Settings")); break;
    }
    // The hand cursor appears just where a click on the title does something, on the sub-pages.
    m_titleLabel->setCursor(m_currentPage != MainPage ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PlayerActionMenu::restartInactivity()
{
    // Starting a running timer sets it back to its full ten seconds.
    m_inactivityTimer->start();
}

// ---- Card hooks and events -------------------------------------------------------

void PlayerActionMenu::onShown()
{
    restartInactivity();
    layoutPages();
}

void PlayerActionMenu::onHidden()
{
    // Runs when the menu itself is hidden. If it goes out of sight with an ancestor, the base does
    // not call this hook and the timer runs on.
    m_inactivityTimer->stop();
}

void PlayerActionMenu::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(typography::label()));
    // The search goes through all levels of children, so it finds the rows of the main page and
    // those of the speed page.
    const QList<ActionRow *> actionRows = findChildren<ActionRow *>();
    for (ActionRow *row : actionRows)
        row->setUiScale(uiScale());
    m_speedRow->setValueText(formatRate(m_currentRate));
}

bool PlayerActionMenu::eventFilter(QObject *watched, QEvent *event)
{
    // The title leads back to the main page from a sub-page.
    if (watched == m_titleLabel && event->type() == QEvent::MouseButtonRelease && m_currentPage != MainPage) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release must be the left button's and still lie on the title: pressing there and
        // letting go elsewhere does not go back.
        if (mouse->button() == Qt::LeftButton && m_titleLabel->rect().contains(mouse->position().toPoint())) {
            showPage(MainPage);
            return true;
        }
    }
    // The base needs the other events: its watch on the parent, which closes the card, runs
    // through this same function.
    return OverlayCard::eventFilter(watched, event);
}

void PlayerActionMenu::mouseMoveEvent(QMouseEvent *event)
{
    restartInactivity();
    OverlayCard::mouseMoveEvent(event);
}

void PlayerActionMenu::wheelEvent(QWheelEvent *event)
{
    restartInactivity();
    OverlayCard::wheelEvent(event);
}

void PlayerActionMenu::enterEvent(QEnterEvent *event)
{
    restartInactivity();
    OverlayCard::enterEvent(event);
}

void PlayerActionMenu::paintEvent(QPaintEvent *)
{
    // A fill alpha of 224 out of 255 lets a little of the picture through; the positive 58 also
    // draws the ring.
    paintCard(224, 58);
}

void PlayerActionMenu::resizeEvent(QResizeEvent *event)
{
    OverlayCard::resizeEvent(event);
    // layoutPages reads the container's size, so the card's layout has to hand out the new sizes
    // first. Otherwise the pages could be fitted to the old ones.
    if (layout())
        layout()->activate();
    layoutPages();
}

} // namespace player
