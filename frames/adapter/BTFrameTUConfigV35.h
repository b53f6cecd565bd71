#pragma once

#include "BTFrameTUConfigV33.h"

// Tool configuration of API 35: the 30-byte block adds the scanner's scan time
// and start triggers; still written only.
class BTFrameTUConfigV35 : public BTFrameTUConfigV33
{
public:
    ~BTFrameTUConfigV35() override = default;

    // As V33; a tool configuration without a scanner configuration gets a default one.
    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
};
