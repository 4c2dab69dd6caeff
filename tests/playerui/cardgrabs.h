#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

#include "backdrop.h"
#include "playeruitest.h"
#include "support/grabwriter.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

// Pixel checks of the grabs of the player's controls over a Backdrop: what a
// translucent part shows is its colour laid over what the backdrop paints there.
namespace cardgrabs {

// The colour a card shows where only its fill is painted, over what lies below.
inline QColor cardFillOver(const QColor &below)
{
    QColor fill = playeruitest::colour(theme::current()->playerShadow);
    fill.setAlpha(224);
    return testsupport::over(below, fill);
}

// Whether both grabs of the backdrop show the card's fill beside the card's
// left edge, half way down, where no part of the card paints.
inline bool showsCardFill(const testsupport::Grabs &grabs, QWidget *backdrop, QWidget *card)
{
    const QPoint at = card->mapTo(backdrop, QPoint(5, card->height() / 2));
    const QColor below = backdropAt(backdrop->size(), at);
    return testsupport::grabsShowAt(grabs, at, [below] { return cardFillOver(below); });
}

// Saves the grabs of the backdrop under the name; whether the card's texts are
// whole and apart (the text-fit checks) and the card's fill shows in them.
inline bool readableCard(QWidget *backdrop, QWidget *card, const QString &name)
{
    const testsupport::Grabs grabs = testsupport::saveGrabs(backdrop, name);
    return testsupport::textsReadable(backdrop) && showsCardFill(grabs, backdrop, card);
}

// Whether both grabs of the backdrop show what a row of the cards shows at its
// left end, half way down: the accent's wash when marked, nothing of its own
// otherwise; over a card's fill, or straight over the backdrop.
inline bool showsRowMark(const testsupport::Grabs &grabs, QWidget *backdrop, QWidget *row, bool marked,
                         bool onCard = true)
{
    const QPoint at = row->mapTo(backdrop, QPoint(3, row->height() / 2));
    const QColor below = backdropAt(backdrop->size(), at);
    return testsupport::grabsShowAt(grabs, at, [below, marked, onCard] {
        const QColor ground = onCard ? cardFillOver(below) : below;
        QColor wash = playeruitest::accent();
        wash.setAlphaF(0.16f);
        return marked ? testsupport::over(ground, wash) : ground;
    });
}

// Whether both grabs of the backdrop show the accent at the point of a part
// filled with it (a pill button, a marked item).
inline bool showsAccentAt(const testsupport::Grabs &grabs, QWidget *backdrop, QWidget *part, QPoint at)
{
    return testsupport::grabsShowAt(grabs, part->mapTo(backdrop, at), [] { return playeruitest::accent(); });
}

} // namespace cardgrabs
