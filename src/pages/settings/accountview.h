// Stand-in until the settings page lands: constructs, answers every call with nothing.
#pragma once

#include <QString>
#include <QWidget>

#include "xtreamcodes/mapping/generalinformation.h"

namespace guide {
class EpgManager;
}

namespace storage {
class PlaylistDb;
}

namespace xui {

// The opened playlist's settings view, the browser's Account tab.
class AccountView : public QWidget {
    Q_OBJECT

public:
    explicit AccountView(QWidget *parent = nullptr);

    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void setPlaylist(const QString &publicId, bool apiSupport, const xtreamcodes::GeneralInformation &info,
                     const QString &url);
    void showFirstTab();

signals:
    void epgConfigChanged();
};

} // namespace xui
