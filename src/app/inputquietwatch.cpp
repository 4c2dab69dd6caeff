/*
 * Sees events for the whole application through an event filter and starts a single-shot timer
 * again whenever one of them is real input by the person. While that timer runs the program is not
 * quiet; once it expires it is.
 */
#include "app/inputquietwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace app {

namespace {

bool isPersonsInput(const QEvent *event)
{
    // Events the program makes itself are not the person acting.
    if (!event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

} // namespace

InputQuietWatch::InputQuietWatch(const QString &timerName, int quietMs, QObject *parent)
    : QObject(parent)
    , m_quiet(new QTimer(this))
{
    m_quiet->setObjectName(timerName);
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(quietMs);
    // The application object must already exist, as instance() is null before that.
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputQuietWatch::isQuiet() const
{
    return !m_quiet->isActive();
}

bool InputQuietWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (isPersonsInput(event))
        m_quiet->start();
    // The base class returns false, so watched events still reach their targets.
    return QObject::eventFilter(watched, event);
}

} // namespace app
