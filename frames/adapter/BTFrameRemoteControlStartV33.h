#pragma once

#include "BTFrameRemoteControlStart.h"
#include "Loggable.h"

// Remote-control trigger of API 33 on: 02 10, the value when pressing, 0 when
// releasing. Stateless.
class BTFrameRemoteControlStartV33 : public BTFrameRemoteControlStart, public virtual Loggable
{
public:
    ~BTFrameRemoteControlStartV33() override = default;

    // Appends the request; false (logged, nothing appended) when pressing with a
    // value outside 0 to 65535. A release ignores the value.
    bool build(RhpBinary& aBuffer, bool bRelease, int iValue) override;
};
