/*
 * Queues accept() from showEvent, so the dialog closes only after being shown.
 */
#include "platform/autoacceptdialog.h"

#include <QMetaObject>

namespace platform {

void AutoAcceptDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}

} // namespace platform
