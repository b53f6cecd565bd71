#pragma once

#include "RhpBinary.h"

class Result;
class ToolParameters;

// Frame of the live result and its erase request, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameLiveResult
{
public:
    virtual ~BTFrameLiveResult() = default;

    virtual bool build(RhpBinary& aBuffer) = 0;
    virtual int extract(Result* pResult, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                        unsigned int uiTuNumber, unsigned int uiSpindle) = 0;
};
