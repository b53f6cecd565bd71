#include "RotationMacStep.h"

#include "BrakeStep.h"
#include "CheckReport.h"
#include "CollectionEquality.h"
#include "ExternalToolStep.h"
#include "JogStep.h"
#include "LooseningOnNOKStep.h"
#include "LooseningStep.h"
#include "PrevailingStep.h"
#include "ResidualTorqueAngleStep.h"
#include "SelfTapStep.h"
#include "Serializer.h"
#include "SocketReleaseStep.h"
#include "SpindleAction.h"
#include "TextHelpers.h"
#include "TighteningStep.h"
#include "VibrationOnNOKStep.h"

#include <algorithm>
#include <map>

namespace
{
template <class List, class T> std::unique_ptr<T> takeOut(List& list, T* object)
{
    auto it =
        std::find_if(list.begin(), list.end(), [object](const auto& entry) { return entry.get() == object; });
    if (it == list.end())
        return nullptr;
    std::unique_ptr<T> taken = std::move(*it);
    list.erase(it);
    return taken;
}

SpindleAction* newSpindleAction(unsigned type, int code)
{
    switch (type)
    {
    case 0:
        return new TighteningStep(code);
    case 1:
        return new SelfTapStep(code);
    case 2:
        return new LooseningStep(code);
    case 3:
        return new JogStep();
    case 4:
        return new PrevailingStep(code);
    case 5:
        return new LooseningOnNOKStep();
    case 6:
        return new SocketReleaseStep();
    case 7:
        return new VibrationOnNOKStep();
    case 8:
        return new ExternalToolStep(code);
    case 9:
        return new BrakeStep(code);
    case 10:
        return new ResidualTorqueAngleStep(code);
    default:
        return nullptr;
    }
}
} // namespace

RotationMacStep::RotationMacStep() = default;

RotationMacStep::RotationMacStep(int spindleActionType, int controlCode)
{
    createSpindleAction("0", spindleActionType, controlCode);
}

RotationMacStep::RotationMacStep(const RotationMacStep& other) : RotationMacStep()
{
    *this = other;
}

RotationMacStep::~RotationMacStep()
{
    cleanUpRelations();
}

void RotationMacStep::cleanUpRelations()
{
    itsSpindleAction.clear();
    itsIdBroche.clear();
}

RotationMacStep& RotationMacStep::operator=(const RotationMacStep& other)
{
    if (this == &other)
        return *this;
    MacStep::operator=(other);
    sEnabledSpindle = other.sEnabledSpindle;
    rPostStepDelay = other.rPostStepDelay;
    bContinueOnNok = other.bContinueOnNok;
    bIgnoreNokForFinalReporting = other.bIgnoreNokForFinalReporting;
    bRejectOnTimeout = other.bRejectOnTimeout;
    bStoreResults = other.bStoreResults;
    cleanUpRelations();
    // References are grouped by action; one that links none of the other's actions is dropped.
    for (const auto& action : other.itsSpindleAction)
    {
        SpindleAction* copy = action->clone();
        addItsSpindleAction(copy);
        for (const auto& idBroche : other.itsIdBroche)
            if (idBroche->getItsSpindleAction() == action.get())
            {
                IdBroche* reference = idBroche->clone();
                reference->setItsSpindleAction(copy);
                addItsIdBroche(reference);
            }
    }
    return *this;
}

bool RotationMacStep::operator==(const MacStep& other) const
{
    if (this == &other)
        return true;
    auto rotation = dynamic_cast<const RotationMacStep*>(&other);
    if (!rotation)
        return false;
    if (bContinueOnNok != rotation->bContinueOnNok ||
        bIgnoreNokForFinalReporting != rotation->bIgnoreNokForFinalReporting ||
        bRejectOnTimeout != rotation->bRejectOnTimeout || bStoreResults != rotation->bStoreResults ||
        !(rPostStepDelay == rotation->rPostStepDelay) || sEnabledSpindle != rotation->sEnabledSpindle ||
        !MacStep::operator==(other))
        return false;
    return compareCollections(itsIdBroche, rotation->itsIdBroche, false) &&
           compareCollections(itsSpindleAction, rotation->itsSpindleAction, false);
}

void RotationMacStep::setNumOfTheStep(std::uint32_t number)
{
    MacStep::setNumOfTheStep(number);
    for (const auto& action : itsSpindleAction)
        action->setStepNumber(static_cast<int>(number));
}

void RotationMacStep::addItsIdBroche(IdBroche* idBroche)
{
    if (idBroche)
        itsIdBroche.emplace_back(idBroche);
}

IdBroche* RotationMacStep::newItsIdBroche()
{
    itsIdBroche.push_back(std::make_unique<IdBroche>());
    return itsIdBroche.back().get();
}

void RotationMacStep::removeItsIdBroche(IdBroche* idBroche)
{
    takeOut(itsIdBroche, idBroche).release();
}

void RotationMacStep::deleteItsIdBroche(IdBroche* idBroche)
{
    takeOut(itsIdBroche, idBroche);
}

void RotationMacStep::addItsSpindleAction(SpindleAction* action)
{
    if (!action)
        return;
    itsSpindleAction.emplace_back(action);
    action->setStepNumber(static_cast<int>(getNumOfTheStep()));
}

void RotationMacStep::removeItsSpindleAction(SpindleAction* action)
{
    takeOut(itsSpindleAction, action).release();
}

void RotationMacStep::deleteItsSpindleAction(SpindleAction* action)
{
    // References to it would dangle.
    for (const auto& idBroche : itsIdBroche)
        if (idBroche->getItsSpindleAction() == action)
            idBroche->setItsSpindleAction(nullptr);
    takeOut(itsSpindleAction, action);
}

IdBroche* RotationMacStep::getItsIdBroche(int spindle) const
{
    for (const auto& idBroche : itsIdBroche)
        if (idBroche->getISpindleNb() == spindle)
            return idBroche.get();
    return nullptr;
}

SpindleAction* RotationMacStep::getSpindleActionOfSpindle(int spindle) const
{
    for (const auto& idBroche : itsIdBroche)
        if (idBroche->getISpindleNb() == spindle && idBroche->getItsSpindleAction())
            return idBroche->getItsSpindleAction();
    return nullptr;
}

bool RotationMacStep::find(int spindle, const unsigned int& id, double& value) const
{
    switch (id)
    {
    case 50:
        value = bContinueOnNok ? 1.0 : 0.0;
        return true;
    case 51:
        value = bIgnoreNokForFinalReporting ? 1.0 : 0.0;
        return true;
    case 52:
        value = bRejectOnTimeout ? 1.0 : 0.0;
        return true;
    case 53:
        value = bStoreResults ? 1.0 : 0.0;
        return true;
    case 54:
        value = rPostStepDelay;
        return true;
    case 55:
        return true;
    default:
        break;
    }
    const SpindleAction* action = getSpindleActionOfSpindle(spindle);
    if (!action)
        return false;
    const int type = action->getSpindleActionType();
    if (type < 0 || type > 10)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "RotationMacStep", "find", "Unknown spindle action " << type);
        return false;
    }
    return action->getParameterValue(id, value);
}

bool RotationMacStep::isSpindleEnabled(int spindle) const
{
    if (sEnabledSpindle.empty())
        return false;
    const std::vector<int> enabled = parseNumberList(sEnabledSpindle);
    return std::find(enabled.begin(), enabled.end(), spindle) != enabled.end();
}

void RotationMacStep::getEnabledSpindles(std::vector<int>& spindles) const
{
    spindles = sEnabledSpindle.empty() ? std::vector<int>() : parseNumberList(sEnabledSpindle);
}

bool RotationMacStep::isUsingAdditionalSensor(int spindle) const
{
    if (!isSpindleEnabled(spindle))
        return false;
    if (const SpindleAction* action = getSpindleActionOfSpindle(spindle))
        return action->isUsingAdditionalSensor();
    KVR7_LOG_AT(*this, Loggable::WARNING, "RotationMacStep", "isUsingAdditionalSensor",
                "pSpindleAction is NULL");
    return false;
}

int RotationMacStep::checkSpindleAction(int spindle, const ToolParameters* tool,
                                        const CycleParameterPerSpindle* parameters, CheckReport* report)
{
    int status = 0;
    SpindleAction* action = getSpindleActionOfSpindle(spindle);
    if (!action)
        return 0;
    action->setRPostStepDelay(rPostStepDelay);
    CheckReport own;
    action->check(tool, parameters, &status, report ? report : &own, false);
    return status;
}

std::vector<std::vector<int>> RotationMacStep::getSpindleGroups() const
{
    std::map<const SpindleAction*, std::string> texts;
    for (const auto& idBroche : itsIdBroche)
        texts[idBroche->getItsSpindleAction()] += std::to_string(idBroche->getISpindleNb()) + ",";
    std::vector<std::vector<int>> groups;
    for (const auto& entry : texts)
        groups.push_back(parseNumberList(entry.second));
    return groups;
}

bool RotationMacStep::createSpindleAction(const std::string& spindles, int spindleActionType, int controlCode)
{
    SpindleAction* action = newSpindleAction(static_cast<unsigned>(spindleActionType), controlCode);
    if (!action)
    {
        KVR7_LOG_AT(*this, Loggable::WARNING, "RotationMacStep", "createSpindleAction",
                    "Step type not managed: " << spindleActionType);
        return false;
    }
    for (int spindle : spindles.empty() ? std::vector<int>() : parseNumberList(spindles))
    {
        IdBroche* idBroche = newItsIdBroche();
        idBroche->setISpindleNb(spindle);
        idBroche->setItsSpindleAction(action);
    }
    addItsSpindleAction(action);
    return true;
}

void RotationMacStep::serializeAttributes(Serializer& s)
{
    MacStep::serializeAttributes(s);
    s.writeBool(100, "bContinueOnNok", bContinueOnNok);
    s.writeBool(101, "bIgnoreNokForFinalReporting", bIgnoreNokForFinalReporting);
    s.writeBool(102, "bRejectOnTimeout", bRejectOnTimeout);
    s.writeBool(103, "bStoreResults", bStoreResults);
    s.writeDouble(104, "rPostStepDelay", rPostStepDelay, -1);
    s.writeText(105, "sEnabledSpindle", sEnabledSpindle);
}

void RotationMacStep::unserializeAttributes(Serializer& s)
{
    MacStep::unserializeAttributes(s);
    s.readBool(100, "bContinueOnNok", bContinueOnNok);
    s.readBool(101, "bIgnoreNokForFinalReporting", bIgnoreNokForFinalReporting);
    s.readBool(102, "bRejectOnTimeout", bRejectOnTimeout);
    s.readBool(103, "bStoreResults", bStoreResults);
    s.readDouble(104, "rPostStepDelay", rPostStepDelay);
    s.readText(105, "sEnabledSpindle", sEnabledSpindle);
}

void RotationMacStep::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> references;
    for (const auto& idBroche : itsIdBroche)
        references.push_back(idBroche.get());
    s.writeRelationArray("itsIdBroche", references);
    std::vector<Serializable*> actions;
    for (const auto& action : itsSpindleAction)
        actions.push_back(action.get());
    s.writeRelationArray("itsSpindleAction", actions);
}

Serializable* RotationMacStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                                const std::string& className, int,
                                                                bool& created)
{
    if (roleName == "itsIdBroche" && className == "IdBroche")
    {
        created = false;
        return newItsIdBroche();
    }
    if (roleName != "itsSpindleAction")
        return nullptr;
    created = false;
    // Tested in this order: "LooseningOnNOKStep" before "LooseningStep".
    static const char* const names[] = {"JogStep",
                                        "LooseningOnNOKStep",
                                        "LooseningStep",
                                        "PrevailingStep",
                                        "SelfTapStep",
                                        "SocketReleaseStep",
                                        "TighteningStep",
                                        "ExternalToolStep",
                                        "VibrationOnNOKStep",
                                        "BrakeStep",
                                        "ResidualTorqueAngleStep"};
    static const unsigned types[] = {3, 5, 2, 4, 1, 6, 0, 8, 7, 9, 10};
    for (unsigned i = 0; i < sizeof types / sizeof types[0]; ++i)
        if (className.find(names[i]) != std::string::npos)
        {
            SpindleAction* action = nullptr;
            switch (types[i])
            {
            case 0:
                action = new TighteningStep();
                break;
            case 1:
                action = new SelfTapStep();
                break;
            case 2:
                action = new LooseningStep();
                break;
            case 3:
                action = new JogStep();
                break;
            case 4:
                action = new PrevailingStep();
                break;
            case 5:
                action = new LooseningOnNOKStep();
                break;
            case 6:
                action = new SocketReleaseStep();
                break;
            case 7:
                action = new VibrationOnNOKStep();
                break;
            case 8:
                action = new ExternalToolStep();
                break;
            case 9:
                action = new BrakeStep();
                break;
            default:
                action = new ResidualTorqueAngleStep();
                break;
            }
            addItsSpindleAction(action);
            return action;
        }
    return nullptr;
}
