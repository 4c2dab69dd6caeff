#pragma once

#include <QList>
#include <QMetaObject>

#include "account/apiclient.h"
#include "pages/dashboard/legacyimport.h"
#include "xui/layerwidget.h"

class QFrame;
class QLabel;

namespace xui {

class Button;
class DialogHeader;
class Text;
class ToggleSwitch;

// Lists the previous application's accounts, lets the person choose, and
// creates one playlist of the account per chosen row, one request at a time.
// Each row shows its outcome; "Done" closes the dialog once every chosen row
// had its answer.
class LegacyImportDialog : public LayerWidget {
    Q_OBJECT

public:
    enum RowStatus : int {
        None = 0,
        Adding = 1,
        Added = 2,
        Failed = 3,
    };

    struct Row {
        QString name;
        QString server;
        QString username;
        QString password;
        QString filePath;
        QFrame *frame = nullptr;
        ToggleSwitch *toggle = nullptr;
        QLabel *statusIcon = nullptr;
        Text *statusText = nullptr;
        int status = None;

        void setStatus(int newStatus, const QString &text);
    };

    LegacyImportDialog(ApiClient *api, const QList<iptv::legacy_import::LegacyAccount> &accounts,
                       QWidget *parent = nullptr);

    // "http://" in front of a server without "://", trimmed, no trailing "/".
    static QString normalizeServerUrl(const QString &server);
    // The line under an account's name: its host (and port), else the server text.
    static QString hostLine(const QString &server);

    const QList<Row> &rows() const { return m_rows; }
    bool isBusy() const { return m_busy; }
    bool isFinished() const { return m_finished; }
    int selectedCount() const;

signals:
    void importsCompleted(int succeeded, int total);

private:
    void retranslate();
    void updateImportEnabled();
    void startImport();
    void processNext();
    void onCreated(quint64 request, const ApiClient::Playlist &playlist);
    void onCreateFailed(quint64 request, const ApiClient::Error &error);
    void finish();

    ApiClient *m_api = nullptr;
    QList<Row> m_rows;
    DialogHeader *m_header = nullptr;
    Text *m_intro = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_importButton = nullptr;
    bool m_busy = false;
    bool m_finished = false;
    int m_currentRow = -1;
    int m_succeeded = 0;
    int m_total = 0;
    // The request of the current row; only its answer moves the run on.
    quint64 m_pendingRequest = 0;
    QMetaObject::Connection m_createdConnection;
    QMetaObject::Connection m_failedConnection;
};

} // namespace xui
