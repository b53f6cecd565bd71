#include "BTFrameTorqueFilterFrequencyV40.h"

namespace
{
const char* const kSource = "BTFrameTorqueFilterFrequencyV40";
} // namespace

bool BTFrameTorqueFilterFrequencyV40::build(RhpBinary& aBuffer, unsigned int uiFrequency,
                                            unsigned int uiSoftwareFrequency)
{
    aBuffer.clear();
    appendField(aBuffer, uiFrequency);
    appendField(aBuffer, uiSoftwareFrequency);
    return true;
}

int BTFrameTorqueFilterFrequencyV40::extract(const RhpBinary& aBuffer, int& iFrequency,
                                             int& iSoftwareFrequency)
{
    if (checkSize(kSource, aBuffer, 4) != 0)
    {
        iFrequency = 0;
        iSoftwareFrequency = 0;
        return 8;
    }
    iFrequency = readField(aBuffer.getData());
    iSoftwareFrequency = readField(aBuffer.getData() + 2);
    return 0;
}
