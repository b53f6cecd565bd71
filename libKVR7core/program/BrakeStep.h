#pragma once

#include "BrakeStrategy.h"
#include "SpindleActionWithMotorCtrl.h"
#include "TighteningMotorCtrl.h"

class MonitoringCondition;

// Step type 9: brakes the spindle under a tightening motor control until the
// stop condition of its brake strategy is met.
class BrakeStep : public SpindleActionWithMotorCtrl
{
public:
    BrakeStep() = default;
    // 13 ControlBraking, any other code ControlBrakeRundown.
    explicit BrakeStep(const int& code);
    BrakeStep(const BrakeStep& other);
    BrakeStep& operator=(const BrakeStep& other);

    std::string getClassName() const override { return "BrakeStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    SpindleAction* clone() const override { return new BrakeStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() const override { return const_cast<BrakeStrategy*>(&itsBrakeStrategy); }
    int getCheckCode() const override { return 119; }
    int getSpindleActionType() const override { return BRAKE_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;
    MotorCtrl* getMotorCtrl() const override
    {
        return const_cast<TighteningMotorCtrl*>(&itsTighteningMotorCtrl);
    }
    int getTEnumSpeedControl() const { return itsTighteningMotorCtrl.getTEnumSpeedControl(); }

    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    BrakeStrategy* getItsBrakeStrategy() { return &itsBrakeStrategy; }
    TighteningMotorCtrl* getItsTighteningMotorCtrl() { return &itsTighteningMotorCtrl; }
    int getControlType() const { return itsBrakeStrategy.getControlType(); }
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    BrakeStrategy itsBrakeStrategy;
    TighteningMotorCtrl itsTighteningMotorCtrl;
};
