#include "account/apiclient.h"
#include "app/programmain.h"

// The shipped program: the maker's account service with its production endpoints and key.
int main(int argc, char *argv[])
{
    return app::runProgram(argc, argv, [](QString *) { return std::optional<ApiClient::Config>(ApiClient::Config()); });
}
