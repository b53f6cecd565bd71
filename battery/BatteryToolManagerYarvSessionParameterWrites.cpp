// The battery-tool session's write of a whole parameter set: the text loaded into the
// parameter model, every parameter reference written in order, then the ten checksum
// groups sealed.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "BatteryToolManagerYarvSessionParameterValues.h"

#include "BatteryToolAPIAdapter.h"
#include "ToolParameters.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

using ToolParameterFields::kPulsePrevailingFunction;
using ToolParameterFields::kToolMinTorqueFunction;

using ToolParameterValues::truncated;
using ToolParameterValues::ValueBytes;

namespace
{
constexpr size_t kAlarmSlot = 32;
} // namespace

int BatteryToolManagerYarvSession::writeAllParameters(const std::string& parametersText)
{
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler = getItsIAlpRefHandlerTool();
    if (handler == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsIAlpRefHandlerTool set to NULL ! ");
        return 1;
    }
    // The text goes into a copy first: a text that does not load leaves the session's
    // model as it was, and none of its values reach the tool.
    ToolParameters loaded(getItsToolParameters());
    if (!loaded.writeToolParameters(parametersText))
    {
        SESSION_LOG(Loggable::ERROR, "parameter text not loaded, nothing written");
        return 1;
    }
    ToolParameters& tool = getItsToolParameters();
    tool = loaded;
    bParametersStale = true;

    const ToolIdentification& identity = *tool.getItsToolIdentification();
    ToolCharacteristics& characteristics = *tool.getItsToolCharacteristics();
    const ToolTriggerConfiguration& trigger = *tool.getItsToolTriggerConfiguration();
    const ToolHMI& hmi = *tool.getItsToolHMI();
    const TorqueConfiguration& torque = *tool.getItsTorqueConfiguration();
    const ToolAccessoryConfiguration& accessories = *tool.getItsToolAccessoryConfiguration();
    const AngleTransducer& angle = *tool.getItsAngleTransducer();
    const ToolLights& lights = *tool.getItsToolLights();
    const TemperatureSupervision& temperature = *tool.getItsTemperatureSupervision();
    const ToolMaintenance& maintenance = *tool.getItsToolMaintenance();
    const EmbeddedTorqueTransducer& t0 = *tool.getItsEmbeddedTorqueTransducer(0);
    const EmbeddedTorqueTransducer& t1 = *tool.getItsEmbeddedTorqueTransducer(1);
    BatteryToolAPIAdapter* adapter = itsBatteryToolAPIAdapter;

    int result = 0;
    // A value that does not fit the tool's reference is refused here before anything is
    // sent, logged, and the next one goes on; a write that the tool refuses or does not
    // answer, or the session going, ends the whole write unsealed.
    bool stopped = false;
    auto put = [&](const char* name, const ValueBytes& bytes, uint16_t offset = 0, uint32_t size = 0)
    {
        if (stopped)
            return;
        OctetData value = bytes.value();
        const uint8_t status = writeAlpReference(name, value, false, offset, size);
        if (status == 0 || (status == LOCAL_WRITE_FAILURE && !bDisconnecting))
            return;
        SESSION_LOG(Loggable::ERROR, "Error when writing ref " << name
                                                               << " error = " << static_cast<int>(status)
                                                               << ", the parameters are left unsealed");
        stopped = true;
    };
    // A frame of the tool's API version; a frame that cannot be built is not written.
    auto putFrame = [&](const char* name, bool built, const RhpBinary& frame)
    {
        if (!built)
        {
            result = 1;
            return;
        }
        put(name, ValueBytes().block(frame, frame.getSize()));
    };

    put("Manufacturer", ValueBytes().text(identity.getSManufacturerName()));
    put("Model", ValueBytes().text(identity.getSModel()));
    put("SerialNumber", ValueBytes().text(identity.getSSerialNumber()));
    put("UserComment", ValueBytes().text(identity.getSUserComment()));
    put("UserInformation1", ValueBytes().text(identity.getSUserInformation1()));
    put("UserInformation2", ValueBytes().text(identity.getSUserInformation2()));
    put("ProductionDate", ValueBytes().date(identity.getProductionDate()));
    put("EEPROMRevision", ValueBytes().le16(identity.getUsEepromRevision()));
    RhpBinary frame;
    if (adapter == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "itsBatteryToolAPIAdapter is NULL");
    }
    {
        int family = characteristics.getTToolFamily();
        int type = characteristics.getTToolType();
        frame.clear();
        const bool built = adapter != nullptr &&
                           adapter->buildFrameToolType(frame, family, type,
                                                       characteristics.getIsMotorAndOutputInSameDirection(),
                                                       characteristics.getIsPulseSupported(),
                                                       characteristics.getIsSoundSamplesNotSupported(),
                                                       characteristics.getIsToolDisplayNotSupported());
        putFrame("ToolType", built, frame);
    }
    put("ToolNominalTorque", ValueBytes().le16(truncated(characteristics.getRToolNominalTorque() * 10)));
    put("ToolNominalTorque",
        ValueBytes().le16(truncated(characteristics.getRToolNominalTorqueLowVoltage() * 10)), 2, 2);
    frame.clear();
    putFrame("ToolMaxTorque",
             adapter != nullptr &&
                 adapter->buildFrameToolMaxTorque(frame, characteristics.getIsPulseSupported(),
                                                  characteristics.getRToolMaximumTorque(),
                                                  characteristics.getRToolMaximumTorqueLowVoltage(),
                                                  characteristics.getRToolContinuousTorque(),
                                                  characteristics.getRToolContinuousTorqueLowVoltage()),
             frame);
    const bool minimumHandled = adapter != nullptr && adapter->isFunctionHandled(kToolMinTorqueFunction);
    const double minimum = minimumHandled ? characteristics.getRToolMinimumTorque()
                                          : characteristics.getRToolMaximumTorque() * 0.1;
    const double minimumLow = minimumHandled ? characteristics.getRToolMinimumTorqueLowVoltage()
                                             : characteristics.getRToolMaximumTorqueLowVoltage() * 0.1;
    put("ToolMinTorque", ValueBytes().le16(truncated(minimum * 10)));
    put("ToolMinTorque", ValueBytes().le16(truncated(minimumLow * 10)), 2, 2);
    put("ToolMaxSpeed", ValueBytes().le16(truncated(characteristics.getRToolMaximumSpeed())));
    put("ToolMaxSpeed", ValueBytes().le16(truncated(characteristics.getRToolMaximumSpeedLowVoltage())), 2, 2);
    frame.clear();
    putFrame("Tool Max Acceleration",
             adapter != nullptr &&
                 adapter->buildFrameToolMaxAcceleration(
                     frame, characteristics.getUsToolMaximumAcceleration(),
                     characteristics.getUsToolMaximumAccelerationLowVoltage(),
                     static_cast<int>(characteristics.getUiToolMaximumAccelerationPulse()),
                     static_cast<int>(characteristics.getUiToolMaximumAccelerationPulseLowVoltage())),
             frame);
    put("GearRatio", ValueBytes()
                         .be32(truncated(characteristics.getRGearRatio() * 10000))
                         .be32(truncated(characteristics.getRGearRatioAfterOutput() * 10000))
                         .be32(truncated(characteristics.getRSecondGearRatio() * 10000))
                         .be32(0));
    {
        RhpBinary tune;
        characteristics.getItsMotorTuneParameters()->toBlock(tune);
        put("MotorTune", ValueBytes().block(tune, 16));
    }
    put("Releases", ValueBytes().le16(characteristics.getUsToolParameterRelease()));
    put("MotorType", ValueBytes().le16(characteristics.getTMotorType()));
    put("StartOffThreshold", ValueBytes()
                                 .le16(trigger.getUsMiddleCoursePositiveThreshold())
                                 .le16(trigger.getUsMiddleCourseNegativeThreshold())
                                 .le16(trigger.getUsMiddleCourseReleaseHysteresis())
                                 .le16(trigger.getUsMiddleCoursePositiveBistableThreshold())
                                 .le16(trigger.getUsMiddleCourseNegativeBistableThreshold())
                                 .le16(trigger.getUsMiddleCourseReleaseBistableHysteresis()));
    put("Mode", ValueBytes().le16(trigger.getUsToolWorkingMode()));
    put("HMI Status", ValueBytes().block(hmi.getStatus(), 16));
    // Secrets: their values reach no log line.
    put("HMI PSet password", ValueBytes().be32(hmi.getUiPSetPassword()));
    put("HMI Calib. password", ValueBytes().be32(hmi.getUiCalibrationPassword()));
    put("Standby delay", ValueBytes().le16(tool.getItsVoltageSupervision()->getUsStandbyDelay()));
    frame.clear();
    putFrame("Torque Filter frequency",
             adapter != nullptr &&
                 adapter->buildFrameTorqueFilterFrequency(frame, torque.getUsTorqueFilterFrequency(),
                                                          torque.getUsSoftwareTorqueFilterFrequency()),
             frame);
    put("HWSerialNumber", ValueBytes().block(identity.getHWSerialNumber(), 6));
    put("CommModule", ValueBytes().block(identity.getWirelessModuleConfig(), 8));
    {
        uint16_t words[2] = {};
        accessories.getAccessoriesConfigurationBits(words);
        put("AccessoriesConfiguration",
            ValueBytes().le16(words[0]).le16(words[1]).le16(getToolTriggerConfiguration()).le16(0));
    }
    put("AccessoriesParameters", ValueBytes()
                                     .be32(truncated(accessories.getRGearRatio() * 10000))
                                     .be16(accessories.getBInverterModule() ? 1 : 0)
                                     .be16(truncated(accessories.getREfficiencyCoeff() * 10000))
                                     .be16(truncated(accessories.getRMaxTorque() * 10))
                                     .be16(accessories.getUiIndexTorque())
                                     .be16(truncated(accessories.getRIndexSpeed()))
                                     .be16(accessories.getUsRelease()));
    put("TorqueTransducerConfig", ValueBytes()
                                      .le16(torque.getIsMainEmbeddedTorquePresent() ? 1 : 0)
                                      .le16(torque.getIsSecondEmbeddedTorquePresent() ? 1 : 0));
    put("TorqueCurrent",
        ValueBytes().float32(torque.getRTorqueCurrentFactor()).float32(torque.getRTorqueCurrentLossFactor()));
    put("TorqueAmplification", ValueBytes()
                                   .le16(t0.getUsAmplifierSecondStageGain())
                                   .le16(t0.getUsAmplifierFirstStageGain())
                                   .le16(t0.getUsAmplifierOffset())
                                   .le16(t1.getUsAmplifierSecondStageGain())
                                   .le16(t1.getUsAmplifierFirstStageGain())
                                   .le16(t1.getUsAmplifierOffset()));
    put("InitialCalibrationValue", ValueBytes()
                                       .be32(truncated(t0.getRInitialCalibrationValue() * 65536))
                                       .be32(truncated(t1.getRInitialCalibrationValue() * 65536)));
    put("CalibrationValue", ValueBytes().be32(truncated(t0.getRCalibrationValue() * 65536)));
    put("CalibrationValue", ValueBytes().be32(truncated(t1.getRCalibrationValue() * 65536)), 4, 4);
    put("SpanReference", ValueBytes()
                             .le16(t0.getUsSpanReference())
                             .le16(t0.getUsSpanTolerance())
                             .le16(t1.getUsSpanReference())
                             .le16(t1.getUsSpanTolerance()));
    put("OffsetReference", ValueBytes()
                               .le16(t0.getUsMinOffsetTolerance())
                               .le16(t0.getUsMaxOffsetTolerance())
                               .le16(t1.getUsMinOffsetTolerance())
                               .le16(t1.getUsMaxOffsetTolerance()));
    put("OffsetCMT", ValueBytes()
                         .le16(angle.getUsSineOffset())
                         .le16(angle.getUsCosineOffset())
                         .le16(angle.getUsSineOffsetMax())
                         .le16(angle.getUsCosineOffsetMax()));
    if (adapter != nullptr && adapter->isFunctionHandled(kPulsePrevailingFunction))
    {
        put("PulsePrevailingThreshold",
            ValueBytes().le16(truncated(characteristics.getRPulsePrevailingThreshold() * 10)));
    }
    {
        using ToolParameterValues::pwmByte;
        put("OutsignalsConfig", ValueBytes()
                                    .byte(pwmByte(lights.getUiPWMRatioForYellowLed()))
                                    .byte(pwmByte(lights.getUiPWMRatioForGreenLed()))
                                    .byte(pwmByte(lights.getUiPWMRatioForRedLed()))
                                    .byte(pwmByte(lights.getUiPWMRatioForWhiteLed()))
                                    .byte(pwmByte(lights.getUiPWMRatioForBlueLed()))
                                    .byte(0x80)
                                    .byte(pwmByte(lights.getUiPWMRatioForFrontRedLed()))
                                    .byte(pwmByte(lights.getUiPWMRatioForFrontGreenLed())));
    }
    put("TemperatureLimits",
        ValueBytes()
            .le16(ToolParameterValues::tpmTemperature12Bit(temperature.getRHighMotorTempLimit()))
            .le16(ToolParameterValues::tpmTemperature12Bit(temperature.getRTempAlarmReleaseLimit()))
            .le16(ToolParameterValues::tpmTemperature8Bit(temperature.getRHotMotorTempLimit())));
    put("TorqueLastCalibrationDate",
        ValueBytes().date(t0.getTorqueLastCalibrationDate()).date(t1.getTorqueLastCalibrationDate()));
    put("TorqueNextCalibrationDate",
        ValueBytes().date(t0.getTorqueNextCalibrationDate()).date(t1.getTorqueNextCalibrationDate()));
    put("TightsAtCalibration",
        ValueBytes().be32(t0.getUiTightsAtCalibration()).be32(t1.getUiTightsAtCalibration()));
    {
        ValueBytes texts, thresholds, counters;
        for (unsigned int k = 0; k < 3; ++k)
        {
            const MaintenanceAlarm* alarm = maintenance.getItsMaintenanceAlarm(k);
            // Each text in its own 32-byte slot: a longer one is cut to the slot.
            std::string text = alarm != nullptr ? alarm->getSText() : std::string();
            text.resize(kAlarmSlot, '\0');
            texts.block(RhpBinary(reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<unsigned int>(text.size())),
                        kAlarmSlot);
            thresholds.be32(alarm != nullptr ? alarm->getUiThreshold() : 0);
            counters.be32(alarm != nullptr ? alarm->getUiPartialCounter() : 0);
        }
        put("MaintenanceAlarmText", texts);
        put("MaintenanceAlarmThreshold", thresholds.zeros(12));
        put("MaintenanceAlarmCounters", counters.zeros(12));
    }
    put("WearParameters", ValueBytes()
                              .be32(maintenance.getUiValidatedLifeTimeForAngleHead())
                              .be32(maintenance.getUiValidatedLifeTimeForGearBox())
                              .be32(maintenance.getUiValidatedLifeTimeForTorqueTransducer())
                              .be32(maintenance.getUiValidatedLifeTimeForElectricMotor()));
    frame.clear();
    putFrame("MotorControl",
             adapter != nullptr &&
                 adapter->buildFrameMotorParameters(frame, *characteristics.getItsMotorParameters(), tool),
             frame);

    if (stopped)
    {
        return 1;
    }
    if (sealChecksumGroups(__func__, true) != 0)
    {
        result = 1;
    }
    return result;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
