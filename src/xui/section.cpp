/*
 * Lays out a titled group: a card made at once and a header that exists only after buildHeader.
 * The title and icon path are stored apart from the labels, so setTitle and setIcon work before
 * the header is built and buildHeader picks up what they stored. The header's colours come from
 * the current theme and are computed anew on each appearance change.
 */
#include "xui/section.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/card.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kSectionSpacing = 8;
constexpr int kSectionCardRadius = 12;
constexpr int kSectionIconSide = 18;
constexpr double kIconAlpha = 0.74;
constexpr double kTitleAlpha = 0.86;

// Reads the theme at call time, so the result goes stale on a theme change and must be asked for
// again.
QColor tertiary(double alpha)
{
    QColor colour = theme::parseColor(theme::current()->textTertiary);
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

Section::Section(QWidget *parent)
    : QWidget(parent)
{
    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_outerLayout->setSpacing(kSectionSpacing);
    m_card = makeCard(
        this, "SectionCard", [] { return theme::current()->cardBg; }, kSectionCardRadius,
        [] { return theme::current()->cardBorder; });
    m_cardLayout = new QVBoxLayout(m_card);
    m_cardLayout->setContentsMargins(0, 0, 0, 0);
    m_cardLayout->setSpacing(0);
    m_outerLayout->addWidget(m_card);
}

Section::Section(const QString &title, const QString &iconPath, QWidget *parent)
    : Section(parent)
{
    // Stored before buildHeader, which reads both members.
    m_title = title;
    m_iconPath = iconPath;
    buildHeader();
}

void Section::buildHeader()
{
    if (m_header)
        return;
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("SectionHeader"));
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSectionSpacing);

    m_iconLabel = new QLabel(m_header);
    m_iconLabel->setObjectName(QStringLiteral("SectionIcon"));
    m_iconLabel->setFixedSize(kSectionIconSide, kSectionIconSide);
    row->addWidget(m_iconLabel, 0, Qt::AlignVCenter);

    m_titleLabel = new Text(i18n::toUpper(m_title), Text::Overline, Text::Tertiary, m_header);
    m_titleLabel->setObjectName(QStringLiteral("SectionTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    row->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    row->addStretch();
    applyTitleColour();

    // The icon is a tinted pixmap and the title colour a palette entry, so neither follows a theme
    // change until set again here.
    theme::onAppearanceChanged(m_header, [this] {
        refreshIcon();
        applyTitleColour();
    });
    // The card is already in the layout; index 0 puts the header above it.
    m_outerLayout->insertWidget(0, m_header);
    refreshIcon();
}

void Section::setTitle(const QString &title)
{
    m_title = title;
    if (!m_titleLabel)
        return;
    // m_title keeps the case it was given; just the label shows upper case.
    m_titleLabel->setText(i18n::toUpper(title));
    applyTitleColour();
}

void Section::setIcon(const QString &iconPath)
{
    m_iconPath = iconPath;
    refreshIcon();
}

void Section::refreshIcon()
{
    if (!m_iconLabel)
        return;
    if (m_iconPath.isEmpty()) {
        // A hidden label takes no room in the row, so the title moves to the left edge.
        m_iconLabel->hide();
        return;
    }
    m_iconLabel->setPixmap(icons::pixmap(m_iconPath, tertiary(kIconAlpha), QSize(kSectionIconSide, kSectionIconSide)));
    m_iconLabel->show();
}

void Section::applyTitleColour()
{
    if (!m_titleLabel)
        return;
    QPalette palette = m_titleLabel->palette();
    const QColor colour = tertiary(kTitleAlpha);
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    palette.setColor(QPalette::All, QPalette::Text, colour);
    m_titleLabel->setPalette(palette);
}

} // namespace xui
