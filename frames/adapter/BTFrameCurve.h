#pragma once

#include "RhpBinary.h"

class Curve;
class ToolParameters;

// Frame of a tightening curve read from the tool, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameCurve
{
public:
    virtual ~BTFrameCurve() = default;

    virtual bool checkSize(unsigned int uiSize) = 0;
    virtual int extract(Curve* pCurve, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                        int iTuNumber, unsigned int uiIdentifier) = 0;
};
