#include "AccessManagerParam.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(AccessManagerParam, DefaultsAssignmentAndReset)
{
    AccessManagerParam p;
    EXPECT_EQ(p.getClassName(), "AccessManager");
    EXPECT_EQ(p.getSCustomerCode(), "");
    EXPECT_FALSE(p.getBAccessManagerActivated());
    EXPECT_FALSE(p.getBLockDisplay());

    AccessManagerParam q;
    q.setSCustomerCode("C1");
    q.setBAccessManagerActivated(true);
    q.setBLockDisplay(true);
    p = q;
    p = std::as_const(p);
    EXPECT_TRUE(p == q);
    EXPECT_EQ(p.getSCustomerCode(), "C1");

    p.resetAttributes();
    EXPECT_TRUE(p == AccessManagerParam());
}

TEST(AccessManagerParam, InequalityOnEachValue)
{
    struct Case
    {
        std::string code;
        bool activated, lock, differs;
    } cases[] = {
        {"K", false, true, false},
        {"k", false, true, true},
        {"K", true, true, true},
        {"K", false, false, true},
    };
    AccessManagerParam base;
    base.setSCustomerCode("K");
    base.setBLockDisplay(true);
    for (const Case& c : cases)
    {
        AccessManagerParam p;
        p.setSCustomerCode(c.code);
        p.setBAccessManagerActivated(c.activated);
        p.setBLockDisplay(c.lock);
        EXPECT_EQ(p != base, c.differs) << c.code << c.activated << c.lock;
    }
}

TEST(AccessManagerParam, AttributesWrittenAndReadByIndexAndKey)
{
    AccessManagerParam p;
    p.setSCustomerCode("Code 7");
    p.setBLockDisplay(true);
    RecordingSerializer serializer;
    p.serializeAttributes(serializer);
    const std::vector<std::pair<int, std::string>> keys = {
        {0, "sCustomerCode"}, {1, "bAccessManagerActivated"}, {2, "bLockDisplay"}};
    EXPECT_EQ(serializer.written, keys);

    AccessManagerParam back;
    back.unserializeAttributes(serializer);
    EXPECT_EQ(serializer.read, keys);
    EXPECT_TRUE(back == p);
}
