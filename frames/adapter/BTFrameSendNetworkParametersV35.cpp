#include "BTFrameSendNetworkParametersV35.h"

bool BTFrameSendNetworkParametersV35::build(RhpBinary& aBuffer, unsigned int, unsigned int, unsigned int)
{
    const unsigned char block[4] = {0, 0, 0, 0};
    aBuffer.append(block, sizeof block);
    return true;
}
