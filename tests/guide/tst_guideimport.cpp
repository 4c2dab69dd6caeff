// A guide whose times carry no zone, from a local host through the guide worker
// into a playlist's database and onto the live pane: every programme is stored
// at its time in UTC, those over midnight included, and the now and next strip
// of each channel shows the programme on air and the one after it.

#include <atomic>
#include <memory>

#include <QFile>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include "guide/epgworker.h"
#include "guidefixture.h"
#include "pages/live/epgnownextstrip.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livefixture.h"
#include "playerui/playertest.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "util/handoff.h"
#include "xui/gutterlistwidget.h"

using guide::EpgWorker;
using livetest::Catalogue;
using livetest::Channel;

namespace {

const int kWaitMs = testsupport::workWaitMs();

// What the fixture holds, day 0 being its first day (16 April 2023).
struct Programme {
    const char *channel;
    int startDay;
    int startMinute;
    int stopDay;
    int stopMinute;
    const char *title;
};

constexpr int hm(int hours, int minutes)
{
    return hours * 60 + minutes;
}

constexpr Programme kProgrammes[] = {
    {"north.fixture.tv", 0, hm(20, 0), 1, hm(1, 30), "Saturday Night Film"},
    {"north.fixture.tv", 1, hm(1, 30), 1, hm(6, 0), "Overnight News"},
    {"north.fixture.tv", 1, hm(6, 0), 1, hm(9, 30), "Breakfast"},
    {"north.fixture.tv", 1, hm(9, 30), 1, hm(13, 0), "Morning Live"},
    {"north.fixture.tv", 1, hm(13, 0), 1, hm(16, 30), "Afternoon Matinee"},
    {"north.fixture.tv", 1, hm(16, 30), 1, hm(20, 0), "Evening News"},
    {"north.fixture.tv", 1, hm(20, 0), 2, hm(1, 30), "Sunday Night Film"},
    {"north.fixture.tv", 2, hm(1, 30), 2, hm(6, 0), "Overnight News"},
    {"south.fixture.tv", 0, hm(22, 50), 1, hm(4, 10), "Late Quiz"},
    {"south.fixture.tv", 1, hm(4, 10), 1, hm(11, 50), "Cartoons"},
    {"south.fixture.tv", 1, hm(11, 50), 1, hm(19, 10), "Cricket"},
    {"south.fixture.tv", 1, hm(19, 10), 2, hm(2, 30), "Music Night"},
    {"south.fixture.tv", 2, hm(2, 30), 2, hm(8, 0), "Close"},
    {"east.fixture.tv", 0, hm(23, 0), 1, hm(12, 0), "Rolling News"},
    {"east.fixture.tv", 1, hm(12, 0), 2, hm(0, 0), "Nature Marathon"},
    {"east.fixture.tv", 2, hm(0, 0), 2, hm(12, 0), "Rolling News"},
};

const QList<QByteArray> kFixtureDays = {"20230416", "20230417", "20230418"};

// The fixture moved to the days around today in UTC, so that its middle day
// is today: whatever the time, each channel has a programme on air.
struct MovedGuide {
    QByteArray xml;
    qint64 firstDayUtc = 0;

    qint64 at(int day, int minute) const { return firstDayUtc + day * 86400 + minute * 60; }
};

MovedGuide movedGuide()
{
    QFile file(QFINDTESTDATA("data/zoneless.xml"));
    MovedGuide guide;
    if (!file.open(QIODevice::ReadOnly))
        return guide;
    guide.xml = file.readAll();
    const QDate firstDay = QDateTime::currentDateTimeUtc().date().addDays(-1);
    guide.firstDayUtc = QDateTime(firstDay, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    for (int day = 0; day < kFixtureDays.size(); ++day)
        guide.xml.replace(kFixtureDays.at(day), firstDay.addDays(day).toString(u"yyyyMMdd").toLatin1());
    return guide;
}

QString describe(const QString &channel, qint64 start, qint64 stop, const QString &title)
{
    return QStringLiteral("%1|%2|%3|%4").arg(channel).arg(start).arg(stop).arg(title);
}

// The titles on air on a channel at a time and the one after it.
QPair<QString, QString> nowAndNextAt(const MovedGuide &guide, const QString &channel, qint64 time)
{
    QString now;
    QString next;
    for (const Programme &p : kProgrammes) {
        if (channel != QLatin1String(p.channel))
            continue;
        const qint64 start = guide.at(p.startDay, p.startMinute);
        const qint64 stop = guide.at(p.stopDay, p.stopMinute);
        if (start <= time && time < stop)
            now = QString::fromUtf8(p.title);
        else if (start > time && next.isEmpty())
            next = QString::fromUtf8(p.title);
    }
    return {now, next};
}

} // namespace

class TstGuideImport : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase();
    void zonelessGuideReachesTheLivePane();
};

void TstGuideImport::initTestCase()
{
    theme::applyTheme(QStringLiteral("light"));
    playertest::installFakeEngine();
}

void TstGuideImport::zonelessGuideReachesTheLivePane()
{
    const MovedGuide guide = movedGuide();
    QVERIFY(!guide.xml.isEmpty());
    QVERIFY(!guide.xml.contains(" +") && !guide.xml.contains("2023041"));

    Catalogue catalogue;
    QVERIFY(catalogue.isOpen());
    const int category = catalogue.addCategory(7, QStringLiteral("Fixture"));
    QList<Channel> channels;
    const QStringList ids = {QStringLiteral("north.fixture.tv"), QStringLiteral("south.fixture.tv"),
                             QStringLiteral("east.fixture.tv")};
    for (int i = 0; i < ids.size(); ++i) {
        Channel channel;
        channel.streamId = 301 + i;
        channel.name = QStringLiteral("Fixture %1").arg(i + 1);
        channel.epgId = ids.at(i);
        channels.append(channel);
    }
    QVERIFY(catalogue.addChannels(channels, 7));

    testsupport::LocalHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", QStringLiteral("/guide.xml"), testsupport::HttpResponse::text(guide.xml, "application/xml"));

    // The worker on its own thread, as the guide manager runs it.
    auto flag = std::make_shared<std::atomic<bool>>(false);
    QThread thread;
    thread.setObjectName(QStringLiteral("EpgWorker"));
    auto *worker = new EpgWorker;
    worker->setDatabasePath(catalogue.db()->databasePath());
    worker->setPublicId(QStringLiteral("live"));
    worker->setCancelFlag(flag);
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    guidefixture::Recorder recorder(worker);
    thread.start();
    const QString url = server.url(QStringLiteral("/guide.xml")).toString();
    util::post(worker, [worker, url] { worker->checkAndFetch(url, QStringLiteral("external|zoneless"), 3600); });
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.endings().isEmpty(), kWaitMs);
    QCOMPARE(recorder.endings(), QStringList{QStringLiteral("completed:true")});
    util::postAndWait(worker, [w = worker] { w->shutdown(); });
    thread.quit();
    thread.wait();

    // Every programme at its clock time in UTC.
    QStringList expected;
    for (const Programme &p : kProgrammes) {
        expected << describe(QString::fromUtf8(p.channel), guide.at(p.startDay, p.startMinute),
                             guide.at(p.stopDay, p.stopMinute), QString::fromUtf8(p.title));
    }
    QStringList stored;
    QSqlQuery query(guidefixture::connectionOf(*catalogue.db()));
    QVERIFY(
        query.exec(QStringLiteral("SELECT channel_id, start_utc, stop_utc, title FROM epg_programmes ORDER BY id")));
    while (query.next()) {
        stored << describe(query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                           query.value(3).toString());
    }
    QCOMPARE(stored, expected);
    QCOMPARE(catalogue.db()->meta(QStringLiteral("epg_status")), QStringLiteral("complete"));

    // Each channel's strip: the programme on air and the next one. The clock
    // is read on both sides of the activation, so that a programme ending in
    // between is no failure.
    livetest::PaneWindow window(catalogue.db(), QSize(1300, 900));
    QVERIFY(window.exposed);
    window.pane->showCategory(livetest::liveCategory(category));
    QListWidget *list = testsupport::named<xui::pane_chrome::GutterListWidget>(window.pane, "LiveChannelList");
    QCOMPARE(list->count(), 3);
    xui::EpgNowNextStrip *strip = testsupport::named<xui::EpgNowNextStrip>(window.pane, "EpgNowNextStrip");
    for (int row = 0; row < list->count(); ++row) {
        const QString channel = list->item(row)->data(xui::LiveChannelDelegate::EpgChannelRole).toString();
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        emit list->itemActivated(list->item(row));
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QVERIFY(strip->isVisible());
        const QPair<QString, QString> shown{strip->nowSlot().title, strip->nextSlot().title};
        QVERIFY2(shown == nowAndNextAt(guide, channel, before) || shown == nowAndNextAt(guide, channel, after),
                 qPrintable(channel + u": " + shown.first + u" / " + shown.second));
        QVERIFY(!shown.first.isEmpty() && !shown.second.isEmpty());
        QVERIFY(strip->nowSlot().startUtc <= after && after <= strip->nowSlot().stopUtc);
    }
    testsupport::drainEvents();
}

QTEST_MAIN(TstGuideImport)
#include "tst_guideimport.moc"
