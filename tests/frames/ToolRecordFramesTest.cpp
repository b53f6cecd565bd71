#include "ADCDriver3BT.h"
#include "BTFrameADCDriver3V32.h"
#include "BTFrameToolContextV32.h"
#include "FrameTestTools.h"
#include "ToolContextBT.h"

#include <gtest/gtest.h>

using namespace frametest;

TEST(ToolContextFrame, ValuesAtBytesTwoAndThree)
{
    BTFrameToolContextV32 frame;
    ToolContextBT context;
    context.setUiContextValue1(0x1A2);
    context.setUiContextValue2(0x0B);
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, &context));
    EXPECT_EQ(bytesOf(out), (Bytes{0, 0, 0x0B, 0xA2, 0, 0}));

    struct Case
    {
        Bytes bytes;
        std::uint32_t value1, value2;
    } cases[] = {
        {{0, 0, 0x0B, 0xA2, 0, 0}, 0xA2, 0x0B},
        {{9, 9, 0xFF, 0x80}, 0x80, 0xFF}, // the four bytes read are enough
        {{9, 9, 0x01, 0x02, 9}, 0x02, 0x01},
    };
    for (const Case& c : cases)
    {
        ToolContextBT read;
        ASSERT_EQ(frame.extract(&read, binaryOf(c.bytes)), 0);
        EXPECT_EQ(read.getUiContextValue1(), c.value1);
        EXPECT_EQ(read.getUiContextValue2(), c.value2);
    }
}

TEST(ToolContextFrame, RefusesBlocksItCannotRead)
{
    BTFrameToolContextV32 frame;
    for (unsigned int size : {0u, 1u, 3u, 7u})
    {
        ToolContextBT read;
        read.setUiContextValue1(5);
        read.setUiContextValue2(6);
        LogCapture log;
        EXPECT_EQ(frame.extract(&read, binaryOf(Bytes(size, 0x33))), 8) << size;
        EXPECT_EQ(read.getUiContextValue1(), 5u);
        EXPECT_EQ(read.getUiContextValue2(), 6u);
        EXPECT_TRUE(log.has("ERROR", "BTFrameToolContextV32", "extract",
                            "Incorrect data size, aBuffer.getSize()=" + std::to_string(size)));
    }
    LogCapture log;
    EXPECT_EQ(frame.extract(nullptr, binaryOf(Bytes(6, 0))), 7);
    RhpBinary out;
    EXPECT_FALSE(frame.build(out, nullptr));
    EXPECT_EQ(out.getSize(), 0u);
}

TEST(ADCDriver3Frame, EightWordsIntoTheirValues)
{
    BTFrameADCDriver3V32 frame;
    ADCDriver3BT record;
    const Bytes block = {0x00, 0x02, 0x00, 0x08, 0x00, 0x01, 0x00, 0x03,
                         0x00, 0x04, 0x00, 0x07, 0x00, 0x06, 0xFF, 0xFF};
    ASSERT_EQ(frame.extract(&record, binaryOf(block)), 0);
    EXPECT_EQ(record.getIAdcValue1(), 1);
    EXPECT_EQ(record.getIAdcValue2(), 2);
    EXPECT_EQ(record.getIAdcValue3(), 3);
    EXPECT_EQ(record.getIAdcValue4(), 4);
    EXPECT_EQ(record.getIAdcValue5(), 65535);
    EXPECT_EQ(record.getIAdcValue6(), 6);
    EXPECT_EQ(record.getIAdcValue7(), 7);
    EXPECT_EQ(record.getIAdcValue8(), 8);
    for (unsigned int size : {0u, 15u, 17u})
    {
        ADCDriver3BT untouched;
        LogCapture log;
        EXPECT_EQ(frame.extract(&untouched, binaryOf(Bytes(size, 1))), 8);
        EXPECT_EQ(untouched.getIAdcValue1(), -1);
        EXPECT_TRUE(log.has("ERROR", "BTFrameADCDriver3V32", "extract",
                            "Data size is not the expected one : " + std::to_string(size)));
    }
    LogCapture log;
    EXPECT_EQ(frame.extract(nullptr, binaryOf(block)), 7);
}
