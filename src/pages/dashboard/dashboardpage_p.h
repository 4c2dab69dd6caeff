#pragma once

#include <QString>

// What the three parts of DashboardPage share; private to the dashboard library.
namespace dashboardpage_p {

// A flag as its log lines write it.
inline QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace dashboardpage_p
