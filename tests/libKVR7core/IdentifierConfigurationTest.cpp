/*
 * Checks how one identifier slot and one identifier action behave on their own: matching, cutting
 * a code with a result mask, comparing, copying, and surviving a round trip through text. Slots
 * are built with masks from resultMask or read from text assembled by slotText; written and
 * readInto then carry them to text and back. The expectations pin down which state belongs to the
 * configuration and which is only the tight code of the last match. They also fix the order of
 * keys in the text and what reading puts in place of an out-of-range value.
 */
#include "IOTextSerializerFactory.h"
#include "IdentifierAction.h"
#include "IdentifierForKVR7.h"
#include "IdentifierTextSupport.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace IdentifierConfigurationTest
{
// The mask is allocated here and handed to a slot through addItsResultMaskById; no test deletes it
// afterwards. The positions are set before buildSelection, so the selection is built from the text
// just given.
ResultMask* resultMask(std::uint32_t id, const std::string& positions, int positionInResult = 0)
{
    auto* m = new ResultMask(id, positionInResult);
    m->setSMask(positions);
    m->buildSelection();
    return m;
}

using identifiertext::readInto;
using identifiertext::written;

// Text of one slot in which only the source and the trailing relation blocks vary. The relations
// go in after an empty itsMask block, so a caller can supply the older single-mask form alone.
std::string slotText(int source, const std::string& relations)
{
    return "<IdentifierPsetMode>\nsComment : c\ntType : 2\nbAcceptAny : true\neSource : " +
           std::to_string(source) +
           "\nsName : n\nuiLength : 0\nsToolList : ALL\nbResetAtPsetSelection : false\n"
           "[itsMask]\n[/itsMask]\n" +
           relations + "</IdentifierPsetMode>\n";
}

// The masks are added as 9 and then 2, so insertion order cannot explain the result. Id 2 wins as
// the lowest: positions 4-6, counted from 1, cut "123" out of "ABC123", where mask 9 would have
// given "AB". The third argument, 3, comes back as code number 4, one higher.
TEST(IdentifierPsetMode, AMatchingSlotCutsItsTightCodeWithTheLowestResultMask)
{
    IdentifierPsetMode slot;
    slot.setESource(static_cast<IDENT_SOURCE>(3));
    slot.setBAcceptAny(true);
    slot.setSName("part");
    slot.setSComment("left door");
    slot.addItsResultMaskById(9, resultMask(9, "1-2"));
    slot.addItsResultMaskById(2, resultMask(2, "4-6"));
    EXPECT_TRUE(slot.checkIdentifier(3, "ABC123", 3, 0));
    EXPECT_EQ(slot.getTightCode().getSCode(), "123");
    EXPECT_EQ(slot.getTightCode().getUiTightCodeNbr(), 4u);
    EXPECT_EQ(slot.getTightCode().getSName(), "part");
    EXPECT_EQ(slot.getTightCode().getSComment(), "left door");

    // Another source: no match, the code stays.
    EXPECT_FALSE(slot.checkIdentifier(1, "XYZ999", 3, 0));
    // A failed match must not clear or overwrite the code that an earlier identifier left behind.
    EXPECT_EQ(slot.getTightCode().getSCode(), "123");

    // An identifier far longer than the mask's 180 positions is cut safely.
    const std::string longId(5000, 'Q');
    EXPECT_TRUE(slot.checkIdentifier(3, longId, 0, 0));
    EXPECT_EQ(slot.getTightCode().getSCode(), "QQQ");

    // Without a result mask a match leaves the code.
    IdentifierPsetMode bare;
    // A match and a cut are separate outcomes: checkIdentifier still returns true here, but with
    // no result mask the tight code stays empty and its number stays 0.
    bare.setESource(static_cast<IDENT_SOURCE>(3));
    bare.setBAcceptAny(true);
    EXPECT_TRUE(bare.checkIdentifier(3, "ABC", 0, 0));
    EXPECT_TRUE(bare.getTightCode().isEmpty());
    EXPECT_EQ(bare.getTightCode().getUiTightCodeNbr(), 0u);
    EXPECT_TRUE(bare.isConfigured());
    EXPECT_FALSE(IdentifierPsetMode().isConfigured());
}

// The single itsResultMask block repeats the mask with the lowest id, here id 2 with position 7,
// although id 5 was added first. The map entries are written in ascending id order as well. The
// find comparisons fix the order of blocks and keys in the text.
TEST(IdentifierPsetMode, WritingKeepsTheOlderSingleMaskEqualToTheFirstResultMask)
{
    IdentifierPsetMode slot;
    slot.addItsResultMaskById(5, resultMask(5, "1-3"));
    slot.addItsResultMaskById(2, resultMask(2, "7"));
    const std::string text = written(slot);
    const std::string single =
        "[itsResultMask]\n<Mask>\nsMask : 7\nsStringToMatch : \n</Mask>\n[/itsResultMask]\n";
    EXPECT_NE(text.find(single), std::string::npos) << text;
    const std::size_t two = text.find("uiId : 2");
    const std::size_t five = text.find("uiId : 5");
    EXPECT_TRUE(two != std::string::npos && five != std::string::npos && two < five) << text;
    EXPECT_LT(text.find("[itsMask]"), text.find("[itsReferenceIdentifier]"));
    EXPECT_LT(text.find("[itsReferenceIdentifier]"), text.find("[itsResultMask]"));
    EXPECT_LT(text.find("sComment"), text.find("tType"));
    EXPECT_LT(text.find("sToolList"), text.find("bResetAtPsetSelection"));

    IdentifierPsetMode back;
    ASSERT_TRUE(readInto(back, text));
    EXPECT_EQ(back, slot);

    // Without any result mask the single block is still written, with an empty sMask, so the block
    // is present in both cases.
    IdentifierPsetMode empty;
    const std::string emptyText = written(empty);
    EXPECT_NE(emptyText.find("[itsResultMask]\n<Mask>\nsMask : \nsStringToMatch : \n</Mask>"),
              std::string::npos);
}

TEST(IdentifierPsetMode, AnOlderDocumentGetsItsMapEntryZeroOnlyForAConfiguredSlot)
{
    // Only the older single block is given, with no map entries. For source 3 it becomes map entry
    // 0, ready to use: "2-3" cuts "BC" from "ABCD". For source 0 the slot counts as unconfigured
    // and the map stays empty.
    const std::string older =
        "[itsResultMask]\n<Mask>\nsMask : 2-3\nsStringToMatch : \n</Mask>\n[/itsResultMask]\n";
    IdentifierPsetMode configured;
    ASSERT_TRUE(readInto(configured, slotText(3, older)));
    ASSERT_EQ(configured.getResultMasks().size(), 1u);
    const ResultMask* zero = configured.getItsResultMaskById(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->getSMask(), "2-3");
    EXPECT_EQ(zero->applyMask("ABCD"), "BC");
    EXPECT_EQ(zero->getIPositionInResult(), 0);

    IdentifierPsetMode unconfigured;
    ASSERT_TRUE(readInto(unconfigured, slotText(0, older)));
    EXPECT_TRUE(unconfigured.getResultMasks().empty());
}

TEST(IdentifierPsetMode, EqualityAndCopies)
{
    IdentifierPsetMode a;
    a.setSComment("x");
    a.addItsResultMaskById(1, resultMask(1, "1"));
    IdentifierPsetMode b(a);
    EXPECT_EQ(a, b);
    // A change to itsResultMask leaves two slots equal, while the same change to
    // itsReferenceIdentifier makes them differ. Code that relies on equality to detect changes
    // will therefore not notice the single mask.
    b.getItsResultMask()->setSMask("9");
    EXPECT_EQ(a, b) << "itsResultMask is not compared";
    b.getItsReferenceIdentifier()->setSMask("9");
    EXPECT_NE(a, b);
    const IdentifierForKVR7 bare;
    EXPECT_FALSE(IdentifierPsetMode() == bare);

    // Copies are deep: changing the copy's result mask leaves the source.
    IdentifierPsetMode c(a);
    c.getItsResultMaskById(1)->setSMask("2");
    EXPECT_EQ(a.getItsResultMaskById(1)->getSMask(), "1");

    // copyConfigurationFrom: no tight code, own masks kept.
    a.getTightCode().setSCode("T");
    // copyConfigurationFrom adds to the target instead of replacing it: own mask 7 plus copied
    // mask 1 gives two. The tight code "T" is left out, whereas plain assignment below carries it
    // along. setDefaultValues then clears both the code and the result masks.
    IdentifierPsetMode fresh;
    fresh.addItsResultMaskById(7, resultMask(7, "3"));
    fresh.copyConfigurationFrom(a);
    EXPECT_TRUE(fresh.getTightCode().isEmpty());
    EXPECT_EQ(fresh.getResultMasks().size(), 2u);
    EXPECT_EQ(fresh.getSComment(), "x");
    IdentifierPsetMode assigned;
    assigned = a;
    EXPECT_EQ(assigned.getTightCode().getSCode(), "T");
    assigned.setDefaultValues();
    EXPECT_TRUE(assigned.getTightCode().isEmpty());
    EXPECT_TRUE(assigned.getResultMasks().empty());
}

// Event 271 is read back unchanged while 272 falls back to 0 and is logged. Only that one value is
// replaced; the unit id read from the same text stays 2, and reading as a whole still succeeds.
TEST(IdentifierAction, WritesItsKeysInOrderAndReadsAnInputEventOutOfRangeAsUndefined)
{
    IdentifierAction action;
    action.setEInputEvent(271);
    action.setITightUnitId(2);
    action.setUiSpindleId(3);
    action.setSComment("go");
    action.setESource(static_cast<IDENT_SOURCE>(1));
    const std::string text = written(action);
    EXPECT_EQ(
        text.find("<IdentifierAction>\nsComment : go\nuiSpindleId : 3\niTightUnitId : 2\neInputEvent : 271\n"
                  "tType : 1\n"),
        0u)
        << text;
    EXPECT_NE(text.find("[itsMask]\n<Mask>"), std::string::npos);
    IdentifierAction back;
    ASSERT_TRUE(readInto(back, text));
    EXPECT_EQ(back, action);

    ThresholdScope threshold(Loggable::ERROR);
    std::string bad = text;
    // 17 is the length of "eInputEvent : 271", so exactly that key and value are swapped and the
    // rest of the text stays as written.
    bad.replace(bad.find("eInputEvent : 271"), 17, "eInputEvent : 272");
    IdentifierAction read;
    const std::string log = loggedBy([&] { ASSERT_TRUE(readInto(read, bad)); });
    EXPECT_EQ(read.getEInputEvent(), 0);
    EXPECT_EQ(read.getITightUnitId(), 2);
    EXPECT_TRUE(mentions(log, "Reading Error param : eInputEvent set to default value : IO_IN_UNDEFINED"))
        << log;
    EXPECT_TRUE(mentions(log, "IdentifierAction::unserializeAttributes")) << log;

    IdentifierAction other(action);
    EXPECT_EQ(other, action);
    other.setUiSpindleId(4);
    EXPECT_NE(other, action);
    // Matching on the action has to agree with matching on its extended identifier for the same
    // arguments, whichever answer that is.
    EXPECT_TRUE(action.isMatching(1, 0, "") == action.getExtendedIdentifier()->isMatching(1, 0, ""));
}
} // namespace IdentifierConfigurationTest
