#pragma once

// What is shown for one spindle of a result: a status, a torque and an angle.
class DisplayableResult
{
public:
    DisplayableResult(const int& status, double torque, double angle)
        : iStatus(status), rTorque(torque), rAngle(angle)
    {
    }
    virtual ~DisplayableResult() = default;

    int getIStatus() const { return iStatus; }
    double getRTorque() const { return rTorque; }
    double getRAngle() const { return rAngle; }

private:
    int iStatus;
    double rTorque;
    double rAngle;
};
