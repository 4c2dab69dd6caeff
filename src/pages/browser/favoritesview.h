#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "storage/contentrow.h"
#include "xui/listcolumn.h"

class QStackedWidget;

namespace storage {
class PlaylistDb;
}

namespace xui {

class EmptyState;
class VerticalGradientDivider;

// The Favorites tab of the catalogue browser: the playlist's saved favourites
// in three columns (live channels, movies, series) of result chips, or one
// empty page when nothing is saved. A chip opens its item, its cross removes
// that favourite, and a column's clear-all button removes all of its type after
// a confirmation. The view keeps no copy of the favourites: every display is
// read from the catalogue by reload().
class FavoritesView : public QWidget {
    Q_OBJECT

public:
    explicit FavoritesView(storage::PlaylistDb *db, QWidget *parent = nullptr);
    ~FavoritesView() override;

    // Reads the favourites of live channels, movies and series again.
    void reload();
    // True for an Xtream Codes account (the default), false for an M3U
    // playlist; it chooses the wording of the live column.
    void setApiPlaylist(bool api);
    // The browser's name for setApiPlaylist.
    void setXtreamKind(bool xtream) { setApiPlaylist(xtream); }

signals:
    void contentSelected(storage::ContentRow row);

private:
    void fillColumn(list_column::Column &column, const QList<storage::ContentRow> &rows);
    void removeOne(const storage::ContentRow &row);
    void clearType(const QString &type);
    QString typeLabel(const QString &type) const;
    QString clearTitle(const QString &type) const;
    QString clearQuestion(const QString &type) const;
    QString countText(int n) const;
    void retranslate();

    storage::PlaylistDb *m_db = nullptr;
    bool m_apiPlaylist = true;
    QStackedWidget *m_stack = nullptr;
    EmptyState *m_emptyState = nullptr;
    list_column::Column m_liveColumn;
    list_column::Column m_moviesColumn;
    list_column::Column m_seriesColumn;
    VerticalGradientDivider *m_leftDivider = nullptr;
    VerticalGradientDivider *m_rightDivider = nullptr;
};

} // namespace xui
