#include "ADCDriver3BT.h"
#include "PSetListBT.h"
#include "ToolLocksBT.h"
#include "UsrInfoBT.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
std::vector<PSetListIdsBT*> walk(const PSetListBT& list)
{
    std::vector<PSetListIdsBT*> entries;
    for (auto it = list.getItsPSetListIdsBT(); *it; ++it)
        entries.push_back(*it);
    return entries;
}
} // namespace

TEST(FrameRecords, PSetListIteratesByIdWithTheLastOfEqualIdsFirst)
{
    PSetListBT list;
    EXPECT_EQ(nullptr, *list.getItsPSetListIdsBT());
    list.newItsPSetListIdsBT(30);
    PSetListIdsBT* a = list.newItsPSetListIdsBT(5);
    list.newItsPSetListIdsBT(2);
    PSetListIdsBT* b = list.newItsPSetListIdsBT(5);
    EXPECT_EQ(5u, b->getUiPSetId());
    EXPECT_EQ(0, b->getTDate()->getSeconds());
    EXPECT_EQ("", b->getItsUniqueIdentifier()->getHexString());

    std::vector<PSetListIdsBT*> entries = walk(list);
    ASSERT_EQ(4u, entries.size());
    EXPECT_EQ(2u, entries[0]->getUiPSetId());
    EXPECT_EQ(b, entries[1]);
    EXPECT_EQ(a, entries[2]);
    EXPECT_EQ(30u, entries[3]->getUiPSetId());

    // Removal is by identity: the other entry of id 5 stays.
    list.deleteItsPSetListIdsBT(a);
    list.deleteItsPSetListIdsBT(77u);
    list.deleteItsPSetListIdsBT(static_cast<PSetListIdsBT*>(nullptr));
    EXPECT_EQ(3, list.getNbPSets());
    EXPECT_EQ(b, list.getItsPSetListIdsBT(5u));

    list.clearItsPSetListIdsBT();
    EXPECT_EQ(0, list.getNbPSets());
    EXPECT_TRUE(walk(list).empty());
}

TEST(FrameRecords, ToolLocksKeepOneEntryPerIdAndCopyDeeply)
{
    ToolLocksBT locks;
    locks.setAttribute(1);
    locks.addLock(new ToolLockBT(28, 0));
    locks.addLock(new ToolLockBT(5, 1));
    locks.addLock(new ToolLockBT(28, 7));
    EXPECT_EQ(2u, locks.getNbLocks());
    ASSERT_NE(nullptr, locks.findLock(28));
    EXPECT_EQ(7, locks.findLock(28)->getValue());
    EXPECT_EQ(5, locks.begin()->first);

    ToolLocksBT copy(locks);
    copy.findLock(5)->setValue(9);
    copy = std::as_const(copy);
    EXPECT_EQ(1, locks.findLock(5)->getValue());
    EXPECT_EQ(9, copy.findLock(5)->getValue());
    EXPECT_EQ(1, copy.getAttribute());

    copy.clear();
    EXPECT_EQ(0u, copy.getNbLocks());
    EXPECT_EQ(0, copy.getAttribute());
    EXPECT_EQ(2u, locks.getNbLocks());
}

TEST(FrameRecords, AdcValuesStartUnread)
{
    ADCDriver3BT record;
    EXPECT_EQ(-1, record.getIAdcValue1());
    EXPECT_EQ(-1, record.getIAdcValue4());
    EXPECT_EQ(-1, record.getIAdcValue7());
    EXPECT_EQ(-1, record.getIAdcValue8());
}

TEST(FrameRecords, UserInformationComparesWholeSecondsAndPrintsItsContent)
{
    UsrInfoBT a;
    UsrInfoBT b;
    a.setSTxt("abc");
    b.setSTxt("abc");
    a.getTDate()->setNanoseconds(1000000);
    EXPECT_TRUE(a == b);
    b.setSTxt("abcd");
    EXPECT_FALSE(a == b);
    b.setSTxt("abc");
    b.getItsUniqueIdentifier()->setKey(3);
    EXPECT_FALSE(a == b);

    a.setTId(-1);
    a.setTSource(1);
    const std::string text = a.toString();
    EXPECT_EQ(0u, text.find("UsrInfoBT content:\n  - sTxt=abc\n  - tDate="));
    EXPECT_NE(std::string::npos, text.find("\n  - tId=-1\n  - tSource=1\n  - tStatus=0\n"));
    EXPECT_NE(std::string::npos, text.find("\n  - itsUniqueIdentifier=\n"));
}
