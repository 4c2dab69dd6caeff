#pragma once

#include <QDebug>
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Clicks the middle of a control as a person does: the widget shown at that
// point of its window must be the control or a part of it, not a veil.
inline bool clickAsAPerson(QWidget *control)
{
    if (!control || !control->isVisible())
        return false;
    QWidget *top = control->window();
    const QPoint at = control->mapTo(top, control->rect().center());
    QWidget *hit = top->childAt(at);
    if (!hit || (hit != control && !control->isAncestorOf(hit))) {
        qWarning() << "a click on" << control << "reaches" << hit;
        return false;
    }
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, at));
    return true;
}

} // namespace testsupport
