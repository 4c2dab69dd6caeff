/*
 * Runs the client against a panel double that listens on this machine and checks what each call
 * leaves behind: the future's outcome, the ready or failed signal, the request the panel saw and
 * the log lines. The message hook and the panel are set up once; the catalogue, faults, recorded
 * requests and log are reset before each test and each data row. A test then sets a fault if it
 * needs one, builds its own client, makes the call and turns the event loop until the future or
 * signal arrives. Tests about where parsing happens also hold the shared work pool, so its width
 * must be restored afterwards.
 */
#include <algorithm>
#include <functional>
#include <memory>

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QUrlQuery>

#include "net/httpclient.h"
#include "net/networkthread.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "util/handoff.h"
#include "util/workpool.h"
#include "xtreamcodes/client.h"

using namespace xtreamcodes;
using testsupport::PanelFault;
using testsupport::XtreamPanelDouble;

namespace {

// The bound of every wait on a reply: only a hang reaches it (a sanitizer build
// on a loaded machine is slow).
const int kHangMs = testsupport::workWaitMs();

// Every message written while a test runs, so tests can check that no log
// line carries the password.
QMutex g_logMutex;
// Guarded by g_logMutex, because messages also come from the network thread and from pool threads.
QStringList g_log;
// Null until initTestCase() installs the hook, hence the check before it is called.
QtMessageHandler g_previousHandler = nullptr;

// Records every message and passes only some on. Debug and warning messages stop here; critical
// and fatal ones go on, and so do info messages, because QtInfoMsg has a higher enum value than
// QtWarningMsg.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The inner block ends the lock before the previous handler runs, so slow output there
        // does not hold up other threads that log.
        QMutexLocker lock(&g_logMutex);
        g_log.append(message);
    }
    if (g_previousHandler && type >= QtWarningMsg && type != QtWarningMsg)
        g_previousHandler(type, context, message);
}

// Hands out the log and empties it in one locked step, so a second call returns only what was
// written since the first. A test with several checks on the same lines has to keep the returned
// list.
QStringList takeLog()
{
    QMutexLocker lock(&g_logMutex);
    return std::exchange(g_log, {});
}

// Holds the work pool's only thread, so a parse sent to the pool
// waits until the gate opens while an inline parse completes.
class PoolGate {
public:
    // Returns only once the blocking job really occupies the pool's single thread. From then on
    // anything sent to the pool stays queued until open() is called.
    PoolGate()
    {
        m_max = util::workPool()->maxThreadCount();
        // Lets jobs left by earlier tests finish, so they neither delay the blocking job nor count
        // as work of the current test.
        util::workPool()->waitForDone();
        util::workPool()->setMaxThreadCount(1);
        util::workPool()->start([this] {
            m_started.release();
            m_release.acquire();
        });
        // Without this wait the constructor could return while the job is still only queued, and
        // the pool would not yet be known to be held.
        m_started.acquire();
    }
    // Opens first, because waitForDone() would never return while the job waits on m_release. The
    // wait must also come before the members go, as the job uses both semaphores through this.
    // Parses queued behind the gate therefore run before the destructor returns.
    ~PoolGate()
    {
        open();
        util::workPool()->waitForDone();
        util::workPool()->setMaxThreadCount(m_max);
    }
    // May be called more than once: a test opens the gate by hand and the destructor calls it
    // again. Only one permit is released, for the one job that waits.
    void open()
    {
        if (!m_open) {
            m_open = true;
            m_release.release();
        }
    }

private:
    QSemaphore m_started;
    QSemaphore m_release;
    // The pool's width before the gate narrowed it to 1, put back by the destructor.
    int m_max = 1;
    bool m_open = false;
};

// Turns the outcome of a future into text that can be compared: empty for a result, the message of
// a RequestError, or a marker in angle brackets for a plain cancel or another exception. It blocks
// if the future is still running, so tests wait for the end first.
template <typename T>
QString failureOf(const QFuture<T> &future)
{
    // Qt also marks a future that holds an exception as cancelled, so the flag alone does not tell
    // a failure from a cancel. waitForFinished() rethrows a stored exception; if it returns
    // quietly, the future was merely cancelled. result() is no use here, since there is no result
    // to read.
    if (future.isCanceled() && future.resultCount() == 0) {
        try {
            QFuture<T>(future).waitForFinished();
        } catch (const RequestError &error) {
            return error.message;
        } catch (...) {
            return QStringLiteral("<other exception>");
        }
        return QStringLiteral("<cancelled>");
    }
    // Here the future holds a result or is not cancelled; result() waits if necessary and rethrows
    // a failure that arrives meanwhile.
    try {
        (void)QFuture<T>(future).result();
    } catch (const RequestError &error) {
        return error.message;
    } catch (...) {
        return QStringLiteral("<other exception>");
    }
    return QString();
}

// True only for a future that ended with neither a result nor an exception. isFinished() is tested
// first, so failureOf() is not reached, and cannot block, on a running future.
template <typename T>
bool cancelledWithoutOutcome(const QFuture<T> &future)
{
    return future.isFinished() && future.isCanceled() && future.resultCount() == 0
           && failureOf(future) == QStringLiteral("<cancelled>");
}

} // namespace

class TestClient : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // One panel serves the whole run, and init() resets its state. Being declared after m_env, it
    // is built after it and destroyed before it.
    XtreamPanelDouble m_panel;

    // Needs a listening panel, as the base URL comes from it. Without an argument the client gets
    // the default parse options.
    std::unique_ptr<Client> makeClient(ParseOptions options = {})
    {
        Client::Config config;
        config.baseUrl = m_panel.baseUrl();
        config.username = m_panel.username();
        config.password = m_panel.password();
        config.playlistId = QStringLiteral("pl_1");
        config.parseOptions = options;
        return std::make_unique<Client>(config);
    }

    // Adds only the base URL and path. The caller writes the query, with the stars already in
    // place and the keys in the order the client sends them.
    QString maskedApiUrl(const QString &query) const
    {
        return m_panel.baseUrl() + QStringLiteral("/player_api.php?") + query;
    }

private slots:
    void initTestCase()
    {
        // The returned handler is kept so that recordMessage() can still pass messages on to it.
        g_previousHandler = qInstallMessageHandler(recordMessage);
        QVERIFY(m_panel.listen());
    }

    // QTest calls this before each test function and each data row, so a fault or request count
    // never carries over to the next one.
    void init()
    {
        // Later checks count on these sizes: 3 categories per list and 12 movies, for example.
        // Change them together with the numbers in the tests.
        testsupport::PanelCatalogueSize size;
        size.categories = 3;
        size.live = 9;
        size.movies = 12;
        size.series = 6;
        m_panel.generateCatalogue(size);
        m_panel.clearFaults();
        m_panel.clearRequests();
        // The returned lines are dropped on purpose: this only empties the log of earlier tests
        // and of the setup above.
        takeLog();
    }

    void serverInformation()
    {
        auto client = makeClient();
        QSignalSpy failed(client.get(), &Client::requestFailed);
        QFuture<ApiResult<GeneralInformation>> future = client->serverInformation();
        bool finishedBeforeSignal = false;
        int emitted = 0;
        connect(client.get(), &Client::serverInformationReady, this, [&](const ApiResult<GeneralInformation> &result) {
            // Notes the state of the future at the moment the signal is delivered. Checked after
            // the wait, it proves that a slot may read the result from the future straight away.
            finishedBeforeSignal = future.isFinished() && future.resultCount() == 1;
            // On a mismatch QCOMPARE returns from the lambda only, so emitted stays 0 and the wait
            // below fails too.
            QCOMPARE(result.data.user_info.username, m_panel.username());
            ++emitted;
        });
        QVERIFY(!future.isFinished()); // returned before any reply can have arrived
        QTRY_COMPARE_WITH_TIMEOUT(emitted, 1, kHangMs);
        QVERIFY(finishedBeforeSignal);
        QCOMPARE(failed.count(), 0);

        const ApiResult<GeneralInformation> result = future.result();
        // The panel reads "+" as a blank; the password holds one and still matches.
        QVERIFY(m_panel.password().contains(QLatin1Char('+')));
        // Comparing with a filled optional tells a missing field from a wrong value: an unset auth
        // would not equal true.
        QCOMPARE(result.data.user_info.auth, std::optional<bool>(true));
        QCOMPARE(result.data.server_info.port, std::optional<int>(m_panel.port()));
        QCOMPARE(result.status, 200);
        // The result carries the full address with the credentials, unlike failure messages and
        // logs, where they are masked.
        QCOMPARE(result.url.toString(), client->apiUrl());
        QVERIFY(result.headers.contains(QStringLiteral("Content-Type")));
        QVERIFY(result.durationMs >= 0);

        const auto requests = m_panel.requests(XtreamPanelDouble::kAccountRoute);
        QCOMPARE(requests.size(), 1);
        // Just the user name and the password: the account request has no action key, which is
        // also how requestsCarryProviderLimits() recognises it.
        QCOMPARE(requests.first().query.queryItems().size(), 2);
    }

    void resultsTravelQueued()
    {
        auto client = makeClient();
        // A lookup by name works only for a registered type, so this checks that the type is known
        // under exactly this spelling.
        QCOMPARE(QMetaType::fromName("xtreamcodes::ApiResult<QList<xtreamcodes::Category>>"),
                 QMetaType::fromType<ApiResult<QList<Category>>>());
        QList<Category> received;
        // The queued connection makes Qt copy the argument into an event and deliver it later,
        // even though sender and receiver share a thread.
        connect(
            client.get(), &Client::vodCategoriesReady, this,
            [&](const ApiResult<QList<Category>> &result) { received = result.data; }, Qt::QueuedConnection);
        auto future = client->vodCategories();
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 3, kHangMs);
        QCOMPARE(received, future.result().data);
    }

    void categoryLists_data()
    {
        // The column which selects the client call and the one signal expected, route is the
        // action the panel counts, and endpoint is the name used in the client's log line.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("live") << 0 << QStringLiteral("get_live_categories") << QStringLiteral("liveStreamCategories");
        QTest::newRow("vod") << 1 << QStringLiteral("get_vod_categories") << QStringLiteral("vodCategories");
        QTest::newRow("series") << 2 << QStringLiteral("get_series_categories") << QStringLiteral("seriesCategories");
    }

    void categoryLists()
    {
        QFETCH(int, which);
        QFETCH(QString, route);
        QFETCH(QString, endpoint);
        auto client = makeClient();
        QSignalSpy live(client.get(), &Client::liveStreamCategoriesReady);
        QSignalSpy vod(client.get(), &Client::vodCategoriesReady);
        QSignalSpy series(client.get(), &Client::seriesCategoriesReady);
        const QFuture<ApiResult<QList<Category>>> future = which == 0   ? client->liveStreamCategories()
                                                           : which == 1 ? client->vodCategories()
                                                                        : client->seriesCategories();
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kHangMs);
        QCOMPARE(future.result().data.size(), 3);
        QVERIFY(future.result().warnings.isEmpty());
        // All three signals are counted, so a list announced through a neighbour's signal is
        // caught. There is no further wait: the signal must be out by the time the wait on the
        // future ends.
        QCOMPARE(live.count(), which == 0 ? 1 : 0);
        QCOMPARE(vod.count(), which == 1 ? 1 : 0);
        QCOMPARE(series.count(), which == 2 ? 1 : 0);
        QCOMPARE(m_panel.requestCount(route), 1);
        // The number of warnings is part of the searched text, so a list parsed with warnings
        // would not match.
        QVERIFY(!takeLog().filter(QStringLiteral("parsed endpoint=%1 warnings=0").arg(endpoint)).isEmpty());
    }

    void itemLists_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("withCategory");
        QTest::addColumn<QString>("route");
        // Gives six rows: each of the three lists once without a category and once with one.
        for (bool with : {false, true}) {
            const char *suffix = with ? ", one category" : ", all";
            QTest::addRow("live%s", suffix) << 0 << with << QStringLiteral("get_live_streams");
            QTest::addRow("vod%s", suffix) << 1 << with << QStringLiteral("get_vod_streams");
            QTest::addRow("series%s", suffix) << 2 << with << QStringLiteral("get_series");
        }
    }

    void itemLists()
    {
        QFETCH(int, which);
        QFETCH(bool, withCategory);
        QFETCH(QString, route);
        auto client = makeClient();
        const QJsonArray categories = which == 0   ? m_panel.liveCategories()
                                      : which == 1 ? m_panel.vodCategories()
                                                   : m_panel.seriesCategories();
        const QJsonArray items = which == 0   ? m_panel.liveStreams()
                                 : which == 1 ? m_panel.vodStreams()
                                              : m_panel.series();
        std::optional<Category> category;
        qsizetype expected = items.size();
        if (withCategory) {
            Category c;
            // The panel's category lists hold the id as a string, while the client's Category
            // holds a number.
            c.category_id = categories.at(1).toObject().value(QStringLiteral("category_id")).toString().toInt();
            category = c;
            // The expected count is worked out from the panel's own items. An item may carry its
            // category id as a string or as a number, so both forms are brought to int before
            // comparing.
            expected = std::count_if(items.begin(), items.end(), [&](const QJsonValue &item) {
                const QJsonValue id = item.toObject().value(QStringLiteral("category_id"));
                return (id.isString() ? id.toString().toInt() : id.toInt()) == *c.category_id;
            });
            // Makes sure the filter can be seen to work: if no item or every item matched, a
            // client that ignored the category might still pass.
            QVERIFY(expected > 0 && expected < items.size());
        }

        // No list can have this size, so a branch that failed to set the count would not pass by
        // chance.
        qsizetype count = -1;
        // The three signals have different argument types, so the choice is made between
        // QMetaMethod values, which share one type.
        QSignalSpy ready(client.get(), which == 0   ? QMetaMethod::fromSignal(&Client::liveStreamItemsReady)
                                       : which == 1 ? QMetaMethod::fromSignal(&Client::vodItemsReady)
                                                    : QMetaMethod::fromSignal(&Client::seriesItemsReady));
        // Each call returns a future of another type, so the wait and the checks are repeated in
        // each branch instead of sharing one variable.
        if (which == 0) {
            auto f = client->liveStreamItems(category);
            QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), kHangMs);
            count = f.result().data.size();
            QVERIFY(f.result().data.first().stream_id.has_value());
        } else if (which == 1) {
            auto f = client->vodItems(category);
            QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), kHangMs);
            count = f.result().data.size();
            QVERIFY(f.result().data.first().stream_id.has_value());
        } else {
            auto f = client->seriesItems(category);
            QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), kHangMs);
            count = f.result().data.size();
            QVERIFY(f.result().data.first().series_id.has_value());
        }
        QCOMPARE(count, expected);
        QCOMPARE(ready.count(), 1);
        const auto requests = m_panel.requests(route);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().query.hasQueryItem(QStringLiteral("category_id")), withCategory);
        // The client sends its query keys in alphabetical order. With a category that is action,
        // category_id, password, username; the masked URLs expected in the failure tests rely on
        // the same order.
        QStringList keys;
        for (const auto &item : requests.first().query.queryItems())
            keys.append(item.first);
        QStringList sorted = keys;
        sorted.sort();
        QCOMPARE(keys, sorted);
    }

    void details()
    {
        auto client = makeClient();
        QSignalSpy vodReady(client.get(), &Client::vodInfoReady);
        QSignalSpy seriesReady(client.get(), &Client::seriesInfoReady);
        QSignalSpy epgReady(client.get(), &Client::channelEpgReady);
        QSignalSpy tableReady(client.get(), &Client::channelEpgTableReady);

        VodItem movie;
        // These ids must exist in the catalogue generated by init(), otherwise the panel has no
        // details to answer with.
        movie.stream_id = 200003;
        LiveStreamItem channel;
        channel.stream_id = 10002;
        SeriesItem show;
        show.series_id = 3002;

        // All five requests are started before any wait, so they are under way together and each
        // answer has to find its own future.
        auto vod = client->vodInfo(movie);
        auto series = client->seriesInfo(show);
        auto shortEpg = client->channelEpg(channel, 2);
        auto allEpg = client->channelEpgViaStreamId(10002, std::nullopt);
        auto table = client->channelEpgTable(channel);
        QTRY_VERIFY_WITH_TIMEOUT(vod.isFinished() && series.isFinished() && shortEpg.isFinished() && allEpg.isFinished()
                                     && table.isFinished(),
                                 kHangMs);

        QCOMPARE(vod.result().data.movie_data.stream_id, std::optional<int>(200003));
        QVERIFY(vod.result().data.info.name.has_value());
        QCOMPARE(series.result().data.seasons->size(), 2);
        QCOMPARE(series.result().data.episodes->value(QStringLiteral("1")).size(), 3);
        // A limit of 2 cuts the channel's four listings to two; the call with no limit gets all
        // four.
        QCOMPARE(shortEpg.result().data.epg_listings->size(), 2);
        QCOMPARE(allEpg.result().data.epg_listings->size(), 4);
        QCOMPARE(table.result().data.epg_listings->size(), 4);
        QCOMPARE(vodReady.count(), 1);
        QCOMPARE(seriesReady.count(), 1);
        // channelEpg() and channelEpgViaStreamId() report through the same signal, hence two; the
        // table has a signal of its own.
        QCOMPARE(epgReady.count(), 2);
        QCOMPARE(tableReady.count(), 1);

        QCOMPARE(
            m_panel.requests(QStringLiteral("get_vod_info")).first().query.queryItemValue(QStringLiteral("vod_id")),
            QStringLiteral("200003"));
        QCOMPARE(m_panel.requests(QStringLiteral("get_series_info"))
                     .first()
                     .query.queryItemValue(QStringLiteral("series_id")),
                 QStringLiteral("3002"));
        // The two guide requests run at once: told apart by their query, not by arrival.
        const auto epgRequests = m_panel.requests(QStringLiteral("get_short_epg"));
        QCOMPARE(epgRequests.size(), 2);
        QStringList limits;
        for (const auto &request : epgRequests) {
            QCOMPARE(request.query.queryItemValue(QStringLiteral("stream_id")), QStringLiteral("10002"));
            limits.append(request.query.hasQueryItem(QStringLiteral("limit"))
                              ? request.query.queryItemValue(QStringLiteral("limit"))
                              : QStringLiteral("none"));
        }
        // Sorted because arrival order is open. Comparing whole lists also proves that the call
        // without a limit left the key out instead of sending an empty or default value.
        limits.sort();
        QCOMPARE(limits, (QStringList{QStringLiteral("2"), QStringLiteral("none")}));
    }

    void guide()
    {
        auto client = makeClient();
        QSignalSpy full(client.get(), &Client::epgReady);
        QSignalSpy lite(client.get(), &Client::epgLiteReady);
        auto epg = client->epg();
        auto epgLite = client->epgLite();
        QTRY_VERIFY_WITH_TIMEOUT(epg.isFinished() && epgLite.isFinished(), kHangMs);
        // Every sixth channel has no guide id.
        QCOMPARE(epg.result().data.channels.size(), 7);
        // Two of the nine live channels have no guide id, which leaves 7, and each has 4
        // programmes: 28 in all.
        QCOMPARE(epg.result().data.programmes.size(), 7 * 4);
        QCOMPARE(epgLite.result().data.channels.size(), 7);
        QCOMPARE(epgLite.result().data.programmes.size(), 7 * 4);
        QVERIFY(epg.result().warnings.isEmpty());
        QCOMPARE(full.count(), 1);
        QCOMPARE(lite.count(), 1);
        // Both variants download the same route; they differ only in how the body is parsed.
        QCOMPARE(m_panel.requestCount(XtreamPanelDouble::kXmltvRoute), 2);

        // Not XMLTV at all: a result with what could be read, not a failure.
        m_panel.setFault(XtreamPanelDouble::kXmltvRoute, PanelFault::htmlPage());
        auto broken = client->epg();
        QTRY_VERIFY_WITH_TIMEOUT(broken.isFinished(), kHangMs);
        // An empty text from failureOf() means that the future holds a result.
        QCOMPARE(failureOf(broken), QString());
        QVERIFY(broken.result().data.programmes.isEmpty());
        QVERIFY(takeLog().filter(QStringLiteral("xml parsed endpoint=epg")).size() >= 1);
    }

    void missingIdentifiers_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("vodInfo") << 0 << QStringLiteral("streamId is required for vodInfo requests.");
        QTest::newRow("seriesInfo") << 1 << QStringLiteral("seriesId is required for seriesInfo requests.");
        QTest::newRow("channelEpg") << 2 << QStringLiteral("streamId is required for channelEpg requests.");
        QTest::newRow("channelEpgTable") << 3 << QStringLiteral("streamId is required for channelEpgTable requests.");
    }

    // The missing id is reported by an exception thrown from the call itself. No future, signal,
    // request or log line comes of it, so callers need a try block around the call, not around the
    // future.
    void missingIdentifiers()
    {
        QFETCH(int, which);
        QFETCH(QString, message);
        auto client = makeClient();
        QSignalSpy failed(client.get(), &Client::requestFailed);
        try {
            switch (which) {
            case 0: client->vodInfo(VodItem{}); break;
            case 1: client->seriesInfo(SeriesItem{}); break;
            case 2: client->channelEpg(LiveStreamItem{}, 3); break;
            default: client->channelEpgTable(LiveStreamItem{});
            }
            // Reached only if the call returned normally.
            QFAIL("expected RequestError");
        } catch (const RequestError &error) {
            QCOMPARE(error.message, message);
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        // Gives a stray signal or request time to show up; a count of zero taken at once would
        // prove little.
        QTest::qWait(50);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(m_panel.requestCount(), 0);
        QVERIFY(takeLog().filter(QStringLiteral("request")).isEmpty());
    }

    // Where a body is parsed: with the pool's only thread held, a pool parse
    // cannot finish until the gate opens; an inline parse finishes at once.
    void parseDispatch_data()
    {
        // The rows sit on both sides of each limit. JSON goes to the pool from 131072 bytes (128 *
        // 1024) and XML from 98304 (96 * 1024), so a body of 100000 bytes is parsed inline as JSON
        // but on the pool as XML.
        QTest::addColumn<bool>("xml");
        QTest::addColumn<int>("dispatch");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("onPool");
        QTest::newRow("json 131071 by size") << false << 1 << 131071 << false;
        QTest::newRow("json 131072 by size") << false << 1 << 131072 << true;
        QTest::newRow("json 100000 by size") << false << 1 << 100000 << false;
        QTest::newRow("xml 98303 by size") << true << 1 << 98303 << false;
        QTest::newRow("xml 98304 by size") << true << 1 << 98304 << true;
        QTest::newRow("xml 100000 by size") << true << 1 << 100000 << true;
        // A fixed choice overrides the size both ways: 2 MB stays inline, and 2 bytes go to the
        // pool.
        QTest::newRow("json 2 MB inline") << false << 0 << 2000000 << false;
        QTest::newRow("json tiny on pool") << false << 2 << 2 << true;
        // A value outside the known choices falls back to inline, even though 200000 bytes would
        // go to the pool by size.
        QTest::newRow("json unknown dispatch") << false << 7 << 200000 << false;
    }

    void parseDispatch()
    {
        QFETCH(bool, xml);
        QFETCH(int, dispatch);
        QFETCH(int, size);
        QFETCH(bool, onPool);

        QByteArray body;
        if (xml) {
            body = XtreamPanelDouble::makeXmltv(m_panel.liveStreams(), 2, 1700000000);
            // Blanks before the root element are legal XML, so the body reaches the exact size
            // while its channels stay the same.
            body.insert(body.indexOf("<tv"), QByteArray(size - body.size(), ' '));
            m_panel.setXmltv(body);
        } else {
            // Padded so that the size changes while the twelve movies stay readable. Real movies
            // do not fit into the 2 byte row, which gets plain blanks below.
            body = XtreamPanelDouble::padJson(XtreamPanelDouble::compact(m_panel.vodStreams()), size);
            if (size < 100)
                body = QByteArray(size, ' '); // an empty body of blanks: not JSON
            m_panel.setFault(QStringLiteral("get_vod_streams"), PanelFault::withBody(body));
        }
        // The rows differ by a single byte at the limits, so the padding has to be exact.
        QCOMPARE(body.size(), size);

        ParseOptions options;
        options.dispatch = ParseDispatch(dispatch);
        auto client = makeClient(options);
        // Closed before the request starts. If a check fails and the test returns early, the
        // destructor opens the gate, so no parse stays stuck behind it.
        PoolGate gate;
        QFuture<ApiResult<EpgLite>> guide;
        QFuture<ApiResult<QList<VodItem>>> movies;
        if (xml)
            guide = client->epgLite();
        else
            movies = client->vodItems();
        // Asks only the future used in this row. The other one is default constructed, and Qt
        // reports such a future as finished.
        const auto finished = [&] { return xml ? guide.isFinished() : movies.isFinished(); };

        QTRY_VERIFY_WITH_TIMEOUT(m_panel.requestCount() == 1, kHangMs);
        if (onPool) {
            // Time for the reply to arrive and its parse to be queued; the future must still be
            // open, because the gate holds the only thread.
            QTest::qWait(300);
            QVERIFY(!finished());
            gate.open();
        }
        // In the inline rows the gate is still closed here, so finishing at all proves that the
        // pool was not used.
        QTRY_VERIFY_WITH_TIMEOUT(finished(), kHangMs);
        if (xml)
            QCOMPARE(guide.result().data.channels.size(), 7);
        else if (size > 100)
            QCOMPARE(movies.result().data.size(), 12);
        else
            QCOMPARE(movies.result().warnings.first().code, QStringLiteral("invalid_json"));
    }

    void inlineAndPoolAgree()
    {
        ParseOptions inlineOptions;
        inlineOptions.dispatch = ParseDispatch::Inline;
        ParseOptions poolOptions;
        poolOptions.dispatch = ParseDispatch::ThreadPool;
        auto first = makeClient(inlineOptions);
        auto second = makeClient(poolOptions);
        auto a = first->vodItems();
        auto b = second->vodItems();
        QTRY_VERIFY_WITH_TIMEOUT(a.isFinished() && b.isFinished(), kHangMs);
        QCOMPARE(a.result().data, b.result().data);
        QCOMPARE(a.result().warnings, b.result().warnings);
        // Rules out that the two results agree merely because both are empty.
        QCOMPARE(a.result().data.size(), 12);
    }

    void strictMatchesLenientOnCleanBodies()
    {
        ParseOptions strict;
        strict.mode = ParseMode::Strict;
        auto lenientClient = makeClient();
        auto strictClient = makeClient(strict);
        auto a = lenientClient->vodItems();
        auto b = strictClient->vodItems();
        QTRY_VERIFY_WITH_TIMEOUT(a.isFinished() && b.isFinished(), kHangMs);
        // With no warnings in lenient mode there is nothing for strict mode to reject, so both
        // must give the same data.
        QVERIFY(a.result().warnings.isEmpty());
        QCOMPARE(failureOf(b), QString());
        QCOMPARE(a.result().data, b.result().data);
    }

    void detailAnsweredWithList()
    {
        // Some valid JSON of the wrong shape: a list where an object is expected. Lenient mode
        // answers with an empty VodInfo and a warning at the root path, not with a failure.
        m_panel.setFault(QStringLiteral("get_vod_info"), PanelFault::withBody("[]"));
        auto client = makeClient();
        VodItem movie;
        movie.stream_id = 200001;
        auto future = client->vodInfo(movie);
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kHangMs);
        const auto result = future.result();
        QVERIFY(!result.warnings.isEmpty());
        QCOMPARE(result.warnings.first().code, QStringLiteral("invalid_map"));
        QCOMPARE(result.warnings.first().path, QStringLiteral("$"));
        QCOMPARE(result.data, VodInfo{});
    }

    void bodyNotJson_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<int>("dispatch");
        for (bool html : {false, true}) {
            for (bool strict : {false, true}) {
                // 0 forces inline parsing and 2 the pool, so a failure is also shown to cross back
                // from a pool thread.
                for (int dispatch : {0, 2}) {
                    QTest::addRow("%s, %s, %s", html ? "html page" : "broken json", strict ? "strict" : "lenient",
                                  dispatch == 0 ? "inline" : "pool")
                        << html << strict << dispatch;
                }
            }
        }
    }

    void bodyNotJson()
    {
        QFETCH(bool, html);
        QFETCH(bool, strict);
        QFETCH(int, dispatch);
        m_panel.setFault(QStringLiteral("get_vod_streams"),
                         html ? PanelFault::htmlPage() : PanelFault::malformedJson());
        ParseOptions options;
        options.mode = strict ? ParseMode::Strict : ParseMode::Lenient;
        options.dispatch = ParseDispatch(dispatch);
        auto client = makeClient(options);
        QSignalSpy ready(client.get(), &Client::vodItemsReady);
        QSignalSpy failed(client.get(), &Client::requestFailed);
        auto future = client->vodItems();
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kHangMs);
        // Waits for the sum, so whichever signal comes ends the wait, and the branches below check
        // that it was the right one.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count() + failed.count(), 1, kHangMs);
        // Lenient mode turns an unreadable body into an empty list with exactly one warning;
        // strict mode turns the same body into a RequestError.
        if (!strict) {
            QCOMPARE(failureOf(future), QString());
            const auto result = future.result();
            QVERIFY(result.data.isEmpty());
            QCOMPARE(result.warnings.size(), 1);
            QCOMPARE(result.warnings.first().code, QStringLiteral("invalid_json"));
            QCOMPARE(result.warnings.first().path, QStringLiteral("$"));
            QCOMPARE(ready.count(), 1);
        } else {
            const QString message = failureOf(future);
            QVERIFY2(message.startsWith(QStringLiteral("Failed to decode JSON body: ")), qPrintable(message));
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.first().at(0).toString(), QStringLiteral("vodItems"));
            QCOMPARE(failed.first().at(1).toString(), message);
            // The list's contains() compares whole lines, so the log entry must equal this text,
            // with the same message the future and the signal carry.
            QVERIFY(takeLog().contains(QStringLiteral("parse failed endpoint=vodItems error=\"%1\"").arg(message)));
        }
    }

    void httpFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
        // A 204 is a success in HTTP, but it brings no body to parse, so the client treats it as a
        // failure too.
        QTest::newRow("204") << 204;
    }

    void httpFailures()
    {
        QFETCH(int, status);
        m_panel.setFault(XtreamPanelDouble::kAccountRoute, PanelFault::httpStatus(status, "nope"));
        auto client = makeClient();
        QSignalSpy ready(client.get(), &Client::serverInformationReady);
        QSignalSpy failed(client.get(), &Client::requestFailed);
        auto future = client->serverInformation();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kHangMs);
        // No wait here: when the failure signal arrives, the future must already be finished, as
        // with the ready signals.
        QVERIFY(future.isFinished());
        const QString expected = QStringLiteral("Request to %1 failed with status code %2.")
                                     .arg(maskedApiUrl(QStringLiteral("password=***&username=***")))
                                     .arg(status);
        QCOMPARE(failureOf(future), expected);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("serverInformation"));
        QCOMPARE(failed.first().at(1).toString(), expected);
        QCOMPARE(ready.count(), 0);

        // Kept in a variable, since the checks below read the same lines several times and
        // takeLog() empties the log.
        const QStringList log = takeLog();
        QVERIFY(!log.filter(QStringLiteral("request failed status=%1 duration=").arg(status)).isEmpty());
        QVERIFY(!log.filter(QStringLiteral("http failed endpoint=serverInformation")).isEmpty());
        // Goes through every line written since init(), not only the failure lines, so a leak in a
        // plain request line is caught as well.
        for (const QString &line : log) {
            QVERIFY2(!line.contains(QStringLiteral("s3cr3t")), qPrintable(line));
            QVERIFY2(!line.contains(m_panel.username()), qPrintable(line));
        }
    }

    void networkFailure()
    {
        // Listening and closing again yields a port of this machine that nobody serves, so the
        // connection fails without a status.
        testsupport::LocalHttpServer closed;
        QVERIFY(closed.listen());
        const int port = closed.port();
        closed.close();
        Client::Config config;
        config.baseUrl = QStringLiteral("http://127.0.0.1");
        // Here the port is given apart from the base URL; the message expected below shows it
        // joined to the host.
        config.port = QString::number(port);
        config.username = QStringLiteral("U1");
        config.password = QStringLiteral("Pw+9");
        Client client(config);
        QSignalSpy failed(&client, &Client::requestFailed);
        auto future = client.liveStreamCategories();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kHangMs);
        const QString message = failureOf(future);
        QVERIFY2(
            message.startsWith(QStringLiteral("Request to http://127.0.0.1:%1/player_api.php?action=get_live_categories"
                                              "&password=***&username=*** failed: ")
                                   .arg(port)),
            qPrintable(message));
        // Looks for the letters only: in a URL the "+" may be written as %2B, and a search for the
        // whole password would then miss it.
        QVERIFY(!message.contains(QStringLiteral("Pw")));
    }

    // A reply that fails after its head arrived says what went wrong in words,
    // as the M3U download does, never "status code 200" or "302".
    void transportFailuresInWords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("redirect loop") << 0 << QStringLiteral("The server redirected too many times.");
        QTest::newRow("connection dropped mid-body")
            << 1 << QStringLiteral("The server closed the connection before the response was complete.");
    }

    void transportFailuresInWords()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        if (kind == 0) {
            // The target is the account request itself, so every hop meets the same fault again
            // until Qt gives up. The credentials are percent-encoded because a bare "+" in a query
            // would be read as a blank.
            const QString self = QStringLiteral("/player_api.php?username=%1&password=%2")
                                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_panel.username())),
                                          QString::fromLatin1(QUrl::toPercentEncoding(m_panel.password())));
            m_panel.setFault(XtreamPanelDouble::kAccountRoute, PanelFault::redirectTo(self));
        } else {
            m_panel.setFault(
                XtreamPanelDouble::kAccountRoute,
                PanelFault::custom([](testsupport::HttpResponse &response) { response.dropAfterBytes = 10; }));
        }
        auto client = makeClient();
        auto future = client->serverInformation();
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kHangMs);
        const QString message = failureOf(future);
        // The end of the message must be exactly the reason in words; the part before it holds the
        // masked URL.
        QVERIFY2(message.endsWith(QStringLiteral(" failed: ") + reason), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("status code")), qPrintable(message));
        QVERIFY(!message.contains(m_panel.password()));
    }

    void redirectIsFollowed()
    {
        const QString target = QStringLiteral("/player_api.php?username=%1&password=%2")
                                   .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_panel.username())),
                                        QString::fromLatin1(QUrl::toPercentEncoding(m_panel.password())));
        // The extra key marks the request that followed the redirect, so it can be told from the
        // first one.
        PanelFault redirect = PanelFault::redirectTo(target + QStringLiteral("&hop=1"));
        // The fault answers one request only; the next one gets the normal account reply and the
        // chain ends.
        redirect.remaining = 1;
        m_panel.setFault(XtreamPanelDouble::kAccountRoute, redirect);
        auto client = makeClient();
        auto future = client->serverInformation();
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kHangMs);
        QCOMPARE(failureOf(future), QString());
        QCOMPARE(future.result().data.user_info.auth, std::optional<bool>(true));
        QCOMPARE(future.result().url.toString(), client->apiUrl()); // the URL asked for, not the one reached
        // The redirect is followed exactly once. Qt may send the first GET a second
        // time when the 302's head arrives before its body (its manager runs on the
        // network thread, beside this thread's server), so that one is counted loosely.
        const auto requests = m_panel.requests(XtreamPanelDouble::kAccountRoute);
        const auto hops = std::count_if(requests.cbegin(), requests.cend(), [](const testsupport::HttpRequest &r) {
            return r.query.hasQueryItem(QStringLiteral("hop"));
        });
        QCOMPARE(hops, 1);
        // Two is the first GET plus the hop; three leaves room for one repeated GET.
        QVERIFY(requests.size() >= 2 && requests.size() <= 3);
    }

    void twoRequestsAtOnce()
    {
        // The slow answer is held until the fast one is in, however long that takes.
        const auto held = std::make_shared<testsupport::AnswerGate>();
        // The fault holds its own shared pointer to the gate, so the gate outlives this function's
        // variable if the fault is still installed.
        m_panel.setFault(XtreamPanelDouble::kAccountRoute,
                         PanelFault::custom([held](testsupport::HttpResponse &response) { response.gate = held; }));
        auto client = makeClient();
        QSignalSpy info(client.get(), &Client::serverInformationReady);
        QSignalSpy movies(client.get(), &Client::vodItemsReady);
        auto slow = client->serverInformation();
        auto fast = client->vodItems();
        QTRY_VERIFY_WITH_TIMEOUT(fast.isFinished(), kHangMs);
        // The later call has finished while the earlier one is still held, so requests do not wait
        // for one another.
        QVERIFY(!slow.isFinished());
        held->open();
        QTRY_VERIFY_WITH_TIMEOUT(slow.isFinished(), kHangMs);
        QCOMPARE(info.count(), 1);
        QCOMPARE(movies.count(), 1);
    }

    void callerCancelStillSignals()
    {
        m_panel.setFault(XtreamPanelDouble::kAccountRoute, PanelFault::delayed(100));
        auto client = makeClient();
        QSignalSpy ready(client.get(), &Client::serverInformationReady);
        auto future = client->serverInformation();
        // Cancelling the future does not stop the request: the ready signal still comes with the
        // data, while the future itself stays cancelled and takes no result.
        future.cancel();
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, kHangMs);
        QVERIFY(future.isCanceled());
        QCOMPARE(future.resultCount(), 0);
    }

    void clientDestroyedMidRequest_data()
    {
        QTest::addColumn<bool>("duringParse");
        QTest::newRow("during the download") << false;
        QTest::newRow("during a pool parse") << true;
    }

    void clientDestroyedMidRequest()
    {
        QFETCH(bool, duringParse);
        // Stalls the reply so that the client is destroyed in mid-download. The other row lets the
        // body through and stops at the parse.
        if (!duringParse)
            m_panel.setFault(QStringLiteral("get_vod_streams"), PanelFault::stalled());
        ParseOptions options;
        options.dispatch = ParseDispatch::ThreadPool;
        auto client = makeClient(options);
        // A plain counter outlives the client, so signals can be checked after it is gone.
        int signalCount = 0;
        connect(client.get(), &Client::vodItemsReady, this, [&] { ++signalCount; });
        connect(client.get(), &Client::requestFailed, this, [&] { ++signalCount; });

        // Optional, so that only the parse row holds the pool, and so that the gate can be opened
        // by reset() at a chosen moment.
        std::optional<PoolGate> gate;
        if (duringParse)
            gate.emplace();
        auto future = client->vodItems();
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.requestCount(QStringLiteral("get_vod_streams")), 1, kHangMs);
        if (duringParse) // wait for the body to reach the pool
            QTest::qWait(200);
        // The client must go first and the gate open second: the queued parse then runs and ends
        // with no client left to deliver to.
        client.reset();
        gate.reset();
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kHangMs);
        // Destroying the client ends its futures as cancelled, without an error; abortAll()
        // instead reports each request as failed.
        QVERIFY(cancelledWithoutOutcome(future));
        // Leaves time for a late signal from the finished parse before the count is checked.
        QTest::qWait(100);
        QCOMPARE(signalCount, 0);
    }

    void abortAll()
    {
        m_panel.setFault(XtreamPanelDouble::kAccountRoute, PanelFault::stalled());
        m_panel.setFault(QStringLiteral("get_live_streams"), PanelFault::stalled());
        auto client = makeClient();
        QSignalSpy failed(client.get(), &Client::requestFailed);
        auto info = client->serverInformation();
        auto live = client->liveStreamItems();
        // Both requests must have reached the panel before the abort, so that two are really in
        // flight and the logged count is 2.
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.requestCount(), 2, kHangMs);
        client->abortAll();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, kHangMs);
        QVERIFY(info.isFinished() && live.isFinished());
        for (const QString &message : {failureOf(info), failureOf(live)}) {
            QVERIFY2(message.startsWith(QStringLiteral("Request to ")) && message.contains(QStringLiteral(" failed: ")),
                     qPrintable(message));
            QVERIFY(!message.contains(QStringLiteral("s3cr3t")));
        }
        // This call also empties the log, so the check after the second abort sees only what that
        // abort wrote.
        QVERIFY(takeLog().contains(QStringLiteral("close aborted=2")));
        client->abortAll(); // nothing left to abort
        QVERIFY(takeLog().filter(QStringLiteral("close aborted")).isEmpty());
    }

    void requestsCarryProviderLimits()
    {
        m_panel.setFault(XtreamPanelDouble::kAccountRoute, PanelFault::stalled());
        auto client = makeClient();
        auto future = client->serverInformation();
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.requestCount(), 1, kHangMs);
        // Downloads run on the network thread; their replies are looked at there.
        QList<QNetworkRequest> requests;
        // The call blocks until the lambda has run, which makes it sound to fill a local list by
        // reference and to read it here without a lock.
        util::postAndWait(net::NetworkThread::context(), [&requests] {
            const auto replies = net::HttpClient::instance()->manager()->findChildren<QNetworkReply *>();
            // Replies of clients destroyed by earlier tests may still run.
            for (const QNetworkReply *reply : replies) {
                // The account request is the one without an action key; finished replies and those
                // for other endpoints are left out.
                if (reply->isRunning() && !QUrlQuery(reply->url()).hasQueryItem(QStringLiteral("action")))
                    requests.append(reply->request());
            }
        });
        QCOMPARE(requests.size(), 1);
        const QNetworkRequest request = requests.first();
        QCOMPARE(request.attribute(net::kMaxBodyBytesAttribute).toLongLong(), net::kApiMaxBodyBytes);
        QCOMPARE(request.attribute(net::kDeadlineMsAttribute).toLongLong(), net::kApiDeadlineMs);
        // Ends the stalled request here, so that it does not run on into the following tests.
        client->abortAll();
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kHangMs);
    }

    void oversizedBodyFails()
    {
        // An endless body announced larger than the cap of provider replies.
        const QByteArray length = QByteArray::number(net::kApiMaxBodyBytes + 1);
        m_panel.setFault(QStringLiteral("get_vod_streams"), PanelFault::custom([length](testsupport::HttpResponse &r) {
                             r.body = QByteArray(64 * 1024, ' ');
                             r.endless = true;
                             // Keeps the server from adding its own length, so the header set by
                             // hand below is the only one. The body itself repeats 64 KiB of
                             // blanks without end, so the request cannot succeed by finishing.
                             r.noContentLength = true;
                             r.addHeader("Content-Length", length);
                         }));
        auto client = makeClient();
        QSignalSpy ready(client.get(), &Client::vodItemsReady);
        QSignalSpy failed(client.get(), &Client::requestFailed);
        auto future = client->vodItems();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kHangMs);
        const QString message = failureOf(future);
        QVERIFY2(message.contains(QStringLiteral(" failed: ")) && message.contains(QStringLiteral("larger than")),
                 qPrintable(message));
        QCOMPARE(ready.count(), 0);
    }
};

// Runs on a QCoreApplication, so no display is needed. The generated moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestClient)
#include "tst_client.moc"
