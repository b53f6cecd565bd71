#include "APRunnerTestDoubles.h"
#include "PostCondition.h"
#include "PostConditionSimple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

using namespace aprunnertest;

namespace aprunnerrun
{
// Keeps only the entries of the doubles that tell the runner's own story.
std::vector<std::string> story(const std::vector<std::string>& all)
{
    std::vector<std::string> kept;
    for (const std::string& e : all)
        if (e.rfind("setOutputEvent 140", 0) != 0 && e.rfind("startOperation", 0) != 0)
            kept.push_back(e);
    return kept;
}

bool has(const std::vector<std::string>& v, const std::string& e)
{
    return std::find(v.begin(), v.end(), e) != v.end();
}
} // namespace aprunnerrun

using aprunnerrun::has;
using aprunnerrun::story;

TEST(APRunnerRun, CompletedRunSetsOutputsPublishesAndStoresTheResultInOrder)
{
    RunnerFixture f;
    ASSERT_TRUE(f.start(7));
    EXPECT_EQ(f.subState(), APRunner::sAPRunning);
    f.finishTightening(true);
    ASSERT_TRUE(f.journal.waitFor("releaseTU 1"));
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sIdle);

    const std::vector<std::string> expected = {
        "unlockTool 1 -1 94",      // sJoinPending unlocks whatever happened
        "onAPSelected 7",          // startAP
        "setOutputEvent 74 1 0 1", // running
        "setOutputEvent 68 1 0 0", // finished, aborted, OK, NOK reset
        "setOutputEvent 76 1 0 0",
        "setOutputEvent 70 1 0 0",
        "setOutputEvent 72 1 0 0",
        "onAPStatus 1",
        "onAPStatus 10", // the set output's reports, published unchanged
        "onAPStatus 10",
        "setResultOutputEvent 72 1 0 0", // OK result of a normal completion
        "setResultOutputEvent 70 1 0 1",
        "setOutputEvent 68 1 0 1",
        "setOutputEvent 74 1 0 0",
        "storeAPResult 1 7",
        "onAPStatus 3",
        "onAPFinished 7",
        "onAPSelected -1",
        "releaseTU 1",
        "forcePset", // back to idle: the runner's PSet-0 selection
        "SGCycle selectPset 0",
    };
    // The tool is unlocked once the start has been tried, before the chart moves on.
    std::vector<std::string> got = story(f.journal.snapshot());
    auto unlock = std::find(got.begin(), got.end(), "unlockTool 1 -1 94");
    ASSERT_NE(unlock, got.end());
    std::vector<std::string> ordered(got.begin(), got.end());
    ordered.erase(ordered.begin() + (unlock - got.begin()));
    std::vector<std::string> expectedWithoutUnlock(expected.begin() + 1, expected.end());
    EXPECT_EQ(ordered, expectedWithoutUnlock);

    // The result carries the current time and the run's identifier.
    std::lock_guard<std::mutex> lock(f.collector.mutex);
    EXPECT_GT(f.collector.time, 1600000000);
    EXPECT_EQ(f.collector.lastIdentifier.size(), 32u);
    EXPECT_NE(f.collector.lastText.find("<AssemblyProcess>"), std::string::npos);
    EXPECT_EQ(f.collector.lastCodes.size(), 10u);
    // The stored process holds the same date.
    EXPECT_NE(f.collector.lastText.find("\nuiDateTime : " + std::to_string(f.collector.time) + "\n"),
              std::string::npos)
        << f.collector.lastText;
}

TEST(APRunnerRun, FailedRunIsReleasedWithoutStatusThreeOrResult)
{
    RunnerFixture f;
    ASSERT_TRUE(f.start(8));
    f.finishTightening(false);
    ASSERT_TRUE(f.journal.waitFor("releaseTU 1"));
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sIdle);
    const auto got = f.journal.snapshot();
    EXPECT_FALSE(has(got, "onAPStatus 3"));
    EXPECT_FALSE(has(got, "onAPFinished 8"));
    EXPECT_TRUE(f.journal.waitForPrefix("onAPSelected -1"));
    EXPECT_EQ(std::count_if(got.begin(), got.end(),
                            [](const std::string& e) { return e.rfind("storeAPResult", 0) == 0; }),
              0);
}

TEST(APRunnerRun, AbortedRunSetsTheAbortedOutputAndEndsThroughCompleted)
{
    RunnerFixture f;
    ASSERT_TRUE(f.start(9));
    f.runner->onCycleReported(1, 0); // a cycle ran: the abort is not quiet
    EXPECT_TRUE(f.runner->abortAP(0, false, false, false));
    ASSERT_TRUE(f.journal.waitFor("releaseTU 1"));
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sIdle);
    const auto got = story(f.from("abortOperation 00"));
    const std::vector<std::string> expected = {
        "abortOperation 00",
        "setOutputEvent 76 1 0 1", // aborted
        "setOutputEvent 70 1 0 0", // the aborted root is not OK
        "setOutputEvent 72 1 0 1",
        "setOutputEvent 68 1 0 1",
        "setOutputEvent 74 1 0 0",
        "onAPAborted 9",
        "storeAPResult 1 9",
        "onAPStatus 3",
        "onAPFinished 9",
        "onAPSelected -1",
        "releaseTU 1",
        "forcePset",
        "SGCycle selectPset 0",
    };
    EXPECT_EQ(got, expected);
}

TEST(APRunnerRun, AbortOutsideAPModeIsRefused)
{
    RunnerFixture f(0);
    EXPECT_FALSE(f.runner->abortAP(0, false, false, false));
    EXPECT_FALSE(f.runner->batchIncrement());
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sIdle);
}

TEST(APRunnerRun, ReinitWhileRunningTellsTheRootAndKeepsTheProcessUntilTheNextStart)
{
    RunnerFixture f;
    ASSERT_TRUE(f.start(10));
    f.runner->requestReinit();
    // The tree is ended quietly; its late report reaches an idle chart.
    ASSERT_TRUE(f.journal.waitFor("abortOperation 10"));
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sIdle);
    auto got = f.journal.snapshot();
    EXPECT_FALSE(has(got, "onAPStatus 3"));
    EXPECT_FALSE(has(got, "releaseTU 1"));
    EXPECT_FALSE(has(got, "setOutputEvent 74 1 0 0"));
    EXPECT_EQ(f.runner->getCurrentAPNumber(), -1); // idle: no current process is reported

    // The next start replaces the held process.
    ASSERT_TRUE(f.start(17));
    EXPECT_EQ(f.subState(), APRunner::sAPRunning);
    EXPECT_EQ(f.runner->getCurrentAPNumber(), 17);
}

TEST(APRunnerRun, TerminateLeavesTheChartAndLaterRequestsAreDropped)
{
    RunnerFixture f;
    ASSERT_TRUE(f.start(18));
    f.runner->requestTerminate();
    f.settle();
    int top = -1;
    f.onThread([&] { top = f.runner->getTopState(); });
    EXPECT_EQ(top, APRunner::sNone);
    f.journal.clear();
    int mode = 1;
    int change = 2;
    EXPECT_TRUE(f.runner->requestAPInit(mode, processText(makeProcess(19)), change, true));
    f.settle();
    EXPECT_TRUE(f.journal.snapshot().empty());
}

TEST(APRunnerRun, RepeatPostConditionRunsTheProcessAgainAfterTheEventCompletion)
{
    RunnerFixture f;
    auto* post = new PostConditionCplxSequential();
    auto* set = new PostConditionSetOutput();
    set->setEOutputEvent(150);
    post->addItsPostCondition(set);
    post->addItsPostCondition(new PostConditionRepeat());
    // The end of the run is published, then the runner's thread pauses
    // before it takes the next event.
    std::mutex endMutex;
    std::chrono::steady_clock::time_point ended{};
    f.listener.onStatus = [&](AssemblyProcess&, int status)
    {
        std::lock_guard<std::mutex> lock(endMutex);
        if (status == 3 && ended == std::chrono::steady_clock::time_point{})
            ended = std::chrono::steady_clock::now();
    };
    ASSERT_TRUE(f.start(11, post));
    f.finishTightening(true);
    ASSERT_TRUE(f.journal.waitFor("onAPFinished 11"));
    std::chrono::steady_clock::time_point next{};
    f.onThread([&] { next = std::chrono::steady_clock::now(); });
    {
        std::lock_guard<std::mutex> lock(endMutex);
        EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(next - ended).count(), 40);
    }
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sWaitingEventCompletion);
    auto got = f.journal.snapshot();
    EXPECT_FALSE(has(got, "releaseTU 1"));
    auto first = std::find(got.begin(), got.end(), "setOutputEvent 150 1 0 0");
    ASSERT_NE(first, got.end());
    EXPECT_EQ(*(first + 1), "setOutputEvent 150 1 0 1");

    f.runner->onOrganizedAPEventFinished();
    ASSERT_TRUE(f.journal.waitForPrefix("startOperation ", 2));
    EXPECT_EQ(f.subState(), APRunner::sAPRunning);
    EXPECT_TRUE(f.journal.waitForPrefix("onAPSelected 11", 2));

    // An aborted repeat is not run again.
    EXPECT_TRUE(f.runner->abortAP(0, false, false, false));
    ASSERT_TRUE(f.journal.waitFor("releaseTU 1"));
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sIdle);
}

TEST(APRunnerRun, ChangeRequestWhileRunningLocksAbortsAndStartsThePendingProcess)
{
    RunnerFixture f;
    ASSERT_TRUE(f.start(12));
    int mode = 1;
    int change = 1;
    ASSERT_TRUE(f.runner->requestAPInit(mode, processText(makeProcess(13)), change, true));
    ASSERT_TRUE(f.journal.waitFor("onAPSelected 13"));
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sAPRunning);
    const auto got = story(f.from("lockTool 1 -1 94"));
    ASSERT_FALSE(got.empty());
    // Locked, the old run aborted and released, the new one started, then unlocked.
    EXPECT_TRUE(has(got, "abortOperation 10"));
    EXPECT_TRUE(has(got, "onAPFinished 12"));
    EXPECT_TRUE(has(got, "unlockTool 1 -1 94"));
    EXPECT_EQ(f.runner->getCurrentAPNumber(), 13);
    // No work had begun on the replaced run: it leaves no result.
    EXPECT_FALSE(has(got, "storeAPResult 1 12"));
}

TEST(APRunnerRun, UnreadablePendingTextReleasesTheToolLock)
{
    RunnerFixture f;
    ASSERT_TRUE(f.start(14));
    RhpBinary text = processText(makeProcess(15));
    const RhpBinary cut(text.getData(), text.getSize() / 2);
    int mode = 1;
    int change = 2;
    ASSERT_TRUE(f.runner->requestAPInit(mode, cut, change, true));
    ASSERT_TRUE(f.journal.waitFor("releaseTU 1"));
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sIdle);
    const auto got = f.from("lockTool 1 -1 94");
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(std::count(got.begin(), got.end(), "unlockTool 1 -1 94"), 1);
    EXPECT_EQ(got.back(), "unlockTool 1 -1 94");
}

TEST(APRunnerRun, ListenerCallingBackIntoTheRunnerDoesNotDeadlock)
{
    RunnerFixture f;
    std::atomic<int> seen{0};
    f.listener.onStatus = [&](AssemblyProcess&, int)
    {
        // Under the publisher's lock, back into the runner's process lock.
        f.runner->getDebugInfo();
        f.runner->isWorkBegun();
        f.runner->isAPChangeAllowed(0);
        ++seen;
    };
    // Another thread subscribes (the hook takes the process lock) and
    // unsubscribes while the process starts and its operations report.
    RecordingAPListener other(f.journal);
    std::atomic<bool> stop{false};
    std::thread churn(
        [&]
        {
            while (!stop)
            {
                f.runner->apStatusPublisher().subscribe(&other);
                f.runner->apEventsPublisher().subscribe(&other);
                f.runner->apStatusPublisher().unsubscribe(&other);
                f.runner->apEventsPublisher().unsubscribe(&other);
            }
        });
    const bool started = f.start(16);
    if (started)
        f.finishTightening(true);
    const bool released = started && f.journal.waitFor("releaseTU 1");
    stop = true;
    churn.join();
    EXPECT_TRUE(started);
    EXPECT_TRUE(released);
    EXPECT_GE(seen.load(), 2);
}

namespace aprunnerrun
{
// Runs until the root is aborted but not yet ended: the sequencer keeps its
// tightening until the test ends it.
struct AbortingRunner
{
    RunnerFixture f;
    explicit AbortingRunner(unsigned apId)
    {
        f.sequencer.answerAbortWithAborted = false;
        started = f.start(apId);
    }
    void endTheAbortedTightening()
    {
        f.onThread([&] { f.sequencer.started->sendAborted(); });
    }
    bool started = false;
};
} // namespace aprunnerrun

TEST(APRunnerRun, LatestChangeRequestWhileAbortingWinsAndAnAbortEmptiesIt)
{
    struct Case
    {
        const char* name;
        bool abortAfter;
        const char* startedAfter; // nullptr: back to idle
    };
    for (const Case& c :
         {Case{"second request wins", false, "onAPSelected 22"}, Case{"abort empties", true, nullptr}})
    {
        SCOPED_TRACE(c.name);
        aprunnerrun::AbortingRunner a(20);
        RunnerFixture& f = a.f;
        ASSERT_TRUE(a.started);
        ASSERT_TRUE(f.change(21, 2));
        // No work had begun: the abort is quiet, and a change of mode 2.
        ASSERT_TRUE(f.journal.waitFor("abortOperation 11"));
        EXPECT_EQ(f.subState(), APRunner::sAPAborting);
        ASSERT_TRUE(f.change(22, 2));
        if (c.abortAfter)
        {
            EXPECT_TRUE(f.runner->abortAP(0, false, false, false));
        }
        f.settle();
        EXPECT_EQ(f.subState(), APRunner::sAPAborting);
        a.endTheAbortedTightening();
        ASSERT_TRUE(f.journal.waitFor("onAPFinished 20"));
        f.settle();
        const auto got = f.journal.snapshot();
        EXPECT_FALSE(has(got, "onAPSelected 21"));
        if (c.startedAfter)
        {
            EXPECT_TRUE(has(got, c.startedAfter));
            EXPECT_EQ(f.subState(), APRunner::sAPRunning);
        }
        else
        {
            EXPECT_FALSE(has(got, "onAPSelected 22"));
            EXPECT_EQ(f.subState(), APRunner::sIdle);
        }
        // The tool was locked once for the change and unlocked once after it.
        EXPECT_EQ(std::count(got.begin(), got.end(), "lockTool 1 -1 94"), 1);
        EXPECT_EQ(std::count(got.begin(), got.end(), "unlockTool 1 -1 94"), c.startedAfter ? 2 : 1);
    }
}

TEST(APRunnerRun, SelectPsetIsTakenInEverySubStateWithoutChangingIt)
{
    RunnerFixture f;
    auto selectIn = [&](int expectedState)
    {
        SCOPED_TRACE(expectedState);
        const size_t before = f.journal.snapshot().size();
        int source = 5;
        EXPECT_TRUE(f.runner->selectPset(0, 4, source, true));
        f.settle();
        EXPECT_EQ(f.subState(), expectedState);
        const auto got = f.journal.snapshot();
        EXPECT_EQ(std::count(got.begin() + static_cast<long>(before), got.end(), "selectPset"), 1);
    };
    selectIn(APRunner::sIdle);
    f.sequencer.answerAbortWithAborted = false;
    ASSERT_TRUE(f.start(23));
    selectIn(APRunner::sAPRunning);
    EXPECT_TRUE(f.runner->abortAP(0, false, false, false));
    selectIn(APRunner::sAPAborting);
}

namespace aprunnerrun
{
// A process whose root is one tightening, which the sequencer runs whole.
RhpBinary tighteningProcess(unsigned apId)
{
    auto* process = new AssemblyProcess();
    process->setUiId(apId);
    process->setItsAssemblyOperation(assemblytest::tight(11, 1));
    return processText(process);
}
} // namespace aprunnerrun

TEST(APRunnerRun, BatchCommandsReachTheRootWhileRunningInAPMode)
{
    RunnerFixture f;
    int mode = 1;
    int change = 0;
    ASSERT_TRUE(f.runner->requestAPInit(mode, aprunnerrun::tighteningProcess(24), change, true));
    ASSERT_TRUE(f.journal.waitForPrefix("startOperation "));
    const std::vector<std::pair<std::function<bool()>, std::string>> commands = {
        {[&] { return f.runner->batchIncrement(); }, "increment"},
        {[&] { return f.runner->batchDecrement(); }, "decrement"},
        {[&] { return f.runner->batchReset(); }, "resetCurrentBatch"},
        {[&] { return f.runner->resetNumberOfRetries(); }, "resetNumberOfRetries"},
        {[&] { return f.runner->batchDecrementSpecified(11); }, "decrementSpecifiedPset 11"},
        {[&] { return f.runner->batchResetSpecified(11); }, "resetBatchSpecified 11"},
    };
    for (const auto& command : commands)
    {
        SCOPED_TRACE(command.second);
        EXPECT_TRUE(command.first());
        EXPECT_TRUE(f.journal.waitFor(command.second));
        EXPECT_EQ(f.subState(), APRunner::sAPRunning);
    }
}

TEST(APRunnerRun, ProcessThatDoesNotStartIsReportedEndedAndReleased)
{
    RunnerFixture f;
    f.runner->setItsSequencer(nullptr); // a tightening cannot start without one
    int mode = 1;
    int change = 0;
    ASSERT_TRUE(f.runner->requestAPInit(mode, aprunnerrun::tighteningProcess(25), change, true));
    ASSERT_TRUE(f.journal.waitFor("releaseTU 1"));
    f.settle();
    EXPECT_EQ(f.subState(), APRunner::sIdle);
    const std::vector<std::string> expected = {
        "unlockTool 1 -1 94",
        "onAPStatus 3",
        "setOutputEvent 74 1 0 0",
        "setOutputEvent 68 1 0 0",
        "setOutputEvent 76 1 0 0",
        "setOutputEvent 70 1 0 0",
        "setOutputEvent 72 1 0 0",
        "onAPSelected -1",
        "releaseTU 1",
    };
    const auto got = f.from("unlockTool 1 -1 94");
    ASSERT_GE(got.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + static_cast<long>(expected.size())),
              expected);
}

TEST(APRunnerRun, PsetModeRunDrivesNoRunningOutputAndPublishesBatchCounts)
{
    RunnerFixture f(0);
    f.runner->onPsetListChanged(1, "2");
    int source = 4;
    auto* process = makeProcess(0);
    EXPECT_TRUE(f.runner->executePset(2, source, true, 0, process));
    delete process;
    ASSERT_TRUE(f.journal.waitForPrefix("startOperation ", 1));
    EXPECT_EQ(f.subState(), APRunner::sAPRunning);
    EXPECT_EQ(f.runner->getExecutedPset(), 2);
    const APRunner::lastAPRun record = f.runner->getLastAPRun();
    EXPECT_EQ(record.getERunningMode(), 0);
    EXPECT_EQ(record.getESelectionSource(), 4);
    EXPECT_EQ(record.getIId(), 2);
    f.finishTightening(true);
    ASSERT_TRUE(f.journal.waitFor("releaseTU 1"));
    f.settle();
    const auto got = f.journal.snapshot();
    EXPECT_TRUE(has(got, "notifyLastAPRunChanged"));
    EXPECT_TRUE(has(got, "setOutputEvent 74 1 0 0")); // running stays low in PSet mode
    EXPECT_FALSE(has(got, "setOutputEvent 74 1 0 1"));
    EXPECT_TRUE(has(got, "onPsetBatchCount 0 1"));
    EXPECT_FALSE(has(got, "onAPStatus 1"));
    EXPECT_FALSE(has(got, "onAPSelected 0"));
    // No result is stored for a PSet-mode run.
    EXPECT_FALSE(has(got, "storeAPResult 1 0"));
}

TEST(APRunnerRun, ReinitWhileAbortingOrWaitingForTheEventsDropsThePendingProcess)
{
    // Aborting for a change: the pending process is dropped with the chart's state.
    {
        SCOPED_TRACE("aborting");
        aprunnerrun::AbortingRunner a(30);
        RunnerFixture& f = a.f;
        ASSERT_TRUE(a.started);
        ASSERT_TRUE(f.change(31, 2));
        ASSERT_TRUE(f.journal.waitFor("abortOperation 11"));
        f.runner->requestReinit();
        f.settle();
        EXPECT_EQ(f.subState(), APRunner::sIdle);
        a.endTheAbortedTightening();
        f.settle();
        const auto got = f.journal.snapshot();
        EXPECT_FALSE(has(got, "onAPSelected 31"));
        EXPECT_EQ(f.subState(), APRunner::sIdle);
        unsigned nullConfigs = 99;
        f.onThread([&] { nullConfigs = f.runner->getNullConfigCount(); });
        EXPECT_EQ(nullConfigs, 0u);
    }
    // Waiting after a repeated run: the repeat is dropped.
    {
        SCOPED_TRACE("waiting");
        RunnerFixture f;
        auto* post = new PostConditionCplxSequential();
        post->addItsPostCondition(new PostConditionRepeat());
        ASSERT_TRUE(f.start(32, post));
        f.finishTightening(true);
        ASSERT_TRUE(f.journal.waitFor("onAPFinished 32"));
        f.settle();
        ASSERT_EQ(f.subState(), APRunner::sWaitingEventCompletion);
        f.runner->requestReinit();
        f.settle();
        EXPECT_EQ(f.subState(), APRunner::sIdle);
        f.runner->onOrganizedAPEventFinished();
        f.settle();
        const auto got = f.journal.snapshot();
        EXPECT_EQ(std::count(got.begin(), got.end(), "onAPSelected 32"), 1);
        EXPECT_EQ(f.subState(), APRunner::sIdle);
        unsigned nullConfigs = 99;
        f.onThread([&] { nullConfigs = f.runner->getNullConfigCount(); });
        EXPECT_EQ(nullConfigs, 0u);
    }
}
