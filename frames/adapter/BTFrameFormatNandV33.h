#pragma once

#include "BTFrameFormatNandV32.h"

// Stored-data erase request of API 33 on: one block per area, areas 1 to 8 in order.
class BTFrameFormatNandV33 : public BTFrameFormatNandV32
{
public:
    ~BTFrameFormatNandV33() override = default;

    // Appends the eight blocks at the end of the list.
    bool build(std::list<RhpBinary>& frames, std::uint16_t usValue) override;
};
