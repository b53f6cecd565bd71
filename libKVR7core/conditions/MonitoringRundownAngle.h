/*
 * Holds the four limits of one monitoring condition and declares how they are copied, compared,
 * stored and checked. Copying has a single path: clone calls the copy constructor, which calls
 * operator=, and resetToDefaults assigns a freshly built object through the same operator. A new
 * field therefore has to be handled in operator=, or copies and resets will miss it.
 */
#pragma once

#include "MonitoringCondition.h"

// The rundown angle: a threshold, a rundown-complete torque and an angle
// window in degrees; type 14.
class MonitoringRundownAngle : public MonitoringCondition
{
public:
    MonitoringRundownAngle() = default;
    // Loggable is a virtual base, so this constructor has to initialise it itself. The
    // MonitoringCondition part starts from its defaults and relies on the assignment in the body
    // for its content.
    MonitoringRundownAngle(const MonitoringRundownAngle& other) : Loggable(other), MonitoringCondition()
    {
        *this = other;
    }

    std::string getClassName() const override { return "MonitoringRundownAngle"; }
    void resetToDefaults() override { *this = MonitoringRundownAngle(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    // The copy is created with new and handed over as a raw pointer, so the caller owns it.
    MonitoringCondition* clone() const override { return new MonitoringRundownAngle(*this); }
    int getMonitoringType() const override { return MONITORING_RUNDOWN_ANGLE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    virtual MonitoringRundownAngle& operator=(const MonitoringRundownAngle& other);
    // 557 to 560.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    double getRRundownAngleThreshold() const { return rRundownAngleThreshold; }
    void setRRundownAngleThreshold(double v) { rRundownAngleThreshold = v; }
    double getRRundownCompleteTorque() const { return rRundownCompleteTorque; }
    void setRRundownCompleteTorque(double v) { rRundownCompleteTorque = v; }
    double getRRundownMaxAngle() const { return rRundownMaxAngle; }
    void setRRundownMaxAngle(double v) { rRundownMaxAngle = v; }
    double getRRundownMinAngle() const { return rRundownMinAngle; }
    void setRRundownMinAngle(double v) { rRundownMinAngle = v; }

private:
    // Zero in all four fields is the state resetToDefaults returns to; it looks at no tool, unlike
    // initDefaultValue.
    double rRundownAngleThreshold = 0.0;
    double rRundownCompleteTorque = 0.0;
    double rRundownMaxAngle = 0.0;
    double rRundownMinAngle = 0.0;
};
