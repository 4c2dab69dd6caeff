/*
 * Stacks a text label over an arrow label, both held to the right, and fades them together with
 * one opacity effect on the widget. The arrow is a pixmap, so refreshArrow renders it again after
 * each appearance change, while setText touches the text label alone.
 */
#include "xui/guidancearrow.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QTransform>
#include <QVBoxLayout>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kGuidanceArrowSpacing = 4;
constexpr int kArrowInset = 8;
constexpr QSize kArrowSize(75, 78);
constexpr double kOpacity = 0.55;

} // namespace

GuidanceArrow::GuidanceArrow(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGuidanceArrowSpacing);

    m_textLabel = new Text(text, Text::Subtitle, Text::Muted, this);
    m_textLabel->setObjectName(QStringLiteral("GuidanceArrowText"));
    // Keeps markup characters in the hint as they are instead of reading them as rich text.
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(m_textLabel, 0, Qt::AlignRight);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, kArrowInset, 0);
    // The stretch takes the free width and pushes the arrow to the right, where the row's margin
    // keeps it 8 px from the edge.
    row->addStretch();
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setObjectName(QStringLiteral("GuidanceArrowArrow"));
    m_arrowLabel->setAttribute(Qt::WA_TranslucentBackground);
    row->addWidget(m_arrowLabel);
    column->addLayout(row);

    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(kOpacity);
    setGraphicsEffect(effect);

    // Gives the label its first pixmap and its size; the hook below acts on later changes only.
    refreshArrow();
    theme::onAppearanceChanged(this, [this] { refreshArrow(); });
}

void GuidanceArrow::setText(const QString &text)
{
    m_textLabel->setText(text);
}

void GuidanceArrow::refreshArrow()
{
    if (!m_arrowLabel)
        return;
    const QPixmap arrow = icons::pixmap(QStringLiteral(":/icons/short-arrow.svg"),
                                        theme::parseColor(theme::current()->textMuted), kArrowSize);
    // The drawing points up; the hint wants it pointing down at the control.
    QPixmap mirrored = arrow.transformed(QTransform::fromScale(1, -1), Qt::SmoothTransformation);
    // With the source's ratio the flipped pixmap keeps its logical size: at a ratio of 2, 150 x
    // 156 pixels show as 75 x 78.
    mirrored.setDevicePixelRatio(arrow.devicePixelRatio());
    m_arrowLabel->setPixmap(mirrored);
    m_arrowLabel->setFixedSize(kArrowSize);
}

} // namespace xui
