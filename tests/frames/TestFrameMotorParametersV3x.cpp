#include "BTFrameMotorParametersV32.h"
#include "BTFrameMotorParametersV40.h"
#include "FrameTestTools.h"
#include "MotorParameters.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace motorparametersv3xtest
{
ToolParameters toolOfFamily(int family)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics()->setTToolFamily(family);
    return tool;
}

// Revision 3.2 with negative gains and pulse values, every field its own value.
MotorParameters signedRecord()
{
    MotorParameters p;
    p.setRevision(3);
    p.setRevisionMinor(2);
    p.setPosPGain(1.9);  // written as 1
    p.setPosIGain(-1.5); // written as -1
    p.setSpeedPGain(-70000);
    p.setIQSetLimit(10); // amperes
    p.setTorqueControllerLimit(2147483647.0);
    p.setTuneCurrent(-2147483648.0);
    p.setFullSpeed(100); // 955 on the wire
    p.setPulseAngularShift(-5);
    p.setPulseFullSpeed(1500);
    p.setPulseFullSpeedLowVoltage(65535);
    p.setPulseBackwardPower(-32768);
    return p;
}

// signedRecord() as a block of size bytes, worked out by hand.
Bytes signedBlock(unsigned int size)
{
    Bytes b(size, 0);
    const Bytes head = {0x00, 0x03, 0x00, 0x02,  // revision 3.2
                        0x00, 0x00, 0x00, 0x01,  // posPGain 1.9
                        0xFF, 0xFF, 0xFF, 0xFF,  // posIGain -1.5
                        0x00, 0x00, 0x00, 0x00,  // posControllerLimit
                        0xFF, 0xFE, 0xEE, 0x90}; // speedPGain -70000
    std::copy(head.begin(), head.end(), b.begin());
    const Bytes current = {0x00, 0x00, 0x00, 0x6D}; // 10 A x 10.905 = 109
    std::copy(current.begin(), current.end(), b.begin() + 36);
    const Bytes tail = {0x7F, 0xFF, 0xFF, 0xFF,  // torqueControllerLimit
                        0x80, 0x00, 0x00, 0x00,  // tuneCurrent
                        0x00, 0x00, 0x03, 0xBB}; // fullSpeed 100 x 9.55
    std::copy(tail.begin(), tail.end(), b.begin() + 96);
    if (size == 116)
    {
        const Bytes pulse = {0xFF, 0xFB, 0x05, 0xDC, 0xFF, 0xFF, 0x80, 0x00};
        std::copy(pulse.begin(), pulse.end(), b.begin() + 108);
    }
    return b;
}

struct MotorVersion
{
    const char* name;
    BTFrameMotorParameters* frame;
    unsigned int size;
};
} // namespace motorparametersv3xtest

using namespace motorparametersv3xtest;

TEST(FramesOldMotorParameters, SignedFieldsBuildAsWorkedOut)
{
    BTFrameMotorParametersV32 v32;
    BTFrameMotorParametersV40 v40;
    const ToolParameters battery = toolOfFamily(5);
    for (const MotorVersion& c : {MotorVersion{"V32", &v32, 120}, MotorVersion{"V40", &v40, 116}})
    {
        SCOPED_TRACE(c.name);
        RhpBinary out = binaryOf({0x01, 0x02});
        ASSERT_TRUE(c.frame->build(out, signedRecord(), battery));
        EXPECT_EQ(bytesOf(out), signedBlock(c.size)) << "the buffer's content replaced";
    }
    MotorParameters cabled;
    cabled.setRevision(3);
    cabled.setIQSetLimit(90);
    RhpBinary out;
    ASSERT_TRUE(v40.build(out, cabled, toolOfFamily(2)));
    EXPECT_EQ(Bytes(out.getData() + 36, out.getData() + 40), (Bytes{0x00, 0x00, 0x7F, 0xFF})) << "32767";
}

TEST(FramesOldMotorParameters, ExtractGivesTheSignedValuesAndTheFullSpeedBack)
{
    BTFrameMotorParametersV40 v40;
    const ToolParameters battery = toolOfFamily(4);
    MotorParameters p;
    ASSERT_EQ(v40.extract(binaryOf(signedBlock(116)), p, battery), 0);
    EXPECT_EQ(p.getPosPGain(), 1.0);
    EXPECT_EQ(p.getPosIGain(), -1.0);
    EXPECT_EQ(p.getSpeedPGain(), -70000.0);
    EXPECT_EQ(p.getIQSetLimit(), 10.0);
    EXPECT_EQ(p.getTorqueControllerLimit(), 2147483647.0);
    EXPECT_EQ(p.getTuneCurrent(), -2147483648.0);
    EXPECT_NEAR(p.getFullSpeed(), 955.0, 1e-9) << "the full speed itself is 100 again";
    EXPECT_EQ(p.getPulseAngularShift(), -5.0);
    EXPECT_EQ(p.getPulseFullSpeed(), 1500u);
    EXPECT_EQ(p.getPulseFullSpeedLowVoltage(), 65535u);
    EXPECT_EQ(p.getPulseBackwardPower(), -32768.0);

    // V32 leaves the pulse fields alone.
    BTFrameMotorParametersV32 v32;
    MotorParameters q;
    q.setPulseFullSpeed(7);
    q.setPulseAngularShift(8);
    ASSERT_EQ(v32.extract(binaryOf(signedBlock(120)), q, battery), 0);
    EXPECT_EQ(q.getPulseFullSpeed(), 7u);
    EXPECT_EQ(q.getPulseAngularShift(), 8.0);
    EXPECT_EQ(q.getPosIGain(), -1.0);
}

TEST(FramesOldMotorParameters, WriteReadCyclesKeepTheBlockAndTheRecord)
{
    BTFrameMotorParametersV32 v32;
    BTFrameMotorParametersV40 v40;
    const ToolParameters battery = toolOfFamily(6);
    for (const MotorVersion& c : {MotorVersion{"V32", &v32, 120}, MotorVersion{"V40", &v40, 116}})
    {
        SCOPED_TRACE(c.name);
        for (double fullSpeed : {100.0, 200.0, 100.5, 4321.0, -37.0, 0.0})
        {
            SCOPED_TRACE(fullSpeed);
            MotorParameters p = signedRecord();
            p.setFullSpeed(fullSpeed);
            RhpBinary first;
            ASSERT_TRUE(c.frame->build(first, p, battery));
            RhpBinary block = first;
            MotorParameters back;
            // Ten writes and reads: the full speed does not grow.
            for (int cycle = 0; cycle < 10; ++cycle)
            {
                ASSERT_EQ(c.frame->extract(block, back, battery), 0);
                ASSERT_TRUE(c.frame->build(block, back, battery));
            }
            EXPECT_EQ(bytesOf(block), bytesOf(first));
            EXPECT_NEAR(back.getFullSpeed(), p.getFullSpeed(), 1.0);
            EXPECT_EQ(back.getPosIGain(), -1.0);
            EXPECT_EQ(back.getSpeedPGain(), -70000.0);
            EXPECT_EQ(back.getIQSetLimit(), 10.0);
        }
    }
}

TEST(FramesOldMotorParameters, WrongSizesClearTheRecord)
{
    BTFrameMotorParametersV32 v32;
    BTFrameMotorParametersV40 v40;
    const ToolParameters battery = toolOfFamily(4);
    struct MotorSizeCase
    {
        const char* source;
        BTFrameMotorParameters* frame;
        unsigned int size;
    } cases[] = {{"BTFrameMotorParametersV32", &v32, 0},   {"BTFrameMotorParametersV32", &v32, 119},
                 {"BTFrameMotorParametersV32", &v32, 121}, {"BTFrameMotorParametersV32", &v32, 116},
                 {"BTFrameMotorParametersV40", &v40, 0},   {"BTFrameMotorParametersV40", &v40, 115},
                 {"BTFrameMotorParametersV40", &v40, 117}, {"BTFrameMotorParametersV40", &v40, 120}};
    for (const MotorSizeCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.size));
        MotorParameters p = signedRecord();
        LogCapture log;
        EXPECT_EQ(c.frame->extract(binaryOf(Bytes(c.size, 0x7F)), p, battery), 8);
        EXPECT_TRUE(p == MotorParameters());
        EXPECT_TRUE(
            log.has("ERROR", c.source, "extract",
                    "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(c.size)));
    }
}
