#pragma once

#include "PSetBTInfos.h"
#include "RhpBinary.h"

class CycleParameterPerSpindle;
class RunReverseParam;
class SpindlePrgForBT;
class ToolParameters;

// Frame of a tightening program (PSet), whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFramePSet
{
public:
    virtual ~BTFramePSet() = default;

    // 0 when the frame was appended, nonzero when it was not.
    virtual int build(RhpBinary& aBuffer, SpindlePrgForBT* pProgram, RunReverseParam* pRunReverse,
                      CycleParameterPerSpindle* pBundle, ToolParameters* pToolParameters) = 0;
    // Reads the stored PSet record the tool returns.
    virtual int extract(const RhpBinary& aBuffer, PSetBTInfos* pInfos) = 0;
};
