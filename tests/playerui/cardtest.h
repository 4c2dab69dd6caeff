#pragma once

#include <initializer_list>

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>
#include <QWidget>

// What the tests of the player's cards share.
namespace cardtest {

// A translator that marks every text of one context as "[text]", so that a
// test sees which texts a language switch sets again.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char *context)
        : m_context(context)
    {
    }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (m_context != context)
            return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
};

// A list of plain texts.
inline QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

inline QTimer *timer(QObject *owner, const char *name)
{
    return owner->findChild<QTimer *>(QLatin1String(name));
}

// Runs out a timer now, as if its time had passed.
inline void fire(QTimer *timer)
{
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

// One wheel notch (120 up, -120 down) over the widget's centre.
inline void wheel(QWidget *widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace cardtest
