#pragma once

#include <QObject>
#include <QWidget>

#include "account/apiclient.h"

// Stand-ins for the side dialogs and windows of the signed-in window until
// they are built: each shows nothing and returns at once. Each real dialog
// replaces its stand-in here.

namespace xui {

class SpeedTestDialog : public QObject {
public:
    explicit SpeedTestDialog(QWidget *parent)
        : QObject(parent)
    {
    }
    int exec() { return 0; }
};

class ReportIssueDialog : public QObject {
public:
    ReportIssueDialog(ApiClient *api, QWidget *parent)
        : QObject(parent)
    {
        Q_UNUSED(api);
    }
    int exec() { return 0; }
};

class ReviewDialog : public QObject {
public:
    ReviewDialog(ApiClient *api, QWidget *parent)
        : QObject(parent)
    {
        Q_UNUSED(api);
    }
    int exec() { return 0; }
};

} // namespace xui
