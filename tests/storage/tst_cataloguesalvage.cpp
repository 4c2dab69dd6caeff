// A damaged catalogue file replaced by a fresh one: a process killed at any
// step of the replacement leaves the next open the old file or the complete
// new one, never a file that lost what could be read; and the favourites of a
// file whose categories are damaged are still listed.

#include <csignal>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/cataloguesalvage.h"
#include "storage/playlistdb.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using storage::CatalogueSalvage;
using storage::PlaylistDb;

namespace salvagetest {

const char kSalvageChildVariable[] = "OMBRIX_SALVAGE_CHILD";
constexpr int kFavourites = 303;
constexpr int kPlaces = 200;
constexpr int kCategories = 300;

// A catalogue whose personal tables are whole and whose categories span
// several pages, each favourite linked to a category of its own.
bool fillCatalogue(const QString &publicId)
{
    PlaylistDb db;
    if (!db.open(1, publicId))
        return false;
    const QSqlDatabase connection = fixture::connectionOf(db);
    bool filled = db.setMeta(QStringLiteral("name"), QStringLiteral("Kept"))
                  && fixture::exec(connection, QStringLiteral("BEGIN"));
    for (int i = 1; i <= kCategories && filled; ++i) {
        filled = fixture::exec(connection,
                               QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (?, 'live', ?)"),
                               {i, QStringLiteral("Category number %1 of a provider's long list").arg(i)})
                 && fixture::exec(connection,
                                  QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) "
                                                 "VALUES ('live', ?, ?)"),
                                  {i, i});
    }
    filled = filled && fixture::exec(connection, QStringLiteral("COMMIT"));
    for (int i = 1; i <= kFavourites && filled; ++i) {
        storage::ContentRow favourite;
        favourite.type = QStringLiteral("live");
        favourite.xtreamId = i;
        favourite.name = QStringLiteral("Channel %1").arg(i);
        favourite.added = 1000 + i;
        filled = db.addFavorite(favourite);
    }
    for (int i = 1; i <= kPlaces && filled; ++i)
        filled = db.saveWatchProgress(QStringLiteral("movie"), i, 0, 100 + i, 5400);
    return filled;
}

// Noise over the categories' pages after the first (its root stays, so the
// schema still reads and only the rows are gone).
bool damageCategories(const QString &path)
{
    const QList<int> pages = testsupport::sqlitePagesOf(path, QStringLiteral("categories"));
    if (pages.size() < 3)
        return false;
    for (qsizetype i = 1; i < pages.size(); ++i) {
        if (!testsupport::damageSqlitePage(path, pages.at(i)))
            return false;
    }
    return true;
}

QString integrityOf(const QString &path)
{
    return fixture::fileScalar(path, QStringLiteral("PRAGMA integrity_check")).toString();
}

QStringList filesBeside(const QString &path)
{
    return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files, QDir::Name);
}

} // namespace salvagetest

using namespace salvagetest;

Q_DECLARE_METATYPE(CatalogueSalvage::Step)

class TstCatalogueSalvage : public QObject {
    Q_OBJECT

private slots:
    void killedAtAnyStepLosesNothing_data();
    void killedAtAnyStepLosesNothing();
    void favouritesOfDamagedCategoriesAreListed_data();
    void favouritesOfDamagedCategoriesAreListed();

private:
    testsupport::TestEnvironment m_env;
};

void TstCatalogueSalvage::killedAtAnyStepLosesNothing_data()
{
    QTest::addColumn<CatalogueSalvage::Step>("step");
    QTest::addColumn<bool>("prepared"); // the next open is the worker's prepareFile, else PlaylistDb::open

    const std::pair<const char *, CatalogueSalvage::Step> steps[] = {
        {"copying rows", CatalogueSalvage::Step::CopyingRows},
        {"new file complete", CatalogueSalvage::Step::Completed},
        {"old file aside", CatalogueSalvage::Step::OldSetAside},
        {"new file in place", CatalogueSalvage::Step::Swapped},
    };
    for (const auto &[label, step] : steps) {
        QTest::addRow("%s, opened", label) << step << false;
        QTest::addRow("%s, prepared", label) << step << true;
    }
}

void TstCatalogueSalvage::killedAtAnyStepLosesNothing()
{
    QFETCH(CatalogueSalvage::Step, step);
    QFETCH(bool, prepared);
    const QString id = QStringLiteral("killed%1%2").arg(int(step)).arg(prepared ? 1 : 0);

    if (qEnvironmentVariableIsSet(kSalvageChildVariable)) {
        // The child: the salvage of the parent's damaged file, killed at the step.
        qputenv("HOME", qgetenv(kSalvageChildVariable));
        CatalogueSalvage::stepHook = [step](CatalogueSalvage::Step reached) {
            if (reached == step)
                ::kill(::getpid(), SIGKILL);
        };
        CatalogueSalvage::salvage(id, {});
        QFAIL("the salvage ran past its step");
    }

    const QString path = PlaylistDb::databasePathFor(id);
    QVERIFY(fillCatalogue(id));
    QVERIFY(damageCategories(path));
    QVERIFY(integrityOf(path) != QLatin1String("ok"));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSalvageChildVariable), qEnvironmentVariable("HOME"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_cataloguesalvage"),
                 QStringLiteral("killedAtAnyStepLosesNothing:") + QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(testsupport::workWaitMs()));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // What the crash left: the replacement half made, complete, or in place.
    const QStringList left = filesBeside(path);
    QCOMPARE(left.contains(id + QStringLiteral(".sqlite.new")), step != CatalogueSalvage::Step::Swapped);
    QCOMPARE(left.contains(id + QStringLiteral(".sqlite")), step != CatalogueSalvage::Step::OldSetAside);

    if (prepared) {
        QVERIFY(PlaylistDb::prepareFile(1, id));
    } else {
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        QCOMPARE(db.favoritesFor(QStringLiteral("live")).size(), kFavourites);
    }

    QCOMPARE(filesBeside(path).filter(QStringLiteral(".new")), QStringList());
    const bool replaced = step != CatalogueSalvage::Step::CopyingRows;
    QCOMPARE(QFileInfo::exists(path + QStringLiteral(".broken")), replaced);
    QCOMPARE(integrityOf(path) == QLatin1String("ok"), replaced);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites NOT INDEXED")).toInt(),
             kFavourites);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM watch_progress NOT INDEXED")).toInt(),
             kPlaces);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'name'")).toString(),
             QStringLiteral("Kept"));
}

void TstCatalogueSalvage::favouritesOfDamagedCategoriesAreListed_data()
{
    QTest::addColumn<bool>("hideFirstCategory");
    QTest::newRow("no filter") << false;
    QTest::newRow("first category hidden") << true;
}

// The categories only name a favourite's category: damaged, they cost the
// names, not the list. A category hidden by its provider id stays hidden.
void TstCatalogueSalvage::favouritesOfDamagedCategoriesAreListed()
{
    QFETCH(bool, hideFirstCategory);
    const QString id = QStringLiteral("listed%1").arg(hideFirstCategory ? 1 : 0);
    const QString path = PlaylistDb::databasePathFor(id);
    QVERIFY(fillCatalogue(id));
    {
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        QCOMPARE(db.favoritesFor(QStringLiteral("live")).last().categoryName,
                 QStringLiteral("Category number 1 of a provider's long list"));
    }
    QVERIFY(damageCategories(path));

    PlaylistDb db;
    QVERIFY(db.open(1, id));
    if (hideFirstCategory) {
        PlaylistDb::CategoryFilter filter;
        filter.active = true;
        filter.hiddenLive = {1};
        db.setCategoryFilter(filter);
    }
    const QList<storage::ContentRow> rows = db.favoritesFor(QStringLiteral("live"));
    QCOMPARE(rows.size(), hideFirstCategory ? kFavourites - 1 : kFavourites);
    QCOMPARE(rows.first().xtreamId, kFavourites);
    QCOMPARE(rows.last().xtreamId, hideFirstCategory ? 2 : 1);
    QCOMPARE(rows.last().categoryName, QString());
}

QTEST_GUILESS_MAIN(TstCatalogueSalvage)
#include "tst_cataloguesalvage.moc"
