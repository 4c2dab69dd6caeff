// Stand-in until the programme guide drawer lands: constructs, answers every call with nothing.
#pragma once

#include <QWidget>

#include "storage/contentrow.h"

namespace storage {
class PlaylistDb;
}

namespace xui {

// The seven-day programme guide drawer of the live pane.
class EpgGuideDrawer : public QWidget {
    Q_OBJECT

public:
    explicit EpgGuideDrawer(QWidget *parent = nullptr);

    void setDatabase(storage::PlaylistDb *db);
    void setEpgShiftHours(int hours);
    // What the live pane calls: opening (or re-targeting) the drawer on a
    // channel, and whether it is open. The stand-in never opens.
    void openForChannel(const storage::ContentRow &channel);
    bool isOpen() const { return false; }

signals:
    void catchupRequested(storage::ContentRow channel, qlonglong startUtc);
};

} // namespace xui
