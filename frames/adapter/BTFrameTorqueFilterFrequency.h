#pragma once

#include "RhpBinary.h"

// Frame of the torque filter frequencies, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameTorqueFilterFrequency
{
public:
    virtual ~BTFrameTorqueFilterFrequency() = default;

    virtual bool build(RhpBinary& aBuffer, unsigned int uiFrequency, unsigned int uiSoftwareFrequency) = 0;
    virtual int extract(const RhpBinary& aBuffer, int& iFrequency, int& iSoftwareFrequency) = 0;
};
