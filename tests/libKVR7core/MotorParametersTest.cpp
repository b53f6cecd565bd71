#include "MotorParameters.h"
#include "MotorTuneParameters.h"
#include "ToolRecordTest.h"

TEST(MotorParameters, FullSpeedByRevision)
{
    struct Case
    {
        std::uint16_t revision, minor;
        double expected;
    };
    const Case cases[] = {{3, 0, 1000}, {3, 1, 1000}, {3, 2, 9550}, {1, 4, 1000}, {3, 3, 0}, {2, 0, 0}};
    for (const Case& c : cases)
    {
        MotorParameters m;
        m.setFullSpeed(1000);
        m.setRevision(c.revision);
        m.setRevisionMinor(c.minor);
        testing::internal::CaptureStdout();
        EXPECT_DOUBLE_EQ(m.getFullSpeed(), c.expected) << c.revision << "." << c.minor;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.find("Don't how to manage fullSpeed with rev=") != std::string::npos, c.expected == 0);
    }
}

TEST(MotorParameters, EqualityComparesTheReadFullSpeed)
{
    MotorParameters a, b;
    a.setRevision(2);
    b.setRevision(2);
    a.setFullSpeed(100);
    b.setFullSpeed(200);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(a == b);
    testing::internal::GetCapturedStdout();
    a.setRevision(3);
    a.setRevisionMinor(2);
    b = a;
    b.setFullSpeed(200);
    EXPECT_TRUE(a != b);
}

TEST(MotorParameters, BlockLayoutAndShortBlock)
{
    MotorParameters m;
    m.setRevision(3);
    m.setRevisionMinor(1);
    m.setPosPGain(1.5);
    m.setFullSpeed(2.0);
    m.setPulsePeriod(9);
    RhpBinary block;
    m.toBlock(block);
    ASSERT_EQ(block.getSize(), 108u);
    const unsigned char head[] = {0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0xC0, 0x3F}; // 1.5f = 3FC00000
    for (unsigned int i = 0; i < sizeof head; ++i)
        EXPECT_EQ(block.getData()[i], head[i]) << i;
    const unsigned char tail[] = {0x00, 0x00, 0x00, 0x40}; // 2.0f at offset 104
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(block.getData()[104 + i], tail[i]);
    MotorParameters back;
    back.setPulsePeriod(5);
    EXPECT_TRUE(back.setFromBlock(block));
    EXPECT_EQ(back.getPosPGain(), 1.5);
    EXPECT_EQ(back.getPulsePeriod(), 5u) << "pulse fields are not in the block";
    RhpBinary shortBlock(block.getData(), 107);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(back.setFromBlock(shortBlock));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Block of 107 bytes"), std::string::npos);
}

TEST(MotorParameters, RoundTripInIndexOrder)
{
    MotorParameters m;
    m.setRevision(3);
    m.setRotorInertia(0.25);
    m.setPulseForcedReverseDelay(4);
    MotorParameters target;
    RecordingSerializer s;
    m.serializeAttributes(s);
    ASSERT_EQ(s.written.size(), 37u);
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(s.written[i].first, i + 1);
    EXPECT_EQ(s.written[27].second, "fullSpeed");
    target.unserializeAttributes(s);
    EXPECT_EQ(s.read, s.written);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(target == m);
    testing::internal::GetCapturedStdout();
    m.clear();
    EXPECT_EQ(m.getRevision(), 0);
}

TEST(MotorParameters, DumpOrder)
{
    MotorParameters m;
    m.setIQSetLimit(2.5);
    m.setPulsePeriod(7);
    const std::string expected = "MotorParameters\n"
                                 "  angleSensorDelay : 0\n"
                                 "  fRConst : 0\n"
                                 "  fullSpeed : 0\n"
                                 "  iDIGain : 0\n"
                                 "  iDPGain : 0\n"
                                 "  iQIGain : 0\n"
                                 "  iQPGain : 0\n"
                                 "  iQSetLimit : 2.5\n"
                                 "  posControllerLimit : 0\n"
                                 "  posIGain : 0\n"
                                 "  posPGain : 0\n"
                                 "  psiM : 0\n"
                                 "  rConst : 0\n"
                                 "  revision : 0\n"
                                 "  revisionMinor : 0\n"
                                 "  rotorInertia : 0\n"
                                 "  speedControllerLimit : 0\n"
                                 "  speedDGain : 0\n"
                                 "  speedIGain : 0\n"
                                 "  speedPGain : 0\n"
                                 "  torqueControllerLimit : 0\n"
                                 "  torqueDGain : 0\n"
                                 "  torqueIGain : 0\n"
                                 "  torquePGain : 0\n"
                                 "  tuneCurrent : 0\n"
                                 "  uDDecoup : 0\n"
                                 "  uDOutputLimit : 0\n"
                                 "  uQOutputLimit : 0\n"
                                 "  pulseAngularShift : 0\n"
                                 "  pulseFullSpeed : 0\n"
                                 "  pulseFullSpeedLowVoltage : 0\n"
                                 "  pulseBackwardPower : 0\n"
                                 "  pulsePrevailingBackwardPower : 0\n"
                                 "  pulsePrevailingAngularShift : 0\n"
                                 "  pulsePeriod : 7\n"
                                 "  pulseModeCapable : 0\n"
                                 "  pulseForcedReverseDelay : 0\n";
    EXPECT_EQ(m.dump(), expected);
}

TEST(MotorTuneParameters, BlockBothWaysReplacesTheTable)
{
    MotorTuneParameters t;
    RhpBinary block;
    t.toBlock(block);
    ASSERT_EQ(block.getSize(), 84u);
    for (unsigned int i = 12; i < 76; ++i)
        EXPECT_EQ(block.getData()[i], 0) << i;

    unsigned char bytes[128] = {};
    bytes[0] = 0xFF;
    bytes[1] = 0xFF; // revisionMajor 65535
    bytes[4] = 0xFF;
    bytes[5] = 0xFF; // electricalOffset -1
    for (unsigned int i = 0; i < 64; ++i)
        bytes[12 + i] = static_cast<unsigned char>(i);
    bytes[80] = 0x10;
    const RhpBinary padded(bytes, 128);
    EXPECT_TRUE(t.setFromBlock(padded));
    EXPECT_EQ(t.getRevisionMajor(), 65535);
    EXPECT_EQ(t.getElectricalOffset(), -1);
    EXPECT_EQ(t.getPsiM(), 16);
    EXPECT_TRUE(t.setFromBlock(padded));
    EXPECT_EQ(t.getCorrTable().getSize(), 64u) << "a second read replaces the table";
    t.toBlock(block);
    EXPECT_EQ(block.getData()[12 + 63], 63);

    const RhpBinary tooShort(bytes, 83);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(t.setFromBlock(tooShort));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(t.getRevisionMajor(), 65535);
}

TEST(MotorTuneParameters, RoundTripEqualityAndDump)
{
    MotorTuneParameters t;
    t.setMotorPolePairs(4);
    const unsigned char table[] = {1, 2};
    t.getCorrTable().append(table, 2);
    MotorTuneParameters target;
    expectRoundTrip(t, target,
                    {{1, "revisionMajor"},
                     {2, "revisionMinor"},
                     {3, "electricalOffset"},
                     {4, "px2Check"},
                     {5, "motorPolePairs"},
                     {6, "angleDelay"},
                     {7, "corrTable"},
                     {8, "corrTableFormat"},
                     {9, "psiM"}});
    target.getCorrTable().clear();
    EXPECT_TRUE(target != t);
    EXPECT_EQ(t.dump(), "MotorTuneParameters\n"
                        "  angleDelay : 0\n"
                        "  corrTable : \n"
                        "     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                        "\n"
                        "0000 01 02 \n"
                        "\n"
                        "  corrTableFormat : 0\n"
                        "  electricalOffset : 0\n"
                        "  motorPolePairs : 4\n"
                        "  psiM : 0\n"
                        "  px2Check : 0\n"
                        "  revisionMajor : 0\n"
                        "  revisionMinor : 0\n");
}
