/*
 * Watches the whole application for layers being shown and plays queued answers into them. The
 * event filter counts a layer newly shown on a stack as a presentation, pairs it with the oldest
 * queued answer and defers answerLayer() by one event-loop pass; that runs the steps and rejects a
 * layer they leave open. The Answer methods just record steps, so fields and buttons are looked up
 * when the layer is there. Presentation numbers tell one opening of a layer from a later opening
 * of the same object.
 */
#include "support/layeranswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QTest>
#include <QTimer>

#include "xui/layerwidget.h"

namespace testsupport {

namespace {

const char kLayerClass[] = "xui::LayerWidget";
const QLatin1String kHostName("LayerHost");

bool isLayer(const QObject *object)
{
    return object && object->isWidgetType() && object->inherits(kLayerClass);
}

bool usable(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// Marks the running test as failed and then returns like any function, so a caller has to leave
// its step itself.
void fail(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

void typeText(QWidget *layer, const QString &text)
{
    // The cast gives null when nothing has focus or the focus is on another kind of widget; the
    // search below then takes over.
    auto *edit = qobject_cast<QLineEdit *>(layer->focusWidget());
    if (!usable(edit) || edit->isReadOnly()) {
        edit = nullptr;
        const QList<QLineEdit *> edits = layer->findChildren<QLineEdit *>();
        for (QLineEdit *candidate : edits) {
            if (usable(candidate) && !candidate->isReadOnly()) {
                edit = candidate;
                break;
            }
        }
    }
    if (!edit) {
        fail(QStringLiteral("LayerAnswers: the layer has no field to type \"%1\" into").arg(text));
        return;
    }
    QTest::keyClicks(edit, text);
}

void invokeDone(QWidget *layer, int result)
{
    // Called by name through the meta-object, so done(int) has to stay a slot or an invokable
    // method of the layer.
    QMetaObject::invokeMethod(layer, "done", Q_ARG(int, result));
}

} // namespace

LayerAnswers::Answer &LayerAnswers::Answer::type(const QString &text)
{
    // The text is captured by value, as the step runs after this call has returned.
    return run([text](QWidget *layer) { typeText(layer, text); });
}

LayerAnswers::Answer &LayerAnswers::Answer::typeInto(const QString &objectName, const QString &text)
{
    return run([objectName, text](QWidget *layer) {
        auto *edit = layer->findChild<QLineEdit *>(objectName);
        if (!usable(edit)) {
            fail(QStringLiteral("LayerAnswers: no usable field \"%1\" in the layer").arg(objectName));
            return;
        }
        QTest::keyClicks(edit, text);
    });
}

LayerAnswers::Answer &LayerAnswers::Answer::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return run([key, modifiers](QWidget *layer) {
        QWidget *target = layer->focusWidget();
        QTest::keyClick(usable(target) ? target : layer, key, modifiers);
    });
}

namespace {

void clickButton(QWidget *layer, const QString &buttonText)
{
    const QList<QAbstractButton *> buttons = layer->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        // A button labelled "&Delete" is matched by "Delete".
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (button->isVisible() && text == buttonText) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    fail(QStringLiteral("LayerAnswers: no visible button \"%1\" in the layer").arg(buttonText));
}

} // namespace

LayerAnswers::Answer &LayerAnswers::Answer::click(const QString &buttonText)
{
    return run([buttonText](QWidget *layer) { clickButton(layer, buttonText); });
}

LayerAnswers::Answer &LayerAnswers::Answer::clickTranslated(const char *context, const char *text)
{
    // The two pointers are kept as they are, not copied, so they must stay valid until the step
    // runs; string literals do.
    return run([context, text](QWidget *layer) { clickButton(layer, QCoreApplication::translate(context, text)); });
}

LayerAnswers::Answer &LayerAnswers::Answer::clickScrim()
{
    return run([](QWidget *layer) {
        QWidget *host = layer->parentWidget();
        if (!host || host->objectName() != kHostName) {
            fail(QStringLiteral("LayerAnswers: the layer is not on a layer host"));
            return;
        }
        // The card is grown by 4 pixels so that a click right at its edge is not taken for one on
        // the scrim. On an 800 by 600 host the spots are (1, 1), (798, 598), (798, 1) and (1,
        // 598); a layer filling the top left corner rules out the first, and the second is
        // clicked.
        const QRect card = layer->geometry().adjusted(-4, -4, 4, 4);
        const QList<QPoint> spots = {QPoint(1, 1), QPoint(host->width() - 2, host->height() - 2),
                                     QPoint(host->width() - 2, 1), QPoint(1, host->height() - 2)};
        for (const QPoint &spot : spots) {
            if (host->rect().contains(spot) && !card.contains(spot)) {
                QTest::mouseClick(host, Qt::LeftButton, Qt::NoModifier, spot);
                return;
            }
        }
        fail(QStringLiteral("LayerAnswers: the layer covers the whole scrim"));
    });
}

LayerAnswers::Answer &LayerAnswers::Answer::accept()
{
    return done(1);
}

LayerAnswers::Answer &LayerAnswers::Answer::reject()
{
    return done(0);
}

LayerAnswers::Answer &LayerAnswers::Answer::done(int result)
{
    return run([result](QWidget *layer) { invokeDone(layer, result); });
}

LayerAnswers::Answer &LayerAnswers::Answer::run(Step step)
{
    m_steps.append(std::move(step));
    return *this;
}

LayerAnswers::Answer &LayerAnswers::Answer::stayOpen()
{
    m_stayOpen = true;
    return *this;
}

LayerAnswers::LayerAnswers()
{
    qApp->installEventFilter(this);
}

LayerAnswers::~LayerAnswers()
{
    qApp->removeEventFilter(this);
}

LayerAnswers::Answer &LayerAnswers::next()
{
    // The list holds pointers, so the returned reference survives further next() calls. The
    // filter's deferred call shares ownership once the answer has left the list.
    m_answers.append(std::make_shared<Answer>());
    return *m_answers.last();
}

QWidget *LayerAnswers::topLayer(QWidget *window)
{
    if (!window)
        return nullptr;
    QWidget *host = window->window()->findChild<QWidget *>(kHostName);
    if (!host)
        return nullptr;
    const QList<QWidget *> children = host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Later siblings lie above earlier ones, so the search from the back meets the topmost visible
    // layer first.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (isLayer(*it) && (*it)->isVisible())
            return *it;
    }
    return nullptr;
}

bool LayerAnswers::isPresented(const QWidget *layer)
{
    const auto *stacked = qobject_cast<const xui::LayerWidget *>(layer);
    return stacked && stacked->isStacked();
}

bool LayerAnswers::eventFilter(QObject *watched, QEvent *event)
{
    // A layer is presented when it is shown on a host's stack after being off
    // it; a covered layer (hidden on the stack) shown again when the one above
    // it closes is not a new presentation. A closed layer is hidden off the stack.
    switch (event->type()) {
    case QEvent::Hide:
        if (isLayer(watched)) {
            if (isPresented(static_cast<QWidget *>(watched)))
                m_open.insert(watched);
            else
                m_open.remove(watched);
        }
        break;
    case QEvent::Show:
        if (isLayer(watched) && isPresented(static_cast<QWidget *>(watched)) && !m_open.contains(watched)) {
            m_open.insert(watched);
            QPointer<QWidget> layer(static_cast<QWidget *>(watched));
            m_layers.append(layer);
            m_titles.append(layer->windowTitle());
            // Numbers start at 1, so the 0 that m_latestPresentation gives for an unknown layer
            // matches no presentation.
            const int presentation = int(m_layers.size());
            m_latestPresentation.insert(watched, presentation);
            // Taken when the layer shows, not when its steps run, so answers go out in the order
            // the layers appear, nested ones included.
            const std::shared_ptr<Answer> answer = m_answers.isEmpty() ? nullptr : m_answers.takeFirst();
            // With this object as context, the pending call is dropped if the object is destroyed
            // first.
            QTimer::singleShot(0, this,
                               [this, layer, answer, presentation] { answerLayer(layer, answer, presentation); });
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void LayerAnswers::answerLayer(const QPointer<QWidget> &layer, const std::shared_ptr<Answer> &answer, int presentation)
{
    // Whether the layer is still open from this presentation, not from a later one.
    const auto stillOpen = [this, layer, presentation] {
        // If a layer is closed and shown again, say as presentation 1 and then 3, what is left of
        // the first answer sees 3 and stops, leaving the layer to its new answer.
        return layer && isPresented(layer) && m_latestPresentation.value(layer.data()) == presentation;
    };
    if (!stillOpen())
        return;
    if (!answer) {
        closeUnanswered(layer, "no answer was queued for it");
        return;
    }
    for (const Step &step : std::as_const(answer->m_steps)) {
        // Asked again before each step, because a step may close or delete the layer; the
        // remaining steps are then skipped without a failure.
        if (!stillOpen())
            return;
        step(layer);
    }
    if (answer->m_stayOpen)
        return;
    // Results the steps deferred (a scrim click, Escape on the host) arrive
    // one pass later; only then does an open layer count as left open.
    QTimer::singleShot(0, this, [this, layer, stillOpen] {
        if (stillOpen())
            closeUnanswered(layer, "it was still open after its answer");
    });
}

void LayerAnswers::closeUnanswered(const QPointer<QWidget> &layer, const char *why)
{
    // Counted as well as warned about, so a test can check unanswered() for layers it did not
    // expect.
    ++m_unanswered;
    qWarning("LayerAnswers: rejecting the layer \"%s\": %s", qPrintable(layer->windowTitle()), why);
    invokeDone(layer, 0);
}

} // namespace testsupport
