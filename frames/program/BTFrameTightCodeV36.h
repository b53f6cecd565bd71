#pragma once

#include "BTFrameTightCode.h"
#include "Loggable.h"

// Tight code of tool API versions 36, 40 and 41: a 32-byte block (00 01, then
// the code text on 30 bytes) for tight codes 1 to 4. Stateless.
class BTFrameTightCodeV36 : public BTFrameTightCode, public Loggable
{
public:
    ~BTFrameTightCodeV36() override = default;

    // 0; 1 for a code text over 30 characters; 12 for a number the version
    // does not hold (0 only with an empty text). Nothing appended on failure.
    int build(RhpBinary& aBuffer, TightCode* pTightCode) override;
    // 0 (only the code text is set, and only when the block is marked present);
    // 8 for a buffer that is not 32 bytes; 7 for no tight code.
    int extract(const RhpBinary& aBuffer, TightCode* pTightCode) override;

    static constexpr unsigned int uiSize = 32;
    static constexpr unsigned int uiCodeWidth = 30;

protected:
    int buildFor(unsigned int uiMaxNumber, const char* source, RhpBinary& aBuffer, TightCode* pTightCode);
    int extractFor(const char* source, const RhpBinary& aBuffer, TightCode* pTightCode);
};
