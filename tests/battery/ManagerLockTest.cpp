// The device manager's lock around the tool session: the session's statechart
// (result polling, LED requests) handles its events under it, beside the forwarders
// that run the session's other operations under it; no request path deadlocks.
#include "BatteryManagerTestSupport.h"
#include "ManagerOverSimulator.h"

#include "../yarv/FakeDeviceSession.h"
#include "../yarv/SimulatedDock.h"
#include "BatteryToolManagerEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace batmgrtest;
using namespace BatteryToolYarvDeviceManagerImplementationPkg;

#ifdef OVIK_DOCK_SIM

namespace
{

constexpr uint16_t ledReference = 40;
constexpr uint16_t flashReference = 41;

// The stack and the manager over the simulator, the dock's connection registered in
// production mode as the dock link does: the manager makes the tool's session at once.
struct LockedManager
{
    LockedManager()
        : memory(yarvtest::scratchFile("mgrlock", "memory")),
          table("BatteryToolAlpRef_V57.xml", {{20, "DeviceStatus", 1, "", ""},
                                              {ledReference, "LEDpattern", 6, "", ""},
                                              {flashReference, "FlashTool", 5, "", ""}})
    {
        yarvtest::ensureRuntime();
        ready = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory,
                                                    "40 group=0: 0 0 0 0 0 0\n41 group=0: 0 0 0 0 0\n");
        baseline = yarvtest::countThreads();
        manager = new BatteryToolYarvDeviceManager(3);
        stack = startStackWithManager(log, *manager, callback, loader, table.folder, kSimulatorLinkTimeout);
        dock.reset(
            new yarvtest::SimulatedDock(OVIK_DOCK_SIM, {"--memory", memory, "--log", memory + ".log"}));
        transport.reset(new yarvtest::PtyTransport(dock->path));
        transport->attach(stack->registerEthOverRs232Connection(transport.get(), 1, 0x8003));
    }
    ~LockedManager()
    {
        end();
        // The simulator writes its memory file as it ends: it goes before the file does.
        transport.reset();
        dock.reset();
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    OMProtected& guard()
    {
        return manager->YarvDeviceManagerImplementationPkg::YarvDeviceManager::getGuard();
    }
    // Loads the tool's table into the current session, under the lock.
    BatteryToolManagerYarvSession* loadTable()
    {
        guard().lock();
        BatteryToolManagerYarvSession* session = manager->getItsBatteryToolManagerYarvSession();
        if (session != nullptr)
        {
            session->updateAlpRefXMLFile(57);
            session->init();
        }
        guard().unlock();
        return session;
    }
    // The words the tool holds in a reference, through the device session (no lock).
    std::vector<uint16_t> toolWords(uint16_t reference, uint16_t count)
    {
        std::vector<uint16_t> words(count, 0xEEEE);
        return device != nullptr && device->read(reference, 0, count, words.data(), 0) == 0
                   ? words
                   : std::vector<uint16_t>();
    }
    // Some LED request has reached the tool: its pattern is no longer all zero.
    bool ledsWritten()
    {
        const std::vector<uint16_t> words = toolWords(ledReference, 6);
        return words.size() == 6 && words != std::vector<uint16_t>(6, 0);
    }
    bool end()
    {
        if (stack == nullptr)
        {
            return ended;
        }
        ended = endStackWithManager(
            stack, manager, log, callback, baseline, [] { return true; }, [&] { transport->detach(); });
        return ended;
    }

    std::string memory;
    yarvtest::TableFile table;
    bool ready = false;
    yarvtest::RecordingEventLog log;
    RecordingCallback callback;
    RecordingImageLoader loader;
    YarvStackImplementationPkg::YarvStack* stack = nullptr;
    BatteryToolYarvDeviceManager* manager = nullptr;
    IYarvSession* device = nullptr;
    std::unique_ptr<yarvtest::SimulatedDock> dock;
    std::unique_ptr<yarvtest::PtyTransport> transport;
    int baseline = 0;
    bool ended = false;
};

// Threads that must all finish within a generous bound; a deadlock ends the run
// rather than hanging it.
class Workers
{
public:
    template <class F> void add(F work)
    {
        threads.emplace_back(
            [this, work]
            {
                work();
                monitor.update([&] { ++finished; });
            });
    }
    void joinAll(const char* what)
    {
        if (!monitor.waitFor([&] { return finished == threads.size(); }, std::chrono::seconds(120)))
        {
            std::fprintf(stderr, "%s: the request paths did not all end (deadlock)\n", what);
            std::fflush(stderr);
            std::abort();
        }
        for (std::thread& thread : threads)
        {
            thread.join();
        }
        threads.clear();
        finished = 0;
    }

private:
    yarvtest::Monitor monitor;
    std::vector<std::thread> threads;
    size_t finished = 0;
};

} // namespace

TEST(ManagerLock, TheSessionsStatechartRunsUnderTheManagersLock)
{
    LockedManager sim;
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.callback.waitStates(1));
    BatteryToolManagerYarvSession* session = sim.loadTable();
    ASSERT_NE(session, nullptr);
    sim.device = session->getItsIYarvSession();
    EXPECT_EQ(session->getItsManagerLock(), &sim.guard());
    ASSERT_EQ(sim.toolWords(ledReference, 6), std::vector<uint16_t>(6, 0));

    // While a forwarded operation holds the lock, the LED request waits; then it runs.
    sim.guard().lock();
    sim.manager->setLed(2, 1, 100, 0, 0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(sim.toolWords(ledReference, 6), std::vector<uint16_t>(6, 0));
    sim.guard().unlock();
    EXPECT_TRUE(yarvtest::waitUntil([&] { return sim.ledsWritten(); }));
    EXPECT_TRUE(sim.end());
}

// Requests of the GUI side, LED requests and result polling on the session's thread,
// status words and reconnections of the stack's side, all at once on real threads.
TEST(ManagerLock, NoRequestPathDeadlocks)
{
    LockedManager sim;
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.callback.waitStates(1));
    BatteryToolManagerYarvSession* session = sim.loadTable();
    ASSERT_NE(session, nullptr);
    sim.device = session->getItsIYarvSession();
    ASSERT_NE(sim.device, nullptr);
    // Result polling runs every 700 ms on the session's thread from here on.
    session->send(new msgStartWaitingForAResult());

    std::atomic<int> failedRequests{0};
    Workers workers;
    workers.add(
        [&]
        {
            std::vector<uint8_t> block(128);
            for (int i = 0; i < 20; ++i)
            {
                bool running = false;
                failedRequests += sim.manager->readBank(2, 1, yarvtest::configuration + 128 * (i % 16), 128,
                                                        block.data()) != 0;
                failedRequests += sim.manager->writeBank(2, yarvtest::configuration + 128 * (i % 16), 128,
                                                         block.data()) != 0;
                failedRequests += sim.manager->isToolRunning(running) != 0;
            }
        });
    workers.add(
        [&]
        {
            for (int i = 0; i < 30; ++i)
            {
                sim.manager->setLed(static_cast<uint32_t>(i % 5), 1, 100, 0, 0.0);
                sim.manager->flashTool(i % 5, 2.0, 50, 0, 80);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    workers.add(
        [&]
        {
            for (int i = 0; i < 200; ++i)
            {
                sim.manager->statusCallback(sim.device, static_cast<uint16_t>((i % 2) ? 0x4801 : 0x0800));
                sim.manager->commErrorCallback(i % 3);
            }
        });
    workers.joinAll("requests beside the statechart");
    EXPECT_EQ(failedRequests, 0);
    // The statechart's writes reach the tool (its thread may still be at them).
    EXPECT_TRUE(yarvtest::waitUntil([&] { return sim.ledsWritten(); }));
    EXPECT_FALSE(sim.toolWords(flashReference, 5).empty());

    // The stack's side replaces the session while requests and LED requests go on: a
    // statechart that waits for the lock while its session is let go does not hold it.
    // Each reconnection pauses 20 ms, not the live 250 ms: the pause only holds the lock.
    sim.manager->setForcedReconnectPauseMs(20);
    workers.add(
        [&]
        {
            std::vector<uint8_t> block(128);
            for (int i = 0; i < 30; ++i)
            {
                sim.manager->readBank(2, 1, yarvtest::configuration, 128, block.data());
                sim.manager->setLed(1, 1, 100, 0, 0.0);
            }
        });
    workers.add(
        [&]
        {
            for (int i = 0; i < 3; ++i)
            {
                sim.manager->forceToolDisconnectConnect();
            }
        });
    workers.joinAll("requests beside reconnections");
    EXPECT_EQ(sim.callback.states(), (std::vector<int>{1, 5, 1, 5, 1, 5, 1}));
    std::vector<uint8_t> block(128);
    EXPECT_EQ(sim.manager->readBank(2, 1, yarvtest::configuration, 128, block.data()), 0);
    sim.guard().lock();
    session = sim.manager->getItsBatteryToolManagerYarvSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getItsManagerLock(), &sim.guard());
    sim.guard().unlock();
    // Every ended session's thread ends with the manager.
    EXPECT_TRUE(sim.end());
}

#endif
