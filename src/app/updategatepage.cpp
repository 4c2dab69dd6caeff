/*
 * Lays out a centred column of a round badge, a title and a body text on a plain themed
 * background. The constructor builds the widgets once; afterwards updateBadgeIcon() redraws the
 * icon when the appearance changes and retranslate() replaces the texts when the language does.
 */
#include "app/updategatepage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/text.h"

namespace {

constexpr int kUpdateGatePageBadgeSide = 96;
constexpr int kIconSide = 44;

} // namespace

UpdateGatePage::UpdateGatePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdateGatePage"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The selector names this object, so the background stays off the child labels; it must match
    // the object name set above.
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#UpdateGatePage { background: %1; }")
            .arg(QLatin1String(theme::current()->windowBg));
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    // With the stretch of 4 below, the column sits a little above the middle: of 700 spare pixels,
    // 300 go above it and 400 below.
    layout->addStretch(3);

    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("UpdateGateBadge"));
    m_badge->setAttribute(Qt::WA_StyledBackground);
    m_badge->setFixedSize(kUpdateGatePageBadgeSide, kUpdateGatePageBadgeSide);
    m_badge->setAlignment(Qt::AlignCenter);
    theme::bindStyleSheet(m_badge, [] {
        // Half the side as radius, 96 / 2 = 48, turns the square label into a circle.
        return QStringLiteral("QLabel#UpdateGateBadge { background: %1; border-radius: %2px; }")
            .arg(QLatin1String(theme::current()->accent(theme::currentScheme()).subtle))
            .arg(kUpdateGatePageBadgeSide / 2);
    });
    updateBadgeIcon();
    theme::onAppearanceChanged(m_badge, [this] { updateBadgeIcon(); });
    layout->addWidget(m_badge, 0, Qt::AlignHCenter);

    layout->addSpacing(20);
    m_title = new xui::Text(QString(), xui::Text::H4, xui::Text::Primary, this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    layout->addWidget(m_title);

    layout->addSpacing(10);
    m_body = new xui::Text(QString(), xui::Text::BodyLarge, xui::Text::Muted, this);
    m_body->setObjectName(QStringLiteral("UpdateGateBody"));
    m_body->setAlignment(Qt::AlignCenter);
    m_body->setWordWrap(true);
    layout->addWidget(m_body);
    layout->addStretch(4);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// The accent colour is part of the pixmap, so a new scheme needs a new pixmap.
void UpdateGatePage::updateBadgeIcon()
{
    if (!m_badge)
        return;
    const QColor colour = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
    m_badge->setPixmap(
        icons::pixmap(QStringLiteral(":/icons/cloud-download.svg"), colour, QSize(kIconSide, kIconSide)));
}

void UpdateGatePage::retranslate()
{
    m_title->setText(tr("Critical update required"));
    m_body->setText(tr("Ombrix Player needs to install a critical update before you can continue."));
}
