#pragma once

#include "BTFrameRemoteControlModeSelect.h"
#include "Loggable.h"

// Remote-control mode selection of API 33 on: 02 00, the mode. Stateless.
class BTFrameRemoteControlModeSelectV33 : public BTFrameRemoteControlModeSelect, public virtual Loggable
{
public:
    ~BTFrameRemoteControlModeSelectV33() override = default;

    // Appends the request; false (logged, nothing appended) for a mode outside 0 to 65535.
    bool build(RhpBinary& aBuffer, const int& iMode) override;
};
