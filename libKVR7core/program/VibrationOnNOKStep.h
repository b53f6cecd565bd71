/*
 * Defines a step that owns one jog motor control by value and lends it out through the interface
 * of its base. Code that handles steps in general reaches the jog settings through getMotorCtrl,
 * while a caller that knows this type can use getItsVibrationOnNOKMotorCtrl; both lead to the same
 * member. Defaults, checks, parameter lookup, comparison and serialization are overridden here, so
 * that they can take in that member.
 */
#pragma once

#include "JogMotorCtrl.h"
#include "SpindleActionWithMotorCtrl.h"

// Step type 7: the vibration after a NOK result, by jogs of its motor control; it replaces
// the step check with its own.
class VibrationOnNOKStep : public SpindleActionWithMotorCtrl
{
public:
    VibrationOnNOKStep();
    VibrationOnNOKStep(const VibrationOnNOKStep& other);
    VibrationOnNOKStep& operator=(const VibrationOnNOKStep& other);

    std::string getClassName() const override { return "VibrationOnNOKStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // The copy is made with new and nothing here keeps hold of it, so the caller has to take
    // ownership.
    SpindleAction* clone() const override { return new VibrationOnNOKStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() const override { return nullptr; }
    int getCheckCode() const override { return 111; }
    int getSpindleActionType() const override { return VIBRATION_ON_NOK_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    // Replaces the base check: a tube-nut tool is refused, otherwise only the
    // motor control is checked.
    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;
    // The method is const but must return a pointer that allows changes, hence the cast. A write
    // through it changes this step, and the pointer is valid only while the step lives.
    MotorCtrl* getMotorCtrl() const override
    {
        return const_cast<JogMotorCtrl*>(&itsVibrationOnNOKMotorCtrl);
    }

    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    JogMotorCtrl* getItsVibrationOnNOKMotorCtrl() { return &itsVibrationOnNOKMotorCtrl; }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    JogMotorCtrl itsVibrationOnNOKMotorCtrl;
};
