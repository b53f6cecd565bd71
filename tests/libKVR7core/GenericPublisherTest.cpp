/*
 * Exercises the plain publisher: listeners are kept once in the order they subscribed, and the
 * publisher is recorded in the listener too. The tests compare both sides after subscribing and
 * unsubscribing, then change subscriptions from inside a notification and from other threads while
 * notifications run. A listener removed during a notification is not called afterwards, and one
 * added during it waits for the next.
 */
#include "GenericPublisher.h"
#include "PubSubTestListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <string>
#include <thread>
#include <vector>

namespace
{
class TestPublisher : public GenericPublisher<TestListener>
{
public:
    std::string getName() const override { return "TestPublisher"; }
    void notify(int value)
    {
        forEachListener([value](TestListener* l) { l->onEvent(value); });
    }
    // Sets the flag that the threaded test uses to run the same load over the other kind of lock.
    // It is set before the first subscription, while no other thread uses the publisher.
    void useRWMutex() { bUseRWMutex = true; }
    int hooks = 0;

protected:
    void onSubscribe(TestListener*) override { ++hooks; }
};

typedef std::list<std::string> Names;
} // namespace

TEST(GenericPublisher, SubscribeKeepsOrderOnceAndRecordsPublisher)
{
    TestPublisher pub;
    TestListener a("A"), b("B");
    pub.subscribe(&a);
    pub.subscribe(&b);
    pub.subscribe(&a);
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"A", "B"}));
    EXPECT_EQ(pub.getNbSubscribers(), 2);
    // The repeated subscription of A neither moves it nor calls the hook again.
    EXPECT_EQ(pub.hooks, 2);
    EXPECT_EQ(a.getNbPublishers(), 1);
    EXPECT_EQ(a.getPublishersNames(), (Names{"TestPublisher"}));

    pub.notify(7);
    EXPECT_EQ(a.heard, std::vector<int>{7});
    EXPECT_EQ(b.heard, std::vector<int>{7});

    pub.unsubscribe(&a);
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"B"}));
    EXPECT_EQ(a.getNbPublishers(), 0);
}

TEST(GenericPublisher, UnsubscribingAStrangerOrNullChangesNothing)
{
    TestPublisher pub;
    TestListener a("A"), stranger("S");
    pub.subscribe(&a);
    pub.subscribe(nullptr);
    pub.unsubscribe(&stranger);
    pub.unsubscribe(nullptr);
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"A"}));
    EXPECT_EQ(pub.hooks, 1);
    EXPECT_EQ(stranger.getNbPublishers(), 0);
}

TEST(GenericPublisher, SubscriberArrayOverManyPublishers)
{
    // More publishers than the array's first capacity; removal moves the last entry in.
    std::vector<TestPublisher> pubs(45);
    TestListener a("A");
    for (auto& p : pubs)
        p.subscribe(&a);
    EXPECT_EQ(a.getNbPublishers(), 45);
    pubs[3].unsubscribe(&a);
    // The second call finds no entry for this publisher and must not take out another one, so the
    // count is 44 and not 43.
    pubs[3].unsubscribe(&a);
    EXPECT_EQ(a.getNbPublishers(), 44);
    for (auto& p : pubs)
        p.unsubscribe(&a);
    EXPECT_EQ(a.getNbPublishers(), 0);
}

TEST(GenericPublisher, ListenersChangingSubscriptionsDuringANotification)
{
    struct Case
    {
        const char* what;
        // Installs the action on A's notification; d is a fresh listener.
        std::function<void(TestPublisher&, TestListener&, TestListener&, TestListener&, TestListener&)> setUp;
        // What the listeners hear over two notifications, first 1 and then 2, followed by the
        // names left in the publisher. An empty list means the listener was not called at all.
        std::vector<int> heardA, heardB, heardC, heardD;
        Names after;
    } cases[] = {
        {"A leaves",
         [](TestPublisher& p, TestListener& a, TestListener&, TestListener&, TestListener&)
         { a.action = [&] { p.unsubscribe(&a); }; },
         {1},
         {1, 2},
         {1, 2},
         {},
         {"B", "C"}},
        {"A removes C, who comes later",
         [](TestPublisher& p, TestListener& a, TestListener&, TestListener& c, TestListener&)
         { a.action = [&] { p.unsubscribe(&c); }; },
         {1, 2},
         {1, 2},
         {},
         {},
         {"A", "B"}},
        {"A adds D",
         [](TestPublisher& p, TestListener& a, TestListener&, TestListener&, TestListener& d)
         { a.action = [&] { p.subscribe(&d); }; },
         {1, 2},
         {1, 2},
         {1, 2},
         {2},
         {"A", "B", "C", "D"}},
        {"B removes A and itself",
         [](TestPublisher& p, TestListener& a, TestListener& b, TestListener&, TestListener&)
         {
             // A has already heard 1 when B removes it, and B is removed while its own call is
             // running. C, next in line, must still be reached by the same walk.
             b.action = [&]
             {
                 p.unsubscribe(&a);
                 p.unsubscribe(&b);
             };
         },
         {1},
         {1},
         {1, 2},
         {},
         {"C"}},
    };
    for (Case& tc : cases)
    {
        SCOPED_TRACE(tc.what);
        TestPublisher pub;
        TestListener a("A"), b("B"), c("C"), d("D");
        pub.subscribe(&a);
        pub.subscribe(&b);
        pub.subscribe(&c);
        // The action is installed after A, B and C have joined, and D is left out so that a case
        // can add it during the walk.
        tc.setUp(pub, a, b, c, d);
        pub.notify(1);
        pub.notify(2);
        EXPECT_EQ(a.heard, tc.heardA);
        EXPECT_EQ(b.heard, tc.heardB);
        EXPECT_EQ(c.heard, tc.heardC);
        EXPECT_EQ(d.heard, tc.heardD);
        EXPECT_EQ(pub.getSubscribersNames(), tc.after);
        // Some of these have already left or did not join, which unsubscribe tolerates. No
        // listener is then still subscribed when it goes out of scope.
        for (TestListener* l : {&a, &b, &c, &d})
            pub.unsubscribe(l);
    }
}

TEST(GenericPublisher, SubscriptionsFromOtherThreadsDuringNotifications)
{
    // Runs the same load with both settings of the lock flag.
    for (bool rw : {false, true})
    {
        TestPublisher pub;
        if (rw)
            pub.useRWMutex();
        TestListener fixed("F");
        pub.subscribe(&fixed);
        std::atomic<bool> stop{false};
        std::vector<std::thread> changers;
        for (int t = 0; t < 3; ++t)
            changers.emplace_back(
                [&pub, &stop, t]
                {
                    TestListener mine("T" + std::to_string(t));
                    // The flag is looked at only between complete pairs of calls, so a thread
                    // cannot end with its listener still subscribed.
                    while (!stop)
                    {
                        pub.subscribe(&mine);
                        pub.unsubscribe(&mine);
                    }
                });
        for (int i = 0; i < 2000; ++i)
            pub.notify(i);
        // Must come before the joins, since the threads loop until they see it.
        stop = true;
        for (auto& th : changers)
            th.join();
        // Notifications are sent from this thread alone, so the list heard by F needs no lock of
        // its own. Each of the 2000 values must arrive in spite of the changes around it.
        EXPECT_EQ(fixed.heard.size(), 2000u);
        EXPECT_EQ(pub.getSubscribersNames(), (Names{"F"}));
    }
}
