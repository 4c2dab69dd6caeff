// A provider's list that shrinks to a single entry for a while (the short
// answer some providers give when asked too often) and then comes back, larger
// than it was: what the person kept of its channels and groups comes back with
// them. Favourites, hidden and locked groups of an M3U playlist; favourites,
// hidden and locked categories and the watch progress of movies and episodes of
// an Xtream Codes account. The lists are imported by the catalogue's writer
// thread into a file, and the browser is opened on the shrunk catalogue as the
// playlist page opens it, filling its tabs.

#include <memory>

#include <QListWidget>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include "pages/browser/categorybrowserview.h"
#include "playlist/playlist.h"
#include "settings/prefs.h"
#include "storage/cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/syncfixture.h"
#include "storage/syncworker.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/layerhost.h"
#include "xui/segmentedcontrol.h"

using storage::PlaylistDb;
using xui::CategoryBrowserView;

namespace {

constexpr int kShrinkLockRole = Qt::UserRole + 3;
constexpr int kShrinkGroups = 40;
// A tenth of the counts the loss was seen with (80,000 channels, one, then
// 100,000): the loss came from the one-entry catalogue, whatever the size of
// the list around it, and each list is still written in many batches.
constexpr int kStored = 8000;
constexpr int kReturned = 10000;

// `count` channels, channel i in "Group <i mod kShrinkGroups>".
QByteArray m3uList(int count)
{
    QByteArray text = "#EXTM3U\n";
    text.reserve(count * 90);
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "#EXTINF:-1 group-title=\"Group " + QByteArray::number(i % kShrinkGroups) + "\",Channel " + n
                + "\nhttp://streams.example/ch/" + n + ".ts\n";
    }
    return text;
}

const QByteArray kLimitReached =
    "#EXTM3U\n#EXTINF:-1 group-title=\"Notice\",Limit reached\nhttp://streams.example/limit.ts\n";

QString channelUrl(int i)
{
    return QStringLiteral("http://streams.example/ch/%1.ts").arg(i);
}

bool importList(storage::SyncWorker &worker, const QByteArray &text)
{
    auto [parsed, entries] = playlist::EntryBatches::read(text);
    return parsed.ok && syncfixture::await(worker.importM3uBatches(std::move(entries))).success;
}

// The provider's live categories 1 to kShrinkGroups ("Live <id>"), `count` streams,
// stream i in category i mod kShrinkGroups + 1; movie categories 101 to 104 with one
// movie each (stream ids 1 to 4). `count` 0: the short answer, one category
// and one item of each kind under provider ids that the whole list lacks.
bool writeXtream(storage::SyncWorker &worker, int count)
{
    const auto categories = [count](const QString &type, int first, int n, const QString &name) {
        QList<storage::CategoryRow> rows;
        for (int id = first; id < first + (count > 0 ? n : 1); ++id) {
            storage::CategoryRow row;
            row.xtreamId = count > 0 ? id : 999;
            row.type = type;
            row.name = count > 0 ? name.arg(id) : QStringLiteral("Notice");
            row.sortIndex = id - first;
            rows << row;
        }
        return rows;
    };
    QList<storage::LiveStreamRow> live;
    QList<storage::VodStreamRow> movies;
    if (count > 0) {
        live.reserve(count);
        for (int i = 1; i <= count; ++i)
            live << fixture::live(i, i, QStringLiteral("Channel %1").arg(i), {i % kShrinkGroups + 1});
        for (int i = 1; i <= 4; ++i)
            movies << fixture::movie(i, i, QStringLiteral("Movie %1").arg(i), {100 + i});
    } else {
        live << fixture::live(999999, 1, QStringLiteral("Limit reached"), {999});
        movies << fixture::movie(999999, 1, QStringLiteral("Limit reached"), {999});
    }
    using syncfixture::await;
    const QString liveType = QStringLiteral("live");
    const QString vodType = QStringLiteral("vod");
    return await(worker.replaceCategoriesForType(liveType,
                                                 categories(liveType, 1, kShrinkGroups, QStringLiteral("Live %1"))))
               .success
           && await(worker.insertLiveStreams(std::move(live))).success
           && await(worker.replaceCategoriesForType(vodType, categories(vodType, 101, 4, QStringLiteral("Movies %1"))))
                  .success
           && await(worker.insertVodStreams(std::move(movies))).success;
}

// The browser as the playlist page shows it, its first tab filled.
struct Browser {
    QWidget window;
    CategoryBrowserView *view = nullptr;

    Browser(PlaylistDb &db, int playlistId, const QString &publicId, bool isXtream)
    {
        new xui::LayerHost(&window);
        auto *layout = new QVBoxLayout(&window);
        view = new CategoryBrowserView(&db, &window);
        layout->addWidget(view);
        window.resize(1000, 700);
        window.show();
        view->setXtreamKind(isXtream);
        view->setPlaylistInfo(publicId, isXtream, xtreamcodes::GeneralInformation(), QString());
        view->restoreLastTab(playlistId);
        testsupport::drainEvents();
    }
    ~Browser()
    {
        view->releaseLivePreview();
        view->flushPositions();
        view->clearContent();
    }

    void chooseTab(const char *railValue)
    {
        emit testsupport::named<xui::SegmentedControl>(view, "browserTabRail")
            ->valueChanged(QString::fromLatin1(railValue));
        testsupport::drainEvents();
    }
    QListWidgetItem *item(const QString &text) const
    {
        const auto found =
            testsupport::named<QListWidget>(view, "browserCategoryList")->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    bool lists(const QString &text) const { return item(text) != nullptr; }
    bool locked(const QString &text) const
    {
        const QListWidgetItem *row = item(text);
        return row && row->data(kShrinkLockRole).toInt() != 0;
    }
};

int m3uChannelId(const PlaylistDb &db, int channel)
{
    return fixture::scalar(fixture::connectionOf(db), QStringLiteral("SELECT id FROM m3u_channels WHERE url = ?"),
                           {channelUrl(channel)})
        .toInt();
}

} // namespace

class TestCatalogueShrink : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        prefs::setParentalPassword(QStringLiteral("1234"));
    }

    void m3uListShrinksAndComesBack()
    {
        const QString publicId = QStringLiteral("shrink_m3u");
        PlaylistDb db;
        QVERIFY(db.open(1, publicId));
        QVERIFY(db.setMeta(QStringLiteral("kind"), QStringLiteral("m3u")));
        storage::SyncWorker worker(syncfixture::fastTiming());
        worker.attach(db.databasePath());
        QVERIFY(importList(worker, m3uList(kStored)));

        // Channels kept as favourites: one of a group that is hidden later, one
        // of a locked group, one of a group shown.
        const QList<int> favourites{4003, 45, 7999};
        for (const int channel : favourites) {
            storage::ContentRow row;
            row.type = QStringLiteral("live");
            row.xtreamId = m3uChannelId(db, channel);
            row.name = QStringLiteral("Channel %1").arg(channel);
            row.url = channelUrl(channel);
            QVERIFY(db.addFavorite(row));
        }
        prefs::setCategoryHidden(publicId, false, QStringLiteral("live|nGroup 3"), true);
        prefs::setCategoryLocked(publicId, false, QStringLiteral("live|nGroup 5"), true);

        // The short answer is taken, and the browser shows its one group.
        QVERIFY(importList(worker, kLimitReached));
        QCOMPARE(db.contentCounts().m3uChannels, 1);
        {
            Browser shrunk(db, 1, publicId, false);
            QVERIFY(shrunk.lists(QStringLiteral("Notice")));
            QVERIFY(!shrunk.lists(QStringLiteral("Group 7")));
            QCOMPARE(db.favoritesFor(QStringLiteral("live")).size(), favourites.size());
        }

        // The list comes back, with more channels than before.
        QVERIFY(importList(worker, m3uList(kReturned)));
        Browser back(db, 1, publicId, false);
        QVERIFY(back.lists(QStringLiteral("Group 7")));
        QVERIFY(!back.locked(QStringLiteral("Group 7")));
        QVERIFY2(!back.lists(QStringLiteral("Group 3")), "a hidden group came back shown");
        QVERIFY2(back.locked(QStringLiteral("Group 5")), "a locked group came back unlocked");
        // Neither group's channels are among all channels.
        QCOMPARE(db.contentCountFor(-1, QStringLiteral("live")), kReturned - 2 * (kReturned / kShrinkGroups));
        testsupport::saveGrabs(&back.window, QStringLiteral("returned-groups"));

        QSet<int> returned;
        for (const int channel : favourites)
            returned.insert(m3uChannelId(db, channel));
        QVERIFY(!returned.contains(0));
        QCOMPARE(db.favoriteKeys(QStringLiteral("live")), returned);
    }

    void xtreamListShrinksAndComesBack()
    {
        const QString publicId = QStringLiteral("shrink_xtream");
        PlaylistDb db;
        QVERIFY(db.open(2, publicId));
        QVERIFY(db.setMeta(QStringLiteral("kind"), QStringLiteral("xtream")));
        storage::SyncWorker worker(syncfixture::fastTiming());
        worker.attach(db.databasePath());
        QVERIFY(writeXtream(worker, kStored));

        storage::ContentRow channel;
        channel.type = QStringLiteral("live");
        channel.xtreamId = 45;
        channel.name = QStringLiteral("Channel 45");
        QVERIFY(db.addFavorite(channel));
        storage::ContentRow movie;
        movie.type = QStringLiteral("movie");
        movie.xtreamId = 3;
        movie.name = QStringLiteral("Movie 3");
        QVERIFY(db.addFavorite(movie));
        QVERIFY(db.saveWatchProgress(QStringLiteral("movie"), 3, 0, 600, 5400));
        QVERIFY(db.saveWatchProgress(QStringLiteral("episode"), 501, 77, 120, 2400));
        prefs::setCategoryHidden(publicId, true, QStringLiteral("live|x3"), true);
        prefs::setCategoryHidden(publicId, true, QStringLiteral("vod|x102"), true);
        prefs::setCategoryLocked(publicId, true, QStringLiteral("live|x5"), true);

        // The short answer is taken; both tabs are filled on it.
        QVERIFY(writeXtream(worker, 0));
        QCOMPARE(db.contentCounts().liveStreams, 1);
        {
            Browser shrunk(db, 2, publicId, true);
            QVERIFY(shrunk.lists(QStringLiteral("Notice")));
            shrunk.chooseTab("vod");
            QVERIFY(shrunk.lists(QStringLiteral("Notice")));
        }

        QVERIFY(writeXtream(worker, kReturned));
        Browser back(db, 2, publicId, true);
        back.chooseTab("live");
        QVERIFY(back.lists(QStringLiteral("Live 7")));
        QVERIFY2(!back.lists(QStringLiteral("Live 3")), "a hidden category came back shown");
        QVERIFY2(back.locked(QStringLiteral("Live 5")), "a locked category came back unlocked");
        back.chooseTab("vod");
        QVERIFY(back.lists(QStringLiteral("Movies 101")));
        QVERIFY2(!back.lists(QStringLiteral("Movies 102")), "a hidden category came back shown");

        QCOMPARE(db.favoriteKeys(QStringLiteral("live")), QSet<int>{45});
        QCOMPARE(db.favoriteKeys(QStringLiteral("movie")), QSet<int>{3});
        const auto progress = db.watchProgress(QStringLiteral("movie"), 3);
        QVERIFY(progress);
        QCOMPARE(progress->positionSecs, 600);
        QCOMPARE(db.watchProgressForSeries(77).value(501).positionSecs, 120);
    }
};

QTEST_MAIN(TestCatalogueShrink)
#include "tst_catalogueshrink.moc"
