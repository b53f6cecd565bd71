#include "PSetMonitoringSection.h"

#include "Monitoring2ndPartAngle.h"
#include "Monitoring2ndSensor.h"
#include "MonitoringAngle.h"
#include "MonitoringCurrent.h"
#include "MonitoringPulses.h"
#include "MonitoringRehit.h"
#include "MonitoringRundownAngle.h"
#include "MonitoringSlipOff.h"
#include "MonitoringStickSlip.h"
#include "MonitoringTime.h"
#include "MonitoringTorque.h"
#include "MonitoringTorqueRate.h"
#include "MonitoringTorqueRatio.h"
#include "MonitoringYieldPoint.h"
#include "StopCondition.h"
#include "ToolParameters.h"

#define PSET_MONITORING_FIELDS(op)                                                                           \
    const PSetStepVersion& V = stepVersion();                                                                \
    if (!pMonitoring)                                                                                        \
    {                                                                                                        \
        KVR7_LOG_AT(*this, Loggable::ERROR, V.pMonitoringName, op, "pMonitoring is NULL");                   \
        return false;                                                                                        \
    }                                                                                                        \
    const PSetStepLayout& L = V.layout;                                                                      \
    PSetFields f = fields(pBlock, tool, V.pMonitoringName, op)

bool PSetMonitoringSection::buildMonitoring2ndPartAngle(unsigned char* pBlock,
                                                        const Monitoring2ndPartAngle* pMonitoring,
                                                        const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoring2ndPartAngle");
    f.u8(L.iPartAngleOn, 1);
    f.angle(L.iMinAngle1, pMonitoring->getRMinAngle1());
    f.angle(L.iMinAngle2, pMonitoring->getRMinAngle2());
    f.angle(L.iMaxAngle1, pMonitoring->getRMaxAngle1());
    f.angle(L.iMaxAngle2, pMonitoring->getRMaxAngle2());
    f.torque(L.iCrossOverTorque, pMonitoring->getRCrossOverTorque());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoring2ndSensor(unsigned char* pBlock,
                                                     const Monitoring2ndSensor* pMonitoring,
                                                     const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoring2ndSensor");
    f.u8(L.iSensorAngleOn, 1);
    f.u8(L.iSensorModeAngle, pMonitoring->getEMode());
    f.angle(L.iAngleConsistency, pMonitoring->getRAngleConsistencyTolerance());
    f.u8(L.iSensorTorqueOn, 1);
    f.u8(L.iSensorModeTorque, pMonitoring->getEMode());
    f.torque(L.iTorqueConsistency, pMonitoring->getRTorqueConsistencyTolerance());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringAngle(unsigned char* pBlock, const MonitoringAngle* pMonitoring,
                                                 const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringAngle");
    f.u8(L.iAngleOn, 1);
    f.torque(L.iThresholdTorque, pMonitoring->getRAngleThreshold());
    f.u8(L.iAngleReset, pMonitoring->getBAngleReset());
    f.u8(L.iLatchThreshold, pMonitoring->getBLatchThreshold());
    f.u8(L.iAngleMonitoringType, pMonitoring->getTEnumAngleMonitoring());
    f.angle(L.iMinAngle, pMonitoring->getRMinAngle());
    f.angle(L.iMaxAngle, pMonitoring->getRMaxAngle());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringCurrent(unsigned char* pBlock,
                                                   const MonitoringCurrent* pMonitoring,
                                                   const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringCurrent");
    f.u8(L.iCurrentOn, 1);
    f.u8(L.iCurrentMonitoringType, pMonitoring->getTEnumCurrentMonitoring());
    const int mode = pMonitoring->getTEnumCurrentMode();
    f.u8(L.iCurrentMode, mode);
    if (mode == 0)
    {
        f.current(L.iMinCurrent, pMonitoring->getRMinCurrent());
        f.current(L.iMaxCurrent, pMonitoring->getRMaxCurrent());
        f.u16(L.iTorqueCurrentFactor, 0);
        f.u16(L.iCurrentThreshold, 0);
    }
    else if (mode == 1)
    {
        f.truncated16(L.iTorqueCurrentFactor, tool.getTorqueCurrentFactor() * 1000);
        f.torque(L.iCurrentThreshold, pMonitoring->getRCurrentThreshold());
        f.torque(L.iCurrentTolerance, pMonitoring->getRCurrentTolerance());
    }
    else
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, stepVersion().pMonitoringName, "buildMonitoringCurrent",
                    "Unexpected current mode=" << mode);
        return false;
    }
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringPulses(unsigned char* pBlock, const MonitoringPulses* pMonitoring,
                                                  const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringPulses");
    f.u8(L.iPulsesOn, 1);
    f.u8(L.iMinNbPulses, pMonitoring->getMinNbPulses());
    f.u8(L.iMaxNbPulses, pMonitoring->getMaxNbPulses());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringRehit(unsigned char* pBlock, const MonitoringRehit* pMonitoring,
                                                 const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringRehit");
    f.u8(L.iRehitOn, 1);
    f.torque(L.iRehitThreshold, pMonitoring->getRRehitThreshold());
    f.angle(L.iRehitAngle, pMonitoring->getRRehitAngle());
    f.torque(L.iRehitTorque, pMonitoring->getRRehitTorque());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringRundownAngle(unsigned char* pBlock,
                                                        const MonitoringRundownAngle* pMonitoring,
                                                        const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringRundownAngle");
    f.u8(L.iRundownOn, 1);
    f.angle(L.iRundownMinAngle, pMonitoring->getRRundownMinAngle());
    f.angle(L.iRundownMaxAngle, pMonitoring->getRRundownMaxAngle());
    f.torque(L.iRundownCompleteTorque, pMonitoring->getRRundownCompleteTorque());
    f.torque(L.iRundownAngleThreshold, pMonitoring->getRRundownAngleThreshold());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringSlipOff(unsigned char* pBlock,
                                                   const MonitoringSlipOff* pMonitoring,
                                                   const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringSlipOff");
    f.u8(L.iSlipOffOn, 1);
    f.torque(L.iSlipOffThreshold, pMonitoring->getRSlipOffAngleThreshold());
    f.truncated16(L.iSlipOffTorqueDrop, pMonitoring->getRTorqueDrop());
    f.angle(L.iSlipOffAngle, pMonitoring->getRSlipOffAngle());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringStickSlip(unsigned char* pBlock,
                                                     const MonitoringStickSlip* pMonitoring,
                                                     const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringStickSlip");
    f.u8(L.iStickSlipOn, 1);
    f.torque(L.iStickSlipThreshold, pMonitoring->getRStickSlipMonitoringThreshold());
    f.u16(L.iNbSlips, pMonitoring->getINbSlips());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringTime(unsigned char* pBlock, const MonitoringTime* pMonitoring,
                                                const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringTime");
    f.u8(L.iTimeOn, 1);
    f.time(L.iMinTime, pMonitoring->getRMinTime());
    f.time(L.iMaxTime, pMonitoring->getRMaxTime());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringTorque(unsigned char* pBlock, const MonitoringTorque* pMonitoring,
                                                  const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringTorque");
    f.u8(L.iTorqueOn, 1);
    f.u8(L.iOffsetReset, pMonitoring->getBOffsetReset());
    f.u8(L.iTorqueReset, pMonitoring->getBTorqueReset());
    f.u8(L.iTorqueMonitoringType, pMonitoring->getTEnumTorqueMonitoring());
    f.torque(L.iMinTorque, pMonitoring->getRMinTorque());
    f.torque(L.iMaxTorque, pMonitoring->getRMaxTorque());
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringTorqueRate(unsigned char*, const MonitoringTorqueRate*,
                                                      const ToolParameters&)
{
    KVR7_LOG_AT(*this, Loggable::ERROR, stepVersion().pMonitoringName, "buildMonitoringTorqueRate",
                "Torque rate monitoring is not yet implemented");
    return false;
}

bool PSetMonitoringSection::buildMonitoringTorqueRatio(unsigned char* pBlock,
                                                       const MonitoringTorqueRatio* pMonitoring,
                                                       const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringTorqueRatio");
    f.u8(L.iTorqueRatioOn, 1);
    f.truncated16(L.iTorqueRatioLimit, pMonitoring->getRTorqueRatioLimit() * 100);
    return f.ok();
}

bool PSetMonitoringSection::buildMonitoringYieldPoint(unsigned char* pBlock,
                                                      const MonitoringYieldPoint* pMonitoring,
                                                      const ToolParameters& tool)
{
    PSET_MONITORING_FIELDS("buildMonitoringYieldPoint");
    f.u8(L.iYieldPointOn, 1);
    f.u8(L.iYieldType, pMonitoring->getTEnumYieldPointMonitoring());
    f.u8(L.iYieldRatioType, pMonitoring->getTEnumYieldRatio());
    f.truncated16(L.iYieldRatio, pMonitoring->getRYieldRatio());
    f.truncated16(L.iTorqueRateSamples, pMonitoring->getRTorqueRateSamplesNb());
    f.angle(L.iTargetPlasticAngle, pMonitoring->getRTargetPlasticAngle());
    // The rates are torque units per angle unit of one degree; a tool whose
    // degree is 0 angle units cannot take them.
    const std::uint32_t degree = tool.getTPMAngle(1.0);
    const double rates[2] = {pMonitoring->getRAbortMaxTorqueRate(), pMonitoring->getRAbortMinTorqueRate()};
    const int offsets[2] = {L.iAbortMaxTorqueRate, L.iAbortMinTorqueRate};
    for (int i = 0; i < 2; ++i)
    {
        std::uint32_t t = 0;
        if (!f.torqueValue(offsets[i], rates[i], true, t))
            continue;
        if (degree == 0 || t / degree > 0xFFFF)
            f.reject(offsets[i], rates[i]);
        else
            f.u16(offsets[i], t / degree);
    }
    return f.ok();
}

bool PSetMonitoringSection::buildAdditionalMonitoring(unsigned char* pBlock,
                                                      const MonitoringCondition* pMonitoring,
                                                      const ToolParameters& tool)
{
    const int kind = pMonitoring->getMonitoringType();
    switch (kind)
    {
    case MONITORING_CURRENT:
        return buildMonitoringCurrent(pBlock, asKind<const MonitoringCurrent>(pMonitoring), tool);
    case MONITORING_SLIP_OFF:
        return buildMonitoringSlipOff(pBlock, asKind<const MonitoringSlipOff>(pMonitoring), tool);
    case MONITORING_STICK_SLIP:
        return buildMonitoringStickSlip(pBlock, asKind<const MonitoringStickSlip>(pMonitoring), tool);
    case MONITORING_YIELD_POINT:
        return buildMonitoringYieldPoint(pBlock, asKind<const MonitoringYieldPoint>(pMonitoring), tool);
    case MONITORING_TORQUE_RATE:
        return buildMonitoringTorqueRate(pBlock, asKind<const MonitoringTorqueRate>(pMonitoring), tool);
    case MONITORING_2ND_PART_ANGLE:
        return buildMonitoring2ndPartAngle(pBlock, asKind<const Monitoring2ndPartAngle>(pMonitoring), tool);
    case MONITORING_2ND_SENSOR:
        return buildMonitoring2ndSensor(pBlock, asKind<const Monitoring2ndSensor>(pMonitoring), tool);
    case MONITORING_REHIT:
        return buildMonitoringRehit(pBlock, asKind<const MonitoringRehit>(pMonitoring), tool);
    case MONITORING_TIME:
        return buildMonitoringTime(pBlock, asKind<const MonitoringTime>(pMonitoring), tool);
    case MONITORING_TORQUE_RATIO:
        return buildMonitoringTorqueRatio(pBlock, asKind<const MonitoringTorqueRatio>(pMonitoring), tool);
    case MONITORING_RUNDOWN_ANGLE:
        return buildMonitoringRundownAngle(pBlock, asKind<const MonitoringRundownAngle>(pMonitoring), tool);
    case MONITORING_PULSES:
        if (stepVersion().bPulses)
            return buildMonitoringPulses(pBlock, asKind<const MonitoringPulses>(pMonitoring), tool);
        break;
    default:
        break;
    }
    KVR7_LOG_AT(*this, Loggable::WARNING, stepVersion().pMonitoringName,
                "buildAdditionalMonitoringConditions", "Unexpected tMonitoringCondition=" << kind);
    return true;
}

bool PSetMonitoringSection::buildAdditionalMonitoringConditions(unsigned char* pBlock,
                                                                const StopCondition* pStopCondition,
                                                                const ToolParameters& tool)
{
    if (!pStopCondition)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, stepVersion().pMonitoringName,
                    "buildAdditionalMonitoringConditions", "pStopCondition is NULL");
        return false;
    }
    const PSetStepLayout& L = stepVersion().layout;
    if (stepVersion().bPulses)
        pBlock[L.iResetPulseCount] = pStopCondition->getResetNbPulses() ? 1 : 0;
    for (auto it = pStopCondition->beginAdditionalMonitoringCondition();
         it != pStopCondition->endAdditionalMonitoringCondition(); ++it)
    {
        if (*it && !buildAdditionalMonitoring(pBlock, *it, tool))
            return false;
    }
    return true;
}
