#include "BTFrameLocalProgramV49.h"

namespace
{
const char* const kSource = "BTFrameLocalProgramV49";
}

const LocalProgramLayout& BTFrameLocalProgramV49::layout()
{
    static const LocalProgramLayout kLayout = {116, 74,  75,  76, 78, 80,  82,  84,   86,  88,
                                               90,  92,  94,  96, 98, 100, 102, 104,  106, 107,
                                               108, 110, 112, -1, -1, -1,  2,   false};
    return kLayout;
}

bool BTFrameLocalProgramV49::build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                                   unsigned int uiSpindle, CheckReport* pReport)
{
    return buildBlock(layout(), kSource, aBuffer, pPSet, pToolParameters, uiSpindle, pReport, false, nullptr);
}

int BTFrameLocalProgramV49::extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer)
{
    return extractBlock(layout(), kSource, pPSet, uiSpindle, aBuffer);
}
