#include "BTFrameLocalProgramV58.h"

#include "BTFrameFields.h"
#include "RunReverseParam.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kSource = "BTFrameLocalProgramV58";
}

const LocalProgramLayout& BTFrameLocalProgramV58::layout()
{
    static const LocalProgramLayout kLayout = {138, 74,  75,  76,  80,  82,  84,  86,  90,  94,
                                               96,  100, 104, 108, 112, 114, 116, 118, 122, 123,
                                               124, 126, 130, 131, 133, 134, 4,   true};
    return kLayout;
}

bool BTFrameLocalProgramV58::build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                                   unsigned int uiSpindle, CheckReport* pReport, RunReverseParam* pRunReverse)
{
    return buildBlock(layout(), kSource, aBuffer, pPSet, pToolParameters, uiSpindle, pReport, true,
                      pRunReverse);
}

int BTFrameLocalProgramV58::extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer)
{
    return extractBlock(layout(), kSource, pPSet, uiSpindle, aBuffer);
}

int BTFrameLocalProgramV58::extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer,
                                    ToolParameters* pToolParameters, RunReverseParam*& pRunReverse)
{
    if (int code = extract(pPSet, uiSpindle, aBuffer))
        return code;
    if (!convertLocalProgramToRunReverse(pRunReverse, aBuffer.getData(), pToolParameters))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "extract", "LocalProgram invalid");
        return 7;
    }
    return 0;
}

bool BTFrameLocalProgramV58::convertLocalProgramToRunReverse(RunReverseParam*& pRunReverse,
                                                             const unsigned char* pBlock,
                                                             ToolParameters* pToolParameters)
{
    if (pRunReverse)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "convertLocalProgramToRunReverse",
                    "Input Run Reverse param not NULL");
        return false;
    }
    pRunReverse = new RunReverseParam();
    if (!pToolParameters)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kSource, "convertLocalProgramToRunReverse",
                    "pToolParameters is NULL");
        return false;
    }
    const double maxSpeed = pToolParameters->getToolMaximumSpeed();
    if (isEqualWithTolerance(maxSpeed, 0.0, 1e-7))
        return false;
    pRunReverse->setRRunReverseSpeed(BTFrameFields::getU16(pBlock + layout().iRunReverseSpeed) / 10.0 *
                                     (100 / maxSpeed));
    return true;
}
