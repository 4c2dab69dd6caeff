#pragma once

#include <QList>

#include "player/ui/cards/overlaycard.h"

class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QTimer;

namespace xui {
class IconButton;
class StepperField;
} // namespace xui

namespace player {

class ActionRow;

// The small card behind the control bar's settings button. Its main page
// offers "Stats", "Playback speed", "Track delay" and "Video settings"; the
// middle two slide in a sub-page (ten playback rates; the audio and subtitle
// delay steppers), the other two close the menu and ask the player for the
// statistics or the video settings card. It closes on Escape, its close
// button, a press outside it and after 10 s without activity.
class PlayerActionMenu : public OverlayCard {
    Q_OBJECT
    Q_PROPERTY(double slide READ slide WRITE setSlide)

public:
    static constexpr const char *kInactivityTimerName = "inactivityTimer";

    explicit PlayerActionMenu(QWidget *parent = nullptr);

    // Shows the main page at once, without sliding.
    void open();
    // Setters from the player; none of them emits.
    void setPlaybackRate(float rate);
    void setPlaybackSpeedEnabled(bool enabled);
    void setTrackDelayEnabled(bool enabled);
    void setTrackDelays(int audioMs, int subtitleMs);
    void fitToSize(const QSize &available) override;
    // 0 the main page, 1 playback speed, 2 track delay; a sub-page slides in
    // from the right, the main page slides back.
    void showPage(int page);

    // 0 shows the main page, 1 the sub-page.
    double slide() const { return m_slide; }
    void setSlide(double slide);

    // "Normal" for 1, else 0.5×, 2.0×, 1.25×.
    static QString formatRate(float rate);
    static QList<float> rates();

    QScrollArea *secondaryPage() const { return m_secondaryPage; }
    int currentPage() const { return m_currentPage; }
    float playbackRate() const { return m_currentRate; }
    QList<ActionRow *> speedRows() const { return m_speedRows; }

    // The steppers' texts: "0 ms", "+150 ms", "-50 ms"; "0 s", "+1.5 s", "-2 s".
    static QString audioDelayText(int ms);
    static QString subtitleDelayText(int ms);

signals:
    void statsRequested();
    void settingsRequested();
    void rateSelected(float rate);
    void audioDelayChanged(int ms);
    void subtitleDelayChanged(int ms);

protected:
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollArea *makePage();
    void buildMainPage();
    void buildSpeedPage();
    void buildTrackDelayPage();
    void retranslate();
    void refreshRateMarks();
    void updateHeader();
    void layoutPages();
    void restartInactivity();

    QWidget *m_headerRow = nullptr;
    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_backButton = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QWidget *m_pageContainer = nullptr;
    QScrollArea *m_mainPage = nullptr;
    QScrollArea *m_speedPage = nullptr;
    QScrollArea *m_delayPage = nullptr;
    QScrollArea *m_secondaryPage = nullptr;
    ActionRow *m_statsRow = nullptr;
    ActionRow *m_speedRow = nullptr;
    ActionRow *m_delayRow = nullptr;
    ActionRow *m_settingsRow = nullptr;
    QList<ActionRow *> m_speedRows;
    QList<float> m_rates;
    QLabel *m_audioLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    xui::StepperField *m_audioStepper = nullptr;
    xui::StepperField *m_subtitleStepper = nullptr;
    float m_currentRate = 1.0f;
    QPropertyAnimation *m_slideAnimation = nullptr;
    QTimer *m_inactivityTimer = nullptr;
    double m_slide = 0.0;
    int m_currentPage = 0;
};

} // namespace player
