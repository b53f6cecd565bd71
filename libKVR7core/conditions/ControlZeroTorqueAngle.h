#pragma once

#include "ControlAngle.h"
#include "MonitoringTorqueRate.h"

// An angle control that also watches the torque rate over an angle; code 9.
class ControlZeroTorqueAngle : public ControlAngle
{
public:
    ControlZeroTorqueAngle();
    ControlZeroTorqueAngle(const ControlZeroTorqueAngle& other);
    ~ControlZeroTorqueAngle() override;

    std::string getClassName() const override { return "ControlZeroTorqueAngle"; }
    void resetToDefaults() override { *this = ControlZeroTorqueAngle(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    StopCondition* clone() const override { return new ControlZeroTorqueAngle(*this); }
    int getControlType() const override { return Enum_CONTROL_ZERO_TORQUE_ANGLE; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    using StopCondition::operator=;
    ControlZeroTorqueAngle& operator=(const ControlZeroTorqueAngle& other);
    bool operator==(const StopCondition& other) const override;
    // 446, the torque-rate monitor's identifiers, then the angle control's.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    double getRTorqueRateCalcAngle() const { return rTorqueRateCalcAngle; }
    void setRTorqueRateCalcAngle(double v) { rTorqueRateCalcAngle = v; }
    MonitoringTorqueRate* getItsMonitoringTorqueRate() { return &itsMonitoringTorqueRate; }
    const MonitoringTorqueRate* getItsMonitoringTorqueRate() const { return &itsMonitoringTorqueRate; }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    double rTorqueRateCalcAngle = 0.0;
    MonitoringTorqueRate itsMonitoringTorqueRate;
};
