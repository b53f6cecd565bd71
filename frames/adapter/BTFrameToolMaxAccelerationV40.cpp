#include "BTFrameToolMaxAccelerationV40.h"

namespace
{
const char* const kSource = "BTFrameToolMaxAccelerationV40";
} // namespace

bool BTFrameToolMaxAccelerationV40::build(RhpBinary& aBuffer, int iAcceleration, int iAccelerationLowVoltage,
                                          int iPulseAcceleration, int iPulseAccelerationLowVoltage)
{
    const int values[] = {iAcceleration, iAccelerationLowVoltage, iPulseAcceleration,
                          iPulseAccelerationLowVoltage};
    return appendFields(kSource, aBuffer, values, 4);
}

int BTFrameToolMaxAccelerationV40::extract(const RhpBinary& aBuffer, int& iAcceleration,
                                           int& iAccelerationLowVoltage, int& iPulseAcceleration,
                                           int& iPulseAccelerationLowVoltage)
{
    int* const values[] = {&iAcceleration, &iAccelerationLowVoltage, &iPulseAcceleration,
                           &iPulseAccelerationLowVoltage};
    return readFields(kSource, aBuffer, values, 4);
}
