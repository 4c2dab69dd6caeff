/*
 * Paints a rounded, bordered panel with a centred icon above a line of text, in the colours of the
 * current theme. The constructor builds both labels and fills them through renderIcon() and
 * retranslate(), which the theme and language callbacks run again later. The panel's own colours
 * are not stored: paintEvent() reads them from the theme each time.
 */
#include "player/ui/windows/pipplaceholder.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/text.h"

namespace player {

namespace {

constexpr int kMargin = 16;
constexpr int kSpacing = 12;
constexpr int kIconSide = 44;
constexpr double kRadius = 12.0;

} // namespace

PipPlaceholder::PipPlaceholder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PipPlaceholder"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_text = new xui::Text(QString(), xui::Text::Body, xui::Text::Tertiary, this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);

    layout->addStretch();
    layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);
    // Full width with centred text: a word-wrapped label aligned in its row
    // would get its narrow size hint and lose its second line.
    layout->addWidget(m_text);
    layout->addStretch();

    renderIcon();
    // The icon's colour is baked into its pixmap, so it has to be rendered anew; update() is
    // enough for the panel, whose colours are read while painting.
    theme::onAppearanceChanged(this, [this] {
        renderIcon();
        update();
    });
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void PipPlaceholder::retranslate()
{
    m_text->setText(tr("Playing in picture-in-picture"));
}

void PipPlaceholder::renderIcon()
{
    m_iconLabel->setPixmap(icons::pixmap(QStringLiteral(":/icons/picture-in-picture.svg"),
                                         theme::parseColor(theme::current()->textTertiary),
                                         QSize(kIconSide, kIconSide)));
}

void PipPlaceholder::paintEvent(QPaintEvent *)
{
    const theme::Theme *t = theme::current();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    // The half-pixel inset keeps the 1-pixel border whole: at width 200 the path runs from 0.5 to
    // 199.5, so its stroke covers 0 to 200 and is not clipped.
    path.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), kRadius, kRadius);
    painter.fillPath(path, theme::parseColor(t->mutedBg));
    painter.setPen(QPen(theme::parseColor(t->border), 1.0));
    painter.drawPath(path);
}

} // namespace player
