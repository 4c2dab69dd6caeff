#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace xui {

class IconButton;

// The 64 px title bar of a dialog: a circular accent-tinted icon badge, the
// title and a close button, over a 1 px line. The dialog decides what closing
// means; the header only emits closeRequested().
class DialogHeader : public QWidget {
    Q_OBJECT

public:
    explicit DialogHeader(QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QString iconPath() const { return m_iconPath; }
    // An SVG resource is tinted in the accent; any other image is shown as it
    // is, sharp at the screen's pixel ratio. An empty path hides the badge.
    void setIcon(const QString &path);
    void setCloseVisible(bool visible);

    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    IconButton *closeButton() const { return m_closeButton; }

    void refreshIcon();

signals:
    void closeRequested();

private:
    void retranslate();

    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    IconButton *m_closeButton = nullptr;
    QString m_iconPath;
};

} // namespace xui
