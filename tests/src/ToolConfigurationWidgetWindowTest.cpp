/*
 * Checks that messages raised in the configuration frame, or in a field inside it, come out of the
 * main window's own signals. The fixture builds the window before the frame, so the frame finds it
 * through the application, and spies on the window count what arrives.
 */
#include "ToolConfigurationWidget.h"

#include "../widgets/TempAppFolder.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "OvikUndoStack.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "SharedAppState.h"
#include "myLineEdit.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// A frame built while the application knows its main window.
class ToolConfigurationWidgetWindowTest : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        SharedAppState::reset();
        Settings::Instance();
        SettingsCustom::createInstance();
        window = std::make_unique<MainWindow>(nullptr);
        // Building the window is enough to register it with the application. If this fails, the
        // frame is not built and the test body is skipped.
        ASSERT_EQ(OVikConfigApp::instance()->getMainWindow(), window.get());
        frame = std::make_unique<ToolConfigurationWidget>();
    }
    void TearDown() override
    {
        frame.reset();
        window.reset();
        // The application outlives the window and must not keep its address.
        OVikConfigApp::instance()->setMainWindow(nullptr);
        SharedAppState::reset();
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
        TempAppFolder::TearDown();
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ToolConfigurationWidget> frame;
};
} // namespace

TEST_F(ToolConfigurationWidgetWindowTest, FrameMessagesReachTheMainWindow)
{
    QSignalSpy error(window.get(), SIGNAL(sg_DisplayInfoError(QString, int)));
    QSignalSpy info(window.get(), SIGNAL(sg_displayInfo(QString, int)));
    QSignalSpy hide(window.get(), SIGNAL(sg_hideInfo()));

    emit frame->sg_DisplayInfoError("DCT_MOT_ERROR", 3);
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(1).toInt(), 3);

    auto* pComment = frame->findChild<myLineEdit*>("mylEdtToolComment");
    emit pComment->sg_DisplayInfo("comment", 0);
    emit pComment->sg_HideInfo();
    // One message from the nested field arrives exactly once, so it is not passed on twice.
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(0).toString(), "comment");
    EXPECT_EQ(hide.count(), 1);
}
