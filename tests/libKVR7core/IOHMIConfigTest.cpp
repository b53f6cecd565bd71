/*
 * Checks the elements of an operator panel configuration and the container that holds them by
 * position. For single elements, the tests set the rules applied by the setters against plain
 * reading, which only replaces values out of range. For the container they fix who owns an element
 * after each call, how a position already taken is handled and what counts as equal. Text is read
 * and written at the end to show that filing by position survives the round trip.
 */
#include "IODeviceHMIConfig.h"
#include "IOTestSupport.h"
#include "IOTextSerializerFactory.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

namespace IOHMIConfigTest
{
using namespace IOTestSupport;

// An element read as stored, without the setters' rules.
IOPhysicalElement readElement(int color, int behaviour, int type, std::string& log)
{
    // Going through the serializer allows combinations that the setters would correct at once,
    // such as behaviour 3 with type 5. The log is replaced on each call, so counts do not add up
    // over several reads.
    RecordingSerializer s;
    s.writeInt32(0, "tColor", color);
    s.writeInt32(1, "tElementBehavior", behaviour);
    s.writeInt32(2, "tElementType", type);
    s.writeUInt32(3, "uiPosition", 4);
    s.writeText(4, "sDescription", "lamp");
    IOPhysicalElement element(0);
    log = logOf([&] { element.unserializeAttributes(s); });
    return element;
}

TEST(IOPhysicalElement, SettersKeepColourBehaviourAndTypeConsistent)
{
    enum Setter
    {
        COLOR,
        BEHAVIOUR,
        TYPE
    };
    // The value just set wins and the other two fields give way. Setting behaviour 1 on colour 0
    // and type 3 turns the colour to 2 and drops the type to 0, whereas type 5 may stay with
    // behaviour 1. Behaviours 2 and 3 clear both colour and type.
    struct Case
    {
        int color, behaviour, type; // before, stored directly
        Setter setter;
        int value;
        // Setting a type drops what does not fit it: type 3 clears colour 2 and behaviour 1, type
        // 5 keeps them. Setting colour 3 turns behaviour 2 into 1 and drops type 4, but leaves
        // type 5. Colour 0 takes behaviour 1 back to 0, and colour 6 changes nothing else.
        int expectedColor, expectedBehaviour, expectedType;
    } cases[] = {
        {0, 0, 3, BEHAVIOUR, 1, 2, 1, 0}, {4, 0, 5, BEHAVIOUR, 1, 4, 1, 5}, {3, 0, 4, BEHAVIOUR, 2, 0, 2, 0},
        {3, 0, 5, BEHAVIOUR, 3, 0, 3, 0}, {1, 2, 2, BEHAVIOUR, 0, 1, 0, 2}, {0, 2, 0, TYPE, 5, 0, 0, 5},
        {2, 1, 0, TYPE, 5, 2, 1, 5},      {2, 1, 0, TYPE, 3, 0, 0, 3},      {2, 1, 0, TYPE, 0, 2, 1, 0},
        {0, 2, 0, COLOR, 3, 3, 1, 0},     {0, 0, 0, COLOR, 3, 3, 0, 0},     {0, 0, 5, COLOR, 3, 3, 0, 5},
        {0, 0, 4, COLOR, 3, 3, 0, 0},     {3, 1, 4, COLOR, 0, 0, 0, 4},     {0, 2, 4, COLOR, 6, 6, 2, 4},
    };
    for (const Case& c : cases)
    {
        std::string log;
        IOPhysicalElement e = readElement(c.color, c.behaviour, c.type, log);
        // Confirms that the start state was stored unchanged, since the expected results mean
        // nothing otherwise.
        ASSERT_EQ(e.getTElementType(), c.type);
        if (c.setter == COLOR)
            e.setTColor(c.value);
        else if (c.setter == BEHAVIOUR)
            e.setTElementBehavior(c.value);
        else
            e.setTElementType(c.value);
        EXPECT_EQ(e.getTColor(), c.expectedColor)
            << c.color << c.behaviour << c.type << " " << c.setter << c.value;
        EXPECT_EQ(e.getTElementBehavior(), c.expectedBehaviour)
            << c.color << c.behaviour << c.type << " " << c.setter << c.value;
        EXPECT_EQ(e.getTElementType(), c.expectedType)
            << c.color << c.behaviour << c.type << " " << c.setter << c.value;
    }
}

TEST(IOPhysicalElement, InputsAndOutputsOfAnElement)
{
    // Types 0 and 6 lie just outside the range 1 to 5 that counts as an input.
    for (int type = 0; type <= 6; ++type)
        EXPECT_EQ(hmiElement(1, type).hasInput(), type >= 1 && type <= 5) << type;
    // Behaviours 1 and 2 use the first output only, behaviour 3 the second only.
    struct Case
    {
        int behaviour;
        bool first, second;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, false}, {3, false, true}};
    for (const Case& c : cases)
    {
        IOPhysicalElement e(1);
        e.setTElementBehavior(c.behaviour);
        EXPECT_EQ(e.usesOutput(0), c.first) << c.behaviour;
        EXPECT_EQ(e.usesOutput(1), c.second) << c.behaviour;
    }
}

TEST(IOPhysicalElement, ReadingReplacesOutOfRangeValuesAndAppliesNoRule)
{
    std::string log;
    // 6, 3 and 5 are the highest values accepted for colour, behaviour and type. The next read
    // goes one beyond each, and all three become 0 with a line of their own.
    IOPhysicalElement e = readElement(6, 3, 5, log);
    EXPECT_TRUE(log.empty()) << log;
    EXPECT_EQ(e.getTColor(), 6);
    EXPECT_EQ(e.getTElementBehavior(), 3) << "a combination the setters never make";
    EXPECT_EQ(e.getTElementType(), 5);
    EXPECT_EQ(e.getUiPosition(), 4u);
    EXPECT_EQ(e.getSDescription(), "lamp");

    e = readElement(7, 4, 6, log);
    EXPECT_EQ(e.getTColor(), 0);
    EXPECT_EQ(e.getTElementBehavior(), 0);
    EXPECT_EQ(e.getTElementType(), 0);
    const std::string where = "|IOPhysicalElement::unserializeAttributes|";
    EXPECT_EQ(countOf(log, where + "Reading Error param : tColor set to default value : LIGHT_COLOR_NONE"),
              1);
    EXPECT_EQ(countOf(log, where + "Reading Error param : tElementBehavior set to default value : "
                                   "Enum_ElementBehavior_NONE"),
              1);
    EXPECT_EQ(
        countOf(log, where + "Reading Error param : tElementType set to default value : INPUT_ELEMENT_NONE"),
        1);
    e = readElement(-1, 0, 0, log);
    EXPECT_EQ(e.getTColor(), 0);
    EXPECT_EQ(countOf(log, "tColor set to default"), 1);

    RecordingSerializer s;
    e.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{0, "tColor"},
                                                                   {1, "tElementBehavior"},
                                                                   {2, "tElementType"},
                                                                   {3, "uiPosition"},
                                                                   {4, "sDescription"}}));
}

TEST(IODeviceHMIConfig, OneElementPerPositionOwnedByTheConfiguration)
{
    IODeviceHMIConfig hmi;
    EXPECT_FALSE(hmi.hasInputAt(1));
    hmi.addItsIOPhysicalElement(1, new IOPhysicalElement(hmiElement(1, 2)));
    // Position 1 is taken already, so this element replaces the first. Its type is 0, and
    // hasInputAt(1) turns false again.
    hmi.addItsIOPhysicalElement(1, new IOPhysicalElement(hmiElement(1, 0, 3)));
    EXPECT_EQ(hmi.getNbIOPhysicalElement(), 1) << "the first one is destroyed (a leak otherwise)";
    EXPECT_FALSE(hmi.hasInputAt(1));
    IOPhysicalElement mine = hmiElement(2, 5);
    // The configuration stores a copy and mine stays with the caller. A null pointer is ignored
    // and adds no entry.
    hmi.addCopyOfItsIOPhysicalElement(&mine);
    hmi.addCopyOfItsIOPhysicalElement(nullptr);
    EXPECT_NE(hmi.getItsIOPhysicalElement(2), &mine);
    EXPECT_TRUE(hmi.hasInputAt(2));

    // Updating a position that is held changes the element in place, so pointers to it stay valid.
    // Updating a free position, as with 5 below, adds an element.
    IOPhysicalElement* held = hmi.getItsIOPhysicalElement(2);
    IOPhysicalElement update = hmiElement(2, 1);
    update.setSDescription("button");
    hmi.updateItsIOPhysicalElement(update);
    EXPECT_EQ(hmi.getItsIOPhysicalElement(2), held) << "the same element takes the fields";
    EXPECT_EQ(held->getSDescription(), "button");
    hmi.updateItsIOPhysicalElement(hmiElement(5, 1));
    EXPECT_EQ(hmi.getNbIOPhysicalElement(), 3);

    IODeviceHMIConfig same;
    for (std::uint32_t p : {5u, 1u, 2u})
        same.addCopyOfItsIOPhysicalElement(hmi.getItsIOPhysicalElement(p));
    EXPECT_TRUE(same == hmi) << "whatever the filing order";
    same.deleteItsIOPhysicalElement(5u);
    EXPECT_TRUE(same != hmi);
    same.addCopyOfItsIOPhysicalElement(&mine);
    EXPECT_TRUE(same != hmi) << "position 2 compares unequal";

    IODeviceHMIConfig copy(hmi);
    EXPECT_TRUE(copy == hmi);
    EXPECT_NE(copy.getItsIOPhysicalElement(1), hmi.getItsIOPhysicalElement(1));
    // Assigning the object to itself must keep its elements; clearing before copying would lose
    // them.
    IODeviceHMIConfig& self = copy;
    IOPhysicalElement* kept = copy.getItsIOPhysicalElement(1);
    copy = self;
    EXPECT_EQ(copy.getItsIOPhysicalElement(1), kept);
    copy = same;
    EXPECT_TRUE(copy == same);
}

TEST(IODeviceHMIConfig, DeletingAnElementMatchesItByIdentityNotByItsCurrentPosition)
{
    IODeviceHMIConfig hmi;
    // The cast allows the address of the returned temporary to be taken. That temporary is gone
    // after the statement, so only the copy can be used later.
    hmi.addCopyOfItsIOPhysicalElement(&static_cast<const IOPhysicalElement&>(hmiElement(1, 2)));
    hmi.addCopyOfItsIOPhysicalElement(&static_cast<const IOPhysicalElement&>(hmiElement(3, 4)));
    IOPhysicalElement* moved = hmi.getItsIOPhysicalElement(1);
    moved->setUiPosition(3); // still filed at 1
    // The element is filed at 1 but now says 3. A search by its current position would destroy the
    // one filed at 3 instead.
    hmi.deleteItsIOPhysicalElement(moved);
    ASSERT_EQ(hmi.getNbIOPhysicalElement(), 1);
    EXPECT_EQ(hmi.getItsIOPhysicalElement(1), nullptr);
    ASSERT_NE(hmi.getItsIOPhysicalElement(3), nullptr) << "the element filed at 3 stays";
    EXPECT_EQ(hmi.getItsIOPhysicalElement(3)->getTElementType(), 4);

    // This one equals the held element in position and type but is another object on the stack, so
    // deleting it by value would hit the wrong element or destroy a local.
    IOPhysicalElement stranger = hmiElement(3, 4);
    hmi.deleteItsIOPhysicalElement(&stranger); // not held: left alone, not destroyed
    hmi.deleteItsIOPhysicalElement(static_cast<IOPhysicalElement*>(nullptr));
    EXPECT_EQ(hmi.getNbIOPhysicalElement(), 1);
    EXPECT_EQ(stranger.getTElementType(), 4);

    IOPhysicalElement* last = hmi.getItsIOPhysicalElement(3);
    // Unlike deleteItsIOPhysicalElement, clearing only empties the container and destroys nothing.
    // The pointer must be fetched beforehand, because afterwards the caller is the one who has to
    // delete the element.
    hmi.clearItsIOPhysicalElement();
    EXPECT_EQ(hmi.getNbIOPhysicalElement(), 0);
    delete last; // the caller's again
}

TEST(IODeviceHMIConfig, ReadingFilesEachElementUnderItsPositionTheLaterWinning)
{
    IODeviceHMIConfig hmi;
    bool created = false;
    EXPECT_EQ(hmi.unserializeGetCompositionPointer("itsIOPhysicalElement", "IOPhysicalElements", 0, created),
              nullptr);
    EXPECT_FALSE(created);
    EXPECT_FALSE(hmi.unserializeFillMap("itsOther", nullptr));

    IOTextSerializerFactory factory;
    // Two elements claim position 2, and the later one with type 5 must remain. The third has
    // colour 9, above the limit of 6, so it is read as 0 with one line logged.
    const std::string text = "<IODeviceHMIConfig>\n[itsIOPhysicalElement]\n"
                             "<IOPhysicalElement>\nuiPosition : 2\ntElementType : 2\n</IOPhysicalElement>\n"
                             "<IOPhysicalElement>\nuiPosition : 2\ntElementType : 5\n</IOPhysicalElement>\n"
                             "<IOPhysicalElement>\nuiPosition : 1\ntColor : 9\n</IOPhysicalElement>\n"
                             "[/itsIOPhysicalElement]\n</IODeviceHMIConfig>\n";
    // ASSERT_TRUE returns from the lambda only, so the checks after it run even if reading fails.
    std::string log = logOf([&] { ASSERT_TRUE(hmi.unserialize(text, 4)); });
    EXPECT_EQ(hmi.getNbIOPhysicalElement(), 2);
    EXPECT_EQ(hmi.getItsIOPhysicalElement(2)->getTElementType(), 5);
    EXPECT_EQ(countOf(log, "tColor set to default value"), 1);

    std::string written;
    ASSERT_TRUE(hmi.serialize(written, 4, "ConfigFile", ""));
    // Position 2 came first in the text read, so the order written comes from the positions and
    // not from the order of filing.
    EXPECT_LT(written.find("uiPosition : 1"), written.find("uiPosition : 2")) << "ascending positions";
    IODeviceHMIConfig back;
    ASSERT_TRUE(back.unserialize(written, 4));
    EXPECT_TRUE(back == hmi);
    // Resetting the configuration also removes its elements.
    back.resetAttributes();
    EXPECT_EQ(back.getNbIOPhysicalElement(), 0);
}

} // namespace IOHMIConfigTest
