/*
 * Hands the whole command line to the test registry and returns its exit code.
 */
#include "support/testprogram.h"

int main(int argc, char *argv[])
{
    return testsupport::runRegisteredTest(argc, argv);
}
