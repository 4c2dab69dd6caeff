/*
 * Filters the API client's broadcast answers down to one request number and hands the match to one
 * of two callbacks. Zero means nothing is awaited, and each new wait replaces the previous one.
 */
#include "pages/sidedialogs/awaitedanswer.h"

#include <utility>

#include <QObject>

namespace xui {

void AwaitedAnswer::await(ApiClient *api, QObject *context, quint64 request, Acknowledged acknowledged, Failed failed)
{
    giveUp();
    m_acknowledged = QObject::connect(api, &ApiClient::requestAcknowledged, context,
                                      [this, acknowledged = std::move(acknowledged)](quint64 answered) {
                                          if (answered == 0 || answered != m_request)
                                              return;
                                          // Ending the wait first lets the callback start a new
                                          // one without having it cleared afterwards.
                                          giveUp();
                                          acknowledged();
                                      });
    m_failed = QObject::connect(api, &ApiClient::requestFailed, context,
                                [this, failed = std::move(failed)](quint64 answered, const ApiClient::Error &error) {
                                    if (answered == 0 || answered != m_request)
                                        return;
                                    giveUp();
                                    failed(error);
                                });
    // Set last, because giveUp() above zeroes it; an answer emitted before this line goes
    // unmatched.
    m_request = request;
}

void AwaitedAnswer::giveUp()
{
    m_request = 0;
    QObject::disconnect(m_acknowledged);
    QObject::disconnect(m_failed);
}

} // namespace xui
