#include "LogThresholdScope.h"
#include "MarkUpPSBuffer.h"
#include "ObjectTreeRecording.h"
#include "SocketTestSupport.h"
#include "SocketsCollectionsByPset.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace RunnerSocketsCollectionsByPsetTest
{
using sockettest::tray;

SocketsCollection*
newCollection(std::initializer_list<std::pair<std::uint8_t, std::initializer_list<std::uint8_t>>> trays,
              int key = 0)
{
    auto* c = new SocketsCollection(key);
    for (const auto& t : trays)
        c->addItsSocketsByAddr(t.first, tray(t.first, t.second));
    return c;
}

std::vector<std::string> texts(const SocketsCollectionsByPset& p)
{
    std::vector<std::string> walked;
    for (const SocketsCollection* c : p.getItsSocketsCollection())
        walked.push_back(c->toString(true));
    return walked;
}

std::string stored(SocketsCollectionsByPset& p)
{
    MarkUpPSBuffer support("Root");
    EXPECT_EQ(p.Store(support), 0);
    return support.getBuffer();
}

int loadInto(SocketsCollectionsByPset& p, const std::string& text, int pass = 0)
{
    MarkUpPSBuffer support;
    support.setBuffer(text);
    return p.Load(support, pass);
}

TEST(SocketsCollectionsByPset, KeepsAnyNumberOfCollectionsInOrderAndGrowsAsTwiceCountPlusOne)
{
    SocketsCollectionsByPset p(3);
    EXPECT_EQ(p.getCapacity(), 20u);
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i)
    {
        p.addItsSocketsCollection(newCollection({{1, {static_cast<std::uint8_t>(i % 200 + 1)}}}, i));
        expected.push_back(std::to_string(i) + "[1[" + std::to_string(i % 200 + 1) + "]]");
        if (i == 20)
        {
            EXPECT_EQ(p.getCapacity(), 41u);
        }
    }
    EXPECT_EQ(p.getCapacity(), 167u); // 20, 41, 83, 167
    EXPECT_EQ(p.getCount(), 100);
    EXPECT_EQ(texts(p), expected);
}

TEST(SocketsCollectionsByPset, RemoveMovesTheLastIntoThePlaceAndDoesNotDestroy)
{
    SocketsCollectionsByPset p(1);
    SocketsCollection* first = newCollection({{1, {1}}}, 1);
    p.addItsSocketsCollection(first);
    p.addItsSocketsCollection(newCollection({{2, {2}}}, 2));
    p.addItsSocketsCollection(newCollection({{3, {3}}}, 3));
    p.removeItsSocketsCollection(first);
    EXPECT_EQ(texts(p), (std::vector<std::string>{"3[3[3]]", "2[2[2]]"}));
    EXPECT_EQ(first->toString(true), "1[1[1]]"); // still alive, now ours
    p.removeItsSocketsCollection(first);         // not held: nothing
    EXPECT_EQ(p.getCount(), 2);
    delete first;
    EXPECT_EQ(p.toString(), "1[[3[3]]][[2[2]]]");
    p.deleteAllItsSocketsCollection();
    EXPECT_EQ(p.getCount(), 0);
}

TEST(SocketsCollectionsByPset, EqualityIgnoresOrderButNotCountOrPset)
{
    auto make = [](std::uint32_t pset, std::vector<int> keys)
    {
        SocketsCollectionsByPset p(pset);
        for (int k : keys)
            p.addItsSocketsCollection(newCollection({{static_cast<std::uint8_t>(k), {1}}}));
        return p;
    };
    EXPECT_EQ(make(5, {1, 2}), make(5, {2, 1}));
    EXPECT_NE(make(5, {1}), make(5, {1, 1}));
    EXPECT_NE(make(5, {1, 1}), make(5, {1}));
    EXPECT_NE(make(5, {1, 2}), make(6, {1, 2}));
    EXPECT_NE(make(5, {1, 2}), make(5, {1, 3}));
}

TEST(SocketsCollectionsByPset, CopiesAreDeepAndSelfAssignmentKeepsEverything)
{
    SocketsCollectionsByPset source(7);
    source.addItsSocketsCollection(newCollection({{4, {2, 1}}}, 9));
    SocketsCollectionsByPset target(2);
    target.addItsSocketsCollection(newCollection({{8, {8}}}));
    target = source;
    EXPECT_EQ(target, source);
    EXPECT_NE(target.getItsSocketsCollection()[0], source.getItsSocketsCollection()[0]);
    source.getItsSocketsCollection()[0]->addItsSocketsByAddr(5, tray(5, {1}));
    EXPECT_NE(target, source);

    SocketsCollectionsByPset& alias = target;
    target = alias;
    EXPECT_EQ(texts(target), (std::vector<std::string>{"9[4[21]]"}));
    SocketsCollectionsByPset copy(target);
    EXPECT_EQ(copy, target);
    copy.setDefaultValues();
    EXPECT_EQ(copy, SocketsCollectionsByPset());
}

TEST(SocketsCollectionsByPset, StoresAndLoadsBackReplacingWhatWasHeld)
{
    SocketsCollectionsByPset empty;
    EXPECT_EQ(stored(empty), "<Root>\n__Ident : 0\n<SocketsCollectionsByPset>\nuiPsetNb : 0\n"
                             "</SocketsCollectionsByPset>\n</Root>\n");

    SocketsCollectionsByPset p(5);
    p.addItsSocketsCollection(newCollection({{3, {12}}, {7, {5}}}, 4));
    p.addItsSocketsCollection(newCollection({{1, {2, 1}}}, 6));
    const std::string text = stored(p);
    EXPECT_NE(text.find("<itsSocketsCollection>\n__Ident : 1\n<SocketsCollection>\niKeyForMap : 4\n"),
              std::string::npos)
        << text;

    SocketsCollectionsByPset into(9);
    into.addItsSocketsCollection(newCollection({{9, {9}}}));
    into.addItsSocketsCollection(newCollection({{8, {8}}}));
    ASSERT_EQ(loadInto(into, text), 0);
    EXPECT_EQ(texts(into), texts(p));
    EXPECT_EQ(into, p);

    SocketsCollectionsByPset firstPass;
    ASSERT_EQ(loadInto(firstPass, text, 1), 0);
    EXPECT_EQ(firstPass, p);
    SocketsCollectionsByPset untouched(2);
    EXPECT_EQ(loadInto(untouched, text, 3), 0);
    EXPECT_EQ(untouched, SocketsCollectionsByPset(2));
}

TEST(SocketsCollectionsByPset, LinksOfOtherClassesOrRelationsCreateNothing)
{
    ThresholdScope threshold(Loggable::ERROR);
    SocketsCollectionsByPset p;
    std::string log = loggedBy([&] { p.newLink("SocketsCollectionsByPset", "itsSocketsCollection"); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(p.getCount(), 1);
    log = loggedBy([&] { p.newLink("SocketsCollection", "itsSocketsByAddr"); });
    EXPECT_TRUE(mentions(log, "Don't know what to do with SocketsCollection itsSocketsByAddr")) << log;
    EXPECT_TRUE(mentions(log, "newLink"));
    EXPECT_EQ(p.getCount(), 1);

    bool created = true;
    EXPECT_EQ(
        p.unserializeGetCompositionPointer("itsSocketsCollection", "SocketsCollectionsByPset", 0, created),
        nullptr);
    EXPECT_NE(p.unserializeGetCompositionPointer("itsSocketsCollection", "SocketsCollection", 0, created),
              nullptr);
    EXPECT_FALSE(created);
    EXPECT_EQ(p.getCount(), 2);
}

TEST(SocketsCollectionsByPset, StoreAndLoadFailuresAreLoggedAndKeepTheObject)
{
    ThresholdScope threshold(Loggable::ERROR);
    for (const sockettest::FailureCase& c : sockettest::kFailureCases)
    {
        SocketsCollectionsByPset held(4);
        held.addItsSocketsCollection(newCollection({{2, {6}}}, 1));
        const SocketsCollectionsByPset before(held);
        int rc = 0;
        const std::string log = sockettest::runFailing(held, c, rc);
        EXPECT_EQ(rc, c.result);
        EXPECT_EQ(held, before);
        if (*c.logged == 0)
        {
            EXPECT_EQ(log, "");
        }
        else
        {
            EXPECT_TRUE(mentions(log, c.logged)) << log;
            EXPECT_TRUE(mentions(log, "SocketsCollectionsByPset")) << log;
        }
    }
}
} // namespace RunnerSocketsCollectionsByPsetTest
