// The style-sheet registry and the appearance hooks, with what a switch leaves
// for the next show of a widget that is hidden as it runs.

#include "theme/styleregistry.h"

#include <memory>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include "theme/switchscope_p.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"

namespace theme {

namespace {

using Hook = std::shared_ptr<const std::function<void()>>;

// What switches left for a hidden widget's next show.
struct Waiting {
    bool sheet = false;
    QList<Hook> hooks; // each once, in the order the switches reached them
    QMetaObject::Connection gone;
};

// Brings a waiting widget up to date as it is shown: a widget's show event
// comes before its first paint.
class ShowWatch : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Widget pointers are only keys: an entry goes with the widget's destroyed().
struct Registry {
    QHash<QWidget *, std::function<QString()>> builders;
    QHash<QWidget *, QString> applied;
    QHash<QWidget *, Waiting> waiting;
    int switches = 0; // switches telling the widgets now
    ShowWatch *watch = nullptr;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Whether a switch under way leaves the widget for its next show: a widget
// hidden in a window on screen, such as a page or panel built earlier and
// put away, whose number grows with the session. A window that is not on
// screen is brought up to date at once, as everything was before.
bool leavesForShow(const QWidget *widget)
{
    return registry().switches > 0 && !widget->isVisible() && widget->window()->isVisible();
}

Waiting &waitingFor(QWidget *widget)
{
    Registry &r = registry();
    const auto found = r.waiting.find(widget);
    if (found != r.waiting.end())
        return found.value();
    if (!r.watch)
        r.watch = new ShowWatch;
    widget->installEventFilter(r.watch);
    Waiting &entry = r.waiting[widget];
    entry.gone = QObject::connect(
        widget, &QObject::destroyed, r.watch, [widget] { registry().waiting.remove(widget); }, Qt::DirectConnection);
    return entry;
}

Waiting takeWaiting(QWidget *widget)
{
    Registry &r = registry();
    const auto found = r.waiting.find(widget);
    if (found == r.waiting.end())
        return {};
    Waiting entry = std::move(found.value());
    r.waiting.erase(found);
    widget->removeEventFilter(r.watch);
    QObject::disconnect(entry.gone);
    return entry;
}

void applySheet(QWidget *widget)
{
    Registry &r = registry();
    const auto found = r.builders.constFind(widget);
    if (found == r.builders.constEnd())
        return;
    // A copy: the builder may register again for this widget while it runs.
    const std::function<QString()> builder = found.value();
    const QString sheet = builder();
    const auto applied = r.applied.constFind(widget);
    if (applied != r.applied.constEnd() && applied.value() == sheet)
        return;
    r.applied.insert(widget, sheet);
    widget->setStyleSheet(sheet);
}

// The registry's answer to a switch, and to a registration while one runs.
void restyleOrWait(QWidget *widget)
{
    if (leavesForShow(widget))
        waitingFor(widget).sheet = true;
    else
        restyle(widget);
}

// Runs what waits for the widget: its sheet, then its hooks.
void catchUpOne(QWidget *widget)
{
    const Waiting entry = takeWaiting(widget);
    if (entry.sheet)
        applySheet(widget);
    for (const Hook &hook : entry.hooks)
        (*hook)();
}

// The widget and its waiting ancestors, from the outermost down: a parent's
// sheet cascades into its children, so it goes first.
void catchUpFromTop(QWidget *widget)
{
    const Registry &r = registry();
    // Guarded: a hook may take a widget away.
    QList<QPointer<QWidget>> chain;
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (r.waiting.contains(w))
            chain.prepend(w);
    }
    for (const QPointer<QWidget> &w : std::as_const(chain)) {
        if (w)
            catchUpOne(w);
    }
}

bool ShowWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType())
        catchUpFromTop(static_cast<QWidget *>(watched));
    return false;
}

} // namespace

void onAppearanceChanged(QObject *receiver, std::function<void()> hook)
{
    if (!receiver || !hook)
        return;
    if (!receiver->isWidgetType()) {
        QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, receiver, std::move(hook));
        return;
    }
    auto *widget = static_cast<QWidget *>(receiver);
    const Hook shared = std::make_shared<const std::function<void()>>(std::move(hook));
    QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, widget,
                     [widget, shared] { runOrWait(widget, shared); });
}

void runOrWait(QWidget *widget, const std::shared_ptr<const std::function<void()>> &work)
{
    if (!widget || !work || !*work)
        return;
    if (!leavesForShow(widget)) {
        (*work)();
        return;
    }
    QList<Hook> &hooks = waitingFor(widget).hooks;
    if (!hooks.contains(work))
        hooks.append(work);
}

void bindStyleSheet(QWidget *widget, std::function<QString()> builder)
{
    if (!widget || !builder)
        return;
    Registry &r = registry();
    const bool first = !r.builders.contains(widget);
    r.builders.insert(widget, std::move(builder));
    if (!first) {
        // Registered again while a switch runs (a hook binding the new
        // colours): a hidden widget waits for its show like the others.
        restyleOrWait(widget);
        return;
    }
    QObject::connect(
        widget, &QObject::destroyed, notifier(),
        [widget] {
            registry().builders.remove(widget);
            registry().applied.remove(widget);
        },
        Qt::DirectConnection);
    QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, widget, [widget] { restyleOrWait(widget); });
    restyle(widget);
}

void bindScrollBarStyleSheet(QAbstractScrollArea *area, std::function<QString()> builder)
{
    if (!area || !builder)
        return;
    bindStyleSheet(area->verticalScrollBar(), builder);
    bindStyleSheet(area->horizontalScrollBar(), std::move(builder));
}

void restyle(QWidget *widget)
{
    Registry &r = registry();
    if (!widget || !r.builders.contains(widget))
        return;
    const auto found = r.waiting.find(widget);
    if (found != r.waiting.end()) {
        found->sheet = false;
        if (found->hooks.isEmpty())
            takeWaiting(widget);
    }
    applySheet(widget);
}

void catchUp(QWidget *root)
{
    if (!root || registry().waiting.isEmpty())
        return;
    catchUpFromTop(root);
    const QList<QWidget *> found = root->findChildren<QWidget *>();
    const QList<QPointer<QWidget>> inside(found.cbegin(), found.cend());
    for (const QPointer<QWidget> &widget : inside) {
        if (widget && registry().waiting.contains(widget))
            catchUpOne(widget);
    }
}

int waitingForShow()
{
    return int(registry().waiting.size());
}

SwitchScope::SwitchScope()
{
    ++registry().switches;
}

SwitchScope::~SwitchScope()
{
    --registry().switches;
}

} // namespace theme
