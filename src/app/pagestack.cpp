/*
 * Keeps a list of pages and shows the one at m_currentIndex over its whole area. Adding and
 * switching both end in relayout(), which shows and sizes the current page and hides the others. A
 * resize reaches the current page alone; a hidden page takes the present size when it becomes
 * current.
 */
#include "app/pagestack.h"

#include <QResizeEvent>

PageStack::PageStack(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int PageStack::addWidget(QWidget *page)
{
    if (!page)
        return -1;
    m_pages.append(page);
    page->setParent(this);
    // An index of -1 means no page yet, so the first add yields 1 - 1 = 0.
    if (m_currentIndex < 0)
        m_currentIndex = int(m_pages.size()) - 1;
    relayout();
    return int(m_pages.size()) - 1;
}

int PageStack::indexOf(const QWidget *page) const
{
    return int(m_pages.indexOf(const_cast<QWidget *>(page)));
}

void PageStack::setCurrentWidget(QWidget *page)
{
    const int index = indexOf(page);
    if (index < 0 || index == m_currentIndex)
        return;
    m_currentIndex = index;
    relayout();
    // The size hint comes from the current page, so the parent layout must ask again.
    updateGeometry();
}

QWidget *PageStack::currentWidget() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_pages.size() ? m_pages.at(m_currentIndex) : nullptr;
}

QSize PageStack::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->sizeHint() : QSize(0, 0);
}

QSize PageStack::minimumSizeHint() const
{
    return QSize(0, 0);
}

void PageStack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (QWidget *page = currentWidget())
        page->setGeometry(rect());
}

void PageStack::relayout()
{
    for (int i = 0; i < m_pages.size(); ++i) {
        QWidget *page = m_pages.at(i);
        if (!page)
            continue;
        if (i == m_currentIndex) {
            page->show();
            page->setGeometry(rect());
        } else {
            page->hide();
        }
    }
}
