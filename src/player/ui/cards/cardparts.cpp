/*
 * Builds the header, title, label style and scroll area that cards share, so that they look alike;
 * each function stands alone and keeps no state.
 */
#include "player/ui/cards/cardparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include "player/ui/cards/overlaycard.h"
#include "theme/theme.h"
#include "theme/typography.h"

namespace player::cardparts {

QString labelStyleSheet(const char *colour)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(QLatin1String(colour));
}

// The row has no parent yet; the caller hands it over by adding it to the card's layout.
QHBoxLayout *headerRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    return row;
}

QLabel *titleLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFont(typography::label());
    theme::bindStyleSheet(label, [] { return OverlayCard::primaryLabelStyleSheet(); });
    return label;
}

void setUpScrollArea(QScrollArea *area, QWidget *content)
{
    // setWidget makes the area the owner of content, so callers may pass a widget without a
    // parent.
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theme::bindStyleSheet(area, [] { return OverlayCard::scrollAreaStyleSheet(); });
    area->viewport()->setAutoFillBackground(false);
    area->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
}

} // namespace player::cardparts
