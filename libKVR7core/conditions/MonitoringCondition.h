#pragma once

#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class CycleParameterPerSpindle;
class StopCondition;
class ToolParameters;

// Monitoring type codes (getMonitoringType).
enum Enum_MONITORING
{
    MONITORING_TORQUE = 0,
    MONITORING_ANGLE = 1,
    MONITORING_CURRENT = 2,
    MONITORING_SLIP_OFF = 3,
    MONITORING_STICK_SLIP = 4,
    MONITORING_YIELD_POINT = 5,
    MONITORING_TORQUE_RATE = 6,
    MONITORING_2ND_PART_ANGLE = 7,
    MONITORING_2ND_SENSOR = 8,
    MONITORING_REHIT = 10,
    MONITORING_TIME = 11,
    MONITORING_TORQUE_RATIO = 13,
    MONITORING_RUNDOWN_ANGLE = 14,
    MONITORING_PULSES = 15
};

// Abstract base of the monitoring conditions. Holds the back link to the
// stop condition (never owned, never copied) and the ten context values that
// stop condition hands down before it checks the monitor.
class MonitoringCondition : public SerializableCompatiblePersistentItem
{
public:
    MonitoringCondition() = default;
    MonitoringCondition(const MonitoringCondition& other);
    // Unlinks itself from the list of its stop condition.
    ~MonitoringCondition() override;

    std::string getClassName() const override { return "MonitoringCondition"; }
    void resetAttributes() override { resetToDefaults(); }
    virtual void resetToDefaults() {}

    virtual void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
                       CheckReport* report, bool reportAll) = 0;
    virtual MonitoringCondition* clone() const = 0;
    virtual int getMonitoringType() const = 0;
    virtual void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) = 0;
    // Same object, or the ten context reals exactly equal.
    virtual bool operator==(const MonitoringCondition& other) const;
    bool operator!=(const MonitoringCondition& other) const { return !(*this == other); }
    // The ten context reals; never the back link.
    MonitoringCondition& operator=(const MonitoringCondition& other);
    // Equal but for the context reals, which a check of the stop condition
    // overwrites.
    bool hasSameSettingsAs(const MonitoringCondition& other) const;

    // A value by parameter identifier; false, value untouched, when the class
    // does not answer it.
    virtual bool getParameterValue(const unsigned int& id, double& value) const { return false; }
    virtual bool getParameterValue(const unsigned int& id, int& value) const;

    StopCondition* getItsStopCondition() const { return itsStopCondition; }
    // Makes this an additional condition of sc (moved to the end of its list
    // when already there); null only unlinks. Refused for an embedded monitor.
    void setItsStopCondition(StopCondition* sc);
    bool isEmbedded() const { return bEmbedded; }

    // -1 without stop condition (or strategy).
    int getSpindleActionType() const;
    int getControlType() const;
    int getStrategyType() const;

    double getRCtxAbortAngle() const { return rCtxAbortAngle; }
    void setRCtxAbortAngle(double v) { rCtxAbortAngle = v; }
    double getRCtxAbortTorque() const { return rCtxAbortTorque; }
    void setRCtxAbortTorque(double v) { rCtxAbortTorque = v; }
    double getRCtxAbortTorqueMax() const { return rCtxAbortTorqueMax; }
    void setRCtxAbortTorqueMax(double v) { rCtxAbortTorqueMax = v; }
    double getRCtxAbortTorqueMin() const { return rCtxAbortTorqueMin; }
    void setRCtxAbortTorqueMin(double v) { rCtxAbortTorqueMin = v; }
    double getRCtxAngleThreshold() const { return rCtxAngleThreshold; }
    void setRCtxAngleThreshold(double v) { rCtxAngleThreshold = v; }
    double getRCtxBreakAwayTorque() const { return rCtxBreakAwayTorque; }
    void setRCtxBreakAwayTorque(double v) { rCtxBreakAwayTorque = v; }
    double getRCtxMaxTorque() const { return rCtxMaxTorque; }
    void setRCtxMaxTorque(double v) { rCtxMaxTorque = v; }
    double getRCtxMinTorque() const { return rCtxMinTorque; }
    void setRCtxMinTorque(double v) { rCtxMinTorque = v; }
    double getRCtxTargetAngle() const { return rCtxTargetAngle; }
    void setRCtxTargetAngle(double v) { rCtxTargetAngle = v; }
    double getRCtxTargetTorque() const { return rCtxTargetTorque; }
    void setRCtxTargetTorque(double v) { rCtxTargetTorque = v; }

protected:
    // True for the same object; false for another class.
    bool isSameClass(const MonitoringCondition& other) const;

private:
    friend class StopCondition;
    void copyContext(const MonitoringCondition& other);

    double rCtxAbortAngle = 0.0;
    double rCtxAbortTorque = 0.0;
    double rCtxAbortTorqueMax = 0.0;
    double rCtxAbortTorqueMin = 0.0;
    double rCtxAngleThreshold = 0.0;
    double rCtxBreakAwayTorque = 0.0;
    double rCtxMaxTorque = 0.0;
    double rCtxMinTorque = 0.0;
    double rCtxTargetAngle = 0.0;
    double rCtxTargetTorque = 0.0;
    StopCondition* itsStopCondition = nullptr;
    // One of the two monitors a stop condition embeds; never listed.
    bool bEmbedded = false;
};
