/*
 * Builds the guide settings page from three cards, fills them from the stored settings of one
 * playlist and writes each card's edits back on its own Save. Edits live in the controls plus
 * m_customUrl and m_shiftHours, while m_saved holds the stored baseline; comparing the two decides
 * whether a card can be saved. The constructor builds the cards with empty titles, and
 * retranslateUi() then fills in texts, segments and combo items, again on each language change.
 * loadPlaylist() needs a non-empty id before either Save writes anything, and it raises m_loading
 * so that change handlers leave the pending state alone while the controls are being filled.
 */
#include "pages/settings/epgsettingspanel.h"

#include <limits>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "guide/epgmanager.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/progressbar.h"
#include "xui/section.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toast.h"
#include "xui/toggleswitch.h"

namespace xui {

namespace {

constexpr int kComboWidth = 220;
// Limit in hours in both directions: the stepper runs from -23 to +23 and stays short of a full
// day.
constexpr int kMaxShift = 23;
constexpr int kUrlMaxLength = 500;
constexpr int kEpgSaveToastMs = 3000;

// The literals are only marked for extraction here and get translated when they are used, so a
// language change can translate them again. Their context has to equal
// staticMetaObject.className(), which retranslateUi() uses for the lookup; after renaming the
// class or namespace the rows would fall back to the source text.
const account::RowText kManualRefresh{
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Manual refresh"),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Force re-download now."),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                      "Force the player to re-download the program guide for this playlist, even if the cache hasn't "
                      "expired yet.")};
const account::RowText kEnable{
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Enable EPG fetching"),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Download program guide data for this playlist."),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                      "Master switch for this playlist. When off the app stops downloading new program guide data but "
                      "keeps anything already cached.")};
const account::RowText kSource{
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "EPG source"),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Where this playlist's program guide comes from."),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                      "Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a "
                      "separate file you specify. Changing the source discards stale cache on the next refresh.")};
const char kUrlDescription[] = QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Used when source is XMLTV URL.");
const account::RowText kRefresh{
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Refresh interval"),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "How often this device redownloads the guide."),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                      "Minimum wait before this device automatically re-downloads the program guide in the "
                      "background. Manual refresh can always fetch sooner.")};
const account::RowText kShift{
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Time shift"),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Offset every programme time by this many hours."),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                      "Shifts every programme start and end time by the chosen offset. Use when guide times are "
                      "consistently early or late compared to what actually airs.")};
const account::RowText kShowOnCards{
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Show now-playing on channel cards"),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Current programme under each title."),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                      "Display the current programme name and a thin progress bar under each live channel's title.")};
const account::RowText kTimeZone{
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "EPG time display"),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel", "Timezone for programme times."),
    QT_TRANSLATE_NOOP("xui::EpgSettingsPanel",
                      "Auto follows your system's timezone. Override only if the provider publishes times in a fixed "
                      "timezone that differs from yours.")};

// The log lines use the multi-argument form of QString::arg(), which takes strings, so flags are
// spelled out first.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Selects the item that carries the value, or the first item when no option has it. In that second
// case the combo's data differs from m_saved, so the card shows a pending change although the user
// has touched nothing.
void selectData(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// Held as a QString because it is compared with the segment's value and assigned to
// EpgSettings::source.
const QString kExternal = QString::fromLatin1(settings::keys::epg::kSourceExternal);

} // namespace

EpgSettingsPanel::EpgSettingsPanel(QWidget *parent)
    : QWidget(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    // The builders run in the order the cards appear from top to bottom. The second argument of
    // this one is ignored.
    buildStatusChipRow(layout, nullptr);
    buildEpgCard(layout);
    buildDisplayCard(layout);
    layout->addStretch(1);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QLatin1String(kClockTimerName));
    // Only configured here: showEvent() starts this timer and hideEvent() stops it.
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &EpgSettingsPanel::tickDeviceClock);

    // Has to follow the builders, because it fills the widgets they created. It also gives both
    // combos their items; until then they are empty and have no current index.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// An empty function is replaced by the system clock, so now() can call m_clock unchecked; calling
// an empty std::function would throw. The texts that depend on the time are refreshed at once
// instead of waiting for the next tick.
void EpgSettingsPanel::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
    tickDeviceClock();
    refreshCacheInfo();
}

QDateTime EpgSettingsPanel::now() const
{
    return m_clock();
}

// Both combos of the panel come from here, so they share the width, the style and the wheel
// handling.
GappedComboBox *EpgSettingsPanel::makeCombo(QWidget *parent)
{
    auto *combo = new GappedComboBox(parent);
    combo->setFixedWidth(kComboWidth);
    combo->setIconSize(QSize(14, 14));
    // StrongFocus takes focus by click and Tab but not by the wheel. Together with the event
    // filter below, this lets someone scroll the page across a combo without changing a setting by
    // accident.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(this);
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet(); });
    return combo;
}

// Builds the Updates card: status dot and sentence, failure detail, three value rows, the manual
// refresh button and a thin progress bar. It also starts the countdown timer, which drives the
// status texts for as long as the panel lives.
void EpgSettingsPanel::buildStatusChipRow(QVBoxLayout *layout, QWidget *)
{
    m_updatesCard = new Section(QString(), QStringLiteral(":/icons/cloud-download.svg"), this);
    m_updatesCard->setObjectName(QStringLiteral("updatesCard"));
    layout->addWidget(m_updatesCard);
    QVBoxLayout *body = m_updatesCard->cardLayout();
    QWidget *frame = m_updatesCard->card();

    auto *statusLine = new QWidget(frame);
    auto *statusColumn = new QVBoxLayout(statusLine);
    statusColumn->setContentsMargins(14, 10, 14, 10);
    statusColumn->setSpacing(4);
    auto *statusLayout = new QHBoxLayout;
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(8);
    statusColumn->addLayout(statusLayout);
    m_statusDot = new QLabel(statusLine);
    m_statusDot->setObjectName(QStringLiteral("statusDot"));
    m_statusDot->setFixedSize(8, 8);
    m_statusDot->setAttribute(Qt::WA_StyledBackground);
    // The lambda reads m_chipState each time it runs, so a new state shows only once the style
    // sheet is built again. ChipNeutral and unknown values keep the neutral colour set before the
    // switch.
    theme::bindStyleSheet(m_statusDot, [this] {
        const theme::Theme *t = theme::current();
        const char *colour = t->neutral;
        switch (m_chipState) {
        case ChipInfo: colour = t->info; break;
        case ChipWarning: colour = t->warning; break;
        case ChipError: colour = t->error; break;
        case ChipSuccess: colour = t->success; break;
        default: break;
        }
        // A radius of 4 on an 8 by 8 label makes a full circle. HexRgb writes the colour as
        // #RRGGBB and drops any alpha.
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(theme::parseColor(colour).name(QColor::HexRgb), QString::number(4));
    });
    statusLayout->addWidget(m_statusDot, 0, Qt::AlignVCenter);
    m_statusText = new Text(QString(), Text::Body, Text::Tertiary, statusLine);
    m_statusText->setObjectName(QStringLiteral("statusText"));
    m_statusText->setTextFormat(Qt::PlainText);
    statusLayout->addWidget(m_statusText, 1, Qt::AlignVCenter);
    // Under the sentence, in line with it past the dot.
    m_statusDetail = new Text(QString(), Text::BodySmall, Text::Error, statusLine);
    m_statusDetail->setObjectName(QStringLiteral("statusDetail"));
    m_statusDetail->setTextFormat(Qt::PlainText); // a server's or the database's words
    m_statusDetail->setWordWrap(true);
    // 16 is the 8 px dot plus the 8 px spacing of statusLayout; change them together or the detail
    // no longer lines up with the sentence.
    m_statusDetail->setContentsMargins(16, 0, 0, 0);
    m_statusDetail->hide();
    statusColumn->addWidget(m_statusDetail);
    body->addWidget(statusLine);

    // Created once and started right away. Unlike the clock timer it is not tied to the panel
    // being visible, so the countdown goes on while another page is shown.
    if (!m_retryTimer) {
        m_retryTimer = new QTimer(this);
        m_retryTimer->setObjectName(QLatin1String(kRetryTimerName));
        m_retryTimer->setInterval(1000);
        connect(m_retryTimer, &QTimer::timeout, this, [this] {
            // The count stops at 0 and does not go negative, but the chip is refreshed on every
            // tick, also after 0 is reached.
            if (m_retrySeconds > 0)
                --m_retrySeconds;
            refreshStatusChip();
        });
        m_retryTimer->start();
    }
    // At this point the value rows, the refresh button, the progress bar and the controls of the
    // other cards are still null, so refreshStatusChip() has to cope with missing widgets.
    refreshStatusChip();

    // makeInfoRow() hands the value and label widgets back through the pointers, so their object
    // names can be set only afterwards. The labels stay empty until retranslateUi() runs.
    account::makeInfoRow(body, frame, QString(), &m_lastUpdateValue, true, &m_lastUpdateLabel);
    account::makeInfoRow(body, frame, QString(), &m_nextUpdateValue, true, &m_nextUpdateLabel);
    account::makeInfoRow(body, frame, QString(), &m_cachedValue, true, &m_cachedLabel);
    m_lastUpdateValue->setObjectName(QStringLiteral("lastUpdateValue"));
    m_nextUpdateValue->setObjectName(QStringLiteral("nextUpdateValue"));
    m_cachedValue->setObjectName(QStringLiteral("cachedValue"));

    m_refreshButton = new Button(QString(), Button::Primary, Button::Small, frame);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setCursor(Qt::PointingHandCursor);
    m_refreshButton->setFocusPolicy(Qt::NoFocus);
    // Starts disabled, since neither a playlist nor a guide manager is known while the panel is
    // being built.
    m_refreshButton->setEnabled(false);
    connect(m_refreshButton, &QAbstractButton::clicked, this, [this] { onManualRefresh(); });
    account::makeControlRow(body, frame, QString(), tr(kManualRefresh.description), m_refreshButton, true, QString(),
                            &m_manualRefreshTexts.title, &m_manualRefreshTexts.description, &m_manualRefreshTexts.info);

    auto *progressLine = new QWidget(frame);
    // The height is fixed at the 3 px bar plus the 10 px bottom margin, so showing or hiding the
    // bar does not move the rest of the card.
    progressLine->setFixedHeight(13);
    auto *progressLayout = new QHBoxLayout(progressLine);
    progressLayout->setContentsMargins(14, 0, 14, 10);
    progressLayout->setSpacing(0);
    m_progressBar = new ProgressBar(progressLine);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setThickness(3);
    m_progressBar->setTrackVisible(false);
    m_progressBar->setIndeterminate(true);
    m_progressBar->hide();
    progressLayout->addWidget(m_progressBar);
    body->addWidget(progressLine);
}

// Builds the Program guide card. The signals are connected last: m_loading is still false during
// construction, and a handler that ran earlier would reach updateEpgSaveState(), which uses the
// footer's widgets without a null check.
void EpgSettingsPanel::buildEpgCard(QVBoxLayout *layout)
{
    m_guideCard = new Section(QString(), QStringLiteral(":/icons/calendar.svg"), this);
    m_guideCard->setObjectName(QStringLiteral("guideCard"));
    layout->addWidget(m_guideCard);
    QVBoxLayout *body = m_guideCard->cardLayout();
    QWidget *frame = m_guideCard->card();

    m_enableSwitch = new ToggleSwitch(frame);
    m_enableSwitch->setObjectName(QStringLiteral("enableSwitch"));
    m_enableSwitch->setChecked(m_saved.enabled); // the baseline until a playlist loads
    account::makeControlRow(body, frame, QString(), tr(kEnable.description), m_enableSwitch, false, QString(),
                            &m_enableTexts.title, &m_enableTexts.description, &m_enableTexts.info);

    m_sourceControl = new SegmentedControl(frame);
    m_sourceControl->setObjectName(QStringLiteral("sourceControl"));
    m_sourceRow =
        account::makeControlRow(body, frame, QString(), tr(kSource.description), m_sourceControl, true, QString(),
                                &m_sourceTexts.title, &m_sourceTexts.description, &m_sourceTexts.info);
    m_sourceRow->setObjectName(QStringLiteral("sourceRow"));

    m_urlField = new TextField(QString(), frame);
    m_urlField->setObjectName(QStringLiteral("urlField"));
    m_urlField->label()->hide(); // the row's title names the field
    m_urlField->setMaxLength(kUrlMaxLength);
    m_urlRow = account::makeStackedRow(body, frame, QString(), tr(kUrlDescription), m_urlField, true,
                                       &m_urlRowTexts.title, &m_urlRowTexts.description, nullptr);
    m_urlRowTexts.title->setObjectName(QStringLiteral("urlRowTitle"));
    m_urlRow->setObjectName(QStringLiteral("urlRow"));

    m_refreshCombo = makeCombo(frame);
    m_refreshCombo->setObjectName(QStringLiteral("refreshCombo"));
    account::makeControlRow(body, frame, QString(), tr(kRefresh.description), m_refreshCombo, true, QString(),
                            &m_refreshTexts.title, &m_refreshTexts.description, &m_refreshTexts.info);

    m_shiftStepper = buildShiftStepper(frame);
    account::makeControlRow(body, frame, QString(), tr(kShift.description), m_shiftStepper, true, QString(),
                            &m_shiftTexts.title, &m_shiftTexts.description, &m_shiftTexts.info);

    m_epgFooter = account::addCardSaveFooter(body, frame);

    connect(m_epgFooter.restore, &QAbstractButton::clicked, this, [this] { restoreGuide(); });
    connect(m_epgFooter.save, &QAbstractButton::clicked, this, [this] { saveGuide(); });
    // The dependent rows and the status follow the switch at once, before anything is saved and
    // also while a playlist loads. Just the pending state is held back by m_loading. The fetch
    // state itself is not changed here, as the current flag and note are passed back in.
    connect(m_enableSwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        setGuideControlsEnabled(on);
        setFetchState(m_fetching, m_statusNote);
        refreshStatusChip();
        if (!m_loading)
            updateEpgSaveState();
    });
    // Switching the source swaps what the URL field shows but leaves m_customUrl alone, so going
    // to the provider's guide and back brings the typed address back.
    connect(m_sourceControl, &SegmentedControl::valueChanged, this, [this] {
        syncUrlField();
        if (!m_loading)
            updateEpgSaveState();
    });
    // textEdited fires for the user's typing but not for setText(). With textChanged, the masked
    // provider address that syncUrlField() puts into the field would overwrite m_customUrl. The
    // copy is trimmed, while the field itself keeps the spaces as typed.
    connect(m_urlField->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        m_customUrl = text.trimmed();
        if (!m_loading)
            updateEpgSaveState();
    });
    connect(m_refreshCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            updateEpgSaveState();
    });
}

// Builds a minus button, the value and a plus button in one frame. The number lives in
// m_shiftHours; the label merely displays it, so code that sets the number must call
// updateShiftLabel() too.
QWidget *EpgSettingsPanel::buildShiftStepper(QWidget *parent)
{
    auto *stepper = new QWidget(parent);
    // The style sheet below selects by this name, so the two must match. Selecting by name also
    // keeps the border and background off the label and buttons inside.
    stepper->setObjectName(QStringLiteral("AccountShiftStepper"));
    stepper->setAttribute(Qt::WA_StyledBackground);
    // Of the 140 px, the side margins take 8 and the two 28 px buttons 56, which leaves 76 px for
    // the value.
    stepper->setFixedSize(140, 32);
    theme::bindStyleSheet(stepper, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QWidget#AccountShiftStepper {  background: %1; border: 1px solid %2; border-radius: "
                              "%3px;}QWidget#AccountShiftStepper:disabled {  background: %4; border-color: %5;}")
            .arg(QLatin1String(t->cardBg), QLatin1String(t->border), QString::number(8), QLatin1String(t->mutedBg),
                 QLatin1String(t->subtleFill));
    });
    auto *row = new QHBoxLayout(stepper);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);

    const auto makeButton = [stepper](const QString &text) {
        auto *button = new QPushButton(text, stepper);
        button->setFixedSize(28, 28);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(typography::subtitle());
        theme::bindStyleSheet(button, [] {
            const theme::Theme *t = theme::current();
            return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                                  "QPushButton:hover { color: %2; }QPushButton:disabled { color: %3; }")
                .arg(QLatin1String(t->textPrimary), QLatin1String(t->accent(theme::currentScheme()).base),
                     QLatin1String(t->textDisabled));
        });
        return button;
    };
    m_shiftMinus = makeButton(QStringLiteral("-"));
    m_shiftMinus->setObjectName(QStringLiteral("shiftMinusButton"));
    row->addWidget(m_shiftMinus);
    m_shiftValueLabel = new QLabel(stepper);
    m_shiftValueLabel->setObjectName(QStringLiteral("shiftValueLabel"));
    m_shiftValueLabel->setAlignment(Qt::AlignCenter);
    m_shiftValueLabel->setFont(typography::bodyStrong());
    theme::bindStyleSheet(m_shiftValueLabel, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QLabel { color: %1; background: transparent; }QLabel:disabled { color: %2; "
                              "background: transparent; }")
            .arg(QLatin1String(t->textPrimary), QLatin1String(t->textDisabled));
    });
    row->addWidget(m_shiftValueLabel, 1);
    m_shiftPlus = makeButton(QStringLiteral("+"));
    m_shiftPlus->setObjectName(QStringLiteral("shiftPlusButton"));
    row->addWidget(m_shiftPlus);

    connect(m_shiftMinus, &QPushButton::clicked, this, [this] { stepShift(-1); });
    connect(m_shiftPlus, &QPushButton::clicked, this, [this] { stepShift(1); });
    return stepper;
}

// Changes the shift by delta hours and then updates the label, both buttons and the card's pending
// state. No signal announces a new m_shiftHours, so the save state has to be updated by hand.
void EpgSettingsPanel::stepShift(int delta)
{
    // The clamp holds the range by itself, whatever the buttons' state: at 23 a step of +1 gives
    // 24 and is pulled back to 23.
    m_shiftHours = qBound(-kMaxShift, m_shiftHours + delta, kMaxShift);
    updateShiftLabel();
    m_shiftMinus->setEnabled(m_shiftHours > -kMaxShift);
    m_shiftPlus->setEnabled(m_shiftHours < kMaxShift);
    if (!m_loading)
        updateEpgSaveState();
}

// Builds the Display card, with a footer of its own so that it is saved and restored apart from
// the guide card. As there, the signals are connected after the footer exists.
void EpgSettingsPanel::buildDisplayCard(QVBoxLayout *layout)
{
    m_displayCard = new Section(QString(), QStringLiteral(":/icons/eye.svg"), this);
    m_displayCard->setObjectName(QStringLiteral("displayCard"));
    layout->addWidget(m_displayCard);
    QVBoxLayout *body = m_displayCard->cardLayout();
    QWidget *frame = m_displayCard->card();

    m_showOnCardsSwitch = new ToggleSwitch(frame);
    m_showOnCardsSwitch->setObjectName(QStringLiteral("showOnCardsSwitch"));
    m_showOnCardsSwitch->setChecked(m_saved.showOnCards);
    account::makeControlRow(body, frame, QString(), tr(kShowOnCards.description), m_showOnCardsSwitch, false, QString(),
                            &m_showOnCardsTexts.title, &m_showOnCardsTexts.description, &m_showOnCardsTexts.info);
    m_timeZoneCombo = makeCombo(frame);
    m_timeZoneCombo->setObjectName(QStringLiteral("timeZoneCombo"));
    account::makeControlRow(body, frame, QString(), tr(kTimeZone.description), m_timeZoneCombo, true, QString(),
                            &m_timeZoneTexts.title, &m_timeZoneTexts.description, &m_timeZoneTexts.info);

    m_deviceClockLabel = new Text(QString(), Text::BodySmall, Text::Muted, frame);
    m_deviceClockLabel->setObjectName(QStringLiteral("deviceClockLabel"));
    m_deviceClockLabel->setTextFormat(Qt::PlainText);
    m_deviceClockLabel->setContentsMargins(14, 0, 14, 10);
    body->addWidget(m_deviceClockLabel);

    m_displayFooter = account::addCardSaveFooter(body, frame);
    connect(m_displayFooter.restore, &QAbstractButton::clicked, this, [this] { restoreDisplay(); });
    connect(m_displayFooter.save, &QAbstractButton::clicked, this, [this] { saveDisplay(); });
    connect(m_showOnCardsSwitch, &ToggleSwitch::toggled, this, [this] {
        if (!m_loading)
            updateDisplaySaveState();
    });
    connect(m_timeZoneCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            updateDisplaySaveState();
    });
}

// Sets the translated texts again and keeps what the user has chosen, saved or not. The source and
// both combos need extra care, because their choice would be lost when their items are replaced.
void EpgSettingsPanel::retranslateUi()
{
    if (m_updatesCard)
        m_updatesCard->setTitle(tr("Updates"));
    if (m_guideCard)
        m_guideCard->setTitle(tr("Program guide"));
    if (m_displayCard)
        m_displayCard->setTitle(tr("Display"));
    if (m_lastUpdateLabel)
        m_lastUpdateLabel->setText(tr("Last update"));
    if (m_nextUpdateLabel)
        m_nextUpdateLabel->setText(tr("Next update"));
    if (m_cachedLabel)
        m_cachedLabel->setText(tr("Cached"));

    const account::RowTranslator translateRow(staticMetaObject.className(), tr("Show info"));
    translateRow(kManualRefresh, m_manualRefreshTexts.title, m_manualRefreshTexts.description,
                 m_manualRefreshTexts.info);
    translateRow(kEnable, m_enableTexts.title, m_enableTexts.description, m_enableTexts.info);
    translateRow(kSource, m_sourceTexts.title, m_sourceTexts.description, m_sourceTexts.info);
    if (m_sourceControl) {
        // The value is read before the segments are replaced and put back afterwards. On the first
        // run there is no valid value yet, so the control keeps whatever setSegments() leaves
        // selected.
        const QVariant source = m_sourceControl->value();
        m_sourceControl->setSegments({tr("Provider EPG"), tr("XMLTV URL")},
                                     {QString::fromLatin1(settings::keys::epg::kSourceInternal), kExternal});
        if (source.isValid())
            m_sourceControl->setValue(source);
    }
    if (m_urlRowTexts.description)
        m_urlRowTexts.description->setText(tr(kUrlDescription));
    // Must come after the segments are in place, because the row's title and helper text depend on
    // the selected source.
    updateUrlFieldTexts();
    translateRow(kRefresh, m_refreshTexts.title, m_refreshTexts.description, m_refreshTexts.info);
    translateRow(kShift, m_shiftTexts.title, m_shiftTexts.description, m_shiftTexts.info);
    translateRow(kShowOnCards, m_showOnCardsTexts.title, m_showOnCardsTexts.description, m_showOnCardsTexts.info);
    translateRow(kTimeZone, m_timeZoneTexts.title, m_timeZoneTexts.description, m_timeZoneTexts.info);

    retranslateFooter(m_epgFooter.save, m_epgFooter.restore, m_epgFooter.pendingLabel);
    retranslateFooter(m_displayFooter.save, m_displayFooter.restore, m_displayFooter.pendingLabel);

    // Refilling emits index changes; the same values are chosen again, so the
    // cards' pending states do not move.
    if (m_refreshCombo) {
        // Nothing chosen yet (the first fill): the baseline's interval.
        const int current =
            m_refreshCombo->currentIndex() >= 0 ? m_refreshCombo->currentData().toInt() : m_saved.refreshHours;
        // The current value is read before this line, since clear() sets the index to -1 and the
        // data is gone. In between, currentData().toInt() gives 0, so the save state may flicker
        // to pending until selectData() picks the old value again.
        m_refreshCombo->clear();
        for (const account::RefreshOption &option : account::epgRefreshOptions)
            m_refreshCombo->addSvgItem(QString::fromLatin1(option.icon), account::epgRefreshLabel(option.hours),
                                       option.hours);
        selectData(m_refreshCombo, current);
    }
    if (m_timeZoneCombo) {
        const int current =
            m_timeZoneCombo->currentIndex() >= 0 ? m_timeZoneCombo->currentData().toInt() : m_saved.tzOffsetMinutes;
        // Same order as for the refresh combo: read the value, clear, refill, select it again.
        m_timeZoneCombo->clear();
        for (const account::TimeZoneOption &option : account::timeZoneOptions)
            m_timeZoneCombo->addSvgItem(QStringLiteral(":/icons/clock.svg"),
                                        account::timeZoneLabel(option.offsetMinutes), option.offsetMinutes);
        selectData(m_timeZoneCombo, current);
    }
    updateShiftLabel();
    if (m_refreshButton)
        m_refreshButton->setText(refreshButtonText());
    // The status, cache and clock texts are put together at run time, so they are rebuilt here
    // instead of being set from a fixed literal.
    refreshStatusChip();
    refreshCacheInfo();
    tickDeviceClock();
}

void EpgSettingsPanel::retranslateFooter(QAbstractButton *save, QAbstractButton *restore, QLabel *pendingLabel)
{
    if (save)
        save->setText(tr("Save"));
    if (restore) {
        restore->setText(tr("Restore defaults"));
        restore->setToolTip(tr("Reset these fields to their defaults, then Save to apply"));
    }
    if (pendingLabel)
        pendingLabel->setText(tr("Pending changes · click Save to apply"));
}

// Words the URL row for the selected source: an editable custom address, or the provider's address
// for reading only. Whether the field really is read-only is set in syncUrlField(), which calls
// this at its end.
void EpgSettingsPanel::updateUrlFieldTexts()
{
    if (!m_sourceControl)
        return;
    const bool external = m_sourceControl->value().toString() == kExternal;
    if (m_urlRowTexts.title)
        m_urlRowTexts.title->setText(external ? tr("Custom XMLTV URL") : tr("Provider EPG URL"));
    if (m_urlField) {
        m_urlField->setPlaceholderText(tr("https://guide.example.com/epg.xml"));
        m_urlField->setHelperText(external ? tr("Supported formats: .xml, .xml.gz, .gz")
                                           : tr("Read-only, provided by your provider."));
    }
}

void EpgSettingsPanel::updateShiftLabel()
{
    // Only positive values need a sign added, as QString::number() writes the minus itself: 3
    // gives "+3 h", 0 gives "0 h" and -2 gives "-2 h".
    if (m_shiftValueLabel)
        m_shiftValueLabel->setText(QStringLiteral("%1%2 h").arg(m_shiftHours > 0 ? QStringLiteral("+") : QString(),
                                                                QString::number(m_shiftHours)));
}

// Greys out what depends on the enable switch. The switch itself and the footer are left out, so
// fetching can be turned on again and switching it off can be saved.
void EpgSettingsPanel::setGuideControlsEnabled(bool enabled)
{
    // The cast gives all four entries the type QWidget *, which the braced list needs to have its
    // type deduced.
    for (QWidget *widget : {m_sourceRow, m_urlRow, static_cast<QWidget *>(m_refreshCombo), m_shiftStepper}) {
        if (widget)
            widget->setEnabled(enabled);
    }
    // The switch governs these rows: their texts read as off too.
    for (Text *text : {m_sourceTexts.title, m_sourceTexts.description, m_urlRowTexts.title, m_urlRowTexts.description,
                       m_refreshTexts.title, m_refreshTexts.description, m_shiftTexts.title, m_shiftTexts.description})
        account::setTextEnabled(text, enabled);
}

// Points the panel at a playlist and fills both cards from its stored settings, dropping unsaved
// edits of the previous one. The baseline and m_customUrl are set before the steps that read them,
// and the save states are worked out once at the end.
void EpgSettingsPanel::loadPlaylist(const QString &publicId, bool apiSupport)
{
    m_publicId = publicId;
    m_apiSupport = apiSupport;
    // Without a playlist the whole panel is disabled and the controls keep their old contents. The
    // empty m_publicId also makes saveGuide() and saveDisplay() return early.
    if (m_publicId.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // The setters below emit change signals. While this flag is up, the handlers do not compare
    // half-filled controls with the new baseline.
    m_loading = true;
    settings::EpgSettings stored = settings::loadEpg(m_publicId);
    if (!m_apiSupport)
        stored.source = kExternal; // an M3U playlist has no provider guide
    // Taken after the source is forced, so the control and the baseline agree for a playlist
    // without API support, and the card does not open with a pending change.
    m_saved = stored;
    m_sourceRow->setVisible(m_apiSupport);
    m_enableSwitch->setChecked(stored.enabled);
    m_showOnCardsSwitch->setChecked(stored.showOnCards);
    m_sourceControl->setValue(stored.source);
    m_customUrl = stored.url;
    // Setting the source may already have run this through valueChanged, with m_customUrl still
    // from the previous playlist. This call shows the new address, and it is also needed when the
    // source did not change and no signal came.
    syncUrlField();
    selectData(m_refreshCombo, stored.refreshHours);
    selectData(m_timeZoneCombo, stored.tzOffsetMinutes);
    // m_saved keeps the unclamped number. A stored shift of 30 would therefore show as 23 and
    // count as a pending change.
    m_shiftHours = qBound(-kMaxShift, stored.shiftHours, kMaxShift);
    updateShiftLabel();
    // Called directly because toggled is not emitted when the new playlist has the same enabled
    // state as the last one.
    setGuideControlsEnabled(stored.enabled);
    setFetchState(m_fetching, m_statusNote);
    refreshStatusChip();
    m_loading = false;
    // The flag is down and the controls are filled, so each card is now compared with its baseline
    // in one go.
    updateEpgSaveState();
    updateDisplaySaveState();
    refreshCacheInfo();
    setFetchState(m_fetching, m_statusNote);
    refreshStatusChip();
}

// Makes the URL field match the selected source. It reads m_customUrl but does not write it, so
// the typed address survives while the provider's is shown.
void EpgSettingsPanel::syncUrlField()
{
    if (!m_sourceControl || !m_urlField)
        return;
    if (m_sourceControl->value().toString() == kExternal) {
        m_urlField->setReadOnly(false);
        // The text is replaced only when it differs, since setting it again on a line edit would
        // move the cursor and clear the undo history.
        if (m_urlField->text() != m_customUrl)
            m_urlField->setText(m_customUrl);
    } else {
        m_urlField->setReadOnly(true);
        // The provider's address carries the account's user name and password; the
        // field is read-only and selectable, so it shows them masked as the log does.
        const QString provider = m_epgManager ? m_epgManager->internalSourceUrl() : QString();
        // The field is emptied when there is no guide manager or it knows no address. Nothing
        // shown here reaches the settings, because saveGuide() takes the address from m_customUrl
        // and not from the field.
        m_urlField->setText(provider.isEmpty() ? QString() : logger::redactUrl(QUrl(provider)));
    }
    updateUrlFieldTexts();
}

// Compares the five guide fields with m_saved. Because values are compared instead of edits being
// recorded, moving the shift from 0 to 1 and back to 0 clears the pending state again.
void EpgSettingsPanel::updateEpgSaveState()
{
    bool pending = false;
    if (m_enableSwitch && m_sourceControl && m_urlField && m_refreshCombo) {
        pending = m_enableSwitch->isChecked() != m_saved.enabled
                  || m_sourceControl->value().toString() != m_saved.source || m_customUrl != m_saved.url
                  || m_refreshCombo->currentData().toInt() != m_saved.refreshHours
                  || m_shiftHours != m_saved.shiftHours;
    }
    // The footer is used without a null check, so this may run only after buildEpgCard() has
    // created it.
    m_epgFooter.save->setEnabled(pending);
    m_epgFooter.pending->setVisible(pending);
}

// Does the same for the display card's two fields, so an edit in one card does not enable Save in
// the other.
void EpgSettingsPanel::updateDisplaySaveState()
{
    bool pending = false;
    if (m_showOnCardsSwitch && m_timeZoneCombo) {
        pending = m_showOnCardsSwitch->isChecked() != m_saved.showOnCards
                  || m_timeZoneCombo->currentData().toInt() != m_saved.tzOffsetMinutes;
    }
    m_displayFooter.save->setEnabled(pending);
    m_displayFooter.pending->setVisible(pending);
}

// Stores the guide card's fields and, once that has worked, makes them the new baseline, announces
// the change and refreshes the status. It does nothing while no playlist is loaded.
void EpgSettingsPanel::saveGuide()
{
    if (m_publicId.isEmpty())
        return;
    // Starts from what is stored now and overwrites just this card's fields. Unsaved edits in the
    // display card are not written along, and the stored display values are kept.
    settings::EpgSettings cfg = settings::loadEpg(m_publicId);
    cfg.enabled = m_enableSwitch && m_enableSwitch->isChecked();
    // Without API support the source is external whatever the hidden control holds.
    cfg.source = m_apiSupport ? m_sourceControl->value().toString() : kExternal;
    cfg.url = m_customUrl.trimmed();
    cfg.refreshHours = m_refreshCombo->currentData().toInt();
    cfg.shiftHours = m_shiftHours;
    // On failure the method leaves before m_saved changes, so the card stays pending, the edits
    // remain and Save can be pressed again. configChanged() is not emitted either.
    if (!settings::saveEpg(m_publicId, cfg)) {
        Toast::showMessage(this, tr("Could not save: the settings file cannot be written."), Toast::Error,
                           kEpgSaveToastMs);
        return;
    }
    // The address is left out of this line, as guide addresses can carry a user name and password.
    qCInfo(logger::lcEpg).noquote() << QStringLiteral(
                                           "program guide saved publicId=%1 enabled=%2 source=%3 refresh=%4 shift=%5")
                                           .arg(m_publicId, boolText(cfg.enabled), cfg.source,
                                                QString::number(cfg.refreshHours), QString::number(cfg.shiftHours));
    // Only the guide fields are copied, so the display card's baseline stays as it was.
    m_saved.enabled = cfg.enabled;
    m_saved.source = cfg.source;
    m_saved.url = cfg.url;
    m_saved.refreshHours = cfg.refreshHours;
    m_saved.shiftHours = cfg.shiftHours;
    if (!m_loading)
        updateEpgSaveState();
    // Emitted after the settings are stored and m_saved is updated, so a receiver that reads
    // either one finds the new values.
    emit configChanged();
    refreshCacheInfo();
    setFetchState(m_fetching, m_statusNote);
    refreshStatusChip();
}

// Puts the default values into the controls without storing them; the user still has to press
// Save.
void EpgSettingsPanel::restoreGuide()
{
    // A default-constructed EpgSettings supplies the defaults. Without API support its source is
    // replaced below, as in loadPlaylist(), since there is no provider guide to go back to.
    settings::EpgSettings d;
    if (!m_apiSupport)
        d.source = kExternal;
    m_enableSwitch->setChecked(d.enabled);
    m_sourceControl->setValue(d.source);
    m_customUrl = d.url;
    // Unlike selectData(), this leaves the combo alone when the default interval is not among the
    // options.
    const int index = m_refreshCombo->findData(d.refreshHours);
    if (index >= 0)
        m_refreshCombo->setCurrentIndex(index);
    m_shiftHours = qBound(-kMaxShift, d.shiftHours, kMaxShift);
    updateShiftLabel();
    syncUrlField();
    setGuideControlsEnabled(d.enabled);
    setFetchState(m_fetching, m_statusNote);
    refreshStatusChip();
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("program guide reset pending save");
    // m_loading is not raised here, so the setters above may already have compared half-reset
    // fields. The address and the shift emit no signal of their own, so this last call is what
    // settles the result.
    if (!m_loading)
        updateEpgSaveState();
}

// Works like saveGuide() for the two display fields: reload, overwrite them, store, then move the
// baseline. A failed write again leaves the card pending.
void EpgSettingsPanel::saveDisplay()
{
    if (m_publicId.isEmpty())
        return;
    settings::EpgSettings cfg = settings::loadEpg(m_publicId);
    cfg.showOnCards = m_showOnCardsSwitch && m_showOnCardsSwitch->isChecked();
    cfg.tzOffsetMinutes = m_timeZoneCombo ? m_timeZoneCombo->currentData().toInt() : settings::kEpgOffsetUnset;
    if (!settings::saveEpg(m_publicId, cfg)) {
        Toast::showMessage(this, tr("Could not save: the settings file cannot be written."), Toast::Error,
                           kEpgSaveToastMs);
        return;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("display settings saved publicId=%1 cards=%2 tz=%3")
                                           .arg(m_publicId, boolText(cfg.showOnCards),
                                                QString::number(cfg.tzOffsetMinutes));
    // The guide card's part of m_saved is not touched, so its unsaved edits still count as
    // pending.
    m_saved.showOnCards = cfg.showOnCards;
    m_saved.tzOffsetMinutes = cfg.tzOffsetMinutes;
    if (!m_loading)
        updateDisplaySaveState();
    emit configChanged();
}

// The defaults are written out here, while restoreGuide() takes them from EpgSettings. If the
// default of either display field changes there, this method has to be changed as well.
void EpgSettingsPanel::restoreDisplay()
{
    m_showOnCardsSwitch->setChecked(true);
    const int index = m_timeZoneCombo->findData(settings::kEpgOffsetUnset);
    if (index >= 0)
        m_timeZoneCombo->setCurrentIndex(index);
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("display settings reset pending save");
    if (!m_loading)
        updateDisplaySaveState();
}

// Receives the events of the combos made by makeCombo(). Returning true stops an event before the
// combo sees it; the rest pass on as usual.
bool EpgSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (account::swallowUnfocusedComboWheel(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

// Ticks once right away, as the timer's first timeout comes a second later and the label would
// show an old time until then.
void EpgSettingsPanel::showEvent(QShowEvent *event)
{
    m_clockTimer->start();
    tickDeviceClock();
    QWidget::showEvent(event);
}

// No clock ticks are needed while the panel is hidden; showEvent() catches up on the next show.
void EpgSettingsPanel::hideEvent(QHideEvent *event)
{
    m_clockTimer->stop();
    QWidget::hideEvent(event);
}

} // namespace xui
