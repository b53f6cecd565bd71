#include "SpindlePrg.h"

#include "CycleParameterPerSpindle.h"

#include "BrakeStep.h"
#include "ExternalToolStep.h"
#include "IControllerCharacteristics.h"
#include "JogStep.h"
#include "LooseningOnNOKStep.h"
#include "LooseningStep.h"
#include "PrevailingStep.h"
#include "QuenvardParameters.h"
#include "ResidualTorqueAngleStep.h"
#include "SelfTapStep.h"
#include "Serializer.h"
#include "SocketRelaxationParameters.h"
#include "SocketReleaseStep.h"
#include "TighteningStep.h"
#include "ToolParameters.h"
#include "VibrationOnNOKStep.h"

#include <algorithm>
#include <typeinfo>

namespace
{
const char* const kFile = "SpindlePrg";

// The steps a program reads back by class name.
SpindleAction* newStep(const std::string& className)
{
    if (className == "PrevailingStep")
        return new PrevailingStep();
    if (className == "LooseningStep")
        return new LooseningStep();
    if (className == "SelfTapStep")
        return new SelfTapStep();
    if (className == "BrakeStep")
        return new BrakeStep();
    if (className == "JogStep")
        return new JogStep();
    if (className == "LooseningOnNOKStep")
        return new LooseningOnNOKStep();
    if (className == "TighteningStep")
        return new TighteningStep();
    if (className == "ExternalToolStep")
        return new ExternalToolStep();
    // The automatic steps and the residual torque/angle step, so that a
    // program keeps every step it wrote.
    if (className == "SocketReleaseStep")
        return new SocketReleaseStep();
    if (className == "VibrationOnNOKStep")
        return new VibrationOnNOKStep();
    if (className == "ResidualTorqueAngleStep")
        return new ResidualTorqueAngleStep();
    return nullptr;
}
} // namespace

SpindlePrg::SpindlePrg(const SpindlePrg& other)
    : Loggable(other), ISpindlePrg(), SerializableCompatiblePersistentItem()
{
    *this = other;
}

SpindlePrg::~SpindlePrg()
{
    deleteItsSpindleAction();
}

SpindlePrg& SpindlePrg::operator=(const SpindlePrg& other)
{
    if (&other == this)
        return *this;
    uiToolId = other.uiToolId;
    bIsSpindleInvolved = other.bIsSpindleInvolved;
    bLastSpindlePrg = other.bLastSpindlePrg;
    bPsetStart = other.bPsetStart;
    iCurveStartStep = other.iCurveStartStep;
    rQuenvardTime = other.rQuenvardTime;
    deleteItsSpindleAction();
    for (const SpindleAction* step : other.itsSpindleAction)
        adopt(step->clone());
    return *this;
}

bool SpindlePrg::operator==(const SpindlePrg& other) const
{
    if (&other == this)
        return true;
    if (typeid(other) != typeid(*this))
        return false;
    if (bIsSpindleInvolved != other.bIsSpindleInvolved || bLastSpindlePrg != other.bLastSpindlePrg ||
        bPsetStart != other.bPsetStart || iCurveStartStep != other.iCurveStartStep ||
        uiToolId != other.uiToolId || !(rQuenvardTime == other.rQuenvardTime))
        return false;
    // Steps run in list order: two programs are equal step by step.
    if (itsSpindleAction.size() != other.itsSpindleAction.size())
        return false;
    for (size_t i = 0; i < itsSpindleAction.size(); ++i)
        if (*itsSpindleAction[i] != *other.itsSpindleAction[i])
            return false;
    return true;
}

unsigned int SpindlePrg::getNbMaxStep() const
{
    if (const IControllerCharacteristics* instance = IControllerCharacteristics::GetInstance())
        return instance->getUiNbMaxStep();
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "getNbMaxStep",
                "IControllerCharacteristics::GetInstance() is NULL ! --> set NbMaxStep as "
                    << static_cast<int>(kFallbackNbMaxStep) << "(NB_EXTREME_MAX_STEP_WITHOUT_ZUNO_3)");
    return kFallbackNbMaxStep;
}

bool SpindlePrg::addItsSpindleAction(SpindleAction* step)
{
    if (!step)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "addItsSpindleAction", "SpindleAction to add  is NULL");
        return false;
    }
    const unsigned int nbMaxStep = getNbMaxStep();
    if (getNbStep() < nbMaxStep)
    {
        itsSpindleAction.push_back(step);
        return true;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "addItsSpindleAction",
                "unable to add SpindleAction, max step number reached = " << static_cast<int>(nbMaxStep));
    return false;
}

bool SpindlePrg::adopt(SpindleAction* step)
{
    if (addItsSpindleAction(step))
        return true;
    delete step;
    return false;
}

bool SpindlePrg::addVibrationOnNOKStep()
{
    return adopt(new VibrationOnNOKStep());
}

bool SpindlePrg::addSocketReleaseStep(const SocketRelaxationParameters* relaxation,
                                      const int* runReverseDirection, const ToolParameters* tool)
{
    if (!relaxation || !relaxation->getBSocketRelaxationEnabled())
        return false;
    SocketReleaseStep* step = new SocketReleaseStep();
    if (tool && tool->isKVR2ToolWithWinch() && relaxation->getRReleaseTimeout() != 0.0)
        step->setRMaximumTime(relaxation->getRReleaseTimeout());
    JogMotorCtrl* motor = step->getItsJogMotorCtrl();
    motor->setRRotationAngle(relaxation->getRReleaseAngle());
    motor->setRStopTorque(relaxation->getRTorqueLimit());
    motor->setRSpeed(relaxation->getRSpeed());
    motor->setRTransitionTime(relaxation->getRAccelerationTime());
    if (runReverseDirection)
        motor->setTEnumRotationDirection(*runReverseDirection);
    motor->setRReleaseThreshold(relaxation->getRReleaseThreshold());
    const bool added = adopt(step);
    bIsSpindleInvolved = true;
    return added;
}

void SpindlePrg::applyQuenvardParameters(const QuenvardParameters* quenvard)
{
    if (!quenvard || itsSpindleAction.empty())
        return;
    SpindleAction* last = itsSpindleAction.back();
    if (last->getSpindleActionType() == TIGHTENING_STEP && quenvard->getBQuenvardEnabled())
        last->setRQuenvardTime(quenvard->getRQuenvardTime());
}

int SpindlePrg::checkArguments(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                               const char* function) const
{
    int flags = 0;
    if (!tool)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function, " Bad tool parameter");
        flags |= 0x2000;
    }
    if (!spindleParameters)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function, " Bad cycle per spindle parameter");
        flags |= 0x20;
    }
    if (getNbStep() == 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function, " No action found");
        flags |= 0x40;
    }
    return flags;
}

int SpindlePrg::convert(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, void*,
                        void*)
{
    int flags = checkArguments(tool, spindleParameters, "convert");
    // The check takes the controller's maximum alone.
    const unsigned int nbMaxStep = getNbMaxStep();
    if (getNbStep() > nbMaxStep || getNbStep() > kFallbackNbMaxStep)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convert",
                    " Step Number: " << getNbStep() << " >= Max Number : " << nbMaxStep);
        flags |= 0x80;
    }
    if (flags <= 31)
        convertSteps();
    return flags;
}

void SpindlePrg::convertSteps()
{
    // The steps of this model hold their values in their final form: nothing
    // to convert.
}

int SpindlePrg::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                      CheckReport* report, bool reportAll)
{
    int flags = checkArguments(tool, spindleParameters, "check");
    const unsigned int nbMaxStep = getNbMaxStep();
    if (getNbStep() > nbMaxStep)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check",
                    " Step Number:" << getNbStep() << " > Max Number : " << nbMaxStep);
        flags |= 0x80;
    }
    if (flags > 31)
        return flags;
    int status = 0;
    for (SpindleAction* step : itsSpindleAction)
    {
        step->check(tool, spindleParameters, &status, report, reportAll);
        flags |= status;
    }
    flags |= spindleParameters->check(tool, report, reportAll);
    return flags;
}

void SpindlePrg::deleteItsSpindleAction()
{
    std::vector<SpindleAction*> owned;
    owned.swap(itsSpindleAction);
    for (SpindleAction* step : owned)
        delete step;
}

void SpindlePrg::removeItsSpindleAction(SpindleAction* step)
{
    auto it = std::find(itsSpindleAction.begin(), itsSpindleAction.end(), step);
    if (it != itsSpindleAction.end())
        itsSpindleAction.erase(it);
}

SpindleAction* SpindlePrg::getSpindleActionByStepNumber(int stepNumber) const
{
    for (SpindleAction* step : itsSpindleAction)
        if (step->getStepNumber() == stepNumber)
            return step;
    return nullptr;
}

double SpindlePrg::getTotalMaximumTime() const
{
    double total = 0.0;
    for (const SpindleAction* step : itsSpindleAction)
        total += step->getRMaximumTime() + step->getRPostStepDelay();
    return total;
}

int SpindlePrg::getLastStepNumber() const
{
    for (auto it = itsSpindleAction.rbegin(); it != itsSpindleAction.rend(); ++it)
    {
        const int type = (*it)->getSpindleActionType();
        if (type != JOG_STEP && type != SOCKET_RELEASE_STEP && type != VIBRATION_ON_NOK_STEP)
            return (*it)->getStepNumber();
    }
    return 0;
}

void SpindlePrg::reset()
{
    bIsSpindleInvolved = false;
    bLastSpindlePrg = false;
    bPsetStart = false;
    iCurveStartStep = -1;
    rQuenvardTime = -1.0;
    uiToolId = 0;
    deleteItsSpindleAction();
}

void SpindlePrg::serializeAttributes(Serializer& serializer)
{
    serializer.writeBool(0, "bIsSpindleInvolved", bIsSpindleInvolved);
    serializer.writeBool(1, "bLastSpindlePrg", bLastSpindlePrg);
    serializer.writeBool(2, "bPsetStart", bPsetStart);
    serializer.writeInt32(3, "iCurveStartStep", iCurveStartStep);
    serializer.writeDouble(4, "rQuenvardTime", rQuenvardTime, -1);
    serializer.writeUInt32(5, "uiToolId", uiToolId);
}

void SpindlePrg::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(0, "bIsSpindleInvolved", bIsSpindleInvolved);
    serializer.readBool(1, "bLastSpindlePrg", bLastSpindlePrg);
    serializer.readBool(2, "bPsetStart", bPsetStart);
    serializer.readInt32(3, "iCurveStartStep", iCurveStartStep);
    serializer.readDouble(4, "rQuenvardTime", rQuenvardTime);
    serializer.readUInt32(5, "uiToolId", uiToolId);
}

void SpindlePrg::serializeRelations(Serializer& serializer)
{
    serializer.writeRelationArray(
        "itsSpindleAction", std::vector<Serializable*>(itsSpindleAction.begin(), itsSpindleAction.end()));
}

void SpindlePrg::serializeLinks(Serializer& serializer)
{
    for (SpindleAction* step : itsSpindleAction)
        serializer.writeLink("itsSpindleAction", step);
}

Serializable* SpindlePrg::unserializeGetCompositionPointer(const std::string& roleName,
                                                           const std::string& className, int, bool& created)
{
    created = false;
    if (roleName != "itsSpindleAction")
        return nullptr;
    SpindleAction* step = newStep(className);
    // Appended at once, so that it belongs to the program even without a
    // link pass; a full program destroys it.
    if (!step || !adopt(step))
        return nullptr;
    created = true;
    return step;
}

bool SpindlePrg::unserializeSetLink(const std::string& roleName, const std::string&, Serializable* object)
{
    if (roleName != "itsSpindleAction")
        return false;
    SpindleAction* step = dynamic_cast<SpindleAction*>(object);
    if (step && std::find(itsSpindleAction.begin(), itsSpindleAction.end(), step) == itsSpindleAction.end())
        addItsSpindleAction(step);
    return true;
}
