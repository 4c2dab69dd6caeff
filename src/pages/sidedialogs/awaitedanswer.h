#pragma once

#include <functional>

#include <QMetaObject>

#include "account/apiclient.h"

class QObject;

namespace xui {

// The service's answer to the one report or review a side dialog sent last. The
// account service answers each with its request number (requestAcknowledged,
// requestFailed); only the number awaited here counts, so another dialog's
// answer, or a late one to a request given up, changes nothing.
class AwaitedAnswer {
public:
    using Acknowledged = std::function<void()>;
    using Failed = std::function<void(const ApiClient::Error &)>;

    // Waits, for as long as context lives, for the answer to request (the number
    // ApiClient returned for it), giving up any request awaited before. The
    // answer first ends the wait, then calls acknowledged or failed.
    void await(ApiClient *api, QObject *context, quint64 request, Acknowledged acknowledged, Failed failed);
    // Ends the wait: a late answer changes nothing.
    void giveUp();

private:
    quint64 m_request = 0;
    QMetaObject::Connection m_acknowledged;
    QMetaObject::Connection m_failed;
};

} // namespace xui
