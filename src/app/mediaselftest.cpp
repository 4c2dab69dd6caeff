#include "app/mediaselftest.h"

namespace app {

int runMediaSelfTest()
{
    return 0;
}

} // namespace app
