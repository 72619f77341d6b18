// Test program for the formulas: no application object, no windows. Number
// texts use '.' unless a test sets another separator.
#include "platform/sysutils.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    SetDecimalSeparator('.');
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
