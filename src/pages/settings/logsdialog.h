#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "logger/logger.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;

namespace xui {

class LogDelegate;
class LogFilterProxy;
class LogModel;

// The log viewer: a window over the logger's recent records that follows new
// ones live, with level filters and counts, a search, copying, saving the log
// file under a new name and clearing the log. One per process, opened with
// showInstance().
class LogsDialog : public QWidget {
    Q_OBJECT

public:
    // The file-save question: (parent, caption, initial path, filter) -> the
    // chosen path, empty when cancelled. QFileDialog::getSaveFileName unless a
    // test or an embedder puts another in.
    using SaveFileQuestion = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // Shows the viewer, creating it first if there is none, and brings it forward.
    static void showInstance();
    // The viewer that showInstance made, while it lives.
    static LogsDialog *current();
    // An empty question restores the file dialog.
    static void setSaveFileQuestion(SaveFileQuestion question);

    explicit LogsDialog(QWidget *parent = nullptr);
    ~LogsDialog() override;

    // The line a copied row becomes: time, level, padded tag, message.
    static QString formatLine(const logger::Entry &entry);
    static QString levelName(int level);

    // Copies the log file to target as a new file that replaces target only
    // once it is complete; refuses the log file itself. An error text on failure.
    static bool exportLogFile(const QString &source, const QString &target, QString *error = nullptr);

    // Records received and not yet moved into the model, and the most there were.
    static constexpr int kPendingCapacity = 5000;
    int pendingCount() const;
    int pendingPeak() const;
    // Records that a full waiting list pushed out before a batch took them.
    qint64 droppedCount() const;

    LogModel *model() const { return m_model; }
    QPushButton *levelButton(int index) const { return m_levelButtons.at(size_t(index)); }
    int buttonLevel(int index) const { return m_buttonLevels.at(size_t(index)); }
    bool followTail() const { return m_followTail; }
    int newCount() const { return m_newCount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Pending;

    void setUpWindow();
    QWidget *buildHeader();
    QWidget *buildList();
    QWidget *buildFooter();
    void buildNewLogsPill();
    void buildTimers();
    void connectParts();
    void retranslate();
    void updateLevelButtons();
    void applyLevelFilter();
    void applySearch();
    void scrollToBottomIfFollowing();
    void flushPending();
    void updateFollowFromScroll();
    void showNewLogsPill();
    void hideNewLogsPill();
    void positionNewLogsPill();
    void onLoggerCleared();
    void copyToClipboard(const QString &text);
    bool selectedText(QString &out) const;
    QString visibleText() const;
    void copySelection();
    void copyAll();
    void saveLogs();
    static QPushButton *makeLevelButton(QWidget *parent, int level);

    LogModel *m_model = nullptr;
    LogFilterProxy *m_proxy = nullptr;
    LogDelegate *m_delegate = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QAction *m_clearSearchAction = nullptr;
    QListView *m_listView = nullptr;
    std::array<QPushButton *, 4> m_levelButtons{};
    std::array<int, 4> m_buttonLevels{3, 2, 1, 0};
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_copyAllButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_newLogsPill = nullptr;
    QTimer *m_flushTimer = nullptr;
    QTimer *m_searchTimer = nullptr;
    // Shared with the logging threads, which add to it directly.
    std::shared_ptr<Pending> m_pending;
    bool m_loaded = false;
    bool m_followTail = true;
    int m_newCount = 0;

    static QPointer<LogsDialog> instance;
};

} // namespace xui
