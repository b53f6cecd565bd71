#include "Level.h"
#include "MarkUpPSBuffer.h"
#include "User.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>

namespace users_test
{
template <class T> std::string stored(T& object)
{
    MarkUpPSBuffer support("ConfigFile");
    EXPECT_EQ(object.Store(support), 0);
    return support.getBuffer();
}

template <class T> int load(T& object, const std::string& text, int pass = 0)
{
    MarkUpPSBuffer support("ConfigFile");
    support.setBuffer(text);
    return object.Load(support, pass);
}

std::list<std::string> rights(const std::string& pattern)
{
    std::list<std::string> out;
    for (char c : pattern)
        out.push_back(c == '1' ? "true" : c == 'T' ? "True" : "false");
    return out;
}

TEST(Level, StoresAllRightsAndReadsBackExactlyThem)
{
    Level level;
    EXPECT_EQ(level.getPersistentClassName(), "Level");
    level.setSName("Expert");
    for (int f : {0, 9, 21, 26})
        level.setAAccessLevelFunctionArray(f, true);
    level.setAAccessLevelFunctionArray(27, true); // outside 0..26: nothing
    level.setAAccessLevelFunctionArray(-1, true);
    const std::string text = stored(level);
    for (int f = 0; f < 27; ++f)
    {
        const bool granted = f == 0 || f == 9 || f == 21 || f == 26;
        EXPECT_NE(text.find("aAccessLevelFunctionArray_" + std::to_string(f) + " : " +
                            (granted ? "true" : "false")),
                  std::string::npos)
            << f << text;
    }
    EXPECT_EQ(text.find("aAccessLevelFunctionArray_27"), std::string::npos);

    Level back;
    back.setAllFunctionAccessLevels(true);
    ASSERT_EQ(load(back, text), 0);
    EXPECT_EQ(back.getSName(), "Expert");
    for (int f = -1; f <= 27; ++f)
        EXPECT_EQ(back.getAAccessLevelFunctionArray(f), f == 0 || f == 9 || f == 21 || f == 26) << f;
}

TEST(User, ConstructorGrantsExactlyTheTrueTexts)
{
    User user("Alice", {"C1", "C2"}, "Operator", rights("1T01"));
    EXPECT_EQ(user.getSName(), "Alice");
    EXPECT_EQ(user.getFirstCustomerCode(), "C1");
    EXPECT_EQ(user.getItsCurrentLevel().getSName(), "Operator");
    for (int f = 0; f < 27; ++f)
        EXPECT_EQ(user.getItsCurrentLevel().getAAccessLevelFunctionArray(f), f == 0 || f == 3) << f;
    EXPECT_EQ(User().getFirstCustomerCode(), "");
    EXPECT_EQ(User().getPersistentClassName(), "User");
}

TEST(User, CopyAndAssignmentCopyCodesNameAndLevel)
{
    User source("Bob", {"X", "Y"}, "Admin", rights("111"));
    User target("Old", {"Z"}, "None", {});
    target = source;
    target = std::as_const(target);
    EXPECT_EQ(target.getCustomerCodes(), (std::list<std::string>{"X", "Y"}));
    EXPECT_EQ(target.getItsCurrentLevel().getSName(), "Admin");
    EXPECT_TRUE(target.getItsCurrentLevel().getAAccessLevelFunctionArray(2));
    User copy(source);
    source.getItsCurrentLevel().setAAccessLevelFunctionArray(2, false);
    EXPECT_TRUE(copy.getItsCurrentLevel().getAAccessLevelFunctionArray(2)) << "the level is owned by value";
}

TEST(User, StoredFormReadsBackAndReadCodesAreAppended)
{
    User user("Carol", {"A1", "B2"}, "Tech", rights("0000000001"));
    const std::string text = stored(user);
    EXPECT_NE(text.find("customerCodes : A1 B2 \n"), std::string::npos) << text;
    EXPECT_NE(text.find("<Level>"), std::string::npos) << text;

    User back;
    ASSERT_EQ(load(back, text), 0);
    EXPECT_EQ(back.getSName(), "Carol");
    EXPECT_EQ(back.getCustomerCodes(), (std::list<std::string>{"A1", "B2"}));
    EXPECT_EQ(back.getItsCurrentLevel().getSName(), "Tech");
    EXPECT_TRUE(back.getItsCurrentLevel().getAAccessLevelFunctionArray(9));
    EXPECT_FALSE(back.getItsCurrentLevel().getAAccessLevelFunctionArray(8));

    ASSERT_EQ(load(back, text, 1), 0);
    EXPECT_EQ(back.getCustomerCodes(), (std::list<std::string>{"A1", "B2", "A1", "B2"}));

    User unchanged("Dan", {"K"}, "L", {});
    EXPECT_EQ(load(unchanged, text, 2), 0);
    EXPECT_EQ(unchanged.getSName(), "Dan");
    EXPECT_EQ(unchanged.getCustomerCodes(), std::list<std::string>{"K"});

    User none;
    const std::string empty = stored(none);
    EXPECT_NE(empty.find("customerCodes : \n"), std::string::npos) << empty;
    ASSERT_EQ(load(none, empty), 0);
    EXPECT_TRUE(none.getCustomerCodes().empty());
}

TEST(User, CodeTextSplitsAtRunsOfBlanks)
{
    struct Case
    {
        std::string codes;
        std::list<std::string> expected;
    } cases[] = {
        {"   ", {}},
        {"A  B", {"A", "B"}},
        {" A B ", {"A", "B"}},
        {"", {}},
    };
    for (const Case& k : cases)
    {
        User user;
        const std::string text = "<ConfigFile>\n__Ident : 0\n<User>\nsName : U\ncustomerCodes : " + k.codes +
                                 "\n</User>\n</ConfigFile>\n";
        ASSERT_EQ(load(user, text), 0) << k.codes;
        EXPECT_EQ(user.getCustomerCodes(), k.expected) << "[" << k.codes << "]";
    }
}

// A code with a blank would come back as two codes: it is refused.
TEST(User, CodeWithABlankOrEmptyIsRefused)
{
    User user("Eve", {"ok", "two words", ""}, "L", {});
    EXPECT_EQ(user.getCustomerCodes(), std::list<std::string>{"ok"});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(user.setCustomerCodes({"fine", "bad code"}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("User|L"), std::string::npos) << out;
    EXPECT_NE(out.find("|setCustomerCodes|customer code refused (empty or with a blank): \"bad code\""),
              std::string::npos)
        << out;
    EXPECT_EQ(user.getCustomerCodes(), std::list<std::string>{"ok"}) << "nothing changed";
    EXPECT_TRUE(user.setCustomerCodes({"new", "codes"}));
    EXPECT_EQ(user.getFirstCustomerCode(), "new");
    EXPECT_TRUE(user.setCustomerCodes(user.getCustomerCodes()));
    EXPECT_EQ(user.getCustomerCodes(), (std::list<std::string>{"new", "codes"}));

    User back;
    ASSERT_EQ(load(back, stored(user)), 0);
    EXPECT_EQ(back.getCustomerCodes(), user.getCustomerCodes());
}

TEST(User, GarbageTextIsRefusedWithItsCodeAndChangesNothing)
{
    for (const std::string& text : {std::string("garbage\x01\x02 not a document"), std::string(""),
                                   std::string("<ConfigFile>\n<User>\nsName : X\n"),
                                   std::string("<ConfigFile>\n<Other>\n</Other>\n</ConfigFile>\n")})
    {
        User user("Keep", {"K1"}, "Lvl", rights("1"));
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(user, text), -2) << text;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("|Load| Parse Error"), std::string::npos) << out;
        EXPECT_EQ(user.getSName(), "Keep");
        EXPECT_EQ(user.getCustomerCodes(), std::list<std::string>{"K1"});
        EXPECT_TRUE(user.getItsCurrentLevel().getAAccessLevelFunctionArray(0));
    }
}
} // namespace users_test
