#include "KVR7EthernetConfig.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"
#include "SpecificEthParamWifi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
const std::vector<std::int32_t> kDefaultChannels{1, 6, 11, 5, 9, 7, 2, 3, 8, 4, 10};
} // namespace

TEST(SpecificEthParam, DefaultsPerNetworkResetAndActivate)
{
    struct Case
    {
        std::int32_t network;
        const char* name;
        const char* ip;
    } cases[] = {{0, "KVR7", "192.168.5.212"},
                 {1, "KVR7", "192.168.6.212"},
                 {5, "WIFI", "192.168.7.212"},
                 {3, "NetworkUserName", ""}};
    for (const Case& c : cases)
    {
        SpecificEthParam r(c.network);
        EXPECT_EQ(r.getTNetworkId(), c.network);
        EXPECT_EQ(r.getSName(), c.name);
        EXPECT_EQ(r.getSIp(), c.ip);
    }
    SpecificEthParam none;
    EXPECT_EQ(none.getTNetworkId(), 4);
    EXPECT_EQ(none.getSName(), "NetworkUserName");

    SpecificEthParam wired(1);
    wired.activate();
    EXPECT_TRUE(wired.getBActive());
    EXPECT_EQ(wired.getSName(), "Ethernet2");
    SpecificEthParam wifi(5);
    wifi.activate();
    EXPECT_EQ(wifi.getSName(), "WIFI");
    wifi.setSMacAddress("aa");
    wifi.reset();
    EXPECT_EQ(wifi.getTNetworkId(), 4);
    EXPECT_EQ(wifi.getSName(), "NetworkUserName");
    EXPECT_EQ(wifi.getSMacAddress(), "aa"); // not part of the value

    SpecificEthParam a(0), b(0);
    b.setSMacAddress("x");
    EXPECT_EQ(a, b);
    a = b;
    EXPECT_EQ(a.getSMacAddress(), "");
    std::unique_ptr<SpecificEthParam> copy(b.clone());
    EXPECT_EQ(copy->getSMacAddress(), "");
}

TEST(SpecificEthParam, AddressIsNormalisedBothWays)
{
    struct Case
    {
        const char* stored;
        const char* written;
    } cases[] = {{"010.1.2.3", "10.1.2.3"},
                 {"192.168.001.010", "192.168.1.10"},
                 {"10.1.2.3", "10.1.2.3"},
                 {"", ""},
                 // Not an address: kept as it is, never made up from missing numbers.
                 {"host.local", "host.local"},
                 {"1.2.3", "1.2.3"},
                 {"1.2.3.4.5", "1.2.3.4.5"},
                 {"300.1.1.1", "300.1.1.1"},
                 {"0000000000000010.1.2.3", "10.1.2.3"},
                 // A number beyond int is not read as its wrapped value (10).
                 {"4294967306.1.1.1", "4294967306.1.1.1"},
                 {"-0.1.2.3", "-0.1.2.3"},
                 {"+1.2.3.4", "+1.2.3.4"},
                 {" 1.2.3.4", " 1.2.3.4"},
                 {"1. 2.3.4", "1. 2.3.4"},
                 {"1..3.4", "1..3.4"},
                 {"1.2.3.4 ", "1.2.3.4 "}};
    for (const Case& c : cases)
    {
        SpecificEthParam r;
        r.setSIp(c.stored);
        RecordingSerializer s;
        r.serializeAttributes(s);
        EXPECT_EQ(s.get<std::string>("sIp"), c.written);
        EXPECT_EQ(r.getSIp(), c.stored); // writing leaves the attribute
        EXPECT_EQ(s.written.size(), 10u);
        RecordingSerializer in;
        in.writeText(5, "sIp", c.stored);
        SpecificEthParam back;
        back.unserializeAttributes(in);
        EXPECT_EQ(back.getSIp(), c.written);
    }
}

TEST(SpecificEthParamWifi, DefaultsResetsAndActivation)
{
    SpecificEthParamWifi::setDefaultSecurityKey("settingskey_1");
    SpecificEthParamWifi none;
    EXPECT_EQ(none.getTNetworkId(), 4);
    EXPECT_EQ(none.getSSSID(), "Brevandel_1");
    EXPECT_EQ(none.getTLinkedNetwork(), 0);
    EXPECT_EQ(none.getListOfChannels(), kDefaultChannels);
    EXPECT_EQ(none.getSSecurityKey(), "settingskey_1");
    none.setSSSID("x");
    none.reset();
    EXPECT_TRUE(none.getListOfChannels().empty());
    EXPECT_EQ(none.getSSSID(), "Brevandel_1");

    SpecificEthParamWifi own(5);
    EXPECT_EQ(own.getSName(), "WIFI");
    EXPECT_EQ(own.getSIp(), "192.168.7.212");
    EXPECT_EQ(own.getECountryCode(), 4);
    EXPECT_EQ(own.getListOfChannels(), kDefaultChannels);
    own.setECountryCode(9);
    own.resetForNetwork(5);
    EXPECT_EQ(own.getECountryCode(), 9);
    own.reset();
    EXPECT_EQ(own.getECountryCode(), 4);

    SpecificEthParamWifi r;
    r.setBActive(true);
    EXPECT_FALSE(r.isActiveNetwork());
    r.setTLinkedNetwork(5);
    EXPECT_TRUE(r.isActiveNetwork());
    SpecificEthParamWifi o;
    o.activateOwnNetwork();
    EXPECT_TRUE(o.isActiveNetwork());
    EXPECT_EQ(o.getTWifiMode(), 1);
    EXPECT_EQ(o.getTRegulatoryDomain(), 1);

    // A unit's key stays its own when the setting changes later.
    SpecificEthParamWifi first;
    first.setSSecurityKey("unit_one_key1");
    SpecificEthParamWifi::setDefaultSecurityKey("otherdefault2");
    SpecificEthParamWifi second;
    EXPECT_EQ(first.getSSecurityKey(), "unit_one_key1");
    EXPECT_EQ(second.getSSecurityKey(), "otherdefault2");
    SpecificEthParamWifi::setDefaultSecurityKey("");
}

TEST(SpecificEthParamWifi, ChannelBandsAndComparison)
{
    EXPECT_EQ(SpecificEthParamWifi::getChannelBand(120), 0);
    EXPECT_EQ(SpecificEthParamWifi::getChannelBand(140), 3);
    struct Case
    {
        std::vector<std::int32_t> channels;
        std::int32_t domain;
        int code;
    } cases[] = {{kDefaultChannels, 3, 3}, {{36, 52}, 3, 30}, {{6, 149}, 200, 80},
                 {{120, 14}, 3, 0},        {{}, 3, 0},        {{1, 100, 165}, 154, 154 + 40 + 80}};
    for (const Case& c : cases)
    {
        SpecificEthParamWifi r;
        r.setListOfChannels(c.channels);
        r.setTRegulatoryDomain(c.domain);
        EXPECT_EQ(r.getChannelBandCode(), c.code);
    }

    struct Pair
    {
        std::vector<std::int32_t> a, b;
        bool equal;
    } pairs[] = {{{1, 6, 11}, {11, 1, 6}, true}, {{1, 1, 6}, {1, 6, 6}, true}, {{1, 6}, {1, 6, 11}, false}};
    for (const Pair& p : pairs)
    {
        SpecificEthParamWifi a, b;
        a.setListOfChannels(p.a);
        b.setListOfChannels(p.b);
        EXPECT_EQ(a == b, p.equal);
    }
    SpecificEthParamWifi a, b;
    b.setSSecurityKey("k");
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    b.setECountryCode(5);
    EXPECT_NE(a, b);
}

TEST(SpecificEthParamWifi, RoundTripAndCountryCodeRange)
{
    SpecificEthParamWifi r(5);
    r.setListOfChannels({36, 1});
    r.setSSecurityKey("secret_key_42");
    r.setECountryCode(33);
    r.setTDataRate(6);
    RecordingSerializer s;
    r.serializeAttributes(s);
    ASSERT_EQ(s.written.size(), 24u);
    EXPECT_EQ(s.written[10], (std::pair<int, std::string>{32, "tWifiMode"}));
    EXPECT_EQ(s.written.back(), (std::pair<int, std::string>{44, "eCountryCode"}));
    SpecificEthParamWifi back;
    const std::string quiet = loggedBy([&] { back.unserializeAttributes(s); });
    EXPECT_EQ(back, r);
    EXPECT_EQ(back.getListOfChannels(), (std::vector<std::int32_t>{36, 1})); // replaced, not appended
    EXPECT_EQ(quiet.find("secret_key_42"), std::string::npos);

    for (int code : {34, -1})
    {
        RecordingSerializer bad;
        bad.writeInt32(44, "eCountryCode", code);
        SpecificEthParamWifi target;
        target.setECountryCode(9);
        const std::string out = loggedBy([&] { target.unserializeAttributes(bad); });
        EXPECT_EQ(target.getECountryCode(), 4);
        EXPECT_NE(out.find("Country code is out of the enum range, received : " + std::to_string(code) +
                           " default to its default value..."),
                  std::string::npos)
            << out;
    }
}

TEST(KVR7EthernetConfig, LookupsAndTheirLogs)
{
    KVR7EthernetConfig c;
    for (std::int32_t network : {0, 1, 5})
        EXPECT_TRUE(loggedBy([&] { EXPECT_EQ(c.getItsSpecificEthParam(network), nullptr); }).empty());
    struct Case
    {
        std::int32_t network;
        const char* log;
    } cases[] = {{2, "Network NTWK_TSEC0_FRONT_PANEL is not available in KVR7EthernetConfig"},
                 {3, "Network NTWK_TSEC1 is not available in KVR7EthernetConfig"},
                 {4, "Network 4 is unknown"},
                 {6, "Network 6 is unknown"}};
    for (const Case& k : cases)
        EXPECT_NE(loggedBy([&] { EXPECT_EQ(c.getItsSpecificEthParam(k.network), nullptr); }).find(k.log),
                  std::string::npos);

    SpecificEthParam* unnamed = c.newItsSpecificEthParam();
    EXPECT_EQ(unnamed->getTNetworkId(), 4);
    c.newItsSpecificEthParam();
    EXPECT_EQ(c.getItsSpecificEthParam().size(), 2u);
    c.newItsSpecificEthParam(0);
    SpecificEthParam* zero = c.newItsSpecificEthParam(0);
    EXPECT_EQ(c.getItsSpecificEthParam().size(), 3u);
    EXPECT_EQ(c.getItsSpecificEthParam(0), zero);
    EXPECT_NE(loggedBy([&] { EXPECT_EQ(c.getItsSpecificEthParamWifi(0), nullptr); })
                  .find("Network 0 is not a Wifi configuration"),
              std::string::npos);
    SpecificEthParamWifi* wifi = c.newItsSpecificEthParamWifi(5);
    EXPECT_EQ(c.getItsSpecificEthParamWifi(5), wifi);
}

TEST(KVR7EthernetConfig, AddDeleteAndCopyOwnOnlyTheirRecords)
{
    KVR7EthernetConfig c;
    SpecificEthParam outside(1);
    outside.setSMacAddress("m");
    SpecificEthParam* copy = c.addItsSpecificEthParam(outside);
    EXPECT_NE(copy, &outside);
    EXPECT_EQ(*copy, outside);
    EXPECT_EQ(copy->getSMacAddress(), "");

    // Adding the configuration's own record: copied before the old one goes.
    SpecificEthParam* again = c.addItsSpecificEthParam(*copy);
    EXPECT_EQ(c.getItsSpecificEthParam().size(), 1u);
    EXPECT_EQ(again->getSIp(), "192.168.6.212");

    c.deleteItsSpecificEthParam(&outside); // not in the list: left alone
    EXPECT_EQ(c.getItsSpecificEthParam().size(), 1u);
    c.deleteItsSpecificEthParam(3);
    EXPECT_EQ(c.getItsSpecificEthParam().size(), 1u);

    SpecificEthParamWifi wifiOutside(5);
    c.addItsSpecificEthParamWifi(wifiOutside);
    c.getItsSpecificEthParam()[1]->setSMacAddress("mac");
    KVR7EthernetConfig assigned;
    assigned.newItsSpecificEthParam(0);
    assigned = c;
    ASSERT_EQ(assigned.getItsSpecificEthParam().size(), 2u);
    EXPECT_NE(assigned.getItsSpecificEthParamWifi(5), nullptr); // stays a Wi-Fi record
    for (SpecificEthParam* r : assigned.getItsSpecificEthParam())
        EXPECT_EQ(r->getSMacAddress(), "");
    EXPECT_EQ(assigned, c);
    KVR7EthernetConfig copied(c);
    EXPECT_EQ(copied, c);

    c.getItsGeneralEthParam()->setSDomain("d");
    c.reset();
    EXPECT_TRUE(c.getItsSpecificEthParam().empty());
    EXPECT_EQ(c.getGeneralEthParam().getSDomain(), "d");
    c.deleteItsSpecificEthParam(0);
}

TEST(KVR7EthernetConfig, ANewRecordOfANetworkIsTheOneFound)
{
    // Records read from a document may repeat a network; the record built or
    // added for that network afterwards is the one the lookup gives.
    KVR7EthernetConfig c;
    for (const char* address : {"10.0.0.1", "10.0.0.2"})
    {
        SpecificEthParamWifi* read = c.newItsSpecificEthParamWifi();
        read->setTNetworkId(5);
        read->setSIp(address);
    }
    c.newItsSpecificEthParam(0)->setSIp("10.0.1.1");
    SpecificEthParamWifi* fresh = c.newItsSpecificEthParamWifi(5);
    EXPECT_EQ(c.getItsSpecificEthParamWifi(5), fresh);
    EXPECT_EQ(c.getItsSpecificEthParam().size(), 2u);

    SpecificEthParamWifi outside(5);
    outside.setSIp("10.0.0.9");
    c.newItsSpecificEthParamWifi()->setTNetworkId(5);
    c.addItsSpecificEthParamWifi(outside);
    EXPECT_EQ(c.getItsSpecificEthParamWifi(5)->getSIp(), "10.0.0.9");
    EXPECT_EQ(c.getItsSpecificEthParam().size(), 2u);
    EXPECT_EQ(c.getItsSpecificEthParam(0)->getSIp(), "10.0.1.1");
}

TEST(KVR7EthernetConfig, ComparisonByNetwork)
{
    KVR7EthernetConfig a, b;
    b.newItsSpecificEthParam(1); // inactive: as if missing
    b.newItsSpecificEthParam(3); // other networks take no part
    EXPECT_EQ(a, b);
    b.getItsSpecificEthParam(1)->setBActive(true);
    EXPECT_NE(a, b);
    KVR7EthernetConfig c, d;
    d.newItsSpecificEthParamWifi(5); // a Wi-Fi record on one side only
    EXPECT_NE(c, d);
    c.newItsSpecificEthParamWifi(5);
    EXPECT_EQ(c, d);
    c.getItsGeneralEthParam()->setTDNSMode(2);
    EXPECT_NE(c, d);
}

TEST(KVR7EthernetConfig, RelationsWrittenAndChildrenCreated)
{
    KVR7EthernetConfig c;
    c.newItsSpecificEthParam(0);
    RecordingSerializer s;
    c.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 2u);
    EXPECT_EQ(s.relations[0].first, "itsGeneralEthParam");
    EXPECT_EQ(s.relations[1].first, "itsSpecificEthParam");
    EXPECT_EQ(s.relations[1].second.size(), 1u);
    bool created = true;
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsGeneralEthParam", "GeneralEthParam", 0, created),
              c.getItsGeneralEthParam());
    EXPECT_NE(dynamic_cast<SpecificEthParamWifi*>(c.unserializeGetCompositionPointer(
                  "itsSpecificEthParam", "SpecificEthParamWifi", 0, created)),
              nullptr);
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsSpecificEthParam", "SpecificEthParamX", 0, created),
              nullptr);
    EXPECT_EQ(c.getItsSpecificEthParam().size(), 2u);

    GeneralEthParam g;
    EXPECT_EQ(g.getSDefaultGateway(), "127.0.0.1");
    g.setSHostname("h");
    g.setBIsPowerOverEthernetEnabled(true);
    RecordingSerializer gs;
    g.serializeAttributes(gs);
    EXPECT_EQ(gs.indexOf("sDefaultGateway"), 0);
    GeneralEthParam back;
    back.unserializeAttributes(gs);
    EXPECT_EQ(back, g);
}
