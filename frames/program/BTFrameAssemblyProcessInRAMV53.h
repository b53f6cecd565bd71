#pragma once

#include "APTreeCodec.h"
#include "BTFrameAssemblyProcessInRAM.h"

// Assembly process sent to the RAM of tools of API versions 53 to 59: the V41
// content without fill, its length (size word and CRC included) first, its
// CRC last. Stateless.
class BTFrameAssemblyProcessInRAMV53 : public BTFrameAssemblyProcessInRAM, public APTreeCodec
{
public:
    BTFrameAssemblyProcessInRAMV53()
        : APTreeCodec("BTFrameAssemblyProcessInRAMV53", "BTFrameAssemblyProcessInRAMV53", false, 0)
    {
    }
    ~BTFrameAssemblyProcessInRAMV53() override = default;

    // Nothing appended on failure, nor for a process longer than the length word holds.
    bool build(RhpBinary& aBuffer, AssemblyProcess* pProcess) override;
    // The codes of the fixed-size frame; the block must fill the buffer.
    int extract(AssemblyProcess* pProcess, const RhpBinary& aBuffer) override;
};
