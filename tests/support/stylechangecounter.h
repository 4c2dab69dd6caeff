#pragma once

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace testsupport {

// Counts the style changes that reach the given widgets or anything inside them, for
// checks that moving or opening a large tree does not style it all again.
class StyleChangeCounter : public QObject {
public:
    template <typename W>
    explicit StyleChangeCounter(const QList<QPointer<W>> &roots)
    {
        for (const QPointer<W> &root : roots)
            m_roots.append(root.data());
        qApp->installEventFilter(this);
    }
    explicit StyleChangeCounter(QWidget *root)
        : StyleChangeCounter(QList<QPointer<QWidget>>{root})
    {
    }
    ~StyleChangeCounter() override { qApp->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            for (const QPointer<QWidget> &root : std::as_const(m_roots))
                m_count += root && (widget == root || root->isAncestorOf(widget));
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_roots;
    int m_count = 0;
};

} // namespace testsupport
