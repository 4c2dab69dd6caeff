// An M3U playlist as the program takes it in: downloaded from 127.0.0.1 (Python's
// http.server in a process of its own) on the program's network thread the way a playlist session does (its size cap
// and deadline, progress reported to this thread, the body handed over when done), parsed from the bytes on a thread of
// its own that judges the playlist and counts its entries, and imported by the catalogue writer (pauses 0), which
// reads the entries again in batches and lets the body go as it writes them. Each stage stands beside
// a baseline measured in the same run: curl fetching the same URL, a bare line reader over the same text (one string
// per line), and the sqlite3 tool importing the same rows into the same schema in one transaction (.import, one
// prepared insert, then the search index refilled as the writer does), before and
// after the pipeline. Also the longest stall of this (GUI) thread's event loop
// in each stage (bench/common/stallprobe.h), and the pipeline's peak memory
// against the body's size.
// The run fails when a stage fails or the catalogue does not hold every entry.
//
//   bench_m3uimport [entries=100000]

#include <cstdio>
#include <optional>
#include <utility>

#include <malloc.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QHash>
#include <QLoggingCategory>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtConcurrent/QtConcurrentRun>

#include "../common/awaitfuture.h"
#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "m3udocument.h"
#include "net/networkthread.h"
#include "net/requestoptions.h"
#include "playlist/playlist.h"
#include "storage/playlistdb.h"
#include "storage/rowbuilders.h"
#include "storage/schema.h"
#include "storage/syncworker.h"
#include "support/testenvironment.h"
#include "util/futures.h"
#include "util/human.h"

using namespace Qt::StringLiterals;

namespace {

// The limit the sync writer's replacement jobs keep against the same tool.
constexpr double kMaxCliRatio = 3.0;
constexpr double kMaxGuiStallMs = 100.0;
// Peak memory of the whole pipeline above its start, in bodies.
constexpr double kMaxPeakBodies = 3.0;

using benchfuture::await;

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

QString groupKey(const playlist::Entry &entry)
{
    return entry.groupTitle.isEmpty() ? u"Uncategorized"_s : entry.groupTitle;
}

// The import for the sqlite3 tool: a script that wipes the tables and adds the
// live categories in first-seen order, then .imports every channel row with its
// folded name (one prepared insert) from a file in the tool's ASCII mode: unit
// separator between fields, record separator after each row, and refills each
// search index in the same transaction, as the writer does. .import binds text,
// so a missing value is an empty text there.
QString writeImportScript(const QString &dir, const QList<playlist::Entry> &entries)
{
    const QString scriptPath = dir + u"/import.sql"_s;
    const QString rowsPath = dir + u"/channels.txt"_s;
    QFile script(scriptPath);
    QFile rowsFile(rowsPath);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !rowsFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QTextStream sql(&script);
    sql << "PRAGMA foreign_keys = ON;\nPRAGMA journal_mode = WAL;\nPRAGMA synchronous = NORMAL;\n"
           "PRAGMA temp_store = MEMORY;\nBEGIN;\n";
    for (const char *table :
         {"content_categories", "live_streams", "vod_streams", "series", "m3u_channels", "categories"})
        sql << "DELETE FROM " << table << ";\n";
    QHash<QString, int> categories;
    for (const playlist::Entry &entry : entries) {
        const QString group = groupKey(entry);
        if (entry.url().trimmed().isEmpty() || categories.contains(group))
            continue;
        const int id = int(categories.size()) + 1;
        categories.insert(group, id);
        QString name = group;
        name.replace(u'\'', u"''"_s);
        sql << "INSERT INTO categories (id, type, name, sort_index) VALUES (" << id << ", 'live', '" << name << "', "
            << id - 1 << ");\n";
    }
    // Quoted: the temporary folder's name holds the application's, with blanks.
    sql << ".import --ascii \"" << rowsPath << "\" m3u_channels\n";
    for (const char *table : storage::schema::kFoldedTables) {
        sql << "INSERT INTO " << table << "_search(" << table << "_search) VALUES('rebuild');\n"
            << "INSERT INTO " << table << "_search(" << table << "_search) VALUES('optimize');\n";
    }
    sql << "COMMIT;\n";

    QTextStream rows(&rowsFile);
    const auto number = [](int value) { return value ? QString::number(value) : QString(); };
    int position = 0;
    for (const playlist::Entry &entry : entries) {
        ++position;
        const storage::M3uChannelRow r =
            storage::toM3uChannelRow(categories.value(groupKey(entry), 0), position, entry);
        rows << position << '\x1F' << number(r.category_id) << '\x1F' << r.sort_index << '\x1F' << r.duration << '\x1F'
             << r.name << '\x1F' << r.url << '\x1F' << r.kind << '\x1F' << number(r.season_number) << '\x1F'
             << number(r.episode_number);
        for (const QString *text :
             {&r.tvg_id, &r.tvg_name, &r.tvg_logo, &r.tvg_chno, &r.tvg_shift, &r.tvg_language, &r.tvg_country,
              &r.tvg_url, &r.group_title, &r.ext_grp, &r.extras_json, &r.http_user_agent, &r.http_referrer,
              &r.http_cookie, &r.http_headers_json, &r.kodi_props_json})
            rows << '\x1F' << *text;
        rows << '\x1F' << storage::PlaylistDb::foldName(r.name) << '\x1E';
    }
    return scriptPath;
}

// Wall time of a command, or nothing when it fails.
std::optional<double> runCommand(const QString &program, const QStringList &arguments, const QString &input = {})
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // The sqlite3 tool's .import reports a row it could not insert and goes on.
    const bool finished = process.waitForFinished(300000);
    const QByteArray errors = process.readAllStandardError();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || errors.contains("INSERT failed") || errors.contains("expected")) {
        std::fprintf(stderr, "%s failed (exit %d): %s\n", qPrintable(program), process.exitCode(),
                     errors.left(300).constData());
        return std::nullopt;
    }
    return elapsedMs(timer);
}

} // namespace

int main(int argc, char **argv)
{
    // Line by line into the log, so that a run stopped at its time limit
    // shows how far it came.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    testsupport::TestEnvironment environment;
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(u"*.debug=false\n*.info=false"_s);
    const int entryCount = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    QByteArray body = benchplaylist::makePlaylist(entryCount);
    const qsizetype bodySize = body.size();
    const double bodyMiB = bodySize / 1048576.0;
    std::printf("playlist: %d entries, %.1f MiB\n", entryCount, bodyMiB);

    // The sqlite3 tool's import runs before the pipeline and again after it, so
    // that a change in the machine's load meets both; its figure is the better
    // round. Its rows come from a parse of the same body.
    QTemporaryDir cliDir;
    QString cliScript;
    QString cliDatabase;
    {
        const playlist::Playlist reference = playlist::Playlist::fromText(QString::fromUtf8(body));
        cliScript = writeImportScript(cliDir.path(), reference.entries);
        storage::PlaylistDb cliDb;
        if (cliDb.open(1, u"benchm3ucli"_s))
            cliDatabase = cliDb.databasePath();
    }
    const auto runCli = [&]() -> std::optional<double> {
        if (cliScript.isEmpty() || cliDatabase.isEmpty())
            return std::nullopt;
        return runCommand(u"sqlite3"_s, {cliDatabase}, cliScript);
    };

    // The server is a process of its own: its writes never count as stalls of
    // this thread, nor its buffers as memory of the pipeline.
    QProcess server;
    QUrl url;
    {
        QFile served(cliDir.filePath(u"playlist.m3u"_s));
        if (!served.open(QIODevice::WriteOnly) || served.write(body) != body.size()) {
            std::fprintf(stderr, "cannot write the served playlist\n");
            return 1;
        }
        body = QByteArray();
        server.start(u"python3"_s, {u"-u"_s, u"-m"_s, u"http.server"_s, u"0"_s, u"--bind"_s, u"127.0.0.1"_s,
                                    u"--directory"_s, cliDir.path()});
        // "Serving HTTP on 127.0.0.1 port N (...) ..." A busy machine took
        // more than ten seconds to start the interpreter; the wait is not
        // part of any figure.
        QByteArray banner;
        while (!banner.contains('\n') && server.waitForReadyRead(60000))
            banner += server.readAllStandardOutput();
        const qsizetype at = banner.indexOf(" port ");
        const int port = at < 0 ? 0 : banner.mid(at + 6).split(' ').value(0).toInt();
        if (port <= 0) {
            std::fprintf(stderr, "server did not start: %s\n", banner.constData());
            return 1;
        }
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/playlist.m3u").arg(port));
    }

    storage::PlaylistDb db;
    if (!db.open(1, u"benchm3u"_s)) {
        std::fprintf(stderr, "database did not open\n");
        return 1;
    }
    storage::SyncWorker::Timing timing;
    timing.clearPauseMs = 0;
    timing.categoryPauseBudgetMs = 0;
    storage::SyncWorker worker(timing);
    worker.attach(db.databasePath());

    // Every pass of the event loop in each stage, as a stall: its wall time less
    // the GUI thread's waits for a processor. A stage's last pass ends with it.
    benchprobe::StallProbe probe;
    struct Stall {
        double ms = 0;
        double cpuMs = 0;
        double wallMs = 0;
    };
    const auto stageStall = [&probe] {
        probe.stopMs();
        const Stall stall{probe.longestStallMs(), probe.longestCpuMs(), probe.longestWallMs()};
        probe.start();
        return stall;
    };

    std::optional<double> cliMs = runCli();

    malloc_trim(0);
    const double before = benchfigure::statusMiB("VmRSS");
    benchfigure::resetPeak();
    probe.start();
    QElapsedTimer total;
    total.start();

    QElapsedTimer stage;
    stage.start();
    net::RequestOptions options = net::xtreamRequestOptions(u"benchm3u"_s);
    options.maxBodyBytes = net::kApiMaxBodyBytes;
    options.deadlineMs = net::kApiDeadlineMs;
    int progressReports = 0;
    QString progressText;
    net::FetchHandle download = net::NetworkThread::get(url, options, &app, [&](qint64 received, qint64 expected) {
        ++progressReports;
        progressText = QStringLiteral("%1 / %2").arg(human::bytes(received), human::bytes(expected));
    });
    net::FetchResult fetched =
        await(util::thenOn(download.future(), &app, [](const QFuture<net::FetchResult> &finished) {
            return finished.resultCount() > 0 ? finished.result() : net::FetchResult();
        }));
    // The result the download's future holds would keep a second reference to
    // the body alive.
    download = {};
    const bool downloaded = fetched.error == QNetworkReply::NoError && fetched.body.size() == bodySize;
    const qsizetype downloadedSize = fetched.body.size();
    const double downloadMs = elapsedMs(stage);
    const Stall downloadStall = stageStall();
    const double downloadPeak = benchfigure::statusMiB("VmHWM");
    if (fetched.error != QNetworkReply::NoError)
        std::fprintf(stderr, "download failed: %s\n", qPrintable(fetched.errorString));

    // As the playlist session parses: from the bytes, on a pool thread whose
    // task holds the only copy of the body and hands it on with the result;
    // the import reads the entries again in batches as it writes them.
    stage.restart();
    QFuture<std::pair<playlist::Playlist, playlist::EntryBatches>> parsing = QtConcurrent::run(
        [body = std::move(fetched).body]() mutable { return playlist::EntryBatches::read(std::move(body)); });
    std::pair<playlist::Playlist, playlist::EntryBatches> parsed = await(parsing);
    parsing = {};
    const qsizetype parsedCount = parsed.second.size();
    const bool parsedOk = parsed.first.ok;
    const double parseMs = elapsedMs(stage);
    const Stall parseStall = stageStall();
    const double parsePeak = benchfigure::statusMiB("VmHWM");

    stage.restart();
    const storage::M3uImportResult imported = await(worker.importM3uBatches(std::move(parsed.second)));
    const double importMs = elapsedMs(stage);
    const double totalMs = elapsedMs(total);
    const Stall importStall = stageStall();
    probe.stopMs();
    const double longestStall = std::max({downloadStall.ms, parseStall.ms, importStall.ms});
    std::printf("longest GUI-thread stall: download %.1f ms, parse %.1f ms, import %.1f ms; the longest pass in "
                "GUI-thread CPU: download %.1f ms, parse %.1f ms, import %.1f ms; in wall time: download %.1f ms, "
                "parse %.1f ms, import %.1f ms\n",
                downloadStall.ms, parseStall.ms, importStall.ms, downloadStall.cpuMs, parseStall.cpuMs,
                importStall.cpuMs, downloadStall.wallMs, parseStall.wallMs, importStall.wallMs);
    const double peak = benchfigure::statusMiB("VmHWM");
    await(worker.release());

    int storedCount = -1;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"benchm3ucount"_s);
        check.setDatabaseName(db.databasePath());
        if (check.open()) {
            QSqlQuery count(check);
            if (count.exec(u"SELECT COUNT(*) FROM m3u_channels"_s) && count.next())
                storedCount = count.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(u"benchm3ucount"_s);

    std::printf("downloaded %lld bytes in %.0f ms (%d progress reports, last %s, peak %.0f MiB), parsed %lld entries "
                "in %.0f ms "
                "(peak %.0f MiB), imported (%s, %lld added, %d stored) in %.0f ms\n",
                qlonglong(downloadedSize), downloadMs, progressReports, qPrintable(progressText), downloadPeak,
                qlonglong(parsedCount), parseMs, parsePeak, imported.success ? "ok" : "failed",
                qlonglong(imported.channelsAdded.size()), storedCount, importMs);
    std::printf("total %.0f ms, longest GUI-thread stall %.1f ms, peak %.0f MiB (%.0f MiB before)\n", totalMs,
                longestStall, peak, before);

    const bool ok = benchfigure::check(downloaded, u"the download delivers the whole body"_s)
                    & benchfigure::check(parsedOk && parsedCount == entryCount,
                                         QStringLiteral("the parse gives %1 entries").arg(entryCount))
                    & benchfigure::check(imported.success, u"the import succeeds"_s)
                    & benchfigure::check(imported.channelsAdded.size() == entryCount,
                                         QStringLiteral("the import reports %1 channels added").arg(entryCount))
                    & benchfigure::check(storedCount == entryCount,
                                         QStringLiteral("the catalogue holds %1 channels").arg(entryCount));

    // Baselines, after the pipeline so that they do not share its memory peak.
    const std::optional<double> curlMs = runCommand(u"curl"_s, {u"-s"_s, u"-o"_s, u"/dev/null"_s, url.toString()});
    const QByteArray sameBody = benchplaylist::makePlaylist(entryCount);
    double walkMs = 1e300;
    for (int run = 0; run < 2; ++run) {
        QElapsedTimer timer;
        timer.start();
        benchplaylist::readLines(QString::fromUtf8(sameBody));
        walkMs = std::min(walkMs, elapsedMs(timer));
    }
    if (const std::optional<double> again = runCli())
        cliMs = std::min(cliMs.value_or(*again), *again);
    benchfigure::check(cliMs.has_value(), u"the sqlite3 tool imports the same rows"_s);
    std::printf("baselines: curl %.0f ms, line reader %.0f ms, sqlite3 %.0f ms\n", curlMs.value_or(0), walkMs,
                cliMs.value_or(0));

    const QString what = QStringLiteral("%1 entries, %2 MiB").arg(entryCount).arg(bodyMiB, 0, 'f', 1);
    benchfigure::emitTime(u"m3uimport.download"_s, u"M3U download on the program's network thread, "_s + what,
                          downloadMs, curlMs, u"curl fetching the same URL"_s);
    benchfigure::emitTime(u"m3uimport.parse"_s, u"M3U parse from the bytes on a worker thread, "_s + what, parseMs,
                          walkMs, u"bare line reader, one string per line, UTF-8 decode included"_s);
    benchfigure::emitTime(u"m3uimport.import"_s, u"M3U import by the catalogue writer (pauses 0), "_s + what, importMs,
                          cliMs,
                          u"sqlite3 tool .import (one prepared insert) and search index refill: same rows, same "
                          "schema, one transaction, better of two rounds"_s,
                          kMaxCliRatio, ok ? QString() : u"the pipeline failed"_s);
    benchfigure::emitTime(u"m3uimport.total"_s, u"M3U download, parse and import, "_s + what, totalMs);
    benchfigure::emitTime(u"m3uimport.stall"_s,
                          u"longest GUI-thread stall during the M3U pipeline: the longest pass of the event loop, "
                          "wall time less the thread's waits for a processor"_s,
                          longestStall, {}, {}, kMaxGuiStallMs,
                          QStringLiteral("download %1 ms, parse %2 ms, import %3 ms; the longest pass in GUI-thread "
                                         "CPU %4 ms, in wall time %5 ms")
                              .arg(downloadStall.ms, 0, 'f', 1)
                              .arg(parseStall.ms, 0, 'f', 1)
                              .arg(importStall.ms, 0, 'f', 1)
                              .arg(std::max({downloadStall.cpuMs, parseStall.cpuMs, importStall.cpuMs}), 0, 'f', 1)
                              .arg(std::max({downloadStall.wallMs, parseStall.wallMs, importStall.wallMs}), 0, 'f', 1));
    benchfigure::emitMemory(u"m3uimport.peak"_s, u"peak memory of the M3U pipeline above its start"_s, peak - before,
                            bodyMiB, u"reply body size"_s, kMaxPeakBodies,
                            QStringLiteral("process peak %1 MiB, %2 MiB up to the end of the parse")
                                .arg(peak, 0, 'f', 0)
                                .arg(parsePeak, 0, 'f', 0));

    server.terminate();
    server.waitForFinished();
    return benchfigure::exitStatus();
}
