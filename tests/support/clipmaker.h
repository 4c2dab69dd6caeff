#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Makes a media clip with the ffmpeg command, e.g.
//   makeClip(dir, "red.mp4", {"-f", "lavfi", "-i", "color=c=red:s=320x240:d=2", "-c:v", "libx264"})
// Returns the clip's path, or an empty text (and the error in *error) when ffmpeg failed.
QString makeClip(const QString &folder, const QString &fileName, const QStringList &arguments,
                 QString *error = nullptr);

// A short H.264/AAC MP4 with test pattern and tone.
QString makeTestPatternClip(const QString &folder, const QString &fileName = QStringLiteral("pattern.mp4"),
                            int seconds = 2, const QString &size = QStringLiteral("320x240"));

// A 3-second MPEG transport stream of a picture (25 fps H.264; by default a test
// pattern, or any lavfi source such as "color=c=0xD02888:size=640x360:rate=25") and
// tone (MP2 at 48 kHz) whose streams all last exactly 3 s, so that TransportStreamLoop
// repeats it into an unbroken live stream. Empty (and *error) when ffmpeg failed.
QString makeLiveTransportStreamClip(const QString &folder, const QString &fileName = QStringLiteral("live.ts"),
                                    QString *error = nullptr,
                                    const QString &picture = QStringLiteral("testsrc=size=320x240:rate=25"));

} // namespace testsupport
