#include "BTFrameLocalProgramV54.h"

namespace
{
const char* const kSource = "BTFrameLocalProgramV54";
}

const LocalProgramLayout& BTFrameLocalProgramV54::layout()
{
    static const LocalProgramLayout kLayout = {134, 74,  75,  76,  80,  82,  84,  86,  90,  94,
                                               96,  100, 104, 108, 112, 114, 116, 118, 122, 123,
                                               124, 126, 130, -1,  -1,  -1,  4,   true};
    return kLayout;
}

bool BTFrameLocalProgramV54::build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                                   unsigned int uiSpindle, CheckReport* pReport)
{
    return buildBlock(layout(), kSource, aBuffer, pPSet, pToolParameters, uiSpindle, pReport, false, nullptr);
}

int BTFrameLocalProgramV54::extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer)
{
    return extractBlock(layout(), kSource, pPSet, uiSpindle, aBuffer);
}
