#pragma once

#include <QList>
#include <QWidget>

#include "xui/pagehost.h"

// The main window's full-size pages, one shown at a time over the whole area.
// Unlike a stacked layout it never lets a page's minimum size hold the window
// larger: its minimum size hint is 0 x 0 and its size hint follows the current
// page alone. Pages are added once and never removed. Its pages see it as an
// xui::PageHost.
class PageStack : public QWidget, public xui::PageHost {
    Q_OBJECT

public:
    explicit PageStack(QWidget *parent = nullptr);

    // Appends and re-parents the page; the first page becomes current, later
    // ones start hidden. A null page is ignored (-1). Returns the page's index.
    int addWidget(QWidget *page);
    int indexOf(const QWidget *page) const;
    // A page that is not in the stack, or the current one, changes nothing.
    void setCurrentWidget(QWidget *page);
    QWidget *currentWidget() const;
    QWidget *currentPage() const override { return currentWidget(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    QList<QWidget *> m_pages;
    int m_currentIndex = -1;
};
