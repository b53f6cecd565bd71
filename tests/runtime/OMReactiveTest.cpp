/*
 * Tests how a reactive object processes events, follows null transitions, turns away nested or
 * late events and terminates. Small subclasses override dispatchToStatechart() to count or log
 * what reaches them. Some tests call processEvent() directly and stay on the test's own thread.
 * Others queue their events before thread.start(), which fixes the order, and then wait on the
 * Recorder monitor until the thread has done its work.
 */
#include "ReactiveTestSupport.h"

#include "OMReactiveTerminationEvent.h"
#include "OMTimerManager.h"
#include "OXF.h"

#include <gtest/gtest.h>

#include <string>

using namespace reactivetest;

namespace
{
// A statechart with a chain of null transitions: an event enters it, and each
// null step moves one link on; the chain's end leaves the null state.
class NullChain : public OMReactive
{
public:
    explicit NullChain(IOxfActive* thread, int links, bool answerOnNull = true)
        : OMReactive(thread), links(links), answerOnNull(answerOnNull)
    {
    }
    int dispatchToStatechart() override
    {
        IOxfEvent* const ev = getCurrentEvent();
        if (ev->hasId(OMEvent::NULL_EVENT_ID))
        {
            // Counted before the answer is chosen, so a step that is not taken still shows up as
            // one step.
            ++nullSteps;
            if (!answerOnNull)
            {
                return 0;
            }
            // With links at -1 the first condition fails, remaining is not touched and the null
            // state is never left. With links at 5, remaining runs from 5 to 0 and the fifth step
            // leaves it.
            if (links >= 0 && --remaining == 0)
            {
                decNullConfig();
            }
            return 1;
        }
        ++events;
        // An ordinary event arms the chain afresh: the full number of links, and one null
        // configuration that keeps the null steps coming.
        remaining = links;
        incNullConfig();
        return 1;
    }
    int links; // -1: endless
    bool answerOnNull;
    int remaining = 0;
    int nullSteps = 0;
    int events = 0;
};

// expectedNullConfigs is the count left after processing, which tells a chain that was finished or
// cut (0) from one that is still waiting in its null state (1).
struct NullChainCase
{
    const char* name;
    int links;
    bool answerOnNull;
    int expectedSteps;
    unsigned expectedNullConfigs;
    bool expectMessage;
};

const std::string loopMessage = "Exception - Infinite Loop of null transitions found\n";
} // namespace

TEST(OMReactive, NullTransitionLoopIsCutAtTheLimit)
{
    // The limit is 100 null steps for one event. A chain of 100 leaves its null state on the last
    // permitted step and stays silent. A chain of 101 still has remaining at 1 after step 100, so
    // it is cut with the message, and its null configuration count is expected to be back at 0
    // although the chart never lowered it.
    const NullChainCase cases[] = {
        {"chain of exactly 100 completes", 100, true, 100, 0, false},
        {"chain of 101 is cut", 101, true, 100, 0, true},
        {"endless chain is cut", -1, true, 100, 0, true},
        {"null step not taken ends the loop quietly", 5, false, 1, 1, false},
    };
    OMThread thread("NullChains");
    for (const NullChainCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        NullChain chart(&thread, c.links, c.answerOnNull);
        CountedEvent ev;
        // The event lives on the stack, so it must not be deleted after use.
        ev.setDeleteAfterUse(false);
        testing::internal::CaptureStderr();
        EXPECT_EQ(chart.processEvent(&ev), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(chart.nullSteps, c.expectedSteps);
        EXPECT_EQ(chart.getNullConfigCount(), c.expectedNullConfigs);
        EXPECT_EQ(err, c.expectMessage ? loopMessage : std::string());
        // The event being processed is current again once the loop is over.
        EXPECT_EQ(chart.getCurrentEvent(), nullptr);
    }
}

TEST(OMReactive, NullConfigCountReportsUnderflowAndOverflowAndStays)
{
    OMThread thread("Counts");
    NullChain chart(&thread, 0);
    testing::internal::CaptureStderr();
    chart.decNullConfig();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "underflow in OMReactive less then 0 Null Configs\n");
    EXPECT_EQ(chart.getNullConfigCount(), 0u);

    // The failed decrement above left the count at 0, so 65535 increments bring it exactly to the
    // largest 16-bit value; the next one must be reported and dropped.
    for (int i = 0; i < 65535; ++i)
    {
        chart.incNullConfig();
    }
    testing::internal::CaptureStderr();
    chart.incNullConfig();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "overflow in OMReactive too many active Null Configs\n");
    EXPECT_EQ(chart.getNullConfigCount(), 65535u);
    // The flags above the count are untouched.
    EXPECT_TRUE(chart.getDeleteOnTerminate());
}

namespace
{
// Enters a null configuration in its default transition and logs the order.
class StartsWithNullTransition : public OMReactive
{
public:
    explicit StartsWithNullTransition(IOxfActive* thread) : OMReactive(thread) {}
    void enterDefaultState() override
    {
        ++defaults;
        // Raises the count from 0 to 1, which makes a null step due as soon as the default state
        // is entered.
        incNullConfig();
    }
    int dispatchToStatechart() override
    {
        const short id = getCurrentEvent()->getId();
        if (id == OMEvent::NULL_EVENT_ID)
        {
            // Takes the count back to 0, so one null step is enough and no second one follows.
            decNullConfig();
        }
        const long thread = currentThreadId();
        // Id and thread go in under the monitor's lock, together, so entry i of one list belongs
        // to entry i of the other.
        Recorder::monitor().update(
            [&]
            {
                order.push_back(id);
                threads.push_back(thread);
            });
        return 1;
    }
    int handleEvent(IOxfEvent* ev) override
    {
        // The base class finishes first and the count goes up afterwards, so a waiting test that
        // sees handled at 2 knows both events are completely done with.
        const int result = OMReactive::handleEvent(ev);
        Recorder::monitor().update([&] { ++handled; });
        return result;
    }
    int defaults = 0;
    int handled = 0;
    std::vector<short> order;
    std::vector<long> threads;
};
} // namespace

TEST(OMReactive, NullTransitionsPendingAtStartRunOnItsThreadBeforeTheFirstEvent)
{
    OMThread thread("Starts");
    StartsWithNullTransition chart(&thread);
    // Sent before startStatechart(), so this event is first in the queue; the null step must
    // overtake it all the same.
    chart.send(new CountedEvent(1));
    EXPECT_TRUE(chart.startStatechart());
    // A second start only checks termination again.
    EXPECT_TRUE(chart.startStatechart());
    EXPECT_EQ(chart.defaults, 1);
    thread.start();
    // The event, then the returning start event.
    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return chart.handled == 2; }));
    {
        std::lock_guard<std::mutex> lock(Recorder::monitor().mutex);
        EXPECT_EQ(chart.order, (std::vector<short>{OMEvent::NULL_EVENT_ID, CountedEvent::classId}));
        EXPECT_EQ(chart.threads, std::vector<long>(2, thread.getOSThreadId()));
    }
    // The loop ends before the receivers go.
    thread.cleanUpThread();
}

TEST(OMReactive, SendAfterTerminateIsRefusedAndDestroysTheEvent)
{
    OMThread* const thread = new OMThread("Refuses");
    // Keeps the thread object from deleting itself, since the test deletes it below.
    thread->setDeleteOnEnd(false);
    Recorder* const r = new Recorder(thread);
    r->terminate();
    // The counter is static and shared between tests, so it starts from 0 here.
    CountedEvent::destroyed = 0;
    EXPECT_FALSE(r->send(new CountedEvent(1)));
    EXPECT_EQ(CountedEvent::destroyed, 1);
    EXPECT_FALSE(r->send(nullptr));
    // The termination event itself still passes.
    OMReactiveTerminationEvent termination;
    EXPECT_TRUE(r->send(&termination));
    // The thread goes before the receiver, because its queue has accepted events addressed to r.
    delete thread;
    delete r;
}

TEST(OMReactive, PassiveTerminationDropsQueuedEventsAndDeletesOnSecondArrival)
{
    // Declared before the thread and so destroyed after it; the recorder fills this log while the
    // thread runs.
    std::vector<short> handled;
    OMThread thread("Terminates");
    Recorder* const r = new Recorder(&thread);
    r->handledLog = &handled;
    CountedEvent::destroyed = 0;
    // Other tests delete recorders too, so the wait below looks for one more than this starting
    // value.
    const int deletedBefore = Recorder::deleted;
    r->send(new CountedEvent(1));
    r->send(new CountedEvent(2));
    r->terminate();
    // A second request changes nothing: the termination travels only once.
    r->terminate();
    thread.start();

    ASSERT_TRUE(Recorder::monitor().waitFor([&] { return Recorder::deleted == deletedBefore + 1; }));
    std::lock_guard<std::mutex> lock(Recorder::monitor().mutex);
    // Both ordinary events were queued ahead of the termination, yet they are dropped when their
    // turn comes. The termination is logged twice because its first arrival sends it round the
    // queue again, and the object goes only after the second.
    EXPECT_EQ(handled, (std::vector<short>{CountedEvent::classId, CountedEvent::classId,
                                           OMEvent::TERMINATION_EVENT_ID, OMEvent::TERMINATION_EVENT_ID}));
    EXPECT_EQ(CountedEvent::destroyed, 2);
}

namespace
{
// Processes a second event from inside the first one's processing.
class Reentrant : public OMReactive
{
public:
    explicit Reentrant(IOxfActive* thread) : OMReactive(thread) {}
    int dispatchToStatechart() override
    {
        if (inner != nullptr)
        {
            IOxfEvent* const ev = inner;
            // Cleared before the nested call; if the inner event were dispatched after all, a
            // pointer still set would start the same nesting again.
            inner = nullptr;
            innerAnswer = processEvent(ev);
        }
        return 1;
    }
    void eventNotConsumed(IOxfEvent* ev, int reason) override
    {
        notConsumed.push_back(ev->getId());
        reasons.push_back(reason);
    }
    IOxfEvent* inner = nullptr;
    // Starts at -1, so the 0 expected later proves that the nested call was made and refused.
    int innerAnswer = -1;
    std::vector<short> notConsumed;
    std::vector<int> reasons;
};
} // namespace

TEST(OMReactive, EventArrivingDuringAnotherEventIsNotProcessed)
{
    OMThread thread("Reentrant");
    Reentrant chart(&thread);
    CountedEvent outer(1);
    CountedEvent inner(2, 102);
    chart.inner = &inner;
    // The outer event is processed normally and answers 1, while the nested one answers 0 and is
    // reported through eventNotConsumed() with its id 102.
    EXPECT_EQ(chart.processEvent(&outer), 1);
    EXPECT_EQ(chart.innerAnswer, 0);
    EXPECT_EQ(chart.notConsumed, std::vector<short>{102});
    EXPECT_EQ(chart.reasons, std::vector<int>{0});
    EXPECT_FALSE(chart.isInDispatch());
}

TEST(OMReactive, ScheduleTimeoutBeforeTheRuntimeIsInitialisedAnswersNull)
{
    // The timer manager belongs to the whole process, so the early state can be tested only if no
    // earlier test has initialised the runtime.
    if (OMTimerManager::getInstance() != nullptr)
    {
        GTEST_SKIP() << "the runtime was initialised earlier in this process";
    }
    OMThread thread("Early");
    Recorder r(&thread);
    EXPECT_EQ(r.scheduleTimeout(100, nullptr), nullptr);
}

TEST(OMReactive, ReactiveWithoutThreadIsServedByTheMainThread)
{
    Recorder r(nullptr);
    EXPECT_NE(r.getThread(), nullptr);
    EXPECT_EQ(r.getThread(), OXF::getMainThread());
}
