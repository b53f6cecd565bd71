#pragma once

#include "BTFrameResultCount.h"

// The 4-byte little-endian block of the result and curve counts, tool API versions 32.
class BTFrameResultCountV32 : public BTFrameResultCount
{
public:
    ~BTFrameResultCountV32() override = default;

    // 0; 8 (counts 0) when the block is not 4 bytes long.
    int extract(unsigned int& uiNbResult, unsigned int& uiNbCurveOk, unsigned int& uiNbCurveNOK,
                bool& bCurveByType, unsigned int& uiNbTotalResult, const RhpBinary& aBuffer) override;
};
