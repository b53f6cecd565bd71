#pragma once

#include "BTFrameToolContext.h"
#include "Loggable.h"

// The tool's 6-byte context block: value 2 at byte 2, value 1 at byte 3, the
// other bytes 0. Stateless.
class BTFrameToolContextV32 : public BTFrameToolContext, public virtual Loggable
{
public:
    ~BTFrameToolContextV32() override = default;

    // False (nothing appended) when pContext is null.
    bool build(RhpBinary& aBuffer, ToolContextBT* pContext) override;
    // 0; 8 (record untouched) for a block shorter than the 4 bytes read or
    // longer than 6; 7 when pContext is null.
    int extract(ToolContextBT* pContext, const RhpBinary& aBuffer) override;
};
