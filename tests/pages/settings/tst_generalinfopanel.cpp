// The general info panel: every row from the provider's record (absent, empty and
// odd values), provider texts as plain text, the password concealed until asked
// for, the M3U mode, the server clock through a clock seam, and language changes.

#include <ctime>

#include <QTest>
#include <QTimer>

#include "i18n/i18n.h"
#include "pages/settings/generalinfopanel.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/named.h"
#include "theme/theme.h"
#include "xui/divider.h"
#include "xui/iconbutton.h"
#include "xui/section.h"
#include "xui/text.h"

using testsupport::named;

using xui::GeneralInfoPanel;
using Info = xtreamcodes::GeneralInformation;
using namespace Qt::StringLiterals;

// Test data columns below hold std::optional<QString>, so the type must be known to Qt's meta-type
// system. The macro has to stand at global scope and ahead of the first addColumn or QFETCH that
// uses the type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The mask has one bullet for each character, so this fits the six-character passwords used here
// ("secret" and "s3cr<t"). A password of another length needs its own string, as the seven bullets
// in anotherRecordStartsConcealed() show.
const QString kBullets6 = QString(6, QChar(0x2022));

// Record times are built in UTC, while the expected texts are in the local zone set by
// initTestCase(), which is 5 h 45 min ahead.
QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Built afresh on each call, so a test can change its copy freely. The message and server_protocol
// are left unset: tests that need them fill them in, and the host row then falls back to http.
// Changing a value here changes the expected rows in rows_data() and the times in serverClock().
Info fullRecord()
{
    Info info;
    auto &user = info.user_info;
    user.status = QStringLiteral("Active");
    user.username = QStringLiteral("alice");
    user.password = QStringLiteral("secret");
    user.exp_date = utc(2027, 3, 1, 12, 0);
    user.created_at = utc(2025, 1, 31, 20, 30);
    user.is_trial = false;
    user.max_connections = 2;
    user.allowed_output_formats = QStringList{QStringLiteral("m3u8"), QStringLiteral("ts")};
    auto &server = info.server_info;
    server.url = QStringLiteral("panel.example.net");
    server.port = 8080;
    server.https_port = 8443;
    server.timezone = QStringLiteral("Europe/Paris");
    server.timestamp_now = utc(2026, 12, 12, 4, 15);
    return info;
}

// Walks the rows by number, so the result is in enum order and an expected list must have RowCount
// entries in that same order.
QStringList shownValues(const GeneralInfoPanel &panel)
{
    QStringList out;
    for (int row = 0; row < GeneralInfoPanel::RowCount; ++row)
        out << panel.value(GeneralInfoPanel::Row(row))->text();
    return out;
}

// Emits the timer's timeout by name and directly, so the panel's slot has run when this returns
// and no test waits a real second. It fires whether or not the timer is active, so whether the
// clock runs has to be checked apart from it.
void runClock(GeneralInfoPanel &panel)
{
    auto *timer = panel.findChild<QTimer *>(QLatin1String(GeneralInfoPanel::kClockTimerName));
    QVERIFY(timer);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// A missing timer counts as not running, just as a stopped one does.
bool clockRunning(const GeneralInfoPanel &panel)
{
    auto *timer = panel.findChild<QTimer *>(QLatin1String(GeneralInfoPanel::kClockTimerName));
    return timer && timer->isActive();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, between initTestCase() and
// cleanupTestCase(), and calls a test once for each row of the _data slot that bears its name.
// Theme, language and time zone are shared by the whole process, so a test that changes one has to
// put it back.
class TstGeneralInfoPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Null when TZ was not set at all, which is different from set but empty. cleanupTestCase()
    // relies on that difference.
    QByteArray m_previousTz;

private slots:
    void initTestCase()
    {
        // A machine zone off the hour from UTC, so that every time shows it was
        // turned into local time.
        m_previousTz = qgetenv("TZ");
        // The zone is 5:45 ahead of UTC, so a time left in UTC, or shifted by whole hours only,
        // gives wrong minutes as well. 04:15 UTC has to read 10:00.
        qputenv("TZ", "Asia/Kathmandu");
        // The C library keeps the zone it has read, so it must be told to read TZ again after each
        // change.
        tzset();
        theme::applyTheme(QStringLiteral("light"));
    }
    void cleanupTestCase()
    {
        // A variable that was unset is removed rather than set to an empty string, as an empty TZ
        // has a meaning of its own.
        if (m_previousTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_previousTz);
        tzset();
    }

    void startsEmpty();
    void rows_data();
    void rows();
    void providerMessage_data();
    void providerMessage();
    void password_data();
    void password();
    void anotherRecordStartsConcealed();
    void m3uPlaylist();
    void serverClock();
    void languageChange();
    void labelsBesideTheirValues_data();
    void labelsBesideTheirValues();
    void grabs();
};

void TstGeneralInfoPanel::startsEmpty()
{
    GeneralInfoPanel panel;
    QCOMPARE(shownValues(panel), QStringList(GeneralInfoPanel::RowCount, QStringLiteral("-")));
    QCOMPARE(panel.label(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("Server time"));
    QCOMPARE(named<xui::Section>(&panel, "accountSection")->title(), QStringLiteral("Account"));
    QCOMPARE(named<xui::Section>(&panel, "serverSection")->title(), QStringLiteral("Server"));
    // isHidden() reads the widget's own flag. isVisible() would be false for every child here,
    // because the panel itself is never shown.
    QVERIFY(named<QWidget>(&panel, "messageBox")->isHidden());
    QVERIFY(named<xui::Divider>(&panel, "messageDivider")->isHidden());
}

// Each row pairs a record with the text of all the rows. A dash stands for a value that is absent
// or unusable, while some values that are present but empty stay as empty text.
void TstGeneralInfoPanel::rows_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<QStringList>("expected"); // in row order, server time last

    QTest::newRow("all absent") << Info() << QStringList(GeneralInfoPanel::RowCount, QStringLiteral("-"));
    // Local time can change the date too: created at 20:30 UTC on 31 January, the account reads
    // 02:15 on 1 February. Format names are put in capitals and joined with a comma, the password
    // is bullets, and only the server time has seconds.
    QTest::newRow("full record") << fullRecord()
                                 << QStringList{u"Active"_s,
                                                u"alice"_s,
                                                kBullets6,
                                                u"01/03/2027 17:45"_s,
                                                u"01/02/2025 02:15"_s,
                                                u"No"_s,
                                                u"2"_s,
                                                u"M3U8, TS"_s,
                                                u"http://panel.example.net"_s,
                                                u"8080"_s,
                                                u"8443"_s,
                                                u"Europe/Paris"_s,
                                                u"12/12/2026 10:00:00"_s};

    // Starts from the full record, so the rows not changed here, such as the password and the
    // creation date, must come out as before.
    Info odd = fullRecord();
    odd.user_info.status = QStringLiteral("<b>Banned</b>");
    // Present but empty, which shows as empty text. The absent user name of the first data row
    // shows a dash instead.
    odd.user_info.username = QString();
    // The field is set, but to an invalid date. It must read as a dash, not as an empty or made-up
    // date.
    odd.user_info.exp_date = QDateTime();
    odd.user_info.is_trial = true;
    // Zero is a real number of connections and shows as "0", whereas a port of 0 further down
    // shows a dash.
    odd.user_info.max_connections = 0;
    odd.user_info.allowed_output_formats = QStringList();
    odd.server_info.server_protocol = QStringLiteral("https");
    // Zero and a negative number, neither of which is a usable port, so both port rows show a
    // dash.
    odd.server_info.port = 0;
    odd.server_info.https_port = -1;
    odd.server_info.timezone = QStringLiteral("<i>UTC</i>");
    // The field itself is made absent here, unlike the expiry date above, which is present but
    // invalid.
    odd.server_info.timestamp_now.reset();
    QTest::newRow("odd values") << odd
                                << QStringList{u"<b>Banned</b>"_s,
                                               u""_s,
                                               kBullets6,
                                               u"-"_s,
                                               u"01/02/2025 02:15"_s,
                                               u"Yes"_s,
                                               u"0"_s,
                                               u""_s,
                                               u"https://panel.example.net"_s,
                                               u"-"_s,
                                               u"-"_s,
                                               u"<i>UTC</i>"_s,
                                               u"-"_s};

    Info emptyProtocol;
    emptyProtocol.server_info.url = QStringLiteral("10.0.0.5");
    // A protocol of nothing but a space counts as none given, so the host gets the http prefix
    // just as it does when the field is absent.
    emptyProtocol.server_info.server_protocol = QStringLiteral(" ");
    QStringList hostOnly(GeneralInfoPanel::RowCount, QStringLiteral("-"));
    hostOnly[GeneralInfoPanel::HostRow] = QStringLiteral("http://10.0.0.5");
    QTest::newRow("blank protocol reads as http") << emptyProtocol << hostOnly;

    Info emptyUrl;
    emptyUrl.server_info.url = QString();
    emptyUrl.server_info.server_protocol = QStringLiteral("https");
    QTest::newRow("empty url") << emptyUrl << QStringList(GeneralInfoPanel::RowCount, QStringLiteral("-"));
}

void TstGeneralInfoPanel::rows()
{
    QFETCH(Info, info);
    QFETCH(QStringList, expected);
    GeneralInfoPanel panel;
    // The first argument chooses the mode: true shows the provider's record, false shows the M3U
    // view, which m3uPlaylist() covers.
    panel.loadPlaylist(true, info);
    QCOMPARE(shownValues(panel), expected);
    // Provider texts are never read as markup.
    for (int row = 0; row < GeneralInfoPanel::RowCount; ++row)
        QCOMPARE(panel.value(GeneralInfoPanel::Row(row))->textFormat(), Qt::PlainText);
    QVERIFY(!clockRunning(panel)); // never shown
}

// Pairs the message as the provider sent it with the text the box should show. White space is
// trimmed at both ends, and a message with nothing left after that counts as no message.
void TstGeneralInfoPanel::providerMessage_data()
{
    QTest::addColumn<std::optional<QString>>("message");
    QTest::addColumn<QString>("shown"); // empty: the box stays hidden
    QTest::newRow("absent") << std::optional<QString>() << QString();
    QTest::newRow("blank") << std::optional<QString>(QStringLiteral(" \n\t ")) << QString();
    QTest::newRow("trimmed") << std::optional<QString>(QStringLiteral("  Renew by Friday.\n"))
                             << QStringLiteral("Renew by Friday.");
    QTest::newRow("markup stays text") << std::optional<QString>(QStringLiteral("<a href=\"x\">Pay</a> now"))
                                       << QStringLiteral("<a href=\"x\">Pay</a> now");
}

void TstGeneralInfoPanel::providerMessage()
{
    QFETCH(std::optional<QString>, message);
    QFETCH(QString, shown);
    GeneralInfoPanel panel;
    Info info = fullRecord();
    info.user_info.message = message;
    panel.loadPlaylist(true, info);
    // The box and its divider must appear and vanish together, so both are held against the same
    // condition. The panel is not shown here, hence isHidden() once more.
    QCOMPARE(!named<QWidget>(&panel, "messageBox")->isHidden(), !shown.isEmpty());
    QCOMPARE(!named<xui::Divider>(&panel, "messageDivider")->isHidden(), !shown.isEmpty());
    QCOMPARE(named<xui::Text>(&panel, "messageTitle")->text(), QStringLiteral("Provider message"));
    if (!shown.isEmpty()) {
        QCOMPARE(named<xui::Text>(&panel, "messageBody")->text(), shown);
        QCOMPARE(named<xui::Text>(&panel, "messageBody")->textFormat(), Qt::PlainText);
    }

    // A later record without a message hides the box again.
    panel.loadPlaylist(true, Info());
    QVERIFY(named<QWidget>(&panel, "messageBox")->isHidden());
}

// Gives the text of the password row in both states of the reveal button. An empty and an absent
// password are expected alike: a dash while concealed, and empty text once revealed.
void TstGeneralInfoPanel::password_data()
{
    QTest::addColumn<std::optional<QString>>("password");
    QTest::addColumn<QString>("concealed");
    QTest::addColumn<QString>("revealed");
    QTest::newRow("six characters") << std::optional<QString>(QStringLiteral("s3cr<t")) << kBullets6
                                    << QStringLiteral("s3cr<t");
    QTest::newRow("empty") << std::optional<QString>(QString()) << QStringLiteral("-") << QString();
    QTest::newRow("absent") << std::optional<QString>() << QStringLiteral("-") << QString();
}

// Clicks the button twice, so that revealing and concealing again are both checked. The tooltip
// names what the next click will do, so it changes along with the value.
void TstGeneralInfoPanel::password()
{
    QFETCH(std::optional<QString>, password);
    QFETCH(QString, concealed);
    QFETCH(QString, revealed);
    GeneralInfoPanel panel;
    Info info = fullRecord();
    info.user_info.password = password;
    panel.loadPlaylist(true, info);
    xui::IconButton *button = named<xui::IconButton>(&panel, "revealButton");
    xui::Text *value = panel.value(GeneralInfoPanel::PasswordRow);
    // The button's checked state is the revealed state. The test below for a new record reads it
    // that way.
    QVERIFY(button->isCheckable());
    QVERIFY(!button->isChecked());
    QCOMPARE(value->text(), concealed);
    QCOMPARE(button->toolTip(), QStringLiteral("Show password"));

    button->click();
    QCOMPARE(value->text(), revealed);
    QCOMPARE(button->toolTip(), QStringLiteral("Hide password"));

    button->click();
    QCOMPARE(value->text(), concealed);
    QCOMPARE(button->toolTip(), QStringLiteral("Show password"));
}

// A record loaded while the password is revealed shows its own password
// concealed, and the button offers to show it: nothing is revealed unasked.
void TstGeneralInfoPanel::anotherRecordStartsConcealed()
{
    GeneralInfoPanel panel;
    panel.loadPlaylist(true, fullRecord());
    // The password has to be revealed before the second load, or the test could not tell a reset
    // from a state that never changed.
    named<xui::IconButton>(&panel, "revealButton")->click();
    QCOMPARE(panel.value(GeneralInfoPanel::PasswordRow)->text(), QStringLiteral("secret"));

    Info other = fullRecord();
    other.user_info.password = QStringLiteral("hunter2");
    panel.loadPlaylist(true, other);
    QVERIFY(!named<xui::IconButton>(&panel, "revealButton")->isChecked());
    QCOMPARE(named<xui::IconButton>(&panel, "revealButton")->toolTip(), QStringLiteral("Show password"));
    // Seven bullets for seven characters: the mask follows the new password and is not left over
    // from the six-character one.
    QCOMPARE(panel.value(GeneralInfoPanel::PasswordRow)->text(), QString(7, QChar(0x2022)));

    // A language change redraws the rows but keeps a revealed password revealed,
    // the button saying so.
    named<xui::IconButton>(&panel, "revealButton")->click();
    {
        // The expected texts show the translator's mark, square brackets around each text of this
        // context. It is held in a block of its own so that it goes out of use at the closing
        // brace.
        testsupport::MarkingTranslator translator("xui::GeneralInfoPanel");
        translator.install();
        QCOMPARE(panel.value(GeneralInfoPanel::PasswordRow)->text(), QStringLiteral("hunter2"));
        QCOMPARE(named<xui::IconButton>(&panel, "revealButton")->toolTip(), QStringLiteral("[Hide password]"));
    }
}

void TstGeneralInfoPanel::m3uPlaylist()
{
    GeneralInfoPanel panel;
    // The clock runs only while the panel is shown, so without this the check that M3U mode stops
    // it would prove nothing.
    panel.show();
    Info info = fullRecord();
    info.user_info.message = QStringLiteral("Welcome");
    panel.loadPlaylist(true, info);
    QVERIFY(clockRunning(panel));
    QVERIFY(named<QWidget>(&panel, "messageBox")->isVisible());

    // The same filled record is passed again, so the dashes show that this mode ignores the record
    // rather than that the record was empty.
    panel.loadPlaylist(false, info);
    QStringList expected(GeneralInfoPanel::RowCount, QStringLiteral("-"));
    expected[GeneralInfoPanel::StatusRow] = QStringLiteral("M3U playlist");
    QCOMPARE(shownValues(panel), expected);
    QVERIFY(named<QWidget>(&panel, "messageBox")->isHidden());
    QVERIFY(named<xui::Divider>(&panel, "messageDivider")->isHidden());
    QVERIFY(!clockRunning(panel));

    // Hidden and shown again: the clock stays stopped, and revealing shows nothing.
    panel.hide();
    panel.show();
    QVERIFY(!clockRunning(panel));
    QCOMPARE(panel.value(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("-"));
    named<xui::IconButton>(&panel, "revealButton")->click();
    QCOMPARE(panel.value(GeneralInfoPanel::PasswordRow)->text(), QStringLiteral("-"));
}

// The server's time is taken as current when the record is shown, and runs on
// with the clock only while the panel is shown.
void TstGeneralInfoPanel::serverClock()
{
    // In milliseconds. Only the differences matter: adding 5000 moves the shown time on by five
    // seconds. It is declared before the panel because the panel's clock function holds a
    // reference to it.
    qint64 now = 1'800'000'000'000;
    GeneralInfoPanel panel;
    panel.setClock([&now] { return now; });
    auto *timer = panel.findChild<QTimer *>(QLatin1String(GeneralInfoPanel::kClockTimerName));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);

    panel.loadPlaylist(true, fullRecord());
    // The time is shown as soon as the record is loaded, without a tick and before the panel is
    // visible.
    QCOMPARE(panel.value(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("12/12/2026 10:00:00"));
    QVERIFY(!timer->isActive());

    panel.show();
    QVERIFY(timer->isActive());
    now += 5000;
    runClock(panel);
    QCOMPARE(panel.value(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("12/12/2026 10:00:05"));

    panel.hide();
    QVERIFY(!timer->isActive());
    // No tick comes while the panel is hidden, yet the minute must not be lost: 5 s and 60 s after
    // 10:00:00 make 10:01:05. The time therefore has to be worked out from the clock, not by
    // adding a second for each tick.
    now += 60'000;
    panel.show();
    QVERIFY(timer->isActive());
    runClock(panel);
    QCOMPARE(panel.value(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("12/12/2026 10:01:05"));

    // The same record shown again, by a language change or a new load of the tab,
    // runs on from where the clock is rather than from the provider's answer.
    now += 2000;
    {
        testsupport::MarkingTranslator translator("xui::GeneralInfoPanel");
        translator.install();
        // Read without runClock(): the language change redraws the row itself, at 67 s after the
        // load.
        QCOMPARE(panel.value(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("12/12/2026 10:01:07"));
    }
    now += 1000;
    // A newly built record with equal values counts as the same one, so the time goes on to 68 s.
    // Starting over would show 10:00:00.
    panel.loadPlaylist(true, fullRecord());
    QCOMPARE(panel.value(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("12/12/2026 10:01:08"));
    QVERIFY(timer->isActive());

    // Another record starts the clock from the new record's time, now.
    Info later = fullRecord();
    // 18:14:59 UTC is 23:59:59 local time, so one more second must carry over into the next day.
    later.server_info.timestamp_now = utc(2026, 12, 12, 18, 14, 59);
    panel.loadPlaylist(true, later);
    QVERIFY(timer->isActive());
    QCOMPARE(panel.value(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("12/12/2026 23:59:59"));
    now += 1000;
    runClock(panel);
    QCOMPARE(panel.value(GeneralInfoPanel::ServerTimeRow)->text(), QStringLiteral("13/12/2026 00:00:00"));
}

void TstGeneralInfoPanel::languageChange()
{
    GeneralInfoPanel panel;
    Info info = fullRecord();
    // The trial value is the panel's own word and gets translated, while the status is the
    // provider's text and has to stay as it came.
    info.user_info.is_trial = true;
    info.user_info.message = QStringLiteral("Hello");
    panel.loadPlaylist(true, info);
    {
        testsupport::MarkingTranslator translator("xui::GeneralInfoPanel");
        translator.install();
        QCOMPARE(named<xui::Section>(&panel, "accountSection")->title(), QStringLiteral("[Account]"));
        QCOMPARE(panel.label(GeneralInfoPanel::StatusRow)->text(), QStringLiteral("[Status]"));
        QCOMPARE(panel.label(GeneralInfoPanel::PasswordRow)->text(), QStringLiteral("[Password]"));
        QCOMPARE(panel.label(GeneralInfoPanel::HttpsPortRow)->text(), QStringLiteral("[Port (HTTPS)]"));
        QCOMPARE(panel.value(GeneralInfoPanel::TrialRow)->text(), QStringLiteral("[Yes]"));
        QCOMPARE(panel.value(GeneralInfoPanel::StatusRow)->text(), QStringLiteral("Active"));
        QCOMPARE(named<xui::Text>(&panel, "messageTitle")->text(), QStringLiteral("[Provider message]"));
        QCOMPARE(named<xui::IconButton>(&panel, "revealButton")->toolTip(), QStringLiteral("[Show password]"));
        // Loads the M3U view while the translator is in place, so its status text is checked in a
        // fresh load and, after the block, in a change back.
        panel.loadPlaylist(false, info);
        QCOMPARE(panel.value(GeneralInfoPanel::StatusRow)->text(), QStringLiteral("[M3U playlist]"));
    }
    // No load comes between, so the plain text shows that the panel also redraws when the
    // translator goes.
    QCOMPARE(panel.value(GeneralInfoPanel::StatusRow)->text(), QStringLiteral("M3U playlist"));
}

// The columns in which a label painted anything, in the panel's coordinates:
// (first, last), or (-1, -1) for none.
std::pair<int, int> labelInk(const GeneralInfoPanel &panel, const QLabel *label)
{
    QImage ink(label->size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise count as ink
    // across the whole width. The cast is needed because render() is not const.
    const_cast<QLabel *>(label)->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    const int origin = label->mapTo(&panel, QPoint(0, 0)).x();
    int first = -1;
    int last = -1;
    for (int x = 0; x < ink.width(); ++x) {
        for (int y = 0; y < ink.height(); ++y) {
            if (qAlpha(ink.pixel(x, y)) > 0) {
                first = first < 0 ? origin + x : first;
                last = origin + x;
                // One painted pixel is enough for a column. Columns go from left to right, so the
                // first hit fixes the left end and each later one moves the right end.
                break;
            }
        }
    }
    return {first, last};
}

void TstGeneralInfoPanel::labelsBesideTheirValues_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Arabic") << QStringLiteral("ar-SA");
    QTest::newRow("English") << QStringLiteral("en-US");
}

// The window stays left to right in every language, and the rows of a card
// lay out their labels alike: in English every label starts at the row's
// left, and in Arabic, whose label lines up at the right of its room, every
// label sits beside its value. The password row, which has the reveal button
// beside its value, is laid out as the others are.
void TstGeneralInfoPanel::labelsBesideTheirValues()
{
    QFETCH(QString, language);
    // Set before the panel is built, so that its texts and layout are in this language from the
    // start.
    i18n::setLanguage(language);
    GeneralInfoPanel panel;
    panel.loadPlaylist(true, fullRecord());
    panel.resize(630, panel.sizeHint().height());
    panel.show();
    // Lets the pending show and layout events run. The positions measured below would not be
    // settled without it.
    QCoreApplication::processEvents();
    const bool rightToLeft = language == QLatin1String("ar-SA");
    // The password row is set between two rows without a button, so all three are held to the same
    // limits.
    for (const auto row :
         {GeneralInfoPanel::UsernameRow, GeneralInfoPanel::PasswordRow, GeneralInfoPanel::ExpiresRow}) {
        const auto [first, last] = labelInk(panel, panel.label(row));
        // An unpainted label gives -1, which would pass the English check below without any text
        // being there.
        QVERIFY(last >= 0);
        const int value = panel.value(row)->mapTo(&panel, QPoint(0, 0)).x();
        const QString where = QStringLiteral("%1: label from x=%2 to x=%3, value from x=%4")
                                  .arg(panel.label(row)->text())
                                  .arg(first)
                                  .arg(last)
                                  .arg(value);
        if (rightToLeft)
            QVERIFY2(value - last <= 24, qPrintable(where));
        else
            QVERIFY2(first <= 14 + 4, qPrintable(where));
    }
    if (rightToLeft) {
        testsupport::saveGrabs(&panel, QStringLiteral("general-info-ar-SA"));
        // Switches the theme on the live panel, so the picture also shows that it repaints. The
        // light theme is put back afterwards because it is set only once, in initTestCase().
        theme::applyTheme(QStringLiteral("dracula"));
        QCoreApplication::processEvents();
        QVERIFY(panel.grab().save(testsupport::grabOutputDir() + QStringLiteral("/general-info-ar-SA-dracula.png")));
        theme::applyTheme(QStringLiteral("light"));
    }
    // The language outlives the panel, and the tests that follow expect English.
    i18n::setLanguage(QStringLiteral("en-US"));
}

void TstGeneralInfoPanel::grabs()
{
    GeneralInfoPanel panel;
    Info info = fullRecord();
    info.user_info.message = QStringLiteral("Your subscription renews on 1 March. Thank you for staying with us!");
    panel.loadPlaylist(true, info);
    // The height is asked for after the load, so that it has room for the message box, which is
    // hidden when there is no message.
    panel.resize(630, panel.sizeHint().height());
    testsupport::saveGrabs(&panel, QStringLiteral("general-info"));
    QVERIFY(testsupport::textsReadable(&panel));

    // A second, fresh panel, so that nothing of the filled one is left in the M3U pictures.
    GeneralInfoPanel m3u;
    m3u.loadPlaylist(false, Info());
    m3u.resize(630, m3u.sizeHint().height());
    testsupport::saveGrabs(&m3u, QStringLiteral("general-info-m3u"));
    QVERIFY(testsupport::textsReadable(&m3u));
}

// Supplies main() with the application object that widgets need. The class has Q_OBJECT and is
// declared in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(TstGeneralInfoPanel)
#include "tst_generalinfopanel.moc"
