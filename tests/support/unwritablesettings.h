#pragma once

#include <QFileDevice>
#include <QString>

#include <sys/resource.h>

namespace testsupport {

// While it lives, writing the settings file fails the way it does on a read-only
// file or a full disk, whoever runs the test: the file is made read-only, and since
// the superuser writes read-only files all the same, no file of the process may grow
// either (a file size limit of 0, with the signal for going over it ignored). Keep
// it around the one action under test: the log file and the grabs cannot grow
// meanwhile. The file is created (empty) when it is missing.
class UnwritableSettings {
public:
    UnwritableSettings();
    ~UnwritableSettings();

    UnwritableSettings(const UnwritableSettings &) = delete;
    UnwritableSettings &operator=(const UnwritableSettings &) = delete;

    QString fileName() const { return m_path; }

private:
    QString m_path;
    QFileDevice::Permissions m_permissions;
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

} // namespace testsupport
