/*
 * Implements the tightening cycle: an owner of parameter bundles per spindle, groups of tools and
 * a map of macro steps keyed by step number. Steps enter through addItsMacStep, which numbers
 * them, whether they are created, copied or loaded, and the queries walk the map in ascending
 * number. ANOK groups inside action-on-NOK steps hold plain pointers to the cycle's groups, so
 * copying, removal and destruction handle groups and steps in a fixed order. On top of this sit
 * the check against a tool, which gathers status bits and report entries, and two comparisons of
 * cycles: full equality and a field-by-field one that logs the first difference.
 */
#include "Cycle.h"

#include "ActionOnNOKMacStep.h"
#include "CheckReport.h"
#include "CollectionEquality.h"
#include "ControlAngle.h"
#include "ControlTorque.h"
#include "EndMacStep.h"
#include "ExternalToolStep.h"
#include "IntegerLists.h"
#include "JumpMacStep.h"
#include "ModelCheck.h"
#include "ResidualTorqueAngleStep.h"
#include "RotationMacStep.h"
#include "Serializer.h"
#include "SpindleAction.h"
#include "StopCondition.h"
#include "Strategy.h"
#include "SynchroMacStep.h"
#include "TextHelpers.h"
#include "TighteningStep.h"
#include "ToolParameters.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Walks a macro-step map in ascending step number; current() is null at the end.
class MacStepWalk
{
public:
    // Holds iterators into the map, so the map must outlive the walk and must not lose the current
    // entry. Copies of a walk advance independently, which compareIteratedCollections relies on
    // for its nested loops.
    explicit MacStepWalk(const Cycle::MacStepMap& map) : it(map.begin()), end(map.end()) {}
    const MacStep* current() const { return it == end ? nullptr : it->second.get(); }
    void next()
    {
        // Staying put at the end lets a comparison step past the shorter of two maps without harm.
        if (it != end)
            ++it;
    }

private:
    Cycle::MacStepMap::const_iterator it;
    Cycle::MacStepMap::const_iterator end;
};

bool sameDate(const TimeValue& a, const TimeValue& b)
{
    // Compares down to the millisecond: with equal seconds, 1200000 ns and 1900000 ns both divide
    // to 1 and count as the same date, while 2000000 ns differs.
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

Cycle::~Cycle()
{
    // Runs while the members still exist, because dropping a group also visits the macro steps to
    // remove links to it.
    cleanUpRelations();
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
    // Goes through the setter so that the copy also holds whole milliseconds.
    setTLastChangeDate(other.tLastChangeDate);
    tTypeTU = other.tTypeTU;
    itsFeatureManagementMetaData.setAFeatureIdList(other.itsFeatureManagementMetaData.getAFeatureIdList());

    // The old groups go while the old steps are still in the map, so that their ANOK links are
    // removed along with them. The new groups must be in place before the steps are copied further
    // down, because copyMacStep looks them up to link the cloned ANOK groups.
    clearOwnGroups();
    for (const auto& group : other.itsGroupOfTools)
        itsGroupOfTools.push_back(std::make_unique<GroupOfTools>(*group));
    itsSpindleCheckParameters = other.itsSpindleCheckParameters;
    itsJogParameters = other.itsJogParameters;

    clearOwnBundles();
    for (const auto& bundle : other.itsCycleParameterPerSpindle)
        itsCycleParameterPerSpindle.push_back(std::make_unique<CycleParameterPerSpindle>(*bundle));

    // Copying adds the steps one by one in ascending order, so the copy is numbered from 0 without
    // gaps even if the source has some.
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
        // The pointer is kept because removeItsGroupOfTools gives up ownership without deleting.
        // The group must still be alive during that call, as the ANOK lists are searched for it,
        // and is deleted afterwards.
        GroupOfTools* group = itsGroupOfTools.front().get();
        removeItsGroupOfTools(group);
        delete group;
    }
}

void Cycle::clearOwnBundles()
{
    while (!itsCycleParameterPerSpindle.empty())
        itsCycleParameterPerSpindle.erase(itsCycleParameterPerSpindle.begin());
}

void Cycle::cleanUpRelations()
{
    // The groups have to go before the macro steps: clearOwnGroups walks the steps to drop their
    // links, so no ANOK list is left with a pointer to a deleted group.
    clearOwnBundles();
    clearOwnGroups();
    deleteAllMacSteps();
}

bool Cycle::operator==(const Cycle& other) const
{
    // Bundles, groups and macro steps are compared without regard to order, so the sizes must
    // agree and each element needs an equal partner on the other side. The stored step counter is
    // left out in favour of the map size, since it may lag behind the map until getNbMacStep
    // refreshes it.
    return bEnabled == other.bEnabled && bReservedFlag == other.bReservedFlag &&
           bRejectOnCycleAbort == other.bRejectOnCycleAbort && iId == other.iId &&
           itsMacStep.size() == other.itsMacStep.size() && rReservedValue == other.rReservedValue &&
           sDescription == other.sDescription && sStorageVersion == other.sStorageVersion &&
           sameDate(tLastChangeDate, other.tLastChangeDate) && tTypeTU == other.tTypeTU &&
           itsFeatureManagementMetaData == other.itsFeatureManagementMetaData &&
           compareCollections(itsCycleParameterPerSpindle, other.itsCycleParameterPerSpindle, false) &&
           compareCollections(itsGroupOfTools, other.itsGroupOfTools, false) &&
           itsJogParameters == other.itsJogParameters &&
           itsSpindleCheckParameters == other.itsSpindleCheckParameters && itsUniqueId == other.itsUniqueId &&
           compareIteratedCollections(MacStepWalk(itsMacStep), MacStepWalk(other.itsMacStep), false);
}

bool Cycle::isIdentical(const Cycle& other) const
{
    // Compare copies with the identity cleared: the cycles themselves keep theirs.
    Cycle first(other);
    // Both sides are deep copies, so clearing fields below changes neither cycle, and both have
    // their steps numbered from 0 by the same copying code.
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
    // Refreshes the counter from the map, as removeItsMacStep leaves it untouched. This write is
    // why the method, and several queries that call it, are not const.
    iNbMacStep = static_cast<std::uint32_t>(itsMacStep.size());
    return iNbMacStep;
}

void Cycle::setTLastChangeDate(const TimeValue& date)
{
    if (&date == &tLastChangeDate)
        return;
    tLastChangeDate.setSeconds(date.getSeconds());
    // Integer division cuts to whole milliseconds: 123456789 ns becomes 123000000 ns.
    tLastChangeDate.setNanoseconds(date.getNanoseconds() / 1000000 * 1000000);
}

PsetInfo* Cycle::createPsetInfo() const
{
    // The caller owns the returned object.
    auto* info = new PsetInfo();
    info->setIId(iId);
    info->setSDescription(sDescription);
    return info;
}

CycleParameterPerSpindle* Cycle::getItsCycleParameterPerSpindle(std::uint32_t spindle) const
{
    // Returns the first bundle with that number, still owned by the cycle. Callers have to handle
    // null for a spindle without a bundle.
    for (const auto& bundle : itsCycleParameterPerSpindle)
        if (bundle->getUiSpindleNumber() == spindle)
            return bundle.get();
    return nullptr;
}

void Cycle::addItsCycleParameterPerSpindle(CycleParameterPerSpindle* bundle)
{
    // Takes ownership of the bundle, so it must come from new and be passed once; a null pointer
    // is ignored.
    if (bundle)
        itsCycleParameterPerSpindle.emplace_back(bundle);
}

void Cycle::removeItsCycleParameterPerSpindle(CycleParameterPerSpindle* bundle)
{
    // Looks for the very same object, not an equal one. Ownership goes back to the caller, and a
    // bundle that the cycle does not hold changes nothing.
    auto it = std::find_if(itsCycleParameterPerSpindle.begin(), itsCycleParameterPerSpindle.end(),
                           [bundle](const auto& entry) { return entry.get() == bundle; });
    if (it != itsCycleParameterPerSpindle.end())
    {
        it->release();
        itsCycleParameterPerSpindle.erase(it);
    }
}

void Cycle::getListOfSpindles(std::vector<int>& spindles) const
{
    // The result replaces what the caller had in the list and follows the order of the bundles.
    spindles.clear();
    for (const auto& bundle : itsCycleParameterPerSpindle)
        spindles.push_back(static_cast<int>(bundle->getUiSpindleNumber()));
}

bool Cycle::isEndFittingEnabled() const
{
    return std::any_of(itsCycleParameterPerSpindle.begin(), itsCycleParameterPerSpindle.end(),
                       [](const auto& bundle) { return bundle->isEndFittingEnabled(); });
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
        // Releasing before the erase keeps the group alive: the caller gets it back and has to
        // delete it, as clearOwnGroups does.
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
    // Compares by value, which lets copyMacStep find this cycle's counterpart of a group from
    // another cycle. Of several equal groups the first one is taken, and found is null whenever
    // the answer is false.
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
    // A tool that belongs to two groups appears twice; the order is that of the groups and of the
    // tools within them.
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
    // New steps get the count as their number, since numbering starts at 0. If step 1 of the steps
    // 0, 1 and 2 was taken out, the count is 2 but number 2 is in use; renumbering turns 0 and 2
    // into 0 and 1, and the new step becomes 2.
    auto number = static_cast<std::uint32_t>(itsMacStep.size());
    // Steps taken out without renumbering leave gaps: close them so the
    // new step's number is free.
    if (itsMacStep.count(number))
    {
        renumberMacSteps();
        number = static_cast<std::uint32_t>(itsMacStep.size());
    }
    // The step keeps its own copy of the number, which has to agree with its key in the map. From
    // here on the cycle owns the step.
    step->setNumOfTheStep(number);
    itsMacStep.emplace(number, std::unique_ptr<MacStep>(step));
    iNbMacStep = number + 1;
}

MacStep* Cycle::removeItsMacStep(MacStep* step)
{
    for (auto it = itsMacStep.begin(); it != itsMacStep.end(); ++it)
        if (it->second.get() == step)
        {
            // The caller becomes the owner. The other steps keep their numbers, so a gap may
            // remain until addItsMacStep or renumberMacSteps closes it.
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
    // Released before the erase, otherwise the map would delete the step that is about to be
    // returned.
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
    // The clone belongs to the cycle from here on, so the returns below leak nothing even though
    // its links are not set yet.
    addItsMacStep(clone);
    auto from = dynamic_cast<const ActionOnNOKMacStep*>(source);
    auto to = dynamic_cast<ActionOnNOKMacStep*>(clone);
    if (!from || !to)
        return;
    // The clone's ANOK groups link this cycle's groups that equal the source's.
    const auto& sourceGroups = from->getItsANOKGroupList()->getItsANOKGroup();
    // The two lists are matched by position, and the loop stops at the shorter one. The links must
    // point to groups owned by this cycle, because those of the source may be deleted with the
    // source.
    const auto& cloneGroups = to->getItsANOKGroupList()->getItsANOKGroup();
    for (std::size_t i = 0; i < sourceGroups.size() && i < cloneGroups.size(); ++i)
        for (GroupOfTools* linked : sourceGroups[i]->getItsGroupOfTools())
        {
            GroupOfTools* own = nullptr;
            // A link without an equal group here is logged and left out, and the remaining links
            // are still made. This is why a copied cycle needs its groups before its steps.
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
        // A new action-on-NOK step starts with one entry of per-spindle parameters, so that there
        // is something to configure. The two type arguments of this method matter to rotation
        // steps alone.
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
        // An unknown type leaves the cycle unchanged. In the other cases the returned step is
        // already numbered and owned by the cycle, so the caller must not delete it.
        return nullptr;
    }
    addItsMacStep(step);
    return step;
}

void Cycle::renumberFrom(std::vector<std::unique_ptr<MacStep>> steps)
{
    // Callers have moved the steps out of the map beforehand, so clearing it destroys empty
    // pointers and no step. The list must not hold null, because each entry is dereferenced, and
    // its order decides the new numbers.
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
    // Walking the map gives ascending numbers, so the steps keep their order while gaps close: 0,
    // 2 and 5 become 0, 1 and 2.
    std::vector<std::unique_ptr<MacStep>> steps;
    for (auto& entry : itsMacStep)
        steps.push_back(std::move(entry.second));
    renumberFrom(std::move(steps));
}

bool Cycle::eraseAMacStep(std::uint32_t number)
{
    // With gaps in the numbering a number below the count can still be unused, so the map is asked
    // as well.
    if (number >= getNbMacStep() || !getItsMacStep(number))
    {
        KVR7_LOG_AT(*this, Loggable::NOTICE, "Cycle", "eraseAMacStep", "wrong mac step id");
        return false;
    }
    // Destroys the step, unlike removeItsMacStep, and the steps behind it move down by one.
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
    // Numbers up to 39 are accepted even if the cycle is shorter; the position is then cut to the
    // end of the list.
    if (destination > 39)
    {
        KVR7_LOG_AT(*this, Loggable::NOTICE, "Cycle", "moveMacStep", "destination step id out of bound");
        return false;
    }
    std::unique_ptr<MacStep> moved = std::move(itsMacStep[source]);
    // The emptied entry must leave the map before the others are collected, or a null pointer
    // would reach renumberFrom.
    itsMacStep.erase(source);
    std::vector<std::unique_ptr<MacStep>> steps;
    for (auto& entry : itsMacStep)
        steps.push_back(std::move(entry.second));
    // The destination counts places after the step was taken out. Moving step 0 of A, B, C, D to 2
    // leaves B, C, D and gives B, C, A, D; a destination of 39 puts A last.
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
    // Holds the step that answers the question so far: the latest rotation step passed, or the
    // target of the latest jump. With rotation 0, synchro 1 and end 2, the walk records 0, sees
    // the end behind the synchro step and returns 0.
    long last = 0;
    const long count = static_cast<long>(getNbMacStep());
    while (true)
    {
        const MacStep* step = getItsMacStep(static_cast<std::uint32_t>(position));
        // Covers an empty cycle, a gap in the numbering and a jump beyond the last step.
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
            // The jump step counts from 1, the map from 0. A jump to 4 at position 1 continues at
            // position 3; a target of 0 turns into -1 and is refused below like a backward jump.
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
        // A rotation step answers with its own position, whereas an action-on-NOK or synchro step
        // passes on what was recorded before it.
        const long answer = rotation ? position : last;
        // A cycle may stop without an end step; its last step then ends the walk. Without this
        // test the lookup of the next step would return null and give -1.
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
    // Stores whole seconds in 32 bits, so the milliseconds of the date are lost and a reloaded
    // cycle can differ from the saved one under operator==.
    s.writeInt32(6, "tLastChangeDate", static_cast<std::int32_t>(tLastChangeDate.getSeconds()));
}

void Cycle::unserializeAttributes(Serializer& s)
{
    s.readBool(7, "bEnabled", bEnabled);
    s.readBool(1, "bRejectOnCycleAbort", bRejectOnCycleAbort);
    // The value passes through a local variable that starts with the current member, so an entry
    // that readInt32 leaves untouched keeps that member as it was.
    std::int32_t value = iId;
    s.readInt32(2, "iId", value);
    iId = value;
    s.readText(4, "sDescription", sDescription);
    s.readText(5, "sStorageVersion", sStorageVersion);
    value = tTypeTU;
    s.readInt32(8, "tTypeTU", value);
    tTypeTU = value;
    // Starts at 0 rather than at the present date, since the date is rebuilt from this value
    // alone.
    std::int32_t seconds = 0;
    s.readInt32(6, "tLastChangeDate", seconds);
    tLastChangeDate = TimeValue(seconds);
}

void Cycle::serializeRelations(Serializer& s)
{
    s.writeRelation("itsJogParameters", &itsJogParameters);
    s.writeRelation("itsSpindleCheckParameters", &itsSpindleCheckParameters);
    std::vector<Serializable*> bundles;
    for (const auto& bundle : itsCycleParameterPerSpindle)
        bundles.push_back(bundle.get());
    s.writeRelationArray("itsCycleParameterPerSpindle", bundles);
    std::vector<Serializable*> groups;
    for (const auto& group : itsGroupOfTools)
        groups.push_back(group.get());
    s.writeRelationArray("itsGroupOfTools", groups);
    // The map yields the steps in ascending number. Loading numbers them by arrival in
    // addItsMacStep, so this order is what preserves the sequence of the cycle.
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
    if (roleName == "itsCycleParameterPerSpindle" && className == "CycleParameterPerSpindle")
    {
        // The new bundle is owned by the cycle at once, so created stays false. Each call appends
        // one, so bundles already present remain in the list.
        itsCycleParameterPerSpindle.push_back(std::make_unique<CycleParameterPerSpindle>());
        return itsCycleParameterPerSpindle.back().get();
    }
    if (roleName == "itsGroupOfTools" && className == "GroupOfTools")
    {
        itsGroupOfTools.push_back(std::make_unique<GroupOfTools>());
        return itsGroupOfTools.back().get();
    }
    if (roleName == "itsMacStep")
    {
        // The new step is handed over by unserializeFillMap.
        created = true;
        // Searches within the class name, so a name with a prefix in front of JumpMacStep is
        // recognised too. The other roles require the exact class name.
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
    if (roleName == "itsJogParameters" && className == "JogParameters")
        return &itsJogParameters;
    if (roleName == "itsSpindleCheckParameters" && className == "SpindleCheckParameters")
        return &itsSpindleCheckParameters;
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
    // Takes ownership of the object in either case: a macro step is numbered and stored, something
    // else is deleted. Deleting null is harmless.
    if (auto step = dynamic_cast<MacStep*>(object))
        addItsMacStep(step);
    else
        delete object;
    // True says that the role was dealt with here, even when the object was no macro step.
    return true;
}

void Cycle::writeDescription(std::string& text)
{
    char number[32];
    std::snprintf(number, sizeof number, "%i", iId);
    // Appends to the text of the caller. The description is free text and has to be escaped, or a
    // character such as < would break the mark-up.
    text += "\t\t<PsetID>" + std::string(number) + "</PsetID>\n";
    text += "\t\t<GUID>" + getUniqueIdHexString() + "</GUID>\n";
    text += "\t\t<description>" + escapeMarkUpContent(sDescription) + "</description>\n";
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(tLastChangeDate.getSeconds()));
    text += "\t\t<last_change_date>" + std::string(number) + "</last_change_date>\n";
}

bool Cycle::isActionOnNOKStepLastStepForTool(std::uint32_t number, int spindle)
{
    const MacStep* step = getItsMacStep(number);
    // A number without a step, or with a step of another kind, counts as the last step and answers
    // true.
    if (!step || step->getMacStepType() != tyACTION_ON_NOK_MAC_STEP)
        return true;
    // Has to be tested before the call below, because isStepLastStepForTool logs an error and
    // answers false when no step follows.
    if (!getItsMacStep(number + 1))
        return true;
    return isStepLastStepForTool(number, spindle);
}

bool Cycle::isStepLastStepForAllTools(std::uint32_t number)
{
    std::vector<int> spindles;
    getListOfSpindles(spindles);
    // Remains true for a cycle without bundles, and the loop ends at the first spindle that still
    // has work to do.
    bool last = true;
    for (int spindle : spindles)
    {
        last = isStepLastStepForTool(number, spindle);
        if (!last)
            break;
    }
    return last;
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
    // The type is tested before the cast, and both must agree; otherwise the result is null, as it
    // is for a spindle without an action in that step.
    return action && action->getSpindleActionType() == 8 ? dynamic_cast<ExternalToolStep*>(action) : nullptr;
}

StopCondition* Cycle::getStopCondition(std::uint32_t number, int spindle) const
{
    // Each link of the chain may be missing, and a missing one gives null instead of a stop
    // condition.
    const SpindleAction* action = getSpindleAction(number, spindle);
    const Strategy* strategy = action ? action->getStrategy() : nullptr;
    return strategy ? strategy->getItsStopCondition() : nullptr;
}

bool Cycle::getStopConditionType(std::uint32_t number, int spindle, int& controlType) const
{
    SpindleAction* action = getSpindleAction(number, spindle);
    Strategy* strategy = nullptr;
    // These three step classes are asked through getters of their own, so the class is found by
    // casting. On a false answer controlType keeps the value of the caller.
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
    // With rotation 0 for spindle 1, rotation 1 for spindle 2 and an end step, step 0 is the last
    // one for spindle 1 but not for spindle 2. Synchro and action-on-NOK steps do not count as
    // work for the spindle.
    for (std::uint32_t k = number + 1; k < count; ++k)
    {
        const MacStep* step = getItsMacStep(k);
        if (!step)
            continue;
        const int type = step->getMacStepType();
        // A jump is not followed, so the steps after it are unknown here and the answer is the
        // cautious one.
        if (type == tyJUMP_MAC_STEP)
            return false;
        if (type == tyROTATION_MAC_STEP)
        {
            auto rotation = dynamic_cast<const RotationMacStep*>(step);
            if (rotation && rotation->isSpindleEnabled(spindle))
                return false;
        }
        // Steps behind an end step are not looked at.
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
    // Counts places in the map, which equal the step numbers as long as the numbering has no gaps.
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
    // A step number without a step, a step of another kind and a spindle without an action all
    // give null, so callers need a single test.
    if (!step || step->getMacStepType() != tyROTATION_MAC_STEP)
        return nullptr;
    auto rotation = dynamic_cast<const RotationMacStep*>(step);
    return rotation ? rotation->getSpindleActionOfSpindle(spindle) : nullptr;
}

int Cycle::getSpindleActionType(std::uint32_t number, int spindle) const
{
    const SpindleAction* action = getSpindleAction(number, spindle);
    // -1 stands for no action, which hasExternalToolStep uses to pass over steps that are not
    // rotations.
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
    // Gives the whole cycle to one spindle: bundles, rotation steps, action-on-NOK parameters and
    // groups end up with the same number, and they must change together or lookups by spindle
    // would miss. Several bundles would then share the number, and a lookup would find the first.
    for (const auto& bundle : itsCycleParameterPerSpindle)
        bundle->setUiSpindleNumber(spindle);
    for (const auto& entry : itsMacStep)
    {
        if (auto rotation = dynamic_cast<RotationMacStep*>(entry.second.get()))
        {
            for (const auto& idBroche : rotation->getItsIdBroche())
                idBroche->setISpindleNb(static_cast<int>(spindle));
            // The text of enabled spindles is replaced as well, so that it names the same spindle
            // as the entries changed above.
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
    // Read once, as it is the same for each rotation step. The first step whose groups are not
    // covered by it is logged with both lists and ends the check; a cycle without rotation steps
    // is coherent.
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
                // The first tool of the first group is remembered as the reference for the
                // association test below.
                if (!haveFirst)
                {
                    haveFirst = true;
                    first = tool;
                }
                if (getSpindleActionType(k, static_cast<int>(tool)) == 8)
                {
                    // A later hit replaces an earlier one. For a group of tools 1 and 2, an
                    // external step on tool 1 alone is accepted, whereas one on tool 2 makes
                    // external 2 and first 1, which is invalid.
                    external = tool;
                    found = true;
                }
            }
    if (!found)
        return false;
    // A valid cycle with an external tool step has one macro step and one group, and the step
    // belongs to the first tool. The first rule that is broken is the one that gets logged.
    if (count != 1)
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "hasExternalToolStep", "NB of MacStep > 1");
    else if (itsGroupOfTools.size() != 1)
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "hasExternalToolStep", "NB of GroupOfTools > 1");
    else if (first != external)
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "hasExternalToolStep",
                    "ExternalToolStep not associated with 1st tool");
    else
        cycleValid = true;
    // The answer says that a step was found, not that it is valid. Since cycleValid is false
    // without such a step too, callers must look at both.
    return true;
}

namespace
{
// The reference amplitude of position i: the amplitude of the nearest earlier
// position that is not a prevailing step; false when there is none (or i is 0).
bool pulseReference(const std::vector<int>& types, const std::vector<double>& amplitudes, std::size_t i,
                    double& reference)
{
    const int kPrevailing = 4;
    // The index is lowered before the body runs, so the search covers i - 1 down to 0 and does
    // nothing for i = 0, without wrapping the unsigned index.
    for (std::size_t j = i; j-- > 0;)
        if (types[j] != kPrevailing)
        {
            reference = amplitudes[j];
            return true;
        }
    return false;
}
} // namespace

int Cycle::checkToolCharacteristics(std::uint32_t spindle, const ToolParameters* tool, CheckReport* report,
                                    bool& jogEnabled, bool reportAll)
{
    // Set before the argument test, so the caller gets a defined value on the error path too.
    jogEnabled = false;
    if (!tool || !report)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "checkToolCharacteristics", "Bad tool parameter");
        return Enum_ERROR_CRITICAL_TOOL;
    }
    int status = 0;
    const CycleParameterPerSpindle* bundle = getItsCycleParameterPerSpindle(spindle);
    // Without a bundle these checks are skipped and so are the rotation steps below, which need
    // the bundle; action-on-NOK steps are still checked.
    if (bundle)
    {
        if (bundle->getItsGyroMonitoringParameters()->getBECompassEnabled())
            status = bundle->getItsGyroMonitoringParameters()->check(tool, report, false);
        status |= bundle->check(tool, report, false);
        // Optional features are checked when they are enabled, so stale values of a disabled one
        // raise no finding.
        if (bundle->getItsJogParametersPerSpindle()->getBJogEnabled())
        {
            jogEnabled = true;
            status |= bundle->getItsJogParametersPerSpindle()->check(tool, bundle, report, false);
        }
        if (bundle->getItsSocketRelaxationParameters()->getBSocketRelaxationEnabled())
            status |= bundle->getItsSocketRelaxationParameters()->check(tool, bundle, report, false, true);
    }

    const std::size_t count = getNbMacStep();
    // One slot per step, with -1 and 100.0 for steps that supply no value of their own. Later
    // steps read the earlier slots to find their reference amplitude.
    std::vector<int> types(count, -1);
    std::vector<double> amplitudes(count, 100.0);
    // The walk ends as soon as the status exceeds 0x20: a finding of 0x1 lets it go on, whereas
    // 0x100 from the bundle means that no step is checked.
    for (std::uint32_t i = 0; status <= 0x20 && i < getNbMacStep() && i < count; ++i)
    {
        MacStep* step = getItsMacStep(i);
        if (!step)
        {
            KVR7_LOG_AT(*this, Loggable::WARNING, "Cycle", "checkToolCharacteristics",
                        "The current Mac step is null, ignore it and consider the next one.");
            continue;
        }
        auto* rotation = dynamic_cast<RotationMacStep*>(step);
        if (rotation && step->getMacStepType() == tyROTATION_MAC_STEP && bundle)
        {
            // The action's findings go to the report with the status they set.
            status |= rotation->checkSpindleAction(static_cast<int>(spindle), tool, bundle, report);
            if (tool->isPulseTool())
            {
                if (const SpindleAction* action =
                        rotation->getSpindleActionOfSpindle(static_cast<int>(spindle)))
                    types[i] = action->getSpindleActionType();
                else
                    KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "checkToolCharacteristics",
                                "Unknown spindle action " << types[i]);
                const unsigned amplitudeId = 116;
                double amplitude = amplitudes[i];
                // Works on a local copy, so the slot keeps its 100.0 unless the rotation step
                // reports an amplitude for this spindle.
                if (rotation->find(static_cast<int>(spindle), amplitudeId, amplitude))
                    amplitudes[i] = amplitude;
                double reference = 100.0;
                // Amplitudes must not fall from step to step. With rotation steps of 60, 80 and
                // 70, the third is below 80 and gives 0x200000; if the second has type 4 it is
                // passed over, the reference is 60 and 70 is accepted.
                const bool compared = i > 0 && pulseReference(types, amplitudes, i, reference);
                // A NaN amplitude is lower than any reference.
                if (compared && !(amplitudes[i] >= reference))
                {
                    KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "checkToolCharacteristics",
                                "PulseAmplitude: " << ModelCheck::text(amplitudes[i])
                                                   << " should be >= " << ModelCheck::text(reference));
                    report->add(spindle, types[i], static_cast<Enum_ERROR>(0x200000), 116, 18, reference,
                                100.0);
                    status |= 0x200000;
                }
                else if (reportAll)
                {
                    const double minimum = i == 0 ? 100.0 : compared ? reference : amplitudes[i];
                    report->add(spindle, types[i], Enum_ERROR_NO, 116, 18, minimum, 100.0);
                }
            }
        }
        else if (step->getMacStepType() == tyACTION_ON_NOK_MAC_STEP)
        {
            if (auto* action = dynamic_cast<ActionOnNOKMacStep*>(step))
                status |= action->check(tool, report, true);
        }
    }

    bool cycleValid = false;
    // Runs even if the walk over the steps stopped early, because it looks at the structure of the
    // cycle and not at the values.
    if (hasExternalToolStep(cycleValid) && !cycleValid)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "Cycle", "checkToolCharacteristics",
                    "external tool step found, check cycle invalid");
        report->add(spindle, -1, static_cast<Enum_ERROR>(0x40000), -1, 18, 0.0, 0.0);
        status |= 0x40000;
    }
    return status;
}

namespace
{
// The spindle marker that leads a comparison line.
std::string markedFile(std::uint32_t spindle)
{
    char text[48];
    // Spindle 3 gives [TU:3]Cycle, which takes the place of the plain file name in the log line.
    std::snprintf(text, sizeof text, "[TU:%i]Cycle", static_cast<int>(spindle));
    return text;
}
} // namespace

// The log macros use the this pointer and the comparison macro returns false from the method
// around it, so they work only inside members of the class that return bool.
#define OVIK_COMPARE_LOG(level, spindle, message)                                                            \
    KVR7_LOG_AT(*this, level, markedFile(spindle).c_str(), "compareHALQAdvancedParameters", message)
#define OVIK_COMPARE_LOG_PLAIN(level, message)                                                               \
    KVR7_LOG_AT(*this, level, "Cycle", "compareHALQAdvancedParameters", message)
// Exact comparison: a NaN differs from everything.
#define OVIK_COMPARE_VALUE(a, b, spindle, message)                                                           \
    if (!((a) == (b)))                                                                                       \
    {                                                                                                        \
        OVIK_COMPARE_LOG(Loggable::WARNING, spindle, message);                                               \
        return false;                                                                                        \
    }

bool Cycle::compareStopConditions(const StopCondition& mine, const StopCondition& theirs,
                                  std::uint32_t n) const
{
    const MonitoringTorque& myTorque = *mine.getItsMonitoringTorque();
    const MonitoringTorque& theirTorque = *theirs.getItsMonitoringTorque();
    const MonitoringAngle& myAngle = *mine.getItsMonitoringAngle();
    const MonitoringAngle& theirAngle = *theirs.getItsMonitoringAngle();
    // The casts give access to the target values, which the base class does not offer here. If the
    // control type and the class disagree, the cast is null and the code falls through to the
    // error at the end.
    const auto* myTorqueControl = dynamic_cast<const ControlTorque*>(&mine);
    const auto* theirTorqueControl = dynamic_cast<const ControlTorque*>(&theirs);
    const auto* myAngleControl = dynamic_cast<const ControlAngle*>(&mine);
    const auto* theirAngleControl = dynamic_cast<const ControlAngle*>(&theirs);
    if (mine.getControlType() == Enum_CONTROL_TORQUE && myTorqueControl && theirTorqueControl)
    {
        // Values are compared one at a time, and the first difference is logged and ends the
        // method. The angle threshold is part of the comparison for torque control but not for
        // angle control.
        OVIK_COMPARE_VALUE(myTorqueControl->getRTargetTorque(), theirTorqueControl->getRTargetTorque(), n,
                           "TargetTorque differents")
        OVIK_COMPARE_VALUE(mine.getRAbortAngle(), theirs.getRAbortAngle(), n, "AbortAngle differents")
        OVIK_COMPARE_VALUE(myTorque.getRMinTorque(), theirTorque.getRMinTorque(), n, "MinTorque differents")
        OVIK_COMPARE_VALUE(myTorque.getRMaxTorque(), theirTorque.getRMaxTorque(), n, "MaxTorque differents")
        OVIK_COMPARE_VALUE(myAngle.getRAngleThreshold(), theirAngle.getRAngleThreshold(), n,
                           "AngleThreshold differents")
        OVIK_COMPARE_VALUE(myAngle.getRMinAngle(), theirAngle.getRMinAngle(), n, "MinAngle differents")
        OVIK_COMPARE_VALUE(myAngle.getRMaxAngle(), theirAngle.getRMaxAngle(), n, "MaxAngle differents")
        return true;
    }
    if (mine.getControlType() == Enum_CONTROL_ANGLE && myAngleControl && theirAngleControl)
    {
        OVIK_COMPARE_VALUE(myAngleControl->getRTargetAngle(), theirAngleControl->getRTargetAngle(), n,
                           "TargetAngle differents")
        OVIK_COMPARE_VALUE(mine.getRAbortTorque(), theirs.getRAbortTorque(), n, "AbortTorque differents")
        OVIK_COMPARE_VALUE(myTorque.getRMinTorque(), theirTorque.getRMinTorque(), n, "MinTorque differents")
        OVIK_COMPARE_VALUE(myTorque.getRMaxTorque(), theirTorque.getRMaxTorque(), n, "MaxTorque differents")
        OVIK_COMPARE_VALUE(myAngle.getRMinAngle(), theirAngle.getRMinAngle(), n, "MinAngle differents")
        OVIK_COMPARE_VALUE(myAngle.getRMaxAngle(), theirAngle.getRMaxAngle(), n, "MaxAngle differents")
        return true;
    }
    OVIK_COMPARE_LOG_PLAIN(Loggable::ERROR, "Unexpected StopCondition: " << mine.getControlType());
    return false;
}

bool Cycle::compareHALQAdvancedParameters(const Cycle& other)
{
    // Equal counts are required first, as the loop below starts from the bundles of this cycle and
    // looks up the partner by spindle number, whatever its place in the list.
    if (itsCycleParameterPerSpindle.size() != other.itsCycleParameterPerSpindle.size())
    {
        OVIK_COMPARE_LOG_PLAIN(Loggable::WARNING, "NbCycleParameterPerSpindle differents");
        return false;
    }
    for (const auto& bundle : itsCycleParameterPerSpindle)
    {
        const std::uint32_t n = bundle->getUiSpindleNumber();
        const CycleParameterPerSpindle* theirs = other.getItsCycleParameterPerSpindle(n);
        if (!theirs)
        {
            OVIK_COMPARE_LOG(Loggable::WARNING, n, "CycleParameterPerSpindle for comparison NULL");
            return false;
        }
        OVIK_COMPARE_VALUE(bundle->getItsCalibrationFactorsParameters()->getTRunReverseDirection(),
                           theirs->getItsCalibrationFactorsParameters()->getTRunReverseDirection(), n,
                           "CycleParameterPerSpindle:RunReverseDirection differents")
        OVIK_COMPARE_VALUE(bundle->getItsQuenvardParameters()->getBQuenvardEnabled(),
                           theirs->getItsQuenvardParameters()->getBQuenvardEnabled(), n,
                           "QuenvardEnable differents")
        OVIK_COMPARE_VALUE(bundle->getItsQuenvardParameters()->getRQuenvardTime(),
                           theirs->getItsQuenvardParameters()->getRQuenvardTime(), n,
                           "QuenvardTime differents")
        const MeasurementControl& mine = *bundle->getItsMeasurementControl();
        const MeasurementControl& their = *theirs->getItsMeasurementControl();
        OVIK_COMPARE_VALUE(mine.getRRemoveFastenerTorqueLimit(), their.getRRemoveFastenerTorqueLimit(), n,
                           "MeasurementControl:RemoveFastenerTorqueLimit differents")
        OVIK_COMPARE_VALUE(mine.getRCycleStartTorque(), their.getRCycleStartTorque(), n,
                           "MeasurementControl:CycleStartTorque differents")
        OVIK_COMPARE_VALUE(mine.getRPulseThreshold(), their.getRPulseThreshold(), n,
                           "MeasurementControl:PulseThreshold differents")
    }

    // Unlike operator==, which ignores the order, this comparison pairs the steps by number.
    const std::uint32_t count = getNbMacStep();
    if (count != other.itsMacStep.size())
    {
        OVIK_COMPARE_LOG_PLAIN(Loggable::WARNING, "NbMacStep differents");
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const MacStep* step = getItsMacStep(i);
        const MacStep* theirStep = other.getItsMacStep(i);
        if (!step)
        {
            OVIK_COMPARE_LOG_PLAIN(Loggable::ERROR, "MacStep NULL for index " << static_cast<int>(i));
            return false;
        }
        if (!theirStep)
        {
            OVIK_COMPARE_LOG_PLAIN(Loggable::ERROR,
                                   "MacStep for comparison NULL for index " << static_cast<int>(i));
            return false;
        }
        const auto* rotation = dynamic_cast<const RotationMacStep*>(step);
        const auto* theirRotation = dynamic_cast<const RotationMacStep*>(theirStep);
        // Where neither side is a rotation step the pair is passed over without a look at its
        // contents; a rotation step against another kind is a difference.
        if (!rotation && !theirRotation)
            continue;
        if (!rotation)
        {
            OVIK_COMPARE_LOG_PLAIN(Loggable::WARNING,
                                   "RotationMacStep NULL for index " << static_cast<int>(i));
            return false;
        }
        if (!theirRotation)
        {
            OVIK_COMPARE_LOG_PLAIN(Loggable::WARNING,
                                   "RotationMacStep for comparison NULL for index " << static_cast<int>(i));
            return false;
        }
        for (const auto& idBroche : rotation->getItsIdBroche())
        {
            const int spindleNumber = idBroche->getISpindleNb();
            const auto n = static_cast<std::uint32_t>(spindleNumber);
            const IdBroche* theirIdBroche = theirRotation->getItsIdBroche(spindleNumber);
            if (!theirIdBroche)
            {
                OVIK_COMPARE_LOG(Loggable::WARNING, n, "IdBroche for comparison NULL");
                return false;
            }
            SpindleAction* action = idBroche->getItsSpindleAction();
            SpindleAction* theirAction = theirIdBroche->getItsSpindleAction();
            // Two missing actions count as equal, while one missing action is a difference that
            // names the side it is missing on.
            if (!action && !theirAction)
                continue;
            if (!action)
            {
                OVIK_COMPARE_LOG(Loggable::WARNING, n, "SpindleAction NULL");
                return false;
            }
            if (!theirAction)
            {
                OVIK_COMPARE_LOG(Loggable::WARNING, n, "SpindleAction for comparison NULL");
                return false;
            }
            // The types have to agree before the strategies are compared, as the stop conditions
            // would otherwise belong to different kinds of action.
            if (action->getSpindleActionType() != theirAction->getSpindleActionType())
            {
                OVIK_COMPARE_LOG(Loggable::WARNING, n, "Enum_SpindleAction differents");
                return false;
            }
            // Only a tightening step holds a tightening strategy.
            auto* tightening = dynamic_cast<TighteningStep*>(action);
            auto* theirTightening = dynamic_cast<TighteningStep*>(theirAction);
            const StopCondition* condition =
                tightening ? tightening->getItsTighteningStrategy()->getItsStopCondition() : nullptr;
            const StopCondition* theirCondition =
                theirTightening ? theirTightening->getItsTighteningStrategy()->getItsStopCondition()
                                : nullptr;
            if (!condition)
            {
                OVIK_COMPARE_LOG(Loggable::ERROR, n, "StopCondition is NULL");
                return false;
            }
            if (!theirCondition)
            {
                OVIK_COMPARE_LOG(Loggable::ERROR, n, "StopCondition for comparison is NULL");
                return false;
            }
            // compareStopConditions picks its set of values by the control type of this side
            // alone, so equal types are established first.
            if (condition->getControlType() != theirCondition->getControlType())
            {
                OVIK_COMPARE_LOG(Loggable::WARNING, n, "StopCondition differents");
                return false;
            }
            if (!compareStopConditions(*condition, *theirCondition, n))
                return false;
        }
    }
    return true;
}

#undef OVIK_COMPARE_VALUE
#undef OVIK_COMPARE_LOG_PLAIN
#undef OVIK_COMPARE_LOG
