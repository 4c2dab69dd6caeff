// Throughput of reply mapping on large generated catalogues: decoding alone
// (QJsonDocument::fromJson) against the program's list mapping (each object
// decoded and mapped in turn), with the peak resident memory of each phase.
//
// Usage: bench_mapping [items] [runs]

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <numeric>

#include <malloc.h>
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringList>

#include "../common/benchfigure.h"
#include "xtreamcodes/mapping/coercion.h"
#include "xtreamcodes/mapping/livestreamitem.h"
#include "xtreamcodes/mapping/vod.h"

namespace {

// One member: a number, the number as text, or raw JSON.
QByteArray number(const char *key, qint64 value)
{
    return QByteArray(",\"") + key + "\":" + QByteArray::number(value);
}

QByteArray numberText(const char *key, qint64 value)
{
    return QByteArray(",\"") + key + "\":\"" + QByteArray::number(value) + '"';
}

QByteArray raw(const char *key, const QByteArray &json)
{
    return QByteArray(",\"") + key + "\":" + json;
}

// Titles of two to seven words, some of them non-Latin or escaped in the JSON.
QByteArray longTitle(QRandomGenerator &random, int i)
{
    static const char *const kWords[] = {"Star",         "Cr\\u00e8me",
                                         "Night",        "\u00c7a\u011fr\u0131",
                                         "River",        "\u0141\u00f3d\u017a",
                                         "Ghost",        "Summer",
                                         "Stra\u00dfe",  "Empire",
                                         "Blue",         "\u00d8rsted",
                                         "Shadow",       "\u0421\u043a\u0430\u0437\u043a\u0430",
                                         "Garden",       "Island",
                                         "K\u00f6nigin", "Storm",
                                         "Harbour",      "Return of the"};
    QByteArray title;
    const int words = 2 + int(random.bounded(6u));
    for (int w = 0; w < words; ++w) {
        if (w)
            title += ' ';
        title += kWords[random.bounded(quint32(std::size(kWords)))];
    }
    return title + ' ' + QByteArray::number(i);
}

const char *const kPrefixes[] = {"EN| ", "DE| ", "FR - ", "", "4K-MULTI| ", "TR: ", "", "NL | "};
const char *const kSuffixes[] = {"", " [4K]", " (MULTI-SUB)", "", " HDR10+ DV"};

// Panels vary per field: numbers as text, empty texts, nulls, fractions,
// date texts, lists given as scalars. About one element in fifty carries a
// value that is reported as an issue.
QByteArray vodBody(int count)
{
    QRandomGenerator random(42);
    QByteArray body;
    body.reserve(qsizetype(count) * 520);
    body += '[';
    for (int i = 0; i < count; ++i) {
        if (i)
            body += ',';
        const int id = 100000 + i;
        const quint32 r = random.bounded(100u);
        body += "{\"num\":" + QByteArray::number(i + 1);
        const QByteArray title = longTitle(random, i);
        body += QByteArray(",\"name\":\"") + kPrefixes[r % 8] + title + " (" + QByteArray::number(1950 + r % 75) + ")"
                + kSuffixes[r % 5] + "\"";
        body += ",\"title\":\"" + title + "\"";
        body += r < 50 ? ",\"year\":\"2019\"" : ",\"year\":2019";
        body += ",\"stream_type\":\"movie\"";
        body += r < 60 ? numberText("stream_id", id) : number("stream_id", id);
        body += ",\"stream_icon\":\"http://img.example.net/posters/" + QByteArray::number(id) + ".jpg\"";
        body += r < 30 ? ",\"rating\":\"7.4\"" : (r < 40 ? ",\"rating\":\"\"" : ",\"rating\":6.8");
        body += ",\"rating_5based\":3.4";
        body += r < 70 ? numberText("added", 1600000000 + i) : raw("added", "\"2021-03-04 05:06:07\"");
        body += ",\"is_adult\":0";
        body += r < 50 ? numberText("category_id", i % 300) : number("category_id", i % 300);
        body += r < 80 ? raw("category_ids", "[" + QByteArray::number(i % 300) + "]") : number("category_ids", i % 300);
        body += r < 90 ? ",\"container_extension\":\"mkv\"" : ",\"container_extension\":\"mp4\"";
        body += r < 98 ? ",\"custom_sid\":\"\"" : ",\"custom_sid\":{\"bad\":1}";
        body += r < 95 ? ",\"direct_source\":\"\"" : ",\"direct_source\":null";
        body += '}';
    }
    body += ']';
    return body;
}

QByteArray liveBody(int count)
{
    QRandomGenerator random(7);
    QByteArray body;
    body.reserve(qsizetype(count) * 420);
    body += '[';
    for (int i = 0; i < count; ++i) {
        if (i)
            body += ',';
        const int id = 500000 + i;
        const quint32 r = random.bounded(100u);
        body += '{';
        body += (r < 40 ? numberText("num", i + 1) : number("num", i + 1)).mid(1);
        body += ",\"name\":\"Channel " + QByteArray::number(i) + " HD\"";
        body += ",\"stream_type\":\"live\"";
        body += r < 50 ? numberText("stream_id", id) : number("stream_id", id);
        body += ",\"stream_icon\":\"http://img.example.net/logos/" + QByteArray::number(id) + ".png\"";
        body += r < 80 ? raw("epg_channel_id", "\"channel" + QByteArray::number(i) + ".example\"")
                       : raw("epg_channel_id", "null");
        body += ",\"added\":\"" + QByteArray::number(1500000000 + i) + "\"";
        body += ",\"is_adult\":\"0\"";
        body += r < 60 ? numberText("category_id", i % 200) : number("category_id", i % 200);
        body += r < 70 ? raw("category_ids", "[" + QByteArray::number(i % 200) + "]")
                       : raw("category_ids", "[\"" + QByteArray::number(i % 200) + "\",null]");
        body += r < 98 ? ",\"custom_sid\":\"\"" : ",\"custom_sid\":\":0:1:2\"";
        body +=
            r < 20 ? ",\"tv_archive\":1,\"tv_archive_duration\":\"7\"" : ",\"tv_archive\":0,\"tv_archive_duration\":0";
        body += ",\"direct_source\":\"\",\"thumbnail\":\"\"}";
    }
    body += ']';
    return body;
}

// Peak resident set since the last reset, in KiB (Linux).
qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Hands freed heap back to the system first, so that one phase's leftovers
// do not hide the next phase's peak.
void resetPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// CPU time of the calling thread in milliseconds: what a phase itself took,
// whatever else the machine runs meanwhile.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Phase {
    double bestMs = 1e300; // wall time
    double pairedMs = 0;   // CPU, in the round whose ratio of the two phases' CPU is the median
    QList<double> roundMs; // CPU
    QList<double> wallMs;
    qint64 peakKiB = 0;
    qsizetype issues = 0;
};

// Times of `runs` rounds in a warm heap, the two phases taking turns so that
// load from elsewhere hits both alike: each phase at its best in wall time,
// and both in the thread's CPU time in the round whose ratio is the median of
// the rounds' (a busy machine that slows one phase of one round moves that
// round's ratio, not the median; and a phase waiting for a processor adds to
// its wall time, not to its CPU: the wall-time ratio of the same code read
// from 0.7 to 1.6 under load). Then one run of each from a trimmed heap for
// the peak memory.
template <typename Decode, typename Full>
void compare(int runs, Decode decode, Full full, Phase &decoded, Phase &mapped)
{
    decode();
    full();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        double cpu = threadCpuMs();
        decoded.issues = decode();
        decoded.roundMs << threadCpuMs() - cpu;
        decoded.wallMs << timer.nsecsElapsed() / 1e6;
        timer.restart();
        cpu = threadCpuMs();
        mapped.issues = full();
        mapped.roundMs << threadCpuMs() - cpu;
        mapped.wallMs << timer.nsecsElapsed() / 1e6;
        decoded.bestMs = std::min(decoded.bestMs, decoded.wallMs.last());
        mapped.bestMs = std::min(mapped.bestMs, mapped.wallMs.last());
    }
    QList<int> order(runs);
    std::iota(order.begin(), order.end(), 0);
    const auto ratio = [&](int run) { return mapped.roundMs.at(run) / decoded.roundMs.at(run); };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return ratio(a) < ratio(b); });
    decoded.pairedMs = decoded.roundMs.at(order.at(runs / 2));
    mapped.pairedMs = mapped.roundMs.at(order.at(runs / 2));
    resetPeak();
    const qint64 base = peakKiB();
    decode();
    decoded.peakKiB = peakKiB() - base;
    resetPeak();
    full();
    mapped.peakKiB = peakKiB() - base;
}

// Decode plus map may take at most this many times the bare decode.
constexpr double kMaxMapRatio = 2.0;
// Peak memory of a sync against its largest reply body.
constexpr double kMaxBodyMultiple = 4.0;

// The mapped list must hold every item of the body, each with its own
// identifier, number, name and category: a mapping that drops, reorders or
// garbles items measured nothing. `expected(i)` gives the i-th item's stream
// identifier, name start and category.
struct Expected {
    int streamId;
    QString nameStart;
    int category;
};

template <typename Item, typename ExpectedOf>
bool checkItems(const char *label, const QList<Item> &items, int count, ExpectedOf expected)
{
    if (!benchfigure::check(
            items.size() == count,
            QStringLiteral("%1: %2 items mapped of %3").arg(QLatin1String(label)).arg(items.size()).arg(count)))
        return false;
    for (int i = 0; i < count; ++i) {
        const Item &item = items.at(i);
        const Expected want = expected(i);
        const bool ok = item.stream_id == want.streamId && item.num == i + 1 && item.name
                        && item.name->contains(want.nameStart) && item.category_id == want.category;
        if (!benchfigure::check(ok, QStringLiteral("%1: item %2 mapped as stream %3, number %4, name \"%5\", "
                                                   "category %6")
                                        .arg(QLatin1String(label))
                                        .arg(i)
                                        .arg(item.stream_id.value_or(-1))
                                        .arg(item.num.value_or(-1))
                                        .arg(item.name.value_or(QString()))
                                        .arg(item.category_id.value_or(-1))))
            return false;
    }
    return true;
}

// `oddValues`: whether the body carries values that are reported as issues.
template <typename Mapper, typename ExpectedOf>
void bench(const char *label, const char *id, const QByteArray &body, int count, bool oddValues, int runs,
           Mapper mapper, ExpectedOf expected)
{
    const double mb = body.size() / 1e6;
    qsizetype records = 0;
    Phase decode;
    Phase full;
    compare(
        runs,
        [&] {
            const QJsonDocument document = QJsonDocument::fromJson(body);
            return qsizetype(document.array().size());
        },
        [&] {
            xtreamcodes::ParseContext context;
            const QString root = QStringLiteral("$");
            const auto items = mapper(body, context, root);
            records = items.size();
            return context.issues.size();
        },
        decode, full);
    {
        // Checked apart from the timed runs: one more mapping, every item looked at.
        xtreamcodes::ParseContext context;
        checkItems(label, mapper(body, context, QStringLiteral("$")), count, expected);
        // The movies carry odd values in about one item of fifty, each reported
        // as an issue (none reported means the mapping looked at nothing); the
        // channels' values are all readable.
        benchfigure::check(context.issues.size() == full.issues && (full.issues > 0) == oddValues,
                           QStringLiteral("%1: %2 issues reported, %3 in the timed runs")
                               .arg(QLatin1String(label))
                               .arg(context.issues.size())
                               .arg(full.issues));
    }
    std::printf("%s: %lld records, body %.1f MB, %lld issues\n", label, qlonglong(records), mb, qlonglong(full.issues));
    std::printf("  fromJson only     %8.1f ms  %7.1f MB/s  peak +%lld MiB\n", decode.bestMs,
                mb / (decode.bestMs / 1000), qlonglong(decode.peakKiB / 1024));
    std::printf("  decode+shape+map  %8.1f ms  %7.1f MB/s  peak +%lld MiB\n", full.bestMs, mb / (full.bestMs / 1000),
                qlonglong(full.peakKiB / 1024));
    QList<double> wallRatios;
    for (int run = 0; run < runs; ++run)
        wallRatios << full.wallMs.at(run) / decode.wallMs.at(run);
    const double wallRatio = benchfigure::median(wallRatios);
    std::printf("  ratio to fromJson %.2fx at best in wall time (mapping alone about %.1f ms), %.2fx in CPU in the "
                "median round (%.1f ms against %.1f ms), median wall-time ratio %.2fx\n",
                full.bestMs / decode.bestMs, full.bestMs - decode.bestMs, full.pairedMs / decode.pairedMs,
                full.pairedMs, decode.pairedMs, wallRatio);
    const QString key = QStringLiteral("mapping.") + QLatin1String(id);
    const QString what =
        QStringLiteral("%1 (%2 records, %3 MB)").arg(QLatin1String(label)).arg(records).arg(mb, 0, 'f', 1);
    benchfigure::emitTime(key + QStringLiteral(".decode_map"),
                          QStringLiteral("JSON decode + map, ") + what
                              + QStringLiteral(", CPU, the round with the median ratio of %1 paired rounds").arg(runs),
                          full.pairedMs, decode.pairedMs,
                          QStringLiteral("QJsonDocument::fromJson alone, CPU, same round"), kMaxMapRatio,
                          QStringLiteral("median wall-time ratio %1x; best of the rounds in wall time: %2 ms against "
                                         "%3 ms")
                              .arg(wallRatio, 0, 'f', 2)
                              .arg(full.bestMs, 0, 'f', 1)
                              .arg(decode.bestMs, 0, 'f', 1));
    benchfigure::emitMemory(key + QStringLiteral(".peak"), QStringLiteral("peak memory of decode + map, ") + what,
                            full.peakKiB / 1024.0, decode.peakKiB / 1024.0,
                            QStringLiteral("peak of QJsonDocument::fromJson alone"));
    // A sync may hold at most four times its largest reply body. List replies
    // are mapped one object at a time, so the whole decoded document (several
    // times the body) is not part of this figure.
    const double bodyMiB = body.size() / 1048576.0;
    benchfigure::emitMemory(key + QStringLiteral(".peak_vs_body"),
                            QStringLiteral("peak memory of decode + map against the reply body, ") + what,
                            full.peakKiB / 1024.0, bodyMiB, QStringLiteral("reply body size"), kMaxBodyMultiple,
                            QStringLiteral("QJsonDocument::fromJson alone: %1x the body")
                                .arg(decode.peakKiB / 1024.0 / bodyMiB, 0, 'f', 2));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 100000;
    const int runs = args.size() > 2 ? args.at(2).toInt() : 3;
    bench("get_vod_streams", "vod", vodBody(count), count, true, runs, &xtreamcodes::mapVodItemsJson, [](int i) {
        return Expected{100000 + i, QStringLiteral(" %1 (").arg(i), i % 300};
    });
    bench("get_live_streams", "live", liveBody(count), count, false, runs, &xtreamcodes::mapLiveStreamItemsJson,
          [](int i) {
              return Expected{500000 + i, QStringLiteral("Channel %1 HD").arg(i), i % 200};
          });
    return benchfigure::exitStatus();
}
