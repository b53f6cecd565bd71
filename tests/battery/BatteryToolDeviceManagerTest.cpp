/*
 * Runs the battery tool manager against fake device sessions and checks its answers, reports,
 * loader calls and log lines. The manager tests build a ManagerFixture, which starts a manager,
 * connects it to the recorders and, when the test is over, shuts it down and waits for its
 * threads. Device sessions enter through deviceConnect or processConnect and leave through
 * processDisconnect; the manager counts them, and the disconnection that brings the count to zero
 * ends the tool session. Most calls run on the test's own thread, so their reports can be checked
 * right after the call. The event tests at the top need no manager.
 */
#include "BatteryManagerTestSupport.h"

#include "BatteryToolManagerEvents.h"
#include "Loggable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>

using namespace batmgrtest;
namespace pkg = BatteryToolYarvDeviceManagerImplementationPkg;

namespace
{

// A started manager with its callback, event log and image loader; it ends on its
// own thread when the test is over, and every thread it started ends with it.
struct ManagerFixture
{
    // The runtime is brought up before the threads are counted, so its own threads belong to the
    // baseline. The manager is created after the count, so that its threads stand out against it.
    ManagerFixture()
    {
        yarvtest::ensureRuntime();
        baseline = yarvtest::countThreads();
        // Held by raw pointer because the manager is deleted on its own thread after shutdown; a
        // smart pointer would delete it twice.
        manager = new ScriptedManager(12);
        manager->startBehavior();
        managerThread.reset(new ManagerThreadEnd(*manager));
        manager->setItsIBatteryToolManagerCallBack(&callback);
        manager->setupRelations(&eventLog, nullptr, nullptr, &loader);
    }
    ~ManagerFixture() { end(); }
    // Ends the session and the manager; true when every thread they ran has ended.
    bool end()
    {
        // The first call does the work and later calls return the stored result. A test can
        // therefore check end() itself, and the destructor then has nothing left to do.
        if (manager != nullptr)
        {
            // The callback is taken away first, so the shutdown adds no reports to the recorder.
            manager->setItsIBatteryToolManagerCallBack(nullptr);
            manager->shutdown(true);
            // From here the manager's thread may delete the object at any moment, so the pointer
            // is dropped before waiting.
            manager = nullptr;
            // The handle is awaited first because it orders the threads' last writes before
            // whatever the test does next. The thread count then shows that the other threads have
            // gone too; it is skipped when the wait has failed.
            ended = managerThread->wait() && yarvtest::waitThreadsBackTo(baseline);
        }
        return ended;
    }
    // Needs a live manager: after end() the pointer is null.
    pkg::BatteryToolManagerYarvSession* session() { return manager->getItsBatteryToolManagerYarvSession(); }

    yarvtest::RecordingEventLog eventLog;
    RecordingCallback callback;
    RecordingImageLoader loader;
    ScriptedManager* manager = nullptr;
    // Created late, since it needs a started manager, and held by pointer because it cannot be
    // copied.
    std::unique_ptr<ManagerThreadEnd> managerThread;
    int baseline = 0;
    bool ended = false;
};

// What a call wrote to the core log.
template <class F> std::string logOf(F call)
{
    // The capture covers the standard output of the whole process, so lines from other threads
    // come along; the tests search for a part of the text instead of comparing all of it. The test
    // library allows one capture at a time, so calls of logOf must not be nested.
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(BatteryToolManagerEvents, EachTypeTestAnswersOnlyItsOwnId)
{
    // Every type is asked about all seven ids, so two types sharing an id would fail, and so would
    // a type that accepts a neighbour's.
    const short ids[] = {24801, 24802, 24803, 24804, 24805, 24806, 24807};
    for (short id : ids)
    {
        EXPECT_EQ(pkg::evTerminate::isTypeOf(id), id == 24801) << id;
        EXPECT_EQ(pkg::msgDeleteBatteryToolYarvSession::isTypeOf(id), id == 24802) << id;
        EXPECT_EQ(pkg::evReqError::isTypeOf(id), id == 24803) << id;
        EXPECT_EQ(pkg::msgWaitForAResult::isTypeOf(id), id == 24804) << id;
        EXPECT_EQ(pkg::msgStopWaitingForAResult::isTypeOf(id), id == 24805) << id;
        EXPECT_EQ(pkg::msgStartWaitingForAResult::isTypeOf(id), id == 24806) << id;
        EXPECT_EQ(pkg::evActivateLed::isTypeOf(id), id == 24807) << id;
    }
    // The id is checked on a constructed event as well, because isTypeOf alone does not show what
    // the constructor stored.
    pkg::evTerminate terminate;
    EXPECT_EQ(terminate.getId(), 24801);
}

TEST(BatteryToolManagerEvents, LedRequestsCarryTheirWordsByActivationType)
{
    std::unique_ptr<pkg::evActivateLed> led(pkg::evActivateLed::forSetLed(3, 4, 5, 6));
    // Word 0 is 0 for a LED request, the four arguments follow in words 1 to 4, and the unused
    // words have to be zero.
    const int32_t ledWords[8] = {0, 3, 4, 5, 6, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(led->getWords(), ledWords, sizeof ledWords));

    std::unique_ptr<pkg::evActivateLed> flash(pkg::evActivateLed::forFlashTool(9, 2.5, 50, 3, 80));
    // The frequency is a double and takes words 2 and 3, so the arguments after it, 50, 3 and 80,
    // move to words 4 to 6 and word 7 stays zero.
    EXPECT_EQ(flash->getActivationType(), 1);
    EXPECT_EQ(flash->getWord(1), 9);
    // 2.5 is 0x4004000000000000: the low word first.
    EXPECT_EQ(static_cast<uint32_t>(flash->getWord(2)), 0u);
    // 2.5 is 1.25 times 2: the exponent field is 1023 + 1 = 0x400 and the fraction 0.25 adds a 4
    // behind it, which gives 0x40040000. The cast compares bit patterns without regard to the sign
    // of the stored word.
    EXPECT_EQ(static_cast<uint32_t>(flash->getWord(3)), 0x40040000u);
    EXPECT_DOUBLE_EQ(flash->getFrequency(), 2.5);
    EXPECT_EQ(flash->getWord(4), 50);
    EXPECT_EQ(flash->getWord(5), 3);
    EXPECT_EQ(flash->getWord(6), 80);
    EXPECT_EQ(flash->getWord(7), 0);
}

TEST(BatteryToolDeviceManager, StartsWithItsAttributesAndEndsOnItsOwnThread)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    EXPECT_EQ(manager.getMuiSessionNb(), 0u);
    EXPECT_EQ(manager.getICommSpeed(), 2);
    EXPECT_EQ(manager.getTighteningStatusMasks(), (std::vector<int>{1024, 2048, 16384, 32768, 64}));
    // The sum of the list above: 0x0400 + 0x0800 + 0x4000 + 0x8000 + 0x0040 = 0xCC40. A bit added
    // to the list has to appear here too.
    EXPECT_EQ(manager.getTighteningStatusMask(), 0xCC40);
    // -1 stands for "no status word seen yet"; 0 would not do, as it is a valid battery band.
    EXPECT_EQ(manager.getLastBatteryLevelStatus(), -1);
    EXPECT_EQ(manager.getCLIName(), "BatteryToolYarvDeviceManager12");
    EXPECT_TRUE(manager.getBToolBadData());
    EXPECT_FALSE(manager.isToolParametersValid());
    // The ready state is reached on the manager's own thread, so it is awaited and not read once.
    EXPECT_TRUE(yarvtest::waitUntil(
        [&] { return manager.getReadyState() == BatteryToolYarvDeviceManager::STATE_READY; }));
    // The shared device management's defaults, as the tool API reaches them.
    BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManager& api = manager;
    // Called through the interface to show that the default is reached by a virtual call. These
    // defaults answer 1, the same as a request that failed.
    EXPECT_EQ(api.startDevice(), 1);
    EXPECT_EQ(api.writeDeviceSettings(0), 1);
    EXPECT_EQ(manager.signalReady(0), 1);
    EXPECT_EQ(manager.startLiveResultSubscription(0), 1);
    // The supply state was reported once at set-up: the tool status cannot be
    // serialized in this system, so the report is only logged.
    EXPECT_TRUE(manager.getItsTPMStatus().getB24VStatus());
    EXPECT_EQ(fixture.callback.spindleStatuses, 0);
}

namespace
{
// The console registry: the names registered and unregistered, from any thread.
class RecordingConsoleRegistry : public SystemCLISpecificationPkg::ISystemCLI
{
public:
    void registerCLI(const std::string& name, SystemCLISpecificationPkg::ISystemCLICallback*) override
    {
        // The monitor is needed because the name is unregistered while the manager is ending, away
        // from the test's thread. The callback pointer is not kept.
        monitor.update([&] { calls.push_back("register " + name); });
    }
    void unregisterCLI(const std::string& name) override
    {
        monitor.update([&] { calls.push_back("unregister " + name); });
    }
    yarvtest::Monitor monitor;
    std::vector<std::string> calls;
};
} // namespace

TEST(BatteryToolDeviceManager, TheConsoleIsRegisteredUnderItsNameAndUnregisteredAtTheEnd)
{
    // Declared before the fixture so that it is destroyed after it: the ending manager still calls
    // unregisterCLI.
    RecordingConsoleRegistry registry;
    ManagerFixture fixture;
    // The fixture passed no registry, so this call has nowhere to register and must leave the list
    // empty.
    fixture.manager->setupSystemCLI(0);
    EXPECT_TRUE(registry.calls.empty());
    fixture.manager->setupRelations(&fixture.eventLog, nullptr, &registry, &fixture.loader);
    fixture.manager->setupSystemCLI(0);
    // The end is awaited before the list is read, since the second entry is written during the
    // shutdown.
    EXPECT_TRUE(fixture.end());
    std::lock_guard<std::mutex> lock(registry.monitor.mutex);
    EXPECT_EQ(registry.calls, (std::vector<std::string>{"register BatteryToolYarvDeviceManager12",
                                                        "unregister BatteryToolYarvDeviceManager12"}));
}

TEST(BatteryToolDeviceManager, ShutdownEndsTheSessionAndTheManagerWithTheirThreads)
{
    ManagerFixture fixture;
    FakeDeviceSession dock(0x8003);
    fixture.manager->deviceConnect(&dock);
    ASSERT_NE(fixture.session(), nullptr);
    // One thread above the baseline is accounted for by the manager. Requiring more shows that the
    // connection started a thread of its own, without which the check of end() below would prove
    // little about sessions.
    EXPECT_GT(yarvtest::countThreads(), fixture.baseline + 1);
    EXPECT_TRUE(fixture.end());
}

TEST(BatteryToolDeviceManager, ANullDeviceSessionIsLoggedAndChangesNothing)
{
    ManagerFixture fixture;
    // Both calls are captured together, and each has to leave its own line. The prefix carries the
    // number 12 the fixture gave the manager.
    const std::string lines = logOf(
        [&]
        {
            fixture.manager->processConnect(nullptr);
            fixture.manager->processDisconnect(nullptr);
        });
    EXPECT_NE(lines.find("[TU:12]BatteryToolYarvDeviceManager|L"), std::string::npos) << lines;
    EXPECT_NE(lines.find("|processConnect| pYarvSession is null !"), std::string::npos) << lines;
    EXPECT_NE(lines.find("|processDisconnect| pYarvSession is null !"), std::string::npos) << lines;
    EXPECT_EQ(fixture.callback.stateCount(), 0u);
    EXPECT_EQ(fixture.manager->getMuiSessionNb(), 0u);
    EXPECT_EQ(fixture.session(), nullptr);
}

TEST(BatteryToolDeviceManager, TheDockConnectionGetsASessionEachTimeAndTheLastDisconnectionEndsIt)
{
    ManagerFixture fixture;
    FakeDeviceSession dock(0x8003);
    fixture.manager->deviceConnect(&dock);
    pkg::BatteryToolManagerYarvSession* first = fixture.session();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getItsIYarvSession(), &dock);
    // On connection the manager makes itself the device session's callback; this is how later
    // status words and pushes reach it.
    EXPECT_EQ(dock.callback, fixture.manager);

    fixture.manager->deviceConnect(&dock);
    EXPECT_EQ(fixture.manager->sessionsMade, 2);
    // Compared with null and not with the first session: that one has been replaced, and a new
    // object could have received the same address.
    EXPECT_NE(fixture.session(), nullptr);
    EXPECT_EQ(fixture.manager->getMuiSessionNb(), 2u);
    EXPECT_EQ(fixture.callback.states(), (std::vector<int>{1, 1}));
    // The dock's connection is added to the image loader without clearing it.
    EXPECT_EQ(fixture.loader.calls(), (std::vector<std::string>{"add", "add"}));

    // Two connections were counted, so the first disconnection takes the count from 2 to 1 and
    // keeps a tool session; the second one takes it to 0 and ends it.
    fixture.manager->processDisconnect(&dock);
    EXPECT_NE(fixture.session(), nullptr);
    fixture.manager->processDisconnect(&dock);
    EXPECT_EQ(fixture.session(), nullptr);
    EXPECT_EQ(fixture.manager->getMuiSessionNb(), 0u);
    EXPECT_EQ(fixture.callback.states(), (std::vector<int>{1, 1, 5, 5}));
    // One tool error report comes over the whole sequence, and it carries no error.
    EXPECT_EQ(fixture.callback.toolErrors, (std::vector<bool>{false}));
    EXPECT_EQ(fixture.loader.calls().back(), "remove");

    // Nothing is counted any more: one event-log line, no report.
    fixture.manager->processDisconnect(&dock);
    // The count has to stay at zero. If it went below, the next connection would start from a
    // wrong count and its disconnection would no longer be seen as the last.
    EXPECT_EQ(fixture.manager->getMuiSessionNb(), 0u);
    EXPECT_EQ(fixture.callback.stateCount(), 4u);
    EXPECT_TRUE(fixture.eventLog.contains(
        "BatteryToolYarvDeviceManager: BatteryToolYarvDeviceManager::processDisconnect() All sessions are "
        "already "
        "disconnected ! Enum_DEVICE_STATE_TOOL_DISCONNECT not reported"));
}

TEST(BatteryToolDeviceManager, TheDisplayOfABatteryToolIsOnlyLogged)
{
    ManagerFixture fixture;
    FakeDeviceSession display(0x8002);
    const std::string lines = logOf(
        [&]
        {
            // The display is recognised by its type 0x8002 and is neither counted nor reported, so
            // connecting one cannot keep a tool session alive.
            fixture.manager->processConnect(&display);
            fixture.manager->processDisconnect(&display);
        });
    EXPECT_NE(lines.find(" processConnect() BATTERY TOOL DISPLAY Type not used for now!"), std::string::npos);
    EXPECT_NE(lines.find("BATTERY TOOL DISPLAY session deleted"), std::string::npos);
    EXPECT_EQ(fixture.session(), nullptr);
    EXPECT_EQ(fixture.callback.stateCount(), 0u);
}

TEST(BatteryToolDeviceManager, ABatteryToolReplacesTheImageLoaderSessionsAndIsCounted)
{
    ManagerFixture fixture;
    // Set before any tool is there: the manager keeps the number and hands it to the tool session
    // it makes next.
    fixture.manager->setTestCrcCurveErrorCount(3);
    FakeDeviceSession tool(0x8001);
    fixture.manager->deviceConnect(&tool);
    ASSERT_NE(fixture.session(), nullptr);
    EXPECT_EQ(fixture.session()->getTestCrcCurveErrorCount(), 3);
    // The order matters: the loader's old sessions are cleared before the tool's is added,
    // otherwise the new one would be cleared as well. A dock gets "add" alone.
    EXPECT_EQ(fixture.loader.calls(), (std::vector<std::string>{"clear", "add"}));
    EXPECT_EQ(fixture.callback.states(), (std::vector<int>{1}));
}

// A battery tool going away first stops the session's subscriptions (the refusal of the
// first ends the stop); pushes of a device that is no battery tool reach no session.
TEST(BatteryToolDeviceManager, ABatteryToolsDisconnectionStopsItsSubscriptions)
{
    ManagerFixture fixture;
    FakeDeviceSession tool(0x8001);
    fixture.manager->deviceConnect(&tool);
    ASSERT_NE(fixture.session(), nullptr);
    // The fake refuses to unsubscribe, so the stop answers 1 after its first request, and later
    // references do not appear in the list.
    EXPECT_EQ(fixture.manager->stopSubscription(), 1);
    EXPECT_EQ(tool.requests, (std::vector<std::string>{"unsubscribe 20"}));

    FakeDeviceSession dock(0x8003);
    // 0x0500 is 1280 in decimal, the value found in the expected "ack 1280 0".
    const uint16_t words[1] = {0x0500};
    const std::string lines = logOf(
        [&]
        {
            fixture.manager->subscriptionCallback(&dock, 82, words, 1);
            fixture.manager->subscriptionCallback(nullptr, 82, words, 1);
        });
    EXPECT_NE(lines.find("|subscriptionCallback| DEVICE TYPE UNKNOW Type device detected"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("|subscriptionCallback| pYarvSession is null !"), std::string::npos) << lines;
    // Checked before the tool's own push, so that a word let through from the dock or from the
    // null session would be seen here.
    EXPECT_TRUE(fixture.callback.pushed.empty());
    fixture.manager->subscriptionCallback(&tool, 82, words, 1);
    EXPECT_EQ(fixture.callback.pushed, (std::vector<std::string>{"ack 1280 0"}));

    // Drops the request of the explicit stop above, so the entry checked next can come from the
    // disconnection alone.
    tool.requests.clear();
    fixture.manager->processDisconnect(&tool);
    EXPECT_EQ(tool.requests, (std::vector<std::string>{"unsubscribe 20"}));
    EXPECT_EQ(fixture.session(), nullptr);
    // With no session left the answer is 1 again, so the status alone does not tell a refusal from
    // a missing tool.
    EXPECT_EQ(fixture.manager->stopSubscription(), 1);
}

// The second tool's parameter text never loads in this system: without a serial
// number really read there is no conflict, and the new connection replaces the old.
TEST(BatteryToolDeviceManager, ASecondToolWhoseParametersDoNotLoadIsAllowed)
{
    ManagerFixture fixture;
    FakeDeviceSession first(0x8001);
    FakeDeviceSession second(0x8001);
    fixture.manager->deviceConnect(&first);
    // The fake cannot deliver parameters, so the serial number and the "parameters read" flag are
    // set by hand. With both in place, what keeps the conflict away in this test is the second
    // tool's identity, which does not load.
    fixture.session()->getItsToolParameters().getItsToolIdentification()->setSSerialNumber("A1");
    fixture.manager->setMbParametersRead(true);
    fixture.manager->newToolSerial = "B2";
    fixture.manager->newToolLoads = false;
    fixture.manager->deviceConnect(&second);
    ASSERT_NE(fixture.session(), nullptr);
    EXPECT_EQ(fixture.session()->getItsIYarvSession(), &second);
    EXPECT_EQ(second.closed, 0);
    EXPECT_TRUE(fixture.callback.usrInfos.empty());
    // Both device sessions are counted although one tool session is in place, so two
    // disconnections are needed before it ends.
    EXPECT_EQ(fixture.manager->getMuiSessionNb(), 2u);

    // The first device session goes: not the last one counted, so the tool session
    // stays; with the same device id it loses its device session, and the
    // disconnection is still reported.
    pkg::BatteryToolManagerYarvSession* current = fixture.session();
    fixture.manager->processDisconnect(&first);
    EXPECT_EQ(fixture.manager->getMuiSessionNb(), 1u);
    EXPECT_EQ(fixture.session(), current);
    EXPECT_EQ(current->getItsIYarvSession(), nullptr);
    EXPECT_TRUE(
        fixture.eventLog.contains("[BatteryToolYarvDeviceManager::processDisconnect()] Current session "
                                  "disconnected => set itsIYarvSession = NULL"));
    EXPECT_EQ(fixture.callback.states(), (std::vector<int>{1, 1, 10, 5}));
}

TEST(BatteryToolDeviceManager, ASecondToolIsComparedOnlyWithAConnectedToolWhoseParametersWereRead)
{
    ManagerFixture fixture;
    FakeDeviceSession first(0x8001);
    FakeDeviceSession second(0x8001);
    fixture.manager->deviceConnect(&first);
    // The condition under test: the second tool's identity would load and differ, but the
    // connected tool's parameters were never read, so there is nothing to compare it with.
    ASSERT_FALSE(fixture.manager->isToolParametersValid());
    fixture.manager->newToolSerial = "B2";
    fixture.manager->newToolLoads = true;
    fixture.manager->deviceConnect(&second);
    EXPECT_EQ(fixture.session()->getItsIYarvSession(), &second);
    EXPECT_TRUE(fixture.callback.usrInfos.empty());
}

TEST(BatteryToolDeviceManager, AnotherToolIsRefusedAndOnlyItsOwnDisconnectionIsIgnored)
{
    ManagerFixture fixture;
    FakeDeviceSession first(0x8001);
    FakeDeviceSession second(0x8001);
    fixture.manager->deviceConnect(&first);
    pkg::BatteryToolManagerYarvSession* connected = fixture.session();
    // A refusal needs all of this together: a connected tool with a serial number, its parameters
    // marked as read, and a new tool whose identity loads with another serial number, here A1
    // against B2.
    connected->getItsToolParameters().getItsToolIdentification()->setSSerialNumber("A1");
    fixture.manager->setMbParametersRead(true);
    fixture.manager->newToolSerial = "B2";
    fixture.manager->newToolLoads = true;
    fixture.manager->deviceConnect(&second);

    EXPECT_EQ(fixture.session(), connected);
    EXPECT_EQ(connected->getItsIYarvSession(), &first);
    // The refused session is closed once and loses its callback, so it can no longer report to the
    // manager. The connected tool keeps its session.
    EXPECT_EQ(second.closed, 1);
    EXPECT_TRUE(second.callbackCleared);
    ASSERT_EQ(fixture.callback.usrInfos.size(), 1u);
    const RecordingCallback::UsrInfo& info = fixture.callback.usrInfos[0];
    EXPECT_EQ(info.code, 61);
    // 12 is the number given to the manager and also what the callback's getToolNumber answers, so
    // these two checks do not show which of them is used.
    EXPECT_EQ(info.first, 12);
    EXPECT_EQ(info.second, 12);
    EXPECT_EQ(info.third, 0);
    // The text ends with the model and then the serial number, both supplied by
    // ScriptedManager::readNewToolIdentity.
    EXPECT_EQ(info.text, "Port conflict with new tool OVK-S 8 B2");
    EXPECT_EQ(info.last, -1);
    // The refused session was not counted, so its disconnection must not lower the count either;
    // doing so would end the session of the tool still in use.
    EXPECT_EQ(fixture.manager->getMuiSessionNb(), 1u);

    // Both fakes carry the same device id: only the refused session is ignored.
    fixture.manager->processDisconnect(&second);
    EXPECT_EQ(fixture.session(), connected);
    EXPECT_EQ(fixture.manager->getMuiSessionNb(), 1u);
    fixture.manager->processDisconnect(&first);
    EXPECT_EQ(fixture.session(), nullptr);
    // A battery tool's disconnection also reports the UWB tracker's (10).
    EXPECT_EQ(fixture.callback.states(), (std::vector<int>{1, 10, 5}));
}

TEST(BatteryToolDeviceManager, ReconnectToolAndForcedReconnection)
{
    ManagerFixture fixture;
    FakeDeviceSession dock(0x8003);
    fixture.manager->deviceConnect(&dock);
    // The parameters cannot be stored in this system: only the log line.
    const std::string lines = logOf([&] { fixture.manager->reconnectTool(); });
    EXPECT_NE(lines.find(" Error when loading ToolParameters from YarvSession"), std::string::npos);
    EXPECT_TRUE(fixture.manager->isToolParametersValid());
    // The manager asks its callback whether the tool is running and refuses the reconnection if
    // so. The flag is put back below, before the forced reconnection.
    fixture.callback.toolRunning = true;
    EXPECT_NE(
        logOf([&] { fixture.manager->reconnectTool(); }).find(" Cannot reconnect tool during a tightening !"),
        std::string::npos);
    fixture.callback.toolRunning = false;

    // A steady clock, so a change of the system time cannot distort the measured pause between the
    // forced disconnection and the connection that follows it.
    const auto before = std::chrono::steady_clock::now();
    fixture.manager->forceToolDisconnectConnect();
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(250));
    EXPECT_EQ(fixture.callback.states(), (std::vector<int>{1, 5, 1}));
    // They were valid before the forced reconnection. They have to be read again, since the
    // connection may now lead to another tool.
    EXPECT_FALSE(fixture.manager->isToolParametersValid());
    ASSERT_NE(fixture.session(), nullptr);
    EXPECT_EQ(fixture.session()->getItsIYarvSession(), &dock);

    // A forced disconnection ends the only session counted.
    fixture.manager->forceDisconnectTool();
    EXPECT_EQ(fixture.session(), nullptr);
    EXPECT_EQ(fixture.callback.states(), (std::vector<int>{1, 5, 1, 5}));
    // With nothing connected a further forced disconnection must stay silent: the number of
    // reports remains 4.
    fixture.manager->forceDisconnectTool();
    EXPECT_EQ(fixture.callback.stateCount(), 4u);
}

// Boot, application and task requests answer what the device answered.
TEST(BatteryToolDeviceManager, BootAndTaskRequestsReachTheDeviceSessionAndAnswerItsStatus)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    // Without a tool each request answers 1. The same calls are repeated below with a tool, where
    // the answer comes from the device session.
    EXPECT_EQ(manager.goToBootMode(2), 1);
    EXPECT_EQ(manager.goToAppMode(2), 1);
    EXPECT_EQ(manager.startTask(2, 5), 1);
    EXPECT_EQ(manager.setBootOptions(1, 2), 1);
    EXPECT_EQ(manager.getSync(2), 1);

    FakeDeviceSession tool(0x8001);
    manager.deviceConnect(&tool);
    // Values other than 0 and 1, and different from each other, show that the device's status is
    // passed on unchanged and is not reduced to success or failure.
    tool.prepareLoadAnswer = 124;
    tool.completeLoadAnswer = 126;
    EXPECT_EQ(manager.goToBootMode(7), 124);
    EXPECT_EQ(manager.goToAppMode(10), 126);
    tool.prepareLoadAnswer = 0;
    tool.completeLoadAnswer = 0;
    EXPECT_EQ(manager.goToBootMode(2), 0);
    EXPECT_EQ(manager.goToAppMode(2), 0);
    // The manager takes the address and then the task, the device session the other way round:
    // this call is recorded as "taskStart 5 2".
    EXPECT_EQ(manager.startTask(2, 5), 0);
    tool.taskStartAnswer = 0x31;
    EXPECT_EQ(manager.startTask(2, 5), 0x31);
    tool.taskStartAnswer = 0;
    // The device session returns nothing for this request, so 0 tells that it was passed on, not
    // that the device accepted it.
    EXPECT_EQ(manager.setBootOptions(3, 2), 0);
    tool.syncAnswer = 1;
    EXPECT_EQ(manager.getSync(2), 1);
    tool.syncAnswer = 0;
    EXPECT_EQ(manager.getSync(10), 0);
    // The device answers with a bool and the manager with a status: true becomes 0 and false
    // becomes 1.
    EXPECT_EQ(manager.checkTask(2, 1), 0);
    tool.taskCheckAnswer = false;
    EXPECT_EQ(manager.checkTask(2, 1), 1);
    EXPECT_EQ(tool.requests, (std::vector<std::string>{
                                 "prepareLoadImage 7", "completeLoad 10", "prepareLoadImage 2",
                                 "completeLoad 2", "taskStart 5 2", "taskStart 5 2", "setBootOptions 3 2",
                                 "getSync 2", "getSync 10", "taskCheck 1 2", "taskCheck 1 2"}));
    // Another board address goes to the generic manager, which does not know it.
    EXPECT_EQ(manager.getSync(3), 1);
    // The list above holds 11 entries; the number staying the same shows that address 3 never
    // reached the device session.
    EXPECT_EQ(tool.requests.size(), 11u);
}

TEST(BatteryToolDeviceManager, FirmwareLoadIsQueuedForTheToolAndItsProgressReported)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    EXPECT_EQ(manager.loadTMAFile(std::string("tool.tma"), 2), 1);
    FakeDeviceSession tool(0x8001);
    manager.deviceConnect(&tool);
    // Removes the "clear" and "add" entries of the connection, so the list compared below holds
    // the load requests alone.
    fixture.loader.clear();
    EXPECT_EQ(manager.loadTMAFile(std::string("tool.tma"), 2), 0);
    // The manager does not filter the empty name: it reaches the loader, whose answer of -1 comes
    // back as 1.
    EXPECT_EQ(manager.loadTMAFile(std::string(), 2), 1);
    fixture.loader.selectAnswer = false;
    EXPECT_EQ(manager.loadTMAFile(std::string("tool.tma"), 10), 1);
    // 32769 is 0x8001, the type of the connected tool. Each load is preceded by a selection, and
    // after the refused third one no load follows.
    EXPECT_EQ(fixture.loader.calls(), (std::vector<std::string>{"select 32769", "load tool.tma 2",
                                                                "select 32769", "load  2", "select 32769"}));

    // Moved away from its initial 2, so that the check after the load reports shows it being set
    // back. The calls are made directly, as the loader would make them.
    manager.setICommSpeed(5);
    manager.loadTMAFileBusy();
    manager.loadTMAFileProgress(40);
    manager.loadTMAFileFailure();
    manager.loadTMAFileSuccess();
    EXPECT_EQ(manager.getICommSpeed(), 2);
    const std::vector<RecordingCallback::Tma>& tma = fixture.callback.tma;
    ASSERT_EQ(tma.size(), 4u);
    // One row for each report, in the order of the calls: status, progress, error. Progress is set
    // in the second row alone, and an error in the failure row alone.
    const int expected[4][3] = {{1, 0, 0}, {3, 40, 0}, {2, 0, 1}, {4, 0, 0}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(tma[i].status, expected[i][0]) << i;
        EXPECT_EQ(tma[i].progress, static_cast<uint32_t>(expected[i][1])) << i;
        EXPECT_EQ(tma[i].error, expected[i][2]) << i;
    }
}

TEST(BatteryToolDeviceManager, WithoutAToolEveryForwarderAnswersOneAndLogsTheMissingSession)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    uint8_t bytes[128] = {};
    // An unlikely length to begin with: it must still be 9 after the failed getters, which shows
    // they leave the output alone.
    uint32_t length = 9;
    const std::string lines = logOf(
        [&]
        {
            EXPECT_EQ(manager.readBank(0, 1, 0x10000000, 128, bytes), 1);
            EXPECT_EQ(manager.writeBank(0, 0x10000000, 128, bytes), 1);
            EXPECT_EQ(manager.readCommInfo(0, 0, bytes), 1);
            EXPECT_EQ(manager.getMaxGicLength(length), 1);
            EXPECT_EQ(manager.getCurrentGicLength(length), 1);
            EXPECT_EQ(manager.updateAllChecksum(), 1);
            EXPECT_EQ(manager.updateTime(), 1);
            EXPECT_EQ(manager.getBankInfo(0, 0), 1);
            EXPECT_EQ(manager.getModelVariant(0, 0, 0, 0), 1);
            EXPECT_EQ(manager.readToolStatus(), 1);
        });
    EXPECT_EQ(length, 9u);
    EXPECT_NE(lines.find("|readBank| itsBatteryToolManagerYarvSession is NULL !"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("|updateTime| itsBatteryToolManagerYarvSession is NULL !"), std::string::npos);
    EXPECT_NE(lines.find("|getModelVariant| itsBatteryToolManagerYarvSession is NULL !"), std::string::npos);
    // This line has no space after the bar, unlike the others, so the search text has to differ as
    // well.
    EXPECT_NE(lines.find("|readToolStatus|itsBatteryToolManagerYarvSession is NULL !"), std::string::npos);

    // At threshold 1 nothing is written, and the answer stays 1.
    const int level = Loggable::getLogLevel();
    Loggable::setLogLevel(1);
    const std::string quiet = logOf([&] { EXPECT_EQ(manager.readBank(0, 1, 0, 128, bytes), 1); });
    Loggable::setLogLevel(level);
    EXPECT_EQ(quiet.find("itsBatteryToolManagerYarvSession"), std::string::npos);

    FakeDeviceSession tool(0x8001);
    manager.deviceConnect(&tool);
    EXPECT_EQ(manager.getBankInfo(0, 0), 1);
    EXPECT_EQ(manager.getModelVariant(0, 0, 0, 0), 1);
    // A session's own failure comes back as it is.
    EXPECT_EQ(manager.getMaxGicLength(length), 1);
    EXPECT_EQ(manager.getCurrentGicLength(length), 0);
    EXPECT_EQ(length, 64u);
}

TEST(BatteryToolDeviceManager, TheCommunicationSpeedIsKeptOnlyWhenTheDeviceSessionAgreed)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    EXPECT_EQ(manager.setCommSpeed(2, 5), 1);
    FakeDeviceSession tool(0x8001);
    manager.deviceConnect(&tool);
    // The address is cut to its low byte on the way to the device session: 0x102 becomes 2, as the
    // recorded "setCommSpeed 2 5" shows.
    EXPECT_EQ(manager.setCommSpeed(0x102, 5), 1);
    // The fake refuses at first, so the speed keeps its initial 2. It changes to 5 after the
    // second request, which is answered with 0.
    EXPECT_EQ(manager.getICommSpeed(), 2);
    EXPECT_EQ(manager.setMaxGicLength(64), 1);
    tool.linkSettingAnswer = 0;
    EXPECT_EQ(manager.setCommSpeed(0x102, 5), 0);
    EXPECT_EQ(manager.getICommSpeed(), 5);
    EXPECT_EQ(manager.setMaxGicLength(64), 0);
    EXPECT_EQ(tool.requests, (std::vector<std::string>{"setCommSpeed 2 5", "setMaxGicLength 64",
                                                       "setCommSpeed 2 5", "setMaxGicLength 64"}));
}

TEST(BatteryToolDeviceManager, TighteningStatusBitsAreReportedInListOrderWhenTheyChange)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    FakeDeviceSession tool(0x8001);
    // A manager starts with the tool's data marked as bad and drops status words until that is
    // cleared.
    manager.setBToolBadData(false);
    struct Case
    {
        uint16_t word;
        std::vector<std::pair<int, bool>> reports;
    };
    // The rows build on each other, as a report is made for a bit that differs from the word
    // before. The listed bits 0x0400, 0x0800, 0x4000, 0x8000 and 0x0040 are reported as 2, 5, 6, 7
    // and 22. Going from 0x8440 to 0x0800 clears three of them and sets one, which gives four
    // reports, with 22 last because 0x0040 closes the list.
    const Case cases[] = {
        {0x0440, {{2, true}, {22, true}}},
        {0x0440, {}},
        {0x8440, {{7, true}}},
        {0x0800, {{2, false}, {5, true}, {7, false}, {22, false}}},
        // Bits outside the mask change nothing.
        {0x0801, {}},
    };
    for (const Case& c : cases)
    {
        // The recorded reports are emptied for each row, while the manager keeps the last word;
        // the rows must therefore run in this order.
        fixture.callback.tightening.clear();
        manager.statusCallback(&tool, c.word);
        EXPECT_EQ(fixture.callback.tightening, c.reports) << std::hex << c.word;
    }
}

TEST(BatteryToolDeviceManager, StatusWordsOfOtherDevicesOrBeforeGoodDataAreDropped)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    FakeDeviceSession tool(0x8001);
    FakeDeviceSession display(0x8002);
    FakeDeviceSession dock(0x8003);
    const std::string lines = logOf(
        [&]
        {
            // Each call is dropped for its own reason: bad data for the tool, the wrong type for
            // the display and the dock, and no session at all for the last. Without the bad data
            // mark, 0x0400 would have been reported.
            manager.statusCallback(&tool, 0x0400);
            manager.statusCallback(&display, 0x0400);
            manager.statusCallback(&dock, 0x0400);
            manager.statusCallback(nullptr, 0x0400);
        });
    EXPECT_NE(lines.find(" Tool has bad Data"), std::string::npos);
    EXPECT_NE(lines.find("DeviceType NOT TYPE_BATTERY_TOOL"), std::string::npos);
    EXPECT_NE(lines.find(" yarvsession is null !"), std::string::npos);
    EXPECT_TRUE(fixture.callback.tightening.empty());
    EXPECT_EQ(manager.getLastBatteryLevelStatus(), -1);
    // 1 is not among the listed masks, so no tightening status belongs to it and the answer is 0.
    EXPECT_EQ(manager.convertBTStatusRegister2TighteningStatus(1), 0);
    EXPECT_NE(logOf([&] { manager.convertBTStatusRegister2TighteningStatus(1); })
                  .find(" tStatusRegister(1) is out of range!"),
              std::string::npos);
}

TEST(BatteryToolDeviceManager, BatteryLevelFollowsTheBandAndItsDirection)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    FakeDeviceSession tool(0x8001);
    manager.setBToolBadData(false);
    // The band is in the bits 0x3000. Entering a band from above gives its upper level: band 1 is
    // 75, band 2 is 50, band 3 is 25. Coming back up gives one step less: band 0 is then 75
    // instead of 100, and band 1 is 50 instead of 75. The first word has no direction and counts
    // as 100.
    const std::pair<uint16_t, uint32_t> steps[] = {{0x0000, 100}, {0x1000, 75}, {0x0000, 75},
                                                   {0x2000, 50},  {0x3000, 25}, {0x1000, 50}};
    for (const auto& step : steps)
    {
        manager.statusCallback(&tool, step.first);
        EXPECT_EQ(manager.getItsTPMStatus().getUiBatteryLevel(), step.second) << std::hex << step.first;
    }
}

TEST(BatteryToolDeviceManager, TriggerBitsSetTheToolStatusAndTheSessionsDirection)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    FakeDeviceSession tool(0x8001);
    manager.deviceConnect(&tool);
    manager.setBToolBadData(false);
    // Bits 0, 7, 8 and 9 are set at once, so the test does not show which bit belongs to which
    // flag. The direction is also passed on to the tool session, which is why a tool is connected
    // here.
    manager.statusCallback(&tool, 0x0381);
    // A reference into the manager, so the checks after the second status word see the new state
    // without fetching it again.
    const TPMStatus& status = manager.getItsTPMStatus();
    EXPECT_TRUE(status.getBToolMainTriggerStart());
    EXPECT_TRUE(status.getBToolDirectionTrigger());
    EXPECT_TRUE(status.getBToolFrontTriggerStart());
    EXPECT_TRUE(status.getItsToolDefault().getBToolCommunicationError());
    EXPECT_TRUE(fixture.session()->getBToolDirectionTrigger());
    manager.statusCallback(&tool, 0x0000);
    EXPECT_FALSE(status.getBToolDirectionTrigger());
    EXPECT_FALSE(fixture.session()->getBToolDirectionTrigger());
}

TEST(BatteryToolDeviceManager, RunningStateAndToolStatusComeFromTheStatusWord)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    FakeDeviceSession tool(0x8001);
    // Has to be set before the connection, since the word is copied into the tool session when it
    // is made.
    fixture.manager->nextStatusWord = 0x4000;
    manager.deviceConnect(&tool);
    bool running = false;
    EXPECT_EQ(manager.isToolRunning(running), 0);
    EXPECT_TRUE(running);
    EXPECT_EQ(manager.isTighteningRunning(running), 0);
    // The variable was true from the call before, so false shows that it was really written, and
    // that a running tool does not count as a running tightening.
    EXPECT_FALSE(running);

    // The cast holds because ScriptedManager::createToolSession makes sessions of this type.
    auto* scripted = static_cast<ScriptedToolSession*>(fixture.session());
    scripted->statusWord = 0;
    EXPECT_EQ(manager.readToolStatus(), 0);
    EXPECT_TRUE(fixture.callback.tightening.empty());
    // Band 0 as the first level seen reads as 100, although the word brought no tightening report.
    EXPECT_EQ(manager.getItsTPMStatus().getUiBatteryLevel(), 100u);

    // Every bit is reported again from scratch, set or not.
    scripted->statusWord = 0x0400;
    EXPECT_EQ(manager.readToolStatus(), 0);
    EXPECT_EQ(fixture.callback.tightening, (std::vector<std::pair<int, bool>>{
                                               {2, true}, {5, false}, {6, false}, {7, false}, {22, false}}));

    scripted->statusAnswer = 1;
    // Set to true beforehand to show that a failed read clears it instead of leaving the old state
    // standing.
    running = true;
    EXPECT_EQ(manager.isToolRunning(running), 1);
    EXPECT_FALSE(running);
    EXPECT_EQ(manager.readToolStatus(), 1);
}

// The flag and the status path run without the manager lock, on the device session's
// thread, while connections come and go: they never reach a session being deleted.
TEST(BatteryToolDeviceManager, DisconnectingFlagAndStatusWordsNeverReachADeletedSession)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    FakeDeviceSession tool(0x8001);
    manager.setBToolBadData(false);
    // Atomic, as the test's thread sets it while the reporter reads it.
    std::atomic<bool> stop{false};
    std::thread reporter(
        [&]
        {
            uint16_t word = 0;
            while (!stop)
            {
                manager.setBDisconnectingCallback(1);
                // The word switches between 0x0100 and 0, so no two words in a row are the same
                // and none can be passed over as unchanged.
                manager.statusCallback(&tool, word ^= 0x0100);
                // Let the connecting thread have the lock between two reports: a loop that
                // takes it back at once can starve it for seconds on a busy machine.
                std::this_thread::yield();
            }
        });
    // Each round creates and ends a tool session while the reporter keeps calling. Nothing here
    // asserts the race itself: a deleted session being reached would show as a crash or through a
    // memory checker.
    for (int i = 0; i < 20; ++i)
    {
        manager.deviceConnect(&tool);
        manager.processDisconnect(&tool);
    }
    stop = true;
    // Joined before the checks and before the manager and the fake, which the thread uses by
    // reference, go out of scope.
    reporter.join();
    EXPECT_EQ(fixture.session(), nullptr);
    EXPECT_NE(logOf([&] { manager.setBDisconnectingCallback(1); })
                  .find(" itsBatteryToolManagerYarvSession is NULL (Disconnecting status will not be set)!"),
              std::string::npos);
}

TEST(BatteryToolDeviceManager, CommunicationErrorsAreCountedAndLogged)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    // The code is used as an index into the counters, so values outside them have to be dropped
    // first; neither of these two leaves a log entry.
    manager.commErrorCallback(30);
    manager.commErrorCallback(-1);
    EXPECT_TRUE(manager.getLogList().empty());
    for (int i = 0; i < 3; ++i)
    {
        manager.commErrorCallback(3);
    }
    EXPECT_EQ(manager.getCommErrorCounters()[3], 3u);
    const std::vector<std::string> entries = manager.getLogList();
    ASSERT_EQ(entries.size(), 3u);
    // The time of day varies, so the first check compares the length alone. "[00:00:00] " has 11
    // characters, which is why the text is read from position 11.
    EXPECT_EQ(entries[0].size(),
              std::string("[00:00:00] Communication Error detected, LinkLayer checksum").size());
    EXPECT_EQ(entries[0].substr(11), "Communication Error detected, LinkLayer checksum");
    // Errors with code 3 are counted in slot 3, which the dump shows as "checksum" with the value
    // 3, while a counter that was not touched shows 0.
    const std::string dump = manager.commandLine({"readComErr"});
    EXPECT_NE(dump.find("----- LLP LinkLayer level -----\nno_byte_0                   = 0"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("\nchecksum                    = 3\n"), std::string::npos);
    EXPECT_NE(dump.find("\ngic_tool_init_failure             = 0"), std::string::npos);
    EXPECT_NE(dump.find("\nlastDisconnectionTime       = 0\n"), std::string::npos);
    EXPECT_EQ(manager.commandLine({"resetComErr"}), "Communication error reseted !");
    EXPECT_EQ(manager.getCommErrorCounters()[3], 0u);
}

TEST(BatteryToolDeviceManager, TheLogListKeepsTheLastHundredEntries)
{
    ManagerFixture fixture;
    // 101 entries, numbered 0 to 100, are one more than the list holds, so "entry 0" drops out and
    // "entry 1" becomes the front.
    for (int i = 0; i < 101; ++i)
    {
        fixture.manager->addLog("entry " + std::to_string(i));
    }
    const std::vector<std::string> entries = fixture.manager->getLogList();
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front().substr(11), "entry 1");
    EXPECT_EQ(entries.back().substr(11), "entry 100");
    EXPECT_EQ(entries.front().substr(0, 1), "[");
    // The bracket at position 0 and the eight characters of the time put "] " at positions 9 and
    // 10.
    EXPECT_EQ(entries.front().substr(9, 2), "] ");
}

TEST(BatteryToolDeviceManager, ConsoleCommandsAnswerTheirTexts)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    const std::string help = manager.help();
    // Searching backwards from position 0 can match at the start alone, so this checks that the
    // help begins with the text.
    EXPECT_EQ(
        help.rfind("BatteryToolYarvDeviceManager commands:\nstatusAfterMotorTuning \t\t - Ref 19 & 22", 0),
        0u);
    EXPECT_NE(help.find("\ndt                              - display all tool parameters\n"),
              std::string::npos);
    EXPECT_NE(help.find("\t- [L]Disable sleep mode\n"), std::string::npos);
    EXPECT_EQ(manager.commandLine({}), "Missing command!\r\n\r\n" + help);
    EXPECT_EQ(manager.commandLine({"nothing"}), "Invalid command!\r\n\r\n" + help);
    EXPECT_EQ(manager.commandLine({"activeTM"}), "invalid number of parameters!");
    EXPECT_EQ(manager.commandLine({"activeTM", "true"}), "TimeMeasurementMgr is NULL");
    EXPECT_EQ(manager.commandLine({"getMaxGicLength"}), "No tool connected\n");
    // The answer tells of no tool, yet the manager keeps the 4, as the next line checks.
    EXPECT_EQ(manager.commandLine({"testCrcCurve", "4"}), "No tool connected");
    EXPECT_EQ(manager.getTestCrcCurveErrorCount(), 4);
    EXPECT_EQ(manager.commandLine({"testCrcCurve"}), "Bad number of parameters");

    FakeDeviceSession tool(0x8001);
    manager.deviceConnect(&tool);
    // 0 switches the test off, while a positive number, as in the command after it, is the number
    // of results it applies to.
    EXPECT_EQ(manager.commandLine({"testCrcCurve", "0"}), "test <crc curve error> disabled");
    EXPECT_EQ(manager.commandLine({"testCrcResult", "2"}),
              "test <crc result error> enabled for next 2 results");
    EXPECT_EQ(fixture.session()->getTestCrcResultErrorCount(), 2);
    // The fake reports a length of 64, and the console prints twice that.
    EXPECT_EQ(manager.commandLine({"getCurrentGicLength"}), "Value of GIC length: 128\n");
    EXPECT_EQ(manager.commandLine({"maxReadSize", "64"}), "Set ALP reference max read size");
    tool.linkSettingAnswer = 0;
    EXPECT_EQ(manager.commandLine({"setMaxGicLength", "64"}), "setMaxGicLength done");
    // The fake accepts both requests, yet the command gives an error for 100, which differs from
    // the length of 64 the fake reports. The request was sent nevertheless, as the next check
    // shows.
    EXPECT_EQ(manager.commandLine({"setMaxGicLength", "100"}), "setMaxGicLength returns error");
    EXPECT_EQ(tool.requests.back(), "setMaxGicLength 100");
    EXPECT_EQ(fixture.session()->getMaxReadSize(), 64);
    fixture.callback.toolRunning = true;
    // While the tool is running even a command that only reads is turned away.
    EXPECT_EQ(manager.commandLine({"log"}), "CLI disable during tightening operations !\r\n");
}

TEST(BatteryToolDeviceManager, LedRequestsNeedATool)
{
    ManagerFixture fixture;
    BatteryToolYarvDeviceManager& manager = *fixture.manager;
    const std::string lines = logOf(
        [&]
        {
            EXPECT_EQ(manager.flashTool(1, 2.0, 50, 3, 80), 1);
            // setLed returns nothing, so without a tool its log line is the one sign that the
            // request was dropped.
            manager.setLed(1, 2, 3, 4, 0.0);
        });
    EXPECT_NE(lines.find("|flashTool| ItsBatteryToolManagerYarvSession is NULL !"), std::string::npos);
    EXPECT_NE(lines.find("|setLed| ItsBatteryToolManagerYarvSession is NULL !"), std::string::npos);
}
