#pragma once

#include <array>
#include <functional>

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "storage/playlistdb.h"
#include "xui/listcolumn.h"

class QStackedWidget;

namespace xui {

class EmptyState;
class VerticalGradientDivider;

// The "Categories" tab of a playlist's settings: every category of the
// catalogue as a row with a switch (on = shown), one column per content type,
// each with an action that hides or shows the whole column. The hidden list
// lives in the local preference store, which the catalogue browser reads too;
// every change is written there at once.
class HiddenCategoriesPanel : public QWidget {
    Q_OBJECT

public:
    // Column order, which every loop over the columns follows.
    enum ColumnIndex {
        LiveColumn = 0,
        MoviesColumn = 1,
        SeriesColumn = 2,
        ColumnCount = 3
    };
    // Rows put into a column in one pass of the event loop. The first pass of a
    // rebuild fills the visible part of every column at once; long columns get
    // the rest in later passes as they are scrolled towards their end, so no
    // pass holds the window for long. A row's widgets cost about half a
    // millisecond to make, style and lay out, on a loaded machine several: a
    // few rows a pass keep each pass short, and the passes come faster than
    // a person scrolls.
    static constexpr int kChipsPerPass = 10;
    // Above this many categories of a type, a rebuild reads the catalogue on a
    // pool thread: read and keyed here, a list of M3U groups by the hundred
    // thousand would hold the window for seconds.
    static constexpr int kCategoriesReadHere = 10000;

    explicit HiddenCategoriesPanel(QWidget *parent = nullptr);

    void loadPlaylist(storage::PlaylistDb *db, const QString &publicId, bool apiSupport);
    void retranslateUi();
    void reload();

    QStringList fingerprint(const QSet<QString> &hidden) const;
    int fillColumn(list_column::Column &column, const QString &type, const QSet<QString> &hidden);
    void refreshColumnAction(list_column::Column &column, int shown, int total);
    void refreshCounters();
    void toggleColumn(list_column::Column &column, const QString &type);

    // For tests and the settings view.
    list_column::Column &column(int index) { return m_columns[index]; }
    QWidget *leftDivider() const;
    QWidget *rightDivider() const;
    // The fingerprint of what the columns show; empty while they show nothing.
    QStringList lastFingerprint() const;
    // Rows of the last rebuild that are not in their column yet: they come as
    // the column is scrolled near its end.
    int pendingRows() const;
    // Times the columns were rebuilt, since construction.
    int rebuildCount() const { return m_rebuilds; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One column's categories as a rebuild shows them: keys and shown names,
    // in query order.
    struct ColumnRows {
        QStringList keys;
        QStringList names;
    };
    using Columns = std::array<ColumnRows, ColumnCount>;

    static QString typeOf(int index);
    int indexOf(const list_column::Column &column) const;
    QSet<QString> readHidden() const;
    void placeRows(int index, int count);
    static ColumnRows columnRows(const QString &type, const QList<storage::CategoryRow> &rows, bool apiSupport);
    QStringList fingerprintOf(const Columns &columns, const std::function<bool(int, int)> &hiddenAt) const;
    bool shows(const Columns &columns, const QSet<QString> &hidden) const;
    void switchTurned(int index, const QString &key, bool hidden);
    int shownIn(int index) const;
    void showCounts();
    int fillColumnFrom(list_column::Column &column, const ColumnRows &rows, const QSet<QString> &hidden);
    bool readsOnPool() const;
    void readOnPool();
    void rebuild(const Columns &columns, const QSet<QString> &hidden);
    bool wantsRows(int index) const;
    void schedulePendingRows();
    void placePendingRows(int budget);

    // The view hands over the session's database, which may go before the panel
    // does; an appearance change must then find none, not a dangling one.
    QPointer<storage::PlaylistDb> m_playlistDb;
    QString m_publicId;
    bool m_apiSupport = true;
    QStackedWidget *m_pages = nullptr;
    EmptyState *m_emptyState = nullptr;
    list_column::Column m_columns[ColumnCount];
    VerticalGradientDivider *m_leftDivider = nullptr;
    VerticalGradientDivider *m_rightDivider = nullptr;
    bool m_rebuildPending = true;
    // Whether the columns show a catalogue (what lastFingerprint() describes), and in which mode.
    bool m_showing = false;
    bool m_shownApi = true;
    // Every category of each column, in query order: keys, shown names, and
    // whether each row is hidden as its switch shows it (the hidden list as
    // last read, with this panel's own changes since). Rows from m_placed on
    // are not in the column yet.
    QStringList m_keys[ColumnCount];
    QStringList m_names[ColumnCount];
    QList<bool> m_rowHidden[ColumnCount];
    int m_placed[ColumnCount] = {};
    int m_generation = 0;
    bool m_placing = false;
    int m_rebuilds = 0;
    // Reads started on the pool; only the newest one's answer is used.
    int m_poolReads = 0;
};

} // namespace xui
