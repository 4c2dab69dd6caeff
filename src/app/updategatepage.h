#pragma once

#include <QWidget>

class QLabel;

namespace xui {
class Text;
}

// The page that takes the whole window's place when the account service
// declares an update mandatory. It offers nothing to click: it only says why
// nothing else is reachable, behind the update dialog that runs over it.
class UpdateGatePage : public QWidget {
    Q_OBJECT

public:
    explicit UpdateGatePage(QWidget *parent = nullptr);

    xui::Text *title() const { return m_title; }

private:
    void retranslate();
    void updateBadgeIcon();

    QLabel *m_badge = nullptr;
    xui::Text *m_title = nullptr;
    xui::Text *m_body = nullptr;
};
