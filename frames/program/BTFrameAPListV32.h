#pragma once

#include "BTFrameAPList.h"
#include "BTPartialFrameGUIDV32.h"

// The tool's list of stored assembly processes, every API version: 251 places
// of one GUID each, the place index being the process id; no size field, no
// CRC. Stateless.
class BTFrameAPListV32 : public BTPartialFrameGUIDV32, public BTFrameAPList
{
public:
    ~BTFrameAPListV32() override = default;

    // One entry per place held; a shorter buffer reads as free places after
    // its end. 0; 8 for data over 4016 bytes; 7 for no list.
    int extract(APListBT* pList, const RhpBinary& aBuffer) override;

    static constexpr unsigned int uiNbPlaces = 251;
    static constexpr unsigned int uiPlaceSize = 16;
};
