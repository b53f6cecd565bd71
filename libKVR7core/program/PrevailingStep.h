#pragma once

#include "MotorCtrl.h"
#include "PrevailingStrategy.h"
#include "SpindleActionWithMotorCtrl.h"

class MonitoringCondition;

// Step type 4: measures the prevailing torque under a plain motor control;
// the step owns its prevailing strategy, when it has one.
class PrevailingStep : public SpindleActionWithMotorCtrl
{
public:
    PrevailingStep() = default;
    // The strategy chosen by setPrevailStrategy.
    explicit PrevailingStep(const int& code);
    PrevailingStep(const PrevailingStep& other);
    PrevailingStep& operator=(const PrevailingStep& other);
    ~PrevailingStep() override;

    std::string getClassName() const override { return "PrevailingStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    SpindleAction* clone() const override { return new PrevailingStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() const override { return itsPrevailingStrategy; }
    int getCheckCode() const override { return 107; }
    int getSpindleActionType() const override { return PREVAILING_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;
    MotorCtrl* getMotorCtrl() const override { return const_cast<MotorCtrl*>(&itsMotorCtrl); }

    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    // 0 forward, 1 backward, 2 control torque, each keeping the stop
    // condition; any other code starts again from a forward strategy.
    void setPrevailStrategy(const int& code);
    PrevailingStrategy* getItsPrevailingStrategy() const { return itsPrevailingStrategy; }
    // The step owns s; the strategy held before is destroyed.
    void setItsPrevailingStrategy(PrevailingStrategy* s);
    void clearItsPrevailingStrategy() { setItsPrevailingStrategy(nullptr); }
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    MotorCtrl itsMotorCtrl;
    PrevailingStrategy* itsPrevailingStrategy = nullptr;
};
