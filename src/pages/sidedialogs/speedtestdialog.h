#pragma once

#include <QList>
#include <QPair>

#include "net/speedtest.h"
#include "xui/formdialog.h"

class QPushButton;

namespace xui {

class Button;
class SpeedGauge;
class Text;

// Measures the connection against the account service's speed-test host: latency
// and jitter, then download and upload, on an arc gauge with four result tiles.
// The main window keeps one and runs it again and again; every close cancels a
// running test and returns it to the ready state.
class SpeedTestDialog : public FormDialog {
    Q_OBJECT

public:
    explicit SpeedTestDialog(QWidget *parent = nullptr);
    // The test's host and pacing; the program passes the defaults.
    SpeedTestDialog(const net::SpeedTest::Config &config, QWidget *parent = nullptr);

private:
    void buildUi();
    // Words every text again in the current language, for the state the test is in.
    void retranslate();
    QWidget *makeStatCard(const char *title, Text *&value, Text *&unit);
    void setRunning(bool running);
    void resetResults();

    void startTest();
    void stopTest();
    void onPhaseChanged(net::SpeedTest::Phase phase);
    void onPhaseCompleted(net::SpeedTest::Phase phase, const net::SpeedTest::Result &result);
    void onReading(double value);
    void onProgress(double fraction);
    void onFinished(const net::SpeedTest::Result &result);
    void onFailed(const QString &reason);

    net::SpeedTest *m_test = nullptr;
    SpeedGauge *m_gauge = nullptr;
    Text *m_statusLine = nullptr;
    Text *m_serverLine = nullptr;
    Text *m_downloadValue = nullptr;
    Text *m_downloadUnit = nullptr;
    Text *m_uploadValue = nullptr;
    Text *m_uploadUnit = nullptr;
    Text *m_pingValue = nullptr;
    Text *m_pingUnit = nullptr;
    Text *m_jitterValue = nullptr;
    Text *m_jitterUnit = nullptr;
    Button *m_startButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    net::SpeedTest::Phase m_phase = net::SpeedTest::Phase::Idle;
    // How the last test ended, so a language switch words the status again.
    enum class Outcome {
        None,
        Done,
        Failed
    };
    Outcome m_outcome = Outcome::None;
    // The stat cards' titles with their untranslated texts.
    QList<QPair<Text *, const char *>> m_cardTitles;
};

} // namespace xui
