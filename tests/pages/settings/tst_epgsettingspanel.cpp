// The guide settings panel: both editable cards against the settings file, the
// time-shift stepper and the address field; the Updates card against a real
// guide manager and a gzip XMLTV server on 127.0.0.1 (completed, failed with its
// countdown, cancelled, a download without a size), the status chip, the cache
// rows from a catalogue with guide rows, and the device clock through a seam.

#include <limits>
#include <memory>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include "guide/epgmanager.h"
#include "i18n/i18n.h"
#include "pages/settings/epgsettingspanel.h"
#include "panelfixture.h"
#include "records/accountplaylist.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/logcapture.h"
#include "support/markingtranslator.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/progressbar.h"
#include "xui/section.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toggleswitch.h"

using testsupport::named;

using settings::EpgSettings;
using testsupport::HttpResponse;
using xui::EpgSettingsPanel;

// QTest columns hold their values in QVariant, so the settings record needs a metatype before
// guideCard_data() can use it as a column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(settings::EpgSettings)

namespace {

// The offset that means the automatic time zone. It has to lie outside the real offsets, since 0
// minutes is a zone of its own; in the log it appears as -2147483648.
constexpr int kEpgsettingspanelUnset = std::numeric_limits<int>::min();

// count programmes spread over `channels` channels, one per minute from
// 2025-01-01 00:00 UTC.
QByteArray guideXml(int count, int channels = 1)
{
    // Programme i starts i minutes after the base and lasts one minute, on channel i modulo the
    // channel count. With 30 programmes on 3 channels, ch0 to ch2 get 10 each, which the panel
    // shows as "3 ch  /  30 pg". The channel count must be at least 1 as soon as there are
    // programmes, because it is the divisor.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int c = 0; c < channels; ++c)
        xml += "<channel id=\"ch" + QByteArray::number(c) + "\"><display-name>C</display-name></channel>\n";
    const qint64 base = 1735689600;
    for (int i = 0; i < count; ++i) {
        // The stamp is formatted in UTC, which is what makes the fixed +0000 after it true on a
        // machine in any zone. For i = 1 the start is 20250101000100 and the stop 20250101000200.
        const auto stamp = [](qint64 t) {
            return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
        };
        xml += "<programme start=\"" + stamp(base + i * 60) + " +0000\" stop=\"" + stamp(base + i * 60 + 60)
               + " +0000\" channel=\"ch" + QByteArray::number(i % channels) + "\"><title>Show " + QByteArray::number(i)
               + "</title></programme>\n";
    }
    return xml + "</tv>\n";
}

// Needs both signs, and asks isHidden() because it also has to work on a panel that was never
// shown.
bool epgsettingspanelPending(const xui::account::CardSaveFooter &footer)
{
    return !footer.pending->isHidden() && footer.save->isEnabled();
}

// Stricter than a negated pending check: label and button must both be off. A footer that shows
// one sign without the other is neither pending nor clean and fails either check.
bool epgsettingspanelClean(const xui::account::CardSaveFooter &footer)
{
    return footer.pending->isHidden() && !footer.save->isEnabled();
}

// The signal is emitted by hand after the value is set, so the panel's handlers run as they do for
// a person's choice, whether or not setValue() reports the change itself.
void pickSource(EpgSettingsPanel &panel, const QString &value)
{
    named<xui::SegmentedControl>(&panel, "sourceControl")->setValue(value);
    emit named<xui::SegmentedControl>(&panel, "sourceControl")->valueChanged(value);
}

// Looks the row up by its stored number, so kEpgsettingspanelUnset selects the automatic time
// zone. A number without a row clears the selection.
void epgsettingspanelChoose(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

// Left running, the panel's own timer would lower the countdown while a test waits for the
// network, and an exact text such as "retrying in 60s" would depend on the speed of the machine.
void stopRetryTimer(EpgSettingsPanel &panel)
{
    panel.findChild<QTimer *>(QLatin1String(EpgSettingsPanel::kRetryTimerName))->stop();
}

// Fires a timer's timeout at once, whether or not the timer is running. QTimer::timeout is a
// private signal that other code cannot emit, so it is invoked by name; the direct connection
// makes the handlers finish before this returns. A failed QVERIFY leaves this helper, not the test
// that called it.
void runTimer(QObject *owner, const char *name)
{
    auto *timer = owner->findChild<QTimer *>(QLatin1String(name));
    QVERIFY(timer);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

} // namespace

// Each test, and each data row, gets its own database, HTTP server and playlist id, so settings
// stored under one id never reach another. The usual path is: useServer() stores the guide
// address, a manager is attached to the playlist and the database file, the panel is given that
// manager, and loadPlaylist() fills the cards. Then a click on the refresh button starts the fetch
// and the manager's signals move the panel on. Manager and panel are locals of the test, the panel
// declared later so that it goes first.
class TstEpgSettingsPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Raised once per init(), it serves as the numeric playlist id and as the number in the public
    // id: ep1, ep2 and so on. It must not be reset, or two tests would share stored settings.
    int m_counter = 0;
    QString m_id;
    // Created in init() and deleted in cleanup(); null outside a running test.
    storage::PlaylistDb *m_db = nullptr;
    testsupport::LocalHttpServer *m_server = nullptr;

private slots:
    // A fixed default locale keeps number and date texts from following the locale of the machine
    // that runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); } // as the program starts
    void init();
    void cleanup();

    void freshPanel();
    void guideCard_data();
    void guideCard();
    void displayCard_data();
    void displayCard();
    void restoreAndSave();
    void cardsSaveOnlyTheirFields();
    void shiftStepper();
    void addressFieldFollowsSource();
    void completedDownload();
    void failedDownloadCountsDown();
    void failedRefreshRetriesWhenThePaneSays();
    void failedFetchKeepsTheLastUpdate_data();
    void failedFetchKeepsTheLastUpdate();
    void cancelledDownload();
    void downloadWithoutSize();
    void progressTexts_data();
    void progressTexts();
    void secondManagerReplacesFirst();
    void cacheRows_data();
    void cacheRows();
    void statusChip_data();
    void statusChip();
    void refusedGuideNamesItsNextTry();
    void refusedGuideLogNamesTheSameNextTry();
    void refusedGuideShowsOneNextTry();
    void fullDiskKeepsTheGuideAndSaysWhy();
    void unrecordedFailureNamesItsNextTry();
    void deviceClock_data();
    void deviceClock();
    void clockTicksOnlyWhileShown();
    void wheelLeavesChoicesAlone();
    void languageChangeKeepsChoices();
    void grabs();

private:
    AccountPlaylist playlist(bool xtream) const;
    void setStatus(const QString &status, qint64 updatedAt, const QString &error = QString());
    void addProgrammes(int count, int channels);
    void useServer(const HttpResponse &response);
    void setDiskFull(bool full);
};

void TstEpgSettingsPanel::init()
{
    theme::applyTheme(QStringLiteral("light"));
    // A new id takes the place of clearing the settings: nothing has been stored under it yet.
    m_id = QStringLiteral("ep%1").arg(++m_counter);
    m_db = new storage::PlaylistDb;
    QVERIFY(m_db->open(m_counter, m_id));
    m_server = new testsupport::LocalHttpServer;
    // The server has to listen before useServer() asks it for the guide's address.
    QVERIFY(m_server->listen());
}

// Qt Test calls this after a failed test as well. By then the test function has returned and its
// managers and panels are gone, so nothing still uses the database or the server.
void TstEpgSettingsPanel::cleanup()
{
    delete m_server;
    m_server = nullptr;
    delete m_db;
    m_db = nullptr;
}

AccountPlaylist TstEpgSettingsPanel::playlist(bool xtream) const
{
    // Both ids match the database opened in init(). The flag chooses between an account with a
    // provider API, whose user name and password stand in the address and from which a provider
    // guide address can be derived, and a plain M3U list that has no such guide.
    AccountPlaylist p;
    p.id = m_counter;
    p.public_id = m_id;
    p.name = QStringLiteral("Home");
    p.url = xtream ? QStringLiteral("http://panel.example:8080/get.php?username=u1&password=p1&type=m3u")
                   : QStringLiteral("http://lists.example/tv.m3u");
    p.api_support = xtream;
    return p;
}

// Writes the records the panel reads its status from, without any fetch. The time is in seconds
// since the epoch, and 0 stands for never updated. Call it before the panel loads, or make the
// panel refresh afterwards.
void TstEpgSettingsPanel::setStatus(const QString &status, qint64 updatedAt, const QString &error)
{
    QVERIFY(m_db->setMeta(QStringLiteral("epg_status"), status));
    QVERIFY(m_db->setMeta(QStringLiteral("epg_last_updated_at"), QString::number(updatedAt)));
    QVERIFY(m_db->setMeta(QStringLiteral("epg_last_error"), error));
}

void TstEpgSettingsPanel::addProgrammes(int count, int channels)
{
    QSqlDatabase connection = QSqlDatabase::database(m_db->connectionName(), false);
    // One transaction for all rows: committed one by one, the 1200 inserts of grabs() would each
    // wait for the disk.
    QVERIFY(connection.transaction());
    QSqlQuery query(connection);
    QVERIFY(query.prepare(QStringLiteral(
        "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, 'Show')")));
    for (int i = 0; i < count; ++i) {
        // No channel rows are added. The number of channels the panel shows follows from the
        // programmes: 600 of them spread over 4 ids read as "4 ch  /  600 pg".
        query.addBindValue(QStringLiteral("ch%1").arg(i % channels));
        query.addBindValue(1735689600 + i * 60);
        query.addBindValue(1735689600 + i * 60 + 60);
        QVERIFY(query.exec());
    }
    QVERIFY(connection.commit());
}

void TstEpgSettingsPanel::useServer(const HttpResponse &response)
{
    // The route and the stored address belong together: the manager takes the address from the
    // playlist's settings and fetches it from this server. The other settings are saved at their
    // defaults, among them the refresh interval of 6 hours that later checks count with.
    m_server->route("GET", QStringLiteral("/guide.xml"), response);
    EpgSettings epg;
    epg.source = QStringLiteral("external");
    epg.url = m_server->url(QStringLiteral("/guide.xml")).toString();
    settings::saveEpg(m_id, epg);
}

// A full disk as SQLite meets it: every write to the guide's tables fails.
void TstEpgSettingsPanel::setDiskFull(bool full)
{
    QSqlQuery query(QSqlDatabase::database(m_db->connectionName(), false));
    // Two tables with three kinds of write give six triggers, such as full_meta_INSERT. They are
    // part of the database file, so the guide manager's own connection meets them as well. Reads
    // still work, which lets the panel go on showing the stored guide.
    for (const char *table : {"meta", "epg_programmes"}) {
        for (const char *write : {"INSERT", "UPDATE", "DELETE"}) {
            // The name is built the same way on both calls, so that the call with false drops what
            // the call with true created. The calls must alternate, because creating an existing
            // trigger or dropping a missing one fails the QVERIFY.
            const QString name = QStringLiteral("full_%1_%2").arg(QLatin1String(table), QLatin1String(write));
            QVERIFY(query.exec(full ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN "
                                                     "SELECT RAISE(ABORT, 'database or disk is full'); END")
                                          .arg(name, QLatin1String(write), QLatin1String(table))
                                    : QStringLiteral("DROP TRIGGER %1").arg(name)));
        }
    }
}

// What the panel shows before any manager or playlist is given to it: placeholders, a disabled
// refresh button and two clean cards.
void TstEpgSettingsPanel::freshPanel()
{
    EpgSettingsPanel panel;
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->count(), 8);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "timeZoneCombo")->count(), 30);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->width(), 220);
    // StrongFocus accepts focus by Tab and by click but not by wheel. wheelLeavesChoicesAlone()
    // relies on this: with wheel focus, scrolling the page across the box could focus it and
    // change its choice.
    QCOMPARE(named<xui::GappedComboBox>(&panel, "timeZoneCombo")->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(named<xui::Section>(&panel, "updatesCard")->title(), QStringLiteral("Updates"));
    QCOMPARE(named<xui::Section>(&panel, "guideCard")->title(), QStringLiteral("Program guide"));
    QCOMPARE(named<xui::Section>(&panel, "displayCard")->title(), QStringLiteral("Display"));
    QCOMPARE(named<xui::Button>(&panel, "refreshButton")->text(), QStringLiteral("Refresh now"));
    QVERIFY(!named<xui::Button>(&panel, "refreshButton")->isEnabled());
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Waiting for an EPG source"));
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), QStringLiteral("-"));
    QCOMPARE(named<QLabel>(&panel, "shiftValueLabel")->text(), QStringLiteral("0 h"));
    QVERIFY(named<xui::ProgressBar>(&panel, "progressBar")->isHidden());
    QVERIFY(epgsettingspanelClean(panel.epgFooter()));
    QVERIFY(epgsettingspanelClean(panel.displayFooter()));
    QCOMPARE(named<QWidget>(&panel, "AccountShiftStepper")->objectName(), QStringLiteral("AccountShiftStepper"));
    QCOMPARE(named<QWidget>(&panel, "AccountShiftStepper")->size(), QSize(140, 32));
}

// Each row gives the raw keys stored beforehand, the state after loading, the edits as small
// commands, and what Save must leave behind. A command is a bare word, "plus" or "flip", or a name
// with a value, such as "refresh=24".
void TstEpgSettingsPanel::guideCard_data()
{
    QTest::addColumn<QVariantMap>("before"); // guide keys stored before the load
    QTest::addColumn<bool>("api");
    QTest::addColumn<bool>("pendingAtLoad");
    QTest::addColumn<QString>("edits"); // separated by ";"
    QTest::addColumn<bool>("pendingAfterEdits");
    QTest::addColumn<EpgSettings>("after"); // the guide fields Save stores

    EpgSettings d;
    // Starts from the defaults, which are on, 6 hours and no shift. The flip comes last because
    // switching the guide off disables the refresh box.
    EpgSettings a = d;
    a.enabled = false;
    a.refreshHours = 24;
    a.shiftHours = 1;
    QTest::newRow("switch off, daily, +1 h") << QVariantMap() << true << false << "refresh=24;plus;flip" << true << a;
    EpgSettings b = d;
    b.source = QStringLiteral("external");
    b.url = QStringLiteral("http://g.example/x.xml");
    // The address is typed with two spaces on either side and must be stored without them.
    QTest::newRow("custom address typed with spaces")
        << QVariantMap() << true << false << "source=external;type=  http://g.example/x.xml  " << true << b;
    // A playlist without the provider API cannot use the provider's guide, so a stored "internal"
    // reads as "external". That alone does not make the card pending; the typed address does.
    QTest::newRow("m3u playlist reads and stores the external source")
        << QVariantMap{{QStringLiteral("source"), QStringLiteral("internal")}} << false << false
        << "type=http://g.example/x.xml" << true << b;
    EpgSettings c = d;
    c.refreshHours = 1;
    // The box has no row for 2 hours and falls back to 1. The card is pending from the start, and
    // Save writes the 1 without any edit.
    QTest::newRow("stored interval 2 h is no choice")
        << QVariantMap{{QStringLiteral("refresh_hours"), 2}} << true << true << "" << true << c;
    EpgSettings e = d;
    e.shiftHours = 23;
    // A stored shift of 30 is cut to 23, the stepper's upper end, and the card is pending until
    // the 23 is saved.
    QTest::newRow("stored shift beyond 23 h")
        << QVariantMap{{QStringLiteral("shift_hours"), 30}} << true << true << "" << true << e;
    // Addresses are compared after trimming, so two typed spaces change nothing. The test leaves
    // this row before Save, and the last column is not compared.
    QTest::newRow("spaces around the address are no change")
        << QVariantMap{{QStringLiteral("source"), QStringLiteral("external")},
                       {QStringLiteral("url"), QStringLiteral("http://g.example/x.xml")}}
        << true << false << "type=  " << false << b;
    // An unknown source is shown as the default one. The difference from the file makes the card
    // pending, and Save replaces the unknown word.
    QTest::newRow("unknown source is pending")
        << QVariantMap{{QStringLiteral("source"), QStringLiteral("satellite")}} << true << true << "" << true << d;
}

void TstEpgSettingsPanel::guideCard()
{
    QFETCH(QVariantMap, before);
    QFETCH(bool, api);
    QFETCH(bool, pendingAtLoad);
    QFETCH(QString, edits);
    QFETCH(bool, pendingAfterEdits);
    QFETCH(EpgSettings, after);
    // The keys are written one by one and unchecked, past the settings record, so that a row can
    // store a value the panel does not offer and leave the other keys absent.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        panelfixture::store(m_id, QStringLiteral("epg/") + it.key(), it.value());

    EpgSettingsPanel panel;
    QSignalSpy changed(&panel, &EpgSettingsPanel::configChanged);
    panel.loadPlaylist(m_id, api);
    QVERIFY(panel.isEnabled());
    // The choice between provider and custom source is offered only to a playlist with the
    // provider API.
    QCOMPARE(named<QWidget>(&panel, "sourceRow")->isHidden(), !api);
    QCOMPARE(epgsettingspanelPending(panel.epgFooter()), pendingAtLoad);
    QVERIFY(epgsettingspanelClean(panel.displayFooter()));

    // Skipping empty parts makes an empty edit string mean no edits at all.
    for (const QString &edit : edits.split(u';', Qt::SkipEmptyParts)) {
        // Takes everything after the first "=", so an address that contains further ones stays
        // whole. For a bare word the value is empty.
        const QString value = edit.section(QLatin1Char('='), 1);
        if (edit == QLatin1String("flip"))
            named<xui::ToggleSwitch>(&panel, "enableSwitch")
                ->setCheckedAnimated(!named<xui::ToggleSwitch>(&panel, "enableSwitch")->isChecked());
        else if (edit == QLatin1String("plus"))
            named<QPushButton>(&panel, "shiftPlusButton")->click();
        else if (edit.startsWith(QLatin1String("refresh=")))
            epgsettingspanelChoose(named<xui::GappedComboBox>(&panel, "refreshCombo"), value.toInt());
        else if (edit.startsWith(QLatin1String("source=")))
            pickSource(panel, value);
        else if (edit.startsWith(QLatin1String("type=")))
            QTest::keyClicks(named<xui::TextField>(&panel, "urlField")->lineEdit(), value);
    }
    QCOMPARE(epgsettingspanelPending(panel.epgFooter()), pendingAfterEdits);
    // A clean card has nothing to save, so the rest of the test is for pending rows.
    if (!pendingAfterEdits)
        return;

    // The capture starts after loading and editing. The comparison at the end demands exactly one
    // line, so whatever else Save logged in this category would fail it.
    panelfixture::LogCapture log("epg");
    panel.epgFooter().save->click();
    const EpgSettings stored = settings::loadEpg(m_id);
    // The five fields of the guide card are compared; the display fields belong to the other card
    // and to displayCard().
    QCOMPARE(stored.enabled, after.enabled);
    QCOMPARE(stored.source, after.source);
    QCOMPARE(stored.url, after.url);
    QCOMPARE(stored.refreshHours, after.refreshHours);
    QCOMPARE(stored.shiftHours, after.shiftHours);
    // The spy has listened since before the load, so a count of 1 also shows that neither loading
    // nor editing reports a changed configuration.
    QCOMPARE(changed.count(), 1);
    QVERIFY(epgsettingspanelClean(panel.epgFooter()));
    QCOMPARE(log.messages(),
             QStringList{QStringLiteral("program guide saved publicId=%1 enabled=%2 source=%3 refresh=%4 shift=%5")
                             .arg(m_id, after.enabled ? QStringLiteral("true") : QStringLiteral("false"), after.source,
                                  QString::number(after.refreshHours), QString::number(after.shiftHours))});
}

void TstEpgSettingsPanel::displayCard_data()
{
    QTest::addColumn<QVariant>("storedZone");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("pendingAtLoad");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("logged");
    // Zones are stored in minutes from UTC: 345 is 5 h 45, 330 is 5 h 30 and -720 is 12 hours
    // behind. An invalid QVariant means that no zone key is stored.
    QTest::newRow("automatic") << QVariant() << "Auto (system timezone)" << false << 330 << "330";
    QTest::newRow("stored +05:45") << QVariant(345) << "UTC +05:45" << false << -720 << "-720";
    // No row has 90 minutes, so the box shows the automatic zone and the card is pending. Choosing
    // that same row moves nothing on screen, but Save then replaces the stored 90.
    QTest::newRow("stored 90 is no row") << QVariant(90) << "Auto (system timezone)" << true << kEpgsettingspanelUnset
                                         << "-2147483648";
}

void TstEpgSettingsPanel::displayCard()
{
    QFETCH(QVariant, storedZone);
    QFETCH(QString, shown);
    QFETCH(bool, pendingAtLoad);
    QFETCH(int, chosen);
    QFETCH(QString, logged);
    if (storedZone.isValid())
        panelfixture::store(m_id, QStringLiteral("epg/tz_offset_minutes"), storedZone);
    EpgSettingsPanel panel;
    QSignalSpy changed(&panel, &EpgSettingsPanel::configChanged);
    panel.loadPlaylist(m_id, true);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "timeZoneCombo")->currentText(), shown);
    QCOMPARE(epgsettingspanelPending(panel.displayFooter()), pendingAtLoad);
    epgsettingspanelChoose(named<xui::GappedComboBox>(&panel, "timeZoneCombo"), chosen);
    // The second edit makes the card differ from the stored settings in every row, whichever zone
    // was chosen.
    named<xui::ToggleSwitch>(&panel, "showOnCardsSwitch")->setCheckedAnimated(false);
    QVERIFY(epgsettingspanelPending(panel.displayFooter()));
    // The cards are judged separately: edits to the display card leave the guide card clean.
    QVERIFY(epgsettingspanelClean(panel.epgFooter()));

    panelfixture::LogCapture log("epg");
    panel.displayFooter().save->click();
    QCOMPARE(settings::loadEpg(m_id).tzOffsetMinutes, chosen);
    QCOMPARE(settings::loadEpg(m_id).showOnCards, false);
    // The automatic zone is logged as its raw number, which is why the expected text comes from
    // the row.
    QCOMPARE(log.messages(),
             QStringList{QStringLiteral("display settings saved publicId=%1 cards=false tz=%2").arg(m_id, logged)});
    QCOMPARE(changed.count(), 1);
    QVERIFY(epgsettingspanelClean(panel.displayFooter()));
}

// Restore fills a card with defaults but stores nothing; Save does that. The test checks this
// against untouched defaults, against a playlist where each setting differs, and against an M3U
// playlist, whose default source is another one.
void TstEpgSettingsPanel::restoreAndSave()
{
    EpgSettingsPanel panel;
    panel.loadPlaylist(m_id, true);
    panelfixture::LogCapture log("epg");
    // Restoring defaults over defaults logs the reset all the same. This is the first of the two
    // guide reset lines expected in the log below.
    panel.epgFooter().restore->click(); // already the defaults
    QVERIFY(epgsettingspanelClean(panel.epgFooter()));

    EpgSettings custom;
    custom.source = QStringLiteral("external");
    custom.url = QStringLiteral("http://g.example/x.xml");
    custom.refreshHours = 72;
    custom.shiftHours = -3;
    custom.enabled = false;
    custom.showOnCards = false;
    custom.tzOffsetMinutes = 60;
    settings::saveEpg(m_id, custom);
    panel.loadPlaylist(m_id, true);
    // The stored settings have the guide switched off, which disables the refresh box; after
    // Restore it must be enabled again.
    QVERIFY(!named<xui::GappedComboBox>(&panel, "refreshCombo")->isEnabled());
    // A copy of all stored keys, compared after both Restore clicks to show that they wrote
    // nothing.
    const QVariantMap keys = panelfixture::playlistKeys(m_id);
    panel.epgFooter().restore->click();
    panel.displayFooter().restore->click();
    QCOMPARE(panelfixture::playlistKeys(m_id), keys);
    QVERIFY(epgsettingspanelPending(panel.epgFooter()));
    QVERIFY(epgsettingspanelPending(panel.displayFooter()));
    QVERIFY(named<xui::GappedComboBox>(&panel, "refreshCombo")->isEnabled());
    QCOMPARE(named<xui::TextField>(&panel, "urlField")->text(), QString()); // provider source, no manager
    QVERIFY(named<xui::TextField>(&panel, "urlField")->lineEdit()->isReadOnly());
    panel.epgFooter().save->click();
    panel.displayFooter().save->click();
    // Both cards have to be saved for this to hold, since each writes its own part of the record.
    QCOMPARE(settings::loadEpg(m_id), EpgSettings());
    // The whole log in order: one reset from the first click, two from the later ones, then the
    // two saves. An extra or missing line fails.
    QCOMPARE(log.messages(),
             (QStringList{QStringLiteral("program guide reset pending save"),
                          QStringLiteral("program guide reset pending save"),
                          QStringLiteral("display settings reset pending save"),
                          QStringLiteral("program guide saved publicId=%1 enabled=true source=internal refresh=6 "
                                         "shift=0")
                              .arg(m_id),
                          QStringLiteral("display settings saved publicId=%1 cards=true tz=-2147483648").arg(m_id)}));

    // An M3U playlist restores to the external source.
    panel.loadPlaylist(m_id, false);
    // The provider source is the general default, but a playlist without the provider API has no
    // provider guide, so here Restore chooses the external source.
    panel.epgFooter().restore->click();
    QCOMPARE(named<xui::SegmentedControl>(&panel, "sourceControl")->value().toString(), QStringLiteral("external"));
}

// The time zone is changed on screen from 60 to 120 but not saved. Saving the guide card must
// write the new interval over the stored record and leave the zone at 60. If it wrote everything
// on screen, the unsaved 120 would slip into the file.
void TstEpgSettingsPanel::cardsSaveOnlyTheirFields()
{
    EpgSettings before;
    before.tzOffsetMinutes = 60;
    settings::saveEpg(m_id, before);
    EpgSettingsPanel panel;
    panel.loadPlaylist(m_id, true);
    epgsettingspanelChoose(named<xui::GappedComboBox>(&panel, "timeZoneCombo"), 120); // pending on the display card
    epgsettingspanelChoose(named<xui::GappedComboBox>(&panel, "refreshCombo"), 12);
    panel.epgFooter().save->click();
    QCOMPARE(settings::loadEpg(m_id).refreshHours, 12);
    QCOMPARE(settings::loadEpg(m_id).tzOffsetMinutes, 60);
    QVERIFY(epgsettingspanelPending(panel.displayFooter()));
}

void TstEpgSettingsPanel::shiftStepper()
{
    EpgSettingsPanel panel;
    panel.loadPlaylist(m_id, true);
    named<QPushButton>(&panel, "shiftPlusButton")->click();
    QCOMPARE(named<QLabel>(&panel, "shiftValueLabel")->text(), QStringLiteral("+1 h"));
    named<QPushButton>(&panel, "shiftMinusButton")->click();
    named<QPushButton>(&panel, "shiftMinusButton")->click();
    QCOMPARE(named<QLabel>(&panel, "shiftValueLabel")->text(), QStringLiteral("-1 h"));
    // The shift stands at -1, so 24 clicks reach +23. The remaining six land on a button that has
    // been disabled, and click() does nothing on it.
    for (int i = 0; i < 30; ++i)
        named<QPushButton>(&panel, "shiftPlusButton")->click();
    QCOMPARE(panel.shiftHours(), 23);
    QCOMPARE(named<QLabel>(&panel, "shiftValueLabel")->text(), QStringLiteral("+23 h"));
    QVERIFY(!named<QPushButton>(&panel, "shiftPlusButton")->isEnabled());
    QVERIFY(named<QPushButton>(&panel, "shiftMinusButton")->isEnabled());
    // A load leaves the buttons as they were.
    panel.loadPlaylist(m_id, true);
    QCOMPARE(named<QLabel>(&panel, "shiftValueLabel")->text(), QStringLiteral("0 h"));
    QVERIFY(!named<QPushButton>(&panel, "shiftPlusButton")->isEnabled());
}

void TstEpgSettingsPanel::addressFieldFollowsSource()
{
    EpgSettings epg;
    // The custom address is stored while the source stays the provider's, so both addresses exist
    // and the field has to choose by source.
    epg.url = QStringLiteral("http://custom.example/guide.xml");
    settings::saveEpg(m_id, epg);
    guide::EpgManager manager({600000, 600000}, nullptr);
    // The provider address comes from the playlist given to the manager here, with host and port
    // kept. Without a manager the field stays empty for this source, as restoreAndSave() shows.
    manager.attach(playlist(true), m_db->databasePath());
    EpgSettingsPanel panel;
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, true);
    // The provider's address carries the account's password: the field shows it
    // masked, and copying its text copies the mask.
    const QString provider = QStringLiteral("http://panel.example:8080/xmltv.php?username=***&password=***");
    QCOMPARE(named<xui::TextField>(&panel, "urlField")->text(), provider);
    QVERIFY(!named<xui::TextField>(&panel, "urlField")->text().contains(QStringLiteral("p1")));
    named<xui::TextField>(&panel, "urlField")->lineEdit()->selectAll();
    named<xui::TextField>(&panel, "urlField")->lineEdit()->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), provider);
    QVERIFY(named<xui::TextField>(&panel, "urlField")->lineEdit()->isReadOnly());
    QCOMPARE(named<xui::Text>(&panel, "urlRowTitle")->text(), QStringLiteral("Provider EPG URL"));
    QCOMPARE(named<xui::TextField>(&panel, "urlField")->helperText(),
             QStringLiteral("Read-only, provided by your provider."));

    // With the custom source the same field becomes editable and changes its title, its help text
    // and its content.
    pickSource(panel, QStringLiteral("external"));
    QCOMPARE(named<xui::TextField>(&panel, "urlField")->text(), epg.url);
    QVERIFY(!named<xui::TextField>(&panel, "urlField")->lineEdit()->isReadOnly());
    QCOMPARE(named<xui::Text>(&panel, "urlRowTitle")->text(), QStringLiteral("Custom XMLTV URL"));
    QCOMPARE(named<xui::TextField>(&panel, "urlField")->helperText(),
             QStringLiteral("Supported formats: .xml, .xml.gz, .gz"));
    QVERIFY(
        named<xui::TextField>(&panel, "urlField")->lineEdit()->placeholderText().endsWith(QStringLiteral("/epg.xml")));

    pickSource(panel, QStringLiteral("internal"));
    QCOMPARE(named<xui::TextField>(&panel, "urlField")->text(), provider);
    QCOMPARE(panel.customUrl(), epg.url); // showing the provider's address changed nothing
    // The source is back at the stored one, so the detour through the other source leaves no
    // pending change.
    QVERIFY(epgsettingspanelClean(panel.epgFooter()));
    manager.detach();
}

void TstEpgSettingsPanel::completedDownload()
{
    HttpResponse response = HttpResponse::text(guideXml(30, 3), "application/xml");
    // The body goes out gzip-encoded, so the guide has to be unpacked on its way into the
    // database.
    response.gzip = true;
    useServer(response);
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    // The chip reports activity and failure, not whether a guide exists: nothing has failed, so it
    // reads as up to date. That nothing was downloaded is said by the last-update row.
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Cache up to date"));
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), QStringLiteral("Not downloaded yet"));
    QVERIFY(named<xui::Button>(&panel, "refreshButton")->isEnabled());

    QSignalSpy started(&manager, &guide::EpgManager::started);
    QSignalSpy completed(&manager, &guide::EpgManager::completed);
    QStringList statuses;
    // Qt calls slots in the order they were connected. The panel connected first, in
    // setEpgManager(), so this lambda reads texts the panel has already set for the download.
    // Connected earlier, it would record the old ones.
    connect(&manager, &guide::EpgManager::started, this, [&] {
        statuses << named<xui::Text>(&panel, "statusText")->text()
                 << named<xui::Button>(&panel, "refreshButton")->text()
                 << named<xui::Text>(&panel, "lastUpdateValue")->text();
    });
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, testsupport::workWaitMs());
    // One click starts one fetch, although the panel was given the manager first and the playlist
    // later.
    QCOMPARE(started.count(), 1);
    QVERIFY(!panel.isFetching());
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Cache up to date"));
    QCOMPARE(statuses, (QStringList{QStringLiteral("Downloading guide data…"), QStringLiteral("Cancel"),
                                    QStringLiteral("Downloading…")}));
    // The counts come from the background some time after the completed signal, so they are waited
    // for and not read at once.
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&panel, "cachedValue")->text(), QStringLiteral("3 ch  /  30 pg"),
                              testsupport::workWaitMs());
    // The expected time is read from the database, not from the clock, so the check cannot miss by
    // a second.
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(),
             xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(m_db->epgStatus().lastUpdatedAt)));
    QCOMPARE(named<xui::Button>(&panel, "refreshButton")->text(), QStringLiteral("Refresh now"));
    QVERIFY(named<xui::ProgressBar>(&panel, "progressBar")->isHidden());
    QCOMPARE(panel.chipState(), int(EpgSettingsPanel::ChipSuccess));
    manager.detach();
}

// After a failed fetch the pane counts down to the manager's next periodic check. The test fires
// the ticks itself and follows the number down to 0 and back to 60 when the check comes.
void TstEpgSettingsPanel::failedDownloadCountsDown()
{
    useServer(HttpResponse::text("gone", "text/plain", 404));
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    stopRetryTimer(panel); // the test counts down itself
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    QSignalSpy failed(&manager, &guide::EpgManager::failed);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    // The reason is the first argument of the failed signal; the pane must show the same words
    // below its status.
    const QString message = failed.constFirst().constFirst().toString();
    QVERIFY(!message.isEmpty());
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), QStringLiteral("Not downloaded yet"));
    QCOMPARE(named<xui::Text>(&panel, "statusDetail")->text(), message);
    QCOMPARE(panel.activity(), int(EpgSettingsPanel::Failed));
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 60s"));
    QCOMPARE(panel.chipState(), int(EpgSettingsPanel::ChipError));
    // The dot's colour is visible in its style sheet alone. The theme's colour is parsed and
    // written as #rrggbb so that the two can be compared as text.
    QVERIFY(named<QLabel>(&panel, "statusDot")
                ->styleSheet()
                .contains(theme::parseColor(theme::current()->error).name(QColor::HexRgb)));
    QCOMPARE(named<xui::Button>(&panel, "refreshButton")->text(), QStringLiteral("Try again"));

    runTimer(&panel, EpgSettingsPanel::kRetryTimerName);
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 59s"));
    // From 59, seventy more ticks would pass zero; the countdown has to stop there and not turn
    // negative.
    for (int i = 0; i < 70; ++i)
        runTimer(&panel, EpgSettingsPanel::kRetryTimerName);
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 0s"));
    // The manager's tick is the real moment of the next try, and it starts the countdown again.
    emit manager.periodicTick();
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 60s"));

    // A new panel reads the stored failure.
    EpgSettingsPanel later;
    stopRetryTimer(later);
    later.setEpgManager(&manager, m_db);
    later.loadPlaylist(m_id, false);
    QCOMPARE(named<xui::Text>(&later, "lastUpdateValue")->text(), QStringLiteral("Not downloaded yet"));
    QCOMPARE(named<xui::Text>(&later, "statusDetail")->text(), message);
    QCOMPARE(named<xui::Text>(&later, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 60s"));
    manager.detach();
}

// "Refresh now" on a full disk fails before anything is downloaded, and the
// disk refuses the record of that failure too, so the stored guide still reads
// as fresh. The pane counts down to the next periodic check: that check tries
// again, and once there is room again, it fetches the guide.
void TstEpgSettingsPanel::failedRefreshRetriesWhenThePaneSays()
{
    useServer(HttpResponse::text(guideXml(12, 2), "application/xml"));
    // Ten minutes old and thus well within the 6 hours: judged by its stored status, this guide
    // needs no fetch.
    setStatus(QStringLiteral("complete"), QDateTime::currentSecsSinceEpoch() - 600);
    addProgrammes(3, 1);
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    stopRetryTimer(panel); // the test counts down itself
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    QSignalSpy failed(&manager, &guide::EpgManager::failed);
    QSignalSpy completed(&manager, &guide::EpgManager::completed);

    // Filled after the manager and the panel have loaded, so that it is the refresh that meets the
    // refusing tables.
    setDiskFull(true);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    // The failure could not be written, so the stored status is still the old one.
    QCOMPARE(m_db->epgStatus().status, QStringLiteral("complete"));
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 60s"));
    QCOMPARE(named<xui::Text>(&panel, "nextUpdateValue")->text(), QStringLiteral("-"));

    // The check the countdown runs to, the disk still full: another try.
    runTimer(&manager, guide::EpgManager::kPeriodicTimerName);
    // Judged by the stored status alone, the guide is fresh and the check would skip it. A second
    // failure shows that the manager remembers the failed try without the database.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, testsupport::workWaitMs());
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 60s"));

    // Room again; the countdown runs out and its check fetches.
    setDiskFull(false);
    // Sixty ticks take the countdown from 60 to 0. The panel fetches nothing by itself; the next
    // try belongs to the manager's periodic timer, fired below.
    for (int i = 0; i < 60; ++i)
        runTimer(&panel, EpgSettingsPanel::kRetryTimerName);
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 0s"));
    runTimer(&manager, guide::EpgManager::kPeriodicTimerName);
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, testsupport::workWaitMs());
    QCOMPARE(failed.count(), 2);
    // The 12 programmes fetched have replaced the 3 stored before, not joined them.
    QCOMPARE(m_db->epgProgrammeCount(), 12);
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Cache up to date"));
    // Fresh again, the next check fetches nothing: the refresh queued behind it
    // is the only request, a probe that finds the guide unchanged.
    const qsizetype before = m_server->requests(QStringLiteral("/guide.xml")).size();
    runTimer(&manager, guide::EpgManager::kPeriodicTimerName);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, testsupport::workWaitMs());
    const auto requests = m_server->requests(QStringLiteral("/guide.xml"));
    // Had the periodic check fetched as well, there would be two new requests. The single HEAD
    // comes from the button: it asks whether the guide has changed and downloads nothing.
    QCOMPARE(requests.size(), before + 1);
    QCOMPARE(requests.constLast().method, QByteArray("HEAD"));
    manager.detach();
}

void TstEpgSettingsPanel::failedFetchKeepsTheLastUpdate_data()
{
    // The three columns decide everything: a fetch fails if the disk is full or the server does
    // not answer 200, and the failure is stored when the disk takes it.
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("earlierGuide");
    QTest::newRow("disk full over an earlier guide") << 200 << true << true;
    QTest::newRow("guide gone, earlier guide kept") << 404 << false << true;
    QTest::newRow("guide gone, never downloaded") << 404 << false << false;
    QTest::newRow("fetched over an earlier guide") << 200 << false << true;
}

// "Last update" says when the stored guide was last brought up to date, after a
// fetch that failed too; why it failed stands under the status line, in the
// panel that saw it and, once the failure is stored, in a panel opened later.
void TstEpgSettingsPanel::failedFetchKeepsTheLastUpdate()
{
    QFETCH(int, httpStatus);
    QFETCH(bool, diskFull);
    QFETCH(bool, earlierGuide);
    // The new guide has 12 programmes on 2 channels and the earlier one 3 on 1, so the counts tell
    // which of them is stored.
    useServer(httpStatus == 200 ? HttpResponse::text(guideXml(12, 2), "application/xml")
                                : HttpResponse::text("gone", "text/plain", httpStatus));
    if (earlierGuide) {
        setStatus(QStringLiteral("complete"), QDateTime::currentSecsSinceEpoch() - 600);
        addProgrammes(3, 1);
    }
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    stopRetryTimer(panel);
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    QSignalSpy failed(&manager, &guide::EpgManager::failed);
    QSignalSpy completed(&manager, &guide::EpgManager::completed);
    // Set after loading, so that the refresh is the step that fails.
    if (diskFull)
        setDiskFull(true);
    named<xui::Button>(&panel, "refreshButton")->click();
    // Waits for whichever outcome comes; which one it was is checked next, so a wrong outcome
    // fails at once and not by running out of time.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count() + completed.count(), 1, testsupport::workWaitMs());
    const bool fails = diskFull || httpStatus != 200;
    QCOMPARE(failed.count(), fails ? 1 : 0);
    const QString message = fails ? failed.constFirst().constFirst().toString() : QString();

    // Read after the fetch, so it is the new time after a success and the earlier guide's time
    // after a failure. The panel must show it in both cases.
    const qint64 updatedAt = m_db->epgStatus().lastUpdatedAt;
    const QString last = earlierGuide ? xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(updatedAt))
                                      : QStringLiteral("Not downloaded yet");
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&panel, "cachedValue")->text(),
                              earlierGuide
                                  ? (fails ? QStringLiteral("1 ch  /  3 pg") : QStringLiteral("2 ch  /  12 pg"))
                                  : QStringLiteral("-"),
                              testsupport::workWaitMs());
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), last);
    auto *detail = named<xui::Text>(&panel, "statusDetail");
    // isVisibleTo() tells whether the text would show if the panel were shown; isVisible() would
    // be false here in any case, as the panel has not been opened.
    QCOMPARE(detail->isVisibleTo(&panel), fails);
    if (fails) {
        QVERIFY(!message.isEmpty());
        QCOMPARE(detail->text(), message);
        QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 60s"));
    }
    if (fails && earlierGuide) {
        panel.resize(630, panel.sizeHint().height());
        testsupport::saveGrabs(&panel, diskFull ? QStringLiteral("epg-failed-disk-full")
                                                : QStringLiteral("epg-failed-guide-gone"));
    }

    // A panel opened later reads the stored outcome; a full disk kept the
    // failure from being stored, so that guide still reads as up to date.
    EpgSettingsPanel later;
    stopRetryTimer(later);
    later.setEpgManager(&manager, m_db);
    later.loadPlaylist(m_id, false);
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&later, "cachedValue")->text(),
                              named<xui::Text>(&panel, "cachedValue")->text(), testsupport::workWaitMs());
    QCOMPARE(named<xui::Text>(&later, "lastUpdateValue")->text(), last);
    // The rows with a 404 leave the disk writable, so their failure is stored. In the rows with
    // 200 the fetch succeeds or the disk refuses the record, and a later panel has no reason to
    // show.
    const bool stored = httpStatus != 200;
    QCOMPARE(named<xui::Text>(&later, "statusDetail")->isVisibleTo(&later), stored);
    if (stored)
        QCOMPARE(named<xui::Text>(&later, "statusDetail")->text(), message);
    manager.detach();
}

void TstEpgSettingsPanel::cancelledDownload()
{
    HttpResponse slow = HttpResponse::text(guideXml(2000), "application/xml");
    // The guide is more than 200 KB, sent in pieces of 1 KB with 50 ms between them. That takes
    // around ten seconds, long enough to click Cancel while the download is still running.
    slow.trickleBytes = 1024;
    slow.trickleIntervalMs = 50;
    useServer(slow);
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    QSignalSpy progress(&manager, &guide::EpgManager::progress);
    QSignalSpy canceled(&manager, &guide::EpgManager::canceled);
    named<xui::Button>(&panel, "refreshButton")->click();
    // A progress report proves that the download is under way; cancelling before it would test
    // another case.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, testsupport::workWaitMs());
    QCOMPARE(named<xui::Button>(&panel, "refreshButton")->text(), QStringLiteral("Cancel"));
    QVERIFY(!named<xui::ProgressBar>(&panel, "progressBar")->isHidden());
    // The same button starts and cancels; what a click does depends on whether a fetch is running.
    named<xui::Button>(&panel, "refreshButton")->click(); // cancels
    QTRY_COMPARE_WITH_TIMEOUT(canceled.count(), 1, testsupport::workWaitMs());
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), QStringLiteral("Canceled"));
    QCOMPARE(named<xui::Button>(&panel, "refreshButton")->text(), QStringLiteral("Refresh now"));
    QVERIFY(named<xui::ProgressBar>(&panel, "progressBar")->isHidden());
    // Cancelling is no failure: the panel returns to idle, with no countdown.
    QCOMPARE(panel.activity(), int(EpgSettingsPanel::Idle));
    manager.detach();
}

void TstEpgSettingsPanel::downloadWithoutSize()
{
    HttpResponse response = HttpResponse::text(guideXml(20000), "application/xml");
    response.gzip = true;
    // A chunked answer carries no Content-Length, so the receiver cannot know the total while it
    // downloads.
    response.chunked = true;
    response.trickleBytes = 4096; // progress reports along the way, not one at the end
    response.trickleIntervalMs = 20;
    useServer(response);
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    QStringList texts;
    // Connected after the panel's own slots, so the text recorded is the one the panel has just
    // made from this report. An entry looks like "-1|Downloading…  ·  0.3 MB".
    connect(&manager, &guide::EpgManager::progress, this, [&](qlonglong, qlonglong total) {
        texts << QString::number(total) + u'|' + named<xui::Text>(&panel, "lastUpdateValue")->text();
    });
    QSignalSpy completed(&manager, &guide::EpgManager::completed);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, testsupport::workWaitMs());
    // Without a size the text gives the megabytes so far; the network layer's
    // last report, once the body is complete, names its size after all.
    const QRegularExpression noSize(QStringLiteral("^-?\\d+\\|Downloading…  ·  \\d+\\.\\d MB$"));
    int withoutSize = 0;
    for (const QString &text : texts) {
        // A total above zero is the last report, when the size is known and all bytes are in, so
        // the text has moved on to saving. For other reports the pattern allows a megabyte figure
        // but no percentage.
        if (text.section(u'|', 0, 0).toLongLong() > 0) {
            QVERIFY2(text.endsWith(QStringLiteral("|Saving programmes…")), qPrintable(text));
        } else {
            QVERIFY2(noSize.match(text).hasMatch(), qPrintable(text));
            ++withoutSize;
        }
    }
    // Without this the test would also pass if the final report were the only one.
    QVERIFY2(withoutSize > 0, qPrintable(texts.join(u'\n')));
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&panel, "cachedValue")->text(), QStringLiteral("1 ch  /  20000 pg"),
                              testsupport::workWaitMs());
    manager.detach();
}

void TstEpgSettingsPanel::progressTexts_data()
{
    QTest::addColumn<qlonglong>("received");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("activity");
    QTest::newRow("no size") << 5242880LL << 0LL << "Downloading…  ·  5.0 MB" << 1;
    // A megabyte is 1048576 bytes here, so 524288 of 1048576 bytes is 50%, or 0.5 of 1.0 MB.
    QTest::newRow("half") << 524288LL << 1048576LL << "Downloading… 50%  ·  0.5 / 1.0 MB" << 1;
    // Both numbers exceed a signed 32-bit integer. 3000000000 / 1048576 gives 2861.0 and
    // 4000000000 / 1048576 gives 3814.7; a narrowed value would spoil the figures or the 75%.
    QTest::newRow("big, beyond 32 bits") << 3000000000LL << 4000000000LL << "Downloading… 75%  ·  2861.0 / 3814.7 MB"
                                         << 1;
    // With all bytes received the download is over and the activity moves from 1 to 2, although no
    // programme has been reported as written yet.
    QTest::newRow("all received") << 1048576LL << 1048576LL << "Saving programmes…" << 2;
}

void TstEpgSettingsPanel::progressTexts()
{
    QFETCH(qlonglong, received);
    QFETCH(qlonglong, total);
    QFETCH(QString, text);
    QFETCH(int, activity);
    // The manager is never attached. Its signals are emitted by hand, so the texts are tested
    // without a download.
    guide::EpgManager manager({600000, 600000}, nullptr);
    EpgSettingsPanel panel;
    panel.setEpgManager(&manager, m_db);
    emit manager.started();
    QCOMPARE(panel.activity(), 1);
    emit manager.progress(received, total);
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), text);
    QCOMPARE(panel.activity(), activity);

    // A total of 0 allows no percentage: the activity changes to writing, but the text stays until
    // there are numbers to show.
    emit manager.saveProgress(0, 0);
    QCOMPARE(panel.activity(), 2);
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), text);
    // 125000 of 500000 programmes is 25%; from here on the text counts programmes, not bytes.
    emit manager.saveProgress(125000, 500000);
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(),
             QStringLiteral("Writing… 25%  ·  125000 / 500000 programmes"));
}

void TstEpgSettingsPanel::secondManagerReplacesFirst()
{
    useServer(HttpResponse::text(guideXml(5), "application/xml"));
    guide::EpgManager first({600000, 600000}, nullptr);
    guide::EpgManager second({600000, 600000}, nullptr);
    second.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    panel.setEpgManager(&first, m_db);
    panel.setEpgManager(&second, m_db);
    panel.loadPlaylist(m_id, false);
    // The panel must have let go of the first manager when the second was set, so this signal may
    // not change its activity.
    emit first.started();
    QCOMPARE(panel.activity(), 0);
    QSignalSpy started(&second, &guide::EpgManager::started);
    QSignalSpy completed(&second, &guide::EpgManager::completed);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, testsupport::workWaitMs());
    // One start and one request: the button drives the second manager, and does so once.
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_server->requestCount(QStringLiteral("/guide.xml")), 1);
    second.detach();
}

void TstEpgSettingsPanel::cacheRows_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("updatedAgoHours"); // -1: never updated
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("programmes");
    QTest::addColumn<int>("refreshHours"); // on screen, not saved
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("next"); // "due" / "next": computed
    QTest::addColumn<QString>("cached");
    // The rows vary the stored status, the age of the guide and the interval chosen on screen.
    // "time", "next" and "due" are placeholders that the test replaces with formatted times; other
    // texts are compared as they stand.
    QTest::newRow("fresh") << "complete" << 1 << "" << 600 << 6 << "time"
                           << "next"
                           << "4 ch  /  600 pg";
    QTest::newRow("due") << "complete" << 7 << "" << 600 << 6 << "time"
                         << "due"
                         << "4 ch  /  600 pg";
    // The same age as the row before, 7 hours, but with 12 hours on screen the update is not due
    // yet.
    QTest::newRow("interval on screen decides") << "complete" << 7 << "" << 600 << 12 << "time"
                                                << "next"
                                                << "4 ch  /  600 pg";
    QTest::newRow("running") << "in_progress" << 1 << "" << 600 << 6 << "Updating now…"
                             << "-"
                             << "4 ch  /  600 pg";
    // A failure with no programmes stored reads as never downloaded, although the record carries a
    // time. The next row keeps 8 programmes and so shows that time.
    QTest::newRow("failed, nothing kept") << "failed" << 1 << "boom" << 0 << 6 << "Not downloaded yet"
                                          << "-"
                                          << "-";
    QTest::newRow("failed, earlier guide kept") << "failed" << 1 << "" << 8 << 6 << "time"
                                                << "-"
                                                << "4 ch  /  8 pg";
    QTest::newRow("never") << "none" << -1 << "" << 0 << 6 << "Not downloaded yet"
                           << "-"
                           << "-";
    // Programmes without an update time are not reported as a cached guide, hence the dash in
    // place of the counts.
    QTest::newRow("rows without a time") << "complete" << -1 << "" << 40 << 6 << "Not downloaded yet"
                                         << "-"
                                         << "-";
}

void TstEpgSettingsPanel::cacheRows()
{
    QFETCH(QString, status);
    QFETCH(int, updatedAgoHours);
    QFETCH(QString, error);
    QFETCH(int, programmes);
    QFETCH(int, refreshHours);
    QFETCH(QString, last);
    QFETCH(QString, next);
    QFETCH(QString, cached);
    // A fixed noon keeps the ages exact. Seven hours back is 05:00: with an interval of 6 hours
    // the update was due at 11:00 and is late, with 12 hours it comes at 17:00.
    const QDateTime now(QDate(2026, 5, 1), QTime(12, 0), Qt::LocalTime);
    const qint64 updatedAt = updatedAgoHours < 0 ? 0 : now.toSecsSinceEpoch() - updatedAgoHours * 3600;
    setStatus(status, updatedAt, error);
    if (programmes > 0)
        addProgrammes(programmes, 4);

    EpgSettingsPanel panel;
    panel.setClock([now] { return now; });
    // The cache rows are read from the database alone, so no manager is needed.
    panel.setEpgManager(nullptr, m_db);
    panel.loadPlaylist(m_id, true);
    // Chosen but not saved: the next update has to follow the interval on screen.
    epgsettingspanelChoose(named<xui::GappedComboBox>(&panel, "refreshCombo"), refreshHours);
    panel.refreshCacheInfo();
    const QString updated = xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(updatedAt));
    const QString due = xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(updatedAt + refreshHours * 3600));
    // The counts arrive from the background.
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&panel, "cachedValue")->text(), cached, testsupport::workWaitMs());
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), last == QLatin1String("time") ? updated : last);
    QCOMPARE(named<xui::Text>(&panel, "nextUpdateValue")->text(), next == QLatin1String("next") ? due
                                                                  : next == QLatin1String("due")
                                                                      ? QStringLiteral("Due now · ") + due
                                                                      : next);

    // A closed database shows nothing.
    m_db->close();
    // With the database closed the rows fall back to dashes and do not keep the last values.
    panel.refreshCacheInfo();
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(), QStringLiteral("-"));
    QCOMPARE(named<xui::Text>(&panel, "cachedValue")->text(), QStringLiteral("-"));
}

void TstEpgSettingsPanel::statusChip_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QString>("storedStatus");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("chip");
    // The rows settle which state wins. A disabled guide beats a running fetch, a missing source
    // beats the stored status, and a running fetch or write beats a stored failure.
    QTest::newRow("disabled, whatever runs") << false << true << "failed"
                                             << "started"
                                             << "Cache sync disabled" << 0;
    QTest::newRow("not attached") << true << false << "complete"
                                  << ""
                                  << "Waiting for an EPG source" << 0;
    QTest::newRow("writing") << true << true << "complete"
                             << "saveProgress"
                             << "Writing to local cache…" << 2;
    QTest::newRow("stored failure") << true << true << "failed"
                                    << ""
                                    << "Last sync failed · retrying in 60s" << 3;
    QTest::newRow("downloading") << true << true << "failed"
                                 << "started"
                                 << "Downloading guide data…" << 1;
    QTest::newRow("up to date") << true << true << "complete"
                                << ""
                                << "Cache up to date" << 4;
}

void TstEpgSettingsPanel::statusChip()
{
    QFETCH(bool, enabled);
    QFETCH(bool, attached);
    QFETCH(QString, storedStatus);
    QFETCH(QString, signal);
    QFETCH(QString, sentence);
    QFETCH(int, chip);
    EpgSettings epg;
    epg.enabled = enabled;
    epg.source = QStringLiteral("external");
    epg.url = QStringLiteral("http://127.0.0.1:9/guide.xml");
    settings::saveEpg(m_id, epg);
    // The time lies in January 1970, so the guide is long overdue; the chip still says up to date
    // in the last row, because age is left to the next-update row.
    setStatus(storedStatus, 1000);
    guide::EpgManager manager({600000, 600000}, nullptr);
    if (attached)
        manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    stopRetryTimer(panel);
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    // The activity is set by hand-made signals, so the row does not depend on a real fetch
    // reaching that state.
    if (signal == QLatin1String("started"))
        emit manager.started();
    else if (signal == QLatin1String("saveProgress"))
        emit manager.saveProgress(1, 2);
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), sentence);
    QCOMPARE(panel.chipState(), chip);
    const theme::Theme *t = theme::current();
    // The order follows the chip numbers of the rows: 0 neutral, 1 info, 2 warning, 3 error, 4
    // success.
    const char *colours[] = {t->neutral, t->info, t->warning, t->error, t->success};
    QVERIFY(named<QLabel>(&panel, "statusDot")
                ->styleSheet()
                .contains(theme::parseColor(colours[chip]).name(QColor::HexRgb)));
    // During a fetch the button cancels, so it stays enabled even with the guide switched off.
    // Otherwise it needs an enabled guide and an attached manager.
    QCOMPARE(named<xui::Button>(&panel, "refreshButton")->isEnabled(),
             signal == QLatin1String("started") || (enabled && attached));
    manager.detach();
}

// A guide refused for its size or content is fetched again only after the
// refresh interval: the chip names that time rather than counting down to a
// check that will not fetch it. Once the time has passed, the countdown is true
// again.
void TstEpgSettingsPanel::refusedGuideNamesItsNextTry()
{
    EpgSettings epg;
    epg.source = QStringLiteral("external");
    epg.url = QStringLiteral("http://127.0.0.1:9/guide.xml");
    epg.refreshHours = 6;
    settings::saveEpg(m_id, epg);
    setStatus(QStringLiteral("failed"), 1000, QStringLiteral("The program guide contains no programmes."));
    // Refused a minute ago, so with the 6-hour interval the next try is 5 hours 59 minutes away,
    // not at the next periodic check.
    const qint64 refusedAt = QDateTime::currentSecsSinceEpoch() - 60;
    QVERIFY(m_db->setMeta(QStringLiteral("epg_refused_at"), QString::number(refusedAt)));
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    stopRetryTimer(panel);
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    const QString nextTry = xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(refusedAt + 6 * 3600));
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(),
             QStringLiteral("Last sync failed · next try %1").arg(nextTry));
    QCOMPARE(named<xui::Text>(&panel, "nextUpdateValue")->text(), nextTry);
    QCOMPARE(panel.chipState(), int(EpgSettingsPanel::ChipError));
    panel.resize(630, panel.sizeHint().height());
    testsupport::saveGrabs(&panel, QStringLiteral("epg-settings-refused"));

    // Moves the refusal back to more than 7 hours ago, past the 6-hour interval.
    QVERIFY(m_db->setMeta(QStringLiteral("epg_refused_at"), QString::number(refusedAt - 7 * 3600)));
    // The tick makes the pane read the stored refusal time again; the countdown returns, and the
    // next-update row no longer names a time.
    emit manager.periodicTick();
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(), QStringLiteral("Last sync failed · retrying in 60s"));
    QCOMPARE(named<xui::Text>(&panel, "nextUpdateValue")->text(), QStringLiteral("-"));
    manager.detach();
}

// A guide refused for what it is waits for the refresh interval: the log's
// failure line names the same next try as the status sentence, not the next
// periodic check a minute away.
void TstEpgSettingsPanel::refusedGuideLogNamesTheSameNextTry()
{
    // A well-formed guide with a channel but no programme is refused for its content, not for a
    // network error.
    useServer(HttpResponse::text("<tv><channel id=\"a\"/></tv>", "application/xml"));
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    stopRetryTimer(panel);
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    testsupport::LogCapture log("epg");
    QSignalSpy failed(&manager, &guide::EpgManager::failed);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());

    const QStringList lines = log.texts(QStringLiteral("epg"), QStringLiteral("fetch failed"));
    QCOMPARE(lines.size(), 1);
    // The time is the last word of the log line, in ISO format and without spaces, so it can be
    // captured whole.
    const QRegularExpressionMatch retry =
        QRegularExpression(QStringLiteral(" retry at (\\S+)$")).match(lines.constFirst());
    QVERIFY2(retry.hasMatch(), qPrintable(lines.constFirst()));
    const QDateTime at = QDateTime::fromString(retry.captured(1), Qt::ISODate);
    QVERIFY2(at.isValid(), qPrintable(lines.constFirst()));
    // The retry lies 6 hours ahead. Asking for more than 5 leaves an hour for a slow run and still
    // rules out a retry at the next periodic check.
    QVERIFY(at > QDateTime::currentDateTime().addSecs(5 * 3600));
    // The expected sentence is built from the time in the log, which is what ties the two
    // together.
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(),
             QStringLiteral("Last sync failed · next try %1").arg(xui::account::formatDateTime(at)));
    manager.detach();
}

// A guide refused for what it is (a damaged gzip stream here, refused as a
// gzip bomb is) is tried again once the refresh interval has passed since the
// refusal. "Next update" and the status name that one time, not the time the
// guide stored before would have been due.
void TstEpgSettingsPanel::refusedGuideShowsOneNextTry()
{
    const QByteArray compressed = testsupport::gzipCompress(guideXml(200));
    // Half of a gzip stream is sent as an ordinary body. The HTTP transfer succeeds, and the
    // damage shows when the guide itself is unpacked.
    useServer(HttpResponse::text(compressed.left(compressed.size() / 2), "application/xml"));
    const qint64 earlier = QDateTime::currentSecsSinceEpoch() - 3600;
    setStatus(QStringLiteral("complete"), earlier);
    addProgrammes(3, 1);
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    stopRetryTimer(panel);
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&panel, "cachedValue")->text(), QStringLiteral("1 ch  /  3 pg"),
                              testsupport::workWaitMs());
    // Before the refresh the next update is counted from the stored guide: an hour old with 6
    // hours between updates, so 5 hours from now.
    QCOMPARE(named<xui::Text>(&panel, "nextUpdateValue")->text(),
             xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(earlier + 6 * 3600)));

    QSignalSpy failed(&manager, &guide::EpgManager::failed);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    const qint64 refusedAt = m_db->meta(QStringLiteral("epg_refused_at")).toLongLong();
    // earlier + 3600 is the moment the test set up its guide, so the refusal must have been
    // recorded by this refresh.
    QVERIFY(refusedAt >= earlier + 3600);
    const QString nextTry = xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(refusedAt + 6 * 3600));
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(),
             QStringLiteral("Last sync failed · next try %1").arg(nextTry));
    // The row now counts from the refusal, at least an hour later than the time it named before.
    QCOMPARE(named<xui::Text>(&panel, "nextUpdateValue")->text(), nextTry);
    panel.resize(630, panel.sizeHint().height());
    testsupport::saveGrabs(&panel, QStringLiteral("epg-settings-refused-now"));
    manager.detach();
}

// An update that downloads the guide whole and then finds the disk full keeps
// the stored guide, says so in words rather than in SQLite's, in the language
// shown, and waits for the refresh interval before it downloads that guide
// again: the pane names that time, as it does for a refused guide.
void TstEpgSettingsPanel::fullDiskKeepsTheGuideAndSaysWhy()
{
    useServer(HttpResponse::text(guideXml(3000, 20), "application/xml"));
    const qint64 earlier = QDateTime::currentSecsSinceEpoch() - 3600;
    setStatus(QStringLiteral("complete"), earlier);
    addProgrammes(3, 1);
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    // The words as the person's language has them: marked by a stand-in one.
    auto marking = std::make_unique<testsupport::MarkingTranslator>(
        std::initializer_list<const char *>{"guide::EpgWorker", "xui::EpgSettingsPanel"});
    marking->install();
    EpgSettingsPanel panel;
    stopRetryTimer(panel);
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    QSignalSpy failed(&manager, &guide::EpgManager::failed);
    // The worker opens its connection with the refresh, on the full disk.
    const testsupport::SqliteFaults full(m_db->databasePath(), testsupport::SqliteFaults::Fault::DiskFull);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    // The guide was requested once; the full disk did not lead to a second download.
    QCOMPARE(m_server->requests(QStringLiteral("/guide.xml")).size(), 1);
    // The 3 old programmes are all there and none of the 3000 new ones: a save that fails must
    // leave no partly replaced guide.
    QCOMPARE(m_db->epgProgrammeCount(), 3);

    const QString words = QStringLiteral("Could not save the program guide: the disk is full. Free some disk space, "
                                         "then try again.");
    QCOMPARE(failed.constFirst().constFirst().toString(), testsupport::MarkingTranslator::marked(words));
    QCOMPARE(named<xui::Text>(&panel, "statusDetail")->text(), testsupport::MarkingTranslator::marked(words));
    const qint64 refusedAt = m_db->meta(QStringLiteral("epg_refused_at")).toLongLong();
    QVERIFY(refusedAt >= earlier + 3600);
    const QString nextTry = xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(refusedAt + 6 * 3600));
    // The sentence is marked before the time is put in, as a translation is looked up with its %1
    // still in place.
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(),
             testsupport::MarkingTranslator::marked(QStringLiteral("Last sync failed · next try %1")).arg(nextTry));
    QCOMPARE(named<xui::Text>(&panel, "nextUpdateValue")->text(), nextTry);
    QCOMPARE(named<xui::Text>(&panel, "lastUpdateValue")->text(),
             xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(earlier)));

    // A panel opened later reads the same from what is stored.
    {
        EpgSettingsPanel later;
        stopRetryTimer(later);
        later.setEpgManager(&manager, m_db);
        later.loadPlaylist(m_id, false);
        QCOMPARE(named<xui::Text>(&later, "statusDetail")->text(), testsupport::MarkingTranslator::marked(words));
        QCOMPARE(named<xui::Text>(&later, "statusText")->text(),
                 testsupport::MarkingTranslator::marked(QStringLiteral("Last sync failed · next try %1")).arg(nextTry));
    }

    // Dropping the translator while the failure is still on record lets the next panel show
    // whether the words follow the language.
    marking.reset(); // back to English for the pictures
    EpgSettingsPanel shown;
    stopRetryTimer(shown);
    shown.setEpgManager(&manager, m_db);
    shown.loadPlaylist(m_id, false);
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&shown, "cachedValue")->text(), QStringLiteral("1 ch  /  3 pg"),
                              testsupport::workWaitMs());
    // The failure happened under the marked language, yet this panel shows plain English. The
    // error is therefore translated when it is shown, not fixed in the language of the moment it
    // was recorded.
    QCOMPARE(named<xui::Text>(&shown, "statusDetail")->text(), words);
    shown.resize(630, shown.sizeHint().height());
    testsupport::saveGrabs(&shown, QStringLiteral("epg-settings-disk-full"));
    manager.detach();
}

// A disk so full that it refuses the record of the failure as well: the guide
// manager still holds the next download back, and the pane names that time
// rather than a retry a minute away.
void TstEpgSettingsPanel::unrecordedFailureNamesItsNextTry()
{
    useServer(HttpResponse::text(guideXml(12, 2), "application/xml"));
    setStatus(QStringLiteral("complete"), QDateTime::currentSecsSinceEpoch() - 3600);
    addProgrammes(3, 1);
    // Two narrow triggers in place of setDiskFull(): no programme can be inserted, and no record
    // can be changed to 'failed'. Other writes to the meta table pass, so the fetch gets as far as
    // saving the guide.
    QSqlQuery query(QSqlDatabase::database(m_db->connectionName(), false));
    QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER full_rows BEFORE INSERT ON epg_programmes BEGIN "
                                      "SELECT RAISE(ABORT, 'database or disk is full'); END")));
    QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER full_record BEFORE UPDATE ON meta WHEN NEW.value = 'failed' "
                                      "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(false), m_db->databasePath());
    EpgSettingsPanel panel;
    stopRetryTimer(panel);
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, false);
    QSignalSpy failed(&manager, &guide::EpgManager::failed);
    named<xui::Button>(&panel, "refreshButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    // Shows that the second trigger did its work: the database knows nothing of the failure.
    QVERIFY(m_db->epgStatus().status != QLatin1String("failed"));
    // The manager holds the time of the refusal in memory, and the pane has to ask it there. The 6
    // hours added below are the default interval, which useServer() left in place.
    QVERIFY(manager.refusedAt() > 0);
    const QString nextTry = xui::account::formatDateTime(QDateTime::fromSecsSinceEpoch(manager.refusedAt() + 6 * 3600));
    QCOMPARE(named<xui::Text>(&panel, "statusText")->text(),
             QStringLiteral("Last sync failed · next try %1").arg(nextTry));
    QCOMPARE(named<xui::Text>(&panel, "statusDetail")->text(),
             QStringLiteral("Could not save the program guide: the disk is full. Free some disk space, then try "
                            "again."));
    manager.detach();
}

void TstEpgSettingsPanel::deviceClock_data()
{
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<QString>("zone");
    QTest::newRow("+2 h") << 7200 << "UTC+02:00";
    // -12600 seconds is 3 hours and 30 minutes behind UTC. The sign has to cover the whole offset,
    // giving -03:30 and not -04:30 or -03:-30.
    QTest::newRow("-3 h 30") << -12600 << "UTC-03:30";
    QTest::newRow("+5 h 45") << 20700 << "UTC+05:45";
    QTest::newRow("UTC") << 0 << "UTC+00:00";
}

void TstEpgSettingsPanel::deviceClock()
{
    QFETCH(int, offsetSeconds);
    QFETCH(QString, zone);
    // One-digit day, month and time parts show the padding, and 9 January shows the order: day
    // before month.
    const QDateTime now(QDate(2026, 1, 9), QTime(8, 7, 6), Qt::OffsetFromUTC, offsetSeconds);
    EpgSettingsPanel panel;
    // Setting the clock updates the label at once; the panel is never shown here and its timer
    // does not run.
    panel.setClock([now] { return now; });
    QCOMPARE(named<xui::Text>(&panel, "deviceClockLabel")->text(),
             QStringLiteral("Device clock: 09/01/2026 08:07:06  (%1)").arg(zone));
}

void TstEpgSettingsPanel::clockTicksOnlyWhileShown()
{
    EpgSettingsPanel panel;
    auto *timer = panel.findChild<QTimer *>(QLatin1String(EpgSettingsPanel::kClockTimerName));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isActive());
    // The lambda below holds this variable by reference, so moving it forward moves the panel's
    // clock without waiting a real second.
    QDateTime now(QDate(2026, 1, 9), QTime(8, 0, 0), Qt::OffsetFromUTC, 0);
    panel.setClock([&now] { return now; });
    panel.show();
    QVERIFY(timer->isActive());
    now = now.addSecs(1);
    runTimer(&panel, EpgSettingsPanel::kClockTimerName);
    QVERIFY(named<xui::Text>(&panel, "deviceClockLabel")->text().contains(QStringLiteral("08:00:01")));
    // A hidden panel must not go on waking up each second for a label that nobody sees.
    panel.hide();
    QVERIFY(!timer->isActive());
}

void TstEpgSettingsPanel::wheelLeavesChoicesAlone()
{
    auto *panel = new EpgSettingsPanel;
    panelfixture::ScrollPage page(panel);
    QVERIFY(page.activate());
    panel->loadPlaylist(m_id, true);
    // The casts give the list one element type, as the braces cannot deduce it from derived
    // pointers alone when a common base is wanted.
    for (QComboBox *combo : {static_cast<QComboBox *>(named<xui::GappedComboBox>(panel, "refreshCombo")),
                             static_cast<QComboBox *>(named<xui::GappedComboBox>(panel, "timeZoneCombo"))}) {
        const int before = combo->currentIndex();
        // Back to the top for each box, so that a scroll left over from the previous one cannot
        // pass for this one's.
        page.area.verticalScrollBar()->setValue(0);
        panelfixture::turnWheel(combo);
        QCOMPARE(combo->currentIndex(), before);
        QVERIFY(page.area.verticalScrollBar()->value() > 0);
    }
    // With focus the box does take the wheel: one turn goes from the default 6 hours to the next
    // row, 12, and makes the card pending.
    named<xui::GappedComboBox>(panel, "refreshCombo")->setFocus();
    panelfixture::turnWheel(named<xui::GappedComboBox>(panel, "refreshCombo"));
    QCOMPARE(named<xui::GappedComboBox>(panel, "refreshCombo")->currentData().toInt(), 12);
    QVERIFY(epgsettingspanelPending(panel->epgFooter()));
}

void TstEpgSettingsPanel::languageChangeKeepsChoices()
{
    EpgSettings epg;
    epg.refreshHours = 48;
    epg.tzOffsetMinutes = 330;
    settings::saveEpg(m_id, epg);
    EpgSettingsPanel panel;
    panel.loadPlaylist(m_id, true);
    // Chosen but not saved, so the language change has to keep a stored choice and an unsaved one
    // alike.
    pickSource(panel, QStringLiteral("external"));
    {
        testsupport::MarkingTranslator translator({"xui::EpgSettingsPanel", "xui::account"});
        translator.install();
        QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->currentText(), QStringLiteral("[Every 2 days]"));
        QCOMPARE(named<xui::GappedComboBox>(&panel, "timeZoneCombo")->currentText(), QStringLiteral("[UTC +05:30]"));
        QCOMPARE(named<xui::SegmentedControl>(&panel, "sourceControl")->value().toString(), QStringLiteral("external"));
        QCOMPARE(named<xui::Text>(&panel, "urlRowTitle")->text(), QStringLiteral("[Custom XMLTV URL]"));
        QCOMPARE(named<xui::Section>(&panel, "guideCard")->title(), QStringLiteral("[Program guide]"));
        QVERIFY(epgsettingspanelClean(panel.displayFooter()));
        QVERIFY(epgsettingspanelPending(panel.epgFooter()));
    }
    // Back at the stored source nothing is pending, which shows that the language change altered
    // none of the other guide settings.
    pickSource(panel, QStringLiteral("internal"));
    QVERIFY(epgsettingspanelClean(panel.epgFooter()));
}

void TstEpgSettingsPanel::grabs()
{
    const QDateTime now = QDateTime::currentDateTime();
    setStatus(QStringLiteral("complete"), now.toSecsSinceEpoch() - 3600);
    addProgrammes(1200, 40);
    guide::EpgManager manager({600000, 600000}, nullptr);
    manager.attach(playlist(true), m_db->databasePath());
    EpgSettingsPanel panel;
    panel.setEpgManager(&manager, m_db);
    panel.loadPlaylist(m_id, true);
    // An unsaved zone, so that the picture also shows a pending card.
    epgsettingspanelChoose(named<xui::GappedComboBox>(&panel, "timeZoneCombo"), 60);
    // The counts arrive late; without the wait the picture could be taken before they are shown.
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&panel, "cachedValue")->text(), QStringLiteral("40 ch  /  1200 pg"),
                              testsupport::workWaitMs());
    panel.resize(630, panel.sizeHint().height());
    testsupport::saveGrabs(&panel, QStringLiteral("epg-settings"));
    emit manager.started();
    // Half a megabyte of one, sent by hand: the picture shows a download at a steady 50%.
    emit manager.progress(524288, 1048576);
    testsupport::saveGrabs(&panel, QStringLiteral("epg-settings-downloading"));
    // Ends the pretended download, so that the German picture shows the panel at rest.
    emit manager.completed(false);
    // German spells the counts out, so neither can be taken for the other.
    i18n::setLanguage(QStringLiteral("de-DE"));
    QTRY_COMPARE_WITH_TIMEOUT(named<xui::Text>(&panel, "cachedValue")->text(),
                              QStringLiteral("40 Sender  /  1200 Sendungen"), testsupport::workWaitMs());
    testsupport::saveGrabs(&panel, QStringLiteral("epg-settings-de-DE"));
    // The language holds for the whole program and not just this panel, so it is put back before
    // the test ends.
    i18n::setLanguage(QStringLiteral("en-US"));
    manager.detach();
}

QTEST_MAIN(TstEpgSettingsPanel)
#include "tst_epgsettingspanel.moc"
