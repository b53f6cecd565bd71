#pragma once

#include "MotorCtrl.h"
#include "SelfTapStrategy.h"
#include "SpindleActionWithMotorCtrl.h"

class MonitoringCondition;

// Step type 1: a self-tapping run under a plain motor control; the step owns
// its self-tap strategy, when it has one.
class SelfTapStep : public SpindleActionWithMotorCtrl
{
public:
    SelfTapStep() = default;
    // 1 the advanced strategy, any other code the standard one.
    explicit SelfTapStep(const int& code);
    SelfTapStep(const SelfTapStep& other);
    SelfTapStep& operator=(const SelfTapStep& other);
    ~SelfTapStep() override;

    std::string getClassName() const override { return "SelfTapStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    SpindleAction* clone() const override { return new SelfTapStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() const override { return itsSelfTapStrategy; }
    int getCheckCode() const override { return 108; }
    int getSpindleActionType() const override { return SELF_TAP_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;
    MotorCtrl* getMotorCtrl() const override { return const_cast<MotorCtrl*>(&itsMotorCtrl); }

    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    SelfTapStrategy* getItsSelfTapStrategy() const { return itsSelfTapStrategy; }
    // The step owns s; the strategy held before is destroyed.
    void setItsSelfTapStrategy(SelfTapStrategy* s);
    void clearItsSelfTapStrategy() { setItsSelfTapStrategy(nullptr); }
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    MotorCtrl itsMotorCtrl;
    SelfTapStrategy* itsSelfTapStrategy = nullptr;
};
