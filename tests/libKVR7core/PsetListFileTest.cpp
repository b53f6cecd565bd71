/*
 * Drives the file, text and byte entry points of PsetListFile with a PsetList and checks both the
 * return codes and the list that is left behind. A list is stored, compared with the text that the
 * list's own Store produces, and loaded back. Malformed texts are then loaded into a list that
 * already holds an entry, since a failed load has to leave its target as it was. The final test
 * works one level lower and reuses one support object for two loads, which is possible because a
 * load leaves no root object in it.
 */
#include "PsetListFile.h"
#include "FileSystemTestFolder.h"
#include "MarkUpPSBuffer.h"
#include "PsetList.h"
#include "PsetListTestTools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using psettest::listOf;

namespace
{
// Gives the reference text through the list's own Store, so that PsetListFile's output is compared
// with the model's form and not with a copy typed in here.
std::string textOf(PsetList& list)
{
    MarkUpPSBuffer support;
    EXPECT_EQ(list.Store(support), 0);
    return support.getBuffer();
}

// Opens the three blocks that surround the entries. A case joins this head, some entries and
// kTail, so a fault in the entries is the only thing wrong with the text.
const char kHead[] = "<DefaultName>\n__Ident : 0\n<PsetList>\n<itsPsetInfo>\n";
const char kTail[] = "</itsPsetInfo>\n</PsetList>\n</DefaultName>\n";

// The number is a string so that a case can pass text that no int could hold, such as "12abc" or a
// number with a zero byte behind it.
std::string entry(int ident, const std::string& number, const std::string& description = "d")
{
    return "__Ident : " + std::to_string(ident) + "\n<PsetInfo>\niId : " + number +
           "\nsDescription : " + description + "\n</PsetInfo>\n";
}

class PsetListFileTest : public FileSystemTestFolder
{
};
} // namespace

TEST_F(PsetListFileTest, WrittenAndReadBackIsEqual)
{
    // Texts that the mark-up form must carry: a line feed, the byte 0x07, a
    // carriage return inside, block-like text.
    PsetList list = listOf(
        {{5, "front"}, {7, "two\nlines"}, {-3, "bell\x07 here"}, {9, "a\rb"}, {11, "</PsetInfo>"}, {12, ""}});
    const std::string path = folder + "/psets.txt";
    ASSERT_EQ(PsetListFile::store(path, list), 0);
    EXPECT_EQ(readDisk("psets.txt"), textOf(list));
    std::string text;
    ASSERT_EQ(PsetListFile::storeText(list, text), 0);
    EXPECT_EQ(text, textOf(list));

    // Starting with an old entry shows that a load replaces the content and does not append to it.
    PsetList back = listOf({{1, "old"}});
    ASSERT_EQ(PsetListFile::load(path, back), 0);
    EXPECT_EQ(back, list);
    ASSERT_EQ(back.getItsPsetInfo().size(), list.getItsPsetInfo().size());
    // Comparing by position is needed as well, because the equality of two lists ignores the order
    // of their entries.
    for (std::size_t i = 0; i < list.getItsPsetInfo().size(); ++i)
        EXPECT_EQ(*back.getItsPsetInfo()[i], *list.getItsPsetInfo()[i]) << i;

    PsetList empty;
    ASSERT_EQ(PsetListFile::store(path, empty), 0);
    // The target still holds the six entries of the first load, so an empty result proves that
    // they were removed.
    ASSERT_EQ(PsetListFile::load(path, back), 0);
    EXPECT_TRUE(back.getItsPsetInfo().empty());
}

TEST_F(PsetListFileTest, FilesThatCannotBeOpenedAreReported)
{
    PsetList list = listOf({{1, "kept"}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(PsetListFile::load(folder + "/absent.txt", list), -1);
    EXPECT_EQ(PsetListFile::store(folder + "/no/such/folder/psets.txt", list), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" Cannot open the file"), std::string::npos) << out;
    EXPECT_EQ(list, listOf({{1, "kept"}}));
}

TEST_F(PsetListFileTest, BadTextsLoadAsFailuresAndChangeNothing)
{
    PsetList good = listOf({{5, "front"}, {7, "rear"}});
    const std::string text = textOf(good);
    // The blocks are balanced and sit in a valid frame. Only the nesting, ten levels beyond
    // kMaxDepth even without the frame, can make this text fail.
    std::string deep = std::string(kHead);
    for (int i = 0; i < PSBuffer::kMaxDepth + 10; ++i)
        deep += "<a>\n";
    for (int i = 0; i < PSBuffer::kMaxDepth + 10; ++i)
        deep += "</a>\n";
    deep += kTail;
    struct Case
    {
        const char* name;
        std::string text;
        int rc;
    };
    // Two groups of failure: -2 where the block structure is broken or is not that of a list, and
    // -5 where the blocks are well formed but a number or an ident in them is not acceptable.
    // 2147483648 is one more than a 32-bit int can hold. The zero byte case needs the string
    // constructor with a length, as a plain literal would end at "12".
    std::vector<Case> cases = {
        {"empty", "", -2},
        {"no line end", "<DefaultName>", -2},
        {"garbage", "garbage\n\x01\x02\n", -2},
        {"only the root", "<DefaultName>\n</DefaultName>\n", -2},
        {"another class", "<DefaultName>\n__Ident : 0\n<PsetInfo>\niId : 3\n</PsetInfo>\n</DefaultName>\n",
         -2},
        {"wrong closing name",
         std::string(kHead) + entry(1, "4") + "</itsPsetInfo>\n</Other>\n</DefaultName>\n", -2},
        {"too deep", deep, -2},
        {"number too big", std::string(kHead) + entry(1, "99999999999999999999") + kTail, -5},
        {"number beyond int", std::string(kHead) + entry(1, "2147483648") + kTail, -5},
        {"not a number", std::string(kHead) + entry(1, "12abc") + kTail, -5},
        {"zero byte behind the number", std::string(kHead) + entry(1, std::string("12\0", 3)) + kTail, -5},
        {"ident read twice", std::string(kHead) + entry(1, "4") + entry(1, "5") + kTail, -5},
        {"element line without its block", std::string(kHead) + "__Ident : 1\n" + entry(2, "4") + kTail, -5},
    };
    // The cuts fall at 1, 6, 11 and so on, always short of the full length. Where a cut falls
    // decides which error comes first, so rc 0 here means "some failure" and not success.
    for (std::size_t cut = 1; cut < text.size(); cut += 5)
        cases.push_back({"truncated", text.substr(0, cut), 0});
    for (const Case& c : cases)
    {
        PsetList list = listOf({{1, "kept"}});
        testing::internal::CaptureStdout();
        const int rc = PsetListFile::loadText(c.text, list);
        testing::internal::GetCapturedStdout();
        if (c.rc != 0)
            EXPECT_EQ(rc, c.rc) << c.name;
        else
            EXPECT_NE(rc, 0) << c.name << " at " << c.text.size();
        EXPECT_EQ(list, listOf({{1, "kept"}})) << c.name;
        // The same bytes go through the byte entry point, which reports by bool and so gives no
        // reason for the failure.
        EXPECT_FALSE(PsetListFile::loadBytes(reinterpret_cast<const std::uint8_t*>(c.text.data()),
                                             c.text.size(), list))
            << c.name;
    }

    // Bounds of the number: the extremes of an int load.
    PsetList list;
    // The second number has a blank on both sides, which the load accepts, unlike the letters in
    // "12abc".
    ASSERT_EQ(PsetListFile::loadText(
                  std::string(kHead) + entry(1, "-2147483648") + entry(2, " 2147483647 ") + kTail, list),
              0);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    EXPECT_EQ(list, listOf({{-2147483647 - 1, "d"}, {2147483647, "d"}}));
    EXPECT_TRUE(
        PsetListFile::loadBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), list));
    EXPECT_EQ(list, good);
    EXPECT_FALSE(PsetListFile::loadBytes(nullptr, 3, list));
}

TEST(PsetInfoLoad, AsTheRootItLeavesNoStaleRootInTheSupport)
{
    PsetInfo info;
    info.setIId(8);
    info.setSDescription("alone");
    MarkUpPSBuffer support;
    ASSERT_EQ(info.Store(support), 0);
    const std::string infoText = support.getBuffer();

    MarkUpPSBuffer reader;
    reader.setBuffer(infoText);
    PsetInfo back;
    ASSERT_EQ(back.Load(reader, 0), 0);
    EXPECT_EQ(back, info);
    // The support must not keep a pointer to the object it has just filled, or the next load would
    // start from a stale root.
    EXPECT_EQ(reader.getRootObject(), nullptr);
    EXPECT_TRUE(reader.getItems().empty());

    // The same support then loads a list from its own new text.
    PsetList list = listOf({{5, "front"}, {7, "rear"}});
    reader.setBuffer(textOf(list));
    PsetList loaded;
    ASSERT_EQ(loaded.Load(reader, 0), 0);
    EXPECT_EQ(loaded, list);
    EXPECT_TRUE(loaded.wasLastLoadComplete());
    EXPECT_EQ(reader.getRootObject(), nullptr);
}
