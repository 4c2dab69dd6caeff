#pragma once

#include <QString>

// Settings keys of the account-service client.
namespace accountkeys {

inline const QString kDeviceUuid = QStringLiteral("device/uuid");
inline const QString kDeviceName = QStringLiteral("device/name");
inline const QString kAccessToken = QStringLiteral("auth/access_token");

} // namespace accountkeys
