// Loads of an M3U playlist against a local server: the request that is sent
// (with the panel's get.php rewrite), bodies of every transfer form, the
// failures and their texts (downloads cut off midway among them), download
// limits, leaving a load at each step, and a re-import that keeps the user's
// favourites. A failed load never touches the stored catalogue, and the next
// open downloads again.

#include <algorithm>
#include <iterator>
#include <optional>

#include <QDateTime>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTest>
#include <QUrlQuery>

#include "session/playlistsession.h"
#include "playlist/playlist.h"
#include "settings/playlistsettings.h"
#include "m3ufixture.h"
#include "sessionfixture.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "util/human.h"

using namespace m3utest;
using namespace sessiontest;
using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {

// Whole addresses without a host: a port or a path ends the empty host.
const char *const kHostlessAddresses[] = {"udp://@:1234", "srt://:9000", "live/400.ts"};

// In place of a failure's words: the second download went on past the first,
// which nothing else showed cut, and is taken as the list it changed into.
const QString kTakenChanged = QStringLiteral("(the second copy taken, unconfirmed)");

} // namespace

class TstM3uLoad : public m3utest::ListServerTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void requestUrl_data();
    void requestUrl();
    void panelUrlFetchesGetPhp();
    void bodies_data();
    void bodies();
    void downloads_data();
    void downloads();
    void failureKeepsStoredCatalogue_data();
    void failureKeepsStoredCatalogue();
    void localSchemesRefused_data();
    void localSchemesRefused();
    void lockedCatalogueFailsImport();
    void resetDuringDownload();
    void destroyedDuringDownload();
    void resetDuringPauseAfterDownload();
    void newOpenDuringParse();
    void reimportKeepsFavourites();
    void freshAndStaleCache();
};

void TstM3uLoad::initTestCase()
{
    QVERIFY(startServer());
}

void TstM3uLoad::init()
{
    QVERIFY(freshCase());
}

void TstM3uLoad::requestUrl_data()
{
    QTest::addColumn<QString>("pathAndQuery");
    QTest::addColumn<QString>("expectedPath");
    QTest::addColumn<QString>("expectedQuery");

    QTest::newRow("player_api with credentials")
        << QStringLiteral("/player_api.php?username=u&password=p") << QStringLiteral("/get.php")
        << QStringLiteral("username=u&password=p&type=m3u_plus&output=ts");
    QTest::newRow("get.php keeps its type")
        << QStringLiteral("/get.php?username=u&password=p&type=m3u") << QStringLiteral("/get.php")
        << QStringLiteral("username=u&password=p&type=m3u&output=ts");
    QTest::newRow("get.php keeps type and output")
        << QStringLiteral("/get.php?username=u&password=p&type=m3u&output=hls") << QStringLiteral("/get.php")
        << QStringLiteral("username=u&password=p&type=m3u&output=hls");
    QTest::newRow("empty type is filled")
        << QStringLiteral("/get.php?username=u&password=p&type=") << QStringLiteral("/get.php")
        << QStringLiteral("username=u&password=p&type=m3u_plus&output=ts");
    QTest::newRow("no username: unchanged") << QStringLiteral("/player_api.php?password=p")
                                            << QStringLiteral("/player_api.php") << QStringLiteral("password=p");
    QTest::newRow("empty username: unchanged") << QStringLiteral("/lists/tv.m3u?username=&x=1")
                                               << QStringLiteral("/lists/tv.m3u") << QStringLiteral("username=&x=1");
}

void TstM3uLoad::requestUrl()
{
    QFETCH(QString, pathAndQuery);
    QFETCH(QString, expectedPath);
    QFETCH(QString, expectedQuery);

    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    SignalLog log(&session);
    session.open(listPlaylist(idFor(QString::fromLatin1(QTest::currentDataTag())), pathAndQuery), false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));

    QCOMPARE(m_server.requestCount(), 1);
    const HttpRequest request = m_server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, expectedPath);
    QCOMPARE(request.query.toString(QUrl::FullyDecoded), expectedQuery);
    QVERIFY(!request.header("user-agent").isEmpty());
}

void TstM3uLoad::panelUrlFetchesGetPhp()
{
    testsupport::XtreamPanelDouble panel;
    QVERIFY(panel.listen());
    testsupport::PanelCatalogueSize size;
    size.live = 7;
    size.movies = 4;
    panel.generateCatalogue(size);

    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    SignalLog log(&session);
    ApiClient::Playlist playlist = panelPlaylist(panel, QStringLiteral("panel_m3u"));
    playlist.url = panel.apiUrl().toString();
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QVERIFY(!log.lastXtream);

    QCOMPARE(panel.requestCount(testsupport::XtreamPanelDouble::kM3uRoute), 1);
    QCOMPARE(panel.requestCount(), 1);
    const QUrlQuery query = panel.requests(testsupport::XtreamPanelDouble::kM3uRoute).first().query;
    QCOMPARE(query.queryItemValue(QStringLiteral("type")), QStringLiteral("m3u_plus"));
    QCOMPARE(query.queryItemValue(QStringLiteral("output")), QStringLiteral("ts"));
    QVERIFY(log.countsAfter.m3uChannels > 0);
    QCOMPARE(log.countsAfter.m3uChannels, session.database()->contentCounts().m3uChannels);
}

void TstM3uLoad::bodies_data()
{
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<bool>("lengthKnown");
    QTest::addColumn<qlonglong>("textSize"); // what is parsed; -1: the body as it came

    HttpResponse plain = HttpResponse::text(m3uBody(40), "audio/x-mpegurl");
    QTest::newRow("content-length") << plain << true << -1LL;
    HttpResponse chunked = plain;
    chunked.chunked = true;
    chunked.trickleBytes = 400;
    chunked.trickleIntervalMs = 40;
    QTest::newRow("chunked") << chunked << false << -1LL;
    // With its length reached, a last entry needs no line break after it.
    HttpResponse noFinalBreak = plain;
    noFinalBreak.body.chop(1);
    QTest::newRow("content-length, no final line break") << noFinalBreak << true << -1LL;
    // With its length reached the body came as the server sent it: an entry
    // without its URL at the end is left out, as it always was.
    HttpResponse unfinished = HttpResponse::text(m3uBody(40) + "#EXTINF:-1,Unfinished\n", "audio/x-mpegurl");
    QTest::newRow("content-length, ends with an #EXTINF without URL") << unfinished << true << -1LL;
    // Compressed as asked for: inflated here, whichever of the two forms comes,
    // and the parse shows the size of the text it reads.
    HttpResponse deflated = HttpResponse::text(qCompress(plain.body).mid(4), "audio/x-mpegurl");
    deflated.addHeader("Content-Encoding", "deflate");
    QTest::newRow("deflate") << deflated << true << qlonglong(plain.body.size());
    HttpResponse gzipped = HttpResponse::text(testsupport::gzipCompress(plain.body), "audio/x-mpegurl");
    gzipped.addHeader("Content-Encoding", "gzip");
    QTest::newRow("gzip") << gzipped << true << qlonglong(plain.body.size());
    // Read as the same file opened from disk is read: by its byte-order mark.
    QStringEncoder toUtf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray utf16 = toUtf16.encode(QString::fromUtf8(m3uBody(40)));
    QTest::newRow("utf-16 with byte-order mark") << HttpResponse::text(utf16, "audio/x-mpegurl") << true << -1LL;
}

void TstM3uLoad::bodies()
{
    QFETCH(HttpResponse, response);
    QFETCH(bool, lengthKnown);
    QFETCH(qlonglong, textSize);
    m_response = response;

    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    SignalLog log(&session);
    QSignalSpy parseStarted(&session, &app::PlaylistSession::parseStarted);
    QSignalSpy parseFinished(&session, &app::PlaylistSession::parseFinished);
    const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
    session.open(listPlaylist(id), false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());

    QCOMPARE(log.names.first(), QStringLiteral("loadStarted"));
    QCOMPARE(log.names.at(1), QStringLiteral("syncStarting"));
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.titles, (QStringList{QStringLiteral("Downloading playlist"), QStringLiteral("Parsing playlist"),
                                      QStringLiteral("Finishing up")}));
    const qlonglong size = response.body.size();
    const qlonglong parsed = textSize < 0 ? size : textSize;
    QCOMPARE(parseStarted.size(), 1);
    QCOMPARE(parseStarted.first().first().toLongLong(), parsed);
    QCOMPARE(parseFinished.size(), 1);
    QCOMPARE(session.parseBytes(), parsed);
    QVERIFY2(log.subtitles.contains(QStringLiteral("Parsing %1  ·  0.0s").arg(human::bytes(parsed))),
             qPrintable(log.subtitles.join(QLatin1Char('|'))));
    QCOMPARE(log.subtitles.last(), QStringLiteral("Saving to local cache"));

    const QString fullText = QStringLiteral("%1 / %1  ·  100%").arg(human::bytes(size));
    if (lengthKnown) {
        QVERIFY2(log.subtitles.contains(fullText), qPrintable(log.subtitles.join(QLatin1Char('|'))));
        QCOMPARE(log.totals.last(), int(size / 1024));
    } else {
        // Without a length the growing size is shown on its own.
        bool growing = false;
        for (const QString &subtitle : std::as_const(log.subtitles)) {
            if (subtitle.startsWith(QLatin1String("Parsing")))
                break;
            growing = growing || (!subtitle.isEmpty() && !subtitle.contains(QLatin1Char('/')));
        }
        QVERIFY2(growing, qPrintable(log.subtitles.join(QLatin1Char('|'))));
    }

    // Only the M3U parts of the changes are filled; a first import adds everything.
    QCOMPARE(log.lastDiff.m3uChannels.added.size(), 40);
    QCOMPARE(log.lastDiff.m3uCategories.added.size(), 3);
    QVERIFY(log.lastDiff.live.added.isEmpty() && log.lastDiff.movies.added.isEmpty()
            && log.lastDiff.series.added.isEmpty());
    QCOMPARE(log.countsBefore.m3uChannels, 0);
    QCOMPARE(log.countsAfter.m3uChannels, 40);
    QVERIFY(!log.lastXtream);
    QVERIFY(session.database()->lastFullSyncAt() > 0);
    QCOMPARE(session.database()->playlistMeta().kind, QStringLiteral("m3u"));
    QVERIFY(sameCounts(storedCounts(1, id), log.countsAfter));
}

// Whole and cut lists in every form a server sends them. Where the transfer
// marks the body's end (a length, a last chunk) that, with a compressed body's
// trailer, tells whole from cut. Where nothing marks it, a list is downloaded
// twice and taken only when both copies give the same entries; the second copy
// is never taken itself. A second copy that differs or was cut keeps a stored
// catalogue, which opens; with nothing stored nothing opens. Wherever it comes
// from, a list whose last line breaks off inside an address is cut, and none
// of its entries is stored.
void TstM3uLoad::downloads_data()
{
    QTest::addColumn<HttpResponse>("first");
    QTest::addColumn<HttpResponse>("later"); // every request after the first
    QTest::addColumn<bool>("stored");        // a catalogue of 5 channels is stored before
    QTest::addColumn<QString>("message");    // empty or kTakenChanged: the whole list (400 channels) is imported
    QTest::addColumn<int>("requests");

    const QByteArray whole = m3uBody(400);
    QByteArray unended = whole;
    unended.chop(1);
    const qint64 lineEnd = pastLineOf(whole, "http://");
    const qint64 midLine = secondHalf(whole, "http://", 10);
    const Transfer transfers[] = {
        {"length", true},
        {"length, reset", true, false, false, true},
        {"chunked", false, true},
        {"gzip with length", true, false, true},
        {"gzip chunked", false, true, true},
        {"gzip until close", false, false, true},
        {"until close", false},
        {"until close, reset", false, false, false, true},
    };
    for (const Transfer &transfer : transfers) {
        const int requests = transfer.unframed() ? 2 : 1;
        const int oddEndRequests = transfer.unframed() || transfer.chunksOnly() ? 2 : 1;
        // A compressed body cut short lacks its trailer: cut at once, whatever framed it.
        // Where nothing marked the end, the whole second copy goes on past the
        // first: it is taken, as a list that grew between the two would be.
        const QString cut = transfer.unframed() && !transfer.gzip ? kTakenChanged : kCutOff;
        const int cutRequests = transfer.unframed() && !transfer.gzip ? 2 : 1;
        const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", transfer.name, what); };
        row("whole") << transfer.send(whole) << transfer.send(whole) << true << QString() << requests;
        row("whole, no final line break")
            << transfer.send(unended) << transfer.send(unended) << true << QString() << oddEndRequests;
        row("cut at a line end") << transfer.send(whole, lineEnd) << transfer.send(whole) << true << cut << cutRequests;
        row("cut mid-line") << transfer.send(whole, midLine) << transfer.send(whole) << true << cut << cutRequests;
    }
    // Sent so, the list ends there: its unfinished last entry is left out.
    const QByteArray unfinished = whole + "#EXTINF:-1,Unfinished\n";
    const Transfer gzipLength{"gzip with length", true, false, true};
    QTest::newRow("gzip with length, whole, ends with an #EXTINF without URL")
        << gzipLength.send(unfinished) << gzipLength.send(unfinished) << true << QString() << 1;
    const Transfer chunked{"chunked", false, true};
    QTest::newRow("chunked, whole, ends with an #EXTINF without URL")
        << chunked.send(unfinished) << chunked.send(unfinished) << true << QString() << 2;

    // A provider that signs each download's addresses anew, in the query or in
    // the path: the two copies are the same list all the same, since a cut shows
    // in the entries and their names, not in their addresses.
    const Transfer untilClose{"until close"};
    const auto signedWith = [](QByteArray text, const QByteArray &from, const QByteArray &to) {
        return text.replace(from, to);
    };
    QTest::newRow("until close, whole, addresses signed anew each time")
        << untilClose.send(signedWith(whole, ".ts\n", ".ts?token=first\n"))
        << untilClose.send(signedWith(whole, ".ts\n", ".ts?token=second\n")) << true << QString() << 2;
    QTest::newRow("until close, whole, a new token in every address's path")
        << untilClose.send(signedWith(whole, "/ch/", "/tok/a1b2c3d4/ch/"))
        << untilClose.send(signedWith(whole, "/ch/", "/tok/e5f6a7b8/ch/")) << true << QString() << 2;
    QTest::newRow("until close, whole, a new token in every path, no final line break")
        << untilClose.send(signedWith(unended, "/ch/", "/tok/a1b2c3d4/ch/"))
        << untilClose.send(signedWith(unended, "/ch/", "/tok/e5f6a7b8/ch/")) << true << QString() << 2;
    // Of another length, the token makes the shorter last address look cut: the
    // longer copy is taken as the list it changed into, whichever came first.
    QTest::newRow("until close, whole, a longer token in every path next time, no final line break")
        << untilClose.send(signedWith(unended, "/ch/", "/tok/a1b2/ch/"))
        << untilClose.send(signedWith(unended, "/ch/", "/tok/e5f6a7b8/ch/")) << true << kTakenChanged << 2;
    QTest::newRow("until close, whole, a shorter token in every path next time, no final line break")
        << untilClose.send(signedWith(unended, "/ch/", "/tok/e5f6a7b8/ch/"))
        << untilClose.send(signedWith(unended, "/ch/", "/tok/a1b2/ch/")) << true << kTakenChanged << 2;
    // Cut inside the last address, the token cannot hide it: the address is
    // shorter, and the second copy, which goes on past it, is taken.
    QTest::newRow("until close, the last address cut short, a new token in every path")
        << untilClose.send(signedWith(unended, "/ch/", "/tok/a1b2c3d4/ch/").chopped(5))
        << untilClose.send(signedWith(unended, "/ch/", "/tok/e5f6a7b8/ch/")) << true << kTakenChanged << 2;
    // A token of another length in each download's addresses: the last address,
    // with no line break after it, is as long before its query every time. A cut
    // still shortens it there, or takes names off its query, and the second copy
    // that goes on past it is taken.
    const auto tokened = [](const QByteArray &text, const QByteArray &token) -> QByteArray {
        const QByteArray query = "?token=" + token;
        return QByteArray(text).replace(".ts\n", QByteArray(".ts" + query + "\n")) + query;
    };
    QTest::newRow("until close, whole, a token of another length each time, no final line break")
        << untilClose.send(tokened(unended, "a1b2")) << untilClose.send(tokened(unended, "a1b2c3d4e5f6")) << true
        << QString() << 2;
    QTest::newRow("until close, cut in the last address's path, a token of another length each time")
        << untilClose.send(tokened(unended, "a1b2").chopped(13)) << untilClose.send(tokened(unended, "a1b2c3d4e5f6"))
        << true << kTakenChanged << 2;
    QTest::newRow("until close, cut in the last address's query, a token of another length each time")
        << untilClose.send(tokened(unended, "a1b2").chopped(7)) << untilClose.send(tokened(unended, "a1b2c3d4e5f6"))
        << true << kTakenChanged << 2;

    // A provider that answers a second request within its period with a short
    // list of its own, its end marked by a length or a last chunk: the second
    // copy refutes the first and is never taken in its place.
    const QByteArray limitReached = "#EXTM3U\n#EXTINF:-1,Limit reached\nhttp://streams.example/limit.ts\n";
    for (const bool stored : {true, false}) {
        const char *what = stored ? "catalogue stored" : "nothing stored";
        QTest::addRow("until close, whole, the second download a one-entry list with a length, %s", what)
            << untilClose.send(whole) << Transfer{"length", true}.send(limitReached) << stored << kUnconfirmed << 2;
        QTest::addRow("until close, whole, the second download a one-entry list in chunks, %s", what)
            << untilClose.send(whole) << Transfer{"chunked", false, true}.send(limitReached) << stored << kUnconfirmed
            << 2;
    }
    // A second download cut short refutes the first all the same.
    for (const bool stored : {true, false}) {
        QTest::addRow("until close, whole, the second download short of its length, %s",
                      stored ? "catalogue stored" : "nothing stored")
            << untilClose.send(whole) << Transfer{"length", true}.send(whole, midLine) << stored << kCutOff << 2;
    }
    QTest::newRow("until close, whole, sent slowly and steadily") << [&] {
        HttpResponse slow = untilClose.send(whole);
        slow.trickleBytes = 2048;
        slow.trickleIntervalMs = 10;
        return slow;
    }() << untilClose.send(whole) << true << QString() << 2;

    // A provider that allows one download at a time: without a catalogue to keep,
    // the first copy is taken, since it shows no sign of a cut.
    for (const int status : {429, 403}) {
        QTest::addRow("until close, whole, the second download answered %d, nothing stored", status)
            << untilClose.send(whole) << HttpResponse::text("Too many downloads", "text/plain", status) << false
            << QString() << 2;
    }
    QTest::newRow("until close, whole, the second download fails on the server, nothing stored")
        << untilClose.send(whole) << HttpResponse::text("oops", "text/plain", 503) << false << QString() << 2;

    // A server that cuts the list inside an address every time, the same way: the
    // two copies agree, but no entry may carry a fragment for its address.
    const qint64 intoAddress = pastLineOf(whole, "#EXTINF");
    for (const bool stored : {true, false}) {
        const char *what = stored ? "catalogue stored" : "nothing stored";
        QTest::addRow("until close, cut 2 bytes into an address each time, %s", what)
            << untilClose.send(whole, intoAddress + 2) << untilClose.send(whole, intoAddress + 2) << stored << kCutOff
            << 1;
        QTest::addRow("until close, cut after the scheme of an address each time, %s", what)
            << untilClose.send(whole, intoAddress + 7) << untilClose.send(whole, intoAddress + 7) << stored << kCutOff
            << 1;
    }
    QTest::newRow("length, ends 2 bytes into an address")
        << Transfer{"length", true}.send(whole.left(intoAddress + 2)) << HttpResponse() << true << kCutOff << 1;

    // A last address without a host, and no line break after it: its port or
    // its path shows that the host ended empty, which a cut never leaves of an
    // address that had one. Cut before them, it is still refused.
    const auto endingWith = [&unended](const QByteArray &address) -> QByteArray {
        return unended.left(unended.lastIndexOf('\n') + 1) + address;
    };
    for (const char *address : kHostlessAddresses) {
        QTest::addRow("length, whole, the last address %s, no final line break", address)
            << Transfer{"length", true}.send(endingWith(address)) << HttpResponse() << true << QString() << 1;
        QTest::addRow("until close, whole, the last address %s, no final line break", address)
            << untilClose.send(endingWith(address)) << untilClose.send(endingWith(address)) << true << QString() << 2;
    }
    for (const char *cut : {"udp://@", "srt://:", "udp:/"}) {
        QTest::addRow("length, ends inside a host-less last address, at %s", cut)
            << Transfer{"length", true}.send(endingWith(cut)) << HttpResponse() << true << kCutOff << 1;
        QTest::addRow("until close, ends inside a host-less last address, at %s each time", cut)
            << untilClose.send(endingWith(cut)) << untilClose.send(endingWith(cut)) << true << kCutOff << 1;
    }
    // A relative last address of letters and digits alone may be a scheme's
    // first letters: it is refused, whole or not.
    QTest::newRow("length, whole, a relative last address of letters and digits, no final line break")
        << Transfer{"length", true}.send(endingWith("stream400")) << HttpResponse() << true << kCutOff << 1;

    // gzip in two members, cut between them: each member that came is whole, and
    // the second copy goes on past the first.
    const QByteArray members =
        testsupport::gzipCompress(whole.left(lineEnd)) + testsupport::gzipCompress(whole.mid(lineEnd));
    HttpResponse twoMembers = HttpResponse::text(members, "audio/x-mpegurl");
    twoMembers.addHeader("Content-Encoding", "gzip");
    twoMembers.noContentLength = true;
    HttpResponse firstMember = twoMembers;
    firstMember.dropAfterBytes = testsupport::gzipCompress(whole.left(lineEnd)).size();
    QTest::newRow("gzip until close, whole in two members") << twoMembers << twoMembers << true << QString() << 2;
    QTest::newRow("gzip until close, two members cut between them")
        << firstMember << twoMembers << true << kTakenChanged << 2;
    HttpResponse lengthMembers = twoMembers;
    lengthMembers.noContentLength = false;
    QTest::newRow("gzip with length, whole in two members") << lengthMembers << lengthMembers << true << QString() << 1;

    // Labels that name no compression, and labels that the bytes contradict: the
    // first bytes decide.
    const Transfer length{"length", true};
    for (const char *label : {"none", "utf-8", "identity", "gzip", "deflate", "br"}) {
        HttpResponse labelled = length.send(whole);
        labelled.addHeader("Content-Encoding", label);
        QTest::addRow("length, plain list labelled %s", label) << labelled << labelled << true << QString() << 1;
    }
    HttpResponse zlibUnlabelled = length.send(qCompress(whole).mid(4));
    QTest::newRow("length, zlib stream without a label") << zlibUnlabelled << zlibUnlabelled << true << QString() << 1;
    // A plain list that opens with comment lines before its first line: the
    // bytes are text, whatever the label says.
    const QByteArray commented = "# Channels of the week\n#\tupdated daily\n\n" + whole;
    const QByteArray commentedWithoutHeader = "# Channels of the week\n" + whole.mid(whole.indexOf("#EXTINF"));
    for (const char *label : {"gzip", "deflate", "br"}) {
        HttpResponse labelled = length.send(commented);
        labelled.addHeader("Content-Encoding", label);
        QTest::addRow("length, plain list opening with comment lines, labelled %s", label)
            << labelled << labelled << true << QString() << 1;
    }
    HttpResponse noHeader = length.send(commentedWithoutHeader);
    noHeader.addHeader("Content-Encoding", "gzip");
    QTest::newRow("length, plain list without a header, opening with a comment line, labelled gzip")
        << noHeader << noHeader << true << QString() << 1;
    HttpResponse commentedUntilClose = untilClose.send(commented);
    commentedUntilClose.addHeader("Content-Encoding", "gzip");
    QTest::newRow("until close, plain list opening with a comment line, labelled gzip")
        << commentedUntilClose << commentedUntilClose << true << QString() << 2;
}

void TstM3uLoad::downloads()
{
    QFETCH(HttpResponse, first);
    QFETCH(HttpResponse, later);
    QFETCH(bool, stored);
    QFETCH(QString, message);
    QFETCH(int, requests);

    const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
    const ApiClient::Playlist playlist = listPlaylist(id);
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    if (stored)
        importOnce(session, playlist);
    const auto before = storedCounts(1, id);
    QCOMPARE(before.m3uChannels, stored ? 5 : 0);
    const qint64 syncedAt = session.database()->lastFullSyncAt();

    m_server.clearRequests();
    m_next = first;
    m_response = later;
    testsupport::LogCapture logs;
    SignalLog log(&session);
    session.reset();
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());

    QCOMPARE(log.finals(), 1);
    using Outcome = app::PlaylistSession::Outcome;
    if (message.isEmpty() || message == kTakenChanged) {
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        QCOMPARE(storedCounts(1, id).m3uChannels, 400);
        // Taken without a second copy only where the second download was refused,
        // and without one equal to it where it went on past the first.
        if (message == kTakenChanged)
            QCOMPARE(session.outcome(), Outcome::TakenChanged);
        else
            QCOMPARE(session.outcome(), later.status == 200 ? Outcome::Updated : Outcome::TakenUnconfirmed);
    } else if (stored) {
        // A second copy that differs or was cut, or a first one cut: the stored
        // catalogue stays and opens, its last full sync unchanged, so the next
        // open downloads again. The summary says which.
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        if (requests == 2)
            QCOMPARE(session.outcome(), message == kCutOff ? Outcome::KeptSecondCut : Outcome::KeptCopiesDiffered);
        else
            QCOMPARE(session.outcome(), Outcome::KeptUpdateFailed);
        QCOMPARE(session.outcomeReason(), message);
        QVERIFY2(sameCounts(storedCounts(1, id), before), qPrintable(describe(storedCounts(1, id))));
        QVERIFY(sameCounts(log.countsAfter, before));
        QCOMPARE(session.database()->lastFullSyncAt(), syncedAt);
    } else {
        QCOMPARE(log.names.last(), QStringLiteral("failed"));
        QCOMPARE(log.failures.last(), message);
        QVERIFY2(sameCounts(storedCounts(1, id), before), qPrintable(describe(storedCounts(1, id))));
        QCOMPARE(session.database()->lastFullSyncAt(), syncedAt);
    }
    // Whatever was taken, no stored entry carries a fragment for its address.
    const auto hostless = [](const QString &url) {
        return std::any_of(std::begin(kHostlessAddresses), std::end(kHostlessAddresses),
                           [&url](const char *address) { return url == QLatin1StringView(address); });
    };
    for (const storage::ContentRow &row : session.database()->contentFor(0, QStringLiteral("live"), 0, 0, 1000))
        QVERIFY2(row.url.startsWith(QLatin1String("http://streams.example/")) || hostless(row.url),
                 qPrintable(row.url));
    QCOMPARE(downloadsMade(logs), requests);
    QVERIFY(m_server.requestCount() >= requests);
    // Chunks that came to their last one marked the end: nothing says they did not.
    if (first.chunked) {
        QVERIFY2(logs.texts(QStringLiteral("network"), QStringLiteral("end unmarked")).isEmpty(),
                 qPrintable(logs.messages().join(QLatin1Char('\n'))));
        for (const QString &technical : std::as_const(log.technicals))
            QVERIFY2(!technical.contains(QLatin1String("no end marked")), qPrintable(technical));
    }
}

void TstM3uLoad::failureKeepsStoredCatalogue_data()
{
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("technical");
    QTest::addColumn<bool>("parsed");

    HttpResponse notFound = HttpResponse::text("no such list", "text/plain", 404);
    notFound.reason = "Playlist Gone";
    QTest::newRow("404 with reason") << notFound << human::httpStatusMessage(404)
                                     << QStringLiteral("HTTP 404 Playlist Gone") << false;
    QTest::newRow("empty 200") << HttpResponse::text(QByteArray())
                               << QStringLiteral("The server returned an empty playlist.") << QString() << false;
    const QByteArray html = "<!DOCTYPE html><html><head><title>Login</title></head><body>Sign in</body></html>\n";
    QTest::newRow("html page") << HttpResponse::text(html, "text/html")
                               << playlist::Playlist::fromText(QString::fromUtf8(html)).error << QString() << true;
    QTest::newRow("header only") << HttpResponse::text("#EXTM3U\n")
                                 << QStringLiteral("Playlist downloaded but contains no entries.") << QString() << true;

    // A URL that is really a live stream: the body never ends.
    HttpResponse endless;
    endless.endless = true;
    endless.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
    QTest::newRow("endless stream hits the size cap")
        << endless << QStringLiteral("The download is larger than the allowed %1.").arg(human::bytes(4 * 1024 * 1024))
        << QStringLiteral("HTTP 200 OK") << false;
    // A trickle that would take minutes.
    HttpResponse slow = HttpResponse::text(m3uBody(2000));
    slow.trickleBytes = 64;
    slow.trickleIntervalMs = 20;
    QTest::newRow("slow body hits the deadline")
        << slow << QStringLiteral("The download did not finish within the allowed 5 seconds.")
        << QStringLiteral("HTTP 200 OK") << false;

    // A compressed list is inflated within the list's own cap, and only when its
    // trailer checks out.
    HttpResponse damaged = HttpResponse::text(testsupport::gzipCompress(m3uBody(400)), "audio/x-mpegurl");
    damaged.addHeader("Content-Encoding", "gzip");
    damaged.body[damaged.body.size() - 6] = char(damaged.body.at(damaged.body.size() - 6) ^ 0x55); // its CRC
    // A comment line before bytes that are neither text nor gzip: damaged all the same.
    HttpResponse commentThenJunk = HttpResponse::text(
        "# Channels of the week\n" + testsupport::gzipCompress(m3uBody(400)).mid(2), "audio/x-mpegurl");
    commentThenJunk.addHeader("Content-Encoding", "gzip");
    QTest::newRow("gzip label, a comment line, then no gzip")
        << commentThenJunk
        << QStringLiteral(
               "The playlist download arrived damaged. Nothing was changed; open the playlist again to retry.")
        << QStringLiteral("Gzip decompression failed: incorrect header check") << false;
    QTest::newRow("gzip with a wrong checksum")
        << damaged
        << QStringLiteral(
               "The playlist download arrived damaged. Nothing was changed; open the playlist again to retry.")
        << QStringLiteral("Gzip decompression failed: incorrect data check") << false;
    HttpResponse bomb = HttpResponse::text(testsupport::gzipCompress("#EXTM3U\n" + QByteArray(8 * 1024 * 1024, '\n')),
                                           "audio/x-mpegurl");
    bomb.addHeader("Content-Encoding", "gzip");
    QTest::newRow("gzip over the cap once inflated")
        << bomb
        << QStringLiteral("The playlist is larger than the allowed %1 once decompressed. Nothing was changed; ask "
                          "your provider for a smaller playlist, for example one with live channels only.")
               .arg(human::bytes(4 * 1024 * 1024))
        << QString() << false;
    // Really compressed, in a form that is not read: no sign of a playlist in its
    // first bytes (a plain list under such a label is read as it came).
    QByteArray rawDeflate = qCompress(m3uBody(40)).mid(6);
    rawDeflate.chop(4);
    HttpResponse brotli = HttpResponse::text(rawDeflate, "audio/x-mpegurl");
    brotli.addHeader("Content-Encoding", "br");
    QTest::newRow("a compression that is not read")
        << brotli
        << QStringLiteral("The server sent the playlist compressed in a form this program cannot read. Nothing was "
                          "changed; ask your provider for a plain or gzip-compressed playlist.")
        << QStringLiteral("Content-Encoding: br") << false;

    // A provider that drops the connection halfway through the playlist: the part
    // that came never replaces the stored catalogue, whether the transfer tells that
    // it was cut (a length not reached, a chunk not finished) or only the text does
    // (it stops inside an entry or inside a line).
    const HttpResponse whole = HttpResponse::text(m3uBody(400), "audio/x-mpegurl");
    const QByteArray &body = whole.body;
    const auto cut = [](HttpResponse response, qint64 at, bool lengthKnown) {
        response.dropAfterBytes = at;
        response.noContentLength = !lengthKnown;
        return response;
    };
    // Without a length, the end of the connection reads as the end of the body.
    const QString insideEntry = QStringLiteral("the text ends inside an entry, and nothing marked the end");
    QTest::newRow("until close, cut after an #EXTINF line")
        << cut(whole, pastLineOf(body, "#EXTINF"), false) << kCutOff << insideEntry << true;
    QTest::newRow("until close, cut inside an #EXTINF line")
        << cut(whole, secondHalf(body, "#EXTINF", 20), false) << kCutOff << insideEntry << true;
    QTest::newRow("until close, cut inside the next entry's marker")
        << cut(whole, secondHalf(body, "#EXTINF", 4), false) << kCutOff << insideEntry << true;
    const HttpResponse withOptions =
        HttpResponse::text(m3uBody(400, 1, 3, "#EXTGRP:News\n#EXTVLCOPT:http-user-agent=Box/1.0\n"));
    QTest::newRow("until close, cut after the option lines of an entry")
        << cut(withOptions, pastLineOf(withOptions.body, "#EXTVLCOPT"), false) << kCutOff << insideEntry << true;
    // With a length, the network layer tells the cut, wherever it falls.
    const QString closed = QStringLiteral("Connection closed");
    HttpResponse chunked = whole;
    chunked.chunked = true;
    chunked.trickleBytes = 1000;
    chunked.dropInsideChunk = true;
    QTest::newRow("chunked, cut inside a chunk")
        << cut(chunked, secondHalf(body, "http://", 10), true) << kCutOff << closed << false;
    chunked.dropInsideChunk = false;
    QTest::newRow("chunked, cut after a whole chunk without the last one")
        << cut(chunked, 20000, true) << kCutOff << closed << false;
}

void TstM3uLoad::failureKeepsStoredCatalogue()
{
    QFETCH(HttpResponse, response);
    QFETCH(QString, message);
    QFETCH(QString, technical);
    QFETCH(bool, parsed);

    const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
    const ApiClient::Playlist playlist = listPlaylist(id);
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    importOnce(session, playlist);
    const auto stored = storedCounts(1, id);
    QCOMPARE(stored.m3uChannels, 5);
    const qint64 syncedAt = session.database()->lastFullSyncAt();

    m_response = response;
    testsupport::LogCapture logs;
    SignalLog log(&session);
    QSignalSpy parseFinished(&session, &app::PlaylistSession::parseFinished);
    session.reset();
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());

    // The stored catalogue opens, and the summary says why it was not updated.
    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(session.outcome(), app::PlaylistSession::Outcome::KeptUpdateFailed);
    QVERIFY(sameCounts(log.countsAfter, stored));
    QVERIFY(!message.isEmpty());
    // The playlist's failures are told in the playlist's words, never the guide's.
    const QStringList guideWords = logs.messages().filter(QStringLiteral("program guide"));
    QVERIFY2(guideWords.isEmpty(), qPrintable(guideWords.join(QLatin1Char('\n'))));
    QCOMPARE(session.outcomeReason(), message);
    QCOMPARE(session.outcomeDetail(), technical);
    QCOMPARE(parseFinished.size(), parsed ? 1 : 0);
    QVERIFY(!log.titles.contains(QStringLiteral("Finishing up")));

    // Nothing of the failed load is stored; the last full sync stays.
    QVERIFY2(sameCounts(storedCounts(1, id), stored), qPrintable(describe(storedCounts(1, id))));
    QCOMPARE(session.database()->lastFullSyncAt(), syncedAt);
    // No later step of the failed load shows up.
    QTest::qWait(100);
    QCOMPARE(log.finals(), 1);

    // The next open downloads again, and a whole body replaces the catalogue.
    const int requests = downloadsMade(logs);
    m_response = HttpResponse::text(m3uBody(400), "audio/x-mpegurl");
    log.clear();
    session.reset();
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(storedCounts(1, id).m3uChannels, 400);
    QCOMPARE(downloadsMade(logs), requests + 1);
}

// An address made by the account service never has the program read its own
// files or resources: only http and https are downloaded.
void TstM3uLoad::localSchemesRefused_data()
{
    QTest::addColumn<QString>("url");
    const QString file = m_env.path(QStringLiteral("local.m3u"));
    QFile local(file);
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write(m3uBody(3));
    local.close();
    QTest::newRow("file") << QUrl::fromLocalFile(file).toString();
    QTest::newRow("file upper case") << QStringLiteral("FILE://") + file;
    QTest::newRow("data") << QStringLiteral("data:audio/x-mpegurl;base64,")
                                 + QString::fromLatin1(m3uBody(3).toBase64());
    QTest::newRow("qrc") << QStringLiteral("qrc:/icons/play.svg");
    QTest::newRow("no scheme") << QStringLiteral("/tmp/list.m3u");
}

void TstM3uLoad::localSchemesRefused()
{
    QFETCH(QString, url);
    ApiClient::Playlist playlist = listPlaylist(idFor(QString::fromLatin1(QTest::currentDataTag())));
    playlist.url = url;
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    SignalLog log(&session);
    QSignalSpy parseFinished(&session, &app::PlaylistSession::parseFinished);
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("failed"));
    QCOMPARE(log.failures.last(), QStringLiteral("The playlist address must start with http:// or https://."));
    QCOMPARE(parseFinished.size(), 0);
    QCOMPARE(storedCounts(1, playlist.public_id).m3uChannels, 0);
}

void TstM3uLoad::lockedCatalogueFailsImport()
{
    const QString id = QStringLiteral("locked_import");
    const ApiClient::Playlist playlist = listPlaylist(id);
    app::PlaylistSession::Config config = m3uConfig();
    config.workerTiming.busyTimeoutMs = 20;
    app::PlaylistSession session(nullptr, config, nullptr);
    importOnce(session, playlist);
    const auto stored = storedCounts(1, id);
    const qint64 syncedAt = session.database()->lastFullSyncAt();

    m_response = HttpResponse::text(m3uBody(9), "audio/x-mpegurl");
    m_response.delayMs = 150;
    SignalLog log(&session);
    session.reset();
    session.open(playlist, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(), 2, testsupport::workWaitMs());
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        locker.setDatabaseName(session.database()->databasePath());
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
        QTest::qWait(50);
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        locker.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));

    // The stored catalogue opens; the words name the lock, SQLite's its detail.
    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(session.outcome(), app::PlaylistSession::Outcome::KeptUpdateFailed);
    QCOMPARE(session.outcomeReason(), QStringLiteral("Couldn't save the playlist to the cache: another task held the "
                                                     "cache file for too long. Open the playlist again to retry."));
    QCOMPARE(session.outcomeDetail(), QStringLiteral("database is locked"));
    QVERIFY(!log.titles.contains(QStringLiteral("Finishing up")));
    QVERIFY(sameCounts(storedCounts(1, id), stored));
    QCOMPARE(session.database()->lastFullSyncAt(), syncedAt);
    session.reset();
}

void TstM3uLoad::resetDuringDownload()
{
    HttpResponse slow = HttpResponse::text(m3uBody(500));
    slow.trickleBytes = 100;
    slow.trickleIntervalMs = 20;
    m_response = slow;

    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    SignalLog log(&session);
    session.open(listPlaylist(QStringLiteral("reset_download")), false);
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains(QStringLiteral("progressIndeterminate"))
                                 && m_server.requestCount() == 1,
                             testsupport::workWaitMs());
    QTRY_VERIFY_WITH_TIMEOUT(!log.totals.isEmpty(), testsupport::workWaitMs()); // bytes are arriving
    session.reset();
    const int signalsAtReset = int(log.names.size());

    // The download is aborted: the server sees its connection go, and nothing follows.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, testsupport::workWaitMs());
    QTest::qWait(200);
    QCOMPARE(int(log.names.size()), signalsAtReset);
    QCOMPARE(log.finals(), 0);
    QCOMPARE(storedCounts(1, QStringLiteral("reset_download")).m3uChannels, 0);
}

void TstM3uLoad::destroyedDuringDownload()
{
    HttpResponse endless;
    endless.endless = true;
    endless.trickleBytes = 1024;
    endless.trickleIntervalMs = 10;
    m_response = endless;

    auto *session = new app::PlaylistSession(nullptr, m3uConfig(), nullptr);
    SignalLog log(session);
    session->open(listPlaylist(QStringLiteral("destroyed_download")), false);
    QTRY_VERIFY_WITH_TIMEOUT(log.subtitles.size() > 1, testsupport::workWaitMs()); // bytes are arriving
    QCOMPARE(m_server.openConnections(), 1);
    delete session;
    // The download ends with the session, long before its deadline.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 3000);
}

void TstM3uLoad::resetDuringPauseAfterDownload()
{
    // The pause outlasts the test: the reset comes during it however slow the machine.
    app::PlaylistSession::Config config = m3uConfig();
    config.phasePauseMs = 600000;
    app::PlaylistSession session(nullptr, config, nullptr);
    SignalLog log(&session);
    QSignalSpy parseStarted(&session, &app::PlaylistSession::parseStarted);
    session.open(listPlaylist(QStringLiteral("reset_pause")), false);
    // The whole (small) body has arrived; the parse waits for the pause.
    const QString full = QStringLiteral("%1 / %1  ·  100%").arg(human::bytes(m_response.body.size()));
    QTRY_VERIFY_WITH_TIMEOUT(log.subtitles.contains(full), testsupport::workWaitMs());
    session.reset();

    testsupport::drainEvents();
    QCOMPARE(parseStarted.size(), 0);
    QCOMPARE(log.finals(), 0);
    QVERIFY(!log.titles.contains(QStringLiteral("Parsing playlist")));
}

void TstM3uLoad::newOpenDuringParse()
{
    // Large enough that the parse is still running when the next open comes.
    m_response = HttpResponse::text(m3uBody(60000));
    app::PlaylistSession::Config config = m3uConfig();
    config.m3uMaxBodyBytes = 64 * 1024 * 1024;
    app::PlaylistSession session(nullptr, config, nullptr);
    SignalLog log(&session);
    QSignalSpy parseFinished(&session, &app::PlaylistSession::parseFinished);
    connect(
        &session, &app::PlaylistSession::parseStarted, this,
        [this, &session] {
            m_response = HttpResponse::text("gone", "text/plain", 404);
            session.open(listPlaylist(QStringLiteral("parse_second")), false);
        },
        Qt::QueuedConnection);
    session.open(listPlaylist(QStringLiteral("parse_first")), false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    // Give the first parse time to end: its result is dropped without a signal.
    QTest::qWait(1500);

    QCOMPARE(log.finals(), 1);
    QCOMPARE(log.failures, QStringList{human::httpStatusMessage(404)});
    QCOMPARE(parseFinished.size(), 0);
    QCOMPARE(storedCounts(1, QStringLiteral("parse_first")).m3uChannels, 0);
}

void TstM3uLoad::reimportKeepsFavourites()
{
    const QString id = QStringLiteral("favourites");
    const ApiClient::Playlist playlist = listPlaylist(id);
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    importOnce(session, playlist);

    QList<storage::ContentRow> rows = session.database()->contentFor(0, QStringLiteral("live"), 0, 0, 100);
    QCOMPARE(rows.size(), 5);
    const storage::ContentRow favourite = rows.at(1);
    QVERIFY(session.database()->addFavorite(favourite));

    // Channel 1 goes, channel 6 comes.
    m_response = HttpResponse::text(m3uBody(5, 2), "audio/x-mpegurl");
    SignalLog log(&session);
    session.reset();
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(log.lastDiff.m3uChannels.added.size(), 1);
    QCOMPARE(log.lastDiff.m3uChannels.removed.size(), 1);
    QCOMPARE(log.countsAfter.m3uChannels, 5);

    const QList<storage::ContentRow> favourites = session.database()->favoritesFor(QStringLiteral("live"));
    QCOMPARE(favourites.size(), 1);
    QCOMPARE(favourites.first().name, favourite.name);
    QCOMPARE(favourites.first().url, favourite.url);
    // The favourite plays from its stored URL.
    QCOMPARE(session.streamUrlFor(favourites.first(), app::PlaylistSession::StreamKind::Live), favourite.url);
}

void TstM3uLoad::freshAndStaleCache()
{
    const QString id = QStringLiteral("cache_decision");
    const ApiClient::Playlist playlist = listPlaylist(id);
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    importOnce(session, playlist);
    settings::CacheSettings cache;
    cache.refreshHours = 24;
    cache.refreshOnEveryOpen = false;
    cache.silentSync = true;
    settings::saveCache(id, cache);
    m_server.clearRequests();

    // Inside the refresh window: the stored list, nothing downloaded.
    SignalLog log(&session);
    session.reset();
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains(QStringLiteral("readyToBrowse")), testsupport::workWaitMs());
    QTest::qWait(100);
    QCOMPARE(m_server.requestCount(), 0);
    QCOMPARE(log.finals(), 0);

    // Out of it: the stored list at once, the new one behind it.
    session.database()->setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 48 * 3600 * 1000LL);
    m_response = HttpResponse::text(m3uBody(6), "audio/x-mpegurl");
    log.clear();
    session.reset();
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("silentSyncFinished"));
    QVERIFY(log.names.indexOf(QStringLiteral("readyToBrowse"))
            < log.names.indexOf(QStringLiteral("silentSyncStarted")));
    QCOMPARE(log.lastDiff.m3uChannels.added.size(), 1);
    QVERIFY(log.lastDiff.m3uChannels.removed.isEmpty());
    QCOMPARE(storedCounts(1, id).m3uChannels, 6);
    QCOMPARE(m_server.requestCount(), 1);
}

QTEST_GUILESS_MAIN(TstM3uLoad)
#include "tst_m3uload.moc"
