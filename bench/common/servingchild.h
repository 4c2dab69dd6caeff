#pragma once

// Benchmarks whose servers must be no work of the measured process start
// themselves again with --serve: the child serves, announces its URLs on
// standard output one line each, and ends when its standard input closes, so
// that it never outlives the benchmark.

#include <cstdio>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace servingchild {

// The child's side: announces `lines`, then serves from the event loop until
// its standard input closes.
inline int serveUntilInputCloses(QCoreApplication &app, const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines)
        std::printf("%s\n", line.constData());
    std::fflush(stdout);
    QThread *waiter = QThread::create([] {
        QFile input;
        if (input.open(stdin, QIODevice::ReadOnly))
            input.readAll();
    });
    QObject::connect(waiter, &QThread::finished, &app, &QCoreApplication::quit);
    waiter->start();
    const int code = app.exec();
    waiter->wait();
    delete waiter;
    return code;
}

// The parent's side: this program started with --serve and `arguments`, and
// the `count` lines it announced (empty when it did not announce them within
// `boundMs`). The child ends with this object.
class Child {
public:
    explicit Child(const QStringList &arguments = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--serve")} + arguments);
    }
    ~Child()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    QList<QByteArray> announced(int count, int boundMs = 120000)
    {
        QByteArray text;
        while (text.count('\n') < count && m_process.waitForReadyRead(boundMs))
            text += m_process.readAllStandardOutput();
        QList<QByteArray> lines = text.trimmed().split('\n');
        for (QByteArray &line : lines)
            line = line.trimmed();
        if (lines.size() != count || lines.contains(QByteArray()))
            return {};
        return lines;
    }

private:
    QProcess m_process;
};

} // namespace servingchild
