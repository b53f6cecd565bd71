#pragma once

#include "Loggable.h"

class RemovableAccessory;

// The 21-byte numeric block of a removable accessory inside the frames that
// carry one: scaled coefficients, gear ratio, input torque, reindex limits,
// direction and flags, big-endian. The frame guarantees 21 bytes at the place given.
class BTPartialFrameRemovableAcccessoryParamNumDataV32 : public virtual Loggable
{
public:
    ~BTPartialFrameRemovableAcccessoryParamNumDataV32() override = default;

    // False (nothing written) when a value is not finite; a finite value beyond
    // its field is held to the field's range.
    virtual bool buildRemovableAccessoryParamNumData(unsigned char* pOut,
                                                     const RemovableAccessory& accessory);
    // Always 0; the accessory's other fields are left as they are.
    virtual int extractRemovableAccessoryParamNumData(RemovableAccessory& accessory,
                                                      const unsigned char* pIn);
};
