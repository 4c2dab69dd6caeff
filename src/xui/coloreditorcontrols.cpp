/*
 * Paints the editor's controls and turns mouse and key input into bounded fractions and tidy text.
 * In the square and the bar a left press starts a drag; applyPosition clamps the pointer, stores
 * the fraction, repaints and emits changed when the fraction moved, and paintEvent draws from the
 * stored state. The number and hex fields share a themed style sheet and clean their text before
 * they emit valueEdited. The owner reads the state in its slot and may write a rounded one back.
 */
#include "xui/coloreditorcontrols_p.h"

#include <cmath>

#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr int kSquareSide = 220;
constexpr int kBarWidth = 35;
// Room around the strip for the 6 px halo and, at the sides, the 5 px wide pointers.
constexpr int kBarInset = 8;
constexpr int kFieldWidth = 60;
constexpr int kFieldHeight = 28;
constexpr double kMarkerLightLimit = 0.6;

// One 8-bit channel from a to b at t, rounded to the nearest integer.
int blendChannel(int a, int b, double t)
{
    return int(std::lround(a + (b - a) * t));
}

QColor blend(const QColor &a, const QColor &b, double t)
{
    return QColor(blendChannel(a.red(), b.red(), t), blendChannel(a.green(), b.green(), t),
                  blendChannel(a.blue(), b.blue(), t));
}

// The cross-hair ring the square shows under the pointer, made once.
const QCursor &ringCursor()
{
    static const QCursor cursor = [] {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // A thin black ring over a wider white one stays visible on light and dark colours; the
        // hot spot 16, 16 is its centre.
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(QRect(8, 8, 16, 16));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(QRect(8, 8, 16, 16));
        painter.end();
        return QCursor(QPixmap::fromImage(image), 16, 16);
    }();
    return cursor;
}

// Both fields share one look; the disabled look matters when an owner disables the editor.
QString fieldStyleSheet()
{
    const theme::Theme *t = theme::current();
    const auto latin = [](const char *text) { return QString::fromLatin1(text); };
    // Each arg fills the lowest marker left, so the ten values must follow the order of the
    // markers.
    return QStringLiteral("QLineEdit {"
                          "  border: %1px solid %2;"
                          "  border-radius: %3px;"
                          "  padding: 0 %4px;"
                          "  background: %5;"
                          "  color: %6;"
                          "}"
                          "QLineEdit:focus    { border: %7px solid %8; }"
                          "QLineEdit:disabled { background: %9; color: %10; }")
        .arg(1)
        .arg(latin(t->border))
        .arg(8)
        .arg(8)
        .arg(latin(t->controlBg))
        .arg(latin(t->textPrimary))
        .arg(2)
        .arg(latin(t->accent(theme::currentScheme()).base))
        .arg(latin(t->insetBg))
        .arg(latin(t->textMuted));
}

void setSmoothHints(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

} // namespace

void drawSoftShadow(QPainter &painter, const QRectF &rect, int radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // From the outermost ring inwards alpha goes 0, 3, 6, 9, 12, 15 and the corner radius shrinks
    // by 0.4 per ring. Whole rounded rectangles are filled, so the area inside rect darkens too
    // and the caller must paint its own content afterwards.
    for (int i = 6; i >= 1; --i) {
        const QRectF ring = rect.adjusted(-i, -i, i, i);
        const double r = radius + 0.4 * i;
        QPainterPath path;
        path.addRoundedRect(ring, r, r);
        painter.fillPath(path, QColor(0, 0, 0, int(std::lround((1.0 - i / 6.0) * 18))));
    }
    painter.restore();
}

// ---- Saturation and brightness square -----------------------------------

SatBrightPicker::SatBrightPicker(QWidget *parent)
    : QWidget(parent)
    , m_gradient(kSquareSide, kSquareSide, QImage::Format_RGB32)
    , m_hueColor(Qt::red)
{
    setFixedSize(kSquareSide, kSquareSide);
    setCursor(ringCursor());
}

QColor SatBrightPicker::colorAt(double saturation, double darkness) const
{
    // White to the hue, then towards black. Red at 0.5 and 0.5 gives 255, 128, 128 first and then
    // 128, 64, 64, halves being rounded up.
    const QColor top = blend(Qt::white, m_hueColor, saturation);
    return blend(top, Qt::black, darkness);
}

QColor SatBrightPicker::markerColor() const
{
    const QColor under = colorAt(m_saturation, m_darkness);
    // Green weighs most in the perceived brightness: pure yellow gives about 0.89 and a black
    // marker, pure red 0.30 and a white one.
    const double luminance = 0.2989 * under.redF() + 0.587 * under.greenF() + 0.114 * under.blueF();
    return luminance > kMarkerLightLimit ? QColor(Qt::black) : QColor(Qt::white);
}

void SatBrightPicker::rebuildGradient()
{
    const int side = m_gradient.width();
    // Dividing by side - 1 lets the last column and the last row reach exactly 1, full saturation
    // and black.
    const double steps = qMax(side - 1, 1);
    for (int i = 0; i < side; ++i) {
        auto *line = reinterpret_cast<QRgb *>(m_gradient.scanLine(i));
        for (int j = 0; j < side; ++j)
            line[j] = colorAt(j / steps, i / steps).rgb();
    }
}

void SatBrightPicker::paintEvent(QPaintEvent *)
{
    if (m_stale) {
        m_stale = false;
        rebuildGradient();
    }
    QPainter painter(this);
    setSmoothHints(painter);
    painter.drawImage(QPoint(0, 0), m_gradient);

    // Scaled by width - 1, so a fraction of 1 marks the last pixel, 219, and not one outside.
    const int bx = int(std::lround((width() - 1) * m_saturation));
    const int by = int(std::lround((height() - 1) * m_darkness));
    painter.setPen(QPen(markerColor(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(bx - 6, by - 6, 12, 12));
}

void SatBrightPicker::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are swallowed: nothing under the square reacts to them either.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    applyPosition(event->position());
}

void SatBrightPicker::mouseMoveEvent(QMouseEvent *event)
{
    // Moves arrive while any button is held; m_pressed lets through those of a left-button drag. A
    // release of any button ends it.
    if (m_pressed)
        applyPosition(event->position());
}

void SatBrightPicker::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
}

void SatBrightPicker::applyPosition(const QPointF &position)
{
    // During a drag, positions from outside the widget arrive too: x 250 is clamped to 220 and
    // gives saturation 1, x -5 gives 0.
    const int x = qBound(0, int(std::lround(position.x())), width());
    const int y = qBound(0, int(std::lround(position.y())), height());
    const double saturation = double(x) / qMax(width(), 1);
    const double darkness = double(y) / qMax(height(), 1);
    // An unchanged position emits nothing. The comparison is relative, so 0 matches only 0, which
    // is exactly what the left and top edges give.
    if (qFuzzyCompare(saturation, m_saturation) && qFuzzyCompare(darkness, m_darkness))
        return;
    m_saturation = saturation;
    m_darkness = darkness;
    update();
    emit changed();
}

// ---- Hue bar ------------------------------------------------------------

HueSlider::HueSlider(QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(kBarWidth);
    rebuildBar();
}

void HueSlider::rebuildBar()
{
    // At least 32 rows, so rows - 1 below is not zero. At 236 px height there are 220 rows; row
    // 110 gets 110 * 360 / 219 = 180 degrees.
    const int rows = qMax(height() - 2 * kBarInset, 32);
    QImage strip(1, rows, QImage::Format_RGB32);
    for (int i = 0; i < rows; ++i) {
        // The last row reaches 360, which is the red the bar starts with.
        const int hue = (i * 360 / (rows - 1)) % 360;
        strip.setPixel(0, i, QColor::fromHsv(hue, 255, 255, 255).rgb());
    }
    m_bar = QPixmap::fromImage(
        strip.scaled(qMax(width() - 2 * kBarInset, 1), rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void HueSlider::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rebuildBar();
}

void HueSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    setSmoothHints(painter);
    const QRectF bar(kBarInset, kBarInset, width() - 2 * kBarInset, height() - 2 * kBarInset);
    drawSoftShadow(painter, bar, 6);
    painter.drawPixmap(bar, m_bar, QRectF(m_bar.rect()));

    // The offset within the strip: at 236 px height a position of 0.5 gives 110, and both
    // triangles, 8 px high, are centred on y 117.
    const int f = int(std::lround((height() - 2 * kBarInset) * m_position));
    const int w = width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::parseColor(theme::current()->textTertiary));
    const QPoint left[] = {QPoint(0, f + 7), QPoint(5, f + 3), QPoint(5, f + 11)};
    const QPoint right[] = {QPoint(w - 3, f + 7), QPoint(w - 8, f + 3), QPoint(w - 8, f + 11)};
    painter.drawPolygon(left, 3, Qt::OddEvenFill);
    painter.drawPolygon(right, 3, Qt::OddEvenFill);
}

void HueSlider::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    applyPosition(event->position());
}

void HueSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        applyPosition(event->position());
}

void HueSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
}

void HueSlider::applyPosition(const QPointF &position)
{
    // Clamped to the strip's rows, 8 to 227 at 236 px height. The last row gives 219 / 220, just
    // under 1, so a position of 1 comes only through setHuePosition.
    const int y = qBound(kBarInset, int(std::lround(position.y())), height() - kBarInset - 1);
    const double t = double(y - kBarInset) / qMax(height() - 2 * kBarInset, 1);
    if (qFuzzyCompare(t, m_position))
        return;
    m_position = t;
    update();
    emit changed();
}

// ---- Numeric field ------------------------------------------------------

ColorValueField::ColorValueField(int maximum, QWidget *parent)
    : QLineEdit(parent)
    , m_maximum(maximum)
    , m_maximumDigits(int(QString::number(maximum).size()))
{
    setFixedSize(kFieldWidth, kFieldHeight);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFont(typography::bodySmall());
    theme::bindStyleSheet(this, &fieldStyleSheet);
    // Tidied before the signal, so that listeners read a number in range.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        clean();
        emit valueEdited();
    });
}

void ColorValueField::setCaption(const QString &caption)
{
    m_caption = caption;
    setTextMargins(0, 0, caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(caption) + 2, 0);
    update();
}

QString ColorValueField::cleaned(const QString &text) const
{
    // For a maximum of 360, "12a34" keeps three digits and gives 123, 999 is clamped to 360, -5
    // loses its sign and gives 5, and empty text gives 0. The digit limit also keeps the number
    // from overflowing.
    int number = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (digits == m_maximumDigits)
            break;
        // ASCII digits, and the decimal digits of other scripts read as their values.
        if (!c.isDigit())
            continue;
        number = number * 10 + c.digitValue();
        ++digits;
    }
    return QString::number(qBound(0, number, m_maximum));
}

int ColorValueField::value() const
{
    return cleaned(text()).toInt();
}

void ColorValueField::clean()
{
    const QString tidy = cleaned(text());
    if (tidy == text())
        return;
    // No textChanged for this correction. The former state is put back instead of false, so a
    // block set by a caller survives.
    const bool blocked = blockSignals(true);
    setText(tidy);
    blockSignals(blocked);
}

void ColorValueField::step(int delta)
{
    bool ok = false;
    // Text that is no number counts as 0, so Up on an empty field gives 1. An out-of-range number
    // is clamped after the step.
    int number = text().toInt(&ok);
    if (!ok)
        number = 0;
    const QString next = QString::number(qBound(0, number + delta, m_maximum));
    if (next != text()) {
        const bool blocked = blockSignals(true);
        setText(next);
        blockSignals(blocked);
    }
    emit valueEdited();
}

void ColorValueField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up: step(1); return;
    case Qt::Key_Down: step(-1); return;
    default: QLineEdit::keyPressEvent(event);
    }
}

void ColorValueField::focusOutEvent(QFocusEvent *event)
{
    // Before the base class, because that call may emit editingFinished.
    clean();
    QLineEdit::focusOutEvent(event);
}

void ColorValueField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    // The letter goes over the finished line edit, into the margin setCaption keeps free.
    QPainter painter(this);
    setSmoothHints(painter);
    painter.setFont(font());
    const theme::Theme *t = theme::current();
    painter.setPen(theme::parseColor(isEnabled() ? t->textMuted : t->textDisabled));
    // Inside the 8 px padding, right-aligned.
    painter.drawText(rect().adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, m_caption);
}

// ---- Hex field ----------------------------------------------------------

HexField::HexField(QWidget *parent)
    : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("RRGGBB"));
    setMaxLength(6);
    setFont(typography::bodySmall());
    theme::bindStyleSheet(this, &fieldStyleSheet);
    connect(this, &QLineEdit::editingFinished, this, [this] {
        const QString tidy = cleaned(text());
        if (tidy != text())
            setText(tidy);
        emit valueEdited();
    });
}

QString HexField::cleaned(const QString &text)
{
    // Other characters are dropped and case is kept: "12g4zF" becomes "124F". A short result is
    // not padded, and the editor ignores it. Digits of other scripts are left out, unlike in the
    // number fields.
    QString digits;
    for (const QChar c : text) {
        if (digits.size() == 6)
            break;
        if (c.isDigit() && c.unicode() < 0x80)
            digits.append(c);
        else if ((c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            digits.append(c);
    }
    return digits;
}

void HexField::focusOutEvent(QFocusEvent *event)
{
    // The base class does not emit editingFinished on every focus loss, so the text is tidied here
    // as well.
    const QString tidy = cleaned(text());
    if (tidy != text())
        setText(tidy);
    QLineEdit::focusOutEvent(event);
}

} // namespace xui
