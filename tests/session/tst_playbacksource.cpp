// What the players of the open playlist are given for a row: each kind's
// context with its title, catch-up window, settings scope and media options,
// nothing without an address, and the timing of a time-shift request.

#include <optional>

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include "session/playbacksource.h"
#include "session/playlistsession.h"
#include "sessionfixture.h"
#include "support/testenvironment.h"

using app::PlaybackSource;
using Context = player::PlaybackContext;

namespace {

// Which of the source's answers a row asks for.
enum class Ask {
    Live,
    Movie,
    Episode,
    MultiScreen,
};

// Lets one data table drive four methods of the source. There is no default label, so compilers
// that check enum switches can point out an enumerator added without a case; the return after the
// switch only serves a value outside the enum. Catch-up has no entry because it also takes a start
// time.
std::optional<Context> ask(const PlaybackSource &source, Ask what, const storage::ContentRow &row)
{
    switch (what) {
    case Ask::Live: return source.live(row);
    case Ask::Movie: return source.movie(row);
    case Ask::Episode: return source.episode(row);
    case Ask::MultiScreen: return source.multiScreen(row);
    }
    return std::nullopt;
}

} // namespace

// QTest keeps column values by metatype, so Ask has to be declared as one. The macro must stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Ask)

class TstPlaybackSource : public QObject {
    Q_OBJECT

private slots:
    void contextOfEachKind_data()
    {
        QTest::addColumn<Ask>("what");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("built");
        // Held as int so that the column needs no second metatype. The rows that build nothing put
        // 0 here, which is not compared because the test returns before that check.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("catchupWindow"); // the row's catch-up window travels with it
        QTest::addColumn<bool>("m3uSource");
        const QString stored = QStringLiteral("http://127.0.0.1:9/stream.ts");
        QTest::newRow("live") << Ask::Live << stored << true << int(Context::Live) << true << true;
        QTest::newRow("movie") << Ask::Movie << stored << true << int(Context::Movie) << false << false;
        QTest::newRow("episode") << Ask::Episode << stored << true << int(Context::Episode) << false << false;
        // Multi-screen reports the Live kind, yet carries neither the catch-up window nor the
        // m3uSource mark that the plain live row has.
        QTest::newRow("multi-screen") << Ask::MultiScreen << stored << true << int(Context::Live) << false << false;
        // Nothing open and no stored address: no address can be built.
        QTest::newRow("live, no address") << Ask::Live << QString() << false << 0 << false << false;
        QTest::newRow("movie, no address") << Ask::Movie << QString() << false << 0 << false << false;
        QTest::newRow("episode, no address") << Ask::Episode << QString() << false << 0 << false << false;
        QTest::newRow("multi-screen, no address") << Ask::MultiScreen << QString() << false << 0 << false << false;
    }

    void contextOfEachKind()
    {
        QFETCH(Ask, what);
        QFETCH(QString, url);
        QFETCH(bool, built);
        QFETCH(int, kind);
        QFETCH(bool, catchupWindow);
        QFETCH(bool, m3uSource);

        // The session is never opened, so it has no client and the row's own url is the only
        // address there is.
        app::PlaylistSession session(nullptr, sessiontest::fastConfig(), nullptr);
        storage::ContentRow row;
        row.name = QStringLiteral("Row");
        row.url = url;
        row.xtreamId = 7;
        // Set for all kinds of row: when a movie context shows 0 archive days, the source left the
        // window out, since the row itself had 3.
        row.catchup = true;
        row.catchupDays = 3;

        const std::optional<Context> context = ask(*session.playbackSource(), what, row);
        // QCOMPARE returns from the test on a mismatch, so the dereferences below are reached only
        // with a context present.
        QCOMPARE(context.has_value(), built);
        if (!built)
            return;
        QCOMPARE(context->url, url);
        QCOMPARE(context->title, QStringLiteral("Row"));
        QCOMPARE(context->kind, kind);
        QCOMPARE(context->dvrAvailable, catchupWindow);
        QCOMPARE(context->archiveDays, catchupWindow ? 3 : 0);
        QCOMPARE(context->m3uSource, m3uSource);
        QCOMPARE(context->timeshiftStartUtc, qint64(0));
        QCOMPARE(context->resumePositionSec, 0.0);
        QVERIFY(!context->autoResume);
        QCOMPARE(context->settingsScope, session.playlist().public_id);
        QCOMPARE(context->mediaOptions, session.playerMediaOptions());
    }

    // Catch-up needs the provider: without a client, or for a channel without
    // a provider id, nothing is built.
    void catchupWithoutProvider()
    {
        app::PlaylistSession session(nullptr, sessiontest::fastConfig(), nullptr);
        storage::ContentRow channel;
        channel.name = QStringLiteral("News");
        channel.url = QStringLiteral("http://127.0.0.1:9/news.ts");
        channel.xtreamId = 7;
        // The channel has both an address and a provider id here, which shows that a stored
        // address is not enough for catch-up as it is for live().
        QVERIFY(!session.playbackSource()->catchup(channel, 1700000000));
        channel.xtreamId = 0;
        QVERIFY(!session.playbackSource()->catchup(channel, 1700000000));
        // A source without a session builds nothing at all.
        const PlaybackSource none(nullptr);
        QVERIFY(!none.live(channel));
        QVERIFY(!none.catchup(channel, 1700000000));
    }

    // The expected length is the whole minutes since the start plus 240. 90 minutes ago gives 90 +
    // 240 = 330; 119 seconds count as 1 minute, giving 241; a start in the future counts as 0
    // minutes, giving 240.
    void timeshiftDuration_data()
    {
        QTest::addColumn<qint64>("ago");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("future") << qint64(-3600) << qint64(240);
        QTest::newRow("90 minutes ago") << qint64(90 * 60) << qint64(330);
        QTest::newRow("partial minute") << qint64(119) << qint64(241);
    }

    void timeshiftDuration()
    {
        QFETCH(qint64, ago);
        QFETCH(qint64, minutes);
        const qint64 now = 1700000000;
        // The start is now - ago, so the negative value of the "future" row puts it an hour after
        // now.
        QCOMPARE(PlaybackSource::timeshiftDurationMinutes(now, now - ago), minutes);
    }

    void serverOffset()
    {
        const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
        xtreamcodes::GeneralInformation info;
        // With neither clocks nor a zone the offset falls back to 0.
        QCOMPARE(PlaybackSource::serverOffsetSeconds(info, winter), 0);
        info.server_info.timezone = QStringLiteral("Europe/Berlin");
        QCOMPARE(PlaybackSource::serverOffsetSeconds(info, winter), 3600);
        // The zone is evaluated at the moment passed in: Berlin is one hour ahead of UTC in
        // January and two in July.
        QCOMPARE(PlaybackSource::serverOffsetSeconds(info, summer), 7200);
        info.server_info.timezone = QStringLiteral("Not/AZone");
        QCOMPARE(PlaybackSource::serverOffsetSeconds(info, winter), 0);
        // Both clocks win over the zone.
        info.server_info.timezone = QStringLiteral("Europe/Berlin");
        info.server_info.timestamp_now = winter;
        // The offset is time_now minus timestamp_now: 07:00 against 12:00 gives -18000 seconds,
        // where the zone alone would give 3600.
        info.server_info.time_now = winter.addSecs(-5 * 3600);
        QCOMPARE(PlaybackSource::serverOffsetSeconds(info, winter), -5 * 3600);
    }

private:
    testsupport::TestEnvironment m_env;
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TstPlaybackSource)
#include "tst_playbacksource.moc"
