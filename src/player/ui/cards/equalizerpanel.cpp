/*
 * Builds a header of switch and preset stepper above a row of sliders, and passes the user's
 * actions on as signals. Arrow clicks and the preset setters meet in selectPreset(), where a flag
 * decides whether presetSelected is emitted. The slider row is made by setBandFrequencies(), which
 * throws away the old columns and starts the new ones at 0 dB, so applyState() has to follow a
 * rebuild. Preset names likewise have to come before the index.
 */
#include "player/ui/cards/equalizerpanel.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "player/ui/cards/cardparts.h"
#include "player/ui/cards/eqbandslider.h"
#include "player/ui/cards/overlaycard.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/toggleswitch.h"

namespace player {

namespace {

constexpr float kRangeDb = 20.0f;
constexpr int kSliderMinimumHeight = 80;
constexpr int kPresetLabelWidth = 130;
constexpr int kButtonRadius = 8;
constexpr int kButtonPaddingV = 2;
constexpr int kButtonPaddingH = 8;

// 60 → "60", 1000 → "1k", 1500 → "1k": kilohertz with the remainder dropped.
QString frequencyCaption(int hz)
{
    if (hz < 1000)
        return QString::number(hz);
    return QString::number(hz / 1000) + u'k';
}

} // namespace

EqualizerPanel::EqualizerPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EqualizerPanel"));
    setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);

    m_enabledSwitch = new xui::ToggleSwitch(this);
    m_enabledSwitch->setObjectName(QStringLiteral("EqualizerEnabled"));
    header->addWidget(m_enabledSwitch, 0, Qt::AlignVCenter);

    m_enabledLabel = new QLabel(this);
    m_enabledLabel->setFont(typography::caption());
    theme::bindStyleSheet(m_enabledLabel, [] { return OverlayCard::secondaryLabelStyleSheet(); });
    header->addWidget(m_enabledLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);

    const auto makeArrow = [this](QChar glyph) {
        auto *button = new QPushButton(QString(glyph), this);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(typography::label());
        return button;
    };
    m_prevButton = makeArrow(QChar(0x2039));
    m_prevButton->setObjectName(QStringLiteral("EqualizerPreviousPreset"));
    m_nextButton = makeArrow(QChar(0x203A));
    m_nextButton->setObjectName(QStringLiteral("EqualizerNextPreset"));

    m_presetLabel = new QLabel(QStringLiteral("-"), this);
    m_presetLabel->setAlignment(Qt::AlignCenter);
    m_presetLabel->setFont(typography::captionStrong());
    // The fixed width keeps the arrows in place as names of different lengths come and go.
    m_presetLabel->setFixedWidth(kPresetLabelWidth);
    theme::bindStyleSheet(m_presetLabel, [] { return cardparts::labelStyleSheet(theme::current()->overlayText); });

    header->addWidget(m_prevButton, 0, Qt::AlignVCenter);
    header->addWidget(m_presetLabel, 0, Qt::AlignVCenter);
    header->addWidget(m_nextButton, 0, Qt::AlignVCenter);
    layout->addLayout(header);

    m_bandsLayout = new QHBoxLayout;
    m_bandsLayout->setContentsMargins(0, 0, 0, 0);
    m_bandsLayout->setSpacing(2);
    layout->addLayout(m_bandsLayout, 1);

    applyButtonStyle();
    theme::onAppearanceChanged(this, [this] { applyButtonStyle(); });

    connect(m_enabledSwitch, &xui::ToggleSwitch::toggled, this, &EqualizerPanel::enabledToggled);
    // Wraps from first to last; adding n keeps the dividend from going negative: with 5 presets
    // index 0 gives (5 + 0 - 1) % 5 = 4. The Custom state of -1 counts as 0 and also goes to 4.
    connect(m_prevButton, &QPushButton::clicked, this, [this] {
        const int n = int(m_presetNames.size());
        if (n > 0)
            selectPreset((n + std::max(m_presetIndex, 0) - 1) % n, true);
    });
    // From Custom the first step lands on preset 0; from the last of 5, (4 + 1) % 5 returns to 0.
    connect(m_nextButton, &QPushButton::clicked, this, [this] {
        const int n = int(m_presetNames.size());
        if (n > 0)
            selectPreset((m_presetIndex < 0 ? 0 : m_presetIndex + 1) % n, true);
    });

    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

void EqualizerPanel::setPresetNames(const QStringList &names)
{
    m_presetNames = names;
    // Done before selectPreset() so that an outdated index falls back to the first name: index 6
    // with 4 new names becomes 0, where the clamp alone would give 3.
    if (m_presetIndex >= m_presetNames.size())
        m_presetIndex = 0;
    selectPreset(m_presetIndex, false);
}

void EqualizerPanel::setPresetIndex(int index)
{
    if (index >= 0) {
        selectPreset(index, false);
        return;
    }
    // Kept as given, without the clamp, since retranslateUi() and the arrows recognise Custom by
    // the negative number.
    m_presetIndex = index;
    m_presetLabel->setText(tr("Custom"));
}

void EqualizerPanel::selectPreset(int index, bool notify)
{
    const int n = int(m_presetNames.size());
    // With no names the index stays as it was, so one passed in before the names is not kept.
    if (n <= 0) {
        m_presetLabel->setText(QStringLiteral("-"));
        return;
    }
    m_presetIndex = std::clamp(index, 0, n - 1);
    m_presetLabel->setText(m_presetNames.at(m_presetIndex));
    // The index is stored first, so a receiver of the signal already reads the new presetIndex().
    if (notify)
        emit presetSelected(m_presetIndex);
}

void EqualizerPanel::setBandFrequencies(const QList<int> &frequenciesHz)
{
    if (frequenciesHz.isEmpty())
        return;
    // The slider pointer tells whether columns exist yet; an unchanged list keeps them and their
    // values.
    if (m_preampSlider && frequenciesHz == m_bandFrequencies)
        return;
    m_bandFrequencies = frequenciesHz;
    clearBands();

    m_preampSlider = addColumn(preampCaption(), &m_preampCaption);
    m_preampSlider->setObjectName(QStringLiteral("EqualizerPreamp"));
    connect(m_preampSlider, &EqBandSlider::valueChanged, this, &EqualizerPanel::preampChanged);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFixedWidth(1);
    theme::bindStyleSheet(separator, [] {
        return QStringLiteral("background: %1; border: none;").arg(QLatin1String(theme::current()->overlayBorder));
    });
    m_bandsLayout->addWidget(separator);

    for (int band = 0; band < m_bandFrequencies.size(); ++band) {
        EqBandSlider *slider = addColumn(frequencyCaption(m_bandFrequencies.at(band)));
        // The captured band is also the slider's place in m_bandSliders, by which applyState()
        // matches values to sliders.
        connect(slider, &EqBandSlider::valueChanged, this, [this, band](float v) { emit bandChanged(band, v); });
        m_bandSliders.append(slider);
    }
}

QString EqualizerPanel::preampCaption() const
{
    return tr("Pre", "equalizer column of the preamplifier gain; as short as possible");
}

// Slider and caption are children of the panel, while the column layout only arranges them;
// clearBands() therefore has to delete them itself.
EqBandSlider *EqualizerPanel::addColumn(const QString &caption, QLabel **captionOut)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto *slider = new EqBandSlider(this);
    slider->setRange(-kRangeDb, kRangeDb);
    slider->setMinimumHeight(kSliderMinimumHeight);
    column->addWidget(slider, 1, Qt::AlignHCenter);

    auto *label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(typography::tiny());
    theme::bindStyleSheet(label, [] { return cardparts::labelStyleSheet(theme::current()->overlayTextTertiary); });
    column->addWidget(label, 0, Qt::AlignHCenter);
    if (captionOut)
        *captionOut = label;

    m_bandsLayout->addLayout(column);
    return slider;
}

// Empties the row from the front until takeAt() returns null. Taking an item hands over its
// ownership, but deleting it leaves its widget alive, so widgets are deleted separately: slider
// and caption in each column, and the separator directly in the row. Pointers got earlier from
// bandSliders() are dangling afterwards.
void EqualizerPanel::clearBands()
{
    m_preampCaption = nullptr;
    while (QLayoutItem *item = m_bandsLayout->takeAt(0)) {
        if (QLayout *inner = item->layout()) {
            while (QLayoutItem *child = inner->takeAt(0)) {
                delete child->widget();
                delete child;
            }
            // The item of a nested layout is the layout itself.
            delete inner;
            continue;
        }
        delete item->widget();
        delete item;
    }
    m_bandSliders.clear();
    m_preampSlider = nullptr;
}

void EqualizerPanel::applyState(bool enabled, const QList<float> &bandsDb, float preampDb)
{
    m_enabledSwitch->setChecked(enabled);
    if (m_preampSlider)
        m_preampSlider->setValue(preampDb);
    // With 10 sliders and 8 values, the last two go to 0 instead of keeping older gains.
    for (int band = 0; band < m_bandSliders.size(); ++band)
        m_bandSliders.at(band)->setValue(band < bandsDb.size() ? bandsDb.at(band) : 0.0f);
}

void EqualizerPanel::setEnabledState(bool enabled)
{
    m_enabledSwitch->setChecked(enabled);
}

void EqualizerPanel::applyButtonStyle()
{
    const theme::Theme *t = theme::current();
    const QString accent = theme::parseColor(t->accent(theme::currentScheme()).base).name();
    // The first arg() call fills %1 and %2 together, and each later one fills the lowest number
    // left, so the calls must stay in the order radius, vertical padding, horizontal padding,
    // hover colour.
    const QString sheet = QStringLiteral("QPushButton {  background: transparent; border: none; border-radius: %3px;"
                                         "  color: %1; padding: %4px %5px;}"
                                         "QPushButton:hover { background: %6; color: %2; }")
                              .arg(QLatin1String(t->overlayTextSecondary), accent)
                              .arg(kButtonRadius)
                              .arg(kButtonPaddingV)
                              .arg(kButtonPaddingH)
                              .arg(QLatin1String(t->overlayHover));
    m_prevButton->setStyleSheet(sheet);
    m_nextButton->setStyleSheet(sheet);
}

// Runs in the constructor too, before any bands exist, hence the check of the caption. Preset
// names come from the caller and stay as they are.
void EqualizerPanel::retranslateUi()
{
    m_enabledLabel->setText(tr("Enabled"));
    if (m_presetIndex < 0)
        m_presetLabel->setText(tr("Custom"));
    if (m_preampCaption)
        m_preampCaption->setText(preampCaption());
}

} // namespace player
