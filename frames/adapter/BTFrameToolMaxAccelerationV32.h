#pragma once

#include "BTFrameToolMaxAcceleration.h"
#include "Loggable.h"

#include <cstdint>

// Maximum accelerations of API 32 to 36: acceleration and acceleration at low
// voltage, 16 bits little-endian. Stateless.
class BTFrameToolMaxAccelerationV32 : public BTFrameToolMaxAcceleration, public virtual Loggable
{
public:
    ~BTFrameToolMaxAccelerationV32() override = default;

    // Replaces the buffer's content by the 4-byte block; false (logged, buffer
    // empty) for an acceleration outside 0 to 65535. The pulse accelerations are
    // not carried.
    bool build(RhpBinary& aBuffer, int iAcceleration, int iAccelerationLowVoltage, int iPulseAcceleration,
               int iPulseAccelerationLowVoltage) override;
    // 0, the pulse accelerations 0; 8 (logged, every output 0) for a block that is not 4 bytes.
    int extract(const RhpBinary& aBuffer, int& iAcceleration, int& iAccelerationLowVoltage,
                int& iPulseAcceleration, int& iPulseAccelerationLowVoltage) override;

protected:
    // The values as 16-bit little-endian fields in place of the buffer's
    // content; false (logged under source, buffer empty) when one does not fit.
    bool appendFields(const char* source, RhpBinary& aBuffer, const int* values, int count);
    // The fields of a block of count fields into values; 8 (logged under source,
    // every value 0) for a block of another size.
    int readFields(const char* source, const RhpBinary& aBuffer, int* const* values, int count);
};
