#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testsupport {

// Records the messages the program logs while it lives, from any thread: those
// of every category, or of one. A capture of one category passes every message
// on to the handler before it, so the test's output still shows them; a capture
// of all passes on fatal ones only (libVLC is chatty). Captures nest: an inner
// one hands over to the outer one when it ends.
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
        : LogCapture(nullptr)
    {
    }
    explicit LogCapture(const char *category)
        : m_category(category)
    {
        QMutexLocker lock(&s_lock);
        m_outer = s_current;
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        QMutexLocker lock(&s_lock);
        qInstallMessageHandler(m_previous);
        s_current = m_outer;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Message> entries() const
    {
        QMutexLocker lock(&m_mutex);
        // A copy of its own: a list shared with the recording one would be let go
        // by the reader while a logging thread, seeing it unshared by a plain read
        // of the count, moves its strings into a larger list.
        QList<Message> copy = m_messages;
        copy.detach();
        return copy;
    }
    // The texts of the recorded messages, in order.
    QStringList messages() const
    {
        QStringList result;
        for (const Message &message : entries())
            result << message.text;
        return result;
    }
    // Texts of the messages of one category that contain `fragment`.
    QStringList texts(const QString &category, const QString &fragment = QString()) const
    {
        QStringList result;
        for (const Message &message : entries())
            if (message.category == category && message.text.contains(fragment))
                result << message.text;
        return result;
    }
    // Texts that start with the prefix.
    QStringList starting(const QString &prefix) const
    {
        return messages().filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix)));
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_messages.clear();
    }

private:
    // Messages come from any thread (Qt's own, libVLC's, the program's workers): the
    // current capture is set, used and ended under one lock, so a message never
    // meets a capture half made or already gone.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        QMutexLocker lock(&s_lock);
        if (s_current)
            s_current->take(type, context, text);
    }

    void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (!m_category || (context.category && qstrcmp(context.category, m_category) == 0)) {
            QMutexLocker lock(&m_mutex);
            m_messages.append({type, QString::fromLatin1(context.category), text, monotonicNs()});
        }
        if (!m_category && type != QtFatalMsg)
            return;
        // The handler before an inner capture is the outer capture's.
        if (m_outer)
            m_outer->take(type, context, text);
        else if (m_previous)
            m_previous(type, context, text);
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

    static inline QMutex s_lock;
    static inline LogCapture *s_current = nullptr;
    const char *m_category = nullptr;
    LogCapture *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<Message> m_messages;
};

} // namespace testsupport
