/*
 * Checks the device configuration in memory: inputs and outputs filed by bit number, variable
 * outputs filed by position, and an optional HMI whose elements must agree with them. The tests
 * add entries, query them by bit, run the HMI check and compare its report as pairs of bit number
 * and message kind. They also pin down what a copy takes along, who owns an entry that was removed
 * or created, and how reading differs from adding when two entries have the same number.
 */
#include "IODeviceConfig.h"
#include "CheckReport.h"
#include "Directory.h"
#include "IODeviceStackMsg.h"
#include "IOTestSupport.h"
#include "IOTextSerializerFactory.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <memory>

namespace IODeviceConfigTest
{
using namespace IOTestSupport;

// Adding replaces whatever is filed under the same bit, so a second call for a bit does not pile
// up entries.
void addInputWithEvent(IODeviceConfig& config, int bit, int event = 14)
{
    LogicalInput input(bit);
    addEvent(input, 1, 1, event, 0);
    config.addItsLogicalInput(input);
}

void addOutputWithEvent(IODeviceConfig& config, int bit, int event = 28)
{
    LogicalOutput output(bit);
    addEvent(output, 1, 1, 0, event);
    config.addItsLogicalOutput(output);
}

// The (number, kind) of every message of the report.
std::vector<std::pair<std::uint32_t, int>> messagesOf(const CheckReport& report)
{
    std::vector<std::pair<std::uint32_t, int>> found;
    for (int i = 0; i < report.getMsgCount(); ++i)
    {
        // Messages of another class are skipped, so tests that expect an empty report look at
        // getMsgCount instead.
        const auto* m = dynamic_cast<const CheckMsg_Accessory*>(report.getMsg(i));
        if (m != nullptr)
            found.push_back({m->getBitNumber(), m->getInformation()});
    }
    return found;
}

typedef std::vector<std::pair<std::uint32_t, int>> Messages;

TEST(IODeviceConfig, QueriesByPhysicalBitAndTheirLinesWhenNoneMatches)
{
    IODeviceConfig config;
    LogicalInput input(4);
    input.setTOperation(7);
    addEvent(input, 2, 3, 15, 0);
    config.addItsLogicalInput(input);
    addOutputWithEvent(config, 2, 30);
    config.getItsLogicalOutput(2)->setTOperation(8);

    EXPECT_EQ(config.getInputEventList(4).size(), 1u);
    EXPECT_EQ(config.getInputOperation(4), 7);
    EXPECT_EQ(config.getOutputOperation(2), 8);
    EXPECT_TRUE(config.isInputEventLinked(15, 2, 3));
    // Unit and spindle are swapped here: the event is linked to unit 2 and spindle 3, and the
    // order counts.
    EXPECT_FALSE(config.isInputEventLinked(15, 3, 2));
    EXPECT_TRUE(config.isOutputEventLinked(30, 1, 1));
    EXPECT_FALSE(config.isOutputEventLinked(15, 2, 3)) << "an input event is no output event";
    // The lookups by bit use the bit's own number, not the key it is filed under.
    config.getItsLogicalInput(4)->setIBitInPhysicalDevice(5);
    EXPECT_EQ(config.getLogicalInputByBit(4), nullptr);
    EXPECT_EQ(config.getLogicalInputByBit(5), config.getItsLogicalInput(4));

    // Each of the four queries for the unknown bit 9 gives an empty list or 0, and logs one
    // warning.
    const std::string log = logOf(
        [&]
        {
            EXPECT_TRUE(config.getInputEventList(9).empty());
            EXPECT_TRUE(config.getOutputEventList(9).empty());
            EXPECT_EQ(config.getInputOperation(9), 0);
            EXPECT_EQ(config.getOutputOperation(9), 0);
        });
    EXPECT_EQ(countOf(log, "WARNING | IODeviceConfig|"), 4) << log;
    EXPECT_EQ(countOf(log, "|getInputEventList| Corresponding event not found"), 1);
    EXPECT_EQ(countOf(log, "|getOutputEventList| Corresponding event not found"), 1);
    EXPECT_EQ(countOf(log, "|getInputOperation| Corresponding Input not found"), 1);
    EXPECT_EQ(countOf(log, "|getOutputOperation| Corresponding Input not found"), 1);
}

TEST(IODeviceConfig, UsageOfInputsAndOutputs)
{
    IODeviceConfig config;
    addInputWithEvent(config, 1);
    // An input that exists but has no event does not count as used; the same goes for output 4
    // below.
    config.addItsLogicalInput(LogicalInput(2));
    addOutputWithEvent(config, 3);
    config.addItsLogicalOutput(LogicalOutput(4));
    const int dataId = 12;
    VarOutput* var = config.newItsVarOutput(5, dataId);
    EXPECT_EQ(var->getTDataId(), 12);
    EXPECT_TRUE(config.isLogicalInputUsed(1));
    EXPECT_FALSE(config.isLogicalInputUsed(2)) << "no event";
    EXPECT_FALSE(config.isLogicalInputUsed(3));
    // The flag chooses the kind of output: false looks at logical outputs and true at variable
    // ones, so 3 and 5 each count for one kind.
    EXPECT_TRUE(config.isOutputUsed(3, false));
    EXPECT_FALSE(config.isOutputUsed(4, false));
    EXPECT_FALSE(config.isOutputUsed(3, true));
    EXPECT_TRUE(config.isOutputUsed(5, true));

    // The entry that var points to is destroyed by this call, so var must not be used from here
    // on.
    VarOutput* other = config.newItsVarOutput(5, dataId);
    EXPECT_EQ(config.getItsVarOutput().size(), 1u) << "the one at 5 was destroyed";
    other->setIElementPosition(6); // still filed at 5
    // The position in the entry (6) no longer matches its key (5), so a removal that went by
    // position would miss it.
    config.deleteItsVarOutput(other);
    EXPECT_TRUE(config.getItsVarOutput().empty()) << "removed by identity";

    // Removing hands the entry over to the caller, who must destroy it. A second removal finds
    // nothing and returns null, and deleting an absent output is harmless.
    std::unique_ptr<LogicalInput> taken(config.removeItsLogicalInput(1));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(config.getNbItsLogicalInput(), 1);
    EXPECT_EQ(config.removeItsLogicalInput(1), nullptr);
    config.deleteItsLogicalOutput(3);
    config.deleteItsLogicalOutput(3);
    EXPECT_EQ(config.getNbItsLogicalOutput(), 1);
}

TEST(IODeviceConfig, HMIPositionOfABit)
{
    // For type 132 an input bit n gives position (n + 1) / 2 in whole numbers: 5 and 6 both give
    // 3, and 0 gives 0. Outputs keep their number, and so do inputs of types 133 and 0.
    struct Case
    {
        int type;
        std::uint32_t number;
        bool input;
        std::uint32_t position;
    } cases[] = {{132, 5, true, 3}, {132, 6, true, 3}, {138, 1, true, 1}, {132, 5, false, 5},
                 {133, 5, true, 5}, {0, 6, true, 6},   {132, 0, true, 0}};
    for (const Case& c : cases)
    {
        IODeviceConfig config;
        config.setTType(c.type);
        EXPECT_EQ(config.getHMIPosition(c.number, c.input), c.position) << c.type << " " << c.number;
    }
}

TEST(IODeviceConfig, HMICheckPairsInputBitsOnAPositionAndLooksAtBothOutputs)
{
    IODeviceConfig config;
    CheckReport none;
    addInputWithEvent(config, 4);
    EXPECT_TRUE(config.checkHMIConfig(none, 8)) << "without an HMI everything is coherent";
    // Only bit 4 is configured, yet 3 counts as having an input, because bits 3 and 4 form a pair.
    // Further down 2 has none, although 3 is in use by then.
    EXPECT_TRUE(config.hasInputAt(3));
    // There is no HMI to hold the element yet, so the update is refused.
    EXPECT_FALSE(config.updateIOPhysicalElement(hmiElement(2, 3)));

    config.setIODeviceHMIConfigPresent(true);
    IODeviceHMIConfig* hmi = config.getItsIODeviceHMIConfig();
    config.setIODeviceHMIConfigPresent(true);
    EXPECT_EQ(config.getItsIODeviceHMIConfig(), hmi) << "kept when present";
    EXPECT_TRUE(config.updateIOPhysicalElement(hmiElement(2, 3)));
    addInputWithEvent(config, 3);
    CheckReport single;
    EXPECT_FALSE(config.checkHMIConfig(single, 4));
    // Bits 3 and 4 both belong to position 2. The element there covers bit 3 and leaves bit 4 to
    // be reported, with kind 19.
    EXPECT_EQ(messagesOf(single), (Messages{{4, 19}})) << "type 3 has one input, the odd bit";

    // Element type 2 takes both bits of the pair, so the same inputs are now coherent.
    EXPECT_TRUE(config.updateIOPhysicalElement(hmiElement(2, 2)));
    CheckReport pair;
    EXPECT_TRUE(config.checkHMIConfig(pair, 4));
    EXPECT_EQ(pair.getMsgCount(), 0);

    // No input at the element, outputs on a position whose element uses only its second.
    config.updateIOPhysicalElement(hmiElement(2, 0));
    config.updateIOPhysicalElement(hmiElement(4, 0, 3));
    addOutputWithEvent(config, 4);
    const int dataId = 1;
    config.newItsVarOutput(4, dataId);
    addInputWithEvent(config, 9); // position 5 has no element: not looked at
    CheckReport mixed;
    EXPECT_FALSE(config.checkHMIConfig(mixed, 4));
    // Inputs are reported with kind 19 and outputs with 20. The logical and the variable output at
    // position 4 give one message between them.
    EXPECT_EQ(messagesOf(mixed), (Messages{{3, 19}, {4, 19}, {4, 20}}));
    EXPECT_FALSE(config.hasInputAt(2));
    CheckReport all;
    // The bound is far larger than the number of elements, so the check cannot count through the
    // positions up to it.
    EXPECT_FALSE(config.checkHMIConfig(all, 0xFFFFFFFFu)) << "every position, and at once";
    EXPECT_EQ(messagesOf(all), messagesOf(mixed));
    CheckReport fewer;
    EXPECT_FALSE(config.checkHMIConfig(fewer, 3));
    // The bound counts positions and not bits: input bit 4 is still reported because it sits on
    // position 2.
    EXPECT_EQ(messagesOf(fewer), (Messages{{3, 19}, {4, 19}})) << "position 4 is past n";

    config.setTType(133);
    EXPECT_TRUE(config.getIncoherentPositions(4).empty()) << "only type 132 lists positions";
    config.setTType(132);
    // Position 2 appears once although two of its bits are wrong.
    EXPECT_EQ(config.getIncoherentPositions(4), (std::vector<std::uint32_t>{2, 4}));
    // Bits 0 to 5 are positions 0, 1, 1, 2, 2 and 3; only position 1 has an input.
    config.updateIOPhysicalElement(hmiElement(1, 5));
    EXPECT_EQ(config.getPositionsWithoutInput(0x3F, 6), (std::vector<std::uint32_t>{0, 2, 3}));
    // The second argument is the number of bits looked at, so here it is bit 0 alone.
    EXPECT_EQ(config.getPositionsWithoutInput(0x3F, 1), (std::vector<std::uint32_t>{0}));
    // Bit 33 falls on position (33 + 1) / 2 = 17, which has no element and so no input.
    EXPECT_EQ(config.getPositionsWithoutInput(0x02, 34), (std::vector<std::uint32_t>{17}))
        << "bit i mod 32 of the mask: 1 and 33; position 1 has an input";

    // Drops the HMI, so the pointer hmi taken earlier must not be used after this.
    config.setIODeviceHMIConfigPresent(false);
    EXPECT_EQ(config.getItsIODeviceHMIConfig(), nullptr);
    EXPECT_TRUE(config.getPositionsWithoutInput(0xFF, 8).empty());
}

TEST(IODeviceConfig, CopiesAreDeepWithoutTheHMIAndEqualityLooksAtEveryPart)
{
    IODeviceConfig source(3, 132);
    addInputWithEvent(source, 1);
    addOutputWithEvent(source, 2);
    const int dataId = 7;
    source.newItsVarOutput(3, dataId);
    IODeviceConfig copy(source);
    EXPECT_TRUE(copy == source);
    // The copy holds entries of its own, so changing one configuration leaves the other alone.
    EXPECT_NE(copy.getItsLogicalInput(1), source.getItsLogicalInput(1));
    copy.getItsVarOutput(3)->setITuId(2);
    EXPECT_TRUE(copy != source) << "variable outputs compare";
    // Assignment replaces the changed variable output and makes the two equal again.
    copy = source;
    Directory folder("elsewhere");
    copy.setItsCfgDirectory(&folder);
    EXPECT_TRUE(copy == source) << "the directory takes no part";
    // The folder is declared after the copy and so is destroyed before it; the pointer is cleared
    // while the folder still exists.
    copy.setItsCfgDirectory(nullptr);

    source.setIODeviceHMIConfigPresent(true);
    EXPECT_TRUE(copy != source) << "one HMI and none";
    // Assigning from a configuration that has an HMI leaves the target without one, so the two
    // differ until the target is given its own.
    copy = source;
    EXPECT_EQ(copy.getItsIODeviceHMIConfig(), nullptr) << "the HMI is not copied";
    EXPECT_TRUE(copy != source);
    copy.setIODeviceHMIConfigPresent(true);
    EXPECT_TRUE(copy == source);
    // The cast turns the temporary element into something whose address can be taken. It lives
    // until the end of this statement, so the pointer must not be kept.
    copy.getItsIODeviceHMIConfig()->addCopyOfItsIOPhysicalElement(
        &static_cast<const IOPhysicalElement&>(hmiElement(1, 1)));
    EXPECT_TRUE(copy != source) << "HMIs compare";

    IODeviceConfig& self = source;
    const LogicalInput* kept = source.getItsLogicalInput(1);
    // Self-assignment must leave the entries in place: emptying the target first would destroy the
    // source as well. The unchanged pointer shows that nothing was rebuilt.
    source = self;
    EXPECT_EQ(source.getItsLogicalInput(1), kept);
    // In spite of its name this empties the relations and the HMI, while the type and the number
    // stay.
    source.resetAttributes();
    EXPECT_EQ(source.getNbItsLogicalInput() + source.getNbItsLogicalOutput(), 0);
    EXPECT_TRUE(source.getItsVarOutput().empty());
    EXPECT_EQ(source.getItsIODeviceHMIConfig(), nullptr);
    EXPECT_EQ(source.getTType(), 132);
    EXPECT_EQ(source.getUcDevNo(), 3);
}

TEST(IODeviceConfig, ASocketTrayTypeIsLoggedAndBuiltAllTheSame)
{
    std::unique_ptr<IODeviceConfig> tray;
    // The constructor reports type 129 but still builds the object with that type.
    const std::string log = logOf([&] { tray = std::make_unique<IODeviceConfig>(2, 129); });
    EXPECT_EQ(tray->getTType(), 129);
    EXPECT_EQ(countOf(log, "ERROR | IODeviceConfig|"), 1);
    EXPECT_EQ(
        countOf(log, "|IODeviceConfig|a socket tray instance should be instanced by the SocketTray class !"),
        1)
        << log;
    EXPECT_TRUE(logOf([] { IODeviceConfig plain(2, 132); }).empty());
}

TEST(IODeviceConfig, ConfigureMessagesNameTheDeviceAndHoldZeroItems)
{
    IODeviceConfig config(7, 2);
    for (IODeviceConfigureMsg* made : {config.newConfigureMsg(), config.newDefaultConfigureMsg()})
    {
        // The caller owns the new message, and the smart pointer destroys it at the end of each
        // pass.
        std::unique_ptr<IODeviceConfigureMsg> message(made);
        EXPECT_EQ(message->getUcDevNo(), 7);
        for (int i = 0; i < IODeviceConfigureMsg::kNbItems; ++i)
            EXPECT_EQ(message->getItem(i), 0) << i;
    }
}

TEST(IODeviceConfig, RelationsAreWrittenInOrderAndReadingKeepsTwoBitsOfOneNumber)
{
    IODeviceConfig config(9, 2);
    addInputWithEvent(config, 2);
    addInputWithEvent(config, 1);
    addOutputWithEvent(config, 3);
    RecordingSerializer s;
    // Bit 2 was added before bit 1, but the entries are written by ascending key. An empty
    // relation is still written, and a missing HMI shows up as a single null entry.
    config.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 4u);
    EXPECT_EQ(s.relations[0].first, "itsLogicalInput");
    EXPECT_EQ(s.relations[0].second,
              (std::vector<Serializable*>{config.getItsLogicalInput(1), config.getItsLogicalInput(2)}));
    EXPECT_EQ(s.relations[1].first, "itsLogicalOutput");
    EXPECT_EQ(s.relations[2].first, "itsVarOutput");
    EXPECT_TRUE(s.relations[2].second.empty());
    EXPECT_EQ(s.relations[3].first, "itsIODeviceHMIConfig");
    EXPECT_EQ(s.relations[3].second, (std::vector<Serializable*>{nullptr}));

    bool created = false;
    // The class must fit the relation. The next call fails because of one letter's case, so
    // relation names are compared exactly.
    EXPECT_EQ(config.unserializeGetCompositionPointer("itsLogicalInput", "LogicalOutput", 0, created),
              nullptr);
    EXPECT_EQ(config.unserializeGetCompositionPointer("itsLogicalinput", "LogicalInput", 0, created),
              nullptr);
    Serializable* hmi =
        config.unserializeGetCompositionPointer("itsIODeviceHMIConfig", "IODeviceHMIConfig", 0, created);
    // The flag tells the reader whether the object still has to be filed. The HMI needs no such
    // step, while the variable output below belongs to the caller until it is filed.
    EXPECT_FALSE(created) << "the HMI is attached at once";
    EXPECT_EQ(hmi, config.getItsIODeviceHMIConfig());
    std::unique_ptr<Serializable> var(
        config.unserializeGetCompositionPointer("itsVarOutput", "VarOutput", 0, created));
    EXPECT_TRUE(created);
    EXPECT_EQ(static_cast<VarOutput*>(var.get())->getTDataId(), 10000);

    // Two inputs of bit 1 read: both kept, while adding replaces them all.
    for (int i = 0; i < 2; ++i)
    {
        created = false;
        auto* input = static_cast<LogicalInput*>(
            config.unserializeGetCompositionPointer("itsLogicalInput", "LogicalInput", 0, created));
        ASSERT_TRUE(created);
        // The number has to be set before the entry is filed, since unserializeFillMap takes the
        // key from it.
        input->setIBitInPhysicalDevice(1);
        input->setTOperation(i + 1);
        EXPECT_TRUE(config.unserializeFillMap("itsLogicalInput", input));
    }
    // Inputs 1 and 2 from the start plus the two just read make 4, and three of them have bit 1.
    EXPECT_EQ(config.getNbItsLogicalInput(), 4);
    EXPECT_EQ(config.getItsLogicalInput().count(1), 3u);
    IODeviceConfig copy(config);
    EXPECT_EQ(copy.getItsLogicalInput().count(1), 3u) << "a copy keeps every entry";
    EXPECT_TRUE(copy != config) << "the HMI is not copied";
    copy.setIODeviceHMIConfigPresent(true);
    EXPECT_TRUE(copy == config);
    // Adding clears the three entries of bit 1 and files one, unlike reading, which appends.
    config.addItsLogicalInput(LogicalInput(1));
    EXPECT_EQ(config.getItsLogicalInput().count(1), 1u);
    // An unknown relation name is refused, and the result tells the caller that the object was not
    // taken.
    EXPECT_FALSE(config.unserializeFillMap("itsOther", nullptr));
}

} // namespace IODeviceConfigTest
