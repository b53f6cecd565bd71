#pragma once

// Definitions of PSetStepSection, included by the version classes that
// instantiate it.

#include "PSetStepSection.h"

#include "JogStep.h"
#include "LooseningOnNOKStep.h"
#include "LooseningStep.h"
#include "MonitoringRehit.h"
#include "PrevailingStep.h"
#include "PrevailingStrategy.h"
#include "SocketReleaseStep.h"
#include "TighteningStep.h"
#include "ToolParameters.h"
#include "VibrationOnNOKStep.h"

#include <cmath>
#include <cstdint>

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildStep(int type, unsigned char* pBlock,
                                                                   SpindleAction* pStep,
                                                                   const ToolParameters& tool)
{
    switch (type)
    {
    case TIGHTENING_STEP:
        return buildTighteningStep(pBlock, pStep, tool);
    case SELF_TAP_STEP:
        return buildSelfTapStep(pBlock, pStep, tool);
    case LOOSENING_STEP:
        return buildLooseningStep(pBlock, pStep, tool);
    case JOG_STEP:
        return buildJogStep(pBlock, pStep, tool);
    case PREVAILING_STEP:
        return buildPrevailingStep(pBlock, pStep, tool);
    case LOOSENING_ON_NOK_STEP:
        return buildLooseningOnNOKStep(pBlock, pStep, tool);
    case SOCKET_RELEASE_STEP:
        return buildSocketReleaseStep(pBlock, pStep, tool);
    case VIBRATION_ON_NOK_STEP:
        return buildVibrationOnNOKStep(pBlock, pStep, tool);
    case EXTERNAL_TOOL_STEP:
        return buildExternalToolStep(pBlock, pStep, tool);
    default:
        return false;
    }
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildJogHeader(unsigned char* pBlock,
                                                                        const SpindleAction* pStep, int code,
                                                                        const ToolParameters& tool,
                                                                        const char* operation)
{
    const PSetStepLayout& L = this->stepVersion().layout;
    PSetFields f = this->fields(pBlock, tool, this->stepVersion().pStepName, operation);
    f.u8(L.iStepCode, code);
    f.u16(L.iThresholdTorque, 0);
    f.u16(L.iReserved4, 0);
    f.u16(L.iMaximumTime, 0xFFFF);
    f.u8(L.iRejectOnTimeout, pStep->getBRejectOnTimeout());
    f.u8(L.iContinueOnNok, pStep->getBContinueOnNok());
    f.u8(L.iIgnoreNok, pStep->getBIgnoreNokForFinalReporting());
    f.u8(L.iStoreResults, pStep->getBStoreResults());
    f.time(L.iPostStepDelay, pStep->getRPostStepDelay());
    f.u8(L.iOffsetReset, 0);
    f.u8(L.iTorqueReset, 0);
    f.u8(L.iAngleReset, 1);
    return f.ok();
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildHeader(unsigned char* pBlock,
                                                                     const SpindleAction* pStep,
                                                                     bool withPulseAmplitude,
                                                                     const ToolParameters& tool,
                                                                     const char* operation)
{
    const PSetStepLayout& L = this->stepVersion().layout;
    PSetFields f = this->fields(pBlock, tool, this->stepVersion().pStepName, operation);
    f.u16(L.iReserved4, 0);
    f.time(L.iMaximumTime, pStep->getRMaximumTime());
    f.u8(L.iRejectOnTimeout, pStep->getBRejectOnTimeout());
    f.u8(L.iContinueOnNok, pStep->getBContinueOnNok());
    f.u8(L.iIgnoreNok, pStep->getBIgnoreNokForFinalReporting());
    f.u8(L.iStoreResults, pStep->getBStoreResults());
    f.time(L.iPostStepDelay, pStep->getRPostStepDelay());
    if (withPulseAmplitude)
    {
        if (tool.isPulseTool())
            f.pulseAmplitude(L.iPulseAmplitude, pStep->getRPulseAmplitude());
        else
            f.u16(L.iPulseAmplitude, 0);
    }
    return f.ok();
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildExternalToolStep(unsigned char* pBlock,
                                                                               SpindleAction*,
                                                                               const ToolParameters&)
{
    pBlock[this->stepVersion().layout.iStepCode] = 103;
    return true;
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildJogStep(unsigned char* pBlock,
                                                                      SpindleAction* pStep,
                                                                      const ToolParameters& tool)
{
    JogStep* step = this->template asKind<JogStep>(pStep);
    if (!step || !buildJogHeader(pBlock, step, 0, tool, "buildJogStep"))
        return false;
    if (!this->buildJogMotorCtrl(pBlock, step->getItsJogMotorCtrl(), tool))
        return false;
    // Only the oldest tools watch a jog for rehits; the others refuse one.
    const MonitoringRehit* rehit = step->getItsMonitoringRehit();
    if (!rehit)
        return true;
    return this->stepVersion().bJogRehit && this->buildMonitoringRehit(pBlock, rehit, tool);
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildLooseningOnNOKStep(unsigned char* pBlock,
                                                                                 SpindleAction* pStep,
                                                                                 const ToolParameters& tool)
{
    LooseningOnNOKStep* step = this->template asKind<LooseningOnNOKStep>(pStep);
    if (!step || !buildJogHeader(pBlock, step, 13, tool, "buildLooseningOnNOKStep"))
        return false;
    return this->buildMotorCtrl(pBlock, step->getMotorCtrl(), tool);
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildSocketReleaseStep(unsigned char* pBlock,
                                                                                SpindleAction* pStep,
                                                                                const ToolParameters& tool)
{
    SocketReleaseStep* step = this->template asKind<SocketReleaseStep>(pStep);
    if (!step || !buildJogHeader(pBlock, step, 14, tool, "buildSocketReleaseStep"))
        return false;
    return this->buildJogMotorCtrl(pBlock, step->getItsJogMotorCtrl(), tool);
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildVibrationOnNOKStep(unsigned char* pBlock,
                                                                                 SpindleAction* pStep,
                                                                                 const ToolParameters& tool)
{
    VibrationOnNOKStep* step = this->template asKind<VibrationOnNOKStep>(pStep);
    if (!step || !buildJogHeader(pBlock, step, 15, tool, "buildVibrationOnNOKStep"))
        return false;
    return this->buildJogMotorCtrl(pBlock, step->getItsVibrationOnNOKMotorCtrl(), tool);
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildSelfTapStep(unsigned char*, SpindleAction*,
                                                                          const ToolParameters&)
{
    KVR7_LOG_AT(*this, Loggable::ERROR, this->stepVersion().pStepName, "buildSelfTapStep",
                "SelfTapStep is not yet implemented");
    return false;
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildTighteningStep(unsigned char* pBlock,
                                                                             SpindleAction* pStep,
                                                                             const ToolParameters& tool)
{
    TighteningStep* step = this->template asKind<TighteningStep>(pStep);
    if (!step || !buildHeader(pBlock, step, true, tool, "buildTighteningStep"))
        return false;
    const PSetStepLayout& L = this->stepVersion().layout;
    PSetFields f = this->fields(pBlock, tool, this->stepVersion().pStepName, "buildTighteningStep");
    const double quenvard = step->getRQuenvardTime();
    if (quenvard != 0)
        f.time(L.iQuenvardTime, quenvard);
    else
        f.u16(L.iQuenvardTime, 0);
    if (!f.ok())
        return false;
    // The motor control runs to the step's target torque: the model is updated.
    TighteningMotorCtrl* motor = step->getItsTighteningMotorCtrl();
    motor->setRTargetTorque(step->getTargetTorque());
    if (!this->buildTighteningMotorCtrl(pBlock, motor, tool))
        return false;
    return this->buildTighteningStrategy(pBlock, step->getItsTighteningStrategy(), tool);
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildLooseningStep(unsigned char* pBlock,
                                                                            SpindleAction* pStep,
                                                                            const ToolParameters& tool)
{
    LooseningStep* step = this->template asKind<LooseningStep>(pStep);
    if (!step ||
        !buildHeader(pBlock, step, this->stepVersion().bLooseningPulseAmplitude, tool, "buildLooseningStep"))
        return false;
    if (!this->buildMotorCtrl(pBlock, step->getMotorCtrl(), tool))
        return false;
    return this->buildLooseningStrategy(pBlock, step->getItsLooseningStrategy(), tool);
}

template <class MotorCtrlSection, class StrategySection>
bool PSetStepSection<MotorCtrlSection, StrategySection>::buildPrevailingStep(unsigned char* pBlock,
                                                                             SpindleAction* pStep,
                                                                             const ToolParameters& tool)
{
    PrevailingStep* step = this->template asKind<PrevailingStep>(pStep);
    if (!step || !buildHeader(pBlock, step, false, tool, "buildPrevailingStep"))
        return false;
    const PSetStepLayout& L = this->stepVersion().layout;
    pBlock[L.iAngleReset] = 1;
    pBlock[L.iLatchThreshold] = 1;
    if (!this->buildMotorCtrl(pBlock, step->getMotorCtrl(), tool))
        return false;
    const PrevailingStrategy* strategy = step->getItsPrevailingStrategy();
    if (!strategy)
        return true;
    const int type = strategy->getStrategyType();
    if (type == 6)
        return this->buildPrevailingForwardStrategy(pBlock, strategy, tool);
    if (type == 7)
        return this->buildPrevailingBackwardStrategy(pBlock, strategy, tool);
    KVR7_LOG_AT(*this, Loggable::ERROR, this->stepVersion().pStepName, "buildPrevailingStep",
                "Unknown tEnumStrategy=" << type);
    return false;
}
