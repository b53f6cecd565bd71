#include "BTFrameTightCodeV42.h"

int BTFrameTightCodeV42::build(RhpBinary& aBuffer, TightCode* pTightCode)
{
    return buildFor(10, "BTFrameTightCodeV42", aBuffer, pTightCode);
}

int BTFrameTightCodeV42::extract(const RhpBinary& aBuffer, TightCode* pTightCode)
{
    return extractFor("BTFrameTightCodeV42", aBuffer, pTightCode);
}
