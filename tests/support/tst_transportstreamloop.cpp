// The endless live stream made from one transport stream clip: repeats carry the
// clock, the timestamps and the continuity counters on, as ffprobe and a walk over
// the packets see them, any repeat can be had on its own, and anything that is not
// a transport stream gives nothing.

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>

#include "support/clipmaker.h"
#include "support/testenvironment.h"
#include "support/transportstreamloop.h"
#include "support/waitbounds.h"

using testsupport::TransportStreamLoop;

namespace {

// Whole frames of both streams: 75 pictures and 125 MPEG audio frames of 1152 samples.
constexpr int kClipSeconds = 3;
constexpr int kFrameRate = 25;
constexpr qint64 kFrameTicks = TransportStreamLoop::kClockHz / kFrameRate;
constexpr int kSampleRate = 48000;
constexpr qint64 kAudioFrameTicks = 1152 * TransportStreamLoop::kClockHz / kSampleRate;

// The presentation times of one stream's packets ("v:0", "a:0"), in file order.
QList<qint64> packetTimes(const QString &path, const QString &stream)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), stream,
                 QStringLiteral("-show_entries"), QStringLiteral("packet=pts"), QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), path});
    if (!probe.waitForFinished(testsupport::workWaitMs()))
        return {};
    QList<qint64> times;
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        // "<pts>" or "<pts>," when the packet has side data; blank lines between.
        const QByteArray value = line.split(',').constFirst().trimmed();
        if (!value.isEmpty())
            times.append(value.toLongLong());
    }
    return times;
}

// PIDs whose continuity counter does not go up by one from one payload packet to the next.
QList<int> counterBreaks(const QByteArray &stream)
{
    QHash<int, int> last;
    QList<int> breaks;
    for (qsizetype at = 0; at + TransportStreamLoop::kPacketSize <= stream.size();
         at += TransportStreamLoop::kPacketSize) {
        const auto *packet = reinterpret_cast<const uchar *>(stream.constData() + at);
        const int pid = ((packet[1] & 0x1F) << 8) | packet[2];
        if (pid == 0x1FFF || !(packet[3] & 0x10))
            continue;
        const int counter = packet[3] & 0x0F;
        if (last.contains(pid) && counter != ((last.value(pid) + 1) & 0x0F) && !breaks.contains(pid))
            breaks.append(pid);
        last.insert(pid, counter);
    }
    return breaks;
}

} // namespace

class TestTransportStreamLoop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void notATransportStream_data();
    void notATransportStream();
    void firstRepeatIsTheClip();
    void repeatsMoveTheClockOn();

private:
    testsupport::TestEnvironment m_env;
    QByteArray m_clip;
};

void TestTransportStreamLoop::initTestCase()
{
    QString error;
    const QString seconds = QString::number(kClipSeconds);
    const QString path = testsupport::makeClip(
        m_env.path(QStringLiteral("clips")), QStringLiteral("loop.ts"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=size=160x120:rate=%1:duration=%2").arg(kFrameRate).arg(seconds), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(kSampleRate).arg(seconds),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("mp2"),
         QStringLiteral("-f"), QStringLiteral("mpegts")},
        &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_clip = file.readAll();
    QVERIFY(TransportStreamLoop::isTransportStream(m_clip));
}

void TestTransportStreamLoop::notATransportStream_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("part of a packet") << QByteArray(100, '\x47');
    QTest::newRow("no sync byte") << QByteArray(2 * TransportStreamLoop::kPacketSize, '\0');
    QTest::newRow("cut short") << QByteArray(3 * TransportStreamLoop::kPacketSize + 1, '\x47');
}

void TestTransportStreamLoop::notATransportStream()
{
    QFETCH(QByteArray, data);
    QVERIFY(!TransportStreamLoop::isTransportStream(data));
    TransportStreamLoop loop(data, kClipSeconds * TransportStreamLoop::kClockHz);
    QVERIFY(loop.next().isEmpty());
    QVERIFY(loop.next().isEmpty());
}

void TestTransportStreamLoop::firstRepeatIsTheClip()
{
    TransportStreamLoop loop(m_clip, kClipSeconds * TransportStreamLoop::kClockHz);
    QCOMPARE(loop.next(), m_clip);
    const QByteArray second = loop.next();
    QCOMPARE(second.size(), m_clip.size());
    QVERIFY(second != m_clip);
    QCOMPARE(loop.repeats(), qint64(2));
    // A repeat on its own is the same as the one reached by counting.
    QCOMPARE(loop.repeat(1), second);
    const QByteArray third = loop.next();
    QCOMPARE(loop.repeat(2), third);
    QVERIFY(loop.repeat(-1).isEmpty());
}

void TestTransportStreamLoop::repeatsMoveTheClockOn()
{
    constexpr int kRepeats = 3;
    TransportStreamLoop loop(m_clip, kClipSeconds * TransportStreamLoop::kClockHz);
    QByteArray stream;
    for (int i = 0; i < kRepeats; ++i)
        stream += loop.next();
    QCOMPARE(counterBreaks(m_clip), QList<int>());
    QCOMPARE(counterBreaks(stream), QList<int>());

    const QString path = m_env.path(QStringLiteral("clips/looped.ts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stream);
    file.close();

    // The pictures follow one another one frame apart across every seam.
    const QList<qint64> video = packetTimes(path, QStringLiteral("v:0"));
    QCOMPARE(video.size(), kRepeats * kClipSeconds * kFrameRate);
    for (qsizetype i = 1; i < video.size(); ++i)
        QVERIFY2(video.at(i) - video.at(i - 1) == kFrameTicks, qPrintable(QStringLiteral("frame %1").arg(i)));

    // So does the sound.
    const QList<qint64> audio = packetTimes(path, QStringLiteral("a:0"));
    QCOMPARE(audio.size(), kRepeats * kClipSeconds * kSampleRate / 1152);
    for (qsizetype i = 1; i < audio.size(); ++i)
        QVERIFY2(audio.at(i) - audio.at(i - 1) == kAudioFrameTicks,
                 qPrintable(QStringLiteral("audio frame %1").arg(i)));
}

QTEST_GUILESS_MAIN(TestTransportStreamLoop)
#include "tst_transportstreamloop.moc"
