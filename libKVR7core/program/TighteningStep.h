#pragma once

#include "SpindleActionWithMotorCtrl.h"
#include "TighteningMotorCtrl.h"
#include "TighteningStrategy.h"

class MonitoringCondition;

// Step type 0: turns the spindle in the tightening direction under its motor
// control until the stop condition of its strategy is met.
class TighteningStep : public SpindleActionWithMotorCtrl
{
public:
    TighteningStep();
    // The stop condition chosen by an Enum_CONTROL code; ControlTorque for a
    // code it does not know.
    explicit TighteningStep(const int& code);
    TighteningStep(const TighteningStep& other);
    TighteningStep& operator=(const TighteningStep& other);

    std::string getClassName() const override { return "TighteningStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    SpindleAction* clone() const override { return new TighteningStep(*this); }
    bool getSynchronisation() const override { return itsTighteningStrategy.getSynchronisation(); }
    Strategy* getStrategy() const override { return const_cast<TighteningStrategy*>(&itsTighteningStrategy); }
    int getCheckCode() const override { return 110; }
    int getSpindleActionType() const override { return TIGHTENING_STEP; }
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

    // The stop condition's target torque (414), else the middle of its torque
    // window (542, 543); 0 without a stop condition.
    double getTargetTorque() const;
    int getControlType() const { return itsTighteningStrategy.getControlType(); }
    TighteningMotorCtrl* getItsTighteningMotorCtrl() { return &itsTighteningMotorCtrl; }
    TighteningStrategy* getItsTighteningStrategy() { return &itsTighteningStrategy; }
    // To the stop condition's additional list, which owns it; without a stop
    // condition it is destroyed. Null is ignored.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    TighteningMotorCtrl itsTighteningMotorCtrl;
    TighteningStrategy itsTighteningStrategy;
};
