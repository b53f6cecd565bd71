#pragma once

#include "BTFrameRemoteControlModeSelectFixture.h"
#include "Loggable.h"

// Mode selection of a tool on a fixture (API 50 and later): 06 00, the mode's
// low 16 bits high byte first, 00 00. Stateless.
class BTFrameRemoteControlModeSelectFixtureV50 : public BTFrameRemoteControlModeSelectFixture,
                                                 public virtual Loggable
{
public:
    ~BTFrameRemoteControlModeSelectFixtureV50() override = default;

    bool build(RhpBinary& aBuffer, const int& iMode) override;
};
