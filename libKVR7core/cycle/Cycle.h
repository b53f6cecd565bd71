#pragma once

#include "CycleParameterPerSpindle.h"
#include "GroupOfTools.h"
#include "JogParameters.h"
#include "MacStep.h"
#include "PsetInfo.h"
#include "SerializableCompatiblePersistentItem.h"
#include "SpindleCheckParameters.h"
#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CheckReport;
class ExternalToolStep;
class SpindleAction;
class StopCondition;
class ToolParameters;

// One PSet at the level of the whole cycle: identity, flags, its numbered
// macro steps, its groups of tools and one parameter bundle per spindle.
class Cycle : public SerializableCompatiblePersistentItem
{
public:
    // The feature ids the PSet is associated with.
    class FeatureManagementMetaData : public SerializableCompatiblePersistentItem
    {
    public:
        std::string getClassName() const override { return "FeatureManagementMetaData"; }
        void resetAttributes() override { resetToDefaults(); }
        void resetToDefaults() { aFeatureIdList.clear(); }
        void serializeAttributes(Serializer& serializer) override;
        void unserializeAttributes(Serializer& serializer) override;

        const std::vector<std::int32_t>& getAFeatureIdList() const { return aFeatureIdList; }
        void setAFeatureIdList(const std::vector<std::int32_t>& ids) { aFeatureIdList = ids; }
        bool operator==(const FeatureManagementMetaData& other) const
        {
            return aFeatureIdList == other.aFeatureIdList;
        }
        bool operator!=(const FeatureManagementMetaData& other) const { return !(*this == other); }

    private:
        std::vector<std::int32_t> aFeatureIdList;
    };

    using MacStepMap = std::map<std::uint32_t, std::unique_ptr<MacStep>>;
    using GroupList = std::vector<std::unique_ptr<GroupOfTools>>;
    using BundleList = std::vector<std::unique_ptr<CycleParameterPerSpindle>>;

    Cycle() = default;
    Cycle(const Cycle& other);
    Cycle& operator=(const Cycle& other);
    ~Cycle() override;

    std::string getClassName() const override { return "Cycle"; }
    void resetAttributes() override { resetToDefaults(); }
    void resetToDefaults() { *this = Cycle(); }
    void cleanUpRelations();
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;
    void writeDescription(std::string& text) override;

    bool operator==(const Cycle& other) const;
    bool operator!=(const Cycle& other) const { return !(*this == other); }
    // Equal but for the identifier and the last-change date; neither cycle changes.
    bool isIdentical(const Cycle& other) const;

    bool getBEnabled() const { return bEnabled; }
    void setBEnabled(bool value) { bEnabled = value; }
    bool getBReservedFlag() const { return bReservedFlag; }
    void setBReservedFlag(bool value) { bReservedFlag = value; }
    bool getBRejectOnCycleAbort() const { return bRejectOnCycleAbort; }
    void setBRejectOnCycleAbort(bool value) { bRejectOnCycleAbort = value; }
    int getIId() const { return iId; }
    void setIId(int value) { iId = value; }
    std::uint32_t getNbMacStep();
    double getRReservedValue() const { return rReservedValue; }
    void setRReservedValue(double value) { rReservedValue = value; }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& value) { sDescription = value; }
    std::string getSStorageVersion() const { return sStorageVersion; }
    void setSStorageVersion(const std::string& value) { sStorageVersion = value; }
    const TimeValue* getTLastChangeDate() const { return &tLastChangeDate; }
    void setTLastChangeDate(const TimeValue& date);
    int getTTypeTU() const { return tTypeTU; }
    void setTTypeTU(int value) { tTypeTU = value; }

    UniqueIdentifier* getItsUniqueId() { return &itsUniqueId; }
    const UniqueIdentifier* getItsUniqueId() const { return &itsUniqueId; }
    std::string getUniqueIdHexString() const { return itsUniqueId.getHexString(); }
    FeatureManagementMetaData* getItsFeatureManagementMetaData() { return &itsFeatureManagementMetaData; }
    JogParameters* getItsJogParameters() { return &itsJogParameters; }
    const JogParameters* getItsJogParameters() const { return &itsJogParameters; }
    SpindleCheckParameters* getItsSpindleCheckParameters() { return &itsSpindleCheckParameters; }
    const SpindleCheckParameters* getItsSpindleCheckParameters() const { return &itsSpindleCheckParameters; }
    // A new entry for the PSet list; the caller owns it.
    PsetInfo* createPsetInfo() const;

    // Per-spindle bundles, owned, in insertion order; several may name one spindle.
    const BundleList& getItsCycleParameterPerSpindle() const { return itsCycleParameterPerSpindle; }
    // The first bundle of the spindle, or null.
    CycleParameterPerSpindle* getItsCycleParameterPerSpindle(std::uint32_t spindle) const;
    // The cycle owns the bundle; null is ignored.
    void addItsCycleParameterPerSpindle(CycleParameterPerSpindle* bundle);
    // Hands the bundle back to the caller.
    void removeItsCycleParameterPerSpindle(CycleParameterPerSpindle* bundle);
    // The bundles' spindle numbers in list order; the list is emptied first.
    void getListOfSpindles(std::vector<int>& spindles) const;
    bool isEndFittingEnabled() const;

    // Groups of tools, owned, in insertion order.
    const GroupList& getItsGroupOfTools() const { return itsGroupOfTools; }
    void addItsGroupOfTools(GroupOfTools* group);
    // Hands the group back to the caller.
    void removeItsGroupOfTools(GroupOfTools* group);
    bool findGroupOfTools(const GroupOfTools& wanted, GroupOfTools*& found) const;
    std::vector<int> getAllToolsOfGroups() const;

    // Macro steps, owned, keyed 0 to n-1 by their step number.
    const MacStepMap& getItsMacStep() const { return itsMacStep; }
    MacStep* getItsMacStep(std::uint32_t number) const;
    // Numbers the step after the last one; null is ignored.
    void addItsMacStep(MacStep* step);
    // Hand the step back to the caller without renumbering; null when absent.
    MacStep* removeItsMacStep(MacStep* step);
    MacStep* removeItsMacStep(std::uint32_t number);
    void deleteAllMacSteps() { itsMacStep.clear(); }
    // Adds a clone of the step at the end; its ANOK groups link this cycle's equal groups.
    void copyMacStep(const MacStep* source);
    // A default step of the type id, added at the end; null for an unknown id.
    MacStep* createMacStep(int macStepType, int spindleActionType = 0, int controlCode = 0);
    bool eraseAMacStep(std::uint32_t number);
    bool moveMacStep(std::uint32_t source, std::uint32_t destination);
    void renumberMacSteps();
    // The last step executed before the end, -1 when the walk fails or loops.
    int getLastExecutedMacStepId();
    // No step after this one, up to the end step, can run the spindle again.
    bool isStepLastStepForTool(std::uint32_t number, int spindle);
    // True for an absent step or one of another kind; no message when nothing follows.
    bool isActionOnNOKStepLastStepForTool(std::uint32_t number, int spindle);
    // The step is the last one for every spindle of the bundles (true without bundle).
    bool isStepLastStepForAllTools(std::uint32_t number);
    bool isUsingAdditionalSensor(int spindle) const;
    int getFirstRotationMacStepId() const;
    int getLastRotationMacStepId() const;
    bool isToolUsedInCycle(int spindle) const;
    bool hasResidualTorqueAngleStep() const;

    // The spindle's action in a rotation step; null or -1 for any other step.
    SpindleAction* getSpindleAction(std::uint32_t number, int spindle) const;
    int getSpindleActionType(std::uint32_t number, int spindle) const;
    ExternalToolStep* getExternalToolStep(std::uint32_t number, int spindle) const;
    StopCondition* getStopCondition(std::uint32_t number, int spindle) const;
    // For tightening, external-tool and residual steps; controlType untouched otherwise.
    bool getStopConditionType(std::uint32_t number, int spindle, int& controlType) const;

    // One list of tool numbers per group of tools, in list order.
    std::vector<std::vector<int>> getListOfGroupOfTools() const;
    // Every rotation step's spindle groups lie within the cycle's groups of tools.
    bool isGroupOfToolsCoherent() const;
    // An external-tool action was found; cycleValid says whether the cycle is
    // built as it needs (one step, one group, the action on its first tool).
    bool hasExternalToolStep(bool& cycleValid) const;
    // What the cycle asks of one spindle against that spindle's tool: the
    // status bits found; jogEnabled tells whether the spindle jogs.
    int checkToolCharacteristics(std::uint32_t spindle, const ToolParameters* tool, CheckReport* report,
                                 bool& jogEnabled, bool reportAll);
    // Equal in what the advanced battery tools hold of a PSet; the first
    // difference is logged.
    bool compareHALQAdvancedParameters(const Cycle& other);

    void resetRemainingTests();
    // The whole cycle drives that one spindle (the per-spindle bundles aside).
    void setSpindleNumber(unsigned spindle);

private:
    void clearOwnGroups();
    void clearOwnBundles();
    // Logs the first difference of two stop conditions of one spindle.
    bool compareStopConditions(const StopCondition& mine, const StopCondition& theirs,
                               std::uint32_t spindle) const;
    void renumberFrom(std::vector<std::unique_ptr<MacStep>> steps);

    bool bEnabled = true;
    bool bReservedFlag = false;
    bool bRejectOnCycleAbort = true;
    int iId = 0;
    std::uint32_t iNbMacStep = 0;
    double rReservedValue = 0.0;
    std::string sDescription = " ";
    std::string sStorageVersion = "1.0";
    TimeValue tLastChangeDate;
    int tTypeTU = 0;

    BundleList itsCycleParameterPerSpindle;
    GroupList itsGroupOfTools;
    JogParameters itsJogParameters;
    MacStepMap itsMacStep;
    SpindleCheckParameters itsSpindleCheckParameters;
    UniqueIdentifier itsUniqueId;
    FeatureManagementMetaData itsFeatureManagementMetaData;
};
