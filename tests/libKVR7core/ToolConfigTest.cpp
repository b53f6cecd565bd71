/*
 * Checks ToolConfig as the owner of a tree of parts: four are present from construction, while the
 * typed tool part, the geolocation part and the scanner part are optional and may be null. The
 * tests follow these parts through creation by class name, replacement, deep copy, comparison and
 * deletion, and check the plain attributes through dumps and a RecordingSerializer. fill()
 * supplies the common starting state for the tests that need a rich object. Pointers obtained from
 * the getters or the new... methods belong to the configuration and end with it or with their
 * replacement.
 */
#include "ToolConfig.h"
#include "ScannerConfig.h"
#include "SpindleParameter.h"
#include "ToolConfigBT.h"
#include "ToolConfigCabledTool.h"
#include "ToolConfigLumaspan.h"
#include "ToolConfigOvikWifi.h"
#include "ToolGeoLocPositioning4Speakers.h"
#include "ToolGeoLocTracking.h"
#include "ToolRecordTest.h"

#include <memory>

namespace
{
// A configuration with every attribute away from its default and one part of
// each owned kind.
void fill(ToolConfig& c)
{
    // Type 1 goes together with the cabled tool part made further down. The attribute and the part
    // are set separately, and neither call here changes the other.
    c.setTEnableFrontLight(2);
    c.setTEnableVibrationOnNok(1);
    c.setTTriggerConfig(4);
    c.setTTypeTool(1);
    c.setUiToolId(3);
    c.setUiTriggerSafetyTimeMs(250);
    c.setIDrivePosition(7);
    c.setTEnableGeoLocDevice(3);
    c.setUiDirTriggerDoubleHitTimeMs(450);
    c.setUiFrontLightDurationTimeS(12);
    c.getItsRunReverseParam()->setRMaxTime(12.5);
    c.getItsReindexTubenutParam()->setUiIndexTorque(8);
    c.getItsIOToolConfig()->setUcDevNo(4);
    // Slot 2 gets the value 6. The copy test reads this slot back, so the two have to change
    // together.
    c.getItsIOToolAccessoryConfig()->setAConfigurableIOsTypeArray(2, 6);
    c.newItsToolConfigCabledTool();
    // Speaker D tells the four-speaker kind from the others. Its value survives a copy only if the
    // copy keeps the real class.
    c.newItsToolGeoLocPositioning4Speakers()->getItsSpeakerD().setRY(2.5);
    c.newItsScannerConfig()->setUiMaxScanTime(9);
}
} // namespace

TEST(ToolConfig, Defaults)
{
    ToolConfig c;
    EXPECT_EQ(c.getTEnableFrontLight(), 0);
    EXPECT_EQ(c.getTEnableVibrationOnNok(), 0);
    EXPECT_EQ(c.getTTriggerConfig(), 1);
    EXPECT_EQ(c.getTTypeTool(), 0);
    EXPECT_EQ(c.getUiToolId(), 0u);
    EXPECT_EQ(c.getUiTriggerSafetyTimeMs(), 1000u);
    EXPECT_EQ(c.getIDrivePosition(), -1);
    EXPECT_EQ(c.getTEnableGeoLocDevice(), 0);
    EXPECT_EQ(c.getUiDirTriggerDoubleHitTimeMs(), 600u);
    EXPECT_EQ(c.getUiFrontLightDurationTimeS(), 0u);
    // The three optional parts start as null, so code using them has to check first. The parts
    // compared below exist from the start.
    EXPECT_EQ(c.getItsToolConfigSpecific(), nullptr);
    EXPECT_EQ(c.getItsToolGeoLocParam(), nullptr);
    EXPECT_EQ(c.getItsScannerConfig(), nullptr);
    EXPECT_TRUE(*c.getItsRunReverseParam() == RunReverseParam());
    EXPECT_TRUE(*c.getItsReindexTubenutParam() == ReindexTubenutParam());
    EXPECT_EQ(c.getClassName(), "ToolConfig");
    EXPECT_EQ(c.getBitFieldForLedActivated(), 0);
    EXPECT_FALSE(c.isAccessoryInputBound(1, 1, 2));
}

// The owned parts filled above do not appear in this dump. Equal dumps therefore say nothing about
// equal parts.
TEST(ToolConfig, DumpListsTheAttributes)
{
    ToolConfig c;
    fill(c);
    EXPECT_EQ(c.dump(), "ToolConfig\n"
                        "  tEnableFrontLight : 2\n"
                        "  tEnableVibrationOnNok : 1\n"
                        "  tTriggerConfig : 4\n"
                        "  tTypeTool : 1\n"
                        "  uiToolId : 3\n"
                        "  uiTriggerSafetyTimeMs : 250\n"
                        "  iDrivePosition : 7\n"
                        "  tEnableGeoLocDevice : 3\n"
                        "  uiDirTriggerDoubleHitTimeMs : 450\n"
                        "  uiFrontLightDurationTimeS : 12\n");
}

TEST(ToolConfig, AttributesRoundTripInIndexOrder)
{
    ToolConfig c;
    fill(c);
    ToolConfig target;
    RecordingSerializer s;
    c.serializeAttributes(s);
    const KeyOrder order = {{1, "tEnableFrontLight"},
                            {2, "tEnableGeoLocDevice"},
                            {3, "tEnableVibrationOnNok"},
                            {4, "tTriggerConfig"},
                            {5, "tTypeTool"},
                            {6, "uiToolId"},
                            {7, "uiTriggerSafetyTimeMs"},
                            {8, "uiDirTriggerDoubleHitTimeMs"},
                            {9, "uiFrontLightDurationTimeS"},
                            {10, "iDrivePosition"}};
    // Writing follows the indexes 1 to 10, unlike the dump, which follows its own order.
    EXPECT_EQ(s.written, order);
    target.unserializeAttributes(s);
    EXPECT_EQ(target.dump(), c.dump());
    // The plain values are read first, the enumerations after them.
    const KeyOrder readOrder = {{6, "uiToolId"},
                                {7, "uiTriggerSafetyTimeMs"},
                                {8, "uiDirTriggerDoubleHitTimeMs"},
                                {9, "uiFrontLightDurationTimeS"},
                                {10, "iDrivePosition"},
                                {1, "tEnableFrontLight"},
                                {2, "tEnableGeoLocDevice"},
                                {3, "tEnableVibrationOnNok"},
                                {4, "tTriggerConfig"},
                                {5, "tTypeTool"}};
    // Reading is not in the written order, so it must find values by key and not by position.
    EXPECT_EQ(s.read, readOrder);
}

// An enumeration value outside its range is replaced by the default and reported. Trigger
// configurations run up to 5, tool types up to 7 and geolocation devices up to 3; the next number,
// or a negative one, is refused.
TEST(ToolConfig, EnumerationsOutOfRangeTakeTheirDefault)
{
    struct Case
    {
        const char* key;
        std::int32_t value;
        std::int32_t expected;
        const char* log; // null: no line
    };
    const Case cases[] = {
        {"tTriggerConfig", 6, 1,
         "Reading Error param : tTriggerConfig set to default value : TRIGGER_CONFIG_HANDLE"},
        {"tTriggerConfig", 5, 5, nullptr},
        {"tTypeTool", 8, 0, "Reading Error param : tTypeTool set to default value : TYPE_TOOL_UNDEFINED"},
        {"tTypeTool", 7, 7, nullptr},
        {"tEnableGeoLocDevice", 3, 3, nullptr},
        {"tEnableGeoLocDevice", 4, 0,
         "Reading Error param : tEnableGeoLocDevice set to default value : GEOLOC_DEVICE_TYPE_NONE"},
        {"tEnableFrontLight", -1, 0,
         "Reading Error param : tEnableFrontLight set to default value : CHECK_BOX_DISABLED"},
        {"tEnableVibrationOnNok", 3, 0,
         "Reading Error param : tEnableVibrationOnNok set to default value : CHECK_BOX_DISABLED"},
    };
    for (const Case& k : cases)
    {
        RecordingSerializer s;
        // The index 0 matches none of the real ones. An accepted value such as 5 for the trigger
        // still arrives, which shows that the key name alone finds it.
        s.writeInt32(0, k.key, k.value);
        ToolConfig c;
        testing::internal::CaptureStdout();
        c.unserializeAttributes(s);
        const std::string log = testing::internal::GetCapturedStdout();
        // Writing the object out again lets one line fetch the enumeration by key, with no
        // separate getter call for each case.
        RecordingSerializer out;
        c.serializeAttributes(out);
        EXPECT_EQ(out.get<std::int32_t>(k.key), k.expected) << k.key << " " << k.value;
        if (k.log)
        {
            EXPECT_NE(log.find(k.log), std::string::npos) << log;
            EXPECT_NE(log.find("unserializeAttributes"), std::string::npos) << log;
            // The first and the last match are the same, so there is a single message. The other
            // enumerations are missing from the input too and take their defaults silently.
            EXPECT_EQ(log.find("Reading Error"), log.rfind("Reading Error")) << "one line only: " << log;
        }
        else
            EXPECT_EQ(log.find("Reading Error"), std::string::npos) << log;
    }
}

// A missing key is handled in two ways: an enumeration falls back to its default, overwriting what
// was set, while a plain value stays as it was. Reading into a used object can therefore leave old
// plain values behind.
TEST(ToolConfig, MissingKeysGiveEnumerationDefaultsButKeepPlainValues)
{
    ToolConfig c;
    c.setTTriggerConfig(3);
    c.setTTypeTool(2);
    c.setUiToolId(42);
    c.setIDrivePosition(5);
    RecordingSerializer empty;
    c.unserializeAttributes(empty);
    EXPECT_EQ(c.getTTriggerConfig(), 1);
    EXPECT_EQ(c.getTTypeTool(), 0);
    EXPECT_EQ(c.getUiToolId(), 42u);
    EXPECT_EQ(c.getIDrivePosition(), 5);
}

TEST(ToolConfig, RelationsAreWrittenInOrderAndCreatedByClassName)
{
    ToolConfig c;
    RecordingSerializer s;
    c.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 7u);
    const char* roles[] = {"itsToolConfigSpecific",   "itsScannerConfig",   "itsRunReverseParam",
                           "itsReindexTubenutParam",  "itsToolGeoLocParam", "itsIOToolConfig",
                           "itsIOToolAccessoryConfig"};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(s.relations[i].first, roles[i]);
    // An absent part still takes its place in the output as a null entry, so the seven relations
    // keep their positions.
    EXPECT_EQ(s.relations[0].second[0], nullptr);
    EXPECT_EQ(s.relations[1].second[0], nullptr);
    EXPECT_EQ(s.relations[2].second[0], c.getItsRunReverseParam());
    EXPECT_EQ(s.relations[6].second[0], c.getItsIOToolAccessoryConfig());

    bool created = true;
    struct Made
    {
        const char* role;
        const char* className;
        const char* madeClass;
    };
    // The class name chooses which object is made, and the object is attached to c at once. Each
    // new part of a role replaces the previous one, so a pointer from an earlier pass must not be
    // used later.
    for (const Made& m :
         {Made{"itsToolConfigSpecific", "ToolConfigCabledTool", "ToolConfigCabledTool"},
          Made{"itsToolConfigSpecific", "ToolConfigBT", "ToolConfigBT"},
          Made{"itsToolConfigSpecific", "ToolConfigOvikWifi", "ToolConfigOvikWifi"},
          Made{"itsToolConfigSpecific", "ToolConfigLumaspan", "ToolConfigLumaspan"},
          Made{"itsToolGeoLocParam", "ToolGeoLocTracking", "ToolGeoLocTracking"},
          Made{"itsToolGeoLocParam", "ToolGeoLocPositioning3Speakers", "ToolGeoLocPositioning3Speakers"},
          Made{"itsToolGeoLocParam", "ToolGeoLocPositioning4Speakers", "ToolGeoLocPositioning4Speakers"},
          Made{"itsScannerConfig", "ScannerConfig", "ScannerConfig"}})
    {
        Serializable* part = c.unserializeGetCompositionPointer(m.role, m.className, 0, created);
        ASSERT_NE(part, nullptr) << m.className;
        EXPECT_EQ(part->getClassName(), m.madeClass);
    }
    // The last part made for each role remains: the Lumaspan part numbered 5 and the four-speaker
    // part with device type 3.
    EXPECT_EQ(c.getItsToolConfigLumaspan()->getTTypeTool(), 5);
    EXPECT_EQ(c.getItsToolGeoLocParam()->getTGeoLocDeviceType(), 3);
    EXPECT_NE(c.getItsScannerConfig(), nullptr);
    // The built-in parts are not made anew. The call hands out the existing object, so pointers
    // taken before reading stay valid.
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsReindexTubenutParam", "ReindexTubenutParam", 0, created),
              c.getItsReindexTubenutParam());
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsRunReverseParam", "RunReverseParam", 0, created),
              c.getItsRunReverseParam());
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsIOToolConfig", "IOParameter", 0, created),
              c.getItsIOToolConfig());
    EXPECT_EQ(c.unserializeGetCompositionPointer("itsIOToolAccessoryConfig", "IODeviceConfigConfigurableIOs",
                                                 0, created),
              c.getItsIOToolAccessoryConfig());
}

// Two messages are possible: a role with several classes reports the unknown class name, while any
// other combination that does not match reports the role. A scanner role with a tool class belongs
// to the second group.
TEST(ToolConfig, UnknownClassNamesAndRolesGiveNoObject)
{
    struct Refused
    {
        const char* role;
        const char* className;
        const char* log;
    };
    for (const Refused& r :
         {Refused{
              "itsToolConfigSpecific", "ToolConfigCabledToolX",
              "Cannot unserialize itsToolConfigSpecific because classname is unknown:ToolConfigCabledToolX"},
          Refused{"itsToolGeoLocParam", "Point",
                  "Cannot unserialize itsToolGeoLocParam because classname is unknown:Point"},
          Refused{"itsScannerConfig", "ToolConfigBT", "Cannot unserialize unknown sCompNameitsScannerConfig"},
          Refused{"itsIOToolConfig", "IODeviceConfig", "Cannot unserialize unknown sCompNameitsIOToolConfig"},
          Refused{"itsOther", "ScannerConfig", "Cannot unserialize unknown sCompNameitsOther"}})
    {
        // A new object for each case, so the null checks at the end show that the refused call
        // attached nothing.
        ToolConfig c;
        bool created = true;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.unserializeGetCompositionPointer(r.role, r.className, 0, created), nullptr);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(r.log), std::string::npos) << log;
        EXPECT_NE(log.find("unserializeGetCompositionPointer"), std::string::npos) << log;
        EXPECT_EQ(c.getItsToolConfigSpecific(), nullptr);
        EXPECT_EQ(c.getItsToolGeoLocParam(), nullptr);
        EXPECT_EQ(c.getItsScannerConfig(), nullptr);
    }
}

TEST(ToolConfig, CopyOwnsItsOwnParts)
{
    auto source = std::make_unique<ToolConfig>();
    fill(*source);
    ToolConfig copy;
    // The target already holds a part of another kind, so the assignment has to replace it with a
    // cabled one and not just copy values into it.
    copy.newItsToolConfigBT();
    copy = *source;
    EXPECT_TRUE(copy == *source);
    EXPECT_NE(copy.getItsToolConfigSpecific(), source->getItsToolConfigSpecific());
    EXPECT_NE(copy.getItsToolGeoLocParam(), source->getItsToolGeoLocParam());
    EXPECT_NE(copy.getItsScannerConfig(), source->getItsScannerConfig());
    ToolConfig constructed(*source);
    EXPECT_TRUE(constructed == *source);
    const std::string dump = source->dump();
    // Destroying the source is the real test of ownership. If a pointer had been shared, the reads
    // below would reach deleted objects.
    source.reset();
    ASSERT_NE(copy.getItsToolConfigCabledTool(), nullptr);
    EXPECT_EQ(copy.getItsToolConfigCabledTool()->getTTypeTool(), 1);
    // Getting speaker D back needs the real class. The cast gives null if the copy had made a
    // different geolocation kind.
    auto* four = dynamic_cast<ToolGeoLocPositioning4Speakers*>(copy.getItsToolGeoLocParam());
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->getItsSpeakerD().getRY(), 2.5);
    EXPECT_EQ(copy.getItsScannerConfig()->getUiMaxScanTime(), 9u);
    EXPECT_EQ(copy.getItsIOToolAccessoryConfig()->getAConfigurableIOsTypeArray(2), 6);
    EXPECT_EQ(copy.dump(), dump);
    const ToolConfig& same = copy;
    // Assigning an object to itself must not delete the parts before they are copied, or the
    // configuration would lose them.
    copy = same;
    EXPECT_TRUE(copy == constructed);
    EXPECT_NE(copy.getItsScannerConfig(), nullptr);

    // reset() removes the optional parts and brings the built-in ones back to their defaults: slot
    // 2 goes from 6 to 0. resetAttributes() ends in the same state here, despite its narrower
    // name.
    copy.reset();
    EXPECT_TRUE(copy == ToolConfig());
    EXPECT_EQ(copy.getItsToolConfigSpecific(), nullptr);
    EXPECT_EQ(copy.getItsIOToolAccessoryConfig()->getAConfigurableIOsTypeArray(2), 0);
    constructed.resetAttributes();
    EXPECT_TRUE(constructed == ToolConfig());
    EXPECT_EQ(constructed.getItsScannerConfig(), nullptr);
}

TEST(ToolConfig, EqualityLooksAtEveryPart)
{
    ToolConfig a;
    ToolConfig b;
    EXPECT_TRUE(a == b);
    fill(a);
    fill(b);
    // Checked before the list starts, because each change below is meaningful only if the two
    // objects were equal without it.
    ASSERT_TRUE(a == b);
    // Each entry makes exactly one change. The lambdas capture nothing, which is what lets them
    // convert to plain function pointers.
    const std::vector<std::pair<const char*, void (*)(ToolConfig&)>> changes = {
        {"uiFrontLightDurationTimeS", [](ToolConfig& c) { c.setUiFrontLightDurationTimeS(13); }},
        {"iDrivePosition", [](ToolConfig& c) { c.setIDrivePosition(8); }},
        {"run reverse", [](ToolConfig& c) { c.getItsRunReverseParam()->setRMinAngle(4); }},
        {"reindexing", [](ToolConfig& c) { c.getItsReindexTubenutParam()->setRIndexSpeed(3); }},
        {"tool IO", [](ToolConfig& c) { c.getItsIOToolConfig()->setTType(2); }},
        {"accessory IO",
         [](ToolConfig& c) { c.getItsIOToolAccessoryConfig()->setAConfigurableIOsTypeArray(0, 1); }},
        {"typed part kind", [](ToolConfig& c) { c.newItsToolConfigBT(); }},
        {"typed part absent", [](ToolConfig& c) { c.deleteItsToolConfigSpecific(); }},
        {"geolocation kind", [](ToolConfig& c) { c.newItsToolGeoLocTracking(); }},
        {"geolocation value", [](ToolConfig& c) { c.getItsToolGeoLocParam()->setEGeoTagId(4); }},
        {"geolocation absent", [](ToolConfig& c) { c.deleteItsToolGeoLocParam(); }},
        {"scanner value", [](ToolConfig& c) { c.getItsScannerConfig()->setBStartWithFrontTrigger(true); }},
        {"scanner absent", [](ToolConfig& c) { c.deleteItsScannerConfig(); }},
    };
    for (const auto& change : changes)
    {
        // Every change starts from an untouched copy, so differences do not add up and hide a part
        // that is not compared.
        ToolConfig other(b);
        change.second(other);
        EXPECT_FALSE(a == other) << change.first;
        EXPECT_TRUE(a != other) << change.first;
        // The reverse direction matters for absent parts, where the null pointer is then on the
        // left side.
        EXPECT_FALSE(other == a) << change.first;
    }
}

TEST(ToolConfig, UnknownTypedPartNumberIsLoggedNotCopiedAndUnequal)
{
    ToolConfig a;
    // Copying chooses the class from the number stored in the part, not from its real type. The
    // number 9 belongs to no known kind, so the copy logs it and ends up without a part.
    a.newItsToolConfigOvikWifi()->setTTypeTool(9);
    ToolConfig b;
    testing::internal::CaptureStdout();
    b = a;
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Unknown type of ToolConfigSpecific (LocalToolConfigSpecific->getTTypeTool()=9)"),
              std::string::npos)
        << log;
    EXPECT_EQ(b.getItsToolConfigSpecific(), nullptr);

    // b has no typed part, so this copy is quiet. Giving the new part the number 9 as well makes
    // both numbers equal, and the comparison still fails because the number is unknown.
    ToolConfig c(b);
    c.newItsToolConfigLumaspan()->setTTypeTool(9);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(a == c);
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Unknown type of ToolConfigSpecific (itsToolConfigSpecific->getTTypeTool()=9)"),
              std::string::npos)
        << log;
    // Equal numbers but different kinds are not the same part either.
    a.newItsToolConfigOvikWifi()->setTTypeTool(1);
    c.newItsToolConfigCabledTool();
    EXPECT_FALSE(a == c);
}

// isSameTool() identifies the tool and ignores its settings. Three matching values are enough here
// although a holds parts and settings that b lacks, and a difference in any one of the three makes
// it false.
TEST(ToolConfig, SameToolComparesKindNumberAndDrivePositionOnly)
{
    ToolConfig a;
    ToolConfig b;
    fill(a);
    b.setTTypeTool(1);
    b.setUiToolId(3);
    b.setIDrivePosition(7);
    EXPECT_TRUE(a.isSameTool(b));
    EXPECT_FALSE(a == b);
    b.setIDrivePosition(6);
    EXPECT_FALSE(a.isSameTool(b));
    b.setIDrivePosition(7);
    b.setUiToolId(4);
    EXPECT_FALSE(a.isSameTool(b));
    b.setUiToolId(3);
    b.setTTypeTool(2);
    EXPECT_FALSE(a.isSameTool(b));
}

TEST(ToolConfig, OwnedPartsAreReplacedAndAttached)
{
    ToolConfig c;
    // A typed getter gives null both when there is no part and when the part is of another kind.
    EXPECT_EQ(c.getItsToolConfigBT(), nullptr);
    ToolConfigBT* bt = c.newItsToolConfigBT();
    EXPECT_EQ(bt->getTTypeTool(), 2);
    EXPECT_EQ(c.getItsToolConfigBT(), bt);
    EXPECT_EQ(c.getItsToolConfigCabledTool(), nullptr);
    EXPECT_EQ(c.getItsToolConfigOvikWifi(), nullptr);
    EXPECT_EQ(c.newItsToolConfigOvikWifi()->getTTypeTool(), 4);
    // The new part has taken the place of the BT one, which also ends the life of the object bt
    // points to.
    EXPECT_EQ(c.getItsToolConfigBT(), nullptr);

    // Attaching replaces and deletes what was there; attaching the same object keeps it.
    auto* cabled = new ToolConfigCabledTool();
    c.setItsToolConfigSpecific(cabled);
    EXPECT_EQ(c.getItsToolConfigCabledTool(), cabled);
    // Attaching the pointer that is already held must do nothing. Deleting the old part first
    // would leave the configuration with a pointer to a destroyed object.
    c.setItsToolConfigSpecific(cabled);
    EXPECT_EQ(c.getItsToolConfigSpecific(), cabled);
    c.setItsToolGeoLocParam(new ToolGeoLocTracking());
    c.setItsToolGeoLocParam(new ToolGeoLocPositioning3Speakers());
    EXPECT_EQ(c.getItsToolGeoLocParam()->getTGeoLocDeviceType(), 2);
    c.setItsScannerConfig(new ScannerConfig());
    // Attaching null removes the part, so this setter also works as a delete.
    c.setItsScannerConfig(nullptr);
    EXPECT_EQ(c.getItsScannerConfig(), nullptr);
    c.newItsScannerConfig();
    // Calling it twice in a row replaces the first scanner part and must not leave it without an
    // owner.
    c.newItsScannerConfig();

    c.deleteOwnedRelations();
    EXPECT_EQ(c.getItsToolConfigSpecific(), nullptr);
    EXPECT_EQ(c.getItsToolGeoLocParam(), nullptr);
    EXPECT_EQ(c.getItsScannerConfig(), nullptr);
    // With nothing left to delete, the second call has to cope with null pointers.
    c.deleteOwnedRelations();
}

TEST(ToolConfig, RunReversePresets)
{
    ToolConfig c;
    c.setRunReverseLowMinAngleAndTorque();
    EXPECT_EQ(c.getItsRunReverseParam()->getRMinAngle(), 3.0);
    EXPECT_EQ(c.getItsRunReverseParam()->getRMinTorque(), 1.0);
    EXPECT_EQ(c.getItsRunReverseParam()->getIMaxNumberOfTurns(), 999);
    // The limit lowers the number of turns from 999 to 180.
    c.limitRunReverseMaxNumberOfTurns();
    EXPECT_EQ(c.getItsRunReverseParam()->getIMaxNumberOfTurns(), 180);
    EXPECT_EQ(c.getItsRunReverseParam()->getRRunReverseSpeed(), 50.0);
}

// Conversion depends on the tool type attribute and succeeds for type 1. The enabling options,
// trigger settings and reindexing parameters are carried over into the spindle parameter.
TEST(ToolConfig, ConvertToSpindleParameterOnlyForACabledTool)
{
    ToolConfig c;
    fill(c);
    SpindleParameter p;
    ASSERT_TRUE(c.ConvertToSpindleParameter(p));
    EXPECT_EQ(p.getTEnableFrontLight(), 2);
    EXPECT_EQ(p.getTEnableVibrationOnNok(), 1);
    EXPECT_EQ(p.getTTriggerConfig(), 4);
    EXPECT_EQ(p.getUiTriggerSafetyTimeMs(), 250u);
    EXPECT_EQ(p.getItsReindexTubenutParam().getUiIndexTorque(), 8u);

    SpindleParameter untouched;
    // Only the attribute changes; the cabled part is still attached. The refusal shows that the
    // attribute decides, not the part.
    c.setTTypeTool(2);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(c.ConvertToSpindleParameter(untouched));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Unable to convert a BT tool param"), std::string::npos) << log;
    EXPECT_NE(log.find("ConvertToSpindleParameter"), std::string::npos) << log;
    // A refused conversion leaves the output at its defaults, trigger 1 and 1000 ms, instead of
    // half filled. Callers can keep using the object after a false result.
    EXPECT_EQ(untouched.getTTriggerConfig(), 1);
    EXPECT_EQ(untouched.getUiTriggerSafetyTimeMs(), 1000u);
    EXPECT_TRUE(untouched.getItsReindexTubenutParam() == ReindexTubenutParam());
}
