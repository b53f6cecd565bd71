/*
 * Checks PsetList and PsetInfo in memory: storing to mark-up text and loading it again,
 * comparison, copying, and the calls a serializer makes on them. The helpers pair a Store with a
 * Load through separate support objects, so nothing but the text passes from one list to the
 * other. Order matters in the text and in the entries, but not in the comparison of two lists,
 * which is why some tests also look at the numbers in sequence.
 */
#include "PsetList.h"
#include "MarkUpPSBuffer.h"
#include "PsetListTestTools.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using psettest::listOf;

namespace
{
std::string storeText(PsetList& list)
{
    MarkUpPSBuffer support("ConfigFile");
    EXPECT_EQ(list.Store(support), 0);
    return support.getBuffer();
}

// Returns the code of Load unchanged, so a caller can expect a failure as well as success. Mode 0
// is the one that really reads; modes 2 and 3 are tried further down.
int loadText(PsetList& list, const std::string& text)
{
    MarkUpPSBuffer support;
    support.setBuffer(text);
    return list.Load(support, 0);
}

// Keeps the order of the entries, which operator== on two lists would not reveal.
std::vector<int> numbers(const PsetList& list)
{
    std::vector<int> result;
    for (const auto& info : list.getItsPsetInfo())
        result.push_back(info->getPsetNumber());
    return result;
}
} // namespace

TEST(PsetList, StoreThenLoadGivesAnEqualListInTheSameOrder)
{
    PsetList list = listOf({{5, "front"}, {7, "rear"}});
    const std::string text = storeText(list);
    EXPECT_NE(text.find("<PsetList>"), std::string::npos) << text;
    // In the text the number stands before the description, the reverse of the order a serializer
    // sees.
    EXPECT_LT(text.find("iId : 5"), text.find("sDescription : front")) << text;

    PsetList back;
    ASSERT_EQ(loadText(back, text), 0);
    EXPECT_EQ(back, list);
    EXPECT_EQ(numbers(back), (std::vector<int>{5, 7}));
    EXPECT_EQ(back.getItsPsetInfo()[1]->getSDescription(), "rear");
}

TEST(PsetList, LoadingAnEmptyListEmptiesTheTarget)
{
    PsetList empty;
    const std::string text = storeText(empty);
    // With no entries the block is left out altogether, so the load has to take a missing block as
    // an empty list.
    EXPECT_EQ(text.find("itsPsetInfo"), std::string::npos) << text;
    PsetList target = listOf({{1, "a"}});
    ASSERT_EQ(loadText(target, text), 0);
    EXPECT_TRUE(target.getItsPsetInfo().empty());
}

TEST(PsetList, DescriptionWithALineFeedSurvivesTheText)
{
    PsetList list = listOf({{3, "two\nlines"}});
    const std::string text = storeText(list);
    // A line feed would end the line in this line-based form, so it is stored as the byte 0x07 and
    // turned back on loading.
    EXPECT_NE(text.find("two\x07lines"), std::string::npos);
    PsetList back;
    ASSERT_EQ(loadText(back, text), 0);
    EXPECT_EQ(back.getItsPsetInfo()[0]->getSDescription(), "two\nlines");
}

TEST(PsetList, ModeTwoDoesNothing)
{
    PsetList list = listOf({{1, "a"}});
    MarkUpPSBuffer support;
    support.setBuffer("<ConfigFile>\n</ConfigFile>\n");
    // The text has a root but no list in it. The result 0 and the untouched entry show that this
    // mode returns before it looks at the content.
    EXPECT_EQ(list.Load(support, 2), 0);
    EXPECT_EQ(numbers(list), (std::vector<int>{1}));
    PsetInfo info;
    EXPECT_EQ(info.Load(support, 3), 0);
}

TEST(PsetList, ParseErrorLeavesTheListAndIsLogged)
{
    PsetList list = listOf({{1, "a"}});
    testing::internal::CaptureStdout();
    // Two blocks are opened and neither is closed, which gives -2 before the entry in the list is
    // touched.
    EXPECT_EQ(loadText(list, "<ConfigFile>\n<PsetList>\n"), -2);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("PsetList|L"), std::string::npos);
    EXPECT_EQ(numbers(list), (std::vector<int>{1}));
}

TEST(PsetList, EqualityIgnoresOrderButNotContent)
{
    EXPECT_EQ(listOf({{1, "a"}, {2, "b"}}), listOf({{2, "b"}, {1, "a"}}));
    EXPECT_NE(listOf({{1, "a"}, {2, "b"}}), listOf({{1, "a"}, {2, "B"}}));
    // Repeated entries count: one {1, "a"} is not equal to two of them, although both lists hold
    // the same set of values.
    EXPECT_NE(listOf({{1, "a"}}), listOf({{1, "a"}, {1, "a"}}));
}

TEST(PsetList, CopiesOwnTheirEntries)
{
    PsetList list = listOf({{1, "a"}});
    PsetList copy(list);
    // The entry is changed and then deleted in the source. A copy that shared its entries would
    // show "changed" or lose the entry.
    list.getItsPsetInfo()[0]->setSDescription("changed");
    list.deleteItsPsetInfo(list.getItsPsetInfo()[0].get());
    EXPECT_TRUE(list.getItsPsetInfo().empty());
    ASSERT_EQ(copy.getItsPsetInfo().size(), 1u);
    EXPECT_EQ(copy.getItsPsetInfo()[0]->getSDescription(), "a");
    // Self-assignment must not empty the list before its entries have been copied.
    copy = std::as_const(copy);
    EXPECT_EQ(copy.getItsPsetInfo().size(), 1u);
}

TEST(PsetList, SerializerSeesDescriptionBeforeNumberAndTheEntriesAsOneList)
{
    PsetInfo info;
    info.setIId(9);
    info.setSDescription("x");
    RecordingSerializer s;
    info.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{0, "sDescription"}, {1, "iId"}}));

    PsetList list = listOf({{1, "a"}, {2, "b"}});
    RecordingSerializer r;
    list.serializeRelations(r);
    ASSERT_EQ(r.relations.size(), 1u);
    EXPECT_EQ(r.relations[0].second.size(), 2u);
    bool created = true;
    // Asking for the pointer also appends a new entry, so the size goes from 2 to 3. An unknown
    // class name gives null.
    EXPECT_NE(list.unserializeGetCompositionPointer("itsPsetInfo", "PsetInfo", 0, created), nullptr);
    EXPECT_EQ(list.getItsPsetInfo().size(), 3u);
    EXPECT_EQ(list.unserializeGetCompositionPointer("itsPsetInfo", "Other", 0, created), nullptr);
}
