#include "BTFrameLocalProgramV48.h"

namespace
{
const char* const kSource = "BTFrameLocalProgramV48";
}

const LocalProgramLayout& BTFrameLocalProgramV48::layout()
{
    static const LocalProgramLayout kLayout = {98, 56, 57, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78,
                                               80, 82, 84, 86, 88, 89, 90, 92, 94, -1, -1, -1, 2,  false};
    return kLayout;
}

bool BTFrameLocalProgramV48::build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                                   unsigned int uiSpindle, CheckReport* pReport)
{
    return buildBlock(layout(), kSource, aBuffer, pPSet, pToolParameters, uiSpindle, pReport, false, nullptr);
}

int BTFrameLocalProgramV48::extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer)
{
    return extractBlock(layout(), kSource, pPSet, uiSpindle, aBuffer);
}
