#pragma once

#include <stdexcept>

#include <QString>

namespace xtreamcodes {

// The one failure of a panel request: a missing identifier, an HTTP or network
// failure, or a strict parse that failed. what() is the message in UTF-8.
class RequestError : public std::runtime_error {
public:
    explicit RequestError(const QString &text);
    RequestError(const RequestError &) = default;
    RequestError &operator=(const RequestError &) = default;
    ~RequestError() override;

    QString message;
};

} // namespace xtreamcodes
