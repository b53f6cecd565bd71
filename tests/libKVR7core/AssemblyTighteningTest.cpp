/*
 * Puts AOTightening through its defaults, batch counting, bolt history, result identifiers, socket
 * collections and recorded reads. setBolts writes (status, order) pairs into the history entries
 * and orders reads the order numbers back, so a whole history can be compared in one line.
 * setUiBatchSize allocates the history and wipes what it held, so a size has to be set before the
 * bolts are filled in. The reading test records one object into a document, alters or erases keys
 * there, and replays the document into a fresh object.
 */
#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "AssemblyTestDoubles.h"
#include "ObjectTreeRecording.h"
#include "SocketsByAddr.h"

#include <gtest/gtest.h>

#include <vector>

namespace assemblytightening
{
// Fills the history with (status, execution order) pairs from entry 0 on.
void setBolts(AOTightening& t, const std::vector<std::pair<int, unsigned>>& bolts)
{
    // The history must already hold bolts.size() entries, because getBoltStatus gives null past
    // the end and the result is dereferenced here. A batch size of 0 still has one entry, so a
    // single pair fits then.
    for (unsigned i = 0; i < bolts.size(); ++i)
    {
        t.getBoltStatus(i)->setEStatus(bolts[i].first);
        t.getBoltStatus(i)->setUiExeOrder(bolts[i].second);
    }
}

std::vector<unsigned> orders(const AOTightening& t)
{
    // Walks the whole allocated history and not just the bolts counted so far, so entries without
    // a bolt show up as 0.
    std::vector<unsigned> result;
    for (unsigned i = 0; i < t.getBatchHistorySize(); ++i)
        result.push_back(t.getBoltStatus(i)->getUiExeOrder());
    return result;
}
} // namespace assemblytightening

using namespace assemblytightening;

TEST(AssemblyTightening, DefaultsAndTexts)
{
    AOTightening t;
    EXPECT_EQ(t.toString(), "[P:0; BC:0; BS:0; Src:5]");
    // Batch size 0 still allocates one entry: index 0 is valid and index 1 is the first to give
    // null.
    EXPECT_EQ(t.getBatchHistorySize(), 1u);
    ASSERT_NE(t.getBoltStatus(0), nullptr);
    EXPECT_EQ(t.getBoltStatus(1), nullptr);
    EXPECT_EQ(t.getIGeoLocPositionId(), -1);
    EXPECT_EQ(t.getEAuthorizeLoosening(), 1);
    EXPECT_TRUE(t.getBAutoSelect() && t.getBUnselectPsetWhenDone() && t.getBAPInitFlag());
    EXPECT_EQ(t.getType(), 3);
    EXPECT_EQ(AOSetOutput().toString(), "[Set O:134; TU:0; Sp:0]");
    EXPECT_EQ(AOResetOutput().toString(), "[Reset O:134; TU:0; S:0]");
    EXPECT_EQ(AOSenseInput().toString(), "[I:85; TU-Sp:0]");
    // The source is not touched by these three setters, so Src keeps its 5 in the text below.
    t.setIPsetId(5);
    t.setUiBatchCounter(2);
    t.setUiBatchSize(4);
    EXPECT_EQ(t.toString(), "[P:5; BC:2; BS:4; Src:5]");
}

TEST(AssemblyTightening, BatchHistoryRules)
{
    AOTightening t;
    t.setUiBatchSize(3);
    t.setUiBatchCounter(3);
    setBolts(t, {{1, 2}, {1, 4}, {1, 5}});
    // Closing the gap left by the bolt of order 3.
    t.rebuildBatchHistory(3);
    // Orders above 3 drop by one (4 to 3, 5 to 4), while 2 lies below the gap and stays.
    EXPECT_EQ(orders(t), (std::vector<unsigned>{2, 3, 4}));
    // Order 0 counts as a null argument: the call logs and returns without touching the history,
    // so the list below is the same as before.
    std::string log = loggedBy([&] { t.rebuildBatchHistory(0); });
    EXPECT_TRUE(mentions(log, "Warning : one argument is null --> cannot rebuild"));
    EXPECT_EQ(orders(t), (std::vector<unsigned>{2, 3, 4}));

    // With size 3 and counter 3, one status of -1 gives 0 and three statuses of 1 give 1. Counter
    // 2 of 3 gives 2 even though all three entries are good. With size 0 the single entry decides:
    // status 1 gives 1, and -1 gives 0 even with a counter of 5.
    struct Overall
    {
        unsigned size, counter;
        std::vector<std::pair<int, unsigned>> bolts;
        int expected;
    } overall[] = {
        {3, 3, {{1, 1}, {1, 2}, {-1, 3}}, 0},
        {3, 3, {{1, 1}, {1, 2}, {1, 3}}, 1},
        {3, 2, {{1, 1}, {1, 2}, {1, 3}}, 2},
        {0, 0, {{1, 1}}, 1},
        {0, 5, {{-1, 1}}, 0},
    };
    for (const Overall& c : overall)
    {
        AOTightening o;
        o.setUiBatchSize(c.size);
        o.setUiBatchCounter(c.counter);
        setBolts(o, c.bolts);
        EXPECT_EQ(o.computeOverAllStatus(), c.expected);
    }

    // A bolt of status 0 ends the search for the highest order. In the first row the 9 belongs to
    // such a bolt, so 7 is the answer; in the second the 9 comes after one and is not reached,
    // which leaves 3.
    struct MaxOrder
    {
        std::vector<std::pair<int, unsigned>> bolts;
        int expected;
    } maxOrders[] = {{{{1, 3}, {1, 7}, {0, 9}}, 7}, {{{1, 3}, {0, 0}, {1, 9}}, 3}};
    for (const MaxOrder& c : maxOrders)
    {
        AOTightening o;
        // The counter stays at 0 here, so the result comes from the statuses in the history and
        // not from the counter.
        o.setUiBatchSize(3);
        setBolts(o, c.bolts);
        EXPECT_EQ(o.getMaxExeOrder(), c.expected);
    }
}

TEST(AssemblyTightening, DecrementAndResize)
{
    AOTightening t;
    // With the counter at 0 there is no bolt to take back, and 0 comes back in place of an order
    // number.
    EXPECT_EQ(t.decrementBatchCounter(), 0u);
    t.setUiBatchSize(3);
    t.setUiBatchCounter(2);
    setBolts(t, {{1, 3}, {1, 7}});
    // The return value is the order of the bolt taken back. Counter 2 makes entry 1 the last bolt,
    // so 7 is returned, that entry is zeroed, and the batch counts as running again with its
    // overall result open.
    EXPECT_EQ(t.decrementBatchCounter(), 7u);
    EXPECT_EQ(t.getUiBatchCounter(), 1u);
    EXPECT_EQ(t.getBoltStatus(1)->getUiExeOrder(), 0u);
    EXPECT_EQ(t.getBoltStatus(1)->getEStatus(), 0);
    EXPECT_EQ(t.getICompletionStatus(), AO_RUNNING);
    EXPECT_EQ(t.getIOverAllStatus(), AO_OVERALL_NOT_COMPLETED);
    // A counter above the size: nothing to zero, the counter still goes down.
    AOTightening over;
    over.setUiBatchSize(2);
    over.setUiBatchCounter(5);
    EXPECT_EQ(over.decrementBatchCounter(), 0u);
    EXPECT_EQ(over.getUiBatchCounter(), 4u);
    // Resizing loses every bolt status, even to the same size.
    t.setUiBatchSize(3);
    EXPECT_EQ(orders(t), (std::vector<unsigned>{0, 0, 0}));
    // A size no history is allocated for leaves none, with the log line.
    std::string log = loggedBy([&] { t.setUiBatchSize(0xFFFFFFFFu); });
    EXPECT_TRUE(mentions(log, "Error while allocating memory for BatchHistory"));
    // Without a history both accessors give null, and the overall status has to be worked out
    // without reading an entry.
    EXPECT_EQ(t.getBoltStatus(0), nullptr);
    EXPECT_EQ(t.getABatchHistory(), nullptr);
    EXPECT_EQ(t.computeOverAllStatus(), AO_OVERALL_NOT_COMPLETED);
    AOTightening copy;
    // Assignment sizes the target's history like the source's, so it runs into the same failed
    // allocation and logs a line of its own.
    log = loggedBy([&] { copy = t; });
    EXPECT_TRUE(mentions(log, "Error while setting size of BatchHistory object"));
    // setJobSequenceNb takes a number only while none is set, so 4 survives the 9.
    // setUiJobSequenceNb below overwrites it.
    t.setJobSequenceNb(4);
    t.setJobSequenceNb(9);
    EXPECT_EQ(t.getUiJobSequenceNb(), 4u);
    t.setUiJobSequenceNb(9);
    EXPECT_EQ(t.getUiJobSequenceNb(), 9u);
}

TEST(AssemblyTightening, ResultIdentifiersAreDeletedOnlyWhenListed)
{
    AOTightening t;
    // Created and listed by t, which is therefore the one to delete it. The foreign identifier
    // comes from a plain new and belongs to this test.
    UniqueIdentifier* mine = t.newItsResultsUniqueIdentifier();
    mine->generate();
    auto* foreign = new UniqueIdentifier();
    t.deleteItsResultsUniqueIdentifier(foreign);
    EXPECT_EQ(t.getNbOfResultsUniqueIdentifiers(), 1);
    // Still ours to delete: the operation did not touch it.
    delete foreign;
    // The copy has a list of its own: it equals t while both hold the identifier, and keeps its
    // entry when t deletes mine, so the two differ at the end.
    AOTightening copy(t);
    EXPECT_TRUE(copy == t);
    t.deleteItsResultsUniqueIdentifier(mine);
    EXPECT_EQ(t.getNbOfResultsUniqueIdentifiers(), 0);
    EXPECT_FALSE(copy == t);
}

TEST(AssemblyTightening, SocketsCollectionIsKeyedByTheUnit)
{
    AOTightening t;
    t.setITightUnitId(2);
    // Nothing is returned while the confirm type has its default; type 1 and a filled tray are
    // both in place before the second call.
    EXPECT_TRUE(t.getSocketsCollections().empty());
    t.getItsSocketConfirm()->setESocketConfirmType(1);
    SocketsByAddr tray(3);
    tray.addSocket(1);
    // Tray address 3 differs from unit 2 on purpose of the check: a map keyed by the tray instead
    // of the unit would fail below.
    t.getItsSocketConfirm()->getItsSocketsCollection()->addItsSocketsByAddr(3, tray);
    auto collections = t.getSocketsCollections();
    ASSERT_EQ(collections.size(), 1u);
    EXPECT_EQ(collections.begin()->first, 2);
    EXPECT_EQ(collections.begin()->second.getIKeyForMap(), 2);
}

TEST(AssemblyTightening, ReadingKeepsRangesAndTheHistorySize)
{
    AOTightening source;
    source.setUiBatchSize(2);
    source.setUiBatchCounter(2);
    setBolts(source, {{1, 4}, {-1, 5}});
    source.setIPsetId(9);
    source.newItsResultsUniqueIdentifier()->generate();
    auto recorded = recordObject(source);
    // One record per batch slot, 2 here, from which the target can rebuild a history of the same
    // length.
    EXPECT_EQ(recorded->count("aBatchHistory"), 2);
    AOTightening target;
    replayObject(*recorded, target);
    EXPECT_TRUE(target == source);

    // Out-of-range enumerations fall back to their defaults, one line each.
    struct Case
    {
        const char* key;
        int32_t value;
        int32_t expected;
        const char* line;
    } const cases[] = {
        {"eBatchIncMode", 2, 0,
         "Reading Error param : eBatchIncMode set to default value : EnumBatchIncModeType_NOK"},
        {"ePsetSelectionSource", 15, 5,
         "Reading Error param : ePsetSelectionSource set to default value : SOURCE_INTERNAL"},
        {"eAuthorizeLoosening", -1, 1, "Reading Error param : eAuthorizeLoosening set to default value"},
        {"eBatchMode", 14, 0, "Reading Error param : eBatchMode set to default value : Enum_BATCH_MODE_OK"},
        {"iCompletionStatus", 6, 5,
         "Reading Error param : iCompletionStatus set to default value : AO_NOT_RUNNING"},
        {"eRunningMode", 2, 1,
         "Reading Error param : eRunningMode set to default value : Enum_TU_RUNNING_MODE_AP"},
        {"iOverAllStatus", -1, 2,
         "Reading Error param : iOverAllStatus set to default value : AO_OVERALL_NOT_COMPLETED"},
    };
    // Each row puts a value outside the range into one recorded key, then checks the default, the
    // log line, and that the other keys still arrive.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        auto doc = recordObject(source);
        // The document is recorded afresh for each row, so the bad value of one row cannot leak
        // into the next.
        doc->attributes.values[c.key] = c.value;
        AOTightening read;
        const std::string log = loggedBy([&] { replayObject(*doc, read); });
        int32_t got = -99;
        if (std::string(c.key) == "eBatchIncMode")
            got = read.getEBatchIncMode();
        else if (std::string(c.key) == "ePsetSelectionSource")
            got = read.getEPsetSelectionSource();
        else if (std::string(c.key) == "eAuthorizeLoosening")
            got = read.getEAuthorizeLoosening();
        else if (std::string(c.key) == "eBatchMode")
            got = read.getEBatchMode();
        else if (std::string(c.key) == "iCompletionStatus")
            got = read.getICompletionStatus();
        else if (std::string(c.key) == "eRunningMode")
            got = read.getERunningMode();
        else
            got = read.getIOverAllStatus();
        EXPECT_EQ(got, c.expected);
        EXPECT_TRUE(mentions(log, c.line)) << log;
        // The rest is read all the same.
        EXPECT_EQ(read.getIPsetId(), 9);
        // Entry 1 exists only if the history was sized to 2 before the bolts were read into it.
        EXPECT_EQ(read.getBoltStatus(1)->getUiExeOrder(), 5u);
    }
    // A missing size reads as a batch without a set size; missing plain keys keep their values.
    auto doc = recordObject(source);
    doc->attributes.values.erase("uiBatchSize");
    doc->attributes.values.erase("iPsetId");
    AOTightening read;
    // 3 is neither the source's 9 nor the value of a fresh object, so a kept value can be told
    // from a read or a reset one.
    read.setIPsetId(3);
    replayObject(*doc, read);
    EXPECT_EQ(read.getUiBatchSize(), 0u);
    EXPECT_EQ(read.getIPsetId(), 3);
}
