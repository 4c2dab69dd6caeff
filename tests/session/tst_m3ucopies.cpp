// A list that nothing marks the end of is downloaded twice and taken when the
// copies agree, or, unconfirmed, as the longer where they show a list that
// changed between them. Here the providers that will not answer a second
// download alike: one that refuses it or answers it with a short list of its
// own, one whose short answers stand for the list for a while, mirrors and
// lists that change at every request, the copy that waits for confirmation
// across loads, and the cuts that two copies still agree on.

#include <optional>

#include <QTest>

#include "m3ufixture.h"
#include "session/playlistsession.h"
#include "sessionfixture.h"
#include "settings/playlistsettings.h"
#include "support/localhttpserver.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using namespace m3utest;
using namespace sessiontest;
using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {

// One open of a playlist: what the server answers, and what must come of it.
struct Load {
    HttpResponse first;                // the answer to the load's first download
    std::optional<HttpResponse> check; // to every later one; unset: the first answer again
    int downloads = 1;
    int stored = 0; // channels stored afterwards
    app::PlaylistSession::Outcome outcome = app::PlaylistSession::Outcome::Updated;
    QString failure; // set: the load fails with these words instead
};

// `count` channels, each address signed with `token` in its query.
QByteArray signedList(int count, const QByteArray &token, bool finalBreak = true)
{
    QByteArray text = m3uBody(count).replace(".ts\n", QByteArray(".ts?token=" + token + "\n"));
    if (!finalBreak)
        text.chop(1);
    return text;
}

// The offset just past the address line of channel `channel`.
qint64 pastChannel(const QByteArray &list, int channel)
{
    return list.indexOf('\n', list.indexOf(QByteArray("/ch/" + QByteArray::number(channel) + ".ts"))) + 1;
}

// `count` channels, the last one named after `request`: a list whose last name
// changes with every download.
QByteArray lastNamed(int count, int request)
{
    const QByteArray last = "Channel " + QByteArray::number(count) + "\n";
    return m3uBody(count).replace(
        last, QByteArray("Channel " + QByteArray::number(count) + " at request " + QByteArray::number(request) + "\n"));
}

// `count` channels turned by `by` places (channel `by` + 1 first): a list whose
// order changes with every download.
QByteArray turned(int count, int by)
{
    return m3uBody(count - by, by + 1) + m3uBody(by).mid(int(qstrlen("#EXTM3U\n")));
}

// The offset `into` characters into the token of channel `channel`'s address.
qint64 intoToken(const QByteArray &list, int channel, int into)
{
    return list.indexOf("token=", list.indexOf(QByteArray("/ch/" + QByteArray::number(channel) + ".ts"))) + 6 + into;
}

} // namespace

Q_DECLARE_METATYPE(QList<Load>)

class TstM3uCopies : public m3utest::ListServerTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void refusedCheckKeepsStoredCatalogue_data();
    void refusedCheckKeepsStoredCatalogue();
    void shortAnswerKeepsTheWaitingCopy_data();
    void shortAnswerKeepsTheWaitingCopy();
    void waitingCopyAcrossLoads_data();
    void waitingCopyAcrossLoads();
    void cutsInOneTokenPassForWhole_data();
    void cutsInOneTokenPassForWhole();
};

void TstM3uCopies::initTestCase()
{
    QVERIFY(startServer());
}

void TstM3uCopies::init()
{
    QVERIFY(freshCase());
}

// A provider that will not answer a second download alike, refusing it or
// answering it with a short list of its own: a stored catalogue stays and
// opens, nothing opens where none is stored, and a later download that gives
// the same list confirms the copy that could not be confirmed, even in another
// run of the program.
void TstM3uCopies::refusedCheckKeepsStoredCatalogue_data()
{
    QTest::addColumn<HttpResponse>("check"); // the answer to the second download
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QByteArray>("later"); // the list the next open downloads
    QTest::addColumn<int>("requests");     // its downloads
    const HttpResponse refused = HttpResponse::text("Too many downloads", "text/plain", 429);
    const HttpResponse limitReached =
        HttpResponse::text("#EXTM3U\n#EXTINF:-1,Limit reached\nhttp://streams.example/limit.ts\n", "audio/x-mpegurl");
    const QByteArray whole = m3uBody(400);
    QTest::newRow("refused, the same list: confirmed by its first download") << refused << true << whole << 1;
    QTest::newRow("refused, another list: downloaded twice") << refused << true << m3uBody(401) << 2;
    QTest::newRow("a short list, the same list: confirmed by its first download") << limitReached << true << whole << 1;
    QTest::newRow("a short list, nothing stored, the same list: confirmed by its first download")
        << limitReached << false << whole << 1;
}

void TstM3uCopies::refusedCheckKeepsStoredCatalogue()
{
    QFETCH(HttpResponse, check);
    QFETCH(bool, stored);
    QFETCH(QByteArray, later);
    QFETCH(int, requests);
    const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
    const ApiClient::Playlist playlist = listPlaylist(id);
    const Transfer untilClose{"until close"};
    {
        app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
        if (stored)
            importOnce(session, playlist);
        const auto before = storedCounts(1, id);
        const qint64 syncedAt = session.database()->lastFullSyncAt();

        m_server.clearRequests();
        m_next = untilClose.send(m3uBody(400));
        m_response = check;
        testsupport::LogCapture logs;
        SignalLog log(&session);
        session.reset();
        session.open(playlist, false);
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
        QCOMPARE(log.finals(), 1);
        using Outcome = app::PlaylistSession::Outcome;
        if (stored) {
            QCOMPARE(log.names.last(), QStringLiteral("finished"));
            QCOMPARE(session.outcome(), check.status == 200 ? Outcome::KeptCopiesDiffered : Outcome::KeptRefusedCheck);
            QVERIFY(sameCounts(log.countsAfter, before));
            QVERIFY(log.lastDiff.m3uChannels.added.isEmpty() && log.lastDiff.m3uChannels.removed.isEmpty());
        } else {
            QCOMPARE(log.names.last(), QStringLiteral("failed"));
            QCOMPARE(log.failures.last(), kUnconfirmed);
        }
        QCOMPARE(downloadsMade(logs), 2);
        QVERIFY(sameCounts(storedCounts(1, id), before));
        QCOMPARE(session.database()->lastFullSyncAt(), syncedAt);
        session.reset();
    }

    // A new session, as after a restart.
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    m_server.clearRequests();
    m_next.reset();
    m_response = untilClose.send(later);
    testsupport::LogCapture logs;
    SignalLog log(&session);
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(session.outcome(), app::PlaylistSession::Outcome::Updated);
    QCOMPARE(storedCounts(1, id).m3uChannels, int(later.count("#EXTINF")));
    QCOMPARE(downloadsMade(logs), requests);
}

// A provider that answers every request within its period with a short list
// of its own, framed as any whole list is: nothing tells it from a list that
// really shrank, so it is taken, on the try after a refusal too where nothing
// was stored. The copy that waited for confirmation stays remembered all the
// same, and the load that brings the list back takes it with one download;
// taken, it waits no more.
void TstM3uCopies::shortAnswerKeepsTheWaitingCopy_data()
{
    QTest::addColumn<HttpResponse>("shortAnswer");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("shortDownloads"); // of the load that takes the short list
    const QByteArray limitReached =
        "#EXTM3U\n#EXTINF:-1 group-title=\"Notice\",Limit reached\nhttp://streams.example/limit.ts\n";
    for (const bool stored : {true, false}) {
        const char *what = stored ? "catalogue stored" : "nothing stored";
        QTest::addRow("with a length, %s", what) << Transfer{"length", true}.send(limitReached) << stored << 1;
        QTest::addRow("in chunks, %s", what) << Transfer{"chunked", false, true}.send(limitReached) << stored << 1;
        QTest::addRow("until close, twice alike, %s", what)
            << Transfer{"until close"}.send(limitReached) << stored << 2;
    }
}

void TstM3uCopies::shortAnswerKeepsTheWaitingCopy()
{
    QFETCH(HttpResponse, shortAnswer);
    QFETCH(bool, stored);
    QFETCH(int, shortDownloads);
    const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
    const ApiClient::Playlist playlist = listPlaylist(id);
    const Transfer untilClose{"until close"};
    const QByteArray list = m3uBody(400);
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    if (stored) {
        m_response = HttpResponse::text(m3uBody(300), "audio/x-mpegurl");
        importOnce(session, playlist);
    }
    settings::CacheSettings cache = settings::loadCache(id);
    cache.refreshOnEveryOpen = true;
    settings::saveCache(id, cache);

    using Outcome = app::PlaylistSession::Outcome;
    testsupport::LogCapture logs;
    SignalLog log(&session);
    const auto load = [&] {
        log.clear();
        session.reset();
        session.open(playlist, false);
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
        QCOMPARE(log.finals(), 1);
    };

    // The list comes without a marked end, and the provider answers its check short.
    m_next = untilClose.send(list);
    m_response = shortAnswer;
    int downloads = downloadsMade(logs);
    load();
    if (stored) {
        QCOMPARE(log.names.last(), QStringLiteral("finished"));
        QCOMPARE(session.outcome(), Outcome::KeptCopiesDiffered);
        QCOMPARE(storedCounts(1, id).m3uChannels, 300);
    } else {
        QCOMPARE(log.names.last(), QStringLiteral("failed"));
        QCOMPARE(log.failures.last(), kUnconfirmed);
    }
    QCOMPARE(downloadsMade(logs) - downloads, 2);

    // Opened again within the provider's period: the short list is taken.
    downloads = downloadsMade(logs);
    load();
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(session.outcome(), Outcome::Updated);
    QCOMPARE(log.countsAfter.m3uChannels, 1);
    QCOMPARE(log.lastDiff.m3uChannels.removed.size(), stored ? 300 : 0);
    QCOMPARE(downloadsMade(logs) - downloads, shortDownloads);

    // The list is back: the copy that waited confirms it at once.
    m_response = untilClose.send(list);
    downloads = downloadsMade(logs);
    load();
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(session.outcome(), Outcome::Updated);
    QCOMPARE(storedCounts(1, id).m3uChannels, 400);
    QCOMPARE(downloadsMade(logs) - downloads, 1);
    QCOMPARE(logs.texts(QStringLiteral("playlists"), QStringLiteral("by=earlier-download")).size(), 1);

    // Taken, it waits no more: the same list without a marked end is checked again.
    downloads = downloadsMade(logs);
    load();
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(storedCounts(1, id).m3uChannels, 400);
    QCOMPARE(downloadsMade(logs) - downloads, 2);
    session.reset();
}

// A copy that a later one shows cut (it goes on past where that copy stopped)
// never waits for confirmation: not when the check download of its own load
// shows it, nor when a later download brings a longer list. The copy that went
// on past it is taken where nothing shows it cut, and waits itself: a copy cut
// as an earlier one was never replaces it, however many loads took the whole
// list meanwhile; a provider's short answer still leaves the whole list waiting.
// Whole lists that change between two downloads are taken as the longer copy
// (the first, where as long), unconfirmed, and a later copy equal to the one
// taken confirms it.
void TstM3uCopies::waitingCopyAcrossLoads_data()
{
    QTest::addColumn<QList<Load>>("loads");
    using Outcome = app::PlaylistSession::Outcome;
    const Transfer length{"length", true};
    const Transfer untilClose{"until close"};
    const HttpResponse refused = HttpResponse::text("Too many downloads", "text/plain", 429);
    // Taken with one download, with two, or not taken: the stored channels kept
    // and opened, or the load failed.
    const auto once = [](const HttpResponse &first, int stored) {
        return Load{first, std::nullopt, 1, stored, Outcome::Updated, QString()};
    };
    const auto whole = [](const HttpResponse &first, const HttpResponse &check, int stored) {
        return Load{first, check, 2, stored, Outcome::Updated, QString()};
    };
    const auto kept = [](const HttpResponse &first, const HttpResponse &check, int stored,
                         Outcome outcome = Outcome::KeptCopiesDiffered) {
        return Load{first, check, 2, stored, outcome, QString()};
    };
    const auto failed = [](const HttpResponse &first, const HttpResponse &check, const QString &failure) {
        return Load{first, check, 2, 0, Outcome::Updated, failure};
    };
    // Taken without confirmation, as the longer of two copies of a list that changed.
    const auto changed = [](const HttpResponse &first, const HttpResponse &check, int stored) {
        return Load{first, check, 2, stored, Outcome::TakenChanged, QString()};
    };

    const QByteArray list = m3uBody(50);
    const HttpResponse cutAfter26 = untilClose.send(list, pastChannel(list, 26));
    const HttpResponse listUntilClose = untilClose.send(list);
    // The whole check copy goes on past the cut one: it is taken, and the next
    // load's equal copy confirms it.
    QTest::newRow("cut after channel 26, whole, cut alike") << QList<Load>{
        once(length.send(list), 50),
        changed(cutAfter26, listUntilClose, 50),
        once(listUntilClose, 50),
        changed(cutAfter26, listUntilClose, 50),
    };
    QTest::newRow("nothing stored: cut after channel 26, whole, cut alike") << QList<Load>{
        changed(cutAfter26, listUntilClose, 50),
        once(listUntilClose, 50),
        changed(cutAfter26, listUntilClose, 50),
    };
    // Nothing shows the first cut copy cut in its own load: the whole list taken
    // later does.
    QTest::newRow("cut after channel 26 and the check refused, whole, cut alike") << QList<Load>{
        once(length.send(list), 50),
        kept(cutAfter26, refused, 50, Outcome::KeptRefusedCheck),
        whole(listUntilClose, listUntilClose, 50),
        changed(cutAfter26, listUntilClose, 50),
    };

    // A cut copy never replaces a whole stored list, and no download confirms
    // one that a later download went on past: cut after channel 30 with its check
    // cut after 26, then cut after 26 with a whole check, then cut after 30 again.
    // Where nothing is stored, the longer copy of each pair opens unconfirmed.
    const HttpResponse cutAfter30 = untilClose.send(list, pastChannel(list, 30));
    QTest::newRow("cut after 30 then 26, after 26 then whole, after 30 then whole") << QList<Load>{
        once(length.send(list), 50),
        kept(cutAfter30, cutAfter26, 50),
        changed(cutAfter26, listUntilClose, 50),
        whole(cutAfter30, listUntilClose, 50),
    };
    QTest::newRow("cut after 30 then 26, after 26 then whole, after 30 with the check refused") << QList<Load>{
        once(length.send(list), 50),
        kept(cutAfter30, cutAfter26, 50),
        changed(cutAfter26, listUntilClose, 50),
        kept(cutAfter30, refused, 50, Outcome::KeptRefusedCheck),
    };
    // The check download that goes on past the waiting copy forgets it even
    // where it is cut itself, inside the entry after channel 40.
    const HttpResponse cutInside41 = untilClose.send(list, list.indexOf('\n', pastChannel(list, 40)) + 1);
    QTest::newRow("cut after 30 then 26, after 26 then inside 41, after 30 with the check refused") << QList<Load>{
        once(length.send(list), 50),
        kept(cutAfter30, cutAfter26, 50),
        kept(cutAfter26, cutInside41, 50),
        kept(cutAfter30, refused, 50, Outcome::KeptRefusedCheck),
    };
    QTest::newRow("nothing stored: cut after 30 then 26, after 26 then whole, after 30 twice") << QList<Load>{
        changed(cutAfter30, cutAfter26, 30),
        changed(cutAfter26, listUntilClose, 50),
        whole(cutAfter30, listUntilClose, 50),
        kept(cutAfter30, refused, 50, Outcome::KeptRefusedCheck),
    };

    // Whole lists that change between two downloads: mirrors behind a balancer
    // a channel apart (answering in turn, so a load that confirms a list with one
    // download turns which answers first), a list a channel longer at every
    // request, one whose last name or whose order changes at every request. Two
    // copies of which one goes on past the other, or that are as long, are two
    // states of one list: the longer (the first, where they are as long) opens
    // unconfirmed, stored catalogue or not, and a later download equal to it
    // confirms it.
    const HttpResponse mirror = untilClose.send(m3uBody(300));
    const HttpResponse mirrorOneMore = untilClose.send(m3uBody(301));
    const auto grown = [&untilClose](int count) { return untilClose.send(m3uBody(count)); };
    for (const bool stored : {false, true}) {
        const char *what = stored ? "catalogue stored" : "nothing stored";
        // The loads after a first one that stores a list, where the row has one.
        const auto after = [stored, &length, &once](QList<Load> loads) {
            if (stored)
                loads.prepend(once(length.send(m3uBody(290)), 290));
            return loads;
        };
        QTest::addRow("mirrors a channel apart, %s", what) << after({
            changed(mirror, mirrorOneMore, 301),
            whole(mirror, mirrorOneMore, 301),
            changed(mirror, mirrorOneMore, 301),
        });
        QTest::addRow("mirrors a channel apart, the longer first, %s", what) << after({
            changed(mirrorOneMore, mirror, 301),
            once(mirrorOneMore, 301),
            changed(mirror, mirrorOneMore, 301),
            whole(mirror, mirrorOneMore, 301),
        });
        QTest::addRow("a channel more at every request, %s", what) << after({
            changed(grown(300), grown(301), 301),
            changed(grown(302), grown(303), 303),
            changed(grown(304), grown(305), 305),
        });
        QTest::addRow("the last name changes at every request, %s", what) << after({
            changed(untilClose.send(lastNamed(300, 1)), untilClose.send(lastNamed(300, 2)), 300),
            changed(untilClose.send(lastNamed(300, 3)), untilClose.send(lastNamed(300, 4)), 300),
        });
        QTest::addRow("the order changes at every request, %s", what) << after({
            changed(untilClose.send(turned(300, 1)), untilClose.send(turned(300, 2)), 300),
            changed(untilClose.send(turned(300, 3)), untilClose.send(turned(300, 4)), 300),
        });
    }

    const QByteArray signed50 = signedList(50, "a1b2c3d4e5f6");
    const HttpResponse signedUntilClose = untilClose.send(signed50);
    QTest::newRow("cut inside channel 26's token, whole, cut further inside it") << QList<Load>{
        once(length.send(signed50), 50),
        changed(untilClose.send(signed50, intoToken(signed50, 26, 3)), signedUntilClose, 50),
        once(signedUntilClose, 50),
        changed(untilClose.send(signed50, intoToken(signed50, 26, 7)), signedUntilClose, 50),
    };
    // The last address cut inside its token, where the check download has its
    // line break: the same channels, but the address went on.
    const HttpResponse cutInLastToken = untilClose.send(signed50, intoToken(signed50, 50, 5));
    QTest::newRow("cut inside the last channel's token, whole, cut alike") << QList<Load>{
        once(length.send(signed50), 50),
        changed(cutInLastToken, signedUntilClose, 50),
        once(signedUntilClose, 50),
        changed(cutInLastToken, signedUntilClose, 50),
    };

    // A provider that, asked too often, answers with a one-channel list sent the
    // way a whole list is sent: the list downloaded before it waits, and comes
    // back with one download.
    const QByteArray limitReached =
        "#EXTM3U\n#EXTINF:-1 group-title=\"Notice\",Limit reached\nhttp://streams.example/limit.ts\n";
    QTest::newRow("limit reached: 800, then 1, then 1,000 with one download") << QList<Load>{
        once(length.send(m3uBody(800)), 800),
        kept(untilClose.send(m3uBody(1000)), length.send(limitReached), 800),
        once(length.send(limitReached), 1),
        once(untilClose.send(m3uBody(1000)), 1000),
    };
    // A short answer of its own begins no copy of the list: nothing opens where
    // nothing is stored, and the list that waited comes back with one download.
    QTest::newRow("nothing stored, limit reached: 1,000, then 1, then 1,000 with one download") << QList<Load>{
        failed(untilClose.send(m3uBody(1000)), length.send(limitReached), kUnconfirmed),
        once(length.send(limitReached), 1),
        once(untilClose.send(m3uBody(1000)), 1000),
    };

    // Whole lists whose addresses change with every download: no copy is taken
    // for a cut one, and one that waited confirms the next with one download.
    QTest::newRow("whole without a final line break, a token of its own each download") << QList<Load>{
        once(length.send(signedList(50, "a1", false)), 50),
        whole(untilClose.send(signedList(50, "b2c3", false)), untilClose.send(signedList(50, "d4e5f6a7", false)), 50),
        kept(untilClose.send(signedList(51, "c3d4e5", false)), refused, 50, Outcome::KeptRefusedCheck),
        once(untilClose.send(signedList(51, "f6", false)), 51),
    };
    const auto pathSigned = [](int count, const QByteArray &token) {
        return m3uBody(count).replace("/ch/", QByteArray("/tok/" + token + "/ch/"));
    };
    QTest::newRow("a token of another length in every path, each download") << QList<Load>{
        once(length.send(pathSigned(50, "a1")), 50),
        whole(untilClose.send(pathSigned(51, "b2c3")), untilClose.send(pathSigned(51, "d4e5f6a7")), 51),
        kept(untilClose.send(pathSigned(52, "c3d4e5")), length.send(limitReached), 51),
        once(untilClose.send(pathSigned(52, "f6")), 52),
    };
}

void TstM3uCopies::waitingCopyAcrossLoads()
{
    QFETCH(QList<Load>, loads);
    const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
    const ApiClient::Playlist playlist = listPlaylist(id);
    settings::CacheSettings cache = settings::loadCache(id);
    cache.refreshOnEveryOpen = true;
    settings::saveCache(id, cache);
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    testsupport::LogCapture logs;
    SignalLog log(&session);
    for (qsizetype i = 0; i < loads.size(); ++i) {
        const Load &load = loads.at(i);
        m_next = load.first;
        m_response = load.check.value_or(load.first);
        const int downloadsBefore = downloadsMade(logs);
        log.clear();
        session.reset();
        session.open(playlist, false);
        QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
        QCOMPARE(log.finals(), 1);

        const int downloads = downloadsMade(logs) - downloadsBefore;
        const int stored = storedCounts(1, id).m3uChannels;
        const QString seen = QStringLiteral("load %1: %2 downloads, %3 channels stored, %4 (outcome %5)")
                                 .arg(i + 1)
                                 .arg(downloads)
                                 .arg(stored)
                                 .arg(log.names.last())
                                 .arg(int(session.outcome()));
        QVERIFY2(downloads == load.downloads, qPrintable(seen));
        QVERIFY2(stored == load.stored, qPrintable(seen));
        if (!load.failure.isEmpty()) {
            QVERIFY2(log.names.last() == QStringLiteral("failed"), qPrintable(seen));
            QCOMPARE(log.failures.last(), load.failure);
        } else {
            QVERIFY2(log.names.last() == QStringLiteral("finished"), qPrintable(seen));
            QVERIFY2(session.outcome() == load.outcome, qPrintable(seen));
        }
    }
    session.reset();
}

// Among the cut lists that still pass for whole: two downloads without a marked
// end that stop in the same line, each inside the last value of its address's
// query or right after its "=", leave that address the same shape, and the list
// is taken without the channels after that line.
void TstM3uCopies::cutsInOneTokenPassForWhole_data()
{
    QTest::addColumn<int>("firstCut"); // characters of the token each download brings
    QTest::addColumn<int>("secondCut");
    QTest::newRow("both inside the token") << 3 << 9;
    QTest::newRow("right after the \"=\", then inside the token") << 0 << 5;
}

void TstM3uCopies::cutsInOneTokenPassForWhole()
{
    QFETCH(int, firstCut);
    QFETCH(int, secondCut);
    const QByteArray list = m3uBody(400).replace(".ts\n", ".ts?token=a1b2c3d4e5f6\n");
    const qint64 token = list.indexOf("token=", list.indexOf("/ch/200.ts")) + 6;
    const Transfer untilClose{"until close"};
    const QString id = idFor(QString::fromLatin1(QTest::currentDataTag()));
    app::PlaylistSession session(nullptr, m3uConfig(), nullptr);
    m_next = untilClose.send(list, token + firstCut);
    m_response = untilClose.send(list, token + secondCut);
    testsupport::LogCapture logs;
    SignalLog log(&session);
    session.open(listPlaylist(id), false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    QCOMPARE(downloadsMade(logs), 2);
    QCOMPARE(storedCounts(1, id).m3uChannels, 200);
    session.reset();
}

QTEST_GUILESS_MAIN(TstM3uCopies)
#include "tst_m3ucopies.moc"
