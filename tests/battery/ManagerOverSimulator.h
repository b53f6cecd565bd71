#pragma once

#include "BatteryManagerTestSupport.h"

#include "../yarv/SimulatedDock.h"

#include <fstream>
#include <memory>
#include <string>

#ifdef OVIK_DOCK_SIM

namespace batmgrtest
{

inline std::string memoryFile(const char* name)
{
    return yarvtest::scratchFile("batmgr", name);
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
                         int linkTimeout = 2500,
                         const std::string& tableFolder = std::string(OVIK_REFERENCE_TABLES) + "/",
                         uint32_t checksumCheckPeriod = 0)
        : memory(memoryFile(name))
    {
        if (!references.empty())
        {
            seeded = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory, references);
        }
        yarvtest::ensureRuntime();
        baseline = yarvtest::countThreads();
        stack = new YarvStackImplementationPkg::YarvStack(6678, nullptr);
        stack->init(&log, nullptr);
        stack->setTransactionRetries(14);
        stack->setLinkTimeouts(linkTimeout, 300);
        manager = new BatteryToolYarvDeviceManager(3);
        if (checksumCheckPeriod != 0)
        {
            manager->setAlpRefCheckPeriod(checksumCheckPeriod);
        }
        manager->startBehavior();
        manager->setupRelations(&log, stack, nullptr, &loader);
        manager->setItsIBatteryToolManagerCallBack(&callback);
        manager->setSXmlBTFolder(tableFolder);
        stack->startStack();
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
        stack->deleteAllConnection();
        const bool reported = callback.monitor.waitFor(
            [&] {
                return (gone || callback.deviceStates.size() > before) &&
                       callback.deviceStates.back().first == 5;
            });
        const bool layersEnded =
            log.waitFor("Disconnected session layer.") && log.waitFor("LinkLayerEth is in Terminate state.");
        transport->detach();
        manager->setItsIBatteryToolManagerCallBack(nullptr);
        manager->shutdown(true);
        manager = nullptr;
        delete stack;
        stack = nullptr;
        ended = reported && layersEnded && yarvtest::waitThreadsBackTo(baseline);
        // The ended threads wrote their last lines under these locks.
        std::lock_guard<std::mutex> logWritten(log.monitor.mutex);
        std::lock_guard<std::mutex> reportsWritten(callback.monitor.mutex);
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
    std::string simulatorLog() const
    {
        std::ifstream in(memory + ".log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

} // namespace batmgrtest

#endif
