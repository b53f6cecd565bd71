#include "AOCplxParallel.h"
#include "AOCplxSequential.h"
#include "AOIdentifier.h"
#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "AssemblyProcess.h"
#include "AssemblyTestDoubles.h"
#include "ObjectTreeRecording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace assemblytest;

namespace assemblyrun
{
AOTightening* tightening(int pset, int unit)
{
    auto* t = new AOTightening();
    t->setIPsetId(pset);
    t->setITightUnitId(unit);
    return t;
}

// Set output, parallel (T1, T2 of unit 1 and an input), T3 of unit 2, reset output.
struct RunFixture
{
    Journal journal;
    RecordingRunner runner{journal};
    RecordingSequencer sequencer{journal};
    RecordingIOCommand io{journal};
    AssemblyProcess* process = nullptr;
    AOCplxSequential* root = nullptr;
    AOCplxParallel* parallel = nullptr;
    AOTightening* t1 = nullptr;
    AOTightening* t2 = nullptr;
    AOTightening* t3 = nullptr;
    AOSenseInput* input = nullptr;

    RunFixture()
    {
        runner.sequencer = &sequencer;
        root = new AOCplxSequential();
        auto* set = new AOSetOutput();
        set->setEOutputEvent(140);
        set->setUiTightUnitId(1);
        set->setUiSpindleId(2);
        root->addItsAssemblyOperation(set);
        parallel = new AOCplxParallel();
        t1 = tightening(11, 1);
        t2 = tightening(12, 1);
        input = new AOSenseInput();
        input->setEInputEvent(50);
        input->setUiSpindleOrTUId(1);
        parallel->addItsAssemblyOperation(t1);
        parallel->addItsAssemblyOperation(t2);
        parallel->addItsAssemblyOperation(input);
        root->addItsAssemblyOperation(parallel);
        t3 = tightening(13, 2);
        root->addItsAssemblyOperation(t3);
        auto* reset = new AOResetOutput();
        reset->setEOutputEvent(141);
        root->addItsAssemblyOperation(reset);
        process = new AssemblyProcess();
        process->setUiId(7);
        process->setItsAssemblyOperation(root);
    }
    ~RunFixture()
    {
        runner.run([this] { delete process; });
        runner.drain();
    }

    // What the runner does at the start of a process.
    bool start()
    {
        bool started = false;
        runner.run(
            [&]
            {
                root->setItsAPRunner(&runner);
                root->setActiveThread(&runner);
                root->setIMaxNbOfChildren(99);
                root->startStatechart();
                started = root->trStart();
            });
        return started;
    }
    // The sequencer's part: bolts counted OK, then the operation ended with the event.
    void finishBySequencer(AssemblyOperation* op, bool ok)
    {
        runner.run(
            [&]
            {
                auto fill = [ok](AOTightening* t)
                {
                    t->getBoltStatus(0)->setEStatus(ok ? 1 : -1);
                    t->computeOverAllStatus();
                };
                if (op->isComplex())
                {
                    for (AssemblyOperation* child :
                         static_cast<AssemblyOpCplx*>(op)->getItsAssemblyOperation())
                        fill(static_cast<AOTightening*>(child));
                }
                else
                {
                    fill(static_cast<AOTightening*>(op));
                }
                if (ok)
                    op->sendDone();
                else
                    op->sendFailure();
            });
    }
    int state(AssemblyOperation* op)
    {
        int s = -1;
        runner.run([&] { s = op->getActiveState(); });
        return s;
    }
    AssemblyOperation* lastStarted()
    {
        AssemblyOperation* op = nullptr;
        runner.run([&] { op = sequencer.started; });
        return op;
    }
};

const std::string groupStart =
    "startOperation [AOCplx: 2 ][P:11; BC:0; BS:0; Src:5][P:12; BC:0; BS:0; Src:5]";
const std::string t3Start = "startOperation [P:13; BC:0; BS:0; Src:5]";
} // namespace assemblyrun

using namespace assemblyrun;

TEST(AssemblyRun, WholeTreeRunsToCompleted)
{
    RunFixture f;
    ASSERT_TRUE(f.start());
    // The set output is commanded and done on the runner's thread; the parallel
    // operation gathers T1 and T2 into one group for the sequencer of unit 1.
    ASSERT_TRUE(f.journal.waitFor(groupStart));
    AssemblyOperation* group = f.lastStarted();
    f.finishBySequencer(group, true);
    // The input completes the parallel operation.
    bool taken = false;
    f.runner.run([&] { taken = f.process->notifyInputEvent(50, 1, 1, true); });
    EXPECT_TRUE(taken);
    ASSERT_TRUE(f.journal.waitFor(t3Start));
    f.finishBySequencer(f.t3, true);
    ASSERT_TRUE(f.journal.waitFor("msgAPCompleted"));

    EXPECT_EQ(f.journal.snapshot(),
              (std::vector<std::string>{"status 10", "setOutputEvent 140 1 2 1", "status 10", "status 11",
                                        groupStart, "status 11", t3Start, "status 12",
                                        "setOutputEvent 141 0 0 0", "status 12", "msgAPCompleted"}));
    EXPECT_EQ(f.state(f.root), AssemblyOperation::sDone);
    int overall = -1;
    int parallelChildren = 0;
    f.runner.run(
        [&]
        {
            overall = f.root->getIOverAllStatus();
            parallelChildren = f.parallel->getNbOfChildren();
        });
    EXPECT_EQ(overall, AO_OVERALL_OK);
    // The gathered group stays in the tree: the input and the group.
    EXPECT_EQ(parallelChildren, 2);
}

TEST(AssemblyRun, WholeTreeRunsToFailed)
{
    RunFixture f;
    ASSERT_TRUE(f.start());
    ASSERT_TRUE(f.journal.waitFor(groupStart));
    f.finishBySequencer(f.lastStarted(), true);
    f.runner.run([&] { f.process->notifyInputEvent(50, 1, 1, true); });
    ASSERT_TRUE(f.journal.waitFor(t3Start));
    f.finishBySequencer(f.t3, false);
    ASSERT_TRUE(f.journal.waitFor("msgAPFailed"));
    EXPECT_EQ(f.state(f.root), AssemblyOperation::sFailed);
    EXPECT_EQ(f.state(f.t3), AssemblyOperation::sFailed);
    EXPECT_FALSE(f.journal.contains("setOutputEvent 141 0 0 0"));
    EXPECT_FALSE(f.journal.contains("msgAPCompleted"));
}

TEST(AssemblyRun, WholeTreeRunsToAborted)
{
    RunFixture f;
    ASSERT_TRUE(f.start());
    ASSERT_TRUE(f.journal.waitFor(groupStart));
    // The runner's abort: the group's goes to the sequencer, the input ends at once.
    f.runner.run([&] { f.root->sendAbort(true, false); });
    ASSERT_TRUE(f.journal.waitFor("msgAPAborted"));
    EXPECT_TRUE(f.journal.contains("abortOperation 10"));
    EXPECT_EQ(f.state(f.root), AssemblyOperation::sAborted);
    EXPECT_EQ(f.state(f.parallel), AssemblyOperation::sAborted);
    EXPECT_EQ(f.state(f.input), AssemblyOperation::sAborted);
    EXPECT_FALSE(f.journal.contains(t3Start));
}

TEST(AssemblyRun, IdentifierAndMessageStepsEndTheRunAndTheirAbort)
{
    struct Case
    {
        const char* name;
        bool abort;
        const char* end;
    } cases[] = {{"done from outside", false, "msgAPCompleted"}, {"aborted", true, "msgAPAborted"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Journal journal;
        RecordingRunner runner(journal);
        auto* root = new AOCplxParallel();
        auto* ident = new AOIdentifier();
        auto* message = new AOUserMessage();
        root->addItsAssemblyOperation(ident);
        root->addItsAssemblyOperation(message);
        AssemblyProcess process;
        process.setItsAssemblyOperation(root);
        runner.run(
            [&]
            {
                root->setItsAPRunner(&runner);
                root->setActiveThread(&runner);
                root->startStatechart();
                EXPECT_TRUE(root->trStart());
                if (c.abort)
                {
                    root->sendAbort(false, false);
                }
                else
                {
                    ident->sendDone();
                    message->sendDone();
                }
            });
        EXPECT_TRUE(journal.waitFor(c.end));
        runner.run([&] { process.setItsAssemblyOperation(nullptr); });
        runner.drain();
    }
}

TEST(AssemblyRun, GatheringThatNoSequencerCouldTakeStartsEachTighteningOnce)
{
    struct Case
    {
        const char* name;
        bool parallel;
        int limit;
        std::vector<int> units;
        std::vector<std::string> starts;
        std::string shape;
    } cases[] = {
        {"parallel over two units",
         true,
         99,
         {1, 2},
         {"startOperation [P:1; BC:0; BS:0; Src:5]", "startOperation [P:2; BC:0; BS:0; Src:5]"},
         "[AOCplx: 2 ][Id: ; Src:0][P:1; BC:0; BS:0; Src:5][P:2; BC:0; BS:0; Src:5]"},
        {"parallel above the limit",
         true,
         1,
         {1, 1},
         {"startOperation [P:1; BC:0; BS:0; Src:5]", "startOperation [P:2; BC:0; BS:0; Src:5]"},
         "[AOCplx: 2 ][Id: ; Src:0][P:1; BC:0; BS:0; Src:5][P:2; BC:0; BS:0; Src:5]"},
        {"sequential with a limit of 1",
         false,
         1,
         {1, 1, 1},
         {"startOperation [P:1; BC:0; BS:0; Src:5]"},
         "[AOCplx: 1 ][Id: ; Src:0][P:1; BC:0; BS:0; Src:5][P:2; BC:0; BS:0; Src:5][P:3; BC:0; BS:0; Src:5]"},
        {"sequential with a limit of 2",
         false,
         2,
         {1, 1, 1},
         {"startOperation [AOCplx: 1 ][P:1; BC:0; BS:0; Src:5][P:2; BC:0; BS:0; Src:5]"},
         "[AOCplx: 1 ][Id: ; Src:0][AOCplx: 1 ][P:1; BC:0; BS:0; Src:5][P:2; BC:0; BS:0; Src:5][P:3; BC:0; "
         "BS:0; "
         "Src:5]"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Journal journal;
        RecordingRunner runner(journal);
        RecordingSequencer sequencer(journal);
        runner.sequencer = &sequencer;
        AssemblyOpCplx* root = c.parallel ? static_cast<AssemblyOpCplx*>(new AOCplxParallel())
                                          : static_cast<AssemblyOpCplx*>(new AOCplxSequential());
        auto* ident = new AOIdentifier();
        root->addItsAssemblyOperation(ident);
        int pset = 1;
        for (int unit : c.units)
            root->addItsAssemblyOperation(tightening(pset++, unit));
        AssemblyProcess process;
        process.setItsAssemblyOperation(root);
        std::string shape;
        runner.run(
            [&]
            {
                root->setItsAPRunner(&runner);
                root->setActiveThread(&runner);
                root->setIMaxNbOfChildren(c.limit);
                root->startStatechart();
                EXPECT_TRUE(root->trStart());
                if (!c.parallel)
                    ident->sendDone();
            });
        runner.drain(3);
        std::vector<std::string> starts;
        for (const std::string& e : journal.snapshot())
            if (e.rfind("startOperation", 0) == 0)
                starts.push_back(e);
        runner.run([&] { shape = root->toString(); });
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(shape, c.shape);
        runner.run([&] { process.setItsAssemblyOperation(nullptr); });
        runner.drain();
    }
}

TEST(AssemblyRun, StartWithoutRunnerOrSequencerFailsAndSaysWhy)
{
    Journal journal;
    RecordingRunner runner(journal);
    struct Case
    {
        bool withRunner;
        bool complex;
        std::string log;
        const char* report;
    } cases[] = {
        {false, false, "APRunner relation not set", nullptr},
        {true, false, "sequencer not found iControllerId:0 iTightUnitId:4", "msgAPFailed"},
        {true, true, "sequencer not found -1 -1", "msgAPFailed"},
    };
    for (const Case& c : cases)
    {
        journal.clear();
        AssemblyOperation* op = nullptr;
        if (c.complex)
            op = new AOCplxSequential();
        else
            op = tightening(1, 4);
        std::string log;
        bool reply = true;
        int state = -1;
        runner.run(
            [&]
            {
                if (c.withRunner)
                    op->setItsAPRunner(&runner);
                op->setActiveThread(&runner);
                op->startStatechart();
                log = loggedBy([&] { reply = op->trStart(); });
                state = op->getActiveState();
            });
        EXPECT_FALSE(reply);
        EXPECT_EQ(state, AssemblyOperation::sFailed);
        EXPECT_TRUE(mentions(log, c.log)) << log;
        if (c.report)
            EXPECT_TRUE(journal.waitFor(c.report));
        else
            EXPECT_TRUE(mentions(log, "AORunner relation not set")) << log;
        runner.run([&] { op->sendTerminateAP(); });
        runner.drain();
    }
}
