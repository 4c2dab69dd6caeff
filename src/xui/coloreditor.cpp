/*
 * Keeps one colour in step across the square, the hue bar, six number fields and the hex field. An
 * edit handler reads the controls, works out a colour plus its hue, saturation and value, and
 * passes them to commit, which stores the colour, announces it and rewrites the fields and
 * pickers. Those rewrites could set off the handlers again, so the writing code blocks the signals
 * of the controls involved. setColor does the same refresh without the announcement.
 */
#include "xui/coloreditor.h"

#include <cmath>

#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/coloreditor_p.h"
#include "xui/coloreditorcontrols_p.h"

namespace xui {

namespace {

constexpr int kWidth = 339;
constexpr int kHeight = 268;
constexpr int kColumnX = 268; // the hue bar's right edge plus 2

// What the saturation and brightness fields show for an 8-bit channel.
int percentOf(int channel)
{
    return qBound(0, int(std::lround(channel * 100.0 / 255.0)), 100);
}

// The way back is lossy: channels 127 and 128 both show as 50 percent, and 50 percent gives 127.5,
// rounded to 128. That is why applyHsvFields keeps a channel whose percentage did not change.
int channelOf(int percent)
{
    return qBound(0, int(std::lround(percent * 255.0 / 100.0)), 255);
}

// Blocks the signals of several objects for its lifetime.
class Blockers {
public:
    explicit Blockers(std::initializer_list<QObject *> objects)
    {
        // Each blocker puts back the state it found, so sets can nest: applyFields blocks the hex
        // field, and syncFields, running inside it, blocks it again and leaves it blocked on
        // return.
        for (QObject *object : objects)
            m_blockers.emplace_back(object);
    }

private:
    std::vector<QSignalBlocker> m_blockers;
};

} // namespace

// ---- The public shell ---------------------------------------------------

ColorEditor::ColorEditor(QWidget *parent)
    : QWidget(parent)
{
    m_impl = new Impl(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_impl);
    setFixedSize(kWidth, kHeight);
    connect(m_impl, &Impl::colorChanged, this, &ColorEditor::colorChanged);
}

QColor ColorEditor::color() const
{
    return m_impl->color();
}

void ColorEditor::setColor(const QColor &colour)
{
    m_impl->setColor(colour);
}

// ---- The working part ---------------------------------------------------

ColorEditor::Impl::Impl(ColorEditor *editor)
    : QWidget(editor)
    , m_colour(Qt::white)
{
    m_square = new SatBrightPicker(this);
    m_square->setObjectName(QStringLiteral("ColorEditorSquare"));
    m_bar = new HueSlider(this);
    m_bar->setObjectName(QStringLiteral("ColorEditorHueBar"));
    m_hueField = new ColorValueField(360, this);
    m_hueField->setObjectName(QStringLiteral("ColorEditorHue"));
    m_saturationField = new ColorValueField(100, this);
    m_saturationField->setObjectName(QStringLiteral("ColorEditorSaturation"));
    m_brightnessField = new ColorValueField(100, this);
    m_brightnessField->setObjectName(QStringLiteral("ColorEditorBrightness"));
    m_redField = new ColorValueField(255, this);
    m_redField->setObjectName(QStringLiteral("ColorEditorRed"));
    m_greenField = new ColorValueField(255, this);
    m_greenField->setObjectName(QStringLiteral("ColorEditorGreen"));
    m_blueField = new ColorValueField(255, this);
    m_blueField->setObjectName(QStringLiteral("ColorEditorBlue"));
    m_hexField = new HexField(this);
    m_hexField->setObjectName(QStringLiteral("ColorEditorHex"));

    for (ColorValueField *field :
         {m_hueField, m_saturationField, m_brightnessField, m_redField, m_greenField, m_blueField})
        connect(field, &ColorValueField::valueEdited, this, &Impl::applyFields);
    connect(m_hexField, &HexField::valueEdited, this, &Impl::applyHex);
    connect(m_hexField, &QLineEdit::returnPressed, this, &Impl::applyHex);
    connect(m_square, &SatBrightPicker::changed, this, &Impl::applyPickers);
    connect(m_bar, &HueSlider::changed, this, &Impl::applyPickers);

    setMinimumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    // A hidden widget gets its resize event only when shown; the controls
    // have their places from the start.
    placeControls();

    // Runs once now and again on a language change. Brightness and blue share the letter B; the
    // second tr argument keeps them apart for translators.
    const auto retranslate = [this] {
        const auto caption = [](ColorValueField *field, const QString &letter, const QString &name) {
            field->setCaption(letter);
            field->setToolTip(name);
        };
        caption(m_hueField, ColorEditor::tr("H", "hue"), ColorEditor::tr("Hue (degrees)"));
        caption(m_saturationField, ColorEditor::tr("S", "saturation"), ColorEditor::tr("Saturation (%)"));
        caption(m_brightnessField, ColorEditor::tr("B", "brightness"), ColorEditor::tr("Brightness (%)"));
        caption(m_redField, ColorEditor::tr("R", "red"), ColorEditor::tr("Red"));
        caption(m_greenField, ColorEditor::tr("G", "green"), ColorEditor::tr("Green"));
        caption(m_blueField, ColorEditor::tr("B", "blue"), ColorEditor::tr("Blue"));
    };
    retranslate();
    i18n::onLanguageChanged(this, retranslate);
    theme::onAppearanceChanged(this, [this] { update(); });
}

QColor ColorEditor::Impl::color() const
{
    return m_colour;
}

void ColorEditor::Impl::setColor(const QColor &colour)
{
    // Going through rgb() drops alpha and converts to the RGB model. For a grey, hsvHue() below is
    // -1, which setPickers turns into the top of the bar.
    m_colour = colour.isValid() ? QColor(colour.rgb()) : QColor(Qt::white);
    const QColor hsv = m_colour.toHsv();
    setPickers(hsv.hsvHue(), hsv.hsvSaturation(), hsv.value());
    syncFields();
    update();
}

void ColorEditor::Impl::syncFields()
{
    Blockers blocked{m_hueField,   m_saturationField, m_brightnessField, m_redField,
                     m_greenField, m_blueField,       m_hexField};
    const QColor hsv = m_colour.toHsv();
    const auto show = [](ColorValueField *field, int number) {
        const QString text = QString::number(qBound(0, number, field->maximum()));
        // setText moves the cursor to the end and clears the undo history, so a field already
        // showing the number is left alone.
        if (field->text() != text)
            field->setText(text);
    };
    show(m_hueField, hsv.hsvHue()); // a colour without hue (-1) shows 0
    show(m_saturationField, percentOf(hsv.hsvSaturation()));
    show(m_brightnessField, percentOf(hsv.value()));
    const QColor rgb = m_colour.toRgb();
    show(m_redField, rgb.red());
    show(m_greenField, rgb.green());
    show(m_blueField, rgb.blue());
    m_hexField->setText(QStringLiteral("%1%2%3")
                            .arg(rgb.red(), 2, 16, QLatin1Char('0'))
                            .arg(rgb.green(), 2, 16, QLatin1Char('0'))
                            .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
                            .toUpper());
}

void ColorEditor::Impl::setFromRgb(int red, int green, int blue)
{
    // The same values again keep the colour as it is, so that re-entering
    // them never moves the hue, saturation and brightness fields.
    const QColor colour = QColor(red, green, blue).rgb() == m_colour.rgb() ? m_colour : QColor(red, green, blue);
    const QColor hsv = colour.toHsv();
    commit(colour, hsv.hsvHue(), hsv.hsvSaturation(), hsv.value());
}

void ColorEditor::Impl::applyFields()
{
    Blockers blocked{m_square, m_bar, m_hexField};
    // The sending field decides the model: the three RGB fields are read together as RGB, the
    // others as HSV. A field tidies its text before it emits, so toInt gets a number in range.
    QObject *source = sender();
    if (source == m_redField || source == m_greenField || source == m_blueField) {
        setFromRgb(m_redField->text().toInt(), m_greenField->text().toInt(), m_blueField->text().toInt());
        return;
    }
    applyHsvFields();
}

void ColorEditor::Impl::applyHsvFields()
{
    // The fields hold whole degrees and percent, coarser than the colour. A
    // field whose value is still the one shown keeps the colour's own channel,
    // so that confirming a field never drifts the colour.
    const QColor current = m_colour.toHsv();
    // 360 degrees is the red that 0 is: the hue wraps instead of leaving the
    // range a colour can hold.
    const int hue = m_hueField->text().toInt() % 360;
    const int saturationPercent = m_saturationField->text().toInt();
    const int valuePercent = m_brightnessField->text().toInt();

    // A colour without hue (a grey) shows hue 0.
    const bool sameHue = hue == qMax(current.hsvHue(), 0);
    const bool sameSaturation = saturationPercent == percentOf(current.hsvSaturation());
    const bool sameValue = valuePercent == percentOf(current.value());

    // Example: a saturation of 127 shows 50. If just the brightness is edited, 50 still matches
    // and 127 stays; converting the percentage back would give 128. The same integers place the
    // pickers in commit.
    const int saturation = sameSaturation ? current.hsvSaturation() : channelOf(saturationPercent);
    const int value = sameValue ? current.value() : channelOf(valuePercent);
    QColor colour = m_colour;
    if (!(sameHue && sameSaturation && sameValue)) {
        // A grey given saturation takes the hue the field shows.
        const float hueF = sameHue && current.hsvHue() >= 0 ? current.hsvHueF() : hue / 360.0f;
        colour = QColor::fromHsvF(hueF, sameSaturation ? current.hsvSaturationF() : saturation / 255.0f,
                                  sameValue ? current.valueF() : value / 255.0f, 1.0f);
    }
    // With all three unchanged this is m_colour itself, in its own model. An entered 360 arrives
    // as 0, so the field is rewritten to 0 and the bar's pointers go to the top.
    commit(colour, hue, saturation, value);
}

void ColorEditor::Impl::applyHex()
{
    // On Enter, returnPressed comes before editingFinished, so the text may not be tidied yet;
    // hence the trim, the length test and the validity test. Incomplete text changes neither the
    // colour nor the other controls.
    const QString text = m_hexField->text().trimmed();
    if (text.size() != 6)
        return;
    const QColor parsed = QColor::fromString(QLatin1Char('#') + text);
    if (!parsed.isValid())
        return;
    Blockers blocked{m_square,          m_bar,      m_hueField,   m_saturationField,
                     m_brightnessField, m_redField, m_greenField, m_blueField};
    setFromRgb(parsed.red(), parsed.green(), parsed.blue());
}

void ColorEditor::Impl::applyPickers()
{
    Blockers blocked{m_hueField,   m_saturationField, m_brightnessField, m_redField,
                     m_greenField, m_blueField,       m_hexField};
    // The pickers' fractions become whole degrees and 8-bit channels: a bar position of 0.5 gives
    // hue 180, a saturation of 0.5 gives 127.5, rounded to 128. commit writes the rounded values
    // back to the pickers.
    const double position = m_bar->huePosition();
    const int hue = position > 1 ? 360 : position > 0 ? int(std::lround(position * 360)) : 0;
    const int saturation = int(std::lround(255 * m_square->saturation()));
    const int value = int(std::lround((1 - m_square->darkness()) * 255));
    // The colour takes hue 360 as 0, while commit gets the unfolded 360, which keeps the bar's
    // pointers at the bottom. Held as HSV, the colour keeps its hue even at zero saturation or
    // value, where an RGB colour would lose it.
    commit(QColor::fromHsv(hue % 360, saturation, value, 255), hue, saturation, value);
}

void ColorEditor::Impl::commit(const QColor &colour, int hue, int saturation, int value)
{
    // Stored before the signal, so a slot that calls color() gets the new colour; the other
    // controls are refreshed after the slots have run.
    m_colour = colour;
    emit colorChanged(m_colour);
    syncFields();
    setPickers(hue, saturation, value);
    update();
}

void ColorEditor::Impl::setPickers(int hue, int saturation, int value)
{
    Blockers blocked{m_square, m_bar};
    m_square->setHueColor(QColor::fromHsv(qMax(hue, 0) % 360, 255, 255).toRgb());
    m_square->setSaturation(qBound(0.0, saturation / 255.0, 1.0));
    m_square->setDarkness(1.0 - qBound(0.0, value / 255.0, 1.0));
    // The setters above just store. Without the stale mark the square would go on painting the
    // gradient of the previous hue.
    m_square->markStale();
    m_square->update();
    m_bar->setHuePosition(hue <= 0 ? 0.0 : qMin(hue / 360.0, 1.0));
    m_bar->update();
}

void ColorEditor::Impl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

// The places are constants, whatever the size. The bar starts 8 px above the square and is 16 px
// taller because its strip is drawn 8 px inside: the strip spans y 10 to 230, level with the 220
// px square. The hex field ends at 240 + 28 = 268, the editor's height.
void ColorEditor::Impl::placeControls()
{
    m_square->move(10, 10);
    m_bar->setGeometry(232, 2, 35, 236);
    m_previewRect = QRect(kColumnX, 10, 60, 34);
    m_hueField->move(kColumnX, 56);
    m_saturationField->move(kColumnX, 84);
    m_brightnessField->move(kColumnX, 112);
    m_redField->move(kColumnX, 153);
    m_greenField->move(kColumnX, 181);
    m_blueField->move(kColumnX, 209);
    m_hexField->setGeometry(10, 240, 220, 28);
}

void ColorEditor::Impl::paintEvent(QPaintEvent *)
{
    if (m_previewRect.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    drawSoftShadow(painter, m_previewRect, 6);
    // Half a pixel inwards puts the 1 px pen on whole pixels inside the swatch.
    const QRectF outline = QRectF(m_previewRect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawRoundedRect(m_previewRect, 6, 6);
    painter.setPen(QPen(theme::parseColor(theme::current()->subtleFill), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline, 6, 6);
}

} // namespace xui
