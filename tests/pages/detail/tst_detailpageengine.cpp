// Playback on the detail page with the player on the real libVLC engine, under
// Xvfb, and a real catalogue file: a stream that is no media fails with the
// error card and keeps the stored watch position; a clip that really plays to
// its end, however short and with sound alone too, shows the ended card and
// forgets it.

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QTest>

#include "detailpagefixture.h"
#include "player/silentoutputs.h"
#include "player/ui/cards/playerendedoverlay.h"
#include "player/ui/cards/playererroroverlay.h"
#include "support/clipmaker.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"

using namespace detailpagetest;

namespace {

constexpr int kStreamEndTimeoutMs = 60000;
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

} // namespace

Q_DECLARE_METATYPE(Served)

class TestDetailPageEngine : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    Backend m_backend;
    QHash<int, QByteArray> m_media; // by Served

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
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), 10000);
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
};

QTEST_MAIN(TestDetailPageEngine)
#include "tst_detailpageengine.moc"
