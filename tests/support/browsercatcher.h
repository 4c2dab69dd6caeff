#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace testsupport {

// Stands in for the system browser while it lives: every http and https URL
// handed to QDesktopServices::openUrl is recorded instead of opened.
class BrowserCatcher : public QObject {
    Q_OBJECT

public:
    BrowserCatcher();
    ~BrowserCatcher() override;

    QList<QUrl> opened() const { return m_opened; }

public slots:
    // Records the URL; a browser that also loads pages extends it.
    virtual void open(const QUrl &url);

private:
    QList<QUrl> m_opened;
};

} // namespace testsupport
