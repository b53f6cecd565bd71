#include "BTFrameBatteryInfoV49.h"
#include "BTFrameGetGyroCalibStatusV57.h"
#include "BTFrameRemoteControlModeSelectFixtureV50.h"
#include "BTFrameRemoteControlStartFixtureV50.h"
#include "BTFrameSAPProtocolV57.h"
#include "BTFrameToolOutputsV50.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

#include <functional>

using namespace frametest;

TEST(StatusFrames, CommandBlocks)
{
    BTFrameRemoteControlModeSelectFixtureV50 mode;
    BTFrameRemoteControlStartFixtureV50 start;
    BTFrameToolOutputsV50 outputs;
    BTFrameSAPProtocolV57 sap;
    struct Case
    {
        const char* name;
        std::function<bool(RhpBinary&)> build;
        Bytes expected;
    } cases[] = {
        {"mode 3", [&](RhpBinary& b) { return mode.build(b, 3); }, {0x06, 0x00, 0x00, 0x03, 0x00, 0x00}},
        {"mode 0x12345 keeps 16 bits",
         [&](RhpBinary& b) { return mode.build(b, 0x12345); },
         {0x06, 0x00, 0x23, 0x45, 0x00, 0x00}},
        {"trigger pressed",
         [&](RhpBinary& b) { return start.build(b, false); },
         {0x06, 0x10, 0x00, 0x01, 0x00, 0x00}},
        {"trigger released",
         [&](RhpBinary& b) { return start.build(b, true); },
         {0x06, 0x10, 0x00, 0x00, 0x00, 0x00}},
        {"outputs 0x1234", [&](RhpBinary& b) { return outputs.build(b, 0x1234); }, {0x00, 0x01, 0x12, 0x34}},
        {"outputs 65535", [&](RhpBinary& b) { return outputs.build(b, 65535); }, {0x00, 0x01, 0xFF, 0xFF}},
        {"serial number request",
         [&](RhpBinary& b) { return sap.build(b); },
         {0x01, 0x0B, 0x0F, 0xFE, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x01}},
    };
    for (const Case& c : cases)
    {
        RhpBinary out;
        out.append("\xAA", 1); // appended after what the buffer holds
        ASSERT_TRUE(c.build(out)) << c.name;
        Bytes expected = {0xAA};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(bytesOf(out), expected) << c.name;
    }
    RhpBinary out;
    EXPECT_FALSE(outputs.build(out, 65536));
    EXPECT_EQ(out.getSize(), 0u);
}

TEST(StatusFrames, BatteryInformation)
{
    BTFrameBatteryInfoV49 frame;
    int type = -1, version = -1, info3 = -1, info4 = -1;
    ASSERT_EQ(frame.extract(binaryOf({0x03, 0x02, 0x07, 0x09, 0x00, 0x00}), type, version, info3, info4), 0);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(version, 2);
    EXPECT_EQ(info3, 7);
    EXPECT_EQ(info4, 9);
    ASSERT_EQ(frame.extract(binaryOf({0xFF, 0x80, 0xFE, 0x81, 0x00, 0x00}), type, version, info3, info4), 0);
    EXPECT_EQ(type, 255);
    EXPECT_EQ(version, 128);
    for (unsigned int size : {0u, 5u, 7u})
    {
        type = version = info3 = info4 = 5;
        LogCapture log;
        EXPECT_EQ(frame.extract(binaryOf(Bytes(size, 1)), type, version, info3, info4), 8);
        EXPECT_EQ(type, 0);
        EXPECT_EQ(version, 0);
        EXPECT_EQ(info3, 5);
        EXPECT_EQ(info4, 5);
        EXPECT_TRUE(log.has("ERROR", "BTFrameBatteryInfoV49", "extract",
                            "Data size (" + std::to_string(size) + ") is not the expected one (6)"))
            << log.text();
    }
}

TEST(StatusFrames, GyroscopeCalibrationStatus)
{
    BTFrameGetGyroCalibStatusV57 frame;
    int status = -1, progression = -1;
    ASSERT_EQ(frame.extract(status, progression, binaryOf({0xAA, 0xBB, 0x02, 0x64})), 0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(progression, 100);
    for (unsigned int size : {0u, 3u, 5u})
    {
        LogCapture log;
        EXPECT_EQ(frame.extract(status, progression, binaryOf(Bytes(size, 9))), 8);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(progression, 100);
        EXPECT_TRUE(log.has("ERROR", "BTFrameGetGyroCalibStatusV57", "extract",
                            "Incorrect data size, aBuffer.getSize()=" + std::to_string(size)));
    }
}

TEST(StatusFrames, BatterySerialNumberReply)
{
    auto reply = [](std::uint8_t kind, std::uint8_t length, const std::string& text)
    {
        Bytes b(24, 0);
        b[0] = kind;
        std::copy(text.begin(), text.end(), b.begin() + 6);
        b[22] = length;
        return b;
    };
    BTFrameSAPProtocolV57 frame;
    struct Case
    {
        const char* name;
        Bytes bytes;
        int code;
        std::string text;
    } cases[] = {
        {"eight characters", reply(3, 8, "SN123456"), 0, "SN123456"},
        {"stops at a zero", reply(3, 10, "SN123456"), 0, "SN123456"},
        {"length counts", reply(3, 4, "SN123456"), 0, "SN12"},
        {"empty", reply(3, 0, "SN123456"), 0, ""},
        {"sixteen", reply(3, 16, "ABCDEFGHIJKLMNOP"), 0, "ABCDEFGHIJKLMNOP"},
        // A length past the 16 bytes of the field is held to the field.
        {"length 17", reply(3, 17, "ABCDEFGHIJKLMNOP"), 0, "ABCDEFGHIJKLMNOP"},
        {"length 255", reply(3, 255, "ABCDEFGHIJKLMNOP"), 0, "ABCDEFGHIJKLMNOP"},
        {"other kind", reply(2, 8, "SN123456"), 1, "untouched"},
    };
    for (const Case& c : cases)
    {
        std::string text = "untouched";
        LogCapture log;
        EXPECT_EQ(frame.extract(binaryOf(c.bytes), text), c.code) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
    Bytes b = reply(3, 200, "ABCDEFGHIJKLMNOP");
    b[23] = 'Z'; // the byte after the length is never text
    std::string text;
    {
        LogCapture log;
        frame.extract(binaryOf(b), text);
        EXPECT_TRUE(log.has("WARNING", "BTFrameSAPProtocolV57", "extract", "Text length > 16, length=200"));
    }
    EXPECT_EQ(text, "ABCDEFGHIJKLMNOP");
    for (unsigned int size : {0u, 23u, 25u})
    {
        text = "untouched";
        LogCapture log;
        EXPECT_EQ(frame.extract(binaryOf(Bytes(size, 3)), text), 8);
        EXPECT_EQ(text, "untouched");
        EXPECT_TRUE(log.has("ERROR", "BTFrameSAPProtocolV57", "extract",
                            "Incorrect data size ! BufferSize=" + std::to_string(size)));
    }
}
