#include "RecordingSerializer.h"
#include "SocketsCollection.h"
#include "SocketsCollectionsByPset.h"
#include "TUConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{
// The sockets of these tests stand on tray 1.
void addTray1Socket(SocketsCollection* collection, std::uint8_t socket)
{
    SocketsByAddr sockets(1);
    sockets.addSocket(socket);
    collection->addSockets(1, sockets);
}

unsigned firstTray1Socket(const SocketsCollection* collection)
{
    const SocketsByAddr* sockets = collection->getItsSocketsByAddr(1);
    return sockets && !sockets->isEmpty() ? sockets->getSocketsList()[0] : 0;
}

SocketsCollectionsByPset* collectionFor(std::uint32_t pset, std::vector<std::uint32_t> sockets, int tray = 0)
{
    auto* byPset = new SocketsCollectionsByPset();
    byPset->setUiPsetNb(pset);
    SocketsCollection* collection = byPset->newItsSocketsCollection();
    collection->setIKeyForMap(tray);
    for (std::uint32_t socket : sockets)
        addTray1Socket(collection, static_cast<std::uint8_t>(socket));
    return byPset;
}

std::vector<std::uint32_t> psets(const TUConfig& unit)
{
    std::vector<std::uint32_t> numbers;
    for (const SocketsCollectionsByPset* c : unit.getItsSocketsCollectionsByPset())
        numbers.push_back(c->getUiPsetNb());
    return numbers;
}
} // namespace

TEST(TUConfigSockets, AddReplaceRemoveAndAddingTheHeldOneAgain)
{
    TUConfig u;
    SocketsCollectionsByPset* three = collectionFor(3, {1});
    u.addItsSocketsCollectionsByPset(3, three);
    u.addItsSocketsCollectionsByPset(1, collectionFor(1, {2}));
    EXPECT_EQ(psets(u), (std::vector<std::uint32_t>{1, 3}));
    u.addItsSocketsCollectionsByPset(3, three); // the held one: kept, not deleted
    ASSERT_EQ(u.getItsSocketsCollectionsByPset(3), three);
    EXPECT_EQ(three->getNbSocketsCollection(), 1u);
    u.addItsSocketsCollectionsByPset(3, collectionFor(3, {9})); // replaces and deletes the former
    EXPECT_EQ(firstTray1Socket(u.getItsSocketsCollectionsByPset(3)->getItsSocketsCollection()[0]), 9u);
    // A held collection filed under another number moves there: one entry, deleted once.
    SocketsCollectionsByPset* moved = u.getItsSocketsCollectionsByPset(3);
    u.addItsSocketsCollectionsByPset(7, moved);
    EXPECT_EQ(u.getItsSocketsCollectionsByPset(3), nullptr);
    EXPECT_EQ(u.getItsSocketsCollectionsByPset(7), moved);
    EXPECT_EQ(u.getItsSocketsCollectionsByPset().size(), 2u);
    u.addItsSocketsCollectionsByPset(3, moved);
    u.removeItsSocketsCollectionsByPset(7);
    u.removeItsSocketsCollectionsByPset(1);
    EXPECT_EQ(psets(u), (std::vector<std::uint32_t>{3}));
    u.clearItsSocketsCollectionsByPset();
    EXPECT_TRUE(u.getItsSocketsCollectionsByPset().empty());
}

TEST(TUConfigSockets, UnkeyedListCopiedToTheMap)
{
    TUConfig u;
    SocketsCollectionsByPset* first = u.newItsUnkeyedSocketsCollectionsByPset();
    first->setUiPsetNb(2);
    addTray1Socket(first->newItsSocketsCollection(), 1);
    std::unique_ptr<SocketsCollectionsByPset> later(collectionFor(2, {5}));
    u.addUnkeyedSocketsCollectionsByPset(*later);
    SocketsCollectionsByPset outsider;
    u.deleteItsUnkeyedSocketsCollectionsByPset(&outsider); // not in the list: left alone
    EXPECT_EQ(u.getItsUnkeyedSocketsCollectionsByPset().size(), 2u);
    u.copyUnkeyedSocketsCollectionsToMap();
    ASSERT_EQ(psets(u), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(firstTray1Socket(u.getItsSocketsCollectionsByPset(2)->getItsSocketsCollection()[0]),
              5u); // the later wins
    EXPECT_NE(u.getItsSocketsCollectionsByPset(2), u.getItsUnkeyedSocketsCollectionsByPset()[1]);

    // The unkeyed list takes no part in comparison and is not copied.
    TUConfig copy(u);
    EXPECT_TRUE(copy.getItsUnkeyedSocketsCollectionsByPset().empty());
    EXPECT_EQ(copy, u);
    u.deleteItsUnkeyedSocketsCollectionsByPset(first);
    EXPECT_EQ(u.getItsUnkeyedSocketsCollectionsByPset().size(), 1u);
    u.clearItsUnkeyedSocketsCollectionsByPset();
    EXPECT_TRUE(u.getItsUnkeyedSocketsCollectionsByPset().empty());
}

TEST(TUConfigSockets, ComparisonCopyAndQueries)
{
    TUConfig a;
    a.addItsSocketsCollectionsByPset(4, collectionFor(4, {1, 2}, 7));
    a.addItsSocketsCollectionsByPset(9, collectionFor(9, {3}));
    TUConfig b(a);
    EXPECT_EQ(b, a);
    EXPECT_NE(b.getItsSocketsCollectionsByPset(4), a.getItsSocketsCollectionsByPset(4));
    addTray1Socket(b.getItsSocketsCollectionsByPset(9)->getItsSocketsCollection()[0], 8);
    EXPECT_NE(b, a);
    b = a;
    b.removeItsSocketsCollectionsByPset(9);
    EXPECT_NE(b, a);

    std::unique_ptr<SocketsCollectionsByPset> probe(collectionFor(0, {3}, 42));
    std::uint32_t pset = 99;
    EXPECT_TRUE(a.findPsetOfSocketsCollection(*probe->getItsSocketsCollection()[0], pset));
    EXPECT_EQ(pset, 9u); // the tray key is left out
    std::unique_ptr<SocketsCollectionsByPset> missing(collectionFor(0, {6}));
    EXPECT_FALSE(a.findPsetOfSocketsCollection(*missing->getItsSocketsCollection()[0], pset));

    EXPECT_TRUE(a.checkSocketsCollectionsByPset());
    a.getItsSocketsCollectionsByPset(4)->newItsSocketsCollection();
    EXPECT_FALSE(a.checkSocketsCollectionsByPset());
    a.setTPSetSelectionSource(6);
    EXPECT_TRUE(a.checkSocketsCollectionsByPset());
}

TEST(TUConfigSockets, ReadingFilesCollectionsByTheirNumber)
{
    TUConfig u;
    for (std::uint32_t socket : {1u, 2u})
    {
        bool created = false;
        Serializable* child = u.unserializeGetCompositionPointer("itsSocketsCollectionsByPset",
                                                                 "SocketsCollectionsByPset", 0, created);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(created);
        auto* byPset = dynamic_cast<SocketsCollectionsByPset*>(child);
        byPset->setUiPsetNb(5);
        addTray1Socket(byPset->newItsSocketsCollection(), static_cast<std::uint8_t>(socket));
        EXPECT_TRUE(u.unserializeFillMap("itsSocketsCollectionsByPset", child));
    }
    ASSERT_EQ(psets(u), (std::vector<std::uint32_t>{5}));
    EXPECT_EQ(firstTray1Socket(u.getItsSocketsCollectionsByPset(5)->getItsSocketsCollection()[0]), 2u);

    SocketsCollectionsByPset stray;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(u.unserializeFillMap("itsOther", &stray));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Cannot unserialize unknown map: itsOther"),
              std::string::npos);

    RecordingSerializer s;
    u.serializeRelations(s);
    EXPECT_EQ(s.relations[0].first, "itsSocketsCollectionsByPset");
    EXPECT_EQ(s.relations[0].second.size(), 1u);
}

TEST(TUConfigSockets, ConcurrentAddsAndRemovesKeepOneEntryPerNumber)
{
    TUConfig u;
    auto worker = [&u](std::uint32_t base)
    {
        for (std::uint32_t i = 0; i < 200; ++i)
        {
            u.addItsSocketsCollectionsByPset(base + i % 4, collectionFor(base + i % 4, {i}));
            if (i % 3 == 0)
                u.removeItsSocketsCollectionsByPset(base + i % 4);
        }
    };
    std::thread first(worker, 0), second(worker, 100);
    first.join();
    second.join();
    for (const SocketsCollectionsByPset* c : u.getItsSocketsCollectionsByPset())
        EXPECT_TRUE(c->getUiPsetNb() < 4 || (c->getUiPsetNb() >= 100 && c->getUiPsetNb() < 104));
}
