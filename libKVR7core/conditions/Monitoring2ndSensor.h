#pragma once

#include "MonitoringCondition.h"

#include <cstdint>

// Use of the second sensor (eMode): 0 to 2.
enum SECOND_SENSOR_MODE : std::int32_t
{
    SECOND_SENSOR_MODE_NONE = 0,
    SECOND_SENSOR_MODE_SECOND_SENSOR_CHECKS = 1,
    SECOND_SENSOR_MODE_DELTA = 2
};

// Sensor that controls a step (eSource): 0 to 3; 1 is the embedded one.
enum Enum_SENSOR : std::int32_t
{
    Enum_EMBEDDED_SENSOR = 1
};

// The agreement of a second sensor with the first; type 8.
class Monitoring2ndSensor : public MonitoringCondition
{
public:
    Monitoring2ndSensor(int eMode, double rMonitoringThreshold, double rTorqueConsistencyTolerance,
                        double rAngleConsistencyTolerance, int eSource);
    Monitoring2ndSensor(const Monitoring2ndSensor& other);

    std::string getClassName() const override { return "Monitoring2ndSensor"; }
    void resetToDefaults() override { *this = Monitoring2ndSensor(0, 0.0, 0.0, 0.0, 1); }
    void serializeAttributes(Serializer& serializer) override;
    // An out-of-range mode or source is read as its default, and logged.
    void unserializeAttributes(Serializer& serializer) override;

    // Mode 2 only.
    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    MonitoringCondition* clone() const override { return new Monitoring2ndSensor(*this); }
    int getMonitoringType() const override { return MONITORING_2ND_SENSOR; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool operator==(const MonitoringCondition& other) const override;
    bool operator==(const Monitoring2ndSensor& other) const;
    Monitoring2ndSensor& operator=(const Monitoring2ndSensor& other);
    // 500, 501, 508, 509, 563.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    using MonitoringCondition::getParameterValue;

    int getEMode() const { return eMode; }
    void setEMode(int v) { eMode = v; }
    double getRMonitoringThreshold() const { return rMonitoringThreshold; }
    void setRMonitoringThreshold(double v) { rMonitoringThreshold = v; }
    double getRTorqueConsistencyTolerance() const { return rTorqueConsistencyTolerance; }
    void setRTorqueConsistencyTolerance(double v) { rTorqueConsistencyTolerance = v; }
    double getRAngleConsistencyTolerance() const { return rAngleConsistencyTolerance; }
    void setRAngleConsistencyTolerance(double v) { rAngleConsistencyTolerance = v; }
    int getESource() const { return eSource; }
    void setESource(int v) { eSource = v; }

private:
    int eMode;
    double rMonitoringThreshold;
    double rTorqueConsistencyTolerance;
    double rAngleConsistencyTolerance;
    int eSource;
};
