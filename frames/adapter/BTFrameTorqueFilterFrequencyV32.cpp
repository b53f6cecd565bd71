#include "BTFrameTorqueFilterFrequencyV32.h"

namespace
{
const char* const kSource = "BTFrameTorqueFilterFrequencyV32";
} // namespace

bool BTFrameTorqueFilterFrequencyV32::build(RhpBinary& aBuffer, unsigned int uiFrequency, unsigned int)
{
    aBuffer.clear();
    appendField(aBuffer, uiFrequency);
    return true;
}

int BTFrameTorqueFilterFrequencyV32::extract(const RhpBinary& aBuffer, int& iFrequency,
                                             int& iSoftwareFrequency)
{
    iSoftwareFrequency = 0;
    if (checkSize(kSource, aBuffer, 2) != 0)
    {
        iFrequency = 0;
        return 8;
    }
    iFrequency = readField(aBuffer.getData());
    return 0;
}

void BTFrameTorqueFilterFrequencyV32::appendField(RhpBinary& aBuffer, unsigned int uiValue)
{
    const unsigned char bytes[2] = {static_cast<unsigned char>(uiValue & 0xFF),
                                    static_cast<unsigned char>((uiValue >> 8) & 0xFF)};
    aBuffer.append(bytes, 2);
}

int BTFrameTorqueFilterFrequencyV32::checkSize(const char* source, const RhpBinary& aBuffer,
                                               unsigned int uiSize)
{
    if (aBuffer.getSize() == uiSize)
        return 0;
    KVR7_LOG_AT(*this, Loggable::ERROR, source, "extract",
                "Data size is not the expected one, aBuffer.getSize()=" << aBuffer.getSize());
    return 8;
}
