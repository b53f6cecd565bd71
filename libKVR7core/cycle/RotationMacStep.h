#pragma once

#include "IdBroche.h"
#include "MacStep.h"

#include <memory>
#include <vector>

class CheckReport;
class CycleParameterPerSpindle;
class SpindleAction;
class ToolParameters;

// The macro step that turns spindles: it owns its spindle actions and the
// spindle references that say which spindle runs which action.
class RotationMacStep : public MacStep
{
public:
    using IdBrocheList = std::vector<std::unique_ptr<IdBroche>>;
    using SpindleActionList = std::vector<std::unique_ptr<SpindleAction>>;

    RotationMacStep();
    // One spindle action of that type on spindle 0.
    RotationMacStep(int spindleActionType, int controlCode);
    RotationMacStep(const RotationMacStep& other);
    RotationMacStep& operator=(const RotationMacStep& other);
    ~RotationMacStep() override;

    std::string getClassName() const override { return "RotationMacStep"; }
    void resetToDefaults() override { *this = RotationMacStep(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    MacStep* clone() const override { return new RotationMacStep(*this); }
    int getMacStepType() const override { return tyROTATION_MAC_STEP; }
    bool operator==(const MacStep& other) const override;
    void setNumOfTheStep(std::uint32_t number) override;

    bool getBContinueOnNok() const { return bContinueOnNok; }
    void setBContinueOnNok(bool value) { bContinueOnNok = value; }
    bool getBIgnoreNokForFinalReporting() const { return bIgnoreNokForFinalReporting; }
    void setBIgnoreNokForFinalReporting(bool value) { bIgnoreNokForFinalReporting = value; }
    bool getBRejectOnTimeout() const { return bRejectOnTimeout; }
    void setBRejectOnTimeout(bool value) { bRejectOnTimeout = value; }
    bool getBStoreResults() const { return bStoreResults; }
    void setBStoreResults(bool value) { bStoreResults = value; }
    double getRPostStepDelay() const { return rPostStepDelay; }
    void setRPostStepDelay(double value) { rPostStepDelay = value; }
    std::string getSEnabledSpindle() const { return sEnabledSpindle; }
    void setSEnabledSpindle(const std::string& value) { sEnabledSpindle = value; }

    const IdBrocheList& getItsIdBroche() const { return itsIdBroche; }
    void addItsIdBroche(IdBroche* idBroche);
    IdBroche* newItsIdBroche();
    // Hands the reference back to the caller.
    void removeItsIdBroche(IdBroche* idBroche);
    void deleteItsIdBroche(IdBroche* idBroche);
    const SpindleActionList& getItsSpindleAction() const { return itsSpindleAction; }
    void addItsSpindleAction(SpindleAction* action);
    // Hands the action back to the caller.
    void removeItsSpindleAction(SpindleAction* action);
    void deleteItsSpindleAction(SpindleAction* action);
    void cleanUpRelations();

    IdBroche* getItsIdBroche(int spindle) const;
    SpindleAction* getSpindleActionOfSpindle(int spindle) const;
    bool isSpindleEnabled(int spindle) const;
    // A parameter by identifier: the step's flags (as 0 or 1) and delay, else
    // the spindle's action; false when neither knows it.
    bool find(int spindle, const unsigned int& id, double& value) const;
    void getEnabledSpindles(std::vector<int>& spindles) const;
    bool isUsingAdditionalSensor(int spindle) const;
    // The spindle action's check status; its messages go to report, or are
    // not kept without one.
    int checkSpindleAction(int spindle, const ToolParameters* tool,
                           const CycleParameterPerSpindle* parameters, CheckReport* report = nullptr);
    // One list of spindles per spindle action.
    std::vector<std::vector<int>> getSpindleGroups() const;
    // A new spindle action of that type for every spindle of the list text.
    bool createSpindleAction(const std::string& spindles, int spindleActionType, int controlCode);

private:
    bool bContinueOnNok = false;
    bool bIgnoreNokForFinalReporting = false;
    bool bRejectOnTimeout = true;
    bool bStoreResults = false;
    double rPostStepDelay = 0.0;
    std::string sEnabledSpindle;

    IdBrocheList itsIdBroche;
    SpindleActionList itsSpindleAction;
};
