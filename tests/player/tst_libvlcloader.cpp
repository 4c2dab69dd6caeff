#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "player/engine/engineconfig.h"
#include "player/engine/libvlcapi.h"
#include "support/testenvironment.h"

using player::LibVlcApi;

namespace {

enum class EntryKind {
    Required,
    Log,
    Optional
};

struct Field {
    QByteArray name;
    EntryKind kind;
    bool present;
};

// Expands the entry point list once per entry, pairing the stringized name with a null check on
// the member of that name. A default-constructed table therefore still yields the full list of
// names, which standInLibraries_data() relies on.
QList<Field> fieldsOf(const LibVlcApi &api)
{
    QList<Field> fields;
#define OMBRIX_TEST_FIELD(name, kind) fields.append({#name, EntryKind::kind, api.name != nullptr});
    OMBRIX_LIBVLC_ENTRY_POINTS(OMBRIX_TEST_FIELD)
#undef OMBRIX_TEST_FIELD
    return fields;
}

// Names come back in macro list order, so expected lists must use that order too: QCOMPARE on
// lists is order-sensitive.
QByteArrayList missing(const LibVlcApi &api)
{
    QByteArrayList names;
    for (const Field &field : fieldsOf(api))
        if (!field.present)
            names << field.name;
    return names;
}

} // namespace

class TestLibVlcLoader : public QObject {
    Q_OBJECT

private slots:
    // The real engine folder is loaded before any stand-in, so that no stand-in's symbols
    // are in the process when the real library binds its own.
    void realEngineFolderFillsEveryEntry();
    void sameFolderTwiceGivesEqualTables();
    void emptyFolderUsesTheLoaderSearchPath();
    void standInLibraries_data();
    void standInLibraries();
    void folderWithoutLibVlcFails();

private:
    // A folder holding only the given library as libvlc.so.5, no libvlccore.so.9.
    QString engineFolderWith(const QString &library);

    testsupport::TestEnvironment m_env;
    QTemporaryDir m_folders;
    int m_folderCount = 0;
};

QString TestLibVlcLoader::engineFolderWith(const QString &library)
{
    // The counter gives folders "1", "2" and so on, because QFile::link fails if the link name
    // already exists.
    const QString folder = m_folders.filePath(QString::number(++m_folderCount));
    QDir().mkpath(folder);
    // QVERIFY can't be used here, as it expands to a plain return and this function returns a
    // QString.
    if (!QFile::link(library, folder + QStringLiteral("/libvlc.so.5")))
        qFatal("cannot link %s", qPrintable(library));
    return folder;
}

void TestLibVlcLoader::realEngineFolderFillsEveryEntry()
{
    QCOMPARE(fieldsOf(LibVlcApi{}).size(), player::kLibVlcEntryPointCount);

    LibVlcApi api;
    QVERIFY(player::loadLibVlc(api, player::currentEngineDir().toStdString()));
    QVERIFY(api.coreHandle);
    QVERIFY(api.mainHandle);
    QCOMPARE(missing(api), QByteArrayList());
    QVERIFY(QByteArray(api.libvlc_get_version()).startsWith("3."));
}

void TestLibVlcLoader::sameFolderTwiceGivesEqualTables()
{
    LibVlcApi first;
    LibVlcApi second;
    QVERIFY(player::loadLibVlc(first, player::currentEngineDir().toStdString()));
    QVERIFY(player::loadLibVlc(second, player::currentEngineDir().toStdString()));
    QVERIFY(&first != &second);
    QVERIFY(second.libvlc_new == first.libvlc_new);
    QVERIFY(second.libvlc_media_player_set_renderer == first.libvlc_media_player_set_renderer);
    QCOMPARE(second.mainHandle, first.mainHandle);
}

void TestLibVlcLoader::emptyFolderUsesTheLoaderSearchPath()
{
    // The system's libvlc.so.5 is on the default search path of the test machine.
    LibVlcApi api;
    QVERIFY(player::loadLibVlc(api, std::string()));
    QVERIFY(api.libvlc_new);
}

void TestLibVlcLoader::standInLibraries_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QByteArrayList>("expectedMissing");

    QByteArrayList all;
    QByteArrayList renderers;
    for (const Field &field : fieldsOf(LibVlcApi{})) {
        all << field.name;
        if (field.name.contains("renderer"))
            renderers << field.name;
    }
    // Pins the name filter: adding or renaming a renderer entry point stops here, before a wrong
    // expectation reaches the rows.
    QCOMPARE(renderers.size(), 13);

    QTest::newRow("no entry points") << QStringLiteral(FAKE_LIBVLC_NONE) << false << all;
    // One absent entry is enough to fail the load, yet the expected list holds only that name, so
    // the other pointers must still be filled.
    QTest::newRow("event manager missing")
        << QStringLiteral(FAKE_LIBVLC_NO_EVENT_MANAGER) << false << QByteArrayList{"libvlc_media_player_event_manager"};
    QTest::newRow("renderer family missing") << QStringLiteral(FAKE_LIBVLC_NO_RENDERERS) << true << renderers;
}

void TestLibVlcLoader::standInLibraries()
{
    QFETCH(QString, library);
    QFETCH(bool, loads);
    QFETCH(QByteArrayList, expectedMissing);

    LibVlcApi api;
    QCOMPARE(player::loadLibVlc(api, engineFolderWith(library).toStdString()), loads);
    // The folder has no libvlccore.so.9; that alone never fails a load.
    QVERIFY(!api.coreHandle);
    // Holds for the failing rows as well: the library itself opened, and only its entry points
    // fell short.
    QVERIFY(api.mainHandle);
    QCOMPARE(missing(api), expectedMissing);
}

void TestLibVlcLoader::folderWithoutLibVlcFails()
{
    const QString folder = m_folders.filePath(QStringLiteral("empty"));
    QDir().mkpath(folder);
    LibVlcApi api;
    QVERIFY(!player::loadLibVlc(api, folder.toStdString()));
    QVERIFY(!api.mainHandle);
    QCOMPARE(missing(api).size(), player::kLibVlcEntryPointCount);
}

QTEST_GUILESS_MAIN(TestLibVlcLoader)
#include "tst_libvlcloader.moc"
