#include "CheckMsg.h"
#include "CheckReport.h"
#include "ISystemInfoManager.h"
#include "KVR7EthernetConfig.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "SpecificEthParamWifi.h"
#include "TUConfig.h"
#include "TUConfigOpenProtocol.h"
#include "ToolConfigLumaspan.h"
#include "ToolConfigOvikWifi.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// A system-information service reporting a fixed controller type while it lives.
class FixedControllerType : public ISystemInfoManager
{
public:
    explicit FixedControllerType(int type) : type(type) {}
    int getControllerType() const override { return type; }

private:
    int type;
};
} // namespace

TEST(TUConfigOpenProtocol, PairingAddressFollowsTheControllerType)
{
    ASSERT_EQ(ISystemInfoManager::GetInstance(), nullptr);
    EXPECT_EQ(TUConfigOpenProtocol().getSPairingIPAddress(), "192.168.7.221");
    struct Case
    {
        int type;
        const char* address;
    } cases[] = {{0, "192.168.5.221"}, {1, "192.168.5.221"}, {2, "192.168.5.221"}, {6, "192.168.5.221"},
                 {7, "192.168.5.221"}, {3, "192.168.7.221"}, {-1, "192.168.7.221"}};
    for (const Case& c : cases)
    {
        FixedControllerType service(c.type);
        ASSERT_EQ(ISystemInfoManager::GetInstance(), &service);
        TUConfigOpenProtocolForOvik ovik;
        EXPECT_EQ(ovik.getSPairingIPAddress(), c.address) << c.type;
        ovik.setSPairingIPAddress("x");
        ovik.reset();
        EXPECT_EQ(ovik.getSPairingIPAddress(), c.address) << c.type;
    }
    EXPECT_EQ(ISystemInfoManager::GetInstance(), nullptr);
}

TEST(TUConfigOpenProtocol, DefaultsAndResetOfTheLumaspanPart)
{
    TUConfigOpenProtocolForLumaspan fresh;
    EXPECT_TRUE(fresh.getBBlockIfResultFifoFull());
    EXPECT_EQ(fresh.getTToolHardwareIdentification(), 2);
    EXPECT_EQ(fresh.getUiPairingPort(), 7477u);
    EXPECT_EQ(fresh.getUiDisconnectionTimeout(), 10u);
    TUConfigOpenProtocolForLumaspan after;
    after.reset();
    EXPECT_FALSE(after.getBBlockIfResultFifoFull());
    EXPECT_EQ(after.getTToolHardwareIdentification(), 0);
    after.setBBlockIfResultFifoFull(true);
    after.setTToolHardwareIdentification(2);
    EXPECT_EQ(after, fresh); // nothing else differs

    TUConfigOpenProtocolForOvik ovik;
    EXPECT_TRUE(ovik.getBSoundEnabled());
    EXPECT_EQ(ovik.getUiToolPowerSavingTime(), 120u);
    EXPECT_FALSE(ovik.getBCurveEnabled());
}

TEST(TUConfigOpenProtocol, ComparisonAndAssignmentShareTheNetworkReference)
{
    KVR7EthernetConfig network;
    TUConfigOpenProtocolForOvik a, b;
    a.setItsKVR7EthernetConfig(&network);
    EXPECT_EQ(a, b); // the reference takes no part
    a.setUiToolPowerSavingTime(5);
    a.setSHostname("tool");
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(b, a);
    EXPECT_EQ(b.getItsKVR7EthernetConfig(), &network);
    TUConfigOpenProtocolForOvik c(a);
    EXPECT_EQ(c, a);
    EXPECT_EQ(c.getItsKVR7EthernetConfig(), &network);

    TUConfigOpenProtocolForLumaspan l, m;
    m.setUiNumberOfflineResults(1);
    EXPECT_NE(l, m);
    l = m;
    EXPECT_EQ(l, m);
}

TEST(TUConfigOpenProtocol, RoundTripAndEnumerationFallbacks)
{
    TUConfigOpenProtocolForLumaspan l;
    l.setBCurveEnabled(true);
    l.setTPairingIPAddressMode(2);
    l.setTToolHardwareIdentification(1);
    l.setUiToolPowerOffTime(60);
    RecordingSerializer s;
    l.serializeAttributes(s);
    ASSERT_EQ(s.written.size(), 17u);
    EXPECT_EQ(s.written[0].second, "bCurveEnabled");
    EXPECT_EQ(s.written[1], (std::pair<int, std::string>{24, "sPairingIPAddress"}));
    EXPECT_EQ(s.written[8], (std::pair<int, std::string>{1, "bBlockIfResultFifoFull"}));
    TUConfigOpenProtocolForLumaspan back;
    back.unserializeAttributes(s);
    EXPECT_EQ(back, l);

    struct Case
    {
        const char* key;
        int index, value;
        const char* log;
    } cases[] = {
        {"tPairingIPAddressMode", 23, 3, " TUConfigOpenProtocol|L"},
        {"tPairingIPAddressMode", 23, -1,
         "Reading Error param : tPairingIPAddressMode set to default value : IP_ADDRESS_MODE_STATIC"},
        {"tToolHardwareIdentification", 40, 5,
         "Reading Error param : tToolHardwareIdentification set to default value : "
         "Enum_TOOL_HARDWARE_ID_UNKNOWN"},
    };
    for (const Case& c : cases)
    {
        RecordingSerializer bad;
        bad.writeInt32(c.index, c.key, c.value);
        TUConfigOpenProtocolForLumaspan target;
        target.setTPairingIPAddressMode(0);
        target.setTToolHardwareIdentification(1);
        const std::string out = loggedBy([&] { target.unserializeAttributes(bad); });
        EXPECT_NE(out.find(c.log), std::string::npos) << out;
        if (std::string(c.key) == "tPairingIPAddressMode")
            EXPECT_EQ(target.getTPairingIPAddressMode(), 1);
        else
            EXPECT_EQ(target.getTToolHardwareIdentification(), 0);
    }
}

TEST(TUConfigOpenProtocol, CheckBoundsThePairingPort)
{
    ToolParameters tool;
    struct Case
    {
        unsigned port;
        int result;
        const char* log;
    } cases[] = {{1024, 0, nullptr},
                 {65535, 0, nullptr},
                 {1023, 32, "uiPairingPort: 1023 should be > 1024"},
                 {65536, 32, "uiPairingPort: 65536 should be < 65535"}};
    for (const Case& c : cases)
    {
        TUConfigOpenProtocol op;
        op.setUiPairingPort(c.port);
        CheckReport report;
        int result = -1;
        const std::string out = loggedBy([&] { result = op.check(&tool, &report); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(report.getMsgCount(), c.log ? 1 : 0);
        if (c.log)
        {
            EXPECT_NE(out.find(c.log), std::string::npos) << out;
            EXPECT_EQ((*report.beginCheckMsg())->getParameter(), 20001);
        }
    }
    TUConfigOpenProtocol op;
    EXPECT_NE(loggedBy([&] { EXPECT_EQ(op.check(&tool, nullptr), 8192); }).find("Bad tool parameter"),
              std::string::npos);
}

TEST(TUConfigOpenProtocol, WifiToolPairingProposal)
{
    KVR7EthernetConfig network;
    network.newItsSpecificEthParam(0)->setSIp("192.168.1.221");
    network.newItsSpecificEthParamWifi(5)->setTLinkedNetwork(0);
    TUConfigOpenProtocolForOvik ovik;
    ovik.setItsKVR7EthernetConfig(&network);
    EXPECT_TRUE(ovik.calculateDefaultPairingValue({"192.168.001.222"}, {7478u, 7477u, 7480u}));
    EXPECT_EQ(ovik.getSPairingIPAddress(), "192.168.1.222");
    EXPECT_EQ(ovik.getUiPairingPort(), 7479u);

    TUConfigOpenProtocolForLumaspan alone;
    const std::string out = loggedBy([&] { EXPECT_TRUE(alone.calculateDefaultPairingValue({}, {})); });
    EXPECT_NE(out.find("TUConfigOpenProtocolForWifi"), std::string::npos) << out;
    EXPECT_NE(out.find("itsKVR7EthernetConfig is NULL"), std::string::npos);
    EXPECT_EQ(alone.getSPairingIPAddress(), "192.168.7.212");

    // The controller's own address is never proposed, not even as the fixed fallback.
    KVR7EthernetConfig own;
    own.newItsSpecificEthParamWifi(5)->setTLinkedNetwork(5);
    std::vector<std::string> taken;
    for (int n = 221; n <= 254; ++n)
        taken.push_back("192.168.7." + std::to_string(n));
    TUConfigOpenProtocolForOvik beside;
    beside.setItsKVR7EthernetConfig(&own);
    beside.setSPairingIPAddress("1.2.3.4");
    loggedBy([&] { EXPECT_FALSE(beside.calculateDefaultPairingValue(taken, {})); });
    EXPECT_EQ(beside.getSPairingIPAddress(), "1.2.3.4");
}

TEST(TUConfigOpenProtocol, UnitsCreateCopyAndCompareTheirOpenProtocolPart)
{
    struct Case
    {
        std::int32_t type;
        const char* className;
    } cases[] = {{4, "TUConfigOpenProtocolForOvik"},
                 {5, "TUConfigOpenProtocol"},
                 {8, "TUConfigOpenProtocolForLumaspan"}};
    for (const Case& c : cases)
    {
        TUConfig unit(0, c.type);
        ASSERT_NE(unit.getItsTUConfigSpecific(), nullptr);
        EXPECT_EQ(unit.getItsTUConfigSpecific()->getClassName(), c.className);
        unit.getItsTUConfigOpenProtocol()->setUiPairingPort(9000);
        TUConfig copy(unit);
        EXPECT_EQ(copy, unit);
        EXPECT_EQ(copy.getItsTUConfigOpenProtocol()->getUiPairingPort(), 9000u);
        copy.getItsTUConfigOpenProtocol()->setSHostname("h");
        EXPECT_NE(copy, unit);
    }
    TUConfig u;
    bool created = true;
    EXPECT_NE(dynamic_cast<TUConfigOpenProtocolForLumaspan*>(u.unserializeGetCompositionPointer(
                  "itsTUConfigSpecific", "TUConfigOpenProtocolForLumaspan", 0, created)),
              nullptr);
    Serializable* wifi =
        u.unserializeGetCompositionPointer("itsTUConfigSpecific", "TUConfigOpenProtocolForWifi", 0, created);
    ASSERT_NE(wifi, nullptr);
    EXPECT_EQ(wifi->getClassName(), "TUConfigOpenProtocol");
    EXPECT_EQ(u.getItsTUConfigOpenProtocolForOvik(), nullptr);

    ToolConfigOvikWifi ovik;
    ToolConfigLumaspan lumaspan;
    EXPECT_EQ(ovik.getTTypeTool(), 4);
    EXPECT_EQ(lumaspan.getTTypeTool(), 5);
    EXPECT_EQ(lumaspan.getKindName(), "ToolConfigLumaspan");
    EXPECT_TRUE(ovik == ToolConfigOvikWifi());
}
