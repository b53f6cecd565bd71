#pragma once

#include "BTFrameSetWirelessMode.h"

// Stand-alone (wireless) mode of API 44 on: request 00 10 00, then 01 for
// stand-alone or 00 for the default mode; the answer's word is non-zero in
// stand-alone mode. Stateless; logs nothing.
class BTFrameSetWirelessModeV44 : public BTFrameSetWirelessMode
{
public:
    ~BTFrameSetWirelessModeV44() override = default;

    bool build(RhpBinary& aBuffer, bool bStandAlone) override;
    // 0; 8 (flag unchanged) for an answer that is not 4 bytes.
    int extract(const RhpBinary& aBuffer, bool& bStandAlone) override;
};
