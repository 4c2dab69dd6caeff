/*
 * Takes away the means to write the settings file for the object's lifetime and gives them back in
 * reverse order.
 */
#include "support/unwritablesettings.h"

#include <csignal>

#include <QFile>
#include <QSettings>

namespace testsupport {

UnwritableSettings::UnwritableSettings()
{
    {
        QSettings settings;
        m_path = settings.fileName();
    }
    if (!QFile::exists(m_path)) {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    m_permissions = QFile::permissions(m_path);
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    getrlimit(RLIMIT_FSIZE, &m_limit);
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = m_limit;
    // Lowering just the soft limit leaves the hard one in place, so the destructor may raise it
    // again without privileges.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
}

UnwritableSettings::~UnwritableSettings()
{
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_signal);
    QFile::setPermissions(m_path, m_permissions);
}

} // namespace testsupport
