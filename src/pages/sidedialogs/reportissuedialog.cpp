/*
 * Builds the issue report form and sends its subject, message, optional JPEG screenshot and log
 * excerpt through the API client. Text changes refresh the counters and the send button; sending
 * locks the form until the awaited answer either closes it with a toast or unlocks it with an
 * error message. The sending flag and the held screenshot decide which controls are usable or
 * visible, so changes to them go through the methods that refresh those controls. The dialog also
 * sizes itself to its host layer whenever it is shown or resized.
 */
#include "pages/sidedialogs/reportissuedialog.h"

#include <algorithm>

#include <QApplication>
#include <QBuffer>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/sidedialogs/textlimits.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/formdialog.h"
#include "xui/iconbutton.h"
#include "xui/layerhost.h"
#include "xui/messagedialog.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toast.h"

namespace xui {

namespace {

constexpr int kWidth = 520;
constexpr int kMessageHeight = 230;
constexpr int kHostMargin = 32;
// Slightly narrower than the room the margins leave: 520 - 2 * 24 - 2 * 12 - 14 for the icon - 8
// spacing = 426. Measuring the wrapped text at the smaller width leaves a little slack in its
// height.
constexpr int kWarningTextWidth = 418;
constexpr int kJpegQuality = 85;
constexpr int kToastMs = 3000;
// Estimated characters per log line, used just to reserve memory; longer lines still fit, at the
// cost of a reallocation.
constexpr int kReservedPerEntry = 96;
const QSize kThumbnailIconSize(58, 30);
const QSize kPreviewBox(760, 480);

QColor accentBase()
{
    return theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
}

// Handed to the style sheet binding as a function rather than called once, so the colour is read
// from the theme current at that time.
QString mutedLabelStyle()
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }")
        .arg(QLatin1String(theme::current()->textMuted));
}

QString levelName(int level)
{
    // Level 1 and unknown numbers both come out as INFO.
    switch (level) {
    case 0: return QStringLiteral("DEBUG");
    case 2: return QStringLiteral("WARN");
    case 3: return QStringLiteral("ERROR");
    default: return QStringLiteral("INFO");
    }
}

// The attached screenshot, large, in a layer of its own above the form; a click
// beside it, Escape or its close button returns to the form.
class ScreenshotPreview : public LayerWidget {
public:
    ScreenshotPreview(QPixmap pixmap, QWidget *parent)
        : LayerWidget(parent)
        , m_pixmap(std::move(pixmap))
    {
        setObjectName(QStringLiteral("ScreenshotPreview"));
        setBackgroundToken([] { return theme::current()->dialogBg; });
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
        m_imageLabel = new QLabel(this);
        m_imageLabel->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_imageLabel);

        m_closeButton = new QPushButton(this);
        m_closeButton->setObjectName(QStringLiteral("ScreenshotPreviewClose"));
        m_closeButton->setCursor(Qt::PointingHandCursor);
        m_closeButton->setFixedSize(32, 32);
        m_closeButton->setIconSize(QSize(16, 16));
        // The icon is a pixmap with its colour baked in, so it has to be rendered again when the
        // appearance changes.
        auto renderIcon = [this] {
            m_closeButton->setIcon(icons::pixmap(QStringLiteral(":/icons/x.svg"),
                                                 theme::parseColor(theme::current()->textOnAccent), QSize(16, 16)));
        };
        renderIcon();
        theme::onAppearanceChanged(m_closeButton, renderIcon);
        auto *shadow = new QGraphicsDropShadowEffect(m_closeButton);
        shadow->setBlurRadius(16);
        shadow->setOffset(0, 2);
        m_closeButton->setGraphicsEffect(shadow);
        theme::bindStyleSheet(m_closeButton, [] {
            const QColor scrim = theme::parseColor(theme::current()->scrim);
            // At rest the button is 0.1 less opaque than the scrim, and on hover it matches it: a
            // scrim alpha of 0.6 gives 0.5 and 0.6. The clamp keeps a scrim fainter than 0.1 from
            // yielding a negative alpha.
            const double rest = std::clamp(scrim.alphaF() - 0.1, 0.0, 1.0);
            const double hover = std::clamp(scrim.alphaF() - 0.1 + 0.1, 0.0, 1.0);
            auto rgba = [&scrim](double alpha) {
                return QStringLiteral("rgba(%1, %2, %3, %4)")
                    .arg(scrim.red())
                    .arg(scrim.green())
                    .arg(scrim.blue())
                    .arg(alpha, 0, 'f', 3);
            };
            return QStringLiteral("QPushButton { background: %1; border: none; border-radius: %2px; }"
                                  "QPushButton:hover { background: %3; }")
                .arg(rgba(rest))
                .arg(16)
                .arg(rgba(hover));
        });
        // Ends the exec() that previewScreenshot() is waiting in.
        connect(m_closeButton, &QPushButton::clicked, this, [this] { done(0); });
    }

    QSize sizeHint() const override
    {
        // Without a picture the hint is the full preview box. The extra 32 in each direction is
        // the layout's 16 px margin on both sides.
        if (m_pixmap.isNull())
            return QSize(kPreviewBox.width() + 32, kPreviewBox.height() + 32);
        const QSize logical = m_pixmap.deviceIndependentSize().toSize();
        // Fits the picture into 760 x 480 with its proportions kept: 1920 x 1080 becomes 760 x
        // 427, so the hint is 792 x 459. A picture smaller than the box is enlarged to it.
        return logical.scaled(kPreviewBox, Qt::KeepAspectRatio) + QSize(32, 32);
    }

    bool dismissOnScrimClick() const override { return true; }

protected:
    void showEvent(QShowEvent *event) override
    {
        // Both events end in place(), since the image can be scaled only once the label has a size
        // and must follow each later one.
        LayerWidget::showEvent(event);
        place();
    }

    void resizeEvent(QResizeEvent *event) override
    {
        LayerWidget::resizeEvent(event);
        place();
    }

private:
    void place()
    {
        // The close button is not in the layout, so it is pinned by hand 12 px from the top right
        // corner and raised above the image label.
        m_closeButton->move(width() - m_closeButton->width() - 12, 12);
        m_closeButton->raise();
        if (!m_pixmap.isNull() && m_imageLabel->width() > 0 && m_imageLabel->height() > 0) {
            const qreal ratio = devicePixelRatioF();
            // Scales from the untouched original each time, so repeated resizing does not add up
            // blur. The target is in device pixels: a 760 px wide label at ratio 2 asks for 1520,
            // and setting the ratio on the result brings it back to 760 logical pixels.
            QPixmap scaled =
                m_pixmap.scaled(m_imageLabel->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(ratio);
            m_imageLabel->setPixmap(scaled);
        }
    }

    QPixmap m_pixmap;
    QLabel *m_imageLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace

ReportIssueDialog::ReportIssueDialog(ApiClient *api, QWidget *parent)
    : FormDialog(QStringLiteral(":/icons/circle-alert.svg"), QStringLiteral("ReportIssueFooter"), FooterTone::Dialog,
                 parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("ReportIssueDialog"));
    setBackgroundToken([] { return theme::current()->dialogBg; });
    setFixedWidth(kWidth);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 24, 24, 12);
    bodyLayout->setSpacing(12);
    bodyLayout->addWidget(buildSubjectGroup(body));
    bodyLayout->addWidget(buildMessageGroup(body));
    bodyLayout->addWidget(buildWarning(body));
    buildFooterButtons();
    setBody(body);
    // Must follow the builders above: the handlers use both fields, both counters and the send
    // button.
    connectFields();

    // The widgets were created with empty text; this fills them in, and the two updates further
    // down set the initial visibility and enabled state.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    updateScreenshotUi();
    updateSendEnabled();
}

// The subject line with its counter below.
QWidget *ReportIssueDialog::buildSubjectGroup(QWidget *parent)
{
    auto *subjectGroup = new QWidget(parent);
    auto *subjectLayout = new QVBoxLayout(subjectGroup);
    subjectLayout->setContentsMargins(0, 0, 0, 0);
    subjectLayout->setSpacing(4);
    m_subjectField = new TextField(QString(), subjectGroup);
    m_subjectField->setObjectName(QStringLiteral("reportSubject"));
    m_subjectField->setMaxLength(kSubjectMaximum);
    subjectLayout->addWidget(m_subjectField);
    m_subjectCounter = new QLabel(subjectGroup);
    m_subjectCounter->setObjectName(QStringLiteral("reportSubjectCounter"));
    m_subjectCounter->setAlignment(Qt::AlignRight);
    m_subjectCounter->setFont(typography::caption());
    theme::bindStyleSheet(m_subjectCounter, mutedLabelStyle);
    subjectLayout->addWidget(m_subjectCounter);
    return subjectGroup;
}

// The description with its label above and its counter below.
QWidget *ReportIssueDialog::buildMessageGroup(QWidget *parent)
{
    auto *messageGroup = new QWidget(parent);
    auto *messageLayout = new QVBoxLayout(messageGroup);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->setSpacing(4);
    m_messageLabel = new Text(QString(), Text::BodyStrong, Text::Primary, messageGroup);
    messageLayout->addWidget(m_messageLabel);
    m_messageEdit = new QPlainTextEdit(messageGroup);
    m_messageEdit->setObjectName(QStringLiteral("reportMessage"));
    m_messageEdit->setFixedHeight(kMessageHeight);
    m_messageEdit->setFont(typography::body());
    m_messageEdit->setFrameShape(QFrame::NoFrame);
    // Tab leaves the editor instead of inserting a tab character, which the tab order set in
    // showEvent() relies on.
    m_messageEdit->setTabChangesFocus(true);
    theme::bindStyleSheet(m_messageEdit, []() -> QString {
        const theme::Theme *t = theme::current();
        const char *accent = t->accent(theme::currentScheme()).base;
        // Each arg() fills the lowest numbered placeholder left, so the values must stay in
        // numeric order. On focus the border grows from 1 to 2 px while the padding shrinks from 8
        // and 12 to 7 and 11; the sums stay 9 and 13, so the text does not jump.
        return QStringLiteral("QPlainTextEdit {  border: %1px solid %2;  border-radius: %3px;  padding: %4px %5px;  "
                              "background: %6;  color: %7;  selection-background-color: %8;  selection-color: %9;}"
                              "QPlainTextEdit:focus    { border: %10px solid %11; padding: %12px %13px; }"
                              "QPlainTextEdit:disabled { background: %14; color: %15; }")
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
                   .arg(QLatin1String(t->insetBg))
                   .arg(QLatin1String(t->textMuted))
               + theme::subtleScrollBarStyleSheet();
    });
    messageLayout->addWidget(m_messageEdit);
    m_messageCounter = new QLabel(messageGroup);
    m_messageCounter->setObjectName(QStringLiteral("reportMessageCounter"));
    m_messageCounter->setAlignment(Qt::AlignRight);
    m_messageCounter->setFont(typography::caption());
    theme::bindStyleSheet(m_messageCounter, mutedLabelStyle);
    messageLayout->addWidget(m_messageCounter);
    return messageGroup;
}

// The notice where reports go and that the log goes with them.
QFrame *ReportIssueDialog::buildWarning(QWidget *parent)
{
    m_warningFrame = new QFrame(parent);
    m_warningFrame->setObjectName(QStringLiteral("ReportIssueWarning"));
    m_warningFrame->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_warningFrame, [] {
        const theme::Theme *t = theme::current();
        // Selected by object name because QLabel is itself a QFrame: a plain QFrame rule would
        // also draw the border around the icon and the text inside.
        return QStringLiteral("QFrame#ReportIssueWarning {  background: %1;  border: 1px solid %2;  "
                              "border-radius: %3px;}")
            .arg(QLatin1String(t->warningBg))
            .arg(QLatin1String(t->warningBorder))
            .arg(8);
    });
    auto *warningLayout = new QHBoxLayout(m_warningFrame);
    warningLayout->setContentsMargins(12, 12, 12, 12);
    warningLayout->setSpacing(8);
    auto *warningIcon = new QLabel(m_warningFrame);
    warningIcon->setFixedSize(14, 14);
    auto renderWarningIcon = [warningIcon] {
        warningIcon->setPixmap(icons::pixmap(QStringLiteral(":/icons/triangle-alert.svg"),
                                             theme::parseColor(theme::current()->warningText), QSize(14, 14)));
    };
    renderWarningIcon();
    theme::onAppearanceChanged(warningIcon, renderWarningIcon);
    // Top alignment keeps the icon beside the first line when the text wraps.
    warningLayout->addWidget(warningIcon, 0, Qt::AlignTop);
    m_warningText = new QLabel(m_warningFrame);
    m_warningText->setObjectName(QStringLiteral("reportWarningText"));
    m_warningText->setWordWrap(true);
    m_warningText->setFont(typography::bodySmall());
    // The support address is an HTML mailto link, which needs rich text here, and the next two
    // settings make it open by mouse or keyboard.
    m_warningText->setTextFormat(Qt::RichText);
    m_warningText->setOpenExternalLinks(true);
    m_warningText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    theme::bindStyleSheet(m_warningText, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }")
            .arg(QLatin1String(theme::current()->warningText));
    });
    // The link's colour is written into the HTML itself, where the style sheet above does not
    // reach, so the text is rebuilt on a theme change.
    theme::onAppearanceChanged(m_warningText, [this] { refreshWarningText(); });
    warningLayout->addWidget(m_warningText, 1);
    return m_warningFrame;
}

// The screenshot's buttons on the left; cancel and send on the right.
void ReportIssueDialog::buildFooterButtons()
{
    QWidget *bar = footer();
    // The local variable hides the method of the same name, hence the explicit this.
    QHBoxLayout *footerLayout = this->footerLayout();
    m_attachButton = new Button(QString(), Button::Ghost, Button::Small, bar);
    m_attachButton->setObjectName(QStringLiteral("reportAttach"));
    m_attachButton->setCursor(Qt::PointingHandCursor);
    refreshAttachIcon();
    theme::onAppearanceChanged(m_attachButton, [this] { refreshAttachIcon(); });
    connect(m_attachButton, &QPushButton::clicked, this, &ReportIssueDialog::captureScreenshot);
    footerLayout->addWidget(m_attachButton);
    m_thumbnailButton = new QPushButton(bar);
    m_thumbnailButton->setObjectName(QStringLiteral("reportThumbnail"));
    m_thumbnailButton->setFlat(true);
    m_thumbnailButton->setCursor(Qt::PointingHandCursor);
    m_thumbnailButton->setFixedSize(64, 36);
    m_thumbnailButton->setIconSize(kThumbnailIconSize);
    theme::bindStyleSheet(m_thumbnailButton, [] {
        return QStringLiteral("QPushButton { border: 1px solid %1; border-radius: %2px;  background: transparent; "
                              "padding: 0; }QPushButton:hover { border-color: %3; }")
            .arg(QLatin1String(theme::current()->border))
            .arg(4)
            .arg(accentBase().name());
    });
    // This button and the remove button exist from the start; updateScreenshotUi() shows them in
    // place of the attach button once there is a picture.
    connect(m_thumbnailButton, &QPushButton::clicked, this, &ReportIssueDialog::previewScreenshot);
    footerLayout->addWidget(m_thumbnailButton);
    m_removeButton = new IconButton(bar);
    m_removeButton->setObjectName(QStringLiteral("reportRemoveScreenshot"));
    m_removeButton->setButtonSize(18);
    m_removeButton->setChromeVariant(0);
    m_removeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), 14,
                               [] { return theme::parseColor(theme::current()->textMuted); });
    m_removeButton->setCursor(Qt::PointingHandCursor);
    connect(m_removeButton, &QPushButton::clicked, this, &ReportIssueDialog::removeScreenshot);
    footerLayout->addWidget(m_removeButton);
    footerLayout->addStretch();
    m_cancelButton = new Button(QString(), Button::Outline, Button::Small, bar);
    m_cancelButton->setObjectName(QStringLiteral("reportCancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    footerLayout->addWidget(m_cancelButton);
    m_sendButton = new Button(QString(), Button::Primary, Button::Small, bar);
    m_sendButton->setObjectName(QStringLiteral("reportSend"));
    m_sendButton->setDefault(true);
    connect(m_sendButton, &QPushButton::clicked, this, &ReportIssueDialog::sendReport);
    footerLayout->addWidget(m_sendButton);
}

// Whole characters only in the fields; the counters and the send button follow them.
void ReportIssueDialog::connectFields()
{
    connect(m_subjectField->lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        // The line edit's own length limit counts UTF-16 units and may cut a
        // pasted character in half, at the end or, for a paste mid-text, at the
        // cursor: the lone half goes, and the cursor stays after the paste.
        QLineEdit *edit = m_subjectField->lineEdit();
        // Passed by address so that wholeCharacters can move it along with what it removes.
        qsizetype cursor = edit->cursorPosition();
        const QString whole = wholeCharacters(text, &cursor);
        if (whole.size() != text.size()) {
            // setText emits textChanged again, and that nested call updates the counters and the
            // send button for the repaired text; this outer call therefore returns early. setText
            // also puts the cursor at the end, so the position is restored after it.
            edit->setText(whole);
            edit->setCursorPosition(int(cursor));
            return;
        }
        updateCounters();
        updateSendEnabled();
    });
    connect(m_messageEdit, &QPlainTextEdit::textChanged, this, [this] {
        // Capped first, so the counters and the send button judge the text that remains.
        capPlainText(m_messageEdit, kMessageMaximum);
        updateCounters();
        updateSendEnabled();
    });
    // A closed dialog gives up its report: a late answer changes nothing.
    connect(this, &LayerWidget::finished, this, [this] { m_answer.giveUp(); });
}

QString ReportIssueDialog::supportAddress()
{
    return QStringLiteral("support@") + QLatin1String(logger::kServiceDomain);
}

QString ReportIssueDialog::logText()
{
    const QList<logger::Entry> entries = logger::entries();
    QString text;
    // Reserves for the whole log up front, so that appending seven pieces per entry rarely has to
    // reallocate.
    text.reserve(entries.size() * kReservedPerEntry);
    for (const logger::Entry &entry : entries) {
        // One line per entry, in the form: time [LEVEL] category: message.
        text += entry.timestamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        text += QStringLiteral(" [");
        text += levelName(entry.level);
        text += QStringLiteral("] ");
        text += entry.category;
        text += QStringLiteral(": ");
        text += entry.message;
        text += QLatin1Char('\n');
    }
    // The full text is built first and cut once here, so kLogBytes bounds the whole excerpt rather
    // than single entries.
    return logExcerpt(text, kLogBytes);
}

void ReportIssueDialog::retranslate()
{
    setWindowTitle(tr("Report an Issue"));
    header()->setTitle(tr("Report an Issue"));
    m_subjectField->setLabel(tr("Subject"));
    m_subjectField->setPlaceholderText(tr("Brief summary of the issue"));
    m_messageLabel->setText(tr("Message"));
    m_messageEdit->setPlaceholderText(tr("Describe what happened and the steps to reproduce it."));
    m_cancelButton->setText(tr("Cancel"));
    // During a send the button keeps its progress text; setSending(false) later restores the label
    // in the language current by then.
    if (!m_sending)
        m_sendButton->setText(tr("Send"));
    m_attachButton->setText(tr("Attach app screenshot"));
    m_thumbnailButton->setToolTip(tr("Click to preview"));
    m_removeButton->setToolTip(tr("Remove screenshot"));
    // These two texts are composed from values as well as translations, so their own methods
    // rebuild them.
    refreshWarningText();
    updateCounters();
}

void ReportIssueDialog::refreshWarningText()
{
    // The address is used twice, as link target and as visible text, and both %1 markers are
    // filled by the same argument.
    const QString link = QStringLiteral("<a href=\"mailto:%1\" style=\"color:%2; text-decoration:underline;\">%1</a>")
                             .arg(supportAddress(), theme::parseColor(theme::current()->warningText).name());
    // Translations carry a single %1, which receives the finished link, so they need no HTML of
    // their own.
    m_warningText->setText(tr("This form is for app issues only. Reports are sent to %1, not to your playlist "
                              "provider. Your app.log file is attached to this report to help us investigate.")
                               .arg(link));
    // Measured again after each text change, because another language may wrap to a different
    // number of lines. The fixed height then feeds the size hint that fitToHost() reads.
    m_warningText->setFixedHeight(m_warningText->heightForWidth(kWarningTextWidth));
}

void ReportIssueDialog::refreshAttachIcon()
{
    const qreal r = m_attachButton->devicePixelRatioF();
    const QPixmap glyph = icons::pixmap(QStringLiteral(":/icons/image.svg"), accentBase(), QSize(16, 16));
    // The canvas is 20 wide for a 16 px glyph drawn at the left; the 4 transparent pixels widen
    // the gap before the button's text. At a device ratio of 1.5 it holds 30 x 24 real pixels.
    QPixmap icon(qRound(20 * r), qRound(16 * r));
    icon.setDevicePixelRatio(r);
    icon.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the icon.
        QPainter painter(&icon);
        painter.drawPixmap(0, 0, glyph);
    }
    m_attachButton->setIcon(QIcon(icon));
    m_attachButton->setIconSize(QSize(20, 16));
}

void ReportIssueDialog::updateCounters()
{
    const QString subject = m_subjectField->text();
    // The minimum is tested on trimmed text, as in updateSendEnabled(), so spaces alone cannot
    // meet it. The count shown afterwards is of the raw text, since the maximum applies to the
    // field with its spaces.
    if (subject.trimmed().size() < kSubjectMinimum)
        m_subjectCounter->setText(tr("Minimum %n characters", nullptr, kSubjectMinimum));
    else
        m_subjectCounter->setText(QStringLiteral("%1 / %2").arg(subject.size()).arg(kSubjectMaximum));
    const QString message = m_messageEdit->toPlainText();
    if (message.trimmed().size() < kMessageMinimum)
        m_messageCounter->setText(tr("Minimum %n characters", nullptr, kMessageMinimum));
    else
        m_messageCounter->setText(QStringLiteral("%1 / %2").arg(message.size()).arg(kMessageMaximum));
}

void ReportIssueDialog::updateSendEnabled()
{
    // Uses the same trimmed minimums as updateCounters(); change them together, or the hint and
    // the button will disagree.
    m_sendButton->setEnabled(m_subjectField->text().trimmed().size() >= kSubjectMinimum
                             && m_messageEdit->toPlainText().trimmed().size() >= kMessageMinimum && !m_sending);
}

void ReportIssueDialog::setSending(bool sending)
{
    // Set before anything else because updateSendEnabled() at the end reads it. Unlocking does not
    // simply enable the send button: the fields are judged again.
    m_sending = sending;
    m_subjectField->setInputDisabled(sending);
    // Read-only rather than disabled, so the message can still be scrolled and selected during the
    // send.
    m_messageEdit->setReadOnly(sending);
    m_cancelButton->setEnabled(!sending);
    m_attachButton->setEnabled(!sending);
    m_thumbnailButton->setEnabled(!sending);
    m_removeButton->setEnabled(!sending);
    m_sendButton->setText(sending ? tr("Sending\u2026") : tr("Send"));
    updateSendEnabled();
}

void ReportIssueDialog::updateScreenshotUi()
{
    // Either the attach button or the thumbnail with its remove button is visible, so one
    // screenshot is held at a time.
    const bool has = !m_screenshot.isNull();
    m_attachButton->setVisible(!has);
    m_removeButton->setVisible(has);
    m_thumbnailButton->setVisible(has);
    if (has) {
        const qreal ratio = m_thumbnailButton->devicePixelRatioF();
        // At a device ratio of 2 the picture is scaled to fit 116 x 60 pixels, then marked with
        // that ratio so that it takes up at most 58 x 30 logical ones.
        QPixmap thumbnail =
            m_screenshot.scaled(kThumbnailIconSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        thumbnail.setDevicePixelRatio(ratio);
        m_thumbnailButton->setIcon(QIcon(thumbnail));
    } else {
        m_thumbnailButton->setIcon(QIcon());
    }
}

void ReportIssueDialog::captureScreenshot()
{
    QWidget *win = window();
    if (m_sending || !win)
        return;
    // Hiding the layers takes the focus away from the form, so its holder is remembered; the
    // guarded pointer turns null if that widget is destroyed meanwhile.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // The picture shows the window as the person sees it under the form: the
    // host (the dim backdrop and every layer) is hidden while it is taken.
    QWidget *layers = parentWidget();
    // Remembered so that a host that was already hidden is not shown afterwards.
    const bool layersVisible = layers && layers->isVisible();
    if (layers)
        layers->hide();
    // A capture function, when set, replaces the plain grab of the window.
    const QPixmap picture = m_capture ? m_capture(win) : win->grab();
    if (layers && layersVisible)
        layers->show();
    // Deferred to the next turn of the event loop, after the show has been handled. With the
    // widget as context the call is dropped if it is destroyed first.
    if (focus)
        QTimer::singleShot(0, focus, [focus] {
            if (focus)
                focus->setFocus(Qt::OtherFocusReason);
        });
    // Tested only after the layers and focus are restored, so a failed capture still brings the
    // form back. The screenshot held before stays as it was.
    if (picture.isNull())
        return;
    m_screenshot = picture;
    updateScreenshotUi();
}

void ReportIssueDialog::previewScreenshot()
{
    if (m_screenshot.isNull())
        return;
    auto *preview = new ScreenshotPreview(m_screenshot, this);
    // Blocks in a nested event loop until the preview is closed; the preview is then deleted from
    // the event loop rather than on the spot.
    preview->exec();
    preview->deleteLater();
}

void ReportIssueDialog::removeScreenshot()
{
    if (m_screenshot.isNull())
        return;
    m_screenshot = QPixmap();
    updateScreenshotUi();
}

void ReportIssueDialog::sendReport()
{
    // The flag is tested here too, so a call that does not come from the disabled button cannot
    // start a second report.
    if (m_sending || !m_api)
        return;
    // Whatever reached the fields, only whole characters go out.
    const QString subject = wholeCharacters(m_subjectField->text()).trimmed();
    const QString message = wholeCharacters(m_messageEdit->toPlainText()).trimmed();
    // Refuses only blank text; the minimum lengths are kept by the send button's enabled state.
    if (subject.isEmpty() || message.isEmpty())
        return;
    // Locks the form before the encoding and the request, so what is sent matches what stays on
    // screen.
    setSending(true);

    QByteArray jpeg;
    // Without a screenshot the byte array stays empty and is passed on like that.
    if (!m_screenshot.isNull()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        m_screenshot.save(&buffer, "JPEG", kJpegQuality);
    }
    const QString log = logText();
    qCInfo(logger::lcUi).noquote()
        << QStringLiteral("report sending screenshotBytes=%1 logBytes=%2").arg(jpeg.size()).arg(log.size());
    // Only the answer to this dialog's own report counts.
    m_answer.await(
        m_api, this, m_api->sendIssueReport(subject, message, jpeg, log), [this] { onReportSent(); },
        [this](const ApiClient::Error &error) { onReportFailed(error); });
}

void ReportIssueDialog::onReportSent()
{
    qCInfo(logger::lcUi).noquote() << QStringLiteral("report sent");
    // Taken before done() closes the dialog, since the toast belongs to the window and has to
    // outlive the form. The pointer is guarded in case closing also brings the window down.
    const QPointer<QWidget> w = window();
    done(1);
    if (w)
        Toast::showMessage(w, tr("Thanks. Your report has been sent."), Toast::Success, kToastMs);
}

void ReportIssueDialog::onReportFailed(const ApiClient::Error &err)
{
    qCWarning(logger::lcUi).noquote() << QStringLiteral("report failed");
    // Unlocks before the message appears; the text and the screenshot are left in place, so the
    // report can be sent again.
    setSending(false);
    MessageDialog::error(this, tr("Could not send report"), ApiClient::errorMessage(err));
}

void ReportIssueDialog::fitToHost()
{
    // The resize below triggers resizeEvent(), which calls back here; the flag stops that loop.
    if (m_fitting)
        return;
    m_fitting = true;
    // Applies pending layout changes, such as a new warning height, before the size hint is read.
    if (layout())
        layout()->activate();
    int h = sizeHint().height();
    auto *layerHost = qobject_cast<LayerHost *>(parentWidget());
    // Leaves 32 px of the host free: in a host 600 high, a hint of 620 is cut to 568. A host lower
    // than the margin gives 0, not a negative height.
    if (layerHost)
        h = std::min(h, std::max(0, layerHost->height() - kHostMargin));
    // The constructor's fixed width makes minimum and maximum both 520, so this gives 520 as long
    // as that stands.
    const int w = std::max(std::min(maximumWidth(), kWidth), minimumWidth());
    // A leftover minimum height would keep the resize from going below it in a low host.
    setMinimumHeight(0);
    resize(w, h);
    // Comes after the resize, so the host places the layer by its final size.
    if (layerHost)
        layerHost->repositionLayer(this);
    m_fitting = false;
}

void ReportIssueDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    // Tab goes from subject to message, cancel and send, passing the screenshot buttons by,
    // although those come first in the footer.
    setTabOrder(m_subjectField->lineEdit(), m_messageEdit);
    setTabOrder(m_messageEdit, m_cancelButton);
    setTabOrder(m_cancelButton, m_sendButton);
    updateCounters();
    // Sized on each show, since the host may have changed while the dialog was hidden.
    fitToHost();
    updateSendEnabled();
    // Taking a screenshot hides and shows the host, so this event can come more than once; the
    // flag keeps a later show from pulling the focus back to the subject.
    if (!m_focusedOnce) {
        m_focusedOnce = true;
        m_subjectField->lineEdit()->setFocus(Qt::OtherFocusReason);
    }
}

void ReportIssueDialog::hideEvent(QHideEvent *event)
{
    // A dialog hidden during a send is unlocked, so it does not come back with its controls
    // disabled.
    if (m_sending)
        setSending(false);
    LayerWidget::hideEvent(event);
}

void ReportIssueDialog::resizeEvent(QResizeEvent *event)
{
    LayerWidget::resizeEvent(event);
    // A resize from elsewhere is answered by fitting again, while one made by fitToHost() itself
    // is ignored.
    if (!m_fitting)
        fitToHost();
}

} // namespace xui
