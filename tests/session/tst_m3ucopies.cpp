// A list that nothing marks the end of is downloaded twice and taken only when
// the copies agree. Here the providers that will not answer a second download
// alike: one that refuses it or answers it with a short list of its own, one
// whose short answers stand for the list for a while, and the cuts that two
// copies still agree on.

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

class TstM3uCopies : public m3utest::ListServerTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void refusedCheckKeepsStoredCatalogue_data();
    void refusedCheckKeepsStoredCatalogue();
    void shortAnswerKeepsTheWaitingCopy_data();
    void shortAnswerKeepsTheWaitingCopy();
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
