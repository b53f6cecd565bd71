#include "OVikConfigApp.h"

#include "ModalBoxGuard.h"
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
    // A message box that no case answers fails the case it came in, and is closed.
    const ModalBoxGuard boxGuard;
    return RUN_ALL_TESTS();
}
