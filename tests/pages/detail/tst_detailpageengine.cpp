// Playback on the detail page with the player on the real libVLC engine, under
// Xvfb, and a real catalogue file: a stream that is no media fails with the
// error card and keeps the stored watch position; a clip that really plays to
// its end, however short and with sound alone too, shows the ended card and
// forgets it; a film or an episode whose bytes run out well before its length
// (a file cut short, a connection that closes half-way, chunks that stop)
// fails, keeps the place it got to, and Try again continues there, also
// after a start over; a place past a catalogue's short length is offered.

#include <algorithm>
#include <atomic>
#include <memory>

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "detailpagefixture.h"
#include "player/silentoutputs.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/playererroroverlay.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "player/ui/cards/resumeoverlay.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "support/clipmaker.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"

using namespace detailpagetest;

namespace {

const int kStreamEndTimeoutMs = testsupport::workWaitMs();
constexpr int kDeltaFirstEpisode = 2101; // the first episode of the season Delta opens on

QByteArray clipBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a provider may serve in place of a film: a page of text.
QByteArray textInPlaceOfMedia()
{
    QByteArray text;
    for (int i = 0; i < 400; ++i)
        text += "This is not a film, only a line of text in its place.\n";
    return text;
}

// What the provider serves for the film or episode.
enum class Served {
    Text,
    Clip,      // two seconds of picture and sound
    ShortClip, // a fifth of a second of picture
    SoundOnly  // two seconds of a tone, no picture
};

// How a stream's bytes stop. The long clips are small: a two-minute film (its
// length in its header) of a tiny picture, and three seconds of a transport
// stream, which tells no length of its own when it comes in chunks.
enum class Cut {
    WithItsLength,  // the film's first bytes, sent with their own length as the whole
    ClosesHalfWay,  // the whole length announced, the connection closed after the first bytes
    ChunksThatStop, // the transport stream in chunks, the connection closed after the first bytes
    WholeInChunks,  // the whole transport stream in chunks: it plays to its end
    AfterTheResume, // the film's first 36 %, sent with their own length: about 43 s
    Within30Seconds // the film's first 17 %, sent with their own length: about 20 s
};

constexpr double kFirstSecond = 0.015;       // the share of the two-minute film's bytes that is its first second
constexpr double kFirstSecondOfThree = 0.33; // of the three-second transport stream
constexpr double kFirst43Seconds = 0.36;
constexpr double kFirst20Seconds = 0.17;

// The stream of `bytes` as `cut` serves it. Range requests are answered from
// what there is: a player that reads on after the cut finds nothing more.
testsupport::HttpResponse cutAnswer(const testsupport::HttpRequest &request, const QByteArray &bytes, Cut cut)
{
    using testsupport::HttpResponse;
    switch (cut) {
    case Cut::WithItsLength:
        return HttpResponse::ranged(request, bytes.left(qsizetype(double(bytes.size()) * kFirstSecond)),
                                    "video/x-matroska");
    case Cut::AfterTheResume:
        return HttpResponse::ranged(request, bytes.left(qsizetype(double(bytes.size()) * kFirst43Seconds)),
                                    "video/x-matroska");
    case Cut::Within30Seconds:
        return HttpResponse::ranged(request, bytes.left(qsizetype(double(bytes.size()) * kFirst20Seconds)),
                                    "video/x-matroska");
    case Cut::ClosesHalfWay: {
        HttpResponse answer = HttpResponse::ranged(request, bytes, "video/x-matroska");
        const QByteArray range = request.header("range");
        const qint64 from = range.startsWith("bytes=") ? range.mid(6, range.indexOf('-') - 6).toLongLong() : 0;
        answer.dropAfterBytes = std::max<qint64>(0, qint64(double(bytes.size()) * kFirstSecond) - from);
        return answer;
    }
    case Cut::ChunksThatStop:
    case Cut::WholeInChunks: {
        HttpResponse answer = HttpResponse::text(bytes, "video/mp2t");
        answer.chunked = true;
        if (cut == Cut::ChunksThatStop)
            answer.dropAfterBytes = qint64(double(bytes.size()) * kFirstSecondOfThree);
        return answer;
    }
    }
    return HttpResponse::text("", "text/plain", 500);
}

// How a film that tells no length of its own is served: a transport stream
// with byte ranges (libVLC seeks it by share of its size, not by time), the
// same in chunks (it cannot seek at all), or a film that knows its length.
enum class Source {
    RangedTransportStream,
    ChunkedTransportStream,
    FilmWithItsLength
};

// Whether the timeline shows this time (the bar's clock) anywhere.
bool timelineShows(player::Player *player, double seconds)
{
    auto *bar = player->findChild<player::PlayerControlBar *>();
    const QString text = player::PlayerControlBar::formatTime(seconds);
    const QList<QLabel *> labels = bar ? bar->findChildren<QLabel *>() : QList<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [&text](const QLabel *label) { return label->text() == text; });
}

// Answers the resume offer with Continue, as a person does once it shows.
bool answerContinue(player::Player *player)
{
    auto *card = player->findChild<player::ResumeOverlay *>();
    if (!card || !QTest::qWaitFor([card] { return card->isVisible(); }, kStreamEndTimeoutMs))
        return false;
    const QList<QPushButton *> buttons = card->findChildren<QPushButton *>();
    const auto proceed = std::find_if(buttons.cbegin(), buttons.cend(), [](const QPushButton *button) {
        return button->text().startsWith(QStringLiteral("Continue"));
    });
    if (proceed == buttons.cend())
        return false;
    (*proceed)->click();
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Served)
Q_DECLARE_METATYPE(Cut)
Q_DECLARE_METATYPE(Source)

class TestDetailPageEngine : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    Backend m_backend;
    QHash<int, QByteArray> m_media; // by Served
    QByteArray m_longFilm;          // two minutes, its length in its header
    QByteArray m_transportStream;   // three seconds, no length of its own in chunks
    QByteArray m_twentyMinutes;     // a transport stream of one picture a second, no length of its own

private slots:
    void initTestCase()
    {
        useSilentOutputs(VideoOutput::Widget);
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        const QString folder = m_env.path(QStringLiteral("clips"));
        QString error;
        const QString clip = testsupport::makeTestPatternClip(folder);
        const QString shortClip =
            testsupport::makeClip(folder, QStringLiteral("short.mp4"),
                                  {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("testsrc=size=320x240:rate=25:duration=0.2"), QStringLiteral("-c:v"),
                                   QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")},
                                  &error);
        const QString tone = testsupport::makeClip(folder, QStringLiteral("tone.mp4"),
                                                   {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                    QStringLiteral("sine=frequency=440:duration=2"),
                                                    QStringLiteral("-c:a"), QStringLiteral("aac")},
                                                   &error);
        QVERIFY2(!clip.isEmpty() && !shortClip.isEmpty() && !tone.isEmpty(), qPrintable(error));
        m_media.insert(int(Served::Text), textInPlaceOfMedia());
        m_media.insert(int(Served::Clip), clipBytes(clip));
        m_media.insert(int(Served::ShortClip), clipBytes(shortClip));
        m_media.insert(int(Served::SoundOnly), clipBytes(tone));
        for (const QByteArray &bytes : std::as_const(m_media))
            QVERIFY(!bytes.isEmpty());
        const QString longFilm = testsupport::makeClip(
            folder, QStringLiteral("long.mkv"),
            QStringLiteral("-f lavfi -i testsrc=size=64x48:rate=10:duration=120 -c:v libx264 -pix_fmt yuv420p -g 10")
                .split(QLatin1Char(' ')),
            &error);
        const QString transportStream = testsupport::makeClip(
            folder, QStringLiteral("three.ts"),
            QStringLiteral("-f lavfi -i testsrc=size=64x48:rate=10:duration=3 -c:v libx264 -pix_fmt yuv420p -g 10 "
                           "-f mpegts")
                .split(QLatin1Char(' ')),
            &error);
        QVERIFY2(!longFilm.isEmpty() && !transportStream.isEmpty(), qPrintable(error));
        const QString twentyMinutes = testsupport::makeClip(
            folder, QStringLiteral("twenty.ts"),
            QStringLiteral("-f lavfi -i testsrc=size=64x48:rate=1:duration=1200 -c:v libx264 -pix_fmt yuv420p -g 1 "
                           "-f mpegts")
                .split(QLatin1Char(' ')),
            &error);
        QVERIFY2(!twentyMinutes.isEmpty(), qPrintable(error));
        m_longFilm = clipBytes(longFilm);
        m_transportStream = clipBytes(transportStream);
        m_twentyMinutes = clipBytes(twentyMinutes);
        QVERIFY(m_backend.start(QStringLiteral("detailengine")));
    }
    void cleanupTestCase() { m_backend.stop(); }

    // The film or episode is played with ▶ over a stored position of 50 of 100
    // minutes; whether it started decides between the error card with the
    // position kept and the ended card with the position forgotten.
    void endOfTheStream_data()
    {
        QTest::addColumn<bool>("episode");
        QTest::addColumn<Served>("served");
        QTest::newRow("film that is no media") << false << Served::Text;
        QTest::newRow("episode that is no media") << true << Served::Text;
        QTest::newRow("film that plays to its end") << false << Served::Clip;
        QTest::newRow("episode that plays to its end") << true << Served::Clip;
        QTest::newRow("film of a fifth of a second") << false << Served::ShortClip;
        QTest::newRow("film of sound only") << false << Served::SoundOnly;
    }
    void endOfTheStream()
    {
        QFETCH(bool, episode);
        QFETCH(Served, served);
        const bool media = served != Served::Text;
        const QString kind = episode ? QStringLiteral("episode") : QStringLiteral("movie");
        const int id = episode ? kDeltaFirstEpisode : kAlpha;
        const QString path = episode ? QStringLiteral("/series/user1/pw1/%1.mkv").arg(id)
                                     : QStringLiteral("/movie/user1/pw1/%1.mp4").arg(id);
        const QByteArray body = m_media.value(int(served));
        m_backend.panel.server().route("GET", path, [body](const testsupport::HttpRequest &request) {
            return testsupport::HttpResponse::ranged(request, body, "video/mp4");
        });
        storage::PlaylistDb *db = m_backend.db();
        db->clearWatchProgress(kind, id);
        db->saveWatchProgress(kind, id, episode ? kDelta : 0, 3000, 6000);

        PageRig rig(m_backend.session.get());
        if (episode)
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
        else
            rig.page->openMovie(movieRow(kAlpha, QStringLiteral("Alpha")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        player::Player *player = rig.page->player();
        emit player->playRequested();
        if (episode)
            QCOMPARE(rig.page->playingEpisodeId(), kDeltaFirstEpisode);
        QCOMPARE(player->currentContext().resumePositionSec, 3000.0);

        QTRY_VERIFY_WITH_TIMEOUT(player->state() == State::Ended || player->state() == State::Error,
                                 kStreamEndTimeoutMs);
        auto *error = player->findChild<player::PlayerErrorOverlay *>();
        auto *ended = player->findChild<player::PlayerEndedOverlay *>();
        QVERIFY(error && ended);
        const auto stored = db->watchProgress(kind, id);
        if (media) {
            QCOMPARE(player->state(), State::Ended);
            QVERIFY(ended->isVisible());
            QVERIFY(!error->isVisible());
            QVERIFY(!stored);
            return;
        }
        QCOMPARE(player->state(), State::Error);
        QVERIFY(!player->reachedEnd());
        QVERIFY(error->isVisible());
        QVERIFY(!ended->isVisible());
        QCOMPARE(testsupport::named<QLabel>(error, "PlayerErrorTitle")->text(),
                 QStringLiteral("Could not play stream"));
        QCOMPARE(testsupport::named<QLabel>(error, "PlayerErrorDetail")->text(),
                 QStringLiteral("The stream ended without any picture or sound. It may be damaged or in a format that "
                                "cannot be played. Try again later or ask your provider."));
        QVERIFY(stored);
        QCOMPARE(stored->positionSecs, qint64(3000));
        QCOMPARE(stored->durationSecs, qint64(6000));
        if (!episode)
            testsupport::saveGrabs(player, QStringLiteral("no-media-error"));
    }

    // ▶ on a film or episode with a stored place; its bytes stop. The
    // length its end is judged by is the stream's own (the two-minute film's,
    // whose last minute counts as its end) or, for the transport stream
    // without one, the catalogue's.
    void streamThatStopsBeforeItsEnd_data()
    {
        QTest::addColumn<bool>("episode");
        QTest::addColumn<Cut>("cut");
        QTest::addColumn<int>("catalogue"); // the film's duration in the catalogue (episodes: 2700)
        QTest::addColumn<int>("storedAt");  // the stored place, of `storedLength`
        QTest::addColumn<int>("storedLength");
        QTest::addColumn<bool>("autoResume"); // played as Try again plays it, else with ▶
        QTest::newRow("film cut short, sent with its cut length")
            << false << Cut::WithItsLength << 6000 << 40 << 120 << false;
        QTest::newRow("film whose connection closes half-way")
            << false << Cut::ClosesHalfWay << 6000 << 40 << 120 << false;
        QTest::newRow("film in chunks that stop, by the catalogue's length")
            << false << Cut::ChunksThatStop << 6000 << 40 << 6000 << false;
        QTest::newRow("film in chunks to its end, by the catalogue's length")
            << false << Cut::WholeInChunks << 3 << 98 << 0 << false;
        QTest::newRow("film resumed, then cut") << false << Cut::AfterTheResume << 6000 << 40 << 120 << true;
        QTest::newRow("episode cut short, the next one due")
            << true << Cut::WithItsLength << 2700 << 40 << 120 << false;
    }
    void streamThatStopsBeforeItsEnd()
    {
        QFETCH(bool, episode);
        QFETCH(Cut, cut);
        QFETCH(int, catalogue);
        QFETCH(int, storedAt);
        QFETCH(int, storedLength);
        QFETCH(bool, autoResume);
        const bool endsWhole = cut == Cut::WholeInChunks;
        const QString kind = episode ? QStringLiteral("episode") : QStringLiteral("movie");
        const int id = episode ? kDeltaFirstEpisode : kBravo;
        const QString path = episode ? QStringLiteral("/series/user1/pw1/%1.mkv").arg(id)
                                     : QStringLiteral("/movie/user1/pw1/%1.mp4").arg(id);
        const QByteArray bytes =
            cut == Cut::ChunksThatStop || cut == Cut::WholeInChunks ? m_transportStream : m_longFilm;
        m_backend.panel.server().route("GET", path, [bytes, cut](const testsupport::HttpRequest &request) {
            return cutAnswer(request, bytes, cut);
        });
        if (!episode)
            m_backend.panel.setVodInfo(kBravo, vodInfo(QStringLiteral("Bravo"), QString(), catalogue));
        storage::PlaylistDb *db = m_backend.db();
        db->clearWatchProgress(kind, id);
        db->saveWatchProgress(kind, id, episode ? kDelta : 0, storedAt, storedLength);
        QSettings().setValue(QStringLiteral("customize/auto_play_next_episode"), true);
        const auto autoNextOff =
            qScopeGuard([] { QSettings().remove(QStringLiteral("customize/auto_play_next_episode")); });

        PageRig rig(m_backend.session.get());
        if (episode)
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
        else
            rig.page->openMovie(movieRow(kBravo, QStringLiteral("Bravo")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        player::Player *player = rig.page->player();
        QSignalSpy states(player, &player::Player::playbackStateChanged);
        QSignalSpy selected(player, &player::Player::episodeSelected);
        const auto failures = [&states] {
            return std::count_if(states.cbegin(), states.cend(),
                                 [](const QList<QVariant> &args) { return args.at(0).value<State>() == State::Error; });
        };
        if (autoResume)
            rig.page->playMovie(true, -1);
        else
            emit player->playRequested();
        QCOMPARE(player->currentContext().resumePositionSec, double(storedAt));
        QCOMPARE(player->currentContext().expectedDurationSec, double(catalogue));

        QTRY_VERIFY_WITH_TIMEOUT(player->state() == State::Ended || player->state() == State::Error,
                                 kStreamEndTimeoutMs);
        auto *error = player->findChild<player::PlayerErrorOverlay *>();
        auto *ended = player->findChild<player::PlayerEndedOverlay *>();
        QVERIFY(error && ended);
        if (endsWhole) {
            QCOMPARE(player->state(), State::Ended);
            QVERIFY(player->reachedEnd());
            QVERIFY(ended->isVisible());
            QVERIFY(!db->watchProgress(kind, id));
            return;
        }
        QCOMPARE(player->state(), State::Error);
        QCOMPARE(selected.size(), 0);
        QCOMPARE(rig.page->playingEpisodeId(), episode ? kDeltaFirstEpisode : 0);
        QVERIFY(error->isVisible());
        QVERIFY(!ended->isVisible());
        QCOMPARE(testsupport::named<QLabel>(error, "PlayerErrorTitle")->text(), QStringLiteral("Stream stopped early"));
        // The place it got to: the stored one where it got less than 30 s in,
        // else where its bytes ran out, a few seconds after the resume.
        auto stored = db->watchProgress(kind, id);
        QVERIFY(stored);
        if (cut == Cut::AfterTheResume) {
            QVERIFY2(stored->positionSecs > storedAt && stored->positionSecs < storedAt + 10,
                     qPrintable(QString::number(stored->positionSecs)));
        } else {
            QCOMPARE(stored->positionSecs, qint64(storedAt));
        }
        const qint64 reached = stored->positionSecs;
        if (cut == Cut::WithItsLength && !episode)
            testsupport::saveGrabs(player, QStringLiteral("stopped-early"));

        // Try again: the replay button of the failed player continues there at
        // once, where the bytes have run out again.
        auto *bar = player->findChild<player::PlayerControlBar *>();
        QVERIFY(bar);
        emit bar->playPauseClicked();
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), State::Connecting, testsupport::workWaitMs());
        QCOMPARE(qint64(player->currentContext().resumePositionSec), reached);
        QVERIFY(player->currentContext().autoResume);
        QVERIFY(!player->resumeOfferPending());
        QTRY_VERIFY_WITH_TIMEOUT(failures() == 2, kStreamEndTimeoutMs);
        QCOMPARE(player->state(), State::Error);
        QCOMPARE(selected.size(), 0);
        stored = db->watchProgress(kind, id);
        QVERIFY(stored);
        QVERIFY(stored->positionSecs >= storedAt);
    }

    // A film that tells no length of its own (a transport stream over HTTP):
    // the catalogue's length serves the timeline and the seek, which goes by
    // the share of the stream's size and lands where the film really is even
    // where the catalogue's length is 10 % too long; a stream that cannot seek
    // says so and keeps the stored place; one read to its last byte has ended,
    // whatever the catalogue said. A film that knows its length does as before.
    void filmWithoutItsOwnLength_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<int>("catalogue");  // the catalogue's length (the stream: 1200 s, or 120 s)
        QTest::addColumn<int>("storedAt");   // the stored place, answered with Continue; 0: none
        QTest::addColumn<double>("startAt"); // a start chosen at once (as Try again), -1: none
        QTest::addColumn<bool>("plays");     // plays on (from the place, or to its end)
        QTest::newRow("resumed at its place, catalogue 10 % too long")
            << Source::RangedTransportStream << 1320 << 600 << -1.0 << true;
        QTest::newRow("resumed past its place in a catalogue 10 % too short")
            << Source::RangedTransportStream << 1080 << 1150 << -1.0 << true;
        QTest::newRow("cannot seek: a notice, the place kept")
            << Source::ChunkedTransportStream << 1320 << 40 << -1.0 << false;
        QTest::newRow("played to its end, catalogue 10 % too long")
            << Source::RangedTransportStream << 1320 << 0 << 1188.0 << true;
        QTest::newRow("played to its end, the catalogue's length right")
            << Source::RangedTransportStream << 1200 << 0 << 1188.0 << true;
        QTest::newRow("film with its own length resumed to its end")
            << Source::FilmWithItsLength << 6000 << 100 << -1.0 << true;
    }
    void filmWithoutItsOwnLength()
    {
        QFETCH(Source, source);
        QFETCH(int, catalogue);
        QFETCH(int, storedAt);
        QFETCH(double, startAt);
        QFETCH(bool, plays);
        const QString path = QStringLiteral("/movie/user1/pw1/%1.mp4").arg(kCharlie);
        const QByteArray bytes = source == Source::FilmWithItsLength ? m_longFilm : m_twentyMinutes;
        const double realLength = source == Source::FilmWithItsLength ? 120.0 : 1200.0;
        m_backend.panel.server().route("GET", path, [bytes, source](const testsupport::HttpRequest &request) {
            if (source != Source::ChunkedTransportStream)
                return testsupport::HttpResponse::ranged(
                    request, bytes, source == Source::FilmWithItsLength ? "video/x-matroska" : "video/mp2t");
            testsupport::HttpResponse answer = testsupport::HttpResponse::text(bytes, "video/mp2t");
            answer.chunked = true;
            return answer;
        });
        m_backend.panel.setVodInfo(kCharlie, vodInfo(QStringLiteral("Charlie"), QString(), catalogue));
        storage::PlaylistDb *db = m_backend.db();
        db->clearWatchProgress(QStringLiteral("movie"), kCharlie);
        if (storedAt > 0)
            db->saveWatchProgress(QStringLiteral("movie"), kCharlie, 0, storedAt, catalogue);

        PageRig rig(m_backend.session.get());
        rig.page->openMovie(movieRow(kCharlie, QStringLiteral("Charlie")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), kStreamEndTimeoutMs);
        player::Player *player = rig.page->player();
        if (startAt >= 0)
            rig.page->playMovie(true, startAt);
        else
            emit player->playRequested();
        QCOMPARE(player->currentContext().expectedDurationSec, double(catalogue));
        if (storedAt > 0)
            QVERIFY(answerContinue(player));
        const auto stored = [db] {
            const auto progress = db->watchProgress(QStringLiteral("movie"), kCharlie);
            return progress ? progress->positionSecs : qint64(-1);
        };

        if (!plays) {
            // It plays on from its start, says why, and the place stays.
            auto *notice = player->findChild<player::PlayerNoticeOverlay *>();
            QVERIFY(notice);
            QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), kStreamEndTimeoutMs);
            QCOMPARE(testsupport::named<QLabel>(notice, "PlayerNoticeTitle")->text(),
                     QStringLiteral("Can't continue where you left off"));
            QVERIFY(timelineShows(player, catalogue));
            testsupport::saveGrabs(player, QStringLiteral("place-unreachable"));
            QTRY_VERIFY_WITH_TIMEOUT(player->positionSecs() >= 31, kStreamEndTimeoutMs);
            player->togglePause();
            QTRY_COMPARE_WITH_TIMEOUT(player->state(), State::Paused, kStreamEndTimeoutMs);
            QCOMPARE(stored(), qint64(storedAt));
            player->stop();
            QCOMPARE(stored(), qint64(storedAt));
            return;
        }
        const double place = startAt >= 0 ? startAt : storedAt;
        if (startAt < 0) {
            // The place taken, where the film really is; the timeline measures it by
            // the catalogue where the stream tells no length.
            QTRY_VERIFY_WITH_TIMEOUT(player->positionSecs() >= place - 10 && player->positionSecs() < place + 30,
                                     kStreamEndTimeoutMs);
            QVERIFY(timelineShows(player, source == Source::FilmWithItsLength ? realLength : catalogue));
            if (source != Source::FilmWithItsLength) {
                // A stop keeps the place as it is now, not as the last save left it.
                QTRY_VERIFY_WITH_TIMEOUT(player->positionSecs() >= place + 1, kStreamEndTimeoutMs);
                player->stop();
                QVERIFY2(stored() >= storedAt && stored() < storedAt + 30, qPrintable(QString::number(stored())));
                return;
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == State::Ended || player->state() == State::Error,
                                 kStreamEndTimeoutMs);
        QCOMPARE(player->state(), State::Ended);
        QVERIFY(player->reachedEnd());
        QVERIFY(player->findChild<player::PlayerEndedOverlay *>()->isVisible());
        QVERIFY(!player->findChild<player::PlayerErrorOverlay *>()->isVisible());
        QCOMPARE(stored(), qint64(-1));
    }

    // A film stored at 100 s of its 120, started over with the bar's restart
    // button, whose stream drops within its first 30 s: Try again continues
    // this play where it dropped, and its place is kept from then on, below
    // the stored one the person left by starting over.
    void tryAgainAfterAStartOver()
    {
        const QByteArray film = m_longFilm;
        auto cut = std::make_shared<std::atomic<bool>>(false);
        m_backend.panel.server().route("GET", QStringLiteral("/movie/user1/pw1/%1.mp4").arg(kBravo),
                                       [film, cut](const testsupport::HttpRequest &request) {
                                           if (cut->load())
                                               return cutAnswer(request, film, Cut::Within30Seconds);
                                           return testsupport::HttpResponse::ranged(request, film, "video/x-matroska");
                                       });
        m_backend.panel.setVodInfo(kBravo, vodInfo(QStringLiteral("Bravo"), QString(), 120));
        const auto catalogueBack = qScopeGuard(
            [this] { m_backend.panel.setVodInfo(kBravo, vodInfo(QStringLiteral("Bravo"), QString(), 3600)); });
        storage::PlaylistDb *db = m_backend.db();
        db->clearWatchProgress(QStringLiteral("movie"), kBravo);
        db->saveWatchProgress(QStringLiteral("movie"), kBravo, 0, 100, 120);
        const auto stored = [db] {
            const auto progress = db->watchProgress(QStringLiteral("movie"), kBravo);
            return progress ? progress->positionSecs : qint64(-1);
        };

        PageRig rig(m_backend.session.get());
        rig.page->openMovie(movieRow(kBravo, QStringLiteral("Bravo")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        player::Player *player = rig.page->player();
        auto *bar = player->findChild<player::PlayerControlBar *>();
        QVERIFY(bar);
        emit player->playRequested();
        QTRY_VERIFY_WITH_TIMEOUT(player->findChild<player::ResumeOverlay *>()->isVisible(), kStreamEndTimeoutMs);
        // Four times as fast, so that the film gets past its first 30 s soon;
        // the same address keeps the rate.
        player->findChild<player::PlaybackController *>()->setPlaybackRate(4.0f);

        cut->store(true);
        emit bar->restartClicked();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == State::Error, kStreamEndTimeoutMs);
        const double reached = player->stopPoint().positionSec;
        QVERIFY2(reached >= 1 && reached < 30, qPrintable(QString::number(reached)));
        QCOMPARE(stored(), qint64(100));

        cut->store(false);
        emit bar->playPauseClicked(); // Try again
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), State::Connecting, testsupport::workWaitMs());
        QCOMPARE(qint64(player->currentContext().resumePositionSec), qint64(reached));
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == State::Playing && player->positionSecs() >= 40,
                                 kStreamEndTimeoutMs);
        emit bar->playPauseClicked(); // pause
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), State::Paused, testsupport::workWaitMs());
        QVERIFY2(stored() >= 40 && stored() < 100, qPrintable(QString::number(stored())));
    }
};

QTEST_MAIN(TestDetailPageEngine)
#include "tst_detailpageengine.moc"
