/*
 * Builds the sleep timer popup and places it above its anchor. Presets and step buttons go through
 * setMinutes(), which keeps the number in range, and updateValue(), which shows it; the timer
 * itself is touched only by "Apply" and "Turn off". The constructor reads the running timer while
 * it builds and starts the stepper from the time left, so the popup does not follow the countdown
 * afterwards. Both actions change the timer, show a toast in the parent window and then close the
 * popup.
 */
#include "player/ui/pagecontrols/sleeptimermenu.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "player/engine/sleeptimer.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/toast.h"

namespace xui {

namespace {

constexpr int kContentWidth = 248;
constexpr int kAnchorGap = 4;
constexpr int kToastMs = 3000;
// Minutes. Each value lies within the stepper's range and on one of its steps, so a preset is
// taken over unchanged.
constexpr int kPresets[] = {30, 45, 60, 120, 180};

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

QString accentBase()
{
    return latin(theme::current()->accent(theme::currentScheme()).base);
}

// A translucent row holder with 4 px side margins.
QHBoxLayout *rowLayout(QWidget *row, int spacing)
{
    row->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The colour comes as a function, not as a value, so the style sheet builder reads the current
// theme each time it runs.
QLabel *captionLabel(const QString &text, const char *(*colour)(), QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(typography::caption());
    theme::bindStyleSheet(label, [colour] {
        return QStringLiteral("QLabel { color: %1; background: transparent; padding: 0 %2px; }")
            .arg(latin(colour()))
            .arg(8);
    });
    return label;
}

// The disabled colour is needed because updateValue() disables a button when the value reaches its
// limit. The button takes no keyboard focus.
QPushButton *stepButton(const QString &sign, QWidget *parent)
{
    auto *button = new QPushButton(sign, parent);
    button->setFixedSize(28, 28);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(typography::subtitle());
    theme::bindStyleSheet(button, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                              "QPushButton:hover { color: %2; }"
                              "QPushButton:disabled { color: %3; }")
            .arg(latin(t->textPrimary))
            .arg(accentBase())
            .arg(latin(t->textDisabled));
    });
    return button;
}

} // namespace

// The rows are added from top to bottom, so the order of the blocks is the order on screen.
// updateValue() has to come last because it needs the label and buttons made by buildStepper().
SleepTimerMenu::SleepTimerMenu(QWidget *parent, player::SleepTimer *timer)
    : PopupMenuBase(QStringLiteral("SleepTimerMenu"), kContentWidth, parent)
    , m_timer(timer ? timer : player::SleepTimer::instance())
{
    QVBoxLayout *layout = contentLayout();

    auto *title = new QLabel(tr("Sleep timer"), this);
    title->setFont(typography::bodyStrong());
    theme::bindStyleSheet(title, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; padding: %2px %3px; }")
            .arg(latin(theme::current()->textPrimary))
            .arg(4)
            .arg(8);
    });
    layout->addWidget(title);

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("SleepTimerStatus"));
    m_statusLabel->setFont(typography::caption());
    theme::bindStyleSheet(m_statusLabel, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; padding: 0 %2px; }")
            .arg(accentBase())
            .arg(8);
    });
    // One reading decides the status line, the "Turn off" button and the stepper's first value, so
    // the three agree with each other.
    const bool armed = m_timer->isActive();
    if (armed)
        m_statusLabel->setText(tr("Stops in %1").arg(player::SleepTimer::formatRemaining(m_timer->remainingSeconds())));
    m_statusLabel->setVisible(armed);
    layout->addWidget(m_statusLabel);

    addSpacing();
    layout->addWidget(buildPresetRow());
    addSpacing();
    layout->addWidget(buildStepper());
    addSpacing();

    auto *hint = captionLabel(
        tr("Playback stops when the timer ends."), [] { return theme::current()->textMuted; }, this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    addSpacing();
    addDivider();
    addSpacing();

    auto *footer = new QWidget(this);
    QHBoxLayout *footerLayout = rowLayout(footer, 8);
    m_turnOffButton = new Button(tr("Turn off"), Button::Ghost, Button::Small, footer);
    m_turnOffButton->setObjectName(QStringLiteral("SleepTimerTurnOff"));
    // With no timer running there is nothing to turn off; the stretch in the footer still keeps
    // "Apply" on the right.
    m_turnOffButton->setVisible(armed);
    m_applyButton = new Button(tr("Apply"), Button::Primary, Button::Small, footer);
    m_applyButton->setObjectName(QStringLiteral("SleepTimerApply"));
    footerLayout->addWidget(m_turnOffButton);
    footerLayout->addStretch();
    footerLayout->addWidget(m_applyButton);
    layout->addWidget(footer);

    connect(m_applyButton, &QPushButton::clicked, this, [this] {
        // The number takes effect only here. The toast is given to the parent window, not to the
        // popup, because the popup closes right after it; without a parent the timer is armed with
        // no toast.
        m_timer->arm(m_minutes);
        if (QWidget *window = parentWidget())
            Toast::showMessage(window,
                               tr("Playback will stop in %1.").arg(player::SleepTimer::formatRemaining(m_minutes * 60)),
                               Toast::Info, kToastMs);
        close();
    });
    connect(m_turnOffButton, &QPushButton::clicked, this, [this] {
        m_timer->cancel();
        if (QWidget *window = parentWidget())
            Toast::showMessage(window, tr("Sleep timer turned off."), Toast::Info, kToastMs);
        close();
    });

    // With no timer running, m_minutes keeps its initial 60. Otherwise both divisions round up:
    // 1830 seconds left give 31 minutes, then 7 steps, and the stepper opens at 35.
    if (armed) {
        // The time left, rounded up to a whole step of the stepper.
        const int minutesLeft = (m_timer->remainingSeconds() + 59) / 60;
        const int steps = (minutesLeft + kStepMinutes - 1) / kStepMinutes;
        // Brings a timer outside the stepper's range back into it: 500 minutes left show as 480.
        m_minutes = qBound(kMinMinutes, steps * kStepMinutes, kMaxMinutes);
    }
    updateValue();
}

QWidget *SleepTimerMenu::buildPresetRow()
{
    auto *row = new QWidget(this);
    QHBoxLayout *layout = rowLayout(row, 4);
    for (const int preset : kPresets) {
        auto *button = new QPushButton(player::SleepTimer::formatRemaining(preset * 60), row);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(typography::bodySmallStrong());
        button->setFixedHeight(28);
        theme::bindStyleSheet(button, [] {
            const theme::Theme *t = theme::current();
            return QStringLiteral("QPushButton {"
                                  "  background: %1; border: 1px solid %2;"
                                  "  border-radius: %3px; padding: 0 %4px; color: %5;"
                                  "}"
                                  "QPushButton:hover { border-color: %6; color: %6; }")
                .arg(latin(t->chromeBg))
                .arg(latin(t->border))
                .arg(4)
                .arg(6)
                .arg(latin(t->textTertiary))
                .arg(accentBase());
        });
        // Only moves the stepper: nothing is armed before "Apply".
        connect(button, &QPushButton::clicked, this, [this, preset] { setMinutes(preset); });
        // Equal stretch gives the presets equal shares of the row whatever the length of their
        // texts.
        layout->addWidget(button, 1);
        m_presetButtons.append(button);
    }
    return row;
}

QWidget *SleepTimerMenu::buildStepper()
{
    auto *wrapper = new QWidget(this);
    QHBoxLayout *wrapperLayout = rowLayout(wrapper, 0);

    auto *box = new QWidget(wrapper);
    // The style sheet below selects by this name, so the border and background apply to the box
    // and are not repeated on the label and buttons inside it.
    box->setObjectName(QStringLiteral("SleepTimerStepper"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setFixedHeight(32);
    theme::bindStyleSheet(box, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QWidget#SleepTimerStepper {"
                              "  background: %1; border: 1px solid %2; border-radius: %3px;"
                              "}")
            .arg(latin(t->insetBg))
            .arg(latin(t->border))
            .arg(8);
    });
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(4, 0, 4, 0);
    boxLayout->setSpacing(0);

    m_minusButton = stepButton(QStringLiteral("-"), box);
    m_minusButton->setObjectName(QStringLiteral("SleepTimerMinus"));
    m_valueLabel = new QLabel(box);
    m_valueLabel->setObjectName(QStringLiteral("SleepTimerValue"));
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_valueLabel->setFont(typography::bodyStrong());
    theme::bindStyleSheet(m_valueLabel, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }")
            .arg(latin(theme::current()->textPrimary));
    });
    m_plusButton = stepButton(QStringLiteral("+"), box);
    m_plusButton->setObjectName(QStringLiteral("SleepTimerPlus"));
    boxLayout->addWidget(m_minusButton, 0);
    // Only the value stretches, which keeps the two buttons at the ends of the box.
    boxLayout->addWidget(m_valueLabel, 1);
    boxLayout->addWidget(m_plusButton, 0);

    // Both handlers may ask for a value beyond the limits; setMinutes() brings it back.
    connect(m_minusButton, &QPushButton::clicked, this, [this] { setMinutes(m_minutes - kStepMinutes); });
    connect(m_plusButton, &QPushButton::clicked, this, [this] { setMinutes(m_minutes + kStepMinutes); });

    wrapperLayout->addWidget(box);
    return wrapper;
}

void SleepTimerMenu::setMinutes(int minutes)
{
    // The one way in for clicks. The value is clamped, not refused: 3 becomes 5 and 485 becomes
    // 480.
    m_minutes = qBound(kMinMinutes, minutes, kMaxMinutes);
    updateValue();
}

void SleepTimerMenu::updateValue()
{
    m_valueLabel->setText(player::SleepTimer::formatRemaining(m_minutes * 60));
    // At 5 minutes only plus works, at 480 only minus.
    m_minusButton->setEnabled(m_minutes > kMinMinutes);
    m_plusButton->setEnabled(m_minutes < kMaxMinutes);
}

SleepTimerMenu *SleepTimerMenu::popupAbove(QWidget *anchor)
{
    if (!anchor)
        return nullptr;
    // The anchor's top-level window becomes the parent, so the toasts appear there and not inside
    // the anchor.
    auto *menu = new SleepTimerMenu(anchor->window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The size is needed for the position below, so the layout has to settle before the popup is
    // shown.
    menu->adjustSize();
    const int w = menu->width();
    const int h = menu->height();

    // Starts from the middle of the anchor's top edge in screen coordinates. If that point is
    // (520, 900) and the menu is 260 by 300, the menu goes to x = 520 - 130 = 390 and y = 900 -
    // 300 - 4 = 596.
    const QPoint top = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    int x = top.x() - w / 2;
    int y = top.y() - h - kAnchorGap;
    // The left and top limits are applied last, so a menu larger than the screen area keeps its
    // upper left corner visible.
    if (QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // No flip below the anchor: near the top the menu is pushed down onto it.
        x = qMax(area.left(), qMin(x, area.right() - w));
        y = qMax(area.top(), y);
    }
    // Moved before it is shown, so it does not appear elsewhere first.
    menu->move(x, y);
    menu->show();
    menu->raise();
    return menu;
}

} // namespace xui
