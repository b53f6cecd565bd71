#pragma once

#include "Loggable.h"
#include "RhpBinary.h"

// Frame of the counts of results and curves the tool holds, whatever the tool's API version; the adapter owns
// one object of the newest version not above the tool's and calls it through this interface.
class BTFrameResultCount : public Loggable
{
public:
    virtual ~BTFrameResultCount() = default;

    virtual int extract(unsigned int& uiNbResult, unsigned int& uiNbCurveOk, unsigned int& uiNbCurveNOK,
                        bool& bCurveByType, unsigned int& uiNbTotalResult, const RhpBinary& aBuffer) = 0;
};
