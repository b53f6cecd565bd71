#include "BTFrameBatchActionV36.h"

bool BTFrameBatchActionV36::build(RhpBinary& aBuffer, int iAction, int iParameter)
{
    const auto action = static_cast<unsigned int>(iAction);
    const auto parameter = static_cast<unsigned int>(iParameter);
    const unsigned char block[4] = {
        static_cast<unsigned char>(action & 0xFF), static_cast<unsigned char>((action >> 8) & 0xFF),
        static_cast<unsigned char>(parameter & 0xFF), static_cast<unsigned char>((parameter >> 8) & 0xFF)};
    aBuffer.append(block, 4);
    return true;
}
