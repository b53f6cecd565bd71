// The display board at address 10: its own boot loader beside the main board's line.

#include "SimHarness.h"

#include <gtest/gtest.h>

TEST(DisplayBoard, SwitchesIntoItsBootLoaderAndBackWithoutTouchingTheMainBoard)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--display-boot-loader", "0.3.1", "--boot-loader-record", "--restart-ms", "50"}));
    // The application of the display board: its short boot-loader version (record 15).
    EXPECT_EQ((Bytes{0x2D, 0x0A, 0x01, 0xCF, 0x00, 0x00, 0x03, 0x01, 0x05, 0xCC}),
              sim.exchange(Bytes{0x2D, 0x0A, 0x01, 0xCF, 0x00, 0x00, 0x00, 0x00}));
    // The raw start of its boot loader has no answer and no banner.
    sim.sendPacket(Bytes{0x33, 0x0A, 0x03, 0x11, 0x00, 0x04, 0x08, 0x00, 0x02, 0x00});
    ASSERT_TRUE(sim.waitForLog("display board: boot loader started"));
    // Its boot loader answers the communication information with its own record.
    EXPECT_EQ((Bytes{0x2D, 0x0A, 0x02, 0xC0, 0x00, 0xE1, 0x00, 0x00, 0xCC, 0x00}),
              sim.exchange(Bytes{0x2D, 0x0A, 0x02, 0xC0}));
    // The main board still runs its application.
    EXPECT_EQ((Bytes{0x2D, 0x02, 0x03, 0xC0, 0x08, 0x00, 0x80, 0x00, 0x02, 0x00}),
              sim.exchange(Bytes{0x2D, 0x02, 0x03, 0xC0}));
    // Checking and starting task 0 of the display board.
    EXPECT_EQ((Bytes{0x2D, 0x0A, 0x04, 0xFC}), sim.exchange(Bytes{0x2D, 0x0A, 0x04, 0xFC}));
    EXPECT_EQ((Bytes{0x2D, 0x0A, 0x05, 0xF0}), sim.exchange(Bytes{0x2D, 0x0A, 0x05, 0xF0}));
    ASSERT_TRUE(sim.waitForLog("display board: application started"));
    EXPECT_EQ(std::string::npos, sim.logText().find("Appli Start"));
}

TEST(DisplayBoard, ABootLoaderWithItsOwnRecordAnswersItAndAnAbsentDisplayBoardNothing)
{
    SimHarness sim;
    ASSERT_TRUE(sim.start({"--boot", "--boot-loader-record"}));
    EXPECT_EQ((Bytes{0x2D, 0x02, 0x01, 0xC0, 0x00, 0xE1, 0x00, 0x00, 0xCC, 0x00}),
              sim.exchange(Bytes{0x2D, 0x02, 0x01, 0xC0}));
    // Without a display board nobody answers address 10.
    sim.sendPacket(Bytes{0x2D, 0x0A, 0x02, 0xC0});
    EXPECT_TRUE(sim.waitForLog("boot request for address 10 ignored"));
}
