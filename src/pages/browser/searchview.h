#pragma once

#include <QWidget>

#include "storage/contentrow.h"

namespace storage {
class PlaylistDb;
}

namespace xui {

// The search pane of the catalogue browser.
class SearchView : public QWidget
{
    Q_OBJECT

public:
    explicit SearchView(storage::PlaylistDb* db, QWidget* parent = nullptr);
    ~SearchView() override;

    // Takes the keyboard focus from the search field.
    void clearFieldFocus();

signals:
    void contentSelected(storage::ContentRow row);

private:
    storage::PlaylistDb* m_db = nullptr;
};

} // namespace xui
