#pragma once

#include <functional>

#include <QPointer>
#include <QString>

#include "media/streaminfoworker.h"
#include "xui/layerwidget.h"

class QPlainTextEdit;

namespace xui {

class Button;
class DialogHeader;
class Text;

// The stream-information dialog: probes one stream with FFmpeg on a thread of
// its own and shows the technical report, with a button that copies it.
// Closing never waits for FFmpeg: the probe is cancelled through its shared flag
// and let go, its worker and thread delete themselves once it returns, and the
// thread stays known to media::WorkerThreads until then.
class StreamProbeDialog : public LayerWidget {
    Q_OBJECT

public:
    // Makes the worker for a URL; the dialog moves it to its thread.
    using WorkerFactory = std::function<media::StreamInfoWorker *(const QString &url)>;

    // What the stream plays: a failure names it.
    enum class Subject {
        Channel,
        Movie,
        Episode
    };
    Q_ENUM(Subject)

    StreamProbeDialog(const QString &url, const QString &title, Subject subject, QWidget *parent = nullptr);
    // As above, with the probe worker from the factory (tests).
    StreamProbeDialog(const QString &url, const QString &title, Subject subject, const WorkerFactory &factory,
                      QWidget *parent);
    ~StreamProbeDialog() override;

    bool dismissOnScrimClick() const override { return true; }

    QString url() const { return m_url; }
    QString title() const { return m_title; }
    Subject subject() const { return m_subject; }
    QString report() const { return m_report; }
    Button *closeButton() const { return m_closeButton; }
    // The probe's thread and worker while they exist.
    QObject *probeThread() const { return m_thread; }
    media::StreamInfoWorker *probeWorker() const { return m_worker; }

private:
    void buildUi();
    void retranslate();
    QString failureText() const;
    void startProbe(const WorkerFactory &factory);
    void onProbeReady(const QString &report, bool ok);
    void copyReport();
    void stopProbe();
    bool probeCancelled() const;

    enum class State {
        Probing,
        Shown,
        Failed
    };

    QString m_url;
    QString m_title;
    Subject m_subject = Subject::Channel;
    QString m_report;
    State m_state = State::Probing;
    DialogHeader *m_header = nullptr;
    Text *m_statusLabel = nullptr;
    QPlainTextEdit *m_textView = nullptr;
    Button *m_closeButton = nullptr;
    Button *m_copyButton = nullptr;
    // Read by the accessors only: once started, the worker is never touched here.
    QPointer<QObject> m_thread;
    QPointer<media::StreamInfoWorker> m_worker;
    media::CancelToken m_cancel;
};

} // namespace xui
