#include "BTFrameToolMaxTorqueV40.h"

#include "BTTorqueField.h"

namespace
{
const char* const kSource = "BTFrameToolMaxTorqueV40";
} // namespace

bool BTFrameToolMaxTorqueV40::build(RhpBinary& aBuffer, bool bPulse, double rMax, double rMaxLowVoltage,
                                    double rContinuous, double rContinuousLowVoltage)
{
    const double pulse[] = {rContinuous, rContinuousLowVoltage, rMax, rMaxLowVoltage};
    // A tool that is not a pulse tool has its four torques checked, its continuous ones not sent.
    const double other[] = {rMax, rMaxLowVoltage, 0.0, 0.0};
    return appendTorques(kSource, aBuffer, pulse, 4, bPulse ? pulse : other, 4);
}

int BTFrameToolMaxTorqueV40::extract(const RhpBinary& aBuffer, bool& bPulse, double& rMax,
                                     double& rMaxLowVoltage, double& rContinuous,
                                     double& rContinuousLowVoltage)
{
    if (aBuffer.getSize() != 8)
    {
        rMax = rMaxLowVoltage = rContinuous = rContinuousLowVoltage = 0.0;
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    const unsigned char* p = aBuffer.getData();
    if (bPulse)
    {
        rContinuous = BTTorqueField::read(p);
        rContinuousLowVoltage = BTTorqueField::read(p + 2);
        rMax = BTTorqueField::read(p + 4);
        rMaxLowVoltage = BTTorqueField::read(p + 6);
        return 0;
    }
    rMax = BTTorqueField::read(p);
    rMaxLowVoltage = BTTorqueField::read(p + 2);
    rContinuous = 0.0;
    rContinuousLowVoltage = 0.0;
    return 0;
}
