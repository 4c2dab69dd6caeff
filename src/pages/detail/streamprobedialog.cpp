#include "pages/detail/streamprobedialog.h"

// STAND-IN: see the header.

namespace xui {

StreamProbeDialog::StreamProbeDialog(const QString &url, const QString &title, QWidget *parent)
    : LayerWidget(parent)
    , m_url(url)
    , m_title(title)
{
    setObjectName(QStringLiteral("StreamProbeDialog"));
}

} // namespace xui
