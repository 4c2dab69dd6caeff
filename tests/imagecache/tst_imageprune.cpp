/*
 * Checks how the disk cache is cut down to its limit. One group of tests calls the static prune on
 * a folder of its own, with files whose write times are set by hand, and compares the files left
 * and the log. The other creates a service and checks when it starts, merges or skips prunes in
 * the background. Background runs must be settled before their results are read or their folders
 * removed.
 */
#include <algorithm>
#include <numeric>
#include <memory>
#include <random>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>

#include "imagecache/service.h"
#include "imagetesthelpers.h"
#include "support/testenvironment.h"

using imagecache::Service;
using namespace Qt::StringLiterals;

// Keeping the disk cache under its limit: oldest written first, down to the limit
// and no further, one prune at a time with requests folded into one rerun.
class TestImagePrune : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Made anew in init and dropped in cleanup, so the exact comparisons of whole logs see only
    // lines of the current test.
    std::unique_ptr<imagetest::NetworkLog> m_log;
    QString m_root;
    // Remembers that lockFile had to set the immutable attribute, so that unlockFile takes it off
    // only where it was set.
    bool m_immutable = false;
    // A fixed start time makes the age order exact; real write times could be equal for files
    // created in quick succession.
    const QDateTime m_epoch = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);

    // Writes a file of size bytes whose modification time lies age seconds after
    // the epoch.
    static bool writeFile(const QString &path, qint64 size, const QDateTime &written)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(size, 'j')) != size)
            return false;
        file.close();
        // The time is set only after the written data has been closed, since a later flush would
        // move it to the present. Changing a file's time needs an open file, hence the second
        // open, now without writing.
        return file.open(QIODevice::ReadOnly) && file.setFileTime(written, QFileDevice::FileModificationTime);
    }

    // Makes path undeletable: a read-only folder binds ordinary users; the
    // superuser needs the immutable attribute.
    bool lockFile(const QString &path)
    {
        const QString folder = QFileInfo(path).absolutePath();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Permissions do not hold back the superuser, so a trial file shows whether the read-only
        // folder has any effect. If it cannot be created, the folder is protection enough;
        // otherwise chattr is tried, and its failure is reported as false so the test can be
        // skipped.
        QFile probe(folder + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
        return m_immutable;
    }

    void unlockFile(const QString &path)
    {
        QFile::setPermissions(QFileInfo(path).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        m_immutable = false;
    }

    QStringList remaining(const QString &folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase() { imagetest::enableBackendTrace(); }

    void init()
    {
        m_log = std::make_unique<imagetest::NetworkLog>();
        m_root = m_env.path(QStringLiteral("prune"));
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/poster")));
    }

    void cleanup()
    {
        // Comes first, so that no background prune is still at work while its folders are removed
        // and its log is dropped.
        imagetest::settle();
        QDir(m_root).removeRecursively();
        QDir(imagetest::diskRoot()).removeRecursively();
        m_log.reset();
    }

    // The total must not exceed the limit, and the log shows whole megabytes rounded down. With
    // four files of 1 MB and a limit of 2.5 MB, removing A leaves 3 MB, still too much, and
    // removing B leaves 2 MB, which fits; the target is printed as 2MB. A total equal to the limit
    // is left alone, and a limit of zero or less means no pruning.
    void deletesOldestUntilItFits_data()
    {
        QTest::addColumn<QList<qint64>>("sizes"); // files A, B, C ... written in this order
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("lines");

        const qint64 mb = 1048576;
        QTest::newRow("four of one MB, limit 2.5 MB")
            << QList<qint64>{mb, mb, mb, mb} << qint64(2621440) << QStringList{u"C"_s, u"D"_s}
            << QStringList{u"disk over limit used=4MB target=2MB"_s, u"pruned files=2 freed=2MB"_s};
        QTest::newRow("total equals the limit")
            << QList<qint64>{mb, mb} << 2 * mb << QStringList{u"A"_s, u"B"_s} << QStringList();
        QTest::newRow("limit zero") << QList<qint64>{mb, mb} << qint64(0) << QStringList{u"A"_s, u"B"_s}
                                    << QStringList();
        QTest::newRow("limit negative") << QList<qint64>{mb, mb} << qint64(-1) << QStringList{u"A"_s, u"B"_s}
                                        << QStringList();
        // Removing the two small files leaves 3 MB against a limit of 1 MB, so the newest file
        // goes as well: being the newest does not protect it.
        QTest::newRow("newest is the large one")
            << QList<qint64>{100, 100, 3 * mb} << mb << QStringList()
            << QStringList{u"disk over limit used=3MB target=1MB"_s, u"pruned files=3 freed=3MB"_s};
    }

    void deletesOldestUntilItFits()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(qint64, limit);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, lines);
        for (int i = 0; i < sizes.size(); ++i) {
            const QString name = QString(QLatin1Char(char('A' + i)));
            QVERIFY(writeFile(m_root + QStringLiteral("/poster/") + name, sizes.at(i), m_epoch.addSecs(i)));
        }

        Service::pruneDisk(m_root, limit);

        QCOMPARE(remaining(m_root + QStringLiteral("/poster")), kept);
        // The full log is compared, so the rows with an empty list also demand that a prune with
        // nothing to do stays silent.
        QCOMPARE(m_log->lines(), lines);
        QVERIFY(QDir(m_root + QStringLiteral("/poster")).exists()); // folders stay
    }

    void nothingToPrune()
    {
        Service::pruneDisk(QString(), 10);
        Service::pruneDisk(m_root + QStringLiteral("/missing"), 10);
        Service::pruneDisk(m_root, 10); // an empty cache
        QCOMPARE(m_log->lines(), QStringList());
    }

    // Two thousand files in every folder and the root, written in shuffled order:
    // exactly the oldest go, until the rest fits.
    void twoThousandFilesOldestFirst()
    {
        // The empty entry stands for the root itself, so files lying outside the kind folders are
        // counted and deleted too.
        const QStringList folders{u"/poster"_s, u"/thumb"_s, u"/backdrop"_s, u"/icon"_s, QString()};
        for (const QString &folder : folders)
            QVERIFY(QDir().mkpath(m_root + folder));
        constexpr int kFiles = 2000;
        constexpr qint64 kSize = 4096;
        QList<int> ages(kFiles);
        std::iota(ages.begin(), ages.end(), 0);
        // Mixing the ages breaks any link between a file's age and its name or folder, so deleting
        // in directory order would not pass. The fixed seed keeps the order the same from run to
        // run.
        std::shuffle(ages.begin(), ages.end(), std::mt19937(17));
        QSet<QString> newest;
        constexpr int kKept = 768; // 768 x 4096 bytes is exactly 3 MB
        for (int i = 0; i < kFiles; ++i) {
            const QString path = m_root + folders.at(i % folders.size()) + QStringLiteral("/f%1.jpg").arg(i);
            QVERIFY(writeFile(path, kSize, m_epoch.addSecs(ages.at(i))));
            // The files to keep are those with ages 1232 to 1999. The 1232 older ones take up
            // 5046272 bytes, logged as 4MB, and the whole 8192000 bytes are logged as 7MB.
            if (ages.at(i) >= kFiles - kKept)
                newest.insert(QFileInfo(path).absoluteFilePath());
        }

        Service::pruneDisk(m_root, 3 * 1048576);

        QSet<QString> left;
        QDirIterator it(m_root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            left.insert(QFileInfo(it.next()).absoluteFilePath());
        QCOMPARE(left.size(), kKept);
        QVERIFY(left == newest);
        QCOMPARE(m_log->lines(),
                 (QStringList{u"disk over limit used=7MB target=3MB"_s, u"pruned files=1232 freed=4MB"_s}));
    }

    void undeletableFileIsPassedOver()
    {
        // The locked file gets a folder of its own, because making a folder read-only protects
        // everything in it and B must remain deletable.
        const QString locked = m_root + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(locked));
        const qint64 mb = 1048576;
        const QString oldest = locked + QStringLiteral("/A");
        QVERIFY(writeFile(oldest, mb, m_epoch));
        QVERIFY(writeFile(m_root + QStringLiteral("/poster/B"), mb, m_epoch.addSecs(1)));
        QVERIFY(writeFile(m_root + QStringLiteral("/poster/C"), mb, m_epoch.addSecs(2)));
        if (!lockFile(oldest))
            QSKIP("no way to make a file undeletable for this user");

        Service::pruneDisk(m_root, 2 * mb);
        // Unlocked before the checks, so that a failing one cannot leave behind a file that
        // cleanup is unable to remove.
        unlockFile(oldest);

        QVERIFY(QFile::exists(oldest));
        QCOMPARE(remaining(m_root + QStringLiteral("/poster")), QStringList{u"C"_s});
        // Only B counts: the failed attempt on A adds neither to the number of files nor to the
        // space freed. B alone brings 3 MB down to the limit of 2 MB, so C stays.
        QCOMPARE(m_log->lines().constLast(), QStringLiteral("pruned files=1 freed=1MB"));
    }

    // Ten requests during a running prune: ten coalesced lines and one rerun.
    void requestsDuringARunFoldIntoOneRerun()
    {
        auto service = std::make_unique<Service>(); // construction starts a prune
        // All ten calls are made before the event loop runs again, while the prune begun by the
        // constructor still counts as running.
        for (int i = 0; i < 10; ++i)
            service->prune();
        QCOMPARE(m_log->count(QStringLiteral("prune scheduled")), 1);
        QCOMPARE(m_log->count(QStringLiteral("prune coalesced state=running")), 10);

        imagetest::settle();
        QCOMPARE(m_log->count(QStringLiteral("prune rerun reason=coalesced")), 1);

        service->prune(); // idle again: a fresh run
        // Two in total, the constructor's and this one: the merged rerun has a log line of its own
        // and is not counted here.
        QCOMPARE(m_log->count(QStringLiteral("prune scheduled")), 2);
        QCOMPARE(m_log->count(QStringLiteral("prune coalesced")), 10);
    }

    void serviceLimits()
    {
        const QString posters = imagetest::diskRoot() + QStringLiteral("/poster");
        QVERIFY(QDir().mkpath(posters));
        const qint64 mb = 1048576;
        QVERIFY(writeFile(posters + QStringLiteral("/old.jpg"), mb, m_epoch));
        QVERIFY(writeFile(posters + QStringLiteral("/new.jpg"), mb, m_epoch.addSecs(60)));
        // The files exist before the service does, so its first prune sees them. That run is
        // settled and its lines cleared, so the checks below start from an idle service and an
        // empty log.
        auto service = std::make_unique<Service>();
        imagetest::settle();
        m_log->clear();

        // A negative limit switches pruning off: nothing runs, nothing is logged.
        service->setDiskLimitMb(-5);
        service->prune();
        imagetest::settle();
        QCOMPARE(m_log->lines(), QStringList());

        // Megabytes are turned into bytes in 64 bits: 4097 MB stays far above 2 MB.
        service->setDiskLimitMb(4097);
        service->prune();
        imagetest::settle();
        QCOMPARE(m_log->lines(), QStringList{u"prune scheduled"_s});
        QCOMPARE(remaining(posters), (QStringList{u"new.jpg"_s, u"old.jpg"_s}));

        // Now 2 MB stand against 1 MB: the older file goes, and the newer one fills the limit
        // exactly and stays.
        service->setDiskLimitMb(1);
        service->prune();
        imagetest::settle();
        QCOMPARE(remaining(posters), QStringList{u"new.jpg"_s});
    }
};

QTEST_MAIN(TestImagePrune)
#include "tst_imageprune.moc"
