#pragma once

#include "BTFrameRemoteControlPsetLoad.h"
#include "Loggable.h"

// Remote-control PSet load of API 33 on: request 03 00, the PSet number; the
// answer carries the loaded PSet number at bytes 2 and 3. Stateless.
class BTFrameRemoteControlPsetLoadV33 : public BTFrameRemoteControlPsetLoad, public virtual Loggable
{
public:
    ~BTFrameRemoteControlPsetLoadV33() override = default;

    // Appends the request; false (logged, nothing appended) for a number outside 0 to 65535.
    bool build(RhpBinary& aBuffer, int iPSetNumber) override;
    // 0; 8 (logged, number unchanged) for an answer that is not 4 bytes.
    int extract(int& iPSetNumber, const RhpBinary& aBuffer) override;
};
