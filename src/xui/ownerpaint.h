#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QtGlobal>

class QLabel;
class QPainter;

// What the rows of lists that grow with the catalogue (category rows, episode
// cards, sync-change entries) paint from the theme record as they paint, with
// no sheet and no hook of their own: one way to draw a text and one way to
// draw an icon, so that every such row draws them alike.
namespace xui::ownerpaint {

// The label's text as a label draws plain text, in `colour`: its alignment
// taken for `direction`, within its contents less its margin, wrapped when the
// label wraps words, laid out in `direction`; `extraFlags` are added to the
// text flags (Qt::TextSingleLine, ...).
void text(QPainter &painter, const QLabel &label, const QColor &colour, Qt::LayoutDirection direction,
          int extraFlags = 0);

// The icon at `path` in `colour`, `size` px square, centred in `area`. Nothing
// for an icon that cannot be drawn.
void icon(QPainter &painter, const QString &path, const QColor &colour, int size, const QRect &area);

} // namespace xui::ownerpaint
