/*
 * Declares a step whose parts, strategy and motor control, are members held by value, so it needs
 * no destructor of its own. Only the release angle is written as an attribute here; the parts are
 * written as relations and handed out again by role and class name on reading. Accessors give out
 * pointers to the members, which remain the step's property.
 */
#pragma once

#include "LooseningStrategy.h"
#include "MotorCtrl.h"
#include "SpindleActionWithMotorCtrl.h"

class MonitoringCondition;

// Step type 2: loosens under a plain motor control until the stop condition
// of its strategy is met, then turns on by the release angle.
class LooseningStep : public SpindleActionWithMotorCtrl
{
public:
    // Sets neither a stop condition nor the step type of the motor control; the constructor with a
    // code sees to them.
    LooseningStep() = default;
    // 1 ControlAngle, any other code ControlTorque.
    explicit LooseningStep(const int& code);
    LooseningStep(const LooseningStep& other);
    LooseningStep& operator=(const LooseningStep& other);

    std::string getClassName() const override { return "LooseningStep"; }
    void resetToDefaults() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    SpindleAction* clone() const override { return new LooseningStep(*this); }
    bool getSynchronisation() const override { return false; }
    // Unlike the jog steps, this one has a strategy; the pointer refers to the member and must not
    // be deleted.
    Strategy* getStrategy() const override { return const_cast<LooseningStrategy*>(&itsLooseningStrategy); }
    int getCheckCode() const override { return 106; }
    int getSpindleActionType() const override { return LOOSENING_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;
    MotorCtrl* getMotorCtrl() const override { return const_cast<MotorCtrl*>(&itsMotorCtrl); }

    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    double getRReleaseAngleAfterClutching() const { return rReleaseAngleAfterClutching; }
    void setRReleaseAngleAfterClutching(double v) { rReleaseAngleAfterClutching = v; }
    LooseningStrategy* getItsLooseningStrategy() { return &itsLooseningStrategy; }
    // A null condition is ignored.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    // Answers identifier 160 on reading.
    double rReleaseAngleAfterClutching = 360.0;
    LooseningStrategy itsLooseningStrategy;
    MotorCtrl itsMotorCtrl;
};
