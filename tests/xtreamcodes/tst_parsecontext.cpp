#include <QException>
#include <QFuture>
#include <QJsonObject>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include "mappingtest.h"
#include "support/waitbounds.h"
#include "util/futures.h"
#include "util/handoff.h"
#include "xtreamcodes/mapping/coercion.h"
#include "xtreamcodes/mapping/livestreamitem.h"
#include "xtreamcodes/mapping/parsecontext.h"
#include "xtreamcodes/mapping/parseerror.h"
#include "xtreamcodes/mapping/series.h"
#include "xtreamcodes/mapping/vod.h"

using namespace xtreamcodes;

namespace {

// A live list whose second channel carries an archive flag that is no number.
const QByteArray kLiveWithBadArchive = R"([{"num":1,"stream_id":10},{"num":2,"stream_id":11,"tv_archive":"many"}])";

QList<LiveStreamItem> parseLive(const QByteArray &body, const ParseOptions &options)
{
    ParseContext context{options, {}};
    return mappingtest::parseList(body, context, &mapLiveStreamItems);
}

} // namespace

class TestParseContext : public QObject {
    Q_OBJECT

private slots:
    void paths()
    {
        QCOMPARE(memberPath(QStringLiteral("$"), QStringLiteral("epg_id")), QStringLiteral("$.epg_id"));
        QCOMPARE(elementPath(QStringLiteral("$.epg_listings"), 0), QStringLiteral("$.epg_listings[0]"));
        QCOMPARE(memberPath(QString(), QStringLiteral("epg_id")), QStringLiteral(".epg_id"));
        QCOMPARE(elementPath(QString(), 0), QStringLiteral("[0]"));
        QCOMPARE(elementPath(memberPath(QStringLiteral("$[12]"), QStringLiteral("category_ids")), 1),
                 QStringLiteral("$[12].category_ids[1]"));
    }

    void defaults()
    {
        const ParseOptions options;
        QCOMPARE(options.mode, ParseMode::Lenient);
        QCOMPARE(options.dispatch, ParseDispatch::BySize);
        QCOMPARE(options.jsonInlineLimit, 131072);
        QCOMPARE(options.xmlInlineLimit, 98304);
        QCOMPARE(sizeof(ParseOptions), 4 * sizeof(qint32));
    }

    void lenientModesKeepEveryIssue_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
        QTest::newRow("-1") << -1;
    }
    void lenientModesKeepEveryIssue()
    {
        QFETCH(int, mode);
        ParseContext context;
        context.options.mode = ParseMode(mode);
        const QJsonObject object = mappingtest::jsonObject(R"({"n":"x"})");
        intField(object, QStringLiteral("n"), context, QStringLiteral("$"));
        intField(object, QStringLiteral("n"), context, QStringLiteral("$"));
        QCOMPARE(context.issues.size(), 2); // duplicates stay, in report order
        QCOMPARE(context.issues[0], context.issues[1]);
    }

    void strictThrowsTheIssueLenientWouldKeep()
    {
        const QJsonObject object = mappingtest::jsonObject(R"({"n":"12.5"})");
        ParseContext lenient;
        intField(object, QStringLiteral("n"), lenient, QStringLiteral("$[0]"));
        QCOMPARE(lenient.issues.size(), 1);

        ParseContext strict{mappingtest::strictOptions(), {}};
        try {
            intField(object, QStringLiteral("n"), strict, QStringLiteral("$[0]"));
            QFAIL("strict mode did not throw");
        } catch (const ParseError &error) {
            QCOMPARE(error.issue, lenient.issues[0]);
            QCOMPARE(QString::fromUtf8(error.what()), lenient.issues[0].message);
        }
        QVERIFY(strict.issues.isEmpty());
    }

    void parseErrorSurvivesCopyAndRethrow()
    {
        std::exception_ptr stored;
        {
            const ParseIssue issue{QStringLiteral("invalid_int"), QStringLiteral("$[1].num"),
                                   QVariant(QStringLiteral("x")), QStringLiteral("Could not parse value as int.")};
            stored = std::make_exception_ptr(ParseError(issue));
        }
        try {
            std::rethrow_exception(stored);
        } catch (const std::exception &error) {
            QCOMPARE(failureMessage(error), QStringLiteral("Could not parse value as int."));
            const auto *parseError = dynamic_cast<const ParseError *>(&error);
            QVERIFY(parseError);
            const ParseError copy = *parseError;
            QCOMPARE(copy.issue.path, QStringLiteral("$[1].num"));
            QCOMPARE(QByteArray(copy.what()), QByteArray("Could not parse value as int."));
        }
    }

    // The client parses large replies with QtConcurrent::run, which wraps
    // every exception that is not a QException; the failure must still read as
    // the issue's own message.
    void strictFailureOnThreadPoolKeepsItsMessage()
    {
        QFuture<QList<LiveStreamItem>> future = QtConcurrent::run(
            util::handOver([] { return parseLive(kLiveWithBadArchive, mappingtest::strictOptions()); }));
        // The failed future comes back to this thread as the program takes it.
        QObject context;
        bool ended = false;
        util::thenOn(future, &context, [&ended](const QFuture<QList<LiveStreamItem>> &) { ended = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ended, testsupport::workWaitMs());
        try {
            future.waitForFinished(); // rethrows the stored failure
            future.result();
            QFAIL("strict parse did not fail");
        } catch (const std::exception &error) {
            // Qt hands the failure on wrapped; its own text says nothing useful.
            QVERIFY(dynamic_cast<const QUnhandledException *>(&error));
            QCOMPARE(failureMessage(error), QStringLiteral("Could not parse value as int."));
            try {
                std::rethrow_exception(unwrapFailure(std::current_exception()));
            } catch (const ParseError &inner) {
                QCOMPARE(inner.issue.code, QStringLiteral("invalid_int"));
                QCOMPARE(inner.issue.path, QStringLiteral("$[1].tv_archive"));
                QCOMPARE(inner.issue.value, QVariant(QStringLiteral("many")));
            }
        }
    }

    void failureMessageOfOrdinaryExceptions()
    {
        const std::runtime_error plain("Plain failure");
        QCOMPARE(failureMessage(plain), QStringLiteral("Plain failure"));
        const QUnhandledException empty;
        QCOMPARE(failureMessage(empty), QString::fromUtf8(empty.what()));
        QVERIFY(!unwrapFailure(nullptr));
    }

    // Mappers share nothing: the same replies mapped on many threads at once
    // give exactly the serial result and issues.
    void mappersRunOnSeveralThreadsAtOnce()
    {
        const QByteArray live = MAPPING_FIXTURE("live_streams.json");
        const QByteArray vod = MAPPING_FIXTURE("vod_streams.json");
        const QByteArray seriesInfo = MAPPING_FIXTURE("series_info.json");
        struct Outcome {
            QList<LiveStreamItem> live;
            QList<VodItem> vod;
            SeriesInfo series;
            QList<ParseIssue> issues;
            bool operator==(const Outcome &) const = default;
        };
        const auto run = [&](int) {
            Outcome outcome;
            ParseContext context;
            outcome.live = mappingtest::parseList(live, context, &mapLiveStreamItems);
            outcome.vod = mappingtest::parseList(vod, context, &mapVodItems);
            outcome.series = mappingtest::parseObject(seriesInfo, context, &mapSeriesInfo);
            outcome.issues = context.issues;
            return outcome;
        };
        const Outcome serial = run(0);
        QVERIFY(!serial.issues.isEmpty());
        QList<QFuture<Outcome>> parallel;
        for (int i = 0; i < 64; ++i)
            parallel.append(QtConcurrent::run(util::handOver([&run, i] { return run(i); })));
        for (QFuture<Outcome> &outcome : parallel)
            QVERIFY(outcome.result() == serial);
    }
};

QTEST_GUILESS_MAIN(TestParseContext)
#include "tst_parsecontext.moc"
