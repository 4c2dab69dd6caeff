#pragma once

#include <QString>

// Settings keys of the account-service client.
namespace accountkeys {

inline const QString kDeviceUuid = QStringLiteral("device/uuid");
inline const QString kDeviceName = QStringLiteral("device/name");
inline const QString kAccessToken = QStringLiteral("auth/access_token");

// The last user signed in or fetched.
inline const QString kUserGroup = QStringLiteral("auth/user");
inline const QString kUserId = QStringLiteral("auth/user/id");
inline const QString kUserFirstname = QStringLiteral("auth/user/firstname");
inline const QString kUserLastname = QStringLiteral("auth/user/lastname");
inline const QString kUserEmail = QStringLiteral("auth/user/email");
inline const QString kUserAvatarUrl = QStringLiteral("auth/user/avatar_url");

} // namespace accountkeys
