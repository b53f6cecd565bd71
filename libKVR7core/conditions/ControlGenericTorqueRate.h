#pragma once

#include "MonitoringTorqueRate.h"
#include "StopCondition.h"

// Base of the stop conditions that watch the torque rate: an additional
// angle and torque, a torsion value and an embedded torque-rate monitor.
class ControlGenericTorqueRate : public StopCondition
{
public:
    ControlGenericTorqueRate();
    ControlGenericTorqueRate(const ControlGenericTorqueRate& other) = delete;
    ~ControlGenericTorqueRate() override;

    std::string getClassName() const override { return "ControlGenericTorqueRate"; }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // The additional values, the abort limits and the torque-rate monitor.
    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    using StopCondition::operator=;
    virtual ControlGenericTorqueRate& operator=(const ControlGenericTorqueRate& other);
    bool operator==(const StopCondition& other) const override;
    // 444 and 445, the torque-rate monitor's identifiers, then find.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    double getRAdditionalAngle() const { return rAdditionalAngle; }
    void setRAdditionalAngle(double v) { rAdditionalAngle = v; }
    double getRAdditionalTorque() const { return rAdditionalTorque; }
    void setRAdditionalTorque(double v) { rAdditionalTorque = v; }
    double getRTorsionValue() const { return rTorsionValue; }
    void setRTorsionValue(double v) { rTorsionValue = v; }
    MonitoringTorqueRate* getItsMonitoringTorqueRate() { return &itsMonitoringTorqueRate; }
    const MonitoringTorqueRate* getItsMonitoringTorqueRate() const { return &itsMonitoringTorqueRate; }

protected:
    // Makes this control the owner of its torque-rate monitor.
    void ownTorqueRateMonitor() { embedMonitor(itsMonitoringTorqueRate, true); }
    // The angle, torque and listed monitors with their context.
    void initMonitors(const ToolParameters* tool, bool keepWithoutTool);

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    double rAdditionalAngle = 0.0;
    double rAdditionalTorque = 0.0;
    double rTorsionValue = 0.0;
    MonitoringTorqueRate itsMonitoringTorqueRate;
};
