#pragma once

#include "BTFrameStartStopTuning.h"
#include "Loggable.h"

// Motor tuning request of API 34 on: 01 to start, 00 to stop. Stateless.
class BTFrameStartStopTuningV34 : public BTFrameStartStopTuning, public virtual Loggable
{
public:
    ~BTFrameStartStopTuningV34() override = default;

    bool build(RhpBinary& aBuffer, bool bStart) override;
};
