/*
 * Pins which frame class BatteryToolAPIAdapter holds in its relations for a given API version, and
 * what it logs while it is built. BatteryToolAPIAdapterTestAccess turns the relations into class
 * names; classesOf does this for a new adapter of one version, and expectedClass works out the
 * same names from the table in frameRows. The main test compares the two for the versions 0 to 61,
 * while other tests repeat chosen results as literals that do not depend on the table. When the
 * adapter gains a relation, slots, frameRows and the expected count of 53 have to change together;
 * a new version also touches getsFrames.
 */
#include "BatteryToolAPIAdapter.h"
#include "FrameTestTools.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// Reads the adapter's relations for the tests: the dynamic class of each frame, "" when null.
class BatteryToolAPIAdapterTestAccess
{
public:
    // typeid on the dereferenced pointer yields the class of the object itself, not Interface, as
    // long as Interface has a virtual function. Null has to be answered first, because typeid on a
    // dereferenced null pointer of such a type throws std::bad_typeid.
    template <class Interface> static std::string nameOf(const Interface* frame)
    {
        if (frame == nullptr)
            return "";
        int status = 0;
        // With a null output buffer the function allocates the result with malloc, so the caller
        // owns it and has to release it with std::free, not delete.
        char* demangled = abi::__cxa_demangle(typeid(*frame).name(), nullptr, nullptr, &status);
        // The text is copied into a std::string before the buffer is freed. If demangling fails,
        // the raw type name is used, which then shows up as a mismatch in the comparison instead
        // of as an empty slot.
        std::string name = status == 0 && demangled ? demangled : typeid(*frame).name();
        std::free(demangled);
        return name;
    }

    // Gives names, not frame pointers, so the result stays valid after the adapter is destroyed;
    // classesOf relies on that. Each key is the member's own name and must be spelled as in
    // frameRows, since the two lists are matched by this text and not by position.
    static std::vector<std::pair<std::string, std::string>> slots(const BatteryToolAPIAdapter& a)
    {
        return {
            {"itsBTFrameAPList", nameOf(a.itsBTFrameAPList)},
            {"itsBTFrameAPSelect", nameOf(a.itsBTFrameAPSelect)},
            {"itsBTFrameAckCurve", nameOf(a.itsBTFrameAckCurve)},
            {"itsBTFrameAckGUID", nameOf(a.itsBTFrameAckGUID)},
            {"itsBTFrameAckResult", nameOf(a.itsBTFrameAckResult)},
            {"itsBTFrameAssemblyProcess", nameOf(a.itsBTFrameAssemblyProcess)},
            {"itsBTFrameBatchAction", nameOf(a.itsBTFrameBatchAction)},
            {"itsBTFrameCurve", nameOf(a.itsBTFrameCurve)},
            {"itsBTFrameCustomizedProtocolInfo", nameOf(a.itsBTFrameCustomizedProtocolInfo)},
            {"itsBTFrameDisplayButtonsStatus", nameOf(a.itsBTFrameDisplayButtonsStatus)},
            {"itsBTFrameFormatNand", nameOf(a.itsBTFrameFormatNand)},
            {"itsBTFrameGetTuningStatus", nameOf(a.itsBTFrameGetTuningStatus)},
            {"itsBTFrameIdentifier", nameOf(a.itsBTFrameIdentifier)},
            {"itsBTFrameLocalProgram", nameOf(a.itsBTFrameLocalProgram)},
            {"itsBTFramePSet", nameOf(a.itsBTFramePSet)},
            {"itsBTFramePSetList", nameOf(a.itsBTFramePSetList)},
            {"itsBTFramePSetSelect", nameOf(a.itsBTFramePSetSelect)},
            {"itsBTFrameRemoteControlModeSelect", nameOf(a.itsBTFrameRemoteControlModeSelect)},
            {"itsBTFrameRemoteControlPsetLoad", nameOf(a.itsBTFrameRemoteControlPsetLoad)},
            {"itsBTFrameRemoteControlStart", nameOf(a.itsBTFrameRemoteControlStart)},
            {"itsBTFrameRemovableAccessoryParameter", nameOf(a.itsBTFrameRemovableAccessoryParameter)},
            {"itsBTFrameResult", nameOf(a.itsBTFrameResult)},
            {"itsBTFrameScreenTestSelect", nameOf(a.itsBTFrameScreenTestSelect)},
            {"itsBTFrameSendNetworkParameters", nameOf(a.itsBTFrameSendNetworkParameters)},
            {"itsBTFrameSetMaintenanceMode", nameOf(a.itsBTFrameSetMaintenanceMode)},
            {"itsBTFrameStartStopTuning", nameOf(a.itsBTFrameStartStopTuning)},
            {"itsBTFrameTUConfig", nameOf(a.itsBTFrameTUConfig)},
            {"itsBTFrameToolContext", nameOf(a.itsBTFrameToolContext)},
            {"itsBTFrameToolLocks", nameOf(a.itsBTFrameToolLocks)},
            {"itsBTFrameUsrInfo", nameOf(a.itsBTFrameUsrInfo)},
            {"itsBTFrameADCDriver3", nameOf(a.itsBTFrameADCDriver3)},
            {"itsBTFrameDataMarker", nameOf(a.itsBTFrameDataMarker)},
            {"itsBTFrameMotorParameters", nameOf(a.itsBTFrameMotorParameters)},
            {"itsBTFrameTightCode", nameOf(a.itsBTFrameTightCode)},
            {"itsBTFrameTighteningCounter", nameOf(a.itsBTFrameTighteningCounter)},
            {"itsBTFrameToolMaxAcceleration", nameOf(a.itsBTFrameToolMaxAcceleration)},
            {"itsBTFrameToolMaxTorque", nameOf(a.itsBTFrameToolMaxTorque)},
            {"itsBTFrameToolMinTorque", nameOf(a.itsBTFrameToolMinTorque)},
            {"itsBTFrameToolType", nameOf(a.itsBTFrameToolType)},
            {"itsBTFrameTorqueFilterFrequency", nameOf(a.itsBTFrameTorqueFilterFrequency)},
            {"itsBTFrameAssemblyProcessInRAM", nameOf(a.itsBTFrameAssemblyProcessInRAM)},
            {"itsBTFrameBatteryInfo", nameOf(a.itsBTFrameBatteryInfo)},
            {"itsBTFrameCommModule", nameOf(a.itsBTFrameCommModule)},
            {"itsBTFrameGetGyroCalibStatus", nameOf(a.itsBTFrameGetGyroCalibStatus)},
            {"itsBTFrameLiveResult", nameOf(a.itsBTFrameLiveResult)},
            {"itsBTFrameRemoteControlModeSelectFixture", nameOf(a.itsBTFrameRemoteControlModeSelectFixture)},
            {"itsBTFrameRemoteControlStartFixture", nameOf(a.itsBTFrameRemoteControlStartFixture)},
            {"itsBTFrameResultCount", nameOf(a.itsBTFrameResultCount)},
            {"itsBTFrameSAPProtocol", nameOf(a.itsBTFrameSAPProtocol)},
            {"itsBTFrameSetLegacyMode", nameOf(a.itsBTFrameSetLegacyMode)},
            {"itsBTFrameSetWirelessMode", nameOf(a.itsBTFrameSetWirelessMode)},
            {"itsBTFrameToolEvent", nameOf(a.itsBTFrameToolEvent)},
            {"itsBTFrameToolOutputs", nameOf(a.itsBTFrameToolOutputs)},
        };
    }
};

namespace adapterframesettest
{
struct Row
{
    // Must equal a key given by slots; the main test stops with an assertion when the key is
    // missing there.
    const char* relation;
    // (first version, class) in ascending versions.
    std::vector<std::pair<int, const char*>> classes;
};

// The frame set by API version, one row per frame type.
const std::vector<Row>& frameRows()
{
    // Built once, at the first call, and shared by reference afterwards, which matters because the
    // main test asks for it once per version. An entry is needed just where the class changes:
    // BTFrameCurveV36 also stands for 40 and 41, since the next entry is 42. Class names are
    // compared letter by letter, so BTFramePsetV57 keeps its lower-case s, unlike its older
    // neighbours in the same row.
    static const std::vector<Row> rows = {
        {"itsBTFrameAPList", {{32, "BTFrameAPListV32"}}},
        {"itsBTFrameAPSelect", {{32, "BTFrameAPSelectV32"}}},
        {"itsBTFrameAckCurve", {{32, "BTFrameAckCurveV32"}}},
        {"itsBTFrameAckGUID", {{32, "BTFrameAckGUIDV32"}}},
        {"itsBTFrameAckResult", {{32, "BTFrameAckResultV32"}}},
        {"itsBTFrameAssemblyProcess",
         {{32, "BTFrameAssemblyProcessV32"},
          {36, "BTFrameAssemblyProcessV36"},
          {41, "BTFrameAssemblyProcessV41"}}},
        {"itsBTFrameBatchAction", {{36, "BTFrameBatchActionV36"}}},
        {"itsBTFrameCurve",
         {{32, "BTFrameCurveV32"},
          {33, "BTFrameCurveV33"},
          {36, "BTFrameCurveV36"},
          {42, "BTFrameCurveV42"},
          {47, "BTFrameCurveV47"},
          {50, "BTFrameCurveV50"},
          {56, "BTFrameCurveV56"}}},
        {"itsBTFrameCustomizedProtocolInfo", {{34, "BTFrameCustomizedProtocolInfoV34"}}},
        {"itsBTFrameDisplayButtonsStatus", {{34, "BTFrameDisplayButtonsStatusV34"}}},
        {"itsBTFrameFormatNand", {{32, "BTFrameFormatNandV32"}, {33, "BTFrameFormatNandV33"}}},
        {"itsBTFrameGetTuningStatus", {{33, "BTFrameGetTuningStatusV33"}}},
        {"itsBTFrameIdentifier", {{35, "BTFrameIdentifierV35"}}},
        {"itsBTFrameLocalProgram",
         {{40, "BTFrameLocalProgramV40"},
          {48, "BTFrameLocalProgramV48"},
          {49, "BTFrameLocalProgramV49"},
          {54, "BTFrameLocalProgramV54"},
          {58, "BTFrameLocalProgramV58"}}},
        {"itsBTFramePSet",
         {{32, "BTFramePSetV32"},
          {40, "BTFramePSetV40"},
          {41, "BTFramePSetV41"},
          {42, "BTFramePSetV42"},
          {43, "BTFramePSetV43"},
          {47, "BTFramePSetV47"},
          {53, "BTFramePSetV53"},
          {56, "BTFramePSetV56"},
          {57, "BTFramePsetV57"}}},
        {"itsBTFramePSetList", {{32, "BTFramePSetListV32"}}},
        {"itsBTFramePSetSelect", {{32, "BTFramePSetSelectV32"}}},
        {"itsBTFrameRemoteControlModeSelect", {{33, "BTFrameRemoteControlModeSelectV33"}}},
        {"itsBTFrameRemoteControlPsetLoad", {{33, "BTFrameRemoteControlPsetLoadV33"}}},
        {"itsBTFrameRemoteControlStart", {{33, "BTFrameRemoteControlStartV33"}}},
        {"itsBTFrameRemovableAccessoryParameter", {{32, "BTFrameRemovableAccessoryParameterV32"}}},
        {"itsBTFrameResult",
         {{32, "BTFrameResultV32"},
          {33, "BTFrameResultV33"},
          {34, "BTFrameResultV34"},
          {41, "BTFrameResultV41"},
          {42, "BTFrameResultV42"},
          {43, "BTFrameResultV43"},
          {45, "BTFrameResultV45"},
          {47, "BTFrameResultV47"},
          {56, "BTFrameResultV56"},
          {57, "BTFrameResultV57"}}},
        {"itsBTFrameScreenTestSelect", {{34, "BTFrameScreenTestSelectV34"}}},
        {"itsBTFrameSendNetworkParameters", {{35, "BTFrameSendNetworkParametersV35"}}},
        {"itsBTFrameSetMaintenanceMode",
         {{33, "BTFrameSetMaintenanceModeV33"}, {34, "BTFrameSetMaintenanceModeV34"}}},
        {"itsBTFrameStartStopTuning", {{32, "BTFrameStartStopTuningV32"}, {34, "BTFrameStartStopTuningV34"}}},
        {"itsBTFrameTUConfig",
         {{32, "BTFrameTUConfigV32"},
          {33, "BTFrameTUConfigV33"},
          {35, "BTFrameTUConfigV35"},
          {36, "BTFrameTUConfigV36"},
          {44, "BTFrameTUConfigV44"},
          {46, "BTFrameTUConfigV46"},
          {48, "BTFrameTUConfigV48"},
          {57, "BTFrameTUConfigV57"},
          {58, "BTFrameTUConfigV58"},
          {59, "BTFrameTUConfigV59"}}},
        {"itsBTFrameToolContext", {{32, "BTFrameToolContextV32"}}},
        {"itsBTFrameToolLocks",
         {{32, "BTFrameToolLocksV32"},
          {33, "BTFrameToolLocksV33"},
          {35, "BTFrameToolLocksV35"},
          {49, "BTFrameToolLocksV49"},
          {52, "BTFrameToolLocksV52"},
          {55, "BTFrameToolLocksV55"},
          {58, "BTFrameToolLocksV58"}}},
        {"itsBTFrameUsrInfo", {{32, "BTFrameUsrInfoV32"}}},
        {"itsBTFrameADCDriver3", {{32, "BTFrameADCDriver3V32"}}},
        {"itsBTFrameDataMarker", {{36, "BTFrameDataMarkerV36"}}},
        {"itsBTFrameMotorParameters",
         {{32, "BTFrameMotorParametersV32"},
          {40, "BTFrameMotorParametersV40"},
          {57, "BTFrameMotorParametersV57"}}},
        {"itsBTFrameTightCode", {{36, "BTFrameTightCodeV36"}, {42, "BTFrameTightCodeV42"}}},
        {"itsBTFrameTighteningCounter",
         {{32, "BTFrameTighteningCounterV32"}, {40, "BTFrameTighteningCounterV40"}}},
        {"itsBTFrameToolMaxAcceleration",
         {{32, "BTFrameToolMaxAccelerationV32"}, {40, "BTFrameToolMaxAccelerationV40"}}},
        {"itsBTFrameToolMaxTorque", {{32, "BTFrameToolMaxTorqueV32"}, {40, "BTFrameToolMaxTorqueV40"}}},
        {"itsBTFrameToolMinTorque", {{40, "BTFrameToolMinTorqueV40"}}},
        {"itsBTFrameToolType",
         {{32, "BTFrameToolTypeV32"}, {40, "BTFrameToolTypeV40"}, {46, "BTFrameToolTypeV46"}}},
        {"itsBTFrameTorqueFilterFrequency",
         {{32, "BTFrameTorqueFilterFrequencyV32"}, {40, "BTFrameTorqueFilterFrequencyV40"}}},
        {"itsBTFrameAssemblyProcessInRAM", {{53, "BTFrameAssemblyProcessInRAMV53"}}},
        {"itsBTFrameBatteryInfo", {{49, "BTFrameBatteryInfoV49"}}},
        {"itsBTFrameCommModule", {{32, "BTFrameCommModuleV32"}}},
        {"itsBTFrameGetGyroCalibStatus", {{57, "BTFrameGetGyroCalibStatusV57"}}},
        {"itsBTFrameLiveResult", {{42, "BTFrameLiveResultV42"}}},
        {"itsBTFrameRemoteControlModeSelectFixture", {{50, "BTFrameRemoteControlModeSelectFixtureV50"}}},
        {"itsBTFrameRemoteControlStartFixture", {{50, "BTFrameRemoteControlStartFixtureV50"}}},
        {"itsBTFrameResultCount",
         {{32, "BTFrameResultCountV32"}, {33, "BTFrameResultCountV33"}, {46, "BTFrameResultCountV46"}}},
        {"itsBTFrameSAPProtocol", {{57, "BTFrameSAPProtocolV57"}}},
        {"itsBTFrameSetLegacyMode", {{42, "BTFrameSetLegacyModeV42"}}},
        {"itsBTFrameSetWirelessMode", {{44, "BTFrameSetWirelessModeV44"}}},
        {"itsBTFrameToolEvent", {{42, "BTFrameToolEventV42"}, {46, "BTFrameToolEventV46"}}},
        {"itsBTFrameToolOutputs", {{50, "BTFrameToolOutputsV50"}}},
    };
    return rows;
}

// Versions that get frames: 32 to 36 and 40 to 59.
bool getsFrames(int v)
{
    // The gap from 37 to 39 has to be stated here, because the rows cannot express it: by the
    // table alone, version 38 would get the classes of 36. The same goes for the upper end, where
    // 60 would inherit those of 59.
    return (v >= 32 && v <= 36) || (v >= 40 && v <= 59);
}

// Finds the newest class whose first version is not above v. The result stays empty, as nameOf
// reports a null relation, when v gets no frames or when the row starts later:
// itsBTFrameBatchAction starts at 36, so version 35 expects no class.
std::string expectedClass(const Row& row, int v)
{
    std::string name;
    if (!getsFrames(v))
        return name;
    // The loop does not stop at the first match; later matches overwrite earlier ones, which is
    // right only while the entries ascend. For itsBTFrameCurve and version 45 the entries 32, 33,
    // 36 and 42 match in turn, 47 does not, and BTFrameCurveV42 remains.
    for (const auto& c : row.classes)
        if (c.first <= v)
            name = c.second;
    return name;
}

// Builds an adapter just long enough to read its relations. The map makes lookup by relation name
// possible and lets two versions be compared as a whole with one equality.
std::map<std::string, std::string> classesOf(int v)
{
    const Enum_BTAPIVersion version = static_cast<Enum_BTAPIVersion>(v);
    BatteryToolAPIAdapter adapter(version);
    std::map<std::string, std::string> result;
    // A key that occurred twice in slots would collapse into one entry here, which the check for
    // 53 entries in the main test would reveal.
    for (const auto& slot : BatteryToolAPIAdapterTestAccess::slots(adapter))
        result[slot.first] = slot.second;
    return result;
}

// Counts the relations that hold a frame, taking an empty class name as a null relation.
std::size_t filledCount(int v)
{
    std::size_t n = 0;
    for (const auto& slot : classesOf(v))
        n += slot.second.empty() ? 0 : 1;
    return n;
}
} // namespace adapterframesettest

using namespace adapterframesettest;

// Goes through every pair of version and relation, so it covers the versions without frames below
// 32, between 37 and 39 and above 59 as well as each class change. A new class in the adapter
// without a matching entry in frameRows fails here, and so does the reverse.
TEST(BatteryToolAPIAdapterFrameSet, NewestClassNotAboveTheVersionInEverySlot)
{
    frametest::LogCapture log;
    // Both sizes are asserted because the inner loop visits the relations named in the table: a
    // relation present in slots alone would otherwise go unnoticed.
    ASSERT_EQ(frameRows().size(), 53u);
    for (int v = 0; v <= 61; ++v)
    {
        const std::map<std::string, std::string> actual = classesOf(v);
        ASSERT_EQ(actual.size(), 53u);
        for (const Row& row : frameRows())
        {
            // Checked before the lookup, since std::map::at throws on a missing key and the
            // message would then not name the relation.
            ASSERT_EQ(actual.count(row.relation), 1u) << row.relation;
            EXPECT_EQ(actual.at(row.relation), expectedClass(row, v))
                << "version " << v << ", " << row.relation;
        }
    }
}

// Repeats selected results as literals, independent of expectedClass and getsFrames, so an error
// in those helpers cannot hide behind the table.
TEST(BatteryToolAPIAdapterFrameSet, NamedVersions)
{
    frametest::LogCapture log;
    // 27 is the number of rows in frameRows whose first entry is 32. At 59 every row has started,
    // the latest of them at 57, so all 53 relations are filled.
    EXPECT_EQ(filledCount(32), 27u);
    EXPECT_EQ(filledCount(59), 53u);
    EXPECT_EQ(filledCount(31), 0u);
    // 37 and 60 lie directly behind the two ranges with frames, and 31 directly before the first.
    // An adapter for them is still constructed, but it holds no frames at all.
    EXPECT_EQ(filledCount(37), 0u);
    EXPECT_EQ(filledCount(60), 0u);

    const std::map<std::string, std::string> v32 = classesOf(32);
    for (const char* empty : {"itsBTFrameBatchAction", "itsBTFrameLocalProgram", "itsBTFrameLiveResult",
                              "itsBTFrameSAPProtocol", "itsBTFrameToolMinTorque"})
        EXPECT_EQ(v32.at(empty), "") << empty;

    // 45 shows exact and inherited classes side by side: the result frame changes at 45 itself,
    // while the curve still comes from 42, because its next change is at 47, the TU configuration
    // from 44 and the tool type from 40, both changing again at 46.
    const std::map<std::string, std::string> v45 = classesOf(45);
    EXPECT_EQ(v45.at("itsBTFrameResult"), "BTFrameResultV45");
    EXPECT_EQ(v45.at("itsBTFrameCurve"), "BTFrameCurveV42");
    EXPECT_EQ(v45.at("itsBTFrameTUConfig"), "BTFrameTUConfigV44");
    EXPECT_EQ(v45.at("itsBTFrameToolType"), "BTFrameToolTypeV40");

    // 40 is the first version after the gap. Relations without a change at 40 must carry on with
    // the class of 36, so the gap must not reset them; itsBTFrameToolMaxTorque does change at 40.
    const std::map<std::string, std::string> v40 = classesOf(40);
    EXPECT_EQ(v40.at("itsBTFrameAssemblyProcess"), "BTFrameAssemblyProcessV36");
    EXPECT_EQ(v40.at("itsBTFrameTUConfig"), "BTFrameTUConfigV36");
    EXPECT_EQ(v40.at("itsBTFrameTightCode"), "BTFrameTightCodeV36");
    EXPECT_EQ(v40.at("itsBTFrameToolMaxTorque"), "BTFrameToolMaxTorqueV40");

    // No row has an entry for 51, so both versions must give equal maps. This also shows that a
    // version without a class of its own still receives a full set.
    EXPECT_EQ(classesOf(50), classesOf(51));
    const std::map<std::string, std::string> v59 = classesOf(59);
    EXPECT_EQ(v59.at("itsBTFrameTUConfig"), "BTFrameTUConfigV59");
    EXPECT_EQ(v59.at("itsBTFrameSAPProtocol"), "BTFrameSAPProtocolV57");
}

// The interface part of a frame that is not its first base is what the relation holds.
TEST(BatteryToolAPIAdapterFrameSet, VersionKeptAndSecondBaseFrameUsable)
{
    frametest::LogCapture log;
    const Enum_BTAPIVersion v = BT_API_V57;
    BatteryToolAPIAdapter adapter(v);
    EXPECT_EQ(adapter.getAPIVersion(), BT_API_V57);
    RhpBinary out;
    // The class names compared elsewhere do not show that a relation can be used. This call goes
    // through the held interface pointer to the frame and must produce bytes; their content is not
    // fixed here.
    EXPECT_TRUE(adapter.buildFrameSAPProtocol(out));
    EXPECT_GT(out.getSize(), 0u);
}

// Checks both the general message and the more specific second one. They are independent of each
// other: for version 1 the second is expected without the first, and for versions with frames
// neither may appear.
TEST(BatteryToolAPIAdapterFrameSet, ConstructionMessagesPerVersion)
{
    struct Case
    {
        int version;
        // False demands that the message is absent, not merely that it goes unchecked, because the
        // test compares this flag with the search result.
        bool notHandled;
        const char* second; // "" when none
    };
    // 31 is reported as unsupported, while its neighbours 30 and 37 count as unknown, so the
    // wording cannot be derived from whether the version has frames.
    const Case cases[] = {
        {31, true, "UnSupported API version [31]"},
        {37, true, "Unknown API version [37]"},
        {39, true, "Unknown API version [39]"},
        {60, true, "Unknown API version [60]"},
        {0, true, "Unknown API version [0]"},
        {30, true, "Unknown API version [30]"},
        {1, false, "Unknown API version [1]"},
        {32, false, ""},
        {51, false, ""},
        {59, false, ""},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case keeps messages of an earlier version from satisfying or
        // spoiling the next check.
        frametest::LogCapture log;
        {
            // The inner block destroys the adapter before the log is examined, so the check for
            // silence covers its destructor as well as its constructor.
            const Enum_BTAPIVersion v = static_cast<Enum_BTAPIVersion>(c.version);
            BatteryToolAPIAdapter adapter(v);
        }
        const std::string notHandled = "API version [" + std::to_string(c.version) + "] is not handled !";
        EXPECT_EQ(log.has("ERROR", "BatteryToolAPIAdapter", "BatteryToolAPIAdapter", notHandled),
                  c.notHandled)
            << c.version;
        // When no second message is expected, the search looks for the class name with the bar
        // that follows it in the log text. Lines logged by other classes therefore do not fail the
        // case, and the whole text is printed to help if one from the adapter does.
        if (*c.second)
            EXPECT_TRUE(log.has("ERROR", "BatteryToolAPIAdapter", "BatteryToolAPIAdapter", c.second))
                << c.version;
        else
            EXPECT_EQ(log.text().find("BatteryToolAPIAdapter|"), std::string::npos)
                << c.version << log.text();
    }
}

// The versions are ones for which the test above expects messages at ERROR, so an empty log here
// is due to the level and not to a lack of anything to report.
TEST(BatteryToolAPIAdapterFrameSet, QuietBelowErrorThreshold)
{
    frametest::LogCapture log;
    // Set before the adapters are built, because the messages come from the constructor. The call
    // is static and so belongs to no single adapter.
    Loggable::setLogLevel(Loggable::CRITICAL);
    for (int v : {0, 31, 37, 60})
    {
        const Enum_BTAPIVersion version = static_cast<Enum_BTAPIVersion>(v);
        BatteryToolAPIAdapter adapter(version);
    }
    EXPECT_EQ(log.text(), "");
}
