#include "FacadeDock.h"
#include "OXF.h"
#include "kNestLib.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace facadetest;
using kNestLib_ImplementationPkg::kNestLib;

#ifdef OVIK_DOCK_SIM

namespace
{

constexpr uint32_t configuration = 0x10000000;
constexpr uint32_t firmwareBlock = 0x1FFF8;
constexpr uint16_t dockConnection = 0x8003;
constexpr uint8_t productionMode = 1;

// The dock link's class on the tool side: it receives the reports it overrides,
// from the manager's and the sessions' threads.
class DockLib : public kNestLib
{
public:
    void reportYarvDeviceStatus(Enum_DeviceStatusType status, std::string) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        statuses.push_back(status);
        changed.notify_all();
    }
    void reportTMAStatus(const Enum_TMAStatus& status, uint32_t progress, const Enum_TMALoadError& error) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        tma.push_back({status, progress, error});
        changed.notify_all();
    }
    template <class P> bool waitFor(P condition)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, generousLimit, [&] { return condition(); });
    }
    int countStatus(int status)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return static_cast<int>(std::count(statuses.begin(), statuses.end(), status));
    }

    struct Tma
    {
        int status;
        uint32_t progress;
        int error;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> statuses;
    std::vector<Tma> tma;
};

// One dock connection as the dock link runs it: the simulator on a pty, the tool
// side built in one call, the serial transport registered in production mode.
struct DockConnection
{
    explicit DockConnection(const char* name, std::vector<std::string> options = {})
        : memory(scratchFile(name))
    {
        static const bool runtime = OXF::initialize(10, 100, true);
        (void)runtime;
        options.insert(options.end(), {"--memory", memory, "--log", memory + ".log"});
        dock.reset(new SimulatedDock(OVIK_DOCK_SIM, options));
        transport.reset(new PtyTransport(dock->path));
        baseline = countThreads();
        lib.reset(new DockLib);
    }
    ~DockConnection()
    {
        lib.reset();
        transport.reset();
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    bool connect()
    {
        if (!transport->isOpen() || !lib->INIT_Subscription() || !lib->init(50, 50, 50))
            return false;
        transport->attach(lib->registerEthOverRs232Connection(transport.get(), productionMode, dockConnection));
        return lib->waitFor([&] { return !lib->statuses.empty(); }) &&
               lib->countStatus(Enum_DEVICE_STATE_TOOL_CONNECT) == 1;
    }
    // Unregistering and deleting the tool side ends every thread it started.
    bool end()
    {
        lib->unregisterEthOverRs232Connection(transport.get());
        transport->detach();
        lib.reset();
        return waitUntil([&] { return countThreads() <= baseline; });
    }

    std::string memory;
    std::unique_ptr<SimulatedDock> dock;
    std::unique_ptr<PtyTransport> transport;
    std::unique_ptr<DockLib> lib;
    int baseline = 0;
};

} // namespace

TEST(KNestLibOverDock, ProductionConnectionReadsWritesAndEndsEveryThread)
{
    DockConnection sim("road");
    ASSERT_TRUE(sim.connect()) << sim.dock->path;
    kNestLib& api = *sim.lib;
    EXPECT_EQ(50, api.getToolId());
    EXPECT_EQ(50, api.getToolNumber());

    EXPECT_EQ(0, api.sendGetSync(2));

    // The configuration memory, 2048 bytes of bank 1 in blocks of 128.
    std::vector<uint8_t> before(2048);
    for (uint32_t at = 0; at < before.size(); at += 128)
        ASSERT_EQ(0, api.readBank(2, 1, configuration + at, 128, before.data() + at)) << at;

    std::vector<uint8_t> pattern(128);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(before[512 + i] ^ (0xA5 + i));
    ASSERT_EQ(0, api.writeBank(0, configuration + 512, 128, pattern.data()));
    std::vector<uint8_t> after(128);
    ASSERT_EQ(0, api.readBank(2, 1, configuration + 512, 128, after.data()));
    EXPECT_EQ(pattern, after);
    std::vector<uint8_t> neighbour(128);
    ASSERT_EQ(0, api.readBank(2, 1, configuration + 640, 128, neighbour.data()));
    EXPECT_EQ(std::vector<uint8_t>(before.begin() + 640, before.begin() + 768), neighbour);

    // The firmware block of bank 0 and the communication information.
    std::vector<uint8_t> firmware(8, 0xEE);
    EXPECT_EQ(0, api.readBank(2, 0, firmwareBlock, 8, firmware.data()));
    EXPECT_NE(std::vector<uint8_t>(8, 0xEE), firmware);
    uint8_t comm[8] = {};
    EXPECT_EQ(0, api.readCommInfo(2, 0, comm));

    EXPECT_TRUE(sim.end());
}

TEST(KNestLibOverDock, UnregisteringReportsTheToolDisconnected)
{
    DockConnection sim("unregister");
    ASSERT_TRUE(sim.connect());
    sim.lib->unregisterEthOverRs232Connection(nullptr);
    EXPECT_GE(sim.lib->countStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT), 1);
    // With the connections gone the tool is no longer reached.
    EXPECT_TRUE(waitUntil([&] {
        uint8_t block[8];
        return sim.lib->readBank(2, 0, firmwareBlock, 8, block) != 0;
    }));
    EXPECT_TRUE(sim.end());
}

#endif
