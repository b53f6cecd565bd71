#pragma once

#include "BTFrameTUConfigV48.h"

// Tightening-unit configuration of API version 57: 44 bytes, the pulse
// prevailing flag at 42 and a reserved zero at 43.
class BTFrameTUConfigV57 : public BTFrameTUConfigV48
{
public:
    ~BTFrameTUConfigV57() override = default;

    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
    int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) override;
};
