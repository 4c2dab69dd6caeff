#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Clips the media tests share, made with the ffmpeg command into a test folder.
namespace testsupport {
class LocalHttpServer;
}

namespace mediaclips {

// H.264 test pattern with AAC tone, 320x240, 25 fps, 2 s.
QString patternMp4(const QString &folder);
// MPEG-2 video (PID 256) and MP2 stereo 48 kHz audio (PID 257, language "eng",
// title "Main") in a transport stream, 2 s; bit-exact, so the same bytes every time.
QString fixedTs(const QString &folder);
// AAC tone only.
QString audioOnly(const QString &folder);
// Matroska with a 320x240 and a 160x120 video stream (comment, hearing impaired),
// a subtitle stream (French, title "Signs", default and forced) and an attachment;
// the container's title is "Sampler".
QString twoVideos(const QString &folder);
// Red for 2 s, green for 2 s, blue for 2 s; 160x120, 25 fps, every frame a key frame.
// With transportStreamWithOffset: MPEG-2 in a transport stream whose clock
// starts 10000 s late; otherwise H.264 in MP4.
QString colourThirds(const QString &folder, bool transportStreamWithOffset);
// A moving test pattern of 30 s, 160x120, 25 fps, with a key frame every 10 s
// only, so that a backward seek lands seconds before the position asked for.
QString sparseKeyFrames(const QString &folder);
// Exactly three frames: red, green and blue.
QString threeFrames(const QString &folder);

// Serves the clip again and again without a length, as a live channel is served.
void routeLiveStream(testsupport::LocalHttpServer &server, const QString &path, const QString &clip);

// Accepts requests on the path and never answers them.
void routeSilence(testsupport::LocalHttpServer &server, const QString &path);

// The colour that dominates a picture: Qt::red, Qt::green, Qt::blue or Qt::black.
Qt::GlobalColor dominantColour(const QImage &image);

} // namespace mediaclips
