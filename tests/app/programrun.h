#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of the built program for process tests: started with a given
// environment and arguments, its console output (the log lines) collected.
class ProgramRun {
public:
    explicit ProgramRun(const QProcessEnvironment &environment, const QStringList &arguments = {});
    ~ProgramRun();

    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // The program beside the test binary.
    static QString programPath();
    // The environment every run starts from: this process's private home, no
    // session bus, the offscreen display.
    static QProcessEnvironment baseEnvironment();
    // Where a run with that environment keeps its log and settings.
    static QString logPath(const QProcessEnvironment &environment);
    static QString settingsPath(const QProcessEnvironment &environment);

    // Generous limits: a run under the sanitizers on a busy machine takes a quarter
    // of a minute to print its first line; the waits end as soon as the text comes.
    bool waitForOutput(const QString &text, int timeoutMs = 120000);
    bool waitForExit(int timeoutMs = 120000);
    QString output();
    // -1 for a run that a signal ended: a crash has no exit code of its own.
    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    // Ends the program at once, as a crash would: nothing is cleaned up.
    void kill();
    // Asks the program to end (SIGTERM) and waits for it: true when it ended by
    // itself with exit code 0. Its exit runs the sanitizers' checks, whose
    // report (a leak, say) changes the exit code; a failed end logs the output.
    bool quit(int timeoutMs = 120000);

private:
    void collect();

    QProcess m_process;
    QString m_output;
};
