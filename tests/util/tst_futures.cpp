#include <stdexcept>

#include <QFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include "util/futures.h"

namespace {

struct CustomError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T, typename E>
QFuture<T> failed(const E &e)
{
    QPromise<T> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(e));
    promise.finish();
    return promise.future();
}

template <typename T>
void waitFinished(const QFuture<T> &f)
{
    QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), 5000);
}

} // namespace

class TestFutures : public QObject {
    Q_OBJECT

private slots:
    void continuationRunsOnContextThread()
    {
        QObject context;
        QThread *ranOn = nullptr;
        QFuture<int> source = QtConcurrent::run([] { return 20; });
        QFuture<int> result = util::thenOn(source, &context, [&](int v) {
            ranOn = QThread::currentThread();
            return v + 1;
        });
        waitFinished(result);
        QCOMPARE(result.result(), 21);
        QCOMPARE(ranOn, QThread::currentThread());
    }

    void continuationMayTakeTheFuture()
    {
        QObject context;
        QFuture<int> result = util::thenOn(failed<int>(CustomError("boom")), &context, [](QFuture<int> f) {
            try {
                return f.result();
            } catch (const CustomError &) {
                return -1;
            }
        });
        waitFinished(result);
        QCOMPARE(result.result(), -1);
    }

    void destroyedContextCancelsAndSkipsWork()
    {
        auto *context = new QObject;
        bool ran = false;
        QPromise<int> promise;
        promise.start();
        QFuture<int> result = util::thenOn(promise.future(), context, [&](int) {
            ran = true;
            return 0;
        });
        delete context;
        promise.addResult(1);
        promise.finish();
        waitFinished(result);
        QVERIFY(result.isCanceled());
        QVERIFY(!ran);
    }

    void contextDestroyedAfterPostingDropsWork()
    {
        auto *context = new QObject;
        bool ran = false;
        QFuture<void> result = util::thenOn(QtFuture::makeReadyFuture(5), context, [&](int) { ran = true; });
        delete context; // the work was posted but never delivered
        waitFinished(result);
        QVERIFY(result.isCanceled());
        QVERIFY(!ran);
    }

    void failurePropagatesPastValueContinuation()
    {
        QObject context;
        bool ran = false;
        QFuture<int> result = util::thenOn(failed<int>(CustomError("bad")), &context, [&](int v) {
            ran = true;
            return v;
        });
        waitFinished(result);
        QVERIFY(!ran);
        QVERIFY_THROWS_EXCEPTION(CustomError, result.result());
    }

    void exceptionThrownByContinuationFailsResult()
    {
        QObject context;
        QFuture<void> result =
            util::thenOn(QtFuture::makeReadyFuture(1), &context, [](int) { throw CustomError("from continuation"); });
        waitFinished(result);
        QVERIFY_THROWS_EXCEPTION(CustomError, result.waitForFinished());
    }

    void cancelledSourceCancelsResult()
    {
        QObject context;
        QPromise<int> promise;
        promise.start();
        bool ran = false;
        QFuture<int> result = util::thenOn(promise.future(), &context, [&](int v) {
            ran = true;
            return v;
        });
        promise.future().cancel();
        promise.finish();
        waitFinished(result);
        QVERIFY(result.isCanceled());
        QVERIFY(!ran);
    }

    void onFailedHandlesMatchingType()
    {
        QObject context;
        QString seen;
        QFuture<int> result = util::onFailedOn(failed<int>(CustomError("typed")), &context, [&](const CustomError &e) {
            seen = QString::fromUtf8(e.what());
            return 7;
        });
        waitFinished(result);
        QCOMPARE(result.result(), 7);
        QCOMPARE(seen, QStringLiteral("typed"));
    }

    void onFailedPassesOtherOutcomesThrough()
    {
        QObject context;
        QFuture<int> ok =
            util::onFailedOn(QtFuture::makeReadyFuture(3), &context, [](const CustomError &) { return 0; });
        waitFinished(ok);
        QCOMPARE(ok.result(), 3);

        QFuture<int> other =
            util::onFailedOn(failed<int>(std::logic_error("other")), &context, [](const CustomError &) { return 0; });
        waitFinished(other);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, other.result());

        int calls = 0;
        QFuture<void> any = util::onFailedOn(failed<void>(std::logic_error("x")), &context, [&] { ++calls; });
        waitFinished(any);
        QCOMPARE(calls, 1);
        QVERIFY(!any.isCanceled());
    }
};

QTEST_GUILESS_MAIN(TestFutures)
#include "tst_futures.moc"
