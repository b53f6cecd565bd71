// The battery-tool session's write of one tool parameter: its text turned into the bytes
// of its reference, written with the checksum group, and stored in the parameter model
// once the tool took it. A text that does not read as the parameter's value is refused
// and nothing is written.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "BatteryToolManagerYarvSessionParameterValues.h"

#include "BatteryToolAPIAdapter.h"
#include "ToolParameters.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <functional>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

using ToolParameterFields::kPulsePrevailingFunction;
using ToolParameterFields::kToolMinTorqueFunction;

using ToolParameterValues::truncated;
using ToolParameterValues::ValueBytes;

namespace
{
constexpr size_t kAlarmTextMax = 31;
constexpr size_t kCorrectionValues = 32;

// The leading decimal number of the text (blanks before it allowed, the rest ignored);
// false when the text starts with no number or with one out of range.
bool readReal(const std::string& text, double& x)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    x = std::strtod(begin, &end);
    return end != begin && errno == 0 && std::isfinite(x);
}

bool readInteger(const std::string& text, int64_t& n)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    n = value;
    return end != begin && errno == 0;
}

// "dd/mm/yyyy" with day 1 to 31, month 1 to 12 and year 1900 or later.
bool readDate(const std::string& text, TimeValue& date)
{
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return false;
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    const int day = std::atoi(text.substr(0, 2).c_str());
    const int month = std::atoi(text.substr(3, 2).c_str());
    const int year = std::atoi(text.substr(6, 4).c_str());
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1900)
        return false;
    date.setFromDateString(text);
    return true;
}

// 32 words of four hexadecimal digits each.
bool readCorrectionTable(const std::string& text, uint16_t (&values)[kCorrectionValues])
{
    if (text.size() < 4 * kCorrectionValues)
        return false;
    for (size_t k = 0; k < kCorrectionValues; ++k)
    {
        uint32_t value = 0;
        for (size_t i = 4 * k; i < 4 * k + 4; ++i)
        {
            const char c = text[i];
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return false;
            value = value * 16 +
                    static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                              ? c - '0'
                                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
        }
        values[k] = static_cast<uint16_t>(value);
    }
    return true;
}

void putLowFirst(OctetData& value, uint32_t at, int64_t word)
{
    if (value.getSize() >= at + 2)
    {
        uint8_t* bytes = value.getData();
        bytes[at] = static_cast<uint8_t>(word & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>((word >> 8) & 0xFF);
    }
}
} // namespace

int BatteryToolManagerYarvSession::writeToolParameter(int parameterId, const std::string& text)
{
    bParametersStale = true;
    if (getItsIAlpRefHandlerTool() == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsIAlpRefHandlerTool set to NULL ! ");
    }
    ToolParameters& tool = getItsToolParameters();
    ToolIdentification& identity = *tool.getItsToolIdentification();
    ToolCharacteristics& characteristics = *tool.getItsToolCharacteristics();
    ToolAccessoryConfiguration& accessories = *tool.getItsToolAccessoryConfiguration();
    ToolTriggerConfiguration& trigger = *tool.getItsToolTriggerConfiguration();
    ToolMaintenance& maintenance = *tool.getItsToolMaintenance();
    EmbeddedTorqueTransducer& t0 = *tool.getItsEmbeddedTorqueTransducer(0);
    AngleTransducer& angle = *tool.getItsAngleTransducer();

    // A value that is refused: logged, nothing written.
    auto refuse = [&](const char* what)
    {
        SESSION_LOG(Loggable::ERROR, "parameter " << parameterId << ": " << what << ", nothing written");
        return 1;
    };
    // The write of a value with its checksum group; on success `store` records it.
    auto write = [&](const char* reference, const ValueBytes& bytes, uint16_t offset, uint32_t size,
                     const std::function<void()>& store)
    {
        OctetData value = bytes.value();
        if (writeAlpReference(reference, value, true, offset, size) != 0)
            return 1;
        if (store)
            store();
        return 0;
    };
    // Read-modify-write: the whole reference read, changed by `change`, written back.
    auto modify = [&](const char* reference, uint32_t minimum, const std::function<void(OctetData&)>& change,
                      const std::function<void()>& store)
    {
        OctetData value;
        if (!readAlpReference(reference, value, 0, 0))
            return 1;
        if (value.getSize() < minimum)
            return refuse("the reference is too short for the field");
        change(value);
        if (writeAlpReference(reference, value, true, 0, 0) != 0)
            return 1;
        if (store)
            store();
        return 0;
    };

    double x = 0;
    int64_t n = 0;
    TimeValue date;
    const bool notFalse = text != "false";
    const bool isTrue = text == "true";
    auto needReal = [&] { return readReal(text, x); };
    auto needInteger = [&] { return readInteger(text, n); };
    auto accessoryWords = [&]
    {
        uint16_t words[2] = {};
        accessories.getAccessoriesConfigurationBits(words);
        return ValueBytes().le16(words[0]).le16(words[1]);
    };

    switch (parameterId)
    {
    case 0:
        return write("UserComment", ValueBytes().text(text), 0, 0, [&] { identity.setSUserComment(text); });
    case 2:
        if (!needReal())
            return refuse("not a number");
        return write("CalibrationValue", ValueBytes().be32(truncated(x * 65536)), 0, 0,
                     [&] { t0.setRCalibrationValue(x); });
    case 4:
        if (!needReal())
            return refuse("not a number");
        return write("InitialCalibrationValue", ValueBytes().be32(truncated(x * 65536)), 0, 0,
                     [&] { t0.setRInitialCalibrationValue(x); });
    case 6:
        if (!readDate(text, date))
            return refuse("not a date");
        return write("ProductionDate", ValueBytes().date(date), 0, 0,
                     [&] { identity.getProductionDate() = date; });
    case 7:
        return write("SerialNumber", ValueBytes().text(text), 0, 0, [&] { identity.setSSerialNumber(text); });
    case 8:
        return write("Model", ValueBytes().text(text), 0, 0, [&] { identity.setSModel(text); });
    case 13:
        if (!needReal())
            return refuse("not a number");
        return write("ToolMaxTorque", ValueBytes().le16(truncated(x * 10)), 0, 0,
                     [&]
                     {
                         characteristics.setRToolMaximumTorque(x);
                         if (!isParameterFunctionHandled(kToolMinTorqueFunction))
                             characteristics.setRToolMinimumTorque(x * 0.1);
                     });
    case 14:
    case 15:
        if (!needInteger())
            return refuse("not a number");
        return write("OffsetCMT", ValueBytes().le16(n), parameterId == 14 ? 0 : 2, parameterId == 14 ? 0 : 2,
                     [&]
                     {
                         if (parameterId == 14)
                             angle.setUsSineOffset(static_cast<uint16_t>(n));
                         else
                             angle.setUsCosineOffset(static_cast<uint16_t>(n));
                     });
    case 16:
    case 17:
    case 30:
    {
        if (!needInteger())
            return refuse("not a number");
        const uint32_t at = parameterId == 16 ? 4 : parameterId == 17 ? 8 : 10;
        const int64_t word = parameterId == 17 ? n / 2 : n;
        return modify(
            "MotorTune", at + 2, [&](OctetData& v) { putLowFirst(v, at, word); }, nullptr);
    }
    case 18:
    case 20:
    {
        if (!needInteger())
            return refuse("not a number");
        const uint32_t at = parameterId == 18 ? 0 : 2;
        return modify(
            "SpanReference", at + 2, [&](OctetData& v) { putLowFirst(v, at, n); },
            [&]
            {
                if (parameterId == 18)
                    t0.setUsSpanReference(static_cast<uint16_t>(n));
                else
                    t0.setUsSpanTolerance(static_cast<uint16_t>(n));
            });
    }
    case 27:
        if (!readDate(text, date))
            return refuse("not a date");
        return write("WarrantyDate", ValueBytes().date(date), 0, 0,
                     [&] { maintenance.getWarrantyDate() = date; });
    case 29:
        if (!needInteger())
            return refuse("not a number");
        return write("TighteningCounter", ValueBytes().be32(n), 0, 0,
                     [&] { maintenance.setUiNumberOfTights(static_cast<uint32_t>(n)); });
    case 31:
    {
        uint16_t values[kCorrectionValues] = {};
        if (!readCorrectionTable(text, values))
            return refuse("not 128 hexadecimal digits");
        return modify(
            "MotorTune", 12 + 2 * kCorrectionValues,
            [&](OctetData& v)
            {
                for (size_t k = 0; k < kCorrectionValues; ++k)
                    putLowFirst(v, static_cast<uint32_t>(12 + 2 * k), values[k]);
            },
            nullptr);
    }
    case 33:
    case 35:
        if (!readDate(text, date))
            return refuse("not a date");
        return write(parameterId == 33 ? "TorqueLastCalibrationDate" : "TorqueNextCalibrationDate",
                     ValueBytes().date(date), 0, 4, nullptr);
    case 39:
        if (!needReal())
            return refuse("not a number");
        return write("AccessoriesParameters", ValueBytes().be32(truncated(x * 10000)), 0, 0,
                     [&] { accessories.setRGearRatio(x); });
    case 40:
        return write("AccessoriesParameters", ValueBytes().be16(notFalse ? 1 : 0), 4, 2,
                     [&] { accessories.setBInverterModule(notFalse); });
    case 41:
        if (!needReal())
            return refuse("not a number");
        return write("AccessoriesParameters", ValueBytes().be16(truncated(x * 10000)), 6, 2,
                     [&] { accessories.setREfficiencyCoeff(x); });
    case 42:
        if (!needReal())
            return refuse("not a number");
        return write("AccessoriesParameters", ValueBytes().be16(truncated(x * 10)), 8, 2,
                     [&] { accessories.setRMaxTorque(x); });
    case 43:
        if (!needInteger())
            return refuse("not a number");
        return write("AccessoriesParameters", ValueBytes().be16(n), 10, 2,
                     [&] { accessories.setUiIndexTorque(static_cast<uint16_t>(n)); });
    case 44:
        if (!needInteger())
            return refuse("not a number");
        return write("AccessoriesParameters", ValueBytes().be16(n), 12, 2,
                     [&] { accessories.setRIndexSpeed(static_cast<uint16_t>(n)); });
    case 45:
    case 46:
    case 47:
    case 48:
    case 49:
    case 50:
    case 51:
    case 75:
    case 87:
    case 10050:
    {
        // The flag is kept in the model first; the words are built from the whole record.
        switch (parameterId)
        {
        case 45:
            accessories.setIsToolEquippedOfAFrontLight(notFalse);
            break;
        case 46:
            accessories.setIsToolEquippedOfADisplayAndSelector(notFalse);
            break;
        case 47:
            accessories.setIsToolEquippedOfABarcodeReader(notFalse);
            break;
        case 48:
            accessories.setIsToolEquippedOfAIODevice(notFalse);
            break;
        case 49:
            accessories.setIsToolEquippedOfATorqueMultiplier(notFalse);
            break;
        case 50:
            accessories.setIsToolEquippedOfAExternalTorqueAndAngleTransducer(isTrue);
            break;
        case 51:
            accessories.setIsToolEquippedOfATubeNut(isTrue);
            break;
        case 75:
            accessories.setIsToolEquippedOfACrowfoot(isTrue);
            break;
        case 87:
            accessories.setIsToolEquippedOfAQRRFID(notFalse);
            break;
        default:
            accessories.setIsToolEquippedOfAUWBTracker(isTrue);
            break;
        }
        return write("AccessoriesConfiguration", accessoryWords(), 0, 0, nullptr);
    }
    case 52:
    case 53:
    case 54:
        if (parameterId == 52)
            trigger.setIsToolEquippedOfAHandleTrigger(isTrue);
        else if (parameterId == 53)
            trigger.setIsToolEquippedOfAFrontTrigger(isTrue);
        else
            trigger.setIsToolEquippedOfAPushStart(isTrue);
        return write("AccessoriesConfiguration", ValueBytes().le16(getToolTriggerConfiguration()), 4, 2,
                     nullptr);
    case 55:
        if (!needReal())
            return refuse("not a number");
        return write("TorqueCurrent", ValueBytes().float32(x), 0, 0,
                     [&]
                     { tool.getItsTorqueConfiguration()->setRTorqueCurrentFactor(static_cast<float>(x)); });
    case 56:
    case 57:
    {
        if (!needReal())
            return refuse("not a number");
        // The converter reading the whole set writes for the limit; the model keeps the
        // limit that reading stands for.
        const int64_t reading = ToolParameterValues::tpmTemperature12Bit(static_cast<float>(x));
        const double limit = ToolParameterFields::temperatureLimit12Bit(static_cast<uint16_t>(reading));
        return write("TemperatureLimits", ValueBytes().le16(reading), parameterId == 56 ? 0 : 2,
                     parameterId == 56 ? 0 : 2,
                     [&]
                     {
                         if (parameterId == 56)
                             tool.getItsTemperatureSupervision()->setRHighMotorTempLimit(limit);
                         else
                             tool.getItsTemperatureSupervision()->setRTempAlarmReleaseLimit(limit);
                     });
    }
    case 58:
        if (!needInteger())
            return refuse("not a number");
        return write("TightsAtCalibration", ValueBytes().be32(n), 0, 0,
                     [&] { t0.setUiTightsAtCalibration(static_cast<uint32_t>(n)); });
    case 60:
    case 61:
        if (!needInteger())
            return refuse("not a number");
        return write("TorqueMaxCounter", ValueBytes().be32(n), parameterId == 60 ? 0 : 4,
                     parameterId == 60 ? 0 : 4,
                     [&]
                     {
                         if (parameterId == 60)
                             maintenance.setUiTorqueMaxCounter(static_cast<uint32_t>(n));
                         else
                             maintenance.setUiTorqueNominalCounter(static_cast<uint32_t>(n));
                     });
    case 62:
        if (!needReal())
            return refuse("not a number");
        return write("ToolNominalTorque", ValueBytes().le16(truncated(x * 10)), 0, 0,
                     [&] { characteristics.setRToolNominalTorque(x); });
    case 63:
    case 64:
    case 65:
    {
        const unsigned int k = static_cast<unsigned int>(parameterId - 63);
        // A short text stands for now; a longer one must be a date.
        if (text.size() < 10)
            date.setToCurrentTime();
        else if (!readDate(text, date))
            return refuse("not a date");
        return write("MaintenanceDate", ValueBytes().date(date), static_cast<uint16_t>(4 * k), 4,
                     [&]
                     {
                         if (MaintenanceAlarm* alarm = maintenance.getItsMaintenanceAlarm(k))
                             alarm->setDate(TimeValue(date.getSeconds()));
                     });
    }
    case 66:
    case 67:
    case 68:
    {
        const unsigned int k = static_cast<unsigned int>(parameterId - 66);
        // Each alarm has a 32-byte slot: a longer text would spill into the next one.
        if (text.size() > kAlarmTextMax)
            return refuse("alarm text longer than 31 characters");
        ValueBytes bytes;
        bytes.text(text);
        if (text.size() <= kAlarmTextMax - 1)
            bytes.zeros(1);
        return write("MaintenanceAlarmText", bytes, static_cast<uint16_t>(32 * k),
                     static_cast<uint32_t>(bytes.bytes().size()),
                     [&]
                     {
                         if (MaintenanceAlarm* alarm = maintenance.getItsMaintenanceAlarm(k))
                             alarm->setSText(text);
                     });
    }
    case 69:
    case 70:
    case 71:
    case 72:
    case 73:
    case 74:
    {
        if (!needInteger())
            return refuse("not a number");
        const bool counter = parameterId <= 71;
        const unsigned int k = static_cast<unsigned int>(parameterId - (counter ? 69 : 72));
        return write(counter ? "MaintenanceAlarmCounters" : "MaintenanceAlarmThreshold", ValueBytes().be32(n),
                     static_cast<uint16_t>(4 * k), 4,
                     [&]
                     {
                         if (MaintenanceAlarm* alarm = maintenance.getItsMaintenanceAlarm(k))
                         {
                             if (counter)
                                 alarm->setUiPartialCounter(static_cast<uint32_t>(n));
                             else
                                 alarm->setUiThreshold(static_cast<uint32_t>(n));
                         }
                     });
    }
    case 77:
        return write("UserInformation1", ValueBytes().text(text), 0, 0,
                     [&] { identity.setSUserInformation1(text); });
    case 78:
        return write("UserInformation2", ValueBytes().text(text), 0, 0,
                     [&] { identity.setSUserInformation2(text); });
    case 79:
        return write("Audio_Driver.Volume", ValueBytes().text(text), 0, 0, nullptr);
    case 80:
    {
        if (!needInteger())
            return refuse("not a number");
        // The family has four bits in the word.
        if (n < 0 || n > 15)
            return refuse("tool family outside 0 to 15");
        OctetData value;
        if (!readAlpReference("ToolType", value, 0, 0))
            return 1;
        uint32_t word = 0;
        if (value.getSize() >= 4)
        {
            const uint8_t* b = value.getData();
            word = (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
                   (static_cast<uint32_t>(b[2]) << 8) | b[3];
        }
        if (word == 0xFFFFFFFF)
            word = 0;
        word = (word & ~0x000F0000u) | (static_cast<uint32_t>(n) << 16);
        return write("ToolType", ValueBytes().be32(word), 0, 0,
                     [&] { characteristics.setTToolFamily(static_cast<int>(n)); });
    }
    case 84:
        if (!isParameterFunctionHandled(kToolMinTorqueFunction))
            return 12;
        if (!needReal())
            return refuse("not a number");
        return write("ToolMinTorque", ValueBytes().le16(truncated(x * 10)), 0, 0,
                     [&] { characteristics.setRToolMinimumTorque(x); });
    case 89:
        if (!isParameterFunctionHandled(kPulsePrevailingFunction))
            return 12;
        if (!needReal())
            return refuse("not a number");
        return write("PulsePrevailingThreshold", ValueBytes().le16(truncated(x * 10)), 0, 0,
                     [&] { characteristics.setRPulsePrevailingThreshold(x); });
    case 9:
    case 10:
    case 11:
    case 12:
    case 22:
    case 24:
    case 26:
    case 28:
    case 32:
    case 37:
    case 38:
    case 76:
        return 3;
    default:
        return 1;
    }
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
