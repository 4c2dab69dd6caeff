#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

// Records every message the program logs while it exists (from any thread) and passes
// it on to the previous handler.
class LogCapture {
public:
    struct Message {
        QtMsgType type;
        QString category;
        QString text;
        // When it was logged: nanoseconds on the monotonic clock that QElapsedTimer
        // reads, from a start common to the whole process.
        qint64 atNs = 0;
    };

    LogCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Message> messages() const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }
    // Texts of the messages of one category that contain `fragment`.
    QStringList texts(const QString &category, const QString &fragment = QString()) const
    {
        QStringList result;
        for (const Message &message : messages())
            if (message.category == category && message.text.contains(fragment))
                result << message.text;
        return result;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_messages.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        LogCapture *self = s_current;
        if (!self)
            return;
        {
            QMutexLocker lock(&self->m_mutex);
            self->m_messages.append({type, QString::fromLatin1(context.category), text, monotonicNs()});
        }
        // Only the test's own failures need to reach the console; libVLC is chatty.
        if (type == QtFatalMsg)
            self->m_previous(type, context, text);
    }

    static qint64 monotonicNs()
    {
        static const QElapsedTimer clock = [] {
            QElapsedTimer started;
            started.start();
            return started;
        }();
        return clock.nsecsElapsed();
    }

    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<Message> m_messages;
};
