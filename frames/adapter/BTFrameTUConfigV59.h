#pragma once

#include "BTFrameTUConfigV58.h"

// Tightening-unit configuration of API version 59: the V58 record, then the
// wait-for-acknowledge flag at 44 and a reserved zero at 45.
class BTFrameTUConfigV59 : public BTFrameTUConfigV58
{
public:
    ~BTFrameTUConfigV59() override = default;

    int build(RhpBinary& aBuffer, TUConfig* pTUConfig) override;
    int extract(const RhpBinary& aBuffer, TUConfig* pTUConfig) override;
};
