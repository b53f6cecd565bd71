#include "BTPartialFrameDateTimeV32.h"

#include "TimeValue.h"

#include <cstring>

bool BTPartialFrameDateTimeV32::buildDateTime(unsigned char* pOut, const TimeValue* pTimeValue)
{
    if (!pTimeValue)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTPartialFrameDateTimeV32", "buildDateTime",
                    "pTimeValue is NULL");
        return false;
    }
    unsigned char* pM41T60Time = nullptr;
    pTimeValue->toBCD(pM41T60Time, true);
    if (!pM41T60Time)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTPartialFrameDateTimeV32", "buildDateTime",
                    "pM41T60Time is NULL");
        return false;
    }
    std::memcpy(pOut, pM41T60Time, 8);
    delete[] pM41T60Time;
    return true;
}

int BTPartialFrameDateTimeV32::extractDateTime(TimeValue* pTimeValue, const unsigned char* pIn)
{
    if (!pTimeValue)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTPartialFrameDateTimeV32", "extractDateTime",
                    "pTimeValue is NULL");
        return 7;
    }
    unsigned char registers[8];
    std::memcpy(registers, pIn, 8);
    pTimeValue->setFromBCD(registers, true);
    return 0;
}
