/*
 * Exercises a publisher that sorts its listeners into groups by mode, with priorities inside a
 * group. A small publisher records the hook calls, and named listeners record the values they
 * hear, so each test can compare membership, order and hook calls after a series of joins and
 * leaves. The listeners of the default mode appear both in a group and in the publisher's own
 * list, and the tests look at the two side by side.
 */
#include "GenericGroupPublisher.h"
#include "PubSubTestListener.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace
{
typedef std::list<std::string> Names;

enum TestMode
{
    MODE_0 = 0,
    MODE_1 = 1,
    MODE_2 = 2,
    MODE_3 = 3
};

// The last two template arguments are what the plain forms fall back on: mode MODE_0 and priority
// 10. The hooks are overridden here to record their calls for the tests.
class TestGroupPublisher : public GenericGroupPublisher<TestListener, TestMode, MODE_0, 10>
{
public:
    std::string getName() const override { return "TestGroupPublisher"; }

    void notify(TestMode mode, int value)
    {
        forEachListenerOfGroup(mode, [value](TestListener* l) { l->onEvent(value); });
    }

    // A missing group and an empty one both give an empty list here, so tests that care whether
    // the group still exists ask findGroup for nullptr instead.
    Names groupNames(TestMode mode) const
    {
        Group* g = findGroup(mode);
        return g ? g->getSubscribersNames() : Names();
    }

    int subscribeHooks = 0;
    std::vector<std::pair<TestMode, int>> groupHooks;
    std::vector<TestMode> leaveHooks;

protected:
    void onSubscribe(TestListener*) override { ++subscribeHooks; }
    void onSubscribeToGroup(TestListener*, TestMode mode, int priority) override
    {
        groupHooks.emplace_back(mode, priority);
    }
    void onUnsubscribeFromGroup(TestListener*, TestMode mode) override { leaveHooks.push_back(mode); }
};
} // namespace

TEST(GenericGroupPublisher, DefaultModeListenersAlsoInOwnList)
{
    TestGroupPublisher pub;
    TestListener a("A"), b("B");
    TestMode m0 = MODE_0, m1 = MODE_1;
    pub.subscribeToGroup(&a, m0);
    pub.subscribeToGroup(&b, m1, 3);
    EXPECT_EQ(pub.groupNames(MODE_0), (Names{"A"}));
    EXPECT_EQ(pub.groupNames(MODE_1), (Names{"B"}));
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"A"}));
    EXPECT_EQ(pub.findGroup(MODE_1)->getName(), "SubscriberGroup");
    EXPECT_TRUE(pub.isSubscribed(&b, MODE_1));
    EXPECT_FALSE(pub.isSubscribed(&b, MODE_0));
    // B joined MODE_1, which does not reach onSubscribe; A's entry into the default mode does. The
    // group hook below fires for both.
    EXPECT_EQ(pub.subscribeHooks, 1);
    EXPECT_EQ(pub.groupHooks, (std::vector<std::pair<TestMode, int>>{{MODE_0, 10}, {MODE_1, 3}}));

    // Again for the same mode: nothing, no hook.
    pub.subscribeToGroup(&b, m1, 1);
    EXPECT_EQ(pub.groupHooks.size(), 2u);

    // The plain forms mean the default mode and priority.
    TestListener c("C");
    pub.subscribeWithPriority(&c, 2);
    // C has priority 2 and A took the default 10, and lower numbers come first.
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"C", "A"}));
    pub.unsubscribe(&c);
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"A"}));
    EXPECT_EQ(pub.groupNames(MODE_0), (Names{"A"}));
}

TEST(GenericGroupPublisher, LeavingAGroup)
{
    TestGroupPublisher pub;
    TestListener a("A"), b("B");
    TestMode m0 = MODE_0, m1 = MODE_1, m2 = MODE_2, m3 = MODE_3;
    pub.subscribe(&a);
    pub.subscribeToGroup(&a, m3);
    pub.subscribeToGroup(&b, m1);

    // The last listener of a group leaving destroys it.
    pub.unsubscribeFromGroup(&b, m1);
    EXPECT_EQ(pub.findGroup(MODE_1), nullptr);
    EXPECT_FALSE(pub.isSubscribed(&b, MODE_1));
    pub.unsubscribeFromGroup(&b, m1);
    // The second entry comes from leaving a group that is already gone: the hook is called without
    // checking that the listener was in.
    EXPECT_EQ(pub.leaveHooks, (std::vector<TestMode>{MODE_1, MODE_1}));

    // A mode A is not in: nothing changes but the hook is called.
    pub.unsubscribeFromGroup(&a, m2);
    EXPECT_EQ(pub.leaveHooks.back(), MODE_2);
    EXPECT_EQ(pub.groupNames(MODE_0), (Names{"A"}));
    EXPECT_EQ(pub.getSubscribersNames(), (Names{"A"}));

    // Leaving one of two modes keeps the other.
    pub.unsubscribeFromGroup(&a, m0);
    EXPECT_TRUE(pub.getSubscribersNames().empty());
    EXPECT_EQ(pub.findGroup(MODE_0), nullptr);
    EXPECT_TRUE(pub.isSubscribed(&a, MODE_3));
    pub.unsubscribeFromGroup(&a, m3);
}

TEST(GenericGroupPublisher, AddAndRemoveSubscriptionsOfAnother)
{
    TestGroupPublisher from, to;
    TestListener a("A"), b("B"), c("C");
    TestMode m0 = MODE_0, m1 = MODE_1;
    from.subscribeToGroup(&a, m0, 7);
    from.subscribeToGroup(&b, m1, 9);
    from.subscribeToGroup(&c, m1, 2);
    TestListener own("Own");
    to.subscribeToGroup(&own, m1, 5);

    to.addSubscriptionsOf(from);
    EXPECT_EQ(to.getSubscribersNames(), (Names{"A"}));
    // Priorities travel with the subscriptions: C has 2, Own 5 and B 9, so Own ends up between the
    // two that were added.
    EXPECT_EQ(to.groupNames(MODE_1), (Names{"C", "Own", "B"}));

    to.removeSubscriptionsOf(from);
    EXPECT_TRUE(to.getSubscribersNames().empty());
    // Own was subscribed to this publisher directly and is unknown to the other one, so it stays.
    EXPECT_EQ(to.groupNames(MODE_1), (Names{"Own"}));

    // Removing one's own subscriptions empties every group.
    from.removeSubscriptionsOf(from);
    EXPECT_EQ(from.findGroup(MODE_0), nullptr);
    EXPECT_EQ(from.findGroup(MODE_1), nullptr);
    to.unsubscribeFromGroup(&own, m1);
}

TEST(GenericGroupPublisher, ListenersLeavingAndJoiningDuringAGroupNotification)
{
    TestGroupPublisher pub;
    TestListener a("A"), b("B"), c("C");
    TestMode m1 = MODE_1;
    pub.subscribeToGroup(&a, m1, 1);
    pub.subscribeToGroup(&b, m1, 2);
    // A removes B, who comes later, and adds C: B is skipped, C hears from the next notification on.
    a.action = [&]
    {
        pub.unsubscribeFromGroup(&b, m1);
        pub.subscribeToGroup(&c, m1, 3);
        a.action = nullptr;
    };
    // A (priority 1) is called first and changes the group before B's turn. C's priority 3 would
    // place it later in this same walk, yet it must not hear the value 1.
    pub.notify(MODE_1, 1);
    EXPECT_EQ(a.heard, std::vector<int>{1});
    EXPECT_TRUE(b.heard.empty());
    EXPECT_TRUE(c.heard.empty());

    // The last listeners leaving destroy the group in the middle of the walk.
    a.action = [&] { pub.unsubscribeFromGroup(&a, m1); };
    c.action = [&] { pub.unsubscribeFromGroup(&c, m1); };
    // A leaves first and C is still called, then C's leaving empties the group. The walk must
    // therefore survive the removal of the group it is walking.
    pub.notify(MODE_1, 2);
    EXPECT_EQ(a.heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.heard, std::vector<int>{2});
    EXPECT_EQ(pub.findGroup(MODE_1), nullptr);
    // With no group for the mode, notifying is allowed and reaches nobody.
    pub.notify(MODE_1, 3);
    EXPECT_EQ(c.heard, std::vector<int>{2});
}
