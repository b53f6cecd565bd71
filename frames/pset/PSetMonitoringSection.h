#pragma once

#include "PSetSectionBase.h"

class Monitoring2ndPartAngle;
class Monitoring2ndSensor;
class MonitoringAngle;
class MonitoringCondition;
class MonitoringCurrent;
class MonitoringPulses;
class MonitoringRehit;
class MonitoringRundownAngle;
class MonitoringSlipOff;
class MonitoringStickSlip;
class MonitoringTime;
class MonitoringTorque;
class MonitoringTorqueRate;
class MonitoringTorqueRatio;
class MonitoringYieldPoint;
class StopCondition;

// The monitoring operations of the step sections: each writes its enable flag
// and its fields into the step block. Base of the control and strategy sections.
class PSetMonitoringSection : public virtual PSetSectionBase
{
public:
    ~PSetMonitoringSection() override = default;

    virtual bool buildMonitoring2ndPartAngle(unsigned char* pBlock, const Monitoring2ndPartAngle* pMonitoring,
                                             const ToolParameters& tool);
    virtual bool buildMonitoring2ndSensor(unsigned char* pBlock, const Monitoring2ndSensor* pMonitoring,
                                          const ToolParameters& tool);
    virtual bool buildMonitoringAngle(unsigned char* pBlock, const MonitoringAngle* pMonitoring,
                                      const ToolParameters& tool);
    virtual bool buildMonitoringCurrent(unsigned char* pBlock, const MonitoringCurrent* pMonitoring,
                                        const ToolParameters& tool);
    virtual bool buildMonitoringPulses(unsigned char* pBlock, const MonitoringPulses* pMonitoring,
                                       const ToolParameters& tool);
    virtual bool buildMonitoringRehit(unsigned char* pBlock, const MonitoringRehit* pMonitoring,
                                      const ToolParameters& tool);
    virtual bool buildMonitoringRundownAngle(unsigned char* pBlock, const MonitoringRundownAngle* pMonitoring,
                                             const ToolParameters& tool);
    virtual bool buildMonitoringSlipOff(unsigned char* pBlock, const MonitoringSlipOff* pMonitoring,
                                        const ToolParameters& tool);
    virtual bool buildMonitoringStickSlip(unsigned char* pBlock, const MonitoringStickSlip* pMonitoring,
                                          const ToolParameters& tool);
    virtual bool buildMonitoringTime(unsigned char* pBlock, const MonitoringTime* pMonitoring,
                                     const ToolParameters& tool);
    virtual bool buildMonitoringTorque(unsigned char* pBlock, const MonitoringTorque* pMonitoring,
                                       const ToolParameters& tool);
    virtual bool buildMonitoringTorqueRate(unsigned char* pBlock, const MonitoringTorqueRate* pMonitoring,
                                           const ToolParameters& tool);
    virtual bool buildMonitoringTorqueRatio(unsigned char* pBlock, const MonitoringTorqueRatio* pMonitoring,
                                            const ToolParameters& tool);
    virtual bool buildMonitoringYieldPoint(unsigned char* pBlock, const MonitoringYieldPoint* pMonitoring,
                                           const ToolParameters& tool);
    // The reset-pulse-count byte, then each additional monitoring of the stop
    // condition in list order; a kind the version does not know is skipped with a warning.
    virtual bool buildAdditionalMonitoringConditions(unsigned char* pBlock,
                                                     const StopCondition* pStopCondition,
                                                     const ToolParameters& tool);

private:
    bool buildAdditionalMonitoring(unsigned char* pBlock, const MonitoringCondition* pMonitoring,
                                   const ToolParameters& tool);
};
