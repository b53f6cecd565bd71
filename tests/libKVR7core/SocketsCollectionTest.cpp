/*
 * Checks the collection that files trays of sockets by address and carries an integer key. Trays
 * are owned by the collection: they are copied in, deep-copied with it and walked in ascending
 * address order. The tests cover comparing, intersecting, merging and removing, then the text
 * storage and the serializer, both of which write non-empty trays only. The helpers at the top
 * build collections and the exact stored text, so a test can compare whole documents.
 */
#include "SocketsCollection.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "SocketTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace SocketsCollectionTest
{
using sockettest::tray;
using List = SocketsByAddr::SocketList;

// {address: sockets in list order; ...}, each tray filed under its own address.
SocketsCollection
collection(std::initializer_list<std::pair<std::uint8_t, std::initializer_list<std::uint8_t>>> trays,
           int key = 0)
{
    SocketsCollection c(key);
    for (const auto& t : trays)
        c.addItsSocketsByAddr(t.first, tray(t.first, t.second));
    return c;
}

// The address is read from the trays themselves, so the result shows both the walking order and
// that the entries sit where they belong.
std::vector<int> addresses(const SocketsCollection& c)
{
    std::vector<int> walked;
    for (const SocketsByAddr* entry : c.getItsSocketsByAddr())
        walked.push_back(entry->getUcAddr());
    return walked;
}

// The list is inserted as given, so the caller writes the closing comma of the stored form, as in
// "3,".
std::string entry(int ident, int addr, const std::string& list)
{
    return "__Ident : " + std::to_string(ident) + "\n<SocketsByAddr>\nucAddr : " + std::to_string(addr) +
           "\nsSocketsList : " + list + "\n</SocketsByAddr>\n";
}

std::string document(int key, const std::string& entries)
{
    std::string text = "<Root>\n__Ident : 0\n<SocketsCollection>\niKeyForMap : " + std::to_string(key) + "\n";
    // Without entries the whole block of trays is left out, not written empty.
    if (!entries.empty())
        text += "<itsSocketsByAddr>\n" + entries + "</itsSocketsByAddr>\n";
    return text + "</SocketsCollection>\n</Root>\n";
}

// The parameter is not const because storing can change the collection: it drops empty trays.
// EXPECT is used since the ASSERT macros of GoogleTest work only in functions that return void.
std::string stored(SocketsCollection& c)
{
    MarkUpPSBuffer support("Root");
    EXPECT_EQ(c.Store(support), 0);
    return support.getBuffer();
}

// The target is taken by value and returned, so a test can load into a filled collection and
// compare the result in one line.
SocketsCollection loaded(const std::string& text, SocketsCollection into = SocketsCollection(), int pass = 0)
{
    MarkUpPSBuffer support;
    support.setBuffer(text);
    EXPECT_EQ(into.Load(support, pass), 0);
    return into;
}

TEST(SocketsCollection, AddReplaceRemoveAndWalkInAscendingAddressOrder)
{
    SocketsCollection c(3);
    EXPECT_TRUE(c.isEmpty());
    // The addresses are added out of order. 200 also shows that they are ordered as unsigned
    // values: as a signed 8-bit number it would come before 0.
    for (std::uint8_t addr : {9, 2, 200, 0})
        c.addItsSocketsByAddr(addr, tray(addr, {1}));
    EXPECT_EQ(addresses(c), (std::vector<int>{0, 2, 9, 200}));
    EXPECT_EQ(c.getNbSocketsByAddr(), 4u);
    EXPECT_TRUE(c.hasItsSocketsByAddr(200));
    EXPECT_FALSE(c.hasItsSocketsByAddr(255));
    EXPECT_EQ(c.getItsSocketsByAddr(255), nullptr);

    // Replacing files a copy; the given object stays the caller's.
    SocketsByAddr x = tray(9, {4, 5});
    c.addItsSocketsByAddr(9, x);
    x.addSocket(6);
    ASSERT_NE(c.getItsSocketsByAddr(9), nullptr);
    EXPECT_NE(c.getItsSocketsByAddr(9), &x);
    EXPECT_EQ(c.getItsSocketsByAddr(9)->getSocketsList(), (List{4, 5}));

    // Filing the held entry again under its address keeps it.
    c.addItsSocketsByAddr(9, *c.getItsSocketsByAddr(9));
    EXPECT_EQ(c.getItsSocketsByAddr(9)->getSocketsList(), (List{4, 5}));

    // Nothing is filed at 77, and deleting it has no effect.
    c.deleteItsSocketsByAddr(77);
    c.deleteItsSocketsByAddr(0);
    // Removing by tray needs the same content, not just the same address: the held tray 2 has
    // socket 1, so it stays.
    c.removeItsSocketsByAddr(tray(2, {2}));
    EXPECT_EQ(addresses(c), (std::vector<int>{2, 9, 200}));
    // The held list is 4, 5. The order does not count, so this tray matches and is removed.
    c.removeItsSocketsByAddr(tray(9, {5, 4}));
    // The argument is a reference to the held entry itself, which is destroyed by this call, so it
    // must not be read after the deletion.
    c.removeItsSocketsByAddr(*c.getItsSocketsByAddr(2));
    EXPECT_EQ(addresses(c), (std::vector<int>{200}));
    c.deleteAllItsSocketsByAddr();
    EXPECT_TRUE(c.isEmpty());
    EXPECT_EQ(c.getIKeyForMap(), 3);
}

TEST(SocketsCollection, CopiesAreDeep)
{
    const SocketsCollection source = collection({{1, {2, 3}}, {4, {1}}}, 6);
    SocketsCollection copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_NE(copy.getItsSocketsByAddr(1), source.getItsSocketsByAddr(1));
    copy.getItsSocketsByAddr(1)->addSocket(9);
    EXPECT_EQ(source.getItsSocketsByAddr(1)->getSocketsList(), (List{2, 3}));

    // The target holds a tray at address 5 that the source lacks. Assignment has to drop it, not
    // merge the two.
    SocketsCollection assigned = collection({{5, {1}}}, 1);
    assigned = source;
    EXPECT_EQ(assigned, source);
    EXPECT_FALSE(assigned.hasItsSocketsByAddr(5));
    assigned.getItsSocketsByAddr(4)->removeSocket(1);
    EXPECT_EQ(source.getItsSocketsByAddr(4)->getSocketsList(), (List{1}));
    const SocketsCollection& itself = assigned;
    // Assignment to itself: clearing the trays before copying them would lose both.
    assigned = itself;
    EXPECT_EQ(assigned.getNbSocketsByAddr(), 2u);

    assigned.setDefaultValues();
    EXPECT_EQ(assigned, SocketsCollection());
}

TEST(SocketsCollection, Equality)
{
    // The second argument decides whether the keys are compared. The trays are equal here and the
    // keys are 4 and 5, so the answer changes with the flag alone.
    EXPECT_FALSE(collection({{1, {2, 3}}}, 4).isEqual(collection({{1, {3, 2}}}, 5), true));
    EXPECT_TRUE(collection({{1, {2, 3}}}, 4).isEqual(collection({{1, {3, 2}}}, 5), false));
    EXPECT_NE(collection({{1, {2}}}), collection({{1, {2}}, {2, {1}}}));
    EXPECT_NE(collection({{1, {2}}}), collection({{2, {2}}}));
    EXPECT_NE(collection({{1, {2}}}), collection({{1, {3}}}));
    EXPECT_EQ(collection({{1, {2}}, {7, {1, 4}}}, 3), collection({{7, {4, 1}}, {1, {2}}}, 3));
}

TEST(SocketsCollection, IncludesAndSharesSockets)
{
    const SocketsCollection c = collection({{1, {2, 3}}, {4, {1}}});
    EXPECT_TRUE(c.includes(collection({{1, {3}}})));
    EXPECT_TRUE(c.includes(c));
    EXPECT_FALSE(c.includes(collection({{1, {9}}})));
    EXPECT_FALSE(c.includes(collection({{2, {3}}})));
    // One tray that fits is not enough: address 1 is covered, address 2 is not.
    EXPECT_FALSE(c.includes(collection({{1, {3}}, {2, {3}}})));
    // An empty collection is not included in a filled one, although a single tray does contain an
    // empty tray of its own address.
    EXPECT_FALSE(c.includes(SocketsCollection()));
    EXPECT_FALSE(SocketsCollection().includes(c));

    // Two empty collections count as sharing, but an empty and a filled one do not, in either
    // direction.
    EXPECT_TRUE(SocketsCollection().sharesSocketWith(SocketsCollection()));
    EXPECT_FALSE(SocketsCollection().sharesSocketWith(c));
    EXPECT_FALSE(c.sharesSocketWith(SocketsCollection()));
    EXPECT_TRUE(collection({{1, {2, 3}}}).sharesSocketWith(collection({{1, {3}}})));
    // Socket 2 occurs on both sides but at different addresses, which makes them different
    // sockets.
    EXPECT_FALSE(collection({{1, {2}}}).sharesSocketWith(collection({{2, {2}}})));
}

TEST(SocketsCollection, IntersectionsMergesAndRemovals)
{
    const SocketsCollection a = collection({{1, {2, 3, 5}}, {4, {1}}}, 7);
    const SocketsCollection b = collection({{1, {5, 2}}, {4, {2}}});
    // The key and the order of sockets come from the first collection: 2, 3, 5 against 5, 2 leaves
    // 2, 5. Tray 4 has no common socket and is left out, not kept empty.
    const SocketsCollection common(a, b);
    EXPECT_EQ(common, collection({{1, {2, 5}}}, 7));
    EXPECT_EQ(common.getItsSocketsByAddr(1)->getSocketsList(), (List{2, 5}));

    const std::vector<SocketsCollection> others = {collection({{1, {3}}}), collection({{4, {1}}, {1, {5}}}),
                                                   collection({{9, {1}}})};
    // A socket stays if at least one of the others has it: 3 comes from the first, 5 and tray 4
    // from the second. Socket 2 is in none of them and drops out, and tray 9 adds nothing because
    // the first collection lacks it.
    const SocketsCollection inOthers(a, others);
    EXPECT_EQ(inOthers, collection({{1, {3, 5}}, {4, {1}}}, 7));
    // With no others nothing can be common, so no tray is left, but the key 7 is still taken over.
    EXPECT_EQ(SocketsCollection(a, std::vector<SocketsCollection>()), SocketsCollection(7));

    SocketsCollection r = collection({{1, {2, 3}}, {4, {1}}});
    // Removing a whole collection also deletes a tray that becomes empty, here tray 1. Socket 7
    // and address 8 are not held and are ignored. The form with an address, used next, leaves the
    // emptied tray in place.
    r.removeSockets(collection({{1, {2, 3}}, {4, {7}}, {8, {1}}}));
    EXPECT_EQ(r, collection({{4, {1}}}));
    r.removeSockets(4, tray(4, {1}));
    EXPECT_TRUE(r.hasItsSocketsByAddr(4)); // stays, empty
    EXPECT_TRUE(r.getItsSocketsByAddr(4)->isEmpty());
    // Removing from an address that is not held must not create an entry for it.
    r.removeSockets(5, tray(5, {1}));
    EXPECT_EQ(r.getNbSocketsByAddr(), 1u);

    SocketsCollection m = collection({{1, {2}}});
    // Adding 3, 2 to the list 2 appends 3 and moves 2 to the end, so the list becomes 3, 2.
    m.addSockets(1, tray(1, {3, 2}));
    m.addSockets(1, tray(2, {9})); // another address than the entry's: nothing
    // Address 6 is not held yet, so this call creates the tray.
    m.addSockets(6, tray(6, {1}));
    EXPECT_EQ(m.getItsSocketsByAddr(1)->getSocketsList(), (List{3, 2}));
    m.addSockets(collection({{6, {2}}, {0, {5}}}));
    EXPECT_EQ(m, collection({{0, {5}}, {1, {2, 3}}, {6, {1, 2}}}));

    // With itself: a merge changes nothing, a removal empties it.
    m.addSockets(m);
    EXPECT_EQ(m, collection({{0, {5}}, {1, {2, 3}}, {6, {1, 2}}}));
    // Source and target are the same object, and trays are deleted as they become empty, so the
    // walk over the source must not depend on entries that are already gone.
    m.removeSockets(m);
    EXPECT_TRUE(m.isEmpty());
}

TEST(SocketsCollection, Texts)
{
    const SocketsCollection c = collection({{7, {5}}, {3, {1, 2}}}, 4);
    // Trays appear by ascending address, not in the order they were added. The key 4 is put in
    // front on request, and an empty collection then still gives its key as text.
    EXPECT_EQ(c.toString(true), "4[3[12]][7[5]]");
    EXPECT_EQ(c.toString(), "[3[12]][7[5]]");
    EXPECT_EQ(SocketsCollection().toString(), "");
    EXPECT_EQ(SocketsCollection().toString(true), "0");
}

TEST(SocketsCollection, StoresTheNonEmptyTraysAndLoadsThemBack)
{
    SocketsCollection none;
    EXPECT_EQ(stored(none), document(0, ""));
    EXPECT_EQ(loaded(document(0, "")), SocketsCollection());

    SocketsCollection withEmpty = collection({{1, {}}, {2, {3}}});
    // The stored entries are numbered from 1 over the trays really written: tray 1 is empty and
    // skipped, so tray 2 gets number 1.
    EXPECT_EQ(stored(withEmpty), document(0, entry(1, 2, "3,")));
    EXPECT_EQ(withEmpty, collection({{2, {3}}})); // storing dropped the empty tray

    SocketsCollection c = collection({{9, {7}}, {4, {2, 1}}}, 12);
    const std::string text = stored(c);
    EXPECT_EQ(text, document(12, entry(1, 4, "2,1,") + entry(2, 9, "7,")));
    EXPECT_EQ(loaded(text), c);
    // Loading into a filled collection replaces it: tray 5 and key 3 are gone afterwards.
    EXPECT_EQ(loaded(text, collection({{5, {1}}}, 3)), c);
    EXPECT_EQ(loaded(text, SocketsCollection(), 1), c);
    // An unknown pass loads nothing, so tray 5 stays and the call still answers 0.
    EXPECT_EQ(loaded(text, collection({{5, {1}}}), 3), collection({{5, {1}}}));

    // The later of two entries of one address wins.
    EXPECT_EQ(loaded(document(0, entry(1, 3, "1,") + entry(2, 3, "2,"))), collection({{3, {2}}}));
    // An entry of an address above 255 lands on its low 8 bits.
    EXPECT_EQ(loaded(document(0, entry(1, 259, "1,"))), collection({{3, {1}}}));
}

TEST(SocketsCollection, EntriesOfOtherClassesOrRelationsCreateNothing)
{
    ThresholdScope threshold(Loggable::ERROR);
    SocketsCollection c;
    // The class is right but the relation name is not, and both must fit. The call just logs the
    // pair and adds no tray.
    std::string log = loggedBy([&] { c.newLink("SocketsByAddr", "itsSocketsCollection"); });
    EXPECT_TRUE(mentions(log, "Don't know what to do with SocketsByAddr itsSocketsCollection")) << log;
    EXPECT_TRUE(mentions(log, "SocketsCollection::newLink"));

    // Now the relation fits and the class does not. The entry is skipped with a log line, but the
    // load goes on and the key 5 is taken.
    const std::string foreign = "__Ident : 1\n<TightCode>\nsCode : 3\n</TightCode>\n";
    log = loggedBy([&] { c = loaded(document(5, foreign)); });
    EXPECT_TRUE(mentions(log, "Don't know what to do with TightCode itsSocketsByAddr")) << log;
    EXPECT_EQ(c, SocketsCollection(5));

    // A class name that holds "SocketsByAddr" is taken.
    const std::string derived =
        "__Ident : 1\n<SocketsByAddrV2>\nucAddr : 6\nsSocketsList : 1,\n</SocketsByAddrV2>\n";
    log = loggedBy([&] { c = loaded(document(5, derived)); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(c, collection({{6, {1}}}, 5));
}

TEST(SocketsCollection, StoreAndLoadFailuresAreLoggedAndReturned)
{
    ThresholdScope threshold(Loggable::ERROR);
    for (const sockettest::FailureCase& c : sockettest::kFailureCases)
    {
        SocketsCollection held = collection({{2, {6}}}, 1);
        int rc = 0;
        const std::string log = sockettest::runFailing(held, c, rc);
        EXPECT_EQ(rc, c.result);
        EXPECT_EQ(held, collection({{2, {6}}}, 1));
        if (*c.logged == 0)
            EXPECT_EQ(log, "");
        else
        {
            EXPECT_TRUE(mentions(log, c.logged)) << log;
            // A non-zero load code marks the cases that run Load, so it also tells which method
            // name the log must show.
            EXPECT_TRUE(mentions(log, c.load ? "SocketsCollection::Load" : "SocketsCollection::Store"))
                << log;
        }
    }

    // Texts cut short or with entries that have no block of their own.
    struct Malformed
    {
        std::string text;
        int result;
        SocketsCollection after;
    };
    // An entry without a block is skipped and the load still answers 0: the first text leaves an
    // empty collection, the third keeps the tray 3 read before it. The second text never closes
    // its blocks, so it is refused with -2 and the collection keeps what it had.
    const Malformed malformed[] = {
        {document(0, "__Ident : 1\n"), 0, SocketsCollection()},
        {"<Root>\n__Ident : 0\n<SocketsCollection>\n<itsSocketsByAddr>\n", -2, collection({{4, {4}}})},
        {document(2, entry(1, 3, "1,") + "__Ident : 1\n"), 0, collection({{3, {1}}}, 2)},
    };
    for (const Malformed& m : malformed)
    {
        MarkUpPSBuffer support;
        support.setBuffer(m.text);
        // The tray at address 4 tells the outcomes apart: it is gone after a load that was
        // accepted and still there after one that was refused.
        SocketsCollection c = collection({{4, {4}}});
        int rc = 0;
        loggedBy([&] { rc = c.Load(support, 0); });
        EXPECT_EQ(rc, m.result) << m.text;
        EXPECT_EQ(c, m.after) << m.text << c.toString(true);
    }
}

TEST(SocketsCollection, SerializesItsNonEmptyTrays)
{
    SocketsCollection c = collection({{5, {2}}, {1, {}}, {3, {4, 1}}}, 8);
    RecordingSerializer s;
    c.serializeAttributes(s);
    // The key is the single attribute; the trays are written as a relation.
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "iKeyForMap"}}));
    RecordingSerializer r;
    c.serializeRelations(r);
    ASSERT_EQ(r.relations.size(), 1u);
    EXPECT_EQ(r.relations[0].first, "itsSocketsByAddr");
    // Three trays are held, but tray 1 is empty, so two are written, in the order 3, 5. The
    // pointers compared below are those of the held entries, not of copies.
    ASSERT_EQ(r.relations[0].second.size(), 2u);
    EXPECT_EQ(r.relations[0].second[0], c.getItsSocketsByAddr(3));
    EXPECT_EQ(r.relations[0].second[1], c.getItsSocketsByAddr(5));

    SocketsCollection back = collection({{9, {9}}});
    back.deleteLinks(); // the reader empties the object first
    treeRoundTrip(c, back);
    EXPECT_EQ(back, collection({{3, {4, 1}}, {5, {2}}}, 8));
}

TEST(SocketsCollection, ReadingFilesChildrenByTheirOwnAddress)
{
    SocketsCollection c = collection({{2, {1}}});
    bool created = false;
    // Here the class name must match exactly, while loading from a text also takes a name that
    // merely contains "SocketsByAddr".
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsSocketsByAddr", "SocketsByAddrV2", 0, created), nullptr);
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsOther", "SocketsByAddr", 0, created), nullptr);
    EXPECT_FALSE(created);
    // The new tray is handed out unfiled, since its address is not known until its attributes are
    // read. unserializeFillMap files it afterwards.
    Serializable* child = c.unserializeGetCompositionPointer("itsSocketsByAddr", "SocketsByAddr", 0, created);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(created);
    auto* sockets = dynamic_cast<SocketsByAddr*>(child);
    ASSERT_NE(sockets, nullptr);
    EXPECT_EQ(*sockets, SocketsByAddr());
    // These two calls stand in for reading the attributes. Address 2 is chosen because the
    // collection already has a tray there.
    sockets->setUcAddr(2);
    sockets->addSocket(7);
    EXPECT_TRUE(c.unserializeFillMap("itsSocketsByAddr", child));
    EXPECT_EQ(c.getItsSocketsByAddr(2), sockets); // taken over, the former entry deleted
    // The same pointer is filed a second time. Deleting the former entry before storing the new
    // one would destroy the very tray being filed, so its list is read again below.
    EXPECT_TRUE(c.unserializeFillMap("itsSocketsByAddr", child));
    EXPECT_EQ(c.getItsSocketsByAddr(2)->getSocketsList(), (List{7}));

    SocketsByAddr stray(4);
    EXPECT_FALSE(c.unserializeFillMap("itsOther", &stray));
    SocketsCollection notATray;
    // The result tells whether the relation name is known, not whether something was filed: an
    // object of another class and a null pointer both answer true and leave the trays as they are.
    EXPECT_TRUE(c.unserializeFillMap("itsSocketsByAddr", &notATray));
    EXPECT_TRUE(c.unserializeFillMap("itsSocketsByAddr", nullptr));
    EXPECT_EQ(addresses(c), (std::vector<int>{2}));
}
} // namespace SocketsCollectionTest
