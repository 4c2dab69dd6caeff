/*
 * Shows a colour as a round swatch and, on a left click, opens a popup window whose editor works
 * on that colour. The popup seeds its editor from the field, and each change the editor reports
 * goes back to onEditorColorChanged, which stores it through setColor and then emits changed().
 * Colours pass through opaque() before they are stored, so m_colour stays valid and without
 * transparency. The popup window is larger than its visible panel by a transparent band, and
 * fitToCompositor keeps the window shape and the panel's corners in step when it is shown or
 * resized.
 */
#include "xui/colorpickerfield.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/coloreditor.h"
#include "xui/popupshadow.h"

namespace xui {

namespace {

constexpr int kSwatchSide = 36;
constexpr int kPopupMargin = 10; // the transparent band around the panel
constexpr int kPanelPadding = 12;
constexpr int kPanelRadius = 12;
constexpr int kAnchorGap = 6;
constexpr int kScreenMargin = 8;
// Set on the panel while the popup is cut to it: its corners are square then.
constexpr char kFlatPanelProperty[] = "_xuiFlatPanel";

// Rebuilding the colour from its rgb() value drops alpha, so a half-transparent red comes out as
// solid red. An invalid colour becomes white.
QColor opaque(const QColor &colour)
{
    return colour.isValid() ? QColor(colour.rgb()) : QColor(Qt::white);
}

} // namespace

// ---- Field --------------------------------------------------------------

ColorPickerField::ColorPickerField(QWidget *parent)
    : QWidget(parent)
    , m_colour(Qt::white)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_swatch = new SwatchButton(this);
    layout->addWidget(m_swatch, 0, Qt::AlignVCenter);
    setFixedSize(kSwatchSide, kSwatchSide);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // The swatch outline is read from the theme while painting, so a repaint is enough to pick up
    // a new one.
    theme::onAppearanceChanged(this, [this] { m_swatch->update(); });
}

void ColorPickerField::setColor(const QColor &colour)
{
    m_colour = opaque(colour);
    m_swatch->update();
}

void ColorPickerField::onEditorColorChanged(const QColor &colour)
{
    const QColor next = opaque(colour);
    // Both sides are opaque here, so an edit that changes alpha alone counts as no change. The
    // field stores before it emits, so a slot on changed() already reads the new value from
    // color().
    if (next.rgb() == m_colour.rgb())
        return;
    setColor(next);
    emit changed();
}

void ColorPickerField::retranslate()
{
    m_swatch->setToolTip(tr("Pick a color"));
}

void ColorPickerField::openPopup()
{
    // No pointer is kept: the popup shows itself from its constructor and is freed by its own
    // WA_DeleteOnClose.
    new ColorPickerPopup(this);
}

// ---- Swatch -------------------------------------------------------------

ColorPickerField::SwatchButton::SwatchButton(ColorPickerField *field)
    : QWidget(field)
    , m_field(field)
{
    setFixedSize(kSwatchSide, kSwatchSide);
    setCursor(Qt::PointingHandCursor);
}

void ColorPickerField::SwatchButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_field->isEnabled()) {
        m_field->openPopup();
        event->accept();
        return;
    }
    // The base handler ignores other buttons, which lets the press travel on to the parent widget.
    QWidget::mousePressEvent(event);
}

void ColorPickerField::SwatchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The inset leaves room for the outline: on 36 px the circle runs from 1.5 to 34.5, and the 1
    // px pen reaches from 1 to 35, so nothing is clipped at the widget's edge.
    const QRectF circle(1.5, 1.5, width() - 3, height() - 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_field->color());
    painter.drawEllipse(circle);
    painter.setPen(QPen(theme::parseColor(theme::current()->border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
}

// ---- Popup --------------------------------------------------------------

ColorPickerPopup::ColorPickerPopup(ColorPickerField *field)
    : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_field(field)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPopupMargin, kPopupMargin, kPopupMargin, kPopupMargin);
    outer->setSpacing(0);

    m_panel = new QFrame(this);
    // The style rule selects by this name, so frames inside the editor do not inherit the panel's
    // border and radius.
    m_panel->setObjectName(QStringLiteral("ColorPickerPopupPanel"));
    // The lambda reads the flat property each time it runs, so the same binding yields square or
    // rounded corners.
    theme::bindStyleSheet(m_panel, [panel = m_panel] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QFrame#ColorPickerPopupPanel {"
                              "  background: %1;"
                              "  border: 1px solid %2;"
                              "  border-radius: %3px;"
                              "}")
            .arg(QLatin1String(t->cardBg))
            .arg(QLatin1String(t->subtleFill))
            .arg(panel->property(kFlatPanelProperty).toBool() ? 0 : kPanelRadius);
    });
    auto *inner = new QVBoxLayout(m_panel);
    inner->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
    m_editor = new ColorEditor(m_panel);
    m_editor->setObjectName(QStringLiteral("ColorPickerEditor"));
    inner->addWidget(m_editor);
    outer->addWidget(m_panel);

    // The field is the receiver, so Qt drops this connection if the field is destroyed while the
    // popup is open.
    connect(m_editor, &ColorEditor::colorChanged, field, &ColorPickerField::onEditorColorChanged);
    setAttribute(Qt::WA_DeleteOnClose);
    m_editor->setColor(field->color());
    // place() works from width() and height(), so the window must have its final size first.
    adjustSize();
    place(field->swatch());
    show();
    raise();
    activateWindow();
}

void ColorPickerPopup::showEvent(QShowEvent *event)
{
    fitToCompositor();
    QFrame::showEvent(event);
}

void ColorPickerPopup::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Before the popup is visible there is nothing to fit; showEvent does it then.
    if (isVisible())
        fitToCompositor();
}

void ColorPickerPopup::fitToCompositor()
{
    // The panel is the window less the band on each side: a 320 x 300 window gives a 300 x 280
    // panel at (10, 10).
    const QRect panel = rect().adjusted(kPopupMargin, kPopupMargin, -kPopupMargin, -kPopupMargin);
    const bool flat = cutPopupToPanel(this, panel);
    // An unset property reads as false, so a first show without a cut returns here and keeps the
    // rounded style.
    if (m_panel->property(kFlatPanelProperty).toBool() == flat)
        return;
    // Set before restyling, because the style sheet lambda takes the corner radius from this
    // property.
    m_panel->setProperty(kFlatPanelProperty, flat);
    theme::restyle(m_panel);
}

void ColorPickerPopup::place(QWidget *button)
{
    move(button->mapToGlobal(QPoint(0, button->height() + kAnchorGap)));
    QScreen *screen = QGuiApplication::screenAt(pos());
    // With the corner on no screen there are no edges to fit, so the popup stays where it was put.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QPoint at = pos();
    // QRect::right() is the last column inside the area. With right() at 1919 and a 300 px popup,
    // any x from 1612 up is moved to 1611.
    if (at.x() + width() >= area.right() - (kScreenMargin - 1))
        at.setX(area.right() - kScreenMargin - width());
    // Too low to fit: the window flips so that it ends kAnchorGap above the swatch's top edge.
    if (at.y() + height() >= area.bottom() - (kScreenMargin - 1))
        at.setY(button->mapToGlobal(QPoint(0, -kAnchorGap - height())).y());
    // Checked after the right edge, so a popup too wide for the screen keeps its left side
    // visible.
    if (area.left() + (kScreenMargin - 1) >= at.x())
        at.setX(area.left() + kScreenMargin);
    move(at);
}

} // namespace xui
