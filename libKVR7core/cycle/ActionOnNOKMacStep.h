/*
 * Declares the cycle step that reacts to a NOK result. It holds separate settings for the first
 * and the last test, a number of tests with a running count of those left, the ANOK groups, and a
 * list of per-spindle parameters that the step owns. A Cycle creates or clones the step, reloads
 * the running count through resetRemainingTests, checks the step against a tool and drops links
 * from its ANOK list when a group of tools leaves. Storage goes through the serialize and
 * unserialize overrides.
 */
#pragma once

#include "ANOKGroupList.h"
#include "ActOnNOKParametersPerSpin.h"
#include "MacStep.h"

#include <memory>
#include <vector>

class CheckReport;
class ToolParameters;

enum tyUSED_SPINDLE_ACTION_ON_NOK
{
    tyUSED_NONE = 3
};

enum Enum_ACTION_TO_DO_ON_NOK
{
    Enum_ACT_END = 0
};

// What the cycle does when a result is NOK, tested a number of times.
class ActionOnNOKMacStep : public MacStep
{
public:
    using ParametersList = std::vector<std::unique_ptr<ActOnNOKParametersPerSpin>>;

    ActionOnNOKMacStep() = default;
    // Starts from the member defaults before assigning, so remainingTests is 1 in a new copy
    // whatever the source had left; call resetRemainingTests before counting with it.
    ActionOnNOKMacStep(const ActionOnNOKMacStep& other) : ActionOnNOKMacStep() { *this = other; }
    // The remaining-tests counter is not copied.
    ActionOnNOKMacStep& operator=(const ActionOnNOKMacStep& other);
    ~ActionOnNOKMacStep() override = default;

    std::string getClassName() const override { return "ActionOnNOKMacStep"; }
    void resetToDefaults() override;
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // The caller owns the result. Cycle::copyMacStep clones a step this way and then links the
    // clone's ANOK groups to the groups of its own cycle.
    MacStep* clone() const override { return new ActionOnNOKMacStep(*this); }
    int getMacStepType() const override { return tyACTION_ON_NOK_MAC_STEP; }
    bool operator==(const MacStep& other) const override;

    int getOnFirstTest_tToolsForAction() const { return OnFirstTest_tToolsForAction; }
    void setOnFirstTest_tToolsForAction(int v) { OnFirstTest_tToolsForAction = v; }
    int getOnFirstTest_tToolsForLoosening() const { return OnFirstTest_tToolsForLoosening; }
    void setOnFirstTest_tToolsForLoosening(int v) { OnFirstTest_tToolsForLoosening = v; }
    std::uint32_t getOnFirstTest_uiJumpStepId() const { return OnFirstTest_uiJumpStepId; }
    void setOnFirstTest_uiJumpStepId(std::uint32_t v) { OnFirstTest_uiJumpStepId = v; }
    int getOnLastTest_tAction() const { return OnLastTest_tAction; }
    void setOnLastTest_tAction(int v) { OnLastTest_tAction = v; }
    int getOnLastTest_tToolsForAction() const { return OnLastTest_tToolsForAction; }
    void setOnLastTest_tToolsForAction(int v) { OnLastTest_tToolsForAction = v; }
    int getOnLastTest_tToolsForLoosening() const { return OnLastTest_tToolsForLoosening; }
    void setOnLastTest_tToolsForLoosening(int v) { OnLastTest_tToolsForLoosening = v; }
    std::uint32_t getOnLastTest_uiJumpStepId() const { return OnLastTest_uiJumpStepId; }
    void setOnLastTest_uiJumpStepId(std::uint32_t v) { OnLastTest_uiJumpStepId = v; }
    std::uint32_t getUiNumberOfTests() const { return uiNumberOfTests; }
    // Leaves remainingTests as it is: after setUiNumberOfTests(3) on a new step one test still
    // remains, and resetRemainingTests raises that to 3.
    void setUiNumberOfTests(std::uint32_t v) { uiNumberOfTests = v; }

    std::uint32_t getRemainingTests() const { return remainingTests; }
    void setRemainingTests(std::uint32_t v) { remainingTests = v; }
    void resetRemainingTests() { remainingTests = uiNumberOfTests; }
    // Stops at 0.
    void decrementRemainingTests();

    // Points at a member, so the result is never null and stays valid as long as the step lives.
    ANOKGroupList* getItsANOKGroupList() { return &itsANOKGroupList; }
    const ANOKGroupList* getItsANOKGroupList() const { return &itsANOKGroupList; }
    const ParametersList& getItsActOnNOKParametersPerSpin() const { return itsActOnNOKParametersPerSpin; }
    ActOnNOKParametersPerSpin* getItsActOnNOKParametersPerSpin(std::uint32_t spindle) const;
    ActOnNOKParametersPerSpin* newItsActOnNOKParametersPerSpin();
    ActOnNOKParametersPerSpin*
    addCopyOfActOnNOKParametersPerSpin(const ActOnNOKParametersPerSpin& parameters);
    void deleteItsActOnNOKParametersPerSpin(ActOnNOKParametersPerSpin* parameters);
    // The list holds unique_ptr, so clearing it destroys the entries, and pointers obtained from
    // it earlier dangle.
    void deleteAllItsActOnNOKParametersPerSpin() { itsActOnNOKParametersPerSpin.clear(); }

    bool isLooseningUsed() const;
    // On a tool with winch no tool loosens; answers whether it is one.
    bool disableLooseningForVoskaTool(const ToolParameters& tool);
    // Cycle::checkToolCharacteristics ORs the returned bits into its status, where a total above
    // 0x20 ends its walk over the steps.
    int check(const ToolParameters* tool, CheckReport* report, int ignored) const;

private:
    int readEnumeration(Serializer& s, int index, const char* key, int upper, int replacement,
                        const char* replacementName, int current);

    int OnFirstTest_tToolsForAction = 0;
    int OnFirstTest_tToolsForLoosening = 0;
    std::uint32_t OnFirstTest_uiJumpStepId = 1;
    int OnLastTest_tAction = Enum_ACT_END;
    int OnLastTest_tToolsForAction = 0;
    int OnLastTest_tToolsForLoosening = 0;
    std::uint32_t OnLastTest_uiJumpStepId = 1;
    std::uint32_t uiNumberOfTests = 1;
    std::uint32_t remainingTests = 1;

    ANOKGroupList itsANOKGroupList;
    // Sole owner of the entries. A unique_ptr cannot be copied, which is why copying this class
    // needs a hand-written assignment.
    ParametersList itsActOnNOKParametersPerSpin;
};
