#pragma once

#include "ParameterValue.h"
#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class CycleParameterPerSpindle;
class ToolParameters;

// Kind codes (getMotorCtrlType).
enum Enum_MOTOR_CTRL
{
    MOTOR_CTRL_TIGHTENING = 0,
    MOTOR_CTRL_JOG = 2,
    MOTOR_CTRL_BASE = 3
};

// The motor control of one step: speed, transition time, external stop and
// rotation direction. Part of its step.
class MotorCtrl : public SerializableCompatiblePersistentItem
{
public:
    MotorCtrl() = default;
    MotorCtrl(const MotorCtrl& other);
    MotorCtrl& operator=(const MotorCtrl& other);

    std::string getClassName() const override { return "MotorCtrl"; }
    void resetAttributes() override { resetToDefaults(); }
    // The constructor defaults, step type -1 included.
    virtual void resetToDefaults();
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    virtual void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
                       CheckReport* report, bool reportAll, bool skipSpeed, bool skipTransitionTime);
    virtual int getMotorCtrlType() const { return MOTOR_CTRL_BASE; }
    virtual void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool);
    virtual bool operator==(const MotorCtrl& other) const;
    bool operator!=(const MotorCtrl& other) const { return !(*this == other); }

    // 204 to 207 and 219; an enumeration above its largest code is not found.
    bool getParameterValue(const unsigned int& id, double& value) const;
    bool getParameterValue(const unsigned int& id, int& value) const;
    // 204 to 207 and 219, stored unchecked; any other identifier is logged.
    template <class T> bool findAndSet(const unsigned int& id, const T& value)
    {
        return setValue(id, toParameterReal(value));
    }

    double getRSpeed() const { return rSpeed; }
    void setRSpeed(double v) { rSpeed = v; }
    double getRTransitionTime() const { return rTransitionTime; }
    void setRTransitionTime(double v) { rTransitionTime = v; }
    int getTEnumExternalStop() const { return tEnumExternalStop; }
    void setTEnumExternalStop(int v) { tEnumExternalStop = v; }
    int getTEnumExternalStopResult() const { return tEnumExternalStopResult; }
    void setTEnumExternalStopResult(int v) { tEnumExternalStopResult = v; }
    int getTEnumRotationDirection() const { return tEnumRotationDirection; }
    void setTEnumRotationDirection(int v) { tEnumRotationDirection = v; }
    int getTEnumSpindleAction() const { return tEnumSpindleAction; }
    void setTEnumSpindleAction(int v) { tEnumSpindleAction = v; }

private:
    bool setValue(const unsigned int& id, double value);

    double rSpeed = 50.0;
    double rTransitionTime = 0.4;
    int tEnumExternalStop = 0;
    int tEnumExternalStopResult = 1;
    int tEnumRotationDirection = 0;
    int tEnumSpindleAction = -1;
};
