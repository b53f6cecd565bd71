#include "BTPartialFrameDescriptionV32.h"

bool BTPartialFrameDescriptionV32::buildDescription(unsigned char* pOut, unsigned int uiWidth,
                                                    const std::string& sText)
{
    const std::size_t n = sText.size() < uiWidth ? sText.size() : uiWidth;
    for (std::size_t i = 0; i < n; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(sText[i]);
        pOut[i] = c >= 0x80 ? '.' : c;
    }
    return true;
}
