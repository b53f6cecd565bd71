#pragma once

#include "BTFrameResultCount.h"

// The 8-byte little-endian block of the result and curve counts, tool API versions 33 to 36 and 40 to 45.
class BTFrameResultCountV33 : public BTFrameResultCount
{
public:
    ~BTFrameResultCountV33() override = default;

    // 0; 8 (counts 0) when the block is not 8 bytes long.
    int extract(unsigned int& uiNbResult, unsigned int& uiNbCurveOk, unsigned int& uiNbCurveNOK,
                bool& bCurveByType, unsigned int& uiNbTotalResult, const RhpBinary& aBuffer) override;
};
