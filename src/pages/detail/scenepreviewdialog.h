#pragma once

#include <functional>

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include "media/scenesheetworker.h"
#include "xui/layerwidget.h"

class QScrollArea;

namespace xui {

class DialogHeader;
class MarqueeLine;
class SceneCell;
class Text;

// The scene preview of a movie: a sheet of still frames taken at evenly spread
// points of the stream by an FFmpeg worker on a thread of its own, filled as
// they arrive. Choosing a frame ends the dialog with 1 and keeps its position.
// Closing never waits for FFmpeg: the worker is cancelled through its shared flag
// and let go, it and its thread delete themselves once it returns, and the thread
// stays known to media::WorkerThreads until then.
class ScenePreviewDialog : public LayerWidget {
    Q_OBJECT

public:
    // Makes the worker for a URL, a count and a maximum frame width; the
    // dialog moves it to its thread.
    using WorkerFactory = std::function<media::SceneSheetWorker *(const QString &url, int count, int maxWidth)>;

    static constexpr int kMaxFrameWidth = 480;

    ScenePreviewDialog(const QString &url, const QString &title, int count, QWidget *parent = nullptr);
    // As above, with the worker from the factory (tests).
    ScenePreviewDialog(const QString &url, const QString &title, int count, const WorkerFactory &factory,
                       QWidget *parent);
    ~ScenePreviewDialog() override;

    bool dismissOnScrimClick() const override { return true; }

    // The chosen scene's position in milliseconds; -1 until one is chosen.
    qint64 selectedPositionMs() const { return m_selectedPositionMs; }

    int requestedCount() const { return m_requestedCount; }
    int scenesDone() const { return m_scenesDone; }
    int scenesCaptured() const { return m_scenesCaptured; }
    QList<SceneCell *> cells() const { return m_cells; }
    int columns() const { return m_columns; }
    media::SceneSheetWorker *worker() const { return m_worker; }
    QObject *workerThread() const { return m_workerThread; }

private:
    void buildUi();
    void start(const WorkerFactory &factory);
    void updateStatus();
    void retranslate();
    void onFrameReady(int index, qint64 positionMs, const QImage &image);
    void onFrameFailed(int index, qint64 positionMs);
    void onFinished(int okCount, int total);
    void stopWorker();
    bool workerCancelled() const;

    QString m_url;
    QString m_title;
    int m_requestedCount = 1;
    int m_scenesDone = 0;
    int m_scenesCaptured = 0;
    qint64 m_selectedPositionMs = -1;
    int m_columns = 4;
    DialogHeader *m_header = nullptr;
    Text *m_statusLabel = nullptr;
    MarqueeLine *m_marquee = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QList<SceneCell *> m_cells;
    // Read by the accessors only: once started, the worker is never touched here.
    QPointer<QObject> m_workerThread;
    QPointer<media::SceneSheetWorker> m_worker;
    media::CancelToken m_cancel;
};

} // namespace xui
