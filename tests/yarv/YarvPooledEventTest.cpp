#include "evARQ.h"
#include "evCIP.h"
#include "evDisconnectedLinkLayer.h"
#include "evDisconnectedSessionLayer.h"
#include "evReplyBootStatus.h"
#include "evReplyTaskStatus.h"
#include "evStatus.h"
#include "evTransaction.h"

#include <gtest/gtest.h>

#include <vector>

using namespace YarvStackImplementationPkg;

namespace
{

// Takes one element more than the embedded block and gives everything back: the pool
// must then hold the embedded elements plus exactly one block of its increment.
template <class Event> int freeAfterOverflowingTheEmbeddedBlock(int embedded)
{
    std::vector<Event*> events;
    for (int i = 0; i <= embedded; ++i)
    {
        events.push_back(new Event);
    }
    for (Event* event : events)
    {
        event->destroy();
    }
    return Event::countFreeInPool();
}

} // namespace

TEST(YarvPooledEvent, EachClassHasItsOwnPoolSizedAsListed)
{
    EXPECT_EQ(evTransaction::countFreeInPool(), 255);
    EXPECT_EQ(freeAfterOverflowingTheEmbeddedBlock<evTransaction>(255), 257);
    EXPECT_EQ(freeAfterOverflowingTheEmbeddedBlock<evReplyBootStatus>(2), 4);
    EXPECT_EQ(freeAfterOverflowingTheEmbeddedBlock<evReplyTaskStatus>(254), 256);
    EXPECT_EQ(freeAfterOverflowingTheEmbeddedBlock<evDisconnectedLinkLayer>(254), 256);
    EXPECT_EQ(freeAfterOverflowingTheEmbeddedBlock<evDisconnectedSessionLayer>(254), 256);
    EXPECT_EQ(freeAfterOverflowingTheEmbeddedBlock<evARQ>(2), 3);
    EXPECT_EQ(freeAfterOverflowingTheEmbeddedBlock<evCIP>(2), 3);
    EXPECT_EQ(freeAfterOverflowingTheEmbeddedBlock<evStatus>(254), 256);
}

TEST(YarvPooledEvent, DeletedEventIsReusedAndIncrementCanChange)
{
    evARQ* first = new evARQ;
    delete first;
    evARQ* second = new evARQ;
    EXPECT_EQ(second, first);
    delete second;

    evCIP::setPoolGrowthHook(false);
    evCIP::setPoolIncrement(5);
    std::vector<evCIP*> events;
    const int available = evCIP::countFreeInPool();
    for (int i = 0; i <= available; ++i)
    {
        events.push_back(new evCIP);
    }
    EXPECT_EQ(evCIP::countFreeInPool(), 4);
    for (evCIP* event : events)
    {
        delete event;
    }
}
