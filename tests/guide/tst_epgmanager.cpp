#include <QtTest>
class TstEpgManager : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TstEpgManager)
#include "tst_epgmanager.moc"
