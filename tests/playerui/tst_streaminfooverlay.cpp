/*
 * Checks the card that shows details of the playing stream: what each row reads for given tracks,
 * statistics and state, and how the card sizes itself in a given area. Small builders make the
 * input, and the tests feed it through the card's setters and compare whole ranges of rows at
 * once, which relies on the order of the Row values. A dash stands for a value that is unknown.
 * Layout and focus tests need a parent with a real size, so they use a Stage, which sizes the card
 * before it centres and opens it.
 */
#include <cmath>
#include <limits>

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "backdrop.h"
#include "cardgrabs.h"
#include "i18n/languagenotifier.h"
#include "cardtest.h"
#include "playeruitest.h"
#include "player/ui/cards/streaminfooverlay.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/themerecord.h"

using player::StatsSnapshot;
using player::StreamInfoOverlay;
using player::StreamTracks;
using player::TrackInfo;
using Row = player::StreamInfoOverlay::Row;

namespace {

// Builds a video track, which the card recognises by type 1. The sample aspect and the frame rate
// stay as fractions, so rows can pass zero terms on purpose.
TrackInfo video(int width, int height, int sarNum, int sarDen, int rateNum, int rateDen,
                const QString &codec = QStringLiteral("H264 - MPEG-4 AVC (part 10) (h264)"))
{
    TrackInfo t;
    t.type = 1;
    t.codec = codec;
    t.width = width;
    t.height = height;
    t.sarNum = sarNum;
    t.sarDen = sarDen;
    t.frameRateNum = rateNum;
    t.frameRateDen = rateDen;
    return t;
}

// Builds an audio track, type 0. Its picture fields keep their defaults.
TrackInfo audio(int channels, int rate, const QString &codec = QStringLiteral("MPEG AAC Audio (mp4a)"))
{
    TrackInfo t;
    t.type = 0;
    t.codec = codec;
    t.channels = channels;
    t.rate = rate;
    return t;
}

// A valid snapshot that the data rows copy and then alter. Its read count is 1.5 times
// 1,073,741,824 bytes, and its bitrates of 0.5 and 0.1 read 4.0 Mbps and 800 kbps, a factor of
// 8000 to kbps.
StatsSnapshot stats()
{
    StatsSnapshot s;
    s.valid = true;
    s.inputBitrate = 0.5f;
    s.demuxBitrate = 0.1f;
    s.readBytes = 1610612736;
    s.decodedVideo = 1500;
    s.decodedAudio = 2300;
    s.displayedPictures = 1490;
    s.lostPictures = 10;
    s.lostAudioBuffers = 2;
    s.demuxCorrupted = 3;
    s.demuxDiscontinuity = 1;
    s.bufferingPercent = 100.0f;
    return s;
}

QString value(const StreamInfoOverlay &card, Row row)
{
    return card.valueLabel(row)->text();
}

// Both ends are included, so 0 to 17 gives 18 texts. The numbers are cast to Row; a row inserted
// in the enum shifts what a range covers and the lengths the tests expect.
QStringList values(const StreamInfoOverlay &card, int first, int last)
{
    QStringList texts;
    for (int row = first; row <= last; ++row)
        texts << value(card, Row(row));
    return texts;
}

QStringList dashes(int count)
{
    return QStringList(count, QStringLiteral("-"));
}

// A shown backdrop with the card placed on it. The backdrop is declared first, so it exists when
// the card is created with it as parent.
struct Stage {
    Backdrop backdrop;
    StreamInfoOverlay *card;

    explicit Stage(QSize size = QSize(960, 540), int margin = 24)
        : card(new StreamInfoOverlay(&backdrop))
    {
        backdrop.resize(size);
        backdrop.show();
        place(margin);
    }

    // The card must be fitted first, since centring uses the size it ends up with. On a 1280 x
    // 1000 backdrop with margin 24 the area is 1232 x 952, and a 600 x 320 card goes to 24 + 316 =
    // 340 on both axes. Tests call it again after changing the content.
    void place(int margin)
    {
        const QSize area = backdrop.size() - QSize(2 * margin, 2 * margin);
        card->fitToSize(area);
        card->move(margin + (area.width() - card->width()) / 2, margin + (area.height() - card->height()) / 2);
        card->open();
    }
};

} // namespace

// Each test builds its own card or stage as a local, so rows and state do not carry over from one
// test to the next.
class TestStreamInfoOverlay : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { playeruitest::darkAndInstant(); }

    void aNewCard()
    {
        StreamInfoOverlay card;
        QCOMPARE(card.objectName(), QStringLiteral("StreamInfoOverlay"));
        QVERIFY(card.isHidden());
        // Kind 4 is the card's value for no stream. It lies outside the named kinds 0 to 3, so the
        // stream type row shows a dash.
        QCOMPARE(card.streamKind(), 4);
        QCOMPARE(card.playbackState(), 0);
        QCOMPARE(card.bufferingPercent(), 100.0f);
        QCOMPARE(values(card, 0, 17), dashes(18));
        QCOMPARE(testsupport::named<QLineEdit>(&card, "StreamInfoUrl")->text(), QStringLiteral("-"));
        QVERIFY(testsupport::named<QLineEdit>(&card, "StreamInfoUrl")->isReadOnly());
        QCOMPARE(testsupport::named<QLabel>(&card, "StreamInfoState")->text(), QStringLiteral("Idle"));
        QStringList captions;
        // Runs over RowCount, so the comparison fixes the number of rows as well as their order,
        // on which the range checks in other tests depend.
        for (int row = 0; row < StreamInfoOverlay::RowCount; ++row)
            captions << card.captionLabel(Row(row))->text();
        QCOMPARE(captions, cardtest::strings({"Stream type", "Title", "Resolution", "Aspect ratio", "Frame rate",
                                              "Video codec", "Audio codec", "Channels", "Sample rate", "Input bitrate",
                                              "Demux bitrate", "Buffer", "Dropped frames", "Displayed frames",
                                              "Lost audio buffers", "Stream health", "Decoded", "Data read"}));
        // The two headings are found by their text among all labels.
        const QList<QLabel *> labels = card.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [](QLabel *l) { return l->text() == QLatin1String("Stream Info"); }));
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [](QLabel *l) { return l->text() == QLatin1String("SOURCE URL"); }));
    }

    void setStream_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("url");
        // The card lands in screenshots and issue reports: the provider's user
        // name and password never show in its address.
        QTest::addColumn<QString>("shown");
        // The spaces around the address are trimmed, and the two path parts after "live", the user
        // name and the password, become three asterisks each. Host, port and file name stay
        // readable.
        QTest::newRow("live") << 0 << "Live"
                              << " http://example.com:8080/live/demo/demo-pass/1.ts "
                              << "http://example.com:8080/live/***/***/1.ts";
        QTest::newRow("movie") << 1 << "Movie"
                               << "http://example.com/movie/demo/demo-pass/7.mkv"
                               << "http://example.com/movie/***/***/7.mkv";
        QTest::newRow("an episode reads Series") << 2 << "Series"
                                                 << "http://example.com/series/demo/demo-pass/9.mp4"
                                                 << "http://example.com/series/***/***/9.mp4";
        // The duration and start time follow the credentials here, and must stay while the two
        // parts before them are masked.
        QTest::newRow("timeshift") << 3 << "Timeshift"
                                   << "http://example.com/timeshift/demo/demo-pass/60/2024-05-01:15-45/3.ts"
                                   << "http://example.com/timeshift/***/***/60/2024-05-01:15-45/3.ts";
        // Here the credentials are query parameters: the values of username and password are
        // masked, while stream and duration are kept.
        QTest::newRow("timeshift by query")
            << 3 << "Timeshift"
            << "http://example.com/streaming/timeshift.php?username=demo&password=demo-pass&stream=3&duration=60"
            << "http://example.com/streaming/timeshift.php?username=***&password=***&stream=3&duration=60";
        // Kind 9 has no name and reads as a dash. The address has no user name or password, but
        // the value of its token is masked all the same.
        QTest::newRow("anything else, a token") << 9 << "-"
                                                << "https://cdn.example.com/news/index.m3u8?token=a1b2c3"
                                                << "https://cdn.example.com/news/index.m3u8?token=***";
        // An address without credentials must come through unchanged, so masking may not touch
        // ordinary path parts.
        QTest::newRow("nothing to hide") << 0 << "Live"
                                         << "https://cdn.example.com/news/index.m3u8"
                                         << "https://cdn.example.com/news/index.m3u8";
    }
    void setStream()
    {
        QFETCH(int, kind);
        QFETCH(QString, kindName);
        QFETCH(QString, url);
        QFETCH(QString, shown);
        StreamInfoOverlay card;
        // Fills the track and statistics rows first. On an empty card the last check, that a new
        // stream clears them, would pass without proving anything.
        card.setTrackDetails({video(1920, 1080, 1, 1, 25, 1)});
        card.setStats(stats());
        card.setStream(kind, QStringLiteral("  News 24  "), url);
        QCOMPARE(card.streamKind(), kind);
        QCOMPARE(value(card, StreamInfoOverlay::StreamType), kindName);
        QCOMPARE(value(card, StreamInfoOverlay::Title), QStringLiteral("News 24"));
        QCOMPARE(card.valueLabel(StreamInfoOverlay::Title)->toolTip(), QStringLiteral("News 24"));
        QCOMPARE(testsupport::named<QLineEdit>(&card, "StreamInfoUrl")->text(), shown);
        // With the cursor at 0, a long address shows its beginning rather than its end.
        QCOMPARE(testsupport::named<QLineEdit>(&card, "StreamInfoUrl")->cursorPosition(), 0);
        // The stream before left nothing behind.
        QCOMPARE(values(card, StreamInfoOverlay::Resolution, StreamInfoOverlay::DataRead), dashes(16));
    }

    void anEmptyTitleAndUrl()
    {
        StreamInfoOverlay card;
        // A title of spaces is empty once trimmed, so it shows the dash and gets no tooltip that
        // would merely repeat it.
        card.setStream(1, QStringLiteral("   "), QString());
        QCOMPARE(value(card, StreamInfoOverlay::Title), QStringLiteral("-"));
        QVERIFY(card.valueLabel(StreamInfoOverlay::Title)->toolTip().isEmpty());
        QCOMPARE(testsupport::named<QLineEdit>(&card, "StreamInfoUrl")->text(), QStringLiteral("-"));
    }

    // Titles come from the provider: markup in them stays text, in the label
    // and in its tooltip.
    void aTitleThatLooksLikeMarkup()
    {
        StreamInfoOverlay card;
        const QString title = QStringLiteral("<b>Sport</b> & <i>more</i>");
        card.setStream(0, title, QString());
        QLabel *label = card.valueLabel(StreamInfoOverlay::Title);
        QCOMPARE(label->text(), title);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The label can be forced to plain text, but a Qt tooltip decides by itself whether its
        // text is rich. So the title is escaped and wrapped in a qt element, which makes the
        // tooltip rich text that displays the original characters. A plain title such as "News 24"
        // is expected without the wrapper.
        QCOMPARE(label->toolTip(), QStringLiteral("<qt>%1</qt>").arg(title.toHtmlEscaped()));
    }

    void theVideoRows_data()
    {
        QTest::addColumn<TrackInfo>("track");
        QTest::addColumn<QStringList>("expected"); // resolution, aspect, frame rate, codec
        // 30000 / 1001 is 29.97003, shown with two decimals. 1920:1080 divided by 120 gives 16:9.
        QTest::newRow("full HD at 29.97")
            << video(1920, 1080, 1, 1, 30000, 1001)
            << cardtest::strings({"1920x1080", "16:9", "29.97 fps", "H264 - MPEG-4 AVC (part 10) (h264)"});
        // The aspect is that of the displayed picture, not of the stored one: 720 * 16 to 576 * 15
        // is 11520:8640, which reduces to 4:3.
        QTest::newRow("PAL with a 16:15 sample aspect") << video(720, 576, 16, 15, 25, 1, QStringLiteral("mpgv"))
                                                        << cardtest::strings({"720x576", "4:3", "25 fps", "mpgv"});
        // A sample aspect of 0:0 counts as square pixels, so the result is still 16:9. 24000 /
        // 1001 is 23.976 and rounds to 23.98.
        QTest::newRow("film") << video(1280, 720, 0, 0, 24000, 1001, QStringLiteral("hevc"))
                              << cardtest::strings({"1280x720", "16:9", "23.98 fps", "hevc"});
        // 51 / 2 is 25.5; the trailing zero of a second decimal is dropped, just as 25 shows no
        // decimals at all.
        QTest::newRow("half frames") << video(640, 480, 1, 1, 51, 2, QStringLiteral("vp9"))
                                     << cardtest::strings({"640x480", "4:3", "25.5 fps", "vp9"});
        // A zero denominator gives a dash for the rate, and the other rows are unaffected.
        QTest::newRow("no rate") << video(1920, 1080, 1, 1, 25, 0, QStringLiteral("h264"))
                                 << cardtest::strings({"1920x1080", "16:9", "-", "h264"});
        // One missing dimension blanks both resolution and aspect. The frame rate does not depend
        // on the size and is still shown; an empty codec becomes a dash.
        QTest::newRow("no size") << video(0, 1080, 1, 1, 50, 1, QString())
                                 << cardtest::strings({"-", "-", "50 fps", "-"});
        // 1440 * 4 to 1080 * 3 is 5760:3240, so the stretched picture reads 16:9.
        QTest::newRow("anamorphic 1440") << video(1440, 1080, 4, 3, 25, 1, QStringLiteral("h264"))
                                         << cardtest::strings({"1440x1080", "16:9", "25 fps", "h264"});
        // Aspects are reduced as far as they go and not matched to a list of common names:
        // 1920:800 divided by 160 is 12:5.
        QTest::newRow("cinema scope") << video(1920, 800, 1, 1, 24, 1, QStringLiteral("h264"))
                                      << cardtest::strings({"1920x800", "12:5", "24 fps", "h264"});
    }
    void theVideoRows()
    {
        QFETCH(TrackInfo, track);
        QFETCH(QStringList, expected);
        StreamInfoOverlay card;
        // The track under test sits after an audio track and before another video track, so the
        // card must skip other types and take the first video track it finds.
        card.setTrackDetails({audio(2, 48000), track, video(320, 240, 1, 1, 10, 1, QStringLiteral("second"))});
        QCOMPARE(values(card, StreamInfoOverlay::Resolution, StreamInfoOverlay::VideoCodec), expected);
    }

    void theAudioRows_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("rateText");
        // Zero channels and a zero rate mean unknown, so both read as dashes rather than as
        // numbers.
        QTest::newRow("none") << 0 << 0 << "-"
                              << "-";
        // 22050 Hz is 22.05 kHz, shown as 22.1 with one decimal. Whole values such as 48 kHz have
        // no decimal part.
        QTest::newRow("mono") << 1 << 22050 << "Mono"
                              << "22.1 kHz";
        QTest::newRow("stereo") << 2 << 48000 << "Stereo"
                                << "48 kHz";
        // Counts without a layout name fall back to the number: 3 and 5 read "3 ch" and "5 ch",
        // while 6 and 8 read "5.1" and "7.1".
        QTest::newRow("three") << 3 << 44100 << "3 ch"
                               << "44.1 kHz";
        QTest::newRow("five") << 5 << 32000 << "5 ch"
                              << "32 kHz";
        QTest::newRow("5.1") << 6 << 48000 << "5.1"
                             << "48 kHz";
        QTest::newRow("7.1") << 8 << 96000 << "7.1"
                             << "96 kHz";
    }
    void theAudioRows()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QString, layout);
        QFETCH(QString, rateText);
        StreamInfoOverlay card;
        // The second audio track has other values, so a card that took the last track would fail
        // here.
        card.setTrackDetails({audio(channels, rate), audio(2, 48000, QStringLiteral("second"))});
        QCOMPARE(values(card, StreamInfoOverlay::AudioCodec, StreamInfoOverlay::SampleRate),
                 QStringList({QStringLiteral("MPEG AAC Audio (mp4a)"), layout, rateText}));
        // Without a video track its four rows show "-".
        QCOMPARE(values(card, StreamInfoOverlay::Resolution, StreamInfoOverlay::VideoCodec), dashes(4));
    }

    void anEmptyTrackList()
    {
        StreamInfoOverlay card;
        card.setTrackDetails({video(1920, 1080, 1, 1, 25, 1), audio(2, 48000)});
        // A track of type 2 is neither video nor audio. A list holding just this one must clear
        // the seven rows that the list before it filled.
        TrackInfo text;
        text.type = 2;
        text.codec = QStringLiteral("subt");
        card.setTrackDetails({text});
        QCOMPARE(values(card, StreamInfoOverlay::Resolution, StreamInfoOverlay::SampleRate), dashes(7));
        card.setTrackDetails({});
        QCOMPARE(values(card, StreamInfoOverlay::Resolution, StreamInfoOverlay::SampleRate), dashes(7));
    }

    void theStatistics_data()
    {
        QTest::addColumn<StatsSnapshot>("snapshot");
        QTest::addColumn<QStringList>("expected"); // the nine rows of the right column
        StatsSnapshot s = stats();
        // 0.5 * 8000 is 4000 kbps, shown as 4.0 Mbps, and 0.1 * 8000 is 800 kbps, which stays in
        // the smaller unit. 1,610,612,736 bytes are 1.50 GiB.
        QTest::newRow("playing") << s
                                 << cardtest::strings({"4.0 Mbps", "800 kbps", "100%", "10", "1490", "2",
                                                       "3 corr \u00b7 1 disc", "v 1500 / a 2300", "1.50 GiB"});
        // The snapshot is reset before each row, so changes made for one row do not leak into the
        // next.
        s = stats();
        s.inputBitrate = 0.00006f; // 0.48 kbps rounds to 0
        // The unit is chosen before rounding: 999.92 is below 1000, so it stays in kbps and reads
        // "1000 kbps", not "1.0 Mbps".
        s.demuxBitrate = 0.12499f; // 999.92 kbps rounds to 1000
        s.readBytes = 1048576;
        s.bufferingPercent = 42.5f;
        // No dropped frames is a real reading and shows "0", unlike a bitrate of zero, which shows
        // a dash.
        s.lostPictures = 0;
        QTest::newRow("slow start") << s
                                    << cardtest::strings({"0 kbps", "1000 kbps", "43%", "0", "1490", "2",
                                                          "3 corr \u00b7 1 disc", "v 1500 / a 2300", "1.0 MiB"});
        s = stats();
        // Zero and negative bitrates both count as unknown.
        s.inputBitrate = 0;
        s.demuxBitrate = -1;
        // Half a KiB rounds up to 1 KiB, so a small amount does not read as zero.
        s.readBytes = 512;
        // Percentages are held between 0 and 100: 250 reads 100%, and -3 in the next row reads 0%.
        s.bufferingPercent = 250;
        QTest::newRow("odd values") << s
                                    << cardtest::strings({"-", "-", "100%", "10", "1490", "2", "3 corr \u00b7 1 disc",
                                                          "v 1500 / a 2300", "1 KiB"});
        s = stats();
        s.readBytes = 0;
        s.bufferingPercent = -3;
        // A NaN must end as a dash. It fails every ordered comparison, so a check for values at or
        // below zero alone would let it through.
        s.inputBitrate = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("nothing read") << s
                                      << cardtest::strings({"-", "800 kbps", "0%", "10", "1490", "2",
                                                            "3 corr \u00b7 1 disc", "v 1500 / a 2300", "-"});
        s = stats();
        // Again the unit is settled before rounding: 1023.999999 MiB is under the GiB limit and
        // rounds to "1024.0 MiB".
        s.readBytes = 1073741823; // a byte short of 1 GiB
        QTest::newRow("just under a GiB")
            << s
            << cardtest::strings({"4.0 Mbps", "800 kbps", "100%", "10", "1490", "2", "3 corr \u00b7 1 disc",
                                  "v 1500 / a 2300", "1024.0 MiB"});
    }
    void theStatistics()
    {
        QFETCH(StatsSnapshot, snapshot);
        QFETCH(QStringList, expected);
        StreamInfoOverlay card;
        card.setStats(snapshot);
        // InputBitrate to DataRead are the last nine rows, in the order of the expected list.
        QCOMPARE(values(card, StreamInfoOverlay::InputBitrate, StreamInfoOverlay::DataRead), expected);
    }

    void anInvalidSnapshotShowsNothing()
    {
        StreamInfoOverlay card;
        card.setStats(stats());
        // A default snapshot does not have valid set. It must wipe what the valid one showed,
        // including the tooltip of the data row, and not leave stale numbers behind.
        card.setStats(StatsSnapshot());
        QCOMPARE(values(card, StreamInfoOverlay::InputBitrate, StreamInfoOverlay::DataRead), dashes(9));
        QVERIFY(card.valueLabel(StreamInfoOverlay::DataRead)->toolTip().isEmpty());
    }

    void theStateLabel_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<float>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("idle") << 0 << 100.0f << "Idle"
                              << "#D1D5DB";
        QTest::newRow("connecting reads Opening") << 1 << 100.0f << "Opening"
                                                  << "#60A5FA";
        QTest::newRow("playing") << 2 << 100.0f << "Playing"
                                 << "#57F287";
        QTest::newRow("paused") << 3 << 100.0f << "Paused"
                                << "#FACC15";
        QTest::newRow("buffering 42") << 4 << 42.0f << "Buffering 42%"
                                      << "#FB7185";
        // The state label cuts the fraction off, so 99.6 reads 99%, whereas the Buffer row in
        // theStatistics rounds 42.5 up to 43%.
        QTest::newRow("buffering 99.6") << 4 << 99.6f << "Buffering 99%"
                                        << "#FB7185";
        QTest::newRow("buffering 0") << 4 << 0.0f << "Buffering 0%"
                                     << "#FB7185";
        // A percentage is added from 0 up to but not including 100. At 100, and for the negative
        // value in the next row, the plain word is left.
        QTest::newRow("buffering full") << 4 << 100.0f << "Buffering"
                                        << "#FB7185";
        QTest::newRow("buffering below 0") << 4 << -1.0f << "Buffering"
                                           << "#FB7185";
        QTest::newRow("stopped") << 5 << 100.0f << "Stopped"
                                 << "#D1D5DB";
        QTest::newRow("ended") << 6 << 100.0f << "Ended"
                               << "#D1D5DB";
        QTest::newRow("error") << 7 << 100.0f << "Error"
                               << "#F87171";
        // A state the card does not know falls back to the text and colour of Idle. The 30 percent
        // passed with it must not show, as it belongs to buffering only.
        QTest::newRow("unknown") << 12 << 30.0f << "Idle"
                                 << "#D1D5DB";
    }
    void theStateLabel()
    {
        QFETCH(int, state);
        QFETCH(float, percent);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        StreamInfoOverlay card;
        // The percentage is set before the state, so the label has to use a value it was given
        // while it was not yet buffering.
        card.setBufferingPercent(percent);
        card.setPlaybackState(state);
        QCOMPARE(testsupport::named<QLabel>(&card, "StreamInfoState")->text(), text);
        QVERIFY(testsupport::named<QLabel>(&card, "StreamInfoState")
                    ->styleSheet()
                    .contains(QStringLiteral("color: %1;").arg(colour)));
        // The minimum width follows the current text, measured in the label's own font plus 4
        // pixels, so the word is not cut when the state changes.
        QCOMPARE(testsupport::named<QLabel>(&card, "StreamInfoState")->minimumWidth(),
                 QFontMetrics(testsupport::named<QLabel>(&card, "StreamInfoState")->font()).horizontalAdvance(text)
                     + 4);
    }

    // Compares the two ways of clearing. clearDetails keeps the stream's type, title and address
    // and drops what was measured; reset drops the stream as well. Neither touches the state
    // label.
    void resetAndClearDetails()
    {
        StreamInfoOverlay card;
        card.setStream(1, QStringLiteral("Heat"), QStringLiteral("http://example.com/movie/demo/demo-pass/1.mkv"));
        card.setTrackDetails({video(1920, 1080, 1, 1, 24, 1), audio(6, 48000)});
        card.setStats(stats());
        card.setBufferingPercent(40);
        card.setPlaybackState(2);

        card.clearDetails();
        QCOMPARE(value(card, StreamInfoOverlay::StreamType), QStringLiteral("Movie"));
        QCOMPARE(value(card, StreamInfoOverlay::Title), QStringLiteral("Heat"));
        QCOMPARE(testsupport::named<QLineEdit>(&card, "StreamInfoUrl")->text(),
                 QStringLiteral("http://example.com/movie/***/***/1.mkv"));
        QCOMPARE(values(card, StreamInfoOverlay::Resolution, StreamInfoOverlay::DataRead), dashes(16));
        // The 40 percent set above goes back to the initial 100, so an old buffering value does
        // not carry over.
        QCOMPARE(card.bufferingPercent(), 100.0f);
        QCOMPARE(card.streamKind(), 1);

        // clearDetails has just emptied the rows, so some are filled again to give reset something
        // to remove.
        card.setTrackDetails({video(1920, 1080, 1, 1, 24, 1)});
        card.reset();
        QCOMPARE(card.streamKind(), 4);
        QCOMPARE(values(card, 0, 17), dashes(18));
        QCOMPARE(testsupport::named<QLineEdit>(&card, "StreamInfoUrl")->text(), QStringLiteral("-"));
        // The state label is the player's to change.
        QCOMPARE(testsupport::named<QLabel>(&card, "StreamInfoState")->text(), QStringLiteral("Playing"));
    }

    void aLanguageSwitchRestoresTheValues()
    {
        StreamInfoOverlay card;
        card.setStream(2, QStringLiteral("Episode 4"), QStringLiteral("http://example.com/series/4.mp4"));
        card.setTrackDetails({video(1280, 720, 1, 1, 25, 1), audio(2, 44100)});
        card.setStats(stats());
        card.setStats(StatsSnapshot()); // the last valid one is what was shown before
        card.setStats(stats());
        card.setPlaybackState(3);
        // For texts of this context the translator returns the source in brackets, so a bracket in
        // a row shows that the text was translated again. Titles and sizes are data and must stay
        // without them.
        cardtest::MarkingTranslator translator("player::StreamInfoOverlay");
        QCoreApplication::installTranslator(&translator);
        // The card rebuilds its texts on this signal, so it has to be emitted while the translator
        // is installed. The checks below read the labels after the translator is gone.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(card.captionLabel(StreamInfoOverlay::FrameRate)->text(), QStringLiteral("[Frame rate]"));
        QCOMPARE(value(card, StreamInfoOverlay::StreamType), QStringLiteral("[Series]"));
        QCOMPARE(value(card, StreamInfoOverlay::Title), QStringLiteral("Episode 4"));
        QCOMPARE(value(card, StreamInfoOverlay::Channels), QStringLiteral("[Stereo]"));
        QCOMPARE(value(card, StreamInfoOverlay::Resolution), QStringLiteral("1280x720"));
        // The pattern is translated first and the numbers are filled in afterwards, which puts the
        // brackets around the whole text: 3 corr and 1 disc inside one pair.
        QCOMPARE(value(card, StreamInfoOverlay::StreamHealth),
                 QStringLiteral("[%1 corr \u00b7 %2 disc]").arg(3).arg(1));
        QCOMPARE(testsupport::named<QLabel>(&card, "StreamInfoState")->text(), QStringLiteral("[Paused]"));

        card.reset();
        // After a reset, a language change must not bring back the values remembered from the
        // stream before.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCOMPARE(value(card, StreamInfoOverlay::StreamType), QStringLiteral("-"));
        QCOMPARE(value(card, StreamInfoOverlay::Title), QStringLiteral("-"));
    }

    void longValuesNeverWidenTheCard()
    {
        Stage stage;
        // The width is taken before the long texts go in, so it is the reference for the empty
        // card.
        const int width = stage.card->width();
        stage.card->setStream(0, QString(300, QLatin1Char('W')), QString(500, QLatin1Char('u')));
        stage.card->setTrackDetails({video(1920, 1080, 1, 1, 25, 1, QString(200, QLatin1Char('c')))});
        // Fits the card again with the long texts in place; the width could otherwise stay right
        // just because nothing was laid out anew.
        stage.place(24);
        QCOMPARE(stage.card->width(), width);
        QLabel *title = stage.card->valueLabel(StreamInfoOverlay::Title);
        // A minimum of 0 lets the layout squeeze the label, and the fixed hint of 72 keeps the 300
        // characters from asking for more room.
        QCOMPARE(title->minimumSizeHint().width(), 0);
        QCOMPARE(title->sizeHint().width(), 72);
        // The label's right edge, in card coordinates, must lie within the card.
        QVERIFY(title->mapTo(stage.card, QPoint(title->width(), 0)).x() <= stage.card->width());
    }

    void fitToSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("width");
        // The width is 94 % of the area, held between 520 and 600. 94 % of 1280 is far above 600,
        // so the upper limit applies.
        QTest::newRow("wide") << 1.0 << QSize(1280, 720) << 600;
        QTest::newRow("94 % between") << 1.0 << QSize(600, 700) << 564;
        // 94 % of 540 is 507.6, which is below 520, so the lower limit applies.
        QTest::newRow("at least 520") << 1.0 << QSize(540, 700) << 520;
        // The area itself is the last word: at 400 the lower limit cannot be met and the card
        // takes the full width.
        QTest::newRow("narrower than 520") << 1.0 << QSize(400, 700) << 400;
        // The limits grow with the scale: 600 * 1.1 = 660.
        QTest::newRow("fullscreen") << 1.1 << QSize(1920, 1080) << 660;
    }
    void fitToSize()
    {
        QFETCH(double, scale);
        QFETCH(QSize, area);
        QFETCH(int, width);
        StreamInfoOverlay card;
        card.setUiScale(scale);
        card.fitToSize(area);
        // Read after fitting, since the height the rows ask for is compared with the size the card
        // was just given.
        const int wanted = card.sizeHint().height();
        // A card that takes the whole area has exactly its size, so the width column applies to
        // the other case alone.
        if (card.coversWholeArea()) {
            QCOMPARE(card.size(), area);
        } else {
            QCOMPARE(card.width(), width);
            // The height is the area's less 24, at most 320 and at least 294, both scaled. For
            // 1280 x 720 there are 696 pixels of room, so 320 is used. At scale 1.1 the limits
            // round to 323 and 352, and an area 1080 high gives 352.
            const int room = area.height() - 24;
            const int s294 = int(std::lround(294 * scale));
            const int s320 = int(std::lround(320 * scale));
            QCOMPARE(card.height(), room < s294 ? s294 : std::min(s320, room));
            QVERIFY(card.height() >= wanted);
        }
    }

    // The rows want about as much as the largest card offers; in a short area
    // the card takes it all and scrolls.
    void aShortAreaIsCoveredWhole()
    {
        Stage stage(QSize(700, 300), 0);
        QVERIFY(stage.card->coversWholeArea());
        QCOMPARE(stage.card->size(), QSize(700, 300));
        QCOMPARE(stage.card->pos(), QPoint(0, 0));
        const QImage image = playeruitest::paint(*stage.card);
        // A card that covers the area is filled right into its corner. In the roomy case below,
        // the same corner pixel is fully transparent and the fill is found at the centre, 300 by
        // 160 of 600 by 320.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 224);
        // Lower still, the rows scroll.
        Stage lower(QSize(700, 220), 0);
        QVERIFY(lower.card->coversWholeArea());
        // A maximum above 0 means the rows are taller than the viewport, so there is something to
        // scroll.
        QVERIFY(testsupport::named<QScrollArea>(lower.card, "StreamInfoScroll")->verticalScrollBar()->maximum() > 0);

        Stage roomy(QSize(1280, 1000));
        QVERIFY(!roomy.card->coversWholeArea());
        QCOMPARE(roomy.card->size(), QSize(600, 320));
        const QImage card = playeruitest::paint(*roomy.card);
        QCOMPARE(card.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(card.pixelColor(300, 160).alpha(), 224);
    }

    // A card never runs past the area it is given: cut off, it would lose its
    // close button and its footer.
    void neverTallerThanTheArea()
    {
        StreamInfoOverlay card;
        // 200 is below the 294 the card would otherwise keep as its least height, so it has to
        // switch to covering the area instead of overflowing it.
        card.fitToSize(QSize(900, 200));
        QVERIFY(card.height() <= 200);
        QVERIFY(card.coversWholeArea());
    }

    void theColumnsShareTheWidth()
    {
        Stage stage(QSize(1280, 1000));
        QScrollArea *scroll = testsupport::named<QScrollArea>(stage.card, "StreamInfoScroll");
        const int w = scroll->viewport()->width();
        // The content is as wide as the viewport, so there is nothing to scroll sideways.
        QCOMPARE(scroll->widget()->width(), w);
        // Title stands for the left column and Buffer for the right one; the parent of a caption
        // is its column.
        QLabel *left = stage.card->captionLabel(StreamInfoOverlay::Title);
        QLabel *right = stage.card->captionLabel(StreamInfoOverlay::Buffer);
        // 25 pixels of the viewport belong to neither column, and the rest is halved with integer
        // division: a viewport of 551 would give 263 to each.
        QCOMPARE(left->parentWidget()->width(), (w - 25) / 2);
        QCOMPARE(right->parentWidget()->width(), (w - 25) / 2);
    }

    void openTakesTheFocus()
    {
        Stage stage;
        QVERIFY(stage.card->isVisible());
        // Asks the backdrop for its focus widget and not the application, so the result does not
        // depend on the window being active.
        QCOMPARE(stage.backdrop.focusWidget(), stage.card);
        // Sent straight to the card, which has the focus after open, and it must close on it.
        QTest::keyClick(stage.card, Qt::Key_Escape);
        QVERIFY(stage.card->isHidden());
    }

    void theFullscreenScale()
    {
        Stage stage;
        stage.card->setUiScale(1.1);
        // Pixel sizes are whole numbers, so 13.2 becomes 13. The state label uses a smaller font
        // and arrives at 12 under the same scale.
        QCOMPARE(stage.card->valueLabel(StreamInfoOverlay::Title)->font().pixelSize(), 13); // 12 × 1.1
        QCOMPARE(stage.card->captionLabel(StreamInfoOverlay::Title)->font().pixelSize(), 13);
        QCOMPARE(testsupport::named<QLabel>(stage.card, "StreamInfoState")->font().pixelSize(), 12);
        QCOMPARE(testsupport::named<QLineEdit>(stage.card, "StreamInfoUrl")->font().pixelSize(), 13);
    }

    // Renders the card in two layouts with realistic content: centred with room around it while
    // buffering at 42 percent, and covering a short area with no margin while playing.
    void grabs()
    {
        Stage stage(QSize(1100, 620));
        // The address goes in with its user name and password, as a player would pass it;
        // setStream is what replaces them before the URL field shows it.
        stage.card->setStream(0, QStringLiteral("Sky Sports Main Event HD"),
                              QStringLiteral("http://provider.example:8080/live/alice/secret/12345.ts"));
        stage.card->setTrackDetails({video(1920, 1080, 1, 1, 30000, 1001), audio(6, 48000)});
        stage.card->setStats(stats());
        stage.card->setBufferingPercent(42);
        stage.card->setPlaybackState(4);
        QVERIFY(cardgrabs::readableCard(&stage.backdrop, stage.card, QStringLiteral("streaminfo")));

        Stage shortArea(QSize(720, 300), 0);
        shortArea.card->setStream(1, QStringLiteral("A movie with a rather long title that will not fit"),
                                  QStringLiteral("http://provider.example/movie/alice/secret/77.mkv"));
        // The 16:15 sample aspect makes this picture read 4:3, and both codec names are long
        // enough to try the narrow value column.
        shortArea.card->setTrackDetails({video(720, 576, 16, 15, 25, 1, QStringLiteral("MPEG-2 Video (mpgv)")),
                                         audio(2, 44100, QStringLiteral("A52 Audio (aka AC3) (a52 )"))});
        shortArea.card->setStats(stats());
        shortArea.card->setPlaybackState(2);
        QVERIFY(cardgrabs::readableCard(&shortArea.backdrop, shortArea.card, QStringLiteral("streaminfo-short")));
    }
};

QTEST_MAIN(TestStreamInfoOverlay)
#include "tst_streaminfooverlay.moc"
