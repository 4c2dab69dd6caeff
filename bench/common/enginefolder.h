#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace benchengine {

// Benchmarks live one folder beside the program's; the libVLC engine folder is
// linked in beside them so that the player finds it as the program does.
inline void borrowEngineFolder()
{
    const QString engineLink = QCoreApplication::applicationDirPath() + QStringLiteral("/engine");
    if (!QFileInfo::exists(engineLink))
        QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/engine"), engineLink);
}

} // namespace benchengine
