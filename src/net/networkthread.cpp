/*
 * Runs GETs on one shared worker thread and gives the caller a handle whose future receives the
 * outcome. A request is posted as a task to a context object living on that thread; the task sends
 * it through the thread's own HttpClient, gathers the body and, when the reply ends, turns it into
 * a FetchResult. Caller and worker share an abort flag and the promise's state, while the mutex
 * guards the thread and its context. Progress and aborts cross threads as posted calls too, so the
 * reply is handled only where it lives.
 */
#include "net/networkthread.h"

#include <atomic>
#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QPromise>
#include <QThread>

#include "net/httpclient.h"
#include "net/replyguard.h"
#include "util/handoff.h"
#include "util/ownedthread.h"

namespace net {

struct FetchHandle::Control {
    // Set by abort() on the calling thread and read on both the network and the receiver's thread,
    // hence atomic.
    std::atomic_bool abortRequested = false;
    QPointer<QNetworkReply> reply; // touched on the network thread only
};

namespace {

// Guards g_thread and g_context, which change together; a null g_context means that no thread is
// running.
QMutex g_mutex;
util::OwnedThread g_thread;
QObject *g_context = nullptr;

// The thread ends while the application object still exists: its client's
// manager shuts TLS connections down as it goes, which needs the TLS plugin that
// goes with the application. Downloads still running are dropped, which cancels
// their futures.
void stopNetworkThread()
{
    // Moved out under the lock but ended after its release, so code still running on the thread
    // can take the mutex in the meantime.
    util::OwnedThread thread;
    {
        QMutexLocker lock(&g_mutex);
        thread = std::move(g_thread);
        g_context = nullptr;
    }
    thread.reset();
}

QObject *ensureStarted()
{
    QMutexLocker lock(&g_mutex);
    if (!g_context) {
        g_thread = util::makeOwnedThread(QStringLiteral("ombrix-network"));
        g_context = new QObject;
        g_context->setObjectName(QStringLiteral("net.thread"));
        // Moving comes before the start and needs an object without a parent; from here on, calls
        // posted to the context run on the new thread.
        g_context->moveToThread(g_thread.get());
        QObject::connect(g_thread.get(), &QThread::finished, g_context, &QObject::deleteLater, Qt::DirectConnection);
        g_thread->start();
        if (QCoreApplication::instance())
            qAddPostRoutine(stopNetworkThread);
    }
    return g_context;
}

BodyEnd bodyEndOf(const QNetworkReply *reply)
{
    // Chunked is tested first because it overrides a Content-Length; lower-casing lets "gzip,
    // Chunked" match as well.
    if (reply->rawHeader("Transfer-Encoding").toLower().contains("chunked"))
        return BodyEnd::Chunks;
    if (reply->header(QNetworkRequest::ContentLengthHeader).isValid())
        return BodyEnd::Length;
    return BodyEnd::Close;
}

// Runs inside the reply's finished handler, while its headers and remaining bytes can still be
// read. Network errors become fields of an ordinary result, so the future does not throw for them.
void finishFetch(QNetworkReply *reply, ReceivedBody &body, QPromise<FetchResult> &promise, qint64 durationMs)
{
    FetchResult result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.headers = reply->rawHeaderPairs();
    result.url = reply->url();
    result.durationMs = durationMs;
    result.error = reply->error();
    if (result.error != QNetworkReply::NoError)
        result.errorString = reply->errorString();
    result.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    result.limitError = limitError(reply);
    result.transferTimeoutMs = reply->request().transferTimeout();
    result.bodyEnd = bodyEndOf(reply);
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced length of 0 stays 0, distinct from -1 for a missing header.
    result.announcedLength = length.isValid() ? length.toLongLong() : -1;
    // Nothing is delivered of a reply that was aborted or that a limit ended.
    QByteArray bytes = body.take(reply);
    if (result.limitError.isEmpty())
        result.body = std::move(bytes);
    promise.addResult(std::move(result));
    promise.finish();
}

// Hands the reply's progress to the receiver's thread, throttled here so a fast
// download does not flood that thread's event queue.
template <typename ControlPtr>
void reportProgress(QNetworkReply *reply, QObject *context, const ControlPtr &control, const QPointer<QObject> &target,
                    const NetworkThread::ProgressCallback &onProgress)
{
    // Shared because the handler's copy is const; it stays invalid until the first report, which
    // therefore passes at once. With the 100 ms interval, signals at 0, 40 and 120 ms give reports
    // at 0 and 120.
    auto lastReport = std::make_shared<QElapsedTimer>();
    QObject::connect(reply, &QNetworkReply::downloadProgress, context,
                     [control, target, onProgress, lastReport](qint64 received, qint64 total) {
                         if (control->abortRequested)
                             return;
                         // An unknown total of -1 never counts as complete, so such a download is
                         // throttled to its end.
                         const bool complete = total > 0 && received >= total;
                         if (lastReport->isValid() && lastReport->elapsed() < NetworkThread::kProgressIntervalMs
                             && !complete)
                             return;
                         lastReport->start();
                         QObject *receiver = target.data();
                         if (!receiver)
                             return;
                         // Both conditions are tested again on the receiver's thread, since an
                         // abort or the receiver's deletion may come while the call is queued.
                         util::post(receiver, [control, target, onProgress, received, total] {
                             if (target && !control->abortRequested)
                                 onProgress(received, total);
                         });
                     });
}

} // namespace

QFuture<FetchResult> FetchHandle::future() const
{
    return m_future;
}

bool FetchHandle::isFinished() const
{
    return m_future.isFinished();
}

void FetchHandle::abort() const
{
    // A default-constructed handle has no control block, and a finished download has nothing left
    // to end.
    if (!m_control || m_future.isFinished())
        return;
    m_control->abortRequested = true;
    // Held while posting, so stopNetworkThread cannot begin ending the context's thread in
    // between.
    QMutexLocker lock(&g_mutex);
    if (!g_context)
        return;
    util::post(g_context, [control = m_control] {
        if (control->reply && control->reply->isRunning())
            control->reply->abort();
    });
}

FetchHandle NetworkThread::get(const QUrl &url, const RequestOptions &options)
{
    return get(url, options, nullptr, {});
}

FetchHandle NetworkThread::get(const QUrl &url, const RequestOptions &options, QObject *receiver,
                               ProgressCallback onProgress)
{
    // Guarded on the caller's thread, where the receiver lives.
    QPointer<QObject> target(receiver);
    // Shared by the finished and destroyed handlers, whichever comes to settle it.
    auto promise = std::make_shared<QPromise<FetchResult>>();
    promise->start();
    FetchHandle handle;
    handle.m_control = std::make_shared<FetchHandle::Control>();
    handle.m_future = promise->future();

    QObject *context = ensureStarted();
    util::post(context, [context, control = handle.m_control, promise, url, options, target,
                         onProgress = std::move(onProgress)] {
        QNetworkReply *reply = HttpClient::instance()->get(url, options);
        control->reply = reply;
        QElapsedTimer clock;
        clock.start();
        // Attached right after sending, so the read bound and the collecting handler are in place
        // before the event loop delivers any data.
        const std::shared_ptr<ReceivedBody> body = ReceivedBody::attach(reply);
        // The promise lives as long as the reply's connection: a reply dropped
        // with the thread's manager cancels the future.
        QObject::connect(reply, &QNetworkReply::finished, context, [reply, body, promise, clock] {
            finishFetch(reply, *body, *promise, clock.elapsed());
            reply->deleteLater();
        });
        QObject::connect(reply, &QObject::destroyed, context, [promise] {
            // After a normal end the future is already finished and this does nothing; it acts
            // only when the reply dies without having finished.
            if (!promise->future().isFinished()) {
                promise->future().cancel();
                promise->finish();
            }
        });
        if (target && onProgress)
            reportProgress(reply, context, control, target, onProgress);
        // Catches an abort requested before the reply existed. It follows the connections because
        // abort() emits finished at once, and that handler must deliver the cancelled result.
        if (control->abortRequested)
            reply->abort();
    });
    return handle;
}

QObject *NetworkThread::context()
{
    return ensureStarted();
}

} // namespace net
