/*
 * Declares a step that holds its motor control by value and its optional monitoring by owning
 * pointer, which is why copying and destruction are written out. Writes by identifier are handled
 * here in findAndSet, in the same order as the reads: base values first, then the motor control,
 * then the sensor source.
 */
#pragma once

#include "JogMotorCtrl.h"
#include "ModelCheck.h"
#include "SpindleActionWithMotorCtrl.h"

// Pointers need only this declaration; the delete stays in the .cpp, where the complete type makes
// the destructor run.
class MonitoringRehit;

// Step type 3: turns the spindle by jogs of its motor control; may carry a
// rehit monitoring, which it owns, and a sensor source.
class JogStep : public SpindleActionWithMotorCtrl
{
public:
    JogStep();
    JogStep(const JogStep& other);
    JogStep& operator=(const JogStep& other);
    ~JogStep() override;

    std::string getClassName() const override { return "JogStep"; }
    void resetToDefaults() override;
    void serializeRelations(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    // The caller owns the returned step, which has its own copy of the monitoring.
    SpindleAction* clone() const override { return new JogStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() const override { return nullptr; }
    int getCheckCode() const override { return 104; }
    int getSpindleActionType() const override { return JOG_STEP; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const SpindleAction& other) const override;
    void checkAdditionalParameters(const ToolParameters* tool,
                                   const CycleParameterPerSpindle* spindleParameters, int* status,
                                   CheckReport* report, bool reportAll) override;
    // Gives mutable access even from a const step; the object remains a member, so it must not be
    // deleted.
    MotorCtrl* getMotorCtrl() const override { return const_cast<JogMotorCtrl*>(&itsJogMotorCtrl); }

    // The base values, the motor control's, and 563 the sensor source once set.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;
    // The base values, the motor control's (up to 225) and 563.
    template <class T> bool findAndSet(const unsigned int& id, const T& value)
    {
        if (SpindleAction::findAndSet(id, value))
            return true;
        if (id <= 225)
            return itsJogMotorCtrl.findAndSet(id, value);
        if (id != 563)
            return false;
        // The value goes through a real and is truncated toward zero, so a real of 3.7 stores 3. A
        // value without an int form is refused and leaves eSource as it was.
        int source = 0;
        if (!ModelCheck::toInt(toParameterReal(value), source))
            return false;
        eSource = source;
        return true;
    }

    JogMotorCtrl* getItsJogMotorCtrl() { return &itsJogMotorCtrl; }
    MonitoringRehit* getItsMonitoringRehit() const { return itsMonitoringRehit; }
    // The step owns m; the monitoring held before is destroyed.
    void setItsMonitoringRehit(MonitoringRehit* m);
    int getESource() const { return eSource; }
    void setESource(int v) { eSource = v; }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;

    // -1 means no source: identifier 563 is then not answered on reading.
    int eSource = -1;
    JogMotorCtrl itsJogMotorCtrl;
    // Null when the step has no monitoring. Change it only through the setter, which deletes the
    // old object.
    MonitoringRehit* itsMonitoringRehit = nullptr;
};
