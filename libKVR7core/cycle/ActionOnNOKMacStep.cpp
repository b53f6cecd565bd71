/*
 * Keeps the data of a step that reacts to NOK results: settings for the first and last test,
 * per-spindle parameters it owns and a list of ANOK groups held by value. A check goes from the
 * step to the parameters of each spindle, but only when loosening is in use. Copying, comparing
 * and storing cover the settings together with the owned objects. On reading, an enumeration value
 * outside its range is replaced by a default.
 */
#include "ActionOnNOKMacStep.h"

#include "CollectionEquality.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

ActionOnNOKMacStep& ActionOnNOKMacStep::operator=(const ActionOnNOKMacStep& other)
{
    if (this == &other)
        return *this;
    // The old entries go first, as the loop below appends copies; without this the step would hold
    // both sets.
    deleteAllItsActOnNOKParametersPerSpin();
    MacStep::operator=(other);
    OnFirstTest_tToolsForAction = other.OnFirstTest_tToolsForAction;
    OnFirstTest_tToolsForLoosening = other.OnFirstTest_tToolsForLoosening;
    OnFirstTest_uiJumpStepId = other.OnFirstTest_uiJumpStepId;
    OnLastTest_tAction = other.OnLastTest_tAction;
    OnLastTest_tToolsForAction = other.OnLastTest_tToolsForAction;
    OnLastTest_tToolsForLoosening = other.OnLastTest_tToolsForLoosening;
    OnLastTest_uiJumpStepId = other.OnLastTest_uiJumpStepId;
    uiNumberOfTests = other.uiNumberOfTests;
    // Brings over the number of groups but not their links; these must be set again, to the new
    // owner's groups of tools.
    itsANOKGroupList = other.itsANOKGroupList;
    for (const auto& parameters : other.itsActOnNOKParametersPerSpin)
        addCopyOfActOnNOKParametersPerSpin(*parameters);
    return *this;
}

void ActionOnNOKMacStep::resetToDefaults()
{
    // The count of tests left outlives the reset, unlike the settings.
    const std::uint32_t remaining = remainingTests;
    *this = ActionOnNOKMacStep();
    remainingTests = remaining;
}

bool ActionOnNOKMacStep::operator==(const MacStep& other) const
{
    if (this == &other)
        return true;
    // Null when the other step is of another class, which makes the two unequal.
    auto step = dynamic_cast<const ActionOnNOKMacStep*>(&other);
    return step && OnFirstTest_tToolsForAction == step->OnFirstTest_tToolsForAction &&
           OnFirstTest_tToolsForLoosening == step->OnFirstTest_tToolsForLoosening &&
           OnFirstTest_uiJumpStepId == step->OnFirstTest_uiJumpStepId &&
           OnLastTest_tAction == step->OnLastTest_tAction &&
           OnLastTest_tToolsForAction == step->OnLastTest_tToolsForAction &&
           OnLastTest_tToolsForLoosening == step->OnLastTest_tToolsForLoosening &&
           OnLastTest_uiJumpStepId == step->OnLastTest_uiJumpStepId &&
           // The remaining-tests counter is run-time state, neither stored nor copied.
           uiNumberOfTests == step->uiNumberOfTests && itsANOKGroupList == step->itsANOKGroupList &&
           MacStep::operator==(other) &&
           compareCollections(itsActOnNOKParametersPerSpin, step->itsActOnNOKParametersPerSpin, false);
}

void ActionOnNOKMacStep::decrementRemainingTests()
{
    if (remainingTests > 0)
        --remainingTests;
}

ActOnNOKParametersPerSpin* ActionOnNOKMacStep::getItsActOnNOKParametersPerSpin(std::uint32_t spindle) const
{
    // If two entries carry the same number, the first one added is returned.
    for (const auto& parameters : itsActOnNOKParametersPerSpin)
        if (parameters->getUiSpindleNumber() == spindle)
            return parameters.get();
    return nullptr;
}

ActOnNOKParametersPerSpin* ActionOnNOKMacStep::newItsActOnNOKParametersPerSpin()
{
    itsActOnNOKParametersPerSpin.push_back(std::make_unique<ActOnNOKParametersPerSpin>());
    return itsActOnNOKParametersPerSpin.back().get();
}

ActOnNOKParametersPerSpin*
ActionOnNOKMacStep::addCopyOfActOnNOKParametersPerSpin(const ActOnNOKParametersPerSpin& parameters)
{
    itsActOnNOKParametersPerSpin.push_back(std::make_unique<ActOnNOKParametersPerSpin>(parameters));
    return itsActOnNOKParametersPerSpin.back().get();
}

void ActionOnNOKMacStep::deleteItsActOnNOKParametersPerSpin(ActOnNOKParametersPerSpin* parameters)
{
    auto it = std::find_if(itsActOnNOKParametersPerSpin.begin(), itsActOnNOKParametersPerSpin.end(),
                           [parameters](const auto& entry) { return entry.get() == parameters; });
    if (it != itsActOnNOKParametersPerSpin.end())
        itsActOnNOKParametersPerSpin.erase(it);
}

bool ActionOnNOKMacStep::isLooseningUsed() const
{
    // The first-test setting counts only from two tests on. With one test, first set and last none
    // give false; with two tests the same settings give true.
    return (uiNumberOfTests >= 2 && OnFirstTest_tToolsForLoosening != tyUSED_NONE) ||
           OnLastTest_tToolsForLoosening != tyUSED_NONE;
}

bool ActionOnNOKMacStep::disableLooseningForVoskaTool(const ToolParameters& tool)
{
    // The return value tells that the tool has a winch, even if both settings were already none.
    const bool winch = tool.isKVR2ToolWithWinch();
    if (winch)
    {
        OnFirstTest_tToolsForLoosening = tyUSED_NONE;
        OnLastTest_tToolsForLoosening = tyUSED_NONE;
    }
    return winch;
}

int ActionOnNOKMacStep::check(const ToolParameters* tool, CheckReport* report, int) const
{
    // Without loosening the reverse values do not matter to the status, so the per-spindle checks
    // are skipped. The null test here also means that those checks get non-null pointers.
    if (!tool || !report || !isLooseningUsed())
        return 0;
    // Refused before the spindles are looked at, with no entry added to the report. After
    // disableLooseningForVoskaTool has cleared both settings, the step returns 0 above instead.
    if (tool->isKVR2ToolWithWinch())
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "ActionOnNOKMacStep", "check",
                    "RunReverse can not be associated to VOSKA tool");
        return 0x100000;
    }
    int status = 0;
    // Later entries are checked even after an error, so the report covers all of them and the
    // result joins their bits. Full reporting and full check are both on.
    for (const auto& parameters : itsActOnNOKParametersPerSpin)
        status |= parameters->check(tool, report, true, true);
    return status;
}

void ActionOnNOKMacStep::serializeAttributes(Serializer& s)
{
    MacStep::serializeAttributes(s);
    // This class's own indices start at 100, after the base class has written its part; the reader
    // uses the same numbers.
    s.writeInt32(100, "OnFirstTest_tToolsForAction", OnFirstTest_tToolsForAction);
    s.writeInt32(101, "OnFirstTest_tToolsForLoosening", OnFirstTest_tToolsForLoosening);
    s.writeUInt32(102, "OnFirstTest_uiJumpStepId", OnFirstTest_uiJumpStepId);
    s.writeInt32(103, "OnLastTest_tAction", OnLastTest_tAction);
    s.writeInt32(104, "OnLastTest_tToolsForAction", OnLastTest_tToolsForAction);
    s.writeInt32(105, "OnLastTest_tToolsForLoosening", OnLastTest_tToolsForLoosening);
    s.writeUInt32(106, "OnLastTest_uiJumpStepId", OnLastTest_uiJumpStepId);
    s.writeUInt32(107, "uiNumberOfTests", uiNumberOfTests);
}

int ActionOnNOKMacStep::readEnumeration(Serializer& s, int index, const char* key, int upper, int replacement,
                                        const char* replacementName, int current)
{
    // Preloaded for the read; when the key cannot be read the current value is kept, and no error
    // is logged here.
    std::int32_t value = current;
    if (!s.readInt32(index, key, value))
        return current;
    // Both ends are excluded: an upper of 5 accepts 0 to 4, an upper of 2 accepts 0 and 1. A
    // stored 5 for a tool choice thus becomes tyUSED_NONE.
    if (isStrictlyBetween(-1, upper, value, key))
        return value;
    KVR7_LOG_AT(*this, Loggable::ERROR, "ActionOnNOKMacStep", "unserializeAttributes",
                "Reading Error param : " << key << " set to default value : " << replacementName);
    return replacement;
}

void ActionOnNOKMacStep::unserializeAttributes(Serializer& s)
{
    MacStep::unserializeAttributes(s);
    OnFirstTest_tToolsForAction = readEnumeration(s, 100, "OnFirstTest_tToolsForAction", 5, tyUSED_NONE,
                                                  "tyUSED_NONE", OnFirstTest_tToolsForAction);
    OnFirstTest_tToolsForLoosening = readEnumeration(s, 101, "OnFirstTest_tToolsForLoosening", 5, tyUSED_NONE,
                                                     "tyUSED_NONE", OnFirstTest_tToolsForLoosening);
    s.readUInt32(102, "OnFirstTest_uiJumpStepId", OnFirstTest_uiJumpStepId);
    // Only two values are accepted here, and the fallback is Enum_ACT_END.
    OnLastTest_tAction =
        readEnumeration(s, 103, "OnLastTest_tAction", 2, Enum_ACT_END, "Enum_ACT_END", OnLastTest_tAction);
    OnLastTest_tToolsForAction = readEnumeration(s, 104, "OnLastTest_tToolsForAction", 5, tyUSED_NONE,
                                                 "tyUSED_NONE", OnLastTest_tToolsForAction);
    OnLastTest_tToolsForLoosening = readEnumeration(s, 105, "OnLastTest_tToolsForLoosening", 5, tyUSED_NONE,
                                                    "tyUSED_NONE", OnLastTest_tToolsForLoosening);
    s.readUInt32(106, "OnLastTest_uiJumpStepId", OnLastTest_uiJumpStepId);
    s.readUInt32(107, "uiNumberOfTests", uiNumberOfTests);
}

void ActionOnNOKMacStep::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> parameters;
    for (const auto& entry : itsActOnNOKParametersPerSpin)
        parameters.push_back(entry.get());
    s.writeRelationArray("itsActOnNOKParametersPerSpin", parameters);
    s.writeRelation("itsANOKGroupList", &itsANOKGroupList);
}

Serializable* ActionOnNOKMacStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                                   const std::string& className, int,
                                                                   bool& created)
{
    created = false;
    // Each stored entry gets a new object, while the group list exists once as a member and is
    // filled in place.
    if (roleName == "itsActOnNOKParametersPerSpin" && className == "ActOnNOKParametersPerSpin")
        return newItsActOnNOKParametersPerSpin();
    if (roleName == "itsANOKGroupList" && className == "ANOKGroupList")
        return &itsANOKGroupList;
    return nullptr;
}
