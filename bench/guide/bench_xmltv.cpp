// Reading speed of the guide's XMLTV reader against a bare QXmlStreamReader
// walk over the same generated document, and the cost of one time conversion.
//
//   bench_xmltv [programmes=500000] [parse]   ("parse": only the reader, for profiling)

#include <sys/resource.h>

#include <cstdio>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include "../common/benchfigure.h"
#include "xmltv/epglite.h"
#include "guide/xmltvparseresult.h"
#include "guide/xmltvtime.h"
#include "guidedocument.h"

namespace {

using benchguide::makeGuide;

constexpr double kMaxRatio = 1.5;

double peakMiB()
{
    rusage usage {};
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


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int programmes = argc > 1 ? QByteArray(argv[1]).toInt() : 500000;

    const QByteArray xml = makeGuide(programmes);
    const double mib = xml.size() / 1048576.0;
    std::printf("document: %d programmes, %.1f MiB, peak RSS after generating %.0f MiB\n", programmes, mib, peakMiB());
    if (argc > 2 && QByteArray(argv[2]) == "parse") {
        const double parseOnly = bestOf(1, [&] { guide::parseXmltv(xml, {}); });
        std::printf("guide::parseXmltv: %.3f s, %.1f MiB/s\n", parseOnly, mib / parseOnly);
        return 0;
    }

    // The reader feeds the stream reader through a device, which is faster than
    // handing it the array; both walks are shown, and the limit holds against
    // the faster one. Walk and read alternate so that a busy machine slows
    // both alike; the best run of each counts.
    qint64 tokens = 0;
    const auto bufferWalk = [&] {
        QBuffer device;
        device.setData(xml);
        device.open(QIODevice::ReadOnly);
        QXmlStreamReader r(&device);
        tokens = 0;
        while (!r.atEnd()) {
            r.readNext();
            ++tokens;
        }
    };
    guide::XmltvParseResult result;
    double walk = 1e300;
    double parse = 1e300;
    double parsePeak = 0;
    for (int run = 0; run < 3; ++run) {
        walk = std::min(walk, bestOf(1, bufferWalk));
        result = {}; // freeing the previous run's rows is not part of a read
        parse = std::min(parse, bestOf(1, [&] { result = guide::parseXmltv(xml, [] { return false; }); }));
        parsePeak = std::max(parsePeak, peakMiB());
    }
    const qsizetype rows = result.programmes.size();
    const bool xmlError = result.xmlError;
    result = {};
    std::printf("bare QXmlStreamReader walk through a QBuffer: %.3f s, %.1f MiB/s, %lld tokens\n", walk, mib / walk,
                tokens);
    std::printf("guide::parseXmltv: %.3f s, %.1f MiB/s, %lld rows, error=%d, peak RSS %.0f MiB\n", parse, mib / parse,
                qint64(rows), int(xmlError), parsePeak);

    const double lite = bestOf(1, [&] {
        const xtreamcodes::EpgLite epg = xtreamcodes::parseEpgLite(xml);
        tokens = epg.programmes.size();
    });
    std::printf("xtreamcodes::parseEpgLite: %.3f s, %.1f MiB/s, %lld programmes, peak RSS %.0f MiB\n", lite,
                mib / lite, tokens, peakMiB());

    const double arrayWalk = bestOf(1, [&] {
        QXmlStreamReader r(xml);
        tokens = 0;
        while (!r.atEnd()) {
            r.readNext();
            ++tokens;
        }
    });
    std::printf("bare QXmlStreamReader walk over the array: %.3f s, %.1f MiB/s, peak RSS %.0f MiB\n", arrayWalk,
                mib / arrayWalk, peakMiB());

    const double ratio = parse / walk;
    std::printf("ratio parse/walk: %.2f against the QBuffer walk, %.2f against the array walk (limit %.1f)\n", ratio,
                parse / arrayWalk, kMaxRatio);
    const QString what = QStringLiteral("%1 programmes, %2 MiB").arg(programmes).arg(mib, 0, 'f', 1);
    benchfigure::emitTime(QStringLiteral("xmltv.parse"), QStringLiteral("guide::parseXmltv, ") + what, parse * 1000,
                          walk * 1000, QStringLiteral("bare QXmlStreamReader walk through a QBuffer"), kMaxRatio,
                          QStringLiteral("%1 rows").arg(rows));
    benchfigure::emitTime(QStringLiteral("xmltv.parse_vs_array_walk"),
                          QStringLiteral("guide::parseXmltv against the walk over the array, ") + what, parse * 1000,
                          arrayWalk * 1000, QStringLiteral("bare QXmlStreamReader walk over the QByteArray"));
    benchfigure::emitTime(QStringLiteral("xmltv.epglite"), QStringLiteral("xtreamcodes::parseEpgLite, ") + what,
                          lite * 1000, walk * 1000, QStringLiteral("bare QXmlStreamReader walk through a QBuffer"));
    benchfigure::emitMemory(QStringLiteral("xmltv.peak"), QStringLiteral("peak resident size of the reader run, ") + what,
                            parsePeak, mib, QStringLiteral("document size"));

    constexpr int kCalls = 200000;
    const QString text = QStringLiteral("20240101120000 +0100");
    qint64 sink = 0;
    const double direct = bestOf(3, [&] {
        for (int i = 0; i < kCalls; ++i)
            sink += guide::parseXmltvTime(text).utcSeconds.value_or(0);
    });
    const double general = bestOf(1, [&] {
        for (int i = 0; i < kCalls; ++i)
            sink += guide::xmltvtime::generalRule(text).utcSeconds.value_or(0);
    });
    std::printf("parseXmltvTime: %.3f us a call; general rule alone: %.3f us a call (%lld)\n", direct / kCalls * 1e6,
                general / kCalls * 1e6, sink % 10);

    return ratio <= kMaxRatio && !xmlError && rows == programmes ? 0 : 1;
}
