#pragma once

#include "BTFrameLiveResult.h"
#include "BTPartialFrameDateTimeV32.h"
#include "Loggable.h"

// The 26-byte live result of the last tightening, and its erase request of 26 zero bytes. Stateless.
class BTFrameLiveResultV42 : public BTFrameLiveResult,
                             public BTPartialFrameDateTimeV32,
                             public virtual Loggable
{
public:
    static constexpr unsigned int kSize = 26;

    ~BTFrameLiveResultV42() override = default;

    bool build(RhpBinary& aBuffer) override;
    // 0; 8 for a block not of 26 bytes, 7 for a missing result, a result type of 0 (result untouched) or a
    // status that cannot be converted (result reset), or the date-time partial frame's code.
    int extract(Result* pResult, const RhpBinary& aBuffer, ToolParameters* pToolParameters,
                unsigned int uiTuNumber, unsigned int uiSpindle) override;
};
