#include "IODeviceConfigConfigurableIOs.h"
#include "ReindexTubenutParam.h"
#include "RunReverseParam.h"
#include "ScannerConfig.h"
#include "SpindleParameter.h"
#include "ToolConfigBT.h"
#include "ToolConfigCabledTool.h"
#include "ToolConfigLumaspan.h"
#include "ToolConfigOvikWifi.h"
#include "ToolRecordTest.h"

#include <cmath>

TEST(ToolConfigSpecific, KindsCarryTheirTypeOnly)
{
    ToolConfigCabledTool cabled;
    ToolConfigBT bt;
    ToolConfigOvikWifi wifi;
    ToolConfigLumaspan lumaspan;
    EXPECT_EQ(cabled.getTTypeTool(), 1);
    EXPECT_EQ(bt.getTTypeTool(), 2);
    EXPECT_EQ(wifi.getTTypeTool(), 4);
    EXPECT_EQ(lumaspan.getTTypeTool(), 5);
    EXPECT_EQ(cabled.getClassName(), "ToolConfigCabledTool");
    EXPECT_EQ(bt.getClassName(), "ToolConfigBT");
    EXPECT_EQ(wifi.getClassName(), "ToolConfigOvikWifi");
    EXPECT_EQ(lumaspan.getKindName(), "ToolConfigLumaspan");

    ToolConfigBT other;
    other.setTTypeTool(7);
    EXPECT_TRUE(bt == other);
    EXPECT_FALSE(bt != other);
    bt = other;
    EXPECT_EQ(bt.getTTypeTool(), 7);
    bt.resetAttributes();
    EXPECT_EQ(bt.getTTypeTool(), 2);
    cabled.setTTypeTool(0);
    cabled.initTypeTool();
    EXPECT_EQ(cabled.getTTypeTool(), 1);

    RecordingSerializer s;
    bt.serializeAttributes(s);
    cabled.serializeAttributes(s);
    EXPECT_TRUE(s.written.empty());
}

TEST(ScannerConfig, DefaultsRoundTripAndEquality)
{
    ScannerConfig d;
    EXPECT_EQ(d.getUiMaxScanTime(), 3u);
    EXPECT_EQ(d.getTOkLedBehavior(), 1);
    EXPECT_TRUE(d.getBStartWithScanButton());
    EXPECT_FALSE(d.getBStartWithHandleTrigger());
    EXPECT_FALSE(d.getBStartWithFrontTrigger());
    EXPECT_EQ(d.getClassName(), "ScannerConfig");

    ScannerConfig c;
    c.setUiMaxScanTime(7);
    c.setTOkLedBehavior(2);
    c.setBStartWithScanButton(false);
    c.setBStartWithHandleTrigger(true);
    c.setBStartWithScanInputEvent(true);
    c.setBStartWithMiddleCourseTrigger(true);
    c.setBStartWithFunctionTrigger(true);
    c.setBStartWithFrontTrigger(true);
    ScannerConfig target;
    expectRoundTrip(c, target,
                    {{1, "uiMaxScanTime"},
                     {2, "tOkLedBehavior"},
                     {3, "bStartWithScanButton"},
                     {4, "bStartWithHandleTrigger"},
                     {5, "bStartWithScanInputEvent"},
                     {6, "bStartWithMiddleCourseTrigger"},
                     {7, "bStartWithFunctionTrigger"},
                     {8, "bStartWithFrontTrigger"}});
    ScannerConfig only = d;
    only.setUiMaxScanTime(4);
    EXPECT_TRUE(only != d);
    only = c;
    EXPECT_TRUE(only == c);
    only.resetAttributes();
    EXPECT_TRUE(only == d);
}

TEST(ScannerConfig, StartTriggerMask)
{
    ScannerConfig fresh;
    EXPECT_EQ(ScannerConfig::computeStartTriggerMask(
                  fresh.getBStartWithScanButton(), fresh.getBStartWithScanInputEvent(),
                  fresh.getBStartWithHandleTrigger(), fresh.getBStartWithFrontTrigger(),
                  fresh.getBStartWithFunctionTrigger(), fresh.getBStartWithMiddleCourseTrigger()),
              0x01);
    struct Case
    {
        bool button, input, handle, front, function, middle;
        int mask;
    } cases[] = {
        {true, true, true, true, true, true, 0x3F},      {false, true, false, true, false, false, 0x0A},
        {false, false, true, false, false, false, 0x04}, {false, false, false, false, true, false, 0x10},
        {false, false, false, false, false, true, 0x20}, {false, false, false, false, false, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ScannerConfig::computeStartTriggerMask(c.button, c.input, c.handle, c.front, c.function,
                                                         c.middle),
                  c.mask);
}

TEST(ScannerConfig, LedBehaviourOutOfRangeTakesTheDefault)
{
    for (auto [read, expected, logged] :
         {std::tuple{3, 1, true}, {-1, 1, true}, {0, 0, false}, {2, 2, false}})
    {
        RecordingSerializer s;
        s.writeInt32(2, "tOkLedBehavior", read);
        ScannerConfig c;
        c.setTOkLedBehavior(0);
        testing::internal::CaptureStdout();
        c.unserializeAttributes(s);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.getTOkLedBehavior(), expected) << read;
        EXPECT_EQ(log.find("Reading Error param : tOkLedBehavior set to default value : "
                           "Enum_SCANNER_OK_LED_BEHAVIOR_WHEN_SCANNED") != std::string::npos,
                  logged)
            << log;
    }
    ScannerConfig c;
    c.setTOkLedBehavior(2);
    RecordingSerializer empty;
    c.unserializeAttributes(empty);
    EXPECT_EQ(c.getTOkLedBehavior(), 1);
}

TEST(RunReverseParam, DefaultsPresetsRoundTripAndEquality)
{
    RunReverseParam d;
    EXPECT_EQ(d.getRRunReverseSpeed(), 50.0);
    EXPECT_EQ(d.getRMinTorque(), 1.0);
    EXPECT_EQ(d.getRMinAngle(), 720.0);
    EXPECT_EQ(d.getRMaxTime(), 30.0);
    EXPECT_EQ(d.getIMaxNumberOfTurns(), 999);
    EXPECT_EQ(d.getRPulseThreshold(), 0.0);
    EXPECT_EQ(d.getUiPulseAmplitude(), 100u);
    EXPECT_EQ(d.getRCurveDuration(), 0.0);
    EXPECT_EQ(d.getClassName(), "RunReverseParam");

    RunReverseParam c;
    c.setRRunReverseSpeed(80);
    c.setRMinTorque(2.5);
    c.setRMaxTime(12);
    c.setRPulseThreshold(4.25);
    c.setUiPulseAmplitude(70);
    c.setRCurveDuration(1.5);
    c.setPresetMinAngleAndTorque();
    EXPECT_EQ(c.getRMinAngle(), 3.0);
    EXPECT_EQ(c.getRMinTorque(), 1.0);
    EXPECT_EQ(c.getRRunReverseSpeed(), 80.0);
    c.setPresetMaxNumberOfTurns();
    EXPECT_EQ(c.getIMaxNumberOfTurns(), 180);
    RunReverseParam target;
    expectRoundTrip(c, target,
                    {{1, "rRunReverseSpeed"},
                     {2, "rMinTorque"},
                     {3, "rMinAngle"},
                     {4, "rMaxTime"},
                     {5, "iMaxNumberOfTurns"},
                     {6, "rPulseThreshold"},
                     {7, "uiPulseAmplitude"},
                     {8, "rCurveDuration"}});
    EXPECT_TRUE(c != d);
    RunReverseParam nan;
    nan.setRCurveDuration(NAN);
    EXPECT_FALSE(nan == nan);
    c.setDefaultValues();
    EXPECT_TRUE(c == d);
}

TEST(ReindexTubenutParam, DefaultsRoundTripAndEquality)
{
    ReindexTubenutParam d;
    EXPECT_EQ(d.getRIndexSpeed(), 20.0);
    EXPECT_EQ(d.getTEnumIndexDirection(), 1);
    EXPECT_EQ(d.getUiIndexTorque(), 5u);
    EXPECT_EQ(d.getTReindexationDir(), 0);
    EXPECT_EQ(d.getUiPercentageTorqueLimitationInFwdDir(), 10u);
    EXPECT_EQ(d.getRBackwardMovementLimitation(), 15.0);
    EXPECT_EQ(d.getRForwardMovementLimitation(), 10.0);
    EXPECT_EQ(d.getClassName(), "ReindexTubenutParam");

    ReindexTubenutParam c;
    c.setRIndexSpeed(30.5);
    c.setTEnumIndexDirection(-1);
    c.setUiIndexTorque(9);
    c.setTReindexationDir(1);
    c.setUiPercentageTorqueLimitationInFwdDir(40);
    c.setRBackwardMovementLimitation(25);
    c.setRForwardMovementLimitation(5);
    ReindexTubenutParam target;
    expectRoundTrip(c, target,
                    {{1, "rIndexSpeed"},
                     {2, "tEnumIndexDirection"},
                     {3, "uiIndexTorque"},
                     {4, "tReindexationDir"},
                     {5, "uiPercentageTorqueLimitationInFwdDir"},
                     {6, "rBackwardMovementLimitation"},
                     {7, "rForwardMovementLimitation"}});
    ReindexTubenutParam only = d;
    only.setRForwardMovementLimitation(11);
    EXPECT_TRUE(only != d);
    c.setDefaultValues();
    EXPECT_TRUE(c == d);
}

TEST(SpindleParameter, DefaultsAndReset)
{
    SpindleParameter p;
    EXPECT_EQ(p.getTEnableFrontLight(), 0);
    EXPECT_EQ(p.getTEnableVibrationOnNok(), 0);
    EXPECT_EQ(p.getTTriggerConfig(), 1);
    EXPECT_EQ(p.getUiTriggerSafetyTimeMs(), 1000u);
    p.setTTriggerConfig(17); // stored without a check
    p.setUiTriggerSafetyTimeMs(500);
    p.getItsReindexTubenutParam().setUiIndexTorque(2);
    EXPECT_EQ(p.getTTriggerConfig(), 17);
    p.setDefaultValues();
    EXPECT_EQ(p.getTTriggerConfig(), 1);
    EXPECT_EQ(p.getUiTriggerSafetyTimeMs(), 1000u);
    EXPECT_TRUE(p.getItsReindexTubenutParam() == ReindexTubenutParam());
}

TEST(IODeviceConfig, AttributesAreWrittenOnlyForANumberedOrTypedDevice)
{
    IODeviceConfig d;
    EXPECT_EQ(d.getClassName(), "IOParameter");
    EXPECT_EQ(d.getTType(), 0);
    EXPECT_EQ(d.getUcDevNo(), 0);
    for (auto [type, devNo, written] :
         {std::tuple{0, 0, false}, {1, 0, false}, {129, 0, false}, {2, 0, true}, {3, 0, true}, {0, 5, true}})
    {
        IODeviceConfig c;
        c.setTType(type);
        c.setUcDevNo(static_cast<std::uint8_t>(devNo));
        RecordingSerializer s;
        c.serializeAttributes(s);
        if (written)
            EXPECT_EQ(s.written, (KeyOrder{{1, "ucDevNo"}, {0, "tType"}})) << type << " " << devNo;
        else
            EXPECT_TRUE(s.written.empty()) << type << " " << devNo;
    }
    IODeviceConfig c;
    c.setTType(143);
    c.setUcDevNo(9);
    IODeviceConfig back;
    expectRoundTrip(c, back, {{1, "ucDevNo"}, {0, "tType"}});
    EXPECT_EQ(back.getTType(), 143);

    RecordingSerializer bad;
    bad.writeInt32(0, "tType", 130);
    testing::internal::CaptureStdout();
    back.unserializeAttributes(bad);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(back.getTType(), 0);
    EXPECT_NE(log.find(" Reading Error param : tType set to default value : IO_DEVICE_UNAFFECTED"),
              std::string::npos)
        << log;
}

TEST(IODeviceConfig, CopyEqualityAndQueriesWithoutLogicalIO)
{
    IODeviceConfig a;
    a.setTType(132);
    a.setUcDevNo(3);
    IODeviceConfig b(a);
    EXPECT_TRUE(b == a);
    b.setUcDevNo(4);
    EXPECT_TRUE(b != a);
    b = a;
    EXPECT_FALSE(b != a);
    b.resetAttributes();
    EXPECT_EQ(b.getTType(), 132) << "the reset empties the IO only";
    EXPECT_EQ(b.getDeviceType(), 132);
    EXPECT_EQ(a.getBitFieldForLedActivated(), 0);
    EXPECT_FALSE(a.hasInputBoundTo(0, 1, 2));
}

TEST(IODeviceConfigConfigurableIOs, TypesIndexedZeroToThree)
{
    IODeviceConfigConfigurableIOs c;
    EXPECT_EQ(c.getClassName(), "IODeviceConfigConfigurableIOs");
    for (int i : {-1, 0, 1, 2, 3, 4, 1000})
        c.setAConfigurableIOsTypeArray(i, 10 + i);
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(c.getAConfigurableIOsTypeArray(i), 10 + i);
    EXPECT_EQ(c.getAConfigurableIOsTypeArray(4), 0);
    EXPECT_EQ(c.getAConfigurableIOsTypeArray(-1), 0);

    RecordingSerializer s;
    c.serializeAttributes(s);
    EXPECT_EQ(s.written, (KeyOrder{{2, "aConfigurableIOsTypeArray"}}));
    EXPECT_EQ(s.get<std::vector<std::int32_t>>("aConfigurableIOsTypeArray"),
              (std::vector<std::int32_t>{10, 11, 12, 13}));
    IODeviceConfigConfigurableIOs back;
    back.unserializeAttributes(s);
    EXPECT_TRUE(back == c);

    // A short array fills what it holds, a long one its first four.
    for (const std::vector<std::int32_t>& values :
         {std::vector<std::int32_t>{7}, std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}})
    {
        RecordingSerializer odd;
        odd.writeInt32Array(2, "aConfigurableIOsTypeArray", values);
        IODeviceConfigConfigurableIOs r;
        r.unserializeAttributes(odd);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.getAConfigurableIOsTypeArray(i),
                      static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0);
    }

    IODeviceConfigConfigurableIOs other(c);
    EXPECT_TRUE(other == c);
    other.setAConfigurableIOsTypeArray(3, 0);
    EXPECT_TRUE(other != c);
    EXPECT_TRUE(static_cast<const IODeviceConfig&>(other) == static_cast<const IODeviceConfig&>(c));
    other.setUcDevNo(2);
    other = c;
    EXPECT_TRUE(other == c);
    other.resetAttributes();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(other.getAConfigurableIOsTypeArray(i), 0);
}
