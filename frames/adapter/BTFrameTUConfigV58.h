#pragma once

#include "BTFrameTUConfigV57.h"

// Tightening-unit configuration of API version 58: 44 bytes, the display-module
// flag inserted at 26 and the reserved byte gone.
class BTFrameTUConfigV58 : public BTFrameTUConfigV57
{
public:
    ~BTFrameTUConfigV58() override = default;

    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
    int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) override;
};
