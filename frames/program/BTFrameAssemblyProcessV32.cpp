#include "BTFrameAssemblyProcessV32.h"

bool BTFrameAssemblyProcessV32::build(RhpBinary& aBuffer, AssemblyProcess* pProcess)
{
    return buildFixed(uiSize, aBuffer, pProcess);
}

int BTFrameAssemblyProcessV32::extract(AssemblyProcess* pProcess, const RhpBinary& aBuffer)
{
    return extractFixed(uiSize, pProcess, aBuffer);
}
