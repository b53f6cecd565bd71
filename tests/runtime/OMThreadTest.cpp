#include "ReactiveTestSupport.h"

#include "KernelObject.h"
#include "OMThread.h"
#include "OMThreadManager.h"
#include "OMTimeout.h"
#include "OXF.h"

#include <gtest/gtest.h>

#include <thread>

using namespace reactivetest;

namespace
{
constexpr short pingId = 201;

class Ping : public OMEvent
{
public:
    explicit Ping(int count) : OMEvent(pingId, nullptr), count(count) {}
    int count;
};

// An active object that answers every ping with the next one to its peer.
class Player : public OMThread, public OMReactive
{
public:
    explicit Player(Monitor& monitor) : OMThread("Player"), monitor(monitor) { setThread(this, true); }
    ~Player() override
    {
        const long thread = currentThreadId();
        monitor.update(
            [&]
            {
                ++deletedCount;
                deletedOn.push_back(thread);
            });
    }
    bool startStatechart() override
    {
        const bool started = OMReactive::startStatechart();
        if (started)
        {
            OMThread::start(false);
        }
        return started;
    }
    int dispatchToStatechart() override
    {
        IOxfEvent* const ev = getCurrentEvent();
        if (!ev->hasId(pingId))
        {
            return 0;
        }
        const int count = static_cast<Ping*>(ev)->count;
        const long thread = currentThreadId();
        monitor.update(
            [&]
            {
                received.push_back(count);
                receivedOn.push_back(thread);
            });
        if (count < lastCount)
        {
            peer->send(new Ping(count + 1));
        }
        return 1;
    }

    Monitor& monitor;
    Player* peer = nullptr;
    int lastCount = 20;
    std::vector<int> received;
    std::vector<long> receivedOn;
    static int deletedCount;
    static std::vector<long> deletedOn;
};
int Player::deletedCount = 0;
std::vector<long> Player::deletedOn;

// A thread the test owns and deletes; it reports the end of its loop.
class OwnedThread : public OMThread
{
public:
    explicit OwnedThread(long queueSize = 100, bool dynamic = true)
        : OMThread("Owned", 0, 0, queueSize, dynamic)
    {
        setDeleteOnEnd(false);
    }
    // The loop runs code of this class, so it ends before this part goes.
    ~OwnedThread() override { cleanUpThread(); }
    int execute() override
    {
        const int result = OMThread::execute();
        Recorder::monitor().update(
            [&]
            {
                loopEnded = true;
                ++loopsEnded;
            });
        return result;
    }
    bool loopEnded = false;
    static int loopsEnded;
};
int OwnedThread::loopsEnded = 0;
} // namespace

TEST(ActiveObject, TwoActiveObjectsExchangeEventsOnTheirOwnThreadsAndTerminationDeletesThem)
{
    Monitor monitor;
    Player::deletedCount = 0;
    Player::deletedOn.clear();
    Player* const a = new Player(monitor);
    Player* const b = new Player(monitor);
    a->peer = b;
    b->peer = a;
    const long threadA = a->getOSThreadId();
    const long threadB = b->getOSThreadId();
    ASSERT_NE(threadA, threadB);
    a->startStatechart();
    b->startStatechart();

    a->send(new Ping(1));
    ASSERT_TRUE(monitor.waitFor([&] { return a->received.size() + b->received.size() == 20; }));
    {
        std::lock_guard<std::mutex> lock(monitor.mutex);
        EXPECT_EQ(a->received, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
        EXPECT_EQ(b->received, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
        EXPECT_EQ(a->receivedOn, std::vector<long>(10, threadA));
        EXPECT_EQ(b->receivedOn, std::vector<long>(10, threadB));
    }

    a->terminate();
    b->terminate();
    ASSERT_TRUE(monitor.waitFor([] { return Player::deletedCount == 2; }));
    std::lock_guard<std::mutex> lock(monitor.mutex);
    // Each one is deleted by its own thread at the end of its loop.
    EXPECT_TRUE((Player::deletedOn == std::vector<long>{threadA, threadB}) ||
                (Player::deletedOn == std::vector<long>{threadB, threadA}));
}

TEST(ActiveObject, DestroyFromAnotherThreadEndsTheLoopAndDeletesTheObject)
{
    Monitor monitor;
    Player::deletedCount = 0;
    Player::deletedOn.clear();
    Player* const a = new Player(monitor);
    const long threadA = a->getOSThreadId();
    a->startStatechart();
    a->send(new Ping(1000));
    ASSERT_TRUE(monitor.waitFor([&] { return a->received.size() == 1; }));

    // The object's thread waits in its queue; it sees the request there.
    a->destroyThread();
    ASSERT_TRUE(monitor.waitFor([] { return Player::deletedCount == 1; }));
    std::lock_guard<std::mutex> lock(monitor.mutex);
    EXPECT_EQ(Player::deletedOn, std::vector<long>{threadA});
}

// The ending thread queues the end marker; the object's own thread may take it,
// end and delete the object (its queue and lock with it) while the ending
// thread is still leaving the queue's lock.
TEST(ActiveObject, EndedFromAnotherThreadManyTimesEachDeletesItselfCleanly)
{
    Monitor monitor;
    Player::deletedCount = 0;
    constexpr int rounds = 300;
    for (int round = 0; round < rounds; ++round)
    {
        Player* const a = new Player(monitor);
        a->lastCount = 0;
        a->startStatechart();
        // Every other round the object is busy with an event when the end comes.
        if (round % 2 == 0)
        {
            a->send(new Ping(1));
        }
        std::thread ender([a] { a->terminate(); });
        ender.join();
        ASSERT_TRUE(monitor.waitFor([&] { return Player::deletedCount == round + 1; })) << "round " << round;
    }
}

TEST(ActiveObject, NeverStartedThreadIsDeletedWithoutRunning)
{
    Monitor monitor;
    Player::deletedCount = 0;
    Player* const a = new Player(monitor);
    a->destroyThread();
    EXPECT_EQ(Player::deletedCount, 1);
}

TEST(OMThread, EventQueuedBeforeStartIsDispatchedAfterStart)
{
    OwnedThread thread;
    Recorder receiver(&thread);
    receiver.send(new CountedEvent(1));
    thread.start();
    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return receiver.seen.size() == 1; }));
    {
        std::lock_guard<std::mutex> lock(Recorder::monitor().mutex);
        EXPECT_EQ(receiver.seen[0], CountedEvent::classId);
        EXPECT_EQ(receiver.threads[0], thread.getOSThreadId());
    }
    // The loop ends before the receivers go.
    thread.cleanUpThread();
}

TEST(OMThread, EndDispatchingDropsOrdinaryEventsButStillDeliversTerminations)
{
    std::vector<short> handledByB;
    OwnedThread* const thread = new OwnedThread;
    Recorder a(thread);
    Recorder* const b = new Recorder(thread);
    b->handledLog = &handledByB;
    CountedEvent::destroyed = 0;

    a.send(new CountedEvent(1));
    thread->endDispatching();
    a.send(new CountedEvent(2));
    b->terminate();
    thread->start();

    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return thread->loopEnded; }));
    {
        std::lock_guard<std::mutex> lock(Recorder::monitor().mutex);
        EXPECT_TRUE(a.seen.empty());
        EXPECT_EQ(CountedEvent::destroyed, 2);
        // The termination passed once; its return trip came after the second end marker.
        EXPECT_EQ(handledByB, std::vector<short>{OMEvent::TERMINATION_EVENT_ID});
    }
    delete thread;
    delete b;
}

TEST(OMThread, ProcessingThatReachesTerminationEndsAndDeletesThePassiveObject)
{
    std::vector<short> handled;
    OwnedThread thread;
    Recorder* const r = new Recorder(&thread);
    r->handledLog = &handled;
    r->onEvent = [r](IOxfEvent*) { r->setTerminated(); };
    const int deletedBefore = Recorder::deleted;
    // Both queued before the start: once it runs, the thread may delete r at any time.
    r->send(new CountedEvent(1));
    r->send(new CountedEvent(2));
    thread.start();

    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return Recorder::deleted == deletedBefore + 1; }));
    std::lock_guard<std::mutex> lock(Recorder::monitor().mutex);
    // The second event is dropped unprocessed, and the termination event comes
    // back once before the object goes.
    EXPECT_EQ(handled, (std::vector<short>{CountedEvent::classId, CountedEvent::classId,
                                           OMEvent::TERMINATION_EVENT_ID, OMEvent::TERMINATION_EVENT_ID}));
}

TEST(OMThread, CancelEventsOfAReceiverMarksItsQueuedEventsAndNoneArrives)
{
    OwnedThread thread;
    Recorder a(&thread);
    Recorder b(&thread);
    std::vector<CountedEvent*> forA;
    for (int i = 0; i < 3; ++i)
    {
        forA.push_back(new CountedEvent(i));
        a.send(forA.back());
    }
    b.send(new CountedEvent(9));
    thread.doCancelEvents(&a);
    for (CountedEvent* ev : forA)
    {
        EXPECT_EQ(ev->getId(), OMEvent::CANCELLED_EVENT_ID);
    }
    thread.start();
    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return b.seen.size() == 1; }));
    thread.endDispatching();
    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return thread.loopEnded; }));
    EXPECT_TRUE(a.seen.empty());
}

TEST(OMThread, CancelledTimeoutAlreadyQueuedIsDestroyedUnseen)
{
    OXF::initialize(100, 100, true);
    OwnedThread thread;
    Recorder r(&thread);
    OMTimeout* const timeout = new OMTimeout(&r, 0);
    ASSERT_NE(timeout, nullptr);
    ASSERT_TRUE(r.send(timeout));
    timeout->cancel();
    r.send(new CountedEvent(1));
    thread.start();
    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return r.seen.size() == 1; }));
    {
        std::lock_guard<std::mutex> lock(Recorder::monitor().mutex);
        EXPECT_EQ(r.seen, std::vector<short>{CountedEvent::classId});
    }
    thread.cleanUpThread();
}

TEST(OMThread, FixedQueueOfThreeAcceptsTwoAndDestroysTheRefusedEvent)
{
    OwnedThread thread(3, false);
    Recorder r(&thread);
    CountedEvent::destroyed = 0;
    EXPECT_TRUE(r.send(new CountedEvent(1)));
    EXPECT_TRUE(r.send(new CountedEvent(2)));
    EXPECT_FALSE(r.send(new CountedEvent(3)));
    EXPECT_EQ(CountedEvent::destroyed, 1);
    thread.start();
    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return r.seen.size() == 2; }));
    // The loop ends before the receivers go.
    thread.cleanUpThread();
}

TEST(OMThread, DeletingARunningThreadFromAnotherThreadWaitsForItsLoop)
{
    OwnedThread* const thread = new OwnedThread;
    Recorder r(thread);
    thread->start();
    r.send(new CountedEvent(1));
    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return r.seen.size() == 1; }));
    const int endedBefore = OwnedThread::loopsEnded;
    void* const handle = thread->getOSHandle();
    ASSERT_NE(handle, nullptr);
    delete thread;
    // The loop has ended by the time the destructor returns, and the OS
    // thread's handle is closed: nothing else would close it.
    EXPECT_EQ(OwnedThread::loopsEnded, endedBefore + 1);
    EXPECT_EQ(oskernel::waitForSingleObject(handle, 0), oskernel::WAIT_FAILED_RESULT);
}
