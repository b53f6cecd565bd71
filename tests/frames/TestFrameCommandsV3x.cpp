#include "ADCDriver3BT.h"
#include "BTFrameADCDriver3V32.h"
#include "BTFrameEnumerationValues.h"
#include "BTFrameFormatNandV32.h"
#include "BTFrameFormatNandV33.h"
#include "BTFrameGetTuningStatusV33.h"
#include "BTFrameSendNetworkParametersV35.h"
#include "BTFrameSetMaintenanceModeV33.h"
#include "BTFrameSetMaintenanceModeV34.h"
#include "BTFrameStartStopTuningV32.h"
#include "BTFrameStartStopTuningV34.h"
#include "BTFrameToolContextV32.h"
#include "BTFrameToolEventV42.h"
#include "BTFrameToolEventV46.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace commandsv3xtest
{
using Events = std::list<Enum_BTToolEvent>;
using Services = std::list<Enum_BTMaintenanceService>;

Services servicesOf(std::initializer_list<int> values)
{
    Services s;
    for (int v : values)
        s.push_back(static_cast<Enum_BTMaintenanceService>(v));
    return s;
}

std::vector<int> valuesOf(const Events& events)
{
    return std::vector<int>(events.begin(), events.end());
}

std::vector<Bytes> blocksOfList(const std::list<RhpBinary>& frames)
{
    std::vector<Bytes> out;
    for (const RhpBinary& f : frames)
        out.push_back(bytesOf(f));
    return out;
}
} // namespace commandsv3xtest

using namespace commandsv3xtest;

TEST(FramesOldCommands, MaintenanceServiceWords)
{
    BTFrameSetMaintenanceModeV33 v33;
    BTFrameSetMaintenanceModeV34 v34;
    struct ServiceCase
    {
        bool enter;
        Services services;
        Bytes block;
    } cases[] = {
        {true, {}, {0x01, 0x00, 0x40, 0x00, 0x00, 0x00}},
        {false, servicesOf({0, 2, 11}), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {true, servicesOf({0, 2, 11}), {0x01, 0x00, 0x51, 0x00, 0x00, 0x40}},
        {true, servicesOf({1, 7}), {0x01, 0x00, 0x44, 0x00, 0x40, 0x00}},
        {true, servicesOf({12, 3, -1, 3}), {0x01, 0x00, 0x40, 0x40, 0x00, 0x00}},
        {true, servicesOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), {0x01, 0x00, 0x55, 0x55, 0x55, 0x40}},
    };
    for (BTFrameSetMaintenanceMode* frame : std::initializer_list<BTFrameSetMaintenanceMode*>{&v33, &v34})
        for (const ServiceCase& c : cases)
        {
            RhpBinary out = binaryOf({0xAB});
            ASSERT_TRUE(frame->build(out, c.enter, c.services));
            Bytes expected = {0xAB};
            expected.insert(expected.end(), c.block.begin(), c.block.end());
            EXPECT_EQ(bytesOf(out), expected);
        }
}

TEST(FramesOldCommands, TuningRequestsAndStatus)
{
    BTFrameStartStopTuningV32 v32;
    BTFrameStartStopTuningV34 v34;
    RhpBinary out = binaryOf({0xEE});
    EXPECT_FALSE(v32.build(out, false));
    EXPECT_EQ(bytesOf(out), Bytes{0xEE});
    EXPECT_TRUE(v32.build(out, true));
    EXPECT_TRUE(v34.build(out, false));
    EXPECT_TRUE(v34.build(out, true));
    EXPECT_EQ(bytesOf(out), (Bytes{0xEE, 0x01, 0x00, 0x01}));

    BTFrameGetTuningStatusV33 status;
    unsigned int first = 99, second = 99;
    ASSERT_EQ(status.extract(first, second, binaryOf({0x00, 0x00, 0x05, 0x64})), 0);
    EXPECT_EQ(first, 5u);
    EXPECT_EQ(second, 100u);
    for (const Bytes& bad : {Bytes{}, Bytes{0x00, 0x00, 0x05}, Bytes{0x00, 0x00, 0x05, 0x64, 0x00}})
    {
        LogCapture log;
        EXPECT_EQ(status.extract(first, second, binaryOf(bad)), 8);
        EXPECT_EQ(first, 5u);
        EXPECT_EQ(second, 100u);
        EXPECT_TRUE(log.has("ERROR", "BTFrameGetTuningStatusV33", "extract",
                            "Incorrect data size, aBuffer.getSize()=" + std::to_string(bad.size())));
    }
}

TEST(FramesOldCommands, NandEraseBlocksAfterTheListsContent)
{
    BTFrameFormatNandV32 v32;
    BTFrameFormatNandV33 v33;
    std::list<RhpBinary> frames;
    frames.push_back(binaryOf({0x11}));
    ASSERT_TRUE(v32.build(frames, 0x0102));
    EXPECT_EQ(blocksOfList(frames), (std::vector<Bytes>{{0x11}, {0x58, 0xFF, 0x01, 0x02}}));
    frames.clear();
    frames.push_back(binaryOf({0x11}));
    ASSERT_TRUE(v33.build(frames, 0x0102));
    std::vector<Bytes> expected = {{0x11}};
    for (std::uint8_t area = 1; area <= 8; ++area)
        expected.push_back({0x58, area, 0x01, 0x02});
    EXPECT_EQ(blocksOfList(frames), expected);
}

TEST(FramesOldCommands, ToolEventBytesAndCounters)
{
    BTFrameToolEventV42 v42;
    BTFrameToolEventV46 v46;
    const Events first = {Enum_BT_TOOL_EVENT_1};
    const Events second = {Enum_BT_TOOL_EVENT_0, Enum_BT_TOOL_EVENT_1};
    for (BTFrameToolEvent* f : std::initializer_list<BTFrameToolEvent*>{&v42, &v46})
    {
        RhpBinary out = binaryOf({0x77});
        ASSERT_TRUE(f->build(out, first, second));
        EXPECT_EQ(bytesOf(out), (Bytes{0x77, 0x02, 0x03}));
    }
    const Events third = {Enum_BT_TOOL_EVENT_2, static_cast<Enum_BTToolEvent>(7)};
    RhpBinary out;
    ASSERT_TRUE(v46.build(out, third, {}));
    ASSERT_TRUE(v42.build(out, third, {}));
    EXPECT_EQ(bytesOf(out), (Bytes{0x04, 0x00, 0x00, 0x00}));

    Events a, b;
    int c1 = -1, c2 = -1, c3 = -1;
    unsigned char flag = 9;
    ASSERT_EQ(v42.extract(a, b, c1, c2, c3, flag, binaryOf({0x03, 0x01, 0x00, 0x0A, 0x00, 0x14})), 0);
    EXPECT_EQ(valuesOf(a), (std::vector<int>{0, 1}));
    EXPECT_EQ(valuesOf(b), (std::vector<int>{0}));
    EXPECT_EQ((std::vector<int>{c1, c2, c3, flag}), (std::vector<int>{10, 20, 0, 0}));

    a.clear();
    b.clear();
    ASSERT_EQ(v46.extract(a, b, c1, c2, c3, flag, binaryOf({0x07, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03})),
              0);
    EXPECT_EQ(valuesOf(a), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(b.empty());
    EXPECT_EQ((std::vector<int>{c1, c2, c3, flag}), (std::vector<int>{1, 2, 3, 1}));

    c1 = c2 = c3 = -1;
    ASSERT_EQ(
        v46.extractCounters(c1, c2, c3, flag, binaryOf({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x02, 0x80, 0x00})), 0);
    EXPECT_EQ((std::vector<int>{c1, c2, c3, flag}), (std::vector<int>{65535, 2, 32768, 1}));
}

TEST(FramesOldCommands, ToolEventWrongSizes)
{
    BTFrameToolEventV42 v42;
    BTFrameToolEventV46 v46;
    Events a, b;
    int c1 = 5, c2 = 5, c3 = 5;
    unsigned char flag = 9;
    {
        LogCapture log;
        EXPECT_EQ(v46.extract(a, b, c1, c2, c3, flag, binaryOf(Bytes(6, 0x07))), 8);
        EXPECT_EQ((std::vector<int>{c1, c2, c3, flag}), (std::vector<int>{0, 0, 0, 1}));
        EXPECT_TRUE(a.empty() && b.empty());
        EXPECT_EQ(v46.extractCounters(c1, c2, c3, flag, binaryOf(Bytes(9, 0x07))), 8);
        EXPECT_TRUE(
            log.has("ERROR", "BTFrameToolEventV46", "extract", "Data size (6) is not the expected one (8)"));
        EXPECT_TRUE(log.has("ERROR", "BTFrameToolEventV46", "extractCounters",
                            "Data size (9) is not the expected one (8)"));
    }
    c1 = c2 = c3 = 5;
    flag = 9;
    LogCapture log;
    EXPECT_EQ(v42.extract(a, b, c1, c2, c3, flag, binaryOf(Bytes(8, 0x07))), 8);
    EXPECT_EQ((std::vector<int>{c1, c2, c3, flag}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(a.empty() && b.empty());
    EXPECT_EQ(v42.extractCounters(c1, c2, c3, flag, binaryOf(Bytes())), 8);
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameToolEventV42", "extract", "Data size is not the expected one: size=8"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameToolEventV42", "extractCounters",
                        "Data size is not the expected one: size=0"));
}

TEST(FramesOldCommands, NetworkParametersGoOutAsFourZeroBytesWhateverTheirValues)
{
    BTFrameSendNetworkParametersV35 frame;
    RhpBinary out = binaryOf({0x01});
    ASSERT_TRUE(frame.build(out, 0xFFFFFFFF, 7, 0));
    ASSERT_TRUE(frame.build(out, 0, 0, 0xC0A80001));
    EXPECT_EQ(bytesOf(out), (Bytes{0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(FramesOldCommands, AdcValuesByPositionAndToolContext)
{
    BTFrameADCDriver3V32 adc;
    ADCDriver3BT record;
    ASSERT_EQ(adc.extract(&record, binaryOf({0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00,
                                             0x06, 0x00, 0x07, 0x00, 0x08})),
              0);
    EXPECT_EQ((std::vector<int>{record.getIAdcValue1(), record.getIAdcValue2(), record.getIAdcValue3(),
                                record.getIAdcValue4(), record.getIAdcValue5(), record.getIAdcValue6(),
                                record.getIAdcValue7(), record.getIAdcValue8()}),
              (std::vector<int>{3, 1, 4, 5, 8, 7, 6, 2}));
    ADCDriver3BT kept;
    LogCapture log;
    EXPECT_EQ(adc.extract(&kept, binaryOf(Bytes(15, 0xFF))), 8);
    EXPECT_EQ(adc.extract(&kept, binaryOf(Bytes(17, 0xFF))), 8);
    EXPECT_EQ(kept.getIAdcValue1(), -1);
    EXPECT_EQ(adc.extract(&kept, binaryOf(Bytes(16, 0xFF))), 0);
    EXPECT_EQ(kept.getIAdcValue5(), 65535);
    EXPECT_EQ(adc.extract(nullptr, binaryOf(Bytes(16, 0x01))), 7);

    BTFrameToolContextV32 context;
    ToolContextBT c;
    c.setUiContextValue1(2); // the context
    c.setUiContextValue2(5); // its data
    RhpBinary out;
    ASSERT_TRUE(context.build(out, &c));
    EXPECT_EQ(bytesOf(out), (Bytes{0x00, 0x00, 0x05, 0x02, 0x00, 0x00}));
    ToolContextBT back;
    ASSERT_EQ(context.extract(&back, out), 0);
    EXPECT_EQ(back.getUiContextValue1(), 2u);
    EXPECT_EQ(back.getUiContextValue2(), 5u);
    for (std::size_t size : {std::size_t(0), std::size_t(3), std::size_t(7)})
    {
        ToolContextBT unchanged = back;
        EXPECT_EQ(context.extract(&unchanged, binaryOf(Bytes(size, 0x09))), 8) << size;
        EXPECT_EQ(unchanged.getUiContextValue1(), 2u);
    }
    EXPECT_EQ(context.extract(nullptr, out), 7);
    RhpBinary none;
    EXPECT_FALSE(context.build(none, nullptr));
    EXPECT_EQ(none.getSize(), 0u);
}
