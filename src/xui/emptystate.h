#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace xui {

class Text;

// The block shown where a list or page has nothing to show: a large themed
// icon, a title and an optional subtitle, centred in a column. The column is
// as tall as its content; its user places it.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    // Any other value gives Medium.
    enum Size : int {
        Small = 0,
        Medium = 1,
        Large = 2,
    };

    // An empty subtitle builds no subtitle label.
    EmptyState(const QString &iconPath, const QString &title, const QString &subtitle = QString(), int size = Medium,
               QWidget *parent = nullptr);

    QString iconPath() const { return m_iconPath; }
    int stateSize() const { return m_size; }
    bool isGrey() const { return m_grey; }
    QLabel *iconLabel() const { return m_iconLabel; }
    Text *titleLabel() const { return m_titleLabel; }
    // Null when built without a subtitle.
    Text *subtitleLabel() const { return m_subtitleLabel; }

    void setTitle(const QString &title);
    // Ignored by a state built without a subtitle.
    void setSubtitle(const QString &subtitle);
    void setIcon(const QString &iconPath);
    // Texts and icon in the theme's grey, for good; later calls do nothing.
    void setGreyTone();
    void refreshIcon();

private:
    QString m_iconPath;
    int m_size = Medium;
    bool m_grey = false;
    QLabel *m_iconLabel = nullptr;
    Text *m_titleLabel = nullptr;
    Text *m_subtitleLabel = nullptr;
};

} // namespace xui
