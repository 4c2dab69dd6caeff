/*
 * Builds a star rating form with an optional comment, sends it through the API client and reacts
 * to the answer. Star changes refresh the rating label and the submit button, and submit() locks
 * the form and hands the request to m_answer with one callback for success and one for failure.
 * m_submitting is the shared state: it blocks a second send, keeps the form locked and decides
 * whether a language change may rewrite the submit button. Success stores a setting and closes the
 * dialog, while failure unlocks the form for another try.
 */
#include "pages/sidedialogs/reviewdialog.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/sidedialogs/starratingwidget.h"
#include "pages/sidedialogs/textlimits.h"
#include "settings/settingsfile.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/formdialog.h"
#include "xui/messagedialog.h"
#include "xui/text.h"
#include "xui/toast.h"

namespace xui {

namespace {

constexpr int kReviewDialogWidth = 420;
constexpr int kCommentHeight = 110;
constexpr int kReviewDialogToastMs = 3000;

// Builds the style from the theme and accent current at the time of the call. Each arg() fills the
// lowest-numbered marker left, so the calls must stay in marker order. The focused border grows
// from 1 to 2 px while the padding shrinks from 8/12 to 7/11, so both states add up to 9 and 13 px
// and the text does not shift on focus.
QString commentStyleSheet()
{
    const theme::Theme *t = theme::current();
    const char *accent = t->accent(theme::currentScheme()).base;
    return QStringLiteral("QPlainTextEdit {  border: %1px solid %2;  border-radius: %3px;  padding: %4px %5px;  "
                          "background: %6;  color: %7;  selection-background-color: %8;  selection-color: %9;}"
                          "QPlainTextEdit:focus { border: %10px solid %11; padding: %12px %13px; }")
               .arg(1)
               .arg(QLatin1String(t->border))
               .arg(8)
               .arg(8)
               .arg(12)
               .arg(QLatin1String(t->controlBg))
               .arg(QLatin1String(t->textPrimary))
               .arg(theme::rgba(accent, 0.85))
               .arg(QLatin1String(t->textOnAccent))
               .arg(2)
               .arg(QLatin1String(accent))
               .arg(7)
               .arg(11)
           + theme::subtleScrollBarStyleSheet();
}

} // namespace

ReviewDialog::ReviewDialog(ApiClient *api, QWidget *parent)
    : FormDialog(QStringLiteral(":/icons/heart.svg"), QStringLiteral("ReviewDialogFooter"), FooterTone::Dialog, parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("ReviewDialog"));
    setBackgroundToken([] { return theme::current()->dialogBg; });
    setFixedWidth(kReviewDialogWidth);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(12);
    m_subtitle = new Text(QString(), Text::Body, Text::Tertiary, body);
    m_subtitle->setWordWrap(true);
    bodyLayout->addWidget(m_subtitle);
    m_ratingLabel = new Text(QString(), Text::BodyStrong, body);
    m_ratingLabel->setObjectName(QStringLiteral("reviewRatingLabel"));
    bodyLayout->addWidget(m_ratingLabel);
    m_stars = new StarRatingWidget(body);
    m_stars->setObjectName(QStringLiteral("reviewStars"));
    bodyLayout->addWidget(m_stars, 0, Qt::AlignLeft);
    m_commentLabel = new Text(QString(), Text::BodyStrong, body);
    bodyLayout->addWidget(m_commentLabel);
    m_comment = new QPlainTextEdit(body);
    m_comment->setObjectName(QStringLiteral("reviewComment"));
    m_comment->setFixedHeight(kCommentHeight);
    m_comment->setFont(typography::body());
    m_comment->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of typing a tab character, so the form stays usable
    // by keyboard.
    m_comment->setTabChangesFocus(true);
    // Passes the function itself, not its result, so the sheet can be built again from a later
    // theme.
    theme::bindStyleSheet(m_comment, commentStyleSheet);
    bodyLayout->addWidget(m_comment);
    setBody(body);

    footerLayout()->addStretch();
    m_notNowButton = new Button(QString(), Button::Outline, Button::Small, footer());
    m_submitButton = new Button(QString(), Button::Primary, Button::Small, footer());
    m_notNowButton->setObjectName(QStringLiteral("reviewNotNow"));
    m_submitButton->setObjectName(QStringLiteral("reviewSubmit"));
    m_submitButton->setDefault(true);
    footerLayout()->addWidget(m_notNowButton);
    footerLayout()->addWidget(m_submitButton);

    connect(m_notNowButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_submitButton, &QPushButton::clicked, this, &ReviewDialog::submit);
    connect(m_stars, &StarRatingWidget::ratingChanged, this, [this] {
        updateRatingLabel();
        updateSubmitEnabled();
    });
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { capPlainText(m_comment, kCommentLimit); });

    // A closed dialog gives up its request: a late answer changes nothing.
    connect(this, &LayerWidget::finished, this, [this] { m_answer.giveUp(); });

    // The labels and buttons were created with empty texts, and this call fills them. It needs
    // every widget it touches to exist already.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // retranslate() sets texts but not the enabled state, so the submit button gets its starting
    // state here.
    updateSubmitEnabled();
}

int ReviewDialog::rating() const
{
    return m_stars ? m_stars->rating() : 0;
}

// Trimming turns a comment of nothing but spaces or line breaks into an empty string, and submit()
// sends the rating with it all the same.
QString ReviewDialog::comment() const
{
    return m_comment->toPlainText().trimmed();
}

// Below one star the label carries no numbers; four stars out of five give "(4/5)".
void ReviewDialog::updateRatingLabel()
{
    if (rating() < 1)
        m_ratingLabel->setText(tr("Your rating"));
    else
        m_ratingLabel->setText(tr("Your rating (%1/%2)").arg(rating()).arg(m_stars->maxRating()));
}

void ReviewDialog::updateSubmitEnabled()
{
    m_submitButton->setEnabled(rating() > 0 && !m_submitting);
}

// Locks or unlocks the form around a request. The flag must be set before updateSubmitEnabled()
// runs, since that reads it. The comment turns read-only rather than disabled, so its text can
// still be selected while the request runs.
void ReviewDialog::setSubmitting(bool on)
{
    m_submitting = on;
    m_stars->setEnabled(!on);
    m_comment->setReadOnly(on);
    m_notNowButton->setEnabled(!on);
    m_submitButton->setText(on ? tr("Submitting\u2026") : tr("Submit"));
    updateSubmitEnabled();
}

void ReviewDialog::retranslate()
{
    setWindowTitle(tr("Enjoying Ombrix Player?"));
    header()->setTitle(tr("Rate your experience"));
    m_subtitle->setText(tr("Your feedback helps us make the app better."));
    m_commentLabel->setText(tr("Tell us more (optional)"));
    m_comment->setPlaceholderText(tr("What do you love, or what could be better?"));
    m_notNowButton->setText(tr("Not now"));
    // While a request runs the button keeps its progress text; setSubmitting(false) later sets the
    // label in the language then current.
    if (!m_submitting)
        m_submitButton->setText(tr("Submit"));
    updateRatingLabel();
}

// Does nothing without a rating, without an API client or while a request is running, so a
// repeated click cannot send the review twice.
void ReviewDialog::submit()
{
    if (m_submitting || rating() == 0 || !m_api)
        return;
    // Locks the form before the request starts, so the guard above already holds when await() is
    // called.
    setSubmitting(true);
    qCInfo(logger::lcUi).noquote() << QStringLiteral("submitting review rating=%1").arg(rating());
    // Another dialog's review, or one this dialog gave up on when it was closed,
    // is never taken for this one.
    m_answer.await(
        m_api, this, m_api->submitReview(rating(), comment()), [this] { onSubmitted(); },
        [this](const ApiClient::Error &error) { onSubmitFailed(error); });
}

void ReviewDialog::onSubmitted()
{
    qCInfo(logger::lcUi).noquote() << QStringLiteral("review submitted");
    settings::writeValue(QLatin1String(kSubmittedKey), true);
    // The window is looked up before done() closes the dialog, because the toast belongs to the
    // window and outlives the form. The QPointer turns null if that window is destroyed during
    // closing, and the toast is then skipped.
    const QPointer<QWidget> owner = window();
    done(1);
    if (owner)
        Toast::showMessage(owner, tr("Thanks for your feedback."), Toast::Success, kReviewDialogToastMs);
}

void ReviewDialog::onSubmitFailed(const ApiClient::Error &error)
{
    qCWarning(logger::lcUi).noquote() << QStringLiteral("review submit failed");
    // Unlocks before the error box opens, so the form is ready for another try once the box is
    // gone. Stars and comment text are left alone.
    setSubmitting(false);
    MessageDialog::error(this, tr("Couldn't send feedback"), ApiClient::errorMessage(error));
}

void ReviewDialog::hideEvent(QHideEvent *event)
{
    // onSubmitted() closes without clearing the flag, and a dialog hidden during a request still
    // has it set. Resetting it here keeps a dialog that is shown again from staying locked.
    if (m_submitting)
        setSubmitting(false);
    LayerWidget::hideEvent(event);
}

} // namespace xui
