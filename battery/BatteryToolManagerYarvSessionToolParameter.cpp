// One tool parameter read from its reference and given as text.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "BatteryToolManagerYarvSessionParameterFields.h"
#include "IAlpRefService.h"
#include "ToolParameters.h"

#include <cstdio>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

using namespace ToolParameterFields;

namespace
{

using Session = BatteryToolManagerYarvSession;
using Decode = std::string (*)(Session&, const OctetData&, int);

struct ParameterRow
{
    int id;
    const char* reference;
    uint32_t minimum;
    // The adapter function the parameter needs; 0 for none.
    unsigned int function;
    Decode decode;
};

std::string fixed(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%f", value);
    return std::string(text).substr(0, 14);
}

std::string decimal(int32_t value)
{
    return std::to_string(value);
}

std::string general(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string flag(bool value)
{
    return value ? "true" : "false";
}

std::string hex2(uint16_t first, uint16_t second)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X.%X", first, second);
    return text;
}

ToolAccessoryConfiguration& accessoriesOf(Session& s)
{
    return *s.getItsToolParameters().getItsToolAccessoryConfiguration();
}

// The equipment flags of the first two words of "AccessoriesConfiguration".
ToolAccessoryConfiguration& decodeEquipment(Session& s, const OctetData& d)
{
    const uint16_t words[2] = {le16(d, 0), le16(d, 2)};
    accessoriesOf(s).setFromAccessoriesConfigurationBits(words);
    return accessoriesOf(s);
}

// The trigger flags of its third word.
ToolTriggerConfiguration& decodeTriggers(Session& s, const OctetData& d)
{
    ToolTriggerConfiguration& trigger = *s.getItsToolParameters().getItsToolTriggerConfiguration();
    setTriggerEquipment(trigger, le16(d, 4));
    return trigger;
}

std::string familyName(uint8_t family)
{
    switch (family)
    {
    case 2:
        return "tool_family_kvr2";
    case 3:
        return "tool_family_kvr7";
    case 4:
        return "tool_family_kvr7_battery";
    case 5:
        return "tool_family_battery_wendo";
    case 6:
        return "tool_family_battery_wendo_advanced";
    default:
        return "tool_family_unkown";
    }
}

// Bytes 0-3 taken whole, or 0 when the reply is shorter.
uint32_t firstWord(const OctetData& d)
{
    return be32(d, 0);
}

const ParameterRow kParameters[] = {
    {0, "UserComment", 0, 0, [](Session&, const OctetData& d, int) { return text(d); }},
    {1, "ToolType", 0, 0,
     [](Session&, const OctetData& d, int)
     { return std::string((firstWord(d) & 0x2) != 0 ? "direct+" : "direct-"); }},
    {2, "CalibrationValue", 4, 0,
     [](Session&, const OctetData& d, int) { return fixed(be32(d, 0) / 65536.0); }},
    {4, "InitialCalibrationValue", 4, 0,
     [](Session&, const OctetData& d, int) { return fixed(be32(d, 0) / 65536.0); }},
    {6, "ProductionDate", 4, 0, [](Session& s, const OctetData& d, int) { return s.getBCDDate(d, 0); }},
    {7, "SerialNumber", 0, 0, [](Session&, const OctetData& d, int) { return text(d); }},
    {8, "Model", 0, 0, [](Session&, const OctetData& d, int) { return text(d); }},
    {11, "ElectronicsTemp", 0, 0,
     [](Session&, const OctetData& d, int)
     { return decimal(boundedCast<int32_t>(adc12ToCelsius(be16(d, 0)))); }},
    {13, "ToolMaxTorque", 0, 0, [](Session&, const OctetData& d, int) { return fixed(le16(d, 0) * 0.1); }},
    {14, "OffsetCMT", 0, 0, [](Session&, const OctetData& d, int) { return decimal(le16(d, 0)); }},
    {15, "OffsetCMT", 4, 0, [](Session&, const OctetData& d, int) { return decimal(le16(d, 2)); }},
    {16, "MotorTune", 6, 0, [](Session&, const OctetData& d, int) { return decimal(s16(d, 4)); }},
    {17, "MotorTune", 10, 0, [](Session&, const OctetData& d, int) { return decimal(s16(d, 8)); }},
    {18, "SpanReference", 2, 0, [](Session&, const OctetData& d, int) { return decimal(s16(d, 0)); }},
    {20, "SpanReference", 4, 0, [](Session&, const OctetData& d, int) { return decimal(s16(d, 2)); }},
    {22, "LastShuntCalibration", 2, 0, [](Session&, const OctetData& d, int) { return decimal(s16(d, 0)); }},
    {24, "LastShuntCalibration", 4, 0, [](Session&, const OctetData& d, int) { return decimal(s16(d, 2)); }},
    {27, "WarrantyDate", 4, 0, [](Session& s, const OctetData& d, int) { return s.getBCDDate(d, 0); }},
    {29, "TighteningCounter", 0, 0,
     [](Session&, const OctetData& d, int) { return decimal(static_cast<int32_t>(be32(d, 0))); }},
    {30, "MotorTune", 12, 0, [](Session&, const OctetData& d, int) { return decimal(s16(d, 10)); }},
    {31, "MotorTune", 76, 0,
     [](Session&, const OctetData& d, int)
     {
         std::string out;
         char word[8];
         for (uint32_t i = 0; i < 32; ++i)
         {
             std::snprintf(word, sizeof word, "%04X", le16(d, 12 + 2 * i));
             out += word;
         }
         return out;
     }},
    {32, "ErrorRegister", 0, 0, [](Session&, const OctetData& d, int) { return decimal(le16(d, 0)); }},
    {33, "TorqueLastCalibrationDate", 4, 0,
     [](Session& s, const OctetData& d, int) { return s.getBCDDate(d, 0); }},
    {35, "TorqueNextCalibrationDate", 4, 0,
     [](Session& s, const OctetData& d, int) { return s.getBCDDate(d, 0); }},
    {37, "BootSW", 6, 0,
     [](Session&, const OctetData& d, int)
     {
         char out[32];
         std::snprintf(out, sizeof out, "%X.%X.%X", le16(d, 0), le16(d, 2), le16(d, 4));
         return std::string(out);
     }},
    {38, "ApplicationVersion", 8, 0,
     [](Session& s, const OctetData& d, int)
     {
         char version[64];
         std::snprintf(version, sizeof version, "%X.%X.%X.%d", le16(d, 0) & 0xF, le16(d, 2), le16(d, 4),
                       static_cast<int>(le16(d, 6)));
         s.getItsToolIdentification().setApplicationVersionText(version);
         return s.getApplicationVersionText();
     }},
    {39, "AccessoriesParameters", 4, 0,
     [](Session& s, const OctetData& d, int)
     {
         accessoriesOf(s).setRGearRatio(be32(d, 0) / 10000.0);
         return general(accessoriesOf(s).getRGearRatio());
     }},
    {40, "AccessoriesParameters", 6, 0,
     [](Session& s, const OctetData& d, int)
     {
         accessoriesOf(s).setBInverterModule(be16(d, 4) != 0);
         return flag(accessoriesOf(s).getBInverterModule());
     }},
    {41, "AccessoriesParameters", 8, 0,
     [](Session& s, const OctetData& d, int)
     {
         accessoriesOf(s).setREfficiencyCoeff(be16(d, 6) / 10000.0);
         return general(accessoriesOf(s).getREfficiencyCoeff());
     }},
    {42, "AccessoriesParameters", 10, 0,
     [](Session& s, const OctetData& d, int)
     {
         accessoriesOf(s).setRMaxTorque(be16(d, 8) / 10.0);
         return general(accessoriesOf(s).getRMaxTorque());
     }},
    {43, "AccessoriesParameters", 12, 0,
     [](Session& s, const OctetData& d, int)
     {
         accessoriesOf(s).setUiIndexTorque(be16(d, 10));
         return decimal(be16(d, 10));
     }},
    {44, "AccessoriesParameters", 14, 0,
     [](Session& s, const OctetData& d, int)
     {
         accessoriesOf(s).setRIndexSpeed(be16(d, 12));
         return decimal(be16(d, 12));
     }},
    {76, "AccessoriesParameters", 16, 0,
     [](Session& s, const OctetData& d, int)
     {
         accessoriesOf(s).setUsRelease(be16(d, 14));
         return decimal(be16(d, 14));
     }},
    {45, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfAFrontLight()); }},
    {46, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfADisplayAndSelector()); }},
    {47, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfABarcodeReader()); }},
    {48, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfAIODevice()); }},
    {49, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfATorqueMultiplier()); }},
    {50, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfAExternalTorqueAndAngleTransducer()); }},
    {51, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfATubeNut()); }},
    {75, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfACrowfoot()); }},
    {87, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfAQRRFID()); }},
    {10050, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeEquipment(s, d).getIsToolEquippedOfAUWBTracker()); }},
    {52, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeTriggers(s, d).getIsToolEquippedOfAHandleTrigger()); }},
    {53, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeTriggers(s, d).getIsToolEquippedOfAFrontTrigger()); }},
    {54, "AccessoriesConfiguration", 6, 0,
     [](Session& s, const OctetData& d, int)
     { return flag(decodeTriggers(s, d).getIsToolEquippedOfAPushStart()); }},
    {55, "TorqueCurrent", 4, 0,
     [](Session& s, const OctetData& d, int)
     {
         s.getItsTorqueConfiguration().setRTorqueCurrentFactor(f32(d, 0));
         return general(f32(d, 0));
     }},
    // Converter readings, in whole degrees as the full read takes them.
    {56, "TemperatureLimits", 0, 0,
     [](Session&, const OctetData& d, int) { return fixed(temperatureLimit12Bit(le16(d, 0))); }},
    {57, "TemperatureLimits", 4, 0,
     [](Session&, const OctetData& d, int) { return fixed(temperatureLimit12Bit(le16(d, 2))); }},
    {58, "TightsAtCalibration", 0, 0,
     [](Session&, const OctetData& d, int) { return decimal(static_cast<int32_t>(be32(d, 0))); }},
    {63, "MaintenanceDate", 12, 0,
     [](Session& s, const OctetData& d, int id) { return s.getBCDDate(d, id - 63); }},
    {64, "MaintenanceDate", 12, 0,
     [](Session& s, const OctetData& d, int id) { return s.getBCDDate(d, id - 63); }},
    {65, "MaintenanceDate", 12, 0,
     [](Session& s, const OctetData& d, int id) { return s.getBCDDate(d, id - 63); }},
    {66, "MaintenanceAlarmText", 32, 0, [](Session&, const OctetData& d, int) { return text(d, 0, 32); }},
    {67, "MaintenanceAlarmText", 64, 0, [](Session&, const OctetData& d, int) { return text(d, 32, 32); }},
    {68, "MaintenanceAlarmText", 96, 0, [](Session&, const OctetData& d, int) { return text(d, 64, 32); }},
    {69, "MaintenanceAlarmCounters", 12, 0,
     [](Session&, const OctetData& d, int id)
     { return decimal(static_cast<int32_t>(be32(d, 4 * (id - 69)))); }},
    {70, "MaintenanceAlarmCounters", 12, 0,
     [](Session&, const OctetData& d, int id)
     { return decimal(static_cast<int32_t>(be32(d, 4 * (id - 69)))); }},
    {71, "MaintenanceAlarmCounters", 12, 0,
     [](Session&, const OctetData& d, int id)
     { return decimal(static_cast<int32_t>(be32(d, 4 * (id - 69)))); }},
    {72, "MaintenanceAlarmThreshold", 12, 0,
     [](Session&, const OctetData& d, int id)
     { return decimal(static_cast<int32_t>(be32(d, 4 * (id - 72)))); }},
    {73, "MaintenanceAlarmThreshold", 12, 0,
     [](Session&, const OctetData& d, int id)
     { return decimal(static_cast<int32_t>(be32(d, 4 * (id - 72)))); }},
    {74, "MaintenanceAlarmThreshold", 12, 0,
     [](Session&, const OctetData& d, int id)
     { return decimal(static_cast<int32_t>(be32(d, 4 * (id - 72)))); }},
    {77, "UserInformation1", 0, 0, [](Session&, const OctetData& d, int) { return text(d); }},
    {78, "UserInformation2", 0, 0, [](Session&, const OctetData& d, int) { return text(d); }},
    {79, "Audio_Driver.Volume", 0, 0, [](Session&, const OctetData& d, int) { return text(d); }},
    {80, "ToolType", 0, 0,
     [](Session&, const OctetData& d, int)
     { return familyName(static_cast<uint8_t>((firstWord(d) >> 16) & 0x3F)); }},
    {81, "EEPROMRevision", 4, 0,
     [](Session& s, const OctetData& d, int)
     {
         s.getItsToolIdentification().setUsEepromRevision(le16(d, 0));
         return hex2(le16(d, 0), le16(d, 2));
     }},
    {82, "ApplicationVersion", 14, 0,
     [](Session&, const OctetData& d, int) { return hex2(le16(d, 10), le16(d, 12)); }},
    {84, "ToolMinTorque", 0, 3, [](Session&, const OctetData& d, int) { return fixed(le16(d, 0) * 0.1); }},
    {86, "ToolbusConfiguration", 2, 8,
     [](Session& s, const OctetData& d, int)
     {
         accessoriesOf(s).setIsToolEquippedOfAGyroscope((le16(d, 0) & 0x80) != 0);
         return flag(accessoriesOf(s).getIsToolEquippedOfAGyroscope());
     }},
};

const ParameterRow* findParameter(int id)
{
    for (const ParameterRow& row : kParameters)
    {
        if (row.id == id)
        {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

int BatteryToolManagerYarvSession::readToolParameter(int parameterId, std::string& parameterText)
{
    if (getItsIAlpRefHandlerTool() == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsIAlpRefHandlerTool set to NULL ! ");
    }
    parameterText.clear();
    const ParameterRow* row = findParameter(parameterId);
    if (row == nullptr)
    {
        return 1;
    }
    if (row->function != 0 && !isParameterFunctionHandled(row->function))
    {
        return 12;
    }
    OctetData data;
    if (!readAlpReference(row->reference, data, 0, 0) || data.getSize() < row->minimum)
    {
        return 1;
    }
    parameterText = row->decode(*this, data, parameterId);
    return 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
