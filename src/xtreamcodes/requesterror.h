#pragma once

#include <stdexcept>

#include <QString>

namespace xtreamcodes {

// The one failure of a panel request: a missing identifier, an HTTP or network
// failure, or a strict parse that failed. what() is the message in UTF-8.
class RequestError : public std::runtime_error {
public:
    // Failures that callers word for people rather than as a server error.
    enum class Cause {
        Failed, // the server answered with an error, the answer could not be read, or the request failed
        Silent, // nothing arrived for the request's idle time-out (silentMs)
        Limit,  // a download limit ended it: size cap, deadline or rate floor (reason)
    };

    explicit RequestError(const QString &text);
    RequestError(const RequestError &) = default;
    RequestError &operator=(const RequestError &) = default;
    ~RequestError() override;

    QString message;
    Cause cause = Cause::Failed;
    QString reason;   // with Limit: the limit in words, translated
    int silentMs = 0; // with Silent: how long nothing arrived
};

} // namespace xtreamcodes
