#include "PSetLayout.h"

#include <array>
#include <cstring>

namespace
{
// 299-byte blocks (V53 to V59).
PSetStepLayout makeStepLayoutV53()
{
    PSetStepLayout l{};
    l.iBlockSize = 299;
    l.iStepCode = 0;
    l.iSpeedControlCode = 1;
    l.iThresholdTorque = 2;
    l.iReserved4 = 4;
    l.iMaximumTime = 6;
    l.iQuenvardTime = 8;
    l.iRejectOnTimeout = 10;
    l.iContinueOnNok = 11;
    l.iIgnoreNok = 12;
    l.iStoreResults = 13;
    l.iPostStepDelay = 14;
    l.iPulseAmplitude = 16;
    l.iHoldDownshiftTorque = 18;
    l.iLinkToNextStep = 19;
    l.iOffsetReset = 20;
    l.iTorqueReset = 21;
    l.iAngleReset = 22;
    l.iResetPulseCount = 23;
    l.iLatchThreshold = 24;
    l.iExternalStop = 29;
    l.iExternalStopResult = 30;
    l.iControlArea = 31;
    l.iFirstPhase = 97;
    l.iPhaseSize = 11;

    l.iTorqueOn = 152;
    l.iAngleOn = 153;
    l.iCurrentOn = 154;
    l.iSlipOffOn = 155;
    l.iStickSlipOn = 156;
    l.iSensorTorqueOn = 157;
    l.iYieldPointOn = 158;
    l.iPartAngleOn = 160;
    l.iSensorAngleOn = 161;
    l.iTimeOn = 162;
    l.iRehitOn = 163;
    l.iOverallTimeOn = 164;
    l.iOverallAngleOn = 165;
    l.iTorqueRatioOn = 166;
    l.iRundownOn = 167;
    l.iPulsesOn = 168;

    l.iTorqueMonitoringType = 169;
    l.iMinTorque = 170;
    l.iMaxTorque = 172;
    l.iAngleMonitoringType = 174;
    l.iMinAngle = 175;
    l.iMaxAngle = 179;
    l.iCurrentMonitoringType = 183;
    l.iCurrentMode = 184;
    l.iMinCurrent = 185;
    l.iMaxCurrent = 187;
    l.iTorqueCurrentFactor = 189;
    l.iCurrentTolerance = 191;
    l.iCurrentThreshold = 193;
    l.iSlipOffThreshold = 195;
    l.iSlipOffTorqueDrop = 197;
    l.iSlipOffAngle = 199;
    l.iStickSlipThreshold = 203;
    l.iNbSlips = 205;
    l.iSensorModeTorque = 207;
    l.iTorqueConsistency = 208;
    l.iYieldType = 210;
    l.iYieldRatioType = 211;
    l.iYieldRatio = 212;
    l.iTorqueRateSamples = 214;
    l.iTargetPlasticAngle = 216;
    l.iAbortMaxTorqueRate = 220;
    l.iAbortMinTorqueRate = 222;
    l.iMinAngle1 = 231;
    l.iMinAngle2 = 235;
    l.iMaxAngle1 = 239;
    l.iMaxAngle2 = 243;
    l.iCrossOverTorque = 247;
    l.iSensorModeAngle = 249;
    l.iAngleConsistency = 250;
    l.iMinTime = 254;
    l.iMaxTime = 256;
    l.iRehitThreshold = 258;
    l.iRehitAngle = 260;
    l.iRehitTorque = 264;
    l.iOverallTimeThreshold = 266;
    l.iOverallMinTime = 268;
    l.iOverallMaxTime = 270;
    l.iOverallAngleMode = 272;
    l.iOverallAngleThreshold = 273;
    l.iOverallMinAngle = 275;
    l.iOverallMaxAngle = 279;
    l.iTorqueRatioLimit = 283;
    l.iRundownMinAngle = 285;
    l.iRundownMaxAngle = 289;
    l.iRundownCompleteTorque = 293;
    l.iRundownAngleThreshold = 295;
    l.iMinNbPulses = 297;
    l.iMaxNbPulses = 298;
    return l;
}

// 295-byte blocks (V47 to V52): no pulses monitoring and no reset-pulse-count
// byte, so every field from the latch threshold on sits one byte earlier than in
// V53, and every field from the torque monitoring type on two bytes earlier.
PSetStepLayout makeStepLayoutV47()
{
    PSetStepLayout l = makeStepLayoutV53();
    l.iBlockSize = 295;
    l.iResetPulseCount = -1;
    l.iLatchThreshold = 23;
    l.iExternalStop = 28;
    l.iExternalStopResult = 29;
    l.iControlArea = 30;
    l.iFirstPhase = 96;

    l.iTorqueOn = 151;
    l.iAngleOn = 152;
    l.iCurrentOn = 153;
    l.iSlipOffOn = 154;
    l.iStickSlipOn = 155;
    l.iSensorTorqueOn = 156;
    l.iYieldPointOn = 157;
    l.iPartAngleOn = 159;
    l.iSensorAngleOn = 160;
    l.iTimeOn = 161;
    l.iRehitOn = 162;
    l.iOverallTimeOn = 163;
    l.iOverallAngleOn = 164;
    l.iTorqueRatioOn = 165;
    l.iRundownOn = 166;
    l.iPulsesOn = -1;

    l.iTorqueMonitoringType = 167;
    l.iMinTorque = 168;
    l.iMaxTorque = 170;
    l.iAngleMonitoringType = 172;
    l.iMinAngle = 173;
    l.iMaxAngle = 177;
    l.iCurrentMonitoringType = 181;
    l.iCurrentMode = 182;
    l.iMinCurrent = 183;
    l.iMaxCurrent = 185;
    l.iTorqueCurrentFactor = 187;
    l.iCurrentTolerance = 189;
    l.iCurrentThreshold = 191;
    l.iSlipOffThreshold = 193;
    l.iSlipOffTorqueDrop = 195;
    l.iSlipOffAngle = 197;
    l.iStickSlipThreshold = 201;
    l.iNbSlips = 203;
    l.iSensorModeTorque = 205;
    l.iTorqueConsistency = 206;
    l.iYieldType = 208;
    l.iYieldRatioType = 209;
    l.iYieldRatio = 210;
    l.iTorqueRateSamples = 212;
    l.iTargetPlasticAngle = 214;
    l.iAbortMaxTorqueRate = 218;
    l.iAbortMinTorqueRate = 220;
    l.iMinAngle1 = 229;
    l.iMinAngle2 = 233;
    l.iMaxAngle1 = 237;
    l.iMaxAngle2 = 241;
    l.iCrossOverTorque = 245;
    l.iSensorModeAngle = 247;
    l.iAngleConsistency = 248;
    l.iMinTime = 252;
    l.iMaxTime = 254;
    l.iRehitThreshold = 256;
    l.iRehitAngle = 258;
    l.iRehitTorque = 262;
    l.iOverallTimeThreshold = 264;
    l.iOverallMinTime = 266;
    l.iOverallMaxTime = 268;
    l.iOverallAngleMode = 270;
    l.iOverallAngleThreshold = 271;
    l.iOverallMinAngle = 273;
    l.iOverallMaxAngle = 277;
    l.iTorqueRatioLimit = 281;
    l.iRundownMinAngle = 283;
    l.iRundownMaxAngle = 287;
    l.iRundownCompleteTorque = 291;
    l.iRundownAngleThreshold = 293;
    l.iMinNbPulses = -1;
    l.iMaxNbPulses = -1;
    return l;
}

// A layout without the count block bytes from offset at: the field there is gone,
// every field after them sits count bytes lower and the block is that much shorter.
PSetStepLayout withoutBlockBytes(const PSetStepLayout& base, int at, int count)
{
    static_assert(sizeof(PSetStepLayout) % sizeof(int) == 0, "a step layout holds ints only");
    std::array<int, sizeof(PSetStepLayout) / sizeof(int)> fields;
    std::memcpy(fields.data(), &base, sizeof base);
    for (int& offset : fields)
    {
        if (offset == at)
            offset = -1;
        else if (offset > at)
            offset -= count;
    }
    PSetStepLayout l;
    std::memcpy(&l, fields.data(), sizeof l);
    // The phase size is a size, not an offset.
    l.iPhaseSize = base.iPhaseSize;
    return l;
}

// The header of V56 and later: the torque coefficient at 58 moves what follows by 4.
PSetFrameLayout makeFrameLayoutV56(const char* name, unsigned int size)
{
    PSetFrameLayout l{};
    l.pName = name;
    l.uiFrameSize = size;
    l.iGuid = 2;
    l.iLastChangeDate = 18;
    l.iPsetNumber = 26;
    l.iDescription = 28;
    l.iDescriptionWidth = 26;
    l.iCalibrationValue = 54;
    l.iTorqueCoefficient = 58;
    l.iAccessoryId = 62;
    l.iAccessoryGuid = 64;
    l.iReserved = 80;
    l.iForwardMotorDirection = 81;
    l.iStepCount = 84;
    l.iLastSpindlePrg = 86;
    l.iExternalStop = 87;
    l.iCycleStartTorque = 88;
    l.iRemoveFastenerTorqueLimit = 90;
    l.iBandwidth = 92;
    l.iPulseThreshold = 94;
    l.iCurveStartTorque = 96;
    l.iCurveStartStep = 98;
    l.iCurveTime = 100;
    l.iOffsetInCurves = 102;
    l.iRejectOnCycleAbort = 103;
    l.iFirstStepBlock = 104;
    l.iGyroAngleLimit = -1;
    l.iTailSection = 3094;
    l.bOverallAngleMode3Off = true;
    l.bTailCurveDuration = true;
    l.bTailPulseFields = true;
    return l;
}

PSetFrameLayout makeFrameLayoutV53(const char* name, unsigned int size, int tail)
{
    PSetFrameLayout l{};
    l.pName = name;
    l.uiFrameSize = size;
    l.iGuid = 2;
    l.iLastChangeDate = 18;
    l.iPsetNumber = 26;
    l.iDescription = 28;
    l.iDescriptionWidth = 26;
    l.iCalibrationValue = 54;
    l.iTorqueCoefficient = -1;
    l.iAccessoryId = 58;
    l.iAccessoryGuid = 60;
    l.iReserved = 76;
    l.iForwardMotorDirection = 77;
    l.iStepCount = 80;
    l.iLastSpindlePrg = 82;
    l.iExternalStop = 83;
    l.iCycleStartTorque = 84;
    l.iRemoveFastenerTorqueLimit = 86;
    l.iBandwidth = 88;
    l.iPulseThreshold = 90;
    l.iCurveStartTorque = 92;
    l.iCurveStartStep = 94;
    l.iCurveTime = 96;
    l.iOffsetInCurves = 98;
    l.iRejectOnCycleAbort = 99;
    l.iFirstStepBlock = 100;
    l.iGyroAngleLimit = -1;
    l.iTailSection = tail;
    l.bOverallAngleMode3Off = false;
    l.bTailCurveDuration = true;
    l.bTailPulseFields = true;
    return l;
}

PSetFrameLayout makeFrameLayoutV57()
{
    PSetFrameLayout l = makeFrameLayoutV56("BTFramePsetV57", 3122);
    l.iGyroAngleLimit = 3094;
    l.iTailSection = 3098;
    return l;
}

// V43 to V46: the V47 header and blocks before a tail of 19 bytes.
PSetFrameLayout makeFrameLayoutV43(const char* name)
{
    PSetFrameLayout l = makeFrameLayoutV53(name, 3072, 3050);
    l.bTailCurveDuration = false;
    return l;
}

// V40 and V41: the V42 header without the forward motor direction (77) and the
// offset in curves (98), blocks of 294 bytes from 98 and the tail at 3038.
PSetFrameLayout makeFrameLayoutV40(const char* name)
{
    PSetFrameLayout l = makeFrameLayoutV43(name);
    l.uiFrameSize = 3060;
    l.iForwardMotorDirection = -1;
    l.iStepCount = 79;
    l.iLastSpindlePrg = 81;
    l.iExternalStop = 82;
    l.iCycleStartTorque = 83;
    l.iRemoveFastenerTorqueLimit = 85;
    l.iBandwidth = 87;
    l.iPulseThreshold = 89;
    l.iCurveStartTorque = 91;
    l.iCurveStartStep = 93;
    l.iCurveTime = 95;
    l.iOffsetInCurves = -1;
    l.iRejectOnCycleAbort = 97;
    l.iFirstStepBlock = 98;
    l.iTailSection = 3038;
    l.bClampRemoveFastener = true;
    return l;
}

// V32 to V36: the V40 header without the pulse threshold (89), blocks of 292
// bytes from 96 and a 15-byte tail at 3016, without the pulse fields.
PSetFrameLayout makeFrameLayoutV32()
{
    PSetFrameLayout l = makeFrameLayoutV40("BTFramePSetV32");
    l.uiFrameSize = 3034;
    l.iPulseThreshold = -1;
    l.iCurveStartTorque = 89;
    l.iCurveStartStep = 91;
    l.iCurveTime = 93;
    l.iRejectOnCycleAbort = 95;
    l.iFirstStepBlock = 96;
    l.iTailSection = 3016;
    l.bTailPulseFields = false;
    return l;
}

// V42: the V43 frame, the remove-fastener limit held to the tool's maximum first.
PSetFrameLayout makeFrameLayoutV42()
{
    PSetFrameLayout l = makeFrameLayoutV43("BTFramePSetV42");
    l.bClampRemoveFastener = true;
    return l;
}

// The names of a version's step sections, the suffix being the version.
void nameSections(PSetStepVersion& v, const char* step, const char* motor, const char* strategy,
                  const char* control, const char* monitoring)
{
    v.pStepName = step;
    v.pMotorCtrlName = motor;
    v.pStrategyName = strategy;
    v.pControlName = control;
    v.pMonitoringName = monitoring;
}

// The sections of base writing into blocks of another layout.
PSetStepVersion withLayout(const PSetStepVersion& base, const PSetStepLayout& layout)
{
    return PSetStepVersion{layout,
                           base.pStepName,
                           base.pMotorCtrlName,
                           base.pStrategyName,
                           base.pControlName,
                           base.pMonitoringName,
                           base.bTorqueCoefficient,
                           base.bPulses,
                           base.bReleaseThreshold,
                           base.bRoundAbortAngle,
                           base.bLooseningPulseAmplitude,
                           base.bSingleSpeed,
                           base.bOffsetLevelType,
                           base.bExternalToolSteps,
                           base.bPrevailingResultMode4,
                           base.bJogRehit};
}

// V43 to V46: the V47 blocks without the jog release threshold, truncating the
// loosening abort angle.
PSetStepVersion makeStepVersionV43(const PSetStepVersion& v47)
{
    PSetStepVersion v = v47;
    nameSections(v, "BTFramePSetStepV43", "BTFramePSetMotorCtrlV43", "BTFramePSetStrategyV43",
                 "BTFramePSetControlV43", "BTFramePSetMonitoringV43");
    v.bReleaseThreshold = false;
    v.bRoundAbortAngle = false;
    return v;
}

// V42: the V43 blocks without the loosening pulse amplitude, the single-speed
// profile and the prevailing offset-level byte.
PSetStepVersion makeStepVersionV42(const PSetStepVersion& v43)
{
    PSetStepVersion v = v43;
    nameSections(v, "BTFramePSetStepV42", "BTFramePSetMotorCtrlV42", "BTFramePSetStrategyV42",
                 "BTFramePSetControlV42", "BTFramePSetMonitoringV42");
    v.bLooseningPulseAmplitude = false;
    v.bSingleSpeed = false;
    v.bOffsetLevelType = false;
    return v;
}

// V40: the V42 sections in blocks without the ignore-NOK byte, refusing
// external-tool steps and writing the prevailing result as it is.
PSetStepVersion makeStepVersionV40(const PSetStepVersion& v42, const PSetStepLayout& layout)
{
    PSetStepVersion v = withLayout(v42, layout);
    nameSections(v, "BTFramePSetStepV40", "BTFramePSetMotorCtrlV40", "BTFramePSetStrategyV40",
                 "BTFramePSetControlV40", "BTFramePSetMonitoringV40");
    v.bExternalToolSteps = false;
    v.bPrevailingResultMode4 = false;
    return v;
}

// V32 to V36: the V40 sections in blocks without the pulse amplitude, writing
// a jog step's rehit monitoring.
PSetStepVersion makeStepVersionV32(const PSetStepVersion& v40, const PSetStepLayout& layout)
{
    PSetStepVersion v = withLayout(v40, layout);
    nameSections(v, "BTFramePSetStepV32", "BTFramePSetMotorCtrlV32", "BTFramePSetStrategyV32",
                 "BTFramePSetControlV32", "BTFramePSetMonitoringV32");
    v.bJogRehit = true;
    return v;
}

// V41: the V40 sections, which write external-tool steps.
PSetStepVersion makeStepVersionV41(const PSetStepVersion& v40)
{
    PSetStepVersion v = v40;
    v.pStepName = "BTFramePSetStepV41";
    v.bExternalToolSteps = true;
    return v;
}

// Built once at load, before any frame exists; read by every frame of the process.
const PSetStepLayout kStepLayoutV53 = makeStepLayoutV53();
const PSetStepLayout kStepLayoutV47 = makeStepLayoutV47();
const PSetStepLayout kStepLayoutV40 = withoutBlockBytes(kStepLayoutV47, 12, 1);
// V32 to V36: no pulse amplitude (V40's 15 and 16).
const PSetStepLayout kStepLayoutV32 = withoutBlockBytes(kStepLayoutV40, 15, 2);
const PSetStepVersion kStepVersionV56{kStepLayoutV53,
                                      "BTFramePSetStepV56",
                                      "BTFramePSetMotorCtrlV56",
                                      "BTFramePSetStrategyV56",
                                      "BTFramePSetControlV56",
                                      "BTFramePSetMonitoringV56",
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      false};
const PSetStepVersion kStepVersionV53{kStepLayoutV53,
                                      "BTFramePSetStepV53",
                                      "BTFramePSetMotorCtrlV53",
                                      "BTFramePSetStrategyV53",
                                      "BTFramePSetControlV53",
                                      "BTFramePSetMonitoringV53",
                                      false,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      false};
const PSetStepVersion kStepVersionV47{kStepLayoutV47,
                                      "BTFramePSetStepV47",
                                      "BTFramePSetMotorCtrlV47",
                                      "BTFramePSetStrategyV47",
                                      "BTFramePSetControlV47",
                                      "BTFramePSetMonitoringV47",
                                      false,
                                      false,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      false};
const PSetStepVersion kStepVersionV43 = makeStepVersionV43(kStepVersionV47);
const PSetStepVersion kStepVersionV42 = makeStepVersionV42(kStepVersionV43);
const PSetStepVersion kStepVersionV40 = makeStepVersionV40(kStepVersionV42, kStepLayoutV40);
const PSetStepVersion kStepVersionV41 = makeStepVersionV41(kStepVersionV40);
const PSetStepVersion kStepVersionV32 = makeStepVersionV32(kStepVersionV40, kStepLayoutV32);
const PSetFrameLayout kFrameLayoutV57 = makeFrameLayoutV57();
const PSetFrameLayout kFrameLayoutV56 = makeFrameLayoutV56("BTFramePSetV56", 3118);
const PSetFrameLayout kFrameLayoutV53 = makeFrameLayoutV53("BTFramePSetV53", 3114, 3090);
const PSetFrameLayout kFrameLayoutV47 = makeFrameLayoutV53("BTFramePSetV47", 3074, 3050);
const PSetFrameLayout kFrameLayoutV43 = makeFrameLayoutV43("BTFramePSetV43");
const PSetFrameLayout kFrameLayoutV42 = makeFrameLayoutV42();
const PSetFrameLayout kFrameLayoutV40 = makeFrameLayoutV40("BTFramePSetV40");
const PSetFrameLayout kFrameLayoutV41 = makeFrameLayoutV40("BTFramePSetV41");
const PSetFrameLayout kFrameLayoutV32 = makeFrameLayoutV32();
} // namespace

const PSetStepLayout& psetStepLayoutV53()
{
    return kStepLayoutV53;
}
const PSetStepLayout& psetStepLayoutV47()
{
    return kStepLayoutV47;
}
const PSetStepVersion& psetStepVersionV56()
{
    return kStepVersionV56;
}
const PSetStepVersion& psetStepVersionV53()
{
    return kStepVersionV53;
}
const PSetStepVersion& psetStepVersionV47()
{
    return kStepVersionV47;
}
const PSetFrameLayout& psetFrameLayoutV57()
{
    return kFrameLayoutV57;
}
const PSetFrameLayout& psetFrameLayoutV56()
{
    return kFrameLayoutV56;
}
const PSetFrameLayout& psetFrameLayoutV53()
{
    return kFrameLayoutV53;
}
const PSetFrameLayout& psetFrameLayoutV47()
{
    return kFrameLayoutV47;
}

const PSetStepVersion& psetStepVersionV43()
{
    return kStepVersionV43;
}
const PSetFrameLayout& psetFrameLayoutV43()
{
    return kFrameLayoutV43;
}
const PSetStepVersion& psetStepVersionV42()
{
    return kStepVersionV42;
}
const PSetFrameLayout& psetFrameLayoutV42()
{
    return kFrameLayoutV42;
}
const PSetStepLayout& psetStepLayoutV40()
{
    return kStepLayoutV40;
}
const PSetStepVersion& psetStepVersionV40()
{
    return kStepVersionV40;
}
const PSetFrameLayout& psetFrameLayoutV40()
{
    return kFrameLayoutV40;
}
const PSetStepVersion& psetStepVersionV41()
{
    return kStepVersionV41;
}
const PSetFrameLayout& psetFrameLayoutV41()
{
    return kFrameLayoutV41;
}
const PSetStepLayout& psetStepLayoutV32()
{
    return kStepLayoutV32;
}
const PSetStepVersion& psetStepVersionV32()
{
    return kStepVersionV32;
}
const PSetFrameLayout& psetFrameLayoutV32()
{
    return kFrameLayoutV32;
}
