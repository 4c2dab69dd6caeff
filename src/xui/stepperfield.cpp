/*
 * Holds an integer within a range and changes it in fixed steps with a minus and a plus button
 * around a label. Clicks go through stepBy(), code through setValue() and setRange(); all three
 * bound the value with clamped() and then refresh the label and the buttons. Of these, only
 * stepBy() emits valueChanged(). applyStyles() binds the colours, and a change of variant runs it
 * again.
 */
#include "xui/stepperfield.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr int kStepperFieldHeight = 32;
constexpr int kMinimumWidth = 140;
constexpr int kButtonSide = 28;
constexpr int kSideMargin = 4;

QPushButton *makeStepButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setCursor(Qt::PointingHandCursor);
    // Clicking a button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(typography::subtitle());
    return button;
}

QString stepperFieldAccentBase()
{
    return QLatin1String(theme::current()->accent(theme::currentScheme()).base);
}

} // namespace

StepperField::StepperField(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StepperField"));
    // A QWidget subclass needs this to paint the background and border of its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kStepperFieldHeight);
    setMinimumWidth(kMinimumWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    layout->setSpacing(0);

    m_minusButton = makeStepButton(QStringLiteral("-"), this);
    layout->addWidget(m_minusButton, 0);
    m_valueLabel = new QLabel(this);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    // What a formatter returns is shown literally, not read as markup.
    m_valueLabel->setTextFormat(Qt::PlainText);
    m_valueLabel->setFont(typography::bodyStrong());
    layout->addWidget(m_valueLabel, 1);
    m_plusButton = makeStepButton(QStringLiteral("+"), this);
    layout->addWidget(m_plusButton, 0);

    // Needs the label and both buttons, which it styles, to exist already.
    applyStyles();
    connect(m_minusButton, &QPushButton::clicked, this, [this] { stepBy(-1); });
    connect(m_plusButton, &QPushButton::clicked, this, [this] { stepBy(1); });
    updateLabel();
    updateButtons();
}

void StepperField::setVariant(int variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    applyStyles();
}

void StepperField::setStep(int step)
{
    // A step of 0 would stall the buttons and a negative one would swap their directions.
    m_step = step <= 0 ? 1 : step;
}

void StepperField::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // The current value is pulled into the new range without a valueChanged().
    m_value = clamped(m_value);
    updateLabel();
    updateButtons();
}

void StepperField::setValue(int value)
{
    m_value = clamped(value);
    updateLabel();
    updateButtons();
}

void StepperField::stepBy(int steps)
{
    // In 64 bits, so that a range near the int limits cannot overflow the sum.
    const int target = clamped(qint64(m_value) + qint64(steps) * m_step);
    // A step past a limit lands on it: 95 plus 10 with a maximum of 100 gives 100 and is
    // announced. A further step up changes nothing and emits nothing.
    if (target == m_value)
        return;
    m_value = target;
    updateLabel();
    updateButtons();
    emit valueChanged(m_value);
}

void StepperField::setFormatter(std::function<QString(int)> formatter)
{
    // An empty function brings back the plain number.
    m_formatter = std::move(formatter);
    updateLabel();
}

void StepperField::applyStyles()
{
    // Qt drops a new style sheet on a widget with children that was never
    // polished, so one built hidden would keep its first colours through a
    // theme switch; polished, it takes every new sheet.
    ensurePolished();
    const bool overlay = m_variant == Overlay;
    // The variant is captured by value, so a bound function keeps the look it was made with and
    // setVariant() has to bind new ones. The theme is read inside, when the function runs.
    theme::bindStyleSheet(this, [overlay] {
        const theme::Theme *t = theme::current();
        if (overlay)
            return QStringLiteral("QWidget#StepperField { background: transparent; border: 1px solid %1;"
                                  " border-radius: 8px; }")
                .arg(QLatin1String(t->overlayBorder));
        return QStringLiteral("QWidget#StepperField { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(QLatin1String(t->cardBg), QLatin1String(t->border));
    });
    const auto buttonStyle = [overlay] {
        const theme::Theme *t = theme::current();
        const char *text = overlay ? t->overlayText : t->textPrimary;
        const char *disabled = overlay ? t->overlayTextMuted : t->textDisabled;
        return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                              " QPushButton:hover { color: %2; }"
                              " QPushButton:disabled { color: %3; }")
            .arg(QLatin1String(text), stepperFieldAccentBase(), QLatin1String(disabled));
    };
    theme::bindStyleSheet(m_minusButton, buttonStyle);
    theme::bindStyleSheet(m_plusButton, buttonStyle);
    theme::bindStyleSheet(m_valueLabel, [overlay] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QLabel { color: %1; background: transparent; }")
            .arg(QLatin1String(overlay ? t->overlayText : t->textPrimary));
    });
}

void StepperField::updateLabel()
{
    if (!m_valueLabel)
        return;
    m_valueLabel->setText(m_formatter ? m_formatter(m_value) : QString::number(m_value));
    // The label's width may have changed.
    updateGeometry();
}

void StepperField::updateButtons()
{
    // At a limit the button towards it is disabled. With a reversed range such as 5 to 3 the value
    // is 5 and both buttons are disabled.
    m_minusButton->setEnabled(m_minimum < m_value);
    m_plusButton->setEnabled(m_value < m_maximum);
}

int StepperField::clamped(qint64 value) const
{
    // The maximum first, then the minimum: the minimum wins over a smaller maximum.
    return int(std::max<qint64>(std::min<qint64>(value, m_maximum), m_minimum));
}

} // namespace xui
