#pragma once

#include "BTFrameGetTuningStatus.h"
#include "Loggable.h"

// Motor tuning status of API 33 on, read from the "Command" item: the two
// status bytes at 2 and 3 of a 4-byte block. Stateless.
class BTFrameGetTuningStatusV33 : public BTFrameGetTuningStatus, public virtual Loggable
{
public:
    ~BTFrameGetTuningStatusV33() override = default;

    // 0; 8 (logged, both unchanged) for a block that is not 4 bytes.
    int extract(unsigned int& uiFirst, unsigned int& uiSecond, const RhpBinary& aBuffer) override;
};
