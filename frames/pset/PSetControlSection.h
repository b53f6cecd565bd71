#pragma once

class ControlAngle;
class ControlPrevailing;
class ControlTorque;
class ControlTorqueANDAngle;
class ControlTorqueORAngle;
class StopCondition;
class ToolParameters;

// The control (stop condition) operations of the step sections: the step code,
// the control area, then the monitorings of the stop condition. Monitoring is
// the version's monitoring section; each version instantiates it.
template <class Monitoring> class PSetControlSection : public Monitoring
{
public:
    ~PSetControlSection() override = default;

    virtual bool buildControlAngle(unsigned char* pBlock, const ControlAngle* pControl,
                                   const ToolParameters& tool);
    virtual bool buildControlPrevailing(unsigned char* pBlock, const ControlPrevailing* pControl,
                                        const ToolParameters& tool);
    virtual bool buildControlTorque(unsigned char* pBlock, const ControlTorque* pControl,
                                    const ToolParameters& tool);
    virtual bool buildControlTorqueANDAngle(unsigned char* pBlock, const ControlTorqueANDAngle* pControl,
                                            const ToolParameters& tool);
    virtual bool buildControlTorqueORAngle(unsigned char* pBlock, const ControlTorqueORAngle* pControl,
                                           const ToolParameters& tool);

private:
    // Torque and angle (with its abort fields) or torque or angle, tightening only.
    template <class Combined>
    bool buildCombinedControl(unsigned char* pBlock, const Combined* pControl, const ToolParameters& tool,
                              int code, bool withAbort, const char* operation);
    // The embedded angle and torque monitorings of the stop condition.
    bool buildMonitorings(unsigned char* pBlock, const StopCondition* pStopCondition, bool withAngle,
                          const ToolParameters& tool);
};
