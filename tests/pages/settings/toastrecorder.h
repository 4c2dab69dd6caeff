#pragma once

#include <QChildEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "xui/toast.h"

// Records every toast shown on a widget with its text and kind, read once the
// toast is built, so that no toast is missed however soon it goes away.
class ToastRecorder : public QObject {
public:
    explicit ToastRecorder(QWidget *host) { host->installEventFilter(this); }
    QStringList shown(xui::Toast::Kind kind) const { return m_shown.value(kind); }
    int count() const
    {
        int total = 0;
        for (const QStringList &texts : m_shown)
            total += int(texts.size());
        return total;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QPointer<QObject> child = static_cast<QChildEvent *>(event)->child();
            QMetaObject::invokeMethod(
                this,
                [this, child] {
                    if (auto *toast = qobject_cast<xui::Toast *>(child.data()))
                        m_shown[toast->kind()] << toast->text();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QHash<int, QStringList> m_shown;
};
