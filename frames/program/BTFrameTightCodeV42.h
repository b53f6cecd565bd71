#pragma once

#include "BTFrameTightCodeV36.h"

// Tight code of tool API versions 42 to 59: the V36 block for tight codes 1 to 10.
class BTFrameTightCodeV42 : public BTFrameTightCodeV36
{
public:
    ~BTFrameTightCodeV42() override = default;

    int build(RhpBinary& aBuffer, TightCode* pTightCode) override;
    int extract(const RhpBinary& aBuffer, TightCode* pTightCode) override;
};
