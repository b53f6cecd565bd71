#pragma once

#include "BTFrameFormatNand.h"
#include "Loggable.h"

#include <cstdint>

// Stored-data erase request of API 32, written to the "DeleteStoredData" item:
// 58 FF and the caller's value big-endian, one block. Stateless.
class BTFrameFormatNandV32 : public BTFrameFormatNand, public virtual Loggable
{
public:
    ~BTFrameFormatNandV32() override = default;

    // Appends the block at the end of the list.
    bool build(std::list<RhpBinary>& frames, std::uint16_t usValue) override;

protected:
    static RhpBinary request(unsigned char selector, std::uint16_t usValue);
};
