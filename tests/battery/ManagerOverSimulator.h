#pragma once

// The battery-tool manager over the whole road to a simulated tool.
#include "BatteryManagerTestSupport.h"

#include "../yarv/SimulatedDock.h"

#include <memory>
#include <string>
#include <vector>

#ifdef OVIK_DOCK_SIM

namespace batmgrtest
{

// The stack with the live settings of the composition root and the battery-tool
// manager as its device manager, over the simulator on a pseudo-terminal.
struct ManagerOverSimulator
{
    // The memory file is the simulator's (made by it unless the test wrote one first);
    // it and the frame log are removed at the end. The extra options go to the simulator;
    // the folder, when given, is the manager's folder of reference tables.
    ManagerOverSimulator(const std::string& memoryPath, uint8_t mode, uint16_t registeredType,
                         const std::vector<std::string>& extraOptions = {}, const std::string& xmlFolder = "")
        : memory(memoryPath)
    {
        yarvtest::ensureRuntime();
        baseline = yarvtest::countThreads();
        stack = new YarvStackImplementationPkg::YarvStack(6678, nullptr);
        stack->init(&log, nullptr);
        stack->setTransactionRetries(14);
        stack->setLinkTimeouts(2500, 300);
        manager = new BatteryToolYarvDeviceManager(3);
        manager->startBehavior();
        manager->setupRelations(&log, stack, nullptr, &loader);
        manager->setItsIBatteryToolManagerCallBack(&callback);
        if (!xmlFolder.empty())
        {
            manager->setSXmlBTFolder(xmlFolder);
        }
        stack->startStack();
        std::vector<std::string> options = {"--memory",    memory, "--device-type", "8001",
                                            "--device-id", "4D2",  "--log",         memory + ".log"};
        options.insert(options.end(), extraOptions.begin(), extraOptions.end());
        dock.reset(new yarvtest::SimulatedDock(OVIK_DOCK_SIM, options));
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
        const size_t before = callback.stateCount();
        stack->deleteAllConnection();
        const bool reported = callback.monitor.waitFor(
            [&] { return callback.deviceStates.size() > before && callback.deviceStates.back().first == 5; });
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

    std::string memory;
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
