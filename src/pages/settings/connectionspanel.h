#pragma once

#include <QString>
#include <QWidget>

#include "pages/settings/accountrows.h"
#include "settings/playlistsettings.h"
#include "xtreamcodes/mapping/generalinformation.h"

class QVBoxLayout;

namespace xui {

class GappedComboBox;
class IconButton;
class SegmentedControl;
class Section;
class StepperField;
class Text;
class TextField;

// The "Connections" tab: a playlist's stream host and live stream format (Xtream
// Codes playlists only), the user agents and the time-outs of its requests. Each
// card stores its own fields on its own Save; loading never writes, and shows what
// is stored even where it is beyond what the fields let a person type.
class ConnectionsPanel : public QWidget {
    Q_OBJECT

public:
    // The request kinds of the user-agent and time-out rows, in row order.
    enum KindRow {
        ApiRow = 0,
        EpgRow = 1,
        ImagesRow = 2,
        KindRowCount = 3
    };

    explicit ConnectionsPanel(QWidget *parent = nullptr);

    void buildLiveStreamingCard(QVBoxLayout *layout);
    void buildUserAgentsCard(QVBoxLayout *layout);
    void buildTimeoutsCard(QVBoxLayout *layout);
    void retranslateUi();
    void loadPlaylist(const QString &publicId, bool isXtreamKind, const QString &playlistUrl,
                      const xtreamcodes::GeneralInformation &info);

    // For tests and the settings view.
    TextField *userAgentField(int row) const { return m_userAgentFields[row]; }
    StepperField *timeoutStepper(int row) const { return m_timeoutSteppers[row]; }
    const account::CardSaveFooter &streamingFooter() const { return m_streamingFooter; }
    const account::CardSaveFooter &userAgentFooter() const { return m_userAgentFooter; }
    const account::CardSaveFooter &timeoutFooter() const { return m_timeoutFooter; }
    settings::ConnectionSettings saved() const { return m_saved; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct RowTexts {
        Text *title = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };

    void rebuildHostChoices();
    void updateStreamingSaveState();
    void updateUserAgentSaveState();
    void updateTimeoutSaveState();
    void saveStreaming();
    void saveUserAgents();
    void saveTimeouts();
    void restoreStreaming();
    void restoreUserAgents();
    void restoreTimeouts();
    // Writes the keys of one card (settings::ConnectionPart) over what is stored
    // now, so that edits made meanwhile elsewhere stay; a failed write is said in
    // a toast and the card stays pending.
    bool store(const settings::ConnectionSettings &connection, int part);
    QString inputHostValue() const;

    QString m_publicId;
    QString m_inputBase;
    QString m_inputScheme;
    QString m_serverHttpBase;
    QString m_serverHttpsBase;
    bool m_hostsKnown = false;

    Section *m_streamingSection = nullptr;
    Section *m_userAgentSection = nullptr;
    Section *m_timeoutSection = nullptr;
    RowTexts m_hostRow;
    RowTexts m_formatRow;
    RowTexts m_userAgentRows[KindRowCount];
    RowTexts m_timeoutRows[KindRowCount];
    SegmentedControl *m_formatControl = nullptr;
    GappedComboBox *m_hostCombo = nullptr;
    account::CardSaveFooter m_streamingFooter;
    TextField *m_userAgentFields[KindRowCount] = {};
    account::CardSaveFooter m_userAgentFooter;
    account::CardSaveFooter m_timeoutFooter;
    StepperField *m_timeoutSteppers[KindRowCount] = {};

    // The baseline. Its host source is the choice shown after loading (a legacy or
    // no longer offered value read as the choice it stands for); the value as
    // stored is kept apart and written back untouched by the other cards.
    settings::ConnectionSettings m_saved;
    QString m_storedHostSource = QString::fromLatin1(settings::keys::connection::kDefaultHostSource);
    bool m_loading = false;
};

} // namespace xui
