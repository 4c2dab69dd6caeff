#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QVBoxLayout;

namespace xui {

class Text;

// A titled group: an optional header row (a small icon and the title in upper
// case) above a card named "SectionCard". Add the section's rows to cardLayout().
class Section : public QWidget {
    Q_OBJECT

public:
    // Without a header; setTitle then only stores the title.
    explicit Section(QWidget *parent = nullptr);
    Section(const QString &title, const QString &iconPath, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QString iconPath() const { return m_iconPath; }
    QFrame *card() const { return m_card; }
    QVBoxLayout *cardLayout() const { return m_cardLayout; }
    // Null until the header is built.

    // Builds the header row once.
    void buildHeader();
    void setTitle(const QString &title);
    void setIcon(const QString &iconPath);
    // An empty path hides the header icon.
    void refreshIcon();

private:
    void applyTitleColour();

    QString m_title;
    QString m_iconPath;
    QVBoxLayout *m_outerLayout = nullptr;
    QWidget *m_header = nullptr;
    QFrame *m_card = nullptr;
    QVBoxLayout *m_cardLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    Text *m_titleLabel = nullptr;
};

} // namespace xui
