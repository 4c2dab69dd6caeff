#pragma once

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QWidget>

// Checks of what a screen shows as text: a one-line label or button narrower
// than its text clips it, and two texts laid over each other cannot be read.
// Both look at the widgets as laid out, so the screen must have its size.
namespace testsupport {

namespace textfit {

inline bool showsText(const QWidget *widget, const QWidget *screen)
{
    return widget->isVisibleTo(screen) && widget->width() > 0 && widget->height() > 0;
}

inline QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

} // namespace textfit

// Every shown one-line label or button narrower than what its text needs.
// `buttonNeeds` may ask more room for a kind of button than its size hint
// (one that paints beside its text); 0 leaves the size hint.
inline QStringList clippedTexts(QWidget *screen, const std::function<int(const QAbstractButton *)> &buttonNeeds = {})
{
    QStringList found;
    for (QLabel *label : screen->findChildren<QLabel *>()) {
        if (!textfit::showsText(label, screen) || label->text().isEmpty() || label->wordWrap()
            || Qt::mightBeRichText(label->text()))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin()
                           + label->contentsMargins().left() + label->contentsMargins().right();
        // A label that asks for less than its text paints it cut with an
        // ellipsis itself, as it was made to.
        if (label->minimumSizeHint().width() < needed)
            continue;
        if (needed > label->width() + 1)
            found << QStringLiteral("label \"%1\" needs %2 px, has %3")
                         .arg(label->text())
                         .arg(needed)
                         .arg(label->width());
    }
    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
        if (!textfit::showsText(button, screen) || button->text().isEmpty())
            continue;
        int needed = button->minimumSizeHint().width();
        if (buttonNeeds)
            needed = std::max(needed, buttonNeeds(button));
        if (needed > button->width() + 1)
            found << QStringLiteral("button \"%1\" needs %2 px, has %3")
                         .arg(button->text())
                         .arg(needed)
                         .arg(button->width());
    }
    return found;
}

// Every shown word-wrapped label lower than its text needs at the width it has:
// the lines past its bottom are cut off. A layout that centres a wrapping block
// may size its height for a width other than the one it then gives it.
inline QStringList cutWrappedTexts(QWidget *screen)
{
    QStringList found;
    for (QLabel *label : screen->findChildren<QLabel *>()) {
        if (!textfit::showsText(label, screen) || label->text().isEmpty() || !label->wordWrap())
            continue;
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + 1)
            found << QStringLiteral("wrapped label \"%1\" needs %2 px at %3 px wide, has %4")
                         .arg(label->text())
                         .arg(needed)
                         .arg(label->width())
                         .arg(label->height());
    }
    return found;
}

// Every pair of shown texts (labels and buttons with text) whose boxes overlap,
// one not inside the other as its child.
inline QStringList overlappingTexts(QWidget *screen)
{
    QList<QWidget *> texts;
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        if (textfit::showsText(widget, screen) && !textfit::textOf(widget).isEmpty())
            texts << widget;
    }
    // The part of the widget that shows: a row scrolled half out of its list is
    // cut at the list's edge.
    const auto box = [screen](QWidget *widget) {
        QRect shown(widget->mapTo(screen, QPoint()), widget->size());
        for (QWidget *parent = widget->parentWidget(); parent && parent != screen; parent = parent->parentWidget())
            shown &= QRect(parent->mapTo(screen, QPoint()), parent->size());
        return shown;
    };
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            QWidget *a = texts.at(i);
            QWidget *b = texts.at(j);
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            const QRect common = box(a).intersected(box(b));
            // A shared pixel row or column at the edges is layout rounding.
            if (common.width() > 1 && common.height() > 1)
                found << QStringLiteral("\"%1\" overlaps \"%2\"").arg(textfit::textOf(a), textfit::textOf(b));
        }
    }
    return found;
}

// Both checks, for a screen that must show every text whole; what fails is
// written to the test's output.
inline bool textsReadable(QWidget *screen)
{
    const QStringList found = clippedTexts(screen) + cutWrappedTexts(screen) + overlappingTexts(screen);
    for (const QString &line : found)
        qWarning("%s", qPrintable(line));
    return found.isEmpty();
}

} // namespace testsupport
