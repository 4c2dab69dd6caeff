#pragma once

#include <functional>

#include <QDateTime>
#include <QString>
#include <QWidget>

#include "xtreamcodes/mapping/generalinformation.h"

class QLabel;
class QTimer;

namespace xui {

class Divider;
class IconButton;
class Section;
class Text;

// The "General info" tab: what the provider's player API reported about the
// account and its server when the playlist was opened, read-only, with the
// password concealed until asked for and a running server clock while shown.
// An M3U playlist shows only that it is one.
class GeneralInfoPanel : public QWidget {
    Q_OBJECT

public:
    // The rows, top to bottom: the account card, then the server card.
    enum Row {
        StatusRow,
        UsernameRow,
        PasswordRow,
        ExpiresRow,
        CreatedRow,
        TrialRow,
        MaxConnectionsRow,
        FormatsRow,
        HostRow,
        HttpPortRow,
        HttpsPortRow,
        TimezoneRow,
        ServerTimeRow,
        RowCount
    };

    static constexpr char kClockTimerName[] = "serverClockTimer";

    // Local milliseconds since the epoch; tests put their own clock in.
    using Clock = std::function<qint64()>;

    explicit GeneralInfoPanel(QWidget *parent = nullptr);

    void loadPlaylist(bool apiSupport, const xtreamcodes::GeneralInformation &info);
    void populate();
    void retranslateUi();
    void updatePasswordReveal();
    void setClock(Clock clock);

    // For tests and the settings view.
    Text *label(Row row) const { return m_labels[row]; }
    Text *value(Row row) const { return m_values[row]; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void tickServerClock();

private:
    void buildMessageBox(QWidget *card);
    void showServerTime(const QDateTime &time);

    bool m_apiSupport = true;
    xtreamcodes::GeneralInformation m_info;
    Section *m_accountSection = nullptr;
    Section *m_serverSection = nullptr;
    Text *m_labels[RowCount] = {};
    IconButton *m_revealButton = nullptr;
    Text *m_values[RowCount] = {};
    QWidget *m_messageBox = nullptr;
    Divider *m_messageDivider = nullptr;
    QLabel *m_messageIcon = nullptr;
    Text *m_messageTitle = nullptr;
    Text *m_messageBody = nullptr;
    QString m_password;
    QDateTime m_serverTimeBase;
    qint64 m_capturedAtMs = 0;
    QTimer *m_clockTimer = nullptr;
    Clock m_clock;
};

} // namespace xui
