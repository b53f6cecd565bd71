#pragma once

#include "BTFrameDataMarker.h"
#include "BTPartialFrameGUIDV32.h"

// GUID marking the state of a list the tool holds, API 36 on: the 16-byte GUID
// field alone. Stateless.
class BTFrameDataMarkerV36 : public BTPartialFrameGUIDV32, public virtual Loggable, public BTFrameDataMarker
{
public:
    ~BTFrameDataMarkerV36() override = default;

    // 0 with the 16 bytes appended; 1 (logged, nothing appended) without an identifier.
    int build(RhpBinary& aBuffer, UniqueIdentifier* pIdentifier) override;
    // 0; 8 (logged, identifier unchanged) for a block that is not 16 bytes; 7 without an identifier.
    int extract(UniqueIdentifier* pIdentifier, const RhpBinary& aBuffer) override;
};
