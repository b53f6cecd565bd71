#pragma once

#include "BTFrameAckGUID.h"
#include "BTPartialFrameGUIDV32.h"
#include "Loggable.h"

// The 16-byte acknowledgement of a result or curve by its GUID. Stateless.
class BTFrameAckGUIDV32 : public virtual Loggable, public BTFrameAckGUID, public BTPartialFrameGUIDV32
{
public:
    ~BTFrameAckGUIDV32() override = default;

    // False (nothing appended) when pIdentifier is null.
    bool build(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier) override;
};
