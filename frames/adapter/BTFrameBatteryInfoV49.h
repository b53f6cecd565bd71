#pragma once

#include "BTFrameBatteryInfo.h"
#include "Loggable.h"

// Battery information of API versions 49 and later: a bare 6-byte block of
// which the first four bytes are read. Stateless.
class BTFrameBatteryInfoV49 : public BTFrameBatteryInfo, public Loggable
{
public:
    ~BTFrameBatteryInfoV49() override = default;

    // 0; 8 on a size error, with type and version set to 0.
    int extract(const RhpBinary& aBuffer, int& iType, int& iVersion, int& iInfo3, int& iInfo4) override;
};
