#pragma once

#include "BTFrameAssemblyProcessV32.h"

// Assembly process stored on tools of API versions 36 and 40: the V32 block
// with the V41 tightening record. Stateless.
class BTFrameAssemblyProcessV36 : public BTFrameAssemblyProcessV32
{
public:
    BTFrameAssemblyProcessV36();
    ~BTFrameAssemblyProcessV36() override = default;
};
