// The tool's parameters read into the parameter model: the static and the dynamic
// pass, the model as text and back, the tool signature and the identity log.
#include "BatteryToolAPIAdapter.h"
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "BatteryToolManagerYarvSessionParameterFields.h"
#include "CommModuleInfo.h"
#include "IAlpRefService.h"
#include "MarkUpPSBuffer.h"
#include "RhpBinary.h"
#include "ToolParameters.h"

#include <cstdio>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

using ToolParameterFields::kPulsePrevailingFunction;
using ToolParameterFields::kToolMinTorqueFunction;

using namespace ToolParameterFields;

namespace
{

// The function of the API adapter that gates the tool bus rows of the static pass.
constexpr unsigned int kToolbusFunction = 8;
// The motor tune block that the model decodes; a longer reply is cut to it.
constexpr uint32_t kMotorTuneBlock = 128;

RhpBinary binaryOf(const OctetData& data)
{
    RhpBinary binary;
    if (data.getData() != nullptr && data.getSize() > 0)
    {
        binary.append(data.getData(), data.getSize());
    }
    return binary;
}

void appendAll(RhpBinary& to, const OctetData& data)
{
    if (data.getData() != nullptr && data.getSize() > 0)
    {
        to.append(data.getData(), data.getSize());
    }
}

// A whole percentage of a byte: 255 is 100, 128 is 50.
uint32_t percentOf(uint8_t value)
{
    return static_cast<uint32_t>(roundToPrecision(value * 100.0 / 255, 0));
}

// The model as text; when no text can be made the caller's text stays as it was.
bool parametersAsText(ToolParameters& parameters, std::string& parametersText)
{
    std::string text;
    if (!parameters.readToolParameters(text))
    {
        return false;
    }
    parametersText.swap(text);
    return true;
}

} // namespace

// One step's reference: read (whole, or the byte range) and at least `minimum` bytes long.
bool BatteryToolManagerYarvSession::readParameterReference(const char* name, OctetData& data,
                                                           uint32_t minimum, uint16_t offset, uint32_t size)
{
    if (!readAlpReference(name, data, offset, size))
    {
        return false;
    }
    if (data.getSize() < minimum)
    {
        SESSION_LOG(Loggable::ERROR, "reply of ref=" << name << " too short: " << data.getSize() << " bytes, "
                                                     << minimum << " needed");
        return false;
    }
    return true;
}

bool BatteryToolManagerYarvSession::isParameterFunctionHandled(unsigned int function) const
{
    return itsBatteryToolAPIAdapter != nullptr && itsBatteryToolAPIAdapter->isFunctionHandled(function);
}

int BatteryToolManagerYarvSession::readAllParameters(std::string& parametersText, bool useCachedParameters)
{
    if (!useCachedParameters && bParametersStale && readAllParametersFromBT() != 0)
    {
        SESSION_LOG(Loggable::ERROR, " error when reading parameters!");
        return 1;
    }
    if (!parametersAsText(getItsToolParameters(), parametersText))
    {
        SESSION_LOG(Loggable::ERROR, " parameters not converted to text, text untouched");
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::readAllParametersFromBT()
{
    if (getItsIAlpRefHandlerTool() == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsIAlpRefHandlerTool set to NULL ! ");
    }
    getItsToolParameters().reset();
    if (readStaticParametersFromBT() != 0)
    {
        SESSION_LOG(Loggable::ERROR, "error with readStaticParametersFromBT");
        return 1;
    }
    if (readDynamicParametersFromBT() != 0)
    {
        SESSION_LOG(Loggable::ERROR, "error with readDynamicParametersFromBT");
        return 1;
    }
    bParametersStale = false;
    return 0;
}

int BatteryToolManagerYarvSession::loadToolParameters(const std::string& parametersText)
{
    ToolParameters& parameters = getItsToolParameters();
    parameters.reset();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(parametersText);
    if (parameters.Load(buffer, 0) != 0)
    {
        SESSION_LOG(Loggable::ERROR, " load error");
        return 1;
    }
    return 0;
}

int BatteryToolManagerYarvSession::readDynamicParameters(std::string& parametersText)
{
    const int status = readDynamicParametersFromBT();
    if (!parametersAsText(getItsToolParameters(), parametersText))
    {
        SESSION_LOG(Loggable::ERROR, " parameters not converted to text, text untouched");
        return 1;
    }
    return status;
}

int BatteryToolManagerYarvSession::readStaticParametersFromBT()
{
    ToolParameters& tool = getItsToolParameters();
    ToolIdentification& identity = *tool.getItsToolIdentification();
    ToolCharacteristics& characteristics = *tool.getItsToolCharacteristics();
    ToolTriggerConfiguration& trigger = *tool.getItsToolTriggerConfiguration();
    ToolHMI& hmi = *tool.getItsToolHMI();
    TorqueConfiguration& torque = *tool.getItsTorqueConfiguration();
    AngleTransducer& angle = *tool.getItsAngleTransducer();
    ToolLights& lights = *tool.getItsToolLights();
    TemperatureSupervision& temperature = *tool.getItsTemperatureSupervision();
    ToolMaintenance& maintenance = *tool.getItsToolMaintenance();
    OctetData d;
    auto fail = [] { return 1; };
    auto adapter = [this]() -> BatteryToolAPIAdapter*
    {
        if (itsBatteryToolAPIAdapter == nullptr)
        {
            SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
        }
        return itsBatteryToolAPIAdapter;
    };

    // Identity texts.
    const struct
    {
        const char* name;
        void (ToolIdentification::*set)(const std::string&);
    } texts[] = {{"Manufacturer", &ToolIdentification::setSManufacturerName},
                 {"Model", &ToolIdentification::setSModel},
                 {"SerialNumber", &ToolIdentification::setSSerialNumber},
                 {"UserComment", &ToolIdentification::setSUserComment},
                 {"UserInformation1", &ToolIdentification::setSUserInformation1},
                 {"UserInformation2", &ToolIdentification::setSUserInformation2}};
    for (const auto& row : texts)
    {
        if (!readParameterReference(row.name, d, 0))
            return fail();
        (identity.*row.set)(text(d));
    }
    if (!readParameterReference("ProductionDate", d, 4))
        return fail();
    identity.getProductionDate().setFromDateString(getBCDDate(d, 0));

    // Versions.
    if (!readParameterReference("ApplicationVersion", d, 10))
        return fail();
    char version[64];
    std::snprintf(version, sizeof version, "%X.%X.%X.%d", le16(d, 0) & 0xF, le16(d, 2), le16(d, 4),
                  static_cast<int>(le16(d, 6)));
    identity.setApplicationVersionText(version);
    ucAPIVersion = static_cast<uint8_t>(le16(d, 8) >> 8);
    if (!readParameterReference("BootSW", d, 6))
        return fail();
    std::snprintf(version, sizeof version, "%X.%X.%X", le16(d, 0), le16(d, 2), le16(d, 4));
    identity.setBootLoaderVersionText(version);
    if (!readParameterReference("EEPROMRevision", d, 2, 0, 2))
        return fail();
    identity.setUsEepromRevision(le16(d, 0));

    // Type and limits, through the frames of the tool's API version.
    if (!readParameterReference("ToolType", d, 4) || adapter() == nullptr)
        return fail();
    {
        int family = 0, type = 0;
        bool same = false, pulse = false, noSound = false, noDisplay = false;
        if (itsBatteryToolAPIAdapter->extractFrameToolType(binaryOf(d), family, type, same, pulse, noSound,
                                                           noDisplay) != 0)
            return fail();
        characteristics.setTToolFamily(family);
        characteristics.setTToolType(type);
        characteristics.setIsMotorAndOutputInSameDirection(same);
        characteristics.setIsPulseSupported(pulse);
        characteristics.setIsSoundSamplesNotSupported(noSound);
        characteristics.setIsToolDisplayNotSupported(noDisplay);
    }
    if (!readParameterReference("ToolMaxTorque", d, 0))
        return fail();
    {
        bool pulse = characteristics.getIsPulseSupported();
        double maximum = 0, maximumLow = 0, continuous = 0, continuousLow = 0;
        if (itsBatteryToolAPIAdapter->extractFrameToolMaxTorque(binaryOf(d), pulse, maximum, maximumLow,
                                                                continuous, continuousLow) != 0)
            return fail();
        characteristics.setRToolMaximumTorque(maximum);
        characteristics.setRToolMaximumTorqueLowVoltage(maximumLow);
        characteristics.setRToolContinuousTorque(continuous);
        characteristics.setRToolContinuousTorqueLowVoltage(continuousLow);
    }
    if (isParameterFunctionHandled(kToolMinTorqueFunction))
    {
        double minimum = 0, minimumLow = 0;
        if (!readParameterReference("ToolMinTorque", d, 0) ||
            itsBatteryToolAPIAdapter->extractFrameToolMinTorque(binaryOf(d), minimum, minimumLow) != 0)
            return fail();
        characteristics.setRToolMinimumTorque(minimum);
        characteristics.setRToolMinimumTorqueLowVoltage(minimumLow);
    }
    else
    {
        characteristics.setRToolMinimumTorque(0.1 * characteristics.getRToolMaximumTorque());
        characteristics.setRToolMinimumTorqueLowVoltage(0.1 *
                                                        characteristics.getRToolMaximumTorqueLowVoltage());
    }
    if (!readParameterReference("ToolNominalTorque", d, 2, 0, 2))
        return fail();
    characteristics.setRToolNominalTorque(le16(d, 0) * 0.1);
    if (!readParameterReference("ToolNominalTorque", d, 2, 2, 2))
        return fail();
    characteristics.setRToolNominalTorqueLowVoltage(le16(d, 0) * 0.1);
    if (!readParameterReference("ToolMaxSpeed", d, 2, 0, 2))
        return fail();
    characteristics.setRToolMaximumSpeed(le16(d, 0));
    if (!readParameterReference("ToolMaxSpeed", d, 2, 2, 2))
        return fail();
    characteristics.setRToolMaximumSpeedLowVoltage(le16(d, 0));
    if (!readParameterReference("Tool Max Acceleration", d, 0))
        return fail();
    {
        int acceleration = 0, accelerationLow = 0, pulse = 0, pulseLow = 0;
        if (itsBatteryToolAPIAdapter->extractFrameToolMaxAcceleration(binaryOf(d), acceleration,
                                                                      accelerationLow, pulse, pulseLow) != 0)
            return fail();
        characteristics.setUsToolMaximumAcceleration(static_cast<uint16_t>(acceleration));
        characteristics.setUsToolMaximumAccelerationLowVoltage(static_cast<uint16_t>(accelerationLow));
        characteristics.setUiToolMaximumAccelerationPulse(static_cast<uint32_t>(pulse));
        characteristics.setUiToolMaximumAccelerationPulseLowVoltage(static_cast<uint32_t>(pulseLow));
    }
    if (!readParameterReference("GearRatio", d, 12))
        return fail();
    characteristics.setRGearRatio(be32(d, 0) / 10000.0);
    characteristics.setRGearRatioAfterOutput(be32(d, 4) / 10000.0);
    characteristics.setRSecondGearRatio(be32(d, 8) / 10000.0);

    // Motor.
    if (!readParameterReference("MotorTune", d, 0))
        return fail();
    {
        uint8_t block[kMotorTuneBlock] = {};
        const uint32_t count = d.getSize() < kMotorTuneBlock ? d.getSize() : kMotorTuneBlock;
        if (count < d.getSize())
        {
            SESSION_LOG(Loggable::WARNING, "MotorTune reply of " << d.getSize() << " bytes, only "
                                                                 << kMotorTuneBlock << " decoded");
        }
        for (uint32_t i = 0; i < count; ++i)
            block[i] = d.getData()[i];
        RhpBinary tune;
        tune.append(block, kMotorTuneBlock);
        if (!characteristics.getItsMotorTuneParameters()->setFromBlock(tune))
            return fail();
    }
    if (!readParameterReference("MotorControl", d, 0) ||
        itsBatteryToolAPIAdapter->extractFrameMotorParameters(
            binaryOf(d), *characteristics.getItsMotorParameters(), tool) != 0)
        return fail();
    if (!readParameterReference("Releases", d, 2))
        return fail();
    characteristics.setUsToolParameterRelease(le16(d, 0));
    if (!readParameterReference("MotorType", d, 2))
        return fail();
    characteristics.setTMotorType(le16(d, 0));

    // Trigger, display and standby.
    if (!readParameterReference("StartOffThreshold", d, 12))
        return fail();
    trigger.setUsMiddleCoursePositiveThreshold(le16(d, 0));
    trigger.setUsMiddleCourseNegativeThreshold(le16(d, 2));
    trigger.setUsMiddleCourseReleaseHysteresis(le16(d, 4));
    trigger.setUsMiddleCoursePositiveBistableThreshold(le16(d, 6));
    trigger.setUsMiddleCourseNegativeBistableThreshold(le16(d, 8));
    trigger.setUsMiddleCourseReleaseBistableHysteresis(le16(d, 10));
    if (!readParameterReference("Mode", d, 2, 0, 2))
        return fail();
    trigger.setUsToolWorkingMode(le16(d, 0));
    if (!readParameterReference("HMI Status", d, 8))
        return fail();
    appendAll(hmi.getStatus(), d);
    // The two passwords are secrets: nothing here logs their values.
    if (!readParameterReference("HMI PSet password", d, 4))
        return fail();
    hmi.setUiPSetPassword(be32(d, 0));
    if (!readParameterReference("HMI Calib. password", d, 4))
        return fail();
    hmi.setUiCalibrationPassword(be32(d, 0));
    if (!readParameterReference("Standby delay", d, 2))
        return fail();
    tool.getItsVoltageSupervision()->setUsStandbyDelay(le16(d, 0));

    // Torque measurement.
    if (!readParameterReference("Torque Filter frequency", d, 0))
        return fail();
    {
        int frequency = 0, softwareFrequency = 0;
        if (itsBatteryToolAPIAdapter->extractFrameTorqueFilterFrequency(binaryOf(d), frequency,
                                                                        softwareFrequency) != 0)
            return fail();
        torque.setUsTorqueFilterFrequency(static_cast<uint32_t>(frequency));
        torque.setUsSoftwareTorqueFilterFrequency(static_cast<uint32_t>(softwareFrequency));
    }
    if (!readParameterReference("HWSerialNumber", d, 6))
        return fail();
    appendAll(identity.getHWSerialNumber(), d);
    if (!readParameterReference("CommModule", d, 8))
        return fail();
    {
        CommModuleInfo module;
        if (itsBatteryToolAPIAdapter->extractFrameCommModule(binaryOf(d), module) != 0)
            return fail();
        appendAll(identity.getWirelessModuleConfig(), d);
        const int type = module.moduleType;
        identity.setEWifiModuleType(type == 2 || type == 3 ? 1 : type == 4 ? 2 : 0);
    }
    if (!readParameterReference("TorqueTransducerConfig", d, 4))
        return fail();
    torque.setIsMainEmbeddedTorquePresent(le16(d, 0) != 0);
    torque.setIsSecondEmbeddedTorquePresent(le16(d, 2) != 0);
    if (!readParameterReference("TorqueCurrent", d, 8))
        return fail();
    torque.setRTorqueCurrentFactor(f32(d, 0));
    torque.setRTorqueCurrentLossFactor(f32(d, 4));
    if (!readParameterReference("TorqueAmplification", d, 12))
        return fail();
    for (int i = 0; i < 2; ++i)
    {
        EmbeddedTorqueTransducer& t = *tool.getItsEmbeddedTorqueTransducer(i);
        t.setUsAmplifierSecondStageGain(le16(d, 6 * i));
        t.setUsAmplifierFirstStageGain(le16(d, 6 * i + 2));
        t.setUsAmplifierOffset(le16(d, 6 * i + 4));
    }
    if (!readParameterReference("CalibrationValue", d, 8))
        return fail();
    for (int i = 0; i < 2; ++i)
        tool.getItsEmbeddedTorqueTransducer(i)->setRCalibrationValue(be32(d, 4 * i) / 65536.0);
    if (!readParameterReference("InitialCalibrationValue", d, 8))
        return fail();
    for (int i = 0; i < 2; ++i)
        tool.getItsEmbeddedTorqueTransducer(i)->setRInitialCalibrationValue(be32(d, 4 * i) / 65536.0);
    if (!readParameterReference("SpanReference", d, 8))
        return fail();
    for (int i = 0; i < 2; ++i)
    {
        tool.getItsEmbeddedTorqueTransducer(i)->setUsSpanReference(le16(d, 4 * i));
        tool.getItsEmbeddedTorqueTransducer(i)->setUsSpanTolerance(le16(d, 4 * i + 2));
    }
    if (!readParameterReference("OffsetReference", d, 8))
        return fail();
    for (int i = 0; i < 2; ++i)
    {
        tool.getItsEmbeddedTorqueTransducer(i)->setUsMinOffsetTolerance(le16(d, 4 * i));
        tool.getItsEmbeddedTorqueTransducer(i)->setUsMaxOffsetTolerance(le16(d, 4 * i + 2));
    }

    // Angle.
    if (!readParameterReference("PulsesPerRevolution", d, 2))
        return fail();
    angle.setUsUnitPerRevolution(le16(d, 0));
    if (!readParameterReference("OffsetCMT", d, 8))
        return fail();
    angle.setUsSineOffset(le16(d, 0));
    angle.setUsCosineOffset(le16(d, 2));
    angle.setUsSineOffsetMax(le16(d, 4));
    angle.setUsCosineOffsetMax(le16(d, 6));

    // Lights and temperatures.
    // Eight bytes where the reference holds them, as the parameter write lays them out:
    // five LEDs, a byte the tool keeps at 0x80 that no LED of the model has, then the
    // front red and front green LEDs. A reference of seven bytes has no such byte.
    if (!readParameterReference("OutsignalsConfig", d, 7))
        return fail();
    {
        const uint8_t* b = d.getData();
        const unsigned front = d.getSize() >= 8 ? 6 : 5;
        lights.setUiPWMRatioForYellowLed(percentOf(b[0]));
        lights.setUiPWMRatioForGreenLed(percentOf(b[1]));
        lights.setUiPWMRatioForRedLed(percentOf(b[2]));
        lights.setUiPWMRatioForWhiteLed(percentOf(b[3]));
        lights.setUiPWMRatioForBlueLed(percentOf(b[4]));
        lights.setUiPWMRatioForFrontRedLed(percentOf(b[front]));
        lights.setUiPWMRatioForFrontGreenLed(percentOf(b[front + 1]));
    }
    if (!readParameterReference("TemperatureLimits", d, 6))
        return fail();
    temperature.setRHighMotorTempLimit(temperatureLimit12Bit(le16(d, 0)));
    temperature.setRTempAlarmReleaseLimit(temperatureLimit12Bit(le16(d, 2)));
    temperature.setRHotMotorTempLimit(temperatureLimit8Bit(le16(d, 4)));

    // Maintenance.
    if (!readParameterReference("MaintenanceAlarmText", d, 96) || !maintenance.setAlarmTexts(d.getData(), 96))
        return fail();
    if (!readParameterReference("MaintenanceAlarmThreshold", d, 12))
        return fail();
    for (unsigned int i = 0; i < 3; ++i)
        maintenance.getItsMaintenanceAlarm(i)->setUiThreshold(be32(d, 4 * i));
    if (!readParameterReference("MaintenanceDate", d, 12))
        return fail();
    for (unsigned int i = 0; i < 3; ++i)
        maintenance.getItsMaintenanceAlarm(i)->getDate().setFromDateString(
            getBCDDate(d, static_cast<int>(i)));
    if (!readParameterReference("WarrantyDate", d, 4))
        return fail();
    maintenance.getWarrantyDate().setFromDateString(getBCDDate(d, 0));
    if (!readParameterReference("HWVersion", d, 2))
        return fail();
    identity.setHWVersion(le16(d, 0));

    // Rows of the newer API versions.
    if (isParameterFunctionHandled(kToolbusFunction))
    {
        if (!readParameterReference("ToolbusConfiguration", d, 2))
            return fail();
        tool.getItsToolAccessoryConfiguration()->setIsToolEquippedOfAGyroscope((le16(d, 0) & 0x80) != 0);
    }
    else
    {
        tool.getItsToolAccessoryConfiguration()->setIsToolEquippedOfAGyroscope(false);
    }
    if (isParameterFunctionHandled(kPulsePrevailingFunction))
    {
        if (!readParameterReference("PulsePrevailingThreshold", d, 2, 0, 2))
            return fail();
        characteristics.setRPulsePrevailingThreshold(le16(d, 0) * 0.1);
    }
    return 0;
}

int BatteryToolManagerYarvSession::readDynamicParametersFromBT()
{
    ToolParameters& tool = getItsToolParameters();
    ToolAccessoryConfiguration& accessories = *tool.getItsToolAccessoryConfiguration();
    ToolMaintenance& maintenance = *tool.getItsToolMaintenance();
    OctetData d;

    if (!readParameterReference("AccessoriesConfiguration", d, 8))
        return 1;
    const uint16_t words[2] = {le16(d, 0), le16(d, 2)};
    accessories.setFromAccessoriesConfigurationBits(words);
    setTriggerEquipment(*tool.getItsToolTriggerConfiguration(), le16(d, 4));
    if (!readParameterReference("AccessoriesParameters", d, 16))
        return 1;
    accessories.setRGearRatio(be32(d, 0) / 10000.0);
    accessories.setBInverterModule(be16(d, 4) != 0);
    accessories.setREfficiencyCoeff(be16(d, 6) / 10000.0);
    accessories.setRMaxTorque(be16(d, 8) / 10.0);
    accessories.setUiIndexTorque(be16(d, 10));
    accessories.setRIndexSpeed(be16(d, 12));
    accessories.setUsRelease(be16(d, 14));
    if (!readParameterReference("TighteningCounter", d, 4))
        return 1;
    {
        if (itsBatteryToolAPIAdapter == nullptr)
        {
            SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
            return 1;
        }
        int tightenings = 0, pulses = 0;
        if (itsBatteryToolAPIAdapter->extractFrameTighteningCounter(binaryOf(d), tightenings, pulses) != 0)
            return 1;
        maintenance.setUiNumberOfTights(static_cast<uint32_t>(tightenings));
        maintenance.setUiNumberOfPulses(static_cast<uint32_t>(pulses));
    }
    if (!readParameterReference("TorqueLastCalibrationDate", d, 8))
        return 1;
    for (int i = 0; i < 2; ++i)
        tool.getItsEmbeddedTorqueTransducer(i)->getTorqueLastCalibrationDate().setFromDateString(
            getBCDDate(d, i));
    if (!readParameterReference("TorqueNextCalibrationDate", d, 8))
        return 1;
    for (int i = 0; i < 2; ++i)
        tool.getItsEmbeddedTorqueTransducer(i)->getTorqueNextCalibrationDate().setFromDateString(
            getBCDDate(d, i));
    if (!readParameterReference("TightsAtCalibration", d, 8))
        return 1;
    for (int i = 0; i < 2; ++i)
        tool.getItsEmbeddedTorqueTransducer(i)->setUiTightsAtCalibration(be32(d, 4 * i));
    if (!readParameterReference("MaintenanceAlarmCounters", d, 12))
        return 1;
    for (unsigned int i = 0; i < 3; ++i)
        maintenance.getItsMaintenanceAlarm(i)->setUiPartialCounter(be32(d, 4 * i));
    // Two 32-bit counters where the reference holds them, as the one-parameter write
    // puts them (bytes 0 and 4); a reference of two words holds two 16-bit ones.
    if (!readParameterReference("TorqueMaxCounter", d, 4))
        return 1;
    if (d.getSize() >= 8)
    {
        maintenance.setUiTorqueMaxCounter(be32(d, 0));
        maintenance.setUiTorqueNominalCounter(be32(d, 4));
    }
    else
    {
        maintenance.setUiTorqueMaxCounter(be16(d, 0));
        maintenance.setUiTorqueNominalCounter(be16(d, 2));
    }
    if (!readParameterReference("WearParameters", d, 16))
        return 1;
    maintenance.setUiValidatedLifeTimeForAngleHead(be32(d, 0));
    maintenance.setUiValidatedLifeTimeForGearBox(be32(d, 4));
    maintenance.setUiValidatedLifeTimeForTorqueTransducer(be32(d, 8));
    maintenance.setUiValidatedLifeTimeForElectricMotor(be32(d, 12));
    if (!readParameterReference("ConsumedLifeTime", d, 8))
        return 1;
    maintenance.setUsConsumedLifeTimeForAngleHead(le16(d, 0));
    maintenance.setUsConsumedLifeTimeForGearBox(le16(d, 2));
    maintenance.setUsConsumedLifeTimeForTorqueTransducer(le16(d, 4));
    maintenance.setUsConsumedLifeTimeForElectricMotor(le16(d, 6));
    return 0;
}

int BatteryToolManagerYarvSession::readToolSignature(std::string& signature)
{
    OctetData data;
    if (!readAlpReference("EEPROMRevision", data, 0, 0))
    {
        return 1;
    }
    signature = data.dump();
    SESSION_LOG(Loggable::ERROR, " Tool signature:" << signature);
    return 0;
}

std::string BatteryToolManagerYarvSession::getApplicationVersionText()
{
    const ToolIdentification& identity = getItsToolIdentification();
    const int family = getItsToolCharacteristics().getTToolFamily();
    std::string text = family == 4 ? "C" : family == 5 ? "F" : family == 6 ? "A" : "";
    text += std::to_string(identity.getUsApplicationVersion()) + "." +
            std::to_string(identity.getUsApplicationRevision()) + "." +
            std::to_string(identity.getUsApplicationBuild());
    return text;
}

void BatteryToolManagerYarvSession::logToolInfo()
{
    const ToolIdentification& identity = getItsToolIdentification();
    SESSION_LOG(Loggable::ERROR, " SerialNumber:" << identity.getSSerialNumber());
    SESSION_LOG(Loggable::ERROR, " ApplicationVersion:" << getApplicationVersionText());
    SESSION_LOG(Loggable::ERROR, " FPGAVersion:" << identity.getUsHWVersion());
}

int BatteryToolManagerYarvSession::readToolTighteningCounter(uint32_t& tighteningCounter)
{
    OctetData data;
    if (!readAlpReference("TighteningCounter", data, 0, 0))
    {
        return 1;
    }
    tighteningCounter = be32(data, 0);
    return 0;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
