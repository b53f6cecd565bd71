/*
 * Covers the TUConfigBT settings with their buzzer entries and battery monitoring settings:
 * defaults, ownership, comparison, copying, reading and writing, the port check, and the choice of
 * a pairing address and port. A TUConfigBT owns its buzzer entries, held in a map keyed by result
 * type, and its two monitoring settings, but only refers to the network configuration.
 * RecordingSerializer keeps what one object writes so that another can read it. Log lines go to
 * stdout, so captured runs an action and returns its output. The pairing tests set up a network
 * first, because the record the Wi-Fi is linked to supplies the base address.
 */
#include "CheckMsg.h"
#include "CheckReport.h"
#include "KVR7EthernetConfig.h"
#include "RecordingSerializer.h"
#include "SpecificEthParamWifi.h"
#include "TUConfigBT.h"
#include "TUConfigCabledTool.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace
{
// GoogleTest allows one stdout capture at a time, so the action must not start a capture of its
// own.
std::string captured(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(BTBuzzerConfig, DefaultsDependOnTheResultType)
{
    // Only result type 2 starts enabled, with one beep. Types 1, 3 and 0 start disabled with no
    // beeps and a frequency value of 1.
    struct Case
    {
        int type;
        bool enabled;
        unsigned count;
        int beepType, freq;
    } cases[] = {{2, true, 1, 1, 0}, {1, false, 0, 0, 1}, {3, false, 0, 0, 1}, {0, false, 0, 0, 1}};
    for (const Case& c : cases)
    {
        BTBuzzerConfig e(c.type);
        EXPECT_EQ(e.getTBuzzerResultType(), c.type);
        EXPECT_EQ(e.getBIsEntryEnabled(), c.enabled) << c.type;
        EXPECT_EQ(e.getUiBuzzerBeepCount(), c.count) << c.type;
        EXPECT_EQ(e.getTBuzzerBeepType(), c.beepType) << c.type;
        EXPECT_EQ(e.getTBuzzerBeepFreq(), c.freq) << c.type;
    }
    BTBuzzerConfig two(2);
    // reset does not go back to the defaults of type 2: the type itself returns to 0, so the entry
    // equals one built without arguments.
    two.reset();
    EXPECT_EQ(two, BTBuzzerConfig());
    EXPECT_EQ(two.getTBuzzerResultType(), 0);

    BTBuzzerConfig e(3);
    e.setTBuzzerBeepType(7); // kept as read: no range check
    e.setUiBuzzerBeepCount(4);
    RecordingSerializer s;
    e.serializeAttributes(s);
    // Fixes index, name and writing order together, because the index and name are what a later
    // read looks the value up by.
    EXPECT_EQ(s.written, (std::vector<std::pair<int, std::string>>{{1, "bIsEntryEnabled"},
                                                                   {2, "tBuzzerResultType"},
                                                                   {3, "uiBuzzerBeepCount"},
                                                                   {4, "tBuzzerBeepType"},
                                                                   {5, "tBuzzerBeepFreq"}}));
    BTBuzzerConfig back;
    back.unserializeAttributes(s);
    EXPECT_EQ(back, e);
    EXPECT_EQ(back.getTBuzzerBeepType(), 7);
}

TEST(BatteryMonitoringSettings, TypeDecidesThresholdsAndEquality)
{
    // Type 0 starts with thresholds of 0 and type 1 with 60; neither type starts with its messages
    // enabled.
    BatteryMonitoringSettings soc(0), soh(1);
    EXPECT_EQ(soc.getUiInfoThreshold(), 0u);
    EXPECT_EQ(soh.getUiInfoThreshold(), 60u);
    EXPECT_EQ(soh.getUiWarningThreshold(), 60u);
    EXPECT_FALSE(soh.getBInfoEnable() || soh.getBWarningEnable());
    soc.setUiInfoThreshold(60);
    soc.setUiWarningThreshold(60);
    EXPECT_NE(soc, soh); // the types differ
    // Assignment takes the type along, so soc is of type 1 from here on. reset then gives -1,
    // which is neither of the two types used at construction.
    soc = soh;
    EXPECT_EQ(soc.getTType(), 1);
    soc.reset();
    EXPECT_EQ(soc.getTType(), -1);
    EXPECT_EQ(soc.getUiInfoThreshold(), 0u);

    soh.setBWarningEnable(true);
    soh.setUiInfoThreshold(33);
    RecordingSerializer s;
    soh.serializeAttributes(s);
    EXPECT_EQ(s.indexOf("tType"), 5);
    // Built with type 0 so that equality at the end shows that the type was read too and not just
    // the thresholds.
    BatteryMonitoringSettings back(0);
    back.unserializeAttributes(s);
    EXPECT_EQ(back, soh);
}

TEST(TUConfigBT, NewPartDefaultsAndReset)
{
    TUConfigBT bt;
    EXPECT_FALSE(bt.getBCurveEnabled());
    EXPECT_TRUE(bt.getBBlockIfResultFifoFull());
    EXPECT_EQ(bt.getTLanguage(), 1);
    EXPECT_EQ(bt.getTToolNetworkSenderPower(), 2);
    EXPECT_EQ(bt.getUiTCPListenerPort(), 7477u);
    EXPECT_EQ(bt.getUiUDPListenerPort(), 1024u);
    EXPECT_EQ(bt.getIToolPowerOffTime(), -1);
    EXPECT_DOUBLE_EQ(bt.getRDisconnectionTimeout(), 10.0);
    EXPECT_EQ(bt.getSPairingIPAddress(), "192.168.7.221");
    EXPECT_EQ(bt.getSPairingGateway(), "127.0.0.1");
    EXPECT_EQ(bt.getUiToolHealthCareWarningLevel(), 50u);
    ASSERT_EQ(bt.getNbBTBuzzerConfigs(), 3u);
    // Entries 1 to 3 exist from construction on, and only type 2 is enabled, as its own
    // constructor sets it.
    for (int type = 1; type <= 3; ++type)
    {
        ASSERT_NE(bt.getItsBTBuzzerConfig(type), nullptr);
        EXPECT_EQ(bt.getItsBTBuzzerConfig(type)->getBIsEntryEnabled(), type == 2);
    }
    EXPECT_EQ(bt.getItsBTBuzzerConfig(4), nullptr);
    EXPECT_EQ(bt.getItsBatteryMonitoringSettingsForSOC()->getTType(), 0);
    EXPECT_EQ(bt.getItsBatteryMonitoringSettingsForSOH()->getUiWarningThreshold(), 60u);
    EXPECT_EQ(bt.getItsKVR7EthernetConfig(), nullptr);

    KVR7EthernetConfig configuration;
    KVR7EthernetConfig* network = &configuration;
    // The configuration lives on this test's stack: bt keeps the pointer and does not take
    // ownership.
    bt.setItsKVR7EthernetConfig(network);
    bt.setBCurveEnabled(true);
    bt.setSHostname("h");
    bt.getItsBTBuzzerConfig(1)->setUiBuzzerBeepCount(9);
    bt.getItsBatteryMonitoringSettingsForSOC()->setBInfoEnable(true);
    // A plain attribute, a buzzer entry and a monitoring setting were changed above, so reset has
    // to reach the owned objects as well as the object's own fields.
    bt.reset();
    // Equal although only one side has a network set, so that reference takes no part in the
    // comparison.
    EXPECT_EQ(bt, TUConfigBT());
    EXPECT_EQ(bt.getItsKVR7EthernetConfig(), network); // the reference stays
    bt.newItsBTBuzzerConfig(7);
    bt.reset();
    EXPECT_NE(bt.getItsBTBuzzerConfig(7), nullptr); // other result types stay
}

TEST(TUConfigBT, BuzzerEntriesAreAddedReplacedAndRemoved)
{
    TUConfigBT bt;
    // Kept to show that asking for an existing type gives back the same object: pointers fetched
    // earlier stay valid, and only an absent type such as 7 creates an entry.
    BTBuzzerConfig* two = bt.getItsBTBuzzerConfig(2);
    EXPECT_EQ(bt.newItsBTBuzzerConfig(2), two); // reused
    BTBuzzerConfig* seven = bt.newItsBTBuzzerConfig(7);
    EXPECT_EQ(seven->getTBuzzerResultType(), 7);
    // Iteration follows the map's keys in ascending order, so 7 comes last.
    std::vector<int> order;
    for (BTBuzzerConfig* e : bt.getItsBTBuzzerConfig())
        order.push_back(e->getTBuzzerResultType());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 7}));

    // The entry now says 9 but is still found under 7: lookups go by the key it was stored with
    // and not by its own field.
    seven->setTBuzzerResultType(9); // the key does not move
    EXPECT_EQ(bt.getItsBTBuzzerConfig(7), seven);

    bt.addItsBTBuzzerConfig(2, two); // the entry it holds: kept, not deleted
    EXPECT_EQ(bt.getItsBTBuzzerConfig(2), two);
    EXPECT_EQ(two->getTBuzzerResultType(), 2);
    // two points to a deleted object after this line and must not be used again. The new entry
    // sits under key 2 and keeps its own type 5, so adding does not adjust the type to the key.
    bt.addItsBTBuzzerConfig(2, new BTBuzzerConfig(5)); // the former entry is deleted
    EXPECT_EQ(bt.getItsBTBuzzerConfig(2)->getTBuzzerResultType(), 5);

    // An entry held under another type moves: one entry, deleted once.
    BTBuzzerConfig* one = bt.getItsBTBuzzerConfig(1);
    bt.addItsBTBuzzerConfig(4, one);
    EXPECT_EQ(bt.getItsBTBuzzerConfig(1), nullptr);
    EXPECT_EQ(bt.getItsBTBuzzerConfig(4), one);
    // Keys 2, 3, 4 and 7 remain. The move from 1 to 4 leaves the count as it was.
    EXPECT_EQ(bt.getNbBTBuzzerConfigs(), 4u);

    // Removing hands ownership back to the caller, hence the delete below. The entry is found by
    // its pointer, although its own type says 9 and its key is 7.
    BTBuzzerConfig* removed = bt.removeItsBTBuzzerConfig(seven);
    EXPECT_EQ(removed, seven);
    EXPECT_EQ(bt.getItsBTBuzzerConfig(7), nullptr);
    delete removed;
    // Removal by key gives null when no entry has that key.
    EXPECT_EQ(bt.removeItsBTBuzzerConfig(42), nullptr);
    bt.clearItsBTBuzzerConfig();
    EXPECT_EQ(bt.getNbBTBuzzerConfigs(), 0u);
}

TEST(TUConfigBT, ComparisonCoversAttributesEntriesAndSettings)
{
    TUConfigBT a, b;
    EXPECT_TRUE(a == &b);
    TUConfigCabledTool cabled;
    // Comparing through the base pointer gives false for another kind of configuration and for
    // null.
    EXPECT_FALSE(a == &cabled);
    EXPECT_FALSE(a == static_cast<const TUConfigSpecific*>(nullptr));

    b.setRDisconnectionTimeout(std::nan(""));
    a.setRDisconnectionTimeout(std::nan(""));
    EXPECT_NE(a, b); // NaN is never equal
    // Both objects start fresh again to get rid of the NaN, which would make each later inequality
    // hold whatever else was changed.
    a = TUConfigBT();
    b = TUConfigBT();
    b.setUiToolHealthCareCriticalLevel(21);
    EXPECT_NE(a, b);
    // b is made equal to a before each change, so each check below rests on a single difference.
    b = a;
    b.getItsBTBuzzerConfig(3)->setTBuzzerBeepFreq(0);
    EXPECT_NE(a, b);
    b = a;
    b.getItsBatteryMonitoringSettingsForSOH()->setBInfoEnable(true);
    EXPECT_NE(a, b);
    b = a;
    b.setBCurveEnabled(true);
    EXPECT_NE(a, b);
    b = a;
    // The extra entry comes last because assignment does not remove entries from its target: b = a
    // afterwards would still leave entry 4 in place.
    b.newItsBTBuzzerConfig(4);
    EXPECT_NE(a, b);
}

TEST(TUConfigBT, AssignmentKeepsTheDefaultEntriesAndAddsOthers)
{
    TUConfigBT source;
    source.setSBatteryToolName("tool");
    source.setTTorqueUnit(7);
    source.getItsBTBuzzerConfig(1)->setBIsEntryEnabled(true);
    // The source gives up its entry 3 while a copy starts with the default entries 1 to 3. The
    // copy therefore holds an entry 3 that the source lacks, and the two compare as different.
    delete source.removeItsBTBuzzerConfig(3);
    source.newItsBTBuzzerConfig(7)->setUiBuzzerBeepCount(2);
    source.getItsBatteryMonitoringSettingsForSOC()->setUiWarningThreshold(15);

    TUConfigBT copy(source);
    EXPECT_EQ(copy.getSBatteryToolName(), "tool");
    EXPECT_TRUE(copy.getItsBTBuzzerConfig(1)->getBIsEntryEnabled());
    ASSERT_NE(copy.getItsBTBuzzerConfig(3), nullptr); // the default entry 3
    EXPECT_EQ(*copy.getItsBTBuzzerConfig(3), BTBuzzerConfig(3));
    EXPECT_EQ(copy.getItsBTBuzzerConfig(7)->getUiBuzzerBeepCount(), 2u);
    EXPECT_EQ(copy.getItsBatteryMonitoringSettingsForSOC()->getUiWarningThreshold(), 15u);
    EXPECT_NE(copy, source); // one more entry

    // Entries 1 to 3 take the values of the fresh object, while entry 7 has no counterpart there
    // and stays.
    copy = TUConfigBT();
    EXPECT_NE(copy.getItsBTBuzzerConfig(7), nullptr); // no target entry is removed
    // Assigning an object to itself must not lose or double entries: 1, 2, 3 and 7 make four.
    copy = std::as_const(copy);
    EXPECT_EQ(copy.getNbBTBuzzerConfigs(), 4u);
}

TEST(TUConfigBT, RoundTripAndBadEnumerations)
{
    TUConfigBT bt;
    bt.setBCurveEnabled(true);
    bt.setBDisplayModuleEnable(true);
    bt.setTLanguage(21);
    bt.setTWorkingMode(0);
    bt.setRDisconnectionTimeout(2.5);
    bt.setSPairingMask("255.255.0.0");
    bt.setUiTCPListenerPort(8000);
    RecordingSerializer s;
    bt.serializeAttributes(s);
    ASSERT_EQ(s.written.size(), 31u);
    // Writing order and index order differ: bCurveEnabled has index 2 but is written before
    // bBlockIfResultFifoFull with index 1. The checks hold both fixed.
    EXPECT_EQ(s.written.front(), (std::pair<int, std::string>{2, "bCurveEnabled"}));
    EXPECT_EQ(s.written[1], (std::pair<int, std::string>{1, "bBlockIfResultFifoFull"}));
    EXPECT_EQ(s.written.back(), (std::pair<int, std::string>{46, "bDisplayModuleEnable"}));
    EXPECT_EQ(s.indexOf("rDisconnectionTimeout"), 28);
    TUConfigBT back;
    back.unserializeAttributes(s);
    EXPECT_EQ(back, bt);

    // A null message marks a value that is accepted. 65536 + 7 loses its upper bits when held in
    // 16 bits and arrives as 7, which is in range, whereas 8 is refused and replaced by 0. For
    // tLanguage 21 is accepted, 22 and -1 are not.
    struct Case
    {
        const char* key;
        int index, value, expected;
        const char* message;
    } cases[] = {
        {"tWorkingMode", 12, 2, 1,
         "Reading Error param : tWorkingMode set to default value : Enum_WORKING_MODE_ONLINE"},
        {"tLanguage", 8, 22, 1, "Reading Error param : tLanguage set to default value : LANG_EN_US"},
        {"tLanguage", 8, -1, 1, "Reading Error param : tLanguage set to default value : LANG_EN_US"},
        {"tBatteryAllowedMode", 22, 3, 2,
         "|TUConfigBT::unserializeAttributes|Reading Error param : tBatteryAllowedMode set to default value "
         ": "
         "Enum_BATTERY_TYPE_36AND18VOLTS"},
        {"tTorqueUnit", 11, 8, 0, "Reading Error param : tTorqueUnit set to default value : TORK_UNIT_NM"},
        {"tTorqueUnit", 11, 65536 + 7, 7, nullptr}, // held in 16 bits
        {"tLanguage", 8, 21, 21, nullptr},
    };
    for (const Case& c : cases)
    {
        RecordingSerializer bad;
        bad.writeInt32(c.index, c.key, c.value);
        TUConfigBT target;
        // These four start at values other than their defaults, so falling back to the default can
        // be told from leaving the field untouched.
        target.setTLanguage(5);
        target.setTWorkingMode(0);
        target.setTTorqueUnit(3);
        target.setTBatteryAllowedMode(0);
        const std::string out = captured([&] { target.unserializeAttributes(bad); });
        if (c.message)
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
        else
            EXPECT_EQ(out.find("Reading Error"), std::string::npos) << out;
        // Reading the field back by its key, through a second recording, lets one check serve all
        // rows without choosing a getter for each.
        RecordingSerializer written;
        target.serializeAttributes(written);
        EXPECT_EQ(written.get<std::int32_t>(c.key), c.expected) << c.key << " " << c.value;
        // A missing key gives the default whatever the unit held.
        if (std::string(c.key) != "tWorkingMode")
        {
            // These rows do not write tWorkingMode, so it must become 1 and not keep the 0 set
            // above.
            EXPECT_EQ(target.getTWorkingMode(), 1);
        }
    }
}

TEST(TUConfigBT, ChildrenWhileReading)
{
    TUConfigBT bt;
    // Tells the reader whether the object it gets is new. The monitoring settings already exist
    // and are returned as they are. A buzzer entry is created empty, filled by the reader, and
    // then handed over through unserializeFillMap.
    bool created = false;
    EXPECT_EQ(bt.unserializeGetCompositionPointer("itsBatteryMonitoringSettingsForSOH",
                                                  "BatteryMonitoringSettings", 0, created),
              bt.getItsBatteryMonitoringSettingsForSOH());
    EXPECT_FALSE(created);
    // Relation name and class name must both match: an unknown relation gives null, and so does a
    // wrong class for a known one.
    EXPECT_EQ(bt.unserializeGetCompositionPointer("other", "BatteryMonitoringSettings", 0, created), nullptr);
    EXPECT_EQ(bt.unserializeGetCompositionPointer("itsBTBuzzerConfig", "BTBuzzerConfigX", 0, created),
              nullptr);

    // Both children get type 3. The type is known only once the child has been filled, so it is
    // filed under its key afterwards, in unserializeFillMap. The first replaces the default entry
    // 3 and the second replaces the first, so the count stays 3.
    for (unsigned beeps : {4u, 5u})
    {
        Serializable* child =
            bt.unserializeGetCompositionPointer("itsBTBuzzerConfig", "BTBuzzerConfig", 0, created);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(created);
        auto* entry = dynamic_cast<BTBuzzerConfig*>(child);
        entry->setTBuzzerResultType(3);
        entry->setUiBuzzerBeepCount(beeps);
        EXPECT_TRUE(bt.unserializeFillMap("itsBTBuzzerConfig", child));
    }
    EXPECT_EQ(bt.getNbBTBuzzerConfigs(), 3u);
    EXPECT_EQ(bt.getItsBTBuzzerConfig(3)->getUiBuzzerBeepCount(), 5u); // the second one wins
    // Lives on the stack, so an unknown relation must refuse it and not take ownership.
    BTBuzzerConfig stray;
    EXPECT_FALSE(bt.unserializeFillMap("itsOther", &stray));
    EXPECT_FALSE(bt.unserializeFillMap("itsBTBuzzerConfig", nullptr));

    RecordingSerializer s;
    bt.serializeRelations(s);
    // The map counts as one relation that carries its three entries; each monitoring setting is a
    // relation of its own.
    ASSERT_EQ(s.relations.size(), 3u);
    EXPECT_EQ(s.relations[0].first, "itsBTBuzzerConfig");
    EXPECT_EQ(s.relations[0].second.size(), 3u);
    EXPECT_EQ(s.relations[1].first, "itsBatteryMonitoringSettingsForSOC");
    EXPECT_EQ(s.relations[2].first, "itsBatteryMonitoringSettingsForSOH");
}

TEST(TUConfigBT, CheckBoundsTheTcpListenerPort)
{
    ToolParameters tool;
    // The bounds themselves are accepted: 1024 and 65535 give 0, while their neighbours 1023 and
    // 65536 give 32 along with a log line and a message in the report.
    struct Case
    {
        unsigned port;
        int result;
        const char* log;
    } cases[] = {{1024, 0, nullptr},
                 {65535, 0, nullptr},
                 {7477, 0, nullptr},
                 {1023, 32, "TCPListenerPort: 1023 should be > 1024"},
                 {0, 32, "TCPListenerPort: 0 should be > 1024"},
                 {65536, 32, "TCPListenerPort: 65536 should be < 65535"},
                 {70000, 32, "TCPListenerPort: 70000 should be < 65535"}};
    for (const Case& c : cases)
    {
        TUConfigBT bt;
        bt.setUiTCPListenerPort(c.port);
        CheckReport report;
        int result = -1;
        const std::string out = captured([&] { result = bt.check(&tool, &report); });
        EXPECT_EQ(result, c.result) << c.port;
        if (!c.log)
        {
            EXPECT_EQ(report.getMsgCount(), 0);
            // An accepted port leaves the report empty, so there is no message to look into.
            continue;
        }
        EXPECT_NE(out.find(c.log), std::string::npos) << out;
        ASSERT_EQ(report.getMsgCount(), 1);
        const CheckMsg* msg = *report.beginCheckMsg();
        EXPECT_EQ(msg->getStatus(), 32);
        EXPECT_EQ(msg->getParameter(), 20001);
        // The id is unsigned, so -1 is converted first and compared as 4294967295.
        EXPECT_EQ(msg->getSpindleId(), static_cast<std::uint32_t>(-1));
        EXPECT_DOUBLE_EQ(msg->getMin(), 1024.0);
        EXPECT_DOUBLE_EQ(msg->getMax(), 65535.0);
    }
    TUConfigBT bt;
    CheckReport report;
    // A missing tool or a missing report gives 8192, and the report that was passed stays empty.
    std::string out = captured([&] { EXPECT_EQ(bt.check(nullptr, &report), 8192); });
    EXPECT_NE(out.find("Bad tool parameter"), std::string::npos);
    EXPECT_EQ(bt.check(&tool, nullptr), 8192);
    EXPECT_EQ(report.getMsgCount(), 0);
}

namespace
{
// A controller whose Wi-Fi is linked to its first wired interface.
void linkWifiTo(KVR7EthernetConfig& network, const std::string& controllerAddress)
{
    network.newItsSpecificEthParam(0)->setSIp(controllerAddress);
    // Network 0 is the record created on the line before. Without a record under the linked number
    // there is no base address, and the fixed one is used.
    network.newItsSpecificEthParamWifi(5)->setTLinkedNetwork(0);
}
} // namespace

TEST(TUConfigBT, DefaultPairingAddressAndPort)
{
    // Ten addresses in use, 221 to 230, push the choice to 231.
    std::vector<std::string> tenInUse;
    for (int n = 221; n <= 230; ++n)
        tenInUse.push_back("10.0.0." + std::to_string(n));
    // 221 to 254 is the whole range that is tried, 34 addresses. With all of them in use the fixed
    // address is taken; with only 254 free, 254 is still found.
    std::vector<std::string> allInUse;
    for (int n = 221; n <= 254; ++n)
        allInUse.push_back("192.168.1." + std::to_string(n));
    const std::vector<std::string> allButTheLast(allInUse.begin(), allInUse.end() - 1);
    struct Case
    {
        const char* controller;
        std::vector<std::string> addresses;
        std::vector<int> ports;
        const char* address;
        unsigned port;
        bool result;
        const char* log;
    } cases[] = {
        {"192.168.1.10", {}, {}, "192.168.1.221", 7477, true, nullptr},
        {"192.168.1.221", {}, {}, "192.168.1.222", 7477, true, nullptr},
        {"10.0.0.1", tenInUse, {}, "10.0.0.231", 7477, true, nullptr},
        {"192.168.1.10", allButTheLast, {}, "192.168.1.254", 7477, true, nullptr},
        {"192.168.1.10", {"192.168.001.221"}, {}, "192.168.1.221", 7477, true, nullptr}, // compared as text
        {"controller", {}, {}, "221", 7477, true, nullptr},
        {"192.168.1.10", {}, {7480, 7477, 7478}, "192.168.1.221", 7479, true, nullptr},
        {"192.168.1.10",
         allInUse,
         {},
         "192.168.7.212",
         7477,
         true,
         "Exceeding planned number of BT for ip assignation"},
    };
    for (const Case& c : cases)
    {
        KVR7EthernetConfig network;
        linkWifiTo(network, c.controller);
        TUConfigBT bt;
        // The candidates keep the first three numbers of the controller's address even with this
        // mask, and the mask itself is not changed.
        bt.setSPairingMask("255.0.0.0");
        bt.setItsKVR7EthernetConfig(&network);
        bool result = false;
        const std::string out =
            captured([&] { result = bt.calculateDefaultPairingValue(c.addresses, c.ports); });
        EXPECT_EQ(result, c.result) << c.controller;
        EXPECT_EQ(bt.getSPairingIPAddress(), c.address) << c.controller;
        EXPECT_EQ(bt.getUiTCPListenerPort(), c.port) << c.controller;
        EXPECT_EQ(bt.getSPairingMask(), "255.0.0.0");
        if (c.log)
        {
            EXPECT_NE(out.find(c.log), std::string::npos) << out;
        }
    }
}

TEST(TUConfigBT, PairingWithoutNetworkTakesTheFixedAddress)
{
    struct Case
    {
        int setup; // 0 no configuration, 1 no Wi-Fi record, 2 Wi-Fi linked to a missing network
        const char* log;
    } cases[] = {{0, "itsKVR7EthernetConfig is NULL"},
                 {1, "pSpecificEthParamWifi is NULL"},
                 {2, "aLinkedNetworkEthParam is NULL"}};
    for (const Case& c : cases)
    {
        KVR7EthernetConfig network;
        TUConfigBT bt;
        bt.setSPairingIPAddress("1.2.3.4");
        // Setup 2 builds on setup 1, so each case lacks just one link of the way from the tool to
        // the wired address. In setup 2 only network 0 exists while the Wi-Fi is linked to 1.
        if (c.setup >= 1)
        {
            network.newItsSpecificEthParam(0)->setSIp("10.1.1.1");
            bt.setItsKVR7EthernetConfig(&network);
        }
        if (c.setup == 2)
            network.newItsSpecificEthParamWifi(5)->setTLinkedNetwork(1);
        bool result = false;
        // The port is chosen apart from the address: with 7477 in use it becomes 7478 although the
        // address is the fixed one. Taking the fixed address still counts as success.
        const std::string out = captured([&] { result = bt.calculateDefaultPairingValue({}, {7477}); });
        EXPECT_TRUE(result);
        EXPECT_NE(out.find(c.log), std::string::npos) << out;
        EXPECT_EQ(bt.getSPairingIPAddress(), "192.168.7.212");
        EXPECT_EQ(bt.getUiTCPListenerPort(), 7478u);
    }
}

TEST(TUConfigBT, PairingNeverStoresWhatIsInUse)
{
    // Every address taken, the fixed one too: the address stays and the answer is false.
    KVR7EthernetConfig network;
    linkWifiTo(network, "192.168.7.1");
    // The fixed address is put first in the list so that the second part of this test can leave it
    // out with begin() + 1.
    std::vector<std::string> taken{"192.168.7.212"};
    for (int n = 221; n <= 254; ++n)
        taken.push_back("192.168.7." + std::to_string(n));
    TUConfigBT bt;
    bt.setItsKVR7EthernetConfig(&network);
    bt.setSPairingIPAddress("1.2.3.4");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(bt.calculateDefaultPairingValue(taken, {}));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(bt.getSPairingIPAddress(), "1.2.3.4");
    EXPECT_EQ(bt.getUiTCPListenerPort(), 7477u);

    // Every address of its own network taken while the controller holds the
    // fixed address itself: the tool never gets the controller's address.
    KVR7EthernetConfig own;
    SpecificEthParamWifi* wifi = own.newItsSpecificEthParamWifi(5);
    // The Wi-Fi is linked to its own record 5, so its own address is the base.
    wifi->setTLinkedNetwork(5);
    // An assertion, because what follows means something only if the controller's default address
    // is the fixed one.
    ASSERT_EQ(wifi->getSIp(), "192.168.7.212");
    TUConfigBT beside;
    beside.setItsKVR7EthernetConfig(&own);
    beside.setSPairingIPAddress("1.2.3.4");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(
        beside.calculateDefaultPairingValue(std::vector<std::string>(taken.begin() + 1, taken.end()), {}));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(beside.getSPairingIPAddress(), "1.2.3.4");
    EXPECT_EQ(beside.getUiTCPListenerPort(), 7477u);

    // No free port up to 65535: the port stays, never above the last port number.
    std::vector<int> ports;
    // The list covers 7477 to 65535, which is 58059 ports, so the search runs to the last number a
    // 16-bit port can have.
    for (int p = 7477; p <= 65535; ++p)
        ports.push_back(p);
    TUConfigBT full;
    full.setItsKVR7EthernetConfig(&network);
    full.setUiTCPListenerPort(9000);
    // Failing to find a port makes the whole call false, although the address search had free
    // candidates, and the 9000 set before stays.
    EXPECT_FALSE(full.calculateDefaultPairingValue({}, ports));
    EXPECT_EQ(full.getUiTCPListenerPort(), 9000u);
    EXPECT_EQ(full.getSPairingIPAddress(), "192.168.7.221");
}
