#pragma once

#include "BTFrameTorqueFilterFrequencyV32.h"

// Torque filter frequencies of API 40 on: the frequency then the software
// frequency, 16 bits little-endian each.
class BTFrameTorqueFilterFrequencyV40 : public BTFrameTorqueFilterFrequencyV32
{
public:
    ~BTFrameTorqueFilterFrequencyV40() override = default;

    bool build(RhpBinary& aBuffer, unsigned int uiFrequency, unsigned int uiSoftwareFrequency) override;
    // 0; 8 (logged, both 0) for a block that is not 4 bytes.
    int extract(const RhpBinary& aBuffer, int& iFrequency, int& iSoftwareFrequency) override;
};
