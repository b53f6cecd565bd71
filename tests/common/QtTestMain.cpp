#include "ModalBoxGuard.h"
#include "TestRuntimeFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need a QApplication. They run on the offscreen platform, also when the
// build lists the tests without the environment that scripts/test sets.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const TestRuntimeFolder runtimeFolder;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // A message box that no case answers fails the case it came in, and is closed.
    const ModalBoxGuard boxGuard;
    return RUN_ALL_TESTS();
}
