#pragma once

#include "BTFrameAPSelect.h"
#include "BTPartialFrameGUIDV32.h"

// An assembly-process selection, every API version: the id (low 16 bits,
// u16 BE) and the GUID; 18 bytes, no size field, no CRC. Stateless.
class BTFrameAPSelectV32 : public BTPartialFrameGUIDV32, public BTFrameAPSelect
{
public:
    ~BTFrameAPSelectV32() override = default;

    // False (nothing appended) for no record.
    bool build(RhpBinary& aBuffer, APSelectBT* pSelect) override;
    // A shorter block reads as zeros after its end. 0; 8 for data over 18
    // bytes; 7 for no record.
    int extract(APSelectBT* pSelect, const RhpBinary& aBuffer) override;

    static constexpr unsigned int uiSize = 18;
};
