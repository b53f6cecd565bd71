#pragma once

#include "BatteryManagerTestSupport.h"

#include "../yarv/SimulatedDock.h"
#include "../yarv/StackHarness.h"

#include "BatteryToolManagerYarvSession.h"
#include "SessionTestDevices.h"
#include "TempFolder.h"

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef OVIK_DOCK_SIM

namespace batmgrtest
{

inline std::string memoryFile(const char* name)
{
    return yarvtest::scratchFile("batmgr", name);
}

// The link time-out of the fixtures over the simulator: the tool's reset timer, twice the
// live 2500 ms, so that a stall of the machine for seconds does not take the link down.
// Their connections end without the stack's wait for it: the simulator goes with the
// fixture.
constexpr int kSimulatorLinkTimeout = 5000;

// The link period and sends of the fixtures over the simulator.
using yarvtest::kSimulatorLinkPeriod;
using yarvtest::kSimulatorRetries;

// The pause of the fixtures' sessions before a refused reference access is tried again,
// in place of the live 250 ms: the cases count the attempts, not the pauses. Its three
// pauses still outlast the simulated store's busy time after a deletion (300 ms), as the
// live ones do; a case about a store busy for longer sets the live pause back.
constexpr int kSimulatorRetryPauseMs = 120;
// The same for cases whose tool refuses or cuts its answers and holds no busy store: there
// is no busy time to outlast.
constexpr int kRefusalRetryPauseMs = 10;

// The period between the checks of a sealed checksum for cases that seal as they go, in
// place of the manager's 1300 ms: the simulated tool seals at once, so the first check
// finds it sealed.
constexpr uint32_t kShortChecksumCheckPeriod = 20;

inline std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The installed reference table of API 57 with the sizes (in words) given for some of its
// references, as an older or another tool's table would give them.
inline std::string installedTableWith(const std::vector<std::pair<std::string, int>>& sizes = {})
{
    std::string xml = readWholeFile(std::string(OVIK_REFERENCE_TABLES) + "/BatteryToolAlpRef_V57.xml");
    for (const auto& size : sizes)
    {
        const size_t at = xml.find("Size=\"", xml.find("Name=\"" + size.first + "\""));
        const size_t end = xml.find('"', at + 6);
        xml.replace(at + 6, end - at - 6, std::to_string(size.second));
    }
    return xml;
}

// The stack with the settings of the composition root (but the link period and sends
// above), started with the manager as its device manager: the manager's reports go to
// `callback`, its tables come from `tableFolder`.
inline YarvStackImplementationPkg::YarvStack*
startStackWithManager(yarvtest::RecordingEventLog& log, BatteryToolYarvDeviceManager& manager,
                      RecordingCallback& callback, RecordingImageLoader& loader,
                      const std::string& tableFolder, int linkTimeout, int retries = kSimulatorRetries)
{
    auto* stack = new YarvStackImplementationPkg::YarvStack(6678, nullptr);
    stack->init(&log, nullptr);
    stack->setTransactionRetries(retries);
    stack->setLinkTimeouts(linkTimeout, kSimulatorLinkPeriod);
    stack->getItsGenericDomainAdministrator()->setTerminationWait(0);
    manager.setSessionRetryPauseMs(kSimulatorRetryPauseMs);
    manager.startBehavior();
    manager.setupRelations(&log, stack, nullptr, &loader);
    manager.setItsIBatteryToolManagerCallBack(&callback);
    manager.setSXmlBTFolder(tableFolder);
    stack->startStack();
    return stack;
}

// Unregisters every connection as the composition root does, waits until `reported` holds
// and the layers have ended (the link layer's end too unless told otherwise), stops the
// transports' deliveries (`detach`), shuts the manager down and deletes the stack. True
// when all of it ended and the process is back to `baseline` threads.
template <class Manager>
bool endStackWithManager(YarvStackImplementationPkg::YarvStack*& stack, Manager*& manager,
                         yarvtest::RecordingEventLog& log, RecordingCallback& callback, int baseline,
                         const std::function<bool()>& reported, const std::function<void()>& detach,
                         bool linkLayerEnds = true)
{
    stack->deleteAllConnection();
    const bool wasReported = reported();
    // Every connection's sessions were told and ended, and its layers' threads are gone.
    const bool layersEnded = log.waitFor("Disconnected session layer.") &&
                             (!linkLayerEnds || log.waitFor("LinkLayerEth is in Terminate state.")) &&
                             yarvtest::waitUntil([&] { return stack->areAllConnectionsDeleted(); });
    detach();
    manager->setItsIBatteryToolManagerCallBack(nullptr);
    const ManagerThreadEnd managerThread(*manager);
    manager->shutdown(true);
    manager = nullptr;
    delete stack;
    stack = nullptr;
    const bool ended =
        wasReported && layersEnded && managerThread.wait() && yarvtest::waitThreadsBackTo(baseline);
    // The ended threads wrote their last lines under these locks.
    std::lock_guard<std::mutex> logWritten(log.monitor.mutex);
    std::lock_guard<std::mutex> reportsWritten(callback.monitor.mutex);
    return ended;
}

// The stack with the live settings of the composition root and the battery-tool
// manager as its device manager, over the simulator on a pseudo-terminal. The tool's
// own references (memory-file lines) replace the simulator's defaults of the same
// numbers; the manager takes its reference tables from the installed folder unless
// the test gives another.
struct ManagerOverSimulator
{
    ManagerOverSimulator(const char* name, uint8_t mode, uint16_t registeredType,
                         const std::string& references = "", std::vector<std::string> options = {},
                         int linkTimeout = kSimulatorLinkTimeout,
                         const std::string& tableFolder = std::string(OVIK_REFERENCE_TABLES) + "/",
                         uint32_t checksumCheckPeriod = 0, int retries = kSimulatorRetries)
        : memory(memoryFile(name))
    {
        if (!references.empty())
        {
            seeded = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory, references);
        }
        yarvtest::ensureRuntime();
        baseline = yarvtest::countThreads();
        manager = new BatteryToolYarvDeviceManager(3);
        if (checksumCheckPeriod != 0)
        {
            manager->setAlpRefCheckPeriod(checksumCheckPeriod);
        }
        stack = startStackWithManager(log, *manager, callback, loader, tableFolder, linkTimeout, retries);
        std::vector<std::string> arguments{"--memory",    memory, "--device-type", "8001",
                                           "--device-id", "4D2",  "--log",         memory + ".log"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        dock.reset(new yarvtest::SimulatedDock(OVIK_DOCK_SIM, arguments));
        transport.reset(new yarvtest::PtyTransport(dock->path));
        transport->attach(stack->registerEthOverRs232Connection(transport.get(), mode, registeredType));
    }
    ~ManagerOverSimulator()
    {
        end();
        // The simulator saves its memory as it ends: it goes first, then its files.
        transport.reset();
        dock.reset();
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    // Unregisters everything as the composition root does: the tool is reported gone,
    // and every thread of the stack, the manager and the session ends.
    bool end()
    {
        if (stack == nullptr)
        {
            return ended;
        }
        // A tool that went before (a reboot) was reported gone then.
        const size_t before = callback.stateCount();
        const bool gone = before != 0 && callback.states().back() == 5;
        ended = endStackWithManager(
            stack, manager, log, callback, baseline,
            [&]
            {
                return callback.monitor.waitFor(
                    [&] {
                        return (gone || callback.deviceStates.size() > before) &&
                               callback.deviceStates.back().first == 5;
                    });
            },
            [&] { transport->detach(); });
        return ended;
    }
    // The configuration memory, 2048 bytes in reads of 128 bytes.
    bool readConfiguration(std::vector<uint8_t>& bytes)
    {
        bytes.assign(2048, 0);
        for (uint32_t at = 0; at < 2048; at += 128)
        {
            if (manager->readBank(0, 1, yarvtest::configuration + at, 128, bytes.data() + at) != 0)
            {
                return false;
            }
        }
        return true;
    }

    // What the simulator wrote to its log: every request it took and answer it gave.
    std::string simulatorLog() const { return readWholeFile(memory + ".log"); }
    // The simulator writes its memory file behind its answers: this waits until the file
    // holds everything it did so far.
    void syncFiles() const
    {
        if (dock)
        {
            dock->sync();
        }
    }

    std::string memory;
    bool seeded = true;
    yarvtest::RecordingEventLog log;
    RecordingCallback callback;
    RecordingImageLoader loader;
    YarvStackImplementationPkg::YarvStack* stack = nullptr;
    BatteryToolYarvDeviceManager* manager = nullptr;
    std::unique_ptr<yarvtest::SimulatedDock> dock;
    std::unique_ptr<yarvtest::PtyTransport> transport;
    int baseline = 0;
    bool ended = false;
};

// The simulator, the stack and one tool session as the device manager makes it, in a
// temporary folder: the fixture writes the tool's memory file (`memory`) and the reference
// table there, then connects. `log` is the simulator's frame log.
struct ToolSessionOverSimulator
{
    explicit ToolSessionOverSimulator(int linkTimeout = kSimulatorLinkTimeout)
        : memory(folder.path() + "/tool-memory.txt"), log(memory + ".log"), harness(kSimulatorRetries, linkTimeout, kSimulatorLinkPeriod)
    {
        harness.endConnectionsAtOnce();
    }
    ~ToolSessionOverSimulator() { end(); }

    // The installed reference table of API 57 in the folder, with the sizes given.
    void copyInstalledTable(const std::vector<std::pair<std::string, int>>& sizes = {}) const
    {
        std::ofstream(folder.path() + "/BatteryToolAlpRef_V57.xml") << installedTableWith(sizes);
    }
    // Starts the simulator with the options, its memory file, device type 8001 and (unless
    // told otherwise) its frame log, and makes the session once the stack has found the
    // tool; the session has no table and no adapter yet. False when no tool was found.
    bool connect(std::vector<std::string> options, bool withLog = true)
    {
        options.insert(options.end(), {"--memory", memory, "--device-type", "8001"});
        if (withLog)
        {
            options.insert(options.end(), {"--log", log});
        }
        dock.reset(new yarvtest::SimulatedDock(OVIK_DOCK_SIM, options));
        transport.reset(new yarvtest::PtyTransport(dock->path));
        baseline = yarvtest::countThreads();
        transport->attach(harness.stack->registerEthOverRs232Connection(transport.get(), 0, 0x8001));
        device = harness.settledSession();
        if (device != nullptr)
        {
            session = new BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession(
                &harness.log, &logger, &callback, device, checkPeriod, folder.path() + "/", 0);
            session->setRetryPauseMs(kSimulatorRetryPauseMs);
        }
        return session != nullptr;
    }
    // The session goes, then the connection; every thread of both ends. Once.
    bool end()
    {
        if (transport == nullptr || over)
        {
            return ended;
        }
        over = true;
        delete session;
        session = nullptr;
        harness.stack->deleteAllConnection();
        const bool disconnected = harness.log.waitFor("Disconnected session layer.");
        transport->detach();
        ended = disconnected && yarvtest::waitThreadsBackTo(baseline);
        return ended;
    }
    std::string frames() const { return readWholeFile(log); }
    // The simulator writes its memory file behind its answers: this waits until the file
    // holds everything it did so far.
    void syncFiles() const
    {
        if (dock)
        {
            dock->sync();
        }
    }

    TempFolder folder;
    std::string memory, log;
    bool ready = false;
    // The session's checksum check period, in ms.
    uint32_t checkPeriod = 1300;
    yarvtest::StackHarness harness;
    std::unique_ptr<yarvtest::SimulatedDock> dock;
    std::unique_ptr<yarvtest::PtyTransport> transport;
    int baseline = 0;
    YarvStackSpecificationPkg::IYarvSession* device = nullptr;
    sessiontest::RecordingLogger logger;
    sessiontest::NumberedCallback callback{4, 2};
    BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession* session = nullptr;
    bool over = false;
    bool ended = false;
};

} // namespace batmgrtest

#endif
