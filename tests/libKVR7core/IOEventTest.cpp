/*
 * Checks how events, variable outputs and logical bits are written, read back and compared. A
 * RecordingSerializer serves both directions: it notes the index and name of each field written,
 * and the same object then supplies those values to unserializeAttributes. The expected lists
 * therefore fix the order of writing as well as the indices. Relations are checked once through
 * the recorder and once through real text, by way of throughText.
 */
#include "IOEvent.h"
#include "IOTestSupport.h"
#include "IOTextSerializerFactory.h"
#include "LogicalBit.h"
#include "RecordingSerializer.h"
#include "VarOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace IOEventTest
{
using namespace IOTestSupport;
typedef std::vector<std::pair<int, std::string>> Order;

// Writes the object with the text factory and reads the text back into target.
bool throughText(Serializable& source, Serializable& target)
{
    IOTextSerializerFactory factory;
    std::string text;
    // A failed write ends the expression, so target is then left untouched.
    return source.serialize(text, 4, "ConfigFile", "") && target.unserialize(text, 4);
}

TEST(IOEvent, WritesUnitFirstAndReadsBackEqual)
{
    IOEvent event;
    event.setITighteningUnit(3);
    event.setISpindle(2);
    // 271 and 388 are the highest values that reading accepts; the next test shows 272 and 389
    // being replaced.
    event.setTIEvent(271);
    event.setTOEvent(388);
    event.setIQZGroup(7);
    RecordingSerializer s;
    event.serializeAttributes(s);
    // The order of writing is not the order of the indices: iTighteningUnit has index 1 but comes
    // before iSpindle with index 0.
    EXPECT_EQ(
        s.written,
        (Order{{1, "iTighteningUnit"}, {0, "iSpindle"}, {2, "tIEvent"}, {3, "tOEvent"}, {4, "iQZGroup"}}));
    IOEvent back;
    const std::string log = logOf([&] { back.unserializeAttributes(s); });
    EXPECT_TRUE(back == event) << "the last values of both ranges are kept";
    EXPECT_TRUE(log.empty()) << log;
    back.setIQZGroup(8);
    EXPECT_TRUE(back != event);
    back.setTIEvent(500);
    EXPECT_EQ(back.getTIEvent(), 500) << "only reading checks the range";
}

TEST(IOEvent, AnEventOutOfItsEnumerationIsReadAsUndefinedWithOneLinePerField)
{
    const std::string inLine =
        "|IOEvent::unserializeAttributes| Reading Error param : tIEvent set to default "
        "value : IO_IN_UNDEFINED";
    const std::string outLine =
        "|IOEvent::unserializeAttributes| Reading Error param : tOEvent set to default "
        "value : IO_OUT_UNDEFINED";
    // Each bad field is replaced by 0 on its own: 272 with 5 reads as 0 and 5 with one line for
    // tIEvent, while 272 with 389 gives two zeros and one line for each field.
    struct Case
    {
        int in, out, expectedIn, expectedOut, inLines, outLines;
    } cases[] = {{272, 5, 0, 5, 1, 0},
                 {-1, 5, 0, 5, 1, 0},
                 {0, 389, 0, 0, 0, 1},
                 {272, 389, 0, 0, 1, 1},
                 {271, 388, 271, 388, 0, 0}};
    for (const Case& c : cases)
    {
        RecordingSerializer s;
        s.writeInt32(2, "tIEvent", c.in);
        s.writeInt32(3, "tOEvent", c.out);
        // This field comes after both events, so finding 6 in it proves that a bad event does not
        // stop the reading.
        s.writeInt32(4, "iQZGroup", 6);
        IOEvent event;
        const std::string log = logOf([&] { event.unserializeAttributes(s); });
        EXPECT_EQ(event.getTIEvent(), c.expectedIn) << c.in;
        EXPECT_EQ(event.getTOEvent(), c.expectedOut) << c.out;
        EXPECT_EQ(event.getIQZGroup(), 6) << "reading goes on";
        EXPECT_EQ(countOf(log, inLine), c.inLines) << log;
        EXPECT_EQ(countOf(log, outLine), c.outLines) << log;
    }
}

TEST(VarOutput, ResetGivesDataIdTenThousandAndEveryFieldCounts)
{
    const int dataId = 42, behaviour = 3;
    VarOutput output(4, dataId, 2, 1.5, behaviour);
    RecordingSerializer s;
    output.serializeAttributes(s);
    EXPECT_EQ(s.written, (Order{{0, "iElementPosition"},
                                {1, "tDataId"},
                                {2, "iTuId"},
                                {3, "rBehaviourTime"},
                                {4, "tBehaviour"}}));
    // Every start value differs from the one in output, so the two compare equal only if all five
    // fields are really read.
    const int defaultId = 10000, none = 0;
    VarOutput back(0, defaultId, 0, 0.0, none);
    back.unserializeAttributes(s);
    EXPECT_TRUE(back == output);

    VarOutput other(output);
    const int otherId = 43;
    EXPECT_TRUE(VarOutput(4, otherId, 2, 1.5, behaviour) != output) << "differs only in tDataId";
    // NaN is unequal even to itself, so comparing the time with == makes the whole object unequal
    // to itself.
    other.setRBehaviourTime(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(other == other) << "a NaN time equals nothing";
    other.resetAttributes();
    EXPECT_EQ(other.getTDataId(), 10000);
    EXPECT_EQ(other.getIElementPosition(), 0);
    EXPECT_EQ(other.getRBehaviourTime(), 0.0);
}

TEST(LogicalBit, PersistentFormNamesDevice0Type1AndOutputsUseIndicesFromHundred)
{
    LogicalOutput output(6);
    output.setTOperation(9);
    output.setRBehaviourTime(2.5);
    output.setTBehaviour(4);
    output.setTLightColor(5);
    RecordingSerializer s;
    output.serializeAttributes(s);
    // The fields common to all bits take indices 0 to 3, and those of an output start at 100. An
    // input therefore writes four fields, an output seven.
    EXPECT_EQ(s.written, (Order{{0, "iBitInPhysicalDevice"},
                                {1, "tOperation"},
                                {2, "iPhysicalDeviceAddress"},
                                {3, "tPhysicalDevice"},
                                {100, "rBehaviourTime"},
                                {101, "tBehaviour"},
                                {102, "tLightColor"}}));
    EXPECT_EQ(s.get<std::int32_t>("iPhysicalDeviceAddress"), 0);
    EXPECT_EQ(s.get<std::int32_t>("tPhysicalDevice"), 1);

    LogicalOutput back;
    back.unserializeAttributes(s);
    EXPECT_TRUE(back == output);
    EXPECT_EQ(back.getTLightColor(), 5);
    // Seven fields are written but five read: the address and type are written as the fixed values
    // 0 and 1, so there is nothing to restore.
    EXPECT_EQ(s.read.size(), 5u) << "device address and type are not read back";

    LogicalInput input(3);
    RecordingSerializer in;
    input.serializeAttributes(in);
    EXPECT_EQ(in.written.size(), 4u);
}

TEST(LogicalBit, EventsAreWrittenInListOrderAndReadBackIntoTheBit)
{
    LogicalInput input(2);
    addEvent(input, 1, 1, 14, 0);
    addEvent(input, 1, 2, 15, 0);
    RecordingSerializer s;
    input.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 1u);
    EXPECT_EQ(s.relations[0].first, "itsIOEvent");
    ASSERT_EQ(s.relations[0].second.size(), 2u);
    EXPECT_EQ(s.relations[0].second[1], input.getItsIOEvent()[1].get());

    bool created = false;
    // Relation and class name must both match exactly, including case. A mismatch gives null and
    // adds no event, which is why the list holds three events below and not five.
    EXPECT_EQ(input.unserializeGetCompositionPointer("itsIOEvent", "ioevent", 0, created), nullptr);
    EXPECT_EQ(input.unserializeGetCompositionPointer("itsIOEvents", "IOEvent", 0, created), nullptr);
    Serializable* event = input.unserializeGetCompositionPointer("itsIOEvent", "IOEvent", 0, created);
    // False tells the reader that the bit already holds the event, so it must not be added again.
    EXPECT_FALSE(created) << "the event is in the bit's list already";
    ASSERT_EQ(input.getItsIOEvent().size(), 3u);
    EXPECT_EQ(event, input.getItsIOEvent()[2].get());

    LogicalInput back;
    // This extra event shows that reading does not clear the list: one held plus three read makes
    // four. Once it is deleted, the remaining three must equal those of input, in the same order.
    addEvent(back, 9, 9, 1, 1);
    ASSERT_TRUE(throughText(input, back));
    EXPECT_EQ(back.getItsIOEvent().size(), 4u) << "reading appends to the events held";
    back.deleteItsIOEvent(back.getItsIOEvent()[0].get());
    EXPECT_TRUE(back == input);
}

} // namespace IOEventTest
