// The manager's PSet loading over the whole road: the stack, the battery-tool manager
// and its session, and ovik-dock-sim as the docked tool.
#include "ManagerOverSimulator.h"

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
    LoadingManager(const char* name, const char* status)
        : sim(name, 0, 0x8001, std::string("20 group=0: ") + status + "\n")
    {
        std::string version, option;
        ready = sim.seeded && sim.callback.waitStates(1) && sim.manager->readAPIVersion(version, option) == 0;
    }
    // The "Mode" and "DeviceStatus" requests the tool carried out.
    std::vector<std::string> modeRequests() const
    {
        std::vector<std::string> lines;
        for (const std::string& request : yarvtest::simulatorFileLines(sim.memory + ".log"))
        {
            if (request.find(" 31 ") != std::string::npos || request.find(" 20 ") != std::string::npos)
            {
                lines.push_back(request);
            }
        }
        return lines;
    }

    ManagerOverSimulator sim;
    bool ready = false;
};

} // namespace storeddatamanagertest

using namespace storeddatamanagertest;

TEST(StoredDataManagerOverSimulator, LoadsAPSetChecksItAndTellsWhetherTheToolIsReady)
{
    LoadingManager ready("load-ready", "0800");
    ASSERT_TRUE(ready.ready);
    EXPECT_EQ(ready.sim.manager->loadPSet(5, false), 0);
    EXPECT_EQ(ready.modeRequests(), (std::vector<std::string>{"write 31 0: 0300 0005", "write 31 0: 0300",
                                                              "read 31 0 2", "read 20 0 1"}));

    // A Wendo tool numbers its calibration PSets 300 above: read back without the raw
    // numbering, 302 is PSet 2, another than the one asked.
    ready.sim.manager->getItsBatteryToolManagerYarvSession()
        ->getItsToolParameters()
        .getItsToolCharacteristics()
        ->setTToolFamily(5);
    EXPECT_EQ(ready.sim.manager->loadPSet(302, false), 2);
    EXPECT_EQ(ready.sim.manager->loadPSet(302, true), 0);
}

TEST(StoredDataManagerOverSimulator, ALoadedPSetOnAToolNotReadyToRunIsThree)
{
    LoadingManager notReady("load-not-ready", "0000");
    ASSERT_TRUE(notReady.ready);
    EXPECT_EQ(notReady.sim.manager->loadPSet(9, false), 3);
}

#endif
