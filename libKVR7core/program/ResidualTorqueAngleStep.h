#pragma once

#include "ResidualTorqueAngleStrategy.h"
#include "SpindleAction.h"

class MonitoringCondition;

// Step type 10: measures the residual torque and angle of a joint; no motor
// control.
class ResidualTorqueAngleStep : public SpindleAction
{
public:
    ResidualTorqueAngleStep() = default;
    // Always ControlResidualTorqueAngle; a code other than 14 is logged.
    explicit ResidualTorqueAngleStep(const int& code);
    ResidualTorqueAngleStep(const ResidualTorqueAngleStep& other);
    ResidualTorqueAngleStep& operator=(const ResidualTorqueAngleStep& other);

    std::string getClassName() const override { return "ResidualTorqueAngleStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    SpindleAction* clone() const override { return new ResidualTorqueAngleStep(*this); }
    bool getSynchronisation() const override { return itsResidualTorqueAngleStrategy.getSynchronisation(); }
    Strategy* getStrategy() const override
    {
        return const_cast<ResidualTorqueAngleStrategy*>(&itsResidualTorqueAngleStrategy);
    }
    int getCheckCode() const override { return 120; }
    int getSpindleActionType() const override { return RESIDUAL_TORQUE_ANGLE_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;

    // The base values, then the stop condition's base lookup.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    ResidualTorqueAngleStrategy* getItsResidualTorqueAngleStrategy()
    {
        return &itsResidualTorqueAngleStrategy;
    }
    int getControlType() const { return itsResidualTorqueAngleStrategy.getControlType(); }
    // A null condition is logged.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    ResidualTorqueAngleStrategy itsResidualTorqueAngleStrategy;
};
