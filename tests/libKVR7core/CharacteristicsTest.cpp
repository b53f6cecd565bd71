#include "Characteristics.h"
#include "ControllerCharacteristics.h"
#include "MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace characteristics_test
{
// Every key in document order, as the record's table lists them.
const char* const kDocumentOrder =
    "uiControllerType uiZunoModel uiZunoVersion sZunoShortText sZunoLongText sZunoCustomer uiNbMaxResults "
    "uiNbMaxResultsAP uiNbMaxCurve uiNbMaxPsetVersions uiNbMaxGeoLocBoxPosition uiNbMaxGeoLocPosition "
    "uiNbMaxGeoLocPositionLoaded uiNbMaxGeoLocPositionVersion uiMaxNbOfEvents uiNbMaxSpindle uiNbMaxTU "
    "uiNbMaxBTTU uiNbMaxBTTUInternalAP uiNbMaxBTTUStationMixed uiNbMaxTotalTU uiNbMaxPset "
    "uiNbMaxPsetForOvikTU "
    "uiNbMaxPsetLoaded uiNbMaxStep uiNbMaxAAForBTTU uiNbMaxAAForCabledTU uiNbMaxAAForOvikTU uiNbMaxAP "
    "uiNbMaxAPForOvikTU uiNbMaxAPLoaded uiNbMaxBatchCount uiNbMaxSynchronousWorkgroupTools "
    "uiNbMaxDrivesPerPowerbox uiNbMaxDrives uiNbMaxPowerbox uiNbInternalInput uiNbInternalOutput "
    "bLearningMode bQuickStep bKVRHub bVextra bKVR7HdlTool bKVR2HdlTool bKVR7Spindle bKVR2Spindle bKVRMatix "
    "bVirtualCable bBackup bResultsOnZuno bPsetsAPsOnZuno bPsetRemoteProg bWebserver bKVRDK bRemoteProg "
    "bSimpleAP bStaticAP bDynamicAP bDistributedAP bOneAccessPoint bEmbeddedFieldbuses bOpenProtocol "
    "bTarvoProtocol bPendrakeProtocol bOlvantaProtocol bKelmarProtocol bZantorProtocol bQZXMLProtocol "
    "bUlmeraSJC bHemuraProtocol bVarnelProtocol bBrevandelProtocolActivation bJog bQuenvard bSocketRelease "
    "bVibrationOnNok bTightTorqueCtrl bTightAngleCtrl bTightTqOrAngleCtrl bTightTqAndAngleCtrl bTightYieldPt "
    "bTightTorqueRate bLoosTorqueCtrl bLoosAngleCtrl bSelfTapStd bSelfTapAdv bPrevalingBw bPrevalingFw "
    "bJumpStep bActionOnNok bMotorCtlr2Speed bMotorCtlr3Speed bMotorAutoSpeed bHoldTorque bStepSynchro "
    "bTorqueSynchro bSeatingDetection bZeroTorqueAngle bECompass bBrakeRundownCtrl bBrakingCtrl bMonRehit "
    "bMonOverAllAngle bMonOverAllTime bMonCurrent bMonSlipOff bMonStickSlip bMon2ndTorque bMonYieldPoint "
    "bMonTorqueRate bMon2ndPartAngle bMon2ndAngle bMonTime bToolCalib bToolCalibComplete "
    "bSynchronousWorkgroup "
    "bSynchronousWorkgroupPrimary sVersionNumberArg bGeolocPosition bRemovableAccessory bBatteryTool "
    "bKVR7Node "
    "bKVR7Station bMultiKVR7 bEDU bHalqAdvanced uiNbMaxWirelessAccessories uiMaxPavorConfig "
    "uiMaxSynchronousWorkgroupPavorConfig uiOpenProtocolV2Level bIsPowerOverEthernetAvailable";

std::vector<std::string> keys()
{
    std::istringstream in(kDocumentOrder);
    std::vector<std::string> out;
    for (std::string key; in >> key;)
        out.push_back(key);
    return out;
}

// The default value text of a key as a stored document writes it.
std::string defaultText(const std::string& key)
{
    if (key == "bIsPowerOverEthernetAvailable")
        return "true";
    if (key[0] == 'u')
        return "-1";
    return key[0] == 'b' ? "false" : "";
}

std::string storeText(Characteristics& c)
{
    MarkUpPSBuffer support("ConfigFile");
    EXPECT_EQ(c.Store(support), 0);
    return support.getBuffer();
}

// The attribute lines of a stored record, in order.
std::vector<std::pair<std::string, std::string>> storedLines(Characteristics& c)
{
    std::istringstream in(storeText(c));
    std::vector<std::pair<std::string, std::string>> out;
    bool inside = false;
    for (std::string line; std::getline(in, line);)
    {
        if (line == "<Characteristics>")
            inside = true;
        else if (line == "</Characteristics>")
            inside = false;
        else if (inside && line.rfind("__Ident", 0) != 0)
        {
            const std::size_t colon = line.find(" :");
            std::string value = colon + 3 <= line.size() ? line.substr(colon + 3) : std::string();
            out.emplace_back(line.substr(0, colon), value);
        }
    }
    return out;
}

std::string document(const std::string& lines)
{
    return "<ConfigFile>\n__Ident : 0\n<Characteristics>\n" + lines + "</Characteristics>\n</ConfigFile>\n";
}

int loadText(Characteristics& c, const std::string& text, int mode = 1)
{
    MarkUpPSBuffer support;
    support.setBuffer(text);
    return c.Load(support, mode);
}

TEST(Characteristics, NewRecordWritesEveryAttributeInDocumentOrderAtItsDefault)
{
    Characteristics c;
    const auto lines = storedLines(c);
    const std::vector<std::string> expected = keys();
    ASSERT_EQ(expected.size(), 131u);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(lines[i].first, expected[i]) << i;
        EXPECT_EQ(lines[i].second, defaultText(expected[i])) << expected[i];
    }
    EXPECT_TRUE(c.getBIsPowerOverEthernetAvailable());
    EXPECT_EQ(c.getBWebserverReadText(), "");
    EXPECT_EQ(c, Characteristics());
}

// Each attribute read alone from a document reaches the record (seen through
// what the record writes back), and only that attribute.
TEST(Characteristics, EveryAttributeIsReadByItsKey)
{
    for (const std::string& key : keys())
    {
        std::string value = key[0] == 'u' ? "7" : key[0] == 's' ? "Some text" : "true";
        if (key == "bIsPowerOverEthernetAvailable")
            value = "false";
        Characteristics c;
        ASSERT_EQ(loadText(c, document(key + " : " + value + "\n")), 0) << key;
        for (const auto& line : storedLines(c))
        {
            std::string expected = line.first == key ? value : defaultText(line.first);
            // A module model above 1 switches the Brevandel protocol on by its default rule.
            if (key == "uiZunoModel" && line.first == "bBrevandelProtocolActivation")
                expected = "true";
            EXPECT_EQ(line.second, expected) << key << " / " << line.first;
        }
    }
}

TEST(Characteristics, ReadTextKeepsTheDocumentsWordAndOnlyFlagsWithOneHaveIt)
{
    Characteristics c;
    ASSERT_EQ(loadText(c, document("bWebserver : false\nbJog : true\nbKVR7Node : true\n")), 0);
    EXPECT_EQ(c.getBWebserverReadText(), "false");
    EXPECT_EQ(c.getBJogReadText(), "true");
    EXPECT_TRUE(c.getBJog());
    EXPECT_EQ(c.getBBackupReadText(), "") << "no line, no read text";
    EXPECT_TRUE(c.getBKVR7Node());

    // Equal values, one read text apart: not equal.
    Characteristics a;
    Characteristics b;
    b.setBSelfTapAdvReadText("false");
    EXPECT_NE(a, b);
    b.setBSelfTapAdvReadText("");
    EXPECT_EQ(a, b);
    b.setSZunoCustomer("x");
    EXPECT_NE(a, b);
}

TEST(Characteristics, BrevandelDefaultRuleWhenTheDocumentLacksIt)
{
    struct Case
    {
        std::string lines;
        bool flag;
        std::string readText;
    } cases[] = {
        {"", false, "false"},
        {"uiZunoModel : 2\nsZunoLongText : zUNO Plus\n", true, "true"},
        {"uiZunoModel : 2\n", true, "true"},
        {"uiZunoModel : 1\nsZunoLongText : zUNO Plus\n", false, "false"},
        {"uiZunoModel : 3\nsZunoLongText : zUNOMirrel\n", false, "false"},
        // The document's own line counts, whatever the module.
        {"uiZunoModel : 2\nbBrevandelProtocolActivation : false\n", false, "false"},
        {"bBrevandelProtocolActivation : true\n", true, "true"},
    };
    for (const Case& k : cases)
    {
        Characteristics c;
        ASSERT_EQ(loadText(c, document(k.lines)), 0) << k.lines;
        EXPECT_EQ(c.getBBrevandelProtocolActivation(), k.flag) << k.lines;
        EXPECT_EQ(c.getBBrevandelProtocolActivationReadText(), k.readText) << k.lines;
    }
}

TEST(Characteristics, UpperBoundsLogOneLineNamingTheLastBoundApplied)
{
    struct Case
    {
        std::string lines;
        int ap, pset, step, workgroup;
        std::string message; // empty: no line
    } cases[] = {
        {"uiNbMaxAP : 300\nuiNbMaxStep : 41\n", 250, -1, 40, -1,
         "uiNbMaxStep > NB_EXTREME_MAX_STEP_WITH_ZUNO_3"},
        {"uiNbMaxAP : 251\nuiNbMaxPset : 900\n", 250, 250, -1, -1, "uiNbMaxPset > NB_EXTREME_MAX_PSET"},
        {"uiNbMaxAP : 251\n", 250, -1, -1, -1, "uiNbMaxAP > NB_EXTREME_MAX_AP"},
        {"uiNbMaxSynchronousWorkgroupTools : 41\nuiNbMaxAP : 999\n", 250, -1, -1, 40,
         "uiNbMaxSynchronousWorkgroupTools > NB_EXTREME_MAX_SPINDLE"},
        {"uiNbMaxAP : 250\nuiNbMaxPset : 250\nuiNbMaxStep : 40\nuiNbMaxSynchronousWorkgroupTools : 40\n", 250,
         250, 40, 40, ""},
        {"uiNbMaxAP : -1\nuiNbMaxStep : -5\n", -1, -1, -5, -1, ""},
    };
    for (const Case& k : cases)
    {
        Characteristics c;
        testing::internal::CaptureStdout();
        ASSERT_EQ(loadText(c, document(k.lines)), 0) << k.lines;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.getUiNbMaxAP(), k.ap) << k.lines;
        EXPECT_EQ(c.getUiNbMaxPset(), k.pset) << k.lines;
        EXPECT_EQ(c.getUiNbMaxStep(), k.step) << k.lines;
        EXPECT_EQ(c.getUiNbMaxSynchronousWorkgroupTools(), k.workgroup) << k.lines;
        if (k.message.empty())
            EXPECT_EQ(out, "") << k.lines;
        else
        {
            EXPECT_NE(out.find("Characteristics|L"), std::string::npos) << out;
            EXPECT_NE(out.find("|LoadAttributes|" + k.message + "\n"), std::string::npos) << out;
            EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
        }
    }
}

TEST(Characteristics, UnknownKeysAndUnreadableValuesLeaveTheDefaults)
{
    Characteristics c;
    testing::internal::CaptureStdout();
    ASSERT_EQ(loadText(c, document("uiNbMaxFoo : 12\nuiNbMaxCurve : many\nuiNbMaxAP : 99999999999\n"
                                   "bWebserver : yes\n")),
              0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(c.getUiNbMaxCurve(), -1);
    EXPECT_EQ(c.getUiNbMaxAP(), -1) << "a value beyond 32 bits is not read";
    // A flag is true only for "true"; its read text keeps what the document wrote.
    EXPECT_FALSE(c.getBWebserver());
    EXPECT_EQ(c.getBWebserverReadText(), "yes");
}

TEST(Characteristics, FailedReadIsLoggedAndChangesNothing)
{
    Characteristics c;
    c.setUiNbMaxCurve(5);
    c.setBJogReadText("true");
    const Characteristics before = c;
    for (const std::string& text : {std::string("<ConfigFile>\n<Characteristics>\n"), std::string(""),
                                   std::string("<ConfigFile>\n<Other>\n</Other>\n</ConfigFile>\n")})
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(loadText(c, text), -2) << text;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("|Load| Parse Error"), std::string::npos)
            << text;
        EXPECT_EQ(c, before) << text;
    }
}

TEST(Characteristics, RelationPassAloneReadsNothing)
{
    Characteristics c;
    c.setUiNbMaxCurve(5);
    EXPECT_EQ(loadText(c, document("uiNbMaxCurve : 9\n"), 2), 0);
    EXPECT_EQ(c.getUiNbMaxCurve(), 5);
    EXPECT_EQ(loadText(c, document("uiNbMaxCurve : 9\n"), 0), 0);
    EXPECT_EQ(c.getUiNbMaxCurve(), 9);
}

TEST(Characteristics, WrittenThenReadBackEqualsButForTheReadTexts)
{
    Characteristics c;
    c.setUiControllerType(4);
    c.setUiNbMaxAP(250);
    c.setUiNbMaxStep(12);
    c.setSZunoLongText("Module\nline two");
    c.setSVersionNumberArg("v1.2");
    c.setBWebserver(true);
    c.setBKVR7Station(true);
    c.setBIsPowerOverEthernetAvailable(false);
    c.setBBrevandelProtocolActivation(true);
    const std::string text = storeText(c);

    Characteristics back;
    back.setUiNbMaxCurve(3); // reading starts from the defaults
    ASSERT_EQ(loadText(back, text), 0);
    EXPECT_EQ(storeText(back), text);
    EXPECT_EQ(back.getSZunoLongText(), "Module\nline two");
    EXPECT_NE(back, c) << "the read texts now hold the written words";
    EXPECT_EQ(back.getBWebserverReadText(), "true");
    EXPECT_EQ(back.getBJogReadText(), "false");

    // Reading twice gives what reading once gave.
    Characteristics again;
    ASSERT_EQ(loadText(again, text), 0);
    ASSERT_EQ(loadText(again, text), 0);
    EXPECT_EQ(again, back);
}
} // namespace characteristics_test
