#pragma once

#include "APTreeCodec.h"
#include "BTFrameAssemblyProcess.h"

// Assembly process stored on tools of API versions 32 to 35: a block of 1336
// bytes that also carries the first four tight codes, with the older
// tightening record (retries on a whole word, no batch-increment or socket
// bits). Stateless.
class BTFrameAssemblyProcessV32 : public BTFrameAssemblyProcess, public APTreeCodec
{
public:
    BTFrameAssemblyProcessV32()
        : APTreeCodec("BTFrameAssemblyProcessV32", "BTFrameAssemblyProcessV32", true, 4)
    {
    }
    ~BTFrameAssemblyProcessV32() override = default;

    bool build(RhpBinary& aBuffer, AssemblyProcess* pProcess) override;
    // The codes of the V41 frame, with 1336 as the block size.
    int extract(AssemblyProcess* pProcess, const RhpBinary& aBuffer) override;

    static constexpr unsigned int uiSize = 1336;

protected:
    BTFrameAssemblyProcessV32(const char* sOperationSource, bool bV32Record)
        : APTreeCodec("BTFrameAssemblyProcessV32", sOperationSource, bV32Record, 4)
    {
    }
};
