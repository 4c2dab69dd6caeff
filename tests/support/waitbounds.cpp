/*
 * Multiplies a two-minute bound by the scale: 2 gives 240000 ms.
 */
#include "support/waitbounds.h"

namespace testsupport {

int workWaitMs()
{
    return 120000 * OMBRIX_TEST_TIMEOUT_SCALE;
}

} // namespace testsupport
