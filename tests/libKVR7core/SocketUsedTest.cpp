/*
 * Checks a used socket in its two forms: the mono form with one device ID and one position, and
 * the multi form with a collection of trays filed by address. The value 255 stands for no device
 * and no position. The tests convert between the forms, look up the first socket with and without
 * offsets, and store and read both; a stored mono form comes back as a collection. The last tests
 * cover SocketConfirm, which adds a confirmation kind to the same data.
 */
#include "SocketUsed.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "SocketConfirm.h"
#include "SocketTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace SocketUsedTest
{
using sockettest::tray;
using Offsets = std::map<std::uint8_t, std::int32_t>;

// A used socket in the multi-socket form with these trays.
SocketUsed multi(std::initializer_list<std::pair<std::uint8_t, std::initializer_list<std::uint8_t>>> trays,
                 int key = 0)
{
    // Device ID and position keep the 255 of a default object, so the sockets are named by the
    // collection alone.
    SocketUsed used;
    used.getItsSocketsCollection()->setIKeyForMap(key);
    for (const auto& t : trays)
        used.getItsSocketsCollection()->addItsSocketsByAddr(t.first, tray(t.first, t.second));
    return used;
}

// The parameters are 32 bits wide, which lets a test pass values that do not fit a tray address or
// a socket number, such as device 300.
SocketUsed mono(std::uint32_t device, std::uint32_t position)
{
    SocketUsed used;
    used.setUiDeviceID(device);
    used.setUiSocketPosition(position);
    return used;
}

TEST(SocketUsed, ADefaultOneHasNoSocket)
{
    const SocketUsed used;
    EXPECT_EQ(used.getUiDeviceID(), 255u);
    EXPECT_EQ(used.getUiSocketPosition(), 255u);
    EXPECT_TRUE(used.getItsSocketsCollection()->isEmpty());
    EXPECT_EQ(used.getFirstSocketPosition(), 255u);
    // The answer is 255 both without offsets and with offsets for other addresses; no offset is
    // ever added to the value that means none.
    EXPECT_EQ(used.getFirstSocketAbsolutePosition({}), 255);
    EXPECT_EQ(used.getFirstSocketAbsolutePosition({{0, 10}, {1, 20}}), 255);
}

TEST(SocketUsed, MultiToMonoTakesTheFirstSocketOfTheLowestTray)
{
    ThresholdScope threshold(Loggable::WARNING);
    // First means first in list order, not the smallest: tray 2 lists 5 before 3, so 5 is taken.
    SocketUsed used = multi({{2, {5, 3}}, {7, {1}}});
    // The copy is taken before the conversion to show that going to the mono form leaves the
    // collection as it was.
    const SocketsCollection before = *used.getItsSocketsCollection();
    std::string log = loggedBy([&] { used.convertMulti2MonoSockets(); });
    EXPECT_EQ(used.getUiDeviceID(), 2u);
    EXPECT_EQ(used.getUiSocketPosition(), 5u);
    EXPECT_EQ(*used.getItsSocketsCollection(), before);
    EXPECT_TRUE(mentions(log, "Many Socket in SocketsByAddr addr=2 -> first one will be used for conversion"))
        << log;
    EXPECT_TRUE(mentions(log, "convertMulti2MonoSockets"));

    // Only the lowest tray is looked at, even when it is empty.
    SocketUsed lowestEmpty = multi({{1, {}}, {3, {4}}});
    // Tray 3 holds socket 4, but tray 1 comes first and is empty, so the device stays 255 and the
    // search does not move on.
    lowestEmpty.convertMulti2MonoSockets();
    EXPECT_EQ(lowestEmpty.getUiDeviceID(), 255u);
    EXPECT_EQ(lowestEmpty.getFirstSocketPosition(), 255u);

    // Address 255 is no tray.
    SocketUsed none = multi({{255, {4}}});
    // As a device ID, 255 would read as no device, so nothing is taken from a tray filed there.
    none.convertMulti2MonoSockets();
    EXPECT_EQ(none.getUiDeviceID(), 255u);
    EXPECT_EQ(none.getUiSocketPosition(), 255u);
    EXPECT_EQ(none.getFirstSocketPosition(), 255u);

    // Asking for the first position of a tray with two sockets is logged, since one of them is
    // passed over. The tray with the single socket below is answered silently.
    log = loggedBy([&] { EXPECT_EQ(multi({{4, {6, 1}}}).getFirstSocketPosition(), 6u); });
    EXPECT_TRUE(mentions(log, "getFirstSocketPosition")) << log;
    log = loggedBy([&] { EXPECT_EQ(multi({{4, {6}}}).getFirstSocketPosition(), 6u); });
    EXPECT_EQ(log, "");
}

TEST(SocketUsed, FirstPositions)
{
    SocketUsed positioned = multi({{2, {3}}});
    // A position set directly wins over the collection, and no offset is added to it: the result
    // is 6, neither 3 + 10 nor 6 + 10.
    positioned.setUiSocketPosition(6);
    EXPECT_EQ(positioned.getFirstSocketPosition(), 6u);
    EXPECT_EQ(positioned.getFirstSocketAbsolutePosition({{2, 10}}), 6);

    const SocketUsed used = multi({{2, {3}}});
    EXPECT_EQ(used.getFirstSocketPosition(), 3u);
    // The offset is looked up by the tray address: tray 2 has the offset 10, so socket 3 becomes
    // 13.
    EXPECT_EQ(used.getFirstSocketAbsolutePosition({{2, 10}}), 13);
    // Socket 3 exists, but there is no offset for address 2, so its absolute position is unknown
    // and 255 is returned.
    EXPECT_EQ(used.getFirstSocketAbsolutePosition({{1, 0}}), 255);
    // Offsets are signed: 3 - 2 = 1.
    EXPECT_EQ(used.getFirstSocketAbsolutePosition({{2, -2}}), 1);

    // A socket 255 is none, whatever the offset; a sum past the int range is refused.
    EXPECT_EQ(multi({{2, {255}}}).getFirstSocketAbsolutePosition({{2, 10}}), 255);
    ThresholdScope threshold(Loggable::ERROR);
    const std::string log = loggedBy(
        [&] {
            // The largest int minus 1, plus socket 3, is 2 past the range. The answer is 255 and
            // an error is logged.
            EXPECT_EQ(used.getFirstSocketAbsolutePosition({{2, INT32_MAX - 1}}), 255);
        });
    EXPECT_TRUE(mentions(log, "out of range")) << log;
    // Here the sum is exactly the largest int, the last value that is still accepted.
    EXPECT_EQ(used.getFirstSocketAbsolutePosition({{2, INT32_MAX - 3}}), INT32_MAX);
}

TEST(SocketUsed, MonoToMultiReplacesTheCollection)
{
    ThresholdScope threshold(Loggable::ERROR);
    // The inputs are device, position and the trays held before. Then come the address and the
    // list of the one tray expected afterwards, and whether a replacement is logged.
    struct Case
    {
        std::uint32_t device, position;
        std::vector<std::pair<std::uint8_t, SocketsByAddr::SocketList>> held;
        std::uint8_t addr;
        SocketsByAddr::SocketList sockets;
        bool logged;
    };
    // Device and position are cut to their low 8 bits: device 300 becomes address 300 - 256 = 44,
    // and position 258 becomes socket 2. Positions 0 and 256 both give socket 0, which a tray does
    // not take, so the tray exists but stays empty. The one case with a tray held beforehand is
    // the one that logs.
    const Case cases[] = {
        {3, 2, {}, 3, {2}, false},    {3, 2, {{5, {1}}}, 3, {2}, true}, {3, 0, {}, 3, {}, false},
        {300, 1, {}, 44, {1}, false}, {3, 258, {}, 3, {2}, false},      {3, 256, {}, 3, {}, false},
    };
    for (const Case& c : cases)
    {
        SocketUsed used = mono(c.device, c.position);
        // The key is set to a value other than the default to show that replacing the trays does
        // not touch it.
        used.getItsSocketsCollection()->setIKeyForMap(9);
        for (const auto& t : c.held)
        {
            SocketsByAddr held(t.first);
            held.setSocketsList(t.second);
            used.getItsSocketsCollection()->addItsSocketsByAddr(t.first, held);
        }
        const std::string log = loggedBy([&] { used.convertMono2MultiSockets(); });
        EXPECT_EQ(used.getUiDeviceID(), 255u);
        EXPECT_EQ(used.getUiSocketPosition(), 255u);
        const SocketsCollection* collection = used.getItsSocketsCollection();
        EXPECT_EQ(collection->getIKeyForMap(), 9);
        // The count must be checked together with the lookup: a tray left over from before would
        // not be noticed by looking up the new address alone.
        ASSERT_EQ(collection->getNbSocketsByAddr(), 1u) << c.device;
        ASSERT_NE(collection->getItsSocketsByAddr(c.addr), nullptr) << c.device;
        EXPECT_EQ(collection->getItsSocketsByAddr(c.addr)->getSocketsList(), c.sockets) << c.device;
        if (c.logged)
            EXPECT_TRUE(mentions(log,
                                 "previous SocketsCollection will be replaced by SocketsCollection converted "
                                 "from mono socket cfg uiDeviceID=3"))
                << log;
        else
            EXPECT_EQ(log, "");
    }

    // Device 255 means there is no mono socket to convert, so the call changes nothing: position 4
    // stays and no tray is made.
    SocketUsed untouched = mono(255, 4);
    untouched.convertMono2MultiSockets();
    EXPECT_EQ(untouched.getUiSocketPosition(), 4u);
    EXPECT_TRUE(untouched.getItsSocketsCollection()->isEmpty());
}

TEST(SocketUsed, CopyCompareAndReset)
{
    SocketUsed used = multi({{1, {2}}}, 4);
    used.setUiDeviceID(1);
    SocketUsed copy(used);
    EXPECT_EQ(copy, used);
    // The copy owns its own trays. If they were shared, socket 3 would also turn up in the
    // original, whose list is compared next.
    copy.getItsSocketsCollection()->getItsSocketsByAddr(1)->addSocket(3);
    EXPECT_NE(copy, used);
    EXPECT_EQ(used.getItsSocketsCollection()->getItsSocketsByAddr(1)->getSocketsList(),
              SocketsByAddr::SocketList{2});

    // The collection key takes part in equality.
    SocketUsed otherKey = used;
    otherKey.getItsSocketsCollection()->setIKeyForMap(5);
    EXPECT_NE(otherKey, used);
    // Assigning again brings the key back, so the position is the one difference in the comparison
    // that follows.
    otherKey = used;
    otherKey.setUiSocketPosition(1);
    EXPECT_NE(otherKey, used);

    // This clears the device ID but keeps the tray. setDefaultValues is the call that also empties
    // the collection and resets its key.
    used.resetSocketIds();
    EXPECT_EQ(used.getUiDeviceID(), 255u);
    EXPECT_EQ(used.getItsSocketsCollection()->getNbSocketsByAddr(), 1u);
    used.setDefaultValues();
    EXPECT_EQ(used, SocketUsed());
}

TEST(SocketUsed, WritesTheCollectionInTheMultiFormOnly)
{
    SocketUsed monoForm = mono(3, 2);
    RecordingSerializer attributes;
    monoForm.serializeAttributes(attributes);
    EXPECT_EQ(attributes.written,
              (std::vector<std::pair<int, std::string>>{{1, "uiDeviceID"}, {2, "uiSocketPosition"}}));
    RecordingSerializer relations;
    monoForm.serializeRelations(relations);
    EXPECT_TRUE(relations.relations.empty());
    // With an empty collection no relation is written, whether a device is set, as above, or not,
    // as here.
    RecordingSerializer deviceNone;
    mono(255, 4).serializeRelations(deviceNone);
    EXPECT_TRUE(deviceNone.relations.empty());

    // A stored mono form reads back as the collection.
    SocketUsed back = multi({{8, {8}}});
    treeRoundTrip(monoForm, back);
    EXPECT_EQ(back, multi({{3, {2}}}));

    SocketUsed multiForm = multi({{4, {2, 1}}, {9, {7}}}, 12);
    RecordingSerializer multiRelations;
    multiForm.serializeRelations(multiRelations);
    ASSERT_EQ(multiRelations.relations.size(), 1u);
    EXPECT_EQ(multiRelations.relations[0].first, "itsSocketsCollection");
    SocketUsed multiBack;
    treeRoundTrip(multiForm, multiBack);
    EXPECT_EQ(multiBack, multiForm);

    bool created = false;
    // The collection is a member that already exists, so the reader gets its address and the
    // created flag stays false: nothing was allocated for it.
    EXPECT_EQ(
        multiBack.unserializeGetCompositionPointer("itsSocketsCollection", "SocketsCollection", 0, created),
        multiBack.getItsSocketsCollection());
    EXPECT_FALSE(created);
    // The relation name alone is not enough. With a class name that does not fit, the answer is
    // null.
    EXPECT_EQ(multiBack.unserializeGetCompositionPointer("itsSocketsCollection", "SocketsByAddr", 0, created),
              nullptr);
}

TEST(SocketConfirm, CarriesTheConfirmationKind)
{
    SocketConfirm confirm;
    EXPECT_EQ(confirm.getESocketConfirmType(), Enum_SOCKET_CONFIRM_NOT_USED);
    EXPECT_EQ(confirm.getClassName(), "SocketConfirm");
    confirm.setESocketConfirmType(2);
    confirm.setUiDeviceID(6);
    confirm.setUiSocketPosition(1);
    RecordingSerializer s;
    confirm.serializeAttributes(s);
    // The kind has the id 101, well apart from the ids 1 and 2 of the attributes it shares with
    // SocketUsed.
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{
                             {1, "uiDeviceID"}, {2, "uiSocketPosition"}, {101, "eSocketConfirmType"}}));

    SocketConfirm back;
    treeRoundTrip(confirm, back);
    EXPECT_EQ(back.getESocketConfirmType(), 2);
    // Reading converts the mono form here as well: device 6 with position 1 has become a tray at
    // address 6, and the device ID is back to 255.
    EXPECT_EQ(back.getUiDeviceID(), 255u);
    ASSERT_NE(back.getItsSocketsCollection()->getItsSocketsByAddr(6), nullptr);

    SocketConfirm copy(back);
    EXPECT_EQ(copy, back);
    copy.setESocketConfirmType(1);
    EXPECT_NE(copy, back);
    SocketUsed* base = &copy;
    // The call goes through a pointer to the base class and must still reset the kind. If it
    // reached just the base part, the kind would stay 1 and the comparison below would fail.
    base->setDefaultValues();
    EXPECT_EQ(copy, SocketConfirm());
}

TEST(SocketConfirm, OutOfRangeOrMissingTypeReadsAsNotUsed)
{
    ThresholdScope threshold(Loggable::ERROR);
    // Pairs of the number read and the kind expected: 0, 1 and 2 are kept, while 3, -1 and 1000
    // become 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {1000, 0}};
    for (const auto& c : cases)
    {
        RecordingSerializer s;
        // The number is written straight to the serializer, which gets values into the data
        // without going through a SocketConfirm.
        s.writeInt32(101, "eSocketConfirmType", c.first);
        SocketConfirm confirm;
        // The kind starts at 1, so a result of 0 shows that reading really set it and did not just
        // leave it alone.
        confirm.setESocketConfirmType(1);
        const std::string log = loggedBy([&] { confirm.unserializeAttributes(s); });
        EXPECT_EQ(confirm.getESocketConfirmType(), c.second) << c.first;
        // Equal numbers in the pair mean that the value was accepted, and then nothing may be
        // logged.
        if (c.first == c.second)
            EXPECT_EQ(log, "");
        else
        {
            EXPECT_TRUE(mentions(log, "Reading Error param : eSocketConfirmType set to default value : "
                                      "Enum_SOCKET_CONFIRM_NOT_USED"))
                << log;
            EXPECT_TRUE(mentions(log, "SocketConfirm::unserializeAttributes"));
        }
    }
    SocketConfirm missing;
    missing.setESocketConfirmType(2);
    RecordingSerializer empty;
    // A missing attribute does not keep the former value: the 2 set before becomes 0.
    missing.unserializeAttributes(empty);
    EXPECT_EQ(missing.getESocketConfirmType(), 0);
}
} // namespace SocketUsedTest
