#pragma once

#include <QObject>

namespace app {

// The process-wide switch that says the program works without the account
// service: the dashboard turns it on when it falls back to the saved playlist
// list, and the playlist session then serves only cached catalogues. The flag
// is never stored; every run starts online.
class OfflineMode : public QObject {
    Q_OBJECT

public:
    static OfflineMode *instance();

    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void changed(bool active);

private:
    OfflineMode() = default;

    bool m_active = false;
};

} // namespace app
