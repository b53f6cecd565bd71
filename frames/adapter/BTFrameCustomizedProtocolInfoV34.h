#pragma once

#include "BTFrameCustomizedProtocolInfo.h"
#include "BTPartialFrameGUIDV32.h"

// Customized protocol information of API 34 on: size, GUID, a 16-bit value,
// the data padded to an even length, and a CRC; at most 512 bytes. Reading keeps
// the GUID only. Stateless.
class BTFrameCustomizedProtocolInfoV34 : public BTFrameCustomizedProtocolInfo, public BTPartialFrameGUIDV32
{
public:
    static const unsigned int uiMaxBlock = 512;
    static const unsigned int uiMaxData = uiMaxBlock - 22;

    ~BTFrameCustomizedProtocolInfoV34() override = default;

    // Appends the block; false (logged, nothing appended) for data longer than 490 bytes.
    bool build(RhpBinary& aBuffer, UniqueIdentifier& guid, int& iValue, const RhpBinary& aData) override;
    // 0, also for a block declaring size 0 (GUID unchanged); 8 for a block shorter
    // than 2 bytes or than its declared size, longer than 512, or a declared size
    // out of 22 to 512; 9 for a wrong CRC; else the code of the GUID read.
    int extract(UniqueIdentifier* pGuid, const RhpBinary& aBuffer) override;

    // The GUID at pGuidField, the value after it and the data after that.
    virtual bool buildBody(unsigned char* pGuidField, UniqueIdentifier& guid, int& iValue,
                           const RhpBinary& aData);
};
