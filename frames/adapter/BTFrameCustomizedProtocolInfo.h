#pragma once

#include "RhpBinary.h"
#include "UniqueIdentifier.h"

// Frame of the customized-protocol information block, whatever the tool's API version; the adapter owns one
// object of the newest version not above the tool's and calls it through this interface.
class BTFrameCustomizedProtocolInfo
{
public:
    virtual ~BTFrameCustomizedProtocolInfo() = default;

    virtual bool build(RhpBinary& aBuffer, UniqueIdentifier& guid, int& iValue, const RhpBinary& aData) = 0;
    virtual int extract(UniqueIdentifier* pGuid, const RhpBinary& aBuffer) = 0;
};
