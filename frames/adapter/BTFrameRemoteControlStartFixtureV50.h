#pragma once

#include "BTFrameRemoteControlStartFixture.h"
#include "Loggable.h"

// Trigger press or release of a tool on a fixture (API 50 and later):
// 06 10, 00 01 pressed or 00 00 released, 00 00. Stateless.
class BTFrameRemoteControlStartFixtureV50 : public BTFrameRemoteControlStartFixture, public virtual Loggable
{
public:
    ~BTFrameRemoteControlStartFixtureV50() override = default;

    bool build(RhpBinary& aBuffer, bool bRelease) override;
};
