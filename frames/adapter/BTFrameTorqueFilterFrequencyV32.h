#pragma once

#include "BTFrameTorqueFilterFrequency.h"
#include "Loggable.h"

// Torque filter frequency of API 32 to 36: one 16-bit field, little-endian,
// the low 16 bits of the frequency. Stateless.
class BTFrameTorqueFilterFrequencyV32 : public BTFrameTorqueFilterFrequency, public virtual Loggable
{
public:
    ~BTFrameTorqueFilterFrequencyV32() override = default;

    // Replaces the buffer's content by the 2-byte block; the software frequency is not carried.
    bool build(RhpBinary& aBuffer, unsigned int uiFrequency, unsigned int uiSoftwareFrequency) override;
    // 0, the software frequency 0; 8 (logged, both 0) for a block that is not 2 bytes.
    int extract(const RhpBinary& aBuffer, int& iFrequency, int& iSoftwareFrequency) override;

protected:
    static void appendField(RhpBinary& aBuffer, unsigned int uiValue);
    // 0 when the block has the size, else 8 (logged under source).
    int checkSize(const char* source, const RhpBinary& aBuffer, unsigned int uiSize);
    static int readField(const unsigned char* at) { return at[0] | (at[1] << 8); }
};
