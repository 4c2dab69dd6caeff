#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// Answers the in-window dialogs (xui::LayerWidget) that open while it lives,
// the way a person at the keyboard would, so that tests can drive code that
// runs a layer's exec() and waits for it.
//
// Queue the answers before the code that opens the layers runs. Each layer
// presented on a layer host takes the next answer; its steps run one event-loop
// pass after the layer shows, inside the layer's own exec() loop (or at the
// test's next event processing for a layer shown with show()). Steps that open
// further layers are answered the same way, nested.
//
// No exec() is left waiting: a layer that finds no answer queued, or is still
// open once its answer's steps (and what they deferred) have run, is rejected
// with done(0) and counted in unanswered(), unless the answer asked to stayOpen().
//
//     testsupport::LayerAnswers answers;
//     answers.next().type(QStringLiteral("DELETE")).press(Qt::Key_Return);
//     QVERIFY(xui::MessageDialog::confirmTyped(window, title, text, QStringLiteral("DELETE")));
//     QCOMPARE(answers.presented(), 1);
//
// It works on the layers' Qt object names and slots and does not link the toolkit.
class LayerAnswers : public QObject {
    Q_OBJECT

public:
    // A step of an answer, given the open layer.
    using Step = std::function<void(QWidget *layer)>;

    class Answer {
    public:
        // Key clicks into the layer's focused line edit, else into its first
        // visible, enabled, editable one.
        Answer &type(const QString &text);
        // Key clicks into the layer's line edit with that object name.
        Answer &typeInto(const QString &objectName, const QString &text);
        // A key (Return, Escape, Tab, ...) to the layer's focus widget, else the layer.
        Answer &press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
        // A left click on the layer's visible button with that text (mnemonic
        // ampersands ignored). A missing button fails the test.
        Answer &click(const QString &buttonText);
        // The button whose text is the translation of `text` in `context` when the layer
        // shows: for a layer raised after the answer's language changed.
        Answer &clickTranslated(const char *context, const char *text);
        // A left click on the scrim beside the layer.
        Answer &clickScrim();
        // done(1), done(0) or done(result) on the layer, as its own code would.
        Answer &accept();
        Answer &reject();
        Answer &done(int result);
        // Test code against the open layer: checks, or anything the steps above miss.
        Answer &run(Step step);
        // The layer stays open after the steps (a non-modal layer the test goes on driving).
        Answer &stayOpen();

    private:
        friend class LayerAnswers;
        QList<Step> m_steps;
        bool m_stayOpen = false;
    };

    LayerAnswers();
    ~LayerAnswers() override;

    // Queues an answer for the next layer presented.
    Answer &next();
    // One-step answers.
    void accept() { next().accept(); }
    void reject() { next().reject(); }
    // Types into the field, then accepts with done(1).
    void typeAndAccept(const QString &text) { next().type(text).accept(); }

    // The layers presented so far, in order; entries turn null once a layer is deleted.
    QList<QPointer<QWidget>> layers() const { return m_layers; }
    // Their window titles, read when they were presented.
    QStringList titles() const { return m_titles; }
    int presented() const { return int(m_layers.size()); }
    // Answers not taken yet.
    int pending() const { return int(m_answers.size()); }
    // Layers that were rejected for want of an answer or left open by theirs.
    int unanswered() const { return m_unanswered; }

    // The visible top layer of the window's layer host, or null.
    static QWidget *topLayer(QWidget *window);
    // Whether the widget is a layer that is on a host's stack.
    static bool isPresented(const QWidget *layer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answerLayer(const QPointer<QWidget> &layer, const std::shared_ptr<Answer> &answer, int presentation);
    void closeUnanswered(const QPointer<QWidget> &layer, const char *why);

    QList<std::shared_ptr<Answer>> m_answers;
    // Layers shown on a stack and not closed since.
    QSet<QObject *> m_open;
    // Per layer, the number of its latest presentation among all seen.
    QHash<QObject *, int> m_latestPresentation;
    QList<QPointer<QWidget>> m_layers;
    QStringList m_titles;
    int m_unanswered = 0;
};

} // namespace testsupport
