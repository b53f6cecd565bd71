#include "BTFrameMotorParametersV32.h"
#include "BTFrameMotorParametersV40.h"
#include "BTFrameMotorParametersV57.h"
#include "FrameTestTools.h"
#include "MotorParameters.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace frametest;

namespace motorframetest
{
ToolParameters batteryTool()
{
    ToolParameters tool;
    tool.getItsToolCharacteristics()->setTToolFamily(4);
    return tool;
}

ToolParameters cabledTool()
{
    ToolParameters tool;
    tool.getItsToolCharacteristics()->setTToolFamily(2);
    return tool;
}

// Every field its own value, so that a field at a wrong offset shows.
MotorParameters sampleRecord()
{
    MotorParameters p;
    p.setRevision(3);
    p.setRevisionMinor(2);
    p.setPosPGain(1);
    p.setPosIGain(2);
    p.setPosControllerLimit(3);
    p.setSpeedPGain(4);
    p.setSpeedIGain(5);
    p.setSpeedDGain(6);
    p.setRotorInertia(7);
    p.setSpeedControllerLimit(8);
    p.setIQSetLimit(10.0); // amperes
    p.setIQPGain(-1.7);
    p.setIQIGain(12.9);
    p.setPsiM(70000);
    p.setRConst(13);
    p.setFRConst(14);
    p.setUQOutputLimit(15);
    p.setIDPGain(16);
    p.setIDIGain(17);
    p.setUDDecoup(18);
    p.setUDOutputLimit(19);
    p.setAngleSensorDelay(20);
    p.setTorquePGain(21);
    p.setTorqueIGain(22);
    p.setTorqueDGain(23);
    p.setTorqueControllerLimit(24);
    p.setTuneCurrent(25);
    p.setFullSpeed(200); // sent as 200 x 9.55 at revision 3.2
    p.setPulseAngularShift(-3.5);
    p.setPulseFullSpeed(70000);
    p.setPulseFullSpeedLowVoltage(300);
    p.setPulseBackwardPower(26);
    p.setPulsePrevailingBackwardPower(27);
    p.setPulsePrevailingAngularShift(28);
    p.setPulsePeriod(99);
    return p;
}

// The sample record's block, worked out by hand from the layout.
Bytes sampleBlock(unsigned int size, unsigned int fieldsEnd)
{
    Bytes b(size, 0);
    auto put = [&](unsigned int at, Bytes v)
    {
        if (at + v.size() <= fieldsEnd)
            std::copy(v.begin(), v.end(), b.begin() + at);
    };
    put(0, {0x00, 0x03});
    put(2, {0x00, 0x02});
    for (unsigned int i = 0; i < 8; ++i)
        put(4 + 4 * i, {0, 0, 0, uint8_t(i + 1)});
    put(36, {0x00, 0x00, 0x00, 0x6D});    // 10 A x 10.905 = 109
    put(40, {0xFF, 0xFF, 0xFF, 0xFF});    // -1.7 truncated to -1
    put(44, {0x00, 0x00, 0x00, 0x0C});    // 12.9 truncated to 12
    put(48, {0x00, 0x01, 0x11, 0x70});    // 70000
    for (unsigned int i = 0; i < 13; ++i) // rConst 13 .. tuneCurrent 25
        put(52 + 4 * i, {0, 0, 0, uint8_t(13 + i)});
    put(104, {0x00, 0x00, 0x07, 0x76}); // 200 x 9.55 = 1910
    put(108, {0xFF, 0xFD});             // -3.5 truncated to -3
    put(110, {0x11, 0x70});             // low 16 bits of 70000
    put(112, {0x01, 0x2C});             // 300
    put(114, {0x00, 26});
    put(116, {0x00, 27});
    put(118, {0x00, 28});
    return b;
}
} // namespace motorframetest

using namespace motorframetest;

TEST(MotorParametersFrame, BuildsEachVersionsBlockAtItsOffsets)
{
    const ToolParameters tool = batteryTool();
    const MotorParameters p = sampleRecord();
    BTFrameMotorParametersV32 v32;
    BTFrameMotorParametersV40 v40;
    BTFrameMotorParametersV57 v57;
    struct Case
    {
        const char* name;
        BTFrameMotorParameters* frame;
        Bytes expected;
    } cases[] = {
        {"V32", &v32, sampleBlock(120, 108)},
        {"V40", &v40, sampleBlock(116, 116)},
        {"V57", &v57, sampleBlock(120, 120)},
    };
    for (const Case& c : cases)
    {
        RhpBinary out("earlier content");
        ASSERT_TRUE(c.frame->build(out, p, tool)) << c.name;
        EXPECT_EQ(bytesOf(out), c.expected) << c.name;
    }
}

TEST(MotorParametersFrame, ExtractReadsSignedAndTheCurrentBack)
{
    const ToolParameters tool = batteryTool();
    BTFrameMotorParametersV57 frame;
    MotorParameters p;
    p.setPulsePeriod(99);
    ASSERT_EQ(frame.extract(binaryOf(sampleBlock(120, 120)), p, tool), 0);
    EXPECT_EQ(p.getRevision(), 3);
    EXPECT_EQ(p.getRevisionMinor(), 2);
    EXPECT_EQ(p.getPosPGain(), 1.0);
    EXPECT_EQ(p.getSpeedControllerLimit(), 8.0);
    EXPECT_EQ(p.getIQSetLimit(), 10.0);
    EXPECT_EQ(p.getIQPGain(), -1.0); // FF FF FF FF read signed, as it was written
    EXPECT_EQ(p.getIQIGain(), 12.0);
    EXPECT_EQ(p.getPsiM(), 70000.0);
    EXPECT_EQ(p.getTuneCurrent(), 25.0);
    // Divided back by the revision's scale: built again it goes out as 1910.
    EXPECT_NEAR(p.getFullSpeed(), 1910.0, 1e-9);
    EXPECT_GE(p.getFullSpeed(), 1910.0);
    EXPECT_EQ(p.getPulseAngularShift(), -3.0);
    EXPECT_EQ(p.getPulseFullSpeed(), 4464u);
    EXPECT_EQ(p.getPulseFullSpeedLowVoltage(), 300u);
    EXPECT_EQ(p.getPulseBackwardPower(), 26.0);
    EXPECT_EQ(p.getPulsePrevailingBackwardPower(), 27.0);
    EXPECT_EQ(p.getPulsePrevailingAngularShift(), 28.0);
    EXPECT_EQ(p.getPulsePeriod(), 99u); // not carried, left alone
}

TEST(MotorParametersFrame, BuildThenExtractGivesTheRecordBackWithinItsIntegers)
{
    const ToolParameters tool = batteryTool();
    MotorParameters p;
    p.setRevision(3);
    p.setRevisionMinor(1);
    p.setPosPGain(1234567);
    p.setIQSetLimit(42);
    p.setFullSpeed(4000);
    p.setTorqueDGain(65535);
    p.setPulseFullSpeed(1500);
    p.setPulseBackwardPower(30000);
    p.setPulsePrevailingAngularShift(12);
    BTFrameMotorParametersV57 frame;
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, p, tool));
    MotorParameters back;
    ASSERT_EQ(frame.extract(out, back, tool), 0);
    EXPECT_TRUE(back == p);
}

TEST(MotorParametersFrame, FullSpeedByRevisionAndCurrentByFamily)
{
    BTFrameMotorParametersV57 frame;
    struct Case
    {
        const char* name;
        std::uint16_t revision, minor;
        bool battery;
        Bytes fullSpeed, current;
    } cases[] = {
        {"3.2 battery", 3, 2, true, {0x00, 0x00, 0x07, 0x76}, {0x00, 0x00, 0x00, 0x6D}},
        {"3.1 battery", 3, 1, true, {0x00, 0x00, 0x00, 0xC8}, {0x00, 0x00, 0x00, 0x6D}},
        {"1.4 cabled", 1, 4, false, {0x00, 0x00, 0x00, 0xC8}, {0x00, 0x00, 0x0E, 0x39}}, // 3641
        {"2.0 unknown", 2, 0, true, {0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x6D}},
    };
    for (const Case& c : cases)
    {
        const ToolParameters tool = c.battery ? batteryTool() : cabledTool();
        MotorParameters p;
        p.setRevision(c.revision);
        p.setRevisionMinor(c.minor);
        p.setFullSpeed(200);
        p.setIQSetLimit(10);
        RhpBinary out;
        LogCapture log;
        ASSERT_TRUE(frame.build(out, p, tool)) << c.name;
        const Bytes b = bytesOf(out);
        EXPECT_EQ(Bytes(b.begin() + 104, b.begin() + 108), c.fullSpeed) << c.name;
        EXPECT_EQ(Bytes(b.begin() + 36, b.begin() + 40), c.current) << c.name;
        MotorParameters back;
        ASSERT_EQ(frame.extract(out, back, tool), 0);
        EXPECT_EQ(back.getIQSetLimit(), 10.0) << c.name;
    }
}

TEST(MotorParametersFrame, ValuesNoFieldCanCarry)
{
    const ToolParameters tool = batteryTool();
    BTFrameMotorParametersV57 frame;
    // Beyond the signed range: the tools' 0x80000000 and 0x8000.
    MotorParameters big;
    big.setRevision(3);
    big.setPosPGain(1e12);
    big.setRotorInertia(-1e12);
    big.setPulseBackwardPower(40000);
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, big, tool));
    const Bytes b = bytesOf(out);
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 8), (Bytes{0x80, 0, 0, 0}));
    EXPECT_EQ(Bytes(b.begin() + 28, b.begin() + 32), (Bytes{0x80, 0, 0, 0}));
    EXPECT_EQ(Bytes(b.begin() + 114, b.begin() + 116), (Bytes{0x80, 0}));

    // Not a number, or infinite: no block at all.
    struct Case
    {
        const char* name;
        double value;
        void (MotorParameters::*set)(double);
    } cases[] = {
        {"SpeedPGain", std::nan(""), &MotorParameters::setSpeedPGain},
        {"IQSetLimit", std::numeric_limits<double>::infinity(), &MotorParameters::setIQSetLimit},
        {"PulseAngularShift", -std::numeric_limits<double>::infinity(),
         &MotorParameters::setPulseAngularShift},
    };
    for (const Case& c : cases)
    {
        MotorParameters p;
        p.setRevision(3);
        (p.*c.set)(c.value);
        RhpBinary kept("kept");
        LogCapture log;
        EXPECT_FALSE(frame.build(kept, p, tool)) << c.name;
        EXPECT_EQ(bytesOf(kept), (Bytes{'k', 'e', 'p', 't', 0})) << c.name;
        EXPECT_TRUE(log.has("ERROR", "BTFrameMotorParametersV57", "build",
                            std::string(c.name) + " is not a finite value"))
            << log.text();
    }
}

TEST(MotorParametersFrame, WrongSizeClearsTheRecord)
{
    const ToolParameters tool = batteryTool();
    BTFrameMotorParametersV32 v32;
    BTFrameMotorParametersV40 v40;
    BTFrameMotorParametersV57 v57;
    struct Case
    {
        BTFrameMotorParameters* frame;
        unsigned int size;
        const char* source;
        std::string message;
    } cases[] = {
        {&v57, 0, "BTFrameMotorParametersV57", "Data size is not the expected one: 0"},
        {&v57, 119, "BTFrameMotorParametersV57", "Data size is not the expected one: 119"},
        {&v57, 121, "BTFrameMotorParametersV57", "Data size is not the expected one: 121"},
        {&v57, 116, "BTFrameMotorParametersV57", "Data size is not the expected one: 116"},
        {&v40, 115, "BTFrameMotorParametersV40", "Data size is not the expected one, aBuffer.getSize()=115"},
        {&v40, 120, "BTFrameMotorParametersV40", "Data size is not the expected one, aBuffer.getSize()=120"},
        {&v32, 116, "BTFrameMotorParametersV32", "Data size is not the expected one, aBuffer.getSize()=116"},
    };
    for (const Case& c : cases)
    {
        MotorParameters p = sampleRecord();
        LogCapture log;
        EXPECT_EQ(c.frame->extract(binaryOf(Bytes(c.size, 0x11)), p, tool), 8) << c.message;
        EXPECT_TRUE(p == MotorParameters()) << c.message;
        EXPECT_TRUE(log.has("ERROR", c.source, "extract", c.message)) << log.text();
    }
    MotorParameters p;
    EXPECT_EQ(v40.extract(binaryOf(sampleBlock(116, 116)), p, tool), 0);
    EXPECT_EQ(p.getPulseBackwardPower(), 26.0);
    EXPECT_EQ(p.getPulsePrevailingBackwardPower(), 0.0);
}
