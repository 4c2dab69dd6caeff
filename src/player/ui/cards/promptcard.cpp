/*
 * Builds the frame of a prompt in two steps: the constructor lays out header and message, and
 * addButtonRow() later appends the button, so a derived card can put its own content in between.
 * Until that second step the button is null, which the metrics code allows for. Scale changes
 * arrive through onMetricsChanged(), which sets fonts and button size anew.
 */
#include "player/ui/cards/promptcard.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "theme/theme.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"

namespace player {

namespace {

constexpr int kCloseSize = 24;
constexpr int kButtonHeight = 30;
constexpr int kSideRoom = 48;

} // namespace

PromptCard::PromptCard(QWidget *parent, bool wrapMessage)
    : OverlayCard(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 14, 16, 14);
    m_layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(typography::subtitle());
    theme::bindStyleSheet(m_titleLabel, [] { return OverlayCard::primaryLabelStyleSheet(); });
    header->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    m_closeButton = makeCloseButton(kCloseSize);
    header->addWidget(m_closeButton, 0, Qt::AlignTop);
    m_layout->addLayout(header);

    m_messageLabel = new QLabel(this);
    m_messageLabel->setFont(typography::body());
    m_messageLabel->setWordWrap(wrapMessage);
    theme::bindStyleSheet(m_messageLabel, [] { return OverlayCard::secondaryLabelStyleSheet(); });
    m_layout->addWidget(m_messageLabel);
}

// Call it once, after the card's own content has gone into cardLayout(), since the row is appended
// at the end.
void PromptCard::addButtonRow(Qt::FocusPolicy buttonFocus)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    m_button = new QPushButton(this);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setFocusPolicy(buttonFocus);
    m_button->setFixedHeight(kButtonHeight);
    m_button->setFont(typography::bodyStrong());
    row->addWidget(m_button);
    m_layout->addLayout(row);
    applyButtonMetrics();
    // The pill's style sheet is a string fixed when it is set, so a change of appearance needs it
    // built again.
    theme::onAppearanceChanged(this, [this] { applyButtonMetrics(); });
}

int PromptCard::widthFor(int available, int high, int low) const
{
    // The lower bound wins over the side room. At scale 1 with high 360 and low 280: 1000
    // available gives 360, 350 gives 302, 300 gives 280 rather than 252, and 200 gives the whole
    // 200.
    return std::max(std::min(scaled(high), available - kSideRoom), std::min(available, scaled(low)));
}

void PromptCard::applyButtonMetrics()
{
    if (!m_button)
        return;
    const int height = scaled(kButtonHeight);
    m_button->setFixedHeight(height);
    // Half the height as radius makes the ends round: 30 high gives 15. Both must come from the
    // same scaled height.
    m_button->setStyleSheet(pillButtonStyleSheet(height / 2));
}

void PromptCard::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    // Fonts are scaled from the typography base, not from the label's present font, so repeated
    // changes do not add up.
    m_titleLabel->setFont(scaledFont(typography::subtitle()));
    m_messageLabel->setFont(scaledFont(typography::body()));
    if (m_button)
        m_button->setFont(scaledFont(typography::bodyStrong()));
    applyButtonMetrics();
}

void PromptCard::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
