#pragma once

#include "BTFrameTUConfig.h"
#include "Loggable.h"

struct TUConfigLayout;

// Tightening-unit configuration of API versions 48 to 56: a bare 42-byte block.
// Stateless; the later versions move and add fields.
class BTFrameTUConfigV48 : public BTFrameTUConfig, public virtual Loggable
{
public:
    ~BTFrameTUConfigV48() override = default;

    // 1 with the block appended; 0 (nothing appended) for a unit that is not a
    // battery unit or has no tool configuration of its own id.
    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
    // 0; 8 (unit untouched) when the size is not the block's; 7 for no unit.
    int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) override;

protected:
    int buildWith(const TUConfigLayout& layout, RhpBinary& aBuffer, TUConfig* pTUConfig);
    int extractWith(const TUConfigLayout& layout, const RhpBinary& aBuffer, TUConfig* pTUConfig);
    // The tests every extract starts with: 0, 7 for no unit, 8 for a block of
    // another size, after its log line.
    int checkExtract(const TUConfigLayout& layout, const RhpBinary& aBuffer, const TUConfig* pTUConfig);
};
