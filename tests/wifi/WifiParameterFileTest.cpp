/*
 * Checks how a Wi-Fi record becomes the text of a parameter file and comes back, on the two boards
 * odin and blue that BoardFixture supplies. A record goes through getDataToExport to text,
 * selectFileLines keeps the command lines or names what it refuses, and getDataToImport fills a
 * new record from the kept lines. The two round-trip tests pin the exact layout and the values
 * that survive. The other two feed hand-written lines to the selection and the import. The pass
 * phrase goes out with an export but must stay empty after an import.
 */
#include "BoardFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{
class WifiParameterFileTest : public ::testing::Test, public BoardFixture
{
protected:
    // Fields not set here keep the record's defaults, so a test that needs more of them sets them
    // on its own copy.
    static Wifi_config_data record()
    {
        Wifi_config_data d;
        d.iIpAssignment = 0;
        d.sIpAddress = "10.0.0.2";
        d.sSubnetMask = "255.255.255.0";
        d.sGateway = "10.0.0.1";
        // The quotes are part of the value: import gives the peer back inside them, even from a
        // line that carries none.
        d.sRemotePeer = "\"tcp://10.0.0.5:5000\"";
        // The value is one backslash, one double quote, then net: the two characters that must be
        // escaped inside a quoted command text.
        d.sSsid = "\\\"net";
        d.iSecurityType = 3;
        d.sUserName = "user";
        d.sDomainName = "corp";
        d.sPassPhrase = "p4ss";
        d.lstChannels = QStringList{"1", "6", "36"};
        d.sHostname = "tool-7";
        d.bRoamingThresholdEnabled = true;
        d.iRoamingThreshold = -70;
        return d;
    }
    // Export, line selection and import, as a file would carry them.
    static Wifi_config_data roundTrip(BoardWifi& board, const Wifi_config_data& d, QString* pText = nullptr)
    {
        const QString sText = board.getDataToExport(d);
        if (pText)
            *pText = sText;
        QStringList kept;
        QStringList rejections;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so does not
        // compile in a function that returns a record.
        EXPECT_TRUE(board.selectFileLines(sText.toUtf8(), kept, rejections));
        EXPECT_TRUE(rejections.isEmpty());
        Wifi_config_data out;
        board.getDataToImport(kept, out);
        return out;
    }
};

TEST_F(WifiParameterFileTest, OdinLayoutAndRoundTrip)
{
    QString sText;
    const Wifi_config_data out = roundTrip(odin, record(), &sText);
    // The anchor ties the match to the start of the text, and only date and time may vary. Line
    // ends matter: the fixed blocks end their commands with a bare newline, the record's own
    // commands with a carriage return first. Assignment 0 of the record goes out as 1 in the mode
    // line. The peer written here is empty, yet the record's own peer must come back below, so
    // import must not let this one stand.
    const QRegularExpression header(
        "^# ODIN Wifi-Station Config \\(file generated \\d\\d\\.\\d\\d\\.\\d{4} - "
        "\\d\\d:\\d\\d:\\d\\d - OVikConfig 1\\.3\\.2\\.0 \\)\n\n# Reset configuration 0\n"
        "AT\\+UWSCA=0,0\n\n# Desactivate Wifi station\nAT\\+UWSCA=0,4\n\n"
        "# Active station at start up\nAT\\+UWSC=0,0,1\n######## DO NOT REMOVE WHAT IS "
        "ABOVE\n\n# DEFAULT_REMOTE_PEER_DISABLE_WRITE\nAT\\+UDDRP=0,\"\",2\r\n\n"
        "# IPV4_MODE_WRITE\nAT\\+UWSC=0,100,1\r\n\n");
    EXPECT_TRUE(header.match(sText).hasMatch()) << sText.toStdString();
    // Backslash and quote go out as their hexadecimal ASCII codes, \5C and \22, so the only raw
    // quotes left are the two that enclose the text.
    EXPECT_TRUE(sText.contains("# SSID_WRITE\nAT+UWSC=0,2,\"\\5C\\22net\"\r\n\n"));
    // One heading may cover several commands: here both lines belong to the key's block.
    EXPECT_TRUE(sText.contains("# SECURITY_KEY_WRITE\nAT+UWSC=0,15,0\r\nAT+UWSC=0,9,\"p4ss\"\r\n\n"));
    // The order is fixed: save, load, activate and store come before the switch-off, which has to
    // be the last command since nothing after it would be carried out.
    EXPECT_TRUE(
        sText.endsWith("######## DO NOT REMOVE WHAT IS BELOW\n# Save configuration 0\nAT+UWSCA=0,1\n\n"
                       "# Load configuration 0\nAT+UWSCA=0,2\n\n# Activate configuration 0\nAT+UWSCA=0,3\n\n"
                       "# Store configuration (profile 0)\nAT&W0\n\n# Module switch OFF\nAT+CPWROFF\n"));

    const Wifi_config_data in = record();
    // A new record holds -1 here, so the 0 can only come from an imported line.
    EXPECT_EQ(out.iIpAssignment, in.iIpAssignment);
    EXPECT_EQ(out.sIpAddress, in.sIpAddress);
    EXPECT_EQ(out.sSubnetMask, in.sSubnetMask);
    EXPECT_EQ(out.sGateway, in.sGateway);
    EXPECT_EQ(out.sSsid, in.sSsid);
    EXPECT_EQ(out.iSecurityType, in.iSecurityType);
    EXPECT_EQ(out.sUserName, in.sUserName);
    EXPECT_EQ(out.sDomainName, in.sDomainName);
    EXPECT_EQ(out.lstChannels, in.lstChannels);
    EXPECT_EQ(out.sHostname, in.sHostname);
    EXPECT_EQ(out.iRoamingThreshold, in.iRoamingThreshold);
    EXPECT_EQ(out.sRemotePeer, in.sRemotePeer);
    // The pass phrase is the user's to send, never read back.
    EXPECT_TRUE(out.sPassPhrase.isEmpty());
}

TEST_F(WifiParameterFileTest, ConnectBlueLayoutAndRoundTrip)
{
    Wifi_config_data in = record();
    in.iSecurityType = 2;
    in.iEncryptionMode = 4;
    in.iRegulatoryDomain = 3;
    in.iDataRate = 9;
    in.bLinkAdaptation = true;
    in.sPort = "4545";
    in.bServerPortFlag = true;
    // The board has a server port setting of its own besides the record's flag; both are set
    // before the export.
    blue.setServerPort(true);
    QString sText;
    const Wifi_config_data out = roundTrip(blue, in, &sText);
    EXPECT_TRUE(sText.startsWith("# CONNECT BLUE Wifi-Station Config (file generated "));
    // The first parameter follows the header line directly: this layout has no reset block in
    // between.
    EXPECT_TRUE(sText.contains(" )\n\n# IPV4_MODE_WRITE\nAT*ANDHCP=0,1\r\n"));
    // The threshold is written with 128 added: -70 + 128 = 58. Import takes the 128 off again.
    EXPECT_TRUE(sText.contains("# RSSI_THRESHOLD_WRITE\nATS4012=58\r\n"));
    EXPECT_TRUE(sText.endsWith("# End\n"));
    EXPECT_EQ(out.sIpAddress, in.sIpAddress);
    EXPECT_EQ(out.sGateway, in.sGateway);
    EXPECT_EQ(out.sSsid, in.sSsid);
    EXPECT_EQ(out.iSecurityType, 2);
    EXPECT_EQ(out.iEncryptionMode, 4);
    EXPECT_EQ(out.iRegulatoryDomain, 3);
    EXPECT_EQ(out.iDataRate, 9);
    EXPECT_TRUE(out.bLinkAdaptation);
    EXPECT_EQ(out.sPort, "4545");
    EXPECT_TRUE(out.bServerPortFlag);
    EXPECT_EQ(out.iRoamingThreshold, -70);
    EXPECT_EQ(out.lstChannels, in.lstChannels);
    EXPECT_EQ(out.sRemotePeer, "\"tcp://10.0.0.5:5000\"");
    EXPECT_TRUE(out.sPassPhrase.isEmpty());
}

TEST_F(WifiParameterFileTest, LineSelection)
{
    QStringList kept;
    QStringList rejections;
    // A line of spaces counts as blank. A file with nothing to send is still accepted, with an
    // empty list.
    EXPECT_TRUE(odin.selectFileLines("# only\n\n   \n# comments\n", kept, rejections));
    EXPECT_TRUE(kept.isEmpty());

    kept.clear();
    // Only a # in the first column makes a comment; after a space the line is kept as it stands.
    // CR LF, a lone CR and a lone LF each end a line, and CR LF leaves no empty line between.
    EXPECT_TRUE(odin.selectFileLines(" # not a comment\r\nAT+UWSCA=0,1\rAT+UWSCA=0,2\n", kept, rejections));
    EXPECT_EQ(kept, (QStringList{" # not a comment", "AT+UWSCA=0,1", "AT+UWSCA=0,2"}));

    // connectBlue refuses an ODIN station line but not AT+UWSCA; the file is read to its end.
    kept.clear();
    EXPECT_FALSE(blue.selectFileLines("AT+UWSCA=0,0\nAT+UWSC=0,2,\"x\"\nAT+UWSC=0,5,2\nAT*AGAM=2,1\n", kept,
                                      rejections));
    // The last line comes after both refused ones and is still kept, so a caller must go by the
    // returned false and not by whether the list has lines.
    EXPECT_EQ(kept, (QStringList{"AT+UWSCA=0,0", "AT*AGAM=2,1"}));
    // One entry for each refused line, even when the texts are equal.
    EXPECT_EQ(rejections, (QStringList{"DCT_MOT_WIFI_SETTINGS_INCOMPATIBLE_WITH_MODULE_OWS-451",
                                       "DCT_MOT_WIFI_SETTINGS_INCOMPATIBLE_WITH_MODULE_OWS-451"}));

    rejections.clear();
    kept.clear();
    EXPECT_FALSE(odin.selectFileLines("AT*ANIP=1.2.3.4,255.0.0.0,1.2.3.1,1\n", kept, rejections));
    EXPECT_EQ(rejections, QStringList{"DCT_MOT_WIFI_SETTINGS_INCOMPATIBLE_WITH_MODULE_ODIN-W2"});

    // A text holding a raw double quote would send more parameters: the file is refused;
    // the same text in the module's spelling is kept.
    for (BoardWifi* board : {static_cast<BoardWifi*>(&blue), static_cast<BoardWifi*>(&odin)})
    {
        // The quote after Shop ends the text early, so what follows it would be read as further
        // parameters of the command.
        const QString sLine =
            board == &blue ? "AT*AGSSID=\"Shop\",\"0\",\"x\",1" : "AT+UWSC=0,2,\"Shop\",\"x\"";
        rejections.clear();
        kept.clear();
        EXPECT_FALSE(board->selectFileLines((sLine + "\n").toUtf8(), kept, rejections));
        EXPECT_TRUE(kept.isEmpty());
        // The message carries just the part before the equals sign, AT*AGSSID or AT+UWSC, and none
        // of the values.
        EXPECT_EQ(rejections, QStringList{"DCT_MOT_WIFI_UNESCAPED_QUOTE_" + sLine.left(sLine.indexOf('='))});
    }
    rejections.clear();
    kept.clear();
    EXPECT_TRUE(blue.selectFileLines("AT*AGSSID=\"Sh\\22op\",1\nAT*AGFP=\"k\\5Cey\",1\n", kept, rejections));
    // Selection keeps the escapes as written; it does not decode them.
    EXPECT_EQ(kept, (QStringList{"AT*AGSSID=\"Sh\\22op\",1", "AT*AGFP=\"k\\5Cey\",1"}));
    EXPECT_TRUE(rejections.isEmpty());
}

TEST_F(WifiParameterFileTest, ImportRules)
{
    Wifi_config_data d;
    odin.getDataToImport({"AT+UWSC=0,100,9\r\n", "AT+UDDRP=0,\"tcp://1.2.3.4:5/?flags=3\",2\r\n",
                          "AT+UNKNOWN\r\n", "AT+UWSC=0,8,\"secret\"\r\n"},
                         d);
    // 9 is no mode the import knows, so the field stays at its "not set" value.
    EXPECT_EQ(d.iIpAssignment, -1);
    // Everything from the slash after the port is cut, and so is the number after the text.
    EXPECT_EQ(d.sRemotePeer, "\"tcp://1.2.3.4:5\"");
    EXPECT_TRUE(d.sPassPhrase.isEmpty());
    EXPECT_EQ(odin.getCommandFromLine("AT+UWSC=0,100,1\r\n"), IPV4_MODE_WRITE);
    EXPECT_EQ(odin.getCommandFromLine("AT+CGMR"), UNKNOWN_COMMAND_WRITE);
    EXPECT_TRUE(odin.isPassPhraseLine("AT+UWSC=0,8,\"secret\""));
    // Same command as the line above: the second number, 8 or 2, tells the pass phrase from other
    // settings.
    EXPECT_FALSE(odin.isPassPhraseLine("AT+UWSC=0,2,\"net\""));
    EXPECT_TRUE(blue.isPassPhraseLine("AT*AGFP=\"secret\",1"));

    Wifi_config_data c;
    blue.getDataToImport({"ATS4012=58\r", "AT*ADWDRP=0,tcp://1.2.3.4:5,2,0,\"KVR7\",1\r", "AT*AMRD=133,1\r"},
                         c);
    EXPECT_EQ(c.iRoamingThreshold, -70);
    // The line has the address without quotes; import adds them, so both boards give a peer in one
    // form.
    EXPECT_EQ(c.sRemotePeer, "\"tcp://1.2.3.4:5\"");
    // The domain is translated and not copied: the line's 133 becomes 3 in the record.
    EXPECT_EQ(c.iRegulatoryDomain, 3);
}
} // namespace
