/*
 * Checks the handler that owns ten identifier slots and a list of actions, first in memory and
 * then through files. An identifier is offered to every slot, and each matching slot cuts its own
 * code, leaving the others as they were. The remaining tests separate configuration from the codes
 * in use: copying, resetting, reading and failed loading each treat the two differently. The file
 * tests write through a Directory, load through a new one on the same folder, and compare the
 * result with a handler built by filled.
 */
#include "Directory.h"
#include "FileSystemTestFolder.h"
#include "IOTextSerializerFactory.h"
#include "IdentifierHandlerPsetMode.h"
#include "IdentifierSlotSupport.h"
#include "IdentifierTextSupport.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

namespace IdentifierHandlerTest
{
using identifierslots::action;
using identifierslots::configure;
using identifiertext::readInto;
using identifiertext::written;

// Source 3 matches slots 0 and 7, and both are reported; the search does not stop at the first
// hit. Each cuts "ABCD" with its own mask, giving "AB" and "CD", and code numbers are the slot
// index plus one, so 1 and 8. Slot 4 listens to source 1 and keeps its code.
TEST(IdentifierHandlerPsetMode, EverySlotIsTriedAndEachMatchFillsItsOwnCode)
{
    IdentifierHandlerPsetMode handler;
    configure(*handler.getItsIdentifiersPsetMode(0), 3, "1-2");
    configure(*handler.getItsIdentifiersPsetMode(7), 3, "3-4");
    configure(*handler.getItsIdentifiersPsetMode(4), 1, "1");
    handler.getItsIdentifiersPsetMode(4)->getTightCode().setSCode("kept");
    EXPECT_EQ(handler.checkIdentifierPsetMode(3, "ABCD", 0), (std::list<int>{0, 7}));
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(0)->getTightCode().getSCode(), "AB");
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(0)->getTightCode().getUiTightCodeNbr(), 1u);
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(7)->getTightCode().getSCode(), "CD");
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(7)->getTightCode().getUiTightCodeNbr(), 8u);
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(4)->getTightCode().getSCode(), "kept");

    // When no slot matches, the list is empty and codes from the previous identifier remain.
    EXPECT_EQ(handler.checkIdentifierPsetMode(5, "WXYZ", 0), std::list<int>{});
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(0)->getTightCode().getSCode(), "AB");

    // Valid slot indexes run from 0 to 9; outside them the result is null, so a computed index
    // needs a check before use.
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(-1), nullptr);
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(10), nullptr);
}

TEST(IdentifierHandlerPsetMode, ResetsClearAllCodesOrTheFlaggedOneAtAPsetSelection)
{
    IdentifierHandlerPsetMode handler;
    for (int i = 0; i < 10; ++i)
        handler.getItsIdentifiersPsetMode(i)->getTightCode().setSCode("c" + std::to_string(i));
    // The argument is a slot index, and the slot's own flag decides: index 1 is unflagged, so the
    // call returns false and "c1" stays, while index 2 is cleared. resetTightCodes further down
    // ignores the flag and clears all ten.
    handler.getItsIdentifiersPsetMode(2)->setBResetAtPsetSelection(true);
    EXPECT_FALSE(handler.resetTightCodeAtPsetSelection(1));
    EXPECT_EQ(handler.getItsIdentifiersPsetMode(1)->getTightCode().getSCode(), "c1");
    EXPECT_TRUE(handler.resetTightCodeAtPsetSelection(2));
    EXPECT_TRUE(handler.getItsIdentifiersPsetMode(2)->getTightCode().isEmpty());

    ThresholdScope threshold(Loggable::ERROR);
    const std::string log = loggedBy(
        [&]
        {
            // An index outside 0 to 9 returns false and logs an error instead of touching a slot.
            EXPECT_FALSE(handler.resetTightCodeAtPsetSelection(10));
            EXPECT_FALSE(handler.resetTightCodeAtPsetSelection(-1));
        });
    EXPECT_TRUE(mentions(log, "slot index out of range : 10")) << log;

    handler.resetTightCodes();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(handler.getItsIdentifiersPsetMode(i)->getTightCode().isEmpty()) << i;
}

TEST(IdentifierHandlerPsetMode, ActionsCopiesEqualityAndDefaults)
{
    IdentifierHandlerPsetMode a;
    configure(*a.getItsIdentifiersPsetMode(1), 2, "1");
    IdentifierAction* first = action(14, 1, 1, 1);
    a.addItsIdentifierAction(first);
    a.addItsIdentifierAction(action(15, 1, 2, 1));
    a.addItsIdentifierAction(action(16, 1, 3, 1));
    // Removal does not keep the order: the last action moves into the gap, so 14, 15, 16 without
    // 14 becomes 16, 15.
    a.removeItsIdentifierAction(first);
    ASSERT_EQ(a.getItsIdentifierAction().size(), 2u);
    EXPECT_EQ(a.getItsIdentifierAction()[0]->getEInputEvent(), 16);
    EXPECT_EQ(a.getItsIdentifierAction()[1]->getEInputEvent(), 15);
    // Removing an action only detaches it, so the caller has to delete it.
    delete first;

    IdentifierHandlerPsetMode b;
    configure(*b.getItsIdentifiersPsetMode(1), 2, "1");
    b.addItsIdentifierAction(action(15, 1, 2, 1));
    b.addItsIdentifierAction(action(16, 1, 3, 1));
    // The left side holds 16, 15 and the right side 15, 16. Equality must not depend on the order,
    // since a removal alone can change it.
    EXPECT_EQ(a, b) << "same actions, other order";
    b.getItsIdentifierAction()[0]->setUiSpindleId(9);
    EXPECT_NE(a, b);

    a.getItsIdentifiersPsetMode(1)->getTightCode().setSCode("T");
    IdentifierHandlerPsetMode copy(a);
    EXPECT_EQ(copy, a);
    // The copy owns separate action objects, so deleting or changing one handler's actions leaves
    // the other intact.
    EXPECT_NE(copy.getItsIdentifierAction()[0], a.getItsIdentifierAction()[0]);
    IdentifierHandlerPsetMode fresh;
    fresh.copyConfigurationFrom(a);
    EXPECT_TRUE(fresh.getItsIdentifiersPsetMode(1)->getTightCode().isEmpty());
    EXPECT_EQ(fresh.getItsIdentifierAction().size(), 2u);

    // Defaults on the handler empty the actions and the codes but keep each slot's configuration
    // and result masks. This differs from setDefaultValues on a single slot, which also drops its
    // masks.
    a.setDefaultValues();
    EXPECT_TRUE(a.getItsIdentifierAction().empty());
    EXPECT_TRUE(a.getItsIdentifiersPsetMode(1)->getTightCode().isEmpty());
    EXPECT_TRUE(a.getItsIdentifiersPsetMode(1)->isConfigured());
    EXPECT_EQ(a.getItsIdentifiersPsetMode(1)->getResultMasks().size(), 1u);
}

// Reading sets the position of the lowest-numbered result mask to the slot index plus one: mask 4
// of slot 2 gets 3. Mask 9 of the same slot keeps its written 77, and slot 5 with source 0 stays
// at 0.
TEST(IdentifierHandlerPsetMode, ReadingNumbersTheFirstResultMaskOfEachConfiguredSlot)
{
    IdentifierHandlerPsetMode source;
    IdentifierPsetMode& third = *source.getItsIdentifiersPsetMode(2);
    configure(third, 1, "1", 4);
    configure(third, 1, "2", 9);
    third.getItsResultMaskById(9)->setIPositionInResult(77);
    configure(*source.getItsIdentifiersPsetMode(5), 0, "1", 1); // not configured: left as read
    source.addItsIdentifierAction(action(271, 2, 1, 4));
    const std::string text = written(source);
    EXPECT_LT(text.find("[itsIdentifierAction]"), text.find("[itsIdentifiersPsetMode]"));

    IdentifierHandlerPsetMode read;
    ASSERT_TRUE(readInto(read, text));
    EXPECT_EQ(read.getItsIdentifiersPsetMode(2)->getItsResultMaskById(4)->getIPositionInResult(), 3);
    EXPECT_EQ(read.getItsIdentifiersPsetMode(2)->getItsResultMaskById(9)->getIPositionInResult(), 77);
    EXPECT_EQ(read.getItsIdentifiersPsetMode(5)->getItsResultMaskById(1)->getIPositionInResult(), 0);
    ASSERT_EQ(read.getItsIdentifierAction().size(), 1u);
    EXPECT_EQ(read.getItsIdentifierAction()[0]->getEInputEvent(), 271);

    // An eleventh slot in a document is skipped.
    std::string eleven = text;
    const std::string slotBlock = "<IdentifierPsetMode>";
    const std::size_t last = eleven.rfind(slotBlock);
    // 22 is the length of the closing tag with its line break, so end points just behind the last
    // slot block.
    const std::size_t end = eleven.find("</IdentifierPsetMode>\n", last) + 22;
    // Repeats the last slot block directly after itself, which makes eleven slots within the same
    // list. Reading has to succeed all the same.
    eleven.insert(end, eleven.substr(last, end - last));
    IdentifierHandlerPsetMode skipped;
    EXPECT_TRUE(readInto(skipped, eleven));
}

class IdentifierHandlerFiles : public FileSystemTestFolder
{
protected:
    // A fresh handler with the same content on every call, so tests can use a second one as the
    // expected state. The line break in the comment makes the round trip prove that such text
    // survives the line-based format.
    IdentifierHandlerPsetMode filled()
    {
        IdentifierHandlerPsetMode handler;
        configure(*handler.getItsIdentifiersPsetMode(0), 3, "2-4", 1);
        handler.getItsIdentifiersPsetMode(0)->setSComment("door\nleft");
        handler.getItsIdentifiersPsetMode(0)->setBResetAtPsetSelection(true);
        // What reading gives the first mask of slot 1.
        handler.getItsIdentifiersPsetMode(0)->getItsResultMaskById(1)->setIPositionInResult(1);
        handler.addItsIdentifierAction(action(14, 2, 1, 4));
        return handler;
    }

    std::unique_ptr<IOTextSerializerFactory> factory = std::make_unique<IOTextSerializerFactory>();
    Directory directory{folder};
};

TEST_F(IdentifierHandlerFiles, BothFilesAreWrittenAndReadBack)
{
    IdentifierHandlerPsetMode handler = filled();
    ASSERT_EQ(handler.storeIntoFile(directory, "IdentifierHandlerPsetMode", "IdentifierHandlerPsetMode"), 0);
    ASSERT_EQ(handler.storeIntoFile(directory, "IdentifierHandlerPsetMode.cfg", "ConfigFile"), 0);
    EXPECT_NE(readDisk("IdentifierHandlerPsetMode.cfg").find("<IdentifierHandlerPsetMode>"),
              std::string::npos);

    // The later loads go through a new Directory on the same folder, so they depend on what was
    // stored there and not on objects the first one held.
    directory.deleteAllFiles();
    Directory reread(folder);
    for (const char* name : {"IdentifierHandlerPsetMode", "IdentifierHandlerPsetMode.cfg"})
    {
        IdentifierHandlerPsetMode back;
        // Loading replaces the configuration but must leave a code that is in use alone. The code
        // is then reset before the comparison, because the stored handler has none.
        back.getItsIdentifiersPsetMode(0)->getTightCode().setSCode("in use");
        ASSERT_EQ(back.loadFromFile(reread, name), 0) << name;
        EXPECT_EQ(back.getItsIdentifiersPsetMode(0)->getTightCode().getSCode(), "in use");
        back.getItsIdentifiersPsetMode(0)->resetTightCode();
        EXPECT_EQ(back, handler) << name;
        EXPECT_EQ(back.getItsIdentifiersPsetMode(0)->getSComment(), "door\nleft");
    }
}

TEST_F(IdentifierHandlerFiles, ACutOrGarbageFileIsAFailureThatKeepsThePreviousState)
{
    IdentifierHandlerPsetMode handler = filled();
    ASSERT_EQ(handler.storeIntoFile(directory, "IdentifierHandlerPsetMode.cfg", "ConfigFile"), 0);
    const std::string whole = readDisk("IdentifierHandlerPsetMode.cfg");
    ThresholdScope threshold(Loggable::ERROR);
    // Four kinds of damage: half the text, garbage bytes, nothing at all, and a document lacking
    // only its last three characters. The last shows that even a nearly complete file is rejected.
    // Each gives -2 and leaves the handler equal to a newly filled one, so a failed load never
    // leaves it half read.
    for (const std::string& bad : {whole.substr(0, whole.size() / 2), std::string("\x01\x02garbage\n<<<"),
                                   std::string(), whole.substr(0, whole.size() - 3)})
    {
        writeDisk("IdentifierHandlerPsetMode.cfg", bad);
        Directory reread(folder);
        IdentifierHandlerPsetMode kept = filled();
        std::string log =
            loggedBy([&] { EXPECT_EQ(kept.loadFromFile(reread, "IdentifierHandlerPsetMode.cfg"), -2); });
        EXPECT_EQ(kept, filled());
        EXPECT_TRUE(mentions(log, "unserialisation error -2")) << log;
    }
    Directory reread(folder);
    IdentifierHandlerPsetMode none;
    // A file that does not exist gives -1, distinct from the -2 for unreadable content, and it is
    // logged too.
    EXPECT_EQ(loggedBy([&] { EXPECT_EQ(none.loadFromFile(reread, "missing"), -1); }).empty(), false);
}
} // namespace IdentifierHandlerTest
