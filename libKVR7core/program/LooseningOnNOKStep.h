/*
 * Declares a step that fits a jog motor control into the common spindle action interface. It has
 * no strategy and no synchronisation, and since the motor control is a plain member, destruction
 * needs no code of its own. Both numeric reads share one private template, defined in the .cpp.
 */
#pragma once

#include "JogMotorCtrl.h"
#include "SpindleActionWithMotorCtrl.h"

// Step type 5: the loosening run after a NOK result, by jogs of its motor control.
class LooseningOnNOKStep : public SpindleActionWithMotorCtrl
{
public:
    LooseningOnNOKStep();
    LooseningOnNOKStep(const LooseningOnNOKStep& other);
    LooseningOnNOKStep& operator=(const LooseningOnNOKStep& other);

    std::string getClassName() const override { return "LooseningOnNOKStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // The new step belongs to the caller.
    SpindleAction* clone() const override { return new LooseningOnNOKStep(*this); }
    bool getSynchronisation() const override { return false; }
    // Null because this step has no strategy; callers have to test for it.
    Strategy* getStrategy() const override { return nullptr; }
    int getCheckCode() const override { return 105; }
    int getSpindleActionType() const override { return LOOSENING_ON_NOK_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;
    // The pointer allows changes through a const step and is valid only as long as the step lives.
    MotorCtrl* getMotorCtrl() const override { return const_cast<JogMotorCtrl*>(&itsMotorCtrl); }

    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    JogMotorCtrl* getItsMotorCtrl() { return &itsMotorCtrl; }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    JogMotorCtrl itsMotorCtrl;
};
