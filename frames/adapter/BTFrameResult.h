#pragma once

#include "RhpBinary.h"

class Result;
class ToolParameters;

// Frame of a tightening result read from the tool, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameResult
{
public:
    virtual ~BTFrameResult() = default;

    virtual bool checkSize(unsigned int uiSize) = 0;
    virtual int extract(Result* pResult, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                        unsigned int uiTuNumber, unsigned int uiSpindle, int* pbCorruptedResult) = 0;
};
