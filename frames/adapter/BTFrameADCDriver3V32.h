#pragma once

#include "BTFrameADCDriver3.h"
#include "Loggable.h"

// The tool's 16-byte "ADCDriver3" block: eight u16 BE words spread over the
// record's eight values. Stateless.
class BTFrameADCDriver3V32 : public BTFrameADCDriver3, public virtual Loggable
{
public:
    ~BTFrameADCDriver3V32() override = default;

    // 0; 8 (record untouched) for any other size; 7 when pRecord is null.
    int extract(ADCDriver3BT* pRecord, const RhpBinary& aBuffer) override;
};
