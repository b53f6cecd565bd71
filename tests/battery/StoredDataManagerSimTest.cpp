// The manager's PSet loading over the whole road: the stack, the battery-tool manager
// and its session, and ovik-dock-sim as the docked tool.
#include "BatteryManagerTestSupport.h"

#include "../yarv/SimulatedDock.h"

#include "TempFolder.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace batmgrtest;

#ifdef OVIK_DOCK_SIM

namespace storeddatamanagertest
{

// A searched battery tool with the given device status, its API version read so that
// the session has its adapter and reference table.
struct LoadingManager
{
    explicit LoadingManager(const char* status)
    {
        memory = folder.path() + "/tool-memory.txt";
        std::ifstream table(OVIK_REFERENCE_TABLE);
        std::ofstream(folder.path() + "/BatteryToolAlpRef_V57.xml") << table.rdbuf();
        const bool written = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory,
                                                                 std::string("20 group=0: ") + status + "\n");
        yarvtest::ensureRuntime();
        stack = new YarvStackImplementationPkg::YarvStack(6678, nullptr);
        stack->init(&log, nullptr);
        stack->setTransactionRetries(14);
        stack->setLinkTimeouts(2500, 300);
        manager = new BatteryToolYarvDeviceManager(3);
        manager->startBehavior();
        manager->setupRelations(&log, stack, nullptr, &loader);
        manager->setItsIBatteryToolManagerCallBack(&callback);
        manager->setSXmlBTFolder(folder.path() + "/");
        stack->startStack();
        dock.reset(new yarvtest::SimulatedDock(
            OVIK_DOCK_SIM, {"--memory", memory, "--device-type", "8001", "--log", memory + ".log"}));
        transport.reset(new yarvtest::PtyTransport(dock->path));
        transport->attach(stack->registerEthOverRs232Connection(transport.get(), 0, 0x8001));
        std::string version, option;
        ready = written && callback.waitStates(1) && manager->readAPIVersion(version, option) == 0;
    }
    ~LoadingManager()
    {
        stack->deleteAllConnection();
        log.waitFor("Disconnected session layer.");
        transport->detach();
        manager->setItsIBatteryToolManagerCallBack(nullptr);
        manager->shutdown(true);
        delete stack;
    }
    // The "Mode" and "DeviceStatus" requests the tool carried out.
    std::vector<std::string> modeRequests() const
    {
        std::vector<std::string> lines;
        std::ifstream in(memory + ".log");
        for (std::string line; std::getline(in, line);)
        {
            const size_t at = line.find(" .. ");
            if (at != std::string::npos &&
                (line.find(" 31 ", at) != std::string::npos || line.find(" 20 ", at) != std::string::npos))
            {
                lines.push_back(line.substr(at + 4));
            }
        }
        return lines;
    }

    TempFolder folder;
    std::string memory;
    bool ready = false;
    yarvtest::RecordingEventLog log;
    RecordingCallback callback;
    RecordingImageLoader loader;
    YarvStackImplementationPkg::YarvStack* stack = nullptr;
    BatteryToolYarvDeviceManager* manager = nullptr;
    std::unique_ptr<yarvtest::SimulatedDock> dock;
    std::unique_ptr<yarvtest::PtyTransport> transport;
};

} // namespace storeddatamanagertest

using namespace storeddatamanagertest;

TEST(StoredDataManagerOverSimulator, LoadsAPSetChecksItAndTellsWhetherTheToolIsReady)
{
    LoadingManager ready("0800");
    ASSERT_TRUE(ready.ready);
    EXPECT_EQ(ready.manager->loadPSet(5, false), 0);
    EXPECT_EQ(ready.modeRequests(), (std::vector<std::string>{"write 31 0: 0300 0005", "write 31 0: 0300",
                                                              "read 31 0 2", "read 20 0 1"}));

    // A Wendo tool numbers its calibration PSets 300 above: read back without the raw
    // numbering, 302 is PSet 2, another than the one asked.
    ready.manager->getItsBatteryToolManagerYarvSession()
        ->getItsToolParameters()
        .getItsToolCharacteristics()
        ->setTToolFamily(5);
    EXPECT_EQ(ready.manager->loadPSet(302, false), 2);
    EXPECT_EQ(ready.manager->loadPSet(302, true), 0);
}

TEST(StoredDataManagerOverSimulator, ALoadedPSetOnAToolNotReadyToRunIsThree)
{
    LoadingManager notReady("0000");
    ASSERT_TRUE(notReady.ready);
    EXPECT_EQ(notReady.manager->loadPSet(9, false), 3);
}

#endif
