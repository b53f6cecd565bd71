#include "ReferenceTable.h"

#include <cstdio>
#include <cstdlib>

const std::vector<NamedReference>& namedReferences()
{
    static const std::vector<NamedReference> table = {
        {22, "SupervisorStatus", 2, 0},
        {23, "SupervisorExtendedStatus", 4, 0},
        {20, "DeviceStatus", 1, 0},
        {30, "Command", 2, 0},
        {31, "Mode", 16, 0},
        {32, "LEDpattern", 6, 0},
        {33, "FlashTool", 6, 0},
        {40, "HWSerialNumber", 3, 1},
        {41, "OrderingNumber", 14, 1},
        {42, "ProductModel", 14, 1},
        {43, "ToolNominalTorque", 2, 2},
        {44, "ToolMaxTorque", 2, 2},
        {45, "ToolMinTorque", 2, 2},
        {46, "ToolMaxSpeed", 1, 2},
        {47, "Tool Max Acceleration", 1, 2},
        {50, "PulsesPerRevolution", 1, 3},
        {51, "SignalDirectionTorque", 1, 3},
        {52, "OffsetCMT", 2, 3},
        {53, "OffsetReference", 2, 3},
        {54, "SpanReference", 2, 3},
        {60, "MotorTune", 64, 4},
        {61, "MotorControl", 64, 4},
        {62, "MotorType", 1, 4},
        {63, "TighteningCounter", 4, 5},
        {66, "ConsumedLifeTime", 2, 5},
        {70, "TemperatureLimits", 2, 6},
        {71, "Standby delay", 1, 6},
        {72, "Releases", 2, 6},
        {75, "TorqueTransducerConfig", 4, 7},
        {76, "TorqueAmplification", 1, 7},
        {77, "Torque Filter frequency", 1, 7},
        {80, "AccessoriesConfiguration", 8, 8},
        {81, "ToolbusConfiguration", 4, 8},
        {82, "StartAcknowledge", 1, 0},
        {83, "StartCondition", 2, 0},
        {87, "ToolLock", 2, 0},
        {90, "BTTUParameter", 32, 9},
        {91, "RAParameters", 47, 9},
        {92, "StartOffThreshold", 1, 9},
        {93, "PulsePrevailingThreshold", 1, 9},
        {100, "PSet", 128, 10},
        {101, "APList", 64, 10},
        {110, "LastShuntCalibration", 2, 0},
        {111, "ToolMutex", 1, 0},
        {112, "EEPROMRevision", 1, 0},
        {113, "HWVersion", 2, 0},
        {120, "BootSW", 3, 0},
        {121, "ApplicationSW", 3, 0},
        {130, "AccessStoredData", 8, 0},
        {131, "DeleteStoredData", 4, 0},
        {158, "ResultCount", 2, 0},
        {161, "APSelect", 9, 0},
        {162, "PSetSelect", 14, 0},
        {164, "UsrInfo", 27, 0},
        {165, "Result", 128, 0},
        {166, "LiveResult", 64, 0},
        {167, "ToolEventCounters", 8, 0},
        {170, "Curve", 250, 0},
        {175, "Debug", 16, 0},
        {176, "HTR_Driver.Get()", 8, 0},
        {177, "HTR_Driver.Set()", 8, 0},
        {178, "BatchAction", 2, 0},
        {180, "ReceivedIdentifier", 32, 0},
        {201, "ApplicationVersion", 8, 0},
    };
    return table;
}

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
        std::fprintf(stderr, "ovik-dock-sim: no reference named %s\n", name);
        std::abort();
    }
    return reference->number;
}
