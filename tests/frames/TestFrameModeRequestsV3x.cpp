#include "BTFrameDisplayButtonsStatusV34.h"
#include "BTFrameRemoteControlModeSelectV33.h"
#include "BTFrameRemoteControlPsetLoadV33.h"
#include "BTFrameRemoteControlStartV33.h"
#include "BTFrameScreenTestSelectV34.h"
#include "BTFrameSetLegacyModeV42.h"
#include "BTFrameSetWirelessModeV44.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

#include <functional>

using namespace frametest;

namespace moderequestsv3xtest
{
struct RequestCase
{
    const char* name;
    std::function<bool(RhpBinary&)> build;
    Bytes expected;
};
} // namespace moderequestsv3xtest

using namespace moderequestsv3xtest;

TEST(FramesOldModeRequests, EveryRequestIsAppendedAsWorkedOut)
{
    BTFrameRemoteControlModeSelectV33 mode;
    BTFrameRemoteControlStartV33 start;
    BTFrameRemoteControlPsetLoadV33 pset;
    BTFrameDisplayButtonsStatusV34 buttons;
    BTFrameScreenTestSelectV34 screen;
    BTFrameSetLegacyModeV42 legacy;
    BTFrameSetWirelessModeV44 wireless;
    const int modeOne = 1;
    const RequestCase cases[] = {
        {"mode 1",
         [&](RhpBinary& b) { return mode.build(b, modeOne); },
         {0x02, 0x00, 0x00, 0x01, 0x00, 0x00}},
        {"press 950",
         [&](RhpBinary& b) { return start.build(b, false, 950); },
         {0x02, 0x10, 0x03, 0xB6, 0x00, 0x00}},
        {"release 950",
         [&](RhpBinary& b) { return start.build(b, true, 950); },
         {0x02, 0x10, 0x00, 0x00, 0x00, 0x00}},
        {"release 70000",
         [&](RhpBinary& b) { return start.build(b, true, 70000); },
         {0x02, 0x10, 0x00, 0x00, 0x00, 0x00}},
        {"pset 258", [&](RhpBinary& b) { return pset.build(b, 258); }, {0x03, 0x00, 0x01, 0x02, 0x00, 0x00}},
        {"pset 65535",
         [&](RhpBinary& b) { return pset.build(b, 65535); },
         {0x03, 0x00, 0xFF, 0xFF, 0x00, 0x00}},
        {"buttons", [&](RhpBinary& b) { return buttons.build(b); }, {0x04, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"image 7", [&](RhpBinary& b) { return screen.build(b, 7); }, {0x05, 0x00, 0x00, 0x07, 0x00, 0x00}},
        {"legacy on",
         [&](RhpBinary& b) { return legacy.build(b, true); },
         {0xFF, 0x00, 0x80, 0x00, 0x00, 0x00}},
        {"legacy off",
         [&](RhpBinary& b) { return legacy.build(b, false); },
         {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"standalone",
         [&](RhpBinary& b) { return wireless.build(b, true); },
         {0x00, 0x10, 0x00, 0x01, 0x00, 0x00}},
        {"default mode",
         [&](RhpBinary& b) { return wireless.build(b, false); },
         {0x00, 0x10, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const RequestCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        RhpBinary out = binaryOf({0x77});
        ASSERT_TRUE(c.build(out));
        Bytes expected = {0x77};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(bytesOf(out), expected);
    }
}

TEST(FramesOldModeRequests, WordsTheToolCannotHoldAreRefused)
{
    BTFrameRemoteControlModeSelectV33 mode;
    BTFrameRemoteControlStartV33 start;
    BTFrameRemoteControlPsetLoadV33 pset;
    BTFrameScreenTestSelectV34 screen;
    const int bigMode = 65536;
    const int negativeMode = -1;
    RhpBinary out = binaryOf({0x55});
    LogCapture log;
    EXPECT_FALSE(pset.build(out, 65536));
    EXPECT_FALSE(pset.build(out, -1));
    EXPECT_FALSE(mode.build(out, bigMode));
    EXPECT_FALSE(mode.build(out, negativeMode));
    EXPECT_FALSE(start.build(out, false, 65536));
    EXPECT_FALSE(start.build(out, false, -5));
    EXPECT_FALSE(screen.build(out, 70000));
    EXPECT_EQ(bytesOf(out), Bytes{0x55});
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameRemoteControlPsetLoadV33", "build", "Parameters values are not correct"));
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameRemoteControlModeSelectV33", "build", "Parameters values are not correct"));
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameRemoteControlStartV33", "build", "Parameters values are not correct"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameScreenTestSelectV34", "build", "Parameters values are not correct"));
}

TEST(FramesOldModeRequests, AnswersAreRead)
{
    BTFrameRemoteControlPsetLoadV33 pset;
    int number = -1;
    EXPECT_EQ(pset.extract(number, binaryOf({0x03, 0x00, 0x01, 0x02})), 0);
    EXPECT_EQ(number, 258);
    EXPECT_EQ(pset.extract(number, binaryOf({0x03, 0x00, 0xFF, 0xFF})), 0);
    EXPECT_EQ(number, 65535);

    BTFrameDisplayButtonsStatusV34 buttons;
    bool f[7] = {false, true, false, true, true, true, false};
    ASSERT_EQ(buttons.extract(binaryOf({0x04, 0x00, 0x00, 0x51}), f[0], f[1], f[2], f[3], f[4], f[5], f[6]),
              0);
    const bool expected[7] = {true, false, true, false, false, false, true};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f[i], expected[i]) << "output " << i;
    // Bits 4, 5, 6, 3, 2, 1, 0 each reach their own output.
    for (int bit = 0; bit < 7; ++bit)
    {
        const int position[7] = {6, 5, 4, 3, 0, 1, 2};
        bool o[7] = {};
        ASSERT_EQ(buttons.extract(binaryOf({0, 0, 0, static_cast<std::uint8_t>(1 << bit)}), o[0], o[1], o[2],
                                  o[3], o[4], o[5], o[6]),
                  0);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(o[i], i == position[bit]) << "bit " << bit << " output " << i;
    }

    BTFrameSetWirelessModeV44 wireless;
    bool standalone = false;
    EXPECT_EQ(wireless.extract(binaryOf({0x00, 0x10, 0x00, 0x01}), standalone), 0);
    EXPECT_TRUE(standalone);
    standalone = false;
    EXPECT_EQ(wireless.extract(binaryOf({0x00, 0x10, 0x01, 0x00}), standalone), 0);
    EXPECT_TRUE(standalone);
    EXPECT_EQ(wireless.extract(binaryOf({0x00, 0x10, 0x00, 0x00}), standalone), 0);
    EXPECT_FALSE(standalone);
}

TEST(FramesOldModeRequests, AnswersOfAnotherSizeChangeNothing)
{
    BTFrameRemoteControlPsetLoadV33 pset;
    BTFrameDisplayButtonsStatusV34 buttons;
    BTFrameSetWirelessModeV44 wireless;
    for (const Bytes& answer : {Bytes{}, Bytes{0x03, 0x00, 0x01}, Bytes{0x03, 0x00, 0x01, 0x02, 0x00},
                                Bytes{0x03, 0x00, 0x01, 0x02, 0x00, 0x00}})
    {
        SCOPED_TRACE(answer.size());
        const std::string size = std::to_string(answer.size());
        int number = 42;
        bool f[7] = {true, false, true, false, true, false, true};
        bool standalone = true;
        LogCapture log;
        EXPECT_EQ(pset.extract(number, binaryOf(answer)), 8);
        EXPECT_EQ(buttons.extract(binaryOf(answer), f[0], f[1], f[2], f[3], f[4], f[5], f[6]), 8);
        EXPECT_EQ(wireless.extract(binaryOf(answer), standalone), 8);
        EXPECT_EQ(number, 42);
        EXPECT_TRUE(f[0] && !f[1] && f[2] && !f[3] && f[4] && !f[5] && f[6]);
        EXPECT_TRUE(standalone);
        EXPECT_TRUE(log.has("ERROR", "BTFrameRemoteControlPsetLoadV33", "extract",
                            "Incorrect data size, aBuffer.getSize()=" + size));
        EXPECT_TRUE(log.has("ERROR", "BTFrameDisplayButtonsStatusV34", "extract",
                            "Incorrect data size, aBuffer.getSize()=" + size));
        EXPECT_EQ(log.text().find("Wireless"), std::string::npos);
    }
}
