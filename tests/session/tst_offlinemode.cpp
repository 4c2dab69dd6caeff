// The offline switch and the saved playlist list.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "session/offlinemode.h"
#include "session/offlineplaylists.h"
#include "support/testenvironment.h"

namespace {

// Gives most fields a value that differs from the load defaults, so a field lost in saving shows
// up. With n = 3 the id is 43 and api_support is false, because only even n sets it.
ApiClient::Playlist fullPlaylist(int n)
{
    ApiClient::Playlist p;
    p.id = 40 + n;
    p.public_id = QStringLiteral("pub_%1").arg(n);
    p.sort_id = n;
    p.name = QStringLiteral("Playlist «%1»").arg(n);
    p.url = QStringLiteral("http://panel.example:8080/get.php?username=u%1&password=secret").arg(n);
    // The line break must be escaped in the JSON text and come back as a real one.
    p.notes = QStringLiteral("notes\nline two");
    p.lock_password = QStringLiteral("lock-%1").arg(n);
    p.api_support = n % 2 == 0;
    p.epg_url = QStringLiteral("http://guide.example/epg.xml");
    p.epg_source = QStringLiteral("external");
    p.stream_format = QStringLiteral("m3u8");
    p.epg_refresh_hours = 12;
    p.epg_shift_hours = -2;
    p.created_at = QStringLiteral("2024-01-02T03:04:05Z");
    // A null string rather than an empty one; the saved JSON is expected to hold it as "".
    p.updated_at = QString();
    return p;
}

// Compares field by field. QString's == treats null and empty as equal, so an updated_at saved as
// null may load as empty. A field added to Playlist must be added here as well, or its loss goes
// unnoticed.
bool samePlaylist(const ApiClient::Playlist &a, const ApiClient::Playlist &b)
{
    return a.id == b.id && a.public_id == b.public_id && a.sort_id == b.sort_id && a.name == b.name && a.url == b.url
           && a.notes == b.notes && a.lock_password == b.lock_password && a.api_support == b.api_support
           && a.epg_url == b.epg_url && a.epg_source == b.epg_source && a.stream_format == b.stream_format
           && a.epg_refresh_hours == b.epg_refresh_hours && a.epg_shift_hours == b.epg_shift_hours
           && a.created_at == b.created_at && a.updated_at == b.updated_at;
}

// Puts arbitrary bytes where the list is read from, bypassing the save code. The folder must
// already exist, since opening a file does not create it. The bytes are flushed when the QFile
// goes out of scope, so the caller can load straight away. A failed QVERIFY leaves only this
// helper; the calling test runs on.
void writeRaw(const QByteArray &content)
{
    QFile file(app::offlinePlaylistsPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

// Qt Test runs the slots in the order declared, and they share one playlist file and one
// OfflineMode instance. Each test therefore sets up the file state it needs, by removing, saving
// or writing raw bytes, before it checks a load.
class TstOfflineMode : public QObject {
    Q_OBJECT

private slots:
    void switchReportsChangesOnce();
    void saveAndLoadRoundTrip();
    void savedFileIsPrivateAndCompact();
    void failedSaveKeepsPreviousFile();
    void valuesOfWrongTypeTakeDefaults_data();
    void valuesOfWrongTypeTakeDefaults();
    void unreadableContentLoadsEmpty_data();
    void unreadableContentLoadsEmpty();

private:
    // Built with the test object, so it is in place before the first slot runs and lasts past the
    // last one.
    testsupport::TestEnvironment m_env;
};

void TstOfflineMode::switchReportsChangesOnce()
{
    app::OfflineMode *mode = app::OfflineMode::instance();
    QCOMPARE(mode, app::OfflineMode::instance());
    QVERIFY(!mode->isActive());
    QSignalSpy spy(mode, &app::OfflineMode::changed);
    // The expected message has to be registered before the call that logs it; the test fails if it
    // never arrives.
    QTest::ignoreMessage(QtInfoMsg, "offline mode enabled");
    mode->setActive(true);
    // Setting the value it already has must not emit again, so the spy still counts one signal.
    mode->setActive(true);
    QVERIFY(mode->isActive());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toBool(), true);
    QTest::ignoreMessage(QtInfoMsg, "offline mode disabled");
    // Also leaves the shared instance switched off, as it was found.
    mode->setActive(false);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.last().first().toBool(), false);
}

void TstOfflineMode::saveAndLoadRoundTrip()
{
    app::removeOfflinePlaylists();
    QVERIFY(!app::hasOfflinePlaylists());
    QVERIFY(app::loadOfflinePlaylists().isEmpty());

    // Saving an empty list still creates a file, so "saved but empty" stays distinct from "never
    // saved", although both load as an empty list.
    QVERIFY(app::saveOfflinePlaylists({}));
    QVERIFY(app::hasOfflinePlaylists());
    QVERIFY(app::loadOfflinePlaylists().isEmpty());

    // The default-constructed entry checks that unset fields survive too, and the index comparison
    // below checks the order.
    const QList<ApiClient::Playlist> saved{fullPlaylist(1), fullPlaylist(2), ApiClient::Playlist()};
    QVERIFY(app::saveOfflinePlaylists(saved));
    const QList<ApiClient::Playlist> loaded = app::loadOfflinePlaylists();
    // Stops the test on a size mismatch, before at(i) could go out of range.
    QCOMPARE(loaded.size(), saved.size());
    for (int i = 0; i < saved.size(); ++i)
        QVERIFY2(samePlaylist(loaded.at(i), saved.at(i)), qPrintable(QString::number(i)));
}

void TstOfflineMode::savedFileIsPrivateAndCompact()
{
    QVERIFY(app::saveOfflinePlaylists({fullPlaylist(3)}));
    const QString path = app::offlinePlaylistsPath();
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits. Only the owner may read or write, since the list holds
    // lock passwords and URLs with credentials in them.
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(!content.contains('\n') || content.contains("\\n"));
    const QJsonArray array = QJsonDocument::fromJson(content).array();
    QCOMPARE(array.size(), 1);
    const QJsonObject object = array.first().toObject();
    // One key for each field compared in samePlaylist; a new saved field changes this count.
    QCOMPARE(object.size(), 15);
    // A missing key would give an undefined value and a JSON null a null one; neither equals the
    // empty string expected here.
    QCOMPARE(object.value(QStringLiteral("updated_at")), QJsonValue(QString()));
    QCOMPARE(object.value(QStringLiteral("api_support")), QJsonValue(false));
    QCOMPARE(object.value(QStringLiteral("lock_password")).toString(), QStringLiteral("lock-3"));
}

// A file that cannot be written leaves the saved list as it was.
void TstOfflineMode::failedSaveKeepsPreviousFile()
{
    const QString path = app::offlinePlaylistsPath();
    // A folder in the file's place cannot be replaced.
    QFile::remove(path);
    // mkpath fails if a plain file has the name, hence the removal first.
    QVERIFY(QDir().mkpath(path));
    // The pattern accepts a failure either on opening or on the later write, so the test does not
    // fix the stage at which saving gives up.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^write (open )?failed file=")));
    QVERIFY(!app::saveOfflinePlaylists({fullPlaylist(4)}));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QDir(path).removeRecursively());

    // Sets the baseline of one playlist; the failing save below passes two, so the size alone
    // tells which list survived.
    QVERIFY(app::saveOfflinePlaylists({fullPlaylist(4)}));
    if (::geteuid() == 0)
        return; // folder permissions do not stop the superuser
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    // Without write permission no entry can be created or replaced in the folder, yet the existing
    // file itself stays writable. A save that truncated it in place would succeed and fail this
    // test.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^write (open )?failed file=")));
    // The result is held rather than checked at once: a failing QVERIFY returns, which would leave
    // the folder read-only for the tests that follow.
    const bool saved = app::saveOfflinePlaylists({fullPlaylist(5), fullPlaylist(6)});
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(!saved);
    const auto loaded = app::loadOfflinePlaylists();
    QCOMPARE(loaded.size(), 1);
    QVERIFY(samePlaylist(loaded.first(), fullPlaylist(4)));
}

// Each row gives one array element as raw JSON, then the values expected after loading. The
// defaults are id 0, "ts", true, 24 and an empty source.
void TstOfflineMode::valuesOfWrongTypeTakeDefaults_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("streamFormat");
    QTest::addColumn<bool>("apiSupport");
    QTest::addColumn<int>("refreshHours");
    QTest::addColumn<QString>("epgSource");

    QTest::newRow("empty object") << QByteArray("{}") << 0 << "ts" << true << 24 << "";
    // Even an element that is no object yields a playlist of defaults instead of being dropped.
    QTest::newRow("not an object") << QByteArray("42") << 0 << "ts" << true << 24 << "";
    QTest::newRow("id as text") << QByteArray(R"({"id":"7"})") << 0 << "ts" << true << 24 << "";
    // A fraction is refused, not cut to 7.
    QTest::newRow("id with fraction") << QByteArray(R"({"id":7.5})") << 0 << "ts" << true << 24 << "";
    // Above the int maximum of 2147483647; a plain 32-bit wrap would give -1294967296 instead of
    // 0.
    QTest::newRow("id out of range") << QByteArray(R"({"id":3000000000})") << 0 << "ts" << true << 24 << "";
    // Beyond every integer type: no conversion may be tried before the range check.
    QTest::newRow("id far out of range") << QByteArray(R"({"id":1e19})") << 0 << "ts" << true << 24 << "";
    QTest::newRow("id far below range") << QByteArray(R"({"id":-1e19,"epg_refresh_hours":1e300})") << 0 << "ts" << true
                                        << 24 << "";
    QTest::newRow("whole numbers") << QByteArray(R"({"id":7,"epg_refresh_hours":6})") << 7 << "ts" << true << 6 << "";
    // Text is not converted: "false" leaves api_support at true, and "6" leaves the refresh at 24.
    QTest::newRow("wrong types") << QByteArray(
        R"({"stream_format":1,"api_support":"false","epg_refresh_hours":"6","epg_source":null})")
                                 << 0 << "ts" << true << 24 << "";
    QTest::newRow("given values") << QByteArray(
        R"({"stream_format":"m3u8","api_support":false,"epg_source":"internal"})")
                                  << 0 << "m3u8" << false << 24 << "internal";
}

void TstOfflineMode::valuesOfWrongTypeTakeDefaults()
{
    QFETCH(QByteArray, element);
    QFETCH(int, id);
    QFETCH(QString, streamFormat);
    QFETCH(bool, apiSupport);
    QFETCH(int, refreshHours);
    QFETCH(QString, epgSource);

    // Wraps the element into a one-entry list, such as [{"id":7.5}], so the file itself is
    // readable and only the element is in question.
    writeRaw("[" + element + "]");
    const auto loaded = app::loadOfflinePlaylists();
    QCOMPARE(loaded.size(), 1);
    const ApiClient::Playlist &p = loaded.first();
    QCOMPARE(p.id, id);
    QCOMPARE(p.stream_format, streamFormat);
    QCOMPARE(p.api_support, apiSupport);
    QCOMPARE(p.epg_refresh_hours, refreshHours);
    QCOMPARE(p.epg_source, epgSource);
    // No row sets the shift or the name, so both must keep their defaults throughout.
    QCOMPARE(p.epg_shift_hours, 0);
    QVERIFY(p.name.isEmpty());
}

void TstOfflineMode::unreadableContentLoadsEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    // Valid JSON, but the top level must be an array.
    QTest::newRow("object") << QByteArray(R"({"id":1})");
    QTest::newRow("not json") << QByteArray("[{\"id\":1");
    // Zero bytes are not JSON, so this counts as unreadable, unlike a saved empty list.
    QTest::newRow("empty file") << QByteArray();
}

// A file that holds no list loads empty, and says so: offline mode can then
// tell the person the list could not be read rather than that there is none.
// What it held is kept beside it, and the log says where.
void TstOfflineMode::unreadableContentLoadsEmpty()
{
    QFETCH(QByteArray, content);
    writeRaw(content);
    const QString kept = app::offlinePlaylistsPath() + QStringLiteral(".broken");
    // The path is escaped because its dots would otherwise match any character. The closing anchor
    // ties the message to the exact name of the kept copy.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(
            QStringLiteral("^offline playlists unreadable .*kept=\"%1\"$").arg(QRegularExpression::escape(kept))));
    bool unreadable = false;
    QVERIFY(app::loadOfflinePlaylists(&unreadable).isEmpty());
    QVERIFY(unreadable);
    QFile aside(kept);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    // The copy must match byte for byte, even when the content is empty.
    QCOMPARE(aside.readAll(), content);

    // The next save starts a good file; the broken one stays for inspection.
    QVERIFY(app::saveOfflinePlaylists({fullPlaylist(1)}));
    // The flag is still true from the first load, so a successful load has to reset it to false
    // itself.
    QCOMPARE(app::loadOfflinePlaylists(&unreadable).size(), 1);
    QVERIFY(!unreadable);
    QVERIFY(QFile::exists(kept));
    // Clears the copy so the next row cannot pass on a leftover.
    QFile::remove(kept);
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstOfflineMode)
#include "tst_offlinemode.moc"
