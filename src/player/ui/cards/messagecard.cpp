/*
 * Lays out an icon, a title and a text in a column on a given card, and keeps them styled and
 * sized. build() comes first and returns the parts that followTheme() and fitHeight() work on: one
 * repeats the styling on theme changes, the other adapts the card to its wrapped text. widthFor()
 * stands apart and needs no card.
 */
#include "player/ui/cards/messagecard.h"

#include <algorithm>

#include <QLabel>
#include <QMargins>
#include <QVBoxLayout>

#include "player/ui/cards/overlaycard.h"
#include "theme/theme.h"
#include "theme/typography.h"

namespace player::messagecard {

namespace {

constexpr int kIconSide = 36;
constexpr int kMinAvailable = 160;
constexpr double kWidthShare = 0.45;
constexpr int kMinWidth = 280;
constexpr int kMaxWidth = 460;

QLabel *makeLabel(QWidget *card, QVBoxLayout *layout)
{
    auto *label = new QLabel(card);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    return label;
}

} // namespace

Parts build(QWidget *card)
{
    Parts parts;
    parts.layout = new QVBoxLayout(card);
    parts.layout->setContentsMargins(22, 18, 22, 18);
    parts.layout->setSpacing(0);
    parts.layout->setAlignment(Qt::AlignCenter);
    parts.icon = makeLabel(card, parts.layout);
    parts.icon->setFixedSize(kIconSide, kIconSide);
    parts.iconGap = new QSpacerItem(0, kIconGap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    parts.layout->addSpacerItem(parts.iconGap);
    parts.title = makeLabel(card, parts.layout);
    parts.title->setWordWrap(true);
    parts.title->setFont(typography::subtitle());
    parts.layout->addSpacing(4);
    parts.text = makeLabel(card, parts.layout);
    parts.text->setWordWrap(true);
    parts.text->setFont(typography::body());
    applyLabelStyles(parts);
    return parts;
}

void applyLabelStyles(const Parts &parts)
{
    parts.title->setStyleSheet(OverlayCard::primaryLabelStyleSheet());
    parts.text->setStyleSheet(OverlayCard::secondaryLabelStyleSheet());
}

// The card is the context of both connections, so they end with it. Nothing runs at once: the
// first icon is the caller's to draw.
void followTheme(QWidget *card, const Parts &parts, std::function<void()> renderIcon)
{
    const auto restyle = [card, parts, renderIcon = std::move(renderIcon)] {
        applyLabelStyles(parts);
        renderIcon();
        card->update();
    };
    QObject::connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, card, restyle);
    QObject::connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, card, restyle);
}

// At width 450 the labels get at least 406, so wrapping is worked out for the full inner width.
// heightForWidth() gives -1 when height does not depend on width; the adjusted height then stays.
void fitHeight(QWidget *card, const Parts &parts, int cardWidth)
{
    const QMargins margins = parts.layout->contentsMargins();
    const int inner = cardWidth - margins.left() - margins.right();
    parts.title->setMinimumWidth(inner);
    parts.text->setMinimumWidth(inner);
    card->adjustSize();
    if (const int needed = card->heightForWidth(card->width()); needed > 0)
        card->resize(card->width(), needed);
}

// At scale 1, 1000 gives 450, 1200 is capped at 460, 400 is raised to 280, and 200 stays 200
// because the lower bound may not exceed the space. Anything below 160 counts as 160.
int widthFor(int available, double scale)
{
    const int w = std::max(available, kMinAvailable);
    const int share = int(w * kWidthShare);
    const int low = std::min(qRound(kMinWidth * scale), w);
    if (share < low)
        return low;
    return std::min(share, qRound(kMaxWidth * scale));
}

} // namespace player::messagecard
