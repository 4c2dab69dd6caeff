// The guide worker against a local XMLTV host: fetching and storing in every
// encoding, the unchanged guide, the freshness decision with its HEAD probe,
// guides that cannot be read, cancels during the download and the inserts, what
// a second connection sees mid-write, the start-up cleanup and the shutdown.

#include <atomic>
#include <memory>

#include <QFile>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>
#include <QTest>

#include "guide/epgworker.h"
#include "guide/xmltvparseresult.h"
#include "guidefixture.h"
#include "longtokenguide.h"
#include "storage/playlistdb.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "util/handoff.h"

using guide::EpgWorker;
using guidefixture::Recorder;
using storage::PlaylistDb;
using testsupport::HttpResponse;

namespace {

// The signature that both the seeded guide and the checks carry unless a row passes its own. Equal
// signatures mean an unchanged source, so the decision falls to the status, the age and the size.
const QString kSignature = QStringLiteral("external|guide");
// Refresh window in seconds. A guide seeded 10 seconds ago lies inside it, one seeded 7200 seconds
// ago lies outside.
constexpr qlonglong kWindow = 3600;
const QString kGuidePath = QStringLiteral("/guide.xml");

// After the numbered ones, a programme without stop and description, and one
// that ends as it starts: the guide's too, so it is stored.
QByteArray newGuide()
{
    // Three numbered programmes come from the fixture. The two extra ones go in ahead of the
    // closing tag, so document order is New 0, New 1, New 2, Bare, Flash, which is the order of
    // kNewTitles.
    QByteArray xml = guidefixture::guideXml(3, QStringLiteral("New"));
    xml.replace("</tv>", "<programme start=\"20250102000000 +0000\" channel=\"ch1\"><title>Bare</title></programme>\n"
                         "<programme start=\"20250102010000 +0000\" stop=\"20250102010000 +0000\" channel=\"ch1\">"
                         "<title>Flash</title></programme>\n</tv>");
    return xml;
}

// Gives an empty array when the file cannot be opened. A missing data file therefore shows up as
// the wrong outcome of the test that serves it, not as an error here.
QByteArray fixture(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compared as a list, so order counts as well as content. It has to follow newGuide() whenever a
// programme is added there.
const QStringList kNewTitles = {QStringLiteral("New 0"), QStringLiteral("New 1"), QStringLiteral("New 2"),
                                QStringLiteral("Bare"), QStringLiteral("Flash")};
// What seedOldGuide() writes. A test that finds exactly these titles afterwards knows that no
// replace was committed.
const QStringList kOldTitles = {QStringLiteral("Old 0"), QStringLiteral("Old 1"), QStringLiteral("Old 2")};

} // namespace

// Qt Test runs init() before and cleanup() after every test row, so each row has its own database,
// server and worker. The worker lives on its own thread: the tests reach it through posted calls,
// watch it through the recorder, and read the results through a second database connection.
class TstEpgWorker : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fetchStoresGuide_data();
    void fetchStoresGuide();
    void unchangedGuideIsNotRewritten();
    void freshnessDecision_data();
    void freshnessDecision();
    void refusedUrls_data();
    void refusedUrls();
    void unreadableGuideKeepsStoredGuide_data();
    void unreadableGuideKeepsStoredGuide();
    void markupInDescriptionIsStored();
    void declaredEntitiesAreRead();
    void errorTextCarriesNoCredentials();
    void cancelDuringInsertsKeepsOldGuide();
    void readerSeesOldOrNewGuide();
    void cancelDuringDownload();
    void refusedGuideWaitsForRefreshInterval_data();
    void refusedGuideWaitsForRefreshInterval();
    void unstoredGuideWaitsAndSaysWhy_data();
    void unstoredGuideWaitsAndSaysWhy();
    void startupCleanup_data();
    void startupCleanup();
    void shutdownDuringDownloadLeavesInProgress();
    void streamedGuideStoresWholeRead_data();
    void streamedGuideStoresWholeRead();
    void badStreamKeepsStoredGuide_data();
    void badStreamKeepsStoredGuide();
    void longTokenKeepsStoredGuide_data();
    void longTokenKeepsStoredGuide();

private:
    // Needs an open m_db. It can be called again within one test, after stopWorker(), to give the
    // next worker other limits or to play a restart on the same database file.
    void startWorker();
    void stopWorker();
    // The defaults describe a guide from the same source, 10 seconds old, with a stored size of
    // 1234. A negative updatedAgo stores no time at all.
    void seedOldGuide(const QString &status, const QString &signature = kSignature, qint64 updatedAgo = 10,
                      const QString &length = QStringLiteral("1234"));
    // Only queues the check and returns. The caller then waits for the recorder's events or calls
    // flushWorker().
    void checkAndFetch(const QString &url, const QString &signature = kSignature, qlonglong window = kWindow);
    void flushWorker();
    // The HTTP methods requested for kGuidePath, in the order the server lists them.
    QStringList methods() const;

    testsupport::TestEnvironment m_env;
    // Numbers the databases, so a row does not find the guide another row has stored.
    int m_counter = 0;
    PlaylistDb *m_db = nullptr;
    testsupport::LocalHttpServer *m_server = nullptr;
    QThread *m_thread = nullptr;
    EpgWorker *m_worker = nullptr;
    // Belongs to one worker and is replaced with it, so after a restart its events begin empty.
    Recorder *m_recorder = nullptr;
    // Shared between this thread, which sets it, and the worker, which reads it while it works;
    // hence the atomic. The shared pointer keeps it alive for whichever side lets go last.
    std::shared_ptr<std::atomic<bool>> m_flag;
    // This and the token limit take effect in startWorker() alone. A test that changes one has to
    // stop the worker, set the value and start a new worker.
    qint64 m_inflateLimit = 0; // 0: the worker's own
    qint64 m_longestToken = 0; // 0: the reader's own
};

void TstEpgWorker::init()
{
    // Some tests lower these limits. Without the reset the next row would run its worker with
    // them.
    m_inflateLimit = 0;
    m_longestToken = 0;
    // The database has to be open before startWorker(), which hands its path to the worker.
    m_db = new PlaylistDb;
    QVERIFY(m_db->open(1, QStringLiteral("guide%1").arg(++m_counter)));
    m_server = new testsupport::LocalHttpServer;
    QVERIFY(m_server->listen());
    startWorker();
}

void TstEpgWorker::cleanup()
{
    // The worker goes first: it may still have a request open at the server and a connection to
    // the database file, and both are deleted next.
    stopWorker();
    delete m_server;
    m_server = nullptr;
    delete m_db;
    m_db = nullptr;
}

void TstEpgWorker::startWorker()
{
    // A fresh flag for each worker. stopWorker() leaves the old one set, and a new worker given
    // that one would find itself canceled from the start.
    m_flag = std::make_shared<std::atomic<bool>>(false);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("EpgWorker"));
    m_worker = new EpgWorker;
    m_worker->setDatabasePath(m_db->databasePath());
    // The same name init() opened the database under. The counter does not move on a restart, so a
    // second worker within one test gets the same identity and the same file.
    m_worker->setPublicId(QStringLiteral("guide%1").arg(m_counter));
    m_worker->setCancelFlag(m_flag);
    // Zero means the setter is not called at all, which leaves the limit the worker comes with.
    if (m_inflateLimit > 0)
        m_worker->setMaxInflatedBytes(m_inflateLimit);
    if (m_longestToken > 0)
        m_worker->setLongestToken(m_longestToken);
    // The setters above are plain calls on this thread. From here on the worker belongs to the
    // other thread and is reached through posted calls.
    m_worker->moveToThread(m_thread);
    // The worker is deleted on its own thread as that thread finishes, which is why stopWorker()
    // only clears its pointer and does not delete it.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Made before the thread starts, so that no signal of the worker can be missed.
    m_recorder = new Recorder(m_worker);
    m_thread->start();
}

void TstEpgWorker::stopWorker()
{
    // There is no thread when init() returned at a failed check before it started one. The pointer
    // is cleared below, so a second call does nothing either.
    if (!m_thread)
        return;
    // Set before the shutdown is posted: that call runs only once the worker is back in its event
    // loop, and the flag is what ends a long run of inserts early.
    m_flag->store(true);
    // Runs on the worker's thread, where its request and its database connection belong, and is
    // waited for, so that both are done with before the thread is told to quit.
    util::postAndWait(m_worker, [w = m_worker] { w->shutdown(); });
    m_thread->quit();
    // A QThread must not be destroyed while it still runs, so the wait has to come before the
    // delete.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_worker = nullptr;
    // Deleted after the thread has ended, when no signal can come from the worker any more.
    delete m_recorder;
    m_recorder = nullptr;
}

// Three rows "Old n" under the given status, with hash "oldhash".
void TstEpgWorker::seedOldGuide(const QString &status, const QString &signature, qint64 updatedAgo,
                                const QString &length)
{
    // Written through the test's own connection, not through the worker, so the worker finds the
    // guide as an earlier run would have left it.
    QSqlQuery query(guidefixture::connectionOf(*m_db));
    for (int i = 0; i < 3; ++i) {
        query.prepare(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) "
                                     "VALUES ('ch1', ?, NULL, ?, NULL)"));
        // The starts lie one minute apart, so each row has its own time and the order by start is
        // the order by number.
        query.addBindValue(1735689600 + i * 60);
        query.addBindValue(QStringLiteral("Old %1").arg(i));
        QVERIFY(query.exec());
    }
    // A failed QVERIFY returns from this helper alone. The test is marked as failed, but its
    // remaining lines still run.
    QVERIFY(m_db->setMeta(QStringLiteral("epg_status"), status));
    QVERIFY(m_db->setMeta(QStringLiteral("epg_content_hash"), QStringLiteral("oldhash")));
    QVERIFY(m_db->setMeta(QStringLiteral("epg_content_length"), length));
    QVERIFY(m_db->setMeta(QStringLiteral("epg_source_signature"), signature));
    // With updatedAgo 7200 the stored time is two hours back, beyond the window of 3600. A
    // negative value stores an empty text, the form of a guide that has no update time.
    const qint64 updated = updatedAgo < 0 ? 0 : QDateTime::currentSecsSinceEpoch() - updatedAgo;
    QVERIFY(
        m_db->setMeta(QStringLiteral("epg_last_updated_at"), updatedAgo < 0 ? QString() : QString::number(updated)));
}

void TstEpgWorker::checkAndFetch(const QString &url, const QString &signature, qlonglong window)
{
    // The strings and the worker's pointer are captured by value, because the lambda runs later on
    // the other thread, when the caller's arguments may be gone.
    util::post(m_worker,
               [worker = m_worker, url, signature, window] { worker->checkAndFetch(url, signature, window); });
}

// Runs everything queued on the worker so far.
void TstEpgWorker::flushWorker()
{
    // The empty task queues behind everything posted before it, so its end shows that those have
    // run. A download they started goes on, since its answer arrives through later events.
    util::postAndWait(m_worker, [] {});
    // Delivers what the worker has queued for this thread meanwhile, so that the recorder is up to
    // date when the caller looks at it.
    QCoreApplication::processEvents();
}

QStringList TstEpgWorker::methods() const
{
    QStringList out;
    // Requests for other paths are left out. The answer is a list and not a count, so a test can
    // tell a HEAD followed by a GET from the reverse.
    for (const auto &request : m_server->requests(kGuidePath))
        out << QString::fromLatin1(request.method);
    return out;
}

void TstEpgWorker::fetchStoresGuide_data()
{
    QTest::addColumn<int>("form");
    // 0 plain, 1 gzip with its header, 2 gzip file without header, 3 deflate (zlib),
    // 4 raw deflate, 5 two gzip members splitting the document, 6 plain opening
    // with an XML comment under a gzip label, 7 plain opening with a processing
    // instruction and a comment under a br label.
    QTest::newRow("plain") << 0;
    QTest::newRow("gzip") << 1;
    QTest::newRow("gzip file") << 2;
    QTest::newRow("deflate zlib") << 3;
    QTest::newRow("deflate raw") << 4;
    QTest::newRow("two gzip members") << 5;
    QTest::newRow("plain after a comment, labelled gzip") << 6;
    QTest::newRow("plain after a processing instruction, labelled br") << 7;
}

// Whatever the form, the stored rows and the hash have to come out the same. Only the stored
// length differs, as it counts the bytes sent.
void TstEpgWorker::fetchStoresGuide()
{
    QFETCH(int, form);
    QByteArray xml = newGuide();
    // A document without its declaration may open with comments and
    // processing instructions.
    const QByteArray undeclared = xml.mid(xml.indexOf("<tv>"));
    if (form == 6)
        xml = "<!-- Generated by grab-week\n     for 7 days -->\n" + undeclared;
    else if (form == 7)
        xml = "<?tv-grabber name=\"week\"?>\n<!-- for 7 days -->\n" + undeclared;
    HttpResponse response = HttpResponse::text(xml, "application/xml");
    // The bytes expected on the network, kept next to the document itself: the hash is checked
    // against xml and the length against wire.
    QByteArray wire = xml;
    switch (form) {
    case 1:
        // The body stays plain here and the server is told to compress it. The same compression is
        // repeated for wire, because its size is what the worker should record.
        response.gzip = true;
        wire = testsupport::gzipCompress(xml);
        break;
    case 2:
        // Compressed, but sent without a Content-Encoding header, so nothing except the bytes
        // themselves tells the worker to inflate them.
        wire = testsupport::gzipCompress(xml);
        response.body = wire;
        break;
    case 3:
    case 4:
        // Both deflate forms go out under the same label, so the worker has to find out from the
        // data which of the two it has been sent.
        wire = guidefixture::deflateData(xml, form == 4);
        response.body = wire;
        response.addHeader("Content-Encoding", "deflate");
        break;
    case 5:
        // The first member holds the first 100 bytes of the document and the second the rest. A
        // reader that stopped at the end of the first member would see a document cut off in its
        // opening.
        wire = testsupport::gzipCompress(xml.left(100)) + testsupport::gzipCompress(xml.mid(100));
        response.body = wire;
        break;
    // A label that is not true: the body is plain XML. It opens with a comment and not with a tag
    // or a declaration, so the worker has to look past that to know it as text.
    case 6: response.addHeader("Content-Encoding", "gzip"); break;
    case 7: response.addHeader("Content-Encoding", "br"); break;
    default: break;
    }
    m_server->route("GET", kGuidePath, response);

    checkAndFetch(m_server->url(kGuidePath).toString());
    // Comparing the whole list also proves that nothing else was reported, such as a failure ahead
    // of the success.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events,
                              QStringList({QStringLiteral("started"), QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());

    QCOMPARE(guidefixture::titles(*m_db), kNewTitles);
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("complete"));
    // The hash covers the inflated document, so the same guide has the same hash however it was
    // packed for the journey.
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_hash")).toLatin1(), guidefixture::sha256Hex(xml));
    // The length is that of the body as sent, since the Content-Length of a later HEAD is compared
    // with it.
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_length")), QString::number(wire.size()));
    QCOMPARE(m_db->meta(QStringLiteral("epg_source_signature")), kSignature);
    QVERIFY(m_db->meta(QStringLiteral("epg_last_error")).isEmpty());
    // Some seconds may pass between the worker's write and this line, so the time is checked with
    // a margin and not for equality.
    QVERIFY(qAbs(m_db->meta(QStringLiteral("epg_last_updated_at")).toLongLong() - QDateTime::currentSecsSinceEpoch())
            < 5);
    QCOMPARE(m_server->requests(kGuidePath).constFirst().header("accept-encoding"), QByteArray("gzip, deflate"));
    QVERIFY(m_recorder->progressReports > 0);
    // Each pair is rows done and rows in total. The five are the three numbered programmes, Bare
    // and Flash; a guide this small reports only its start and its end.
    QCOMPARE(m_recorder->saves, (QList<QPair<int, int>>{{0, 5}, {5, 5}}));

    QSqlQuery query(guidefixture::connectionOf(*m_db));
    // What the guide leaves out has to be stored as NULL. A zero or an empty text would read as a
    // real stop time or a real description.
    QVERIFY(query.exec(QStringLiteral("SELECT stop_utc IS NULL, description IS NULL FROM epg_programmes "
                                      "WHERE title = 'Bare'")));
    QVERIFY(query.next());
    QVERIFY(query.value(0).toBool());
    QVERIFY(query.value(1).toBool());
    // An end equal to the start is kept as it is, neither dropped nor turned into NULL.
    QVERIFY(query.exec(QStringLiteral("SELECT stop_utc = start_utc FROM epg_programmes WHERE title = 'Flash'")));
    QVERIFY(query.next());
    QVERIFY(query.value(0).toBool());
}

// Two fetches of the same document. The first stores it; the second must recognise it by its hash
// and refresh the record around the rows without touching the rows.
void TstEpgWorker::unchangedGuideIsNotRewritten()
{
    const QByteArray xml = newGuide();
    m_server->route("GET", kGuidePath, HttpResponse::text(xml, "application/xml"));
    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->endings(), QStringList({QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());

    // A mark the replace would wipe; a failed status makes the next check download.
    QSqlQuery query(guidefixture::connectionOf(*m_db));
    QVERIFY(query.exec(QStringLiteral("UPDATE epg_programmes SET title = 'Marked' WHERE title = 'Bare'")));
    QVERIFY(m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("failed")));
    QVERIFY(m_db->setMeta(QStringLiteral("epg_last_error"), QStringLiteral("earlier")));
    // A tiny value in place of a current time, so that any real update shows as an increase.
    QVERIFY(m_db->setMeta(QStringLiteral("epg_last_updated_at"), QStringLiteral("5")));

    // The same guide, sent compressed this time.
    HttpResponse gzipped = HttpResponse::text(xml, "application/xml");
    // The bytes sent now differ from those of the first fetch and only the inflated document is
    // equal. This shows that the hash, not the size, decides.
    gzipped.gzip = true;
    m_server->route("GET", kGuidePath, gzipped);
    // Cleared so that the lists below hold the second fetch alone.
    m_recorder->events.clear();
    m_recorder->saves.clear();
    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events,
                              QStringList({QStringLiteral("started"), QStringLiteral("completed:false")}),
                              testsupport::workWaitMs());

    // The changed title is still there, so the rows were not written again. The guide itself would
    // have brought back "Bare".
    QVERIFY(guidefixture::titles(*m_db).contains(QStringLiteral("Marked")));
    QVERIFY(m_recorder->saves.isEmpty());
    // An unchanged guide still counts as a successful fetch: the failed status and its error go
    // and the update time moves on.
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("complete"));
    QVERIFY(m_db->meta(QStringLiteral("epg_last_error")).isEmpty());
    QVERIFY(m_db->meta(QStringLiteral("epg_last_updated_at")).toLongLong() > 5);
    // The length follows the latest transfer, here the compressed one. With the old plain size
    // kept, the next HEAD would report a change that is none.
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_length")), QString::number(testsupport::gzipCompress(xml).size()));
}

void TstEpgWorker::freshnessDecision_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<qint64>("updatedAgo"); // -1: no time stored
    QTest::addColumn<QString>("storedSignature");
    QTest::addColumn<int>("storedLengthDelta"); // stored length = body size + delta; -1000: none
    QTest::addColumn<int>("head");              // 0 with length, 1 without, 2 answers 405
    QTest::addColumn<QStringList>("expectedMethods");
    QTest::addColumn<QStringList>("expectedEvents");

    // No request and no event: the check ends without doing anything.
    const QStringList none;
    const QStringList headOnly = {QStringLiteral("HEAD")};
    const QStringList getOnly = {QStringLiteral("GET")};
    const QStringList headGet = {QStringLiteral("HEAD"), QStringLiteral("GET")};
    // When the HEAD settles the question there is no "started", because that event belongs to a
    // download.
    const QStringList unchanged = {QStringLiteral("completed:false")};
    const QStringList replaced = {QStringLiteral("started"), QStringLiteral("completed:true")};

    // The guide is 10 seconds old in a window of 3600, so not even a HEAD goes out.
    QTest::newRow("fresh") << "complete" << qint64(10) << kSignature << 0 << 0 << none << none;
    // 7200 seconds is past the window. The HEAD reports the size that is stored, so the guide
    // counts as unchanged and no download follows.
    QTest::newRow("expired, same size") << "complete" << qint64(7200) << kSignature << 0 << 0 << headOnly << unchanged;
    QTest::newRow("no update time counts as expired")
        << "complete" << qint64(-1) << kSignature << 0 << 0 << headOnly << unchanged;
    // The stored length is the body size plus one. A single byte of difference is enough for the
    // GET.
    QTest::newRow("expired, size changed") << "complete" << qint64(7200) << kSignature << 1 << 0 << headGet << replaced;
    QTest::newRow("expired, HEAD without length")
        << "complete" << qint64(7200) << kSignature << 0 << 1 << headGet << replaced;
    QTest::newRow("expired, HEAD refused") << "complete" << qint64(7200) << kSignature << 0 << 2 << headGet << replaced;
    // Without a stored size a HEAD would have nothing to be compared with, so it is skipped and
    // the guide is downloaded directly.
    QTest::newRow("expired, no stored size")
        << "complete" << qint64(7200) << kSignature << -1000 << 0 << getOnly << replaced;
    // Only "complete" leads to the question of age. With this status and the two after it the
    // guide is downloaded at once, though it is just 10 seconds old.
    QTest::newRow("no cache") << "none" << qint64(10) << kSignature << 0 << 0 << getOnly << replaced;
    QTest::newRow("empty status") << "" << qint64(10) << kSignature << 0 << 0 << getOnly << replaced;
    QTest::newRow("last failed") << "failed" << qint64(10) << kSignature << 0 << 0 << getOnly << replaced;
    // Nothing of this worker is running: the fetch that marked it never recorded
    // its end (its failure could not be written), so it is tried again.
    QTest::newRow("in progress, not running")
        << "in_progress" << qint64(10) << kSignature << 0 << 0 << getOnly << replaced;
    // A status the worker does not know leads to no request, even with a guide past its window.
    QTest::newRow("unknown status") << "stale" << qint64(7200) << kSignature << 0 << 0 << none << none;
    // The stored signature differs from the one in the check. That alone brings the download,
    // without a HEAD, since a size from another source says nothing.
    QTest::newRow("source changed wins") << "in_progress" << qint64(10) << "external|before" << 0 << 0 << getOnly
                                         << replaced;
    // An empty signature is taken as unknown, not as different, so this row behaves like the fresh
    // one.
    QTest::newRow("no stored signature is no change") << "complete" << qint64(10) << "" << 0 << 0 << none << none;
}

void TstEpgWorker::freshnessDecision()
{
    QFETCH(QString, status);
    QFETCH(qint64, updatedAgo);
    QFETCH(QString, storedSignature);
    QFETCH(int, storedLengthDelta);
    QFETCH(int, head);
    QFETCH(QStringList, expectedMethods);
    QFETCH(QStringList, expectedEvents);

    const QByteArray xml = newGuide();
    // With head 0 no route of its own is set for HEAD. Those rows count on the server answering it
    // with the length of this body.
    m_server->route("GET", kGuidePath, HttpResponse::text(xml, "application/xml"));
    if (head == 1) {
        HttpResponse response;
        response.noContentLength = true;
        m_server->route("HEAD", kGuidePath, response);
    } else if (head == 2) {
        m_server->route("HEAD", kGuidePath, HttpResponse::text(QByteArray(), "text/plain", 405));
    }
    // -1000 marks the rows without a stored length. With a delta of 0 the stored length equals the
    // body, with 1 it is one byte off.
    const QString length = storedLengthDelta == -1000 ? QString() : QString::number(xml.size() + storedLengthDelta);
    seedOldGuide(status, storedSignature, updatedAgo, length);
    // Taken before the check, so that a time written by the worker cannot be earlier.
    const qint64 before = QDateTime::currentSecsSinceEpoch();

    checkAndFetch(m_server->url(kGuidePath).toString());
    if (expectedEvents.isEmpty()) {
        // There is no event to wait for. The flush makes sure that the check has run, and the
        // short pause gives a request sent against expectation the time to arrive.
        flushWorker();
        QTest::qWait(50);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, expectedEvents, testsupport::workWaitMs());
    }
    QCOMPARE(methods(), expectedMethods);

    if (expectedEvents == QStringList{QStringLiteral("completed:false")}) {
        // Unchanged by its size: the rows stay, but the update time is renewed, so that the next
        // check finds the guide inside its window again.
        QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
        QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("complete"));
        QVERIFY(m_db->meta(QStringLiteral("epg_last_updated_at")).toLongLong() >= before);
    } else if (expectedEvents.isEmpty()) {
        QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
        // When the check does nothing, even an odd status has to stay exactly as it was stored.
        QCOMPARE(m_db->meta(QStringLiteral("epg_status")), status);
    } else {
        QCOMPARE(guidefixture::titles(*m_db), kNewTitles);
        // After a replace the signature is that of the check. This matters for the row whose guide
        // came from another source.
        QCOMPARE(m_db->meta(QStringLiteral("epg_source_signature")), kSignature);
    }
}

void TstEpgWorker::refusedUrls_data()
{
    QTest::addColumn<QString>("url");
    // False for the one URL that is passed over in silence; the others have to be reported as
    // failures.
    QTest::addColumn<bool>("fails");
    QTest::newRow("ftp") << "ftp://127.0.0.1/guide.xml" << true;
    QTest::newRow("file") << "file:///etc/hosts" << true;
    QTest::newRow("no scheme") << "guide.xml" << true;
    QTest::newRow("empty is ignored") << "" << false;
}

void TstEpgWorker::refusedUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, fails);
    checkAndFetch(url);
    flushWorker();
    if (fails) {
        // The URL is refused before any fetch begins, so "failed" stands alone, without a
        // "started" ahead of it.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("failed")}),
                                  testsupport::workWaitMs());
        QCOMPARE(m_recorder->errors, QStringList({QStringLiteral("Invalid EPG URL.")}));
        QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("failed"));
        QCOMPARE(m_db->meta(QStringLiteral("epg_last_error")), QStringLiteral("Invalid EPG URL."));
    } else {
        // Nothing is expected here, so the test waits a moment to let a wrong event show itself.
        // The status stays empty too: an empty URL leaves no trace in the database.
        QTest::qWait(50);
        QVERIFY(m_recorder->events.isEmpty());
        QVERIFY(m_db->meta(QStringLiteral("epg_status")).isEmpty());
    }
}

void TstEpgWorker::unreadableGuideKeepsStoredGuide_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("encoding");
    // A part of the message that has to be in it. Positions are exact: in the row with mismatched
    // tags, the third line is 73 characters long up to the end of its "</tv>", hence column 73.
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<qint64>("dropAfter"); // close the connection after this many body bytes

    const QByteArray xml = guidefixture::guideXml(50, QStringLiteral("New"));
    const QByteArray gz = testsupport::gzipCompress(xml);
    QTest::newRow("truncated gzip") << gz.left(gz.size() / 2) << 200 << QByteArray() << "Gzip stream truncated."
                                    << qint64(-1);
    // The length is given because the array holds zero bytes. Without it, QByteArray would end the
    // data at the first of them.
    QTest::newRow("corrupt gzip") << QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xff\xff\xff\xff", 14) << 200
                                  << QByteArray() << "Gzip decompression failed" << qint64(-1);
    QTest::newRow("corrupt deflate") << QByteArray("not deflate at all") << 200 << QByteArray("deflate")
                                     << "Gzip decompression failed" << qint64(-1);
    // Comments before bytes that are no text do not make them text.
    QTest::newRow("a comment, then gzip data without its magic, labelled gzip")
        << "<!-- week -->\n" + gz.mid(2) << 200 << QByteArray("gzip") << "Gzip decompression failed" << qint64(-1);
    QTest::newRow("cut-off document") << xml.left(xml.size() / 2) << 200 << QByteArray() << "could not be read"
                                      << qint64(-1);
    QTest::newRow("not xml") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00binary") << 200 << QByteArray()
                             << "could not be read" << qint64(-1);
    // A read that stops before the end of the document is an error, however
    // it stops.
    QTest::newRow("tags that do not match")
        << QByteArray("<?xml version=\"1.0\"?>\n<tv>\n<programme channel=\"a\" start=\"20240101120000 +0000\">"
                      "<title>A</title></tv>")
        << 200 << QByteArray() << "line 3, column 73: Opening and ending tag mismatch." << qint64(-1);
    // Read from a file, since the broken byte stands deep in a longer document. Line and column in
    // the expected message belong to that file and change when it is edited.
    QTest::newRow("undecodable byte") << fixture(QFINDTESTDATA("data/badbyte.xml")) << 200 << QByteArray()
                                      << "line 103, column 110: Encountered incorrectly encoded content." << qint64(-1);
    // An entity of 4000 characters is used 1000 times: about 7 kilobytes of document would expand
    // to 4 million characters of title.
    QTest::newRow("entities expanding too far")
        << QByteArray("<!DOCTYPE tv [<!ENTITY e \"" + QByteArray(4000, 'x')
                      + "\">]><tv><programme channel=\"a\" "
                        "start=\"20240101120000 +0000\"><title>"
                      + QByteArray("&e;").repeated(1000) + "</title></programme></tv>")
        << 200 << QByteArray() << "entity references expand" << qint64(-1);
    // Well-formed, and read to its end without an error. It is refused all the same, because
    // storing it would replace a guide with nothing.
    QTest::newRow("no programmes") << QByteArray("<?xml version=\"1.0\"?><tv><channel id=\"a\"/></tv>") << 200
                                   << QByteArray() << "no programmes" << qint64(-1);
    QTest::newRow("empty body") << QByteArray() << 200 << QByteArray() << "Empty EPG response." << qint64(-1);
    // The document itself is in order, and the connection closes after half of it. The error has
    // to come from the network, not from reading the half that arrived.
    QTest::newRow("connection dropped") << xml << 200 << QByteArray() << "closed" << qint64(xml.size() / 2);
    QTest::newRow("server error") << QByteArray("oops") << 500 << QByteArray() << "server replied" << qint64(-1);
}

void TstEpgWorker::unreadableGuideKeepsStoredGuide()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, errorPart);
    QFETCH(qint64, dropAfter);

    HttpResponse response = HttpResponse::text(body, "application/xml", status);
    response.dropAfterBytes = dropAfter;
    if (!encoding.isEmpty())
        response.addHeader("Content-Encoding", encoding);
    m_server->route("GET", kGuidePath, response);
    // With the status "failed" the check goes straight to the GET, whatever the age, so no HEAD
    // has to be arranged.
    seedOldGuide(QStringLiteral("failed"));

    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("started"), QStringLiteral("failed")}),
                              testsupport::workWaitMs());
    QVERIFY2(m_recorder->errors.constFirst().contains(errorPart), qPrintable(m_recorder->errors.constFirst()));
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    // The hash has to stay with the rows it belongs to. If that of the refused guide were stored,
    // the same guide would count as unchanged at the next fetch.
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_hash")), QStringLiteral("oldhash"));
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_length")), QStringLiteral("1234"));
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("failed"));
    // The stored text is the one that was emitted, so it can still be shown after a restart.
    QCOMPARE(m_db->meta(QStringLiteral("epg_last_error")), m_recorder->errors.constFirst());
    // A hash is stored, so the body is inflated to its end before any row is written. None of
    // these bodies gets as far as that.
    QVERIFY(m_recorder->saves.isEmpty());
}

void TstEpgWorker::markupInDescriptionIsStored()
{
    // A provider's "<br/>" inside a description: its text is kept and the
    // programmes after it are read, so the guide replaces the stored one.
    m_server->route("GET", kGuidePath,
                    HttpResponse::text(fixture(QFINDTESTDATA("data/markupdesc.xml")), "application/xml"));
    seedOldGuide(QStringLiteral("failed"));
    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events,
                              QStringList({QStringLiteral("started"), QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());
    QCOMPARE(guidefixture::titles(*m_db),
             QStringList({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}));
}

// Entities that a document declares for itself are replaced by their text. They are no reason to
// refuse a guide as long as they do not expand too far.
void TstEpgWorker::declaredEntitiesAreRead()
{
    m_server->route("GET", kGuidePath,
                    HttpResponse::text(fixture(QFINDTESTDATA("data/entitydecl.xml")), "application/xml"));
    seedOldGuide(QStringLiteral("failed"));
    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events,
                              QStringList({QStringLiteral("started"), QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());
    QCOMPARE(guidefixture::titles(*m_db), QStringList({QStringLiteral("Plain"), QStringLiteral("Foo bar")}));
}

void TstEpgWorker::errorTextCarriesNoCredentials()
{
    m_server->route("GET", QStringLiteral("/xmltv.php"), HttpResponse::text("missing", "text/plain", 404));
    // The user name and the password stand in the query, as is usual for such guide addresses.
    // Qt's own text for a failed transfer holds the whole URL, so it cannot be passed on as it is.
    checkAndFetch(m_server->url(QStringLiteral("/xmltv.php?username=alice77&password=s3cretpw")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->endings(), QStringList({QStringLiteral("failed")}),
                              testsupport::workWaitMs());
    const QString emitted = m_recorder->errors.constFirst();
    const QString stored = m_db->meta(QStringLiteral("epg_last_error"));
    // Both texts are equal, so the checks on the emitted one below hold for the stored one too.
    QCOMPARE(stored, emitted);
    // The cause still has to be named: an empty or vague text would hide the credentials as well,
    // but would help nobody.
    QVERIFY2(emitted.contains(QStringLiteral("Not Found")), qPrintable(emitted));
    QVERIFY2(!emitted.contains(QStringLiteral("s3cretpw")), qPrintable(emitted));
    QVERIFY2(!emitted.contains(QStringLiteral("alice77")), qPrintable(emitted));
}

// The cancel falls inside the transaction, when 5000 of 12000 rows are already inserted. They all
// have to go again, and the old ones have to come back.
void TstEpgWorker::cancelDuringInsertsKeepsOldGuide()
{
    m_server->route("GET", kGuidePath,
                    HttpResponse::text(guidefixture::guideXml(12000, QStringLiteral("New")), "application/xml"));
    seedOldGuide(QStringLiteral("failed"));
    auto flag = m_flag;
    connect(
        m_worker, &EpgWorker::saveProgress, m_worker,
        [flag](int done, int) {
            // 12000 rows are enough for a report in the middle. At 5000 rows are written and not
            // yet committed, the point at which a cancel has something to undo.
            if (done == 5000)
                flag->store(true);
        },
        Qt::DirectConnection);

    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("started"), QStringLiteral("canceled")}),
                              testsupport::workWaitMs());
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    // Not "failed", since nobody needs to be told of an error. The old rows stay readable, and
    // with "none" the next check downloads at once.
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("none"));
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_hash")), QStringLiteral("oldhash"));
    QCOMPARE(m_db->meta(QStringLiteral("epg_source_signature")), kSignature);
}

void TstEpgWorker::readerSeesOldOrNewGuide()
{
    m_server->route("GET", kGuidePath,
                    HttpResponse::text(guidefixture::guideXml(12000, QStringLiteral("New")), "application/xml"));
    seedOldGuide(QStringLiteral("failed"));
    // The worker stops half-way through its inserts until the reader has looked.
    auto reached = std::make_shared<QSemaphore>();
    // One semaphore tells the test that the worker has stopped, the other lets it go on. Both are
    // shared pointers, because the worker may still hold them when the test ends early.
    auto proceed = std::make_shared<QSemaphore>();
    connect(
        m_worker, &EpgWorker::saveProgress, m_worker,
        [reached, proceed](int done, int) {
            if (done == 5000) {
                // The direct connection runs this on the worker's thread, inside its signal, so
                // the worker stands still with its transaction open.
                reached->release();
                // The wait has a limit, so a test that fails before its release cannot hold up the
                // worker for ever.
                proceed->tryAcquire(1, 20000);
            }
        },
        Qt::DirectConnection);

    checkAndFetch(m_server->url(kGuidePath).toString());
    // Looks at the semaphore and does not block on it, so this thread goes on handling its events
    // while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(reached->available() == 1, testsupport::workWaitMs());
    // The second connection reads while 5000 new rows are uncommitted. It must see the three old
    // ones and the old hash, not a mixture and not an empty table.
    QCOMPARE(m_db->epgProgrammeCount(), 3);
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    QCOMPARE(m_db->epgStatus().contentHash, QStringLiteral("oldhash"));
    proceed->release();

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events,
                              QStringList({QStringLiteral("started"), QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());
    QCOMPARE(m_db->epgProgrammeCount(), 12000);
    QCOMPARE(m_db->epgStatus().status, QStringLiteral("complete"));
    // A report after each 5000 rows and one at the end: 12000 is 5000, 5000 and a last batch of
    // 2000.
    QCOMPARE(m_recorder->saves, (QList<QPair<int, int>>{{0, 12000}, {5000, 12000}, {10000, 12000}, {12000, 12000}}));
}

void TstEpgWorker::cancelDuringDownload()
{
    HttpResponse slow = HttpResponse::text(guidefixture::guideXml(400, QStringLiteral("New")), "application/xml");
    // 2048 bytes every 50 milliseconds, so that the download is still under way when the first
    // progress report gets here.
    slow.trickleBytes = 2048;
    slow.trickleIntervalMs = 50;
    m_server->route("GET", kGuidePath, slow);
    seedOldGuide(QStringLiteral("failed"));

    checkAndFetch(m_server->url(kGuidePath).toString());
    // Progress shows that the body is arriving. A cancel before that would test a request that is
    // still waiting for its answer.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->progressReports > 0, testsupport::workWaitMs());
    m_flag->store(true);
    // Posted, because the running request belongs to the worker's thread and cannot be ended from
    // this one.
    util::post(m_worker, [w = m_worker] { w->cancelInFlight(); });
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("started"), QStringLiteral("canceled")}),
                              testsupport::workWaitMs());
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    // The same end as a cancel during the inserts: no error, old rows and old hash in place, and
    // the next check free to try again.
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("none"));
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_hash")), QStringLiteral("oldhash"));
}

void TstEpgWorker::refusedGuideWaitsForRefreshInterval_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // True when the guide itself is at fault, so that another try right away would end the same
    // way.
    QTest::addColumn<bool>("refused");

    // 8 MiB of one byte: a few kilobytes on the wire, past the inflate limit.
    QTest::newRow("gzip bomb") << testsupport::gzipCompress(QByteArray(8 * 1024 * 1024, ' ')) << 200 << true;
    const QByteArray xml = guidefixture::guideXml(20, QStringLiteral("New"));
    // Half of a document, so the error only shows after the whole download.
    QTest::newRow("cut-off document") << xml.left(xml.size() / 2) << 200 << true;
    QTest::newRow("no programmes") << QByteArray("<tv><channel id=\"a\"/></tv>") << 200 << true;
    // A server that fails may answer at the next check.
    QTest::newRow("server error") << QByteArray("oops") << 500 << false;
}

// A guide refused for what it is would be refused again, after the same
// download and inflating: the next try waits for the refresh interval or for
// the person's refresh. A failing server is asked again at the next check.
void TstEpgWorker::refusedGuideWaitsForRefreshInterval()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, refused);

    // init() has started a worker already. It is replaced, because the limit is handed over at the
    // start; 1 MiB lies well below the 8 MiB that the first row inflates to.
    stopWorker();
    m_inflateLimit = 1024 * 1024;
    startWorker();
    m_server->route("GET", kGuidePath, HttpResponse::text(body, "application/xml", status));
    // Complete but two hours old. The status "failed" would bring a download at each check and
    // hide what is tested here, namely that a refusal makes the worker wait.
    seedOldGuide(QStringLiteral("complete"), kSignature, 7200);
    const QString url = m_server->url(kGuidePath).toString();

    checkAndFetch(url, kSignature, kWindow);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("started"), QStringLiteral("failed")}),
                              testsupport::workWaitMs());
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    // Counted by path alone, whatever the method, so later counts are compared with this one and
    // not with fixed numbers.
    const int gets = m_server->requestCount(kGuidePath);

    // The next periodic check.
    checkAndFetch(url, kSignature, kWindow);
    if (refused) {
        // The flush lets the check run and the drain delivers what it may have sent. Only then
        // does an unchanged count mean anything.
        flushWorker();
        testsupport::drainEvents();
        QCOMPARE(m_server->requestCount(kGuidePath), gets);
        QCOMPARE(m_recorder->events.size(), 2);

        // Once the interval has passed, it is fetched again.
        checkAndFetch(url, kSignature, 0);
        // Each try adds two events, "started" and "failed": four after the second try and six
        // after the third.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events.size(), 4, testsupport::workWaitMs());
        QVERIFY(m_server->requestCount(kGuidePath) > gets);

        // The person's refresh does not wait.
        const int before = m_server->requestCount(kGuidePath);
        // forceFetch() is given no window at all, so there is no interval it could wait for.
        util::post(m_worker, [worker = m_worker, url] { worker->forceFetch(url, kSignature); });
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events.size(), 6, testsupport::workWaitMs());
        QVERIFY(m_server->requestCount(kGuidePath) > before);
    } else {
        // A second pair of events although the window has not passed: the wait does not cover a
        // failure of the server.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events.size(), 4, testsupport::workWaitMs());
        QVERIFY(m_server->requestCount(kGuidePath) > gets);
    }
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
}

void TstEpgWorker::unstoredGuideWaitsAndSaysWhy_data()
{
    // The fault to set up, as a number. -1 stands for no injected fault; the test then uses
    // triggers that refuse chosen writes.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("error");
    // Whether the GET goes out before the failure. It also tells whether the next check has to
    // wait or may fail again at once.
    QTest::addColumn<bool>("downloaded");
    // The disk takes the small write that marks the fetch, not the guide.
    QTest::newRow("disk full") << int(testsupport::SqliteFaults::Fault::DiskFull)
                               << QStringLiteral("Could not save the program guide: the disk is full. Free some disk "
                                                 "space, then try again.")
                               << true;
    // Full for the guide's rows and for the record of the failure as well: the
    // status stays as it was, and the wait holds all the same.
    QTest::newRow("disk full, the record refused too")
        << -1
        << QStringLiteral("Could not save the program guide: the disk is full. Free some disk space, then try again.")
        << true;
    // Refused before anything is downloaded: the next check costs nothing.
    QTest::newRow("read-only file") << int(testsupport::SqliteFaults::Fault::ReadOnly)
                                    << QStringLiteral("Could not save the program guide: the cache file is "
                                                      "read-only. Make the program's data folder writable, then try "
                                                      "again.")
                                    << false;
}

// A guide that was downloaded whole and could not be stored is kept out as a
// refused one is: the stored guide stays, the failure names its cause in words,
// and the next periodic check does not download the same guide again to fail
// at the same point; the refresh interval, or the person's refresh, does.
void TstEpgWorker::unstoredGuideWaitsAndSaysWhy()
{
    QFETCH(int, fault);
    QFETCH(QString, error);
    QFETCH(bool, downloaded);
    // Seeded before the fault is set up, since the seeding needs to write to the same file.
    seedOldGuide(QStringLiteral("complete"), kSignature, 7200);
    m_server->route("GET", kGuidePath,
                    HttpResponse::text(guidefixture::guideXml(3000, QStringLiteral("New")), "application/xml"));
    const QString url = m_server->url(kGuidePath).toString();
    // The worker opens its connection at its first check, after this.
    const testsupport::SqliteFaults faults(m_db->databasePath(), fault < 0 ? testsupport::SqliteFaults::Fault::None
                                                                           : testsupport::SqliteFaults::Fault(fault));
    // The triggers name the rows and the failed status separately. The mark at the start of the
    // fetch still goes through, while the guide and the record of its failure are both refused.
    if (fault < 0) {
        QSqlQuery query(guidefixture::connectionOf(*m_db));
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER full_rows BEFORE INSERT ON epg_programmes BEGIN "
                                          "SELECT RAISE(ABORT, 'database or disk is full'); END")));
        // Hits only updates that write 'failed', so "in_progress" can be stored. The text is the
        // one SQLite has for a full disk, and the worker has to turn it into the same words.
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER full_record BEFORE UPDATE ON meta WHEN NEW.value = 'failed' "
                                          "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
    }

    checkAndFetch(url, kSignature, kWindow);
    // Only the endings are compared here, because the rows differ in whether a download is started
    // first.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->endings(), QStringList{QStringLiteral("failed")}, testsupport::workWaitMs());
    QCOMPARE(m_recorder->errors, QStringList{error});
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    // Counts the GETs alone: the seeded guide is expired and has a stored size, so a HEAD may come
    // before them.
    const auto gets = [this] { return methods().count(QStringLiteral("GET")); };
    QCOMPARE(gets(), downloaded ? 1 : 0);

    // The next periodic check.
    checkAndFetch(url, kSignature, kWindow);
    flushWorker();
    testsupport::drainEvents();
    if (downloaded) {
        // A download would have started on the worker, which has run the check.
        QCOMPARE(m_recorder->events, (QStringList{QStringLiteral("started"), QStringLiteral("failed")}));
        QCOMPARE(gets(), 1);
        // Once the interval has passed, it is fetched again.
        checkAndFetch(url, kSignature, 0);
        // With a window of 0 the wait is over, so the second ending comes from a real second
        // download, as the count of GETs confirms.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->endings().size(), 2, testsupport::workWaitMs());
        QCOMPARE(gets(), 2);
        // The person's refresh does not wait.
        util::post(m_worker, [worker = m_worker, url] { worker->forceFetch(url, kSignature); });
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->endings().size(), 3, testsupport::workWaitMs());
        QCOMPARE(gets(), 3);
    } else {
        // On a read-only file each check fails anew and says so. No wait is needed, since no guide
        // is downloaded for it.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->endings().size(), 2, testsupport::workWaitMs());
        QCOMPARE(gets(), 0);
    }
    // The later tries have to name the same cause, not a more general one.
    QCOMPARE(m_recorder->errors.constLast(), error);
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    // The record of the failure was refused, so the mark from the start of the fetch is still
    // there. The wait held nevertheless, so it cannot depend on the stored status.
    if (fault < 0)
        QCOMPARE(m_db->epgStatus().status, QStringLiteral("in_progress"));
}

void TstEpgWorker::startupCleanup_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<int>("outcome"); // 0 untouched, 1 reset to no guide, 2 kept and marked for a new fetch
    // The replace transaction never commits half a guide: rows stored under an
    // interrupted fetch are the last good guide.
    QTest::newRow("in progress, guide stored") << "in_progress" << true << 2;
    // With no rows there is no guide to keep, so the record is taken back to that of an empty
    // cache.
    QTest::newRow("in progress, nothing stored") << "in_progress" << false << 1;
    QTest::newRow("complete") << "complete" << true << 0;
    QTest::newRow("failed") << "failed" << true << 0;
    QTest::newRow("none") << "none" << true << 0;
    QTest::newRow("empty") << "" << true << 0;
}

// Plays a start after the program ended in the given state. Anything but "in_progress" has to be
// left exactly as it is.
void TstEpgWorker::startupCleanup()
{
    QFETCH(QString, status);
    QFETCH(bool, withRows);
    QFETCH(int, outcome);
    seedOldGuide(status);
    if (!withRows)
        QVERIFY(QSqlQuery(guidefixture::connectionOf(*m_db)).exec(QStringLiteral("DELETE FROM epg_programmes")));
    // A known text, which shows afterwards whether the error was left, cleared or replaced.
    QVERIFY(m_db->setMeta(QStringLiteral("epg_last_error"), QStringLiteral("earlier")));

    // Called on the worker's thread and followed by a flush, so the cleanup is finished before the
    // database is read.
    util::post(m_worker, [w = m_worker] { w->cleanIfDirty(); });
    flushWorker();
    // The cleanup is silent: it reports neither a failure nor a fetch. The source signature stays
    // in each of the three outcomes.
    QVERIFY(m_recorder->events.isEmpty());
    QCOMPARE(m_db->meta(QStringLiteral("epg_source_signature")), kSignature);
    if (outcome == 1) {
        QCOMPARE(m_db->epgProgrammeCount(), 0);
        QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("none"));
        // All that described the lost guide has to go with it. A hash left behind would let the
        // same guide pass as unchanged at the next fetch, with no rows stored.
        for (const char *key : {"epg_content_hash", "epg_content_length", "epg_last_updated_at", "epg_last_error"})
            QVERIFY2(m_db->meta(QString::fromLatin1(key)).isEmpty(), key);
        return;
    }
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    // The rows are still those of the last good guide, so their hash and length remain valid in
    // both of the other outcomes.
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_hash")), QStringLiteral("oldhash"));
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_length")), QStringLiteral("1234"));
    if (outcome == 2) {
        // Failed, so the next check downloads at once; the guide meanwhile stays.
        QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("failed"));
        QCOMPARE(m_db->meta(QStringLiteral("epg_last_error")),
                 QStringLiteral("The last guide update was interrupted."));
    } else {
        QCOMPARE(m_db->meta(QStringLiteral("epg_status")), status);
        QCOMPARE(m_db->meta(QStringLiteral("epg_last_error")), QStringLiteral("earlier"));
    }
}

// A shutdown is neither a cancel nor a failure: the status stays "in_progress", and the next start
// finds out from it that a fetch was interrupted.
void TstEpgWorker::shutdownDuringDownloadLeavesInProgress()
{
    HttpResponse silent;
    // The server takes the request and keeps silent, so the worker is certain to be in the middle
    // of it when it is shut down.
    silent.neverAnswer = true;
    m_server->route("GET", kGuidePath, silent);
    seedOldGuide(QStringLiteral("failed"));

    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("started")}), testsupport::workWaitMs());
    // "started" may be reported before the request has arrived, so the test also waits until the
    // server has it. Otherwise the count below could miss it.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(kGuidePath), 1, testsupport::workWaitMs());
    // A second check while the GET runs sends nothing more.
    checkAndFetch(m_server->url(kGuidePath).toString());
    flushWorker();

    QElapsedTimer clock;
    clock.start();
    util::postAndWait(m_worker, [w = m_worker] { w->shutdown(); });
    // The request is aborted, not waited out (20 s): only a hang reaches this bound.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    // An ending that was queued during the shutdown would be delivered here and would show in the
    // next comparison.
    testsupport::drainEvents();
    QCOMPARE(m_recorder->events, QStringList({QStringLiteral("started")}));
    QCOMPARE(m_server->requestCount(kGuidePath), 1);
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("in_progress"));

    // The next worker on this file keeps the stored guide and fetches again; when
    // that fetch fails too, the person still has the old guide.
    stopWorker();
    // Same database file, new worker, new recorder. The stop just before has called shutdown() on
    // the old worker for the second time, so that call has to bear repeating.
    startWorker();
    util::post(m_worker, [w = m_worker] { w->cleanIfDirty(); });
    flushWorker();
    // The cleanup found rows under "in_progress" and turned it into "failed", which brings a
    // download at the next check without any wait.
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("failed"));
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    // Replaces the silent route with a document that breaks off, so that the fetch after the
    // restart ends in a failure.
    m_server->route("GET", kGuidePath, HttpResponse::text("<tv><broken", "application/xml"));
    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("started"), QStringLiteral("failed")}),
                              testsupport::workWaitMs());
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
}

void TstEpgWorker::streamedGuideStoresWholeRead_data()
{
    QTest::addColumn<int>("form");
    // 0 gzip sent in small network chunks, 1 many gzip members cutting through tags,
    // 2 gzip sent chunked.
    QTest::newRow("small network chunks") << 0;
    QTest::newRow("many gzip members") << 1;
    QTest::newRow("chunked") << 2;
}

// A guide is parsed and stored as it is inflated, in batches; however its
// bytes are cut, it stores exactly the rows a read of the whole document
// gives, and the same bytes sent again are known unchanged.
void TstEpgWorker::streamedGuideStoresWholeRead()
{
    QFETCH(int, form);
    // Titles of two-byte characters: block boundaries fall inside them.
    const QByteArray xml = guidefixture::guideXml(12000, QString(40, QChar(0x00FC)));
    QByteArray wire;
    if (form == 1) {
        // Each member holds 4093 bytes of the document, cut without regard to tags or characters,
        // and the members follow each other in one body. The last may be shorter.
        for (qsizetype at = 0; at < xml.size(); at += 4093)
            wire += testsupport::gzipCompress(xml.mid(at, 4093));
    } else {
        wire = testsupport::gzipCompress(xml);
    }
    HttpResponse response = HttpResponse::text(wire, "application/gzip");
    if (form == 0) {
        // 997 bytes at a time, so the pieces that arrive match no boundary in the compressed data
        // or in the document.
        response.trickleBytes = 997;
        response.trickleIntervalMs = 1;
    }
    // A chunked answer announces no total length in advance, so the worker has to manage without
    // one.
    response.chunked = form == 2;
    m_server->route("GET", kGuidePath, response);

    // Nothing was seeded, so no hash is stored. That is the case in which the guide is parsed and
    // written while it is still being inflated.
    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events,
                              QStringList({QStringLiteral("started"), QStringLiteral("completed:true")}),
                              testsupport::workWaitMs());

    // The measure is the parser's own result for the whole document in one piece. The test is
    // about cutting, not about what the parser makes of a programme.
    const QList<storage::EpgProgrammeRow> expected = guide::parseXmltv(xml, {}).programmes;
    QSqlQuery query(guidefixture::connectionOf(*m_db));
    QVERIFY(query.exec(
        QStringLiteral("SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes ORDER BY id")));
    qsizetype index = 0;
    for (; query.next(); ++index) {
        // Keeps the access below within range if more rows were stored than expected.
        QVERIFY(index < expected.size());
        const storage::EpgProgrammeRow &row = expected.at(index);
        QCOMPARE(query.value(0).toString(), row.channelId);
        QCOMPARE(query.value(1).toLongLong(), row.startUtc);
        // A NULL stop reads as 0 from the query and a missing one as -1 from the parser, which
        // would not match. Each programme of this guide therefore has to carry a stop.
        QCOMPARE(query.value(2).toLongLong(), qint64(row.stopUtc.value_or(-1)));
        QCOMPARE(query.value(3).toString(), row.title);
        QCOMPARE(query.value(4).toString(), row.description.value_or(QString()));
    }
    // Catches the opposite case as well: with too few rows the loop would end early and each row
    // compared would still be right.
    QCOMPARE(index, qsizetype(12000));
    // The hash is built up while the pieces pass through and still has to equal that of the whole
    // inflated document.
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_hash")).toLatin1(), guidefixture::sha256Hex(xml));
    QCOMPARE(m_recorder->saves.constLast(), qMakePair(12000, 12000));

    // The same bytes again: nothing parsed, nothing written.
    QVERIFY(m_db->setMeta(QStringLiteral("epg_status"), QStringLiteral("failed")));
    // Without this the lists would still hold the events and saves of the first fetch.
    m_recorder->events.clear();
    m_recorder->saves.clear();
    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events,
                              QStringList({QStringLiteral("started"), QStringLiteral("completed:false")}),
                              testsupport::workWaitMs());
    QVERIFY(m_recorder->saves.isEmpty());
    QCOMPARE(m_db->epgProgrammeCount(), 12000);
}

void TstEpgWorker::badStreamKeepsStoredGuide_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("limit"); // inflate limit; 0: the worker's own
    // Decides which way the worker takes: with a stored hash it inflates to the end before it
    // writes, without one it writes as it goes.
    QTest::addColumn<bool>("hashStored");
    QTest::addColumn<QString>("errorPart");

    const QByteArray xml = guidefixture::guideXml(12000, QStringLiteral("New"));
    const QByteArray gz = testsupport::gzipCompress(xml);
    QByteArray badCheck = gz;
    // A gzip stream ends in eight bytes, four of checksum and four of length. Changing the first
    // of them leaves all the data readable, so the damage shows only at the very end, after rows
    // were written.
    badCheck[badCheck.size() - 8] = char(badCheck.at(badCheck.size() - 8) ^ 0x55);
    // Without a stored hash the body is parsed as it is inflated, and rows are
    // written before the damage shows; with one it is inflated to its end
    // first, to tell whether it changed.
    QTest::newRow("cut off, while writing")
        << gz.left(gz.size() * 3 / 4) << qint64(0) << false << "Gzip stream truncated.";
    QTest::newRow("cut off, before writing")
        << gz.left(gz.size() * 3 / 4) << qint64(0) << true << "Gzip stream truncated.";
    QTest::newRow("damaged check, while writing") << badCheck << qint64(0) << false << "Gzip decompression failed";
    // Half the size of the document as the limit: the first part inflates without trouble, and the
    // refusal comes in the middle.
    QTest::newRow("past the limit, while writing")
        << gz << qint64(xml.size() / 2) << false << "larger than the allowed";
    QTest::newRow("past the limit, before writing")
        << gz << qint64(xml.size() / 2) << true << "larger than the allowed";
}

// A stream that fails after rows were written, or inflates past the limit, is
// rolled back: the stored guide stays whole.
void TstEpgWorker::badStreamKeepsStoredGuide()
{
    QFETCH(QByteArray, body);
    QFETCH(qint64, limit);
    QFETCH(bool, hashStored);
    QFETCH(QString, errorPart);

    // The limit reaches a worker only at its start. Rows with 0 keep the worker that init() made.
    if (limit > 0) {
        stopWorker();
        m_inflateLimit = limit;
        startWorker();
    }
    m_server->route("GET", kGuidePath, HttpResponse::text(body, "application/gzip"));
    seedOldGuide(QStringLiteral("failed"));
    // Takes away the hash that the seeding stored, so that the worker has nothing to compare with
    // and writes during the inflating. The old rows stay, and they are what the rollback has to
    // bring back.
    if (!hashStored)
        QVERIFY(m_db->setMeta(QStringLiteral("epg_content_hash"), QString()));

    checkAndFetch(m_server->url(kGuidePath).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("started"), QStringLiteral("failed")}),
                              testsupport::workWaitMs());
    QVERIFY2(m_recorder->errors.constFirst().contains(errorPart), qPrintable(m_recorder->errors.constFirst()));
    // Proves that the row took the way it was meant to: saves are reported exactly when no hash
    // was stored. Otherwise the rollback might never have been tested.
    QCOMPARE(m_recorder->saves.isEmpty(), hashStored);
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("failed"));
    QCOMPARE(m_db->meta(QStringLiteral("epg_last_error")), m_recorder->errors.constFirst());
    // The size of the failed download is not recorded, so a later HEAD is not measured against a
    // guide that was never stored.
    QCOMPARE(m_db->meta(QStringLiteral("epg_content_length")), QStringLiteral("1234"));
}

void TstEpgWorker::longTokenKeepsStoredGuide_data()
{
    // The rows come from the shared helper, which also builds the guides and knows the text of the
    // refusal.
    longtokenguide::addRunRows();
}

// A first guide is parsed as it is inflated: a single token longer than any
// guide holds stops the read in words, before the stream reader holds it whole,
// and the stored guide stays.
void TstEpgWorker::longTokenKeepsStoredGuide()
{
    QFETCH(longtokenguide::Run, run);
    QFETCH(qint64, bytes);
    QFETCH(bool, refused);

    // The worker from init() has the reader's own limit. It is replaced by one with the bound that
    // the helper's rows are made for.
    stopWorker();
    m_longestToken = longtokenguide::kBound;
    startWorker();
    int programmes = 0;
    m_server->route("GET", kGuidePath,
                    HttpResponse::text(testsupport::gzipCompress(longtokenguide::guide(run, bytes, &programmes)),
                                       "application/gzip"));
    seedOldGuide(QStringLiteral("failed"));
    // Without a stored hash the guide is parsed during the inflating, the way on which a long
    // token would otherwise pile up in the reader.
    QVERIFY(m_db->setMeta(QStringLiteral("epg_content_hash"), QString()));

    checkAndFetch(m_server->url(kGuidePath).toString());
    // A token within the bound is no reason to refuse the guide. It is stored, and so is the
    // programme after it, so the reading went on past the token.
    if (!refused) {
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events,
                                  QStringList({QStringLiteral("started"), QStringLiteral("completed:true")}),
                                  testsupport::workWaitMs());
        QCOMPARE(guidefixture::titles(*m_db), QStringList({QStringLiteral("Long"), QStringLiteral("After")}));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->events, QStringList({QStringLiteral("started"), QStringLiteral("failed")}),
                              testsupport::workWaitMs());
    const QString error = m_recorder->errors.constFirst();
    // The message opens with what happened in general words, and the helper's text gives the
    // cause. The check on the opening also tells this refusal from a network or gzip error.
    QVERIFY2(error.startsWith(QStringLiteral("The program guide could not be read completely")), qPrintable(error));
    QVERIFY2(error.contains(longtokenguide::refusal()), qPrintable(error));
    QCOMPARE(guidefixture::titles(*m_db), kOldTitles);
    QCOMPARE(m_db->meta(QStringLiteral("epg_status")), QStringLiteral("failed"));
    QCOMPARE(m_db->meta(QStringLiteral("epg_last_error")), error);
}

// Runs the tests with a QCoreApplication and so without a display. The event loop it provides is
// needed for the server and for signals from the worker's thread.
QTEST_GUILESS_MAIN(TstEpgWorker)
#include "tst_epgworker.moc"
