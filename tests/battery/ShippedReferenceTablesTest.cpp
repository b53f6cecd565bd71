// The installed reference tables against the tool side: each served API version has its
// table, every reference the session names is in it, and the references read or written
// whole through a frame have the length that the frame of that version takes.
#include "BatteryToolAPIAdapter.h"
#include "Cycle.h"
#include "Loggable.h"
#include "MotorParameters.h"
#include "RhpBinary.h"
#include "RunReverseParam.h"
#include "TUConfig.h"
#include "ToolConfig.h"
#include "ToolParameters.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#ifdef OVIK_REFERENCE_TABLES

namespace
{

// The API versions the device manager takes.
std::vector<int> servedVersions()
{
    std::vector<int> versions;
    for (int v = 32; v <= 59; ++v)
        if (v <= 36 || v >= 40)
            versions.push_back(v);
    return versions;
}

// Name to size in words, as the reference handler loads them.
std::map<std::string, int> loadTable(int version)
{
    std::map<std::string, int> sizes;
    TiXmlDocument document(std::string(OVIK_REFERENCE_TABLES) + "/BatteryToolAlpRef_V" + std::to_string(version) +
                           ".xml");
    if (!document.LoadFile())
        return sizes;
    const TiXmlElement* root = document.FirstChildElement("Device");
    for (const TiXmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
    {
        const char* name = e->Attribute("Name");
        const char* size = e->Attribute("Size");
        if (name && size && sizes.count(name) == 0)
            sizes[name] = std::atoi(size);
    }
    return sizes;
}

// The references the battery tool session reads or writes by name.
const char* const kToolSideNames[] = {
    "ADCDriver3", "APList", "APSelect", "AccessStoredData", "AccessoriesConfiguration", "AccessoriesParameters",
    "ApplicationVersion", "Audio_Driver.Volume", "BTTUParameter", "BatchAction", "BatteryInfos", "BootSW",
    "CalibrationValue", "CommModule", "Command", "ConsumedLifeTime", "Curve", "CustomProtocol", "Debug",
    "DeleteStoredData", "DeviceStatus", "EEPROMRevision", "ElectronicsTemp", "ErrorRegister", "FlashTool",
    "GearRatio", "HMI Calib. password", "HMI PSet password", "HMI Status", "HTR_Driver.Get()",
    "HTR_Driver.M41T60", "HTR_Driver.Set()", "HWSerialNumber", "HWVersion", "InitialCalibrationValue",
    "LEDpattern", "LastShuntCalibration", "LiveResult", "MaintenanceAlarmCounters", "MaintenanceAlarmText",
    "MaintenanceAlarmThreshold", "MaintenanceDate", "Manufacturer", "Mode", "Model", "MotorControl",
    "MotorTune", "MotorType", "OffsetCMT", "OffsetReference", "OutsignalsConfig", "PSet", "PSetList",
    "PSetSelect", "PowerSupply", "ProductionDate", "PulsePrevailingThreshold", "PulsesPerRevolution",
    "RAParameters", "ReceiveFromScanEngine", "Releases", "Result", "ResultCount", "SAPProtocol", "SerialNumber",
    "SpanReference", "Standby delay", "StartAcknowledge", "StartOffThreshold", "SupervisorExtendedStatus",
    "SupervisorStatus", "TemperatureLimits", "TighteningCounter", "TightsAtCalibration",
    "Tool Max Acceleration", "ToolContext", "ToolEvent", "ToolLock", "ToolMaxSpeed", "ToolMaxTorque",
    "ToolMinTorque", "ToolMutex", "ToolNominalTorque", "ToolOutputs", "ToolType", "ToolbusConfiguration",
    "Torque", "Torque Filter frequency", "TorqueAmplification", "TorqueCurrent", "TorqueLastCalibrationDate",
    "TorqueMaxCounter", "TorqueNextCalibrationDate", "TorqueTransducerConfig", "Traces_buff", "Traces_cmd",
    "UpdateCS6", "UserComment", "UserInformation1", "UserInformation2", "UsrInfo", "WarrantyDate",
    "WearParameters"};

using Extraction = std::function<int(BatteryToolAPIAdapter&, const RhpBinary&)>;

// A reference the session reads whole and gives to a frame's extraction.
struct WholeRead
{
    const char* name;
    Extraction extract;
};

const WholeRead kWholeReads[] = {
    {"AccessStoredData",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         Cycle* pset = nullptr;
         const int code = a.extractFrameLocalProgram(pset, 1, b);
         delete pset;
         return code;
     }},
    {"BTTUParameter",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         TUConfig unit(1, 2);
         return a.extractFrameTUConfig(b, &unit);
     }},
    {"ResultCount",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         unsigned int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
         bool byType = false;
         return a.extractFrameResultCount(n1, n2, n3, byType, n4, b);
     }},
    {"TighteningCounter",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         int t = 0, p = 0;
         return a.extractFrameTighteningCounter(b, t, p);
     }},
    {"ToolMaxTorque",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         bool pulse = false;
         double m = 0, ml = 0, c = 0, cl = 0;
         return a.extractFrameToolMaxTorque(b, pulse, m, ml, c, cl);
     }},
    {"ToolMinTorque",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         double m = 0, ml = 0;
         return a.extractFrameToolMinTorque(b, m, ml);
     }},
    {"Tool Max Acceleration",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         int x = 0, y = 0, z = 0, w = 0;
         return a.extractFrameToolMaxAcceleration(b, x, y, z, w);
     }},
    {"Torque Filter frequency",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         int f = 0, s = 0;
         return a.extractFrameTorqueFilterFrequency(b, f, s);
     }},
    {"ToolType",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         int family = 0, type = 0;
         bool same = false, pulse = false, sound = false, display = false;
         return a.extractFrameToolType(b, family, type, same, pulse, sound, display);
     }},
    {"MotorControl",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         MotorParameters parameters;
         ToolParameters tool;
         return a.extractFrameMotorParameters(b, parameters, tool);
     }},
    {"ToolEvent",
     [](BatteryToolAPIAdapter& a, const RhpBinary& b)
     {
         std::list<Enum_BTToolEvent> first, second;
         int c1 = 0, c2 = 0, c3 = 0;
         unsigned char has3 = 0;
         return a.extractFrameToolEvent(first, second, c1, c2, c3, has3, b);
     }},
};

// The byte lengths of a block that the extraction takes (anything but a wrong size, 8);
// none when the version has no such frame (12 for every length).
std::set<int> acceptedLengths(BatteryToolAPIAdapter& adapter, const Extraction& extract)
{
    std::set<int> accepted;
    bool served = false;
    // The refusals of every wrong length are not logged.
    const int level = Loggable::getLogLevel();
    Loggable::setLogLevel(0);
    for (int length = 0; length <= 512; ++length)
    {
        const std::vector<unsigned char> zeros(static_cast<size_t>(length), 0);
        const RhpBinary block(zeros.data(), static_cast<unsigned int>(length));
        const int code = extract(adapter, block);
        served = served || code != 12;
        if (code != 8 && code != 12)
            accepted.insert(length);
    }
    Loggable::setLogLevel(level);
    return served ? accepted : std::set<int>();
}

} // namespace

// Every served version has its table, and it names every reference the session uses.
TEST(ShippedReferenceTables, EveryServedVersionHasATableWithTheReferencesTheToolSideNames)
{
    for (int version : servedVersions())
    {
        SCOPED_TRACE("API " + std::to_string(version));
        const std::map<std::string, int> table = loadTable(version);
        ASSERT_FALSE(table.empty());
        for (const char* name : kToolSideNames)
            EXPECT_EQ(table.count(name), 1u) << name;
        // The clock: two trigger words and the chip's eight registers.
        EXPECT_EQ(table.at("HTR_Driver.Get()"), 1);
        EXPECT_EQ(table.at("HTR_Driver.Set()"), 1);
        EXPECT_EQ(table.at("HTR_Driver.M41T60"), 4);
    }
}

// The session reads these references whole and hands them to the frame of the version:
// the table's length must be one the frame takes.
TEST(ShippedReferenceTables, WholeReadsHaveTheLengthTheFrameOfTheVersionTakes)
{
    for (int version : servedVersions())
    {
        SCOPED_TRACE("API " + std::to_string(version));
        const std::map<std::string, int> table = loadTable(version);
        BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(version));
        for (const WholeRead& read : kWholeReads)
        {
            const std::set<int> accepted = acceptedLengths(adapter, read.extract);
            if (accepted.empty())
                continue;
            ASSERT_EQ(table.count(read.name), 1u) << read.name;
            EXPECT_EQ(accepted.count(2 * table.at(read.name)), 1u)
                << read.name << ": " << 2 * table.at(read.name) << " bytes, the frame takes "
                << *accepted.begin() << " to " << *accepted.rbegin();
        }
    }
}

// Written whole: the tool configuration block (written only before 36) fills its
// reference exactly, and the tight codes and list markers fit the stored-data window.
TEST(ShippedReferenceTables, WholeWritesFillTheirReference)
{
    for (int version : servedVersions())
    {
        SCOPED_TRACE("API " + std::to_string(version));
        const std::map<std::string, int> table = loadTable(version);
        BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(version));
        TUConfig unit(3, 2);
        unit.newItsToolConfig()->setUiToolId(3);
        RhpBinary block;
        ASSERT_EQ(adapter.buildFrameTUConfig(block, &unit), 1);
        EXPECT_EQ(2 * table.at("BTTUParameter"), static_cast<int>(block.getSize()));
        // A tight code (32 bytes from 36 on) and a list marker (16) go through the window.
        EXPECT_GE(2 * table.at("AccessStoredData"), version >= 36 ? 32 : 16);
    }
}

#endif
