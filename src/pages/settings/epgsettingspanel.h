#pragma once

#include <functional>

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "pages/settings/accountrows.h"
#include "settings/playlistsettings.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace guide {
class EpgManager;
}

namespace storage {
class PlaylistDb;
}

namespace xui {

class Button;
class GappedComboBox;
class IconButton;
class ProgressBar;
class SegmentedControl;
class Section;
class Text;
class TextField;
class ToggleSwitch;

// The "EPG settings" tab: the state of the playlist's guide cache with a manual
// refresh (Updates), the guide settings (Program guide) and how guide times are
// shown (Display). Both editable cards store their own fields on their own Save
// and then emit configChanged().
class EpgSettingsPanel : public QWidget {
    Q_OBJECT

public:
    // Object names of the panel's timers.
    static constexpr char kClockTimerName[] = "epgDeviceClockTimer";
    static constexpr char kRetryTimerName[] = "epgRetryCountdownTimer";

    enum Activity {
        Idle = 0,
        Downloading = 1,
        Writing = 2,
        Failed = 3
    };
    enum ChipState {
        ChipNeutral = 0,
        ChipInfo = 1,
        ChipWarning = 2,
        ChipError = 3,
        ChipSuccess = 4
    };

    // The current local date and time; tests put a fixed clock in.
    using Clock = std::function<QDateTime()>;

    explicit EpgSettingsPanel(QWidget *parent = nullptr);

    void retranslateUi();
    void loadPlaylist(const QString &publicId, bool apiSupport);
    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void setClock(Clock clock);

    void syncUrlField();
    void updateUrlFieldTexts();
    void updateShiftLabel();
    void setFetchState(bool fetching, const QString &note);
    void refreshStatusChip();
    void refreshCacheInfo();
    void updateEpgSaveState();
    void updateDisplaySaveState();

    static void retranslateFooter(QAbstractButton *save, QAbstractButton *restore, QLabel *pendingLabel);
    static QString cachedCountsText(int programmes, int channels);

    // For tests and the settings view.
    int shiftHours() const { return m_shiftHours; }
    QString customUrl() const { return m_customUrl; }
    const account::CardSaveFooter &epgFooter() const { return m_epgFooter; }
    const account::CardSaveFooter &displayFooter() const { return m_displayFooter; }
    settings::EpgSettings saved() const { return m_saved; }
    bool isFetching() const { return m_fetching; }
    int activity() const { return m_activity; }
    int chipState() const { return m_chipState; }
    int retrySeconds() const { return m_retrySeconds; }

signals:
    void configChanged();

private slots:
    void tickDeviceClock();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct RowTexts {
        Text *title = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };

    void buildStatusChipRow(QVBoxLayout *layout, QWidget *unused);
    void buildEpgCard(QVBoxLayout *layout);
    void buildDisplayCard(QVBoxLayout *layout);
    QWidget *buildShiftStepper(QWidget *parent);
    GappedComboBox *makeCombo(QWidget *parent);
    void stepShift(int delta);
    void setGuideControlsEnabled(bool enabled);
    void saveGuide();
    void restoreGuide();
    void saveDisplay();
    void restoreDisplay();
    void onManualRefresh();
    void onProgress(qlonglong received, qlonglong total);
    void onSaveProgress(int done, int total);
    bool storedStatusFailed() const;
    // Why the last fetch failed: as this panel saw it fail, else as stored.
    QString failureReason() const;
    // When a stored refused guide is tried again (seconds since the epoch); 0
    // when the stored failure is tried again at the next periodic check.
    qint64 refusedGuideNextTry() const;
    // That time, formatted, while it is ahead; empty when the next periodic
    // check tries again. The status and "Next update" both show it.
    QString nextTryText() const;
    bool hasUsableSource() const;
    QString refreshButtonText() const;
    QDateTime now() const;
    // The guide's row counts walk the whole guide table; they are counted off the
    // GUI thread once per stored guide (its status, hash and update time) and kept.
    void countGuideRows(const QString &key, const QString &databasePath);

    QString m_publicId;
    QString m_statusNote;
    Section *m_updatesCard = nullptr;
    Section *m_guideCard = nullptr;
    Section *m_displayCard = nullptr;
    Text *m_lastUpdateLabel = nullptr;
    Text *m_nextUpdateLabel = nullptr;
    Text *m_cachedLabel = nullptr;
    RowTexts m_manualRefreshTexts;
    RowTexts m_enableTexts;
    RowTexts m_sourceTexts;
    RowTexts m_urlRowTexts;
    RowTexts m_refreshTexts;
    RowTexts m_shiftTexts;
    RowTexts m_showOnCardsTexts;
    RowTexts m_timeZoneTexts;
    ToggleSwitch *m_enableSwitch = nullptr;
    ToggleSwitch *m_showOnCardsSwitch = nullptr;
    SegmentedControl *m_sourceControl = nullptr;
    QWidget *m_sourceRow = nullptr;
    TextField *m_urlField = nullptr;
    QWidget *m_urlRow = nullptr;
    QString m_customUrl;
    GappedComboBox *m_refreshCombo = nullptr;
    GappedComboBox *m_timeZoneCombo = nullptr;
    Text *m_deviceClockLabel = nullptr;
    QTimer *m_clockTimer = nullptr;
    QWidget *m_shiftStepper = nullptr;
    QLabel *m_shiftValueLabel = nullptr;
    QPushButton *m_shiftMinus = nullptr;
    QPushButton *m_shiftPlus = nullptr;
    int m_shiftHours = 0;
    bool m_loading = false;
    bool m_apiSupport = true;
    account::CardSaveFooter m_epgFooter;
    account::CardSaveFooter m_displayFooter;
    settings::EpgSettings m_saved;
    QPointer<guide::EpgManager> m_epgManager;
    storage::PlaylistDb *m_playlistDb = nullptr;
    Text *m_lastUpdateValue = nullptr;
    Text *m_nextUpdateValue = nullptr;
    Text *m_cachedValue = nullptr;
    Button *m_refreshButton = nullptr;
    ProgressBar *m_progressBar = nullptr;
    bool m_fetching = false;
    int m_activity = Idle;
    int m_chipState = ChipNeutral;
    QLabel *m_statusDot = nullptr;
    Text *m_statusText = nullptr;
    // Why the last fetch failed, under the status sentence while it tells of
    // the failure: "Last update" keeps saying when the stored guide was made.
    Text *m_statusDetail = nullptr;
    QString m_failureText; // the reason this panel saw the last fetch fail with
    QTimer *m_retryTimer = nullptr;
    int m_retrySeconds = 60;
    Clock m_clock;
    struct GuideCounts {
        QString key; // the stored guide they were counted for
        int programmes = 0;
        int channels = 0;
    };
    GuideCounts m_counts;
    QString m_countingKey; // a count on its way, for this guide
};

} // namespace xui
