#pragma once

#include <QString>
#include <QStringList>

#include "player/ui/cards/overlaycard.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace xui {
class IconButton;
class Spinner;
} // namespace xui

namespace player {

// The card "Cast to TV": the casting devices the engine has discovered, the one
// the player casts to marked "Connected". A click on another device asks to cast
// there, a click on the connected one asks to stop. While no device is known it
// shows a spinner and a searching text, and after 6 s shown (the timer
// "hintTimer") a longer hint about the network. It has no inactivity timer.
class CastOverlay : public OverlayCard {
    Q_OBJECT

public:
    explicit CastOverlay(QWidget *parent = nullptr);

    // The discovered renderers, in the engine's order.
    void setDevices(const QStringList &names);
    // The device being cast to; empty for none.
    void setActiveDevice(const QString &name);
    void open();

    // 300 to 400 wide and 260 to 320 high (times the scale), never larger than the area.
    void fitToSize(const QSize &available) override;

    QStringList devices() const { return m_deviceNames; }
    QString activeDevice() const { return m_activeDevice; }
    bool hintShown() const { return m_hintShown; }
    // The device rows in list order.
    QList<QPushButton *> deviceRows() const;

signals:
    void deviceSelected(const QString &name);
    void disconnectRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;

private:
    void rebuildList();
    QPushButton *makeDeviceRow(const QString &name, bool active);
    void retranslateUi();

    QStringList m_deviceNames;
    QString m_activeDevice;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_listContainer = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QLabel *m_searchingLabel = nullptr;
    xui::Spinner *m_spinner = nullptr;
    QTimer *m_hintTimer = nullptr;
    bool m_hintShown = false;
};

} // namespace player
