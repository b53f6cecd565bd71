#include "BTFrameAssemblyProcessV41.h"

bool BTFrameAssemblyProcessV41::build(RhpBinary& aBuffer, AssemblyProcess* pProcess)
{
    return buildFixed(uiSize, aBuffer, pProcess);
}

int BTFrameAssemblyProcessV41::extract(AssemblyProcess* pProcess, const RhpBinary& aBuffer)
{
    return extractFixed(uiSize, pProcess, aBuffer);
}
