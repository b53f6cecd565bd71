#pragma once

#include "BTFrameUsrInfo.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameDescriptionV32.h"
#include "BTPartialFrameGUIDV32.h"

// User information of every API version: status, source, identifier, GUID,
// date and a 26-character text in a bare 54-byte block. Stateless.
class BTFrameUsrInfoV32 : public BTFrameUsrInfo,
                          public virtual Loggable,
                          public BTPartialFrameGUIDV32,
                          public BTPartialFrameDateTimeV32,
                          public BTPartialFrameDescriptionV32
{
public:
    static const unsigned int uiBlockSize = 54;

    ~BTFrameUsrInfoV32() override = default;

    // Appends the block; false (logged, nothing appended) without a record.
    bool build(RhpBinary& aBuffer, UsrInfoBT* pInfo) override;
    // 0; 8 (logged, record unchanged) for a block that is not 54 bytes; 7 without a record.
    int extract(UsrInfoBT* pInfo, const RhpBinary& aBuffer) override;
};
