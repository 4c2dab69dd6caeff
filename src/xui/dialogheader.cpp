/*
 * Arranges a badge, a title and a close button in one row and keeps them matched to theme and
 * language. Label and badge colours come from bound style sheets, while the icon is a pixmap with
 * its colour baked in. m_iconPath is therefore kept as the source from which refreshIcon renders
 * again after setIcon or an appearance change.
 */
#include "xui/dialogheader.h"

#include <QHBoxLayout>
#include <QLabel>

#include "i18n/i18n.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"

namespace xui {

namespace {

constexpr int kDialogHeaderHeight = 64;
constexpr int kMarginLeft = 24;
constexpr int kMarginRight = 16;
constexpr int kSpacing = 12;
constexpr int kBadgeSide = 32;
constexpr int kDialogHeaderIconSide = 16;
constexpr int kCloseSide = 36;
constexpr int kCloseIconSide = 18;

} // namespace

DialogHeader::DialogHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogHeader"));
    // A plain QWidget subclass paints no style sheet background or border without this attribute,
    // so the bottom line would be missing.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kDialogHeaderHeight);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#DialogHeader { background: transparent; border-bottom: 1px solid %1; }")
            .arg(QLatin1String(theme::current()->border));
    });

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kMarginLeft, 0, kMarginRight, 0);
    row->setSpacing(kSpacing);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(kBadgeSide, kBadgeSide);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    theme::bindStyleSheet(m_iconLabel, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(QLatin1String(t->accent(theme::currentScheme()).subtle))
            .arg(kBadgeSide / 2);
    });

    m_titleLabel = new QLabel(this);
    // Titles may name a playlist or a channel; never read them as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(typography::h6());
    theme::bindStyleSheet(m_titleLabel, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(QLatin1String(theme::current()->textPrimary));
    });

    m_closeButton = new IconButton(this);
    m_closeButton->setChromeVariant(IconButton::Flat);
    m_closeButton->setButtonSize(kCloseSide);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), kCloseIconSide,
                              [] { return theme::parseColor(theme::current()->textTertiary); });
    connect(m_closeButton, &QPushButton::clicked, this, &DialogHeader::closeRequested);

    row->addWidget(m_iconLabel);
    // The stretch gives the title all spare width, which holds the close button at the right edge.
    row->addWidget(m_titleLabel, 1);
    row->addWidget(m_closeButton);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    theme::onAppearanceChanged(this, [this] { refreshIcon(); });
}

QString DialogHeader::title() const
{
    return m_titleLabel->text();
}

void DialogHeader::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void DialogHeader::setIcon(const QString &path)
{
    m_iconPath = path;
    // refreshIcon leaves the label alone for an empty path, so hiding it is what removes an
    // earlier picture from view.
    m_iconLabel->setVisible(!path.isEmpty());
    refreshIcon();
}

void DialogHeader::setCloseVisible(bool visible)
{
    // A hidden widget takes no room in the layout, so the title grows into the freed space.
    m_closeButton->setVisible(visible);
}

void DialogHeader::refreshIcon()
{
    if (m_iconPath.isEmpty())
        return;
    // The suffix alone decides, in any letter case: SVG files are drawn in the accent colour, and
    // everything else is loaded as a bitmap.
    if (m_iconPath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const QColor accent = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
        m_iconLabel->setPixmap(icons::pixmap(m_iconPath, accent, QSize(kDialogHeaderIconSide, kDialogHeaderIconSide)));
        return;
    }
    const QPixmap source(m_iconPath);
    if (source.isNull()) {
        // An image that cannot be read leaves an empty badge, not a stale picture.
        m_iconLabel->setPixmap(QPixmap());
        return;
    }
    const double ratio = devicePixelRatioF();
    // Works in device pixels: at a ratio of 1.5 the 16 px icon needs 24, so a 200 x 100 image
    // becomes 24 x 12.
    const int side = qRound(kDialogHeaderIconSide * ratio);
    QPixmap scaled = source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Tagging the pixmap with the ratio makes those 24 pixels occupy 16 logical ones; without it
    // the icon would be drawn too large.
    scaled.setDevicePixelRatio(ratio);
    m_iconLabel->setPixmap(scaled);
}

void DialogHeader::retranslate()
{
    m_closeButton->setToolTip(tr("Close"));
}

} // namespace xui
