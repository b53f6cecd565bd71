#include "BatteryToolAPIAdapter.h"

#include "BTFrameADCDriver3V32.h"
#include "BTFrameAPListV32.h"
#include "BTFrameAPSelectV32.h"
#include "BTFrameAckCurveV32.h"
#include "BTFrameAckGUIDV32.h"
#include "BTFrameAckResultV32.h"
#include "BTFrameAssemblyProcessInRAMV53.h"
#include "BTFrameAssemblyProcessV32.h"
#include "BTFrameAssemblyProcessV36.h"
#include "BTFrameAssemblyProcessV41.h"
#include "BTFrameBatchActionV36.h"
#include "BTFrameBatteryInfoV49.h"
#include "BTFrameCommModuleV32.h"
#include "BTFrameCurveV32.h"
#include "BTFrameCurveV33.h"
#include "BTFrameCurveV36.h"
#include "BTFrameCurveV42.h"
#include "BTFrameCurveV47.h"
#include "BTFrameCurveV50.h"
#include "BTFrameCurveV56.h"
#include "BTFrameCustomizedProtocolInfoV34.h"
#include "BTFrameDataMarkerV36.h"
#include "BTFrameDisplayButtonsStatusV34.h"
#include "BTFrameFormatNandV32.h"
#include "BTFrameFormatNandV33.h"
#include "BTFrameGetGyroCalibStatusV57.h"
#include "BTFrameGetTuningStatusV33.h"
#include "BTFrameIdentifierV35.h"
#include "BTFrameLiveResultV42.h"
#include "BTFrameLocalProgramV40.h"
#include "BTFrameLocalProgramV48.h"
#include "BTFrameLocalProgramV49.h"
#include "BTFrameLocalProgramV54.h"
#include "BTFrameLocalProgramV58.h"
#include "BTFrameMotorParametersV32.h"
#include "BTFrameMotorParametersV40.h"
#include "BTFrameMotorParametersV57.h"
#include "BTFramePSetListV32.h"
#include "BTFramePSetSelectV32.h"
#include "BTFramePSetV32.h"
#include "BTFramePSetV40.h"
#include "BTFramePSetV41.h"
#include "BTFramePSetV42.h"
#include "BTFramePSetV43.h"
#include "BTFramePSetV47.h"
#include "BTFramePSetV53.h"
#include "BTFramePSetV56.h"
#include "BTFramePsetV57.h"
#include "BTFrameRemoteControlModeSelectFixtureV50.h"
#include "BTFrameRemoteControlModeSelectV33.h"
#include "BTFrameRemoteControlPsetLoadV33.h"
#include "BTFrameRemoteControlStartFixtureV50.h"
#include "BTFrameRemoteControlStartV33.h"
#include "BTFrameRemovableAccessoryParameterV32.h"
#include "BTFrameResultCountV32.h"
#include "BTFrameResultCountV33.h"
#include "BTFrameResultCountV46.h"
#include "BTFrameResultV32.h"
#include "BTFrameResultV33.h"
#include "BTFrameResultV34.h"
#include "BTFrameResultV41.h"
#include "BTFrameResultV42.h"
#include "BTFrameResultV43.h"
#include "BTFrameResultV45.h"
#include "BTFrameResultV47.h"
#include "BTFrameResultV56.h"
#include "BTFrameResultV57.h"
#include "BTFrameSAPProtocolV57.h"
#include "BTFrameScreenTestSelectV34.h"
#include "BTFrameSendNetworkParametersV35.h"
#include "BTFrameSetLegacyModeV42.h"
#include "BTFrameSetMaintenanceModeV33.h"
#include "BTFrameSetMaintenanceModeV34.h"
#include "BTFrameSetWirelessModeV44.h"
#include "BTFrameStartStopTuningV32.h"
#include "BTFrameStartStopTuningV34.h"
#include "BTFrameTUConfigV32.h"
#include "BTFrameTUConfigV33.h"
#include "BTFrameTUConfigV35.h"
#include "BTFrameTUConfigV36.h"
#include "BTFrameTUConfigV44.h"
#include "BTFrameTUConfigV46.h"
#include "BTFrameTUConfigV48.h"
#include "BTFrameTUConfigV57.h"
#include "BTFrameTUConfigV58.h"
#include "BTFrameTUConfigV59.h"
#include "BTFrameTightCodeV36.h"
#include "BTFrameTightCodeV42.h"
#include "BTFrameTighteningCounterV32.h"
#include "BTFrameTighteningCounterV40.h"
#include "BTFrameToolContextV32.h"
#include "BTFrameToolEventV42.h"
#include "BTFrameToolEventV46.h"
#include "BTFrameToolLocksV32.h"
#include "BTFrameToolLocksV33.h"
#include "BTFrameToolLocksV35.h"
#include "BTFrameToolLocksV49.h"
#include "BTFrameToolLocksV52.h"
#include "BTFrameToolLocksV55.h"
#include "BTFrameToolLocksV58.h"
#include "BTFrameToolMaxAccelerationV32.h"
#include "BTFrameToolMaxAccelerationV40.h"
#include "BTFrameToolMaxTorqueV32.h"
#include "BTFrameToolMaxTorqueV40.h"
#include "BTFrameToolMinTorqueV40.h"
#include "BTFrameToolOutputsV50.h"
#include "BTFrameToolTypeV32.h"
#include "BTFrameToolTypeV40.h"
#include "BTFrameToolTypeV46.h"
#include "BTFrameTorqueFilterFrequencyV32.h"
#include "BTFrameTorqueFilterFrequencyV40.h"
#include "BTFrameUsrInfoV32.h"
#include "CoreEnumerations.h"

namespace
{
const char* const kAdapterSource = "BatteryToolAPIAdapter";

// A higher creation step has already filled the slot: the newest class stays.
template <class Frame, class Interface> void createIfEmpty(Interface*& relation)
{
    if (relation == nullptr)
        relation = new Frame();
}

template <class Interface> void deleteFrame(Interface*& relation)
{
    delete relation;
    relation = nullptr;
}
} // namespace

BatteryToolAPIAdapter::BatteryToolAPIAdapter(const Enum_BTAPIVersion& version) : tAPIVersion(version)
{
    const int v = static_cast<int>(version);
    if (!isHandledAPIVersion(v))
        KVR7_LOG_AT(*this, Loggable::ERROR, kAdapterSource, kAdapterSource,
                    "API version [" << v << "] is not handled !");
    if (v == 31)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kAdapterSource, kAdapterSource,
                    "UnSupported API version [" << v << "]");
    }
    else if ((v >= 32 && v <= 36) || (v >= 40 && v <= 59))
    {
        for (int step = v; step >= 32; --step)
            runCreationStep(step);
    }
    else
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kAdapterSource, kAdapterSource,
                    "Unknown API version [" << v << "]");
    }
}

BatteryToolAPIAdapter::~BatteryToolAPIAdapter()
{
    deleteFrame(itsBTFrameADCDriver3);
    deleteFrame(itsBTFrameAPList);
    deleteFrame(itsBTFrameAPSelect);
    deleteFrame(itsBTFrameAckCurve);
    deleteFrame(itsBTFrameAckGUID);
    deleteFrame(itsBTFrameAckResult);
    deleteFrame(itsBTFrameAssemblyProcess);
    deleteFrame(itsBTFrameAssemblyProcessInRAM);
    deleteFrame(itsBTFrameBatchAction);
    deleteFrame(itsBTFrameBatteryInfo);
    deleteFrame(itsBTFrameCommModule);
    deleteFrame(itsBTFrameCurve);
    deleteFrame(itsBTFrameCustomizedProtocolInfo);
    deleteFrame(itsBTFrameDataMarker);
    deleteFrame(itsBTFrameDisplayButtonsStatus);
    deleteFrame(itsBTFrameFormatNand);
    deleteFrame(itsBTFrameGetGyroCalibStatus);
    deleteFrame(itsBTFrameGetTuningStatus);
    deleteFrame(itsBTFrameIdentifier);
    deleteFrame(itsBTFrameLiveResult);
    deleteFrame(itsBTFrameLocalProgram);
    deleteFrame(itsBTFrameMotorParameters);
    deleteFrame(itsBTFramePSet);
    deleteFrame(itsBTFramePSetList);
    deleteFrame(itsBTFramePSetSelect);
    deleteFrame(itsBTFrameRemoteControlModeSelect);
    deleteFrame(itsBTFrameRemoteControlModeSelectFixture);
    deleteFrame(itsBTFrameRemoteControlPsetLoad);
    deleteFrame(itsBTFrameRemoteControlStart);
    deleteFrame(itsBTFrameRemoteControlStartFixture);
    deleteFrame(itsBTFrameRemovableAccessoryParameter);
    deleteFrame(itsBTFrameResult);
    deleteFrame(itsBTFrameResultCount);
    deleteFrame(itsBTFrameSAPProtocol);
    deleteFrame(itsBTFrameScreenTestSelect);
    deleteFrame(itsBTFrameSendNetworkParameters);
    deleteFrame(itsBTFrameSetLegacyMode);
    deleteFrame(itsBTFrameSetMaintenanceMode);
    deleteFrame(itsBTFrameSetWirelessMode);
    deleteFrame(itsBTFrameStartStopTuning);
    deleteFrame(itsBTFrameTUConfig);
    deleteFrame(itsBTFrameTightCode);
    deleteFrame(itsBTFrameTighteningCounter);
    deleteFrame(itsBTFrameToolContext);
    deleteFrame(itsBTFrameToolEvent);
    deleteFrame(itsBTFrameToolLocks);
    deleteFrame(itsBTFrameToolMaxAcceleration);
    deleteFrame(itsBTFrameToolMaxTorque);
    deleteFrame(itsBTFrameToolMinTorque);
    deleteFrame(itsBTFrameToolOutputs);
    deleteFrame(itsBTFrameToolType);
    deleteFrame(itsBTFrameTorqueFilterFrequency);
    deleteFrame(itsBTFrameUsrInfo);
}

// Creates the classes of exactly this version; the constructor walks down from the tool's version.
void BatteryToolAPIAdapter::runCreationStep(int version)
{
    switch (version)
    {
    case 59:
        createIfEmpty<BTFrameTUConfigV59>(itsBTFrameTUConfig);
        break;
    case 58:
        createIfEmpty<BTFrameLocalProgramV58>(itsBTFrameLocalProgram);
        createIfEmpty<BTFrameTUConfigV58>(itsBTFrameTUConfig);
        createIfEmpty<BTFrameToolLocksV58>(itsBTFrameToolLocks);
        break;
    case 57:
        createIfEmpty<BTFramePsetV57>(itsBTFramePSet);
        createIfEmpty<BTFrameResultV57>(itsBTFrameResult);
        createIfEmpty<BTFrameTUConfigV57>(itsBTFrameTUConfig);
        createIfEmpty<BTFrameMotorParametersV57>(itsBTFrameMotorParameters);
        createIfEmpty<BTFrameGetGyroCalibStatusV57>(itsBTFrameGetGyroCalibStatus);
        createIfEmpty<BTFrameSAPProtocolV57>(itsBTFrameSAPProtocol);
        break;
    case 56:
        createIfEmpty<BTFrameCurveV56>(itsBTFrameCurve);
        createIfEmpty<BTFramePSetV56>(itsBTFramePSet);
        createIfEmpty<BTFrameResultV56>(itsBTFrameResult);
        break;
    case 55:
        createIfEmpty<BTFrameToolLocksV55>(itsBTFrameToolLocks);
        break;
    case 54:
        createIfEmpty<BTFrameLocalProgramV54>(itsBTFrameLocalProgram);
        break;
    case 53:
        createIfEmpty<BTFramePSetV53>(itsBTFramePSet);
        createIfEmpty<BTFrameAssemblyProcessInRAMV53>(itsBTFrameAssemblyProcessInRAM);
        break;
    case 52:
        createIfEmpty<BTFrameToolLocksV52>(itsBTFrameToolLocks);
        break;
    case 50:
        createIfEmpty<BTFrameCurveV50>(itsBTFrameCurve);
        createIfEmpty<BTFrameRemoteControlModeSelectFixtureV50>(itsBTFrameRemoteControlModeSelectFixture);
        createIfEmpty<BTFrameRemoteControlStartFixtureV50>(itsBTFrameRemoteControlStartFixture);
        createIfEmpty<BTFrameToolOutputsV50>(itsBTFrameToolOutputs);
        break;
    case 49:
        createIfEmpty<BTFrameLocalProgramV49>(itsBTFrameLocalProgram);
        createIfEmpty<BTFrameToolLocksV49>(itsBTFrameToolLocks);
        createIfEmpty<BTFrameBatteryInfoV49>(itsBTFrameBatteryInfo);
        break;
    case 48:
        createIfEmpty<BTFrameLocalProgramV48>(itsBTFrameLocalProgram);
        createIfEmpty<BTFrameTUConfigV48>(itsBTFrameTUConfig);
        break;
    case 47:
        createIfEmpty<BTFrameCurveV47>(itsBTFrameCurve);
        createIfEmpty<BTFramePSetV47>(itsBTFramePSet);
        createIfEmpty<BTFrameResultV47>(itsBTFrameResult);
        break;
    case 46:
        createIfEmpty<BTFrameTUConfigV46>(itsBTFrameTUConfig);
        createIfEmpty<BTFrameToolTypeV46>(itsBTFrameToolType);
        createIfEmpty<BTFrameResultCountV46>(itsBTFrameResultCount);
        createIfEmpty<BTFrameToolEventV46>(itsBTFrameToolEvent);
        break;
    case 45:
        createIfEmpty<BTFrameResultV45>(itsBTFrameResult);
        break;
    case 44:
        createIfEmpty<BTFrameTUConfigV44>(itsBTFrameTUConfig);
        createIfEmpty<BTFrameSetWirelessModeV44>(itsBTFrameSetWirelessMode);
        break;
    case 43:
        createIfEmpty<BTFramePSetV43>(itsBTFramePSet);
        createIfEmpty<BTFrameResultV43>(itsBTFrameResult);
        break;
    case 42:
        createIfEmpty<BTFrameCurveV42>(itsBTFrameCurve);
        createIfEmpty<BTFramePSetV42>(itsBTFramePSet);
        createIfEmpty<BTFrameResultV42>(itsBTFrameResult);
        createIfEmpty<BTFrameTightCodeV42>(itsBTFrameTightCode);
        createIfEmpty<BTFrameLiveResultV42>(itsBTFrameLiveResult);
        createIfEmpty<BTFrameSetLegacyModeV42>(itsBTFrameSetLegacyMode);
        createIfEmpty<BTFrameToolEventV42>(itsBTFrameToolEvent);
        break;
    case 41:
        createIfEmpty<BTFrameAssemblyProcessV41>(itsBTFrameAssemblyProcess);
        createIfEmpty<BTFramePSetV41>(itsBTFramePSet);
        createIfEmpty<BTFrameResultV41>(itsBTFrameResult);
        break;
    case 40:
        createIfEmpty<BTFrameLocalProgramV40>(itsBTFrameLocalProgram);
        createIfEmpty<BTFramePSetV40>(itsBTFramePSet);
        createIfEmpty<BTFrameMotorParametersV40>(itsBTFrameMotorParameters);
        createIfEmpty<BTFrameTighteningCounterV40>(itsBTFrameTighteningCounter);
        createIfEmpty<BTFrameToolMaxAccelerationV40>(itsBTFrameToolMaxAcceleration);
        createIfEmpty<BTFrameToolMaxTorqueV40>(itsBTFrameToolMaxTorque);
        createIfEmpty<BTFrameToolMinTorqueV40>(itsBTFrameToolMinTorque);
        createIfEmpty<BTFrameToolTypeV40>(itsBTFrameToolType);
        createIfEmpty<BTFrameTorqueFilterFrequencyV40>(itsBTFrameTorqueFilterFrequency);
        break;
    case 36:
        createIfEmpty<BTFrameAssemblyProcessV36>(itsBTFrameAssemblyProcess);
        createIfEmpty<BTFrameBatchActionV36>(itsBTFrameBatchAction);
        createIfEmpty<BTFrameCurveV36>(itsBTFrameCurve);
        createIfEmpty<BTFrameTUConfigV36>(itsBTFrameTUConfig);
        createIfEmpty<BTFrameDataMarkerV36>(itsBTFrameDataMarker);
        createIfEmpty<BTFrameTightCodeV36>(itsBTFrameTightCode);
        break;
    case 35:
        createIfEmpty<BTFrameIdentifierV35>(itsBTFrameIdentifier);
        createIfEmpty<BTFrameSendNetworkParametersV35>(itsBTFrameSendNetworkParameters);
        createIfEmpty<BTFrameTUConfigV35>(itsBTFrameTUConfig);
        createIfEmpty<BTFrameToolLocksV35>(itsBTFrameToolLocks);
        break;
    case 34:
        createIfEmpty<BTFrameCustomizedProtocolInfoV34>(itsBTFrameCustomizedProtocolInfo);
        createIfEmpty<BTFrameDisplayButtonsStatusV34>(itsBTFrameDisplayButtonsStatus);
        createIfEmpty<BTFrameResultV34>(itsBTFrameResult);
        createIfEmpty<BTFrameScreenTestSelectV34>(itsBTFrameScreenTestSelect);
        createIfEmpty<BTFrameSetMaintenanceModeV34>(itsBTFrameSetMaintenanceMode);
        createIfEmpty<BTFrameStartStopTuningV34>(itsBTFrameStartStopTuning);
        break;
    case 33:
        createIfEmpty<BTFrameCurveV33>(itsBTFrameCurve);
        createIfEmpty<BTFrameFormatNandV33>(itsBTFrameFormatNand);
        createIfEmpty<BTFrameGetTuningStatusV33>(itsBTFrameGetTuningStatus);
        createIfEmpty<BTFrameRemoteControlModeSelectV33>(itsBTFrameRemoteControlModeSelect);
        createIfEmpty<BTFrameRemoteControlPsetLoadV33>(itsBTFrameRemoteControlPsetLoad);
        createIfEmpty<BTFrameRemoteControlStartV33>(itsBTFrameRemoteControlStart);
        createIfEmpty<BTFrameResultV33>(itsBTFrameResult);
        createIfEmpty<BTFrameSetMaintenanceModeV33>(itsBTFrameSetMaintenanceMode);
        createIfEmpty<BTFrameTUConfigV33>(itsBTFrameTUConfig);
        createIfEmpty<BTFrameToolLocksV33>(itsBTFrameToolLocks);
        createIfEmpty<BTFrameResultCountV33>(itsBTFrameResultCount);
        break;
    case 32:
        createIfEmpty<BTFrameAPListV32>(itsBTFrameAPList);
        createIfEmpty<BTFrameAPSelectV32>(itsBTFrameAPSelect);
        createIfEmpty<BTFrameAckCurveV32>(itsBTFrameAckCurve);
        createIfEmpty<BTFrameAckGUIDV32>(itsBTFrameAckGUID);
        createIfEmpty<BTFrameAckResultV32>(itsBTFrameAckResult);
        createIfEmpty<BTFrameAssemblyProcessV32>(itsBTFrameAssemblyProcess);
        createIfEmpty<BTFrameCurveV32>(itsBTFrameCurve);
        createIfEmpty<BTFrameFormatNandV32>(itsBTFrameFormatNand);
        createIfEmpty<BTFramePSetV32>(itsBTFramePSet);
        createIfEmpty<BTFramePSetListV32>(itsBTFramePSetList);
        createIfEmpty<BTFramePSetSelectV32>(itsBTFramePSetSelect);
        createIfEmpty<BTFrameRemovableAccessoryParameterV32>(itsBTFrameRemovableAccessoryParameter);
        createIfEmpty<BTFrameResultV32>(itsBTFrameResult);
        createIfEmpty<BTFrameStartStopTuningV32>(itsBTFrameStartStopTuning);
        createIfEmpty<BTFrameTUConfigV32>(itsBTFrameTUConfig);
        createIfEmpty<BTFrameToolContextV32>(itsBTFrameToolContext);
        createIfEmpty<BTFrameToolLocksV32>(itsBTFrameToolLocks);
        createIfEmpty<BTFrameUsrInfoV32>(itsBTFrameUsrInfo);
        createIfEmpty<BTFrameADCDriver3V32>(itsBTFrameADCDriver3);
        createIfEmpty<BTFrameMotorParametersV32>(itsBTFrameMotorParameters);
        createIfEmpty<BTFrameTighteningCounterV32>(itsBTFrameTighteningCounter);
        createIfEmpty<BTFrameToolMaxAccelerationV32>(itsBTFrameToolMaxAcceleration);
        createIfEmpty<BTFrameToolMaxTorqueV32>(itsBTFrameToolMaxTorque);
        createIfEmpty<BTFrameToolTypeV32>(itsBTFrameToolType);
        createIfEmpty<BTFrameTorqueFilterFrequencyV32>(itsBTFrameTorqueFilterFrequency);
        createIfEmpty<BTFrameCommModuleV32>(itsBTFrameCommModule);
        createIfEmpty<BTFrameResultCountV32>(itsBTFrameResultCount);
        break;
    default:
        break;
    }
}

bool BatteryToolAPIAdapter::isAtLeast(int threshold) const
{
    // 0, 1 and 30 are not tool versions and stay below every threshold.
    return static_cast<int>(tAPIVersion) >= threshold;
}

bool BatteryToolAPIAdapter::isAPIAtLeast36() const
{
    return isAtLeast(36);
}
bool BatteryToolAPIAdapter::isAPIAbove36() const
{
    return isAtLeast(37);
}
bool BatteryToolAPIAdapter::isAPIAtLeast41() const
{
    return isAtLeast(41);
}
bool BatteryToolAPIAdapter::isAPIAtLeast42() const
{
    return isAtLeast(42);
}
bool BatteryToolAPIAdapter::isAPIAtLeast43() const
{
    return isAtLeast(43);
}
bool BatteryToolAPIAdapter::isAPIAtLeast44() const
{
    return isAtLeast(44);
}
bool BatteryToolAPIAdapter::isAPIAtLeast45() const
{
    return isAtLeast(45);
}
bool BatteryToolAPIAdapter::isAPIAtLeast47() const
{
    return isAtLeast(47);
}
bool BatteryToolAPIAdapter::isAPIAtLeast49() const
{
    return isAtLeast(49);
}
bool BatteryToolAPIAdapter::isAPIAtLeast57() const
{
    return isAtLeast(57);
}
bool BatteryToolAPIAdapter::isAPIAtLeast58() const
{
    return isAtLeast(58);
}

bool BatteryToolAPIAdapter::isFunctionHandled(const unsigned int& uiFunction) const
{
    switch (uiFunction)
    {
    case 0: // assembly-process list GUID
    case 1: // PSet list GUID
    case 2: // RA list GUID
        return isAPIAtLeast36();
    case 3: // tool minimum torque
        return isAPIAbove36();
    case 4: // legacy mode
    case 5: // live results
        return isAPIAtLeast42();
    case 6:
        return isAPIAtLeast44();
    case 7: // pulse prevailing threshold
    case 8: // toolbus configuration
        return isAPIAtLeast57();
    case 9: // battery information
        return isAPIAtLeast49();
    case 10: // battery serial number
        return isAPIAtLeast57();
    default:
        return false;
    }
}

unsigned int BatteryToolAPIAdapter::getNbTightCode() const
{
    if (isAPIAtLeast42())
        return 10;
    if (isAPIAtLeast36())
        return 4;
    return 0;
}

bool BatteryToolAPIAdapter::isTightCodeHandled(unsigned int& uiNbTightCode, bool bDeleteAll) const
{
    uiNbTightCode = getNbTightCode();
    return bDeleteAll ? isAPIAtLeast41() : isAPIAtLeast36();
}

void BatteryToolAPIAdapter::getMinimumAPIForFunctions(unsigned int& uiFirst, unsigned int& uiSecond,
                                                      unsigned int& uiNbTightCode,
                                                      unsigned int& uiFourth) const
{
    uiFirst = 36;
    uiSecond = 41;
    uiNbTightCode = getNbTightCode();
    uiFourth = 56;
}

int BatteryToolAPIAdapter::isCustomizedProtocolHandled() const
{
    if (itsBTFrameCustomizedProtocolInfo != nullptr)
        return 0;
    reportTypeNotHandled("isCustomizedProtocolHandled", "CustomizedProtocolInfo");
    return 12;
}

void BatteryToolAPIAdapter::reportNull(const char* operation, const char* relation) const
{
    KVR7_LOG_AT(*this, Loggable::ERROR, kAdapterSource, operation, relation << " is NULL");
}

void BatteryToolAPIAdapter::reportNullForAPI(const char* operation, const char* relation) const
{
    KVR7_LOG_AT(*this, Loggable::ERROR, kAdapterSource, operation,
                relation << " is NULL for API" << static_cast<int>(tAPIVersion));
}

void BatteryToolAPIAdapter::reportNotHandledInAPI(const char* operation) const
{
    KVR7_LOG_AT(*this, Loggable::WARNING, kAdapterSource, operation, "Reference not handled in API");
}

void BatteryToolAPIAdapter::reportNullForTool(const char* operation, const char* relation,
                                              int iTuNumber) const
{
    const std::string source = "[TU:" + std::to_string(iTuNumber) + "]" + kAdapterSource;
    KVR7_LOG_AT(*this, Loggable::ERROR, source.c_str(), operation, relation << " is NULL");
}

void BatteryToolAPIAdapter::reportTypeNotHandled(const char* operation, const char* type) const
{
    KVR7_LOG_AT(*this, Loggable::ERROR, kAdapterSource, operation, type << " not handled");
}
