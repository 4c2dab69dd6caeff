// The programme guide drawer on a real catalogue: its days under fixed time
// zones crossed with the playlist's display offset and hour shift, programmes
// that cross midnight or last a whole day (with the day they start or end
// named, in every language) or have no length, a stale row without a stop, the
// empty states, catch-up
// marks and clicks, re-targeting an open drawer, and the cross-fade that lets
// only the newest day reach the screen.

#include <ctime>
#include <memory>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QListView>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "livefixture.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/epgprogrammedelegate.h"
#include "pages/live/epgprogrammemodel.h"
#include "settings/epgtime.h"
#include "settings/playlistsettings.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"

using livetest::Catalogue;
using livetest::Channel;
using Empty = xui::EpgGuideDrawer::GuideEmpty;
using xui::EpgGuideDrawer;
using xui::EpgProgrammeModel;

namespace {

// Marks a playlist that sets no display offset, so guide days follow the zone in TZ. It is not the
// same as 0, which is a real offset and puts guide midnight at midnight UTC whatever the zone.
constexpr int kUnset = settings::kEpgOffsetUnset;

// The drawer over a window's content, as the browser hosts it.
struct Rig {
    // The drawer keeps working on the database pointer it is given, so the tests declare the
    // catalogue before the rig; locals are destroyed in reverse order and the drawer goes first. A
    // null pointer is allowed and stands for a drawer without a database.
    explicit Rig(storage::PlaylistDb *db)
    {
        window.resize(1200, 800);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        content = new QWidget(&window);
        layout->addWidget(content);
        drawer = new EpgGuideDrawer(content);
        drawer->setDatabase(db);
        window.show();
        // Only recorded here, so that the test function itself can verify it and stop.
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    // Opens on a channel and waits for the pause after the slide-in.
    bool open(const storage::ContentRow &channel)
    {
        // The wait ends when the outer stack turns from the loading page to the content page, and
        // the result is false if that takes longer than kWaitMs. It says nothing about the list:
        // with real animations the rows may come later, and a test then waits for the titles as
        // well.
        drawer->openForChannel(channel);
        return QTest::qWaitFor(
            [this] {
                return testsupport::named<QStackedWidget>(drawer, "GuideOuterStack")->currentWidget()
                       == testsupport::named<QWidget>(drawer, "GuideContentPage");
            },
            livetest::kWaitMs);
    }
    QStringList dayLabels() const
    {
        QStringList labels;
        for (const auto &segment : testsupport::named<xui::SegmentedControl>(drawer, "GuideDaySelector")->segments())
            labels << segment.label;
        return labels;
    }
    // The segment values are ISO dates and do not change with the language, so they identify a day
    // where the labels from dayLabels() are translated text.
    QStringList dayValues() const
    {
        QStringList values;
        for (const auto &segment : testsupport::named<xui::SegmentedControl>(drawer, "GuideDaySelector")->segments())
            values << segment.value.toString();
        return values;
    }
    // Titles in model order, read straight from the model. They tell which day is loaded, not
    // whether the list is visible yet; waitForFade() covers that.
    QStringList titles() const
    {
        QStringList out;
        EpgProgrammeModel *model = drawer->model();
        for (int i = 0; i < model->rowCount(); ++i)
            out << model->index(i).data(EpgProgrammeModel::TitleRole).toString();
        return out;
    }
    // Picks a day segment as a click does (the carousel's drag gesture holds
    // synthetic presses back, so the pick is made the control's own way); the
    // day renders on the next turn.
    bool clickDay(int index)
    {
        // Returns true once the selector stands on the wanted segment. The list may still hold the
        // previous day at that point, so callers wait for a title that only the new day has. An
        // index past the last segment gives false instead of reading outside the list.
        xui::SegmentedControl *days = testsupport::named<xui::SegmentedControl>(drawer, "GuideDaySelector");
        if (index >= days->segments().size())
            return false;
        const QVariant value = days->segments().at(index).value;
        days->setValue(value);
        // The control already holds the new value when the signal goes out, so a slot that reads
        // the control back sees the same day as the signal's argument.
        emit days->valueChanged(value);
        return days->currentIndex() == index;
    }
    // Both conditions are needed: an animation that has stopped may have ended a fade-out, with
    // the list still invisible, and only the opacity tells that apart from a finished fade-in.
    // Before a fade has begun both hold already, so wait for the new titles first and call this
    // afterwards.
    bool waitForFade() const
    {
        return QTest::qWaitFor(
            [this] {
                return testsupport::named<QPropertyAnimation>(drawer, "guideListFade")->state()
                           == QAbstractAnimation::Stopped
                       && testsupport::named<QGraphicsOpacityEffect>(drawer, "guideListOpacity")->opacity() > 0.99;
            },
            livetest::kWaitMs);
    }

    // Held by value, so leaving the test destroys the window and, through Qt's parent ownership,
    // the content and the drawer. The raw pointers below own nothing.
    QWidget window;
    QWidget *content = nullptr;
    EpgGuideDrawer *drawer = nullptr;
    bool exposed = false;
};

// Changes the zone of the whole process, and tzset() makes the C library read TZ again. Nothing
// sets it back between tests, so a test whose result depends on the zone sets its own before it
// works out any day.
void setTimeZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
}

// A fixed zone in which it is now between noon and one o'clock, for a test
// whose programmes around now must fall on one guide day whenever it runs.
// The signs of the "Etc/GMT" names are the reverse of the offsets.
QByteArray middayZone()
{
    // At 09:xx UTC this gives 3 and the name "Etc/GMT-3", where the clock reads 12:xx. At 22:xx it
    // gives -10 and "Etc/GMT+10", again 12:xx. At 12:xx it gives 0 and "Etc/GMT+0".
    const int hoursAhead = 12 - QDateTime::currentDateTimeUtc().time().hour(); // -11 to 12
    return "Etc/GMT" + (hoursAhead > 0 ? "-" + QByteArray::number(hoursAhead) : "+" + QByteArray::number(-hoursAhead));
}

// The guide day of an instant, worked out from the zone itself.
QDate guideDay(qint64 utc, const QByteArray &tz, int offset, int shift)
{
    // The shift moves the instant before the day is read. With offset 60 and shift -3, 01:00 UTC
    // becomes 22:00 of the day before, then 23:00 with the offset, so the programme counts for the
    // previous day.
    const qint64 t = utc + qint64(shift) * 3600;
    if (offset == kUnset)
        return QDateTime::fromSecsSinceEpoch(t, QTimeZone(tz)).date();
    // With an offset set, the moved instant is read as if it were UTC. The zone and its daylight
    // saving then have no part in the result.
    return QDateTime::fromSecsSinceEpoch(t + qint64(offset) * 60, Qt::UTC).date();
}

// The inverse of guideDay(): the first UTC second that belongs to the given guide day, with offset
// and shift taken off instead of added. With offset 330 and no shift, a day begins at 18:30 UTC of
// the day before. Change both functions together, or the expected days and the programme times
// drift apart.
qint64 guideMidnight(const QDate &date, const QByteArray &tz, int offset, int shift)
{
    if (offset == kUnset)
        return QDateTime(date, QTime(0, 0), QTimeZone(tz)).toSecsSinceEpoch() - qint64(shift) * 3600;
    return QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - qint64(offset) * 60 - qint64(shift) * 3600;
}

// The row id is 1 for all channels made here, so tests tell them apart by xtreamId, name and guide
// id. An empty epgId stands for a channel without a guide.
storage::ContentRow channelRow(int xtreamId, const QString &name, const QString &epgId, bool catchup)
{
    storage::ContentRow row;
    row.id = 1;
    row.type = QStringLiteral("live");
    row.xtreamId = xtreamId;
    row.name = name;
    row.epgChannelId = epgId;
    row.catchup = catchup;
    // Three days is deliberately not the window the drawer uses, which lets catchupMarksAndClick()
    // see that the drawer's own limit is applied.
    row.catchupDays = catchup ? 3 : 0;
    return row;
}

} // namespace

// Each test builds a fresh catalogue and a Rig over it, fills in programmes placed around a chosen
// "now", opens the drawer and reads the result back from the model, the day selector and the named
// widgets. Time zone, language and the instant-animation switch belong to the process, so a test
// that changes one affects those that run after it.
class TestEpgGuideDrawer : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Counts across all tests and data rows, since Qt Test runs them on one object. A new number
    // gives a new playlist id, so settings and programmes of an earlier test are not picked up
    // again.
    int m_catalogueCount = 0;

    // Saves the display offset and makes the playlist current before the catalogue is opened, so
    // the settings are in place by the time a drawer is built. Returns null if the catalogue does
    // not open; callers check that with QVERIFY.
    std::unique_ptr<Catalogue> newCatalogue(int offset)
    {
        const QString id = QStringLiteral("guide%1").arg(++m_catalogueCount);
        settings::EpgSettings epg;
        epg.tzOffsetMinutes = offset;
        settings::saveEpg(id, epg);
        settings::setCurrentPlaylistId(id);
        auto catalogue = std::make_unique<Catalogue>(id);
        // The explicit move is required: the returned expression is a conditional and not a plain
        // local name, so the language would not move the unique_ptr by itself.
        return catalogue->isOpen() ? std::move(catalogue) : nullptr;
    }

private slots:
    void initTestCase();
    void cleanup();

    void daysAndRows_data();
    void daysAndRows();
    void staleRowWithoutStopOffersNoOldDay();
    void programmesAcrossDaysNameTheirDays_data();
    void programmesAcrossDaysNameTheirDays();
    void emptyStates_data();
    void emptyStates();
    void catchupMarksAndClick();
    void noPlayButtonWithoutCatchup();
    void retargetWhileOpen();
    void newestDayWinsTheCrossFade();
    void looks();
    void languageSwitch_data();
    void languageSwitch();
};

void TestEpgGuideDrawer::initTestCase()
{
    theme::applyTheme(QStringLiteral("light"));
    // By default the tests run without real slides and fades. Tests about the cross-fade switch
    // them on after the drawer is built.
    xui::setAnimationsInstant(true);
}

// Qt Test calls this after each data row too, also when the test stopped at a failed check. That
// is why the animation switch is put back here and not at the end of the tests that change it.
void TestEpgGuideDrawer::cleanup()
{
    xui::setAnimationsInstant(true);
    testsupport::drainEvents();
}

// Three zones with six rows each give eighteen cases: four offsets without a shift, a shift with
// the zone's own time, and an offset and a shift that pull in opposite directions.
void TestEpgGuideDrawer::daysAndRows_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("shift");

    const QList<QByteArray> zones = {"Europe/Berlin", "Asia/Kolkata", "America/Los_Angeles"};
    // Minutes from UTC. 330 equals Kolkata's own time, so that zone is tested with the same days
    // reached both ways, while -600 can put the guide day a date behind the zone's date.
    const QList<int> offsets = {kUnset, 0, 330, -600};
    for (const QByteArray &tz : zones) {
        for (int offset : offsets) {
            // The sentinel gets a word in the row name, as its raw number would say nothing in a
            // test report.
            const QString name = offset == kUnset ? QStringLiteral("unset") : QString::number(offset);
            QTest::addRow("%s offset %s", tz.constData(), qPrintable(name)) << tz << offset << 0;
        }
        QTest::addRow("%s shift +2", tz.constData()) << tz << kUnset << 2;
        QTest::addRow("%s offset 60 shift -3", tz.constData()) << tz << 60 << -3;
    }
}

void TestEpgGuideDrawer::daysAndRows()
{
    QFETCH(QByteArray, tz);
    QFETCH(int, offset);
    QFETCH(int, shift);
    setTimeZone(tz);
    std::unique_ptr<Catalogue> catalogue = newCatalogue(offset);
    QVERIFY(catalogue);

    // The drawer's clock stands at noon of today's guide day: the film across
    // midnight must not be on air whenever the test happens to run.
    const QDate today = guideDay(livetest::nowUtc(), tz, offset, shift);
    const qint64 todayStart = guideMidnight(today, tz, offset, shift);
    // Taken from the next date and not as todayStart plus 86400, because a day on which the clocks
    // change has 23 or 25 hours.
    const qint64 midnight = guideMidnight(today.addDays(1), tz, offset, shift);
    const qint64 now = todayStart + 12 * 3600;
    // Starts an hour before today's guide midnight and ends ten minutes after the drawer's noon.
    // It is therefore on air, yet began yesterday, which decides the day the drawer opens on.
    QVERIFY(
        catalogue->addProgramme(QStringLiteral("main.tv"), todayStart - 3600, now + 600, QStringLiteral("Overnight")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("main.tv"), now + 600, now + 1200, QStringLiteral("Evening")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("main.tv"), midnight - 1800, midnight + 1800,
                                    QStringLiteral("Late film")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("main.tv"), midnight + 1800, midnight + 3600,
                                    QStringLiteral("Breakfast")));
    // Two days after tomorrow's midnight, about two o'clock on the third day from today. An hour
    // lost or gained by a clock change keeps it on that date. The day after tomorrow gets no
    // programme at all, so the selector must leave it out.
    QVERIFY(catalogue->addProgramme(QStringLiteral("main.tv"), midnight + 2 * 86400 + 7200, midnight + 2 * 86400 + 9000,
                                    QStringLiteral("Weekend")));

    Rig rig(catalogue->db());
    QVERIFY(rig.exposed);
    // Shift and clock are set before opening, because the days offered and the one selected are
    // worked out while the channel loads. Set afterwards, the checks below would compare against
    // days built from the real time.
    rig.drawer->setEpgShiftHours(shift);
    rig.drawer->setClock([now] { return now; });
    QVERIFY(rig.open(channelRow(7, QStringLiteral("Main"), QStringLiteral("main.tv"), true)));

    // Only the days next to today have names of their own; one further away is labelled with its
    // date in the current language.
    const QString farLabel = QLocale(i18n::currentLanguage()).toString(today.addDays(3), QStringLiteral("ddd, MMM d"));
    QCOMPARE(rig.dayLabels(),
             (QStringList{QStringLiteral("Yesterday"), QStringLiteral("Today"), QStringLiteral("Tomorrow"), farLabel}));
    QCOMPARE(rig.dayValues(),
             (QStringList{today.addDays(-1).toString(Qt::ISODate), today.toString(Qt::ISODate),
                          today.addDays(1).toString(Qt::ISODate), today.addDays(3).toString(Qt::ISODate)}));
    // The day on which the programme on air began comes first and is shown.
    QCOMPARE(testsupport::named<xui::SegmentedControl>(rig.drawer, "GuideDaySelector")->currentIndex(), 0);
    // Yesterday's list holds this one programme, although it runs on into today.
    QCOMPARE(rig.titles(), QStringList{QStringLiteral("Overnight")});
    QVERIFY(rig.drawer->model()->index(0).data(EpgProgrammeModel::OnAirRole).toBool());
    QCOMPARE(rig.drawer->emptyReason(), Empty::None);
    QCOMPARE(testsupport::named<QStackedWidget>(rig.drawer, "GuideInnerStack")->currentWidget(),
             testsupport::named<QListView>(rig.drawer, "GuideProgrammeList"));

    // The film across midnight is on both days; the breakfast after it only on the second.
    QVERIFY(rig.clickDay(1));
    QTRY_VERIFY_WITH_TIMEOUT(rig.titles().contains(QStringLiteral("Late film")), livetest::kWaitMs);
    // "Evening" starts ten minutes from now, well before the film.
    QCOMPARE(rig.titles().first(), QStringLiteral("Overnight"));
    QVERIFY(!rig.titles().contains(QStringLiteral("Breakfast")));
    QVERIFY(rig.clickDay(2));
    // Waits for "Breakfast" and not for the film: the film is on the previous list as well, and
    // waiting for it could succeed before the list had changed.
    QTRY_VERIFY_WITH_TIMEOUT(rig.titles().contains(QStringLiteral("Breakfast")), livetest::kWaitMs);
    QVERIFY(rig.titles().contains(QStringLiteral("Late film")));
    QVERIFY(!rig.titles().contains(QStringLiteral("Weekend")));
    QVERIFY(rig.clickDay(3));
    QTRY_COMPARE_WITH_TIMEOUT(rig.titles(), QStringList{QStringLiteral("Weekend")}, livetest::kWaitMs);
    // The model formats with the drawer's shift.
    QCOMPARE(rig.drawer->model()->shiftHours(), shift);
}

void TestEpgGuideDrawer::staleRowWithoutStopOffersNoOldDay()
{
    setTimeZone("Europe/Berlin");
    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    const qint64 now = livetest::nowUtc();
    const QDate today = guideDay(now, "Europe/Berlin", kUnset, 0);
    const qint64 todayStart = guideMidnight(today, "Europe/Berlin", kUnset, 0);
    // Kept from a month ago without a stop: it overlaps every window.
    QVERIFY(catalogue->addProgramme(QStringLiteral("old.tv"), now - 30 * 86400, 0, QStringLiteral("Forgotten")));
    // Just after midnight a start one minute ago would lie on yesterday, so it is held at the
    // day's beginning: at 00:00:30 the programme starts at 00:00:00. It must begin today for the
    // check of the selected day below.
    QVERIFY(catalogue->addProgramme(QStringLiteral("old.tv"), std::max(todayStart, now - 60), now + 1800,
                                    QStringLiteral("Fresh")));

    Rig rig(catalogue->db());
    QVERIFY(rig.open(channelRow(8, QStringLiteral("Old"), QStringLiteral("old.tv"), false)));
    const QStringList values = rig.dayValues();
    QVERIFY(!values.isEmpty());
    // Yesterday is offered because the row without a stop still runs through it. The day on which
    // that row started, a month back, must not be, as the check on the values below confirms.
    QCOMPARE(values.first(), today.addDays(-1).toString(Qt::ISODate));
    QCOMPARE(rig.dayLabels().first(), QStringLiteral("Yesterday"));
    QVERIFY(rig.dayLabels().contains(QStringLiteral("Today")));
    QVERIFY(!values.contains(guideDay(now - 30 * 86400, "Europe/Berlin", kUnset, 0).toString(Qt::ISODate)));
    // It opens on the day the programme on now began, the one laid over the
    // stale row, and marks that one alone.
    const int shown = testsupport::named<xui::SegmentedControl>(rig.drawer, "GuideDaySelector")->currentIndex();
    // value() yields an empty string for an index outside the list, so a missing selection fails
    // the comparison instead of asserting inside Qt.
    QCOMPARE(values.value(shown), today.toString(Qt::ISODate));
    QCOMPARE(rig.titles().value(0), QStringLiteral("Forgotten"));
    EpgProgrammeModel *model = rig.drawer->model();
    QStringList onAir;
    // Gathers the marked rows over the whole list, so that a second mark on the stale row would
    // fail the test too.
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->index(i).data(EpgProgrammeModel::OnAirRole).toBool())
            onAir << model->index(i).data(EpgProgrammeModel::TitleRole).toString();
    }
    QCOMPARE(onAir, QStringList{QStringLiteral("Fresh")});
}

void TestEpgGuideDrawer::programmesAcrossDaysNameTheirDays_data()
{
    QTest::addColumn<QString>("language");
    // One data row per language the program offers, so a language added later is covered without a
    // change here.
    for (const i18n::Language &language : i18n::availableLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// A day's list shows a programme that crosses midnight, or lasts a whole day,
// with the day it starts or ends where that is not the day shown: the
// 24-hour programme reads 17:00 and 17:00, and only the named day tells the
// two apart. A programme without length stands at its start, without a stop.
void TestEpgGuideDrawer::programmesAcrossDaysNameTheirDays()
{
    QFETCH(QString, language);
    const QByteArray tz = "Europe/Berlin";
    setTimeZone(tz);
    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    const QDate today = guideDay(livetest::nowUtc(), tz, kUnset, 0);
    // Builds an instant from a date and a wall-clock hour in the zone, so 17:00 stays 17:00 when
    // the clocks change between the two days. Adding seconds to a midnight would not keep that.
    const auto at = [&tz, &today](int days, int hour) {
        return QDateTime(today.addDays(days), QTime(hour, 0), QTimeZone(tz)).toSecsSinceEpoch();
    };
    const QString channel = QStringLiteral("days.tv");
    QVERIFY(catalogue->addProgramme(channel, at(0, 23), at(1, 1), QStringLiteral("Late film")));
    // Start and stop are the same instant, exactly at midnight. It must appear on the day that
    // begins there and not on the one that ends there.
    QVERIFY(catalogue->addProgramme(channel, at(1, 0), at(1, 0), QStringLiteral("Flash")));
    QVERIFY(catalogue->addProgramme(channel, at(1, 17), at(2, 17), QStringLiteral("Marathon")));
    // Ends as its day ends: no other day is named.
    QVERIFY(catalogue->addProgramme(channel, at(2, 18), at(3, 0), QStringLiteral("Late show")));

    // Set before the rig is made, so the drawer is built in this language from the start;
    // switching under an existing drawer is left to languageSwitch().
    i18n::setLanguage(language);
    Rig rig(catalogue->db());
    QVERIFY(rig.exposed);
    // Noon today lies before all the programmes, so nothing is on air and the drawer opens on the
    // first day that has one.
    const qint64 noon = at(0, 12);
    rig.drawer->setClock([noon] { return noon; });
    QVERIFY(rig.open(channelRow(8, QStringLiteral("Days"), channel, false)));
    // The third day from today is missing although "Late show" stops at its midnight: a stop
    // belongs to the day it closes, not to the one it opens.
    QCOMPARE(rig.dayValues(), (QStringList{today.toString(Qt::ISODate), today.addDays(1).toString(Qt::ISODate),
                                           today.addDays(2).toString(Qt::ISODate)}));

    const QLocale locale(language);
    // The expected name comes from Qt's locale data for the same language, so no translated day
    // names are written into the test.
    const auto dayOf = [&locale, &today](int days) {
        return locale.dayName(today.addDays(days).dayOfWeek(), QLocale::ShortFormat);
    };
    // Title, start, its day, stop, its day.
    const auto shown = [&rig] {
        QStringList out;
        for (int i = 0; i < rig.drawer->model()->rowCount(); ++i) {
            const QModelIndex index = rig.drawer->model()->index(i);
            // Asks the delegate for its time texts instead of rebuilding them from the model's
            // times, so the comparison covers the delegate's decision on which day to name.
            const xui::EpgProgrammeDelegate::TimeTexts texts = xui::EpgProgrammeDelegate::timeTexts(index);
            // The separator keeps empty fields visible: "Flash|00:00|||" is a programme with a
            // start and neither a stop nor any day name.
            const QLatin1Char bar('|');
            out << index.data(EpgProgrammeModel::TitleRole).toString() + bar + texts.start + bar + texts.startDay + bar
                       + texts.stop + bar + texts.stopDay;
        }
        return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(rig.titles(), QStringList{QStringLiteral("Late film")}, livetest::kWaitMs);
    // On its first day the film names only the day it ends. The start day is the one shown and
    // stays empty.
    QCOMPARE(shown(), QStringList{QStringLiteral("Late film|23:00||01:00|") + dayOf(1)});
    QVERIFY(rig.clickDay(1));
    QTRY_VERIFY_WITH_TIMEOUT(rig.titles().contains(QStringLiteral("Marathon")), livetest::kWaitMs);
    // One day later it is the reverse: the film names the day it began, and the marathon, 17:00 to
    // 17:00, names the day it ends.
    QCOMPARE(shown(),
             (QStringList{QStringLiteral("Late film|23:00|") + dayOf(0) + QStringLiteral("|01:00|"),
                          QStringLiteral("Flash|00:00|||"), QStringLiteral("Marathon|17:00||17:00|") + dayOf(2)}));
    testsupport::saveGrabs(&rig.window, QStringLiteral("guide-drawer-days-") + language);
    QVERIFY(rig.clickDay(2));
    QTRY_VERIFY_WITH_TIMEOUT(rig.titles().contains(QStringLiteral("Late show")), livetest::kWaitMs);
    // The marathon now names its start day. The late show ends at 00:00 of the next date and still
    // names no day, since it fills its own day to the end.
    QCOMPARE(shown(), (QStringList{QStringLiteral("Marathon|17:00|") + dayOf(1) + QStringLiteral("|17:00|"),
                                   QStringLiteral("Late show|18:00||00:00|")}));

    // Where the program's own font writes the language, each day's name fits the
    // time column whole.
    const QFontMetrics metrics(typography::caption());
    for (int days = 0; days < 3; ++days) {
        const QString name = dayOf(days);
        // A character the font lacks is drawn from a fallback font that depends on the machine, so
        // its width would say nothing about the column. Names with such a character are left out
        // of the check.
        bool covered = true;
        for (const QChar c : name)
            covered = covered && metrics.inFont(c);
        if (covered)
            QVERIFY2(metrics.horizontalAdvance(name) <= xui::EpgProgrammeDelegate::kDayMarkWidth, qPrintable(name));
    }
    // The language holds for the whole process, and later tests compare English texts.
    i18n::setLanguage(QStringLiteral("en-US"));
}

void TestEpgGuideDrawer::emptyStates_data()
{
    QTest::addColumn<bool>("withDatabase");
    QTest::addColumn<QString>("epgId");
    // The reason travels as an int, which the data table stores without the enum being registered
    // as a meta type; the test casts the drawer's answer in the same way.
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("message");

    const QString noId = QStringLiteral("This channel has no EPG identifier, so no programme data is available.");
    QTest::newRow("no guide id") << true << QString() << int(Empty::NoEpgId) << noId;
    // The channel has a guide id here, yet without a database the drawer gives the same reason and
    // message as for a channel that has none.
    QTest::newRow("no database") << false << QStringLiteral("main.tv") << int(Empty::NoEpgId) << noId;
    // Guide id and database are both present and only the programmes are missing, which counts as
    // not loaded yet.
    QTest::newRow("no rows yet") << true << QStringLiteral("silent.tv") << int(Empty::NotReady)
                                 << QStringLiteral("Programme guide isn't available yet. Try again in a moment.");
}

void TestEpgGuideDrawer::emptyStates()
{
    QFETCH(bool, withDatabase);
    QFETCH(QString, epgId);
    QFETCH(int, reason);
    QFETCH(QString, message);

    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    // The catalogue is made even for the row without a database, so the playlist settings are the
    // same in all three cases.
    Rig rig(withDatabase ? catalogue->db() : nullptr);
    QVERIFY(rig.open(channelRow(9, QString(), epgId, false)));
    QCOMPARE(int(rig.drawer->emptyReason()), reason);
    QCOMPARE(testsupport::named<xui::Text>(rig.drawer, "GuideEmptyLabel")->text(), message);
    // The label is itself a page of the inner stack, so this proves that the message has taken the
    // place of the list.
    QCOMPARE(testsupport::named<QStackedWidget>(rig.drawer, "GuideInnerStack")->currentWidget(),
             testsupport::named<xui::Text>(rig.drawer, "GuideEmptyLabel"));
    QVERIFY(rig.dayLabels().isEmpty());
    QCOMPARE(rig.drawer->model()->rowCount(), 0);
    // A nameless channel is still titled.
    QCOMPARE(testsupport::named<xui::Text>(rig.drawer, "GuideTitle")->text(), QStringLiteral("Channel"));
    QCOMPARE(testsupport::named<xui::Text>(rig.drawer, "GuideOverline")->text(), QStringLiteral("PROGRAM GUIDE"));
}

void TestEpgGuideDrawer::catchupMarksAndClick()
{
    setTimeZone("Europe/Berlin");
    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    const qint64 now = livetest::nowUtc();
    // Four programmes without gaps from three hours ago to half an hour ahead: two over, one
    // running since twenty minutes ago, and one starting in ten minutes.
    QVERIFY(
        catalogue->addProgramme(QStringLiteral("cu.tv"), now - 3 * 3600, now - 2 * 3600, QStringLiteral("Earlier")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("cu.tv"), now - 2 * 3600, now - 1200, QStringLiteral("Before")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("cu.tv"), now - 1200, now + 600, QStringLiteral("On air")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("cu.tv"), now + 600, now + 1800, QStringLiteral("Later")));

    Rig rig(catalogue->db());
    // The name contains markup, so the title and tooltip checks below can tell a name shown
    // literally from one interpreted as rich text.
    const storage::ContentRow channel =
        channelRow(11, QStringLiteral("Catch-up <i>TV</i>"), QStringLiteral("cu.tv"), true);
    QVERIFY(rig.open(channel));
    // The channel declares three archive days; the drawer offers one.
    QCOMPARE(rig.drawer->model()->catchupWindowSecs(), EpgGuideDrawer::kCatchupWindowSecs);
    QCOMPARE(testsupport::named<xui::Text>(rig.drawer, "GuideTitle")->textFormat(), Qt::PlainText);
    QCOMPARE(testsupport::named<xui::Text>(rig.drawer, "GuideTitle")->text(), channel.name);
    // The tooltip is rich text by its outer tag, so the name inside has to be escaped in order to
    // read as typed.
    QCOMPARE(testsupport::named<xui::Text>(rig.drawer, "GuideTitle")->toolTip(),
             QStringLiteral("<qt>Catch-up &lt;i&gt;TV&lt;/i&gt;</qt>"));

    EpgProgrammeModel *model = rig.drawer->model();
    int onAir = -1;
    // Stays -1 if the row is not on the shown day. Near midnight that happens: at 23:55 the
    // running programme began at 23:35, while the later one starts at 00:05 and is on tomorrow's
    // list.
    int later = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i);
        const qint64 start = index.data(EpgProgrammeModel::StartUtcRole).toLongLong();
        // All the starts lie within the archive window, so the mark depends only on whether the
        // programme has begun. The model's own clock is used because the real time has moved on
        // since "now" was taken.
        QCOMPARE(index.data(EpgProgrammeModel::CatchupRole).toBool(), start <= model->nowUtc());
        const QString title = index.data(EpgProgrammeModel::TitleRole).toString();
        if (title == QStringLiteral("On air"))
            onAir = i;
        else if (title == QStringLiteral("Later"))
            later = i;
    }
    QVERIFY(onAir >= 0);

    QListView *list = testsupport::named<QListView>(rig.drawer, "GuideProgrammeList");
    // The list lays out its rows lazily, and without a valid row rectangle there is no place to
    // aim the mouse at.
    QTRY_VERIFY_WITH_TIMEOUT(list->visualRect(model->index(onAir)).isValid(), livetest::kWaitMs);
    const QPoint button = xui::EpgProgrammeDelegate::playButtonRect(list->visualRect(model->index(onAir))).center();
    // Delivers the event straight to the viewport and returns once it has been handled, so the
    // checks can follow without waiting. A move carries no held buttons and so counts as hovering,
    // not as a drag.
    const auto send = [list](QEvent::Type type, const QPoint &pos) {
        QMouseEvent event(type, pos, list->viewport()->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    };
    // Hover marks the button and shows the hand.
    send(QEvent::MouseMove, button);
    // The drawer and the delegate each keep a hover row; they must agree, as the delegate paints
    // what the drawer has found.
    QCOMPARE(rig.drawer->hoverRow(), onAir);
    QCOMPARE(testsupport::named<xui::EpgProgrammeDelegate>(rig.drawer, "guideProgrammeDelegate")->hoverRow(), onAir);
    QCOMPARE(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list->viewport(), &leave);
    QCOMPARE(rig.drawer->hoverRow(), -1);

    QSignalSpy requests(rig.drawer, &EpgGuideDrawer::catchupRequested);
    // A press elsewhere on the row, or on a programme still to come, asks for nothing.
    send(QEvent::MouseButtonPress, list->visualRect(model->index(onAir)).topLeft() + QPoint(120, 20));
    // Skipped when "Later" fell on the next day and has no row here.
    if (later >= 0)
        send(QEvent::MouseButtonPress,
             xui::EpgProgrammeDelegate::playButtonRect(list->visualRect(model->index(later))).center());
    QCOMPARE(requests.size(), 0);
    QVERIFY(rig.drawer->isOpen());

    // The press alone sends the request; no release follows.
    send(QEvent::MouseButtonPress, button);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().at(0).value<storage::ContentRow>().xtreamId, 11);
    // The request carries the programme's start, not the moment of the click, so playback can
    // begin at the beginning.
    QCOMPARE(requests.first().at(1).toLongLong(), now - 1200);
    QVERIFY(!rig.drawer->isOpen());
    // Closing puts the loading page back at once, ready for the next opening.
    QCOMPARE(testsupport::named<QStackedWidget>(rig.drawer, "GuideOuterStack")->currentWidget(),
             testsupport::named<QWidget>(rig.drawer, "GuideLoadingPage"));
}

void TestEpgGuideDrawer::noPlayButtonWithoutCatchup()
{
    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    const qint64 now = livetest::nowUtc();
    QVERIFY(catalogue->addProgramme(QStringLiteral("plain.tv"), now - 1200, now + 600, QStringLiteral("On air")));
    Rig rig(catalogue->db());
    QVERIFY(rig.open(channelRow(12, QStringLiteral("Plain"), QStringLiteral("plain.tv"), false)));
    EpgProgrammeModel *model = rig.drawer->model();
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(!model->index(0).data(EpgProgrammeModel::CatchupRole).toBool());
    QListView *list = testsupport::named<QListView>(rig.drawer, "GuideProgrammeList");
    QTRY_VERIFY_WITH_TIMEOUT(list->visualRect(model->index(0)).isValid(), livetest::kWaitMs);
    // The place where the button would be on a channel with catch-up. Here a hit test there must
    // find no row and the cursor must stay an arrow.
    const QPoint button = xui::EpgProgrammeDelegate::playButtonRect(list->visualRect(model->index(0))).center();
    QCOMPARE(rig.drawer->playButtonRowAt(button), -1);
    QMouseEvent move(QEvent::MouseMove, button, list->viewport()->mapToGlobal(button), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QCOMPARE(list->viewport()->cursor().shape(), Qt::ArrowCursor);
}

void TestEpgGuideDrawer::retargetWhileOpen()
{
    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    const qint64 now = livetest::nowUtc();
    // Both channels have a programme at the same time, so only the title tells whose guide is
    // loaded.
    QVERIFY(catalogue->addProgramme(QStringLiteral("one.tv"), now - 600, now + 600, QStringLiteral("First")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("two.tv"), now - 600, now + 600, QStringLiteral("Second")));
    Rig rig(catalogue->db());
    QVERIFY(rig.open(channelRow(21, QStringLiteral("One"), QStringLiteral("one.tv"), false)));
    QCOMPARE(rig.titles(), QStringList{QStringLiteral("First")});

    // Created after the first opening, so it would count only a second one.
    QSignalSpy opened(rig.drawer, &xui::SlideOverDrawer::opened);
    // Called directly and not through rig.open(), which waits: the checks below must hold as soon
    // as the call returns, without a turn of the event loop.
    rig.drawer->openForChannel(channelRow(22, QStringLiteral("Two"), QStringLiteral("two.tv"), true));
    // At once: no slide, no pause, the content page stays.
    QCOMPARE(testsupport::named<xui::Text>(rig.drawer, "GuideTitle")->text(), QStringLiteral("Two"));
    QCOMPARE(testsupport::named<QStackedWidget>(rig.drawer, "GuideOuterStack")->currentWidget(),
             testsupport::named<QWidget>(rig.drawer, "GuideContentPage"));
    QVERIFY(!testsupport::named<QTimer>(rig.drawer, "guideLoadTimer")->isActive());
    QCOMPARE(rig.titles(), QStringList{QStringLiteral("Second")});
    QCOMPARE(opened.size(), 0);
    // The first channel had no catch-up and the second has it, so the setting must have moved
    // along with the channel.
    QVERIFY(rig.drawer->model()->catchupEnabled());

    // Closing returns to the loading page; the next opening pauses again.
    rig.drawer->closeDrawer();
    QCOMPARE(testsupport::named<QStackedWidget>(rig.drawer, "GuideOuterStack")->currentWidget(),
             testsupport::named<QWidget>(rig.drawer, "GuideLoadingPage"));
    rig.drawer->openForChannel(channelRow(21, QStringLiteral("One"), QStringLiteral("one.tv"), false));
    // The old rows are gone while the loading page shows, so nothing of the previous channel can
    // appear during the pause.
    QCOMPARE(rig.drawer->model()->rowCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.titles(), QStringList{QStringLiteral("First")}, livetest::kWaitMs);
}

void TestEpgGuideDrawer::newestDayWinsTheCrossFade()
{
    setTimeZone("Europe/Berlin");
    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    const qint64 now = livetest::nowUtc();
    const QDate today = guideDay(now, "Europe/Berlin", kUnset, 0);
    const qint64 todayStart = guideMidnight(today, "Europe/Berlin", kUnset, 0);
    for (int day = 0; day < 4; ++day) {
        // Three hours into its day and half an hour long, so a programme lies on one day only and
        // a title identifies the list.
        const qint64 start = guideMidnight(today.addDays(day), "Europe/Berlin", kUnset, 0) + 3 * 3600;
        // Day 0 is the exception and spans the present moment, so the drawer opens on it. Its
        // start is held at midnight for a run in the first minute of the day.
        QVERIFY(catalogue->addProgramme(QStringLiteral("fade.tv"), day == 0 ? std::max(todayStart, now - 60) : start,
                                        day == 0 ? now + 600 : start + 1800, QStringLiteral("Day %1").arg(day)));
    }
    Rig rig(catalogue->db());
    QVERIFY(rig.open(channelRow(31, QStringLiteral("Fade"), QStringLiteral("fade.tv"), false)));
    QCOMPARE(rig.dayLabels().size(), 4);
    QCOMPARE(rig.titles(), QStringList{QStringLiteral("Day 0")});

    // Real fades from here: two days chosen in one go, only the second one shows.
    xui::setAnimationsInstant(false);
    // A model reset marks a day's rows being put in the list, so counting them shows whether a day
    // that was passed over got in for a moment.
    QSignalSpy resets(rig.drawer->model(), &QAbstractItemModel::modelReset);
    // No events are processed between the two picks, so the second arrives before the first can be
    // rendered.
    QVERIFY(rig.clickDay(1));
    QVERIFY(rig.clickDay(2));
    QTRY_COMPARE_WITH_TIMEOUT(rig.titles(), QStringList{QStringLiteral("Day 2")}, livetest::kWaitMs);
    QVERIFY(rig.waitForFade());
    // Checked again after the fade, in case the day passed over were to come in late.
    QCOMPARE(rig.titles(), QStringList{QStringLiteral("Day 2")});
    QCOMPARE(resets.size(), 1);

    // A day chosen during a fade-out replaces the one still waiting.
    resets.clear();
    QVERIFY(rig.clickDay(3));
    // Waits until the fade is really running. Without this the second pick would come before the
    // fade and repeat the case above.
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<QPropertyAnimation>(rig.drawer, "guideListFade")->state()
                                 == QAbstractAnimation::Running,
                             livetest::kWaitMs);
    QVERIFY(rig.clickDay(0));
    QTRY_COMPARE_WITH_TIMEOUT(rig.titles(), QStringList{QStringLiteral("Day 0")}, livetest::kWaitMs);
    QVERIFY(rig.waitForFade());
    QCOMPARE(rig.titles(), QStringList{QStringLiteral("Day 0")});
    QCOMPARE(testsupport::named<xui::SegmentedControl>(rig.drawer, "GuideDaySelector")->currentIndex(), 0);
    // Day 3 never reached the list: one reset, for day 0.
    QCOMPARE(resets.size(), 1);
}

void TestEpgGuideDrawer::languageSwitch_data()
{
    // The two columns cross the drawer's state during the switch with the kind of animation, as a
    // closed and an open drawer take the new language at different moments.
    QTest::addColumn<bool>("openDuringSwitch");
    QTest::addColumn<bool>("instant");
    QTest::newRow("closed, instant") << false << true;
    QTest::newRow("open, instant") << true << true;
    QTest::newRow("closed, animated") << false << false;
    QTest::newRow("open, animated") << true << false;
}

void TestEpgGuideDrawer::languageSwitch()
{
    QFETCH(bool, openDuringSwitch);
    QFETCH(bool, instant);
    // Both programmes on today's guide day, so that the one day reads "Heute".
    setTimeZone(middayZone());
    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    const qint64 now = livetest::nowUtc();
    // Run at 12:xx local time, the two programmes stay within 11:50 and 13:20, well clear of
    // midnight on both sides.
    QVERIFY(catalogue->addProgramme(QStringLiteral("sw.tv"), now - 600, now + 600, QStringLiteral("On air")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("sw.tv"), now + 600, now + 1200, QStringLiteral("Later")));
    Rig rig(catalogue->db());
    xui::setAnimationsInstant(instant);
    const storage::ContentRow channel = channelRow(41, QStringLiteral("Switch"), QStringLiteral("sw.tv"), false);
    QVERIFY(rig.open(channel));
    QTRY_COMPARE_WITH_TIMEOUT(rig.titles().size(), 2, livetest::kWaitMs);
    // The closed case loads the guide once before the switch, so the reopened drawer could show
    // left-over English texts or rows.
    if (!openDuringSwitch) {
        rig.drawer->closeDrawer();
        testsupport::drainEvents();
    }
    i18n::setLanguage(QStringLiteral("de-DE"));
    // Lets the work queued by the language change run before the drawer is opened again or
    // checked.
    testsupport::drainEvents();
    if (!openDuringSwitch)
        QVERIFY(rig.open(channel));
    QTRY_COMPARE_WITH_TIMEOUT(rig.titles().size(), 2, livetest::kWaitMs);
    QVERIFY(rig.waitForFade());
    // Counted again after the fade: a second load started by the switch must neither empty the
    // list nor double its rows.
    QCOMPARE(rig.titles().size(), 2);
    QCOMPARE(testsupport::named<QStackedWidget>(rig.drawer, "GuideInnerStack")->currentWidget(),
             testsupport::named<QListView>(rig.drawer, "GuideProgrammeList"));
    // One label only, as both programmes lie on today, and in German, so the day names were
    // rebuilt and not kept.
    QCOMPARE(rig.dayLabels(), QStringList{QStringLiteral("Heute")});
    i18n::setLanguage(QStringLiteral("en-US"));
}

// Saves pictures of the filled and the empty drawer to be looked at; the only checks are that the
// preparation worked.
void TestEpgGuideDrawer::looks()
{
    setTimeZone("Europe/Berlin");
    std::unique_ptr<Catalogue> catalogue = newCatalogue(kUnset);
    QVERIFY(catalogue);
    const qint64 now = livetest::nowUtc();
    QVERIFY(
        catalogue->addProgramme(QStringLiteral("look.tv"), now - 3600, now - 1800, QStringLiteral("Morning Report")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("look.tv"), now - 1800, now + 1800, QStringLiteral("Midday Live")));
    QVERIFY(
        catalogue->addProgramme(QStringLiteral("look.tv"), now + 1800, now + 5400, QStringLiteral("Afternoon Film")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("look.tv"), now + 86400, now + 90000, QStringLiteral("Tomorrow")));
    QVERIFY(catalogue->addProgramme(QStringLiteral("look.tv"), now + 3 * 86400, now + 3 * 86400 + 3600,
                                    QStringLiteral("Later")));
    Rig rig(catalogue->db());
    QVERIFY(rig.open(channelRow(41, QStringLiteral("Look One HD"), QStringLiteral("look.tv"), true)));
    testsupport::drainEvents();
    testsupport::saveGrabs(&rig.window, QStringLiteral("guide-drawer"));
    // The drawer is still open, so this swaps the channel in place without the loading pause, and
    // draining the events is enough before the second picture.
    rig.drawer->openForChannel(channelRow(42, QStringLiteral("Silent"), QStringLiteral("none.tv"), false));
    testsupport::drainEvents();
    testsupport::saveGrabs(&rig.window, QStringLiteral("guide-drawer-empty"));
}

// Provides main() with an application object and runs the private slots. The .moc include below is
// needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEpgGuideDrawer)
#include "tst_epgguidedrawer.moc"
