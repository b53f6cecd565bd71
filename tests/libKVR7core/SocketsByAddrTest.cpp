/*
 * Checks one tray: an address with an ordered list of socket numbers of 8 bits. Adding sockets
 * keeps zeros and duplicates out, but setting the whole list, parsing a text or reading stored
 * data takes the numbers as they come. Operations between two trays have an effect only when the
 * addresses match. The list order is kept in texts and storage, though equality ignores it.
 */
#include "SocketsByAddr.h"
#include "LogThresholdScope.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "SocketTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SocketsByAddrTest
{
using sockettest::tray;
using List = SocketsByAddr::SocketList;

TEST(SocketsByAddr, AddAndRemoveKeepTheListFreeOfZeroAndDuplicates)
{
    SocketsByAddr t(1);
    t.addSocket(0);
    EXPECT_TRUE(t.isEmpty());
    t.addSocket(4);
    t.addSocket(2);
    // Adding a socket that is already there moves it to the end: the list 4, 2 becomes 2, 4.
    t.addSocket(4);
    EXPECT_EQ(t.getSocketsList(), (List{2, 4}));
    t.removeSocket(9);
    EXPECT_EQ(t.getSocketsList(), (List{2, 4}));

    // setSocketsList takes what it is given; removal takes the first equal entry.
    t.setSocketsList({3, 0, 3});
    t.removeSocket(3);
    EXPECT_EQ(t.getSocketsList(), (List{0, 3}));
    // Setting the list from its own getter must not lose entries.
    t.setSocketsList(t.getSocketsList());
    EXPECT_EQ(t.getSocketsList(), (List{0, 3}));

    // The list handed out is a copy.
    List copy = t.getSocketsList();
    copy.push_back(7);
    EXPECT_EQ(t.getSocketsList(), (List{0, 3}));
}

TEST(SocketsByAddr, SetOperationsWorkOnOneAddressOnly)
{
    const SocketsByAddr a = tray(1, {1, 2, 3});
    EXPECT_TRUE(a.containsSockets(tray(1, {3, 1})));
    // An empty list is contained in a tray of the same address, but the address is checked first,
    // so the empty tray of address 2 is not.
    EXPECT_TRUE(a.containsSockets(tray(1, {})));
    EXPECT_FALSE(a.containsSockets(tray(2, {})));
    EXPECT_FALSE(a.containsSockets(tray(1, {4})));
    EXPECT_TRUE(tray(1, {1, 2}).hasCommonSocket(tray(1, {2, 9})));
    EXPECT_FALSE(tray(1, {1, 2}).hasCommonSocket(tray(1, {})));
    EXPECT_FALSE(tray(1, {1, 2}).hasCommonSocket(tray(2, {1})));

    SocketsByAddr b = tray(1, {5});
    // Both calls name address 2 while the tray has address 1, so neither the 6 is added nor the 5
    // removed.
    b.addSockets(tray(2, {6}));
    b.removeSockets(tray(2, {5}));
    EXPECT_EQ(b.getSocketsList(), (List{5}));
    // Starting from 5, the 0 is skipped, 6 is appended and 5 moves to the end, which gives 6, 5.
    b.addSockets(tray(1, {0, 6, 5}));
    EXPECT_EQ(b.getSocketsList(), (List{6, 5}));
    b.removeSockets(tray(1, {5, 8}));
    EXPECT_EQ(b.getSocketsList(), (List{6}));
}

TEST(SocketsByAddr, MergingWithItselfIsSafe)
{
    SocketsByAddr t = tray(3, {1, 2, 3});
    // Argument and target are one object, so the list being read is also the one being changed.
    // The merge must end with the same order, and the removal must reach all the entries without
    // skipping any.
    t.addSockets(t);
    EXPECT_EQ(t.getSocketsList(), (List{1, 2, 3}));
    t.removeSockets(t);
    EXPECT_TRUE(t.isEmpty());
}

TEST(SocketsByAddr, EqualityIgnoresTheOrder)
{
    EXPECT_EQ(tray(1, {1, 2}), tray(1, {2, 1}));
    EXPECT_NE(tray(1, {1, 2}), tray(2, {1, 2}));
    EXPECT_NE(tray(1, {1, 2}), tray(1, {1, 2, 3}));
    // The lengths are equal and both entries of the left list occur in the right one, so a simple
    // search in one direction would wrongly call them equal.
    EXPECT_NE(tray(1, {1, 1}), tray(1, {1, 2}));

    SocketsByAddr copy(tray(4, {7, 5}));
    EXPECT_EQ(copy.getUcAddr(), 4);
    EXPECT_EQ(copy.getSocketsList(), (List{7, 5}));
    copy.setDefaultValues();
    EXPECT_EQ(copy, SocketsByAddr());
}

TEST(SocketsByAddr, Texts)
{
    EXPECT_EQ(tray(3, {1, 2}).toString(), "3[12]");
    EXPECT_EQ(tray(7, {}).toString(), "7[]");
    // There is no separator between the numbers, so sockets 1 and 10 read as 110. This text cannot
    // be parsed back; socketsToText puts a comma after each number instead.
    EXPECT_EQ(tray(12, {1, 10}).toString(), "12[110]");
    EXPECT_EQ(SocketsByAddr::socketsToText({3, 1}), "3,1,");
    EXPECT_EQ(SocketsByAddr::socketsToText({1, 2, 5}), "1,2,5,");
    EXPECT_EQ(SocketsByAddr::socketsToText({}), "");

    struct Case
    {
        std::string text;
        List sockets;
    };
    // A number counts only when a comma follows it: "3,1" gives 3 alone and "7" gives an empty
    // list. Empty pieces are skipped, a piece without a number gives 0, and what follows the
    // digits is ignored. Values keep their low 8 bits, so 300 becomes 44 and -1 becomes 255, even
    // for a number too long for 64 bits. An empty text leaves the list alone.
    const Case cases[] = {
        {"3,1,", {3, 1}}, {"3,1", {3}},           {"7", {}},        {",5,,6,", {5, 6}},
        {"x,", {0}},      {"300,", {44}},         {"2,2,", {2, 2}}, {"256,", {0}},
        {"-1,", {255}},   {" 8junk,+9,", {8, 9}}, {"", {1, 2}},     {"100000000000000000300,", {44}},
    };
    for (const Case& c : cases)
    {
        // The list starts filled, which tells a list that was replaced from one that was not
        // touched.
        List read = {1, 2};
        SocketsByAddr::socketsFromText(c.text, read);
        EXPECT_EQ(read, c.sockets) << '"' << c.text << '"';
    }
}

TEST(SocketsByAddr, StoresAndLoadsItsTwoAttributes)
{
    MarkUpPSBuffer support("Root");
    SocketsByAddr t = tray(9, {3, 1});
    ASSERT_EQ(t.Store(support), 0);
    const std::string text = support.getBuffer();
    EXPECT_EQ(text,
              "<Root>\n__Ident : 0\n<SocketsByAddr>\nucAddr : 9\nsSocketsList : 3,1,\n</SocketsByAddr>\n"
              "</Root>\n");

    // Passes 0 and 1 load the same content; pass 3 further down loads nothing.
    for (int pass : {0, 1})
    {
        support.setBuffer(text);
        SocketsByAddr back;
        ASSERT_EQ(back.Load(support, pass), 0);
        EXPECT_EQ(back.getUcAddr(), 9);
        EXPECT_EQ(back.getSocketsList(), (List{3, 1}));
    }

    // Missing keys and an empty list leave what was there; an unknown pass does nothing.
    SocketsByAddr kept = tray(5, {1, 2});
    support.setBuffer("<Root>\n__Ident : 0\n<SocketsByAddr>\nsSocketsList : \n</SocketsByAddr>\n</Root>\n");
    ASSERT_EQ(kept.Load(support, 0), 0);
    EXPECT_EQ(kept, tray(5, {1, 2}));
    support.setBuffer("<Root>\n__Ident : 0\n<SocketsByAddr>\nucAddr : 300\nsSocketsList : 300,\n"
                      "</SocketsByAddr>\n</Root>\n");
    EXPECT_EQ(kept.Load(support, 3), 0);
    EXPECT_EQ(kept, tray(5, {1, 2}));
    // With a known pass the same text is taken, and 300 is cut to 44 both as address and as
    // socket.
    ASSERT_EQ(kept.Load(support, 0), 0);
    EXPECT_EQ(kept, tray(44, {44}));
}

TEST(SocketsByAddr, StoreAndLoadFailuresAreLoggedAndReturned)
{
    ThresholdScope threshold(Loggable::ERROR);
    for (const sockettest::FailureCase& c : sockettest::kFailureCases)
    {
        SocketsByAddr held = tray(2, {6});
        int rc = 0;
        const std::string log = sockettest::runFailing(held, c, rc);
        EXPECT_EQ(rc, c.result);
        // Whatever the support answers, the tray must be the same as before the call.
        EXPECT_EQ(held, tray(2, {6}));
        if (*c.logged == 0)
            EXPECT_EQ(log, "");
        else
        {
            EXPECT_TRUE(mentions(log, c.logged)) << log;
            EXPECT_TRUE(mentions(log, "SocketsByAddr")) << log;
        }
    }

    // A text that does not parse.
    MarkUpPSBuffer support;
    // Neither block is closed, so the text is refused as a whole with -2 and the tray keeps its
    // content.
    support.setBuffer("<DefaultName>\n<SocketsByAddr>\n");
    SocketsByAddr t = tray(2, {6});
    const std::string log = loggedBy([&] { EXPECT_EQ(t.Load(support, 0), -2); });
    EXPECT_TRUE(mentions(log, " Parse Error"));
    EXPECT_EQ(t, tray(2, {6}));
}

TEST(SocketsByAddr, SerializesAddressAndList)
{
    SocketsByAddr t = tray(7, {4, 0, 4});
    RecordingSerializer s;
    t.serializeAttributes(s);
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "ucAddr"}, {2, "sSocketsList"}}));
    SocketsByAddr back;
    treeRoundTrip(t, back);
    EXPECT_EQ(back.getUcAddr(), 7);
    // The lists are compared directly, since equality of trays would not notice a changed order.
    // The 0 and the second 4 survive because reading does not filter as addSocket does.
    EXPECT_EQ(back.getSocketsList(), (List{4, 0, 4}));
}
} // namespace SocketsByAddrTest
