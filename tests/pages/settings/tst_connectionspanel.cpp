// The connections panel: the stream hosts offered for a playlist and its server
// information, old stored host values, the stream format, user agents and
// time-outs, each card saved on its own; loading never writes.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "pages/settings/connectionspanel.h"
#include "panelfixture.h"
#include "settings/playlistsettings.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/unwritablesettings.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "toastrecorder.h"
#include "theme/theme.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/section.h"
#include "xui/segmentedcontrol.h"
#include "xui/stepperfield.h"
#include "xui/textfield.h"

using testsupport::named;

using panelfixture::stored;
using xui::ConnectionsPanel;

namespace {

// The explicit port 8080 is not the default for http, so it has to appear in the host label, while
// the path and the query must not.
const QString kPlaylist = QStringLiteral("http://panel.example:8080/get.php?username=u1&password=p1&type=m3u");

// Builds server information with chosen fields left out. A null url or a negative port leaves the
// field at its default, whereas 0 is written as given, so "port is 0" and "port not set" can be
// tested apart.
xtreamcodes::GeneralInformation server(const QString &url, int port, int httpsPort)
{
    xtreamcodes::GeneralInformation info;
    if (!url.isNull())
        info.server_info.url = url;
    if (port >= 0)
        info.server_info.port = port;
    if (httpsPort >= 0)
        info.server_info.https_port = httpsPort;
    return info;
}

QStringList items(const xui::GappedComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemData(i).toString() + QLatin1Char('|') + combo->itemText(i);
    return out;
}

// The label and the button are checked together, so a card that shows one sign without the other
// does not pass as pending.
bool connectionspanelPending(const xui::account::CardSaveFooter &footer)
{
    return !footer.pending->isHidden() && footer.save->isEnabled();
}

// Not simply the opposite of the check above: a footer whose label and button disagree fails both,
// so a half-updated card is caught whichever state is expected.
bool clean(const xui::account::CardSaveFooter &footer)
{
    return footer.pending->isHidden() && !footer.save->isEnabled();
}

// Sets the value and then emits the signal by hand, so the panel is told of the choice as it would
// be for a person's pick.
void pickFormat(ConnectionsPanel &panel, const QString &value)
{
    named<xui::SegmentedControl>(&panel, "formatControl")->setValue(value);
    emit named<xui::SegmentedControl>(&panel, "formatControl")->valueChanged(value);
}

// A combo box reports a changed index itself, so no signal is emitted here. A key that is not
// offered gives -1 from findData() and would clear the selection, so tests must load server
// information that offers the host first.
void pickHost(ConnectionsPanel &panel, const QString &value)
{
    named<xui::GappedComboBox>(&panel, "hostCombo")
        ->setCurrentIndex(named<xui::GappedComboBox>(&panel, "hostCombo")->findData(value));
}

} // namespace

// Stored values are kept apart by playlist id rather than by clearing the settings. A test that
// needs stored values writes them under its own id before loading the panel.
class TstConnectionsPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    int m_counter = 0;
    QString m_id;

private slots:
    // Qt Test calls this before each test function and again before each data row, so every row
    // gets an id of its own: cn1, cn2 and so on. What one row saves cannot show up in the next.
    void init()
    {
        theme::applyTheme(QStringLiteral("light"));
        m_id = QStringLiteral("cn%1").arg(++m_counter);
    }

    void hostChoices_data();
    void hostChoices();
    void loadingNeverWrites_data();
    void loadingNeverWrites();
    void streamingSave();
    void unknownStreamFormat();
    void userAgents_data();
    void userAgents();
    void timeouts_data();
    void timeouts();
    void otherCardsKeepStreamingEdits();
    void storedValuesShownWhole_data();
    void storedValuesShownWhole();
    void editsElsewhereKeptOnSave_data();
    void editsElsewhereKeptOnSave();
    void saveToAFileThatCannotBeWritten();
    void restoreDefaults();
    void m3uPlaylist();
    void emptyIdentifier();
    void languageChangeKeepsChoices();
    void wheelLeavesHostAlone();
    void grabs();
};

// The playlist's own host comes first, then the server's http address, then its https address. The
// box is enabled when there is more than one entry to choose from.
void TstConnectionsPanel::hostChoices_data()
{
    QTest::addColumn<QString>("playlistUrl");
    QTest::addColumn<xtreamcodes::GeneralInformation>("info");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("enabled");

    // The spaces around the server's url are trimmed. Ports 80 and 443 are left out of the
    // addresses because they are the defaults of their schemes, while 8080 in the playlist's
    // address stays.
    QTest::newRow("playlist, server http and https")
        << kPlaylist << server(QStringLiteral("  stream.example "), 80, 443)
        << QStringList{QStringLiteral("input_http|http://panel.example:8080  ·  from playlist URL"),
                       QStringLiteral("api_http|http://stream.example  ·  from server"),
                       QStringLiteral("api_https|https://stream.example  ·  from server (HTTPS)")}
        << true;
    // The scheme of the playlist URL decides the key: https gives input_https, and the label says
    // so.
    QTest::newRow("https playlist, no server answer")
        << QStringLiteral("https://panel.example/get.php?username=u1&password=p1") << xtreamcodes::GeneralInformation()
        << QStringList{QStringLiteral("input_https|https://panel.example  ·  from playlist URL (HTTPS)")} << false;
    // Ports without a host name give no address, so the server adds nothing to the list.
    QTest::newRow("server without url") << kPlaylist << server(QString(), 8080, 8443)
                                        << QStringList{QStringLiteral(
                                               "input_http|http://panel.example:8080  ·  from playlist URL")}
                                        << false;
    QTest::newRow("server base equals the playlist's, no https port")
        << kPlaylist << server(QStringLiteral("panel.example"), 8080, 0)
        << QStringList{QStringLiteral("input_http|http://panel.example:8080  ·  from playlist URL")} << false;
    // Port 8000 is kept because it is not the default for http. With -1 the https port is not set
    // at all, and no https entry appears.
    QTest::newRow("another server without https port")
        << kPlaylist << server(QStringLiteral("cdn.example"), 8000, -1)
        << QStringList{QStringLiteral("input_http|http://panel.example:8080  ·  from playlist URL"),
                       QStringLiteral("api_http|http://cdn.example:8000  ·  from server")}
        << true;
    // Even when no address can be read from the URL the box keeps one entry, with the key
    // input_http and a text saying so, and is disabled.
    QTest::newRow("no endpoint at all") << QStringLiteral("not a url") << xtreamcodes::GeneralInformation()
                                        << QStringList{QStringLiteral("input_http|(no endpoint available)")} << false;
}

// The id is new, so no host is stored and the first entry is selected. Showing it must not count
// as an edit: the card stays clean.
void TstConnectionsPanel::hostChoices()
{
    QFETCH(QString, playlistUrl);
    QFETCH(xtreamcodes::GeneralInformation, info);
    QFETCH(QStringList, expected);
    QFETCH(bool, enabled);
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, playlistUrl, info);
    QCOMPARE(items(named<xui::GappedComboBox>(&panel, "hostCombo")), expected);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "hostCombo")->isEnabled(), enabled);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "hostCombo")->currentIndex(), 0);
    QVERIFY(clean(panel.streamingFooter()));
    QVERIFY(!named<xui::Section>(&panel, "streamingSection")->isHidden());
}

// An invalid variant means that no host is stored. The last column is the key shown after loading,
// which may differ from the stored one.
void TstConnectionsPanel::loadingNeverWrites_data()
{
    QTest::addColumn<QString>("playlistUrl");
    QTest::addColumn<QVariant>("storedHost");
    QTest::addColumn<xtreamcodes::GeneralInformation>("info");
    QTest::addColumn<QString>("shown");

    const auto full = server(QStringLiteral("stream.example"), 80, 443);
    const auto missing = xtreamcodes::GeneralInformation();
    QTest::newRow("nothing stored") << kPlaylist << QVariant() << full << "input_http";
    // The old value "input" does not name a scheme. It is matched to the scheme of the playlist
    // URL, here https.
    QTest::newRow("old input, https playlist") << QStringLiteral("https://panel.example/get.php?username=u&password=p")
                                               << QVariant(QStringLiteral("input")) << full << "input_https";
    QTest::newRow("old api reads as from server") << kPlaylist << QVariant(QStringLiteral("api")) << full << "api_http";
    QTest::newRow("stored choice offered") << kPlaylist << QVariant(QStringLiteral("api_https")) << full << "api_https";
    // The server's answer is missing this time: the fallback is shown, the
    // person's stored choice stays for the next time the server answers.
    QTest::newRow("server answer missing")
        << kPlaylist << QVariant(QStringLiteral("api_https")) << missing << "input_http";
    // With an https port of 0 the stored api_https is not among the entries, so the playlist's own
    // host is shown instead.
    QTest::newRow("server has no https port") << kPlaylist << QVariant(QStringLiteral("api_https"))
                                              << server(QStringLiteral("stream.example"), 80, 0) << "input_http";
}

void TstConnectionsPanel::loadingNeverWrites()
{
    QFETCH(QString, playlistUrl);
    QFETCH(QVariant, storedHost);
    QFETCH(xtreamcodes::GeneralInformation, info);
    QFETCH(QString, shown);
    if (storedHost.isValid())
        panelfixture::store(m_id, QStringLiteral("connection/host_source"), storedHost);
    // Snapshot of the playlist's stored keys before the panel exists. It is compared after
    // loading, so a value rewritten, added or removed by the load would show.
    const QVariantMap before = panelfixture::playlistKeys(m_id);

    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, playlistUrl, info);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "hostCombo")->currentData().toString(), shown);
    QVERIFY(clean(panel.streamingFooter()));
    QCOMPARE(panelfixture::playlistKeys(m_id), before);

    // Saving another card keeps the stored host as it was (none stays none).
    QTest::keyClicks(panel.userAgentField(ConnectionsPanel::ApiRow)->lineEdit(), QStringLiteral("Agent/1"));
    // Saves the user agent card while the host shown may differ from the one stored. When no host
    // was stored, both sides of the later comparison are invalid variants, which also proves that
    // no key was created.
    panel.userAgentFooter().save->click();
    QCOMPARE(stored(m_id, QStringLiteral("connection/ua_xtream")).toString(), QStringLiteral("Agent/1"));
    QCOMPARE(stored(m_id, QStringLiteral("connection/host_source")), storedHost);
    QVERIFY(clean(panel.streamingFooter()));

    // Only the streaming card's Save stores the choice shown.
    pickFormat(panel, QStringLiteral("m3u8"));
    // The format was changed first because click() does nothing on a disabled button. The host was
    // not touched, yet the one shown is stored with the format: in the row without a server
    // answer, api_https is replaced by input_http.
    panel.streamingFooter().save->click();
    QCOMPARE(stored(m_id, QStringLiteral("connection/host_source")).toString(), shown);
}

void TstConnectionsPanel::streamingSave()
{
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));
    pickFormat(panel, QStringLiteral("compat"));
    QVERIFY(connectionspanelPending(panel.streamingFooter()));
    // Back to the format that was loaded, and the card is clean again. Pending therefore means
    // that the fields differ from what is saved, not that something was touched.
    pickFormat(panel, QStringLiteral("ts"));
    QVERIFY(clean(panel.streamingFooter()));
    pickFormat(panel, QStringLiteral("m3u8"));
    pickHost(panel, QStringLiteral("api_https"));
    QVERIFY(connectionspanelPending(panel.streamingFooter()));
    QVERIFY(clean(panel.userAgentFooter()));

    // Starts after the edits, so it holds what the save itself logs: one message for the whole
    // card, with both the format and the host.
    panelfixture::LogCapture log("network");
    panel.streamingFooter().save->click();
    QCOMPARE(stored(m_id, QStringLiteral("connection/stream_format")).toString(), QStringLiteral("m3u8"));
    QCOMPARE(stored(m_id, QStringLiteral("connection/host_source")).toString(), QStringLiteral("api_https"));
    QVERIFY(clean(panel.streamingFooter()));
    QCOMPARE(log.messages(),
             QStringList{QStringLiteral("streaming settings saved publicId=%1 format=m3u8 host=api_https").arg(m_id)});

    // A new load shows what was stored.
    ConnectionsPanel again;
    // A second panel has no memory of the first, so what it shows comes from the settings. It
    // needs the same server information, or api_https would not be offered and the fallback would
    // be shown.
    again.loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));
    QCOMPARE(named<xui::SegmentedControl>(&again, "formatControl")->value().toString(), QStringLiteral("m3u8"));
    QCOMPARE(named<xui::GappedComboBox>(&again, "hostCombo")->currentData().toString(), QStringLiteral("api_https"));
    QVERIFY(clean(again.streamingFooter()));
}

// A format the panel does not know is shown as ts. Unlike a host that is not offered at the
// moment, this leaves the card pending right after loading, so the replacement can be saved
// without a further edit; until then "rtmp" stays stored.
void TstConnectionsPanel::unknownStreamFormat()
{
    panelfixture::store(m_id, QStringLiteral("connection/stream_format"), QStringLiteral("rtmp"));
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, xtreamcodes::GeneralInformation());
    QCOMPARE(named<xui::SegmentedControl>(&panel, "formatControl")->value().toString(), QStringLiteral("ts"));
    QVERIFY(connectionspanelPending(panel.streamingFooter()));
    panel.streamingFooter().save->click();
    QCOMPARE(stored(m_id, QStringLiteral("connection/stream_format")).toString(), QStringLiteral("ts"));
}

// The key column leaves out the "connection/" prefix. An invalid variant stands for a key that
// does not exist, both before and after the save.
void TstConnectionsPanel::userAgents_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pendingAfter");
    QTest::addColumn<QVariant>("after");
    // Spaces at both ends are trimmed when saving: " Agent/2 " is stored as "Agent/2".
    QTest::newRow("api, typed with spaces")
        << 0 << "ua_xtream" << QVariant() << false << " Agent/2 " << true << QVariant(QStringLiteral("Agent/2"));
    // Three spaces trim to nothing, which equals the empty value loaded, so the card does not
    // become pending and saving creates no key.
    QTest::newRow("epg, spaces only are empty") << 1 << "ua_epg" << QVariant() << false << "   " << false << QVariant();
    // Emptying a field means going back to the default, and that is stored by removing the key
    // rather than by writing an empty string.
    QTest::newRow("images, emptied removes the key")
        << 2 << "ua_images" << QVariant(QStringLiteral("Old/1")) << true << "" << true << QVariant();
}

void TstConnectionsPanel::userAgents()
{
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QVariant, before);
    QFETCH(bool, clearFirst);
    QFETCH(QString, typed);
    QFETCH(bool, pendingAfter);
    QFETCH(QVariant, after);
    if (before.isValid())
        panelfixture::store(m_id, QStringLiteral("connection/") + key, before);
    // This value is not edited in the test. It is there to show that saving the card leaves a
    // neighbouring user agent key as it was.
    panelfixture::store(m_id, QStringLiteral("connection/ua_player"), QStringLiteral("Player/9"));
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, xtreamcodes::GeneralInformation());
    xui::TextField *field = panel.userAgentField(row);
    QCOMPARE(field->text(), before.toString());
    QVERIFY(!field->lineEdit()->placeholderText().isEmpty());
    QCOMPARE(field->helperText(), QStringLiteral("Leave empty to use the default."));
    // The old text is selected and deleted with a key press, so the field receives the edit as it
    // would from a person.
    if (clearFirst) {
        field->lineEdit()->selectAll();
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    }
    QTest::keyClicks(field->lineEdit(), typed);
    QCOMPARE(connectionspanelPending(panel.userAgentFooter()), pendingAfter);
    QVERIFY(clean(panel.timeoutFooter()));

    panelfixture::LogCapture log("network");
    // In the row with spaces only, the button is disabled and click() would do nothing. Invoking
    // the signal reaches the save code in that case too.
    QMetaObject::invokeMethod(panel.userAgentFooter().save, "clicked"); // saving even when clean
    QCOMPARE(stored(m_id, QStringLiteral("connection/") + key), after);
    QCOMPARE(stored(m_id, QStringLiteral("connection/ua_player")).toString(), QStringLiteral("Player/9"));
    QCOMPARE(log.messages(), QStringList{QStringLiteral("user agents saved publicId=%1").arg(m_id)});
    QVERIFY(clean(panel.userAgentFooter()));
}

// The seconds listed are those the label names while no value is set: 20 for the API and the
// guide, 10 for images.
void TstConnectionsPanel::timeouts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("defaultSeconds");
    QTest::newRow("api") << 0 << "timeout_xtream" << 20;
    QTest::newRow("epg") << 1 << "timeout_epg" << 20;
    QTest::newRow("images") << 2 << "timeout_images" << 10;
}

void TstConnectionsPanel::timeouts()
{
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(int, defaultSeconds);
    ConnectionsPanel panel;
    // Loaded as an M3U playlist with an empty URL, which shows that the time-out card depends on
    // neither the playlist kind nor a host.
    panel.loadPlaylist(m_id, false, QString(), xtreamcodes::GeneralInformation());
    xui::StepperField *stepper = panel.timeoutStepper(row);
    QCOMPARE(stepper->valueLabel()->text(), QStringLiteral("Default · %1 s").arg(defaultSeconds));
    // Each press adds 5 seconds and the first one leaves the default, so the value goes from 0 to
    // 5 and then to 10.
    stepper->plusButton()->click();
    stepper->plusButton()->click();
    QCOMPARE(stepper->valueLabel()->text(), QStringLiteral("10 s"));
    QVERIFY(connectionspanelPending(panel.timeoutFooter()));

    panelfixture::LogCapture log("network");
    panel.timeoutFooter().save->click();
    QCOMPARE(stored(m_id, QStringLiteral("connection/") + key).toInt(), 10);
    // The log message names the three time-outs together. Rows left at their default appear as 0,
    // so for the guide row the values are 0, 10 and 0.
    const QStringList values{row == 0 ? QStringLiteral("10") : QStringLiteral("0"),
                             row == 1 ? QStringLiteral("10") : QStringLiteral("0"),
                             row == 2 ? QStringLiteral("10") : QStringLiteral("0")};
    QCOMPARE(log.messages(),
             QStringList{QStringLiteral("connection timeouts saved publicId=%1 xtream=%2 epg=%3 images=%4")
                             .arg(m_id, values[0], values[1], values[2])});
    QVERIFY(clean(panel.timeoutFooter()));

    // Back to the default: the key goes.
    stepper->setValue(300);
    stepper->plusButton()->click(); // stays at the top
    QCOMPARE(stepper->value(), 300);
    // One press down from 5 gives 0, which stands for the default. The card is pending because 10
    // is stored, and saving 0 removes the key instead of writing a zero.
    stepper->setValue(5);
    stepper->minusButton()->click();
    QVERIFY(connectionspanelPending(panel.timeoutFooter()));
    panel.timeoutFooter().save->click();
    QVERIFY(!stored(m_id, QStringLiteral("connection/") + key).isValid());
}

void TstConnectionsPanel::otherCardsKeepStreamingEdits()
{
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));
    pickFormat(panel, QStringLiteral("m3u8"));
    pickHost(panel, QStringLiteral("api_http"));
    panel.timeoutStepper(ConnectionsPanel::EpgRow)->plusButton()->click();
    panel.timeoutFooter().save->click();
    // The streaming card's edits were not written by the other card's save. No key exists for
    // either value, so the defaults "ts" and "input" come back.
    QCOMPARE(settings::loadConnection(m_id).streamFormat, QStringLiteral("ts"));
    QCOMPARE(settings::loadConnection(m_id).hostSource, QStringLiteral("input"));
    // One press from the default gives 5.
    QCOMPARE(stored(m_id, QStringLiteral("connection/timeout_epg")).toInt(), 5);
    // The edits also have to remain in the fields, so the save of one card must not reload or
    // reset the others.
    QVERIFY(connectionspanelPending(panel.streamingFooter()));
    QVERIFY(clean(panel.timeoutFooter()));
}

// Stored values beyond what the fields let a person type (a long user agent from
// a hand edit, a time-out above the stepper's top) are shown whole and leave the
// card clean; saving stores them as they were, not cut to the limits.
void TstConnectionsPanel::storedValuesShownWhole_data()
{
    // Both values lie above the limits checked at the end of the test, 500 characters and 300
    // seconds.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("user agent of 600 characters") << "ua_epg" << QVariant(QString(600, QLatin1Char('a')));
    QTest::newRow("time-out of 600 seconds") << "timeout_images" << QVariant(600);
}

void TstConnectionsPanel::storedValuesShownWhole()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // Stored before the panel is loaded, past the fields and their limits, as an edit of the
    // settings file by hand would do.
    panelfixture::store(m_id, QStringLiteral("connection/") + key, value);
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, xtreamcodes::GeneralInformation());
    if (key == QLatin1String("ua_epg"))
        QCOMPARE(panel.userAgentField(ConnectionsPanel::EpgRow)->text(), value.toString());
    else
        QCOMPARE(panel.timeoutStepper(ConnectionsPanel::ImagesRow)->value(), value.toInt());
    // A value cut while loading would differ from the stored one and leave its card pending, so a
    // clean footer is a second sign that it was taken whole.
    QVERIFY(clean(panel.userAgentFooter()));
    QVERIFY(clean(panel.timeoutFooter()));

    // Saving the card of the value, for an edit of another row, keeps it whole.
    QTest::keyClicks(panel.userAgentField(ConnectionsPanel::ApiRow)->lineEdit(), QStringLiteral("Agent/1"));
    // An edit in the API row of both cards enables both Save buttons. Whichever card holds the
    // long value then writes it again, and it must come out unchanged.
    panel.timeoutStepper(ConnectionsPanel::ApiRow)->plusButton()->click();
    panel.userAgentFooter().save->click();
    panel.timeoutFooter().save->click();
    QCOMPARE(stored(m_id, QStringLiteral("connection/") + key), value);
    QCOMPARE(stored(m_id, QStringLiteral("connection/ua_xtream")).toString(), QStringLiteral("Agent/1"));

    // The limits still bound typing once the value is gone.
    {
        // The block ends the QSettings object, whose destructor writes out the removal, before the
        // panel is loaded again.
        QSettings settings;
        settings.remove(QStringLiteral("ombrix/playlist/%1/connection/%2").arg(m_id, key));
    }
    panel.loadPlaylist(m_id, true, kPlaylist, xtreamcodes::GeneralInformation());
    // The same panel is used again rather than a new one, so a limit left behind by the long value
    // would be noticed here.
    QCOMPARE(panel.userAgentField(ConnectionsPanel::EpgRow)->lineEdit()->maxLength(), 500);
    QCOMPARE(panel.timeoutStepper(ConnectionsPanel::ImagesRow)->maximum(), 300);
}

// With single-instance off, another window may change this playlist's connection
// keys while the panel is open: a card's Save writes its own keys over what is
// stored now and leaves the others as the other window left them.
void TstConnectionsPanel::editsElsewhereKeptOnSave_data()
{
    QTest::addColumn<QString>("card");
    QTest::newRow("streaming") << QStringLiteral("streaming");
    QTest::newRow("user agents") << QStringLiteral("agents");
    QTest::newRow("time-outs") << QStringLiteral("timeouts");
}

// The panel is loaded before the other window's edits are stored, so what it holds is out of date
// by the time a card is saved. That order is the point of the test.
void TstConnectionsPanel::editsElsewhereKeptOnSave()
{
    QFETCH(QString, card);
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));

    // The other window's edits, one per card.
    panelfixture::store(m_id, QStringLiteral("connection/stream_format"), QStringLiteral("compat"));
    // The images agent belongs to a field of the user agent card, while the player agent on the
    // next line is not among the fields the tests fill. The two have different outcomes when that
    // card is saved.
    panelfixture::store(m_id, QStringLiteral("connection/ua_images"), QStringLiteral("Elsewhere/1"));
    panelfixture::store(m_id, QStringLiteral("connection/ua_player"), QStringLiteral("Player/2"));
    panelfixture::store(m_id, QStringLiteral("connection/timeout_epg"), 45);

    if (card == QLatin1String("streaming")) {
        pickHost(panel, QStringLiteral("api_https"));
        pickFormat(panel, QStringLiteral("m3u8"));
        panel.streamingFooter().save->click();
    } else if (card == QLatin1String("agents")) {
        QTest::keyClicks(panel.userAgentField(ConnectionsPanel::ApiRow)->lineEdit(), QStringLiteral("Agent/1"));
        panel.userAgentFooter().save->click();
    } else {
        panel.timeoutStepper(ConnectionsPanel::ApiRow)->plusButton()->click();
        panel.timeoutFooter().save->click();
    }

    const settings::ConnectionSettings after = settings::loadConnection(m_id);
    // A saved card writes all its fields as the panel shows them. Saving the user agents puts the
    // images field, empty since loading, over "Elsewhere/1"; saving the time-outs puts the guide's
    // 0 over 45. Values of the cards not saved keep the other window's edits.
    QCOMPARE(after.streamFormat,
             card == QLatin1String("streaming") ? QStringLiteral("m3u8") : QStringLiteral("compat"));
    QCOMPARE(after.uaImages, card == QLatin1String("agents") ? QString() : QStringLiteral("Elsewhere/1"));
    QCOMPARE(after.uaXtream, card == QLatin1String("agents") ? QStringLiteral("Agent/1") : QString());
    // Holds for all three rows, the user agent card included: the save starts from the values
    // stored now and so carries the player agent along.
    QCOMPARE(after.uaPlayer, QStringLiteral("Player/2"));
    QCOMPARE(after.timeoutEpg, card == QLatin1String("timeouts") ? 0 : 45);
    // One press on the API stepper gives 5; in the other rows the time-out was never set.
    QCOMPARE(after.timeoutXtream, card == QLatin1String("timeouts") ? 5 : 0);
}

// A card's Save with a settings file that cannot be written says so, and the card
// stays pending with what was typed.
void TstConnectionsPanel::saveToAFileThatCannotBeWritten()
{
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, xtreamcodes::GeneralInformation());
    QTest::keyClicks(panel.userAgentField(ConnectionsPanel::ApiRow)->lineEdit(), QStringLiteral("Agent/1"));
    // Attached before the failing save so that its message cannot be missed.
    ToastRecorder toasts(&panel);
    {
        // The settings are unwritable for this one click. The end of the block lifts that again,
        // so that the second save can go through.
        testsupport::UnwritableSettings unwritable;
        panel.userAgentFooter().save->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Error),
                              QStringList(QStringLiteral("Could not save: the settings file cannot be written.")),
                              testsupport::workWaitMs());
    // After the failure the panel's record of what is saved must not have moved on. If saved()
    // already held the new agent, the card would look clean and the text would be lost without
    // notice.
    QVERIFY(connectionspanelPending(panel.userAgentFooter()));
    QCOMPARE(panel.saved().uaXtream, QString());
    QCOMPARE(panel.userAgentField(ConnectionsPanel::ApiRow)->text(), QStringLiteral("Agent/1"));

    // Works without typing again, because the card stayed pending and its button enabled.
    panel.userAgentFooter().save->click();
    QVERIFY(clean(panel.userAgentFooter()));
    QCOMPARE(stored(m_id, QStringLiteral("connection/ua_xtream")).toString(), QStringLiteral("Agent/1"));
}

void TstConnectionsPanel::restoreDefaults()
{
    // Every card gets at least one value that is not its default, so each of the three Restore
    // buttons has something to change.
    settings::ConnectionSettings before;
    before.streamFormat = QStringLiteral("compat");
    before.hostSource = QStringLiteral("api_http");
    before.uaEpg = QStringLiteral("Guide/1");
    before.timeoutImages = 30;
    settings::saveConnection(m_id, before);
    const QVariantMap keys = panelfixture::playlistKeys(m_id);

    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));
    panelfixture::LogCapture log("network");
    // Restore changes the fields and leaves the storing to Save, so all three cards must end up
    // pending.
    panel.streamingFooter().restore->click();
    panel.userAgentFooter().restore->click();
    panel.timeoutFooter().restore->click();
    QCOMPARE(named<xui::SegmentedControl>(&panel, "formatControl")->value().toString(), QStringLiteral("ts"));
    // The default host is shown as the playlist's own address, with the key that matches the http
    // scheme of its URL.
    QCOMPARE(named<xui::GappedComboBox>(&panel, "hostCombo")->currentData().toString(), QStringLiteral("input_http"));
    QCOMPARE(panel.userAgentField(ConnectionsPanel::EpgRow)->text(), QString());
    QCOMPARE(panel.timeoutStepper(ConnectionsPanel::ImagesRow)->value(), 0);
    QVERIFY(connectionspanelPending(panel.streamingFooter()));
    QVERIFY(connectionspanelPending(panel.userAgentFooter()));
    QVERIFY(connectionspanelPending(panel.timeoutFooter()));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(log.messages(), (QStringList{QStringLiteral("streaming settings reset pending save"),
                                          QStringLiteral("user agents reset pending save"),
                                          QStringLiteral("connection timeouts reset pending save")}));
    // Unchanged from the snapshot taken before loading, so none of the three Restore clicks wrote
    // or removed a key.
    QCOMPARE(panelfixture::playlistKeys(m_id), keys);

    // On a card that already holds the defaults, Restore leaves it clean.
    ConnectionsPanel fresh;
    // This id has no stored values, so the fields already hold the defaults and restoring them
    // changes nothing that could be saved.
    fresh.loadPlaylist(QStringLiteral("cn-fresh%1").arg(m_counter), true, kPlaylist, xtreamcodes::GeneralInformation());
    fresh.userAgentFooter().restore->click();
    fresh.streamingFooter().restore->click();
    QVERIFY(clean(fresh.userAgentFooter()));
    QVERIFY(clean(fresh.streamingFooter()));
}

// One panel is loaded twice, first as Xtream and then as M3U, to show what the second load hides
// and what it leaves alone.
void TstConnectionsPanel::m3uPlaylist()
{
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));
    const QStringList hostsBefore = items(named<xui::GappedComboBox>(&panel, "hostCombo"));
    panel.loadPlaylist(m_id, false, QStringLiteral("http://lists.example/tv.m3u"), xtreamcodes::GeneralInformation());
    QVERIFY(named<xui::Section>(&panel, "streamingSection")->isHidden());
    QCOMPARE(items(named<xui::GappedComboBox>(&panel, "hostCombo")), hostsBefore); // left as it was
    // The user agent card still edits and saves with the streaming section hidden.
    QTest::keyClicks(panel.userAgentField(ConnectionsPanel::ImagesRow)->lineEdit(), QStringLiteral("Img/1"));
    panel.userAgentFooter().save->click();
    QCOMPARE(stored(m_id, QStringLiteral("connection/ua_images")).toString(), QStringLiteral("Img/1"));
    // No host was stored in this test, so "input" is the default; saving another card has not
    // written the host from the hidden section.
    QCOMPARE(settings::loadConnection(m_id).hostSource, QStringLiteral("input"));
}

// Without an id there is no place to store anything, so the whole panel is disabled. The signals
// are invoked directly because click() has no effect on a disabled button, and the save code must
// hold back by itself.
void TstConnectionsPanel::emptyIdentifier()
{
    ConnectionsPanel panel;
    panel.loadPlaylist(QString(), true, kPlaylist, xtreamcodes::GeneralInformation());
    QVERIFY(!panel.isEnabled());
    // Keys of the whole settings store, not of one playlist, so a value written under an empty id
    // would be found too.
    const QStringList before = QSettings().allKeys();
    QMetaObject::invokeMethod(panel.userAgentFooter().save, "clicked");
    QMetaObject::invokeMethod(panel.streamingFooter().save, "clicked");
    QCOMPARE(QSettings().allKeys(), before);
}

// Both picks are left unsaved. Translating the texts again replaces the labels of the segments and
// of the combo box, and the selection must come through by its key.
void TstConnectionsPanel::languageChangeKeepsChoices()
{
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));
    pickFormat(panel, QStringLiteral("compat"));
    pickHost(panel, QStringLiteral("api_https"));
    {
        // Marks the texts of this panel's context and restores them at the end of the block.
        testsupport::MarkingTranslator translator("xui::ConnectionsPanel");
        translator.install();
        QCOMPARE(named<xui::SegmentedControl>(&panel, "formatControl")->value().toString(), QStringLiteral("compat"));
        QCOMPARE(named<xui::GappedComboBox>(&panel, "hostCombo")->currentData().toString(),
                 QStringLiteral("api_https"));
        // The address is data and stays as it is; just the note about its origin is translated, so
        // the brackets enclose that part alone.
        QCOMPARE(named<xui::GappedComboBox>(&panel, "hostCombo")->currentText(),
                 QStringLiteral("https://stream.example  ·  [from server (HTTPS)]"));
        QCOMPARE(named<xui::Section>(&panel, "streamingSection")->title(), QStringLiteral("[Live streaming]"));
        QCOMPARE(panel.timeoutStepper(0)->valueLabel()->text(), QStringLiteral("[Default · 20 s]"));
        // value(2) returns an empty segment if there are fewer than three, so a missing one fails
        // the comparison instead of reading past the end.
        QCOMPARE(named<xui::SegmentedControl>(&panel, "formatControl")->segments().value(2).label,
                 QStringLiteral("[Compatibility]"));
        QVERIFY(connectionspanelPending(panel.streamingFooter()));
    }
    // The label follows the switch back as well, with the translator gone.
    QCOMPARE(panel.timeoutStepper(0)->valueLabel()->text(), QStringLiteral("Default · 20 s"));
}

void TstConnectionsPanel::wheelLeavesHostAlone()
{
    auto *panel = new ConnectionsPanel;
    panelfixture::ScrollPage page(panel);
    QVERIFY(page.activate());
    panel->loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));
    // Three hosts are offered here, so a wheel turn taken by the combo box would have somewhere to
    // go. The index must stay at 0 and the page must scroll instead, which shows that the event
    // was passed on and not just dropped.
    panelfixture::turnWheel(named<xui::GappedComboBox>(panel, "hostCombo"));
    QCOMPARE(named<xui::GappedComboBox>(panel, "hostCombo")->currentIndex(), 0);
    QVERIFY(page.area.verticalScrollBar()->value() > 0);
}

void TstConnectionsPanel::grabs()
{
    ConnectionsPanel panel;
    panel.loadPlaylist(m_id, true, kPlaylist, server(QStringLiteral("stream.example"), 80, 443));
    // Two unsaved edits, one in the streaming card and one in the time-outs, put the pending state
    // into the picture.
    pickFormat(panel, QStringLiteral("m3u8"));
    panel.timeoutStepper(ConnectionsPanel::EpgRow)->plusButton()->click();
    // The width is fixed and the height follows the panel's own hint, so the picture takes in the
    // whole panel. The readability check then runs at this width.
    panel.resize(630, panel.sizeHint().height());
    testsupport::saveGrabs(&panel, QStringLiteral("connections"));
    QVERIFY(testsupport::textsReadable(&panel));
}

QTEST_MAIN(TstConnectionsPanel)
#include "tst_connectionspanel.moc"
