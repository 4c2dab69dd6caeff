/*
 * Checks the shared store that keeps an audio and a subtitle delay in milliseconds for each stream
 * key. The tests all work on the one instance, whose entries outlive a test, so it is emptied
 * before each of them. They write through the setters, read back through the getters and count the
 * changed signal, which carries the key and comes only when a value really changes.
 */
#include <QSignalSpy>
#include <QTest>

#include "player/engine/trackdelaystore.h"

using player::TrackDelayStore;

class TestTrackDelayStore : public QObject {
    Q_OBJECT

private slots:
    void init() { TrackDelayStore::instance()->clearAll(); }

    void unknownKeysReadZero()
    {
        auto *store = TrackDelayStore::instance();
        QCOMPARE(store->audioDelayMs(QStringLiteral("http://a/1")), 0);
        store->setAudioDelayMs(QStringLiteral("http://a/1"), 300);
        store->clearAll();
        QCOMPARE(store->audioDelayMs(QStringLiteral("http://a/1")), 0);
        QCOMPARE(store->subtitleDelayMs(QStringLiteral("http://a/1")), 0);
    }

    void settingEmitsOnlyOnChange()
    {
        auto *store = TrackDelayStore::instance();
        QSignalSpy spy(store, &TrackDelayStore::changed);
        const QString key = QStringLiteral("http://a/1");

        store->setSubtitleDelayMs(key, 500);
        store->setSubtitleDelayMs(key, 500);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), key);
        // The two delays of a key are independent: setting one leaves the other at 0 here, and at
        // 500 further down.
        QCOMPARE(store->subtitleDelayMs(key), 500);
        QCOMPARE(store->audioDelayMs(key), 0);

        // A zero for a key without entry changes nothing and says nothing.
        store->setAudioDelayMs(QStringLiteral("http://a/2"), 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(store->subtitleDelayMs(QStringLiteral("http://a/2")), 0);

        store->setAudioDelayMs(key, -250);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(store->audioDelayMs(key), -250);
        QCOMPARE(store->subtitleDelayMs(key), 500);
    }

    void emptyKeyIsIgnored()
    {
        auto *store = TrackDelayStore::instance();
        QSignalSpy spy(store, &TrackDelayStore::changed);
        store->setAudioDelayMs(QString(), 100);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(store->audioDelayMs(QString()), 0);
    }

    void keysAreCaseSensitive()
    {
        auto *store = TrackDelayStore::instance();
        // The path of a URL is case-sensitive, so Live.ts and live.ts may be two streams and must
        // not share a delay.
        store->setAudioDelayMs(QStringLiteral("http://host/Live.ts"), 100);
        QCOMPARE(store->audioDelayMs(QStringLiteral("http://host/live.ts")), 0);
    }

    void clearForgetsOneStream()
    {
        auto *store = TrackDelayStore::instance();
        const QString key = QStringLiteral("http://a/1");
        const QString other = QStringLiteral("http://a/2");
        store->setAudioDelayMs(key, 100);
        store->setSubtitleDelayMs(key, 200);
        store->setAudioDelayMs(other, 300);

        QSignalSpy spy(store, &TrackDelayStore::changed);
        // Clearing a key without an entry is silent, like setting it to zero.
        store->clear(QStringLiteral("http://unknown"));
        QCOMPARE(spy.count(), 0);
        store->clear(key);
        // The key held both delays, yet clearing them gives one signal, not one for each.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), key);
        QCOMPARE(store->audioDelayMs(key), 0);
        QCOMPARE(store->subtitleDelayMs(key), 0);
        QCOMPARE(store->audioDelayMs(other), 300);

        store->clearAll();
        // The count stays at 1: clearAll() drops the other stream's delay without a signal, so
        // listeners have to read the values again themselves.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(store->audioDelayMs(other), 0);
    }
};

QTEST_GUILESS_MAIN(TestTrackDelayStore)
#include "tst_trackdelaystore.moc"
