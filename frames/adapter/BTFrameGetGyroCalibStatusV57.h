#pragma once

#include "BTFrameGetGyroCalibStatus.h"
#include "Loggable.h"

// Gyroscope-calibration status (API 57 and later): a bare 4-byte block, status
// at byte 2 and progression at byte 3. Stateless.
class BTFrameGetGyroCalibStatusV57 : public BTFrameGetGyroCalibStatus, public virtual Loggable
{
public:
    ~BTFrameGetGyroCalibStatusV57() override = default;

    // 0; 8 on a size error, outputs unchanged.
    int extract(int& iStatus, int& iProgression, const RhpBinary& aBuffer) override;
};
