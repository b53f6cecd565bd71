#pragma once

#include "BTFrameResultCount.h"

// The 12-byte little-endian block of the result and curve counts, tool API versions 46 to 59.
class BTFrameResultCountV46 : public BTFrameResultCount
{
public:
    ~BTFrameResultCountV46() override = default;

    // 0; 8 (counts 0) when the block is not 12 bytes long.
    int extract(unsigned int& uiNbResult, unsigned int& uiNbCurveOk, unsigned int& uiNbCurveNOK,
                bool& bCurveByType, unsigned int& uiNbTotalResult, const RhpBinary& aBuffer) override;
};
