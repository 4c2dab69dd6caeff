#pragma once

// STAND-IN, construct only: the stream-information dialog is built with the
// detail pages. The real class replaces this file when it lands.

#include "xui/layerwidget.h"

namespace xui {

class StreamProbeDialog : public LayerWidget {
    Q_OBJECT

public:
    StreamProbeDialog(const QString &url, const QString &title, QWidget *parent = nullptr);

    QString url() const { return m_url; }
    QString title() const { return m_title; }

private:
    QString m_url;
    QString m_title;
};

} // namespace xui
