// Reading speed of the guide's XMLTV reader against a bare QXmlStreamReader
// walk over the same generated document, at several sizes; the same for a
// guide whose times have no zone; the peak memory of the full reader; and the
// cost of one time conversion.
//
//   bench_xmltv [sizes=10000,100000,500000,1000000]
//   bench_xmltv parse N        only the cache reader on N programmes, for profiling
//   bench_xmltv epg-peak N     the full reader on N programmes in this process
//                              alone (run by the benchmark as a child process)
//   bench_xmltv once walk|read N none|zones [fresh]
//                              one bare walk or one cache read of N programmes
//                              (without zones with "none") in a fresh process,
//                              over heap written ahead (not with "fresh"),
//                              the best of 15 passes up to 10000 programmes
//                              and of 3 up to 100000,
//                              its seconds and rows on stdout, and for a read
//                              how many of a sample of its rows differ from
//                              the document (run as a child)

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QXmlStreamReader>

#include "../common/benchfigure.h"
#include "../common/instructioncounter.h"
#include "xmltv/epg.h"
#include "xmltv/epglite.h"
#include "guide/xmltvparseresult.h"
#include "guide/xmltvtime.h"
#include "xmltv/compacttime.h"
#include "guidedocument.h"

namespace {

using benchguide::makeGuide;

// The cache reader against the bare walk, at every size, in CPU time on the
// median of the paired rounds: it executes about 1.07 times the walk's
// instructions, and a single round's wall-time ratio moves far more than that
// on a busy machine;
// the growth of the cost of a programme from the smallest size to the largest
// against the walk's; the full reader's peak against the document.
constexpr double kMaxRatio = 1.5;
constexpr double kMaxGrowth = 1.3;
constexpr double kMaxEpgPeakRatio = 3.0;
// The document the single-document figures read: the largest size up to this.
constexpr int kMainSize = 500000;

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

template <typename Fn>
double bestOf(int runs, Fn fn)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

// CPU time of the calling thread in seconds: what the walk or the read itself
// took, whatever else the machine runs at the time.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The baseline: every token of the document through a QBuffer, as the
// readers feed it, nothing kept.
qint64 bufferWalk(const QByteArray &xml)
{
    QBuffer device;
    device.setData(xml);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader r(&device);
    qint64 tokens = 0;
    while (!r.atEnd()) {
        r.readNext();
        ++tokens;
    }
    return tokens;
}

struct Comparison {
    // The walk's and the read's CPU seconds in the round whose ratio is the
    // median; the median of the rounds' wall-time ratios beside.
    double walk = 0;
    double parse = 0;
    double wallRatio = 0;
    // The median over the rounds of the read's instructions over the walk's,
    // where the machine counts them.
    std::optional<double> instructionRatio;
    double peak = 0;
    qsizetype rows = 0;
    bool xmlError = false;
    int skipped = 0;
    // Rows of the sample that differ from the document, over every round, and
    // the first of them.
    int wrong = 0;
    QString firstWrong;
    bool ok = true;
};

constexpr int kRounds = 5;

// A small guide reads in tens of milliseconds, where one descheduling of a
// loaded machine moves a single round's ratio by a third: its median takes
// more rounds.
int roundsFor(int programmes)
{
    return programmes <= 10000 ? 9 : kRounds;
}

// One walk or one read in a fresh process, so that neither inherits the other's
// warm heap or caches: its seconds and what it read.
QJsonObject runOnce(const char *what, int programmes, bool zoneless, bool fresh = false)
{
    QProcess child;
    QStringList arguments{QStringLiteral("once"), QString::fromLatin1(what), QString::number(programmes)};
    arguments << (zoneless ? QStringLiteral("none") : QStringLiteral("zones"));
    if (fresh)
        arguments << QStringLiteral("fresh");
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(child.readAllStandardOutput().trimmed()).object();
}

// Walk and read alternate, each once in a process of its own. A busy machine
// slows a walk and the read right after it alike, where it may slow one
// round's read and another round's walk apart: the round whose ratio is the
// median counts, with its own walk and read. Every other round reads first,
// so that load rising (or falling) through the rounds does not tilt every
// round's ratio the same way.
Comparison compare(int programmes, bool zoneless = false)
{
    Comparison c;
    struct Round {
        double walk;
        double parse;
    };
    QList<Round> rounds;
    QList<double> instructionRatios;
    QList<double> wallRatios;
    const int count = roundsFor(programmes);
    for (int round = 0; round < count; ++round) {
        QJsonObject walk;
        QJsonObject read;
        if (round % 2 == 0) {
            walk = runOnce("walk", programmes, zoneless);
            read = runOnce("read", programmes, zoneless);
        } else {
            read = runOnce("read", programmes, zoneless);
            walk = runOnce("walk", programmes, zoneless);
        }
        if (walk.isEmpty() || read.isEmpty()) {
            c.ok = false;
            return c;
        }
        rounds.append({walk.value(QStringLiteral("cpu")).toDouble(), read.value(QStringLiteral("cpu")).toDouble()});
        wallRatios.append(read.value(QStringLiteral("seconds")).toDouble()
                          / walk.value(QStringLiteral("seconds")).toDouble());
        const double walkInstructions = walk.value(QStringLiteral("instructions")).toDouble();
        const double readInstructions = read.value(QStringLiteral("instructions")).toDouble();
        if (walkInstructions > 0 && readInstructions > 0)
            instructionRatios.append(readInstructions / walkInstructions);
        c.peak = std::max(c.peak, read.value(QStringLiteral("peak")).toDouble());
        c.rows = qsizetype(read.value(QStringLiteral("rows")).toDouble());
        c.xmlError = read.value(QStringLiteral("error")).toBool();
        c.skipped = read.value(QStringLiteral("skipped")).toInt();
        const int wrong = read.value(QStringLiteral("wrong")).toInt(-1);
        if (wrong != 0 && c.wrong == 0)
            c.firstWrong = read.value(QStringLiteral("first_wrong")).toString();
        c.wrong = wrong < 0 ? std::max(c.wrong, 1) : std::max(c.wrong, wrong);
    }
    std::sort(rounds.begin(), rounds.end(),
              [](const Round &a, const Round &b) { return a.parse * b.walk < b.parse * a.walk; });
    const Round &median = rounds.at(rounds.size() / 2);
    c.walk = median.walk;
    c.parse = median.parse;
    c.wallRatio = benchfigure::median(wallRatios);
    if (instructionRatios.size() == rounds.size())
        c.instructionRatio = benchfigure::median(instructionRatios);
    return c;
}

// Rows of a read that differ from what the document says: the first and the
// last row and about a thousand between them, each in full (channel, start,
// stop, title and description), a row missing counted as wrong. A read that
// keeps the count but drops or garbles the texts measured nothing.
// Noted in the child's line as "wrong" and "first_wrong".
void noteWrongRows(QJsonObject &line, const QList<storage::EpgProgrammeRow> &rows, int programmes,
                   benchguide::Zone zone)
{
    const int step = std::max(1, programmes / 1000);
    QList<int> sample;
    for (int index = 0; index < programmes; index += step)
        sample << index;
    if (programmes > 0 && sample.constLast() != programmes - 1)
        sample << programmes - 1;
    int wrong = 0;
    QString first;
    for (const int index : std::as_const(sample)) {
        const benchguide::Programme want = benchguide::programmeAt(programmes, index, zone);
        const storage::EpgProgrammeRow *row = index < rows.size() ? &rows.at(index) : nullptr;
        if (row && row->channelId == want.channel && row->startUtc == want.startUtc && row->stopUtc == want.stopUtc
            && row->title == want.title && row->description == want.description)
            continue;
        if (wrong++ == 0) {
            first = row ? QStringLiteral("row %1: channel \"%2\", %3 to %4, \"%5\", \"%6\"; the document has "
                                         "\"%7\", %8 to %9, \"%10\", \"%11\"")
                              .arg(index)
                              .arg(row->channelId)
                              .arg(row->startUtc)
                              .arg(row->stopUtc.value_or(-1))
                              .arg(row->title, row->description.value_or(QStringLiteral("(none)")), want.channel)
                              .arg(want.startUtc)
                              .arg(want.stopUtc)
                              .arg(want.title, want.description)
                        : QStringLiteral("row %1 missing").arg(index);
        }
    }
    line.insert(QStringLiteral("wrong"), wrong);
    line.insert(QStringLiteral("first_wrong"), first);
}

// A small guide's walk or read takes tens of milliseconds, where a fresh
// process's first page faults and one busy moment of the other cores move a
// single pass by a third or more (40 to 75 ms for the same walk; a read's
// first passes take twice its later ones while its heap grows): the child
// repeats it and reports its best pass, the one least disturbed. A guide of
// 100,000 gets three passes (one pass read 1.59x the walk once, where others
// read 1.1-1.3x); the largest run long enough for one.
int passesFor(int programmes)
{
    return programmes <= 10000 ? 15 : programmes <= 100000 ? 3 : 1;
}

// The read builds its rows in fresh memory, the walk keeps nothing: on a busy
// virtual machine the first write to each new page costs many times the work
// done in it (bench/README.md, "Telling load from code"), a cost that grows with
// the machine's load and not with the parser's work, and that alone took the
// read of 500,000 programmes past the limit on two busy cores. The child
// therefore writes as much heap as the document's size first and keeps it:
// the heap never returns memory to the system nor maps blocks of its own, so
// the pass reads into pages already written. Walk and read alike; the memory a
// read takes is held by the peak figures.
void prefaultHeap(qsizetype bytes)
{
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    // Written through a volatile pointer: a block written and freed at once is
    // otherwise left out by the compiler, writes and allocation alike.
    if (auto *block = static_cast<volatile char *>(std::malloc(size_t(bytes)))) {
        for (qsizetype at = 0; at < bytes; at += 4096)
            block[at] = 1;
        std::free(const_cast<char *>(block));
    }
}

// The child of compare(): one walk or one read, the best of its passes.
int once(const QByteArray &what, int programmes, bool zoneless, bool fresh)
{
    const benchguide::Zone zone = zoneless ? benchguide::Zone::None : benchguide::Zone::Offset;
    const QByteArray xml = makeGuide(programmes, zone);
    if (!fresh)
        prefaultHeap(xml.size());
    QJsonObject line;
    benchcounter::InstructionCounter instructions;
    QList<double> cpus;
    QList<double> walls;
    QList<double> executed;
    guide::XmltvParseResult result;
    for (int pass = 0; pass < passesFor(programmes); ++pass) {
        double cpu = 0;
        std::optional<double> counted;
        walls << bestOf(1, [&] {
            cpu = threadCpuSeconds();
            instructions.start();
            if (what == "walk")
                bufferWalk(xml);
            else
                result = guide::parseXmltv(xml, [] { return false; });
            counted = instructions.stop();
            cpu = threadCpuSeconds() - cpu;
        });
        cpus << cpu;
        if (counted)
            executed << *counted;
    }
    line.insert(QStringLiteral("seconds"), *std::min_element(walls.cbegin(), walls.cend()));
    if (what != "walk") {
        line.insert(QStringLiteral("rows"), double(result.programmes.size()));
        line.insert(QStringLiteral("error"), result.xmlError);
        line.insert(QStringLiteral("skipped"), result.skippedNoTimezone + result.skippedUnparseable);
        line.insert(QStringLiteral("peak"), peakMiB());
        noteWrongRows(line, result.programmes, programmes, zone);
    }
    line.insert(QStringLiteral("cpu"), *std::min_element(cpus.cbegin(), cpus.cend()));
    if (executed.size() == cpus.size())
        line.insert(QStringLiteral("instructions"), *std::min_element(executed.cbegin(), executed.cend()));
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}

void checkRows(const Comparison &c, const QString &what)
{
    benchfigure::check(c.wrong == 0, QStringLiteral("%1: %2 sampled rows differ from the document, first %3")
                                         .arg(what)
                                         .arg(c.wrong)
                                         .arg(c.firstWrong));
}

QString sizeText(int programmes, double mib)
{
    return QStringLiteral("%1 programmes, %2 MiB").arg(programmes).arg(mib, 0, 'f', 1);
}

QString instructionText(const Comparison &c)
{
    return c.instructionRatio ? QStringLiteral("%1x the walk's instructions").arg(*c.instructionRatio, 0, 'f', 3)
                              : QStringLiteral("instruction ratio unavailable: no instruction counter here");
}

// The read against the walk on the median of the paired rounds, held to the
// limit; the ratio of their instructions beside it, which the load of the
// machine does not move, where the machine counts them.
void emitReadFigure(const QString &id, const QString &title, const Comparison &c, const QString &note)
{
    benchfigure::emitTime(
        id, title + QStringLiteral(", CPU, the round with the median of the paired rounds' ratios"), c.parse * 1000,
        c.walk * 1000, QStringLiteral("bare QXmlStreamReader walk through a QBuffer, CPU, same round"), kMaxRatio,
        note + QStringLiteral("; median wall-time ratio %1x; ").arg(c.wallRatio, 0, 'f', 2) + instructionText(c));
    if (c.instructionRatio) {
        benchfigure::emitFigure({id + QStringLiteral(".instructions"),
                                 title + QStringLiteral(": instructions executed over the bare walk's (median)"),
                                 *c.instructionRatio, QStringLiteral("x")});
    }
}

// The child process: the full reader alone. Its peak resident size, and the
// part of it above what the process held with the document in memory.
int epgPeak(int programmes)
{
    const QByteArray xml = makeGuide(programmes);
    const double before = benchfigure::statusMiB("VmRSS");
    benchfigure::resetPeak();
    QElapsedTimer timer;
    timer.start();
    qsizetype read = 0;
    {
        const xtreamcodes::EPG epg = xtreamcodes::parseEpg(xml);
        read = epg.programmes.size();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double peak = benchfigure::statusMiB("VmHWM");
    const QJsonObject line{{QStringLiteral("peak"), peak},
                           {QStringLiteral("above"), peak - before},
                           {QStringLiteral("seconds"), seconds},
                           {QStringLiteral("programmes"), double(read)},
                           {QStringLiteral("document"), xml.size() / 1048576.0}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return read == programmes ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "epg-peak" && argc > 2)
        return epgPeak(QByteArray(argv[2]).toInt());
    if (mode == "once" && argc > 3)
        return once(QByteArray(argv[2]), QByteArray(argv[3]).toInt(), argc > 4 && QByteArray(argv[4]) == "none",
                    argc > 5 && QByteArray(argv[5]) == "fresh");
    if (mode == "parse" && argc > 2) {
        const QByteArray xml = makeGuide(QByteArray(argv[2]).toInt());
        const double parseOnly = bestOf(1, [&] { guide::parseXmltv(xml, {}); });
        std::printf("guide::parseXmltv: %.3f s, %.1f MiB/s\n", parseOnly, xml.size() / 1048576.0 / parseOnly);
        return 0;
    }

    QList<int> sizes;
    for (const QByteArray &size : (mode.isEmpty() ? QByteArray("10000,100000,500000,1000000") : mode).split(','))
        sizes.append(size.toInt());
    std::sort(sizes.begin(), sizes.end());
    int mainSize = sizes.constFirst();
    for (int size : std::as_const(sizes)) {
        if (size <= kMainSize)
            mainSize = size;
    }

    // The cache reader at every size.
    struct PerProgramme {
        int programmes;
        double parseNs;
        double walkNs;
    };
    QList<PerProgramme> costs;
    for (int programmes : std::as_const(sizes)) {
        const double mib = makeGuide(programmes).size() / 1048576.0;
        const Comparison c = compare(programmes);
        if (!benchfigure::check(c.ok, QStringLiteral("the walk and the read of %1 programmes ran").arg(programmes)))
            continue;
        const qsizetype rows = c.rows;
        const bool xmlError = c.xmlError;
        const double ratio = c.parse / c.walk;
        std::printf("%d programmes, %.1f MiB: walk %.3f s, guide::parseXmltv %.3f s (%.2fx, %s), %lld rows, "
                    "error=%d, peak RSS %.0f MiB (the heap written ahead)\n",
                    programmes, mib, c.walk, c.parse, ratio, qPrintable(instructionText(c)), qint64(rows),
                    int(xmlError), c.peak);
        emitReadFigure(QStringLiteral("xmltv.parse.%1").arg(programmes),
                       QStringLiteral("guide::parseXmltv, ") + sizeText(programmes, mib), c,
                       QStringLiteral("%1 rows").arg(rows));
        benchfigure::check(!xmlError && rows == programmes,
                           QStringLiteral("the read of %1 programmes gave %2 rows, error=%3")
                               .arg(programmes)
                               .arg(rows)
                               .arg(int(xmlError)));
        checkRows(c, QStringLiteral("the read of %1 programmes").arg(programmes));
        costs.append({programmes, c.parse * 1e9 / programmes, c.walk * 1e9 / programmes});
        if (programmes == mainSize) {
            // In a child of its own that writes no heap ahead: the read's own peak.
            const double peak = runOnce("read", programmes, false, true).value(QStringLiteral("peak")).toDouble();
            benchfigure::check(peak > 0, QStringLiteral("the read of %1 programmes for its peak ran").arg(programmes));
            benchfigure::emitMemory(QStringLiteral("xmltv.peak"),
                                    QStringLiteral("peak resident size of the reader run, ")
                                        + sizeText(programmes, mib),
                                    peak, mib, QStringLiteral("document size"));
        }
    }
    if (costs.size() > 1) {
        const PerProgramme &small = costs.constFirst();
        const PerProgramme &large = costs.constLast();
        std::printf("cost of a programme: %.0f ns at %d, %.0f ns at %d (walk %.0f ns and %.0f ns)\n", small.parseNs,
                    small.programmes, large.parseNs, large.programmes, small.walkNs, large.walkNs);
        // Linear cost: the time per programme grows with the size no more than
        // the bare walk's does (on a real machine the walk itself slows a
        // little as the document outgrows the caches).
        const double parseGrowth = large.parseNs / small.parseNs;
        const double walkGrowth = large.walkNs / small.walkNs;
        benchfigure::emitFigure({QStringLiteral("xmltv.parse_growth"),
                                 QStringLiteral("guide::parseXmltv, time per programme at %1 programmes over the "
                                                "time at %2")
                                     .arg(large.programmes)
                                     .arg(small.programmes),
                                 parseGrowth, QStringLiteral("x"), walkGrowth,
                                 QStringLiteral("the same for the bare walk"), kMaxGrowth,
                                 QStringLiteral("%1 ns and %2 ns a programme")
                                     .arg(small.parseNs, 0, 'f', 0)
                                     .arg(large.parseNs, 0, 'f', 0)});
    }

    // A guide without zones: its times are UTC, and it reads as fast as one
    // with offsets.
    {
        const double mib = makeGuide(mainSize, benchguide::Zone::None).size() / 1048576.0;
        const Comparison c = compare(mainSize, true);
        benchfigure::check(c.ok, QStringLiteral("the walk and the read without zones ran"));
        const int skipped = c.skipped;
        const qsizetype rows = c.rows;
        std::printf("without zones, %d programmes: walk %.3f s, guide::parseXmltv %.3f s (%.2fx, %s), %lld rows, "
                    "%d skipped\n",
                    mainSize, c.walk, c.parse, c.parse / c.walk, qPrintable(instructionText(c)), qint64(rows), skipped);
        emitReadFigure(QStringLiteral("xmltv.parse_zoneless"),
                       QStringLiteral("guide::parseXmltv of a guide without zones, ") + sizeText(mainSize, mib), c,
                       QStringLiteral("%1 rows, %2 skipped").arg(rows).arg(skipped));
        benchfigure::check(c.ok && rows == mainSize && skipped == 0,
                           QStringLiteral("the read without zones gave %1 rows, %2 skipped").arg(rows).arg(skipped));
        checkRows(c, QStringLiteral("the read without zones"));
    }

    // The full reader in a process of its own, so that its peak is its own.
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("epg-peak"), QString::number(mainSize)});
        const bool finished = child.waitForFinished(600000);
        const QJsonObject line = QJsonDocument::fromJson(child.readAllStandardOutput().trimmed()).object();
        if (!finished || child.exitCode() != 0 || line.isEmpty()) {
            benchfigure::check(false, QStringLiteral("the full reader's run failed: %1")
                                          .arg(QString::fromLocal8Bit(child.readAllStandardError())));
        } else {
            const double peak = line.value(QStringLiteral("peak")).toDouble();
            const double above = line.value(QStringLiteral("above")).toDouble();
            const double document = line.value(QStringLiteral("document")).toDouble();
            std::printf("xtreamcodes::parseEpg, %d programmes: %.3f s, peak %.0f MiB with the %.0f MiB document "
                        "(%.2fx), %.0f MiB above it\n",
                        mainSize, line.value(QStringLiteral("seconds")).toDouble(), peak, document, peak / document,
                        above);
            // The whole process: the document it reads, the record, and Qt.
            benchfigure::emitMemory(QStringLiteral("xmltv.epg_peak"),
                                    QStringLiteral("xtreamcodes::parseEpg, peak resident size of its process, ")
                                        + sizeText(mainSize, document),
                                    peak, document, QStringLiteral("document size"), kMaxEpgPeakRatio,
                                    QStringLiteral("%1 MiB above the document in memory").arg(above, 0, 'f', 0));
            benchfigure::emitTime(QStringLiteral("xmltv.epg"),
                                  QStringLiteral("xtreamcodes::parseEpg, ") + sizeText(mainSize, document),
                                  line.value(QStringLiteral("seconds")).toDouble() * 1000);
        }
    }

    // The light reader and the walk over the array, for comparison.
    {
        const QByteArray xml = makeGuide(mainSize);
        const double mib = xml.size() / 1048576.0;
        const double walk = bestOf(1, [&] { bufferWalk(xml); });
        qsizetype programmes = 0;
        const double lite = bestOf(1, [&] { programmes = xtreamcodes::parseEpgLite(xml).programmes.size(); });
        qint64 tokens = 0;
        const double arrayWalk = bestOf(1, [&] {
            QXmlStreamReader r(xml);
            while (!r.atEnd()) {
                r.readNext();
                ++tokens;
            }
        });
        std::printf("xtreamcodes::parseEpgLite: %.3f s, %lld programmes; walk over the array %.3f s, %lld tokens\n",
                    lite, qint64(programmes), arrayWalk, tokens);
        benchfigure::emitTime(QStringLiteral("xmltv.epglite"),
                              QStringLiteral("xtreamcodes::parseEpgLite, ") + sizeText(mainSize, mib), lite * 1000,
                              walk * 1000, QStringLiteral("bare QXmlStreamReader walk through a QBuffer"));
        benchfigure::emitTime(
            QStringLiteral("xmltv.array_walk"),
            QStringLiteral("bare QXmlStreamReader walk over the QByteArray, ") + sizeText(mainSize, mib),
            arrayWalk * 1000, walk * 1000, QStringLiteral("bare QXmlStreamReader walk through a QBuffer"));
    }

    constexpr int kCalls = 200000;
    qint64 sink = 0;
    for (const QString &text : {QStringLiteral("20240101120000 +0100"), QStringLiteral("20240101120000"),
                                QStringLiteral("20240701120000 BST"), QStringLiteral("20240701120000 Europe/London")}) {
        const double direct = bestOf(3, [&] {
            for (int i = 0; i < kCalls; ++i)
                sink += int(guide::parseXmltvTime(text).status);
        });
        const double general = bestOf(1, [&] {
            for (int i = 0; i < kCalls; ++i)
                sink += int(guide::compacttime::readThroughQt(text).status);
        });
        std::printf("parseXmltvTime(\"%s\"): %.3f us a call; through Qt's parser: %.3f us a call\n", qPrintable(text),
                    direct / kCalls * 1e6, general / kCalls * 1e6);
    }
    std::printf("(%lld)\n", sink % 10);

    return benchfigure::exitStatus();
}
