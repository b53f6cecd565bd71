#pragma once

#include "BTFrameStartStopTuning.h"
#include "Loggable.h"

// Motor tuning request of API 32 and 33: 01 to start; this version cannot stop. Stateless.
class BTFrameStartStopTuningV32 : public BTFrameStartStopTuning, public virtual Loggable
{
public:
    ~BTFrameStartStopTuningV32() override = default;

    // Appends 01 for a start; false, nothing appended, for a stop.
    bool build(RhpBinary& aBuffer, bool bStart) override;
};
