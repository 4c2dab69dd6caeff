/*
 * Fills a grid with one swatch per colour scheme and keeps the marked one in step with the theme.
 * A click travels from the swatch to its parent picker, which selects and then emits valueChanged.
 * When the theme reports a new scheme, it comes back through setValue, which emits nothing, so the
 * two directions cannot feed each other. m_value is the record of the choice, and updateSelection
 * copies it into the swatches' flags.
 */
#include "xui/colorschemepicker.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

#include "i18n/i18n.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kColumns = 8;
constexpr int kColorSchemePickerSwatchSide = 48;
constexpr int kDot = 22;
constexpr double kColorSchemePickerRadius = 10;

// Warm reds first, round the colour wheel, slate last.
constexpr theme::scheme::Id kGridOrder[] = {
    theme::scheme::Coral,   theme::scheme::Crimson, theme::scheme::Rose,    theme::scheme::Pink,
    theme::scheme::Fuchsia, theme::scheme::Purple,  theme::scheme::Indigo,  theme::scheme::Blue,
    theme::scheme::Sky,     theme::scheme::Cyan,    theme::scheme::Teal,    theme::scheme::Green,
    theme::scheme::Lime,    theme::scheme::Amber,   theme::scheme::Saffron, theme::scheme::Slate,
};

} // namespace

ColorSchemePicker::ColorSchemePicker(QWidget *parent)
    : QWidget(parent)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(8);
    buildSwatches();

    // After a click the value may already match, and setValue then returns early. The selected
    // outline uses the current scheme's accent, so the swatches still need the explicit repaint.
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] {
        setValue(theme::currentScheme());
        repaintSwatches();
    });
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, [this] { repaintSwatches(); });

    // Assigned directly, not through setValue: if the current scheme equals the member's initial
    // Coral, setValue would return early and leave no swatch marked.
    m_value = theme::currentScheme();
    updateSelection();
}

void ColorSchemePicker::setValue(theme::scheme::Id id)
{
    if (id == m_value)
        return;
    m_value = id;
    updateSelection();
}

void ColorSchemePicker::buildSwatches()
{
    int index = 0;
    for (const theme::scheme::Id id : kGridOrder) {
        auto *swatch = new Swatch(id, this);
        // Fills row by row: index 10, Teal, lands in row 1, column 2.
        m_grid->addWidget(swatch, index / kColumns, index % kColumns);
        m_swatches.append(swatch);
        ++index;
    }
}

void ColorSchemePicker::updateSelection()
{
    // swatches() hands out copies that share the list's data; the const view keeps this loop from
    // detaching it.
    for (Swatch *swatch : std::as_const(m_swatches))
        swatch->setSelected(swatch->id() == m_value);
}

void ColorSchemePicker::repaintSwatches()
{
    for (Swatch *swatch : std::as_const(m_swatches))
        swatch->update();
}

// ---- Swatch -------------------------------------------------------------

ColorSchemePicker::Swatch::Swatch(theme::scheme::Id id, QWidget *parent)
    : QWidget(parent)
    , m_id(id)
{
    setFixedSize(kColorSchemePickerSwatchSide, kColorSchemePickerSwatchSide);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setToolTip(theme::scheme::localizedName(id));
    i18n::onLanguageChanged(this, [this] { setToolTip(theme::scheme::localizedName(m_id)); });
}

void ColorSchemePicker::Swatch::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void ColorSchemePicker::Swatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // buildSwatches makes the picker the parent, which is how a swatch finds it. The value is set
    // before the signal, so a slot that calls value() gets the new choice.
    if (auto *picker = qobject_cast<ColorSchemePicker *>(parentWidget())) {
        picker->setValue(m_id);
        emit picker->valueChanged(m_id);
    }
}

void ColorSchemePicker::Swatch::enterEvent(QEnterEvent *event)
{
    if (!m_hovered) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void ColorSchemePicker::Swatch::leaveEvent(QEvent *event)
{
    if (m_hovered) {
        m_hovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void ColorSchemePicker::Swatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();
    const double w = width();
    const double h = height();

    painter.setPen(Qt::NoPen);
    // The selected tile keeps its plain background under the pointer; the hover colour is only for
    // tiles that are not chosen.
    painter.setBrush(theme::parseColor(m_hovered && !m_selected ? t->ghostPressedBg : t->mutedBg));
    painter.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), kColorSchemePickerRadius, kColorSchemePickerRadius);

    if (m_selected) {
        // This is the accent of the scheme in force, not of this tile, so a clicked tile keeps the
        // old accent's outline until the scheme is applied.
        painter.setPen(QPen(theme::parseColor(t->accent(theme::currentScheme()).base), 1.5));
        painter.setBrush(Qt::NoBrush);
        // On a 48 px tile the 1.5 px pen, centred on this rectangle, covers 0.75 to 47.25 and
        // stays inside the widget.
        painter.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), kColorSchemePickerRadius, kColorSchemePickerRadius);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromString(theme::scheme::swatchColor(m_id)));
    // Centred: (48 - 22) / 2 leaves 13 px on each side of the dot.
    painter.drawEllipse(QRectF((w - kDot) / 2, (h - kDot) / 2, kDot, kDot));
}

} // namespace xui
