#include "IODeviceConfigConfigurableIOs.h"
#include "LogicalBit.h"
#include "ToolConfig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// An event of unit 1, spindle `spindle`, raising `in` and showing `out`.
void addEvent(LogicalBit& bit, int spindle, int in, int out)
{
    IOEvent* event = bit.newItsIOEvent();
    event->setITighteningUnit(1);
    event->setISpindle(spindle);
    event->setTIEvent(in);
    event->setTOEvent(out);
}

LogicalOutput outputWithEvent(int bit)
{
    LogicalOutput output(bit);
    addEvent(output, 1, 0, 28);
    return output;
}

} // namespace

TEST(LogicalBit, OutputDefaultsResetAndWhatTheEqualityLooksAt)
{
    LogicalOutput output(4);
    EXPECT_EQ(output.getRBehaviourTime(), 5.0);
    EXPECT_EQ(output.getBit(), 4);
    output.setTBehaviour(2);
    output.setTLightColor(3);
    addEvent(output, 1, 0, 28);
    output.resetAttributes();
    EXPECT_EQ(output.getRBehaviourTime(), 0.0);
    EXPECT_EQ(output.getTBehaviour(), 0);
    EXPECT_EQ(output.getTLightColor(), 0);
    EXPECT_EQ(output.getIBitInPhysicalDevice(), 0);
    EXPECT_FALSE(output.hasItsIOEvent());

    LogicalOutput a = outputWithEvent(2);
    LogicalOutput b = outputWithEvent(2);
    b.setTLightColor(7);
    EXPECT_TRUE(a == b) << "the light colour takes no part";
    b.setRBehaviourTime(5.5);
    EXPECT_TRUE(a != b);
    b = a;
    b.setRBehaviourTime(std::nan(""));
    LogicalOutput c(b);
    EXPECT_FALSE(b == c) << "a NaN equals nothing";

    // The same events in another order are other bits.
    LogicalInput first(1);
    addEvent(first, 1, 14, 0);
    addEvent(first, 2, 15, 0);
    LogicalInput second(1);
    addEvent(second, 2, 15, 0);
    addEvent(second, 1, 14, 0);
    EXPECT_TRUE(first != second);
    second.setTOperation(0);
    second.deleteItsIOEvent(second.getItsIOEvent()[0].get());
    addEvent(second, 2, 15, 0);
    EXPECT_TRUE(first == second);
    second.deleteItsIOEvent(nullptr);
    EXPECT_EQ(second.getItsIOEvent().size(), 2u);
}

TEST(LogicalBit, CopiesAreDeepAndSelfAssignmentKeepsTheEvents)
{
    LogicalInput* source = new LogicalInput(3);
    addEvent(*source, 1, 14, 0);
    LogicalInput copy(*source);
    EXPECT_TRUE(copy == *source);
    EXPECT_NE(copy.getItsIOEvent()[0].get(), source->getItsIOEvent()[0].get());
    delete source;
    ASSERT_EQ(copy.getItsIOEvent().size(), 1u);
    EXPECT_EQ(copy.getItsIOEvent()[0]->getTIEvent(), 14);

    const IOEvent* held = copy.getItsIOEvent()[0].get();
    LogicalInput& self = copy;
    copy = self;
    EXPECT_EQ(copy.getItsIOEvent()[0].get(), held);
}

TEST(LogicalBit, AnEventIsLinkedByUnitSpindleAndTheEventOfTheBitsDirection)
{
    LogicalInput input(1);
    LogicalOutput output(2);
    EXPECT_FALSE(input.isEventLinked(0, 0, 0)) << "no events";
    addEvent(input, 2, 14, 30);
    addEvent(output, 2, 14, 30);
    struct Case
    {
        int event;
        int unit;
        int spindle;
        bool input;
        bool output;
    };
    const Case cases[] = {
        {14, 1, 2, true, false}, {30, 1, 2, false, true}, {14, 1, 3, false, false}, {30, 2, 2, false, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(input.isEventLinked(c.event, c.unit, c.spindle), c.input) << c.event;
        EXPECT_EQ(output.isEventLinked(c.event, c.unit, c.spindle), c.output) << c.event;
    }
}

TEST(IODeviceConfig, TheLedFieldComesFromTheOutputsThatCarryEvents)
{
    struct Case
    {
        std::vector<int> withEvents;
        std::vector<int> withoutEvents;
        int field;
        bool logged;
    };
    const Case cases[] = {
        {{2, 3}, {}, 0x21, false}, {{2}, {3}, 0x01, false}, {{}, {3}, 0, false},
        {{3, 5}, {}, 0x20, true},  {{}, {}, 0, false},
    };
    for (const Case& c : cases)
    {
        IODeviceConfig config;
        for (int bit : c.withEvents)
            config.addItsLogicalOutput(outputWithEvent(bit));
        for (int bit : c.withoutEvents)
            config.addItsLogicalOutput(LogicalOutput(bit));
        testing::internal::CaptureStdout();
        EXPECT_EQ(config.getBitFieldForLedActivated(), c.field);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.find("iBitInPhysicalDevice: 5  not managed") != std::string::npos, c.logged) << log;
    }
}

TEST(IODeviceConfig, AnInputIsBoundWhenOneIsFiledForThatBitOfTheDevice)
{
    IODeviceConfigConfigurableIOs config;
    config.addItsLogicalInput(LogicalInput(4));
    struct Case
    {
        std::uint32_t device;
        std::uint32_t deviceType;
        std::uint32_t bit;
        bool bound;
    };
    const Case cases[] = {
        {0, 1, 4, true}, {0, 1, 3, false}, {1, 1, 4, false}, {0, 2, 4, false}, {0, 1, 0xFFFFFFFFu, false}};
    for (const Case& c : cases)
        EXPECT_EQ(config.hasInputBoundTo(c.device, c.deviceType, c.bit), c.bound)
            << c.device << c.deviceType << c.bit;

    ToolConfig tool;
    tool.getItsIOToolAccessoryConfig()->addItsLogicalInput(LogicalInput(4));
    tool.getItsIOToolConfig()->addItsLogicalOutput(outputWithEvent(3));
    EXPECT_TRUE(tool.isAccessoryInputBound(0, 1, 4));
    EXPECT_EQ(tool.getBitFieldForLedActivated(), 0x20);
}

TEST(IODeviceConfig, AddingReplacesResetEmptiesAndCopiesAreDeep)
{
    IODeviceConfig config;
    config.setTType(132);
    config.setUcDevNo(3);
    LogicalInput input(2);
    addEvent(input, 1, 14, 0);
    config.addItsLogicalInput(input);
    config.addItsLogicalInput(LogicalInput(2));
    EXPECT_EQ(config.getNbItsLogicalInput(), 1);
    EXPECT_FALSE(config.getItsLogicalInput(2)->hasItsIOEvent()) << "the second add replaced the first";
    config.addItsLogicalInput(input);
    config.addItsLogicalOutput(outputWithEvent(3));
    EXPECT_TRUE(config.isInputEventLinked(14, 1, 1));
    EXPECT_TRUE(config.isOutputEventLinked(28, 1, 1));
    EXPECT_FALSE(config.isOutputEventLinked(14, 1, 1));

    IODeviceConfig copy(config);
    EXPECT_TRUE(copy == config);
    EXPECT_NE(copy.getItsLogicalInput(2), config.getItsLogicalInput(2));
    config.getItsLogicalInput(2)->getItsIOEvent()[0]->setISpindle(9);
    EXPECT_TRUE(copy != config) << "an event of an input differs";
    copy = config;
    EXPECT_TRUE(copy == config);
    copy.deleteItsLogicalOutput(3);
    EXPECT_TRUE(copy != config) << "an output is missing";
    copy.addItsLogicalOutput(outputWithEvent(4));
    EXPECT_TRUE(copy != config) << "an output under another bit";

    config.resetAttributes();
    EXPECT_EQ(config.getNbItsLogicalInput(), 0);
    EXPECT_EQ(config.getNbItsLogicalOutput(), 0);
    EXPECT_EQ(config.getBitFieldForLedActivated(), 0);
    EXPECT_FALSE(config.hasInputBoundTo(0, 1, 2));
    EXPECT_EQ(config.getTType(), 132);
    EXPECT_EQ(config.getUcDevNo(), 3);

    // The configurable kind copies both its types and its logical IO.
    IODeviceConfigConfigurableIOs accessory;
    accessory.setAConfigurableIOsTypeArray(1, 6);
    accessory.addItsLogicalInput(input);
    IODeviceConfigConfigurableIOs other;
    other.addItsLogicalOutput(outputWithEvent(2));
    other = accessory;
    EXPECT_TRUE(other == accessory);
    EXPECT_EQ(other.getNbItsLogicalOutput(), 0);
    EXPECT_TRUE(other.hasInputBoundTo(0, 1, 2));
    other.resetAttributes();
    EXPECT_EQ(other.getAConfigurableIOsTypeArray(1), 0);
    EXPECT_EQ(other.getNbItsLogicalInput(), 0);
}
