#include "OVikConfigApp.h"

#include "TestRuntimeFolder.h"

#include <gtest/gtest.h>

// The shell's tests run under the program's own application object, offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const TestRuntimeFolder runtimeFolder;
    ::testing::InitGoogleTest(&argc, argv);
    OVikConfigApp app(argc, argv);
    return RUN_ALL_TESTS();
}
