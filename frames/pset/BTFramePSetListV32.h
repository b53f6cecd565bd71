#pragma once

#include "BTFramePSetList.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameGUIDV32.h"

// The tool's PSet list, every API version: 250 places of 24 bytes, a GUID then
// a date; an all-zero GUID is a free place. No size field, no CRC. Stateless.
class BTFramePSetListV32 : public BTPartialFrameGUIDV32,
                           public BTPartialFrameDateTimeV32,
                           public BTFramePSetList
{
public:
    ~BTFramePSetListV32() override = default;

    // Adds one entry per PSet held, numbered from 1, to what pList already
    // holds. 0; 8 for data over 6000 bytes; 7 for no list.
    int extract(PSetListBT* pList, const RhpBinary& aBuffer) override;

    static constexpr unsigned int uiNbPlaces = 250;
    static constexpr unsigned int uiPlaceSize = 24;
};
