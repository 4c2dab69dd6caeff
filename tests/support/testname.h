#pragma once

#include <QString>

namespace testsupport {

// The running test's name, for the folders and files it leaves behind: the name its
// shared test program was asked to run (support/testprogram.h), otherwise its own
// program's name.
QString testName();

} // namespace testsupport
