#include "BTFrameFormatNandV33.h"

bool BTFrameFormatNandV33::build(std::list<RhpBinary>& frames, std::uint16_t usValue)
{
    for (unsigned char area = 1; area <= 8; ++area)
        frames.push_back(request(area, usValue));
    return true;
}
