#pragma once

#include "BTFrameToolOutputs.h"

// Control of the tool's outputs (API 50 and later): 00 01 then the 16-bit
// output word. Stateless; it does not log.
class BTFrameToolOutputsV50 : public BTFrameToolOutputs
{
public:
    ~BTFrameToolOutputsV50() override = default;

    // False (nothing appended) for a word above 65535.
    bool build(RhpBinary& aBuffer, unsigned int uiValue) override;
};
