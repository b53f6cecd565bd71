#pragma once

#include "BTFrameRemovableAccessoryParameter.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BTPartialFrameDescriptionV32.h"
#include "BTPartialFrameGUIDV32.h"
#include "BTPartialFrameRemovableAcccessoryParamNumDataV32.h"

// Removable accessory parameters of every API version: a 94-byte block with its
// size first and its CRC last, carrying the two GUIDs, the calibration date, the
// id, the description and the numeric data. Stateless.
class BTFrameRemovableAccessoryParameterV32 : public BTFrameRemovableAccessoryParameter,
                                              public virtual Loggable,
                                              public BTPartialFrameRemovableAcccessoryParamNumDataV32,
                                              public BTPartialFrameGUIDV32,
                                              public BTPartialFrameDateTimeV32,
                                              public BTPartialFrameDescriptionV32
{
public:
    static const unsigned int uiBlockSize = 94;

    ~BTFrameRemovableAccessoryParameterV32() override = default;

    // Appends the block; false (logged, nothing appended) without an accessory or
    // when a part cannot be written.
    bool build(RhpBinary& aBuffer, RemovableAccessoryForBT* pAccessory) override;
    // 0; 8 for a block that is not 94 bytes, 9 for a wrong CRC (logged, accessory
    // unchanged); 7 without an accessory.
    int extract(RemovableAccessoryForBT* pAccessory, const RhpBinary& aBuffer) override;
};
