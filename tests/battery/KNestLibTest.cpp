#include "kNestLib.h"
#include "FacadeDock.h"
#include "GenericDomainAdministrator.h"
#include "IBTMachineForBatteryToolTPM.h"
#include "IBatteryToolManager.h"
#include "OXF.h"
#include "RhpBinary.h"
#include "SystemCLIStub.h"
#include "YarvDeviceManager.h"
#include "YarvStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

using namespace facadetest;
using kNestLib_ImplementationPkg::kNestLib;

namespace
{

class RecordingSink : public IBTMachineForBatteryToolTPM
{
public:
    void reportYarvDeviceStatus(uint32_t deviceId, const Enum_DeviceStatusType& status,
                                const std::string&) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        statuses.push_back({deviceId, status});
    }
    void reportIdentifier(uint32_t, uint32_t, uint8_t) override {}
    void reportSpindleStatus(uint32_t, const RhpBinary&) override {}
    void reportTighteningStatus(uint32_t, const int&, bool) override {}
    void reportUsrInfo(int&, int, int, int, const std::string&, int) override {}
    void reportAPSelect(uint32_t, const APSelectBT&) override {}
    void reportPSetSelect(uint32_t, const PSetSelectBT&) override {}
    void reportStartAcknowledge(uint32_t, uint16_t, uint32_t) override {}
    void reportStartCondition(uint32_t, uint16_t, uint32_t) override {}
    void reportSupervisorStatus(uint32_t, const RhpBinary*) override {}
    void reportToolConnectionRestart(uint32_t) override {}
    void reportToolContext(uint32_t, uint32_t) override {}
    void reportToolEvent(uint32_t, const std::list<Enum_BTToolEvent>&, const std::list<Enum_BTToolEvent>&,
                         int, int, int, uint8_t) override
    {
    }
    void reportToolEventCounters(uint32_t, uint32_t, uint32_t, uint32_t, bool) override {}
    void reportToolLock(uint32_t, const ToolLocksBT&) override {}
    void reportToolMutex(uint32_t, uint32_t) override {}
    void reportUsrInfo(uint32_t, const UsrInfoBT&) override {}

    std::mutex mutex;
    std::vector<std::pair<uint32_t, int>> statuses;
};

// The dock link's class, counting the reports its override receives.
class CountingLib : public kNestLib
{
public:
    explicit CountingLib(int* overridden) : overridden(overridden) {}
    ~CountingLib() override { endToolSide(); }
    using kNestLib::reportTMAStatus;
    void reportYarvDeviceStatus(Enum_DeviceStatusType, std::string) override { ++*overridden; }
    void reportTMAStatus(const Enum_TMAStatus&, uint32_t, const Enum_TMALoadError&) override {}
    int* overridden;
};

} // namespace

TEST(KNestLib, BuildsTheToolSideAndEndsEveryThreadItStarted)
{
    static const bool runtime = OXF::initialize(10, 100, true);
    (void)runtime;
    const int baseline = countThreads();
    RecordingSink sink;
    int overridden = 0;
    {
        CountingLib lib(&overridden);
        EXPECT_EQ(1, lib.setSXmlBTFolder("/tmp/"));
        EXPECT_EQ(nullptr, lib.registerEthOverRs232Connection(nullptr, 1, 0x8003));
        lib.unregisterEthOverRs232Connection(nullptr);
        EXPECT_EQ(0, overridden);
        EXPECT_TRUE(lib.forwardAuxiliaryRequest(1, 2, 3));
        EXPECT_FALSE(lib.init(50, 50, 50));

        ASSERT_TRUE(lib.INIT_Subscription());
        EXPECT_GT(countThreads(), baseline);
        // Its console registry is the process-wide one.
        EXPECT_EQ(static_cast<SystemCLISpecificationPkg::ISystemCLI*>(lib.getItsSystemCLIStub()),
                  SystemCLISpecificationPkg::ISystemCLI::GetInstance());
        EXPECT_EQ(0, lib.getToolId());
        EXPECT_EQ(0, lib.getToolNumber());
        ASSERT_NE(nullptr, lib.getItsYarvStack());
        EXPECT_EQ(6678, lib.getItsYarvStack()->getLogPort());
        EXPECT_TRUE(lib.init(50, 50, 0));
        EXPECT_EQ(6728, lib.getItsYarvStack()->getLogPort());
        // The live stack settings: 14 sends of a request, link time-out 2500 ms, period 300 ms.
        const auto* administrator = lib.getItsYarvStack()->getItsGenericDomainAdministrator();
        EXPECT_EQ(14, administrator->getTransactionRetries());
        EXPECT_EQ(2500, administrator->getLinkTimeout());
        EXPECT_EQ(300, administrator->getLinkPeriod());
        auto* manager = dynamic_cast<YarvDeviceManagerImplementationPkg::YarvDeviceManager*>(
            lib.getItsIBatteryToolManager());
        ASSERT_NE(nullptr, manager);
        EXPECT_EQ(0u, manager->getMuiTUId());
        EXPECT_EQ(0, lib.setSXmlBTFolder("/tmp/"));

        lib.unregisterEthOverRs232Connection(nullptr);
        EXPECT_EQ(1, overridden);
        lib.setItsIBTMachineForBatteryToolTPM(&sink);
    }
    // Destruction reports through the facade's own operation, not the override.
    EXPECT_EQ(1, overridden);
    ASSERT_EQ(1u, sink.statuses.size());
    EXPECT_EQ((std::pair<uint32_t, int>(50, Enum_DEVICE_STATE_TOOL_DISCONNECT)), sink.statuses[0]);
    EXPECT_TRUE(waitUntil([&] { return countThreads() <= baseline; }));
}

#ifdef OVIK_DOCK_SIM

namespace
{

constexpr uint32_t firmwareBlock = 0x1FFF8;
constexpr uint16_t dockConnection = 0x8003;
constexpr uint8_t productionMode = 1;

// The dock link's class on the tool side: it receives the reports it overrides,
// from the manager's and the sessions' threads.
class DockLib : public kNestLib
{
public:
    ~DockLib() override { endToolSide(); }
    using kNestLib::reportTMAStatus;
    void reportYarvDeviceStatus(Enum_DeviceStatusType status, std::string) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        statuses.push_back(status);
        changed.notify_all();
    }
    void reportTMAStatus(const Enum_TMAStatus& status, uint32_t progress,
                         const Enum_TMALoadError& error) override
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
    explicit DockConnection(const char* name, std::vector<std::string> options = {},
                            const std::string& memoryText = std::string())
        : memory(scratchFile(name))
    {
        if (!memoryText.empty())
            std::ofstream(memory) << memoryText;
        static const bool runtime = OXF::initialize(10, 100, true);
        (void)runtime;
        // The connection's end is the case's end: no wait for the tool's reset timer.
        kNestLib::StackSettings settings;
        settings.terminationWaitMs = 0;
        kNestLib::setStackSettings(settings);
        options.insert(options.end(), {"--memory", memory, "--log", memory + ".log"});
        dock.reset(new SimulatedDock(OVIK_DOCK_SIM, options));
        transport.reset(new PtyTransport(dock->path));
        baseline = countThreads();
        lib.reset(new DockLib);
    }
    ~DockConnection()
    {
        lib.reset();
        kNestLib::setStackSettings(kNestLib::StackSettings());
        transport.reset();
        unlink(memory.c_str());
        unlink((memory + ".log").c_str());
    }
    // Production mode by default, as the dock registers; mode 0 searches the tool.
    bool connect(uint8_t mode = productionMode)
    {
        if (!transport->isOpen() || !lib->INIT_Subscription() || !lib->init(50, 50, 50))
            return false;
        transport->attach(lib->registerEthOverRs232Connection(transport.get(), mode, dockConnection));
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

// A tool whose firmware block names model 42, variant 3, with a bank 2 that the
// images fill.
std::string toolMemory()
{
    std::string text = "[tool]\ndevice-type=8001\ndevice-id=5678\naddress=02\nalp-version=0002\n"
                       "dlp-version=0604\nllp-version=1F83\nmax-gic-length=128\nboot-loader=1.2.3\n"
                       "hardware-type=05\nsync-options=0008\n[references]\n20 group=0: 0000\n"
                       "65 group=0: 0003\n199 group=0: 0010\n"
                       "201 group=0: 0004 0000 0007 0000 5700 0000 0000 0000\n[checksums]\n"
                       "[bank 0]\n0001FFF8: 04 00 07 00 2A 00 03 00\n[bank 2]\n";
    for (int line = 0; line < 4; ++line)
    {
        char address[16];
        std::snprintf(address, sizeof address, "%08X:", 0x20000 + 16 * line);
        text += address;
        for (int i = 0; i < 16; ++i)
            text += " 11";
        text += "\n";
    }
    return text;
}

// One S-record with its count and checksum.
std::string record(int type, const std::vector<uint8_t>& addressAndData)
{
    const int count = static_cast<int>(addressAndData.size()) + 1;
    int sum = count;
    char pair[4];
    std::string line = "S" + std::to_string(type);
    std::snprintf(pair, sizeof pair, "%02X", count);
    line += pair;
    for (uint8_t b : addressAndData)
    {
        std::snprintf(pair, sizeof pair, "%02X", b);
        line += pair;
        sum += b;
    }
    std::snprintf(pair, sizeof pair, "%02X", static_cast<uint8_t>(~sum));
    return line + pair + "\n";
}

// An image for (model, variant) that selects bank 2 and writes 16 bytes of `fill`
// at 0x20010.
std::string image(int model, int variant, uint8_t fill)
{
    const std::string header = "$FW <" + std::to_string(model) + " >" + std::to_string(variant);
    std::vector<uint8_t> headerRecord = {0, 0};
    headerRecord.insert(headerRecord.end(), header.begin(), header.end());
    std::vector<uint8_t> data = {0x00, 0x02, 0x00, 0x10};
    data.insert(data.end(), 16, fill);
    return record(0, headerRecord) + record(6, {0x00, 0x02}) + record(3, data) +
           record(7, {0x00, 0x00, 0x00, 0x00});
}

std::string writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
    return path;
}

struct FirmwareDock : DockConnection
{
    FirmwareDock(const char* name) : DockConnection(name, {}, toolMemory()) {}
    std::vector<uint8_t> bank2()
    {
        std::vector<uint8_t> bytes(64);
        for (uint32_t at = 0; at < 64; at += 16)
            if (lib->readBank(2, 2, 0x20000 + at, 16, bytes.data() + at) != 0)
                return {};
        return bytes;
    }
    bool waitLoadEnd()
    {
        return lib->waitFor(
            [&]
            {
                return std::any_of(lib->tma.begin(), lib->tma.end(),
                                   [](const DockLib::Tma& t) {
                                       return t.status == Enum_TMA_STATUS_SUCCESS ||
                                              t.status == Enum_TMA_STATUS_FAILURE;
                                   });
            });
    }
    int lastStatus()
    {
        std::lock_guard<std::mutex> lock(lib->mutex);
        return lib->tma.empty() ? 0 : lib->tma.back().status;
    }
};

} // namespace

TEST(KNestLibOverDock, TheImageOfTheToolsModelIsLoadedFromATwoImageFileWithProgress)
{
    FirmwareDock sim("tma2");
    ASSERT_TRUE(sim.connect());
    const std::string file = writeFile(sim.memory + ".tma", image(7, 1, 0x77) + image(42, 3, 0xC3));
    ASSERT_EQ(0, sim.lib->sendLoadTMAFile(file, 2));
    ASSERT_TRUE(sim.waitLoadEnd());
    EXPECT_EQ(Enum_TMA_STATUS_SUCCESS, sim.lastStatus());
    {
        std::lock_guard<std::mutex> lock(sim.lib->mutex);
        EXPECT_TRUE(std::any_of(sim.lib->tma.begin(), sim.lib->tma.end(),
                                [](const DockLib::Tma& t) { return t.status == Enum_TMA_STATUS_PROGRESS; }));
    }
    // Only the second image's bytes reach the bank.
    std::vector<uint8_t> expected(64, 0x11);
    std::fill(expected.begin() + 16, expected.begin() + 32, 0xC3);
    EXPECT_EQ(expected, sim.bank2());
    unlink(file.c_str());
    EXPECT_TRUE(sim.end());
}

TEST(KNestLibOverDock, AFileForAnotherDeviceIsRefusedBeforeAnythingIsWritten)
{
    FirmwareDock sim("tmaother");
    ASSERT_TRUE(sim.connect());
    const std::vector<uint8_t> before = sim.bank2();
    ASSERT_EQ(std::vector<uint8_t>(64, 0x11), before);
    const std::string file = writeFile(sim.memory + ".tma", image(42, 4, 0xC3) + image(43, 3, 0xC3));
    sim.lib->sendLoadTMAFile(file, 2);
    ASSERT_TRUE(sim.waitLoadEnd());
    EXPECT_EQ(Enum_TMA_STATUS_FAILURE, sim.lastStatus());
    EXPECT_EQ(before, sim.bank2());
    unlink(file.c_str());
    EXPECT_TRUE(sim.end());
}

class KNestLibRoad : public testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(Modes, KNestLibRoad, testing::Values(int(productionMode), 0),
                         [](const testing::TestParamInfo<int>& info)
                         { return info.param != 0 ? "Production" : "Searched"; });

TEST_P(KNestLibRoad, ConnectsReadsWritesAndEndsEveryThread)
{
    DockConnection sim(GetParam() != 0 ? "road" : "searched");
    ASSERT_TRUE(sim.connect(static_cast<uint8_t>(GetParam()))) << sim.dock->path;
    kNestLib& api = *sim.lib;
    EXPECT_EQ(50, api.getToolId());
    EXPECT_EQ(50, api.getToolNumber());

    EXPECT_EQ(0, api.sendGetSync(2));

    // The configuration memory, 2048 bytes of bank 1 in blocks of 128.
    std::vector<uint8_t> before(2048);
    for (uint32_t at = 0; at < before.size(); at += 128)
        ASSERT_EQ(0, api.readBank(2, 1, yarvtest::configuration + at, 128, before.data() + at)) << at;

    std::vector<uint8_t> pattern(128);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(before[512 + i] ^ (0xA5 + i));
    ASSERT_EQ(0, api.writeBank(0, yarvtest::configuration + 512, 128, pattern.data()));
    std::vector<uint8_t> after(128);
    ASSERT_EQ(0, api.readBank(2, 1, yarvtest::configuration + 512, 128, after.data()));
    EXPECT_EQ(pattern, after);
    std::vector<uint8_t> neighbour(128);
    ASSERT_EQ(0, api.readBank(2, 1, yarvtest::configuration + 640, 128, neighbour.data()));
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
    EXPECT_TRUE(waitUntil(
        [&]
        {
            uint8_t block[8];
            return sim.lib->readBank(2, 0, firmwareBlock, 8, block) != 0;
        }));
    EXPECT_TRUE(sim.end());
}

TEST(KNestLibOverDock, AParameterWriteRemovesTheConnectionsOnlyWhenAsked)
{
    DockConnection sim("params");
    ASSERT_TRUE(sim.connect());
    kNestLib& lib = *sim.lib;
    uint8_t block[8];
    const int direct = lib.BatteryToolTPM::writeAllDeviceParameters(0x8006, "<ConfigFile/>");
    EXPECT_EQ(direct, lib.writeAllDeviceParameters(0x8006, "<ConfigFile/>", false));
    EXPECT_EQ(0, lib.readBank(2, 0, firmwareBlock, 8, block));
    EXPECT_EQ(0, sim.lib->countStatus(Enum_DEVICE_STATE_TOOL_DISCONNECT));

    EXPECT_EQ(direct, lib.writeAllDeviceParameters(0x8006, "<ConfigFile/>", true));
    EXPECT_TRUE(sim.lib->waitFor(
        [&]
        {
            return std::count(sim.lib->statuses.begin(), sim.lib->statuses.end(),
                              Enum_DEVICE_STATE_TOOL_DISCONNECT) > 0;
        }));
    EXPECT_TRUE(sim.end());
}

#endif
