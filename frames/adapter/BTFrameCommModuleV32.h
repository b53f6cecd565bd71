#pragma once

#include "BTFrameCommModule.h"
#include "Loggable.h"

// Communication module of every API version: ten fields packed into two 32-bit
// big-endian words. Stateless.
class BTFrameCommModuleV32 : public BTFrameCommModule, public virtual Loggable
{
public:
    ~BTFrameCommModuleV32() override = default;

    // Replaces the buffer's content by the 8-byte block; false (logged, buffer
    // empty) for a field wider than its bit range.
    bool build(RhpBinary& aBuffer, const CommModuleInfo& info) override;
    // 0; 8 (logged, every field 0) for a block that is not 8 bytes.
    int extract(const RhpBinary& aBuffer, CommModuleInfo& info) override;
};
