// The manager's PSet loading over the whole road: the stack, the battery-tool manager
// and its session, and ovik-dock-sim as the docked tool.
#include "ManagerOverSimulator.h"

#include "ToolCharacteristics.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace batmgrtest;

#ifdef OVIK_DOCK_SIM

namespace storeddatamanagertest
{

// A searched battery tool with the given device status, its API version read so that
// the session has its adapter and reference table.
struct LoadingManager
{
    LoadingManager(const char* name, const char* status, std::vector<std::string> options = {})
        : sim(name, 0, 0x8001, std::string("20 group=0: ") + status + "\n", std::move(options))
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

// In calibration mode the PSet the tool reports after the load is checked: the asked one
// starts the result waiting; another one (the tool kept its PSet) is 2 and starts nothing.
TEST(StoredDataManagerOverSimulator, ACalibrationPSetIsCheckedAgainstTheOneTheToolReports)
{
    const struct
    {
        const char* name;
        std::vector<std::string> options;
        int result;
        uint32_t loaded; // what the tool answers then
    } cases[] = {
        {"calib-taken", {}, 0, 2},
        {"calib-kept", {"--tool-state-fault", "keep-pset:7"}, 2, 7},
    };
    for (const auto& c : cases)
    {
        LoadingManager f(c.name, "0800", c.options);
        ASSERT_TRUE(f.ready) << c.name;
        BatteryToolManagerYarvSession* session = f.sim.manager->getItsBatteryToolManagerYarvSession();
        session->getItsToolParameters().getItsToolCharacteristics()->setTToolFamily(4);
        EXPECT_EQ(f.sim.manager->LoadPsetInCalibrationMode(2), c.result) << c.name;
        // The load of PSet 2, then the question whose answer was checked.
        const std::vector<std::string> requests = f.modeRequests();
        const auto load = std::find(requests.begin(), requests.end(), "write 31 0: 0300 0002");
        ASSERT_NE(load, requests.end()) << c.name;
        EXPECT_NE(std::find(load, requests.end(), "write 31 0: 0300"), requests.end()) << c.name;
        EXPECT_EQ(f.sim.simulatorLog().find("fault: PSet 2 asked, PSet 7 kept") != std::string::npos,
                  c.result == 2)
            << c.name;
        uint32_t loaded = 0;
        ASSERT_EQ(session->getLoadedPSet(loaded, true), 0) << c.name;
        EXPECT_EQ(loaded, c.loaded) << c.name;
        if (c.result == 0)
        {
            EXPECT_TRUE(yarvtest::waitUntil(
                [&] { return session->getActiveState() == BatteryToolManagerYarvSession::STATE_WAITING; }))
                << c.name;
        }
        else
        {
            // Only the stop of the waiting was sent to the session.
            EXPECT_NE(session->getActiveState(), BatteryToolManagerYarvSession::STATE_WAITING) << c.name;
        }
        EXPECT_TRUE(f.sim.end()) << c.name;
    }
}

#endif
