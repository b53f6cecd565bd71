#pragma once

// Definitions of PSetFrameSection, included by the frame classes that
// instantiate it.

#include "PSetFrameSection.h"

#include "BTFrameEnvelope.h"
#include "CycleParameterPerSpindle.h"
#include "OverallAngleControl.h"
#include "PSetBTInfos.h"
#include "ReindexTubenutParam.h"
#include "RunReverseParam.h"
#include "SpindleAction.h"
#include "SpindlePrgForBT.h"
#include "ToolParameters.h"

#include <cmath>
#include <cstring>

namespace PSetFrameConstants
{
// The highest remove-fastener torque the tool's converter can measure.
const std::uint32_t kMaxBtToolAdcValue = 2047;
} // namespace PSetFrameConstants

template <class StepSection>
int PSetFrameSection<StepSection>::build(RhpBinary& aBuffer, SpindlePrgForBT* pProgram,
                                         RunReverseParam* pRunReverse, CycleParameterPerSpindle* pBundle,
                                         ToolParameters* pToolParameters)
{
    const PSetFrameLayout& F = frameLayout();
    const char* missing = !pProgram          ? "pSpindlePrg"
                          : !pBundle         ? "pCycleParameterPerSpindle"
                          : !pToolParameters ? "pToolParameters"
                                             : nullptr;
    if (missing)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "build", missing << " is NULL");
        return 1;
    }
    const typename StepSection::BuildConversions conversions(*this, *pToolParameters);
    unsigned char block[kMaxFrameSize];
    const unsigned int size = F.uiFrameSize;
    std::memset(block, 0, size);
    const int status = buildPSetData(block + 2, pProgram, pBundle, *pToolParameters);
    if (status != 0)
        return status;
    unsigned char* tail = block + F.iTailSection;
    const bool tailOk = pToolParameters->isTubeNutTool()
                            ? buildReindexTubenutParam(tail, pRunReverse, pBundle, *pToolParameters)
                            : buildRunReverseBTProgram(tail, pRunReverse, pBundle, *pToolParameters);
    if (!tailOk || !BTFrameEnvelope::seal(block, size))
        return 1;
    aBuffer.append(block, size);
    return 0;
}

template <class StepSection>
int PSetFrameSection<StepSection>::buildOverallFields(unsigned char* pBlock,
                                                      CycleParameterPerSpindle* pBundle,
                                                      const ToolParameters& tool)
{
    const PSetFrameLayout& F = frameLayout();
    const PSetStepLayout& L = this->stepVersion().layout;
    const OverallTimeMonitoring* time = pBundle->getItsOverallTimeMonitoring();
    if (!time)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData", "pOverallTimeMonitoring is NULL");
        return 1;
    }
    PSetFields f = this->fields(pBlock, tool, F.pName, "buildPSetData");
    const bool timeOn = time->getTOverallTimeMode() != 0;
    f.u8(L.iOverallTimeOn, timeOn);
    if (timeOn)
    {
        f.torque(L.iOverallTimeThreshold, time->getROverallTimeThreshold());
        f.time(L.iOverallMinTime, time->getRMinOverallTime());
        f.time(L.iOverallMaxTime, time->getRMaxOverallTime());
    }
    const OverallAngleControl* angle = pBundle->getItsOverallAngleControl();
    if (!angle)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData", "pOverallAngleControl is NULL");
        return 1;
    }
    const int mode = angle->getOverallAngleMode();
    if (mode == 1 || mode == 2)
    {
        f.u8(L.iOverallAngleOn, 1);
        f.u8(L.iOverallAngleMode, mode);
        // Mode 2 compares the torque without the tool's torque coefficient.
        if (mode == 1)
            f.torque(L.iOverallAngleThreshold, angle->getROverallAngleThreshold());
        else
            f.torquePlain(L.iOverallAngleThreshold, angle->getROverallAngleThreshold());
        f.angle(L.iOverallMinAngle, angle->getRMinOverallAngle());
        f.angle(L.iOverallMaxAngle, angle->getRMaxOverallAngle());
    }
    else
    {
        f.u8(L.iOverallAngleOn, 0);
        if (mode != 0 && !(mode == 3 && F.bOverallAngleMode3Off))
        {
            if (F.bOverallAngleMode3Off)
                KVR7_LOG_AT(*this, Loggable::WARNING, F.pName, "buildPSetData",
                            "OverallAngleControl incorrect value (" << mode << ") => DISABLE");
            else
                KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData",
                            "OverallAngleControl incorrect value, set to default DISABLED");
        }
    }
    return f.ok() ? 0 : 1;
}

template <class StepSection>
int PSetFrameSection<StepSection>::buildPSetData(unsigned char* pPayload, SpindlePrgForBT* pProgram,
                                                 CycleParameterPerSpindle* pBundle,
                                                 const ToolParameters& tool)
{
    const PSetFrameLayout& F = frameLayout();
    const PSetStepLayout& L = this->stepVersion().layout;
    unsigned char* frame = pPayload - 2;
    this->resetStepLink();
    if (!tool.isBatteryTool())
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData", "Tool parameters are not for BT");
        return 1;
    }
    if (!this->buildGUID(frame + F.iGuid, pProgram->getSPsetGUID()) ||
        !this->buildDateTime(frame + F.iLastChangeDate, pProgram->getTLastChangeDate()))
        return 1;
    PSetFields f = this->fields(frame, tool, F.pName, "buildPSetData");
    f.u16(F.iPsetNumber, pProgram->getIPsetId());
    if (!this->buildDescription(frame + F.iDescription, F.iDescriptionWidth, pProgram->getSDescription()))
        return 1;
    f.u32(F.iCalibrationValue, static_cast<std::uint32_t>(tool.getTPMCalibrationValue(0)));
    const CalibrationFactorsParameters* calibration = pBundle->getItsCalibrationFactorsParameters();
    if (!calibration)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData",
                    "pCalibrationFactorsParameters is NULL");
        return 1;
    }
    if (F.iTorqueCoefficient >= 0)
    {
        // The coefficient's own conversion gives 0 for one that the field cannot hold.
        const double coefficient = calibration->getRTorqueCoefficient();
        if (!(coefficient >= 0.0 && coefficient * 65536.0 < 4294967295.5))
            f.reject(F.iTorqueCoefficient, coefficient);
        f.u32(F.iTorqueCoefficient, calibration->getTPMTorqueCoefficient(true));
    }
    f.u16(F.iAccessoryId, pProgram->getUiAccessoryID());
    if (!this->buildGUID(frame + F.iAccessoryGuid, pProgram->getSAccessoryGUID()))
        return 1;
    f.u8(F.iReserved, 0);
    f.u8(F.iForwardMotorDirection,
         tool.getMotorRotationDirection(calibration->getTRunReverseDirection() == 0 ? 1 : 0));
    f.u8(F.iLastSpindlePrg, pProgram->getBLastSpindlePrg());
    f.u8(F.iExternalStop, pBundle->getTExternalStopPset());
    if (F.iGyroAngleLimit >= 0)
    {
        const GyroMonitoringParameters* gyro = pBundle->getItsGyroMonitoringParameters();
        if (!gyro)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData",
                        "pGyroMonitoringParameters is NULL");
            return 1;
        }
        if (gyro->getBECompassEnabled())
            f.angle(F.iGyroAngleLimit, gyro->getRGyroAngleLimit());
        else
            f.u32(F.iGyroAngleLimit, 0);
    }

    const unsigned int n = pProgram->getNbStep();
    const unsigned int max = pProgram->getNbMaxStep();
    if (n == 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData", "No action found");
        return 1;
    }
    if (n > max)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData",
                    "Step Number:" << n << " >= Max Number:" << max);
        return 1;
    }
    if (n > kPSetMaxSteps)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData",
                    "Step Number:" << n << " >= BTFRAME_PSET_V32_NB_MAX_STEP:" << kPSetMaxSteps);
        return 1;
    }
    unsigned int count = 0;
    for (SpindleAction* step : pProgram->getItsSpindleAction())
    {
        unsigned char* block = frame + F.iFirstStepBlock + L.iBlockSize * count;
        const int type = step ? step->getSpindleActionType() : -1;
        if (type < 0 || type > EXTERNAL_TOOL_STEP)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData",
                        "tEnumSpindleAction undefined" << type);
            return 1;
        }
        if (type == EXTERNAL_TOOL_STEP && !this->stepVersion().bExternalToolSteps)
        {
            KVR7_LOG_AT(*this, Loggable::WARNING, F.pName, "buildPSetData",
                        "External Tool Step not handled in current API");
            return 12;
        }
        if (!this->buildStep(type, block, step, tool))
            return 1;
        if (buildOverallFields(block, pBundle, tool) != 0)
            return 1;
        this->m_pPreviousStepBlock = block;
        ++count;
    }
    f.u16(F.iStepCount, count);

    const CurveParameters* curve = pBundle->getItsCurveParameters();
    if (!curve)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData", "pCurveParameters is NULL");
        return 1;
    }
    f.torque(F.iCurveStartTorque, curve->getRStartTorque());
    f.u16(F.iCurveStartStep, pProgram->getICurveStartStep());
    f.time(F.iCurveTime, curve->getRTime());
    f.u8(F.iOffsetInCurves, curve->getBOffsetInCurves());

    const MeasurementControl* measurement = pBundle->getItsMeasurementControl();
    if (!measurement)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData", "pMeasurementControl is NULL");
        return 1;
    }
    f.torque(F.iCycleStartTorque, measurement->getRCycleStartTorque());
    // Held to the converter's range on the whole value, not on its low 16 bits.
    std::uint32_t limit = 0;
    double removeFastenerLimit = measurement->getRRemoveFastenerTorqueLimit();
    if (F.bClampRemoveFastener)
    {
        const double max = tool.getToolMaximumTorque() * 1.06 * tool.getAccessoryCalibrationCoeff();
        if (removeFastenerLimit > max)
            removeFastenerLimit = max;
    }
    if (f.torqueValue(F.iRemoveFastenerTorqueLimit, removeFastenerLimit, true, limit))
    {
        if (limit > PSetFrameConstants::kMaxBtToolAdcValue)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildPSetData",
                        "removeFastenerTorqueLimit(" << limit << ") > MAX_BT_TOOL_ADC_VALUE("
                                                     << PSetFrameConstants::kMaxBtToolAdcValue
                                                     << ") --> Setting it to MAX_BT_TOOL_ADC_VALUE...");
            limit = PSetFrameConstants::kMaxBtToolAdcValue;
        }
        f.u16(F.iRemoveFastenerTorqueLimit, limit);
    }
    f.u8(F.iRejectOnCycleAbort, pProgram->getBRejectOnCycleAbort());
    f.u16(F.iBandwidth, measurement->getTEnumBandwidth());
    if (tool.isPulseTool())
        f.torque(F.iPulseThreshold, measurement->getRPulseThreshold());
    else
        f.u16(F.iPulseThreshold, 0);
    return f.ok() ? 0 : 1;
}

template <class StepSection>
bool PSetFrameSection<StepSection>::buildReindexTubenutParam(unsigned char* pSection, RunReverseParam*,
                                                             CycleParameterPerSpindle* pBundle,
                                                             const ToolParameters& tool)
{
    using namespace PSetTail;
    const PSetFrameLayout& F = frameLayout();
    PSetFields f = this->fields(pSection, tool, F.pName, "buildReindexTubenutParam");
    f.time(kMaximumTime, 60.0);
    f.angle(kAngle1, 370.0);
    f.angle(kAngle2, 370.0);
    if (F.bTailCurveDuration)
        f.time(kCurveDuration, 0.0);
    const ReindexTubenutParam* reindex = pBundle->getItsReindexTubenutParam();
    if (!reindex)
    {
        KVR7_LOG_AT(
            *this, Loggable::ERROR, F.pName, "buildReindexTubenutParam",
            "No Reindex tubenut param in Pset Config. This should never happen as the check operation "
            "called previously should fail first !");
        return false;
    }
    f.torquePlain(kIndexTorque, tool.getToolMaximumTorque() * reindex->getUiIndexTorque() / 100.0);
    f.speed(kIndexSpeed, reindex->getRIndexSpeed());
    const int same = tool.getItsToolCharacteristics()->getIsMotorAndOutputInSameDirection() ? 1 : 0;
    f.u8(kReverseDirection, tool.getMotorRotationDirection(same) == 0 ? 1 : 0);
    return f.ok();
}

template <class StepSection>
bool PSetFrameSection<StepSection>::buildRunReverseBTProgram(unsigned char* pSection,
                                                             RunReverseParam* pRunReverse,
                                                             CycleParameterPerSpindle* pBundle,
                                                             const ToolParameters& tool)
{
    using namespace PSetTail;
    const PSetFrameLayout& F = frameLayout();
    if (!pRunReverse)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildRunReverseBTProgram", "pRunReverseParam is NULL");
        return false;
    }
    PSetFields f = this->fields(pSection, tool, F.pName, "buildRunReverseBTProgram");
    f.time(kMaximumTime, pRunReverse->getRMaxTime());
    f.angle(kMinAngle, pRunReverse->getRMinAngle());
    f.torquePlain(kMinTorque, pRunReverse->getRMinTorque());
    f.speed(kSpeed, tool.getToolMaximumSpeed() * pRunReverse->getRRunReverseSpeed() / 100);
    // Turns times one turn in tool units, taken in 64 bits: a product past 32 bits
    // (or a negative count) is refused rather than wrapped.
    std::uint32_t turn = 0;
    if (f.angleValue(kMaxAngle, 360.0, turn))
    {
        const std::int64_t maxAngle = static_cast<std::int64_t>(pRunReverse->getIMaxNumberOfTurns()) * turn;
        if (maxAngle < 0 || maxAngle > 0xFFFFFFFFLL)
            f.reject(kMaxAngle, static_cast<double>(pRunReverse->getIMaxNumberOfTurns()));
        else
            f.u32(kMaxAngle, static_cast<std::uint32_t>(maxAngle));
    }
    if (F.bTailCurveDuration)
        f.time(kCurveDuration, pRunReverse->getRCurveDuration());
    const CalibrationFactorsParameters* calibration = pBundle->getItsCalibrationFactorsParameters();
    if (!calibration)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, F.pName, "buildRunReverseBTProgram",
                    "pCalibrationFactorsParameters is NULL");
        return false;
    }
    f.u8(kMotorDirection, tool.getMotorRotationDirection(calibration->getTRunReverseDirection()));
    if (!F.bTailPulseFields)
        return f.ok();
    if (tool.isPulseTool())
    {
        f.torquePlain(kPulseThreshold, pRunReverse->getRPulseThreshold());
        f.pulseAmplitude(kPulseAmplitude, pRunReverse->getUiPulseAmplitude());
    }
    else
    {
        f.u16(kPulseThreshold, 0);
        f.u16(kPulseAmplitude, 0);
    }
    return f.ok();
}

template <class StepSection>
int PSetFrameSection<StepSection>::extract(const RhpBinary& aBuffer, PSetBTInfos* pInfos)
{
    if (!pInfos)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, frameLayout().pName, "extract", "pPSetBTInfos is NULL");
        return 7;
    }
    // The tool's own record, little-endian; missing bytes read as 0.
    unsigned char record[kRecordSize] = {};
    const unsigned int copied = aBuffer.getSize() < kRecordSize ? aBuffer.getSize() : kRecordSize;
    if (copied > 0 && aBuffer.getData())
        std::memcpy(record, aBuffer.getData(), copied);
    auto le32 = [&record](int at)
    {
        return static_cast<std::uint32_t>(record[at]) | static_cast<std::uint32_t>(record[at + 1]) << 8 |
               static_cast<std::uint32_t>(record[at + 2]) << 16 |
               static_cast<std::uint32_t>(record[at + 3]) << 24;
    };
    pInfos->setUiPSetId(static_cast<std::uint32_t>(record[58] | record[59] << 8));
    UniqueIdentifier* id = pInfos->getItsUniqueIdentifier();
    id->setGuidPart1(le32(60));
    id->setGuidPart2(le32(64));
    id->setGuidPart3(le32(68));
    id->setGuidPart4(le32(72));
    // The description field is 30 bytes: a full one ends there, not in the number after it.
    const unsigned char* text = record + 28;
    std::size_t length = 0;
    while (length < 30 && text[length] != 0)
        ++length;
    pInfos->setSDescription(std::string(reinterpret_cast<const char*>(text), length));
    return 0;
}
