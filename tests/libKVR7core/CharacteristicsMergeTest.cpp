#include "Characteristics.h"
#include "MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace characteristics_merge_test
{
Characteristics merged(const Characteristics& controller, const Characteristics& module,
                       std::string* log = nullptr)
{
    Characteristics out;
    testing::internal::CaptureStdout();
    out.Merge(controller, module);
    const std::string text = testing::internal::GetCapturedStdout();
    if (log)
        *log = text;
    return out;
}

// A controller record whose lower-bounded limits are all set, so that a merge logs nothing.
Characteristics sound()
{
    Characteristics c;
    for (auto setter : {&Characteristics::setUiNbMaxResults,
                        &Characteristics::setUiNbMaxResultsAP,
                        &Characteristics::setUiNbMaxCurve,
                        &Characteristics::setUiMaxNbOfEvents,
                        &Characteristics::setUiNbMaxSpindle,
                        &Characteristics::setUiNbMaxTU,
                        &Characteristics::setUiNbMaxBTTU,
                        &Characteristics::setUiNbMaxTotalTU,
                        &Characteristics::setUiNbMaxPset,
                        &Characteristics::setUiNbMaxPsetVersions,
                        &Characteristics::setUiNbMaxStep,
                        &Characteristics::setUiNbMaxAAForCabledTU,
                        &Characteristics::setUiNbMaxAAForBTTU,
                        &Characteristics::setUiNbMaxAP,
                        &Characteristics::setUiNbMaxBatchCount,
                        &Characteristics::setUiNbMaxGeoLocPosition,
                        &Characteristics::setUiNbMaxGeoLocPositionVersion,
                        &Characteristics::setUiNbMaxSynchronousWorkgroupTools,
                        &Characteristics::setUiNbInternalInput,
                        &Characteristics::setUiNbInternalOutput,
                        &Characteristics::setUiOpenProtocolV2Level})
        (c.*setter)(10);
    return c;
}

TEST(CharacteristicsMerge, TwoDefaultRecordsGiveTheLowerBoundsAndOneLine)
{
    std::string log;
    const Characteristics m = merged(Characteristics(), Characteristics(), &log);
    struct Case
    {
        int (Characteristics::*getter)() const;
        int expected;
    } cases[] = {
        {&Characteristics::getUiNbMaxResults, 1},
        {&Characteristics::getUiNbMaxResultsAP, 1},
        {&Characteristics::getUiNbMaxCurve, 0},
        {&Characteristics::getUiMaxNbOfEvents, 1},
        {&Characteristics::getUiNbMaxSpindle, 0},
        {&Characteristics::getUiNbMaxTU, 0},
        {&Characteristics::getUiNbMaxBTTU, 0},
        {&Characteristics::getUiNbMaxTotalTU, 0},
        {&Characteristics::getUiNbMaxPset, 1},
        {&Characteristics::getUiNbMaxPsetVersions, 1},
        {&Characteristics::getUiNbMaxStep, 1},
        {&Characteristics::getUiNbMaxAAForCabledTU, 1},
        {&Characteristics::getUiNbMaxAAForBTTU, 1},
        {&Characteristics::getUiNbMaxAP, 1},
        {&Characteristics::getUiNbMaxBatchCount, 1},
        {&Characteristics::getUiNbMaxGeoLocPosition, 1},
        {&Characteristics::getUiNbMaxGeoLocPositionVersion, 1},
        {&Characteristics::getUiNbMaxSynchronousWorkgroupTools, 0},
        {&Characteristics::getUiNbInternalInput, 0},
        {&Characteristics::getUiNbInternalOutput, 0},
        {&Characteristics::getUiOpenProtocolV2Level, 0},
        // Not bounded: stays unset.
        {&Characteristics::getUiControllerType, -1},
        {&Characteristics::getUiNbMaxBTTUInternalAP, -1},
        {&Characteristics::getUiNbMaxPsetForOvikTU, -1},
        {&Characteristics::getUiNbMaxAPLoaded, -1},
        {&Characteristics::getUiNbMaxGeoLocBoxPosition, -1},
        {&Characteristics::getUiMaxPavorConfig, -1},
        {&Characteristics::getUiNbMaxWirelessAccessories, -1},
    };
    for (const Case& k : cases)
        EXPECT_EQ((m.*k.getter)(), k.expected);
    EXPECT_TRUE(m.getBIsPowerOverEthernetAvailable());
    EXPECT_NE(log.find("|Merge|Default value used, Characteristics file may be corrupted\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line: " << log;

    std::string quiet;
    merged(sound(), Characteristics(), &quiet);
    EXPECT_EQ(quiet, "");
}

TEST(CharacteristicsMerge, ModuleValueCountsOnlyWhenSet)
{
    Characteristics controller = sound();
    controller.setUiNbMaxPset(40);
    controller.setUiNbMaxAPLoaded(3);
    controller.setSZunoCustomer("Plant");
    controller.setBWebserver(true);
    controller.setBJog(true);
    controller.setSVersionNumberArg("ctl");
    controller.setBKVR7Node(true);

    Characteristics module;
    module.setUiNbMaxPset(120);
    module.setBWebserverReadText("false"); // the module's document says off
    module.setBJog(false);                 // no read text: holds its default only
    module.setSZunoShortText("zShort");

    const Characteristics m = merged(controller, module);
    EXPECT_EQ(m.getUiNbMaxPset(), 120);
    EXPECT_EQ(m.getUiNbMaxAPLoaded(), 3);
    EXPECT_EQ(m.getSZunoCustomer(), "Plant");
    EXPECT_EQ(m.getSZunoShortText(), "zShort");
    EXPECT_FALSE(m.getBWebserver());
    EXPECT_TRUE(m.getBJog());
    EXPECT_EQ(m.getBWebserverReadText(), "") << "the merge writes no read text";
    // Never written by the merge.
    EXPECT_EQ(m.getSVersionNumberArg(), "");
    EXPECT_FALSE(m.getBKVR7Node());
}

TEST(CharacteristicsMerge, QZXMLModuleOnTheFirstControllerTypesKeepsTheControllersResults)
{
    struct Case
    {
        int controllerType;
        bool qzxml;
        bool controllersResults;
    } cases[] = {{0, true, true},  {1, true, true},   {2, true, true},
                 {3, true, false}, {-1, true, false}, {1, false, false}};
    for (const Case& k : cases)
    {
        Characteristics controller = sound();
        controller.setUiControllerType(k.controllerType);
        controller.setBResultsOnZuno(true);
        controller.setBPsetsAPsOnZuno(true);
        Characteristics module;
        module.setBQZXMLProtocol(k.qzxml);
        module.setBQZXMLProtocolReadText(k.qzxml ? "true" : "false");
        module.setBResultsOnZuno(false);
        module.setBResultsOnZunoReadText("false");
        module.setBPsetsAPsOnZuno(false);
        module.setBPsetsAPsOnZunoReadText("false");
        module.setUiNbMaxResults(500);
        module.setUiNbMaxResultsAP(501);
        module.setUiNbMaxCurve(502);
        module.setUiNbMaxPsetVersions(503);
        module.setUiMaxNbOfEvents(504);
        const Characteristics m = merged(controller, module);
        const int offset = k.controllersResults ? 0 : 1;
        EXPECT_EQ(m.getUiNbMaxResults(), offset ? 500 : 10) << k.controllerType;
        EXPECT_EQ(m.getUiNbMaxResultsAP(), offset ? 501 : 10) << k.controllerType;
        EXPECT_EQ(m.getUiNbMaxCurve(), offset ? 502 : 10) << k.controllerType;
        EXPECT_EQ(m.getUiNbMaxPsetVersions(), offset ? 503 : 10) << k.controllerType;
        EXPECT_EQ(m.getUiMaxNbOfEvents(), offset ? 504 : 10) << k.controllerType;
        EXPECT_EQ(m.getBResultsOnZuno(), k.controllersResults) << k.controllerType;
        EXPECT_EQ(m.getBPsetsAPsOnZuno(), k.controllersResults) << k.controllerType;
    }
}

TEST(CharacteristicsMerge, TighteningUnitLimitsStayWithControllerTypesZeroAndTwo)
{
    for (int type : {0, 1, 2, 3, 4})
    {
        Characteristics controller = sound();
        controller.setUiControllerType(type);
        Characteristics module;
        module.setUiNbMaxTU(3);
        module.setUiNbMaxBTTU(4);
        module.setUiNbMaxTotalTU(5);
        const Characteristics m = merged(controller, module);
        const bool kept = type == 0 || type == 2;
        EXPECT_EQ(m.getUiNbMaxTU(), kept ? 10 : 3) << type;
        EXPECT_EQ(m.getUiNbMaxBTTU(), kept ? 10 : 4) << type;
        EXPECT_EQ(m.getUiNbMaxTotalTU(), kept ? 10 : 5) << type;
    }
}

TEST(CharacteristicsMerge, EditionRulesForSeatingDetectionAndZeroTorqueAngle)
{
    struct Case
    {
        int model;
        std::string longText;
        std::string moduleReadText; // of both flags, with the module's flags true
        bool expected;
        std::string readText;
    } cases[] = {
        {2, "zUNO Plus", "", true, "key"},    {2, "zUNOMirrel", "", false, ""},
        {2, "zUNO Plus", "false", false, ""}, {1, "zUNO Plus", "true", false, ""},
        {-1, "", "true", true, ""},
    };
    for (const Case& k : cases)
    {
        Characteristics module;
        module.setUiZunoModel(k.model);
        module.setSZunoLongText(k.longText);
        module.setBSeatingDetection(k.moduleReadText == "true");
        module.setBSeatingDetectionReadText(k.moduleReadText);
        module.setBZeroTorqueAngle(k.moduleReadText == "true");
        module.setBZeroTorqueAngleReadText(k.moduleReadText);
        const Characteristics m = merged(sound(), module);
        EXPECT_EQ(m.getBSeatingDetection(), k.expected) << k.model << k.longText << k.moduleReadText;
        EXPECT_EQ(m.getBZeroTorqueAngle(), k.expected) << k.model << k.longText << k.moduleReadText;
        EXPECT_EQ(m.getBSeatingDetectionReadText(), k.readText == "key" ? "bSeatingDetection" : "");
        EXPECT_EQ(m.getBZeroTorqueAngleReadText(), k.readText == "key" ? "bZeroTorqueAngle" : "");
    }
}

TEST(CharacteristicsMerge, PavorLimitsAndPowerOverEthernetAreTheControllers)
{
    Characteristics controller = sound();
    controller.setUiMaxPavorConfig(7);
    controller.setBIsPowerOverEthernetAvailable(false);
    Characteristics module;
    module.setUiMaxPavorConfig(70);
    module.setUiMaxSynchronousWorkgroupPavorConfig(71);
    module.setUiControllerType(6);
    module.setUiZunoVersion(9);
    const Characteristics m = merged(controller, module);
    EXPECT_EQ(m.getUiMaxPavorConfig(), 7);
    EXPECT_EQ(m.getUiMaxSynchronousWorkgroupPavorConfig(), -1);
    EXPECT_FALSE(m.getBIsPowerOverEthernetAvailable());
    EXPECT_EQ(m.getUiControllerType(), 6);
    EXPECT_EQ(m.getUiZunoVersion(), 9);
}

// A module's document read over a controller's document: the merged record
// follows the rules, and written then read back it is the same record.
TEST(CharacteristicsMerge, DocumentsReadMergedWrittenAndReadBack)
{
    auto read = [](const std::string& lines)
    {
        Characteristics c;
        MarkUpPSBuffer support;
        support.setBuffer("<ConfigFile>\n__Ident : 0\n<Characteristics>\n" + lines +
                          "</Characteristics>\n</ConfigFile>\n");
        EXPECT_EQ(c.Load(support, 1), 0);
        return c;
    };
    const Characteristics controller =
        read("uiControllerType : 3\nuiNbMaxResults : 1000\nuiNbMaxPset : 50\nuiNbMaxStep : 20\n"
             "bWebserver : true\nbJog : true\nuiMaxPavorConfig : 4\n");
    const Characteristics module = read("uiZunoModel : 2\nsZunoLongText : zUNO Plus\nuiNbMaxPset : 300\n"
                                        "bWebserver : false\nuiNbMaxResults : 5000\n");
    Characteristics m;
    m.Merge(controller, module);
    EXPECT_EQ(m.getUiControllerType(), 3);
    EXPECT_EQ(m.getUiNbMaxResults(), 5000);
    EXPECT_EQ(m.getUiNbMaxPset(), 250) << "the module's document was bounded on reading";
    EXPECT_EQ(m.getUiNbMaxStep(), 20);
    EXPECT_FALSE(m.getBWebserver());
    EXPECT_TRUE(m.getBJog());
    EXPECT_TRUE(m.getBBrevandelProtocolActivation()) << "the module's rule-made value wins";
    EXPECT_TRUE(m.getBSeatingDetection());
    EXPECT_EQ(m.getUiMaxPavorConfig(), 4);

    MarkUpPSBuffer out("ConfigFile");
    ASSERT_EQ(m.Store(out), 0);
    Characteristics back;
    MarkUpPSBuffer in;
    in.setBuffer(out.getBuffer());
    ASSERT_EQ(back.Load(in, 1), 0);
    MarkUpPSBuffer again("ConfigFile");
    ASSERT_EQ(back.Store(again), 0);
    EXPECT_EQ(again.getBuffer(), out.getBuffer());
    EXPECT_EQ(back.getUiNbMaxResults(), 5000);
    EXPECT_TRUE(back.getBSeatingDetection());
}
} // namespace characteristics_merge_test
