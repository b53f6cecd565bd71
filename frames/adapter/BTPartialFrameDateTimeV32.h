#pragma once

#include "Loggable.h"

class TimeValue;

// The 8-byte date-time field of the frames, in the register order of the
// tool's clock chip, packed BCD. The frame guarantees 8 bytes at the place given.
class BTPartialFrameDateTimeV32 : public virtual Loggable
{
public:
    ~BTPartialFrameDateTimeV32() override = default;

    // False (nothing written) when pTimeValue is null.
    virtual bool buildDateTime(unsigned char* pOut, const TimeValue* pTimeValue);
    // 0, or 7 when pTimeValue is null; a field out of range leaves the time as it was.
    virtual int extractDateTime(TimeValue* pTimeValue, const unsigned char* pIn);
};
