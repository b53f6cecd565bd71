#include "Mask.h"
#include "ExtendedIdentifier.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MaskTest
{
// The 1-based positions the table selects.
std::vector<int> selected(const Mask& mask)
{
    std::vector<int> positions;
    for (int i = 0; i < Mask::kNbPositions; ++i)
        if (mask.getSelection(i) == 0xFF)
            positions.push_back(i + 1);
        else
            EXPECT_EQ(mask.getSelection(i), 0) << "entry " << i;
    return positions;
}

std::vector<int> range(int from, int to)
{
    std::vector<int> r;
    for (int p = from; p <= to; ++p)
        r.push_back(p);
    return r;
}

ExtendedIdentifier identifier(int source, bool acceptAny, const std::string& tools = "ALL")
{
    ExtendedIdentifier id(EXTENDED_IDENTIFIER_PSET_MODE);
    id.setESource(static_cast<IDENT_SOURCE>(source));
    id.setBAcceptAny(acceptAny);
    id.setSToolList(tools);
    return id;
}

TEST(Mask, BuildsTheSelectionFromThePositionList)
{
    struct Case
    {
        std::string sMask;
        bool ok;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"", true, {}},
        {"1-3,5", true, {1, 2, 3, 5}},
        {"5-3", true, {}},
        {"0,181", true, {}},
        {"170-200", true, range(170, 180)},
        {"2,x,4", false, {2}},
        {"1,,3", false, {1}},
        {"1,2,", true, {1, 2}},
        {" 7", true, {7}},
        {"-3", false, {}},
        {"4- 6,9junk", true, {4, 5, 6, 9}},
        {"3 -5", false, {}},
        {"2,7-", false, {2}},
        {"-2-2", true, {1, 2}},
        {"99999999999999999999999", true, {}},
        {"178-99999999999999999999999", true, {178, 179, 180}},
        {"-99999999999999999999999-1", true, {1}},
    };
    for (const Case& c : cases)
    {
        Mask mask;
        mask.setSelection(40, 0xFF); // cleared by the rebuild
        mask.setSMask(c.sMask);
        EXPECT_EQ(mask.buildSelection(), c.ok) << '"' << c.sMask << '"';
        EXPECT_EQ(selected(mask), c.positions) << '"' << c.sMask << '"';
    }
}

TEST(Mask, AppliesToTheCharactersThatExist)
{
    Mask mask;
    mask.setSMask("1-3,5");
    ASSERT_TRUE(mask.buildSelection());
    EXPECT_EQ(mask.applyMask("ABCDEFG"), "ABCE");
    EXPECT_EQ(mask.applyMask("AB"), "AB");
    EXPECT_EQ(mask.applyMask(""), "");

    mask.setSMask("1-200");
    mask.buildSelection();
    const std::string longer(200, 'x');
    EXPECT_EQ(mask.applyMask(longer), std::string(180, 'x'));

    // A zero byte at a selected position is not taken.
    mask.setSMask("1-3");
    mask.buildSelection();
    EXPECT_EQ(mask.applyMask(std::string("A\0C", 3)), "AC");
}

TEST(Mask, SetSMaskLeavesTheTableUntilRebuiltAndCopiesCarryIt)
{
    Mask mask;
    mask.setSMask("2");
    EXPECT_TRUE(selected(mask).empty());
    mask.buildSelection();
    mask.setSStringToMatch("B");

    Mask copy(mask);
    EXPECT_EQ(copy, mask);
    EXPECT_EQ(selected(copy), std::vector<int>{2});
    Mask assigned;
    assigned = mask;
    EXPECT_EQ(assigned, mask);

    // Equality looks at the table too, not only at the texts.
    assigned.setSelection(9, 0xFF);
    EXPECT_NE(assigned, mask);
    assigned = mask;
    assigned.setSStringToMatch("C");
    EXPECT_NE(assigned, mask);
}

TEST(Mask, SelectionOutsideTheTableIsRefusedWithALogLine)
{
    Mask mask;
    std::string log = loggedBy(
        [&]
        {
            mask.setSelection(180, 0xFF);
            mask.setSelection(-1, 0xFF);
            EXPECT_EQ(mask.getSelection(180), 0);
            EXPECT_EQ(mask.getSelection(-5), 0);
        });
    EXPECT_TRUE(mentions(log, "position out of range : 180"));
    EXPECT_TRUE(mentions(log, "position out of range : -5"));
    EXPECT_EQ(mask, Mask());
    mask.setSelection(179, 0xFF);
    EXPECT_EQ(selected(mask), std::vector<int>{180});
}

TEST(Mask, WrittenAndReadBackWithTheTableRebuilt)
{
    Mask mask;
    mask.setSMask("2-4");
    mask.setSStringToMatch("BCD");
    mask.buildSelection();
    RecordingSerializer s;
    mask.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "sMask"}, {3, "sStringToMatch"}}));

    Mask back;
    treeRoundTrip(mask, back);
    EXPECT_EQ(back, mask);
    EXPECT_EQ(back.applyMask("ABCDE"), "BCD");

    // Missing keys leave what was there; setDefaultValues empties everything.
    RecordingSerializer empty;
    back.unserializeAttributes(empty);
    EXPECT_EQ(back, mask);
    back.setDefaultValues();
    EXPECT_EQ(back, Mask());
}

TEST(ResultMask, ComparesAndStoresItsNumbersWithTheMask)
{
    ResultMask mask(7, 3);
    mask.setSMask("1-2");
    mask.buildSelection();
    RecordingSerializer s;
    mask.serializeAttributes(s);
    EXPECT_EQ(s.indexOf("uiId"), 4);
    EXPECT_EQ(s.indexOf("iPositionInResult"), 5);
    EXPECT_EQ(s.indexOf("sMask"), 1);
    EXPECT_EQ(mask.getClassName(), "ResultMask");

    ResultMask back;
    treeRoundTrip(mask, back);
    EXPECT_EQ(back, mask);
    EXPECT_EQ(back.getUiId(), 7u);
    EXPECT_EQ(back.getIPositionInResult(), 3);

    ResultMask other(mask);
    other.setUiId(8);
    EXPECT_NE(other, mask);
    other = mask;
    other.setIPositionInResult(4);
    EXPECT_NE(other, mask);
    other = mask;
    other.setSMask("1");
    other.buildSelection();
    EXPECT_NE(other, mask);

    Mask* base = &other;
    base->setDefaultValues();
    EXPECT_EQ(other, ResultMask(0, 0));
}

TEST(ExtendedIdentifier, SourceRules)
{
    // (eSource, received source, tool, tool list, match)
    struct Case
    {
        int eSource;
        int source;
        int tool;
        std::string tools;
        bool match;
    };
    const Case cases[] = {
        {0, 0, 1, "ALL", false}, {2, 2, 1, "ALL", true},   {2, 4, 1, "ALL", true},  {2, 5, 1, "ALL", true},
        {2, 6, 1, "ALL", true},  {2, 7, 1, "ALL", true},   {2, 9, 1, "1", true},    {2, 3, 1, "ALL", false},
        {2, 8, 1, "ALL", false}, {2, 10, 1, "ALL", false}, {4, 2, 1, "ALL", false}, {9, 9, 3, "1,3", true},
        {9, 9, 2, "1,3", false}, {9, 9, 77, "ALL", true},  {9, 9, 0, "all", true},  {9, 9, 1, "all", false},
        {9, 9, 3, ",3,,", true}, {5, 5, 2, "1", true},     {9, 2, 1, "ALL", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(identifier(c.eSource, true, c.tools).isMatching(c.source, c.tool, "anything"), c.match)
            << c.eSource << " from " << c.source << " tool " << c.tool << " list " << c.tools;
}

TEST(ExtendedIdentifier, LengthAndTextRules)
{
    ExtendedIdentifier id = identifier(3, false);
    EXPECT_FALSE(id.isMatching(3, 0, "12345678")); // no length, no text: nothing
    id.setUiLength(8);
    EXPECT_TRUE(id.isMatching(3, 0, "12345678"));
    EXPECT_FALSE(id.isMatching(3, 0, "1234567"));

    id.setUiLength(0);
    id.getItsMask()->setSMask("1-3");
    id.getItsMask()->buildSelection();
    id.getItsMask()->setSStringToMatch("ABC");
    EXPECT_TRUE(id.isMatching(3, 0, "ABCXYZ"));
    EXPECT_FALSE(id.isMatching(3, 0, "abcXYZ"));
    EXPECT_FALSE(id.isMatching(3, 0, "AB"));
    id.setUiLength(6);
    EXPECT_TRUE(id.isMatching(3, 0, "ABCXYZ"));
    EXPECT_FALSE(id.isMatching(3, 0, "ABCXYZW"));
    EXPECT_FALSE(id.isMatching(4, 0, "ABCXYZ"));
    id.setBAcceptAny(true);
    EXPECT_TRUE(id.isMatching(3, 0, ""));
}

TEST(ExtendedIdentifier, KeysMoveForTheStartConditionOwner)
{
    ExtendedIdentifier action(EXTENDED_IDENTIFIER_IDENTIFIER_ACTION);
    ExtendedIdentifier start(EXTENDED_IDENTIFIER_START_BY_IDENT);
    RecordingSerializer a;
    RecordingSerializer s;
    action.serializeAttributes(a);
    start.serializeAttributes(s);
    const std::vector<std::pair<int, std::string>> actionKeys = {
        {108, "tType"}, {1, "bAcceptAny"}, {5, "eSource"}, {3, "sName"}, {4, "uiLength"}, {107, "sToolList"}};
    const std::vector<std::pair<int, std::string>> startKeys = {{108, "tType"},    {101, "bAcceptAny"},
                                                                {103, "eSource"},  {104, "sName"},
                                                                {105, "uiLength"}, {107, "sToolList"}};
    EXPECT_EQ(a.written, actionKeys);
    EXPECT_EQ(s.written, startKeys);
    EXPECT_EQ(start.getAttributeIndex(2), 2);
    EXPECT_EQ(start.getAttributeIndex(107), 107);
    EXPECT_EQ(ExtendedIdentifier(EXTENDED_IDENTIFIER_PSET_MODE).getAttributeIndex(1), 1);
    EXPECT_EQ(s.get<std::string>("sToolList"), "ALL");
}

TEST(ExtendedIdentifier, WrittenAndReadBackWithItsMask)
{
    ExtendedIdentifier source(EXTENDED_IDENTIFIER_START_BY_IDENT);
    source.setBAcceptAny(true);
    source.setESource(static_cast<IDENT_SOURCE>(9));
    source.setSName("part");
    source.setSToolList("1,2");
    source.setUiLength(12);
    source.getItsMask()->setSMask("1-4");
    source.getItsMask()->setSStringToMatch("AB12");
    source.getItsMask()->buildSelection();

    ExtendedIdentifier back(EXTENDED_IDENTIFIER_IDENTIFIER_ACTION);
    treeRoundTrip(source, back);
    // The reader ends each object it filled with postUnserialize.
    back.getItsMask()->postUnserialize();
    EXPECT_EQ(back, source);
    EXPECT_EQ(back.getTType(), EXTENDED_IDENTIFIER_START_BY_IDENT);

    bool created = false;
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsMask", "Mask", 0, created), back.getItsMask());
    EXPECT_FALSE(created);
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsMask", "ResultMask", 0, created), nullptr);
    EXPECT_EQ(back.unserializeGetCompositionPointer("itsResultMask", "Mask", 0, created), nullptr);

    // Every field takes part in equality.
    ExtendedIdentifier other(back);
    other.setSName("other");
    EXPECT_NE(other, back);
    other = back;
    other.setTType(EXTENDED_IDENTIFIER_PSET_MODE);
    EXPECT_NE(other, back);
    other = back;
    other.getItsMask()->setSStringToMatch("x");
    EXPECT_NE(other, back);
}

TEST(ExtendedIdentifier, OutOfRangeAndMissingValuesReadAsDefaults)
{
    ThresholdScope threshold(Loggable::ERROR);
    struct Case
    {
        int tType;
        int eSource;
        EXTENDED_IDENTIFIER type;
        int source;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {7,
         11,
         EXTENDED_IDENTIFIER_IDENTIFIER_ACTION,
         0,
         {"Reading Error param : tType set to default value : EXTENDED_IDENTIFIER_IDENTIFIER_ACTION",
          "Reading Error param : eSource set to default value : IDENT_SOURCE_UNKNOWN"}},
        {0,
         -1,
         EXTENDED_IDENTIFIER_IDENTIFIER_ACTION,
         0,
         {"tType set to default value", "eSource set to default value"}},
        {3, 10, EXTENDED_IDENTIFIER_START_BY_IDENT, 10, {}},
        {1, 0, EXTENDED_IDENTIFIER_IDENTIFIER_ACTION, 0, {}},
    };
    for (const Case& c : cases)
    {
        RecordingSerializer s;
        s.writeInt32(108, "tType", c.tType);
        s.writeInt32(103, "eSource", c.eSource);
        ExtendedIdentifier id(EXTENDED_IDENTIFIER_PSET_MODE);
        const std::string log = loggedBy([&] { id.unserializeAttributes(s); });
        EXPECT_EQ(id.getTType(), c.type) << c.tType;
        EXPECT_EQ(id.getESource(), c.source) << c.eSource;
        for (const std::string& line : c.logged)
            EXPECT_TRUE(mentions(log, line)) << line;
        if (c.logged.empty())
            EXPECT_EQ(log, "");
        else
        {
            EXPECT_TRUE(mentions(log, "ExtendedIdentifier"));
            EXPECT_TRUE(mentions(log, "unserializeAttributes"));
        }
    }

    // Without the keys: tType 1, eSource 0, the other fields as they were.
    ExtendedIdentifier id(EXTENDED_IDENTIFIER_START_BY_IDENT);
    id.setESource(static_cast<IDENT_SOURCE>(4));
    id.setSName("kept");
    RecordingSerializer empty;
    EXPECT_EQ(loggedBy([&] { id.unserializeAttributes(empty); }), "");
    EXPECT_EQ(id.getTType(), EXTENDED_IDENTIFIER_IDENTIFIER_ACTION);
    EXPECT_EQ(id.getESource(), IDENT_SOURCE_UNKNOWN);
    EXPECT_EQ(id.getSName(), "kept");
    EXPECT_EQ(id.getSToolList(), "ALL");
}
} // namespace MaskTest
