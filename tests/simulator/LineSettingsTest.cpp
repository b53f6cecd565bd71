// The simulator answers only on a line set as the dock speaks it.

#include "RawDockLine.h"
#include "SimHarness.h"

#include <gtest/gtest.h>

#include <termios.h>

using TestWire::startUp;

// A pseudo-terminal carries 8 data bits without parity whatever it is asked: those two
// cannot be set otherwise here.
TEST(LineSettings, AFrameOnALineSetOtherwiseIsNotAnsweredAndTheLogSaysHow)
{
    struct Row
    {
        const char* logged;
        void (*change)(termios&);
    } rows[] = {
        {"38400 baud", [](termios& t) { cfsetspeed(&t, B38400); }},
        {"9600 baud, 2 stop bits", [](termios& t) { cfsetspeed(&t, B9600), t.c_cflag |= CSTOPB; }},
        {"2 stop bits", [](termios& t) { t.c_cflag |= CSTOPB; }},
        {"RTS/CTS flow control", [](termios& t) { t.c_cflag |= CRTSCTS; }},
        {"XON/XOFF flow control", [](termios& t) { t.c_iflag |= IXOFF; }},
    };
    SimHarness sim;
    ASSERT_TRUE(sim.start({}));
    for (const Row& row : rows)
    {
        termios mode{};
        ASSERT_EQ(tcgetattr(sim.line(), &mode), 0);
        row.change(mode);
        ASSERT_EQ(tcsetattr(sim.line(), TCSANOW, &mode), 0) << row.logged;
        sim.sendPacket(startUp);
        ASSERT_TRUE(sim.waitForLog(std::string("frame not answered: the line is set to ") + row.logged + ", the dock"))
            << row.logged << "\n"
            << sim.logText();
        EXPECT_TRUE(sim.readBytes(1, std::chrono::milliseconds(0)).empty()) << row.logged;
        // Set back as the dock speaks, the same frame is answered.
        ASSERT_TRUE(setRawDockLine(sim.line()));
        EXPECT_EQ(startUp, sim.exchange(startUp)) << row.logged;
    }
}
