#pragma once

#include "APTreeCodec.h"
#include "BTFrameAssemblyProcess.h"

// Assembly process stored on tools of API versions 41 to 59: a block of 1216
// bytes (size, identity, the three trees, zero fill, CRC). Stateless.
class BTFrameAssemblyProcessV41 : public BTFrameAssemblyProcess, public APTreeCodec
{
public:
    BTFrameAssemblyProcessV41()
        : APTreeCodec("BTFrameAssemblyProcessV41", "BTFrameAssemblyProcessV41", false, 0)
    {
    }
    ~BTFrameAssemblyProcessV41() override = default;

    // Appends one block, or nothing when the process has no operation, a node
    // cannot be written or the trees do not fit.
    bool build(RhpBinary& aBuffer, AssemblyProcess* pProcess) override;
    // 0; 7 for no process, no buffer or a node that cannot be made; 8 for a
    // block of another size or a read that does not end at its end; 9 for a
    // checksum mismatch (the trees are attached).
    int extract(AssemblyProcess* pProcess, const RhpBinary& aBuffer) override;

    static constexpr unsigned int uiSize = 1216;
};
