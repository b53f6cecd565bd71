/*
 * Holds the fixed table of named references and answers lookups on it by name. namedReferences
 * builds the table once; findNamedReference scans it for an exact name, and referenceNumber turns
 * that into a number or an abort. wordsAtApi keeps a second table for blocks whose length depends
 * on the API version. The two tables are tied only by the text of the names, so a name changed in
 * one must be changed in the other, or the size lookup falls through to 0.
 */
#include "ReferenceTable.h"

#include <cstdio>
#include <cstdlib>

const std::vector<NamedReference>& namedReferences()
{
    // Built on the first call and kept until the program ends, so pointers to its entries stay
    // valid. The rows are not in strict number order (20 follows 23, 178 follows 179), so a search
    // that relies on sorted numbers would miss entries.
    static const std::vector<NamedReference> table = {
        {22, "SupervisorStatus", 6, 0},
        {23, "SupervisorExtendedStatus", 43, 0},
        {20, "DeviceStatus", 1, 0},
        {30, "Command", 2, 0},
        {31, "Mode", 16, 0},
        {32, "LEDpattern", 6, 0},
        {33, "FlashTool", 6, 0},
        {34, "ToolOutputs", 2, 0},
        {36, "Torque", 2, 0},
        {37, "ADCDriver3", 8, 0},
        {40, "HWSerialNumber", 3, 1},
        {41, "OrderingNumber", 14, 1},
        {42, "ProductModel", 14, 1},
        {43, "ToolNominalTorque", 2, 2},
        {44, "ToolMaxTorque", 4, 2},
        {45, "ToolMinTorque", 2, 2},
        {46, "ToolMaxSpeed", 2, 2},
        {47, "Tool Max Acceleration", 4, 2},
        {50, "PulsesPerRevolution", 1, 3},
        {51, "SignalDirectionTorque", 1, 3},
        {52, "OffsetCMT", 4, 3},
        {53, "OffsetReference", 4, 3},
        {54, "SpanReference", 4, 3},
        {60, "MotorTune", 64, 4},
        {61, "MotorControl", 60, 4},
        {62, "MotorType", 1, 4},
        {63, "TighteningCounter", 4, 9},
        {66, "ConsumedLifeTime", 4, 8},
        {70, "TemperatureLimits", 3, 6},
        {71, "Standby delay", 1, 6},
        {72, "Releases", 2, 6},
        {75, "TorqueTransducerConfig", 4, 7},
        {76, "TorqueAmplification", 6, 2},
        {77, "Torque Filter frequency", 2, 7},
        {80, "AccessoriesConfiguration", 8, 8},
        {81, "ToolbusConfiguration", 4, 8},
        {82, "StartAcknowledge", 2, 0},
        {83, "StartCondition", 2, 0},
        {87, "ToolLock", 61, 0},
        {90, "BTTUParameter", 22, 9},
        {91, "RAParameters", 47, 9},
        {92, "StartOffThreshold", 6, 9},
        {93, "PulsePrevailingThreshold", 1, 9},
        {100, "PSet", 128, 10},
        {101, "APList", 64, 10},
        {102, "PSetList", 3000, 0},
        {110, "LastShuntCalibration", 4, 0},
        {111, "ToolMutex", 1, 0},
        {112, "EEPROMRevision", 1, 0},
        {113, "HWVersion", 2, 0},
        {120, "BootSW", 3, 0},
        {121, "ApplicationSW", 3, 0},
        {130, "AccessStoredData", 67, 0},
        {131, "DeleteStoredData", 4, 0},
        {158, "ResultCount", 6, 0},
        {161, "APSelect", 9, 0},
        {162, "PSetSelect", 14, 0},
        {164, "UsrInfo", 27, 0},
        {165, "Result", 947, 0},
        {166, "LiveResult", 13, 0},
        {167, "ToolEventCounters", 8, 0},
        {170, "Curve", 2048, 0},
        {175, "Debug", 16, 0},
        {176, "HTR_Driver.Get()", 1, 0},
        {177, "HTR_Driver.Set()", 1, 0},
        {179, "HTR_Driver.M41T60", 4, 0},
        {178, "BatchAction", 2, 0},
        {180, "ReceivedIdentifier", 32, 0},
        {185, "PowerSupply", 1, 0},
        {186, "BatteryInfos", 3, 0},
        {187, "SAPProtocol", 12, 0},
        {188, "CustomProtocol", 64, 0},
        {189, "ReceiveFromScanEngine", 122, 0},
        {190, "ToolContext", 3, 0},
        {191, "ToolEvent", 4, 0},
        {192, "Traces_buff", 256, 0},
        {193, "Traces_cmd", 1, 0},
        {201, "ApplicationVersion", 8, 0},
        {210, "Manufacturer", 16, 1},
        {211, "Model", 16, 1},
        {212, "SerialNumber", 8, 3},
        {213, "UserComment", 16, 7},
        {214, "UserInformation1", 16, 7},
        {215, "UserInformation2", 16, 7},
        {216, "ProductionDate", 2, 1},
        {217, "ToolType", 2, 1},
        {218, "GearRatio", 8, 2},
        {219, "HMI Status", 8, 10},
        {220, "HMI PSet password", 2, 10},
        {221, "HMI Calib. password", 2, 10},
        {222, "CommModule", 4, 0},
        {223, "TorqueCurrent", 4, 7},
        {224, "CalibrationValue", 4, 3},
        {225, "InitialCalibrationValue", 4, 3},
        {226, "OutsignalsConfig", 4, 6},
        {227, "MaintenanceAlarmText", 48, 5},
        {228, "MaintenanceAlarmThreshold", 12, 5},
        {229, "MaintenanceDate", 6, 5},
        {230, "WarrantyDate", 2, 5},
        {231, "AccessoriesParameters", 8, 8},
        {232, "TorqueLastCalibrationDate", 4, 3},
        {233, "TorqueNextCalibrationDate", 4, 3},
        {234, "TightsAtCalibration", 4, 3},
        {235, "MaintenanceAlarmCounters", 12, 5},
        {236, "TorqueMaxCounter", 4, 5},
        {237, "WearParameters", 8, 5},
        {238, "ElectronicsTemp", 1, 0},
        {239, "ErrorRegister", 1, 0},
        {240, "Audio_Driver.Volume", 2, 0},
        {241, "UpdateCS6", 1, 6},
    };
    return table;
}

// Takes the length from the last step whose version api has reached. For AccessStoredData at API
// 50 the steps at 32, 40, 48 and 49 apply in turn and leave 58, as 54 is not reached; at API 57
// the result is 67, the same as in the main table. A result of 0 means that reference.words holds
// as it stands.
uint16_t wordsAtApi(const NamedReference& reference, unsigned api)
{
    // The references whose block changes length with the tool's API version: from a
    // version on, that many words; the table above gives API 57's. 0 for the others.
    struct Step
    {
        unsigned from;
        uint16_t words;
    };
    struct Sized
    {
        const char* name;
        std::vector<Step> steps;
    };
    // Each list needs at least one step, because the first is read unconditionally, and its
    // versions must rise, because a later match overwrites an earlier one.
    static const std::vector<Sized> sized = {
        {"AccessStoredData", {{32, 16}, {40, 45}, {48, 49}, {49, 58}, {54, 67}, {58, 69}}},
        {"BTTUParameter", {{32, 13}, {33, 14}, {35, 15}, {36, 16}, {44, 17}, {48, 21}, {57, 22}, {59, 23}}},
        {"ResultCount", {{32, 2}, {33, 4}, {46, 6}}},
        {"TighteningCounter", {{32, 2}, {40, 4}}},
        {"ToolMaxTorque", {{32, 2}, {40, 4}}},
        {"Tool Max Acceleration", {{32, 2}, {40, 4}}},
        {"Torque Filter frequency", {{32, 1}, {40, 2}}},
        {"MotorControl", {{32, 60}, {40, 58}, {57, 60}}},
        {"ToolEvent", {{32, 3}, {46, 4}}},
    };
    for (const Sized& entry : sized)
    {
        // Turning one name into a std::string makes this compare characters; two plain char
        // pointers would compare addresses.
        if (std::string(entry.name) != reference.name)
        {
            continue;
        }
        // A version below the first step gets the first step's length, not 0.
        uint16_t words = entry.steps.front().words;
        for (const Step& step : entry.steps)
        {
            // The last step reached wins, not the largest length: MotorControl drops from 60 to 58
            // words at 40 and returns to 60 at 57, so API 45 gives 58.
            words = api >= step.from ? step.words : words;
        }
        return words;
    }
    return 0;
}

// Case and spaces count: "Tool Max Acceleration" is found, "ToolMaxAcceleration" gives null. The
// pointer leads into the static table, so the caller must not free it.
const NamedReference* findNamedReference(const std::string& name)
{
    for (const NamedReference& reference : namedReferences())
    {
        if (name == reference.name)
        {
            return &reference;
        }
    }
    return nullptr;
}

uint8_t referenceNumber(const char* name)
{
    const NamedReference* reference = findNamedReference(name);
    if (reference == nullptr)
    {
        // The name is printed first because abort ends the process without returning to the
        // caller. Code that may meet an unknown name has to use findNamedReference and test for
        // null instead.
        std::fprintf(stderr, "ovik-dock-sim: no reference named %s\n", name);
        std::abort();
    }
    return reference->number;
}
