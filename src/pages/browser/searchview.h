#pragma once

#include <optional>

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include "storage/contentrow.h"
#include "xui/listcolumn.h"

class QTimer;

namespace storage {
class PlaylistDb;
class SearchCounter;
} // namespace storage

namespace xui {

class GradientLineEdit;
class ResultChip;
class Spinner;
class Text;
class VerticalGradientDivider;

// The Search tab of the catalogue browser: one search field over three result
// columns (live channels, movies, series). It searches the local catalogue
// after the person pauses typing and places the result chips a few at a time,
// one batch per pass of the event loop, so that typing and painting go on.
// Each column builds at most kMaxChipsPerColumn chips, whatever the result
// limit, and says how many more results there are.
class SearchView : public QWidget {
    Q_OBJECT

public:
    // The typing pause before a search runs.
    static constexpr int kTypingPauseMs = 700;
    static constexpr int kMinimumQueryLength = 2;
    static constexpr int kChipsPerBatch = 3;
    // Chips one column builds at most; the rest is counted, not shown.
    static constexpr int kMaxChipsPerColumn = 200;
    // Folded names read ahead per pass of the event loop while the view is on
    // screen (see readNamesAhead).
    static constexpr int kNamesPerStep = 1000;

    explicit SearchView(storage::PlaylistDb *db, QWidget *parent = nullptr);
    ~SearchView() override;

    // Takes the keyboard focus from the search field; the browser calls it when
    // the person leaves the Search tab.
    void clearSearchFocus();
    // The browser's name for clearSearchFocus.
    void clearFieldFocus() { clearSearchFocus(); }

    // Result counts of the last run (what the count lines say) and whether the
    // chips of that run are all placed.
    int liveCount() const { return m_liveCount; }
    int movieCount() const { return m_movieCount; }
    int seriesCount() const { return m_seriesCount; }
    // Whether the last run is still counting its matches (off the GUI thread)
    // or placing its chips.
    bool isCounting() const { return m_countingRun.has_value(); }
    bool isPlacing() const { return isCounting() || hasPendingChips(); }
    bool isShowingResults() const { return m_showingResults; }
    // Whether the folded names of the three types are read ahead and stand.
    bool hasNamesReadAhead() const;
    // The hearts of the shown results follow the catalogue again (a change
    // made elsewhere, or one that showed as made and then failed).
    void refreshFavoriteState();

signals:
    void contentSelected(storage::ContentRow row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a run found for one type: the rows to show and how many it counts;
    // `needsCount` while only a count of every match can tell.
    struct TypeResult {
        QList<storage::ContentRow> rows;
        int count = 0;
        bool needsCount = false;
    };
    // A run whose counts are being made on the counter's thread.
    struct CountingRun {
        int run = 0;
        QString query;
        int limitSetting = 0;
        TypeResult results[3];
        QElapsedTimer elapsed;
    };

    void onTextChanged(const QString &text);
    void readNamesAhead();
    void runSearch();
    TypeResult searchType(const QString &query, const QString &type, int limitSetting) const;
    void onCounted(int run, const QList<int> &totals);
    static void applyTotal(TypeResult &result, int total, int limitSetting);
    void finishRun(const QString &query, const TypeResult &live, const TypeResult &movies, const TypeResult &series,
                   qint64 ms);
    void showResults(const QList<storage::ContentRow> &live, const QList<storage::ContentRow> &movies,
                     const QList<storage::ContentRow> &series);
    void placeChip(list_column::Column &column, const storage::ContentRow &row);
    void dropSpareChips();
    void toggleFavorite(const storage::ContentRow &row, ResultChip *chip);
    bool hasPendingChips() const;
    void scheduleNextBatch();
    void cancelPlacement();
    void resumeLayouts();
    void finishPlacement();
    void showIdleState();
    void refreshResultTexts();
    void retranslate();
    void layoutFieldOverlays();
    QString countText(int n) const;
    QString moreText(int more) const;
    list_column::Column *columnAt(int index);

    storage::PlaylistDb *m_db = nullptr;
    GradientLineEdit *m_searchField = nullptr;
    Text *m_elapsedLabel = nullptr;
    Spinner *m_spinner = nullptr;
    list_column::Column m_liveColumn;
    list_column::Column m_moviesColumn;
    list_column::Column m_seriesColumn;
    QTimer *m_debounceTimer = nullptr;
    // Reads the catalogue's folded names in steps while the view is shown, so
    // that a keystroke is answered from memory (PlaylistDb::readSearchNamesAhead).
    QTimer *m_namesTimer = nullptr;
    storage::SearchCounter *m_counter = nullptr;
    int m_run = 0;
    std::optional<CountingRun> m_countingRun;
    // Per column (live, movies, series): the rows of the results being placed,
    // shared with the results, not copied. They are placed in turn across the
    // columns, a row of each at a time; m_nextPending is the next place in
    // that turn (column + 3 * row).
    QList<storage::ContentRow> m_pendingRows[3];
    qsizetype m_nextPending = 0;
    // Per column (live, movies, series): the chips of the last results, taken
    // out of the list, that the next placement shows its rows in before it
    // builds new ones; those left over go when it ends.
    QList<QPointer<ResultChip>> m_spareChips[3];
    int m_placementGeneration = 0;
    qint64 m_lastElapsedMs = 0;
    QHash<QString, QSet<int>> m_favoriteIdsByType;
    int m_liveCount = 0;
    int m_movieCount = 0;
    int m_seriesCount = 0;
    bool m_showingResults = false;
    int m_resultLimit = 100;
    // Per column (live, movies, series): results counted beyond the chips, and
    // the line at the end of the list that says so.
    int m_moreCounts[3] = {0, 0, 0};
    QPointer<Text> m_moreLabels[3];
    VerticalGradientDivider *m_leftDivider = nullptr;
    VerticalGradientDivider *m_rightDivider = nullptr;
};

} // namespace xui
