#pragma once

#include "SerializableCompatiblePersistentItem.h"

// The spindle's socket-relaxation settings, read when a program adds its
// socket-release step.
class SocketRelaxationParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "SocketRelaxationParameters"; }
    void resetAttributes() override { *this = SocketRelaxationParameters(); }

    bool getBSocketRelaxationEnabled() const { return bSocketRelaxationEnabled; }
    void setBSocketRelaxationEnabled(bool v) { bSocketRelaxationEnabled = v; }
    double getRAccelerationTime() const { return rAccelerationTime; }
    void setRAccelerationTime(double v) { rAccelerationTime = v; }
    double getRReleaseAngle() const { return rReleaseAngle; }
    void setRReleaseAngle(double v) { rReleaseAngle = v; }
    double getRReleaseThreshold() const { return rReleaseThreshold; }
    void setRReleaseThreshold(double v) { rReleaseThreshold = v; }
    double getRReleaseTimeout() const { return rReleaseTimeout; }
    void setRReleaseTimeout(double v) { rReleaseTimeout = v; }
    double getRSpeed() const { return rSpeed; }
    void setRSpeed(double v) { rSpeed = v; }
    double getRTorqueLimit() const { return rTorqueLimit; }
    void setRTorqueLimit(double v) { rTorqueLimit = v; }

private:
    bool bSocketRelaxationEnabled = false;
    double rAccelerationTime = 0.0;
    double rReleaseAngle = 0.0;
    double rReleaseThreshold = 0.0;
    double rReleaseTimeout = 0.0;
    double rSpeed = 0.0;
    double rTorqueLimit = 0.0;
};
