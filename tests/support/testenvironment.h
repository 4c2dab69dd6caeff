#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A private home for one test process: HOME, the XDG folders and TMPDIR point into
// a temporary folder, Qt's standard paths are in test mode, and the application
// identity is the program's, so settings, databases, logs and caches never touch
// a real profile. Create it before anything reads a standard path.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString tempPath() const;

    // The environment a child process needs to share this private home.
    QStringList processEnvironment() const;

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
