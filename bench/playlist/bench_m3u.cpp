// Parsing speed of the M3U parser over generated playlists, from the bytes as a
// download gives them (the road of an import), beside a bare line reader over
// the same bytes and, with --peer, beside the npm package
// iptv-playlist-parser parsing the same file in memory (run by node through
// bench/playlist/m3upeer.js). Rounds of the three are interleaved. An import
// parses once, in a process whose memory is still fresh: the bound against the
// peer is on the first parse of each side, and every size runs in a process of
// its own. The best of three rounds is shown beside it, and the peak memory of
// the parse runs (the bytes they read included) beside the playlist's size.
// The peer parses again for its best only at the default size: at a million
// entries each of its rounds took longer than the rest of the run together.
// The first parses are held as their wall time less the parsing thread's waits
// for a processor, each side's: on busy cores the two processes wait for their
// share of a core unequally, the program's with its other threads beside it.
//
//   bench_m3u [--peer SCRIPT] [entries=100000 ...]

#include <algorithm>
#include <cstdio>
#include <optional>

#include <malloc.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "m3udocument.h"
#include "playlist/playlist.h"

namespace {

constexpr int kRounds = 3;
constexpr int kDefaultEntries = 100000;
// The peer must take at least five times as long as the program's parser.
constexpr double kPeerLimit = 1.0 / 5.0;

// The peer parser in a node process of its own, holding the playlist in memory.
class Peer {
public:
    bool start(const QString &script, const QString &playlistPath)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The peer keeps every line and item of a large playlist as objects.
        m_process.start(QStringLiteral("node"), {QStringLiteral("--max-old-space-size=12288"), script, playlistPath});
        return m_process.waitForStarted() && readLine() == "ready";
    }

    struct Round {
        double ms = 0;
        qint64 items = 0;
        // The CPU time of the peer's process over the parse.
        double cpuMs = 0;
        // The parsing thread's waits for a processor over the parse.
        double waitedMs = 0;
    };

    // One parse, nothing when it failed.
    std::optional<Round> parse()
    {
        m_process.write("parse\n");
        const QList<QByteArray> reply = readLine().split(' ');
        bool timeOk = false;
        bool itemsOk = false;
        Round round;
        round.ms = reply.value(0).toDouble(&timeOk);
        round.items = reply.value(1).toLongLong(&itemsOk);
        round.cpuMs = reply.value(2).toDouble();
        round.waitedMs = reply.value(3).toDouble();
        if (!timeOk || !itemsOk)
            return std::nullopt;
        return round;
    }

    ~Peer()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }

private:
    QByteArray readLine()
    {
        while (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(-1))
                return m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray();
        }
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
};

// The process's CPU time and page faults so far.
struct Usage {
    double userMs = 0;
    double systemMs = 0;
    long pageFaults = 0;

    static Usage now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        return {ms(usage.ru_utime), ms(usage.ru_stime), usage.ru_minflt + usage.ru_majflt};
    }
};

// Figure ids of the default size stay as they were; other sizes carry theirs.
QString figureId(const char *name, int entries)
{
    const QString id = QString::fromLatin1(name);
    return entries == kDefaultEntries ? id : QStringLiteral("%1.%2").arg(id).arg(entries);
}

// Measures one playlist size; false when a parse or the peer went wrong.
bool measure(int entries, const QString &peerScript)
{
    const QByteArray utf8 = benchplaylist::makePlaylist(entries);
    const double mib = utf8.size() / 1048576.0;
    std::printf("playlist: %d entries, %.1f MiB as UTF-8, peak RSS after generating %.0f MiB\n", entries, mib,
                benchfigure::statusMiB("VmHWM"));

    QTemporaryDir folder;
    std::optional<Peer> peer;
    if (!peerScript.isEmpty()) {
        const QString path = folder.filePath(QStringLiteral("playlist.m3u"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(utf8) != utf8.size()) {
            std::printf("cannot write the playlist for the peer to %s\n", qPrintable(path));
            return false;
        }
        file.close();
        peer.emplace();
        if (!peer->start(peerScript, path)) {
            std::printf("the peer parser did not start (node %s)\n", qPrintable(peerScript));
            return false;
        }
    }

    double best = 1e300;
    double parsePeak = 0;
    double first = 0;
    double peerFirst = 0;
    double walk = 1e300;
    double peerBest = 1e300;
    qsizetype parsed = 0;
    qsizetype tags = 0;
    qint64 peerItems = 0;
    double firstCpuMs = 0;
    double peerFirstCpuMs = 0;
    double firstWaitedMs = 0;
    double peerFirstWaitedMs = 0;
    const int peerRounds = entries == kDefaultEntries ? kRounds : 1;
    for (int run = 0; run < kRounds; ++run) {
        QElapsedTimer timer;
        timer.start();
        tags = benchplaylist::readLines(QString::fromUtf8(utf8));
        walk = std::min(walk, timer.nsecsElapsed() / 1e9);
        // The peak of a parse run starts with the bytes it reads.
        malloc_trim(0);
        benchfigure::resetPeak();
        const Usage before = Usage::now();
        const qint64 waitedBefore = benchprobe::detail::runQueueWaitNs();
        timer.restart();
        const playlist::Playlist result = playlist::Playlist::fromBytes(utf8);
        const double seconds = timer.nsecsElapsed() / 1e9;
        const qint64 waitedAfter = benchprobe::detail::runQueueWaitNs();
        const Usage after = Usage::now();
        best = std::min(best, seconds);
        parsePeak = std::max(parsePeak, benchfigure::statusMiB("VmHWM"));
        if (run == 0) {
            first = best;
            firstCpuMs = after.userMs - before.userMs + after.systemMs - before.systemMs;
            firstWaitedMs = waitedBefore >= 0 && waitedAfter >= 0 ? (waitedAfter - waitedBefore) / 1e6 : 0.0;
        }
        // A parse touches its result's memory for the first time; on a
        // virtual machine the first write to each page can cost more than
        // the parse's own work, in user time as well as system time.
        std::printf("parse round %d: %.0f ms, CPU %.0f ms user and %.0f ms system, %ld page faults\n", run + 1,
                    seconds * 1000, after.userMs - before.userMs, after.systemMs - before.systemMs,
                    after.pageFaults - before.pageFaults);
        parsed = result.entries.size();
        if (peer && run < peerRounds) {
            const auto round = peer->parse();
            if (!round) {
                std::printf("the peer parser failed (stderr has its message)\n");
                return false;
            }
            peerBest = std::min(peerBest, round->ms / 1000.0);
            if (run == 0) {
                peerFirst = peerBest;
                peerFirstCpuMs = round->cpuMs;
                peerFirstWaitedMs = round->waitedMs;
            }
            peerItems = round->items;
        }
    }
    std::printf("bare line reader: %.3f s, %lld tag lines\n", walk, qint64(tags));
    std::printf(
        "playlist::Playlist::fromBytes: %.3f s, %.1f MiB/s, %lld entries, peak RSS of the parse runs %.0f MiB\n", best,
        mib / best, qint64(parsed), parsePeak);
    const QString size = QStringLiteral("%1 entries, %2 MiB").arg(entries).arg(mib, 0, 'f', 1);
    benchfigure::emitTime(figureId("m3u.parse", entries),
                          QStringLiteral("M3U parse from the bytes (Playlist::fromBytes), %1").arg(size), best * 1000,
                          walk * 1000, QStringLiteral("bare line reader (one string per line), UTF-8 decode included"),
                          {}, QStringLiteral("%1 entries").arg(parsed));
    if (peer) {
        if (peerRounds > 1) {
            std::printf("iptv-playlist-parser (node): first %.3f s, best %.3f s, %lld items; Playlist::fromBytes is "
                        "%.1fx as fast on the first parse, %.1fx on the best\n",
                        peerFirst, peerBest, peerItems, peerFirst / first, peerBest / best);
        } else {
            std::printf("iptv-playlist-parser (node): first %.3f s, %lld items; Playlist::fromBytes is %.1fx as "
                        "fast on the first parse\n",
                        peerFirst, peerItems, peerFirst / first);
        }
        // On a machine loaded past its cores each side waits for its share
        // of one: the CPU time of the first parses shows the work apart.
        std::printf("CPU time of the first parse: %.0f ms, the peer's %.0f ms (%.1fx)\n", firstCpuMs, peerFirstCpuMs,
                    firstCpuMs > 0 ? peerFirstCpuMs / firstCpuMs : 0.0);
        const double ownMs = first * 1000 - firstWaitedMs;
        const double peerOwnMs = peerFirst * 1000 - peerFirstWaitedMs;
        std::printf("first parse less the parsing thread's waits for a processor: %.0f ms, the peer's %.0f ms "
                    "(%.1fx)\n",
                    ownMs, peerOwnMs, ownMs > 0 ? peerOwnMs / ownMs : 0.0);
        benchfigure::emitTime(
            figureId("m3u.peer", entries),
            QStringLiteral("M3U first parse in a fresh process (Playlist::fromBytes) against the npm "
                           "peer's first, wall time less the parsing thread's waits for a processor, %1")
                .arg(size),
            ownMs, peerOwnMs,
            QStringLiteral("iptv-playlist-parser parse() in a fresh node, same file in memory, likewise"), kPeerLimit,
            QStringLiteral("%1x as fast as the peer; the limit asks 5x; in wall time %2 ms against %3 ms")
                .arg(ownMs > 0 ? peerOwnMs / ownMs : 0.0, 0, 'f', 1)
                .arg(first * 1000, 0, 'f', 0)
                .arg(peerFirst * 1000, 0, 'f', 0));
        if (peerRounds > 1) {
            benchfigure::emitTime(
                figureId("m3u.peer_best", entries),
                QStringLiteral("M3U parse, best of %1 rounds, against the npm peer's best, %2").arg(kRounds).arg(size),
                best * 1000, peerBest * 1000,
                QStringLiteral("iptv-playlist-parser parse() in node, best of the same rounds"), {},
                QStringLiteral("%1x as fast as the peer").arg(peerBest / best, 0, 'f', 1));
        }
    }
    benchfigure::emitMemory(
        figureId("m3u.parse.peak", entries),
        QStringLiteral("peak resident size of the parse runs (their bytes included), %1 entries").arg(entries),
        parsePeak, mib, QStringLiteral("playlist size"));
    return parsed == entries && (!peer || peerItems == entries);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("playlists.debug=false\nplaylists.info=false"));

    QString peerScript;
    QList<int> sizes;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--peer") && i + 1 < arguments.size())
            peerScript = arguments.at(++i);
        else
            sizes.append(arguments.at(i).toInt());
    }
    if (sizes.isEmpty())
        sizes.append(kDefaultEntries);

    if (sizes.size() == 1)
        return measure(sizes.first(), peerScript) ? 0 : 1;
    // Each size in a fresh process of its own, as an import finds it.
    bool ok = true;
    for (const int entries : sizes) {
        QStringList childArguments;
        if (!peerScript.isEmpty())
            childArguments << QStringLiteral("--peer") << peerScript;
        childArguments << QString::number(entries);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), childArguments);
        if (!child.waitForStarted() || !child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            std::printf("the run of %d entries failed\n", entries);
            ok = false;
        }
        std::fflush(stdout);
    }
    return ok ? 0 : 1;
}
