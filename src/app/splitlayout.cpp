/*
 * Builds both panels once in the constructor and lets callers fill them afterwards: setHero() and
 * addFeature() on the left, setFormWidget() and setCornerWidget() on the right. The headline and
 * the feature icons carry theme colours inside their content, so their texts and icon paths are
 * kept in members and rendered again on an appearance change, while backgrounds follow through
 * bound style sheets. The corner widget belongs to no layout and is placed by hand whenever the
 * form panel resizes.
 */
#include "app/splitlayout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kHeroMarginH = 48;
constexpr int kHeroMarginV = 24;
constexpr int kHeroColumnMaxWidth = 480;
constexpr int kHeadlineGap = 16;
constexpr int kSubtitleGap = 20;
constexpr int kFeatureSpacing = 12;
// Leaves room for the widest form column with its side margins: 420 + 2 * 24 = 468 px.
constexpr int kFormPanelMinWidth = 540;
constexpr int kFormPanelMaxWidth = 720;
constexpr int kFormMarginH = 24;
constexpr int kFormMarginV = 16;
constexpr int kFormColumnMinWidth = 360;
constexpr int kFormColumnMaxWidth = 420;
constexpr int kBadgeSide = 42;
constexpr int kFeatureIconSide = 22;
constexpr int kCornerRight = 18;
constexpr int kCornerBottom = 24;

} // namespace

SplitLayout::SplitLayout(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SplitLayout"));
    // Both calls change nothing until a headline and rows have been set, so the registration can
    // come before the labels exist.
    theme::onAppearanceChanged(this, [this] {
        rebuildHeadline();
        renderFeatureIcons();
    });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *hero = new QWidget(this);
    hero->setObjectName(QStringLiteral("HeroPanel"));
    hero->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector keeps this background off the child widgets, which would
    // inherit a bare rule.
    theme::bindStyleSheet(hero, [] {
        return QStringLiteral("QWidget#HeroPanel { background: %1; }").arg(QLatin1String(theme::current()->heroBg));
    });
    auto *heroLayout = new QHBoxLayout(hero);
    heroLayout->setContentsMargins(kHeroMarginH, kHeroMarginV, kHeroMarginH, kHeroMarginV);
    // Pairs with the stretch after the column to centre it across the panel.
    heroLayout->addStretch();

    m_heroColumn = new QWidget(hero);
    m_heroColumn->setObjectName(QStringLiteral("HeroColumn"));
    m_heroColumn->setMaximumWidth(kHeroColumnMaxWidth);
    m_heroColumnLayout = new QVBoxLayout(m_heroColumn);
    m_heroColumnLayout->setContentsMargins(0, 0, 0, 0);
    m_heroColumnLayout->setSpacing(0);
    // Free height split 2 : 3, so the content sits a little above the middle.
    m_heroColumnLayout->addStretch(2);
    m_headline = new QLabel(m_heroColumn);
    m_headline->setObjectName(QStringLiteral("HeroHeadline"));
    m_headline->setTextFormat(Qt::RichText);
    m_headline->setWordWrap(true);
    m_heroColumnLayout->addWidget(m_headline);
    m_heroColumnLayout->addSpacing(kHeadlineGap);
    m_subtitle = new Text(QString(), Text::BodyLarge, Text::Tertiary, m_heroColumn);
    m_subtitle->setObjectName(QStringLiteral("HeroSubtitle"));
    m_subtitle->setWordWrap(true);
    m_heroColumnLayout->addWidget(m_subtitle);
    m_heroColumnLayout->addSpacing(kSubtitleGap);
    // Stays empty until addFeature() puts rows in; its place above the lower stretch keeps them
    // under the subtitle.
    m_featuresLayout = new QVBoxLayout;
    m_featuresLayout->setContentsMargins(0, 0, 0, 0);
    m_featuresLayout->setSpacing(kFeatureSpacing);
    m_heroColumnLayout->addLayout(m_featuresLayout);
    m_heroColumnLayout->addStretch(3);
    heroLayout->addWidget(m_heroColumn);
    heroLayout->addStretch();

    m_formPanel = new QWidget(this);
    m_formPanel->setObjectName(QStringLiteral("FormPanel"));
    m_formPanel->setAttribute(Qt::WA_StyledBackground);
    m_formPanel->setMinimumWidth(kFormPanelMinWidth);
    m_formPanel->setMaximumWidth(kFormPanelMaxWidth);
    theme::bindStyleSheet(m_formPanel, [] {
        return QStringLiteral("QWidget#FormPanel { background: %1; }").arg(QLatin1String(theme::current()->dialogBg));
    });
    // The corner widget has no layout to move it, so eventFilter() has to see the panel's resizes.
    m_formPanel->installEventFilter(this);
    auto *formLayout = new QHBoxLayout(m_formPanel);
    formLayout->setContentsMargins(kFormMarginH, kFormMarginV, kFormMarginH, kFormMarginV);
    formLayout->addStretch();

    m_formColumn = new QWidget(m_formPanel);
    m_formColumn->setObjectName(QStringLiteral("FormColumn"));
    m_formColumn->setMinimumWidth(kFormColumnMinWidth);
    m_formColumn->setMaximumWidth(kFormColumnMaxWidth);
    m_formColumnLayout = new QVBoxLayout(m_formColumn);
    m_formColumnLayout->setContentsMargins(0, 0, 0, 0);
    m_formColumnLayout->setSpacing(0);
    // These two stretches are items 0 and 1 of the column, and setFormWidget() counts on that when
    // it inserts at index 1.
    m_formColumnLayout->addStretch(0);
    m_formColumnLayout->addStretch(0);
    formLayout->addWidget(m_formColumn);
    formLayout->addStretch();

    // With factors 1 and 0 the spare width goes to the hero, while the form panel takes what its
    // size hint asks for, held between 540 and 720 px.
    layout->addWidget(hero, 1);
    layout->addWidget(m_formPanel, 0);
}

// The subtitle is replaced even when the first line is empty; only the headline then keeps its
// text. Both lines are stored because rebuildHeadline() needs them again when the colours change.
void SplitLayout::setHero(const QString &firstLine, const QString &secondLine, const QString &subtitle)
{
    m_headlineFirst = firstLine;
    m_headlineSecond = secondLine;
    m_subtitle->setText(subtitle);
    rebuildHeadline();
}

// The colours are written into the rich text itself, so a new scheme shows only once the whole
// text is composed again.
void SplitLayout::rebuildHeadline()
{
    if (m_headlineFirst.isEmpty())
        return;
    const theme::Theme *t = theme::current();
    m_headline->setFont(typography::h1());
    // One pass, so a line that happens to hold "%3" is never filled in again.
    m_headline->setText(QStringLiteral("<span style='color:%1;'>%2</span><br/><span style='color:%3;'>%4</span>")
                            .arg(QLatin1String(t->textPrimary), m_headlineFirst,
                                 QLatin1String(t->accent(theme::currentScheme()).base), m_headlineSecond));
}

// Rows are numbered in the order they are added, from 0, and updateFeature() takes that number.
// The row belongs to the hero column; m_features only points at its labels.
void SplitLayout::addFeature(const QString &iconPath, const QString &title, const QString &text)
{
    auto *row = new QWidget(m_heroColumn);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(kFeatureSpacing);

    auto *badge = new QLabel(row);
    badge->setFixedSize(kBadgeSide, kBadgeSide);
    badge->setAlignment(Qt::AlignCenter);
    // Half of the 42 px side gives a radius of 21 px, which makes the square label a circle.
    theme::bindStyleSheet(badge, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(QLatin1String(t->accent(theme::currentScheme()).subtle))
            .arg(kBadgeSide / 2);
    });

    auto *textColumn = new QWidget(row);
    auto *textLayout = new QVBoxLayout(textColumn);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(2);
    auto *titleText = new Text(title, Text::Label, textColumn);
    auto *bodyText = new Text(text, Text::Body, Text::Tertiary, textColumn);
    bodyText->setWordWrap(true);
    textLayout->addWidget(titleText);
    textLayout->addWidget(bodyText);

    // Aligned to the top, the badge stays level with the title when the body text wraps over
    // several lines.
    rowLayout->addWidget(badge, 0, Qt::AlignTop);
    rowLayout->addWidget(textColumn, 1);
    m_featuresLayout->addWidget(row);

    // Append before rendering: renderFeatureIcons() walks the list and would miss the new badge.
    // It redraws the earlier badges too.
    m_features.append(Feature{badge, titleText, bodyText, iconPath});
    renderFeatureIcons();
}

// Changes the two texts only; the badge and its icon path stay as addFeature() set them.
void SplitLayout::updateFeature(int index, const QString &title, const QString &text)
{
    if (index < 0 || index >= m_features.size())
        return;
    m_features.at(index).title->setText(title);
    m_features.at(index).text->setText(text);
}

// Pixmaps cannot follow a style sheet, so each icon is drawn again in the current accent colour.
void SplitLayout::renderFeatureIcons()
{
    const QColor colour = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
    for (const Feature &feature : std::as_const(m_features)) {
        // A row without an icon path keeps its plain coloured badge.
        if (!feature.badge || feature.iconPath.isEmpty())
            continue;
        // A 22 px icon centred in the 42 px badge leaves (42 - 22) / 2 = 10 px on each side.
        feature.badge->setPixmap(icons::pixmap(feature.iconPath, colour, QSize(kFeatureIconSide, kFeatureIconSide)));
    }
}

// Meant for one call: a further widget would be inserted above the first, which stays in the
// column.
void SplitLayout::setFormWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(m_formColumn);
    // Between the two stretches.
    m_formColumnLayout->insertWidget(1, widget);
}

// Null only ends the placing; a widget pinned earlier keeps its parent and position.
void SplitLayout::setCornerWidget(QWidget *widget)
{
    m_cornerWidget = widget;
    if (!widget)
        return;
    widget->setParent(m_formPanel);
    // Setting the parent hides a widget, so it has to be shown again. Raising it keeps it above
    // the form column where the two overlap.
    widget->show();
    widget->raise();
    placeCornerWidget();
}

void SplitLayout::placeCornerWidget()
{
    if (!m_cornerWidget)
        return;
    // The size hint is read at each placing, so changed content is taken into account at the next
    // panel resize.
    m_cornerWidget->resize(m_cornerWidget->sizeHint());
    // In a panel of 600 x 700 px, a widget of 100 x 32 px lands at x = 600 - 100 - 18 = 482 and y
    // = 700 - 32 - 24 = 644.
    m_cornerWidget->move(m_formPanel->width() - m_cornerWidget->width() - kCornerRight,
                         m_formPanel->height() - m_cornerWidget->height() - kCornerBottom);
}

bool SplitLayout::eventFilter(QObject *watched, QEvent *event)
{
    // The panel already has its new size when the event arrives, so the placing can read width()
    // and height() directly. The event is not consumed and still reaches the panel.
    if (watched == m_formPanel && event->type() == QEvent::Resize)
        placeCornerWidget();
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
