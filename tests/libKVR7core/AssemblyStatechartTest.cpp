/*
 * Drives the state machine of an assembly operation and compares each reaction with an expected
 * table. A probe subclass writes down its action calls, while a recording sequencer writes calls
 * to the sequencer into a shared journal. Operations live on the runner's thread: closures handed
 * to the runner create them, feed them events and copy the results out, and the test's thread
 * checks those copies afterwards. Separate tests cover the reply to a start, events sent through
 * the queue, and the identifiers and owned data of the event classes.
 */
#include "AssemblyEvents.h"
#include "AssemblyOpSimple.h"
#include "AssemblyTestDoubles.h"
#include "ObjectTreeRecording.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace assemblytest;

namespace assemblystatechart
{
// A leaf whose actions only record themselves, so that the chart alone is under test.
class ProbeOperation : public AssemblyOpSimple
{
public:
    explicit ProbeOperation(IOxfActive* thread) : AssemblyOpSimple(KIND_USER_MESSAGE, thread) {}
    void aborted() override { actions.push_back("aborted"); }
    // Both flags go into the text as digits, so abort(true, false) records "abort 10" and swapped
    // flags would show up as "abort 01".
    void abort(bool f1, bool f2) override
    {
        actions.push_back(std::string("abort ") + (f1 ? "1" : "0") + (f2 ? "1" : "0"));
    }
    bool start() override
    {
        actions.push_back("start");
        // Written on success as well as on failure, so the flag always agrees with the answer of
        // this call. The chart reads it after entering sRunning to decide whether to go on to
        // sFailed.
        bStartFailed = failStart;
        return !failStart;
    }
    void done() override { actions.push_back("done"); }
    void failed() override { actions.push_back("failed"); }
    void onDecrement() override { actions.push_back("onDecrement"); }
    void onIncrement() override { actions.push_back("onIncrement"); }
    void onResetCurrentBatch() override { actions.push_back("onResetCurrentBatch"); }
    void onResetNumberOfRetries() override { actions.push_back("onResetNumberOfRetries"); }
    int countPsetUsage(int) override { return 0; }
    void rebuildBatchHistory(int) override {}
    int computeOverAllStatus() override { return iOverAllStatus; }
    AssemblyOperation* clone() const override { return nullptr; }
    AssemblyOperation* createNew() const override { return nullptr; }
    void setDefaultValues() override {}
    std::string getClassName() const override { return "ProbeOperation"; }

    // Has to be set before the start event is processed, because start() reads it at that moment.
    bool failStart = false;
    // Filled on the runner's thread; tests copy it out inside a closure instead of reading it from
    // their own thread.
    std::vector<std::string> actions;
};

// The numeric value appears in the failure trace of the table test: "event 3" is Done, counting
// from Start as 0. Reordering the enumerators changes those numbers but not the table.
enum EventKind
{
    Start,
    Abort,
    Aborted,
    Done,
    Failure,
    Increment,
    Decrement,
    ResetBatch,
    DecSpecified,
    ResetSpecified,
    ResetRetries,
    Terminate,
    Null
};

// The caller owns the result and must keep it alive until processEvent has returned. Arguments are
// fixed so that they can be recognised in the recordings: the flags give "abort 10" and the pset
// gives entries ending in 7.
std::unique_ptr<OMEvent> makeEvent(EventKind kind)
{
    std::unique_ptr<OMEvent> ev;
    switch (kind)
    {
    case Start:
        ev = std::make_unique<trStart_AssemblyOperation_Event>();
        break;
    case Abort:
        ev = std::make_unique<msgAbort>(true, false);
        break;
    case Aborted:
        ev = std::make_unique<msgAborted>();
        break;
    case Done:
        ev = std::make_unique<msgDone>();
        break;
    case Failure:
        ev = std::make_unique<msgFailure>();
        break;
    case Increment:
        ev = std::make_unique<msgIncrement>();
        break;
    case Decrement:
        ev = std::make_unique<msgDecrement>();
        break;
    case ResetBatch:
        ev = std::make_unique<msgResetCurrentBatch>();
        break;
    case DecSpecified:
        ev = std::make_unique<msgDecrementSpecifiedPset>(7);
        break;
    case ResetSpecified:
        ev = std::make_unique<msgResetBatchSpecified>(7);
        break;
    case ResetRetries:
        ev = std::make_unique<msgResetNumberOfRetries>();
        break;
    case Terminate:
        ev = std::make_unique<msgTerminateAP>();
        break;
    case Null:
        ev = std::make_unique<OMEvent>(OMEvent::NULL_EVENT_ID);
        break;
    }
    // The unique_ptr is the only owner. With the flag left on, the framework could delete the
    // event after dispatch and the pointer would then delete it a second time.
    ev->setDeleteAfterUse(false);
    return ev;
}

// The events that bring a started operation from sIdle to the state.
std::vector<EventKind> pathTo(int state)
{
    // sIdle takes the default branch, since a freshly started chart is already there. The paths
    // use only events whose own rows are in the table, so a broken transition on a path also makes
    // its own row fail.
    switch (state)
    {
    case AssemblyOperation::sRunning:
        return {Start};
    case AssemblyOperation::sAborting:
        return {Abort};
    case AssemblyOperation::sDone:
        return {Start, Done};
    case AssemblyOperation::sFailed:
        return {Failure};
    case AssemblyOperation::sAborted:
        return {Abort, Aborted};
    default:
        return {};
    }
}

// One cell of the transition table: processing event in state from must return answer (1 when
// consumed, 0 when not), leave the chart in to and cause exactly the calls in sent.
struct Row
{
    int from;
    EventKind event;
    int answer;
    int to;
    std::vector<std::string> sent; // actions, then what reached the sequencer
};

using S = AssemblyOperation;
const std::vector<std::string> none;

// Builds the full table of 6 states by 13 events, 78 rows. The 18 written out are the specific
// reactions, and the loop adds the other 60. Of those, Terminate from sDone, sFailed and sAborted
// is still consumed and ends in sNone, while the remaining 57 expect answer 0 and an unchanged
// state.
std::vector<Row> rows()
{
    std::vector<Row> table = {
        {S::sIdle, Start, 1, S::sRunning, {"start"}},
        {S::sIdle, Abort, 1, S::sAborting, {"abort 10"}},
        {S::sIdle, Failure, 1, S::sFailed, {"failed"}},
        {S::sIdle, Terminate, 1, S::sNone, none},
        {S::sRunning, Decrement, 1, S::sRunning, {"onDecrement"}},
        {S::sRunning, Null, 0, S::sRunning, none},
        {S::sRunning, Abort, 1, S::sAborting, {"abort 10"}},
        {S::sRunning, Increment, 1, S::sRunning, {"onIncrement"}},
        {S::sRunning, ResetSpecified, 1, S::sRunning, {"resetBatchSpecified 7"}},
        {S::sRunning, Failure, 1, S::sFailed, {"failed"}},
        {S::sRunning, ResetBatch, 1, S::sRunning, {"onResetCurrentBatch"}},
        {S::sRunning, Done, 1, S::sDone, {"done"}},
        {S::sRunning, DecSpecified, 1, S::sRunning, {"decrementSpecifiedPset 7"}},
        {S::sRunning, ResetRetries, 1, S::sRunning, {"onResetNumberOfRetries"}},
        {S::sRunning, Terminate, 1, S::sNone, none},
        {S::sAborting, Done, 1, S::sAborted, {"aborted"}},
        {S::sAborting, Aborted, 1, S::sAborted, {"aborted"}},
        {S::sAborting, Terminate, 1, S::sNone, none},
    };
    // Everything else is not consumed and changes nothing.
    const int states[] = {S::sIdle, S::sRunning, S::sAborting, S::sDone, S::sFailed, S::sAborted};
    // A new EventKind has to be added here too, otherwise the pairs not written out above get no
    // row and go untested.
    const EventKind events[] = {Start,        Abort,     Aborted,    Done,         Failure,
                                Increment,    Decrement, ResetBatch, DecSpecified, ResetSpecified,
                                ResetRetries, Terminate, Null};
    for (int state : states)
        for (EventKind event : events)
        {
            bool listed = false;
            // This search ends before the push_back below, which may reallocate the table and
            // would invalidate the iterators of a loop still running over it.
            for (const Row& r : table)
                listed = listed || (r.from == state && r.event == event);
            if (!listed)
                table.push_back(
                    {state, event, event == Terminate ? 1 : 0, event == Terminate ? S::sNone : state, none});
        }
    return table;
}
} // namespace assemblystatechart

using namespace assemblystatechart;

TEST(AssemblyStatechart, EveryStateAndEventOnTheRunnersThread)
{
    Journal journal;
    RecordingRunner runner(journal);
    RecordingSequencer sequencer(journal);
    for (const Row& row : rows())
    {
        SCOPED_TRACE("from " + std::to_string(row.from) + " event " + std::to_string(row.event));
        journal.clear();
        // Start values that no row expects, so an answer or a count that was never written fails
        // the comparison.
        int answer = -1;
        int to = -1;
        unsigned nullConfigs = 99;
        std::vector<std::string> sent;
        std::string log;
        // run() returns only after the closure has finished, which makes it safe to capture locals
        // by reference and to read them afterwards without a lock.
        runner.run(
            [&]
            {
                // The closure owns the operation and deletes it itself, also in the Terminate
                // rows, where the state is still read after the event.
                auto* op = new ProbeOperation(&runner.thread);
                op->setItsSequencer(&sequencer);
                op->startStatechart();
                // The temporary event lives until the end of the full expression, so it outlasts
                // the processEvent call.
                for (EventKind step : pathTo(row.from))
                    op->processEvent(makeEvent(step).get());
                // Drops what the path recorded. For {sAborting, Done} the path leaves "abort 10"
                // behind, and only "aborted" may remain for the comparison.
                op->actions.clear();
                auto ev = makeEvent(row.event);
                log = loggedBy([&] { answer = op->processEvent(ev.get()); });
                to = op->getActiveState();
                sent = op->actions;
                nullConfigs = op->getNullConfigCount();
                delete op;
            });
        // Journal entries are appended after the probe's actions whatever the real order was.
        // "resetBatchSpecified 7" arrives this way, because the probe does not override that call
        // and the sequencer double records it.
        for (const std::string& s : journal.snapshot())
            sent.push_back(s);
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(to, row.to);
        EXPECT_EQ(sent, row.sent);
        // sRunning holds the one null configuration; every way out gives it back.
        EXPECT_EQ(nullConfigs, row.to == S::sRunning ? 1u : 0u);
        // Done and Aborted both lead from sAborting to sAborted with the same action, so the log
        // message is what tells them apart. Comparing with race also requires the message to be
        // absent in all other rows.
        const bool race = row.from == S::sAborting && row.event == Done;
        EXPECT_EQ(mentions(log, "race condition done at same time as abort"), race) << log;
    }
}

TEST(AssemblyStatechart, StartReplyAndTheFailedStartsNullTransition)
{
    Journal journal;
    RecordingRunner runner(journal);
    struct Case
    {
        bool failStart;
        bool reply;
        int state;
        std::vector<std::string> actions;
    } cases[] = {
        {false, true, S::sRunning, {"start"}},
        // start answers false and sets bStartFailed: sRunning, then at once sFailed.
        {true, false, S::sFailed, {"start", "failed"}},
    };
    for (const Case& c : cases)
    {
        // Begins as the opposite of the expected reply, so a value that was never assigned cannot
        // pass.
        bool reply = !c.reply;
        bool secondReply = true;
        int state = -1;
        std::vector<std::string> actions;
        runner.run(
            [&]
            {
                // A local object suffices because no terminate event is sent to it; it is
                // destroyed on the runner's thread when the closure ends.
                ProbeOperation op(&runner.thread);
                op.failStart = c.failStart;
                op.startStatechart();
                reply = op.trStart();
                state = op.getActiveState();
                // Copied before the second trStart, so the list covers the first start alone.
                actions = op.actions;
                // Not idle any more: the trigger is not taken and the reply says so.
                secondReply = op.trStart();
            });
        EXPECT_EQ(reply, c.reply);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(actions, c.actions);
        EXPECT_FALSE(secondReply);
    }
    // Before its statechart starts an operation takes no start.
    bool unstarted = true;
    runner.run(
        [&]
        {
            // startStatechart is left out on purpose: the refusal must come with no action
            // recorded.
            ProbeOperation op(&runner.thread);
            unstarted = op.trStart();
            EXPECT_TRUE(op.actions.empty());
        });
    EXPECT_FALSE(unstarted);
}

TEST(AssemblyStatechart, QueuedEventsAreTakenOnTheRunnersThreadAndTerminateDeletesTheOperation)
{
    Journal journal;
    RecordingRunner runner(journal);
    // Allocated on the heap because the chart deletes the operation when it takes the queued
    // msgTerminateAP; the test must not delete it as well.
    ProbeOperation* op = nullptr;
    runner.run(
        [&]
        {
            op = new ProbeOperation(&runner.thread);
            op->startStatechart();
            op->trStart();
        });
    // Sent from the test's thread, dispatched on the runner's.
    op->sendIncrement();
    op->sendDone();
    std::vector<std::string> actions;
    // The closure queues behind the two events sent above, so both have been dispatched by the
    // time it copies the actions.
    runner.run([&] { actions = op->actions; });
    EXPECT_EQ(actions, (std::vector<std::string>{"start", "onIncrement", "done"}));
    // Done is final: a late msgDone is discarded, msgTerminateAP ends and deletes it.
    op->sendDone();
    // From here on the pointer may dangle at any moment, as the runner's thread deletes the
    // operation on its own schedule.
    op->sendTerminateAP();
    // Each round waits for an empty closure queued behind the pending events, so the deletion
    // happens while the runner is still alive.
    runner.drain();
}

TEST(AssemblyEvents, TypeTestsAndFields)
{
    msgAbort abort(true, false);
    EXPECT_TRUE(abort.hasId(7001));
    EXPECT_FALSE(abort.hasId(7002));
    EXPECT_TRUE(abort.flag1);
    EXPECT_FALSE(abort.flag2);
    // getId() returns a plain number, so the temporary events may die at once. The expected values
    // are literals, which makes any renumbering of an event fail here.
    const std::pair<short, short> ids[] = {
        {msgAborted().getId(), 7002},
        {msgDone().getId(), 7003},
        {msgFailure().getId(), 7004},
        {msgIncrement().getId(), 7005},
        {msgDecrement().getId(), 7006},
        {msgTerminateAP().getId(), 7007},
        {msgInputStateChanged().getId(), 7008},
        {msgResetCurrentBatch().getId(), 7009},
        {msgDecrementSpecifiedPset(3).getId(), 7010},
        {msgResetBatchSpecified(3).getId(), 7011},
        {msgResetNumberOfRetries().getId(), 7012},
        {trStart_AssemblyOperation_Event().getId(), 31000},
        {msgAPReport().getId(), 401},
        {msgAPCompleted().getId(), 402},
        {msgAPInit().getId(), 403},
        {msgTerminate().getId(), 404},
        {msgAPAborted().getId(), 405},
        {msgAPFailed().getId(), 408},
        {msgAPAbort().getId(), 409},
        {msgAPBatchDecSpecified(1).getId(), 414},
        {msgAPReinit().getId(), 420},
        {evNotifyIdentifierStatus().getId(), 421},
        {msgSelectPset().getId(), 423},
    };
    for (const auto& [id, expected] : ids)
        EXPECT_EQ(id, expected);
    // The byte buffer and the text are the event's own copies, freed with it.
    RhpBinary buffer("text");
    auto* init = new msgAPInit(buffer, 2, true, false);
    // Changing the source after construction exposes sharing: if the event referred to this
    // buffer, the two sizes below would be equal.
    buffer = "a longer text than before";
    EXPECT_NE(init->buffer.getSize(), buffer.getSize());
    delete init;
    // 200 characters are more than common std::string implementations store inline, so the text
    // needs heap memory that the event's destructor has to release.
    delete new evNotifyIdentifierStatus(1, 2, 3, std::string(200, 'x'), true, true);
}
