#pragma once

#include "RhpBinary.h"

class CheckReport;
class Cycle;
class RunReverseParam;
class ToolParameters;

// Frame of a local program (a PSet held by the tool), whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameLocalProgram
{
public:
    virtual ~BTFrameLocalProgram() = default;

    virtual bool build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                       unsigned int uiSpindle, CheckReport* pReport) = 0;
    virtual bool build(RhpBinary& aBuffer, Cycle* pPSet, ToolParameters* pToolParameters,
                       unsigned int uiSpindle, CheckReport* pReport, RunReverseParam* pRunReverse) = 0;
    // pPSet (and pRunReverse) receive new objects; they must be null on entry.
    virtual int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer) = 0;
    virtual int extract(Cycle*& pPSet, unsigned int uiSpindle, const RhpBinary& aBuffer,
                        ToolParameters* pToolParameters, RunReverseParam*& pRunReverse) = 0;
};
