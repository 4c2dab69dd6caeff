// Timing of the engine's per-message and per-stream work: sanitising libVLC's log lines
// (done on libVLC's threads for every message that passes the level) and building a
// playlist's media options (done for every stream the player opens). Prints the median of
// several runs in microseconds per call.

#include <algorithm>
#include <cstdarg>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "logger/logger.h"
#include "player/engine/engineconfig.h"
#include "player/engine/vlclogtext.h"

namespace {

// Odd, so that the sorted runs have one middle value: index 7 / 2 = 3, with three runs on either
// side of it.
constexpr int kRuns = 7;

// Messages as libVLC writes them at the most verbose level.
const char *const kLines[] = {
    "Creating an input for '%s'",
    "`%s' successfully opened",
    "using access module \"%s\"",
    "Buffering %d%%",
    "Decoder wait done in %d ms",
    "picture might be displayed late (missing %d ms)",
    "GET %s HTTP/1.1",
    "looking for %s module matching \"any\": %d candidates",
};

// Calls fn with 0 to calls - 1 in each run, starting again at 0, so every run does the same work
// and fn can vary its input by the index. calls must be above zero, as the time is divided by it.
template <typename Fn>
double medianMicros(int calls, Fn &&fn)
{
    QList<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            fn(i);
        // Nanoseconds to microseconds, then per call: 40,000,000 ns over 20,000 calls gives 2.0.
        // The cast comes first so that fractions of a microsecond survive.
        runs << double(timer.nsecsElapsed()) / 1000.0 / calls;
    }
    // The middle element is the median only once the runs are in order; a run slowed by other load
    // then ends up at the far end and does not shift the result.
    std::sort(runs.begin(), runs.end());
    return runs.at(kRuns / 2);
}

// Turns a plain argument list into the va_list that the formatter takes. The arguments must match
// the conversions in fmt in number and type, or the read of them is undefined.
QString format(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const QString text = player::formatVlcLogMessage(fmt, args);
    va_end(args);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));

    QTextStream out(stdout);
    // Built once, outside the timed lambdas, so that their construction is not measured; they
    // outlive each use of constData() below.
    const QByteArray url = "http://provider.example:8080/live/viewer/Secret12/10452.ts?token=abcdef0123";
    const QByteArray piece = "10452.ts?token=abcdef0123";
    const QByteArray path = "/live/viewer/Secret12/10452.ts";

    const double formatOnly = medianMicros(20000, [&](int i) { format(kLines[3], i % 100); });
    // Picks entries 3, 4 and 5 in turn (i = 4 gives entry 4). Each takes a single int, so a change
    // to the order of kLines must keep that true.
    const double plain =
        medianMicros(20000, [&](int i) { logger::redactUrlsInText(format(kLines[3 + i % 3], i % 100)); });
    // Entries 0, 1 and 6 each take a single string, paired here with a fitting argument.
    const double withUrl = medianMicros(20000, [&](int i) {
        switch (i % 3) {
        case 0: logger::redactUrlsInText(format(kLines[0], piece.constData())); break;
        case 1: logger::redactUrlsInText(format(kLines[1], url.constData())); break;
        default: logger::redactUrlsInText(format(kLines[6], path.constData())); break;
        }
    });

    // Saved before the timing, under the name that the lookup below asks for.
    player::savePlaylistVlcParams(QStringLiteral("bench"),
                                  {{QStringLiteral("network-caching"), QStringLiteral("3000")},
                                   {QStringLiteral("http-user-agent"), QStringLiteral("Bench/1.0")},
                                   {QStringLiteral("http-referrer"), QStringLiteral("http://ref.example/")}});
    const double options = medianMicros(2000, [](int) { player::playlistMediaOptions(QStringLiteral("bench")); });
    const double arguments = medianMicros(2000, [](int) { player::vlcInstanceArguments(); });

    // Figures are per call, so rows timed over 20,000 and 2,000 calls compare directly. Both
    // sanitised rows include the formatting as well.
    out << "libVLC log line, formatted only:        " << formatOnly << " us\n";
    out << "libVLC log line without URL, sanitised: " << plain << " us\n";
    out << "libVLC log line with URL, sanitised:    " << withUrl << " us\n";
    out << "playlist media options:                 " << options << " us\n";
    out << "instance arguments:                     " << arguments << " us\n";
    return 0;
}
