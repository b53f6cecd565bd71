#include "BTFrameToolMaxAccelerationV32.h"

namespace
{
const char* const kSource = "BTFrameToolMaxAccelerationV32";
} // namespace

bool BTFrameToolMaxAccelerationV32::build(RhpBinary& aBuffer, int iAcceleration, int iAccelerationLowVoltage,
                                          int, int)
{
    const int values[] = {iAcceleration, iAccelerationLowVoltage};
    return appendFields(kSource, aBuffer, values, 2);
}

int BTFrameToolMaxAccelerationV32::extract(const RhpBinary& aBuffer, int& iAcceleration,
                                           int& iAccelerationLowVoltage, int& iPulseAcceleration,
                                           int& iPulseAccelerationLowVoltage)
{
    iPulseAcceleration = 0;
    iPulseAccelerationLowVoltage = 0;
    int* const values[] = {&iAcceleration, &iAccelerationLowVoltage};
    return readFields(kSource, aBuffer, values, 2);
}

bool BTFrameToolMaxAccelerationV32::appendFields(const char* source, RhpBinary& aBuffer, const int* values,
                                                 int count)
{
    aBuffer.clear();
    for (int i = 0; i < count; ++i)
    {
        // A wider value would reach the tool as its low 16 bits.
        if (values[i] < 0 || values[i] > 0xFFFF)
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, source, "build", "Parameters values are not correct");
            return false;
        }
    }
    for (int i = 0; i < count; ++i)
    {
        const unsigned char bytes[2] = {static_cast<unsigned char>(values[i] & 0xFF),
                                        static_cast<unsigned char>(values[i] >> 8)};
        aBuffer.append(bytes, 2);
    }
    return true;
}

int BTFrameToolMaxAccelerationV32::readFields(const char* source, const RhpBinary& aBuffer,
                                              int* const* values, int count)
{
    if (aBuffer.getSize() != static_cast<unsigned int>(2 * count))
    {
        for (int i = 0; i < count; ++i)
            *values[i] = 0;
        KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract",
                    "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    const unsigned char* p = aBuffer.getData();
    for (int i = 0; i < count; ++i)
        *values[i] = p[2 * i] | (p[2 * i + 1] << 8);
    return 0;
}
