#include "BTFrameToolMaxTorqueV32.h"

#include "BTTorqueField.h"

namespace
{
const char* const kSource = "BTFrameToolMaxTorqueV32";
} // namespace

bool BTFrameToolMaxTorqueV32::build(RhpBinary& aBuffer, bool, double rMax, double rMaxLowVoltage, double,
                                    double)
{
    const double torques[] = {rMax, rMaxLowVoltage};
    return appendTorques(kSource, aBuffer, torques, 2, torques, 2);
}

int BTFrameToolMaxTorqueV32::extract(const RhpBinary& aBuffer, bool&, double& rMax, double& rMaxLowVoltage,
                                     double& rContinuous, double& rContinuousLowVoltage)
{
    rContinuous = 0.0;
    rContinuousLowVoltage = 0.0;
    if (aBuffer.getSize() != 4)
    {
        rMax = 0.0;
        rMaxLowVoltage = 0.0;
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract",
                    "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    rMax = BTTorqueField::read(aBuffer.getData());
    rMaxLowVoltage = BTTorqueField::read(aBuffer.getData() + 2);
    return 0;
}

bool BTFrameToolMaxTorqueV32::appendTorques(const char* source, RhpBinary& aBuffer, const double* checked,
                                            int checkedCount, const double* sent, int sentCount)
{
    aBuffer.clear();
    std::uint16_t value = 0;
    for (int i = 0; i < checkedCount; ++i)
    {
        if (!BTTorqueField::count(checked[i], value))
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, source, "build", "Parameters values are not correct");
            return false;
        }
    }
    for (int i = 0; i < sentCount; ++i)
    {
        BTTorqueField::count(sent[i], value);
        BTTorqueField::append(aBuffer, value);
    }
    return true;
}
