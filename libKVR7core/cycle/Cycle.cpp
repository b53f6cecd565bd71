#include "Cycle.h"

#include "ActionOnNOKMacStep.h"
#include "CollectionEquality.h"
#include "EndMacStep.h"
#include "ExternalToolStep.h"
#include "IntegerLists.h"
#include "JumpMacStep.h"
#include "ResidualTorqueAngleStep.h"
#include "RotationMacStep.h"
#include "Serializer.h"
#include "SpindleAction.h"
#include "StopCondition.h"
#include "Strategy.h"
#include "SynchroMacStep.h"
#include "TighteningStep.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Walks a macro-step map in ascending step number; current() is null at the end.
class MacStepWalk
{
public:
    explicit MacStepWalk(const Cycle::MacStepMap& map) : it(map.begin()), end(map.end()) {}
    const MacStep* current() const { return it == end ? nullptr : it->second.get(); }
    void next()
    {
        if (it != end)
            ++it;
    }

private:
    Cycle::MacStepMap::const_iterator it;
    Cycle::MacStepMap::const_iterator end;
};

bool sameDate(const TimeValue& a, const TimeValue& b)
{
    return a.getSeconds() == b.getSeconds() && a.getNanoseconds() / 1000000 == b.getNanoseconds() / 1000000;
}
} // namespace

void Cycle::FeatureManagementMetaData::serializeAttributes(Serializer& s)
{
    s.writeInt32Array(0, "aFeatureIdList", aFeatureIdList);
}

void Cycle::FeatureManagementMetaData::unserializeAttributes(Serializer& s)
{
    s.readInt32Array(0, "aFeatureIdList", aFeatureIdList);
}

Cycle::Cycle(const Cycle& other) : Cycle()
{
    *this = other;
}

Cycle& Cycle::operator=(const Cycle& other)
{
    if (this == &other)
        return *this;
    bEnabled = other.bEnabled;
    bReservedFlag = other.bReservedFlag;
    sDescription = other.sDescription;
    iId = other.iId;
    bRejectOnCycleAbort = other.bRejectOnCycleAbort;
    rReservedValue = other.rReservedValue;
    sStorageVersion = other.sStorageVersion;
    setTLastChangeDate(other.tLastChangeDate);
    tTypeTU = other.tTypeTU;
    itsFeatureManagementMetaData.setAFeatureIdList(other.itsFeatureManagementMetaData.getAFeatureIdList());

    clearOwnGroups();
    for (const auto& group : other.itsGroupOfTools)
        itsGroupOfTools.push_back(std::make_unique<GroupOfTools>(*group));

    deleteAllMacSteps();
    for (const auto& entry : other.itsMacStep)
        copyMacStep(entry.second.get());
    iNbMacStep = static_cast<std::uint32_t>(itsMacStep.size());
    itsUniqueId = other.itsUniqueId;
    return *this;
}

void Cycle::clearOwnGroups()
{
    while (!itsGroupOfTools.empty())
    {
        GroupOfTools* group = itsGroupOfTools.front().get();
        removeItsGroupOfTools(group);
        delete group;
    }
}

void Cycle::cleanUpRelations()
{
    clearOwnGroups();
    deleteAllMacSteps();
}

bool Cycle::operator==(const Cycle& other) const
{
    return bEnabled == other.bEnabled && bReservedFlag == other.bReservedFlag &&
           bRejectOnCycleAbort == other.bRejectOnCycleAbort && iId == other.iId &&
           itsMacStep.size() == other.itsMacStep.size() && rReservedValue == other.rReservedValue &&
           sDescription == other.sDescription && sStorageVersion == other.sStorageVersion &&
           sameDate(tLastChangeDate, other.tLastChangeDate) && tTypeTU == other.tTypeTU &&
           itsFeatureManagementMetaData == other.itsFeatureManagementMetaData &&
           compareCollections(itsGroupOfTools, other.itsGroupOfTools, false) &&
           itsUniqueId == other.itsUniqueId &&
           compareIteratedCollections(MacStepWalk(itsMacStep), MacStepWalk(other.itsMacStep), false);
}

bool Cycle::isIdentical(const Cycle& other) const
{
    // Compare copies with the identity cleared: the cycles themselves keep theirs.
    Cycle first(other);
    Cycle second(*this);
    for (Cycle* copy : {&first, &second})
    {
        copy->itsUniqueId.clear();
        copy->tLastChangeDate = TimeValue();
        // Fields the stored form does not hold.
        copy->bReservedFlag = false;
        copy->rReservedValue = 0.0;
    }
    return first == second;
}

std::uint32_t Cycle::getNbMacStep()
{
    iNbMacStep = static_cast<std::uint32_t>(itsMacStep.size());
    return iNbMacStep;
}

void Cycle::setTLastChangeDate(const TimeValue& date)
{
    if (&date == &tLastChangeDate)
        return;
    tLastChangeDate.setSeconds(date.getSeconds());
    tLastChangeDate.setNanoseconds(date.getNanoseconds() / 1000000 * 1000000);
}

PsetInfo* Cycle::createPsetInfo() const
{
    auto* info = new PsetInfo();
    info->setIId(iId);
    info->setSDescription(sDescription);
    return info;
}

void Cycle::addItsGroupOfTools(GroupOfTools* group)
{
    if (group)
        itsGroupOfTools.emplace_back(group);
}

void Cycle::removeItsGroupOfTools(GroupOfTools* group)
{
    auto it = std::find_if(itsGroupOfTools.begin(), itsGroupOfTools.end(),
                           [group](const auto& entry) { return entry.get() == group; });
    if (it != itsGroupOfTools.end())
    {
        it->release();
        itsGroupOfTools.erase(it);
    }
    // No ANOK group keeps a link to it.
    for (const auto& entry : itsMacStep)
        if (auto step = dynamic_cast<ActionOnNOKMacStep*>(entry.second.get()))
            step->getItsANOKGroupList()->removeGroupOfTools(group);
}

bool Cycle::findGroupOfTools(const GroupOfTools& wanted, GroupOfTools*& found) const
{
    found = nullptr;
    for (const auto& group : itsGroupOfTools)
        if (*group == wanted)
        {
            found = group.get();
            return true;
        }
    return false;
}

std::vector<int> Cycle::getAllToolsOfGroups() const
{
    std::vector<int> tools;
    for (const auto& group : itsGroupOfTools)
        for (int tool : group->getListOfToolsAsInt())
            tools.push_back(tool);
    return tools;
}

MacStep* Cycle::getItsMacStep(std::uint32_t number) const
{
    auto it = itsMacStep.find(number);
    return it == itsMacStep.end() ? nullptr : it->second.get();
}

void Cycle::addItsMacStep(MacStep* step)
{
    if (!step)
        return;
    auto number = static_cast<std::uint32_t>(itsMacStep.size());
    // Steps taken out without renumbering leave gaps: close them so the
    // new step's number is free.
    if (itsMacStep.count(number))
    {
        renumberMacSteps();
        number = static_cast<std::uint32_t>(itsMacStep.size());
    }
    step->setNumOfTheStep(number);
    itsMacStep.emplace(number, std::unique_ptr<MacStep>(step));
    iNbMacStep = number + 1;
}

MacStep* Cycle::removeItsMacStep(MacStep* step)
{
    for (auto it = itsMacStep.begin(); it != itsMacStep.end(); ++it)
        if (it->second.get() == step)
        {
            MacStep* removed = it->second.release();
            itsMacStep.erase(it);
            return removed;
        }
    return nullptr;
}

MacStep* Cycle::removeItsMacStep(std::uint32_t number)
{
    auto it = itsMacStep.find(number);
    if (it == itsMacStep.end())
        return nullptr;
    MacStep* removed = it->second.release();
    itsMacStep.erase(it);
    return removed;
}

void Cycle::copyMacStep(const MacStep* source)
{
    if (!source)
        return;
    MacStep* clone = source->clone();
    if (!clone)
        return;
    addItsMacStep(clone);
    auto from = dynamic_cast<const ActionOnNOKMacStep*>(source);
    auto to = dynamic_cast<ActionOnNOKMacStep*>(clone);
    if (!from || !to)
        return;
    // The clone's ANOK groups link this cycle's groups that equal the source's.
    const auto& sourceGroups = from->getItsANOKGroupList()->getItsANOKGroup();
    const auto& cloneGroups = to->getItsANOKGroupList()->getItsANOKGroup();
    for (std::size_t i = 0; i < sourceGroups.size() && i < cloneGroups.size(); ++i)
        for (GroupOfTools* linked : sourceGroups[i]->getItsGroupOfTools())
        {
            GroupOfTools* own = nullptr;
            if (linked && findGroupOfTools(*linked, own))
                cloneGroups[i]->addItsGroupOfTools(own);
            else
                KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "copyMacStep",
                            "Failed to copy correctly ANOK group");
        }
}

MacStep* Cycle::createMacStep(int macStepType, int spindleActionType, int controlCode)
{
    MacStep* step = nullptr;
    switch (macStepType)
    {
    case tyROTATION_MAC_STEP:
        step = new RotationMacStep(spindleActionType, controlCode);
        break;
    case tyACTION_ON_NOK_MAC_STEP:
    {
        auto* action = new ActionOnNOKMacStep();
        action->newItsActOnNOKParametersPerSpin();
        step = action;
        break;
    }
    case tyJUMP_MAC_STEP:
        step = new JumpMacStep();
        break;
    case tyEND_MAC_STEP:
        step = new EndMacStep();
        break;
    case tySYNCHRO_MAC_STEP:
        step = new SynchroMacStep();
        break;
    default:
        return nullptr;
    }
    addItsMacStep(step);
    return step;
}

void Cycle::renumberFrom(std::vector<std::unique_ptr<MacStep>> steps)
{
    itsMacStep.clear();
    std::uint32_t number = 0;
    for (auto& step : steps)
    {
        step->setNumOfTheStep(number);
        itsMacStep.emplace(number++, std::move(step));
    }
}

void Cycle::renumberMacSteps()
{
    std::vector<std::unique_ptr<MacStep>> steps;
    for (auto& entry : itsMacStep)
        steps.push_back(std::move(entry.second));
    renumberFrom(std::move(steps));
}

bool Cycle::eraseAMacStep(std::uint32_t number)
{
    if (number >= getNbMacStep() || !getItsMacStep(number))
    {
        KVR7_LOG_AT(*this, Loggable::NOTICE, "Cycle", "eraseAMacStep", "wrong mac step id");
        return false;
    }
    itsMacStep.erase(number);
    renumberMacSteps();
    iNbMacStep = static_cast<std::uint32_t>(itsMacStep.size());
    return true;
}

bool Cycle::moveMacStep(std::uint32_t source, std::uint32_t destination)
{
    const std::uint32_t count = getNbMacStep();
    if (source >= count || !getItsMacStep(source))
    {
        KVR7_LOG_AT(*this, Loggable::NOTICE, "Cycle", "moveMacStep", "source step id doesn't exist");
        return false;
    }
    if (destination > 39)
    {
        KVR7_LOG_AT(*this, Loggable::NOTICE, "Cycle", "moveMacStep", "destination step id out of bound");
        return false;
    }
    std::unique_ptr<MacStep> moved = std::move(itsMacStep[source]);
    itsMacStep.erase(source);
    std::vector<std::unique_ptr<MacStep>> steps;
    for (auto& entry : itsMacStep)
        steps.push_back(std::move(entry.second));
    const std::size_t position = std::min<std::size_t>(destination, steps.size());
    steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(position), std::move(moved));
    renumberFrom(std::move(steps));
    iNbMacStep = static_cast<std::uint32_t>(itsMacStep.size());
    return true;
}

int Cycle::getLastExecutedMacStepId()
{
    // Only forward jumps are followed and every other step moves on by one,
    // so the walk ends within the number of steps.
    long position = 0;
    long last = 0;
    const long count = static_cast<long>(getNbMacStep());
    while (true)
    {
        const MacStep* step = getItsMacStep(static_cast<std::uint32_t>(position));
        if (!step)
            return -1;
        switch (step->getMacStepType())
        {
        case tyJUMP_MAC_STEP:
        {
            auto jump = dynamic_cast<const JumpMacStep*>(step);
            if (!jump)
            {
                KVR7_LOG_AT(*this, Loggable::WARNING, "Cycle", "getLastExecutedMacStepId",
                            "probleme during the analysis of the cycle");
                return -1;
            }
            const long target = static_cast<long>(jump->getUiStepNumber()) - 1;
            if (target <= position)
            {
                KVR7_LOG_AT(*this, Loggable::WARNING, "Cycle", "getLastExecutedMacStepId",
                            "PSet owns an infinite loop due to the jump");
                return -1;
            }
            last = target;
            position = target;
            continue;
        }
        case tyEND_MAC_STEP:
            // Reached at the start or straight by a jump: nothing ran before it.
            return last < position ? static_cast<int>(last) : -1;
        default:
            break;
        }
        // Rotation, action on NOK and synchro steps go on with the next step.
        const bool rotation = step->getMacStepType() == tyROTATION_MAC_STEP;
        const long answer = rotation ? position : last;
        if (position >= count - 1)
            return static_cast<int>(answer);
        const MacStep* next = getItsMacStep(static_cast<std::uint32_t>(position + 1));
        if (!next)
            return -1;
        if (next->getMacStepType() == tyEND_MAC_STEP)
            return static_cast<int>(answer);
        if (rotation)
            last = position;
        ++position;
    }
}

void Cycle::serializeAttributes(Serializer& s)
{
    s.writeText(5, "sStorageVersion", sStorageVersion);
    s.writeInt32(2, "iId", iId);
    s.writeText(4, "sDescription", sDescription);
    s.writeBool(1, "bRejectOnCycleAbort", bRejectOnCycleAbort);
    s.writeBool(7, "bEnabled", bEnabled);
    s.writeInt32(8, "tTypeTU", tTypeTU);
    s.writeInt32(6, "tLastChangeDate", static_cast<std::int32_t>(tLastChangeDate.getSeconds()));
}

void Cycle::unserializeAttributes(Serializer& s)
{
    s.readBool(7, "bEnabled", bEnabled);
    s.readBool(1, "bRejectOnCycleAbort", bRejectOnCycleAbort);
    std::int32_t value = iId;
    s.readInt32(2, "iId", value);
    iId = value;
    s.readText(4, "sDescription", sDescription);
    s.readText(5, "sStorageVersion", sStorageVersion);
    value = tTypeTU;
    s.readInt32(8, "tTypeTU", value);
    tTypeTU = value;
    std::int32_t seconds = 0;
    s.readInt32(6, "tLastChangeDate", seconds);
    tLastChangeDate = TimeValue(seconds);
}

void Cycle::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> groups;
    for (const auto& group : itsGroupOfTools)
        groups.push_back(group.get());
    s.writeRelationArray("itsGroupOfTools", groups);
    std::vector<Serializable*> steps;
    for (const auto& entry : itsMacStep)
        steps.push_back(entry.second.get());
    s.writeRelationArray("itsMacStep", steps);
    s.writeRelation("itsUniqueId", &itsUniqueId);
    s.writeRelation("itsFeatureManagementMetaData", &itsFeatureManagementMetaData);
}

Serializable* Cycle::unserializeGetCompositionPointer(const std::string& roleName,
                                                      const std::string& className, int, bool& created)
{
    created = false;
    if (roleName == "itsGroupOfTools" && className == "GroupOfTools")
    {
        itsGroupOfTools.push_back(std::make_unique<GroupOfTools>());
        return itsGroupOfTools.back().get();
    }
    if (roleName == "itsMacStep")
    {
        // The new step is handed over by unserializeFillMap.
        created = true;
        auto names = [&](const char* text) { return className.find(text) != std::string::npos; };
        if (names("ActionOnNOKMacStep"))
            return new ActionOnNOKMacStep();
        if (names("JumpMacStep"))
            return new JumpMacStep();
        if (names("RotationMacStep"))
            return new RotationMacStep();
        if (names("SynchroMacStep"))
            return new SynchroMacStep();
        if (names("EndMacStep"))
            return new EndMacStep();
        return nullptr;
    }
    if (roleName == "itsUniqueId" && className == "UniqueIdentifier")
        return &itsUniqueId;
    if (roleName == "itsFeatureManagementMetaData" && className == "FeatureManagementMetaData")
        return &itsFeatureManagementMetaData;
    return nullptr;
}

bool Cycle::unserializeFillMap(const std::string& roleName, Serializable* object)
{
    if (roleName != "itsMacStep")
        return false;
    if (auto step = dynamic_cast<MacStep*>(object))
        addItsMacStep(step);
    else
        delete object;
    return true;
}

void Cycle::writeDescription(std::string& text)
{
    char number[32];
    std::snprintf(number, sizeof number, "%i", iId);
    text += "\t\t<PsetID>" + std::string(number) + "</PsetID>\n";
    text += "\t\t<GUID>" + getUniqueIdHexString() + "</GUID>\n";
    text += "\t\t<description>" + sDescription + "</description>\n";
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(tLastChangeDate.getSeconds()));
    text += "\t\t<last_change_date>" + std::string(number) + "</last_change_date>\n";
}

bool Cycle::isActionOnNOKStepLastStepForTool(std::uint32_t number, int spindle)
{
    const MacStep* step = getItsMacStep(number);
    if (!step || step->getMacStepType() != tyACTION_ON_NOK_MAC_STEP)
        return true;
    if (!getItsMacStep(number + 1))
        return true;
    return isStepLastStepForTool(number, spindle);
}

bool Cycle::isUsingAdditionalSensor(int spindle) const
{
    for (const auto& entry : itsMacStep)
        if (auto rotation = dynamic_cast<const RotationMacStep*>(entry.second.get()))
            if (rotation->isUsingAdditionalSensor(spindle))
                return true;
    return false;
}

ExternalToolStep* Cycle::getExternalToolStep(std::uint32_t number, int spindle) const
{
    SpindleAction* action = getSpindleAction(number, spindle);
    return action && action->getSpindleActionType() == 8 ? dynamic_cast<ExternalToolStep*>(action) : nullptr;
}

StopCondition* Cycle::getStopCondition(std::uint32_t number, int spindle) const
{
    const SpindleAction* action = getSpindleAction(number, spindle);
    const Strategy* strategy = action ? action->getStrategy() : nullptr;
    return strategy ? strategy->getItsStopCondition() : nullptr;
}

bool Cycle::getStopConditionType(std::uint32_t number, int spindle, int& controlType) const
{
    SpindleAction* action = getSpindleAction(number, spindle);
    Strategy* strategy = nullptr;
    if (auto tightening = dynamic_cast<TighteningStep*>(action))
        strategy = tightening->getItsTighteningStrategy();
    else if (auto external = dynamic_cast<ExternalToolStep*>(action))
        strategy = external->getItsTighteningStrategy();
    else if (auto residual = dynamic_cast<ResidualTorqueAngleStep*>(action))
        strategy = residual->getItsResidualTorqueAngleStrategy();
    const StopCondition* condition = strategy ? strategy->getItsStopCondition() : nullptr;
    if (!condition)
        return false;
    controlType = condition->getControlType();
    return true;
}

bool Cycle::isStepLastStepForTool(std::uint32_t number, int spindle)
{
    if (!getItsMacStep(number + 1))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "isStepLastStepForTool",
                    "pLocalMacStep is NULL - No way to check last step");
        return false;
    }
    const std::uint32_t count = getNbMacStep();
    for (std::uint32_t k = number + 1; k < count; ++k)
    {
        const MacStep* step = getItsMacStep(k);
        if (!step)
            continue;
        const int type = step->getMacStepType();
        if (type == tyJUMP_MAC_STEP)
            return false;
        if (type == tyROTATION_MAC_STEP)
        {
            auto rotation = dynamic_cast<const RotationMacStep*>(step);
            if (rotation && rotation->isSpindleEnabled(spindle))
                return false;
        }
        if (type == tyEND_MAC_STEP)
            break;
    }
    return true;
}

int Cycle::getFirstRotationMacStepId() const
{
    for (const auto& entry : itsMacStep)
        if (entry.second->getMacStepType() == tyROTATION_MAC_STEP)
            return static_cast<int>(entry.second->getNumOfTheStep());
    return -1;
}

int Cycle::getLastRotationMacStepId() const
{
    int last = -1;
    int position = 0;
    for (const auto& entry : itsMacStep)
    {
        if (entry.second->getMacStepType() == tyROTATION_MAC_STEP)
            last = position;
        ++position;
    }
    return last;
}

bool Cycle::isToolUsedInCycle(int spindle) const
{
    for (const auto& entry : itsMacStep)
        if (auto rotation = dynamic_cast<const RotationMacStep*>(entry.second.get()))
            if (rotation->isSpindleEnabled(spindle))
                return true;
    return false;
}

bool Cycle::hasResidualTorqueAngleStep() const
{
    for (const auto& entry : itsMacStep)
        if (auto rotation = dynamic_cast<const RotationMacStep*>(entry.second.get()))
            for (const auto& action : rotation->getItsSpindleAction())
                if (action->getSpindleActionType() == 10)
                    return true;
    return false;
}

SpindleAction* Cycle::getSpindleAction(std::uint32_t number, int spindle) const
{
    const MacStep* step = getItsMacStep(number);
    if (!step || step->getMacStepType() != tyROTATION_MAC_STEP)
        return nullptr;
    auto rotation = dynamic_cast<const RotationMacStep*>(step);
    return rotation ? rotation->getSpindleActionOfSpindle(spindle) : nullptr;
}

int Cycle::getSpindleActionType(std::uint32_t number, int spindle) const
{
    const SpindleAction* action = getSpindleAction(number, spindle);
    return action ? action->getSpindleActionType() : -1;
}

void Cycle::resetRemainingTests()
{
    for (const auto& entry : itsMacStep)
        if (auto step = dynamic_cast<ActionOnNOKMacStep*>(entry.second.get()))
            step->resetRemainingTests();
}

void Cycle::setSpindleNumber(unsigned spindle)
{
    for (const auto& entry : itsMacStep)
    {
        if (auto rotation = dynamic_cast<RotationMacStep*>(entry.second.get()))
        {
            for (const auto& idBroche : rotation->getItsIdBroche())
                idBroche->setISpindleNb(static_cast<int>(spindle));
            rotation->setSEnabledSpindle(std::to_string(static_cast<int>(spindle)));
        }
        else if (auto action = dynamic_cast<ActionOnNOKMacStep*>(entry.second.get()))
        {
            for (const auto& parameters : action->getItsActOnNOKParametersPerSpin())
                parameters->setUiSpindleNumber(spindle);
        }
    }
    for (const auto& group : itsGroupOfTools)
        group->setListOfTools({spindle});
}

std::vector<std::vector<int>> Cycle::getListOfGroupOfTools() const
{
    std::vector<std::vector<int>> groups;
    for (const auto& group : itsGroupOfTools)
        groups.push_back(group->getListOfToolsAsInt());
    return groups;
}

bool Cycle::isGroupOfToolsCoherent() const
{
    const ToolGroupList inCycle = getListOfGroupOfTools();
    for (const auto& entry : itsMacStep)
    {
        auto rotation = dynamic_cast<const RotationMacStep*>(entry.second.get());
        if (!rotation)
            continue;
        const ToolGroupList inStep = rotation->getSpindleGroups();
        if (!isGroupListCovered(&inStep, &inCycle))
        {
            KVR7_LOG_AT(
                *this, Loggable::ERROR, "Cycle", "isGroupOfToolsCoherent",
                "list of GroupOfTools (in Cycle) and list of GroupOfIdBroche (in Steps) are NOT coherent"
                    << "\r\n"
                    << "   listOfGroupOfTools_InCycle : " << groupListToText(&inCycle) << "\r\n"
                    << "   listOfGroupOfIdBroche_InStep : " << groupListToText(&inStep));
            return false;
        }
    }
    return true;
}

bool Cycle::hasExternalToolStep(bool& cycleValid) const
{
    cycleValid = false;
    bool found = false;
    bool haveFirst = false;
    unsigned first = 0;
    unsigned external = 0;
    const auto count = static_cast<std::uint32_t>(itsMacStep.size());
    for (const auto& group : itsGroupOfTools)
        for (std::uint32_t k = 0; k < count; ++k)
            for (unsigned tool : group->getListOfTools())
            {
                if (!haveFirst)
                {
                    haveFirst = true;
                    first = tool;
                }
                if (getSpindleActionType(k, static_cast<int>(tool)) == 8)
                {
                    external = tool;
                    found = true;
                }
            }
    if (!found)
        return false;
    if (count != 1)
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "hasExternalToolStep", "NB of MacStep > 1");
    else if (itsGroupOfTools.size() != 1)
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "hasExternalToolStep", "NB of GroupOfTools > 1");
    else if (first != external)
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "hasExternalToolStep",
                    "ExternalToolStep not associated with 1st tool");
    else
        cycleValid = true;
    return true;
}
