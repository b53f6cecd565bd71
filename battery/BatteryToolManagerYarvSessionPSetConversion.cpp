// The PSet conversion of the battery-tool session: the walk over a PSet's macro steps
// that builds the tool's one spindle program.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"

#include "Cycle.h"
#include "CycleParameterPerSpindle.h"
#include "JogStep.h"
#include "JumpMacStep.h"
#include "MonitoringRehit.h"
#include "RemovableAccessoryForBT.h"
#include "RotationMacStep.h"
#include "SpindleAction.h"
#include "Strategy.h"
#include "ToolParameters.h"

#include <algorithm>
#include <memory>

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
constexpr int kGoOn = 0;
constexpr int kComplete = 1;
constexpr int kPastTheEnd = 3;
constexpr int kError = -1;
constexpr int kNoStepForTool = -2;

int macStepCount(const Cycle& pset)
{
    return static_cast<int>(pset.getItsMacStep().size());
}

// Rehit monitoring goes on tightening steps and on the two loosening kinds.
bool takesRehit(const Strategy* strategy)
{
    if (strategy == nullptr)
        return false;
    const int type = strategy->getStrategyType();
    return type == 0 || type == 2 || type == 5;
}
} // namespace

int BatteryToolManagerYarvSession::convertPSet(const Cycle* pset, ToolParameters*,
                                               RemovableAccessoryForBT* accessory)
{
    if (pset == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "PSet is NULL");
        return 0;
    }
    const int analysis = psetAnalysisLoop(pset);
    iPsetAnalysisResult = analysis;
    if (analysis != kComplete)
        return 0;
    const CycleParameterPerSpindle* parameters =
        pset->getItsCycleParameterPerSpindle(static_cast<uint32_t>(mToolNumber));
    if (parameters == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "pLocalCycleParamPerSpindle is NULL");
        return 0;
    }
    SpindlePrgForBT& program = itsSpindlePrgForBT;
    program.setBLastSpindlePrg(true);
    program.setSPsetGUID(pset->getItsUniqueId()->getHexString());
    program.setTLastChangeDate(*pset->getTLastChangeDate());
    program.setIPsetId(pset->getIId());
    program.setBRejectOnCycleAbort(pset->getBRejectOnCycleAbort());
    program.setTRunReverseDirection(
        parameters->getItsCalibrationFactorsParameters()->getTRunReverseDirection());
    program.setSDescription(pset->getSDescription());
    if (accessory != nullptr)
    {
        program.setSAccessoryGUID(accessory->getUniqueIdentifierDependingTool().getHexString());
        program.setUiAccessoryID(static_cast<int>(accessory->getUiID()));
    }
    else if (!parameters->getItsRemovableAccessoryGuid()->getHexString().empty())
    {
        // The PSet names an accessory that was not handed over.
        program.setSAccessoryGUID(std::string(32, 'F'));
        program.setUiAccessoryID(-1);
    }
    return 1;
}

int BatteryToolManagerYarvSession::psetAnalysisLoop(const Cycle* pset)
{
    if (pset == nullptr || pset->getIId() <= 0)
    {
        SESSION_LOG(Loggable::ERROR, mToolNumber << " Pset Id <= 0");
        return kError;
    }
    iFirstStepIdent = 9999;
    iLastStepIdent = -9999;
    itsMacStepAnalysis = nullptr;
    itsSpindlePrgForBT.reset();
    bPSetGenerated = false;
    bRehitAdded = false;
    bCurveStarted = false;
    bAcceptedForActionOnNok = true;
    iCurrentStepIdent = -1;
    itsMacStepCurrent = nullptr;
    visitedMacSteps.assign(static_cast<size_t>(macStepCount(*pset)), false);

    int result = psetAnalysisAddJog(pset);
    while (result == kGoOn)
    {
        ++iCurrentStepIdent;
        result = psetAnalysisCurrentMacStep(pset);
    }
    switch (result)
    {
    case kComplete:
    {
        const CycleParameterPerSpindle* parameters =
            pset->getItsCycleParameterPerSpindle(static_cast<uint32_t>(mToolId));
        if (parameters != nullptr)
        {
            itsSpindlePrgForBT.applyQuenvardParameters(parameters->getItsQuenvardParameters());
            if (psetAnalysisIsLastMacStep(pset))
            {
                const int direction =
                    parameters->getItsCalibrationFactorsParameters()->getTRunReverseDirection();
                itsSpindlePrgForBT.addSocketReleaseStep(parameters->getItsSocketRelaxationParameters(),
                                                        &direction, &getItsToolParameters());
                itsSpindlePrgForBT.setBLastSpindlePrg(true);
            }
        }
        return kComplete;
    }
    case kPastTheEnd:
    case kNoStepForTool:
    case kError:
        return result;
    default:
        SESSION_LOG(Loggable::ERROR, " Unknown return value of PsetAnalysisCurrentMacStep");
        return kError;
    }
}

int BatteryToolManagerYarvSession::psetAnalysisAddJog(const Cycle* pset)
{
    if (getItsToolParameters().isTubeNutTool())
        return kGoOn;
    const CycleParameterPerSpindle* parameters =
        pset->getItsCycleParameterPerSpindle(static_cast<uint32_t>(mToolId));
    if (parameters == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, "pLocalCycleParamPerSpindle is NULL");
        return kGoOn;
    }
    const JogParametersPerSpindle& jog = *parameters->getItsJogParametersPerSpindle();
    if (!jog.getBJogEnabled())
        return kGoOn;
    auto step = std::make_unique<JogStep>();
    step->findAndSet(202u, pset->getItsJogParameters()->getRPostJogDelay());
    step->findAndSet(200u, jog.getRRepetitionDelay());
    step->findAndSet(203u, jog.getUiNumberOfRepetition());
    step->findAndSet(201u, jog.getRRotationAngle());
    step->findAndSet(218u, jog.getRStopTorque());
    step->findAndSet(204u, jog.getRSpeed());
    step->findAndSet(205u, jog.getRTransitionTime());
    step->findAndSet(206u, jog.getExternalStop());
    step->findAndSet(207u, jog.getRotationDirection());
    // A refused append is not looked at: the analysis goes on without the jog.
    if (!itsSpindlePrgForBT.addItsSpindleAction(step.get()))
        return kGoOn;
    step.release();
    bPSetGenerated = true;
    return kGoOn;
}

int BatteryToolManagerYarvSession::psetAnalysisCurrentMacStep(const Cycle* pset)
{
    const int i = iCurrentStepIdent;
    const int n = macStepCount(*pset);
    if (i < 0)
    {
        SESSION_LOG(Loggable::ERROR, mToolNumber << " iCurrentStepIdent < 0");
        return kError;
    }
    if (i > n - 1)
    {
        SESSION_LOG(Loggable::ERROR, mToolNumber << " Pset Id" << pset->getIId() << " iCurrentStepIdent=" << i
                                                 << " > (iNbMacStep-1)=" << (n - 1));
        return kPastTheEnd;
    }
    itsMacStepCurrent = pset->getItsMacStep(static_cast<uint32_t>(i));
    if (itsMacStepCurrent == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, mToolNumber << " itsMacStepCurrent is NULL");
        return kError;
    }
    // The walk depends on the index alone: a macro step met twice means the jumps
    // would take it round the same steps without end.
    if (visitedMacSteps.size() != static_cast<size_t>(n))
        visitedMacSteps.resize(static_cast<size_t>(n), false);
    if (visitedMacSteps[static_cast<size_t>(i)])
    {
        SESSION_LOG(Loggable::ERROR, mToolNumber << " Pset Id" << pset->getIId() << " macro step " << i
                                                 << " reached again: the jumps loop without end");
        return kError;
    }
    visitedMacSteps[static_cast<size_t>(i)] = true;

    switch (itsMacStepCurrent->getMacStepType())
    {
    case tyROTATION_MAC_STEP:
        break;
    case tyJUMP_MAC_STEP:
    {
        const auto* jump = dynamic_cast<const JumpMacStep*>(itsMacStepCurrent);
        const uint32_t target = jump != nullptr ? jump->getUiStepNumber() : 0;
        if (jump == nullptr || target == 0 || target > static_cast<uint32_t>(n))
        {
            SESSION_LOG(Loggable::ERROR, mToolNumber << " pLocalJumpMacStep is NULL");
            return kError;
        }
        iCurrentStepIdent = static_cast<int>(target) - 2;
        if (iCurrentStepIdent < 0)
        {
            SESSION_LOG(Loggable::ERROR, mToolNumber << " iCurrentStepIdent < 0");
            return kError;
        }
        return kGoOn;
    }
    case tyEND_MAC_STEP:
        iCurrentStepIdent = n + 1;
        SESSION_LOG(Loggable::ERROR, mToolNumber << "tyEND_MAC_STEP = tTypePhase");
        return kPastTheEnd;
    default:
        SESSION_LOG(Loggable::ERROR, mToolNumber << " Unknown mac step");
        return kGoOn;
    }

    const auto* rotation = dynamic_cast<const RotationMacStep*>(itsMacStepCurrent);
    if (rotation == nullptr)
    {
        SESSION_LOG(Loggable::ERROR, mToolNumber << " pLocalRotationMacStep is NULL");
        return kError;
    }
    const MacStep* next = pset->getItsMacStep(static_cast<uint32_t>(i + 1));
    const int nextType = next != nullptr ? next->getMacStepType() : tyEND_MAC_STEP;
    const double postStepDelay =
        (i < n - 1 && nextType != tyEND_MAC_STEP) ? rotation->getRPostStepDelay() : 0.0;

    const IdBroche* spindle = rotation->getItsIdBroche(mToolId);
    const SpindleAction* action = spindle != nullptr ? spindle->getItsSpindleAction() : nullptr;
    if (!bAcceptedForActionOnNok || action == nullptr)
        return kNoStepForTool;

    iFirstStepIdent = std::min(iFirstStepIdent, i);
    iLastStepIdent = std::max(iLastStepIdent, i);
    // The program takes a copy, and the step's flags go on the copy: the PSet stays as
    // the caller gave it.
    std::unique_ptr<SpindleAction> step(action->clone());
    step->setBRejectOnTimeout(rotation->getBRejectOnTimeout());
    step->setBContinueOnNok(rotation->getBContinueOnNok());
    step->setBStoreResults(rotation->getBStoreResults());
    step->setRPostStepDelay(postStepDelay);
    step->setBIgnoreNokForFinalReporting(rotation->getBIgnoreNokForFinalReporting());

    const CycleParameterPerSpindle* parameters =
        pset->getItsCycleParameterPerSpindle(static_cast<uint32_t>(mToolId));
    if (!bCurveStarted && parameters != nullptr &&
        parameters->getItsCurveParameters()->getIStartStep() - 1 == i)
    {
        itsSpindlePrgForBT.setICurveStartStep(i - iFirstStepIdent);
        bCurveStarted = true;
    }
    if (!bRehitAdded && parameters != nullptr &&
        parameters->getItsRehitMonitoringParameters()->getBRehitEnabled() && takesRehit(step->getStrategy()))
    {
        const RehitMonitoringParameters& rehit = *parameters->getItsRehitMonitoringParameters();
        auto* monitoring = new MonitoringRehit();
        monitoring->setRRehitAngle(rehit.getRRehitAngle());
        monitoring->setRRehitThreshold(rehit.getRRehitThreshold());
        monitoring->setRRehitTorque(rehit.getRRehitTorque());
        // Owned by the stop condition, or discarded by a strategy without one.
        step->getStrategy()->addItsAdditionalMonitoringCondition(monitoring);
        bRehitAdded = true;
    }
    // A refused append is not looked at: the analysis goes on.
    if (itsSpindlePrgForBT.addItsSpindleAction(step.get()))
        step.release();
    bPSetGenerated = true;
    return psetAnalysisIsLastMacStep(pset) ? kComplete : kGoOn;
}

bool BatteryToolManagerYarvSession::psetAnalysisIsLastMacStep(const Cycle* pset) const
{
    const int i = iCurrentStepIdent;
    if (i < 0)
        return false;
    if (i >= macStepCount(*pset) - 1)
        return true;
    const MacStep* next = pset->getItsMacStep(static_cast<uint32_t>(i + 1));
    return next == nullptr || next->getMacStepType() == tyEND_MAC_STEP;
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
