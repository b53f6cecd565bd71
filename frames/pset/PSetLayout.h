#pragma once

// Where each field of a PSet frame and of its step blocks sits, per API
// version, and what the version's sections do differently. A version is one
// table of each kind plus its flags; -1 marks a field the version lacks.

// Block-relative offsets of a step block. The control and jog areas are
// relative to iControlArea, the fields of a motor phase to its start.
struct PSetStepLayout
{
    int iBlockSize;

    int iStepCode, iSpeedControlCode, iThresholdTorque, iReserved4, iMaximumTime, iQuenvardTime;
    int iRejectOnTimeout, iContinueOnNok, iIgnoreNok, iStoreResults, iPostStepDelay, iPulseAmplitude;
    int iHoldDownshiftTorque, iLinkToNextStep, iOffsetReset, iTorqueReset, iAngleReset, iResetPulseCount;
    int iLatchThreshold, iExternalStop, iExternalStopResult;
    int iControlArea;
    int iFirstPhase, iPhaseSize;

    // Enable flags.
    int iTorqueOn, iAngleOn, iCurrentOn, iSlipOffOn, iStickSlipOn, iSensorTorqueOn, iYieldPointOn;
    int iPartAngleOn, iSensorAngleOn, iTimeOn, iRehitOn, iOverallTimeOn, iOverallAngleOn, iTorqueRatioOn;
    int iRundownOn, iPulsesOn;

    int iTorqueMonitoringType, iMinTorque, iMaxTorque;
    int iAngleMonitoringType, iMinAngle, iMaxAngle;
    int iCurrentMonitoringType, iCurrentMode, iMinCurrent, iMaxCurrent, iTorqueCurrentFactor,
        iCurrentTolerance, iCurrentThreshold;
    int iSlipOffThreshold, iSlipOffTorqueDrop, iSlipOffAngle;
    int iStickSlipThreshold, iNbSlips;
    int iSensorModeTorque, iTorqueConsistency, iSensorModeAngle, iAngleConsistency;
    int iYieldType, iYieldRatioType, iYieldRatio, iTorqueRateSamples, iTargetPlasticAngle,
        iAbortMaxTorqueRate, iAbortMinTorqueRate;
    int iMinAngle1, iMinAngle2, iMaxAngle1, iMaxAngle2, iCrossOverTorque;
    int iMinTime, iMaxTime;
    int iRehitThreshold, iRehitAngle, iRehitTorque;
    int iOverallTimeThreshold, iOverallMinTime, iOverallMaxTime;
    int iOverallAngleMode, iOverallAngleThreshold, iOverallMinAngle, iOverallMaxAngle;
    int iTorqueRatioLimit;
    int iRundownMinAngle, iRundownMaxAngle, iRundownCompleteTorque, iRundownAngleThreshold;
    int iMinNbPulses, iMaxNbPulses;
};

// Offsets inside the control and jog areas (from PSetStepLayout::iControlArea),
// and inside a motor phase; the same in every version of these tables.
namespace PSetArea
{
// Jog-type motor controls.
const int kPostJogDelay = 0, kRepetitions = 2, kRepetitionDelay = 4, kRotationAngle = 6, kStopTorque = 10,
          kReleaseThreshold = 12;
// Motor phase.
const int kPhaseDirection = 0, kPhaseMarker = 1, kPhaseChaining = 3, kPhaseTransitionTime = 5,
          kPhaseSpeed = 7, kPhaseTorque = 9;
} // namespace PSetArea

// The step sections of one version: their layout, their log names and the
// differences in what they write.
struct PSetStepVersion
{
    const PSetStepLayout& layout;
    const char* pStepName;
    const char* pMotorCtrlName;
    const char* pStrategyName;
    const char* pControlName;
    const char* pMonitoringName;
    // Torques are multiplied by the tool's torque coefficient before conversion.
    bool bTorqueCoefficient;
    // Pulses monitoring (kind 15) and the reset-pulse-count byte exist.
    bool bPulses;
    // The jog area ends with a release-threshold torque (V47 and later).
    bool bReleaseThreshold;
    // The loosening torque control rounds its abort angle (1.2 x the maximum
    // angle) half up (V47 and later); older versions truncate it.
    bool bRoundAbortAngle;
    // Loosening steps carry the pulse amplitude as tightening steps do (V43 and later).
    bool bLooseningPulseAmplitude;
    // Speed control 3, one phase at the rundown speed (V43 and later).
    bool bSingleSpeed;
    // The prevailing control has an offset-level-type byte before its window (V43 and later).
    bool bOffsetLevelType;
    // External-tool steps are written (V41 and later); otherwise the frame refuses them with 12.
    bool bExternalToolSteps;
    // A prevailing result 2 shown on NOK is written as 4 (V42 and later).
    bool bPrevailingResultMode4;
    // A jog step's own rehit monitoring is written (V32 to V36); later versions refuse it.
    bool bJogRehit;
};

// Frame offsets of a PSet frame version and its header fields.
struct PSetFrameLayout
{
    const char* pName;
    unsigned int uiFrameSize;
    int iGuid, iLastChangeDate, iPsetNumber, iDescription, iDescriptionWidth, iCalibrationValue;
    int iTorqueCoefficient, iAccessoryId, iAccessoryGuid, iReserved, iForwardMotorDirection, iStepCount;
    int iLastSpindlePrg, iExternalStop, iCycleStartTorque, iRemoveFastenerTorqueLimit, iBandwidth;
    int iPulseThreshold, iCurveStartTorque, iCurveStartStep, iCurveTime, iOffsetInCurves, iRejectOnCycleAbort;
    int iFirstStepBlock, iGyroAngleLimit, iTailSection;
    // Mode 3 of the overall angle control is off without a word (V56 and later);
    // otherwise every mode but 0, 1 and 2 is logged as an error.
    bool bOverallAngleMode3Off;
    // The tail section ends with the curve duration at 19 (V47 and later).
    bool bTailCurveDuration;
    // The remove-fastener torque limit is first held to 1.06 times the tool's
    // maximum torque (times the accessory's calibration coefficient), V42 and older.
    bool bClampRemoveFastener;
    // The run-reverse tail carries the pulse threshold and amplitude at 15 and 17 (V40 and later).
    bool bTailPulseFields;
};

// Tail sections (21 bytes), section-relative offsets.
namespace PSetTail
{
const int kMaximumTime = 0, kAngle1 = 2, kIndexTorque = 6, kIndexSpeed = 8, kAngle2 = 10,
          kReverseDirection = 14;
const int kMinAngle = 2, kMinTorque = 6, kSpeed = 8, kMaxAngle = 10, kMotorDirection = 14,
          kPulseThreshold = 15, kPulseAmplitude = 17, kCurveDuration = 19;
} // namespace PSetTail

const unsigned int kPSetMaxSteps = 10;

const PSetStepLayout& psetStepLayoutV53();
const PSetStepLayout& psetStepLayoutV47();
const PSetStepLayout& psetStepLayoutV40();
const PSetStepLayout& psetStepLayoutV32();

const PSetStepVersion& psetStepVersionV56();
const PSetStepVersion& psetStepVersionV53();
const PSetStepVersion& psetStepVersionV47();
const PSetStepVersion& psetStepVersionV43();
const PSetStepVersion& psetStepVersionV42();
const PSetStepVersion& psetStepVersionV41();
const PSetStepVersion& psetStepVersionV40();
const PSetStepVersion& psetStepVersionV32();

const PSetFrameLayout& psetFrameLayoutV57();
const PSetFrameLayout& psetFrameLayoutV56();
const PSetFrameLayout& psetFrameLayoutV53();
const PSetFrameLayout& psetFrameLayoutV47();
const PSetFrameLayout& psetFrameLayoutV43();
const PSetFrameLayout& psetFrameLayoutV42();
const PSetFrameLayout& psetFrameLayoutV41();
const PSetFrameLayout& psetFrameLayoutV40();
const PSetFrameLayout& psetFrameLayoutV32();
