// The tool's API version read through the manager and its session from the simulated
// tool, and the frame adapter and reference table that follow from it.
#include "ManagerOverSimulator.h"

#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "ToolIdentification.h"

#include <gtest/gtest.h>

using namespace batmgrtest;

#ifdef OVIK_DOCK_SIM

namespace
{

// The version reference (201) of the simulated tool, w0 to w7 as memory-file words.
std::string apivVersionReference(const char* words)
{
    return std::string("201 group=0: ") + words + " 0000 0000 0000\n";
}

std::string apivCaptured(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

struct ApivCase
{
    const char* words; // w0 to w4
    int result;
    const char* version;
    const char* optional;
    uint8_t versionByte;
    int adapterVersion; // 0: no adapter built
    const char* logged;
};

// A row's name in the case list: the words of its reply.
void PrintTo(const ApivCase& row, std::ostream* os)
{
    *os << row.words;
}

class ApiVersionOnSimulator : public ::testing::TestWithParam<ApivCase>
{
};

const ApivCase kApivCases[] = {
    // Version text 2.3.1A.7, API 57 with option 1: handled, the adapter of 57 is built.
    {"0012 0003 001A 0007 5701", 0, "57", "1", 0x57, 57, "Instanciate API 57"},
    // 31 is a version but not one the manager handles.
    {"0004 0000 0007 0000 3100", 12, "31", "0", 0x31, 0, "API 31 Not handled"},
    // 0x37 is no version: main API 0, logged with the code as signed decimal.
    {"0004 0000 0007 0000 37FF", 12, "0", "FF", 0x37, 0, "Unsupported API 55"},
    // A code above 0x7F is negative as a signed byte.
    {"0004 0000 0007 0000 A000", 12, "0", "0", 0xA0, 0, "Unsupported API -96"},
    {"0004 0000 0007 0000 4000", 0, "40", "0", 0x40, 40, "Instanciate API 40"},
};

} // namespace

// Each version reply gives its version number, its optional API and the version byte;
// only a version the manager handles gets its adapter and its reference table.
TEST_P(ApiVersionOnSimulator, VersionReplyGivesTheAdapterOfAHandledVersionOnly)
{
    const ApivCase& c = GetParam();
    ManagerOverSimulator sim("apiversion", 1, 0x8003, apivVersionReference(c.words));
    ASSERT_TRUE(sim.seeded);
    ASSERT_TRUE(sim.callback.waitStates(1));
    BatteryToolManagerYarvSession* session = sim.manager->getItsBatteryToolManagerYarvSession();
    ASSERT_NE(session, nullptr);
    // A connection alone reads no version and builds no adapter.
    EXPECT_EQ(session->getItsBatteryToolAPIAdapter(), nullptr);
    unsigned a = 0, b = 0, t = 0, d = 0;
    EXPECT_FALSE(session->getMinimumAPIForFunctions(a, b, t, d));

    std::string version, optional;
    int result = -1;
    const std::string log = apivCaptured([&] { result = sim.manager->readAPIVersion(version, optional); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(optional, c.optional);
    EXPECT_EQ(session->getAPIVersion(), c.versionByte);
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    if (c.adapterVersion == 0)
    {
        EXPECT_EQ(session->getItsBatteryToolAPIAdapter(), nullptr);
    }
    else
    {
        ASSERT_NE(session->getItsBatteryToolAPIAdapter(), nullptr);
        EXPECT_EQ(session->getItsBatteryToolAPIAdapter()->getAPIVersion(), c.adapterVersion);
        ASSERT_TRUE(session->getMinimumAPIForFunctions(a, b, t, d));
        EXPECT_EQ(std::vector<unsigned>({a, b, t, d}),
                  std::vector<unsigned>({36, 41, c.adapterVersion >= 42 ? 10u : 4u, 56}));
        // The reference table of that version is the one loaded, and through it a named
        // reference is read from the tool.
        EXPECT_EQ(session->getAlpRefXmlFile(),
                  std::string(OVIK_REFERENCE_TABLES) + "/BatteryToolAlpRef_V" + c.version + ".xml");
        OctetData status;
        EXPECT_TRUE(session->readAlpReference("DeviceStatus", status, 0, 0));
        EXPECT_EQ(status.getSize(), 2u);
    }
    EXPECT_TRUE(sim.end());
}

INSTANTIATE_TEST_SUITE_P(Replies, ApiVersionOnSimulator, ::testing::ValuesIn(kApivCases));

// The application version text goes to the tool's identification; a second read builds
// the adapter again (the first one deleted, one left); a reply that does not come changes
// nothing.
TEST(ApiVersionOnSimulatorRead, VersionTextAndRenewalAndAFailedRead)
{
    ManagerOverSimulator sim("apiversion-text", 1, 0x8003, apivVersionReference("0012 0003 001A 0007 5701"));
    ASSERT_TRUE(sim.seeded);
    ASSERT_TRUE(sim.callback.waitStates(1));
    BatteryToolManagerYarvSession* session = sim.manager->getItsBatteryToolManagerYarvSession();
    ASSERT_NE(session, nullptr);
    std::string version, optional;
    ASSERT_EQ(sim.manager->readAPIVersion(version, optional), 0);
    const ToolIdentification& identity = session->getItsToolIdentification();
    EXPECT_EQ(identity.getUsApplicationVersion(), 2);
    EXPECT_EQ(identity.getUsApplicationRevision(), 3);

    const std::string again =
        apivCaptured([&] { EXPECT_EQ(sim.manager->readAPIVersion(version, optional), 0); });
    EXPECT_NE(again.find("itsBatteryToolAPIAdapter was already instanciated, deletion..."), std::string::npos)
        << again;
    ASSERT_NE(session->getItsBatteryToolAPIAdapter(), nullptr);

    // Without a session the manager answers 1.
    BatteryToolYarvDeviceManager alone(4);
    EXPECT_EQ(alone.readAPIVersion(version, optional), 1);
}

#endif
