/*
 * Makes a flat push button look like a text link, with an optional icon tinted to match. The style
 * sheet comes from a function bound to the theme, and the icon is drawn again by a hook that
 * setLeadingIcon() registers with its first path. Both read the current accent when they run, so
 * no colour is stored.
 */
#include "xui/link.h"

#include <cmath>

#include <QPainter>
#include <QPixmap>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr QSize kIconCanvas(18, 14); // the icon and 4 px of air before the text
constexpr QSize kIconSize(14, 14);

} // namespace

Link::Link(const QString &text, Scale scale, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFont(scale == Regular ? typography::bodyStrong() : typography::bodySmall());
    theme::bindStyleSheet(this, [] {
        const theme::Accent accent = theme::current()->accent(theme::currentScheme());
        return QStringLiteral("QPushButton {  background: transparent;  border: none;  color: %1;  padding: 0;  "
                              "text-align: left;}"
                              "QPushButton:hover  { text-decoration: underline; }"
                              "QPushButton:pressed{ color: %2; }")
            .arg(QLatin1String(accent.base))
            .arg(QLatin1String(accent.pressed));
    });
}

void Link::setLeadingIcon(const QString &path)
{
    if (path.isEmpty())
        return;
    // Must be read before the path is overwritten, or the hook would never be registered.
    const bool first = m_iconPath.isEmpty();
    m_iconPath = path;
    setIconSize(kIconCanvas);
    renderLeadingIcon();
    // One hook serves every later path.
    if (first)
        theme::onAppearanceChanged(this, [this] { renderLeadingIcon(); });
}

void Link::renderLeadingIcon()
{
    if (m_iconPath.isEmpty())
        return;
    const theme::Accent accent = theme::current()->accent(theme::currentScheme());
    const QPixmap glyph = icons::pixmap(m_iconPath, theme::parseColor(accent.base), kIconSize);
    // Without a glyph there is no ratio to take over, so the widget's own is used. At 1.5 the
    // canvas of 18 by 14 becomes 27 by 21 physical pixels.
    const double ratio = glyph.isNull() ? devicePixelRatioF() : glyph.devicePixelRatio();
    // The physical size rounded to the nearest pixel.
    QPixmap canvas(
        QSize(int(std::lround(kIconCanvas.width() * ratio)), int(std::lround(kIconCanvas.height() * ratio))));
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    // A glyph that could not be loaded leaves the canvas transparent, and the text keeps its
    // indent.
    if (!glyph.isNull()) {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QPoint(0, 0), glyph);
    }
    setIcon(QIcon(canvas));
}

} // namespace xui
