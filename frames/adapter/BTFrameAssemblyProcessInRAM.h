#pragma once

#include "RhpBinary.h"

class AssemblyProcess;

// Frame of the assembly process the tool runs from its RAM, whatever the tool's API version; the adapter owns
// one object of the newest version not above the tool's and calls it through this interface.
class BTFrameAssemblyProcessInRAM
{
public:
    virtual ~BTFrameAssemblyProcessInRAM() = default;

    virtual bool build(RhpBinary& aBuffer, AssemblyProcess* pProcess) = 0;
    virtual int extract(AssemblyProcess* pProcess, const RhpBinary& aBuffer) = 0;
};
