#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <QAbstractButton>
#include <QTest>

#include "playeruitest.h"
#include "support/markingtranslator.h"
#include "logger/logger.h"
#include "theme/theme.h"
#include "xui/animations.h"

// What the tests of the player's cards share.
namespace cardstest {

using testsupport::MarkingTranslator;

// Once per test program: the logger on (the cards' log lines are checked),
// the dark theme, animations that end at once.
inline void startCardTests()
{
    logger::init();
    playeruitest::darkAndInstant();
}

// Before each case: the pointer away, the dark theme and instant animations
// again, whatever the case before changed.
inline void freshCase()
{
    playeruitest::parkPointer();
    theme::applyTheme(QStringLiteral("dark"));
    xui::setAnimationsInstant(true);
}

// The three ways a user closes a card, as rows of a _data table ("how").
enum Closing : int {
    ByCloseButton,
    ByEscape,
    ByPressOutside
};

inline void addClosingRows()
{
    QTest::addColumn<int>("how");
    QTest::newRow("close button") << int(ByCloseButton);
    QTest::newRow("Escape") << int(ByEscape);
    QTest::newRow("press outside") << int(ByPressOutside);
}

// Closes the card the way asked; a press outside lands on the player at a
// point the card does not cover.
inline void closeCard(int how, QWidget *card, QAbstractButton *closeButton, QWidget *player,
                      QPoint outside = QPoint(5, 5))
{
    if (how == ByCloseButton)
        QTest::mouseClick(closeButton, Qt::LeftButton);
    else if (how == ByEscape)
        QTest::keyClick(card, Qt::Key_Escape);
    else
        QTest::mousePress(player, Qt::LeftButton, {}, outside);
}

// The "player" lines logged since it was made, at one level (0 debug, 1 info,
// 2 warning, 3 critical). The logger must have been started (logger::init).
class PlayerLog {
public:
    PlayerLog()
        : m_from(logger::entries().size())
    {
    }

    QStringList lines(int level) const
    {
        QStringList result;
        const QList<logger::Entry> entries = logger::entries().mid(m_from);
        for (const logger::Entry &entry : entries) {
            if (entry.category == QLatin1String("player") && entry.level == level)
                result.append(entry.message);
        }
        return result;
    }

    QStringList all() const
    {
        QStringList result;
        const QList<logger::Entry> entries = logger::entries().mid(m_from);
        for (const logger::Entry &entry : entries) {
            if (entry.category == QLatin1String("player"))
                result.append(entry.message);
        }
        return result;
    }

private:
    qsizetype m_from = 0;
};

// The card's timer of that name; null when it has none.
inline QTimer *timer(const QObject *owner, const char *name)
{
    return owner->findChild<QTimer *>(QLatin1String(name));
}

// Lets the timer run out now, as its time would: the test never waits for it.
inline void fire(QTimer *timer)
{
    if (timer)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// A plain mouse move over the widget, delivered to it directly.
inline void moveOver(QWidget *widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), widget->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// The widget's own painting on a transparent picture, painted premultiplied
// (as a window's backing store is, so that text blends as on screen) and
// handed back straight, so that pixel() gives the colour drawn.
inline QImage paint(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The queued work of the card (zero-time shots) and the deferred deletions of
// rows it replaced.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace cardstest
