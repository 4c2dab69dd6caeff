/*
 * These tests drive xui::TextField, a label, a QLineEdit and a message line stacked in one layout,
 * and inspect those three parts through the field's accessors. The message line serves both a
 * helper text and an error, so several tests follow which of the two is shown, in which colour,
 * and what brings the helper text back. Style tests compare parts of the input's sheet with the
 * current theme and accent, and one installs a counting style to see when the input is polished
 * again. Tests that depend on geometry show a window first, and the last one checks pixels in a
 * grab of five field states.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/text.h"
#include "xui/textfield.h"

using xui::TextField;

namespace {

// Theme colours are Latin-1 C strings; QString::arg() needs them as QString.
QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// Counts how often the style polishes one widget.
class PolishCounter : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Only the watched widget is counted, but each call still goes to the base style, so widgets
    // look and behave as usual. Declaring this overload hides the base class's palette and
    // application overloads, which the using declaration below makes visible again.
    void polish(QWidget *widget) override
    {
        if (widget == watched)
            ++count;
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;

    // Compared by address and not dereferenced. The test sets it for the stretch it measures and
    // clears it before the widget is destroyed.
    QWidget *watched = nullptr;
    // Runs on until the test resets it; polishing during construction is discarded that way.
    int count = 0;
};

// Whether the message line carries the colour in its rule.
bool messageColoured(const TextField &field, const char *colour)
{
    // The whole sheet is compared, so an extra property on the message line would make this false
    // as well as a wrong colour.
    return field.messageLabel()->styleSheet() == QStringLiteral("QLabel { color: %1; }").arg(latin(colour));
}

} // namespace

class TestTextField : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void buildsLabelInputAndHiddenMessage()
    {
        TextField field(QStringLiteral("Email address"));
        // The item indices below fix the order from top to bottom: label at 0, input at 1, message
        // at 2. The spacing of 4 is the sole gap, because the outer margins are zero.
        auto *layout = qobject_cast<QVBoxLayout *>(field.layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 4);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->itemAt(0)->widget(), field.label());
        QCOMPARE(layout->itemAt(1)->widget(), field.lineEdit());
        QCOMPARE(layout->itemAt(2)->widget(), field.messageLabel());
        QCOMPARE(field.label()->text(), QStringLiteral("Email address"));
        QCOMPARE(field.label()->role(), xui::Text::BodyStrong);
        QCOMPARE(field.lineEdit()->minimumHeight(), 36);
        // isHidden() reports whether the line itself was hidden, which is meaningful although the
        // field is not shown here. isVisible() would be false for every part.
        QVERIFY(field.messageLabel()->isHidden());
        QVERIFY(field.messageLabel()->wordWrap());
        // An empty helper text must not open an empty line under the input.
        field.setHelperText(QString());
        QVERIFY(field.messageLabel()->isHidden());
    }

    void forwardsToTheInput()
    {
        TextField field(QStringLiteral("Password"));
        field.setPlaceholderText(QStringLiteral("Your password"));
        field.setEchoMode(QLineEdit::Password);
        // The limit is set before the text, so setText() cuts to it. The text has 12 characters,
        // and its first six are the two leading spaces and "secr". The password echo mode changes
        // what is displayed, not what text() returns.
        field.setMaxLength(6);
        field.setText(QStringLiteral("  secret123 "));
        QCOMPARE(field.lineEdit()->placeholderText(), QStringLiteral("Your password"));
        QCOMPARE(field.lineEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(field.lineEdit()->maxLength(), 6);
        // Untrimmed, within the maximum length.
        QCOMPARE(field.text(), QStringLiteral("  secr"));
        field.setLabel(QStringLiteral("Code"));
        QCOMPARE(field.label()->text(), QStringLiteral("Code"));
    }

    void errorReplacesTheHintUntilTheUserEdits()
    {
        // The pointer can be kept for the whole test because the theme is not switched in it.
        const theme::Theme *t = theme::current();
        TextField field(QStringLiteral("Server"));
        field.setHelperText(QStringLiteral("Include http:// or https://"));
        QVERIFY(!field.messageLabel()->isHidden());
        QVERIFY(messageColoured(field, t->textTertiary));

        // Taken before the error is set, to be compared afterwards.
        const QString inputStyle = field.lineEdit()->styleSheet();
        field.setError(QStringLiteral("The server address is not valid."));
        QVERIFY(field.hasError());
        QCOMPARE(field.messageLabel()->text(), QStringLiteral("The server address is not valid."));
        QVERIFY(messageColoured(field, t->error));
        // The input keeps its normal border: only the message line shows the error.
        QCOMPARE(field.lineEdit()->styleSheet(), inputStyle);

        // Setting the text from code keeps the error.
        field.setText(QStringLiteral("http://example"));
        QVERIFY(field.hasError());

        // Simulated keys count as an edit by the user: QLineEdit emits textEdited for them, but
        // not for setText().
        QTest::keyClicks(field.lineEdit(), QStringLiteral("x"));
        QVERIFY(!field.hasError());
        // The field has to remember the helper text while the error covers it, since the test does
        // not set it again.
        QCOMPARE(field.messageLabel()->text(), QStringLiteral("Include http:// or https://"));
        QVERIFY(messageColoured(field, t->textTertiary));
    }

    void clearingAbsentErrorChangesNothing()
    {
        TextField field(QStringLiteral("Name"));
        // An empty string means no error. Here it arrives with no error set and no helper text, so
        // the message line must stay hidden.
        field.setError(QString());
        QVERIFY(!field.hasError());
        QVERIFY(field.messageLabel()->isHidden());
        field.setError(QStringLiteral("Required"));
        QVERIFY(!field.messageLabel()->isHidden());
        // With no helper text to return to, clearing the error hides the line again instead of
        // leaving it empty.
        field.setError(QString());
        QVERIFY(field.messageLabel()->isHidden());
    }

    void messagesArePlainText()
    {
        // Both strings contain markup. With Qt's automatic format detection a label could render
        // the tags or turn the message into a link; plain text shows them as typed.
        TextField field(QStringLiteral("Type \"<b>x</b>\" to confirm"));
        field.setError(QStringLiteral("<a href=\"https://example.invalid\">refused</a>"));
        QCOMPARE(field.label()->textFormat(), Qt::PlainText);
        QCOMPARE(field.messageLabel()->textFormat(), Qt::PlainText);
    }

    void inputStyleFollowsThemeAndAccent_data()
    {
        QTest::addColumn<QString>("themeId");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void inputStyleFollowsThemeAndAccent()
    {
        QFETCH(QString, themeId);
        TextField field(QStringLiteral("Name"));
        // The field is built in light and given an error before the theme is applied, so the
        // checks cover a sheet that had to be rebuilt, and an error that must leave the input's
        // border alone.
        field.setError(QStringLiteral("Required"));
        theme::applyTheme(themeId);
        const theme::Theme *t = theme::current();
        // Accent colours depend on both the theme and the scheme, so they are looked up after the
        // switch.
        const theme::Accent accent = t->accent(theme::currentScheme());
        const QString style = field.lineEdit()->styleSheet();
        QVERIFY(style.contains(QStringLiteral("border: 1px solid %1;").arg(latin(t->border))));
        QVERIFY(style.contains(QStringLiteral("background: %1;").arg(latin(t->controlBg))));
        QVERIFY(style.contains(QStringLiteral("selection-background-color: %1;").arg(theme::rgba(accent.base, 0.85))));
        QVERIFY(style.contains(QStringLiteral("selection-color: %1;").arg(latin(t->textOnAccent))));
        // The focused border is one pixel thicker and the side padding one pixel smaller. 2 + 11
        // equals 1 + 12, so the text does not move when the input gains focus.
        QVERIFY(style.contains(
            QStringLiteral("QLineEdit:focus    { border: 2px solid %1; padding: 0 11px; }").arg(latin(accent.base))));
        QVERIFY(style.contains(QStringLiteral("QLineEdit:read-only       { background: %1; color: %2; }")
                                   .arg(latin(t->insetBg), latin(t->textTertiary))));
        // A focused read-only input goes back to the thin, neutral border and the 12 pixel
        // padding, so it does not look editable.
        QVERIFY(style.contains(QStringLiteral("QLineEdit:read-only:focus { border: 1px solid %1; padding: 0 12px; }")
                                   .arg(latin(t->border))));
        QVERIFY(style.contains(QStringLiteral("QLineEdit:disabled { background: %1; color: %2; }")
                                   .arg(latin(t->insetBg), latin(t->textMuted))));
        QVERIFY(messageColoured(field, t->error));
        theme::applyTheme(QStringLiteral("light"));
    }

    void readOnlyRepolishesOnlyOnChange()
    {
        // The application takes ownership of the style, so the test does not delete it. It is
        // installed before the field is built so that the field is styled through it.
        auto *counter = new PolishCounter;
        QApplication::setStyle(counter);
        TextField field(QStringLiteral("Server"));
        counter->watched = field.lineEdit();
        // Drops whatever was counted up to this point, leaving the effect of setReadOnly() alone.
        counter->count = 0;
        field.setReadOnly(true);
        // One change may polish the input more than once, so the test remembers the number instead
        // of expecting an exact one.
        const int once = counter->count;
        QVERIFY(once > 0);
        field.setReadOnly(true);
        // Repeating the current value must return without polishing, as styling a widget again
        // costs time.
        QCOMPARE(counter->count, once);
        QVERIFY(field.lineEdit()->isReadOnly());
        field.setReadOnly(false);
        QVERIFY(counter->count > once);
        // The style outlives the field, and a later widget could be created at the same address
        // and be counted by mistake.
        counter->watched = nullptr;
    }

    void inputDisabledLeavesLabelAndMessage()
    {
        TextField field(QStringLiteral("Code"));
        field.setHelperText(QStringLiteral("Six digits"));
        // isEnabled() is false for the children of a disabled widget. The label and message stay
        // enabled only if the input alone is disabled, not the whole field.
        field.setInputDisabled(true);
        QVERIFY(!field.lineEdit()->isEnabled());
        QVERIFY(field.label()->isEnabled());
        QVERIFY(field.messageLabel()->isEnabled());
        field.setInputDisabled(false);
        QVERIFY(field.lineEdit()->isEnabled());
    }

    void trailingAction()
    {
        TextField field(QStringLiteral("Password"));
        QAction *eye =
            field.addTrailingAction(QIcon(icons::pixmap(QStringLiteral(":/icons/eye.svg"), Qt::gray, QSize(16, 16))));
        QVERIFY(eye);
        QVERIFY(field.lineEdit()->actions().contains(eye));
    }

    void trailingButtonKeepsTextClear_data()
    {
        // Two label lengths give two button widths, which shows that the reserved space follows
        // the real width.
        QTest::addColumn<QString>("label");
        QTest::newRow("short") << QStringLiteral("Paste");
        QTest::newRow("long") << QStringLiteral("Generate a new address");
    }
    void trailingButtonKeepsTextClear()
    {
        QFETCH(QString, label);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *field = new TextField(QStringLiteral("Playlist URL"), &window);
        layout->addWidget(field);
        xui::Button *button = field->addTrailingButton(label);
        window.resize(420, 120);
        window.show();
        // The layout has settled once the window is exposed; before that, the positions below
        // could still be the initial ones.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit *input = field->lineEdit();
        // The button is a child of the input, so its geometry is in the input's coordinates.
        QCOMPARE(button->parentWidget(), input);
        QCOMPARE(button->height(), 28);
        QCOMPARE(button->variant(), xui::Button::Outline);
        QCOMPARE(button->buttonSize(), xui::Button::Small);
        // QRect::right() is the last column inside the rectangle, hence the extra 1. In an input
        // 380 wide the button ends at column 375, and the four columns 376 to 379 stay free.
        QCOMPARE(button->geometry().right(), input->width() - 1 - 4);
        // In an input of the minimum height, 36, this places the button at 4, with 4 pixels above
        // and below.
        QCOMPARE(button->y(), (input->height() - 28) / 2);
        // The margin is the button's width plus a gap of 4 on either side. For a button 80 wide in
        // an input 380 wide, the text ends at 292 and the button starts at 296.
        QCOMPARE(input->textMargins(), QMargins(0, 0, button->width() + 8, 0));
        // The text area ends before the button starts.
        const int textEnd = input->width() - input->textMargins().right();
        QVERIFY2(textEnd < button->x(), qPrintable(QStringLiteral("%1 >= %2").arg(textEnd).arg(button->x())));
        // The text is longer than the input, so the grab shows how it is cut off beside the
        // button.
        input->setText(QStringLiteral("http://provider.example.invalid/get.php?username=a&password=b&type=m3u_plus"));
        testsupport::saveGrabs(&window,
                               QStringLiteral("trailing-button-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    void statesGrab()
    {
        QWidget panel;
        panel.setObjectName(QStringLiteral("panel"));
        // The sheet is given as a function that reads the current theme when it runs, so the panel
        // can follow a theme switch. The object name in the selector keeps the background off the
        // fields inside.
        theme::bindStyleSheet(&panel, [] {
            return QStringLiteral("QWidget#panel { background: %1; }").arg(latin(theme::current()->windowBg));
        });
        panel.setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QVBoxLayout(&panel);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->setSpacing(16);
        auto *plain = new TextField(QStringLiteral("Email address"), &panel);
        plain->setPlaceholderText(QStringLiteral("name@example.com"));
        auto *hinted = new TextField(QStringLiteral("Server"), &panel);
        hinted->setText(QStringLiteral("http://line.example.tv"));
        hinted->setHelperText(QStringLiteral("Include http:// or https:// and the port, if any."));
        auto *failed = new TextField(QStringLiteral("Password"), &panel);
        failed->setEchoMode(QLineEdit::Password);
        failed->setText(QStringLiteral("12345"));
        failed->setHelperText(QStringLiteral("At least six characters."));
        // This field has both a helper text and an error; the error is the one to be drawn.
        failed->setError(QStringLiteral("The password must have at least six characters."));
        auto *readOnly = new TextField(QStringLiteral("Device identifier"), &panel);
        readOnly->setText(QStringLiteral("5f3c-91aa-0d2e"));
        readOnly->setReadOnly(true);
        auto *disabled = new TextField(QStringLiteral("User agent"), &panel);
        disabled->setText(QStringLiteral("OmbrixPlayer/4.2.0"));
        disabled->setInputDisabled(true);
        for (TextField *field : {plain, hinted, failed, readOnly, disabled})
            layout->addWidget(field);
        // The height is asked for after the last field was added, so that no message line is
        // squeezed.
        panel.resize(400, panel.sizeHint().height());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&panel, QStringLiteral("states"));
        // The colours looked up below must be those of the light theme, because it is the light
        // grab that is examined.
        theme::applyTheme(QStringLiteral("light"));
        // The error line is drawn in the theme's error colour.
        const QRect errorLine = failed->messageLabel()->geometry().translated(failed->pos());
        // The geometry of a field's part is relative to that field. Adding the field's position
        // gives the panel's coordinates, which are those of the grab.
        QVERIFY(testsupport::showsColour(grabs.light.copy(errorLine), theme::parseColor(theme::current()->error), 60));
        // A read-only input sits on the sunken background.
        const QRect readOnlyInput = readOnly->lineEdit()->geometry().translated(readOnly->pos());
        // The sample avoids the text at the left. The input spans 352 pixels, 400 less two margins
        // of 24, so its centre is at x = 199 and the sampled pixel at 349, inside the right edge
        // at 375.
        QVERIFY(testsupport::nearColour(grabs.light.pixelColor(readOnlyInput.center() + QPoint(150, 0)),
                                        theme::parseColor(theme::current()->insetBg)));
    }
};

QTEST_MAIN(TestTextField)

#include "tst_textfield.moc"
