#include "BTFrameFormatNandV32.h"

bool BTFrameFormatNandV32::build(std::list<RhpBinary>& frames, std::uint16_t usValue)
{
    frames.push_back(request(0xFF, usValue));
    return true;
}

RhpBinary BTFrameFormatNandV32::request(unsigned char selector, std::uint16_t usValue)
{
    const unsigned char block[4] = {0x58, selector, static_cast<unsigned char>(usValue >> 8),
                                    static_cast<unsigned char>(usValue & 0xFF)};
    return RhpBinary(block, sizeof block);
}
