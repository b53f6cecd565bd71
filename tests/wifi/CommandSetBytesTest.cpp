/*
 * Checks the exact bytes two Wi-Fi module command sets send and what they make of the answers.
 * Write tests fill a Wifi_config_data, have a board build the lines for a command and compare the
 * complete list. Answer tests feed raw bytes to parse and then read the result code and the
 * board's own configuration data. The boards keep state between calls, such as the software
 * version, the client or server role and the certificates last listed, and later lines and
 * verdicts depend on it, so the order of calls within a test matters.
 */
#include "BoardFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The second base puts odin, blue and build within reach of the tests. GoogleTest creates a new
// fixture object for each test.
class CommandSetBytesTest : public ::testing::Test, public BoardFixture
{
};

struct WriteCase
{
    const char* name;
    WifiCommandWrite command;
    // May be empty, in which case the command is built from the default configuration.
    std::function<void(Wifi_config_data&)> change;
    // The complete expected output in sending order. An empty list means that the command sends
    // nothing on this board.
    QList<QByteArray> lines;
};

void expectLines(BoardWifi& board, const QList<WriteCase>& cases)
{
    for (const WriteCase& c : cases)
    {
        // New data for each case, so that no setting leaks into the next one. The board itself is
        // shared by the whole table.
        Wifi_config_data d;
        // Calling an empty std::function would throw, and several rows pass nullptr.
        if (c.change)
            c.change(d);
        EXPECT_EQ(BoardFixture::build(board, c.command, d), c.lines) << c.name;
    }
}

TEST_F(CommandSetBytesTest, OdinWriteLines)
{
    // Text values are quoted, and a quote or backslash inside them is sent as a backslash and its
    // hex code: a"b becomes a\22b. The security type is mapped too: 6 goes out as 5, while 1 goes
    // out as 1. The rssi rows differ only in the enable flag, without which no line is built. The
    // peer row gets its options inserted before the closing quote.
    const QList<WriteCase> cases = {
        {"static mode by default", IPV4_MODE_WRITE, nullptr, {"AT+UWSC=0,100,1\r\n"}},
        {"dhcp", IPV4_MODE_WRITE, [](Wifi_config_data& d) { d.iIpAssignment = 1; }, {"AT+UWSC=0,100,2\r\n"}},
        {"ssid with quote",
         SSID_WRITE,
         [](Wifi_config_data& d) { d.sSsid = "a\"b"; },
         {"AT+UWSC=0,2,\"a\\22b\"\r\n"}},
        {"ssid with backslash and quote",
         SSID_WRITE,
         [](Wifi_config_data& d) { d.sSsid = "\\\""; },
         {"AT+UWSC=0,2,\"\\5C\\22\"\r\n"}},
        {"empty user", USERNAME_WRITE, nullptr, {"AT+UWSC=0,10,\"\"\r\n"}},
        {"host",
         HOSTNAME_WRITE,
         [](Wifi_config_data& d) { d.sHostname = "tool-1"; },
         {"AT+UNHN=\"tool-1\"\r\n"}},
        {"channels",
         RADIO_BAND_WRITE,
         [](Wifi_config_data& d) {
             // The zero and the second 6 are dropped and the order is kept, which leaves 1,6,11.
             d.lstChannels = QStringList{"1", "6", "0", "6", "11"};
         },
         {"AT+UWCL=1,6,11\r\n"}},
        {"unknown security is open",
         SECURITY_TYPE_WRITE,
         [](Wifi_config_data& d) { d.iSecurityType = 1; },
         {"AT+UWSC=0,5,1\r\n"}},
        {"certificate security",
         SECURITY_TYPE_WRITE,
         [](Wifi_config_data& d) { d.iSecurityType = 6; },
         {"AT+UWSC=0,5,5\r\n"}},
        {"key pass phrase",
         SECURITY_KEY_WRITE,
         [](Wifi_config_data& d)
         {
             // The number before the key follows from the security type: 2 gives 8. A line setting
             // parameter 15 to 0 comes first, as it does for the other types that have a key.
             d.iSecurityType = 2;
             d.sPassPhrase = "p\"w";
         },
         {"AT+UWSC=0,15,0\r\n", "AT+UWSC=0,8,\"p\\22w\"\r\n"}},
        {"key open as hex",
         SECURITY_KEY_WRITE,
         [](Wifi_config_data& d)
         {
             // Type 0 sends the key as hex digits without quotes around them, but the quotes are
             // part of the encoded bytes: "AB" with its quotes is 22 41 42 22.
             d.iSecurityType = 0;
             d.sPassPhrase = "AB";
         },
         {"AT+UWSC=0,15,0\r\n", "AT+UWSC=0,6,22414222\r\n"}},
        {"key user",
         SECURITY_KEY_WRITE,
         [](Wifi_config_data& d)
         {
             // Type 4 puts the key under 9, where type 2 uses 8.
             d.iSecurityType = 4;
             d.sPassPhrase = "x";
         },
         {"AT+UWSC=0,15,0\r\n", "AT+UWSC=0,9,\"x\"\r\n"}},
        {"key certificate",
         SECURITY_KEY_WRITE,
         [](Wifi_config_data& d)
         {
             // Type 6 uses 13, the same parameter that the select certificate row fills with the
             // private key's file name.
             d.iSecurityType = 6;
             d.sPassPhrase = "x";
         },
         {"AT+UWSC=0,15,0\r\n", "AT+UWSC=0,13,\"x\"\r\n"}},
        {"key type 1",
         SECURITY_KEY_WRITE,
         [](Wifi_config_data& d)
         {
             // Type 1 has no key line, so even the leading line for parameter 15 is left out,
             // although a pass phrase is set.
             d.iSecurityType = 1;
             d.sPassPhrase = "x";
         },
         {}},
        {"key type 5",
         SECURITY_KEY_WRITE,
         [](Wifi_config_data& d)
         {
             // Type 5 gives no lines either.
             d.iSecurityType = 5;
             d.sPassPhrase = "x";
         },
         {}},
        {"global security",
         GLOBAL_SECURITY_WRITE,
         [](Wifi_config_data& d)
         {
             // Combines the two commands above: the security type goes first, then both key lines.
             d.iSecurityType = 2;
             d.sPassPhrase = "k";
         },
         {"AT+UWSC=0,5,2\r\n", "AT+UWSC=0,15,0\r\n", "AT+UWSC=0,8,\"k\"\r\n"}},
        {"address",
         IPV4_ADRESS_WRITE,
         [](Wifi_config_data& d) { d.sIpAddress = "10.1.2.3"; },
         {"AT+UWSC=0,101,10.1.2.3\r\n"}},
        {"peer disable", DEFAULT_REMOTE_PEER_DISABLE_WRITE, nullptr, {"AT+UDDRP=0,\"\",2\r\n"}},
        {"peer, unknown version",
         DEFAULT_REMOTE_PEER_WRITE,
         [](Wifi_config_data& d) { d.sRemotePeer = "\"tcp://10.0.0.5:5000\""; },
         {"AT+UDSC=0,0,1,0,0\r\n",
          "AT+UDDRP=0,\"tcp://10.0.0.5:5000/?flush_tx=1&keepAlive=5000+1000+5\",2\r\n"}},
        {"client port",
         COMMUNICATION_PORT_WRITE,
         [](Wifi_config_data& d) { d.sPort = "4545"; },
         {"AT+UDSC=0,0,1,0,0\r\n"}},
        {"save", SAVE_NEW_CONFIG, nullptr, {"AT+UWSCA=0,1\r\n", "AT+UWSCA=0,2\r\n", "AT&W0\r\n"}},
        {"select certificate",
         SELECT_CERTIFICATE_WRITE,
         nullptr,
         {"AT+UWSC=0,12,\"ClientCertificate.pem\"\r\n", "AT+UWSC=0,13,\"ClientPrivateKey.pem\"\r\n",
          "AT+UWSC=0,15,0\r\n"}},
        {"rssi",
         RSSI_THRESHOLD_WRITE,
         [](Wifi_config_data& d) { d.bRoamingThresholdEnabled = true; },
         {"AT+UWCFG=6,-70\r\n"}},
        {"rssi hidden", RSSI_THRESHOLD_WRITE, nullptr, {}},
        {"restart", RESTART, nullptr, {"AT+CPWROFF\r\n"}},
        {"world mode", FORCE_WORLD_MODE, nullptr, {"AT+UWCFG=11,0\r\n"}},
        {"specific", SPECIFIC_PARAMS_WRITE, nullptr, {"AT+UDCFG=4,1000\r\n"}},
        {"old firmware block ack", BLOCK_ACK_WRITE, [](Wifi_config_data& d) { d.iBlockAck = 1; }, {}},
        {"not on odin", NETWORK_WRITE, nullptr, {}},
        {"no certificates listed", REMOVE_CURRENT_CERTIFICATE_WRITE, nullptr, {}},
    };
    // The port and peer rows expect the client role, in which the AT+UDSC line doesn't carry the
    // configured port 4545.
    odin.setServerPort(false);
    expectLines(odin, cases);
    // The row asking for block ack 1 sent nothing, and the board's own value still reads -1.
    EXPECT_EQ(odin.getWifiConfigData()->iBlockAck, -1);
    // Starts as false, so that the check below proves that the build sets it. The flag comes with
    // the empty list when the command is to be skipped.
    bool bSkip = false;
    Wifi_config_data d;
    EXPECT_TRUE(build(odin, PERFORMANCE_PARAMETERS_WRITE, d, &bSkip).isEmpty());
    EXPECT_TRUE(bSkip);
    EXPECT_EQ(odin.buildCommandRead(SW_VERSION), QList<QByteArray>{"AT+CGMR\r\n"});
    // Without a known version that supports block ack, a bare AT stands in for the read, so there
    // is still a line the module can answer.
    EXPECT_EQ(odin.buildCommandRead(BLOCK_ACK_READ), QList<QByteArray>{"AT\r\n"});
    // A read this board doesn't have gives a list with one empty entry, not an empty list.
    EXPECT_EQ(odin.buildCommandRead(NETWORK_READ), QList<QByteArray>{QByteArray()});
    EXPECT_EQ(odin.getCommandModeSequence(), "+++");
    EXPECT_EQ(odin.getCommandDelay(DESACTIVATE_WIFI_STATION_R), 1500);
}

TEST_F(CommandSetBytesTest, OdinFirmwareVersions)
{
    struct Case
    {
        const char* version;
        // Whether the version supports each feature. Both the write lines and the read lines
        // follow from it.
        bool bBlockAck, bQos;
        const char* options;
    };
    // The first two versions differ only in the number after the dash, so that number has to take
    // part in the comparison. Quality of service and the flags=3 peer options both appear with the
    // last version.
    const Case cases[] = {{"7.0.2-14", false, false, "/?flush_tx=1&keepAlive=5000+1000+5"},
                          {"7.0.2-15", true, false, "/?flush_tx=1&keepAlive=5000+1000+5"},
                          {"7.2.0-19", true, true, "/?flags=3&keepAlive=5000+1000+5"}};
    // Each on a command set of its own, then on one, newest first and back: each module is
    // judged by its own version.
    BoardODIN shared;
    int iRun = 0;
    // The first three runs use a new board each. The shared one then sees the versions at indexes
    // 2, 1, 0, 2, 0, 1, so support has to be withdrawn after an older version as well as granted
    // after a newer one.
    for (const int i : {0, 1, 2, 2, 1, 0, 2, 0, 1})
    {
        const Case& c = cases[i];
        BoardODIN own;
        // The counter is compared before it is raised, so runs 0 to 2 take the new board and runs
        // 3 to 8 the shared one.
        BoardODIN& board = iRun++ < 3 ? own : shared;
        // Must come first: the support flags and the lines built below depend on the version
        // stored by this parse.
        ASSERT_EQ(board.parse(SW_VERSION_W, QByteArray(c.version) + "\r\nOK\r\n"), PARSE_OK);
        EXPECT_EQ(board.getWifiConfigData()->sSoftwareVersion, c.version);
        EXPECT_EQ(board.isBlockAckSupported(), c.bBlockAck) << c.version;
        EXPECT_EQ(board.isQosSupported(), c.bQos) << c.version;
        Wifi_config_data d;
        d.sRemotePeer = "\"tcp://1.2.3.4:9\"";
        d.iBlockAck = 1;
        // Zero is a real value here and has to be sent as 27,0, not treated as unset.
        d.iQualityOfService = 0;
        // The peer command builds an AT+UDSC line before this one, so the line with the options is
        // the last.
        EXPECT_EQ(build(board, DEFAULT_REMOTE_PEER_WRITE, d).last(),
                  "AT+UDDRP=0,\"tcp://1.2.3.4:9" + QByteArray(c.options) + "\",2\r\n");
        EXPECT_EQ(build(board, BLOCK_ACK_WRITE, d),
                  c.bBlockAck ? QList<QByteArray>{"AT+UWCFG=23,1\r\n"} : QList<QByteArray>{});
        EXPECT_EQ(build(board, QUALITY_OF_SERVICE_WRITE, d),
                  c.bQos ? QList<QByteArray>{"AT+UWCFG=27,0\r\n"} : QList<QByteArray>{});
        EXPECT_EQ(board.buildCommandRead(BLOCK_ACK_READ).first(), c.bBlockAck ? "AT+UWCFG=23\r\n" : "AT\r\n");
        EXPECT_EQ(board.buildCommandRead(QUALITY_OF_SERVICE_READ).first(),
                  c.bQos ? "AT+UWCFG=27\r\n" : "AT\r\n");
        // The performance command follows quality of service support: six lines with it, none
        // without.
        EXPECT_EQ(build(board, PERFORMANCE_PARAMETERS_WRITE, d).size(), c.bQos ? 6 : 0);
    }
}

TEST_F(CommandSetBytesTest, OdinAnswerChecksAndValues)
{
    // OK alone doesn't finish a restart. The answer stays incomplete until the startup message has
    // come too, and the two may arrive in either order.
    EXPECT_EQ(odin.parse(RESTART, "\r\nOK\r\n"), PARSE_INCOMPLETE);
    EXPECT_EQ(odin.parse(RESTART, "\r\nOK\r\n+STARTUP\r\n"), PARSE_OK);
    EXPECT_EQ(odin.parse(RESTART_R, "+STARTUP\r\nOK\r\n"), PARSE_OK);
    // Silence is an error on this board, while the other command set accepts it.
    EXPECT_EQ(odin.parse(ENTER_COMMAND_MODE, ""), PARSE_ERROR);
    EXPECT_EQ(odin.parse(ENTER_COMMAND_MODE, "\r\nOK\r\n"), PARSE_OK);
    // The import is answered by a prompt for data, so the prompt counts as success without an OK.
    EXPECT_EQ(odin.parse(IMPORT_NEW_CERTIFICATE_WRITE, "\r\n>"), PARSE_OK);
    // No certificate listed: a refused removal is good.
    EXPECT_EQ(odin.parse(GET_CURRENT_LIST_CERTIFICATE_WRITE, "\r\nnone\r\nOK\r\n"), PARSE_OK);
    // The verdict on ERROR depends on the list parsed just before. The same answer is an error
    // further down, once certificates are listed.
    EXPECT_EQ(odin.parse(REMOVE_CURRENT_CERTIFICATE_WRITE, "\r\nERROR\r\n"), PARSE_OK);
    ASSERT_EQ(
        odin.parse(GET_CURRENT_LIST_CERTIFICATE_WRITE, "\r\n\"CA\",\"ca1\"\r\n\"PK\",\"key\"\r\nOK\r\n"),
        PARSE_OK);
    // The names come from the board's last listing, not from the configuration passed in. Each
    // listed certificate gives one line, with CA sent as type 0 and PK as type 2.
    EXPECT_EQ(build(odin, REMOVE_CURRENT_CERTIFICATE_WRITE, Wifi_config_data()),
              (QList<QByteArray>{"AT+USECMNG=2,0,\"ca1\"\r\n", "AT+USECMNG=2,2,\"key\"\r\n"}));
    EXPECT_EQ(odin.parse(REMOVE_CURRENT_CERTIFICATE_WRITE, "\r\nERROR\r\n"), PARSE_ERROR);

    // Points into the board, so the values parsed below show through it without being fetched
    // again.
    Wifi_config_data* d = odin.getWifiConfigData();
    ASSERT_EQ(odin.parse(DEFAULT_REMOTE_PEER_READ,
                         "+UDDRP:0,\"tcp://1.2.3.4:5/?flags=3&keepAlive=5000+1000+5\",2\r\nOK\r\n"),
              PARSE_OK);
    // The options from the slash on and the trailing ,2 are cut off, while the quotes stay.
    // Writing adds the options itself, so keeping them here would double them.
    EXPECT_EQ(d->sRemotePeer, "\"tcp://1.2.3.4:5\"");
    ASSERT_EQ(odin.parse(COMMUNICATION_PORT_READ, "+UDSC:0,0\r\nOK\r\n"), PARSE_OK);
    // An answer without a port field is stored as the text -1, so that it can't be taken for a
    // port.
    EXPECT_EQ(d->sPort, "-1");
    ASSERT_EQ(odin.parse(COMMUNICATION_PORT_READ, "+UDSC:0,1,4545\r\nOK\r\n"), PARSE_OK);
    EXPECT_EQ(d->sPort, "4545");
    EXPECT_EQ(d->sServerOption, "0");
    ASSERT_EQ(odin.parse(REGULATORY_DOMAIN_READ, "+UWSSTAT:8,2\r\nOK\r\n"), PARSE_OK);
    // The module's number is mapped, not copied: the 2 in the answer becomes domain 3.
    EXPECT_EQ(d->iRegulatoryDomain, 3);
    ASSERT_EQ(odin.parse(TOOL_MAC_ADDR_READ, "+UWAPMACADDR:D4CA6E000001\r\nOK\r\n"), PARSE_OK);
    EXPECT_EQ(d->sMacAddress, "D4CA6E000001");
    ASSERT_EQ(odin.parse(RSSI_THRESHOLD_READ, "+UWCFG:6,-70\r\nOK\r\n"), PARSE_OK);
    EXPECT_EQ(d->iRoamingThreshold, -70);
    // This is what the bare AT sent in place of an unsupported read gets back. It parses well and
    // leaves the value at -1.
    ASSERT_EQ(odin.parse(BLOCK_ACK_READ, "\r\nOK\r\n"), PARSE_OK);
    EXPECT_EQ(d->iBlockAck, -1);
}

TEST_F(CommandSetBytesTest, ConnectBlueWriteLines)
{
    // Lines end in a carriage return alone on this board. The escapes in quoted text are the same,
    // but the peer address loses its own quotes. Encryption mode 4 is sent as it is and 7 as 0.
    // The rssi row sends a threshold of -70 as 58, which is 128 higher.
    const QList<WriteCase> cases = {
        {"ssid",
         SSID_WRITE,
         [](Wifi_config_data& d) { d.sSsid = "Brevandel_1"; },
         {"AT*AGSSID=\"Brevandel_1\",1\r"}},
        {"dhcp", IPV4_MODE_WRITE, [](Wifi_config_data& d) { d.iIpAssignment = 1; }, {"AT*ANDHCP=1,1\r"}},
        {"network",
         NETWORK_WRITE,
         [](Wifi_config_data& d)
         {
             d.sIpAddress = "10.0.0.2";
             d.sSubnetMask = "255.0.0.0";
             d.sGateway = "10.0.0.1";
         },
         {"AT*ANIP=10.0.0.2,255.0.0.0,10.0.0.1,1\r"}},
        {"peer",
         DEFAULT_REMOTE_PEER_WRITE,
         [](Wifi_config_data& d) { d.sRemotePeer = "\"tcp://10.0.0.5:5000\""; },
         {"AT*ADWDRP=0,tcp://10.0.0.5:5000,2,0,\"KVR7\",1\r"}},
        {"port",
         COMMUNICATION_PORT_WRITE,
         [](Wifi_config_data& d)
         {
             // On this board the server role comes from the flag in the data and is sent right
             // after the port.
             d.sPort = "4545";
             d.bServerPortFlag = true;
         },
         {"AT*AMTL=4545,1,1\r"}},
        {"encryption 7",
         ENCRYPTION_TYPE_WRITE,
         [](Wifi_config_data& d) { d.iEncryptionMode = 7; },
         {"AT*AGEM=0,1\r"}},
        {"encryption 4",
         ENCRYPTION_TYPE_WRITE,
         [](Wifi_config_data& d) { d.iEncryptionMode = 4; },
         {"AT*AGEM=4,1\r"}},
        {"key",
         SECURITY_KEY_WRITE,
         [](Wifi_config_data& d) { d.sPassPhrase = "a\\b"; },
         {"AT*AGFP=\"a\\5Cb\",1\r"}},
        {"domain with groups",
         REGULATORY_DOMAIN_WRITE,
         [](Wifi_config_data& d)
         {
             // The channels raise the number sent from 3 to 133. Reading 133 back gives domain 3
             // again, as the answer test below checks.
             d.iRegulatoryDomain = 3;
             d.lstChannels = QStringList{"36", "100", "149"};
         },
         {"AT*AMRD=133,1\r"}},
        {"channels 120 to 128 add nothing",
         REGULATORY_DOMAIN_WRITE,
         [](Wifi_config_data& d)
         {
             // These channels leave the domain number 2 unchanged.
             d.iRegulatoryDomain = 2;
             d.lstChannels = QStringList{"120", "124", "128"};
         },
         {"AT*AMRD=2,1\r"}},
        {"data rate",
         DATA_RATE_WRITE,
         [](Wifi_config_data& d)
         {
             // The adaptation flag goes out as 1, directly after the rate.
             d.iDataRate = 12;
             d.bLinkAdaptation = true;
         },
         {"AT*AGRTE=12,1,1\r"}},
        {"list", GET_CURRENT_LIST_CERTIFICATE_WRITE, nullptr, {"AT*AFULS=\"/\"\r"}},
        {"select",
         SELECT_CERTIFICATE_WRITE,
         nullptr,
         {"AT*AGCERT=2,\"ClientCertificate.pem\",\"ClientPrivateKey.pem\",1\r"}},
        {"specific, client",
         SPECIFIC_PARAMS_WRITE,
         nullptr,
         {"ATS3003=50\r", "ATS3031=120\r", "ATS5000=1\r", "ATS5001=4000\r", "ATS5002=500\r", "ATS5003=15\r",
          "AT*ADNRP=1,1\r", "AT*AMPM=1,1\r", "AT*AMWS=0,0,0,0,0,1\r"}},
        {"qos",
         QUALITY_OF_SERVICE_WRITE,
         [](Wifi_config_data& d) { d.iQualityOfService = 1; },
         {"ATS3023=1\r"}},
        {"rssi",
         RSSI_THRESHOLD_WRITE,
         [](Wifi_config_data& d) { d.bRoamingThresholdEnabled = true; },
         {"ATS4012=58\r"}},
        {"restart gives no write line", RESTART, nullptr, {}},
        {"not on connectBlue", SW_VERSION_W, nullptr, {}},
    };
    expectLines(blue, cases);
    // Changes the role after the table has run, because its specific row expects the client form.
    blue.setServerPort(true);
    // Entry 6 is the AT*ADNRP line. Its first value is 1 for a client and 0 for a server, so the
    // test relies on the order of the lines in the row above.
    EXPECT_EQ(build(blue, SPECIFIC_PARAMS_WRITE, Wifi_config_data()).at(6), "AT*ADNRP=0,1\r");
    EXPECT_EQ(blue.buildCommandRead(QUALITY_OF_SERVICE_READ), QList<QByteArray>{"ATS3023?\r"});
    EXPECT_EQ(blue.buildCommandRead(SSID_READ), QList<QByteArray>{"AT*AGSSID?\r"});
    EXPECT_EQ(blue.getCommandModeSequence(), "///");
    // Holds although no version has been parsed on this board.
    EXPECT_TRUE(blue.isQosSupported());
}

TEST_F(CommandSetBytesTest, ConnectBlueAnswers)
{
    Wifi_config_data* d = blue.getWifiConfigData();
    // The rows run in order on one board, and the second data rate row relies on the rate of 7
    // left by the first. Thresholds are stored 128 lower than received: 58 becomes -70.
    const struct
    {
        WifiCommandRead command;
        QByteArray answer;
        // Captures the pointer to the board's data, so it sees the values as they are after its
        // row has been parsed.
        std::function<bool()> check;
    } cases[] = {
        {REGULATORY_DOMAIN_READ, "*AMRD:133\r\nOK\r\n", [d] { return d->iRegulatoryDomain == 3; }},
        {RSSI_THRESHOLD_READ, "ATS4012:58\r\nOK\r\n", [d] { return d->iRoamingThreshold == -70; }},
        // The offset would overflow: the value reads as none.
        {RSSI_THRESHOLD_READ, "\r\n-2147483648\r\nOK\r\n", [d] { return d->iRoamingThreshold == -128; }},
        {MANUFACTURER_ID, "*AILVI:\"connectBlue\",\"OWS451\",\"x\",\"y\",\"5.0.1\"\r\nOK\r\n",
         [d] { return d->sManufacturer == "connectBlue" && d->sSoftwareVersion == "5.0.1"; }},
        {NETWORK_READ, "*ANIP:10.0.0.2,255.0.0.0,10.0.0.1\r\nOK\r\n",
         [d] { return d->sIpAddress == "10.0.0.2" && d->sGateway == "10.0.0.1"; }},
        {COMMUNICATION_PORT_READ, "*AMTL:4545,1\r\nOK\r\n",
         [d] { return d->sPort == "4545" && d->bServerPortFlag; }},
        {DATA_RATE_READ, "*AGRTE:7,0\r\nOK\r\n", [d] { return d->iDataRate == 7 && !d->bLinkAdaptation; }},
        // Out of range: the rate stays, the adaptation flag is still taken.
        {DATA_RATE_READ, "*AGRTE:21,1\r\nOK\r\n", [d] { return d->iDataRate == 7 && d->bLinkAdaptation; }},
        {ENCRYPTION_TYPE_READ, "*AGEM:9\r\nOK\r\n", [d] { return d->iEncryptionMode == -1; }},
        {SSID_READ, "*AGSSID:\"net\"\r\nOK\r\n", [d] { return d->sSsid == "net"; }},
    };
    for (const auto& c : cases)
    {
        // A value out of range doesn't fail the parse. Encryption mode 9, for example, still gives
        // PARSE_OK and is stored as -1.
        EXPECT_EQ(blue.parse(c.command, c.answer), PARSE_OK) << c.answer.toStdString();
        EXPECT_TRUE(c.check()) << c.answer.toStdString();
    }
    // An empty answer passes here, but bytes that make no sense are still an error.
    EXPECT_EQ(blue.parse(ENTER_COMMAND_MODE, ""), PARSE_OK);
    EXPECT_EQ(blue.parse(ENTER_COMMAND_MODE, "garbage"), PARSE_ERROR);
    // A refused quality of service setting is tolerated, so ERROR counts as success for this
    // command.
    EXPECT_EQ(blue.parse(QUALITY_OF_SERVICE_WRITE, "\r\nERROR\r\n"), PARSE_OK);
    // The second entry has no size after its name and is left out of the list, so the removal
    // below builds a single line.
    ASSERT_EQ(blue.parse(GET_CURRENT_LIST_CERTIFICATE_WRITE,
                         "*AFULS:\"ClientCertificate.pem\",812\r\n*AFULS:\"odd\"\r\nOK\r\n"),
              PARSE_OK);
    EXPECT_EQ(build(blue, REMOVE_CURRENT_CERTIFICATE_WRITE, Wifi_config_data()),
              QList<QByteArray>{"AT*AFURM=\"ClientCertificate.pem\"\r"});
    // With a certificate listed there was something to remove, so the refusal is now an error.
    EXPECT_EQ(blue.parse(REMOVE_CURRENT_CERTIFICATE_WRITE, "\r\nERROR\r\n"), PARSE_ERROR);
}
} // namespace
