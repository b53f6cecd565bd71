#pragma once

#include "BTFrameBatchAction.h"

// Batch action of tool API versions 36 and 40 to 59: the action code and its
// parameter, low 16 bits each, little-endian (4 bytes). Stateless.
class BTFrameBatchActionV36 : public BTFrameBatchAction
{
public:
    ~BTFrameBatchActionV36() override = default;

    bool build(RhpBinary& aBuffer, int iAction, int iParameter) override;
};
