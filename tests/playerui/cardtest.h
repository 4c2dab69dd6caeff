#pragma once

#include <initializer_list>

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "support/markingtranslator.h"

// What the tests of the player's cards share.
namespace cardtest {

using testsupport::MarkingTranslator;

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
