/*
 * Checks that assembly processes, AP lists and selections are written to and read from their
 * binary frames byte for byte. Helpers build a process and, separately, the bytes expected of it,
 * so a mistake shared by build and extract still shows. A V41 block is a size word, a 44-byte
 * identity, a reserved word, the trees of start condition, operation and post condition, zeros up
 * to 1214, and a checksum. V32 puts four tight codes before the reserved word; the in-RAM form
 * drops the zero filling. Damaged blocks are then given to extract for their return codes and log
 * lines.
 */
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "APListBT.h"
#include "AssemblyFactories.h"
#include "AssemblyOpCplx.h"
#include "AssemblyProcess.h"
#include "BTFrameAPListV32.h"
#include "BTFrameAPSelectV32.h"
#include "BTFrameAssemblyProcessInRAMV53.h"
#include "BTFrameAssemblyProcessV32.h"
#include "BTFrameAssemblyProcessV36.h"
#include "BTFrameAssemblyProcessV41.h"
#include "BitwiseKermit.h"
#include "FrameTestTools.h"
#include "Mask.h"
#include "PostCondition.h"
#include "PostConditionSimple.h"
#include "SelectionRecordsBT.h"
#include "StartCondition.h"
#include "StartConditionCplx.h"
#include "TableSeeds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>

using namespace frametest;

namespace apframetest
{
// Checksum of n bytes starting at from. The range is not checked, so from + n must lie within b.
std::uint16_t apKermit(const Bytes& b, std::size_t from, std::size_t n)
{
    return bitwisekermit::kermit(b.data() + from, n);
}

// Copies n bytes for a comparison; offset + n must not pass the end of b.
Bytes apAt(const Bytes& b, std::size_t offset, std::size_t n)
{
    return Bytes(b.begin() + offset, b.begin() + offset + n);
}

// The header every block here starts with: GUID 01..10, id 7, name "AP".
Bytes apIdentity()
{
    Bytes b;
    for (int i = 1; i <= 16; ++i)
        b.push_back(static_cast<std::uint8_t>(i));
    b.push_back(0x00);
    b.push_back(0x07);
    Bytes name = {'A', 'P'};
    // The name field is 26 bytes, filled with zeros, which makes the identity 16 + 2 + 26 = 44
    // bytes.
    name.resize(26, 0);
    b.insert(b.end(), name.begin(), name.end());
    return b;
}

// The values must stay in step with apIdentity: each GUID part goes out high byte first, so
// 0x01020304 becomes 01 02 03 04. The root is handed over as a raw pointer, and no test here
// deletes it.
std::unique_ptr<AssemblyProcess> apProcess(AssemblyOperation* root)
{
    auto p = std::make_unique<AssemblyProcess>();
    UniqueIdentifier* id = p->getItsUniqueIdentifier();
    id->setGuidPart1(0x01020304);
    id->setGuidPart2(0x05060708);
    id->setGuidPart3(0x090A0B0C);
    id->setGuidPart4(0x0D0E0F10);
    p->setUiId(7);
    p->setSName("AP");
    p->setItsAssemblyOperation(root);
    return p;
}

// Some values are chosen because a V41 record cannot carry them whole: pset -1, a batch size of
// 300 and 256 retries. kTighteningNode holds the bytes they turn into, so the two must be changed
// together.
AOTightening* apTightening()
{
    auto* t = static_cast<AOTightening*>(createAssemblyOperation(3));
    t->setIControllerId(1);
    t->setITightUnitId(2);
    t->setIPsetId(-1);
    t->setEPsetSelectionSource(5);
    t->setUiBatchSize(300);
    t->setUiBatchCounter(3);
    t->setUiNoOfRetries(256);
    t->setUiNoOfRetriesCounter(0);
    return t;
}

// Default flags of a new tightening: AP running mode, auto-select,
// loosening always, unselect when done.
const Bytes kTighteningNode = {0x00, 0x03, 0x00, 0x01, 0x00, 0x02, 0xFF, 0xFF, 0x00,
                               0x05, 0x2C, 0x03, 0x01, 0x00, 0x02, 0x0B, 0x00, 0x05};

// The cast is unchecked, so the type must be one the factory makes as an AssemblyOpCplx; the tests
// use 1 and 2. Children are added in the order given, which is the order they have in the block.
AssemblyOpCplx* apOps(int type, std::initializer_list<AssemblyOperation*> children)
{
    auto* c = static_cast<AssemblyOpCplx*>(createAssemblyOperation(type));
    for (AssemblyOperation* child : children)
        c->addItsAssemblyOperation(child);
    return c;
}

// A tightening whose every value the record carries whole.
AOTightening* apCarriedTightening(int pset)
{
    // Replaces what apTightening sets beyond the record's range. Batch size 4, 2 retries and
    // counter 1 each fit in one byte, so the signatures before and after a round trip can be
    // equal.
    AOTightening* t = apTightening();
    t->setIPsetId(pset);
    t->setUiBatchSize(4);
    t->setUiNoOfRetries(2);
    t->setUiNoOfRetriesCounter(1);
    t->setEBatchMode(1);
    t->setBAutoSelect(false);
    return t;
}

// What a block carries of an operation tree, as text: kinds, children and
// the tightening records.
std::string apSignature(AssemblyOperation* op)
{
    // Works down the tree recursively. An empty node of kind 2 gives "2()", so it differs from a
    // missing one. Start and post conditions are not part of the text, nor are the batch increment
    // mode and the socket confirm type; a test that needs them compares them itself.
    std::string s = std::to_string(op->getType());
    if (auto* c = dynamic_cast<AssemblyOpCplx*>(op))
    {
        s += "(";
        for (AssemblyOperation* child : c->getItsAssemblyOperation())
            s += apSignature(child) + " ";
        return s + ")";
    }
    // An operation that is neither complex nor a tightening, such as kind 6, is given by its kind
    // alone.
    if (auto* t = dynamic_cast<AOTightening*>(op))
        s += "[" + std::to_string(t->getIControllerId()) + "," + std::to_string(t->getITightUnitId()) + "," +
             std::to_string(t->getIPsetId()) + "," + std::to_string(t->getEPsetSelectionSource()) + "," +
             std::to_string(t->getUiBatchSize()) + "," + std::to_string(t->getUiBatchCounter()) + "," +
             std::to_string(t->getUiNoOfRetries()) + "," + std::to_string(t->getUiNoOfRetriesCounter()) +
             "," + std::to_string(t->getBAutoSelect()) + std::to_string(t->getEBatchMode()) +
             std::to_string(t->getEAuthorizeLoosening()) + std::to_string(t->getBUnselectPsetWhenDone()) +
             "," + std::to_string(t->getICompletionStatus()) + "," + std::to_string(t->getUiIdAP()) + "]";
    return s;
}

std::string apSignature(AssemblyProcess& p)
{
    return p.getSName() + "/" + std::to_string(p.getUiId()) + "/" + apSignature(p.getItsAssemblyOperation());
}

// A process with every kind of node a block reads back.
std::unique_ptr<AssemblyProcess> apFullProcess()
{
    // Nesting, order and a child count of zero are all present: a tightening, a node with two
    // more, and an empty node.
    auto p = apProcess(apOps(1, {apCarriedTightening(1),
                                 apOps(2, {apCarriedTightening(2), apCarriedTightening(3)}), apOps(2, {})}));
    auto* start = static_cast<StartConditionCplx*>(createStartCondition(3));
    // Kind 4 goes in first because the tight code test takes the front child as a StartByIdent.
    start->addItsStartCondition(createStartCondition(4));
    auto* inner = static_cast<StartConditionCplx*>(createStartCondition(1));
    inner->addItsStartCondition(createStartCondition(6));
    inner->addItsStartCondition(createStartCondition(5));
    start->addItsStartCondition(inner);
    start->addItsStartCondition(createStartCondition(2));
    p->setItsStartCondition(start);
    auto* post = static_cast<PostConditionCplx*>(createPostCondition(1));
    auto* repeat = static_cast<PostConditionRepeat*>(createPostCondition(2));
    repeat->setBRepeat(true);
    auto* set = static_cast<PostConditionSetOutput*>(createPostCondition(3));
    set->setEOutputEvent(12);
    auto* reset = static_cast<PostConditionResetOutput*>(createPostCondition(4));
    // Negative on purpose: the event has to come back with its sign, unlike a pset, where -1 comes
    // back as 65535.
    reset->setEOutputEvent(-3);
    auto* lock = static_cast<PostConditionLockTool*>(createPostCondition(5));
    lock->setBLockTool(true);
    // The order matters, as the round-trip test expects the reset to be the sibling just before
    // the last child, the lock.
    post->addItsPostCondition(repeat);
    post->addItsPostCondition(set);
    post->addItsPostCondition(reset);
    post->addItsPostCondition(lock);
    p->setItsPostCondition(post);
    return p;
}

// A V41 block around a tree of hand-written node bytes.
Bytes apBlockV41(const Bytes& trees)
{
    // 0x04C0 = 1216, the length with the checksum. After this word, the 44-byte identity and two
    // zero bytes, the trees start at offset 48.
    Bytes b = {0x04, 0xC0};
    const Bytes id = apIdentity();
    b.insert(b.end(), id.begin(), id.end());
    b.push_back(0);
    b.push_back(0);
    b.insert(b.end(), trees.begin(), trees.end());
    // Fills up with zeros. Trees longer than 1214 - 48 = 1166 bytes would be cut here without
    // notice.
    b.resize(1214, 0);
    // Covers everything before it, the size word included, and is stored high byte first.
    const std::uint16_t crc = apKermit(b, 0, 1214);
    b.push_back(static_cast<std::uint8_t>(crc >> 8));
    b.push_back(static_cast<std::uint8_t>(crc));
    return b;
}
} // namespace apframetest

using namespace apframetest;

TEST(APFrameV41, HandWorkedBlockOfOneOutputAndOneTightening)
{
    BTFrameAssemblyProcessV41 frame;
    auto process = apProcess(createAssemblyOperation(6));
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, process.get()));
    // The trees read as no start condition (0), operation kind 6 without further data, and no post
    // condition (0).
    EXPECT_EQ(bytesOf(out), apBlockV41({0, 0, 0, 6, 0, 0}));

    auto tightening = apProcess(apTightening());
    RhpBinary block;
    ASSERT_TRUE(frame.build(block, tightening.get()));
    Bytes trees = {0, 0};
    trees.insert(trees.end(), kTighteningNode.begin(), kTighteningNode.end());
    trees.push_back(0);
    trees.push_back(0);
    EXPECT_EQ(bytesOf(block), apBlockV41(trees));

    AssemblyProcess read;
    ASSERT_EQ(frame.extract(&read, block), 0);
    auto* t = dynamic_cast<AOTightening*>(read.getItsAssemblyOperation());
    ASSERT_NE(t, nullptr);
    // What the narrow fields leave: pset -1 is written as FF FF and read unsigned; 300 = 0x12C
    // keeps its low byte 0x2C = 44; 256 retries make the word 0x0100, whose high byte is read as
    // the counter, so the counter is 1 and the retries are 0.
    EXPECT_EQ(t->getIPsetId(), 65535);
    EXPECT_EQ(t->getUiBatchSize(), 44u);
    EXPECT_EQ(t->getUiBatchCounter(), 3u);
    EXPECT_EQ(t->getUiNoOfRetriesCounter(), 1u);
    EXPECT_EQ(t->getUiNoOfRetries(), 0);
    EXPECT_EQ(read.getSName(), "AP");
    EXPECT_EQ(read.getUiId(), 7u);
    EXPECT_EQ(*read.getItsUniqueIdentifier(), *tightening->getItsUniqueIdentifier());
}

// Runs the same process through the stored and the in-RAM frame, each reading only the block it
// built itself.
TEST(APFrameV41, TreesReadBackToTheSameBlock)
{
    for (bool inRam : {false, true})
    {
        SCOPED_TRACE(inRam ? "in RAM" : "stored");
        BTFrameAssemblyProcessV41 stored;
        BTFrameAssemblyProcessInRAMV53 ram;
        BTFrameAssemblyProcess* fixed = &stored;
        auto process = apFullProcess();
        RhpBinary block;
        ASSERT_TRUE(inRam ? ram.build(block, process.get()) : fixed->build(block, process.get()));
        AssemblyProcess read;
        ASSERT_EQ(inRam ? ram.extract(&read, block) : fixed->extract(&read, block), 0);
        EXPECT_EQ(apSignature(read), apSignature(*process));
        EXPECT_EQ(*read.getItsUniqueIdentifier(), *process->getItsUniqueIdentifier());
        // Compared apart from the signature, which covers the operation tree only.
        EXPECT_TRUE(*read.getItsStartCondition() == process->getItsStartCondition());
        EXPECT_TRUE(*read.getItsPostCondition() == process->getItsPostCondition());
        RhpBinary again;
        ASSERT_TRUE(inRam ? ram.build(again, &read) : fixed->build(again, &read));
        // A second build from what was read must give the same bytes, so a value lost in extract
        // shows even where the signature leaves it out.
        EXPECT_EQ(bytesOf(again), bytesOf(block));
        auto* post = dynamic_cast<PostConditionCplx*>(read.getItsPostCondition());
        ASSERT_NE(post, nullptr);
        ASSERT_EQ(post->getItsPostCondition().size(), 4u);
        // The last child is the lock, so its previous sibling is the reset. This checks both the
        // links between siblings and the sign of the event.
        EXPECT_EQ(static_cast<PostConditionResetOutput*>(
                      post->getItsPostCondition().back()->getItsPreviousSibling())
                      ->getEOutputEvent(),
                  -3);
    }
}

TEST(APFrameV41, AStartChildReadFromTheBlockHandsItsTightCodesToTheProcess)
{
    BTFrameAssemblyProcessV41 frame;
    auto process = apFullProcess();
    RhpBinary block;
    ASSERT_TRUE(frame.build(block, process.get()));
    AssemblyProcess read;
    ASSERT_EQ(frame.extract(&read, block), 0);
    auto* root = dynamic_cast<StartConditionCplx*>(read.getItsStartCondition());
    ASSERT_NE(root, nullptr);
    auto* ident = dynamic_cast<StartByIdent*>(root->getItsStartCondition().front());
    ASSERT_NE(ident, nullptr);
    // The extract has to link a start condition to the process being read, even one below the
    // root, since the code found further down ends up in that process.
    EXPECT_EQ(ident->getItsAssemblyProcess(), &read);

    // The block carries the kind only: the identifier is set up after the read.
    ident->setESource(2);
    ident->getItsMask()->setSMask("1-3");
    ident->getItsMask()->buildSelection();
    ident->getItsMask()->setSStringToMatch("ABC");
    ident->setBAddToResult(true);
    ResultMask* mask = ident->newItsResultMaskList();
    // Characters 1 to 3 of the identifier go to position 1 of the result, so the whole of "ABC" is
    // expected as tight code 0.
    mask->setSMask("1-3");
    mask->buildSelection();
    mask->setIPositionInResult(1);
    ASSERT_TRUE(ident->forceStart());
    bool positionOne = false;
    // The source given here, 2, is the one set with setESource above.
    ASSERT_TRUE(ident->evaluateIdentifier(2, "ABC", 0, positionOne, false));
    EXPECT_EQ(read.getItsTightCode(0)->getSCode(), "ABC");
}

TEST(APFrameV41, FlagsAndValuesWithoutABit)
{
    BTFrameAssemblyProcessV41 frame;
    AOTightening* t = apTightening();
    // Only the values 1 and 2 have a flag, bits 3 and 4. With 3 neither is set, and it reads back
    // as 0.
    t->setEAuthorizeLoosening(3);
    int mode = 0;
    // Mode 0 leaves bit 0 clear, and a clear bit does not overwrite the default on reading, so the
    // mode comes back as 1.
    t->setERunningMode(mode);
    t->setEBatchIncMode(1);
    t->getItsSocketConfirm()->setESocketConfirmType(4);
    t->setEDecrementBatchAfterLoosening(2);
    auto process = apProcess(t);
    RhpBinary block;
    ASSERT_TRUE(frame.build(block, process.get()));
    const Bytes b = bytesOf(block);
    // The node starts at 50, and its flags follow the kind and six words: 2 + 12 = 14. 0x0E82 has
    // bit 1 (auto-select), bit 7 (decrement mode 2), bit 9 (unselect when done), bit 10 (batch
    // increment) and bit 11 (socket confirm).
    EXPECT_EQ(apAt(b, 50 + 14, 2), (Bytes{0x0E, 0x82}));
    AssemblyProcess read;
    ASSERT_EQ(frame.extract(&read, block), 0);
    auto* r = static_cast<AOTightening*>(read.getItsAssemblyOperation());
    EXPECT_EQ(r->getEAuthorizeLoosening(), 0);
    EXPECT_EQ(r->getERunningMode(), 1); // a new operation keeps its default
    EXPECT_EQ(r->getEBatchIncMode(), 1);
    // A single bit carries the socket confirm type, so type 4 comes back as 1.
    EXPECT_EQ(r->getItsSocketConfirm()->getESocketConfirmType(), 1);
    EXPECT_EQ(r->getEDecrementBatchAfterLoosening(), 2);
}

// Tightening records of every code their words allow, each the one operation of a hand-written block,
// read field for field as the record's layout gives them: V41 carries the retries' counter in the
// high byte of its word and bits 10 and 11 of the flags; V32 takes the whole word as the retries.
TEST(APFrameV41, TighteningRecordsOfEveryCodeReadFieldForField)
{
    struct Record
    {
        std::uint16_t w[8]; // controller, unit, pset, source, batch, retries, flags, completion
    };
    // The flags are picked for the paired bits: 0x0FDF and 0xFFFF set bits 3 and 4 as well as 6
    // and 7, where the lower bit wins; 0x0010 has bit 4 alone, which gives loosening 2; 0x0088
    // gives loosening 1 and decrement 2.
    std::vector<Record> records = {
        {{0, 0, 0, 0, 0x0000, 0x0000, 0x0000, 0}},
        {{1, 2, 3, 4, 0x7F80, 0x00FF, 0x0FDF, 1}},
        {{0xFFFF, 0x8000, 0xFFFF, 0x7FFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
        {{9, 9, 9, 9, 0x01FF, 0x8001, 0x0010, 0x8000}},
        {{9, 9, 9, 9, 0x80C8, 0x7F80, 0x0088, 0x7FFF}},
    };
    for (std::uint32_t uiSeed : tableSeeds(20261230u))
    {
        std::mt19937 random(uiSeed);
        for (int n = 0; n < 200; ++n)
        {
            Record r;
            for (std::uint16_t& word : r.w)
                word = static_cast<std::uint16_t>(random() & 0xFFFF);
            records.push_back(r);
        }
    }
    for (const Record& r : records)
    {
        char text[80];
        // Names the failing record by its eight words, so a random one can be copied into the
        // fixed list above. The text has 46 characters and fits the buffer.
        std::snprintf(text, sizeof text, "record %04x %04x %04x %04x %04x %04x %04x %04x", r.w[0], r.w[1],
                      r.w[2], r.w[3], r.w[4], r.w[5], r.w[6], r.w[7]);
        // Kind 3 and then the eight words, high byte first: an 18-byte node.
        Bytes node = {0, 3};
        for (std::uint16_t word : r.w)
        {
            node.push_back(static_cast<std::uint8_t>(word >> 8));
            node.push_back(static_cast<std::uint8_t>(word));
        }
        Bytes trees = {0, 0};
        trees.insert(trees.end(), node.begin(), node.end());
        trees.push_back(0);
        trees.push_back(0);
        // The V32 block: the V41 identity, four empty tight codes, then the reserved word and the trees.
        Bytes v32 = apBlockV41(trees);
        // Drops the V41 checksum, which would not match the changed bytes. 120 zeros at offset 46
        // make room for four codes of 30 bytes, and 1214 + 120 = 1334. The size word becomes
        // 0x0538 = 1336 before the new checksum is taken, as the checksum covers it.
        v32.resize(1214);
        v32.insert(v32.begin() + 46, 120, 0);
        v32.resize(1334);
        v32[0] = 0x05;
        v32[1] = 0x38;
        const std::uint16_t crc32 = apKermit(v32, 0, 1334);
        v32.push_back(static_cast<std::uint8_t>(crc32 >> 8));
        v32.push_back(static_cast<std::uint8_t>(crc32));

        const std::uint16_t flags = r.w[6];
        auto bit = [flags](int b) { return (flags >> b) & 1; };
        for (bool bV32 : {false, true})
        {
            AssemblyProcess read;
            const int code = bV32 ? BTFrameAssemblyProcessV32().extract(&read, binaryOf(v32))
                                  : BTFrameAssemblyProcessV41().extract(&read, binaryOf(apBlockV41(trees)));
            ASSERT_EQ(code, 0) << text;
            auto* t = dynamic_cast<AOTightening*>(read.getItsAssemblyOperation());
            ASSERT_NE(t, nullptr) << text;
            const char* version = bV32 ? " V32" : " V41";
            EXPECT_EQ(t->getIControllerId(), r.w[0]) << text << version;
            EXPECT_EQ(t->getITightUnitId(), r.w[1]) << text << version;
            // Compared with the unsigned word: 0xFFFF has to read as 65535, not as -1.
            EXPECT_EQ(t->getIPsetId(), r.w[2]) << text << version;
            EXPECT_EQ(t->getEPsetSelectionSource(), r.w[3]) << text << version;
            // The batch word holds the size in its high byte and the counter in its low byte:
            // 0x7F80 is a size of 127 and a counter of 128.
            EXPECT_EQ(t->getUiBatchSize(), static_cast<std::uint32_t>(r.w[4] >> 8)) << text << version;
            EXPECT_EQ(t->getUiBatchCounter(), r.w[4] & 0xFFu) << text << version;
            // For the word 0x8001, V41 gives 1 retry and a counter of 128, while V32 gives 32769
            // retries and leaves the counter at 0.
            EXPECT_EQ(t->getUiNoOfRetries(), bV32 ? r.w[5] : r.w[5] & 0xFF) << text << version;
            EXPECT_EQ(t->getUiNoOfRetriesCounter(), bV32 ? 0u : r.w[5] >> 8u) << text << version;
            EXPECT_EQ(t->getERunningMode(), 1) << text << version; // set, or a new operation's default
            EXPECT_EQ(t->getBAutoSelect(), bit(1) == 1) << text << version;
            EXPECT_EQ(t->getEBatchMode(), bit(2)) << text << version;
            // Bit 3 is looked at before bit 4, so with both set the result is 1. Bits 6 and 7
            // below follow the same rule.
            EXPECT_EQ(t->getEAuthorizeLoosening(), bit(3) ? 1 : bit(4) ? 2 : 0) << text << version;
            EXPECT_EQ(t->getEDecrementBatchAfterLoosening(), bit(6) ? 1 : bit(7) ? 2 : 0) << text << version;
            EXPECT_EQ(t->getBUnselectPsetWhenDone(), bit(9) == 1) << text << version;
            // V32 passes over bits 10 and 11 even when they are set, as in 0xFFFF.
            EXPECT_EQ(t->getEBatchIncMode(), bV32 ? 0 : bit(10)) << text << version;
            EXPECT_EQ(t->getItsSocketConfirm()->getESocketConfirmType(), bV32 ? 0 : bit(11))
                << text << version;
            EXPECT_EQ(t->getICompletionStatus(), r.w[7]) << text << version;
        }
    }
}

TEST(APFrameV41, BuildRefusesWhatTheBlockCannotHold)
{
    BTFrameAssemblyProcessV41 frame;
    LogCapture log;
    AssemblyProcess empty;
    RhpBinary out;
    // A process without an operation and a null process are both refused with false.
    EXPECT_FALSE(frame.build(out, &empty));
    EXPECT_FALSE(frame.build(out, nullptr));
    // 70 tightenings of 18 bytes take 1260, the node's kind and count 4, and the two absent
    // conditions 4 more: 1268 bytes. The block has 1166 for its trees, and 1166 - 1268 is the -102
    // expected in the log.
    AssemblyOpCplx* many = apOps(1, {});
    for (int i = 0; i < 70; ++i)
        many->addItsAssemblyOperation(apTightening());
    auto big = apProcess(many);
    EXPECT_FALSE(frame.build(out, big.get()));
    // Deeper than a block can be read back: refused before it is written.
    AssemblyOpCplx* deepest = apOps(1, {});
    // Each turn wraps the tree in one more node, so 40 turns around the innermost give 41 levels
    // against a limit of 32.
    AssemblyOpCplx* top = deepest;
    for (int i = 0; i < 40; ++i)
        top = apOps(1, {top});
    auto deep = apProcess(top);
    BTFrameAssemblyProcessInRAMV53 ram;
    EXPECT_FALSE(ram.build(out, deep.get()));
    // The same buffer served all four refused builds, so none of them may leave part of a block
    // behind.
    EXPECT_EQ(out.getSize(), 0u);
    EXPECT_TRUE(log.has("ERROR", "BTFrameAssemblyProcessV41", "build", "pAssemblyOperation is NULL"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameAssemblyProcessInRAMV53", "buildAssemblyOperation",
                        "Tree deeper than 32 levels"));
    EXPECT_TRUE(log.has("ERROR", "BTFrameAssemblyProcessV41", "build",
                        "iSizeEmptyData is negative : iSizeEmptyData=-102"));
}

TEST(APFrameV41, ChecksumCoversTheFrameAloneInAFilledBuffer)
{
    BTFrameAssemblyProcessV41 frame;
    auto process = apProcess(createAssemblyOperation(6));
    RhpBinary out;
    // A checksum taken from the start of the buffer instead of the start of the frame would
    // include these three bytes and differ from the expected block.
    const unsigned char before[3] = {0xAA, 0xBB, 0xCC};
    out.append(before, 3);
    ASSERT_TRUE(frame.build(out, process.get()));
    const Bytes b = bytesOf(out);
    ASSERT_EQ(b.size(), 3u + 1216u);
    EXPECT_EQ(Bytes(b.begin() + 3, b.end()), apBlockV41({0, 0, 0, 6, 0, 0}));
}

TEST(APFrameV41, ExtractRefusesBadBlocksWithinTheirBounds)
{
    BTFrameAssemblyProcessV41 frame;
    struct Case
    {
        const char* what;
        Bytes block;
        int code;
        const char* message;
    };
    Bytes wrongSize = apBlockV41({0, 0, 0, 6, 0, 0});
    wrongSize.push_back(0);
    Bytes wrongWord = apBlockV41({0, 0, 0, 6, 0, 0});
    // Makes the size word 0x04BF = 1215. The checksum is not renewed, so code 8 instead of 9 also
    // shows that the size is checked first.
    wrongWord[1] = 0xBF;
    Bytes badCrc = apBlockV41({0, 0, 0, 3, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 0});
    // Flips one bit in the low byte of the checksum and leaves the tree readable.
    badCrc[1215] ^= 1;
    // A child count far past the block, and a count that reaches the checksum.
    Bytes hugeCount = apBlockV41({0, 0, 0, 1, 0xFF, 0xFF});
    // 0x0252 = 594 children. Between offset 54, just after the count, and the checksum at 1214
    // there is room for 580 two-byte kinds, so the 581st would be taken from the checksum.
    Bytes toChecksum = apBlockV41({0, 0, 0, 1, 0x02, 0x52});
    // Nested sequences deeper than any process.
    Bytes deepTree = {0, 0};
    // Each group of four bytes is a kind 1 node with one child. 200 of them take 800 bytes and fit
    // the block, so it is the depth that is refused, not the length.
    for (int i = 0; i < 200; ++i)
        deepTree.insert(deepTree.end(), {0, 1, 0, 1});
    Bytes deep = apBlockV41(deepTree);
    // A tightening record cut by the checksum field.
    Bytes cutRecord = {0, 0, 0, 1, 0x02, 0x43};
    // Pads up to offset 1210. The 578 empty children from offset 54 end there, and the count
    // 0x0243 = 579 makes the tightening the last child. Its kind and first word fill the bytes up
    // to 1214; the rest of its record would have to come from the checksum.
    cutRecord.resize(1210 - 48, 0);
    cutRecord.insert(cutRecord.end(), {0, 3, 0, 1});
    Bytes cut = apBlockV41(cutRecord);
    const Case cases[] = {
        {"1217 bytes", wrongSize, 8, "Incorrect data size, uiBufferSize=1217, uiOffset=0"},
        {"size word 1215", wrongWord, 8, "Incorrect data size, uiSize=1215"},
        {"operation 4", apBlockV41({0, 0, 0, 4, 0, 0}), 8, "pAssemblyOperation is NULL"},
        {"operation 0", apBlockV41({0, 0, 0, 0}), 8, "pAssemblyOperation is NULL"},
        {"unknown start", apBlockV41({0, 9}), 8, "pStartCondition is NULL"},
        {"bad checksum", badCrc, 9, "crc does not match"},
        {"huge count", hugeCount, 8, "Not enough data, uiBufferSize=1214, uiOffset=54"},
        {"count to the checksum", toChecksum, 8, "Not enough data"},
        {"deep tree", deep, 8, "Tree deeper than 32 levels"},
        {"cut record", cut, 8, "Not enough data"},
        {"empty", Bytes(), 8, "pBuffer is NULL"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LogCapture log;
        AssemblyProcess read;
        EXPECT_EQ(frame.extract(&read, binaryOf(c.block)), c.code);
        EXPECT_NE(log.text().find(c.message), std::string::npos);
        // The checksum is compared after the trees are read, so code 9 leaves a process that
        // already holds its operation.
        if (c.code == 9)
        {
            EXPECT_NE(dynamic_cast<AOTightening*>(read.getItsAssemblyOperation()), nullptr);
        }
    }
    EXPECT_EQ(frame.extract(nullptr, binaryOf(apBlockV41({0, 0, 0, 6, 0, 0}))), 8);
}

TEST(APFrameV41, EmptyComplexNodeAndSkippedChildPlaces)
{
    BTFrameAssemblyProcessV41 frame;
    AssemblyProcess read;
    // After the empty start condition comes a kind 2 node that announces three children: kind 0,
    // kind 0, and a kind 1 node with no children. Kind 0 takes up a place in the count but adds no
    // child, so one is left.
    ASSERT_EQ(frame.extract(&read, binaryOf(apBlockV41({0, 0, 0, 2, 0, 3, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}))),
              0);
    auto* root = dynamic_cast<AssemblyOpCplx*>(read.getItsAssemblyOperation());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getItsAssemblyOperation().size(), 1u);
    EXPECT_EQ(root->getItsAssemblyOperation().front()->getType(), 1);
}

TEST(APFrameV32, TightCodesAndTheOlderTighteningRecord)
{
    auto process = apProcess(apTightening());
    // 300 does not fit in a byte, but this older record gives the retries the whole word.
    static_cast<AOTightening*>(process->getItsAssemblyOperation())->setUiNoOfRetries(300);
    static_cast<AOTightening*>(process->getItsAssemblyOperation())->setEBatchIncMode(1);
    TightCode code;
    // Two characters more than the 30-byte field holds: the block and the read back code both have
    // 30.
    code.setSCode(std::string(32, 'T'));
    process->setItsTightCode(0, code);
    code.setSCode("B");
    process->setItsTightCode(3, code);
    code.setSCode("kept");
    // The block has places 0 to 3 only. Place 5 is not written, and reading leaves the target's
    // own place 5 alone, which is why "other" is still there below.
    process->setItsTightCode(5, code);

    BTFrameAssemblyProcessV32 v32;
    BTFrameAssemblyProcessV36 v36;
    RhpBinary b32, b36;
    ASSERT_TRUE(v32.build(b32, process.get()));
    ASSERT_TRUE(v36.build(b36, process.get()));
    const Bytes a = bytesOf(b32), b = bytesOf(b36);
    ASSERT_EQ(a.size(), 1336u);
    EXPECT_EQ(apAt(a, 0, 2), (Bytes{0x05, 0x38}));
    EXPECT_EQ(apAt(a, 46, 30), Bytes(30, 'T'));
    // Places 1 and 2 were not set and go out as zeros. Place 3 follows at 46 + 3 * 30 = 136.
    EXPECT_EQ(apAt(a, 76, 60), Bytes(60, 0));
    Bytes fourth = {'B'};
    fourth.resize(30, 0);
    EXPECT_EQ(apAt(a, 136, 30), fourth);
    // The reserved word and an absent start condition, which puts the operation at 170.
    EXPECT_EQ(apAt(a, 166, 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(apAt(a, 170, 2), (Bytes{0, 3}));
    // The retries word is 300 = 0x012C, without a counter. The batch increment mode set above
    // appears only in V36, as bit 10: flags 0x060B there against 0x020B in V32.
    EXPECT_EQ(apAt(a, 170 + 12, 4), (Bytes{0x01, 0x2C, 0x02, 0x0B}));
    EXPECT_EQ(apAt(b, 170 + 12, 4), (Bytes{0x01, 0x2C, 0x06, 0x0B}));
    EXPECT_EQ(apAt(a, 1334, 2), (Bytes{static_cast<std::uint8_t>(apKermit(a, 0, 1334) >> 8),
                                       static_cast<std::uint8_t>(apKermit(a, 0, 1334))}));

    AssemblyProcess read;
    code.setSCode("other");
    read.setItsTightCode(5, code);
    ASSERT_EQ(v32.extract(&read, b32), 0);
    EXPECT_EQ(read.getItsTightCode(0)->getSCode(), std::string(30, 'T'));
    EXPECT_EQ(read.getItsTightCode(3)->getSCode(), "B");
    EXPECT_EQ(read.getItsTightCode(3)->getUiTightCodeNbr(), 3u);
    EXPECT_EQ(read.getItsTightCode(5)->getSCode(), "other");
    EXPECT_EQ(static_cast<AOTightening*>(read.getItsAssemblyOperation())->getUiNoOfRetries(), 300);

    LogCapture log;
    AssemblyProcess other;
    // A V41 block is refused by its length, 1216 instead of 1336. The error is logged under the
    // V32 name, although V36 was called.
    EXPECT_EQ(v36.extract(&other, binaryOf(apBlockV41({0, 0, 0, 6, 0, 0}))), 8);
    EXPECT_TRUE(log.has("ERROR", "BTFrameAssemblyProcessV32", "extract",
                        "Incorrect data size, uiBufferSize=1216, uiOffset=0"));
}

TEST(APFrameInRAM, VariableLengthBlocks)
{
    BTFrameAssemblyProcessInRAMV53 frame;
    auto output = apProcess(createAssemblyOperation(6));
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, output.get()));
    // The size word states the real length: 2 + 44 + 8 bytes of reserved word and trees + 2 of
    // checksum = 56 = 0x38.
    Bytes expected = {0x00, 0x38};
    const Bytes id = apIdentity();
    expected.insert(expected.end(), id.begin(), id.end());
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 6, 0, 0});
    const std::uint16_t crc = apKermit(expected, 0, 54);
    expected.push_back(static_cast<std::uint8_t>(crc >> 8));
    expected.push_back(static_cast<std::uint8_t>(crc));
    EXPECT_EQ(bytesOf(out), expected);

    auto tightening = apProcess(apTightening());
    RhpBinary block;
    ASSERT_TRUE(frame.build(block, tightening.get()));
    // 16 bytes more than the block above, for the eight words of the tightening record.
    EXPECT_EQ(block.getSize(), 72u);

    LogCapture log;
    Bytes longer = bytesOf(block);
    // The size word now claims one byte more than the buffer has.
    longer[1] = 73;
    AssemblyProcess read;
    EXPECT_EQ(frame.extract(&read, binaryOf(longer)), 8);
    // The size word agrees with the buffer, but there is no room for an identity or a checksum.
    // The single byte after it cannot even hold a size word.
    Bytes tiny = {0x00, 0x02};
    EXPECT_EQ(frame.extract(&read, binaryOf(tiny)), 8);
    EXPECT_EQ(frame.extract(&read, binaryOf({0x00})), 8);
    Bytes cut = bytesOf(block);
    // Size word and buffer agree on 40, yet the identity alone runs to offset 46, so a matching
    // length is not enough.
    cut[1] = 40;
    cut.resize(40);
    EXPECT_EQ(frame.extract(&read, binaryOf(cut)), 8);
    AssemblyProcess none;
    RhpBinary nothing;
    EXPECT_FALSE(frame.build(nothing, &none));
    EXPECT_EQ(nothing.getSize(), 0u);
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameAssemblyProcessInRAMV53", "extract", "Incorrect data size, uiSize=73"));
}

TEST(APListFrame, OneEntryPerPlaceHeld)
{
    BTFrameAPListV32 frame;
    // 251 places of 16 bytes, one GUID each.
    Bytes data(4016, 0);
    // Sets the last byte of the last place, so entry 250 has 1 in its fourth GUID part. The places
    // left at zero are not counted as entries.
    data[250 * 16 + 15] = 0x01;
    APListBT list;
    ASSERT_EQ(frame.extract(&list, binaryOf(data)), 0);
    ASSERT_EQ(list.getNbAps(), 1);
    ASSERT_NE(list.getItsAPListIdsBT(250), nullptr);
    EXPECT_EQ(list.getItsAPListIdsBT(250)->getItsUniqueIdentifier()->getGuidPart4(), 1u);
    APListBT empty;
    // An empty buffer is accepted and means an empty list.
    EXPECT_EQ(frame.extract(&empty, RhpBinary()), 0);
    EXPECT_EQ(empty.getNbAps(), 0);
    LogCapture log;
    data.push_back(0);
    EXPECT_EQ(frame.extract(&empty, binaryOf(data)), 8);
    EXPECT_EQ(empty.getNbAps(), 0);
    EXPECT_TRUE(
        log.has("ERROR", "BTFrameAPListV32", "extract", "Incorrect data size, aBuffer.getSize()=4017"));
}

TEST(APSelectFrame, BuildsAndReadsTheSelection)
{
    BTFrameAPSelectV32 frame;
    APSelectBT select;
    // 259 = 0x0103, so swapped bytes would show in the first two bytes expected.
    select.setUiAPId(259);
    UniqueIdentifier* id = select.getItsUniqueIdentifier();
    id->setGuidPart1(0x01020304);
    id->setGuidPart2(0x05060708);
    id->setGuidPart3(0x090A0B0C);
    id->setGuidPart4(0x0D0E0F10);
    RhpBinary out;
    ASSERT_TRUE(frame.build(out, &select));
    const Bytes expected = {0x01, 0x03, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                            0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
    EXPECT_EQ(bytesOf(out), expected);
    APSelectBT read;
    ASSERT_EQ(frame.extract(&read, out), 0);
    EXPECT_EQ(read.getUiAPId(), 259u);
    EXPECT_EQ(*read.getItsUniqueIdentifier(), *id);

    // A short buffer reads as zeros after its end; a longer one is refused.
    APSelectBT shortRead;
    // The id is complete, but only one GUID byte is there; it is the high byte of part 1, hence
    // 0x01000000.
    ASSERT_EQ(frame.extract(&shortRead, binaryOf({0x00, 0x05, 0x01})), 0);
    EXPECT_EQ(shortRead.getUiAPId(), 5u);
    EXPECT_EQ(shortRead.getItsUniqueIdentifier()->getGuidPart1(), 0x01000000u);
    Bytes longer = expected;
    longer.push_back(0);
    EXPECT_EQ(frame.extract(&read, binaryOf(longer)), 8);
    // A null target gives 7 here, where the V41 process frame gives 8.
    EXPECT_EQ(frame.extract(nullptr, out), 7);
    EXPECT_FALSE(frame.build(out, nullptr));
}
