#pragma once

#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace benchhome {

// Points HOME and the XDG folders into `home` and puts QStandardPaths in test mode;
// called before the application object exists, so that a benchmark's settings, caches
// and databases never meet the machine's own.
inline void isolate(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace benchhome
