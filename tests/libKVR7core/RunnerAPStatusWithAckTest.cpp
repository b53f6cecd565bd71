#include "APStatusWithAck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace RunnerAPStatusWithAckTest
{
// A small process: a root whose children are numbered operations, and the
// root's last operation pointing at one of them.
class NumberedOperation
{
public:
    explicit NumberedOperation(int number = 0) : iNumber(number) {}
    int getUiOperationNumber() const { return iNumber; }
    NumberedOperation* getItsLastOperation() const { return itsLast; }
    void setItsLastOperation(NumberedOperation* operation) { itsLast = operation; }
    NumberedOperation* findOperation(int number)
    {
        for (auto& child : children)
            if (child->iNumber == number)
                return child.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<NumberedOperation>> children;

private:
    int iNumber;
    NumberedOperation* itsLast = nullptr;
};

class StubProcess
{
public:
    StubProcess() = default;
    explicit StubProcess(int id, int nbOperations = 0) : iId(id)
    {
        if (nbOperations == 0)
            return;
        root = std::make_unique<NumberedOperation>();
        for (int n = 1; n <= nbOperations; ++n)
            root->children.push_back(std::make_unique<NumberedOperation>(n));
    }
    StubProcess(const StubProcess& other) { *this = other; }
    // Copies the tree, not the root's last operation (that link is what the
    // publisher repairs).
    StubProcess& operator=(const StubProcess& other)
    {
        iId = other.iId;
        root.reset();
        if (other.root)
        {
            root = std::make_unique<NumberedOperation>();
            for (const auto& child : other.root->children)
                root->children.push_back(std::make_unique<NumberedOperation>(child->getUiOperationNumber()));
        }
        return *this;
    }
    NumberedOperation* getItsAssemblyOperation() const { return root.get(); }

    int iId = 0;
    std::unique_ptr<NumberedOperation> root;
};

using Publisher = SubscriptionForAPStatusWithAckT<StubProcess>;

class StatusListener : public ListenerForAPStatusWithAckT<StubProcess>
{
public:
    explicit StatusListener(std::string name, std::vector<std::string>* journal = nullptr)
        : sName(std::move(name)), journal(journal)
    {
    }
    std::string getName() const override { return sName; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}

    void onAPStatusWithAck(StubProcess& process, int tu, int& status) override
    {
        heard.push_back(status);
        lastProcessId = process.iId;
        lastTU = tu;
        const NumberedOperation* root = process.getItsAssemblyOperation();
        lastOperation =
            root && root->getItsLastOperation() ? root->getItsLastOperation()->getUiOperationNumber() : -1;
        lastOperationInCopy = root && root->getItsLastOperation()
                                  ? root->getItsLastOperation() == root->children[lastOperation - 1].get()
                                  : false;
        if (journal)
            journal->push_back(sName);
        if (onHeard)
            onHeard(status);
    }

    // Acknowledges as a real listener does.
    void ack(Publisher& publisher)
    {
        acknowledgeStatus();
        publisher.ackReceived(this);
    }

    std::vector<int> heard;
    int lastProcessId = -1;
    int lastTU = -1;
    int lastOperation = -1;
    bool lastOperationInCopy = false;
    std::function<void(int)> onHeard;

private:
    std::string sName;
    std::vector<std::string>* journal;
};

void publish(Publisher& publisher, int status, int processId = 1, int tu = 3)
{
    StubProcess process(processId, 2);
    publisher.publishAPStatusWithAck(process, tu, status);
}

TEST(APStatusWithAck, ActiveListenersAreServedInAscendingPriorityThenSubscriptionOrder)
{
    Publisher publisher;
    std::vector<std::string> journal;
    StatusListener a("A", &journal), b("B", &journal), c("C", &journal);
    publisher.subscribeToGroup(&a, TU_NOTIFICATION_MODE_DEFAULT, 10);
    publisher.subscribeToGroup(&b, TU_NOTIFICATION_MODE_DEFAULT, 5);
    publisher.subscribeToGroup(&c, TU_NOTIFICATION_MODE_DEFAULT, 10);
    publish(publisher, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(publisher.getSubscribersNames(), (std::list<std::string>{"B", "A", "C"}));
}

TEST(APStatusWithAck, GroupsAreMadeOnDemandAndOnlyTheCurrentModeIsActive)
{
    Publisher publisher;
    StatusListener a("A");
    const auto other = static_cast<Enum_TightUnitNotificationMode>(1);
    publisher.subscribeToGroup(&a, TU_NOTIFICATION_MODE_DEFAULT, 10);
    publisher.subscribeToGroup(&a, TU_NOTIFICATION_MODE_DEFAULT, 3);
    EXPECT_EQ(publisher.getNbSubscribers(), 1);
    StatusListener b("B");
    publisher.subscribeToGroup(&b, other, 1);
    EXPECT_EQ(publisher.getNbSubscribers(), 1);
    ASSERT_NE(publisher.findGroup(other), nullptr);
    publish(publisher, 1);
    EXPECT_EQ(b.heard, std::vector<int>{});

    publisher.unsubscribeFromGroup(&b, other);
    EXPECT_EQ(publisher.findGroup(other), nullptr);
    publisher.subscribeToGroup(&b, other);
    EXPECT_NE(publisher.findGroup(other), nullptr);

    // The plain operations do nothing on this publisher.
    StatusListener c("C");
    publisher.subscribe(&c);
    EXPECT_EQ(publisher.getNbSubscribers(), 1);
    publisher.unsubscribe(&a);
    EXPECT_EQ(publisher.getNbSubscribers(), 1);
    publisher.unsubscribeFromGroup(&a, TU_NOTIFICATION_MODE_DEFAULT);
    EXPECT_EQ(publisher.getNbSubscribers(), 0);
}

TEST(APStatusWithAck, OneStatusAtATimeReducedToTheLatestUntilAcknowledged)
{
    Publisher publisher;
    StatusListener a("A");
    publisher.subscribeWithPriority(&a, 10);
    publisher.ackReceived(&a);
    EXPECT_EQ(a.heard, std::vector<int>{}) << "nothing pending";

    publish(publisher, 1);
    publish(publisher, 0);
    EXPECT_EQ(a.heard, std::vector<int>{1});
    EXPECT_TRUE(a.isPending());
    EXPECT_TRUE(a.isAwaitingAck());
    publish(publisher, 2, 7, 4); // replaces the 0
    publisher.ackReceived(&a);   // not acknowledged yet: nothing
    EXPECT_EQ(a.heard, std::vector<int>{1});
    a.ack(publisher);
    EXPECT_EQ(a.heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(a.lastProcessId, 7);
    EXPECT_EQ(a.lastTU, 4);
    a.ack(publisher);
    EXPECT_EQ(a.heard, (std::vector<int>{1, 2}));
    EXPECT_FALSE(a.isAwaitingAck());

    // A new subscription to a group forgets the flags.
    publish(publisher, 5);
    publish(publisher, 6);
    EXPECT_TRUE(a.isPending() && a.isAwaitingAck());
    const auto other = static_cast<Enum_TightUnitNotificationMode>(2);
    publisher.subscribeToGroup(&a, other, 10);
    EXPECT_FALSE(a.isPending() || a.isAwaitingAck());
    publisher.unsubscribeFromGroup(&a, TU_NOTIFICATION_MODE_DEFAULT);
    publisher.unsubscribeFromGroup(&a, other);
}

TEST(APStatusWithAck, TheCopysLastOperationIsItsOwnOperationOfTheSameNumber)
{
    Publisher publisher;
    StatusListener a("A");
    publisher.subscribeWithPriority(&a, 10);
    StubProcess process(1, 3);
    process.root->setItsLastOperation(process.root->children[1].get());
    int status = 1;
    publisher.publishAPStatusWithAck(process, 2, status);
    EXPECT_EQ(a.lastOperation, 2);
    EXPECT_TRUE(a.lastOperationInCopy);
    StubProcess into;
    publisher.copyLastProcessInto(into);
    ASSERT_NE(into.getItsAssemblyOperation(), nullptr);
    EXPECT_EQ(into.root->getItsLastOperation(), into.root->children[1].get());

    // Without a last operation the copy is the assignment alone.
    a.ack(publisher);
    StubProcess plain(4, 2);
    publisher.publishAPStatusWithAck(plain, 2, status);
    EXPECT_EQ(a.lastProcessId, 4);
    EXPECT_EQ(a.lastOperation, -1);
    // And a process without a root.
    a.ack(publisher);
    StubProcess rootless(5);
    publisher.publishAPStatusWithAck(rootless, 2, status);
    EXPECT_EQ(a.lastProcessId, 5);
    publisher.unsubscribeFromGroup(&a, TU_NOTIFICATION_MODE_DEFAULT);
}

// Statuses are published on one thread and acknowledged on another, as a
// remote listener does; the listener also calls back into the publisher.
TEST(APStatusWithAckThreads, AListenerNeverHoldsTwoStatusesAndEndsWithTheLatest)
{
    Publisher publisher;
    StatusListener a("A");
    std::mutex mutex;
    std::condition_variable wake;
    int toAck = 0;
    int inFlight = 0;
    int maxInFlight = 0;
    bool done = false;
    a.onHeard = [&](int)
    {
        publisher.getNbSubscribers();
        StubProcess peek;
        publisher.copyLastProcessInto(peek);
        std::lock_guard<std::mutex> guard(mutex);
        ++toAck;
        maxInFlight = std::max(maxInFlight, ++inFlight);
        wake.notify_all();
    };
    publisher.subscribeWithPriority(&a, 10);
    std::thread acker(
        [&]
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (true)
            {
                if (!wake.wait_for(lock, std::chrono::seconds(5), [&] { return toAck > 0 || done; }))
                    return;
                if (toAck == 0 && done)
                    return;
                --toAck;
                --inFlight;
                lock.unlock();
                a.ack(publisher);
                lock.lock();
            }
        });
    const int n = 500;
    for (int i = 1; i <= n; ++i)
        publish(publisher, i);
    {
        std::lock_guard<std::mutex> guard(mutex);
        done = true;
    }
    wake.notify_all();
    acker.join();
    // The last acknowledgement may have found the latest still pending: one more round delivers it.
    a.ack(publisher);
    EXPECT_EQ(maxInFlight, 1);
    ASSERT_FALSE(a.heard.empty());
    EXPECT_EQ(a.heard.back(), n);
    for (std::size_t i = 1; i < a.heard.size(); ++i)
        EXPECT_LT(a.heard[i - 1], a.heard[i]);
    publisher.unsubscribeFromGroup(&a, TU_NOTIFICATION_MODE_DEFAULT);
}
} // namespace RunnerAPStatusWithAckTest
