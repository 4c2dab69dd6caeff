/*
 * Styles a push button by variant and size and gives it a loading state with a spinner.
 * applyStyle() turns the size into dimensions and a font, and binds a style sheet built from the
 * variant, corner radius and padding. setLoading() disables the button while the spinner runs and
 * later puts back the enabled state it found. The event handlers check the same loading flag, so a
 * press is refused even if the button gets enabled in the meantime.
 */
#include "xui/button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/spinner.h"

namespace xui {

namespace {

constexpr int kButtonRadius = 8;
constexpr double kSpinnerLineWidth = 2;

struct Metrics {
    int minHeight;
    int minWidth;
    int padding;
    int spinner;
};

// Fields in order: minimum height, minimum width, side padding, spinner size. Medium and unknown
// sizes share the default.
Metrics metricsFor(int size)
{
    switch (size) {
    case Button::Small: return {32, 72, 14, 14};
    case Button::Large: return {44, 120, 22, 18};
    default: return {36, 96, 18, 16};
    }
}

// Out-of-range variants look like Primary, spinner included.
int lookOf(int variant)
{
    // The range test relies on Primary and Tonal being the lowest and highest variants; a new one
    // outside them would look like Primary.
    return variant >= Button::Primary && variant <= Button::Tonal ? variant : Button::Primary;
}

QLatin1String text(const char *colour)
{
    return QLatin1String(colour);
}

QString sheetFor(int variant, int radius, int padding)
{
    const theme::Theme *t = theme::current();
    const theme::Accent a = t->accent(theme::currentScheme());
    // Filled in before it goes into a sheet, where it counts as a single argument.
    const QString shape =
        QStringLiteral("border-radius: %1px; padding: 0 %2px; outline: none;").arg(radius).arg(padding);
    // In the sheets below, the order of the rules matters: a pressed button is usually hovered
    // too, and of two equally specific rules the later one wins. The arg() calls follow the marker
    // numbers, not the order of the markers in the text.
    switch (lookOf(variant)) {
    case Button::Outline:
        return QStringLiteral("QPushButton { background: transparent; border: 1px solid %1; color: %2; %6 }"
                              "QPushButton:hover { background: %3; border-color: %4; }"
                              "QPushButton:pressed { background: %4; }"
                              "QPushButton:disabled { color: %5; border-color: %7; }")
            .arg(text(t->border))
            .arg(text(t->textPrimary))
            .arg(text(t->ghostHoverBg))
            .arg(text(t->ghostPressedBg))
            .arg(text(t->textDisabled))
            .arg(shape)
            .arg(text(t->subtleFill));
    case Button::Ghost:
        return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; %5 }"
                              "QPushButton:hover { background: %2; }"
                              "QPushButton:pressed { background: %3; }"
                              "QPushButton:disabled { color: %4; }")
            .arg(text(t->textPrimary))
            .arg(text(t->ghostHoverBg))
            .arg(text(t->ghostPressedBg))
            .arg(text(t->textDisabled))
            .arg(shape);
    case Button::Tonal:
        return QStringLiteral("QPushButton { background: %1; border: none; color: %2; %5 }"
                              "QPushButton:hover { background: %3; }"
                              "QPushButton:pressed { background: %3; }"
                              "QPushButton:disabled { background: %1; color: %4; }")
            .arg(text(a.subtle))
            .arg(text(a.base))
            .arg(text(a.subtleHover))
            .arg(text(t->textDisabled))
            .arg(shape);
    // Reached by Primary and, through lookOf(), by out-of-range variants. The border has the
    // colour of the background, so it takes up its pixel without showing.
    default:
        return QStringLiteral("QPushButton { background: %1; border: 1px solid %1; color: %2; %6 }"
                              "QPushButton:hover { background: %3; border-color: %3; }"
                              "QPushButton:pressed { background: %4; border-color: %4; }"
                              "QPushButton:disabled { background: %5; border-color: transparent; color: %2; }")
            .arg(text(a.base))
            .arg(text(t->textOnAccent))
            .arg(text(a.hover))
            .arg(text(a.pressed))
            .arg(text(a.faded))
            .arg(shape);
    }
}

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

Button::Button(const QString &text, Variant variant, Size size, QWidget *parent)
    : QPushButton(text, parent)
    , m_variant(variant)
    , m_size(size)
{
    setCursor(Qt::PointingHandCursor);
    if (variant != Primary)
        setFlat(true);
    applyStyle();
}

int Button::cornerRadius() const
{
    // Half the minimum height, 18 for Medium, makes round ends at that height; a taller button
    // keeps the same radius and gets straight sides.
    return m_pill ? metricsFor(m_size).minHeight / 2 : kButtonRadius;
}

int Button::horizontalPadding() const
{
    return metricsFor(m_size).padding;
}

void Button::applyStyle()
{
    const Metrics metrics = metricsFor(m_size);
    setMinimumHeight(metrics.minHeight);
    setMinimumWidth(metrics.minWidth);
    switch (m_size) {
    case Small: setFont(typography::bodySmallStrong()); break;
    case Medium: setFont(typography::bodyStrong()); break;
    case Large: setFont(typography::label()); break;
    default: break;
    }
    // Copied into the callback below, so a later change to the variant, size or pill shape has no
    // effect on the sheet until applyStyle() runs again, as setPill() makes it do. The colours are
    // read from the theme when the callback runs.
    const int variant = m_variant;
    const int radius = cornerRadius();
    const int padding = metrics.padding;
    theme::bindStyleSheet(this, [variant, radius, padding] { return sheetFor(variant, radius, padding); });
}

void Button::setPill(bool pill)
{
    if (pill == m_pill)
        return;
    m_pill = pill;
    applyStyle();
}

void Button::setLoading(bool loading)
{
    // More than a shortcut: a second setLoading(true) would find the button already disabled and
    // record that as the state to restore.
    if (loading == m_loading)
        return;
    m_loading = loading;
    if (loading) {
        if (!m_spinner) {
            // Made at the first loading and kept for later ones; as a child of the button it is
            // deleted with it.
            m_spinner = new Spinner(this, metricsFor(m_size).spinner);
            m_spinner->setLineWidth(kSpinnerLineWidth);
            m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
            const bool onAccent = lookOf(m_variant) == Primary;
            const auto colour = [spinner = m_spinner, onAccent] {
                const theme::Theme *t = theme::current();
                spinner->setColor(
                    theme::parseColor(onAccent ? t->textOnAccent : t->accent(theme::currentScheme()).base));
            };
            colour();
            // Tied to the spinner rather than the button, since the callback uses the spinner's
            // pointer.
            theme::onAppearanceChanged(m_spinner, colour);
        }
        positionSpinner();
        m_spinner->show();
        m_spinner->raise();
        m_spinner->start();
        // Has to be read before the setEnabled(false) below, which sets this attribute. It marks a
        // widget disabled explicitly, so a button that is disabled just through its parent is
        // noted as enabled and follows the parent again afterwards.
        m_enabledBeforeLoading = !testAttribute(Qt::WA_ForceDisabled);
        setEnabled(false);
        setCursor(Qt::ArrowCursor);
    } else {
        if (m_spinner) {
            m_spinner->stop();
            m_spinner->hide();
        }
        // A button that was disabled before loading stays disabled.
        setEnabled(m_enabledBeforeLoading);
        setCursor(Qt::PointingHandCursor);
    }
    update();
}

void Button::positionSpinner()
{
    if (!m_spinner)
        return;
    // At the left padding, centred vertically: in a Medium button 36 px high, a spinner 16 px high
    // goes to 18, 10.
    m_spinner->move(metricsFor(m_size).padding, (height() - m_spinner->height()) / 2);
}

void Button::mousePressEvent(QMouseEvent *event)
{
    // A disabled widget does not get this far, so the check counts when something has enabled the
    // button during loading. Ignoring the event offers it to the parent.
    if (m_loading) {
        event->ignore();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_loading) {
        event->ignore();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // Just the keys that would press the button are held back; others, such as Tab, keep their
    // usual handling.
    if (m_loading && isActivationKey(event->key())) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // The vertical centre moves with the height. When not loading this can wait, since
    // setLoading() positions the spinner before showing it.
    if (m_loading)
        positionSpinner();
}

} // namespace xui
