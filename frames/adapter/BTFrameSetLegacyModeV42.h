#pragma once

#include "BTFrameSetLegacyMode.h"
#include "Loggable.h"

// Legacy mode switch of API 42 on: FF 00, then 80 00 for legacy, 00 00 for not. Stateless.
class BTFrameSetLegacyModeV42 : public BTFrameSetLegacyMode, public virtual Loggable
{
public:
    ~BTFrameSetLegacyModeV42() override = default;

    bool build(RhpBinary& aBuffer, bool bLegacy) override;
};
