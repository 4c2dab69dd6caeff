#pragma once

#include <functional>

#include <QPixmap>

#include "account/apiclient.h"
#include "pages/sidedialogs/awaitedanswer.h"
#include "xui/formdialog.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace xui {

class Button;
class DialogHeader;
class IconButton;
class Text;
class TextField;

// The form with which a signed-in person reports a problem of the program: a
// subject, a description, an optional screenshot of the window and the recent log
// go to the account service. exec() returns 1 once the report was sent, 0 for
// every other way out; a failed send shows the error and keeps everything typed.
class ReportIssueDialog : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kSubjectMinimum = 10;
    static constexpr int kSubjectMaximum = 150;
    static constexpr int kMessageMinimum = 30;
    static constexpr int kMessageMaximum = 2000;
    static constexpr qsizetype kLogBytes = 3145728;

    // Pictures the window as the person sees it. The main window passes its
    // capture, which lays the video frames in; without one the window's own grab.
    using WindowCapture = std::function<QPixmap(QWidget *window)>;

    ReportIssueDialog(ApiClient *api, QWidget *parent = nullptr);

    void setWindowCapture(WindowCapture capture) { m_capture = std::move(capture); }
    // The support address the notice links to.
    static QString supportAddress();
    // The log text sent with a report: the in-memory log, oldest first, cut to its
    // last 3 MiB at a line start.
    static QString logText();

    // For tests.
    QPixmap screenshot() const { return m_screenshot; }
    bool isSending() const { return m_sending; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildSubjectGroup(QWidget *parent);
    QWidget *buildMessageGroup(QWidget *parent);
    QFrame *buildWarning(QWidget *parent);
    void buildFooterButtons();
    void connectFields();
    void captureScreenshot();
    void previewScreenshot();
    void removeScreenshot();
    void sendReport();
    void onReportSent();
    void onReportFailed(const ApiClient::Error &err);
    void setSending(bool sending);
    void updateSendEnabled();
    void updateCounters();
    void updateScreenshotUi();
    void fitToHost();
    void retranslate();
    void refreshWarningText();
    void refreshAttachIcon();

    ApiClient *m_api = nullptr;
    TextField *m_subjectField = nullptr;
    Text *m_messageLabel = nullptr;
    QPlainTextEdit *m_messageEdit = nullptr;
    QLabel *m_subjectCounter = nullptr;
    QLabel *m_messageCounter = nullptr;
    QFrame *m_warningFrame = nullptr;
    QLabel *m_warningText = nullptr;
    Button *m_attachButton = nullptr;
    QPushButton *m_thumbnailButton = nullptr;
    IconButton *m_removeButton = nullptr;
    QPixmap m_screenshot;
    Button *m_cancelButton = nullptr;
    Button *m_sendButton = nullptr;
    bool m_sending = false;
    bool m_fitting = false;
    bool m_focusedOnce = false;
    // The answer to the report this dialog sent, while it waits for one.
    AwaitedAnswer m_answer;
    WindowCapture m_capture;
};

} // namespace xui
