#pragma once

#include "account/apiclient.h"
#include "pages/sidedialogs/awaitedanswer.h"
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
    // The answer to the review this dialog sent, while it waits for one. Answers
    // to any other request (another dialog's, or one this dialog gave up) are not ours.
    AwaitedAnswer m_answer;
};

} // namespace xui
