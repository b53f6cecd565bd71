/*
 * Checks a publisher that orders listeners by ascending priority, and by subscription order where
 * priorities are equal. It keeps a list for the order and a map for the priorities, and the tests
 * verify that both follow each change.
 */
#include "GenericPublisherWithPriority.h"
#include "PubSubTestListener.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace
{
class TestPriorityPublisher : public GenericPublisherWithPriority<TestListener, 10>
{
public:
    std::string getName() const override { return "TestPriorityPublisher"; }
    int hooks = 0;

protected:
    void onSubscribe(TestListener*) override { ++hooks; }
};

typedef std::list<std::string> Names;
} // namespace

TEST(GenericPublisherWithPriority, OrdersByPriorityThenSubscriptionOrder)
{
    TestPriorityPublisher pub;
    TestListener a("A"), b("B"), c("C"), d("D"), e("E");
    pub.subscribeWithPriority(&a, 10);
    pub.subscribeWithPriority(&b, 5);
    pub.subscribeWithPriority(&c, 10);
    pub.subscribeWithPriority(&d, 5);
    // B and D share 5 and A and C share 10, so each pair keeps the order in which it subscribed.
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"B", "D", "A", "C"}));

    // A listener already present keeps its place: asking for priority 1 does not move A to the
    // front, and the hook is not called.
    pub.subscribeWithPriority(&a, 1);
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"B", "D", "A", "C"}));
    EXPECT_EQ(pub.hooks, 4);

    // Plain subscribe takes the default priority; the listener's array is untouched.
    pub.subscribe(&e);
    pub.subscribeWithPriority(&b, 11);
    // E joins with the default 10 and so goes behind A and C. B's request for 11 is ignored.
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"B", "D", "A", "C", "E"}));
    EXPECT_EQ(e.getNbPublishers(), 0);
}

TEST(GenericPublisherWithPriority, UnsubscribeKeepsListAndMapTogether)
{
    TestPriorityPublisher pub;
    TestListener a("A"), b("B"), c("C");
    pub.subscribeWithPriority(&a, 3);
    pub.subscribeWithPriority(&b, 1);
    pub.subscribeWithPriority(&c, 2);
    pub.unsubscribe(&c);
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"B", "A"}));
    // Re-subscribing after leaving takes the new priority.
    pub.subscribeWithPriority(&c, 0);
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"C", "B", "A"}));
    for (TestListener* l : {&a, &b, &c})
        pub.unsubscribe(l);
    EXPECT_TRUE(pub.getSubscribersNames().empty());
    // An entry left in the map would make a later subscription look like a repeat.
    EXPECT_TRUE(pub.getPriorityMap().empty());
}
