#include "APRunnerTestDoubles.h"
#include "IPlatformConfigurator.h"
#include "ISubscriptionForTUMgr.h"
#include "MarkUpPSBuffer.h"
#include "StartCondition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace aprunnertest;

namespace aprunneroperations
{
// A runner of unit 1 with the doubles, its chart not started: the operations
// are called on this thread.
struct BareRunner
{
    ProcessTextFactory factory;
    Journal journal;
    assemblytest::RecordingSequencer sequencer{journal};
    RecordingTUMgr tuMgr{journal};
    RecordingUsrInfo usrInfo{journal};
    RecordingDataCollector collector{journal};
    RecordingSelector selector{journal};
    APRunner runner{1, &selector};

    explicit BareRunner(int mode = 1, int tuType = 3)
    {
        tuMgr.runningMode = mode;
        tuMgr.tuType = tuType;
        runner.setItsITUMgr(&tuMgr, &tuMgr, &tuMgr);
        runner.setItsIUsrInfoHandler(&usrInfo);
        runner.setItsIDataCollector(&collector);
        runner.setItsSequencer(&sequencer);
        runner.sendINITSubscriptionDone();
        journal.clear();
    }
};
} // namespace aprunneroperations

using aprunneroperations::BareRunner;

TEST(APRunnerOperations, PositionCheckOfTheEntryEditionUnlocksOrLocksWithTheUserInformation)
{
    BareRunner r;
    EXPECT_TRUE(r.runner.checkAPPositionTUEntryEdition(5, 4));
    EXPECT_EQ(r.journal.snapshot(), (std::vector<std::string>{"unlockTool 1 -1 88", "clearUsrInfo 948 1"}));
    r.journal.clear();
    EXPECT_FALSE(r.runner.checkAPPositionTUEntryEdition(5, 5)); // logs the index 6
    EXPECT_EQ(r.journal.snapshot(), (std::vector<std::string>{"lockTool 1 -1 88", "showUsrInfo 948 1"}));
    r.journal.clear();
    r.runner.setItsIUsrInfoHandler(nullptr);
    EXPECT_FALSE(r.runner.checkAPPositionTUEntryEdition(5, 4));
    EXPECT_TRUE(r.journal.snapshot().empty());
}

TEST(APRunnerOperations, PositionIsCheckedOnlyOnTheEntryEditionInAPMode)
{
    Characteristics characteristics;
    characteristics.record.setMaxNbAP(5);
    struct Case
    {
        int mode;
        int tuType;
        bool expected;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{1, 3, true, {}}, Case{0, 9, false, {}},
                          // Type 9 in AP mode without a process: no position.
                          Case{1, 9, false, {}}})
    {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.tuType));
        BareRunner r(c.mode, c.tuType);
        r.runner.setItsITUMgr_TUCharacteristics(&characteristics);
        EXPECT_EQ(r.runner.checkAPAuthorized(), c.expected);
        EXPECT_EQ(r.journal.snapshot(), c.calls);
    }
}

TEST(APRunnerOperations, GroupSizeLimitFollowsTheUnitType)
{
    const std::vector<std::pair<int, int>> table = {{2, 25}, {6, 25}, {1, 60}, {7, 60}, {10, 60}, {4, 1},
                                                    {8, 10}, {3, 99}, {5, 99}, {0, 99}, {11, 99}};
    for (const auto& row : table)
    {
        BareRunner r(1, row.first);
        EXPECT_EQ(r.runner.computeMaxNbOfChildren(), row.second) << "type " << row.first;
        EXPECT_EQ(r.runner.getMaxNbOfChildren(), row.second) << "type " << row.first;
        EXPECT_EQ(r.runner.computeMaxNbOfChildrenByTUType(), row.first == 4 ? 1 : 99) << "type " << row.first;
    }
    BareRunner r;
    r.runner.setItsITUMgr(nullptr, nullptr, nullptr);
    EXPECT_EQ(r.runner.computeMaxNbOfChildren(), 99);
    EXPECT_EQ(r.runner.getMaxNbOfChildren(), 99);
    EXPECT_EQ(r.runner.computeMaxNbOfChildrenByTUType(), 99);
}

TEST(APRunnerOperations, AbortTypeFromTheRequestOrTheUnitManager)
{
    BareRunner r;
    EXPECT_EQ(r.runner.findAbortType(true), 0);
    EXPECT_EQ(r.runner.findAbortType(false), 1);
    r.runner.setItsITUMgr(nullptr, nullptr, nullptr);
    EXPECT_EQ(r.runner.findAbortType(false), 1);
}

TEST(APRunnerOperations, PsetListSetsOnlyEntriesOfTheTableForThisUnit)
{
    BareRunner r(0);
    r.runner.onPsetListChanged(1, "3,,250,251,-2,abc");
    for (int pset = 0; pset <= APRunner::kMaxPset; ++pset)
        EXPECT_EQ(r.runner.getPsetTable(pset), pset == 3 || pset == 250 || pset == 0) << pset;
    r.runner.onPsetListChanged(2, "7");
    EXPECT_FALSE(r.runner.getPsetTable(7));
    EXPECT_TRUE(r.runner.getPsetTable(3));
    // Read back through the unit manager at initialisation.
    r.tuMgr.psetList = "9";
    r.runner.sendINITSubscriptionDone();
    EXPECT_TRUE(r.runner.getPsetTable(9));
    EXPECT_FALSE(r.runner.getPsetTable(3));
}

TEST(APRunnerOperations, NameDebugTextAndDynamicBatchSizes)
{
    APRunner runner(3, nullptr);
    EXPECT_EQ(runner.getName(), "APRunner [TU3]");
    EXPECT_EQ(runner.getDebugInfo(),
              "APRunner debug info\r\n  TU=3\r\n  Controller=0\r\n  PsetSource=-1\r\n"
              "  TURunningMode=-1\r\n  Statechart state :\r\n    Outside sStarted !\r\n");
    runner.setDynamicBatchSize(5, 3);
    EXPECT_EQ(runner.getDynamicBatchSize(5), 3);
    runner.setDynamicBatchSize(5, 0);
    EXPECT_EQ(runner.getDynamicBatchSize(5), 0);
    EXPECT_EQ(runner.getDynamicBatchSize(6), 0);
}

TEST(APRunnerOperations, UnselectionWaitsForADynamicBatchOfTheCurrentPset)
{
    BareRunner r(0);
    r.runner.sendSelectedCycle(1, 4);
    r.runner.setDynamicBatchSize(4, 3);
    r.runner.unselectPsetIfNeeded();
    EXPECT_TRUE(r.journal.snapshot().empty());
    r.runner.setDynamicBatchSize(4, 0);
    r.runner.unselectPsetIfNeeded();
    EXPECT_EQ(r.journal.snapshot(), (std::vector<std::string>{"forcePset", "SGCycle selectPset 0"}));
}

TEST(APRunnerOperations, BatchResetOfAPsetInPsetModeIsSentOrDeferred)
{
    BareRunner r(0, 8);
    r.runner.sendSelectedCycle(1, 4);
    EXPECT_FALSE(r.runner.batchResetSpecified(6)); // neither selected nor executed
    EXPECT_FALSE(r.runner.getDeferredBatchResetFlag());
    r.runner.onPsetListChanged(1, "6");
    auto* process = makeProcess(0);
    int source = 4;
    EXPECT_TRUE(r.runner.executePset(6, source, true, 0, process));
    delete process;
    EXPECT_TRUE(r.runner.batchResetSpecified(6));
    EXPECT_TRUE(r.runner.getDeferredBatchResetFlag());
    // The deferred reset goes once PSet 6 is the selected one.
    r.runner.checkDeferredBatchReset(1, 6);
    EXPECT_TRUE(r.runner.getDeferredBatchResetFlag());
    r.runner.sendSelectedCycle(1, 6);
    r.runner.checkDeferredBatchReset(1, 6);
    EXPECT_FALSE(r.runner.getDeferredBatchResetFlag());
}

TEST(APRunnerOperations, SelectedCycleIsReselectedOnceOnTheUnitTypeThatAsks)
{
    for (int tuType : {8, 3})
    {
        SCOPED_TRACE(tuType);
        BareRunner r(0, tuType);
        r.runner.setReselectionFlag(true);
        r.runner.sendSelectedCycle(2, 5); // another unit
        EXPECT_EQ(r.runner.getCurrentCycle(), 0);
        r.runner.sendSelectedCycle(1, 5);
        EXPECT_EQ(r.runner.getCurrentCycle(), 5);
        EXPECT_EQ(r.journal.contains("reselectPset"), tuType == 8);
        EXPECT_EQ(r.runner.getReselectionFlag(), tuType != 8);
    }
}

TEST(APRunnerOperations, LastRunRecordReadsByPass)
{
    APRunner::lastAPRun written;
    written.setERunningMode(1);
    written.setESelectionSource(7);
    written.setIId(12);
    written.setUiJobSequenceNumber(300);
    MarkUpPSBuffer out("lastAPRun");
    ASSERT_EQ(written.Store(out), 0);
    for (int pass : {0, 1, 3})
    {
        SCOPED_TRACE(pass);
        MarkUpPSBuffer in("lastAPRun");
        in.setBuffer(out.getBuffer());
        APRunner::lastAPRun read;
        EXPECT_EQ(read.Load(in, pass), 0);
        EXPECT_EQ(read == written, pass != 3);
        EXPECT_EQ(read == APRunner::lastAPRun(), pass == 3);
    }
}

TEST(APRunnerOperations, SelectedProcessIsRecordedWithTheSourceOfAStartByNumber)
{
    BareRunner r;
    EXPECT_FALSE(r.runner.persistLastApSelected(4, nullptr));
    StartByInputEvent byInput;
    EXPECT_TRUE(r.runner.persistLastApSelected(4, &byInput));
    EXPECT_EQ(r.runner.getLastAPRun().getESelectionSource(), 5);
    EXPECT_EQ(r.runner.getLastAPRun().getIId(), 4);
    EXPECT_EQ(r.runner.getLastAPRun().getERunningMode(), 1);
    StartByNumber byNumber;
    byNumber.setESource(2);
    EXPECT_TRUE(r.runner.persistLastApSelected(8, &byNumber));
    EXPECT_EQ(r.runner.getLastAPRun().getESelectionSource(), 2);
    EXPECT_EQ(r.journal.snapshot(),
              (std::vector<std::string>{"notifyLastAPRunChanged", "notifyLastAPRunChanged"}));
}

TEST(APRunnerOperations, RequestsInTheWrongModeOrAfterWorkBegunAreRefused)
{
    RunnerFixture f;
    int other = 0;
    int change = 0;
    EXPECT_FALSE(f.runner->requestAPInit(other, processText(makeProcess(40)), change, true));
    ASSERT_TRUE(f.start(41));
    f.onThread([&] { f.sequencer.started->setWorkBegun(true); });
    EXPECT_TRUE(f.runner->isWorkBegun());
    EXPECT_FALSE(f.change(42, 1));
    EXPECT_FALSE(f.runner->isAPChangeAllowed(1));
    EXPECT_TRUE(f.runner->isAPChangeAllowed(2));
    EXPECT_TRUE(f.change(43, 2));
    ASSERT_TRUE(f.journal.waitFor("onAPSelected 43"));
    EXPECT_FALSE(f.journal.contains("onAPSelected 42"));
}

TEST(APRunnerOperations, QuietAbortWithoutResultSetsOnlyTheRunningOutputLow)
{
    RunnerFixture f;
    ASSERT_TRUE(f.start(44));
    // No cycle ran: the abort is quiet; the third flag asks for no result outputs.
    EXPECT_TRUE(f.runner->abortAP(0, false, false, true));
    ASSERT_TRUE(f.journal.waitFor("releaseTU 1"));
    std::vector<std::string> outputs;
    for (const std::string& e : f.from("abortOperation 10"))
        if (e.rfind("setOutputEvent", 0) == 0 || e.rfind("setResultOutputEvent", 0) == 0)
            outputs.push_back(e);
    EXPECT_EQ(outputs, std::vector<std::string>{"setOutputEvent 74 1 0 0"});
}

namespace aprunneroperations
{
// The unit manager's subscriptions and the waiting-event notification, into the journal.
class Subscriptions : public ISubscriptionForTUMgr, public ISubscriptionForWaitingAPEventCompletion
{
public:
    explicit Subscriptions(Journal& j) : journal(j) {}
    void addTUMgrConfigListener(ListenerOnTUMgrConfig*) override { journal.add("add config"); }
    void removeTUMgrConfigListener(ListenerOnTUMgrConfig*) override { journal.add("remove config"); }
    void subscribe(MachineListenerForManagingCycle*) override { journal.add("subscribe managing cycle"); }
    void subscribe(ListenerOnPsetManager*) override { journal.add("subscribe pset manager"); }
    void subscribe(MachineListenerForCycle*) override { journal.add("subscribe cycle"); }
    void unsubscribe(MachineListenerForManagingCycle*) override { journal.add("unsubscribe managing cycle"); }
    void unsubscribe(ListenerOnPsetManager*) override { journal.add("unsubscribe pset manager"); }
    void unsubscribe(MachineListenerForCycle*) override { journal.add("unsubscribe cycle"); }
    void subscribe(ListenerForWaitingAPEventCompletion*) override { journal.add("subscribe waiting"); }
    void unsubscribe(ListenerForWaitingAPEventCompletion*) override { journal.add("unsubscribe waiting"); }
    Journal& journal;
};

class Platform : public IPlatformConfigurator
{
public:
    void getIntegerSetting(const std::string&, int*) override {}
    bool isFeatureEnabled(const std::string& feature) override
    {
        return feature == "INSTANTIATE_GeoLocManager";
    }
};
} // namespace aprunneroperations

TEST(APRunnerOperations, SubscriptionCollectsTheRegisteredInterfacesAndLoadsTheStoredState)
{
    ProcessTextFactory factory;
    Journal journal;
    assemblytest::RecordingIOCommand io(journal);
    RecordingUsrInfo usrInfo(journal);
    RecordingDataCollector collector(journal);
    aprunneroperations::Subscriptions subscriptions(journal);
    aprunneroperations::Platform platform;
    TempFolder temp("ovikapsub");
    TempCfgDirectory directory(temp.path());
    TempFileSystem fileSystem(&directory);
    APRunner::lastAPRun stored;
    stored.setIId(21);
    {
        APRunner writer(1, nullptr);
        writer.setItsIFileSystemManagerForITM(&fileSystem);
        writer.writeLastAPRun(stored);
    }
    journal.clear();
    {
        APRunner runner(1, nullptr);
        // The unit manager, its characteristics, the geo-location manager and
        // the time measurements are missing.
        EXPECT_FALSE(runner.INIT_Subscription());
        EXPECT_EQ(runner.getLastAPRun().getIId(), 21);
        EXPECT_EQ(journal.snapshot(), (std::vector<std::string>{"add config", "subscribe managing cycle",
                                                                "subscribe pset manager", "subscribe cycle",
                                                                "subscribe waiting"}));
        journal.clear();
    }
    EXPECT_EQ(journal.snapshot(), (std::vector<std::string>{"remove config", "unsubscribe managing cycle",
                                                            "unsubscribe pset manager", "unsubscribe cycle",
                                                            "unsubscribe waiting"}));
}

TEST(APRunnerOperations, SequencerQueriesAreForwardedAndForcePsetOnlyInAPMode)
{
    BareRunner r;
    r.sequencer.forcePsetDetail = true;
    EXPECT_EQ(r.runner.forwardedQueryA(5), 105);
    EXPECT_EQ(r.runner.forwardedQueryB(-6), 194);
    EXPECT_EQ(r.runner.forwardedQueryC(), 300);
    EXPECT_EQ(r.runner.forwardedQueryD(7), 407);
    EXPECT_EQ(r.runner.forwardedQueryE(2, 3), 505);
    int source = 2;
    r.runner.forcePset(4, source, false);
    EXPECT_EQ(r.journal.snapshot(),
              (std::vector<std::string>{"forwardedQueryA 5", "forwardedQueryB -6", "forwardedQueryC 0",
                                        "forwardedQueryD 7", "forwardedQueryE 2 3", "forcePset 4 2 0"}));

    // Without a sequencer every query answers 0 and nothing is called.
    r.journal.clear();
    r.runner.setItsSequencer(nullptr);
    EXPECT_EQ(r.runner.forwardedQueryA(5), 0);
    EXPECT_EQ(r.runner.forwardedQueryB(5), 0);
    EXPECT_EQ(r.runner.forwardedQueryC(), 0);
    EXPECT_EQ(r.runner.forwardedQueryD(5), 0);
    EXPECT_EQ(r.runner.forwardedQueryE(5, 5), 0);
    r.runner.forcePset(4, source, false);
    EXPECT_TRUE(r.journal.snapshot().empty());

    // In PSet mode the forced PSet does not reach the sequencer.
    BareRunner pset(0);
    pset.runner.forcePset(4, source, true);
    EXPECT_TRUE(pset.journal.snapshot().empty());
}
