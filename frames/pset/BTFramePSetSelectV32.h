#pragma once

#include "BTFramePSetSelect.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameGUIDV32.h"

// A PSet selection, every API version: PSet number and source (low 16 bits,
// u16 BE), GUID, date; 28 bytes, no size field, no CRC. Stateless.
class BTFramePSetSelectV32 : public BTPartialFrameGUIDV32,
                             public BTPartialFrameDateTimeV32,
                             public BTFramePSetSelect
{
public:
    ~BTFramePSetSelectV32() override = default;

    // False (nothing appended) for no record.
    bool build(RhpBinary& aBuffer, PSetSelectBT* pSelect) override;
    // A shorter block reads as zeros after its end. 0; 8 for data over 28
    // bytes; 7 for no record.
    int extract(PSetSelectBT* pSelect, const RhpBinary& aBuffer) override;

    static constexpr unsigned int uiSize = 28;
};
