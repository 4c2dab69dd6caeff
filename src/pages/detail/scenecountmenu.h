#pragma once

#include <functional>

#include <QPointer>

#include "xui/popupmenubase.h"

namespace xui {

// The small menu above the scene-preview button that asks how many scenes to
// take: 8, 16, 24 or 36. The chosen count reaches the callback on the next turn
// of the event loop, after the menu has gone, and only while the menu's
// context (as a rule the button that opened it) still exists.
class SceneCountMenu : public PopupMenuBase {
    Q_OBJECT

public:
    // The counts offered, in order.
    static constexpr int kCounts[] = {8, 16, 24, 36};

    // context: the object whose life bounds the delayed callback; null takes the parent.
    SceneCountMenu(QWidget *parent, std::function<void(int)> onChosen, QObject *context = nullptr);

    // Opens the menu above the anchor, on the anchor's window; the menu deletes
    // itself when it closes. Nothing without an anchor. Returns the menu.
    static SceneCountMenu *popupAbove(QWidget *anchor, std::function<void(int)> onChosen);
    // Where popupAbove puts a menu of the given size above the anchor.
    static QPoint positionAbove(const QWidget *anchor, const QSize &menuSize);
};

} // namespace xui
