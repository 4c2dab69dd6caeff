/*
 * Builds the player's settings card, with tabs for aspect ratio, picture adjustment, deinterlacing
 * and the equalizer. It applies nothing to the video itself: the user's choices leave as signals,
 * and the setters bring the widgets in line with a state decided elsewhere. Tabs and pages are
 * matched by index, and so are the aspect buttons and their ratios, so their orders must stay in
 * step. A single-shot timer dismisses the card after a spell without activity; it runs from
 * onShown() to onHidden(), and user choices and pointer events start it again.
 */
#include "player/ui/cards/videosettingsoverlay.h"

#include <cmath>

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/engine/ivideoengine.h"
#include "player/ui/base/vlcseekbar.h"
#include "player/ui/cards/cardparts.h"
#include "player/ui/cards/equalizerpanel.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/tabbar.h"

namespace player {

namespace {

constexpr int kInactivityMs = 10000;
constexpr int kAppliedHintMs = 1100;
constexpr int kHeaderButtonSize = 26;
constexpr int kTabHeight = 32;
constexpr int kControlMinimumHeight = 32;
constexpr int kCaptionWidth = 78;
constexpr int kSliderHeight = 20;
constexpr int kAspectColumns = 3;
constexpr int kComboVisibleItems = 6;
constexpr int kComboPopupGap = 4;
constexpr int kFillAlpha = 224;
constexpr int kBorderAlpha = 58;
// The slider position that stands for a factor of 1.0, meaning an unchanged picture. Positions are
// hundredths of the factor, so 150 is sent as 1.5.
constexpr int kNeutralPosition = 100;

// The picture-adjust options of the engine.
constexpr int kContrast = 1;
constexpr int kBrightness = 2;
constexpr int kSaturation = 4;
// These option numbers also serve as keys of the label and slider hashes and travel unchanged in
// videoAdjustChanged, so they must stay distinct and keep the engine's values.
constexpr int kGamma = 5;

// The aspect buttons: the text shown ("Default" is translated) and the ratio sent.
struct AspectEntry {
    // The text is what the button shows, the ratio is what the signal carries. The first entry has
    // to remain the default one: retranslateUi() renames the first button, and setAspectRatio()
    // falls back to it.
    const char *text;
    const char *ratio;
};
constexpr AspectEntry kAspects[] = {
    {"Default", ""},      {"16:9", "16:9"},     {"4:3", "4:3"},       {"1:1", "1:1"}, {"16:10", "16:10"},
    {"2.21:1", "2.21:1"}, {"2.35:1", "2.35:1"}, {"2.39:1", "2.39:1"}, {"5:4", "5:4"},
};

// The deinterlace filters: names as the engine knows them; only "Auto" is translated.
struct FilterEntry {
    // The text is shown in the list and the mode is stored as the item's data, which is what gets
    // sent. The first entry has to stay "Auto", because retranslateUi() translates item 0 and
    // setDeinterlace() falls back to it.
    const char *text;
    const char *mode;
};
constexpr FilterEntry kFilters[] = {
    {"Auto", ""},
    {"Discard", "discard"},
    {"Blend", "blend"},
    {"Mean", "mean"},
    {"Bob", "bob"},
    {"Linear", "linear"},
    {"X", "x"},
    {"Yadif", "yadif"},
    {"Yadif 2x", "yadif2x"},
    {"Phosphor", "phosphor"},
    {"IVTC", "ivtc"},
};

// The deinterlace states in list order: automatic, on, off.
constexpr int kStates[] = {-1, 1, 0};

// Half away from zero, as every scaled length of the player's cards.
int scaledBy(int px, double scale)
{
    return int(std::lround(px * scale));
}

// One dimension of the card: from lo up to hi as the player grows past pivot,
// never more than the room there is.
int fitDimension(int available, int lo, int hi, int pivot, double share)
{
    // Room is at least 1, so an empty area still gives a valid size. With lo 500, hi 600, pivot
    // 700 and share 0.15, a player 1010 wide gives 500 + int(46.5) = 546. At 600 the preferred 485
    // is raised to 500, at 1400 the result stops at 600, and at 400 both bounds shrink to the room
    // and the card gets 400.
    const int room = std::max(available, 1);
    const int preferred = lo + int(share * (room - pivot));
    const int lower = std::min(lo, room);
    const int upper = std::min(hi, room);
    const int size = preferred < lower ? lower : std::min(preferred, upper);
    return std::min(size, room);
}

} // namespace

// The order of the steps matters. The pages must exist before the styles and texts are applied,
// because those calls reach into the buttons, combo boxes and labels that the page builders
// create. The card ends up hidden and waits to be opened.
VideoSettingsOverlay::VideoSettingsOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("VideoSettingsOverlay"));
    // Without mouse tracking Qt sends move events only while a button is held, and plain pointer
    // movement over the card would not count as activity.
    setAttribute(Qt::WA_MouseTracking);

    m_cardLayout = new QVBoxLayout(this);
    m_cardLayout->setContentsMargins(16, 14, 16, 14);
    m_cardLayout->setSpacing(6);

    QHBoxLayout *header = cardparts::headerRow();
    m_titleLabel = cardparts::titleLabel(this);
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);

    // Hidden until showAppliedHint() is called. It sits after the stretch, so it appears beside
    // the header buttons without moving the title.
    m_appliedHint = new QLabel(this);
    m_appliedHint->setFont(typography::captionStrong());
    theme::bindStyleSheet(m_appliedHint, [] { return cardparts::labelStyleSheet(theme::current()->statePlaying); });
    m_appliedHint->hide();
    header->addWidget(m_appliedHint, 0, Qt::AlignVCenter);

    m_resetButton = makeHeaderIconButton(QStringLiteral(":/icons/rotate-ccw.svg"), kHeaderButtonSize, QString());
    m_resetButton->setObjectName(QStringLiteral("VideoSettingsReset"));
    // Nothing is reset here. The widgets keep their positions until the receiver answers through
    // the setters.
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("video settings restore defaults requested");
        emit restoreDefaultsRequested();
    });
    m_saveButton = makeHeaderIconButton(QStringLiteral(":/icons/save.svg"), kHeaderButtonSize, QString());
    m_saveButton->setObjectName(QStringLiteral("VideoSettingsSave"));
    connect(m_saveButton, &QPushButton::clicked, this, [this] {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("video settings save requested");
        emit saveRequested();
    });
    m_closeButton = makeCloseButton(kHeaderButtonSize);
    header->addWidget(m_resetButton, 0, Qt::AlignVCenter);
    header->addWidget(m_saveButton, 0, Qt::AlignVCenter);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    m_cardLayout->addLayout(header);

    m_appliedHintTimer = new QTimer(this);
    m_appliedHintTimer->setObjectName(QStringLiteral("appliedHintTimer"));
    m_appliedHintTimer->setSingleShot(true);
    m_appliedHintTimer->setInterval(kAppliedHintMs);
    // The timer is single-shot and only hides the label, so the hint can be shown again at any
    // time by starting it anew.
    connect(m_appliedHintTimer, &QTimer::timeout, m_appliedHint, &QWidget::hide);

    m_inactivityTimer = new QTimer(this);
    m_inactivityTimer->setObjectName(QStringLiteral("inactivityTimer"));
    m_inactivityTimer->setSingleShot(true);
    m_inactivityTimer->setInterval(kInactivityMs);
    connect(m_inactivityTimer, &QTimer::timeout, this, [this] { dismiss(); });

    // Every choice of the user counts as activity; the request to switch the
    // picture adjustment on always comes with a value change, which counts.
    connect(this, &VideoSettingsOverlay::aspectRatioSelected, this, &VideoSettingsOverlay::restartInactivity);
    connect(this, &VideoSettingsOverlay::videoAdjustChanged, this, &VideoSettingsOverlay::restartInactivity);
    connect(this, &VideoSettingsOverlay::deinterlaceChanged, this, &VideoSettingsOverlay::restartInactivity);
    connect(this, &VideoSettingsOverlay::equalizerEnabledToggled, this, &VideoSettingsOverlay::restartInactivity);
    connect(this, &VideoSettingsOverlay::equalizerPresetSelected, this, &VideoSettingsOverlay::restartInactivity);
    connect(this, &VideoSettingsOverlay::equalizerPreampChanged, this, &VideoSettingsOverlay::restartInactivity);
    connect(this, &VideoSettingsOverlay::equalizerBandChanged, this, &VideoSettingsOverlay::restartInactivity);
    connect(this, &VideoSettingsOverlay::saveRequested, this, &VideoSettingsOverlay::restartInactivity);
    connect(this, &VideoSettingsOverlay::restoreDefaultsRequested, this, &VideoSettingsOverlay::restartInactivity);

    m_tabBar = new xui::TabBar(this);
    m_tabBar->setObjectName(QStringLiteral("VideoSettingsTabs"));
    m_tabBar->setVariant(xui::TabBar::PlayerColours);
    m_tabBar->setSizingMode(xui::TabBar::EqualWidths);
    m_tabBar->setTabHeight(kTabHeight);
    m_tabBar->setFont(typography::captionStrong());
    m_cardLayout->addWidget(m_tabBar);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("VideoSettingsPages"));
    m_pages->setStyleSheet(QStringLiteral("background: transparent;"));
    // The pages are added in the order of the tab texts in retranslateUi(): aspect, picture,
    // deinterlace, equalizer. Changing one order without the other would show the wrong page under
    // a tab.
    m_pages->addWidget(buildAspectPage());
    m_pages->addWidget(buildPicturePage());
    m_pages->addWidget(buildDeinterlacePage());
    m_pages->addWidget(buildEqualizerPage());
    m_cardLayout->addWidget(m_pages, 1);

    // The tab's index is used directly as the page's index. Looking through the tabs counts as
    // activity even when no setting changes.
    connect(m_tabBar, &xui::TabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        restartInactivity();
    });

    applyAspectStyle();
    applyComboStyle();
    // The style sheets hold the theme's colours as text, so a change of appearance does not reach
    // them by itself and they have to be built again.
    theme::onAppearanceChanged(this, [this] {
        applyAspectStyle();
        applyComboStyle();
    });

    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });

    hide();
}

// ---- Pages ----------------------------------------------------------------

QWidget *VideoSettingsOverlay::buildAspectPage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    for (int column = 0; column < kAspectColumns; ++column)
        grid->setColumnStretch(column, 1);

    m_aspectGroup = new QButtonGroup(this);
    m_aspectGroup->setExclusive(true);
    int index = 0;
    for (const AspectEntry &entry : kAspects) {
        auto *button = new QPushButton(QString::fromLatin1(entry.text), page);
        button->setCheckable(true);
        button->setChecked(index == 0);
        button->setCursor(Qt::PointingHandCursor);
        // Buttons that take no focus leave the keyboard with the card, which needs it to receive
        // Escape.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(kControlMinimumHeight);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFont(typography::caption());
        grid->addWidget(button, index / kAspectColumns, index % kAspectColumns);
        m_aspectGroup->addButton(button, index);
        m_aspectButtons.append(button);
        m_aspectRatios.append(QString::fromLatin1(entry.ratio));
        ++index;
    }
    // Gives the spare height to the row below the last button, which keeps the buttons together at
    // the top. With nine buttons (9 + 2) / 3 is 3, the first unused row.
    grid->setRowStretch((index + kAspectColumns - 1) / kAspectColumns, 1);

    // idClicked comes from clicks and not from setChecked(), so setAspectRatio() can move the
    // selection without sending the ratio back.
    connect(m_aspectGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (id < 0 || id >= m_aspectRatios.size())
            return;
        const QString ratio = m_aspectRatios.at(id);
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("video settings aspect ratio=%1")
                                                   .arg(ratio.isEmpty() ? QStringLiteral("default") : ratio);
        emit aspectRatioSelected(ratio);
    });
    return page;
}

QWidget *VideoSettingsOverlay::buildPicturePage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);
    addAdjustRow(layout, kBrightness, 200, kNeutralPosition);
    addAdjustRow(layout, kContrast, 200, kNeutralPosition);
    addAdjustRow(layout, kSaturation, 300, kNeutralPosition);
    // Without the gamma row its label and slider are missing from the hashes. The later code copes
    // with that: it either loops over what the hashes hold or tests the label it looked up.
    if (!gammaAdjustUnavailable())
        addAdjustRow(layout, kGamma, 200, kNeutralPosition);
    layout->addStretch(1);
    return page;
}

// Builds one caption and slider and registers both under the engine's option number, through which
// setVideoAdjust(), retranslateUi() and onMetricsChanged() find them again. The caption stays
// empty here; retranslateUi() fills it in.
void VideoSettingsOverlay::addAdjustRow(QVBoxLayout *page, int option, int maximum, int start)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto *caption = new QLabel;
    caption->setFont(typography::caption());
    theme::bindStyleSheet(caption, [] { return OverlayCard::secondaryLabelStyleSheet(); });
    caption->setFixedWidth(kCaptionWidth);
    row->addWidget(caption);
    m_adjustLabels.insert(option, caption);

    auto *slider = new VlcSeekBar;
    slider->setLevelRange(maximum, start);
    slider->setFixedHeight(kSliderHeight);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(slider, 1);
    m_adjustSliders.insert(option, slider);

    // The request to switch the adjustment on goes out before the value, so a receiver can have it
    // enabled by the time the value arrives. Position 125 is sent as 1.25, and the saturation
    // slider, which runs to 300, can send up to 3.0.
    connect(slider, &VlcSeekBar::sliderMoved, this, [this, option](double position) {
        emit adjustEnabledRequested();
        emit videoAdjustChanged(option, position / 100.0);
    });
    // Caption and slider were created without a parent. Adding the row to the page's layout makes
    // them children of the page, which then owns them.
    page->addLayout(row);
}

QWidget *VideoSettingsOverlay::buildDeinterlacePage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);

    auto *rowWidget = new QWidget(page);
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    // Creates a caption above a combo box and hands both back through the reference parameters, so
    // the members are set by the two calls below. The stretch of 1 makes the two columns equally
    // wide.
    const auto makeColumn = [&](QLabel *&caption, xui::GappedComboBox *&combo) {
        auto *column = new QWidget(rowWidget);
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(4);
        caption = new QLabel(column);
        caption->setFont(typography::caption());
        theme::bindStyleSheet(caption, [] { return OverlayCard::secondaryLabelStyleSheet(); });
        combo = new xui::GappedComboBox(column);
        // As with the aspect buttons, the keyboard focus stays on the card.
        combo->setFocusPolicy(Qt::NoFocus);
        combo->setCursor(Qt::PointingHandCursor);
        combo->setMinimumHeight(kControlMinimumHeight);
        combo->setFont(typography::caption());
        combo->setMaxVisibleItems(kComboVisibleItems);
        combo->setPopupGap(kComboPopupGap);
        columnLayout->addWidget(caption);
        columnLayout->addWidget(combo);
        row->addWidget(column, 1);
    };
    makeColumn(m_deinterlaceLabel, m_deinterlaceStateCombo);
    makeColumn(m_filterLabel, m_deinterlaceModeCombo);
    m_deinterlaceStateCombo->setObjectName(QStringLiteral("VideoSettingsDeinterlaceState"));
    m_deinterlaceModeCombo->setObjectName(QStringLiteral("VideoSettingsDeinterlaceMode"));

    // Texts of the translated entries come from retranslateUi.
    for (const int state : kStates)
        m_deinterlaceStateCombo->addItem(QString(), state);
    for (const FilterEntry &entry : kFilters)
        m_deinterlaceModeCombo->addItem(QString::fromLatin1(entry.text), QString::fromLatin1(entry.mode));
    for (xui::GappedComboBox *combo : {m_deinterlaceStateCombo, m_deinterlaceModeCombo}) {
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemData(i, int(Qt::AlignCenter), Qt::TextAlignmentRole);
        // activated is sent for a choice by the user and not for setCurrentIndex(), so
        // setDeinterlace() does not echo the state back. Both boxes lead to the same method, which
        // sends state and filter together.
        connect(combo, &QComboBox::activated, this, &VideoSettingsOverlay::emitDeinterlace);
    }

    layout->addWidget(rowWidget);
    layout->addStretch(1);
    return page;
}

QWidget *VideoSettingsOverlay::buildEqualizerPage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panel keeps the equalizer's widgets and values; this class passes calls down to it and
    // its signals up. The toggle and the preset are logged on the way, while preamp and band
    // changes are connected straight through.
    m_equalizerPanel = new EqualizerPanel(page);
    layout->addWidget(m_equalizerPanel);

    connect(m_equalizerPanel, &EqualizerPanel::enabledToggled, this, [this](bool on) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("video settings equalizer enabled=%1")
                                                   .arg(on ? QStringLiteral("true") : QStringLiteral("false"));
        emit equalizerEnabledToggled(on);
    });
    connect(m_equalizerPanel, &EqualizerPanel::presetSelected, this, [this](int index) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("video settings equalizer preset index=%1").arg(index);
        emit equalizerPresetSelected(index);
    });
    connect(m_equalizerPanel, &EqualizerPanel::preampChanged, this, &VideoSettingsOverlay::equalizerPreampChanged);
    connect(m_equalizerPanel, &EqualizerPanel::bandChanged, this, &VideoSettingsOverlay::equalizerBandChanged);
    return page;
}

// Reads both boxes whichever of them changed, so the receiver gets a complete pair. The values
// come from the items' data, not their texts, and do not depend on the language: "On" with "Yadif
// 2x" sends 1 and "yadif2x".
void VideoSettingsOverlay::emitDeinterlace()
{
    const int state = m_deinterlaceStateCombo->currentData().toInt();
    const QString mode = m_deinterlaceModeCombo->currentData().toString();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("video settings deinterlace state=%1 mode=%2")
                                               .arg(state)
                                               .arg(mode.isEmpty() ? QStringLiteral("auto") : mode);
    emit deinterlaceChanged(state, mode);
}

// ---- Silent setters ---------------------------------------------------------

void VideoSettingsOverlay::setAspectRatio(const QString &ratio)
{
    // indexOf() gives -1 for a ratio that has no button, and the maximum turns that into 0, so an
    // unknown ratio selects "Default".
    const int index = std::max(int(m_aspectRatios.indexOf(ratio)), 0);
    if (QAbstractButton *button = m_aspectGroup->button(index))
        button->setChecked(true);
}

// Goes over the sliders, not the given values: an option missing from the hash returns to the
// neutral 100, and a value without a slider is ignored. A contrast of 1.25 puts its slider at 125.
void VideoSettingsOverlay::setVideoAdjust(const QHash<int, double> &values)
{
    for (auto it = m_adjustSliders.cbegin(); it != m_adjustSliders.cend(); ++it)
        it.value()->setPosition(kNeutralPosition * values.value(it.key(), 1.0));
}

void VideoSettingsOverlay::setDeinterlace(int state, const QString &mode)
{
    // The state is looked up in the item data, since list position and value differ: state 0 is
    // found at index 2, "Off". A state or mode that is not in the list falls back to the first
    // entry, "Auto".
    m_deinterlaceStateCombo->setCurrentIndex(std::max(m_deinterlaceStateCombo->findData(state), 0));
    m_deinterlaceModeCombo->setCurrentIndex(std::max(m_deinterlaceModeCombo->findData(mode), 0));
}

void VideoSettingsOverlay::setEqualizerPresets(const QStringList &names)
{
    m_equalizerPanel->setPresetNames(names);
}

void VideoSettingsOverlay::setEqualizerBands(const QList<int> &frequenciesHz)
{
    m_equalizerPanel->setBandFrequencies(frequenciesHz);
}

void VideoSettingsOverlay::setEqualizerState(bool enabled, const QList<float> &bandsDb, float preampDb)
{
    m_equalizerPanel->applyState(enabled, bandsDb, preampDb);
}

void VideoSettingsOverlay::setEqualizerEnabled(bool enabled)
{
    m_equalizerPanel->setEnabledState(enabled);
}

void VideoSettingsOverlay::setEqualizerPreset(int index)
{
    m_equalizerPanel->setPresetIndex(index);
}

// Calling it again while the hint is showing restarts the timer, so the hint stays for the full
// 1.1 seconds after the latest call.
void VideoSettingsOverlay::showAppliedHint()
{
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("video settings applied");
    m_appliedHint->show();
    m_appliedHintTimer->start();
}

// ---- Size, activity, painting ----------------------------------------------

void VideoSettingsOverlay::fitToSize(const QSize &available)
{
    const double s = uiScale();
    setFixedWidth(fitDimension(available.width(), scaledBy(500, s), scaledBy(600, s), 700, 0.15));
    setFixedHeight(fitDimension(available.height(), scaledBy(260, s), scaledBy(320, s), 560, 0.13));
    updateGeometry();
}

// Starting a running QTimer resets it, so the full ten seconds count from the latest activity.
void VideoSettingsOverlay::restartInactivity()
{
    m_inactivityTimer->start();
}

void VideoSettingsOverlay::mouseMoveEvent(QMouseEvent *event)
{
    OverlayCard::mouseMoveEvent(event);
    // The base class handles the event first, and the visibility is tested afterwards. A hidden
    // card must not start the countdown, which would later call dismiss() on a card that is not
    // showing.
    if (isVisible())
        restartInactivity();
}

void VideoSettingsOverlay::wheelEvent(QWheelEvent *event)
{
    OverlayCard::wheelEvent(event);
    if (isVisible())
        restartInactivity();
}

void VideoSettingsOverlay::enterEvent(QEnterEvent *event)
{
    OverlayCard::enterEvent(event);
    if (isVisible())
        restartInactivity();
}

void VideoSettingsOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kFillAlpha, kBorderAlpha);
}

void VideoSettingsOverlay::showEvent(QShowEvent *event)
{
    OverlayCard::showEvent(event);
    // Escape reaches the card only with the focus on it.
    setFocus(Qt::OtherFocusReason);
}

// Starts the countdown at once, so a card that is opened and never touched also closes by itself.
void VideoSettingsOverlay::onShown()
{
    m_inactivityTimer->start();
}

// Stops the countdown however the card was closed; a timer left running could cut short the next
// showing.
void VideoSettingsOverlay::onHidden()
{
    m_inactivityTimer->stop();
}

// Applies the current scale to the fonts and sizes that the constructor set unscaled. The values
// are worked out from the base fonts and constants, not from what the widgets have now, so
// repeated changes of scale do not add up. A new control with a fixed size or font of its own
// needs a line here too.
void VideoSettingsOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(typography::label()));
    m_appliedHint->setFont(scaledFont(typography::captionStrong()));
    m_tabBar->setFont(scaledFont(typography::captionStrong()));
    const QFont caption = scaledFont(typography::caption());
    for (QPushButton *button : std::as_const(m_aspectButtons)) {
        button->setFont(caption);
        button->setMinimumHeight(scaled(kControlMinimumHeight));
    }
    m_deinterlaceLabel->setFont(caption);
    m_filterLabel->setFont(caption);
    for (xui::GappedComboBox *combo : {m_deinterlaceStateCombo, m_deinterlaceModeCombo}) {
        combo->setFont(caption);
        combo->setMinimumHeight(scaled(kControlMinimumHeight));
    }
    for (QLabel *label : std::as_const(m_adjustLabels)) {
        label->setFont(caption);
        label->setFixedWidth(scaled(kCaptionWidth));
    }
    for (VlcSeekBar *slider : std::as_const(m_adjustSliders))
        slider->setFixedHeight(scaled(kSliderHeight));
    m_tabBar->setTabHeight(scaled(kTabHeight));
}

// ---- Styles and texts -------------------------------------------------------

void VideoSettingsOverlay::applyAspectStyle()
{
    const theme::Theme *t = theme::current();
    const QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);
    // The first arg() call fills %1 to %5 in one go, and the later ones each fill the lowest
    // number left: %6 is the radius 8, %7 and %8 the padding 6 and 4, %9 the checked text colour.
    // Inserting a placeholder means renumbering those after it.
    const QString sheet = QStringLiteral("QPushButton {  background: %4;  color: %1; border: none; border-radius: %6px;"
                                         " padding: %7px %8px;}"
                                         "QPushButton:hover { background: %5; }"
                                         "QPushButton:checked { background: %2; color: %9; }"
                                         "QPushButton:checked:hover { background: %3; }")
                              .arg(QLatin1String(t->overlayText), accent.name(), accent.lighter(115).name(),
                                   QLatin1String(t->overlayHover), QLatin1String(t->overlayPressed))
                              .arg(8)
                              .arg(6)
                              .arg(4)
                              .arg(QLatin1String(t->textOnAccent));
    for (QPushButton *button : std::as_const(m_aspectButtons))
        button->setStyleSheet(sheet);
}

void VideoSettingsOverlay::applyComboStyle()
{
    const theme::Theme *t = theme::current();
    // Filled one placeholder at a time, lowest first: "%10" to "%16" are
    // placeholders of their own, never "%1" and a digit.
    const QString sheet =
        QStringLiteral(
            "QComboBox {  background: transparent; color: %1; border: none;  padding: %2px %3px; combobox-popup: 0;}"
            "QComboBox::drop-down { border: none; width: %4px; }"
            "QComboBox::down-arrow { image: none; width: 0; height: 0; }"
            "QComboBox QAbstractItemView {  background: %5; color: %1; border: 1px solid %6;"
            "  border-radius: %7px; padding: %8px; outline: 0;}"
            "QComboBox QAbstractItemView::item {  padding: %8px %3px; border-radius: %9px; margin: %8px %3px;"
            "  color: %1; background: transparent; min-height: 22px;}"
            "QComboBox QAbstractItemView::item:hover { background: %10; }"
            "QComboBox QAbstractItemView::item:selected { background: %11; }"
            "QComboBox QAbstractItemView QScrollBar:vertical {  background: transparent; width: %12px;"
            " margin: %8px %8px %8px 0;}"
            "QComboBox QAbstractItemView QScrollBar::handle:vertical {  background: %13; min-height: %14px;"
            " border-radius: %15px;}"
            "QComboBox QAbstractItemView QScrollBar::handle:vertical:hover { background: %16; }"
            "QComboBox QAbstractItemView QScrollBar::add-line:vertical,"
            "QComboBox QAbstractItemView QScrollBar::sub-line:vertical { height: 0px; }"
            "QComboBox QAbstractItemView QScrollBar::add-page:vertical,"
            "QComboBox QAbstractItemView QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(QLatin1String(t->overlayText))
            .arg(4)
            .arg(6)
            .arg(24)
            .arg(QLatin1String(t->playerSurface))
            .arg(QLatin1String(t->overlayBorder))
            .arg(8)
            .arg(2)
            .arg(4)
            .arg(QLatin1String(t->overlayHover))
            .arg(QLatin1String(t->overlaySelection))
            .arg(6)
            .arg(QLatin1String(t->overlayScrollHandle))
            .arg(24)
            .arg(3)
            .arg(QLatin1String(t->overlayScrollHandleHover));
    for (xui::GappedComboBox *combo : {m_deinterlaceStateCombo, m_deinterlaceModeCombo}) {
        combo->setStyleSheet(sheet);
        // The style sheet removes the standard arrow, so the combo box is given an icon of its own
        // in the theme's secondary text colour.
        combo->setArrowIcon(QStringLiteral("chevron-down.svg"), theme::parseColor(t->overlayTextSecondary));
        combo->setCustomColors(theme::parseColor(t->overlayHover), theme::parseColor(t->overlayPressed),
                               theme::parseColor(t->overlayBorder), theme::parseColor(t->overlaySelection),
                               theme::parseColor(t->overlayText), 8);
    }
}

// Sets the translated texts, at construction and again after a change of language. Only item texts
// are replaced; the data behind them and the current selection stay, so nothing is sent.
void VideoSettingsOverlay::retranslateUi()
{
    m_titleLabel->setText(tr("Settings"));
    m_appliedHint->setText(tr("Saved"));
    m_resetButton->setToolTip(tr("Restore defaults"));
    m_saveButton->setToolTip(tr("Save to playlist"));
    m_tabBar->setTabs({tr("Aspect"), tr("Picture"), tr("Deinterlace"), tr("Equalizer")});
    m_aspectButtons.first()->setText(tr("Default"));
    m_deinterlaceLabel->setText(tr("Deinterlace"));
    m_filterLabel->setText(tr("Filter"));
    // The indices follow kStates: 0 is automatic (-1), 1 is on (1) and 2 is off (0). Reordering
    // that table without these lines would give the entries the wrong names.
    m_deinterlaceStateCombo->setItemText(0, tr("Auto"));
    m_deinterlaceStateCombo->setItemText(1, tr("On"));
    m_deinterlaceStateCombo->setItemText(2, tr("Off"));
    m_deinterlaceModeCombo->setItemText(0, tr("Auto"));
    const auto caption = [this](int option, const QString &text) {
        // value() returns a null pointer for an option that has no row, which is the case for
        // gamma where the engine cannot adjust it.
        if (QLabel *label = m_adjustLabels.value(option))
            label->setText(text);
    };
    caption(kBrightness, tr("Brightness"));
    caption(kContrast, tr("Contrast"));
    caption(kSaturation, tr("Saturation"));
    caption(kGamma, tr("Gamma"));
    m_equalizerPanel->retranslateUi();
}

} // namespace player
