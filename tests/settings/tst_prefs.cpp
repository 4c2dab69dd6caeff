/*
 * Checks the preference store: category keys, the parental password, lock and hidden lists, and
 * forced user agents. Most tests change something through prefs and then compare the raw keys, or
 * the settings file's time stamp when the point is that nothing was written. Hidden lists are
 * written in the background, so tests that look at the file call settings::waitForWrites() first.
 * To cover a process that ends with writes pending, the program starts itself again: main() sees
 * an environment variable and runs runChild() instead of the tests, and the parent then reads the
 * file the child left.
 */
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "logger/logger.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

// Set in the environment of this program started again as a child: the child
// changes a long hidden list quickly and ends at once.
const char *const kChildVariable = "OMBRIX_PREFS_CHILD";
const QString kChildPlaylist = QStringLiteral("p1");
// Large on purpose: writing a list this long takes far longer than the calls that change it, so
// the child reaches its end while there is still something to write.
constexpr int kChildKeys = 20000;

// Builds "live|nGroup 0" up to "live|nGroup 19999". Child and parent both call it, so the parent
// can work out the expected list without any exchange between the two.
QStringList childKeys()
{
    QStringList keys;
    for (int i = 0; i < kChildKeys; ++i)
        keys << QStringLiteral("live|nGroup %1").arg(i);
    return keys;
}

// What the child leaves: every key but the first ten, then "live|nLast".
QStringList childList()
{
    // 19,990 keys and the last one, 19,991 in all. The parent compares them in order, so hiding
    // must append at the end and showing must keep the order of what remains.
    return childKeys().mid(10) << QStringLiteral("live|nLast");
}

// Makes five changes in a row to one list, without waiting in between. A file written from any
// state but the last would differ from childList(), either in the ten first keys or in
// "live|nLast".
int runChild()
{
    prefs::setCategoriesHidden(kChildPlaylist, false, childKeys(), true);
    const QString last = QStringLiteral("live|nLast");
    // Ends on hidden, so dropping the last of these changes would leave the key out of the file.
    for (bool hidden : {true, false, true})
        prefs::setCategoryHidden(kChildPlaylist, false, last, hidden);
    prefs::setCategoriesHidden(kChildPlaylist, false, childKeys().mid(0, 10), false);
    // Nothing else touches the settings before the end: any settings object
    // made would write what is pending itself.
    return 0;
}

// The settings file as the next start of the program reads it: a copy, since
// this process keeps the contents it read of the file itself.
QStringList listAsRestarted(const QString &copyPath, const QString &key)
{
    // QFile::copy() does not overwrite, so a copy left by an earlier call has to go first or the
    // old contents would be read.
    QFile::remove(copyPath);
    if (!QFile::copy(QSettings().fileName(), copyPath))
        return {QStringLiteral("<no file>")};
    // A list of one entry is stored in an INI file as a plain string; toStringList() turns that
    // back into a list of one. A key that is absent gives an empty list, which is why a failed
    // copy returns a marker instead.
    return QSettings(copyPath, QSettings::IniFormat).value(key).toStringList();
}

} // namespace

// The local preference store: parental password, lock and hidden lists, forced
// user agents.
class TestPrefs : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    static QStringList allKeys() { return QSettings().allKeys(); }

    // Backdates the settings file, so that a later write shows in its time stamp.
    static QDateTime backdateFile()
    {
        // A date long past, so that a write made now differs clearly whatever the resolution of
        // the file system's time stamps. If the file cannot be opened or stamped, the result is an
        // invalid time, and callers check that before they trust a comparison.
        const QDateTime old(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
        QFile file(QSettings().fileName());
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(old, QFileDevice::FileModificationTime))
            return {};
        return old;
    }

    static QDateTime fileTime() { return QFileInfo(QSettings().fileName()).lastModified().toUTC(); }

private slots:
    void initTestCase()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        {
            // The inner scope ends this object before the switch is read. It must be read here,
            // while the key exists: init() clears the settings before each test, and the answer
            // taken now stays in force.
            QSettings s;
            s.setValue(QStringLiteral("diagnostics/backend_trace"), true);
        }
        QVERIFY(logger::backendTraceEnabled()); // latched for this process
    }

    void init()
    {
        QSettings s;
        s.clear();
        s.sync();
    }

    // The key is the section, a bar, and either "x" with the id or "n" with the name. The id is
    // used only when asked for and above zero, so ids 0 and -3 fall back to the name. The letter
    // keeps a category named "12" apart from one with id 12.
    void categoryKeys_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("useIds");
        QTest::addColumn<QString>("key");
        QTest::newRow("id asked") << QStringLiteral("live") << 12 << QStringLiteral("News") << true
                                  << QStringLiteral("live|x12");
        QTest::newRow("id not asked") << QStringLiteral("live") << 12 << QStringLiteral("News") << false
                                      << QStringLiteral("live|nNews");
        QTest::newRow("id zero") << QStringLiteral("live") << 0 << QStringLiteral("News") << true
                                 << QStringLiteral("live|nNews");
        QTest::newRow("id negative") << QStringLiteral("live") << -3 << QStringLiteral("News") << true
                                     << QStringLiteral("live|nNews");
        QTest::newRow("vod id") << QStringLiteral("vod") << 7 << QString() << true << QStringLiteral("vod|x7");
        // The leading blank stays in the key, so names that differ only in blanks are different
        // categories, as lockListChanges() relies on too.
        QTest::newRow("name kept as is") << QStringLiteral("series") << 0 << QStringLiteral(" Documentaries") << false
                                         << QStringLiteral("series|n Documentaries");
    }
    void categoryKeys()
    {
        QFETCH(QString, section);
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(bool, useIds);
        QFETCH(QString, key);
        QCOMPARE(prefs::categoryKey(section, id, name, useIds), key);
    }

    void parentalPassword_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same") << QStringLiteral("Secret1") << QStringLiteral("Secret1") << true;
        QTest::newRow("other case") << QStringLiteral("Secret1") << QStringLiteral("secret1") << false;
        QTest::newRow("prefix") << QStringLiteral("Secret1") << QStringLiteral("Secret") << false;
        QTest::newRow("empty typed") << QStringLiteral("Secret1") << QString() << false;
        // With no password stored nothing is accepted, not even an empty entry that would compare
        // equal to the empty stored text.
        QTest::newRow("none stored") << QString() << QString() << false;
        QTest::newRow("none stored, any text") << QString() << QStringLiteral("x") << false;
        // Blanks are a password like any other: they are neither trimmed nor taken for empty.
        QTest::newRow("blanks") << QStringLiteral("  ") << QStringLiteral("  ") << true;
    }
    void parentalPassword()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        prefs::setParentalPassword(stored);
        QCOMPARE(prefs::hasParentalPassword(), !stored.isEmpty());
        QCOMPARE(prefs::parentalPassword(), stored);
        QCOMPARE(prefs::checkParentalPassword(typed), accepted);
    }

    // Storing an empty text must remove the key and not keep an empty value, so that both ways of
    // dropping the password leave the store alike.
    void emptyPasswordRemovesIt()
    {
        prefs::setParentalPassword(QStringLiteral("pw"));
        prefs::setParentalPassword(QString());
        QVERIFY(allKeys().isEmpty());
        prefs::setParentalPassword(QStringLiteral("pw"));
        prefs::clearParentalPassword();
        QVERIFY(!prefs::hasParentalPassword());
    }

    void lockListChanges()
    {
        const QString id = QStringLiteral("p1");
        const QString news = prefs::categoryKey(QStringLiteral("live"), 0, QStringLiteral("News"), false);
        prefs::setCategoryLocked(id, false, news, true);
        QVERIFY(prefs::isCategoryLocked(id, false, news));
        // Keys are compared exactly, with case and blanks: neither "nnews" nor "n News" matches
        // the locked "nNews".
        QVERIFY(!prefs::isCategoryLocked(id, false, QStringLiteral("live|nnews")));
        QVERIFY(!prefs::isCategoryLocked(id, false, QStringLiteral("live|n News")));
        QVERIFY(!prefs::isCategoryLocked(id, true, news)); // the Xtream list is another one

        // Asking for what already holds writes nothing.
        const QDateTime old = backdateFile();
        // If the stamp had not been set, the comparison of times below would say nothing about
        // writes.
        QVERIFY(old.isValid());
        prefs::setCategoryLocked(id, false, news, true);
        // Unlocking a key that is not in the list is as much a change to nothing as locking one
        // that is.
        prefs::setCategoryLocked(id, false, QStringLiteral("vod|nOther"), false);
        QCOMPARE(fileTime(), old);
        QCOMPARE(prefs::lockedCategories(id, false), QStringList{news});

        prefs::setCategoryLocked(id, false, QStringLiteral("vod|x3"), true);
        QCOMPARE(prefs::lockedCategories(id, false), QStringList({news, QStringLiteral("vod|x3")}));
        prefs::setCategoryLocked(id, false, news, false);
        prefs::setCategoryLocked(id, false, QStringLiteral("vod|x3"), false);
        // Removing the last entry removes the key itself, so an empty list leaves no trace in the
        // settings.
        QVERIFY(!QSettings().contains(prefs::parentalLocksKey(id, false)));
        QVERIFY(allKeys().isEmpty());
    }

    void unlockRemovesEveryOccurrence()
    {
        // Planted directly, so the list holds a duplicate for the call below to deal with. Showing
        // "a" must turn a, b, a, c into b, c: taking out just the first copy would leave the
        // category hidden.
        QSettings().setValue(
            prefs::hiddenCategoriesKey(QStringLiteral("p1"), true),
            QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
        prefs::setCategoryHidden(QStringLiteral("p1"), true, QStringLiteral("a"), false);
        QCOMPARE(prefs::hiddenCategories(QStringLiteral("p1"), true),
                 QStringList({QStringLiteral("b"), QStringLiteral("c")}));
    }

    // Many keys at once, as a column's action changes them: the keys of other
    // columns stay, every copy of a shown key goes, and a change to nothing
    // writes nothing.
    void bulkHiddenListChanges_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<QStringList>("expected"); // in any order
        QTest::addColumn<bool>("written");
        const QString a = QStringLiteral("live|nA"), b = QStringLiteral("live|nB"), c = QStringLiteral("live|nC");
        const QString x = QStringLiteral("vod|x1"), y = QStringLiteral("vod|x2");
        QTest::newRow("hide into an empty list")
            << QStringList() << QStringList{a, b} << true << QStringList{a, b} << true;
        // "a" is already in the list and is asked for again; it must not be added a second time,
        // and "x" of the other column stays.
        QTest::newRow("hide beside another column")
            << QStringList{x, a} << QStringList{a, b} << true << QStringList{a, b, x} << true;
        QTest::newRow("hide some of the column hidden")
            << QStringList{b} << QStringList{a, b, c} << true << QStringList{a, b, c} << true;
        // The whole request is in the list already, though in another order, so the list stays as
        // it is and the file is not touched.
        QTest::newRow("hide what is hidden")
            << QStringList{b, x, a} << QStringList{a, b} << true << QStringList{b, x, a} << false;
        QTest::newRow("hide skips empty keys")
            << QStringList() << QStringList{a, QString(), b} << true << QStringList{a, b} << true;
        QTest::newRow("show the whole list")
            << QStringList{a, b} << QStringList{a, b} << false << QStringList() << true;
        QTest::newRow("show a short list") << QStringList{c} << QStringList{a, b, c} << false << QStringList() << true;
        // Only copies of the keys asked for go. The other column's "x" is there twice and stays
        // twice, and "c", which is not in the list, is passed over.
        QTest::newRow("show beside another column")
            << QStringList{a, x, b, x, y} << QStringList{a, b, c} << false << QStringList{x, x, y} << true;
        QTest::newRow("show from a short list beside another column")
            << QStringList{x, b} << QStringList{a, b, c} << false << QStringList{x} << true;
        QTest::newRow("show every copy") << QStringList{a, x, a} << QStringList{a} << false << QStringList{x} << true;
        QTest::newRow("show what is shown") << QStringList{x} << QStringList{a, b} << false << QStringList{x} << false;
    }
    void bulkHiddenListChanges()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, keys);
        QFETCH(bool, hide);
        QFETCH(QStringList, expected);
        QFETCH(bool, written);
        const QString id = QStringLiteral("p1");
        {
            // The scope ends this object before the file is backdated; a change of its own written
            // later would renew the time stamp and look like a write by the code under test.
            QSettings s;
            s.setValue(QStringLiteral("other"), 1); // the file exists even for an empty list
            if (!stored.isEmpty())
                s.setValue(prefs::hiddenCategoriesKey(id, false), stored);
        }
        const QDateTime old = backdateFile();
        QVERIFY(old.isValid());
        prefs::setCategoriesHidden(id, false, keys, hide);
        QStringList now = prefs::hiddenCategories(id, false);
        // Sorted on both sides because the rows fix the contents but not the order.
        now.sort();
        expected.sort();
        QCOMPARE(now, expected);
        QCOMPARE(QSettings().contains(prefs::hiddenCategoriesKey(id, false)), !expected.isEmpty());
        // The write happens off this thread. Without the wait the time stamp could be read too
        // early, and a row that expects a write would fail at random.
        settings::waitForWrites();
        QCOMPARE(fileTime() != old, written);
    }

    // The flag picks the last part of the key, "api" for true and "m3u" for false. Locks and
    // hidden lists have different roots, so one kind can be cleared as a whole without touching
    // the other.
    void listKeysSeparateKinds()
    {
        QCOMPARE(prefs::parentalLocksKey(QStringLiteral("p1"), true), QStringLiteral("parental/locks/p1/api"));
        QCOMPARE(prefs::parentalLocksKey(QStringLiteral("p1"), false), QStringLiteral("parental/locks/p1/m3u"));
        QCOMPARE(prefs::hiddenCategoriesKey(QStringLiteral("p1"), true), QStringLiteral("category_hide/list/p1/api"));
    }

    void unusableArgumentsDoNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty id") << QString() << QStringLiteral("live|x1");
        QTest::newRow("malformed id") << QStringLiteral("../p1") << QStringLiteral("live|x1");
        // The playlist is usable in this row, so it is the empty key alone that must keep the
        // calls from storing anything.
        QTest::newRow("empty key") << QStringLiteral("p1") << QString();
    }
    void unusableArgumentsDoNothing()
    {
        QFETCH(QString, id);
        QFETCH(QString, key);
        prefs::setCategoryLocked(id, true, key, true);
        prefs::setCategoryHidden(id, true, key, true);
        QVERIFY(allKeys().isEmpty());
        QVERIFY(!prefs::isCategoryLocked(id, true, key));
        QVERIFY(!prefs::isCategoryHidden(id, true, key));
        prefs::removeParentalLocks(id);
        prefs::removeHiddenCategories(id);
        QVERIFY(prefs::lockedCategories(id, true).isEmpty());
    }

    void clearingPlaylistKeepsOthers()
    {
        // Two playlists, two list variants, and a lock and a hidden list for each make eight keys.
        // Removing p1's leaves the four of p2, which the filters on "/p1/" and "/p2/" count.
        for (const QString &id : {QStringLiteral("p1"), QStringLiteral("p2")}) {
            for (bool api : {true, false}) {
                prefs::setCategoryLocked(id, api, QStringLiteral("live|x1"), true);
                prefs::setCategoryHidden(id, api, QStringLiteral("vod|x2"), true);
            }
        }
        prefs::removeParentalLocks(QStringLiteral("p1"));
        prefs::removeHiddenCategories(QStringLiteral("p1"));
        QCOMPARE(allKeys().filter(QStringLiteral("/p1/")).size(), 0);
        QCOMPARE(allKeys().filter(QStringLiteral("/p2/")).size(), 4);

        // Removing parental protection keeps the hidden lists.
        prefs::setParentalPassword(QStringLiteral("pw"));
        prefs::clearParentalPassword();
        // Takes the two lock lists p2 still has. The exact comparison below also shows that the
        // password key is gone and that only the two hidden lists remain.
        prefs::clearAllParentalLocks();
        QStringList keys = allKeys();
        keys.sort();
        QCOMPARE(keys, QStringList(
                           {QStringLiteral("category_hide/list/p2/api"), QStringLiteral("category_hide/list/p2/m3u")}));
        prefs::clearAllHiddenCategories();
        QVERIFY(allKeys().isEmpty());
    }

    // A hidden list reaches the file off the caller's thread: quick changes of a
    // long list end in the file as the last call left them, also when the
    // process ends right after them.
    void hiddenListReachesTheFileAtExit()
    {
        // The child is this same executable, started without arguments; the added variable alone
        // sends it to runChild(). It inherits the rest of the environment, so it works on the
        // settings file that this process copies afterwards.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        // Qt's own writing of a 20,000-entry list reallocates its buffer line by line:
        // a minute under AddressSanitizer, whose realloc always copies.
        QVERIFY(child.waitForFinished(testsupport::workWaitMs()));
        QCOMPARE(child.exitCode(), 0);
        // Read through a copy under another name, since the child changed the file behind this
        // process's back.
        QCOMPARE(listAsRestarted(m_env.path(QStringLiteral("restart.ini")),
                                 prefs::hiddenCategoriesKey(kChildPlaylist, false)),
                 childList());
    }

    // In one process: read back at once, and in the file once the writes are done.
    void hiddenListInProcessAndInTheFile()
    {
        const QString key = QStringLiteral("vod|x7");
        // Five quick changes ending on hidden. The list read right after them must already hold
        // the last state, before any waiting, so a reader never depends on the background write.
        for (bool hidden : {true, false, true, false, true})
            prefs::setCategoryHidden(kChildPlaylist, true, key, hidden);
        QCOMPARE(prefs::hiddenCategories(kChildPlaylist, true), QStringList{key});
        settings::waitForWrites();
        const QString copy = m_env.path(QStringLiteral("in-process.ini"));
        QCOMPARE(listAsRestarted(copy, prefs::hiddenCategoriesKey(kChildPlaylist, true)), QStringList{key});
        // Showing the only key empties the list, and that has to reach the file as a removed key,
        // in the same way as a new value does.
        prefs::setCategoryHidden(kChildPlaylist, true, key, false);
        settings::waitForWrites();
        QVERIFY(!QSettings().contains(prefs::hiddenCategoriesKey(kChildPlaylist, true)));
        QVERIFY(!listAsRestarted(copy, QStringLiteral("category_hide/list/p1/api")).contains(key));
    }

    void forcedUserAgents()
    {
        QTest::ignoreMessage(QtDebugMsg,
                             "forced user-agents stored api=\"Agent/1.0\" epg=<none> images=<none> player=<none>");
        // Agents are trimmed before they are stored, unlike those of a playlist's connection
        // group, which keep their blanks. The three empty ones create no key.
        prefs::storeForcedUserAgents(QStringLiteral("  Agent/1.0 \t"), QString(), QString(), QString());
        QCOMPARE(prefs::forcedUserAgent(QStringLiteral("api")), QStringLiteral("Agent/1.0"));
        QCOMPARE(allKeys(), QStringList{QStringLiteral("ombrix/forced_ua/api")});
        QCOMPARE(prefs::forcedUserAgent(QString()), QString());

        QTest::ignoreMessage(QtDebugMsg, "forced user-agents stored api=<none> epg=\"E\" images=\"I\" player=\"P 2\"");
        // A blank agent is empty once trimmed, so the "Agent/1.0" stored by the first call is
        // removed and not kept. The blank inside "P 2" stays.
        prefs::storeForcedUserAgents(QStringLiteral(" "), QStringLiteral("E"), QStringLiteral("I"),
                                     QStringLiteral("P 2"));
        QCOMPARE(prefs::forcedUserAgent(QStringLiteral("api")), QString());
        QCOMPARE(prefs::forcedUserAgent(QStringLiteral("player")), QStringLiteral("P 2"));
        prefs::clearForcedUserAgents();
        QVERIFY(allKeys().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Decided before a TestPrefs object exists, so the child makes no test environment of its own
    // and stays in the parent's.
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        QCoreApplication app(argc, argv);
        // The parent's private home, inherited through the environment.
        QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
        // The organization and application names decide where QSettings keeps its file. Together
        // with the INI format they must match what the parent uses, or the child would write a
        // file that the parent never looks at.
        QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        return runChild();
    }
    // Needed before the tests run: the child test asks for applicationFilePath(), which works only
    // with an application object.
    QCoreApplication app(argc, argv);
    TestPrefs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_prefs.moc"
