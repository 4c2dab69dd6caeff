#pragma once

#include "account/apiclient.h"
#include "account/updatedownloader.h"
#include "xui/layerwidget.h"

class QStackedWidget;
class QTextBrowser;
class QTimer;

namespace xui {

class Button;
class DialogHeader;
class ProgressBar;
class Text;

// Offers the version the account service announced: its release notes, then
// the download with a progress bar, the downloader's size and SHA-256 check,
// the start of the installer and the end of the program. Anything that goes
// wrong shows an error page with a retry and the way out to the web site's
// download page. A forced update cannot be dismissed: no "Later", no close
// button, Escape ignored, and cancel returns to the notes.
//
// Run it with exec(); every way out ends it with done(0). The caller deletes it.
class UpdateDialog : public LayerWidget {
    Q_OBJECT

public:
    enum State : int {
        Notes = 0,
        Downloading = 1,
        Error = 2,
    };

    UpdateDialog(const ApiClient::AppUpdate &update, QWidget *parent);
    // The same with the downloader's configuration (tests catch the installer's start).
    UpdateDialog(const ApiClient::AppUpdate &update, const app::UpdateDownloader::Config &downloaderConfig,
                 QWidget *parent);
    ~UpdateDialog() override;

    int state() const { return m_state; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    QWidget *buildNotesPage();
    QWidget *buildProgressPage();
    QWidget *buildErrorPage();
    void buildFooter();
    void setState(int state);
    void retranslate();
    QString metaLine() const;
    void renderNotes();
    void startUpdate();
    void onProgress(qlonglong receivedBytes, qlonglong totalBytes);
    void onVerifying();
    void onDownloadFinished();
    void showError(const QString &message);
    void cancelDownload();
    void openDownloadPage();
    void closeFromHeader();
    void quitForInstaller();

    ApiClient::AppUpdate m_update;
    app::UpdateDownloader *m_downloader = nullptr;
    int m_state = Notes;
    DialogHeader *m_header = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_notesPage = nullptr;
    QWidget *m_progressPage = nullptr;
    QWidget *m_errorPage = nullptr;
    QTextBrowser *m_notesBrowser = nullptr;
    Text *m_metaLine = nullptr;
    Text *m_errorTitle = nullptr;
    Text *m_statusLine = nullptr;
    ProgressBar *m_progressBar = nullptr;
    Text *m_detailLine = nullptr;
    Text *m_errorMessage = nullptr;
    Button *m_laterButton = nullptr;
    Button *m_updateNowButton = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_retryButton = nullptr;
    Button *m_downloadPageButton = nullptr;
    // The 400 ms between the installer's start and the end of the program
    // ("quitDelayTimer").
    QTimer *m_quitDelay = nullptr;
};

} // namespace xui
