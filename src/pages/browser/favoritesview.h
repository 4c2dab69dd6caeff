#pragma once

#include <QWidget>

#include "storage/contentrow.h"

namespace storage {
class PlaylistDb;
}

namespace xui {

// The favourites pane of the catalogue browser.
class FavoritesView : public QWidget
{
    Q_OBJECT

public:
    explicit FavoritesView(storage::PlaylistDb* db, QWidget* parent = nullptr);
    ~FavoritesView() override;

    // Reads the favourites of live channels, movies and series again.
    void reload();
    // Stores the playlist kind; rebuilds the view when it changed.
    void setXtreamKind(bool xtream);

signals:
    void contentSelected(storage::ContentRow row);

private:
    storage::PlaylistDb* m_db = nullptr;
    bool m_xtream = false;
};

} // namespace xui
