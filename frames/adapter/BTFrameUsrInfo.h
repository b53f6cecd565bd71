#pragma once

#include "RhpBinary.h"
#include "UsrInfoBT.h"

// Frame of a block of user information, whatever the tool's API version; the adapter owns one object
// of the newest version not above the tool's and calls it through this interface.
class BTFrameUsrInfo
{
public:
    virtual ~BTFrameUsrInfo() = default;

    virtual bool build(RhpBinary& aBuffer, UsrInfoBT* pInfo) = 0;
    virtual int extract(UsrInfoBT* pInfo, const RhpBinary& aBuffer) = 0;
};
