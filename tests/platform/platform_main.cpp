// Test program for the platform layer: a QApplication for the controls, with
// errors recorded instead of shown.
#include "platform/application.h"
#include "platform/sysutils.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationInitialize();
    SetDecimalSeparator('.'); // tests that need ',' set it themselves
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
