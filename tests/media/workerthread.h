#pragma once

#include <QObject>
#include <QThread>

namespace mediaclips {

// Wires a worker to a thread of its own the way the dialogs do: started runs
// it, its last signal quits the thread, and the finished thread deletes both.
// The caller connects what it records and then starts the returned thread.
template <typename Worker, typename LastSignal>
QThread *threadFor(Worker *worker, LastSignal lastSignal)
{
    auto *thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, &Worker::run);
    QObject::connect(worker, lastSignal, thread, &QThread::quit);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return thread;
}

} // namespace mediaclips
