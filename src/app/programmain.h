#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "account/apiclient.h"

namespace app {

// Where the program finds its account service. Called once the application object
// exists; no configuration (with the reason in *error) ends the program with 1.
using AccountConfigSource = std::function<std::optional<ApiClient::Config>(QString *error)>;

// The program's whole life: process set-up, single instance, theme and language,
// the main window on the given account service, the event loop and shutdown.
int runProgram(int argc, char *argv[], const AccountConfigSource &accountConfig);

} // namespace app
