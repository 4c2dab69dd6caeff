/*
 * Keeps a borrowed widget stretched over a borderless window: setContent sizes it once and every
 * resize sizes it again, while close requests go to the owner as a signal and activation changes
 * go to the platform layer.
 */
#include "player/ui/windows/fullscreenwindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QResizeEvent>

#include "platform/platform.h"
#include "player/ui/base/playerstyles.h"
#include "theme/theme.h"

namespace player {

FullscreenWindow::FullscreenWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FullscreenWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    styles::fillWithVideoBackground(this);
    theme::onAppearanceChanged(this, [this] { styles::fillWithVideoBackground(this); });
}

void FullscreenWindow::setContent(QWidget *widget)
{
    m_content = widget;
    if (m_content)
        m_content->setGeometry(rect());
}

void FullscreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The QPointer reads null once the hosted widget is deleted, so a later resize skips it.
    if (m_content)
        m_content->setGeometry(rect());
}

void FullscreenWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window shown until the owner acts on the signal.
    event->ignore();
    emit closeRequested();
}

void FullscreenWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        platform::setFullscreenActive(this, isActiveWindow());
}

} // namespace player
