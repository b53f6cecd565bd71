#include "MarkUpPSBuffer.h"
#include "PersistenceTestModels.h"

#include <gtest/gtest.h>

using testmodel::TestPsetInfo;

TEST(PersistenceSupport, LinkTableNumbersAndLookups)
{
    MarkUpPSBuffer support;
    TestPsetInfo x, y, z;
    LinkIdent* read = support.newLinkIdentWithIdent(7, &x);
    EXPECT_EQ(read->getIdent(), 7);
    EXPECT_EQ(support.getNextIdent(), 1);
    LinkIdent* next = support.newLinkIdent(&y);
    EXPECT_EQ(next->getIdent(), 1);
    EXPECT_EQ(support.getNextIdent(), 2);
    EXPECT_FALSE(next->isWritten());
    next->setWritten();
    EXPECT_TRUE(next->isWritten());

    EXPECT_EQ(support.getLinkIdentByObject(&x), read);
    EXPECT_EQ(support.getLinkIdentByIdent(1), next);
    EXPECT_EQ(support.getLinkIdentByObject(&z), nullptr);
    EXPECT_EQ(support.getLinkIdentByIdent(3), nullptr);

    support.removeLinkIdent(read);
    EXPECT_EQ(support.getLinkIdentByIdent(7), nullptr);
    EXPECT_EQ(support.getLinkIdentByObject(&y), next);

    support.setRootObject(&z);
    support.addItem(&x);
    support.addItem(&y);
    support.addItem(&x);
    support.removeItem(&x);
    EXPECT_EQ(support.getItems(), (std::vector<PersistentItem*>{&y, &x}));
    support.clearLinks();
    EXPECT_EQ(support.getLinkIdentByObject(&y), nullptr);
    EXPECT_EQ(support.getRootObject(), nullptr);
    EXPECT_TRUE(support.getItems().empty());
    EXPECT_EQ(support.getNextIdent(), 0);
}

TEST(PersistenceSupport, NumberingRestartsAfterTheRootStore)
{
    testmodel::TestPsetList list;
    list.add(1, "a");
    list.add(2, "b");
    MarkUpPSBuffer support;
    ASSERT_EQ(list.Store(support), 0);
    const std::string first = support.getBuffer();
    EXPECT_NE(first.find("__Ident : 2\n"), std::string::npos);
    EXPECT_EQ(support.getNextIdent(), 0);
    ASSERT_EQ(list.Store(support), 0);
    EXPECT_EQ(support.getBuffer(), first);
}
