#pragma once

#include "Loggable.h"

#include <string>

// The fixed-width description field of the frames: at most the width's bytes
// of the text, each byte of 0x80 or above as ".", no terminator, no padding.
class BTPartialFrameDescriptionV32 : public virtual Loggable
{
public:
    ~BTPartialFrameDescriptionV32() override = default;

    virtual bool buildDescription(unsigned char* pOut, unsigned int uiWidth, const std::string& sText);
};
