/*
 * Builds a popup with one item per offered scene count and reports the chosen one through a
 * callback. popupAbove creates the menu, sizes it, places it with positionAbove and shows it. A
 * click closes the menu first and delivers the count from a zero timer, which is tied to a context
 * object if there is one.
 */
#include "pages/detail/scenecountmenu.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr int kContentWidth = 200;
constexpr int kGapAboveAnchor = 4;

} // namespace

SceneCountMenu::SceneCountMenu(QWidget *parent, std::function<void(int)> onChosen, QObject *context)
    : PopupMenuBase(QStringLiteral("SceneCountMenu"), kContentWidth, parent)
{
    auto *title = new QLabel(tr("Scene preview"), this);
    title->setObjectName(QStringLiteral("SceneCountMenuTitle"));
    title->setFont(typography::bodyStrong());
    theme::bindStyleSheet(title, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; padding: %2px %3px; }")
            .arg(QLatin1String(theme::current()->textPrimary))
            .arg(4)
            .arg(8);
    });
    contentLayout()->addWidget(title);

    // A page closed while the menu was open must never be called back: the
    // delayed delivery is bound to the context's life.
    QPointer<QObject> guard = context ? context : static_cast<QObject *>(parent);
    // Remembers whether there was a context at all, since a null guard at click time could
    // otherwise mean either "none given" or "already destroyed".
    const bool bound = !guard.isNull();
    for (const int count : kCounts) {
        QPushButton *item = addItem(QStringLiteral(":/icons/image.svg"), tr("%n scenes", nullptr, count));
        item->setProperty("sceneCount", count);
        connect(item, &QPushButton::clicked, this, [this, onChosen, count, guard, bound] {
            // Copied before close() and then by value into the timer, so the delivery does not
            // depend on the menu, which may delete itself on closing.
            const std::function<void(int)> callback = onChosen;
            close();
            if (!callback)
                return;
            if (!bound) {
                QTimer::singleShot(0, [callback, count] { callback(count); });
                return;
            }
            // The check covers a context that died before the click; passing it to the timer
            // covers one that dies before the timer fires.
            if (guard)
                QTimer::singleShot(0, guard.data(), [callback, count] { callback(count); });
        });
    }
}

QPoint SceneCountMenu::positionAbove(const QWidget *anchor, const QSize &menuSize)
{
    const QPoint top = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    // Centred over the anchor: with its top centre at (500, 400), a 200x180 menu goes to x = 400,
    // y = 400 - 180 - 4 = 216.
    int x = top.x() - menuSize.width() / 2;
    int y = top.y() - menuSize.height() - kGapAboveAnchor;
    if (const QScreen *screen = anchor->screen()) {
        const QRect available = screen->availableGeometry();
        x = std::min(x, available.right() - menuSize.width());
        // The left edge is applied after the right one, so a menu wider than the screen still
        // shows its start.
        x = std::max(x, available.left());
        y = std::max(y, available.top());
    }
    return QPoint(x, y);
}

SceneCountMenu *SceneCountMenu::popupAbove(QWidget *anchor, std::function<void(int)> onChosen)
{
    if (!anchor)
        return nullptr;
    // The window is the parent but the anchor is the context: if the anchor's page goes while the
    // window stays, the choice is dropped.
    auto *menu = new SceneCountMenu(anchor->window(), std::move(onChosen), anchor);
    menu->setAttribute(Qt::WA_DeleteOnClose, true);
    // Must precede the move, as positionAbove works from the final size.
    menu->adjustSize();
    menu->move(positionAbove(anchor, menu->size()));
    menu->show();
    menu->raise();
    return menu;
}

} // namespace xui
