#pragma once

#include "BTFrameSetMaintenanceModeV33.h"

// Maintenance mode request of API 34 on: the same request as V33.
class BTFrameSetMaintenanceModeV34 : public BTFrameSetMaintenanceModeV33
{
public:
    ~BTFrameSetMaintenanceModeV34() override = default;
};
