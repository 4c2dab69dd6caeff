#pragma once

#include <QMetaObject>

#include "account/apiclient.h"
#include "xui/formdialog.h"

class QPlainTextEdit;

namespace xui {

class Button;
class StarRatingWidget;
class Text;

// Asks for a rating of one to five stars and an optional comment and sends them
// to the account service. exec() returns 1 once the service accepted the review
// ("review/submitted" is then set), 0 for every other way out. A failed send
// shows the error above the dialog and leaves the form as it was.
class ReviewDialog : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kCommentLimit = 1000;
    // Set once the service accepted a review; the automatic prompt reads it.
    static constexpr char kSubmittedKey[] = "review/submitted";

    ReviewDialog(ApiClient *api, QWidget *parent = nullptr);

    // For tests.
    bool isSubmitting() const { return m_submitting; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    int rating() const;
    QString comment() const;
    void updateRatingLabel();
    void updateSubmitEnabled();
    void setSubmitting(bool on);
    void retranslate();
    void submit();
    void onSubmitted();
    void onSubmitFailed(const ApiClient::Error &error);

    ApiClient *m_api = nullptr;
    Text *m_subtitle = nullptr;
    Text *m_ratingLabel = nullptr;
    StarRatingWidget *m_stars = nullptr;
    Text *m_commentLabel = nullptr;
    QPlainTextEdit *m_comment = nullptr;
    Button *m_notNowButton = nullptr;
    Button *m_submitButton = nullptr;
    bool m_submitting = false;
    QMetaObject::Connection m_submittedConnection;
    QMetaObject::Connection m_failedConnection;
    // The request whose answer this dialog waits for; 0 when none. Answers to
    // any other request (another dialog's, or one this dialog gave up) are not ours.
    quint64 m_request = 0;
};

} // namespace xui
